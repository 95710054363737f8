// The node tree: building, attributes and their value rule, namespaces, removal, copy, equality, the lookups,
// navigation, text content and paths, and trees far deeper than any stack.
#include "base/error_info.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/large_block.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "base/xml_reader.h"
#include "platform/text.h"

#if defined(__SANITIZE_ADDRESS__)
#define NODE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NODE_TEST_ASAN 1
#endif
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::u16string str(const StrStore *s) { return s ? std::u16string(s->view()) : u"(null)"; }
template <typename T> std::u16string str(const std::unique_ptr<T> &s) { return str(s.get()); }
std::u16string str(const char16_t *s) { return s ? std::u16string(s) : u"(null)"; }
// For failure messages.
std::string u8(const std::u16string &s) { return u16::toUtf8(s); }

// Reads markup into root as children (the text kept), failing the test on a read error.
void readInto(KZNodeClass &root, const char16_t *markup, uint32_t options = xmlReadStart) {
  FileStore store;
  StrStore *text = new StrStore(markup);
  store.addLine(&text, 0);
  ASSERT_EQ(root.loadNodeTree(store, options | xmlReadAsChildren), xmlReadEndOfText) << u8(str(markup));
}

// A located text on line 7 from column 3.
StrStoreEx located(const char16_t *text, int64_t line = 7, int64_t column = 3, int64_t length = -1) {
  StrStoreEx s;
  Location at;
  at.line = line;
  at.column = column;
  at.length = length;
  std::u16string_view v(text);
  if (!v.empty()) s.appendWithLocation(v.data(), v.data() + v.size() - 1, at);
  return s;
}

KZNodeClass *element(KZNodeClass &parent, const char16_t *name) { return parent.getOrAddChildElement(name, 0); }

KZNodeClass *textChild(KZNodeClass &parent, const char16_t *text, uint32_t options = 0) {
  auto *node = parent.getOrAddChildElement(nullptr, 0);
  StrStoreEx s = located(text);
  node->setText(&s, options);
  return node;
}

std::u16string xpath(const KZNodeClass *node, uint32_t options = 0) {
  StrStore out;
  node->getXPath(out, options);
  return std::u16string(out.view());
}

// --- building ------------------------------------------------------------------------------------------------------

TEST(KZNode, NewNodeIsEmpty) {
  KZNodeClass node;
  EXPECT_EQ(node.indexInParent, -1);
  EXPECT_EQ(node.kind, KZNodeClass::kindEmpty);
  EXPECT_EQ(node.isElement, 0);
  EXPECT_EQ(node.childCount(), 0u);
  EXPECT_EQ(node.kindData, nullptr);
  EXPECT_EQ(node.errors(), nullptr);
  EXPECT_EQ(node.flags | node.secondFlags(), 0u);
  node.setSecondFlags(1); // only elements keep a second flag word
  EXPECT_EQ(node.secondFlags(), 0u);
  EXPECT_EQ(node.elementName(), nullptr);
}

TEST(KZNode, AttributesAndTheNameEntry) {
  KZNodeClass node;
  node.addAttributeString(u"", u"x"); // an empty name changes nothing
  EXPECT_EQ(node.kind, KZNodeClass::kindEmpty);

  // The first entry of a node that is not an element names it, whatever the node was.
  StrStoreEx text = located(u"hello");
  node.setText(&text, 0);
  node.addAttributeString(u"para", nullptr);
  EXPECT_EQ(node.kind, KZNodeClass::kindElement);
  EXPECT_EQ(node.isElement, 1);
  EXPECT_EQ(str(node.elementName()), u"para");

  node.addAttributeString(u"class", u"a&amp;b");
  node.addAttributeInt(u"width", -42);
  node.addAttributeRaw(StrStore(u"title"), StrStore(u"x &lt; y"));
  node.addAttributeStrStore(u"lang", StrStore(u"en"));
  EXPECT_EQ(node.attributeCount(), 5u);
  EXPECT_EQ(str(node.getAttributeValue(u"class", 0)), u"a&amp;b"); // given values are not decoded again
  EXPECT_EQ(str(node.getAttributeValue(u"width", 0)), u"-42");
  EXPECT_EQ(node.getAttributeInt(u"width", 0), -42);
  EXPECT_EQ(str(node.getAttributeValue(u"title", 0)), u"x < y");     // raw values are decoded when first read
  EXPECT_EQ(node.findAttributeByName(u"title", 1)->valueState, NodeAttribute::finalValue); // and kept decoded
  EXPECT_EQ(node.findAttributeByName(u"title", 1)->storedValue(), u"x < y");
  EXPECT_EQ(str(node.getAttributeValue(u"para", 0)), u"(null)");     // the name entry has no value

  // Replacing the value of an attribute whose raw value held a reference: the new text is read back as given.
  node.setAttribute(u"title", u"Tom &amp; Jerry", 0);
  EXPECT_EQ(str(node.getAttributeValue(u"title", 0)), u"Tom &amp; Jerry");
  node.setAttribute(u"missing", u"v", 0);
  EXPECT_EQ(node.findAttributeByName(u"missing", 1), nullptr);
  node.setAttribute(u"missing", u"v", 1);
  EXPECT_EQ(str(node.getAttributeValue(u"missing", 0)), u"v");
}

TEST(KZNode, ValueRuleMarksPlainValuesFinal) {
  KZNodeClass node;
  node.setElementName(StrStore(u"a"));
  node.addAttributeRaw(StrStore(u"href"), StrStore(u"plain"));
  NodeAttribute *href = node.findAttributeByName(u"href", 1);
  EXPECT_EQ(href->valueState, NodeAttribute::rawValue);
  EXPECT_EQ(href->value(), href->storedValue().data()); // the raw value itself, no copy
  EXPECT_EQ(href->valueState, NodeAttribute::finalValue);
  EXPECT_EQ(href->storedValue(), u"plain");
}

// An empty raw value is a value (not a missing one), in the node and in its copy; setAttribute replaces it.
TEST(KZNode, EmptyRawValueIsAValue) {
  KZNodeClass node;
  node.setElementName(StrStore(u"input"));
  node.addAttributeRaw(StrStore(u"value"), StrStore());
  EXPECT_EQ(str(node.getAttributeValue(u"value", 0)), u"");
  KZNodeClass copy;
  copy.copyFrom(node);
  EXPECT_EQ(str(copy.getAttributeValue(u"value", 0)), u"");
  EXPECT_TRUE(copy.equals(node));
  copy.setAttribute(u"value", nullptr, 0);
  EXPECT_EQ(str(copy.getAttributeValue(u"value", 0)), u"(null)");
  EXPECT_FALSE(copy.equals(node));
}

TEST(KZNode, LocatedNamesGiveLocations) {
  KZNodeClass root;
  KZNodeClass *child = root.appendChildElement(located(u"item", 12, 5));
  Location at;
  child->getLocation(at);
  EXPECT_EQ(at.line, 12);
  EXPECT_EQ(at.column, 5);
  EXPECT_EQ(at.length, 4);
  child->addAttributeLocated(located(u"id", 12, 10), located(u"x&amp;y", 12, 14));
  NodeAttribute *id = child->findAttributeByName(u"id", 1);
  EXPECT_EQ(id->location().column, 10);
  EXPECT_EQ(str(id->value()), u"x&y");
}

TEST(KZNode, NamespaceDeclarations) {
  struct Case {
    const char16_t *name;
    bool declares;
    const char16_t *prefix;
  };
  const Case cases[] = {
      {u"xmlns", true, u""},     {u"xmlns:p", true, u"p"}, {u"xMLNS:svg", true, u"svg"}, {u"xmlns:", false, u""},
      {u"xmlnsx", false, u""},   {u"Xmlns:p", false, u""}, {u"xml", false, u""},
  };
  for (const Case &c : cases) {
    KZNodeClass node;
    node.setElementName(StrStore(u"e"));
    node.addAttributeString(c.name, u"urn:x");
    NodeElementData *data = node.elementData();
    uint64_t count = data->namespaces() ? data->namespaces()->inarray : 0;
    EXPECT_EQ(count, c.declares ? 1u : 0u) << u8(str(c.name));
    if (!c.declares) continue;
    EXPECT_TRUE(node.hasNamespacePrefix(StrStore(c.prefix))) << u8(str(c.name));
    EXPECT_EQ(str((*data->namespaces())[0]->name.c_str()), u"urn:x");
    EXPECT_EQ((*data->namespaces())[0]->attributeIndex, 1u);
  }
  KZNodeClass parent;
  parent.setElementName(StrStore(u"outer"));
  parent.addAttributeString(u"xmlns:q", u"urn:q");
  KZNodeClass *inner = element(parent, u"inner");
  EXPECT_TRUE(KZNodeClass::isNamespacePrefixDeclared(inner, StrStore(u"q")));
  EXPECT_FALSE(KZNodeClass::isNamespacePrefixDeclared(inner, StrStore(u"r")));
}

TEST(KZNode, SetTextOptionsSetFlags) {
  struct Case {
    const char16_t *text;
    uint32_t options;
    uint32_t flags;
  };
  const Case cases[] = {
      {u"x", 0, 0},
      {u"x", 0x20, KZNodeClass::significant},
      {u"x", 1, KZNodeClass::comment},
      {u"!-- c --", 3, KZNodeClass::comment | KZNodeClass::commentWithMarkup},
      {u"!--#include --", 3, KZNodeClass::comment | KZNodeClass::commentWithMarkup | KZNodeClass::significant},
      {u"!--#include --", 1, KZNodeClass::comment},
      {u"x", 4, KZNodeClass::markupText},
      {u"x", 8, KZNodeClass::cdata},
      {u"x", 0x18, KZNodeClass::cdata | KZNodeClass::cdataWithMarkup},
  };
  for (const Case &c : cases) {
    KZNodeClass node;
    StrStoreEx text = located(c.text);
    node.setText(&text, c.options);
    EXPECT_EQ(node.kind, KZNodeClass::kindText);
    EXPECT_EQ(node.flags, c.flags) << u8(str(c.text)) << " " << c.options;
    EXPECT_EQ(node.textData()->rawView(), std::u16string_view(c.text));
  }
  KZNodeClass empty;
  empty.setText(nullptr, 0);
  EXPECT_TRUE(empty.textData()->hasRaw());
  EXPECT_EQ(empty.textData()->rawView(), u"");
}

// A text node keeps one located unit in the node itself, most texts in a short form of its own and others
// (references, places beyond 32 bits) as located strings: every reader gives back the text and its places as they
// were given, also after textData() has moved a text of the node itself into a block.
// A text set on a node that holds data of any kind or form replaces it (the old data is freed: the leak check of the
// test build sees any that is not); a new node holds none.
TEST(KZNode, ATextReplacesWhatTheNodeHeld) {
  const StrStoreEx one = located(u"x", 2, 4, 1), longer = located(u"a longer text", 3, 1);
  const std::function<void(KZNodeClass &)> before[] = {
      [](KZNodeClass &) {},
      [&](KZNodeClass &node) { node.setText(&one, 0); },
      [&](KZNodeClass &node) { node.setText(&longer, 0); },
      [](KZNodeClass &node) { node.setTextLines(StrStore(u"a\nb\n")); },
      [](KZNodeClass &node) {
        node.addAttributeString(u"p", nullptr);
        node.addAttributeString(u"class", u"c");
      },
      [](KZNodeClass &node) { node.appendChildElement(located(u"b")); },
  };
  for (const StrStoreEx *text : {&one, &longer}) {
    for (size_t i = 0; i < std::size(before); ++i) {
      KZNodeClass parent;
      auto node = std::make_unique<KZNodeClass>();
      before[i](*node);
      node->setText(text, 0);
      EXPECT_EQ(node->kind, KZNodeClass::kindText) << i;
      EXPECT_FALSE(node->isElement) << i;
      EXPECT_EQ(node->rawTextView(), text->view()) << i;
      EXPECT_EQ(node->attributeCount(), 0u) << i;
      parent.appendChild(node.release());
    }
  }
}

