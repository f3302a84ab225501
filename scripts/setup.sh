#!/usr/bin/env bash
# Installs the Debian packages the console needs to build, run and test. Safe to run again.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev libgl-dev libx11-dev
    fonts-noto-cjk
    xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils
    qt6-gtk-platformtheme # the dialogs of GTK desktops, which the end-to-end tests open too
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
