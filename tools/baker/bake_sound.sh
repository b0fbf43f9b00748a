#!/bin/bash
# Bakes a sound effect from its SoX recipe, or a piece of music from its ABC score. See assets/README.md.
#
# usage: bake_sound.sh RECIPE.sox OUTPUT.wav
#        bake_sound.sh SCORE.abc OUTPUT.ogg SOUNDFONT
set -euo pipefail
source=$1 output=$2
rate=44100

work=$(mktemp -d)
trap 'status=$?; rm -rf "$work"; ((status == 0)) || echo "error: cannot bake $source" >&2' EXIT

# The same noise and dither every time, and no warnings.
sox() { command sox -R -V1 "$@"; }

fail() {
    echo "$source: $1" >&2
    exit 1
}

# Lays whatever sounds after SECONDS over the beginning, so that the end runs into the start without a seam.
# usage: fold FILE SECONDS
fold() {
    sox "$1" "$work/head.wav" trim 0 "$2"
    sox "$1" "$work/tail.wav" trim "$2"
    sox -m "$work/head.wav" "$work/tail.wav" "$1" trim 0 "$2"
}

require_sound() {
    sox "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ { heard = $3 > 0.001 } END { exit !heard }' || fail "is silent"
}

bake_effect() {
    local layers=() finish=() peak=-6 loop='' step words
    while read -r step words; do
        read -ra words <<<"$words"
        case $step in
            '' | '#'*) ;;
            layer)
                layers+=("$work/layer${#layers[@]}.wav")
                sox -r $rate -c 1 -n -b 32 "${layers[-1]}" "${words[@]}"
                ;;
            finish) finish+=("${words[@]}") ;;
            loop) loop=${words[0]} ;;
            peak) peak=${words[0]} ;;
            *) fail "unknown step '$step'" ;;
        esac
    done <"$source"

    ((${#layers[@]} > 0)) || fail "has no layer"
    ((${#layers[@]} == 1)) || layers=(-m "${layers[@]}")
    sox "${layers[@]}" "$work/mix.wav" vol 0.5 "${finish[@]}"
    require_sound "$work/mix.wav"

    if [[ $loop ]]; then
        local overlap
        overlap=$(awk "BEGIN { print $(soxi -D "$work/mix.wav") - $loop }")
        sox "$work/mix.wav" "$work/done.wav" fade t "$overlap" -0 "$overlap"
        fold "$work/done.wav" "$loop"
    else
        sox "$work/mix.wav" "$work/done.wav" highpass 25 fade h 0.001 -0 0.01
    fi
    sox "$work/done.wav" -b 16 "$output" gain -n "$peak"
}

bake_music() {
    local soundfont=$1 seconds
    seconds=$(sed -n 's/^% loop: \([0-9.]*\) seconds.*/\1/p' "$source")
    [[ $seconds ]] || fail "has no line '% loop: N seconds'"

    # abc2midi reports a bad bar and then carries on as if all were well.
    abc2midi "$source" -o "$work/score.mid" >"$work/log"
    ! grep -E '^(Error|Warning)' "$work/log" >&2 || fail "does not parse"

    fluidsynth -niq -r $rate -g 0.4 -O float -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.55 -o synth.reverb.level=0.6 -F "$work/played.wav" "$soundfont" "$work/score.mid"
    require_sound "$work/played.wav"
    fold "$work/played.wav" "$seconds"
    sox "$work/played.wav" -b 16 "$work/done.wav" gain -n -6
    oggenc --quiet --quality 4 --serial 1 --output "$output" "$work/done.wav"
}

case $source in
    *.abc) bake_music "$3" ;;
    *) bake_effect ;;
esac
