// The values and names of tag parts: value text and decoded value, comparisons, the server-side test, marks, the
// framework prefixes, unquoted values and the style attribute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exception.h"
#include "engine/core/document_checkers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/core/msg_test_support.h"

namespace {

using msgtest::utf8;

// A checker of the markup area that finds "!PHP!" and counts its calls; a style checker that records its calls.
class PlaceholderChecker : public MarkupChecker {
public:
  bool containsServerSideCode(const ValEngine &, std::u16string_view text, ServerCodePlace place) override {
    ++calls;
    lastPlace = place;
    return text.find(u"!PHP!") != std::u16string_view::npos;
  }
  int calls = 0;
  ServerCodePlace lastPlace = ServerCodePlace::whole;
};

class RecordingStyleChecker : public StyleSheetChecker {
public:
  const StyleSource *parseInlineStyle(ValEngine &, const StrStoreEx &declarations, const StrStore &elementName,
                                      uint32_t parseFlags) override {
    if (fail) throw Exception(u"boom");
    texts.push_back(utf8(declarations.view()));
    elements.push_back(utf8(elementName.view()));
    flags.push_back(parseFlags);
    Location at;
    declarations.getLocation(at, int64_t{0}, StrStoreEx::locationOfRun);
    firstColumn = at.column;
    return handle;
  }
  // What the checker answers for a parsed style attribute: markup keeps it with the tag, never dereferenced here.
  const StyleSource *handle = reinterpret_cast<const StyleSource *>(&firstColumn);
  std::vector<std::string> texts, elements;
  std::vector<uint32_t> flags;
  int64_t firstColumn = 0;
  bool fail = false;
};

class TagValues : public msgtest::MessageList {
protected:
  void SetUp() override {
    msgtest::MessageList::SetUp();
    markupRunOf(engine).currentToken->attachEngine(&engine);
    token().resetTag();
    token().tagParts.create(0)->name.appendWithLocation(u"p", u"p", Location{-1, 1, 2});
  }
  void TearDown() override {
    registerDocumentCheckers(DocumentCheckers{});
    msgtest::MessageList::TearDown();
  }
  TokenRecord &token() { return *markupRunOf(engine).currentToken; }
  // Attribute part n with a name at column 10 of line 1 and, unless value is null, a value from column 20 on.
  TagDis &attribute(int64_t n, const char16_t *name, const char16_t *value, int32_t quoteKind = 1) {
    TagDis *part = token().tagParts.create(n);
    const std::u16string_view nameText(name);
    if (!nameText.empty())
      part->name.appendWithLocation(name, name + nameText.size() - 1, Location{-1, 1, 10});
    part->quoteKind = quoteKind;
    if (value) {
      part->hasValue = 1;
      const std::u16string_view valueText(value);
      if (valueText.empty()) part->value.setLocationAt(0, Location{0, 1, 20});
      else part->value.appendWithLocation(value, value + valueText.size() - 1, Location{-1, 1, 20});
      part->computeValueText();
    }
    return *part;
  }
};

TEST_F(TagValues, ValueTextAndDecodedValue) {
  TagDis &amp = attribute(1, u"title", u"a &amp; b");
  EXPECT_EQ(utf8(amp.valueText().view()), "a & b");
  EXPECT_EQ(amp.unknownReferenceCount, 0);
  EXPECT_EQ(amp.flags & TagDis::valueAsWritten, 0u);
  const StrStoreEx *decoded = amp.getDecodedValue();
  ASSERT_EQ(decoded, &amp.decodedValue);
  EXPECT_EQ(utf8(decoded->view()), "a & b");
  Location at;
  decoded->getLocation(at, int64_t{2}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.column, 22);
  EXPECT_EQ(at.length, 4);
  EXPECT_EQ(amp.getDecodedText(), &amp.decodedValue);
  EXPECT_EQ(amp.getDecodedValue(), &amp.decodedValue); // still valid: not rebuilt

  // Plain ampersands of an HTML5 document: taken as written.
  TagDis &plain = attribute(2, u"title", u"AT&T");
  EXPECT_EQ(utf8(plain.valueText().view()), "AT&T");
  EXPECT_NE(plain.flags & TagDis::valueAsWritten, 0u);
  EXPECT_EQ(plain.unknownReferenceCount, 0);
  EXPECT_EQ(plain.getDecodedValue(), &plain.value);

  // Strict ampersands: "&T" is an unknown reference, its place kept in the value.
  setFlag(1002, 0x40, true);
  TagDis &strict = attribute(3, u"title", u"AT&T");
  EXPECT_EQ(strict.unknownReferenceCount, 1);
  ASSERT_EQ(strict.unknownReferences.size(), 1u);
  EXPECT_EQ(strict.unknownReferences[0].start, 2u);
  EXPECT_EQ(strict.unknownReferences[0].length, 2u);
  EXPECT_EQ(ValEngine::unknownReferenceLocation(strict.value, 2, 2).column, 22);
  // Computing again describes the value once.
  strict.computeValueText();
  EXPECT_EQ(strict.unknownReferences.size(), 1u);
  EXPECT_EQ(strict.getDecodedValue(), &strict.value); // nothing decoded: the value as written
  setFlag(1002, 0x40, false);

  // An empty value and a value without references.
  TagDis &empty = attribute(4, u"alt", u"");
  EXPECT_EQ(empty.valueText().length, 0u);
  EXPECT_EQ(empty.getDecodedValue(), &empty.value);
  TagDis &none = attribute(5, u"alt", u"x y");
  EXPECT_EQ(utf8(none.getDecodedText()->view()), "x y");
  EXPECT_EQ(none.getDecodedText(), &none.value); // no ampersand: the value itself, no copy
  EXPECT_EQ(none.decodedValue.length, 0u);
  // The value text is read in place too: a value without ampersand and one taken as written are not copied.
  EXPECT_EQ(none.valueText().c_str(), none.value.c_str());
  EXPECT_EQ(plain.valueText().c_str(), plain.value.c_str());
  EXPECT_NE(amp.valueText().c_str(), amp.value.c_str());
  // Once the value text is no longer the value's text, the decoded form is rebuilt from the value.
  none.setValueText(u"changed");
  EXPECT_EQ(none.getDecodedText(), &none.decodedValue);
  EXPECT_EQ(utf8(none.getDecodedText()->view()), "x y");
}

TEST_F(TagValues, ValueTextByDocument) {
  struct Row {
    uint8_t xml;
    uint8_t xhtmlChanged;
    const char16_t *value;
    const char16_t *text;
    int64_t unknown;
    const char16_t *decodedText; // getDecodedText
  };
  const Row rows[] = {
      {0, 0, u"&#X41;", u"A", 0, u"A"},
      {1, 0, u"&#X41;", u"&#X41;", 1, u"A"},
      {0, 0, u"&#0;", u"&#0;", 1, u"&#0;"},
      {0, 0, u"&bogus;", u"&bogus;", 1, u"&bogus;"},
      {1, 1, u"&copy;&amp;", u"&copy;&", 1, u"\u00a9&"},
  };
  int64_t n = 1;
  for (const Row &row : rows) {
    SCOPED_TRACE(utf8(row.value));
    engine.xmlDocument = row.xml;
    engine.xhtmlAsXmlSettingsChanged = row.xhtmlChanged;
    TagDis &part = attribute(n++, u"title", row.value);
    EXPECT_EQ(utf8(part.valueText().view()), utf8(row.text));
    EXPECT_EQ(part.unknownReferenceCount, row.unknown);
    EXPECT_EQ(utf8(part.getDecodedText()->view()), utf8(row.decodedText));
  }
}

TEST_F(TagValues, MessageAndValidatedMarks) {
  TagDis &part = attribute(1, u"width", u"10px");
  part.flags = 0;
  part.valueChecked = 1;
  EXPECT_EQ(part.noteValueMessage(132, 0), 1);
  EXPECT_EQ(part.flags, uint32_t{TagDis::valueNotedB});
  EXPECT_EQ(part.valueChecked, 0);
  EXPECT_EQ(part.noteValueMessage(2022081900, 1), 2);
  EXPECT_EQ(part.flags, uint32_t{TagDis::valueNotedA | TagDis::valueNotedB});
  EXPECT_EQ(part.noteValueMessage(132, 0), 0); // already there: its index
  EXPECT_EQ(part.noteValueMessage(2022081900, 0), 1);
  EXPECT_EQ(part.reportedMessages.count, 2);

  struct Row {
    uint32_t marks;
    uint8_t validated, valueChecked;
    uint32_t flags;
  };
  const Row rows[] = {{0x1, 1, 0, 0}, {0x2, 0, 1, 0}, {0x4, 0, 0, 0x4}, {0x8, 0, 0, 0x20}, {0xF, 1, 1, 0x24}};
  int64_t n = 2;
  for (const Row &row : rows) {
    SCOPED_TRACE(row.marks);
    TagDis &p = attribute(n++, u"x", u"y");
    p.setValidated(row.marks);
    EXPECT_EQ(p.validated, row.validated);
    EXPECT_EQ(p.valueChecked, row.valueChecked);
    EXPECT_EQ(p.flags & ~uint32_t{TagDis::valueAsWritten}, row.flags);
  }
}

TEST_F(TagValues, FrameworkPrefixes) {
  struct Row {
    const char16_t *name;
    const char *plain;      // without framework support
    const char *frameworks; // with it
  };
  const Row rows[] = {
      {u"x-ng-click", "x-ng-click", "ng-click"},   {u"X-NG-Click", "X-NG-Click", "NG-Click"},
      {u"data-hx-get", "hx-get", "hx-get"},        {u"DATA-SSE-connect", "SSE-connect", "SSE-connect"},
      {u"data-ws-send", "ws-send", "ws-send"},     {u"data-ng-click", "data-ng-click", "ng-click"},
      {u"data-hello", "data-hello", "data-hello"}, {u"data-sx", "data-sx", "data-sx"},
      {u"ng:model", "ng:model", "ng-model"},       {u"Ng:model", "Ng:model", "Ng:model"},
      {u"data-", "data-", "data-"},                {u"", "", ""},
      {u"Data-Hx-get", "Hx-get", "Hx-get"},        {u"hx-get", "hx-get", "hx-get"},
      {u"\u00e9data-hx-x", "\u00e9data-hx-x", "\u00e9data-hx-x"},
  };
  for (bool frameworks : {false, true}) {
    setFlag(1035, 0x100, frameworks);
    int64_t n = 1;
    for (const Row &row : rows) {
      SCOPED_TRACE(utf8(row.name));
      TagDis &part = attribute(n++, row.name, nullptr);
      part.rewriteFrameworkPrefix();
      const std::string expected = frameworks ? row.frameworks : row.plain;
      EXPECT_EQ(utf8(part.name.view()), expected);
      const bool rewritten = expected != utf8(row.name);
      EXPECT_EQ((part.flags & TagDis::nameRewritten) != 0, rewritten);
      ASSERT_EQ(part.nameAsWritten != nullptr, rewritten);
      if (!rewritten) continue;
      EXPECT_EQ(utf8(part.nameAsWritten->view()), utf8(row.name));
      // The rest of the name keeps its place.
      Location at;
      part.name.getLocation(at, int64_t{0}, StrStoreEx::locationOfRun);
      EXPECT_EQ(at.column, 10 + static_cast<int64_t>(utf8(row.name).size() - expected.size()));
    }
  }
}

TEST_F(TagValues, SetName) {
  TagDis &part = attribute(1, u"title", nullptr);
  part.setName(u"data-hx-post");
  EXPECT_EQ(utf8(part.name.view()), "hx-post");
  EXPECT_FALSE(part.name.hasLocationData());
  ASSERT_NE(part.nameAsWritten, nullptr);
  EXPECT_EQ(utf8(part.nameAsWritten->view()), "data-hx-post");
  part.setName(u"lang");
  EXPECT_EQ(utf8(part.name.view()), "lang");
  // The element name is not an attribute name.
  TagDis *element = token().tagParts.part(0);
  element->setName(u"data-hx-x");
  EXPECT_EQ(utf8(element->name.view()), "data-hx-x");
  EXPECT_EQ(element->flags & TagDis::nameRewritten, 0u);
}

TEST_F(TagValues, StyleAttributeIsParsedOncePerTag) {
  RecordingStyleChecker styles;
  DocumentCheckers checkers;
  checkers.styleSheets = &styles;
  registerDocumentCheckers(checkers);
  attribute(1, u"id", u"x");
  attribute(2, u"STYLE", u"content: &quot;a&quot;");

  // The option is off: nothing is parsed, and the tag counts as done.
  setFlag(1022, 0x1, false);
  setFlag(1022, 0x10000, false);
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
  EXPECT_TRUE(styles.texts.empty());
  EXPECT_EQ(token().tagParts.parsedInlineStyle(), nullptr);
  token().tagParts.flags = 0;
  setFlag(1022, 0x1, true);
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
  ASSERT_EQ(styles.texts.size(), 1u);
  EXPECT_EQ(styles.texts[0], "content: \"a\"");
  EXPECT_EQ(styles.elements[0], "p");
  EXPECT_EQ(styles.flags[0], 0x40000u);
  EXPECT_EQ(styles.firstColumn, 20);
  // The tag keeps the handle the checker answered.
  EXPECT_EQ(token().tagParts.parsedInlineStyle(), styles.handle);

  // Asked by a program: only with settings group 1022 bit 0x10000.
  token().tagParts.flags = 0;
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, styleFromProgram);
  EXPECT_EQ(styles.texts.size(), 1u);
  token().tagParts.flags = 0;
  setFlag(1022, 0x10000, true);
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, styleFromProgram);
  ASSERT_EQ(styles.texts.size(), 2u);
  EXPECT_EQ(styles.flags[1], 0xC0000u);

  // A tag without a style attribute.
  token().resetTag();
  token().tagParts.create(0);
  attribute(1, u"class", u"x");
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
  EXPECT_EQ(styles.texts.size(), 2u);

  // A failure of the checker names this operation.
  token().resetTag();
  attribute(1, u"style", u"x");
  styles.fail = true;
  try {
    setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(utf8(e.message()).rfind("2011041106 in setTagDisStyleSsg(): ", 0), 0u) << utf8(e.message());
  }
}

} // namespace
