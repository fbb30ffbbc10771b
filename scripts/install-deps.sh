#!/usr/bin/env bash
# Installs, on a Debian 12 machine, whatever the build, the tests and the benchmarks need
# and is not there yet. Runs apt-get only when a package is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
  libx11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils poppler-utils fonts-dejavu-core xclip
  clang libclang-rt-14-dev lld
  fonts-liberation qt6-translations-l10n
  libxtst-dev
  zlib1g-dev
  dpkg-dev file man-db groff-base locales
  desktop-file-utils appstream lintian
  qt6ct
  libqt6sql6-sqlite libqt6sql6-psql postgresql libpq-dev libsqlite3-dev
  libreoffice-calc-nogui
  qt6-tools-dev qt6-l10n-tools
  dbus at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
