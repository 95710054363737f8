#pragma once
// What the Batch Wizard core's tests share: a recorder of the boxes shown, scripted user functions, a recorder of a
// job's progress lines, and files in a fresh folder.
#include "base/exception.h"
#include "platform/dialog.h"
#include "support/test_env.h"
#include "wizard/core/batch_job.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wizardtest {

// Records every box (message boxes and task dialogs) and answers with the default button, or with `answer` when set.
struct DialogRecorder {
  struct Shown {
    std::u16string title;
    std::u16string instruction;
    std::u16string text;
  };
  std::vector<Shown> shown;
  int answer = 0;

  DialogRecorder() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
      shown.push_back({request.title, request.mainInstruction, request.content});
      reply.button = answer ? answer : dialog::defaultTaskAnswer(request);
      return true;
    });
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      shown.push_back({request.caption, u"", request.text});
      return answer ? answer : dialog::defaultAnswer(request.flags);
    });
  }
  ~DialogRecorder() {
    dialog::setTaskPresenter(nullptr);
    dialog::setPresenter(nullptr);
  }
  DialogRecorder(const DialogRecorder &) = delete;
  DialogRecorder &operator=(const DialogRecorder &) = delete;
};

// User functions given as C++ functions of the variables, by hook name.
class ScriptedHooks : public WizardHooks {
public:
  using Function = std::function<void(HookVariables &)>;
  std::map<std::u16string, Function> functions;
  std::vector<std::u16string> calls;

  bool hasFunction(std::u16string_view name) const override { return functions.count(std::u16string(name)) != 0; }
  bool run(std::u16string_view name, HookVariables &variables) override {
    auto found = functions.find(std::u16string(name));
    if (found == functions.end()) return false;
    calls.emplace_back(name);
    found->second(variables);
    return true;
  }
};

inline std::u16string u16(const std::string &text) { return std::u16string(text.begin(), text.end()); }
inline StrStore store(const std::string &text) { return StrStore(u16(text)); }
inline std::string narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out.push_back(static_cast<char>(c));
  return out;
}

// Records every line the job drains, and how many lines each drain carried.
struct RecordingSink : ProgressSink {
  std::vector<ProgressLine> lines;
  std::vector<size_t> drains;
  void showLines(const ProgressLine *shown, size_t count) override {
    drains.push_back(count);
    for (size_t i = 0; i < count; ++i) lines.push_back(shown[i]);
  }
  std::vector<std::u16string> texts() const {
    std::vector<std::u16string> out;
    for (const ProgressLine &line : lines) out.emplace_back(line.text.view());
    return out;
  }
  bool has(std::u16string_view text) const {
    for (const ProgressLine &line : lines)
      if (line.text.view() == text) return true;
    return false;
  }
  size_t count(std::u16string_view text) const {
    size_t n = 0;
    for (const ProgressLine &line : lines) n += line.text.view() == text;
    return n;
  }
  std::string dump() const {
    std::string out;
    for (const ProgressLine &line : lines) out += narrow(line.text.view()) + "\n";
    return out;
  }
};

} // namespace wizardtest
