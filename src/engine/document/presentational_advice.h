#pragma once
// Advice that ends a message about an obsolete presentational attribute (align, bgcolor, border, ...): the CSS to use
// instead, with an example built from the attribute's value where one helps. Used by getValueString, the built-in
// checks and the obsolete-attribute check.
#include <cstdint>

class InterpreterW;
class StrStore;
class StringArrayStore;

namespace presentational_advice {

// The flag of the advice operations: append to out instead of replacing it (and, in the imperative form, keep the
// "consider using" wording).
inline constexpr uint32_t appendAdvice = 0x1;

// out becomes the advice for attribute name (compared ignoring case): empty when the name has none. tagName (the
// element, or null) and value (the attribute's value, or null) refine the advice for align, type, width, clear and
// valign. The document's type and the current tag are read through in (name advice, examples of the current tag's
// bgcolor, border, ... values).
void suggestCssForPresentationalAttribute(InterpreterW &in, StrStore &out, const char16_t *name,
                                          const char16_t *tagName, const char16_t *value, uint32_t flags);

// The advice with an example from the value of one attribute of the current tag. kind (1 to 10) selects the attribute:
// 1 bgcolor, 2 background, 3 text, 4 alink, 5 link, 6 vlink, 7 hspace, 8 vspace, 9 border, 10 frameborder; part is
// its part number, or -1 to look the attribute up by name among the current tag's parts. No such attribute, or a part
// below 1, gives nothing. With appendAdvice the text is appended to out (and leading white space is removed when out
// was empty); otherwise out is replaced.
void presentationalAdviceWithExample(InterpreterW &in, StrStore &out, int32_t kind, int64_t part, uint32_t flags);

// Appends to out the advice for each of align, alink, background, bgcolor, border, hspace, link, text, vlink, vspace
// (in this order) that the current tag has and that filter lists (ignoring case; null: all). The part number of the
// first of them goes to *firstPart when firstPart is not null (left as it is when there is none).
void collectPresentationalAdvice(InterpreterW &in, StrStore &out, const StringArrayStore *filter,
                                 int64_t *firstPart);

// out becomes the notes on the fonts consolas, gabriola and tahoma (ignoring case) that fonts lists, in list order,
// separated by one space.
void appendFontNotes(StrStore &out, const StringArrayStore &fonts);

} // namespace presentational_advice
