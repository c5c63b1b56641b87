#!/usr/bin/env bash
# A real keyboard with key repeat on, through one game: Enter held on the tutorial
# leaves it and its repeats start the game from the menu; Right and Left held together
# take Right; a letter held fills the three name slots and Backspace held
# clears them; Enter held from the confirmation with Down pressed leaves the table, and
# only Down's repeats reach the menu, where they move the highlight to Quit. Checks the
# screens by pixel probes and the stored name with the sqlite3 tool.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
e2e_with_display "$@"

# Keeps the picture that showed the fault, when screenshots are kept.
fail() {
    e2e_shot "failure"
    e2e_fail "$@"
}

# The pellets left and right of the start, at columns 12 and 15 of row 23, read from one
# screenshot together with the score line: while the character dies neither the maze
# nor the score line is drawn. A pellet under the character is neither shown nor gone.
pellet_and_score() {
    local shot="$E2E_DIR/shot.png"
    import -window "$E2E_WINDOW" -depth 8 "$shot"
    convert "$shot" -colorspace sRGB -crop "6x6+$(($1 - 3))+405" +repage -format '%[fx:mean] ' info:
    convert "$shot" -colorspace sRGB -crop 120x16+0+0 +repage -format '%[fx:mean]' info:
}
pellet_shown() {
    local p s
    read -r p s <<<"$(pellet_and_score "$1")"
    e2e_above "$p" 0.03 && ! e2e_above "$p" 0.3 && e2e_above "$s" 0.02
}
pellet_gone() {
    local p s
    read -r p s <<<"$(pellet_and_score "$1")"
    ! e2e_above "$p" 0.01 && e2e_above "$s" 0.02
}
LEFT_PELLET=200
RIGHT_PELLET=248

slots_filled() {
    local count=0 slot
    for slot in 0 1 2; do
        if e2e_name_slot_filled "$slot"; then count=$((count + 1)); fi
    done
    echo "$count"
}
slots_are() { [ "$(slots_filled)" -eq "$1" ]; }

e2e_game_folder "$1"
# Half a second before a held key repeats, then 25 presses a second.
e2e_key_repeat 500 25
e2e_start_game

# Enter held: its press leaves the tutorial, the repeats start the game on Play.
e2e_keydown Return
e2e_wait_for 10 e2e_play_shown || fail "Enter held on the tutorial did not start a game"
e2e_keyup Return

# Two arrows held at once: of several free arrows Right wins over Left. The character
# starts facing right, so Left alone turns it first (it eats the pellet at its left),
# then Right is held as well: it must turn back and eat the pellet at its right.
e2e_keydown Left
e2e_wait_for 20 pellet_gone "$LEFT_PELLET" || fail "Left held did not move the character left"
pellet_shown "$RIGHT_PELLET" || fail "Left held: the character went right"
e2e_keydown Right
e2e_wait_for 10 pellet_gone "$RIGHT_PELLET" || fail "Left and Right held: the character did not turn right"
e2e_keyup Left Right
e2e_shot "two-arrows"

e2e_wait_for 300 e2e_game_over_shown || fail "the game-over screen never came"
slots_are 0 || fail "the name slots are not empty at first"

# A letter held fills the three slots by its repeats; further repeats change nothing.
e2e_keydown k
e2e_wait_for 10 slots_are 3 || fail "a held letter did not fill the three slots"
sleep 0.5
e2e_keyup k
e2e_shot "name-filled"
# Backspace held clears them all.
e2e_keydown BackSpace
e2e_wait_for 10 slots_are 0 || fail "Backspace held did not clear the slots"
e2e_keyup BackSpace
e2e_hold k 1.2
e2e_wait_for 5 slots_are 3 || fail "the held letter did not fill the slots again"

# Enter held confirms; Down pressed before Enter repeats leaves the table (a key press
# while Enter is held) and takes over the repeat, so that only Down's repeats reach the
# menu: the highlight moves to Quit and no game starts.
xdotool keydown Return sleep 0.1 keydown Down
e2e_wait_for 10 e2e_quit_lit || fail "Down's repeats did not move the highlight to Quit"
e2e_keyup Down Return
e2e_holds_for 1 e2e_quit_lit || fail "the menu did not stay on Quit"
e2e_shot "menu-quit"

e2e_hold Return 0.3
e2e_expect_exit 0

DB="$E2E_DIR/Database/highscores.db"
names="$(sqlite3 "$DB" 'SELECT NAME FROM PLAYERS ORDER BY ID')"
[ "$names" = "zyx
kkk" ] || fail "unexpected players: $names"
echo "1 passed, 0 failed"
