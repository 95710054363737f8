#!/usr/bin/env python3
"""Writes src/base/char_tables_data.inc, the generated part of src/base/char_tables.cpp.

Tables:
- the HTML named character references: every name of the WHATWG list that ends in ';', written without it, sorted
  by code unit, with its replacement text. Input: html.entities.html5 of the running Python's standard library.
- the legacy names: the names of the same list that also stand without the ';' (they appear there without one).
- the assigned code points: inclusive ranges of the code points whose general category in Unicode 17.0.0 is not
  Cc (TAB, LF, FF and CR excepted), Cs, Co or Cn, so controls, surrogates, private use, unassigned code points and
  noncharacters are left out. Input: char_tables/unicode-17.0.0-gc-excluded.txt (pinned; see
  char_tables/extract_gc_ranges.mjs for where it comes from).

Usage: tools/gen_char_tables.py           rewrites the output
       tools/gen_char_tables.py --check   exits with 1 when the output is not what this script would write
"""
import argparse
import html.entities
import pathlib
import platform
import sys
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
UCD_INPUT = HERE / "char_tables" / "unicode-17.0.0-gc-excluded.txt"
UCD_VERSION = "17.0.0"
OUTPUT = HERE.parent / "src" / "base" / "char_tables_data.inc"

EXCLUDED_CATEGORIES = {"Cc", "Cs", "Co", "Cn"}
KEPT_CONTROLS = {0x09, 0x0A, 0x0C, 0x0D}

# What the tables must hold; a different input is an error, not a new table.
EXPECTED_REFERENCES = 2125
EXPECTED_LEGACY = 106
EXPECTED_RANGES = 736
EXPECTED_FIRST = [(0x0009, 0x000A), (0x000C, 0x000D), (0x0020, 0x007E), (0x00A0, 0x0377)]
EXPECTED_LAST = [(0xE0001, 0xE0001), (0xE0020, 0xE007F), (0xE0100, 0xE01EF)]


def fail(message):
    sys.exit(f"gen_char_tables.py: {message}")


def utf16_key(text):
    """Sort key: the UTF-16 code units of the text."""
    data = text.encode("utf-16-be")
    return [int.from_bytes(data[i:i + 2], "big") for i in range(0, len(data), 2)]


def named_references():
    table = html.entities.html5
    refs = sorted(((k[:-1], v) for k, v in table.items() if k.endswith(";")), key=lambda r: utf16_key(r[0]))
    legacy = sorted((k for k in table if not k.endswith(";")), key=utf16_key)
    if len(refs) != EXPECTED_REFERENCES or len(legacy) != EXPECTED_LEGACY:
        fail(f"html.entities.html5 gives {len(refs)} names and {len(legacy)} legacy names")
    if len({name for name, _ in refs}) != len(refs):
        fail("a reference name occurs twice")
    texts = dict(refs)
    for name in legacy:
        if texts.get(name) != table[name]:
            fail(f"legacy name {name} has no twin with the same text")
    return refs, legacy


def read_excluded_ranges(path):
    """The (start, end, category) lines of the pinned input, in the UCD's 'XXXX..YYYY ; Cat' line format."""
    ranges = []
    for number, line in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = [f.strip() for f in line.split(";")]
        if len(fields) != 2:
            fail(f"{path.name}:{number}: expected 'range ; category'")
        first, _, last = fields[0].partition("..")
        ranges.append((int(first, 16), int(last or first, 16), fields[1]))
    return ranges


def assigned_ranges():
    allowed = bytearray([1]) * 0x110000
    for start, end, category in read_excluded_ranges(UCD_INPUT):
        if category not in EXCLUDED_CATEGORIES:
            continue
        for cp in range(start, end + 1):
            if category != "Cc" or cp not in KEPT_CONTROLS:
                allowed[cp] = 0

    # Stability check against the running Python's own Unicode data: an assigned code point stays assigned in
    # later versions, so every code point of the table must be assigned there too.
    if tuple(map(int, unicodedata.unidata_version.split("."))) >= tuple(map(int, UCD_VERSION.split("."))):
        for cp in range(0x110000):
            if allowed[cp] and unicodedata.category(chr(cp)) in {"Cs", "Co", "Cn"}:
                fail(f"U+{cp:04X} is unassigned in Unicode {unicodedata.unidata_version}")

    ranges = []
    cp = 0
    while cp < 0x110000:
        if not allowed[cp]:
            cp += 1
            continue
        start = cp
        while cp < 0x110000 and allowed[cp]:
            cp += 1
        ranges.append((start, cp - 1))
    if len(ranges) != EXPECTED_RANGES or ranges[:4] != EXPECTED_FIRST or ranges[-3:] != EXPECTED_LAST:
        fail(f"the input gives {len(ranges)} ranges, from {ranges[:4]} to {ranges[-3:]}")
    return ranges


def cpp_literal(text):
    out = []
    for ch in text:
        cp = ord(ch)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= cp < 0x7F:
            out.append(ch)
        elif cp <= 0xFFFF:
            out.append(f"\\u{cp:04X}")
        else:
            out.append(f"\\U{cp:08X}")
    return 'u"' + "".join(out) + '"'


def render():
    refs, legacy = named_references()
    ranges = assigned_ranges()
    python = platform.python_version()
    lines = [
        "// Generated by tools/gen_char_tables.py; do not edit. Included by char_tables.cpp only.",
        "//",
        f"// Named character references: html.entities.html5 of Python {python}, the WHATWG list of named",
        f"// character references: {len(refs)} names without their final ';', sorted by code unit, with their texts;",
        f"// and the {len(legacy)} legacy names, which also stand without the ';'.",
        "//",
        f"// Assigned code points: {len(ranges)} inclusive ranges of the code points whose general category in",
        f"// Unicode {UCD_VERSION} is not Cc (TAB, LF, FF and CR excepted), Cs, Co or Cn: controls, surrogates,",
        "// private use, unassigned code points and noncharacters are left out.",
        f"// Input: tools/char_tables/{UCD_INPUT.name}.",
        "",
        f"constexpr NamedCharacterReference kNamedCharacterReferences[{len(refs)}] = {{",
    ]
    lines += [f"    {{{cpp_literal(name)}, {cpp_literal(text)}}}," for name, text in refs]
    lines += ["};", "", f"constexpr const char16_t *kLegacyCharacterReferenceNames[{len(legacy)}] = {{"]
    row = []
    for name in legacy:
        item = cpp_literal(name) + ","
        if row and len("    " + " ".join(row + [item])) > 118:
            lines.append("    " + " ".join(row))
            row = []
        row.append(item)
    lines += ["    " + " ".join(row), "};", ""]
    lines.append(f"constexpr CodePointRange kAssignedCodePointRanges[{len(ranges)}] = {{")
    for i in range(0, len(ranges), 4):
        lines.append("    " + " ".join(f"{{0x{a:04X}, 0x{b:04X}}}," for a, b in ranges[i:i + 4]))
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the existing output instead of writing")
    args = parser.parse_args()
    text = render()
    if args.check:
        current = OUTPUT.read_text(encoding="utf-8") if OUTPUT.exists() else ""
        # The Python version in the header may differ; the tables may not.
        strip = lambda t: [l for l in t.splitlines() if "html.entities.html5 of Python" not in l]
        if strip(current) != strip(text):
            fail(f"{OUTPUT} is out of date")
        return
    OUTPUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
