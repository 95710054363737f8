// The numbered string checks through checkStringEx() in programs of an interpreter without a validation engine:
// the answers and the details variables of the text shape, vocabulary, role and font checks, and the dispatcher's
// edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_area.h"
#include "engine/core/document_checkers.h"
#include "engine/document/document_area.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// Runs short programs that call checkStringEx() in an interpreter and compares the integer they
// return and the variables they leave behind. The table tests pass rows to check(), which stores
// the text in $checktext, builds a one-statement program, gives it to run() and reads $r back.
// Calls within a test share one interpreter, so a variable written by one check stays visible to
// the next until variables.clear(). The link checker and the built-in checks are reached through
// registrations outside the interpreter, so a test that registers a double has to undo that before
// the double is destroyed.
class StringChecks : public testing::Test {
protected:
  // Runs before each test, because the program can only call functions that have been registered.
  // Neither call takes the interpreter, so the registrations are shared state that a test may
  // replace and then has to put back.
  void SetUp() override {
    registerDocumentBuiltins();
    registerCheckArea();
  }

  // Runs program text with the program type mask; the interpreter's error code afterwards.
  int32_t run(std::u16string_view text, uint32_t mask = programStartValidation) {
    // The local owns the tokenized program, which therefore lives for the whole run and is
    // released on return. The results stay in the interpreter, where check() and text() read them
    // later.
    auto program = programtest::tokenizeText(text);
    // A text that does not tokenize is reported here with its message, apart from an error raised
    // while running. The expectation does not stop the function, so the run still follows.
    EXPECT_EQ(programtest::errorCode(*program), 0) << u16::toUtf8(programtest::errorText(*program));
    interpreter.runTokenizedProgram(program.get(), mask);
    return interpreter.errorInfo.hasError() ? interpreter.errorInfo.code : 0;
  }
  // checkStringEx(flags, number, text) with the text handed over in a variable (so that it may hold any quote).
  int64_t check(int64_t flags, int64_t number, std::u16string_view text, uint32_t mask = programStartValidation) {
    // The variable has to be set before run(), since the program built below names $checktext
    // instead of quoting the text. With flags 0 and number 15 the program is "$r =
    // checkStringEx(0, 15, $checktext);", whatever quotes or backslashes the text holds.
    interpreter.variables.findOrAdd(std::u16string_view(u"checktext"))->setString(text);
    const std::u16string program = u"$r = checkStringEx(" + u16::fromUtf8(std::to_string(flags)) + u", " +
                                   u16::fromUtf8(std::to_string(number)) + u", $checktext);";
    // EXPECT is needed here because the ASSERT macros return without a value and do not compile in
    // a function that returns one. After a failed run the function still goes on to read $r.
    EXPECT_EQ(run(program, mask), 0);
    return interpreter.variables.getInteger(u"r");
  }
  // Gives "(missing)" for a null value, so that a comparison can tell a variable without a string
  // from one that holds an empty string.
  std::string text(const char16_t *name) {
    const char16_t *value = interpreter.variables.getStringValue(name);
    return value ? u16::toUtf8(value) : std::string("(missing)");
  }

  // The test framework builds a new fixture object for each test, so variables do not carry over
  // from one test to another, only from call to call within one.
  InterpreterW interpreter;
};

// One row of a table. The last two members may be left out, which means that no variable is looked
// at. A row with a variable but a null value is for numeric variables, and the loops treat it
// differently: AnswersAndDetails expects the integer 0, PolicyViewportAndPatternAnswers leaves it
// to later lines, and expectAnswers() does not accept it.
struct Case {
  int64_t flags;
  int64_t number;
  const char16_t *text;
  int64_t result;
  const char16_t *variable = nullptr; // a details variable the call writes, with its value
  const char *value = nullptr;
};

// Each case on fresh variables: its answer and, when it names one, the details variable's text.
class StringCheckTable : public StringChecks {
protected:
  // Taking the array by reference lets the compiler deduce n, so a table can grow without a count
  // to update. A row that names a variable must also give its value here, because the value is
  // compared as text without a test for null.
  template <size_t n> void expectAnswers(const Case (&cases)[n]) {
    for (const Case &c : cases) {
      // Without this, a details text left by an earlier row could satisfy or spoil the comparison
      // of this one. It comes before check(), which then sets $checktext again.
      interpreter.variables.clear();
      // Names the flags, number and text of the row, since a failure inside the loop would
      // otherwise point to the same source line for all rows.
      const std::string label = std::to_string(c.flags) + ", " + std::to_string(c.number) + " on \"" +
                                u16::toUtf8(c.text) + "\"";
      EXPECT_EQ(check(c.flags, c.number, c.text), c.result) << label;
      if (c.variable) {
        EXPECT_EQ(text(c.variable), c.value) << label;
      }
    }
  }
};

