// The selector checks through the engine library with the default configuration: compound selectors, keyframe and
// page selectors, pseudo-classes and pseudo-elements with their notes and event programs, and the property subsets
// of pseudo-elements and :visited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_pseudo_names.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/value_fixture.h"
#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

// Runs whole sheets and looks at the reported messages. Options are set on the configuration, not
// on the job, so one set in a test holds for its later sheets until it is turned back.
class SelectorChecks : public csstest::CssCheck {
protected:

  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // The same flag that brings the legacy messages in the dispatch tests; it has to be set before
  // the sheet is checked.
  void legacyOption(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }
  // Only the id is compared; the fields given as -1 are left open, so errors and warnings with
  // that id count alike.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  static size_t containing(const std::vector<Msg> &messages, std::u16string_view part) {
    return markuptest::containing(messages, part).size();
  }
  // Gives the first match, or null if there is none. The pointer leads into the vector, so the
  // caller must keep the messages in a variable and not pass a temporary.
  static const Msg *find(const std::vector<Msg> &messages, int64_t id) {
    for (const Msg &message : messages)
      if (message.id == id) return &message;
    return nullptr;
  }
};

// --- compound selectors ----------------------------------------------------------------------------------------------

TEST_F(SelectorChecks, OnePseudoElementPerCompound) {
  // The excess is told in words and under its own id, once for the compound and not once for each
  // extra pseudo-element.
  const auto two = sheet(u"a::before::after { color: red }");
  EXPECT_EQ(containing(two, u"This selector appears to have 2 pseudo-elements."), 1u) << markuptest::describe(two);
  EXPECT_EQ(count(two, 2010012001), 1u) << markuptest::describe(two);
  // Pairs in which the second pseudo-element belongs to the first are allowed, also when the first
  // is written with one colon.
  for (const char16_t *allowed : {u"li:before::marker { color: red }", u"li::column::scroll-marker { color: red }"}) {
    const auto messages = sheet(allowed);
    EXPECT_EQ(count(messages, 2010012001), 0u) << markuptest::describe(messages);
  }
  // A pseudo-element inside :has() has its own message, though the compound holds just one.
  const auto has = sheet(u"a:has(::before) { color: red }");
  EXPECT_EQ(count(has, 2023100600), 1u) << markuptest::describe(has);
}

TEST_F(SelectorChecks, TypeSelectors) {
  // The escape \69 is the letter "i", and it ends at "v", which is no hexadecimal digit: the name
  // is "div". As "i" needs no escape, the message offers the plain spelling.
  const auto escaped = sheet(u"d\\69v { color: red }");
  EXPECT_EQ(count(escaped, 2013122702), 1u) << markuptest::describe(escaped);
  EXPECT_EQ(containing(escaped, u"For example, use \"div\" instead of \"d\\69v\"."), 1u) << markuptest::describe(escaped);
  // A colon in a name cannot be written without its escape, so no plain spelling is offered, and
  // the name is not reported as unknown either.
  const auto colon = sheet(u"svg\\:rect { color: red }");
  EXPECT_EQ(count(colon, 2013122702), 0u) << markuptest::describe(colon);
  EXPECT_EQ(count(colon, 2017011707), 0u) << markuptest::describe(colon);
  const auto unknown = sheet(u"foo { color: red }");
  const Msg *warning = find(unknown, 2017011707);
  ASSERT_NE(warning, nullptr) << markuptest::describe(unknown);
  // Type 2 is a warning: an unknown name may still be an element. The name "--" below has the same
  // id but is an error, type 1.
  EXPECT_EQ(warning->type, 2);
  EXPECT_EQ(warning->text, u"The <foo> element is not a known element name in this selector.");
  const auto dashes = sheet(u"-- { color: red }");
  const Msg *error = find(dashes, 2017011707);
  ASSERT_NE(error, nullptr) << markuptest::describe(dashes);
  EXPECT_EQ(error->type, 1);
  // Obsolete elements are known names, and the case of the letters does not matter.
  const auto obsolete = sheet(u"marquee, center, tt, DIV, Span { color: red }");
  EXPECT_EQ(count(obsolete, 2017011707), 0u) << markuptest::describe(obsolete);
}

