#pragma once
// The scroll box of the options dialog's flag pages ("Flags", "CSS Flags"; vertical scroll bar only): one check box
// per flag, built from the model's boxes (engine/dialogs/options_pages_flags.h) when the page is first shown. Each
// box carries its flag number as its tag (the property "tag"), reports its clicks, and opens the popup menu
// "What Does this Flag do?".
#include <QScrollArea>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/dialogs/options_pages_flags.h"

class QCheckBox;
class QMenu;

namespace optionsview {

class FlagScrollBox : public QScrollArea {
public:
  // The boxes of the page, asked for at its first showing.
  using BoxSource = std::function<std::vector<FlagBox>()>;
  // A click on a box: its flag and its new state.
  using BoxClicked = std::function<void(int32_t number, bool checked)>;
  // "What Does this Flag do?" on the box of a flag.
  using HelpAsked = std::function<void(int32_t number)>;

  // The empty scroll box (object name ProgramFlagsScrollBox or CSSCheckerFlagsScrollBox).
  FlagScrollBox(FlagPage page, BoxSource source, BoxClicked clicked, HelpAsked help, QWidget *parent = nullptr);

  // Builds the boxes (once; a later call changes nothing).
  void build();
  bool built() const { return built_; }
  // The box of a flag, or null when the flag got none.
  QCheckBox *box(int32_t number) const;
  QMenu *popupMenu() const { return menu_; }

protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void resizeBoxes();

  FlagPage page_;
  BoxSource source_;
  BoxClicked clicked_;
  HelpAsked help_;
  QWidget *content_ = nullptr;
  QMenu *menu_ = nullptr;
  std::vector<QCheckBox *> boxes_; // slot: number - first flag of the page; null for a flag without a box
  int32_t menuFlag_ = 0;           // the tag of the box the menu was opened on
  bool built_ = false;
};

} // namespace optionsview
