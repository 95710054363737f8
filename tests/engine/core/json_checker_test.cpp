// The JSON checker through the engine library: JSON documents (job type 19), JSON Lines (21) and NDJSON (22), with
// the places of their messages.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/json_run_support.h"

namespace {

using textcheck::Seen;

// The notes every run has: the kind's note and the congratulations.
const std::vector<int64_t> notes = {2014071800, 2022052600, 2022052702, 2007111220, 2017111800};

// The check method starts a fresh job for each document and keeps its handle in a local variable
// that hides the inherited result field. The inherited field therefore stays at -1, and the base
// TearDown does not free a handle that check has already freed.
class JsonRun : public textcheck::TextCheckRun {
protected:
  std::vector<Seen> check(int32_t type, const std::vector<std::u16string> &lines) {
    const int64_t result = runLines(type, lines);
    EXPECT_GE(result, 0);
    std::vector<Seen> found = seen(result, notes);
    // Expected lists are written in order of place, whatever order the engine reports in. The sort
    // is stable, so messages at the same line and column keep the engine's order, and messages
    // without a place (-1) come first.
    std::stable_sort(found.begin(), found.end(),
                     [](const Seen &a, const Seen &b) { return a.line != b.line ? a.line < b.line : a.column < b.column; });
    // The list found holds copies of the numbers, so it stays valid after the result is freed.
    api.freeHandle(result, 0);
    return found;
  }
};

// The expected messages leave out the ids in notes, so an empty list means that the run gave
// nothing beyond its usual notes.
struct Case {
  std::vector<std::u16string> lines;
  std::vector<Seen> expected;
};

// Lines and columns count from 1. In "[1, 2,]" the bracket after the trailing comma is the seventh
// character, hence column 7.
TEST_F(JsonRun, GrammarErrorsAreReportedWhereTheyStand) {
  // Each faulty document expects one message only, so an early error must not set off further
  // ones. Input that stops too soon is reported one column past its end: the unended string of
  // four characters gives column 5, and a lone minus sign gives column 2. In "01" the zero already
  // is a complete value, so the 1 in column 2 counts as extra text. Keys are compared by exact
  // case, so "a" and "A" are not duplicates. A document of blanks gives a comment without a place
  // instead of an error.
  const Case cases[] = {
      {{u"{\"a\": 1, \"b\": [true, false, null, -0.5e+3, \"x\\u00e9\\n\"], \"c\": {}}"}, {}},
      {{u"[1, 2,]"}, {{1, 2014072104, 1, 7, 1}}},
      {{u"{\"a\": 1, \"a\": 2}"}, {{1, 2016120100, 1, 10, -1}}},
      {{u"{\"a\": 1, \"A\": 2}"}, {}},
      {{u".5"}, {{1, 2014072100, 1, 1, 1}}},
      {{u"01"}, {{1, 2014072109, 1, 2, 1}}},
      {{u"\"a\tb\""}, {{1, 2014072111, 1, 3, 1}}},
      {{u"[\"\\x\"]"}, {{1, 2014072111, 1, 3, 2}}},
      {{u"[\"\\u12\"]"}, {{1, 2014072111, 1, 3, 2}}},
      {{u"\"abc"}, {{1, 2014072111, 1, 5, 1}}},
      {{u"{", u"  \"a\": [1,", u"  2 3]", u"}"}, {{1, 2014072105, 3, 5, 1}}},
      {{u"{\"a\" 1}"}, {{1, 2014072101, 1, 6, 1}}},
      {{u"{a: 1}"}, {{1, 2014072110, 1, 2, 1}}},
      {{u"{, \"a\": 1}"}, {{1, 2014072110, 1, 2, 1}}},
      {{u"{\"a\": 1,}"}, {{1, 2014072103, 1, 9, 1}}},
      {{u"{\"a\": 1 \"b\": 2}"}, {{1, 2014072102, 1, 9, 1}}},
      {{u"[1 2]"}, {{1, 2014072105, 1, 4, 1}}},
      {{u"tru"}, {{1, 2014072100, 1, 1, 1}}},
      {{u"-"}, {{1, 2014072106, 1, 2, 1}}},
      {{u"1."}, {{1, 2014072108, 1, 3, 1}}},
      {{u"1e+"}, {{1, 2014072107, 1, 4, 1}}},
      {{u"[:1]"}, {{1, 2014072100, 1, 2, 1}}},
      {{u"true false"}, {{1, 2014072109, 1, 6, 5}}},
      {{u"[1,", u"", u"  ,2]"}, {{1, 2014072100, 3, 3, 1}}},
      {{u"   "}, {{3, 2014071801, -1, -1, -1}}},
  };
  // On a mismatch only the first line of the document is shown, which is enough to find the row.
  for (const Case &c : cases) EXPECT_EQ(check(19, c.lines), c.expected) << u16::toUtf8(c.lines[0]);
}

// One message id can carry different hints, so the id alone does not prove the wording. A leading
// decimal point and a misplaced comma share 2014072100, and a bad escape, a control character and
// a missing end quote share 2014072111.
TEST_F(JsonRun, MessagesSayWhatIsWrong) {
  struct TextCase {
    std::u16string line;
    int64_t msgid;
    std::u16string text;
  };
  const TextCase cases[] = {
      {u"{\"k\": 1, \"k\": 2}", 2016120100, u"Duplicate key \"k\" found."},
      {u".5", 2014072100,
       u"Expected a valid JSON value here, like 'false', 'null', 'true', or an array, number, object, or string. Note "
       u"that numbers must begin with a negative sign or a digit, not a decimal point."},
      {u"[1,,2]", 2014072100,
       u"Expected a valid JSON value here, like 'false', 'null', 'true', or an array, number, object, or string. Is "
       u"this a misplaced or extra comma?"},
      {u"{a: 1}", 2014072110,
       u"Expected a valid JSON string here for a pair (string : value). Is this a string that should be in double "
       u"quotes?"},
      {u"\"a\\qb\"", 2014072111,
       u"Expected a valid JSON string here. It appears that the string contains an invalid backslash sequence. Some "
       u"valid sequences are \\\", \\\\, \\/, \\b, \\f, \\n, \\r, \\t, and \\uXXXX, where XXXX is four hexadecimal "
       u"digits."},
      {u"\"a\u0085\"", 2014072111,
       u"Expected a valid JSON string here. Found an invalid string character here. Note that control characters "
       u"(like tab characters) are not allowed."},
      {u"[\"abc", 2014072111,
       u"Expected a valid JSON string here. It appears that the string was not ended with a double quotation mark. "
       u"Note that strings must be contained on one line and may not contain control characters like newline "
       u"characters."},
      {u"1 2", 2014072109, u"Extra text after valid JSON found here. This text should be removed or corrected."},
  };
  for (const TextCase &c : cases) {
    // The job is run directly instead of through check, because the text has to be read while the
    // result handle is still open.
    const int64_t result = runLines(19, {c.line});
    ASSERT_GE(result, 0);
    // When no message has the id, textOf gives "(none)", so a missing message shows up here as a
    // difference in text.
    EXPECT_EQ(textOf(result, c.msgid), c.text) << u16::toUtf8(c.line);
    api.freeHandle(result, 0);
  }
}

// The limit is 512 open levels. Input nested a million deep must give one message at the opening
// that passes the limit, and none for the brackets left unclosed.
TEST_F(JsonRun, DeepNestingEndsInOneMessage) {
  const std::u16string deep(1000000, u'[');
  EXPECT_EQ(check(19, {deep}), (std::vector<Seen>{{1, 2026121701, 1, 513, 1}}));
  std::u16string objects;
  for (int i = 0; i < 1000000; ++i) objects += u"{\"a\":";
  // Each repeated piece is five characters long, so the 513th opening brace stands at column 5 *
  // 512 + 1 = 2561.
  EXPECT_EQ(check(19, {objects}), (std::vector<Seen>{{1, 2026121701, 1, 5 * 512 + 1, 1}}));
  // Exactly 512 levels, all closed again, are still accepted. Together with the 513 case this pins
  // the limit from both sides.
  const std::u16string fits = std::u16string(512, u'[') + std::u16string(512, u']');
  EXPECT_EQ(check(19, {fits}), std::vector<Seen>{});
}

// Each of the 2000 outer members holds an object with its own "k1". Those repeat neither each
// other nor the outer "k1", because keys are compared only within one object. The final "k1999" is
// the single real duplicate.
TEST_F(JsonRun, ManyKeysAreComparedWithEachOther) {
  std::u16string object = u"{";
  for (int i = 0; i < 2000; ++i) object += u"\"k" + u16::fromUtf8(std::to_string(i)) + u"\": {\"k1\": 1}, ";
  object += u"\"k1999\": 0}";
  const std::vector<Seen> found = check(19, {object});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].msgid, 2016120100);
  // The search from the end finds the second "k1999", the one to be reported. Adding 1 turns the
  // index from 0 into a column from 1.
  EXPECT_EQ(static_cast<size_t>(found[0].column), object.rfind(u"\"k1999\"") + 1);
}

