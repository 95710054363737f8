// The configuration editor's Tag Names page: tags, their valid and invalid ranges, end-tag rule, flags, category and
// usage message.
#include <string>

#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// Controls.
enum : int32_t {
  // These numbers reach command() as its id, so each must stay unique within the page.
  tagList = 13,
  rangeList = 14,
  endTagRequired = 15,
  endTagOptional = 16,
  endTagNone = 17,
  nameField = 18,
  newTagButton = 19,
  deleteTagButton = 20,
  categoryCombo = 21,
  addToRangeButton = 35,
  removeFromRangeButton = 36,
  tagCombo = 37,
  validView = 101,
  invalidView = 102,
  ignoreToEndTag = 104,
  analyzeButton = 106,
  displayMessage = 109,
  messageField = 111,
  warnWithoutAttributes = 112,
  // Frames and labels, which no command names.
  controlsFrame = 22, rangeViewFrame = 103, tagFrame = 105, categoryFrame = 108, endTagFrame = 9106,
  optionsFrame = 107, messageFrame = 110, tagListLabel = 9001, rangeListLabel = 9002,
};

// The longest message stored.
constexpr size_t messageLimit = 2047;

// The tag integers of the page.
enum : int64_t { endTagInt = 0, ignoreInt = 1, messageInt = 2, warnInt = 3 };
// The range lists of a tag.
enum : int64_t { validRange = 0, invalidRange = 1 };

constexpr int tags = CfgStore::tableTags;

