// runProgram(0x1000) at the end of an a element: what its text says. Placeholder texts ("click here", "read more"),
// skip links, one text used for different targets and addresses used as text. The per-document lists of link texts
// and targets live in program variables, which later calls and the configuration's programs read; earlier texts
// are found through the arrays' value index.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/page_tables.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"
#include "platform/text.h"

namespace checks {

namespace {

namespace pm = program_messages;
using View = std::u16string_view;

constexpr const char16_t *skipLinkArticleAddress =
    u"https://www.tarnwickworks.example/brindle/help/index.html?skiplinks.htm";
constexpr const char16_t *techniqueH30Address = u"https://www.w3.org/TR/WCAG20-TECHS/H30.html";

constexpr uint32_t searchEngineMessages = 0x20000; // word 1034
constexpr uint32_t mobileSkipLinks = 0x10000;      // word 1040
constexpr int64_t placeholderLimit = 3;
constexpr int64_t urlLimit = 5;
constexpr size_t quotedTextLimit = 80;

bool containsSpace(View text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return u16::isSpace(c); });
}

bool isSkipLink(const StrStore &plain) {
  return plain.beginsWithNoCase(u"skip to ") ||
         (plain.view().size() == 24 && plain.equalsTextNoCase(u"Zum Hauptinhalt springen"));
}

bool hasUrlScheme(const StrStore &decoded) {
  if (!decoded.containsChar(u':')) return false;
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
  if (searchEngine) {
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

StrStore entryTextOf(const VarStore *entry) {
  StrStore text;
  if (entry) text.appendStore(const_cast<VarStore *>(entry)->toStrStore());
  return text;
}

void reportReusedText(InterpreterW &in, const StrStore &decoded, const StrStore &earlierHref, const Location *where) {
  const ValEngine &engine = *in.engine;
  StrStore quoted;
  if (decoded.view().size() < quotedTextLimit) quoted.appendText(u"\"").appendStore(decoded).appendText(u"\" ");
  const StrStore base =
      checksText(ChecksMessage::linkTextReused, {quoted.view(), earlierHref.view(), techniqueH30Address});
  const bool wcag10 = engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10);
  const bool wcag20 = engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20);
  if (wcag10) {
    StrStore text(base);
    text.appendText(u" [P2, 13.1].");
    pm::addMessage(in, pm::deliver | pm::fromAccessibility | pm::wcag10Priority2, checks_ids::msgLinkTextReusedWcag10,
                   pm::storeWarning, 2, text, where);
  }
  if (wcag20) {
    StrStore text(base);
    text.appendText(u" [A, 1.1.1; H30] [A, 2.4.4; H30] [AAA, 2.4.9; H30].");
    pm::addMessage(in, pm::deliver | pm::fromAccessibility | pm::wcag2LevelA, checks_ids::msgLinkTextReusedWcag20,
                   pm::storeError, 23, text, where);
  }
  if (!wcag10 && !wcag20)
    pm::addMessage(in, pm::deliver | pm::fromAccessibility, checks_ids::msgLinkTextReused, pm::storeWarning,
                   checksMessage(ChecksMessage::linkTextReused).category, base, where);
}

