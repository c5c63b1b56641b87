#!/usr/bin/env bash
# The Windows game from its zip under Wine: leave the tutorial, move to Quit, press Enter.
# It ends with code 0 and writes nothing.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
e2e_with_display "$@"

win_game_folder "$1"
win_start_game

e2e_hold Return 0.3
sleep 0.5
e2e_hold Down 0.1
xdotool key --delay 100 Return
e2e_expect_exit 0

[ -d "$E2E_GAME/Database" ] || e2e_fail "the zip holds no Database folder"
[ -z "$(ls -A "$E2E_GAME/Database")" ] || e2e_fail "something was written under Database/"
echo "1 passed, 0 failed"