TEST(KZNode, TextsReadBackAsGivenInEveryForm) {
  const int64_t lastLine = (int64_t{1} << 22) - 1;
  StrStoreEx joined = located(u" ", 7, 10); // a line break read as a space, the text going on on the next line
  joined.append(located(u"next", 8, 1));
  StrStoreEx three = located(u"a ", 4, 70);
  three.append(located(u" b ", 5, 1));
  three.append(located(u"c", 6, 2));
  StrStoreEx farRun = located(u" ", 7, 10);
  farRun.append(located(u"next", int64_t{1} << 40, 1));
  // The line break read as a space, then the next line's indentation.
  const auto lineBreakThen = [](const char16_t *next, int64_t line, int64_t column) {
    StrStoreEx text = located(u" ", 9, 16, 1);
    text.append(located(next, line, column, static_cast<int64_t>(std::u16string_view(next).size())));
    return text;
  };
  StrStoreEx unlocated;
  unlocated.setString(u" plain ");
  struct Case {
    const char16_t *label;
    StrStoreEx text;
    std::u16string decoded;
    bool lineBreak;
    bool located; // kept as a located string, not in the short form
  };
  Case cases[] = {
      {u"one unit", located(u"x"), u"x", false, false},
      {u"one unit of its own length", located(u"x", 7, 3, 1), u"x", false, false},
      {u"a line break read as a space", located(u" ", 9, 16, 1), u" ", false, false},
      {u"one unit at the last line and column kept in the node", located(u"y", lastLine, 1023, 1), u"y", false,
       false},
      {u"one unit on a later line", located(u"y", lastLine + 1, 1, 1), u"y", false, false},
      {u"one unit at a later column", located(u"y", 1, 1024, 1), u"y", false, false},
      {u"one unit at line 0 and column 0", located(u"y", 0, 0, 1), u"y", false, false},
      {u"one ampersand", located(u"&", 7, 3, 1), u"&", false, true},
      {u"indentation after a line break", lineBreakThen(u"   ", 10, 1), u"    ", true, false},
      {u"one space after a line break", lineBreakThen(u" ", 10, 1), u"  ", true, false},
      {u"tabs after a line break", lineBreakThen(u"\t\t", 10, 1), u" \t\t", true, false},
      {u"indentation not from the line's start", lineBreakThen(u"  ", 10, 3), u"   ", true, false},
      {u"indentation two lines down", lineBreakThen(u"  ", 11, 1), u"   ", true, false},
      {u"text after a line break", lineBreakThen(u" x", 10, 1), u"  x", true, false},
      {u"spaces first", located(u"  two words "), u"  two words ", false, false},
      {u"no places", std::move(unlocated), u" plain ", false, false},
      {u"reference", located(u"a &amp; b"), u"a & b", false, true},
      {u"space reference", located(u"&#32;"), u" ", false, true},
      {u"two lines", std::move(joined), u" next", true, false},
      {u"three lines", std::move(three), u"a  b c", false, false},
      {u"run on a far line", std::move(farRun), u" next", true, true},
      {u"far line", located(u"far", int64_t{1} << 40, 2), u"far", false, true},
      {u"far column", located(u"far", 3, int64_t{1} << 33), u"far", false, true},
      {u"empty", StrStoreEx(), u"", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u8(c.label));
    KZNodeClass root;
    KZNodeClass *node = root.getOrAddChildElement(nullptr, 0);
    node->setText(&c.text, 0);
    KZNodeClass copy;
    copy.copyFrom(root);
    KZNodeClass expanded;
    expanded.copyFrom(root);
    EXPECT_EQ(expanded.childAt(0)->textData()->fullText() != nullptr, c.located);
    for (const KZNodeClass *read : {node, copy.childAt(0), expanded.childAt(0)}) {
      StrStore plain;
      read->getPlainText(plain);
      EXPECT_EQ(plain.view(), c.text.view());
      StrStoreEx back;
      read->getLocatedText(back);
      EXPECT_EQ(back.view(), c.text.view());
      Location expected, got;
      c.text.getStartLocation(expected);
      back.getStartLocation(got);
      EXPECT_EQ(got, expected);
      for (int64_t i = 0; i <= static_cast<int64_t>(c.text.length); ++i) {
        for (int mode = StrStoreEx::locationOfRun; mode <= StrStoreEx::locationSkipSpace; ++mode) {
          c.text.getLocation(expected, i, mode);
          back.getLocation(got, i, mode);
          EXPECT_EQ(got, expected) << "unit " << i << " mode " << mode;
        }
      }
      uint64_t first = 0;
      while (first < c.text.length && u16::isSpace(c.text.c_str()[first])) ++first;
      c.text.getLocation(expected, static_cast<int64_t>(first < c.text.length ? first : 0), StrStoreEx::locationOfRun);
      read->getLocation(got);
      EXPECT_EQ(got, expected);
      EXPECT_EQ(read->getDecodedText(), c.decoded);
      EXPECT_EQ(read->hasTextContent(0), c.decoded.find_first_not_of(u" \t\r\n") != std::u16string::npos);
      EXPECT_EQ(read->isWhitespaceText(), c.text.isAllWhitespace());
      EXPECT_EQ(read->beginsWithLineBreak(), c.lineBreak);
      EXPECT_TRUE(read->equals(*node));
    }
  }
}

TEST(KZNode, TextLinesKeepAnOpenLastLine) {
  KZNodeClass node;
  node.setTextLines(StrStore(u"one\r\ntwo\nthree"));
  ASSERT_EQ(node.kind, KZNodeClass::kindTextLines);
  EXPECT_EQ(node.textLines()->lines.inarray, 3u);
  EXPECT_TRUE(node.textLines()->isLastLineOpen());
  StrStore plain;
  node.getPlainText(plain);
  EXPECT_EQ(str(&plain), u"one\r\ntwo\r\nthree"); // two separators, none after the open last line

  KZNodeClass closed;
  closed.setTextLines(StrStore(u"one\ntwo\n"));
  closed.getPlainText(plain);
  EXPECT_EQ(str(&plain), u"one\r\ntwo\r\n");
}

// --- children --------------------------------------------------------------------------------------------------------

TEST(KZNode, RemoveChildRenumbersTheRest) {
  KZNodeClass root;
  root.setElementName(StrStore(u"ul"));
  std::vector<KZNodeClass *> items;
  for (int i = 0; i < 5; ++i) items.push_back(element(root, u"li"));
  items[2]->addAttributeInt(u"n", 2);
  root.removeChild(items[2]);
  ASSERT_EQ(root.childCount(), 4u);
  for (uint64_t i = 0; i < 4; ++i) {
    EXPECT_EQ(root.childAt(i)->indexInParent, static_cast<int64_t>(i));
    EXPECT_EQ(root.childAt(i)->parent, &root);
  }
  EXPECT_EQ(root.childAt(2), items[3]);

  KZNodeClass stranger;
  root.removeChild(&stranger); // not a child: nothing changes
  EXPECT_EQ(root.childCount(), 4u);

  // A lost index is found again by search and stored.
  items[4]->indexInParent = -1;
  EXPECT_EQ(root.indexOfChild(items[4]), 3);
  EXPECT_EQ(items[4]->indexInParent, 3);
}

// Up to NodeChildren::chainLimit children are chained through their sibling words and more lie in a list: at every
// count on both sides of the limit, removing each child in turn, taking the last, giving back room and making a
// hole keep the children in order, each finding its index and its parent; a walk with a cursor, from the first child
// or on after any child, takes the children that reading by index gives.
TEST(KZNode, ChainedAndListedChildrenKeepTheirOrder) {
  auto nameOf = [](const KZNodeClass *child) { return child ? std::u16string(child->elementNameView()) : u"_"; };
  // The names a walk takes from at on.
  auto walked = [&](const KZNodeClass &parent, NodeChildren::Cursor at) {
    std::u16string names;
    for (uint64_t steps = 0; !parent.children.atEnd(at) && steps <= parent.childCount(); ++steps)
      names += nameOf(parent.children.take(at));
    return names;
  };
  // The names of parent's children, in order, after checking that each finds its index and its parent and that the
  // walks agree.
  auto namesOf = [&](KZNodeClass &parent) {
    std::u16string names;
    for (uint64_t i = 0; i < parent.childCount(); ++i) {
      KZNodeClass *child = parent.childAt(i);
      names += nameOf(child);
      if (!child) continue;
      EXPECT_EQ(child->parent, &parent);
      EXPECT_EQ(parent.indexOfChild(child), static_cast<int64_t>(i));
    }
    EXPECT_EQ(parent.children.empty(), parent.childCount() == 0);
    EXPECT_EQ(walked(parent, parent.children.cursor()), names);
    for (uint64_t i = 0; i < parent.childCount(); ++i) {
      const NodeChildren::Cursor after = parent.children.cursorAfter(i, parent.childAt(i));
      EXPECT_EQ(after.index, i + 1);
      if (parent.childAt(i) || !parent.children.isChain()) {
        EXPECT_EQ(walked(parent, after), names.substr(i + 1)) << i;
      }
    }
    return names;
  };
  const std::u16string all = u"abcdef";
  for (size_t count = 1; count <= all.size(); ++count) {
    for (size_t removed = 0; removed < count; ++removed) {
      SCOPED_TRACE(testing::Message() << count << " children, removing " << removed);
      KZNodeClass parent;
      parent.setElementName(StrStore(u"p"));
      for (size_t i = 0; i < count; ++i) {
        const std::u16string name(1, all[i]);
        KZNodeClass *child = new KZNodeClass();
        child->setElementName(StrStore(name.c_str()));
        EXPECT_EQ(parent.appendChild(child), static_cast<int64_t>(i));
      }
      EXPECT_EQ(parent.children.isChain(), count <= NodeChildren::chainLimit);
      EXPECT_EQ(namesOf(parent), all.substr(0, count));
      KZNodeClass stranger;
      EXPECT_EQ(parent.indexOfChild(&stranger), -1);
      std::u16string left = all.substr(0, count);
      parent.removeChild(parent.childAt(removed));
      left.erase(removed, 1);
      EXPECT_EQ(parent.childCount(), count - 1);
      EXPECT_EQ(namesOf(parent), left);
      // Room given back: a list short enough becomes a chain again, in the same order.
      parent.shrinkToFit();
      EXPECT_EQ(parent.children.isChain(), count - 1 >= 1 && count - 1 <= NodeChildren::chainLimit);
      EXPECT_EQ(namesOf(parent), left);
      if (!left.empty()) {
        NodeLink last = parent.children.takeLast();
        ASSERT_NE(last.get(), nullptr);
        EXPECT_EQ(last->elementNameView(), left.substr(left.size() - 1));
        delete last.get();
        left.pop_back();
        EXPECT_EQ(namesOf(parent), left);
      }
      if (!left.empty()) {
        // A hole made in place turns chained children into a list, which keeps the hole when room is given back.
        KZNodeClass *first = parent.childAt(0);
        parent.children.slot(0) = nullptr;
        delete first;
        left[0] = u'_';
        EXPECT_FALSE(parent.children.isChain());
        parent.shrinkToFit();
        EXPECT_EQ(namesOf(parent), left);
      }
    }
  }
}

// A chained child emptied as a new node (clear 4, as copyFrom does) while it stays among its parent's children keeps
// the chain going through it.
TEST(KZNode, ClearingAChainedChildKeepsItsSiblings) {
  KZNodeClass parent;
  parent.setElementName(StrStore(u"ul"));
  KZNodeClass *first = element(parent, u"a");
  KZNodeClass *middle = element(parent, u"b");
  KZNodeClass *last = element(parent, u"c");
  ASSERT_TRUE(parent.children.isChain());
  KZNodeClass source;
  source.setElementName(StrStore(u"z"));
  middle->copyFrom(source);
  EXPECT_EQ(middle->parent, nullptr);
  ASSERT_EQ(parent.childCount(), 3u);
  EXPECT_EQ(parent.childAt(0), first);
  EXPECT_EQ(parent.childAt(1), middle);
  EXPECT_EQ(middle->elementNameView(), u"z");
  EXPECT_EQ(parent.childAt(2), last);
  EXPECT_EQ(parent.indexOfChild(last), 2);
  middle->parent = &parent; // as the caller that copies into a node in place gives it back its parent
  EXPECT_EQ(middle->getNextSibling(0), last);
}

TEST(KZNode, RemovingByNameAndFromParent) {
  KZNodeClass root;
  element(root, u"keep");
  element(root, u"drop");
  element(root, u"Drop");
  element(root, u"drop");
  root.removeChildElements(u"drop");
  ASSERT_EQ(root.childCount(), 2u);
  EXPECT_EQ(str(root.childAt(1)->elementName()), u"Drop");

  KZNodeClass *rich = element(root, u"rich");
  rich->addAttributeString(u"a", u"1");
  rich->addAttributeString(u"b", u"2");
  KZNodeClass::removeFromParent(rich, 1); // more than one real attribute: kept
  EXPECT_EQ(root.childCount(), 3u);
  KZNodeClass::removeFromParent(rich, 0);
  EXPECT_EQ(root.childCount(), 2u);
  KZNodeClass::removeFromParent(&root, 0); // no parent: nothing
}

TEST(KZNode, GetOrAddChildElement) {
  KZNodeClass root;
  KZNodeClass *first = root.getOrAddChildElement(u"group", 1);
  EXPECT_EQ(root.getOrAddChildElement(u"group", 1), first);
  EXPECT_NE(root.getOrAddChildElement(u"group", 0), first);
  KZNodeClass *blank = root.getOrAddChildElement(nullptr, 1);
  EXPECT_EQ(blank->kind, KZNodeClass::kindEmpty);
  EXPECT_EQ(root.childCount(), 3u);
}

// --- copy and equality -----------------------------------------------------------------------------------------------

TEST(KZNode, EqualityIgnoresAttributeOrderAndChildren) {
  auto make = [](bool reversed, const char16_t *value) {
    auto node = std::make_unique<KZNodeClass>();
    node->setElementName(StrStore(u"div"));
    if (reversed) {
      node->addAttributeRaw(StrStore(u"title"), StrStore(value));
      node->addAttributeString(u"id", u"main");
    } else {
      node->addAttributeString(u"id", u"main");
      node->addAttributeRaw(StrStore(u"title"), StrStore(value));
    }
    return node;
  };
  auto a = make(false, u"a &amp; b");
  auto b = make(true, u"a &#38; b"); // another raw form of the same value
  element(*b, u"span");
  EXPECT_TRUE(a->equals(*b));
  EXPECT_TRUE(b->equals(*a));
  EXPECT_FALSE(a->equals(*make(false, u"a b")));
  a->addAttributeString(u"extra", nullptr);
  EXPECT_FALSE(a->equals(*b));

  KZNodeClass t1, t2, t3, e1, e2;
  StrStoreEx x = located(u"x"), y = located(u"y");
  t1.setText(&x, 0);
  t2.setText(&x, 1); // flags do not count
  t3.setText(&y, 0);
  EXPECT_TRUE(t1.equals(t2));
  EXPECT_FALSE(t1.equals(t3));
  EXPECT_TRUE(e1.equals(e2)); // two empty nodes
  EXPECT_FALSE(e1.equals(t1));
}

