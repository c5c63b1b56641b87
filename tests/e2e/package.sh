#!/usr/bin/env bash
# The Debian package as Debian's checkers and a player get it. Builds it once with
# scripts/deb, checks it with lintian, hardening-check, appstreamcli,
# desktop-file-validate and man, then installs a stand-in for the 1.0.0 package (its
# places: /usr/bin/gulpo, /usr/lib/gulpo/gulpo, /usr/share/gulpo/Assets), plays a whole
# game with it, upgrades to the new package with apt, plays again, and removes the
# package. Installing needs root (CI runs as root); the install part holds a lock, so
# two suites on one machine take turns.
set -euo pipefail
source "$(dirname "$0")/lib/common.bash"
# An X server of its own whose keys do not repeat for 5 s: on a busy machine a held Enter
# could otherwise repeat, and a repeated Enter in the menu starts a game.
if [ -z "${GULPO_E2E_INNER:-}" ]; then
    export GULPO_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset -ardelay 5000" bash "$0" "$@"
fi
e2e_with_display "$@"

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
WORK="$(mktemp -d /tmp/gulpo-package.XXXXXX)"
E2E_DIR="$WORK"
PASSED=0
INSTALLED=""
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || e2e_fail "installing the package needs root or sudo without a password"
    SUDO="sudo -n"
fi

cleanup() {
    if [ -n "${E2E_PID:-}" ] && kill -0 "$E2E_PID" 2>/dev/null; then kill "$E2E_PID" 2>/dev/null || true; fi
    if [ -n "$INSTALLED" ]; then
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -qq gulpo >/dev/null 2>&1 || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

pass() {
    echo "ok: $*"
    PASSED=$((PASSED + 1))
}

# --- one package build ------------------------------------------------------------------
# GULPO_PACKAGE_DEB and GULPO_PACKAGE_LOG name a package made before by scripts/deb and
# its build log (GULPO_DEB_LOG), to check it again without building it again.
if [ -n "${GULPO_PACKAGE_DEB:-}" ]; then
    DEB="$GULPO_PACKAGE_DEB"
    cp "${GULPO_PACKAGE_LOG:?the build log of GULPO_PACKAGE_DEB}" "$WORK/build.log"
else
    start=$SECONDS
    GULPO_DEB_LOG="$WORK/build.log" "$ROOT/scripts/deb" "$WORK/dist" >"$WORK/deb.out" 2>&1 \
        || e2e_fail "scripts/deb failed: $(cat "$WORK/deb.out")"
    DEB="$(tail -n 1 "$WORK/deb.out")"
    echo "scripts/deb took $((SECONDS - start)) s"
fi
VERSION="$(sed -n 's/^project(Gulpo VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")"
RELEASE="$(. /etc/os-release && echo "${VERSION_ID%%.*}")"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION-1~deb${RELEASE}u1" ] \
    || e2e_fail "the package's version $(dpkg-deb -f "$DEB" Version) is not $VERSION-1~deb${RELEASE}u1"
NEW="$WORK/new"
dpkg-deb -x "$DEB" "$NEW"

# --- Debian's checkers ----------------------------------------------------------------
# lintian warns once that it runs as root; any other line is a tag.
lintian --pedantic --display-info --display-experimental "$DEB" 2>&1 \
    | grep -v '^running with root privileges is not recommended!$' >"$WORK/lintian.txt" || true
[ ! -s "$WORK/lintian.txt" ] || e2e_fail "lintian reports: $(cat "$WORK/lintian.txt")"
pass "lintian --pedantic --display-info --display-experimental prints no tag"

GAME="$NEW/usr/libexec/gulpo/gulpo"
hardening-check "$GAME" >"$WORK/hardening.txt" || true
for check in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
    grep -q "^ $check: yes" "$WORK/hardening.txt" || e2e_fail "hardening-check: $(cat "$WORK/hardening.txt")"
done
# hardening-check finds fortified calls only where the compiler knows a buffer's size,
# and the game has none; so the build log shows that every compile had the flag.
compiles="$(grep -E '(c\+\+|g\+\+)(-[0-9]+)? .* -c ' "$WORK/build.log" | grep -c -- '/src/' || true)"
[ "$compiles" -gt 0 ] || e2e_fail "no compile of the game's sources in the build log"
unfortified="$(grep -E '(c\+\+|g\+\+)(-[0-9]+)? .* -c ' "$WORK/build.log" | grep -- '/src/' \
    | grep -v -- '-D_FORTIFY_SOURCE=[23]' || true)"
[ -z "$unfortified" ] || e2e_fail "compiled without fortify: $unfortified"
pass "the game is PIE, stack-protected, relro, bound at start, and each of $compiles compiles had fortify"

