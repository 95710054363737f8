#!/usr/bin/env python3
"""Writes the generated parts of the default configuration's source, from the pinned inputs
tools/cfgc/inputs/html-aria-facts.json and tools/cfgc/inputs/svg-mathml-facts.json (see inputs/extract.mjs and
inputs/extract-foreign.mjs for where they come from):

- data/config/20-html-elements.gen.cfgsrc: every element of the WHATWG HTML standard (obsolete ones in the obsolete
  category), void elements without an end tag, the attribute names of each element (HTML 4.01 and WHATWG), the global
  attribute group and the event handler attributes;
- data/config/23-svg.gen.cfgsrc: the elements of SVG 1.1 and SVG 2 with the attributes of each, in the vocabulary
  svg: each stands inside an svg element, and its name means this record there, not the HTML one;
- data/config/24-mathml.gen.cfgsrc: the elements of MathML with their attributes, in the vocabulary mathml;
- data/config/40-aria.gen.cfgsrc: the role attribute with every non-abstract WAI-ARIA role, and the aria-* states and
  properties with their value types.

The value types of the other attributes, optional end tags and the advice for obsolete features are written by hand
in the other files of data/config.

Usage: tools/cfgc/gen_html_config.py           rewrites the outputs
       tools/cfgc/gen_html_config.py --check   exits with 1 when an output is not what this script would write
"""
import argparse
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
INPUT = HERE / "inputs" / "html-aria-facts.json"
FOREIGN_INPUT = HERE / "inputs" / "svg-mathml-facts.json"
DATA = HERE.parent.parent / "data" / "config"
HTML_OUTPUT = DATA / "20-html-elements.gen.cfgsrc"
ARIA_OUTPUT = DATA / "40-aria.gen.cfgsrc"
SVG_OUTPUT = DATA / "23-svg.gen.cfgsrc"
MATHML_OUTPUT = DATA / "24-mathml.gen.cfgsrc"

CURRENT = "HTML (WHATWG living standard)"
OBSOLETE = "HTML obsolete features"
ARIA = "HTML WAI-ARIA"

# WHATWG HTML 8.1.8.2 (WindowEventHandlers): the handlers that body and frameset carry for the window; every other
# event handler attribute is global (GlobalEventHandlers, 8.1.8.2).
WINDOW_HANDLERS = {
    "onafterprint", "onbeforeprint", "onbeforeunload", "onhashchange", "onlanguagechange", "onmessage",
    "onmessageerror", "onoffline", "ononline", "onpagehide", "onpagereveal", "onpageshow", "onpageswap",
    "onpopstate", "onrejectionhandled", "onstorage", "onunhandledrejection", "onunload",
}
WINDOW_HANDLER_ELEMENTS = ("body", "frameset")

# HTML 4.01, 18.2.3 (intrinsic events): the event handler attributes that HTML 4.01 has. The others are not allowed
# in XHTML 1.1, strict and HTML 4.0 documents.
HTML401_HANDLERS = {
    "onblur", "onchange", "onclick", "ondblclick", "onfocus", "onkeydown", "onkeypress", "onkeyup", "onload",
    "onmousedown", "onmousemove", "onmouseout", "onmouseover", "onmouseup", "onreset", "onselect", "onsubmit",
    "onunload",
}

# WAI-ARIA 1.2, 6.3 (value types of states and properties) -> value lists of the configuration.
ARIA_TYPES = {
    "boolean": ["true", "false"],
    "tristate": ["true", "false", "mixed", "undefined"],
    "id": ["(ID ref-single)"],
    "idlist": ["(ID ref-multi)"],
    "integer": ["(int-html5)"],
    "number": ["(float-html5)"],
    "string": ["(ignore value)"],
}

