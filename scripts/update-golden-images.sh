#!/usr/bin/env bash
# Remakes the reference images of the golden-image tests from what the drawing code draws now:
#   scripts/update-golden-images.sh [GTEST_FILTER]      (default: every golden test)
# Builds the debug tree, runs the golden tests with VANTREL_GOLDEN_OUT naming a fresh folder
# (each compared frame is written there) and copies those frames over the references in
# the golden/ folder beside each test (tests/platform/engine/ui, tests/ui). The tests themselves never change a reference. Look at every
# changed image before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
filter=${1:-*Golden*.*}
out="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-golden-out.XXXXXX")"
trap 'rm -rf "$out"' EXIT
written=0
# Each test folder with golden images: its test program and its reference folder.
for pair in "tests/platform/engine/ui:engine_ui_test" "tests/ui:ui_test"; do
  source_dir=${pair%%:*}
  target=${pair##*:}
  scripts/build.sh debug --target "$target" >/dev/null
  test_binary="$PWD/build/debug/$source_dir/$target"
  rm -f "$out"/*.png
  # The tests fail where a reference is missing or differs; the frames are written all the same.
  (cd "$source_dir" && VANTREL_GOLDEN_OUT="$out" "$test_binary" --gtest_filter="$filter" >/dev/null) || true
  shopt -s nullglob
  frames=("$out"/*.png)
  shopt -u nullglob
  [ ${#frames[@]} -gt 0 ] || continue
  mkdir -p "$source_dir/golden"
  cp "${frames[@]}" "$source_dir/golden/"
  written=$((written + ${#frames[@]}))
  git status --short -- "$source_dir/golden"
done
if [ "$written" -eq 0 ]; then
  echo "update-golden-images: no golden test matched '$filter'" >&2
  exit 1
fi
echo "update-golden-images: wrote $written reference image(s)"
