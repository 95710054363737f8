// runProgram(0x1000) at the end of an a element: what its text says. Placeholder texts ("click here", "read more"),
// skip links, one text used for different targets and addresses used as text. The per-document lists of link texts
// and targets live in program variables, which later calls and the configuration's programs read; earlier texts
// are found through the arrays' value index.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/checks/page_tables.h"
#include "engine/checks/structure_support.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

namespace pm = program_messages;
using View = std::u16string_view;

constexpr const char16_t *skipLinkArticleAddress =
    u"https://www.tarnwickworks.example/brindle/help/index.html?skiplinks.htm";
constexpr const char16_t *techniqueH30Address = u"https://www.w3.org/TR/WCAG20-TECHS/H30.html";

constexpr uint32_t searchEngineMessages = 0x20000; // word 1034
constexpr int64_t placeholderLimit = 3;
constexpr int64_t urlLimit = 5;
constexpr size_t quotedTextLimit = 80;

// The per-document lists of the check, asked on every link: each keeps the place its name was found at.
CheckVariable compressedTexts{u"compressedlinktextarray"};
CheckVariable linkCount{u"wcag13p1num"};
CheckVariable linkTexts{u"wcag13p1linktext"};
CheckVariable linkTargets{u"wcag13p1hrefvalue"};
CheckVariable linkTitles{u"wcag13p1titlevalue"};

// The variable when it exists (nothing is made).
const ValueClass *existingVariable(InterpreterW &in, CheckVariable &variable) {
  return in.variables.findCached(variable.name, variable.memo, false);
}

// The letters of text (those keepLettersEx(1) keeps) in letters, whose room is kept from link to link: written in
// place into room for all of text's units, then cut to the letters.
View lettersOf(View text, std::u16string &letters) {
  if (letters.size() < text.size()) letters.resize(text.size());
  char16_t *const start = letters.data();
  char16_t *at = start;
  for (char16_t unit : text) {
    // (an ASCII unit is a letter by its range alone, which keeps the usual text free of calls)
    *at = unit;
    if (unit < 0x80 ? u16::isAlpha(unit) : StrStore::isLetterEx(unit, 1)) ++at;
  }
  return View(start, static_cast<size_t>(at - start));
}

// Whether a link text is a name written as code rather than words: an option ("--info"), a call ("info()"), a path
// or an identifier. Its letters may spell a placeholder, yet it says what it links to.
bool isCodeName(View text) {
  if (!text.empty() && text.front() == u'-') return true;
  return text.find_first_of(u"()[]{}<>_=/\\") != View::npos;
}

bool containsSpace(View text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return u16::isSpace(c); });
}

