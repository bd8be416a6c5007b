#!/usr/bin/env bash
# Publishes the example's resource version 1.0.0.2: the installed package's resources plus
# res/, with files.txt, version.txt and an update control file whose base URL is a file:// URL.
#   publish.sh VANTREL_BINARY OUT_DIR   -> prints the control file's file:// URL
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vantrel=${1:?usage: publish.sh VANTREL_BINARY OUT_DIR}
out=${2:?usage: publish.sh VANTREL_BINARY OUT_DIR}
mkdir -p "$out"
out="$(cd "$out" && pwd)"
rm -rf "$out/res"
cp -R "$here/../hello/package/StreamingAssets" "$out/res"
rm -f "$out/res/files.txt" "$out/res/version.txt"
cp -R "$here/res/." "$out/res/"
"$vantrel" manifest "$out/res" --version 1.0.0.2 --control "$out/update_control.txt" \
    --url "file://$out/res" --page "https://example.invalid/vantrel/new-version" >&2
echo "file://$out/update_control.txt"
