#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named on the command
# line, skipping those already present.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libjsoncpp-dev libssl-dev libfontconfig-dev
          libgtest-dev libgmock-dev libbenchmark-dev "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
