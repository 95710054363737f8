// runProgram(3), (4), (5), (6), (7) and (66): the text alternative of the attribute being checked (the alt
// attribute, whose value program runs them): white space only, its spelling, placeholder phrases and words, image
// file extensions, its length, and alt text that repeats the title.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/aria_tables.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using namespace accessibility;
using namespace aria_tables;
using program_messages::storeWarning;
using values::HelpAddress;

// The three flag sets build on one another: 0x11 is 0x1 with 0x10 added, and 0x8011 adds 0x8000 to
// that. Each reporting place picks the set together with the message identifier and category, so
// the three choices have to stay in step.
constexpr int32_t plainFlags = 0x1;
constexpr int32_t accessibleFlags = 0x11;
constexpr int32_t wcag20Flags = 0x8011;
// The limits are compared with the result of incrementCounter, and only a result above the limit
// suppresses the message: with 3, a result of 3 still reports and 4 does not.
constexpr int64_t emptyAltLimit = 3;
constexpr int64_t shortAltLimit = 10;
constexpr int64_t sameAsTitleLimit = 10;
// Both length bounds are inclusive on the quiet or short side: 125 units pass and 126 are too
// long, while 7 units still count as short and 8 do not.
constexpr size_t longestAlt = 125;
constexpr size_t shortestAlt = 7;
constexpr int32_t spellCheckAltFlag = 61;

// White space of alt text: the system's white space (which holds U+00A0); of a title: without U+00A0.
bool isAltSpace(char16_t unit) { return u16::isSpace(unit); }
// The difference matters for a value made of U+00A0 alone: as alt text it is white space, as a
// title it is content and can be reported by titleOfEmptyAlt.
bool isTitleSpace(char16_t unit) { return unit != 0xA0 && u16::isSpace(unit); }
// True for an empty text as well. Callers rely on that to treat empty and blank values alike, and
// test for empty themselves where the two differ.
template <class IsSpace> bool onlySpace(View text, IsSpace isSpace) {
  for (char16_t unit : text)
    if (!isSpace(unit)) return false;
  return true;
}

// The attribute being checked, when it has an equal sign; null otherwise (a range error is recorded for an index
// beyond the tag's parts).
const TagDis *altAttribute(InterpreterW &in) {
  // An error recorded earlier stops the check before anything is read, and the second test below
  // catches one that reading the index may have recorded.
  if (in.errorInfo.hasError()) return nullptr;
  const int64_t index = getValueInt(in, 21);
  // Part 0 is the element name, so attribute indexes start at 1.
  if (in.errorInfo.hasError() || index < 1) return nullptr;
  const TagDisArray &tag = currentTag(*in.engine);
  // partCount includes the element name: with a count of 3 the attributes are 1 and 2, and index 3
  // records the error.
  if (index >= tag.partCount) {
    in.errorInfo.setError(document_ids::errHasEqualRange, u"attribute number out of range for hasEqual()");
    return nullptr;
  }
  const TagDis *part = tag.part(index);
  // An attribute written without an equal sign gives null too, so the checks built on this
  // function pass over it silently.
  return part && part->hasValue ? part : nullptr;
}

// Works on a copy because keepLetters changes its store, and the attribute's own value must stay
// as it was for the messages that quote it.
StrStore lettersOnly(View value) {
  StrStore letters = textOf(value);
  letters.keepLetters();
  return letters;
}

// Findings are stored as warnings unless the caller names another type; the missing-title message
// of checkEmptyAltText does so.
void addAt(InterpreterW &in, int32_t flags, int32_t id, int32_t category, const StrStore &text, const Location &where,
           uint32_t type = storeWarning) {
  program_messages::addMessage(in, flags, id, type, category, text, &where);
}

