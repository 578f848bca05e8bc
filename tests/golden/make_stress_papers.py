#!/usr/bin/env python3
"""Writes the generated stress papers of the golden test (golden/papers/s*.txt).

Run once when the set of papers was made; the papers are kept in the tree, so
their recordings never depend on this script again. Each paper mixes prose
with what the checks and the preparation look for: listed words and phrases,
abbreviations, initials, quotations, citations, the prepared text's own marks,
odd line ends and blanks, and characters outside ASCII.
"""
import glob
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def listed_words():
    """Words and phrases that the checks' sources and word lists name."""
    words = set()
    for path in glob.glob(os.path.join(ROOT, "src", "checks", "**", "*.cpp"), recursive=True) + \
            glob.glob(os.path.join(ROOT, "src", "engine", "*.cpp")):
        for lit in re.findall(r'U"((?:[^"\\]|\\.)*)"', open(path, encoding="utf-8").read()):
            lit = lit.encode().decode("unicode_escape").encode("latin-1", "ignore").decode("utf-8", "ignore")
            for piece in re.split(r"[,\n]", lit):
                piece = piece.strip()
                if 0 < len(piece) <= 30:
                    words.add(piece)
    for path in glob.glob(os.path.join(ROOT, "resources", "*.txt")):
        for piece in re.split(r"[,\n]", open(path, encoding="utf-8", errors="replace").read()):
            piece = piece.strip()
            if 0 < len(piece) <= 40:
                words.add(piece)
    return sorted(words)


PROSE = ("the study found that students who write every day improve faster than those who "
         "do not and the effect was strongest in the first year of the programme while the "
         "teachers reported that feedback mattered more than the amount of practice because "
         "it showed each writer what to change next").split()
OPENERS = ["However,", "Furthermore,", "In addition,", "Also,", "Therefore,", "Moreover,", "For example,",
           "This", "This shows", "This is", "Which", "That", "And", "But", "So", "Critics argue that",
           "Some people may argue that", "On the other hand,", "In conclusion,", "Firstly,", "It's", "I think",
           "25", "Mankind", "The chairman", "Well,", "Thus,", "Hence,", "Indeed,", "Namely,"]
ABBREVIATIONS = ["Mr.", "Mrs.", "Dr.", "e.g.", "i.e.", "et al.", "et. al.", "U.S.", "U.S.A.", "Inc.", "no.",
                 "approx.", "fig.", "vs.", "St.", "Ave.", "B.C.", "A.M.", "p.m.", "etc.", "n.d.", "para.",
                 "pg.", "p.", "pp.", "Ph.D.", "M.A.", "Jan.", "Prof.", "Jr.", "Sr.", "a.m."]
CITATIONS = ["(Smith, 2019)", "(Smith et al., 2019, p. 14)", "(Brown, n.d.)", "(Okonjo, n.d.).", "[1]", "[12]",
             "(p. 45)", "(pp. 12-14)", "(Lee & Park, 2020)", "(Hodges et al., 2020; Lee, 2019)", "(ibid.)",
             "(e.g. Jones, 2001)", "(i.e. the control group)", "(pg. 3)", "(n/d/)", "(WHO, 2021, para. 4)"]
QUOTES = ["\u201cWriting is thinking on paper.\u201d", "\"Writing is thinking on paper.\"",
          "\u2018a small sample\u2019", "'a small sample'", "\u201cIt works.\u201d said Dr. Lee.",
          "\"It works.\" said Mr. Smith.", "\u2019", "can\u2019t", "don't", "it\u2019s", "I\u2019ve"]
MARKS = [".|", "..| ", "._|", "~", "~Penrook: Long Paragraph~", "[BOLD]", "_", "|", "\\", ". .", ". . .",
         "  . ", " . ", "..", "...", "\u2026", "?.", "!.", ".?", "~~", "..|"]
ODD = ["\u00e9", "caf\u00e9", "na\u00efve", "M\u00fcller", "\u00d8rsted", "S\u00e3o Paulo", "Dvo\u0159\u00e1k",
       "\u0141\u00f3d\u017a", "\u0395\u03bb\u03bb\u03ac\u03b4\u03b1", "\u041c\u043e\u0441\u043a\u0432\u0430",
       "\u0178", "\u00ff", "\u00a0", "\u2014", "\u2013", "\u4e2d\u6587", "\U0001F600", "\u0001", "\u007f",
       "\u0085", "\u200b", "\u061f", "\u00e2\u20ac\u0153", "%", "&", "$4.5", "#", "@", "+", "=", "/", "*"]
