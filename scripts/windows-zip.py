#!/usr/bin/env python3
"""The portable zip of the Windows build, with its names flagged as UTF-8.

    windows-zip.py write ZIP FOLDER   packs FOLDER (its name the zip's top folder)
    windows-zip.py check ZIP NAME     fails unless every entry is flagged UTF-8
                                      and the entry NAME is there

Info-ZIP's zip writes a name such as ČTIMNE.txt as UTF-8 bytes without the
flag (bit 11 of the general purpose flags), so Windows reads it in the
system's old code page. Here every entry carries the flag, whatever its name;
the entries are sorted and dated by the files, so the same files give the
same zip.
"""
import os
import sys
import zipfile

UTF8_NAMES = 0x800


class Utf8Entry(zipfile.ZipInfo):
    """An entry whose name is written as UTF-8 and flagged so, even when it is
    ASCII (zipfile flags only other names, and clears the flags it is given)."""

    def _encodeFilenameFlags(self):
        return self.filename.encode("utf-8"), self.flag_bits | UTF8_NAMES


def write(zip_path, folder):
    folder = os.path.abspath(folder)
    top = os.path.dirname(folder)
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for here, dirs, files in os.walk(folder):
            dirs.sort()
            for name in [""] + sorted(files):
                path = os.path.join(here, name) if name else here
                info = Utf8Entry.from_file(path, os.path.relpath(path, top))
                if name:
                    info.compress_type = zipfile.ZIP_DEFLATED
                    with open(path, "rb") as source:
                        archive.writestr(info, source.read(), compresslevel=9)
                else:
                    archive.writestr(info, b"")


def check(zip_path, wanted):
    with zipfile.ZipFile(zip_path) as archive:
        entries = archive.infolist()
        unflagged = [e.filename for e in entries if not e.flag_bits & UTF8_NAMES]
        names = [e.filename.split("/", 1)[-1] for e in entries]
    for name in unflagged:
        print(f"      not flagged UTF-8: {name}")
    if wanted not in names:
        print(f"      missing: {wanted}")
    return not unflagged and wanted in names


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "write":
        write(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "check":
        sys.exit(0 if check(sys.argv[2], sys.argv[3]) else 1)
    else:
        sys.exit(__doc__)
