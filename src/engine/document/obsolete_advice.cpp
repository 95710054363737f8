// The advice table of obsolete and presentational elements.
#include "engine/document/obsolete_advice.h"

#include <string_view>

#include "base/str_store.h"
#include "engine/api/help_display.h"
#include "engine/api/settings_flags.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_ids.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/markup_helpers.h"

namespace obsolete_advice {

namespace {

// What a row writes: its advice always, and its extended part only with extended information on.
enum class Part : uint8_t { always, extendedOnly, alwaysPlusExtendedWord };

// One element's advice. The rows are initialised by position, so a change in the order of these
// fields must be carried through the whole table. The pointers refer to string literals, which
// live as long as the program, so a row owns nothing and can be handed out by address.
struct Row {
  std::u16string_view name;
  // Null in the extendedOnly rows and in the marquee row, whose text is put together in
  // getObsoleteElementAdvice. Other rows need it, because the last branch there appends it without
  // a null test.
  const char16_t *advice;
  const char16_t *extended; // with alwaysPlusExtendedWord: added as a word after the advice
  const char16_t *visit;    // the address of a "Visit ... for more information." note, or null
  // Reaches the caller only when it passes -1 in msgid.
  int32_t msgid;            // 0: none
  Part part;
  // Without that flag such a row counts as not found: the advice stays empty and the message id is
  // left alone.
  bool removedElement; // only with adviceRemovedElements
};

constexpr const char16_t *useCss = u"Use CSS instead.";
constexpr const char16_t *framesAdvice = u"Use <iframe> and CSS instead, or use server-side includes to generate "
                                         u"complete pages with the various parts merged in.";
// Shared by rb and rtc, which still keep separate rows because their message ids differ.
constexpr const char16_t *rubyAdvice =
    u"Provide the ruby base directly inside the <ruby> element or use nested <ruby> elements.";

// The order of the rows is free, since findRow compares them one by one, but a second row with the
// same name would never be reached. The names "marquee" and "menuitem" must stay in lower case, as
// getObsoleteElementAdvice compares them exactly.
constexpr Row rows[] = {
    {u"acronym", u"Use <abbr> instead.", nullptr, nullptr, 0, Part::always, false},
    {u"applet", u"Use <embed> or <object> instead.", nullptr, nullptr, 0, Part::always, false},
    {u"basefont", useCss, nullptr, nullptr, 0, Part::always, false},
    {u"bgsound", u"Use <audio> instead.", nullptr, nullptr, 0, Part::always, false},
    {u"big", nullptr,
     u"Instead use a heading element (like <h1>) if denoting a heading, <strong> for important passages, <mark> for "
     u"reference purposes, or CSS for larger text (like \"font-size: larger\").",
     nullptr, 0, Part::extendedOnly, false},
    {u"blink", u"Use CSS animations instead.", nullptr,
     u"https://developer.mozilla.org/docs/Web/CSS/CSS_animations/Using_CSS_animations", 0, Part::always, false},
    {u"center", useCss,
     u"To center blocks, use \"margin-left: auto; margin-right: auto\" (a width may need to be assigned); to center "
     u"text in blocks, use \"text-align: center\".",
     nullptr, document_ids::idAdviceCenter, Part::alwaysPlusExtendedWord, false},
    {u"dir", u"Use <ul> instead.", nullptr, nullptr, 0, Part::always, false},
    {u"font", nullptr, u"Use CSS properties instead (like \"color\", \"font\", \"font-family\", \"font-size\", etc.).",
     nullptr, 0, Part::extendedOnly, false},
    {u"frame", framesAdvice, nullptr, nullptr, 0, Part::always, false},
    {u"frameset", framesAdvice, nullptr, nullptr, 0, Part::always, false},
    {u"noframes", framesAdvice, nullptr, nullptr, 0, Part::always, false},
    {u"isindex",
     u"Support for <isindex> has been removed in modern browsers. Use an explicit form and text control combination "
     u"instead.",
     nullptr, nullptr, 0, Part::always, false},
    {u"keygen", u"This element was removed in HTML5 and has limited or no support.", nullptr,
     u"https://html.whatwg.org/multipage/obsolete.html#keygen", document_ids::idAdviceKeygen, Part::always, true},
    {u"listing", u"Use <pre> and <code> instead.", nullptr, nullptr, 0, Part::always, false},
    {u"menuitem", u"To implement a custom context menu, use script to handle the contextmenu event.", nullptr, nullptr,
     document_ids::idAdviceMenuitemHtml5, Part::always, true},
    {u"marquee", nullptr, nullptr, nullptr, document_ids::idAdviceMarquee, Part::always, false},
    {u"multicol", useCss, nullptr, u"https://developer.mozilla.org/docs/Web/CSS/CSS_multicol_layout", 0, Part::always,
     false},
    {u"noembed", u"Use <object> instead of <embed> when fallback is necessary.", nullptr, nullptr, 0, Part::always,
     false},
    {u"nextid", u"Use GUIDs instead.", nullptr, nullptr, 0, Part::always, false},
    {u"plaintext",
     u"Use <pre>, <code>, <div> (with CSS styling), or other suitable element, or serve the plaintext content as its "
     u"own document with the \"text/plain\" media type (MIME type) instead.",
     nullptr, nullptr, 0, Part::always, false},
    {u"rb", rubyAdvice, nullptr, nullptr, document_ids::idAdviceRb, Part::always, false},
    {u"rtc", rubyAdvice, nullptr, nullptr, document_ids::idAdviceRtc, Part::always, false},
    {u"s", u"Use CSS instead, like \"text-decoration: line-through\".", nullptr, nullptr, 0, Part::always, false},
    {u"spacer", u"Use CSS instead, such as the \"margin\" and \"padding\" CSS properties.", nullptr, nullptr, 0,
     Part::always, false},
    {u"strike",
     u"Use <del> instead if the element is marking an edit, otherwise use <s> instead. Another option is to use CSS, "
     u"like \"text-decoration: line-through\", but consider semantics vs presentation. Use HTML elements for "
     u"semantics (meaning) and CSS for presentation.",
     nullptr, nullptr, 0, Part::always, false},
    {u"tt",
     u"Use <kbd> for keyboard input, <var> for variables, <code> for computer code, <samp> for computer output, or "
     u"CSS instead.",
     nullptr, nullptr, 0, Part::always, false},
    {u"u", u"Use CSS instead, like \"text-decoration: underline\".", nullptr, nullptr, 0, Part::always, false},
    {u"xmp", u"Use <pre> and <code> instead (and don't forget to escape '<' with \"&lt;\" and '&' with \"&amp;\").",
     nullptr, nullptr, 0, Part::always, false},
};

// Ignores case, so "CENTER" finds the "center" row. The result points into the static table and
// stays valid; it is null when no row matches.
const Row *findRow(std::u16string_view name) {
  for (const Row &row : rows)
    if (markup::equalsNoCase(row.name, name)) return &row;
  return nullptr;
}

} // namespace

// Replaces the content of out with the advice for name, which may be null. msgid may be null too;
// it is both input and output, where -1 asks for the row's own id and another value is kept.
void getObsoleteElementAdvice(const ValEngine &engine, StrStore &out, const char16_t *name, int32_t *msgid,
                              uint32_t flags) {
  // Cleared before the lookup, so that an early return leaves an empty text and not the advice of
  // a previous call.
  out.clear();
  const Row *row = name ? findRow(name) : nullptr;
  if (!row || (row->removedElement && !(flags & adviceRemovedElements))) return;
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  // Tested before the part, because this row is marked Part::always but has a null advice. The
  // row's name is compared, not the caller's, so the case of name does not matter here.
  if (row->name == u"marquee") {
    StrStore address(onlineDocumentationBase);
    address.appendText(u"index.html?marquee");
    out.appendText(u"See ").appendStore(address).appendText(u" for more information about <marquee>.");
  } else if (row->part == Part::extendedOnly) {
    // With extended information off, "big" and "font" give an empty text, so a caller can get no
    // advice even for a listed element.
    if (extended) out.appendText(row->extended);
  } else {
    out.appendText(row->advice);
    // For "center" the text is "Use CSS instead." alone, or that sentence followed by the hints on
    // margins and text-align when extended information is on.
    if (row->part == Part::alwaysPlusExtendedWord && extended) out.appendWord(StrStore(row->extended));
  }
  // Comes after the branches so that the note follows the advice, as for "blink". It does not
  // depend on the extended setting.
  if (row->visit) engine.appendVisitForMoreInfo(out, row->visit, 0);
  // A row with id 0 leaves the -1 in place, so after "big" the caller still sees -1, while
  // "center" turns it into idAdviceCenter.
  if (msgid && *msgid == -1 && row->msgid) {
    *msgid = row->msgid;
    // The table can hold one id per row and has the HTML5 one for menuitem; it is exchanged here
    // when the engine does not assume HTML5 or higher. Being inside the -1 test, this cannot
    // overwrite an id the caller chose.
    if (row->name == u"menuitem" && !markup::isHtml5OrHigherAssumed(engine)) *msgid = document_ids::idAdviceMenuitem;
  }
}

} // namespace obsolete_advice
