// The binary configuration file: the reader (versions 7, 8 and 10, the older two upgraded), the writer (version 10),
// the entry record and the built-in entries of a new configuration.
//
// After a successful read the user function files are loaded and the configuration's load events (onConfigLoad,
// onConfigLoad2) run in the store's own interpreter.
//
// Layout (little-endian): uint32 version; a 32-byte header (int32 loaded, int32 saved, six int32 table counts); the
// ten named strings (binary strings); the active category ids (binary integer list); the six id maps (binary integer
// lists); then the entry records of tables 0 to 5 in position order, as many as each table's count.
//
// Entry record: uint32 record version 4; int32 id, uint32 kind, int32 category; the name (binary string, kind 2);
// id lists 0 to 4 and the integers (binary integer lists); uint32 string count (4 when written); that many program
// strings, of which the reader keeps the first four.
//
// The reader trusts nothing it cannot check. Every field must be there in full: a string that is cut short or
// refused (above 500000 units) fails the load, so a truncated file never loads as a shorter configuration. Every count that would size an allocation is backed by the data read
// (strings and integer lists grow as their units arrive; the entry arrays grow per record), a table cannot hold more
// entries than its id map has places, and every entry's id must be a distinct place of its table's id map. The id
// maps are then rebuilt from the entries, and a table whose entries are out of the order of this build (a file
// written under another collation) is sorted again, so lookups by name always bisect a sorted table.
#include <cstdio>
#include <memory>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/encoding_detect.h"
#include "base/error_info.h"
#include "base/exception.h"
#include "base/file_utils.h"
#include "base/task_dialog.h"
#include "engine/config/cfg_store.h"
#include "engine/config/config_ids.h"
#include "engine/config/value_types.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "platform/dialog.h"
#include "platform/file_open.h"
#include "platform/text.h"

