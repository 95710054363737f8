// The configuration editor's Attribute Values page: the attribute values with their quoting rule, case rule and
// category, and the values of the attribute being configured.
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/current_configuration.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_page_rules.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Controls of the page.
enum : int32_t {
  valuesGroup = 31, valueList = 23, addButton = 26, removeButton = 25, attributeValueList = 10, nameField = 18,
  newButton = 19, deleteButton = 20, categoryCombo = 55, valuesForLabel = 111, attributeLabel = 130,
  nextButton = 112, previousButton = 113, analyzeButton = 106, attributeGroup = 115, attributeCombo = 114,
  quotationGroup = 101, optionsGroup = 109, caseBox = 110,
  // Labels that nothing addresses.
  valuesLabel = 1001, attributeValuesLabel = 1002, categoryLabel = 1003,
};

constexpr int kValueList = 0; // an attribute's list of value ids
// The constructor gives this to nameField as its maxLength, so it bounds what can be typed there;
// newValue does not test the length again.
constexpr int64_t nameLimit = 79;

// The page has no fields of its own. The current value and attribute are kept as ids in
// editorState(stateValue) and editorState(stateAttribute), with -1 for no value. valueList,
// categoryCombo and attributeCombo are filled in table order, so a selected row serves directly as
// a table position. Handlers that change a table must therefore keep the rows and positions in
// step.
class AttributeValuesPage : public ConfigEditorPage {
public:
  explicit AttributeValuesPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, valuesGroup, u"Attribute Value Controls", 4, 4, 246, 226);
    add(ControlKind::label, valuesLabel, u"Attribute values:", 10, 14, 96, 8);
    add(ControlKind::listBox, valueList, nullptr, 10, 24, 96, 118);
    add(ControlKind::button, addButton, u"->", 110, 60, 24, 14);
    add(ControlKind::button, removeButton, u"<-", 110, 80, 24, 14);
    add(ControlKind::label, attributeValuesLabel, u"Attribute's attribute values:", 138, 14, 106, 8);
    add(ControlKind::listBox, attributeValueList, nullptr, 138, 24, 106, 118);
    add(ControlKind::lineEdit, nameField, nullptr, 10, 146, 96, 12).maxLength = nameLimit;
    add(ControlKind::button, newButton, u"Ne&w Value", 10, 162, 46, 14);
    add(ControlKind::button, deleteButton, u"De&lete Value", 60, 162, 46, 14);
    add(ControlKind::label, categoryLabel, u"Attribute value category:", 10, 184, 96, 8);
    add(ControlKind::comboBox, categoryCombo, nullptr, 10, 194, 96, 12);
    add(ControlKind::label, valuesForLabel, u"Values for:", 138, 146, 106, 8);
    add(ControlKind::label, attributeLabel, nullptr, 138, 156, 106, 16);
    add(ControlKind::button, nextButton, u"Next Attribute", 138, 176, 52, 14);
    add(ControlKind::button, previousButton, u"Prev. Attribute", 192, 176, 52, 14);
    add(ControlKind::button, analyzeButton, u"Analyze", 138, 196, 52, 14);
    add(ControlKind::groupBox, attributeGroup, u"Attribute Being Configured", 254, 4, 127, 30);
    add(ControlKind::comboBox, attributeCombo, nullptr, 260, 15, 115, 12);
    add(ControlKind::groupBox, quotationGroup, u"Allowable Quotation", 254, 38, 127, 98);
    // The radio buttons are laid out from the rule table at 50, 64, 78 and so on. The group box
    // ends at 38 + 98 = 136, so six rows of height 10 fit (the sixth ends at 130); a seventh would
    // start at 134 and cross the edge.
    int16_t y = 50;
    for (const QuotingRule &rule : kQuotingRules) {
      add(ControlKind::radioButton, rule.button, rule.caption, 260, y, 117, 10);
      y = static_cast<int16_t>(y + 14);
    }
    add(ControlKind::groupBox, optionsGroup, u"Other Options", 254, 140, 127, 28);
    add(ControlKind::checkBox, caseBox, u"Case sensitive", 260, 152, 115, 10);
  }

  // The lists are filled first because showValue and showAttributeValues select rows in them. The
  // current value is remembered by id, so its position is looked up again at each opening.
  void open() override {
    showText(nameField, u"");
    showItems(valueList, displayNames(CfgStore::tableValues));
    showItems(categoryCombo, displayNames(CfgStore::tableCategories));
    showItems(attributeCombo, displayNames(CfgStore::tableAttributes));
    showValue(positionOf(CfgStore::tableValues, editorState(stateValue)));
    showAttributeValues(-1);
  }

  // Focus changes on nameField decide whether newButton is the default button. Each of the other
  // events is handled in one branch that returns, so a double click never reaches the switch for
  // single clicks.
  void command(int32_t id, ControlEvent event) override {
    if (event == ControlEvent::focusIn && id == nameField) {
      defaultButton = newButton;
      return;
    }
    if (event == ControlEvent::focusOut && id == nameField) {
      defaultButton = -1;
      return;
    }
    if (event == ControlEvent::doubleClicked) {
      if (id == valueList) addToAttribute();
      if (id == attributeValueList) removeFromAttribute();
      return;
    }
    if (event == ControlEvent::selectionChanged) {
      if (id == valueList) showValue(state(valueList).selection);
      if (id == categoryCombo) setCategory();
      if (id == attributeCombo) {
        // Keeps the row itself; showAttributeValues records the attribute's id separately.
        editorState(stateAttributePosition) = state(attributeCombo).selection;
        showAttributeValues(state(attributeCombo).selection);
      }
      return;
    }
    if (event != ControlEvent::clicked) return;
    switch (id) {
    case newButton: newValue(); break;
    case deleteButton: deleteValue(); break;
    case addButton: addToAttribute(); break;
    case removeButton: removeFromAttribute(); break;
    case caseBox: setCaseRule(); break;
    case nextButton: stepAttribute(1); break;
    case previousButton: stepAttribute(-1); break;
    case analyzeButton: analyze(); break;
    default:
      // The quoting buttons have no case labels, as their ids come from kQuotingRules;
      // quotingRuleOf is negative for an id that is not one of them.
      if (quotingRuleOf(id) >= 0) setQuoting(id);
      break;
    }
  }

