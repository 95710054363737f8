// The Message Filters page of the options dialog over the filter copy.
#include "engine/dialogs/options_pages_message_filters.h"

#include <string_view>
#include <utility>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/message_filters.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

const char16_t *valueOf(const KZNodeClass &element, const char16_t *name) { return element.getAttributeValue(name, 0); }

void selectRowBox(const char16_t *text) {
  KZTaskDialogMBW(nullptr, text, u"Brindle: Select Row", dialog::MB_ICONINFORMATION, nullptr, nullptr);
}

bool isFilterSet(const KZNodeClass &node) {
  return node.isElement && node.elementNameView() == std::u16string_view(msgIdCfgSetElement);
}

} // namespace

MessageFilterRow messageFilterRow(KZNodeClass &element) {
  MessageFilterRow row;
  row.element = &element;
  const char16_t *id = valueOf(element, msgIdAttribute);
  row.id = id ? id : u"(NA)";
  const char16_t *disable = valueOf(element, disableAttribute);
  row.disable = disable ? disable : u"false";
  const char16_t *type = valueOf(element, msgTypeAttribute);
  row.msgType = type ? type : u"default";
  if (element.findAttributeByName(textMatchAttribute, 0)) {
    const char16_t *match = valueOf(element, textMatchAttribute);
    row.example = std::u16string(u"TEXT MATCH: ") + (match ? match : u"");
  } else {
    const char16_t *example = valueOf(element, exampleMsgAttribute);
    row.example = example && *example ? example : u"(NA)";
  }
  return row;
}

MessageFilterPage::MessageFilterPage(ConfigClass &configuration, std::unique_ptr<KZNodeClass> &copyIn, uint32_t &marks)
    : copy(copyIn), configuration_(configuration), marks_(marks) {}

MessageFilterPage::~MessageFilterPage() = default;

void MessageFilterPage::load() {
  if (marks_ & DialogMarks::messageFiltersLoaded) return;
  boxEnabled_ = false;
  boxChecked_ = false;
  const KZNodeClass *tree = configuration_.messageFilterRoot;
  if (!tree && !copy) return;
  if (!copy) {
    copy = std::make_unique<KZNodeClass>();
    copy->copyFrom(*tree);
  }
  if (!isFilterSet(*copy)) return;
  marks_ |= DialogMarks::messageFiltersLoaded;
  rows_.clear();
  selected_ = -1;
  memo_.clear();
  for (uint64_t i = 0; i < copy->childCount(); ++i) {
    KZNodeClass *child = copy->childAt(i);
    const StrStore *name = child ? child->elementName() : nullptr;
    if (!child || !child->isElement || !name || !name->equalsTextNoCase(msgIdCfgElement)) continue;
    rows_.push_back(messageFilterRow(*child));
  }
}

void MessageFilterPage::dropCopy() {
  copy.reset();
  rows_.clear();
  selected_ = -1;
  boxEnabled_ = false;
  boxChecked_ = false;
  memo_.clear();
  marks_ &= ~DialogMarks::messageFiltersLoaded;
}

void MessageFilterPage::showRow(int32_t row, bool asSelected) {
  MessageFilterRow &shown = rows_[static_cast<size_t>(row)];
  shown = messageFilterRow(*shown.element);
  if (!asSelected) return;
  boxChecked_ = shown.disable == u"true";
  memo_ = shown.example;
}

void MessageFilterPage::select(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rows_.size())) {
    selected_ = -1;
    boxEnabled_ = false;
    return;
  }
  selected_ = row;
  boxEnabled_ = true;
  showRow(row, true);
}

void MessageFilterPage::setDisable(bool checked) {
  if (selected_ < 0) {
    selectRowBox(u"Please select a row to disable or enable.");
    return;
  }
  rows_[static_cast<size_t>(selected_)].element->setAttribute(disableAttribute, checked ? u"true" : u"false", 1);
  showRow(selected_, true);
}

void MessageFilterPage::deleteSelected() {
  if (selected_ < 0) {
    selectRowBox(u"Please select a row to delete.");
    return;
  }
  KZNodeClass *element = rows_[static_cast<size_t>(selected_)].element;
  rows_.erase(rows_.begin() + selected_);
  copy->removeChild(element);
  selected_ = -1;
  boxEnabled_ = false;
  boxChecked_ = false;
  memo_.clear();
}

std::u16string MessageFilterPage::reset(bool fromMenu) {
  TaskDialogParams params;
  params.setFooter(u"The message filters control if (or how) some validator messages are displayed based on "
                   u"user-defined preferences.",
                   1 | 4);
  const int32_t answer = KZTaskDialogMBW(nullptr, u"Are you sure that you want to reset the message filters?",
                                         u"Brindle: Reset Message Filters?", dialog::MB_ICONQUESTION | dialog::MB_YESNO,
                                         u"Reset the message filters?", &params);
  const bool yes = answer == dialog::IDYES;
  if (yes) {
    copy = std::make_unique<KZNodeClass>();
    copy->setElementName(StrStore(msgIdCfgSetElement));
    marks_ &= ~DialogMarks::messageFiltersLoaded;
  }
  std::u16string result = yes ? messageFilterResetDone : messageFilterResetNotDone;
  if (fromMenu)
    KZTaskDialogMBW(nullptr, result.c_str(), u"Brindle: Result", dialog::MB_ICONINFORMATION, nullptr, nullptr);
  load();
  return result;
}


} // namespace dialogs