// Check 3's title test: message B, or nothing when the title is empty or white space.
void titleOfEmptyAlt(InterpreterW &in, const TagDis &title) {
  if (!title.hasValue || onlySpace(title.value.view(), isTitleSpace)) return;
  ValEngine &engine = *in.engine;
  // The title is tidied on a copy before it is cut to 30, so that runs of spaces do not use up the
  // room for its visible text.
  StrStore shown = textOf(title.value.view());
  shown.collapseSpaces(0);
  shown.trim();
  shown.shortenWithEllipsis(30);
  const bool wcag20 = wcag20On(engine);
  StrStore text = entryText(ChecksMessage::altEmptyTitleNot,
                            {shown.view(), wcag20 ? View(u"[A, 1.1.1; H67]. ") : View(), title.name.view()});
  engine.appendVisitForMoreInfo(text, values::helpAddress(HelpAddress::techniqueH67), 1);
  addAt(in, wcag20 ? wcag20Flags : accessibleFlags,
        wcag20 ? checks_ids::msgAltEmptyTitleWcag20 : checks_ids::msgAltEmptyTitle, categoryWcag20OrGeneral, text,
        title.getValueLocation());
}

// The search engine twin of a finding about alt text is given only without accessibility checking: with it, the
// accessibility message at the same place says the same (one message for one place and finding).
bool searchEngineTwin(const ValEngine &engine) { return searchEngineOn(engine) && !accessibilityOn(engine); }

// Gives at most one message per call: the search engine message needs accessibility checking off,
// and everything after the next test needs it on. Phrases with other advice than describing have
// no search engine message, so without accessibility checking they are dropped.
void reportPhrase(InterpreterW &in, const AltPhrase &phrase, const Location &where) {
  const ValEngine &engine = *in.engine;
  const bool describing = phrase.advice == AltAdvice::describing;
  if (describing && searchEngineTwin(engine)) {
    StrStore text = entryText(ChecksMessage::altPhraseSeo, {phrase.shown});
    appendSentenceWord(text, ChecksSentence::altReviseToThePoint);
    addAt(in, plainFlags, checks_ids::msgAltPhraseSeo, categorySearchEngine, text, where);
  }
  if (!accessibilityOn(engine)) return;
  StrStore text = entryText(ChecksMessage::altPhrase, {phrase.shown});
  switch (phrase.advice) {
  case AltAdvice::clickhere: appendSentenceWord(text, ChecksSentence::altClickHereDevice); break;
  case AltAdvice::linkto:
    appendSentenceWord(text, ChecksSentence::altVisit, {values::helpAddress(HelpAddress::altTextFunctionalImages)});
    break;
  case AltAdvice::describing:
    appendSentenceWord(text, ChecksSentence::altDescribeMeaning);
    appendSentenceWord(text, ChecksSentence::altVisit, {values::helpAddress(HelpAddress::altTextTutorial)});
    break;
  // No sentence of its own; the closing advice below is enough.
  case AltAdvice::goto_: break;
  }
  appendSentenceWord(text, describing ? ChecksSentence::altReviseToThePoint : ChecksSentence::altReviseText);
  addAt(in, accessibleFlags, checks_ids::msgAltPhrase, categoryGeneral, text, where);
}

// The first of the image extensions, in list order, that the value holds anywhere (ignoring case).
std::u16string_view imageExtensionIn(View value) {
  for (std::u16string_view extension : altImageExtensions) {
    // The bound is written as a sum because the sizes are unsigned: for a value of 3 units and an
    // extension of 4, a subtraction would wrap around, while 0 + 4 <= 3 simply ends the loop.
    for (size_t at = 0; at + extension.size() <= value.size(); ++at)
      if (markup::equalsNoCase(value.substr(at, extension.size()), extension)) return extension;
  }
  return {};
}

