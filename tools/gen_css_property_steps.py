#!/usr/bin/env python3
"""Writes src/engine/css/css_property_steps_data.inc, the step table of the CSS checker's per-property dispatch
(css_property_steps.h), from css_properties/property-steps.txt.

Input: section [texts], one note text a line: its name, TAB, the text as the message shows it; section [rows], one
line a property in CssPropertyId order (css_properties/property-names.txt; the numbers without a name are written
as numbers):

    NAME[ checker=OTHER]: STEP ; STEP ; ...      the steps, in the order they run
    NAME: no-case | empty | own                  a descriptor name, no check at all, steps in the dispatch itself

A step is its operation (css_steps::Op) followed by fields NAME=VALUE, every field left out being zero:
    the condition:  legacy=yes|no (only with / without the legacy option), legacy27=yes, prefix=any or
                    prefix=-moz-,-ms- (only for names with one of these vendor prefixes), prefix-not=-moz-,-webkit-
                    (only for prefixed names without these), only=PROPERTY, except=PROPERTY (the rows that share
                    the steps: only for that property, or not for it)
    the data:       id, id2 (message ids), forms=unprefixed,-webkit-,... (the forms of a property, as the notes'
                    vendor prefix bits), flags=NAME,NAME (the note's flag bits by name: FLAGS below),
                    types=length,css-wide,... (the typed match's value types: TYPES), mode=report,... (its options:
                    MODES), category=NAME (a message category by its shown name in lower case, words joined by
                    "-": obsolete, not-standards-compliant; src/engine/core/message_categories.cpp),
                    words=a,b,... (keywords or names), page (the page a warning names), text=TEXTNAME,
                    call=ROUTINE (css_steps::Routine)
Each operation takes the fields its note function takes, and no other. checker= names the property whose value
checker the check steps run (a shared checker runs under the first property of its group).

Rows with the same steps share one run of the step list; the words and texts are written once each.

Usage: tools/gen_css_property_steps.py           rewrites the output
       tools/gen_css_property_steps.py --check   exits with 1 when the output is not what this script would write
"""
import pathlib
import re
import sys

import generated_file

HERE = pathlib.Path(__file__).resolve().parent
INPUT = HERE / "css_properties" / "property-steps.txt"
NAMES = HERE / "css_properties" / "property-names.txt"
OUTPUT = HERE.parent / "src" / "engine" / "css" / "css_property_steps_data.inc"
PROPERTY_COUNT = 812

# The vendor prefixes by their number (values::vendorPrefixId); a step's prefix condition has bit 1 << number.
PREFIXES = ["-apple-", "-epub-", "-khtml-", "-moz-", "-ms-", "-o-", "-wap-", "-webkit-", "-xv-"]
ANY_PREFIX = 0xFFE
# The bits of a property's forms (values::vendorPrefixBit).
FORM_BITS = {"unprefixed": 0x1, "-apple-": 0x80, "-epub-": 0x400, "-khtml-": 0x4, "-moz-": 0x8, "-ms-": 0x10,
             "-o-": 0x20, "-wap-": 0x100, "-webkit-": 0x40, "-xv-": 0x200}

# The value types of a typed step: StyleObject's type constants (style_object.h; typeCssWide is css-wide).
OBJECT_HEADER = HERE.parent / "src" / "engine" / "css" / "style_object.h"
# The matcher's options of a typed step: the constants of typedmode:: (css_value_checks.h).
CHECKS_HEADER = HERE.parent / "src" / "engine" / "css" / "css_value_checks.h"
# The flag bits of each note: the constants of its namespace in css_property_steps.h, in lower case with "-"
# (support_flags::limitThree is limit-three). A few rows set a bit that their note does not read: it is named
# unread-0x.. here and kept, so the table says what it always said.
HEADER = HERE.parent / "src" / "engine" / "css" / "css_property_steps.h"
FLAG_NAMESPACES = {"support": "support_flags", "alts": "alternatives_flags", "equivalents": "alternatives_flags",
                   "obsolete": "obsolete_flags", "nonStandard": "nonstandard_flags",
                   "deprecated": "deprecated_flags"}
