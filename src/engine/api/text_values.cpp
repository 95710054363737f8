#include "engine/api/text_values.h"

#include "base/charsets.h"
#include "base/document_sniff.h"
#include "base/kz_node.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/api/api_ids.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_lists.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_windows.h"
#include "engine/api/host_services.h"
#include "engine/api/job_class.h"
#include "engine/api/option_values.h"
#include "engine/api/options_export.h"
#include "engine/api/path_map.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/api/value_support.h"
#include "engine/config/cfg_store.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/named_colours.h"
#include "platform/text.h"

namespace {

// The note on HTML5 as a living standard (17013).
constexpr const char16_t *html5Note =
    u"HTML5 is a living standard: it keeps changing, and it has no fixed final version the way earlier HTML "
    u"versions had.\n"
    u"The checks for HTML5 documents follow the standard as it stood when this version of the program was made.\n"
    u"Newer features may be reported until the configuration is updated.";
// The edition of the product (17015).
constexpr const char16_t *editionName = u" Professional ";

// A copy of text in the engine state's ring (null stays null).
const char16_t *ringCopy(const char16_t *text) {
  EngineGlobals *globals = engineGlobals();
  return globals ? globals->keepText(text) : nullptr;
}
const char16_t *ringCopy(const StrStore &text) { return ringCopy(text.c_str()); }

// Reports a getter's failure and gives null.
const char16_t *getterFailure(const char16_t *location, QNBErrorReason reason) {
  QNBError(0, location, reason);
  return nullptr;
}

// The line index of lines, or null for a bad index.
const char16_t *lineAt(FileStore &lines, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= lines.lines.inarray) return nullptr;
  return lines.getLineText(static_cast<uint64_t>(index));
}

// --- configurations ---

const char16_t *getConfigurationText(ConfigClass &configuration, int32_t id, const char16_t *location) {
  TextOption option;
  if (!lookupTextOption(configuration, id, option) || option.get == OptionAccess::refused)
    return getterFailure(location, reasonBadIdentifier);
  if (option.get == OptionAccess::field) return option.field->c_str();
  switch (id) {
  case 7001: {
    if (!(configuration.store && configuration.store->loaded))
      configurationOperation(0, configuration.handleIndex, cfgLoad);
    return configuration.store ? configuration.store->fileName.c_str() : nullptr;
  }
  case 7009:
    return ringCopy(StrStore(configuration.linkChecking.httpTimeoutSeconds));
  default:
    return option.constant;
  }
}

int32_t setConfigurationText(ConfigClass &configuration, int32_t id, const char16_t *text,
                             const char16_t *location) {
  TextOption option;
  if (!lookupTextOption(configuration, id, option) || option.set == OptionAccess::refused)
    return QNBError(-3, location, reasonBadIdentifier);
  switch (option.set) {
  case OptionAccess::field:
    option.field->setString(text);
    return 0;
  case OptionAccess::special:
    if (id == 7009) {
      configuration.linkChecking.httpTimeoutSeconds = u16::toInt(text);
      return 0;
    }
    if (id == 7114 || id == 7115) {
      // 7114 imports a file that another program names (the editor's "-veofile"): outside input.
      const uint32_t flags = id == 7114 ? 8 | importFromOutside : 0x30;
      return importEngineOptions(0, StrStore(text), &configuration, flags) < 0 ? 1 : 0;
    }
    return 0;
  default:
    return 0;
  }
}

const char16_t *getConfigurationIndexedText(ConfigClass &configuration, int32_t id, int64_t index,
                                            const char16_t *location) {
  switch (id) {
  case 11000:
    return validationModeName(configuration, index);
  case 11001:
    return messageFilterExample(configuration, index);
  case 11002:
  case 11003: {
    const StrStore *field = configuration.tidy.getProfileField(
        index, id == 11002 ? TidyOptionGroup::profileName : TidyOptionGroup::profileHint);
    return field ? field->c_str() : nullptr;
  }
  case 11004: {
    return configuration.store ? configuration.store->getSlotString(static_cast<int32_t>(index)) : nullptr;
  }
  default:
    return getterFailure(location, reasonBadIdentifier);
  }
}

