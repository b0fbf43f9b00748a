#!/usr/bin/env bash
# No folder of src/ includes from a higher one, and the big libraries stay where they belong.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 1

violations() {
    local above=app
    for folder in modes defence_screens defence weapons battlefield shell display data framework scene rooms platform core; do
        grep -rnE "^#include \"($above)/" "$folder" | grep -v '^defence/navigation.cpp:.*"defence_screens/'
        above+="|$folder"
    done
    grep -rnE '^#include "rooms/' . --exclude-dir=rooms --exclude-dir=app
    grep -rnE '^#include <(SDL|GL/|sqlite3|curl/|enet/|google/protobuf)' . --exclude-dir=desktop --exclude-dir=rooms
    grep -rnE '^#include <nlohmann/json\.hpp' . --include='*.h'
}

found=$(violations)
echo "$found"
[[ -z $found ]]
