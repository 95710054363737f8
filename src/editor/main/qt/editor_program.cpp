#include "editor/main/qt/editor_program.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <exception>

#include "base/task_dialog.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_ids.h"
#include "editor/app/editor_options.h"
#include "editor/app/editor_settings.h"
#include "editor/app/editor_startup.h"
#include "editor/app/instance_channel.h"
#include "editor/app/qt/editor_backends.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/splash_window.h"
#include "editor/main/qt/main_form.h"
#include "editor/script/script_setup.h"
#include "editor/app/editor_engine.h"
#include "editor/app/editor_shutdown.h"
#include "platform/dialog.h"
#include "platform/editor_channel.h"
#include "platform/text.h"
#include "ui/qt/task_dialog_view.h"

namespace {

// The start-up benchmark's report: with BRD_EDITOR_STARTUP_REPORT naming a file, the program writes into it the
// moments (milliseconds of the monotonic clock) of its entry, the engine binding, the first idle step, the first
// paint and the configuration load that follows them, then closes.
class StartupReport {
 public:
  StartupReport() : path_(qEnvironmentVariable("BRD_EDITOR_STARTUP_REPORT")), entry_(now()) {}
  bool wanted() const { return !path_.isEmpty(); }

  void watch(TBRDQEForm &window) {
    window.onFirstIdle = [this, &window] { idle_ = now(); finishWhenDone(window); };
    window.onFirstPaint = [this, &window] { paint_ = now(); finishWhenDone(window); };
  }

 private:
  static double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  static double ms(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
  }

  void finishWhenDone(TBRDQEForm &window) {
    if (idle_ < 0 || paint_ < 0 || done_) return;
    done_ = true;
    const double configStart = now();
    EditorGlobals *globals = editorGlobals();
    const int64_t handle = globals ? globals->vol.getConfigHandle() : -1;
    const double configEnd = now();
    // The shutdown's write of every setting, once more here so that its time is reported.
    const double settingsStart = now();
    const bool settingsWritten = saveEditorSettings();
    const double settingsEnd = now();
    QFile out(path_);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      out.write(QStringLiteral("entry %1\nbind_start %2\nbind_end %3\nfirst_idle %4\nfirst_paint %5\n"
                               "config_start %6\nconfig_end %7\nconfig_handle %8\nsettings_write_start %9\n"
                               "settings_write_end %10\nsettings_written %11\n")
                    .arg(entry_, 0, 'f', 3)
                    .arg(ms(window.bindStartTime), 0, 'f', 3)
                    .arg(ms(window.bindEndTime), 0, 'f', 3)
                    .arg(idle_, 0, 'f', 3)
                    .arg(paint_, 0, 'f', 3)
                    .arg(configStart, 0, 'f', 3)
                    .arg(configEnd, 0, 'f', 3)
                    .arg(handle)
                    .arg(settingsStart, 0, 'f', 3)
                    .arg(settingsEnd, 0, 'f', 3)
                    .arg(settingsWritten ? 1 : 0)
                    .toUtf8());
    }
    if (globals) globals->vol.queueCommand(editor::cmdQuit);
  }

  QString path_;
  double entry_;
  double idle_ = -1;
  double paint_ = -1;
  bool done_ = false;
};

// The running editor's end of the channel: what other starts of the editor (and other programs) hand over is queued
// as command lines. Only this user's senders are heard.
class ChannelListener {
 public:
  ChannelListener() : name_(editorChannelName()), fd_(editorchannel::listen(name_)) {
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { receive(); });
  }
  ~ChannelListener() {
    notifier_.reset();
    editorchannel::stopListening(fd_, name_);
  }

 private:
  // The longest wait for the next frame of a sender that has connected.
  static constexpr int frameWaitMs = 2000;

  void receive() {
    std::vector<std::u16string> texts;
    uint32_t uid = 0;
    if (!editorchannel::receive(fd_, texts, uid, frameWaitMs)) return;
    for (const std::u16string &text : texts) {
      if (!receiveChannelText(text, uid)) break;
    }
  }

  std::u16string name_;
  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Shows an exception that escaped the start-up or the message loop.
void showException(const char16_t *foreignText, const std::exception *e) {
  std::u16string text = foreignText;
  if (e) text = QString::fromUtf8(e->what()).toStdU16String();
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Error", dialog::MB_OK | dialog::MB_ICONERROR, u"Exception.",
                  nullptr);
}

} // namespace

std::unique_ptr<TBRDQEForm> makeMainWindow(EditorGlobals &globals) {
  volatileclass &state = globals.vol;
  state.stateFlags |= volatileclass::stateBuildingMainWindow;
  auto bind = [&state, &globals]() -> int32_t {
    const int32_t result = state.isLibraryLoaded() ? 0 : state.loadEngineLibrary(state.ownerWindow, 0);
    if (result < 0) return result;
    const EngineApi &api = editorEngine();
    api.QNBSetInteger3(editor::colourScheme, globals.editorColorScheme);
    api.QNBSetInteger3(editor::hostWindow, state.ownerWindow);
    return result;
  };
  const mainwin::WindowOptions options = mainwin::windowOptionsOf(globals);
  auto window = std::make_unique<TBRDQEForm>(options, bind);
  window->model().mode |= mainwin::startModeOf(globals);
  state.layoutGuard = 1;
  state.stateFlags &= ~volatileclass::stateBuildingMainWindow;
  window->setCloseQuery([](bool quit) { return editorCloseQuery(quit); });
  return window;
}

int runEditorProgram(int argc, char **argv) {
  StartupReport report;
  GlobalConfigClass::initUtf8Locale();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brindle"));
  dialog::setTaskPresenter(&ui::showTaskDialog);
  dialog::setPresenter(&ui::showMessageBox);
  installEditorBackends(); // the option records ask for the system's fonts when they are made
  editorscript::registerEditorScript(); // a Batch Wizard run's user functions run in the editor's interpreter

  auto globals = std::make_unique<EditorGlobals>();
  std::vector<std::u16string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(u16::fromUtf8(argv[i]));
  takeProgramArguments(arguments);

  int exitCode = 0;
  bool stop = false;
  std::unique_ptr<TBRDQEForm> window;
  std::unique_ptr<ChannelListener> channel;
  try {
    exitCode = runStartupSteps(stop);
    if (!stop) {
      applyVisualStyle(); // a style in use that cannot be applied falls back to none
      showSplashForm();
      window = makeMainWindow(*globals);
      channel = std::make_unique<ChannelListener>();
      if (report.wanted()) report.watch(*window);
      hideSplashForm();
      if (globals->vol.hasState(volatileclass::stateMinimized)) window->showMinimized();
      else window->show();
    }
  } catch (const std::exception &e) {
    showException(editor::foreignStartupException, &e);
    stop = true;
  } catch (...) {
    showException(editor::foreignStartupException, nullptr);
    stop = true;
  }
  if (!stop) {
    try {
      QApplication::exec();
    } catch (const std::exception &e) {
      showException(editor::foreignLoopException, &e);
    } catch (...) {
      showException(editor::foreignLoopException, nullptr);
    }
  }
  channel.reset();
  closeSplashForm();
  window.reset();
  freeEditorGlobals(std::move(globals));
  removeEditorBackends();
  dialog::setTaskPresenter(nullptr);
  dialog::setPresenter(nullptr);
  return exitCode;
}
