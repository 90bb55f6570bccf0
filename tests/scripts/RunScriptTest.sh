#!/usr/bin/env bash
# The README's first command, run in a copy of the scripts with the package
# manager and the build stood in for: the editor it starts keeps its files in
# ~/Solvane/, which neither a rebuild nor removing build/ touches, and every
# file of the user's that an editor started from build/ kept beside itself
# moves over, whole, on the next run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scripts=$(cd "$here/../../scripts" && pwd)
picture=$(cd "$here/../../res" && pwd)/Remote_ButtonComposite.png
other_picture=$(cd "$here/../../res" && pwd)/ribbon201.png
tmp=$(mktemp -d)
mounts=()
cleanup() {
    local m
    for m in "${mounts[@]}"; do
        umount -l "$m" || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
check() { # description, command...
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}
same() { # file file
    cmp -s -- "$1" "$2"
}
whole_or_none() { # copy of the picture
    [ ! -e "$1" ] || same "$picture" "$1"
}
lines() { # file: the number of lines
    wc -l <"$1"
}
fails() { # command...
    ! "$@"
}

repo=$tmp/repo
mkdir -p "$repo/scripts" "$tmp/stubs" "$tmp/home"
cp "$scripts/run.sh" "$scripts/install-deps.sh" "$scripts/place-program.sh" "$repo/scripts/"

# Every package is there already. The stand-ins name their shell outright:
# each run asks for a dozen packages, and the test makes many runs.
cat >"$tmp/stubs/dpkg-query" <<'STUB'
#!/bin/sh
printf 'install ok installed'
STUB
printf '#!/bin/bash\necho "apt-get was run" >&2; exit 1\n' >"$tmp/stubs/apt-get"
# The build writes down that it ran and leaves an editor of the given version
# in build/release/app/, with the remote picture (copied when it differs).
# The editor writes down where it runs, and saves a library and its settings
# beside itself, as the real one does in its program folder.
cat >"$tmp/stubs/cmake" <<'STUB'
#!/bin/bash
echo "cmake $*" >>"$SOLVANE_STUB_BUILDS"
[ "$1" = --build ] || exit 0
app=$2/app
mkdir -p "$app"
cat >"$app/solvane" <<EDITOR
#!/bin/bash
folder=\$(cd "\$(dirname "\$(readlink -f "\$0")")" && pwd -P)
echo "version ${SOLVANE_STUB_VERSION} in \$folder" >>"\$SOLVANE_STUB_LOG"
mkdir -p "\$folder/Library/User"
[ -e "\$folder/Library/User/Hall_IR.lib" ] || echo "Hall" >"\$folder/Library/User/Hall_IR.lib"
[ -e "\$folder/Solvane.ini" ] || printf '[Project]\nproject=%s\n' "\$folder/Library/User/Hall_IR.lib" >"\$folder/Solvane.ini"
EDITOR
chmod +x "$app/solvane"
cmp -s "$SOLVANE_STUB_PICTURE" "$app/Remote_ButtonComposite.png" ||
    cp "$SOLVANE_STUB_PICTURE" "$app/Remote_ButtonComposite.png"
STUB
chmod +x "$tmp/stubs/"*

home=$tmp/home
run() { # version: runs the first command with HOME=$home
    rm -f "$tmp/builds"
    SOLVANE_STUB_VERSION=$1 SOLVANE_STUB_LOG=$tmp/log SOLVANE_STUB_BUILDS=$tmp/builds \
        SOLVANE_STUB_PICTURE=$picture HOME=$home PATH="$tmp/stubs:$PATH" \
        QT_QPA_PLATFORM=offscreen bash "$repo/scripts/run.sh" >"$tmp/out" 2>&1
}
touch "$tmp/log"
run_with() { # env arguments...: runs the first command with only those set for it
    env "$@" bash "$repo/scripts/run.sh" >"$tmp/out" 2>&1
}

program=$tmp/home/Solvane
built=$repo/build/release/app

# An older run kept its files beside the executable in the build.
mkdir -p "$built/Library/User"
built=$(cd "$built" && pwd -P)
echo "Den" >"$built/Library/User/Den_IR.lib"
printf '[Window]\nleft=10\n[Project]\nproject=%s\n[Debug]\naddress=10.0.0.2\n' \
    "$built/Library/User/Den_IR.lib" >"$built/Solvane.ini"
echo "<layout/>" >"$built/SolvaneLayout.xml"

check "the first run starts the editor" run 1
program=$(cd "$program" && pwd -P)
check "the editor runs in ~/Solvane" grep -qx "version 1 in $program" "$tmp/log"
check "the older run's library moved over" grep -qx Den "$program/Library/User/Den_IR.lib"
check "the older run's layout moved over" grep -qx "<layout/>" "$program/SolvaneLayout.xml"
expected=$(printf '[Window]\nleft=10\n[Project]\nproject=%s\n[Debug]\naddress=10.0.0.2' \
    "$program/Library/User/Den_IR.lib")
check "the settings moved over, their last library with them" test "$(cat "$program/Solvane.ini")" = "$expected"
check "nothing of the user's is left in the build" test ! -e "$built/Solvane.ini" -a ! -e "$built/Library"
check "the run says in one line what it moved" \
    grep -qxF "Moved from $built/ into $program/: Library/User/Den_IR.lib, SolvaneLayout.xml, Solvane.ini" "$tmp/out"
check "the picture is beside the editor" same "$picture" "$program/Remote_ButtonComposite.png"

# The user's own picture and libraries; then the build is removed and made anew.
echo "my remote" >"$program/Remote_ButtonComposite.png"
echo "Hall, edited" >"$program/Library/User/Hall_IR.lib"
settings=$(cat "$program/Solvane.ini")
rm -rf "$repo/build"
check "the run after removing the build starts the editor" run 2
check "the new editor runs in ~/Solvane" grep -qx "version 2 in $program" "$tmp/log"
check "a library made before stays" grep -qx "Hall, edited" "$program/Library/User/Hall_IR.lib"
check "the older run's library stays" grep -qx Den "$program/Library/User/Den_IR.lib"
check "the settings stay" test "$(cat "$program/Solvane.ini")" = "$settings"
check "the user's picture stays" grep -qx "my remote" "$program/Remote_ButtonComposite.png"

# Started again without the build.
rm -rf "$repo/build"
check "the editor starts again without a build" env SOLVANE_STUB_LOG="$tmp/log" "$program/solvane"
check "it runs in ~/Solvane" test "$(tail -n 1 "$tmp/log")" = "version 2 in $program"

# With ~/Solvane in use, the editor is built and started by hand in the
# build, and saves there: the library it makes (whose name ~/Solvane has, with
# other content), one beside the executable, one in a folder of its own, a
# remote project, a listing, and a copy of a library ~/Solvane has already.
# Then a run, and the build is removed.
SOLVANE_STUB_VERSION=3 SOLVANE_STUB_BUILDS=$tmp/builds SOLVANE_STUB_PICTURE=$picture \
    "$tmp/stubs/cmake" --build "$repo/build/release"
SOLVANE_STUB_LOG=$tmp/log "$built/solvane"
echo "Beside" >"$built/Beside_IR.lib"
mkdir -p "$built/Mine"
echo "Den, mine" >"$built/Mine/Den_IR.lib"
echo "Remote" >"$built/Mine/Remote.rem"
echo "Hall listing" >"$built/Library/User/Hall_IR.Model.pro"
echo "Den" >"$built/Library/User/Den_IR.lib"
echo "the build's own" >"$built/cmake_install.cmake"
build_settings=$(cat "$built/Solvane.ini")
check "the run after the editor saved in the build starts the editor" run 4
check "the run says in one line what it moved, and the new name of the one whose name was taken" grep -qxF \
    "Moved from $built/ into $program/: Beside_IR.lib, Library/User/Den_IR.lib, Library/User/Hall_IR.Model.pro, Library/User/Hall_IR.lib as Library/User/Hall (build)_IR.lib, Mine/Den_IR.lib, Mine/Remote.rem" \
    "$tmp/out"
check "nothing of the user's is left in the build but its settings" \
    test -z "$(cd "$built" && find . -name '*.lib' -o -name '*.rem' -o -name '*.pro' -o -name Mine -o -name Library)"
check "the settings in the build stay there, as ~/Solvane has its own" \
    test "$(cat "$built/Solvane.ini")" = "$build_settings"
check "the build's own files stay in the build" test -f "$built/cmake_install.cmake" -a -x "$built/solvane"
rm -rf "$repo/build"
check "the library made in the build is kept beside the one of its name" \
    grep -qx Hall "$program/Library/User/Hall (build)_IR.lib"
check "the one of its name stays" grep -qx "Hall, edited" "$program/Library/User/Hall_IR.lib"
check "the library beside the executable moved" grep -qx Beside "$program/Beside_IR.lib"
check "the library in a folder of its own moved there" grep -qx "Den, mine" "$program/Mine/Den_IR.lib"
check "the remote project moved" grep -qx Remote "$program/Mine/Remote.rem"
check "the listing moved" grep -qx "Hall listing" "$program/Library/User/Hall_IR.Model.pro"
check "the copy of a library there made no other" test ! -e "$program/Library/User/Den (build)_IR.lib"
check "the settings of ~/Solvane stay" test "$(cat "$program/Solvane.ini")" = "$settings"

# A picture that a full disk cut short is replaced; a whole one, the user's
# own, stays (as the text above did).
cut=$tmp/cut.png
for case in "nothing" "half of the picture" "half of another picture" "another picture"; do
    case $case in
    "nothing") : >"$cut" ;;
    "half of the picture") head -c "$(($(stat -c %s "$picture") / 2))" "$picture" >"$cut" ;;
    "half of another picture") head -c "$(($(stat -c %s "$other_picture") / 2))" "$other_picture" >"$cut" ;;
    "another picture") cp "$other_picture" "$cut" ;;
    esac
    cp "$cut" "$program/Remote_ButtonComposite.png"
    check "a run with a picture of $case in ~/Solvane starts the editor" run 5
    check "a run with nothing to move says nothing of moving" test "$(grep -c Moved "$tmp/out")" = 0
    if [ "$case" = "another picture" ]; then
        check "a picture of $case stays" same "$cut" "$program/Remote_ButtonComposite.png"
    else
        check "a picture of $case is replaced" same "$picture" "$program/Remote_ButtonComposite.png"
    fi