// Two selections matter here. The combo box chooses the tag being configured, whose id is in
// editorState(stateTag), a state that the Programs page uses too. The tag list only picks the tag
// that is added to a range or deleted. Buttons and check boxes write to the store at once, while
// the message stays in its field until storePendingFields. List rows are kept in step with the
// store's positions, so a row number serves as a table position.
class TagNamesPage : public ConfigEditorPage {
public:
  explicit TagNamesPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, controlsFrame, u"Tag Name Controls", 2, 2, 234, 230);
    add(ControlKind::label, tagListLabel, u"Tag names:", 8, 12, 90, 8);
    add(ControlKind::listBox, tagList, u"", 8, 22, 92, 150);
    add(ControlKind::button, addToRangeButton, u"->", 104, 70, 26, 14);
    add(ControlKind::button, removeFromRangeButton, u"<-", 104, 90, 26, 14);
    add(ControlKind::label, rangeListLabel, u"Tag range:", 134, 12, 90, 8);
    add(ControlKind::listBox, rangeList, u"", 134, 22, 96, 150);
    // newTag cuts the name it shows again to the same 79 units.
    add(ControlKind::lineEdit, nameField, u"", 8, 176, 92, 12).maxLength = 79;
    add(ControlKind::button, newTagButton, u"Ne&w Tag", 8, 192, 45, 14);
    add(ControlKind::button, deleteTagButton, u"De&lete Tag", 55, 192, 45, 14);
    add(ControlKind::groupBox, rangeViewFrame, u"Range View", 134, 174, 96, 26);
    add(ControlKind::radioButton, validView, u"Vali&d", 140, 185, 40, 10);
    add(ControlKind::radioButton, invalidView, u"Inv&alid", 184, 185, 44, 10);
    add(ControlKind::button, analyzeButton, u"Analyze", 134, 210, 50, 14);
    add(ControlKind::groupBox, tagFrame, u"Tag Name Being Configured", 240, 2, 143, 30);
    add(ControlKind::comboBox, tagCombo, u"", 246, 14, 131, 12);
    add(ControlKind::groupBox, categoryFrame, u"Tag Name Category", 240, 34, 143, 30);
    add(ControlKind::comboBox, categoryCombo, u"", 246, 46, 131, 12);
    add(ControlKind::groupBox, endTagFrame, u"End Tag", 240, 66, 143, 44);
    add(ControlKind::radioButton, endTagNone, u"&No end tag", 246, 77, 130, 10);
    add(ControlKind::radioButton, endTagOptional, u"&Optional", 246, 87, 130, 10);
    add(ControlKind::radioButton, endTagRequired, u"&Required end tag", 246, 97, 130, 10);
    add(ControlKind::groupBox, optionsFrame, u"Other Options", 240, 112, 143, 44);
    add(ControlKind::checkBox, ignoreToEndTag, u"I&gnore to end tag", 246, 123, 134, 10);
    add(ControlKind::checkBox, warnWithoutAttributes, u"Warn if &tag has no attributes", 246, 133, 134, 10);
    add(ControlKind::checkBox, displayMessage, u"Dis&play message when used", 246, 143, 134, 10);
    add(ControlKind::groupBox, messageFrame, u"&Message When Used", 240, 158, 143, 74);
    add(ControlKind::textEdit, messageField, u"", 246, 169, 131, 58);
  }

  // The lists are filled before showTag, which selects rows in them by position.
  void open() override {
    showItems(tagList, displayNames(tags));
    showItems(tagCombo, displayNames(tags));
    showItems(categoryCombo, displayNames(CfgStore::tableCategories));
    showText(nameField, u"");
    showTag(editorState(stateTag));
    showRangeView();
  }

  void storePendingFields() override {
    const int32_t tag = currentTag();
    // Without a current tag the message has no owner, and showTag has made the field read-only.
    if (tag < 0) return;
    const std::u16string text = state(messageField).text.substr(0, messageLimit);
    store().setTagStringStore(tags, CfgStore::byId, tag, 0, text.c_str());
  }

  void command(int32_t id, ControlEvent event) override {
    switch (id) {
    case nameField:
      // New Tag is the default button only while the name field has the focus; -1 means no default
      // button.
      if (event == ControlEvent::focusIn) defaultButton = newTagButton;
      if (event == ControlEvent::focusOut) defaultButton = -1;
      break;
    case tagCombo:
      if (event == ControlEvent::selectionChanged) {
        // Must run before showTag: it writes to the tag in stateTag, which is still the previous
        // one, and showTag then replaces the field's text.
        storePendingFields();
        const int32_t position = state(tagCombo).selection;
        editorState(stateTagPosition) = position;
        // An empty selection passes on -1, which clears the page; otherwise the row is turned into
        // the id that stateTag holds.
        showTag(position < 0 ? -1 : static_cast<int32_t>(store().getItemId(tags, 1, position)));
      }
      break;
    case tagList:
      if (event == ControlEvent::selectionChanged) {
        const int32_t position = state(tagList).selection;
        // Selecting in the list only copies the name to the field; the tag being configured stays
        // the same.
        if (position >= 0) showText(nameField, std::u16string(store().name(tags, CfgStore::byPosition, position).view()));
      } else if (event == ControlEvent::doubleClicked) {
        addToRange();
      }
      break;
    case rangeList:
      if (event == ControlEvent::doubleClicked) removeFromRange();
      break;
    case validView:
    case invalidView:
      if (event == ControlEvent::clicked) {
        // The state holds 1 for valid and 0 for invalid, the reverse of the range list numbers;
        // rangeOfView translates.
        editorState(stateRangeView) = id == validView ? 1 : 0;
        showRangeView();
      }
      break;
    case endTagRequired:
    case endTagOptional:
    case endTagNone:
      if (event == ControlEvent::clicked) setEndTag(id);
      break;
    case ignoreToEndTag:
    case displayMessage:
    case warnWithoutAttributes:
      if (event == ControlEvent::clicked) setFlag(id);
      break;
    case categoryCombo:
      if (event == ControlEvent::selectionChanged) setCategory();
      break;
    case addToRangeButton:
      if (event == ControlEvent::clicked) addToRange();
      break;
    case removeFromRangeButton:
      if (event == ControlEvent::clicked) removeFromRange();
      break;
    case newTagButton:
      if (event == ControlEvent::clicked) newTag();
      break;
    case deleteTagButton:
      if (event == ControlEvent::clicked) deleteTag();
      break;
    case analyzeButton:
      if (event == ControlEvent::clicked) analyze();
      break;
    default:
      break;
    }
  }

