// checkArray() as configuration programs call it from start-tag events: the answer of each numbered check and the
// findings it leaves in its "checkarray" variables.
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Fixture whose run() wraps one rule-language call in a small configuration and reads the outcome
// back from a warning, since the call's variables live inside the interpreter. The answer and the
// requested variables thus arrive as one string, which a test compares with its table row.
class ArrayChecks : public markuptest::MarkupCheck {
protected:
  // Runs call in the start-tag event of the document's first element and returns the warning that shows the answer
  // and the value of shown (a rule-language expression, "''" for none).
  std::u16string run(const std::string &call, const std::string &shown, std::u16string_view document) {
    // The call and the shown expression are pasted in as source text, so both must be valid
    // rule-language expressions. The check 11 and 0x200 list variables are preset to '-' before
    // the call, so a '-' in the result means that the check did not write that variable. The three
    // handlers share show(), and the document must start with a p, textarea or input, the tags
    // declared here, for an answer to appear.
    useConfiguration("config\n  version markup test\n  functions <<END\n"
                     "function onStartTag_input() { show(); }\n"
                     "function onStartTag_textarea() { show(); }\n"
                     "function onStartTag_p() { show(); }\n"
                     "function show() {\n"
                     "  $checkarray11details = '-'; $checkarray11narrowfield = '-';\n"
                     "  $checkstring512details = '-'; $checkstring512detailsnumchecked = '-';\n"
                     "  $checkstring512detailsqmarkindex = '-'; $checkstring512msgtype = '-';\n"
                     "  $r = " + call + ";\n"
                     "  Message(1, MSG_WARNING, 'r=' + $r + ' ' + " + shown + ");\n"
                     "}\nEND\n"
                     "category Test\n  active yes\n@category Test\ntag p\ntag textarea\ntag input\n  end none\n"
                     "  attributes type\nattribute type\n");
    const std::vector<Msg> messages = check(document);
    // MSG_WARNING arrives as message type 2. The rfind from position 0 is a prefix test, which
    // skips warnings the engine may add itself. The first match wins, so later elements of the
    // document do not count.
    for (const Msg &m : messages)
      if (m.type == 2 && m.text.rfind(u"r=", 0) == 0) return m.text;
    // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
    // value. The empty string returned next then fails the caller's comparison too.
    ADD_FAILURE() << markuptest::describe(messages);
    return {};
  }
};

