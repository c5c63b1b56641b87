#!/usr/bin/env bash
# The Windows game from its zip under Wine: a whole game to the table under a name with a
# quote; the host's sqlite3 reads the rows back from the Windows game's database.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
e2e_with_display "$@"

NAME="O'k"
win_game_folder "$1"
win_start_game
win_play_one_game "$NAME"

DB="$E2E_GAME/Database/highscores.db"
[ -f "$DB" ] || e2e_fail "no database file"
players="$(sqlite3 -separator '|' "$DB" 'SELECT ID, NAME FROM PLAYERS ORDER BY ID')"
[ "$players" = "1|zyx
2|$NAME" ] || e2e_fail "unexpected players: $players"
scores="$(sqlite3 -separator '|' "$DB" 'SELECT PID, SCORE FROM SCORES ORDER BY ID')"
[ "$(sed -n 1p <<<"$scores")" = "1|1" ] || e2e_fail "the seed score is missing: $scores"
[ "$(wc -l <<<"$scores")" -eq 2 ] || e2e_fail "expected two score rows: $scores"
game="$(sed -n 2p <<<"$scores")"
[ "${game%%|*}" = 2 ] || e2e_fail "the game belongs to player 2: $scores"
[ "${game#*|}" -ge 70 ] || e2e_fail "the game ate pellets, its score is ${game#*|}"
echo "1 passed, 0 failed"
