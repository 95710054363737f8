"""What the table generators share: the command line (write the generated file, or with --check compare it), the
reader of sectioned inputs and the writing of C++ initialiser lines."""
import argparse
import re
import sys


def run(output, make_text, script):
    """Writes make_text() to output; with --check, exits 1 (naming script) when output differs from it."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="compare with the existing output instead of writing")
    args = parser.parse_args()
    text = make_text()
    if args.check:
        current = output.read_text(encoding="utf-8") if output.exists() else ""
        if current != text:
            print(f"{output} is out of date; run {script}", file=sys.stderr)
            return 1
        return 0
    output.write_text(text, encoding="utf-8")
    return 0


def read_sections(path, names, fail):
    """The lines of a sectioned input: "[name]" lines open the sections of names (each once, all present); blank
    lines and lines beginning with "#" are left out. A dict from section name to its (line number, line) pairs."""
    sections, current = {}, None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        heading = re.fullmatch(r"\[([a-z-]+)\]", line)
        if heading:
            current = heading.group(1)
            if current not in names or current in sections:
                fail(f"{path.name}:{number}: unknown or repeated section {current}")
            sections[current] = []
            continue
        if current is None:
            fail(f"{path.name}:{number}: a line before the first section")
        sections[current].append((number, line))
    for name in names:
        if name not in sections:
            fail(f"section {name} is missing")
    return sections


def words_of(lines):
    """The blank-separated words of (line number, line) pairs, in order."""
    return [word for _, line in lines for word in line.split()]


def unique(names, what, fail):
    """names, after failing when one of them is given twice."""
    seen = set()
    for name in names:
        if name in seen:
            fail(f"{what}: {name} given twice")
        seen.add(name)
    return names


def utf16_key(text):
    """The sort key that orders texts as std::u16string_view compares them."""
    return text.encode("utf-16-be")


def wrap(items, indent="    ", width=118):
    """C++ initialiser lines: the items, each followed by a comma, filled into lines of at most width characters."""
    lines, line = [], indent
    for item in items:
        piece = item + ","
        if len(line) + len(piece) + 1 > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += piece + " "
    if line.strip():
        lines.append(line.rstrip())
    return lines
