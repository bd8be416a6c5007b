#!/usr/bin/env bash
# Checks the tree against .clang-format and .clang-tidy (warnings are errors).
# Usage: scripts/lint.sh [format|tidy|all]   (tidy needs build/debug/compile_commands.json)
set -uo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
status=0

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
  'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'fuzz/*.cpp')

if [ "$what" = format ] || [ "$what" = all ]; then
  if clang-format --dry-run -Werror "${files[@]}" 2>/tmp/vantrel-format.log; then
    echo "format: clean (${#files[@]} files)"
  else
    grep -E '^[^ ].*error:' /tmp/vantrel-format.log | cut -d: -f1 | sort -u | sed 's/^/format: not formatted: /'
    status=1
  fi
fi

if [ "$what" = tidy ] || [ "$what" = all ]; then
  scripts/build.sh debug >/dev/null || { echo "tidy: the debug build failed"; exit 1; }
  mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep -E '^src/.*\.cpp$')
  if printf '%s\n' "${sources[@]}" |
      xargs -P "$(nproc)" -n 4 clang-tidy -p build/debug --quiet 2>/dev/null |
      tee /tmp/vantrel-tidy.log | grep -E 'warning:|error:'; then
    status=1
  else
    echo "tidy: clean (${#sources[@]} files)"
  fi
fi
exit $status
