#!/usr/bin/env bash
# Builds the editor (Release), puts it into its program folder ~/Solvane/ and
# starts it there. The program folder keeps the settings, the layout and the
# libraries (Library/User/): a rebuild, or removing build/, leaves it alone,
# and the files an editor started from build/ kept beside itself are moved
# there (scripts/place-program.sh). ~/Solvane/solvane starts the editor again
# without a build.
set -euo pipefail
cd "$(dirname "$0")/.."
# A window needs a display; without one Qt would stop with an error about its
# platform plugin, after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    case "${QT_QPA_PLATFORM:-}" in
    offscreen* | minimal* | vnc* | linuxfb* | eglfs*) ;;
    *)
        echo "Solvane needs a display: DISPLAY and WAYLAND_DISPLAY are not set; xvfb-run (package xvfb) serves: xvfb-run bash scripts/run.sh" >&2
        exit 1
        ;;
    esac
fi
# The program folder too is known before the build, and so is what keeps it
# from being one.
if [ -z "${HOME+set}" ]; then
    echo "Solvane keeps its files in ~/Solvane/, but HOME is not set: set it to your home folder" >&2
    exit 1
fi
case $HOME in
/*) ;;
"")
    echo "Solvane keeps its files in ~/Solvane/, but HOME is empty: set it to your home folder" >&2
    exit 1
    ;;
*)
    echo "Solvane keeps its files in ~/Solvane/, but HOME ($HOME) is not an absolute path: set it to your home folder" >&2
    exit 1
    ;;
esac
program=$HOME/Solvane
bash scripts/place-program.sh --check "$program"
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSOLVANE_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target solvane
exe=$(bash scripts/place-program.sh build/release/app "$program")
exec "$exe" "$@"
