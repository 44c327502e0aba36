#!/usr/bin/env bash
# Builds ZAVADIDAR (installing what is missing) and starts it; arguments go
# to the program (a truss file to open, --help, --version). Its build folder
# is its own, so that switching with scripts/test.sh rebuilds nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-start"
"$here/scripts/setup.sh" "$build" -DZD_BUILD_TESTS=OFF
# The program starts in its build folder: a file is named from here.
args=()
venster=1
for a in "$@"; do
  case "$a" in
    -h|--help|-v|--version) args+=("$a"); venster=0 ;;
    -*) args+=("$a") ;;
    *) args+=("$(realpath -m -- "$a")") ;;
  esac
done
# Help and version need no display.
if [ "$venster" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Geen beeldscherm gevonden; start het programma met: xvfb-run -s '-screen 0 1280x800x24' $build/src/app/zavadidar"
  exit 1
fi
cd "$build/src/app" && exec ./zavadidar "${args[@]}"
