#!/usr/bin/env bash
# Usage: sound_test.sh SOUNDFONT
# Bakes small recipes and a tune as the build does, and checks what comes out: levels, mistakes and the loop.
set -euo pipefail
soundfont=$(realpath "$1")
bake=$(dirname "$(realpath "$0")")/../../tools/bake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# The RMS level in dB of a stretch of a sound, without the bass that the bakers leave out.
level() { sox "$1" -n trim "$2" "$3" highpass -1 200 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }
peak() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 < b + 0) }'; }
near() { awk -v a="$1" -v b="$2" -v within="$3" 'BEGIN { d = a - b; exit !(d <= within && -d <= within) }'; }

# Each clip asks for -20 dB, and its loudest 50 ms begin where the table below says. A blow that dies away at
# once is as loud as a held tone: what counts is the loudest stretch, not the whole length.
cat >"$work/levels.sfx" <<'EOF'
clip held -20
  0  0  0.6   sine 1000
clip blow -20
  0  0  0.25  sine 1200 | fade t 0 0.25 0.249 | fade t 0 0.25 0.249 | fade t 0 0.25 0.249
clip late -20
  0    -12  0.6   pinknoise | lowpass 3000
  0.3    0  0.05  sine 800
EOF
bash "$bake/sound_effects.sh" "$work/levels" "$work/levels.sfx" || fail "the level recipes did not bake"
while read -r clip from; do
  file=$work/levels/$clip.wav
  [[ -f $file ]] || { fail "$clip was not baked"; continue; }
  measured=$(level "$file" "$from" 0.05)
  near "$measured" -20 1 || fail "$clip: its loudest 50 ms are at $measured dB, not -20"
  below "$(peak "$file")" -5 || fail "$clip peaks at $(peak "$file") dB"
done <<'EOF'
held 0.2
blow 0
late 0.3
EOF

# A mistake stops the bake and names the line at fault.
while IFS='~' read -r recipe expected; do
  printf '%b' "$recipe" >"$work/wrong.sfx"
  if message=$(bash "$bake/sound_effects.sh" "$work/wrong" "$work/wrong.sfx" 2>&1); then
    fail "this recipe baked: $recipe"
  elif [[ $message != *"wrong.sfx:$expected"* ]]; then
    fail "for '$recipe' it said: $message"
  fi
done <<'EOF'
clip a -20\n  0 0 0.2 sine 440\nclip a -20\n  0 0 0.2 sine 440\n~3: error: clip 'a' is already defined at
clip a -20\n  0 0 0.2 sine 440 | wobble\n~2: error:
clip a -20\n  0 0 hum pitch=3\n~2: error: unknown voice or family 'hum'
clip a loud\n  0 0 0.2 sine 440\n~1: error: expected a number, found 'loud'
clip a -20\n~1: error: clip 'a' has no layers
EOF

# A tune of 24 bars at 2 s a bar. It begins with a rest, and its last chord rings on past the loop: that ring is
# laid over the start, so that the join has no gap.
cat >"$work/tune.abc" <<'EOF'
X:1
T:Test
M:4/4
L:1/4
Q:1/4=120
K:C
%%MIDI program 0
z E G c | G E C E | C E G c | G E C E |
C E G c | G E C E | C E G c | G E C E |
C E G c | G E C E | C E G c | G E C E |
C E G c | G E C E | C E G c | G E C E |
C E G c | G E C E | C E G c | G E C E |
C E G c | G E C E | C E G c | [CEGc]4 |
EOF
if bash "$bake/sound_music.sh" "$work/tune.abc" "$soundfont" "$work/tune.ogg"; then
  seconds=$(soxi -D "$work/tune.ogg")
  near "$seconds" 48 0.001 || fail "the loop lasts $seconds s, not the 48 s of its bars"
  below "$(peak "$work/tune.ogg")" -1 || fail "the tune peaks at $(peak "$work/tune.ogg") dB"
  start=$(level "$work/tune.ogg" 0 0.05)
  below -50 "$start" || fail "the loop starts in silence ($start dB)"
else
  fail "the tune did not bake"
fi

# A tune that the game plays at half the usual volume is levelled 6 dB louder, so that both are heard alike; its
# peaks stay under the ceiling all the same.
sed 's|^T:Test$|&\n% volume 0.25|' "$work/tune.abc" >"$work/soft.abc"
if bash "$bake/sound_music.sh" "$work/soft.abc" "$soundfont" "$work/soft.ogg" && [[ -f $work/tune.ogg ]]; then
  raised=$(awk -v a="$(level "$work/soft.ogg" 0 48)" -v b="$(level "$work/tune.ogg" 0 48)" 'BEGIN { print a - b }')
  near "$raised" 6 0.5 || fail "a tune played at 0.25 came out $raised dB above one played at 0.5, not 6"
  below "$(peak "$work/soft.ogg")" -1 || fail "the raised tune peaks at $(peak "$work/soft.ogg") dB"
else
  fail "the tune played at 0.25 did not bake"
fi
sed 's|^T:Test$|&\n% volume 2|' "$work/tune.abc" >"$work/loud.abc"
if message=$(bash "$bake/sound_music.sh" "$work/loud.abc" "$soundfont" "$work/loud.ogg" 2>&1); then
  fail "a tune with the volume 2 was baked"
elif [[ $message != *"loud.abc: error: a tune's volume is a number above 0 and at most 1, not '2'"* ]]; then
  fail "for a volume of 2 it said: $message"
fi

# Without two of its lines the tune lasts 32 s, and is refused.
sed '9,10d' "$work/tune.abc" >"$work/short.abc"
if message=$(bash "$bake/sound_music.sh" "$work/short.abc" "$soundfont" "$work/short.ogg" 2>&1); then
  fail "a tune of 32 s was baked"
elif [[ $message != *"short.abc: error: the tune lasts 32 s; it needs 45 s"* ]]; then
  fail "for a short tune it said: $message"
fi

exit $((failures > 0))