appstreamcli validate --pedantic --no-net "$NEW"/usr/share/metainfo/*.metainfo.xml >"$WORK/appstream.txt" 2>&1 \
    || true
# AppStream 1.0 asks for a homepage, which the project does not have yet: there that one
# warning, and nothing else, is allowed (the package overrides lintian's report of it).
allowed='^\s*$|Validation was successful\.$'
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' appstream)" ge 1.0; then
    allowed="$allowed|^W: [a-z0-9.]+:~: url-homepage-missing$|Validation failed: warnings: 1$"
fi
[ -z "$(grep -v -E "$allowed" "$WORK/appstream.txt")" ] || e2e_fail "appstreamcli: $(cat "$WORK/appstream.txt")"
grep -q -E 'Validation (was successful|failed: warnings: 1$)' "$WORK/appstream.txt" \
    || e2e_fail "appstreamcli: $(cat "$WORK/appstream.txt")"
desktop-file-validate "$NEW"/usr/share/applications/*.desktop >"$WORK/desktop.txt" 2>&1 \
    || e2e_fail "desktop-file-validate: $(cat "$WORK/desktop.txt")"
[ ! -s "$WORK/desktop.txt" ] || e2e_fail "desktop-file-validate: $(cat "$WORK/desktop.txt")"
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$NEW/usr/share/man/man6/gulpo.6.gz" 2>"$WORK/man.txt" >/dev/null || e2e_fail "man: $(cat "$WORK/man.txt")"
[ ! -s "$WORK/man.txt" ] || e2e_fail "man --warnings: $(cat "$WORK/man.txt")"
grep -q "Gulpo $VERSION" <(zcat "$NEW/usr/share/man/man6/gulpo.6.gz") || e2e_fail "the manual page is not of $VERSION"
grep -q "<release version=\"$VERSION\"" "$NEW"/usr/share/metainfo/*.metainfo.xml \
    || e2e_fail "the listing has no release $VERSION"
pass "the listing, the menu entry and the manual page pass their validators without a warning"

# --- a stand-in for the 1.0.0 package, at that package's places ----------------------
OLD="$WORK/old"
mkdir -p "$OLD/DEBIAN" "$OLD/usr/bin" "$OLD/usr/lib/gulpo" "$OLD/usr/share/gulpo" "$OLD/usr/share/applications"
cp "$GAME" "$OLD/usr/lib/gulpo/gulpo"
cp -r "$NEW/usr/share/games/gulpo/Assets" "$OLD/usr/share/gulpo/"
# 1.0.0's launcher made the same per-user folder, with its link to /usr/share/gulpo/Assets.
sed -e 's|@GULPO_LAUNCHER_TO_EXEC@|../lib/gulpo|' -e 's|@GULPO_LAUNCHER_TO_DATA@|../share/gulpo|' \
    "$ROOT/packaging/gulpo.sh.in" >"$OLD/usr/bin/gulpo"
chmod 755 "$OLD/usr/bin/gulpo"
sed 's/^Icon=.*/Icon=gulpo/' "$NEW"/usr/share/applications/*.desktop >"$OLD/usr/share/applications/gulpo.desktop"
cat >"$OLD/DEBIAN/control" <<EOF
Package: gulpo
Version: 1.0.0
Architecture: $(dpkg --print-architecture)
Maintainer: The Gulpo developers <gulpo@localhost>
Depends: $(dpkg-deb -f "$DEB" Depends)
Section: games
Priority: optional
Description: maze-chase arcade game
 A stand-in for the first release, at its places, for the upgrade test.
EOF
dpkg-deb --root-owner-group -b "$OLD" "$WORK/gulpo_1.0.0.deb" >/dev/null

# --- playing ----------------------------------------------------------------------------

PLAYER_HOME="$WORK/home"
mkdir "$PLAYER_HOME"
FOLDER="$PLAYER_HOME/.local/share/gulpo"

# Starts a launcher as the player would, from any folder, and waits for the window.
start_launcher() {
    (cd / && exec env -u XDG_DATA_HOME HOME="$PLAYER_HOME" "$1") >"$WORK/game.log" 2>&1 &
    E2E_PID=$!
    E2E_WINDOW="$(timeout 20 xdotool search --sync --name '^Gulpo$' | head -n 1)" \
        || e2e_fail "the game window did not appear: $(cat "$WORK/game.log")"
    sleep 0.5
    e2e_hold Return 0.3 # leaves the tutorial
    e2e_wait_for 15 e2e_menu_shown || e2e_fail "the menu did not appear (play screen shown: \
$(e2e_hud_shown && echo yes || echo no); Assets: $(readlink "$FOLDER/Assets"); $(cat "$WORK/game.log"))"
}

quit_from_menu() {
    e2e_hold Down 0.1
    xdotool key --delay 100 Return
    e2e_expect_exit 0
    ! grep -i "failed to load" "$WORK/game.log" || e2e_fail "the game could not load its files"
}

