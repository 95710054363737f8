#pragma once
// The editor program's start-up steps without windows: the early scan of the command line, the debug-log option,
// the interface words read before the other settings, and the splash status. The program entry (qt/main.cpp) runs
// them in order around the windows it makes.
#include <cstdint>
#include <string>
#include <vector>

#include "base/str_store.h"
#include "editor/app/common/command_queue.h"

class EditorGlobals;

// The splash window as the start-up steps see it; the view installs itself while the window exists.
class SplashSeam {
 public:
  virtual ~SplashSeam() = default;
  // Shows the text in the status label, shows the window and repaints it at once.
  virtual void showStatus(const char16_t *text) = 0;
};

// The installed splash window, or null.
SplashSeam *splashSeam();
void setSplashSeam(SplashSeam *splash);

// Takes the program's arguments (the program's name first) into the application state: the whole command line for
// the debug log, and the command line after the program's name, an argument that holds blanks in double quotation
// marks as a typed command line has it.
void takeProgramArguments(EditorGlobals &globals, const std::vector<std::u16string> &arguments);

// Flags of setSplashStatus.
inline constexpr uint32_t splashStatusCaption = 0x1; // the status-bar text is also the window's caption
// Logs the text when the debug log is on; shows it on the splash window when one exists; and in the status bar once
// the main window's first idle step has run (with statusSuccess, and statusCaption by splashStatusCaption).
void setSplashStatus(const char16_t *text, uint32_t flags);

// When text holds the whole word "-debuglog" (any case): turns the debug log of globals on, logs why (with the
// process's command line) and removes the word from text. True when the word was there.
bool handleDebugLogOption(EditorGlobals &globals, StrStore &text);

// Scans the command line of the application state: removes "-quietstart", "-minimize" and "-debuglog" anywhere,
// and the leading "-inifile NAME" and "-msgwindow NAME" options with their values (applied to volatileclass); sets
// the quiet-start (also for "-b", "-b0" to "-b9", which stay) and minimised state flags, trims the rest and notes
// whether anything is left.
void prescanCommandLine(EditorGlobals &globals);

// Reads the interface words Flags2V45 and Flags5 (when present) under "Editor\Interface" into the application
// state's early flags, the settings accessor in its fallback mode. False when the settings cannot be read.
bool readEarlyInterfaceFlags(EditorGlobals &globals);

// Whether the splash window is to be shown: its option is on and the start is not minimised.
bool splashWanted();

// Queues the words of the command line (a word in quotation marks keeps its blanks) as commands and file names, in
// their order.
void queueCommandLine(EditorGlobals &globals);
// Queues the words of a command text the same way (a command line handed over by another instance).
void queueCommandText(EditorGlobals &globals, std::u16string_view text);
// The entries of a command line as they are handed to a running editor, which may run in another folder: every file
// name made an absolute path (pathToOpen); command words and a "-LinkCheckMessage" number stay as they are.
std::vector<editor::QueuedCommand> handOverCommands(std::u16string_view text);

// The command line of the first instance: a first word "-x" (any case) removes the file associations without a box
// and answers 0 (the program ends with 6); any other line is queued (queueCommandLine) and answers 1.
int32_t handleFirstInstanceCommandLine(EditorGlobals &globals);
