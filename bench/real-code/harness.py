#!/usr/bin/env python3
"""Measures spelling checkers on the real-code corpus: see README.md beside this file.

Every finding of every tool is normalised to one line of a TSV file: tool, file (PROJECT/PATH, as
split.txt names folders), line, column (0 where the tool gives none), word, source (the tool's own
string/comment, where it gives one), where (comment, string, directive, code or form, by the
lexer below at that place) and confidence (where the tool gives one).
"""
import argparse
import bisect
import collections
import concurrent.futures
import csv
import hashlib
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRATCH = os.environ.get("CORPUS_SCRATCH", "/work/corpus")
JOBS = int(os.environ.get("JOBS", "4"))
PASCAL = (".pas", ".pp", ".dpr", ".dpk", ".lpr", ".inc")
FORMS = (".dfm", ".lfm")
COLUMNS = ["tool", "file", "line", "column", "word", "source", "where", "confidence"]
# tyrsel:ARGS runs tyrsel check with ARGS (split at commas) added, under that name: two rule sets
# of tyrsel check side by side, say tyrsel and tyrsel:--as-addin.
TOOLS = os.environ.get("TOOLS", "tyrsel codespell cspell").split()
csv.field_size_limit(1 << 24)


# The corpus and its split.

def roots():
    out = subprocess.run([os.path.join(HERE, "corpus.sh")], check=True, capture_output=True,
                         text=True).stdout
    return dict(line.split("\t") for line in out.splitlines())


