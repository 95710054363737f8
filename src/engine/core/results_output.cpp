// The results of a validation run as lines of the result: the compact form (one template line per message), the
// text report, the name=value report closed by "ENDOFFILE=YES" and the JSON form; and the structure listing into the
// result's second text.
//
// Everything the document or the job brings in (the document's name, message texts and categories) is written so
// that it cannot add lines of its own: programs that read the name=value and JSON forms rely on every line being
// the writer's.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/date_time_text.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/symbol_values.h"
#include "platform/clock.h"
#include "platform/fs_files.h"
#include "platform/text.h"

namespace {

// Settings integers read here.
constexpr int32_t lineLengthId = 4000;

// Bits of job flag word 2000 and 2002 read here.
using settings::job2Categories;
using settings::job2Compact;
using settings::job2Json;
using settings::job2NoMessages;
using settings::jobMachineReadable;
using settings::jobStructureText;

// Counters of the result read here.
constexpr int64_t counterServerSections = 1;
constexpr int64_t counterLinesIgnored = 2;
constexpr int64_t counterHtmlComments = 4;
constexpr int64_t counterStartTagsSetAside = 6;
// Counters of the structure store read here.
constexpr int32_t structureStartTags = 0;
constexpr int32_t structureCharacterReferences = 3;
constexpr int32_t structureEndTags = 4;
constexpr int32_t structureStartTags2 = 9;

constexpr const char16_t *separatorText = u"\n--------------------------------------------------\n";

// A source line longer than longSourceLine units is shown under each message in it as a window around the message's
// place (windowBefore units before its column, its own units up to windowMarked, windowAfter units after them), with
// "..." where the line goes on: the whole line under every message would make the report grow as the messages times
// the line.
constexpr int64_t longSourceLine = 1000;
constexpr int64_t windowBefore = 80;
constexpr int64_t windowAfter = 80;
constexpr int64_t windowMarked = 160;

// Writes the window of the source line of at when that line is long (an empty line, then "%4d: " and the window, TABs
// as spaces) and gives the marker's place within what was written; false, nothing written, for a short or missing
// line.
bool writeSourceWindow(const FileStore &document, FileStore &target, const Location &at,
                       SourceMarkerPlace &place) {
  if (at.line < 1 || static_cast<uint64_t>(at.line) > document.getLineCount()) return false;
  const std::u16string_view text = document.lines[static_cast<uint64_t>(at.line - 1)]->view();
  const int64_t size = static_cast<int64_t>(text.size());
  if (size <= longSourceLine) return false;
  const int64_t position = std::clamp<int64_t>(at.column - 1, 0, size);
  const int64_t marked = std::clamp<int64_t>(at.length, 1, windowMarked);
  const int64_t start = std::max<int64_t>(0, position - windowBefore);
  const int64_t end = std::min(size, position + marked + windowAfter);
  StrStore line;
  line.appendUnicodeString(u16::formatString(u"%4lld: ", static_cast<long long>(at.line)));
  if (start > 0) line.appendText(u"...");
  for (const char16_t c : text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)))
    line.appendChar(c == u'\t' ? u' ' : c);
  if (end < size) line.appendText(u"...");
  target.addLineUnits(u"", 0);
  target.addLineUnits(line.view(), 0);
  place.column = (start > 0 ? 3 : 0) + position + 1 - start;
  place.length = std::min(std::max<int64_t>(at.length, 1), end - position);
  return true;
}
constexpr const char16_t *defaultCompactTemplate = u"%file%(%linenum%): %category2%%msgtext%";
constexpr const char16_t *productName = u"Brindle Professional";
constexpr const char16_t *versionText = u"26.0200";
// The long date and the time as this system writes them ("Monday, March 1, 2027", "2:05:09 PM").
constexpr const char16_t *longDatePattern = u"dddd, MMMM d, yyyy";
constexpr const char16_t *timePattern = u"h:mm:ss tt";
// What stands for the password of an address.
constexpr const char16_t *passwordMask = u"****";

bool isLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

bool hasLineBreak(std::u16string_view text) { return text.find_first_of(u"\r\n") != std::u16string_view::npos; }

