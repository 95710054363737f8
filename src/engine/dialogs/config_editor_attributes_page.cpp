// The configuration editor's Attributes page: attributes, their flags, category and messages, and which attributes
// a tag accepts.
#include <string>

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Controls.
enum : int32_t {
  attributeList = 23,
  tagAttributeList = 24,
  removeButton = 25,
  addButton = 26,
  nameField = 27,
  newAttributeButton = 28,
  deleteAttributeButton = 29,
  categoryCombo = 30,
  editValuesButton = 32,
  requiredAttribute = 33,
  tagCombo = 102,
  warnIfMissing = 104,
  analyzeButton = 106,
  tagLabel = 107,
  notValidMessageField = 109,
  usedMessageField = 110,
  displayWhenNotValid = 112,
  displayWhenUsed = 113,
  // Frames and labels, which no command names.
  controlsFrame = 31, optionsFrame = 101, tagFrame = 103, attributesForLabel = 105, usedMessageFrame = 111,
  notValidMessageFrame = 114, attributeListLabel = 9001, tagAttributeListLabel = 9002, categoryLabel = 9003,
};

// The longest message stored.
constexpr int32_t messageLimit = 2047;

// The attribute integers of the page.
enum : int64_t { requiredInt = 0, warnInt = 1, usedInt = 2, notValidInt = 3 };
// The stored values of requiredInt, unlike the other three integers, which use 1 and 0. Any other
// value leaves the check box as it is in showAttribute.
enum : int32_t { required = 3, notRequired = 4 };
// A tag's list of attributes.
constexpr int64_t tagAttributes = 2;

constexpr int attributes = CfgStore::tableAttributes;
constexpr int tags = CfgStore::tableTags;

