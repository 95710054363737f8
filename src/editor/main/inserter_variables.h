#pragma once
// The variables of inserter texts and tool parameters, written between two '%' signs ("%1" the current document's
// address, "%2" the selected text made a full path, "%3" the address path-mapped, "%4" its file name, "%%" a '%',
// "%name%" a named variable or an environment variable), and the argument vector of an inserter's program: its
// command text is split into arguments first and each argument expanded alone, so that an expanded value (a
// selection, a path, a variable) stays one argument and never reaches a shell.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mainwin {

// What the expansion reads of the window and the system.
struct VariableContext {
  bool hasDocument = false;       // a document tab exists
  std::u16string address;         // the current document's web address, else its file name (empty: untitled)
  std::u16string mappedAddress;   // the address through the engine's path mapping (empty: none applies)
  bool hasTextControl = false;    // the focused control is an edit view or a memo
  std::u16string selection;       // its selected text
  std::u16string dataFolder;      // the per-user data folder
  // The current date or time in a format (empty: the engine's default); none when the format is unusable.
  std::function<std::optional<std::u16string>(std::u16string_view format, bool time)> formatNow;
  // An environment variable; none when it is not set.
  std::function<std::optional<std::u16string>(std::u16string_view name)> environment;
  // Whether a path names an existing file or folder (the file check of shellflags 0x1).
  std::function<bool(std::u16string_view path)> exists;
};

struct ExpandedText {
  std::u16string text;
  std::u16string error; // empty: none
};

// shellflags bit 0x1 asks that every "%1" to "%4" value names an existing file or folder.
inline constexpr uint32_t shellFlagFilesMustExist = 0x1;
inline constexpr std::u16string_view brdVersion = u"26.0200";

ExpandedText expandInserterVariables(std::u16string_view text, const VariableContext &context, uint32_t shellFlags);

// The argument vector of an inserter's program: the program text and the parameters, split first and expanded each.
struct ProgramCall {
  std::vector<std::u16string> arguments; // the program first
  std::u16string error;                  // empty: none; the call is not to be made otherwise
};
ProgramCall inserterProgramCall(std::u16string_view program, std::u16string_view parameters,
                                const VariableContext &context, uint32_t shellFlags);

// The file that the editor popup's "Open File" opens: the selection's first line, resolved against documentFile
// (the current document's file on disk; empty: none) and kept as it is when it cannot be resolved. Empty: nothing
// to open.
std::u16string selectedFileToOpen(std::u16string_view selection, std::u16string_view documentFile);

} // namespace mainwin
