// The engine options window's flag pages: the scroll boxes of the program and CSS flag check boxes.
#include <QVBoxLayout>

#include "dialogs/options_flags_view.h"
#include "dialogs/options_form.h"
#include "engine/dialogs/options_pages_flags.h"
#include "engine/dialogs/options_window.h"

namespace {

void addFlagScrollBox(TValOptionsForm &form, FlagPage page, QWidget *pageWidget, QVBoxLayout *layout) {
  auto *calls = static_cast<optionsdialog::FlagPagesCalls *>(form.model().pageSet(u"flags"));
  if (!calls) return;
  auto *box = new optionsview::FlagScrollBox(
      page, [calls, page] { return calls->makeFlagBoxes(page); },
      [calls](int32_t number, bool checked) { calls->flagClicked(number, checked); },
      [calls, &form](int32_t number) { calls->flagHelp(number, form.windowToken()); }, pageWidget);
  layout->addWidget(box, 1);
}

} // namespace

void registerFlagViews(OptionsViewRegistry &registry) {
  registry.addBuilder(optionsdialog::programFlagsScrollBox,
                      [](TValOptionsForm &form, const optionsdialog::ControlRow &, QWidget *page, QVBoxLayout *layout) {
                        addFlagScrollBox(form, FlagPage::program, page, layout);
                      });
  registry.addBuilder(optionsdialog::cssFlagsScrollBox,
                      [](TValOptionsForm &form, const optionsdialog::ControlRow &, QWidget *page, QVBoxLayout *layout) {
                        addFlagScrollBox(form, FlagPage::css, page, layout);
                      });
}
