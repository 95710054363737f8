// The value checkers of accelerator, accent-color, the box-alignment properties and alignment-baseline with their
// support notes, the flexbox notes of the dispatch, and the checkers of all, anchor-name, anchor-scope, app-region,
// appearance and aspect-ratio.
#include <array>

#include "engine/css/css_checker_notes.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"

using css_checker_notes::isWord;
using css_checker_notes::sendCounted;

namespace {

constexpr const char16_t *flexboxGuideAddress = u"https://www.w3.org/TR/css-flexbox-1/";

// One support note of the alignment checkers: its row ({1} the property name), the feature key, at token.
void alignmentNote(StyleObject &object, const StyleToken &token, CssMessage message, uint32_t limit,
                   CssCounter counter, const char16_t *key) {
  // The link for key has to be appended before sendCounted, which ends the text with the
  // display-limit sentence. Counting, the limit and silence for quiet objects are left to
  // sendCounted, so callers only choose the token and the row.
  StrStore text = cssMessageText(message, {object.name.text()});
  object.appendCompatLink(text, key);
  sendCounted(object, message, 3, limit, counter, text, StyleObject::messageLocationOf(token));
}

// Values in the three quick lists are accepted at once, before any of the note code runs. The
// empty string ends a list and must stay last, since no length is passed along with it.
constexpr const char16_t *alignContentQuick[] = {u"flex-start", u"flex-end",     u"center", u"space-between",
                                                 u"space-around", u"stretch", u""};
// With baseline listed here, a plain "align-items: baseline" never reaches the baseline notes;
// only the forms with first or last in front do.
constexpr const char16_t *alignItemsQuick[] = {u"flex-start", u"flex-end", u"center", u"baseline", u"stretch", u""};
// Has no baseline, unlike the list above, so for align-self that word is matched by
// matchBaselineOrPosition.
constexpr const char16_t *alignSelfQuick[] = {u"auto", u"flex-start", u"flex-end", u"center", u"stretch", u""};
// Words of this list pass silently, while those of baselineListB pass with a deprecation message.
// Moving a word from one list to the other therefore changes what is reported, not what is
// accepted.
constexpr const char16_t *baselineListA[] = {u"baseline", u"text-bottom", u"alphabetic", u"ideographic",
                                             u"middle",   u"central",     u"mathematical", u"text-top", u""};
// The order matters to readers: appendJoined prints the list in this sequence as part of the
// deprecation message.
constexpr const char16_t *baselineListB[] = {u"auto",          u"after-edge", u"before-edge", u"text-after-edge",
                                             u"text-before-edge", u"hanging", u"top",         u"center",
                                             u"bottom",        u""};

// <baseline-position> or, failing that, <overflow-position>? followed by position.
bool matchBaselineOrPosition(StyleObject &object, ValueCheckCallback position) {
  // Remembered so that each alternative starts at the same token and a failure leaves the cursor
  // as it was found. Callers rely on this and return false without resetting it themselves.
  const uint64_t start = object.cursor;
  if (StyleObject::matchBaselinePosition(object)) return true;
  object.cursor = start;
  // The result is ignored because the overflow word is optional: "safe center" takes both tokens,
  // while "center" takes nothing here and goes straight to position.
  StyleObject::matchOverflowPosition(object);
  if (position(object)) return true;
  object.cursor = start;
  return false;
}

// The token of range [from, to) equal to word, or null; index receives its place.
StyleToken *findIn(StyleObject &object, std::u16string_view word, uint64_t from, uint64_t to, uint64_t *index) {
  // An empty range gives null and leaves index untouched, so callers may use the index only after
  // a token came back.
  if (to <= from) return nullptr;
  return object.findTokenInRange(word, from, to, index);
}

bool legacyOn(const StyleObject &object) {
  // An object without a run context counts as legacy off, which drops the notes that depend on it
  // but does not affect whether the value is accepted.
  const CssRunContext *checker = object.runContext();
  return checker && checker->legacyMessages();
}

// --- accelerator, accent-color, align-content, align-items, alignment-baseline, align-self ----------------------

bool checkAcceleratorValue(StyleObject &object) {
  // The runner has already split the value into tokens when it calls a checker; this covers a call
  // that does not come through the runner.
  if (!object.tokenized()) object.tokenize();
  return StyleObject::matchBooleanKeyword(object);
}

bool checkAccentColorValue(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  const uint64_t start = object.cursor;
  if (object.matchKeywordIn(autoWord)) return true;
  // The colour grammar has to start at the first token again, whatever the keyword attempt did to
  // the cursor.
  object.cursor = start;
  return StyleObject::matchColor(object);
}

// Works in two stages: first the grammar decides whether the value is valid and how far it
// reaches, then the tokens it took are searched for words that deserve a support note. One value
// can draw several notes, and none of them changes the result.
bool checkAlignContentValue(StyleObject &object) {
  if (object.matchKeywordIn(alignContentQuick)) return true;
  const uint64_t start = object.cursor;
  // The alternatives are tried in the order normal, baseline position, content distribution, then
  // an optional overflow word with a content position. The cursor goes back to start between them,
  // so a half-matched alternative can't leave tokens skipped for the next one.
  if (!object.matchKeyword(u"normal") && !StyleObject::matchBaselinePosition(object)) {
    object.cursor = start;
    if (!StyleObject::matchContentDistribution(object)) {
      object.cursor = start;
      // Optional, hence the unused result. "unsafe end" takes unsafe here and end in the next
      // call; a lone "unsafe" fails in that next call and the cursor is reset.
      StyleObject::matchOverflowPosition(object);
      if (!StyleObject::matchContentPosition(object)) {
        object.cursor = start;
        return false;
      }
    }
  }
  // The range from start up to end holds just the tokens the grammar took. Text after it is the
  // concern of the runner's leftover check and must not trigger notes.
  const uint64_t end = object.cursor;
  // A quiet trial needs only the yes or no, so the searches below are skipped.
  if (object.contextFlags & StyleObject::Quiet) return true;
  const bool legacy = legacyOn(object);
  uint64_t at = 0;
  if (StyleToken *baseline = findIn(object, u"baseline", start, end, &at)) {
    // The test against start keeps the lookup inside the matched range and avoids index -1. For
    // "last baseline" the range is 0 to 2 and at is 1, so before is token 0, "last"; for a bare
    // "baseline" at is 0 and before is null.
    StyleToken *before = at > start ? &object.tokens[at - 1] : nullptr;
    // This note goes out even with legacy messages off and up to three times, whereas the first
    // and bare forms need legacy messages and are shown once. It is placed at "last", not at
    // "baseline".
    if (isWord(before, u"last")) {
      alignmentNote(object, *before, CssMessage::aligncontentLastbaselineUsed, 3,
                    CssCounter::cssaligncontent_lastbaseline_used_msgcount, u"align-content baseline last");
    } else if (isWord(before, u"first")) {
      if (legacy)
        alignmentNote(object, *before, CssMessage::aligncontentFirstbaselineUsed, 1,
                      CssCounter::cssaligncontent_firstbaseline_used_msgcount, u"align-content baseline first");
    } else if (legacy) {
      alignmentNote(object, *baseline, CssMessage::aligncontentBaselineUsed, 1,
                    CssCounter::cssaligncontent_baseline_used_msgcount, u"align-content baseline");
    }
  }
  if (legacy)
    if (StyleToken *evenly = findIn(object, u"space-evenly", start, end, nullptr))
      alignmentNote(object, *evenly, CssMessage::aligncontentSpaceevenlyUsed, 1,
                    CssCounter::cssaligncontent_spaceevenly_used_msgcount, u"align-content space-evenly");
  StyleToken *safe = findIn(object, u"safe", start, end, nullptr);
  // Both words share one note and one counter, so unsafe is looked for only when safe is absent
  // and a value yields at most one such note.
  if (!safe) safe = findIn(object, u"unsafe", start, end, nullptr);
  if (safe)
    alignmentNote(object, *safe, CssMessage::aligncontentSafeunsafeUsed, 3, CssCounter::cssaligncontent_safeunsafe_used_msgcount,
                  u"align-content safe unsafe");
  if (legacy) {
    // As with safe and unsafe, start and end share a note; it is placed at whichever word was
    // found, start being preferred.
    StyleToken *edge = findIn(object, u"start", start, end, nullptr);
    if (!edge) edge = findIn(object, u"end", start, end, nullptr);
    if (edge)
      alignmentNote(object, *edge, CssMessage::aligncontentStartendUsed, 1, CssCounter::cssaligncontent_startend_used_msgcount,
                    u"align-content start end");
  }
  // Brings the text position up to the cursor. The search for leftover text reads from that
  // position, so a stale one would make accepted tokens look like extra text.
  object.syncTextPosition();
  return true;
}

// Follows the same two stages as checkAlignContentValue, but with anchor-center and self positions
// in the grammar. A value from the quick list or anchor-center returns before the stage that sends
// notes.
bool checkAlignItemsValue(StyleObject &object) {
  if (object.matchKeywordIn(alignItemsQuick)) return true;
  if (StyleObject::matchAnchorCenter(object)) return true;
  const uint64_t start = object.cursor;
  // No cursor reset is needed on failure, because matchBaselineOrPosition is tried last and
  // restores the cursor itself.
  if (!object.matchKeyword(u"normal") && !object.matchKeyword(u"stretch") &&
      !matchBaselineOrPosition(object, StyleObject::matchSelfPosition))
    return false;
  const uint64_t end = object.cursor;
  if (object.contextFlags & StyleObject::Quiet) return true;
  const bool legacy = legacyOn(object);
  uint64_t at = 0;
  // Here both baseline forms depend on legacy messages and are limited to one display, last
  // included, which differs from align-content. The index is filled only if the search runs and
  // succeeds, and it is read only inside this block.
  if (legacy && findIn(object, u"baseline", start, end, &at)) {
    StyleToken *before = at > start ? &object.tokens[at - 1] : nullptr;
    if (isWord(before, u"last"))
      alignmentNote(object, *before, CssMessage::alignitemsLastBaselineUsed, 1,
                    CssCounter::cssalignitems_last_baseline_used_msgcount, u"align-items last baseline");
    else if (isWord(before, u"first"))
      alignmentNote(object, *before, CssMessage::alignitemsFirstBaselineUsed, 1,
                    CssCounter::cssalignitems_first_baseline_used_msgcount, u"align-items first baseline");
  }
  if (legacy) {
    StyleToken *edge = findIn(object, u"start", start, end, nullptr);
    if (!edge) edge = findIn(object, u"end", start, end, nullptr);
    if (edge)
      alignmentNote(object, *edge, CssMessage::alignitemsStartendUsed, 1, CssCounter::cssalignitems_startend_used_msgcount,
                    u"align-items start end");
  }
  // Stands outside the legacy blocks on purpose of the result: "safe center" draws this note in
  // either setting, up to three times.
  StyleToken *safe = findIn(object, u"safe", start, end, nullptr);
  if (!safe) safe = findIn(object, u"unsafe", start, end, nullptr);
  if (safe)
    alignmentNote(object, *safe, CssMessage::alignitemsSafeunsafeUsed, 3, CssCounter::cssalignitems_safeunsafe_used_msgcount,
                  u"align-items safe unsafe");
  object.syncTextPosition();
  return true;
}

// The shortest of the three alignment checkers: apart from the grammar it has a single note, for
// safe and unsafe, which here requires legacy messages and is shown once.
bool checkAlignSelfValue(StyleObject &object) {
  if (object.matchKeywordIn(alignSelfQuick)) return true;
  if (StyleObject::matchAnchorCenter(object)) return true;
  const uint64_t start = object.cursor;
  if (!object.matchKeyword(u"normal") && !matchBaselineOrPosition(object, StyleObject::matchSelfPosition))
    return false;
  const uint64_t end = object.cursor;
  // Quiet is part of the condition instead of an early return, so the text position below is
  // updated for quiet objects too.
  if (!(object.contextFlags & StyleObject::Quiet) && legacyOn(object)) {
    StyleToken *safe = findIn(object, u"safe", start, end, nullptr);
    if (!safe) safe = findIn(object, u"unsafe", start, end, nullptr);
    if (safe)
      alignmentNote(object, *safe, CssMessage::alignselfSafeunsafeUsed, 1, CssCounter::cssalignself_safeunsafe_used_msgcount,
                    u"align-self safe unsafe");
  }
  object.syncTextPosition();
  return true;
}

// "a, b, c and d" of a keyword list.
void appendJoined(StrStore &text, const char16_t *const *words) {
  // The words are counted first because the last one needs a different joiner. With three words, i
  // = 1 adds a comma and i = 2 adds " and ", giving "a, b and c"; a single word gets no joiner and
  // an empty list adds nothing.
  size_t count = 0;
  while (words[count] && *words[count]) ++count;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) text.appendText(i + 1 == count ? u" and " : u", ");
    text.appendText(words[i]);
  }
}

