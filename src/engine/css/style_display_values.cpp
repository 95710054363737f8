// The display value: the two-keyword grammar, the list-item forms, the box, internal and legacy keywords, and the
// vendor and obsolete flexbox values with their notes.
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using value_level::isWord;
using value_level::isWordIn;
using value_common::isQuiet;

namespace {

// A table of keywords ends with an empty string, where matchKeywordOf stops; a new keyword has to
// go in before it.
constexpr const char16_t *outsideKeywords[] = {u"block", u"inline", u"run-in", u""};
constexpr const char16_t *insideKeywords[] = {u"flow", u"flow-root", u"table", u"flex", u"grid", u"ruby", u"math", u""};
// Narrower than insideKeywords: beside "list-item" just these two are read, so "table list-item"
// does not match as a list-item form.
constexpr const char16_t *listItemFlow[] = {u"flow", u"flow-root", u""};
constexpr const char16_t *internalKeywords[] = {
    u"table-row-group", u"table-header-group", u"table-footer-group", u"table-row", u"table-cell",
    u"table-column-group", u"table-column", u"table-caption", u"ruby-base", u"ruby-text", u"ruby-base-container",
    u"ruby-text-container", u""};
// A subset of internalKeywords, consulted only once a word was found there; a word added here
// alone would not be accepted as a value.
constexpr const char16_t *rubyInternal[] = {u"ruby-base", u"ruby-text", u"ruby-base-container",
                                            u"ruby-text-container", u""};
constexpr const char16_t *legacyKeywords[] = {u"inline-block", u"inline-table", u"inline-flex", u"inline-grid", u""};
constexpr const char16_t *mozillaKeywords[] = {u"-moz-inline-box",  u"-moz-deck",         u"-moz-grid",
                                               u"-moz-grid-group", u"-moz-grid-line",    u"-moz-inline-grid",
                                               u"-moz-inline-stack", u"-moz-popup",      u"-moz-stack", u""};
constexpr const char16_t *oldFlexbox[] = {u"-webkit-box",       u"-moz-box",          u"-ms-flexbox",
                                          u"-webkit-flex",      u"-ms-grid",          u"-ms-inline-grid",
                                          u"-ms-inline-flexbox", u"-webkit-inline-box", u"-webkit-inline-flex",
                                          u"box",               u""};
// A subset of oldFlexbox that selects which note is given. Words of oldFlexbox that are neither
// here nor "-ms-flexbox", such as "-ms-grid", are accepted without a note.
constexpr const char16_t *flexbox2009[] = {u"box", u"-webkit-box", u"-moz-box", u""};

// The path is appended as it stands, so callers pass it with its leading slash.
std::u16string supportPage(const char16_t *path) {
  std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
  address += path;
  return address;
}

// "The "<v>" value for the "<name>" property " as the deprecated and obsolete notes begin.
void addFlexboxNote(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  if (checker) css_notes::addFlexboxNotes(*checker, object);
}

void noteMozillaValue(StyleObject &object, const StyleToken &token) {
  CssRunContext *checker = object.runContext();
  if (!checker || isQuiet(object)) return;
  const bool strict = checker->strictCss();
  // The order of the tests matters: strict checking, or an object without an engine,
  // short-circuits before the counter, so those notes neither use up the limit nor are held back
  // by it. Otherwise the fourth value counts to 4 and is dropped.
  if (!strict && object.engine &&
      checker->incrementCounter(CssCounter::css_display_dep_moz_stuff_value_used_msgcount) > 3)
    return;
  const CssMessage row = strict ? CssMessage::mozillaDisplayValueStrict : CssMessage::mozillaDisplayValue;
  StrStore text = cssMessageText(row, {token.text(), object.name.text()});
  if (checker->extraInformation()) {
    text.appendText(cssSentence(CssSentence::displayedForValues));
    for (size_t i = 0; *mozillaKeywords[i]; ++i) {
      // Looks one entry ahead: when the next one is the empty end mark, the current keyword is the
      // last and takes ", and ". The end mark also keeps the i + 1 read inside the table.
      if (i) text.appendText(*mozillaKeywords[i + 1] ? u", " : u", and ");
      text.appendText(u"\"").appendText(mozillaKeywords[i]).appendText(u"\"");
    }
    text.appendText(u".");
  }
  if (!strict) values::appendMessageLimitNote(text, 3);
  addCssEntry(*checker, 0x103, row, text, StyleObject::messageLocationOf(token));
}

void noteOldFlexbox(StyleObject &object, const StyleToken &token) {
  CssRunContext *checker = object.runContext();
  if (!checker || isQuiet(object)) return;
  const bool strict = checker->strictCss();
  const bool syntax2009 = isWordIn(&token, flexbox2009);
  const bool syntax2012 = isWord(&token, u"-ms-flexbox");
  // Leaves before a counter is touched, so words without a note do not use up the limit of those
  // that have one.
  if (!syntax2009 && !syntax2012) return;
  CssCounter counter = syntax2009 ? CssCounter::css_display_old_flexbox_value_used_msgcount
                                  : CssCounter::css_display_old_msflexbox_value_used_msgcount;
  // Each syntax has its own counter, so outside strict checking a run can give one note for "box"
  // and another for "-ms-flexbox".
  if (!strict && checker->incrementCounter(counter) > 1) return;
  const CssMessage row = syntax2009 ? (strict ? CssMessage::oldFlexbox2009Strict : CssMessage::oldFlexbox2009)
                                    : (strict ? CssMessage::oldFlexbox2012Strict : CssMessage::oldFlexbox2012);
  StrStore text = cssMessageText(row, {token.text(), object.name.text(),
                                       syntax2009 ? values::helpAddress(values::HelpAddress::flexboxArticle) : u""});
  if (!strict) values::appendMessageLimitNote(text, 1);
  addCssEntry(*checker, 0x2000103, row, text, StyleObject::messageLocationOf(token));
}

} // namespace

