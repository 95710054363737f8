#include "engine/api/integer_values.h"

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/dll_error.h"
#include "engine/api/job_class.h"
#include "engine/api/link_check_context.h"
#include "engine/api/configuration_lists.h"
#include "engine/api/option_values.h"
#include "engine/api/result_class.h"
#include "engine/api/upper_areas.h"
#include "engine/api/value_support.h"
#include "engine/config/cfg_store.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/css_property_names.h"
#include "engine/values/element_predicates.h"
#include "engine/values/value_numbers.h"
#include "engine/values/value_sets.h"

namespace {

// The failure code of an identifier that a handle kind does not take: -3, -4 or -5.
int32_t badIdentifierCode(int32_t kind) { return -3 - kind; }

// Reports an identifier of the handle's kind that the export does not take.
int32_t badIdentifier(const ZazuverivBaseClass &object, const char16_t *location) {
  return QNBError(badIdentifierCode(object.kind), location, reasonBadIdentifier);
}

// --- configurations --------------------------------------------------------------------------------------------

// The configuration's database when a configuration file is loaded into it, else null.
CfgStore *loadedStore(const ConfigClass &configuration) {
  return configuration.store && configuration.store->loaded ? configuration.store.get() : nullptr;
}

int32_t getConfigurationInteger(ConfigClass &configuration, int32_t id, int64_t &out, const char16_t *location) {
  IntegerOption option;
  if (!lookupIntegerOption(configuration, id, option) || option.get == OptionAccess::refused)
    return QNBError(-3, location, reasonBadIdentifier);
  switch (option.get) {
  case OptionAccess::field:
    out = *option.field;
    return 0;
  case OptionAccess::special:
    switch (id) {
    case 4005:
      if (CfgStore *store = loadedStore(configuration)) out = static_cast<int64_t>(store->validationModes.count());
      return 0;
    case 4006:
      if (CfgStore *store = loadedStore(configuration)) out = store->hostFlags;
      return 0;
    case 4008:
      out = configuration.messageFilterDocument ? 1 : 0;
      return 0;
    default: // 4014: nothing to report
      return 0;
    }
  default:
    return 0;
  }
}

int32_t setConfigurationInteger(ConfigClass &configuration, int32_t id, int32_t value, const char16_t *location) {
  IntegerOption option;
  if (!lookupIntegerOption(configuration, id, option) || option.set == OptionAccess::refused)
    return QNBError(-3, location, reasonBadIdentifier);
  switch (option.set) {
  case OptionAccess::field:
    if (value >= option.setLow && value <= option.setHigh) *option.field = value;
    return 0;
  case OptionAccess::special:
    if (id == 4006) {
      if (CfgStore *store = loadedStore(configuration)) store->hostFlags |= value;
    } else if (id == 4016) {
      replaceLinkCheckRunContext(&configuration);
    }
    return 0;
  default:
    return 0;
  }
}

// --- results ---------------------------------------------------------------------------------------------------

// A count of the result's message store; 0 without one.
int64_t messageCount(const ResultClass &result, MessageCount which) {
  return result.messages ? upperAreas().messages->count(result.messages, which) : 0;
}

// The result lines after the engine wrote them (when it has not yet).
FileStore &writtenResultLines(ResultClass &result) {
  if (result.engine) upperAreas().validation->writeResults(result.engine);
  return result.resultLines;
}

bool getResultInteger(ResultClass &result, int32_t id, int64_t &out) {
  const UpperAreas &areas = upperAreas();
  switch (id) {
  case 6000: out = messageCount(result, MessageCount::errors); return true;
  case 6001: out = messageCount(result, MessageCount::warnings); return true;
  case 6002: out = static_cast<int64_t>(writtenResultLines(result).lines.inarray); return true;
  case 6003: out = messageCount(result, MessageCount::all); return true;
  case 6004:
    if (result.engine) areas.validation->writeStructureText(result.engine);
    out = static_cast<int64_t>(result.secondResultText.lines.inarray);
    return true;
  case 6006:
    out = result.structure ? areas.structure->tagCountSize(result.structure) : 0;
    return true;
  case 6007: out = messageCount(result, MessageCount::messages); return true;
  case 6008: out = messageCount(result, MessageCount::comments); return true;
  case 6009:
  case 6020: {
    if (result.engine) {
      int64_t value = id == 6009 ? areas.validation->misspelledWordCount(result.engine)
                                 : areas.validation->repeatedWordCount(result.engine);
      if (value >= 0) out = value;
    }
    return true;
  }
  case 6010: out = messageCount(result, MessageCount::groupErrors); return true;
  case 6011: out = messageCount(result, MessageCount::groupWarnings); return true;
  case 6012: out = messageCount(result, MessageCount::groupMessages); return true;
  case 6013: out = messageCount(result, MessageCount::groupComments); return true;
  case 6014:
    out = messageCount(result, MessageCount::groupErrors) + messageCount(result, MessageCount::groupWarnings) +
          messageCount(result, MessageCount::groupMessages) + messageCount(result, MessageCount::groupComments);
    return true;
  case 6016: out = result.value6016; return true;
  case 6018: out = result.value6018; return true;
  case 6019: out = result.value6019; return true;
  case 6022: out = messageCount(result, MessageCount::cssErrors); return true;
  case 6023: out = writtenResultLines(result).codePage; return true;
  case 6024: out = (writtenResultLines(result).encodingFlags & FileStore::encodingHadBom) ? 1 : 0; return true;
  case 6025: out = result.getExcerptWidth(); return true;
  default: return false;
  }
}

bool setResultInteger(ResultClass &result, int32_t id, int32_t value) {
  switch (id) {
  case 6005: return true;
  case 6015:
    if (value == 1) result.resultLines.compressBlankLines();
    return true;
  case 6017:
    if (value == 1) result.resultLines.decodeLineEntities();
    return true;
  case 6021:
    if (value != 0) result.compact();
    return true;
  case 6025: result.setExcerptWidth(value); return true;
  default: return false;
  }
}

// A field of message number of the result; false for a bad number or without a message store.
bool messageField(const ResultClass &result, int64_t number, MessageField which, int64_t &value) {
  return result.messages && upperAreas().messages->field(result.messages, number, which, value);
}

int32_t getResultIndexedInteger(ResultClass &result, int32_t id, int64_t index, int64_t &out,
                                const char16_t *location) {
  const UpperAreas &areas = upperAreas();
  int64_t value = 0;
  switch (id) {
  case 15000:
    if (messageField(result, index, MessageField::type, value)) out = value;
    return 0;
  case 15001: case 15002: case 15003: case 15004: case 15005: case 15013: case 15014: case 15015: case 15018: {
    MessageField which = MessageField::line;
    switch (id) {
    case 15001: which = MessageField::line; break;
    case 15002: which = MessageField::character; break;
    case 15003: which = MessageField::length; break;
    case 15004: which = MessageField::further1; break;
    case 15005: which = MessageField::further2; break;
    case 15013: which = MessageField::group; break;
    case 15014: which = MessageField::further3; break;
    case 15015: which = MessageField::number; break;
    default: which = MessageField::repeatCount; break;
    }
    if (messageField(result, index, which, value)) out = value;
    return 0;
  }
  case 15006: case 15007: case 15009: {
    TagCountEntry entry;
    if (!result.structure || !areas.structure->tagCountEntry(result.structure, index, entry))
      return reportDllError(-6, location,
                            u"bad index for QNBRESULTTAGCOUNTCLOSE, QNBRESULTTAGCOUNTOPEN, or QNBRESULTTAGCOUNTUSED");
    out = id == 15006 ? entry.closing : id == 15007 ? entry.opening : entry.used;
    return 0;
  }
  case 15008: {
    SymbolValueStore *symbols = result.engine ? areas.validation->symbols(result.engine) : nullptr;
    if (!symbols) return reportDllError(-7, location, u"could not get value count");
    out = symbols->getArrayCountByHandle(static_cast<int32_t>(index));
    return 0;
  }
  case 15010: case 15011: {
    int64_t first = 0;
    int64_t second = 0;
    if (result.structure && areas.structure->entryNumbers(result.structure, index, first, second))
      out = id == 15010 ? first : second;
    return 0;
  }
  case 15012:
    return 0;
  case 15016:
    out = result.counters[index]; // the counter array's own range check raises for a bad index
    return 0;
  case 15017:
    out = messageField(result, index, MessageField::flags, value) && (value & 4) ? 0 : 1;
    return 0;
  default:
    return QNBError(-5, location, reasonBadIdentifier);
  }
}

// The name queries 21012 to 21015 of a configuration, answered from the value checkers' name lists: an ARIA
// attribute, a PHP function or language construct, a text that begins with a CSS at-rule name (as written after its
// "@", which may stand before it), an htmx attribute.
bool nameQuery(int32_t id, const char16_t *text) {
  switch (id) {
  case 21012: return values::isAriaAttributeName(text);
  case 21013: return values::isPhpFunctionName(text);
  case 21014: return text && values::lookupAtRuleKind(*text == u'@' ? text + 1 : text) != 0;
  case 21015: return values::isHtmxAttributeName(text);
  default: return false;
  }
}

} // namespace

