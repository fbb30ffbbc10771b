#!/usr/bin/env bash
# Every text the sources send through the catalogue has its English: lupdate, run over the
# program's sources into a copy of the catalogue, finds no text without a translation. The
# catalogue in the repository is not touched.
#   catalogus-volledig.sh <lupdate> <lconvert> <source folder>
set -euo pipefail
lupdate=$1
lconvert=$2
bron=$3
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

"$lconvert" -i "$bron"/vertalingen/korvain9_en.ts -o "$werk/alles_en.ts"
mappen=()
for m in app controls korvain9 dialogs listing cli programmeren logboek systeem link serieel \
         eeprom taal; do
  [ -d "$bron/$m" ] && mappen+=("$bron/$m")
done
"$lupdate" -tr-function-alias translate+=Vertaal,QT_TRANSLATE_NOOP+=VERTAALBAAR \
  -source-language nl -target-language en -locations none -no-obsolete \
  "${mappen[@]}" -ts "$werk/alles_en.ts" >"$werk/uit" 2>&1 || {
  cat "$werk/uit"
  exit 1
}
cat "$werk/uit"
# A call lupdate cannot read is a text that never reaches the catalogue.
if grep -E "Cannot invoke|Discarding unconsumed|Unexpected|Unbalanced" "$werk/uit"; then
  echo "FOUT: lupdate kan niet elke vertaalaanroep lezen (zie hierboven)"
  exit 1
fi
onaf=$(grep -c 'type="unfinished"' "$werk/alles_en.ts" || true)
echo "onvertaald: $onaf"
if [ "$onaf" -ne 0 ]; then
  # The first of them, with their context, to find them by.
  python3 - "$werk/alles_en.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
n = 0
for ctx in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in ctx.iter("message"):
        t = m.find("translation")
        if t is not None and t.get("type") == "unfinished":
            n += 1
            if n <= 40:
                print(f"  {ctx.findtext('name')}: {m.findtext('source')}")
PY
  exit 1
fi
