#pragma once
// The options window's controls for the model's tests: every name the model sets or reads, with what a person would
// see, and the window's tips and tree nodes as they were set.
#include <map>
#include <string>
#include <vector>

#include "engine/dialogs/options_controls.h"

namespace dialogtest {

struct FakeControl {
  bool checked = false;
  std::u16string text;
  int32_t index = -1;
  std::vector<std::u16string> items;
  bool enabled = true;
  bool visible = true;
};

class FakeControls final : public optionsdialog::OptionsControls {
public:
  std::map<std::u16string, FakeControl, std::less<>> controls;
  std::map<int32_t, bool> nodes; // nodes set enabled or disabled
  std::vector<std::u16string> tips;

  FakeControl &operator[](std::u16string_view name) { return controls[std::u16string(name)]; }

  bool checked(std::u16string_view name) const override { return find(name).checked; }
  void setChecked(std::u16string_view name, bool on) override { (*this)[name].checked = on; }
  std::u16string text(std::u16string_view name) const override {
    const FakeControl &control = find(name);
    // A list box without typing shows its selected item.
    if (!control.items.empty()) return control.index >= 0 ? control.items[static_cast<size_t>(control.index)] : u"";
    return control.text;
  }
  void setText(std::u16string_view name, std::u16string_view text) override { (*this)[name].text = text; }
  int32_t itemIndex(std::u16string_view name) const override { return find(name).index; }
  void setItemIndex(std::u16string_view name, int32_t index) override { (*this)[name].index = index; }
  void setItems(std::u16string_view name, std::span<const std::u16string> items) override {
    FakeControl &control = (*this)[name];
    control.items.assign(items.begin(), items.end());
    control.index = -1;
  }
  void setEnabled(std::u16string_view name, bool enabled) override { (*this)[name].enabled = enabled; }
  bool isEnabled(std::u16string_view name) const override { return find(name).enabled; }
  void setVisible(std::u16string_view name, bool visible) override { (*this)[name].visible = visible; }
  void setNodeEnabled(int32_t node, bool enabled) override { nodes[node] = enabled; }
  void showTip(std::u16string_view text, uint32_t *, uint32_t) override { tips.emplace_back(text); }
  const void *windowToken() const override { return this; }

private:
  const FakeControl &find(std::u16string_view name) const {
    static const FakeControl none;
    auto found = controls.find(name);
    return found == controls.end() ? none : found->second;
  }
};

} // namespace dialogtest
