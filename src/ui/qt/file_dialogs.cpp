/*
 * Turns a set-up into a configured QFileDialog, runs it modally and hands back the chosen paths
 * and the file type. An installed presenter answers instead, and then no QFileDialog is made. The
 * run for a single path goes through the run for a FileDialogChoice, so both follow the same
 * presenter and cancel rules.
 */
#include "ui/qt/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace ui {

namespace {

// A function-local static is made at the first call, so a presenter can be set during start-up
// whatever the order in which files initialize.
FileDialogPresenter &presenter() {
  static FileDialogPresenter installed;
  return installed;
}

} // namespace

void setFileDialogPresenter(FileDialogPresenter installed) { presenter() = std::move(installed); }

void applyFileDialogSetup(QFileDialog &dialog, const FileDialogSetup &setup) {
  const bool folder = setup.kind == FileDialogKind::folder;
  const bool open = setup.kind == FileDialogKind::open || folder;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // A save takes a name that does not exist yet; multiSelect counts only when opening files.
  dialog.setFileMode(folder ? QFileDialog::Directory
                     : !open ? QFileDialog::AnyFile
                     : setup.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (folder) dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!setup.title.empty()) dialog.setWindowTitle(QString::fromStdU16String(setup.title));
  if (!setup.acceptLabel.empty()) dialog.setLabelText(QFileDialog::Accept, QString::fromStdU16String(setup.acceptLabel));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!open && !setup.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const FileDialogType &type : setup.types) filters << QString::fromStdU16String(qtNameFilter(type));
  dialog.setNameFilters(filters);
  // selectedType counts from 1, so 2 picks filters[1]; 0 or a number past the list leaves the
  // dialog's own selection.
  if (setup.selectedType >= 1 && setup.selectedType <= filters.size()) dialog.selectNameFilter(filters[setup.selectedType - 1]);
  dialog.setDefaultSuffix(QString::fromStdU16String(setup.defaultExtension));
  if (!setup.folder.empty()) dialog.setDirectory(QString::fromStdU16String(setup.folder));
  dialog.selectFile(QString::fromStdU16String(setup.fileName));
}

bool runFileDialog(QWidget *owner, const FileDialogSetup &setup, std::u16string &chosen) {
  FileDialogChoice choice;
  if (!runFileDialog(owner, setup, choice)) return false;
  // Never empty here, since the other run returns true only with at least one file.
  chosen = choice.files.front();
  return true;
}

bool runFileDialog(QWidget *owner, const FileDialogSetup &setup, FileDialogChoice &choice) {
  choice = {};
  if (presenter()) return presenter()(setup, choice) && !choice.files.empty();
  QFileDialog dialog(owner);
  applyFileDialogSetup(dialog, setup);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  for (const QString &file : dialog.selectedFiles()) choice.files.push_back(file.toStdU16String());
  // The first filter gives 1; a filter not in the list gives -1 + 1 = 0, which is no type.
  choice.selectedType = static_cast<int32_t>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

} // namespace ui