// Check 7's short-text message for one audience; its counter is given back when the store did not keep it.
void reportShort(InterpreterW &in, bool searchEngine, View trimmed, size_t length, const Location &where) {
  ValEngine &engine = *in.engine;
  const char16_t *counter = searchEngine ? u"alt_text_too_short_seo_msgcount" : u"alt_text_too_short_acc_msgcount";
  // Each audience has its own counter, so messages for one do not use up the limit of the other.
  if (incrementCounter(in, counter) > shortAltLimit) return;
  StrStore text = entryText(ChecksMessage::altTooShort,
                            {trimmed, NumberArg(static_cast<int64_t>(length)), length == 1 ? View() : View(u"s")});
  if (extendedInfo(engine))
    appendSentenceWord(text, searchEngine ? ChecksSentence::altLengtheningKeywords
                                          : ChecksSentence::altLongerDescription);
  values::appendMessageLimitNote(text, shortAltLimit);
  // An exact, case-sensitive comparison. It changes only the message identifier; text, category
  // and limit stay those of the other short texts.
  const bool tracker = trimmed == u"DCSIMG";
  int32_t id = searchEngine ? (tracker ? checks_ids::msgAltShortTrackerSeo : checks_ids::msgAltShortSeo)
                            : (tracker ? checks_ids::msgAltShortTracker : checks_ids::msgAltShort);
  // Calls addMessage directly instead of addAt because the result is needed: when its lowest bit
  // is set, the count taken above is returned and the message does not use up one of the ten.
  const int32_t result = program_messages::addMessage(in, searchEngine ? plainFlags : accessibleFlags, id, storeWarning,
                                                      searchEngine ? categorySearchEngine : categoryGeneral, text,
                                                      &where);
  if (result & 1) markup::decrementCounter(engine, counter);
}

bool endsWithStars(View text) {
  // The leading space is part of the ending: "5 stars" matches, the bare word "stars" does not.
  constexpr View stars = u" stars";
  return text.size() >= stars.size() && markup::equalsNoCase(text.substr(text.size() - stars.size()), stars);
}

bool accessibilityOrSearchEngine(const ValEngine &engine) { return accessibilityOn(engine) || searchEngineOn(engine); }

} // namespace

// A blank but not empty value can give two findings, one for the white space and one about the
// title. An empty value goes straight to the title part.
void checkEmptyAltText(InterpreterW &in) {
  const TagDis *alt = altAttribute(in);
  if (!alt) return;
  ValEngine &engine = *in.engine;
  const View value = alt->value.view();
  if (!onlySpace(value, isAltSpace)) return;
  if (!value.empty()) {
    const bool wcag20 = wcag20On(engine);
    const StrStore text =
        entryText(ChecksMessage::altWhitespace, {wcag20 ? View(u" [A, 1.1.1]. ") : View(u". "), alt->name.view()});
    addAt(in, wcag20 ? wcag20Flags : accessibleFlags,
          wcag20 ? checks_ids::msgAltWhitespaceWcag20 : checks_ids::msgAltWhitespace, categoryWcag20OrGeneral, text,
          alt->getValueLocation());
  }
  // The mere presence of a title attribute ends the check here, even if titleOfEmptyAlt finds it
  // blank and reports nothing.
  if (const TagDis *title = findAttribute(engine, u"title")) {
    titleOfEmptyAlt(in, *title);
    return;
  }
  // The option is tested first, so the counter moves only when the message could be given.
  if (!wcag20On(engine) || incrementCounter(in, u"numemptyaltnotitleh67_msgcount") > emptyAltLimit) return;
  StrStore text = entryText(ChecksMessage::altEmptyNoTitle, {values::helpAddress(HelpAddress::techniqueF30),
                                                             values::helpAddress(HelpAddress::techniqueH67)});
  values::appendMessageLimitNote(text, emptyAltLimit);
  // Points at the attribute's name, whereas the other findings about alt text point at its value.
  addAt(in, wcag20Flags, checks_ids::msgAltEmptyNoTitle, categoryWcag20OrGeneral, text,
        attributeNamePlace(in, engine.tagPosition), program_messages::storeMessage);
}

