// The builtins of the system family: files read, written, tested and deleted, programs started, pauses, the process
// priority, the local date and time, and random numbers.
//
// Configuration programs come from files that users share, so everything that writes, deletes or reads a file or
// starts a program acts only while the interpreter's destructive functions are on (off by default). A program is
// started with an argument vector, never through a shell; a document is opened with the desktop's opener.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time_text.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/file_utils.h"
#include "base/str_store.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"
#include "platform/clock.h"
#include "platform/file_open.h"
#include "platform/fs.h"
#include "platform/fs_entries.h"
#include "platform/fs_files.h"
#include "platform/locale_dates.h"
#include "platform/process.h"
#include "platform/process_priority.h"
#include "platform/shell_open.h"
#include "platform/sleep.h"
#include "platform/sound_player.h"
#include "platform/text.h"

using namespace rules_ids;
using namespace builtin_arguments;

namespace {

using View = std::u16string_view;

// Flags of writeFile.
enum WriteFlags : int64_t {
  writeAppend = 0x01,      // append instead of replacing the file
  writeNoLineEnd = 0x02,   // no LF after each text (file output only)
  writeMark = 0x04,        // a UTF-8 byte order mark first
  writeStdout = 0x08,      // to the standard output instead of a file
  writeStderr = 0x10,      // to the standard error instead of a file
  writeTimestamp = 0x20,   // console output: each line begins with the local date and time
};

// The pictures of date() and time() without an argument.
constexpr const char16_t *defaultDatePicture = u"ddd',' MMM dd yyyy";
constexpr const char16_t *defaultTimePicture = u"hh':'mm':'ss tt";
// The longest text a date or time picture may write (the system's buffer of 256 units with its terminator).
constexpr size_t maxDateTextUnits = 255;

// The return code stored for a document the opener could not open: not found, not a document, no program for it.
constexpr int64_t openMissing = ENOENT;
constexpr int64_t openRefused = EACCES;
constexpr int64_t openNoProgram = 31;

bool destructiveOn(const InterpreterW &in) { return (in.destructiveFunctionsEnabled & 1) != 0; }

// The text of a value for writing: a string's text, "%lld", "%lf", every other kind the empty text.
std::string utf8TextOf(const VarStore *value) {
  if (!value) return {};
  if (value->isString()) return u16::toUtf8(value->stringView());
  if (value->isInteger() || value->isFloat()) {
    VarStore copy(*value);
    return u16::toUtf8(copy.convertToString().view());
  }
  return {};
}

// The texts a value writes: one per slot of an array (an empty slot the empty text), otherwise one.
std::vector<std::string> textsOf(const VarStore &value) {
  std::vector<std::string> texts;
  if (value.isArray()) {
    const int64_t size = value.arraySize();
    texts.reserve(static_cast<size_t>(size));
    for (int64_t i = 0; i < size; ++i) texts.push_back(utf8TextOf(value.arrayElement(i)));
  } else {
    texts.push_back(utf8TextOf(&value));
  }
  return texts;
}

// InterpreterW::writeValueToFile: 0 written, 3 refused (file output with the destructive functions off), -1 no name or
// the file cannot be opened.
int64_t writeValue(const InterpreterW &in, const StrStore &name, const VarStore &value, int64_t flags) {
  const std::vector<std::string> texts = textsOf(value);
  if (flags & (writeStdout | writeStderr)) {
    std::FILE *stream = (flags & writeStdout) ? stdout : stderr;
    StrStore stamp;
    if (flags & writeTimestamp) setDateTimeText(stamp).appendText(u": ");
    const std::string prefix = u16::toUtf8(stamp.view());
    for (const std::string &text : texts) {
      std::fputs(prefix.c_str(), stream);
      std::fwrite(text.data(), 1, text.size(), stream);
      std::fputc('\n', stream);
    }
    std::fflush(stream);
    return 0;
  }
  if (!destructiveOn(in)) return 3;
  if (name.isEmpty()) return -1;
  const bool append = (flags & writeAppend) != 0;
  const bool existed = fs::exists(name.view());
  std::FILE *file = fileio::openFile(name.view(), append ? "ab" : "wb", nullptr);
  if (!file) return -1;
  if ((flags & 0x1C) == writeMark && !(append && existed)) std::fputs("\xEF\xBB\xBF", file);
  for (const std::string &text : texts) {
    std::fwrite(text.data(), 1, text.size(), file);
    if (!(flags & writeNoLineEnd)) std::fputc('\n', file);
  }
  std::fclose(file);
  return 0;
}

// The text of a member of ShellExecute's array: a string's text, a number's text; false for other kinds or none.
bool memberText(const VarStore &info, const char16_t *name, std::u16string &out) {
  int64_t index = -1;
  if (!info.findKey(StrStore(name), index)) return false;
  const VarStore *member = info.arrayElement(index);
  if (!member) return false;
  if (member->isString()) {
    out.assign(member->stringView());
    return true;
  }
  if (member->isInteger() || member->isFloat()) {
    VarStore copy(*member);
    out.assign(copy.convertToString().view());
    return true;
  }
  return false;
}

// Starts the program file with the parameters, or opens the document it names. 0 on success, else the code that
// the array's member returncode receives.
int64_t startOrOpen(const std::u16string &file, const std::u16string &parameters, const std::u16string &folder) {
  if (file.rfind(u"http://", 0) == 0 || file.rfind(u"https://", 0) == 0) {
    return shellopen::openAddress(file) == shellopen::Outcome::opened ? 0 : openNoProgram;
  }
  std::vector<std::u16string> arguments{file};
  for (std::u16string &argument : proc::splitCommandLine(parameters)) arguments.push_back(std::move(argument));
  proc::RunOptions options;
  options.workingFolder = folder;
  options.output = proc::Output::discard;
  options.error = proc::Output::discard;
  int32_t code = 0;
  if (proc::start(arguments, options, nullptr, &code)) return 0;
  if (code != EACCES && code != ENOEXEC) return code != 0 ? code : openNoProgram;
  // Not a program: a document, opened with the desktop's opener (which refuses programs of any kind).
  const std::u16string path = !folder.empty() && file.front() != u'/' ? folder + u"/" + file : file;
  switch (shellopen::openDocument(path)) {
  case shellopen::Outcome::opened: return 0;
  case shellopen::Outcome::missing: return openMissing;
  case shellopen::Outcome::refused: return openRefused;
  default: return openNoProgram;
  }
}

// date() and time(): the picture (the default one for "()") written with the current local time.
void dateOrTimeText(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const char16_t *suffix,
                    const char16_t *defaultPicture, uint32_t letters, const char16_t *failure) {
  if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
  StrStore picture(defaultPicture);
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (next && next->type == tokCloseParen) {
    ++cursor.cursor;
  } else {
    in.evaluateString(picture, cursor);
    if (in.errorInfo.hasError()) return;
    closeParenthesis(cursor, suffix);
  }
  localedates::DateNames names = localedates::englishDateNames();
  localedates::readDateNames(localedates::userTimeLocale(), names);
  StrStore &text = result.resetString();
  appendLocalePicture(text, sysclock::localNow(), picture.c_str(), names, letters);
  if (text.view().size() > maxDateTextUnits) {
    text.clear();
    text.appendText(failure);
  }
}

} // namespace

