#pragma once
// The Selection commands of the edit views' popup menu, without Qt: the conversions that rewrite the selected text
// (case, references, tags, URL escapes, Unicode normalisation) and the commands that rework it line by line
// (enclose, end in br, indent, unindent, trims, blank and duplicate lines, join, sort). Each reads the selection of
// the current edit view, remembers itself for Repeat Last (F4) where it is repeatable, replaces the selection in one
// undo step when the text changed, and reports its count in the status bar.
//
// Texts are the view's units: a line break is one LF whatever the document's line ends, so every line keeps the
// end its document gives it when it is saved. A command that changes nothing leaves the selection, the undo stack
// and the modified mark alone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class EditorControl;
}

namespace mainwin {

class EditingHost;
class EditingModel;

// --- the conversions ------------------------------------------------------------------------------------------------

enum class TextConversion {
  lowercase,
  uppercase,
  invertCase,
  capitalizeWords,
  toEntities,           // < > & as entities
  toReferences,         // every character as a numeric reference
  nonAsciiToReferences, // characters above 127 only
  referencesToChars,
  removeTags,
  urlEncode,
  urlDecode,
  normalizeNfc,
};

struct ConversionOutcome {
  bool changed = false;  // text replaces the selection
  std::u16string text;
  std::u16string message;
  uint32_t statusFlags = 0;
};

// The conversion of a non-empty text; hex chooses hexadecimal references.
ConversionOutcome convertSelectedText(TextConversion conversion, std::u16string_view text, bool hex);

// --- the line operations --------------------------------------------------------------------------------------------

// Flags of processSelectedLines.
namespace lineflags {
inline constexpr uint32_t enclose = 0x0;
inline constexpr uint32_t endInBreak = 0x1;
inline constexpr uint32_t prefix = 0x2;
inline constexpr uint32_t trimEnd = 0x4;   // with prefix
inline constexpr uint32_t trimStart = 0x8; // with prefix
inline constexpr uint32_t unindent = 0x10;
inline constexpr uint32_t trimBoth = 0x20; // with prefix
} // namespace lineflags

struct LinesOutcome {
  std::u16string text;
  uint64_t changedLines = 0, totalLines = 0;
  std::u16string message;
};

// Each line of text by flags: the element text (enclose, end in br) or the prefix; tabWidth for unindent; xhtml
// for end in br ("<br />"). Empty lines stay empty and are not counted.
LinesOutcome processLines(std::u16string_view text, std::u16string_view argument, uint32_t flags, int32_t tabWidth,
                          bool xhtml);

enum class LineRemoval { allBlankLines, doubleLineBreaks, extraBlankLines, duplicateLines, lineBreaks, whitespace };
struct RemovalOutcome {
  bool changed = false;
  std::u16string text;
  std::u16string message;
};
RemovalOutcome removeFromLines(LineRemoval removal, std::u16string_view text);

// --- the commands over the current edit view ------------------------------------------------------------------------

// What the Selection commands ask of the window beyond the editing host.
class SelectionHost {
 public:
  virtual ~SelectionHost() = default;
  virtual bool shiftHeld() = 0;
  // The element question of Enclose Lines in a Custom Element; false when cancelled.
  virtual bool askElementName(std::u16string &element) = 0;
  // The view's own block indent or unindent (smart: to the previous line's indent).
  virtual void viewIndent(ui::EditorControl *view, bool unindent, bool smart) = 0;
  // The help page of the selected-text commands.
  virtual void showSelectionHelp() = 0;
};

class SelectionCommands {
 public:
  SelectionCommands(EditingHost &host, SelectionHost &selection, EditingModel &editing, uint32_t &flags40,
                    uint32_t &flags4)
      : host_(host), selection_(selection), editing_(editing), flags40_(flags40), flags4_(flags4) {}

  // The editor's tab width (unindent).
  int32_t tabWidth = 4;

  // A conversion by its handler's name (the sender, remembered for F4).
  void convert(const std::string &sender, TextConversion conversion);
  // processSelectedLines on view (null: the current edit view).
  void processSelectedLines(ui::EditorControl *view, std::u16string_view argument, uint32_t flags);
  // Enclose in li or p, the trims (remembered), End Lines in br (not remembered).
  void lineCommand(const std::string &sender, std::u16string_view argument, uint32_t flags, bool remember);
  void encloseInCustomElement(const std::string &sender);
  void remove(const std::string &sender, LineRemoval removal);
  // sortflags of editor_utilities.h.
  void sortLines(const std::string &sender, uint32_t mode);
  void indent();
  // activeIsEditView: the window's active control is one of the edit views (Shift+Tab elsewhere does nothing).
  void unindent(bool activeIsEditView);
  void help() { selection_.showSelectionHelp(); }

  const std::u16string &lastCustomElement() const { return lastCustomElement_; }

  // Replaces the selection of view by text in one undo step and selects the new text.
  static void replaceSelection(ui::EditorControl *view, std::u16string_view text);

 private:
  ui::EditorControl *writableView();

  EditingHost &host_;
  SelectionHost &selection_;
  EditingModel &editing_;
  uint32_t &flags40_;
  uint32_t &flags4_;
  std::u16string lastCustomElement_;
};

} // namespace mainwin
