// The questions the value checks ask of the rule a declaration stands in, on rules read from a style element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/css/css_text_fixture.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/css_property_names.h"
#include "engine/values/value_numbers.h"

namespace {

class SheetModel : public csstest::CssText {
protected:
  // The first rule of a style element's content.
  StyleDeclarationBlock &rule(std::u16string_view css) {
    StrStoreEx text;
    text.appendUnicodeString(css);
    const size_t before = checker().rules.size();
    checker().parser.parseStyleElement(text, 0);
    EXPECT_GT(checker().rules.size(), before);
    return checker().rules[before];
  }
};

TEST_F(SheetModel, ElementQuestionsFollowTheSubjectOfEachSelector) {
  StyleDeclarationBlock &mixed = rule(u"img, .x { max-width: 100% }");
  EXPECT_EQ(mixed.mayMatchElement(u"img"), 0);
  EXPECT_EQ(mixed.mayMatchElement(u"div"), 1); // .x has no type selector
  EXPECT_EQ(mixed.targetsElement(u"IMG"), 0);
  EXPECT_EQ(mixed.targetsElement(u"div"), -1);
  static constexpr const char16_t *imgOnly[] = {u"img", u""};
  EXPECT_FALSE(mixed.allSubjectsNamed(imgOnly));

  StyleDeclarationBlock &images = rule(u"p img, div > img { width: 10px }");
  EXPECT_TRUE(images.allSubjectsNamed(imgOnly));
  EXPECT_EQ(images.mayMatchElement(u"p"), -1);
  static constexpr const char16_t *none[] = {u""};
  EXPECT_FALSE(images.allSubjectsNamed(none));

  StyleDeclarationBlock &universal = rule(u"* { color: red }");
  EXPECT_EQ(universal.mayMatchElement(u"a"), 0);
  EXPECT_EQ(universal.targetsElement(u"a"), -1);
}

TEST_F(SheetModel, PseudoClassesAreLookedUp) {
  StyleDeclarationBlock &focus = rule(u"p, a:focus { outline: none; height: 1px; HEIGHT: 2px }");
  EXPECT_EQ(focus.findPseudoClassSelector(u"FOCUS"), 1);
  EXPECT_EQ(focus.findPseudoClassSelector(u"hover"), -1);
}

TEST_F(SheetModel, NamespacePrefixAndNestingSelectorAreSplitOff) {
  StyleDeclarationBlock &prefixed = rule(u"svg|rect { fill: red }");
  const StyleSelectorSimple &compound = *prefixed.complexSelectors[0]->compounds()[0];
  EXPECT_EQ(compound.typeSelectorText(), u"rect");
  EXPECT_TRUE(compound.flags & StyleSelectorSimple::NamespaceBar);
  EXPECT_EQ(getSelectorNestingContext(compound), &prefixed);
}

TEST_F(SheetModel, ADeclarationRecordKeepsItsNameDecodedAndItsRangeAsWritten) {
  const std::u16string_view text = u"p { c\\6f lor: red; -webkit-box-shadow: none }";
  StyleDeclarationBlock &block = rule(text);
  ASSERT_EQ(block.declarations.size(), 2u);
  const StyleDeclaration &escaped = *block.declarations[0];
  EXPECT_EQ(csstest::utf8(escaped.nameText()), "color");
  EXPECT_EQ(escaped.nameStart(), text.find(u"c\\"));
  EXPECT_EQ(escaped.nameEnd(), text.find(u":"));
  EXPECT_EQ(escaped.propertyId(), values::lookupCssPropertyId(nullptr, u"color", 0));
  EXPECT_EQ(csstest::utf8(escaped.valueText().view()), "red");
  const StyleDeclaration &prefixed = *block.declarations[1];
  EXPECT_EQ(csstest::utf8(prefixed.nameText()), "-webkit-box-shadow");
  EXPECT_NE(prefixed.prefixId(), 0);
  EXPECT_EQ(block.findProperty(u"COLOR"), &escaped);
}

// A record answers its rule, its source and its name whichever of them is given first and whether the name is in
// its rule's source (the record keeps the rule alone) or not (in another source, with escapes, or without a rule).
TEST_F(SheetModel, ADeclarationRecordAnswersItsRuleSourceAndNameInEitherOrder) {
  const std::u16string_view text = u"p { color: red; c\\6f lor: blue }";
  StyleDeclarationBlock &block = rule(text);
  const StyleSource *sheet = block.selectorSource();
  ASSERT_NE(sheet, nullptr);
  const StyleSource other = StyleSource::unplaced(text);
  const auto plainAt = static_cast<uint32_t>(text.find(u"color"));
  const auto escapedAt = static_cast<uint32_t>(text.find(u"c\\"));
  const auto escapedEnd = static_cast<uint32_t>(text.find(u": blue"));
  struct Case {
    const char *name;
    bool ruleFirst;
    bool otherSource;
    bool escaped;
  };
  static constexpr Case cases[] = {
      {"in the rule's source", false, false, false}, {"in the rule's source, rule first", true, false, false},
      {"in another source", false, true, false},     {"in another source, rule first", true, true, false},
      {"with escapes", false, false, true},           {"with escapes, rule first", true, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const StyleSource &source = c.otherSource ? other : *sheet;
    const uint32_t first = c.escaped ? escapedAt : plainAt;
    const uint32_t last = c.escaped ? escapedEnd : plainAt + 5;
    StyleDeclaration record;
    if (c.ruleFirst) record.setBlock(&block);
    record.setName(source, first, last);
    if (!c.ruleFirst) record.setBlock(&block);
    record.setValue(last + 2, last + 5);
    EXPECT_EQ(record.block(), &block);
    EXPECT_EQ(record.source(), &source);
    EXPECT_EQ(csstest::utf8(record.nameText()), "color");
    EXPECT_EQ(record.nameHasEscapes(), c.escaped);
    EXPECT_EQ(record.nameStart(), first);
    EXPECT_EQ(record.valueText().source, &source);
    // Without its rule (as a queued record) and back in it, the record keeps its source and its name.
    record.setBlock(nullptr);
    EXPECT_EQ(record.block(), nullptr);
    EXPECT_EQ(record.source(), &source);
    EXPECT_EQ(csstest::utf8(record.nameText()), "color");
    record.setBlock(&block);
    EXPECT_EQ(record.block(), &block);
    EXPECT_EQ(record.source(), &source);
    EXPECT_EQ(csstest::utf8(record.nameText()), "color");
  }
}

// A record keeps a short name's length and its value's range in one word, and a long name, a value far behind its
// name (or before it) and a long value apart: each at the edges of the narrow form, in the rule's source, in
// another one and with escapes, before and after its rule is taken away and given back.
TEST_F(SheetModel, ADeclarationRecordKeepsLongNamesAndValuesApart) {
  const std::u16string_view ruleText = u"p { color: red }";
  StyleDeclarationBlock &block = rule(ruleText);
  const StyleSource *sheet = block.selectorSource();
  ASSERT_NE(sheet, nullptr);
  struct Case {
    const char *name;
    uint32_t nameLength; // of the name as written: "--" then x's, or with escapes "c\6f lor" then "--"
    uint32_t gap;        // from the name's end to the value's start
    uint32_t valueLength;
    bool otherSource;
    bool escaped;
  };
  static constexpr Case cases[] = {
      {"short", 10, 2, 3, false, false},
      {"longest narrow name", 254, 2, 3, false, false},
      {"shortest wide name", 255, 2, 3, false, false},
      {"longest narrow gap", 10, 254, 3, false, false},
      {"shortest wide gap", 10, 255, 3, false, false},
      {"longest narrow value", 10, 2, 65534, false, false},
      {"shortest wide value", 10, 2, 65535, false, false},
      {"empty value", 10, 0, 0, false, false},
      {"wide name in another source", 300, 2, 3, true, false},
      {"wide value in another source", 10, 2, 70000, true, false},
      {"wide name with escapes", 300, 2, 3, false, true},
      {"wide gap with escapes", 12, 400, 3, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string text(c.nameLength + c.gap + c.valueLength, u'x');
    if (c.escaped) text.replace(0, 8, u"c\\6f lor");
    text.replace(c.escaped ? 8 : 0, 2, u"--");
    const StyleSource other = StyleSource::unplaced(text);
    // A source of the rule's own: the record's text after the rule's.
    const StyleSource own = StyleSource::unplaced(std::u16string(ruleText) + text);
    const StyleSource &source = c.otherSource ? other : own;
    const uint32_t first = c.otherSource ? 0 : static_cast<uint32_t>(ruleText.size());
    const uint32_t nameLast = first + c.nameLength;
    const uint32_t valueFirst = nameLast + c.gap;
    const uint32_t valueLast = valueFirst + c.valueLength;
    StyleDeclarationBlock owner;
    if (!c.otherSource) owner.setSource(own);
    StyleDeclarationBlock &ruleOf = c.otherSource ? block : owner;
    StyleDeclaration record;
    record.setBlock(&ruleOf);
    record.setName(source, first, nameLast);
    record.setValue(valueFirst, valueLast);
    const std::u16string_view written = source.text().substr(first, c.nameLength);
    const std::u16string decoded = c.escaped ? u"color" + std::u16string(written.substr(8)) : std::u16string(written);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round == 0 ? "in its rule" : "taken away and given back");
      EXPECT_EQ(record.block(), &ruleOf);
      EXPECT_EQ(record.source(), &source);
      EXPECT_EQ(record.nameHasEscapes(), c.escaped);
      EXPECT_EQ(record.nameText(), decoded);
      EXPECT_EQ(record.nameStart(), first);
      EXPECT_EQ(record.nameEnd(), nameLast);
      EXPECT_EQ(record.valueStart(), valueFirst);
      EXPECT_EQ(record.valueEnd(), valueLast);
      EXPECT_EQ(record.valueText().source, &source);
      EXPECT_EQ(record.valueText().length(), c.valueLength);
      EXPECT_EQ(record.nameLocation(), source.locate(first, c.nameLength));
      record.setBlock(nullptr);
      EXPECT_EQ(record.block(), nullptr);
      EXPECT_EQ(record.valueEnd(), valueLast);
      record.setBlock(&ruleOf);
    }
  }
}

// A rule keeps its selector text's length and its colour name's place in its own fields while they are short and
// near, and apart otherwise: each at the edges of the narrow form, and a colour name in another source or before
// the selector text.
TEST_F(SheetModel, ARuleKeepsLongSelectorTextsAndFarColourNamesApart) {
  const std::u16string text(140000, u'a');
  const StyleSource source = StyleSource::ofDocument(text);
  const StyleSource other = StyleSource::ofDocument(text);
  struct Case {
    const char *name;
    uint32_t selectorBegin;
    uint32_t selectorLength;
    bool otherSource; // the colour name's
    uint32_t colourStart;
    uint32_t colourLength;
  };
  static constexpr Case cases[] = {
      {"short", 10, 20, false, 40, 5},
      {"longest narrow selector text", 10, 2046, false, 40, 5},
      {"shortest wide selector text", 10, 2047, false, 40, 5},
      {"wide selector text of 16 bits", 10, 65535, false, 40, 5},
      {"wide selector text at the start", 0, 100000, false, 0, 5},
      {"colour name farthest in the narrow form", 10, 20, false, 10 + 2046, 30},
      {"colour name too far", 10, 20, false, 10 + 2047, 5},
      {"colour name far beyond the narrow form", 10, 20, false, 10 + 65535, 5},
      {"colour name too long", 10, 20, false, 40, 31},
      {"colour name far too long", 10, 20, false, 40, 255},
      {"colour name of no units", 10, 20, false, 40, 0},
      {"colour name at the selector text", 300, 20, false, 300, 5},
      {"colour name before the selector text", 300, 20, false, 299, 5},
      {"colour name in another source", 10, 20, true, 40, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StyleDeclarationBlock rule;
    rule.setSelectorText(StyleText(source, c.selectorBegin, c.selectorBegin + c.selectorLength));
    EXPECT_FALSE(rule.hasColourWhere());
    EXPECT_EQ(rule.colourWhere(), Location());
    const StyleToken name(c.otherSource ? other : source, c.colourStart, c.colourStart + c.colourLength);
    rule.setColourWhere(name);
    const StyleText selector = rule.selectorText();
    EXPECT_EQ(selector.source, &source);
    EXPECT_EQ(selector.begin, c.selectorBegin);
    EXPECT_EQ(selector.position, c.selectorBegin);
    EXPECT_EQ(selector.end, c.selectorBegin + c.selectorLength);
    EXPECT_TRUE(rule.hasColourWhere());
    EXPECT_EQ(rule.colourWhere(), StyleObject::messageLocationOf(name));
    // A colour name set later in the rule's own text replaces one kept apart.
    const StyleToken near(source, c.selectorBegin + 1, c.selectorBegin + 3);
    rule.setColourWhere(near);
    EXPECT_EQ(rule.colourWhere(), StyleObject::messageLocationOf(near));
  }
}

// A rule keeps its colours, its kind and the bits of wordB beside the colour name's range and the selector text's
// length: each at the ends of its range, read back unchanged whatever its neighbours hold.
TEST_F(SheetModel, ARuleKeepsItsColoursKindAndBitsBesideEachOther) {
  const std::u16string text(3000, u'a');
  const StyleSource source = StyleSource::ofDocument(text);
  struct Case {
    const char *name;
    // As wide as the rule's own fields, so that each case fits them.
    int32_t foreground : 25, background : 25;
    uint32_t kind : 7, wordB : 8;
    bool hasSelectorText, fontFaceSelector;
  };
  static constexpr Case cases[] = {
      {"unset", -1, -1, 0, 0, false, false},
      {"black on white", 0, 0xffffff, 56, 0, true, false},
      {"white on black", 0xffffff, 0, 1, 0xff, false, true},
      {"one set", 0x123456, -1, 127, StyleDeclarationBlock::UniversalSyntax, true, true},
      {"the other set", -1, 0xabcdef, 22, StyleDeclarationBlock::OneSelectorReported, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StyleDeclarationBlock rule;
    EXPECT_EQ(rule.foregroundColour, -1);
    EXPECT_EQ(rule.backgroundColour, -1);
    rule.setSelectorText(StyleText(source, 5, 5 + 2046));
    rule.foregroundColour = c.foreground;
    rule.backgroundColour = c.background;
    rule.kind = c.kind;
    rule.wordB = c.wordB;
    rule.hasSelectorText = c.hasSelectorText;
    rule.fontFaceSelector = c.fontFaceSelector;
    const StyleToken name(source, 5 + 2046, 5 + 2046 + 30);
    rule.setColourWhere(name);
    EXPECT_EQ(rule.foregroundColour, c.foreground);
    EXPECT_EQ(rule.backgroundColour, c.background);
    EXPECT_EQ(rule.kind, c.kind);
    EXPECT_EQ(rule.wordB, c.wordB);
    EXPECT_EQ(rule.hasSelectorText, c.hasSelectorText);
    EXPECT_EQ(rule.fontFaceSelector, c.fontFaceSelector);
    EXPECT_EQ(rule.selectorText().end, 5u + 2046);
    EXPECT_EQ(rule.colourWhere(), StyleObject::messageLocationOf(name));
  }
}

// The record keeps the name's numbers and its context's in one word: each at the top of its range and beside
// neighbours that are set, read back unchanged.
TEST_F(SheetModel, ADeclarationRecordKeepsItsNumbersAndFlags) {
  StrStoreEx text;
  text.appendUnicodeString(u"a { -unknown-thing: 1; -xv-voice: x; zoom: 1; *height: 1px; c\\olor: red }\n"
                           u"@-ms-viewport { zoom: 1; width: device-width }\n"
                           u"@function --f() { @media (width > 1px) { result: 1 } result: 2 }\n"
                           u"@container style(color: green) { b { -webkit-box-flex: 1 } }\n");
  checker().parser.parseStyleElement(text, 0);
  struct Row {
    const char *name;
    int32_t prefixId;
    const char16_t *property; // looked up without its prefix
    uint8_t contextKind;
    uint8_t contextKindOverride;
    uint8_t contextPrefixId;
    bool queued; // the queued records follow the others here
    bool escapes;
  };
  const Row rows[] = {
      {"-unknown-thing", values::prefixUnknown, u"", 1, 0, 0, false, false},
      {"-xv-voice", values::prefixXv, u"voice", 1, 0, 0, false, false},
      {"zoom", 0, u"zoom", 1, 0, 0, false, false}, // the last property id
      {"height", 0, u"height", 1, 0, 0, false, false},
      {"color", 0, u"color", 1, 0, 0, false, true},
      {"zoom", 0, u"zoom", 56, 0, values::prefixMs, false, false},
      {"width", 0, u"width", 56, 0, values::prefixMs, false, false},
      {"result", 0, u"result", 26, 22, 0, false, false}, // @media in @function counts as @function
      {"result", 0, u"result", 22, 0, 0, false, false},
      {"-webkit-box-flex", values::prefixWebkit, u"box-flex", 6, 0, 0, false, false}, // a rule in @container
      {"color", 0, u"color", 0, 0, 0, true, false}, // queued by the style query
  };
  std::vector<const StyleDeclaration *> records;
  for (const StyleDeclaration &record : checker().stylesarray) records.push_back(&record);
  std::stable_partition(records.begin(), records.end(), [](const StyleDeclaration *d) { return !d->queuedDeclaration(); });
  ASSERT_EQ(records.size(), std::size(rows));
  values::CssPropertyId last = 0;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row &row = rows[i];
    const StyleDeclaration &record = *records[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(csstest::utf8(record.nameText()), row.name);
    EXPECT_EQ(record.prefixId(), row.prefixId);
    EXPECT_EQ(record.propertyId(), values::lookupCssPropertyId(nullptr, row.property, row.prefixId));
    EXPECT_EQ(record.contextKind(), row.contextKind);
    EXPECT_EQ(record.contextKindOverride(), row.contextKindOverride);
    EXPECT_EQ(record.contextPrefixId(), row.contextPrefixId);
    EXPECT_EQ(record.queuedDeclaration(), row.queued);
    EXPECT_EQ(record.nameHasEscapes(), row.escapes);
    last = std::max(last, record.propertyId());
  }
  EXPECT_EQ(last, values::cssPropertyLast);
}

TEST_F(SheetModel, CompoundPartsAreGroupedByKindInSourceOrder) {
  const std::u16string_view text = u"a:hover.x#i::before.y:not(.z)#j::after { color: red }";
  StyleDeclarationBlock &mixed = rule(text);
  const StyleSelectorSimple &compound = *mixed.complexSelectors[0]->compounds()[0];
  auto texts = [&compound](std::span<const StyleSelectorPart> parts) {
    std::string out;
    for (const StyleSelectorPart &part : parts) out += csstest::utf8(compound.partText(part)) + " ";
    return out;
  };
  EXPECT_EQ(texts(compound.classes()), "x y ");
  EXPECT_EQ(texts(compound.ids()), "i j ");
  EXPECT_EQ(texts(compound.pseudoClasses()), "hover not(.z) ");
  EXPECT_EQ(texts(compound.pseudoElements()), "before after ");
  EXPECT_EQ(compound.typeSelectorText(), u"a");
}

// A part is its range of the text: its escapes are decoded once, when a check asks, and its place stays that of the
// text as written; a token of the part that a check decoded hands its decoding to the part.
TEST_F(SheetModel, APartsEscapesAreDecodedOnceAndItsRangeStays) {
  const std::u16string_view text = u"p.a\\62 c:\\68 over { color: red }";
  StyleDeclarationBlock &block = rule(text);
  StyleSelectorSimple &compound = *block.complexSelectors[0]->compounds()[0];
  ASSERT_EQ(compound.classes().size(), 1u);
  ASSERT_EQ(compound.pseudoClasses().size(), 1u);
  StyleSelectorPart &name = compound.classes()[0];
  EXPECT_EQ(csstest::utf8(compound.partText(name)), "a\\62 c");
  const Location before = compound.partLocation(name);
  compound.decodePart(name);
  compound.decodePart(name);
  EXPECT_EQ(csstest::utf8(compound.partText(name)), "abc");
  EXPECT_EQ(csstest::utf8(compound.partRawText(name)), "a\\62 c");
  EXPECT_EQ(name.start, text.find(u"a\\"));
  EXPECT_EQ(compound.partLocation(name).line, before.line);
  EXPECT_EQ(compound.partLocation(name).column, before.column);

  StyleSelectorPart &hover = compound.pseudoClasses()[0];
  StyleToken token = compound.partToken(hover);
  EXPECT_EQ(csstest::utf8(token.text()), "\\68 over");
  EXPECT_EQ(block.findPseudoClassSelector(u"hover"), -1);
  token.unescape();
  compound.keepDecoded(hover, std::move(token));
  EXPECT_EQ(csstest::utf8(compound.partText(hover)), "hover");
  EXPECT_EQ(csstest::utf8(compound.partToken(hover).text()), "hover");
  EXPECT_EQ(block.findPseudoClassSelector(u"HOVER"), 0);
  EXPECT_EQ(compound.typeSelectorText(), u"p");
}

TEST_F(SheetModel, AnInvalidCompoundInvalidatesTheCompoundsBehindIt) {
  StyleDeclarationBlock &list = rule(u"a > b c, d e { color: red }");
  const auto &first = list.complexSelectors[0]->compounds();
  ASSERT_EQ(first.size(), 3u);
  first[1]->markInvalid();
  std::string marks;
  for (const auto &complex : list.complexSelectors)
    for (const auto &compound : complex->compounds())
      marks += (compound->flags & StyleSelectorSimple::Invalid) ? 'x' : '-';
  EXPECT_EQ(marks, "-xx--");
}

// Every compound the parser makes answers its own complex selector, whether it lies right behind it (a first
// compound) or keeps its address in the word before it (a compound after another, or after the room a part list or
// a pseudo-class's argument took).
TEST_F(SheetModel, EveryCompoundAnswersItsComplexSelector) {
  static constexpr const char16_t *sheets[] = {
      u".c1 { color: red }",
      u"a > b c, d ~ e + f { color: red }",
      u"a.x.y#z:hover b { color: red }",
      u"a:not(.p, .q) b:is(c d) e { color: red }",
      u"a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p { color: red }",
      u"ns|a[href] > *|b::before { color: red }",
  };
  for (const char16_t *css : sheets) {
    const size_t before = checker().rules.size();
    rule(css);
    size_t compounds = 0;
    size_t behind = 0;
    for (size_t r = before; r < checker().rules.size(); ++r)
      for (const auto &complex : checker().rules[r].complexSelectors)
        for (const auto &compound : complex->compounds()) {
          ++compounds;
          EXPECT_EQ(compound->complex(), complex.get()) << std::u16string(css).size() << " " << compounds;
          if (reinterpret_cast<const std::byte *>(compound.get()) ==
              reinterpret_cast<const std::byte *>(complex.get()) + sizeof(StyleSelectorComplex))
            ++behind;
        }
    EXPECT_GT(compounds, 0u);
    EXPECT_GT(behind, 0u) << "a first compound is made right behind its complex selector";
  }
}

// A complex selector's text in its two forms: that of its lone compound without a combinator when their texts are
// the same (nothing in the arena for either), else kept with its compounds and combinators in their array.
TEST_F(SheetModel, AComplexSelectorKeepsItsTextInEitherForm) {
  const struct {
    const char16_t *selectors;
    const char *texts; // each complex selector's text, then "@" when its lone compound holds it
  } cases[] = {
      {u".c1", "[.c1]@"},
      {u"a.b#c:hover::before", "[a.b#c:hover::before]@"},
      {u"a b", "[a b]"},
      {u"a > b, c", "[a > b][c]@"},
      {u"  .x  ,  .y  ", "[.x]@[.y]@"},
      {u"a/* note */, b", "[a/* note */][b]@"},
      {u"> a", "[> a]"},
      {u"a:not(.p, .q)", "[a:not(.p, .q)]@"},
      {u"[href], *|*", "[[href]]@[*|*]@"},
  };
  for (const auto &c : cases) {
    std::u16string css = c.selectors;
    css += u" { color: red }";
    StyleDeclarationBlock &list = rule(css);
    std::string texts;
    for (const auto &complex : list.complexSelectors) {
      texts += "[" + csstest::utf8(complex->text().view()) + "]";
      const auto *room = reinterpret_cast<const std::byte *>(complex.get());
      const auto *items = reinterpret_cast<const std::byte *>(complex->compounds().data());
      if (items >= room && items < room + sizeof(StyleSelectorComplex)) texts += "@";
      EXPECT_EQ(complex->text().view().size(), complex->textEnd() - complex->textBegin());
    }
    EXPECT_EQ(texts, c.texts) << csstest::utf8(c.selectors);
  }
  StyleDeclarationBlock block;
  const StyleSelectorComplex unparsed(&block);
  EXPECT_EQ(unparsed.textBegin(), 0u);
  EXPECT_EQ(unparsed.textEnd(), 0u);
  EXPECT_TRUE(unparsed.compounds().empty());
}

// The two forms of a compound made alone: right behind its complex selector when that is what the arena made last,
// else with the complex selector's address before it (also a null one).
TEST(SheetModelCompounds, ACompoundFindsItsComplexSelectorInEitherForm) {
  StyleArena arena;
  StyleDeclarationBlock rule;
  StyleSelectorComplex onStack(&rule);
  auto *made = new (arena) StyleSelectorComplex(&rule);
  const auto isBehind = [](const StyleSelectorSimple &compound, const StyleSelectorComplex *complex) {
    return reinterpret_cast<const std::byte *>(&compound) ==
           reinterpret_cast<const std::byte *>(complex) + sizeof(StyleSelectorComplex);
  };
  const auto first = StyleSelectorSimple::make(arena, made, 0, 1);
  const auto second = StyleSelectorSimple::make(arena, made, 2, 3);
  auto *other = new (arena) StyleSelectorComplex(&rule);
  arena.allocate(16, 8); // room another object took
  const auto afterOther = StyleSelectorSimple::make(arena, other, 0, 3);
  const auto ofStack = StyleSelectorSimple::make(arena, &onStack, 1, 2);
  const auto alone = StyleSelectorSimple::make(arena, nullptr, 0, 2);
  const struct {
    const StyleSelectorSimple *compound;
    const StyleSelectorComplex *complex;
    bool behind;
    uint32_t begin, end;
  } cases[] = {{first.get(), made, true, 0, 1},
               {second.get(), made, false, 2, 3},
               {afterOther.get(), other, false, 0, 3},
               {ofStack.get(), &onStack, false, 1, 2},
               {alone.get(), nullptr, false, 0, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.begin << ".." << c.end);
    EXPECT_EQ(c.compound->complex(), c.complex);
    EXPECT_EQ(isBehind(*c.compound, c.complex), c.behind && c.complex);
    EXPECT_EQ(c.compound->textBegin, c.begin);
    EXPECT_EQ(c.compound->textEnd(), c.end);
    EXPECT_EQ(getSelectorNestingContext(*c.compound), c.complex ? &rule : nullptr);
  }
  delete made;
  delete other;
}

TEST_F(SheetModel, StyleAttributeRulesAnswerForTheirOwnElement) {
  // Each attribute rule keeps its element's name after the name it was given is gone; rules of one element share
  // one kept name.
  const std::u16string names[] = {u"img", u"an-element-with-a-long-name", u"img", u"p"};
  std::vector<const StyleDeclarationBlock *> made;
  for (const std::u16string &name : names) {
    StrStoreEx text;
    text.appendUnicodeString(u"color: red");
    auto given = std::make_unique<std::u16string>(name);
    const size_t before = checker().rules.size();
    checker().parser.parseInlineStyle(text, 0, *given);
    given.reset();
    ASSERT_GT(checker().rules.size(), before);
    made.push_back(&checker().rules[before]);
  }
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->elementName(), names[i]);
    EXPECT_EQ(made[i]->mayMatchElement(names[i]), 1) << csstest::utf8(names[i]);
    EXPECT_EQ(made[i]->mayMatchElement(u"div"), -1) << csstest::utf8(names[i]);
  }
  EXPECT_EQ(made[0]->elementName().data(), made[2]->elementName().data());
  ASSERT_EQ(made[0]->declarations.size(), 1u);
  EXPECT_EQ(made[0]->firstDeclaration(), made[0]->declarations[0]);
}

TEST_F(SheetModel, NestedRulesKnowTheirParent) {
  rule(u"#a, .b { .c { color: red } }");
  StyleDeclarationBlock *nested = nullptr;
  for (StyleDeclarationBlock &r : checker().rules)
    if (r.parentRule()) nested = &r;
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->parentRule()->nestedRules().size(), 1u);
}

} // namespace

