#!/usr/bin/env python3
"""Regenerates code-terms.txt: the names of Pascal and its libraries, and general software
terms, that the code-aware rules of tyrsel check and tyrsel lsp know in strings and comments
(the build makes CODE.DCT of it). Needs the Debian packages fpc-source and lazarus-src, and npm.

- Pascal and library terms: every identifier of the code (outside comments, strings and
  directives) of the Free Pascal and Lazarus sources, and the parts it splits into (at
  underscores, digits and changes of case), that stands in at least MIN_FILES files. Only the
  tuning part of those sources is read: the folders bench/real-code/split.txt holds out are
  never opened. A name one slip away from a common English word is left out unless it is
  common in the sources too, since a misspelt identifier spreads across files. A typing slip
  of a common word inside the word (acount, endianess, constrint) or a wrong plural of one
  (childs) is left out however common, unless the software terms hold it: misspelt names
  spread, and a word of this list is never reported in a comment or a string.
- Software terms: the word lists of the npm package @cspell/dict-software-terms (MIT).
Words the English list already holds are left out. See CODE-TERMS-COPYRIGHT. With --dropped,
prints the typing slips left out, with their files.
"""
import argparse
import collections
import gzip
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The corpus's split, as the measurement harness reads it.
sys.path.insert(0, os.path.join(HERE, "..", "bench", "real-code"))
import harness  # noqa: E402
ROOTS = {"fpc": "/usr/share/fpcsrc/3.2.2", "lazarus": "/usr/lib/lazarus/2.2.6"}
PASCAL = (".pas", ".pp", ".dpr", ".dpk", ".lpr", ".inc")
SOFTWARE_TERMS = "@cspell/dict-software-terms@5.4.11"
MIN_FILES = 3
# A name this near a common word needs this many files.
COMMON_LEVEL = 50
NEAR_NAME_FILES = 20
# A typing slip of a word of SLIP_LEVEL at most, SLIP_MIN_LENGTH letters or more, is left out
# whatever its files: shorter ones are as often names (globl, hinst, rport). A name made of
# known pieces, a letter before them (cbool, trect, getstate, ptrint) is left out only when it
# is a slip of a word of NAME_SLIP_LEVEL (acount).
SLIP_LEVEL = 50
SLIP_MIN_LENGTH = 6
NAME_SLIP_LEVEL = 10
TYPING_SLIPS = ("swapped", "doubled", "undoubled", "missing")
# Of a software term, only these: names add and drop letters of terms (lpwstr, procs).
TERM_SLIPS = ("swapped", "undoubled")

TOKEN = re.compile(r"//[^\n]*|\{[^}]*\}|\(\*.*?\*\)|'(?:[^'\n]|'')*'?|#\$?[0-9A-Fa-f]+|"
                   r"&?[A-Za-z_][A-Za-z0-9_]*|[0-9$%&][0-9A-Fa-f.]*|.", re.S)