void spellCheckAttributeValue(InterpreterW &in) {
  // Tested before the attribute is fetched, so that a switched-off check records no range error
  // either. The option tests of the following checks stand first with the same effect.
  if (!programFlagSet(in, spellCheckAltFlag)) return;
  const TagDis *alt = altAttribute(in);
  if (!alt) return;
  markup::spellCheckText(markupRunOf(*in.engine), *in.engine, alt->value.view(), SpellText::fromProgram);
}

void checkAltTextPhrases(InterpreterW &in) {
  if (!accessibilityOrSearchEngine(*in.engine)) return;
  const TagDis *alt = altAttribute(in);
  if (!alt) return;
  const StrStore letters = lettersOnly(alt->value.view());
  // The first entry whose prefix fits decides, and the search ends there whether or not it
  // reports. The order of the table therefore matters when one prefix begins another.
  for (const AltPhrase &phrase : altPlaceholderPhrases) {
    if (!markup::beginsNoCase(letters.view(), phrase.prefix)) continue;
    // This phrase is reported only when more letters follow it; alt text that consists of nothing
    // else is left alone here.
    if (phrase.advice == AltAdvice::clickhere && letters.length == phrase.prefix.size()) return;
    reportPhrase(in, phrase, alt->getValueLocation());
    return;
  }
}

// Two independent tests, for a placeholder word and for an image extension, so one value can be
// reported for both.
void checkAltTextPlaceholders(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  if (!accessibilityOrSearchEngine(engine)) return;
  const TagDis *alt = altAttribute(in);
  if (!alt) return;
  const View value = alt->value.view();
  const Location where = alt->getValueLocation();
  bool logo = false;
  // The letters of the whole value are tested, not each word in it. The call also fills logo,
  // which adds a sentence of advice to the message.
  if (isPlaceholderWord(lettersOnly(value).view(), logo)) {
    if (accessibilityOn(engine)) {
      StrStore text = entryText(ChecksMessage::altPlaceholder, {value});
      if (logo) appendSentenceWord(text, ChecksSentence::altLogoAdvice);
      addAt(in, accessibleFlags, checks_ids::msgAltPlaceholder, categoryGeneral, text, where);
    }
    if (searchEngineTwin(engine)) {
      StrStore text = entryText(ChecksMessage::altPlaceholderSeo, {value});
      if (logo) appendSentenceWord(text, ChecksSentence::altLogoAdvice);
      addAt(in, plainFlags, checks_ids::msgAltPlaceholderSeo, categorySearchEngine, text, where);
    }
  }
  // The extension test serves accessibility checking alone, and the search for a dot spares most
  // texts the scan through the extension list.
  if (!accessibilityOn(engine) || value.find(u'.') == View::npos) return;
  const std::u16string_view extension = imageExtensionIn(value);
  if (extension.empty()) return;
  // The message shows the extension as the list spells it, not as the page does, because
  // imageExtensionIn returns the list entry.
  addAt(in, accessibleFlags, checks_ids::msgAltImageExtension, categoryGeneral,
        entryText(ChecksMessage::altImageExtension, {extension}), where);
}