// In both selectors "div" itself is a known name; the character in front of it is what spoils the
// type selector, and each such character has its own explanation.
TEST_F(SelectorChecks, InvalidTypeSelectorsAreExplained) {
  struct Case {
    const char16_t *css;
    int64_t id;
    const char16_t *text;
  };
  const Case cases[] = {
      {u"&div { color: red }", 2024020901, u"followed by a space character."},
      {u"<div { color: red }", 2017011703, u"The <div> element is not a known element name in this selector."},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_EQ(count(messages, c.id), 1u) << markuptest::describe(messages);
    EXPECT_EQ(containing(messages, c.text), 1u) << markuptest::describe(messages);
  }
}

TEST_F(SelectorChecks, RepeatedClassesAndIds) {
  // Class names are compared without case here, so ".A" repeats ".a"; the message quotes the later
  // spelling.
  const auto classes = sheet(u".a.A { color: red }");
  const auto repeated = markuptest::containing(classes, u"The class selector \".A\" has already been specified");
  ASSERT_EQ(repeated.size(), 1u) << markuptest::describe(classes);
  // The column is that of the name, not of its dot: the dot of ".A" is at 3 and the "A" at 4.
  EXPECT_EQ(repeated[0].column, 4);
  // Three equal names give two messages, one for each name after the first.
  const auto ids = sheet(u"#x#x#x { color: red }");
  EXPECT_EQ(containing(ids, u"The ID selector \"#x\" has already been specified"), 2u) << markuptest::describe(ids);
}

// Each later name of a spelling (letters without their case, escapes decoded) is reported once, at its place: a
// long compound reports every repetition, however far apart, and a name written a third time once more.
TEST_F(SelectorChecks, RepeatedNamesOfALongCompound) {
  // The escape \62 is the letter "b". The space after it ends the escape and is no descendant
  // combinator, so all eight names belong to one compound. Only the first a, b and c go
  // unreported, which leaves the five below.
  const auto order = sheet(u".a.b.c.B.a.\\62 .A.a { color: red }");
  const auto repeated = markuptest::containing(order, u"has already been specified");
  const struct {
    int64_t column;
    const char16_t *name;
  } expected[] = {{8, u"\".B\""}, {10, u"\".a\""}, {12, u"\".b\""}, {17, u"\".A\""}, {19, u"\".a\""}};
  // ASSERT, since the loop reads both lists by the same index.
  ASSERT_EQ(repeated.size(), std::size(expected)) << markuptest::describe(order);
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(repeated[i].column, expected[i].column) << markuptest::describe(order);
    EXPECT_NE(repeated[i].text.find(expected[i].name), std::u16string::npos) << markuptest::describe(order);
  }
  for (const char16_t mark : {u'.', u'#'}) {
    // 2,000 names, every hundredth spelling the name fifty before it, with its case changed.
    std::u16string css;
    for (int i = 0; i < 2000; ++i) {
      css += mark;
      // For i = 99 the name is "N49", which repeats "n49" from i = 49; for i = 1999 it is "N1949".
      // That makes 20 repeats in 2,000 names, with the other 1,980 all different.
      css += i % 100 == 99 ? u"N" : u"n";
      for (const char c : std::to_string(i % 100 == 99 ? i - 50 : i)) css += static_cast<char16_t>(c);
    }
    css += u" { color: red }";
    const auto messages = sheet(css);
    const auto found = markuptest::containing(messages, u"has already been specified");
    ASSERT_EQ(found.size(), 20u) << markuptest::describe(messages);
    // Messages come in the order of the text, so the first repeat is N49 and the last, below,
    // N1949. The quoted text keeps the mark, a dot or a hash.
    EXPECT_NE(found[0].text.find(mark == u'.' ? u"\".N49\"" : u"\"#N49\""), std::u16string::npos)
        << markuptest::describe(messages);
    EXPECT_NE(found[19].text.find(u"N1949"), std::u16string::npos) << markuptest::describe(messages);
  }
}