// --- jobs ---

} // namespace

const char16_t *jobValidationModeName(const JobClass &job) {
  if (job.settings.value5004 == -1) return u"(default)";
  EngineGlobals *globals = engineGlobals();
  CfgStore *store = globals ? globals->getDefaultCfgStore() : nullptr;
  return store ? store->getValidationModeName(job.settings.value5004) : nullptr;
}

namespace {

const char16_t *getJobText(JobClass &job, int32_t id, const char16_t *location) {
  JobSettings &settings = job.settings;
  switch (id) {
  case 8000: return settings.sourceName.c_str();
  case 8001: return settings.outputFile.c_str();
  case 8003: return settings.sourceName.isEmpty() ? nullptr : ringCopy(job.getSourceExtension());
  case 8004: return settings.secondName.c_str();
  case 8005: return settings.string8005.c_str();
  case 8007: {
    StrStore text;
    getJobErrorText(job, text);
    return ringCopy(text);
  }
  case 8008: return settings.listText.c_str();
  case 8010: return job.getDocumentName();
  case 8011: return jobValidationModeName(job);
  case 8012: return settings.variables ? settings.variables->getStringValue(u"custommsgformat") : nullptr;
  default: return getterFailure(location, reasonBadIdentifier);
  }
}

bool setJobText(JobClass &job, int32_t id, const char16_t *text, int32_t &result) {
  JobSettings &settings = job.settings;
  result = 0;
  switch (id) {
  case 8000: {
    settings.sourceName.setString(text);
    settings.dropSourceCaches();
    StrStore extension;
    extension.getFileExtension(settings.sourceName, 2 | 8);
    settings.documentKindByExtension = classifyHtmlExtension(extension);
    return true;
  }
  case 8001: settings.outputFile.setString(text); return true;
  case 8002: job.document.addLineText(StrStore(text), 0); return true;
  case 8004: settings.secondName.setString(text); return true;
  case 8005: settings.string8005.setString(text); return true;
  case 8006: {
    if (!text || !text[0]) return true;
    int32_t codePage = codePageFromEncodingLabel(text);
    setJobCodePage(job, codePage < 0 ? 65001 : codePage);
    result = 1;
    return true;
  }
  case 8008: {
    StrStore list(text);
    list.appendChar(u';');
    settings.listText.setString(list.c_str(), static_cast<int64_t>(list.length));
    return true;
  }
  case 8009:
    if (!job.headerLines) job.headerLines = std::make_unique<FileStore>();
    job.headerLines->addLineText(StrStore(text), 0);
    return true;
  case 8012:
    job.ensureVariables();
    settings.variables->setStringValue(u"custommsgformat", text);
    return true;
  default:
    return false;
  }
}

// --- results ---

const char16_t *getResultText(ResultClass &result, int32_t id, const char16_t *location) {
  switch (id) {
  case 9004: return result.documentAddress ? result.documentAddress->c_str() : nullptr;
  case 9005: return result.string9005 ? result.string9005->c_str() : u"";
  case 9006: {
    const ErrorInfo *errors = result.secondAddressRecord.errors.get();
    if (!errors || !errors->hasError()) return nullptr;
    StrStore text;
    errors->appendText(text);
    return ringCopy(text);
  }
  default: return getterFailure(location, reasonBadIdentifier);
  }
}

// Result text 9004: the address without its fragment, parsed, and mapped through the path map.
} // namespace

