#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

packages=(build-essential cmake qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    libqscintilla2-qt5-dev qttranslations5-l10n fonts-liberation fonts-wqy-microhei xvfb xauth x11-utils openbox wmctrl openssl)
if [ "${WITH_BENCH:-0}" = 1 ]; then
    packages+=(libbenchmark-dev)
fi
if [ "${WITH_FUZZ:-0}" = 1 ]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