TEST_F(SelectorChecks, AttributeSelectors) {
  std::u16string css;
  // Five equal rules but three messages: the note on an unknown attribute stops after the third.
  for (int i = 0; i < 5; ++i) css += u"[foo=\"1\"] { color: red }\n";
  const auto unknown = sheet(css);
  EXPECT_EQ(containing(unknown, u"The \"foo\" attribute is not a recognized attribute."), 3u)
      << markuptest::describe(unknown);
  // The operator "|=" is valid, so this selector gets the note about lang and no complaint about
  // its operator.
  const auto lang = sheet(u"[lang|=en] { color: red }");
  EXPECT_EQ(count(lang, 2019012300), 1u) << markuptest::describe(lang);
  EXPECT_EQ(containing(lang, u"is not a valid CSS attribute selector operator"), 0u) << markuptest::describe(lang);
  const auto op = sheet(u"[title==b] { color: red }");
  EXPECT_EQ(containing(op, u"\"==\" is not a valid CSS attribute selector operator."), 1u) << markuptest::describe(op);
}

// --- pseudo-classes -------------------------------------------------------------------------------------------------

TEST_F(SelectorChecks, FunctionalPseudoClasses) {
  // An argument of nothing but spaces counts as empty, just as no argument does.
  for (const char16_t *css : {u"a:is() { color: red }", u"a:is(  ) { color: red }"}) {
    const auto messages = sheet(css);
    EXPECT_EQ(count(messages, 2019022102), 1u) << markuptest::describe(messages);
  }
  // The note on a :not() inside a :not() is looked for with the legacy option on. The option is
  // then turned off again, as it would otherwise stay on for the sheets that follow.
  legacyOption(true);
  const auto nestedNot = sheet(u"a:not(:not(b)) { color: red }");
  EXPECT_EQ(count(nestedNot, 2022101700), 1u) << markuptest::describe(nestedNot);
  legacyOption(false);
  const auto nestedHas = sheet(u"a:has(:has(b)) { color: red }");
  EXPECT_EQ(count(nestedHas, 2026012904), 1u) << markuptest::describe(nestedHas);
  // The inner :has() is found at any depth of the argument, here behind a type selector, and not
  // just as its first part.
  const auto deeperHas = sheet(u"a:has(b:has(c)) { color: red }");
  EXPECT_EQ(count(deeperHas, 2026012904), 1u) << markuptest::describe(deeperHas);
  const auto lang = sheet(u"a:lang { color: red }");
  EXPECT_EQ(count(lang, 2026012905), 1u) << markuptest::describe(lang);
  // Arguments are checked as selectors of their own. The name is read as "hover" with a stray "1"
  // after it, so the message is about the character and not about an unknown name.
  const auto inner = sheet(u"a:is(b:hover1) { color: red }");
  EXPECT_EQ(containing(inner, u"The character \"1\" should not be here."), 1u) << markuptest::describe(inner);
}

// 200 nested arguments go past the bound. The checks stop there and say so once, instead of once
// for each level beyond it.
TEST_F(SelectorChecks, NestedArgumentsShareTheNestingBound) {
  std::u16string css = u"a";
  for (int i = 0; i < 200; ++i) css += u":is(b";
  for (int i = 0; i < 200; ++i) css += u")";
  css += u" { color: red }";
  const auto messages = sheet(css);
  // Prints just the length of the message list if it fails.
  EXPECT_EQ(containing(messages, u"nested too deeply to be checked"), 1u) << markuptest::describe(messages).size();
}

TEST_F(SelectorChecks, VendorAndUnknownPseudoClasses) {
  const auto moz = sheet(u"a:-moz-foo { color: red }");
  const Msg *mozError = find(moz, 2013120902);
  ASSERT_NE(mozError, nullptr) << markuptest::describe(moz);
  EXPECT_EQ(mozError->type, 1);
  // As in an argument, a known name with a character too many is reported for that character.
  const auto trailing = sheet(u"a:hover1 { color: red }");
  EXPECT_EQ(containing(trailing, u"The character \"1\" should not be here."), 1u) << markuptest::describe(trailing);
  // An old name with a known successor gets the successor as a question, in front of the usual
  // text.
  const auto ring = sheet(u"a:focus-ring { color: red }");
  EXPECT_EQ(containing(ring, u"Should this be \":focus-visible\"? \":focus-ring\" is not a valid or recognized CSS "
                             u"pseudo-class."),
            1u)
      << markuptest::describe(ring);
  const auto after = sheet(u"a:foo-after { color: red }");
  EXPECT_EQ(containing(after, u"\":foo-after\" is not a valid or recognized CSS pseudo-class."), 1u)
      << markuptest::describe(after);
  // The names for parts of a scrollbar depend on what comes before them: ":horizontal" is accepted
  // after ::-webkit-scrollbar and unknown after the element "a" below.
  const auto scrollbar = sheet(u"::-webkit-scrollbar:horizontal { color: red }");
  EXPECT_EQ(containing(scrollbar, u"is not a valid or recognized CSS pseudo-class"), 0u)
      << markuptest::describe(scrollbar);
  const auto horizontal = sheet(u"a:horizontal { color: red }");
  EXPECT_EQ(containing(horizontal, u"\":horizontal\" is not a valid or recognized CSS pseudo-class."), 1u)
      << markuptest::describe(horizontal);
}