// --- jobs ----------------------------------------------------------------------------------------------------------

bool getJobInteger(JobClass &job, int32_t id, int64_t &out) {
  const JobSettings &settings = job.settings;
  switch (id) {
  case 5000: out = settings.sourceKind; return true;
  case 5001: out = settings.jobType; return true;
  case 5004: out = settings.value5004; return true;
  case 5005: out = static_cast<int32_t>(settings.jobFlags); return true;
  case 5006: out = static_cast<int64_t>(job.document.lines.inarray); return true;
  case 5007: out = settings.value5007; return true;
  case 5008: out = settings.value5008; return true;
  case 5010: out = settings.documentKindByExtension; return true;
  case 5011: out = settings.value5011; return true;
  case 5012: out = static_cast<int32_t>(settings.jobFlags3); return true;
  case 5014: out = settings.value5014; return true;
  case 5015: out = static_cast<int32_t>(settings.jobFlags2); return true;
  case 5016: out = settings.value5016; return true;
  case 5017: out = settings.value5017; return true;
  default: return false;
  }
}

bool setJobInteger(JobClass &job, int32_t id, int32_t value) {
  JobSettings &settings = job.settings;
  switch (id) {
  case 5000: settings.sourceKind = value; return true;
  case 5001:
    settings.jobType = value;
    if (value == 5) settings.lineEndChoice = JobSettings::lineEndToolsOption;
    return true;
  case 5002: settings.lineEndChoice = value; return true;
  case 5003:
    if (value == 0) job.document.clear();
    return true;
  case 5004: settings.value5004 = value; return true;
  case 5005: settings.jobFlags = static_cast<uint32_t>(value); return true;
  case 5007: settings.value5007 = value; return true;
  case 5008: setJobCodePage(job, value); return true;
  case 5009:
    if (value != 0) {
      job.document.shrinkToFit();
      settings.compact();
    }
    return true;
  case 5010: settings.documentKindByExtension = value; return true;
  case 5011: settings.value5011 = value; return true;
  case 5012: settings.jobFlags3 = static_cast<uint32_t>(value); return true;
  case 5013: setJobBomKind(job, value); return true;
  case 5014: settings.value5014 = value; return true;
  case 5015: settings.jobFlags2 = static_cast<uint32_t>(value); return true;
  case 5016: settings.value5016 = value; return true;
  case 5017: settings.value5017 = value; return true;
  default: return false;
  }
}

