#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/lifecycle/association_removal.h"
#include "editor/app/lifecycle/internal_commands.h"

#include <string_view>

#include "base/debug_log.h"
#include "base/file_associations.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "base/registry_access.h"
#include "base/text_search.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/main_window_services.h"

namespace {

SplashSeam *&installedSplash() {
  static SplashSeam *splash = nullptr;
  return splash;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The start of the first whole word (bounded by white space or the ends) equal to word ignoring case, or -1.
int64_t findWholeWord(std::u16string_view text, std::u16string_view word) {
  size_t from = 0;
  while (from < text.size()) {
    const int64_t at = viewFind(text, word, from, true);
    if (at < 0) return -1;
    const size_t start = static_cast<size_t>(at);
    const size_t end = start + word.size();
    if ((start == 0 || isBlank(text[start - 1])) && (end == text.size() || isBlank(text[end]))) return at;
    from = start + 1;
  }
  return -1;
}

// Removes the first whole word equal to word; whether it was there.
bool removeWholeWord(StrStore &text, std::u16string_view word) {
  const int64_t at = findWholeWord(text.view(), word);
  if (at < 0) return false;
  std::u16string rest(text.view());
  rest.erase(static_cast<size_t>(at), word.size());
  text.setString(rest.c_str());
  return true;
}

// Takes the word at the start of text (after white space): in double or single quotation marks when it begins with
// one (the marks removed), else up to white space. The rest after the word and the white space after it is left in
// text.
StrStore takeWord(std::u16string_view &text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  StrStore word;
  if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
    const char16_t quote = text[i++];
    const size_t close = text.find(quote, i);
    const size_t end = close == std::u16string_view::npos ? text.size() : close;
    word.appendChars(text.data() + i, end - i);
    i = close == std::u16string_view::npos ? end : end + 1;
  } else {
    const size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    word.appendChars(text.data() + start, i - start);
  }
  while (i < text.size() && isBlank(text[i])) ++i;
  text.remove_prefix(i);
  return word;
}

// Whether the command line holds one of the whole words "-b", "-b0" ... "-b9".
bool hasBatchOption(std::u16string_view text) {
  if (viewFind(text, u"-b", 0, true) < 0) return false;
  if (findWholeWord(text, u"-b") >= 0) return true;
  char16_t word[] = u"-b0";
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
    word[2] = digit;
    if (findWholeWord(text, word) >= 0) return true;
  }
  return false;
}

} // namespace

SplashSeam *splashSeam() { return installedSplash(); }

void setSplashSeam(SplashSeam *splash) { installedSplash() = splash; }

void takeProgramArguments(EditorGlobals &globals, const std::vector<std::u16string> &arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::u16string &argument = arguments[i];
    if (i > 0) globals.processCommandLine.appendChar(u' ');
    globals.processCommandLine.appendUnicodeString(argument);
    if (i == 0) continue;
    if (i > 1) globals.commandLine.appendChar(u' ');
    // An argument with blanks, or one that begins with a quotation mark, is quoted so that it stays one word: in
    // single quotation marks when it holds a double one (a name like 'say "hi".html'), else in double ones.
    const bool quote = argument.find_first_of(u" \t") != std::u16string::npos ||
                       (!argument.empty() && (argument.front() == u'"' || argument.front() == u'\''));
    const char16_t mark = argument.find(u'"') != std::u16string::npos && argument.find(u'\'') == std::u16string::npos
                              ? u'\''
                              : u'"';
    if (quote) globals.commandLine.appendChar(mark);
    globals.commandLine.appendUnicodeString(argument);
    if (quote) globals.commandLine.appendChar(mark);
  }
}

void setSplashStatus(const char16_t *text, uint32_t flags) {
  EditorGlobals *globals = editorGlobals();
  if (globals && (globals->config.debugLogFlags & GlobalConfigClass::debugLogOn) && text) {
    StrStore line(u"setSplashStatus(): ");
    line.appendText(text);
    DebugLog(globals->config, line.c_str());
  }
  if (!text) return;
  if (SplashSeam *splash = splashSeam()) splash->showStatus(text);
  if (globals && globals->vol.firstIdleStepDone) {
    uint32_t status = windowflags::statusSuccess;
    if (flags & splashStatusCaption) status |= windowflags::statusCaption;
    if (MainWindowServices *window = mainWindowServices()) window->setStatusBarText(text, status);
  }
}

bool handleDebugLogOption(EditorGlobals &globals, StrStore &text) {
  if (findWholeWord(text.view(), u"-debuglog") < 0) return false;
  GlobalConfigClass &config = globals.config;
  config.debugLogFlags |= GlobalConfigClass::debugLogOn;
  DebugLog(config, u"-debuglog option used to enable debug logging");
  StrStore line(u"GetCommandLineW(): ");
  line.appendStore(globals.processCommandLine);
  DebugLog(config, line.c_str());
  line.setString(u"cmdlineargs: ");
  line.appendStore(text);
  DebugLog(config, line.c_str());
  removeWholeWord(text, u"-debuglog");
  return true;
}

