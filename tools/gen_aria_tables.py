#!/usr/bin/env python3
"""Writes src/engine/checks/aria_tables_data.inc, the generated tables of the accessibility checks.

Input: tools/aria_tables/aria-checks.txt (its head describes the sections). Tables:
- the roles allowed per element (ARIA in HTML): every role name the rows use, sorted for binary search; per row the
  roles in message order (numbers into that list), a mask of them and the row's default role; the element names with
  their rows, sorted; the rows the check chooses itself as named constants;
- the 52 ARIA attribute names by number, sorted by name for lookup; the mask of the 24 global ones; per role 1 to 70
  the message id and the attributes it supports (in message order and as a mask);
- the alt text phrases in the order they are tried, the 20 placeholder words (sorted, with the logo mark), the five
  image extensions in order and the 12 short alt texts that pass (sorted).

Usage: tools/gen_aria_tables.py           rewrites the output
       tools/gen_aria_tables.py --check   exits with 1 when the output is not what this script would write
"""
import pathlib
import re
import sys

import generated_file
from generated_file import unique, utf16_key, words_of, wrap

HERE = pathlib.Path(__file__).resolve().parent
INPUT = HERE / "aria_tables" / "aria-checks.txt"
OUTPUT = HERE.parent / "src" / "engine" / "checks" / "aria_tables_data.inc"

SECTIONS = ["element-roles", "attributes", "global-attributes", "role-attributes", "alt-phrases", "alt-words",
            "alt-extensions", "short-alt-exceptions"]
# The counts the checks were written for: a different input is an error, not a new table.
COUNTS = {"attributes": 52, "global-attributes": 24, "role-attributes": 70, "alt-phrases": 8, "alt-words": 20,
          "alt-extensions": 5, "short-alt-exceptions": 12}
PHRASE_KINDS = ["clickhere", "goto", "linkto", "describing"]
FOLDED_NAME_LIMIT = 32  # base/no_case_words.h


def fail(message):
    sys.exit(f"gen_aria_tables.py: {message}")


def camel(key):
    parts = key.split("-")
    return "row" + "".join(p[:1].upper() + p[1:] for p in parts)




def read_input():
    s = generated_file.read_sections(INPUT, SECTIONS, fail)
    roles = {}  # number -> (name, id, attributes)
    for number, line in s["role-attributes"]:
        m = re.fullmatch(r"(\d+) ([a-z]+) (\d{10}|-): (.+)", line)
        if not m:
            fail(f"{INPUT.name}:{number}: not NUMBER ROLE ID: ATTRIBUTES")
        attributes = [] if m.group(4) == "-" else m.group(4).split()
        roles[int(m.group(1))] = (m.group(2), -1 if m.group(3) == "-" else int(m.group(3)), attributes)
    if sorted(roles) != list(range(1, 71)):
        fail("the role rows must be numbered 1 to 70")
    role_numbers = {name: n for n, (name, _, _) in roles.items()}

    attributes = unique(words_of(s["attributes"]), "attributes", fail)
    globals_ = unique(words_of(s["global-attributes"]), "global attributes", fail)
    for name in globals_:
        if name not in attributes:
            fail(f"global attribute {name} is not an ARIA attribute")
    for n, (name, _, supported) in roles.items():
        for attribute in unique(list(supported), f"role {name}", fail):
            if attribute not in attributes:
                fail(f"role {name}: {attribute} is not an ARIA attribute")

    rows, elements, role_names = [], {}, []
    for number, line in s["element-roles"]:
        m = re.fullmatch(r"([@a-z0-9 -]+): (.+)", line)
        if not m:
            fail(f"{INPUT.name}:{number}: not ELEMENTS: ROLES")
        default, allowed = 0, []
        for token in m.group(2).split():
            if token == "-":
                continue
            if token.startswith("="):
                if token[1:] not in role_numbers:
                    fail(f"{INPUT.name}:{number}: default role {token[1:]} has no number")
                default = role_numbers[token[1:]]
                continue
            if token not in role_numbers and not token.startswith("doc-") and token not in ("none", "search"):
                fail(f"{INPUT.name}:{number}: unknown role {token}")
            allowed.append(token)
        if (m.group(2).split() == ["-"]) != (not allowed):
            fail(f"{INPUT.name}:{number}: a row allows roles or is '-'")
        unique(allowed, f"line {number}", fail)
        names = m.group(1).split()
        key = None
        if names[0].startswith("@"):
            if len(names) != 1:
                fail(f"{INPUT.name}:{number}: a keyed row names nothing else")
            key = names[0][1:]
        for name in names if key is None else []:
            if name in elements:
                fail(f"{INPUT.name}:{number}: element {name} given twice")
            elements[name] = len(rows)
        rows.append((key, allowed, default))
        role_names += [r for r in allowed if r not in role_names]
    role_names.sort(key=utf16_key)
    if len(role_names) > 192:
        fail("more roles than the row masks hold")

    phrases = []
    for number, line in s["alt-phrases"]:
        parts = line.split()
        if len(parts) != 3 or parts[2] not in PHRASE_KINDS or not parts[0].isalpha():
            fail(f"{INPUT.name}:{number}: not PREFIX SHOWN KIND")
        phrases.append((parts[0], parts[1].replace("_", " "), parts[2]))
    words = unique(words_of(s["alt-words"]), "alt words", fail)
    extensions = unique(words_of(s["alt-extensions"]), "alt extensions", fail)
    exceptions = unique(words_of(s["short-alt-exceptions"]), "short alt exceptions", fail)
    counts = {"attributes": len(attributes), "global-attributes": len(globals_), "role-attributes": len(roles),
              "alt-phrases": len(phrases), "alt-words": len(words), "alt-extensions": len(extensions),
              "short-alt-exceptions": len(exceptions)}
    for name, count in COUNTS.items():
        if counts[name] != count:
            fail(f"section {name} has {counts[name]} entries, not {count}")
    for word in [w.rstrip("*") for w in words] + exceptions + role_names + attributes + list(elements):
        if len(word) > FOLDED_NAME_LIMIT or word != word.lower():
            fail(f"{word}: lookups take lower-case names of at most {FOLDED_NAME_LIMIT} units")
    return dict(roles=roles, attributes=attributes, globals=globals_, rows=rows, elements=elements,
                role_names=role_names, phrases=phrases, words=words, extensions=extensions, exceptions=exceptions)




