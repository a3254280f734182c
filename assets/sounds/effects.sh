#!/bin/sh
# Synthesises the game's sound effects with sox into OUTPUT_DIR as WAV (44.1 kHz mono). Their loudness
# is set afterwards by tools/sounds/build_sounds.py, so the chains here only shape the sounds.
# Usage: effects.sh OUTPUT_DIR
set -eu
out="$1"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
R="-r 44100 -c 1 -b 16"

encode() {  # name: work/name.wav → out/name.wav
  mv "$work/$1.wav" "$out/$1.wav"
}

clip() {  # name, sox effect chain after "-n"
  name="$1"; shift
  # shellcheck disable=SC2086
  sox -n $R "$work/$name.wav" "$@"
  encode "$name"
}

tone() {  # file, seconds, frequency: a soft bell-like note (sine plus a quiet octave, quick decay)
  sox -n $R "$1" synth "$2" sine "$3" synth "$2" sine mix "$(awk "BEGIN { print $3 * 2 }")" \
    fade q 0.004 "$2" "$(awk "BEGIN { print $2 * 0.8 }")" gain -n -3
}

notes() {  # name, seconds per note, last note's seconds, frequencies...: an arpeggio, notes slightly overlapping
  name="$1"; step="$2"; last="$3"; shift 3
  parts=""
  i=0
  n=$#
  for f in "$@"; do
    i=$((i + 1))
    len="$step"; [ "$i" -eq "$n" ] && len="$last"
    tone "$work/$name-$i.wav" "$len" "$f"
    parts="$parts $work/$name-$i.wav"
  done
  # shellcheck disable=SC2086
  sox $parts $R "$work/$name.wav" pad 0 0.25 reverb 20 50 40 gain -n -6
  encode "$name"
}

# Taps
# The click is heard on every button: short, mid-pitched and round, a wooden tick rather than a beep.
clip click synth 0.045 sine 1000 synth 0.045 sine mix 2000 gain -12 fade q 0.002 0.045 0.02 lowpass 2500 gain -n -3
clip playbtnclick synth 0.05 sine 660 : synth 0.09 sine 990 fade q 0.002 0.09 0.07 gain -n -5

# Answers: a bright chime for a right one, a falling buzz for a wrong one or a time-up
clip ins synth 0.30 sine 880 synth 0.30 sine mix 1320 fade q 0.005 0.30 0.15 pad 0 0.18 gain -n -6
clip fail synth 0.40 square 220-110 gain -10 lowpass 1200 fade q 0.005 0.40 0.15 gain -n -6
# Panels sliding away
clip outs synth 0.16 sine 900-260 fade q 0.005 0.16 0.10 gain -n -9
# The last seconds of the clock: a short double beep
clip clarm synth 0.05 square 1040 gain -10 lowpass 2500 fade q 0.002 0.05 0.02 pad 0 0.05 : \
  synth 0.05 square 1040 gain -10 lowpass 2500 fade q 0.002 0.05 0.02 gain -n -10

# Rewards
clip getcoin synth 0.08 sine 1760 : synth 0.16 sine 2640 fade q 0.002 0.16 0.12 gain -n -8
notes hint 0.07 0.20 1319 1760 2093
clip boxopen synth 0.18 pinknoise lowpass 3000 fade q 0.002 0.18 0.16 gain -18 : \
  synth 0.30 sine 400-1600 fade q 0.01 0.30 0.12 gain -n -8

# Praise by the seconds left: longer and higher the faster the answer
notes good 0.09 0.28 784 1047
notes great 0.08 0.30 784 988 1319
notes excellent 0.07 0.36 784 988 1175 1568

# Level ends: a clear level, the passed-level fanfare and the special (tenth) level
notes levelclear 0.10 0.45 523 659 784 1047
notes tongguan 0.12 0.60 392 523 659 784 1047 1319
notes speciallevel 0.09 0.50 659 831 988 1319 1661