// --- the exports' operations ---------------------------------------------------------------------------------------

int32_t getIntegerValue(int64_t handle, int32_t id, int64_t *out) {
  static const char16_t *const location = u"QNBGetInteger";
  if (!out) return QNBError(-6, location, reasonNullPointer);
  *out = -1;
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return getConfigurationInteger(*static_cast<ConfigClass *>(object), id, *out, location);
  case ZazuverivBaseClass::kindJob:
    return getJobInteger(*static_cast<JobClass *>(object), id, *out) ? 0 : badIdentifier(*object, location);
  case ZazuverivBaseClass::kindResult:
    return getResultInteger(*static_cast<ResultClass *>(object), id, *out) ? 0 : badIdentifier(*object, location);
  default:
    return 0;
  }
}

int32_t setIntegerValue(int64_t handle, int32_t id, int32_t value) {
  static const char16_t *const location = u"QNBSetInteger";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return setConfigurationInteger(*static_cast<ConfigClass *>(object), id, value, location);
  case ZazuverivBaseClass::kindJob:
    return setJobInteger(*static_cast<JobClass *>(object), id, value) ? 0 : badIdentifier(*object, location);
  case ZazuverivBaseClass::kindResult:
    return setResultInteger(*static_cast<ResultClass *>(object), id, value) ? 0 : badIdentifier(*object, location);
  default:
    return 0;
  }
}

int32_t getIndexedInteger(int64_t handle, int32_t id, int64_t index, int64_t *out) {
  static const char16_t *const location = u"QNBGetInteger2";
  if (!out) return QNBError(-8, location, reasonNullPointer);
  *out = -1;
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    if (!getMessageFilterInteger(*static_cast<ConfigClass *>(object), id, index, *out))
      return badIdentifier(*object, location);
    return 0;
  case ZazuverivBaseClass::kindJob:
    return badIdentifier(*object, location);
  case ZazuverivBaseClass::kindResult:
    return getResultIndexedInteger(*static_cast<ResultClass *>(object), id, index, *out, location);
  default:
    return 0;
  }
}

