#pragma once
// The Open from the Web dialog (TOpenFromWebForm) over its model, and the progress window of a logged web download
// (OpenFromWebProgressForm), which a timer of its own drives: it pumps the download without waiting and shows each
// log line as it comes.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "editor/app/windows/open_from_web.h"
#include "editor/app/windows/web_download_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TOpenFromWebForm : public QDialog {
public:
  TOpenFromWebForm(QWidget *owner, webopen::OpenFromWebModel &model);
  ~TOpenFromWebForm() override;

  // The request the fields describe (after OK).
  std::unique_ptr<WebRequestSettings> showOpenFromWebDialog() const;
  webopen::WebDialogFields fields() const;

  // The controls, for the tests.
  QComboBox *urlCombo, *agentCombo, *userNameCombo, *passwordCombo, *languageCombo, *postDataCombo;
  QLineEdit *passwordEdit;
  QCheckBox *useCredentialsBox, *http11Box;
  QPushButton *okButton, *optionsButton;
  QMenu *optionsMenu;
  QAction *closeWhenDoneItem, *defaultHttp11Item, *enableCookiesItem, *keepOnTopItem, *deleteStoredItem;

  void accept() override;
  // Deletes the stored user names and passwords after asking (the menu item).
  void deleteStoredCredentials();
  // The saved placement (OpenFromWebFormPosition): restored when the dialog is first shown, written when it closes.
  void setPlacementText(StrStore *text) { placement_ = text; }

protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

private:
  void fillLists();
  void enableCredentials();

  webopen::OpenFromWebModel &model_;
  QLabel *userNameLabel_, *passwordLabel_;
  StrStore *placement_ = nullptr;
  bool placed_ = false;
};

class OpenFromWebProgressForm : public QDialog, public webdl::ProgressView {
public:
  // The window of one download of request, which it owns with its run. closeWhenDone and keepOnTop are the editor
  // options (changed through the window's boxes when given).
  OpenFromWebProgressForm(std::unique_ptr<WebRequestSettings> request, webdl::DownloadHost &host, uint32_t mode,
                          uint32_t *optionWord);
  ~OpenFromWebProgressForm() override;
  // Shows the window and sends the request; the run's result (negative: it failed at once).
  int32_t start();
  webdl::WebDownloadRun &run() { return *run_; }

  // webdl::ProgressView
  void addLine(std::u16string_view line) override;
  void finish(bool failed) override;

  bool done() const { return done_; }
  bool closeWhenDone() const;
  // Pumps the run at once (the timer does it too).
  void pumpNow();
  // The saved placement (OpenFromWebProgressFormPosition): the window opens there (centred on the main window when
  // there is none) and writes it when resized and when it closes.
  void setPlacementText(StrStore *text) { placement_ = text; }
  // Called when the request has ended, before the window may close itself (a caller that waits takes the
  // document here).
  std::function<void(webdl::WebDownloadRun &)> onEnded;

  QLabel *mainLabel;
  QPlainTextEdit *progressEdit;
  QCheckBox *autoCloseBox, *keepOnTopBox;
  QPushButton *closeButton, *cancelButton;
  QProgressBar *activity;

protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void markDone();
  void savePlacement();
  StrStore *placement_ = nullptr;

  std::unique_ptr<WebRequestSettings> request_;
  std::unique_ptr<webdl::WebDownloadRun> run_;
  uint32_t *optionWord_;
  QTimer *timer_;
  bool done_ = false;
};
