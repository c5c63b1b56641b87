#!/usr/bin/env bash
# Installs the game into a temporary prefix as a user would (cmake --install), and starts
# it through the launcher from a fresh home folder. The Debian package has its own test
# (package.sh). Argument: the build's runnable folder (<build>/run).
set -euo pipefail

if [ -z "${GULPO_INSTALL_INNER:-}" ]; then
    export GULPO_INSTALL_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -ardelay 5000" bash "$0" "$@"
fi

RUN_DIR="$(cd "$1" && pwd)"
BUILD_DIR="$(dirname "$RUN_DIR")"
WORK="$(mktemp -d /tmp/gulpo-install.XXXXXX)"
GAME_PID=""
PASSED=0

cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "ok: $*"
    PASSED=$((PASSED + 1))
}

hold() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# Starts a launcher from / with the given environment changes (arguments of env), leaves
# the tutorial, moves to Quit, presses Enter and expects the game to end with code 0.
play_and_quit() {
    local launcher="$1"
    shift
    (cd / && exec env "$@" "$launcher") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    timeout 20 xdotool search --sync --name '^Gulpo$' >/dev/null \
        || fail "the game window did not appear: $(cat "$WORK/game.log")"
    sleep 0.5
    hold Return 0.3
    sleep 0.3
    hold Down 0.1
    sleep 0.1
    xdotool key --delay 100 Return
    local waited=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        sleep 0.2
        waited=$((waited + 1))
        [ "$waited" -le 100 ] || fail "the game did not end by Enter on Quit"
    done
    local code=0
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    [ "$code" -eq 0 ] || fail "the launcher ended with code $code: $(cat "$WORK/game.log")"
}

