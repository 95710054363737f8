// The JSON checker: JSON documents, JSON Lines and NDJSON documents and located JSON texts.
#include "engine/core/json_checker.h"

#include "base/exception.h"
#include "base/file_store.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/engine_links.h"
#include "engine/core/json_messages.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "engine/values/schema_org.h"
#include "platform/text.h"

namespace {

// A length for report and reportText meaning "up to the end of the line". It differs from -1,
// which stands for an unknown length and is passed on as such.
constexpr int64_t restOfLine = -2;

constexpr std::u16string_view contextKey = u"@context";

bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool isHexDigit(char16_t unit) {
  // Setting bit 0x20 folds A to F onto a to f, so one range test serves both cases: 'F' (0x46)
  // becomes 'f' (0x66).
  return isDigit(unit) || ((unit | 0x20) >= u'a' && (unit | 0x20) <= u'f');
}
// The unit must have passed isHexDigit; anything else gives a meaningless number. 'C' folds to 'c'
// and gives 2 + 10 = 12.
uint32_t hexValue(char16_t unit) { return isDigit(unit) ? unit - u'0' : (unit | 0x20) - u'a' + 10; }
// Units that may not stand inside a string: controls and U+007F to U+009F.
bool isBadStringUnit(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }
bool isLineBreak(char16_t unit) { return unit == u'\n' || unit == u'\r'; }

// The 64-bit FNV-1a scheme, applied to whole UTF-16 units instead of bytes. Equal hashes do not
// prove equal keys, so addKey compares the texts as well.
uint64_t hashUnits(std::u16string_view units) {
  uint64_t hash = 14695981039346656037ull;
  for (char16_t unit : units) {
    hash ^= unit;
    hash *= 1099511628211ull;
  }
  return hash;
}

} // namespace

// Checks the lines of a document; text stays null, and run and reportText tell the two kinds of
// input apart by that.
JSONChecker::JSONChecker(ValEngine &owner, FileStore *lines, int32_t checkMode, int32_t flags)
    : resultFlags(flags), engine(owner), document(lines), mode(checkMode) {}

JSONChecker::JSONChecker(ValEngine &owner, const StrStoreEx *located, int32_t checkMode, int32_t flags)
    : resultFlags(flags), engine(owner), text(located), mode(checkMode) {}

// Chooses how the input is walked: line by line, as one value across the lines of a document, or
// as one value in a located text. The line modes need a document; a located text is checked as a
// single value whatever the mode. With neither input it throws.
void JSONChecker::run() {
  const bool lineModes = document && (mode == modeJsonLines || mode == modeNdjson);
  if (!document && !text) throw Exception(mode == modeJson ? u"2016030901" : u"2022052601");
  if (lineModes) {
    checkLines();
  } else if (document) {
    // Lets skipWhiteSpace move on to the next line, so one value may spread over many lines.
    // Strings, numbers and words still stop at end, the end of their line.
    crossLines = true;
    lineIndex = 0;
    if (document->lines.inarray > 0) {
      enterLine(0);
    } else {
      // Equal pointers make the input read as ended, and a null segment makes reportText leave the
      // place unknown.
      segment = cur = end = nullptr;
    }
    checkTopLevel();
  } else {
    segment = cur = text->c_str();
    end = segment + text->length;
    checkTopLevel();
  }
  // Done just for the job's own document, and not when a line count is already there. lineIndex
  // counts from 0: stopping at index 11 records 12 lines.
  if (document && engine.run.job && document == &engine.run.job->document && engine.linesReached < 1)
    engine.linesReached = lineIndex + 1;
}

// Makes one line the current input; index must be below the number of lines. segment keeps the
// start of the line, from which reportText works out columns.
void JSONChecker::enterLine(uint64_t index) {
  lineIndex = static_cast<int64_t>(index);
  const std::u16string_view line = document->lines[index]->view();
  segment = cur = line.data();
  end = cur + line.size();
}

