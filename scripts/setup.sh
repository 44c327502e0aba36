#!/usr/bin/env bash
# Installs what the build needs on Debian 12 when it is missing, then
# configures and builds. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift

packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n libeigen3-dev
          libgtest-dev nlohmann-json3-dev poppler-utils desktop-file-utils libxml2-utils
          shared-mime-info python3 libbenchmark-dev fonts-dejavu-core xvfb xauth)
# shellcheck source=install-missing.sh
source "$here/scripts/install-missing.sh"
install_missing "${packages[@]}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
