#!/usr/bin/env bash
# Synthesises every clip of the given recipes as OUTPUT_DIR/<clip>.wav, replacing the clips there.
# Usage: sound_effects.sh OUTPUT_DIR RECIPE...
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/sound_common.sh"
where=$0
(($# >= 2)) || fail "usage: sound_effects.sh OUTPUT_DIR RECIPE..."
output=$1
shift

# Layers are made at twice the clips' rate, which keeps most aliasing out of the bright waves.
readonly SYNTH_RATE=44100 CLIP_RATE=22050
readonly SILENCE=(-r "$SYNTH_RATE" -c 1 -n)

# An impact is nearly all peak. So that it can be as loud as the rest, a clip may reach PEAK_DB, and a limiter
# then presses the range from -10 dB up to there under -5.5 dB. The limiter works 8 dB down, below full scale.
# The device adds up whatever plays at once and clips the sum, so a clip's peaks leave room for a second sound
# and the music: a last blow and the rock breaking, a shot and the creature falling.
readonly PEAK_DB=-0.5 LIMITER_OFFSET_DB=-8 HEARD_PEAK_DB=-5
readonly LIMITER=(compand 0,0.01 -90,-90,-18,-18,-8.5,-13.5,0,-13.5 8 -90)

layers=()

# make_layer SOURCE EFFECTS. The effects start well below full scale, leaving room for resonant filters.
make_layer() {
    local file=$scratch/layer${#layers[@]}.sox source effects
    read -ra source <<<"$1"
    read -ra effects <<<"gain -30 $2"
    if [[ $1 == *" : "* ]]; then
        # Effects would apply to the last link of a chain only, so the chain is rendered first.
        run_sox "${SILENCE[@]}" "$scratch/source.sox" "${source[@]}"
        run_sox "$scratch/source.sox" "$file" "${effects[@]}"
    else
        run_sox "${SILENCE[@]}" "$file" "${source[@]}" "${effects[@]}"
    fi
    layers+=(-v 1 "$file")
}

# mix_clip NAME LOUDNESS
mix_clip() {
    local mix=$scratch/mix.wav gain
    ((${#layers[@]} == 3)) || layers=(-m "${layers[@]}")
    run_sox "${layers[@]}" "${FLOAT[@]}" "$mix" highpass 45 rate "$CLIP_RATE" \
        reverse silence 1 1s -78d fade t 0.01 reverse fade t 0.0005
    gain=$(gain_for "$mix" 0.05 "$2" "$PEAK_DB")
    run_sox "$mix" -e signed-integer -b 16 "$scratch/clips/$1.wav" \
        gain "$LIMITER_OFFSET_DB" gain "$gain" "${LIMITER[@]}"
    check_peak "$scratch/clips/$1.wav" "$HEARD_PEAK_DB"
    layers=()
}

awk -v rate="$SYNTH_RATE" -f "$here/sound_recipes.awk" "$@" >"$scratch/plan"
mkdir -p "$scratch/clips" "$output"
while IFS=$'\t' read -r kind where first second; do
    case $kind in
    layer) make_layer "$first" "$second" ;;
    clip) mix_clip "$first" "$second" ;;
    esac
done <"$scratch/plan"

rm -f "$output"/*.wav
mv "$scratch"/clips/*.wav "$output"
