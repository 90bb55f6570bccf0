#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (ASan and UBSan on) and runs
# each of them for the given time, a few at a time.
#
#   bash scripts/fuzz.sh [seconds per target] [targets at once] [target...]
#
# Defaults: 600 seconds, 3 at once, every target. What a run finds stays in
# build/fuzz-out/ (outside git): corpus/<target>/ the inputs that reached new
# code, crashes/<target>/ the inputs that broke a reader, logs/<target>.log
# libFuzzer's output. The seeds in fuzz/corpus/<target>/ are read, never
# written; a mended crash is copied there by hand as a regression seed, and
# the test build replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
jobs=${2:-3}
shift $(($# < 2 ? $# : 2))

# The fuzz build alone needs clang and its runtime libraries.
bash scripts/install-deps.sh clang libclang-rt-14-dev

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSOLVANE_TESTS=OFF -DSOLVANE_FUZZ=ON >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target solvane_fuzzer
fuzzer=$PWD/build/fuzz/fuzz/solvane_fuzzer

if (($#)); then
    targets=("$@")
else
    mapfile -t targets < <("$fuzzer" 2>/dev/null || true)
fi

out=$PWD/build/fuzz-out
mkdir -p "$out/logs"

run_target() {
    local target=$1
    mkdir -p "$out/corpus/$target" "$out/crashes/$target"
    local extra=()
    # The dock state target keeps one application for the whole run, whose
    # caches grow from input to input: libFuzzer would take each for a leak.
    # The test build's replay still checks it for leaks.
    [ "$target" = pane_state ] && extra=(-detect_leaks=0)
    SOLVANE_FUZZ_TARGET=$target nice -n 10 "$fuzzer" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/crashes/$target/" "${extra[@]}" \
        "$out/corpus/$target" "fuzz/corpus/$target" >"$out/logs/$target.log" 2>&1 || true
}

running=0
for target in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || true
        running=$((running - 1))
    fi
    echo "fuzzing $target for ${seconds}s"
    run_target "$target" &
    running=$((running + 1))
done
wait

printf '%-20s %14s %8s %9s\n' target executions corpus findings
for target in "${targets[@]}"; do
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/logs/$target.log" | tail -1 | grep -o '[0-9]*$' || true)
    corpus=$(find "$out/corpus/$target" -type f | wc -l)
    findings=$(find "$out/crashes/$target" -type f | wc -l)
    printf '%-20s %14s %8s %9s\n' "$target" "${execs:-?}" "$corpus" "$findings"
done
