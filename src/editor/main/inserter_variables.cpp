// The variables of inserter texts and tool parameters.
#include "editor/main/inserter_variables.h"

#include "base/path_ops.h"
#include "base/str_store.h"
#include "platform/process.h"

namespace mainwin {

namespace {

// The file name of an address: its last segment, without query and fragment.
std::u16string fileNameOf(std::u16string_view address) {
  // The query goes first, because a slash inside it would otherwise be taken for the last
  // separator: "a/b.htm?x=c/d" gives "b.htm", not "d".
  const size_t end = address.find_first_of(u"?#");
  if (end != std::u16string_view::npos) address = address.substr(0, end);
  const size_t slash = address.find_last_of(u"/\\");
  return std::u16string(slash == std::u16string_view::npos ? address : address.substr(slash + 1));
}

bool startsWithScheme(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && ((text[i] >= u'a' && text[i] <= u'z') || (text[i] >= u'A' && text[i] <= u'Z'))) ++i;
  // At least two letters are needed before the colon, so "http:" counts as a scheme while the
  // drive letter in "C:\a" does not.
  return i >= 2 && i < text.size() && text[i] == u':';
}

std::u16string firstLine(std::u16string_view text) {
  const size_t end = text.find_first_of(u"\r\n");
  return std::u16string(end == std::u16string_view::npos ? text : text.substr(0, end));
}

// Keeps the tail, where the file name is. A longer path comes back as 63 characters, the dots
// included.
std::u16string shortened(std::u16string_view path) {
  if (path.size() <= 60) return std::u16string(path);
  return u"..." + std::u16string(path.substr(path.size() - 60));
}

} // namespace

