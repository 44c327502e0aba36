#!/usr/bin/env bash
# The desktop side as the system sees it: the desktop entry and the MIME
# type validate, `cmake --install` puts them where the desktop looks and the
# file type registers; the program answers --help and --version without a
# display. Usage: bureaublad_check.sh SOURCE_DIR BUILD_DIR PROGRAM
set -euo pipefail
src="$1"; build="$2"; program="$3"
fout() { echo "FOUT: $*" >&2; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  uit="$(desktop-file-validate "$src/data/desktop/zavadidar.desktop" 2>&1)" || fout "desktop-file-validate: $uit"
  if grep -E "(error|warning):" <<<"$uit"; then fout "desktop-file-validate meldt fouten"; fi
else
  echo "desktop-file-validate ontbreekt: overgeslagen"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$src/data/desktop/zavadidar-mime.xml" "$src/data/desktop/zavadidar.svg"
else
  echo "xmllint ontbreekt: overgeslagen"
fi

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --component desktop >/dev/null
for f in share/applications/zavadidar.desktop share/icons/hicolor/scalable/apps/zavadidar.svg \
         share/mime/packages/zavadidar.xml; do
  [ -f "$prefix/$f" ] || fout "$f is niet geïnstalleerd"
done
grep -q '^Exec=zavadidar %f$' "$prefix/share/applications/zavadidar.desktop" || fout "Exec-regel"
grep -q '^MimeType=application/x-zavadidar-trelmon;$' "$prefix/share/applications/zavadidar.desktop" || fout "MimeType-regel"
if command -v update-mime-database >/dev/null; then
  # The install refreshed the database; both spellings of the extension map to the type.
  grep -q 'application/x-zavadidar-trelmon:\*\.trm' "$prefix/share/mime/globs2" || fout "*.trm niet geregistreerd"
  grep -q 'application/x-zavadidar-trelmon:\*\.TRM' "$prefix/share/mime/globs2" || fout "*.TRM niet geregistreerd"
fi

# Help and version need no display.
uit="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)"
grep -q '^Gebruik: zavadidar \[BESTAND.trm\]' <<<"$uit" || fout "--help: $uit"
uit="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)"
grep -qE '^zavadidar [0-9]+\.[0-9]+' <<<"$uit" || fout "--version: $uit"
set +e
uit="$(QT_QPA_PLATFORM=offscreen "$program" --onzin 2>&1)"; rc=$?
set -e
[ "$rc" -eq 2 ] || fout "--onzin gaf $rc"
grep -q 'onbekende optie --onzin' <<<"$uit" || fout "--onzin: $uit"
echo "in orde"
