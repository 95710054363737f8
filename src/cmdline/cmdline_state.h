#pragma once
// CommandLineState: the one process-wide state of the command line processor, shared by the entry, the command
// parser, the engine binding and the hand-over to the editor; plus the routines around it: the installation paths,
// the one way every message is shown, the output flags and the exit code.
//
// The state is used by one thread at a time: the FastCGI responder serves connections on threads of their own but
// runs their requests one after another, under its lock.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/error_info.h"
#include "base/str_store.h"

class RegistryAccess;
struct TaskDialogParams;

struct CommandLineState {
  // Flags of reset.
  enum : uint32_t { keepMachineReadable = 2, keepOptionFiles = 4 };
  // Flags of loadProgramPaths.
  enum : uint32_t { pathsAndWindow = 1, pathsOnly = 2, windowOnly = 4 };

  StrStore outputFile;
  StrStore usedOutputFile;
  StrStore editorExeName;
  StrStore editorPath;
  StrStore engineLibraryName;
  StrStore engineLibraryPath;
  StrStore veoFile;
  StrStore bwoFile;
  StrStore headersFile; // -headersfile: the HTTP response header lines handed to the validation job of the line
  int64_t jobHandle = -1;
  int64_t resultHandle = -1;
  ErrorInfo moreInfo;
  std::optional<StrStore> nestedMsgWindowName;
  std::optional<StrStore> msgWindowName;
  int32_t unattendedValue = 0; // job flag jobUnattended (1 for every command line); -1 leaves it alone
  int32_t configHandle = -1;
  int32_t xmlResults = -1; // -x: the job writes (1) or does not write (0) a .val.xml file; -1 the options
  int32_t status = 0;
  int32_t viewerOverride = -1;    // the viewer is always (1) or not always (0) opened; -1 the options decide
  int32_t noViewer = -1;          // -v0: the viewer is never opened (1); -1 the options decide
  int32_t neverViewValFiles = -1; // the viewer is (1) or is not (0) kept from .val files; -1 the options decide
  int32_t useValFiles = -1;       // .val files (1) or the one output file (0); -1 the options decide
  int32_t errorTotal = 0;
  int32_t warningTotal = 0;
  int32_t exitCodeMode = 0;
  std::string editorWindow; // the socket of the editor's endpoint found last; empty: none
  std::unique_ptr<RegistryAccess> registry;
  bool fastCgiActive = false;         // the FastCGI responder runs
  StrStore documentPath;
  StrStore documentArg;
  std::optional<StrStore> notifyText;
  int32_t outputFlags = 0;
  bool outputFlagsCached = false;
  bool quiet = false;
  bool minimize = false;
  bool debugLog = false;
  bool machineReadable = false; // the job's results are read by a program (jobMachineReadable)
  bool notifyTextWanted = false;
  bool configLoaded = false;
  bool inCommandFile = false;
  bool commandFileQuiet = false; // a command file being run was given flag 2: its lines stay quiet
  bool noSounds = false;         // notification flag notifyNoSounds: the job plays no sounds
  bool toStdout = false;
  bool noMessages = false;        // notification flag notifyNoMessages: the results leave out the messages
  bool messageCategories = false; // message lines carry their categories (notifyCategories, or standard output)
  bool jsonOutput = false;
  ErrorInfo lastError;
  bool pathsLoaded = false;     // loadProgramPaths has read the installation paths
  std::u16string wholeCommandLine; // the process's command line, for the failure dialog

  CommandLineState();
  ~CommandLineState();
  CommandLineState(const CommandLineState &) = delete;
  CommandLineState &operator=(const CommandLineState &) = delete;

  // Resets the per-line fields; keepMachineReadable keeps machineReadable, keepOptionFiles keeps veoFile and bwoFile.
  void reset(uint32_t flags);
  // The registry accessor, made on first use.
  RegistryAccess &registryAccess();
};

// The process's state.
CommandLineState &commandLineState();

// The registry value of the installation folder (a Linux install writes none: the program's own folder is used).
inline constexpr const char16_t *installDirValue = u"InstallDirV260-x64";
// The engine library's file name when the registry names none.
inline constexpr const char16_t *defaultEngineLibraryName = u"qnbvalidatorV260-x64.so";
// The editor's file name when the registry names none.
inline constexpr const char16_t *defaultEditorExeName = u"brd260";

// pathsAndWindow or pathsOnly reads the installation paths (once per process); pathsAndWindow or windowOnly looks up
// the editor's message window.
void loadProgramPaths(uint32_t flags);

// Shows a message through the central message dialog, unless the state is quiet. Captions begin "Brindle: ".
void showMessage(const void *owner, const char16_t *content, const char16_t *caption, uint32_t type,
                 const char16_t *mainInstruction, TaskDialogParams *params = nullptr);
// showMessage with the processor's usual type (foreground, error icon).
void showError(const void *owner, const char16_t *content, const char16_t *caption, const char16_t *mainInstruction);

// The output flags of the engine's settings (OutputFlags40) as they stand by default, and their bit that opens a
// plain document named alone on the command line in the editor.
inline constexpr int32_t defaultOutputFlags = 0x3DE0076B;
inline constexpr int32_t outputPlainDocumentsInEditor = 0x8000000;

// The output flags of the engine's settings (OutputFlags40), read once when present, else the default every time.
int32_t readOutputFlags();

// The exit code as the modes compute it (may be negative or above 255).
int32_t computeExitCode();
// The process exit status of a computed exit code: 0 to 255 as they are; above 255 clamped to 255; a negative code
// -k becomes 256 - k (so -1 is 255, -3 is 253) and below -255 it is 1. Only a code of 0 gives 0.
int exitStatusOf(int32_t code);

// Sets outputFile; a name ending in ".json" (case ignored) also sets jsonOutput.
void setOutputFile(const StrStore &text);
