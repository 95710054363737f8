// The registry values of the option groups, in the order of reading (and, where it differs, of writing), and the
// whole read and write of a configuration's options.
#include "engine/api/options_registry.h"

#include <string>

#include "base/exception.h"
#include "base/global_config.h"
#include "base/registry_access.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/option_groups.h"
#include "engine/config/cfg_store.h"
#include "platform/system_info.h"
#include "platform/system_sounds.h"

namespace {

// Read modes: "back" writes a missing value back; a path or program value is read without; the proxy credentials
// are kept in protected form and not written back.
constexpr uint32_t back = RegistryAccess::writeBack;
constexpr uint32_t plain = 0;
constexpr uint32_t secret = RegistryAccess::protectedText;

// The product key's value that every read of the options sets.
constexpr const char16_t *versionValueName = u"Version";
constexpr const char16_t *versionText = u"2026";

// text becomes the program called name on PATH when it is empty (and stays empty when there is none).
void defaultProgram(StrStore &text, const char16_t *name) {
  if (!text.isEmpty()) return;
  const std::u16string found = sysinfo::findProgram(name);
  text.setStringAndStringLength(found.data(), static_cast<int64_t>(found.size()));
}

// text becomes the desktop's sound of event when it is empty and the desktop has one.
void defaultSound(StrStore &text, std::u16string_view event) {
  if (!text.isEmpty()) return;
  const std::u16string found = sounds::themeSoundFile(event);
  if (!found.empty()) text.setStringAndStringLength(found.data(), static_cast<int64_t>(found.size()));
}

// The full path of a subkey of the configuration's key, from the root.
std::u16string subkeyPath(const ConfigClass &configuration, std::u16string_view subkey) {
  std::u16string path(u"\\");
  path.append(configuration.registryKeyPath.view()).append(u"\\").append(subkey);
  return path;
}

// Closes the open key and opens (creating) the subkey; whether it opened.
bool openSubkey(RegistryAccess &registry, const ConfigClass &configuration, std::u16string_view subkey) {
  const std::u16string path = subkeyPath(configuration, subkey);
  registry.closeKeys();
  registry.openKey(path, true);
  return registry.keyExists(path);
}

// The key that holds "EngineOptionsFormPosition": "Interface", or its subkey named by the configuration's text of
// value identifier 7091 when that is not empty. Opens it when it is not the open "Interface" key.
bool openOptionsFormKey(RegistryAccess &registry, const ConfigClass &configuration) {
  if (configuration.hostName.isEmpty()) return true;
  std::u16string subkey(u"Interface\\");
  subkey.append(configuration.hostName.view());
  return openSubkey(registry, configuration, subkey);
}

// The flag word of a topic ("Mobile", "Security"): a 32-bit value "Flags".
bool readTopicFlags(RegistryAccess &registry, int32_t &flags) { return registry.readInteger(u"Flags", flags, back); }

} // namespace

// --- the groups ----------------------------------------------------------------------------------------------------

bool LogOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readUnsigned(u"Flags40", flags, back);
  ok &= registry.readString(u"LogFileV260", logFile, plain);
  return ok;
}

bool LogOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeInteger(u"Flags40", static_cast<int32_t>(flags));
  ok &= registry.writeStrStoreValue(u"LogFileV260", logFile, 0);
  return ok;
}

bool ToolsOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readString(u"DefaultTimeFormat", timeFormat, back);
  ok &= registry.readString(u"DefaultDateFormat", dateFormat, back);
  ok &= registry.readUnsigned(u"Flags40", flags, back);
  ok &= registry.readInteger(u"ConvertToolFileType", convertLineEnds, back);
  return ok;
}

bool ToolsOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"DefaultTimeFormat", timeFormat, 0);
  ok &= registry.writeStrStoreValue(u"DefaultDateFormat", dateFormat, 0);
  ok &= registry.writeInteger(u"Flags40", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"ConvertToolFileType", convertLineEnds);
  return ok;
}

