// The frame-free rules of the configuration editor's values, categories, programs and notes pages.
#include "engine/dialogs/config_editor_page_rules.h"

#include <algorithm>
#include <string>

#include "engine/config/cfg_store.h"

namespace dialogs {

namespace {

// Whether id names an entry of the table (an id beyond the table's id map names none).
bool hasEntry(const CfgStore &store, int table, int64_t id) {
  // The range test comes first, so entryById is asked only about ids inside the id map. An id in
  // range whose entry is gone still gives false.
  return id >= 0 && id < store.idMaps[table].count && store.entryById(table, id);
}

} // namespace

const char16_t kProgramTooLargeText[] =
    u"\r\nSorry, this program is too large to edit in this basic editor.\r\n\r\n"
    u"Use 'Options > Configuration Editor > Export programs to file' to export the programs to an XML file where they "
    u"can be edited.\r\n\r\n"
    u"After editing, import the programs back into the program.\r\n\r\n"
    u"Make sure 'Show Advanced Options' is checked to see the export and import options.\r\n\r\n"
    u"Tip: Select the Help button to learn more about editing programs using the XML export and import functions.";

const char16_t kProgramPromptText[] =
    u"\r\nPlease select a tag name or attribute to be configured. You can then write a TNPL program for the selected "
    u"tag name or attribute. The program is executed each time the tag name or attribute is used in a document that "
    u"is being validated. For information on how to write a program, please see the documentation.\r\n\r\n"
    u"Tip: Select the Help button to learn about an alternate way of editing programs using XML export and import "
    u"functions.";

// A text that already has CR LF throughout comes back unchanged, so a second pass does no harm.
// For example "a\nb\rc" becomes "a\r\nb\r\nc", two units longer.
std::u16string withCrLf(std::u16string_view text) {
  std::u16string out;
  // One spare unit per 32 is only an estimate; a text with more line breaks makes the string grow
  // again.
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r') {
      out += u"\r\n";
      // The LF of a CR LF pair is skipped here, or the next turn would write a second break. The
      // length test covers a CR at the very end.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      out += u"\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

int quotingButtonOf(int32_t rule) {
  for (const QuotingRule &row : kQuotingRules)
    if (row.rule == rule) return row.button;
  return 0;
}

int32_t quotingRuleOf(int button) {
  for (const QuotingRule &row : kQuotingRules)
    if (row.button == button) return row.rule;
  // The miss value cannot be 0, since 0 is itself a rule (button 102).
  return -1;
}

bool isCategoryListedActive(const CfgStore &store, int64_t categoryId) {
  // Checked before narrowing: 4294967297 would otherwise become 1 and match category 1.
  if (categoryId < INT32_MIN || categoryId > INT32_MAX) return false;
  const int32_t id = static_cast<int32_t>(categoryId);
  if (store.activeCategories.contains(id)) return true;
  // The extra list ends at its first negative id; a null pointer means that there is none.
  for (const int32_t *extra = store.extraActiveCategories; extra && *extra >= 0; ++extra)
    if (*extra == id) return true;
  return false;
}

// The rows stand in button order, not type order (type 4 is the second row), so the table is
// searched, not indexed.
const ProgramType *programType(int32_t type) {
  for (const ProgramType &row : kProgramTypes)
    if (row.type == type) return &row;
  return nullptr;
}

ProgramEditorText programEditorText(std::u16string_view program, bool builtIn) {
  // Exactly 60000 units can still be edited; 60001 give the notice. Otherwise the result is a view
  // of the caller's program, which must outlive it.
  if (static_cast<int64_t>(program.size()) > kProgramEditLimit) return {kProgramTooLargeText, true};
  return {program, builtIn};
}

bool storeProgramText(CfgStore &store, int32_t type, int64_t tagId, int64_t attributeId, std::u16string_view text) {
  const ProgramType *row = programType(type);
  if (!row) return false;
  // The copy supplies the terminating zero that the store calls need; a string_view need not have
  // one.
  const std::u16string kept(text.substr(0, static_cast<size_t>(kProgramStoreLimit)));
  switch (row->place) {
  case ProgramPlace::tagStart:
  case ProgramPlace::tagEnd:
    if (!hasEntry(store, CfgStore::tableTags, tagId)) return false;
    return store.setTagStringStore(CfgStore::tableTags, CfgStore::byId, tagId,
                                   row->place == ProgramPlace::tagStart ? kTagStartProgram : kTagEndProgram,
                                   kept.c_str());
  case ProgramPlace::attribute:
    if (!hasEntry(store, CfgStore::tableAttributes, attributeId)) return false;
    return store.setTagStringStore(CfgStore::tableAttributes, CfgStore::byId, attributeId, kAttributeProgram,
                                   kept.c_str());
  case ProgramPlace::namedString:
    // This place belongs to no entry, so neither id is looked at.
    store.setNamedString(row->namedString, kept.c_str());
    return true;
  }
  return false;
}

// An empty text passes, because all_of is true for no characters; the field can therefore be
// emptied.
bool isVersionText(std::u16string_view text) {
  return static_cast<int64_t>(text.size()) <= kVersionLimit &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

void storeNotes(CfgStore &store, std::u16string_view notes) {
  // substr shortens the count to what is there, so shorter notes are kept whole.
  store.setNamedString(kNotesString, std::u16string(notes.substr(0, static_cast<size_t>(kNotesLimit))).c_str());
}

void storeVersion(CfgStore &store, std::u16string_view version) {
  store.setNamedString(kVersionString, std::u16string(version.substr(0, static_cast<size_t>(kVersionLimit))).c_str());
}

} // namespace dialogs