def read_split():
    split = {}
    with open(os.path.join(HERE, "split.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                folder, which = line.rstrip("\n").split("\t")
                split[folder] = which
    return split


def set_of(rel, split):
    parts = rel.split("/")
    for n in range(len(parts) - 1, 0, -1):
        which = split.get("/".join(parts[:n]))
        if which:
            return which
    raise ValueError(f"{rel}: no project of split.txt holds it")


def walk(base, prefix=""):
    """(PROJECT/PATH, absolute path) of the Pascal sources and forms below base, in order."""
    for folder, folders, names in os.walk(base):
        folders[:] = sorted(d for d in folders if not d.startswith("."))
        for name in sorted(names):
            if name.lower().endswith(PASCAL + FORMS):
                path = os.path.join(folder, name)
                yield prefix + os.path.relpath(path, base), path


def corpus_files(which):
    split = read_split()
    for project, root in roots().items():
        for rel, path in walk(root, project + "/"):
            if which == "all" or set_of(rel, split) == which:
                yield rel, path


def read_text(path):
    # Latin-1 maps every byte to one character, so offsets are byte offsets and a file written
    # back is the same bytes apart from what was replaced.
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


# A small Pascal lexer: where the comments, strings and directives are.

TOKEN = re.compile(r"\{|\(\*|//|'")
QUOTE = re.compile("'")
STRING_END = re.compile("'|\n")


def string_end(text, start):
    """The end of the string that starts at start: past its closing quote, or its line's end."""
    at = start + 1
    while True:
        m = STRING_END.search(text, at)
        if not m or m.group() == "\n":
            return m.start() if m else len(text)
        if not text.startswith("''", m.start()):
            return m.end()
        at = m.end() + 1  # a doubled quote stands for one


def regions(text, form=False):
    """(start, end, kind) of each comment, string and directive; forms have strings alone."""
    out = []
    at = 0
    while True:
        m = (QUOTE if form else TOKEN).search(text, at)
        if not m:
            return out
        start, token = m.start(), m.group()
        if token == "'":
            end = string_end(text, start)
            out.append((start, end, "string"))
        else:
            close = {"{": "}", "(*": "*)", "//": "\n"}[token]
            end = text.find(close, start + len(token))
            end = len(text) if end < 0 else end + (0 if token == "//" else len(close))
            directive = token != "//" and text.startswith("$", start + len(token))
            lazarus = token == "{" and text.startswith("%", start + 1)  # {%MainUnit ...} etc.
            out.append((start, end, "directive" if directive or lazarus else "comment"))
        at = end


class Places:
    """Tells what a line and column of one file lie in."""

    def __init__(self, path):
        text = read_text(path)
        self.lines = text.split("\n")
        self.starts = [0]
        for line in self.lines:
            self.starts.append(self.starts[-1] + len(line) + 1)
        self.regions = regions(text, path.lower().endswith(FORMS))
        self.form = path.lower().endswith(FORMS)

    def text(self, line):
        return self.lines[line - 1] if 0 < line <= len(self.lines) else ""

    def column_of(self, line, word):
        m = re.search(r"(?<![A-Za-z0-9_])" + re.escape(word) + r"(?![A-Za-z0-9_])",
                      self.text(line), re.I)
        return m.start() + 1 if m else 0

    def where(self, line, column):
        if column <= 0:
            return ""
        offset = self.starts[line - 1] + column - 1 if 0 < line <= len(self.lines) else -1
        lo, hi = 0, len(self.regions)
        while lo < hi:  # the last region starting at or before offset
            mid = (lo + hi) // 2
            if self.regions[mid][0] <= offset:
                lo = mid + 1
            else:
                hi = mid
        if lo and offset < self.regions[lo - 1][1]:
            return self.regions[lo - 1][2]
        return "form" if self.form else "code"


# Running the tools: each returns findings as dicts of COLUMNS, with the file as given.

def chunks(files, size=1000):
    parts = [files[i:i + size] for i in range(0, len(files), size)]
    if len(parts) > 1 and len(parts[-1]) == 1:  # a project file alone is walked as a project
        parts[-2] += parts.pop()
    return parts


def run_tyrsel(paths, name="tyrsel", parts=None):
    """parts: the lists of files to check together (default: parts of 1000 files)."""
    findings, errors = [], []
    extra = name.split(":", 1)[1].split(",") if ":" in name else []
    for part in parts if parts is not None else chunks(paths):
        out = subprocess.run([os.path.join(TREE, "build", "bin", "tyrsel"), "check", "--strings",
                              "--comments", *extra, "--format", "json", "--suggestions", "0",
                              "--jobs", str(JOBS), *part], capture_output=True, text=True,
                             errors="surrogateescape")
        try:
            report = json.loads(out.stdout)
        except ValueError:
            sys.exit(f"tyrsel check failed ({out.returncode}): {out.stderr[:500]}")
        errors += report["errors"]  # files it cannot read: the others still count
        for f in report["findings"]:
            findings.append({"tool": name, "file": f["file"], "line": f["line"],
                             "column": f["column"], "word": f.get("part") or f["word"], "source": f["kind"],
                             "confidence": f.get("confidence", "")})
    if errors:
        print(f"tyrsel check could not read {len(errors)} files, such as {errors[0]['file']}: "
              f"{errors[0]['message'][:80]}", file=sys.stderr)
    return findings


def run_coderules(paths):
    """The code-aware rules' driver (bench/CodeRules.cpp), once a project, so that each project's
    identifiers are its own vocabulary, as tyrsel check gathers a project's."""
    by_project = collections.defaultdict(list)
    project_roots = list(roots().values())
    for path in paths:
        root = next((r for r in project_roots if path.startswith(r + "/")),
                    path.split("/tree/")[-1].split("/")[0])
        by_project[root].append(path)
    findings = []
    for root, part in sorted(by_project.items()):
        listing = os.path.join(SCRATCH, "tmp", f"coderules-files-{os.getpid()}.txt")
        os.makedirs(os.path.dirname(listing), exist_ok=True)
        with open(listing, "w") as f:
            f.write("\n".join(part) + "\n")
        out = subprocess.run([os.path.join(TREE, "build", "bin", "CodeRules"), "check",
                              "--strings", "--comments", "--file-list", listing],
                             capture_output=True, text=True, errors="surrogateescape")
        try:
            report = json.loads(out.stdout)
        except ValueError:
            sys.exit(f"CodeRules failed ({out.returncode}): {out.stderr[:500]}")
        for f in report["findings"]:
            findings.append({"tool": "coderules", "file": f["file"], "line": f["line"],
                             "column": f["column"], "word": f.get("part") or f["word"], "source": f["kind"],
                             "confidence": f.get("confidence", "")})
    return findings


def parallel(command, paths, parse):
    """Runs command(files, n) over parts of paths, JOBS at a time, and parses what it prints."""
    def one(n, part):
        out = subprocess.run(command(part, n), capture_output=True, text=True,
                             errors="surrogateescape")
        if out.stderr.strip():  # findings go to stdout: anything else is worth a look
            print(f"{command(part, n)[0]}: {out.stderr.strip().splitlines()[0][:200]}",
                  file=sys.stderr)
        return [finding for line in out.stdout.splitlines() for finding in parse(line)]
    parts = chunks(paths, 200)
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        return [f for found in pool.map(one, range(len(parts)), parts) for f in found]


CODESPELL = re.compile(r"^(.*):(\d+): (.*) ==> ")


def run_codespell(paths):
    def parse(line):
        m = CODESPELL.match(line)
        return [{"tool": "codespell", "file": m[1], "line": int(m[2]), "column": 0,
                 "word": m[3]}] if m else []
    return parallel(lambda part, n: ["codespell", *part], paths, parse)


CSPELL = re.compile(r"^(.+?):(\d+):(\d+) - [A-Za-z ]+? \(([^)]*)\)")  # then " fix: (...)"


def run_cspell(paths):
    cspell = os.path.join(SCRATCH, "peers", "cspell", "node_modules", ".bin", "cspell")

    def command(part, n):
        listing = os.path.join(SCRATCH, "tmp", f"cspell-files-{os.getpid()}-{n}.txt")
        os.makedirs(os.path.dirname(listing), exist_ok=True)
        with open(listing, "w") as f:
            f.write("\n".join(part) + "\n")
        return [cspell, "lint", "--config", os.path.join(HERE, "cspell.json"), "--no-progress",
                "--no-summary", "--no-color", "--root", "/", "--no-relative", "--file-list",
                listing]

    def parse(line):
        m = CSPELL.match(line)
        return [{"tool": "cspell", "file": m[1], "line": int(m[2]), "column": int(m[3]),
                 "word": m[4]}] if m else []
    return parallel(command, paths, parse)


def normalise(findings, files):
    """Files as PROJECT/PATH, each finding with the place it lies in, in a stable order."""
    by_path = {path: rel for rel, path in files}
    places = {}
    out = []
    for f in findings:
        rel = by_path.get(f["file"]) or by_path.get(os.path.abspath(f["file"]))
        if rel is None:
            continue
        p = places.get(f["file"]) or places.setdefault(f["file"], Places(f["file"]))
        column = f["column"] or p.column_of(f["line"], f["word"])
        row = dict({c: "" for c in COLUMNS}, **f)
        row.update(file=rel, where=p.where(f["line"], column))
        out.append(row)
    out.sort(key=lambda f: (f["file"], int(f["line"]), int(f["column"]), f["word"]))
    return out


def write_tsv(path, rows, columns):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", newline="") as f:
        w = csv.DictWriter(f, columns, delimiter="\t", extrasaction="ignore",
                           quoting=csv.QUOTE_NONE, escapechar="\\", lineterminator="\n")
        w.writeheader()
        w.writerows(rows)


def read_tsv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE, escapechar="\\"))


