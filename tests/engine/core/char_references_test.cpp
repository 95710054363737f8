// The engine's character-reference decoders: decoding by kind of reference and document, unknown references and
// their records, locations of the decoded text, the plain-ampersand rule and the known entity names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/char_tables.h"
#include "base/exception.h"
#include "base/str_store_ex.h"
#include "engine/api/result_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"
#include "msg_test_support.h"

namespace {

using msgtest::utf8;

constexpr uint32_t kValueTextFlags = 0x46; // unknown count, create the list, disallowed code points refused
constexpr uint32_t kXmlValueTextFlags = 0xC6;

// A located text on one line, its first character at the column.
StrStoreEx located(std::u16string_view text, int64_t line = 3, int64_t column = 10) {
  StrStoreEx out;
  if (!text.empty()) out.appendWithLocation(text.data(), text.data() + text.size() - 1, Location{-1, line, column});
  return out;
}

Location locationOf(const StrStoreEx &s, int64_t index) {
  Location at;
  s.getLocation(at, index, StrStoreEx::locationOfRun);
  return at;
}

class CharReferences : public msgtest::MessageList {
protected:
  // Decodes text into plain text with flags; the unknown references stay in list.
  std::u16string toText(std::u16string_view text, uint32_t flags, int64_t *result = nullptr,
                        uint8_t *noCandidate = nullptr) {
    StrStore out;
    const int64_t r = engine.decodeCharacterReferencesToText(located(text), out, &list, noCandidate, flags);
    if (result) *result = r;
    return std::u16string(out.view());
  }
  void addEntity(const char16_t *name) {
    if (!configuration) configuration = std::make_unique<CfgStore>();
    ASSERT_GE(configuration->addEntryEx(CfgStore::tableEntities, name, -1, 0, 0, 0, 0), 0);
    engine.configuration = configuration.get();
  }

  std::unique_ptr<ValEngine::UnknownReferenceList> list;
};

// The value text of every kind of reference in an HTML5 document, an HTML document and an XML document.
TEST_F(CharReferences, DecodesValueTextsByDocument) {
  enum Document { html5, html, xml, strict, xhtmlChanged };
  struct Row {
    Document document;
    const char16_t *value;
    const char16_t *text;
    int64_t unknown;
    uint8_t noCandidate;
  };
  const Row rows[] = {
      {html5, u"a &amp; b", u"a & b", 0, 0},
      {html5, u"&lt;&gt;&quot;&apos;&AMP;", u"<>\"'&", 0, 0},
      {html5, u"&#233;&#x41;&#X42;", u"\u00e9AB", 0, 0},
      {html5, u"&#128512;!", u"\U0001F600!", 0, 0},
      {html5, u"AT&T", u"AT&T", 0, 1},
      {html5, u"a & b && c &", u"a & b && c &", 0, 1},
      {html5, u"&copy 2024", u"&copy 2024", 1, 0},   // a legacy name without ';' is a candidate, not decoded
      {html5, u"x&amp", u"x&amp", 1, 0},
      {html5, u"&bogus;", u"&bogus;", 1, 0},
      {html5, u"a&b;c", u"a&b;c", 1, 0},
      {html5, u"&#0;", u"&#0;", 1, 0},
      {html5, u"&#x;&#;", u"&#x;&#;", 2, 0},
      {html5, u"&#xD800;&#xDFFF;", u"&#xD800;&#xDFFF;", 2, 0}, // surrogates are disallowed
      {html5, u"&#x10FFFF;&#xFFFE;&#1;&#x80;", u"&#x10FFFF;&#xFFFE;&#1;&#x80;", 4, 0},
      {html5, u"&#x110000;&#99999999999999999999999;", u"&#x110000;&#99999999999999999999999;", 2, 0},
      {html5, u"&#9;&#10;&#12;", u"\t\n\f", 0, 0},
      {html5, u"&nbsp;", u"\u00a0", 0, 0},
      {html5, u"", u"", 0, 1},
      {html5, u"no references", u"no references", 0, 1},
      {html, u"AT&T", u"AT&T", 1, 0}, // outside HTML5 every '&' before a letter is a reference
      {html, u"a & b", u"a & b", 1, 0},
      {html, u"&#X41;", u"A", 0, 0},
      {xml, u"&#X41;", u"&#X41;", 1, 0},
      {xml, u"&#x41;", u"A", 0, 0},
      {xml, u"a & b", u"a & b", 1, 0}, // every '&' is a reference start; no ';' follows
      {strict, u"AT&T", u"AT&T", 1, 0},
      {strict, u"a & b", u"a & b", 1, 0},
      {xhtmlChanged, u"&copy;&amp;", u"&copy;&", 1, 0},
      // Named references with and without ";" outside HTML5, in strict mode and in XML; numeric ones everywhere.
      {html, u"&copy;&amp;", u"\u00a9&", 0, 0},
      {html, u"&copy 2024", u"&copy 2024", 1, 0},
      {strict, u"&copy;", u"\u00a9", 0, 0},
      {strict, u"&copy 2024", u"&copy 2024", 1, 0},
      {strict, u"x&amp", u"x&amp", 1, 0},
      {xml, u"&copy;", u"\u00a9", 0, 0},
      {xml, u"&amp x", u"&amp x", 1, 0},
      {html, u"&#233;&#x41;", u"\u00e9A", 0, 0},
      {xml, u"&#233;&#65;", u"\u00e9A", 0, 0},
      {xml, u"&#0;", u"&#0;", 1, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.value));
    engine.html5Document = row.document == html5 || row.document == strict ? 1 : 0;
    engine.xmlDocument = row.document == xml || row.document == xhtmlChanged ? 1 : 0;
    engine.xhtmlAsXmlSettingsChanged = row.document == xhtmlChanged ? 1 : 0;
    setFlag(1002, 0x40, row.document == strict);
    uint32_t flags = engine.xmlDocument ? kXmlValueTextFlags : kValueTextFlags;
    if (engine.xhtmlAsXmlSettingsChanged) flags |= 0x20;
    int64_t unknown = -1;
    uint8_t noCandidate = 9;
    list.reset();
    EXPECT_EQ(utf8(toText(row.value, flags, &unknown, &noCandidate)), utf8(row.text));
    EXPECT_EQ(unknown, row.unknown);
    EXPECT_EQ(noCandidate, row.noCandidate);
    EXPECT_EQ(list ? static_cast<int64_t>(list->inarray) : 0, row.unknown);
  }
}