// Where the text writers below put their units: a string they are appended to, a count (the length of a line to
// come) or a place of that length that they are written to. A unit 0 is dropped, as StrStore::appendChar drops it.
struct StoreAppender {
  StrStore &out;
  void put(char16_t unit) { out.appendChar(unit); }
  void put(std::u16string_view units) { out.appendChars(units.data(), units.size()); }
};
struct UnitCounter {
  uint64_t count = 0;
  void put(char16_t unit) { count += unit != 0; }
  void put(std::u16string_view units) { count += units.size(); }
};
struct UnitWriter {
  char16_t *at;
  void put(char16_t unit) {
    if (unit) *at++ = unit;
  }
  void put(std::u16string_view units) { at = std::copy(units.begin(), units.end(), at); }
};

// The length of the run of units from start on for which keep holds.
template <class Keep> size_t runLength(std::u16string_view text, size_t start, Keep keep) {
  size_t end = start;
  while (end < text.size() && keep(text[end])) ++end;
  return end - start;
}

// Puts text with each line break (CR, LF, CR LF, LF CR) written as one space.
template <class Out> void putOnOneLine(Out &out, std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t plain = runLength(text, i, [](char16_t unit) { return unit != 0 && !isLineBreak(unit); })) {
      out.put(text.substr(i, plain));
      i += plain;
      if (i == text.size()) break;
    }
    const char16_t unit = text[i];
    if (!isLineBreak(unit)) {
      out.put(unit);
      continue;
    }
    out.put(u' ');
    if (i + 1 < text.size() && isLineBreak(text[i + 1]) && text[i + 1] != unit) ++i;
  }
}

void appendOnOneLine(StrStore &out, std::u16string_view text) {
  StoreAppender appender{out};
  putOnOneLine(appender, text);
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Puts text as the inside of a JSON string: backslash, double quote and slash, backspace, form feed, line feed,
// carriage return and tab as their two-character escapes, every other control character as \u00XX, a surrogate
// pair as it is and a lone surrogate as U+FFFD.
template <class Out> void putJsonEscaped(Out &out, std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t plain = runLength(text, i, [](char16_t unit) {
          return unit >= 0x20 && unit != u'\\' && unit != u'"' && unit != u'/' && !isHighSurrogate(unit) &&
                 !isLowSurrogate(unit);
        })) {
      out.put(text.substr(i, plain));
      i += plain;
      if (i == text.size()) break;
    }
    const char16_t unit = text[i];
    switch (unit) {
    case u'\\': out.put(u"\\\\"); continue;
    case u'"': out.put(u"\\\""); continue;
    case u'/': out.put(u"\\/"); continue;
    case 0x08: out.put(u"\\b"); continue;
    case 0x0C: out.put(u"\\f"); continue;
    case 0x0A: out.put(u"\\n"); continue;
    case 0x0D: out.put(u"\\r"); continue;
    case 0x09: out.put(u"\\t"); continue;
    default: break;
    }
    if (unit < 0x20) {
      out.put(u"\\u00");
      out.put(u"0123456789abcdef"[unit >> 4]);
      out.put(u"0123456789abcdef"[unit & 0xF]);
    } else if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      out.put(text.substr(i, 2));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      out.put(char16_t{0xFFFD});
    } else {
      out.put(unit);
    }
  }
}

// The address text with the password of its user information replaced by the mask; the text as it stands when the
// URL parser finds no password in it.
std::u16string maskAddressPassword(std::u16string_view text) {
  std::u16string shown(text);
  UrlRecord record;
  record.parse(shown.c_str(), nullptr);
  if (!record.password) return shown;
  // The user information ends at the last '@' of the authority, the part after "//" up to the path, query or
  // fragment; the password runs from its first ':' to that '@'.
  const size_t slashes = shown.find(u"//");
  if (slashes != std::u16string::npos) {
    const size_t start = slashes + 2;
    size_t end = shown.find_first_of(u"/\\?#", start);
    if (end == std::u16string::npos) end = shown.size();
    const size_t at = shown.rfind(u'@', end);
    if (at != std::u16string::npos && at >= start) {
      const size_t colon = shown.find(u':', start);
      if (colon != std::u16string::npos && colon < at) return shown.replace(colon + 1, at - colon - 1, passwordMask);
    }
  }
  // An address the text search cannot take apart: its parsed form with the password masked.
  record.password->setString(passwordMask);
  StrStore serialized;
  record.serialize(serialized, 0, nullptr);
  return std::u16string(serialized.view());
}

