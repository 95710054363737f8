#pragma once
// The configuration editor's model tests: a configuration handle of the engine in this process, an editor over it,
// the boxes it shows recorded (with answers scripted by title) and the file dialogs scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/api/host_services.h"
#include "engine/dialogs/config_editor_model.h"
#include "platform/dialog.h"

class CfgStore;
class ConfigClass;

namespace cfgedtest {

// One box the editor showed.
struct Shown {
  std::u16string title, mainInstruction, content, footer;
  dialog::TaskIcon icon = dialog::TaskIcon::none;
};

class ConfigEditorTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new editor over the configuration (the old one, when there is one, is closed first without its Close).
  dialogs::ConfigEditorModel &openEditor();
  dialogs::ConfigEditorPage &page() { return editor->page(); }
  CfgStore &store();

  // What the person does on the page on show.
  void type(int32_t id, const std::u16string &text);
  void click(int32_t id);
  void choose(int32_t id, int32_t position); // a list's or combo box's selection
  void doubleClick(int32_t id, int32_t position);
  // The position of the item of a list or combo box that starts with text (-1 when none does).
  int32_t itemStarting(int32_t id, const std::u16string &text);
  const dialogs::ConfigEditorControl &control(int32_t id);

  // The boxes shown since the last call, and their titles.
  std::vector<Shown> take();
  std::vector<std::u16string> titles();

  // Saves the configuration as a fixture file in the test's folder; its path.
  std::string saveFixture(const std::string &name);

  std::string folder;
  int64_t handle = -1;
  ConfigClass *configuration = nullptr;
  std::unique_ptr<dialogs::ConfigEditorModel> editor;
  std::map<std::u16string, int> answers; // answers by box title (others: the default button)
  std::vector<std::u16string> openChoices; // the files the open dialog chooses, one per dialog (none: cancel)
  std::vector<std::u16string> saveChoices; // the same for the save dialog
  std::vector<Shown> shown;

private:
  DialogServices savedServices_;
};

// The display name of an entry ("name (0042)").
std::u16string displayName(const std::u16string &name, int64_t id);

} // namespace cfgedtest
