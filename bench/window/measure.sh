#!/bin/bash
# The real window at its default size, with software OpenGL on a virtual display.
# usage: measure.sh BIN_FOLDER DISPLAY_WIDTH DISPLAY_HEIGHT
programs=$(dirname "$0")/../../tests/programs
source "$programs/common.sh"
source "$programs/display.sh" "$2" "$3"
# The first launch finds no compiled shaders, the others do.
export LIBGL_ALWAYS_SOFTWARE=1 XDG_CACHE_HOME=$work/cache

milliseconds() { echo $((${EPOCHREALTIME/./} / 1000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# The loading box lies across the middle of the screen. The file has a header, and the pixels end it.
middle=$(($(stat --format %s "$work/Xvfb_screen0") - width * height * 2))
is_blank() { cmp --silent --ignore-initial $middle:0 --bytes $((width * 4)) "$work/Xvfb_screen0" /dev/zero; }

first_pictures=()
for run in {1..5}; do
    eventually "the screen is not blank" is_blank
    launch=$(milliseconds)
    "$bin/ramvel" "${offline[@]}" --data-dir "$work/new$run" 2>"$work/errors" &
    game=$!
    while is_blank; do
        (($(milliseconds) - launch < 60000)) || fail "no picture"
        sleep 0.005
    done
    first_pictures+=($(($(milliseconds) - launch)))
    quit
done

start
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
echo "A window of $size on a display of ${width}x$height"
echo "  first picture:  ${first_pictures[*]} ms"

wait_for_cover 20
rest=10
ticks=$(cpu_ticks)
sleep $rest
permille=$((($(cpu_ticks) - ticks) * 1000 / rest / $(getconf CLK_TCK)))
echo "  resting cover:  $((permille / 10)).$((permille % 10)) % of a core"
quit

"$bin/ramvel-window-bench" prepare "$work/veteran"
printf '  mission 43:     ' && "$bin/ramvel-window-bench" mission "$work/veteran"
printf '  free battle:    ' && "$bin/ramvel-window-bench" free-battle "$work/veteran"