// Passes white space and, when crossLines is set, line ends and blank lines too. At the end of the
// last line lineIndex stays there, so a message about a missing value or bracket is placed on that
// line and not past it.
void JSONChecker::skipWhiteSpace() {
  for (;;) {
    while (cur != end && u16::isSpace(*cur)) ++cur;
    if (cur != end || !crossLines) return;
    const uint64_t next = static_cast<uint64_t>(lineIndex) + 1;
    if (next >= document->lines.inarray) return;
    enterLine(next);
  }
}

void JSONChecker::checkTopLevel() {
  skipWhiteSpace();
  if (atEnd()) {
    // An empty input is answered with a note and sets neither the error nor the warning flag; a
    // silent check leaves no trace of it.
    if (!(resultFlags & resultSilent))
      reportNote(engine, jsonMessage(JsonMessage::empty));
    return;
  }
  // After a failed value the rest is not read, since what follows would mostly give errors that
  // stem from the first.
  if (!parseValue(0)) return;
  skipWhiteSpace();
  if (atEnd()) return;
  report(JsonMessage::extraText, cur, restOfLine,
         {engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo) ? jsonhints::removeExtraText : u""});
}

void JSONChecker::checkLines() {
  const uint64_t count = document->lines.inarray;
  for (uint64_t i = 0; i < count; ++i) {
    // Tested before each line, so an aborted run stops between lines.
    if (engine.runFlags & ValEngine::runAbort) break;
    enterLine(i);
    // A separate pointer looks ahead, so that cur is still at the start of the line when a blank
    // line is reported.
    const char16_t *first = cur;
    while (first != end && u16::isSpace(*first)) ++first;
    if (first != end) {
      // Keeps a value within its line: an array left open at the line end is an error here, not
      // continued on the next line.
      crossLines = false;
      checkTopLevel();
      continue;
    }
    const bool empty = cur == end;
    // An empty last line is what a final line break leaves behind, so both line modes accept it. A
    // last line of spaces is not empty and is reported.
    if (empty && i + 1 == count) continue;
    if (mode == modeNdjson) {
      // NDJSON passes over empty lines and reports lines holding just white space; JSON Lines
      // reports both.
      if (empty) continue;
      StrStore message;
      appendMessageText(jsonMessage(JsonMessage::ndjsonBlankLine).text, {}, message);
      engine.appendVisitForMoreInfo(message, u"https://github.com/ndjson/ndjson-spec", 0);
      reportText(JsonMessage::ndjsonBlankLine, message, cur, restOfLine);
    } else {
      StrStore message;
      appendMessageText(jsonMessage(JsonMessage::jsonLinesBlankLine).text, {}, message);
      engine.appendVisitForMoreInfo(message, u"https://jsonlines.org/", 0);
      reportText(JsonMessage::jsonLinesBlankLine, message, cur, restOfLine);
    }
  }
}

// Reads one value starting at cur, with white space already skipped, and leaves cur just behind
// it. depth is the number of arrays and objects around the value. False means an error was
// reported and the callers should give up; true can also follow an error that was stepped over.
bool JSONChecker::parseValue(int32_t depth) {
  for (;;) {
    if (atEnd()) {
      reportValueError();
      return false;
    }
    switch (*cur) {
    case u'"': {
      const StringFault fault = readString(lastString);
      if (fault == StringFault::none) return true;
      reportStringFault(fault, false);
      return false;
    }
    case u'[': return parseArray(depth + 1);
    case u'{': return parseObject(depth + 1);
    case u'f':
    case u'n':
    case u't': return parseWord();
    // A stray colon is reported and skipped, and the value after it is still read: {"a":: 1} gives
    // one message and then takes 1.
    case u':':
      reportValueError();
      ++cur;
      skipWhiteSpace();
      continue;
    default:
      if (*cur == u'-' || isDigit(*cur)) return parseNumber();
      reportValueError();
      return false;
    }
  }
}

