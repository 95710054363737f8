// The XML reader: what it builds from markup, its results and error texts on malformed files, its depth bound and
// large files.
#include "base/error_info.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store_ex.h"
#include "base/xml_reader.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A null store comes out as the text "(null)", so a missing name or value shows up in a compared
// string instead of being dereferenced. The unique_ptr overload forwards here through get().
std::u16string str(const StrStore *s) { return s ? std::u16string(s->view()) : u"(null)"; }
template <typename T> std::u16string str(const std::unique_ptr<T> &s) { return str(s.get()); }
std::u16string str(const char16_t *s) { return s ? std::u16string(s) : u"(null)"; }
std::string u8(const std::u16string &s) { return u16::toUtf8(s); }

// BRD_TEST_DATA has to be a string literal, because it is joined to "/xml/" by literal
// concatenation before the std::string is made.
std::u16string fixture(const char *name) { return u16::fromUtf8(std::string(BRD_TEST_DATA "/xml/") + name); }

// A FileStore holding markup split into lines.
void fill(FileStore &store, const std::u16string &markup) {
  StrStore *text = new StrStore(markup);
  store.addLine(&text, 0);
}

// A compact form of a tree: name[attr=value,...](children) for elements, "t:" text, "L:" lines joined by '|' (a
// final '|' when the last line is open), with a prefix c for comments and d for CDATA.
std::u16string dump(KZNodeClass *node) {
  std::u16string out;
  if (node->flags & KZNodeClass::comment) out += u"c";
  if (node->flags & KZNodeClass::cdata) out += u"d";
  // Text nodes return here and line nodes just below, so only the remaining kinds reach the
  // attribute and child parts.
  if (node->kind == KZNodeClass::kindText) return out + u"t:" + std::u16string(node->textData()->rawView());
  if (node->kind == KZNodeClass::kindTextLines) {
    out += u"L:";
    const FileStore &lines = *node->textLines();
    // Worked example: the white space before b in "<a>\n <b/>" is an empty line and a line of one
    // space that stays open because the tag follows on it. That gives "" + "| " + "|", the "L:| |"
    // of the expected trees. A lone line break gives one closed empty line, just "L:".
    for (uint64_t i = 0; i < lines.lines.inarray; ++i) out += (i ? u"|" : u"") + std::u16string(lines.lines[i]->view());
    return out + (lines.isLastLineOpen() ? u"|" : u"");
  }
  if (node->isElement) {
    out += str(node->elementName());
    // Entry 0 is not printed: "<a/>" is expected as a bare "a", so the attributes of the markup
    // start at index 1 and a count of 1 means there are none.
    if (node->attributeCount() > 1) {
      out += u"[";
      for (uint64_t i = 1; i < node->attributeCount(); ++i) {
        // An empty value prints as "e=" while a null one prints as "e=(null)", so the two stay
        // distinguishable.
        out += (i > 1 ? u"," : u"") + std::u16string(node->attributeAt(i)->name()) + u"=" + str(node->attributeAt(i)->value());
      }
      out += u"]";
    }
  }
  // The recursion goes one call deeper for each tree level, which is fine for the shallow trees
  // compared here; the depth test walks its tree with a loop instead.
  if (node->childCount()) {
    out += u"(";
    for (uint64_t i = 0; i < node->childCount(); ++i) out += (i ? u" " : u"") + dump(node->childAt(i));
    out += u")";
  }
  return out;
}

// The node's errors in their text form: the last code, ": " and the chained texts (each earlier entry keeps its
// own code in front).
std::u16string errorText(const KZNodeClass &node) {
  // A node without errors must give an empty string here, as the first cases of SingleNodeResults
  // expect.
  StrStore text;
  appendErrorInfo(text, node.errors());
  return str(&text);
}

