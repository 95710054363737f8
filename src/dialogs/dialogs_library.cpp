// The dialogs library (qnbdialogsV260-x64.so): the engine's windows over Qt Widgets. The engine loads it from its
// own folder once a host has declared windows and calls the attach entry below, which checks the versions, makes
// the QApplication when the host has none, and installs the boxes and task dialogs as the engine's presenters. A box
// asked for off Qt's main thread gets the headless answer at once.
#include <QApplication>
#include <QThread>
#include <QVersionNumber>

#include <algorithm>
#include <string>
#include <string_view>

#include "dialogs/config_editor_view.h"
#include "dialogs/options_form.h"
#include "dialogs/tidy_tool_form.h"
#include "engine/api/dialogs_link.h"
#include "ui/qt/task_dialog_view.h"

namespace {

bool onGuiThread() {
  const QCoreApplication *application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

int32_t refuse(DialogsLink &link, std::u16string_view reason) {
  const size_t length = std::min(reason.size(), std::size(link.reason) - 1);
  std::copy_n(reason.data(), length, link.reason);
  link.reason[length] = u'\0';
  return -1;
}

// The Qt libraries found at run time serve what this library was built against: the same major version, and no
// older minor one.
bool qtRuntimeFits() {
  const QVersionNumber running = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
  return running.majorVersion() == QT_VERSION_MAJOR && running >= QVersionNumber(QT_VERSION_MAJOR, QT_VERSION_MINOR);
}

// Where Qt can open its windows: an X or Wayland display, or a platform named for it.
bool displaySet() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int showBox(const dialog::MessageBoxRequest &request) {
  if (!onGuiThread()) return dialog::defaultAnswer(request.flags);
  return ui::showMessageBox(request);
}

bool showTask(const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
  if (!onGuiThread()) {
    answer.button = dialog::defaultTaskAnswer(request);
    answer.verificationChecked = request.verificationChecked;
    answer.inputText = request.inputText;
    return true;
  }
  return ui::showTaskDialog(request, answer);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t BRDAttachDialogs(DialogsLink *link) {
  if (!link) return -1;
  if (link->version != dialogsLinkVersion) {
    return refuse(*link, u"the engine hands over version " + QString::number(link->version).toStdU16String() +
                             u" of the link, this library takes version " +
                             QString::number(dialogsLinkVersion).toStdU16String());
  }
  if (!qtRuntimeFits()) {
    return refuse(*link, u"the Qt libraries are version " + QString::fromLatin1(qVersion()).toStdU16String() +
                             u", this library was built with " + QStringLiteral(QT_VERSION_STR).toStdU16String());
  }
  if (!link->services || !link->setPresenter || !link->setTaskPresenter) return refuse(*link, u"the link is incomplete");
  if (!QCoreApplication::instance()) {
    if (!displaySet()) return refuse(*link, u"no display is set");
    static int argc = 1;
    static char name[] = "brindle";
    static char *argv[] = {name, nullptr};
    static QApplication *application = new QApplication(argc, argv);
    (void)application;
  } else if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
    return refuse(*link, u"the host's Qt application has no widgets");
  }
  link->services->runConfigurationEditor = &dialogsview::runConfigurationEditor;
  link->services->chooseConfigurationFile = &dialogsview::chooseConfigurationFile;
  link->services->chooseConfigurationSaveFile = &dialogsview::chooseConfigurationSaveFile;
  link->services->showOptionsDialog = &showOptionsForm;
  link->services->raiseOptionsDialog = &raiseOptionsForm;
  link->setPresenter(&showBox);
  link->setTaskPresenter(&showTask);
  link->services->showTidyToolWindow = &showTidyToolWindow;
  return 0;
}
