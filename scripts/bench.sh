#!/usr/bin/env bash
# Installs what is missing, builds an optimised tree with the benchmarks in build/bench, makes the
# inputs there, runs the Google Benchmark programs, then times whole runs of morvane-cli against
# the tools people would use instead and prints one table of medians and ratios. The library
# fills and the window's start-up are timed inside their benchmark programs.
#   RUNS=N   runs per command (default 5)
#   MICRO=0  skips the Google Benchmark programs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
"$root/scripts/install-deps.sh" time

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_BUILD_TESTS=OFF \
  -DMORVANE_BUILD_APP=ON -DMORVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build"
cli="$build/src/cli/morvane-cli"

# On the project's disk, so that Generate's writes and syncs are timed where a project would be.
inputs="$build/inputs"
work="$build/work"
rm -rf "$inputs" "$work"
mkdir -p "$work"
"$build/bench/make_bench_inputs" "$inputs"
symbols="$inputs/stub/afxres.h"

if [ "${MICRO:-1}" != 0 ]; then
  for program in project_bench strip_save_bench library_view_bench; do "$build/bench/$program"; done
fi

declare -A result=() peak=() failure=()

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

copy_project() { cp -r "$inputs/$1/." "$work/run/"; }

# windres opens the script's "res\\toolbar.bmp" as it is written, backslash and all.
copy_for_windres() {
  copy_project "$1"
  ln -s res/toolbar.bmp "$work/run/res\\toolbar.bmp"
}

# measure NAME PREPARE COMMAND...: RUNS times, PREPARE (words, or "true") then COMMAND timed in a
# fresh $work/run. Keeps the median wall time in seconds in result, the largest peak resident size
# in KiB in peak, or the first lines a failed run printed in failure.
measure() {
  local name=$1 prepare=$2
  shift 2
  local times=() largest=0 i start end kib
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/run"
    mkdir -p "$work/run"
    $prepare
    start=$EPOCHREALTIME
    if ! (cd "$work/run" && /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/output.txt" 2>&1); then
      failure[$name]=$(head -n 3 "$work/output.txt" | tr '\n' ' ')
      return 0
    fi
    end=$EPOCHREALTIME
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')")
    kib=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    if ((kib > largest)); then largest=$kib; fi
  done
  result[$name]=$(printf '%s\n' "${times[@]}" | median)
  peak[$name]=$largest
}

# in_program PREFIX PROGRAM [ARGS...]: runs a Google Benchmark program with RUNS repetitions and
# keeps the median real time of each of its benchmarks, in seconds, in result[PREFIX:BENCHMARK].
in_program() {
  local prefix=$1 program=$2 name time unit scale
  shift 2
  while IFS=, read -r name _ time _ unit _; do
    name=${name//\"/}
    [[ $name == */real_time_median ]] || continue
    case $unit in ns) scale=1e-9 ;; us) scale=1e-6 ;; ms) scale=1e-3 ;; *) scale=1 ;; esac
    result[$prefix:${name%/real_time_median}]=$(awk -v t="$time" -v s="$scale" 'BEGIN { print t * s }')
  done < <("$build/bench/$program" "$@" --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
}

generate() { measure "$1" "copy_project $2" "$cli" generate app.rc IDR_MAINFRAME --yes --id-file "$symbols"; }
show() { measure "$1" true "$cli" show "$inputs/$2/app.rc" IDR_MAINFRAME; }
save() { measure "save-$1" true "$cli" save "$inputs/photo/app.rc" IDR_MAINFRAME out.bmp --depth "$1"; }
quantise() {
  measure "convert-$1" true convert "$inputs/photo/res/toolbar.bmp" -colors "$1" out.bmp
  measure "convert-$1-single" true env MAGICK_THREAD_LIMIT=1 convert "$inputs/photo/res/toolbar.bmp" \
    -colors "$1" out.bmp
}

echo "Timing whole runs, $runs of each..."
measure windres "copy_for_windres script-200000" \
  x86_64-w64-mingw32-windres -I "$inputs/stub" -i app.rc -o app.res -O coff
