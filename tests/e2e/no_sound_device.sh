#!/usr/bin/env bash
# A whole game as a player without a sound device starts it: no ALSOFT_DRIVERS, and any
# sound card or server of this machine hidden from the game. It must play silently
# through the game to the table, store the game, quit with 0 and write at most a short
# note to standard error. Set GULPO_E2E_SHOTS to a folder to keep the screenshots.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"
e2e_without_sound_device

e2e_game_folder "$1"
e2e_start_game_file_limit 1024
e2e_play_one_game abc
score="$(e2e_stored_score abc)"
[ -n "$score" ] && [ "$score" -ge 70 ] || e2e_fail "the game was not stored with its pellets: '$score'"
e2e_expect_quiet_stderr 400
echo "1 passed, 0 failed"