done

# An editor killed while it ran from ~/Solvane left a library there and no
# settings; the one started from the build saved settings (written as
# another program may have left them: a byte-order mark, carriage returns,
# blanks, quotes, any case) naming a library in a folder of its own, with a
# key of the same name in another section. All of it moves, and the
# settings' last library follows its file, every other byte as it was.
home=$tmp/killed
mkdir -p "$home/Solvane/Library/User" "$built/Mine" "$built/Library/User"
echo "Old" >"$home/Solvane/Library/User/Old_IR.lib"
echo "Den, mine" >"$built/Mine/Den_IR.lib"
echo "New" >"$built/Library/User/New_IR.lib"
echo "<layout/>" >"$built/SolvaneLayout.xml"
settings_with() { # the line of the last library
    printf '\xef\xbb\xbf[Window]\r\n left=10\r\n[ project ]\r\n; project=%s\r\n%s\r\n' "$built/Mine/Den_IR.lib" "$1"
    printf '[Container]\r\nproject=00112233445566778899AABB\r\n[Mine]\r\nnote=caf\xe9\r\n'
}
settings_with "  Project = \"$built/Mine/Den_IR.lib\"" >"$built/Solvane.ini"
check "the run after an editor was killed starts the editor" run 6
program=$(cd "$home/Solvane" && pwd -P)
check "the library in a folder of its own moved there" grep -qx "Den, mine" "$program/Mine/Den_IR.lib"
check "the library in Library/ moved beside the one there" grep -qx New "$program/Library/User/New_IR.lib"
check "the library there stays" grep -qx Old "$program/Library/User/Old_IR.lib"
check "the layout moved" grep -qx "<layout/>" "$program/SolvaneLayout.xml"
check "the settings moved, their last library following it and every other byte as it was" same \
    <(settings_with "Project=$program/Mine/Den_IR.lib") \
    "$program/Solvane.ini"

