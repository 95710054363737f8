#pragma once
// The file encoding dialog (TFileEncodingDlg) over FileEncodingChoice: the main window makes one on first use, keeps
// it for its life and sets the caption for each use. Browsing runs the caller's file dialog.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "editor/app/documents/file_encoding_choice.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TFileEncodingDlg : public QDialog {
 public:
  explicit TFileEncodingDlg(QWidget *owner);

  // The caller's open dialog (several files; false when cancelled) and save dialog (the path in and out).
  using OpenBrowse = std::function<bool(std::vector<std::u16string> &files)>;
  using SaveBrowse = std::function<bool(std::u16string &path)>;

  // Open mode: true on OK, with the files to open (in: those preselected, as the open dialog would have them), the
  // code page (in: the one shown; out: 0 for autodetect) and whether to detect it. Anything but OK changes nothing.
  bool executeOpen(OpenBrowse browse, std::vector<std::u16string> &files, int32_t &codePage, bool &autodetect);
  // Save mode: true on OK, with the path, the code page and the signature (all in and out).
  bool executeSave(SaveBrowse browse, std::u16string &path, int32_t &codePage, bool &signature);

  FileEncodingChoice &choice() { return choice_; }
  void browse();

  // The controls, for the tests.
  QLineEdit *edPath;
  QPushButton *btnBrowse;
  QComboBox *cbEncodings;
  QCheckBox *cbPreamble;
  QPushButton *OKBtn, *CancelBtn;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fillList(EncodingDialogMode mode);
  void showSelection();
  void showPath();

  FileEncodingChoice choice_;
  OpenBrowse openBrowse_;
  SaveBrowse saveBrowse_;
};
