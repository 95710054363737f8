#pragma once
// File dialogs over Qt: a set-up (ui/file_dialog_setup.h) applied to a QFileDialog, and one run of it.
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

} // namespace ui
