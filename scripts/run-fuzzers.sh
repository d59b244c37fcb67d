#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for a few seconds on
# its seeds, fuzz/corpus/<target>/. Fails when a target crashes, leaks, hangs or has no seeds;
# the input that did it is kept in build/fuzz/artifacts/.
# Usage: run-fuzzers.sh [SECONDS_PER_TARGET]   (default 4)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-4}
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DMORVANE_BUILD_FUZZ=ON \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_BUILD_APP=OFF -DMORVANE_WERROR="${MORVANE_WERROR:-OFF}"
cmake --build "$build" --target morvane_fuzzers

list="$build/fuzzers.txt"
[ -s "$list" ] || { echo "No fuzz targets listed in $list" >&2; exit 1; }
rm -rf "$build/artifacts"
mkdir -p "$build/artifacts" "$build/logs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=()
while IFS=$'\t' read -r name program seeds; do
  if [ -z "$(ls -A "$seeds" 2>/dev/null)" ]; then
    echo "$name: no seed inputs in $seeds" >&2
    failed+=("$name")
    continue
  fi
  # New inputs go to a scratch folder, never into the repository's seeds.
  mkdir "$scratch/$name"
  log="$build/logs/$name.log"
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$name-" "$scratch/$name" "$seeds" >"$log" 2>&1; then
    echo "$name: $(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" || echo 'done')s"
  else
    tail -n 40 "$log" >&2
    echo "$name: FAILED (whole log: $log)" >&2
    failed+=("$name")
  fi
done <"$list"

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "Fuzzing passed: $(wc -l <"$list") targets, ${seconds} s each."