TEST_F(CharReferences, ResultsByFlags) {
  struct Row {
    const char16_t *value;
    uint32_t flags;
    int64_t result;
  };
  const Row rows[] = {
      {u"&amp;&bogus;&lt;", 0x2, 1}, {u"&amp;&bogus;&lt;", 0x10, 2}, {u"&amp;&bogus;&lt;", 0x12, 1},
      {u"&amp;&bogus;&lt;", 0x0, 0}, {u"plain", 0x0, 1},            {u"plain", 0x1, 1},
      {u"plain", 0x2, 0},            {u"plain", 0x10, 0},          {u"AT&T", 0x1, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.value));
    StrStoreEx out;
    EXPECT_EQ(engine.decodeCharacterReferences(located(row.value), out, nullptr, row.flags), row.result);
    int64_t result = -1;
    toText(row.value, row.flags, &result);
    EXPECT_EQ(result, row.result);
  }
}

TEST_F(CharReferences, OptionsOfOneReference) {
  struct Row {
    const char16_t *value;
    uint32_t flags;
    const char16_t *text;
  };
  const Row rows[] = {
      {u"a&nbsp;b", 0x8, u"a b"},
      {u"a&nbsp;b", 0x0, u"a\u00a0b"},
      {u"&copy;&lt;", 0x20, u"&copy;<"},
      {u"&#X41;&#x41;", 0x80, u"&#X41;A"},
      {u"&#xD800;", 0x0, u"\ufffd"},                        // without the refusal a surrogate gives U+FFFD
      {u"&#99999999999999999999999999;", 0x0, u"\ufffd"},  // digits beyond any code point: no overflow
      {u"&#0;", 0x0, u"&#0;"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.value));
    EXPECT_EQ(utf8(toText(row.value, row.flags)), utf8(row.text));
  }
  // A very long run of digits.
  std::u16string huge = u"&#" + std::u16string(100000, u'9') + u";";
  EXPECT_EQ(utf8(toText(huge, 0x0)), utf8(u"\ufffd"));
  int64_t unknown = 0;
  EXPECT_EQ(toText(huge, kValueTextFlags, &unknown), huge);
  EXPECT_EQ(unknown, 1);
}

