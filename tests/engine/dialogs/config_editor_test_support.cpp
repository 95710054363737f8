/*
 * Runs the configuration editor without a window: a fresh configuration and editor model are
 * driven through control ids and events, and the boxes it shows are recorded. SetUp replaces the
 * file choosers and both box presenters with callbacks that reach the running test through one
 * pointer, answer from scripted lists and log what was shown. Input helpers change a control first
 * and then send its command, and take() or titles() hands over the log and empties it. TearDown
 * puts the services back before the configuration's handle is freed.
 */
#include "config_editor_test_support.h"

#include <cstdio>

#include "engine/api/config_class.h"
#include "engine/api/config_file_commands.h"
#include "engine/api/current_configuration.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/config/cfg_store.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace cfgedtest {

namespace {

// The callbacks capture nothing, so they find the test here. It is set before they are installed
// and cleared after they are removed.
ConfigEditorTest *running = nullptr;

// Choices are used up from the front, one for each dialog. An empty list returns false, as if no
// file had been chosen.
bool take(std::vector<std::u16string> &choices, StrStore &chosen) {
  if (choices.empty()) return false;
  chosen = StrStore(choices.front().c_str());
  choices.erase(choices.begin());
  return true;
}

} // namespace

void ConfigEditorTest::SetUp() {
  folder = testenv::freshDir("config_editor");
  ASSERT_TRUE(engineLazyInit());
  handle = newHandle(0x21);
  ASSERT_GE(handle, 0);
  configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle, 0));
  ASSERT_NE(configuration, nullptr);
  setCurrentConfiguration(*configuration, nullptr);
  configuration->store->newConfiguration();
  running = this;
  savedServices_ = dialogServices();
  dialogServices().chooseConfigurationFile = [](const void *, const StrStore &, StrStore &chosen) {
    // The qualified name is needed: inside a member function a plain take would find the member
    // without parameters.
    return cfgedtest::take(running->openChoices, chosen);
  };
  dialogServices().chooseConfigurationSaveFile = [](const void *, const StrStore &, StrStore &chosen) {
    return cfgedtest::take(running->saveChoices, chosen);
  };
  dialog::setTaskPresenter([](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
    running->shown.push_back({request.title, request.mainInstruction, request.content, request.footer, request.icon});
    auto scripted = running->answers.find(request.title);
    // An unscripted title gets the default answer, so a test lists just the boxes where it wants
    // another one.
    answer.button = scripted != running->answers.end() ? scripted->second : dialog::defaultTaskAnswer(request);
    return true;
  });
  dialog::setPresenter([](const dialog::MessageBoxRequest &request) {
    running->shown.push_back({request.caption, u"", request.text, u"", dialog::TaskIcon::none});
    return dialog::defaultAnswer(request.flags);
  });
}

void ConfigEditorTest::TearDown() {
  // The editor was built on the configuration, so it goes before the handle is freed.
  editor.reset();
  dialog::setTaskPresenter(nullptr);
  dialog::setPresenter(nullptr);
  dialogServices() = savedServices_;
  running = nullptr;
  if (handle >= 0) freeHandle(handle, 0);
}

dialogs::ConfigEditorModel &ConfigEditorTest::openEditor() {
  // make_unique would build the new model while the old one still existed; the reset ends the old
  // one first.
  editor.reset();
  editor = std::make_unique<dialogs::ConfigEditorModel>(*configuration, 0);
  return *editor;
}

CfgStore &ConfigEditorTest::store() { return *configuration->store; }

void ConfigEditorTest::type(int32_t id, const std::u16string &text) { page().setText(id, text); }

// A check box is flipped and a radio button set before the command, so handlers see the new state.
void ConfigEditorTest::click(int32_t id) {
  if (const dialogs::ConfigEditorControl *c = page().control(id)) {
    if (c->kind == dialogs::ControlKind::radioButton) page().setChecked(id, true);
    if (c->kind == dialogs::ControlKind::checkBox) page().setChecked(id, !c->checked);
  }
  page().command(id, dialogs::ControlEvent::clicked);
}

void ConfigEditorTest::choose(int32_t id, int32_t position) {
  page().setSelection(id, position);
  page().command(id, dialogs::ControlEvent::selectionChanged);
}

void ConfigEditorTest::doubleClick(int32_t id, int32_t position) {
  page().setSelection(id, position);
  page().command(id, dialogs::ControlEvent::doubleClicked);
}

int32_t ConfigEditorTest::itemStarting(int32_t id, const std::u16string &text) {
  const dialogs::ConfigEditorControl &c = control(id);
  for (size_t i = 0; i < c.items.size(); ++i)
    if (c.items[i].rfind(text, 0) == 0) return static_cast<int32_t>(i);
  return -1;
}

const dialogs::ConfigEditorControl &ConfigEditorTest::control(int32_t id) {
  const dialogs::ConfigEditorControl *c = page().control(id);
  // Static, so that the returned reference stays valid when the control is missing and the test
  // carries on after the failure.
  static const dialogs::ConfigEditorControl none;
  EXPECT_NE(c, nullptr) << id;
  return c ? *c : none;
}

std::vector<Shown> ConfigEditorTest::take() { return std::exchange(shown, {}); }

std::vector<std::u16string> ConfigEditorTest::titles() {
  std::vector<std::u16string> out;
  for (const Shown &one : take()) out.push_back(one.title);
  return out;
}

std::string ConfigEditorTest::saveFixture(const std::string &name) {
  const std::string path = folder + "/" + name;
  EXPECT_TRUE(saveConfigurationFile(0, StrStore(u16::fromUtf8(path).c_str()), false));
  return path;
}

std::u16string displayName(const std::u16string &name, int64_t id) {
  char digits[16];
  // Ids are padded to at least four digits: name "a" with id 12 gives "a (0012)".
  std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(id));
  return name + u" (" + u16::fromUtf8(digits) + u")";
}

} // namespace cfgedtest
