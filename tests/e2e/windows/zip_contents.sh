#!/usr/bin/env bash
# The released zip: exactly the game, its DLL, the assets of the native build, an empty
# Database/, the README and the license texts; gulpo.exe a GUI program with its icon and
# version information that imports only Windows' own DLLs and openal32.dll.
set -euo pipefail
ZIP="$1"
ASSETS="$2"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -f "$ZIP" ] || fail "no zip at $ZIP (scripts/windows makes it)"
top="$(basename "$ZIP" .zip)"

expected="$( (
    printf '%s\n' "$top/gulpo.exe" "$top/openal32.dll" "$top/README.txt" "$top/Database/" \
        "$top/licenses/" "$top/licenses/SFML.txt" "$top/licenses/OpenAL-Soft.txt" "$top/licenses/LGPL-2.txt" \
        "$top/Assets/"
    # Sprites/fruit.png, the same picture as Sprites/Fruit.png, is one file with it on Windows.
    (cd "$ASSETS" && find . -mindepth 1 -type d -printf "$top/Assets/%P/\n" -o -type f ! -path ./Sprites/fruit.png -printf "$top/Assets/%P\n")
) | LC_ALL=C sort)"
actual="$(unzip -Z1 "$ZIP" | LC_ALL=C sort)"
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
VERSION="$3"
types="$(grep -E '^[0-9a-f]+   Entry: ID: ' <<<"$headers" | awk '{print $4}' | tr -d ',')"
for type in 0x000003 0x00000e 0x000010; do
    grep -qx "$type" <<<"$types" || fail "gulpo.exe has no resource of type $type"
done
strings -el "$WORK/$top/gulpo.exe" | grep -A1 -x ProductVersion | grep -qx "$VERSION" \
    || fail "gulpo.exe does not carry the version $VERSION"
echo "1 passed, 0 failed"