// Reads each markup as the children of an empty root, so several top-level nodes can follow one
// another and a good read ends with xmlReadEndOfText, even for empty markup.
TEST(XmlReader, BuildsTrees) {
  struct Case {
    std::u16string markup;
    uint32_t options;
    std::u16string tree;
  };
  // The pairs that differ only in the options show what 4 does: text and white space are dropped,
  // while comments and CDATA stay. Other rules fixed here are that a line break inside an
  // attribute value becomes a space, that references are decoded in values and text, and that the
  // XML declaration leaves no node.
  const Case cases[] = {
      {u"", 0, u""},
      {u"  \n \n", 4, u""},
      {u"<a/>", 0, u"a"},
      {u"<a />", 0, u"a"},
      {u"<a></a>", 0, u"a"},
      {u"< a >< / a >", 0, u"a"},
      {u"<a b=x-1 c='q' d=\"r s\" e=\"\"/>", 0, u"a[b=x-1,c=q,d=r s,e=]"},
      {u"<a b=\"one\ntwo\"/>", 0, u"a[b=one two]"},
      {u"<h1 x2=\"v\"/>", 0, u"h1[x2=v]"},
      {u"<a t='x &lt; y'>x &amp; y</a>", 0, u"a[t=x < y](t:x & y)"},
      {u"<a> text </a>", 4, u"a"},
      {u"<a>one\ntwo &amp;\nthree</a>", 0, u"a(L:one|two &|three|)"},
      {u"<a>\n <b/>\n</a>", 0, u"a(L:| | b L:)"},
      {u"<a>\n <b/>\n</a>", 4, u"a(b)"},
      {u"<a><!-- note --></a><!---->", 0, u"a(ct: note ) ct:"},
      {u"<!-- one\ntwo\nthree -->", 4, u"cL: one|two|three |"},
      {u"<a><![CDATA[<b> & ]]></a>", 4, u"a(dt:<b> & )"},
      {u"<?xml version=\"1.0\"?>\n<r><s/><s/></r>", 0, u"r(s s)"},
  };
  for (const Case &c : cases) {
    FileStore store;
    fill(store, c.markup);
    KZNodeClass root;
    EXPECT_EQ(root.loadNodeTree(store, c.options | xmlReadStart | xmlReadAsChildren), xmlReadEndOfText)
        << u8(c.markup);
    std::u16string tree;
    // The root itself is not dumped, only its children, joined by a space as dump joins them:
    // "<a><!-- note --></a><!---->" gives "a(ct: note ) ct:".
    for (uint64_t i = 0; i < root.childCount(); ++i) tree += (i ? u" " : u"") + dump(root.childAt(i));
    EXPECT_EQ(tree, c.tree) << u8(c.markup);
    EXPECT_EQ(root.errors(), nullptr) << u8(c.markup);
  }
}

TEST(XmlReader, TextsAreLocated) {
  FileStore store;
  fill(store, u"<a>\n  <b>x y</b></a>");
  KZNodeClass root;
  // Without xmlReadAsChildren the node itself becomes the first element, here a, and the result is
  // xmlReadNode rather than the end of the text.
  ASSERT_EQ(root.loadNodeTree(store, xmlReadStart), xmlReadNode);
  // Text is not skipped in this read, so child 0 of a is the line break with two spaces and b is
  // child 1.
  KZNodeClass *text = root.childAt(1)->childAt(0);
  Location at;
  StrStoreEx located;
  text->getLocatedText(located);
  located.getLocation(at, int64_t{2}, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 2);
  EXPECT_EQ(at.column, 8);
}

