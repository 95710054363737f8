// The keyword table (keyword_table.inc) as a sorted array, searched by bisection.
#include "engine/program/program_keywords.h"

#include <algorithm>
#include <array>

namespace {

// A row is built from the stringized name: `u"" #name` joins an empty UTF-16 literal to it, so the
// text is char16_t from the start. PROGRAM_CONSTANT(X, 5) would give {u"X", tokInteger, true, 5}.
constexpr ProgramKeyword programKeywordTable[] = {
#define PROGRAM_KEYWORD(number, name, argGroup) {u"" #name, number, false, 0},
#define PROGRAM_SYNONYM(number, name) {u"" #name, number, false, 0},
#define PROGRAM_CONSTANT(name, value) {u"" #name, tokInteger, true, value},
#include "engine/program/keyword_table.inc"
};

constexpr size_t rowCount = std::size(programKeywordTable);

constexpr bool textBefore(const ProgramKeyword &a, const ProgramKeyword &b) { return a.text < b.text; }

// The rows ordered by text, built at compile time.
constexpr std::array<ProgramKeyword, rowCount> sortedKeywords = [] {
  std::array<ProgramKeyword, rowCount> rows{};
  std::copy(std::begin(programKeywordTable), std::end(programKeywordTable), rows.begin());
  std::sort(rows.begin(), rows.end(), textBefore);
  return rows;
}();

// Equal texts stand side by side after the sort, so comparing each row with its neighbour is
// enough. A duplicate would leave the lookup to return whichever of the two rows the sort put
// first.
constexpr bool textsAreUnique() {
  for (size_t i = 1; i < rowCount; ++i)
    if (sortedKeywords[i - 1].text == sortedKeywords[i].text) return false;
  return true;
}
static_assert(textsAreUnique(), "a keyword or constant text appears twice in keyword_table.inc");

} // namespace

const ProgramKeyword *findProgramKeyword(std::u16string_view text) {
  // lower_bound gives the first row not less than text, which may be a different, later word or
  // the end; hence the check for equality below. The result points into the static table and stays
  // valid for the whole run.
  auto it = std::lower_bound(sortedKeywords.begin(), sortedKeywords.end(), text,
                             [](const ProgramKeyword &row, std::u16string_view key) { return row.text < key; });
  if (it == sortedKeywords.end() || it->text != text) return nullptr;
  return &*it;
}

// The cases come from the PROGRAM_KEYWORD rows, so two such rows with one number would not
// compile.
KeywordArgGroup keywordArgGroup(int32_t number) {
  switch (number) {
#define PROGRAM_KEYWORD(number, name, argGroup)                                                                     \
  case number:                                                                                                       \
    return argGroup;
#include "engine/program/keyword_table.inc"
  default:
    return ArgNone;
  }
}

// A synonym's number gives the spelling of the PROGRAM_KEYWORD row with that number, not the
// synonym's own text.
std::u16string_view keywordText(int32_t number) {
  switch (number) {
#define PROGRAM_KEYWORD(number, name, argGroup)                                                                     \
  case number:                                                                                                       \
    return u"" #name;
#include "engine/program/keyword_table.inc"
  default:
    return {};
  }
}
