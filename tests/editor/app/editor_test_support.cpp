/*
 * Replaces what an editor test cannot wait for or control: modal boxes, the start-up notice, the
 * engine library's folder and the tick clock. BoxRecorder and PastStartupHold work by lifetime,
 * setting a hook when made and clearing it to null when destroyed. They therefore do not nest, as
 * the end of an inner one also removes the outer one's hook.
 */
#include "editor_test_support.h"

#include <chrono>
#include <filesystem>

#include "editor/main/main_window_model.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace editortest {

BoxRecorder::BoxRecorder() {
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    shown.push_back({request.title, request.mainInstruction, request.content, request.footer, 0});
    // Both presenters take from the one queue, so answers are scripted in the order the boxes
    // appear, whatever their kind: with {6, 7} a task dialog gets 6 and a message box after it 7.
    if (answers.empty()) {
      answer.button = dialog::defaultTaskAnswer(request);
    } else {
      answer.button = answers.front();
      answers.pop_front();
    }
    return true;
  });
  dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
    shown.push_back({request.caption, u"", request.text, u"", request.flags});
    if (answers.empty()) return dialog::defaultAnswer(request.flags);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  });
}

BoxRecorder::~BoxRecorder() {
  dialog::setTaskPresenter(nullptr);
  dialog::setPresenter(nullptr);
}

std::unique_ptr<EditorGlobals> makeGlobals() {
  auto globals = std::make_unique<EditorGlobals>();
  // The tests may run as root: the start-up notice for it comes from the window's idle steps as a modal tip, which
  // would wait in the middle of whatever a test drives.
  if (globals->options) globals->options->tipFlags2 &= ~mainwin::tipElevated;
  return globals;
}

bool loadEngineCopy(EditorGlobals &globals, const std::string &tag, const std::string &engineLibrary,
                    const std::string &dialogsLibrary) {
  const std::string folder = testenv::freshDir(tag);
  for (const std::string &file : {engineLibrary, dialogsLibrary}) {
    if (file.empty()) continue;
    const std::filesystem::path library(file);
    std::filesystem::copy_file(library, folder + "/" + library.filename().string());
  }
  // Must come before the load, which looks for the library in the program folder.
  globals.config.programFolder.setString(u16::fromUtf8(folder).c_str());
  return globals.vol.loadEngineLibrary(0, 0) == volatileclass::loadOk && globals.vol.getConfigHandle() >= 0;
}

namespace {
uint64_t clockPastStartupHold() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + 3000;
}
} // namespace

PastStartupHold::PastStartupHold() { sysclock::setTickSource(clockPastStartupHold); }
PastStartupHold::~PastStartupHold() { sysclock::setTickSource(nullptr); }

} // namespace editortest
