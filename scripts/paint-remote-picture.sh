#!/usr/bin/env bash
# Repaints res/Remote_ButtonComposite.png from scripts/PaintRemotePicture.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O1 -fPIC scripts/PaintRemotePicture.cpp -o "$out/paint" $(pkg-config --cflags --libs Qt6Gui)
"$out/paint" res/Remote_ButtonComposite.png
