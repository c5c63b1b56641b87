#!/usr/bin/env bash
# The released zip: exactly the game, its DLL, the assets of the native build, an empty
# Database/, the README with Windows line ends and the license texts; gulpo.exe a GUI
# program with its icon and version information that imports only Windows' own DLLs and
# openal32.dll. Every library linked into gulpo.exe (from the linker's map) and every DLL
# it imports is named in the table of notices, and the zip carries exactly the notices
# that the table gives for them.
# usage: zip_contents.sh ZIP NATIVE_ASSETS VERSION LINK_MAP LINKED_LIBRARIES_TABLE
set -euo pipefail
ZIP="$1"
ASSETS="$2"
VERSION="$3"
MAP="$4"
TABLE="$5"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -f "$ZIP" ] || fail "no zip at $ZIP (scripts/windows makes it)"
top="$(basename "$ZIP" .zip)"

expected="$( (
    printf '%s\n' "$top/" "$top/gulpo.exe" "$top/openal32.dll" "$top/README.txt" "$top/Database/" \
        "$top/licenses/" "$top/Assets/"
    # Sprites/fruit.png, the same picture as Sprites/Fruit.png, is one file with it on Windows.
    (cd "$ASSETS" && find . -mindepth 1 -type d -printf "$top/Assets/%P/\n" -o -type f ! -path ./Sprites/fruit.png -printf "$top/Assets/%P\n")
) | LC_ALL=C sort)"
actual="$(unzip -Z1 "$ZIP" | grep -v "^$top/licenses/." | LC_ALL=C sort)"
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the zip's file list differs (< expected, > in the zip)"
fi

WORK="$(mktemp -d /tmp/gulpo-win-zip.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
unzip -q "$ZIP" -d "$WORK"
# The asset files are the native build's, byte for byte.
while IFS= read -r -d '' file; do
    cmp -s "$ASSETS/$file" "$WORK/$top/Assets/$file" || fail "$file differs from the native build's"
done < <(cd "$ASSETS" && find . -type f ! -path ./Sprites/fruit.png -print0)

headers="$(x86_64-w64-mingw32-objdump -p "$WORK/$top/gulpo.exe")"
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "gulpo.exe is not a GUI program"
imports="$(grep 'DLL Name:' <<<"$headers" | awk '{print $3}' | tr 'A-Z' 'a-z' | sort)"
system_dlls=" advapi32.dll gdi32.dll kernel32.dll msvcrt.dll opengl32.dll user32.dll winmm.dll ole32.dll shell32.dll ws2_32.dll "
for dll in $imports; do
    if [ "$dll" != openal32.dll ] && [[ "$system_dlls" != *" $dll "* ]]; then
        fail "gulpo.exe imports $dll, which is neither a Windows system DLL nor openal32.dll"
    fi
done
grep -qx openal32.dll <<<"$imports" || fail "gulpo.exe does not import openal32.dll"

# The resources: icon images (type 3), the icon group (14) and the version information (16)
# with the game's version.
types="$(grep -E '^[0-9a-f]+   Entry: ID: ' <<<"$headers" | awk '{print $4}' | tr -d ',')"
for type in 0x000003 0x00000e 0x000010; do
    grep -qx "$type" <<<"$types" || fail "gulpo.exe has no resource of type $type"
done
strings -el "$WORK/$top/gulpo.exe" | grep -A1 -x ProductVersion | grep -qx "$VERSION" \
    || fail "gulpo.exe does not carry the version $VERSION"

# Windows' Notepad up to Windows 10 needs CR LF line ends.
readme="$WORK/$top/README.txt"
[ -s "$readme" ] || fail "README.txt is empty"
if grep -qv $'\r$' "$readme" || [ "$(tail -c 2 "$readme" | od -An -c | tr -d ' ')" != '\r\n' ]; then
    fail "README.txt has a line that does not end in CR LF"
fi
grep -q "Gulpo $VERSION for Windows" "$readme" || fail "README.txt does not name the version $VERSION"

# What is linked: each archive the linker took a member of, and each object file it
# loaded, as the map names them; and the DLLs gulpo.exe imports.
[ -f "$MAP" ] || fail "no link map at $MAP"
linked="$( (
    sed -n '/^Archive member included/,/^Discarded input sections/p' "$MAP" \
        | sed -n 's/^\([^ ]*\.a\)(.*/\1/p'
    sed -n 's/^LOAD \(.*\.obj\?\)$/\1/p' "$MAP"
) | xargs -n 1 basename | LC_ALL=C sort -u)"
grep -qx libsfml-graphics-s.a <<<"$linked" || fail "the link map names no SFML archive: is $MAP a map of gulpo.exe?"
needed=()
for item in $linked $imports; do
    row="$(awk -v name="$item" '$1 == name' "$TABLE")"
    [ -n "$row" ] || fail "gulpo.exe links $item, which $(basename "$TABLE") does not name: add it with its notice"
    for notice in $(cut -d' ' -f2- <<<"$(tr -s ' ' <<<"$row")"); do
        [ "$notice" = - ] || needed+=("$notice")
    done
done
expected_notices="$(printf '%s\n' "${needed[@]}" | LC_ALL=C sort -u)"
actual_notices="$(cd "$WORK/$top/licenses" && find . -type f -printf '%P\n' | LC_ALL=C sort)"
if [ "$actual_notices" != "$expected_notices" ]; then
    diff <(echo "$expected_notices") <(echo "$actual_notices") >&2 || true
    fail "the zip's licenses/ differs from the notices of what gulpo.exe links (< needed, > in the zip)"
fi
while IFS= read -r notice; do
    [ -s "$WORK/$top/licenses/$notice" ] || fail "licenses/$notice is empty"
done <<<"$actual_notices"
echo "1 passed, 0 failed"