// Reads one node per markup and checks the result, the tree left behind and the full error text
// together, so the partial tree after a failure is part of what is fixed here.
TEST(XmlReader, SingleNodeResults) {
  struct Case {
    std::u16string markup;
    int32_t result;
    std::u16string tree;
    std::u16string errors;
  };
  // Only one node is read: "<a/x><b/>" gives a and leaves b alone. End tag names are compared with
  // case, so "</A>" does not close a. A failed child without children of its own is dropped: in
  // "<a><b><c/><d e></b></a>" d disappears, but b stays because it holds c. Each level above the
  // failure adds its own entry, hence 2002071604 twice, for a and b, before the 2004120705 of d.
  const Case cases[] = {
      {u"", xmlReadEndOfText, u"", u""},
      {u"</a>", xmlReadEndTagAhead, u"", u""},
      {u"<a/x><b/>", xmlReadNode, u"a",
       u"2004120703: KZNodeClass::loadNodeTree(): missing '>' after '/' near/on line 1"},
      {u"<a b>", xmlReadMissingEquals, u"a",
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"b\" for tag \"a\" near/on line 1"},
      // The text ends inside a tag: the line given is the last one, where the text ended.
      {u"<a b", xmlReadMissingEquals, u"a",
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"b\" for tag \"a\" near/on line 1"},
      {u"<a b\r\n", xmlReadMissingEquals, u"a",
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"b\" for tag \"a\" near/on line 1"},
      {u"<a\nb", xmlReadMissingEquals, u"a",
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"b\" for tag \"a\" near/on line 2"},
      {u"<a b=\"x", xmlReadMissingEquals, u"a[b=x]",
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"\" for tag \"a\" near/on line 1"},
      {u"<a/", xmlReadNode, u"a", u"2004120703: KZNodeClass::loadNodeTree(): missing '>' after '/' near/on line 1"},
      {u"<a></", xmlReadBadEndTag, u"a",
       u"2002071602: KZNodeClass::loadNodeTree(): found misplaced end tag for \"\" near/on line 1 - end tag for "
       u"\"a\" should come first"},
      {u"<a>\ntext", xmlReadUnclosedElement, u"a(L:|text)",
       u"2004120704: KZNodeClass::loadNodeTree(): ran into end of file before end tag for \"a\"."},
      {u"<outer><inner></outer>", xmlReadChildFailed, u"outer",
       u"2002071604: 2002071602: KZNodeClass::loadNodeTree(): found misplaced end tag for \"outer\" near/on line 1 - "
       u"end tag for \"inner\" should come first; KZNodeClass::loadNodeTree(): failed for a child node"},
      {u"<a><b/>x</A>", xmlReadBadEndTag, u"a(b t:x)",
       u"2002071602: KZNodeClass::loadNodeTree(): found misplaced end tag for \"A\" near/on line 1 - end tag for "
       u"\"a\" should come first"},
      {u"<a></a x>", xmlReadBadEndTag, u"a",
       u"2002071603: KZNodeClass::loadNodeTree(): '>' for end tag not found where expected"},
      // A child that failed after reading children of its own is kept.
      {u"<a><b><c/><d e></b></a>", xmlReadChildFailed, u"a(b(c))",
       u"2002071604: 2002071604: 2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"e\" for tag "
       u"\"d\" near/on line 1; KZNodeClass::loadNodeTree(): failed for a child node; "
       u"KZNodeClass::loadNodeTree(): failed for a child node"},
      {u"<!-- open\nstill open", xmlReadUnclosedComment, u"cL: open|still open",
       u"2004120900: KZNodeClass::loadNodeTree(): missing '-->' after '<!--'"},
      {u"<![CDATA[ x", xmlReadUnclosedCdata, u"dL: x", 
       u"2004120901: KZNodeClass::loadNodeTree(): missing ']]>' after '<![CDATA['"},
  };
  for (const Case &c : cases) {
    FileStore store;
    fill(store, c.markup);
    KZNodeClass node;
    EXPECT_EQ(node.loadNodeTree(store, xmlReadStart), c.result) << u8(c.markup);
    EXPECT_EQ(dump(&node), c.tree) << u8(c.markup);
    EXPECT_EQ(errorText(node), c.errors) << u8(c.markup);
  }
}