// The units of a number written by a format (one conversion).
template <class T> std::u16string formatNumber(const char16_t *format, T value) {
  return u16::formatString(format, value);
}

// A copy of message whose text and category hold no line break, for the writers of message lines; null when the
// message has none.
std::unique_ptr<MsgRecord> singleLineCopy(const MsgRecord &message) {
  const bool textBreaks = hasLineBreak(message.text.view());
  const bool categoryBreaks = message.category && hasLineBreak(message.category->view());
  if (!textBreaks && !categoryBreaks) return nullptr;
  auto copy = std::make_unique<MsgRecord>(message.owner);
  appendOnOneLine(copy->text, message.text.view());
  if (message.category) {
    copy->category = std::make_unique<StrStore>();
    appendOnOneLine(*copy->category, message.category->view());
  }
  copy->ordinal = message.ordinal;
  copy->textNumber = message.textNumber;
  copy->textNumber2 = message.textNumber2;
  copy->msgid = message.msgid;
  copy->location = message.location;
  copy->repeatCount = message.repeatCount;
  copy->type = message.type;
  copy->number = message.number;
  copy->stateFlags = message.stateFlags;
  copy->sourceFlags = message.sourceFlags;
  copy->msgFlags = message.msgFlags;
  return copy;
}

bool isNonMarkupKind(int32_t kind) {
  return kind == ValEngine::kindStyleSheet || kind == ValEngine::kindJson || kind == ValEngine::kindJsonLines ||
         kind == ValEngine::kindNdjson;
}

bool isJsonKind(int32_t kind) {
  return kind == ValEngine::kindJson || kind == ValEngine::kindJsonLines || kind == ValEngine::kindNdjson;
}

} // namespace

// --- helpers ----------------------------------------------------------------------------------------------------

bool ValEngine::canWriteOutput() const { return run.result && run.job && settingsHandle >= 0 && settings; }

void ValEngine::addResultText(std::u16string_view text, bool keepOpen) {
  run.result->resultLines.addLineUnits(text, keepOpen ? FileStore::addKeepOpen : 0);
}

int32_t ValEngine::resultCounter(int64_t index) const { return run.result->counters[index]; }

int64_t ValEngine::structureCounter(int32_t index) const {
  // The counters are those of the result's structure store; without one every counter reads as one the store does
  // not hold.
  const StructureStore *store = structure();
  return store ? store->getTypeCounter(index) : -1;
}

int32_t ValEngine::writeMessageLines(MsgRecord &message, FileStore *target, int32_t mode, int32_t width,
                                     bool withSource, bool withCategories, const SourceMarkerPlace *marker) {
  std::unique_ptr<MsgRecord> copy = singleLineCopy(message);
  return (copy ? *copy : message).writeOutputLines(target, mode, width, withSource, withCategories, marker);
}

void ValEngine::getCurrentDateAndTime(StrStore &date, StrStore &time) {
  const sysclock::LocalTime now = sysclock::localNow();
  date.clear();
  time.clear();
  appendDateTimePicture(date, now, longDatePattern);
  appendDateTimePicture(time, now, timePattern);
}

bool ValEngine::getFileDateAndTime(const StrStore &path, StrStore &date, StrStore &time) {
  date.clear();
  time.clear();
  sysclock::LocalTime written;
  if (path.isEmpty() || !fs::lastWriteTime(path.view(), written)) return false;
  appendDateTimePicture(date, written, longDatePattern);
  appendDateTimePicture(time, written, timePattern);
  return true;
}

void ValEngine::getDocumentNameForOutput(StrStore &out, bool fileName) const {
  out.clear();
  if (!run.job) return;
  const char16_t *name = fileName ? run.job->settings.sourceName.c_str() : run.job->getDocumentName();
  appendOnOneLine(out, maskAddressPassword(name ? name : u""));
}

int64_t ValEngine::getLinesChecked() const {
  if (!run.result) return 0;
  const int64_t checked = linesReached - resultCounter(counterLinesIgnored);
  return checked > 0 ? checked : 0;
}

// --- the writers ------------------------------------------------------------------------------------------------