namespace {

class SheetModelMarks : public SheetModel {
protected:
  // A rule whose selectors the second pass has checked.
  StyleDeclarationBlock &checkedRule(std::u16string_view css) {
    StyleDeclarationBlock &made = rule(css);
    checker().parser.checkCollectedDeclarations();
    return made;
  }
};

TEST_F(SheetModelMarks, PseudoChecksRecordTheirPartsInTheRule) {
  StyleDeclarationBlock &generated =
      checkedRule(u"p::before, a:visited { color: red }\ndialog::backdrop { background-color: black }");
  const StyleSelectorSimple &visited = *generated.complexSelectors[1]->compounds()[0];
  // What one compound's check records is the whole rule's: the other selector's compound reads it too.
  EXPECT_TRUE(visited.usesBefore());
  EXPECT_FALSE(visited.usesAfter());
  EXPECT_TRUE(generated.wordA & StyleDeclarationBlock::VisitedUsed);
  EXPECT_FALSE(generated.wordA & StyleDeclarationBlock::BackdropUsed);

  const StyleDeclarationBlock &backdrop = checker().rules.back();
  const StyleSelectorSimple &dialog = *backdrop.complexSelectors[0]->compounds()[0];
  EXPECT_TRUE(backdrop.wordA & StyleDeclarationBlock::BackdropUsed);
  EXPECT_FALSE(dialog.usesBefore());
  EXPECT_FALSE(dialog.isMarked());
  EXPECT_FALSE(dialog.inTypeQuietList());
  EXPECT_FALSE(dialog.inSelectorFunctionArgument());
}

TEST_F(SheetModelMarks, ACompoundWithoutARuleRecordsNothing) {
  StyleArena arena;
  const auto alone = StyleSelectorSimple::make(arena, nullptr, 0, 1);
  alone->markBefore();
  alone->markAfter();
  EXPECT_FALSE(alone->usesBefore());
  EXPECT_FALSE(alone->usesAfter());
  EXPECT_FALSE(alone->isMarked());

  StyleDeclarationBlock block;
  StyleSelectorComplex complex(&block);
  const auto inRule = StyleSelectorSimple::make(arena, &complex, 0, 1);
  inRule->markAfter();
  EXPECT_TRUE(inRule->usesAfter());
  block.setRequestFlags(4); // the argument of ::slotted()
  EXPECT_TRUE(inRule->inTypeQuietList());
  block.wordB |= StyleDeclarationBlock::AmpRuntime;
  EXPECT_TRUE(inRule->isMarked());
}

} // namespace

