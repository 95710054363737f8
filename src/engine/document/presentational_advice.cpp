// The advice texts on obsolete presentational attributes: by attribute name, with an example built from the value of
// one attribute of the current tag, collected for every presentational attribute of a tag, and the notes on three
// font names.
#include "engine/document/presentational_advice.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_builtins.h"
#include "engine/document/value_strings.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace presentational_advice {

namespace {

// The advice of each attribute name.
enum class Advice : uint8_t {
  // Several names can share one entry: useCss serves char and charoff, margins serves the six
  // names that begin with "margin" and go on to a side, width or height, and withExample serves
  // the names in exampleAttributes.
  align, withExample, bottomMargin, cellPadding, cellSpacing, clear, color, compact, useCss, frame, height,
  leftMargin, margins, name, noWrap, rightMargin, rules, scrolling, topMargin, type, vAlign, width,
};

// Rows other than withExample hold 0 as their kind, which lies outside 1 to 10 and is not read for
// them.
struct AdviceRow {
  Advice advice;
  int32_t exampleKind; // for withExample: the kind of presentationalAdviceWithExample
};

// The attribute names of the example kinds 1 to 10.
constexpr const char16_t *exampleAttributes[] = {u"bgcolor", u"background", u"text",   u"alink",  u"link",
                                                 u"vlink",   u"hspace",     u"vspace", u"border", u"frameborder"};

// The getValueString number of the general align advice.
constexpr int64_t alignAdviceValue = 34;

// Document-type flag of HTML5 documents, in which the advice is worded as an instruction.
constexpr uint32_t html5Documents = 0x40000;

using AdviceIndex = std::unordered_map<std::u16string_view, AdviceRow, NoCaseWordHash, NoCaseWordEqual>;

// The map is built once, on the first call, and shared by later calls. Its keys are views of
// string literals, which live as long as the program, so the map owns no text; a key made from a
// temporary string would dangle. The hash and the equality both ignore case and have to agree on
// that.
const AdviceIndex &adviceIndex() {
  static const AdviceIndex index = [] {
    AdviceIndex made{
        {u"align", {Advice::align, 0}},
        {u"bottommargin", {Advice::bottomMargin, 0}},
        {u"cellpadding", {Advice::cellPadding, 0}},
        {u"cellspacing", {Advice::cellSpacing, 0}},
        {u"clear", {Advice::clear, 0}},
        {u"color", {Advice::color, 0}},
        {u"compact", {Advice::compact, 0}},
        {u"char", {Advice::useCss, 0}},
        {u"charoff", {Advice::useCss, 0}},
        {u"frame", {Advice::frame, 0}},
        {u"height", {Advice::height, 0}},
        {u"leftmargin", {Advice::leftMargin, 0}},
        {u"marginbottom", {Advice::margins, 0}},
        {u"marginheight", {Advice::margins, 0}},
        {u"marginleft", {Advice::margins, 0}},
        {u"marginright", {Advice::margins, 0}},
        {u"margintop", {Advice::margins, 0}},
        {u"marginwidth", {Advice::margins, 0}},
        {u"name", {Advice::name, 0}},
        {u"nowrap", {Advice::noWrap, 0}},
        {u"rightmargin", {Advice::rightMargin, 0}},
        {u"rules", {Advice::rules, 0}},
        {u"scrolling", {Advice::scrolling, 0}},
        {u"topmargin", {Advice::topMargin, 0}},
        {u"type", {Advice::type, 0}},
        {u"valign", {Advice::vAlign, 0}},
        {u"width", {Advice::width, 0}},
    };
    // A kind is the array position plus one, so kind 1 is bgcolor and kind 10 is frameborder.
    // emplace leaves an existing key alone, so a name that also stood in the table above would
    // keep its row from there. The bound has to stay in step with the array and with the range
    // check in presentationalAdviceWithExample.
    for (int32_t kind = 1; kind <= 10; ++kind) made.emplace(exampleAttributes[kind - 1], AdviceRow{Advice::withExample, kind});
    return made;
  }();
  return index;
}

// Null equals nothing, not even another null, so callers can pass a missing tag name or value
// straight in and get the branch for "no match".
bool equalsNoCase(const char16_t *a, const char16_t *b) { return a && b && u16::compareNoCase(a, b) == 0; }

// Whether the document is an HTML5 document (not an SVG or MathML one).
bool html5Document(const InterpreterW &in) { return document_builtins::docTypeBitsOf(in, html5Documents, true); }

// "Instead of the "name"" followed by rest.
void insteadOf(StrStore &out, const char16_t *name, const char16_t *rest) {
  // Appends without clearing, so out must already be empty or hold the text that comes before. The
  // name appears as the caller spelled it, and rest has to bring its own leading space.
  out.append(u"Instead of the \"").append(name).append(u"\"").append(rest);
}

// Only the digits of a value; fallback when it has none.
void digitsOf(StrStore &out, const StrStore &value, const char16_t *fallback) {
  // The store is emptied before value is read, so out and value must be two different stores.
  out.clear();
  for (char16_t c : value.view())
    if (c >= u'0' && c <= u'9') out.append(&c, 1);
  // "12px" gives "12", while "auto" or an empty value gives the fallback, so the CSS example built
  // from the result always has a number in it.
  if (out.isEmpty()) out.setString(fallback);
}

// Whether the current tag has an attribute of that name (no program-type check: the advice is only a text).
bool currentTagHas(const InterpreterW &in, const char16_t *name) {
  // Without an engine the answer is false. With one, the current token is dereferenced unchecked,
  // so this may be called only while the run has a current tag.
  return in.engine &&
         markupRunOf(*in.engine).currentToken->tagParts.findAttribute(name, static_cast<int64_t>(u16::length(name)));
}

// The clear attribute's value as a style example: all gives both; none, left and right themselves.
void appendClearExample(StrStore &out, const char16_t *value) {
  // These three words mean the same in the attribute and in the CSS property, so they carry over
  // unchanged; "all" has no CSS value of that name and is handled apart. Another value adds
  // nothing, and the caller's sentence then simply ends.
  static constexpr const char16_t *kept[] = {u"none", u"left", u"right"};
  if (equalsNoCase(value, u"all")) {
    out.append(u", like style=\"clear: both\"");
    return;
  }
  for (const char16_t *word : kept)
    if (equalsNoCase(value, word)) {
      // The word comes from the table and not from the value, so clear="LEFT" is shown as "clear:
      // left".
      out.append(u", like style=\"clear: ").append(word).append(u"\"");
      return;
    }
}

// The width example: a number with a unit or percent sign as written; a plain number with px (em on pre).
void appendWidthExample(StrStore &out, const char16_t *value, const char16_t *tagName) {
  // Trimming works on a copy, which leaves the caller's value alone. The view taken below points
  // into this copy, so the copy must not change while the view is in use.
  StrStore trimmed(value);
  trimmed.trim();
  if (trimmed.isEmpty()) return;
  const std::u16string_view text = trimmed.view();
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9') ++digits;
  // A value that does not start with a digit, such as "auto", gives no example.
  if (digits == 0) return;
  out.append(u", like style=\"width: ").appendStore(trimmed);
  // The unit is added only when the digits reach the end of the text: " 200 " becomes "width:
  // 200px", or "width: 200em" on pre, while "50%" has two digits in three characters and stays
  // "width: 50%".
  if (digits == text.size()) out.append(equalsNoCase(tagName, u"pre") ? u"em" : u"px");
  out.append(u"\"");
}

// Only an img with one of the five listed values gets its own text. Other elements, other values
// and a null tagName or value fall through to the general advice.
void alignAdvice(InterpreterW &in, StrStore &out, const char16_t *tagName, const char16_t *value) {
  struct ImageAlign {
    const char16_t *value;
    const char16_t *advice;
  };
  static constexpr ImageAlign imageAligns[] = {
      {u"left", u"Consider using the CSS \"float: left\" instead."},
      {u"right", u"Consider using the CSS \"float: right\" instead."},
      {u"bottom", u"Consider using the \"vertical-align\" CSS property with the value \"baseline\", \"bottom\" or "
                  u"\"text-bottom\" instead."},
      {u"middle", u"Consider using the \"vertical-align\" CSS property with the value \"central\" or \"middle\" "
                  u"instead."},
      {u"top", u"Consider using the \"vertical-align\" CSS property with the value \"top\" or \"text-top\" instead."},
  };
  if (equalsNoCase(tagName, u"img") && value)
    for (const ImageAlign &row : imageAligns)
      if (equalsNoCase(value, row.value)) {
        out.setString(row.advice);
        return;
      }
  document_values::getValueString(in, out, alignAdviceValue);
}

// Leaves out empty when the document is not HTML5 and the tag already has an id, since there is
// then nothing left to suggest.
void nameAdvice(InterpreterW &in, StrStore &out, const char16_t *name) {
  if (html5Document(in)) {
    out.append(u"Use the \"id\" attribute instead of the \"").append(name).append(u"\" attribute.");
  } else if (!currentTagHas(in, u"id")) {
    // This "Consider using" is not reworded later, because suggestCssForPresentationalAttribute
    // changes the wording only for HTML5 documents, which take the branch above.
    out.append(u"Consider using the \"id\" attribute instead of (or in addition to) the \"").append(name);
    out.append(u"\" attribute.");
  }
}

// The advice of row into out (emptied first).
void adviceFor(InterpreterW &in, StrStore &out, const AdviceRow &row, const char16_t *name, const char16_t *tagName,
               const char16_t *value) {
  // The cases below mostly append, so they rely on this clearing. A case that writes nothing
  // leaves out empty, which callers read as no advice.
  out.clear();
  switch (row.advice) {
  case Advice::align: alignAdvice(in, out, tagName, value); break;
  // The -1 has the attribute looked up on the current tag, so the example uses the value found
  // there and the value argument is ignored. If the tag lacks the attribute, out stays empty.
  case Advice::withExample: presentationalAdviceWithExample(in, out, row.exampleKind, -1, 0); break;
  case Advice::bottomMargin:
    out.append(u"Use the \"margin-bottom\" CSS property instead of the obsolete proprietary IE \"").append(name);
    out.append(u"\" attribute.");
    break;
  case Advice::cellPadding:
    insteadOf(out, name, u" attribute, consider using the \"padding\" CSS properties. For example, assign an id (like "
                         u"\"tableid\") to the table and use a CSS rule like \"table#tableid td { padding: 1em }\".");
    break;
  case Advice::cellSpacing:
    insteadOf(out, name, u" attribute, consider using the \"border-spacing\" CSS property.");
    break;
  case Advice::clear:
    insteadOf(out, name, u" attribute, consider using the \"clear\" CSS property");
    // The example goes between the sentence and its period, which is why the text above ends
    // without one: clear="all" ends as: property, like style="clear: both".
    if (value) appendClearExample(out, value);
    out.append(u".");
    break;
  case Advice::color: insteadOf(out, name, u" attribute, consider using the \"color\" CSS property."); break;
  case Advice::compact:
    insteadOf(out, name, u" attribute, consider using the \"font-size\" and \"line-height\" CSS properties.");
    break;
  case Advice::useCss: out.setString(u"Use CSS instead."); break;
  case Advice::frame:
    insteadOf(out, name, u" attribute, use CSS like \"border-color: black\" and the \"border-style\" property.");
    break;
  case Advice::height: insteadOf(out, name, u" attribute, consider using the \"height\" CSS property."); break;
  case Advice::leftMargin:
    out.append(u"Use the \"margin-left\" CSS property instead of the obsolete proprietary \"").append(name);
    out.append(u"\" attribute.");
    break;
  case Advice::margins:
    out.append(u"Use the \"margin\" CSS properties instead of the \"").append(name).append(u"\" attribute.");
    break;
  case Advice::name: nameAdvice(in, out, name); break;
  case Advice::noWrap:
    insteadOf(out, name, u" attribute, consider using CSS like style=\"white-space: nowrap\".");
    break;
  case Advice::rightMargin:
    out.append(u"Use the \"margin-right\" CSS property instead of the obsolete proprietary IE \"").append(name);
    out.append(u"\" attribute.");
    break;
  case Advice::rules:
    insteadOf(out, name, u" attribute, use CSS like \"border-color: black\" and the \"border-style\" property on the "
                         u"appropriate table elements.");
    break;
  case Advice::scrolling:
    insteadOf(out, name, u" attribute, consider using the \"overflow\" CSS properties.");
    break;
  case Advice::topMargin:
    out.append(u"Use the \"margin-top\" CSS property instead of the obsolete proprietary \"").append(name);
    out.append(u"\" attribute.");
    break;
  case Advice::type:
    // For other elements, and for a null tagName, type has no advice and out stays empty.
    if (equalsNoCase(tagName, u"ul") || equalsNoCase(tagName, u"ol"))
      insteadOf(out, name, u" attribute, consider using the \"list-style-type\" CSS property.");
    break;
  case Advice::vAlign:
    // A null value does not match "top" and gets the general wording.
    if (equalsNoCase(value, u"top")) {
      out.append(u"Instead of ").append(name);
      out.append(u"=\"top\", consider using CSS like style=\"vertical-align: top\".");
    } else {
      insteadOf(out, name, u" attribute, consider using the \"vertical-align\" CSS property.");
    }
    break;
  case Advice::width:
    insteadOf(out, name, u" attribute, consider using the \"width\" CSS property");
    if (value) appendWidthExample(out, value, tagName);
    out.append(u".");
    break;
  }
}

} // namespace

