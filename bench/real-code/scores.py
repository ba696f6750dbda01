#!/usr/bin/env python3
"""The tables of one measurement of several tools on the held-out set: findings, precision of a
labelled sample (weighted back to the findings, with a 95% interval), injected recall, the
misspellings already there that each finds (estimated from a labelled stratified sample of the
places any of them reports), and what a user meets per 1,000 lines.

    scores.py --truth OUT/inject/truth.tsv --present SAMPLE-OF-PLACES \\
        NAME=HELD-OUT.tsv,INJECTED.tsv,SAMPLE.tsv ...

NAME is the row's name; the sample is one that harness.py sample wrote and a person labelled.
Its strata are its rows' weights: rows of one stratum share a weight, and the stratum's size is
the weight times its rows. A row of code-aware findings (with a confidence) gets rows for its
likely misspellings and its unknown words too.
"""
import argparse
import collections
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402


def strata(rows):
    """The sample's strata: (size, labelled rows) by the stratum the sample drew them from."""
    by = collections.defaultdict(list)
    for r in rows:
        by[(r["source"] or r["where"], r["confidence"], r["weight"])].append(r)
    return [(round(float(w) * len(rs)), h.labelled(rs)) for (_, _, w), rs in by.items()]


def weighted(rows, keep=lambda r: True):
    """The share of misspellings among the findings that keep() holds, from a stratified sample:
    (share, half width of its 95% interval, labelled rows, findings), or None without labels."""
    hits = total = var = 0.0
    n_all = 0
    for size, done in strata(rows):
        part = [r for r in done if keep(r)]
        if not done or not part:
            continue
        # The stratum's findings that keep() holds, estimated from its labelled rows.
        share_kept = len(part) / len(done)
        size_kept = size * share_kept
        p = sum(r["label"] == "misspelling" for r in part) / len(part)
        n = len(part)
        hits += size_kept * p
        total += size_kept
        if n > 1:
            var += size_kept ** 2 * p * (1 - p) / (n - 1) * max(0.0, 1 - n / max(size_kept, n))
        n_all += n
    if not total:
        return None
    return hits / total, 1.96 * math.sqrt(var) / total, n_all, total


def cell(result):
    if result is None:
        return "-"
    p, half, n, _ = result
    return f"{100 * p:.1f}% ±{100 * half:.1f} (n={n})"


def lines_of(which="held-out"):
    total = 0
    for rel, path in h.corpus_files(which):
        if rel.lower().endswith(h.PASCAL):
            with open(path, "rb") as f:
                total += f.read().count(b"\n")
    return total


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--truth", required=True)
    p.add_argument("--present", required=True, help="as harness.py present-sample writes it")
    p.add_argument("--lines", type=int, help="lines of the held-out set (default: counted)")
    p.add_argument("tools", nargs="+", metavar="NAME=HELD,INJECTED,SAMPLE")
    args = p.parse_args()
    lines = args.lines or lines_of()
    truth = h.read_tsv(args.truth)
    kinds = collections.Counter(t["where"] for t in truth)
    estimates, unlabelled = h.estimate_found(h.read_tsv(args.present))
    present_sample = h.read_tsv(args.present)
    real = sum(float(r["weight"]) for r in present_sample if r["label"] == "misspelling")

    def source_of(r):  # tyrsel's own source, the lexer's place for the others
        return r["source"] if r["tool"].startswith("tyrsel") else r["where"]

    rows = []
    for spec in args.tools:
        name, files = spec.split("=", 1)
        held, injected, sample = files.split(",")
        found = h.read_tsv(held)
        labelled = h.read_tsv(sample)
        tool = found[0]["tool"] if found else name
        groups = [("all", lambda r: True)]
        if any(r["confidence"] for r in labelled):
            groups += [("likely", lambda r: r["confidence"] == "misspelling"),
                       ("unknown", lambda r: r["confidence"] == "unknown")]
        rec = h.recall(truth, h.read_tsv(injected)).get(tool, {})
        for group, keep in groups:
            mine = [r for r in found if keep(r)]
            by_source = collections.Counter(source_of(r) for r in mine)
            prec = {s: weighted(labelled, lambda r, s=s: keep(r) and source_of(r) == s)
                    for s in ("comment", "string")}
            prec["all"] = weighted(labelled, keep)
            row = {"name": name if group == "all" else f"{name} ({group})", "findings": len(mine),
                   "comment": by_source["comment"], "string": by_source["string"],
                   "per1k": 1000 * len(mine) / lines, "prec": prec}
            if prec["all"]:
                row["noise1k"] = 1000 * len(mine) * (1 - prec["all"][0]) / lines
            if group == "all":
                row["recall"] = {g: rec.get(g, (0, 0)) for g in ("comment", "string", "all")}
                row["present"] = {w: estimates.get((tool, w)) for w in ("comment", "string",
                                                                           "all")}
            rows.append(row)

    print(f"held-out: {lines} lines of Pascal; injected {len(truth)} misspellings "
          f"({kinds['comment']} in comments, {kinds['string']} in strings); misspellings "
          f"already there: about {real:.0f} in the union's places"
          + (f" ({unlabelled} places of the sample unlabelled)" if unlabelled else ""))
    print()
    print("| tool | findings | comments | strings | per 1,000 lines | precision comments "
          "| precision strings | precision all | noise per 1,000 lines |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
    for r in rows:
        noise = f"{r['noise1k']:.2f}" if "noise1k" in r else "-"
        print(f"| {r['name']} | {r['findings']:,} | {r['comment']:,} | {r['string']:,} "
              f"| {r['per1k']:.2f} | {cell(r['prec']['comment'])} | {cell(r['prec']['string'])} "
              f"| {cell(r['prec']['all'])} | {noise} |")
    print()
    print("| tool | recall comments | recall strings | recall all |")
    print("| --- | ---: | ---: | ---: |")
    for r in rows:
        if "recall" in r:
            print(f"| {r['name']} | " + " | ".join(
                f"{100 * a / b:.1f}% ({a:,} of {b:,})" if b else "-"
                for a, b in (r["recall"][g] for g in ("comment", "string", "all"))) + " |")
    print()
    print("| tool | present found, comments | strings | all | labelled ones it reports |")
    print("| --- | ---: | ---: | ---: | ---: |")
    for r in rows:
        if "present" in r:
            e = r["present"]
            print(f"| {r['name']} | " + " | ".join(
                f"{e[w][0]:,.0f} ±{1.96 * e[w][1]:,.0f}" if e[w] else "0"
                for w in ("comment", "string", "all"))
                + f" | {e['all'][2] if e['all'] else 0} |")


if __name__ == "__main__":
    main()
