#!/usr/bin/env python3
"""Checks the UI text files of every interface language against English.

Each language folder must hold the same files as English, each file one flat JSON object of strings
with the same keys as the English file of that name, every key once per language. A text keeps the
placeholders of its English text, its rich-text tags are well formed and closed in order, and it has
no stray braces (the game formats texts, where a lone brace would break the format). English must
define every key the game looks up (required_keys.txt) and every category of the category list.

Usage: check_keys.py LOCALIZATION_DIR REQUIRED_KEYS CATEGORIES_TSV
Prints one line per problem and exits with 1 when there is any.
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from languages import LANGUAGES  # noqa: E402

PLACEHOLDER = re.compile(r"\{(\d+)(?:[,:][^{}]*)?\}")
TAG = re.compile(r"<(/?)(color|size)(?:=([^>]*))?>")
COLOR_VALUE = re.compile(r"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?")
SIZE_VALUE = re.compile(r"[1-9][0-9]{0,2}")


class DuplicateKey(ValueError):
    pass


def _no_duplicates(pairs):
    table = {}
    for key, value in pairs:
        if key in table:
            raise DuplicateKey("key %r twice" % key)
        table[key] = value
    return table


def load_table(path):
    """The file's key → text table; raises ValueError with the reason when it is not one."""
    with open(path, encoding="utf-8") as f:
        table = json.load(f, object_pairs_hook=_no_duplicates)
    if not isinstance(table, dict):
        raise ValueError("not a JSON object")
    for key, value in table.items():
        if not isinstance(value, str):
            raise ValueError("value of %r is not a string" % key)
    return table


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)), key=int)


def tag_problems(text):
    """What is wrong with the rich-text tags of `text` (empty when they are balanced)."""
    problems = []
    open_tags = []
    for match in TAG.finditer(text):
        closing, kind, value = match.groups()
        if closing:
            if value is not None:
                problems.append("closing tag with a value: %s" % match.group(0))
            elif not open_tags or open_tags[-1] != kind:
                problems.append("%s closes nothing open" % match.group(0))
            else:
                open_tags.pop()
            continue
        pattern = COLOR_VALUE if kind == "color" else SIZE_VALUE
        if value is None or not pattern.fullmatch(value):
            problems.append("malformed tag %s" % match.group(0))
        else:
            open_tags.append(kind)
    problems += ["<%s> never closed" % kind for kind in open_tags]
    leftover = TAG.sub("", text)
    if re.search(r"</?(colou?r|size)\b", leftover, re.IGNORECASE):
        problems.append("malformed tag near %r" % leftover[leftover.lower().find("<"):][:20])
    return problems


def brace_problems(text):
    stripped = PLACEHOLDER.sub("", text)
    return ["stray brace"] if "{" in stripped or "}" in stripped else []


def text_problems(text, english):
    problems = tag_problems(text) + brace_problems(text)
    if english is not None and placeholders(text) != placeholders(english):
        problems.append("placeholders %s, English has %s"
                        % (placeholders(text) or "none", placeholders(english) or "none"))
    if not text.strip():
        problems.append("empty text")
    elif text != text.strip(" "):
        problems.append("leading or trailing space")
    if "\\n" in text:
        problems.append("literal backslash-n (write a JSON \\n escape)")
    return problems


def load_language(folder):
    """file name → table for one language folder, and the problems met while reading it."""
    files, problems = {}, []
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        if not entry.endswith(".json"):
            problems.append("%s: not a .json text file" % path)
            continue
        try:
            files[entry[:-5]] = load_table(path)
        except (ValueError, UnicodeDecodeError) as error:
            problems.append("%s: %s" % (path, error))
    return files, problems


def check_language(language, files, english_files):
    problems = []
    if files.keys() != english_files.keys():
        problems.append("%s: files %s, English has %s"
                        % (language, sorted(files), sorted(english_files)))
    owner = {}
    for name, table in files.items():
        for key in table:
            if key in owner:
                problems.append("%s: %r is in both %s and %s" % (language, key, owner[key], name))
            owner.setdefault(key, name)
    for name, english in english_files.items():
        table = files.get(name, {})
        where = "%s/%s.json" % (language, name)
        problems += ["%s: missing %r" % (where, key) for key in english if key not in table]
        problems += ["%s: %r is not in English" % (where, key) for key in table if key not in english]
        for key, text in table.items():
            problems += ["%s: %r: %s" % (where, key, p) for p in text_problems(text, english.get(key))]
    return problems


def required_keys(required_file, categories_tsv):
    with open(required_file, encoding="utf-8") as f:
        keys = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    with open(categories_tsv, encoding="utf-8") as f:
        keys += [line.split("\t", 1)[0].strip() for line in f if line.strip()]
    return keys


def check(localization_dir, required_file, categories_tsv):
    problems = []
    present = sorted(entry for entry in os.listdir(localization_dir)
                     if os.path.isdir(os.path.join(localization_dir, entry)))
    problems += ["%s: not an interface language" % name for name in present if name not in LANGUAGES]
    problems += ["%s: no text folder" % name for name in LANGUAGES if name not in present]
    if "English" not in present:
        return problems
    english_files, english_problems = load_language(os.path.join(localization_dir, "English"))
    problems += english_problems
    problems += check_language("English", english_files, english_files)
    english_keys = {key for table in english_files.values() for key in table}
    problems += ["English: the game looks up %r, no file defines it" % key
                 for key in required_keys(required_file, categories_tsv) if key not in english_keys]
    for language in LANGUAGES:
        if language == "English" or language not in present:
            continue
        files, read_problems = load_language(os.path.join(localization_dir, language))
        problems += read_problems + check_language(language, files, english_files)
    return problems


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    problems = check(*argv[1:])
    for line in problems:
        print(line)
    if problems:
        sys.exit(1)
    print("UI texts of %d languages agree with English" % len(LANGUAGES))


if __name__ == "__main__":
    main(sys.argv)
