// The XML writer: lines, indentation, escaping, declarations, the structure dump, and a byte-exact round trip of an
// options export through the reader and the writer.
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store_ex.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::u16string str(const StrStore &s) { return std::u16string(s.view()); }

// The tree written into a fresh store from depth 0, lines joined by LF.
std::u16string written(const KZNodeClass &node, uint32_t options = 0) {
  FileStore store;
  node.writeToFileStore(store, 0, options);
  StrStore text;
  store.getAllText(text, 0);
  return str(text);
}

KZNodeClass *child(KZNodeClass &parent, const char16_t *name) { return parent.getOrAddChildElement(name, 0); }

KZNodeClass *text(KZNodeClass &parent, const char16_t *content, uint32_t options = 0) {
  KZNodeClass *node = parent.getOrAddChildElement(nullptr, 0);
  StrStoreEx s;
  s.setString(content);
  node->setText(&s, options);
  return node;
}

StrStoreEx locatedName(const char16_t *name, int64_t line) {
  StrStoreEx s;
  Location at;
  at.line = line;
  at.column = 1;
  std::u16string_view v(name);
  s.appendWithLocation(v.data(), v.data() + v.size() - 1, at);
  return s;
}

TEST(XmlWriter, SaveToFileWithDeclarations) {
  KZNodeClass root;
  root.setElementName(StrStore(u"root"));
  child(root, u"child");
  std::string dir = testenv::freshDir("writer");
  std::u16string utf8Path = u16::fromUtf8(dir + "/utf8.xml");
  ASSERT_EQ(root.saveToFile(utf8Path.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), 0);
  EXPECT_EQ(testenv::readFile(dir + "/utf8.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root>\r\n <child />\r\n</root>\r\n");

  std::u16string utf16Path = u16::fromUtf8(dir + "/utf16.xml");
  ASSERT_EQ(root.saveToFile(utf16Path.c_str(), 1200, 0, 0, xmlWriteUtf8Declaration), 0);
  std::string bytes = testenv::readFile(dir + "/utf16.xml");
  std::u16string decoded;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    decoded += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  EXPECT_EQ(decoded, u"<?xml version=\"1.0\"?>\r\n<root>\r\n <child />\r\n</root>\r\n");

  // Without a declaration option the tree alone is written.
  ASSERT_EQ(root.saveToFile(utf8Path.c_str(), 65001, 0, 0, 0), 0);
  EXPECT_EQ(testenv::readFile(dir + "/utf8.xml"), "<root>\r\n <child />\r\n</root>\r\n");

  std::u16string badPath = u16::fromUtf8(dir + "/missing/folder/x.xml");
  EXPECT_EQ(root.saveToFile(badPath.c_str(), 65001, 0, 0, 1), -100);

  EXPECT_EQ(std::u16string(xmlDeclarationText(1)), u"<?xml version=\"1.0\"?>");
  EXPECT_EQ(std::u16string(xmlDeclarationText(2)), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(xmlDeclarationText(3), nullptr);
}

// A write that fails part way (here: the file may not grow beyond a limit smaller than the new text) leaves the old
// file byte for byte as it was, and leaves no scratch file beside it.
TEST(XmlWriter, AFailedSaveKeepsTheOldFile) {
  const std::string dir = testenv::freshDir("atomic");
  const std::string path = dir + "/msgidcfg.xml";
  const std::string old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<msgidcfgset>\r\n</msgidcfgset>\r\n";
  testenv::writeFile(path, old);
  KZNodeClass root;
  root.setElementName(StrStore(u"msgidcfgset"));
  for (int i = 0; i < 200; ++i)
    child(root, u"msgidcfg")->addAttributeString(u"id", u"2026123130");
  {
    testenv::FileSizeLimit limit(old.size() + 16);
    EXPECT_EQ(root.saveToFile(u16::fromUtf8(path).c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), -100);
  }
  EXPECT_EQ(testenv::readFile(path), old);
  size_t entries = 0;
  for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1u);

  // Without the limit the same save replaces the file.
  ASSERT_EQ(root.saveToFile(u16::fromUtf8(path).c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), 0);
  EXPECT_GT(testenv::readFile(path).size(), old.size() + 16);
}

TEST(XmlWriter, ElementsTextsAndEscaping) {
  struct Case {
    const char *name;
    std::unique_ptr<KZNodeClass> tree;
    uint32_t options;
    std::u16string text;
  };
  auto make = [](const char16_t *name) {
    auto node = std::make_unique<KZNodeClass>();
    node->setElementName(StrStore(name));
    return node;
  };
  Case cases[] = {
      {"attribute escaping", make(u"a"), 0, u"<a v=\"a&amp;b&lt;c>d&quot;e'\" />"},
      {"text escaping", make(u"t"), 0, u"<t>a&amp;b&lt;c&gt;d\"e'</t>"},
      {"text and elements", make(u"p"), 0, u"<p>one \n <b>bold</b>\n</p>"},
      {"implied end", make(u"a"), 0, u"<a></a>"},
      {"name-only entry", make(u"input"), 0, u"<input disabled type=\"checkbox\" />"},
      {"nested", make(u"r"), 0, u"<r>\n <g>\n  <x />\n </g>\n</r>"},
      {"space before end", make(u"r"), xmlWriteSpaceBeforeEnd, u"<r>\n <g>\n  <x /> </g> </r>"},
      {"inline", make(u"r"), 0, u"<r><g><x /></g></r>"},
      {"comments and CDATA", make(u"a"), 0, u"<a><!-- c --><!-- x --><![CDATA[<b>&]]></a>"},
      {"comment lines", make(u"r"), 0, u"<r><!--one\ntwo-->\n</r>"},
      {"text lines", make(u"r"), 0, u"<r>a &amp; b\nc &lt; d\n</r>"},
      {"attribute line breaks and TAB", make(u"a"), 0, u"<a v=\"1&#10;2&#13;&#10;3&#13;4&#9;5\" />"},
  };
  cases[0].tree->addAttributeString(u"v", u"a&b<c>d\"e'");
  text(*cases[1].tree, u"a&b<c>d\"e'");
  text(*cases[2].tree, u"one ");
  text(*child(*cases[2].tree, u"b"), u"bold");
  cases[3].tree->flags |= KZNodeClass::closedByImpliedEnd;
  cases[4].tree->addAttributeNameOnly(u"disabled");
  cases[4].tree->addAttributeString(u"type", u"checkbox");
  for (int i : {5, 6, 7}) child(*child(*cases[i].tree, u"g"), u"x");
  cases[7].tree->flags |= KZNodeClass::inlineNode;
  text(*cases[8].tree, u" c ", 1);
  text(*cases[8].tree, u"!-- x --", 1 | 2);
  text(*cases[8].tree, u"<b>&", 8);
  KZNodeClass *lines = cases[9].tree->getOrAddChildElement(nullptr, 0);
  lines->setTextLines(StrStore(u"one\ntwo"));
  lines->flags |= KZNodeClass::comment;
  cases[10].tree->getOrAddChildElement(nullptr, 0)->setTextLines(StrStore(u"a & b\nc < d"));
  cases[11].tree->addAttributeString(u"v", u"1\n2\r\n3\r4\t5");
  for (const Case &c : cases) EXPECT_EQ(written(*c.tree, c.options), c.text) << c.name;
}

TEST(XmlWriter, RootOfChildrenWritesThemAtDepthZero) {
  KZNodeClass root;
  child(root, u"first");
  child(*child(root, u"second"), u"inner");
  EXPECT_EQ(written(root), u"<first />\n<second>\n <inner />\n</second>");
  StrStore out;
  KZNodeClass::appendNodeToStrStore(out, &root);
  EXPECT_EQ(str(out), u"<first />\n  <second>\n   <inner />\n  </second>"); // from depth 2
}

TEST(XmlWriter, StructureDump) {
  KZNodeClass root;
  KZNodeClass *htmlNode = root.appendChildElement(locatedName(u"html", 1));
  htmlNode->addAttributeString(u"lang", u"en");
  KZNodeClass *body = child(*htmlNode, u"body");
  body->flags |= KZNodeClass::implied;
  KZNodeClass *p = body->appendChildElement(locatedName(u"p", 2));
  text(*p, u"hidden in a dump");
  Location endTag;
  endTag.line = 3;
  p->closeAncestor(StrStore(u"p"), &endTag, 2);

  FileStore store;
  NodeLineMap lineMap;
  NodeWriteContext context(&store, 0, xmlWriteStructure | xmlWriteLineNumbers | xmlWriteImplied);
  context.lineMap = &lineMap;
  htmlNode->writeNodeTree(context);
  StrStore all;
  store.getAllText(all, 0);
  EXPECT_EQ(str(all), u"<html> (1)\n| <body> (i)\n| | <p> (2) </p> (3)\n| </body> (i)\n</html> (i)");
  ASSERT_GE(lineMap.size(), 3u);
  int64_t line = 0;
  int64_t column = 0;
  ASSERT_TRUE(lineMap.get(0, line, column));
  EXPECT_EQ(line, 1);
  EXPECT_FALSE(lineMap.get(1, line, column));
  EXPECT_EQ(line, -1);
  EXPECT_EQ(column, -1);
  ASSERT_TRUE(lineMap.get(2, line, column));
  EXPECT_EQ(line, 2); // the start tag's entry stays

  // Without the annotation options only the tags are written.
  FileStore plain;
  htmlNode->writeToFileStore(plain, 0, xmlWriteStructure);
  plain.getAllText(all, 0);
  EXPECT_EQ(str(all), u"<html>\n| <body>\n| | <p> </p>\n| </body>\n</html>");
}

// Attribute values saved to a file and read back are the values written: line breaks, TAB and the escaped
// characters survive the round trip.
// The line map keeps each line's place in 32 bits and one beyond them beside the lines: every place reads back as
// it was given, the lines between them are holes, and clearing forgets them all.
TEST(XmlWriter, LineMapGivesBackEveryPlace) {
  struct Case {
    uint64_t index;
    int64_t line;
    int64_t column;
  };
  const Case cases[] = {
      {0, 1, 1},
      {3, INT32_MAX, -1},                    // the largest line kept in 32 bits, no column
      {4, int64_t{INT32_MAX} + 1, 7},        // a line beyond 32 bits
      {5, 12, int64_t{INT32_MAX} + 5},       // a column beyond 32 bits
      {6, 2, INT32_MIN},                     // the smallest column kept in 32 bits
      {9000, int64_t{1} << 40, -(int64_t{1} << 33)},
      {9001, 3, 4},
  };
  NodeLineMap map;
  for (const Case &c : cases) map.set(c.index, c.line, c.column);
  EXPECT_EQ(map.size(), 9002u);
  for (const Case &c : cases) {
    int64_t line = 0;
    int64_t column = 0;
    EXPECT_TRUE(map.has(c.index)) << c.index;
    ASSERT_TRUE(map.get(c.index, line, column)) << c.index;
    EXPECT_EQ(line, c.line) << c.index;
    EXPECT_EQ(column, c.column) << c.index;
  }
  for (const uint64_t hole : {uint64_t{1}, uint64_t{2}, uint64_t{7}, uint64_t{8999}, uint64_t{9002}}) {
    int64_t line = 0;
    int64_t column = 0;
    EXPECT_FALSE(map.has(hole)) << hole;
    EXPECT_FALSE(map.get(hole, line, column)) << hole;
    EXPECT_EQ(line, -1);
    EXPECT_EQ(column, -1);
  }
  // A wide place given a narrow one reads the narrow one.
  map.set(4, 5, 6);
  int64_t line = 0;
  int64_t column = 0;
  ASSERT_TRUE(map.get(4, line, column));
  EXPECT_EQ(line, 5);
  EXPECT_EQ(column, 6);
  map.clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_FALSE(map.get(0, line, column));
  EXPECT_FALSE(map.has(5));
}

TEST(XmlWriter, AttributeValuesSurviveSaveAndRead) {
  const char16_t *const values[] = {
      u"one\ntwo", u"one\r\ntwo\rthree", u"\tindented\t", u"a & b < c > d \"e\" 'f'", u"\n", u"&#10; as text", u"",
  };
  std::string path = testenv::freshDir("values") + "/values.xml";
  for (const char16_t *value : values) {
    KZNodeClass root;
    child(root, u"option")->addAttributeString(u"value", value);
    ASSERT_EQ(root.saveToFile(u16::fromUtf8(path).c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), 0);
    KZNodeClass read;
    ASSERT_EQ(read.loadNodeTreeFromFile(u16::fromUtf8(path).c_str(), xmlReadAsChildren | xmlReadSkipText),
              xmlReadEndOfText);
    ASSERT_EQ(read.childCount(), 1u);
    const char16_t *back = read.childAt(0)->getAttributeValue(u"value", 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::u16string(back), std::u16string(value)) << u16::toUtf8(value);
  }
}

// An options export read as the callers read it and written back as they write it gives the same bytes.
TEST(XmlWriter, OptionsExportRoundTrip) {
  std::string source = BRD_TEST_DATA "/xml/engine_options_export.xml";
  KZNodeClass root;
  ASSERT_EQ(root.loadNodeTreeFromFile(u16::fromUtf8(source).c_str(), xmlReadAsChildren | xmlReadSkipText),
            xmlReadEndOfText);
  std::string target = testenv::freshDir("roundtrip") + "/export.xml";
  ASSERT_EQ(root.saveToFile(u16::fromUtf8(target).c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), 0);
  EXPECT_EQ(testenv::readFile(target), testenv::readFile(source));

  // A deep copy writes the same.
  KZNodeClass copy;
  copy.copyFrom(root);
  ASSERT_EQ(copy.saveToFile(u16::fromUtf8(target).c_str(), 65001, 0, 0, xmlWriteUtf8Declaration), 0);
  EXPECT_EQ(testenv::readFile(target), testenv::readFile(source));
}

} // namespace
