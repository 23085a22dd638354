#!/bin/sh
# SPDX-License-Identifier: MIT
# Renders the shipped tunes through the General MIDI soundfont and prints length, peak and RMS of
# every tune and effect, to compare loudness by eye. Not part of the build; needs Debian's
# fluidsynth and sox:  apt-get install -y fluidsynth sox
# Usage: tools/sounds/listen-check.sh BUILD_DIR [OUT_DIR]
set -eu
build=${1:?usage: listen-check.sh BUILD_DIR [OUT_DIR]}
out=${2:-$build/listen-check}
sound=$build/share/SOUND
font=/usr/share/sounds/sf2/TimGM6mb.sf2
mkdir -p "$out"

row() {
  # name, then sox's overall length, peak dBFS, RMS dBFS and clipped-sample count
  sox "$2" -n stats 2>&1 | awk -v name="$1" '
    /^Length s/ { len = $3 } /^Pk lev dB/ { pk = $4 } /^RMS lev dB/ { rms = $4 }
    END { printf "%-14s %8.2f s  peak %7.2f dB  rms %7.2f dB\n", name, len, pk, rms }'
}

echo "== tunes (rendered with fluidsynth's default gain)"
for mid in "$sound"/*.mid; do
  name=$(basename "$mid" .mid)
  fluidsynth -n -i -q -F "$out/$name.wav" -r 44100 "$font" "$mid" >/dev/null 2>&1
  row "$name" "$out/$name.wav"
done
echo "== effects"
for wav in "$sound"/*.wav; do
  row "$(basename "$wav" .wav)" "$wav"
done
