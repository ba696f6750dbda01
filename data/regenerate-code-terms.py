#!/usr/bin/env python3
"""Regenerates code-terms.txt: the names of Pascal and its libraries, and general software
terms, that the code-aware rules of tyrsel check and tyrsel lsp know in strings and comments
(the build makes CODE.DCT of it). Needs the Debian packages fpc-source and lazarus-src, and npm.

- Pascal and library terms: every identifier of the code (outside comments, strings and
  directives) of the Free Pascal and Lazarus sources, and the parts it splits into (at
  underscores, digits and changes of case), that stands in at least MIN_FILES files. Only the
  tuning part of those sources is read: the folders bench/real-code/split.txt holds out are
  never opened. A name one slip away from a common English word is left out unless it is
  common in the sources too, since a misspelt identifier spreads across files.
- Software terms: the word lists of the npm package @cspell/dict-software-terms (MIT).
Words the English list already holds are left out. See CODE-TERMS-COPYRIGHT.
"""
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
    words, levels = set(), {}
    with open(os.path.join(HERE, "english-levels.txt"), encoding="latin-1") as f:
        for line in f:
            word, level = line.rstrip("\n").split("\t")
            words.add(word.lower())
            levels[word.lower()] = min(int(level), levels.get(word.lower(), 99))
    return words, {w for w, level in levels.items() if level <= COMMON_LEVEL}


def one_slip(word):
    """The words one deletion from word, and word itself: two words share one of these when
    they are one insertion, deletion or substitution apart."""
    return {word} | {word[:i] + word[i + 1:] for i in range(len(word))}


def pascal_terms(known, common):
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
    for word in common:
        for key in one_slip(word):
            near[key].add(word)
    terms = set()
    for word, count in files.items():
        if count < MIN_FILES or word in known:
            continue
        slips = {w for key in one_slip(word) for w in near.get(key, ())} - {word}
        if len(word) >= 3 and slips and count < NEAR_NAME_FILES:
            continue
        terms.add(word)
    return terms


def software_terms(known):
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
                if word and not word.startswith("#") and re.fullmatch(r"[A-Za-z]{2,}", word) \
                        and word.lower() not in known:
                    terms.add(word.lower())
        return terms


def main():
    known, common = english()
    pascal = pascal_terms(known, common)
    software = software_terms(known)
    with open(os.path.join(HERE, "code-terms.txt"), "w") as f:
        for word in sorted(pascal | software):
            f.write(word + "\n")
    print(f"code-terms.txt: {len(pascal | software)} words ({len(pascal)} from the Pascal "
          f"sources, {len(software)} software terms)")


if __name__ == "__main__":
    main()
