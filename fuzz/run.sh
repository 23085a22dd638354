#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes one target for a while: bash fuzz/run.sh TARGET MINUTES [libFuzzer options...]
# TARGET is level_text, xsb, collection, midi or saved_game. Builds with clang into build-fuzz/ and works on a
# copy of the corpus there, so the repository's corpus changes only when you copy a finding back
# (a crash is written to build-fuzz/findings/TARGET/). On a finding, reproduce it with
#   build-fuzz/fuzz/fuzz_TARGET build-fuzz/findings/TARGET/crash-...
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: bash fuzz/run.sh TARGET MINUTES [libFuzzer options...]" >&2
  exit 2
fi
target=$1
minutes=$2
shift 2
if ! [[ $minutes =~ ^[0-9]+$ ]] || ((minutes < 1)); then
  echo "fuzz/run.sh: MINUTES must be a whole number of at least 1, not '$minutes'" >&2
  exit 2
fi

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-fuzz
seeds=$repo/fuzz/corpus/$target
if [[ ! -d $seeds ]]; then
  echo "fuzz/run.sh: no target '$target' (no folder $seeds)" >&2
  exit 2
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
  CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -G Ninja -DBOXYARD_FUZZ=ON \
    -DBOXYARD_TESTS=OFF -DBOXYARD_TOOLS_ONLY=ON -DBOXYARD_BENCH=OFF
fi
cmake --build "$build" -j2 --target "fuzz_$target"

work=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$work" "$findings"
cp -n "$seeds"/* "$work"/ 2>/dev/null || true

# Tunes run to some kilobytes; the text formats are smaller.
max_len=8192
[[ $target == midi ]] && max_len=65536

exec "$build/fuzz/fuzz_$target" "$work" \
  -max_total_time=$((minutes * 60)) -max_len=$max_len -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@"
