#pragma once
// The controls of the engine options window as the model sees them: one table of rows per page set, and the
// window's controls reached by object name through OptionsControls, which the view (src/dialogs) implements and
// the model's tests fake. A row names the field it edits by its group and its registry name, so its default is the
// group's descriptor row (engine/api/option_descriptors.h), never a copy.
//
// Everything the view reads here is plain data; the view reaches the model's code only through virtual functions
// (the dialogs library cannot call the engine's functions by name), and texts cross as std::u16string.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/dialogs/options_pages.h"

namespace optionsdialog {

// The groups of the working copy (the registry subkeys under "Zazuveriv DLL").
enum class Group : uint8_t {
  none,           // a control that edits no field (a button, a label, a custom widget)
  validator,      // "Zazuveriv"
  tools,          // "Tools"
  general,        // "General"
  network,        // "Network"
  logging,        // "Logging"
  jshint,         // "JSHint"
  jslint,         // "JSLint"
  javaScriptLint, // "JavaScript"
  linkChecking,   // "Link Checking"
  nsgmls,         // "Nsgmls"
  php,            // "PHP"
  mobile,         // "Mobile": the single word "Flags"
  security,       // "Security": the single word "Flags"
  searchEngine,   // "Search Engine"
  tidy,           // "Tidy"
};

// The kind of a control, and so the widget the view makes for its row.
enum class ControlKind : uint8_t {
  checkBox,   // owns bit of word: checked exactly while the bit is set
  edit,       // a one-line text: the word's text as typed
  number,     // a one-line number: digits only (optional), read by the row's number rules
  memo,       // a multi-line text with a vertical scroll bar, read by the row's text rule
  combo,      // a drop-down list of items (editable with editableCombo)
  radioGroup, // a group of items, one selected
  label,      // a text only (word-wrapped)
  button,     // a push button; its click reaches the page sets (OptionsPageSet::controlChanged)
  custom,     // a widget the view's builder of that object name makes (lists, check box arrays, browse buttons)
};

// Bits of ControlRow::rules.
struct ControlRule {
  enum : uint32_t {
    ignoredWhileLoading = 0x1, // a change while the controls are loaded does nothing
    noGenericChange = 0x2,     // a change runs only the page sets' hooks (the field is theirs to set)
    inRangeOnly = 0x4,         // number: a value outside low..high is not stored (then the field is clamped)
    unsignedNumber = 0x8,      // number: shown as an unsigned decimal
    digitsOnly = 0x10,         // number or edit: only digits can be typed
    linesToCommaList = 0x20,   // memo: every line break becomes ",", then ",," becomes "," until none is left
    editableCombo = 0x40,      // combo: the text can be typed; its text is stored (storeText)
    storeText = 0x80,          // combo: the field is a text and takes the item's text (not its value)
    notLoaded = 0x100,         // the row is not set by loadControls nor read by readControls (a hook does it)
    notRead = 0x200,           // the row is set by loadControls but not read by readControls
    wordWrap = 0x400,          // label: word-wrapped
    passwordEcho = 0x800,      // edit: characters are not shown
    multiLineEdit = 0x1000,    // edit: several lines without the memo's scroll bar
  };
};

// One item of a combo box or radio group: its caption and the value it stands for (the field's value, or the
// bits of the row's mask).
struct ControlItem {
  const char16_t *caption;
  int64_t value;
};

// Enabled exactly while all bits of mask are set in the field (group, word); group none: no condition.
struct EnableCondition {
  Group group = Group::none;
  const char16_t *word = nullptr;
  uint32_t mask = 0;
};

// One control. A row names its page, its kind, its object name (also the view's widget name) and caption, the
// field it edits (group and registry name of the descriptor row) and, by kind:
// - checkBox: bit, the bit of the word it owns;
// - number: low and high (the range of a stored value) and maxLength;
// - combo and radioGroup: items; with mask non-zero the field's mask bits hold the item's value (no item for any
//   other combination), else the field is the item's value (-1 when nothing is selected);
// - edit, number and memo: labelName and labelCaption of the label in front of it (enabled with it).
// enabledBy says when the control is enabled (both conditions, each unused when its group is none); dependentGroups
// are the bits of updateDependentControls that re-evaluate it (0: only the page sets' hooks decide).
struct ControlRow {
  PageId page = PageId::blank;
  ControlKind kind = ControlKind::checkBox;
  const char16_t *objectName = nullptr;
  const char16_t *caption = nullptr;
  Group group = Group::none;
  const char16_t *word = nullptr; // the descriptor row's registry name ("ZazuverivFlags40", "MaximumErrors")
  uint32_t bit = 0;
  uint32_t rules = 0;
  int64_t low = 0;
  int64_t high = 0;
  int32_t maxLength = 0; // 0: no limit
  uint32_t mask = 0;
  std::span<const ControlItem> items{};
  const char16_t *labelName = nullptr;
  const char16_t *labelCaption = nullptr;
  EnableCondition enabledBy[2]{};
  uint32_t dependentGroups = 0;
};

// Builders of rows, so that a table reads as one line per control.
constexpr ControlRow checkBox(PageId page, const char16_t *name, const char16_t *caption, Group group,
                              const char16_t *word, uint32_t bit, uint32_t rules = 0) {
  ControlRow row;
  row.page = page;
  row.kind = ControlKind::checkBox;
  row.objectName = name;
  row.caption = caption;
  row.group = group;
  row.word = word;
  row.bit = bit;
  row.rules = rules;
  return row;
}
constexpr ControlRow numberEdit(PageId page, const char16_t *name, const char16_t *labelName,
                                const char16_t *labelCaption, Group group, const char16_t *word, int64_t low,
                                int64_t high, int32_t maxLength, uint32_t rules = ControlRule::digitsOnly) {
  ControlRow row;
  row.page = page;
  row.kind = ControlKind::number;
  row.objectName = name;
  row.labelName = labelName;
  row.labelCaption = labelCaption;
  row.group = group;
  row.word = word;
  row.low = low;
  row.high = high;
  row.maxLength = maxLength;
  row.rules = rules;
  return row;
}
constexpr ControlRow textEdit(PageId page, const char16_t *name, const char16_t *labelName,
                              const char16_t *labelCaption, Group group, const char16_t *word, uint32_t rules = 0) {
  ControlRow row;
  row.page = page;
  row.kind = ControlKind::edit;
  row.objectName = name;
  row.labelName = labelName;
  row.labelCaption = labelCaption;
  row.group = group;
  row.word = word;
  row.rules = rules;
  return row;
}
constexpr ControlRow memo(PageId page, const char16_t *name, const char16_t *labelName, const char16_t *labelCaption,
                          Group group, const char16_t *word, uint32_t rules = 0) {
  ControlRow row = textEdit(page, name, labelName, labelCaption, group, word, rules);
  row.kind = ControlKind::memo;
  return row;
}
constexpr ControlRow choice(PageId page, ControlKind kind, const char16_t *name, const char16_t *caption, Group group,
                            const char16_t *word, uint32_t mask, std::span<const ControlItem> items,
                            uint32_t rules = 0) {
  ControlRow row;
  row.page = page;
  row.kind = kind;
  row.objectName = name;
  row.caption = caption;
  row.group = group;
  row.word = word;
  row.mask = mask;
  row.items = items;
  row.rules = rules;
  return row;
}
constexpr ControlRow label(PageId page, const char16_t *name, const char16_t *caption,
                           uint32_t rules = ControlRule::wordWrap) {
  ControlRow row;
  row.page = page;
  row.kind = ControlKind::label;
  row.objectName = name;
  row.caption = caption;
  row.rules = rules;
  return row;
}
constexpr ControlRow button(PageId page, const char16_t *name, const char16_t *caption) {
  ControlRow row;
  row.page = page;
  row.kind = ControlKind::button;
  row.objectName = name;
  row.caption = caption;
  return row;
}
constexpr ControlRow custom(PageId page, const char16_t *name, const char16_t *caption = nullptr) {
  ControlRow row;
  row.page = page;
  row.kind = ControlKind::custom;
  row.objectName = name;
  row.caption = caption;
  return row;
}
// The row with its enabling conditions and the dependent groups that re-evaluate them.
constexpr ControlRow enabledWhen(ControlRow row, uint32_t dependentGroups, EnableCondition first,
                                 EnableCondition second = {}) {
  row.enabledBy[0] = first;
  row.enabledBy[1] = second;
  row.dependentGroups = dependentGroups;
  return row;
}

// The groups of updateDependentControls.
struct DependentGroup {
  enum : uint32_t {
    spelling = 0x1,
    accessibility = 0x2,
    sounds = 0x4,
    keywordDensity = 0x8,
    clfFilter = 0x10,
    linkFilters = 0x20,
    css = 0x40,
    all = 0xFFFFFFFF,
  };
};

// The window's controls as the model reaches them, by object name (a row's objectName or labelName, or a name a
// page set's custom widget answers to). Setting a control from here never raises its change: the model runs the
// consequences itself. A name the view does not know is ignored (reads answer false, empty, -1).
class OptionsControls {
public:
  virtual ~OptionsControls() = default;
  virtual bool checked(std::u16string_view name) const = 0;
  virtual void setChecked(std::u16string_view name, bool on) = 0;
  virtual std::u16string text(std::u16string_view name) const = 0;
  virtual void setText(std::u16string_view name, std::u16string_view text) = 0;
  // The selected item of a combo box, list or radio group (-1 none).
  virtual int32_t itemIndex(std::u16string_view name) const = 0;
  virtual void setItemIndex(std::u16string_view name, int32_t index) = 0;
  // Replaces the items of a combo box or list (nothing selected afterwards).
  virtual void setItems(std::u16string_view name, std::span<const std::u16string> items) = 0;
  virtual void setEnabled(std::u16string_view name, bool enabled) = 0;
  virtual bool isEnabled(std::u16string_view name) const = 0;
  virtual void setVisible(std::u16string_view name, bool visible) = 0;
  // Enables or disables a node of the page tree (pageTree index).
  virtual void setNodeEnabled(int32_t node, bool enabled) = 0;
  // Shows the tip window modally over the window when bit is set in *flagWord (ui/tip_model.h rules); its
  // "Do not show this again" clears the bit.
  virtual void showTip(std::u16string_view text, uint32_t *flagWord, uint32_t bit) = 0;
  // The window's owner-window token for boxes (the window itself).
  virtual const void *windowToken() const = 0;
};

class OptionsDialogModel;

// A set of pages of the window: its rows and its hooks. Each set lives in its own files
// (options_pages_<name>.cpp, with its view in src/dialogs/) and is made once per window by its factory in the list
// of options_page_sets.cpp. The model runs the generic work of the rows first and then the hooks of every set, in
// the order of that list; a hook that does not concern a set does nothing.
class OptionsPageSet {
public:
  explicit OptionsPageSet(OptionsDialogModel &model) : model_(model) {}
  virtual ~OptionsPageSet() = default;
  OptionsPageSet(const OptionsPageSet &) = delete;
  OptionsPageSet &operator=(const OptionsPageSet &) = delete;