void setDocumentAddress(ResultClass &result, const char16_t *text) {
  StrStore address(text);
  int64_t hash = address.find(u"#", 0);
  if (hash >= 0) address.getSubString(address, 0, hash, 0);
  if (!result.documentAddress) result.documentAddress = std::make_unique<StrStore>();
  *result.documentAddress = address;
  result.addressFlags[0] = 0x66;
  result.addressFlags[1] = 0;
  result.addressMapped = 0;
  result.documentAddressRecord.reset();
  auto record = std::make_unique<UrlRecord>();
  if (record->parse(address.c_str(), nullptr)) result.documentAddressRecord = std::move(record);
  StrStore mapped;
  if (mapThroughPathMap(address.c_str(), mapped)) {
    if (!result.mappedAddress) result.mappedAddress = std::make_unique<StrStore>();
    *result.mappedAddress = mapped;
    result.addressMapped = 1;
    result.addressFlags[0] |= 0x100;
    if (mapped.beginsWithNoCase(u"http:") || mapped.beginsWithNoCase(u"https:")) result.addressFlags[1] |= 0x100;
  } else {
    result.mappedAddress.reset();
  }
}

namespace {

bool setResultText(ResultClass &result, int32_t id, const char16_t *text) {
  switch (id) {
  case 9000: result.resultLines.addLineText(StrStore(text), 0); return true;
  case 9001: result.resultLines.addLineText(StrStore(text), FileStore::addKeepOpen); return true;
  case 9002: result.secondResultText.addLineText(StrStore(text), 0); return true;
  case 9003: result.secondResultText.addLineText(StrStore(text), FileStore::addKeepOpen); return true;
  case 9004: setDocumentAddress(result, text); return true;
  default: return false;
  }
}

const char16_t *messageText(ResultClass &result, int64_t number, MessageText which) {
  return result.messages ? upperAreas().messages->text(result.messages, number, which) : nullptr;
}

const char16_t *getResultIndexedText(ResultClass &result, int32_t id, int64_t index, const char16_t *location) {
  const UpperAreas &areas = upperAreas();
  switch (id) {
  case 12000:
    if (result.engine) areas.validation->writeResults(result.engine);
    return lineAt(result.resultLines, index);
  case 12001:
    return messageText(result, index, MessageText::text);
  case 12002:
    if (result.engine) areas.validation->writeStructureText(result.engine);
    return lineAt(result.secondResultText, index);
  case 12003: {
    TagCountEntry entry;
    if (!result.structure || !areas.structure->tagCountEntry(result.structure, index, entry)) {
      reportDllError(0, location, u"bad index for QNBRESULTTAGCOUNTTAGNAME");
      return nullptr;
    }
    return entry.name;
  }
  case 12004: {
    if (!messageText(result, index, MessageText::text)) return nullptr;
    const char16_t *category = messageText(result, index, MessageText::category);
    return category ? category : u"";
  }
  case 12005:
    return result.getDocumentListLine(index);
  case 12006:
    return messageText(result, index, MessageText::second);
  case 12007:
    return result.getMessageLine(index);
  case 12008: {
    const char16_t *third = messageText(result, index, MessageText::third);
    return third && third[0] ? third : messageText(result, index, MessageText::text);
  }
  default:
    return getterFailure(location, reasonBadIdentifier);
  }
}

// The whole value of the variable with that symbol number as text; null for a bad number.
const char16_t *symbolValueText(SymbolValueStore &symbols, int32_t symbol) {
  const int list = (symbol >> 24) & 0xFF;
  const int64_t position = symbol & 0xFFFFFF;
  if (symbol < 0 || list >= SymbolValueStore::listCount) return nullptr;
  PointerArrayManagerT<ValueClass> &entries = symbols.lists[list];
  if (static_cast<uint64_t>(position) >= entries.inarray) return nullptr;
  ValueClass *value = entries[static_cast<uint64_t>(position)];
  if (!value) return nullptr;
  if (value->pending) symbols.settlePending();
  if (value->isString()) return value->text ? value->text->c_str() : u"";
  if (StrStore *number = value->numberText()) return number->c_str();
  StrStore text;
  value->appendDisplayText(text);
  return ringCopy(text);
}

// --- engine-wide names ---

const char16_t *jobTypeName(int32_t type) {
  static const char16_t *const names[] = {
      u"Quick Lowercase Tags Tool",
      u"Quick Uppercase Tags Tool",
      u"Quick Remove Tags Tool",
      u"Quick Template Tool",
      u"Convert Text File Format Tool",
      u"Validate",
      u"Check Links in Link Cache",
      u"Extract Links",
      u"Spell Check",
      u"Check Style Sheet",
      u"Quick Quote Attribute Values Tool",
      u"HTML Tidy Tool (with dialog)",
      u"HTML Tidy Tool (no dialog)",
      u"Lint JavaScript",
      u"Extract Links - Text List",
      u"Apply Path Mapping",
      u"(not available or unknown jobtype)",
      u"Check Cache Manifest",
      u"Check JSON",
      u"Check robots.txt",
  };
  if (type < 1 || type > 20) return u"(not available or unknown jobtype)";
  return names[type - 1];
}

} // namespace