def file_set(which):
    if os.path.isdir(which):  # a folder of copies, as inject writes it
        return list(walk(which))
    return list(corpus_files(which))


def cmd_run(args):
    files = file_set(args.set)
    paths = [path for _, path in files]
    start = time.time()
    if args.tool.split(":")[0] == "tyrsel":
        parts = None
        if args.per_project:  # each project's files in one check: its identifiers all known
            by_project = collections.defaultdict(list)
            for rel, path in files:
                by_project[rel.split("/")[0]].append(path)
            parts = [by_project[p] for p in sorted(by_project)]
        findings = run_tyrsel(paths, args.tool, parts)
    elif args.tool == "coderules":
        findings = run_coderules(paths)
    else:
        findings = {"codespell": run_codespell, "cspell": run_cspell}[args.tool](paths)
    seconds = time.time() - start
    write_tsv(args.out, normalise(findings, files), COLUMNS)
    with open(args.out + ".seconds", "w") as f:
        f.write(f"{seconds:.2f}\n")
    print(f"{args.tool}: {len(findings)} findings in {len(files)} files, {seconds:.1f} s",
          file=sys.stderr)


def cmd_count(args):
    split = read_split()
    table = collections.defaultdict(collections.Counter)
    for project, root in roots().items():
        for rel, path in walk(root, project + "/"):
            row = table[(project, set_of(rel, split))]
            if rel.lower().endswith(FORMS):
                row["forms"] += 1
            else:
                row["files"] += 1
                with open(path, "rb") as f:
                    row["lines"] += f.read().count(b"\n")
    print(f"{'project':10} {'set':9} {'files':>7} {'lines':>10} {'forms':>6}")
    for which in ("tune", "held-out"):
        for project in roots():
            r = table[(project, which)]
            print(f"{project:10} {which:9} {r['files']:7} {r['lines']:10} {r['forms']:6}")
    for which in ("tune", "held-out"):
        r = sum((c for (p, w), c in table.items() if w == which), collections.Counter())
        total = sum(c["lines"] for c in table.values())
        print(f"{'all':10} {which:9} {r['files']:7} {r['lines']:10} {r['forms']:6}"
              f"  {100 * r['lines'] / total:.1f}% of the lines")


