#!/bin/bash
# A mission in the real window: the mouse starts it and launches a missile, and the mixer has music to play.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/display.sh" 720 1280

printf 'wait 5000\nset tutorials done\n' | "$bin/ramvel-playtest" --data-dir "$work/save" >/dev/null
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/mix

start --data-dir "$work/save" --size 720x1280
wait_for_cover 20

is_orange() { [[ $(pixel "$1" "$2") == ' 00 99 ff' ]]; }
is_heard() { (($(tail --bytes 200000 "$work/mix" | tr -d '\0' | wc --bytes) > 150000)); }
stroke() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.05 mousemove "$3" "$4" sleep 0.05 mouseup 1; }
missile=(360 1180) end_of_its_bar=(386 1206) tank=(360 1020)

click 360 920
eventually "no hub" is_black "${end_of_its_bar[@]}"
eventually "no music at the hub" is_heard
: >"$work/errors"  # The recording driver has announced itself there.

# A slow machine may take a swipe for a slow drag; in a battle another one does no harm.
is_charged() { stroke 100 100 100 350 && is_orange "${end_of_its_bar[@]}"; }
eventually "the missile does not charge, as it would in a mission" is_charged
stroke "${missile[@]}" "${tank[@]}"
eventually "the missile is not launched" is_black "${end_of_its_bar[@]}"
quit
