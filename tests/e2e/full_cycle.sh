#!/usr/bin/env bash
# Two whole games in one run of the real executable: tutorial, menu, play (eating some
# pellets), three lives lost, a name with a quote, the table, back to the menu, a second
# game under the same name, then Quit. Checks the screens by pixel probes and the stored
# rows with the sqlite3 tool. Set GULPO_E2E_SHOTS to a folder to keep the screenshots.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"

NAME="O'k"

# The life icons stand at x 20, 40, 60, y 530, 16 pixels square.
life_icons() {
    local count=0 x
    for x in 20 40 60; do
        if e2e_above "$(e2e_brightness 16 16 "$x" 530)" 0.05; then count=$((count + 1)); fi
    done
    echo "$count"
}
icons_are() { [ "$(life_icons)" -eq "$1" ]; }
# The score line in the top-left corner.
hud_shown() { e2e_above "$(e2e_brightness 120 16 0 0)" 0.02; }
# "GAMEOVER" in red at (140, 120).
game_over_shown() { e2e_above "$(e2e_redness 170 25 140 120)" 0.05; }
# "HIGHSCORES" in white at (70, 100) and the first table line at (150, 200).
table_shown() {
    e2e_above "$(e2e_brightness 300 28 70 100)" 0.1 && e2e_above "$(e2e_brightness 150 14 150 200)" 0.03 \
        && ! game_over_shown
}
menu_shown() { ! table_shown && ! hud_shown && e2e_above "$(e2e_brightness 200 60 124 290)" 0.05; }

play_until_game_over() {
    local game="$1"
    e2e_wait_for 10 hud_shown || e2e_fail "game $game: no HUD on the play screen"
    e2e_wait_for 5 icons_are 3 || e2e_fail "game $game: three life icons expected at the start"
    e2e_shot "game$game-start"
    sleep 5.5 # the start pause
    if [ "$game" -eq 1 ]; then
        e2e_hold Left 1.5 # eats the pellets left of the start
    fi
    e2e_wait_for 240 icons_are 2 || e2e_fail "game $game: the first catch never came"
    e2e_shot "game$game-after-catch"
    e2e_wait_for 400 game_over_shown || e2e_fail "game $game: the game-over screen never came"
}

enter_name() {
    xdotool type --delay 150 "$NAME"
    sleep 0.3
    e2e_shot "gameover"
    xdotool key --delay 100 Return
    e2e_wait_for 10 table_shown || e2e_fail "the high-score table did not appear"
    e2e_shot "highscores"
}

e2e_game_folder "$1"
e2e_start_game

e2e_hold Return 0.3 # leaves the tutorial: a key press while Enter is held
e2e_wait_for 5 menu_shown || e2e_fail "the menu did not appear"
xdotool key --delay 100 Return # Play
play_until_game_over 1
enter_name

e2e_hold Return 0.3 # leaves the table for the menu
e2e_wait_for 5 menu_shown || e2e_fail "the menu did not come back"
xdotool key --delay 100 Return
play_until_game_over 2
enter_name

e2e_hold Return 0.3
e2e_wait_for 5 menu_shown || e2e_fail "the menu did not come back after the second game"
e2e_hold Down 0.1
xdotool key --delay 100 Return # Quit
e2e_expect_exit 0

DB="$E2E_DIR/Database/highscores.db"
[ -f "$DB" ] || e2e_fail "no database file"
players="$(sqlite3 -separator '|' "$DB" 'SELECT ID, NAME FROM PLAYERS ORDER BY ID')"
[ "$players" = "1|zyx
2|$NAME" ] || e2e_fail "unexpected players: $players"
scores="$(sqlite3 -separator '|' "$DB" 'SELECT PID, SCORE FROM SCORES ORDER BY ID')"
first="$(sed -n 2p <<<"$scores")"
second="$(sed -n 3p <<<"$scores")"
[ "$(sed -n 1p <<<"$scores")" = "1|1" ] || e2e_fail "the seed score is missing: $scores"
[ "$(wc -l <<<"$scores")" -eq 3 ] || e2e_fail "expected three score rows: $scores"
[ "${first%%|*}" = 2 ] && [ "${second%%|*}" = 2 ] || e2e_fail "both games belong to player 2: $scores"
[ "${first#*|}" -ge 70 ] || e2e_fail "the first game ate pellets, its score is ${first#*|}"
echo "1 passed, 0 failed"
