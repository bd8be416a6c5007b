#!/usr/bin/env bash
# Builds the host and runs the example game in examples/hello with a fresh data directory and
# the scripted player of examples/hello/tour.txt (scrolls the list, switches tabs, collects
# coins). Every fifth frame is written to build/example-frames/frame-NNNNNN.png, and the last
# frame to build/example-screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
rm -rf build/example-frames
# A fixed step of 0.05 s makes the frames the same on every run; the frame limit is a safety
# net, since the game quits by itself once it has been left alone for a few seconds.
exec examples/hello/run.sh build/release/src/cli/vantrel --fixed-dt 0.05 --seconds 60 \
    --frames 600 --input examples/hello/tour.txt --capture build/example-frames --every 5 \
    --screenshot build/example-screen.png "$@"
