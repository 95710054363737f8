// The CSS reference database: the table's invariants, rows, lookups, the notes built from rows, the export answers
// and stores used on several threads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/msg_test_support.h"
#include "engine/css/css_ref_store.h"
#include "platform/clock.h"

namespace {

// Checks the reference table twice over: directly through cssRefRows by index, and through
// CssRefStore, which finds rows by name, kind and search flags and builds notes from them. The
// table tests pin counts and order, on which the lookups depend, because the first fitting row
// wins. A store starts with the property and descriptor rows alone and shows the function rows
// after the first function question, so the order of calls on one store matters. The note tests
// fill a subject, pass it with note flags and compare the text left in the output buffer.
std::u16string text(const char16_t *value) { return value ? std::u16string(value) : u"(null)"; }

// Gives the one-based place of a row, so that 0 is free to mean no row: the row at index 296 gives
// 297. The subtraction is valid only for pointers into the array cssRefRows returns, which also
// shows that lookups hand out the table's own rows, not copies.
int position(const CssRefEntry *row) { return row ? static_cast<int>(row - cssRefRows()) + 1 : 0; }

// Counts the rows from index from up to but not including to. A row counts only when it has all
// the given bits, so passing two flags together counts the rows that have both.
int countRows(int from, int to, int32_t bits) {
  int n = 0;
  for (int i = from; i < to; ++i) n += (cssRefRows()[i].flags & bits) == bits ? 1 : 0;
  return n;
}

TEST(CssRefTable, PropertyAndDescriptorRowsKeepTheirCountsAndOrder) {
  const CssRefEntry *rows = cssRefRows();
  // These counts stop the test on failure, since the loops below index up to 701 with fixed
  // numbers and would read past the end of a shorter table.
  ASSERT_EQ(cssRefPropertyRowCount(), 702);
  ASSERT_EQ(cssRefRowCount(), 869);
  EXPECT_EQ(text(rows[0].name), u"accelerator");
  EXPECT_EQ(text(rows[701].name), u"zoom");
  EXPECT_EQ(rows[701].kind, 56);
  // A row may have several flags or none, so these counts overlap: they add up to 974 over 702
  // rows.
  const struct {
    int32_t bit;
    int rows;
  } flags[] = {{CSSREF_SHORTHAND, 91},    {CSSREF_EXPERIMENTAL, 66}, {CSSREF_OBSOLETE, 28},
               {CSSREF_DEPRECATED, 2},    {CSSREF_NONSTANDARD, 79},  {CSSREF_MICROSOFT, 52},
               {CSSREF_SVG_PROPERTY, 12}, {CSSREF_DESCRIPTOR, 47},   {CSSREF_AVOID, 15},
               {CSSREF_SVG_GEOMETRY, 9},  {CSSREF_LEGACY_ALIAS, 3},  {CSSREF_FILTER_FLOOD, 2},
               {CSSREF_DESCRIPTION, 568}, {CSSREF_FUNCTION, 0}};
  for (const auto &f : flags) EXPECT_EQ(countRows(0, 702, f.bit), f.rows) << std::hex << f.bit;

  int notes = 0, noteOnly = 0, plain = 0, syntaxes = 0, withoutModule = 0, descriptors = 0;
  std::map<std::u16string, int> titles;
  for (int i = 0; i < 702; ++i) {
    const CssRefEntry &row = rows[i];
    if (row.note()) ++notes;
    // Rows with a note but no description are counted apart: 21 of the 73 rows with a note, which
    // leaves 52 that have both texts.
    if (row.note() && !row.description()) ++noteOnly;
    if (row.plainSyntax) {
      // A row has either one plain syntax text or a list of syntaxes, never both.
      ++plain;
      EXPECT_EQ(row.syntaxCount, 0) << i;
    }
    // Counts by kind, not by flag: 51 rows have a kind other than 1, while only 47 have
    // CSSREF_DESCRIPTOR, so the flag can't stand in for the kind.
    if (row.kind != 1) ++descriptors;
    for (int s = 0; s < row.syntaxCount; ++s) {
      ++syntaxes;
      if (const char16_t *module = row.syntax(s)->module) ++titles[module];
      else ++withoutModule;
    }
  }
  EXPECT_EQ(702 - countRows(0, 702, CSSREF_DESCRIPTION), 134);
  EXPECT_EQ(notes, 73);
  EXPECT_EQ(noteOnly, 21);
  EXPECT_EQ(plain, 80);
  EXPECT_EQ(descriptors, 51);
  EXPECT_EQ(syntaxes, 633);
  EXPECT_EQ(withoutModule, 15);
  // The titles' uses must add up to the syntaxes that have a module: 633 syntaxes less 15 without
  // one leaves 618.
  int cited = 0;
  for (const auto &t : titles) cited += t.second;
  EXPECT_EQ(cited, 618);
}

// The function rows fill indexes 702 to 868, which makes 167 rows. The first count shows that each
// of them has CSSREF_FUNCTION, and the property test shows that no row before them has it.
TEST(CssRefTable, FunctionRowsFollowInTheirOrder) {
  const CssRefEntry *rows = cssRefRows();
  EXPECT_EQ(text(rows[702].name), u"abs");
  EXPECT_EQ(text(rows[868].name), u"xywh");
  EXPECT_EQ(countRows(702, 869, CSSREF_FUNCTION), 167);
  EXPECT_EQ(countRows(702, 869, CSSREF_FUNCTION | CSSREF_EXPERIMENTAL), 25);
  EXPECT_EQ(countRows(702, 869, CSSREF_FUNCTION | CSSREF_DESCRIPTION), 113);
  EXPECT_EQ(countRows(702, 869, CSSREF_PSEUDO_ELEMENT), 10);
  EXPECT_EQ(countRows(702, 869, CSSREF_PSEUDO_CLASS), 14);
  EXPECT_EQ(countRows(702, 869, CSSREF_NONSTANDARD), 0);
  int syntaxes = 0, withModule = 0;
  std::set<std::u16string> names;
  for (int i = 702; i < 869; ++i) {
    syntaxes += rows[i].syntaxCount;
    for (int s = 0; s < rows[i].syntaxCount; ++s) withModule += rows[i].syntax(s)->module ? 1 : 0;
    std::u16string lower(rows[i].nameView());
    // Lookups ignore case, so two function names that differ only in case would hide one another.
    // Folding A to Z by adding 32 before the insert makes such a pair fail as a duplicate.
    for (char16_t &c : lower) c = (c >= u'A' && c <= u'Z') ? c + 32 : c;
    EXPECT_TRUE(names.insert(lower).second) << i;
    EXPECT_EQ(rows[i].plainSyntax, nullptr);
    EXPECT_EQ(rows[i].kind, (lower == u"font-format" || lower == u"font-tech") ? 54 : 1);
  }
  // There are 172 syntaxes for 167 rows, so at least one function has more than one. Only 57 name
  // a module, so code that reads a function's module must expect null.
  EXPECT_EQ(syntaxes, 172);
  EXPECT_EQ(withModule, 57);
}

// Picks rows with unusual combinations of flags and texts. The flags are compared as whole values,
// so an added bit fails as surely as a lost one.
TEST(CssRefTable, RowsThatBehaveDifferently) {
  CssRefStore store;
  const CssRefEntry *accelerator = store.findEntry(u"accelerator", 0, 0);
  ASSERT_NE(accelerator, nullptr);
  EXPECT_EQ(accelerator->flags, 0);
  EXPECT_EQ(accelerator->syntaxCount, 0);
  // The quotation marks belong to the stored text and appear in the notes built from it.
  EXPECT_EQ(text(accelerator->plainSyntax), u"\"true | false\"");

  const CssRefEntry *box = store.findEntry(u"box-ordinal-group", 1, 0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->flags, 0x4);
  ASSERT_EQ(box->syntaxCount, 1);
  EXPECT_EQ(text(box->syntax(0)->syntax), u"<integer>");
  EXPECT_EQ(box->syntax(0)->module, nullptr);
  EXPECT_EQ(text(box->infoText), u"<integer> [OBSOLETE]");

  const CssRefEntry *bookmark = store.findEntry(u"bookmark-level", 1, 0);
  ASSERT_NE(bookmark, nullptr);
  EXPECT_EQ(bookmark->description(), nullptr);
  EXPECT_EQ(text(bookmark->note()), u"The highest level is 1. Negative and zero values are invalid.");

  const CssRefEntry *interpolation = store.findEntry(u"-ms-interpolation-mode", 1, 0);
  ASSERT_NE(interpolation, nullptr);
  EXPECT_EQ(interpolation->flags, 0x34);

  // A functions-only search reaches the function rows even in a store that has not been asked
  // hasFunction or fillFunctions before.
  const CssRefEntry *nthCol = store.findEntry(u"nth-col", 0, CSSREF_SEARCH_FUNCTIONS_ONLY);
  ASSERT_NE(nthCol, nullptr);
  EXPECT_EQ(nthCol->flags, 0x20482);

  const CssRefEntry *layoutFlow = store.findEntry(u"layout-flow", 1, 0);
  ASSERT_NE(layoutFlow, nullptr);
  EXPECT_EQ(layoutFlow->flags, 0x18);
  EXPECT_EQ(text(store.findEntry(u"-webkit-linear-gradient", 0, CSSREF_SEARCH_FUNCTIONS_ONLY)->note()),
            text(store.findEntry(u"-webkit-linear-gradient", 0, CSSREF_SEARCH_FUNCTIONS_ONLY)->firstText));
  EXPECT_EQ(store.findEntry(u"-webkit-linear-gradient", 0, CSSREF_SEARCH_FUNCTIONS_ONLY)->flags, 0x400);
  EXPECT_EQ(text(store.findEntry(u"sibling-count", 0, CSSREF_SEARCH_FUNCTIONS_ONLY)->syntax(0)->syntax),
            u"sibling-count()");
}

TEST(CssRefTable, ModuleTitlesAreHeldOnce) {
  CssRefStore first, second;
  const CssRefEntry *a = first.findEntry(u"align-content", 1, 0);
  const CssRefEntry *b = second.findEntry(u"justify-content", 1, 0);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(text(a->syntax(0)->module), u"CSS Box Alignment Level 3");
  // Compares the addresses, not the characters. Different rows, found through different stores,
  // must share one title string.
  EXPECT_EQ(a->syntax(0)->module, b->syntax(0)->module);
}

TEST(CssRefTable, PropertyRowsCiteTheModulesThatDefineThem) {
  // The property and descriptor rows cite 100 distinct titles; rows whose syntax a later level took over still
  // cite the level that defines them.
  std::set<std::u16string> titles;
  // The inner loop relies on syntax(k) giving null once k passes the row's last syntax, and on a
  // row without syntaxes giving null at 0.
  for (int i = 0; i < cssRefPropertyRowCount(); ++i)
    for (int k = 0; const CssRefSyntax *syntax = cssRefRows()[i].syntax(k); ++k)
      if (syntax->module) titles.insert(syntax->module);
  EXPECT_EQ(titles.size(), 100u);
  // Only each row's first syntax is compared, so its place in the row's list matters too.
  struct Case {
    const char16_t *name;
    const char16_t *module;
  };
  const Case cases[] = {{u"background-color", u"CSS Backgrounds and Borders Level 3"},
                        {u"background-position-x", u"CSS Backgrounds and Borders Level 4"},
                        {u"border-block-start", u"CSS Logical Properties and Values Level 1"},
                        {u"corner-shape", u"CSS Borders and Box Decorations Level 4"},
                        {u"column-rule", u"CSS Multi-column Layout Level 1"},
                        {u"margin-top", u"CSS Box Model Level 3"},
                        {u"text-align", u"CSS Text Level 3"},
                        {u"text-wrap-mode", u"CSS Text Level 4"},
                        {u"text-decoration-line", u"CSS Text Decoration Level 3"},
                        {u"break-inside", u"CSS Fragmentation Level 3"},
                        {u"view-transition-name", u"CSS View Transitions Level 1"}};
  CssRefStore store;
  for (const Case &c : cases) {
    const CssRefEntry *row = store.findEntry(c.name, 1, 0);
    ASSERT_TRUE(row && row->syntax(0)) << msgtest::utf8(c.name);
    EXPECT_EQ(text(row->syntax(0)->module), c.module) << msgtest::utf8(c.name);
  }
}

// --- lookups -------------------------------------------------------------------------------------------------------

TEST(CssRefLookups, NameAndKindChooseTheFirstFittingRow) {
  // The name is matched without regard to case but in full, so COLOR is found and colour is not.
  CssRefStore store;
  EXPECT_EQ(text(store.findEntry(u"COLOR", 1, 0)->name), u"color");
  EXPECT_EQ(store.findEntry(u"COLOR", 1, 0)->flags & CSSREF_FUNCTION, 0);
  EXPECT_EQ(store.findEntry(u"colour", 1, 0), nullptr);
  // The name src has descriptor rows but none of kind 1. Kind 20 finds its own row, kinds 0 and 2
  // settle for the one of kind 5, and kind 1 finds nothing.
  const struct {
    uint8_t kind;
    int kindFound; // 0: none
  } src[] = {{20, 20}, {0, 5}, {2, 5}, {1, 0}};
  for (const auto &c : src) {
    const CssRefEntry *row = store.findEntry(u"src", c.kind, 0);
    EXPECT_EQ(row ? row->kind : 0, c.kindFound) << int(c.kind);
  }
  EXPECT_EQ(position(store.findEntry(u"height", 0, 0)), 297);
  EXPECT_EQ(position(store.findEntry(u"font-family", 0, 0)), 227);
  // A kind without a row of its own may fall back to the property row, as 26 does for width. Kind
  // 2 doesn't: accent-color is found with kind 1 but not with 2.
  EXPECT_EQ(store.findEntry(u"width", 26, 0)->kind, 1);
  EXPECT_EQ(store.findEntry(u"accent-color", 2, CSSREF_SEARCH_NO_FUNCTIONS), nullptr);
  EXPECT_EQ(store.findEntry(u"", 0, 0), nullptr);
}

// The visible rows belong to the store's state. The same question for calc fails before
// hasFunction and succeeds after it, as the count goes from 702 to 869.
TEST(CssRefLookups, FunctionRowsBecomeVisibleOnTheFirstFunctionQuestion) {
  CssRefStore store;
  EXPECT_EQ(store.count(), 702);
  EXPECT_EQ(store.findEntry(u"calc", 0, 0), nullptr);
  EXPECT_TRUE(store.hasFunction(u"calc"));
  EXPECT_EQ(store.count(), 869);
  const CssRefEntry *calc = store.findEntry(u"calc", 0, 0);
  ASSERT_NE(calc, nullptr);
  EXPECT_NE(calc->flags & CSSREF_FUNCTION, 0);
  EXPECT_TRUE(store.hasFunction(u"rotate"));
  // The function rows have kind 1 too, apart from two. For a name that is both, such as rotate,
  // the property still wins because the property rows stand first.
  EXPECT_EQ(store.findEntry(u"rotate", 1, 0)->flags & CSSREF_FUNCTION, 0);
  // Filling again must add nothing, or the count would grow past the table's 869 rows.
  store.fillFunctions();
  EXPECT_EQ(store.count(), 869);
  // The two search flags are the way to choose between a property and a function of the same name
  // once both are visible.
  EXPECT_EQ(store.findEntry(u"color", 0, CSSREF_SEARCH_FUNCTIONS_ONLY)->flags, 0x480);
  EXPECT_EQ(store.findEntry(u"color", 0, CSSREF_SEARCH_NO_FUNCTIONS)->flags & CSSREF_FUNCTION, 0);
}

TEST(CssRefLookups, InfoTextsAndExportAnswers) {
  CssRefStore store;
  EXPECT_EQ(text(store.getInfoTextForName(u"accelerator")), u"\"true | false\"");
  EXPECT_EQ(store.getInfoTextForName(nullptr), nullptr);
  EXPECT_EQ(store.getInfoTextForName(u"calc"), nullptr);
  EXPECT_EQ(text(store.exportText(24011, u"abs")), u"abs( <calc-sum> )");
  EXPECT_EQ(text(store.exportText(24013, u"abs")),
            u"Returns the absolute value of the argument, as the same type as the input.");
  EXPECT_EQ(text(store.exportText(24014, u"accent-color")),
            u"This property specifies the accent color for user-interface controls.");
  EXPECT_EQ(store.exportText(24014, u"bookmark-level"), nullptr); // a note, no description
  const char16_t *copy = store.exportText(24015, u"abs");
  EXPECT_EQ(text(copy), u"abs( <calc-sum> )");
  EXPECT_EQ(store.exportText(24015, u"abs"), copy); // the store's own copy, reused: nothing is left behind per call
  EXPECT_EQ(text(store.exportText(24016, u"accelerator")), u"\"true | false\"");
  // Question 21009 takes the bare function name only, while 21010 also takes it behind a vendor
  // prefix, in either case of letters. The prefix must be a known one: -foo-calc gets 0 from both.
  // A null name gets 0 as well.
  const struct {
    const char16_t *name;
    int64_t answer21009, answer21010;
  } functions[] = {{u"calc", 1, 1}, {u"-webkit-calc", 0, 1}, {u"-WEBKIT-calc", 0, 1}, {u"-foo-calc", 0, 0},
                   {u"colour", 0, 0}, {nullptr, 0, 0}};
  for (const auto &f : functions) {
    // Failures print the row's index instead of its name, since one of the names is null.
    EXPECT_EQ(store.functionQuery(21009, f.name), f.answer21009) << (&f - functions);
    EXPECT_EQ(store.functionQuery(21010, f.name), f.answer21010) << (&f - functions);
  }
}

// Threads 0 and 2 share the first store, 1 and 3 the second. The function rows become visible
// while two threads are searching the same store, so this also exercises that step under
// concurrent use.
TEST(CssRefLookups, TwoStoresOnFourThreadsAgree) {
  CssRefStore stores[2];
  // The outer vector gets its four elements before a thread starts, and each thread appends only
  // to its own one, so the results need no lock.
  std::vector<std::vector<int>> found(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop changes it while the threads run.
    // The rest can be captured by reference, as the threads are joined before those objects go
    // away.
    threads.emplace_back([&, t] {
      CssRefStore &store = stores[t % 2];
      for (int i = 0; i < cssRefRowCount(); ++i) {
        const CssRefEntry &row = cssRefRows()[i];
        found[t].push_back(position(store.findEntry(row.nameView(), row.kind,
                                                    (row.flags & CSSREF_FUNCTION) ? CSSREF_SEARCH_FUNCTIONS_ONLY
                                                                                  : CSSREF_SEARCH_NO_FUNCTIONS)));
      }
    });
  }
  for (std::thread &t : threads) t.join();
  for (int t = 1; t < 4; ++t) EXPECT_EQ(found[t], found[0]);
  // Equal answers alone would also come from four threads that found nothing, so each row must
  // have given a place above 0.
  for (int i = 0; i < cssRefRowCount(); ++i) EXPECT_GT(found[0][i], 0) << i;
}

// --- notes ---------------------------------------------------------------------------------------------------------

class CssRefNotes : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    setFlag(1001, 0x800, false); // legacy off
  }
  // The time source is set for the whole process, not for the fixture, so a fixed year left in
  // place would reach later tests.
  void TearDown() override {
    sysclock::setLocalTimeSource(nullptr);
    MessageList::TearDown();
  }
  // Hides the base fixture's member of the same name, which holds the messages. In these tests
  // store is the reference database, and each test gets a fresh one.
  CssRefStore store;
};

