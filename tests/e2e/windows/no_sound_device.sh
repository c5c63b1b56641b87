#!/usr/bin/env bash
# The Windows game from its zip under Wine, as a player without a sound device starts it:
# no ALSOFT_DRIVERS, any sound card or server of this machine hidden. A whole game to the
# table, stored, Quit with 0, and at most a short note on standard error.
set -euo pipefail
source "$(dirname "$0")/lib.bash"
e2e_with_display "$@"
e2e_without_sound_device

win_game_folder "$1"
win_start_game
win_play_one_game abc
score="$(e2e_stored_score abc "$E2E_GAME")"
[ -n "$score" ] && [ "$score" -ge 70 ] || e2e_fail "the game was not stored with its pellets: '$score'"
# Wine's own sound driver reports each look for a sound card ("ALSA lib ..."), as it
# does with the silent output chosen from outside: that is Wine's, not the game's.
grep -v '^ALSA lib ' "$E2E_DIR/stderr.log" >"$E2E_DIR/stderr.game.log" || true
mv "$E2E_DIR/stderr.game.log" "$E2E_DIR/stderr.log"
e2e_expect_quiet_stderr 200
echo "1 passed, 0 failed"
