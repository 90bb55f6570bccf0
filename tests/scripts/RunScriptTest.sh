#!/usr/bin/env bash
# The README's first command, run in a copy of the scripts with the package
# manager and the build stood in for: the editor it starts keeps its files in
# ~/Solvane/, which neither a rebuild nor removing build/ touches, and the
# files an older run kept beside the executable in build/ move over once.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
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
# in build/release/app/. The editor writes down where it runs, and saves a
# library and its settings beside itself, as the real one does in its program
# folder.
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
echo "picture" >"$app/Remote_ButtonComposite.png"
STUB
chmod +x "$tmp/stubs/"*

run() { # version
    SOLVANE_STUB_VERSION=$1 SOLVANE_STUB_LOG=$tmp/log SOLVANE_STUB_BUILDS=$tmp/builds HOME=$tmp/home \
        PATH="$tmp/stubs:$PATH" QT_QPA_PLATFORM=offscreen bash "$repo/scripts/run.sh" >"$tmp/out" 2>&1
}
run_with() { # env arguments...: runs the first command with only those set for it
    env "$@" bash "$repo/scripts/run.sh" >"$tmp/out" 2>&1
}

program=$tmp/home/Solvane
built=$repo/build/release/app

# An older run kept its files beside the executable in the build.
mkdir -p "$built/Library/User"
echo "Den" >"$built/Library/User/Den_IR.lib"
printf '[Window]\nleft=10\n[Project]\nproject=%s\n[Debug]\naddress=10.0.0.2\n' \
    "$(cd "$built" && pwd -P)/Library/User/Den_IR.lib" >"$built/Solvane.ini"
echo "<layout/>" >"$built/SolvaneLayout.xml"

check "the first run starts the editor" run 1
check "the editor runs in ~/Solvane" grep -qx "version 1 in $(cd "$program" && pwd -P)" "$tmp/log"
check "the older run's library moved over" grep -qx Den "$program/Library/User/Den_IR.lib"
check "the older run's layout moved over" grep -qx "<layout/>" "$program/SolvaneLayout.xml"
expected=$(printf '[Window]\nleft=10\n[Project]\nproject=%s\n[Debug]\naddress=10.0.0.2' \
    "$(cd "$program" && pwd -P)/Library/User/Den_IR.lib")
check "the settings moved over, their last library with them" test "$(cat "$program/Solvane.ini")" = "$expected"
check "nothing of the user's is left in the build" test ! -e "$built/Solvane.ini" -a ! -e "$built/Library"
check "the picture is beside the editor" grep -qx picture "$program/Remote_ButtonComposite.png"

# The user's own picture and libraries; then the build is removed and made anew.
echo "my remote" >"$program/Remote_ButtonComposite.png"
echo "Hall, edited" >"$program/Library/User/Hall_IR.lib"
settings=$(cat "$program/Solvane.ini")
rm -rf "$repo/build"
check "the run after removing the build starts the editor" run 2
check "the new editor runs in ~/Solvane" grep -qx "version 2 in $(cd "$program" && pwd -P)" "$tmp/log"
check "a library made before stays" grep -qx "Hall, edited" "$program/Library/User/Hall_IR.lib"
check "the older run's library stays" grep -qx Den "$program/Library/User/Den_IR.lib"
check "the settings stay" test "$(cat "$program/Solvane.ini")" = "$settings"
check "the user's picture stays" grep -qx "my remote" "$program/Remote_ButtonComposite.png"

# Started again without the build.
rm -rf "$repo/build"
check "the editor starts again without a build" env SOLVANE_STUB_LOG="$tmp/log" "$program/solvane"
check "it runs in ~/Solvane" test "$(tail -n 1 "$tmp/log")" = "version 2 in $(cd "$program" && pwd -P)"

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

if ((failures)); then
    cat "$tmp/out" >&2
    exit 1
fi
echo "passed"
