#!/usr/bin/env bash
# A real keyboard with key repeat on, from the tutorial to the table and back: a short
# tap of Enter leaves the tutorial and the menu stays; Down held moves the highlight to
# Quit and its repeats never wrap; a whole game; on the table a held key without Enter
# does nothing, while a press with Enter held leaves for the menu. Checks the screens
# by pixel probes and the stored name with the sqlite3 tool.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"

NAME="Tap"

# Keeps the picture that showed the fault, when screenshots are kept.
fail() {
    e2e_shot "failure"
    e2e_fail "$@"
}

e2e_game_folder "$1"
# A second before a held key repeats, then 25 presses a second: a tap of 0.3 seconds
# never repeats, even on a busy machine.
e2e_key_repeat 1000 25
e2e_start_game

# A tap is shorter than the repeat delay. The tutorial counts it only if the game reads
# the press while Enter is still down: a machine too busy to look within the tap misses
# it, so the tap is given again until the menu shows.
menu_or_play() { e2e_play_lit || e2e_play_shown; }
for tap in 1 2 3; do
    e2e_hold Return 0.3
    if e2e_wait_for 5 menu_or_play; then break; fi
    [ "$tap" -lt 3 ] || fail "three taps of Enter did not leave the tutorial"
done
e2e_holds_for 2 e2e_play_lit || fail "a tap of Enter went on past the menu"
e2e_shot "menu-after-tap"

# Down held: the press moves the highlight to Quit, the repeats keep it there.
e2e_keydown Down
e2e_wait_for 5 e2e_quit_lit || fail "Down held did not highlight Quit"
sleep 2 # past the repeat delay: repeats
e2e_quit_lit || fail "the repeats of Down moved the highlight off Quit"
e2e_keyup Down
e2e_hold Up 0.3
e2e_wait_for 5 e2e_play_lit || fail "Up did not come back to Play"

e2e_hold Return 0.3
e2e_wait_for 10 e2e_play_shown || fail "Enter on Play did not start a game"
e2e_wait_for 300 e2e_game_over_shown || fail "the game-over screen never came"
xdotool type --delay 150 "$NAME"
e2e_wait_for 5 e2e_name_slot_filled 2 || fail "the typed name does not show"
e2e_shot "name"
e2e_hold Return 0.3
e2e_wait_for 10 e2e_table_shown || fail "the high-score table did not appear"
e2e_shot "table"

# Keys without Enter leave the table where it is, held with their repeats too.
e2e_keydown a
e2e_holds_for 3 e2e_table_shown || fail "a held letter left the table"
e2e_keyup a
e2e_hold Down 2
e2e_holds_for 1 e2e_table_shown || fail "a held arrow left the table"
# Enter held: its own press leaves; let go before it repeats, so that the menu stays.
e2e_hold Return 0.3
e2e_wait_for 5 e2e_play_lit || fail "a press with Enter held did not lead to the menu"
e2e_holds_for 1 e2e_play_lit || fail "the menu did not stay"

e2e_hold Down 0.3
e2e_wait_for 5 e2e_quit_lit || fail "Down did not highlight Quit"
e2e_hold Return 0.3
e2e_expect_exit 0

DB="$E2E_DIR/Database/highscores.db"
names="$(sqlite3 "$DB" 'SELECT NAME FROM PLAYERS ORDER BY ID')"
[ "$names" = "zyx
$NAME" ] || fail "unexpected players: $names"
echo "1 passed, 0 failed"