TEST(KZNode, FindEqualSibling) {
  KZNodeClass root;
  KZNodeClass *a = element(root, u"p");
  element(root, u"q");
  KZNodeClass *c = element(root, u"p");
  EXPECT_EQ(a->findEqualSibling(), c);
  EXPECT_EQ(c->findEqualSibling(), a);
  EXPECT_EQ(root.findEqualSibling(), nullptr);
}

TEST(KZNode, CopyFromIsDeepAndDropsNamespaces) {
  KZNodeClass source;
  source.setElementName(StrStore(u"root"));
  source.addAttributeString(u"xmlns:p", u"urn:p");
  source.addAttributeRaw(StrStore(u"title"), StrStore(u"a&amp;b"));
  source.findAttributeByName(u"title", 1)->value(); // fills the decoded cache
  source.addError(5, u"kept");
  source.flags = KZNodeClass::implied;
  source.setSecondFlags(77);
  KZNodeClass *kid = element(source, u"kid");
  textChild(*kid, u"text");
  KZNodeClass *lines = source.getOrAddChildElement(nullptr, 0);
  lines->setTextLines(StrStore(u"l1\nl2"));

  KZNodeClass parent;
  KZNodeClass *target = element(parent, u"old");
  element(*target, u"gone");
  target->copyFrom(source);
  EXPECT_EQ(target->parent, nullptr); // the copy is reset first, its parent link included
  EXPECT_TRUE(target->equals(source));
  EXPECT_EQ(target->flags, source.flags);
  EXPECT_EQ(target->secondFlags(), 77u);
  ASSERT_NE(target->errors(), nullptr);
  EXPECT_EQ(target->errors()->code, 5);
  NodeAttribute *title = target->findAttributeByName(u"title", 1);
  EXPECT_EQ(title->storedValue(), u"a&b"); // the value as decoded in the source
  EXPECT_EQ(title->valueState, NodeAttribute::finalValue);
  EXPECT_EQ(target->elementData()->namespaces(), nullptr);
  EXPECT_EQ(target->elementData()->nameEntry(), target->attributeAt(0));
  ASSERT_EQ(target->childCount(), 2u);
  EXPECT_EQ(target->childAt(0)->parent, target);
  EXPECT_EQ(target->indexOfChild(target->childAt(1)), 1);
  EXPECT_EQ(target->childAt(0)->childAt(0)->textData()->rawView(), u"text");
  EXPECT_TRUE(target->childAt(1)->equals(*lines));
  EXPECT_NE(target->childAt(0), kid);

  target->copyFrom(*target); // onto itself: nothing
  EXPECT_EQ(target->childCount(), 2u);
}

TEST(KZNode, CopyOfADirectTextFails) {
  KZNodeClass source;
  source.setElementName(StrStore(u"a"));
  KZNodeClass *child = element(source, u"b");
  child->setDirectText(std::unique_ptr<char16_t[]>(new char16_t[2]{u'x', 0}));
  KZNodeClass target;
  try {
    target.copyFrom(source);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"2012061302");
  }
}

TEST(KZNode, ClearAndCloseAncestor) {
  KZNodeClass root;
  root.setElementName(StrStore(u"TABLE"));
  KZNodeClass *row = element(root, u"tr");
  KZNodeClass *cell = element(*row, u"td");
  Location endTag;
  endTag.line = 9;
  EXPECT_EQ(cell->closeAncestor(StrStore(u"table"), &endTag, 2), &root);
  EXPECT_EQ(root.flags, uint32_t{KZNodeClass::closedByEndTag});
  EXPECT_EQ(root.elementData()->endTagLocation()->line, 9);
  EXPECT_EQ(cell->closeAncestor(StrStore(u"TR"), nullptr, 1), row);
  EXPECT_FALSE(row->elementData()->endTagLocation());
  EXPECT_EQ(row->flags, uint32_t{KZNodeClass::closedByImpliedEnd});
  EXPECT_EQ(cell->closeAncestor(StrStore(u"thead"), &endTag, 1), nullptr);

  root.addError(1, u"e");
  root.clear(0);
  EXPECT_EQ(root.kind, KZNodeClass::kindEmpty);
  EXPECT_EQ(root.childCount(), 0u);
  EXPECT_EQ(root.errors(), nullptr);
  EXPECT_EQ(root.flags, 0u);
}

// An element made from a located name holds only its name entry in a compact form until its entries change;
// elementData() gives the full form. Every reading gives the same in both forms, also for a compact element that
// reads its name where the caller keeps it (whose copies keep their own), and the change keeps what was there.
TEST(KZNode, NameOnlyElementsReadTheSameInBothForms) {
  const std::u16string longest(NodeNameElement::maxNameUnits, u'n');
  const std::u16string tooLong(NodeNameElement::maxNameUnits + 1, u'n');
  for (const std::u16string &name : {std::u16string(u"p"), std::u16string(u"section"), longest, tooLong}) {
    SCOPED_TRACE(u8(name));
    KZNodeClass root;
    root.setElementName(StrStore(u"root"));
    KZNodeClass *compact = root.appendChildElement(located(name.c_str(), 12, 5));
    KZNodeClass *full = root.appendChildElement(located(name.c_str(), 12, 5));
    ASSERT_NE(full->elementData(), nullptr);
    const std::u16string keptName = name;
    KZNodeClass *kept = root.appendChildElement(located(name.c_str(), 12, 5), keptName.c_str());
    Location endTag;
    endTag.line = 14;
    endTag.column = 2;
    endTag.length = static_cast<int64_t>(name.size()) + 3;
    for (KZNodeClass *node : {compact, full, kept}) {
      node->setReservedIndex(41);
      node->setSecondFlags(0x10004);
      EXPECT_EQ(node->closeAncestor(StrStore(name.c_str()), &endTag, 2), node);
    }
    // The name string made before a change stays the same string after it.
    const StrStore *nameString = compact->elementName();
    KZNodeClass copy;
    copy.copyFrom(root);
    for (const KZNodeClass *node : {compact, full, kept, copy.childAt(0), copy.childAt(1), copy.childAt(2)}) {
      const bool copied = node->parent == &copy;
      EXPECT_TRUE(node->isElement);
      EXPECT_EQ(node->elementNameView(), name);
      EXPECT_EQ(str(node->elementName()), name);
      EXPECT_EQ(node->attributeCount(), 1u);
      // The name is read where the user keeps it until a caller asks for the entry's record.
      EXPECT_EQ(node->elementNameView().data() == keptName.c_str(),
                node == kept && name.size() <= NodeNameElement::maxNameUnits);
      const NodeAttribute *entry = node->nameEntry();
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry, node->attributeAt(0));
      EXPECT_EQ(entry->name(), name);
      EXPECT_EQ(entry->name().data()[name.size()], u'\0');
      EXPECT_EQ(entry->entryFlags, NodeAttribute::nameOnly);
      EXPECT_FALSE(entry->hasValue());
      EXPECT_EQ(node->findAttributeByName(name.c_str(), 0), entry);
      EXPECT_EQ(node->findAttributeByName(name.c_str(), 1), nullptr);
      Location at;
      node->getLocation(at);
      EXPECT_EQ(at.line, 12);
      EXPECT_EQ(at.column, 5);
      EXPECT_EQ(at.length, static_cast<int64_t>(name.size()));
      node->getTextLocation(at);
      EXPECT_EQ(at.line, 12);
      // A copy takes neither the user's index nor the end tag, in either form.
      EXPECT_EQ(node->reservedIndex(), copied ? -1 : 41);
      EXPECT_EQ(node->secondFlags(), 0x10004u);
      EXPECT_EQ(node->endTagLocation().has_value(), !copied);
      if (!copied) {
        EXPECT_EQ(*node->endTagLocation(), endTag);
      }
      EXPECT_TRUE(node->equals(*compact));
      StrStore xml, expected;
      KZNodeClass::appendNodeToStrStore(xml, node);
      KZNodeClass::appendNodeToStrStore(expected, full);
      EXPECT_EQ(xml.view(), expected.view());
    }
    for (KZNodeClass *node : {compact, full, kept}) {
      node->addAttributeString(u"id", u"a");
      EXPECT_EQ(node->attributeCount(), 2u);
      EXPECT_EQ(node->elementNameView(), name);
      EXPECT_EQ(node->nameEntry()->location().column, 5);
      EXPECT_EQ(node->reservedIndex(), 41);
      EXPECT_EQ(node->secondFlags(), 0x10004u);
      EXPECT_EQ(*node->endTagLocation(), endTag);
      EXPECT_EQ(str(node->getAttributeValue(u"id", 0)), u"a");
    }
    EXPECT_EQ(compact->elementName(), nameString);
    EXPECT_TRUE(compact->equals(*full));
    EXPECT_TRUE(kept->equals(*full));
    EXPECT_NE(kept->elementNameView().data(), keptName.c_str());
  }
}

// The searches by name read a compact element's name where it lies: over a tree of compact elements (some reading
// their names where the caller keeps them) they find what they find over the same tree in the full form, ignoring
// case where they do, and a list stops at its empty entry.
TEST(KZNodeLookup, SearchesByNameFindTheSameInTheCompactAndTheFullForm) {
  const std::u16string keptCell = u"Td";
  auto build = [&](KZNodeClass &root, bool full) {
    root.setElementName(StrStore(u"root"));
    KZNodeClass *table = root.appendChildElement(located(u"table"));
    KZNodeClass *row = table->appendChildElement(located(u"TR"));
    KZNodeClass *head = row->appendChildElement(located(u"th"));
    KZNodeClass *cell = row->appendChildElement(located(u"Td"), keptCell.c_str());
    KZNodeClass *p = cell->appendChildElement(located(u"p"));
    KZNodeClass *span = p->appendChildElement(located(u"x-span"));
    if (full) {
      for (KZNodeClass *node : {table, row, head, cell, p, span}) EXPECT_NE(node->elementData(), nullptr);
    }
    return span;
  };
  KZNodeClass compactRoot, fullRoot;
  const KZNodeClass *compactSpan = build(compactRoot, false);
  const KZNodeClass *fullSpan = build(fullRoot, true);
  const char16_t *const cells[] = {u"TH", u"td", u""};
  const char16_t *const afterEmpty[] = {u"", u"tr"};
  struct Search {
    const char *what;
    std::function<const KZNodeClass *(const KZNodeClass &root, const KZNodeClass &span)> found;
    const char16_t *expected; // the name of the node found, or null for none
  };
  auto answer = [](bool yes, const KZNodeClass &root) { return yes ? &root : nullptr; };
  const Search searches[] = {
      {"ancestor or self", [&](auto &, auto &span) { return span.findAncestorOrSelf(StrStore(u"tr"), 0); }, u"TR"},
      {"self", [&](auto &, auto &span) { return span.findAncestorOrSelf(StrStore(u"X-SPAN"), 0); }, u"x-span"},
      {"not self", [&](auto &, auto &span) { return span.findAncestorOrSelf(StrStore(u"x-span"), 1); }, nullptr},
      {"longer name", [&](auto &, auto &span) { return span.findAncestorOrSelf(StrStore(u"tr "), 0); }, nullptr},
      {"in a list", [&](auto &, auto &span) { return span.findAncestorOrSelfInList(cells, 1); }, u"Td"},
      {"list ends at empty", [&](auto &, auto &span) { return span.findAncestorOrSelfInList(afterEmpty, 0); },
       nullptr},
      {"by text", [&](auto &, auto &span) { return span.findAncestorOrSelfByText(u"TABLE", 1); }, u"table"},
      {"prefix", [&](auto &root, auto &span) { return answer(span.ancestorNameStartsWith(u"TA", 0), root); },
       u"root"},
      {"no prefix", [&](auto &root, auto &span) { return answer(span.ancestorNameStartsWith(u"th", 0), root); },
       nullptr},
      {"listed ancestor", [&](auto &root, auto &span) {
         return answer(span.hasAncestorWithAttribute(cells, nullptr, nullptr, 0), root);
       }, u"root"},
      {"descendant exact", [&](auto &root, auto &) { return root.findDescendantElement(StrStore(u"TR")); }, u"TR"},
      {"descendant case", [&](auto &root, auto &) { return root.findDescendantElement(StrStore(u"tr")); }, nullptr},
      {"descendant no case", [&](auto &root, auto &) { return root.findDescendantElementNoCase(u"td"); }, u"Td"},
      {"descendant listed", [&](auto &root, auto &) { return answer(root.hasDescendantElementIn(cells), root); },
       u"root"},
      {"header cell", [&](auto &root, auto &) { return answer(root.childAt(0)->hasHeaderCell(1), root); }, u"root"},
      {"first chain", [&](auto &root, auto &) { return answer(root.firstChildChainHasName(u"TH", 1), root); },
       u"root"},
      {"last chain", [&](auto &root, auto &) { return answer(root.lastChildChainHasName(u"X-SPAN", 1), root); },
       u"root"},
  };
  for (const Search &search : searches) {
    SCOPED_TRACE(search.what);
    const KZNodeClass *inCompact = search.found(compactRoot, *compactSpan);
    const KZNodeClass *inFull = search.found(fullRoot, *fullSpan);
    ASSERT_EQ(inCompact != nullptr, search.expected != nullptr);
    ASSERT_EQ(inFull != nullptr, search.expected != nullptr);
    if (!search.expected) continue;
    EXPECT_EQ(inCompact->elementNameView(), search.expected);
    EXPECT_EQ(inFull->elementNameView(), search.expected);
  }
}