void checkSameTextOtherTarget(InterpreterW &in, const StrStore &decoded, const Location *where) {
  const ValueClass *number = in.variables.find(View(u"wcag13p1num"));
  const int64_t n = number && number->toInt() >= 1 ? number->toInt() : 0;
  const StructureStore *structure = in.engine->structure();
  const KZNodeClass *parent = structure ? structure->currentNode : nullptr;
  if (!parent || parent->childCount() == 0) return;
  const KZNodeClass *link = parent->childAt(parent->childCount() - 1);
  if (!link || !link->isElement) return;
  const StrStore *hrefValue = link->getAttributeStrStoreNoCase(u"href", 4);
  if (!hrefValue) return;
  StrStore href(*hrefValue);
  href.decodeEntities(0);
  const StrStore *titleValue = link->getAttributeStrStoreNoCase(u"title", 5);
  StrStore title;
  if (titleValue) {
    title.appendStore(*titleValue);
    title.decodeEntities(0);
  }
  const View hrefUnits = href.view();
  const size_t query = hrefUnits.find(u'?');
  const StrStore target(query + 1, hrefUnits.substr(0, query));
  if (hrefUnits.empty() || decoded.view().empty()) return;
  const ValueClass *texts = in.variables.find(View(u"wcag13p1linktext"));
  int64_t earlier = -1;
  if (texts) earlier = texts->isArray() ? texts->arrayIndexOf(decoded, 0, false)
                                        : (entryTextOf(texts).equalsNoCase(decoded) ? 0 : -1);
  if (earlier >= 0) {
    const VarStore *earlierHrefEntry = listEntry(in.variables.find(View(u"wcag13p1hrefvalue")), earlier);
    if (earlierHrefEntry) {
      const StrStore earlierHref = entryTextOf(earlierHrefEntry);
      if (!earlierHref.equalsNoCase(target)) {
        const StrStore earlierTitle = entryTextOf(listEntry(in.variables.find(View(u"wcag13p1titlevalue")), earlier));
        const bool titlesTellApart =
            !title.view().empty() && !earlierTitle.view().empty() && !title.equalsNoCase(earlierTitle);
        if (!titlesTellApart) reportReusedText(in, decoded, earlierHref, where);
      }
    }
  }
  in.variables.setInteger(u"wcag13p1num", n + 1);
  in.variables.findOrAdd(View(u"wcag13p1hrefvalue"))->arrayElementAt(n).setString(target);
  in.variables.findOrAdd(View(u"wcag13p1titlevalue"))->arrayElementAt(n).setString(title);
  in.variables.findOrAdd(View(u"wcag13p1linktext"))->arrayElementAt(n).setString(decoded);
}

} // namespace

void checkLinkText(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  const bool accessibility = engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
  const bool searchEngine = engine.settingsFlag(settings::searchEngineFlags, searchEngineMessages);
  const bool clf = engine.settingsFlag(settings::validatorFlags2, settings::enableClf20);
  if (!accessibility && !searchEngine && !clf) return;
  StrStore plain;
  document_values::getValueString(in, plain, 13);
  if (in.errorInfo.hasError()) return;
  const Location where = in.location;
  const Location *place = where.line >= 0 ? &where : nullptr;
  {
    const View units = plain.view();
    size_t first = 0, end = units.size();
    while (first < end && u16::isHtmlSpace(units[first])) ++first;
    while (end > first && u16::isHtmlSpace(units[end - 1])) --end;
    if (first != 0 || end != units.size()) plain = StrStore(end - first + 1, units.substr(first, end - first));
  }
  StrStore decoded(plain);
  decoded.decodeEntities(0);
  StrStore compressed(decoded);
  compressed.keepLettersEx(1);
  if (accessibility || clf) in.variables.findOrAdd(View(u"compressedlinktextarray"))->arrayPushString(compressed);
  if (accessibility && isSkipLink(plain)) {
    incrementCounter(in, u"accwcag20_241_skiptolink_count");
    if (engine.settingsFlag(settings::mobileFlags, mobileSkipLinks) &&
        incrementCounter(in, u"mobileskiptolinktextacc_msgcount") == 1) {
      StrStore text = checksText(ChecksMessage::skipLinkMobile, {skipLinkArticleAddress});
      values::appendMessageLimitNote(text, 1);
      pm::addMessage(in, pm::deliver | pm::fromAccessibility, checks_ids::msgSkipLinkMobile, pm::storeWarning,
                     checksMessage(ChecksMessage::skipLinkMobile).category, text, place);
    }
  }
  if (accessibility || searchEngine) {
    const page_tables::PlaceholderText *row = page_tables::placeholderText(compressed.view());
    if (row && row->name == View(u"gohere") && !containsSpace(decoded.view())) row = nullptr;
    if (row) placeholderMessages(in, *row, decoded, accessibility, searchEngine, place);
  }
  if (accessibility || clf) {
    checkSameTextOtherTarget(in, decoded, place);
    if (hasUrlScheme(decoded) && incrementCounter(in, u"urlsinlinkdescaccess_msgcount") <= urlLimit) {
      StrStore text = checksText(ChecksMessage::urlInLinkText, {});
      values::appendMessageLimitNote(text, urlLimit);
      pm::addMessage(in, pm::deliver | pm::fromAccessibility, checks_ids::msgUrlInLinkText, pm::storeWarning,
                     checksMessage(ChecksMessage::urlInLinkText).category, text, place);
    }
  }
}

} // namespace checks