void builtins::readFile(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for readFile()";
  try {
    result.setUndefined();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError()) return;
    if (takeOptionalComma(cursor)) {
      in.evaluateInt(cursor); // not used
      if (in.errorInfo.hasError()) return;
    }
    if (!closeParenthesis(cursor, suffix)) return;
    if (name.isEmpty() || !destructiveOn(in)) return;
    FileStore file;
    if (file.loadFile(name.c_str(), "rb", nullptr, FileStore::loadDefaultUtf8) == FileStore::loadFailed) return;
    file.getAllText(result.resetString(), 0);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapReadFile, e);
  }
}

int64_t builtins::writeFile(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for writeFile()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return 0;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return 0;
    // A reference is resolved without creating anything; it is copied, since the flags may run program code.
    VarStore value;
    bool missing = false;
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    if (next && (next->type == tokVariable || next->type == tokVariableRead)) {
      ++cursor.cursor;
      StrStore variableName;
      const VarStore *variable = in.resolveVariable(variableName, cursor, false);
      if (variable) {
        value = *variable;
      } else {
        missing = true;
      }
    } else {
      in.evaluate(value, cursor, InterpreterW::valueUsed);
    }
    if (in.errorInfo.hasError()) return 0;
    int64_t flags = 0;
    if (takeOptionalComma(cursor)) {
      flags = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return 0;
    }
    if (!closeParenthesis(cursor, suffix)) return 0;
    if (missing || value.type == VarStore::typeUndefined) return 2;
    return writeValue(in, name, value, flags);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapWriteFile, e);
  }
}

