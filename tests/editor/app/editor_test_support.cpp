#include "editor_test_support.h"

#include "platform/dialog.h"

namespace editortest {

BoxRecorder::BoxRecorder() {
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    shown.push_back({request.title, request.mainInstruction, request.content, request.footer, 0});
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

std::unique_ptr<EditorGlobals> makeGlobals() { return std::make_unique<EditorGlobals>(); }

} // namespace editortest
