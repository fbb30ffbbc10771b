#!/usr/bin/env bash
# Renders every manual page as man(1) does for a user and fails on any warning of the
# formatter (an unknown request, a line that cannot be broken, a bad escape).
#   ManPaginas.sh PAGE...
set -uo pipefail
[ "$#" -gt 0 ] || { echo "no manual pages given"; exit 1; }
fout=0
for pagina in "$@"; do
  meldingen=$(MANWIDTH=80 man --warnings -l "$pagina" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 0 ] || [ -n "$meldingen" ]; then
    echo "$pagina (status $status):"
    printf '%s\n' "$meldingen"
    fout=1
  elif ! lexgrog "$pagina" >/dev/null 2>&1; then
    # The name line that whatis and apropos read, in whatever language the page is written.
    echo "$pagina: has no name section that whatis can read"
    fout=1
  else
    echo "$pagina: rendered without warnings"
  fi
done
exit "$fout"
