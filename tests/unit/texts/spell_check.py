#!/usr/bin/env python3
"""Spell-checks every Russian text the program shows with hunspell's Russian dictionary.

Checks the long texts (resources/texts), the help page, the Russian values of the desktop entry
and of the software-centre description, and every string literal with Cyrillic letters in the
program's sources. Words the dictionary does
not know but the program rightly uses are listed in accepted_words.txt beside this script.
Prints each unknown word with the files it occurs in and exits 1 when there is one.

Usage: spell_check.py [SOURCE_ROOT]   (default: the repository holding this script)
"""
import html
import pathlib
import re
import shutil
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else HERE.parents[2]
# The folders of the program's and the tools' sources, every layer of the README's table.
SOURCE_DIRS = ["base", "astronomy", "engine", "face", "tasks", "settings", "desktop", "core",
               "resources", "platform", "windows", "shell", "tools"]
CYRILLIC = re.compile(r"[А-Яа-яЁё]")
WORD = re.compile(r"[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*")


def cpp_literals(source):
    """The string literals of a C++ source, comments skipped, escapes decoded."""
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            i = source.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            i = skip_quoted(source, i, "'")
        elif c == '"':
            if re.search(r"(?<!\w)(?:u8|u|U|L)?R$", source[max(0, i - 4):i]):
                delimiter = source[i + 1:source.index("(", i)]
                end = source.index(")" + delimiter + '"', i)
                yield source[source.index("(", i) + 1:end]
                i = end + len(delimiter) + 2
            else:
                end = skip_quoted(source, i, '"')
                yield decode(source[i + 1:end - 1])
                i = end
        else:
            i += 1


def skip_quoted(source, start, quote):
    i = start + 1
    while i < len(source) and source[i] != quote:
        i += 2 if source[i] == "\\" else 1
    return i + 1


def decode(body):
    def escape(m):
        e = m.group(1)
        if e[0] in "uU":
            return chr(int(e[1:], 16))
        return {"n": "\n", "r": "\r", "t": "\t"}.get(e, e)

    return re.sub(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)", escape, body)


def help_text(page):
    page = re.sub(r"<style.*?</style>", " ", page, flags=re.S)
    return html.unescape(re.sub(r"<[^>]+>", " ", page))


def desktop_text(entry):
    return "\n".join(m.group(1) for m in re.finditer(r"^\w+\[ru\]=(.*)$", entry, re.M))


def metainfo_text(description):
    return "\n".join(re.findall(r'xml:lang="ru">([^<]*)<', description))


def texts():
    """(file, text) for every place that holds Russian the user reads."""
    for path in sorted((ROOT / "resources" / "texts").glob("*.txt")):
        yield path, path.read_text(encoding="utf-8")
    help_page = ROOT / "resources" / "Help.htm"
    yield help_page, help_text(help_page.read_text(encoding="utf-8"))
    desktop = ROOT / "resources" / "tesmira.desktop"
    yield desktop, desktop_text(desktop.read_text(encoding="utf-8"))
    metainfo = ROOT / "resources" / "tesmira.metainfo.xml"
    yield metainfo, metainfo_text(metainfo.read_text(encoding="utf-8"))
    for folder in SOURCE_DIRS:
        if not (ROOT / folder).is_dir():
            sys.exit(f"spell_check.py: no source folder {folder}/ (the list is out of date)")
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                literals = cpp_literals(path.read_text(encoding="utf-8"))
                yield path, "\n".join(s for s in literals if CYRILLIC.search(s))


def accepted_words():
    lines = (HERE / "accepted_words.txt").read_text(encoding="utf-8").splitlines()
    return {w.strip().lower() for w in lines if w.strip() and not w.startswith("#")}


def main():
    if not shutil.which("hunspell"):
        print("spell check: hunspell is not installed (Debian: hunspell hunspell-ru)")
        return 1
    where = {}
    for path, text in texts():
        for word in WORD.findall(text):
            if len(word) > 1:  # single letters: directions, units, ordinal endings
                where.setdefault(word, set()).add(str(path.relative_to(ROOT)))
    run = subprocess.run(["hunspell", "-d", "ru_RU", "-l"], input="\n".join(where) + "\n",
                         capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0 or "Can't open affix or dictionary" in run.stderr:
        print("spell check: hunspell cannot use ru_RU (Debian: hunspell-ru)\n" + run.stderr)
        return 1
    accepted = accepted_words()
    unknown = sorted({w for w in run.stdout.split() if w.lower() not in accepted})
    for word in unknown:
        files = set().union(*(f for w, f in where.items() if word in w.split("-")))
        print(f"unknown word «{word}» in {', '.join(sorted(files))}")
    print(f"spell check: {len(where)} distinct words, {len(unknown)} unknown")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
