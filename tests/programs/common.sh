# Shared by the tests that run the real programs. Their first argument is the folder that holds those.
set -euo pipefail
bin=$1
work=$(mktemp -d)
game=

finish() {
    [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $1" >&2
    [[ ! -s $work/errors ]] || cat "$work/errors" >&2
    exit 1
}

# usage: eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

# Nothing listens on that port, so the game is offline and sends nothing beyond this machine.
offline=(--probe-host 127.0.0.1:1 --info-url '' --room-server 127.0.0.1:1)
export XDG_DATA_HOME=$work/home LC_ALL=C SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