# The programs of the accessibility checks, written by hand. Device-dependent mouse handlers run the mouse event
# check (runProgram 10), the focus handlers the check of their mouse twins (88).
MOUSE_HANDLER_PROGRAM = ["  program <<END", "runProgram(10);", "END"]
FOCUS_HANDLER_PROGRAM = ["  program <<END", "runProgram(88);", "END"]
FOCUS_HANDLERS = ["onfocus", "onblur"]
# role: its role number and text for the check of the roles the element allows (102) and of the element's accessible
# name (107).
# role is a token list (WAI-ARIA 1.2, 7.1: the first token that names a role is the element's role, the others
# are fallbacks): every token must be a role, and the checks of the role take the first one.
ROLE_PROGRAM = ["  values (string 4)", "  program <<END",
                "$brd_roles = dissect(2, CurrentAttValue);",
                "$roletype = 0;",
                "$rolename = CurrentAttValue;",
                "for ($brd_i = 0; $brd_i < $brd_roles.arrayLength(); $brd_i++) {",
                "  $brd_roletype = checkStringEx(0, 34, $brd_roles[$brd_i]);",
                "  if ($brd_roletype == 0) {",
                "    Message(1, MSG_ERROR, \"Bad value \\\"\" + CurrentAttValue + \"\\\" for attribute \\\"role\\\" on element <\" + getTagName() +",
                "      \">: \\\"\" + $brd_roles[$brd_i] + \"\\\" is not a WAI-ARIA role.\");",
                "  } elseif ($roletype == 0) {",
                "    $roletype = $brd_roletype;",
                "    $rolename = $brd_roles[$brd_i];",
                "  }",
                "}",
                # 5.4 Definitions of Roles, heading: aria-level is a required state (h1 to h6 have their level).
                "if (stricmp($rolename, \"heading\") == 0) {",
                "  if ((hasAtt(\"aria-level\") == 0) && (matchNoCase(getTagName(), \"h1\", \"h2\", \"h3\", \"h4\", \"h5\", \"h6\") == 0)) {",
                "    Message(1, MSG_ERROR, \"The <\" + getTagName() + \"> element with the role \\\"heading\\\" must have an \" +",
                "      \"\\\"aria-level\\\" attribute (the level of the heading).\");",
                "  }",
                "}",
                # 5.4 Definitions of Roles, combobox: aria-expanded is a required state (whether its popup is shown).
                "if (stricmp($rolename, \"combobox\") == 0) {",
                "  if (hasAtt(\"aria-expanded\") == 0) {",
                "    Message(1, MSG_ERROR, \"The <\" + getTagName() + \"> element with the role \\\"combobox\\\" must have an \" +",
                "      \"\\\"aria-expanded\\\" attribute (whether its popup is shown).\");",
                "  }",
                "}",
                # 5.4 Definitions of Roles, directory: deprecated in WAI-ARIA 1.2, which maps it to list.
                "if (stricmp($rolename, \"directory\") == 0) {",
                "  Message(1, MSG_WARNING, \"The \\\"directory\\\" role is deprecated in WAI-ARIA 1.2. Use the \\\"list\\\" role \" +",
                "    \"instead.\");",
                "}",
                "runProgram(102, 107);", "END"]


def token_list_program(values):
    """The lines of a program that checks each token of a token list value against values."""
    quoted = ", ".join(f'"{v}"' for v in values)
    allowed = ", ".join(f'\\"{v}\\"' for v in values[:-1]) + f', or \\"{values[-1]}\\"'
    return ["$brd_tokens = dissect(2, CurrentAttValue);",
            "for ($brd_i = 0; $brd_i < $brd_tokens.arrayLength(); $brd_i++) {",
            f"  if (matchNoCase($brd_tokens[$brd_i], {quoted}) == 0) {{",
            '    Message(1, MSG_ERROR, "Bad value \\"" + CurrentAttValue + "\\" for attribute \\"" + CurrentAttName +',
            '      "\\" on element <" + getTagName() + ">: \\"" + $brd_tokens[$brd_i] + "\\" is not one of the tokens " +',
            f'      "{allowed}.");',
            "  }",
            "}"]
# aria-*: the attribute against the element's role (104; 105 for the attributes WAI-ARIA 1.1 added, 131 for those of
# WAI-ARIA 1.3, with their notes), the case of token values (106) and the element's accessible name (107).
ARIA_11_ATTRIBUTES = {"aria-colcount", "aria-colindex", "aria-colspan", "aria-current", "aria-details",
                      "aria-errormessage", "aria-keyshortcuts", "aria-modal", "aria-placeholder",
                      "aria-roledescription", "aria-rowcount", "aria-rowindex", "aria-rowspan"}
