// The keywords and accessors of the current tag, its element and the kind of document, run as program snippets on an
// interpreter bound to an engine whose current token and document structure the test fills.
#include <gtest/gtest.h>

#include <string>

#include "base/error_info.h"
#include "engine/api/result_class.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"
#include "structure_engine.h"

namespace {

// Texts are compared as UTF-8 because a failed expectation can then print them readably.
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

using Attribute = documenttest::TagAttribute;

// Two sources feed the keywords: the current token, filled by fillTag, and the structure tree,
// grown by start. A test fills what it needs and reads a keyword through value(), and the mask it
// passes matters, because the same expression can give another answer in another kind of program.
class CurrentTag : public documenttest::StructureEngine {
protected:
  // Writes through currentToken, so the run must already have one. The attributes become parts
  // numbered from 1 in the order given: of {HREF, href, hidden}, hidden is part 3.
  void fillTag(const char16_t *element, std::initializer_list<Attribute> attributes) {
    documenttest::fillTag(*markupRunOf(engine).currentToken, element, attributes);
  }
  // Adds a start tag at column 1 of the given line and returns its node, so that a test can hang
  // attributes on it. Later calls nest: without an end tag between them, the next element becomes
  // a child of this one.
  KZNodeClass *start(const char16_t *name, int64_t line, int32_t flags = 0,
                     int32_t rule = StructureItem::endTagRequired) {
    StrStoreEx text;
    text.setString(name);
    Location where;
    where.line = line;
    where.column = 1;
    where.length = static_cast<int64_t>(std::char_traits<char16_t>::length(name));
    // The location is attached to offset 0 of the name. The parent keywords later report this
    // line, for example 12 for the AMP-IMG element.
    text.setLocationAt(0, where);
    StructureItem item;
    // The implied bit has to show in two places, the item's kind and its flags. Deriving the kind
    // from flags keeps the two from disagreeing.
    item.kind = (flags & StructureItem::implied) ? StructureItem::impliedStartTag : StructureItem::startTag;
    item.name = &text;
    item.slot = 0;
    item.endTagRule = rule;
    item.itemFlags = flags;
    return structure.add(item);
  }

