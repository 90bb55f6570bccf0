#!/usr/bin/env bash
# Usage: place-program.sh BUILT PROGRAM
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
set -euo pipefail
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