ARIA_13_ATTRIBUTES = {"aria-braillelabel", "aria-brailleroledescription", "aria-description"}
ARIA_TOKEN_TYPES = {"token", "tokenlist", "boolean", "tristate"}


def aria_attribute_program(name, kind, values):
    support = 131 if name in ARIA_13_ATTRIBUTES else 105 if name in ARIA_11_ATTRIBUTES else 104
    # An aria-label goes into the document structure (21), where the check of form control labels finds it; so does
    # an aria-hidden, where the link checks ask whether an element hides a link.
    numbers = ([21] if name in ("aria-label", "aria-hidden") else []) + [support] + ([106] if kind in ARIA_TOKEN_TYPES else []) + [107]
    tokens = token_list_program(values) if kind == "tokenlist" else []
    return ["  program <<END"] + tokens + [f"runProgram({', '.join(map(str, numbers))});", "END"]


HEADER = """\
# GENERATED by tools/cfgc/gen_html_config.py from tools/cfgc/inputs/{input} ({packages}).
# Do not edit: change the generator or the hand-written files beside this one.
"""


def fail(message):
    sys.exit(f"gen_html_config.py: {message}")


def wrap(key, words, width=118):
    """Lines of 'key w1 w2 ...', each at most width characters."""
    lines, line = [], "  " + key
    for word in words:
        if len(line) + 1 + len(word) > width and line != "  " + key:
            lines.append(line)
            line = "  " + key
        line += " " + word
    lines.append(line)
    return lines


def wrap_values(items, width=118):
    """Lines of 'values a | b | ...', each at most width characters; every line is a list of its own."""
    lines, line = [], ""
    for item in items:
        if line and len(line) + 3 + len(item) > width:
            lines.append(line)
            line = ""
        line = f"{line} | {item}" if line else f"  values {item}"
    lines.append(line)
    return lines


def html_source(facts):
    elements = facts["elements"]
    names = [e["name"] for e in elements]
    if len(names) != len(set(names)):
        fail("an element is listed twice")
    known = set(names)
    voids = [v for v in facts["voidElements"] if v in known]
    globals_ = facts["attributes"]["*"]
    handlers = facts["eventHandlers"]
    out = [HEADER.format(input=INPUT.name, packages=", ".join(f"{k} {v}" for k, v in facts["packages"].items())).rstrip("\n"), ""]

    out += ["# WHATWG HTML 3.2.6 (global attributes), 8.1.8.2 (event handlers on elements); role and aria-* come from",
            "# the group aria (40-aria.gen.cfgsrc).", "group html-global", f"  category {CURRENT}"]
    out += wrap("members", globals_ + ["@html-event-handlers", "@aria"])
    out += ["", "# WHATWG HTML 8.1.8.2: the event handler content attributes of every HTML element.",
            "group html-event-handlers", f"  category {CURRENT}"]
    out += wrap("members", [h for h in handlers if h not in WINDOW_HANDLERS])
    out += ["", "# WHATWG HTML 8.1.8.2: the window's event handlers, carried by body and frameset.",
            "# Every event handler runs the engine's check of event handler attributes (runProgram 26); one that",
            "# HTML 4.01 (18.2.3) does not have also the check of attributes that the document's type does not allow",
            "# (runProgram 0x800)."]
    for handler in handlers:
        out += ["", f"attribute {handler}", f"  category {CURRENT}", "  values (JavaScript code)"]
        if handler in WINDOW_HANDLERS:
            out += wrap("for", list(WINDOW_HANDLER_ELEMENTS))
        out += ["  program <<END", "runProgram(26);"]
        if handler not in HTML401_HANDLERS:
            out.append("runProgram(0x800);")
        if handler.startswith("onmouse"):
            out += MOUSE_HANDLER_PROGRAM[1:-1]
        elif handler in FOCUS_HANDLERS:
            out += FOCUS_HANDLER_PROGRAM[1:-1]
        out.append("END")

    out += ["", "# The elements of the WHATWG HTML standard (4 The elements of HTML; 16 Obsolete features), with the",
            "# attributes that HTML 4.01 or the WHATWG standard gives each of them. Void elements (13.1.2) have no end",
            "# tag."]
    for element in elements:
        name = element["name"]
        out += ["", f"# {element['href']}", f"tag {name}", f"  category {OBSOLETE if element['obsolete'] else CURRENT}"]
        if name in voids:
            out.append("  end none")
        own = [a for a in facts["attributes"].get(name, []) if a not in globals_]
        out += wrap("attributes", ["@html-global"] + own)
    return "\n".join(out) + "\n"