TEST(XmlReader, MalformedFixtures) {
  struct Case {
    const char *file;
    int32_t result;
    std::u16string message; // the message of the node that failed, found in the root's errors
  };
  // Most messages end in "; " because a later entry of the chain must follow them. For
  // split_declaration.xml the code stands directly before the closing text, which matches only if
  // there is no earlier entry.
  const Case cases[] = {
      {"missing_equals.xml", xmlReadChildFailed,
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"mobileflags\" for tag \"mobile\" "
       u"near/on line 3; KZNodeClass::loadNodeTree(): failed for a child node; "},
      {"mismatched_end_tag.xml", xmlReadChildFailed,
       u"2002071602: KZNodeClass::loadNodeTree(): found misplaced end tag for \"msgidcfgset\" near/on line 5 - end "
       u"tag for \"msgidcfg\" should come first; KZNodeClass::loadNodeTree(): failed for a child node; "},
      {"unterminated_element.xml", xmlReadUnclosedElement,
       u"2004120704: KZNodeClass::loadNodeTree(): ran into end of file before end tag for "
       u"\"qnbvalengineoptionsexport\".; "},
      {"split_declaration.xml", xmlReadBadDeclaration, u"2004120702: loadNodeTreeAsChildren(): error loading child"},
      {"doctype.xml", xmlReadMissingEquals,
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"DOCTYPE\" for tag \"!\" near/on line "
       u"2; "},
      {"processing_instruction.xml", xmlReadMissingEquals,
       u"2004120705: KZNodeClass::loadNodeTree(): missing '=' for attribute \"xml-stylesheet\" for tag \"?\" "
       u"near/on line 2; "},
      {"unclosed_comment.xml", xmlReadUnclosedComment,
       u"2004120900: KZNodeClass::loadNodeTree(): missing '-->' after '<!--'; "},
      {"unclosed_cdata.xml", xmlReadUnclosedCdata,
       u"2004120901: KZNodeClass::loadNodeTree(): missing ']]>' after '<![CDATA['; "},
  };
  for (const Case &c : cases) {
    KZNodeClass root;
    EXPECT_EQ(root.loadNodeTreeFromFile(fixture(c.file).c_str(), xmlReadAsChildren | xmlReadSkipText), c.result)
        << c.file;
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(root.errors(), nullptr) << c.file;
    // The code is that of the last entry added, so it is the same for each of these files; what
    // actually went wrong is found only in the chained text.
    EXPECT_EQ(root.errors()->code, baseid::xmlErrorLoadingChild) << c.file;
    std::u16string text = errorText(root);
    EXPECT_NE(text.find(c.message), std::u16string::npos) << c.file << ": " << u8(text);
    EXPECT_TRUE(text.ends_with(u"loadNodeTreeAsChildren(): error loading child")) << c.file;
    EXPECT_EQ(root.childCount(), 0u) << c.file; // the failed node is removed
  }

  // A missing '>' after '/' is recorded on the element, and the read goes on.
  KZNodeClass root;
  EXPECT_EQ(root.loadNodeTreeFromFile(fixture("slash_without_greater.xml").c_str(), 6), xmlReadEndOfText);
  ASSERT_EQ(root.childCount(), 1u);
  KZNodeClass *mobile = root.childAt(0)->findChildElement(u"mobile", true);
  ASSERT_NE(mobile, nullptr);
  EXPECT_EQ(errorText(*mobile), u"2004120703: KZNodeClass::loadNodeTree(): missing '>' after '/' near/on line 3");
  // The recorded error stays on the element and is not passed up, so a caller that looks only at
  // the result and the root's errors does not learn of it.
  EXPECT_EQ(root.errors(), nullptr);

  KZNodeClass missing;
  EXPECT_EQ(missing.loadNodeTreeFromFile(fixture("no_such_file.xml").c_str(), 6), xmlReadLoadFailed);
}

TEST(XmlReader, ExportValuesAreDecodedWhenRead) {
  KZNodeClass root;
  ASSERT_EQ(root.loadNodeTreeFromFile(fixture("engine_options_export.xml").c_str(), 6), xmlReadEndOfText);
  KZNodeClass *exportNode = root.findDescendantElement(StrStore(u"qnbvalengineoptionsexport"));
  ASSERT_NE(exportNode, nullptr);
  EXPECT_EQ(std::u16string(exportNode->getAttributeValue(u"versionexport", 0)), u"26.0200");
  KZNodeClass *search = exportNode->findChildElement(u"searchengine", true);
  EXPECT_EQ(std::u16string(search->getAttributeValue(u"keywordexcludelist", 0)), u"a,an,the,&,<br>");
  // The default, 4, differs from the expected 12, so the check cannot pass on a missing attribute.
  EXPECT_EQ(search->getAttributeInt(u"keywordmaxwords", 4), 12);
  KZNodeClass *filters = exportNode->findChildElement(u"msgidcfgset", true);
  EXPECT_EQ(filters->countChildElements(StrStore(u"msgidcfg")), 3);
  int64_t at = 0;
  KZNodeClass *entry = filters->findChildByAttribute(u"msgidcfg", u"msgid", u"2077", at, 8);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::u16string(entry->getAttributeValue(u"comment", 0)), u"a < b & c > d");
}