// Finds the row by name, has adviceFor write the text in its "consider" wording, then turns that
// into an instruction for HTML5 documents. The texts are thus kept in one wording, and a new row
// should use one of the phrases replaced below if it is to be reworded too.
void suggestCssForPresentationalAttribute(InterpreterW &in, StrStore &out, const char16_t *name,
                                          const char16_t *tagName, const char16_t *value, uint32_t flags) {
  // Clearing comes before the checks, so a null or unknown name yields an empty text and not the
  // previous content.
  out.clear();
  if (!name) return;
  const AdviceIndex &index = adviceIndex();
  const auto found = index.find(std::u16string_view(name));
  if (found == index.end()) return;
  adviceFor(in, out, found->second, name, tagName, value);
  // With appendAdvice the "consider using" wording stays, even for an HTML5 document.
  if ((flags & appendAdvice) || out.isEmpty() || !html5Document(in)) return;
  // The first two replacements cover the phrase inside a sentence and at its start: "Consider
  // using the CSS "float: left" instead." becomes "Use the CSS "float: left" instead." The third
  // is for the nowrap and valign="top" texts, which have no "the" before CSS.
  out.replace(u"consider using the", u"use the");
  out.replace(u"Consider using the", u"Use the");
  out.replace(u"consider using CSS", u"use CSS");
}

