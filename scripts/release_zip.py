#!/usr/bin/python3
"""Writes a zip of the named files that depends on their names and bytes
alone: the entries in the order named, each dated SOURCE_DATE_EPOCH (UTC),
mode 0644, no extra fields, deflated at level 9. A name outside ASCII is
stored as UTF-8 with the zip's UTF-8 flag, which Windows' own zip folders
need to show it right (Info-ZIP's zip 3.0 never sets that flag).

usage: release_zip.py OUT.zip FOLDER NAME...
"""
import os
import re
import sys
import time
import zipfile


def fail(message):
    print(f"release_zip.py: {message}", file=sys.stderr)
    sys.exit(1)


def entry_time():
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not re.fullmatch(r"[0-9]+", epoch):
        fail(f"SOURCE_DATE_EPOCH {epoch!r} is not a number of seconds since 1970")
    stamp = time.gmtime(int(epoch))[:6]
    if not 1980 <= stamp[0] <= 2107:
        fail(f"SOURCE_DATE_EPOCH {epoch} lies outside the years a zip entry can hold (1980-2107)")
    return stamp


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    out, folder, names = argv[1], argv[2], argv[3:]
    stamp = entry_time()
    try:
        # "x": an existing archive is never overwritten.
        with zipfile.ZipFile(out, "x") as archive:
            for name in names:
                info = zipfile.ZipInfo(name, stamp)
                info.create_system = 3  # Unix, so that the mode below means what it says
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(folder, name), "rb") as source:
                    archive.writestr(info, source.read(), compresslevel=9)
    except FileExistsError:
        fail(f"{out} exists already")
    except OSError as error:
        # No half-written archive is left behind.
        if os.path.exists(out):
            os.remove(out)
        fail(f"cannot write {out}: {error}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