# Labels: whether the word at a place is a misspelling, whichever tool reported it. Labelled rows
# are kept in labels/*.tsv (any of the TSV files of this harness, with file, line, word and
# label); a sample or a list of places to label starts from them.

LABELS = os.path.join(HERE, "labels")


def key(row):
    return row["file"], str(row["line"]), row["word"].lower()


def labelled(rows):
    bad = [r for r in rows if r["label"] not in ("misspelling", "not", "")]
    if bad:
        sys.exit(f"labels must be misspelling, not or empty: {bad[0]}")
    return [r for r in rows if r["label"]]


def known_labels():
    known = {}
    for name in sorted(os.listdir(LABELS)) if os.path.isdir(LABELS) else []:
        if name.endswith(".tsv"):
            known.update((key(r), r["label"]) for r in labelled(read_tsv(os.path.join(LABELS,
                                                                                       name))))
    return known


def cmd_keep(args):
    """Adds the labelled rows of each file to labels/ under the file's name."""
    for path in args.files:
        rows = read_tsv(path)
        kept = os.path.join(LABELS, os.path.basename(path))
        old = {key(r): r for r in read_tsv(kept)} if os.path.exists(kept) else {}
        old.update((key(r), r) for r in labelled(rows))
        columns = list(rows[0].keys()) if rows else list(next(iter(old.values())).keys())
        write_tsv(kept, sorted(old.values(), key=lambda r: (r["file"], int(r["line"]))), columns)
        print(f"{kept}: {len(old)} labelled rows", file=sys.stderr)


# Precision: a seeded sample of findings to label, and its score.

LABEL_COLUMNS = COLUMNS + ["weight", "text", "label"]


def line_texts(rows, where):
    """The text of each row's line, from the corpus (where = file set that holds the rows)."""
    paths = dict(file_set(where))
    cache = {}
    for r in rows:
        p = cache.get(r["file"]) or cache.setdefault(r["file"], Places(paths[r["file"]]))
        r["text"] = p.text(int(r["line"])).strip().replace("\t", " ")[:240]


def cmd_sample(args):
    """N findings from each source (the tool's own where it gives one, else the lexer's), with
    the weight that turns the sample's counts into the whole's: the stratum's size over N."""
    rows = read_tsv(args.findings)
    strata = collections.defaultdict(list)
    by = args.by.split(",") if args.by else ["source"]
    for r in rows:
        strata["/".join(r["source"] or r["where"] if c == "source" else r[c] or "-"
                        for c in by)].append(r)
    caps = dict((c.split("=")[0], int(c.split("=")[1])) for c in args.cap or [])
    rng = random.Random(args.seed)
    sample = []
    for source in sorted(strata):
        found = strata[source]
        n = min(caps.get(source, args.per_source), len(found))
        if args.hash:  # the n places of smallest hash: a sample that a changed build mostly keeps
            picked = sorted(found, key=lambda r: place_hash(args.seed, r))[:n]
        else:
            picked = rng.sample(found, n)
        for r in picked:
            r["weight"] = f"{len(found) / len(picked):.3f}"
        sample += picked
    line_texts(sample, args.set)
    known = known_labels()
    for r in sample:
        r["label"] = known.get(key(r), "")
    sample.sort(key=lambda r: (r["file"], int(r["line"]), int(r["column"])))
    write_tsv(args.out, sample, LABEL_COLUMNS)
    print(f"{len(sample)} findings in {args.out}, {len(labelled(sample))} labelled",
          file=sys.stderr)


