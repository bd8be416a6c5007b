#!/usr/bin/env bash
# Configures and builds one flavour into build/FLAVOUR: debug, release, asan, tsan, fuzz or bench.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-debug}
shift || true

case "$flavour" in
  debug)   args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  release) args=(-DCMAKE_BUILD_TYPE=Release -DVANTREL_TESTS=OFF) ;;
  asan)    args=(-DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=address) ;;
  tsan)    args=(-DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=thread) ;;
  bench)   args=(-DCMAKE_BUILD_TYPE=Release -DVANTREL_TESTS=OFF -DVANTREL_BENCH=ON) ;;
  fuzz)    args=(-DCMAKE_BUILD_TYPE=Debug -DVANTREL_TESTS=OFF -DVANTREL_FUZZ=ON
                 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build.sh: unknown flavour '$flavour' (debug, release, asan, tsan, fuzz, bench)" >&2; exit 2 ;;
esac

# The project's own builds treat warnings as errors; a plain cmake configure does not.
cmake -S . -B "build/$flavour" -G Ninja -DVANTREL_WERROR=ON "${args[@]}" >/dev/null
cmake --build "build/$flavour" "$@"