def aria_source(facts):
    out = [HEADER.format(input=INPUT.name, packages=f"aria-query {facts['packages']['aria-query']}").rstrip("\n"), "",
           "# WAI-ARIA 1.2, 5.3 (roles; every non-abstract role of the input, with the DPUB-ARIA and graphics roles)",
           "# and 6.6 (states and properties); WHATWG HTML 3.2.8 allows role and aria-* on every HTML element.",
           "group aria", f"  category {ARIA}"]
    props = facts["ariaProperties"]
    out += wrap("members", ["role"] + list(props))
    out += ["", "# WAI-ARIA 1.2, 5.4 and 7.1: role holds role names, the first one that names a role is the role",
            "# (checkStringEx 34 knows every role of the input).", "attribute role", f"  category {ARIA}"]
    out += ROLE_PROGRAM
    for name, definition in props.items():
        kind = definition["type"]
        if kind in ("token", "tokenlist"):
            values = list(definition["values"])
        elif kind in ARIA_TYPES:
            values = list(ARIA_TYPES[kind])
        else:
            fail(f"{name}: unknown ARIA value type {kind}")
        if definition.get("allowundefined") and "undefined" not in values:
            values.append("undefined")
        out += ["", f"# WAI-ARIA 1.2, 6.7: {name} ({kind})", f"attribute {name}", f"  category {ARIA}"]
        # A token list takes any set of its tokens, which its program checks one by one.
        out += ["  values (string 4)"] if kind == "tokenlist" else wrap_values(values)
        out += aria_attribute_program(name, kind, values)
    return "\n".join(out) + "\n"


SVG = "SVG 1.1 and SVG 2"
MATHML = "MathML"

# Written by hand: what the SVG input lacks.
# SVG 1.1, 7.11 and 2.4.1 (core attributes): xml:base, xml:lang, xml:space on every element; SVG 1.1, 5.3.2 and
# Namespaces in XML: xmlns:xlink; SVG 1.1, 5.3.4 (XLink attributes) and SVG 2, 16.1.4 (xlink:href kept for
# compatibility); SVG 1.1, 18.4 (event attributes: document, graphical and animation events); SVG 2, 2.6 (global
# event attributes, the same as HTML's), 2.4.1 (autofocus, nonce) and 5.13 (role and aria-* on every element);
# RDFa Core 1.1, 5 (the attributes the input lacks: inlist, prefix, vocab).
SVG_GLOBAL_EXTRA = [
    "xml:base", "xml:lang", "xml:space", "xmlns:xlink", "xlink:actuate", "xlink:arcrole", "xlink:href",
    "xlink:role", "xlink:show", "xlink:title", "xlink:type", "onabort", "onactivate", "onbegin", "onend",
    "onerror", "onfocusin", "onfocusout", "onrepeat", "onresize", "onscroll", "onunload", "onzoom",
    "autofocus", "nonce", "inlist", "prefix", "vocab",
]
SVG_GLOBAL_GROUPS = ["@html-event-handlers", "@aria"]
# The elements of SVG 2 that are HTML elements in the HTML namespace (SVG 2, 2.5: audio, canvas, iframe and video
# embedded in SVG keep their HTML records).
SVG_HTML_ELEMENTS = {"audio", "canvas", "iframe", "video"}
# Attributes whose HTML records serve SVG elements too (the same syntax: WHATWG HTML 3.2.6 and SVG 2, 2.4.1).
SVG_SHARED_WITH_HTML = {"id", "class", "style", "tabindex", "lang", "autofocus", "nonce"}