namespace {

class SheetModelCompaction : public SheetModel {};

// The answers of every question of the rule model, in one text.
std::string answersOf(const StyleDeclarationBlock &rule) {
  std::string out;
  auto add = [&](int64_t n) { out += std::to_string(n) + ","; };
  add(rule.mayMatchElement(u"img"));
  add(rule.targetsElement(u"div"));
  add(rule.findPseudoClassSelector(u"hover"));
  for (const auto &complex : rule.complexSelectors) {
    out += "|" + csstest::utf8(complex->text().view());
    for (const auto &compound : complex->compounds()) {
      out += " " + csstest::utf8(compound->typeSelectorText());
      for (const auto list : {compound->classes(), compound->ids(), compound->pseudoClasses(), compound->pseudoElements()})
        for (const StyleSelectorPart &part : list) out += "," + csstest::utf8(compound->partText(part));
      for (const StyleAttributeSelector &attribute : compound->attributes())
        out += "[" + csstest::utf8(attribute.name.text()) + csstest::utf8(attribute.op.text()) +
               csstest::utf8(attribute.value.text()) + "]";
    }
  }
  for (const StyleDeclaration *declaration : rule.declarations)
    out += ";" + csstest::utf8(declaration->nameText()) + ":" + csstest::utf8(declaration->valueText().view());
  return out;
}

TEST_F(SheetModelCompaction, RulesAnswerTheSameAfterShrinking) {
  rule(u"#a, .b { .c > img.x:hover::before, svg|rect[href^=\"#\\61 \"] + div { color: red; width: 1px } }\n"
       u"p.a.b.x#x:not(.y) ~ img, * { *width: 2px; COLOR: blue }\n"
       u"@media screen { a:focus, a:hover { color: green } }\n");
  std::vector<std::string> before;
  for (const StyleDeclarationBlock &made : checker().rules) before.push_back(answersOf(made));
  for (StyleDeclarationBlock &made : checker().rules) made.shrinkToFit();
  ASSERT_EQ(before.size(), checker().rules.size());
  for (size_t i = 0; i < before.size(); ++i) {
    const StyleDeclarationBlock &shrunk = checker().rules[i];
    EXPECT_EQ(answersOf(shrunk), before[i]) << i;
  }
}

} // namespace