void ValEngine::writeResults() {
  if (runFlags & runResultsWritten) return;
  runFlags |= runResultsWritten;
  if (!canWriteOutput()) return;
  const JobSettings &job = run.job->settings;
  if (job.jobFlags2 & job2Compact) {
    writeCompactResults();
    return;
  }
  const bool machineReadable = (job.jobFlags & jobMachineReadable) != 0;
  jsonResults = machineReadable && (job.jobFlags2 & job2Json) != 0;
  if (jsonResults) addResultText(u"{", false);
  writeResultsHeader();
  writeResultsStatistics();
  if (!(job.jobFlags2 & job2NoMessages)) writeResultsMessages();
  if (machineReadable) {
    addResultText(jsonResults ? u"}" : u"ENDOFFILE=YES", false);
    return;
  }
  // The text form of a document other than a style sheet ends with the listing of the result's structure store
  // when settings group 1001 bit 64 asks for it; a result without a structure store has nothing to list.
  StructureStore *store = structure();
  if (store && documentKind != kindStyleSheet && settingsFlag(settings::outputFlags, settings::outputStructure))
    store->printStructure(run.result->resultLines, structurePrintFlags | StructureStore::printAppend);
}

void ValEngine::writeCompactResults() {
  if (!canWriteOutput()) return;
  MsgStore *store = run.result->messages;
  if (!store) return;
  JobSettings &job = run.job->settings;
  const char16_t *format = job.variables ? job.variables->getStringValue(u"custommsgformat") : nullptr;
  if (!format || !*format) format = defaultCompactTemplate;
  StrStore line;
  for (uint64_t i = 0; i < store->messages.size(); ++i) {
    store->cursor = static_cast<int64_t>(i);
    MsgRecord *message = store->messages[i];
    if (!message) continue;
    std::unique_ptr<MsgRecord> copy = singleLineCopy(*message);
    (copy ? *copy : *message).expandTemplate(line, format, 0);
    addResultText(line.view(), false);
  }
  store->cursor = static_cast<int64_t>(store->messages.size());
}

void ValEngine::writeResultVariable(const char16_t *name, const char16_t *value, bool quoteValue, bool addComma) {
  writeResultVariable(name, value ? std::u16string_view(value) : std::u16string_view(), quoteValue, addComma);
}

void ValEngine::writeResultVariable(const char16_t *name, std::u16string_view value, bool quoteValue,
                                    bool addComma) {
  if (!canWriteOutput()) return;
  const std::u16string_view nameText = name ? std::u16string_view(name) : std::u16string_view();
  StrStore lowerName;
  if (jsonResults) {
    lowerName.appendChars(nameText.data(), nameText.size());
    lowerName.toLowerCounting();
  }
  // The line is measured first and then written where the result keeps its lines, so that a long value (a
  // message) is not built a second time beside it.
  auto putLine = [&](auto &out) {
    if (!jsonResults) {
      out.put(nameText);
      out.put(u'=');
      putOnOneLine(out, value);
      return;
    }
    out.put(u'"');
    putJsonEscaped(out, lowerName.view());
    out.put(u"\":");
    if (quoteValue) {
      out.put(u'"');
      putJsonEscaped(out, value);
      out.put(u'"');
    } else {
      putOnOneLine(out, value);
    }
    if (addComma) out.put(u',');
  };
  UnitCounter counter;
  putLine(counter);
  run.result->resultLines.addLineWritten(counter.count, [&](char16_t *units) {
    UnitWriter writer{units};
    putLine(writer);
  });
}