namespace {

constexpr uint32_t kStringCountWritten = 4;
constexpr int32_t kUserFunctionsCodePage = 65001;
// Entry arrays are reserved up to this many slots ahead of the records; beyond it they grow as records arrive.
constexpr int64_t kReserveAhead = 4096;

// One built-in value type: its code (the entry's kind), name, quotation (integer 0), case rule (integer 1) and the id
// it has in a new configuration (-1: a new configuration does not create it).
struct BuiltinValueType {
  uint32_t code;
  const char16_t *name;
  int8_t quotation;
  int8_t caseRule;
  int32_t newId;
};

constexpr BuiltinValueType kValueTypes[] = {
    {ValueType::posInteger, u"(pos integer)", 1, 6, 4},
    {ValueType::negInteger, u"(neg integer)", 0, 6, 0},
    {ValueType::zero, u"(zero)", 1, 6, 2},
    {ValueType::string, u"(string)", 0, 6, 6},
    {ValueType::string, u"(string 2)", 1, 6, 9},
    {ValueType::string, u"(string 3)", 9, 6, 16},
    {ValueType::string, u"(string 4)", 7, 6, 17},
    {ValueType::sixDigitHex, u"(six digit HEX)", 1, 6, 5},
    {ValueType::integerOffset, u"(integer offset)", 0, 6, 3},
    {ValueType::percent, u"(percent)", 1, 6, 1},
    {ValueType::noValue, u"(no value)", 1, 6, 7},
    {ValueType::ignoreValue, u"(ignore value)", 1, 6, 8},
    {ValueType::nullString, u"(null string)", 0, 6, 10},
    {ValueType::alphanumString, u"(alphanum string)", 1, 6, 11},
    {ValueType::colorNames16, u"(16 color names)", 1, 6, 13},
    {ValueType::netscapeColorNames, u"(Netscape color names)", 1, 6, 15},
    {ValueType::integers1To7, u"(integers 1 to 7)", 1, 6, 14},
    {ValueType::intOffset6, u"(int offset -6 to +6)", 0, 6, 12},
    {ValueType::cfSixDigitHex, u"(CF six digit HEX)", 0, 6, 18},
    {ValueType::coldFusionVariable, u"(Cold Fusion variable)", 0, 6, 19},
    {ValueType::singleCharacter, u"(single character)", 0, 6, 20},
    {ValueType::singleAlphanum, u"(single alphanum wchar_t)", 1, 6, 21},
    {ValueType::relativeWidth, u"(relative width)", 0, 6, 22},
    {ValueType::uiColorNames, u"(UI color names)", 1, 6, 23},
    {ValueType::uri, u"(URI/URL)", 9, 6, 24},
    {ValueType::booleanHtml5, u"(boolean-html5)", 7, 5, 25},
    {ValueType::floatHtml5, u"(float-html5)", 7, 6, 26},
    {ValueType::floatPosHtml5, u"(float-pos-html5)", 7, 6, 27},
    {ValueType::floatNonNegHtml5, u"(float-non-neg-html5)", 7, 6, 28},
    {ValueType::mediaQueryList, u"(media query list)", 7, 6, 29},
    {ValueType::intNonNegHtml5, u"(int-non-neg-html5)", 7, 6, 30},
    {ValueType::intHtml5, u"(int-html5)", 7, 6, 31},
    {ValueType::javaScriptCode, u"(JavaScript code)", 7, 6, 32},
    {ValueType::intPosHtml5, u"(int-pos-html5)", 7, 6, 33},
    {ValueType::idRefSingle, u"(ID ref-single)", 7, 6, 34},
    {ValueType::idRefMulti, u"(ID ref-multi)", 7, 6, 35},
    {ValueType::notWhitespace, u"(NOT whitespace)", 7, 6, 36},
    {ValueType::mathmlColor, u"(MathML-color)", 7, 6, 37},
    {ValueType::mathmlLength, u"(MathML-length)", 7, 6, 38},
    {ValueType::scriptCode, u"(script code)", 7, 6, 39},
    {ValueType::mimeType, u"(MIME type)", 7, 6, 40},
    {ValueType::uriNonEmpty, u"(URI/URL-non-empty)", 7, 6, -1},
    {ValueType::angularJsExpression, u"(exp-AngularJS)", 7, 6, -1},
    {ValueType::colorRgb, u"(color-rgb())", 7, 6, -1},
    {ValueType::json, u"(JSON)", 7, 6, -1},
    {ValueType::cssLength, u"(CSS-<length>)", 7, 6, -1},
    {ValueType::cssPercentage, u"(CSS-<percentage>)", 7, 6, -1},
    {ValueType::notNegative, u"(NOT negative)", 7, 6, -1},
    {ValueType::cssAngle, u"(CSS-<angle>)", 7, 6, -1},
    {ValueType::cssFontVariant, u"(CSS-<font-variant>)", 7, 6, -1},
    {ValueType::cssColor, u"(CSS-<color>)", 7, 6, -1},
    {ValueType::cssUrl, u"(CSS-<url>)", 7, 6, -1},
    {ValueType::svgPaintOrder, u"(SVG2-<paint-order>)", 7, 6, -1},
    {ValueType::numberOptNumber, u"(<number-opt-number>)", 7, 6, -1},
    {ValueType::cssClipPath, u"(CSS-<clip-path>)", 7, 6, -1},
    {ValueType::cssClip, u"(CSS-<clip>)", 7, 6, -1},
    {ValueType::cssCursor, u"(CSS-<cursor>)", 7, 6, -1},
    {ValueType::cssFilter, u"(CSS-<filter>)", 7, 6, -1},
    {ValueType::cssFontFamily, u"(CSS-<font-family>)", 7, 6, -1},
    {ValueType::cssFontSize, u"(CSS-<font-size>)", 7, 6, -1},
    {ValueType::cssTransform, u"(CSS-<transform>)", 7, 6, -1},
    {ValueType::numberList, u"(list of <number>s)", 7, 6, -1},
    {ValueType::featurePolicy, u"(feature policy)", 7, 6, -1},
    {ValueType::contentSecurityPolicy, u"(content security policy)", 7, 6, -1},
    {ValueType::svgInteger, u"(SVG-<integer>)", 7, 6, 41},
    {ValueType::svgNumber, u"(SVG-<number>)", 7, 6, 42},
    {ValueType::svgPercentage, u"(SVG-<percentage>)", 7, 6, 43},
    {ValueType::svgLength, u"(SVG-<length>)", 7, 6, 44},
    {ValueType::notZero, u"(NOT zero)", 7, 6, 45},
    {ValueType::svgClockValue, u"(SVG-<clock-value>)", 7, 6, 46},
    {ValueType::svgPathData, u"(SVG-path data)", 7, 6, 47},
    {ValueType::notZero2, u"(NOT zero 2)", 7, 6, 48},
    {ValueType::negPercent, u"(neg percent)", 7, 6, 49},
};

// The codes that reading a version 7 or 8 file adds, in the order they are added.
constexpr uint32_t kUpgradeCodes[] = {
    ValueType::booleanHtml5, ValueType::floatHtml5, ValueType::floatPosHtml5, ValueType::floatNonNegHtml5,
    ValueType::mediaQueryList, ValueType::intNonNegHtml5, ValueType::intHtml5, ValueType::javaScriptCode,
    ValueType::intPosHtml5, ValueType::idRefSingle, ValueType::idRefMulti, ValueType::notWhitespace,
    ValueType::mathmlColor, ValueType::mathmlLength, ValueType::scriptCode, ValueType::mimeType, ValueType::uriNonEmpty,
    ValueType::angularJsExpression, ValueType::colorRgb, ValueType::json, ValueType::cssAngle, ValueType::cssClip,
    ValueType::cssClipPath, ValueType::cssColor, ValueType::cssCursor, ValueType::cssFilter, ValueType::cssFontFamily,
    ValueType::cssFontSize, ValueType::cssFontVariant, ValueType::cssLength, ValueType::cssPercentage,
    ValueType::cssTransform, ValueType::cssUrl, ValueType::numberList, ValueType::notNegative, ValueType::svgPaintOrder,
    ValueType::numberOptNumber, ValueType::featurePolicy, ValueType::contentSecurityPolicy, ValueType::svgInteger,
    ValueType::svgNumber, ValueType::svgPercentage, ValueType::svgLength, ValueType::notZero, ValueType::svgClockValue,
    ValueType::svgPathData, ValueType::notZero2, ValueType::negPercent};
constexpr uint32_t kUriCode = ValueType::uri;

const BuiltinValueType &valueTypeOfCode(uint32_t code) {
  for (const BuiltinValueType &type : kValueTypes)
    if (type.code == code) return type;
  throw Exception(u"valueTypeOfCode(): unknown value type");
}

void addValueType(CfgStore &store, const BuiltinValueType &type, int64_t requestedId) {
  store.addBuiltinEntry(CfgStore::tableValues, type.name, requestedId, type.code, type.quotation, type.caseRule, 0);
}

bool writeI32(std::FILE *file, int32_t value) { return writeU32(file, static_cast<uint32_t>(value)); }

bool writeBinaryString(std::FILE *file, const char16_t *units, uint64_t length) {
  // A string the reader would refuse must not be written: the rest of the file would be read from the wrong place.
  if (length > StrStore::binaryStringLimit) return false;
  return writeStringBinary(file, units, static_cast<uint32_t>(length), true);
}

bool readI32(ByteReader &in, int32_t &value) {
  uint32_t raw;
  if (!in.readU32(raw)) return false;
  value = static_cast<int32_t>(raw);
  return true;
}

// Shows the box of a user function file that could not be loaded.
void reportUserFunctionsError(const char16_t *intro, const StrStore &name, const ErrorInfo *error) {
  StrStore content(intro);
  content.appendChar(u'"');
  content.appendStore(name);
  content.append(u"\":\n\n");
  appendErrorInfo(content, error);
  KZTaskDialogMBW(nullptr, content.c_str(), u"Brindle: Error", dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR,
                  u"User functions will not be used.", nullptr);
}

// Loads one user function file into lines; false (the reason in lines.errors) when it cannot be loaded.
bool loadUserFunctionFile(FileStore &lines, const StrStore &name) {
  CodePageRequest request;
  request.codePage = kUserFunctionsCodePage;
  lines.loadFile(name.c_str(), "rb", &request, 0);
  return !(lines.errors && lines.errors->hasError());
}

} // namespace

