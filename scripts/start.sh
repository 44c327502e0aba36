#!/usr/bin/env bash
# Builds ZAVADIDAR (installing what is missing) and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" -DZD_BUILD_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Geen beeldscherm gevonden; start het programma met: xvfb-run -s '-screen 0 1280x800x24' $here/build/src/app/zavadidar"
  exit 1
fi
cd "$here/build/src/app" && exec ./zavadidar
