// The ID, fragment and map references resolved at the end of a document: run on an engine whose link arrays, kept
// references and program variables the test fills; the messages are read from its message list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_links.h"
#include "engine/document/links_engine_fixture.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// A test prepares up to three inputs: links in the engine's link arrays, known IDs in a program
// variable, and references kept in the markup run. It then calls a check function and reads the
// messages and the status that was written back to the links.
class References : public linkstest::EngineWithMessages {
protected:
  // Records a link, keeping it for the fragment check when keep is set, at line 1, column column.
  void link(const char16_t *url, bool keep, int64_t column) {
    // args only points to this local text, which lives until addLink has returned.
    StrStore text(url);
    LinkArgs args;
    args.text = &text;
    args.typeText.setString(u"a href");
    args.setPlace(1, column);
    // Without this flag the link still enters the link arrays and can receive a status, but its
    // fragment is not looked up.
    if (keep) args.parts |= LinkArgs::keepFragment;
    engine.addLink(args);
  }
  // The check finds the known IDs in an interpreter variable of this name, as an array filled from
  // index 0. Their order matters where several IDs differ only in case.
  void ids(std::initializer_list<const char16_t *> values) {
    VarStore *array = engine.interpreter->variables.findOrAdd(std::u16string_view(u"idattusedarray"));
    array->setType(VarStore::typeArray);
    int64_t i = 0;
    for (const char16_t *value : values) array->array->elementAt(i++).setString(value);
  }
  void reference(const char16_t *attribute, const char16_t *value, int64_t column, bool map = false) {
    StrStoreEx text;
    text.setString(value);
    Location where;
    where.line = 2;
    where.column = column;
    if (map)
      markup::addMapReference(markupRunOf(engine), attribute, text, where);
    else
      markup::addIdReferenceOnce(markupRunOf(engine), attribute, text, where);
  }
  // Links are numbered from 0 in the order they were added. The dash stands for a link without a
  // status string.
  std::string status(int64_t i) {
    const VarStore *value = engine.linkArrays.array(LinkArrays::statusString).array->at(i);
    return value && value->isString() ? utf8(value->stringView()) : "-";
  }
};

TEST_F(References, AMissingFragmentIsReportedAndItsLinkGetsALocalStatus) {
  ids({u"main", u"Intro"});
  link(u"#missing", true, 10);
  link(u"#main", true, 20);
  link(u"#missing", false, 30); // a second link to the same fragment
  link(u"#intro", true, 40);
  markup::checkIdReferences(markupRunOf(engine).references, engine);
  const auto found = messages();
  // Four links give two messages: "#main" matches exactly, and the link at column 30 was not kept
  // for the check.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].msgid, 2018062501);
  EXPECT_EQ(found[0].type, 1);
  EXPECT_EQ(found[0].column, 10);
  EXPECT_EQ(found[0].text, "Bad reference. Does this document contain an element with an ID of \"missing\"?");
  EXPECT_EQ(found[1].text, "Bad reference. Does this document contain an element with an ID of \"intro\"? Note: A "
                           "case-insensitive match with \"Intro\" was found, but IDs should match case-sensitively.");
  // The status is written back by finding a link with the same URL, so index 0 is marked for
  // "#missing". A match that fails only by case counts as not found too, which is why index 3 is
  // marked.
  EXPECT_EQ(status(0), "not found in document");
  EXPECT_EQ(status(1), "-");
  EXPECT_EQ(status(2), "-"); // only the first link without a status is marked
  EXPECT_EQ(status(3), "not found in document");
}