bool JSONChecker::parseNumber() {
  if (*cur == u'-') ++cur;
  if (atEnd() || !isDigit(*cur)) {
    report(JsonMessage::digitExpected, cur, 1);
    return false;
  }
  // A leading zero stands alone. For 012 the number ends after 0, and the caller finds 12 where a
  // comma, a bracket or the end should be.
  if (*cur == u'0') {
    ++cur;
  } else {
    while (cur != end && isDigit(*cur)) ++cur;
  }
  if (cur != end && *cur == u'.') {
    ++cur;
    if (atEnd() || !isDigit(*cur)) {
      report(JsonMessage::fractionDigitExpected, cur, 1);
      return false;
    }
    while (cur != end && isDigit(*cur)) ++cur;
  }
  if (cur != end && (*cur == u'e' || *cur == u'E')) {
    ++cur;
    if (cur != end && (*cur == u'+' || *cur == u'-')) ++cur;
    if (atEnd() || !isDigit(*cur)) {
      report(JsonMessage::exponentDigitExpected, cur, 1);
      return false;
    }
    while (cur != end && isDigit(*cur)) ++cur;
  }
  return true;
}

// Compares beginnings and looks at nothing after the word: nullx is taken as null, and the x is
// left for the caller to report. Case matters, and substr shortens itself near the end, so a
// cut-off word such as tru matches nothing.
bool JSONChecker::parseWord() {
  static constexpr std::u16string_view words[] = {u"false", u"null", u"true"};
  const std::u16string_view rest(cur, static_cast<size_t>(end - cur));
  for (std::u16string_view word : words) {
    if (rest.substr(0, word.size()) == word) {
      cur += word.size();
      return true;
    }
  }
  reportValueError();
  return false;
}

bool JSONChecker::parseArray(int32_t depth) {
  // Arrays and objects call each other through parseValue; testing the depth before going further
  // bounds that recursion and so the use of the stack.
  if (depth > maxNestingDepth) {
    reportTooDeep();
    return false;
  }
  ++cur;
  skipWhiteSpace();
  if (cur != end && *cur == u']') {
    ++cur;
    return true;
  }
  for (;;) {
    if (!parseValue(depth)) return false;
    skipWhiteSpace();
    if (cur != end && *cur == u',') {
      ++cur;
      skipWhiteSpace();
      // The comma in [1,] is reported, but the array is clearly closed, so reading goes on behind
      // it.
      if (cur != end && *cur == u']') {
        report(JsonMessage::valueAfterComma, cur, 1);
        ++cur;
        return true;
      }
      continue;
    }
    if (cur != end && *cur == u']') {
      ++cur;
      return true;
    }
    report(JsonMessage::commaOrBracket, cur, 1);
    return false;
  }
}

// Reads an object from its opening brace. Once beginKeys has run, the loop is left by break alone,
// so that endKeys removes this object's keys on success and on error alike.
bool JSONChecker::parseObject(int32_t depth) {
  if (depth > maxNestingDepth) {
    reportTooDeep();
    return false;
  }
  ++cur;
  beginKeys(depth);
  bool afterComma = false;
  bool ok = false;
  for (;;) {
    skipWhiteSpace();
    // Reached for {} as well as for a brace after a comma; afterComma separates the two, so that
    // {} passes quietly and {"a":1,} is reported but still counts as closed.
    if (cur != end && *cur == u'}') {
      if (afterComma)
        report(JsonMessage::pairAfterComma, cur, 1);
      ++cur;
      ok = true;
      break;
    }
    // readString moves cur past the key, so its start is kept to place a duplicate-key message on
    // the opening quote.
    const char16_t *keyStart = cur;
    const StringFault fault = readString(lastKey);
    if (fault != StringFault::none) {
      // True means a stray comma was skipped and the next key can be tried; other faults end the
      // object.
      if (reportStringFault(fault, true)) continue;
      break;
    }
    if (!addKey(depth, lastKey)) {
      report(JsonMessage::duplicateKey, keyStart, -1, {lastKey});
      break;
    }
    skipWhiteSpace();
    if (atEnd() || *cur != u':') {
      report(JsonMessage::colonExpected, cur, 1);
      break;
    }
    ++cur;
    skipWhiteSpace();
    // Noted before parseValue moves cur. For a string value no nested object is read in between,
    // so lastKey and lastString still belong together when afterMemberString uses them.
    const bool stringValue = cur != end && *cur == u'"';
    if (!parseValue(depth)) break;
    if (stringValue) afterMemberString();
    skipWhiteSpace();
    if (cur != end && *cur == u',') {
      ++cur;
      afterComma = true;
      continue;
    }
    if (cur != end && *cur == u'}') {
      ++cur;
      ok = true;
      break;
    }
    report(JsonMessage::commaOrBrace, cur, 1);
    break;
  }
  endKeys(depth);
  return ok;
}