// A compact element lives in its node's cell pair. A copy made into a node that is not a pair (on the stack) holds
// the full form and reads the same; a pair node that turns into another kind and back into an element, one whose own
// name is copied, and one moved into the full form free what they held (the sanitizer build reports any leak).
TEST(KZNode, CompactElementsInTheirNodesPairs) {
  static_assert(sizeof(NodeNameElement) == blockpool::cellSize);
  KZNodeClass root;
  root.setElementName(StrStore(u"root"));
  const std::u16string keptName = u"li";
  std::vector<KZNodeClass *> made;
  for (int i = 0; i < 3 * static_cast<int>(blockpool::cellsPerSlab); ++i) { // pairs over several slabs
    KZNodeClass *node = i % 2 ? root.appendChildElement(located(u"li", i + 1, 3), keptName.c_str())
                              : root.appendChildElement(located(u"li", i + 1, 3));
    node->setReservedIndex(i);
    node->setSecondFlags(static_cast<uint32_t>(i) * 3);
    Location endTag;
    endTag.line = i + 2;
    endTag.column = 1;
    endTag.length = 5;
    node->closeAncestor(StrStore(u"li"), &endTag, 2);
    made.push_back(node);
  }
  for (size_t i = 0; i < made.size(); ++i) {
    KZNodeClass *node = made[i];
    ASSERT_EQ(NodeLink::decode(NodeLink(node).value()), node);
    ASSERT_EQ(node->elementNameView(), u"li");
    ASSERT_EQ(node->elementNameView().data() == keptName.c_str(), i % 2 == 1);
    ASSERT_EQ(node->reservedIndex(), static_cast<int32_t>(i));
    ASSERT_EQ(node->secondFlags(), static_cast<uint32_t>(i) * 3);
    ASSERT_EQ(node->nameEntryLocation().line, static_cast<int64_t>(i) + 1);
    ASSERT_EQ(node->endTagLocation()->line, static_cast<int64_t>(i) + 2);
  }

  // Copied into a node on the stack: the full form, with the same readings.
  KZNodeClass copy;
  copy.copyFrom(*made[1]);
  EXPECT_TRUE(copy.isElement);
  EXPECT_EQ(copy.elementNameView(), u"li");
  EXPECT_NE(copy.elementNameView().data(), keptName.c_str());
  EXPECT_EQ(copy.nameEntryLocation().line, 2);
  EXPECT_EQ(copy.nameEntryLocation().column, 3);
  EXPECT_EQ(copy.secondFlags(), 3u);
  EXPECT_TRUE(copy.equals(*made[1]));

  // Another kind and back: the pair's second cell is used again.
  KZNodeClass *changing = made[4];
  StrStoreEx text = located(u"text");
  changing->setText(&text, 0);
  EXPECT_FALSE(changing->isElement);
  EXPECT_EQ(changing->rawTextView(), u"text");
  KZNodeClass again;
  again.setElementName(StrStore(u"x"));
  again.appendChildElement(located(u"dd", 9, 9));
  changing->copyFrom(again);
  EXPECT_EQ(changing->elementNameView(), u"x");
  EXPECT_EQ(changing->childAt(0)->elementNameView(), u"dd");
  EXPECT_EQ(changing->childAt(0)->nameEntryLocation().line, 9);

  // Moved into the full form (an attribute added), an own name and a kept one.
  made[2]->addAttributeString(u"id", u"a");
  made[3]->addAttributeString(u"id", u"b");
  EXPECT_EQ(made[2]->elementNameView(), u"li");
  EXPECT_EQ(made[3]->elementNameView(), u"li");
  EXPECT_EQ(made[3]->reservedIndex(), 3);
  EXPECT_EQ(made[3]->endTagLocation()->line, 5);
  // Removing children in the middle frees their pairs.
  for (int i = 0; i < 100; ++i) root.removeChild(root.childAt(10));
  EXPECT_EQ(root.childAt(10)->reservedIndex(), 110);
}

