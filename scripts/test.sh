#!/usr/bin/env bash
# Builds every test in a Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs them all offscreen. The debug
# information is line tables only (-g1): the sanitizers' reports still name
# file and line, and the build takes about a third less time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_SANITIZE=ON -DSOLVANE_TESTS=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
