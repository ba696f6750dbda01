#!/usr/bin/env python3
"""Splits bench/data/real-misspellings.txt into a tuning half and a held-out half.

All misspellings of one intended word go to the same half, so that tuning never sees a word whose
misspellings are measured on the held-out code. The half of a word is decided by a hash of the
seed and the word alone: the same list always splits the same way, and a line added to or taken
from the list moves no other word. Writes real-misspellings-tune.txt and
real-misspellings-held-out.txt beside the list, in its format and order.
"""
import hashlib
import os
import sys

SEED = "real-code split 1"


def half(intended):
    digest = hashlib.sha256(f"{SEED}\t{intended}".encode()).digest()
    return "held-out" if digest[0] & 1 else "tune"


def main():
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    source = os.path.join(data, "real-misspellings.txt")
    out = {name: [] for name in ("tune", "held-out")}
    with open(source, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2 and fields[0] and fields[1]:
                out[half(fields[1])].append(line)
    for name, lines in out.items():
        with open(os.path.join(data, f"real-misspellings-{name}.txt"), "w", encoding="utf-8") as f:
            f.writelines(lines)
        words = len({line.split("\t")[1] for line in lines})
        print(f"{name}: {len(lines)} misspellings of {words} words", file=sys.stderr)


if __name__ == "__main__":
    main()