// A compact element keeps nearly every end tag in a few bits counted from its name's place and the rest beside the
// tree: either way it reads back as the full form keeps it, also after the element has changed form, and a later
// end tag or none replaces it. An element made where one with a kept end tag stood starts without one.
TEST(KZNode, CompactElementsKeepEveryEndTagPlace) {
  struct Case {
    const char *name;
    int64_t nameLine, nameColumn; // where the name stands (-1: unknown)
    int64_t line, column, length;   // the end tag
  };
  const Case cases[] = {
      {"after the name", 12, 5, 12, 9, 4},
      {"at the name's column", 12, 5, 12, 5, 0},
      {"before the name's column", 12, 5, 12, 4, 4},
      {"on a later line", 12, 5, 13, 1, 4},
      {"the most lines below", 12, 5, 12 + (int64_t{1} << 21) - 1, 7, 4},
      {"too many lines below", 12, 5, 12 + (int64_t{1} << 21), 7, 4},
      {"above the name", 12, 5, 11, 7, 4},
      {"a far column on the name's line", 12, 5, 12, 5 + (int64_t{1} << 17) - 1, 4},
      {"too far a column on the name's line", 12, 5, 12, 5 + (int64_t{1} << 17), 4},
      {"the farthest column on a later line", 12, 5, 20, (int64_t{1} << 17) - 1, 4},
      {"too far a column on a later line", 12, 5, 20, int64_t{1} << 17, 4},
      {"the longest length", 12, 5, 12, 9, 255},
      {"too long", 12, 5, 12, 9, 256},
      {"unknown length", 12, 5, 12, 9, -1},
      {"unknown place", 12, 5, -1, -1, -1},
      {"beyond 32 bits", 12, 5, int64_t{1} << 40, int64_t{1} << 40, int64_t{1} << 40},
      {"a name without place", -1, -1, 3, 1, 4},
      {"below a name on the last line of 32 bits", INT32_MAX, 5, int64_t{INT32_MAX} + 1, 7, 4},
      {"right of a name on the last column of 32 bits", 12, INT32_MAX, 12, int64_t{INT32_MAX} + 1, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    KZNodeClass root;
    root.setElementName(StrStore(u"root"));
    KZNodeClass *compact = root.appendChildElement(located(u"p", c.nameLine, c.nameColumn));
    KZNodeClass *full = root.appendChildElement(located(u"p", c.nameLine, c.nameColumn));
    ASSERT_NE(full->elementData(), nullptr);
    Location endTag;
    endTag.line = c.line;
    endTag.column = c.column;
    endTag.length = c.length;
    for (KZNodeClass *node : {compact, full}) {
      node->setSecondFlags(0xFFFFFFFFu);
      EXPECT_EQ(node->closeAncestor(StrStore(u"p"), &endTag, 2), node);
    }
    ASSERT_TRUE(full->endTagLocation());
    EXPECT_EQ(compact->endTagLocation(), full->endTagLocation());
    EXPECT_EQ(compact->nameEntry()->location(), full->nameEntry()->location());
    EXPECT_EQ(compact->secondFlags(), 0xFFFFFFFFu);
    // The full form takes the end tag over.
    compact->addAttributeString(u"id", u"a");
    EXPECT_EQ(compact->endTagLocation(), full->endTagLocation());
    // A later end tag, or none, replaces it.
    KZNodeClass *again = root.appendChildElement(located(u"p", c.nameLine, c.nameColumn));
    EXPECT_EQ(again->closeAncestor(StrStore(u"p"), &endTag, 2), again);
    Location near;
    near.line = 12;
    near.column = 9;
    near.length = 4;
    EXPECT_EQ(again->closeAncestor(StrStore(u"p"), &near, 2), again);
    full->closeAncestor(StrStore(u"p"), &near, 2);
    EXPECT_EQ(again->endTagLocation(), full->endTagLocation());
    EXPECT_EQ(again->closeAncestor(StrStore(u"p"), nullptr, 1), again);
    EXPECT_FALSE(again->endTagLocation());
    EXPECT_EQ(again->closeAncestor(StrStore(u"p"), &endTag, 2), again);
    root.removeChild(again);
    // (The pool hands the freed block out first.)
    KZNodeClass *next = root.appendChildElement(located(u"p", c.nameLine, c.nameColumn));
    EXPECT_FALSE(next->endTagLocation());
    EXPECT_EQ(next->secondFlags(), 0u);
  }
}

// A compact element keeps its name's place without an entry record: a location length (a start tag's) of up to 509
// units, or unknown, in the word of the name's length, any other beside the tree. Every reading gives what the full form gives, the
// readings that need no record leave the element as it is (its kept name read in place), and the answers stay the
// same once a record is asked for, in copies, and next to an end tag kept beside the tree too.
TEST(KZNode, CompactElementsKeepTheirNamePlace) {
  const std::u16string longest(NodeNameElement::maxNameUnits, u'n');
  struct Case {
    const char *label;
    std::u16string name;
    bool placed;           // the name has a place (line 12, column 5)
    int64_t length;        // the place's length as given (-1: the name's)
    int64_t endTagLines;   // the end tag's line below the name's (-1: none stored)
  };
  const Case cases[] = {
      {"the name's length", u"p", true, -1, 0},
      {"a longer name's length", u"section", true, 7, 1},
      {"the longest name's length", longest, true, 64, 0},
      {"a start tag's length", u"p", true, 9, 0},
      {"the longest length in the word", u"p", true, 509, 0},
      {"the longest length in the word beside a far end tag", u"p", true, 509, 3000000},
      {"too long for the word", u"a", true, 510, 0},
      {"too long for the word beside a far end tag", u"a", true, 510, 3000000},
      {"the longest name too long for the word", longest, true, 70000, -1},
      {"a length beyond 32 bits", u"p", true, int64_t{1} << 40, 0},
      {"no place", u"p", false, -1, 0},
      {"no place and a far end tag", u"b", false, -1, 3},
      {"an empty name", u"", false, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    KZNodeClass root;
    root.setElementName(StrStore(u"root"));
    const auto name = [&] {
      if (c.placed) return located(c.name.c_str(), 12, 5, c.length);
      StrStoreEx plain;
      plain.setStringAndStringLength(c.name.data(), static_cast<int64_t>(c.name.size()));
      return plain;
    };
    const std::u16string keptName = c.name;
    KZNodeClass *kept = root.appendChildElement(name(), keptName.c_str());
    KZNodeClass *own = root.appendChildElement(name());
    KZNodeClass *full = root.appendChildElement(name());
    ASSERT_NE(full->elementData(), nullptr);
    Location endTag;
    endTag.line = 12 + c.endTagLines;
    endTag.column = 2;
    endTag.length = 4;
    for (KZNodeClass *node : {kept, own, full}) {
      node->setReservedIndex(INT32_MAX);
      node->setSecondFlags(0x80000001u);
      if (c.endTagLines >= 0) node->closeAncestor(StrStore(c.name.c_str()), &endTag, 2);
    }
    const Location expected = full->nameEntry()->location();
    EXPECT_EQ(expected.length, c.length >= 0 ? std::min<int64_t>(c.length, INT32_MAX)
                                             : c.placed ? static_cast<int64_t>(c.name.size()) : -1);
    StrStore fullXml;
    KZNodeClass::appendNodeToStrStore(fullXml, full);
    for (KZNodeClass *node : {kept, own}) {
      Location at;
      node->getLocation(at);
      Location fullAt;
      full->getLocation(fullAt);
      EXPECT_EQ(at, fullAt);
      node->getTextLocation(at);
      full->getTextLocation(fullAt);
      EXPECT_EQ(at, fullAt);
      EXPECT_EQ(node->nameEntryLocation(), expected);
      EXPECT_EQ(node->endTagLocation(), full->endTagLocation());
      EXPECT_EQ(node->reservedIndex(), INT32_MAX);
      EXPECT_EQ(node->secondFlags(), 0x80000001u);
      EXPECT_EQ(node->attributeFlags(0), NodeAttribute::nameOnly);
      EXPECT_EQ(node->findAttributeNoCase(c.name, 8), nullptr);
      EXPECT_EQ(node->findAttributeByName(c.name.c_str(), 1), nullptr);
      StrStore xml;
      KZNodeClass::appendNodeToStrStore(xml, node);
      EXPECT_EQ(xml.view(), fullXml.view());
      for (int what : {1, 2, 3}) {
        StrStore text, fullText;
        EXPECT_EQ(node->getNodeText(text, what, 0, 1), 0);
        EXPECT_EQ(full->getNodeText(fullText, what, 0, 1), 0);
        EXPECT_EQ(text.view(), fullText.view());
      }
    }
    // None of those readings made a record (an empty name is kept in the full form).
    if (!c.name.empty() && c.name.size() <= NodeNameElement::maxNameUnits) {
      EXPECT_EQ(kept->elementNameView().data(), keptName.c_str());
    }
    KZNodeClass copy;
    copy.copyFrom(root);
    for (KZNodeClass *node : {kept, own, copy.childAt(0), copy.childAt(1)}) {
      EXPECT_EQ(node->nameEntryLocation(), expected);
      const NodeAttribute *entry = node->nameEntry();
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->location(), expected);
      EXPECT_EQ(entry->name(), c.name);
      EXPECT_EQ(node->nameEntryLocation(), expected);
      EXPECT_EQ(node->reservedIndex(), node->parent == &copy ? -1 : INT32_MAX);
      EXPECT_EQ(node->secondFlags(), 0x80000001u);
      EXPECT_EQ(node->endTagLocation(), node->parent == &copy ? std::nullopt : full->endTagLocation());
      EXPECT_TRUE(node->equals(*full));
    }
    // An element made where one with a place of its own stood reads its own.
    root.removeChild(own);
    KZNodeClass *next = root.appendChildElement(located(u"p", 3, 1));
    EXPECT_EQ(next->nameEntryLocation().length, 1);
    EXPECT_FALSE(next->endTagLocation());
  }
}

// A located name that declares a namespace keeps the declaration (the compact form holds none).
TEST(KZNode, LocatedNamespaceNameDeclares) {
  KZNodeClass root;
  KZNodeClass *node = root.appendChildElement(located(u"xmlns:a"));
  EXPECT_TRUE(KZNodeClass::isNamespacePrefixDeclared(node, StrStore(u"a")));
  EXPECT_FALSE(KZNodeClass::isNamespacePrefixDeclared(root.appendChildElement(located(u"xmlnsa")), StrStore(u"a")));
}

// What few nodes and elements hold (errors, a direct text, strings made on request, namespace declarations) is kept
// beside the tree by the address of the node or of its element data: a node or element made where a freed one stood
// (the pool hands out a freed block first) starts without any of it, and nodes on several threads keep their own.
TEST(KZNode, RareFieldsBelongToTheirOwnerOnly) {
  // Gives node (named "old") every rare field.
  auto giveRareFields = [](KZNodeClass &node) {
    node.setElementName(StrStore(u"old"));
    node.addAttributeString(u"xmlns:p", u"urn:p");
    node.addAttributeString(u"x", u"old value");
    node.addError(1, u"old");
    node.setDirectText(std::unique_ptr<char16_t[]>(new char16_t[2]{u'd', 0}));
    ASSERT_EQ(str(node.elementName()), u"old");
    ASSERT_EQ(str(node.getAttributeValueStr(u"x", 0)), u"old value");
  };
  struct Case {
    const char *how;
    bool nodeFreed; // the node's own fields go too (not only the element data)
    void (*free)(std::unique_ptr<KZNodeClass> &node);
  };
  const Case cases[] = {
      {"node deleted", true,
       [](std::unique_ptr<KZNodeClass> &node) {
         node.reset();
         node = std::make_unique<KZNodeClass>();
       }},
      {"child removed", true,
       [](std::unique_ptr<KZNodeClass> &node) {
         KZNodeClass parent;
         KZNodeClass *child = node.release();
         parent.appendChild(child);
         parent.removeChild(child);
         node = std::make_unique<KZNodeClass>();
       }},
      {"clear(0)", true, [](std::unique_ptr<KZNodeClass> &node) { node->clear(0); }},
      {"clear(4)", true, [](std::unique_ptr<KZNodeClass> &node) { node->clear(4); }},
      {"kind data freed", false, [](std::unique_ptr<KZNodeClass> &node) { node->setKind(KZNodeClass::kindEmpty); }},
  };
  for (const Case &c : cases) {
    for (int round = 0; round < 3; ++round) {
      auto node = std::make_unique<KZNodeClass>();
      giveRareFields(*node);
      c.free(node);
      node->setElementName(StrStore(u"new"));
      node->addAttributeString(u"x", u"new value");
      EXPECT_EQ(str(node->elementName()), u"new") << c.how;
      EXPECT_EQ(str(node->getAttributeValueStr(u"x", 0)), u"new value") << c.how;
      EXPECT_EQ(node->elementData()->namespaces(), nullptr) << c.how;
      if (!c.nodeFreed) continue;
      EXPECT_EQ(node->errors(), nullptr) << c.how;
      EXPECT_EQ(node->directText(), nullptr) << c.how;
      node->addError(2, u"new");
      StrStore text;
      node->errors()->appendText(text);
      EXPECT_EQ(str(&text), u"2: new") << c.how; // not chained to the freed node's error
    }
  }

  // Trees built and freed on several threads at once.
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &failures] {
      const std::u16string mine = u"urn:" + std::u16string(1, static_cast<char16_t>(u'a' + t));
      for (int i = 0; i < 2000; ++i) {
        KZNodeClass root;
        root.setElementName(StrStore(u"r"));
        for (int k = 0; k < 4; ++k) {
          KZNodeClass *child = element(root, u"c");
          child->addAttributeString(u"xmlns:q", mine.c_str());
          child->addError(t + 1, u"e");
        }
        for (uint64_t k = 0; k < root.childCount(); ++k) {
          const KZNodeClass *child = root.childAt(k);
          const NodeNamespace *declared = (*child->elementData()->namespaces())[0];
          if (!child->errors() || child->errors()->code != t + 1 || declared->name.view() != mine) ++failures[t];
        }
      }
    });
  for (std::thread &thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(KZNode, AppendNodeToStrStore) {
  StrStore out(u">");
  KZNodeClass::appendNodeToStrStore(out, nullptr);
  EXPECT_EQ(str(&out), u">(nullptr)");
  KZNodeClass node;
  node.setElementName(StrStore(u"a"));
  element(node, u"b");
  out.clear();
  KZNodeClass::appendNodeToStrStore(out, &node);
  EXPECT_EQ(str(&out), u"<a>\n   <b />\n  </a>"); // written from depth 2
}

// --- attribute lookups -----------------------------------------------------------------------------------------------

TEST(KZNodeLookup, AttributeLookups) {
  KZNodeClass node;
  node.setElementName(StrStore(u"Img"));
  node.addAttributeString(u"SRC", u"a.png");
  node.addAttributeString(u"alt", u"  ");
  node.addAttributeString(u"width", u"12px");
  node.addAttributeString(u"height", u"0042");
  node.addAttributeString(u"border", u"");
  node.addAttributeString(u"ismap", nullptr);

  EXPECT_EQ(node.findAttributeNoCase(u"img", 0), node.attributeAt(0)); // the name entry
  EXPECT_EQ(node.findAttributeNoCase(u"img", 1), nullptr);
  EXPECT_EQ(node.findAttributeNoCase(u"src", 1), node.attributeAt(1));
  EXPECT_EQ(node.findAttribute(StrStore(u"src"), 1), nullptr);
  EXPECT_EQ(node.findAttributeNoCase(u"alt", 1), node.attributeAt(2));
  EXPECT_EQ(node.findAttributeNoCase(u"alt", 1 | 8), nullptr); // only white space
  EXPECT_EQ(node.findAttributeByText(u"srcset", 3, 1), node.attributeAt(1));
  EXPECT_EQ(node.findAttributeByTextExact(u"SRCSET", 3, 1), node.attributeAt(1));
  EXPECT_EQ(node.findAttributeByText(u"", 0, 1), nullptr);
  EXPECT_EQ(node.findAttributeText(u"src", 1), nullptr);
  EXPECT_EQ(node.findAttributeText(u"src", 1 | 2), node.attributeAt(1));

  int64_t index = -1;
  EXPECT_TRUE(node.getAttributeIndex(StrStore(u"WIDTH"), index));
  EXPECT_EQ(index, 3);
  EXPECT_TRUE(node.getAttributeIndexByText(u"heightx", 6, index));
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(node.getAttributeIndex(StrStore(u"img"), index)); // real attributes only
  EXPECT_EQ(node.attributeFlags(0), NodeAttribute::nameOnly);
  EXPECT_EQ(node.attributeFlags(99), 0);

  struct Case {
    const char16_t *name;
    uint32_t options;
    const char16_t *value;
    int64_t number;
  };
  const Case cases[] = {
      {u"width", 0, u"12px", 12}, {u"width", 4, nullptr, -1},  {u"height", 4, u"0042", 42},
      {u"border", 4, u"", 0},     {u"missing", 0, nullptr, -1}, {u"src", 0, nullptr, -1},
      {u"src", 2, u"a.png", 0},   {u"ismap", 0, nullptr, -1},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(str(node.getAttributeValue(c.name, c.options)), str(c.value)) << u8(str(c.name)) << " " << c.options;
    EXPECT_EQ(node.getAttributeInt(c.name, c.options), c.number) << u8(str(c.name)) << " " << c.options;
  }
  EXPECT_EQ(str(node.getAttributeStrStore(u"height", -1)), u"0042");
  EXPECT_EQ(str(node.getAttributeStrStoreNoCase(u"Src", 3)), u"a.png");
  EXPECT_EQ(node.getAttributeStrStore(u"Img", -1), nullptr);

  EXPECT_TRUE(node.findAttributeValueContaining(index, StrStore(u"PNG")));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(node.findAttributeValueContaining(index, StrStore(u"a.png.old")));
}

TEST(KZNodeLookup, GetNodeText) {
  KZNodeClass node;
  node.setElementName(StrStore(u"a"));
  node.addAttributeString(u"title", u"x<y>\"&'");
  StrStore out(u"junk");
  EXPECT_EQ(node.getNodeText(out, 1, 0, 0), 0);
  EXPECT_EQ(str(&out), u"a");
  EXPECT_EQ(node.getNodeText(out, 2, 1, 1), 0);
  EXPECT_EQ(str(&out), u"\"title\"");
  EXPECT_EQ(node.getNodeText(out, 3, 1, 0), 0);
  EXPECT_EQ(str(&out), u"x&lt;y>&quot;&amp;'");
  EXPECT_NE(node.getNodeText(out, 3, 2, 0), 0);
  EXPECT_EQ(str(&out), u"");
}

// --- navigation ------------------------------------------------------------------------------------------------------

TEST(KZNodeLookup, ChildrenAndSiblings) {
  KZNodeClass root;
  readInto(root, u"<ul>  <li>a</li> <!--c--><li/>x<ol/><li/></ul>");
  KZNodeClass *ul = root.childAt(0);
  ASSERT_EQ(ul->childCount(), 8u);
  KZNodeClass *firstLi = ul->getNextChild(0, 1);
  EXPECT_EQ(firstLi, ul->childAt(1));
  EXPECT_EQ(ul->getNextChild(0, 2), ul->childAt(5)); // white space and the comment have no content
  EXPECT_EQ(ul->getNextChild(0, 0), ul->childAt(0));
  EXPECT_EQ(firstLi->getNextSibling(1), ul->childAt(4));
  EXPECT_EQ(firstLi->getNextSibling(0), ul->childAt(2));
  EXPECT_EQ(ul->childAt(4)->getPreviousSibling(1), firstLi);
  EXPECT_EQ(ul->getLastChildElement(), ul->childAt(7));
  EXPECT_EQ(ul->findChildElement(u"OL", false), ul->childAt(6));
  EXPECT_EQ(ul->findChildElement(u"OL", true), nullptr);
  int64_t index = -1;
  EXPECT_TRUE(ul->indexOfChildElement(index, StrStore(u"OL")));
  EXPECT_EQ(index, 6);
  EXPECT_EQ(ul->countChildElements(StrStore(u"LI")), 3);
  EXPECT_EQ(ul->nthChildElementIs(StrStore(u"ol"), 3), 3);
  EXPECT_EQ(ul->nthChildElementIs(StrStore(u"ol"), 2), 0);
  EXPECT_EQ(ul->nthChildIs(ul->childAt(6), 3, 0), 3);
  EXPECT_EQ(ul->nthChildIs(ul->childAt(6), 4, 1), 4); // the text x counts with option 1
  EXPECT_TRUE(KZNodeClass::textBetweenSiblings(ul->childAt(4), ul->childAt(6)));
  EXPECT_FALSE(KZNodeClass::textBetweenSiblings(firstLi, ul->childAt(4)));
}

TEST(KZNodeLookup, ChildChainsAndDepth) {
  KZNodeClass root;
  readInto(root, u"<div><section><p><b/></p><i/></section></div>");
  KZNodeClass *div = root.childAt(0);
  EXPECT_TRUE(div->firstChildChainHasName(u"section", 0));
  EXPECT_FALSE(div->firstChildChainHasName(u"p", 0));
  EXPECT_TRUE(div->firstChildChainHasName(u"B", 1));
  EXPECT_TRUE(div->lastChildChainHasName(u"i", 1));
  EXPECT_FALSE(div->lastChildChainHasName(u"b", 1));
  KZNodeClass *b = div->findDescendantElement(StrStore(u"b"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getDepth(0), 4);
  EXPECT_EQ(b->getDepth(2), 3);
  b->parent->flags |= KZNodeClass::implied;
  EXPECT_EQ(b->getDepth(1), 3);
  EXPECT_TRUE(div->containsNode(b));
  EXPECT_FALSE(b->containsNode(div));
  EXPECT_TRUE(div->isLastDescendant(div->findDescendantElement(StrStore(u"i"))));
  EXPECT_FALSE(div->isLastDescendant(b));
}

TEST(KZNodeLookup, FindChildByAttribute) {
  KZNodeClass root;
  readInto(root, u"<set><item k='a'/><item k='B'/><other k='a'/><item k='a'><item k='c'/></item></set>");
  KZNodeClass *set = root.childAt(0);
  int64_t at = 0;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"k", u"A", at, 0), set->childAt(0));
  ++at;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"k", u"A", at, 0), set->childAt(3));
  EXPECT_EQ(at, 3);
  ++at;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"k", u"A", at, 0), nullptr);
  at = 0;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"k", u"A", at, 8), nullptr); // exact
  at = 0;
  EXPECT_EQ(set->findChildByAttribute(nullptr, u"k", u"B", at, 8), set->childAt(1));
  at = 0;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"k", u"c", at, 4), set->childAt(3)->childAt(0));
  at = 0;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"k", u"bee", at, 1), set->childAt(1)); // value begins with "B"
  at = 0;
  EXPECT_EQ(set->findChildByAttribute(u"item", u"", u"a", at, 0), nullptr);
}

