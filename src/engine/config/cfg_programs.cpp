// Program texts of the configuration: the ten program types built from the program sources, the named strings and
// the user function text; the setters that drop a program when its text changes; the flag descriptions; and the
// event-function lists that program type 9 yields for finding per-tag and per-number event functions without a
// search of the function table.
#include <string_view>

#include "base/error_info.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *kTokenizeCaption = u"Error Tokenizing a Tag Name Program or User Function";

// The function program (type 9) and the named string it comes from.
constexpr int kFunctionProgramType = 9;
constexpr int kFunctionsNamedString = 5;

// Flag numbers and the slots of their descriptions: flags 1 to 180 in slots 0 to 179, flags 600 to 660 in slots 180
// to 240. Writing stops one short of each range's end.
constexpr int kFirstHighFlag = 600;
constexpr int kFirstHighSlot = 180;

// The program type built from named string k, or -1.
int programTypeOfNamedString(int k) {
  switch (k) {
  case 2: return 6;
  case 3: return 5;
  case 4: return 7;
  case 5: return kFunctionProgramType;
  case 6: return 8;
  default: return -1;
  }
}

// The default text of program types 0 and 1 when their source holds nothing but white space.
const char16_t *defaultProgramText(int type) {
  if (type == 0) return u"#doctypecount++;";
  if (type == 1) return u"#xmldeclarationcount++;";
  return nullptr;
}

bool isBlank(const StrStore &text) {
  for (char16_t c : text.view())
    if (!u16::isSpace(c)) return false;
  return true;
}

bool sameText(const StrStore &a, std::u16string_view b) { return a.view() == b; }

std::u16string_view viewOf(const char16_t *text) {
  return text ? std::u16string_view(text, u16::length(text)) : std::u16string_view();
}

// The text of type 9: the user function text between two comments that name its files, then named string 5.
void buildFunctionText(const CfgStore &store, StrStoreEx &out) {
  const FileStore &userText = store.userFunctionText;
  if (userText.lines.inarray > 0) {
    StrStore files;
    for (const StrStore &name : store.userFunctionFileNames) {
      if (name.isEmpty()) continue;
      if (!files.isEmpty()) files.append(u", ");
      files.appendChar(u'"');
      files.appendStore(name);
      files.appendChar(u'"');
    }
    out.append(u"\n/* below user functions from ");
    out.appendStore(files);
    out.append(u" */\n\n");
    StrStore lines;
    userText.getAllText(lines, 0);
    out.appendStore(lines);
    out.append(u"\n\n/* above user functions from ");
    out.appendStore(files);
    out.append(u" */\n\n");
  }
  out.appendStore(store.namedStrings[kFunctionsNamedString]);
}

// Whether text is not empty and holds only the digits 0 to 9.
bool isDigitRun(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t c : text)
    if (!u16::isAsciiDigit(c)) return false;
  return true;
}

// Appends a record to a list made on first use.
template <class T> void addRecord(std::unique_ptr<PointerArrayManagerT<T>> &list, std::unique_ptr<T> record) {
  if (!list) list = std::make_unique<PointerArrayManagerT<T>>();
  list->add(record.get());
  record.release(); // the list owns it now
}

// The kinds of tag-event lists (findTagEventFunction).
constexpr int kStartTag = 1;
constexpr int kEndTag = 2;
constexpr int kStartTagPre = 3;
constexpr int kEndTagPre = 4;

// The tag-event list of a kind 1 to 4.
template <class Store> auto &tagFunctionList(Store &store, int kind) {
  switch (kind) {
  case kStartTag: return store.startTagFunctions;
  case kEndTag: return store.endTagFunctions;
  case kStartTagPre: return store.startTagPreFunctions;
  default: return store.endTagPreFunctions;
  }
}