// Each of the two options adds its own note on :hover, and each note is given once for the sheet
// although two rules use :hover.
TEST_F(SelectorChecks, HoverWithMobileAndAccessibilityOnce) {
  api.setFlag(configuration, 1040, 0x10000, 1);
  api.setFlag(configuration, 1021, 0x100000, 1);
  const auto messages = sheet(u"a:hover { color: red } b:hover { color: red }");
  EXPECT_EQ(count(messages, 2014101307), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2014101308), 1u) << markuptest::describe(messages);
}

TEST_F(SelectorChecks, ExclusiveAndRepeatedPseudoClasses) {
  const auto pair = sheet(u"input:valid:invalid { color: red }");
  const auto exclusive = markuptest::containing(pair, u"are mutually exclusive");
  ASSERT_EQ(exclusive.size(), 1u) << markuptest::describe(pair);
  // Here the column is that of the colon: "input:valid" takes columns 1 to 11, and ":invalid"
  // begins at 12. Repeated classes point at the name instead.
  EXPECT_EQ(exclusive[0].column, 12);
  EXPECT_EQ(exclusive[0].type, 1);
  // The second :link also meets :visited, but the pair is reported once.
  const auto link = sheet(u"a:link:visited:link { color: red }");
  EXPECT_EQ(containing(link, u"are mutually exclusive"), 1u) << markuptest::describe(link);
  // Three uses give two messages, one for each repeat, as with classes and ids.
  const auto hover = sheet(u"a:hover:hover:hover { color: red }");
  EXPECT_EQ(containing(hover, u"\":hover\" has already been specified earlier in the selector."), 2u)
      << markuptest::describe(hover);
  // The repeat is a warning of its own category, named as every other message of that category.
  for (const auto &repeat : markuptest::containing(hover, u"has already been specified earlier"))
    EXPECT_EQ(repeat.category, u"May Not Be Intended");
}

TEST_F(SelectorChecks, OneColonPseudoElements) {
  // The form with one colon is valid for the pseudo-elements of CSS 2, such as :before, so it gets
  // no message; the newer ::marker needs both colons.
  const auto before = sheet(u"a:before { color: red }");
  EXPECT_EQ(count(before, 2019070549), 0u) << markuptest::describe(before);
  const auto marker = sheet(u"li:marker { color: red }");
  EXPECT_EQ(count(marker, 2019070549), 1u) << markuptest::describe(marker);
  // Written with one colon they still count as pseudo-elements, so the limit of one for a compound
  // holds.
  const auto two = sheet(u"a:before:after { color: red }");
  EXPECT_EQ(count(two, 2010012001), 1u) << markuptest::describe(two);
}

// The first half runs with the option off: the note on :root is then missing, while the one on the
// experimental :nth-col() is given all the same.
TEST_F(SelectorChecks, CompatibilityNotesFollowTheLegacyOption) {
  const auto root = sheet(u":root { color: red }");
  EXPECT_EQ(count(root, 2014101406), 0u) << markuptest::describe(root);
  const auto column = sheet(u"td:nth-col(2) { color: red }");
  EXPECT_EQ(containing(column, u"The \":nth-col()\" experimental pseudo-class has limited or no support."), 1u)
      << markuptest::describe(column);
  legacyOption(true);
  const auto rootLegacy = sheet(u":root { color: red }");
  EXPECT_EQ(count(rootLegacy, 2014101406), 1u) << markuptest::describe(rootLegacy);
  std::u16string empties;
  // The notes have limits of their own: five uses of :empty give three messages, and two uses of
  // :user-valid give one, whose text says that it is shown only once.
  for (int i = 0; i < 5; ++i) empties += u"p:empty { color: red }\n";
  const auto empty = sheet(empties);
  EXPECT_EQ(count(empty, 2014100300), 3u) << markuptest::describe(empty);
  const auto userValid = sheet(u"a:user-valid { color: red } b:user-valid { color: red }");
  EXPECT_EQ(count(userValid, 2024060901), 1u) << markuptest::describe(userValid);
  EXPECT_EQ(containing(userValid, u"is displayed only once."), 1u) << markuptest::describe(userValid);
}