// --- the entry record -----------------------------------------------------------------------------------------------

bool TagStore::save(std::FILE *file) const {
  if (!writeU32(file, recordVersion) || !writeI32(file, id) || !writeU32(file, kind) || !writeI32(file, category))
    return false;
  if (!writeBinaryString(file, name.c_str(), static_cast<uint64_t>(name.length))) return false;
  for (const IntStore &list : lists)
    if (!list.write(file)) return false;
  if (!ints.write(file) || !writeU32(file, kStringCountWritten)) return false;
  for (const StrStore &s : strings)
    if (!writeBinaryString(file, s.c_str(), s.length)) return false;
  return true;
}

bool TagStore::loadChecked(ByteReader &in) {
  clear();
  uint32_t version;
  if (!in.readU32(version) || version != recordVersion) return false;
  unsigned char block[12];
  if (!in.readBytes(block, sizeof block)) return false;
  uint32_t words[3];
  for (int i = 0; i < 3; ++i)
    words[i] = uint32_t{block[4 * i]} | uint32_t{block[4 * i + 1]} << 8 | uint32_t{block[4 * i + 2]} << 16 |
               uint32_t{block[4 * i + 3]} << 24;
  id = static_cast<int32_t>(words[0]);
  kind = words[1];
  category = static_cast<int32_t>(words[2]);
  dropDisplayName();
  if (!name.load(in, true, true)) return false;
  for (IntStore &list : lists)
    if (!list.load(in)) return false;
  if (!ints.load(in)) return false;
  if (ints.count < intCount) ints.resize(intCount, 0);
  uint32_t stringsInFile;
  if (!in.readU32(stringsInFile)) return false;
  const uint32_t kept = stringsInFile < stringCount ? stringsInFile : stringCount;
  for (uint32_t k = 0; k < kept; ++k)
    if (!strings[k].load(in, true, true)) return false;
  return true;
}

