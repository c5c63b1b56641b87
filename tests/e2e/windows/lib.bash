# The Windows end-to-end runs: the released zip unpacked into a fresh folder, the game
# started from there under Wine, on the X server and with the key helpers of the native
# runs (../lib/common.bash).
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.bash"

# Unpacks the zip; E2E_GAME is the game's folder (gulpo.exe beside Assets/, Database/).
win_game_folder() {
    local zip="$1"
    [ -f "$zip" ] || e2e_fail "no zip at $zip (scripts/windows makes it)"
    E2E_DIR="$(mktemp -d /tmp/gulpo-win-e2e.XXXXXX)"
    trap 'win_cleanup' EXIT
    unzip -q "$zip" -d "$E2E_DIR"
    E2E_GAME="$E2E_DIR/$(basename "$zip" .zip)"
    [ -f "$E2E_GAME/gulpo.exe" ] || e2e_fail "no gulpo.exe in the zip's folder"
    # A Wine prefix of its own, kept beside the zip between runs; its server belongs to
    # this script's X server and ends with it.
    export WINEPREFIX="${GULPO_E2E_WINEPREFIX:-$(dirname "$zip")/wine-e2e}"
    export WINEDEBUG="${WINEDEBUG:--all}"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        WINEDEBUG=-all wineboot -i >/dev/null 2>&1 || e2e_fail "wineboot failed"
    fi
}

win_cleanup() {
    e2e_cleanup
    wineserver -k 2>/dev/null || true
}

# Starts gulpo.exe in its folder, its standard error kept in stderr.log, and waits for
# its window.
win_start_game() {
    (cd "$E2E_GAME" && exec wine gulpo.exe) 2>"$E2E_DIR/stderr.log" &
    E2E_PID=$!
    E2E_WINDOW="$(timeout 60 xdotool search --sync --name '^Gulpo$' | head -n 1)" \
        || e2e_fail "the game window did not appear"
    sleep 1
}

# The probes of the native full game (screen positions of the HUD, table and menu).
hud_shown() { e2e_above "$(e2e_brightness 120 16 0 0)" 0.02; }
game_over_shown() { e2e_above "$(e2e_redness 170 25 140 120)" 0.05; }
table_shown() {
    e2e_above "$(e2e_brightness 300 28 70 100)" 0.1 && e2e_above "$(e2e_brightness 150 14 150 200)" 0.03 \
        && ! game_over_shown
}
# The table's title alone, for a table without rows.
table_title_shown() { e2e_above "$(e2e_brightness 300 28 70 100)" 0.1 && ! game_over_shown; }
menu_shown() { ! table_shown && ! hud_shown && e2e_above "$(e2e_brightness 200 60 124 290)" 0.05; }

# From the tutorial through one game (some pellets eaten, three lives lost) to the table
# under the given name, then back to the menu and Quit: the game ends with code 0.
win_play_one_game() {
    local name="$1"
    e2e_hold Return 0.3
    e2e_wait_for 20 menu_shown || e2e_fail "the menu did not appear"
    e2e_shot windows-menu
    xdotool key --delay 100 Return
    e2e_wait_for 20 hud_shown || e2e_fail "no HUD on the play screen"
    sleep 5.5 # the start pause
    e2e_hold Left 1.5
    e2e_shot windows-play
    e2e_wait_for 600 game_over_shown || e2e_fail "the game-over screen never came"
    xdotool type --delay 150 "$name"
    sleep 0.3
    xdotool key --delay 100 Return
    e2e_wait_for 20 "${WIN_TABLE_CHECK:-table_shown}" || e2e_fail "the high-score table did not appear"
    e2e_shot windows-highscores
    e2e_hold Return 0.3
    e2e_wait_for 20 menu_shown || e2e_fail "the menu did not come back"
    e2e_hold Down 0.1
    xdotool key --delay 100 Return
    e2e_expect_exit 0
}
