#!/usr/bin/env bash
# Installs what is missing, builds Morvane and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build-release.sh"
exec "$root/build/release/src/app/morvane"