void ValEngine::writeResultsHeader() {
  if (!canWriteOutput()) return;
  const JobClass &job = *run.job;
  const uint64_t characters = job.document.getCharacterCount(0);
  StrStore name;
  getDocumentNameForOutput(name, true);
  if (job.settings.jobFlags & jobMachineReadable) {
    const std::u16string size = formatNumber(u"%llu", static_cast<unsigned long long>(characters));
    writeResultVariable(u"ZAZUVERIV", u"Brindle Professional on Linux", true, true);
    writeResultVariable(u"VERSION", u"2026", true, true);
    writeResultVariable(u"FILENAME", name.c_str(), true, true);
    writeResultVariable(u"BYTESIZE", size.c_str(), false, true);
    writeResultVariable(u"CHARSIZE", size.c_str(), false, true);
    return;
  }
  addResultText(separatorText, false);
  addResultText(u"", false);
  StrStore work;
  // The platform the report was made on.
  work.appendText(productName).appendText(u" v").appendText(versionText).appendText(u" on Linux\n");
  work.appendText(u"Checking \"").appendText(name.isEmpty() ? u"(NA)" : name.c_str()).appendText(u"\" (");
  work.appendUnicodeString(formatNumber(u"%llu", static_cast<unsigned long long>(characters)));
  work.appendText(u" characters).\n");
  addResultText(work.view(), false);
  StrStore date, time;
  if (getFileDateAndTime(job.settings.sourceName, date, time)) {
    work.clear();
    work.appendText(u"File date is ").appendStore(date).appendText(u" at ").appendStore(time).appendText(u".\n");
    addResultText(work.view(), false);
  }
  getCurrentDateAndTime(date, time);
  work.clear();
  work.appendText(u"Checked on ").appendStore(date).appendText(u" at ").appendStore(time).appendChar(u'.');
  addResultText(work.view(), true);
  addResultText(u"\n\n", false);
}

void ValEngine::writeResultsStatistics() {
  if (!canWriteOutput()) return;
  const JobClass &job = *run.job;
  const MsgStore *store = run.result->messages;
  const int32_t errors = store ? store->errorCount : 0;
  const int32_t warnings = store ? store->warningCount : 0;
  const int32_t comments = store ? store->commentCount : 0;
  const int32_t messageCount = store ? store->messageCount : 0;
  const int64_t linesChecked = getLinesChecked();
  const uint64_t linesInFile = job.document.getLineCount();
  const double percentChecked =
      linesInFile ? static_cast<double>(linesChecked) / static_cast<double>(linesInFile) * 100.0 : 0.0;
  const int64_t startTags =
      structureCounter(structureStartTags) + structureCounter(structureStartTags2) - resultCounter(counterStartTagsSetAside);
  const int64_t endTags = structureCounter(structureEndTags);
  const double percentClosed =
      startTags ? static_cast<double>(endTags) / static_cast<double>(startTags) * 100.0 : 0.0;
  const bool withEntities = settingsFlag(settings::entityFlags, settings::validateEntities);
  const bool withServerSections = settingsFlag(settings::validatorFlags, settings::ignoreTextInPercents);

  if (job.settings.jobFlags & jobMachineReadable) {
    auto number = [&](const char16_t *name, int64_t value) {
      writeResultVariable(name, formatNumber(u"%lld", static_cast<long long>(value)).c_str(), false, true);
    };
    auto percent = [&](const char16_t *name, double value) {
      writeResultVariable(name, formatNumber(u"%4.1f", value).c_str(), false, true);
    };
    number(u"LINESCHECKED", linesChecked);
    if (linesInFile) percent(u"PERCENTLINESCHECKED", percentChecked);
    number(u"LINESINFILE", static_cast<int64_t>(linesInFile));
    number(u"LINESIGNORED", resultCounter(counterLinesIgnored));
    if (!isNonMarkupKind(documentKind)) {
      if (withEntities) number(u"NUMBEROFENTITIES", structureCounter(structureCharacterReferences));
      number(u"NUMBEROFTAGNAMES", startTags);
      number(u"NUMBEROFCLOSINGTAGS", endTags);
      if (startTags > 0) percent(u"PERCENTCLOSED", percentClosed);
      if (withServerSections) number(u"SERVERSECTIONS", resultCounter(counterServerSections));
      number(u"NUMBEROFHTMLCOMMENTS", resultCounter(counterHtmlComments));
    }
    number(u"NUMBEROFZAZUVERIVCOMMENTS", comments);
    number(u"NUMBEROFMESSAGES", messageCount);
    number(u"NUMBEROFERRORS", errors);
    number(u"NUMBEROFWARNINGS", warnings);
    const int64_t longest = store ? store->maxTextLength() : 0;
    writeResultVariable(u"MAXMESSAGECHARS", formatNumber(u"%lld", static_cast<long long>(longest)).c_str(), false,
                        !(job.settings.jobFlags2 & job2NoMessages));
    return;
  }

  auto line = [&](const std::u16string &text, bool keepOpen = false) { addResultText(text, keepOpen); };
  if (errors == 0 && warnings == 0) line(u"[BRD] No errors or warnings were detected!\n\n");
  if (documentKind != kindStyleSheet)
    line(u16::formatString(u"     Number of lines checked: %lld in %.2f seconds", static_cast<long long>(linesChecked),
                           run.result->runTime));
  line(u16::formatString(u" Number of lines in document: %llu", static_cast<unsigned long long>(linesInFile)), true);
  if (documentKind == kindStyleSheet) {
    line(u"");
  } else {
    line(linesInFile ? u16::formatString(u" (%4.1f%% of lines checked)\n", percentChecked) : std::u16string());
    line(u16::formatString(u"     Number of lines ignored: %d\n", resultCounter(counterLinesIgnored)));
    if (!isJsonKind(documentKind)) {
      if (withEntities)
        line(u16::formatString(u"Number of character entities: %lld\n",
                               static_cast<long long>(structureCounter(structureCharacterReferences))));
      line(u16::formatString(u"        Number of start tags: %lld\n", static_cast<long long>(startTags)));
      line(u16::formatString(u"          Number of end tags: %lld", static_cast<long long>(endTags)), true);
      line(startTags > 0 ? u16::formatString(u" (%4.1f%% of start tags with end tags)\n", percentClosed)
                         : std::u16string());
      if (withServerSections)
        line(u16::formatString(u"Number of <%% ... %%> sections: %d\n", resultCounter(counterServerSections)));
      line(u16::formatString(u"     Number of HTML comments: %d\n", resultCounter(counterHtmlComments)));
    }
  }
  line(u16::formatString(u"\nNumber of validator comments: %d\n", comments));
  line(u16::formatString(u"          Number of messages: %d\n", messageCount));
  line(u16::formatString(u"            Number of errors: %d", errors), true);
  if (store && store->firstErrorLine > 0)
    line(u16::formatString(u" (first in line %lld)", static_cast<long long>(store->firstErrorLine)), true);
  line(u16::formatString(u"\n          Number of warnings: %d", warnings), true);
  if (store && store->firstWarningLine > 0)
    line(u16::formatString(u" (first in line %lld)", static_cast<long long>(store->firstWarningLine)), true);
  line(u"");
  line(separatorText);
}

