#pragma once
// The pieces of the attribute value check that the builtins and the tests reach directly, and at the end the entry
// points of the other check groups (checkAttributeValues, runAttributeValuePrograms, checkNamespacePrefix).
//
// What the value check writes on an attribute part: valueChecked (the value was accepted, or the part is left
// alone), reportedMessages (the message ids printed at the end of the tag, each once), consideredValueIds (the
// sorted ids of the value entries considered; checkListA is the attribute matching's own list), checkText (the
// expected text of some messages) and the flag bits valueNotedA and valueNotedB (a message was recorded), 0x400
// (white space only), 0x1000 (negative), 0x2000 (zero) and 0x4000 (the attribute lists both a negative-number and
// a zero value kind).
#include <string_view>

#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
class TagDis;
class TagStore;
class ValEngine;

namespace markup {

// Value kind 23: the value of a boolean attribute (XHTML: the attribute's own name exactly, or empty; otherwise no
// value, an empty one or the name ignoring case).
bool checkBooleanAttributeValue(const ValEngine &engine, const TagDis &part);
// Value kind 36: value (trimmed of HTML white space) is a MathML length; a number without a unit is noted.
bool checkMathMLLength(ValEngine &engine, TagDis &part, std::u16string_view value);
// The note on a MathML length without a unit (at most 3 per document).
void noteUnitlessMathMLLength(ValEngine &engine, TagDis &part);
// The error for a raw value that begins or ends with a quotation character.
void checkInvalidQuotes(ValEngine &engine, TagDis &part);
// The CSS-property value kinds: the part's value (decoded, located) as a value of property; the part's accepted mark
// becomes the answer and an accepted entry is appended to the matched entries.
void checkAttributeAsCssProperty(MarkupRun &run, ValEngine &engine, TagDis &part, const char16_t *property,
                                 TagStore &entry);

// --- Attribute values by kind, value syntax, namespace prefixes and CSS values, colours (attribute_values.cpp,
// value_syntax.cpp, namespace_css_values.cpp, named_colours.cpp, colour_contrast.cpp) ------------------------------
// Checks the value of one part against the value entries of its attribute entry; sets the part's accepted mark
// (valueChecked). What it writes on the part for the end-of-tag reports is listed in attribute_values.h.
void checkAttributeValues(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex, TagStore *attributeEntry);
// Runs the programs and value-id event functions of the value entries matched for the part (the run's matched
// entries), with the part as the current attribute while they run.
void runAttributeValuePrograms(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex);
// The namespace-prefix check of an element name (isAttribute false) or an attribute name.
void checkNamespacePrefix(MarkupRun &run, ValEngine &engine, TagDis &part, bool isAttribute);

} // namespace markup