// Reads a string and puts its decoded text in out. On success cur is behind the closing quote; on
// a fault it is at the unit to report. For notString neither cur nor out is changed.
JSONChecker::StringFault JSONChecker::readString(std::u16string &out) {
  if (atEnd() || *cur != u'"') return StringFault::notString;
  const char16_t *at = cur + 1;
  out.clear();
  for (;;) {
    const char16_t *run = at;
    while (at != end && *at != u'"' && *at != u'\\' && !isBadStringUnit(*at)) ++at;
    out.append(run, static_cast<size_t>(at - run));
    if (at == end) {
      cur = at;
      return StringFault::notEnded;
    }
    const char16_t unit = *at;
    if (unit == u'"') {
      cur = at + 1;
      return StringFault::none;
    }
    if (unit != u'\\') {
      cur = at;
      // In a located text a raw line break is taken as a missing end quote; in a document it is
      // reported as a unit that may not stand in a string.
      return (!crossLines && document == nullptr && isLineBreak(unit)) ? StringFault::notEnded : StringFault::badUnit;
    }
    // A backslash as the last unit gives zero here, which falls to the default case and becomes a
    // bad escape without reading past end.
    const char16_t escaped = at + 1 != end ? at[1] : u'\0';
    char16_t decoded = 0;
    switch (escaped) {
    case u'"': decoded = u'"'; break;
    case u'\\': decoded = u'\\'; break;
    case u'/': decoded = u'/'; break;
    case u'b': decoded = u'\b'; break;
    case u'f': decoded = u'\f'; break;
    case u'n': decoded = u'\n'; break;
    case u'r': decoded = u'\r'; break;
    case u't': decoded = u'\t'; break;
    case u'u': {
      // The whole escape takes six units, backslash and u included; the length is tested first, so
      // the digits are not read past end.
      if (end - at < 6 || !isHexDigit(at[2]) || !isHexDigit(at[3]) || !isHexDigit(at[4]) || !isHexDigit(at[5])) {
        cur = at;
        return StringFault::badEscape;
      }
      const uint32_t value = (hexValue(at[2]) << 12) | (hexValue(at[3]) << 8) | (hexValue(at[4]) << 4) | hexValue(at[5]);
      if (value != 0) out.push_back(static_cast<char16_t>(value));
      at += 6;
      continue;
    }
    default: cur = at; return StringFault::badEscape;
    }
    out.push_back(decoded);
    at += 2;
  }
}