  // Runs text as a program of kind mask.
  void run(std::u16string_view text, uint32_t mask) {
    auto program = programtest::tokenizeText(text);
    // A failed assertion leaves only this function, not the test. The program is then not run, and
    // value() finds no $v and answers "undefined".
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    in.runTokenizedProgram(program.get(), mask);
  }
  // The value of $v after running "$v = expression;" as a program of kind mask, as text ("undefined" when it has none).
  std::string value(std::u16string_view expression, uint32_t mask = programStartTag) {
    // Dropping the variables first keeps a $v of an earlier expression from passing for this
    // result when the program stops before its assignment.
    in.reset(InterpreterW::resetVariables);
    run(u"$v = " + std::u16string(expression) + u";", mask);
    const VarStore *v = in.variables.find(u"v", 1);
    // A missing $v and one of undefined type read the same. Strings are put in quotes, so the
    // empty string '' differs from undefined and the text '1' from the integer 1.
    if (!v || v->type == VarStore::typeUndefined) return "undefined";
    if (v->type == VarStore::typeInteger) return std::to_string(v->integer);
    if (v->type == VarStore::typeString) return "'" + (v->text ? utf8(v->text->view()) : std::string()) + "'";
    // Values that have no simple text, such as the node behind CurrentElementNode, are known only
    // by their type number.
    return "type " + std::to_string(v->type);
  }
  // Gives 0 unless an error is set, so a test can compare with 0 without asking hasError() first.
  int32_t errorCode() const { return in.errorInfo.hasError() ? in.errorInfo.code : 0; }
  std::string errorText() const { return in.errorInfo.text ? utf8(in.errorInfo.text->view()) : std::string(); }

};

// The name href occurs twice, with different case, quoting and value, so an answer shows which of
// the two parts was read. The third attribute has a null value.
TEST_F(CurrentTag, ValuesOfTheCurrentTokenAndAttribute) {
  fillTag(u"a", {{u"HREF", u"x.html", TagDis::doubleQuoted}, {u"href", u"  y  ", 0}, {u"hidden", nullptr, 0}});
  // Selects the second href. The blanks around its y tell CurrentAttValue, which keeps them, from
  // CurrentAttValue2, which drops them.
  engine.tagPosition = 2;
  // CurrentTagFlags shows this word in decimal: 0x10 is 16.
  markupRunOf(engine).currentToken->tagWord = 0x10;
  struct Case {
    const char16_t *expression;
    uint32_t mask;
    const char *expected;
  };
  // hasAtt answers with the part number, not just with 1: "href" gives 1 although part 2 is
  // current, and "hid" + "den" is joined before the lookup and gives 3. An absent name gives 0.
  const Case cases[] = {
      {u"CurrentTagName", programStartTag, "'a'"},
      {u"numAttributes", programStartTag, "3"},
      {u"CurrentAttIndex", programAttribute, "2"},
      {u"CurrentAttName", programAttribute, "'href'"},
      {u"CurrentAttValue", programAttribute, "'  y  '"},
      {u"CurrentAttValue2", programAttribute, "'y'"},
      {u"CurrentAttHasEqual", programAttribute, "1"},
      {u"isAttributeValueQuoted", programAttribute, "0"}, // part 2 is unquoted
      {u"CurrentTagFlags", programStartTag, "16"},
      {u"isTagExplicit", programStartTag, "0"},
      {u"isCurrentTagSelfClosed", programStartTag, "0"},
      {u"CurrentTagCategory", programStartTag, "-1"},
      {u"hasAtt(\"href\")", programStartTag, "1"}, // the first match ignoring case
      {u"hasAtt(\"title\")", programStartTag, "0"},
      {u"hasAtt(\"hid\" + \"den\")", programStartTag, "3"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(value(c.expression, c.mask), c.expected) << utf8(c.expression);
    EXPECT_EQ(errorCode(), 0) << utf8(c.expression) << ": " << errorText();
  }
  // Part 1 is the double-quoted one, so the same keyword now answers 1, provided the program is of
  // an attribute kind.
  engine.tagPosition = 1;
  EXPECT_EQ(value(u"isAttributeValueQuoted", programAttributeValue), "1");
  EXPECT_EQ(value(u"isAttributeValueQuoted", programStartTag), "0"); // only in attribute programs
  // With no attribute selected, the value is undefined, while the question about the equal sign
  // still has the answer 0.
  engine.tagPosition = -1;
  EXPECT_EQ(value(u"CurrentAttValue", programAttribute), "undefined");
  EXPECT_EQ(value(u"CurrentAttHasEqual", programAttribute), "0");
}

TEST_F(CurrentTag, TheCurrentAttributeHoldsOnlyWhileItsProgramsRun) {
  fillTag(u"a", {{u"href", u"x.html", 0}, {u"title", u"t", 0}});
  MarkupRun &markup = markupRunOf(engine);
  // A reference into the token's own parts: the outer scope is given the address of this value, so
  // the token must not be refilled while that scope exists.
  const TagDis &href = *markup.currentToken->tagParts.part(1);
  {
    // The scope works through its lifetime: the constructor sets the index, name and value, and
    // the end of the block restores what was there before. The -1 passed to getAttValueEx asks for
    // the current attribute.
    const CurrentAttributeScope outer(markup, engine, u"href", 1, &href.value);
    EXPECT_EQ(value(u"CurrentAttIndex", programAttributeValue), "1");
    EXPECT_EQ(value(u"getAttValueEx(-1, 0)", programAttributeValue), "'x.html'");
    {
      // A value-kind program run for another attribute reads that attribute, not the outer one's value.
      const CurrentAttributeScope inner(markup, engine, u"title", 2);
      EXPECT_EQ(value(u"CurrentAttIndex", programAttributeValue), "2");
      EXPECT_EQ(value(u"getAttValueEx(-1, 0)", programAttributeValue), "'t'");
    }
    EXPECT_EQ(value(u"CurrentAttIndex", programAttributeValue), "1");
    EXPECT_EQ(utf8(markup.currentAttributeName.view()), "href");
  }
  // With both scopes gone, the index is back at -1, the name is empty and the value pointer is
  // null, so nothing still points into the token.
  EXPECT_EQ(value(u"CurrentAttIndex", programStartTag), "-1");
  EXPECT_TRUE(markup.currentAttributeName.isEmpty());
  EXPECT_EQ(markup.currentAttributeValue, nullptr);
}

// A name set by copy and a configuration entry's name (kept as it is) nest in either order, and each scope puts
// the outer name back, also when the inner one copied a name over the outer's copy.
TEST_F(CurrentTag, CopiedAndEntryNamesNestAndComeBack) {
  fillTag(u"a", {{u"href", u"x.html", 0}, {u"title", u"t", 0}});
  MarkupRun &markup = markupRunOf(engine);
  // An entry name is not copied, so this string is declared outside the block and outlives the
  // scopes that use it.
  const std::u16string entryName = u"title";
  {
    std::u16string written = u"href";
    CurrentAttributeScope outer(markup, engine, written, 1);
    written = u"gone"; // the scope holds its own copy
    EXPECT_EQ(utf8(markup.currentAttributeName.view()), "href");
    {
      // Constructed without a name or an index, this scope only remembers the outer state until
      // setEntryName or set is called.
      CurrentAttributeScope inner(markup, engine);
      inner.setEntryName(entryName, 2);
      EXPECT_EQ(utf8(markup.currentAttributeName.view()), "title");
      EXPECT_EQ(value(u"CurrentAttIndex", programAttribute), "2");
      {
        const CurrentAttributeScope innermost(markup, engine, u"lang", 3);
        EXPECT_EQ(utf8(markup.currentAttributeName.view()), "lang");
      }
      EXPECT_EQ(utf8(markup.currentAttributeName.view()), "title");
      // This replaces the entry name of the same scope. The outer "href" must survive it, as the
      // check after the block shows, although both names are copies.
      inner.set(u"style", 2); // a copy over the outer's copy
      EXPECT_EQ(utf8(markup.currentAttributeName.view()), "style");
    }
    EXPECT_EQ(utf8(markup.currentAttributeName.view()), "href");
    EXPECT_EQ(value(u"CurrentAttIndex", programAttribute), "1");
    // Now the order is reversed: the outer scope holds the entry name and the inner one copies.
    // Leaving the inner scope must bring back "title", not the "href" that was just copied.
    outer.setEntryName(entryName, 2);
    {
      const CurrentAttributeScope inner(markup, engine, u"href", 1);
      EXPECT_EQ(utf8(markup.currentAttributeName.view()), "href");
    }
    EXPECT_EQ(utf8(markup.currentAttributeName.view()), "title");
  }
  EXPECT_TRUE(markup.currentAttributeName.isEmpty());
  EXPECT_EQ(value(u"CurrentAttIndex", programStartTag), "-1");
}

TEST_F(CurrentTag, WithoutAnEngineTheValuesHaveTheirDefaults) {
  // The interpreter must answer without following the null pointer. The defaults differ by
  // keyword: numAttributes gives -1, CurrentAttIndex gives 0 (not the -1 of an engine without a
  // current attribute), and the parent's name is an empty string, while the tag's own name is
  // undefined.
  in.engine = nullptr;
  EXPECT_EQ(value(u"numAttributes"), "-1");
  EXPECT_EQ(value(u"CurrentTagName"), "undefined");
  EXPECT_EQ(value(u"CurrentAttIndex"), "0");
  EXPECT_EQ(value(u"CurrentTagFlags"), "0");
  EXPECT_EQ(value(u"isTagExplicit"), "0");
  EXPECT_EQ(value(u"isCurrentParentTagNotAMPElement"), "1");
  EXPECT_EQ(value(u"CurrentParentTagName"), "''");
  EXPECT_EQ(value(u"isHTML5TypeDoc"), "0");
}

TEST_F(CurrentTag, TheAccessorsRefuseProgramsWithoutACurrentTag) {
  fillTag(u"p", {{u"class", u"c", 1}});
  // The accessors are called directly here, without a program, so the test sets the mask that
  // otherwise comes with runTokenizedProgram.
  in.programTypeMask = programComment;
  EXPECT_EQ(in.getTagName().length, 0u);
  EXPECT_EQ(in.errorInfo.code, 2013070200);
  EXPECT_NE(errorText().find("getTagName()"), std::string::npos) << errorText();

  // Clears the error, which would otherwise remain and make the later check for code 0 fail.
  in.reset(0);
  in.programTypeMask = programStartTag;
  EXPECT_EQ(utf8(in.getTagName().view()), "p");
  EXPECT_EQ(utf8(in.getTagNameText()), "p");
  // Both overloads, for a plain UTF-16 text and for a StrStore, find the attribute, and the first
  // one despite the different case.
  EXPECT_EQ(in.getAttIndex(u"CLASS"), 1);
  EXPECT_EQ(in.getAttIndex(StrStore(u"class")), 1);
  EXPECT_EQ(utf8(in.getAttValue(1).view()), "c");
  EXPECT_EQ(utf8(in.getAttName(1)), "class");
  EXPECT_EQ(errorCode(), 0);

  // getAttValue takes -1 quietly as no attribute, whereas getAttName below refuses the same number
  // with an error.
  EXPECT_EQ(in.getAttValue(-1).length, 0u); // nothing set
  EXPECT_EQ(errorCode(), 0);
  // The only attribute has number 1, so 2 is the first number past the end.
  EXPECT_EQ(in.getAttValue(2).length, 0u);  // the part count
  EXPECT_EQ(errorCode(), 98081603);
  // Both range errors have the same code. Without this reset, the error left by getAttValue would
  // hide a missing one from getAttName.
  in.reset(0);
  EXPECT_EQ(in.getAttName(-1), nullptr);
  EXPECT_EQ(errorCode(), 98081603);
  EXPECT_EQ(errorText(), "attribute number out of range for getAttName()");
}

TEST_F(CurrentTag, AnEndTagFindsTheAttributesOfTheElementItCloses) {
  KZNodeClass *div = start(u"div", 1);
  // The attribute is stored in the element's node, which is where an end tag's program has to look
  // for it.
  div->addAttributeString(u"class", u"x");
  StructureItem end;
  StrStoreEx name;
  name.setString(u"div");
  end.kind = StructureItem::endTag;
  end.name = &name;
  end.itemFlags = StructureItem::endTagPresent;
  structure.add(end);
  // The current token is the end tag and has no attributes, so a hit for "class" can come only
  // from the node of the closed element.
  fillTag(u"div", {});
  EXPECT_EQ(value(u"getAttIndexForStartTag(\"CLASS\")", programEndTag), "1");
  EXPECT_EQ(value(u"getAttIndexForStartTag(\"id\")", programEndTag), "0");
  // A number is handed back unchanged, without a range check: 4 stays 4 although the element has
  // one attribute.
  EXPECT_EQ(value(u"getAttIndexForStartTag(4)", programEndTag), "4");
  EXPECT_EQ(value(u"hasAttStartTag(\"class\")", programEndTag), "1");
  EXPECT_EQ(value(u"hasAtt(\"class\")", programEndTag), "0");
  EXPECT_EQ(errorCode(), 2013070200); // hasAtt needs a start tag or attribute program
  EXPECT_EQ(value(u"hasAttStartTag(\"class\")", programStartTag), "0");
  EXPECT_EQ(errorCode(), 2013070200);
}

TEST_F(CurrentTag, TheParentTagKeywordsReadTheCurrentElement) {
  // The tree is body, AMP-IMG, span. A start-tag program sees AMP-IMG as the current element and a
  // text program sees span, so the mask alone decides which row applies.
  start(u"body", 3);
  start(u"AMP-IMG", 12, StructureItem::implied);
  start(u"span", 13); // the last start tag: its parent is the current element of a start-tag program
  struct Case {
    const char16_t *expression;
    uint32_t mask;
    const char *expected;
  };
  // For an implied tag, the Ex keyword gives a string with a note, otherwise the plain integer, 13
  // for span. AMP-IMG was added with endTagRequired, yet needs no explicit end tag because it is
  // implied, and its upper-case name still counts as an AMP element.
  const Case cases[] = {
      {u"CurrentParentTagName", programStartTag, "'AMP-IMG'"},
      {u"CurrentParentTagNameLine", programStartTag, "12"},
      {u"CurrentParentTagNameLineEx", programStartTag, "'12 [an implied tag]'"},
      {u"isCurrentParentTagImplied", programStartTag, "1"},
      {u"isCurrentParentTagNotAMPElement", programStartTag, "0"},
      {u"CurrentParentTagRequiresExplicitEndTag", programStartTag, "0"}, // implied
      // In a text program the structure's current node (span) is the current element.
      {u"CurrentParentTagName", programText, "'span'"},
      {u"CurrentParentTagNameLineEx", programText, "13"},
      {u"CurrentParentTagRequiresExplicitEndTag", programText, "1"},
      {u"isCurrentParentTagNotAMPElement", programText, "1"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(value(c.expression, c.mask), c.expected) << utf8(c.expression);
    EXPECT_EQ(errorCode(), 0) << errorText();
  }
  EXPECT_EQ(value(u"CurrentElementNode", programText), "type 4");
}

TEST_F(CurrentTag, DocumentTypeQueries) {
  struct Case {
    uint32_t flags;
    uint32_t mode;
    const char16_t *expression;
    const char *expected;
  };
  // Modes 1 and 2 take back most HTML answers even when the flags say HTML 5, but the XHTML 1.0
  // and 1.1 queries look at the flags alone. For an unclassified document, the WithAssume queries
  // answer 1 where isHTML5TypeDoc answers 0. The last row reads the combined flags in decimal:
  // 262400 is 0x40100.
  const Case cases[] = {
      {doctype::notYetClassified, 0, u"hasDocType", "0"},
      {doctype::notYetClassified, 0, u"hasNoDocType", "1"},
      {doctype::notYetClassified, 0, u"isHTML5OrHigherTypeDocWithAssume", "1"},
      {doctype::notYetClassified, 0, u"isHTML4OrHigherTypeDocWithAssume", "1"},
      {doctype::notYetClassified, 0, u"isHTML5TypeDoc", "0"},
      {doctype::html5, 0, u"isHTML5TypeDoc", "1"},
      {doctype::html5, 0, u"isHTML52TypeDoc", "1"},
      {doctype::html5, 1, u"isHTML5TypeDoc", "0"}, // SVG document
      {doctype::html5, 2, u"isHTML5OrHigherTypeDoc", "0"},
      {doctype::html5, 1, u"isForeignTypeDoc", "1"},
      {doctype::html5, 1, u"isSVGTypeDoc", "1"},
      {doctype::html5, 2, u"isMathMLTypeDoc", "1"},
      {0x100000, 0, u"isHTML53OrHigherTypeDoc", "1"},
      {0x100000, 0, u"isHTML51TypeDoc", "0"},
      {doctype::html40, 0, u"isHTML4TypeDoc", "1"},
      {doctype::html40, 0, u"isHTML4OrHigherTypeDocWithAssume", "1"},
      {doctype::html40, 1, u"isHTML4OrHigherTypeDocWithAssume", "0"},
      {doctype::xhtml10, 1, u"isXHTML10TypeDoc", "1"}, // no foreign test
      {doctype::xhtml11, 2, u"isXHTML11TypeDoc", "1"},
      {doctype::html | doctype::html5 | doctype::ampHtml, 0, u"isAMPHTMLTypeDoc", "1"},
      {doctype::html | doctype::html5 | doctype::ampHtml, 1, u"isAMPHTMLTypeDoc", "0"},
      {doctype::html, 0, u"isHTMLOrXHTMLTypeDoc", "1"},
      {doctype::epub, 0, u"isEPUBTypeDoc", "1"},
      {doctype::html | doctype::html5, 0, u"DocTypeFlags", "262400"},
  };
  for (const Case &c : cases) {
    // Flags and mode are both written for every row, so no row depends on the one before it.
    engine.docTypeFlags = c.flags;
    engine.documentMode = c.mode;
    EXPECT_EQ(value(c.expression), c.expected) << utf8(c.expression) << " flags " << c.flags << " mode " << c.mode;
  }
}

TEST_F(CurrentTag, DocumentValuesAndForeignContent) {
  engine.xmlDocument = 1;
  engine.httpHeadersGiven = 1;
  EXPECT_EQ(value(u"isXHTMLTypeDoc"), "1");
  EXPECT_EQ(value(u"hasHTTPHeaders"), "1");
  EXPECT_EQ(value(u"isPolyglotTypeDoc"), "0");
  EXPECT_EQ(value(u"isInSVG"), "0");
  // A start-tag program looks at the parent of the last start tag. The g element is therefore
  // needed: with it, svg becomes the element that is examined.
  start(u"svg", 1);
  start(u"g", 2);
  EXPECT_EQ(value(u"isInSVG"), "1");
  EXPECT_EQ(value(u"isInForeignContent"), "1");
}

TEST_F(CurrentTag, AValueKeywordWithAnArgumentListIsACallOfTheValue) {
  engine.docTypeFlags = doctype::html5;
  // The keyword yields a value, and the parentheses then try to call that value. Only the error
  // matters, so the returned text is dropped.
  value(u"isHTML5TypeDoc()");
  EXPECT_NE(errorCode(), 0);
}

} // namespace
