#!/usr/bin/env python3
"""Tests of the stratified estimates (harness.py present-sample and present-estimate, sample
--hash, scores.py): python3 -m unittest in this folder. They need neither the corpus nor the
tools."""
import os
import tempfile
import unittest
from unittest import mock

import harness as h
import scores


def place(file, line, word, tools="a", where="comment", label=""):
    return {"file": file, "line": str(line), "word": word, "where": where, "tools": tools,
            "text": "", "label": label}


class HashSample(unittest.TestCase):
    def test_a_grown_stratum_keeps_what_it_drew(self):
        # A later union holds the earlier places and more: of the places it draws, every one
        # the earlier union had was drawn then too, so only new places need labels.
        first = [place("f", n, "w") for n in range(200)]
        later = first + [place("g", n, "w") for n in range(20)]
        pick = lambda rows, k: {h.key(r) for r in sorted(
            rows, key=lambda r: h.place_hash("s", r))[:k]}
        a, b = pick(first, 40), pick(later, 40)
        self.assertLessEqual(b & {h.key(r) for r in first}, a)
        self.assertTrue(b - a)  # and some new ones come in
        self.assertEqual(pick(first, 40), a)  # the same seed draws the same places
        self.assertNotEqual(pick(first, 40), {h.key(r) for r in sorted(
            first, key=lambda r: h.place_hash("other seed", r))[:40]})

    def test_present_sample_strata_weights_and_known_labels(self):
        rows = ([place("f", n, "w", tools="a") for n in range(100)]
                + [place("f", n, "v", tools="a,b") for n in range(10)])
        with tempfile.TemporaryDirectory() as d:
            places, out = os.path.join(d, "places.tsv"), os.path.join(d, "sample.tsv")
            h.write_tsv(places, rows, h.PRESENT_COLUMNS)
            known = {h.key(rows[100]): "misspelling"}
            args = mock.Mock(places=places, out=out, cap=["a=20"], per_stratum=5, seed="s",
                             split_above=0)
            with mock.patch.object(h, "known_labels", return_value=known):
                h.cmd_present_sample(args)
            sample = h.read_tsv(out)
        by = {}
        for r in sample:
            by.setdefault(r["stratum"], []).append(r)
        self.assertEqual(len(by["a"]), 20)
        self.assertEqual({r["weight"] for r in by["a"]}, {"5.000"})
        self.assertEqual(len(by["a,b"]), 5)
        self.assertEqual({r["weight"] for r in by["a,b"]}, {"2.000"})
        labels = {h.key(r): r["label"] for r in sample}
        self.assertEqual(labels.get(h.key(rows[100]), "misspelling"), "misspelling")


class Estimates(unittest.TestCase):
    def test_found_sums_each_tools_strata(self):
        # Stratum a: 100 places, 4 drawn, 1 a misspelling; stratum a,b: 10 places, all drawn,
        # 6 misspellings (2 of them in strings). Tool a: 100/4 + 6 = 31; tool b: 6.
        sample = []
        for n in range(4):
            sample.append(dict(place("f", n, "w", tools="a",
                                     label="misspelling" if n == 0 else "not"),
                               stratum="a", weight="25.000"))
        for n in range(10):
            sample.append(dict(place("g", n, "v", tools="a,b", where="string" if n < 2
                                     else "comment", label="misspelling" if n < 6 else "not"),
                               stratum="a,b", weight="1.000"))
        est, unlabelled = h.estimate_found(sample)
        self.assertEqual(unlabelled, 0)
        self.assertAlmostEqual(est[("a", "all")][0], 31)
        self.assertAlmostEqual(est[("b", "all")][0], 6)
        self.assertAlmostEqual(est[("b", "string")][0], 2)
        self.assertAlmostEqual(est[("b", "all")][1], 0)  # a stratum labelled whole is exact
        self.assertGreater(est[("a", "all")][1], 0)
        self.assertEqual(est[("a", "all")][2], 7)

    def test_weighted_precision_by_stratum(self):
        # 1,000 comment findings, half of 10 drawn are misspellings; 100 string findings, none
        # of 10: (500 + 0) / 1,100 over all, 50% in comments.
        rows = []
        for n in range(10):
            rows.append({"tool": "t", "source": "comment", "where": "comment",
                         "confidence": "", "weight": "100.000", "word": "w", "file": "f",
                         "line": str(n), "label": "misspelling" if n < 5 else "not"})
            rows.append({"tool": "t", "source": "string", "where": "string", "confidence": "",
                         "weight": "10.000", "word": "w", "file": "g", "line": str(n),
                         "label": "not"})
        p, half, n, total = scores.weighted(rows)
        self.assertAlmostEqual(p, 500 / 1100)
        self.assertEqual((n, round(total)), (20, 1100))
        self.assertGreater(half, 0)
        p, _, n, _ = scores.weighted(rows, lambda r: r["source"] == "comment")
        self.assertAlmostEqual(p, 0.5)
        self.assertEqual(n, 10)
        self.assertIsNone(scores.weighted([dict(rows[0], label="")]))


if __name__ == "__main__":
    unittest.main()
