// The table of the CSS checks' counters: each program variable's name once, written as the checks wrote it.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/css/css_counters.h"
#include "platform/text.h"

namespace {

// Walks the counter values from zero up to cssCounterCount through cssCounterName, then compares
// six names literally. The walk collects the names in a set to catch duplicates and limits their
// characters to ASCII letters, digits, underscore and hyphen. The literal table covers what the
// walk can't see: a name that is well formed and unique but spelled wrongly.
TEST(CssCounters, EachNameIsAProgramVariableNameAndNamesOneCounter) {
  std::set<std::u16string_view> names;
  for (size_t i = 0; i < cssCounterCount; ++i) {
    const std::u16string_view name = cssCounterName(static_cast<CssCounter>(i));
    const std::string shown = u16::toUtf8(name);
    EXPECT_TRUE(names.insert(name).second) << shown;
    // An empty name would pass the character loop below without a single check, so it ends the
    // test here.
    ASSERT_FALSE(name.empty());
    for (const char16_t c : name) {
      const bool allowed =
          (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
      EXPECT_TRUE(allowed) << shown;
    }
  }
}

// In four of the six rows the name has a hyphen where the enumerator has an underscore, so a name
// derived from its enumerator would be wrong there.
TEST(CssCounters, NamesAnIdentifierCannotSpellAreKeptToTheLetter) {
  struct Row {
    CssCounter counter;
    std::u16string_view name;
  };
  const std::vector<Row> rows = {
      {CssCounter::css3newonly_childpseudoclass_used_msgcount, u"css3newonly-childpseudoclass_used_msgcount"},
      {CssCounter::css3newnthpseudo_classused_msgcount, u"css3newnthpseudo-classused_msgcount"},
      {CssCounter::css3newnotpseudo_classused_msgcount, u"css3newnotpseudo-classused_msgcount"},
      {CssCounter::css3newfirstandlastandonly_of_typepseudoclass_used_msgcount,
       u"css3newfirstandlastandonly-of-typepseudoclass_used_msgcount"},
      {CssCounter::csscolortransparentused, u"csscolortransparentused"},
      {CssCounter::MSGSTORESTYLENESTEDCOMMENT_msgcount, u"MSGSTORESTYLENESTEDCOMMENT_msgcount"},
  };
  for (const Row &row : rows) EXPECT_EQ(cssCounterName(row.counter), row.name) << u16::toUtf8(row.name);
}

} // namespace