LINE_ENDS = ["\n", "\r\n", "\r", "\n\n", "\r\n\r\n", "\n\n\n\n\n", "\n \n", "\t\n", "\n\t"]


def sentence(rng, listed, weights):
    words = []
    if rng.random() < weights["opener"]:
        words.append(rng.choice(OPENERS))
    for _ in range(rng.choice([1, 2, 3, 5, 8, 12, 20, 35, 60])):
        r = rng.random()
        if r < weights["listed"]:
            words.append(rng.choice(listed))
        elif r < weights["listed"] + weights["abbr"]:
            words.append(rng.choice(ABBREVIATIONS))
        elif r < weights["listed"] + weights["abbr"] + weights["cite"]:
            words.append(rng.choice(CITATIONS))
        elif r < weights["listed"] + weights["abbr"] + weights["cite"] + weights["quote"]:
            words.append(rng.choice(QUOTES))
        elif r < weights["listed"] + weights["abbr"] + weights["cite"] + weights["quote"] + weights["mark"]:
            words.append(rng.choice(MARKS))
        elif r < weights["listed"] + weights["abbr"] + weights["cite"] + weights["quote"] + weights["mark"] + weights["odd"]:
            words.append(rng.choice(ODD))
        elif rng.random() < 0.08:
            words.append("%s. %s." % (rng.choice("ABCDEFGHJKLMNPRSTW"), rng.choice("ABCDEFGHJKLMNPRSTW")))
        elif rng.random() < 0.05:
            words.append(str(rng.choice([1, 7, 12, 25, 100, 1999, 2020, 3.5])))
        else:
            words.append(rng.choice(PROSE))
    blank = "  " if rng.random() < weights["blanks"] else " "
    end = rng.choice([". ", ". ", ". ", "? ", "! ", ".", ".  ", ".\u201d ", ".) ", "; ", ": "])
    return blank.join(words) + end


def paper(rng, listed, size, weights, line_ends, max_sentences):
    out = []
    length = 0
    while length < size:
        para = "".join(sentence(rng, listed, weights) for _ in range(rng.randint(1, max_sentences)))
        out.append(para)
        out.append(rng.choice(line_ends))
        length += len(para) + 2
    return "".join(out)


def main():
    listed = listed_words()
    base = dict(opener=0.4, listed=0.12, abbr=0.03, cite=0.02, quote=0.02, mark=0.0, odd=0.0, blanks=0.05)
    plans = [
        ("s01-listed-words", 6000, dict(base, listed=0.3), ["\n\n"], 8),
        ("s02-abbreviations", 6000, dict(base, abbr=0.2), ["\n\n"], 8),
        ("s03-citations", 6000, dict(base, cite=0.15), ["\n\n"], 8),
        ("s04-quotations", 6000, dict(base, quote=0.15), ["\n\n"], 8),
        ("s05-internal-marks", 5000, dict(base, mark=0.15), ["\n\n"], 8),
        ("s06-line-ends", 5000, base, LINE_ENDS, 6),
        ("s07-crlf", 6000, base, ["\r\n\r\n"], 8),
        ("s08-non-ascii", 5000, dict(base, odd=0.2), ["\n\n"], 8),
        ("s09-long-paragraphs", 20000, base, ["\n\n"], 80),
        ("s10-one-paragraph", 15000, base, [" "], 10),
        ("s11-short-paragraphs", 4000, base, ["\n\n", "\n"], 1),
        ("s12-everything", 12000, dict(base, listed=0.15, abbr=0.05, cite=0.05, quote=0.05, mark=0.05, odd=0.05,
                                      blanks=0.2), LINE_ENDS, 12),
        ("s13-everything", 12000, dict(base, listed=0.2, abbr=0.08, cite=0.04, quote=0.04, mark=0.08, odd=0.08,
                                      blanks=0.3), LINE_ENDS, 20),
        ("s14-openers", 6000, dict(base, opener=1.0), ["\n\n"], 6),
        ("s15-periods-and-marks", 3000, dict(base, mark=0.5, listed=0.05), ["\n\n", "\n"], 8),
        ("s16-everything", 30000, dict(base, listed=0.2, abbr=0.05, cite=0.05, quote=0.05, mark=0.03, odd=0.03),
         ["\n\n", "\r\n\r\n", "\n"], 15),
    ]
    for i, (name, size, weights, line_ends, max_sentences) in enumerate(plans):
        rng = random.Random(1000 + i)
        text = paper(rng, listed, size, weights, line_ends, max_sentences)
        with open(os.path.join(HERE, "papers", name + ".txt"), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
