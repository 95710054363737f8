#pragma once
// MainFormEditing: the main window's editing commands over its two edit views. It serves the Tags menu, Find Matching
// Tag, the bookmark submenus, Go to Line/Char and Repeat Last: it sets the handlers of their commands (the menu items
// come from the window's command table), adds the items made from the editing model's tag and date tables, runs the
// editing model (editor/main/editing_model.h) for them, and binds the views' command hooks.
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "editor/main/command_ids.h"
#include "editor/main/editing_model.h"

class QAction;
class QColorDialog;
class QMenu;
class QKeySequence;
class QTextDocument;
class SourceEditView;
class TBRDQEForm;
namespace ui {
class PlainTextEditControl;
}

class MainFormEditing : public mainwin::EditingHost {
 public:
  MainFormEditing(TBRDQEForm &form, SourceEditView *edit1, SourceEditView *edit2);
  ~MainFormEditing() override;

  mainwin::EditingModel &model() { return model_; }

  // --- EditingHost ---
  ui::EditorControl *activeEditView() override;
  ui::EditorControl *currentEditView() override;
  void setStatusBarText(std::u16string_view text, uint32_t flags) override;
  void messageBox(std::u16string_view text, std::u16string_view title, uint32_t flags,
                  std::u16string_view mainInstruction) override;
  void beep() override;
  void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override;
  void offerRepeatTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override;
  bool runRepeatedCommand(const std::string &command) override;
  bool runRepeatedInserterItem(const std::string &key) override;
  int64_t endTagAnswer(std::u16string_view name) override;
  bool chooseColour(uint32_t &rgb) override;
  std::u16string defaultDatePicture() override;
  std::u16string defaultTimePicture() override;
  mainwin::GoToLineAnswer askGoToLine(int64_t lineCount) override;
  bool currentDocumentHasLongLines() override;
  void applyWordWrap() override;
  void refreshLayout(uint32_t flags) override;
  // The edit views colour the message lines or not; the window's commands that decide it all keep that state.
  void renewMessageLines(bool shown) override;
  void refreshStatusPanels(uint32_t flags) override;

 private:
  void buildMenus();
  // The handler of a command of the table, given the command's handler name ("TagsBoldClick") as the sender.
  void setItem(mainwin::CommandId id, std::function<void(const std::string &)> handler);
  // A command of the Tags menu, run by its id (runTagCommand): the handler of a command of the table, or an item
  // made from a row of the editing model's tables, in menu before another item or at the end.
  void setTagItem(mainwin::CommandId id);
  void addTagItem(QMenu *menu, mainwin::CommandId id, const QString &caption, const QKeySequence &shortcut,
                  QAction *before = nullptr);
  void runTagItem(mainwin::CommandId id);
  // The control over view, made again when the view shows another document.
  ui::EditorControl *control(SourceEditView *view);
  void bindHooks(SourceEditView *view);

  TBRDQEForm &form_;
  SourceEditView *edit1_, *edit2_;
  std::unique_ptr<ui::PlainTextEditControl> control1_, control2_;
  QTextDocument *document1_ = nullptr, *document2_ = nullptr; // what the controls were made over
  mainwin::EditingModel model_;
  QColorDialog *colorDialog_ = nullptr;
};
