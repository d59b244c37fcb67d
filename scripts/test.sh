#!/usr/bin/env bash
# Checks the layers, installs what is missing, compiles the core for Windows, builds the optimised
# program as the run command does (so that it is known to build), builds everything with
# AddressSanitizer and UBSan and runs every test, then fuzzes each fuzz target for a few seconds.
# Warnings are errors in every build here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export MORVANE_WERROR=ON
"$root/scripts/test-check-layers.sh"
"$root/scripts/check-layers.sh"
"$root/scripts/install-deps.sh"
"$root/scripts/check-windows.sh"
"$root/scripts/build-release.sh"
build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BUILD_BENCH=ON \
  -DMORVANE_WERROR=ON
cmake --build "$build"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
"$root/scripts/run-fuzzers.sh"
