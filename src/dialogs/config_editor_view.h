#pragma once
// The configuration editor's window over its model (engine/dialogs/config_editor_model.h): a QDialog with a
// QTabWidget of the eight pages and the six buttons, without a close box; Escape does nothing and only Close ends
// it. The view knows no page: it builds the page on show from the page's table of controls, one widget a control
// (object name "control" and the id; the frame's buttons "button" and the id), reports the person's changes and
// events to the page, and shows again what the page changed. A text edit whose control carries schemes is coloured
// by them (ui::SchemeHighlighter); a line edit marked digitsOnly takes digits only. The model lives in the engine
// library and is reached through its virtual members only.
#include <QDialog>

#include <cstdint>
#include <vector>

#include "engine/dialogs/config_editor_model.h"

class QPushButton;
class QTabWidget;
class QWidget;

namespace dialogsview {

class ConfigEditorView : public QDialog {
public:
  explicit ConfigEditorView(dialogs::ConfigEditorFrame &model, QWidget *parent = nullptr);

  // Escape does nothing.
  void reject() override {}

  // The pixels of dialog units (a quarter of the average character width, an eighth of the character height).
  QRect dialogRect(int x, int y, int width, int height) const;

protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The widgets of the page on show, one a control (in the order of the page's table).
  struct Bound {
    int32_t id = 0;
    QWidget *widget = nullptr;
    uint64_t revision = 0;
  };

  void buildPage();
  // Shows again every control the page changed (all of them with force), the caption, the tab and the default
  // button.
  void refresh(bool force = false);
  void showControl(const dialogs::ConfigEditorControl &control, QWidget *widget);
  // The person did something with control id: the page's event, then what it changed is shown.
  void controlEvent(int32_t id, dialogs::ControlEvent what);
  void frameCommand(int32_t id);

  dialogs::ConfigEditorFrame &model_;
  QTabWidget *tabs_ = nullptr;
  std::vector<QWidget *> tabPages_;
  std::vector<QPushButton *> buttons_;
  QWidget *pageWidget_ = nullptr;
  std::vector<Bound> bound_;
  uint64_t generation_ = 0;
  bool syncing_ = false; // the view is setting widgets: their signals are not the person's
};

// DialogServices::runConfigurationEditor: runs the view modally; 1 after Close.
int32_t runConfigurationEditor(dialogs::ConfigEditorFrame &model, const void *owner);
// DialogServices::chooseConfigurationFile and chooseConfigurationSaveFile: the file dialogs of configuration files.
bool chooseConfigurationFile(const void *owner, const StrStore &current, StrStore &chosen);
bool chooseConfigurationSaveFile(const void *owner, const StrStore &current, StrStore &chosen);

} // namespace dialogsview
