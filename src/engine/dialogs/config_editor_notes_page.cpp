// The configuration editor's Notes page: the configuration's notes and its user-defined version.
#include <string>

#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_page_rules.h"
#include "engine/dialogs/config_editor_pages.h"

namespace dialogs {

namespace {

// Controls of the page.
enum : int32_t { notesGroup = 101, notesEdit = 102, otherGroup = 103, versionLabel = 104, versionEdit = 105 };

class NotesPage : public ConfigEditorPage {
public:
  explicit NotesPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, notesGroup, u"Configuration &Notes", 4, 4, 377, 186);
    add(ControlKind::textEdit, notesEdit, nullptr, 10, 15, 365, 169).maxLength = kNotesLimit;
    add(ControlKind::groupBox, otherGroup, u"Other", 4, 194, 377, 36);
    add(ControlKind::label, versionLabel, u"User defined configuration version:", 10, 208, 130, 8);
    ConfigEditorControl &version = add(ControlKind::lineEdit, versionEdit, nullptr, 142, 206, 60, 12);
    version.maxLength = kVersionLimit;
    version.digitsOnly = true;
  }

  void open() override {
    showText(notesEdit, std::u16string(store().namedStrings[kNotesString].view()));
    showText(versionEdit, std::u16string(store().namedStrings[kVersionString].view()));
    shownNotes_ = state(notesEdit).text;
    shownVersion_ = state(versionEdit).text;
  }

  // The version field takes digits only, at most nine of them.
  void setText(int32_t id, const std::u16string &text) override {
    if (id == versionEdit && !isVersionText(text)) return;
    ConfigEditorPage::setText(id, text);
  }

  // The notes (with their line breaks as the configuration keeps them) and the version, each when the person
  // changed it: a stored text longer than its field shows cut, and is kept whole unless it is edited.
  void storePendingFields() override {
    const std::u16string &notes = state(notesEdit).text;
    if (notes != shownNotes_) storeNotes(store(), withCrLf(notes));
    shownNotes_ = notes;
    const std::u16string &version = state(versionEdit).text;
    if (version != shownVersion_) storeVersion(store(), version);
    shownVersion_ = version;
  }

private:
  std::u16string shownNotes_;
  std::u16string shownVersion_;
};

} // namespace

std::unique_ptr<ConfigEditorPage> makeNotesPage(ConfigEditorModel &editor) { return std::make_unique<NotesPage>(editor); }

} // namespace dialogs
