// hasHTTPHeader() and getHTTPHeaderValue(): the header lines a host hands to the job (job string 8009), read by
// configuration programs of a validated document. (The lines name no Content-Type: a served media type is judged by
// the value checkers' media-type lists, which these tests do not load.)
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Each query of the program reports its answer as a warning "name=answer" (the values as JSON).
const std::string kHeaderProgram = R"(category Test
  active yes
@category Test
tag p
  start-program <<END
$ct = getHTTPHeaderValue("cache-control");
$cookies = getHTTPHeaderValue("SET-COOKIE");
$name = "Set-Cookie";
$evaluated = getHTTPHeaderValue($name);
$empty = getHTTPHeaderValue("");
$number = getHTTPHeaderValue(5);
$blank = getHTTPHeaderValue("X-Blank");
Message(1, MSG_WARNING, "has cache-control=" + hasHTTPHeader("cache-control"));
Message(1, MSG_WARNING, "has Cache=" + hasHTTPHeader("Cache"));
Message(1, MSG_WARNING, "has evaluated=" + hasHTTPHeader($name));
Message(1, MSG_WARNING, "has empty=" + hasHTTPHeader(""));
Message(1, MSG_WARNING, "has number=" + hasHTTPHeader(5));
Message(1, MSG_WARNING, "has spaced=" + hasHTTPHeader("X-Spaced"));
Message(1, MSG_WARNING, "value cache-control=" + json_encode($ct));
Message(1, MSG_WARNING, "value cookies=" + json_encode($cookies));
Message(1, MSG_WARNING, "value evaluated=" + json_encode($evaluated));
Message(1, MSG_WARNING, "value empty=" + json_encode($empty));
Message(1, MSG_WARNING, "value number=" + json_encode($number));
Message(1, MSG_WARNING, "value blank=" + json_encode($blank));
END
config
  version header test
  end-validation <<END
Message(1, MSG_WARNING, "end has cache-control=" + hasHTTPHeader("Cache-Control"));
$c = getHTTPHeaderValue("set-cookie");
Message(1, MSG_WARNING, "end value cookies=" + json_encode($c));
END
)";

// Adds nothing to the base class but a suite name. A test loads a configuration, hands over its
// header lines with setString() and then calls check(), since the programs read the lines while
// the document is being checked.
class HttpHeaders : public markuptest::MarkupCheck {};

// The document has one p tag, so the start program runs once. The end-validation program asks
// again, which shows that the headers can still be read at the end of the run.
TEST_F(HttpHeaders, HeaderLinesAreFoundByNameAndRepeatedHeadersGiveEveryValueInOrder) {
  useConfiguration(kHeaderProgram);
  // Each call adds a line under the same string number and does not replace the one before, as
  // both cookie lines are found later. "set-cookie:b=2" has no blank after its colon and two at
  // its end, and gives "b=2". "X-Spaced : 1" has a blank before the colon, and the name without
  // that blank does not find it.
  for (const char16_t *line : {u"Cache-Control: no-cache, private", u"Set-Cookie: a=1", u"X-Spaced : 1",
                               u"set-cookie:b=2  ", u"X-Blank:   "})
    api.setString(job, 8009, line);
  const std::vector<Msg> messages = check(u"<p>x</p>");
  struct Case {
    const char16_t *text;
  };
  // A name must match in full, though letter case does not matter: "Cache" does not find
  // Cache-Control. A header that is there gives an array even for one value, and X-Blank gives an
  // array with one empty text. An empty name and the number 5 find nothing and give null.
  const Case cases[] = {
      {u"has cache-control=1"},
      {u"has Cache=0"},
      {u"has evaluated=1"},
      {u"has empty=0"},
      {u"has number=0"},
      {u"has spaced=0"},
      {u"value cache-control=[\"no-cache, private\"]"},
      {u"value cookies=[\"a=1\",\"b=2\"]"},
      {u"value evaluated=[\"a=1\",\"b=2\"]"},
      {u"value empty=null"},
      {u"value number=null"},
      {u"value blank=[\"\"]"},
      {u"end has cache-control=1"},
      {u"end value cookies=[\"a=1\",\"b=2\"]"},
  };
  // A count of exactly 1 also catches a text that is reported twice. Type 2 is how the MSG_WARNING
  // messages arrive.
  for (const Case &c : cases)
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, c.text}), 1u)
        << u16::toUtf8(c.text) << "\n" << markuptest::describe(messages);
}

TEST_F(HttpHeaders, ADocumentWithoutHeaderLinesHasNoHeaders) {
  // The program is the same as in the test above, so the header lines are the one difference.
  // Without them getHTTPHeaderValue() gives null, not an empty array.
  useConfiguration(kHeaderProgram);
  const std::vector<Msg> messages = check(u"<p>x</p>");
  for (const char16_t *text : {u"has cache-control=0", u"value cache-control=null", u"value cookies=null",
                               u"value blank=null", u"end value cookies=null"})
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, text}), 1u)
        << u16::toUtf8(text) << "\n" << markuptest::describe(messages);
}

TEST_F(HttpHeaders, AMissingRightParenthesisEndsTheProgramWithoutALookup) {
  // The call lacks the parenthesis after $n, and the Message line behind it shows whether the
  // program went on.
  useConfiguration(R"(category Test
  active yes
@category Test
tag p
  start-program <<END
$n = "Set-Cookie";
$v = getHTTPHeaderValue($n;
Message(1, MSG_WARNING, "after");
END
)");
  // A line that matches the name is supplied, so a missing header cannot explain the result.
  api.setString(job, 8009, u"Set-Cookie: a=1");
  const std::vector<Msg> messages = check(u"<p>x</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, u"after"}), 0u) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"missing right parenthesis").empty()) << markuptest::describe(messages);
}

} // namespace
