#!/usr/bin/env bash
# Installs what the build needs (Debian packages, only when missing), then configures
# and builds into build/. The runnable folder is build/run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${GULPO_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
    cmake g++ make pkg-config
    libsfml-dev libopenal-dev libsqlite3-dev libgtest-dev libbenchmark-dev
    python3-fontforge
    xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils sqlite3
    desktop-file-utils dpkg-dev file
    # The Debian package's build (scripts/deb) and its checks (tests/e2e/package.sh).
    debhelper fakeroot build-essential lintian devscripts appstream man-db
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${GULPO_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