PART = re.compile(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+")


def tuning_files():
    split = harness.read_split()
    for project, root in ROOTS.items():
        if not os.path.isdir(root):
            sys.exit(f"regenerate-code-terms.py: {root} not found; install the Debian package "
                     f"{'fpc-source' if project == 'fpc' else 'lazarus-src'}")
        for folder, folders, names in os.walk(root):
            rel_folder = os.path.normpath(project + "/" + os.path.relpath(folder, root))
            # Never walk into a held-out folder.
            folders[:] = sorted(d for d in folders if not d.startswith(".") and
                                harness.set_of(f"{rel_folder}/{d}/x", split) != "held-out")
            for name in sorted(names):
                if name.lower().endswith(PASCAL):
                    rel = os.path.normpath(f"{rel_folder}/{name}")
                    if harness.set_of(rel, split) == "tune":
                        yield os.path.join(folder, name)


def identifiers(text):
    for m in TOKEN.finditer(text):
        token = m.group()
        if token[0] == "&":
            token = token[1:]
        if token[:1].isalpha() or token[:1] == "_":
            yield token


def english():
    """The English words (lower case), the level of each (10 most common ... 60), and the
    British words: a British spelling stays in the list (the rules know British words only
    when asked to), but is no slip."""
    words, levels = set(), {}
    with open(os.path.join(HERE, "english-levels.txt"), encoding="latin-1") as f:
        for line in f:
            word, level = line.rstrip("\n").split("\t")
            words.add(word.lower())
            levels[word.lower()] = min(int(level), levels.get(word.lower(), 99))
    with open(os.path.join(HERE, "british-words.txt"), encoding="latin-1") as f:
        british = {line.strip().lower() for line in f}
    return words, levels, british


def one_slip(word):
    """The words one deletion from word, and word itself: two words share one of these when
    they are one insertion, deletion or substitution apart."""
    return {word} | {word[:i] + word[i + 1:] for i in range(len(word))}


def typing_slip(word, nearest):
    """The slip people make typing nearest that word is, inside the word: "swapped" (two
    neighbouring letters), "doubled" (a letter typed twice), "undoubled" (a double letter typed
    once) or "missing" (another left out); None for another difference (a letter changed or
    added is as often a name's own: deltay, adlar), for one at the first or the last letter (a
    letter before or after a name is a prefix or a suffix of code: AValue, portb), and for the
    first letter doubled (PPointer)."""
    if len(word) == len(nearest):
        at = next(i for i in range(len(word)) if word[i] != nearest[i])
        swapped = word[at + 2:] == nearest[at + 2:] and word[at:at + 2] == nearest[at:at + 2][::-1]
        return "swapped" if swapped else None
    longer, shorter = (word, nearest) if len(word) > len(nearest) else (nearest, word)
    if len(longer) != len(shorter) + 1:
        return None
    at = next((i for i in range(len(shorter)) if longer[i] != shorter[i]), len(shorter))
    if longer[at + 1:] != shorter[at:] or not 0 < at < len(shorter) or \
            (at == 1 and longer[0] == longer[1]):
        return None
    double = longer[at] in (longer[at - 1], longer[at + 1])
    if longer is nearest:
        return "undoubled" if double else "missing"
    return "doubled" if double else None


def wrong_plural(word, known, common):
    """childs, indexs: a common word with an s where English makes its plural otherwise."""
    stem = word[:-1]
    return word.endswith("s") and stem in common and word not in known and any(
        plural in known for plural in (stem + "es", stem + "ren", stem + "en", stem[:-1] + "ies"))


def made_of_pieces(word, pieces):
    """Whether word is a piece with a letter after it (port-a, ctrl-s), or a letter or a piece
    followed by a piece, as names are made (c-bool, t-rect, get-state, ptr-int)."""
    return word[:-1] in pieces or any((split == 1 or word[:split] in pieces) and
                                      word[split:] in pieces for split in range(1, len(word) - 1))


def slip_drops(word, nearest, level, pieces, english_levels):
    """Whether word, a typing slip of nearest (of level), is left out: of a word made of
    pieces only the commonest slips of the commonest words (acount, not getext or noerror)."""
    slip = typing_slip(word, nearest)
    if made_of_pieces(word, pieces - {word}):
        return nearest in english_levels and slip is not None and level <= NAME_SLIP_LEVEL
    return slip in (TERM_SLIPS if nearest not in english_levels else TYPING_SLIPS)


def pascal_terms(known, levels, british, software):
    """The names of the tuning sources and their parts, and the typing slips left out of
    them (whatever their files) with their files."""
    common = {w for w, level in levels.items() if level <= COMMON_LEVEL}
    # A slip of a software term tells as much as one of a common word (endianess).
    slip_levels = {**{w: SLIP_LEVEL for w in software}, **levels}
    slip_common = {w for w, level in slip_levels.items() if level <= SLIP_LEVEL}
    files = collections.Counter()
    for path in tuning_files():
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
        words = set()
        for name in identifiers(text):
            words.add(name.lower())
            words.update(p.lower() for p in PART.findall(name))
        files.update(w for w in words if len(w) >= 2 and w.isascii() and w.replace("_", "")
                     .isalpha() and "_" not in w)
    near = collections.defaultdict(set)
    for word in common | slip_common:
        for key in one_slip(word):
            near[key].add(word)
    pieces = {w for w in known | software if len(w) >= 2} | \
        {w for w, count in files.items() if count >= NEAR_NAME_FILES}
    terms, dropped = set(), {}
    for word, count in files.items():
        if count < MIN_FILES or word in known:
            continue
        slips = {w for key in one_slip(word) for w in near.get(key, ())} - {word}
        if word in software or word in british or len(word) < SLIP_MIN_LENGTH:
            slip = False
        else:
            slip = wrong_plural(word, known, slip_common) or any(
                slip_drops(word, w, slip_levels[w], pieces, levels) for w in slips
                if w in slip_common)
        if slip:
            dropped[word] = count
        elif not (len(word) >= 3 and slips & common and count < NEAR_NAME_FILES):
            terms.add(word)
    return terms, dropped


def software_terms():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--prefix", folder,
                        SOFTWARE_TERMS], check=True, capture_output=True)
        dict_folder = os.path.join(folder, "node_modules", "@cspell", "dict-software-terms",
                                   "dict")
        terms = set()
        for name in sorted(os.listdir(dict_folder)):
            path = os.path.join(dict_folder, name)
            if name.endswith(".txt.gz"):
                lines = gzip.open(path, "rt", encoding="utf-8").read().splitlines()
            elif name.endswith(".txt"):
                lines = open(path, encoding="utf-8").read().splitlines()
            else:
                continue
            for line in lines:
                word = line.strip().lstrip("!~+").rstrip("+")
                if word and not word.startswith("#") and re.fullmatch(r"[A-Za-z]{2,}", word):
                    terms.add(word.lower())
        return terms


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dropped", action="store_true",
                        help="print the typing slips left out, with the files they are in")
    args = parser.parse_args()
    known, levels, british = english()
    software = software_terms()
    pascal, dropped = pascal_terms(known, levels, british, software)
    software -= known
    if args.dropped:
        for word, count in sorted(dropped.items(), key=lambda item: (-item[1], item[0])):
            print(f"{count}\t{word}")
    with open(os.path.join(HERE, "code-terms.txt"), "w") as f:
        for word in sorted(pascal | software):
            f.write(word + "\n")
    print(f"code-terms.txt: {len(pascal | software)} words ({len(pascal)} from the Pascal "
          f"sources, {len(software)} software terms; {len(dropped)} typing slips left out)")


if __name__ == "__main__":
    main()
