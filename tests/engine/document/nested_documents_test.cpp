// checkDocument() and the data: addresses of nested documents: a piece of the document is validated after it as a
// document of its own, and its messages point at the places of its characters in the outer document.
#include <gtest/gtest.h>

#include <string>

#include "base/location.h"
#include "base/str_store_ex.h"
#include "engine/core/nested_document.h"
#include "engine/core/val_engine.h"
#include "engine/document/nested_documents.h"
#include "engine/markup/check_fixture.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

using markuptest::Msg;

const std::string kElements = R"(category Test
  active yes
@category Test
tag p
  end optional
tag b
tag i
tag iframe
  attributes srcdoc title
attribute srcdoc
  for iframe
  program <<END
checkDocument();
END
attribute title
  for iframe
tag textarea
  raw-text yes
  end-program <<END
checkDocument();
END
)";

class NestedDocuments : public markuptest::MarkupCheck {};

// The messages of a stray end tag: one per document that has one.
std::vector<Msg> strayEndTags(const std::vector<Msg> &messages) { return markuptest::containing(messages, u"</i>"); }

TEST_F(NestedDocuments, ASrcdocDocumentIsReportedAtItsPlaceInTheOuterDocument) {
  useConfiguration(kElements);
  const std::vector<Msg> messages = check(u"<p>x</p>\n<p><iframe title=\"t\" srcdoc=\"<b>one</i>\"></iframe>");
  const std::vector<Msg> stray = strayEndTags(messages);
  ASSERT_EQ(stray.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(stray[0].line, 2) << markuptest::describe(messages);
  // "</i>" stands at column 36 of the second line; the message points at its name, as it does in the outer document.
  EXPECT_EQ(stray[0].column, 37) << markuptest::describe(messages);
}

TEST_F(NestedDocuments, TheContentOfAnElementIsCheckedInItsEndTagProgram) {
  useConfiguration(kElements);
  const std::vector<Msg> messages = check(u"<p>x\n<textarea>\n  <b>two</i>\n</textarea>");
  const std::vector<Msg> stray = strayEndTags(messages);
  ASSERT_EQ(stray.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(stray[0].line, 3) << markuptest::describe(messages);
  EXPECT_GE(stray[0].column, 9) << markuptest::describe(messages);
}

TEST_F(NestedDocuments, NestedDocumentsNestUpToTheDepthBound) {
  // Each level's srcdoc holds the next level (its quotes written as references): every level is validated, and the
  // innermost fault still points at the outer document's line.
  useConfiguration(kElements);
  const std::vector<Msg> messages =
      check(u"<p>x\n<iframe srcdoc=\"<iframe srcdoc=&quot;<b>in</i>&quot;></iframe>\"></iframe>");
  const std::vector<Msg> stray = strayEndTags(messages);
  ASSERT_EQ(stray.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(stray[0].line, 2) << markuptest::describe(messages);
}

TEST_F(NestedDocuments, AStartTagProgramQueuesOnlyAttributesOfItsOwnTag) {
  // The second div has fewer attributes than the first: its checkDocument(2) finds no second attribute.
  useConfiguration(kElements + R"(tag div
  attributes lang content
  start-program <<END
checkDocument(2);
END
attribute lang
attribute content
)");
  const std::vector<Msg> messages = check(u"<div lang=\"en\" content=\"<b>one</i>\"></div>\n<div></div>");
  const std::vector<Msg> stray = strayEndTags(messages);
  ASSERT_EQ(stray.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(stray[0].line, 1) << markuptest::describe(messages);
}

TEST_F(NestedDocuments, AValueOfWhiteSpaceOnlyIsNotQueued) {
  useConfiguration(kElements + R"(config
  version nested test
  end-validation <<END
Message(1, MSG_WARNING, "end");
END
)");
  const std::vector<Msg> messages = check(u"<p><iframe srcdoc=\"  \"></iframe>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"end"}), 1u) << markuptest::describe(messages);
}

TEST_F(NestedDocuments, CheckDocumentInAnEndValidationProgramIsAProgramTypeError) {
  useConfiguration(kElements + R"(config
  version nested test
  end-validation <<END
checkDocument();
Message(1, MSG_WARNING, "after");
END
)");
  const std::vector<Msg> messages = check(u"<p>x</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"after"}), 0u) << markuptest::describe(messages);
  EXPECT_FALSE(
      markuptest::containing(messages, u"cannot do this or use this function in this program type: checkDocument()")
          .empty())
      << markuptest::describe(messages);
}

// The data: addresses that link recording hands over (flag 1): a style sheet keeps its places; other media types
// and texts of white space are not queued.
TEST(DataDocuments, OnlyDataAddressesOfAKnownKindAreQueuedAndAStyleSheetKeepsItsPlaces) {
  ValEngine engine;
  InterpreterW in;
  in.engine = &engine;
  struct Case {
    const char16_t *text;
    int32_t jobType; // 0: nothing queued
    const char16_t *document;
  };
  const Case cases[] = {
      {u"data:text/css,p%20%7B%7D", 10, u"p {}"},
      {u"data:text/html,<b>x</b>", 6, u"<b>x</b>"},
      {u"data:image/svg+xml;charset=utf-8,<svg/>", 6, u"<svg/>"},
      {u"data:image/png,abc", 0, nullptr},
      {u"data:text/css,%20%20", 0, nullptr},
      {u"p {}", 0, nullptr},
  };
  for (const Case &c : cases) {
    engine.nestedDocuments.reset();
    StrStoreEx text;
    text.setString(c.text);
    Location start;
    start.line = 3;
    start.column = 5;
    start.length = 1;
    text.setLocationAt(0, start);
    nested_documents::addNestedDocument(in, text, StrStore(u"data document"), 1);
    if (!c.jobType) {
      EXPECT_TRUE(!engine.nestedDocuments || engine.nestedDocuments->inarray == 0) << u16::toUtf8(c.text);
      continue;
    }
    ASSERT_TRUE(engine.nestedDocuments && engine.nestedDocuments->inarray == 1) << u16::toUtf8(c.text);
    const NestedDocument &record = *(*engine.nestedDocuments)[0];
    EXPECT_EQ(record.jobType, c.jobType) << u16::toUtf8(c.text);
    ASSERT_TRUE(record.text);
    EXPECT_EQ(u16::toUtf8(record.text->view()), u16::toUtf8(c.document));
    Location first;
    record.text->getLocation(first, 0, StrStoreEx::locationOfRun);
    EXPECT_EQ(first.line, 3) << u16::toUtf8(c.text);
    EXPECT_GT(first.column, 5) << u16::toUtf8(c.text);
  }
  engine.nestedDocuments.reset();
}

// readDataUrl: which texts are data: addresses, the media bits, and the decoded data with its places.
TEST(DataUrls, TheFormsThatAreDataAddressesAndTheirDecodedData) {
  struct Case {
    const char16_t *text;
    bool dataUrl;
    uint32_t media;
    const char16_t *data;
  };
  const Case cases[] = {
      {u"  data:text/css;charset=UTF-8,p%20%7Bcolor:red}", true, nested_documents::dataUrlCss, u"p {color:red}"},
      {u"DATA:,<b>x</b>", true, 0, u"<b>x</b>"},
      {u"data:text/html,<p>", true, 0, u"<p>"},
      {u"data:image/svg+xml,<svg/>", true, nested_documents::dataUrlSvg, u"<svg/>"},
      {u"data:image/png,abc", false, 0, u"data:image/png,abc"},
      {u"data:text/css;base64,cA==", false, 0, u"data:text/css;base64,cA=="},
      {u"http://example.com/", false, 0, u"http://example.com/"},
  };
  for (const Case &c : cases) {
    StrStoreEx text;
    text.setString(c.text);
    Location start;
    start.line = 4;
    start.column = 10;
    start.length = 1;
    text.setLocationAt(0, start);
    uint32_t media = 99;
    EXPECT_EQ(nested_documents::readDataUrl(text, media), c.dataUrl) << u16::toUtf8(c.text);
    EXPECT_EQ(media, c.media) << u16::toUtf8(c.text);
    EXPECT_EQ(u16::toUtf8(text.view()), u16::toUtf8(c.data)) << u16::toUtf8(c.text);
  }
  // Each decoded character keeps its place: "p" at column 10 + 32, "{" after the two escapes.
  StrStoreEx text;
  text.setString(u"  data:text/css;charset=UTF-8,p%20%7Bcolor:red}");
  Location start;
  start.line = 4;
  start.column = 10;
  start.length = 1;
  text.setLocationAt(0, start);
  uint32_t media = 0;
  ASSERT_TRUE(nested_documents::readDataUrl(text, media));
  Location at;
  text.getLocation(at, 0, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 4);
  EXPECT_EQ(at.column, 10 + 30);
  text.getLocation(at, 3, StrStoreEx::locationOfRun);
  EXPECT_EQ(at.line, 4);
  EXPECT_EQ(at.column, 10 + 37);
}

} // namespace