// A decoded reference keeps the location of its '&' with the length of what follows it; the other characters keep
// their own.
TEST_F(CharReferences, LocatedTextKeepsSourceLocations) {
  StrStoreEx out;
  EXPECT_EQ(engine.decodeCharacterReferences(located(u"a &amp; b"), out, nullptr, 0x10), 1);
  ASSERT_EQ(utf8(out.view()), "a & b");
  struct Expected {
    int64_t index, line, column;
  };
  for (const Expected &e : {Expected{0, 3, 10}, Expected{1, 3, 11}, Expected{2, 3, 12}, Expected{3, 3, 17},
                            Expected{4, 3, 18}}) {
    const Location at = locationOf(out, e.index);
    EXPECT_EQ(at.line, e.line) << e.index;
    EXPECT_EQ(at.column, e.column) << e.index;
  }
  EXPECT_EQ(locationOf(out, 2).length, 4);

  // Two source lines; a reference at the start of the second; a pair of surrogates from one reference.
  StrStoreEx source = located(u"ab&lt;", 3, 10);
  const std::u16string second = u"&gt;c&#128512;d";
  source.appendWithLocation(second.data(), second.data() + second.size() - 1, Location{-1, 4, 1});
  EXPECT_EQ(engine.decodeCharacterReferences(source, out, nullptr, 0x10), 3);
  ASSERT_EQ(utf8(out.view()), utf8(u"ab<>c\U0001F600d"));
  struct Placed {
    int64_t index, line, column, length;
  };
  for (const Placed &e : {Placed{1, 3, 11, -2}, Placed{2, 3, 12, 3}, Placed{3, 4, 1, 3}, Placed{4, 4, 5, -2},
                          Placed{5, 4, 6, 8}, Placed{7, 4, 15, -2}}) {
    const Location at = locationOf(out, e.index);
    EXPECT_EQ(at.line, e.line) << e.index;
    EXPECT_EQ(at.column, e.column) << e.index;
    if (e.length != -2) {
      EXPECT_EQ(at.length, e.length) << e.index;
    }
  }

  // Decoding into the source itself.
  StrStoreEx same = located(u"x&amp;y", 1, 1);
  engine.decodeCharacterReferences(same, same, nullptr, 0x1);
  EXPECT_EQ(utf8(same.view()), "x&y");
  EXPECT_EQ(locationOf(same, 2).column, 7);

  // Nothing decoded: a full copy with the locations.
  EXPECT_EQ(engine.decodeCharacterReferences(located(u"&bogus; x", 2, 5), out, nullptr, 0x2), 1);
  EXPECT_EQ(utf8(out.view()), "&bogus; x");
  EXPECT_EQ(locationOf(out, 8).column, 13);
}

TEST_F(CharReferences, RecordsUnknownReferencesWithTheirPlaces) {
  engine.html5Document = 0; // "&T" is a reference start
  const StrStoreEx source = located(u"x &bogus; y &#0; &123; &T", 5, 20);
  StrStoreEx out;
  // No list without the create flag; with it, one record per unknown reference.
  EXPECT_EQ(engine.decodeCharacterReferences(source, out, &list, 0x2), 4);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(engine.decodeCharacterReferences(source, out, &list, 0x6), 4);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->inarray, 4u);
  struct Record {
    const char *text;
    int64_t column, length;
  };
  // The located decoder measures "&123;" as no reference name (the '&' alone).
  const Record expected[] = {{"&bogus;", 22, 7}, {"&#0;", 32, 4}, {"&", 37, 1}, {"&T", 43, 2}};
  for (uint64_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(utf8((*list)[i]->text.view()), expected[i].text);
    EXPECT_EQ((*list)[i]->location.line, 5);
    EXPECT_EQ((*list)[i]->location.column, expected[i].column);
    EXPECT_EQ((*list)[i]->location.length, expected[i].length);
  }
  // The plain-text decoder also takes a numeric form without '#'; a given list is appended to.
  StrStore text;
  EXPECT_EQ(engine.decodeCharacterReferencesToText(source, text, &list, nullptr, 0x2), 4);
  ASSERT_EQ(list->inarray, 8u);
  EXPECT_EQ(utf8((*list)[6]->text.view()), "&123;");
  EXPECT_EQ((*list)[6]->location.length, 5);
}

TEST_F(CharReferences, KnownEntityNamesAreNotCounted) {
  addEntity(u"bogus");
  addEntity(u"Shy");
  engine.html5Document = 0; // "&bogus x;" and "&bogus" are reference starts
  struct Row {
    const char16_t *value;
    int64_t unknown;
  };
  const Row rows[] = {{u"&bogus;", 0}, {u"&BOGUS;", 1}, {u"&Shy;", 0}, {u"&bogus x;", 1}, {u"&bogus", 1}};
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.value));
    int64_t unknown = -1;
    EXPECT_EQ(utf8(toText(row.value, kValueTextFlags, &unknown)), utf8(row.value));
    EXPECT_EQ(unknown, row.unknown);
  }
  EXPECT_TRUE(engine.isKnownEntityName(u"bogus"));
  EXPECT_FALSE(engine.isKnownEntityName(u"bogu"));
  EXPECT_FALSE(engine.isKnownEntityName(u"shy"));
  EXPECT_FALSE(engine.isKnownEntityName(u"amp")); // the configuration alone decides outside the XML settings
  EXPECT_FALSE(engine.isKnownEntityName(std::u16string(300, u'a')));
  // With the XHTML-as-XML settings changed only the five XML names are known.
  engine.xhtmlAsXmlSettingsChanged = 1;
  EXPECT_FALSE(engine.isKnownEntityName(u"bogus"));
  for (const char16_t *name : {u"quot", u"amp", u"apos", u"lt", u"gt"}) EXPECT_TRUE(engine.isKnownEntityName(name));
  // A disallowed numeric reference is not taken for a name, even one the configuration knows.
  engine.xhtmlAsXmlSettingsChanged = 0;
  addEntity(u"#1");
  int64_t unknown = -1;
  toText(u"&#1;", kValueTextFlags, &unknown);
  EXPECT_EQ(unknown, 1);
  toText(u"&#1;", 0x2, &unknown);
  EXPECT_EQ(unknown, 0); // without the refusal the failed reference is looked up by name
}