  // The set's name ("validation", "flags", ...).
  virtual const char16_t *name() const = 0;
  // The set's rows (static data).
  virtual std::span<const ControlRow> rows() const = 0;
  // The window is being shown: per-showing state returns to its start (the DOCTYPE list, the PHP proposal).
  virtual void showing(OptionsControls & /*controls*/) {}
  // A page of this window is opened (firstTime: its first opening in this showing; firstInWindow: in the window's
  // life).
  virtual void pageShown(PageId /*page*/, bool /*firstTime*/, bool /*firstInWindow*/, OptionsControls & /*controls*/) {}
  // After the rows were loaded from the working copy (loading is set), and after they were read into it.
  virtual void loaded(OptionsControls & /*controls*/) {}
  virtual void read(OptionsControls & /*controls*/) {}
  // A control changed (a click, a selection, a typed text) after the generic work of its row (none for a button or
  // a row with noGenericChange). True when this set handled the name.
  virtual bool controlChanged(std::u16string_view /*name*/, OptionsControls & /*controls*/) { return false; }
  // updateDependentControls' share of this set (the rows with dependentGroups are done already).
  virtual void updateDependentControls(uint32_t /*groups*/, OptionsControls & /*controls*/) {}
  // Applying: after readControls and the link cache reset, with the controls (what is read back only on apply, such
  // as the DOCTYPE list); then before the working copy is copied back, and after (the configuration holds the
  // working copy; the message filters, path map and reload steps come after this).
  virtual void applying(OptionsControls & /*controls*/) {}
  virtual void beforeCopyBack() {}
  virtual void afterCopyBack() {}

protected:
  OptionsDialogModel &model_;
};

} // namespace optionsdialog
