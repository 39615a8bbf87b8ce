#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the four sound cues under sounds/ (16-bit PCM WAV, 44.1 kHz, mono): synthesised
# with sox and python3, the voice spoken by espeak-ng. The results are committed, so a build
# needs none of these tools. Everything is made here; no recording is used.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/sounds
for tool in sox espeak-ng python3; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pcm=(-r 44100 -b 16 -c 1 -e signed-integer)
# sox dithers by itself when it reduces bit depth; -D keeps every run byte for byte the same.
sox_() { sox -D "$@"; }

# finish IN OUT PEAK-DB: level to a peak, short fades against clicks, 16-bit PCM WAV.
finish() {
    local length
    length=$(soxi -D "$1")
    sox_ "$1" "${pcm[@]}" -t wavpcm "$2" gain -n "$3" fade q 0.004 "$length" 0.03
}

# pop: a soft bubble, a sine gliding upwards that dies away within a tenth of a second.
sox_ -n "${pcm[@]}" "$work/pop.wav" synth 0.11 sine 280/1100 fade p 0 0.11 0.1 \
    lowpass 3000 bass -6
finish "$work/pop.wav" "$out/pop.WAV" -10

# yeah: two cheerful voices a little apart, raised in pitch, with a touch of room.
espeak-ng -v en-us+f2 -p 75 -s 115 -a 100 -w "$work/yeah1.wav" "Yeah!"
espeak-ng -v en-us+m3 -p 60 -s 115 -a 100 -w "$work/yeah2.wav" "Yeah!"
sox_ "$work/yeah1.wav" -r 44100 "$work/y1.wav" gain -6 pitch 200
sox_ "$work/yeah2.wav" -r 44100 "$work/y2.wav" gain -6 pitch 120 pad 0.035
sox_ -m "$work/y1.wav" "$work/y2.wav" "$work/yeah.wav" silence 1 0.01 0.5% reverse \
    silence 1 0.01 0.5% reverse reverb 25 50 40 highpass 120 lowpass 7000
finish "$work/yeah.wav" "$out/yeah.WAV" -2

# applause: a small crowd, each clapper a train of short noise bursts through the resonance of
# their own hands, swelling in and fading out.
python3 - "$work/applause.wav" <<'EOF'
import math, random, struct, sys, wave
rate, seconds = 44100, 2.4
rng = random.Random(2024)  # the same claps on every run
n = int(rate * seconds)
mix = [0.0] * n
for clapper in range(18):
    centre = rng.uniform(900, 2200)   # resonance of this clapper's hands
    q = rng.uniform(2.0, 4.0)
    w0 = 2 * math.pi * centre / rate
    alpha = math.sin(w0) / (2 * q)
    a0 = 1 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2 * math.cos(w0) / a0, (1 - alpha) / a0
    loudness = rng.uniform(0.5, 1.0)
    t = rng.uniform(0.0, 0.25)
    period = rng.uniform(0.16, 0.24)
    while t < seconds - 0.05:
        start = int(t * rate)
        length = int(0.03 * rate)
        tau = rng.uniform(0.004, 0.008) * rate
        x1 = x2 = y1 = y2 = 0.0
        gain = loudness * rng.uniform(0.7, 1.0)
        for i in range(min(length, n - start)):
            x = rng.uniform(-1, 1) * math.exp(-i / tau)
            y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            mix[start + i] += gain * y
        t += period * rng.uniform(0.85, 1.15)
for i in range(n):
    s = i / rate
    mix[i] *= min(1.0, s / 0.15) * min(1.0, (seconds - s) / 0.9)
peak = max(abs(v) for v in mix) or 1.0
with wave.open(sys.argv[1], "wb") as f:
    f.setnchannels(1)
    f.setsampwidth(2)
    f.setframerate(rate)
    f.writeframes(b"".join(struct.pack("<h", int(32000 * v / peak)) for v in mix))
EOF
# The claps are sharp peaks over little body; a fast compressor brings the crowd forward.
sox_ "$work/applause.wav" "$work/applause2.wav" highpass 300 reverb 20 50 30 \
    compand 0.002,0.08 -60,-60,-30,-14,0,-6 -3
finish "$work/applause2.wav" "$out/applause.WAV" -3

# checker: a short brass-like fanfare for a new record, G4 C5 E5 then a held C major chord.
note() { # note OUT SECONDS PITCH...: pitches in semitones from A4, as %N
    local file=$1 length=$2
    shift 2
    local parts=() pitch
    for pitch in "$@"; do
        sox_ -n "${pcm[@]}" "$work/part${pitch#%}.wav" synth "$length" sawtooth "$pitch" \
            fade q 0.012 "$length" 0.06
        parts+=("$work/part${pitch#%}.wav")
    done
    if [ ${#parts[@]} -gt 1 ]; then sox_ -m "${parts[@]}" "$file"; else cp "${parts[0]}" "$file"; fi
}
note "$work/n1.wav" 0.14 %-2       # G4
note "$work/n2.wav" 0.14 %3        # C5
note "$work/n3.wav" 0.14 %7        # E5
note "$work/n4.wav" 0.22 %10       # G5
note "$work/n5.wav" 0.9 %3 %7 %10 %15 # C5 E5 G5 C6
sox_ "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/n4.wav" "$work/n5.wav" \
    "$work/checker.wav" gain -6 lowpass 2600 reverb 30 50 50
finish "$work/checker.wav" "$out/checker.WAV" -4

for f in pop yeah applause checker; do
    printf '%-9s %5.2f s\n' "$f" "$(soxi -D "$out/$f.WAV")"
done
