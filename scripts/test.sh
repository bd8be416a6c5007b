#!/usr/bin/env bash
# Builds and runs every test: the format check, the debug build, AddressSanitizer with
# UndefinedBehaviorSanitizer, ThreadSanitizer for the threaded code, and a short run of each
# fuzz target. clang-tidy runs apart (scripts/lint.sh tidy): it is slow on small machines.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1

passed=0
failed=0
status=0

# run_ctest FLAVOUR [ctest args...]: runs one build's tests and adds them to the totals.
run_ctest() {
  local flavour=$1; shift
  local log="build/$flavour/ctest.log"
  echo "== $flavour tests"
  (cd "build/$flavour" && ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@") 2>&1 | tee "$log"
  local total fails
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  fails=$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' "$log" | tail -n 1)
  total=${total:-0}; fails=${fails:-0}
  [ "$total" -gt 0 ] || { echo "$flavour: no test ran"; fails=$((fails + 1)); }
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  [ "$fails" -eq 0 ] || status=1
}

echo "== format"
if scripts/lint.sh format; then passed=$((passed + 1)); else failed=$((failed + 1)); status=1; fi

for flavour in debug asan tsan; do
  echo "== building $flavour"
  if ! scripts/build.sh "$flavour"; then
    echo "$flavour: build failed"; failed=$((failed + 1)); status=1; continue
  fi
done

[ -d build/debug ] && run_ctest debug
[ -d build/asan ] && ASAN_OPTIONS=detect_leaks=0 run_ctest asan -LE nosan
[ -d build/tsan ] && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" run_ctest tsan -L threads

echo "== fuzz targets"
# Each target starts from its corpus in fuzz/corpus/TARGET, read only: new inputs go to a
# scratch folder, so a run leaves the tree clean (scripts/fuzz.sh grows the corpus).
source scripts/fuzz-common.sh
if scripts/build.sh fuzz; then
  for name in $(fuzz_targets); do
    program=$(fuzz_program "$name")
    scratch=$(mktemp -d)
    mkdir -p "fuzz/corpus/$name"
    if "$program" "$scratch" "fuzz/corpus/$name" "${fuzz_options[@]}" -max_total_time=20 \
        -artifact_prefix="$program-" >"$program.log" 2>&1; then
      passed=$((passed + 1)); echo "fuzz $name: ok"
    else
      failed=$((failed + 1)); status=1; echo "fuzz $name: FAILED"; tail -n 40 "$program.log"
    fi
    rm -rf "$scratch"
  done
else
  echo "fuzz: build failed"; failed=$((failed + 1)); status=1
fi

echo "total: $passed passed, $failed failed"
exit $status