void prescanCommandLine(EditorGlobals &globals) {
  StrStore &line = globals.commandLine;
  volatileclass &state = globals.vol;
  if (line.length == 0) return;
  bool quiet = false;
  bool minimize = false;
  if (line.containsChar(u'-')) {
    quiet = removeWholeWord(line, u"-quietstart");
    minimize = removeWholeWord(line, u"-minimize");
    handleDebugLogOption(globals, line);
  }
  for (;;) {
    std::u16string_view rest = line.view();
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    if (rest.empty() || rest.front() != u'-') break;
    rest.remove_prefix(1);
    const bool inifile = viewBeginsWith(rest, u"inifile", true);
    const bool msgwindow = !inifile && viewBeginsWith(rest, u"msgwindow", true);
    if (!inifile && !msgwindow) break;
    takeWord(rest); // the option itself
    StrStore value = takeWord(rest);
    if (inifile) {
      // An option without its value keeps the options file it had.
      if (value.length != 0) state.optionsFileName = std::move(value);
    } else if (value.length != 0 && !value.equalsTextNoCase(volatileclass::defaultMessageWindowName)) {
      state.messageWindowName = std::make_unique<StrStore>(std::move(value));
    }
    line.setString(std::u16string(rest).c_str());
  }
  if (quiet || hasBatchOption(line.view())) state.stateFlags |= volatileclass::stateQuietStart;
  if (minimize) state.stateFlags |= volatileclass::stateMinimized;
  line.trim();
  if (line.length != 0) state.commandLinePresent = 1;
}

bool readEarlyInterfaceFlags(EditorGlobals &globals) {
  if (!globals.config.registry) return false;
  RegistryAccess &registry = *globals.config.registry;
  registry.setFallbackMode(true);
  StrStore key(u"\\");
  key.appendText(productRegistryKey).appendText(u"\\Editor\\Interface");
  registry.openKey(key.view(), true);
  EarlyInterfaceFlags &early = globals.earlyFlags;
  if (registry.valueExists(u"Flags2V45")) registry.readUnsigned(u"Flags2V45", early.flags2V45);
  if (registry.valueExists(u"Flags5")) registry.readUnsigned(u"Flags5", early.flags5);
  registry.closeKeys();
  return true;
}

bool splashWanted() {
  EditorGlobals *globals = editorGlobals();
  return globals && (globals->earlyFlags.flags5 & EarlyInterfaceFlags::splashOn) &&
         !globals->vol.hasState(volatileclass::stateMinimized);
}

void queueCommandText(EditorGlobals &globals, std::u16string_view text) {
  std::u16string_view rest = text;
  while (!rest.empty()) {
    StrStore word = takeWord(rest);
    globals.vol.commandQueue.queueWord(word.view());
  }
  globals.vol.commandQueue.endLine();
}

std::vector<editor::QueuedCommand> handOverCommands(std::u16string_view text) {
  editor::CommandQueue words;
  while (!text.empty()) {
    StrStore word = takeWord(text);
    words.queueWord(word.view());
  }
  std::vector<editor::QueuedCommand> commands;
  editor::QueuedCommand entry;
  while (words.take(entry)) {
    const bool number = editor::isCommand(entry, editor::cmdLinkCheckMessage);
    // A word that looks like a command but names an entry of the caller's folder (a file "-notes.html") is that
    // file, by its full path: the running editor, in another folder, would otherwise look for it in its own.
    if (entry.argument.empty() && entry.command.size() >= 2 && fs::exists(entry.command)) {
      entry.argument = editor::pathToOpen(entry.command);
      entry.command = std::u16string(editor::cmdOpen);
    }
    if (!entry.argument.empty() && !number) entry.argument = editor::pathToOpen(entry.argument);
    commands.push_back(std::move(entry));
  }
  return commands;
}

void queueCommandLine(EditorGlobals &globals) {
  queueCommandText(globals, globals.commandLine.view());
}

int32_t handleFirstInstanceCommandLine(EditorGlobals &globals) {
  std::u16string_view rest = globals.commandLine.view();
  const StrStore first = takeWord(rest);
  if (first.equalsTextNoCase(editor::cmdRemoveAssociations.data())) {
    // The settings are not read yet: on a fresh profile the program values the removal looks up are written first.
    assoc::noteInstalledPrograms(globals.config.programFolder.view());
    removeEditorFileAssociations(nullptr, false);
    return 0;
  }
  queueCommandLine(globals);
  return 1;
}
