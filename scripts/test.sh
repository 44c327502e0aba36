#!/usr/bin/env bash
# Builds ZAVADIDAR with its tests (installing what is missing) and runs them
# all, in a build folder of its own (scripts/start.sh keeps another).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build-test" -DZD_BUILD_TESTS=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$here/build-test" --output-on-failure --timeout 120 -j "$(nproc)"
