// The step table of the per-property dispatch, the dispatch on single declarations (the order of its notes, names
// without a case), the internal "-brd-" value-type names, the value hints and the simple name test.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/css/css_property_checkers.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/css_property_names.h"
#include "value_fixture.h"

namespace {

using csstest::ValueTest;
using css_steps::RowKind;
using values::cssPropertyIdOf;

// The set folds repeats, so two names with the same number leave it smaller than the list. A name
// that maps to 0 stays in it as the member 0; the caller has to look for both.
std::set<int32_t> idsOf(std::initializer_list<std::u16string_view> names) {
  std::set<int32_t> out;
  for (std::u16string_view name : names) out.insert(cssPropertyIdOf(name));
  return out;
}

// Every family's entries name known properties, each property once over all families (a second entry would never
// run).
TEST(PropertySteps, CheckerFamiliesNameEachPropertyOnce) {
  // Declared outside the family loop, so a property listed in two different families is found as
  // well as one listed twice in the same family.
  std::set<int32_t> seen;
  const css_checkers::Families all = css_checkers::allFamilies();
  for (size_t f = 0; f < all.count; ++f) {
    const css_checkers::List list = all.families[f]();
    for (size_t i = 0; i < list.count; ++i) {
      const std::u16string_view name = list.entries[i].property;
      const int32_t id = cssPropertyIdOf(name);
      EXPECT_GT(id, 0) << std::string(name.begin(), name.end());
      EXPECT_TRUE(seen.insert(id).second) << std::string(name.begin(), name.end()) << " is listed twice";
      EXPECT_NE(list.entries[i].check, nullptr);
      // The lookup by number has to lead back to the very function of the entry, so the lists and
      // checkerOf cannot drift apart.
      EXPECT_EQ(css_checkers::checkerOf(id), list.entries[i].check);
    }
  }
  // Both numbers lie just outside 1 to 812: the lookup answers null instead of reading beyond its
  // ends.
  EXPECT_EQ(css_checkers::checkerOf(0), nullptr);
  EXPECT_EQ(css_checkers::checkerOf(813), nullptr);
}

// Sorts the property numbers into four kinds, tested in the order no case, empty, own, steps. A
// property in none of the three lists is expected to have steps, so a new one without steps must
// be added to the right list here.
TEST(PropertySteps, EveryIdHasItsRow) {
  const std::set<int32_t> noCase = [] {
    std::set<int32_t> ids = idsOf(
        {u"additive-symbols", u"ascent-override", u"base-palette", u"bleed", u"components", u"descent-override",
         u"fallback", u"font-display", u"font-named-instance", u"inherits", u"initial-value", u"line-gap-override",
         u"marks", u"max-zoom", u"min-zoom", u"navigation", u"negative", u"orientation", u"override-colors", u"pad",
         u"page-orientation", u"panose-1", u"prefix", u"range", u"rendering-intent", u"result", u"size",
         u"size-adjust", u"solid-color", u"solid-opacity", u"src", u"suffix", u"symbols", u"syntax", u"system",
         u"types", u"unicode-range", u"user-zoom", u"viewport-fit"});
    ids.insert(53);
    ids.insert(588);
    return ids;
  }();
  // 39 names and the two bare numbers make 41. A smaller set means that two names share a number,
  // or that 53 or 588 is already among the named ones.
  ASSERT_EQ(noCase.size(), 41u);
  EXPECT_EQ(noCase.count(0), 0u) << "a descriptor name without its number";
  const std::set<int32_t> empty = idsOf({u"bookmark-label", u"color-profile", u"kerning", u"speak-as", u"voice-range"});
  const std::set<int32_t> own = idsOf({u"tab-stops", u"text-size-adjust", u"user-select", u"vertical-align"});
  for (int32_t id = 1; id <= values::cssPropertyLast; ++id) {
    // Property numbers start at 1 and the rows at 0, so property 1 has row 0.
    const css_steps::Row &row = css_steps::rows[id - 1];
    if (noCase.count(id)) {
      EXPECT_EQ(row.kind, RowKind::noCase) << id;
    } else if (empty.count(id)) {
      EXPECT_EQ(row.kind, RowKind::empty) << id;
    } else if (own.count(id) || id == values::cssPropertyMso || id == values::cssPropertyVar) {
      EXPECT_EQ(row.kind, RowKind::own) << id;
    } else {
      // ASSERT, because the code below uses first and count as a range of steps; a row of another
      // kind must not get that far.
      ASSERT_EQ(row.kind, RowKind::steps) << id;
      EXPECT_GT(row.count, 0u) << id;
      // The sum is taken in size_t, so that a wild first value does not wrap around to a small one
      // in a narrower type. A failure here does not end the test, which is why the loop below
      // repeats the bound.
      EXPECT_LE(size_t{row.first} + row.count, css_steps::stepCount) << id;
      EXPECT_GT(row.checker, 0) << id;
      // A check step runs the row's value checker: a row with one has that checker.
      for (uint32_t n = 0; n < row.count && size_t{row.first} + n < css_steps::stepCount; ++n) {
        const css_steps::Op op = css_steps::steps[row.first + n].op;
        if (op == css_steps::Op::check || op == css_steps::Op::checkNoWideKeyword) {
          // Looked up with row.checker, not with id: a property in a group runs the checker of the
          // group's first property, as margin-right runs that of margin-top.
          EXPECT_NE(css_checkers::checkerOf(row.checker), nullptr) << "no value checker for property " << id;
        }
      }
    }
  }
}

TEST(PropertySteps, RowsShareTheirSteps) {
  // A shared checker runs under the number of the first property of its group.
  const css_steps::Row &right = css_steps::rows[cssPropertyIdOf(u"margin-right") - 1];
  EXPECT_EQ(right.checker, cssPropertyIdOf(u"margin-top"));
  const css_steps::Row &y = css_steps::rows[cssPropertyIdOf(u"y") - 1];
  EXPECT_EQ(y.checker, cssPropertyIdOf(u"x"));
  // Rows of one shape share one run of steps.
  EXPECT_EQ(css_steps::rows[cssPropertyIdOf(u"cue") - 1].first, css_steps::rows[cssPropertyIdOf(u"rest") - 1].first);
  const css_steps::Row &delay = css_steps::rows[cssPropertyIdOf(u"animation-delay") - 1];
  // ASSERT, so that the reads of first to first + 2 stay inside the row's own run.
  ASSERT_EQ(delay.count, 5u);
  EXPECT_EQ(css_steps::steps[delay.first].op, css_steps::Op::check);
  EXPECT_EQ(css_steps::steps[delay.first + 1].op, css_steps::Op::alts);
  EXPECT_EQ(css_steps::steps[delay.first + 1].legacy, 1);
  EXPECT_EQ(css_steps::steps[delay.first + 2].id, 2024041701);
  // One bit, 256, compared for equality: the step must name this prefix and no further one.
  EXPECT_EQ(css_steps::steps[delay.first + 2].prefixes, 1u << 8);
}

// Calls the checker directly on single declarations, without a sheet parser; what the parser would
// link up, such as the block, a test has to add itself.
class Dispatch : public ValueTest {
protected:
  // The arguments hold addresses into the object, so the object must outlive them. They also carry
  // the answer in accepted, so each declaration gets its own.
  DeclarationArgs argsOf(StyleObject &object) {
    DeclarationArgs args;
    args.value = &object.value;
    args.name = &object.name;
    args.styleObject = &object;
    return args;
  }
  // Lists the whole store, not just the message looked for, as the text of a failed expectation.
  std::string all() const {
    std::string out;
    for (const MsgRecord *m : store->messages) out += std::to_string(m->msgid) + " " + text(m) + "\n";
    return out;
  }
  // Puts the declaration record of a value object (kept by the checker) in a block, as the sheet parser does.
  void addToBlock(StyleObject &object, StyleDeclarationBlock &block) {
    StyleDeclaration &record = checker().makeDeclaration();
    checker().stylesarray.append();
    record.setName(*object.name.source(), object.name.start(), object.name.start() + object.name.rawLength());
    record.setValue(object.value.start(), object.value.start() + object.value.rawLength());
    // The links go both ways: the record knows its block, the block lists the record, and the
    // object points to the block. The check of a second declaration finds the first one through
    // them.
    record.setBlock(&block);
    block.declarations.push_back(checker().modelArena, &record);
    object.block = &block;
  }
};

TEST_F(Dispatch, PrefixedDeclarationGetsItsRowsNotes) {
  setFlag(1001, 0x800, true); // the legacy messages
  StyleObject &object = value(u"-webkit-animation-delay", u"1s");
  StyleDeclarationBlock block;
  addToBlock(object, block);
  DeclarationArgs args = argsOf(object);
  checker().checkPropertyValue(args);
  EXPECT_TRUE(args.accepted);
  EXPECT_EQ(withId(2009111104).size(), 1u) << all();
  EXPECT_EQ(withId(2018092501).size(), 1u) << all();
  // This is the number that the third step of the animation-delay row carries, so the prefixed
  // name runs the steps of the plain property.
  EXPECT_EQ(withId(2024041701).size(), 1u) << all();
  // A second declaration of the family in the block does not repeat the alternatives.
  StyleObject &second = value(u"-webkit-animation-delay", u"2s");
  addToBlock(second, block);
  DeclarationArgs secondArgs = argsOf(second);
  checker().checkPropertyValue(secondArgs);
  // The count stays at 1 and not 0, because the note of the first declaration is still in the
  // store; a repeat would make it 2.
  EXPECT_EQ(withId(2018092501).size(), 1u) << all();
}

// A known name whose row is noCase, such as size, is left unaccepted, while a dashed name without
// a property of its own is accepted.
TEST_F(Dispatch, NamesWithoutACase) {
  StyleObject &size = value(u"size", u"A4");
  DeclarationArgs sizeArgs = argsOf(size);
  checker().checkPropertyValue(sizeArgs);
  EXPECT_FALSE(sizeArgs.accepted);
  StyleObject &dashed = value(u"-webkit-foo", u"1");
  DeclarationArgs dashedArgs = argsOf(dashed);
  checker().checkPropertyValue(dashedArgs);
  EXPECT_TRUE(dashedArgs.accepted);
}

TEST_F(Dispatch, InternalValueTypeNames) {
  struct Case {
    const char16_t *name;
    const char16_t *value;
    bool settled; // accepted without a message
  };
  // The first name is in capitals: internal names are matched without regard to case.
  const Case cases[] = {
      {u"-BRD-SVG-PAINT", u"none", true},
      {u"-brd-svg-x-list", u"10px 20% 3", true},
      {u"-brd-svg-number-list", u"1, 2 3", true},
      {u"-brd-svg-number-list", u"1, a", false},
      {u"-brd-length-percentage", u"10px", true},
      {u"-brd-length-percentage", u"red", false},
  };
  for (const Case &c : cases) {
    StyleObject &object = value(c.name, c.value);
    DeclarationArgs args = argsOf(object);
    // The store keeps growing over the cases, so each case compares with the size it found.
    const size_t before = store->messages.size();
    checker().checkInternalProperty(args);
    // accepted says that the internal name was handled, not that the value is good: "1, a" is
    // accepted too, and its error shows only as a message. An unknown name, as -brd-other below,
    // is left unaccepted.
    EXPECT_TRUE(args.accepted) << msgtest::utf8(c.name);
    EXPECT_EQ(store->messages.size() == before, c.settled)
        << msgtest::utf8(c.name) << ": " << msgtest::utf8(c.value) << "\n"
        << all();
  }
  StyleObject &other = value(u"-brd-other", u"1");
  DeclarationArgs otherArgs = argsOf(other);
  checker().checkInternalProperty(otherArgs);
  EXPECT_FALSE(otherArgs.accepted);
}

TEST_F(Dispatch, EmptyNumberListNamesTheElement) {
  StyleObject &object = value(u"-brd-svg-number-list", u"");
  DeclarationArgs args = argsOf(object);
  checker().checkInternalProperty(args);
  // Looks at the flag of the object and not at args.accepted, which says nothing about the value
  // here.
  EXPECT_FALSE(object.stateFlags & StyleObject::Accepted);
  EXPECT_NE(all().find("Expected a valid <number> here."), std::string::npos) << all();
}

TEST_F(Dispatch, AttributeValuesAsProperties) {
  struct Row {
    const char16_t *property;
    const char16_t *text;
    bool accepted;
  } rows[] = {
      {u"-brd-svg-x-list", u"10px 20% 3", true}, {u"-brd-svg-x-list", u"10px a", false},
      {u"-brd-svg-number-list", u"1 2", true},   {u"-brd-other", u"1", false},
      {u"vertical-align", u"middle", true},      {u"vertical-align", u"auto", false},
  };
  const size_t before = store->messages.size();
  for (const Row &row : rows) {
    SCOPED_TRACE(msgtest::utf8(row.property) + ": " + msgtest::utf8(row.text));
    StrStoreEx located;
    located.setString(row.text);
    // The same value types as above, but the verdict is now the return value: "10px a" gives false
    // and leaves no message.
    EXPECT_EQ(checker().checkCssValue(StyleSheetChecker::ValueTest::property, row.property, located, 5),
              row.accepted);
  }
  EXPECT_EQ(store->messages.size(), before) << all(); // quiet: the caller reports
}

TEST_F(Dispatch, ValueHints) {
  struct Case {
    const char16_t *name;
    const char16_t *value;
    int32_t id; // 0: no hint
    const char *text;
  };
  const Case cases[] = {
      {u"display", u"row-group", 2022110402, "Should this value be \"table-row-group\"?"},
      {u"display", u"hidden", 2010052000, "Should this be \"display: none\" or \"visibility: hidden\"?"},
      {u"clear", u"ALL", 1020715163, "Should this be \"clear: both\"?"},
      {u"font-style", u"none", 2026020202, "Should this value be \"normal\"?"},
      {u"speak", u"none", 2026020201, "Should this value be \"never\"?"},
      {u"display", u"block", 0, ""},
  };
  for (const Case &c : cases) {
    const size_t before = store->messages.size();
    StyleObject &object = value(c.name, c.value);
    // Called without a value check before it, so a message that appears comes from the hint alone.
    checker().suggestValueFix(object);
    if (!c.id) {
      EXPECT_EQ(store->messages.size(), before) << all();
      continue;
    }
    const MsgRecord *m = only(c.id);
    ASSERT_NE(m, nullptr) << all();
    EXPECT_EQ(text(m), c.text);
  }
  // A settled value gets no hint.
  const size_t before = store->messages.size();
  // The word that gets the "clear: both" hint above, here with the Accepted flag set by hand, so
  // the flag is what keeps the hint away.
  StyleObject &settled = value(u"clear", u"all");
  settled.stateFlags |= StyleObject::Accepted;
  checker().suggestValueFix(settled);
  EXPECT_EQ(store->messages.size(), before) << all();
}

} // namespace
