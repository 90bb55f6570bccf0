#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSOLVANE_TESTS=OFF -DSOLVANE_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
for b in build/bench/bench/*; do
    if [ -f "$b" ] && [ -x "$b" ]; then
        "$b" "$@"
    fi
done
