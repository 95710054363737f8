// The content categories of small parsed fragments, the name lists and the value shapes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/xml_reader.h"
#include "engine/values/element_predicates.h"

namespace {

using namespace values;

// A fragment read as an XML tree; the node under test is the first element with the attribute test="".
class Fragment {
public:
  // The markup goes in as one line of a store that lives only during this constructor. What stays
  // is the tree under root.
  explicit Fragment(const std::u16string &markup) {
    FileStore store;
    StrStore *text = new StrStore(markup);
    store.addLine(&text, 0);
    root.loadNodeTree(store, xmlReadStart | xmlReadAsChildren);
  }
  // The tree is searched again on every call. The result points into root's tree, so use it only
  // while the Fragment lives; it is null when no element has the attribute.
  const KZNodeClass *node() const { return find(&root); }

private:
  // Depth first, a node before its children, so the first match in document order wins. Null means
  // that this whole branch has no match, and the loop in the caller goes on with the next sibling.
  static const KZNodeClass *find(const KZNodeClass *node) {
    // isElement comes first, so attributes are asked for only on elements and text nodes fall
    // through to the child loop.
    if (node->isElement && node->findAttributeNoCase(u"test", 1)) return node;
    for (uint64_t i = 0; i < node->childCount(); ++i)
      if (const KZNodeClass *found = find(node->childAt(i))) return found;
    return nullptr;
  }
  KZNodeClass root;
};

TEST(ElementPredicates, ContentCategories) {
  using Test = bool (*)(const KZNodeClass *);
  // The three lambdas fix the extra arguments, which gives the predicates one signature for the
  // table. They must stay without captures, or they no longer convert to the plain function
  // pointer Test.
  auto interactive = [](const KZNodeClass *n) { return isInteractiveContent(n, 0, nullptr); };
  auto activatable = [](const KZNodeClass *n) { return isActivatableElement(n); };
  auto labelable = [](const KZNodeClass *n) { return isLabelableElement(n, 0); };
  // Rows with the same tag show what tips the answer: size='2' or multiple makes a select
  // activatable and size='1' does not, while type='HIDDEN' in capitals still takes an input out of
  // both categories.
  struct Case {
    const char16_t *markup;
    Test test;
    bool answer;
  } cases[] = {
      {u"<input test='' type='HIDDEN'/>", interactive, false},
      {u"<input test='' type='HIDDEN'/>", labelable, false},
      {u"<input test=''/>", interactive, true},
      {u"<input test=''/>", labelable, true},
      {u"<input test=''/>", activatable, false},
      {u"<input test='' type='textbutton'/>", activatable, true},
      {u"<a test=''/>", interactive, false},
      {u"<a test=''/>", activatable, true},
      {u"<select test='' size='2'/>", activatable, true},
      {u"<select test='' size='1'/>", activatable, false},
      {u"<select test='' multiple=''/>", activatable, true},
      {u"<div test='' tabindex='0'/>", activatable, true},
      {u"<button test='' tabindex='0'/>", activatable, true},
      {u"<img test='' usemap='#m' tabindex='0'/>", activatable, false},
      {u"<div test=''/>", interactive, false},
      {u"<meter test=''/>", labelable, true},
  };
  for (const Case &c : cases) {
    Fragment fragment(c.markup);
    // The row's test would get a null node, so a failure here ends the whole test. The number
    // printed is the markup's length, for example 30 for both HIDDEN rows, so it narrows down the
    // row but need not single it out.
    ASSERT_NE(fragment.node(), nullptr) << std::u16string(c.markup).size();
    EXPECT_EQ(c.test(fragment.node()), c.answer) << std::u16string(c.markup).size();
  }
}

TEST(ElementPredicates, TextNodes) {
  Fragment fragment(u"<p test=''>words</p><div test2=''>  </div>");
  const KZNodeClass *p = fragment.node();
  // childAt(0) below relies on this check; the single child is the text "words".
  ASSERT_TRUE(p && p->childCount() == 1);
  EXPECT_TRUE(isInteractiveContent(p->childAt(0), 1, nullptr)); // any node with flag 1; not an element: true
  EXPECT_FALSE(isInteractiveContent(p->childAt(0), 0, nullptr));
}

TEST(ElementPredicates, DecidingAttributesAndTabindex) {
  Fragment link(u"<a test='' href='x'/>");
  const char16_t *attributeName = nullptr;
  // The href decides here: the same element without it is not interactive in the table above.
  EXPECT_TRUE(isInteractiveContent(link.node(), 0, &attributeName));
  EXPECT_EQ(std::u16string(attributeName), u"href");
  Fragment div(u"<div test='' tabindex='1'/>");
  // The 7 and the "old" below are values that the call must replace, so the checks prove that both
  // outputs are written.
  uint32_t mark = 7;
  attributeName = u"old";
  EXPECT_TRUE(isInteractiveOrTabindexElement(div.node(), 0, &mark, &attributeName));
  EXPECT_EQ(mark, markTabindex);
  EXPECT_EQ(std::u16string(attributeName), u"tabindex");
  // Flag 2 turns the same div into a false answer. Both outputs still hold the tabindex result at
  // this point, so a refusal has to clear them and not just leave them alone.
  EXPECT_FALSE(isInteractiveOrTabindexElement(div.node(), 2, &mark, &attributeName));
  EXPECT_EQ(mark, 0u);
  EXPECT_EQ(attributeName, nullptr);
  Fragment button(u"<button test=''/>");
  // A button counts by its element name, so the answer is true with no deciding attribute to
  // report.
  EXPECT_TRUE(isInteractiveOrTabindexElement(button.node(), 0, &mark, &attributeName));
  EXPECT_EQ(attributeName, nullptr);
}

TEST(ElementPredicates, NameLists) {
  EXPECT_TRUE(isMediaElementName(u"MODEL"));
  EXPECT_FALSE(isMediaElementName(u"img"));
  EXPECT_TRUE(isXhtml11ElementName(StrStore(u"rbc")));
  EXPECT_FALSE(isXhtml11ElementName(StrStore(u"SPAN")));
  // Case is ignored and a "data-" prefix is allowed. The name after "hx-" still has to be known:
  // "hx-nothing" fails below although its prefix is right.
  EXPECT_TRUE(isHtmxAttributeName(u"data-HX-get"));
  EXPECT_TRUE(isHtmxAttributeName(u"hx-on:click"));
  EXPECT_TRUE(isHtmxAttributeName(u"hx-ws"));
  EXPECT_FALSE(isHtmxAttributeName(u"hx-nothing"));
  EXPECT_TRUE(isAriaAttributeName(u"ARIA-Label"));
  EXPECT_FALSE(isAriaAttributeName(u"aria-nothing"));
}

TEST(ElementPredicates, ValueShapes) {
  // A scheme needs a colon and a letter at its start. A '+' is fine further in, but "1abc:" fails
  // on its first character.
  EXPECT_TRUE(hasUriScheme(u"mailto:x"));
  EXPECT_TRUE(hasUriScheme(u"web+app:x"));
  EXPECT_FALSE(hasUriScheme(u"1abc:x"));
  EXPECT_FALSE(hasUriScheme(u"nocolon"));
  // The length must match exactly, so "202" and "2024a" both fail for 4. A last argument of 1 also
  // refuses a string of zeros only, and a length of 0 fails even for empty text.
  EXPECT_TRUE(isDigitString(u"2024", 4, 1));
  EXPECT_FALSE(isDigitString(u"0000", 4, 1));
  EXPECT_TRUE(isDigitString(u"0000", 4, 0));
  EXPECT_FALSE(isDigitString(u"202", 4, 0));
  EXPECT_FALSE(isDigitString(u"2024a", 4, 0));
  EXPECT_FALSE(isDigitString(u"", 0, 0));
}

TEST(ElementPredicates, NumberLists) {
  // The pointer stops after the last number that counted and not after a separator that leads
  // nowhere: "1,2," gives 2 numbers and stops at 3, before the last comma. Flag 2 lets '-'
  // separate numbers, so "1-2" gives 2 instead of 1.
  struct Case {
    const char16_t *text;
    uint32_t flags;
    int64_t count;
    int64_t stop; // where the text pointer is left
  } cases[] = {
      {u"1 2,3", 0, 3, 5},  {u"1,,2", 0, 1, 1}, {u"1,2,", 0, 2, 3}, {u"1-2", 2, 2, 3},
      {u"1-2", 0, 1, 1},    {u"1 , 2", 0, 2, 5}, {u"1x", 0, 1, 1},  {u"x", 0, 0, 0},
  };
  for (const Case &c : cases) {
    // checkNumberList moves the pointer it is given, so it gets a copy and c.text remains the
    // start from which the offset is measured.
    const char16_t *p = c.text;
    EXPECT_EQ(checkNumberList(&p, c.flags), c.count) << std::u16string(c.text).size() << " " << c.flags;
    EXPECT_EQ(p - c.text, c.stop) << std::u16string(c.text).size() << " " << c.flags;
  }
  const char16_t *empty = u"";
  EXPECT_EQ(checkNumberList(&empty, 0), 0);
  // The address passed is valid, but the text pointer behind it is null; that counts as no
  // numbers, just like empty text.
  const char16_t *none = nullptr;
  EXPECT_EQ(checkNumberList(&none, 0), 0);
}

} // namespace