// The second argument picks the check and the first alters it: with 0, check 1 takes 'a' and 'A'
// as duplicates and answers 0, with 1 they are distinct and it answers 1. An unknown number such
// as 99 answers 0.
TEST_F(ArrayChecks, KeywordScreensAndTheirLists) {
  struct Case {
    const char *call;
    // Evaluated after the call, so it sees what the check has just written. Rows that test the
    // answer alone pass "''", which is why their expected text ends with the blank after the
    // digit.
    const char *shown;
    const char16_t *expected;
  };
  // Lists name a value once, in order of first appearance: x, y, x, y, x gives "x" and "y", and b,
  // a, a, b gives "b" first although a repeats sooner. Check 9 likewise folds 'x' and 'X' into one
  // entry with a count of 1.
  const Case cases[] = {
      {"checkArray(0, 1, array('a', 'A'))", "$checkarray1duplist + ' ' + $checkarray1duplistnum",
       u"r=0 \"a\" 1"},
      {"checkArray(1, 1, array('a', 'A'))", "''", u"r=1 "},
      {"checkArray(0, 1, array('x', 'y', 'x', 'y', 'x'))", "$checkarray1duplist", u"r=0 \"x\" and \"y\""},
      {"checkArray(0, 1, array('b', 'a', 'a', 'b'))", "$checkarray1duplist", u"r=0 \"b\" and \"a\""},
      {"checkArray(0, 2, array('stylesheet', 'banner', 'Foo'))", "$checkarray2badlist", u"r=0 \"Foo\""},
      {"checkArray(0, 3, array('stylesheet', 'banner', 'Foo'))", "$checkarray3droplist", u"r=0 \"banner\""},
      {"checkArray(0, 4, array('Logo', 'icon'))", "$checkarray4rejlist", u"r=0 \"Logo\""},
      {"checkArray(0, 5, array('stylesheet', 'banner'))", "''", u"r=0 "},
      {"checkArray(0, 6, array('NoFollow'))", "''", u"r=1 "},
      {"checkArray(0, 6, array('nofollow', 'stylesheet'))", "''", u"r=0 "},
      {"checkArray(0, 7, array('openid:server'))", "$checkarray7badlist + '|' + $checkarray7msgappend",
       u"r=0 \"openid:server\"| Should \"openid:server\" be \"openid.server\"?"},
      {"checkArray(0, 8, array('allow-forms', 'allow-everything'))", "$checkarray8badlist",
       u"r=0 \"allow-everything\""},
      {"checkArray(0, 9, array('a@example.com', 'x', 'X', 'b@example.com'))",
       "$checkarray9badlist + ' ' + $checkarray9badlistnum", u"r=0 \"x\" 1"},
      {"checkArray(0, 9, array('a@example.com', \"o'neil@example.com\"))", "''", u"r=1 "},
      {"checkArray(0, 10, array('.pdf', 'image/*', 'application/pdf'))", "''", u"r=1 "},
      {"checkArray(0, 10, array('text/*', 'pdf'))", "$checkarray10badlist + ' ' + $checkarray10badlistnum",
       u"r=0 \"text/*\" and \"pdf\" 2"},
      {"checkArray(0, 14, array('a', 'b'), 'A', 'B')", "''", u"r=1 "},
      {"checkArray(0, 14, array('c', 'a', 'C'), 'A', 'B')", "$checkarray14badlist", u"r=0 \"c\""},
      {"checkArray(0, 16, array('license', 'next'))", "''", u"r=1 "},
      {"checkArray(0, 16, array('stylesheet'))", "$checkarray16badlist", u"r=0 \"stylesheet\""},
      {"checkArray(0, 15, array('banner'))", "''", u"r=0 "},
      {"checkArray(0, 99, array('a'))", "''", u"r=0 "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(run(c.call, c.shown, u"<p>x</p>"), c.expected);
  }
}

// Check 12 accepts at most one 'reversed', in either case, and at most one positive number, in
// either order; an empty array passes. Check 13 takes numbers such as '-0.5' and '.5' but refuses
// '5.', '+5' and '1e3'. Its first argument loosens blanks: 1 admits ' 5' and 2 admits '5 '.
TEST_F(ArrayChecks, ReversedCountsAndNumberLists) {
  struct Case {
    const char *call;
    const char16_t *expected;
  };
  const Case cases[] = {
      {"checkArray(0, 12, array())", u"r=1 "},
      {"checkArray(0, 12, array('reversed'))", u"r=1 "},
      {"checkArray(0, 12, array('3', 'Reversed'))", u"r=1 "},
      {"checkArray(0, 12, array(' 3'))", u"r=1 "},
      {"checkArray(0, 12, array('0'))", u"r=0 "},
      {"checkArray(0, 12, array('reversed', 'reversed'))", u"r=0 "},
      {"checkArray(0, 12, array('1', '2'))", u"r=0 "},
      {"checkArray(0, 12, array('+1'))", u"r=0 "},
      {"checkArray(0, 12, array('reversed', '1', '2'))", u"r=0 "},
      {"checkArray(0, 13, array(' 5'))", u"r=0 "},
      {"checkArray(1, 13, array(' 5'))", u"r=1 "},
      {"checkArray(2, 13, array('5 '))", u"r=1 "},
      {"checkArray(0, 13, array('-0.5', '.5'))", u"r=1 "},
      {"checkArray(0, 13, array('5.'))", u"r=0 "},
      {"checkArray(0, 13, array('+5'))", u"r=0 "},
      {"checkArray(0, 13, array('1e3'))", u"r=0 "},
      {"checkArray(0, 13, array(5))", u"r=0 "}, // not a string
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(run(c.call, "''", u"<p>x</p>"), c.expected);
  }
}

// Check 11 reads the tokens in order: section, shipping or billing, contact kind, then the field
// name, which is tested against the element that raised the event. For example section-a, billing,
// work, tel on a tel input answers 1.
TEST_F(ArrayChecks, AutofillTokensForTheCurrentControl) {
  struct Case {
    const char *call;
    const char16_t *document;
    // After the bar, '-' means that the tokens failed before a field was matched with the control.
    // Once that match is reached, narrowfield is 0 or 1, even when the control is refused, as for
    // 'email' on a number input.
    const char16_t *expected;
  };
  const char *shown = "$checkarray11details + '|' + $checkarray11narrowfield";
  const Case cases[] = {
      {"checkArray(0, 11, array('section-'))", u"<textarea></textarea>",
       u"r=0 missing section name in token \"section-\"|-"},
      {"checkArray(0, 11, array('shipping'))", u"<textarea></textarea>",
       u"r=0 missing or bad token after \"shipping\"|-"},
      {"checkArray(0, 11, array('home', 'name'))", u"<textarea></textarea>", u"r=0 bad token \"name\"|-"},
      {"checkArray(0, 11, array('name', 'x'))", u"<textarea></textarea>",
       u"r=0 too many autofill tokens starting with token \"x\"|-"},
      {"checkArray(0, 11, array('email'))", u"<input type=number>",
       u"r=0 \"email\" is not valid for <input> elements with type=\"number\"|0"},
      {"checkArray(0, 11, array('given-name'))", u"<textarea></textarea>", u"r=1 -|1"},
      {"checkArray(0, 11, array('section-a', 'billing', 'work', 'tel'))", u"<input type=tel>", u"r=1 -|0"},
      {"checkArray(0, 11, array('street-address'))", u"<input>",
       u"r=0 \"street-address\" is not valid for <input> elements of this type|0"},
      {"checkArray(0, 11, array('bday'))", u"<p>x</p>", u"r=0 \"bday\" is not valid for this control type|0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(run(c.call, shown, c.document), c.expected);
  }
}

// checkString()'s e-mail list test: the answer and the findings it leaves when a list fails.
TEST_F(ArrayChecks, EmailAddressLists) {
  struct Case {
    const char *call;
    const char16_t *expected;
  };
  // The order is addresses checked, index of the question mark, message type, details. A failing
  // address is included in the count, and the index is -1 without a question mark.
  const char *shown = "$checkstring512detailsnumchecked + '|' + $checkstring512detailsqmarkindex + '|' + "
                      "$checkstring512msgtype + '|' + $checkstring512details";
  // In 'a.example.com?subject=Hi' the question mark follows 13 characters, so its zero-based index
  // is 13 and the details name just the part before it. Adding 0x400 admits a mailto prefix in any
  // case. A list without a single address, '' or ',', fails with 0 checked.
  const Case cases[] = {
      {"checkString(0x200, ' a@example.com ')", u"r=1 -|-|-|-"},
      {"checkString(0x200, 'a@example.com, b.example.com')",
       u"r=0 2|-1|16|\"b.example.com\" has a missing '@' (an '@' character must separate the local and domain "
       u"parts)"},
      {"checkString(0x600, 'MAILTO:a@example.com')", u"r=1 -|-|-|-"},
      {"checkString(0x200, 'MAILTO:a@example.com')", u"r=0 1|-1|16|"},
      {"checkString(0x200, 'a@example.com?subject=Hi')", u"r=1 -|-|-|-"},
      {"checkString(0x200, 'a.example.com?subject=Hi')", u"r=0 1|13|16|\"a.example.com\" has a missing '@'"},
      {"checkString(0x10600, 'mailto:a%40example.com')", u"r=1 -|-|-|-"},
      {"checkString(0x200, '')", u"r=0 0|-1|16|"},
      // An empty entry is skipped: the address after it is read from its own first character.
      {"checkString(0x200, ', a@example.com')", u"r=1 -|-|-|-"},
      {"checkString(0x200, 'a@example.com,, b.example.com')",
       u"r=0 2|-1|16|\"b.example.com\" has a missing '@' (an '@' character must separate the local and domain "
       u"parts)"},
      {"checkString(0x200, ',')", u"r=0 0|-1|16|"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.call);
    const std::u16string answer = run(c.call, shown, u"<p>x</p>");
    // The descriptions of faults other than the missing '@' are the value checkers' own; only their start is fixed.
    const std::u16string expected(c.expected);
    // Comparing a prefix lets a row end at the bar before the details and accept whatever follows.
    // A shorter answer is no danger, as substr clamps the length and the comparison then fails.
    EXPECT_EQ(answer.substr(0, expected.size()), expected) << std::string(answer.begin(), answer.end());
  }
}

// Passing the string 'a' for the array is an error that stops the handler, unlike a failed check,
// which answers 0 and lets the program go on. run() does not fit here, because it reports a
// failure when no answer arrives.
TEST_F(ArrayChecks, AValueThatIsNoArrayEndsTheProgram) {
  useConfiguration("config\n  version markup test\n  functions <<END\n"
                   "function onStartTag_p() { $r = checkArray(0, 1, 'a'); Message(1, MSG_WARNING, 'after'); }\n"
                   "END\ncategory Test\n  active yes\n@category Test\ntag p\n");
  const std::vector<Msg> messages = check(u"<p>x</p>");
  // The warning stands right after the call in the same handler, so its absence shows that
  // execution stopped at checkArray().
  EXPECT_FALSE(markuptest::hasMessage(messages, {2, -1, -1, -1, -1, u"after"})) << markuptest::describe(messages);
  // Reported once, by the function it ended (a program that does not exist reports nothing of it).
  EXPECT_EQ(markuptest::containing(messages, u"checkArrayRP(): variable is not an array").size(), 1u)
      << markuptest::describe(messages);
}

} // namespace
