// Declarations on an engine with a result of its own: XML declaration placement by the result counters, the encoding
// of the declaration's parts against the known names and the charset of the HTTP response, conditional comments in
// an AMP document, and the errors of the DOCTYPE and comment programs (which the test configurations cannot hold). (A document that holds an XML
// declaration is handed to the XML checker unless the configuration names its document type, which the test
// configurations cannot yet; so these run on the engine directly.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/api/result_class.h"
#include "engine/core/msg_test_support.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"

namespace {

class XmlDeclarations : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    usePrograms(u"");
    result = std::make_unique<ResultClass>();
    attachResult(*result);
    engine.interpreter->engine = &engine; // the program message sink delivers to this engine
  }
  void TearDown() override {
    releaseResult(*result); // the fixture owns the list
    result.reset();
    MessageList::TearDown();
  }
  // The current token becomes the declaration text, its first character ('?') at column 2 of line 1; the handler
  // dissects it into its parts.
  void declaration(const std::u16string &encoding) {
    std::u16string text = u"?xml version=\"1.0\"";
    if (!encoding.empty()) text += u" encoding=\"" + encoding + u"\"";
    text += u"?";
    TokenRecord &t = *markupRunOf(engine).currentToken;
    t.clearToken();
    Location where{static_cast<int64_t>(text.size()), 1, 2};
    t.text.appendWithLocation(text.c_str(), text.c_str() + text.size() - 1, where);
    t.tagParts.reset();
  }
  void process(const std::u16string &encoding) {
    declaration(encoding);
    markup::processXmlDeclaration(markupRunOf(engine), engine,
                                  markup::trimmedText(markupRunOf(engine).currentToken->text.view()));
  }
  std::unique_ptr<ResultClass> result;
};

TEST_F(XmlDeclarations, AfterADoctypeItIsMisplacedAndNotCounted) {
  result->counters[0] = 1;
  process(u"");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].rfind("Found a misplaced XML declaration (<?xml ... >).", 0), 0u) << texts()[0];
  EXPECT_EQ(result->counters[5], 1);
  EXPECT_EQ(result->counters[17], 0);
}

TEST_F(XmlDeclarations, TheSecondOneIsAMultipleDeclaration) {
  process(u"");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(result->counters[17], 1);
  process(u"");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].rfind("Found multiple XML declarations (<?xml ... >).", 0), 0u) << texts()[0];
  EXPECT_EQ(result->counters[17], 1);
}

TEST_F(XmlDeclarations, EncodingNamesAndTheHttpCharset) {
  struct Case {
    const char16_t *encoding;
    const char16_t *httpCharset; // null: not set
    std::string expected;        // the beginning of the one message, empty for none
  };
  const Case cases[] = {
      {u"utf-8", nullptr, ""},
      {u"UTF-9", nullptr, "The value of the \"encoding\" attribute specifies an unrecognized encoding named \"UTF-9\"."},
      // Labels of the Encoding Standard are read as their encodings.
      {u"UTF8", nullptr, ""},
      {u"latin1", nullptr, ""},
      {u"UTF-8", u"ISO-8859-1",
       "Encoding conflict: The value of the \"encoding\" attribute specifies a \"UTF-8\" encoding which is different "
       "than the \"ISO-8859-1\" charset specified in the HTTP header from the web server. Note: The HTTP header "
       "typically has precedence. Visit "},
      {u"UTF-8", u"utf-8", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(msgtest::utf8(c.encoding));
    store->clear();
    result->counters[5] = result->counters[17] = 0;
    engine.interpreter->variables.remove(u"httpheadercharset");
    if (c.httpCharset) engine.interpreter->variables.setStringValue(u"httpheadercharset", c.httpCharset);
    process(c.encoding);
    const char16_t *kept = engine.interpreter->variables.getStringValue(u"xmldeclarationencoding");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(std::u16string(kept), c.encoding);
    if (c.expected.empty()) {
      EXPECT_TRUE(texts().empty()) << texts()[0];
      continue;
    }
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind(c.expected, 0), 0u) << texts()[0];
    EXPECT_EQ(store->messages[0]->location.column, 21); // <?xml version="1.0" encoding: the attribute's start
  }
}

// The current token as a declaration or comment (its text with a location) through the dispatch's handler.
void markupDeclaration(ValEngine &engine, const std::u16string &text) {
  TokenRecord &t = *markupRunOf(engine).currentToken;
  t.clearToken();
  t.text.appendWithLocation(text.c_str(), text.c_str() + text.size() - 1, Location{1, 1, 2});
  markup::processMarkupDeclaration(markupRunOf(engine), engine, markup::trimmedText(t.text.view()));
}

TEST_F(XmlDeclarations, ConditionalCommentsInAnAmpDocumentAreErrorsEachTime) {
  engine.docTypeFlags = 0x1000000;
  engine.documentMode = 0;
  markupDeclaration(engine, u"!--[if IE]><![if x]><p><![endif]><![endif]--");
  EXPECT_EQ(markupRunOf(engine).comments.conditionalCount, 2);
  EXPECT_EQ(markupRunOf(engine).comments.conditionalDepth, 0);
  ASSERT_EQ(texts().size(), 2u);
  for (const std::string &text : texts()) EXPECT_EQ(text, "Conditional comments are not allowed in AMP documents.");
  // The first one's place is kept for the programs.
  Location *first = engine.interpreter->variables.findOrAdd(std::u16string_view(u"ie_conditional_comment_first_loc"))
                        ->makeLocation();
  EXPECT_EQ(first->line, 1);
  EXPECT_EQ(first->column, 2);
}

TEST_F(XmlDeclarations, ProgramErrorsOfTheDoctypeAndCommentProgramsAreReported) {
  configuration->setProgramSource(3, u"x = ;");
  configuration->setProgramSource(5, u"y = ;");
  markupDeclaration(engine, u"!DOCTYPE   html  ");
  markupDeclaration(engine, u"!-- a comment --");
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0].rfind("The DOCTYPE tag name program generated an error while executing: ", 0), 0u) << texts()[0];
  EXPECT_EQ(texts()[1].rfind("The comment tag name program generated an error while executing: ", 0), 0u) << texts()[1];
  EXPECT_EQ(std::u16string(engine.interpreter->variables.getStringValue(u"doctypestring")), u"!DOCTYPE html");
  EXPECT_EQ(std::u16string(engine.interpreter->variables.getStringValue(u"commentstring")), u"!-- a comment --");
  EXPECT_EQ(result->counters[0], 1);
  EXPECT_EQ(result->counters[4], 1);
}

// The parts of the declaration come from the tag dissection.
TEST_F(XmlDeclarations, TheEncodingOfTheDissectedDeclaration) {
  declaration(u"");
  TokenRecord &t = *markupRunOf(engine).currentToken;
  const std::u16string text = u"?xml version=\"1.0\" encoding=\"UTF-9\"?";
  t.text.clear();
  t.text.appendWithLocation(text.c_str(), text.c_str() + text.size() - 1, Location{1, 1, 2});
  markup::processXmlDeclaration(markupRunOf(engine), engine, markup::trimmedText(t.text.view()));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].rfind("The value of the \"encoding\" attribute specifies an unrecognized encoding", 0), 0u);
}

} // namespace