// --- pseudo-elements ------------------------------------------------------------------------------------------------

TEST_F(SelectorChecks, PseudoElements) {
  // A pseudo-class written with two colons gets its own message and is not counted as a
  // pseudo-element.
  const auto hover = sheet(u"a::hover { color: red }");
  EXPECT_EQ(count(hover, 2019070551), 1u) << markuptest::describe(hover);
  EXPECT_EQ(count(hover, 2010012001), 0u) << markuptest::describe(hover);
  const auto placeholder = sheet(u"input::input-placeholder { color: red }");
  EXPECT_EQ(containing(placeholder, u"Should this be \"::placeholder\""), 1u) << markuptest::describe(placeholder);
  const auto ms = sheet(u"input::-ms-foo { color: red }");
  const Msg *msError = find(ms, 2013120905);
  ASSERT_NE(msError, nullptr) << markuptest::describe(ms);
  // The message lists the known names with this prefix: it is searched for the beginning of the
  // list and for its last name, which the full stop after "-ms-value" marks as the end.
  EXPECT_NE(msError->text.find(u"-ms-backdrop, -ms-browse"), std::u16string::npos);
  EXPECT_NE(msError->text.find(u"-ms-value."), std::u16string::npos);
  const auto focusInner = sheet(u"button::-moz-focus-inner { color: red }");
  EXPECT_EQ(containing(focusInner, u"is not recognized"), 0u) << markuptest::describe(focusInner);
  std::u16string css;
  // Five uses, three messages: this note has a limit as well.
  for (int i = 0; i < 5; ++i) css += u"a::alternate { color: red }\n";
  const auto alternate = sheet(css);
  EXPECT_EQ(count(alternate, 2026021203), 3u) << markuptest::describe(alternate);
}

// With the legacy option on, the two-colon form of a CSS 2 pseudo-element gets a note, given three
// times at most, so five rules yield three.
TEST_F(SelectorChecks, CssTwoPseudoElementsWithTwoColonsUnderTheLegacyOption) {
  legacyOption(true);
  std::u16string css;
  for (int i = 0; i < 5; ++i) css += u"a::before { color: red }\n";
  const auto messages = sheet(css);
  EXPECT_EQ(count(messages, 2009112500), 3u) << markuptest::describe(messages);
}

// --- property subsets -----------------------------------------------------------------------------------------------

TEST_F(SelectorChecks, PropertySubsets) {
  // float, margin and color are in the subset for ::first-letter and pass; position is not, so
  // there is one message, and it names the property.
  const auto firstLetter = sheet(u"p::first-letter { float: left; margin: 1px; color: red; position: absolute }");
  EXPECT_EQ(count(firstLetter, 2014100602), 1u) << markuptest::describe(firstLetter);
  EXPECT_EQ(containing(firstLetter, u"The \"position\" property was used"), 1u) << markuptest::describe(firstLetter);
  const auto selection = sheet(u"::selection { outline: none; color: red }");
  EXPECT_EQ(count(selection, 2014101408), 1u) << markuptest::describe(selection);
  std::u16string css = u"a:visited { --x: 1 }\n";
  // Twelve rules with width, but the note on :visited stops at ten, a higher limit than the three
  // of the notes above.
  for (int i = 0; i < 12; ++i) css += u"a:visited { width: 1px }\n";
  const auto visited = sheet(css);
  EXPECT_EQ(count(visited, 2014101306), 10u) << markuptest::describe(visited);
  // One declaration under two selectors is measured against the subset of each, so it gets both
  // messages.
  const auto both = sheet(u"p::first-line, a:visited { width: 1px }");
  EXPECT_EQ(count(both, 2014100601), 1u) << markuptest::describe(both);
  EXPECT_EQ(count(both, 2014101306), 1u) << markuptest::describe(both);
  const auto cue = sheet(u"::cue { width: 1px }");
  EXPECT_EQ(containing(cue, u"This property is not allowed here and may have no effect."), 1u)
      << markuptest::describe(cue);
}

