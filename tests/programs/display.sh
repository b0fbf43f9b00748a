# A virtual display with the real game on it, for the tests that use the mouse. It builds on common.sh.
width=$1 height=$2

# The display keeps its pixels in a file.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$work" -nocursor -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
display=$!
trap 'kill $display; wait $display; finish' EXIT
read -r number <"$work/display" || fail "Xvfb does not start"
export DISPLAY=:$number

pixels() { tail --bytes $((width * height * 4)) "$work/Xvfb_screen0"; }
picture() { pixels | cksum; }
# Blue, green, red.
pixel() { pixels | od -An -tx1 -j $((($2 * width + $1) * 4)) -N 3; }
is_black() { [[ $(pixel "$1" "$2") == ' 00 00 00' ]]; }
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
