// checkJSON(): the JSON of an attribute or an element checked with its errors placed in the document, and the
// structured-data checks of a JSON-LD text that names the schema.org vocabulary.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Reaches checkJSON() in two ways: without an argument in the program of data-json, where it
// checks the attribute value, and with 1 in the end program of script, where it checks the content
// of the element. The optional end of p lets the test documents leave their p open.
const std::string kElements = R"(category Test
  active yes
@category Test
tag p
  end optional
tag div
  attributes data-json
attribute data-json
  for div
  program <<END
checkJSON();
END
tag script
  raw-text yes
  attributes type
  end-program <<END
checkJSON(1);
END
attribute type
  for script
)";

class JsonChecks : public markuptest::MarkupCheck {
protected:
  // Every test starts with kElements loaded and the JSON checks on; a test that wants them off
  // clears the same flag bit again.
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration(kElements);
    api.setFlag(configuration, 1043, 0x1, 1); // JSON checks on
  }
};

TEST_F(JsonChecks, AnAttributeValueIsCheckedAsJsonAtItsPlace) {
  const std::vector<Msg> messages = check(u"<p>x\n<div data-json='{\"a\": 1,}'></div>");
  ASSERT_FALSE(messages.empty());
  const Msg &first = messages.front();
  EXPECT_EQ(first.type, 1) << markuptest::describe(messages);
  EXPECT_EQ(first.line, 2) << markuptest::describe(messages);
  EXPECT_GT(first.column, 16) << markuptest::describe(messages);
}

TEST_F(JsonChecks, WithJsonChecksOffNothingIsChecked) {
  api.setFlag(configuration, 1043, 0x1, 0);
  // The attribute has the same faulty JSON as in the test above, and the script has a "Name" that
  // would be a case mismatch, so both kinds of check would have something to report.
  const std::vector<Msg> messages = check(u"<p>x\n<div data-json='{\"a\": 1,}'></div>\n<script>{\"@context\": "
                                          u"\"https://schema.org\", \"Name\": \"x\"}</script>");
  EXPECT_EQ(markuptest::countMessages(messages, {-1, -1, 2, -1, -1, u""}), 0u) << markuptest::describe(messages);
  // The last field limits the match to messages marked "Schema.org", on whatever line they stand.
  EXPECT_EQ(markuptest::countMessages(messages, {-1, -1, -1, -1, -1, u"", u"Schema.org"}), 0u)
      << markuptest::describe(messages);
}

TEST_F(JsonChecks, StructuredDataValuesAreCheckedAgainstTheVocabulary) {
  const std::vector<Msg> messages = check(uR"(<p>x
<script type="application/ld+json">
{"@context": "https://schema.org", "@type": "Book",
 "Name": "A book",
 "isAccessibleForFree": "yes",
 "isFamilyFriendly": "FALSE",
 "smokingAllowed": 2,
 "valueAddedTaxIncluded": 1,
 "numberOfPages": "12",
 "wordCount": "many",
 "copyrightYear": "abc",
 "ratingCount": 3.5,
 "email": "not an address",
 "url": 5,
 "actors": "Someone",
 "unknownThing": "x",
 "author": {"@type": "Person", "Email": "a@example.com"}}
</script>)");
  struct Case {
    const char16_t *text;
    int64_t line;
  };
  // The number 2 is no Boolean although 1 is, and 3.5 is a number but no integer. The last row
  // comes from the object nested under "author", so the check goes down into inner objects.
  const Case cases[] = {
      {u"Should the property name for this value be \"name\" instead of \"Name\" (case mismatch)?", 4},
      {u"Expected a Boolean value for \"isAccessibleForFree\"", 5},
      {u"Expected a Boolean value for \"smokingAllowed\"", 7},
      {u"Expected a valid integer value for \"wordCount\".", 10},
      {u"Expected a valid number value for \"copyrightYear\".", 11},
      {u"Expected a valid integer value for \"ratingCount\".", 12},
      {u"Expected a valid email address for \"email\" but \"not an address\" failed a syntax check.", 13},
      {u"The value for \"url\" is expected to be a string that is a URL.", 14},
      {u"The term \"actors\" has been superseded by \"actor\".", 15},
      {u"Should the property name for this value be \"email\" instead of \"Email\" (case mismatch)?", 17},
  };
  // The texts need not be complete: the message for a wrong Boolean goes on with examples of valid
  // values after the property name.
  for (const Case &c : cases)
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, c.line, -1, -1, c.text, u"Schema.org"}), 1u)
        << u16::toUtf8(c.text) << "\n" << markuptest::describe(messages);
  // The values that pass, and the name the vocabulary does not know, give nothing more.
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"", u"Schema.org"}), std::size(cases))
      << markuptest::describe(messages);
  // Looks through messages of every type and source, where the count above covers type 2 from
  // "Schema.org".
  EXPECT_TRUE(markuptest::containing(messages, u"unknownThing").empty()) << markuptest::describe(messages);
  // A superseded term's note carries the message id of its vocabulary row.
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2022032903, 15, -1, -1, u"The term \"actors\"", u"Schema.org"}), 1u)
      << markuptest::describe(messages);
}

TEST_F(JsonChecks, TheStructuredDataTipIsGivenOncePerDocument) {
  const std::u16string block = u"<script>{\"@context\": \"http://schema.org/\", \"name\": \"x\"}</script>\n";
  const std::vector<Msg> messages = check(u"<p>x\n" + block + block + block);
  EXPECT_EQ(markuptest::countMessages(
                messages, {4, -1, 2, -1, -1, u"[Tip] Perform more checks on your schema.org structured data at "}),
            1u)
      << markuptest::describe(messages);
  // The next document on the same configuration gets it again.
  const std::vector<Msg> next = check(u"<p>x\n" + block);
  EXPECT_EQ(markuptest::countMessages(next, {4, -1, -1, -1, -1, u"[Tip] Perform more checks"}), 1u)
      << markuptest::describe(next);
}

TEST_F(JsonChecks, ExtendedInformationAddsTheVocabularyPageAndTheTipsNote) {
  // With this flag the message goes on after the usual text and ends with the page of the
  // property, whose address has the property name as its last part.
  api.setFlag(configuration, 1001, 0x200, 1);
  const std::vector<Msg> messages =
      check(u"<p>x\n<script>{\"@context\": \"https://schema.org\", \"isFamilyFriendly\": \"no\"}</script>");
  EXPECT_EQ(markuptest::countMessages(
                messages, {2, -1, 2, -1, -1,
                           u"Expected a Boolean value for \"isFamilyFriendly\", like \"True\", \"False\", true, or false. "
                           u"Note that Boolean values are case-insensitive. Visit https://schema.org/isFamilyFriendly "
                           u"for more information."}),
            1u)
      << markuptest::describe(messages);
  // This sentence is searched for inside the message texts, as it need not stand at the beginning
  // of one.
  EXPECT_FALSE(markuptest::containing(messages, u"This program only performs limited checks on structured data. This "
                                                u"message is displayed only once.")
                   .empty())
      << markuptest::describe(messages);
}

TEST_F(JsonChecks, AnotherVocabularyIsOnlyCheckedAsJson) {
  // "Name" and the number for "url" both give warnings under schema.org in the test above. Here
  // the text is valid JSON with another context, so no message of type 1, 2 or 4 may appear, which
  // rules out the tip as well.
  const std::vector<Msg> messages =
      check(u"<p>x\n<script>{\"@context\": \"https://example.org/vocab\", \"Name\": \"x\", \"url\": 5}</script>");
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {4, -1, -1, -1, -1, u""}), 0u) << markuptest::describe(messages);
}

} // namespace
