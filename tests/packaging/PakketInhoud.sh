#!/usr/bin/env bash
# Checks the package's control fields and that it holds the installed layout, with paths
# relative to the unpacked package.
#   PakketInhoud.sh PACKAGE ROOT VERSION APP_ID PROGRAM...
# Every program comes with its manual page, in English (man1) and in Dutch (nl/man1).
set -uo pipefail
pakket=$1 root=$2 versie=$3 id=$4
shift 4
programmas=("$@")
fout=0
veld() { dpkg-deb -f "$pakket" "$1"; }
heeft() {  # a file of the unpacked package
  if [ -f "$root/$1" ]; then echo "ok: $1"; else echo "FOUT: $1 missing"; fout=1; fi
}
verwacht() {  # name, found, expected (an extended regular expression)
  if [[ "$2" =~ $3 ]]; then echo "ok: $1"; else echo "FOUT: $1 is '$2', expected /$3/"; fout=1; fi
}

verwacht Package "$(veld Package)" '^korvain9$'
verwacht Version "$(veld Version)" "^${versie//./\\.}\$"
verwacht Architecture "$(veld Architecture)" "^$(dpkg --print-architecture)\$"
verwacht Section "$(veld Section)" '^hamradio$'
verwacht Maintainer "$(veld Maintainer)" '^[^<]+ <[^@ ]+@[^> ]+>$'
omschrijving=$(veld Description)
verwacht "Description's synopsis" "$(head -1 <<<"$omschrijving")" '^.{10,80}$'
verwacht "extended Description lines" "$(wc -l <<<"$omschrijving")" '^([3-9]|[1-9][0-9]+)$'
depends=$(veld Depends)
# dpkg-shlibdeps' libraries, and what Qt loads at run time.
for nodig in 'libc6 \(>= ' 'libqt6widgets6 \(>= ' 'libqt6printsupport6 \(>= ' 'libx11-6' \
             'fonts-liberation' 'qt6-translations-l10n' 'qt6-qpa-plugins' \
             'libqt6sql6-sqlite' 'libqt6sql6-psql'; do
  verwacht "Depends has $nodig" "$depends" "(^|, )$nodig"
done

[ "${#programmas[@]}" -gt 0 ] || { echo "FOUT: no programs given"; fout=1; }
for programma in "${programmas[@]}"; do
  heeft "usr/bin/$programma"
  heeft "usr/share/man/man1/$programma.1.gz"
  heeft "usr/share/man/nl/man1/$programma.1.gz"
  # man1 is what a user of any other language reads: the English page, not a stand-in. grep
  # reads the whole page: with -q it would stop at the first match and, under pipefail, a long
  # page's zcat dying of the closed pipe would count as a missing heading.
  if [ -f "$root/usr/share/man/man1/$programma.1.gz" ] &&
     ! zcat "$root/usr/share/man/man1/$programma.1.gz" | grep -x '\.SH NAME' >/dev/null; then
    echo "FOUT: man1/$programma.1.gz is not the English page"
    fout=1
  fi
  if ! grep -q "<binary>$programma</binary>" "$root/usr/share/metainfo/$id.metainfo.xml"; then
    echo "FOUT: the metadata does not name $programma"
    fout=1
  fi
done

for bestand in \
  usr/share/korvain9/EepromKorvain9.hlp \
  usr/share/korvain9/translations/korvain9_en.qm \
  "usr/share/applications/$id.desktop" \
  "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "usr/share/icons/hicolor/48x48/apps/$id.png" \
  "usr/share/icons/hicolor/128x128/apps/$id.png" \
  "usr/share/icons/hicolor/256x256/apps/$id.png" \
  usr/share/bash-completion/completions/korvain9-cli \
  usr/share/doc/korvain9/copyright usr/share/doc/korvain9/changelog.gz; do
  heeft "$bestand"
done

# The PNG renderings have the size their folder names.
for maat in 48 128 256; do
  afmeting=$(file -b "$root/usr/share/icons/hicolor/${maat}x${maat}/apps/$id.png")
  verwacht "icon ${maat}x${maat}" "$afmeting" "^PNG image data, $maat x $maat,"
done

# The changelog names this version first, as dpkg-parsechangelog reads it.
eerste=$(zcat "$root/usr/share/doc/korvain9/changelog.gz" | head -1)
verwacht "changelog's first entry" "$eerste" "^korvain9 \(${versie//./\\.}\) "
exit "$fout"
