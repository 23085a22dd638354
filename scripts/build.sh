#!/usr/bin/env bash
# Configures and builds into the given folder. Extra arguments go to cmake's configure step;
# BOXYARD_TARGETS, if set, names the targets to build instead of everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOXYARD_DATA=ON "$@" >/dev/null
targets=()
for target in ${BOXYARD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
