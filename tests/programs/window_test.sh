#!/bin/bash
# The real window on a virtual display: it shows the cover, follows a resize, takes the mouse and quits cleanly.
source "$(dirname "$0")/common.sh"
width=900 height=800

# The display keeps its pixels in a file.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" -nocursor -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
display=$!
trap 'kill $display; wait $display; finish' EXIT
read -r number <"$work/display" || fail "Xvfb does not start"
export DISPLAY=:$number

pixels() { tail --bytes $((width * height * 4)) "$work/Xvfb_screen0"; }
picture() { pixels | cksum; }
is_black() { [[ $(pixels | od -An -tx1 -j $((($2 * width + $1) * 4)) -N 3) == ' 00 00 00' ]]; }
shows() { [[ $(picture) == "$1" ]]; }
not() { ! "$@"; }
is_still() { local before && before=$(picture) && sleep 1 && shows "$before"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

start() {
    "$bin/ramvel" "${offline[@]}" "$@" 2>"$work/errors" &
    game=$!
    eventually "no window" xdotool search --onlyvisible --name '^Ramvel$' >"$work/window"
    window=$(<"$work/window")
    xdotool windowmove "$window" 0 0
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "status $? after SIGTERM"
    game=
    [[ ! -s $work/errors ]] || fail "it has complained"
}

# The screen is black around the loading box.
wait_for_cover() {
    eventually "no cover" not is_black "$1" 20
    eventually "the cover does not come to rest" is_still
}

start
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 405x720' || fail "the window is not 9:16 within the display"
wait_for_cover 20

# The stage is now 360 x 640, between bars of 200.
xdotool windowsize "$window" 760 640
eventually "the stage does not follow a resize" not is_black 559 20
wait_for_cover 200
is_black 199 20 && is_black 560 20 || fail "no bars beside the stage"

speaker=(228 612)
loud=$(picture)
click "${speaker[@]}"
eventually "the speaker button does not take a click" not shows "$loud"
eventually "the cover does not come to rest" is_still
muted=$(picture)
quit

start --size 760x640
eventually "the speaker setting has not survived a restart" shows "$muted"
click "${speaker[@]}"
eventually "the speaker does not come back" shows "$loud"
quit
