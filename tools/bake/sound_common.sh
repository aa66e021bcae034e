# Shared by the sound bakers: strict mode, a scratch folder, repeatable sox and level setting.
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1
unset SOX_OPTS

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Intermediate files are floating point, so nothing is rounded until the last step.
readonly FLOAT=(-e floating-point -b 32)

# The file, or file and line, that an error is blamed on.
where=

fail() {
    echo "$where: error: $*" >&2
    exit 1
}

# Runs sox repeatably. A warning, clipping above all, is as fatal as an error.
run_sox() {
    local message
    if ! sox -R -D "$@" 2>"$scratch/sox.log" || [[ -s $scratch/sox.log ]]; then
        read -r message <"$scratch/sox.log" || true
        fail "$message"
    fi
}

# gain_for FILE WINDOW TARGET CEILING
# Prints the gain that brings the RMS level of FILE to TARGET dB, or as near as keeps the peak under CEILING dB.
# With WINDOW "whole" the level is that of the whole file; with a number of seconds it is that of the loudest
# stretch of that length, which is what the ear takes for the loudness of a short sound. The level leaves out
# the bass that a phone cannot play.
gain_for() {
    local peak level
    peak=$(sox -R "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    if [[ $2 == whole ]]; then
        level=$(sox -R "$1" -n highpass -1 200 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    else
        # sox's own windowed figures miss the loudest stretch of a short clip, so the window slides here.
        level=$(sox -R "$1" -t dat -c 1 - highpass -1 200 | awk -v seconds="$2" '
            /^;/ { if ($2 == "Sample") rate = $4; next }
            {
                if (!size) size = int(seconds * rate)
                square = $2 * $2
                sum += square - ring[count++ % size]
                ring[(count - 1) % size] = square
                if (sum > loudest) loudest = sum
            }
            END { if (loudest > 0) print 10 * log(loudest / size) / log(10) }')
    fi
    [[ $level =~ ^-?[0-9.]+$ ]] || fail "the sound is silent"
    awk -v wanted="$3" -v level="$level" -v ceiling="$4" -v peak="$peak" \
        'BEGIN { gain = wanted - level; room = ceiling - peak; print gain < room ? gain : room }'
}

# Fails unless every peak of FILE stays under CEILING dB, as a player's device would clip it.
check_peak() {
    sox -R "$1" -n stats 2>&1 | awk -v ceiling="$2" '/^Pk lev dB/ { exit !($4 + 0 < ceiling + 0) }' ||
        fail "the sound peaks at $(sox -R "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }') dB, above $2 dB"
}
