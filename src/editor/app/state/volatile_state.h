#pragma once
// volatileclass: the editor's run-time state that is never stored: folders worked out at start, the engine library
// and the editor's configuration handle, the queue of commands received from other instances, the state flags, the
// shared collections of the main window. One instance, a member of EditorGlobals (editor_globals.h).
//
// The engine library is loaded at run time from the program's own folder ("qnbvalidatorV260-x64.so", else
// "qnbvalidator-x64.so"), every export bound by name into the editor's engine table (editor_engine.h); it is never
// unloaded. The configuration handle is the one engine configuration through which the editor validates: code that
// needs it takes configHandle and calls getConfigHandle only when it is negative.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "editor/app/common/command_queue.h"

class GlobalConfigClass;

class fileinfoclass;

class volatileclass {
 public:
  // Bits of stateFlags.
  enum : uint32_t {
    stateFirstRun = 0x01,            // first run after installation
    stateUpdateCheckStarted = 0x02,  // the automatic update check was started
    stateTemplatesMenuBuilt = 0x04,  // the main window's menu of new-document templates is built
    stateQuit = 0x08,                // "-Quit": closing asks nothing and discards unsaved changes
    stateBuildingMainWindow = 0x10,  // the main window's constructor runs; its event handlers do nothing
    stateScratchPadsLoaded = 0x20,   // the scratch pads were loaded in this run (only then saved at shutdown)
    stateQuietStart = 0x40,          // started or driven by another program
    stateSkipBrowserRefresh = 0x80,  // the next preview refresh of the browser panel is skipped
    stateFatal = 0x100,              // fatal failure: the editor ends at once
    stateMinimized = 0x200,          // start minimised: no splash window
    stateBatchWizardCreated = 0x400, // the Batch Wizard window was created in this run
  };

  // Flags of loadEngineLibrary.
  enum : uint32_t {
    loadVersionStepsOnly = 2, // when the library is loaded already, only the version steps run
  };

  // Results of loadEngineLibrary.
  enum : int32_t {
    loadOk = 0,
    loadNotFound = -1,      // neither library could be loaded
    loadMissingExport = -2, // an export is missing
    loadTooOld = -3,        // the engine is older than lowestEngineVersion
    loadException = -6,     // an exception was caught inside the load
  };

  // The lowest engine version (engine global integer 16000) the editor accepts.
  static constexpr int32_t lowestEngineVersion = 260150;
  // The editor's version text, given to the engine as global string 17006.
  static constexpr const char16_t *editorVersionText = u"26.0200";
  // The edition name, given to the engine as global string 17007.
  static constexpr const char16_t *editionName = u"Desktop";
  // The name of the hidden message window when none was given on the command line.
  static constexpr const char16_t *defaultMessageWindowName = u"BRD Editor Message Window";

  StrStore documentationFolder;    // install folder + "/Documentation"
  StrStore temporaryFolder;        // the private temporary folder, without a trailing slash
  StrStore installTemplatesFolder; // install folder + "/NewTemplates"
  StrStore userTemplatesFolder;    // data folder + "/NewTemplates"
  StrStore pendingFileName;        // the file a file-mode validation or tool run acts on
  StrStoreEx mainFormPlacement;    // the main window's last placement in its normal state
  int64_t configHandle = -1;       // the editor's engine configuration handle; -1 none
  editor::CommandQueue commandQueue; // commands and files to open, waiting for the main window; no maximum
  void *engineLibrary = nullptr;   // the loaded engine library; null until it is loaded
  int32_t engineVersion = 0;       // engine global integer 16000 as read after loading
  std::vector<fileinfoclass *> documentStates; // the state of every open document (destroyed at shutdown)
  std::unique_ptr<std::vector<fileinfoclass *>> documentStatesSnapshot; // copy for the changed-on-disk check
  const GlobalConfigClass *configuration = nullptr; // the configuration part given to initialize
  StrStore engineLibraryNames[2];  // "qnbvalidatorV260-x64.so" (tried first) and "qnbvalidator-x64.so"
  int64_t programRuns = 0;         // registry value ProgramRuns, raised by one at every start
  std::unique_ptr<StrStore> messageWindowName; // name of the hidden message window; null: the default
  StrStore optionsFileName;        // "brdoptions.ini"; the start-up option inifile replaces it
  int64_t ownerWindow = 0;         // the owner window of engine dialogs and boxes (the application window), 0 none
  int32_t fullScreenState = -1;    // 1 full screen, 0 not, -1 not yet applied
  int32_t httpsSupport = -1;       // isHttpsSupportAvailable's answer: -1 not yet asked, else 0 or 1
  uint32_t stateFlags = stateBuildingMainWindow;
  uint8_t stateBeforeFullScreen = 0; // the main window's state (normal or maximised) when it entered full screen
  uint8_t layoutGuard = 0;           // the main window's layout routine runs only while it is set
  uint8_t commandLinePresent = 0;    // the start-up command line is not empty
  uint8_t placementStored = 0;       // mainFormPlacement holds a placement
  uint8_t firstIdleStepDone = 0;     // set by the main window's first idle step
  uint8_t shuttingDown = 0;          // set by the shutdown sequence; the message window then ignores commands

  volatileclass();
  // Releases the owned collections; when the library is loaded, frees every engine handle and shuts the engine
  // state down. The library stays loaded.
  ~volatileclass();
  volatileclass(const volatileclass &) = delete;
  volatileclass &operator=(const volatileclass &) = delete;

  // Called once by EditorGlobals' constructor with its configuration part, whose program folder the engine library
  // is loaded from: the temporary folder (a box "Brindle: Temporary Folder Does Not Exist" when it cannot be had;
  // the editor goes on).
  void initialize(const GlobalConfigClass &config);

  // Loads and binds the engine library (owner: the owner of the boxes; 0 the application window): 0, or one of
  // the negative results above, after its box (none for loadException). On failure "-Quit" is queued and
  // stateFatal set.
  int32_t loadEngineLibrary(int64_t owner, uint32_t flags);

  // A new configuration handle (the previous one freed), or -1: loads the library first when needed, reads the
  // engine options and loads the configuration file (a failure there is reported and the handle kept).
  int64_t getConfigHandle();

  // Clears the queue, queues "-Quit" at its end and sets stateFatal.
  void requestQuit();
  // Queues a command with its argument (editor::CommandQueue::queueCommand).
  void queueCommand(std::u16string_view command, std::u16string_view argument = {}, uint32_t flags = 0);

  // Releases the owned collections (also called by EditorGlobals::releaseParts).
  void releaseCollections();

  bool isLibraryLoaded() const { return engineLibrary != nullptr; }
  bool hasState(uint32_t bits) const { return (stateFlags & bits) != 0; }
  void setState(uint32_t bits, bool on) { stateFlags = on ? (stateFlags | bits) : (stateFlags & ~bits); }
};

// Whether the engine's HTTPS libraries are present: asks the engine once (global integer 16011), then the state's
// cache.
bool isHttpsSupportAvailable(volatileclass &state);

// The panel prompt of an empty results panel: 1 messages, 2 links, 3 structure; the empty text otherwise.
const char16_t *getEmptyPanelPrompt(int32_t panel);