// Accepts both word lists and reports only the second. In strict mode the message goes out for
// each such value; otherwise it is counted and stops after three.
bool checkAlignmentBaselineValue(StyleObject &object) {
  if (object.matchKeywordIn(baselineListA)) return true;
  // Fetched before matching, because a successful match moves the cursor past it. It is used only
  // after a word of baselineListB has matched, when there must have been a token.
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchKeywordIn(baselineListB)) return false;
  if (object.contextFlags & StyleObject::Quiet) return true;
  CssRunContext *checker = object.runContext();
  // Without a run context neither the mode nor a receiver for the message is known, so the value
  // is simply accepted.
  if (!checker) return true;
  const CssMessage row =
      checker->strictCss() ? CssMessage::alignmentBaselineDeprecatedStrict : CssMessage::alignmentBaselineDeprecated;
  StrStore text = cssMessageText(row, {token->text(), object.name.text()});
  // The full list of affected words is added only when extra information is wanted; the reference
  // sentence after it is added either way.
  if (checker->extraInformation()) {
    text.appendText(cssSentence(CssSentence::displayedForValues));
    appendJoined(text, baselineListB);
    text.appendText(u".");
  }
  css_checker_notes::appendReferenceVisit(object, text, u"alignment-baseline");
  const Location where = StyleObject::messageLocationOf(*token);
  // Sent directly rather than through sendCounted, so the strict message neither uses up the
  // counter nor gets the display-limit sentence.
  if (checker->strictCss()) {
    addCssEntry(*checker, 259, row, text, where);
    return true;
  }
  sendCounted(object, row, 259, 3, CssCounter::css_alignment_baseline_dep_used_msgcount, text, where);
  return true;
}

