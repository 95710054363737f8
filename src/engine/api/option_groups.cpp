// The smaller option groups: tools, general, network, log, the external checkers, the topic words and the search
// engine. The validator, link-checking and HTML Tidy groups have files of their own; the registry values of every
// group are in options_registry.cpp.
#include "engine/api/option_groups.h"

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/option_xml.h"
#include "platform/text.h"

const char16_t *const defaultKeywordExcludeList =
    u"a,i,of,to,in,is,it,he,on,as,be,at,or,by,we,an,do,if,so,go,my,no,me,us,am,oh,the,and,you,that,was,for,are,"
    u"with,his,they,have,this,from,had,but,some,what,there,can,were,all,your,when,use,how,she,which,their,will,then,"
    u"them,would,these,her,him,has,could,come,did,most,who,than,may,been,any,get,where,after,only,came,our,very,just,"
    u"much,before,too,does,also,put,even,here,such,went,let,between,since,might,don't,while,seem,those,until,yet,not,"
    u"click,link,more";

namespace {

// Whether a mask asks a group without distinctions of its own for its defaults.
bool asksForDefaults(uint32_t mask) { return (mask & (OptionReset::defaults | OptionReset::byUser)) != 0; }

} // namespace

// --- tools ---------------------------------------------------------------------------------------------------------

const char16_t *ToolsOptionGroup::lineEndText() const {
  switch (convertLineEnds) {
  case 2: return u"\r";
  case 3: return u"\n";
  default: return u"\r\n";
  }
}

// --- general -------------------------------------------------------------------------------------------------------

GeneralOptionGroup::GeneralOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  resetFileNames(resetConfigurationFile | resetMessageFilterFile);
  getDefaultOutputFile(outputFile);
}

void GeneralOptionGroup::resetFileNames(uint32_t which) {
  if (which & resetConfigurationFile) getDefaultConfigurationFile(defaultConfigurationFile);
  if (which & resetMessageFilterFile) getDefaultMessageFilterFile(messageFilterFile);
}

void GeneralOptionGroup::getDefaultOutputFile(StrStore &out) const { global->buildDataPath(out, u"output.txt"); }

void GeneralOptionGroup::getDefaultConfigurationFile(StrStore &out) const {
  global->buildDataPath(out, u"brindleV260.cfg");
}

void GeneralOptionGroup::getDefaultMessageFilterFile(StrStore &out) const {
  global->buildDataPath(out, u"msgidcfg.xml");
}

void GeneralOptionGroup::readXml(const KZNodeClass &element, bool *changed) {
  bool fileChanged = false;
  // A file name counts as changed when it differs exactly from the one held.
  auto readFileName = [&](const char16_t *name, StrStore &field) {
    StrStore value;
    if (!optionxml::readText(element, name, value)) return;
    if (value.view() != field.view()) fileChanged = true;
    field = value;
  };
  readFileName(u"defaultconfigurationfilename", defaultConfigurationFile);
  optionxml::readText(element, u"defaultmsgidconfigurationfilename", messageFilterFile);
  readFileName(u"userfunctionsfilename1", userFunctionsFile1);
  readFileName(u"userfunctionsfilename2", userFunctionsFile2);
  optionxml::readFlags(element, u"flags", flags);
  optionxml::readFlags(element, u"ufsecurityflags", userFunctionSecurityFlags);
  optionxml::readText(element, u"outputfile", outputFile);
  optionxml::readText(element, u"outputviewer", outputViewer);
  if (element.findAttributeByName(u"autoloadconfig", 1))
    autoloadConfiguration = defaultConfigurationFile;
  else
    autoloadConfiguration.clear();
  if (fileChanged) changedMarker |= fileNameChanged;
  if (changed) *changed = fileChanged;
}

void GeneralOptionGroup::writeXml(KZNodeClass &element, uint32_t which) const {
  if (which & writeAutoload) element.setAttribute(u"autoloadconfig", u"autoloadconfig", 1);
  if (which & writeConfigurationFile)
    optionxml::writeText(element, u"defaultconfigurationfilename", defaultConfigurationFile);
  if (which & writeUserFunctions) {
    optionxml::writeText(element, u"userfunctionsfilename1", userFunctionsFile1);
    optionxml::writeText(element, u"userfunctionsfilename2", userFunctionsFile2);
  }
}

// --- log -----------------------------------------------------------------------------------------------------------

LogOptionGroup::LogOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  getDefaultLogFile(logFile);
}

void LogOptionGroup::getDefaultLogFile(StrStore &out) const {
  out.clear();
  global->buildDataPath(out, u"log.txt");
}

void LogOptionGroup::copyFrom(const LogOptionGroup &other) {
  if (&other == this) return;
  flags = other.flags;
  logFile = other.logFile;
}

// --- JSHint and JSLint ---------------------------------------------------------------------------------------------

NodeLinterOptionGroup::NodeLinterOptionGroup(const char16_t *options_, uint32_t flags_, const char16_t *name)
    : options(options_), flags(flags_), defaultOptions(options_), defaultFlags(flags_), xmlName(name) {
  reset(OptionReset::defaults);
}

void NodeLinterOptionGroup::reset(uint32_t mask) {
  if (!asksForDefaults(mask)) return;
  options.setString(defaultOptions);
  flags = defaultFlags;
  timeoutSeconds = 20;
}

void NodeLinterOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  StrStore optionsName(xmlName), flagsName(xmlName);
  optionsName.appendText(u"options");
  flagsName.appendText(u"flags");
  optionxml::readText(element, optionsName.c_str(), options);
  if (!optionxml::readFlags(element, flagsName.c_str(), flags) && u16::compare(xmlName, u"jslint") == 0)
    optionxml::readFlags(element, u"jslineflags", flags);
  optionxml::readInt(element, u"timeout", timeoutSeconds);
}