bool GeneralOptionGroup::readRegistry(RegistryAccess &registry, uint32_t &globalFlags) {
  bool ok = registry.readUnsigned(u"GlobalFlagsV260", globalFlags, back);
  ok &= registry.readUnsigned(u"Flags40", flags, back);
  ok &= registry.readUnsigned(u"UFSecurityFlags", userFunctionSecurityFlags, back);
  ok &= registry.readString(u"DefaultConfigurationFileNameV260", defaultConfigurationFile, plain);
  if (defaultConfigurationFile.isEmpty()) resetFileNames(resetConfigurationFile);
  // A name that begins with one backslash (not two, which start a network path) lies in the data folder.
  const std::u16string_view name = defaultConfigurationFile.view();
  if (name.size() >= 1 && name[0] == u'\\' && (name.size() < 2 || name[1] != u'\\')) {
    StrStore inDataFolder(global->dataFolder);
    inDataFolder.appendChar(u'/').appendUnicodeString(name.substr(1));
    defaultConfigurationFile = inDataFolder;
  }
  ok &= registry.readString(u"UserFunctionsConfigFile", userFunctionsFile1, plain);
  ok &= registry.readString(u"UserFunctions2ConfigFile", userFunctionsFile2, plain);
  ok &= registry.readString(u"DefaultMsgIDConfigurationFileNameV260", messageFilterFile, plain);
  if (messageFilterFile.isEmpty()) resetFileNames(resetMessageFilterFile);
  ok &= registry.readString(u"OutputViewer", outputViewer, back);
  ok &= registry.readString(u"OutputFileV260", outputFile, plain);
  ok &= registry.readString(u"LastImportConfigFile", lastImportFile, plain);
  ok &= registry.readString(u"LastExportConfigFile", lastExportFile, plain);
  return ok;
}

bool GeneralOptionGroup::writeRegistry(RegistryAccess &registry, uint32_t globalFlags) const {
  bool ok = registry.writeInteger(u"GlobalFlagsV260", static_cast<int32_t>(globalFlags));
  ok &= registry.writeInteger(u"Flags40", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"UFSecurityFlags", static_cast<int32_t>(userFunctionSecurityFlags));
  ok &= writeFileNamesToRegistry(registry);
  ok &= registry.writeStrStoreValue(u"DefaultMsgIDConfigurationFileNameV260", messageFilterFile, 0);
  ok &= registry.writeStrStoreValue(u"OutputViewer", outputViewer, 0);
  ok &= registry.writeStrStoreValue(u"OutputFileV260", outputFile, 0);
  ok &= registry.writeStrStoreValue(u"LastImportConfigFile", lastImportFile, 0);
  ok &= registry.writeStrStoreValue(u"LastExportConfigFile", lastExportFile, 0);
  return ok;
}

bool GeneralOptionGroup::writeFileNamesToRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"DefaultConfigurationFileNameV260", defaultConfigurationFile, 0);
  ok &= registry.writeStrStoreValue(u"UserFunctionsConfigFile", userFunctionsFile1, 0);
  ok &= registry.writeStrStoreValue(u"UserFunctions2ConfigFile", userFunctionsFile2, 0);
  return ok;
}

bool ZazuverivOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readUnsigned(u"EntityFlags40", entityFlags, back);
  ok &= registry.readUnsigned(u"OutputFlags40", outputFlags, back);
  outputFlags |= outputFlagAfterRead;
  ok &= registry.readUnsigned(u"ZazuverivFlags40", validatorFlags, back);
  ok &= registry.readUnsigned(u"ZazuverivFlags250", validatorFlags2, back);
  validatorFlags2 &= ~validatorFlag2ClearedAfterRead;
  ok &= registry.readUnsigned(u"ZazuverivFlags3", validatorFlags3, back);
  ok &= registry.readInteger(u"DOCTYPE_HTML5", doctypeHtml5, back);
  ok &= registry.readUnsigned(u"StyleCheckerFlagsV50", styleCheckerFlags, back);
  ok &= registry.readUnsigned(u"ProgramFlags40", programFlags1, back);
  ok &= registry.readUnsigned(u"ProgramFlags240", programFlags2, back);
  ok &= registry.readUnsigned(u"ProgramFlags3V45", programFlags3, back);
  ok &= registry.readUnsigned(u"ProgramFlags4V45", programFlags4, back);
  ok &= registry.readUnsigned(u"ProgramFlags5V45", programFlags5, back);
  ok &= registry.readUnsigned(u"ProgramFlags6V45", programFlags6, back);
  ok &= registry.readUnsigned(u"ProgramFlags50040", programFlags500, back);
  ok &= registry.readUnsigned(u"CSSCheckerFlagsV180", cssCheckerFlags, back);
  ok &= registry.readUnsigned(u"CSSCheckerFlags2", cssCheckerFlags2, back);
  ok &= registry.readUnsigned(u"JSONCheckerFlags", jsonCheckerFlags, back);
  ok &= registry.readInteger(u"MaxMisspelledWordsInMessage", maxMisspelledWordsInMessage, back);
  ok &= registry.readString(u"RepeatedWordsAllow", repeatedWordsAllow, back);
  repeatedWordsList.clear(); // split again from the text read on first use
  ok &= registry.readString(u"ErrorsOrWarningsSound", errorsOrWarningsSound, back);
  ok &= registry.readString(u"NoErrorsOrWarningsSound", noErrorsOrWarningsSound, back);
  defaultSound(errorsOrWarningsSound, sounds::errorEvent);
  defaultSound(noErrorsOrWarningsSound, sounds::doneEvent);
  ok &= registry.readInteger(u"LineLength", lineLength, back);
  ok &= registry.readInteger(u"MaximumErrors", maximumErrors, back);
  ok &= registry.readInteger(u"MaximumWarnings", maximumWarnings, back);
  return ok;
}