// The checks that need no document: each case's answer and the details it leaves.
TEST_F(StringChecks, AnswersAndDetails) {
  // Sixteen letters, used below the table to try check 90 on both sides of its length limit.
  const std::string sixteen(16, 'a');
  // The result is not always a yes or no: check 7 counts the three words of " a  b\tc ", and check
  // 34 gives a code such as 65 for "switch". In "a, b, A,, b," check 8 finds 2 repeated words,
  // because "a" and "A" count as the same word and "b" occurs twice. In "x  y, x y,X Y" the double
  // space and the capitals make no difference, so one entry is reported three times.
  const Case cases[] = {
      // text and white space
      {0, 2, u"a, b ,  \n", 1},
      {0, 2, u"a,b", 0},
      {0, 5, u"!--# include --", 0},
      {0, 5, u"a -- b", 1},
      {0, 5, u"!-- fine --", 0},
      {0, 6, u"x -- ", 1},
      {0, 6, u"x --", 0},
      {0, 7, u" a  b\tc ", 3},
      {0, 11, u" \t", 1},
      {0, 11, u"", 0},
      {0, 18, u"a,b,,c", 3},
      {0, 30, u"a\nb", 1},
      {1, 30, u"a\nb", 0},
      {1, 30, u"a\tb", 1},
      {4, 30, u"a\rb", 1},
      {0, 31, u" a", 0},
      {0, 31, u"a b", 1},
      {0, 31, u"a  ", 0},
      {0, 33, u"", 1},
      {0, 33, u" \n", 1},
      {0, 33, u"a", 0},
      {0, 35, u"abc", 1},
      {0, 35, u"a b", 0},
      {0, 35, u"", 0},
      {0, 42, u"\u00A0 ", 1},
      {0, 42, u"a", 0},
      {0, 91, u"", 0},
      {0, 91, u"007", 1},
      {0, 91, u"12a", 0},
      // lists
      {0, 8, u"a, b, A,, b,", 2, u"repeatedlist", "\"A\" (2x), \"b\" (2x)"},
      {0, 8, u"x  y, x y,X Y", 1, u"repeatedlist", "\"x y\" (3x)"},
      {0, 8, u"   ", 0, u"numemptywords", nullptr},
      // numbers
      {0, 9, u" 50% ", 1},
      {0, 9, u"5.5%", 1},
      {0, 9, u"-5%", 0},
      {0, 9, u"5.%", 0},
      {0, 9, u"50", 0},
      {0x393, 10, u"150%", 1},
      {0x393, 10, u"50%", 0},
      {0x393, 10, u"50", -6},
      {4, 10, u"-3", 1},
      {0, 14, u"12 px", 1, u"checkstringex14unit", "px"},
      {0, 14, u"12PT;", 1, u"checkstringex14unit", "PT"},
      {0, 14, u"12%", 0},
      {0, 14, u"12 p", 0},
      {0, 40, u"1,2*,*,50%", 1},
      {0, 40, u"2**", 0},
      {0, 40, u"-1", 0},
      {0, 40, u"", 0},
      // quotes, names and scripts
      {0, 13, u"a@b.com;c@d.com", 1},
      {0, 13, u"a@b.com,c@d.com;x", 0},
      {0, 13, u"a@b.com?x=;c@d.com", 0},
      {0, 15, u"say \"hi", 1},
      {0, 15, u"\"a\\\"b\"", 0},
      {0, 15, u"it's", 1},
      {0, 36, u"a-b_1", 1},
      {0, 36, u"1a", 0},
      {0, 38, u"document.write(x)", 1},
      {0, 38, u"document.title", 0},
      {0, 41, u"  foo (1)", 1, u"checkstringex41", "foo"},
      {0, 41, u"1foo()", 0},
      {0, 86, u"<p>", 0}, // no tag table without a document
      {0, 90, u"@abc_1", 1},
      {0, 90, u"@", 0},
      // vocabularies
      {0, 1, u"UTF-8", 1},
      {0, 1, u"shift_jis", 1},
      {0, 1, u"latin1", 0},
      {0, 3, u"en-US", 1},
      {0, 3, u"en", 1},
      {0, 3, u"eng", 1},
      {0, 3, u"x-", 0},
      {0, 3, u"x-klingon", 1},
      {0, 3, u"en-", 0},
      {1, 3, u"US-en", 0, u"checkstringex3append", "Should this be \"en-US\" instead?"},
      {1, 3, u"jp", 0, u"checkstringex3append", "Should this be \"ja\" for Japanese?"},
      {1, 3, u"mo-", 0, u"checkstringex3append",
       "Note: The language code \"mo\" for Moldovan is deprecated; use \"ro\" for Romanian instead."},
      {1, 3, u"e n", 0, u"checkstringex3append",
       "Note that whitespace is not allowed in the language code. Examples of valid language codes: \"en\" "
       "(English), \"en-US\" (U.S. version of English), \"fr\" (French), \"i-navajo\", and \"x-klingon\"."},
      {2, 3, u"", 1},
      {0, 3, u"", 0},
      // spot values of the generated table: both ends, bibliographic and ISO 639-5 codes, withdrawn two-letter codes
      {0, 3, u"aaa", 1},
      {0, 3, u"zzj", 1},
      {0, 3, u"ger", 1},
      {0, 3, u"deu", 1},
      {0, 3, u"sla", 1},
      {0, 3, u"zxx-Latn", 1},
      {0, 3, u"iw", 1},
      {0, 3, u"sh", 1},
      {0, 3, u"zz", 0},
      {0, 3, u"qaa-qtz", 0},
      {0, 77, u"sh", 1},
      {0, 77, u"EN", 1},
      {0, 77, u"eng", 0},
      {0, 77, u"iw", 0},
      {0, 27, u"EMAIL", 15},
      {0, 27, u"datetime-local", 21},
      {0, 27, u"foo", 0},
      {2, 27, u"foo", 4},
      {0, 29, u"stylesheet", 1},
      {0, 29, u"Icon", 1},
      {0, 29, u"ikon", 0, u"checkstringex29badlist", "\"ikon\""},
      {0, 29, u"icon ikon", 0, u"checkstringex29badmsgappend", " Perhaps \"ikon\" should be \"icon\"?"},
      {0, 29, u"foo icon bar", 0, u"checkstringex29badlist", "\"foo\" and \"bar\""},
      {0, 29, u"next  prev", 1},
      {0, 34, u"switch", 65},
      {0, 34, u"ALERT", 1},
      {0, 34, u"mark", 86},
      {0, 34, u"doc-toc", 239},
      {0, 34, u"graphics-symbol", 303},
      {0, 34, u"foo", 0},
      {0, 47, u"origin", 1},
      {0, 47, u"", 0, u"checkstringex47list",
       "\"no-referrer\", \"no-referrer-when-downgrade\", \"same-origin\", \"origin\", \"strict-origin\", "
       "\"origin-when-cross-origin\", \"strict-origin-when-cross-origin\", or \"unsafe-url\""},
      {0, 50, u"Description", 1},
      {0, 50, u"sailthru.date", 0}, // a later name needs a document
      {0, 50, u"no-such-meta-name", 0},
      {0, 51, u"bot-x", 1},
      {0, 51, u"cache", 1},
      {0, 51, u"robots", 0},
      {0, 52, u"Refresh", 1},
      {0, 52, u"expires", 0},
      {0, 64, u"robots", 1},
      {1, 64, u"robots", 0},
      {1, 64, u"Googlebot-News", 1},
      {0, 68, u"msapplication-tilecolor", 0, u"checkstringex68name", "msapplication-TileColor"},
      {0, 68, u"msapplication-TileColor", 1},
      {0, 68, u"anything-else", 1},
      {0, 71, u"og:title", 1},
      {0, 71, u"og:image", 0},
      {0, 72, u"twitter:app:url:iphone", 1},
      {0, 72, u"url", 1},
      {0, 72, u"description", 0},
      {0, 73, u"ie=edge", 1},
      {0, 73, u"IE=6", 0},
      {0, 76, u"preload", 1},
      {0, 76, u"icon", 0},
      {0, 100, u"keygen", 1},
      {0, 100, u"div", 0},
      {0, 103, u"iframe", 1},
      {0, 103, u"div", 0},
      {0, 104, u"video", 1},
      {0, 104, u"img", 0},
      {0, 110, u"innerHTML", 1},
      {0, 110, u"innerhtml", 0},
      {0, 111, u"its-term", 1},
      {0, 111, u"its-foo", 0},
      {0, 112, u"hx-on:click", 1},
      {0, 112, u"HX-GET", 1},
      {0, 112, u"hx-foo", 0},
      // font checks: known names, and without a document nothing to report
      {0, 24, u"Arial", 1},
      {0, 24, u"Arial Bold", 1},
      {0, 24, u"Foo", 0},
      {0, 19, u"Foo", 1},
      {0, 20, u"Foo, Bar", 1},
      {0, 21, u"Georgia, Foo, Bar", 1},
      {0, 25, u"Foo", 1},
  };
  for (const Case &c : cases) {
    // Each row starts without the details of the row before it, which matters because several rows
    // in a sequence use the same variable, such as checkstringex3append.
    interpreter.variables.clear();
    const std::string label = std::to_string(c.number) + " on \"" + u16::toUtf8(c.text) + "\"";
    EXPECT_EQ(check(c.flags, c.number, c.text), c.result) << label;
    // Three kinds of row are told apart: a variable with a text is compared as a string, a
    // variable with a null value must read as the integer 0, and a row without a variable ends
    // with its answer. The row for check 8 on blanks uses the second kind for numemptywords.
    if (c.variable && c.value) {
      EXPECT_EQ(text(c.variable), c.value) << label;
    } else if (c.variable) {
      EXPECT_EQ(interpreter.variables.getInteger(c.variable), 0) << label;
    }
  }
  // The limit counts the characters after the "@": sixteen are refused, and substr(1) drops one
  // letter so that the fifteen left are accepted. These texts are built at run time and so stand
  // outside the table.
  EXPECT_EQ(check(0, 90, u"@" + u16::fromUtf8(sixteen)), 0);
  EXPECT_EQ(check(0, 90, u"@" + u16::fromUtf8(sixteen.substr(1))), 1);
}

