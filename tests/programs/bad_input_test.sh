#!/bin/bash
# Whatever keeps a program from starting ends it with one line that names the cause.
source "$(dirname "$0")/common.sh"
unset DISPLAY

# usage: refuses CAUSE COMMAND...
refuses() {
    local status=0
    timeout 60 "${@:2}" </dev/null >/dev/null 2>"$work/errors" || status=$?
    ((status == 1)) || fail "status $status from: ${*:2}"
    (($(wc -l <"$work/errors") == 1)) && grep -qF -- "$1" "$work/errors" || fail "not one line with '$1' from: ${*:2}"
}

"$bin/ramvel" --help | grep -- --room-server >/dev/null || fail "--help"
[[ $("$bin/ramvel" --version) =~ ^ramvel\ [0-9.]+$ ]] || fail "--version"
[[ ! -e $XDG_DATA_HOME ]] || fail "asking for help has made a data folder"

ramvel=("$bin/ramvel" "${offline[@]}")
refuses "unknown option '--fly'" "${ramvel[@]}" --fly
refuses "--data-dir needs a value" "${ramvel[@]}" --data-dir
refuses --size "${ramvel[@]}" --size 0x720
refuses --probe-host "${ramvel[@]}" --probe-host localhost
refuses --room-server "${ramvel[@]}" --room-server=localhost:70000
refuses --info-url "${ramvel[@]}" --info-url file:///etc/passwd
refuses "no display" "${ramvel[@]}"
refuses "no display" env DISPLAY=/nowhere:0 "${ramvel[@]}"
refuses "cannot write to the data folder" "${ramvel[@]}" --data-dir /dev/null/save
refuses "another running copy" flock "$XDG_DATA_HOME/ramvel" "${ramvel[@]}"
refuses --language "$bin/ramvel-playtest" --language fr-FR

"$bin/ramvel-room-server" --help | grep -- --peers-per-address >/dev/null || fail "the server's --help"
refuses "'0' is not a count" "$bin/ramvel-room-server" --listen 127.0.0.1:0 --peers-per-address 0
refuses "'--peers-per-address'" "$bin/ramvel-room-server" --peers-per-address

# A copy of the game finds the resources beside itself, so these can be spoilt.
mkdir -p "$work/copy/bin"
cp "$bin/ramvel" "$work/copy/bin"
copy=(env SDL_VIDEODRIVER=offscreen "$work/copy/bin/ramvel" "${offline[@]}")
refuses Locales/en-US "${copy[@]}"
for file in Atlases/ngd_frameBlue.png Atlases/img_cover.json Fonts/Klendrix.otf Locales/en-US.json; do
    cp -r "$bin/../resources" "$work/copy"
    truncate --size 40 "$work/copy/resources/$file"
    refuses "${file%.*}" "${copy[@]}"
done

status=0
replies=$(printf 'wait 100\ndance\nlook\n' | "$bin/ramvel-playtest") || status=$?
((status == 1)) || fail "a refused command must show in the playtest's status"
[[ $replies == $'{"ok": true}\n{"error": "unknown command \'dance\'"}\n{"frame":6,'* ]] || fail "replies: $replies"
