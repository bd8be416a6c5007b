#!/usr/bin/env bash
# Remakes the reference images of the golden-image tests from what the drawing code draws now:
#   scripts/update-golden-images.sh [GTEST_FILTER]      (default: every golden test)
# Builds the debug tree, runs the golden tests with VANTREL_GOLDEN_OUT naming a fresh folder
# (each compared frame is written there) and copies those frames over the references in
# tests/platform/engine/ui/golden/. The tests themselves never change a reference. Look at every
# changed image before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
filter=${1:-GoldenTest.*}
source_dir=tests/platform/engine/ui
scripts/build.sh debug --target engine_ui_test >/dev/null
test_binary="$PWD/build/debug/$source_dir/engine_ui_test"
out="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-golden-out.XXXXXX")"
trap 'rm -rf "$out"' EXIT
# The tests fail where a reference is missing or differs; the frames are written all the same.
(cd "$source_dir" && VANTREL_GOLDEN_OUT="$out" "$test_binary" --gtest_filter="$filter" >/dev/null) || true
shopt -s nullglob
frames=("$out"/*.png)
if [ ${#frames[@]} -eq 0 ]; then
  echo "update-golden-images: no golden test matched '$filter'" >&2
  exit 1
fi
mkdir -p "$source_dir/golden"
cp "${frames[@]}" "$source_dir/golden/"
echo "update-golden-images: wrote ${#frames[@]} reference image(s):"
git status --short -- "$source_dir/golden"
