// The engine options window's Message Filters page: its rows and hooks over the filter list's model
// (options_pages_message_filters.h).
#include <memory>
#include <utility>

#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_calls.h"
#include "engine/dialogs/options_page_sets.h"
#include "engine/dialogs/options_pages_message_filters.h"

namespace optionsdialog {
namespace {

constexpr uint32_t byHooks = ControlRule::notLoaded | ControlRule::noGenericChange;

constexpr ControlRow filterPageRows[] = {
    custom(PageId::messageFilters, messageFilterListName),
    memo(PageId::messageFilters, u"MessageIDExampleMessageMemo", nullptr, nullptr, Group::none, nullptr, byHooks),
    checkBox(PageId::messageFilters, u"DisableMsgIDRowCheckBox", u"&Disable message", Group::none, nullptr, 0,
             byHooks | ControlRule::ignoredWhileLoading),
    button(PageId::messageFilters, u"DeleteMsgIDRowBtn", u"D&elete Selected Filter"),
    button(PageId::messageFilters, u"ResetMsgIDRowButton", u"&Reset Message Filters"),
};

class Pages final : public MessageFilterCalls {
public:
  explicit Pages(OptionsDialogModel &model)
      : MessageFilterCalls(model), page_(model.configuration, model.messageFilterCopy, model.marks) {}

  const char16_t *name() const override { return messageFilterPagesName; }
  std::span<const ControlRow> rows() const override { return filterPageRows; }

  void showing(OptionsControls &controls) override {
    page_.dropCopy();
    controls.setText(u"MessageIDExampleMessageMemo", u"");
  }
  void pageShown(PageId page, bool, bool, OptionsControls &controls) override {
    if (page == PageId::messageFilters) load(controls);
  }
  void loaded(OptionsControls &controls) override {
    if (model_.activePage == PageId::messageFilters) load(controls);
  }

  bool controlChanged(std::u16string_view name, OptionsControls &controls) override {
    if (name == u"DisableMsgIDRowCheckBox") {
      page_.setDisable(controls.checked(name));
    } else if (name == u"DeleteMsgIDRowBtn") {
      page_.deleteSelected();
    } else if (name == u"ResetMsgIDRowButton") {
      page_.reset(false);
    } else {
      return false;
    }
    show(controls);
    return true;
  }

  // --- MessageFilterCalls --------------------------------------------------------------------------------------

  std::vector<ListRowTexts> filterRows() const override {
    std::vector<ListRowTexts> rows;
    for (const dialogs::MessageFilterRow &row : page_.rows()) rows.push_back({row.id, row.disable, row.msgType, row.example});
    return rows;
  }
  int32_t filterSelected() const override { return page_.selected(); }
  void selectFilterRow(int32_t row, OptionsControls &controls) override {
    page_.select(row);
    showSelection(controls);
  }
  void setFilterView(ListRefresh refresh) override { refresh_ = std::move(refresh); }
  void resetMessageFilters(bool fromMenu, OptionsControls &controls) override {
    page_.reset(fromMenu);
    show(controls);
  }

private:
  dialogs::MessageFilterPage page_;
  ListRefresh refresh_;

  void load(OptionsControls &controls) {
    page_.load();
    show(controls);
  }
  void show(OptionsControls &controls) {
    showSelection(controls);
    if (refresh_) refresh_();
  }
  void showSelection(OptionsControls &controls) {
    controls.setEnabled(u"DisableMsgIDRowCheckBox", page_.disableBoxEnabled());
    controls.setChecked(u"DisableMsgIDRowCheckBox", page_.disableBoxChecked());
    controls.setText(u"MessageIDExampleMessageMemo", page_.memo());
  }
};

} // namespace

std::unique_ptr<OptionsPageSet> makeMessageFilterPages(OptionsDialogModel &model) {
  return std::make_unique<Pages>(model);
}

} // namespace optionsdialog