def place_hash(seed, row):
    """A number for a place and word, fixed by the seed, the same whichever tool reports it."""
    return hashlib.sha1("\t".join((seed,) + key(row)).encode("utf-8", "surrogateescape")
                        ).hexdigest()


def precision(rows):
    """Weighted share of misspellings, and how many rows it rests on."""
    done = labelled(rows)
    total = sum(float(r["weight"] or 1) for r in done)
    hits = sum(float(r["weight"] or 1) for r in done if r["label"] == "misspelling")
    return (hits / total if total else None), len(done)


def cmd_precision(args):
    for path in args.labelled:
        rows = read_tsv(path)
        groups = [("all", rows)]
        for column in ("source", "where", "confidence"):
            for value in sorted({r[column] for r in rows if r[column]}):
                groups.append((f"{column} {value}", [r for r in rows if r[column] == value]))
        print(path)
        for name, group in groups:
            p, n = precision(group)
            print(f"  {name:24} " + (f"{100 * p:5.1f}% of {n} labelled" if n else "no labels"))


# Recall: misspellings of the held-out half injected into held-out code.

# A word of prose: not part of an identifier, a qualified name (a.b), a call, a number ($FF, #13)
# or a name of the kind &begin, @proc or %1.
WORD = re.compile(r"(?<![A-Za-z0-9_.$#&@%])[A-Za-z]{3,}(?![A-Za-z0-9_(]|\.\w)")


def held_out_misspellings(half="held-out"):
    by_word = collections.defaultdict(list)
    path = os.path.join(TREE, "bench", "data", f"real-misspellings-{half}.txt")
    with open(path) as f:
        for line in f:
            wrong, meant, lists = line.rstrip("\n").split("\t")
            if wrong.isalpha() and meant.isalpha():
                by_word[meant].append((wrong, lists))
    return by_word


def case_of(word):
    """lower, title or upper; None for mixed case, which is more an identifier than a word."""
    if word.islower():
        return "lower"
    if word[0].isupper() and word[1:].islower():
        return "title"
    return "upper" if word.isupper() else None


def in_case(word, case):
    return {"lower": word, "title": word[:1].upper() + word[1:], "upper": word.upper()}[case]


def inject_file(text, rel, by_word, per_file, seed):
    """The text with up to per_file words of its comments and strings (one a line) replaced by
    misspellings of them, and the truth rows."""
    candidates = []
    for start, end, kind in regions(text):
        if kind in ("comment", "string"):
            for m in WORD.finditer(text, start + 1, end):
                if m.group().lower() in by_word and case_of(m.group()):
                    candidates.append((m.start(), m.end(), kind))
    rng = random.Random(f"{seed}:{rel}")
    rng.shuffle(candidates)
    newlines = [m.start() for m in re.finditer("\n", text)]
    picked, lines = [], set()
    for start, end, kind in candidates:
        line = bisect.bisect_left(newlines, start) + 1
        if line not in lines and len(picked) < per_file:
            lines.add(line)
            picked.append((start, end, kind, line))
    truth = []
    for start, end, kind, line in sorted(picked, reverse=True):
        meant = text[start:end]
        wrong, lists = rng.choice(sorted(by_word[meant.lower()]))
        wrong = in_case(wrong, case_of(meant))
        text = text[:start] + wrong + text[end:]
        column = start - (text.rfind("\n", 0, start) + 1) + 1
        truth.append({"file": rel, "line": line, "column": column, "misspelling": wrong,
                      "intended": meant, "where": kind, "lists": lists})
    return text, truth[::-1]


TRUTH_COLUMNS = ["file", "line", "column", "misspelling", "intended", "where", "lists"]


def cmd_inject(args):
    by_word = held_out_misspellings(args.half)
    if os.path.exists(args.out):
        shutil.rmtree(args.out)
    truth = []
    for rel, path in corpus_files(args.set):
        if not rel.lower().endswith(PASCAL):
            continue
        text, rows = inject_file(read_text(path), rel, by_word, args.per_file, args.seed)
        if rows:
            copy = os.path.join(args.out, "tree", rel)
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            with open(copy, "wb") as f:
                f.write(text.encode("latin-1"))
            truth += rows
    write_tsv(os.path.join(args.out, "truth.tsv"), truth, TRUTH_COLUMNS)
    files = len({r["file"] for r in truth})
    print(f"{len(truth)} misspellings injected into {files} files of {args.out}/tree",
          file=sys.stderr)


