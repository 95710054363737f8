#pragma once
// The tests' way to a field that a row of the options window names: the group's record in a configuration and the
// descriptor row of the registry name; and a fake of the window's controls, by object name.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/dialogs/options_controls.h"

namespace rowstest {

template <class G> OptionSlot find(OptionTable<G> table, G &record, std::u16string_view word) {
  for (const OptionField<G> &row : table)
    if (row.registryName && word == row.registryName) return row.slot(record);
  return {};
}

inline OptionSlot slotOf(ConfigClass &c, optionsdialog::Group group, std::u16string_view word) {
  using optionsdialog::Group;
  switch (group) {
  case Group::validator: return find(validatorOptionFields, c.validator, word);
  case Group::tools: return find(toolsOptionFields, c.tools, word);
  case Group::general: return find(generalOptionFields, c.general, word);
  case Group::network: return find(networkOptionFields, c.network, word);
  case Group::logging: return find(logOptionFields, c.log, word);
  case Group::jshint: return find(nodeLinterOptionFields, c.jshint, word);
  case Group::jslint: return find(nodeLinterOptionFields, c.jslint, word);
  case Group::javaScriptLint: return find(javaScriptLintOptionFields, c.javaScriptLint, word);
  case Group::nsgmls: return find(nsgmlsOptionFields, c.nsgmls, word);
  case Group::php: return find(phpOptionFields, c.php, word);
  case Group::tidy: return find(tidyOptionFields, c.tidy, word);
  default: return {};
  }
}

// The word of a check box row as a number (0 when the row names none).
inline uint32_t wordOf(ConfigClass &c, const optionsdialog::ControlRow &row) {
  const OptionSlot slot = slotOf(c, row.group, row.word ? row.word : u"");
  if (slot.flags) return *slot.flags;
  if (slot.int32) return static_cast<uint32_t>(*slot.int32);
  return 0;
}

// The window's controls as a map of texts, states, items and enabled flags by object name.
class FakeControls : public optionsdialog::OptionsControls {
public:
  bool checked(std::u16string_view name) const override { return get(checks, name); }
  void setChecked(std::u16string_view name, bool on) override { checks[std::u16string(name)] = on; }
  std::u16string text(std::u16string_view name) const override {
    auto found = texts.find(std::u16string(name));
    return found == texts.end() ? std::u16string() : found->second;
  }
  void setText(std::u16string_view name, std::u16string_view text) override {
    texts[std::u16string(name)] = std::u16string(text);
  }
  int32_t itemIndex(std::u16string_view name) const override {
    auto found = indexes.find(std::u16string(name));
    return found == indexes.end() ? -1 : found->second;
  }
  void setItemIndex(std::u16string_view name, int32_t index) override {
    indexes[std::u16string(name)] = index;
    auto list = items.find(std::u16string(name));
    if (list != items.end() && index >= 0 && index < static_cast<int32_t>(list->second.size()))
      texts[std::u16string(name)] = list->second[static_cast<size_t>(index)];
  }
  void setItems(std::u16string_view name, std::span<const std::u16string> list) override {
    items[std::u16string(name)].assign(list.begin(), list.end());
    indexes[std::u16string(name)] = -1;
  }
  void setEnabled(std::u16string_view name, bool on) override { enabled[std::u16string(name)] = on; }
  bool isEnabled(std::u16string_view name) const override {
    auto found = enabled.find(std::u16string(name));
    return found == enabled.end() || found->second;
  }
  void setVisible(std::u16string_view, bool) override {}
  void setNodeEnabled(int32_t, bool) override {}
  void showTip(std::u16string_view text, uint32_t *, uint32_t bit) override {
    tips.emplace_back(bit, std::u16string(text));
  }
  const void *windowToken() const override { return this; }

  std::map<std::u16string, bool, std::less<>> checks;
  std::map<std::u16string, std::u16string, std::less<>> texts;
  std::map<std::u16string, int32_t, std::less<>> indexes;
  std::map<std::u16string, std::vector<std::u16string>, std::less<>> items;
  std::map<std::u16string, bool, std::less<>> enabled;
  std::vector<std::pair<uint32_t, std::u16string>> tips;

private:
  static bool get(const std::map<std::u16string, bool, std::less<>> &map, std::u16string_view name) {
    auto found = map.find(std::u16string(name));
    return found != map.end() && found->second;
  }
};

} // namespace rowstest
