#!/usr/bin/env bash
# Builds the bench flavour and runs every benchmark program (or those named: `tween`, `app`, ...),
# each pinned to one core, then ends with one line per goal, met or not.
#   BENCH_CPU=N   the core to pin to (default: the last one; empty: not pinned)
#   BENCH_JOBS=N  parallel build jobs (default 2)
# Each program's output is kept in build/bench/results/NAME.txt.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh bench -j"${BENCH_JOBS:-2}" || exit 1

cpu=${BENCH_CPU-$(($(nproc) - 1))}
pin=()
[ -n "$cpu" ] && pin=(taskset -c "$cpu")
results=build/bench/results
rm -rf "$results"
mkdir -p "$results"

mapfile -t programs < <(find build/bench/bench -name '*_bench' -type f -perm -u+x | sort)
failed=()
for program in "${programs[@]}"; do
  name=$(basename "$program" _bench)
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then
    continue
  fi
  echo "== $name"
  "${pin[@]}" "$program" 2>&1 | tee "$results/$name.txt"
  [ "${PIPESTATUS[0]}" -eq 0 ] || failed+=("$name")
done

echo "== goals${cpu:+ (core $cpu)}"
for file in "$results"/*.txt; do
  [ -e "$file" ] || continue
  # The console reporter's colour codes may start a line.
  sed -e 's/\x1b\[[0-9;]*m//g' "$file" | sed -n "s/^goal: /$(basename "$file" .txt): /p"
done
for name in "${failed[@]}"; do
  echo "$name: the program FAILED"
done
[ ${#failed[@]} -eq 0 ]
