#!/usr/bin/env bash
# Usage: place-program.sh BUILT PROGRAM
#        place-program.sh --check PROGRAM
# Puts the editor built in the folder BUILT (where the build leaves the
# executable) into the program folder PROGRAM, and prints the executable's
# path there. The editor keeps its settings (Solvane.ini), its pane layout
# (SolvaneLayout.xml) and the user's libraries (Library/User/) beside its
# executable, so that folder must be one a rebuild, or removing the build,
# leaves alone: only the executable is replaced there, and the remote
# picture is put there when none is.
#
# An editor started from the build folder itself kept those files there:
# they are moved over once, into a program folder that holds none yet, and
# the settings' last library follows them.
#
# With --check, says in one line why PROGRAM cannot be the program folder,
# and fails; run.sh asks before the build, which takes minutes.
set -euo pipefail

fail() {
    echo "$*" >&2
    exit 1
}

# The folder a path is in, without a process for it: run.sh waits on each.
parent() { # path: sets REPLY
    case $1 in
    */*)
        REPLY=${1%/*}
        REPLY=${REPLY:-/}
        ;;
    *) REPLY=. ;;
    esac
}

# Why the folder cannot be made, or written into, if it cannot.
check_program() { # folder
    local folder=$1 up
    if [ -L "$folder" ] && [ ! -e "$folder" ]; then
        fail "$folder links to $(readlink "$folder"), which is not there: Solvane keeps its settings and libraries in that folder"
    fi
    if [ -e "$folder" ]; then
        [ -d "$folder" ] ||
            fail "$folder is a file, not a folder: Solvane keeps its settings and libraries in a folder of that name"
        { [ -w "$folder" ] && [ -x "$folder" ]; } ||
            fail "$folder cannot be written to: Solvane keeps its settings and libraries there"
        return 0
    fi
    # The nearest folder that is there must let the rest be made.
    parent "$folder"
    up=$REPLY
    while [ ! -e "$up" ] && [ ! -L "$up" ]; do
        parent "$up"
        up=$REPLY
    done
    [ -d "$up" ] ||
        fail "$up is a file, not a folder, so $folder cannot be made: Solvane keeps its settings and libraries there"
    { [ -w "$up" ] && [ -x "$up" ]; } || fail "$folder cannot be made: $up cannot be written to"
}

if [ "$1" = --check ]; then
    check_program "$2"
    exit 0
fi

check_program "$2"
built=$(cd "$1" && pwd -P)
mkdir -p "$2"
program=$(cd "$2" && pwd -P)

# A rename, so that an editor still running from the old executable keeps it.
cp "$built/solvane" "$program/.solvane.new"
mv -f "$program/.solvane.new" "$program/solvane"
[ -e "$program/Remote_ButtonComposite.png" ] || cp "$built/Remote_ButtonComposite.png" "$program/"

if [ "$built" != "$program" ] && [ ! -e "$program/Solvane.ini" ]; then
    for kept in Library SolvaneLayout.xml; do
        if [ -e "$built/$kept" ] && [ ! -e "$program/$kept" ]; then
            mv "$built/$kept" "$program/$kept"
        fi
    done
    if [ -f "$built/Solvane.ini" ]; then
        # The settings name the last library by its whole path; one that was
        # beside the old executable is now beside the new one.
        while IFS= read -r line || [ -n "$line" ]; do
            case "$line" in
            "project=$built/"*) line="project=$program/${line#"project=$built/"}" ;;
            esac
            printf '%s\n' "$line"
        done <"$built/Solvane.ini" >"$program/Solvane.ini"
        rm -f "$built/Solvane.ini"
    fi
fi
echo "$program/solvane"