UNREAD_FLAGS = {"alts": {"unread-0x2": 0x2}, "equivalents": {"unread-0x2": 0x2}, "deprecated": {"unread-0x4": 0x4}}


def dashed(name):
    return re.sub(r"([A-Z])", r"-\1", name).lower()


def namespace_constants(path, namespace):
    header = path.read_text(encoding="utf-8")
    block = re.search(rf"^namespace {namespace} {{\n(.*?)^}} // namespace {namespace}$", header, re.M | re.S)
    if not block:
        fail(f"no namespace {namespace} in {path.name}")
    return {dashed(name): int(value, 0) for name, value in
            re.findall(r"^inline constexpr uint32_t (\w+) = (0x[0-9a-fA-F]+);", block.group(1), re.M)}


def read_flags():
    flags = {}
    for op, namespace in FLAG_NAMESPACES.items():
        names = namespace_constants(HEADER, namespace)
        unread = UNREAD_FLAGS.get(op, {})
        if any(bit & value for bit in unread.values() for value in names.values()):
            fail(f"a bit named unread for {op} is now a flag of {namespace}: name it in {HEADER.name}'s terms")
        flags[op] = names | unread
    return flags


def read_types():
    found = re.findall(r"^  static constexpr uint32_t type(\w+) = (0x[0-9a-fA-F]+);",
                       OBJECT_HEADER.read_text(encoding="utf-8"), re.M)
    if not found:
        fail(f"no type constants in {OBJECT_HEADER.name}")
    return {dashed(name)[1:]: int(value, 0) for name, value in found}


CATEGORIES = HERE.parent / "src" / "engine" / "core" / "message_categories.cpp"

CONDITION = {"legacy", "legacy27", "prefix", "prefix-not", "only", "except"}
# The data fields each operation takes (besides the condition).
OPS = {
    "check": set(),
    "checkNoWideKeyword": set(),
    "typed": {"types", "mode", "words"},
    "routine": {"call"},
    "support": {"id", "flags"},
    "noEffect": {"id", "forms"},
    "prefixed": {"id", "text"},
    "alts": {"id", "forms", "flags"},
    "obsolete": {"id", "id2", "flags"},
    "experimental": {"id"},
    "nonStandard": {"id", "id2", "flags", "text"},
    "equivalents": {"id", "words", "flags"},
    "warning": {"id", "id2", "category", "text", "page"},
    "deprecated": {"id", "id2", "flags", "text"},
    "suggest": set(),
    "flexboxNotes": set(),
    "animationNote": set(),
}
ROUTINES = ["checkAllProperty", "addBackgroundImageNotes", "noteBackgroundColorNone", "checkBackgroundRepeatXY",
            "checkSizeProperty", "checkDisplay", "checkFloat", "checkFontFeatureSettings", "checkFontVariationSettings",
            "addFontWeightNotes", "checkHeightProperty", "checkMaxHeight", "checkMaxWidth", "noteMozOutlineRadius",
            "checkPointerEvents", "addIeScrollbarNote", "addScrollbarColorNote", "addShapeSupportNote",
            "addHiddenContentNotes"]
ROW_KINDS = {"no-case": "noCase", "empty": "empty", "own": "own"}


def fail(message):
    sys.exit(f"gen_css_property_steps.py: {message}")


FLAGS = read_flags()
TYPES = read_types()
MODES = namespace_constants(CHECKS_HEADER, "typedmode")


def read_names():
    names = {}
    for line in NAMES.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            number, name = line.split("\t")
            names[int(number)] = name
    return names


def number_of(text, where, low=-(2**31), high=2**32 - 1):
    if not re.fullmatch(r"-?(0x[0-9a-f]+|[0-9]+)", text):
        fail(f"{where}: not a number: {text}")
    value = int(text, 0)
    if not low <= value <= high:
        fail(f"{where}: {text} is out of range")
    return value