// --- QNBGetStringW and QNBSetStringW -------------------------------------------------------------------------------

const char16_t *getTextValue(int64_t handle, int32_t id) {
  static const char16_t *const location = u"QNBGetStringW";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return getterFailure(location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return getConfigurationText(*static_cast<ConfigClass *>(object), id, location);
  case ZazuverivBaseClass::kindJob:
    return getJobText(*static_cast<JobClass *>(object), id, location);
  case ZazuverivBaseClass::kindResult:
    return getResultText(*static_cast<ResultClass *>(object), id, location);
  default:
    return nullptr;
  }
}

int32_t setTextValue(int64_t handle, int32_t id, const char16_t *text) {
  static const char16_t *const location = u"QNBSetString";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  int32_t result = 0;
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return setConfigurationText(*static_cast<ConfigClass *>(object), id, text, location);
  case ZazuverivBaseClass::kindJob:
    if (!setJobText(*static_cast<JobClass *>(object), id, text, result)) return QNBError(-4, location, reasonBadIdentifier);
    return result;
  case ZazuverivBaseClass::kindResult:
    if (!setResultText(*static_cast<ResultClass *>(object), id, text)) return QNBError(-5, location, reasonBadIdentifier);
    return 0;
  default:
    return 0;
  }
}

// --- indexed texts -------------------------------------------------------------------------------------------------

const char16_t *getIndexedText(int64_t handle, int32_t id, int64_t index) {
  static const char16_t *const location = u"QNBGetString2W";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return getterFailure(location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return getConfigurationIndexedText(*static_cast<ConfigClass *>(object), id, index, location);
  case ZazuverivBaseClass::kindJob:
    if (id != 10000) return getterFailure(location, reasonBadIdentifier);
    return lineAt(static_cast<JobClass *>(object)->document, index);
  case ZazuverivBaseClass::kindResult:
    return getResultIndexedText(*static_cast<ResultClass *>(object), id, index, location);
  default:
    return nullptr;
  }
}

int32_t setIndexedText(int64_t handle, int32_t id, int64_t index, const char16_t *text) {
  static const char16_t *const location = u"QNBSetString2";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    if (id != 11001) return QNBError(-3, location, reasonBadIdentifier);
    setMessageFilterExample(*static_cast<ConfigClass *>(object), index, text);
    return 0;
  case ZazuverivBaseClass::kindJob:
    if (id != 10001) return QNBError(-4, location, reasonBadIdentifier);
    if (index < 0) return -1;
    return static_cast<JobClass *>(object)->document.setLine(StrStore(text), static_cast<uint64_t>(index)) ? 0 : -1;
  case ZazuverivBaseClass::kindResult:
    return QNBError(-5, location, reasonBadIdentifier);
  default:
    return 0;
  }
}

// --- engine-wide texts ---------------------------------------------------------------------------------------------