void TagStore::load(ByteReader &in) {
  if (!loadChecked(in)) throw Exception(config_ids::badRecord);
}

// --- loading --------------------------------------------------------------------------------------------------------

namespace {

// Shows the box of a load event that ended with an error other than "undefined function".
void reportLoadEventError(const char16_t *intro, const ErrorInfo &error) {
  StrStore content(intro);
  appendErrorInfo(content, &error);
  KZTaskDialogMBW(nullptr, content.c_str(), u"Brindle: Error", dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR,
                  u"Error!", nullptr);
}

// Runs one load event function of the configuration in its interpreter (a missing function is no error).
void runLoadEvent(InterpreterW &interpreter, const char16_t *function, const char16_t *intro) {
  interpreter.errorInfo.clear();
  interpreter.programTypeMask = programConfigLoading;
  VarStore result;
  interpreter.runFunction(result, function, -1, InterpreterW::allowMissing | InterpreterW::keepState);
  const int32_t code = interpreter.errorInfo.code;
  if (code != 0 && code != InterpreterW::errUndefinedFunction) reportLoadEventError(intro, interpreter.errorInfo);
}

// The load events: onConfigLoad, then onConfigLoad2, in the store's own interpreter with the configuration-loading
// program type, the function program being program type 9 and the settings those of configuration handle
// handleNumber.
void runLoadEvents(CfgStore &store, int64_t handleNumber) {
  if (!store.interpreter) {
    store.interpreter = std::make_unique<InterpreterW>();
    store.interpreter->reset(InterpreterW::resetVariables);
  }
  InterpreterW &interpreter = *store.interpreter;
  interpreter.configuration = &store;
  interpreter.setFunctionProgram(store.getProgramText(9));
  interpreter.settingsHandle = handleNumber;
  interpreter.settingsObject = handleNumber >= 0 ? interpreterEngine().settingsObject(handleNumber) : nullptr;
  runLoadEvent(interpreter, u"onConfigLoad",
               u"An error occurred running the onConfigLoad() function for the configuration being loaded:\n\n");
  runLoadEvent(interpreter, u"onConfigLoad2",
               u"An error occurred running the onConfigLoad2() function for the configuration being loaded:\n\n");
}

// The table whose entries the ids of list k of entry (of table) name, or -1 for a list whose ids are stored only.
int listTarget(int table, const TagStore &entry, int k) {
  if (table == CfgStore::tableTags) {
    if (k == 0 || k == 1) return CfgStore::tableTags;
    if (k == 2 || k == 3) return CfgStore::tableAttributes;
  } else if (table == CfgStore::tableAttributes && k == 0) {
    return entry.kind == CfgStore::kindGroup ? CfgStore::tableAttributes : CfgStore::tableValues;
  }
  return -1;
}

// Whether every id of every list that names entries names one (negative, free and beyond-the-map ids do not); else
// why tells the first that does not.
bool listIdsNameEntries(const CfgStore &store, StrStore &why) {
  for (int t = 0; t < CfgStore::tableCount; ++t)
    for (int64_t position = 0; position < store.count(t); ++position) {
      const TagStore &entry = *store.entryAt(t, position);
      for (int k = 0; k < TagStore::listCount; ++k) {
        const int target = listTarget(t, entry, k);
        if (target < 0) continue;
        const IntStore &map = store.idMaps[target];
        const IntStore &list = entry.lists[k];
        for (int64_t i = 0; i < list.count; ++i) {
          const int32_t id = list.data[i];
          if (id >= 0 && id < map.count && map.data[id] >= 0) continue;
          why.setString(u"entry ");
          why.appendInt64(entry.id).append(u" of table ").appendInt64(t).append(u" holds id ").appendInt64(id);
          why.append(u" in its list ").appendInt64(k).append(u", which names no entry of table ").appendInt64(target);
          return false;
        }
      }
    }
  return true;
}

// Reads everything the file holds into store (already cleared); false for a file that cannot be read completely or
// whose lists hold ids that name no entry (then errorInfo says which).
bool readConfiguration(CfgStore &store, ByteReader &in) {
  uint32_t version;
  if (!in.readU32(version) || (version != 7 && version != 8 && version != 10)) return false;
  store.formatVersion = static_cast<int32_t>(version);

  int32_t counts[CfgStore::tableCount];
  if (!readI32(in, store.loaded) || !readI32(in, store.saved)) return false;
  for (int32_t &n : counts)
    if (!readI32(in, n)) return false;

  for (StrStore &s : store.namedStrings)
    if (!s.load(in, true, true)) return false;

  if (!store.activeCategories.load(in)) return false;
  store.rebuildFlaggedPositions();
  for (IntStore &map : store.idMaps)
    if (!map.load(in)) return false;

  // Every entry takes a distinct place of its table's id map, so a count beyond the map's length is corrupt (and is
  // never used to size an allocation).
  for (int t = 0; t < CfgStore::tableCount; ++t)
    if (counts[t] < 0 || counts[t] > store.idMaps[t].count) return false;

  for (int t = 0; t < CfgStore::tableCount; ++t) {
    PointerArrayManagerT<TagStore> &entries = store.tables[t];
    entries.reserve(static_cast<uint64_t>(counts[t] < kReserveAhead ? counts[t] : kReserveAhead));
    for (int32_t i = 0; i < counts[t]; ++i) {
      auto owned = std::make_unique<TagStore>();
      TagStore *entry = owned.get();
      entries.add(entry); // owned by the table from here on, also when its record fails
      owned.release();
      entry->load(in);
    }
  }

  // Rebuild each id map from the entries' ids; an id outside the map or used twice makes the file unreadable.
  for (int t = 0; t < CfgStore::tableCount; ++t) {
    IntStore &map = store.idMaps[t];
    for (int64_t i = 0; i < map.count; ++i) map[i] = -1;
    PointerArrayManagerT<TagStore> &entries = store.tables[t];
    for (uint64_t position = 0; position < entries.inarray; ++position) {
      const int32_t id = entries[position]->id;
      if (id < 0 || id >= map.count || map[id] != -1) return false;
      map[id] = static_cast<int32_t>(position);
    }
    store.sortTableIfNeeded(t);
    store.rebuildNameIndex(t);
  }
  // The lists refer across tables: checked once every id map is whole.
  StrStore why;
  if (!listIdsNameEntries(store, why)) {
    store.errorInfo.setError(config_ids::loadBadListId, why);
    return false;
  }
  return true;
}

} // namespace