// Edits the attribute table and the tags' attribute lists in the configuration store. The current
// attribute and tag are kept as ids in the shared editor state, so open can restore them through
// showAttribute and showTag. command sends each event to a private method, which tests the
// selection, changes the store and then brings the controls into line. The two message fields work
// differently: typing alone stores nothing, and storePendingFields writes them to whichever
// attribute is current at that moment.
class AttributesPage : public ConfigEditorPage {
public:
  // The four numbers are left, top, width and height. The attribute list starts at 22 and is 136
  // high, so it ends at 158 and the name field at 162 clears it; moving one control means checking
  // its neighbours and its frame.
  explicit AttributesPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, controlsFrame, u"Attribute Controls", 2, 2, 234, 230);
    add(ControlKind::label, attributeListLabel, u"Attributes:", 8, 12, 90, 8);
    add(ControlKind::listBox, attributeList, u"", 8, 22, 92, 136);
    add(ControlKind::button, addButton, u"->", 104, 70, 26, 14);
    add(ControlKind::button, removeButton, u"<-", 104, 90, 26, 14);
    add(ControlKind::label, tagAttributeListLabel, u"Tag attributes:", 134, 12, 90, 8);
    add(ControlKind::listBox, tagAttributeList, u"", 134, 22, 96, 136);
    add(ControlKind::lineEdit, nameField, u"", 8, 162, 92, 12).maxLength = 79;
    add(ControlKind::button, newAttributeButton, u"New A&ttribute", 8, 177, 92, 13);
    add(ControlKind::button, deleteAttributeButton, u"Delete Attri&bute", 8, 192, 92, 13);
    add(ControlKind::label, categoryLabel, u"Attribute category:", 8, 208, 92, 8);
    add(ControlKind::comboBox, categoryCombo, u"", 8, 217, 224, 12);
    add(ControlKind::label, attributesForLabel, u"Attributes for:", 134, 162, 96, 8);
    add(ControlKind::label, tagLabel, u"Select tag name to configure", 134, 171, 96, 10);
    add(ControlKind::button, editValuesButton, u"Ed&it Attribute Values", 134, 183, 96, 13);
    add(ControlKind::button, analyzeButton, u"Analyze", 134, 199, 50, 13);
    add(ControlKind::groupBox, tagFrame, u"Tag Name Being Configured", 240, 2, 143, 30);
    add(ControlKind::comboBox, tagCombo, u"", 246, 14, 131, 12);
    add(ControlKind::groupBox, optionsFrame, u"Other Options", 240, 34, 143, 54);
    add(ControlKind::checkBox, requiredAttribute, u"Re&quired attribute", 246, 45, 134, 10);
    add(ControlKind::checkBox, warnIfMissing, u"&Warn if missing", 246, 55, 134, 10);
    add(ControlKind::checkBox, displayWhenUsed, u"&Display message when used", 246, 65, 134, 10);
    add(ControlKind::checkBox, displayWhenNotValid, u"Dis&p. msg when doesn't validate", 246, 75, 134, 10);
    add(ControlKind::groupBox, usedMessageFrame, u"M&essage When Used", 240, 90, 143, 70);
    // The same limit storePendingFields cuts to, so text typed here is stored whole.
    add(ControlKind::textEdit, usedMessageField, u"", 246, 101, 131, 54).maxLength = messageLimit;
    add(ControlKind::groupBox, notValidMessageFrame, u"Message When Doesn't Validate", 240, 162, 143, 70);
    add(ControlKind::textEdit, notValidMessageField, u"", 246, 173, 131, 54).maxLength = messageLimit;
  }

  // The lists are filled before the two show calls, because those select items by position. A
  // remembered id that no longer names an entry shows as no selection.
  void open() override {
    showText(nameField, u"");
    showItems(attributeList, displayNames(attributes));
    showItems(tagCombo, displayNames(tags));
    showItems(categoryCombo, displayNames(CfgStore::tableCategories));
    showAttribute(editorState(stateAttribute));
    showTag(editorState(stateTag));
  }

  // String 0 is the message when used and string 1 the one when not valid, the same order in which
  // showAttribute reads them. Without a current attribute there is nowhere to write, and the
  // fields are left alone.
  void storePendingFields() override {
    const int32_t attribute = currentAttribute();
    if (attribute < 0) return;
    store().setTagStringStore(attributes, CfgStore::byId, attribute, 0,
                              state(usedMessageField).text.substr(0, messageLimit).c_str());
    store().setTagStringStore(attributes, CfgStore::byId, attribute, 1,
                              state(notValidMessageField).text.substr(0, messageLimit).c_str());
  }

  void command(int32_t id, ControlEvent event) override {
    if (id == nameField) {
      // The default button follows the focus: newAttributeButton while the name field has it, and
      // -1, meaning none, once the focus leaves.
      if (event == ControlEvent::focusIn) defaultButton = newAttributeButton;
      if (event == ControlEvent::focusOut) defaultButton = -1;
      // Returns for every event of the name field, so its text is read only when an attribute is
      // created.
      return;
    }
    if (id == attributeList && event == ControlEvent::selectionChanged) {
      // Must come before showAttribute, which overwrites both message fields. The list already
      // shows the new selection, but the editor state still holds the former attribute, so the
      // typed text goes to the right entry.
      storePendingFields();
      const int32_t position = state(attributeList).selection;
      editorState(stateAttributePosition) = position;
      // The list holds positions and the page works with ids, so the position is turned into an id
      // first. With no selection the former attribute stays on show.
      if (position >= 0) showAttribute(static_cast<int32_t>(store().getItemId(attributes, 1, position)));
      return;
    }
    if (id == attributeList && event == ControlEvent::doubleClicked) return addToTag();
    if (id == tagAttributeList && event == ControlEvent::doubleClicked) return removeFromTag();
    if (id == tagCombo && event == ControlEvent::selectionChanged) {
      const int32_t position = state(tagCombo).selection;
      editorState(stateTagPosition) = position;
      // Unlike the attribute list, an empty selection here clears the current tag. No pending text
      // has to be stored, as showTag does not touch the message fields.
      showTag(position < 0 ? -1 : static_cast<int32_t>(store().getItemId(tags, 1, position)));
      return;
    }
    if (id == categoryCombo && event == ControlEvent::selectionChanged) return setCategory();
    // List and combo box events are dealt with above; from here on a control acts only on a click.
    if (event != ControlEvent::clicked) return;
    switch (id) {
    case addButton:
      return addToTag();
    case removeButton:
      return removeFromTag();
    case newAttributeButton:
      return newAttribute();
    case deleteAttributeButton:
      return deleteAttribute();
    case editValuesButton:
      editor.selectTab(tabAttributeValues);
      return;
    case requiredAttribute:
    case warnIfMissing:
    case displayWhenUsed:
    case displayWhenNotValid:
      return setFlag(id);
    case analyzeButton:
      return analyze();
    default:
      return;
    }
  }

