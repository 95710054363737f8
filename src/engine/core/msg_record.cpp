// MsgRecord: the message record, its text forms, its category and the names of its kinds and sources.
#include "engine/core/msg_record.h"

#include <exception>
#include <utility>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/core/core_ids.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/api/job_class.h"
#include "engine/program/program_store.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The decimal number of the digits at text[i] (no digit: 0); i moves behind them.
int32_t readNumber(std::u16string_view text, size_t &i) {
  int64_t value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i)
    if (value < 0x7FFFFFFF) value = value * 10 + (text[i] - u'0');
  return static_cast<int32_t>(value > 0x7FFFFFFF ? 0x7FFFFFFF : value);
}

bool isSpace(char16_t c) { return u16::isSpace(c); }

} // namespace

MsgRecord::MsgRecord(MsgStore *store) : owner(store) {}

MsgRecord::~MsgRecord() = default;

void MsgRecord::setMessage(const Location *where, int32_t newOrdinal, int32_t newNumber, int32_t newType,
                           std::u16string_view newText, int32_t newMsgid) {
  try {
    if (where) location = *where;
    ordinal = newOrdinal;
    number = newNumber;
    type = newType;
    msgid = newMsgid;
    setText(newText);
  } catch (const std::exception &e) {
    rethrowWrapped(coreids::setMessageText, e);
  }
}

void MsgRecord::setText(std::u16string_view given) {
  // A text ends at its first U+0000, given with its units or terminated (searched eight units at a time).
  if (const size_t end = findUnitFast(given, u'\0'); end != std::u16string_view::npos) given = given.substr(0, end);
  if (given.empty()) {
    text.clear();
    textNumber = textNumber2 = -1;
    return;
  }
  selectLanguageText(given, text);
  readTextNumbers();
}

void MsgRecord::takeText(StrStore &&given) {
  const std::u16string_view view = given.view();
  size_t first = 0;
  while (first < view.size() && isSpace(view[first])) ++first;
  if (view.empty() || findUnitFast(view, u'\0') != std::u16string_view::npos ||
      (first < view.size() && view[first] == u'{')) {
    setText(view);
    return;
  }
  text = std::move(given);
  text.shrinkToFit();
  readTextNumbers();
}

void MsgRecord::readTextNumbers() {
  const std::u16string_view t = text.view();
  if (t.empty() || t[0] != u'[') return;
  size_t i = 1;
  textNumber = readNumber(t, i);
  const size_t close = t.find(u']');
  if (close != std::u16string_view::npos && close + 2 < t.size() && isSpace(t[close + 1]) && t[close + 2] == u'[') {
    i = close + 3;
    textNumber2 = readNumber(t, i);
  }
}

std::u16string_view MsgRecord::strippedText() const {
  std::u16string_view t = text.view();
  // Only a bracketed number is taken off: a text such as "[Info] ..." keeps its bracket.
  for (int group = 0; group < 2; ++group) {
    if (t.empty() || t[0] != u'[') break;
    size_t i = 1;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == 1 || i >= t.size() || t[i] != u']') break;
    ++i;
    while (i < t.size() && isSpace(t[i])) ++i;
    t.remove_prefix(i);
  }
  return t;
}

void MsgRecord::setCategory(const StrStore &newCategory) {
  if (newCategory.isEmpty()) {
    category.reset();
    return;
  }
  if (!category) category = std::make_unique<StrStore>();
  *category = newCategory;
}

void MsgRecord::setCategory(const char16_t *newCategory) {
  if (!newCategory || !*newCategory) {
    category.reset();
    return;
  }
  if (!category) category = std::make_unique<StrStore>();
  category->setString(newCategory);
}

void MsgRecord::setMsgVars(const VarStore *value) {
  msgVars.reset();
  if (value) msgVars = std::make_unique<VarStore>(*value);
}

int32_t MsgRecord::getType() const { return type >= typeError && type <= typeMessage ? type : -1; }

bool MsgRecord::hasAriaText() const {
  static constexpr std::u16string_view needle = u"\"aria-";
  const std::u16string_view t = text.view();
  if (t.size() < needle.size()) return false;
  for (size_t i = 0; i + needle.size() <= t.size(); ++i) {
    size_t k = 0;
    while (k < needle.size() && u16::toLower(t[i + k]) == needle[k]) ++k;
    if (k == needle.size()) return true;
  }
  return false;
}

int64_t MsgRecord::addRepeatLocation(const MsgRecord &other) {
  if (!repeatLocations) repeatLocations = std::make_unique<PointerArrayManagerT<Location>>(true);
  repeatLocations->add(new Location(other.location));
  return static_cast<int64_t>(repeatLocations->inarray);
}

int32_t MsgRecord::getExcerptWidth() const { return owner ? owner->excerptWidth : 150; }

int64_t MsgRecord::getDocumentHandle() const {
  if (!owner || !owner->engine || !owner->engine->run.job) return -1;
  return owner->engine->run.job->handleIndex;
}