TEST(KZNodeLookup, Ancestors) {
  KZNodeClass root;
  readInto(root, u"<table class='data wide'><tbody><tr><td><p/></td></tr></tbody></table>");
  KZNodeClass *p = root.childAt(0)->findDescendantElement(StrStore(u"p"));
  const char16_t *const tableList[] = {u"table", u""};
  const char16_t *const cellList[] = {u"th", u"TD", u""};
  EXPECT_EQ(str(p->findAncestorOrSelf(StrStore(u"P"), 0)->elementName()), u"p");
  EXPECT_EQ(str(p->findAncestorOrSelf(StrStore(u"TR"), 1)->elementName()), u"tr");
  EXPECT_EQ(p->findAncestorOrSelf(StrStore(u"p"), 1), nullptr);
  EXPECT_EQ(str(p->findAncestorOrSelfInList(cellList, 0)->elementName()), u"td");
  EXPECT_EQ(p->findAncestorOrSelfInList(nullptr, 0), p);
  EXPECT_EQ(str(p->findAncestorOrSelfByText(u"TBODY", 0)->elementName()), u"tbody");
  EXPECT_TRUE(p->hasAncestor(u"TABLE"));
  EXPECT_FALSE(p->hasAncestor(u"p"));
  EXPECT_FALSE(p->hasAncestor(u""));
  EXPECT_TRUE(p->hasAncestorIn(tableList));
  EXPECT_TRUE(p->ancestorNameStartsWith(u"TB", 0));
  EXPECT_FALSE(p->ancestorNameStartsWith(u"p", 0));
  EXPECT_TRUE(p->ancestorNameStartsWith(u"p", 1));

  const char16_t *const values[] = {u"wide", nullptr};
  const char16_t *const whole[] = {u"data wide", nullptr};
  EXPECT_TRUE(p->hasAncestorWithAttribute(tableList, u"CLASS", whole, 0));
  EXPECT_FALSE(p->hasAncestorWithAttribute(tableList, u"class", values, 0));
  EXPECT_TRUE(p->hasAncestorWithAttribute(tableList, u"class", values, 1)); // one of its tokens
  EXPECT_TRUE(p->hasAncestorWithAttribute(nullptr, u"class", nullptr, 0));
  EXPECT_FALSE(p->hasAncestorWithAttribute(cellList, u"class", nullptr, 0));
  EXPECT_TRUE(p->hasAncestorWithAttribute(cellList, nullptr, nullptr, 0));
}

TEST(KZNodeLookup, HeaderCellsOutsideDataCells) {
  struct Case {
    const char16_t *markup;
    bool expected;
  };
  const Case cases[] = {
      {u"<table><tr><td><table><tr><th/></tr></table></td></tr></table>", false},
      {u"<table><tr><th/></tr></table>", true},
      {u"<table><TR><TH/></TR></table>", true},
      {u"<table><tr><td/></tr></table>", false},
  };
  for (const Case &c : cases) {
    KZNodeClass root;
    readInto(root, c.markup);
    EXPECT_EQ(root.childAt(0)->hasHeaderCell(1), c.expected) << u8(str(c.markup));
    EXPECT_FALSE(root.childAt(0)->hasHeaderCell(2));
  }
}

TEST(KZNodeLookup, DocumentOrderSearches) {
  KZNodeClass root;
  readInto(root, u"<body><div id='d1'><p id='p1'/><table><p id='p2'/></table></div><div id='d2'><p id='p3'/>"
                 u"</div><p id='p4'/></body>");
  KZNodeClass *body = root.childAt(0);
  KZNodeClass *d1 = body->childAt(0);
  KZNodeClass *d2 = body->childAt(1);
  auto id = [](const KZNodeClass *node) { return node ? str(node->getAttributeValue(u"id", 0)) : u"(none)"; };
  const char16_t *const excluded[] = {u"TABLE", u""};
  const char16_t *const pOrDiv[] = {u"p", u"div", u""};
  StringArrayStore excludedStore;
  excludedStore.add(u"table", StringArrayStore::atEnd);
  KZNodeClass *p1 = d1->childAt(0);

  EXPECT_EQ(id(KZNodeClass::findNextElement(d1, d1, u"P", nullptr, 0)), u"p1");
  EXPECT_EQ(id(KZNodeClass::findNextElement(p1, d1, u"p", nullptr, 0)), u"p2");
  EXPECT_EQ(id(KZNodeClass::findNextElement(p1, d1, u"p", excluded, 0)), u"(none)"); // the start as boundary...
  EXPECT_EQ(id(KZNodeClass::findNextElement(p1, body, u"p", excluded, 0)), u"p3");
  EXPECT_EQ(id(KZNodeClass::findNextElement(p1, body, u"p", &excludedStore, 4)), u"p3");
  EXPECT_EQ(id(KZNodeClass::findNextElement(p1, p1, u"p", nullptr, 0)), u"(none)"); // ...searches its subtree only
  EXPECT_EQ(id(KZNodeClass::findNextElement(p1, p1, u"p", nullptr, 2)), u"p1");
  EXPECT_EQ(id(KZNodeClass::findNextElement(d2, nullptr, pOrDiv, nullptr, 1)), u"p3");
  StrStore pName(u"P");
  EXPECT_EQ(id(KZNodeClass::findNextElement(d2->childAt(0), nullptr, &pName, nullptr, 8)), u"p4");

  KZNodeClass *p4 = body->childAt(2);
  EXPECT_EQ(id(KZNodeClass::findPreviousElement(p4, u"p", body, 0)), u"p3");
  EXPECT_EQ(id(KZNodeClass::findPreviousElement(d2, u"p", body, 0)), u"p3"); // its own subtree first
  EXPECT_EQ(id(KZNodeClass::findPreviousElement(d2->childAt(0), u"p", body, 0)), u"p2");
  EXPECT_EQ(id(KZNodeClass::findPreviousElement(d2->childAt(0), u"div", body, 0)), u"d1"); // ancestors not tested
  EXPECT_EQ(id(KZNodeClass::findPreviousElement(p4, u"p", p4, 0)), u"(none)");

  EXPECT_EQ(id(KZNodeClass::findPrecedingElement(p4, StrStore(u"P"), 0)), u"p4");
  // The subtrees of previous siblings are searched whole, each child after its own children.
  EXPECT_EQ(str(KZNodeClass::findPrecedingElement(p4, StrStore(u"table"), 0)->elementName()), u"table");
  EXPECT_EQ(id(KZNodeClass::findPrecedingElement(d2->childAt(0), StrStore(u"div"), 0)), u"d2");
  EXPECT_EQ(id(KZNodeClass::findPrecedingElement(d2, StrStore(u"p"), 0)), u"p3");
  EXPECT_EQ(id(KZNodeClass::findPrecedingElement(d2, StrStore(u"p"), 1)), u"p2");
  d2->flags |= KZNodeClass::implied;
  EXPECT_EQ(id(KZNodeClass::findPrecedingElement(d2->childAt(0), StrStore(u"div"), 8)), u"d1");
}

TEST(KZNodeLookup, XPaths) {
  KZNodeClass root;
  readInto(root, u"<html><body><ul/><ul><li/><p/><li/><li id='x\"y'/><li id=\"it's\"/><li id='both\"&apos;'/>"
                 u"</ul></body></html>");
  KZNodeClass *html = root.childAt(0);
  KZNodeClass *ul2 = html->childAt(0)->childAt(1);
  EXPECT_EQ(xpath(html), u"/html[1]");
  EXPECT_EQ(xpath(ul2->childAt(3)), u"//li[@id='x\"y']");
  EXPECT_EQ(xpath(ul2->childAt(4)), u"//li[@id=\"it's\"]");
  EXPECT_EQ(xpath(ul2->childAt(5)), u"/html[1]/body[1]/ul[2]/li[5]");
  EXPECT_EQ(xpath(ul2->childAt(2)), u"/html[1]/body[1]/ul[2]/li[2]");
  EXPECT_EQ(xpath(ul2->childAt(4), 1), u"/html[1]/body[1]/ul[2]/li[4]");
  EXPECT_EQ(xpath(&root), u"");
  KZNodeClass top;
  top.setElementName(StrStore(u"top"));
  EXPECT_EQ(xpath(&top), u"/");
  KZNodeClass *inner = element(top, u"inner");
  EXPECT_EQ(xpath(inner), u"/inner[1]");
  // Implied elements are not part of a path.
  html->childAt(0)->flags |= KZNodeClass::implied;
  EXPECT_EQ(xpath(ul2->childAt(2)), u"/html[1]/ul[2]/li[2]");
}

// --- text ------------------------------------------------------------------------------------------------------------

TEST(KZNodeLookup, TextTests) {
  KZNodeClass root;
  readInto(root, u"<a> <!-- note --> \n</a><b>\n x</b><c><d>y</d></c><e><![CDATA[ ]]></e>");
  KZNodeClass *a = root.childAt(0), *b = root.childAt(1), *c = root.childAt(2), *e = root.childAt(3);
  EXPECT_FALSE(a->hasTextContent(0));
  EXPECT_TRUE(b->hasTextContent(0));
  EXPECT_TRUE(c->hasTextContent(0));
  EXPECT_FALSE(e->hasTextContent(0));
  EXPECT_TRUE(a->childAt(0)->isWhitespaceText());
  EXPECT_TRUE(a->childAt(2)->isWhitespaceText()); // text lines
  EXPECT_FALSE(b->childAt(0)->isWhitespaceText());
  EXPECT_TRUE(b->childAt(0)->beginsWithLineBreak());
  EXPECT_TRUE(b->anyChildBeginsWithLineBreak());
  EXPECT_FALSE(c->anyChildBeginsWithLineBreak());
  EXPECT_TRUE(c->childAt(0)->testChildren(1, 0));
  EXPECT_FALSE(a->testChildren(1, 0));
  EXPECT_TRUE(c->testChildren(2, 0));
  EXPECT_FALSE(a->testChildren(2, 0));
  EXPECT_TRUE(b->testChildren(3, 0));
  EXPECT_FALSE(b->testChildren(9, 0));

  a->childAt(1)->flags |= KZNodeClass::significant;
  EXPECT_FALSE(a->hasTextContent(0));
  EXPECT_TRUE(a->hasTextContent(1));
  const char16_t *const listed[] = {u"D", u""};
  EXPECT_TRUE(c->hasTextOrListedElement(listed));
  EXPECT_TRUE(e->hasTextOrListedElement(nullptr) == false);
  EXPECT_TRUE(root.hasTextOrListedElement(nullptr));

  EXPECT_TRUE(KZNodeClass::isServerDirectiveText(StrStore(u"!--#echo --"), 1));
  EXPECT_FALSE(KZNodeClass::isServerDirectiveText(StrStore(u"!--#echo --"), 2));
  EXPECT_TRUE(KZNodeClass::isServerDirectiveText(StrStore(u"%="), 2) == false);
  EXPECT_TRUE(KZNodeClass::isServerDirectiveText(StrStore(u"% x %"), 2));
}

TEST(KZNodeLookup, TextContent) {
  KZNodeClass root;
  readInto(root, u"<p>one <!-- two --> <b>three</b></p>");
  KZNodeClass *p = root.childAt(0);
  StrStoreEx out;
  EXPECT_EQ(KZNodeClass::getTextContent(p, &out, 1, nullptr), 0);
  EXPECT_EQ(str(&out), u"one  two  three");
  KZNodeClass::getTextContent(p, &out, 5, nullptr);
  EXPECT_EQ(str(&out), u"one  three");
  KZNodeClass::getTextContent(p, &out, 0, nullptr);
  EXPECT_EQ(str(&out), u"");
  out.setString(u"keep:");
  KZNodeClass::getTextContent(p, &out, 5 | 0x10, nullptr);
  EXPECT_EQ(str(&out), u"keep:one  three");
  EXPECT_EQ(KZNodeClass::getTextContent(p->childAt(0), &out, 1, nullptr), 1); // no children

  // A significant child becomes a placeholder; locations of the text survive otherwise.
  p->childAt(2)->flags |= KZNodeClass::significant;
  KZNodeClass::getTextContent(p, &out, 1 | 0x20, nullptr);
  EXPECT_EQ(str(&out), u"one  two {text}three");

  // Probes: a leading comment gives 1, leading text 0, leading markup text beginning "!--" 1.
  KZNodeClass probe;
  readInto(probe, u"<x> <!--c-->t</x><y> t<!--c--></y>");
  EXPECT_EQ(KZNodeClass::getTextContent(probe.childAt(0), nullptr, 1 | 8, nullptr), 1);
  EXPECT_EQ(KZNodeClass::getTextContent(probe.childAt(1), nullptr, 1 | 8, nullptr), 0);

  // Comments kept with their own markup: inner text only, and where the first one stood.
  KZNodeClass marked;
  marked.setElementName(StrStore(u"m"));
  textChild(marked, u" \t");
  textChild(marked, u" !-- inner --  ", 1 | 2);
  textChild(marked, u"after");
  uint32_t where = 99;
  KZNodeClass::getTextContent(&marked, &out, 1 | 2, &where);
  EXPECT_EQ(str(&out), u" \t inner after"); // "!--" and the trailing white space and "--" are cut
  EXPECT_EQ(where, 1u);
  KZNodeClass::getTextContent(&marked, &out, 1 | 0x40, &where);
  EXPECT_EQ(where, 0u);
  EXPECT_EQ(str(&out), u" \t !-- inner --  after"); // leading space: not given its brackets
  StrStoreEx replaced = located(u"!-- x --");
  marked.childAt(1)->setText(&replaced, 1 | 2);
  KZNodeClass::getTextContent(&marked, &out, 1 | 0x40, nullptr);
  EXPECT_EQ(str(&out), u" \t<!-- x -->after");

  KZNodeClass broken;
  broken.setElementName(StrStore(u"z"));
  element(broken, u"a");
  element(broken, u"b");
  KZNodeClass *hole = broken.childAt(0);
  broken.children.slot(0) = nullptr; // a hole in the child list
  delete hole;
  try {
    KZNodeClass::getTextContent(&broken, &out, 1, nullptr);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"KZNodeClass::getTextContent(): node is nullptr");
  }
}