// --- anchor-name, anchor-scope, app-region, appearance, aspect-ratio --------------------------------------------

bool dashedIdentElement(StyleObject &object) { return object.matchDashedIdent(0); }

// Matches one or more dashed identifiers separated by commas, as in "--a, --b". Callers must deal
// with plain keywords such as none beforehand.
bool dashedIdentList(StyleObject &object, const char16_t *ownName) {
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = dashedIdentElement;
  list.styleObject = &object;
  // Only the property called ownName gets this name for the missing element; for another property
  // that shares the checker, expectedText keeps its default.
  if (object.propertyIdValue() == values::cssPropertyIdOf(ownName)) list.expectedText = u"<dashed-ident>";
  return list.match();
}

bool checkAnchorNameValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return dashedIdentList(object, u"anchor-name");
}

bool checkAnchorScopeValue(StyleObject &object) {
  // Either keyword has to stand alone. In "all, --a" the checker is content after "all", and the
  // rest is left for the runner's check for extra text.
  if (object.matchKeyword(u"all") || object.matchKeyword(u"none")) return true;
  return dashedIdentList(object, u"anchor-scope");
}

bool checkAppRegionValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"drag", u"no-drag", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

// Accepts a ratio, auto, or both in either order, so "16/9", "auto", "16/9 auto" and "auto 16/9"
// all pass.
bool checkAspectRatioValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  // For "16/9 auto" these two calls take everything. For "auto 16/9" the first call fails, the
  // second takes auto, and the ratio is picked up by the second attempt below. Swapping the calls
  // would need the follow-up attempt to change as well.
  const bool ratio = object.matchRatio();
  const bool autoWord = object.matchKeyword(u"auto");
  if (!ratio) {
    if (autoWord) {
      // The ratio after auto is optional, so the result is dropped: "auto" alone is already valid.
      object.matchRatio();
      return true;
    }
    object.cursor = start;
    return false;
  }
  return true;
}

