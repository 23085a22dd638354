#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds into the given folder. Extra arguments go to cmake's configure step;
# BOXYARD_TARGETS, if set, names the targets to build instead of everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
generator=()
if command -v ninja >/dev/null; then
  generator=(-G Ninja)
  # A folder configured earlier with another generator is configured afresh.
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Line tables are enough for a backtrace and cost a third less to compile than full debug
# information.
cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DBOXYARD_DATA=ON "$@" >/dev/null
targets=()
for target in ${BOXYARD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
