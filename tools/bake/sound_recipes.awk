# Expands sound recipes (see docs/content/sound.md) into a flat plan for sound_effects.sh.
# Each line of the plan has tab-separated fields:
#   layer  FILE:LINE  SOURCE  EFFECTS     one layer, as arguments for sox
#   clip   FILE:LINE  NAME    LOUDNESS    mixes the layers since the previous clip
# The variable `rate` is the sample rate at which layers are synthesised.

function fail(message) {
    print where ": error: " message > "/dev/stderr"
    failed = 1
    exit 1
}

function number(text) {
    if (text !~ /^-?[0-9]*\.?[0-9]+$/) fail("expected a number, found '" text "'")
    return text + 0
}

function valueOf(name, scope) {
    if (!((scope, name) in values)) fail("unknown parameter '" name "'")
    return values[scope, name]
}

# Replaces each {parameter} or {parameter*factor*...} in a line.
function substitute(line, scope,    factors, count, result, i) {
    while (match(line, /[{][^{}]+[}]/)) {
        count = split(substr(line, RSTART + 1, RLENGTH - 2), factors, "*")
        result = valueOf(factors[1], scope)
        for (i = 2; i <= count; i++)
            result = number(result) * number(factors[i] ~ /^[a-z]/ ? valueOf(factors[i], scope) : factors[i])
        line = substr(line, 1, RSTART - 1) result substr(line, RSTART + RLENGTH)
    }
    return line
}

# A phase-continuous tone through evenly spaced pitches: "glide WAVE HZ HZ... [wobble HZ DEPTH]".
# sox only sweeps one way, so the contour becomes a chain of short linear sweeps.
function glide(source, seconds,    word, count, steps, depth, samples, i, at, point, from, to, phase, chain) {
    count = split(source, word, " ")
    if (word[count - 2] == "wobble") {
        steps = int(2 * number(word[count - 1]) * seconds)
        depth = number(word[count])
        count -= 3
    }
    if (count < 4) fail("a glide needs a wave and at least two pitches")
    if (steps < count - 3) steps = count - 3
    samples = int(seconds * rate / steps) + 1
    from = number(word[3])
    for (i = 1; i <= steps; i++) {
        at = (count - 3) * i / steps
        point = i < steps ? int(at) : count - 4
        to = number(word[point + 3]) + (number(word[point + 4]) - word[point + 3]) * (at - point)
        to *= 1 + (i % 2 ? depth : -depth)
        chain = chain sprintf("%ssynth %ds %s %.3f:%.3f 0 %.3f gain -1", i > 1 ? " : " : "", samples, word[2], from, to,
                              100 * phase)
        phase = (phase + (from + to) / 2 * samples / rate) % 1
        from = to
    }
    return chain
}

# The two envelopes are shorthand for fades; any other stage is a sox effect as it stands.
function effect(stage, seconds,    word, fall, rise) {
    split(stage, word, " ")
    if (word[1] == "strike") {
        fall = sprintf("fade t 0 %.4f %.4f", seconds, seconds - 0.001)
        return "fade t 0.001 " fall " " fall " " fall
    }
    if (word[1] == "swell") {
        rise = number(word[2])
        if (rise <= 0 || rise >= 1) fail("a swell peaks between 0 and 1")
        return sprintf("fade h %.4f %.4f %.4f", seconds * rise, seconds, seconds * (1 - rise) * 0.9)
    }
    return stage
}

function emitLayer(start, gain, seconds, chain,    stage, count, source, effects, i) {
    if (start < 0 || seconds < 0.005) fail("a layer starts at 0 or later and lasts at least 0.005 s")
    count = split(chain, stage, / *[|] */)
    source = stage[1] ~ /^glide / ? glide(stage[1], seconds) : "synth " seconds " " stage[1]
    for (i = 2; i <= count; i++) effects = effects " " effect(stage[i], seconds)
    print "layer", where, source, effects " gain -n " (gain - headroom) " pad " start
    layerCount++
}

function finishClip() {
    if (clipName == "") return
    if (!layerCount) {
        where = clipAt[clipName]
        fail("clip '" clipName "' has no layers")
    }
    print "clip", clipAt[clipName], clipName, clipLoudness
    clipName = ""
    layerCount = 0
}

function startClip(name, loudness) {
    finishClip()
    if (name !~ /^[A-Za-z0-9_]+$/) fail("a clip's name is made of letters, digits and underscores")
    if (name in clipAt) fail("clip '" name "' is already defined at " clipAt[name])
    clipName = name
    clipAt[name] = where
    clipLoudness = number(loudness)
}

# Runs the body of a voice or family, with `settings` ("name=value ...") laid over its defaults.
function expand(name, settings, start, gain,    scope, pairs, pair, count, i) {
    if (!(name in defaults)) fail("unknown voice or family '" name "'")
    if (expanding[name]++) fail("'" name "' uses itself")
    scope = ++scopeCount
    count = split(defaults[name] " : " settings, pairs, " ")
    for (i = 1; pairs[i] != ":"; i++) {
        split(pairs[i], pair, "=")
        values[scope, pair[1]] = pair[2]
    }
    for (i++; i <= count; i++) {
        if (split(pairs[i], pair, "=") != 2) fail("expected name=value, found '" pairs[i] "'")
        if (!((scope, pair[1]) in values)) fail("'" name "' has no parameter '" pair[1] "'")
        values[scope, pair[1]] = pair[2]
    }
    runAll(name, scope, start, gain)
    expanding[name]--
}

# What follows the first `count` words of a line.
function after(line, count) {
    while (count--) sub(/^ *[^ ]+ */, "", line)
    return line
}

function run(line, start, gain,    word) {
    split(line, word, " ")
    if (word[1] == "clip") startClip(word[2], word[3])
    else if (word[1] == "make") expand(word[2], after(line, 2), 0, 0)
    else if (clipName == "") fail("a layer outside any clip")
    else if (word[3] ~ /^[a-z]/) expand(word[3], after(line, 3), start + number(word[1]), gain + number(word[2]))
    else emitLayer(start + number(word[1]), gain + number(word[2]), number(word[3]), after(line, 3))
}

# Errors name the line at fault and, after it, each line that led there.
function runAll(block, scope, start, gain,    caller, i) {
    caller = where
    for (i = 1; i <= bodySize[block]; i++) {
        where = bodyAt[block, i] (caller == "" ? "" : ", used at " caller)
        run(substitute(body[block, i], scope), start, gain)
    }
    where = caller
}

BEGIN {
    OFS = "\t"
    headroom = 24  # dB kept free, so that layers can be summed without clipping
    topLevel = "(top level)"
}

{
    where = FILENAME ":" FNR
    sub(/#.*/, "")
    gsub(/\t/, " ")
}

NF == 0 { next }

/^(voice|family) / {
    if ($2 in defaults) fail("'" $2 "' is already defined")
    block = $2
    defaults[block] = after($0, 2)
    next
}

/^[^ ]/ || block == "" {
    if ($1 != "clip" && $1 != "make") fail("expected clip, make, voice or family, found '" $1 "'")
    block = topLevel
}

{
    body[block, ++bodySize[block]] = $0
    bodyAt[block, bodySize[block]] = where
}

END {
    if (failed) exit 1
    where = ""
    runAll(topLevel, 0, 0, 0)
    finishClip()
}
