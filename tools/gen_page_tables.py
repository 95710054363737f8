#!/usr/bin/env python3
"""Writes src/engine/checks/page_tables_data.inc, the generated tables of the page checks.

Input: tools/page_tables/page-checks.txt (its head describes the sections). Tables:
- the placeholder link texts (letters-only, lower case), sorted for binary search, with the question, the phrase of
  the extended advice and whether the click-here message ids apply, and the length of the longest;
- the AMP layout names in the order of their numbers; the allowed-layout lists (each ended by an empty text, in
  message order) with an enum naming them; the AMP elements with their list, sorted; the component scripts per
  element, sorted, with the message id and the script files of the example;
- the crawler directives of the general and of Google's vocabulary, each sorted.

Usage: tools/gen_page_tables.py           rewrites the output
       tools/gen_page_tables.py --check   exits with 1 when the output is not what this script would write
"""
import pathlib
import re
import sys

import generated_file
from generated_file import unique, utf16_key, words_of, wrap

HERE = pathlib.Path(__file__).resolve().parent
INPUT = HERE / "page_tables" / "page-checks.txt"
OUTPUT = HERE.parent / "src" / "engine" / "checks" / "page_tables_data.inc"

SECTIONS = ["link-placeholders", "amp-layouts", "amp-layout-lists", "amp-element-layouts", "amp-component-scripts",
            "robots-general", "robots-google"]
# The counts the checks were written for: a different input is an error, not a new table.
COUNTS = {"link-placeholders": 24, "amp-layouts": 7, "amp-layout-lists": 9, "amp-element-layouts": 44,
          "amp-component-scripts": 15, "robots-general": 18, "robots-google": 11}
FOLDED_NAME_LIMIT = 32  # base/no_case_words.h


def fail(message):
    sys.exit(f"gen_page_tables.py: {message}")


def camel(key):
    parts = key.split("-")
    return parts[0] + "".join(p[:1].upper() + p[1:] for p in parts[1:])




def lookup_name(name, what):
    if len(name) > FOLDED_NAME_LIMIT or name != name.lower():
        fail(f"{what} {name}: lookups take lower-case names of at most {FOLDED_NAME_LIMIT} units")
    return name


def read_input():
    s = generated_file.read_sections(INPUT, SECTIONS, fail)
    placeholders = []
    for number, line in s["link-placeholders"]:
        m = re.fullmatch(r"([a-z]+) (clickhere|other) ([a-z_]+) \| (-|\(.+\))", line)
        if not m:
            fail(f"{INPUT.name}:{number}: not COMPRESSED KIND PHRASE | QUESTION")
        question = "" if m.group(4) == "-" else " " + m.group(4)
        placeholders.append((lookup_name(m.group(1), "placeholder"), question, m.group(3).replace("_", " "),
                             m.group(2) == "clickhere"))
    unique([p[0] for p in placeholders], "link placeholders", fail)

    layouts = unique(words_of(s["amp-layouts"]), "layouts", fail)
    lists = {}
    for number, line in s["amp-layout-lists"]:
        m = re.fullmatch(r"([a-z-]+): (.+)", line)
        if not m or m.group(1) in lists:
            fail(f"{INPUT.name}:{number}: not KEY: LAYOUTS, or a key given twice")
        entries = unique(m.group(2).split(), f"layout list {m.group(1)}", fail)
        for entry in entries:
            if entry not in layouts:
                fail(f"{INPUT.name}:{number}: {entry} is not a layout")
        lists[m.group(1)] = entries
    if next(iter(lists), None) != "all" or sorted(lists["all"]) != sorted(layouts):
        fail("the first layout list is all, with every layout")
    elements = {}
    for number, line in s["amp-element-layouts"]:
        m = re.fullmatch(r"([a-z-]+): (.+)", line)
        if not m or m.group(1) not in lists:
            fail(f"{INPUT.name}:{number}: not LIST: ELEMENTS with a known list")
        for element in m.group(2).split():
            if not element.startswith("amp-") or element in elements:
                fail(f"{INPUT.name}:{number}: {element} is not an amp- name or is given twice")
            elements[lookup_name(element, "element")] = m.group(1)

    scripts = []
    for number, line in s["amp-component-scripts"]:
        m = re.fullmatch(r"(amp-[a-z-]+) (amp-[a-z-]+) (\d{10}): ([a-z0-9.-]+\.js)(?: ([a-z0-9.-]+\.js))?", line)
        if not m:
            fail(f"{INPUT.name}:{number}: not ELEMENT SCRIPT ID: FILE [FILE]")
        scripts.append((lookup_name(m.group(1), "element"), m.group(2), int(m.group(3)), m.group(4), m.group(5)))
    unique([row[0] for row in scripts], "component scripts", fail)

    general = [lookup_name(w, "directive") for w in unique(words_of(s["robots-general"]), "directives", fail)]
    google = [lookup_name(w, "directive") for w in unique(words_of(s["robots-google"]), "Google directives", fail)]

    counts = {"link-placeholders": len(placeholders), "amp-layouts": len(layouts), "amp-layout-lists": len(lists),
              "amp-element-layouts": len(elements), "amp-component-scripts": len(scripts),
              "robots-general": len(general), "robots-google": len(google)}
    for name, count in COUNTS.items():
        if counts[name] != count:
            fail(f"section {name} has {counts[name]} entries, not {count}")
    return dict(placeholders=placeholders, layouts=layouts, lists=lists, elements=elements, scripts=scripts,
                general=general, google=google)




