#!/usr/bin/env bash
# Runs check-layers.sh on small made-up trees: a sound tree passes, and each planted fault fails
# with exactly the offending file:line listed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree in which each module includes the one before it, app and cli include core and the Qt
# program includes Qt.
plant_sound_tree() {
  local tree=$1 previous="" module
  for module in base imagekit rcread bitmaps rcwrite library update lint model editing; do
    mkdir -p "$tree/src/$module"
    {
      echo '#include <vector>'
      [ -z "$previous" ] || echo "#include \"$previous/a.h\""
      echo "#include \"$module/a.h\""
    } >"$tree/src/$module/a.h"
    previous=$module
  done
  mkdir -p "$tree/src/app" "$tree/src/cli" "$tree/tests/app" "$tree/tests/editing"
  printf '#include <QWidget>\n#include "editing/a.h"\n#include "base/a.h"\n' >"$tree/src/app/w.cpp"
  printf '#include "editing/a.h"\n#include <sys/stat.h>\n' >"$tree/src/cli/c.cpp"
  printf '#include <QtTest/QTest>\n' >"$tree/tests/app/t.cpp"
  printf '#include <gtest/gtest.h>\n#include "editing/a.h"\n' >"$tree/tests/editing/t.cpp"
}

# check NAME EXPECTED_OFFENDERS [FILE LINE]...: plants each LINE at the end of FILE in a sound
# tree; EXPECTED_OFFENDERS is the space-separated file:line (or folder) list the check must name, in
# order ("" = it passes).
check() {
  local name=$1 expected=$2 tree="$work/$1" status=0 output
  shift 2
  plant_sound_tree "$tree"
  while [ $# -gt 0 ]; do
    mkdir -p "$(dirname "$tree/$1")"
    echo "$2" >>"$tree/$1"
    shift 2
  done
  output=$(bash "$here/check-layers.sh" "$tree" 2>&1) || status=$?
  local named
  named=$(grep -v '^Layer check' <<<"$output" | sed 's/:* .*//' | paste -sd' ' || true)
  if [ -z "$expected" ] && [ $status -eq 0 ]; then
    echo "ok   $name"
  elif [ -n "$expected" ] && [ $status -ne 0 ] && [ "$named" = "$expected" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: status $status, named '$named', expected '$expected'"
    echo "$output" | sed 's/^/     /'
    failures=$((failures + 1))
  fi
}

check SoundTree ""
check UpwardInclude "src/rcread/a.h:4" src/rcread/a.h '#include "editing/a.h"'
check UpwardIncludeWithAngles "src/base/a.h:3" src/base/a.h '#include <imagekit/a.h>'
check IndentedUpwardInclude "src/bitmaps/b.cpp:1" src/bitmaps/b.cpp '  #  include "rcwrite/a.h"'
check CoreIncludesApp "src/update/a.h:4" src/update/a.h '#include "app/w.h"'
check AppIncludesCli "src/app/w.cpp:4" src/app/w.cpp '#include "cli/c.h"'
check CliIncludesApp "src/cli/c.cpp:3" src/cli/c.cpp '#include "app/w.h"'
check QtInCore "src/editing/a.h:4" src/editing/a.h '#include <QString>'
check QtLowerCaseHeaderInCore "src/base/b.cpp:1" src/base/b.cpp '#include <qtimer.h>'
check QtInCoreTests "tests/editing/t.cpp:3" tests/editing/t.cpp '#include <QtCore/QObject>'
check QtInCli "src/cli/c.cpp:3" src/cli/c.cpp '#include <QCoreApplication>'
check QtInFuzzTarget "fuzz/f.cpp:1" fuzz/f.cpp '#include <QByteArray>'
check ModuleNotInTheOrder "src/extra" src/extra/x.h '#include "base/a.h"'
check TwoOffences "src/base/a.h:3 src/rcread/a.h:4" \
  src/base/a.h '#include "editing/a.h"' src/rcread/a.h '#include <QList>'

[ $failures -eq 0 ] || { echo "$failures layer check case(s) failed" >&2; exit 1; }
