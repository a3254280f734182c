#!/usr/bin/env python3
"""Imports the country flags and names we ship from the npm packages flag-icons and i18n-iso-countries.

Run by hand when the country set changes, never by the build (the build works offline from the
committed copies):
    npm install flag-icons i18n-iso-countries      # in a scratch folder outside the repo
    tools/assets/import_countries.py <scratch>/node_modules
It writes assets/third_party/flag-icons/ (the 4x3 SVGs and the licence) and
assets/third_party/country-names/ (countries.tsv and the licence).
"""
import json
import shutil
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
LANGS = [("English", "en"), ("Spanish", "es"), ("German", "de"), ("Portuguese", "pt"), ("French", "fr")]

# The 193 UN member states and the Vatican: sovereign countries players know, no territories.
COUNTRIES = """
dz ao bj bw bf bi cv cm cf td km cg cd ci dj eg gq er sz et ga gm gh gn gw ke ls lr ly mg mw ml mr mu ma
mz na ne ng rw st sn sc sl so za ss sd tz tg tn ug zm zw
af am az bh bd bt bn kh cn cy ge in id ir iq il jp jo kz kw kg la lb my mv mn mm np kp om pk ph qa sa sg
kr lk sy tj th tl tr tm ae uz vn ye
al ad at by be ba bg hr cz dk ee fi fr de gr hu is ie it lv li lt lu mt md mc me nl mk no pl pt ro ru sm
rs sk si es se ch ua gb va
ag ar bs bb bz bo br ca cl co cr cu dm do ec sv gd gt gy ht hn jm mx ni pa py pe kn lc vc sr tt us uy ve
au fj ki mh fm nr nz pw pg ws sb to tv vu
""".split()

# Reviewed by hand: the short common name where the package gives an official or alias form, a
# wrong entry (the package swaps the two Congos in Portuguese), and Brazilian Portuguese spelling.
OVERRIDES = {
    "English": {
        "ae": "United Arab Emirates", "bn": "Brunei", "cd": "DR Congo", "cg": "Republic of the Congo",
        "fm": "Micronesia", "gb": "United Kingdom", "la": "Laos", "md": "Moldova",
        "st": "São Tomé and Príncipe", "sy": "Syria", "us": "United States", "va": "Vatican City",
    },
    "Spanish": {
        "bd": "Bangladés", "bh": "Baréin", "bj": "Benín", "bn": "Brunéi", "bw": "Botsuana",
        "cd": "República Democrática del Congo", "cg": "República del Congo", "cz": "Chequia",
        "fj": "Fiyi", "gw": "Guinea-Bisáu", "kn": "San Cristóbal y Nieves", "kp": "Corea del Norte",
        "kr": "Corea del Sur", "la": "Laos", "pg": "Papúa Nueva Guinea", "sy": "Siria",
        "tl": "Timor Oriental", "va": "Ciudad del Vaticano",
    },
    "German": {
        "bn": "Brunei", "cd": "Demokratische Republik Kongo", "cg": "Republik Kongo", "cz": "Tschechien",
        "gb": "Vereinigtes Königreich", "ru": "Russland", "sy": "Syrien", "tz": "Tansania",
        "us": "Vereinigte Staaten",
    },
    "Portuguese": {
        "am": "Armênia", "ba": "Bósnia e Herzegovina", "bj": "Benin", "cd": "República Democrática do Congo",
        "cg": "República do Congo", "cz": "Tchéquia", "dj": "Djibuti", "ee": "Estônia", "ir": "Irã",
        "ke": "Quênia", "ki": "Kiribati", "kn": "São Cristóvão e Névis", "kw": "Kuwait", "lv": "Letônia",
        "mc": "Mônaco", "mg": "Madagascar", "mk": "Macedônia do Norte", "mm": "Mianmar", "mu": "Maurício",
        "pl": "Polônia", "qa": "Catar", "ro": "Romênia", "si": "Eslovênia", "tm": "Turcomenistão",
        "us": "Estados Unidos", "va": "Vaticano", "vn": "Vietnã", "ye": "Iêmen",
    },
    "French": {
        "ae": "Émirats arabes unis", "cd": "République démocratique du Congo", "cf": "République centrafricaine",
        "cg": "République du Congo", "ci": "Côte d'Ivoire", "cz": "Tchéquie", "do": "République dominicaine",
        "lr": "Liberia", "mm": "Birmanie", "ng": "Nigeria", "sa": "Arabie saoudite", "sz": "Eswatini",
        "tl": "Timor oriental", "tz": "Tanzanie", "us": "États-Unis", "va": "Vatican",
    },
}


def package_name(entry):
    # Lists hold the official name and aliases; the shortest is the common one.
    return entry if isinstance(entry, str) else min(entry, key=len)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: import_countries.py <node_modules>")
    modules = Path(sys.argv[1])
    flags_src = modules / "flag-icons"
    names_src = modules / "i18n-iso-countries"

    flags_dst = REPO / "assets/third_party/flag-icons"
    (flags_dst / "4x3").mkdir(parents=True, exist_ok=True)
    for svg in (flags_dst / "4x3").glob("*.svg"):
        svg.unlink()
    for code in COUNTRIES:
        shutil.copyfile(flags_src / "flags/4x3" / f"{code}.svg", flags_dst / "4x3" / f"{code}.svg")
    shutil.copyfile(flags_src / "LICENSE", flags_dst / "LICENSE")

    names_dst = REPO / "assets/third_party/country-names"
    names_dst.mkdir(parents=True, exist_ok=True)
    tables = {lang: json.loads((names_src / f"langs/{code}.json").read_text("utf-8"))["countries"]
              for lang, code in LANGS}
    rows = ["\t".join(["iso2"] + [lang for lang, _ in LANGS])]
    for code in sorted(COUNTRIES):
        names = [OVERRIDES[lang].get(code) or package_name(tables[lang][code.upper()]) for lang, _ in LANGS]
        rows.append("\t".join([code] + names))
    (names_dst / "countries.tsv").write_text("\n".join(rows) + "\n", "utf-8")
    shutil.copyfile(names_src / "LICENSE", names_dst / "LICENSE")


if __name__ == "__main__":
    main()
