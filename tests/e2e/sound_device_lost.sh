#!/usr/bin/env bash
# A whole game whose sound device goes away during play. OpenAL Soft's file output stands
# in for the device: once its file reaches the size limit of the game's files, writing
# fails and OpenAL Soft takes the device for lost. The game must go on silently to the
# table, store the game, quit with 0 and write next to nothing to standard error.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"

e2e_game_folder "$1"
export ALSOFT_DRIVERS=wave ALSOFT_CONF="$E2E_DIR/alsoft.conf"
printf '[wave]\nfile = %s\n' "$E2E_DIR/sound.wav" >"$ALSOFT_CONF"
LIMIT_KIB=2048 # a few seconds of sound: the device is lost soon after play begins
e2e_start_game_file_limit "$LIMIT_KIB" writes-fail
e2e_play_one_game abc
[ "$(wc -c <"$E2E_DIR/sound.wav")" -eq $((LIMIT_KIB * 1024)) ] || e2e_fail "the sound file never reached its limit"
score="$(e2e_stored_score abc)"
[ -n "$score" ] && [ "$score" -ge 70 ] || e2e_fail "the game was not stored with its pellets: '$score'"
e2e_expect_quiet_stderr 400
echo "1 passed, 0 failed"
