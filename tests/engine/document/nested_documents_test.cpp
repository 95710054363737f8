// checkDocument() and the data: addresses of nested documents: a piece of the document is validated after it as a
// document of its own, and its messages point at the places of its characters in the outer document.
#include <gtest/gtest.h>

#include <string>

#include "base/location.h"
#include "base/str_store_ex.h"
#include "engine/document/nested_documents.h"
#include "engine/markup/check_fixture.h"
#include "platform/text.h"

namespace {

using markuptest::Msg;

const std::string kElements = R"(tag p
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
  // "</i>" stands at column 42 of the second line; the message points into it.
  EXPECT_GE(stray[0].column, 42) << markuptest::describe(messages);
  EXPECT_LE(stray[0].column, 45) << markuptest::describe(messages);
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
  EXPECT_TRUE(markuptest::containing(messages, u"after").empty()) << markuptest::describe(messages);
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