void builtins::deleteFile(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for deleteFile()";
  try {
    result.setInteger(0);
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return;
    if (destructiveOn(in) && fs::removeFile(name.view())) result.setInteger(1);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapDeleteFile, e);
  }
}

namespace {

// existsFile and existsFolder: the path, then test.
template <bool (*Test)(std::u16string_view)>
void existsBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const char16_t *suffix) {
  result.setUndefined();
  if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
  StrStore path;
  in.evaluateString(path, cursor);
  if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return;
  result.setInteger(Test(path.view()) ? 1 : 0);
}

} // namespace

void builtins::existsFile(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  try {
    existsBody<&fs::exists>(in, result, cursor, u" for existsFile()");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapExistsFile, e);
  }
}

void builtins::existsFolder(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  try {
    existsBody<&fs::isFolder>(in, result, cursor, u" for existsFolder()");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapExistsFolder, e);
  }
}

void builtins::getFileInfo(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for getFileInfo()";
  try {
    result.setUndefined();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError()) return;
    int64_t what = 0;
    if (takeOptionalComma(cursor)) {
      what = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return;
    }
    if (!closeParenthesis(cursor, suffix)) return;
    fs::UtcTime written;
    if (!(what & 1) || name.isEmpty() || !fs::fileWriteTimeUtc(name.view(), written)) return;
    const std::pair<View, int32_t> members[] = {
        {u"lastwrite_year", written.year}, {u"lastwrite_month", written.month}, {u"lastwrite_day", written.day},
        {u"lastwrite_hour", written.hour}, {u"lastwrite_min", written.minute},  {u"lastwrite_sec", written.second},
    };
    result.setType(VarStore::typeArray);
    for (const auto &[member, number] : members) result.setMemberInteger(member.data(), member.size(), number);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetFileInfo, e);
  }
}

int64_t builtins::ShellExecute(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for ShellExecute()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return -1;
    const ProgramToken *next = interpreter_tokens::peek(cursor);
    if (!next || (next->type != tokVariable && next->type != tokVariableRead)) {
      cursor.setErrorAtToken(&in.errorInfo, errShellExecuteReference,
                             u"variable array reference required for ShellExecute()");
      return -1;
    }
    ++cursor.cursor;
    StrStore variableName;
    VarStore *info = in.resolveVariable(variableName, cursor, false);
    if (in.errorInfo.hasError()) return -1;
    if (!info || !info->isArray()) {
      cursor.setErrorAtToken(&in.errorInfo, errShellExecuteArray,
                             u"valid variable array reference required for ShellExecute()");
      return -1;
    }
    std::u16string file;
    std::u16string parameters;
    std::u16string folder;
    int64_t outcome = 0;
    if (!memberText(*info, u"File", file) || file.empty()) {
      outcome = -3;
    } else if (!destructiveOn(in)) {
      outcome = 3;
    } else {
      memberText(*info, u"Parameters", parameters);
      memberText(*info, u"Directory", folder);
      int64_t code = 0;
      try {
        code = startOrOpen(file, parameters, folder);
      } catch (const std::exception &) {
        code = -2;
      }
      if (code == -2) {
        outcome = -2;
      } else if (code == 0) {
        outcome = 1;
      } else {
        info->setMemberInteger(u"returncode", 10, code);
      }
    }
    closeParenthesis(cursor, suffix);
    return outcome;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapShellExecute, e);
  }
}

void builtins::sleep(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for sleep()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const int64_t ms = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return;
    uint64_t pause = static_cast<uint64_t>(ms) & 0xFFFFFFFFu;
    if (in.deadlineMs != 0) {
      // A run with a deadline sleeps at most until it, and stops there.
      const uint64_t now = sysclock::tickCountMs();
      const uint64_t left = in.deadlineMs > now ? in.deadlineMs - now : 0;
      if (pause > left) {
        timing::sleepMilliseconds(static_cast<uint32_t>(left));
        in.stopAtDeadline();
        return;
      }
    }
    timing::sleepMilliseconds(static_cast<uint32_t>(pause));
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapSleep, e);
  }
}

