#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages (12 or 13) that building, playing and testing the game need.
# Idempotent and quiet when everything is present; works as root or through sudo.
# The layout checker is clang-format 19 on both releases, so that CI judges the code's layout
# alike everywhere; the fuzzer takes the clang found on the machine, else the release's own
# (see scripts/clang.sh).
set -euo pipefail

packages=(
    cmake ninja-build g++                      # build
    qt6-base-dev libgl-dev                     # Qt Widgets
    pkg-config libpulse-dev                    # the sound cues, played through the sound server
    libfontconfig-dev                          # fonts are set up while the program starts
    qt6-translations-l10n                      # Qt's own buttons and menus in German
    qt6-qpa-plugins                            # screen and offscreen platforms
    qt6-base-private-dev                       # tests switch Qt's accessibility on offscreen
    libnss-wrapper                             # the install test's own account database
)
for option in "$@"; do
    case "$option" in
        --bench) packages+=(xvfb x11-utils hyperfine valgrind libx11-dev libxext-dev libxtst-dev lmemory) ;;
        --package) packages+=(dpkg-dev file git lintian appstream desktop-file-utils) ;; # scripts/package.sh
        --fuzz) clang=$(bash "$(dirname "$0")/clang.sh" --version)
                packages+=("clang-$clang" "libclang-rt-$clang-dev") ;; # libFuzzer and clang's sanitizers
        --fonts) packages+=(fonts-dejavu-core fonts-liberation2 fonttools) ;; # scripts/make-fonts.sh
        --lint) packages+=(reuse clang-format-19 git) ;;                          # licence and layout checks in CI
        --desktop) packages+=(xvfb x11-utils libxcb1-dev metacity weston xwayland qt6-wayland pulseaudio pulseaudio-utils) ;; # scripts/desktop-test.sh
        --screen-reader) packages+=(orca speech-dispatcher-espeak-ng at-spi2-core dbus-daemon pulseaudio
                                    metacity xvfb xdotool x11-xkb-utils locales) ;; # scripts/screen-reader-check.sh
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
