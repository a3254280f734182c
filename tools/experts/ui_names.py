#!/usr/bin/env python3
"""Makes the experts' UI texts, Localization/<Language>/experts.json (name → display name), from
content/experts/names.tsv, the one source of the display names.

    ui_names.py NAMES_TSV LOCALIZATION_DIR           writes the 17 files
    ui_names.py --check NAMES_TSV LOCALIZATION_DIR   exits with 1 when a committed file differs

The game merges every file of a language into one table, so an expert name that is already a key of
another file of that language is refused.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n"))
from languages import LANGUAGES  # noqa: E402

FILE_NAME = "experts.json"


def read_names(path):
    """Language → {expert name → display name}, in file order."""
    tables = {language: {} for language in LANGUAGES}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f.read().splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 1 + len(LANGUAGES) or not all(fields):
                sys.exit("%s:%d: expected a name and %d display names" % (path, number, len(LANGUAGES)))
            for language, text in zip(LANGUAGES, fields[1:]):
                tables[language][fields[0]] = text
    return tables


def text_of(table):
    return json.dumps(table, ensure_ascii=False, indent=2) + "\n"


def other_keys(folder):
    """Keys of the language's other UI text files."""
    keys = set()
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith(".json") and name != FILE_NAME:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                keys |= set(json.load(f))
    return keys


def main(argv):
    check = argv[1:2] == ["--check"]
    args = argv[2:] if check else argv[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    names_path, localization = args
    problems = []
    for language, table in read_names(names_path).items():
        folder = os.path.join(localization, language)
        clashes = sorted(set(table) & other_keys(folder))
        if clashes:
            problems.append("%s: %s already UI-text keys of another file" % (language, ", ".join(clashes)))
            continue
        path = os.path.join(folder, FILE_NAME)
        wanted = text_of(table)
        if check:
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if current != wanted:
                problems.append("%s differs from %s: run tools/experts/ui_names.py" % (path, names_path))
            continue
        os.makedirs(folder, exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(wanted)
    for line in problems:
        print(line)
    if problems:
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv)
