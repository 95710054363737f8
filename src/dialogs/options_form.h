#pragma once
// TValOptionsForm: the engine options window over its model (engine/dialogs/options_window.h). A page tree
// (QTreeWidget) at the left selects the pages of a QStackedWidget, a header panel shows the page's path, and the
// bottom panel holds OK, Cancel, Save Now, Help and the Options menu button. Each page's widgets are made from the
// model's rows (one widget per row, named by its object name); a row of kind custom is made by the builder
// registered for its object name (OptionsViewRegistry), so a page set with lists, buttons or check box arrays adds
// its own view file. The form answers the model's OptionsControls calls by object name over all its widgets (check
// boxes and buttons, line edits, memos, combo boxes, list widgets, radio groups, labels).
#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs/options_controls.h"
#include "engine/dialogs/options_pages.h"

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace optionsdialog {
class OptionsWindow;
struct PageShown;
} // namespace optionsdialog

class TValOptionsForm;

// What a page set's view file registers: builders of its custom rows (they add the widget to the page's layout and
// name every widget the model reaches by name), and hooks run when a page is first made.
struct OptionsViewRegistry {
  using Builder = std::function<void(TValOptionsForm &form, const optionsdialog::ControlRow &row, QWidget *page,
                                     QVBoxLayout *layout)>;
  using PageHook = std::function<void(TValOptionsForm &form, optionsdialog::PageId page, QWidget *pageWidget)>;
  using FrameHook = std::function<void(TValOptionsForm &form)>;
  std::map<std::u16string, Builder, std::less<>> builders;
  std::map<optionsdialog::PageId, PageHook> pageHooks;
  std::vector<FrameHook> frameHooks; // run once the frame and every page are made (the Options menu's button)

  void addBuilder(std::u16string_view objectName, Builder builder) {
    builders[std::u16string(objectName)] = std::move(builder);
  }
  void addPageHook(optionsdialog::PageId page, PageHook hook) { pageHooks[page] = std::move(hook); }
  void addFrameHook(FrameHook hook) { frameHooks.push_back(std::move(hook)); }
};

// The registrations of the page sets' view files, one line each in options_view_pages.cpp.
void registerOptionsViews(OptionsViewRegistry &registry);
void registerValidationViews(OptionsViewRegistry &registry);    // options_view_validation.cpp
void registerFlagViews(OptionsViewRegistry &registry);          // options_view_flags.cpp
void registerFileViews(OptionsViewRegistry &registry);          // options_view_files.cpp
void registerLinkViews(OptionsViewRegistry &registry);          // options_view_links.cpp
void registerMessageFilterViews(OptionsViewRegistry &registry); // options_view_filters.cpp
void registerOptionsMenuViews(OptionsViewRegistry &registry);   // options_view_menu.cpp

class TValOptionsForm : public QDialog, public optionsdialog::OptionsControls {
public:
  TValOptionsForm(optionsdialog::OptionsWindow &model, QWidget *owner);
  ~TValOptionsForm() override;

  // Places the window (centred on the owner when it has no saved placement) and shows it modally; 1 OK, 2 Cancel.
  int showModalCentered(QWidget *owner);

  optionsdialog::OptionsWindow &model() { return model_; }
  // Runs the model's change of a control (what builders connect their widgets' signals to); nothing while the model
  // sets controls.
  void controlChanged(std::u16string_view name);
  // Opens a node's page (pageTree index) as a click on the tree does.
  void selectNode(int32_t node);
  // A widget of this window by object name, or null.
  QWidget *widgetNamed(std::u16string_view name) const;
  QTreeWidget *tree() const { return tree_; }
  QStackedWidget *pages() const { return pages_; }
  QWidget *pageWidget(optionsdialog::PageId page) const;
  QLabel *headerLabel() const { return headerLabel_; }
  QPushButton *optionsButton() const { return optionsButton_; }

  // --- OptionsControls -------------------------------------------------------------------------------------------
  bool checked(std::u16string_view name) const override;
  void setChecked(std::u16string_view name, bool on) override;
  std::u16string text(std::u16string_view name) const override;
  void setText(std::u16string_view name, std::u16string_view text) override;
  int32_t itemIndex(std::u16string_view name) const override;
  void setItemIndex(std::u16string_view name, int32_t index) override;
  void setItems(std::u16string_view name, std::span<const std::u16string> items) override;
  void setEnabled(std::u16string_view name, bool enabled) override;
  bool isEnabled(std::u16string_view name) const override;
  void setVisible(std::u16string_view name, bool visible) override;
  void setNodeEnabled(int32_t node, bool enabled) override;
  void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) override;
  const void *windowToken() const override { return static_cast<const QWidget *>(this); }

  // Cancel, Escape and the close box: the model's cancel.
  void reject() override;
  // Every way out: the window's placement is kept as the configuration's.
  void done(int result) override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void buildFrame();
  void buildPage(optionsdialog::PageId page);
  void buildRow(const optionsdialog::ControlRow &row, QWidget *page, QVBoxLayout *layout);
  void showPage(const optionsdialog::PageShown &shown);

  optionsdialog::OptionsWindow &model_;
  OptionsViewRegistry registry_;
  QTreeWidget *tree_ = nullptr;
  QStackedWidget *pages_ = nullptr;
  QFrame *headerPanel_ = nullptr;
  QLabel *headerLabel_ = nullptr;
  QPushButton *optionsButton_ = nullptr;
  std::map<optionsdialog::PageId, QWidget *> pageWidgets_;
  bool settingControls_ = false;
  bool shown_ = false;
};

// DialogServices::showOptionsDialog of the dialogs library.
bool showOptionsForm(optionsdialog::OptionsWindow &model, const void *owner);
// Brings the options window that shows to the front (raised and activated); nothing when none shows.
void raiseOptionsForm();