bool ZazuverivOptionGroup::writeRegistry(RegistryAccess &registry) const {
  auto word = [](uint32_t flags) { return static_cast<int32_t>(flags); };
  bool ok = registry.writeInteger(u"EntityFlags40", word(entityFlags));
  ok &= registry.writeInteger(u"OutputFlags40", word(outputFlags));
  ok &= registry.writeInteger(u"ZazuverivFlags40", word(validatorFlags));
  ok &= registry.writeInteger(u"ZazuverivFlags250", word(validatorFlags2));
  ok &= registry.writeInteger(u"ZazuverivFlags3", word(validatorFlags3));
  ok &= registry.writeInteger(u"DOCTYPE_HTML5", doctypeHtml5);
  ok &= registry.writeInteger(u"StyleCheckerFlagsV50", word(styleCheckerFlags));
  ok &= registry.writeInteger(u"ProgramFlags40", word(programFlags1));
  ok &= registry.writeInteger(u"ProgramFlags240", word(programFlags2));
  ok &= registry.writeInteger(u"ProgramFlags3V45", word(programFlags3));
  ok &= registry.writeInteger(u"ProgramFlags4V45", word(programFlags4));
  ok &= registry.writeInteger(u"ProgramFlags5V45", word(programFlags5));
  ok &= registry.writeInteger(u"ProgramFlags6V45", word(programFlags6));
  ok &= registry.writeInteger(u"ProgramFlags50040", word(programFlags500));
  ok &= registry.writeInteger(u"CSSCheckerFlagsV180", word(cssCheckerFlags));
  ok &= registry.writeInteger(u"CSSCheckerFlags2", word(cssCheckerFlags2));
  ok &= registry.writeInteger(u"JSONCheckerFlags", word(jsonCheckerFlags));
  ok &= registry.writeInteger(u"MaxMisspelledWordsInMessage", maxMisspelledWordsInMessage);
  ok &= registry.writeStrStoreValue(u"RepeatedWordsAllow", repeatedWordsAllow, 0);
  ok &= registry.writeStrStoreValue(u"ErrorsOrWarningsSound", errorsOrWarningsSound, 0);
  ok &= registry.writeStrStoreValue(u"NoErrorsOrWarningsSound", noErrorsOrWarningsSound, 0);
  ok &= registry.writeInteger(u"LineLength", lineLength);
  ok &= registry.writeInteger(u"MaximumErrors", maximumErrors);
  ok &= registry.writeInteger(u"MaximumWarnings", maximumWarnings);
  return ok;
}