// Words of this list and of appearanceC are handled alike: accepted without a note, in strict mode
// too. Both are consulted before the longer lists, so "button", which is also in appearanceN,
// passes silently.
constexpr const char16_t *appearanceB[] = {u"searchfield", u"textarea", u"slider-horizontal", u"checkbox",
                                           u"radio",       u"menulist", u"listbox",           u"meter",
                                           u"progress-bar", u"button",  u""};
constexpr const char16_t *appearanceC[] = {u"textfield", u"menulist-button", u""};
// Checked before appearanceN, and many words are in both. "tooltip" is one of them: it gets the
// note for this list and never that for the other, so the order of the two tests decides which
// message appears.
constexpr const char16_t *appearanceR[] = {
    u"button-arrow-down", u"button-arrow-next", u"button-arrow-previous", u"button-arrow-up", u"button-focus",
    u"dualbutton", u"groupbox", u"menuarrow", u"menubar", u"menucheckbox", u"menuimage", u"menuitem",
    u"menuitemtext", u"menupopup", u"menuradio", u"menuseparator", u"meterbar", u"meterchunk", u"progresschunk",
    u"progresschunk-vertical", u"radio-container", u"radio-label", u"radiomenuitem", u"resizer", u"resizerpanel",
    u"scrollbarbutton-down", u"scrollbarbutton-left", u"scrollbarbutton-right", u"scrollbarbutton-up", u"separator",
    u"spinner", u"spinner-downbutton", u"spinner-textfield", u"spinner-upbutton", u"splitter", u"statusbar",
    u"statusbarpanel", u"tab", u"tabpanel", u"tabpanels", u"tab-scroll-arrow-back", u"tab-scroll-arrow-forward",
    u"toolbar", u"toolbarbutton", u"toolbarbutton-dropdown", u"toolbargripper", u"toolbox", u"tooltip",
    u"treeheader", u"treeheadercell", u"treeheadersortarrow", u"treeitem", u"treeline", u"treetwisty",
    u"treetwistyopen", u"treeview", u"-moz-win-borderless-glass", u"-moz-win-browsertabbar-toolbox",
    u"-moz-win-communicationstext", u"-moz-win-communications-toolbox", u"-moz-win-exclude-glass",
    u"-moz-win-glass", u"-moz-win-media-toolbox", u"-moz-window-button-box", u"-moz-window-button-box-maximized",
    u"-moz-window-button-close", u"-moz-window-button-maximize", u"-moz-window-button-minimize",
    u"-moz-window-button-restore", u"-moz-window-frame-bottom", u"-moz-window-frame-left",
    u"-moz-window-frame-right", u"-moz-window-titlebar", u"-moz-window-titlebar-maximized", u""};
