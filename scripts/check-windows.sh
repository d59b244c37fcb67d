#!/usr/bin/env bash
# Compiles, for Windows, every source file of the core and the command line tool that reaches no
# third-party header but CLI11's (picture codecs, libcurl), so that a Windows-only branch that does
# not compile fails here. Syntax only: nothing is linked.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
compiler=${MORVANE_MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
modules=(base imagekit rcread bitmaps rcwrite library update editing cli)
# Headers of the libraries we link; a file that reaches one is left to the real Windows build.
third_party='^(png|zlib|zconf|jpeglib|jerror|jconfig|gif_lib|tiffio|tiff|openjpeg|curl/|libwmf/)'

generated=$(mktemp -d)
trap 'rm -rf "$generated"' EXIT
# The build settings' values do not matter for a syntax check.
sed 's/@[A-Z_]*@//g' cmake/build_settings.h.in >"$generated/build_settings.h"
# CLI11 is headers alone, the same for Windows: the check reads the Debian package's, apart from
# the other system headers.
mkdir "$generated/cli11"
ln -s "$(pkg-config --variable=includedir CLI11)/CLI" "$generated/cli11/CLI"

# The angle-bracket headers a file reaches through itself and the project headers it includes.
reached_headers() {
  local -a queue=("$1")
  local -A seen=(["$1"]=1)
  local file include
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r include; do
      case $include in
        \<*) echo "${include:1:-1}" ;;
        \"*)
          include="src/${include:1:-1}"
          if [ -f "$include" ] && [ -z "${seen[$include]+set}" ]; then
            seen[$include]=1
            queue+=("$include")
          fi
          ;;
      esac
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]+[>"]).*/\1/p' "$file")
  done
}

sources=()
skipped=()
for module in "${modules[@]}"; do
  for file in src/"$module"/*.cpp; do
    [ -f "$file" ] || continue
    if grep -qE "$third_party" <<<"$(reached_headers "$file")"; then
      skipped+=("$file")
    else
      sources+=("$file")
    fi
  done
done

echo "Windows syntax check with $compiler: ${#sources[@]} files (${#skipped[@]} reach third-party headers)"
printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -I{} "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
    -I src -I "$generated" -isystem "$generated/cli11" {}
echo "Windows syntax check passed."
