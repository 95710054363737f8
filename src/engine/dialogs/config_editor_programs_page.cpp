// The configuration editor's Programs page: the rule-language programs of the tag and the attribute being
// configured and the configuration's own programs, in one program editor coloured by the rule language's scheme.
#include <string>

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/first_run.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_page_rules.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/dialog.h"
#include "ui/parser_scheme_table.h"
#include "ui/scheme_files.h"

namespace dialogs {

namespace {

// Controls of the page.
enum : int32_t {
  editorGroup = 101, programEdit = 102, attributeGroup = 103, tagCombo = 104, optionsGroup = 105,
  startEnabledBox = 106, typeGroup = 107, endEnabledBox = 113, tagGroup = 114, attributeCombo = 115,
  attributeEnabledBox = 116,
};

class ProgramsPage : public ConfigEditorPage {
public:
  explicit ProgramsPage(ConfigEditorModel &editor) : ConfigEditorPage(editor) {
    add(ControlKind::groupBox, editorGroup, u"Program Editor", 4, 4, 246, 226);
    add(ControlKind::textEdit, programEdit, nullptr, 10, 15, 234, 209);
    add(ControlKind::groupBox, tagGroup, u"Tag Name Being Configured", 254, 4, 127, 30);
    add(ControlKind::comboBox, tagCombo, nullptr, 260, 15, 115, 12);
    add(ControlKind::groupBox, attributeGroup, u"Attribute Being Configured", 254, 38, 127, 30);
    add(ControlKind::comboBox, attributeCombo, nullptr, 260, 49, 115, 12);
    add(ControlKind::groupBox, optionsGroup, u"Options", 254, 72, 127, 48);
    add(ControlKind::checkBox, startEnabledBox, u"Enable start tag program", 260, 83, 117, 10);
    add(ControlKind::checkBox, endEnabledBox, u"Enable end tag program", 260, 95, 117, 10);
    add(ControlKind::checkBox, attributeEnabledBox, u"Enable attribute program", 260, 107, 117, 10);
    add(ControlKind::groupBox, typeGroup, u"Edit Program Type", 254, 124, 127, 106);
    int16_t y = 135;
    for (const ProgramType &type : kProgramTypes) {
      add(ControlKind::radioButton, type.button, type.caption, 260, y, 117, 10);
      y = static_cast<int16_t>(y + 11);
    }
    loadSchemes(*control(programEdit));
  }

  void open() override {
    showItems(tagCombo, displayNames(CfgStore::tableTags));
    showItems(attributeCombo, displayNames(CfgStore::tableAttributes));
    show(-1, -1, editorState(stateProgramType));
  }

  // Step 5: the editor's text becomes the program of the current type, unless it must not be stored or the person
  // has not changed it.
  void storePendingFields() override {
    if (readOnly_ || state(programEdit).text == shown_) return;
    storeProgramText(store(), editorState(stateProgramType), editorState(stateTag), editorState(stateAttribute),
                     withCrLf(state(programEdit).text));
    shown_ = state(programEdit).text;
  }

  void command(int32_t id, ControlEvent event) override {
    if (event == ControlEvent::selectionChanged) {
      if (id == tagCombo) {
        storePendingFields();
        editorState(stateTagPosition) = state(tagCombo).selection;
        show(editorState(stateTagPosition), editorState(stateAttributePosition), editorState(stateProgramType));
      } else if (id == attributeCombo) {
        storePendingFields();
        editorState(stateAttributePosition) = state(attributeCombo).selection;
        show(editorState(stateTagPosition), editorState(stateAttributePosition), editorState(stateProgramType));
      }
      return;
    }
    if (event != ControlEvent::clicked) return;
    if (id == startEnabledBox || id == endEnabledBox) {
      if (tagCheck())
        store().setItemInt(CfgStore::tableTags, CfgStore::byId, editorState(stateTag),
                           id == startEnabledBox ? kStartEnabled : kEndEnabled, state(id).checked ? 1 : 0);
      showSwitches();
      return;
    }
    if (id == attributeEnabledBox) {
      if (programAttributeCheck())
        store().setItemInt(CfgStore::tableAttributes, CfgStore::byId, editorState(stateAttribute), kStartEnabled,
                           state(id).checked ? 1 : 0);
      showSwitches();
      return;
    }
    for (const ProgramType &type : kProgramTypes) {
      if (type.button != id) continue;
      storePendingFields();
      editorState(stateProgramType) = type.type;
      show(-1, -1, type.type);
      return;
    }
  }

private:
  // The rule language's syntax scheme (from the scheme files of the default files) and the default theme's colour
  // scheme of the engine's scheme document, for the program editor; without them the editor is not coloured.
  void loadSchemes(ConfigEditorControl &edit) {
    EngineGlobals *globals = engineGlobals();
    if (!globals) return;
    StrStore path;
    defaultFilesFolder(globals->programFolder, path);
    path.append(u"/ParserSchemes/syntax/Rules.scheme");
    std::string text, error;
    if (!ui::readSchemeFileText(path.view(), text) || !ui::parseSyntaxScheme(text, rules_, error)) return;
    edit.syntax = &rules_;
    edit.colors = globals->getSchemeDocument().colorScheme(ui::colorSchemeKeyName(ui::defaultColorTheme, 0));
  }