// In effect this list stands for those of its words that no earlier branch has claimed, such as
// "caret". Its entries for none and button are never what decides the outcome.
constexpr const char16_t *appearanceN[] = {
    u"none", u"button", u"button-arrow-down", u"button-arrow-next", u"button-arrow-previous", u"button-arrow-up",
    u"button-bevel", u"button-focus", u"caret", u"checkbox", u"checkbox-container", u"checkbox-label",
    u"checkmenuitem", u"dualbutton", u"groupbox", u"listbox", u"listitem", u"menuarrow", u"menubar",
    u"menucheckbox", u"menuimage", u"menuitem", u"menuitemtext", u"menulist", u"menulist-button",
    u"menulist-text", u"menulist-textfield", u"menupopup", u"menuradio", u"menuseparator", u"meterbar",
    u"meterchunk", u"progressbar", u"progressbar-vertical", u"progresschunk", u"progresschunk-vertical", u"radio",
    u"radio-container", u"radio-label", u"radiomenuitem", u"range", u"range-thumb", u"resizer", u"resizerpanel",
    u"scale-horizontal", u"scalethumbend", u"scalethumb-horizontal", u"scalethumbstart", u"scalethumbtick",
    u"scalethumb-vertical", u"scale-vertical", u"scrollbarbutton-down", u"scrollbarbutton-left",
    u"scrollbarbutton-right", u"scrollbarbutton-up", u"scrollbarthumb-horizontal", u"scrollbarthumb-vertical",
    u"scrollbartrack-horizontal", u"scrollbartrack-vertical", u"searchfield", u"separator", u"sheet", u"spinner",
    u"spinner-downbutton", u"spinner-textfield", u"spinner-upbutton", u"splitter", u"statusbar",
    u"statusbarpanel", u"tab", u"tabpanel", u"tabpanels", u"tab-scroll-arrow-back", u"tab-scroll-arrow-forward",
    u"textfield", u"textfield-multiline", u"toolbar", u"toolbarbutton", u"toolbarbutton-dropdown",
    u"toolbargripper", u"toolbox", u"tooltip", u"treeheader", u"treeheadercell", u"treeheadersortarrow",
    u"treeitem", u"treeline", u"treetwisty", u"treetwistyopen", u"treeview", u"-moz-mac-unified-toolbar",
    u"-moz-win-borderless-glass", u"-moz-win-browsertabbar-toolbox", u"-moz-win-communicationstext",
    u"-moz-win-communications-toolbox", u"-moz-win-exclude-glass", u"-moz-win-glass", u"-moz-win-mediatext",
    u"-moz-win-media-toolbox", u"-moz-window-button-box", u"-moz-window-button-box-maximized",
    u"-moz-window-button-close", u"-moz-window-button-maximize", u"-moz-window-button-minimize",
    u"-moz-window-button-restore", u"-moz-window-frame-bottom", u"-moz-window-frame-left",
    u"-moz-window-frame-right", u"-moz-window-titlebar", u"-moz-window-titlebar-maximized", u"attachment",
    u"borderless-attachment", u"color-well", u"continuous-capacity-level-indicator",
    u"discrete-capacity-level-indicator", u"image-controls-button", u"list-button", u"rating-level-indicator",
    u"snapshotted-plugin-overlay", u"relevancy-level-indicator", u"-apple-pay-button", u"caps-lock-indicator",
    u"default-button", u"inner-spin-button", u"number-input", u"progress-bar-value", u"searchfield-decoration",
    u"searchfield-results-decoration", u"searchfield-results-button", u"searchfield-cancel-button",
    u"slider-vertical", u"sliderthumb-horizontal", u"sliderthumb-vertical", u"media-enter-fullscreen-button",
    u"media-exit-fullscreen-button", u"media-fullscreen-volume-slider", u"media-fullscreen-volume-slider-thumb",
    u"media-mute-button", u"media-play-button", u"media-overlay-play-button", u"media-return-to-realtime-button",
    u"media-rewind-button", u"media-seek-back-button", u"media-seek-forward-button",
    u"media-toggle-closed-captions-button", u"media-slider", u"media-sliderthumb", u"media-volume-slider-container",
    u"media-volume-slider-mute-button", u"media-volume-slider", u"media-volume-sliderthumb",
    u"media-controls-background", u"media-controls-dark-bar-background", u"media-controls-fullscreen-background",
    u"media-controls-light-bar-background", u"media-current-time-display", u"media-time-remaining-display", u""};