# Settings that name a library in the build that is not there keep its path.
home=$tmp/gone
printf '[Project]\nproject=%s\n' "$built/Library/User/Gone_IR.lib" >"$built/Solvane.ini"
check "a run whose settings name a library that is not there starts the editor" run 7
check "the settings moved, naming the library where it was" grep -qxF "project=$built/Library/User/Gone_IR.lib" \
    "$home/Solvane/Solvane.ini"

# What keeps ~/Solvane from being the program folder is said in one line,
# before the build.
home=$tmp/plain
mkdir -p "$home"
echo "a file of the user's" >"$home/Solvane"
readonly_home=$tmp/readonly
mkdir -p "$readonly_home/Solvane"
readonly_way=
if mount -t tmpfs -o ro,size=64k tmpfs "$readonly_home/Solvane" 2>/dev/null; then
    mounts+=("$readonly_home/Solvane")
    readonly_way=mount
elif [ "$(id -u)" != 0 ]; then
    chmod a-w "$readonly_home/Solvane"
    readonly_way=mode
else
    echo "SKIPPED: a ~/Solvane that cannot be written to: as root it takes a read-only mount, which is not allowed here" >&2
fi
for case in "HOME unset" "HOME empty" "a file for the folder" "a folder that cannot be written to"; do
    rm -f "$tmp/builds"
    environment=(SOLVANE_STUB_BUILDS="$tmp/builds" PATH="$tmp/stubs:$PATH" QT_QPA_PLATFORM=offscreen)
    case $case in
    "HOME unset")
        said=HOME
        environment=(-u HOME "${environment[@]}")
        ;;
    "HOME empty")
        said=HOME
        environment+=(HOME=)
        ;;
    "a file for the folder")
        said=$home/Solvane
        environment+=(HOME="$home")
        ;;
    "a folder that cannot be written to")
        [ -n "$readonly_way" ] || continue
        said=$readonly_home/Solvane
        environment+=(HOME="$readonly_home")
        ;;
    esac
    check "a run with $case fails" fails run_with "${environment[@]}"
    check "a run with $case says so in one line" test "$(lines "$tmp/out")" = 1
    check "a run with $case names it" grep -qF "$said" "$tmp/out"
    check "a run with $case stops before the build" test ! -s "$tmp/builds"
