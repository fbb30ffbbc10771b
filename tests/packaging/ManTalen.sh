#!/usr/bin/env bash
# The installed manual pages in every language: each renders as man(1) shows it to a user,
# without a warning of the formatter, in the language it is written in, and man picks the page
# of the user's language (or the English folder's page when there is none in that language).
#   ManTalen.sh ROOT FOLDER:NAME:LANGUAGE...
# FOLDER is man1 (English) or <language>/man1 under ROOT/usr/share/man.
set -uo pipefail
root=$1
shift
mandir=$root/usr/share/man
[ "$#" -gt 0 ] || { echo "FOUT: no pages given"; exit 1; }

# The heading of the name section in each language, and a locale for each folder's language:
# made here, so that the test does not depend on the locales the machine has generated.
declare -A kop=([en]=NAME [nl]=NAAM)
declare -A locale=([nl]=nl_NL)
locpath=$(mktemp -d)
trap 'rm -rf "$locpath"' EXIT

fout=0
for regel in "$@"; do
  IFS=: read -r map naam taal <<<"$regel"
  pagina=$mandir/$map/$naam.1.gz
  if [ ! -f "$pagina" ]; then
    echo "FOUT: $map/$naam.1.gz missing"
    fout=1
    continue
  fi
  mapTaal=en
  [ "$map" = man1 ] || mapTaal=${map%%/*}
  omgeving=(LC_ALL=C.UTF-8)
  if [ "$mapTaal" != en ]; then
    naamLocale=${locale[$mapTaal]:-}
    if [ -z "$naamLocale" ]; then
      echo "FOUT: no locale known for the language $mapTaal"
      fout=1
      continue
    fi
    if [ ! -d "$locpath/$naamLocale.UTF-8" ] &&
       ! localedef -i "$naamLocale" -f UTF-8 "$locpath/$naamLocale.UTF-8" 2>/dev/null; then
      echo "FOUT: localedef could not make $naamLocale.UTF-8"
      fout=1
      continue
    fi
    omgeving=(LOCPATH="$locpath" LC_ALL="$naamLocale.UTF-8")
  fi
  # The page man finds for a user of the folder's language.
  gevonden=$(env "${omgeving[@]}" MANPATH="$mandir" man -w "$naam" 2>&1)
  if [ "$gevonden" != "$pagina" ]; then
    echo "FOUT: for $mapTaal, man finds '$gevonden' rather than $map/$naam.1.gz"
    fout=1
  fi
  tekst=$(env "${omgeving[@]}" MANWIDTH=80 man --warnings -l "$pagina" 2>"$locpath/meldingen")
  status=$?
  if [ "$status" -ne 0 ] || [ -s "$locpath/meldingen" ]; then
    echo "FOUT: $map/$naam.1.gz (status $status):"
    cat "$locpath/meldingen"
    fout=1
  elif ! grep -qx "${kop[$taal]}" <<<"$tekst"; then
    echo "FOUT: $map/$naam.1.gz has no section ${kop[$taal]}: not written in $taal"
    fout=1
  else
    echo "ok: $map/$naam.1.gz ($taal) rendered without warnings"
  fi
done
exit "$fout"
