#!/usr/bin/env bash
# A long fuzzing campaign: scripts/fuzz.sh TARGET SECONDS runs the fuzz target TARGET (the name
# without _fuzz, e.g. image_decode) for SECONDS, adds what it finds to fuzz/corpus/TARGET and
# then minimises the corpus. Crashes and hangs are kept as build/fuzz/artifacts/TARGET-*.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
[ $# -eq 2 ] || { echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2; exit 2; }
target=$1
seconds=$2
scripts/build.sh fuzz --target "${target}_fuzz"
program=$(fuzz_program "$target")
[ -n "$program" ] || { echo "fuzz.sh: no fuzz target '$target'" >&2; exit 2; }

corpus=fuzz/corpus/$target
mkdir -p "$corpus" build/fuzz/artifacts
status=0
"$program" "$corpus" "${fuzz_options[@]}" -max_total_time="$seconds" \
  -artifact_prefix="build/fuzz/artifacts/$target-" || status=$?

# Keep only the inputs that add coverage, under libFuzzer's content-hash names, and every
# seed-* and regression-* input (hand-made samples, past crashes and hangs), whatever their
# coverage: parts of the code fuzzed (system libraries) show no coverage.
minimised=$(mktemp -d)
trap 'rm -rf "$minimised"' EXIT
"$program" -merge=1 "${fuzz_options[@]}" -artifact_prefix="build/fuzz/artifacts/$target-" \
  "$minimised" "$corpus" >/dev/null 2>&1
if [ -n "$(ls -A "$minimised")" ]; then
  find "$corpus" -type f ! -name 'seed-*' ! -name 'regression-*' -delete
  cp -n "$minimised"/* "$corpus"/
fi
echo "fuzz.sh: $target corpus now $(find "$corpus" -type f | wc -l) inputs"
exit $status