const char16_t *getEngineText(int32_t id) {
  static const char16_t *const location = u"QNBGetString3W";
  if (!engineLazyInit()) return nullptr;
  EngineGlobals &globals = *engineGlobals();
  switch (id) {
  case 17000: return u"26.0200";
  case 17001: return u"2026";
  case 17003:
  case 17004: return u"";
  case 17006: return globals.hostVersion.c_str();
  case 17007: return globals.hostVersionNote.c_str();
  case 17013: return html5Note;
  case 17014: {
    StrStore note(html5Note);
    note.replaceChar(u'\n', u' ');
    note.trim();
    return ringCopy(note);
  }
  case 17015: {
    StrStore edition(editionName);
    edition.trim();
    return ringCopy(edition);
  }
  default:
    QNBError(-3, location, reasonBadIdentifier);
    return nullptr;
  }
}

int64_t setEngineText(int32_t id, const char16_t *text) {
  static const char16_t *const location = u"QNBSetString3W";
  if (!engineLazyInit()) return QNBError(-2, location, reasonBadIdentifier);
  EngineGlobals &globals = *engineGlobals();
  std::lock_guard<std::mutex> lock(globals.string3Mutex);
  int32_t form = 0;
  bool queue = false;
  switch (id) {
  case 17002: form = 0; queue = true; break;
  case 17005: form = 1; queue = true; break;
  case 17008: form = 0; break;
  case 17009: form = 1; break;
  case 17018: form = 2; break;
  case 17006: globals.hostVersion.setString(text); return 0;
  case 17007: globals.hostVersionNote.setString(text); return 0;
  case 17010: case 17011: case 17012: case 17016: return 0;
  default: return QNBError(-2, location, reasonBadIdentifier);
  }
  if (!text || !text[0]) return 0;
  if (queue && globals.runningLinkChecks.load() > 0)
    return reportDllError(-3, location,
                          u"cannot add a link while link check is running unless \"EX\" commands are used");
  if (!globals.linkArray) return 0;
  return upperAreas().linkChecks->addLink(globals.linkArray, text, form, !queue, queue);
}

// --- symbol values -------------------------------------------------------------------------------------------------

const char16_t *getSymbolText(int64_t handle, int32_t id, int32_t symbol, int64_t element) {
  static const char16_t *const location = u"QNBGetString4W";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return getterFailure(location, reasonBadHandle);
  if (object->kind != ZazuverivBaseClass::kindResult || id != 20000)
    return getterFailure(location, reasonBadIdentifier);
  auto &result = *static_cast<ResultClass *>(object);
  SymbolValueStore *symbols = result.engine ? upperAreas().validation->symbols(result.engine) : nullptr;
  if (!symbols) {
    reportDllError(0, location, u"could not get symbol value");
    return nullptr;
  }
  if (element < 0) return symbolValueText(*symbols, symbol);
  StrStore *text = symbols->getElementTextByHandle(symbol, element);
  return text ? text->c_str() : nullptr;
}

// --- texts keyed by a text -----------------------------------------------------------------------------------------

