#!/usr/bin/env bash
# Installs the game into a temporary prefix as a user would, starts it through the
# launcher from a fresh home folder, and checks the Debian package made by cpack: its
# files, its dependencies, and that the game runs from the unpacked package.
# Argument: the build's runnable folder (<build>/run).
set -euo pipefail

if [ -z "${GULPO_INSTALL_INNER:-}" ]; then
    export GULPO_INSTALL_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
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
[ -x "$PREFIX/lib/gulpo/gulpo" ] || fail "no game executable at lib/gulpo/gulpo"
diff <(cd "$RUN_DIR/Assets" && find . -type f | sort) \
    <(cd "$PREFIX/share/gulpo/Assets" && find . -type f | sort) >/dev/null \
    || fail "share/gulpo/Assets does not hold the built assets"
for size in 16 32 48 64 128 256; do
    [ -f "$PREFIX/share/icons/hicolor/${size}x${size}/apps/gulpo.png" ] || fail "no ${size}x${size} icon"
done
desktop-file-validate "$PREFIX/share/applications/gulpo.desktop" || fail "the desktop entry is not valid"
grep -qx 'Categories=Game;ArcadeGame;' "$PREFIX/share/applications/gulpo.desktop" \
    || fail "the desktop entry is not in Game;ArcadeGame;"
pass "cmake --install puts game, assets, launcher, desktop entry and icons under the prefix"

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

# --- the Debian package ------------------------------------------------------------------
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$WORK/cpack.log")"
DEB="$(ls "$WORK/package"/gulpo_*.deb)"
dpkg-deb -c "$DEB" >"$WORK/contents.txt"
expect_entry() {
    grep -q -- "$1 .* \./usr/$2\$" "$WORK/contents.txt" || fail "the package lacks usr/$2 ($1)"
}
expect_entry '-rwxr-xr-x' bin/gulpo
expect_entry '-rwxr-xr-x' lib/gulpo/gulpo
expect_entry '-rw-r--r--' share/applications/gulpo.desktop
for asset in Sprites/Map.png "Sprites/Gulpo Death.png" Fonts/GameFont.ttf Audio/gulpo_menu.wav; do
    expect_entry '-rw-r--r--' "share/gulpo/Assets/$asset"
done
for size in 16 32 48 64 128 256; do
    expect_entry '-rw-r--r--' "share/icons/hicolor/${size}x${size}/apps/gulpo.png"
done
[ "$(grep -c '^-' "$WORK/contents.txt")" -eq $((3 + 6 + $(cd "$RUN_DIR/Assets" && find . -type f | wc -l))) ] \
    || fail "the package holds other files than game, launcher, entry, icons and assets"
DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
for library in libsfml-graphics2.5 libsfml-window2.5 libsfml-system2.5 libsfml-audio2.5 libsqlite3-0; do
    grep -qE "(^|, )$library( |,|\$)" <<<"$DEPENDS" || fail "Depends lacks $library: $DEPENDS"
done
pass "the package holds every file at its place and depends on SFML and SQLite ($DEPENDS)"

# --- the unpacked package runs, with XDG_DATA_HOME set -------------------------------------
dpkg-deb -x "$DEB" "$WORK/root"
play_and_quit "$WORK/root/usr/bin/gulpo" XDG_DATA_HOME="$WORK/xdg" HOME="$HOME_DIR"
[ "$(readlink -f "$WORK/xdg/gulpo/Assets")" = "$(readlink -f "$WORK/root/usr/share/gulpo/Assets")" ] \
    || fail "the packaged launcher did not use \$XDG_DATA_HOME/gulpo"
[ -d "$WORK/xdg/gulpo/Database" ] || fail "no Database/ under \$XDG_DATA_HOME/gulpo"
pass "the packaged game starts from \$XDG_DATA_HOME/gulpo and quits with code 0"

echo "$PASSED passed, 0 failed"
