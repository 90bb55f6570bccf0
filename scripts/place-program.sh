#!/usr/bin/env bash
# Usage: place-program.sh BUILT PROGRAM
#        place-program.sh --check PROGRAM
# Puts the editor built in the folder BUILT (where the build leaves the
# executable) into the program folder PROGRAM, and prints the executable's
# path there. The editor keeps its settings (Solvane.ini), its pane layout
# (SolvaneLayout.xml) and the user's libraries (Library/User/, or wherever the
# user saved them) beside its executable, so that folder must be one a
# rebuild, or removing the build, leaves alone: only the executable is
# replaced there, and the remote picture is put there when none is, or when
# the one there is a copy that was cut short.
#
# An editor started from the build folder itself keeps those files there,
# where the next rebuild or removal of the build would take them. So each run
# moves every file of the user's from there into the program folder, at the
# same place below it, and says so in one line: the libraries, the listings
# and anything in Library/ always (one whose name is taken there by other
# content goes beside it under a new name), the settings and the layout only
# where the program folder has none. The settings' last library follows its
# file where that file moved. A file that cannot be moved stays where it was,
# and the run says why and fails.
#
# With --check, says in one line why PROGRAM cannot be the program folder,
# and fails; run.sh asks before the build, which takes minutes.
set -euo pipefail
export LC_ALL=C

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
built_as_given=$(cd "$1" && pwd)
built=$(cd "$1" && pwd -P)
mkdir -p "$2"
program=$(cd "$2" && pwd -P)

errors=$(mktemp)
temporaries=("$errors")
trap 'rm -f "${temporaries[@]}"' EXIT
failures=() # one line each: what was not put in place, and why