bool containsDigit(View text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// (the texts as views of known length: a link does not measure them)
constexpr View skipLinkStart = u"skip to ", germanSkipLink = u"Zum Hauptinhalt springen";

bool isSkipLink(View plain) {
  return values::startsWithNoCase(plain, skipLinkStart) || values::equalsNoCase(plain, germanSkipLink);
}

bool hasUrlScheme(View text) {
  if (findUnitFast(text, u':') == View::npos) return false;
  const StrStore decoded(text.size() + 1, text);
  const char16_t *const schemes[] = {u"http:", u"https:", u"ftp:", u"mailto:", u"nntp:", nullptr};
  if (decoded.containsAnyNoCase(schemes)) return true;
  const char16_t *const news[] = {u"news:", nullptr};
  const char16_t *const newsWithSpace[] = {u"news: ", nullptr};
  return decoded.containsAnyNoCase(news) && !decoded.containsAnyNoCase(newsWithSpace);
}

void placeholderMessages(InterpreterW &in, const page_tables::PlaceholderText &row, const StrStore &decoded, bool accessibility,
                         bool searchEngine, const Location *where) {
  // The counter is named by the table's lower-case form, so that one text in any case shares one limit.
  if (incrementNamedCounter(in, u"badlinktextmsgcountfor", row.name, u"_msgcount") > placeholderLimit) return;
  const bool extended = in.engine->settingsFlag(settings::outputFlags, settings::showExtendedInfo);
    StrStore limit;
  appendChecksSentence(limit, ChecksSentence::placeholderLinkLimit, {decoded.view()});
  if (accessibility) {
    StrStore text = checksText(ChecksMessage::placeholderLinkAcc, {decoded.view(), row.question});
    if (extended) appendChecksSentence(text, ChecksSentence::placeholderLinkAccMore, {decoded.view(), row.phrase});
    text.appendStore(limit);
    pm::addMessage(in, pm::deliver | pm::fromAccessibility,
                   row.clickHere ? checks_ids::msgClickHereAcc : checks_ids::msgPlaceholderLinkAcc, pm::storeWarning,
                   checksMessage(ChecksMessage::placeholderLinkAcc).category, text, where);
  }
  // One message for one place and finding: with accessibility checking its message says it for search engines too.
  if (searchEngine && !accessibility) {
    StrStore text = checksText(ChecksMessage::placeholderLinkSeo, {decoded.view(), row.question});
    if (extended) appendChecksSentence(text, ChecksSentence::placeholderLinkSeoMore, {});
    text.appendStore(limit);
    pm::addMessage(in, pm::deliver, row.clickHere ? checks_ids::msgClickHereSeo : checks_ids::msgPlaceholderLinkSeo,
                   pm::storeWarning, checksMessage(ChecksMessage::placeholderLinkSeo).category, text, where);
  }
}

// The text of a string element of an array variable (an array that is not one is read as its index 0).
const VarStore *listEntry(const ValueClass *list, int64_t index) {
  if (!list) return nullptr;
  if (!list->isArray()) return index == 0 ? list : nullptr;
  return list->arrayElement(index);
}

// The text of such an element, read in place (valid until the variable changes).
View entryTextOf(const VarStore *entry) { return entry ? const_cast<VarStore *>(entry)->toStrStore().view() : View(); }

void reportReusedText(InterpreterW &in, View decoded, View earlierHref, const Location *where) {
  const ValEngine &engine = *in.engine;
  const bool wcag10 = engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10);
  const bool wcag20 = engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20);
  // A message of a level the options do not show is dropped before it has any effect: the text is made only for
  // one that is shown.
  const pm::FlagStepOptions options{&in, nullptr};
  if ((wcag10 || wcag20) && !(wcag10 && pm::levelsShown(options, pm::wcag10Priority2)) &&
      !(wcag20 && pm::levelsShown(options, pm::wcag2LevelAAA)))
    return;
  StrStore quoted;
  if (decoded.size() < quotedTextLimit) quoted.appendText(u"\"").appendUnicodeString(decoded).appendText(u"\" ");
  const StrStore base = checksText(ChecksMessage::linkTextReused, {quoted.view(), earlierHref, techniqueH30Address});
  if (wcag10) {
    StrStore text(base);
    text.appendText(u" [P2, 13.1].");
    pm::addMessage(in, pm::deliver | pm::fromAccessibility | pm::wcag10Priority2, checks_ids::msgLinkTextReusedWcag10,
                   pm::storeWarning, 2, text, where);
  }
  // Success criterion 2.4.4 judges a link's purpose from its text together with its context, so one text used for
  // two targets fails only the level AAA criterion 2.4.9 (link text alone): a warning, shown when level AAA is
  // checked (the level filter drops it otherwise).
  if (wcag20) {
    StrStore text(base);
    text.appendText(u" [A, 1.1.1; H30] [A, 2.4.4; H30] [AAA, 2.4.9; H30].");
    pm::addMessage(in, pm::deliver | pm::fromAccessibility | pm::wcag2LevelAAA, checks_ids::msgLinkTextReusedWcag20,
                   pm::storeWarning, 23, text, where);
  }
  if (!wcag10 && !wcag20)
    pm::addMessage(in, pm::deliver | pm::fromAccessibility, checks_ids::msgLinkTextReused, pm::storeWarning,
                   checksMessage(ChecksMessage::linkTextReused).category, base, where);
}

