#!/usr/bin/env bash
# Runs the example game as an installed phone package with a fresh data directory:
#   run.sh VANTREL_BINARY [runner options]
# The package (package/) is zipped into an .apk, the hot update content of
# ../hello-content is published to a file:// URL, and the chat server of ../chat-server is
# started on a free loopback port. The run extracts the package, updates to resource version
# 1.0.0.2 and starts the game, which logs each entry point it receives, shows its screen, talks
# to the server once and quits once the screen has been left alone for a few seconds.
#
# The game learns the server's address from the native side: the configuration given with
# --native makes the Java method GetGameServer answer "HOST:PORT", as a phone build's Java side
# would hand over its server setting. PYTHON names the Python 3 interpreter for the server
# (default python3); when the server cannot be started the game gets a loopback port where
# nothing listens, and shows how a failed connection looks.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
vantrel=${1:?usage: run.sh VANTREL_BINARY [runner options]}
shift
work="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-hello.XXXXXX")"
server_pid=
cleanup() {
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/apk/assets"
cp "$here/package/vantrel-app.json" "$work/apk/"
cp -R "$here/package/StreamingAssets/." "$work/apk/assets/"
(cd "$work/apk" && zip -qr "$work/hello.apk" .)
url="$("$here/../hello-content/publish.sh" "$vantrel" "$work/content" 2>/dev/null)"

# Port 0 lets the server pick a free port; it prints "listening on HOST:PORT" when ready.
address=127.0.0.1:1
if command -v "${PYTHON:-python3}" >/dev/null; then
    mkfifo "$work/server.out"
    "${PYTHON:-python3}" "$here/../chat-server/chat_server.py" --port 0 >"$work/server.out" &
    server_pid=$!
    if read -r -t 10 line <"$work/server.out" && [[ $line == "listening on "* ]]; then
        address=${line#listening on }
    else
        echo "run.sh: the chat server did not start; the game runs without it" >&2
    fi
else
    echo "run.sh: no ${PYTHON:-python3}; the game runs without the chat server" >&2
fi
cat >"$work/native.json" <<JSON
{ "java": { "methods": { "*.GetGameServer": { "returns": "$address" } } } }
JSON

"$vantrel" run "$work/hello.apk" --data "$work/data" --update-url "$url" --seconds 10 \
    --native "$work/native.json" "$@"