  TagStore *currentTag() { return entry(CfgStore::tableTags, editorState(stateTag)); }
  TagStore *currentAttribute() { return entry(CfgStore::tableAttributes, editorState(stateAttribute)); }
  int32_t positionOfEntry(int table, const TagStore *entry) { return entry ? positionOf(table, entry->id) : -1; }

  // Step 3: a text for the editor; a longer one than the editor edits shows what to do instead, read-only.
  void putText(std::u16string_view program, bool readOnly) {
    const ProgramEditorText shown = programEditorText(program, readOnly);
    shown_ = std::u16string(shown.text);
    showText(programEdit, shown_);
    readOnly_ = shown.readOnly;
    setReadOnly(programEdit, readOnly_);
  }
  // Step 4.
  void putPrompt() { putText(kProgramPromptText, true); }

  // The check boxes of the current tag's and attribute's switches.
  void showSwitches() {
    TagStore *tag = currentTag();
    TagStore *attribute = currentAttribute();
    check(startEnabledBox, tag && tag->getInt(kStartEnabled) == 1);
    check(endEnabledBox, tag && tag->getInt(kEndEnabled) == 1);
    check(attributeEnabledBox, attribute && attribute->getInt(kStartEnabled) == 1);
  }

  // Step 2: shows the page for a tag position and an attribute position (-1: the current ones) and a program type.
  void show(int64_t tagPosition, int64_t attributePosition, int32_t type) {
    const ProgramType *row = programType(type);
    if (!row) row = programType(editorState(stateProgramType) = type = 0);
    for (const ProgramType &each : kProgramTypes) check(each.button, each.type == type);
    if (const TagStore *tag = store().entryAt(CfgStore::tableTags, tagPosition)) editorState(stateTag) = tag->id;
    if (const TagStore *attribute = store().entryAt(CfgStore::tableAttributes, attributePosition))
      editorState(stateAttribute) = attribute->id;
    TagStore *tag = currentTag();
    TagStore *attribute = currentAttribute();
    select(tagCombo, positionOfEntry(CfgStore::tableTags, tag));
    select(attributeCombo, positionOfEntry(CfgStore::tableAttributes, attribute));
    showSwitches();
    switch (row->place) {
    case ProgramPlace::namedString:
      putText(store().namedStrings[row->namedString].view(), false);
      break;
    case ProgramPlace::tagStart:
    case ProgramPlace::tagEnd:
      if (!tag) {
        putPrompt();
        if (row->place == ProgramPlace::tagEnd) tagCheck(); // its box: no tag is being configured
        break;
      }
      putText(tag->strings[row->place == ProgramPlace::tagStart ? kTagStartProgram : kTagEndProgram].view(),
              tag->kind != CfgStore::kindOrdinary);
      break;
    case ProgramPlace::attribute:
      if (!attribute) {
        putPrompt();
        noAttributeBox();
        break;
      }
      putText(attribute->strings[kAttributeProgram].view(), attribute->kind != CfgStore::kindOrdinary);
      break;
    }
  }

  void noAttributeBox() {
    box(u"Brindle: Select Attribute To Be Configured", u"Select attribute to be configured.",
        u"You must first select an attribute to be configured.", dialog::MB_ICONINFORMATION);
  }

  // The attribute check of this page: an ordinary current attribute; else the box and false.
  bool programAttributeCheck() {
    const TagStore *attribute = currentAttribute();
    if (!attribute) {
      noAttributeBox();
      return false;
    }
    if (attribute->kind != CfgStore::kindOrdinary) {
      box(u"Brindle: Cannot Perform Operation", u"Can't do this.",
          u"You cannot do this with a built-in attribute. You must change the attribute being configured to a user "
          u"defined attribute.",
          dialog::MB_ICONINFORMATION);
      return false;
    }
    return true;
  }

  ui::SyntaxScheme rules_;
  std::u16string shown_; // the text put into the editor, to tell whether the person changed it
  bool readOnly_ = true; // the editor shows a text that must not be stored
};

} // namespace

std::unique_ptr<ConfigEditorPage> makeProgramsPage(ConfigEditorModel &editor) {
  return std::make_unique<ProgramsPage>(editor);
}

} // namespace dialogs