def recall(truth, findings):
    """Per tool: injected misspellings reported at their file and line, by kind of truth row."""
    reported = collections.defaultdict(set)
    for f in findings:
        reported[f["tool"]].add((f["file"], int(f["line"]), f["word"].lower()))
    out = {}
    for tool, keys in reported.items():
        groups = collections.defaultdict(lambda: [0, 0])
        for t in truth:
            hit = (t["file"], int(t["line"]), t["misspelling"].lower()) in keys
            for group in ("all", t["where"], "not codespell's" if "codespell" not in t["lists"]
                          else None):
                if group:
                    groups[group][0] += hit
                    groups[group][1] += 1
        out[tool] = groups
    return out


def cmd_recall(args):
    truth = read_tsv(args.truth)
    findings = [f for path in args.findings for f in read_tsv(path)]
    for tool, groups in recall(truth, findings).items():
        print(tool + ": " + ", ".join(f"{g} {100 * h / n:.1f}% of {n}"
                                      for g, (h, n) in sorted(groups.items())))


# Misspellings already in the held-out code: the union of what the tools report in comments and
# strings (by the lexer, the same for every tool), to be labelled, and how many of the labelled
# misspellings each tool reports.

PRESENT_COLUMNS = ["file", "line", "word", "where", "tools", "text", "label"]


def cmd_present(args):
    union = {}
    for path in args.findings:
        for f in read_tsv(path):
            if f["where"] in ("comment", "string") and re.fullmatch(r"[A-Za-z']+", f["word"]):
                row = union.setdefault(key(f), dict(f, tools=set()))
                row["tools"].add(f["tool"])
    known = known_labels()
    rows = sorted(union.values(), key=lambda r: (r["file"], int(r["line"]), r["word"]))
    for r in rows:
        r["label"] = known.get(key(r), "")
        r["tools"] = ",".join(sorted(r["tools"]))
    line_texts(rows, args.set)
    write_tsv(args.out, rows, PRESENT_COLUMNS)
    print(f"{len(rows)} places in {args.out}, {len(labelled(rows))} labelled; by tools: " +
          ", ".join(f"{t} {n}" for t, n in collections.Counter(r["tools"] for r in rows)
                    .most_common()), file=sys.stderr)


def found(places, findings):
    """Per tool: how many of the places labelled misspellings it reports, and how many there
    are."""
    real = {key(r) for r in labelled(places) if r["label"] == "misspelling"}
    hits = collections.defaultdict(set)
    for f in findings:
        if key(f) in real:
            hits[f["tool"]].add(key(f))
    return {tool: len(keys) for tool, keys in hits.items()}, len(real)


def cmd_found(args):
    counts, real = found(read_tsv(args.places), [f for p in args.findings for f in read_tsv(p)])
    for tool in sorted(counts):
        print(f"{tool}: {counts[tool]} of {real} labelled misspellings")


# When the union is too large to label whole: a sample of each stratum of places (the set of
# tools that report them), and the number of misspellings each tool finds, estimated from it.

SAMPLE_PLACE_COLUMNS = PRESENT_COLUMNS[:-2] + ["stratum", "weight", "text", "label"]


def cmd_present_sample(args):
    """The places of smallest seeded hash in each stratum, with the stratum's size over the
    sample as weight; a place keeps its hash whatever tools report it, so a union with one tool
    changed draws mostly the places it drew before."""
    strata = collections.defaultdict(list)
    places = read_tsv(args.places)
    sizes = collections.Counter(r["tools"] for r in places)
    for r in places:
        # A large stratum split by the word's shape: a word in lower or Title case is far more
        # often a misspelling than an UPPER, mixed-case or short one, so it gets its own sample.
        stratum = r["tools"]
        if args.split_above and sizes[stratum] > args.split_above:
            case = case_of(r["word"].replace("'", ""))
            stratum += "/" + ("word" if case in ("lower", "title") and len(r["word"]) >= 3
                              else "other")
        r["stratum"] = stratum
        strata[stratum].append(r)
    caps = dict((c.split("=")[0], int(c.split("=")[1])) for c in args.cap or [])
    known = known_labels()
    sample = []
    for tools in sorted(strata):
        found = strata[tools]
        n = min(caps.get(tools, args.per_stratum), len(found))
        for r in sorted(found, key=lambda r: place_hash(args.seed, r))[:n]:
            r["weight"] = f"{len(found) / n:.3f}"
            r["label"] = known.get(key(r), "")
            sample.append(r)
    sample.sort(key=lambda r: (r["file"], int(r["line"]), r["word"]))
    write_tsv(args.out, sample, SAMPLE_PLACE_COLUMNS)
    print(f"{len(sample)} places of {len(strata)} strata in {args.out}, "
          f"{len(labelled(sample))} labelled", file=sys.stderr)