generate generate-script script-200000
for buttons in 1000 2000 10000; do
  generate "generate-$buttons" "buttons-$buttons"
  show "show-$buttons" "buttons-$buttons"
done
for colours in 16 256; do
  save "$colours"
  quantise "$colours"
done
echo "Timing the library fills and the start-up..."
MORVANE_BENCH_ICONS="$inputs/icons" in_program library library_bench
in_program startup startup_bench

script_kib=$(($(stat -c %s "$inputs/script-200000/app.rc") / 1024))
result[memory-goal]=$((3 * script_kib + 32 * 1024))
result[generate-memory]=${peak[generate-script]:-}

value() {
  if [ -n "${failure[$1]:-}" ]; then
    echo failed
  elif [ -n "${result[$1]:-}" ]; then
    echo "${result[$1]}"
  else
    echo "-"
  fi
}

# row WORK NAME PEER-TEXT PEER-NAME GOAL UNIT
row() {
  local ours theirs ratio="-"
  ours=$(value "$2")
  theirs=$(value "$4")
  if [[ $ours =~ ^[0-9.]+$ && $theirs =~ ^[0-9.]+$ ]]; then
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
  fi
  if [ "$6" = MiB ]; then
    [[ $ours =~ ^[0-9]+$ ]] && ours=$(awk -v k="$ours" 'BEGIN { printf "%.0f MiB", k / 1024 }')
    [[ $theirs =~ ^[0-9]+$ ]] && theirs=$(awk -v k="$theirs" 'BEGIN { printf "%.0f MiB", k / 1024 }')
  else
    [[ $ours =~ ^[0-9.]+$ ]] && ours=$(printf '%.3f s' "$ours")
    [[ $theirs =~ ^[0-9.]+$ ]] && theirs=$(printf '%.3f s' "$theirs")
  fi
  printf '| %s | %s | %s | %s | %s | %s |\n' "$1" "$ours" "$3" "$theirs" "$ratio" "$5"
}

echo
echo "| work | Morvane | against | its time | ratio | goal |"
echo "|---|---|---|---|---|---|"
row "generate, 200,000-line script, 1,000 buttons" generate-script \
  "windres compiling the script" windres "at most 0.1" s
row "generate peak memory, same project" generate-memory \
  "3 x the script's size + 32 MB" memory-goal "at most 1" MiB
row "generate, 2,000 buttons" generate-2000 "generate, 1,000 buttons" generate-1000 "linear: about 2" s
row "generate, 10,000 buttons" generate-10000 "generate, 1,000 buttons" generate-1000 "at most 12" s
row "scan (show), 2,000 buttons" show-2000 "scan, 1,000 buttons" show-1000 "linear: about 2" s
row "scan (show), 10,000 buttons" show-10000 "scan, 1,000 buttons" show-1000 "at most 12" s
for colours in 16 256; do
  row "save $colours colours, 15360 x 256 strip" "save-$colours" \
    "convert -colors $colours" "convert-$colours" "at most 0.5" s
  row "save $colours colours, 15360 x 256 strip" "save-$colours" \
    "convert -colors $colours, one thread" "convert-$colours-single" "at most 0.5" s
done
row "library list fill, 2,000 PNG icons" library:LibraryListFill \
  "libpng decoding the same files" library:BareDecode "at most 1.5" s
row "library window fill (32 px), same icons" library:LibraryWindowFill/icon:32 \
  "libpng decoding the same files" library:BareDecode "at most 1.5" s
row "library list refill, files unchanged" library:LibraryListRefill \
  "library list fill" library:LibraryListFill "below 1: no file read again" s
row "start-up, 20,000-picture library" startup:StartUp/pictures:20000 \
  "start-up, empty library" startup:StartUp/pictures:0 "at most 1.1" s
if [ ${#failure[@]} -gt 0 ]; then
  echo
  for name in "${!failure[@]}"; do echo "$name failed: ${failure[$name]}"; done
fi