private:
  // The entry is looked up from the stored id on each call, so no pointer is held across a
  // deletion. The result is null when no value is current.
  TagStore *currentValue() { return entry(CfgStore::tableValues, editorState(stateValue)); }
  TagStore *currentAttribute() { return entry(CfgStore::tableAttributes, editorState(stateAttribute)); }

  // Step 2: the value at a position becomes the current one and its fields are shown; -1 shows none.
  void showValue(int64_t position) {
    // Everything is cleared before the lookup, so a missing value, or one whose rule has no
    // button, leaves no mark from the value shown before.
    for (const QuotingRule &rule : kQuotingRules) check(rule.button, false);
    check(caseBox, false);
    TagStore *value = store().entryAt(CfgStore::tableValues, position);
    // No entry at this position: only the state, the marks and the category are reset. nameField
    // keeps its text, which is why deleteValue empties it itself.
    if (!value) {
      editorState(stateValue) = -1;
      select(categoryCombo, -1);
      return;
    }
    editorState(stateValue) = value->id;
    select(valueList, static_cast<int32_t>(position));
    showText(nameField, std::u16string(value->name.view()));
    select(categoryCombo, categoryPosition(value->category));
    // Integer 0 of a value holds its quoting rule and integer 1 its case rule. quotingButtonOf
    // gives 0 for a rule without a button, and then no radio button is set.
    if (const int button = quotingButtonOf(value->getInt(0))) check(button, true);
    check(caseBox, value->getInt(1) == kCaseSensitive);
  }

  // Step 3: the values of the attribute at a position (-1: the current attribute), which becomes the current one.
  void showAttributeValues(int64_t position) {
    // A negative position redraws the current attribute, which callers use after changing its
    // list. If no attribute is found, the page and the stored id stay as they were.
    TagStore *attribute = position >= 0 ? store().entryAt(CfgStore::tableAttributes, position) : currentAttribute();
    if (!attribute) return;
    editorState(stateAttribute) = attribute->id;
    ConfigEditorControl *label = control(attributeLabel);
    label->caption = store().getDisplayName(CfgStore::tableAttributes, CfgStore::byId, attribute->id).view();
    // The caption is written straight into the control, so its revision is raised along with it to
    // mark the change.
    ++label->revision;
    // A group shows an empty list, whatever its own value list holds.
    if (attribute->kind == CfgStore::kindGroup)
      showItems(attributeValueList, {});
    else
      showItems(attributeValueList, displayNames(CfgStore::tableValues, attribute->lists[kValueList]));
    // Keeps the combo box in line when the attribute was reached by the Next or Previous button
    // instead of the combo box.
    select(attributeCombo, positionOf(CfgStore::tableAttributes, attribute->id));
  }

  // The value check: a current value, and with builtInAllowed false an ordinary one; else the box and false.
  bool valueCheck(bool builtInAllowed) {
    // Any kind other than kindOrdinary counts as built-in. addToAttribute accepts built-in values,
    // while setCaseRule refuses them. setCategory and setQuoting call this only after finding no
    // value, to show the first box.
    const TagStore *value = currentValue();
    if (!value) {
      box(u"Brindle: Select Attribute Value", u"Selection needed.", u"You must first select an attribute value.",
          dialog::MB_ICONERROR);
      return false;
    }
    if (!builtInAllowed && value->kind != CfgStore::kindOrdinary) {
      box(u"Brindle: Cannot Perform Operation", u"Can't do this.",
          u"You cannot perform this operation with a built-in attribute value.", dialog::MB_ICONERROR);
      return false;
    }
    return true;
  }

  // Step 6.
  void newValue() {
    const int64_t id = newEntry(CfgStore::tableValues, state(nameField).text, false, 1, CfgStore::kindOrdinary,
                                kNewValueQuoting, kNewValueCase, -1, -1);
    // A negative id means no entry was made, so the list and the current value stay unchanged.
    if (id < 0) return;
    // The new row goes in at the entry's table position, which keeps valueList rows equal to
    // positions; showValue then relies on that to select it and make it current.
    const int64_t position = positionOf(CfgStore::tableValues, static_cast<int32_t>(id));
    addItem(valueList, static_cast<int32_t>(position),
            std::u16string(store().getDisplayName(CfgStore::tableValues, CfgStore::byId, id).view()));
    showValue(position);
  }

  // Step 7.
  void deleteValue() {
    const int64_t position =
        selectedEntryPosition(valueList, CfgStore::tableValues, false, u"Attribute Values");
    if (position < 0) return;
    const std::u16string name(store().getDisplayName(CfgStore::tableValues, CfgStore::byPosition, position).view());
    if (box(u"Brindle: Delete Attribute Value?", (u"Delete attribute value \"" + name + u"\"?").c_str(),
            u"Are you sure you want to delete the attribute value \"" + name +
                u"\"?\n\nAll references to this attribute value will no longer exist if deleted.",
            dialog::MB_ICONQUESTION | dialog::MB_YESNO) == dialog::IDNO)
      return;
    // Must be asked before the deletion, because afterwards the position no longer stands for this
    // entry.
    const bool wasCurrent = store().getItemId(CfgStore::tableValues, 1, position) == editorState(stateValue);
    // When the store refuses, the page is left exactly as it was.
    if (!store().deleteEntry(CfgStore::tableValues, CfgStore::byPosition, position)) return;
    if (wasCurrent) {
      showText(nameField, u"");
      showValue(-1);
    }
    removeItem(valueList, static_cast<int32_t>(position));
    // The deleted value may have been in the displayed attribute's list, so that list is built
    // again from the store.
    showAttributeValues(-1);
  }

  // Step 8: the current value joins the current attribute's values.
  void addToAttribute() {
    if (!attributeCheck() || !valueCheck(true)) return;
    // The value added is the one selected in valueList; its id is read from that position.
    const int64_t position = selectedEntryPosition(valueList, CfgStore::tableValues, true, u"Attribute Values");
    if (position < 0) return;
    TagStore *attribute = currentAttribute();
    const int32_t valueId = static_cast<int32_t>(store().getItemId(CfgStore::tableValues, 1, position));
    // Keeps each id at most once in an attribute's list as far as this page adds them.
    if (attribute->lists[kValueList].contains(valueId)) {
      box(u"Brindle: Attribute Value Already In Value List", u"Attribute value already added.",
          u"That attribute value has already been added.", dialog::MB_ICONERROR);
      return;
    }
    setCurrentConfiguration(configuration(), nullptr); // the order of the ids is that of the current database
    store().addToItemStore(CfgStore::tableAttributes, CfgStore::byId, attribute->id, kValueList, valueId,
                           compareIds(CfgStore::tableValues));
    // The whole list is rebuilt because compareIds, not this method, decides where the new id is
    // placed.
    showAttributeValues(-1);
  }

  // Step 9.
  void removeFromAttribute() {
    const int32_t item = selectedItem(attributeValueList, u"Attribute's Attribute Values");
    TagStore *attribute = currentAttribute();
    // The row is also the index into the attribute's id list, as the list box was filled from it.
    // The bound rejects a row past the end: with three ids, only rows 0 to 2 pass.
    if (item < 0 || !attribute || item >= attribute->lists[kValueList].count) return;
    // Found by a linear search: a list read from a file may be in any order.
    store().removeFromItemStore(CfgStore::tableAttributes, CfgStore::byId, attribute->id, kValueList,
                                attribute->lists[kValueList][item], nullptr);
    // Removing the same row keeps the later rows matched to their ids without a rebuild.
    removeItem(attributeValueList, item);
  }

  // Step 10.
  void setCategory() {
    TagStore *value = currentValue();
    // The combo box already shows the user's choice here, so after the message it is set back to
    // no selection.
    if (!value) {
      valueCheck(true);
      select(categoryCombo, -1);
      return;
    }
    const int32_t selection = state(categoryCombo).selection;
    const int64_t categoryId = store().getItemId(CfgStore::tableCategories, 1, selection);
    // A negative id means the selection names no category, and the value keeps the one it has.
    if (categoryId >= 0)
      store().setItemCategory(CfgStore::tableValues, CfgStore::byId, value->id, static_cast<int32_t>(categoryId));
  }

  // Step 11.
  void setQuoting(int button) {
    TagStore *value = currentValue();
    if (!value) {
      valueCheck(true);
      // With no value to take the rule, no button may stay marked, including the one just clicked.
      for (const QuotingRule &rule : kQuotingRules) check(rule.button, false);
      check(caseBox, false);
      return;
    }
    // What is stored is the rule from quotingRuleOf, not the button id; showValue maps it back
    // with quotingButtonOf.
    store().setItemInt(CfgStore::tableValues, CfgStore::byId, value->id, 0, quotingRuleOf(button));
    // Exclusivity comes from this loop, which sets the clicked button and clears the others.
    for (const QuotingRule &rule : kQuotingRules) check(rule.button, rule.button == button);
  }

  // Step 12.
  void setCaseRule() {
    if (!valueCheck(false)) {
      check(caseBox, false);
      return;
    }
    // The box has already changed when its click arrives, so its state is the rule wanted, not the
    // old one.
    const bool sensitive = state(caseBox).checked;
    store().setItemInt(CfgStore::tableValues, CfgStore::byId, editorState(stateValue), 1,
                       sensitive ? kCaseSensitive : kCaseInsensitive);
    check(caseBox, sensitive);
  }

  // Step 13: the next (direction 1) or previous (-1) ordinary attribute, round the table, each position once.
  void stepAttribute(int direction) {
    const int64_t count = store().count(CfgStore::tableAttributes);
    if (count == 0) return;
    const int64_t current = positionOf(CfgStore::tableAttributes, editorState(stateAttribute));
    // With no current attribute the start lies just outside the table: -1 going forward, so
    // position 0 is tried first, or count going back, so count - 1 is.
    int64_t position = current >= 0 ? current : (direction > 0 ? -1 : count);
    // After count steps the walk is back at its start, so a lone ordinary attribute is shown
    // again, and a table without one ends the loop with nothing changed.
    for (int64_t step = 0; step < count; ++step) {
      // Adding count keeps the left side from going negative. With five attributes, stepping back
      // from 0 gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives 10 % 5 = 0.
      position = (position + direction + count) % count;
      if (store().entryAt(CfgStore::tableAttributes, position)->kind == CfgStore::kindOrdinary) {
        showAttributeValues(position);
        return;
      }
    }
  }

  // Step 15.
  void analyze() {
    // Two checks share one text: first the values no attribute uses, then the category report,
    // which is appended after a blank line. The box appears even when nothing was found.
    IntStore unassigned;
    store().findUnusedValues(unassigned);
    StrStore text;
    if (unassigned.count) {
      StrStore names;
      store().joinDisplayNames(names, CfgStore::tableValues, unassigned, 1);
      text.append(u"CHECK: Attribute values not assigned to any attribute: ").appendStore(names);
    } else {
      text.append(u"GOOD: All attribute values have been assigned to at least one attribute.");
    }
    text.append(u"\n\n");
    store().reportUndefinedCategories(text, CfgStore::tableValues);
    box(u"Attribute Value Analysis Results", u"", std::u16string(text.view()), dialog::MB_ICONINFORMATION);
  }
};

} // namespace

// The page class is local to this file, so other code creates it here and uses it through
// ConfigEditorPage.
std::unique_ptr<ConfigEditorPage> makeAttributeValuesPage(ConfigEditorModel &editor) {
  return std::make_unique<AttributeValuesPage>(editor);
}

} // namespace dialogs
