#pragma once
// The set-up of a file dialog before it runs: its file types (a display name and a ";"-separated mask each, the
// selected one counted from 1), its default extension, file name and folder. The filter setters give a dialog one
// file kind of the system plus "All Files (*.*)"; setupFileDialog points it at the last path used. The Qt layer
// (ui/qt/file_dialogs.h) applies a set-up to a QFileDialog and reads the choice back.
//
// A null dialog is accepted everywhere and changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct FileDialogType {
  std::u16string name; // shown as written ("HTML Files (*.html,*.htm;*.xhtml)")
  std::u16string mask; // patterns separated by ";" ("*.html;*.htm;*.xhtml")
  bool operator==(const FileDialogType &) const = default;
};

// folder: an open dialog that picks an existing folder (file-system folders only).
enum class FileDialogKind { open, save, folder };

struct FileDialogSetup {
  FileDialogKind kind = FileDialogKind::open;
  std::vector<FileDialogType> types;
  int32_t selectedType = 0; // counted from 1; 0 none
  std::u16string defaultExtension;
  std::u16string fileName;
  std::u16string folder;
  std::u16string title;     // empty: the dialog's own
  std::u16string acceptLabel; // empty: the dialog's own caption of its accept button
  bool multiSelect = false; // an open dialog may choose several files
  bool confirmOverwrite = true; // a save dialog asks before it chooses an existing file
};

// What a file dialog run chose: the paths in the order given, and the file type in use (counted from 1).
struct FileDialogChoice {
  std::vector<std::u16string> files;
  int32_t selectedType = 0;
};

// Types reduced to name and mask plus "All Files (*.*)", type 1 selected, the default extension set (left alone
// when null).
void setFileDialogFilter(FileDialogSetup *dialog, const char16_t *name, const char16_t *mask,
                         const char16_t *defaultExtension);
// Types reduced to "All Files (*.*)" alone, type 1 selected.
void setAllFilesFilter(FileDialogSetup *dialog);
// Appends a type; nothing when any argument is null.
void addFileDialogType(FileDialogSetup *dialog, const char16_t *name, const char16_t *mask);
// Appends a type for a text such as "Style sheets (*.css;*.less)": the whole text is its name, the characters
// between the first "(" and the first ")" after it its mask. 0, or -1 (nothing added) when a parenthesis is missing.
int32_t addFileDialogTypeFromText(FileDialogSetup *dialog, std::u16string_view text);
// Empties the dialog's types.
void clearCollectionIfAny(FileDialogSetup *dialog);

// The file kinds of the system.
void setBatchWizardOptionsFilter(FileDialogSetup *dialog);
void setConfigFileFilter(FileDialogSetup *dialog);
void setCssFileFilter(FileDialogSetup *dialog);
void setApplicationFilter(FileDialogSetup *dialog);
void setHtmlFileFilter(FileDialogSetup *dialog);
void setTextFileFilter(FileDialogSetup *dialog);
void setUserFunctionFileFilter(FileDialogSetup *dialog);
void setEngineOptionsFilter(FileDialogSetup *dialog);
void setWavFileFilter(FileDialogSetup *dialog);
void setXslFileFilter(FileDialogSetup *dialog);

// Flags of setupFileDialog.
enum : uint32_t {
  setupFirstOfList = 0x1, // an open dialog's path may be a ";" list: only its first entry counts
  setupKeepFileName = 0x2, // the dialog's file name stays
};

// Points the dialog at path: its file name becomes the part after the last "/" (a colon is a plain file-name
// character), its folder the part before it. An empty path empties both.
void setupFileDialog(FileDialogSetup *dialog, std::u16string_view path, uint32_t flags);

// The type as one name filter of Qt: the name as written, then the mask's patterns separated by blanks in
// parentheses ("HTML Files (*.html,*.htm;*.xhtml) (*.html *.htm *.xhtml)"). A dialog that hides a filter's details
// shows the name alone.
std::u16string qtNameFilter(const FileDialogType &type);

} // namespace ui