// The depth bound: elements 256 levels below the node are read, one more level is refused with a message.
TEST(XmlReader, NestingDepthIsBounded) {
  // With closed false the end tags are left out, giving markup that is broken in a second way
  // besides its depth.
  auto nested = [](int levels, bool closed) {
    std::u16string markup;
    for (int i = 0; i < levels; ++i) markup += u"<a>";
    if (closed) {
      for (int i = 0; i < levels; ++i) markup += u"</a>";
    }
    return markup;
  };
  {
    FileStore store;
    // The first element becomes the node itself, so maxReadDepth + 1 elements put exactly
    // maxReadDepth levels below it, the deepest tree accepted.
    fill(store, nested(maxReadDepth + 1, true));
    KZNodeClass node;
    EXPECT_EQ(node.loadNodeTree(store, xmlReadStart), xmlReadNode);
    KZNodeClass *walk = &node;
    int levels = 0;
    while (walk->childCount()) {
      walk = walk->childAt(0);
      ++levels;
    }
    EXPECT_EQ(levels, maxReadDepth);
  }
  // Searched for as a part of the text, because the levels above the refused element go on adding
  // "failed for a child node".
  const std::u16string refusal = u"2026121700: KZNodeClass::loadNodeTree(): elements nested deeper than 256 levels "
                                 u"near/on line 1; KZNodeClass::loadNodeTree(): failed for a child node; ";
  // maxReadDepth + 2 is the smallest count refused. The unclosed variants must give the same
  // refusal, so the depth is noticed before the missing end tags are.
  for (int levels : {maxReadDepth + 2, 100000}) {
    for (bool closed : {true, false}) {
      FileStore store;
      fill(store, nested(levels, closed));
      KZNodeClass node;
      EXPECT_EQ(node.loadNodeTree(store, xmlReadStart), xmlReadChildFailed) << levels;
      ASSERT_NE(node.errors(), nullptr);
      EXPECT_EQ(node.errors()->code, baseid::xmlErrorChildFailed);
      EXPECT_NE(errorText(node).find(refusal), std::u16string::npos) << levels;
      // The refused element has no children, so it is dropped, which leaves its parent childless
      // and dropped in turn, up to the top: nothing of the deep chain remains.
      EXPECT_EQ(node.childCount(), 0u);
    }
  }
  // The same from a file, read as children.
  std::string path = testenv::freshDir("deep") + "/deep.xml";
  testenv::writeFile(path, u16::toUtf8(nested(100000, true)));
  KZNodeClass root;
  EXPECT_EQ(root.loadNodeTreeFromFile(u16::fromUtf8(path).c_str(), 6), xmlReadChildFailed);
  EXPECT_NE(errorText(root).find(refusal), std::u16string::npos);
}

// A file of about 100 MB: an options export whose entries carry long text, read as the callers read (text
// skipped).
TEST(XmlReader, HundredMegabyteFile) {
  std::string path = testenv::freshDir("large") + "/large.xml";
  // An entry with a five-digit number takes 1028 bytes: 18 for the indent and start tag, 1000 of
  // filler, 8 for the end tag and 2 for the line end. 100,000 entries come to roughly 103 million
  // bytes.
  const std::string filler(1000, 'x');
  constexpr int kEntries = 100 * 1000;
  {
    std::FILE *out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<qnbvalengineoptionsexport versionexport=\"26.0200\">\r\n",
               out);
    for (int i = 0; i < kEntries; ++i) {
      std::fprintf(out, " <entry n=\"%d\">%s</entry>\r\n", i, filler.c_str());
    }
    std::fputs("</qnbvalengineoptionsexport>\r\n", out);
    // The file has to be closed before the read below, or its last buffered part might not be in
    // it yet.
    std::fclose(out);
  }
  KZNodeClass root;
  EXPECT_EQ(root.loadNodeTreeFromFile(u16::fromUtf8(path).c_str(), 6), xmlReadEndOfText);
  ASSERT_EQ(root.childCount(), 1u);
  KZNodeClass *top = root.childAt(0);
  ASSERT_EQ(top->childCount(), static_cast<uint64_t>(kEntries));
  EXPECT_EQ(top->childAt(kEntries - 1)->getAttributeInt(u"n", 0), kEntries - 1);
  // The filler was skipped, not stored: an entry keeps its attribute but has no text child.
  EXPECT_EQ(top->childAt(0)->childCount(), 0u);
  std::remove(path.c_str());
}

} // namespace

