// The whole read and write of a configuration's options: the key of each option group (whose values its descriptor
// table gives, engine/api/option_groups.h) and the values of "Interface", "Mobile" and "Security".
#include "engine/api/options_registry.h"

#include <mutex>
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

namespace {

// The read mode of the values here: a missing value is written back.
constexpr uint32_t back = RegistryAccess::writeBack;

// The product key's value that every read of the options sets.
constexpr const char16_t *versionValueName = u"Version";
constexpr const char16_t *versionText = u"2026";

// The position text of the tip window, one for the process, and its lock.
std::mutex tipPositionLock;
StrStore &tipPosition() {
  static StrStore position;
  return position;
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

// --- a configuration's options -------------------------------------------------------------------------------------

StrStore tipFormPosition() {
  std::lock_guard<std::mutex> hold(tipPositionLock);
  return tipPosition();
}

void setTipFormPosition(const StrStore &position) {
  std::lock_guard<std::mutex> hold(tipPositionLock);
  tipPosition() = position;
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
  StrStore tipPlace = tipFormPosition();
  ok &= r.readString(u"TipFormPosition", tipPlace, back);
  setTipFormPosition(tipPlace);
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
