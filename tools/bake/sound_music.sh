#!/usr/bin/env bash
# Renders a tune written in ABC as an Ogg Vorbis file that loops without a gap.
# Usage: sound_music.sh TUNE.abc SOUNDFONT OUTPUT.ogg
source "$(dirname "${BASH_SOURCE[0]}")/sound_common.sh"
where=$0
(($# == 3)) || fail "usage: sound_music.sh TUNE.abc SOUNDFONT OUTPUT.ogg"
tune=$1 soundfont=$2 output=$3
where=$tune

readonly RATE=44100 LOUDNESS_DB=-23 HEARD_PEAK_DB=-1 MIN_SECONDS=45 TICKS_PER_QUARTER=480
# The game plays its music at this volume unless a tune names another ("% volume 0.3"). Such a tune is levelled
# by as much louder or softer, so that every tune is heard alike as the game plays it.
readonly USUAL_VOLUME=0.5
# A tune may be raised past full scale while it is in floating point; the limiter then presses its few highest peaks
# under -2.6 dB and leaves all below -6 dB as it was. It works 6 dB down, since its levels cannot pass full scale.
readonly RAISE_CEILING_DB=4 LIMITER_OFFSET_DB=6
readonly LIMITER=(compand 0,0.3 -90,-90,-12,-12,-6,-9,0,-8.6 0 -90)

# abc2midi carries on past a short bar or a voice of the wrong length; either would break the loop.
abc2midi "$tune" -o "$scratch/tune.mid" >"$scratch/abc.log" 2>&1 || fail "$(tail -n 1 "$scratch/abc.log")"
awk -v tune="$tune" '
    /^(Error|Warning)/ {
        line = match($0, /line-char [0-9]+/) ? ":" substr($0, RSTART + 10, RLENGTH - 10) : ""
        sub(/^[^:]*: */, "")
        print tune line ": error: " $0
        failed = 1
    }
    END { exit failed }' "$scratch/abc.log" >&2

# The loop ends with the bar in which the last note ends.
tempo=$(sed -n 's|^Q: *1/4=\([0-9][0-9]*\) *$|\1|p' "$tune")
beats=$(sed -n 's|^M: *\([0-9][0-9]*\)/4 *$|\1|p' "$tune")
[[ $tempo =~ ^[1-9][0-9]*$ && $beats =~ ^[1-9]$ ]] || fail "a tune has one tempo (Q:1/4=N) and one metre (M:N/4)"
bars=$(midi2abc -f "$scratch/tune.mid" -midigram | awk -v bar=$((beats * TICKS_PER_QUARTER)) '
    NF == 6 && $2 > last { last = $2 }
    END { print int(last / bar + 0.99) }')
samples=$((bars * beats * 60 * RATE / tempo))
((samples >= MIN_SECONDS * RATE)) || fail "the tune lasts $((samples / RATE)) s; it needs $MIN_SECONDS s"

# An empty command file keeps the user's own synthesiser settings out of the build.
fluidsynth -q -n -i -f /dev/null -r "$RATE" -g 0.2 -O float -T raw -F "$scratch/played.f32" \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 \
    "$soundfont" "$scratch/tune.mid" >"$scratch/synth.log" 2>&1 || fail "$(tail -n 1 "$scratch/synth.log")"

# What rings on after the last bar is laid over the first, as it would sound on a repeat.
played=(-r "$RATE" -c 2 "$scratch/played.f32")
run_sox "${played[@]}" "$scratch/tail.sox" trim "${samples}s" fade t 0 -0 0.2
run_sox -m -v 1 "${played[@]}" -v 1 "$scratch/tail.sox" "$scratch/loop.sox" trim 0 "${samples}s"

volume=$(sed -n 's|^% *volume  *\([0-9.][0-9.]*\) *$|\1|p' "$tune")
volume=${volume:-$USUAL_VOLUME}
awk -v v="$volume" 'BEGIN { exit !(v ~ /^[0-9]*\.?[0-9]+$/ && v > 0 && v <= 1) }' ||
    fail "a tune's volume is a number above 0 and at most 1, not '$volume'"
loudness=$(awk -v usual="$USUAL_VOLUME" -v volume="$volume" -v base="$LOUDNESS_DB" \
    'BEGIN { print base + 20 * log(usual / volume) / log(10) }')
gain=$(gain_for "$scratch/loop.sox" whole "$loudness" "$RAISE_CEILING_DB")
run_sox "$scratch/loop.sox" -C 2 --comment "" "$scratch/loop.ogg" gain "$(awk -v a="$gain" -v b="$LIMITER_OFFSET_DB" 'BEGIN { print a - b }')" \
    "${LIMITER[@]}" gain "$LIMITER_OFFSET_DB"
# Lossy coding can raise a peak, so the tune is checked as it will be heard.
check_peak "$scratch/loop.ogg" "$HEARD_PEAK_DB"
mkdir -p "$(dirname "$output")"
mv "$scratch/loop.ogg" "$output"