// Fills the event-function lists from the function table of program type 9, in table order.
void buildEventFunctionLists(CfgStore &store, const KZProgramStore &program) {
  if (!program.functions) return;
  struct TagPrefix {
    std::u16string_view prefix;
    int kind; // of findTagEventFunction
  };
  // Tested in this order: "onEndTagPre_" does not begin with "onEndTag_", nor "onStartTagPre_" with "onStartTag_".
  static const TagPrefix kTagPrefixes[] = {
      {u"onEndTag_", kEndTag},
      {u"onStartTag_", kStartTag},
      {u"onStartTagPre_", kStartTagPre},
      {u"onEndTagPre_", kEndTagPre},
  };
  struct NumberPrefix {
    std::u16string_view prefix;
    CfgStore::NumberFunctionList CfgStore::*list;
  };
  static const NumberPrefix kNumberPrefixes[] = {
      {u"onMessageID_", &CfgStore::messageIdFunctions},
      {u"onAttributeValueID_", &CfgStore::attributeValueIdFunctions},
      {u"onAttributeID_", &CfgStore::attributeIdFunctions},
  };

  const PointerArrayManagerT<ProgramFunctionEntry> &functions = *program.functions;
  for (uint64_t i = 0; i < functions.extent(); ++i) {
    const ProgramFunctionEntry *function = functions[i];
    if (!function) continue;
    const std::u16string_view name = function->name.view();
    bool taken = false;
    for (const TagPrefix &tag : kTagPrefixes) {
      if (!name.starts_with(tag.prefix)) continue;
      const std::u16string_view tagName = name.substr(tag.prefix.size());
      auto record = std::make_unique<StrStoreEx>();
      record->setStringAndStringLength(tagName.data(), static_cast<int64_t>(tagName.size()));
      record->setAttachedString(0, function->name);
      CfgStore::TagFunctionList &list = tagFunctionList(store, tag.kind);
      const uint64_t index = list ? list->extent() : 0;
      addRecord(list, std::move(record));
      store.tagFunctionIndexes[tag.kind].try_emplace(CfgStore::FoldedName(tagName), index); // the first record wins
      taken = true;
      break;
    }
    if (taken) continue;
    for (const NumberPrefix &number : kNumberPrefixes) {
      if (!name.starts_with(number.prefix)) continue;
      const std::u16string_view digits = name.substr(number.prefix.size());
      if (!isDigitRun(digits)) break;
      auto record = std::make_unique<NumberFunctionRecord>();
      record->functionName = function->name;
      const std::u16string text(digits);
      record->number = u16::toLong(text.c_str(), nullptr, 10);
      addRecord(store.*number.list, std::move(record));
      break;
    }
  }
}

const NumberFunctionRecord *findNumberRecord(const CfgStore::NumberFunctionList &list, int64_t n) {
  if (!list) return nullptr;
  for (uint64_t i = 0; i < list->extent(); ++i) {
    const NumberFunctionRecord *record = (*list)[i];
    if (record && record->number == n) return record;
  }
  return nullptr;
}

} // namespace

// --- program types --------------------------------------------------------------------------------------------------

KZProgramStore *CfgStore::getProgramText(int type) {
  if (type < 0 || type >= programTypeCount) return nullptr;
  if (programTypes[type]) return programTypes[type].get();

  // Kept at once: the program stays built, also when tokenizing fails.
  programTypes[type] = std::make_unique<KZProgramStore>();
  KZProgramStore *program = programTypes[type].get();

  StrStoreEx text;
  if (type < programSourceCount) {
    text.setStringAndStringLength(programSources[type].c_str(), static_cast<int64_t>(programSources[type].length));
    if (const char16_t *fallback = defaultProgramText(type); fallback && isBlank(text)) text.setString(fallback);
  } else if (type == kFunctionProgramType) {
    buildFunctionText(*this, text);
  } else {
    const StrStore &source = namedStrings[type == 5 ? 3 : type == 6 ? 2 : type == 7 ? 4 : 6];
    text.setStringAndStringLength(source.c_str(), static_cast<int64_t>(source.length));
  }

  const uint32_t options = type == kFunctionProgramType ? uint32_t{KZProgramStore::withFunctionTable} : 0u;
  program->tokenize(&text, options);
  if (program->errorInfo && program->errorInfo->hasError())
    program->errorInfo->showMessageBox(kTokenizeCaption, nullptr);

  if (type == kFunctionProgramType) {
    dropEventFunctionLists();
    buildEventFunctionLists(*this, *program);
  }
  return program;
}

void CfgStore::dropProgram(int type) {
  if (type < 0 || type >= programTypeCount) return;
  programTypes[type].reset();
  if (type == kFunctionProgramType) dropEventFunctionLists();
}

// --- program sources and named strings ------------------------------------------------------------------------------

int CfgStore::setProgramSource(int target, const char16_t *text) {
  const bool hasText = text && *text;
  switch (target) {
  case 1:
    if (hasText) validationModes.add(text, StringArrayStore::atEnd);
    break;
  case 2:
    if (hasText) doctypeDeclarations.add(text, StringArrayStore::atEnd);
    break;
  case 3:
  case 4:
  case 5:
  case 6:
  case 7: setSourceText(target - 3, text, target - 3); break;
  case 10:
    if (hasText) fontFamilies.add(text, 0);
    else fontFamilies.clear();
    break;
  case 11:
    if (hasText) list11.add(text, 0);
    break;
  case 13:
    if (hasText) nsgmlsDoctypes.add(text, 0);
    break;
  case 14:
    if (hasText) knownXmlDoctypes.add(text, 0);
    break;
  case 15:
    if (hasText) knownXmlMarkers.add(text, 0);
    break;
  case 17:
  case 18: {
    std::unique_ptr<StringArrayStore> &list = target == 17 ? extraMediaTypesA : extraMediaTypesB;
    if (!list) list = std::make_unique<StringArrayStore>();
    if (hasText) list->add(text, StringArrayStore::refuseEqual);
    break;
  }
  case 19:
    if (hasText) {
      programSources[0].appendText(text);
      dropProgram(0);
    }
    break;
  case 20:
    if (hasText) recommendedDoctypes.add(text, StringArrayStore::atEnd);
    break;
  default: break;
  }
  return 0;
}