# The last line a failed command wrote, as the reason a line gives.
# A command ended by a signal (a copy past the user's limit on the size of a
# file, say) wrote nothing.
reason() {
    local said=()
    mapfile -t said <"$errors"
    REPLY="it could not be written whole"
    ((${#said[@]} == 0)) || REPLY=${said[-1]}
}

# Every copy is made under a temporary name beside its target, on the
# target's disk, and only then renamed into place: a copy cut short (by a full
# disk) is never taken for the file. False, with nothing left behind, when
# the copy could not be made whole.
copy_beside() { # source target: sets REPLY to the copy
    local copy
    parent "$2"
    copy=$(mktemp "$REPLY/.solvane-copy.XXXXXX" 2>"$errors") || return 1
    temporaries+=("$copy")
    if cp --preserve=mode,timestamps -- "$1" "$copy" 2>"$errors" && sync -- "$copy" 2>"$errors"; then
        REPLY=$copy
        return 0
    fi
    rm -f -- "$copy"
    return 1
}

# Puts source at target unless something is there: a rename where both are
# on one disk, else a copy renamed into place; the source stays. 0 when
# placed, 1 when target is taken, 2 when it could not be placed.
place() { # source target
    local source=$1 target=$2 copy
    parent "$target"
    mkdir -p -- "$REPLY" 2>"$errors" || return 2
    ln -T -- "$source" "$target" 2>/dev/null && return 0
    [ -e "$target" ] || [ -L "$target" ] && return 1
    copy_beside "$source" "$target" || return 2
    copy=$REPLY
    mv -n -T -- "$copy" "$target" 2>"$errors" || true
    [ -e "$copy" ] || return 0
    rm -f -- "$copy"
    [ -e "$target" ] || [ -L "$target" ] && return 1
    return 2
}

# Another name for a file whose name is taken by other content: "Hall_IR.lib"
# becomes "Hall (build)_IR.lib", then "Hall (build 2)_IR.lib" and so on,
# keeping the ending the file dialogs look for.
other_name() { # name n
    local name=$1 n=$2 stem ending tag=" (build)"
    ((n == 1)) || tag=" (build $n)"
    case "$name" in
    *_IR.lib) stem=${name%_IR.lib} ending=_IR.lib ;;
    ?*.*) stem=${name%.*} ending=.${name##*.} ;;
    *) stem=$name ending= ;;
    esac
    REPLY=$stem$tag$ending
}

moved=()         # what the line says, one entry a file
declare -A to=() # path below BUILT -> path below PROGRAM, for each file moved

# Moves one file below BUILT to the same place below PROGRAM. A name taken
# there by other content gives the file another name with keep-both, and
# leaves it where it is otherwise.
move() { # relative keep-both|only-if-missing
    local rel=$1 target=$1 n=1 dir name=${1##*/} result
    parent "$rel"
    dir=$REPLY
    # Tried names are skipped, so this ends once a free one comes.
    while :; do
        # A file there of the same content was placed by a run that stopped
        # before it removed the file here.
        [ -f "$program/$target" ] && cmp -s -- "$built/$rel" "$program/$target" && break
        result=0
        place "$built/$rel" "$program/$target" || result=$?
        ((result != 0)) || break
        if ((result == 2)); then
            reason
            failures+=("$rel was not moved into $program/ and stays in $built/: $REPLY")
            return 0
        fi
        [ "$2" = keep-both ] || return 0
        other_name "$name" "$n"
        n=$((n + 1))
        target=$REPLY
        [ "$dir" = . ] || target=$dir/$REPLY
    done
    rm -f -- "$built/$rel" || true
    # Folders that held only what moved go with it.
    while [ "$dir" != . ] && rmdir -- "$built/$dir" 2>/dev/null; do
        parent "$dir"
        dir=$REPLY
    done
    to[$rel]=$target
    if [ "$target" = "$rel" ]; then
        moved+=("$rel")
    else
        moved+=("$rel as $target")
    fi
}

# The settings' line of the last library, as the editor reads it: the first
# project= in the first [Project] section, the names in any case and with
# blanks around them, the value without its blanks and one pair of quotes.
find_project() { # settings: sets line_number, key, value and ending (the line's carriage returns)
    local line t name n=0 inside=0
    line_number=0
    while IFS= read -r line || [ -n "$line" ]; do
        n=$((n + 1))
        ending=
        while [[ $line == *$'\r' ]]; do
            line=${line%$'\r'}
            ending+=$'\r'
        done
        if ((n == 1)); then
            while [[ $line == $'\xef\xbb\xbf'* ]]; do line=${line#$'\xef\xbb\xbf'}; done
        fi
        t=${line#"${line%%[!$' \t']*}"}
        t=${t%"${t##*[!$' \t']}"}
        if [[ $t == '['* ]]; then
            ((inside == 0)) || return 0
            name=${t#[}
            name=${name%%]*}
            name=${name#"${name%%[!$' \t']*}"}
            name=${name%"${name##*[!$' \t']}"}
            [ "${name,,}" != project ] || inside=1
            continue
        fi
        [[ $inside == 1 && $t != ';'* && $t == *=* ]] || continue
        key=${t%%=*}
        key=${key%"${key##*[!$' \t']}"}
        [ "${key,,}" = project ] || continue
        value=${t#*=}
        value=${value#"${value%%[!$' \t']*}"}
        if ((${#value} >= 2)) && [[ ${value:0:1} == [\"\'] && ${value:0:1} == "${value: -1}" ]]; then
            value=${value:1:${#value}-2}
        fi
        line_number=$n
        return 0
    done <"$1"
}

# Writes the settings to out with the last library's path following its file
# where that file moved, every other byte as it was. 0 when written, 1 when
# the path does not follow a moved file, 2 when out could not be written.
follow_project() { # settings out
    local line_number key value ending rel stored prefix
    # The editor reads no settings file over 1 MB, and neither is it worth a look.
    (($(stat -c %s -- "$1") <= 1048576)) || return 1
    find_project "$1"
    ((line_number)) || return 1
    for prefix in "$built/" "$built_as_given/"; do
        [[ $value == "$prefix"* ]] || continue
        rel=${value#"$prefix"}
        [ -n "${to[$rel]+moved}" ] || continue
        stored=$program/${to[$rel]}
        # The editor reads a value without the blanks at its ends.
        [[ $stored != *[$' \t'] ]] || stored=\"$stored\"
        {
            head -n "$((line_number - 1))" -- "$1" &&
                printf '%s=%s%s\n' "$key" "$stored" "$ending" &&
                tail -n "+$((line_number + 1))" -- "$1"
        } >"$2" 2>"$errors" && sync -- "$2" 2>"$errors" && return 0
        return 2
    done
    return 1
}

# The user's files: anything in Library/ (the build makes no such folder),
# and the libraries and listings wherever the user saved them. A program
# folder that is the build folder, or inside it, has them already.
apart=0
[[ $program/ == "$built"/* ]] || apart=1
while ((apart)) && IFS= read -r -d '' rel; do
    move "${rel#./}" keep-both
done < <(cd "$built" && find . -type f \( -path './Library/*' -o -name '*_IR.lib' -o -name '*.rem' \
    -o -name '*.pro' \) -print0 | sort -z)

((apart == 0)) || [ ! -f "$built/SolvaneLayout.xml" ] || move SolvaneLayout.xml only-if-missing

settings=Solvane.ini
if ((apart)) && [ -f "$built/$settings" ] && [ ! -e "$program/$settings" ] && [ ! -L "$program/$settings" ]; then
    result=0
    if REPLY=$(mktemp "$program/.solvane-copy.XXXXXX" 2>"$errors"); then
        copy=$REPLY
        temporaries+=("$copy")
        follow_project "$built/$settings" "$copy" || result=$?
        if ((result == 1)); then
            result=0
            cp -- "$built/$settings" "$copy" 2>"$errors" && sync -- "$copy" 2>"$errors" || result=2
        fi
        ((result != 0)) || mv -n -T -- "$copy" "$program/$settings" 2>"$errors" || result=2
        [ ! -e "$copy" ] || result=2
    else
        result=2
    fi
    if ((result == 0)); then
        rm -f -- "$built/$settings" || true
        moved+=("$settings")
    else
        reason
        failures+=("$settings was not moved into $program/ and stays in $built/: $REPLY")
    fi
elif [ -f "$program/$settings" ] && ((${#to[@]})); then
    # The settings there may name a library that was in the build.
    result=0
    if REPLY=$(mktemp "$program/.solvane-copy.XXXXXX" 2>"$errors"); then
        copy=$REPLY
        temporaries+=("$copy")
        follow_project "$program/$settings" "$copy" || result=$?
        ((result != 0)) || mv -f -T -- "$copy" "$program/$settings" 2>"$errors" || result=2
    else
        result=2
    fi
    if ((result == 2)); then
        reason
        failures+=("$program/$settings still names the last library where it was in $built/: $REPLY")
    fi
fi

if ((${#moved[@]})); then
    list=$(printf '%s, ' "${moved[@]}")
    echo "Moved from $built/ into $program/: ${list%, }" >&2
fi

# A rename, so that an editor still running from the old executable keeps it.
if copy_beside "$built/solvane" "$program/solvane"; then
    mv -f -T -- "$REPLY" "$program/solvane"
else
    reason
    failures+=("The editor was not put into $program/: $REPLY")
fi

# The user may keep a picture of their own there; a copy that a full disk
# cut short is none: nothing, the beginning of the built picture, or the
# beginning of a PNG file without the chunk that ends every PNG file.
cut_picture() { # picture built
    local sizes
    [ -f "$1" ] || return 1
    [ -s "$1" ] || return 0
    mapfile -t sizes < <(stat -c %s -- "$1" "$2")
    ((sizes[0] < sizes[1])) && cmp -s -n "${sizes[0]}" -- "$1" "$2" && return 0
    cmp -s -n "$((sizes[0] < 8 ? sizes[0] : 8))" -- "$1" <(printf '\x89PNG\r\n\x1a\n') || return 1
    ((sizes[0] >= 20)) || return 0
    ! cmp -s -i "$((sizes[0] - 12)):0" -- "$1" <(printf '\0\0\0\0IEND\xaeB`\x82')
}
picture=Remote_ButtonComposite.png
if [ ! -e "$program/$picture" ] || cut_picture "$program/$picture" "$built/$picture"; then
    if copy_beside "$built/$picture" "$program/$picture"; then
        mv -f -T -- "$REPLY" "$program/$picture"
    else
        reason
        failures+=("The remote picture was not put into $program/: $REPLY")
    fi
fi

if ((${#failures[@]})); then
    printf '%s\n' "${failures[@]}" >&2
    exit 1
fi
echo "$program/solvane"
