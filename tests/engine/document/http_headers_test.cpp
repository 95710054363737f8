// hasHTTPHeader() and getHTTPHeaderValue(): the header lines a host hands to the job (job string 8009), read by
// configuration programs of a validated document.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Each query of the program reports its answer as a warning "name=answer" (the values as JSON).
const std::string kHeaderProgram = R"(tag p
  start-program <<END
$ct = getHTTPHeaderValue("content-type");
$cookies = getHTTPHeaderValue("SET-COOKIE");
$name = "Set-Cookie";
$evaluated = getHTTPHeaderValue($name);
$empty = getHTTPHeaderValue("");
$number = getHTTPHeaderValue(5);
$blank = getHTTPHeaderValue("X-Blank");
Message(1, MSG_WARNING, "has content-type=" + hasHTTPHeader("content-type"));
Message(1, MSG_WARNING, "has Content=" + hasHTTPHeader("Content"));
Message(1, MSG_WARNING, "has evaluated=" + hasHTTPHeader($name));
Message(1, MSG_WARNING, "has empty=" + hasHTTPHeader(""));
Message(1, MSG_WARNING, "has number=" + hasHTTPHeader(5));
Message(1, MSG_WARNING, "has spaced=" + hasHTTPHeader("X-Spaced"));
Message(1, MSG_WARNING, "value content-type=" + json_encode($ct));
Message(1, MSG_WARNING, "value cookies=" + json_encode($cookies));
Message(1, MSG_WARNING, "value evaluated=" + json_encode($evaluated));
Message(1, MSG_WARNING, "value empty=" + json_encode($empty));
Message(1, MSG_WARNING, "value number=" + json_encode($number));
Message(1, MSG_WARNING, "value blank=" + json_encode($blank));
END
config
  version header test
  end-validation <<END
Message(1, MSG_WARNING, "end has content-type=" + hasHTTPHeader("Content-Type"));
$c = getHTTPHeaderValue("set-cookie");
Message(1, MSG_WARNING, "end value cookies=" + json_encode($c));
END
)";

class HttpHeaders : public markuptest::MarkupCheck {};

TEST_F(HttpHeaders, HeaderLinesAreFoundByNameAndRepeatedHeadersGiveEveryValueInOrder) {
  useConfiguration(kHeaderProgram);
  for (const char16_t *line : {u"Content-Type: text/html; charset=utf-8", u"Set-Cookie: a=1", u"X-Spaced : 1",
                               u"set-cookie:b=2  ", u"X-Blank:   "})
    api.setString(job, 8009, line);
  const std::vector<Msg> messages = check(u"<p>x</p>");
  struct Case {
    const char16_t *text;
  };
  const Case cases[] = {
      {u"has content-type=1"},
      {u"has Content=0"},
      {u"has evaluated=1"},
      {u"has empty=0"},
      {u"has number=0"},
      {u"has spaced=0"},
      {u"value content-type=[\"text/html; charset=utf-8\"]"},
      {u"value cookies=[\"a=1\",\"b=2\"]"},
      {u"value evaluated=[\"a=1\",\"b=2\"]"},
      {u"value empty=null"},
      {u"value number=null"},
      {u"value blank=[\"\"]"},
      {u"end has content-type=1"},
      {u"end value cookies=[\"a=1\",\"b=2\"]"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, c.text}), 1u)
        << u16::toUtf8(c.text) << "\n" << markuptest::describe(messages);
}

TEST_F(HttpHeaders, ADocumentWithoutHeaderLinesHasNoHeaders) {
  useConfiguration(kHeaderProgram);
  const std::vector<Msg> messages = check(u"<p>x</p>");
  for (const char16_t *text : {u"has content-type=0", u"value content-type=null", u"value cookies=null",
                               u"value blank=null", u"end value cookies=null"})
    EXPECT_EQ(markuptest::countMessages(messages, {2, -1, -1, -1, -1, text}), 1u)
        << u16::toUtf8(text) << "\n" << markuptest::describe(messages);
}

TEST_F(HttpHeaders, AMissingRightParenthesisEndsTheProgramWithoutALookup) {
  useConfiguration(R"(tag p
  start-program <<END
$n = "Set-Cookie";
$v = getHTTPHeaderValue($n;
Message(1, MSG_WARNING, "after");
END
)");
  api.setString(job, 8009, u"Set-Cookie: a=1");
  const std::vector<Msg> messages = check(u"<p>x</p>");
  EXPECT_TRUE(markuptest::containing(messages, u"after").empty()) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"right parenthesis for getHTTPHeaderValue()").empty())
      << markuptest::describe(messages);
}

} // namespace