// Tries the token at the cursor against the table. A match moves the cursor one token on and
// points matched at the table's own entry; a failure leaves the cursor alone and matched null,
// which matchDisplayPair relies on. A quoted token does not match, nor does a null table.
bool StyleObject::matchKeywordOf(const char16_t *const *keywords, const char16_t **matched) {
  if (matched) *matched = nullptr;
  StyleToken *token = tokenAtCursor();
  if (!token || token->isQuoted()) return false;
  for (const char16_t *const *entry = keywords; entry && *entry && **entry; ++entry) {
    if (isWord(token, *entry)) {
      if (matched) *matched = *entry;
      ++cursor;
      syncTextPosition();
      return true;
    }
  }
  return false;
}

// Reads one outside keyword, and for "run-in" adds its note at once. A caller that later rewinds
// the cursor does not take that note back.
bool StyleObject::matchDisplayOutside(StyleObject &object) {
  const char16_t *matched = nullptr;
  if (!object.matchKeywordOf(outsideKeywords, &matched)) return false;
  if (std::u16string_view(matched) == u"run-in" && !isQuiet(object)) {
    CssRunContext *checker = object.runContext();
    if (checker && checker->incrementCounter(CssCounter::css_display_run_in_value_compat_msgcount) <= 3) {
      StrStore text = cssMessageText(CssMessage::runInSupport, {object.name.text()});
      value_level::appendReferencePage(object, text, supportPage(u"/run-in"));
      values::appendMessageLimitNote(text, 3);
      // When bit 0 of the result is set, the count taken above is returned, so that entry does not
      // use up one of the three.
      if (addCssEntry(*checker, 3, CssMessage::runInSupport, text, object.getOuterMessageLocation()) & 1)
        checker->giveBackCount(CssCounter::css_display_run_in_value_compat_msgcount);
    }
  }
  return true;
}

void StyleObject::addRubyDisplayNotes(const StyleToken &token) {
  CssRunContext *checker = runContext();
  if (!checker || isQuiet(*this) || !engine) return;
  const uint32_t doc = checker->docTypeFlags();
  const bool rubyMarkup = (doc & 0x400) || (doc & (0x40000 | 0x100000 | 0x800000));
  // The counter comes last in the condition, so a count is spent only when all the other tests
  // hold.
  if (checker->isAccessibilityOn() && rubyMarkup && (checker->documentMode() & 3) == 0 &&
      checker->incrementCounter(CssCounter::cssdisplayrubyvalueaccess_msgcount) <= 3) {
    StrStore text = cssMessageText(CssMessage::rubyMarkup);
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 0x11, CssMessage::rubyMarkup, text, messageLocationOf(token));
  }
  // Counted apart from the markup note above, so one ruby token can give both notes.
  if (checker->incrementCounter(CssCounter::css_display_ruby_stuff_msgcount) <= 3) {
    StrStore text = cssMessageText(CssMessage::rubySupport, {name.text()});
    value_level::appendReferencePage(*this, text, supportPage(u"/mdn-css_properties_display_ruby_values"));
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 3, CssMessage::rubySupport, text, messageLocationOf(token));
  }
}