bool LinkCheckOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInteger(u"RedirLinkMessageType", redirectMessageType, back);
  ok &= registry.readInteger(u"HTTPTimeoutInt", httpTimeoutSeconds, back);
  ok &= registry.readInt64(u"LinkCheckWaitTime", waitTime, back);
  ok &= registry.readInteger(u"HTTPMaxSimultaneousLinkChecks", maxHttpLinkChecks, back);
  ok &= registry.readInteger(u"DNSMaxSimultaneousThreads", maxDnsThreads, back);
  ok &= registry.readString(u"ExcludeFilter", excludeFilter, back);
  ok &= registry.readString(u"AlwaysBadFilter", alwaysBadFilter, back);
  ok &= registry.readString(u"AlwaysGoodFilter", alwaysGoodFilter, back);
  ok &= registry.readInteger(u"ResponseTimeFast", responseTimeFastMs, back);
  ok &= registry.readInteger(u"ResponseTimeSlow", responseTimeSlowMs, back);
  if (maxDnsThreads < 0) maxDnsThreads = 0;
  if (maxDnsThreads > maxDnsThreadsLimit) maxDnsThreads = maxDnsThreadsLimit;
  ok &= registry.readString(u"DefaultConfigFileNameV260", pathMapFile, plain);
  if (pathMapFile.isEmpty()) reset(resetPathMapFile);
  return ok;
}

bool LinkCheckOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"RedirLinkMessageType", redirectMessageType);
  ok &= registry.writeInteger(u"HTTPTimeoutInt", httpTimeoutSeconds);
  ok &= registry.writeInt64(u"LinkCheckWaitTime", waitTime);
  ok &= registry.writeInteger(u"HTTPMaxSimultaneousLinkChecks", maxHttpLinkChecks);
  ok &= registry.writeInteger(u"DNSMaxSimultaneousThreads", maxDnsThreads);
  ok &= registry.writeStrStoreValue(u"ExcludeFilter", excludeFilter, 0);
  ok &= registry.writeStrStoreValue(u"AlwaysBadFilter", alwaysBadFilter, 0);
  ok &= registry.writeStrStoreValue(u"AlwaysGoodFilter", alwaysGoodFilter, 0);
  ok &= registry.writeStrStoreValue(u"DefaultConfigFileNameV260", pathMapFile, 0);
  ok &= registry.writeInteger(u"ResponseTimeFast", responseTimeFastMs);
  ok &= registry.writeInteger(u"ResponseTimeSlow", responseTimeSlowMs);
  return ok;
}

bool NetworkOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readInteger(u"Flags40", networkFlags, back);
  ok &= registry.readString(u"HTTPProxy", proxyHost, back);
  ok &= registry.readString(u"HTTPProxyPort", proxyPort, back);
  ok &= registry.readString(u"HTTPProxyUsername", proxyUserName, secret);
  ok &= registry.readString(u"HTTPProxyPassword", proxyPassword, secret);
  return ok;
}

bool NetworkOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeInteger(u"Flags40", networkFlags);
  ok &= registry.writeStrStoreValue(u"HTTPProxy", proxyHost, 0);
  ok &= registry.writeStrStoreValue(u"HTTPProxyPort", proxyPort, 0);
  ok &= registry.writeStrStoreValue(u"HTTPProxyUsername", proxyUserName, secret);
  ok &= registry.writeStrStoreValue(u"HTTPProxyPassword", proxyPassword, secret);
  return ok;
}

bool JavaScriptLintOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readString(u"JavaScriptLintPathV260-x64", programPath, plain);
  defaultProgram(programPath, u"jsl");
  ok &= registry.readString(u"GeneralArguments", arguments, back);
  arguments.replace(u" -process ", u" --process ");
  ok &= registry.readString(u"ActiveProfile", activeProfile, back);
  ok &= registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInteger(u"TimeoutSeconds", timeoutSeconds, back);
  return ok;
}

bool JavaScriptLintOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"JavaScriptLintPathV260-x64", programPath, 0);
  ok &= registry.writeStrStoreValue(u"GeneralArguments", arguments, 0);
  ok &= registry.writeStrStoreValue(u"ActiveProfile", activeProfile, 0);
  ok &= registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"TimeoutSeconds", timeoutSeconds);
  return ok;
}

