#!/usr/bin/env bash
# Builds the host and runs the example game in examples/hello with a fresh data directory; its
# last frame is drawn to build/example-screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec examples/hello/run.sh build/release/src/cli/vantrel --screenshot build/example-screen.png "$@"
