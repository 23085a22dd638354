#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer and halts on
# the first report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-asan"
  # Unoptimised with -O1 from the sanitizer flags: quicker to build, fast enough to run.
  options+=(-DBOXYARD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  # Each test program as one test: a sanitized start costs about a second, paid once per program.
  options+=(-DBOXYARD_TEST_EACH_CASE=OFF)
  # The game, its tests and the level library only: the data tools are the plain pass's, and so
  # is the data, when that pass has made it.
  if [ -f "$root/build/share/DATA/M1.mzf" ]; then
    options+=(-DBOXYARD_SHARE="$root/build/share")
  fi
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fi
# Only what the tests need: the benchmarks are built where they are run.
"$root/scripts/build.sh" "$build" -DBOXYARD_TESTS=ON -DBOXYARD_BENCH=OFF "${options[@]}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