TEST(KZNodeLookup, Locations) {
  KZNodeClass root;
  readInto(root, u"<a>\n  <b x='1'>  text here</b>\n</a>");
  KZNodeClass *b = root.childAt(0)->findDescendantElement(StrStore(u"b"));
  Location at;
  b->childAt(0)->getLocation(at);
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.column, 14); // the first unit that is not white space
  b->getTextLocation(at);
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.column, 12); // where the text content begins
  KZNodeClass empty;
  empty.getLocation(at);
  EXPECT_EQ(at, Location());
}

// --- depth -----------------------------------------------------------------------------------------------------------

TEST(KZNodeDeep, HundredThousandLevels) {
  constexpr int kDepth = 100000;
  auto root = std::make_unique<KZNodeClass>();
  root->setElementName(StrStore(u"r"));
  root->flags |= KZNodeClass::inlineNode; // written on one line, so the text does not grow with the square
  KZNodeClass *deepest = root.get();
  for (int i = 0; i < kDepth; ++i) deepest = element(*deepest, u"a");
  textChild(*deepest, u"bottom");

  EXPECT_EQ(deepest->getDepth(0), kDepth);
  EXPECT_TRUE(root->hasTextContent(0));
  EXPECT_EQ(root->findDescendantElementNoCase(u"A"), root->childAt(0));
  EXPECT_EQ(root->findDescendantElement(StrStore(u"missing")), nullptr);
  EXPECT_EQ(KZNodeClass::findNextElement(root.get(), root.get(), u"b", nullptr, 0), nullptr);
  EXPECT_EQ(KZNodeClass::findPreviousElement(root.get(), u"b", root.get(), 0), nullptr);
  EXPECT_EQ(KZNodeClass::findPrecedingElement(deepest, StrStore(u"r"), 0), root.get());
  EXPECT_EQ(KZNodeClass::findPrecedingElement(root.get(), StrStore(u"b"), 0), nullptr);
  EXPECT_TRUE(root->isLastDescendant(deepest->childAt(0)));
  EXPECT_FALSE(root->hasHeaderCell(1));
  StrStoreEx text;
  KZNodeClass::getTextContent(root.get(), &text, 1, nullptr);
  EXPECT_EQ(str(&text), u"bottom");
  StrStore path;
  deepest->getXPath(path, 0);
  EXPECT_EQ(path.length, 5u * kDepth);

  KZNodeClass copy;
  copy.copyFrom(*root);
  KZNodeClass *walk = &copy;
  int levels = 0;
  while (walk->childCount()) {
    walk = walk->childAt(0);
    ++levels;
  }
  EXPECT_EQ(levels, kDepth + 1);
  copy.shrinkToFit();

  FileStore out;
  root->writeToFileStore(out, 0, 0);
  ASSERT_EQ(out.lines.inarray, 1u);
  EXPECT_EQ(out.lines[0]->length, 3u + 7u * kDepth + 6u + 4u);

  root.reset(); // freeing never recurses per level
  copy.clear(4);
}

// A chain of 60 elements, each with a second child below the chain's next link holding a text: a walk goes down past
// the frames it keeps in place and comes back up through them, entering a new element at every level.
TEST(KZNodeDeep, WalksGoDownAndBackUpThroughEveryLevel) {
  constexpr int kDepth = 60;
  KZNodeClass root;
  root.setElementName(StrStore(u"r"));
  std::vector<KZNodeClass *> sides;
  KZNodeClass *at = &root;
  for (int i = 0; i < kDepth; ++i) {
    KZNodeClass *next = element(*at, u"a");
    KZNodeClass *side = at->getOrAddChildElement(StrStore(u"b").appendInt(i).c_str(), 0);
    textChild(*side, StrStore(u"t").appendInt(i).c_str());
    sides.push_back(side);
    at = next;
  }
  for (int i : {0, 1, 31, 32, 33, 45, kDepth - 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(root.findDescendantElementNoCase(StrStore(u"B").appendInt(i).c_str()), sides[i]);
    EXPECT_EQ(KZNodeClass::findNextElement(&root, &root, StrStore(u"b").appendInt(i).c_str(), nullptr, 0), sides[i]);
    EXPECT_EQ(KZNodeClass::findPreviousElement(&root, StrStore(u"b").appendInt(i).c_str(), &root, 0), sides[i]);
  }
  StrStoreEx text;
  KZNodeClass::getTextContent(&root, &text, 1, nullptr);
  StrStore expected;
  for (int i = kDepth - 1; i >= 0; --i) expected.appendText(u"t").appendInt(i);
  EXPECT_EQ(str(&text), expected.view());
  EXPECT_TRUE(sides[0]->hasTextContent(0));
  EXPECT_FALSE(at->hasTextContent(0));
}

} // namespace

// Entries added one at a time move their texts as the element's block grows; removing one renumbers the namespace
// declarations after it.
TEST(KZNode, ManyAttributesAndRemoval) {
  KZNodeClass node;
  node.setElementName(StrStore(u"e"));
  for (int i = 0; i < 40; ++i) node.addAttributeInt(StrStore(u"a").appendInt(i).c_str(), i);
  node.addAttributeString(u"xmlns:p", u"urn:p");
  node.setAttribute(u"a3", u"three", 0);
  EXPECT_EQ(str(node.elementName()), u"e");
  EXPECT_EQ(node.getAttributeInt(u"a39", 0), 39);
  EXPECT_EQ(str(node.getAttributeValue(u"a3", 0)), u"three");
  EXPECT_TRUE(node.removeAttribute(u"a0"));
  EXPECT_FALSE(node.removeAttribute(u"a0"));
  EXPECT_EQ(node.attributeCount(), 41u);
  EXPECT_EQ(str(node.getAttributeValue(u"a1", 0)), u"1");
  const NodeElementData *data = node.elementData();
  ASSERT_NE(data->namespaces(), nullptr);
  EXPECT_EQ(node.attributeAt((*data->namespaces())[0]->attributeIndex)->name(), u"xmlns:p");
  EXPECT_TRUE(node.removeAttribute(u"xmlns:p"));
  EXPECT_EQ(data->namespaces()->inarray, 0u);
  node.shrinkToFit();
  EXPECT_EQ(str(node.getAttributeValue(u"a3", 0)), u"three");
  EXPECT_EQ(str(node.getAttributeValue(u"a39", 0)), u"39");
}

// A short element keeps its texts in its own data: values replaced there (which leaves the texts out of entry order),
// growing out of it and shrinking back into it keep every name and value.
TEST(KZNode, ShortTextsMoveInAndOutOfTheElement) {
  KZNodeClass node;
  node.setElementName(StrStore(u"e"));
  node.addAttributeString(u"a", u"1");
  node.addAttributeString(u"b", u"2");
  node.setAttribute(u"a", u"3", 0); // a's text now follows b's
  node.shrinkToFit();
  EXPECT_EQ(str(node.elementName()), u"e");
  EXPECT_EQ(str(node.getAttributeValue(u"a", 0)), u"3");
  EXPECT_EQ(str(node.getAttributeValue(u"b", 0)), u"2");
  node.setAttribute(u"b", u"a value longer than the element's own room", 0);
  EXPECT_EQ(str(node.getAttributeValue(u"b", 0)), u"a value longer than the element's own room");
  EXPECT_TRUE(node.removeAttribute(u"b"));
  node.shrinkToFit();
  EXPECT_EQ(node.elementNameView(), u"e");
  EXPECT_EQ(str(node.getAttributeValue(u"a", 0)), u"3");
  EXPECT_TRUE(node.removeAttribute(u"a"));
  node.shrinkToFit();
  EXPECT_EQ(node.attributeCount(), 1u);
  EXPECT_EQ(node.elementNameView(), u"e");
}

// The reader reserves an element's attributes at once, so that its records and texts share one block (from the
// compact form, with names short and long); adding past the room, replacing, removing, shrinking and copying after
// that keep every name, value and place.
TEST(KZNode, ReservedAttributesShareOneBlockAndStillGrow) {
  for (const char16_t *name : {u"a", u"blockquote"}) {
    SCOPED_TRACE(u8(name));
    KZNodeClass root;
    KZNodeClass *node = root.appendChildElement(located(name, 3, 4));
    const std::u16string href = u"library/functions.html#abs-and-more";
    node->reserveAttributes(2, 5 + href.size() + 1 + 6 + 2);
    node->addAttributeLocated(located(u"href", 3, 9), located(href.c_str(), 3, 15));
    node->addAttributeLocated(located(u"title", 3, 60), located(u"x&amp;y", 3, 67));
    ASSERT_EQ(node->attributeCount(), 3u);
    EXPECT_EQ(node->elementNameView(), name);
    EXPECT_EQ(node->nameEntryLocation().column, 4);
    EXPECT_EQ(str(node->getAttributeValue(u"href", 0)), href);
    EXPECT_EQ(str(node->getAttributeValue(u"title", 0)), u"x&y"); // decoded in its place in the block
    EXPECT_EQ(node->attributeAt(2)->location().column, 60);
    node->addAttributeString(u"class", u"index"); // past the reserved room: records and texts move apart
    node->setAttribute(u"href", u"other.html", 0);
    EXPECT_TRUE(node->removeAttribute(u"title"));
    node->shrinkToFit();
    KZNodeClass copy;
    copy.copyFrom(*node);
    for (const KZNodeClass *n : {static_cast<const KZNodeClass *>(node), static_cast<const KZNodeClass *>(&copy)}) {
      EXPECT_EQ(n->elementNameView(), name);
      EXPECT_EQ(str(n->getAttributeValue(u"href", 0)), u"other.html");
      EXPECT_EQ(str(n->getAttributeValue(u"class", 0)), u"index");
      EXPECT_EQ(n->attributeCount(), 3u);
    }
  }
}

// --- links between nodes ---------------------------------------------------------------------------------------------

namespace {

// The number of the slab a node made by new lies in.
uint32_t slabOf(const KZNodeClass *node) { return NodeLink::encode(node) >> blockpool::cellSlotBits; }

// Whether every child of parent is where its index says, with parent as its parent.
bool childrenLinkBack(const KZNodeClass &parent) {
  for (uint64_t i = 0; i < parent.childCount(); ++i) {
    KZNodeClass *child = parent.childAt(i);
    if (!child || child->parent != &parent || parent.indexOfChild(child) != static_cast<int64_t>(i)) return false;
  }
  return true;
}

} // namespace

// A node is one 24-byte cell named by a 32-bit link; links of nodes in many slabs lead back to their nodes, and the
// children of each parent lead back to it, through single children, lists kept in their cell and slot arrays.
TEST(KZNodeLinks, LinksAcrossManySlabs) {
  static_assert(sizeof(KZNodeClass) == 24 && sizeof(NodeLink) == 4 && sizeof(NodeChildren) == 4);
  auto root = std::make_unique<KZNodeClass>();
  root->setElementName(StrStore(u"r"));
  constexpr int kParents = 4000;
  const int widths[] = {0, 1, 2, 4, 5, 64, 65, 200}; // single child, list in its cell, arrays of the pool and beyond
  std::set<uint32_t> slabs;
  for (int i = 0; i < kParents; ++i) {
    KZNodeClass *parent = element(*root, u"p");
    for (int k = 0; k < widths[i % std::size(widths)]; ++k) slabs.insert(slabOf(textChild(*parent, u"t")));
  }
  EXPECT_GE(slabs.size(), 10u);
  EXPECT_EQ(slabs.count(0), 0u); // slab 0 is never made: link 0 names no node
  EXPECT_EQ(NodeLink(nullptr).value(), 0u);
  EXPECT_EQ(NodeLink::decode(0), nullptr);

  ASSERT_EQ(root->childCount(), static_cast<uint64_t>(kParents));
  EXPECT_TRUE(childrenLinkBack(*root));
  for (int i = 0; i < kParents; ++i) {
    KZNodeClass *parent = root->childAt(i);
    const NodeLink link(parent);
    ASSERT_EQ(NodeLink::decode(link.value()), parent);
    ASSERT_EQ(link.value() & nodelinks::outsideBit, 0u);
    ASSERT_EQ(parent->childCount(), static_cast<uint64_t>(widths[i % std::size(widths)]));
    ASSERT_TRUE(childrenLinkBack(*parent)) << i;
    if (parent->childCount()) {
      ASSERT_EQ(parent->childAt(0)->getDepth(0), 2);
      ASSERT_EQ(parent->childAt(parent->childCount() - 1)->getNextSibling(0), nullptr);
    }
  }

  // Shrinking and removing move lists back to fewer slots, keeping the order.
  for (int i = 0; i < kParents; i += 97) {
    KZNodeClass *parent = root->childAt(i);
    while (parent->childCount() > 1) parent->removeChild(parent->childAt(0));
    parent->shrinkToFit();
    ASSERT_TRUE(childrenLinkBack(*parent));
  }
  KZNodeClass copy;
  copy.copyFrom(*root);
  EXPECT_TRUE(childrenLinkBack(copy));
  EXPECT_EQ(copy.childAt(kParents - 1)->childCount(), root->childAt(kParents - 1)->childCount());
}

