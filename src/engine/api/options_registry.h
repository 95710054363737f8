#pragma once
// The engine options of a configuration in the settings registry (base/registry_access.h): one subkey per option
// group below the configuration's key (ConfigClass::registryRoot and registryKeyPath; for the default configuration
// the current user's "Software\Tarnwick Works\Quenby v4\Zazuveriv DLL"). The subkeys, in the order of reading and
// writing: "Logging", "Tools", "General", "Zazuveriv", "Interface", "Link Checking", "Network", "JavaScript",
// "Nsgmls", "JSHint", "JSLint", "PHP", "Mobile", "Security", "Search Engine", "Tidy". The values of each group are
// read and written by the group from its descriptor table (engine/api/option_groups.h); the "Interface", "Mobile" and
// "Security" values here.
//
// Reading runs in fallback mode: a value missing for the current user is taken from the default user's settings.
// Most values that are missing are written back at once (with the default, or with the default user's value), so
// that the registry shows every setting after the first read; file and program paths are not, and neither are the
// proxy user name and password, which are kept only in protected form. Flag words keep all their 32 bits; the two
// 64-bit fields (the link checker's wait time and the keyword limit) are written as 64-bit values.
//
// All of it uses the engine's one registry accessor (GlobalConfigClass::registry), without a lock: these run on the
// host's calling thread, one at a time.
#include <cstdint>

class ConfigClass;
class EngineGlobals;
class RegistryAccess;
class StrStore;

// Reads the configuration's options: writes the product key's "Version" = "2026", then reads every subkey in order
// (each key created when missing) and applies the fix-ups of the groups. 0 when every key and value step
// succeeded, -1 when one failed (the others are still read; a field that could not be read keeps its value). Uses
// the engine state; -1 without one.
int32_t readEngineOptionsFromRegistry(ConfigClass &configuration);
int32_t readEngineOptionsFromRegistry(ConfigClass &configuration, EngineGlobals &globals);

// Writes every option of the configuration, then the remembered name of the configuration program export file into
// the product key's "Zazuveriv DLL\General". 1 when nothing is written (no configuration, or one that is not the
// default configuration), 0 when every step succeeded, -1 otherwise (and without an engine state).
int32_t writeEngineOptionsToRegistry(ConfigClass *configuration);
int32_t writeEngineOptionsToRegistry(ConfigClass *configuration, EngineGlobals &globals);

// Flags of WriteToRegistry2: write the three file names of the "General" key; open the configuration's "General" key
// first (fallback mode off) and close every key afterwards.
inline constexpr uint32_t registryWriteFileNames = 1;
inline constexpr uint32_t registryOpenGeneralKey = 2;
// Writes "DefaultConfigurationFileNameV260", "UserFunctionsConfigFile" and "UserFunctions2ConfigFile" of the
// general group; nothing without registryWriteFileNames. Without registryOpenGeneralKey the values go into the key
// that is open.
// True when every write succeeded. A null registry raises Exception "WriteToRegistry2(): registry is nullptr". The
// first form uses the engine's registry accessor.
bool WriteToRegistry2(ConfigClass &configuration, uint32_t flags);
bool WriteToRegistry2(ConfigClass &configuration, uint32_t flags, RegistryAccess *registry);

// The position text of the tip window: one for the process, read and written with the "Interface" key. Any thread
// may get or set it.
StrStore tipFormPosition();
void setTipFormPosition(const StrStore &position);