# The home folder may hold the game's data under ~/.local and a cache folder ~/.cache
# (the XDG rules allow any program a cache there, e.g. Mesa's shader cache); anything
# else, or a ~/.cache that is not a folder, was written where it does not belong.
check_home_holds_only_game_and_cache() {
    local entry stray=()
    for entry in "$1"/.[!.]* "$1"/..?* "$1"/*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        case "${entry##*/}" in
        .local | .cache) [ -d "$entry" ] && [ ! -L "$entry" ] || stray+=("${entry##*/}") ;;
        *) stray+=("${entry##*/}") ;;
        esac
    done
    ((${#stray[@]} == 0)) || fail "something outside ~/.local and ~/.cache was written to the home folder: ${stray[*]}"
}

# Everything under a folder with type, link target and size, to see that nothing changed.
snapshot() {
    find "$1" -printf '%p %y %l %s %T@\n' | sort
}

# --- cmake --install into a prefix -------------------------------------------------------
PREFIX="$WORK/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" \
    || fail "cmake --install failed: $(cat "$WORK/install.log")"
[ -x "$PREFIX/bin/gulpo" ] || fail "no launcher at bin/gulpo"
[ -x "$PREFIX/libexec/gulpo/gulpo" ] || fail "no game executable at libexec/gulpo/gulpo"
diff <(cd "$RUN_DIR/Assets" && find . -type f | sort) \
    <(cd "$PREFIX/share/gulpo/Assets" && find . -type f | sort) >/dev/null \
    || fail "share/gulpo/Assets does not hold the built assets"
for size in 16 32 48 64 128 256; do
    [ -f "$PREFIX/share/icons/hicolor/${size}x${size}/apps/org.gulpo.gulpo.png" ] || fail "no ${size}x${size} icon"
done
desktop-file-validate "$PREFIX/share/applications/org.gulpo.gulpo.desktop" || fail "the desktop entry is not valid"
grep -qx 'Categories=Game;ArcadeGame;' "$PREFIX/share/applications/org.gulpo.gulpo.desktop" \
    || fail "the desktop entry is not in Game;ArcadeGame;"
# The listing, the entry and the icon share one name; the listing points at the entry.
grep -qx 'Icon=org.gulpo.gulpo' "$PREFIX/share/applications/org.gulpo.gulpo.desktop" \
    || fail "the desktop entry does not name the icon org.gulpo.gulpo"
grep -q '<launchable type="desktop-id">org.gulpo.gulpo.desktop</launchable>' \
    "$PREFIX/share/metainfo/org.gulpo.gulpo.metainfo.xml" || fail "the listing does not launch the desktop entry"
grep -q "/share/gulpo/Assets/" "$PREFIX/share/man/man6/gulpo.6" \
    || fail "the manual page does not name the installed assets' place"
pass "cmake --install puts game, assets, launcher, desktop entry, listing, manual page and icons under the prefix"

# --- first start: the launcher makes the player's folder under ~/.local/share ------------
HOME_DIR="$WORK/home"
mkdir "$HOME_DIR"
FOLDER="$HOME_DIR/.local/share/gulpo"
play_and_quit "$PREFIX/bin/gulpo" -u XDG_DATA_HOME HOME="$HOME_DIR"
[ -d "$FOLDER/Database" ] || fail "no Database/ in $FOLDER"
[ -L "$FOLDER/Assets" ] || fail "Assets/ in $FOLDER is not a link"
[ "$(readlink -f "$FOLDER/Assets")" = "$(readlink -f "$PREFIX/share/gulpo/Assets")" ] \
    || fail "Assets/ does not lead to the installed assets"
pass "the first start makes ~/.local/share/gulpo and the game quits with code 0"

# --- second start: same folder, nothing changed, the scores untouched ----------------------
head -c 8192 /dev/urandom >"$FOLDER/Database/highscores.db"
SUM_BEFORE="$(sha256sum <"$FOLDER/Database/highscores.db")"
snapshot "$FOLDER" >"$WORK/before.txt"
play_and_quit "$PREFIX/bin/gulpo" -u XDG_DATA_HOME HOME="$HOME_DIR"
[ "$(sha256sum <"$FOLDER/Database/highscores.db")" = "$SUM_BEFORE" ] || fail "highscores.db was changed"
snapshot "$FOLDER" >"$WORK/after.txt"
diff "$WORK/before.txt" "$WORK/after.txt" >&2 || fail "the second start changed the game folder"
check_home_holds_only_game_and_cache "$HOME_DIR"
pass "a second start reuses the folder and leaves an existing database untouched"

# --- $XDG_DATA_HOME, with the stale link of an older installation elsewhere -------------
mkdir -p "$WORK/xdg/gulpo/Database"
ln -s /usr/share/gulpo/Assets "$WORK/xdg/gulpo/Assets" # where 1.0.0 kept them
head -c 8192 /dev/urandom >"$WORK/xdg/gulpo/Database/highscores.db"
SUM_BEFORE="$(sha256sum <"$WORK/xdg/gulpo/Database/highscores.db")"
play_and_quit "$PREFIX/bin/gulpo" XDG_DATA_HOME="$WORK/xdg" HOME="$HOME_DIR"
[ "$(readlink "$WORK/xdg/gulpo/Assets")" = "$(readlink -f "$PREFIX/share/gulpo/Assets")" ] \
    || fail "the stale link was not re-pointed: $(readlink "$WORK/xdg/gulpo/Assets")"
[ "$(sha256sum <"$WORK/xdg/gulpo/Database/highscores.db")" = "$SUM_BEFORE" ] || fail "highscores.db was changed"
pass "the launcher uses \$XDG_DATA_HOME/gulpo and re-points a stale link, scores untouched"

# --- folders that cannot be used: a clear message and a non-zero exit ---------------------
touch "$WORK/not-a-folder"
code=0
XDG_DATA_HOME="$WORK/not-a-folder" HOME="$HOME_DIR" "$PREFIX/bin/gulpo" >"$WORK/out.txt" 2>&1 || code=$?
[ "$code" -ne 0 ] || fail "the launcher succeeded without a game folder"
grep -q "cannot create the game folder $WORK/not-a-folder/gulpo" "$WORK/out.txt" \
    || fail "unclear message when the folder cannot be made: $(cat "$WORK/out.txt")"
mkdir -p "$WORK/own/gulpo/Assets"
code=0
XDG_DATA_HOME="$WORK/own" HOME="$HOME_DIR" "$PREFIX/bin/gulpo" >"$WORK/out.txt" 2>&1 || code=$?
[ "$code" -ne 0 ] || fail "the launcher replaced or used a real Assets folder"
[ -d "$WORK/own/gulpo/Assets" ] && [ ! -L "$WORK/own/gulpo/Assets" ] || fail "a real Assets folder was replaced"
grep -q "is not a link to the installed assets" "$WORK/out.txt" \
    || fail "unclear message for a real Assets folder: $(cat "$WORK/out.txt")"
pass "an unusable game folder gives a clear message and a non-zero exit"

echo "$PASSED passed, 0 failed"