const char16_t *getTextKeyedText(int32_t id, const char16_t *text) {
  static const char16_t *const location = u"QNBGetString5W";
  if (!engineLazyInit()) return nullptr;
  EngineGlobals &globals = *engineGlobals();
  const UpperAreas &areas = upperAreas();
  auto linkText = [&](LinkText which) -> const char16_t * {
    StrStore out;
    if (!text || !globals.linkArray || !areas.linkChecks->linkText(globals.linkArray, text, which, out))
      return nullptr;
    return ringCopy(out);
  };
  // The CSS reference store of the default configuration (these questions name no handle).
  auto cssReference = [&]() -> const char16_t * {
    CfgStore *store = globals.defaultConfiguration ? globals.defaultConfiguration->store.get() : nullptr;
    return store ? areas.css->referenceTextOf(store, id, text) : nullptr;
  };
  auto pathMapTarget = [&](PathMapPreference preference) -> const char16_t * {
    const KZNodeClass *row = findPathMapEntry(linkCheckPathMap(), text, preference);
    if (!row) return nullptr;
    globals.pathMapBase.setString(row->getAttributeValue(u"basebeginswith", 0));
    return row->getAttributeValue(u"mapto", 0);
  };
  switch (id) {
  case 24000: return linkText(LinkText::status);
  case 24001: return linkText(LinkText::form4);
  case 24002: return linkText(LinkText::redirects);
  case 24003: return pathMapTarget(PathMapPreference::first);
  case 24004: return linkText(LinkText::contentType);
  case 24005: {
    if (!text) return nullptr;
    StrStore decoded(text);
    decoded.decodeEntities(0);
    return ringCopy(decoded);
  }
  case 24006: {
    if (!text) return nullptr;
    StrStore mapped;
    mapThroughPathMap(text, mapped);
    return ringCopy(mapped);
  }
  case 24007: return pathMapTarget(PathMapPreference::toWeb);
  case 24008: return cssReference();
  case 24009: return nullptr;
  case 24010: return pathMapTarget(PathMapPreference::toLocal);
  case 24011: return cssReference();
  case 24012: return values::namedColorHexValue(text);
  case 24013: return cssReference();
  case 24014: return cssReference();
  case 24015: return cssReference();
  case 24016: return cssReference();
  default:
    QNBError(-3, location, reasonBadIdentifier);
    return nullptr;
  }
}

// --- names ---------------------------------------------------------------------------------------------------------

const char16_t *getNameText(int32_t id, int32_t number) {
  static const char16_t *const location = u"QNBGetString6W";
  switch (id) {
  case 27000: {
    static const char16_t *const names[] = {u"Error", u"Warning", u"Comment", u"Message", u"Default"};
    if (number >= 1 && number <= 5) return names[number - 1];
    StrStore text(u"bad arg (message type) for QNBMSGTYPESTRING; arg is ");
    text.appendInt(number);
    reportDllError(-2, location, text.c_str());
    return nullptr;
  }
  case 27001: {
    StrStore tags;
    if (number & 1) tags.appendText(u"[CSS]");
    if (number & 2) tags.appendText(u"[ACCESSIBILITY]");
    if (!engineLazyInit()) return nullptr;
    return ringCopy(tags);
  }
  case 27002:
    return jobTypeName(number);
  case 27003:
    return upperAreas().messages->sourceName(number);
  default:
    QNBError(-3, location, reasonBadIdentifier);
    return nullptr;
  }
}

// --- link settings -------------------------------------------------------------------------------------------------

int32_t setLinkSettingText(int32_t id, int64_t linkIndex, const char16_t *text) {
  static const char16_t *const location = u"QNBSetString7W";
  struct Row {
    LinkSetting setting;
    const char16_t *failure;
  };
  static const Row rows[] = {
      {LinkSetting::userName, u"failed to set link username"},
      {LinkSetting::password, u"failed to set link password"},
      {LinkSetting::userAgent, u"failed to set link agent"},
      {LinkSetting::acceptLanguage, u"failed to set link accept-language"},
      {LinkSetting::use, u"failed to set link use"},
      {LinkSetting::expectedMediaType, u"failed to set link media type"},
  };
  if (id < 28000 || id > 28005) return QNBError(-2, location, reasonBadIdentifier);
  if (!text) return 0;
  const Row &row = rows[id - 28000];
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  if (!globals || !globals->linkArray ||
      !upperAreas().linkChecks->setLinkSetting(globals->linkArray, linkIndex, row.setting, text))
    return reportDllError(-3, location, row.failure);
  return 0;
}

// --- resolved addresses --------------------------------------------------------------------------------------------

const char16_t *getResolvedText(int64_t handle, int32_t id, const char16_t *text) {
  static const char16_t *const location = u"QNBGetString8W";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return getterFailure(location, reasonBadHandle);
  if (object->kind != ZazuverivBaseClass::kindResult || (id != 42000 && id != 42001))
    return getterFailure(location, reasonBadIdentifier);
  return resolveAgainstResult(*static_cast<ResultClass *>(object), id, text);
}