void CfgStore::setSourceText(int source, const char16_t *text, int type) {
  if (source < 0 || source >= programSourceCount) return;
  if (sameText(programSources[source], viewOf(text))) return;
  programSources[source].setString(text);
  dropProgram(type);
}

void CfgStore::setNamedString(int k, const char16_t *text) {
  if (k < 0 || k >= namedStringCount) return;
  if (sameText(namedStrings[k], viewOf(text))) return;
  namedStrings[k].setString(text);
  dropNamedProgram(k);
}

void CfgStore::setNamedStringStore(int k, const StrStore &text) {
  if (k < 0 || k >= namedStringCount) return;
  if (sameText(namedStrings[k], text.view())) return;
  namedStrings[k].setStringAndStringLength(text.c_str(), static_cast<int64_t>(text.length));
  dropNamedProgram(k);
}

void CfgStore::dropNamedProgram(int k) {
  markChanged();
  const int type = programTypeOfNamedString(k);
  if (type >= 0) dropProgram(type);
}

// --- flag descriptions, validation modes, excluded keywords ---------------------------------------------------------

const char16_t *CfgStore::getSlotString(int flagNumber) const {
  uint64_t slot = 0;
  if (flagNumber >= 1 && flagNumber <= kFirstHighSlot) slot = static_cast<uint64_t>(flagNumber - 1);
  else if (flagNumber >= kFirstHighFlag && flagNumber <= kFirstHighFlag + (flagSlotCount - kFirstHighSlot - 1))
    slot = static_cast<uint64_t>(flagNumber - kFirstHighFlag + kFirstHighSlot);
  if (slot >= flagDescriptions.extent()) return nullptr;
  const StrStore *text = flagDescriptions[slot];
  return text ? text->c_str() : nullptr;
}

void CfgStore::setSlotString(int flagNumber, const char16_t *text) {
  uint64_t slot;
  if (flagNumber >= 1 && flagNumber < kFirstHighSlot) slot = static_cast<uint64_t>(flagNumber - 1);
  else if (flagNumber >= kFirstHighFlag && flagNumber < kFirstHighFlag + (flagSlotCount - kFirstHighSlot - 1))
    slot = static_cast<uint64_t>(flagNumber - kFirstHighFlag + kFirstHighSlot);
  else return;
  if (slot < flagDescriptions.allocated && flagDescriptions[slot]) {
    flagDescriptions[slot]->setString(text);
    return;
  }
  auto description = std::make_unique<StrStore>(text, StrStore::exact);
  if (flagDescriptions.setPointer(description.get(), slot, true)) description.release(); // the array owns it now
}

const char16_t *CfgStore::getValidationModeName(int64_t i) const {
  if (i < 0) return nullptr;
  const StringArrayItem *item = validationModes.itemAt(static_cast<uint64_t>(i));
  return item ? item->text.c_str() : nullptr;
}

void CfgStore::appendExcludedKeyword(int flag, const char16_t *word) {
  if (flag != 0) return;
  if (!excludedKeywords.isEmpty()) excludedKeywords.appendChar(u',');
  excludedKeywords.appendText(word);
}

// --- event functions ------------------------------------------------------------------------------------------------

const char16_t *CfgStore::findTagEventFunction(int kind, const StrStore &tagName) const {
  if (kind < kStartTag || kind > kEndTagPre) return nullptr;
  const TagFunctionList &list = tagFunctionList(*this, kind);
  if (!list) return nullptr;
  const TagFunctionIndex &index = tagFunctionIndexes[kind];
  const auto found = index.find(tagName.view());
  if (found == index.end() || found->second >= list->extent()) return nullptr;
  const StrStoreEx *record = (*list)[found->second];
  return record ? record->getAttachedString(0) : nullptr;
}

const NumberFunctionRecord *CfgStore::findAttributeIdFunction(int64_t n) const {
  return findNumberRecord(attributeIdFunctions, n);
}

const NumberFunctionRecord *CfgStore::findAttributeValueIdFunction(int64_t n) const {
  return findNumberRecord(attributeValueIdFunctions, n);
}
