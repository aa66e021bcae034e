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

# gain_for FILE STATISTIC TARGET CEILING
# Prints the gain that brings a level reported by sox's `stats` to TARGET dB, or as near as
# keeps the peak under CEILING dB. The level leaves out the bass that a phone cannot play.
gain_for() {
    {
        sox -R "$1" -n stats
        echo weighted
        sox -R "$1" -n highpass -1 200 pad 0.25 0.05 stats
    } 2>&1 | awk -v statistic="$2" -v target="$3" -v ceiling="$4" '
        /^weighted/ { weighted = 1 }
        !weighted && /^Pk lev dB/ { room = ceiling - $4 }
        weighted && index($0, statistic) == 1 { wanted = target - $4; audible = $4 !~ /inf/ }
        END { if (!audible) exit 1; print wanted < room ? wanted : room }' || fail "the sound is silent"
}