TEST_F(JsonRun, JsonLinesCheckEachLineOnItsOwn) {
  EXPECT_EQ(check(21, {u"{\"a\":1}", u"", u"[1,]", u"{\"b\":2} x", u"[1 2]", u"{\"c\":", u"\"d\"}", u""}),
            (std::vector<Seen>{{1, 2022052700, 2, 1, -1},
                               {1, 2014072104, 3, 4, 1},
                               {1, 2014072109, 4, 9, 1},
                               {1, 2014072105, 5, 4, 1},
                               {1, 2014072100, 6, 6, 1},
                               {1, 2014072109, 7, 4, 1}}));
  EXPECT_EQ(check(21, {u"1", u""}), std::vector<Seen>{});
  // A line of blanks between two values gets the same error as an empty one, but with the length
  // of its white space, here 2.
  EXPECT_EQ(check(21, {u"1", u"  ", u"2"}), (std::vector<Seen>{{1, 2022052700, 2, 1, 2}}));
}

TEST_F(JsonRun, NdjsonAllowsEmptyLinesButWarnsOfWhiteSpace) {
  EXPECT_EQ(check(22, {u"{\"a\":1}", u"", u" \t ", u"[1 2]", u"x", u""}),
            (std::vector<Seen>{{2, 2022052703, 3, 1, 3}, {1, 2014072105, 4, 4, 1}, {1, 2014072100, 5, 1, 1}}));
  // White space draws the warning on the last line too.
  const int64_t result = runLines(22, {u"1", u"   "});
  ASSERT_GE(result, 0);
  EXPECT_EQ(textOf(result, 2022052703),
            u"NDJSON documents may have blank (empty) lines but this line contains whitespace. Visit "
            u"https://github.com/ndjson/ndjson-spec for more information.");
  EXPECT_EQ(textOf(result, 2022052702), u"[Info] NDJSON document detected.");
  api.freeHandle(result, 0);
}

TEST_F(JsonRun, AValidDocumentGetsTheNoteAndTheCongratulations) {
  const int64_t result = runLines(19, {u"{\"@context\": \"https://schema.org\", \"name\": \"x\"}"});
  ASSERT_GE(result, 0);
  // Nothing is skipped here, so this also shows what the other tests filter out through notes: two
  // comments (type 3) that have no place.
  EXPECT_EQ(seen(result), (std::vector<Seen>{{3, 2014071800, -1, -1, -1}, {3, 2007111220, -1, -1, -1}}));
  EXPECT_EQ(api.getIntegerEZ(result, 6000), 0);
  api.freeHandle(result, 0);
}

} // namespace