def prefix_bits(text, where):
    bits = 0
    for prefix in text.split(","):
        if prefix not in PREFIXES:
            fail(f"{where}: unknown vendor prefix {prefix}")
        bits |= 1 << (PREFIXES.index(prefix) + 1)
    return bits


def read_categories():
    """The message categories by name (the shown name in lower case, words joined by "-") to their numbers."""
    categories = {}
    for shown, number in re.findall(r'\{u"[^"]*", u"([^"]+)"\}, // ([0-9]+)', CATEGORIES.read_text(encoding="utf-8")):
        categories[re.sub(r"[^a-z0-9]+", "-", shown.lower()).strip("-")] = int(number)
    if not categories:
        fail(f"no categories in {CATEGORIES}")
    return categories


def named_bits(text, names, where, what):
    bits = 0
    for name in text.split(","):
        if name not in names:
            fail(f"{where}: unknown {what} {name}")
        bits |= names[name]
    return bits


def word_list(text, where):
    words = text.split(",")
    if not all(re.fullmatch(r"[-A-Za-z0-9]+", word) for word in words):
        fail(f"{where}: not a list of words: {text}")
    return tuple(words)


def read_step(text, where, ids, texts, categories):
    parts = text.split()
    op = parts[0]
    if op not in OPS:
        fail(f"{where}: unknown step {op}")
    step = {"op": op}
    for part in parts[1:]:
        key, equals, value = part.partition("=")
        if not equals or key in step or key not in CONDITION | OPS[op]:
            fail(f"{where}: {op} takes no field {part}")
        if key in ("legacy", "legacy27"):
            if value not in ("yes", "no") or (key == "legacy27" and value == "no"):
                fail(f"{where}: {part}")
            step[key] = 1 if value == "yes" else 2
        elif key == "prefix":
            step[key] = ANY_PREFIX if value == "any" else prefix_bits(value, where)
        elif key == "prefix-not":
            step[key] = ANY_PREFIX & ~prefix_bits(value, where)
        elif key in ("only", "except"):
            if value not in ids:
                fail(f"{where}: unknown property {value}")
            step[key] = ids[value]
        elif key == "forms":
            step[key] = named_bits(value, FORM_BITS, where, "form")
        elif key == "flags":
            step[key] = named_bits(value, FLAGS[op], where, f"flag of {op}")
        elif key == "types":
            step[key] = named_bits(value, TYPES, where, "value type")
        elif key == "mode":
            step[key] = named_bits(value, MODES, where, "matcher option")
        elif key == "category":
            if value not in categories:
                fail(f"{where}: unknown category {value}")
            step[key] = categories[value]
        elif key in ("words", "page"):
            step[key] = word_list(value, where)
        elif key == "text":
            if value not in texts:
                fail(f"{where}: unknown text {value}")
            step[key] = value
        elif key == "call":
            if value not in ROUTINES:
                fail(f"{where}: unknown routine {value}")
            step[key] = value
        else:
            step[key] = number_of(value, where)
    if "prefix" in step and "prefix-not" in step:
        fail(f"{where}: prefix and prefix-not together")
    if op == "routine" and "call" not in step:
        fail(f"{where}: a routine without its call")
    return step