// Reports a fault at cur with a fitting hint. The result says whether reading can go on, which for
// a real fault is the case just for a comma where a key should be; that comma is stepped over
// here.
bool JSONChecker::reportStringFault(StringFault fault, bool key) {
  const char16_t *hint = u"";
  int64_t length = 1;
  bool goOn = false;
  switch (fault) {
  case StringFault::badUnit: hint = jsonhints::badUnit; break;
  case StringFault::notEnded: hint = jsonhints::notEnded; break;
  case StringFault::badEscape:
    hint = jsonhints::badEscape;
    // Covers the backslash and the unit after it.
    length = 2;
    break;
  case StringFault::notString:
    if (key && !atEnd() && *cur == u',') {
      hint = jsonhints::keyComma;
      goOn = true;
    } else if (key && !atEnd() && (*cur | 0x20) >= u'a' && (*cur | 0x20) <= u'z') {
      hint = jsonhints::keyUnquoted;
    }
    break;
  case StringFault::none: return true;
  }
  report(key ? JsonMessage::keyExpected : JsonMessage::stringExpected, cur, length, {hint});
  if (goOn) ++cur;
  return goOn;
}

// Must run directly after a member's string value was read, as it works on lastKey and lastString.
void JSONChecker::afterMemberString() {
  if (lastKey == contextKey) {
    StrStore value;
    value.setStringAndStringLength(lastString.data(), static_cast<int64_t>(lastString.size()));
    // Set before the test for resultNoLinks, so the schema context is recognized even when links
    // are not wanted.
    if (value.isSchemaOrgUrl()) resultFlags |= resultSchemaContext;
  }
  if (resultFlags & resultNoLinks) return;
  // Relative addresses and other schemes are left out here, before the property name is looked up.
  if (!beginsWordNoCase(lastString, u"http:") && !beginsWordNoCase(lastString, u"https:")) return;
  // The value of a structured-data property that takes links is a link of the document: a property of the URL
  // type or one whose values are links, looked up by its exact name (homepage and item are known too).
  values::SchemaOrgPropertyInfo property;
  property.key = lastKey;
  if (!values::isSchemaOrgPropertyName(property, values::schemaOrgExtraNames)) return;
  if (!property.linkValue && !(property.types & values::schemaOrgTypeBit(values::schemaUrl))) return;
  StrStore linkText;
  linkText.setStringAndStringLength(lastString.data(), static_cast<int64_t>(lastString.size()));
  StrStore type(u"JSON \"");
  type.appendUnicodeString(lastKey).appendChar(u'"');
  LinkArgs link;
  // The link does not own its text; linkText has to live until addLink returns.
  link.text = &linkText;
  link.typeText.setString(type.c_str(), static_cast<int64_t>(type.length));
  link.flags = property.linkFlags;
  engine.addLink(link);
}

void JSONChecker::reportValueError() {
  const char16_t *hint = u"";
  if (!atEnd()) {
    switch (*cur) {
    case u',': hint = jsonhints::valueComma; break;
    case u'.': hint = jsonhints::valueDecimalPoint; break;
    case u':': hint = jsonhints::valueColon; break;
    default: break;
    }
  }
  report(JsonMessage::valueExpected, cur, 1, {hint});
}

void JSONChecker::reportTooDeep() {
  StrStore depth;
  depth.appendInt(maxNestingDepth);
  report(JsonMessage::tooDeep, cur, 1, {depth.view()});
}

// Opens the key set of an object. All open objects share keys and keyUnits like a stack, and
// firstKey and firstUnit mark where this object's part begins. The table of a depth is reused by
// the next object at that depth.
void JSONChecker::beginKeys(int32_t depth) {
  if (keyTables.size() <= static_cast<size_t>(depth)) keyTables.resize(static_cast<size_t>(depth) + 1);
  KeyTable &table = keyTables[static_cast<size_t>(depth)];
  table.slots.assign(8, 0);
  table.firstKey = keys.size();
  table.firstUnit = keyUnits.size();
  table.count = 0;
}

// Cuts the shared stacks back to where they were at beginKeys. Inner objects must have ended
// first, or their keys would be cut off with these.
void JSONChecker::endKeys(int32_t depth) {
  KeyTable &table = keyTables[static_cast<size_t>(depth)];
  keys.resize(table.firstKey);
  keyUnits.resize(table.firstUnit);
  table.count = 0;
}