// Runs until a null pointer or an empty string, so a list lacking its closing empty string would
// be read past its end. A quoted word never matches.
bool inList(const StyleToken &token, const char16_t *const *list) {
  if (token.isQuoted()) return false;
  for (; *list && **list; ++list)
    if (ascii_names::equalsNoCase(token.text(), *list)) return true;
  return false;
}

void appearanceNote(StyleObject &object, const StyleToken &token, CssMessage message, uint32_t limit,
                    CssCounter counter, bool reference) {
  StrStore text = cssMessageText(message, {token.text()});
  if (reference) css_checker_notes::appendReferenceVisit(object, text, u"appearance#syntax");
  // The limit also selects the flags: the note shown once is sent with 3, those shown up to three
  // times with 259. A new caller with another limit gets 259.
  sendCounted(object, message, limit == 1 ? 3 : 259, limit, counter, text, StyleObject::messageLocationOf(token));
}

// Judges a single token. The first chain of tests settles whether it is accepted, a second one
// adds notes for three particular words, and the cursor is put back at the end if the answer is
// no. Further tokens are left for the runner's check for extra text.
bool checkAppearanceValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  StyleToken *token = object.takeToken();
  // An empty value has no token to take, so it fails before any list is consulted.
  if (!token) return false;
  StyleChecker *checker = object.getStyleChecker();
  // An object without a checker is treated as not strict, which makes the words of the two long
  // lists acceptable.
  const bool strict = checker && checker->strictCss();
  const bool quiet = (object.contextFlags & StyleObject::Quiet) != 0;
  bool accepted = true;
  // Passes in both modes. Only auto can draw a note, and only with legacy messages on.
  if (isWord(token, u"none") || isWord(token, u"auto")) {
    if (legacyOn(object) && isWord(token, u"auto") && !quiet)
      appearanceNote(object, *token, CssMessage::appearanceAutoValue, 1, CssCounter::css_appearance_auto_value_msgcount, false);
  } else if (inList(*token, appearanceB) || inList(*token, appearanceC)) {
  } else if (isWord(token, u"base")) {
    object.addSupportNote(*token, css_ids::msgAppearanceBaseSupport, u"appearance base", nullptr, 0);
  } else if (isWord(token, u"base-select")) {
    object.addSupportNote(*token, css_ids::msgAppearanceBaseSelect, u"appearance base-select", nullptr,
                          supportNoteLimited);
  } else if (inList(*token, appearanceR)) {
    // Strict mode rejects the word, yet the note is still sent, so the user learns why along with
    // the failed result.
    accepted = !strict;
    appearanceNote(object, *token, CssMessage::appearanceFf6364removedValue, 3,
                   CssCounter::css_appearance_ff6364removed_value_msgcount, true);
  } else if (inList(*token, appearanceN)) {
    accepted = !strict;
    // The prefix affects only the note: with a prefixId other than 0 the word is accepted or
    // rejected in the same way, but silently.
    if (object.prefixId == 0)
      appearanceNote(object, *token, CssMessage::appearanceOtherjunkValue, 3,
                     CssCounter::css_appearance_otherjunk_value_msgcount, true);
  } else {
    accepted = false;
  }
  // Separate from the chain above, so one word can draw two notes. "meterbar" is in appearanceR
  // and has had that list's note already; here it gets its own as well. These notes are sent even
  // when strict mode has rejected the word.
  if (isWord(token, u"meterbar"))
    appearanceNote(object, *token, CssMessage::appearanceMeterbarValue, 3, CssCounter::css_appearance_meterbar_value_msgcount,
                   false);
  else if (isWord(token, u"progressbar"))
    appearanceNote(object, *token, CssMessage::appearanceProgressbarValue, 3,
                   CssCounter::css_appearance_progressbar_value_msgcount, false);
  else if (isWord(token, u"textfield-multiline"))
    appearanceNote(object, *token, CssMessage::appearanceTextfieldmultilineValue, 3,
                   CssCounter::css_appearance_textfieldmultiline_value_msgcount, false);
  if (!accepted) {
    // takeToken moved the cursor, so it is returned to the start for whoever tries the value next.
    // Notes already sent are not withdrawn.
    object.cursor = start;
    return false;
  }
  object.syncTextPosition();
  return true;
}

