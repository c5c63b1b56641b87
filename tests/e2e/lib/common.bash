# Shared pieces of the end-to-end scripts: a private X server, a private copy of the
# runnable folder, and held keys (the game polls the live keyboard once a frame).

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Re-runs the calling script under its own X server unless it already has one.
e2e_with_display() {
    # Without a sound card OpenAL needs its silent output: probing for a missing device
    # again and again can crash inside the system's ALSA library.
    export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
    if [ -z "${GULPO_E2E_INNER:-}" ]; then
        export GULPO_E2E_INNER=1
        # A key held a little longer on a busy machine must not repeat: Enter held on the
        # table would start a game in the menu. The keyboard runs set their own repeat.
        exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset -ardelay 5000" bash "$0" "$@"
    fi
}

# Makes a fresh game folder: Assets/ linked to the built ones, an empty Database/.
e2e_game_folder() {
    local run_dir="$1"
    E2E_DIR="$(mktemp -d /tmp/gulpo-e2e.XXXXXX)"
    ln -s "$(cd "$run_dir" && pwd)/Assets" "$E2E_DIR/Assets"
    mkdir "$E2E_DIR/Database"
    cp "$run_dir/gulpo" "$E2E_DIR/gulpo"
    trap 'e2e_cleanup' EXIT
}

