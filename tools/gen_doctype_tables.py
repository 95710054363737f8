#!/usr/bin/env python3
"""Writes src/engine/checks/doctype_tables_data.inc, the tables of the document-type checks.

Inputs (tools/doctype_tables/):
- obsolete-attributes.txt: the attributes HTML5 makes obsolete, by element, and the row "(all)";
- presentational-attributes.txt: the presentational attributes, by element;
- deprecated-attributes.txt: the attributes HTML 4.01 deprecates on applet, img and object, with message ids;
- element-lists.txt: the elements of XHTML Basic 1.0 and 1.1 and XHTML 1.1, and those strict documents do not allow;
- strict-attributes.txt: the attributes XHTML 1.1, strict HTML 4 and strict XHTML 1.0 do not allow, by element.

Each attribute list is written twice: in the order of the input (the order messages name them in, ended by a null
pointer) and sorted (for the lookup by binary search). The rows are sorted by element name, so that a tag finds its row by binary search.
The element and attribute names are lower case; the counts below are what the tables must hold.

Usage: tools/gen_doctype_tables.py           rewrites the output
       tools/gen_doctype_tables.py --check   exits with 1 when the output is not what this script would write
"""
import pathlib
import re
import sys

from generated_file import run

HERE = pathlib.Path(__file__).resolve().parent
INPUTS = HERE / "doctype_tables"
OUTPUT = HERE.parent / "src" / "engine" / "checks" / "doctype_tables_data.inc"

EXPECTED = {
    "obsolete rows": 52,
    "obsolete global": 3,
    "presentational rows": 32,
    "deprecated rows": 3,
    "xhtml-basic-1.0": 52,
    "xhtml-basic-1.1": 67,
    "xhtml-1.1": 83,
    "strict-disallowed": 36,
    "strict rows": 34,
}
ADVICE = {"-": "adviceNone", "css": "adviceCss", "align": "adviceAlign", "table": "adviceTable",
          "cell": "adviceCell", "script": "adviceScript"}
NAME = re.compile(r"^[a-z][a-z0-9-]*$")


def fail(message):
    sys.exit(f"gen_doctype_tables.py: {message}")


def lines(name):
    for number, line in enumerate((INPUTS / name).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield number, line


def names(text, where):
    out = text.split()
    for n in out:
        if not NAME.match(n):
            fail(f"{where}: bad name {n!r}")
    if len(set(out)) != len(out):
        fail(f"{where}: a name stands twice")
    return out


def expect(key, count):
    if count != EXPECTED[key]:
        fail(f"{key}: {count} entries, expected {EXPECTED[key]}")


def wide(values):
    return ", ".join('u"' + v + '"' for v in values)


def ident(text):
    return re.sub(r"[^a-z0-9]", "_", text)


class Writer:
    def __init__(self):
        self.out = []
        self.lists = {}

    def name_list(self, values):
        """The identifier pair of a list (in order, sorted), written once per distinct list."""
        key = tuple(values)
        if key not in self.lists:
            base = f"names{len(self.lists)}"
            self.out.append(f"constexpr const char16_t *{base}[] = {{{wide(values)}, nullptr}};")
            self.out.append(f"constexpr const char16_t *{base}s[] = "
                            f"{{{wide(sorted(values))}}};")
            self.lists[key] = base
        base = self.lists[key]
        return f"{{{base}, {base}s, {len(values)}}}"


def attribute_rows(name, key, with_id=False):
    rows = []
    global_row = None
    for number, line in lines(name):
        head, _, rest = line.partition(":")
        parts = head.split()
        element = parts[0]
        msgid = int(parts[1]) if with_id else -1
        values = names(rest, f"{name}:{number}")
        if element == "(all)":
            global_row = values
            continue
        if not NAME.match(element):
            fail(f"{name}:{number}: bad element {element!r}")
        rows.append((element, values, msgid))
    if len({r[0] for r in rows}) != len(rows):
        fail(f"{name}: an element has two rows")
    expect(key, len(rows))
    return sorted(rows), global_row


def make_text():
    w = Writer()
    obsolete, obsolete_global = attribute_rows("obsolete-attributes.txt", "obsolete rows")
    if obsolete_global is None:
        fail("obsolete-attributes.txt: no row (all)")
    expect("obsolete global", len(obsolete_global))
    presentational, _ = attribute_rows("presentational-attributes.txt", "presentational rows")
    deprecated, _ = attribute_rows("deprecated-attributes.txt", "deprecated rows", with_id=True)

    body = []

    def rows_text(ident_name, rows):
        items = [f"    {{u\"{e}\", {w.name_list(v)}, {i}}}," for e, v, i in rows]
        body.append(f"constexpr AttributeRow {ident_name}[] = {{\n" + "\n".join(items) + "\n};")

    rows_text("obsoleteAttributeRows", obsolete)
    body.append(f"constexpr AttributeRow obsoleteGlobalRow_ = {{u\"(all)\", {w.name_list(obsolete_global)}, -1}};")
    rows_text("presentationalAttributeRows", presentational)
    rows_text("deprecatedAttributeRows", deprecated)

    lists = {}
    for number, line in lines("element-lists.txt"):
        key, _, rest = line.partition(":")
        lists[key.strip()] = names(rest, f"element-lists.txt:{number}")
    for key, values in lists.items():
        if key not in EXPECTED:
            fail(f"element-lists.txt: unknown list {key}")
        expect(key, len(values))
    for key in ("xhtml-basic-1.0", "xhtml-basic-1.1", "xhtml-1.1", "strict-disallowed"):
        values = sorted(lists[key])
        body.append(f"constexpr const char16_t *{ident(key)}[] = {{{wide(values)}}};")

    strict = []
    for number, line in lines("strict-attributes.txt"):
        cells = [c.strip() for c in line.split("|")]
        if len(cells) != 5:
            fail(f"strict-attributes.txt:{number}: five columns expected")
        element, first = cells[0], names(cells[1], f"strict-attributes.txt:{number}")
        modes = [first]
        for cell in cells[2:4]:
            modes.append(first if cell == "same" else None if cell == "-" else names(cell, f"line {number}"))
        if cells[4] not in ADVICE:
            fail(f"strict-attributes.txt:{number}: unknown advice {cells[4]!r}")
        strict.append((element, modes, ADVICE[cells[4]]))
    if len({r[0] for r in strict}) != len(strict):
        fail("strict-attributes.txt: an element has two rows")
    expect("strict rows", len(strict))
    items = []
    for element, modes, advice in sorted(strict):
        cells = ", ".join(w.name_list(m) if m else "{nullptr, nullptr, 0}" for m in modes)
        items.append(f"    {{u\"{element}\", {{{cells}}}, {advice}}},")
    body.append("constexpr StrictAttributeRow strictAttributeRows[] = {\n" + "\n".join(items) + "\n};")

    head = ["// Generated by tools/gen_doctype_tables.py from tools/doctype_tables/; do not edit.",
            "// The attribute lists (in message order, then sorted), the rows by element, the element lists."]
    return "\n".join(head + w.out + body) + "\n"


if __name__ == "__main__":
    sys.exit(run(OUTPUT, make_text, "tools/gen_doctype_tables.py"))