# MathML is written by hand: MathML Core 2.1.3 (global attributes), MathML 3, 2.1.6 (attributes shared by all
# elements) and 3.1.10 (presentation attributes of each element), 3.2.2 (token elements), 4.2 (content MathML
# attributes), 5.1 (semantics and annotations). The element names come from mathml-tag-names.
MATHML_GLOBAL = [
    "dir", "displaystyle", "href", "mathbackground", "mathcolor", "mathsize", "mathvariant", "scriptlevel",
    "xlink:href", "xml:lang", "xml:space", "xmlns:xlink", "xref", "other",
]
MATHML_TOKEN = ["mathvariant", "mathsize", "dir"]
MATHML_LINEBREAK = ["linebreak", "lineleading", "linebreakstyle", "linebreakmultchar", "indentalign",
                    "indentshift", "indenttarget", "indentalignfirst", "indentshiftfirst", "indentalignlast",
                    "indentshiftlast"]
MATHML_MO = ["form", "fence", "separator", "lspace", "rspace", "stretchy", "symmetric", "maxsize", "minsize",
             "largeop", "movablelimits", "accent"] + MATHML_LINEBREAK
MATHML_TABLE = ["align", "rowalign", "columnalign", "groupalign", "alignmentscope", "columnwidth", "width",
                "rowspacing", "columnspacing", "rowlines", "columnlines", "frame", "framespacing", "equalrows",
                "equalcolumns", "side", "minlabelspacing"]
MATHML_STACK = ["align", "stackalign", "charalign", "charspacing"]
MATHML_MATH = ["display", "alttext", "altimg", "altimg-width", "altimg-height", "altimg-valign", "overflow",
               "macros", "mode"]
MATHML_STYLE = sorted(set(MATHML_MO + MATHML_TABLE + MATHML_STACK + [
    "scriptsizemultiplier", "scriptminsize", "infixlinebreakstyle", "decimalpoint", "linethickness", "numalign",
    "denomalign", "bevelled", "notation", "open", "close", "separators", "subscriptshift", "superscriptshift",
    "accentunder", "height", "depth", "voffset", "veryverythinmathspace", "verythinmathspace", "thinmathspace",
    "mediummathspace", "thickmathspace", "verythickmathspace", "veryverythickmathspace", "veryverythinmathspace",
    "negativeveryverythinmathspace", "negativeverythinmathspace", "negativethinmathspace",
    "negativemediummathspace", "negativethickmathspace", "negativeverythickmathspace",
    "negativeveryverythickmathspace", "fontfamily", "fontsize", "fontstyle", "fontweight", "color",
    "background"]))