sysclock::LocalTime year2026() {
  sysclock::LocalTime at;
  at.year = 2026;
  return at;
}
sysclock::LocalTime year2027() {
  sysclock::LocalTime at;
  at.year = 2027;
  return at;
}

// The word "experimental" depends on the current year: it is there in 2026 and gone in 2027, while
// "shorthand" stays. Each text ends in a space so that a noun can follow directly. A property that
// is no shorthand gives null, not an empty text.
TEST_F(CssRefNotes, ExperimentalWordsEndWith2026) {
  CssRefNoteSubject subject;
  subject.name = u"corner-shape";
  subject.engine = &engine;
  sysclock::setLocalTimeSource(&year2026);
  EXPECT_EQ(text(store.getShorthandNote(subject)), u"experimental shorthand ");
  // The engine keeps the time it took for the run. Without this reset the second call would still
  // see 2026.
  engine.runLocalTimeTaken = 0;
  sysclock::setLocalTimeSource(&year2027);
  EXPECT_EQ(text(store.getShorthandNote(subject)), u"shorthand ");
  subject.name = u"caret-shape";
  EXPECT_EQ(store.getShorthandNote(subject), nullptr);
}

TEST(CssRefNoteTexts, MissingValuesAndSyntaxes) {
  CssRefStore store;
  // One buffer serves all the calls without being cleared between them. The exact comparisons hold
  // because appendValueNote replaces what the buffer had, in spite of its name.
  StrStore out;
  CssRefNoteSubject subject;
  subject.name = u"accent-color";
  store.appendValueNote(out, subject, CSSREF_NOTE_MISSING_VALUE | CSSREF_NOTE_NO_TEXTS);
  // The syntax comes from the table, so a change to the row's syntax doesn't break the wording
  // test.
  const std::u16string syntax = store.findEntry(u"accent-color", 1, 0)->syntax(0)->syntax;
  EXPECT_EQ(std::u16string(out.view()),
            u"The \"accent-color\" property is missing a value. This value can be " + syntax + u".");
  store.appendValueNote(out, subject, CSSREF_NOTE_MISSING_VALUE);
  EXPECT_EQ(std::u16string(out.view()),
            u"The \"accent-color\" property is missing a value. This value can be " + syntax +
                u". This property specifies the accent color for user-interface controls.");

  subject.name = u"x";
  // The name x doesn't supply the syntax here; the context kind does, and the sentence then says
  // "must be" instead of "can be". The kind word takes the place of "property".
  subject.contextKind = 15; // @swash
  subject.kindWord = u"declaration";
  store.appendValueNote(out, subject, CSSREF_NOTE_MISSING_VALUE);
  EXPECT_EQ(std::u16string(out.view()), u"The \"x\" declaration is missing a value. This value must be a "
                                        u"space-separated list of one or more non-negative integers.");

  CssRefNoteSubject obsolete;
  obsolete.name = u"marquee-direction"; // obsolete; the status note tells only that
  store.appendValueNote(out, obsolete, CSSREF_NOTE_SHORT | CSSREF_NOTE_STATUS);
  EXPECT_TRUE(out.view().ends_with(u"Note that this property is obsolete.")) << std::u16string(out.view()).size();
  CssRefNoteSubject experimental;
  experimental.name = u"overlay";
  // CSSREF_NOTE_NO_TEXTS leaves out the row's description but not the status sentence, which still
  // ends the note.
  store.appendValueNote(out, experimental, CSSREF_NOTE_FULL | CSSREF_NOTE_NO_TEXTS);
  EXPECT_TRUE(out.view().ends_with(u". Note that this property is experimental."));

  CssRefNoteSubject proprietary;
  proprietary.name = u"-ms-scroll-rails";
  store.appendValueNote(out, proprietary, CSSREF_NOTE_FULL);
  EXPECT_EQ(std::u16string(out.view()), u"This proprietary property can be \"none | railed\".");
}