int CfgStore::load(ByteReader &in, const StrStore &name, const StrStore &userFunctionsFile1,
                   const StrStore &userFunctionsFile2, int64_t handleNumber, uint8_t *outFlags) {
  if (outFlags) *outFlags = 0;
  // The names may belong to this store (a reload of its own file): keep copies across the clear.
  const StrStore fileNameCopy(name);
  const StrStore userFile1(userFunctionsFile1);
  const StrStore userFile2(userFunctionsFile2);
  clear(true);
  errorInfo.clear();
  try {
    if (!readConfiguration(*this, in)) {
      clear(true);
      if (!errorInfo.hasError())
        errorInfo.setError(config_ids::loadUnreadable,
                           u"not a configuration file of version 7, 8 or 10, or cut short or damaged");
      return 0;
    }

    if (formatVersion == 7) addValueType(*this, valueTypeOfCode(kUriCode), -1);
    if (formatVersion == 7 || formatVersion == 8)
      for (uint32_t code : kUpgradeCodes) addValueType(*this, valueTypeOfCode(code), -1);

    saved = 1;
    fileName = fileNameCopy;
    loaded = 1;
    spareIntegers = IntStore();

    if (!userFile1.isEmpty()) {
      userFunctionFileNames[0] = userFile1;
      if (!loadUserFunctionFile(userFunctionText, userFile1)) {
        if (outFlags) *outFlags |= userFunctionsFailed;
        reportUserFunctionsError(u"An error occurred loading the user functions file ", userFile1,
                                 userFunctionText.errors.get());
      }
    }
    if (!userFile2.isEmpty()) {
      userFunctionFileNames[1] = userFile2;
      FileStore second;
      if (!loadUserFunctionFile(second, userFile2)) {
        if (outFlags) *outFlags |= userFunctionsFailed;
        reportUserFunctionsError(u"An error occurred loading the 2nd user functions file ", userFile2, second.errors.get());
      } else {
        userFunctionText.addLineText(StrStore(u"\n\n\n"), 0);
        userFunctionText.addLines(second.lines);
      }
    }

    runLoadEvents(*this, handleNumber);
  } catch (const std::exception &caught) {
    clear(true);
    errorInfo.setError(config_ids::loadFailed, StrStore(u16::fromUtf8(caught.what()).c_str()));
    return 0;
  }
  saved = 1;
  rebuildHtmlCategories();
  return 1;
}