// The counts stand in the order of the Table values. A name added to a table needs its count
// raised here, and a table added without a count does not compile.
TEST(PseudoNameTables, CountsAndIndex) {
  using namespace css_pseudo;
  const size_t counts[] = {7, 23, 28, 8, 10, 4, 8, 3, 8, 14, 11, 7, 11, 43, 61, 35, 3, 16, 29, 4, 6};
  static_assert(std::size(counts) == tableCount);
  for (uint32_t t = 0; t < tableCount; ++t) EXPECT_EQ(tableNames(static_cast<Table>(t)).size(), counts[t]) << t;
  // The answer is a mask with one bit for each table that holds the name, and 0 for a name in
  // none. Case is ignored. A name in two tables, such as "autofill", has both bits, and a
  // functional name is looked up with its parentheses.
  EXPECT_EQ(tablesOf(u"HOVER"), bit(classicPseudoClasses));
  EXPECT_EQ(tablesOf(u"autofill"), bit(level4PseudoClasses) | bit(htmlPseudoClasses));
  EXPECT_EQ(tablesOf(u"state()"), bit(experimentalPseudoClasses) | bit(newerPseudoClasses));
  EXPECT_EQ(tablesOf(u"-moz-list-bullet"), bit(mozPseudoClasses) | bit(mozPseudoElements));
  EXPECT_EQ(tablesOf(u"nosuchname"), 0u);
  EXPECT_TRUE(inTable(u"Entry-Crossing", timelineRangeNames));
}

} // namespace

