/*
 * Gives the main window tests a controlled surrounding: a clock that moves only when told,
 * scripted dialog answers and stored settings below the product's registry key. Clock and dialog
 * presenter are installed process-wide, so SetUp or a constructor puts them in place and TearDown
 * or a destructor takes them out. Members are constructed before SetUp runs, so the model already
 * exists when the Editor key is deleted.
 */
#include "main_window_fixture.h"

#include "base/registry_access.h"
#include "base/string_array.h"
#include "platform/clock.h"
#include "platform/registry_store.h"

namespace mainwin_test {

uint64_t nowMs = 1000000;
sysclock::LocalTime today{2026, 12, 29, 2, 12, 0, 0, 0};

namespace {
uint64_t fixedTick() { return nowMs; }
sysclock::LocalTime fixedDate() { return today; }

std::u16string below(std::u16string_view key) {
  std::u16string path(productRegistryKey);
  path += u"\\";
  path += key;
  return path;
}
} // namespace

bool RecordingHost::panelHolds(std::u16string_view text) const {
  for (const std::u16string &panel : panels) {
    if (panel.find(text) != std::u16string::npos) return true;
  }
  return false;
}

DialogRecorder::DialogRecorder() {
  // The presenter captures this recorder, so it must not outlive it; the destructor installs an
  // empty one.
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
    shown.push_back(request);
    if (!answers.empty()) {
      reply.button = answers.front();
      answers.pop_front();
    } else {
      // Reached when the scripted answers have run out. A negative `answer` means none is set, and
      // the dialog's own default button is taken.
      reply.button = answer >= 0 ? answer : dialog::defaultTaskAnswer(request);
    }
    return true;
  });
}

DialogRecorder::~DialogRecorder() { dialog::setTaskPresenter({}); }

void MainWindowTest::SetUp() {
  // The host's openDocument moves the clock forward, so each test has to start from the same value
  // again.
  nowMs = 1000000;
  today = sysclock::LocalTime{2026, 12, 29, 2, 12, 0, 0, 0};
  sysclock::setTickSource(fixedTick);
  sysclock::setLocalTimeSource(fixedDate);
  deleteKey(u"Editor");
  mainwin::discardRecoveryCopies();
  // The host needs the model to call updateLayout back from applyLayout. It can't be given at
  // construction, as the host is built first.
  host.model = &model;
}

void MainWindowTest::TearDown() {
  mainwin::discardRecoveryCopies();
  sysclock::setTickSource(nullptr);
  sysclock::setLocalTimeSource(nullptr);
}

void MainWindowTest::storeLastOpenFiles(const std::vector<std::u16string> &files) {
  StringArrayStore list;
  for (const std::u16string &file : files) list.add(file.c_str(), StringArrayStore::atEnd);
  RegistryAccess access;
  ASSERT_TRUE(list.writeRegistry(&access, RegistryRoot::currentUser, below(mainwin::keyLastOpenFiles),
                                 StringArrayStore::allEntries, 0));
}

bool MainWindowTest::keyExists(std::u16string_view key) {
  registry::Store store;
  return store.openKey(registry::Root::currentUser, below(key), false) == registry::Status::ok;
}

void MainWindowTest::deleteKey(std::u16string_view key) {
  registry::Store store;
  store.deleteKey(registry::Root::currentUser, below(key));
}

} // namespace mainwin_test