# A whole game without steering, lost to the ghosts, stored under a name.
play_a_game() {
    xdotool key --delay 100 Return # Play
    e2e_wait_for 15 e2e_hud_shown || e2e_fail "no HUD on the play screen"
    e2e_wait_for 400 e2e_game_over_shown || e2e_fail "the game-over screen never came"
    xdotool type --delay 150 "$1"
    sleep 0.3
    xdotool key --delay 100 Return
    e2e_wait_for 15 e2e_table_shown || e2e_fail "the high-score table did not appear"
    e2e_hold Return 0.3
    e2e_wait_for 15 e2e_menu_shown || e2e_fail "the menu did not come back"
}

# The names of the stored games, oldest first, after the row a new table starts with.
names() {
    sqlite3 "$FOLDER/Database/highscores.db" \
        'SELECT NAME FROM SCORES JOIN PLAYERS ON PLAYERS.ID = SCORES.PID ORDER BY SCORES.ID' | tr '\n' ' ' | sed 's/^/ /'
}

# Every asset of the package, reached through the per-user folder's link.
every_picture_there() {
    (cd "$NEW/usr/share/games/gulpo/Assets" && find . -type f) | while read -r file; do
        cmp -s "$FOLDER/Assets/$file" "$NEW/usr/share/games/gulpo/Assets/$file" || return 1
    done
}

apt_install() {
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$1" >"$WORK/apt.log" 2>&1 \
        || e2e_fail "apt-get install $1 failed: $(cat "$WORK/apt.log")"
}

exec 9>/tmp/gulpo-package-test.lock
flock -w 1800 9 || e2e_fail "another package test kept the lock for half an hour"
! dpkg-query -W gulpo >/dev/null 2>&1 || e2e_fail "gulpo is installed on this system already; the test installs and removes it"
INSTALLED=1

apt_install "$WORK/gulpo_1.0.0.deb"
start_launcher /usr/bin/gulpo
play_a_game OLD
quit_from_menu
[ "$(readlink "$FOLDER/Assets")" = /usr/share/gulpo/Assets ] || e2e_fail "the 1.0.0 folder's link: $(readlink "$FOLDER/Assets")"
OLD_NAMES="$(names)"
[[ "$OLD_NAMES" == *" OLD " ]] || e2e_fail "after the 1.0.0 game the table holds: $OLD_NAMES"
pass "the 1.0.0 stand-in installs, and its game is stored in the per-user folder"

apt_install "$DEB"
[ "$(dpkg-query -W -f='${Version}' gulpo)" = "$VERSION-1~deb${RELEASE}u1" ] || e2e_fail "the upgrade did not happen"
[ ! -e /usr/share/gulpo ] && [ ! -e /usr/bin/gulpo ] && [ ! -e /usr/lib/gulpo ] \
    || e2e_fail "the upgrade left the old places behind"
[ ! -e "$FOLDER/Assets" ] || e2e_fail "the old link still leads somewhere, so the upgrade is not tested"
SUM_BEFORE="$(sha256sum <"$FOLDER/Database/highscores.db")"
start_launcher /usr/games/gulpo
[ "$(sha256sum <"$FOLDER/Database/highscores.db")" = "$SUM_BEFORE" ] || e2e_fail "the start changed the score file"
[ "$(readlink "$FOLDER/Assets")" = /usr/share/games/gulpo/Assets ] || e2e_fail "the link was not re-pointed: $(readlink "$FOLDER/Assets")"
every_picture_there || e2e_fail "a picture, the font or a sound is missing through the link"
play_a_game NEW
quit_from_menu
[ "$(names)" = "${OLD_NAMES}NEW " ] || e2e_fail "after the upgrade the table holds: $(names)"
SUM_AFTER="$(sha256sum <"$FOLDER/Database/highscores.db")"
pass "after the upgrade the launcher re-points the link; every score and picture is there and a new game is stored"

code=0
(cd / && env HOME="$PLAYER_HOME" XDG_DATA_HOME=/proc/no-such-place /usr/games/gulpo) >"$WORK/out.txt" 2>&1 || code=$?
[ "$code" -eq 1 ] && grep -q "cannot create the game folder /proc/no-such-place/gulpo" "$WORK/out.txt" \
    || e2e_fail "an unusable folder: code $code, $(cat "$WORK/out.txt")"
pass "the installed launcher says so and exits with 1 when the folder cannot be made"

DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -qq gulpo >"$WORK/apt.log" 2>&1 || e2e_fail "apt-get purge failed: $(cat "$WORK/apt.log")"
INSTALLED=""
left="$(find /usr -iname '*gulpo*' 2>/dev/null || true)"
[ -z "$left" ] || e2e_fail "the removal left: $left"
[ "$(sha256sum <"$FOLDER/Database/highscores.db")" = "$SUM_AFTER" ] || e2e_fail "the removal changed the player's scores"
pass "removing the package leaves nothing under /usr and keeps the player's scores"

echo "$PASSED passed, 0 failed"