// Checks the kind, finds the attribute part, reads its name and value, builds the sentence in a
// local store and adds it to out only at the end. A call that returns early therefore leaves out
// untouched when appending and empty otherwise.
void presentationalAdviceWithExample(InterpreterW &in, StrStore &out, int32_t kind, int64_t part, uint32_t flags) {
  const bool appending = (flags & appendAdvice) != 0;
  // This has to be read before out is cleared or extended, because the trimming at the end depends
  // on the state at entry.
  const bool wasEmpty = out.isEmpty();
  if (!appending) out.clear();
  // Keeps kind - 1 inside exampleAttributes, and leaves 9 and 10 as the only kinds that reach the
  // default case below.
  if (kind < 1 || kind > 10) return;
  if (part == -1) part = in.getAttIndex(exampleAttributes[kind - 1]);
  if (part < 1 || in.errorInfo.hasError()) return;
  const StrStore &nameWritten = in.getAttNameStore(part);
  const StrStore &value = in.getAttValue(part);
  // Both reads above can record an error, so their results are used only after this check.
  if (in.errorInfo.hasError()) return;

  // The leading space parts this sentence from text already in out. When out is replaced the space
  // stays, so callers get a text that starts with a space.
  StrStore text(u" Instead of the \"");
  text.appendStore(nameWritten).append(u"\"");
  StrStore digits;
  switch (kind) {
  case 1:
    text.append(u" attribute, consider using the \"background-color\" CSS property. Example: \"background-color: ");
    text.appendStore(value).append(u"\".");
    break;
  case 2:
    text.append(u" attribute, consider using the \"background-image\" CSS property. Example: background-image: "
                u"url(\"");
    text.appendStore(value).append(u"\").");
    break;
  case 3:
    text.append(u" attribute, consider using the \"color\" CSS property. Example: style=\"color: ");
    text.appendStore(value).append(u"\".");
    break;
  case 4:
  case 5:
  case 6: {
    static constexpr const char16_t *pseudoClasses[] = {u":active", u":link", u":visited"};
    // Kinds 4, 5 and 6 map to positions 0, 1 and 2: link="blue" is kind 5, takes ":link" and gives
    // the example "a:link {color: blue}".
    const char16_t *pseudo = pseudoClasses[kind - 4];
    text.append(u" attribute, consider using the CSS pseudo-class \"").append(pseudo).append(u"\". Example: \"a");
    text.append(pseudo).append(u" {color: ").appendStore(value).append(u"}\".");
    break;
  }
  case 7:
    // The digits go in as the horizontal margin: hspace="5" gives "margin: 0 5px", and a value
    // without digits gives 10px.
    digitsOf(digits, value, u"10");
    text.append(u" attribute, consider using the \"margin\", \"margin-left\", and/or \"margin-right\" CSS "
                u"properties. Example: style=\"margin: 0 ");
    text.appendStore(digits).append(u"px\" or style=\"margin-left: ").appendStore(digits);
    text.append(u"px; margin-right: ").appendStore(digits).append(u"px\".");
    break;
  case 8:
    // Here the digits are the vertical margin, so the order is reversed: vspace="5" gives "margin:
    // 5px 0".
    digitsOf(digits, value, u"10");
    text.append(u" attribute, consider using the \"margin\", \"margin-top\", and/or \"margin-bottom\" CSS "
                u"properties. Example: style=\"margin: ");
    text.appendStore(digits).append(u"px 0\" or style=\"margin-top: ").appendStore(digits);
    text.append(u"px; margin-bottom: ").appendStore(digits).append(u"px\".");
    break;
  default: { // 9 border, 10 frameborder
    digitsOf(digits, value, u"1");
    text.append(u" attribute, consider using the border CSS properties.");
    // True when the digits are all zeros, so "0" and "00" both give "border: 0", while "2" gives
    // "border: 2px solid". An empty text would also count as zero, but digitsOf has put in the
    // fallback by then.
    const bool zero = digits.view().find_first_not_of(u'0') == std::u16string_view::npos;
    if (zero)
      text.append(u" Example: style=\"border: 0\".");
    else
      text.append(u" Example: style=\"border: ").appendStore(digits).append(u"px solid\".");
    break;
  }
  }
  out.appendStore(text);
  // Only text appended to an out that was empty loses its leading space; after existing text the
  // space is the separator.
  if (appending && wasEmpty) out.trimLeft();
}