void MsgRecord::compact() {
  text.shrinkToFit();
  for (StrStore *s : {category.get(), originalText.get(), subject.get(), unrepeatedText.get()})
    if (s) s->shrinkToFit();
  if (repeatLocations) repeatLocations->shrinkArrayLength();
}

// --- free helpers ------------------------------------------------------------------------------------------------

void selectLanguageText(std::u16string_view given, StrStore &out) {
  size_t first = 0;
  while (first < given.size() && isSpace(given[first])) ++first;
  if (first >= given.size() || given[first] != u'{') {
    out.setStringAndStringLength(given.data(), static_cast<int64_t>(given.size()));
    return;
  }
  StrStoreEx source;
  source.setStringAndStringLength(given.data(), static_cast<int64_t>(given.size()));
  ErrorInfo error;
  StrStore token;
  uint32_t flags = 0;
  if (!KZProgramStore::readLexeme(token, &flags, source, &error, KZProgramStore::signedNumbers) ||
      (flags & ProgramToken::quoted) || token.view() != u"{") {
    out.setStringAndStringLength(given.data(), static_cast<int64_t>(given.size()));
    return;
  }
  StrStore key, colon, value;
  for (;;) {
    if (!KZProgramStore::readLexeme(key, &flags, source, &error, KZProgramStore::signedNumbers)) break;
    if (key.isEmpty() && (flags & ProgramToken::atEnd) && !(flags & ProgramToken::quoted)) break;
    if (!(flags & ProgramToken::quoted) && key.view() == u"}") break;
    if (!KZProgramStore::readLexeme(colon, &flags, source, &error, KZProgramStore::signedNumbers)) break;
    if ((flags & ProgramToken::quoted) || colon.view() != u":") break;
    if (!KZProgramStore::readLexeme(value, &flags, source, &error, KZProgramStore::signedNumbers)) break;
    if (key.equalsTextNoCase(u"ENGLISH")) {
      out = value;
      return;
    }
  }
  out.clear();
}

const char16_t *messageSourceName(uint32_t sourceFlags) {
  static const struct {
    uint32_t bit;
    const char16_t *name;
  } kSources[] = {
      {MsgRecord::sourceCss, u"CSS"},
      {MsgRecord::sourceAccessibility, u"Accessibility"},
      {MsgRecord::sourceJavaScriptLint, u"JavaScript Lint"},
      {MsgRecord::sourceTidy, u"HTML Tidy"},
      {MsgRecord::sourcePhp, u"PHP"},
      {MsgRecord::sourceNsgmls, u"Nsgmls"},
      {MsgRecord::sourceJsLint, u"JSLint"},
      {MsgRecord::sourceXml, u"XML"},
      {MsgRecord::sourceJsHint, u"JSHint"},
  };
  for (const auto &source : kSources)
    if (sourceFlags & source.bit) return source.name;
  return u"";
}

const char16_t *messageGroupName(uint32_t sourceFlags) {
  if (sourceFlags & MsgRecord::sourceAccessibility) return u"accessibility";
  if (sourceFlags & MsgRecord::sourceCss) return u"css";
  return u"normal";
}

const char16_t *messageTypeName(int32_t type, MessageTypeNames table) {
  static const char16_t *const kNames[5][5] = {
      {u"error", u"warning", u"comment", u"message", u"unknown"},
      {u"Error", u"Warning", u"Comment", u"Message", u"Unknown"},
      {u"error", u"warning", u"info", u"info", u"unknown"},
      {u"Error", u"Warning", u"Info", u"Info", u"Unknown"},
      {u"ERROR", u"WARNING", u"COMMENT", u"MESSAGE", u"UNKNOWN"},
  };
  const int column = type >= 1 && type <= 4 ? type - 1 : 4;
  return kNames[static_cast<int>(table)][column];
}

bool parseWcagReference(std::u16string_view text, size_t &position, WcagReference &out) {
  if (position > text.size()) return false;
  const size_t start = text.find(u"[A", position);
  if (start == std::u16string_view::npos) return false;
  size_t i = start + 1;
  const size_t levelStart = i;
  while (i < text.size() && text[i] == u'A') ++i;
  const std::u16string_view level = text.substr(levelStart, i - levelStart);
  while (i < text.size() && text[i] == u',') ++i;
  while (i < text.size() && text[i] == u' ') ++i;
  const size_t criterionStart = i;
  while (i < text.size() && (isDigit(text[i]) || text[i] == u'.')) ++i;
  if (i == criterionStart) return false;
  const std::u16string_view criterion = text.substr(criterionStart, i - criterionStart);
  while (i < text.size() && text[i] == u';') ++i;
  while (i < text.size() && text[i] == u' ') ++i;
  const size_t techniqueStart = i;
  while (i < text.size() && text[i] != u']') ++i;
  if (i == techniqueStart) return false;
  out.level = level;
  out.criterion = criterion;
  out.technique = text.substr(techniqueStart, i - techniqueStart);
  position = i;
  return true;
}
