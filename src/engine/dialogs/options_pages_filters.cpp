// The engine options window's message_filters pages (their rows and hooks join here).
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_sets.h"

namespace optionsdialog {
namespace {

class Pages final : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;
  const char16_t *name() const override { return u"message_filters"; }
  std::span<const ControlRow> rows() const override { return {}; }
};

} // namespace

std::unique_ptr<OptionsPageSet> makeMessageFilterPages(OptionsDialogModel &model) {
  return std::make_unique<Pages>(model);
}

} // namespace optionsdialog