private:
  // The current tag's id, or -1 (also for a tag that is gone).
  int32_t currentTag() {
    // The id is looked up again on each call because it can outlast its tag, for instance after a
    // deletion.
    const int32_t tag = editorState(stateTag);
    return entry(tags, tag) ? tag : -1;
  }
  // State 0 gives list 1 (invalid); any other state gives list 0 (valid).
  int64_t rangeOfView() { return editorState(stateRangeView) == 0 ? invalidRange : validRange; }

  // Makes id the current tag and refreshes every control that depends on it. An id without an
  // entry is stored as -1 and leaves the boxes unchecked and the message empty.
  void showTag(int32_t id) {
    TagStore *tag = entry(tags, id);
    // Set before showRange is called, because that reads the tag back through currentTag().
    editorState(stateTag) = tag ? id : -1;
    setReadOnly(messageField, !tag);
    showText(messageField, tag ? std::u16string(tag->strings[0].view()) : std::u16string());
    select(tagCombo, tag ? positionOf(tags, id) : -1);
    showRange();
    // With no tag the value -1 matches none of the three rules, so all the buttons are cleared.
    const int32_t endTag = tag ? tag->getInt(endTagInt) : -1;
    check(endTagRequired, endTag == 0);
    check(endTagOptional, endTag == 1);
    check(endTagNone, endTag == 2);
    select(categoryCombo, tag ? categoryPosition(tag->category) : -1);
    check(ignoreToEndTag, tag && tag->getInt(ignoreInt) == 1);
    check(warnWithoutAttributes, tag && tag->getInt(warnInt) == 1);
    check(displayMessage, tag && tag->getInt(messageInt) == 1);
  }

  // List 14: the range of the view of the current tag.
  void showRange() {
    // Row n of the range box is element n of the tag's list; addToRange and removeFromRange rely
    // on this.
    TagStore *tag = entry(tags, currentTag());
    showItems(rangeList, tag ? displayNames(tags, tag->lists[rangeOfView()]) : std::vector<std::u16string>());
  }

  void showRangeView() {
    check(validView, rangeOfView() == validRange);
    check(invalidView, rangeOfView() == invalidRange);
    showRange();
  }

  void setEndTag(int32_t id) {
    check(endTagRequired, id == endTagRequired);
    check(endTagOptional, id == endTagOptional);
    check(endTagNone, id == endTagNone);
    if (!tagCheck()) {
      check(endTagRequired, false);
      check(endTagOptional, false);
      check(endTagNone, false);
      return;
    }
    // Required is 0, optional 1 and none 2; showTag reads integer 0 back with the same values.
    const int32_t value = id == endTagRequired ? 0 : id == endTagOptional ? 1 : 2;
    store().setItemInt(tags, CfgStore::byId, currentTag(), endTagInt, value);
  }

  void setFlag(int32_t id) {
    // The click has already changed the box, so a refusal sets all three again from the stored
    // integers, or clears them if there is no tag.
    if (!tagCheck()) {
      TagStore *tag = entry(tags, currentTag());
      check(ignoreToEndTag, tag && tag->getInt(ignoreInt) == 1);
      check(warnWithoutAttributes, tag && tag->getInt(warnInt) == 1);
      check(displayMessage, tag && tag->getInt(messageInt) == 1);
      return;
    }
    // For example the message box (109) sets integer 2, and the warning box, the remaining case,
    // integer 3.
    const int64_t k = id == ignoreToEndTag ? ignoreInt : id == displayMessage ? messageInt : warnInt;
    store().setItemInt(tags, CfgStore::byId, currentTag(), k, state(id).checked ? 1 : 0);
  }

  void setCategory() {
    // Fetched before the check so that a refusal can put the old category back in the combo box.
    TagStore *tag = entry(tags, currentTag());
    if (!tagCheck()) {
      select(categoryCombo, tag ? categoryPosition(tag->category) : -1);
      return;
    }
    const int32_t position = state(categoryCombo).selection;
    // With nothing selected the tag keeps its category.
    if (position < 0) return;
    // The tag stores the category's id, not its position, so the selected row is translated first.
    store().setItemCategory(tags, CfgStore::byId, currentTag(),
                            static_cast<int32_t>(store().getItemId(CfgStore::tableCategories, 1, position)));
  }

  // Adds the tag selected in the list to the range, in the current view, of the tag being
  // configured. The arrow button and a double click in the list both come here.
  void addToRange() {
    if (!tagCheck()) return;
    const int64_t position = selectedEntryPosition(tagList, tags, true, u"Tag Names");
    if (position < 0) return;
    const int32_t picked = static_cast<int32_t>(store().getItemId(tags, 1, position));
    TagStore *tag = entry(tags, currentTag());
    // Both ranges are searched whichever one is in view, so a tag can be neither listed twice nor
    // be valid and invalid at once.
    if (tag->lists[validRange].contains(picked)) {
      box(u"Brindle: Tag Name Already Specifies Valid Range", u"Tag name already specified.",
          u"That tag name is already specified for the valid range of the tag being configured.",
          dialog::MB_ICONERROR);
      return;
    }
    if (tag->lists[invalidRange].contains(picked)) {
      box(u"Brindle: Tag Name Already Specifies Invalid Range", u"Tag name already specified.",
          u"That tag name is already specified for the invalid range of the tag being configured.",
          dialog::MB_ICONERROR);
      return;
    }
    if (!store().addToItemStore(tags, CfgStore::byId, currentTag(), rangeOfView(), picked, compareIds(tags))) return;
    // The entry is fetched again after the change and asked where the id landed. If that is index
    // 2, the new row goes in as row 2 and the box still mirrors the list.
    const int64_t at = entry(tags, currentTag())->lists[rangeOfView()].indexOf(picked);
    addItem(rangeList, static_cast<int32_t>(at),
            std::u16string(store().getDisplayName(tags, CfgStore::byId, picked).view()));
  }

  void removeFromRange() {
    const int32_t item = selectedItem(rangeList, u"Tag Valid in Range");
    TagStore *tag = entry(tags, currentTag());
    // Ends quietly when nothing is selected, no tag is current or the row lies beyond the list.
    if (item < 0 || !tag || item >= tag->lists[rangeOfView()].count) return;
    // The id is read before the removal, since afterwards this index holds the next element or
    // none.
    const int32_t id = tag->lists[rangeOfView()][item];
    // The row goes only if the store removed the id, so box and list stay equal. The comparison is
    // the one used when adding.
    if (store().removeFromItemStore(tags, CfgStore::byId, currentTag(), rangeOfView(), id, compareIds(tags)))
      removeItem(rangeList, item);
  }

  void newTag() {
    const std::u16string name = state(nameField).text;
    const int64_t id = newEntry(tags, name, false, 1, CfgStore::kindOrdinary, 0, 0, 0, 0);
    // A negative id means that no entry was made; the lists and the typed name stay as they are.
    if (id < 0) return;
    // The new tag's place in the table is also its row in both boxes, so the later rows move down
    // together with the later positions.
    const int32_t position = positionOf(tags, static_cast<int32_t>(id));
    const std::u16string display(store().getDisplayName(tags, CfgStore::byId, id).view());
    addItem(tagList, position, display);
    addItem(tagCombo, position, display);
    // The new tag becomes the one being configured. Its combo row has to exist by now, as showTag
    // selects it.
    showTag(static_cast<int32_t>(id));
    showText(nameField, name.substr(0, 79));
  }

  void deleteTag() {
    // This is the tag selected in the list, which need not be the one being configured.
    const int64_t position = selectedEntryPosition(tagList, tags, false, u"Tag Names");
    if (position < 0) return;
    const int32_t id = static_cast<int32_t>(store().getItemId(tags, 1, position));
    // The name is copied while the entry still exists; the question shows it twice.
    const std::u16string display(store().getDisplayName(tags, CfgStore::byId, id).view());
    const int32_t answer =
        box(u"Brindle: Delete Element?", (u"Delete element \"" + display + u"\"?").c_str(),
            u"Are you sure you want to delete the element \"" + display +
                u"\"?\n\nThe element and all its settings will no longer exist if deleted.",
            dialog::MB_ICONQUESTION | dialog::MB_YESNO);
    if (answer == dialog::IDNO) return;
    // If the store refuses, the rows stay, so the boxes still match the table.
    if (!store().deleteEntry(tags, CfgStore::byId, id)) return;
    // Compared with the raw state: the entry is gone by now, so currentTag() would give -1 for a
    // deleted current tag.
    const bool wasCurrent = id == editorState(stateTag);
    // The position found before the deletion is still the right row, because neither box has
    // changed yet.
    removeItem(tagList, static_cast<int32_t>(position));
    removeItem(tagCombo, static_cast<int32_t>(position));
    if (wasCurrent) {
      showTag(-1);
    } else {
      // Later tags have moved up by one: with row 2 deleted, a current tag at position 5 is now at
      // 4 and is selected there.
      select(tagCombo, positionOf(tags, currentTag()));
      showRange(); // the store took the deleted id out of every range
    }
  }

  // Asks the store for three reports in turn: tags without a defined category, without a valid
  // range and without attributes. Each call brings its own text for the case that nothing is
  // found.
  void analyze() {
    const void *owner = reinterpret_cast<const void *>(editor.ownerWindow());
    store().showUndefinedCategoryEntries(owner, tags, u"Tag Names With Undefined Categories",
                                         u"GOOD: All tag names have been assigned to a category.");
    store().showEntriesWithEmptyStore(owner, tags, validRange, u"Tag Names With No Specified Valid Range",
                                      u"GOOD: All tag names have a specified valid range.");
    // List 2 follows the two range lists of a tag; this report treats it as the tag's attributes.
    store().showEntriesWithEmptyStore(owner, tags, 2, u"Tag Names With No Attributes",
                                      u"GOOD: All tag names have at least one attribute.");
  }
};

} // namespace

// The class is local to its file, so other code gets the page through this function and owns the
// result.
std::unique_ptr<ConfigEditorPage> makeTagNamesPage(ConfigEditorModel &editor) {
  return std::make_unique<TagNamesPage>(editor);
}

} // namespace dialogs