void NodeLinterOptionGroup::writeXml(KZNodeClass &element) const {
  StrStore optionsName(xmlName), flagsName(xmlName);
  optionsName.appendText(u"options");
  flagsName.appendText(u"flags");
  optionxml::writeText(element, optionsName.c_str(), options);
  optionxml::writeFlags(element, flagsName.c_str(), flags);
  optionxml::writeInt(element, u"timeout", timeoutSeconds);
}

// --- JavaScript Lint -----------------------------------------------------------------------------------------------

JavaScriptLintOptionGroup::JavaScriptLintOptionGroup() { reset(OptionReset::defaults); }

void JavaScriptLintOptionGroup::reset(uint32_t mask) {
  if (!asksForDefaults(mask)) return;
  flags = 0x3FFE0000;
  activeProfile.setString(u"Default");
  timeoutSeconds = 20;
  arguments.setString(u"-nologo -nofilelisting -nocontext -output-format "
                      u"\"__FILE__(__LINE__:__COL__):__ERROR_PREFIX__: __ERROR_MSG__\" --process \"%FILE%\"");
}

void JavaScriptLintOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  optionxml::readText(element, u"activeprofile", activeProfile);
  optionxml::readText(element, u"commandargs", arguments);
  optionxml::readFlags(element, u"jsflags", flags);
  optionxml::readInt(element, u"timeout", timeoutSeconds);
}

void JavaScriptLintOptionGroup::writeXml(KZNodeClass &element) const {
  optionxml::writeText(element, u"commandargs", arguments);
  optionxml::writeFlags(element, u"jsflags", flags);
  optionxml::writeInt(element, u"timeout", timeoutSeconds);
}

// --- nsgmls --------------------------------------------------------------------------------------------------------

NsgmlsOptionGroup::NsgmlsOptionGroup() { reset(OptionReset::defaults); }

void NsgmlsOptionGroup::reset(uint32_t mask) {
  if (!asksForDefaults(mask)) return;
  flags = 0x3FFF0000;
  activeProfile.setString(u"Default");
  timeoutSeconds = 20;
  arguments.setString(u"-E20");
}

void NsgmlsOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  optionxml::readText(element, u"activeprofile", activeProfile);
  optionxml::readText(element, u"commandargs", arguments);
  optionxml::readFlags(element, u"nsgmlsflags", flags);
  optionxml::readInt(element, u"timeout", timeoutSeconds);
}

void NsgmlsOptionGroup::writeXml(KZNodeClass &element) const {
  optionxml::writeText(element, u"commandargs", arguments);
  optionxml::writeFlags(element, u"nsgmlsflags", flags);
  optionxml::writeInt(element, u"timeout", timeoutSeconds);
}

// --- PHP -----------------------------------------------------------------------------------------------------------

PhpOptionGroup::PhpOptionGroup() { reset(OptionReset::defaults); }

void PhpOptionGroup::reset(uint32_t mask) {
  if (!asksForDefaults(mask)) return;
  flags = 0x3FFF0000;
  timeoutSeconds = 20;
  arguments.setString(u"-l -d display_errors=on");
}

void PhpOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  optionxml::readText(element, u"commandargs", arguments);
  if (programPath.isEmpty()) optionxml::readText(element, u"exepath", programPath);
  optionxml::readFlags(element, u"phpflags", flags);
  optionxml::readInt(element, u"timeout", timeoutSeconds);
}

void PhpOptionGroup::writeXml(KZNodeClass &element) const {
  optionxml::writeText(element, u"commandargs", arguments);
  optionxml::writeText(element, u"exepath", programPath);
  optionxml::writeFlags(element, u"phpflags", flags);
  optionxml::writeInt(element, u"timeout", timeoutSeconds);
}

// --- mobile and security -------------------------------------------------------------------------------------------

void resetTopicFlags(int32_t &flags, uint32_t mask) {
  if (asksForDefaults(mask)) flags = static_cast<int32_t>(defaultTopicFlags);
}

void readTopicFlagsXml(int32_t &flags, const KZNodeClass &element, const char16_t *attribute) {
  if (optionxml::hasResetToDefault(element)) resetTopicFlags(flags, OptionReset::defaults);
  uint32_t word = static_cast<uint32_t>(flags);
  if (optionxml::readFlags(element, attribute, word)) flags = static_cast<int32_t>(word);
}

void writeTopicFlagsXml(int32_t flags, KZNodeClass &element, const char16_t *attribute) {
  optionxml::writeFlags(element, attribute, static_cast<uint32_t>(flags));
}

// --- search engine -------------------------------------------------------------------------------------------------

SearchEngineOptionGroup::SearchEngineOptionGroup() { reset(OptionReset::defaults); }

void SearchEngineOptionGroup::reset(uint32_t mask) {
  if (!asksForDefaults(mask)) return;
  flags = 0x3FFF0000;
  keywordMaxWords = 20;
  keywordExcludeList.setString(defaultKeywordExcludeList);
}

void SearchEngineOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(OptionReset::defaults);
  optionxml::readFlags(element, u"seflags", flags);
  optionxml::readText(element, u"keywordexcludelist", keywordExcludeList);
  optionxml::readInt64(element, u"keywordmaxwords", keywordMaxWords);
}

void SearchEngineOptionGroup::writeXml(KZNodeClass &element) const {
  optionxml::writeFlags(element, u"seflags", flags);
  optionxml::writeText(element, u"keywordexcludelist", keywordExcludeList);
  optionxml::writeInt64(element, u"keywordmaxwords", keywordMaxWords);
}
