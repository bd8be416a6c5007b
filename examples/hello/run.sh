#!/usr/bin/env bash
# Runs the example game as an installed phone package with a fresh data directory:
#   run.sh VANTREL_BINARY [runner options]
# The package (package/) is zipped into an .apk, the hot update content of
# ../hello-content is published to a file:// URL, and the run extracts the package, updates
# to resource version 1.0.0.2 and starts the game, which logs each entry point it receives and
# quits after three seconds of game time.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vantrel=${1:?usage: run.sh VANTREL_BINARY [runner options]}
shift
work="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-hello.XXXXXX")"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/apk/assets"
cp "$here/package/vantrel-app.json" "$work/apk/"
cp -R "$here/package/StreamingAssets/." "$work/apk/assets/"
(cd "$work/apk" && zip -qr "$work/hello.apk" .)
url="$("$here/../hello-content/publish.sh" "$vantrel" "$work/content" 2>/dev/null)"

"$vantrel" run "$work/hello.apk" --data "$work/data" --update-url "$url" --seconds 10 "$@"
