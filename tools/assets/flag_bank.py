#!/usr/bin/env python3
"""Proposes a Flag category bank in the five question languages from the look-alike table.

    flag_bank.py <out-dir> [--seed N]

Writes <out-dir>/<Language>/Flag.tsv. Each question shows "flag/<iso2>"; the right answer is that
country, the three wrong answers are drawn from its look-alikes (tools/assets/flag_lookalikes.tsv)
and their order is shuffled, all from a seeded generator, so a run with the same seed and tables
gives the same bank. Names come from assets/third_party/country-names/countries.tsv.
"""
import argparse
import random
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
COUNTRIES = REPO / "assets/third_party/country-names/countries.tsv"
LOOKALIKES = REPO / "tools/assets/flag_lookalikes.tsv"
FLAGS = REPO / "assets/third_party/flag-icons/4x3"

QUESTION = {
    "English": "Which country does this flag belong to?",
    "Spanish": "¿De qué país es esta bandera?",
    "German": "Zu welchem Land gehört diese Flagge?",
    "Portuguese": "De que país é esta bandeira?",
    "French": "À quel pays appartient ce drapeau ?",
}
MAX_ANSWER = 40


def read_countries():
    lines = COUNTRIES.read_text("utf-8").splitlines()
    header = lines[0].split("\t")
    languages = header[1:]
    if languages != list(QUESTION):
        sys.exit(f"{COUNTRIES}: expected the columns iso2, {', '.join(QUESTION)}")
    names = {}
    for line in lines[1:]:
        fields = line.split("\t")
        names[fields[0]] = dict(zip(languages, fields[1:]))
    return names


def read_lookalikes(names):
    rows = []
    for number, line in enumerate(LOOKALIKES.read_text("utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        code, others = line.split("\t")
        others = others.split()
        where = f"{LOOKALIKES}:{number}"
        for c in [code] + others:
            if c not in names:
                sys.exit(f"{where}: {c} is not in {COUNTRIES.name}")
            if not (FLAGS / f"{c}.svg").exists():
                sys.exit(f"{where}: {c} has no flag")
        if code in others or len(set(others)) != len(others) or len(others) < 3:
            sys.exit(f"{where}: needs three or more distinct look-alikes other than {code}")
        if any(code == seen for seen, _ in rows):
            sys.exit(f"{where}: {code} asked twice")
        rows.append((code, others))
    return rows


def questions(rows, seed):
    """(id, code, [right, wrong, wrong, wrong] as codes), the right answer first."""
    result = []
    for index, (code, others) in enumerate(rows, 1):
        # One generator per question: editing one row leaves the others' answers alone.
        rng = random.Random(f"{seed}:{code}")
        result.append((f"fla-{index:03d}", code, [code] + rng.sample(others, 3)))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path)
    parser.add_argument("--seed", type=int, default=2024)
    args = parser.parse_args()
    names = read_countries()
    bank = questions(read_lookalikes(names), args.seed)
    for language, question in QUESTION.items():
        lines = []
        for qid, code, answers in bank:
            texts = [names[c][language] for c in answers]
            if len({t.casefold() for t in texts}) != 4 or max(len(t) for t in texts) > MAX_ANSWER:
                sys.exit(f"{language} {qid}: answers not distinct or too long: {texts}")
            lines.append("\t".join([qid, f"flag/{code}", question] + texts))
        target = args.out / language / "Flag.tsv"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text("\n".join(lines) + "\n", "utf-8")
    print(f"{len(bank)} questions in {len(QUESTION)} languages under {args.out}")


if __name__ == "__main__":
    main()