void ValEngine::writeResultsMessages() {
  if (!canWriteOutput()) return;
  if (jsonResults) {
    writeJsonMessages();
    return;
  }
  const JobSettings &job = run.job->settings;
  const bool machineReadable = (job.jobFlags & jobMachineReadable) != 0;
  const bool withSource = !machineReadable && settingsFlag(settings::outputFlags, settings::outputWithSource);
  const bool atBottom = settingsFlag(settings::outputFlags, settings::outputMessagesAtBottom);
  const bool interleave = withSource && !atBottom;
  const bool sourceFirst = withSource && atBottom;
  const int64_t linesInFile = static_cast<int64_t>(run.job->document.getLineCount());
  const int32_t width = settingsInteger(lineLengthId);
  const bool withCategories = (job.jobFlags2 & job2Categories) != 0;
  FileStore &results = run.result->resultLines;
  MsgStore *store = run.result->messages;
  if (store) store->cursor = 0;

  if (sourceFirst) {
    writeSourceLines(results, 1, linesInFile);
    addResultText(separatorText, false);
  }
  const uint64_t count = store ? store->messages.size() : 0;
  if (count && store->messages[0]) writeMessageLines(*store->messages[0], nullptr, 3, 0, false, false);

  int64_t lastSourceLine = 0;
  auto writeOne = [&](MsgRecord &message, bool sourceLines) {
    const int64_t line = message.location.line;
    if (machineReadable) {
      writeMessageLines(message, &results, 2, -1, false, withCategories);
      return;
    }
    SourceMarkerPlace place;
    bool cut = false;
    if (sourceLines) {
      cut = writeSourceWindow(run.job->document, results, message.location, place);
      if (!cut) writeSourceLines(results, line, line);
      lastSourceLine = line;
    }
    writeMessageLines(message, &results, 1, width, sourceLines, false, cut ? &place : nullptr);
  };
  // Messages with a line first (with their source lines when interleaved), then those without.
  for (uint64_t i = 0; i < count; ++i) {
    MsgRecord *message = store->messages[i];
    store->cursor = static_cast<int64_t>(i);
    if (!message || message->location.line < 1) continue;
    const int64_t line = message->location.line;
    if (interleave && line > lastSourceLine + 1 && writeSourceLines(results, lastSourceLine + 1, line - 1))
      lastSourceLine = line - 1;
    writeOne(*message, interleave);
  }
  if (interleave && lastSourceLine < linesInFile) writeSourceLines(results, lastSourceLine + 1, linesInFile);
  for (uint64_t i = 0; i < count; ++i) {
    MsgRecord *message = store->messages[i];
    store->cursor = static_cast<int64_t>(i);
    if (message && message->location.line < 1) writeOne(*message, false);
  }
  if (store) store->cursor = static_cast<int64_t>(count);
  if (!machineReadable) addResultText(separatorText, false);
}

