#!/usr/bin/env bash
# A whole game as a player without a sound device starts it: no ALSOFT_DRIVERS, any sound
# server or card of this machine hidden from the game. It must play silently through the
# game to the table, store the game, quit with 0 and write at most a short note to
# standard error. Set GULPO_E2E_SHOTS to a folder to keep the screenshots.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"
e2e_without_sound_device

NAME="abc"
STDERR_BOUND=400

hud_shown() { e2e_above "$(e2e_brightness 120 16 0 0)" 0.02; }
game_over_shown() { e2e_above "$(e2e_redness 170 25 140 120)" 0.05; }
table_shown() {
    e2e_above "$(e2e_brightness 300 28 70 100)" 0.1 && e2e_above "$(e2e_brightness 150 14 150 200)" 0.03 \
        && ! game_over_shown
}
menu_shown() { ! table_shown && ! hud_shown && e2e_above "$(e2e_brightness 200 60 124 290)" 0.05; }

e2e_game_folder "$1"
e2e_start_game_stderr_capped 1024

e2e_hold Return 0.3
e2e_wait_for 5 menu_shown || e2e_fail "the menu did not appear"
xdotool key --delay 100 Return
e2e_wait_for 10 hud_shown || e2e_fail "no HUD on the play screen"
sleep 5.5 # the start pause
e2e_hold Left 1.5 # eats the pellets left of the start
e2e_shot nosound-play
e2e_wait_for 400 game_over_shown || e2e_fail "the game-over screen never came"
xdotool type --delay 150 "$NAME"
sleep 0.3
xdotool key --delay 100 Return
e2e_wait_for 10 table_shown || e2e_fail "the high-score table did not appear"
e2e_shot nosound-highscores
e2e_hold Return 0.3
e2e_wait_for 5 menu_shown || e2e_fail "the menu did not come back"
e2e_hold Down 0.1
xdotool key --delay 100 Return # Quit
e2e_expect_exit 0

scores="$(sqlite3 -separator '|' "$E2E_DIR/Database/highscores.db" \
    'SELECT NAME, SCORE FROM SCORES JOIN PLAYERS ON PLAYERS.ID = SCORES.PID ORDER BY SCORES.ID')"
game="$(sed -n 2p <<<"$scores")"
[ "${game%%|*}" = "$NAME" ] || e2e_fail "the game was not stored under $NAME: $scores"
[ "${game#*|}" -ge 70 ] || e2e_fail "the game ate pellets, its score is ${game#*|}"
bytes="$(wc -c <"$E2E_DIR/stderr.log")"
[ "$bytes" -le "$STDERR_BOUND" ] \
    || e2e_fail "$bytes bytes on standard error (at most $STDERR_BOUND): $(head -c 600 "$E2E_DIR/stderr.log")"
echo "1 passed, 0 failed"