// Takes the outside, flow and "list-item" parts in any order, each at most once, hence three
// passes. "flow list-item block" sets flow, item and outside in turn and matches; "block flow"
// breaks on the third pass without an item and fails.
bool StyleObject::matchDisplayListItem(StyleObject &object) {
  const uint64_t start = object.cursor;
  bool outside = false, flow = false, item = false;
  for (int pass = 0; pass < 3; ++pass) {
    if (!outside && matchDisplayOutside(object)) outside = true;
    else if (!flow && object.matchKeywordIn(listItemFlow)) flow = true;
    else if (!item && object.matchKeyword(u"list-item")) item = true;
    else break;
  }
  // Without "list-item" the words taken may still form a pair, so matchDisplayPair must start
  // again from the first of them.
  if (!item) object.cursor = start;
  return item;
}

// Accepts an outside keyword, an inside keyword, or both in either order. "block" returns at the
// missing inside keyword; "flex" finds no outside keyword on either side and returns true; "block
// flex" and "flex block" go on to the multi-keyword note.
bool StyleObject::matchDisplayPair(StyleObject &object) {
  bool outside = matchDisplayOutside(object);
  // Fetched before the match, which moves the cursor past it; the ruby notes need this token for
  // their location.
  StyleToken *insideToken = object.tokenAtCursor();
  const char16_t *inside = nullptr;
  object.matchKeywordOf(insideKeywords, &inside);
  if (!inside) return outside;
  if (std::u16string_view(inside) == u"ruby") object.addRubyDisplayNotes(*insideToken);
  else if (std::u16string_view(inside) == u"flex") addFlexboxNote(object);
  // Looks behind the inside keyword only when none stood before it, so in "block flex inline" the
  // last word stays unread.
  if (!outside) {
    outside = matchDisplayOutside(object);
    if (!outside) return true;
  }
  if (value_level::legacyNotes(object) &&
      value_level::countWithin(object, CssCounter::css_display_multikeyword_values_compat_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::displayMultiKeyword, {object.name.text()});
    object.appendCompatLink(text, u"display multi");
    values::appendMessageLimitNote(text, 3);
    value_level::addValueMessage(object, CssMessage::displayMultiKeyword, text, object.getOuterMessageLocation());
  }
  return true;
}

bool StyleObject::matchDisplayBox(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  // Kept from before the match so that the message points at "contents" and not at the token after
  // it.
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchKeyword(u"contents")) return false;
  CssRunContext *checker = object.runContext();
  if (checker && checker->isAccessibilityOn() && !isQuiet(object) &&
      checker->incrementCounter(CssCounter::css_display_box_contents_access_msgcount) <= 1) {
    StrStore text = cssMessageText(CssMessage::displayBoxContentsAccess);
    std::u16string page(values::helpAddress(values::HelpAddress::cssReferenceProperties));
    // Drops the trailing "Properties/" by its length alone, without comparing the text, so the
    // reference address must end with that segment for the new path to fit.
    page.resize(page.size() - std::u16string_view(u"Properties/").size());
    page += u"Values/display-box#accessibility";
    value_level::appendReferencePage(object, text, page);
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*checker, 0x11, CssMessage::displayBoxContentsAccess, text, messageLocationOf(*token));
  }
  return true;
}

// Tries the forms from longest to shortest. The list-item form must precede the pair: for "block
// list-item" the pair would accept "block" and leave "list-item" unread. Tokens after a match stay
// at the cursor, and true does not mean that the whole value was read.
bool StyleObject::matchDisplay(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (matchDisplayListItem(object) || matchDisplayPair(object)) {
    object.syncTextPosition();
    return true;
  }
  if (matchDisplayBox(object)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  // From here on the value is a single token. The branches only look at it and add notes; the
  // cursor moves once, below, for all of them.
  if (isWordIn(token, internalKeywords)) {
    if (isWordIn(token, rubyInternal)) object.addRubyDisplayNotes(*token);
  } else if (isWordIn(token, legacyKeywords)) {
    if (isWord(token, u"inline-flex")) addFlexboxNote(object);
  } else if (isWordIn(token, mozillaKeywords)) {
    noteMozillaValue(object, *token);
  } else if (isWordIn(token, oldFlexbox)) {
    noteOldFlexbox(object, *token);
  } else {
    // An unknown word is left at the cursor, unconsumed.
    return false;
  }
  ++object.cursor;
  object.syncTextPosition();
  return true;
}
