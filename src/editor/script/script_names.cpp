// The editor's name table, made at compile time from the rule language's table.
#include "editor/script/script_names.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/program/program_keywords.h"

namespace editorscript {

namespace {

// A row of the rule language's table with what the editor's table does with it.
struct SourceRow {
  ProgramKeyword row;
  bool constant;
};

constexpr SourceRow languageRows[] = {
#define PROGRAM_KEYWORD(number, name, argGroup) {{u"" #name, number, false, 0}, false},
#define PROGRAM_SYNONYM(number, name) {{u"" #name, number, false, 0}, false},
#define PROGRAM_CONSTANT(name, value) {{u"" #name, tokInteger, true, value}, true},
#include "engine/program/keyword_table.inc"
};

// The generic keywords that the editor's build does not know: they read the document or the engine's configuration
// (addValue, countStringsNoCase, getAttIndex, hasPHPScript, isCustomElementsEnabled, isValueInArray, setFlag), or
// are called as user functions of the same name (array, array_search, getHashString).
constexpr int32_t leftOut[] = {kw_addValue,   kw_array,           kw_array_search,          kw_countStringsNoCase,
                               kw_getAttIndex, kw_getHashString,  kw_hasPHPScript,          kw_isCustomElementsEnabled,
                               kw_isValueInArray, kw_setFlag};
// The constants of the rule language that the editor's build does not know.
constexpr std::u16string_view leftOutConstants[] = {u"f", u"t", u"RETURN_LISTINDEX", u"RETURN_ATTINDEX",
                                                     u"RETURN_NOTUSED", u"RETURN_FIRSTATTINDEX"};

constexpr bool kept(const SourceRow &source) {
  if (source.constant) return std::find(std::begin(leftOutConstants), std::end(leftOutConstants), source.row.text) ==
                              std::end(leftOutConstants);
  const int32_t number = source.row.number;
  if (number < 53 || number > 164) return false; // the document, tag, attribute and settings keywords
  return std::find(std::begin(leftOut), std::end(leftOut), number) == std::end(leftOut);
}

constexpr ProgramKeyword ownRows[] = {
    {u"CurrentTarget", kwCurrentTarget, false, 0},
    {u"CurrentTargetWithRedirect", kwCurrentTargetWithRedirect, false, 0},
    {u"ProgressMessage", kwProgressMessage, false, 0},
    {u"addTarget", kwAddTarget, false, 0},
    {u"addTarget_ASync", kwAddTargetAsync, false, 0},
    {u"getEngineVar", kwGetEngineVar, false, 0},
};

constexpr size_t keptCount() {
  size_t n = 0;
  for (const SourceRow &source : languageRows) n += kept(source) ? 1 : 0;
  return n;
}

constexpr size_t rowCount = keptCount() + std::size(ownRows);

constexpr std::array<ProgramKeyword, rowCount> sortedRows = [] {
  std::array<ProgramKeyword, rowCount> rows{};
  size_t n = 0;
  for (const SourceRow &source : languageRows)
    if (kept(source)) rows[n++] = source.row;
  for (const ProgramKeyword &own : ownRows) rows[n++] = own;
  std::sort(rows.begin(), rows.end(), [](const ProgramKeyword &a, const ProgramKeyword &b) { return a.text < b.text; });
  return rows;
}();

constexpr bool textsAreUnique() {
  for (size_t i = 1; i < rowCount; ++i)
    if (sortedRows[i - 1].text == sortedRows[i].text) return false;
  return true;
}
static_assert(textsAreUnique(), "a name of the editor's table appears twice");

} // namespace

const ProgramKeyword *findScriptKeyword(std::u16string_view text) {
  auto it = std::lower_bound(sortedRows.begin(), sortedRows.end(), text,
                             [](const ProgramKeyword &row, std::u16string_view key) { return row.text < key; });
  if (it == sortedRows.end() || it->text != text) return nullptr;
  return &*it;
}

} // namespace editorscript
