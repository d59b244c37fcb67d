#!/usr/bin/env bash
# Builds the optimised program and command line tool into build/release. Warnings are errors
# when MORVANE_WERROR=ON is in the environment (the test command sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_BUILD_TESTS=OFF \
  -DMORVANE_WERROR="${MORVANE_WERROR:-OFF}"
cmake --build "$root/build/release"
