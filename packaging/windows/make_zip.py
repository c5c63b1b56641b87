"""Packs a folder into the release zip so that the same files always give the same bytes.

usage: python3 make_zip.py STAGE_DIR OUT.zip [SOURCE_DIR]

Every file and folder below STAGE_DIR goes into the zip under its path relative to
STAGE_DIR (the folder itself is not an entry), in byte order of the names, with the time
of SOURCE_DATE_EPOCH, else of the last commit of SOURCE_DIR, and fixed permissions. The
time, order and permissions of the files on disk, the umask and the time zone of the
build do not reach the zip.
"""
import os
import subprocess
import sys
import time
import zipfile

# Zip times start in 1980 (MS-DOS dates).
EARLIEST = 315532800


def release_time(source_dir):
    value = os.environ.get("SOURCE_DATE_EPOCH")
    if not value and source_dir:
        try:
            value = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                                   capture_output=True, text=True, check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            value = None
    if not value:
        sys.exit("make_zip.py: set SOURCE_DATE_EPOCH (no git history to take the time from)")
    # Zip stores a local time without a zone; the release's clock is UTC.
    return time.gmtime(max(int(value), EARLIEST))[:6]


def entries(stage):
    names = []
    for folder, dirs, files in os.walk(stage):
        for name in dirs:
            names.append(os.path.relpath(os.path.join(folder, name), stage) + "/")
        for name in files:
            names.append(os.path.relpath(os.path.join(folder, name), stage))
    names = [name.replace(os.sep, "/") for name in names]
    return sorted(names, key=lambda name: name.encode("utf-8"))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    stage, target = sys.argv[1], sys.argv[2]
    date_time = release_time(sys.argv[3] if len(sys.argv) == 4 else None)
    with zipfile.ZipFile(target, "w") as archive:
        for name in entries(stage):
            info = zipfile.ZipInfo(name, date_time)
            info.create_system = 3  # Unix: the permissions below are read from the high bits
            if name.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10  # 0x10: the MS-DOS folder flag
                archive.writestr(info, b"")
                continue
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(stage, name), "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