private:
  // The remembered id is looked up again on each call, because its entry may have been deleted
  // since. Callers get either an id that exists or -1.
  int32_t currentAttribute() {
    const int32_t attribute = editorState(stateAttribute);
    return entry(attributes, attribute) ? attribute : -1;
  }
  int32_t currentTag() {
    const int32_t tag = editorState(stateTag);
    return entry(tags, tag) ? tag : -1;
  }

  // Makes id the current attribute and fills its controls. An id without an entry stores -1,
  // empties and locks the two message fields, and clears the category and the check boxes; the
  // name field and the list selection keep what they had.
  void showAttribute(int32_t id) {
    TagStore *attribute = entry(attributes, id);
    editorState(stateAttribute) = attribute ? id : -1;
    setReadOnly(usedMessageField, !attribute);
    setReadOnly(notValidMessageField, !attribute);
    showText(usedMessageField, attribute ? std::u16string(attribute->strings[0].view()) : std::u16string());
    showText(notValidMessageField, attribute ? std::u16string(attribute->strings[1].view()) : std::u16string());
    if (!attribute) {
      select(categoryCombo, -1);
      for (int32_t box : {requiredAttribute, warnIfMissing, displayWhenUsed, displayWhenNotValid}) check(box, false);
      return;
    }
    select(attributeList, positionOf(attributes, id));
    showText(nameField, std::u16string(attribute->name.view()));
    select(categoryCombo, categoryPosition(attribute->category));
    const int32_t requirement = attribute->getInt(requiredInt);
    // Only the two known values set the box; the three flags below count as on only when the
    // stored integer is exactly 1.
    if (requirement == required || requirement == notRequired) check(requiredAttribute, requirement == required);
    check(warnIfMissing, attribute->getInt(warnInt) == 1);
    check(displayWhenUsed, attribute->getInt(usedInt) == 1);
    check(displayWhenNotValid, attribute->getInt(notValidInt) == 1);
  }

  void showTag(int32_t id) {
    TagStore *tag = entry(tags, id);
    editorState(stateTag) = tag ? id : -1;
    ConfigEditorControl *label = control(tagLabel);
    label->caption = tag ? std::u16string(store().getDisplayName(tags, CfgStore::byId, id).view())
                         : std::u16string(u"Select tag name to configure");
    // The caption is written straight into the control, so the revision is raised here to mark the
    // change.
    ++label->revision;
    select(tagCombo, tag ? positionOf(tags, id) : -1);
    // The items follow the order of the tag's own list in the store. removeFromTag depends on
    // this, as it uses a list box position as an index into that list.
    showItems(tagAttributeList,
              tag ? displayNames(attributes, tag->lists[tagAttributes]) : std::vector<std::u16string>());
  }

  void addToTag() {
    // Has to come first: the lines below use the result of entry(tags, currentTag()) without a
    // null test and rely on a missing tag having been refused here.
    if (!tagCheck()) return;
    const int64_t position = selectedEntryPosition(attributeList, attributes, true, u"Attributes");
    if (position < 0) return;
    const auto picked = static_cast<int32_t>(store().getItemId(attributes, 1, position));
    // A tag holds an attribute once; a second attempt ends with a message and changes neither the
    // store nor the list box.
    if (entry(tags, currentTag())->lists[tagAttributes].contains(picked)) {
      box(u"Brindle: Attribute Already In Tag Attributes List", u"Attribute already added.",
          u"That attribute has already been added.", dialog::MB_ICONERROR);
      return;
    }
    if (!store().addToItemStore(tags, CfgStore::byId, currentTag(), tagAttributes, picked, compareIds(attributes)))
      return;
    // The store places the id with compareIds and not simply at the end, so its index is asked for
    // afterwards and the list box item goes to the same position.
    const int64_t at = entry(tags, currentTag())->lists[tagAttributes].indexOf(picked);
    addItem(tagAttributeList, static_cast<int32_t>(at),
            std::u16string(store().getDisplayName(attributes, CfgStore::byId, picked).view()));
  }

  void removeFromTag() {
    const int32_t item = selectedItem(tagAttributeList, u"Tag Attributes");
    TagStore *tag = entry(tags, currentTag());
    // Covers no selection, no current tag and a position beyond the tag's list, any of which would
    // make the index below invalid.
    if (item < 0 || !tag || item >= tag->lists[tagAttributes].count) return;
    // The id is read before the removal, which shifts the later entries. The list box item goes
    // only when the store has removed its entry, so the two stay in step.
    const int32_t id = tag->lists[tagAttributes][item];
    if (store().removeFromItemStore(tags, CfgStore::byId, currentTag(), tagAttributes, id, compareIds(attributes)))
      removeItem(tagAttributeList, item);
  }

  void newAttribute() {
    const int64_t id =
        newEntry(attributes, state(nameField).text, false, 1, CfgStore::kindOrdinary, notRequired, 0, 0, 0);
    // A negative id means no entry was made, and the list and the current attribute stay as they
    // are.
    if (id < 0) return;
    // The item is inserted at the position the table gives the new entry, and before
    // showAttribute, which selects that same position in the list.
    addItem(attributeList, positionOf(attributes, static_cast<int32_t>(id)),
            std::u16string(store().getDisplayName(attributes, CfgStore::byId, id).view()));
    showAttribute(static_cast<int32_t>(id));
  }

  void deleteAttribute() {
    // The current id and the list position are both read before the deletion, since afterwards the
    // entry is gone and neither could be found out.
    const int32_t before = currentAttribute();
    const int32_t position = state(attributeList).selection;
    const int32_t deleted = deleteAttributeEntry(attributeList);
    if (deleted < 0) return;
    removeItem(attributeList, position);
    // The controls are cleared only when the deleted attribute was the one on show. The current
    // tag is then drawn again from the store, since its list may have held that attribute.
    if (deleted == before) showAttribute(-1);
    if (currentTag() >= 0) showTag(currentTag());
  }

  void setCategory() {
    // May be null when no attribute is current. It serves the refused case, where the combo box
    // goes back to the stored category, or to no selection.
    TagStore *attribute = entry(attributes, currentAttribute());
    if (!attributeCheck()) {
      select(categoryCombo, attribute ? categoryPosition(attribute->category) : -1);
      return;
    }
    const int32_t position = state(categoryCombo).selection;
    if (position < 0) return;
    // The combo box lists categories by position while the attribute stores a category id, so the
    // position is converted first.
    store().setItemCategory(attributes, CfgStore::byId, currentAttribute(),
                            static_cast<int32_t>(store().getItemId(CfgStore::tableCategories, 1, position)));
  }

  void setFlag(int32_t id) {
    if (!attributeCheck()) {
      // The click has already changed the box, so a refused change has to switch it off again.
      check(id, false);
      return;
    }
    const bool on = state(id).checked;
    if (id == requiredAttribute) {
      // This box writes 3 or 4 and not 1 or 0, so it cannot share the general line below.
      store().setItemInt(attributes, CfgStore::byId, currentAttribute(), requiredInt, on ? required : notRequired);
      return;
    }
    // Each remaining box has one integer. The last branch takes any other id, so a new check box
    // sent here by command needs its own case.
    const int64_t k = id == warnIfMissing ? warnInt : id == displayWhenUsed ? usedInt : notValidInt;
    store().setItemInt(attributes, CfgStore::byId, currentAttribute(), k, on ? 1 : 0);
  }

  std::u16string joined(int table, const IntStore &ids) {
    StrStore text;
    store().joinDisplayNames(text, table, ids, 1);
    return std::u16string(text.view());
  }

  // Builds one text from up to three parts: attributes no element uses, where the current
  // attribute is used, and the category report. The middle part is left out when no attribute is
  // current; the others cover the whole table.
  void analyze() {
    IntStore unassigned;
    store().findUnusedAttributes(unassigned);
    std::u16string text = unassigned.count
                              ? u"CHECK: Attributes not assigned to any element: " + joined(attributes, unassigned)
                              : std::u16string(u"GOOD: All attributes have been assigned to at least one element.");
    text += u"\n\n";
    if (const int32_t attribute = currentAttribute(); attribute >= 0) {
      const std::u16string name(store().getDisplayName(attributes, CfgStore::byId, attribute).view());
      IntStore inTags, inGroups;
      store().findTagsUsingAttribute(attribute, inTags);
      store().findGroupsContaining(attribute, inGroups);
      text += u"INFO: " + name + u" is ";
      text += inTags.count ? u"assigned to elements: " + joined(tags, inTags)
                           : std::u16string(u"not directly assigned to any elements.");
      text += u"\n\nINFO: " + name + u" is ";
      // The groups are named through the attribute table, so a group's id is an id of that table
      // like any attribute's.
      text += inGroups.count ? u"assigned to attribute groups: " + joined(attributes, inGroups)
                             : std::u16string(u"not assigned to any attribute groups.");
      // Needs both lists empty. An attribute found in one group but in no tag reads as not
      // directly assigned to any elements, followed by its group, and gets no CHECK line.
      if (!inTags.count && !inGroups.count) text += u"\n\nCHECK: " + name + u" is not assigned to any element or group.";
      text += u"\n\n";
    }
    StrStore categories;
    store().reportUndefinedCategories(categories, attributes);
    text += categories.view();
    box(u"Attribute Analysis Results", u"", text, dialog::MB_ICONINFORMATION);
  }
};

} // namespace

// The class is local to this file, so other code gets the page through this function and owns the
// result. The page keeps using editor after construction, so the model has to outlive it.
std::unique_ptr<ConfigEditorPage> makeAttributesPage(ConfigEditorModel &editor) {
  return std::make_unique<AttributesPage>(editor);
}

} // namespace dialogs