bool NsgmlsOptionGroup::readRegistry(RegistryAccess &registry, const GlobalConfigClass &global) {
  bool ok = registry.readString(u"NsgmlsPathV260-x64", programPath, plain);
  defaultProgram(programPath, u"onsgmls");
  ok &= registry.readString(u"pubtextFolderV260-x64", pubtextFolder, plain);
  if (pubtextFolder.isEmpty()) pubtextFolder = StrStore(global.programFolder).appendText(u"/SP/pubtext");
  if (pubtextFolder.length > 1 && !pubtextFolder.removeTrailingChar(u'/')) pubtextFolder.removeTrailingChar(u'\\');
  ok &= registry.readString(u"GeneralArguments", arguments, back);
  ok &= registry.readString(u"ActiveProfile", activeProfile, back);
  ok &= registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInteger(u"TimeoutSeconds", timeoutSeconds, back);
  return ok;
}

bool NsgmlsOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"NsgmlsPathV260-x64", programPath, 0);
  ok &= registry.writeStrStoreValue(u"pubtextFolderV260-x64", pubtextFolder, 0);
  ok &= registry.writeStrStoreValue(u"GeneralArguments", arguments, 0);
  ok &= registry.writeStrStoreValue(u"ActiveProfile", activeProfile, 0);
  ok &= registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"TimeoutSeconds", timeoutSeconds);
  return ok;
}

bool NodeLinterOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readString(u"OptionsNodeJS", options, back);
  ok &= registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInteger(u"TimeoutSeconds", timeoutSeconds, back);
  return ok;
}

bool NodeLinterOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"OptionsNodeJS", options, 0);
  ok &= registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"TimeoutSeconds", timeoutSeconds);
  return ok;
}

bool PhpOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readString(u"PHPPath", programPath, plain);
  defaultProgram(programPath, u"php");
  ok &= registry.readString(u"GeneralArguments", arguments, back);
  ok &= registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInteger(u"TimeoutSeconds", timeoutSeconds, back);
  return ok;
}

bool PhpOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"PHPPath", programPath, 0);
  ok &= registry.writeStrStoreValue(u"GeneralArguments", arguments, 0);
  ok &= registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"TimeoutSeconds", timeoutSeconds);
  return ok;
}

bool SearchEngineOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readString(u"KeywordExcludelist", keywordExcludeList, back);
  ok &= registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInt64(u"KeywordMaxWords", keywordMaxWords, back);
  return ok;
}

bool SearchEngineOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"KeywordExcludelist", keywordExcludeList, 0);
  ok &= registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInt64(u"KeywordMaxWords", keywordMaxWords);
  return ok;
}

bool TidyOptionGroup::readRegistry(RegistryAccess &registry) {
  bool ok = registry.readString(u"TidyPathV260-x64", programPath, plain);
  defaultProgram(programPath, u"tidy");
  ok &= registry.readString(u"TidyProfilesPathV260", profilesFile, plain);
  if (profilesFile.isEmpty()) {
    defaultProfilesPath(profilesFile);
    ok &= registry.writeStrStoreValue(u"TidyProfilesPathV260", profilesFile, 0);
  }
  ok &= registry.readString(u"ActiveProfile", activeProfile, back);
  ok &= registry.readString(u"ToolActiveProfile", toolActiveProfile, back);
  ok &= registry.readString(u"ToolForceOutput", toolForceOutput, back);
  ok &= registry.readString(u"ToolDOCTYPE", toolDoctype, back);
  ok &= registry.readString(u"ToolLastSaveAsDir", toolLastSaveAsFolder, back);
  ok &= registry.readUnsigned(u"Flags", flags, back);
  ok &= registry.readInteger(u"TimeoutSeconds", timeoutSeconds, back);
  ok &= registry.readInteger(u"FormTop", toolTop, back);
  ok &= registry.readInteger(u"FormLeft", toolLeft, back);
  ok &= registry.readInteger(u"FormWidth", toolWidth, back);
  ok &= registry.readInteger(u"FormHeight", toolHeight, back);
  ok &= registry.readInteger(u"ToolIndent", toolIndent, back);
  ok &= registry.readInteger(u"ToolWrap", toolWrap, back);
  return ok;
}