// Adds a key to the object open at depth, or returns false when it is already there. A slot holds
// the index in keys plus one, so 0 can mean empty. The mask works because the number of slots
// starts at 8 and doubles, staying a power of two.
bool JSONChecker::addKey(int32_t depth, std::u16string_view key) {
  KeyTable &table = keyTables[static_cast<size_t>(depth)];
  const uint64_t hash = hashUnits(key);
  size_t mask = table.slots.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = table.slots[slot];
    if (entry == 0) break;
    const KeyEntry &known = keys[entry - 1];
    if (known.hash == hash && std::u16string_view(keyUnits).substr(known.offset, known.length) == key) return false;
  }
  keys.push_back(KeyEntry{keyUnits.size(), key.size(), hash});
  keyUnits.append(key);
  ++table.count;
  // Keeps the table at most half full, so that probing always meets an empty slot. The fifth key
  // makes 10 > 8 and the table grows to 16.
  if (static_cast<size_t>(table.count) * 2 > table.slots.size()) {
    table.slots.assign(table.slots.size() * 2, 0);
    mask = table.slots.size() - 1;
    // Starts at this object's first key, leaving out those of the objects around it. The new key
    // is already in keys and gets its slot here too, hence the early return.
    for (size_t i = table.firstKey; i < keys.size(); ++i) {
      size_t slot = keys[i].hash & mask;
      while (table.slots[slot] != 0) slot = (slot + 1) & mask;
      table.slots[slot] = static_cast<uint32_t>(i + 1);
    }
    return true;
  }
  size_t slot = hash & mask;
  while (table.slots[slot] != 0) slot = (slot + 1) & mask;
  table.slots[slot] = static_cast<uint32_t>(keys.size());
  return true;
}

void JSONChecker::report(JsonMessage message, const char16_t *where, int64_t length,
                         std::initializer_list<std::u16string_view> args) {
  StrStore filled;
  appendMessageText(jsonMessage(message).text, args, filled);
  reportText(message, filled, where, length);
}

// Places a message and hands it to the engine. A silent check reports nothing and just sets the
// error or warning flag.
void JSONChecker::reportText(JsonMessage message, const StrStore &messageText, const char16_t *where,
                             int64_t length) {
  const MessageEntry &entry = jsonMessage(message);
  const int32_t flag = entry.type == MsgRecord::typeWarning ? resultWarning : resultError;
  if (resultFlags & resultSilent) {
    resultFlags |= flag;
    return;
  }
  Location at;
  const char16_t *lineEnd = end;
  if (text && !document) {
    // A located text knows the source place of its units; its line end has to be searched for,
    // since end is the end of the whole text.
    text->getLocation(at, where, StrStoreEx::locationOfRun);
    lineEnd = where;
    while (lineEnd != end && !isLineBreak(*lineEnd)) ++lineEnd;
  } else if (segment) {
    // Lines and columns count from 1: a unit 4 behind the start of the line is in column 5.
    at.line = lineIndex + 1;
    at.column = (where - segment) + 1;
  }
  if (length == restOfLine) length = lineEnd - where;
  // A length of 0, as on an empty line, becomes -1 like an unknown one.
  at.length = length > 0 ? length : -1;
  MessageReport outgoing;
  outgoing.type = entry.type;
  outgoing.text = messageText.c_str();
  outgoing.msgid = engine.engineMessageId(entry.id);
  outgoing.where = at.line > 0 || at.column > 0 ? &at : nullptr;
  outgoing.category = entry.category;
  const uint32_t added = reportMessage(engine, outgoing);
  // A message that the store set aside or filtered out by its text does not count as an error or
  // warning of this check.
  if (!(added & (MsgStore::addSetAside | MsgStore::addTextFiltered))) resultFlags |= flag;
}
