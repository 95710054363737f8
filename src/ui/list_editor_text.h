#pragma once
// The list editor's model: a one-line setting that holds a list (filters separated by ";", or name=value pairs
// joined by "&") shown one item per line, and the lines joined back on OK. In the name=value mode the lines are
// plain text with backslash escapes; the stored text is URL-encoded (a blank as "%20"). The views are in
// ui/qt/list_editor_view.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/str_store.h"

namespace ui {

enum ListEditorMode : int32_t {
  listSeparated = 0, // items separated by the separator, shown as they are
  listNameValue = 1, // name=value pairs, URL-decoded and escaped for editing
  // Modes above 1 are reserved: the mode operations leave them alone.
};

// The lines the editor shows for text: the pieces between separators (empty pieces dropped), one line each, joined
// by "\n"; in mode 1 each piece (each side of its first "=") URL-decoded, with backslash escapes for backslash and
// controls.
std::u16string listEditorLinesOfText(std::u16string_view text, char16_t separator, int32_t mode);
// The text of the lines (separated by LF; a CR before it is white space): each trimmed, empty ones dropped, in
// mode 1 unescaped and URL-encoded (each side of the first "="), joined by the separator.
std::u16string listEditorTextOfLines(std::u16string_view lines, char16_t separator, int32_t mode);

// The caption of the editor in a mode: the custom caption when set, else the mode's own (current for other modes).
std::u16string_view listEditorCaption(int32_t mode, std::u16string_view custom, std::u16string_view current);

// The help box's main instruction and text for a mode and separator.
struct ListEditorHelp {
  std::u16string mainInstruction;
  std::u16string text;
};
ListEditorHelp listEditorHelp(int32_t mode, char16_t separator);

// The clear box: Yes empties the lines.
inline constexpr const char16_t *listEditorClearTitle = u"Brindle: Clear?";
inline constexpr const char16_t *listEditorClearQuestion = u"Are you sure you want to delete all the lines?";
inline constexpr const char16_t *listEditorNoneText = u"(none)";

// The state an editor keeps between uses: mode, separator and custom caption; the text of one showing.
class ListEditorState {
public:
  int32_t mode() const { return mode_; }
  char16_t separator() const { return separator_; }
  const std::u16string &customCaption() const { return customCaption_; }
  void setCustomCaption(std::u16string_view caption) { customCaption_ = caption; }
  // Only from mode 0 or 1: the mode becomes mode, and for 0 or 1 the separator ";" or "&".
  void setMode(int32_t mode);
  // Clears the custom caption; below mode 2, mode 0 with ";".
  void resetMode();
  void setSeparator(char16_t separator) { separator_ = separator; }

  // What the editor shows for text, and the text its lines give.
  std::u16string linesOf(std::u16string_view text) const { return listEditorLinesOfText(text, separator_, mode_); }
  std::u16string textOf(std::u16string_view lines) const { return listEditorTextOfLines(lines, separator_, mode_); }

private:
  int32_t mode_ = listSeparated;
  char16_t separator_ = u';';
  std::u16string customCaption_;
};

// A showing of the editor: given the lines shown, answers the lines after editing, or nothing when cancelled.
class ListEditorPresenter {
public:
  virtual ~ListEditorPresenter() = default;
  // True on OK with lines holding the edited lines.
  virtual bool edit(const ListEditorState &state, std::u16string &lines) = 0;
};

// Edits an edit control's text: true when OK gave a different text, which is then in text (unchanged otherwise).
bool editTextWithListEditor(ListEditorPresenter &presenter, ListEditorState &state, char16_t separator,
                            std::u16string &text);
// Edits a query ("(none)" counts as empty; an empty result becomes "(none)"). The state, when fresh (created is
// true) and below mode 2, takes mode 1. True when the query changed.
bool editQueryWithListEditor(ListEditorPresenter &presenter, ListEditorState &state, bool created,
                             std::u16string &query);

} // namespace ui
