#include "cmdline/command_line.h"

#include <string>

#include "base/file_associations.h"
#include "base/file_store.h"
#include "base/task_dialog.h"
#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/editor_link.h"
#include "cmdline/engine_binding.h"
#include "cmdline/fastcgi.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/sleep.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace {

using View = std::u16string_view;

bool isWhite(char16_t c) { return u16::isSpace(c); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t upper(char16_t c) { return u16::toUpper(c); }

bool equalsNoCase(View a, View b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

size_t skipWhite(View line, size_t pos) {
  while (pos < line.size() && isWhite(line[pos])) ++pos;
  return pos;
}

StrStore toStore(View text) {
  StrStore s;
  s.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  return s;
}

// Trims white space and removes one pair of enclosing quotes.
View trimUnquote(View text) {
  size_t start = skipWhite(text, 0);
  size_t end = text.size();
  while (end > start && isWhite(text[end - 1])) --end;
  text = text.substr(start, end - start);
  if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return text;
}

// Removes the whole words "-minimize" and "-debuglog" (case ignored) with the white space after them; true when
// the line held one.
bool takeSwitchWords(std::u16string &line, CommandLineState &state) {
  bool taken = false;
  if (line.find(u'-') == std::u16string::npos) return taken;
  static constexpr View words[] = {u"-minimize", u"-debuglog"};
  for (View word : words) {
    size_t pos = 0;
    while (pos + word.size() <= line.size()) {
      bool startOk = pos == 0 || isWhite(line[pos - 1]);
      size_t end = pos + word.size();
      if (startOk && equalsNoCase(View(line).substr(pos, word.size()), word) &&
          (end == line.size() || isWhite(line[end]))) {
        line.erase(pos, skipWhite(line, end) - pos);
        (word == words[0] ? state.minimize : state.debugLog) = true;
        taken = true;
        continue;
      }
      ++pos;
    }
  }
  return taken;
}

// A numeric option (-R, -V or -X with digits) at the start of rest; consumes it and the white space after it.
bool takeNumericOption(View &rest, CommandLineState &state) {
  if (rest.size() < 3 || rest[0] != u'-' || !isDigit(rest[2])) return false;
  char16_t letter = upper(rest[1]);
  if (letter != u'R' && letter != u'V' && letter != u'X') return false;
  size_t end = 1;
  while (end < rest.size() && (u16::isAlnum(rest[end]) || rest[end] == u'_')) ++end;
  int32_t value = u16::toInt(std::u16string(rest.substr(2, end - 2)).c_str());
  if (letter == u'R') state.exitCodeMode = value;
  else if (letter == u'V') {
    if (value == 0) state.noViewer = 1;
  } else {
    state.xmlResults = value;
  }
  rest = rest.substr(skipWhite(rest, end));
  return true;
}

// A named option at the start of rest; consumes it, its value and the white space after them.
bool takeNamedOption(View &rest, CommandLineState &state, bool nested) {
  static constexpr View names[] = {u"bwofile", u"inifile", u"outputfile", u"msgwindow", u"veofile", u"headersfile"};
  if (rest.empty() || rest[0] != u'-') return false;
  for (size_t n = 0; n < std::size(names); ++n) {
    View name = names[n];
    if (rest.size() < 1 + name.size() || !equalsNoCase(rest.substr(1, name.size()), name)) continue;
    size_t pos = skipWhite(rest, 1 + name.size());
    View value;
    if (pos < rest.size() && (rest[pos] == u'"' || rest[pos] == u'\'')) {
      size_t close = rest.find(rest[pos], pos + 1);
      size_t end = close == View::npos ? rest.size() : close;
      value = rest.substr(pos + 1, end - pos - 1);
      pos = close == View::npos ? rest.size() : close + 1;
    } else {
      size_t start = pos;
      while (pos < rest.size() && !isWhite(rest[pos])) ++pos;
      value = rest.substr(start, pos - start);
    }
    StrStore text = toStore(value);
    switch (n) {
    case 0: state.bwoFile = text; break;
    case 1: break;
    case 2: setOutputFile(text); break;
    case 3:
      (nested ? state.nestedMsgWindowName : state.msgWindowName) = text;
      loadProgramPaths(CommandLineState::windowOnly);
      break;
    case 4: state.veoFile = text; break;
    default: state.headersFile = text; break;
    }
    rest = rest.substr(skipWhite(rest, pos));
    return true;
  }
  return false;
}

// Stores the document argument and its full path (http and https addresses stay as they are).
void setDocument(View text, CommandLineState &state) {
  View arg = trimUnquote(trimUnquote(text));
  if (arg.empty()) {
    state.documentArg.clear();
    state.documentPath.clear();
    return;
  }
  state.documentArg = toStore(arg);
  state.documentPath = state.documentArg;
  state.documentPath.makeFullPath();
}

// The general failure dialog of a recognised command.
void showFailure(const void *owner, bool urlCase) {
  CommandLineState &state = commandLineState();
  StrStore content(urlCase ? u"URLs are not supported here although HTTP and HTTPS links can be opened in the editor "
                             u"using the \"-o\" option."
                           : u"Please make sure that Brindle is set-up properly and that all necessary and valid "
                             u"information is being supplied on the command line.");
  if (state.moreInfo.hasError()) {
    content.appendText(u"\nMore info: ");
    if (state.moreInfo.text) content.appendStore(*state.moreInfo.text);
  }
  StrStore expanded(u"Command line was: ");
  expanded.appendUnicodeString(state.wholeCommandLine);
  TaskDialogParams params;
  params.setExpandedText(expanded.c_str(), 1);
  showMessage(owner, content.c_str(), u"Brindle: Error Performing Operation",
              dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"Sorry, a problem occurred.", &params);
}

int commandFileDepth = 0;

// A FastCGI request validates what it posts: every command that reads or writes files or settings, opens windows,
// posts to other programs, waits or imports options files is refused. Only the exit code mode is left to it.
constexpr const char16_t *requestRefusal =
    u"FastCGI requests cannot run commands that read or write files or settings, open windows, post messages to "
    u"other programs, wait or import options files; post the document to validate instead.";

bool isHarmlessInRequest(View rest) {
  return rest.size() == 2 && rest[0] == u'-' && upper(rest[1]) == u'R';
}

// -F: runs every line of the command file.
bool runCommandFile(const void *owner, View word) {
  CommandLineState &state = commandLineState();
  if (state.documentArg.length == 0) {
    reportMissingArgument(missingFileName | missingSetsStatus);
    return false;
  }
  handOverBwoFile();
  if (bindEngine(bindLoad) < 0) return false;
  size_t cursor = 2;
  std::optional<StrStore> flagsField = nextField(word, cursor);
  int32_t flags = flagsField ? u16::toInt(flagsField->c_str()) : 0;
  const bool outerQuiet = state.commandFileQuiet;
  const bool quietFile = (flags & commandFileQuietLines) != 0 || outerQuiet;
  state.quiet = quietFile;
  const bool goOn = (flags & commandFileGoOn) != 0;
  const StrStore path = state.documentPath;
  FileStore file;
  // Only a regular file is read: a pipe or a device could keep the read waiting or growing without end.
  if (commandFileDepth >= maxCommandFileDepth || !fs::isRegularFile(path.view()) ||
      file.loadFile(path.c_str(), "rb", nullptr, 0) < 0) {
    StrStore content(u"Could not open and/or read the file \"");
    content.appendStore(path).appendText(u"\" for -f.");
    showError(owner, content.c_str(), u"Brindle: Error", u"Can't access file.");
    return false;
  }
  if (!loadConfiguration(owner)) return false;
  state.inCommandFile = true;
  state.commandFileQuiet = quietFile;
  ++commandFileDepth;
  const uint64_t count = file.getLineCount();
  for (uint64_t i = 0; i < count; ++i) {
    const char16_t *text = file.getLineText(i);
    if (!text) {
      --commandFileDepth;
      state.commandFileQuiet = outerQuiet;
      return false;
    }
    const StrStore line(text); // the file's store is not touched by the line's commands
    View view = line.view();
    size_t first = skipWhite(view, 0);
    if (first == view.size() || view.substr(first, 2) == u"//") continue;
    const bool ok = runCommandLine(owner, view, true);
    // A line's own flags never end the quiet of its file.
    if (quietFile) state.quiet = true;
    if (ok) continue;
    if (quietFile || state.fastCgiActive) {
      if (!goOn) break;
      continue;
    }
    StrStore content(u"A problem occurred processing the line \"");
    content.appendStore(line).appendText(u"\".\n\nDo you want to continue processing the remaining commands in \"");
    content.appendStore(path).appendText(u"\"?\n\nSelect 'No' to abort.");
    int32_t answer = KZTaskDialogMBW(nullptr, content.c_str(), u"Brindle: Error",
                                     dialog::MB_SETFOREGROUND | dialog::MB_ICONQUESTION | dialog::MB_YESNO,
                                     u"Error on line. Continue?", nullptr);
    if (answer == dialog::IDNO && !goOn) break;
  }
  --commandFileDepth;
  state.inCommandFile = commandFileDepth > 0;
  state.commandFileQuiet = outerQuiet;
  return true;
}

// -E and -H: validate, then notify a window (or write the results to standard output).
bool runValidateAndNotify(const void *owner, char16_t letter, View word) {
  CommandLineState &state = commandLineState();
  std::optional<StrStore> windowClass, message, flagsField, failureMessage;
  if (letter == u'E') {
    bool bound = bindEngine(bindLoad) >= 0;
    size_t cursor = 2;
    windowClass = nextField(word, cursor);
    message = nextField(word, cursor);
    flagsField = nextField(word, cursor);
    failureMessage = nextField(word, cursor);
    // An engine that could not be bound has told why; the fields, absent then, would only add a message about
    // arguments that the command line does give.
    if (!bound) return false;
  }
  if (state.documentArg.length == 0) {
    reportMissingArgument(missingFileName | missingSetsStatus);
    return false;
  }
  if (bindEngine(bindLoad) < 0 || !checkDocumentExists(state.documentPath, true)) return false;
  if (letter == u'H') {
    windowClass = toStore(u"TfHomeSiteMessageWindow");
    message = toStore(u"43");
    flagsField.reset();
    failureMessage.reset();
  }
  state.toStdout = windowClass && windowClass->view() == u"(stdout)";
  const int32_t flags = flagsField ? u16::toInt(flagsField->c_str()) : 0;
  state.quiet = (flags & notifyQuiet) != 0 || state.commandFileQuiet;
  if (flags & notifyNoMessages) state.noMessages = true;
  if ((flags & notifyCategories) || state.toStdout) state.messageCategories = true;
  if (flags & notifyJson) state.jsonOutput = true;
  if (flags & notifyNoSounds) state.noSounds = true;
  state.notifyTextWanted = (flags & notifyWithText) != 0;
  if (state.notifyTextWanted) {
    if (!state.notifyText) state.notifyText.emplace();
    if (failureMessage) state.notifyText->appendStore(*failureMessage);
  }
  state.lastError.clear();
  bool ok = false;
  if (!state.toStdout && (!windowClass || !message)) {
    showError(owner, u"A window name and a message to send to that window must be specified on the command line.",
              u"Brindle: Incomplete Command Line Arguments", u"Missing arguments.");
    state.lastError.setError(cmdline::errNotifyMissingArguments, u"");
  } else if (loadConfiguration(owner)) {
    const bool savedMachineReadable = state.machineReadable;
    state.viewerOverride = 0;
    state.neverViewValFiles = 1;
    state.useValFiles = 1;
    state.xmlResults = 0;
    if (!(flags & notifyNotMachineReadable)) state.machineReadable = true;
    ok = validateDocument(owner);
    const bool toStdout = state.toStdout;
    // The reset must not lose the failure text that the failure dialog shows.
    ErrorInfo moreInfo = std::move(state.moreInfo);
    state.reset(CommandLineState::keepMachineReadable);
    state.moreInfo = std::move(moreInfo);
    state.machineReadable = savedMachineReadable;
    if (ok && toStdout) return true;
    if (ok) {
      // No window of another program can be found on this system.
      StrStore content(u"An error occurred attempting to find the ");
      content.appendStore(*windowClass).appendText(u" Window.");
      showError(owner, content.c_str(), u"Brindle: FindWindowW() Failed", u"Error!");
      StrStore notify(u"An error occurred attempting to notify the ");
      notify.appendStore(*windowClass)
          .appendText(u" Window that an HTML document has been validated (WM_USER+")
          .appendStore(*message)
          .appendText(u").");
      showError(owner, notify.c_str(), u"Brindle: Could Not Send Message To Window", u"Can't send message.");
      state.lastError.setError(cmdline::errNotifyPostFailed, u"");
      ok = false;
    }
  }
  // The failure message would go to the class window, which cannot be found here.
  return false;
}

// -N: post a message to a window; no window can be found here, which succeeds silently.
bool runPostMessage(const void *owner, View word) {
  size_t cursor = 2;
  std::optional<StrStore> windowClass = nextField(word, cursor);
  std::optional<StrStore> message = nextField(word, cursor);
  if (!windowClass || !message) {
    showError(owner,
              u"A window name and a message to send to that window must be specified on the command line for -N.",
              u"Brindle: Incomplete Command Line Arguments", u"Missing arguments.");
    return false;
  }
  return true;
}

// -Z: wait.
bool runWait(const void *owner, View word) {
  size_t cursor = 2;
  std::optional<StrStore> seconds = nextField(word, cursor);
  if (!seconds) {
    showMessage(owner, u"A time to wait in seconds is required.", u"Brindle: Time To Wait Required",
                dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"");
    return false;
  }
  int32_t value = u16::toInt(seconds->c_str());
  if (value > 0) timing::sleepMilliseconds(static_cast<uint32_t>(value) * 1000u);
  return true;
}

// The line without command: a document to validate, or the editor.
bool runWithoutCommand(const void *owner, View rest, bool &recognised, bool &urlCase) {
  CommandLineState &state = commandLineState();
  recognised = true;
  setDocument(rest, state);
  if (state.documentArg.length == 0) return bringEditorForward();
  if (readOutputFlags() & outputPlainDocumentsInEditor) return openDocumentInEditor(state.documentPath, false);
  int32_t viewer = openInViewerOnShift(owner);
  if (viewer != 0) return viewer > 0;
  static constexpr const char16_t *schemes[] = {u"http:", u"https:",  u"mailto:", u"ftp:",
                                                u"mms:",  u"rtsp:",   u"telnet:", u"gopher:"};
  for (const char16_t *scheme : schemes) {
    if (state.documentArg.beginsWithNoCase(scheme)) {
      urlCase = true;
      return false;
    }
  }
  if (state.documentArg.equalsTextNoCase(u"/?")) {
    if (!state.quiet) showUsage(usageShow | usageInformational);
    return true;
  }
  if (bindEngine(bindLoad) < 0) return false;
  return validateWithMode(owner, 2);
}

// Runs the command whose word is word, the rest of the line being the document argument.
bool runCommand(const void *owner, View word, bool &recognised) {
  CommandLineState &state = commandLineState();
  const char16_t letter = upper(word[1]);
  recognised = true;
  switch (letter) {
  case u'1': case u'2': case u'3': case u'4': case u'B': case u'Q':
    return runEditorCommand(owner, letter, toStore(word));
  case u'O':
  case u'W':
    if (state.documentArg.length == 0) {
      reportMissingArgument(static_cast<uint32_t>(letter == u'O' ? missingFileName : missingUrl) | missingSetsStatus);
      return false;
    }
    return runEditorCommand(owner, letter, toStore(word));
  case u'C': case u'L': case u'S': case u'T': case u'U':
    return runToolCommand(owner, letter);
  case u'E':
  case u'H':
    return runValidateAndNotify(owner, letter, word);
  case u'F':
    return runCommandFile(owner, word);
  case u'N':
    return runPostMessage(owner, word);
  case u'R':
    return true;
  case u'V':
    return validateWithMode(owner, 1);
  case u'X':
    // Always a success, whatever was left to remove.
    assoc::removeFileAssociations(owner);
    return true;
  case u'Z':
    return runWait(owner, word);
  default:
    recognised = false;
    return false;
  }
}

} // namespace

std::optional<StrStore> nextField(View word, size_t &cursor) {
  if (cursor >= word.size()) return std::nullopt;
  View value;
  char16_t c = word[cursor];
  if (c == u'"' || c == u'\'') {
    size_t close = word.find(c, cursor + 1);
    size_t end = close == View::npos ? word.size() : close;
    value = word.substr(cursor + 1, end - cursor - 1);
    cursor = close == View::npos ? word.size() : close + 1;
    size_t comma = word.find(u',', cursor);
    cursor = comma == View::npos ? word.size() : comma + 1;
  } else {
    size_t end = cursor;
    while (end < word.size() && word[end] != u',' && word[end] != u' ') ++end;
    value = word.substr(cursor, end - cursor);
    cursor = end < word.size() && word[end] == u',' ? end + 1 : word.size();
  }
  if (value.empty()) return std::nullopt;
  return toStore(value);
}

void reportMissingArgument(uint32_t flags) {
  if (flags & missingFileName)
    showError(nullptr, u"A filename is required to perform this operation but no filename was provided.",
              u"Brindle: Filename Required", u"Filename required.");
  if (flags & missingUrl) {
    TaskDialogParams params;
    params.setExpandedText(u"Note: If a URL does not start with \"http://\" or \"https://\", then \"http://\" will "
                           u"automatically be prepended.",
                           1);
    showMessage(nullptr, u"A URL is required to perform this operation.", u"Brindle: URL Required",
                dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"URL required.", &params);
  }
  if (flags & missingSetsStatus) commandLineState().status = cmdline::statusMissingArgument;
}

void showUsage(uint32_t flags) {
  if (!(flags & usageShow)) return;
  std::u16string program = sysinfo::executablePath();
  size_t slash = program.rfind(u'/');
  if (slash != std::u16string::npos) program.erase(0, slash + 1);
  if (program.empty() || program.size() > 20) program = u"<program name>";
  const bool info = (flags & usageInformational) != 0;
  std::u16string text = info ? u"The Brindle Zir 26.0200 Command Line Processor may be called in the following ways:"
                             : u"The Brindle Zir 26.0200 Command Line Processor could not determine what you want to "
                               u"do. The processor may be called in the following ways:";
  text += u"\n\nTo run the editor normally in a window:\n" + program;
  text += u"\n\nTo check an HTML or CSS document (validate):\n" + program +
          u" <document>\nNote: Use -v <document> to always open the results in the viewer.\n\nTo validate a Batch "
          u"Wizard target list (Zir+):\n" +
          program + u" -b <filename>\nNote: Use -bx to set the tool to use (see documentation)\n\nTo efficiently "
                    u"execute batch jobs (see documentation):\n" +
          program + u" -f <filename>\n\nTo open a document in the editor:\n" + program +
          u" -o <document>\n\nTo open a URL in the editor:\n" + program +
          u" -w <URL>\n\nTo use a tool (-s for strip tags, -t for template, -c for convert text file format, -l for "
          u"lowercase tags, -u for uppercase tags) on a document:\n" +
          program +
          u" -(s|t|c|l|u) <document>\n\nThis program can also be used to display dialog boxes using -1, -2, -3, and "
          u"-4. See the documentation for more options such as -outputfile, -veofile, -v0, and more.";
  messageBoxFallback(nullptr, text.c_str(), u"Brindle Zir 2026: Invalid Command Line",
                     dialog::MB_SETFOREGROUND | (info ? dialog::MB_ICONINFORMATION : dialog::MB_ICONERROR),
                     u"Invalid command line.", nullptr);
}

bool runCommandLine(const void *owner, View line, bool nested) {
  CommandLineState &state = commandLineState();
  state.unattendedValue = 1;
  std::u16string copy(line);
  state.reset(nested ? uint32_t{CommandLineState::keepOptionFiles} : 0u);
  const bool switchWords = takeSwitchWords(copy, state);
  View rest = View(copy).substr(skipWhite(copy, 0));
  int namedOptions = 0;
  while (takeNumericOption(rest, state) || (takeNamedOption(rest, state, nested) && ++namedOptions)) {
  }
  if (fastCgiRequestRunning() && (namedOptions != 0 || switchWords || !isHarmlessInRequest(rest))) {
    showMessage(owner, requestRefusal, u"Brindle: Error", dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR, u"");
    return false;
  }
  bool recognised = false;
  bool urlCase = false;
  bool ok = false;
  if (rest.empty() && !nested && !state.fastCgiActive && fastCgiInputPresent()) {
    // A web server started the program with a socket as standard input.
    recognised = true;
    ok = runFastCgiMode();
  } else if (rest.size() >= 2 && rest[0] == u'-') {
    size_t end = 0;
    char16_t quote = 0;
    while (end < rest.size()) {
      char16_t c = rest[end];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (isWhite(c)) {
        break;
      }
      ++end;
    }
    View word = rest.substr(0, end);
    setDocument(rest.substr(end), state);
    ok = runCommand(owner, word, recognised);
  } else {
    ok = runWithoutCommand(owner, rest, recognised, urlCase);
  }
  if (!recognised) {
    if (!state.quiet && !state.fastCgiActive) showUsage(usageShow);
    return false;
  }
  if (!ok && !state.quiet && !state.fastCgiActive) showFailure(owner, urlCase);
  return ok;
}

void runEntryLine(View line) {
  CommandLineState &state = commandLineState();
  if (!line.empty()) state.unattendedValue = 1;
  if (!runCommandLine(nullptr, line, false) && state.status == 0) state.status = cmdline::statusCommandFailed;
  bindEngine(bindFree);
}