// A compound keeps where each kind's group of parts ends however many parts it has (its one part in itself; a
// compound of more parts than 8 bits count keeps the count and the ends apart), and the pseudo-elements the checks
// count in it however many there are.
TEST(SheetModelParts, GroupsHoldTheirPartsAtAnyCount) {
  struct Case {
    uint32_t classes, ids, pseudoClasses, pseudoElements;
  };
  static constexpr Case cases[] = {{0, 0, 0, 0},     {1, 0, 0, 0},     {2, 1, 0, 1},     {250, 1, 1, 1},
                                   {251, 1, 1, 1},   {3, 300, 2, 1},   {0, 0, 0, 300},   {65531, 1, 1, 1},
                                   {65532, 1, 1, 1}, {3, 70000, 2, 1}, {0, 0, 0, 70000}, {0, 0, 0, 126},
                                   {0, 0, 0, 127},   {0, 0, 0, 128}};
  for (const Case &c : cases) {
    const uint32_t counts[4] = {c.classes, c.ids, c.pseudoClasses, c.pseudoElements};
    std::vector<StyleSelectorPart> parts{{7, 0, 0}}; // the type selector first
    std::vector<uint8_t> kinds;
    for (uint8_t kind = 4; kind-- > 0;) // the kinds written in the reverse of their groups' order
      for (uint32_t i = 0; i < counts[kind]; ++i) {
        parts.push_back({i, kind, 0});
        kinds.push_back(kind);
      }
    StyleArena arena;
    const auto compound = StyleSelectorSimple::make(arena, nullptr, 0, 0);
    compound->flags |= StyleSelectorSimple::TypeSelectorPart;
    compound->setParts(arena, parts, kinds);
    const std::span<const StyleSelectorPart> groups[4] = {compound->classes(), compound->ids(),
                                                          compound->pseudoClasses(), compound->pseudoElements()};
    for (uint8_t kind = 0; kind < 4; ++kind) {
      SCOPED_TRACE(testing::Message() << "classes " << c.classes << ", kind " << int{kind});
      ASSERT_EQ(groups[kind].size(), counts[kind]);
      if (counts[kind] == 0) continue;
      EXPECT_EQ(groups[kind].front().length, kind);
      EXPECT_EQ(groups[kind].back().start, counts[kind] - 1); // in source order
    }
    EXPECT_NE(compound->typePart(), nullptr);
    EXPECT_EQ(compound->typePart()->start, 7u);
    EXPECT_EQ(compound->parts().size(), parts.size());
    for (uint32_t i = 0; i < counts[3]; ++i) compound->countPseudoElement();
    EXPECT_EQ(compound->pseudoElementCount(), counts[3]);
  }
}

// A compound's text ends where it was made to end however long the text is (a length of 16 bits or more is kept
// apart).
TEST(SheetModelParts, CompoundTextEndsWhereItWasMadeToEnd) {
  static constexpr uint32_t ranges[][2] = {{0, 0}, {3, 9}, {10, 65534}, {0, 65535}, {1, 65536}, {7, 70007}};
  StyleArena arena;
  for (const auto &range : ranges) {
    const auto compound = StyleSelectorSimple::make(arena, nullptr, range[0], range[1]);
    EXPECT_EQ(compound->textBegin, range[0]);
    EXPECT_EQ(compound->textEnd(), range[1]) << range[0];
  }
}
