#!/usr/bin/env bash
# The editor's start-up beside a bare Qt main window of the same size: the
# time from launch until each first window is on the screen, in turn, several
# runs each, under the display there is (or Xvfb when there is none, or
# offscreen when Xvfb is missing). Prints both medians and their ratio.
#
#   bash scripts/startup.sh [runs]      (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${2:-${1:-11}}
# The editor may take at most this many times the bare window's start-up.
goal=1.5

if [ "${1:-}" != --measure ]; then
    bash scripts/install-deps.sh
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSOLVANE_TESTS=OFF -DSOLVANE_BENCH=ON >/dev/null
    cmake --build build/bench -j"$(nproc)" --target startup_editor startup_bare >/dev/null
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        if command -v xvfb-run >/dev/null; then
            exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --measure "$runs"
        fi
        export QT_QPA_PLATFORM=offscreen
    fi
    exec bash "$0" --measure "$runs"
fi

bench=build/bench/bench
# "first window after <ms> ms at <width> x <height>" as "<ms> <width> <height>".
# Each launch waits a moment first: a program started just as another one
# quits takes several milliseconds longer, which would count against whichever
# of the two runs second.
launch() {
    sleep 0.2
    SOLVANE_LAUNCH_NS=$(date +%s%N) "$@" 2>/dev/null | awk '/^first window/ {print $4, $7, $9}'
}
median() {
    sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# One run of each first, uncounted, so that both start from a warm cache.
read -r _ width height < <(launch "$bench/startup_editor")
launch "$bench/startup_bare" "$width" "$height" >/dev/null

editor=()
bare=()
run_editor() {
    read -r ms _ _ < <(launch "$bench/startup_editor")
    editor+=("$ms")
}
run_bare() {
    read -r ms _ _ < <(launch "$bench/startup_bare" "$width" "$height")
    bare+=("$ms")
}
# Each goes first in every other round, so neither always follows the other.
for ((i = 0; i < runs; ++i)); do
    if ((i % 2 == 0)); then
        run_editor
        run_bare
    else
        run_bare
        run_editor
    fi
done

editor_median=$(printf '%s\n' "${editor[@]}" | median)
bare_median=$(printf '%s\n' "${bare[@]}" | median)
echo "first window, ${width}x${height}, median of $runs runs on ${QT_QPA_PLATFORM:-${DISPLAY:+X display $DISPLAY}}:"
echo "  editor      ${editor_median} ms   (runs: ${editor[*]})"
echo "  bare window ${bare_median} ms   (runs: ${bare[*]})"
awk -v e="$editor_median" -v b="$bare_median" -v g="$goal" \
    'BEGIN {r = e / b; printf "  ratio %.2f (goal: at most %.1f, %s)\n", r, g, r <= g ? "met" : "MISSED"}'
