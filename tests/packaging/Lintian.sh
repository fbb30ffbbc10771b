#!/usr/bin/env bash
# Runs lintian on the package: any error fails; warnings are listed so that they are seen.
#   Lintian.sh PACKAGE
set -uo pipefail
uitvoer=$(lintian --display-info --fail-on error "$1" 2>&1)
status=$?
printf '%s\n' "$uitvoer"
if printf '%s\n' "$uitvoer" | grep -q '^E: '; then
  echo "lintian reports errors"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "lintian failed (status $status)"
  exit 1
fi
echo "lintian: no errors, $(printf '%s\n' "$uitvoer" | grep -c '^W: ') warnings"
