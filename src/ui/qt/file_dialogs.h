#pragma once
// File dialogs over Qt: a set-up (ui/file_dialog_setup.h) applied to a QFileDialog, and one run of it.
#include <functional>
#include <string>

#include "ui/file_dialog_setup.h"

class QFileDialog;
class QWidget;

namespace ui {

// Gives the dialog the set-up's kind, file types (names as written, the selected one chosen), default extension,
// folder and file name.
void applyFileDialogSetup(QFileDialog &dialog, const FileDialogSetup &setup);

// Runs a dialog of the set-up owned by owner; true with the chosen file's path, false when cancelled.
bool runFileDialog(QWidget *owner, const FileDialogSetup &setup, std::u16string &chosen);
// The same with every chosen file (several with multiSelect) and the file type in use; false when cancelled or
// nothing was chosen.
bool runFileDialog(QWidget *owner, const FileDialogSetup &setup, FileDialogChoice &choice);

// A presenter answers every file dialog in place of the QFileDialog (tests script the files a user chooses): false
// for a cancelled dialog. An empty one restores the QFileDialog.
using FileDialogPresenter = std::function<bool(const FileDialogSetup &, FileDialogChoice &)>;
void setFileDialogPresenter(FileDialogPresenter presenter);

} // namespace ui