// Ties property names to their checkers. A checker in this source is reached through its row here,
// so a new one needs a row as well as a function.
constexpr css_checkers::Entry entries[] = {
    {u"accelerator", checkAcceleratorValue},
    {u"accent-color", checkAccentColorValue},
    {u"align-content", checkAlignContentValue},
    {u"align-items", checkAlignItemsValue},
    {u"alignment-baseline", checkAlignmentBaselineValue},
    {u"align-self", checkAlignSelfValue},
    {u"anchor-name", checkAnchorNameValue},
    {u"anchor-scope", checkAnchorScopeValue},
    {u"app-region", checkAppRegionValue},
    {u"appearance", checkAppearanceValue},
    {u"aspect-ratio", checkAspectRatioValue},
};

// The element callback that never matches: only the runner's CSS-wide keywords pass.
bool matchNothingAtAll(StyleObject &) { return false; }

} // namespace

// The table and the checkers have internal linkage; this list is how other sources get at them.
css_checkers::List css_checkers::alignmentCheckers() { return listOf(entries); }

// --- the dispatch's routines -----------------------------------------------------------------------------------------

void css_notes::addFlexboxNotes(CssRunContext &run, StyleObject &object) {
  // Returning early saves building texts that sendCounted would refuse for a quiet object anyway.
  if (object.contextFlags & StyleObject::Quiet) return;
  if (run.legacyMessages()) {
    StrStore support;
    css_checker_notes::appendSupportAddress(support, u"flexbox");
    StrStore text = cssMessageText(CssMessage::flexboxSupport, {support.view(), flexboxGuideAddress});
    // The note belongs to the value for display, where the value is what brings flexbox in, and
    // also when the property name has no place in a source to point at.
    const bool atValue =
        object.propertyIdValue() == values::knownCssPropertyId(u"display") || !StyleObject::hasPlace(object.name);
    const Location where =
        atValue ? StyleObject::messageLocationOf(object.value) : StyleObject::messageLocationOf(object.name);
    sendCounted(object, CssMessage::flexboxSupport, 3, 1, CssCounter::FlexboxCSScompat_msgcount, text, where);
  }
  // Independent of the legacy setting above: a flex-grow declaration can draw both notes with
  // legacy messages on, and this one alone with them off.
  const int32_t id = object.propertyIdValue();
  if (id == values::knownCssPropertyId(u"flex-basis") || id == values::knownCssPropertyId(u"flex-grow") ||
      id == values::knownCssPropertyId(u"flex-shrink")) {
    StrStore text = cssMessageText(CssMessage::flexboxCSSgrowshrinkuseflex);
    // Shares one counter among the three properties, so the limit of three covers flex-basis,
    // flex-grow and flex-shrink together.
    sendCounted(object, CssMessage::flexboxCSSgrowshrinkuseflex, 3, 3, CssCounter::FlexboxCSSgrowshrinkuseflex_msgcount, text,
                StyleObject::messageLocationOf(object.name));
  }
}

void StyleChecker::checkAllProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  // The callback rejects everything, so the runner's own handling decides. "all: unset" passes as
  // an unquoted CSS-wide keyword before the callback is asked, and "all: red" reaches it and
  // fails. A value calling a substitution function is also settled before the callback runs. The
  // flags must not contain 0x4, which would turn the wide keywords into errors.
  runCheckFunc(object, matchNothingAtAll, 0);
  // The outcome of the check is not consulted, so the note concerns the use of the property and
  // follows an invalid value too.
  if (!legacyMessages()) return;
  StrStore text = cssMessageText(CssMessage::numcssallpropused, {object.name.text()});
  object.appendCompatLink(text, u"css all property");
  sendCounted(object, CssMessage::numcssallpropused, 3, 1, CssCounter::numcssallpropused_msgcount, text,
              css_checker_notes::nameOrValueLocation(object));
}