e2e_cleanup() {
    if [ -n "${E2E_PID:-}" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null || true
    fi
    if [ -n "${E2E_DIR:-}" ]; then rm -rf "$E2E_DIR"; fi
}

# Starts the game in the game folder and waits for its window.
e2e_start_game() {
    (cd "$E2E_DIR" && exec ./gulpo) 2>"$E2E_DIR/stderr.log" &
    E2E_PID=$!
    E2E_WINDOW="$(timeout 20 xdotool search --sync --name '^Gulpo$' | head -n 1)" \
        || e2e_fail "the game window did not appear"
    sleep 0.5
}

e2e_hold() {
    local key="$1" seconds="${2:-0.15}"
    xdotool keydown "$key"
    sleep "$seconds"
    xdotool keyup "$key"
    sleep 0.1
}

# Waits for the game to end by itself and checks its exit code.
e2e_expect_exit() {
    local expected="$1" waited=0
    while kill -0 "$E2E_PID" 2>/dev/null; do
        sleep 0.2
        waited=$((waited + 1))
        if [ "$waited" -gt 100 ]; then e2e_fail "the game did not end by itself"; fi
    done
    local code=0
    wait "$E2E_PID" || code=$?
    E2E_PID=""
    [ "$code" -eq "$expected" ] || e2e_fail "exit code $code, expected $expected"
}

# Reads the RGB colour of one window pixel from a fresh screenshot.
e2e_pixel() {
    local x="$1" y="$2"
    import -window "$E2E_WINDOW" -crop "1x1+$x+$y" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}

# Mean brightness (0 to 1) of a window rectangle in a fresh screenshot, and of its red
# channel minus the others (positive where the rectangle is mostly red).
e2e_brightness() {
    local w="$1" h="$2" x="$3" y="$4"
    import -window "$E2E_WINDOW" -crop "${w}x${h}+${x}+${y}" +repage -colorspace sRGB \
        -format '%[fx:mean]' info:
}

e2e_redness() {
    local w="$1" h="$2" x="$3" y="$4"
    import -window "$E2E_WINDOW" -crop "${w}x${h}+${x}+${y}" +repage -colorspace sRGB \
        -format '%[fx:mean.r - (mean.g + mean.b) / 2]' info:
}

# True when the first number is greater than the second.
e2e_above() {
    awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}

# Waits up to a number of seconds for a command to succeed, checking twice a second.
e2e_wait_for() {
    local seconds="$1"
    shift
    local tries=$((seconds * 2))
    while ((tries-- > 0)); do
        if "$@"; then return 0; fi
        if [ -n "${E2E_PID:-}" ] && ! kill -0 "$E2E_PID" 2>/dev/null; then
            e2e_fail "the game ended unexpectedly"
        fi
        sleep 0.5
    done
    return 1
}

e2e_shot() {
    if [ -n "${GULPO_E2E_SHOTS:-}" ]; then
        mkdir -p "$GULPO_E2E_SHOTS"
        import -window "$E2E_WINDOW" "$GULPO_E2E_SHOTS/$1.png"
    fi
}

# Turns the X server's key repeat on with a known delay (ms) and rate (per second), as
# on a player's desktop: a held key then sends repeated key presses.
e2e_key_repeat() {
    local delay="$1" rate="$2"
    command -v xset >/dev/null || e2e_fail "xset is needed to set the key repeat"
    xset r on
    xset r rate "$delay" "$rate"
    xset q | grep -q "auto repeat:  on" || e2e_fail "the key repeat did not turn on"
}

# Presses or lets go of one or more keys, in one go.
e2e_keydown() {
    local key
    for key in "$@"; do xdotool keydown "$key"; done
}

e2e_keyup() {
    local key
    for key in "$@"; do xdotool keyup "$key"; done
}

# Stays true for a number of seconds, checking twice a second: for things that must
# not happen.
e2e_holds_for() {
    local seconds="$1"
    shift
    local tries=$((seconds * 2))
    while ((tries-- > 0)); do
        "$@" || return 1
        sleep 0.5
    done
}


# What each screen shows, read from fresh screenshots. The menu's highlighted button is
# red and the other one blue.
e2e_play_lit() {
    e2e_above "$(e2e_redness 200 40 124 300)" 0.15 && ! e2e_above "$(e2e_redness 200 40 124 400)" -0.05
}

e2e_quit_lit() {
    e2e_above "$(e2e_redness 200 40 124 400)" 0.15 && ! e2e_above "$(e2e_redness 200 40 124 300)" -0.05
}

# The play screen: the score line in the top-left corner and the first life icon.
e2e_play_shown() {
    e2e_above "$(e2e_brightness 120 16 0 0)" 0.02 && e2e_above "$(e2e_brightness 16 16 20 530)" 0.05 \
        && ! e2e_play_lit && ! e2e_quit_lit
}

# "GAMEOVER" in red at (140, 120), and no maze wall along the top (the red ghost can
# cross that place on the play screen).
e2e_game_over_shown() {
    e2e_above "$(e2e_redness 170 25 140 120)" 0.05 && ! e2e_above "$(e2e_brightness 448 12 0 34)" 0.01
}

# "HIGHSCORES" in white at (70, 100) and the first table line at (150, 200).
e2e_table_shown() {
    e2e_above "$(e2e_brightness 300 28 70 100)" 0.1 && e2e_above "$(e2e_brightness 150 14 150 200)" 0.03 \
        && ! e2e_game_over_shown
}

# Slot i (0 to 2) of the name line holds a typed character: something above the line
# where an empty slot's underscore lies.
e2e_name_slot_filled() {
    e2e_above "$(e2e_brightness 24 30 $((150 + 48 * $1)) 380)" 0.05
}

# Runs the game as on a machine without a sound device: OpenAL gets no silent output
# chosen for it, and where this machine has a sound card, ALSA and the sound servers
# are hidden from the game.
e2e_without_sound_device() {
    unset ALSOFT_DRIVERS
    if [ -e /dev/snd ]; then
        export ALSA_CONFIG_PATH=/dev/null PULSE_SERVER=unix:/nonexistent JACK_NO_START_SERVER=1
    fi
}

# Like e2e_start_game, with each file the game writes (its standard error included)
# limited to a number of KiB. Past the limit the game is stopped (SIGXFSZ), so that a
# flood of errors cannot fill the disk; with "writes-fail" its writes fail instead.
e2e_start_game_file_limit() {
    local kib="$1" past="${2:-stop}"
    (
        cd "$E2E_DIR"
        ulimit -f "$kib"
        if [ "$past" = writes-fail ]; then trap '' XFSZ; fi
        exec ./gulpo
    ) 2>"$E2E_DIR/stderr.log" &
    E2E_PID=$!
    E2E_WINDOW="$(timeout 20 xdotool search --sync --name '^Gulpo$' | head -n 1)" \
        || e2e_fail "the game window did not appear"
    sleep 0.5
}

# The score line of the play screen, and the menu (neither the table nor play).
e2e_hud_shown() { e2e_above "$(e2e_brightness 120 16 0 0)" 0.02; }
e2e_menu_shown() { ! e2e_table_shown && ! e2e_hud_shown && e2e_above "$(e2e_brightness 200 60 124 290)" 0.05; }

# From the tutorial through one game (pellets eaten, three lives lost) to the table under
# the given name, back to the menu and Quit; the game must end with code 0.
e2e_play_one_game() {
    local name="$1"
    e2e_hold Return 0.3
    e2e_wait_for 10 e2e_menu_shown || e2e_fail "the menu did not appear"
    xdotool key --delay 100 Return
    e2e_wait_for 10 e2e_hud_shown || e2e_fail "no HUD on the play screen"
    sleep 5.5 # the start pause
    e2e_hold Left 1.5 # eats the pellets left of the start
    e2e_shot one-game-play
    e2e_wait_for 400 e2e_game_over_shown || e2e_fail "the game-over screen never came"
    xdotool type --delay 150 "$name"
    sleep 0.3
    xdotool key --delay 100 Return
    e2e_wait_for 10 e2e_table_shown || e2e_fail "the high-score table did not appear"
    e2e_shot one-game-table
    # A machine too busy to handle the press before the release misses it; Enter again on
    # the table is harmless, so it is tried once more while the table still shows.
    local tries=0
    e2e_hold Return 0.3
    until e2e_wait_for 10 e2e_menu_shown; do
        tries=$((tries + 1))
        [ "$tries" -lt 3 ] && e2e_table_shown || e2e_fail "the menu did not come back"
        e2e_hold Return 0.3
    done
    e2e_hold Down 0.1
    xdotool key --delay 100 Return # Quit
    e2e_expect_exit 0
}

# The score stored for the one game played under a name (empty when there is none), in
# the game folder given or E2E_DIR.
e2e_stored_score() {
    sqlite3 "${2:-$E2E_DIR}/Database/highscores.db" \
        "SELECT SCORE FROM SCORES JOIN PLAYERS ON PLAYERS.ID = SCORES.PID WHERE NAME = '$1'"
}

# Fails unless the game's standard error holds at most a number of bytes.
e2e_expect_quiet_stderr() {
    local bound="$1" bytes
    bytes="$(wc -c <"$E2E_DIR/stderr.log")"
    [ "$bytes" -le "$bound" ] \
        || e2e_fail "$bytes bytes on standard error (at most $bound): $(head -c 600 "$E2E_DIR/stderr.log")"
}