def text(value):
    return 'u"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(t):
    out = ["// Generated by tools/gen_page_tables.py from tools/page_tables/page-checks.txt; do not edit.",
           "// The word lists of the link text, AMP and crawler directive checks (page_tables.h describes them).",
           ""]
    rows = sorted(t["placeholders"], key=lambda row: utf16_key(row[0]))
    out.append(f"inline constexpr PlaceholderText placeholderLinkTexts[{len(rows)}] = {{")
    out += [f"    {{{text(n)}, {text(q)}, {text(p)}, {'true' if c else 'false'}}}," for n, q, p, c in rows]
    out.append("};")
    out.append(f"inline constexpr size_t placeholderLinkTextLongest = {max(len(row[0]) for row in rows)};")
    out.append("")
    out.append(f"inline constexpr std::u16string_view ampLayoutNames[{len(t['layouts'])}] = {{")
    out += wrap(text(n) for n in t["layouts"])
    out.append("};")
    keys = list(t["lists"])
    out.append("enum class LayoutList : uint8_t {")
    out += wrap((camel(k) for k in keys), indent="  ")
    out.append("};")
    width = max(len(v) for v in t["lists"].values()) + 1
    out.append(f"inline constexpr const char16_t *ampLayoutLists[{len(keys)}][{width}] = {{")
    out += [f"    {{{', '.join(text(e) for e in t['lists'][k])}, u\"\"}}, // {k}" for k in keys]
    out.append("};")
    elements = sorted(t["elements"].items(), key=lambda item: utf16_key(item[0]))
    out.append(f"inline constexpr ElementLayouts ampElementLayouts[{len(elements)}] = {{")
    out += wrap(f"{{{text(n)}, LayoutList::{camel(k)}}}" for n, k in elements)
    out.append("};")
    scripts = sorted(t["scripts"], key=lambda row: utf16_key(row[0]))
    out.append(f"inline constexpr ComponentScript ampComponentScripts[{len(scripts)}] = {{")
    for element, script, msgid, file, other in scripts:
        line = f"    {{{text(element)}, {text(script)}, {text(file)}, {text(other) if other else 'nullptr'},"
        out += [line + f" {msgid}}},"] if len(line) + 13 <= 118 else [line, f"     {msgid}}},"]
    out.append("};")
    out.append("")
    for name, words in (("generalRobotsDirectives", t["general"]), ("googleRobotsDirectives", t["google"])):
        words = sorted(words, key=utf16_key)
        out.append(f"inline constexpr NameEntry {name}[{len(words)}] = {{")
        out += wrap(f"{{{text(w)}}}" for w in words)
        out.append("};")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.exit(generated_file.run(OUTPUT, lambda: render(read_input()), "tools/gen_page_tables.py"))
