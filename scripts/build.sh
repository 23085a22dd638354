#!/usr/bin/env bash
# Configures and builds into the given folder; extra arguments go to cmake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOXYARD_DATA=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