// Adds to what out already holds and does not clear it. The loop follows the fixed list below, not
// the order of attributes in the tag, and that order decides both the text and which part counts
// as first.
void collectPresentationalAdvice(InterpreterW &in, StrStore &out, const StringArrayStore *filter,
                                 int64_t *firstPart) {
  static constexpr const char16_t *collected[] = {u"align", u"alink", u"background", u"bgcolor", u"border",
                                                  u"hspace", u"link", u"text", u"vlink", u"vspace"};
  StrStore advice;
  bool first = true;
  for (const char16_t *name : collected) {
    const int64_t part = in.getAttIndex(name);
    // An error ends the collection at once; advice already added to out and a part number already
    // stored stay.
    if (in.errorInfo.hasError()) return;
    // A result of 0 from find means that the filter does not list the name.
    if (part < 1 || (filter && filter->find(name, 0) == 0)) continue;
    // Each call replaces the text in advice. The null tag name and value mean that align gets its
    // general text even on an img; the attributes with examples still read their values from the
    // current tag.
    suggestCssForPresentationalAttribute(in, advice, name, nullptr, nullptr, 0);
    out.appendStore(advice);
    // For a tag written with border before align, this stores the part number of align, which
    // comes first in the list.
    if (first && firstPart) *firstPart = part;
    first = false;
  }
}