void builtins::setPriority(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for setPriority()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const int64_t n = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return;
    if (n < 1 || n > 3) {
      in.errorInfo.setError(errPriority, u"invalid priority for setPriority()");
      return;
    }
    // Raising the priority needs privileges on Linux: a refusal leaves the priority as it was and is no error.
    procpriority::setProcessPriority(n == 1   ? procpriority::Priority::idle
                                     : n == 2 ? procpriority::Priority::normal
                                              : procpriority::Priority::high);
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapSetPriority, e);
  }
}

void builtins::date(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  try {
    dateOrTimeText(in, result, cursor, u" for date()", defaultDatePicture, pictureDateLetters,
                   u"error getting date or in date format");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapDate, e);
  }
}

void builtins::time(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  try {
    dateOrTimeText(in, result, cursor, u" for time()", defaultTimePicture, pictureTimeLetters,
                   u"error getting time or in time format");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapTime, e);
  }
}

int64_t builtins::random(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword) {
  constexpr const char16_t *suffix = u" for random()";
  try {
    if (in.errorInfo.hasError()) return 0;
    int64_t bound = 0;
    constexpr uint32_t absorbed = ProgramToken::argsAbsorbed | ProgramToken::intArg;
    if ((keyword.tokenFlags & absorbed) == absorbed && keyword.subToken) {
      bound = keyword.subToken->value;
    } else {
      bound = in.evaluateInt(cursor);
      if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return 0;
    }
    if (bound < 0) {
      in.errorInfo.setError(errRandomBound, u"argument must be non-negative for random()");
      return 0;
    }
    seedRandomOnce();
    // The bound as a 32-bit integer, as the generator takes it; a bound of 0 (no number below it) gives 0.
    const auto bound32 = static_cast<int32_t>(bound);
    return bound32 <= 0 ? 0 : randomBelow(bound32);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapRandom, e);
  }
}

void builtins::getSourceLine(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for getSourceLine()";
  try {
    result.setUndefined();
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return;
    const int64_t number = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return;
    std::u16string_view line;
    if (interpreterEngine().sourceLine(in.engine, number, line)) result.resetString().setStringAndStringLength_NoTerminatingNull(line.data(), line.size());
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(wrapGetSourceLine, e);
  }
}

int64_t builtins::playSound(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for playSound()";
  // The job asks that sounds be taken as played (flag word 2000); the flag bits of the call.
  constexpr uint32_t soundsTakenAsPlayed = 0x40000000;
  constexpr int64_t soundAsync = 0x1;
  constexpr int64_t soundNotPlayed = 0x2;
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return 0;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError()) return 0;
    int64_t flags = 0;
    if (takeOptionalComma(cursor)) {
      flags = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return 0;
    }
    // A missing ')' is recorded and the call goes on.
    closeParenthesis(cursor, suffix);
    if (interpreterEngine().jobFlag(in.engine, soundsTakenAsPlayed)) return 1;
    if (name.isEmpty() || (flags & soundNotPlayed)) return 0;
    return soundplayer::playFile(name.view(), (flags & soundAsync) != 0) ? 1 : 0;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapPlaySound, e);
  }
}

void builtins::clearCookies(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for clearCookies()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix) || !closeParenthesis(cursor, suffix)) return;
    interpreterEngine().clearCookies();
  } catch (const std::exception &e) {
    rethrowWrapped(wrapClearCookies, e);
  }
}

bool builtins::resetLinkCache(InterpreterW &in, KZProgramStore &cursor) {
  constexpr const char16_t *suffix = u" for resetLinkCache()";
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return false;
    const int64_t attempts = in.evaluateInt(cursor);
    if (in.errorInfo.hasError()) return false;
    closeParenthesis(cursor, suffix);
    return interpreterEngine().resetLinkCache(attempts) != 0;
  } catch (const std::exception &e) {
    rethrowWrapped(wrapResetLinkCache, e);
  }
}