int CfgStore::load(std::FILE *file, const StrStore &name, const StrStore &userFunctionsFile1,
                   const StrStore &userFunctionsFile2, int64_t handleNumber, uint8_t *outFlags) {
  FileByteReader in(file);
  return load(in, name, userFunctionsFile1, userFunctionsFile2, handleNumber, outFlags);
}

int CfgStore::loadFile(const char16_t *name, const StrStore &userFunctionsFile1, const StrStore &userFunctionsFile2,
                       int64_t handleNumber, uint8_t *outFlags) {
  if (!name || !*name) return -1;
  std::FILE *file = fileio::openFile(name, "rb", nullptr);
  if (!file) return -1;
  // The file is read whole and parsed in memory: its many thousand small fields then cost no stream call each. A
  // file whose size cannot be had (or that reads short) is read as a stream, from its start.
  int32_t length = 0;
  const std::unique_ptr<char[]> bytes(readWholeFileBytes(file, &length, nullptr));
  int result = 0;
  if (bytes) {
    MemoryByteReader in(bytes.get(), static_cast<size_t>(length));
    result = load(in, StrStore(name), userFunctionsFile1, userFunctionsFile2, handleNumber, outFlags);
  } else if (std::fseek(file, 0, SEEK_SET) == 0) {
    result = load(file, StrStore(name), userFunctionsFile1, userFunctionsFile2, handleNumber, outFlags);
  }
  std::fclose(file);
  return result ? 0 : -2;
}

// --- writing --------------------------------------------------------------------------------------------------------