void checkAltTextLength(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  if (!accessibilityOrSearchEngine(engine)) return;
  const TagDis *alt = altAttribute(in);
  if (!alt) return;
  const View trimmed = trimHtmlSpace(alt->value.view());
  // A character outside the Basic Multilingual Plane, such as most emoji, counts as two.
  const size_t length = trimmed.size(); // UTF-16 units
  const Location where = alt->getValueLocation();
  if (length > longestAlt) {
    // Built once and copied for each audience, since the sentences added below differ.
    const StrStore base = entryText(ChecksMessage::altTooLong, {NumberArg(static_cast<int64_t>(length))});
    if (searchEngineTwin(engine)) {
      StrStore text(base);
      if (extendedInfo(engine)) appendSentenceWord(text, ChecksSentence::altShorteningKeywords);
      engine.appendVisitForMoreInfo(text, values::helpAddress(HelpAddress::altTextHelp), 0);
      addAt(in, plainFlags, checks_ids::msgAltLongSeo, categorySearchEngine, text, where);
    }
    if (accessibilityOn(engine)) {
      StrStore text(base);
      appendSentenceWord(text, ChecksSentence::altLongDescription);
      const bool wcag20 = wcag20On(engine);
      addAt(in, wcag20 ? wcag20Flags : accessibleFlags, wcag20 ? checks_ids::msgAltLongWcag20 : checks_ids::msgAltLong,
            categoryWcag20OrGeneral, text, where);
    }
    return;
  }
  // The white space test is still needed after trimming: HTML white space does not include U+00A0,
  // so three of them remain as length 3. checkEmptyAltText already reports such a value.
  if (length == 0 || length > shortestAlt || onlySpace(trimmed, isAltSpace)) return;
  StrStore lower = lettersOnly(trimmed);
  lower.toLowerCounting();
  if (isShortAltException(lower.view())) return;
  // At most 7 units get this far and trimmed does not begin with a space, so this exempts ratings
  // with one character before the word, such as "5 stars"; "10 stars" has 8 units and has already
  // returned.
  if (length >= 6 && endsWithStars(trimmed)) return;
  // A placeholder word ("Logo") is reported as such by check 6; its shortness is the same finding.
  bool logo = false;
  // logo is required by the call but not used here.
  if (isPlaceholderWord(lettersOnly(trimmed).view(), logo)) return;
  if (accessibilityOn(engine)) reportShort(in, false, trimmed, length, where);
  if (searchEngineTwin(engine)) reportShort(in, true, trimmed, length, where);
}

// Finds both attributes by name instead of through altAttribute, so it does not depend on which
// attribute is being checked. It has no option test at the start: the finding is given without
// accessibility checking too, only under another identifier.
void checkAltSameAsTitle(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const int64_t titleIndex = in.getAttIndex(u"title");
  // The alt lookup is skipped when there is no title. Index 0 would be the element name, so only
  // positive indexes count as found.
  const int64_t altIndex = titleIndex > 0 ? in.getAttIndex(u"alt") : 0;
  if (in.errorInfo.hasError() || altIndex <= 0) return;
  const ValEngine &engine = *in.engine;
  const TagDis *title = currentTag(engine).part(titleIndex);
  const TagDis *alt = currentTag(engine).part(altIndex);
  if (!title || !alt || title->value.isEmpty() || alt->value.isEmpty()) return;
  StrStore titleText = textOf(title->value.view());
  StrStore altText = textOf(alt->value.view());
  titleText.trim();
  altText.trim();
  // Tested again after trimming, because two blank values would otherwise count as equal.
  if (titleText.isEmpty() || altText.isEmpty()) return;
  titleText.collapseSpaces(0);
  altText.collapseSpaces(0);
  // Case is ignored, so "Red Car" and "red car" are the same text; the cheap length comparison
  // comes first.
  if (titleText.length != altText.length || !markup::equalsNoCase(titleText.view(), altText.view())) return;
  // Counted only once the texts are known to match, so differing pairs do not use up the limit.
  if (incrementCounter(in, u"altsameastitle_msgcount") > sameAsTitleLimit) return;
  StrStore shown(altText);
  shown.shortenWithEllipsis(40);
  StrStore text = entryText(ChecksMessage::altSameAsTitle, {shown.view()});
  if (extendedInfo(engine)) appendSentence(text, ChecksSentence::altDifferentPurposes);
  values::appendMessageLimitNote(text, sameAsTitleLimit);
  const bool accessible = accessibilityOn(engine);
  addAt(in, accessible ? accessibleFlags : plainFlags,
        accessible ? checks_ids::msgAltSameAsTitle : checks_ids::msgAltSameAsTitlePlain,
        accessible ? categoryGeneral : 0, text, alt->getValueLocation());
}

} // namespace checks