done
check "the file where ~/Solvane should be stays" grep -qx "a file of the user's" "$home/Solvane"

# The program folder on a disk of its own that is all but full, so that the
# copies into it (each move from the build's disk is one) fail half way: a
# small file system mounted for the test when that is allowed (as root), else
# a folder in /dev/shm, another disk than the build's, with a bound on the
# size of any file written.
small=$tmp/small
mkdir -p "$small"
full_disk=
if mount -t tmpfs -o size=512k tmpfs "$small" 2>/dev/null; then
    mounts+=("$small")
    full_disk=mount
elif [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -c %d /dev/shm)" != "$(stat -c %d "$tmp")" ]; then
    small=$(mktemp -d /dev/shm/solvane-test.XXXXXX)
    trap 'cleanup; rm -rf "$small"' EXIT
    full_disk=limit
    run_bounded() { # version: a run whose writes of over 16 KB fail, as writes onto a full disk do
        (
            trap '' XFSZ
            ulimit -f 16
            run "$1"
        )
    }
else
    echo "SKIPPED: a copy that fails half way: no file system can be mounted here, and /dev/shm is no other disk" >&2
fi
if [ -n "$full_disk" ]; then
    home=$small
    rm -f "$built/Solvane.ini" "$built/SolvaneLayout.xml"
    rm -rf "$built/Library" "$built/Mine"
    mkdir -p "$built/Library/User"
    head -c 262144 /dev/urandom >"$built/Library/User/Big_IR.lib"
    cp "$built/Library/User/Big_IR.lib" "$tmp/Big_IR.lib"
    echo "Small" >"$built/Library/User/Small_IR.lib"
    printf '[Project]\nproject=%s\n' "$built/Library/User/Big_IR.lib" >"$built/Solvane.ini"
    started=$(lines "$tmp/log")
    if [ "$full_disk" = mount ]; then
        # Room for the small files and a part of the picture, whose copy,
        # like the library's, stops when the disk is full.
        head -c 1M /dev/zero >"$small/filler" 2>/dev/null || true
        truncate -s -32K "$small/filler"
        check "a run onto a full disk fails" fails run 8
        rm -f "$small/filler"
    else
        check "a run onto a full disk fails" fails run_bounded 8
    fi
    program=$(cd "$small/Solvane" && pwd -P)
    check "the editor does not start" test "$(lines "$tmp/log")" = "$started"
    check "the run says the library was not moved and stays in the build" grep -qF \
        "Library/User/Big_IR.lib was not moved into $program/ and stays in $built/: " "$tmp/out"
    check "the library stays whole in the build" same "$tmp/Big_IR.lib" "$built/Library/User/Big_IR.lib"
    check "no copy cut short is left in ~/Solvane" \
        test -z "$(find "$program" -name '.solvane-copy.*' -o -name '*Big*')"
    check "the library that fits moved" grep -qx Small "$program/Library/User/Small_IR.lib"
    check "the settings moved, naming the library where it stays" \
        grep -qxF "project=$built/Library/User/Big_IR.lib" "$program/Solvane.ini"
    check "no picture cut short is there" whole_or_none "$program/Remote_ButtonComposite.png"
    check "once there is room, a run starts the editor" run 9
    check "the library moved whole" same "$tmp/Big_IR.lib" "$program/Library/User/Big_IR.lib"
    check "it is not in the build" test ! -e "$built/Library/User/Big_IR.lib"
    check "the settings follow it" grep -qxF "project=$program/Library/User/Big_IR.lib" "$program/Solvane.ini"
    check "the picture is whole" same "$picture" "$program/Remote_ButtonComposite.png"
