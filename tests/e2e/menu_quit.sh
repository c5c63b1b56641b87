#!/usr/bin/env bash
# Leave the tutorial, move to Quit, press Enter: the game ends by itself with code 0 and
# writes nothing.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"

e2e_game_folder "$1"
e2e_start_game

e2e_hold Return 0.3
sleep 0.3
e2e_hold Down 0.1
xdotool key --delay 100 Return
e2e_expect_exit 0

[ -z "$(ls -A "$E2E_DIR/Database")" ] || e2e_fail "something was written under Database/"
echo "1 passed, 0 failed"