// The text of the a element an end-tag program closes, as getValueString(13) gives it (its text content, white space
// trimmed), read from the tree's texts in place (textContentInPlace); only elements that hold text lines are collected
// by getValueString(13) itself. Where the text stands is looked up only when a message asks for it (the lookup sets
// the program's working place, as getValueString(13) does).
class ClosedLinkText {
public:
  // The room of the run's joined texts is borrowed for the life of the object: the text stays as read while the
  // configuration's programs that a message runs use that room.
  explicit ClosedLinkText(InterpreterW &in) : in_(in) {
    joined_.swap(checksRunOf(*in_.engine).joinedText);
    if (readInPlace()) return;
    document_values::getValueString(in, collected_, 13);
    text_ = collected_.view();
    locate();
  }
  ~ClosedLinkText() { joined_.swap(checksRunOf(*in_.engine).joinedText); }
  ClosedLinkText(const ClosedLinkText &) = delete;
  ClosedLinkText &operator=(const ClosedLinkText &) = delete;
  View text() const { return text_; }
  // The place of the text; null when it is unknown.
  const Location *place() {
    if (!located_) {
      StrStore again;
      document_values::getValueString(in_, again, 13);
      locate();
    }
    return where_.line >= 0 ? &where_ : nullptr;
  }

private:
  bool readInPlace() {
    if (in_.errorInfo.hasError() || !(in_.programTypeMask & programEndTag) || !in_.engine->structure()) return false;
    View name = in_.getTagName().view();
    if (name.starts_with(u'/')) name.remove_prefix(1);
    const KZNodeClass *latest = in_.engine->structure()->lastNode;
    const KZNodeClass *element = latest ? KZNodeClass::findPrecedingElement(latest, name, 0) : nullptr;
    if (!element || !textContentInPlace(*element, true, joined_, text_)) return false;
    text_ = accessibility::trimSpace(text_);
    return true;
  }
  void locate() {
    where_ = in_.location;
    located_ = true;
  }

  InterpreterW &in_;
  View text_;
  std::u16string joined_; // the texts of the element joined, when it has more than one
  StrStore collected_;    // the text when it is not read in place
  Location where_;
  bool located_ = false;
};

// The resource of an address: the address without its query and its fragment.
View resourceOf(View address) {
  return address.substr(0, static_cast<size_t>(std::find_if(address.begin(), address.end(), [](char16_t unit) {
                                                 return unit == u'?' || unit == u'#';
                                               }) - address.begin()));
}

// decoded is the link's text with its references decoded.
void checkSameTextOtherTarget(InterpreterW &in, View decoded, ClosedLinkText &text) {
  const StructureStore *structure = in.engine->structure();
  const KZNodeClass *parent = structure ? structure->currentNode : nullptr;
  if (!parent || parent->childCount() == 0) return;
  const KZNodeClass *link = parent->childAt(parent->childCount() - 1);
  if (!link || !link->isElement) return;
  NodeAttribute *hrefEntry = link->findAttributeByText(u"href", 4, 1);
  if (!hrefEntry || !hrefEntry->hasValue()) return;
  // The values by the value rule: their references are decoded once, when first read.
  const View hrefUnits = accessibility::trimHtmlSpace(hrefEntry->valueView());
  NodeAttribute *titleEntry = link->findAttributeByText(u"title", 5, 1);
  const View title = titleEntry && titleEntry->hasValue() ? titleEntry->valueView() : View();
  // The resource is the address without its query and its fragment; a link to a fragment of this document (a
  // permalink, a footnote's back-link) leads to no other resource and takes no part.
  const View target = resourceOf(hrefUnits);
  if (hrefUnits.empty() || decoded.empty() || hrefUnits.front() == u'#') return;
  const ValueClass *number = existingVariable(in, linkCount);
  const int64_t n = number && number->toInt() >= 1 ? number->toInt() : 0;
  const ValueClass *texts = existingVariable(in, linkTexts);
  int64_t earlier = -1;
  if (texts) earlier = texts->isArray() ? texts->arrayIndexOf(decoded, 0, false)
                                        : (values::equalsNoCase(entryTextOf(texts), decoded) ? 0 : -1);
  if (earlier >= 0) {
    const VarStore *earlierHrefEntry = listEntry(existingVariable(in, linkTargets), earlier);
    if (earlierHrefEntry) {
      const View earlierHref = entryTextOf(earlierHrefEntry);
      if (!values::equalsNoCase(earlierHref, target)) {
        const View earlierTitle = entryTextOf(listEntry(existingVariable(in, linkTitles), earlier));
        const bool titlesTellApart =
            !title.empty() && !earlierTitle.empty() && !values::equalsNoCase(title, earlierTitle);
        if (!titlesTellApart) reportReusedText(in, decoded, earlierHref, text.place());
      }
    }
  }
  // (found again: a message given above runs the configuration's programs, which may change variables)
  variableOf(in, linkCount).setInteger(n + 1);
  variableOf(in, linkTargets).arrayElementAt(n).setString(target);
  variableOf(in, linkTitles).arrayElementAt(n).setString(title);
  variableOf(in, linkTexts).arrayElementAt(n).setString(decoded);
}

} // namespace