bool TidyOptionGroup::writeRegistry(RegistryAccess &registry) const {
  bool ok = registry.writeStrStoreValue(u"ActiveProfile", activeProfile, 0);
  ok &= registry.writeStrStoreValue(u"TidyProfilesPathV260", profilesFile, 0);
  ok &= registry.writeStrStoreValue(u"ToolActiveProfile", toolActiveProfile, 0);
  ok &= registry.writeStrStoreValue(u"ToolForceOutput", toolForceOutput, 0);
  ok &= registry.writeStrStoreValue(u"ToolDOCTYPE", toolDoctype, 0);
  ok &= registry.writeStrStoreValue(u"ToolLastSaveAsDir", toolLastSaveAsFolder, 0);
  ok &= registry.writeInteger(u"Flags", static_cast<int32_t>(flags));
  ok &= registry.writeInteger(u"FormTop", toolTop);
  ok &= registry.writeInteger(u"FormLeft", toolLeft);
  ok &= registry.writeInteger(u"FormWidth", toolWidth);
  ok &= registry.writeInteger(u"FormHeight", toolHeight);
  ok &= registry.writeInteger(u"ToolIndent", toolIndent);
  ok &= registry.writeInteger(u"ToolWrap", toolWrap);
  ok &= registry.writeInteger(u"TimeoutSeconds", timeoutSeconds);
  ok &= registry.writeStrStoreValue(u"TidyPathV260-x64", programPath, 0);
  return ok;
}

// --- a configuration's options -------------------------------------------------------------------------------------

StrStore &tipFormPosition() {
  static StrStore position;
  return position;
}

int32_t readEngineOptionsFromRegistry(ConfigClass &configuration) {
  EngineGlobals *globals = engineGlobals();
  return globals ? readEngineOptionsFromRegistry(configuration, *globals) : -1;
}

int32_t readEngineOptionsFromRegistry(ConfigClass &configuration, EngineGlobals &globals) {
  RegistryAccess *registry = globals.registry.get();
  if (!registry) return -1;
  registry->closeKeys();
  registry->setFallbackMode(true);
  registry->setRootKey(RegistryRoot::currentUser);
  std::u16string productKey(u"\\");
  productKey.append(productRegistryKey);
  registry->openKey(productKey, true);
  bool ok = registry->writeString(versionValueName, versionText);
  registry->setRootKey(configuration.registryRoot);

  ConfigClass &c = configuration;
  RegistryAccess &r = *registry;
  ok &= openSubkey(r, c, u"Logging");
  ok &= c.log.readRegistry(r);
  ok &= openSubkey(r, c, u"Tools");
  ok &= c.tools.readRegistry(r);
  ok &= openSubkey(r, c, u"General");
  uint32_t globalFlags = globals.engineFlags2.load();
  ok &= c.general.readRegistry(r, globalFlags);
  globals.engineFlags2.store(globalFlags);
  ok &= openSubkey(r, c, u"Zazuveriv");
  ok &= c.validator.readRegistry(r);
  ok &= openSubkey(r, c, u"Interface");
  ok &= r.readUnsigned(u"TipFlagsDLL", c.tipFlags, back);
  ok &= r.readString(u"TipFormPosition", tipFormPosition(), back);
  ok &= openOptionsFormKey(r, c);
  ok &= r.readString(u"EngineOptionsFormPosition", c.optionsDialogPlace, back);
  ok &= openSubkey(r, c, u"Link Checking");
  ok &= c.linkChecking.readRegistry(r);
  ok &= openSubkey(r, c, u"Network");
  ok &= c.network.readRegistry(r);
  ok &= openSubkey(r, c, u"JavaScript");
  ok &= c.javaScriptLint.readRegistry(r);
  ok &= openSubkey(r, c, u"Nsgmls");
  ok &= c.nsgmls.readRegistry(r, globals);
  ok &= openSubkey(r, c, u"JSHint");
  ok &= c.jshint.readRegistry(r);
  ok &= openSubkey(r, c, u"JSLint");
  ok &= c.jslint.readRegistry(r);
  ok &= openSubkey(r, c, u"PHP");
  ok &= c.php.readRegistry(r);
  ok &= openSubkey(r, c, u"Mobile");
  ok &= readTopicFlags(r, c.mobileFlags);
  ok &= openSubkey(r, c, u"Security");
  ok &= readTopicFlags(r, c.securityFlags);
  ok &= openSubkey(r, c, u"Search Engine");
  ok &= c.searchEngine.readRegistry(r);
  ok &= openSubkey(r, c, u"Tidy");
  ok &= c.tidy.readRegistry(r);
  r.closeKeys();
  return ok ? 0 : -1;
}