def mask_words(numbers, count):
    words = [0] * count
    for n in numbers:
        words[n // 64] |= 1 << (n % 64)
    return words


def render(t):
    out = ["// Generated by tools/gen_aria_tables.py from tools/aria_tables/aria-checks.txt; do not edit.",
           "// The tables of the ARIA role, ARIA attribute and alt text checks (aria_tables.h describes them).", ""]
    names = t["role_names"]
    out.append(f"inline constexpr NameEntry allowedRoleNames[{len(names)}] = {{")
    out += wrap(f'{{u"{n}"}}' for n in names)
    out.append("};")
    flat, row_lines = [], []
    for key, allowed, default in t["rows"]:
        numbers = [names.index(r) for r in allowed]
        m = mask_words(numbers, 3)
        row_lines.append(f"    {{{len(flat)}, {len(numbers)}, {default}, {{0x{m[0]:x}u, 0x{m[1]:x}u, 0x{m[2]:x}u}}}},"
                         + (f" // @{key}" if key else ""))
        flat += numbers
    out.append(f"inline constexpr uint8_t elementRowRoles[{len(flat)}] = {{")
    out += wrap(str(n) for n in flat)
    out.append("};")
    out.append(f"inline constexpr ElementRolesRow elementRoleRows[{len(t['rows'])}] = {{")
    out += row_lines
    out.append("};")
    out.append("enum elementRow_t : uint8_t {")
    out += [f"  {camel(key)} = {i}," for i, (key, _, _) in enumerate(t["rows"]) if key]
    out.append("};")
    elements = sorted(t["elements"].items(), key=lambda item: utf16_key(item[0]))
    out.append(f"inline constexpr ElementRowName elementRowNames[{len(elements)}] = {{")
    out += wrap(f'{{u"{name}", {row}}}' for name, row in elements)
    out.append("};")
    out.append("")
    attributes = t["attributes"]
    out.append(f"inline constexpr std::u16string_view ariaAttributeNames[{len(attributes)}] = {{")
    out += wrap(f'u"{n}"' for n in attributes)
    out.append("};")
    index = sorted(((n, i + 1) for i, n in enumerate(attributes)), key=lambda item: utf16_key(item[0]))
    out.append(f"inline constexpr AttributeNumber ariaAttributeIndex[{len(index)}] = {{")
    out += wrap(f'{{u"{n}", {i}}}' for n, i in index)
    out.append("};")
    out.append(f"inline constexpr uint64_t ariaGlobalAttributeMask = "
               f"0x{mask_words([attributes.index(g) + 1 for g in t['globals']], 1)[0]:x}u;")
    flat, lines = [], []
    for n in range(1, 71):
        name, msgid, supported = t["roles"][n]
        numbers = [attributes.index(a) + 1 for a in supported]
        lines.append(f"    {{{msgid}, 0x{mask_words(numbers, 1)[0]:x}u, {len(flat)}, {len(numbers)}}}, // {n} {name}")
        flat += numbers
    out.append(f"inline constexpr uint8_t roleAttributeNumbers[{len(flat)}] = {{")
    out += wrap(str(n) for n in flat)
    out.append("};")
    out.append("inline constexpr RoleAttributes roleAttributes[70] = {")
    out += lines
    out.append("};")
    out.append("")
    out.append(f"inline constexpr AltPhrase altPlaceholderPhrases[{len(t['phrases'])}] = {{")
    out += [f'    {{u"{p}", u"{s}", AltAdvice::{"goto_" if k == "goto" else k}}},' for p, s, k in t["phrases"]]
    out.append("};")
    words = sorted(t["words"], key=lambda w: utf16_key(w.rstrip("*")))
    out.append(f"inline constexpr AltWord altPlaceholderWords[{len(words)}] = {{")
    out += wrap(f'{{u"{w.rstrip("*")}", {"true" if w.endswith("*") else "false"}}}' for w in words)
    out.append("};")
    out.append(f"inline constexpr std::u16string_view altImageExtensions[{len(t['extensions'])}] = {{")
    out += wrap(f'u"{e}"' for e in t["extensions"])
    out.append("};")
    exceptions = sorted(t["exceptions"], key=utf16_key)
    out.append(f"inline constexpr NameEntry shortAltTextExceptions[{len(exceptions)}] = {{")
    out += wrap(f'{{u"{e}"}}' for e in exceptions)
    out.append("};")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.exit(generated_file.run(OUTPUT, lambda: render(read_input()), "tools/gen_aria_tables.py"))