TEST_F(CharReferences, PlainAmpersands) {
  struct Row {
    const char16_t *text;
    bool plain;
  };
  // isBareAmpersand's rule, in an HTML5 document.
  const Row rows[] = {{u"& b", true},     {u"&T", true},      {u"&T;", false},  {u"&#1", false},
                      {u"&ampx", false},  {u"&notit", false}, {u"&x9;", false}, {u"&9x", true},
                      {u"&", true},       {u"&Aacutex", false}, {u"&middotx", false}, {u"&q", true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.text));
    EXPECT_EQ(engine.isPlainAmpersand(row.text, nullptr), row.plain);
  }
  EXPECT_FALSE(engine.isPlainAmpersand(nullptr, nullptr));
  // Only in an HTML5 document that is not XML, with strict ampersands off and no XML declaration.
  engine.xmlDocument = 1;
  EXPECT_FALSE(engine.isPlainAmpersand(u"& b", nullptr));
  engine.xmlDocument = 0;
  engine.html5Document = 0;
  EXPECT_FALSE(engine.isPlainAmpersand(u"& b", nullptr));
  engine.html5Document = 1;
  setFlag(1002, 0x40, true);
  EXPECT_FALSE(engine.isPlainAmpersand(u"& b", nullptr));
  setFlag(1002, 0x40, false);
  ResultClass result;
  result.counters.resize(ResultClass::counterCount, 0);
  engine.run.result = &result;
  EXPECT_TRUE(engine.isPlainAmpersand(u"& b", nullptr));
  result.counters[17] = 1;
  EXPECT_FALSE(engine.isPlainAmpersand(u"& b", nullptr));
  // A result with too few counters raises the counters' exception.
  result.counters.count = 17;
  EXPECT_THROW(engine.isPlainAmpersand(u"& b", nullptr), Exception);
  engine.run.result = nullptr;
}

// The names HTML accepts without ';' are no longer than the prefixes the plain-ampersand test looks up.
TEST_F(CharReferences, LegacyNamesAreShort) {
  for (const char16_t *name : legacyCharacterReferenceNames()) EXPECT_LE(std::u16string_view(name).size(), 6u);
}

TEST_F(CharReferences, DecodesInPlace) {
  struct Row {
    const char16_t *text;
    const char16_t *decoded;
    int64_t result; // flags 0x3: the unknown count
  };
  const Row rows[] = {
      {u"a &amp;lt; b", u"a &lt; b", 0}, // one level only
      {u"&bogus; &amp;", u"&bogus; &", 1},
      {u"&#xD800;", u"\ufffd", 0}, // the refusal of disallowed code points is not used in place
      {u"AT&T", u"AT&T", 0},
      {u"plain", u"plain", 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.text));
    StrStore text(row.text);
    EXPECT_EQ(engine.decodeCharacterReferencesInPlace(text, 0x3 | 0x40), row.result);
    EXPECT_EQ(utf8(text.view()), utf8(row.decoded));
  }
}

// A text without a reference is copied into the destination's block; nothing else is made.
TEST_F(CharReferences, TextWithoutReferencesIsCopied) {
  StrStore text;
  text.reserve(64);
  const char16_t *block = text.c_str();
  uint8_t noCandidate = 0;
  EXPECT_EQ(engine.decodeCharacterReferencesToText(located(u"no reference here"), text, &list, &noCandidate,
                                                   kValueTextFlags),
            0);
  EXPECT_EQ(text.c_str(), block);
  EXPECT_EQ(noCandidate, 1);
  EXPECT_EQ(list, nullptr);
  StrStore inPlace(u"no reference");
  const char16_t *inPlaceBlock = inPlace.c_str();
  engine.decodeCharacterReferencesInPlace(inPlace, 0x3);
  EXPECT_EQ(inPlace.c_str(), inPlaceBlock);
  // Unknown references only: the text is left as it is.
  StrStore unknownOnly(u"&bogus;");
  const char16_t *unknownBlock = unknownOnly.c_str();
  engine.decodeCharacterReferencesInPlace(unknownOnly, 0x3);
  EXPECT_EQ(unknownOnly.c_str(), unknownBlock);
}

} // namespace