int32_t writeEngineOptionsToRegistry(ConfigClass *configuration) {
  if (!configuration || configuration->isNotDefault()) return 1;
  EngineGlobals *globals = engineGlobals();
  return globals ? writeEngineOptionsToRegistry(configuration, *globals) : -1;
}

int32_t writeEngineOptionsToRegistry(ConfigClass *configuration, EngineGlobals &globals) {
  if (!configuration || configuration->isNotDefault()) return 1;
  RegistryAccess *registry = globals.registry.get();
  if (!registry) return -1;
  registry->closeKeys();
  registry->setFallbackMode(false);
  registry->setRootKey(configuration->registryRoot);

  const ConfigClass &c = *configuration;
  RegistryAccess &r = *registry;
  bool ok = openSubkey(r, c, u"Logging");
  ok &= c.log.writeRegistry(r);
  ok &= openSubkey(r, c, u"Tools");
  ok &= c.tools.writeRegistry(r);
  ok &= openSubkey(r, c, u"General");
  ok &= c.general.writeRegistry(r, globals.engineFlags2.load());
  ok &= openSubkey(r, c, u"Zazuveriv");
  ok &= c.validator.writeRegistry(r);
  ok &= openSubkey(r, c, u"Interface");
  ok &= r.writeInteger(u"TipFlagsDLL", static_cast<int32_t>(c.tipFlags));
  ok &= r.writeStrStoreValue(u"TipFormPosition", tipFormPosition(), 0);
  ok &= openOptionsFormKey(r, c);
  ok &= r.writeStrStoreValue(u"EngineOptionsFormPosition", c.optionsDialogPlace, 0);
  ok &= openSubkey(r, c, u"Link Checking");
  ok &= c.linkChecking.writeRegistry(r);
  ok &= openSubkey(r, c, u"Network");
  ok &= c.network.writeRegistry(r);
  ok &= openSubkey(r, c, u"JavaScript");
  ok &= c.javaScriptLint.writeRegistry(r);
  ok &= openSubkey(r, c, u"Nsgmls");
  ok &= c.nsgmls.writeRegistry(r);
  ok &= openSubkey(r, c, u"JSHint");
  ok &= c.jshint.writeRegistry(r);
  ok &= openSubkey(r, c, u"JSLint");
  ok &= c.jslint.writeRegistry(r);
  ok &= openSubkey(r, c, u"PHP");
  ok &= c.php.writeRegistry(r);
  ok &= openSubkey(r, c, u"Mobile");
  ok &= r.writeInteger(u"Flags", c.mobileFlags);
  ok &= openSubkey(r, c, u"Security");
  ok &= r.writeInteger(u"Flags", c.securityFlags);
  ok &= openSubkey(r, c, u"Search Engine");
  ok &= c.searchEngine.writeRegistry(r);
  ok &= openSubkey(r, c, u"Tidy");
  ok &= c.tidy.writeRegistry(r);

  const StrStore &exportFileName = loadProgramExportFileName();
  if (!exportFileName.isEmpty()) {
    r.closeKeys();
    std::u16string generalKey(u"\\");
    generalKey.append(productRegistryKey).append(u"\\Zazuveriv DLL\\General");
    r.openKey(generalKey, true);
    ok &= r.writeStrStoreValue(u"ConfigProgramExportFileNameV260", exportFileName, 0);
  }
  r.closeKeys();
  return ok ? 0 : -1;
}

bool WriteToRegistry2(ConfigClass &configuration, uint32_t flags) {
  EngineGlobals *globals = engineGlobals();
  return WriteToRegistry2(configuration, flags, globals ? globals->registry.get() : nullptr);
}

bool WriteToRegistry2(ConfigClass &configuration, uint32_t flags, RegistryAccess *registry) {
  if (!registry) throw Exception(u"WriteToRegistry2(): registry is nullptr");
  if (!(flags & registryWriteFileNames)) return true;
  if (!(flags & registryOpenGeneralKey)) return configuration.general.writeFileNamesToRegistry(*registry);
  registry->closeKeys();
  registry->setFallbackMode(false);
  registry->setRootKey(configuration.registryRoot);
  bool ok = openSubkey(*registry, configuration, u"General");
  ok &= configuration.general.writeFileNamesToRegistry(*registry);
  registry->closeKeys();
  return ok;
}