def estimate_found(sample):
    """Per tool and where (all, comment, string): the estimated number of misspellings among
    the places it reports, its standard error, and the labelled misspellings it reports."""
    strata = collections.defaultdict(list)
    for r in sample:
        strata[r["stratum"]].append(r)
    out = collections.defaultdict(lambda: [0.0, 0.0, 0])
    unlabelled = 0
    for tools, rows in strata.items():
        size = round(float(rows[0]["weight"]) * len(rows))
        done = labelled(rows)
        unlabelled += len(rows) - len(done)
        if not done:
            continue
        for where in ("all", "comment", "string"):
            hits = sum(r["label"] == "misspelling" and where in ("all", r["where"]) for r in done)
            p, n = hits / len(done), len(done)
            var = size * size * (1 - n / size) * p * (1 - p) / (n - 1) if n > 1 else 0.0
            for tool in tools.split("/")[0].split(","):
                cell = out[(tool, where)]
                cell[0] += size * p
                cell[1] += var
                cell[2] += hits
    return {k: (v[0], math.sqrt(v[1]), v[2]) for k, v in out.items()}, unlabelled


def cmd_present_estimate(args):
    estimates, unlabelled = estimate_found(read_tsv(args.sample))
    if unlabelled:
        print(f"{unlabelled} places of the sample not labelled yet", file=sys.stderr)
    print(f"{'tool':20} {'where':8} {'estimated':>10} {'s.e.':>7} {'labelled':>8}")
    for (tool, where), (est, se, hits) in sorted(estimates.items()):
        print(f"{tool:20} {where:8} {est:10.0f} {se:7.0f} {hits:8}")


# The table of one run.

