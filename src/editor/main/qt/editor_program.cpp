#include "editor/main/qt/editor_program.h"
#include "editor/main/qt/batch_wizard_binding.h"
#include "editor/app/windows/editor_file_associations.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <map>
#include <exception>

#include "base/task_dialog.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/program/startup_steps.h"
#include "editor/app/lifecycle/instance_channel.h"
#include "editor/app/qt/editor_backends.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/splash_window.h"
#include "editor/main/command_ids.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/form_editor_options.h"
#include "editor/main/qt/main_form.h"
#include "editor/script/script_setup.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/lifecycle/editor_shutdown.h"
#include "platform/dialog.h"
#include "platform/editor_channel.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "ui/qt/task_dialog_view.h"

namespace {

// The start-up benchmark's report: with BRD_EDITOR_STARTUP_REPORT naming a file, the program writes into it the
// moments (milliseconds of the monotonic clock) of its entry, the engine binding, the first idle step, the first
// paint and the configuration load that follows them, then closes. The load is that of the editor's own handle: one
// that something made earlier is kept as it is, with the options set on it.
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
    EditorGlobals *globals = window.appState();
    const int64_t handle = editorConfigHandle();
    const double configEnd = now();
    // The shutdown's write of every setting, once more here so that its time is reported.
    const double settingsStart = now();
    const bool settingsWritten = globals && saveEditorSettings(*globals);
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

// The channel's descriptors in the event loop: a socket notifier each. Engine windows are modal, so the window to
// raise for a request is the active modal one.
class NotifierWatcher : public ChannelWatcher {
 public:
  NotifierWatcher() { setChannelWatcher(this); }
  ~NotifierWatcher() override { setChannelWatcher(nullptr); }
  void watch(int fd, std::function<void()> ready) override {
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, std::move(ready));
    notifiers_[fd] = std::move(notifier);
  }
  void unwatch(int fd) override { notifiers_.erase(fd); }
  void raiseActiveDialog() override {
    QWidget *window = QApplication::activeModalWidget();
    if (window == nullptr) window = QApplication::activeWindow();
    if (window == nullptr) return;
    window->raise();
    window->activateWindow();
  }

 private:
  std::map<int, std::unique_ptr<QSocketNotifier>> notifiers_;
};

// The running editor's end of the channel: what other starts of the editor (and other programs) hand over is queued
// as its commands. Only this user's senders are heard.
class ChannelListener {
 public:
  explicit ChannelListener(EditorGlobals &globals)
      : globals_(globals), address_(editorChannelAddress(globals)), fd_(editorchannel::listen(address_)) {
    if (fd_ >= 0) watcher_.watch(fd_, [this] { receive(); });
  }
  ~ChannelListener() {
    if (fd_ >= 0) watcher_.unwatch(fd_);
    editorchannel::stopListening(fd_, address_);
  }
  NotifierWatcher &watcher() { return watcher_; }

 private:
  // The longest wait for the rest of a frame whose sender has connected.
  static constexpr int frameWaitMs = 2000;

  void receive() {
    editorchannel::serveOne(fd_, sysinfo::currentUserId(), frameWaitMs, [this](const editorchannel::Received &frame) {
      return receiveChannelFrame(globals_, frame);
    });
  }

  EditorGlobals &globals_;
  NotifierWatcher watcher_;
  editorchannel::Address address_;
  int fd_;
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
  mainwin::takeDocumentTabOptions(window->documents().opener(), options, globals.options.get());
  window->action(mainwin::cmd::viewMultiLineTabs)->setChecked(window->documents().opener().multiLineTabs);
  window->model().mode |= mainwin::startModeOf(globals);
  state.layoutGuard = 1;
  state.stateFlags &= ~volatileclass::stateBuildingMainWindow;
  window->setCloseQuery([&globals, &engine = window->engine()](bool quit) {
    return editorCloseQuery(&globals, engine, quit);
  });
  installBatchWizardWindow(window.get(), window->model().queue(), &globals, window->engine());
  static EditorFileAssociations associations; // the Editor Options' File Types page
  edopt::setFileAssociations(&associations);
  return window;
}

int runEditorProgram(int argc, char **argv) {
  StartupReport report;
  GlobalConfigClass::initUtf8Locale();
#ifdef BRD_WEBENGINE
  // The browser module, loaded when the browser is first made, draws with the window system's shared contexts,
  // which must be asked for before the application is made.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brindle"));
  dialog::setTaskPresenter(&ui::showTaskDialog);
  dialog::setPresenter(&ui::showMessageBox);
  installEditorBackends(); // the option records ask for the system's fonts when they are made
  editorscript::registerEditorScript(); // a Batch Wizard run's user functions run in the editor's interpreter

  auto globals = std::make_unique<EditorGlobals>();
  std::vector<std::u16string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(u16::fromUtf8(argv[i]));
  takeProgramArguments(*globals, arguments);

  int exitCode = 0;
  bool stop = false;
  std::unique_ptr<TBRDQEForm> window;
  std::unique_ptr<ChannelListener> channel;
  try {
    exitCode = runStartupSteps(*globals, stop);
    if (!stop) {
      applyVisualStyle(); // a style in use that cannot be applied falls back to none
      showSplashForm();
      window = makeMainWindow(*globals);
      channel = std::make_unique<ChannelListener>(*globals);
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
  removeBatchWizardWindow();
  window.reset();
  freeEditorGlobals(std::move(globals));
  removeEditorBackends();
  dialog::setTaskPresenter(nullptr);
  dialog::setPresenter(nullptr);
  return exitCode;
}