TEST(CssRefNoteTexts, FunctionSyntaxesAndSpaces) {
  CssRefStore store;
  StrStore out;
  CssRefNoteSubject subject;
  subject.name = u"nth-child";
  subject.functionValue = true;
  store.appendFunctionSyntaxNote(out, subject, 0);
  EXPECT_TRUE(out.view().starts_with(u"The nth-child() syntax is invalid. The syntax for the :nth-child() "
                                     u"pseudo-class is :nth-child("));
  // The sentence shows the name as the sheet wrote it, while the syntax after it has the table's
  // spelling. The flag drops the opening sentence that calls the syntax invalid.
  subject.name = u"MATRIX";
  store.appendFunctionSyntaxNote(out, subject, CSSREF_NOTE_NO_FUNCTION_SENTENCE);
  EXPECT_TRUE(out.view().starts_with(u"The syntax for MATRIX() is matrix("));
  subject.name = u"";
  store.appendFunctionSyntaxNote(out, subject, 0);
  EXPECT_EQ(std::u16string(out.view()), u"The function syntax is invalid.");

  CssRefNoteSubject value;
  value.name = u"accent-color";
  // The flag adds exactly one space after a note. When no row is found there is no note to follow,
  // so the buffer ends up empty instead of holding a lone space.
  store.appendValueNote(out, value, CSSREF_NOTE_FULL | CSSREF_NOTE_TRAILING_SPACE);
  EXPECT_TRUE(out.view().ends_with(u". "));
  EXPECT_FALSE(out.view().ends_with(u"  "));
  value.name = u"no-such-property";
  store.appendValueNote(out, value, CSSREF_NOTE_FULL | CSSREF_NOTE_TRAILING_SPACE);
  EXPECT_TRUE(out.isEmpty());

  // For width in context kind 56 the prefix id decides the outcome: 5 gives a note on
  // @-ms-viewport, 8 gives nothing, and 0 with a corrected value gives the general note on
  // @viewport.
  CssRefNoteSubject viewport;
  viewport.name = u"width";
  viewport.contextKind = 56;
  viewport.atRulePrefixId = 5;
  store.appendValueNote(out, viewport, 0);
  EXPECT_TRUE(out.view().ends_with(u"for more information about the @-ms-viewport rule."));
  viewport.atRulePrefixId = 8;
  store.appendValueNote(out, viewport, CSSREF_NOTE_FULL);
  EXPECT_TRUE(out.isEmpty());
  viewport.atRulePrefixId = 0;
  viewport.valueCorrected = true;
  store.appendValueNote(out, viewport, CSSREF_NOTE_FULL);
  EXPECT_EQ(std::u16string(out.view()), u"Note: In @viewport rules, properties using the \"inherit\" keyword and "
                                        u"properties that are not allowed will be dropped.");
}

} // namespace