def read_input():
    names = read_names()
    ids = {name: number for number, name in names.items()}
    categories = read_categories()
    sections = generated_file.read_sections(INPUT, ["texts", "rows"], fail)
    texts = {}
    for number, line in sections["texts"]:
        name, tab, text = line.partition("\t")
        if not tab or not re.fullmatch(r"[a-z0-9-]+", name) or name in texts:
            fail(f"{INPUT.name}:{number}: expected a new text name, TAB and the text")
        texts[name] = text
    rows = []
    for number, line in sections["rows"]:
        where = f"{INPUT.name}:{number}"
        head, colon, body = line.partition(": ")
        if not colon:
            fail(f"{where}: expected NAME: STEPS")
        key, _, checker = head.partition(" checker=")
        property_id = len(rows) + 1
        if key != names.get(property_id, str(property_id)):
            fail(f"{where}: expected the row of {names.get(property_id, property_id)}, found {key}")
        if body in ROW_KINDS:
            if checker:
                fail(f"{where}: a row without steps names no checker")
            rows.append((ROW_KINDS[body], (), property_id if body == "own" else 0))
            continue
        if checker and checker not in ids:
            fail(f"{where}: unknown property {checker}")
        steps = tuple(read_step(text.strip(), where, ids, texts, categories) for text in body.split(" ; "))
        rows.append(("steps", steps, ids[checker] if checker else property_id))
    if len(rows) != PROPERTY_COUNT:
        fail(f"{len(rows)} rows instead of {PROPERTY_COUNT}")
    used = {step["text"] for _, steps, _ in rows for step in steps if "text" in step}
    if used != set(texts):
        fail(f"texts never used: {sorted(set(texts) - used)}")
    return names, texts, rows


def cpp_text(text):
    return 'u"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(names, texts, rows):
    word_lists, runs, step_lines = {}, {}, []
    text_names = {name: f"text{n}" for n, name in enumerate(texts)}

    def words_of(words):
        return word_lists.setdefault(words, f"words{len(word_lists)}")

    def step_line(step):
        fields = [f".op = Op::{step['op']}"]
        for key, field in (("legacy", "legacy"), ("legacy27", "legacy27")):
            if key in step:
                fields.append(f".{field} = {step[key]}")
        prefixes = step.get("prefix", step.get("prefix-not"))
        if prefixes is not None:
            fields.append(f".prefixes = {prefixes:#x}")
        if "only" in step or "except" in step:
            fields.append(f".only = {step['only'] if 'only' in step else -step['except']}")
        for key, field in (("id", "id"), ("id2", "id2")):
            if key in step:
                fields.append(f".{field} = {step[key]}")
        for key in ("forms", "flags", "types", "mode"):
            if key in step:
                fields.append(f".{key} = {step[key]:#x}")
        if "category" in step:
            fields.append(f".category = {step['category']}")
        words = step.get("words", step.get("page"))
        if words:
            fields.append(f".words = {words_of(words)}")
        if "text" in step:
            fields.append(f".text = {text_names[step['text']]}")
        if "call" in step:
            fields.append(f".routine = Routine::{step['call']}")
        return "    {" + ", ".join(fields) + "},"

    row_lines = []
    for property_id, (kind, steps, checker) in enumerate(rows, 1):
        name = names.get(property_id, "(none)")
        if kind != "steps":
            checker_field = f", .checker = {checker}" if checker else ""
            row_lines.append(f"    {{.kind = RowKind::{kind}{checker_field}}}, // {property_id} {name}")
            continue
        lines = tuple(step_line(step) for step in steps)
        if lines not in runs:
            runs[lines] = len(step_lines)
            step_lines.extend(lines)
        row_lines.append(f"    {{.kind = RowKind::steps, .first = {runs[lines]}, .count = {len(lines)}, "
                         f".checker = {checker}}}, // {property_id} {name}")
    out = [
        "// Generated by tools/gen_css_property_steps.py from tools/css_properties/property-steps.txt; do not edit.",
        "// The step table of the per-property dispatch (css_property_steps.h).",
        "namespace {",
        "",
    ]
    for words, name in word_lists.items():
        out.append(f"constexpr const char16_t *{name}[] = {{{', '.join(cpp_text(w) for w in words + ('',))}}};")
    for name, text in texts.items():
        out.append(f"constexpr const char16_t {text_names[name]}[] = {cpp_text(text)};")
    out += ["", "} // namespace", "", "const Step steps[] = {"]
    out += step_lines
    out += ["};", "const size_t stepCount = sizeof(steps) / sizeof(steps[0]);", "",
            f"const Row rows[{PROPERTY_COUNT}] = {{"]
    out += row_lines
    out.append("};")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.exit(generated_file.run(OUTPUT, lambda: render(*read_input()), "tools/gen_css_property_steps.py"))
