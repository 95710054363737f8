#pragma once
// The rules of the configuration editor's Attribute Values, Categories, Entities, Programs and Notes pages that need
// no frame: the quoting rules of attribute values and their radio buttons, whether a category is active for the
// editor, the program types with the texts that the program editor shows and how a program is stored back, and
// the limits and the version rule of the Notes page.
#include <cstdint>
#include <string>
#include <string_view>

class CfgStore;

namespace dialogs {

// --- shared by the pages ----------------------------------------------------------------------------------------

// The text with every line break as CR LF, as the configuration keeps its texts (an edit control gives LF alone).
std::u16string withCrLf(std::u16string_view text);

// --- Attribute Values page ------------------------------------------------------------------------------------------

// Integer 0 of an attribute value: its quoting rule, with the radio button that shows it.
struct QuotingRule {
  int32_t rule;
  int button;
  const char16_t *caption;
};
inline constexpr QuotingRule kQuotingRules[] = {
    {0, 102, u"&Must be double quoted"},
    {1, 103, u"M&ay be double quoted"},
    {2, 104, u"Ca&nnot be quoted"},
    {8, 105, u"M&ust be single quoted"},
    {9, 107, u"Mus&t be single or double quoted"},
    {7, 108, u"Ma&y be single or double quoted"},
};
// The radio button of a quoting rule; 0 for a rule that none shows (3, 4, 5, 6 and any other).
int quotingButtonOf(int32_t rule);
// The rule of a quoting radio button; -1 for another control.
int32_t quotingRuleOf(int button);
// Integer 1 of an attribute value: 5 case sensitive, 6 not.
inline constexpr int32_t kCaseSensitive = 5;
inline constexpr int32_t kCaseInsensitive = 6;
// Integer 0 and integer 1 of a new attribute value.
inline constexpr int32_t kNewValueQuoting = 1;
inline constexpr int32_t kNewValueCase = kCaseInsensitive;

// --- Categories page ------------------------------------------------------------------------------------------------

// Whether the editor takes a category as active already: it is in the configuration's active categories, or in the
// HTML categories that a validation run may have attached to the configuration.
bool isCategoryListedActive(const CfgStore &store, int64_t categoryId);

// --- Programs page --------------------------------------------------------------------------------------------------

// Where a program type's text is kept.
enum class ProgramPlace : uint8_t { tagStart, tagEnd, attribute, namedString };
struct ProgramType {
  int32_t type;         // the stored program type of the page
  int button;           // its radio button
  const char16_t *caption;
  ProgramPlace place;
  int namedString;      // the named string of ProgramPlace::namedString, else -1
};
// In the order of the page's radio buttons.
inline constexpr ProgramType kProgramTypes[] = {
    {0, 108, u"Start tag (<p>, <b>, etc.)", ProgramPlace::tagStart, -1},
    {4, 109, u"End tag (</p>, </b>, etc.)", ProgramPlace::tagEnd, -1},
    {5, 117, u"Attribute program", ProgramPlace::attribute, -1},
    {1, 110, u"Text", ProgramPlace::namedString, 4},
    {3, 111, u"Start validation", ProgramPlace::namedString, 3},
    {2, 112, u"End validation", ProgramPlace::namedString, 2},
    {6, 118, u"Functions", ProgramPlace::namedString, 5},
    {7, 119, u"Link check", ProgramPlace::namedString, 6},
};
// The row of a program type, or null for a type outside 0..7.
const ProgramType *programType(int32_t type);

// The longest program (UTF-16 units) that the program editor shows for editing, and the most it stores back.
inline constexpr int64_t kProgramEditLimit = 60000;
inline constexpr int64_t kProgramStoreLimit = 99999;
// What the program editor shows in place of a longer program, and while no entry is there to be configured.
extern const char16_t kProgramTooLargeText[];
extern const char16_t kProgramPromptText[];

// The text the program editor shows for a program and whether it is read-only: the program itself, read-only when
// it is a built-in entry's; a program above kProgramEditLimit units gives kProgramTooLargeText, read-only.
struct ProgramEditorText {
  std::u16string_view text;
  bool readOnly;
};
ProgramEditorText programEditorText(std::u16string_view program, bool builtIn);

// Stores the program editor's text (its first kProgramStoreLimit units) as the program of a type: string 1 or 2 of
// the tag with id tagId, string 2 of the attribute (or group) with id attributeId, or the type's named string
// (which drops the tokenized program when the text changed). Nothing for a type without such an entry (a negative
// or free id) or outside 0..7; false then.
bool storeProgramText(CfgStore &store, int32_t type, int64_t tagId, int64_t attributeId, std::u16string_view text);

// --- Notes page -----------------------------------------------------------------------------------------------------

// The named strings of the page and the most units each field takes.
inline constexpr int kNotesString = 0;
inline constexpr int kVersionString = 1;
inline constexpr int64_t kNotesLimit = 63999;
inline constexpr int64_t kVersionLimit = 9;
// Whether the version field takes a text: digits only, at most kVersionLimit of them.
bool isVersionText(std::u16string_view text);
// Stores the notes (their first kNotesLimit units) as named string 0, the version (its first kVersionLimit units)
// as named string 1.
void storeNotes(CfgStore &store, std::u16string_view notes);
void storeVersion(CfgStore &store, std::u16string_view version);

} // namespace dialogs