// Taking a tree apart frees every form of node, as a leaf and as a parent, whatever it holds of its own: the cells
// given back are made into new nodes that start empty (no stale errors, direct text or end tag), and nothing is
// left behind (the leak checker of the sanitizer build tells).
TEST(KZNodeLinks, TakingATreeApartFreesEveryFormOfNode) {
  const std::u16string keptName = u"em";
  using Make = KZNodeClass *(*)(KZNodeClass &parent, const std::u16string &kept);
  const Make forms[] = {
      [](KZNodeClass &parent, const std::u16string &kept) {
        return parent.appendChildElement(located(u"em"), kept.c_str());
      },
      [](KZNodeClass &parent, const std::u16string &) { return parent.appendChildElement(located(u"b")); },
      [](KZNodeClass &parent, const std::u16string &kept) { // its place's length lies beside the tree
        return parent.appendChildElement(located(u"em", 7, 3, 70000), kept.c_str());
      },
      [](KZNodeClass &parent, const std::u16string &) { // a far end tag beside the tree
        KZNodeClass *node = parent.appendChildElement(located(u"i"));
        Location endTag;
        endTag.line = 5000000;
        endTag.column = 1;
        endTag.length = 4;
        node->closeAncestor(StrStore(u"i"), &endTag, 2);
        return node;
      },
      [](KZNodeClass &parent, const std::u16string &) { // the full form
        KZNodeClass *node = parent.appendChildElement(located(u"a"));
        node->addAttributeString(u"href", u"x");
        return node;
      },
      [](KZNodeClass &parent, const std::u16string &) { return textChild(parent, u"x"); },       // in the word
      [](KZNodeClass &parent, const std::u16string &) { return textChild(parent, u"words"); },   // in a block
      [](KZNodeClass &parent, const std::u16string &) {
        KZNodeClass *node = textChild(parent, u"err");
        node->addError(3, u"kept beside the tree");
        return node;
      },
      [](KZNodeClass &parent, const std::u16string &) {
        KZNodeClass *node = element(parent, u"d");
        node->setDirectText(std::unique_ptr<char16_t[]>(new char16_t[2]{u'd', 0}));
        return node;
      },
      [](KZNodeClass &parent, const std::u16string &) {
        KZNodeClass *node = element(parent, u"lines");
        node->setTextLines(StrStore(u"a line"));
        return node;
      },
  };
  for (const bool byClear : {false, true}) {
    SCOPED_TRACE(byClear ? "cleared" : "deleted");
    auto root = std::make_unique<KZNodeClass>();
    root->setElementName(StrStore(u"root"));
    // Every form as a leaf and as a parent of every form, two levels down, with a hole among the children.
    for (const Make outer : forms) {
      KZNodeClass *parent = outer(*root, keptName);
      for (const Make inner : forms) {
        KZNodeClass *child = inner(*parent, keptName);
        for (const Make leaf : forms) leaf(*child, keptName);
      }
      KZNodeClass *taken = parent->childAt(1);
      parent->children.slot(1) = nullptr;
      delete taken;
    }
    if (byClear) {
      root->clear(0);
      EXPECT_EQ(root->childCount(), 0u);
    } else {
      root.reset();
    }
    KZNodeClass fresh;
    for (size_t i = 0; i < 4 * std::size(forms) * std::size(forms) * std::size(forms); ++i) {
      KZNodeClass *node = i % 2 ? element(fresh, u"n") : fresh.appendChildElement(located(u"n"));
      ASSERT_EQ(node->errors(), nullptr);
      ASSERT_EQ(node->directText(), nullptr);
      ASSERT_EQ(node->childCount(), 0u);
      ASSERT_FALSE(node->endTagLocation().has_value());
      if (i % 2 == 0) {
        ASSERT_EQ(node->nameEntryLocation().line, 7);
      }
      node->addError(9, u"new");
      StrStore errors;
      node->errors()->appendText(errors);
      ASSERT_EQ(str(&errors), u"9: new"); // not chained to a freed node's error
    }
  }
}

// A node not made by new (on the stack, a member, a derived class made by new) can be a parent: its children lead
// back to it, also after another such parent was destroyed and its entry reused, and after its children move.
TEST(KZNodeLinks, ParentsOutsideTheCells) {
  struct Holder {
    int before = 1;
    KZNodeClass node;
  };
  struct Derived : KZNodeClass {
    char extra[40] = {};
  };
  auto fill = [](KZNodeClass &parent, int count) {
    for (int i = 0; i < count; ++i) element(*element(parent, u"c"), u"g");
  };
  auto check = [](const KZNodeClass &parent) {
    if (!childrenLinkBack(parent)) return false;
    for (uint64_t i = 0; i < parent.childCount(); ++i) {
      const KZNodeClass *child = parent.childAt(i);
      if (!(child->parent.value() & nodelinks::outsideBit)) return false; // named by its entry
      if (child->childAt(0)->parent != child || child->childAt(0)->getDepth(0) != 2) return false;
    }
    return true;
  };

  KZNodeClass stackRoot;
  auto holder = std::make_unique<Holder>();
  auto derived = std::make_unique<Derived>();
  fill(stackRoot, 3);
  fill(holder->node, 5);
  fill(*derived, 1);
  EXPECT_TRUE(check(stackRoot));
  EXPECT_TRUE(check(holder->node));
  EXPECT_TRUE(check(*derived));
  EXPECT_NE(stackRoot.childAt(0)->parent.value(), holder->node.childAt(0)->parent.value());

  // Destroying one parent frees its entry; a parent made next may take it, the others keep theirs.
  holder.reset();
  {
    KZNodeClass next;
    fill(next, 2);
    EXPECT_TRUE(check(next));
    EXPECT_TRUE(check(stackRoot));
    EXPECT_TRUE(check(*derived));
  }
  derived.reset();
  EXPECT_TRUE(check(stackRoot));

  // Children removed to the last, cleared, then given again; a parent link assigned by hand reads back.
  while (stackRoot.childCount()) stackRoot.removeChild(stackRoot.childAt(0));
  fill(stackRoot, 2);
  EXPECT_TRUE(check(stackRoot));
  KZNodeClass other;
  KZNodeClass *child = stackRoot.childAt(0);
  child->parent = &other;
  EXPECT_EQ(child->parent.get(), &other);
  child->parent = &stackRoot;
  EXPECT_EQ(child->findAncestorOrSelfByText(nullptr, 1), nullptr); // the root is not an element
  stackRoot.clear(4);
  EXPECT_EQ(stackRoot.childCount(), 0u);
  fill(stackRoot, 4);
  EXPECT_TRUE(check(stackRoot));
}

// Nodes made on one thread and freed on another: the cells go to the freeing thread, which takes them again for its
// next nodes; links made on either thread name the same nodes.
TEST(KZNodeLinks, CellsFreedOnAnotherThreadAreReused) {
  constexpr int kNodes = 3000;
  std::vector<KZNodeClass *> made;
  std::vector<uint32_t> links;
  std::thread maker([&] {
    for (int i = 0; i < kNodes; ++i) {
      made.push_back(new KZNodeClass());
      links.push_back(NodeLink(made.back()).value());
    }
  });
  maker.join();
  size_t reused = 0;
  bool linksAgree = true;
  std::thread freer([&] {
    std::set<const void *> freed;
    for (size_t i = 0; i < made.size(); ++i) {
      if (NodeLink(made[i]).value() != links[i] || NodeLink::decode(links[i]) != made[i]) linksAgree = false;
      freed.insert(made[i]);
      delete made[i];
    }
    std::vector<std::unique_ptr<KZNodeClass>> again;
    for (int i = 0; i < kNodes; ++i) {
      again.push_back(std::make_unique<KZNodeClass>());
      reused += freed.count(again.back().get());
    }
    for (int i = 1; i < kNodes; ++i) again[0]->appendChild(again[i].release()); // the cells serve as nodes again
    if (!childrenLinkBack(*again[0])) linksAgree = false;
  });
  freer.join();
  EXPECT_TRUE(linksAgree);
  EXPECT_EQ(reused, static_cast<size_t>(kNodes)); // this thread's list held the freed cells only
}

#ifdef NODE_TEST_ASAN
// A freed node's cell stays with the pool but is poisoned: the address sanitizer reports a use of it.
TEST(KZNodeLinksDeathTest, AUseOfAFreedNodeIsReported) {
  auto *node = new KZNodeClass();
  node->flags = 3;
  delete node;
  EXPECT_DEATH({ [[maybe_unused]] volatile uint16_t read = node->flags; }, "use-after-poison");
}
#endif

// A body of a million children: indexes, siblings at both ends and in the middle, and removals that renumber.
TEST(KZNodeLinks, BodyOfAMillionChildren) {
  constexpr uint64_t kChildren = 1000000;
  auto body = std::make_unique<KZNodeClass>();
  body->setElementName(StrStore(u"body"));
  for (uint64_t i = 0; i < kChildren; ++i) {
    if (i % 2)
      textChild(*body, u"x");
    else
      element(*body, u"p");
  }
  ASSERT_EQ(body->childCount(), kChildren);
  EXPECT_TRUE(childrenLinkBack(*body));
  KZNodeClass *middle = body->childAt(kChildren / 2);
  EXPECT_EQ(body->indexOfChild(middle), static_cast<int64_t>(kChildren / 2));
  EXPECT_EQ(middle->getNextSibling(0), body->childAt(kChildren / 2 + 1));
  EXPECT_EQ(middle->getPreviousSibling(0), body->childAt(kChildren / 2 - 1));
  EXPECT_EQ(middle->getNextSibling(1), body->childAt(kChildren / 2 + 2)); // the next element
  EXPECT_EQ(body->childAt(kChildren - 1)->getNextSibling(0), nullptr);
  EXPECT_EQ(body->childAt(0)->getPreviousSibling(0), nullptr);
  EXPECT_EQ(body->getLastChildElement(), body->childAt(kChildren - 2));

  KZNodeClass *last = body->childAt(kChildren - 1);
  KZNodeClass *afterMiddle = body->childAt(kChildren / 2 + 1);
  KZNodeClass *second = body->childAt(1);
  body->removeChild(middle);
  body->removeChild(body->childAt(0));
  body->removeChild(last);
  ASSERT_EQ(body->childCount(), kChildren - 3);
  EXPECT_EQ(body->childAt(0), second);
  EXPECT_EQ(body->indexOfChild(afterMiddle), static_cast<int64_t>(kChildren / 2 - 1));
  EXPECT_EQ(body->childAt(kChildren - 4)->getNextSibling(0), nullptr);
  body->shrinkToFit();
  EXPECT_TRUE(childrenLinkBack(*body));
  body.reset();
}

// A child list grows through every form of its slots (in its cell, a pooled block, a heap block, a mapping of its
// own) and shrinks back through them; the children keep their order and links at each step.
TEST(KZNodeLinks, ChildListsGrowAndShrinkThroughEveryForm) {
  constexpr uint64_t kMappedSlots = largeblock::mappedFrom / sizeof(NodeLink);
  auto parent = std::make_unique<KZNodeClass>();
  parent->setElementName(StrStore(u"ul"));
  std::vector<KZNodeClass *> made;
  const auto sameChildren = [&] {
    if (parent->childCount() != made.size()) return false;
    for (uint64_t i = 0; i < made.size(); ++i)
      if (parent->childAt(i) != made[i]) return false;
    return childrenLinkBack(*parent);
  };
  for (uint64_t count : {uint64_t{4}, uint64_t{64}, uint64_t{65}, kMappedSlots - 1, kMappedSlots, 3 * kMappedSlots}) {
    while (made.size() < count) made.push_back(element(*parent, u"li"));
    ASSERT_TRUE(sameChildren()) << count;
  }
  // Removing from the end and giving back the spare slots: the list falls below each form again.
  for (uint64_t count : {2 * kMappedSlots, kMappedSlots, kMappedSlots - 1, uint64_t{65}, uint64_t{64}, uint64_t{2}}) {
    while (made.size() > count) {
      parent->removeChild(made.back());
      made.pop_back();
    }
    parent->shrinkToFit();
    ASSERT_TRUE(sameChildren()) << count;
    // A list shrunk to fit grows again from there.
    made.push_back(element(*parent, u"li"));
    ASSERT_TRUE(sameChildren()) << count;
    parent->removeChild(made.back());
    made.pop_back();
  }
  // Removing from the front of a mapped list moves the rest down.
  while (made.size() < kMappedSlots + 10) made.push_back(element(*parent, u"li"));
  for (int i = 0; i < 20; ++i) {
    parent->removeChild(made.front());
    made.erase(made.begin());
  }
  EXPECT_TRUE(sameChildren());
  parent.reset();
}
