#!/usr/bin/env bash
# Builds the Debian package from the build folder into a folder of its own and unpacks it
# with dpkg -x beside it, as the other package tests expect.
#   BouwPakket.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
uit=$2
rm -rf "$uit"
mkdir -p "$uit"
cpack --config "$build/CPackConfig.cmake" -B "$uit" >"$uit/cpack.log" 2>&1 || {
  cat "$uit/cpack.log"
  exit 1
}
shopt -s nullglob
pakketten=("$uit"/korvain9_*.deb)
if [ "${#pakketten[@]}" -ne 1 ]; then
  echo "expected one korvain9_*.deb in $uit, found ${#pakketten[@]}"
  exit 1
fi
ln -s "$(basename "${pakketten[0]}")" "$uit/korvain9.deb"
dpkg -x "${pakketten[0]}" "$uit/root"
echo "built and unpacked ${pakketten[0]}"
