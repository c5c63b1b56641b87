#!/usr/bin/env bash
# The Windows game from its zip under Wine, started without Database/: a whole game to
# the table. The storage diagnostics reach the Windows debugger output (Wine shows it on
# its standard error with WINEDEBUG=+debugstr, each line marked as such), and none of the
# game's own text goes to standard error as plain output.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
e2e_with_display "$@"

win_game_folder "$1"
rm -r "$E2E_GAME/Database"
export WINEDEBUG=-all,+debugstr
win_start_game
WIN_TABLE_CHECK=table_title_shown # nothing can be listed
win_play_one_game "abc"

[ ! -e "$E2E_GAME/Database" ] || e2e_fail "the game made a Database folder"
LOG="$E2E_DIR/stderr.log"
grep -q 'debugstr:OutputDebugStringA "Cannot open DB:"$' "$LOG" \
    || e2e_fail "no \"Cannot open DB:\" in the debugger output: $(head -c 2000 "$LOG")"
grep -q 'debugstr:OutputDebugStringA "Database/highscores.db"' "$LOG" \
    || e2e_fail "the debugger output does not name the file: $(head -c 2000 "$LOG")"
# Wine's own lines start with a thread id and a channel ("0024:warn:debugstr:...").
plain="$(grep -Ev '^[0-9a-f]{4}:[a-z]+:[a-z_0-9]+:' "$LOG" || true)"
if grep -Eq 'DB|SQL|Score|player|database' <<<"$plain"; then
    e2e_fail "the game's diagnostics went to standard error: $plain"
fi
echo "1 passed, 0 failed"
