#!/usr/bin/env bash
# Repaints the images in res/ from res/painter/PaintResources.cpp and PaintShapes.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O1 -fPIC res/painter/PaintResources.cpp res/painter/PaintShapes.cpp -o "$out/paint" $(pkg-config --cflags --libs Qt6Gui)
"$out/paint" res