void checkLinkText(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  const bool accessibility = engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
  const bool searchEngine = engine.settingsFlag(settings::searchEngineFlags, searchEngineMessages);
  const bool clf = engine.settingsFlag(settings::validatorFlags2, settings::enableClf20);
  if (!accessibility && !searchEngine && !clf) return;
  ClosedLinkText link(in);
  if (in.errorInfo.hasError()) return;
  View plainUnits = link.text();
  while (!plainUnits.empty() && u16::isHtmlSpace(plainUnits.front())) plainUnits.remove_prefix(1);
  while (!plainUnits.empty() && u16::isHtmlSpace(plainUnits.back())) plainUnits.remove_suffix(1);
  // The decoded text is the plain one unless it holds a reference; it is made a string only where one is needed.
  StrStore decoded;
  const bool decodes = findUnitFast(plainUnits, u'&') != View::npos;
  if (decodes) {
    decoded = StrStore(plainUnits.size() + 1, plainUnits);
    decoded.decodeEntities(0);
  }
  const View decodedUnits = decodes ? decoded.view() : plainUnits;
  // The placeholder row of the text's letters; the letters' room is reused, so the row is found before anything
  // runs the configuration's programs (a message does).
  const page_tables::PlaceholderText *row = nullptr;
  if (accessibility || clf || searchEngine) {
    const View letters = lettersOf(decodedUnits, checksRunOf(*in.engine).linkLetters);
    if (accessibility || clf) {
      VarStore &compressed = variableOf(in, compressedTexts);
      compressed.arrayElementAt(compressed.arraySize()).setString(letters);
    }
    if (accessibility || searchEngine) row = page_tables::placeholderText(letters);
  }
  if (accessibility || clf) {
    if (accessibility && isSkipLink(plainUnits)) {
      incrementCounter(in, u"accwcag20_241_skiptolink_count");
      if (engine.settingsFlag(settings::mobileFlags, settings::mobileChecking) &&
          incrementCounter(in, u"mobileskiptolinktextacc_msgcount") == 1) {
        StrStore text = checksText(ChecksMessage::skipLinkMobile, {skipLinkArticleAddress});
        values::appendMessageLimitNote(text, 1);
        pm::addMessage(in, pm::deliver | pm::fromAccessibility, checks_ids::msgSkipLinkMobile, pm::storeWarning,
                       checksMessage(ChecksMessage::skipLinkMobile).category, text, link.place());
      }
    }
  }
  if (accessibility || searchEngine) {
    if (row && row->name == View(u"gohere") && !containsSpace(decodedUnits)) row = nullptr;
    // "Go 1.22" names the language and its version: a text with a digit says more than "go".
    if (row && row->name == View(u"go") && containsDigit(decodedUnits)) row = nullptr;
    if (row && isCodeName(decodedUnits)) row = nullptr;
    if (row) {
      if (!decodes) decoded = StrStore(plainUnits.size() + 1, plainUnits);
      placeholderMessages(in, *row, decoded, accessibility, searchEngine, link.place());
    }
  }
  if (accessibility || clf) {
    checkSameTextOtherTarget(in, decodedUnits, link);
    if (hasUrlScheme(decodedUnits) && incrementCounter(in, u"urlsinlinkdescaccess_msgcount") <= urlLimit) {
      StrStore text = checksText(ChecksMessage::urlInLinkText, {});
      values::appendMessageLimitNote(text, urlLimit);
      pm::addMessage(in, pm::deliver | pm::fromAccessibility, checks_ids::msgUrlInLinkText, pm::storeWarning,
                     checksMessage(ChecksMessage::urlInLinkText).category, text, link.place());
    }
  }
}

} // namespace checks
