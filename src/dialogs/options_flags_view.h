#pragma once
// The view of the options dialog's flag pages ("Flags", "CSS Flags"): the page's note above a scroll box (vertical
// scroll bar only) that holds one check box per flag, built from the model's boxes (engine/dialogs/
// options_pages_flags.h) the first time the page is shown. Each box carries its flag number as its tag (the
// property "tag"), reports its clicks, and opens the popup menu "What Does this Flag do?".
#include <QScrollArea>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/dialogs/options_pages_flags.h"

class QCheckBox;
class QLabel;
class QMenu;

namespace optionsview {

class FlagPageView : public QWidget {
public:
  // A click on a box: its flag and its new state.
  using BoxClicked = std::function<void(int32_t number, bool checked)>;
  // "What Does this Flag do?" on the box of a flag.
  using HelpAsked = std::function<void(int32_t number)>;

  // The page's note and its hidden, empty scroll box (object names as the components': FlagsLabel and
  // ProgramFlagsScrollBox, or CSSFlagsNoteLabel and CSSCheckerFlagsScrollBox).
  FlagPageView(FlagPage page, QWidget *parent = nullptr);

  // Builds the boxes (once; a second call changes nothing) and shows the scroll box.
  void build(const std::vector<FlagBox> &boxes, BoxClicked clicked, HelpAsked help);
  bool built() const { return built_; }

  // The box of a flag, or null when the flag got none.
  QCheckBox *box(int32_t number) const;
  QScrollArea *scrollBox() const { return scroll_; }
  QMenu *popupMenu() const { return menu_; }

private:
  void resizeBoxes();
  bool eventFilter(QObject *watched, QEvent *event) override;

  FlagPage page_;
  QLabel *note_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  QWidget *content_ = nullptr;
  QMenu *menu_ = nullptr;
  std::vector<QCheckBox *> slots_; // slot number - first flag of the page; null for a flag without a box
  int32_t menuFlag_ = 0;           // the tag of the box the menu was opened on
  HelpAsked help_;
  bool built_ = false;
};

} // namespace optionsview