namespace {

// The configuration's programs for unknown pseudo-classes and pseudo-elements see the message first.
class UnknownPseudoPrograms : public markuptest::MarkupCheck {
protected:
  // Builds a small configuration around one function, whose name decides which message calls it.
  // END has to stand on a line of its own to close the function text, hence the line break before
  // it.
  void useProgram(const std::string &name, const std::string &body) {
    useConfiguration("config\n  version css test\n  functions <<END\nfunction " + name + "() {\n" + body +
                     "\n}\nEND\ncategory Main\n@category Main\ntag html\ntag head\ntag title\ntag body\ntag a\n");
    // Turns CSS checking on, after the configuration has been loaded, since the flag is set on
    // that configuration.
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

TEST_F(UnknownPseudoPrograms, PseudoClassFlagsZeroSuppresses) {
  // The program runs before the message is given out, so setting its flags to 0 removes the
  // message.
  useProgram("onUnknownCSSPseudoclassMessage", "$oucpc_msgflags = 0;");
  const auto messages = sheet(u"a:foo { color: red }");
  EXPECT_TRUE(markuptest::containing(messages, u"is not a valid or recognized").empty())
      << markuptest::describe(messages);
}

TEST_F(UnknownPseudoPrograms, PseudoElementProgramSeesTheName) {
  // The name reaches the program without its colons, and the text the program leaves in the
  // variable is the one reported.
  useProgram("onUnknownCSSPseudoelementMessage", "$oucpe_msgtext = \"Unknown: \" + $oucpe_name;");
  const auto messages = sheet(u"a::foo { color: red }");
  EXPECT_EQ(markuptest::containing(messages, u"Unknown: foo").size(), 1u) << markuptest::describe(messages);
}

} // namespace

namespace {

// Keyframe and page selectors, as the at-rule checks hand their lists to the selector checks (the list's context
// kind: 24 @keyframes, 29 @page).
class ContextSelectors : public csstest::ValueTest {
protected:
  // Parses the text as a selector list without a block around it, then checks each complex
  // selector. forget() comes first, so fresh() holds the messages of this call alone.
  void check(std::u16string_view text, uint8_t kind) {
    forget();
    StyleText selectors(source(text));
    StyleDeclarationBlock *list = checker().parser.addSelectorList(nullptr, nullptr, &selectors, 0);
    // ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(kind & ~kindBits, 0u) << "an at-rule kind fits the block's seven bits";
    // The kind is set after parsing and before the checks, which read it from the list to choose
    // the rules for the selector.
    list->kind = kind & kindBits;
    for (const auto &complex : list->complexSelectors) checker().checkComplexSelector(*list, *complex);
  }
  // The seven bits of StyleDeclarationBlock::kind.
  static constexpr uint32_t kindBits = 0x7f;
  // The fresh messages with that id (the classic number 233 carries no id here: it is found by its text).
  std::vector<const MsgRecord *> given(int32_t id) const {
    std::vector<const MsgRecord *> out;
    for (const MsgRecord *m : fresh())
      if (id == 233 ? text(m).find("keyframe selector is invalid") != std::string::npos : m->msgid == id)
        out.push_back(m);
    return out;
  }
};

// Keywords are matched without case, "-0%" counts as 0%, and a range name such as "cover" needs a
// percentage after it, which "entry" lacks. 101% is a percentage out of range and has its own
// message, apart from the one for selectors that are no keyframe selector at all.
TEST_F(ContextSelectors, KeyframeSelectors) {
  struct Case {
    const char16_t *selector;
    int32_t id;              // 0: no message of this check
    const char *text = nullptr; // of the message 233
  };
  // A selector of several compounds is checked once, as a whole (its first compound keeps that it was).
  const Case cases[] = {{u"from", 0},
                        {u"TO", 0},
                        {u"100%", 0},
                        {u"-0%", 0},
                        {u"cover 10%", 0},
                        {u"101%", 2013032506},
                        {u"entry", 2025020401},
                        {u"50", 233, "Should this be 0% instead? The \"50\" keyframe selector is invalid."},
                        {u"50% b c", 233, "The \"50% b c\" keyframe selector is invalid."},
                        {u"10% 20%", 233, "The \"10% 20%\" keyframe selector is invalid."}};
  for (const Case &c : cases) {
    check(c.selector, 24);
    // All three ids are counted for each case, so a selector that draws the wrong one of the
    // messages, or two of them, fails as well.
    for (int32_t id : {2013032506, 2025020401, 233})
      EXPECT_EQ(given(id).size(), id == c.id ? 1u : 0u) << msgtest::utf8(c.selector) << " " << id;
    if (c.text) {
      // ASSERT, because at(0) below would throw on an empty list.
      ASSERT_FALSE(given(233).empty()) << msgtest::utf8(c.selector);
      EXPECT_EQ(text(given(233).at(0)), c.text);
    }
  }
}

TEST_F(ContextSelectors, PageSelectors) {
  // A valid page selector, tried against all the ids used below, so that none of them is given
  // without a reason.
  check(u":first", 29);
  for (int32_t id : {2014100202, 2014100203, 2014100204, 2014100206, 2014100209}) EXPECT_EQ(given(id).size(), 0u) << id;
  check(u"::first", 29);
  EXPECT_EQ(given(2014100204).size(), 1u);
  check(u"foo:bar", 29);
  EXPECT_EQ(given(2014100203).size(), 1u);
  // A class selector in a page selector draws two different messages, not one.
  check(u".x", 29);
  EXPECT_EQ(given(2014100209).size(), 1u);
  EXPECT_EQ(given(2014100206).size(), 1u);
}

// Does not use check(), because this context is marked by a flag of the list and not by its kind.
// The flag is added after parsing, so the other bits that the parser may have set are kept.
TEST_F(ContextSelectors, SupportsSelectorGetsNoUnknownNamesAndNoNotes) {
  forget();
  StyleText selectors(source(u"a:foo::bar:hover"));
  StyleDeclarationBlock *list = checker().parser.addSelectorList(nullptr, nullptr, &selectors, 0);
  list->wordA |= StyleDeclarationBlock::SupportsSelector;
  for (const auto &complex : list->complexSelectors) checker().checkComplexSelector(*list, *complex);
  for (const MsgRecord *m : fresh()) EXPECT_EQ(text(m).find("is not a valid or recognized"), std::string::npos) << text(m);
}

// The selector has an unknown element, a repeated class and an unknown pseudo-element, each of
// which is reported in a style rule. Under these kinds nothing at all may be reported.
TEST_F(ContextSelectors, FontFaceBlocksAreNotChecked) {
  for (const uint8_t kind : std::initializer_list<uint8_t>{20, 21, 51}) {
    check(u"foo.a.a::bar", kind);
    // The cast prints the kind as a number; a uint8_t would come out as a character.
    EXPECT_TRUE(fresh().empty()) << int(kind);
  }
}

} // namespace
