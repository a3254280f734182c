#!/bin/sh
# Synthesises the game's sound clips with sox into OUTPUT_DIR (OGG Vorbis, 44.1 kHz mono).
# Usage: build_sounds.sh OUTPUT_DIR
set -eu
out="$1"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
R="-r 44100 -c 1 -b 16"

clip() {  # name, sox effect chain after "-n"
  name="$1"; shift
  # shellcheck disable=SC2086
  sox -n $R "$work/$name.wav" "$@"
  sox "$work/$name.wav" -C 3 "$out/$name.ogg"
}

clip click synth 0.025 sine 1500 fade q 0.001 0.025 0.022 gain -4
clip right synth 0.12 sine 880 synth 0.12 sine mix 1320 fade q 0.005 0.30 0.15 pad 0 0.18 gain -n -6
clip wrong synth 0.40 square 220-110 gain -10 lowpass 1200 fade q 0.005 0.40 0.15 gain -n -6
clip coin synth 0.08 sine 1760 : synth 0.16 sine 2640 fade q 0.002 0.16 0.12 gain -n -8
clip tick synth 0.015 square 2000 lowpass 3000 fade q 0.001 0.015 0.012 gain -n -12

# A calm loop for the menus: four bars of soft triads.
for n in 0 1 2 3; do
  case $n in 0) f="261.6 329.6 392.0";; 1) f="220.0 261.6 329.6";; 2) f="174.6 220.0 261.6";; 3) f="196.0 246.9 293.7";; esac
  set -- $f
  sox -n $R "$work/bar$n.wav" synth 2.0 sine "$1" synth 2.0 sine mix "$2" synth 2.0 sine mix "$3" \
    tremolo 2 30 fade q 0.05 2.0 0.3 gain -n -14
done
sox "$work/bar0.wav" "$work/bar1.wav" "$work/bar2.wav" "$work/bar3.wav" $R "$work/music.wav"
sox "$work/music.wav" -C 3 "$out/music.ogg"