const char16_t *resolveAgainstResult(ResultClass &result, int32_t id, const char16_t *text) {
  StrStore relative(text);
  if (id == 42000) {
    relative.decodeEntities(0);
    relative.trim();
  }
  if (relative.beginsWithNoCase(u"data:") || relative.beginsWithNoCase(u"mailto:")) return ringCopy(relative);
  const UrlRecord *base = result.documentAddressRecord.get();
  const bool localBase = base && base->scheme && base->scheme->view() == u"file";
  if (base && !localBase) {
    UrlRecord resolved;
    if (!resolved.parse(relative.c_str(), base)) {
      result.value6016 = apiids::urlNotResolved;
      return nullptr;
    }
    result.value6016 = apiids::urlResolved;
    StrStore out;
    resolved.serialize(out, 0, nullptr);
    return ringCopy(out);
  }
  const char16_t *baseText = result.documentAddress ? result.documentAddress->c_str()
                                                    : u"[can't compute; base URL not available]";
  StrStore out;
  const int status = resolveRelativePath(out, baseText, relative.c_str(), result.addressFlags[0]);
  result.value6016 = status;
  return status < 0 ? nullptr : ringCopy(out);
}

// --- job variables -------------------------------------------------------------------------------------------------

int32_t setJobVariableText(int64_t handle, int32_t id, const char16_t *name, const char16_t *text) {
  static const char16_t *const location = u"QNBSetString8W";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return QNBError(-3, location, reasonBadIdentifier);
  case ZazuverivBaseClass::kindJob: {
    if (id != 37000) return QNBError(-4, location, reasonBadIdentifier);
    auto &job = *static_cast<JobClass *>(object);
    if (!name || !text) return 0;
    job.ensureVariables();
    job.settings.variables->setStringValue(name, text);
    if (u16::compareNoCase(name, u"httpheadercharset") == 0) {
      for (const char16_t *unicode : {u"utf-8", u"utf-16", u"utf-16le", u"utf-16be"}) {
        if (u16::compareNoCase(text, unicode) == 0) job.settings.jobFlags |= settings::jobUnicodeDocument;
      }
    }
    return 0;
  }
  case ZazuverivBaseClass::kindResult:
    return QNBError(-5, location, reasonBadIdentifier);
  default:
    return 0;
  }
}

// --- message formats -----------------------------------------------------------------------------------------------

const char16_t *getMessageFormatText(int64_t handle, int32_t id, int64_t index, const char16_t *format) {
  static const char16_t *const location = u"QNBGetString9W";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return getterFailure(location, reasonBadHandle);
  if (object->kind != ZazuverivBaseClass::kindResult || id != 49000)
    return getterFailure(location, reasonBadIdentifier);
  auto &result = *static_cast<ResultClass *>(object);
  StrStore out;
  if (!result.messages || !upperAreas().messages->expandTemplate(result.messages, index, format ? format : u"", out))
    return u"";
  return ringCopy(out);
}

// --- host callbacks ------------------------------------------------------------------------------------------------

int32_t setHostPointer(int32_t id, void *pointer) {
  static const char16_t *const location = u"QNBSetPointer";
  if (!engineLazyInit()) return QNBError(-3, location, reasonSetPointer);
  EngineGlobals &globals = *engineGlobals();
  switch (id) {
  case 30000: globals.hostCallback30000 = reinterpret_cast<HostTextCallbackA>(pointer); return 0;
  case 30002: globals.hostCallback30002 = reinterpret_cast<HostTextCallbackW>(pointer); return 0;
  case 30003: globals.hostCallback30003 = reinterpret_cast<HostTextQueryCallback>(pointer); return 0;
  case apiids::hostWindowsPointer: declareHostWindows(pointer != nullptr); return 0;
  case apiids::linkCheckProgressPointer:
    hostServices().postLinkCheckMessage =
        reinterpret_cast<void (*)(int64_t, int32_t, int32_t, const char16_t *)>(pointer);
    return 0;
  default: return QNBError(-3, location, reasonBadIdentifier);
  }
}
