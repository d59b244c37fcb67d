#!/usr/bin/env bash
# Fails, naming each file:line, when a core module includes a module after it in the layer order
# (app and cli may include any core module, not each other), when src/ holds a module the order
# does not name, or when a file outside the Qt program, its tests and its benchmarks includes a Qt header.
# Usage: check-layers.sh [ROOT]   (default: this repository)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

order=(base imagekit rcread bitmaps rcwrite library update lint model editing)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
rank[app]=${#order[@]}
rank[cli]=${#order[@]}

sources=(--include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl')
offences=()

for dir in src/*/; do
  module=$(basename "$dir")
  [ -n "${rank[$module]+set}" ] || offences+=("src/$module: a module the layer order does not name")
done

# Includes that name a folder: "module/file.h" (or <module/file.h>; system folders have no rank).
while IFS=: read -r file line text; do
  from=${file#src/}
  from=${from%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^/">]+)\/.*/\1/' <<<"$text")
  [ "$from" != "$to" ] || continue
  [ -n "${rank[$from]+set}" ] && [ -n "${rank[$to]+set}" ] || continue
  if [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
    offences+=("$file:$line: $from includes $to")
  fi
done < <(grep -rnE "${sources[@]}" '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^/">]+/' src 2>/dev/null || true)

while IFS=: read -r file line _; do
  case $file in
    src/app/* | tests/app/* | bench/app/*) ;;
    *) offences+=("$file:$line: Qt header outside src/app") ;;
  esac
done < <(grep -rnE "${sources[@]}" '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|qt)' \
  src tests bench fuzz 2>/dev/null || true)

if [ ${#offences[@]} -gt 0 ]; then
  printf '%s\n' "${offences[@]}" | sort >&2
  echo "Layer check failed: ${#offences[@]} offending include(s); order: ${order[*]}, then app and cli." >&2
  exit 1
fi
echo "Layer check passed."