MATHML_ANNOTATION = ["definitionURL", "encoding", "cd", "name", "src"]
MATHML_ELEMENTS = {
    "math": MATHML_MATH + MATHML_STYLE,
    "mi": MATHML_TOKEN, "mn": MATHML_TOKEN, "mtext": MATHML_TOKEN,
    "ms": MATHML_TOKEN + ["lquote", "rquote"],
    "mo": MATHML_TOKEN + MATHML_MO,
    "mspace": ["width", "height", "depth"] + MATHML_LINEBREAK,
    "mglyph": ["src", "width", "height", "valign", "alt", "index", "fontfamily"],
    "mrow": [], "merror": [], "mphantom": [], "msqrt": [], "mroot": [],
    "mfrac": ["linethickness", "numalign", "denomalign", "bevelled"],
    "mstyle": MATHML_STYLE,
    "mpadded": ["height", "depth", "width", "lspace", "voffset"],
    "mfenced": ["open", "close", "separators"],
    "menclose": ["notation"],
    "msub": ["subscriptshift"], "msup": ["superscriptshift"],
    "msubsup": ["subscriptshift", "superscriptshift"], "mmultiscripts": ["subscriptshift", "superscriptshift"],
    "mprescripts": [], "none": [],
    "munder": ["accentunder", "align"], "mover": ["accent", "align"],
    "munderover": ["accent", "accentunder", "align"],
    "mtable": MATHML_TABLE,
    "mtr": ["rowalign", "columnalign", "groupalign"], "mlabeledtr": ["rowalign", "columnalign", "groupalign"],
    "mtd": ["rowspan", "columnspan", "rowalign", "columnalign", "groupalign"],
    "maligngroup": ["groupalign"], "malignmark": ["edge"],
    "mstack": MATHML_STACK, "mlongdiv": MATHML_STACK + ["longdivstyle"],
    "msgroup": ["position", "shift"], "msrow": ["position"],
    "mscarries": ["position", "location", "crossout", "scriptsizemultiplier"],
    "mscarry": ["location", "crossout"],
    "msline": ["position", "length", "leftoverhang", "rightoverhang", "mslinethickness"],
    "maction": ["actiontype", "selection"],
    "semantics": MATHML_ANNOTATION, "annotation": MATHML_ANNOTATION, "annotation-xml": MATHML_ANNOTATION,
}
# The MathML elements whose content may be HTML (WHATWG HTML 13.2.6.2: MathML text integration points, and
# annotation-xml as an HTML integration point).
MATHML_HTML_PLACES = ["mi", "mo", "mn", "ms", "mtext", "annotation-xml"]
# Content MathML (4.2): the attributes of the other elements.
MATHML_CONTENT = ["definitionURL", "encoding", "type", "cd", "base", "closure", "nargs", "occurrence", "order",
                  "scope", "name", "src"]
# The attributes whose HTML records serve MathML elements too (MathML Core 2.1.3 refers to HTML's).
MATHML_SHARED_WITH_HTML = {"id", "class", "style", "tabindex", "autofocus", "nonce"}


def foreign_header(facts, names):
    return HEADER.format(input=FOREIGN_INPUT.name,
                         packages=", ".join(f"{k} {facts['packages'][k]}" for k in names)).rstrip("\n")


def attribute_records(names, category):
    out = []
    for name in names:
        out += ["", f"attribute {name}", f"  category {category}"]
    return out


def html_outside_foreign(html_facts, names, root, places):
    """HTML records that keep the HTML elements of the given names outside the root element (svg or math), except
    in its HTML places: each may stand in any HTML element (html first, the common case) or in one of the places.
    The records add to those of 20-html-elements.gen.cfgsrc, which give the category."""
    html_names = [e["name"] for e in html_facts["elements"]]
    shared = sorted(n for n in names if n in html_names)
    # An element of a shared name is no container here: an ancestor is known by its name only, and one of these
    # names may be the foreign element.
    containers = ["html"] + [n for n in html_names if n != "html" and n not in shared] + places
    out = []
    for name in shared:
        out += ["", f"tag {name}"]
        out += wrap("in", containers)
        out.append(f"  not-in {root}")
    return out


def svg_source(facts, html_facts):
    attributes = facts["svgAttributes"]
    elements = [e for e in facts["svgElements"] if e not in SVG_HTML_ELEMENTS]
    globals_ = attributes["*"]
    global_set = set(globals_) | set(SVG_GLOBAL_EXTRA)
    out = [foreign_header(facts, ["svg-element-attributes", "svg-tag-names"]), "",
           "# WHATWG HTML 13.2.6.5 (the rules for parsing tokens in foreign content) and 13.2.6.2 (HTML integration",
           "# points): inside svg the parser makes SVG elements, except in the HTML content of a foreignObject. So an",
           "# HTML element whose name SVG also uses stands in HTML elements and foreignObject, not inside svg."]
    out += html_outside_foreign(html_facts, elements, "svg", ["foreignObject"])
    out += ["", "# Inside an svg element the names of SVG mean these records, not HTML records of the same name: the",
           "# records of this vocabulary are entries of their own.",
           "@vocabulary svg", "", f"category {SVG}", "",
           "# SVG 1.1 and SVG 2: the attributes of every element (core, styling, presentation, conditional processing,",
           "# XLink, event and RDFa attributes).", "group svg-global", f"  category {SVG}"]
    out += wrap("members", sorted(global_set) + SVG_GLOBAL_GROUPS)
    names = set(global_set)
    for element in elements:
        names.update(attributes.get(element, []))
    names -= SVG_SHARED_WITH_HTML
    names.discard("xmlns")
    out += ["", "# Every element of SVG is in the namespace of SVG (SVG 2, 1.3).", "attribute xmlns",
            f"  category {SVG}", "  values http://www.w3.org/2000/svg", "  case sensitive"]
    out += ["", "# The attributes of SVG elements: their values are not described yet (any text)."]
    out += attribute_records(sorted(names), SVG)
    out += ["", "# The elements of SVG 1.1, SVG Tiny 1.2 and SVG 2; each stands inside an svg element, and not in the",
            "# HTML content of a foreignObject unless an svg element holds it again."]
    for element in elements:
        own = [a for a in attributes.get(element, []) if a not in global_set]
        out += ["", f"tag {element}", f"  category {SVG}"]
        if element != "svg":
            out += ["  in svg", "  not-in foreignObject"]
        out += wrap("attributes", ["@svg-global", "xmlns"] + own)
    return "\n".join(out) + "\n"


