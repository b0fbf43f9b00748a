#!/bin/bash
# Cuts a font down to what the game can show: Latin letters, punctuation, every character of the TEXT files and,
# because news is free text, the everyday characters of both Chinese scripts.
#
# usage: bake_font.sh FONT FACE OUTPUT TEXT...
set -euo pipefail
font=$1 face=$2 output=$3
shift 3

# Prints a block of a two-byte encoding as UTF-8, leaving out the unassigned codes.
# usage: block ENCODING FIRST_LEAD LAST_LEAD TRAIL...
block() {
    local encoding=$1 first=$2 last=$3 lead
    shift 3
    for ((lead = first; lead <= last; ++lead)); do
        printf '%b' "$(printf "\\\\x$(printf %x $lead)\\\\x%x\\\\n" "$@")"
    done | iconv -c -f "$encoding" -t UTF-8 || true
}

characters=$(mktemp)
trap 'rm -f "$characters"' EXIT
{
    cat "$@"
    # Both national standards keep their frequently used characters together in a first level.
    block GB2312 0xB0 0xD7 {161..254}
    block BIG5 0xA4 0xC5 {64..126} {161..254}
    block BIG5 0xC6 0xC6 {64..126}
} >"$characters"

hb-subset "$font" --face-index="$face" --output-file="$output" --no-hinting --layout-features=kern \
    --text-file="$characters" --unicodes+=20-7E,A0-FF,2010-2027,20AC,2190-2193,2605,2606,3000-301F,FF01-FF5E
