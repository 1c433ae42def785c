"""Packs the Windows download: one folder to unzip anywhere, its files in
the order of their names, each with the release's date (SOURCE_DATE_EPOCH)
and a fixed mode (the program 0755, the rest 0644), and no owner, time zone
or folder listing of the build machine's in it, so that the same files give
the same zip wherever and however they are built.

Usage: python3 pack_zip.py <zip> <folder in the zip> <program> <file>...
"""
import os
import sys
import time
import zipfile


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    output, folder, program, files = argv[0], argv[1], argv[2], argv[3:]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # A zip holds dates from 1980 on, in no time zone: the date is UTC's.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    entries = sorted([program] + files, key=os.path.basename)
    with zipfile.ZipFile(output + ".part", "w") as archive:
        for path in entries:
            entry = zipfile.ZipInfo(folder + "/" + os.path.basename(path), stamp)
            entry.create_system = 3  # Unix, so that the mode below is kept
            mode = 0o755 if path == program else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    os.replace(output + ".part", output)


if __name__ == "__main__":
    main(sys.argv[1:])