TEST_F(References, AmongManyIdsTheFirstSpellingIgnoringCaseIsNamed) {
  // MAIN stands before Main, so MAIN must be named for "#main". The accented ID shows that the
  // comparison without case goes beyond ASCII, and "mai" lies between "ma" and "main" to show that
  // a common beginning is no match.
  ids({u"zeta", u"MAIN", u"alpha", u"Main", u"main2", u"ma", u"\u00C9t\u00E9", u"beta"});
  link(u"#main", true, 10);
  link(u"#alpha", true, 20);
  link(u"#\u00E9t\u00E9", true, 30);
  link(u"#mai", true, 40);
  link(u"#beta", true, 50);
  markup::checkIdReferences(markupRunOf(engine).references, engine);
  std::vector<std::string> texts;
  for (const Seen &m : messages()) texts.push_back(m.text);
  // Five links lead to three messages, in the order of the links, because alpha and beta are found
  // exactly as written.
  const std::vector<std::string> expected = {
      "Bad reference. Does this document contain an element with an ID of \"main\"? Note: A case-insensitive match "
      "with \"MAIN\" was found, but IDs should match case-sensitively.",
      "Bad reference. Does this document contain an element with an ID of \"\u00E9t\u00E9\"? Note: A "
      "case-insensitive match with \"\u00C9t\u00E9\" was found, but IDs should match case-sensitively.",
      "Bad reference. Does this document contain an element with an ID of \"mai\"?"};
  EXPECT_EQ(texts, expected);
}

TEST_F(References, AttributeReferencesByKind) {
  struct Case {
    const char16_t *attribute;
    const char16_t *value;
    std::vector<std::string> texts;
  };
  // An empty list means that no message may appear. In "page.html#Main " the part before the
  // number sign and the trailing blank are ignored. In "main  gone" the value is split at blanks,
  // the double blank yields no empty ID, and only gone is reported. "#nowhere" loses its number
  // sign before the lookup, and "&#109;" decodes to m, which gives the existing ID main.
  const Case cases[] = {
      {u"href", u"#top", {}},
      {u"aria-describedby",
       u"top", // "top" is the top of the page only for a fragment
       {"Bad reference. The value of the \"aria-describedby\" attribute appears to reference a nonexistent element "
        "with an ID of \"top\"."}},
      {u"href",
       u"page.html#Main ",
       {"Bad reference. Does this document contain an element with an ID of \"Main\"? This link should be removed or "
        "it should link to a location in the document that is specified by the attribute id=\"Main\". Note: A "
        "case-insensitive match with \"main\" was found, but IDs should match case-sensitively."}},
      {u"href", u"no-fragment.html", {}},
      {u"aria-labelledby",
       u"main  gone",
       {"Bad reference. The value of the \"aria-labelledby\" attribute appears to reference a nonexistent element with "
        "an ID of \"gone\"."}},
      {u"data-hx-target",
       u"#nowhere",
       {"Bad reference. The value of the \"data-hx-target\" attribute appears to reference a nonexistent element with "
        "an ID of \"nowhere\"."}},
      {u"href", u"#&#109;ain", {}}, // decoded before the lookup
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.value));
    // A fresh message list and an emptied reference list isolate the cases. A reference left from
    // an earlier row would be checked again and add its message to this one.
    newMessageList();
    markupRunOf(engine).references.idReferences.clear();
    ids({u"main"});
    reference(c.attribute, c.value, 7);
    markup::checkIdReferences(markupRunOf(engine).references, engine);
    std::vector<std::string> texts;
    for (const Seen &m : messages()) texts.push_back(m.text);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(References, MapNamesCompareIgnoringCase) {
  VarStore *names = engine.interpreter->variables.findOrAdd(std::u16string_view(u"mapnameset"));
  // The set type ignores case, so "#planets" finds the stored "Planets" without any note about
  // spelling.
  names->setType(VarStore::typeSetNoCase);
  names->addToSet(StrStore(u"Planets"));
  // This link is not kept for the fragment check. It is here to receive the status, because its
  // URL equals the missing map reference.
  link(u"#stars", false, 5);
  reference(u"usemap", u"#planets", 3, true);
  reference(u"usemap", u"stars", 4, true); // without "#": never reported
  // The leading blank is dropped before the number sign is looked for, so this reference is
  // checked, unlike the one above it.
  reference(u"usemap", u" #stars", 5, true);
  markup::checkMapReferences(markupRunOf(engine), engine);
  const auto found = messages();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "This map reference appears to specify a nonexistent map with the name \"stars\". This map "
                           "reference should be removed or it should link to a map in the document with "
                           "name=\"stars\".");
  // Columns 3 and 4 belong to the matching reference and to the one without a number sign, so 5
  // shows that the right one was reported.
  EXPECT_EQ(found[0].column, 5);
  // The status text differs from that of a missing fragment, so the link tells which check marked
  // it.
  EXPECT_EQ(status(0), "map not found");
}

} // namespace