def mathml_source(facts, html_facts):
    elements = facts["mathmlElements"]
    out = [foreign_header(facts, ["mathml-tag-names"]), "",
           "# WHATWG HTML 13.2.6.5 and 13.2.6.2: inside math the parser makes MathML elements, except in the token",
           "# elements mi, mo, mn, ms and mtext and in annotation-xml (HTML integration points). So an HTML element whose",
           "# name MathML also uses stands in HTML elements and those, not inside math."]
    out += html_outside_foreign(html_facts, elements, "math", MATHML_HTML_PLACES)
    out += ["", "# Inside a math element the names of MathML mean these records, not HTML records of the same name.",
           "@vocabulary mathml", "", f"category {MATHML}", "",
           "# MathML Core 2.1.3 and MathML 3, 2.1.6: the attributes of every element.", "group mathml-global",
           f"  category {MATHML}"]
    out += wrap("members", sorted(set(MATHML_GLOBAL)) + ["@html-event-handlers"] + sorted(MATHML_SHARED_WITH_HTML))
    out += ["", "# Content MathML (MathML 3, 4.2): the attributes of the content elements.", "group mathml-content",
            f"  category {MATHML}"]
    out += wrap("members", MATHML_CONTENT)
    names = set(MATHML_GLOBAL) | set(MATHML_CONTENT)
    for own in MATHML_ELEMENTS.values():
        names.update(own)
    names -= MATHML_SHARED_WITH_HTML
    out += ["", "# Every element of MathML is in the namespace of MathML (MathML 3, 2.1.1).", "attribute xmlns",
            f"  category {MATHML}", "  values http://www.w3.org/1998/Math/MathML", "  case sensitive"]
    out += ["", "# The attributes of MathML elements: their values are not described yet (any text)."]
    out += attribute_records(sorted(names), MATHML)
    out += ["", "# The elements of MathML; each stands inside a math element."]
    for element in elements:
        out += ["", f"tag {element}", f"  category {MATHML}"]
        if element != "math":
            out.append("  in math")
        own = MATHML_ELEMENTS.get(element)
        group = [] if own is not None else ["@mathml-content"]
        out += wrap("attributes", ["@mathml-global", "xmlns"] + group + sorted(set(own or [])))
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    facts = json.loads(INPUT.read_text(encoding="utf-8"))
    foreign = json.loads(FOREIGN_INPUT.read_text(encoding="utf-8"))
    outputs = {HTML_OUTPUT: html_source(facts), ARIA_OUTPUT: aria_source(facts), SVG_OUTPUT: svg_source(foreign, facts),
               MATHML_OUTPUT: mathml_source(foreign, facts)}
    stale = [path for path, text in outputs.items()
             if not path.exists() or path.read_text(encoding="utf-8") != text]
    if args.check:
        for path in stale:
            print(f"gen_html_config.py: {path} is not up to date", file=sys.stderr)
        sys.exit(1 if stale else 0)
    for path in stale:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(outputs[path], encoding="utf-8")


if __name__ == "__main__":
    main()
