#!/usr/bin/env bash
# Builds the editor (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSOLVANE_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target solvane
exec build/release/app/solvane "$@"