def cmd_table(args):
    def path(name):
        return os.path.join(args.dir, name)

    def share(hit, of):
        return f"{100 * hit / of:.1f}%" if of else "-"

    def labelled_precision(name):
        p, n = precision(read_tsv(path(name))) if os.path.exists(path(name)) else (None, 0)
        return f"{100 * p:.1f}% of {n}" if n else "no labels"

    truth = read_tsv(path("inject/truth.tsv"))
    rec = recall(truth, [f for t in TOOLS for f in read_tsv(path(f"{t}-injected.tsv"))])
    held = {t: read_tsv(path(f"{t}-held-out.tsv")) for t in TOOLS}
    present, real = found(read_tsv(path("present-held-out.tsv")),
                          [f for t in TOOLS for f in held[t]])
    kinds = collections.Counter(t["where"] for t in truth)
    print(f"injected: {len(truth)} misspellings ({kinds['comment']} in comments, "
          f"{kinds['string']} in strings); present: {real} labelled misspellings")
    head = ["tool", "held-out", "tuning", f"s ({JOBS} jobs)", "precision held-out", "precision tuning",
            "recall", "comments", "strings", "lintian's", "present"]
    table = [head]
    for t in TOOLS:
        with open(path(f"{t}-held-out.tsv.seconds")) as f:
            seconds = f.read().strip()
        tune = path(f"{t}-tune.tsv")
        g = collections.defaultdict(lambda: [0, 0], rec.get(t, {}))
        table.append([t, str(len(held[t])), str(len(read_tsv(tune))) if os.path.exists(tune)
                      else "-", seconds, labelled_precision(f"sample-held-out-{t}.tsv"),
                      labelled_precision(f"sample-tune-{t}.tsv"), share(*g["all"]),
                      share(*g["comment"]), share(*g["string"]), share(*g["not codespell's"]),
                      f"{present.get(t, 0)} of {real}" if real else "-"])
    widths = [max(len(row[i]) for row in table) for i in range(len(head))]
    for row in table:
        print("  ".join(cell.rjust(w) if i else cell.ljust(w)
                        for i, (cell, w) in enumerate(zip(row, widths))))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("count", help="files and lines per project and set")
    s.set_defaults(func=cmd_count)
    s = sub.add_parser("run", help="run a tool over a set and normalise its findings")
    s.add_argument("tool", help="tyrsel, tyrsel:ARGS, coderules, codespell or cspell")
    s.add_argument("set", help="held-out, tune, all, or a folder of copies")
    s.add_argument("out")
    s.add_argument("--per-project", action="store_true",
                   help="tyrsel: one check a project, all its files in it (default: 1000 files)")
    s.set_defaults(func=cmd_run)
    s = sub.add_parser("sample", help="a seeded sample of findings to label")
    s.add_argument("findings")
    s.add_argument("out")
    s.add_argument("--set", default="held-out", help="the file set the findings are of")
    s.add_argument("--per-source", type=int, default=150)
    s.add_argument("--seed", default="precision 1")
    s.add_argument("--by", help="the columns whose values make the strata, at commas (default "
                   "source: the tool's own, else the lexer's where), say source,confidence")
    s.add_argument("--cap", action="append", metavar="STRATUM=N",
                   help="at most N findings of that stratum (a/b for --by a,b); repeatable")
    s.add_argument("--hash", action="store_true", help="the findings of smallest seeded hash "
                   "of place and word instead of a seeded shuffle")
    s.set_defaults(func=cmd_sample)
    s = sub.add_parser("precision", help="score labelled samples")
    s.add_argument("labelled", nargs="+")
    s.set_defaults(func=cmd_precision)
    s = sub.add_parser("inject", help="copies of held-out files with misspellings injected")
    s.add_argument("out")
    s.add_argument("--per-file", type=int, default=2)
    s.add_argument("--seed", default="injection 1")
    s.add_argument("--set", default="held-out", choices=("held-out", "tune"),
                   help="the files to inject into (tune: for tuning, with --half tune)")
    s.add_argument("--half", default="held-out", choices=("held-out", "tune"),
                   help="the half of the misspelling list to draw from")
    s.set_defaults(func=cmd_inject)
    s = sub.add_parser("recall", help="how many injected misspellings each tool reports")
    s.add_argument("truth")
    s.add_argument("findings", nargs="+")
    s.set_defaults(func=cmd_recall)
    s = sub.add_parser("present", help="the places in comments and strings any tool reports")
    s.add_argument("out")
    s.add_argument("findings", nargs="+")
    s.add_argument("--set", default="held-out", help="the file set the findings are of")
    s.set_defaults(func=cmd_present)
    s = sub.add_parser("found", help="how many labelled real misspellings each tool reports")
    s.add_argument("places")
    s.add_argument("findings", nargs="+")
    s.set_defaults(func=cmd_found)
    s = sub.add_parser("present-sample", help="a seeded sample of each stratum of places")
    s.add_argument("places", help="as present writes them")
    s.add_argument("out")
    s.add_argument("--per-stratum", type=int, default=40)
    s.add_argument("--cap", action="append", metavar="TOOLS=N",
                   help="N places of the stratum of places TOOLS (at commas) report; repeatable")
    s.add_argument("--split-above", type=int, default=0, metavar="N",
                   help="split each stratum of more than N places by the word's shape")
    s.add_argument("--seed", default="present 1")
    s.set_defaults(func=cmd_present_sample)
    s = sub.add_parser("present-estimate",
                       help="the misspellings each tool finds, estimated from a labelled sample")
    s.add_argument("sample", help="as present-sample writes it, labelled")
    s.set_defaults(func=cmd_present_estimate)
    s = sub.add_parser("keep", help="add the labelled rows of files to labels/")
    s.add_argument("files", nargs="+")
    s.set_defaults(func=cmd_keep)
    s = sub.add_parser("table", help="the table of one run's outputs")
    s.add_argument("dir")
    s.set_defaults(func=cmd_table)
    args = p.parse_args()
    args.func(args)


if __name__ == "__main__":
    main()