// Check 8 counts the empty entries, the one after a closing comma included; check 29 joins and counts the unknown
// relations.
TEST_F(StringChecks, CountsLeftInVariables) {
  // Splitting at the commas gives a, b, A, an empty entry, b and a last empty entry. That makes
  // two empty entries and, ignoring case, two repeated words, so the answer and the variable read
  // next are both 2 but count different things.
  EXPECT_EQ(check(0, 8, u"a, b, A,, b,"), 2);
  EXPECT_EQ(interpreter.variables.getInteger(u"numemptywords"), 2);
  // "icon" is known and the other three are not, so the count is 3. With three names the list puts
  // a comma before "and", while the two names in the table above are joined by "and" alone.
  EXPECT_EQ(check(0, 29, u"foo icon bar ikon"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex29badlistnum"), 3);
  EXPECT_EQ(text(u"checkstringex29badlist"), "\"foo\", \"bar\", and \"ikon\"");
}

// The date, time, number, colour, URL, media type and image checks without a document: answers and details.
TEST_F(StringCheckTable, DatesNumbersColoursAndUrls) {
  // The limits quoted in the details depend on the value: February goes up to 29 in 2024, a leap
  // year, and up to 28 in 2023. Check 26 answers with the colour itself, so "#FFF" has each digit
  // doubled to 0xFFFFFF, and -1 stands for no colour because 0 would be black. Check 102 returns
  // how many numbers it read, 3 for "1, 2 3", and 0 when the list is malformed.
  const Case cases[] = {
      // dates and times
      {0, 55, u"2024-02-30", 0, u"checkstringex55details", "bad day (must be between 1 and 29 inclusive)"},
      {0, 55, u"2023-02-29", 0, u"checkstringex55details", "bad day (must be between 1 and 28 inclusive)"},
      {0, 55, u"2024-02-29", 1},
      {0, 54, u"2024-01-01T10:00", 0, u"checkstringex54details",
       "bad time zone (must be 'Z' or start with '+' or '-')"},
      {0, 54, u"2024-01-01 10:00Z", 1},
      {0, 54, u"2024-01-01", 0},
      {0, 59, u"2024-01-01T10:00", 1},
      {0, 59, u"2024-01-01T10:00Z", 0, u"checkstringex59details",
       "bad or extra characters after the date and time string"},
      {0, 63, u"2024-01-01", 1},
      {0, 63, u"2024-01-01T10:00+01:00", 1},
      {0, 56, u"2024-13", 0, u"checkstringex56details", "bad month (must be between 1 and 12 inclusive)"},
      {0, 57, u"2024-W54", 0, u"checkstringex57details", "bad week (must be between 1 and 53 inclusive)"},
      {0, 57, u"2024-W53", 1},
      {0, 58, u"24:00", 0, u"checkstringex58details", "bad hour (must be between 0 and 23 inclusive)"},
      {0, 58, u"10:00:00.5", 1},
      {0, 58, u"", 0, u"checkstringex58details", "time string is empty"},
      {0, 79, u"2024-01-01t10:00", 0, u"checkstringex79details",
       "a lowercase 't' was found where a capital letter 'T' was expected"},
      {0, 79, u"2024-01-01T10:00:00.5", 0, u"checkstringex79details", "fraction of a second not valid here"},
      {0, 79, u"2024-01-01T10:00+1:00", 1},
      {0, 79, u"2024-01-01", 1},
      // any date or time form
      {0, 62, u"2024", 1},
      {0, 62, u"P3D", 1},
      {0, 62, u"1h 30m", 1},
      {0, 62, u"10:00", 1},
      {0, 62, u"2024-W05", 1},
      {0, 62, u"--02-29", 1},
      {0, 62, u"+05:30", 1},
      {0, 62, u"2024-01-01T10:00Z", 1},
      {0, 62, u"0000", 0, u"checkstringex62details", ""},
      {0, 62, u"", 0, u"checkstringex62details", ""},
      {0, 62, u"2024-01-01Tx", 0, u"checkstringex62details", "missing valid two digit hour"},
      {0, 62, u"2024-01-01T10:00Zx", 0, u"checkstringex62details",
       "bad or extra characters after the date and time string"},
      // numbers
      {0, 60, u"-1.5e3", 1},
      {0, 60, u" 1", 1},
      {2, 60, u" 1", 0},
      {0, 60, u"one", 0},
      {0, 60, u"one", 0},
      {0, 61, u"#a0B1c2", 1},
      {0, 61, u"#abc", 0},
      {0, 61, u"#a0B1c2 ", 0},
      {0, 61, u"#o0O0o0", 1}, // the shared hexadecimal reader takes the letter o for a zero
      {0, 102, u"1, 2 3", 3},
      {0, 102, u"1,,2", 0},
      {0, 102, u"1,", 0},
      {0, 102, u"", 0},
      {2, 102, u"1-2", 2},
      {0, 102, u"1-2", 0},
      // colours
      {0, 26, u"#FFF", 0xFFFFFF},
      {0, 26, u" Red", 0xFF0000},
      {0, 26, u"nocolor", -1},
      {8, 69, u"#abc", 1},
      {2, 69, u"#abc", 0},
      {2, 69, u"#A0b1C2", 1},
      {16, 69, u"AliceBlue", 1},
      {16, 69, u"#abc", 0},
      {4 | 32, 69, u"rgb(0, 0, 0)", 0}, // the CSS forms need a document being validated
      // fragments and paths
      {1, 4, u"page.html#", 2},
      {1, 4, u"#:~:text=abc", 8},
      {1, 4, u"# top", 4},
      {1, 4, u"a#b#", 0},
      {0, 4, u" #top", 1},
      {0, 4, u"page.html#top", 0},
      {4, 4, u"#top", 1},
      {4, 4, u"# ", 0},
      {4, 4, u"#a b", 0},
      {0, 4, u"page", 0},
      {1, 12, u"dir/index.html", 1, u"checkstringex12recommendedurl", "dir/"},
      {1, 12, u"index.htm", 1, u"checkstringex12recommendedurl", "./"},
      {1, 12, u"/a/Default.HTM", 1, u"checkstringex12docname", "Default.HTM"},
      {0, 12, u"myindex.html", 0},
      {0, 16, u"C:\\file.htm", 0},
      {0, 16, u"a\\b.htm", 1},
      {0, 16, u"JavaScript:a('\\n')", 0},
      {0, 17, u"http://a.example/b//c", 1},
      {0, 17, u"http://a.example/b?u=//x", 0},
      {0, 17, u"https://archive.example/web/1/http://x.example/", 0},
      {0, 17, u"https://archive.example/web/1/http://x.example//y", 1},
      {0, 17, u"file:///c//d", 1},
      {0, 17, u"http://a.example/", 0},
      {0, 22, u"{ImageRoot}/a.png", 0}, // only with the image root option of a run
      {0, 23, u" HTTPS://x.example/", 1},
      {0, 23, u"news:x", 0},
      {0, 53, u"a+b.c:x", 1},
      {0, 53, u"1a:x", 0},
      {0, 53, u"nocolon", 0},
      // the URL parser's verdict
      {0, 78, u"http://a.example/x y", 0, u"checkstringex78details",
       "invalid space character(s) in path (use %20 for a space character)"},
      {0, 78, u"http://a.example:99999/", 0, u"checkstringex78details", "invalid port number (greater than 65535)"},
      {0, 78, u"page.html?a=1#top", 1},
      {0, 78, u"//cdn.example/a.js", 1},
      {0, 78, u"", 1},
      {0, 78, u"a\\b.html", 0, u"checkstringex78details",
       "invalid backslash ('\\') character in path (should be '/')"},
      {1, 78, u" http://a.example/ ", 1},
      {0, 78, u"mailto:someone@example.org", 1},
      {2, 78, u"ftp://a.example/", 0, u"checkstringex78details", "not http or https"},
      {4, 78, u"http://a.example/?q=1", 0, u"checkstringex78details", "contains a query string"},
      {4, 78, u"http://a.example/?", 1},
      {8, 78, u"http://a.example/#x", 0, u"checkstringex78details", "contains a fragment identifier"},
      {16, 78, u"http://a.example/", 0, u"checkstringex78details", "not https"},
      {16, 78, u"https://a.example/", 1},
      // media types and images
      {0, 80, u"audio/mpeg", 1},
      {0, 80, u"video/mp4", 0},
      {0, 82, u"video/mp4", 1},
      {0, 81, u"image/png", 1},
      {1, 81, u"image/png", 2},
      {0, 81, u"text/plain", 0},
      {0, 83, u"text/javascript", 1},
      {1, 83, u" \t", 1},
      {0, 83, u"", 0},
      {0, 84, u"JPG", 4},
      {0, 84, u"svg", 6},
      {0, 84, u"txt", 0},
      {0, 85, u"photo.JPG?x=1", 4},
      {0, 85, u"a/b.png#x", 2},
      {0, 85, u"a.b/c", 0},
      {0, 85, u"data:image/png;base64,AAAA", 0}, // the media type of a data: URL comes from the link checker
      {0, 75, u"data:image/png;base64,AAAA", 1},
      // names and characters
      {0, 101, u"my-element", 1},
      {0, 113, u"a b", 0},
      {0, 113, u"a/b?c=d#e", 1},
  };
  // Goes through the fixture's loop, in which a null value is not allowed, so each row of this
  // table that names a variable also gives a text, if only an empty one.
  expectAnswers(cases);
  interpreter.variables.clear();
  // The name is lower case with a hyphen, like the accepted "my-element", and is refused all the
  // same: custom element names exclude a few hyphenated names that SVG and MathML already use.
  EXPECT_EQ(check(0, 101, u"font-face"), 0);
  EXPECT_NE(text(u"checkstringex101details"), "") << "101 names the reason";
}

// A date or time check given no text (a caller's list instead) leaves "nullptr" in its details.
TEST_F(StringChecks, DateCheckWithoutText) {
  // Calls the C++ routine directly, with a null text pointer and an empty list in its place, so no
  // program and no $r are involved and the result is compared as an unsigned value.
  const StringArrayStore list;
  EXPECT_EQ(checks::checkStringExRP(interpreter, 0, 58, nullptr, &list), 0u);
  // The word "nullptr" keeps a text that was not given apart from an empty one, for which check 58
  // leaves "time string is empty".
  EXPECT_EQ(text(u"checkstringex58details"), "nullptr");
}

// A double of the link checker's data: URL examination: a URL that holds "bad" is bad, others good with the media
// type written after "data:".
class FakeDataUrls final : public LinkPasses {
public:
  // Stands in for the real examination, so the tests can see which options a check passes on and
  // how it turns the report into an answer and variables. The engine pointer is ignored and is
  // left without a name.
  void examineDataUrl(const ValEngine *, std::u16string_view text, uint32_t options, DataUrlReport &report) override {
    // Recorded before any return, so the options of a bad URL are kept too. Each call overwrites
    // those of the one before.
    seenOptions = options;
    // A bad URL gets a verdict and a detail text and returns early, so its media type is not set.
    if (text.find(u"bad") != std::u16string_view::npos) {
      report.verdict = DataUrlReport::Verdict::bad;
      report.detail.setString(u"bad data: URL");
      return;
    }
    // Skips the five characters of "data:" without comparing them, so "DATA:" works as well. The
    // text must have at least five characters, because substr() throws when the start lies beyond
    // the end.
    const std::u16string_view rest = text.substr(5);
    // The type ends at the first semicolon or comma: "image/png;base64,AAAA" gives "image/png" and
    // ",x" gives an empty type. When neither occurs, find_first_of() returns npos and the whole
    // rest is taken.
    const std::u16string_view type = rest.substr(0, rest.find_first_of(u";,"));
    // text/plain counts as the wrong type only when the caller asked for the comparison. So
    // "data:text/plain,x" fails check 75 with flags 4 and passes it with flags 0.
    report.verdict = (options & compareMediaType) && type == u"text/plain" ? DataUrlReport::Verdict::wrongMediaType
                                                                          : DataUrlReport::Verdict::good;
    // A good URL leaves the detail untouched; the table expects this text in
    // checkstringex75details.
    if (report.verdict == DataUrlReport::Verdict::wrongMediaType) report.detail.setString(u"not an image");
    // The length is passed along because the view points into the middle of the URL and has no
    // terminating zero after the type. The type is reported for a wrong type as well as for a good
    // one.
    report.mediaType.setStringAndStringLength(type.data(), static_cast<int64_t>(type.size()));
  }
  // The options of the latest call, read by the test after its last check.
  uint32_t seenOptions = 0;
};

// Checks 75 and 85 on data: URLs take the link checker's verdict and media type.
TEST_F(StringCheckTable, DataUrlsAskTheLinkChecker) {
  // A local object whose address goes into the registration below, so that registration must not
  // outlast this test.
  FakeDataUrls links;
  DocumentCheckers checkers;
  checkers.links = &links;
  registerDocumentCheckers(checkers);
  // Check 85 gives a data: URL the same codes as a file name or extension: 2 for PNG and 6 for
  // SVG, as in the table before, and 0 for a type that is not an image. For check 75, flags 2 go
  // with the media type being left in a variable and flags 4 with the comparison of types.
  const Case cases[] = {
      {0, 85, u"data:image/png;base64,AAAA", 2},
      {0, 85, u"DATA:image/svg+xml,<svg/>", 6},
      {0, 85, u"data:text/plain,x", 0},
      {0, 75, u"data:bad", 0, u"checkstringex75details", "bad data: URL"},
      {2, 75, u"data:image/gif;base64,R0", 1, u"checkstringex75mediatype", "image/gif"},
      {4, 75, u"data:text/plain,x", 0, u"checkstringex75details", "not an image"},
      {0, 75, u"data:text/plain,x", 1},
  };
  expectAnswers(cases);
  // Run for its options alone, so the answer is ignored. It shows that the script flags 1 and 4
  // reach the link checker together, as dataUrlStrict and compareMediaType.
  check(1 | 4, 75, u"data:,x");
  EXPECT_EQ(links.seenOptions, LinkPasses::dataUrlStrict | LinkPasses::compareMediaType);
  // Registers an empty set of checkers while links still exists, so later tests do not call
  // through a pointer to a destroyed object. The test uses no ASSERT of its own, so a failed row
  // does not skip this line.
  registerDocumentCheckers({});
}

// Numbers outside the table, numbers without a check and numbers beyond 32 bits give 0 and change no variable; a
// check that passes leaves an earlier details variable as it was.
TEST_F(StringChecks, DispatcherEdges) {
  // 65536 * 65536 + 3 is 4294967299, whose low 32 bits are 3. If the number were cut to 32 bits,
  // check 3 would run on "US-en" and also answer 0, but with flags 1 it would overwrite
  // checkstringex3append. The value "kept" is therefore what tells the two apart, and the answer
  // alone could not.
  ASSERT_EQ(run(u"$checkstringex3append = 'kept'; $checkstringex14unit = 'kept'; $r1 = checkStringEx(1, 0, 'x'); "
                u"$r2 = checkStringEx(1, 114, 'x'); $r3 = checkStringEx(1, 95, 'x'); $r4 = checkStringEx(1, 0 - 3, 'x'); "
                u"$r5 = checkStringEx(1, 65536 * 65536 + 3, 'US-en'); $r6 = checkStringEx(1, 3, 'en-GB'); "
                u"$r7 = checkStringEx(0, 14, '12%');"),
            0);
  // r6 is left out because it is the one call here that is expected to pass.
  for (const char16_t *name : {u"r1", u"r2", u"r3", u"r4", u"r5", u"r7"})
    EXPECT_EQ(interpreter.variables.getInteger(name), 0) << u16::toUtf8(name);
  EXPECT_EQ(interpreter.variables.getInteger(u"r6"), 1);
  // Holds after both kinds of call: the wide number that must not reach check 3, and "en-GB",
  // which reaches it and passes without clearing the variable.
  EXPECT_EQ(text(u"checkstringex3append"), "kept");
  // Check 14 did run here, on "12%", and answered 0. It writes the unit when it finds one and
  // leaves the variable alone otherwise.
  EXPECT_EQ(text(u"checkstringex14unit"), "kept");
}

// Without a document, encoding checks 1 and 32 give the same answer for every text.
TEST_F(StringChecks, EncodingChecksAgreeWithoutDocument) {
  // The names mix texts that check 1 accepts, such as "UTF-8", with some it refuses, such as
  // "latin1" and the empty text, so the agreement is tried for both answers.
  for (const char16_t *name : {u"UTF-8", u"utf-16le", u"x-cp50227", u"latin1", u"", u"<?php echo $x ?>", u"us"}) {
    for (int64_t flags : {0, 1}) {
      // Compares the two checks with each other and not with a fixed answer. Both calls use
      // $checktext and $r, which does no harm because check() reads its result before it returns.
      EXPECT_EQ(check(flags, 1, name), check(flags, 32, name)) << u16::toUtf8(name) << " flags " << flags;
    }
  }
}

// The checks of policies, headers, meta contents, viewports, icon sizes and patterns without a document: each
// case's answer and the details it leaves.
TEST_F(StringChecks, PolicyViewportAndPatternAnswers) {
  // A SHA-256 hash has 32 bytes, which base64 writes as 43 characters and one "=" for padding, 44
  // in all. The padding is added where the string is used.
  const std::u16string sha256(43, u'A');
  // A SHA-384 hash has 48 bytes, which base64 writes as exactly 64 characters without padding.
  // This string is one short on purpose, so it serves for the failing case as it is and for the
  // valid one with another "B".
  const std::u16string sha384(63, u'B');
  // Several problems in one text are joined with semicolons. With initial-scale 2, maximum-scale
  // 1.5 and minimum-scale 3, all three comparisons fail (2 > 1.5, 2 < 3, 3 > 1.5), so three
  // messages appear. For icon sizes the duplicates are the entries beyond the first of each size,
  // ignoring case: five entries with two different sizes give 3. "any" is accepted alone but
  // listed as bad beside other sizes.
  const Case cases[] = {
      // content type and refresh
      {0, 43, u"text/html; charset=utf-8", 1},
      {0, 43, u"TEXT/HTML;Charset=x", 1},
      {0, 43, u"text/html; charset=", 0},
      {0, 43, u"text/plain; charset=utf-8", 0},
      {0, 44, u"5", 1, u"checkstringex44time", nullptr},
      {0, 44, u"0; URL=http://example.com/", 1},
      {0, 44, u"5;URL=page.htm", 0, u"checkstringex44details",
       "missing one or more space characters after the semicolon"},
      {0, 44, u"5; url='page.htm'", 0, u"checkstringex44details", "URL appears to be in quotes when it must not be"},
      {0, 44, u"x", 0, u"checkstringex44details", "missing or invalid time interval"},
      {0, 44, u"5, URL=a", 0, u"checkstringex44details", "missing semicolon"},
      {0, 44, u"5;x", 0, u"checkstringex44details",
       "missing one or more space characters after the semicolon; missing \"URL=\" string"},
      {0, 44, u"5; URL= ", 0, u"checkstringex44details", "missing URL after \"URL=\" string"},
      // integrity metadata
      {0, 48, u"", 1},
      {0, 48, u"md5-abc", 0, u"checkstringex48details",
       "\"md5-abc\" does not begin with a recognized hash algorithm (like sha256, sha384, or sha512) followed by a "
       "dash"},
      {0, 48, u"sha256-", 0, u"checkstringex48details", "missing base64 encoded hash for \"sha256-\""},
      {0, 48, u"sha256-ab$d", 0, u"checkstringex48details", "\"ab$d\" is not a valid base64 encoding"},
      {0, 48, u"sha256-abcd?x\u00e9", 0, u"checkstringex48details",
       "The base64 encoded sha256 hash \"abcd\" must be exactly 44 characters but it is 4 characters; invalid "
       "character in option expression \"x\xc3\xa9\""},
      // e-mail addresses, tel: and sms:
      {0, 39, u"someone@example.com", 1},
      {0, 39, u"someone.example.com", 0, u"checkstringex39msgtype", nullptr},
      {0, 65, u"tel:+1-201-555-0123", 1},
      {0, 66, u"sms:+15105550101", 1},
      {0, 66, u"smsto:+15105550101", 0, u"checkstringex66details", "does not start with \"sms:\" (case-insensitive)"},
      // viewport and format detection
      {0, 67, u"width=device-width, initial-scale=1", 1},
      {0, 67, u"", 1},
      {0, 67, u"width = device-width", 0, u"checkstringex67details",
       "unrecognized property \"width \" (Note: do not use spaces around '=')"},
      {0, 67, u"width= device-width", 0, u"checkstringex67details",
       "bad value for \"width\" (Note: do not use spaces around '=')"},
      {0, 67, u"minimal-ui", 0, u"checkstringex67details",
       "obsolete property \"minimal-ui\" used (supported by Safari in iOS 7.1 but removed in iOS 8)"},
      {0, 67, u"width=device-width, width=500", 0, u"checkstringex67details",
       "the \"width\" property was used more than once"},
      {0, 67, u"initial-scale=11, user-scalable=maybe", 0, u"checkstringex67details",
       "bad value for \"initial-scale\" (minimum is 0.1 and maximum is 10.0); bad value for \"user-scalable\" (should "
       "be '0', '1', 'yes' or 'no')"},
      {0, 67, u"initial-scale=2, maximum-scale=1.5, minimum-scale=3", 0, u"checkstringex67details",
       "initial-scale is greater than maximum-scale; initial-scale is less than minimum-scale; minimum-scale is "
       "greater than maximum-scale"},
      {0, 67, u"height=device-height, interactive-widget=overlays-content, viewport-fit=cover, shrink-to-fit=no, "
              u"user-scalable=0, maximum-scale=1",
       1}, // no document: no accessibility rule
      {0, 70, u" telephone=no ", 1},
      {0, 70, u"telephone=maybe", 0, u"checkstringex70details", "bad value for \"telephone\" (should be 'yes' or 'no')"},
      {0, 70, u"email=no", 0, u"checkstringex70details", "unrecognized property \"email\""},
      // icon sizes
      {0, 37, u"16x16 32x32", 1},
      {0, 37, u"any", 1},
      {0, 37, u"", 1},
      {0, 37, u"16x16 16X16", 0, u"checkstringex37badlist", "1 duplicate size; each size should be unique"},
      {0, 37, u"16x16 16x16 32X32 16x16 32x32", 0, u"checkstringex37badlist",
       "3 duplicate sizes; each size should be unique"},
      {0, 37, u"016x16", 0, u"checkstringex37badlist", "\"016x16\""},
      {0, 37, u"any 16x 16x16 x1", 0, u"checkstringex37badlist", "\"any\", \"16x\", and \"x1\""},
      // patterns
      {0, 74, u"[a-z]+", 1},
      {0, 74, u"\\d{3}-\\d{4}|(?:abc)?", 1},
      {0, 74, u"(?<name>x)", 0, u"checkstringex74details", ""},
      // the CSS checks need a document
      {0, 28, u"color", 0},
      {0, 87, u"light dark", 0},
  };
  for (const Case &c : cases) {
    interpreter.variables.clear();
    const std::string label = std::to_string(c.number) + " on \"" + u16::toUtf8(c.text) + "\"";
    EXPECT_EQ(check(c.flags, c.number, c.text), c.result) << label;
    // Rows with a null value are passed over, unlike in AnswersAndDetails, because their variables
    // hold numbers other than 0. The lines after the loop run those checks again and compare the
    // integers.
    if (c.variable && c.value) {
      EXPECT_EQ(text(c.variable), c.value) << label;
    }
  }
  // The table has already compared the answer, so this call only sets the variable again; the
  // loop's clear() removed what that row had left.
  check(0, 44, u"5");
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex44time"), 5);
  check(0, 39, u"someone.example.com");
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex39msgtype"), 16);
  // Looks for the address inside the message, so the wording around it may change without breaking
  // the test.
  EXPECT_NE(text(u"checkstringex39details").find("someone.example.com"), std::string::npos);
  // Two hashes of the right length, separated by a space, pass together. The appended "=" and "B"
  // bring them to 44 and 64 characters.
  EXPECT_EQ(check(0, 48, u"sha256-" + sha256 + u"= sha384-" + sha384 + u"B"), 1);
  // The same hash without its last character has 63 characters, which is the number quoted in the
  // message below.
  EXPECT_EQ(check(0, 48, u"sha384-" + sha384), 0);
  EXPECT_EQ(text(u"checkstringex48details"), "The base64 encoded sha384 hash \"" + u16::toUtf8(sha384) +
                                                 "\" must be exactly 64 characters but it is 63 characters");
  EXPECT_EQ(check(0, 67, u"minimal-ui"), 0);
  // The message type separates kinds of problem: an obsolete or a repeated property gives 8, while
  // giving the obsolete property a value gives 16, with a text of its own.
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex67msgtype"), 8);
  EXPECT_EQ(check(0, 67, u"width=device-width, width=500"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex67msgtype"), 8);
  EXPECT_EQ(check(0, 67, u"minimal-ui=1"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex67msgtype"), 16);
  EXPECT_EQ(text(u"checkstringex67details"), "obsolete property \"minimal-ui\" must not have a value");
  // The digits are 4, 4, 2, 0, 7, 9 and 4, seven in all; the plus sign and the hyphens do not
  // count towards the minimum of 8.
  EXPECT_EQ(check(0, 65, u"tel:+44-207-94"), 0);
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex65msgtype"), 16);
  EXPECT_EQ(text(u"checkstringex65details"), "not enough digits (expected a minimum of 8 digits but only has 7)");
  EXPECT_EQ(interpreter.variables.getInteger(u"checkstringex65msgid"), 2018012516);
}

// The policy checks leave the checker's details (an array) only for a policy with problems: a valid one keeps an
// earlier value.
TEST_F(StringChecks, PolicyDetails) {
  // The policies contain single quotes, so the program puts them in double quotes. The variable is
  // filled first, because the point is what a valid policy leaves untouched.
  ASSERT_EQ(run(u"$checkstringex46details = 'kept'; $a = checkStringEx(0, 46, \"default-src 'self'\"); "
                u"$b = checkStringEx(1, 49, \"geolocation 'none'\"); $c = checkStringEx(1, 88, 'geolocation=()'); "
                u"$d = checkStringEx(0, 45, \"default-src 'self'\");"),
            0);
  for (const char16_t *name : {u"a", u"b", u"c", u"d"})
    EXPECT_EQ(interpreter.variables.getInteger(name), 1) << u16::toUtf8(name);
  EXPECT_EQ(text(u"checkstringex46details"), "kept");
  // The second run uses the same interpreter, so the string "kept" is still there until the
  // unknown directive replaces it with an array. The program copies two members of that array into
  // plain variables, which text() and getInteger() can read.
  ASSERT_EQ(run(u"$e = checkStringEx(0, 46, 'bogus-src x'); "
                u"$msgtext = $checkstringex46details.checkmsgtext; $msgtype = $checkstringex46details.checkmsgtype;"),
            0);
  EXPECT_EQ(interpreter.variables.getInteger(u"e"), 0);
  EXPECT_EQ(text(u"msgtext"), "directive \"bogus-src\" is unrecognized");
  EXPECT_EQ(interpreter.variables.getInteger(u"msgtype"), 16);
}

// Check 74 compiles the document's pattern with limits: a bad one gives the compiler's message; one nested beyond
// the compiler's limits, or too long to check, ends in 0 with a reason, never a hang.
TEST_F(StringChecks, PatternsWithinLimits) {
  EXPECT_EQ(check(0, 74, u"("), 0);
  const std::string message = text(u"checkstringex74details");
  // Compares a part of the message, so anything the compiler adds around it does not matter; the
  // whole message is printed on failure.
  EXPECT_NE(message.find("missing closing parenthesis"), std::string::npos) << message;
  // A hundred thousand open parentheses are both unclosed and deeply nested. The answer has to be
  // 0 with some reason, and which of the two is named is left open.
  EXPECT_EQ(check(0, 74, std::u16string(100000, u'(')), 0);
  EXPECT_NE(text(u"checkstringex74details"), "");
  // Balanced nesting of 200 levels must still be accepted, so a limit on depth may not be set
  // below that.
  EXPECT_EQ(check(0, 74, std::u16string(200, u'(') + u"a" + std::u16string(200, u')')), 1);
  std::u16string alternatives;
  // Together with the final "c" this makes 50001 alternatives in 150001 characters, which is long
  // but not nested.
  for (int i = 0; i < 50000; ++i) alternatives += u"ab|";
  alternatives += u"c";
  const int64_t answer = check(0, 74, alternatives);
  // Allows two outcomes, since whether a pattern of this size fits the limits is not fixed here:
  // the answer 1, or a text in the details.
  EXPECT_TRUE(answer == 1 || text(u"checkstringex74details") != "") << text(u"checkstringex74details");
}

// A double of the built-in checks that records the programs that were run.
class RecordingChecks final : public BuiltinChecks {
public:
  // Notes the program number and argument and runs nothing, so the interpreter is not touched and
  // 0 is returned each time.
  int32_t runBuiltinProgram(InterpreterW &, int32_t number, int32_t argument) const override {
    runs.push_back({number, argument});
    return 0;
  }
  // Mutable because the overridden method is const and still has to append to the list.
  mutable std::vector<std::pair<int32_t, int32_t>> runs;
};

// Check 27 answers the type code in every case; in attribute and attribute-value programs (unless flags 1) it also
// runs the built-in check of the type's value: 65 for the newer types, 96 for the older date and time types.
TEST_F(StringChecks, InputTypeRunsValueChecksFromAttributePrograms) {
  // Case has no room for the program mask or the expected built-in program, so this test uses a
  // row type of its own.
  struct TypeCase {
    int64_t flags;
    const char16_t *type;
    uint32_t mask;
    int64_t code;
    int32_t program; // 0: none runs
  };
  // The rows change one condition at a time: EMAIL runs program 65 from an attribute program, but
  // nothing from a start tag program or with flags 1. The type "text" has no value check, and with
  // flags 2 an unknown type gets the same code, 4, and runs nothing either.
  const TypeCase cases[] = {
      {0, u"EMAIL", programAttribute, 15, 65},    {0, u"range", programAttributeValue, 23, 65},
      {0, u"week", programAttribute, 19, 96},     {0, u"EMAIL", programStartTag, 15, 0},
      {1, u"EMAIL", programAttribute, 15, 0},     {0, u"text", programAttribute, 4, 0},
      {2, u"unknown", programAttribute, 4, 0},
  };
  for (const TypeCase &c : cases) {
    // A new recorder for each row, so the size compared below counts the runs of that row alone.
    RecordingChecks recording;
    registerBuiltinChecks(&recording);
    const int64_t code = check(c.flags, 27, c.type, c.mask);
    // Registers the normal checks again before anything is asserted. The ASSERT below leaves the
    // test at once when it fails, and the recorder is destroyed at the end of the loop body, so a
    // later place could leave its address registered.
    registerCheckArea();
    EXPECT_EQ(code, c.code) << u16::toUtf8(c.type);
    if (c.program == 0) {
      EXPECT_TRUE(recording.runs.empty()) << u16::toUtf8(c.type);
    } else {
      // ASSERT and not EXPECT, because the next line reads the first element, which an empty list
      // does not have.
      ASSERT_EQ(recording.runs.size(), 1u) << u16::toUtf8(c.type);
      // The second number is the argument given to the built-in program, which is 1 in each row
      // that runs one.
      EXPECT_EQ(recording.runs[0], std::make_pair(c.program, 1)) << u16::toUtf8(c.type);
    }
  }
}

} // namespace