fi

# A copy ended by the limit on the size of a file the user runs under, where
# cp is stopped by a signal and says nothing: the run still names what it
# could not move, and leaves it whole where it was.
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -c %d /dev/shm)" != "$(stat -c %d "$tmp")" ]; then
    limited=$(mktemp -d /dev/shm/solvane-test.XXXXXX)
    trap 'cleanup; rm -rf "$small" "$limited"' EXIT
    from=$tmp/limited-build
    mkdir -p "$from/Library/User"
    printf '#!/bin/sh\n' >"$from/solvane"
    cp "$picture" "$from/Remote_ButtonComposite.png"
    head -c 262144 /dev/urandom >"$from/Library/User/Big_IR.lib"
    cp "$from/Library/User/Big_IR.lib" "$tmp/Limited_IR.lib"
    status=0
    bash -c 'ulimit -f 16; exec bash "$1" "$2" "$3"' _ "$repo/scripts/place-program.sh" "$from" \
        "$limited/Solvane" >"$tmp/out" 2>&1 || status=$?
    check "a placing past the limit on a file's size fails" test "$status" != 0
    check "it names the library it could not move" \
        grep -qF "Library/User/Big_IR.lib was not moved into $limited/Solvane/ and stays in $from/: " "$tmp/out"
    check "the library stays whole in the build" same "$tmp/Limited_IR.lib" "$from/Library/User/Big_IR.lib"
    check "no copy cut short is left" test -z "$(find "$limited" -name '.solvane-copy.*' -o -name '*Big*')"
    rm -rf "$limited"
else
    echo "SKIPPED: a copy stopped by the limit on a file's size: /dev/shm is no other disk" >&2
fi

if ((failures)); then
    cat "$tmp/out" >&2
    exit 1
fi
echo "passed"
