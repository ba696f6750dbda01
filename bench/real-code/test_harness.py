#!/usr/bin/env python3
"""Tests of the harness's own logic (lexer, split, injection, scores): python3 -m unittest in
this folder. They need neither the corpus nor the tools."""
import unittest

import harness as h


class Lexer(unittest.TestCase):
    def kinds(self, text, form=False):
        return [(text[a:b], kind) for a, b, kind in h.regions(text, form)]

    def test_regions(self):
        cases = [
            ("x := 'it''s';", [("'it''s'", "string")]),
            ("s := '{ not } // no (* *)';", [("'{ not } // no (* *)'", "string")]),
            ("{ a 'quote } b", [("{ a 'quote }", "comment")]),
            ("(* a } b *) c", [("(* a } b *)", "comment")]),
            ("a; // it's\nb := 'c';", [("// it's", "comment"), ("'c'", "string")]),
            ("{$mode delphi}(*$H+*){%MainUnit a.pas}",
             [("{$mode delphi}", "directive"), ("(*$H+*)", "directive"),
              ("{%MainUnit a.pas}", "directive")]),
            ("s := 'open\nt := 'x';", [("'open", "string"), ("'x'", "string")]),
            ("{ never closed", [("{ never closed", "comment")]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(self.kinds(text), expected)

    def test_forms_have_strings_alone(self):
        self.assertEqual(self.kinds("Data = {\n 0A0B }\nCaption = 'It''s'", form=True),
                         [("'It''s'", "string")])


class Split(unittest.TestCase):
    def test_longest_folder_wins(self):
        split = {"fpc": "tune", "fpc/compiler": "held-out", "fpc/compiler/arm": "tune"}
        self.assertEqual(h.set_of("fpc/rtl/a.pp", split), "tune")
        self.assertEqual(h.set_of("fpc/compiler/a.pas", split), "held-out")
        self.assertEqual(h.set_of("fpc/compiler/arm/a.pas", split), "tune")
        self.assertEqual(h.set_of("fpc/compiler/armx/a.pas", split), "held-out")
        with self.assertRaises(ValueError):
            h.set_of("other/a.pas", split)

    def test_committed_split_names_projects_and_sets_only(self):
        split = h.read_split()
        self.assertEqual({f.split("/")[0] for f in split}, {"fpc", "lazarus", "cge"})
        self.assertEqual(set(split.values()), {"tune", "held-out"})
        for project in ("fpc", "lazarus", "cge"):
            self.assertEqual(split[project], "tune")


class Injection(unittest.TestCase):
    WORDS = {"the": [("teh", "codespell")], "error": [("eror", "lintian")],
             "value": [("valeu", "codespell")]}
    TEXT = ("unit The;\n"
            "{ The value of the error }\n"
            "// THE ERROR\n"
            "s := 'the Value'; the := error; {$ifdef the}\n"
            "x := TheValue; { theValue the.value }\n")

    def inject(self, per_file=10, seed="s"):
        return h.inject_file(self.TEXT, "p/a.pas", self.WORDS, per_file, seed)

    def test_replaces_words_of_comments_and_strings_in_their_case(self):
        text, truth = self.inject()
        lines = text.split("\n")
        self.assertEqual(len(truth), 3)  # one a line; code, directives, identifiers untouched
        self.assertEqual([t["line"] for t in truth], [2, 3, 4])
        for t in truth:
            line = lines[t["line"] - 1]
            start = t["column"] - 1
            self.assertEqual(line[start:start + len(t["misspelling"])], t["misspelling"])
            wrong = self.WORDS[t["intended"].lower()][0][0]
            self.assertEqual(t["misspelling"], h.in_case(wrong, h.case_of(t["intended"])))
        self.assertEqual(truth[1]["misspelling"], truth[1]["misspelling"].upper())
        self.assertEqual(truth[2]["where"], "string")
        self.assertEqual(lines[0], "unit The;")
        self.assertTrue(lines[3].endswith("the := error; {$ifdef the}"))
        self.assertEqual(lines[4], "x := TheValue; { theValue the.value }")
        self.assertEqual(len(text), len(self.TEXT) - sum(
            len(t["intended"]) - len(t["misspelling"]) for t in truth))

    def test_per_file_and_seed(self):
        self.assertEqual(len(self.inject(per_file=1)[1]), 1)
        self.assertEqual(self.inject(seed="a"), self.inject(seed="a"))
        picks = {tuple(t["intended"] for t in self.inject(per_file=1, seed=str(n))[1])
                 for n in range(20)}
        self.assertGreater(len(picks), 1)


class Scores(unittest.TestCase):
    def test_recall_matches_file_line_and_word_in_any_case(self):
        truth = [{"file": "a", "line": "3", "misspelling": "Teh", "where": "comment",
                  "lists": "codespell"},
                 {"file": "a", "line": "4", "misspelling": "eror", "where": "string",
                  "lists": "lintian"}]
        findings = [{"tool": "x", "file": "a", "line": "3", "word": "teh"},
                    {"tool": "x", "file": "a", "line": "5", "word": "eror"},
                    {"tool": "y", "file": "a", "line": "4", "word": "eror"}]
        r = h.recall(truth, findings)
        self.assertEqual(r["x"]["all"], [1, 2])
        self.assertEqual(r["x"]["comment"], [1, 1])
        self.assertEqual(r["y"]["string"], [1, 1])
        self.assertEqual(r["y"]["not codespell's"], [1, 1])

    def test_precision_weights_each_stratum_by_its_size(self):
        rows = [{"weight": "9", "label": "misspelling"}, {"weight": "1", "label": "not"},
                {"weight": "1", "label": "not"}, {"weight": "5", "label": ""}]
        p, n = h.precision(rows)
        self.assertAlmostEqual(p, 9 / 11)
        self.assertEqual(n, 3)
        with self.assertRaises(SystemExit):
            h.precision([{"weight": "1", "label": "yes"}])

    def test_found_counts_labelled_misspellings_once_per_place(self):
        places = [{"file": "a", "line": "1", "word": "Teh", "label": "misspelling"},
                  {"file": "a", "line": "2", "word": "Fpc", "label": "not"},
                  {"file": "a", "line": "3", "word": "eror", "label": ""}]
        findings = [{"tool": "x", "file": "a", "line": "1", "word": "teh"},
                    {"tool": "x", "file": "a", "line": "1", "word": "TEH"},
                    {"tool": "x", "file": "a", "line": "2", "word": "Fpc"},
                    {"tool": "y", "file": "a", "line": "3", "word": "eror"}]
        self.assertEqual(h.found(places, findings), ({"x": 1}, 1))


if __name__ == "__main__":
    unittest.main()
