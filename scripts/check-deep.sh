#!/usr/bin/env bash
# Deeper checks than the ordinary suite, run by CI after it:
#  1. the whole test suite built with AddressSanitizer and
#     UndefinedBehaviorSanitizer (folder build-asan), then run;
#  2. each fuzz target of tests/fuzz under libFuzzer (folder build-fuzz) for
#     ZD_FUZZ_SECONDS seconds (60 by default), starting from the checked-in
#     corpus, which is left as it is.
# Installs what is missing (clang and its libFuzzer runtime) like setup.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${ZD_FUZZ_SECONDS:-60}"
jobs="$(nproc)"

packages=(clang libclang-rt-14-dev)
# shellcheck source=install-missing.sh
source "$here/scripts/install-missing.sh"
install_missing "${packages[@]}"

export CC=clang CXX=clang++
# Any finding ends the program with a report; leaks of the test programs count too.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer"
"$here/scripts/setup.sh" "$here/build-asan" -DZD_BUILD_TESTS=ON -DZD_SANITIZE=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$here/build-asan" --output-on-failure --timeout 300 -j "$jobs"

echo "== Fuzzing, ${seconds} s per target"
cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZD_BUILD_TESTS=OFF -DZD_FUZZ=ON >/dev/null
targets=(lezen rondgang deel)
cmake --build "$here/build-fuzz" -j "$jobs" --target "${targets[@]/#/fuzz_}"
status=0
for t in "${targets[@]}"; do
  work="$here/build-fuzz/corpus/$t"
  log="$here/build-fuzz/fuzz_$t.log"
  mkdir -p "$work"
  # New inputs go to the work folder; a crashing input is written to build-fuzz/.
  if (cd "$here/build-fuzz" && "./tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=12000 -print_final_stats=1 "$work" "$here/tests/fuzz/corpus/$t" >"$log" 2>&1); then
    echo "fuzz_$t: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)"
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | sed 's/^/  /'
  else
    tail -n 60 "$log"
    echo "fuzz_$t FAILED: the input is in $here/build-fuzz (crash-*, timeout-* or oom-*)"
    status=1
  fi
done
exit "$status"
