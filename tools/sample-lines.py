#!/usr/bin/env python3
"""sample-lines.py PASTE STORED OUT_PASTE OUT_STORED

Keeps the lines of a pasted match list (UTF-8) that together hold every
character of the whole list, with the heading and the last line, and the same
lines of the season file stored from it (code page 932). The conversion from
paste to season file maps character by character within a line, so the
sample proves the same conversions as the whole pair in a tenth of the bytes.
"""
import sys

paste_path, stored_path, out_paste, out_stored = sys.argv[1:5]
paste = open(paste_path, "rb").read().split(b"\n")
stored = open(stored_path, "rb").read().split(b"\n")
if len(paste) != len(stored):
    sys.exit("the files differ in their number of lines")
text = [line.decode("utf-8") for line in paste]
wanted = set("".join(text))
keep = {0, len(text) - 1}
covered = set(text[0]) | set(text[-1])
while covered != wanted:
    best = max(range(len(text)), key=lambda i: len(set(text[i]) - covered))
    keep.add(best)
    covered |= set(text[best])
open(out_paste, "wb").write(b"\n".join(paste[i] for i in sorted(keep)))
open(out_stored, "wb").write(b"\n".join(stored[i] for i in sorted(keep)))