namespace {

// Writes the file; false at the first write that fails.
bool writeConfiguration(const CfgStore &store, std::FILE *file) {
  if (!writeU32(file, CfgStore::formatVersion10) || !writeI32(file, store.loaded) || !writeI32(file, store.saved))
    return false;
  for (int t = 0; t < CfgStore::tableCount; ++t)
    if (!writeI32(file, static_cast<int32_t>(store.count(t)))) return false;
  for (const StrStore &s : store.namedStrings)
    if (!writeBinaryString(file, s.c_str(), s.length)) return false;
  if (!store.activeCategories.write(file)) return false;
  for (const IntStore &map : store.idMaps)
    if (!map.write(file)) return false;
  for (int t = 0; t < CfgStore::tableCount; ++t)
    for (int64_t position = 0; position < store.count(t); ++position)
      if (!store.entryAt(t, position)->save(file)) return false;
  return std::fflush(file) == 0;
}

} // namespace

bool CfgStore::save(std::FILE *file, const StrStore &name) {
  finishBuilding();
  errorInfo.clear();
  if (!file) {
    errorInfo.setError(config_ids::saveNoFile, u"no file to write to");
    return false;
  }
  StrStore why;
  try {
    refreshTagAttributeLists(true);
  } catch (const std::exception &caught) {
    why = StrStore(u16::fromUtf8(caught.what()).c_str()); // an id beyond an id map
  }
  if (!why.isEmpty() || !listIdsNameEntries(*this, why)) {
    errorInfo.setError(config_ids::saveBadListId, why);
    return false;
  }
  if (!writeConfiguration(*this, file)) {
    errorInfo.setError(config_ids::saveWriteFailed,
                       u"the file could not be written in full (a short write, or a string above 500000 units)");
    return false;
  }
  saved = 1;
  fileName = name;
  loaded = 1;
  formatVersion = formatVersion10;
  return true;
}

bool CfgStore::findBuiltinValueType(std::u16string_view name, uint32_t &code, int32_t &quotation,
                                    int32_t &caseRule) {
  for (const BuiltinValueType &type : kValueTypes)
    if (name == type.name) {
      code = type.code;
      quotation = type.quotation;
      caseRule = type.caseRule;
      return true;
    }
  return false;
}

// --- a new configuration --------------------------------------------------------------------------------------------

int CfgStore::newConfiguration() {
  clear(true);
  auto addBuiltin = [this](int table, const char16_t *name, int64_t id, uint32_t kind, int32_t category,
                           int32_t int0) {
    EntryParams params;
    params.setName(name);
    params.set(category, kind, int0, -1, -1, -1);
    params.ints[4] = params.ints[5] = params.ints[6] = 0;
    params.requestedId = id;
    addEntry(table, params);
  };
  addBuiltin(tableTags, u"(everywhere)", 0, kindEverywhere, 0, -1);
  addBuiltin(tableTags, u"(first tag)", 1, kindFirstTag, 0, -1);
  addBuiltin(tableCategories, u"(all)", 0, kindAllCategories, -1, -1);
  addBuiltin(tableCategories, u"(undefined)", 1, kindUndefinedCategory, -1, -1);
  addBuiltin(tableAttributes, u"(ignore all)", 0, kindIgnoreAll, 0, 4);
  // The value types of a new configuration, in the order of their ids.
  for (int32_t id = 0;; ++id) {
    const BuiltinValueType *found = nullptr;
    for (const BuiltinValueType &type : kValueTypes)
      if (type.newId == id) found = &type;
    if (!found) break;
    EntryParams params;
    params.setName(found->name);
    params.set(0, found->code, found->quotation, found->caseRule, -1, -1);
    params.ints[4] = params.ints[5] = params.ints[6] = 0;
    params.requestedId = id;
    addEntry(tableValues, params);
  }
  addBuiltin(tableAttributes, u"(ignore unknown)", 1, kindIgnoreUnknown, 0, 4);
  addBuiltin(tableEntities, u"(HTML 2.0 entities)", 0, 2, 0, -1);
  addBuiltin(tableEntities, u"(math, greek entities)", 1, 3, 0, -1);
  addBuiltin(tableEntities, u"(numeric entities)", 2, 1, 0, -1);
  addBuiltin(tableEntities, u"(special entities)", 3, 4, 0, -1);
  saved = 1;
  return 0;
}