// Despite the name, earlier content of out is dropped. Each list entry is compared as a whole with
// the three font names, and a font listed twice gets its note twice.
void appendFontNotes(StrStore &out, const StringArrayStore &fonts) {
  struct FontNote {
    const char16_t *font;
    const char16_t *note;
  };
  static constexpr FontNote notes[] = {
      {u"consolas", u"Consolas is a monospace (non-proportional) typeface that has been included with Windows since "
                    u"Windows Vista, Microsoft Office 2007, and Microsoft Visual Studio 2010. It may not be available "
                    u"on older or non-Microsoft systems."},
      {u"gabriola", u"Gabriola is a Windows 7 and above typeface that also comes with Microsoft Office 2010 and above. "
                    u"It may not be available on older or non-Microsoft systems."},
      {u"tahoma", u"Tahoma was shipped with Windows 2000, XP and above, as well as Mac OS X v10.5 (Leopard) and is "
                  u"considered web-safe."},
  };
  out.clear();
  for (uint64_t i = 0; i < fonts.count(); ++i)
    for (const FontNote &n : notes)
      if (equalsNoCase(fonts.textAt(i).c_str(), n.font)) {
        // The space goes in only before a second or later note, so the text neither starts nor
        // ends with one.
        if (!out.isEmpty()) out.append(u" ");
        out.append(n.note);
      }
}

} // namespace presentational_advice