// Scans the text once from left to right and never rescans what it has added, so a '%' inside an
// expanded value stays as it is. Most errors do not stop the scan, so a caller has to look at
// error before using text.
ExpandedText expandInserterVariables(std::u16string_view text, const VariableContext &c, uint32_t shellFlags) {
  ExpandedText out;
  std::vector<std::u16string> checked; // the values of "%1" to "%4"
  size_t i = 0;
  while (i < text.size()) {
    const char16_t ch = text[i];
    if (ch != u'%') {
      out.text += ch;
      ++i;
      continue;
    }
    // A '%' at the very end yields a null here, matches none of the short forms and ends in the
    // missing-end error below.
    const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
    if (next == u'%') {
      out.text += u'%';
      i += 2;
      continue;
    }
    // The digit is tested before any name is read, so "%1abc%" is the address, then "abc", then a
    // '%' that opens another variable. A named variable therefore cannot start with 1 to 4.
    if (next == u'1' || next == u'3' || next == u'4') {
      if (!c.hasDocument) {
        out.error += u"used %" + std::u16string(1, next) + u" but no current document";
      } else {
        std::u16string value = next == u'4'   ? fileNameOf(c.address)
                               : next == u'3' ? (c.mappedAddress.empty() ? c.address : c.mappedAddress)
                                              : c.address;
        checked.push_back(value);
        out.text += value;
      }
      i += 2;
      continue;
    }
    if (next == u'2') {
      i += 2;
      if (!c.hasDocument || !c.hasTextControl) {
        out.error = u"used %2 but no current document to get selected text from";
        continue;
      }
      const std::u16string selected = firstLine(c.selection);
      // A selection with a scheme or a leading '/' is used unchanged. Anything else, "C:\a"
      // included, goes through the resolver with the document's address as base, which is why an
      // untitled document gives an error here.
      if (startsWithScheme(selected) || (!selected.empty() && selected.front() == u'/')) {
        checked.push_back(selected);
        out.text += selected;
        continue;
      }
      StrStore resolved;
      if (c.address.empty() || resolveRelativePath(resolved, std::u16string(c.address).c_str(), selected.c_str(),
                                                   resolveBaseIsDocument | resolveModeFromBase) != resolveOk) {
        out.error = u"used %2 but can't calculate full path";
        continue;
      }
      checked.emplace_back(resolved.view());
      out.text += resolved.view();
      continue;
    }
    // A named variable up to the next '%'.
    const size_t close = text.find(u'%', i + 1);
    // The only error that ends the scan at once. The text expanded so far stays in the result, and
    // the file check at the end is skipped.
    if (close == std::u16string_view::npos) {
      if (!out.error.empty()) out.error += u";";
      out.error += u"missing end '%' for start '%' at \"" + std::u16string(text.substr(i)) + u"\"";
      return out;
    }
    // The name is everything up to the next '%', spaces included: in "100% of 50%" it is " of 50".
    const std::u16string_view name = text.substr(i + 1, close - i - 1);
    i = close + 1;
    if (name == u"appdata_brd") {
      out.text += c.dataFolder;
    } else if (name == u"brd_version") {
      out.text += brdVersion;
    } else if (name == u"brd_date" || name.starts_with(u"brd_date_")) {
      // "brd_date_" and "brd_time_" are both nine characters long, so "brd_date_yyyy" passes the
      // format "yyyy" and the bare name passes an empty one.
      const std::u16string_view format = name == u"brd_date" ? std::u16string_view() : name.substr(9);
      const std::optional<std::u16string> date = c.formatNow ? c.formatNow(format, false) : std::nullopt;
      // A date or time that cannot be made puts its message into the text and leaves error empty,
      // so the insertion or program call still goes ahead.
      out.text += date ? *date : u"error getting date or in date format";
    } else if (name == u"brd_time" || name.starts_with(u"brd_time_")) {
      const std::u16string_view format = name == u"brd_time" ? std::u16string_view() : name.substr(9);
      const std::optional<std::u16string> time = c.formatNow ? c.formatNow(format, true) : std::nullopt;
      out.text += time ? *time : u"error getting time or in time format";
    } else if (name.starts_with(u"brd_")) {
      // Nothing for the other names of the program's own.
    } else if (c.environment) {
      // Reached only by names without the "brd_" prefix, so an environment variable with that
      // prefix is not looked up. An unset variable adds nothing and is no error.
      if (const std::optional<std::u16string> value = c.environment(name)) out.text += *value;
    }
  }
  // Runs only when the expansion had no error, so an earlier message is not replaced. Without an
  // exists function the check is left out, and only the first missing path is reported.
  if ((shellFlags & shellFlagFilesMustExist) != 0 && out.error.empty() && c.exists) {
    for (const std::u16string &path : checked) {
      if (c.exists(path)) continue;
      out.error = u"file does not exist: " + shortened(path);
      break;
    }
  }
  return out;
}

ProgramCall inserterProgramCall(std::u16string_view program, std::u16string_view parameters,
                                const VariableContext &context, uint32_t shellFlags) {
  ProgramCall call;
  // The program text is expanded whole and not split, so a path with spaces stays the single first
  // argument.
  const ExpandedText expandedProgram = expandInserterVariables(program, context, shellFlags);
  if (!expandedProgram.error.empty()) {
    call.error = expandedProgram.error;
    return call;
  }
  call.arguments.push_back(expandedProgram.text);
  // Each argument is scanned alone, so both '%' signs of a named variable must fall into the same
  // argument after splitting.
  for (const std::u16string &argument : proc::splitCommandLine(parameters)) {
    const ExpandedText expanded = expandInserterVariables(argument, context, shellFlags);
    if (!expanded.error.empty()) {
      // The arguments gathered so far are dropped, so a failed call does not carry a partial
      // command line.
      call.arguments.clear();
      call.error = expanded.error;
      return call;
    }
    call.arguments.push_back(expanded.text);
  }
  return call;
}

std::u16string selectedFileToOpen(std::u16string_view selection, std::u16string_view documentFile) {
  const std::u16string name = firstLine(selection);
  // Without a file on disk there is no base to resolve against, so the selected name is returned
  // as written.
  if (name.empty() || documentFile.empty()) return name;
  StrStore resolved;
  if (resolveRelativePath(resolved, std::u16string(documentFile).c_str(), name.c_str(),
                          resolveSlash | resolveBaseIsDocument) != resolveOk)
    return name;
  return std::u16string(resolved.view());
}

} // namespace mainwin
