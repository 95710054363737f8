#pragma once
// The operations behind the configuration exports: reading and writing a configuration's options in the registry,
// the configuration file operations chosen by flag bits (QNBHTMLConfiguration), and the engine options dialog and
// configuration editor. Owner windows are the host's opaque tokens (0 for none). Dialogs go through the engine's
// dialog services (engine/api/host_services.h); without them the engine is headless and these operations answer
// as for a dialog that could not be shown, never waiting for a person.
#include <cstdint>

class ConfigClass;
struct OptionsDialogOutcome;

// Flag bits of configurationOperation, run in the order of this list when several are given.
enum : uint32_t {
  cfgLoad = 0x1,                  // load the general group's configuration file
  cfgLoadText7010 = 0x2000,       // load the file named by configuration text 7010 (in place of cfgLoad)
  cfgAskBeforeLoad = 0x400,       // before loading, ask to discard unsaved changes
  cfgLoadBoxes = 0x200,           // with a load: the error box on failure, the success box on success
  cfgLoadNoCompanions = 0x800000, // with a load: leave the message filter and path-map files alone
  cfgResetEmpty = 0x2,            // reset the database to an empty configuration
  cfgResetBuiltIn = 0x4,          // restore the database's built-in entries
  cfgResetAsk = 0x40000,          // with a reset: ask "Are you sure ...?" first
  cfgResetNoDiscardQuestion = 0x8, // with a reset: do not ask to discard unsaved changes
  cfgResetNoBox = 0x4000,         // with a reset: no result box
  cfgSaveAs = 0x10,               // save under a name the user chooses
  cfgSave = 0x20,                 // save under the database's file name (cfgSaveAs without one)
  cfgClean = 0x40,                // clean the database of names in undefined categories
  cfgOpen = 0x80,                 // let the user choose a configuration file and load it
  cfgSaveBeforeExit = 0x100,      // save unsaved changes, asking first unless general flag 0x20 says not to
  cfgLoadErrorBox = 0x800,        // the box "Brindle: Error Loading Configuration File"
  cfgLoadSuccessBox = 0x1000,     // the box "The configuration was loaded successfully."
  cfgExportPrograms = 0x8000,     // export the user programs as XML
  cfgImportPrograms = 0x10000,    // import user programs from XML
  cfgSaveMessageFilters = 0x20000,
  cfgSavePathMap = 0x80000,       // also 0x400000
  cfgSavePathMap2 = 0x400000,
  cfgLoadMessageFilters = 0x100000,
  cfgLoadTidyProfiles = 0x200000,
};

// QNBHTMLConfiguration: the configuration file operations of the flags on the configuration of handle. 1 when
// nothing set another result; 0 after a declined reset or a save before exit that had nothing to do or saved; 1
// when that save was cancelled; -1 bad handle (reported); -2 the file is not a valid configuration; -3 the file
// could not be loaded; -4 the save before exit failed; -5 the opened file did not load; -6 the save as of a save
// failed; -7 the save failed; -8 the save as failed.
int32_t configurationOperation(int64_t ownerWindow, int64_t handle, uint32_t flags);

// QNBReadFromRegistry: reads the options of the configuration from the registry. The handle; -2 when the read
// failed; -1 (reported) when the handle names no configuration.
int64_t readOptionsFromRegistry(int64_t handle);

// QNBWriteToRegistry: writes the options of the default configuration to the registry (another configuration writes
// nothing and answers its handle). The handle; -2 when writing failed (after its box); -1 (reported) for a bad
// handle. Flag 1: a success box.
int64_t writeOptionsToRegistry(int64_t ownerWindow, int64_t handle, int64_t flags);

// QNBOpenZazuverivOptions: shows the engine options dialog of the configuration. 0, or 2 when the dialog was closed
// its second way; 1 when it is open already; 3 when the link checking page is asked for during a link check; -1
// bad handle (reported); -2 the registry write after OK failed; -3 the dialog cannot be created.
int32_t openEngineOptions(int64_t ownerWindow, int64_t handle, uint32_t flags);
// The last step of openEngineOptions: the message filter file and the path-map file are written when the closed
// window reports them changed (each failure shows its "Brindle: Save Error").
void saveOptionsDialogLists(ConfigClass &configuration, const OptionsDialogOutcome &outcome);

// Shows a box of these operations through the central message dialog (no parent, brought to the foreground, owned
// by ownerWindow): caption, main instruction, content, the message-box type (MB_DEFBUTTON2 makes No or Cancel the
// default answer) and an optional footer with the information icon; defaultButton, when not negative, is the answer
// of the default button. The answer.
int32_t showConfigurationBox(int64_t ownerWindow, const char16_t *caption, const char16_t *mainInstruction,
                             const char16_t *content, uint32_t type, const char16_t *footer = nullptr,
                             int32_t defaultButton = -1);