int32_t setIndexedInteger(int64_t handle, int32_t id, int64_t index, int32_t value) {
  static const char16_t *const location = u"QNBSetInteger2";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    if (!setMessageFilterInteger(*static_cast<ConfigClass *>(object), id, index, value))
      return badIdentifier(*object, location);
    return 0;
  case ZazuverivBaseClass::kindJob:
    return badIdentifier(*object, location);
  case ZazuverivBaseClass::kindResult: {
    if (id != 15001) return badIdentifier(*object, location);
    auto &result = *static_cast<ResultClass *>(object);
    if (result.messages) upperAreas().messages->setLine(result.messages, index, value);
    return 0;
  }
  default:
    return 0;
  }
}

int32_t getTextKeyedInteger(int64_t handle, int32_t id, const char16_t *text, int64_t *out) {
  static const char16_t *const location = u"QNBGetInteger4W";
  if (!out) return QNBError(-7, location, reasonNullPointer);
  *out = -1;
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  const UpperAreas &areas = upperAreas();
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration: {
    auto &configuration = *static_cast<ConfigClass *>(object);
    if (id < 21000 || id > 21015) return badIdentifier(*object, location);
    if (id == 21004) {
      *out = messageFilterEnabledByText(configuration, text) ? 1 : 0;
    } else if (id == 21011) {
      *out = validationModePosition(configuration, text);
    } else if (id == 21009 || id == 21010) {
      *out = areas.css->functionQuery(configuration.store.get(), id, text);
    } else if (id >= 21000 && id <= 21002) {
      *out = isConfigurationMediaType(configuration, id, text) ? 1 : 0;
    } else if (id == 21003) {
      // An element of the configuration that has an end tag; else one of the built-in elements that have one.
      const int64_t named = configurationElementName(configuration, text);
      *out = named >= 0 ? named : values::isBuiltinEndTagElementName(text) ? 1 : 0;
    } else if (id == 21007) {
      // A tag name of the configuration, else a name of the built-in element lists.
      if (!text || !*text) *out = 0;
      else *out = isConfigurationTagName(configuration, text) || values::isBuiltinElementName(text) ? 1 : 0;
    } else if (id == 21005 || id == 21006) {
      // A CSS property name (21006: after a vendor prefix).
      *out = values::isCssPropertyName(text, id == 21006 ? values::propertyNameStripPrefix : 0) ? 1 : 0;
    } else if (id == 21008) {
      // A known property name that is not accepted as one (fill), after a vendor prefix.
      *out = values::isExcludedKnownPropertyName(text, values::propertyNameStripPrefix) ? 1 : 0;
    } else {
      *out = nameQuery(id, text) ? 1 : 0;
    }
    return 0;
  }
  case ZazuverivBaseClass::kindJob:
    return badIdentifier(*object, location);
  case ZazuverivBaseClass::kindResult: {
    if (id != 23000) return badIdentifier(*object, location);
    auto &result = *static_cast<ResultClass *>(object);
    SymbolValueStore *symbols = result.engine ? areas.validation->symbols(result.engine) : nullptr;
    if (!symbols) return reportDllError(-6, location, u"could not get symbol index");
    *out = symbols->getHandle(text);
    return 0;
  }
  default:
    return 0;
  }
}

int32_t setTextKeyedInteger(int64_t handle, int32_t id, const char16_t *text, int32_t value) {
  static const char16_t *const location = u"QNBSetInteger4";
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    if (id != 21004) return badIdentifier(*object, location);
    if (text) setMessageFilterByText(*static_cast<ConfigClass *>(object), text, value);
    return 0;
  case ZazuverivBaseClass::kindJob:
  case ZazuverivBaseClass::kindResult:
    return badIdentifier(*object, location);
  default:
    return 0;
  }
}

int32_t getSymbolElementInteger(int64_t handle, int32_t id, int64_t row, int64_t column, int32_t *out) {
  static const char16_t *const location = u"QNBGetInteger7";
  if (!out) return QNBError(-8, location, reasonNullPointer);
  *out = -1;
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object) return QNBError(-2, location, reasonBadHandle);
  if (object->kind != ZazuverivBaseClass::kindResult || id != 45000) return badIdentifier(*object, location);
  auto &result = *static_cast<ResultClass *>(object);
  SymbolValueStore *symbols = result.engine ? upperAreas().validation->symbols(result.engine) : nullptr;
  if (!symbols) {
    reportDllError(0, location, u"could not get symbol value");
    return 0;
  }
  int32_t value = -1;
  if (symbols->getElementIntegerByHandle(static_cast<int32_t>(row), column, value)) *out = value;
  return 0;
}