// White space between elements is kept in a compact form; every reading of such a node gives what the node's
// FileStore gives once it is made (textLines), and the trees write the same lines.
TEST(XmlReader, WhiteSpaceBetweenElementsReadsAsItsLines) {
  const std::u16string cases[] = {
      u"<a>\n <b/>\n</a>",
      u"<a>\t\n\n  \t<b/>  \n</a>\n",
      u"<a>  \n<b/>\n\n</a>",
      u"<a>\n" + std::u16string(40, u' ') + u"<b/>\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t</a>",
      u"<a>\n <b>x</b>  \n  y\n</a>",
      u"<a><!-- one\n two --> \n <b/>\n</a>\n  ",
  };
  for (const std::u16string &markup : cases) {
    // The same markup is read into two trees because textLines changes a node's form in place;
    // compact is left as it was read, and made is converted for comparison.
    KZNodeClass compact, made;
    for (KZNodeClass *root : {&compact, &made}) {
      // The store lives for one pass only, so whatever is compared below has to be held by the
      // trees themselves.
      FileStore store;
      fill(store, markup);
      root->loadNodeTree(store, xmlReadStart | xmlReadAsChildren);
    }
    // The pairs of nodes in document order; the second tree's text lines get their FileStore.
    std::vector<std::pair<KZNodeClass *, KZNodeClass *>> stack{{&compact, &made}}, lines;
    // Both trees are walked in step from one stack, and the equal child counts asserted first keep
    // each pair aligned. The last child is popped first, so the pairs are collected from the end
    // of the document backwards; the checks below do not depend on the order.
    while (!stack.empty()) {
      auto [a, b] = stack.back();
      stack.pop_back();
      ASSERT_EQ(a->childCount(), b->childCount()) << u8(markup);
      for (uint64_t i = 0; i < a->childCount(); ++i) stack.push_back({a->childAt(i), b->childAt(i)});
      if (a->kind == KZNodeClass::kindTextLines) lines.push_back({a, b});
    }
    // Every case has white space between elements; the last two also have other text lines.
    bool anyCompact = false, anyFileStore = false;
    for (auto [a, b] : lines) {
      anyCompact = anyCompact || a->textLinesData()->compact;
      anyFileStore = anyFileStore || !a->textLinesData()->compact;
      // Called only for its effect: it makes the FileStore and ends the node's compact form. It
      // has to come before the comparisons, or both sides would be read from the same form.
      b->textLines();
      EXPECT_FALSE(b->textLinesData()->compact);
      StrStore plainA, plainB;
      a->getPlainText(plainA);
      b->getPlainText(plainB);
      EXPECT_EQ(str(&plainA), str(&plainB)) << u8(markup);
      EXPECT_EQ(a->isWhitespaceText(), b->isWhitespaceText()) << u8(markup);
      EXPECT_EQ(a->beginsWithLineBreak(), b->beginsWithLineBreak()) << u8(markup);
      EXPECT_EQ(a->hasTextContent(0), b->hasTextContent(0)) << u8(markup);
      EXPECT_EQ(a->hasTextContent(2), b->hasTextContent(2)) << u8(markup);
      EXPECT_EQ(a->textLinesData()->isLastLineOpen(), b->textLinesData()->isLastLineOpen()) << u8(markup);
      // Asked in both directions, so that the compact node is once the object and once the
      // argument.
      EXPECT_TRUE(a->equals(*b) && b->equals(*a)) << u8(markup);
      Location atA, atB;
      a->getTextLocation(atA);
      b->getTextLocation(atB);
      EXPECT_TRUE(atA.line == atB.line && atA.column == atB.column && atA.length == atB.length) << u8(markup);
      KZNodeClass copy;
      // Copying is checked as well: the copy of an unconverted node must equal the converted one
      // and have the same form as its source.
      copy.copyFrom(*a);
      EXPECT_TRUE(copy.equals(*b)) << u8(markup);
      EXPECT_EQ(copy.textLinesData()->compact, a->textLinesData()->compact);
    }
    EXPECT_TRUE(anyCompact) << u8(markup);
    // The letters y and o occur only in the last two markups, in the text "y" and the comment
    // "one", "two". For the other four the check therefore demands that no text lines were read
    // into a FileStore.
    EXPECT_EQ(anyFileStore, markup.find_first_of(u"yo") != std::u16string::npos) << u8(markup);
    FileStore outA, outB;
    // By now the text lines of made have all been converted, so the two writes start from
    // different forms and must still give equal lines.
    compact.writeToFileStore(outA, 0, 0);
    made.writeToFileStore(outB, 0, 0);
    EXPECT_TRUE(outA.equals(outB)) << u8(markup);
    EXPECT_EQ(outA.isLastLineOpen(), outB.isLastLineOpen()) << u8(markup);
  }
}
