#!/bin/bash
# The real window on a virtual display: it shows the cover, follows a resize, takes the mouse and quits cleanly.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/display.sh" 900 800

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
