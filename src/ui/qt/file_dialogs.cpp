#include "ui/qt/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace ui {

void applyFileDialogSetup(QFileDialog &dialog, const FileDialogSetup &setup) {
  const bool open = setup.kind == FileDialogKind::open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  QStringList filters;
  for (const FileDialogType &type : setup.types) filters << QString::fromStdU16String(qtNameFilter(type));
  dialog.setNameFilters(filters);
  if (setup.selectedType >= 1 && setup.selectedType <= filters.size()) dialog.selectNameFilter(filters[setup.selectedType - 1]);
  dialog.setDefaultSuffix(QString::fromStdU16String(setup.defaultExtension));
  if (!setup.folder.empty()) dialog.setDirectory(QString::fromStdU16String(setup.folder));
  dialog.selectFile(QString::fromStdU16String(setup.fileName));
}

bool runFileDialog(QWidget *owner, const FileDialogSetup &setup, std::u16string &chosen) {
  QFileDialog dialog(owner);
  applyFileDialogSetup(dialog, setup);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosen = dialog.selectedFiles().front().toStdU16String();
  return true;
}

} // namespace ui