bool ValEngine::writeSourceLines(FileStore &target, int64_t firstLine, int64_t lastLine) {
  if (!run.job) return false;
  FileStore &document = run.job->document;
  const int64_t lastDocumentLine = static_cast<int64_t>(document.getLineCount());
  if (firstLine < 1 || lastLine < firstLine || firstLine > lastDocumentLine || lastLine > lastDocumentLine)
    return false;
  target.addLineUnits(u"", 0);
  StrStore scratch, line;
  for (int64_t n = firstLine; n <= lastLine; ++n) {
    line.clear();
    line.appendUnicodeString(u16::formatString(u"%4lld: ", static_cast<long long>(n)));
    line.appendText(document.getLineExpandTabs(scratch, static_cast<uint64_t>(n - 1)));
    target.addLineUnits(line.view(), 0);
  }
  return true;
}

void ValEngine::writeJsonMessages() {
  if (!canWriteOutput()) return;
  addResultText(u"\"messages\":[", false);
  MsgStore *store = run.result->messages;
  const uint64_t count = store ? store->messages.size() : 0;
  if (store) store->cursor = 0;
  bool first = true;
  for (uint64_t i = 0; i < count; ++i) {
    store->cursor = static_cast<int64_t>(i);
    const MsgRecord *message = store->messages[i];
    if (!message) continue;
    addResultText(first ? u"{" : u",{", false);
    first = false;
    const Location &where = message->location;
    auto number = [&](const char16_t *name, long long value) {
      writeResultVariable(name, formatNumber(u"%lld", value).c_str(), false, true);
    };
    writeResultVariable(u"messagetype", messageTypeName(message->type, MessageTypeNames::upper), true, true);
    if (message->category && !message->category->isEmpty())
      writeResultVariable(u"messagecategory", message->category->c_str(), true, true);
    number(u"messagenumber", message->number);
    if (message->textNumber > 0) number(u"messageflag", message->textNumber);
    if (message->textNumber2 > 0) number(u"messageflag2", message->textNumber2);
    writeResultVariable(u"messageflags", formatNumber(u"%u", message->msgFlags).c_str(), false, true);
    if (message->msgid >= 0) number(u"messageid", message->msgid);
    if (where.line > 0) number(u"linenumber", where.line);
    if (where.line > 0 && where.column > 0) number(u"charlocation", where.column);
    if (where.column > 0 && where.length > 0) number(u"charlocationlength", where.length);
    // The text as its terminated form reads (up to a U+0000, when it holds one).
    const std::u16string_view text = message->strippedText();
    writeResultVariable(u"message", text.substr(0, text.find(u'\0')), true, false);
    addResultText(u"}", false);
  }
  if (store) store->cursor = static_cast<int64_t>(count);
  addResultText(u"]", false);
}

void ValEngine::writeStructureListing() {
  if (runFlags & runStructureWritten) return;
  runFlags |= runStructureWritten;
  if (!run.result) return;
  if (run.job && !(run.job->settings.jobFlags & jobStructureText)) return;
  // The listing is the structure store's; a result without one has nothing to list.
  if (StructureStore *store = structure())
    store->printStructure(run.result->secondResultText, structurePrintFlags | StructureStore::printNoLeadingLine);
}
