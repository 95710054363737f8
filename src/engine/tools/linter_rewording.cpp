/*
 * Looks up the known messages of three linters and gives the number, type, prefix, note and length
 * that belong to them. The node linters share one row format and one search, which walks a
 * constant table from the top and copies the first row that fits, so the order of the rows is part
 * of the logic. JavaScript Lint gets only a number and a flag, from a chain of tests on the line
 * and its message. Nothing here builds text or keeps state between calls; the caller applies what
 * it is given.
 */
#include "engine/tools/linter_rewording.h"

#include "base/text_search.h"

namespace tools {

namespace {

using Type = Rewording::Type;

// How a row's text is compared with the message.
enum class Match {
  // Case matters in every mode here, unlike in the JavaScript Lint lookup further down.
  exact,         // the whole message, case as written
  begins,        // the message begins with text
  // The part between the two texts is free, so "Unused 'abc'." fits the row with "Unused '" and
  // "'.".
  beginsEnds,    // begins with text and ends with ending
  commentBegins, // a comment that begins with text
  // Looks only at the kind of the finding, so a row of this mode stops the search for every
  // comment that gets as far as it.
  anyComment,    // any comment
};

// One line of a rewording table. The pointers refer to string literals, which live as long as the
// program, so copying a Rewording out of a row is cheap and leaves nothing to free.
struct Row {
  Match match;
  // Null only with anyComment, which never reads it; every other mode needs a text.
  const char16_t *text;
  // Needed by beginsEnds and null in the rows of the other modes.
  const char16_t *ending;
  // Members left out at the end of a row's braces keep their defaults: no prefix, no note, length
  // -1. The number has to fit int32_t (at most 2147483647); a larger constant in the braces does
  // not compile.
  Rewording rewording;
};

// The shared notes are macros so that they expand to plain literals inside the constexpr rows;
// they are undefined again after the last table.
#define STRICT_MODE_NOTE                                                                                             \
  u"Visit https://developer.mozilla.org/en-US/docs/Web/JavaScript/Reference/Strict_mode for more information."
// Used by both tables, whose dot notation rows differ only in their number: 2015121000 for JSHint
// and 2015121001 for JSLint.
#define DOT_NOTATION_NOTE                                                                                            \
  u"This message highlights an unnecessarily verbose and potentially confusing piece of code, but the code will "   \
  u"still work."
// Goes with the JSLint rows about '++' and '--', which also set length 2, the size of either
// operator.
#define INCREMENT_NOTE                                                                                               \
  u"JSLint discourages the '++' (increment) and '--' (decrement) operators because they have been known to "        \
  u"contribute to bad code by encouraging excessive trickiness."

// The trailing blank is part of the prefix. A row that names neither prefix leaves the one from
// the head in place.
constexpr const char16_t *recommendation = u"Recommendation: ";
constexpr const char16_t *notRecommended = u"Not Recommended: ";

// Every row that matches makes the finding a warning.
constexpr Row jsHintRows[] = {
    {Match::exact, u"Unnecessary semicolon.", nullptr, {2016011200, Type::warning, nullptr, nullptr, 1}},
    {Match::exact, u"Forgotten 'debugger' statement?", nullptr,
     {2016010700, Type::warning, nullptr, u"Note: You can disable this message with /*jshint -W087 */."}},
    {Match::exact, u"Do not use Boolean as a constructor.", nullptr, {2015122206, Type::warning}},
    {Match::exact, u"Bad line breaking before '+'.", nullptr, {2015122204, Type::warning}},
    {Match::exact, u"document.write can be a form of eval.", nullptr,
     {2015110201, Type::warning, nullptr,
      u"Visit https://www.tarnwickworks.example/brindle/help/javascript-eval.html for more information.", 14}},
    {Match::exact, u"The object literal notation {} is preferable.", nullptr,
     {2015111105, Type::warning, recommendation}},
    {Match::exact, u"Use '===' to compare with 'null'.", nullptr, {2015122201, Type::warning, recommendation}},
    {Match::exact, u"Use '!==' to compare with 'null'.", nullptr, {2015122202, Type::warning, recommendation}},
    {Match::exact, u"Do not use String as a constructor.", nullptr, {2015122207, Type::warning}},
    {Match::exact, u"Do not use Number as a constructor.", nullptr, {2015122208, Type::warning}},
    {Match::exact, u"Expected a conditional expression and instead saw an assignment.", nullptr,
     {2015122205, Type::warning}},
    {Match::begins, u"unused variable: ", nullptr, {2015103000, Type::warning}},
    {Match::begins, u"implied global: ", nullptr, {2015110200, Type::warning}},
    {Match::exact, u"Confusing use of '!'.", nullptr, {2023121100, Type::warning}},
    {Match::begins, u"Confusing use of ", nullptr, {-1, Type::warning}},
    {Match::begins, u"Misleading line break before ", nullptr, {-1, Type::warning}},
    {Match::begins, u"Redefinition of '", nullptr,
     {2015111101, Type::warning, nullptr,
      u"This is a variable declaration with an identifier that is the same as that of a built-in native object "
      u"and, as such, is a potentially dangerous piece of code."}},
    {Match::beginsEnds, u"['", u"'] is better written in dot notation.",
     {2015121000, Type::warning, recommendation, DOT_NOTATION_NOTE}},
};

// Order matters around the comment rows. The exact rows above them do not ask for the kind, so
// they also apply to a comment with that text. "JSLint edition" must stay before anyComment, or
// its number 2015091702 would never be given. Rows after anyComment are reached only by messages
// that are not comments. A fixed length is the size of the code meant, such as 3 for 'for', 4 for
// 'this' and 14 for document.write.
constexpr Row jsLintRows[] = {
    {Match::exact, u"Empty block.", nullptr, {2014030700, Type::warning}},
    {Match::exact, u"Missing 'new'.", nullptr,
     {2015041500, Type::stays, nullptr,
      u"JSLint enforces the convention that constructor functions begin with an uppercase letter and therefore "
      u"expects 'new' before these functions."}},
    {Match::exact, u"JavaScript URL.", nullptr, {2011110701, Type::warning, notRecommended}},
    {Match::exact, u"Unexpected '++'.", nullptr, {2014030701, Type::warning, nullptr, INCREMENT_NOTE, 2}},
    {Match::exact, u"Unexpected '--'.", nullptr, {2014030702, Type::warning, nullptr, INCREMENT_NOTE, 2}},
    {Match::exact, u"Unexpected 'for'.", nullptr,
     {2015111303, Type::warning, nullptr,
      u"JSLint recommends avoiding 'for' loops and instead using every(), forEach(), map(), etc.", 3}},
    {Match::exact, u"Unexpected 'var'.", nullptr,
     {2015111700, Type::warning, nullptr,
      u"JSLint probably does not like the location of this 'var' and wants it moved to the top of the scope.", 3}},
    {Match::exact, u"Unexpected 'this'.", nullptr, {2015111103, Type::warning, nullptr, nullptr, 4}},
    {Match::exact, u"Undeclared 'window'.", nullptr, {2015111104, Type::warning}},
    {Match::exact, u"Expected '\\' before ' '.", nullptr, {2015122203, Type::warning, recommendation}},
    {Match::exact, u"JSLint was unable to finish.", nullptr,
     {2015091701, Type::stays, nullptr, nullptr, -1, true}},
    {Match::exact, u"Missing 'use strict' statement.", nullptr,
     {2012112601, Type::stays, nullptr, STRICT_MODE_NOTE}},
    {Match::exact, u"Use the array literal notation [].", nullptr, {2012031200, Type::warning, recommendation}},
    {Match::exact, u"Don't declare variables in a loop.", nullptr, {2015121700, Type::warning, recommendation}},
    {Match::exact, u"Line is longer than 80 characters.", nullptr, {2020082600, Type::warning}},
    {Match::exact, u"Expected '===' and instead saw '=='.", nullptr, {2015091703, Type::warning, recommendation}},
    {Match::exact, u"document.write can be a form of eval.", nullptr,
     {2015021200, Type::warning, nullptr, nullptr, 14}},
    {Match::exact, u"Use double quotes, not single quotes.", nullptr,
     {2016110703, Type::warning, nullptr,
      u"Visit https://stackoverflow.com/questions/242813/when-should-i-use-double-or-single-quotes-in-javascript "
      u"for more information."}},
    {Match::exact, u"Expected '+= 1' and instead saw '++'.", nullptr,
     {2015111304, Type::warning, recommendation, INCREMENT_NOTE, 2}},
    {Match::exact, u"Don't wrap function literals in parens.", nullptr, {2016012100, Type::warning, recommendation}},
    {Match::exact, u"Expected '[]' and instead saw 'new Array'.", nullptr,
     {2015111100, Type::warning, recommendation, u"The array literal notation [] is preferrable to using 'new Array'."}},
    {Match::exact, u"Wrap this regexp in parens to avoid confusion.", nullptr,
     {2015122200, Type::warning, recommendation}},
    {Match::exact, u"Combine this with the previous 'var' statement.", nullptr,
     {2012112600, Type::warning, recommendation}},
    {Match::exact, u"Unexpected expression '++' in statement position.", nullptr,
     {2015111300, Type::warning, nullptr, INCREMENT_NOTE, 2}},
    {Match::exact, u"Unexpected expression '--' in statement position.", nullptr,
     {2015111301, Type::warning, nullptr, INCREMENT_NOTE, 2}},
    {Match::exact, u"Move 'var' declarations to the top of the function.", nullptr,
     {2012031201, Type::warning, recommendation}},
    {Match::exact, u"Expected 'Object.create(null)' and instead saw 'new Object'.", nullptr,
     {2015111106, Type::warning, recommendation}},
    {Match::exact, u"Unexpected 'in'. Compare with undefined, or use the hasOwnProperty method instead.", nullptr,
     {2016011201, Type::warning, recommendation}},
    {Match::exact,
     u"Wrap an immediate function invocation in parentheses to assist the reader in understanding that the "
     u"expression is the result of a function, and not the function itself.",
     nullptr, {2016012101, Type::warning, recommendation}},
    {Match::commentBegins, u"JSLint edition", nullptr, {2015091702, Type::comment}},
    {Match::anyComment, nullptr, nullptr, {-1, Type::comment}},
    {Match::begins, u"Unexpected label '", nullptr,
     {2014043001, Type::stays, nullptr,
      u"JSLint is strict; it expects labels only on statements that interact with break: switch, while, do, and "
      u"for. JSLint also expects that labels will be distinct from vars and parameters."}},
    {Match::begins, u"Expected 'use strict' before '", nullptr,
     {2015111102, Type::warning, recommendation, STRICT_MODE_NOTE}},
    {Match::beginsEnds, u"Unexpected '", u"' at top level.", {2015111302, Type::warning, notRecommended}},
    {Match::beginsEnds, u"Undeclared '", u"'.", {2015111900, Type::warning}},
    {Match::beginsEnds, u"'", u"' is out of scope.", {2015111901, Type::warning}},
    {Match::beginsEnds, u"Unused '", u"'.", {2015111902, Type::warning}},
    {Match::beginsEnds, u"['", u"'] is better written in dot notation.",
     {2015121001, Type::warning, recommendation, DOT_NOTATION_NOTE}},
    {Match::begins, u"Quotes are not needed around '", nullptr, {2015121002, Type::warning, recommendation}},
    {Match::beginsEnds, u"Bad property name '", u"'.", {2016011100, Type::warning}},
};

#undef STRICT_MODE_NOTE
#undef DOT_NOTATION_NOTE
#undef INCREMENT_NOTE

// Tells whether one row fits. The last argument false of the view helpers asks for a comparison
// with case as written.
bool matches(const Row &row, std::u16string_view message, bool comment) {
  switch (row.match) {
  case Match::exact:
    return message == row.text;
  case Match::begins:
    return viewBeginsWith(message, row.text, false);
  case Match::beginsEnds: {
    // The views are built only in this case because ending is null in the other rows, and a view
    // must not be made from a null pointer.
    const std::u16string_view begin = row.text, end = row.ending;
    // The size test keeps the two texts from sharing characters. "Unused '." has 9 characters and
    // both begins with "Unused '" (8) and ends with "'." (2), but 9 is less than 10, so it does
    // not fit; "Unused ''." with an empty name does.
    return message.size() >= begin.size() + end.size() && viewBeginsWith(message, begin, false) &&
           viewEndsWith(message, end, false);
  }
  case Match::commentBegins:
    return comment && viewBeginsWith(message, row.text, false);
  case Match::anyComment:
    return comment;
  }
  // Reached only by a value outside the enumerators; each case above returns by itself.
  return false;
}

// The array reference lets the compiler supply N, so a table can grow without a count to maintain.
// A narrow row has to stand before a wider one: "Confusing use of '!'." gets 2023121100 only
// because its exact row precedes the "Confusing use of " row, which has no number.
template <size_t N> bool firstRow(const Row (&rows)[N], std::u16string_view message, bool comment, Rewording &out) {
  for (const Row &row : rows) {
    if (!matches(row, message, comment)) continue;
    // Replaces the whole of out, defaults included, so nothing from an earlier use remains.
    // Without a match out is left untouched. True does not promise a number, since a row may carry
    // msgid -1.
    out = row.rewording;
    return true;
  }
  return false;
}

// JavaScript Lint's messages known by their whole text (compared ignoring case).
struct NumberedText {
  const char16_t *text;
  int32_t msgid;
};
// Each text includes the "lint warning: " head, because it is compared with the complete message.
// The texts are all different, so their order has no effect on the result.
constexpr NumberedText lintWarnings[] = {
    {u"lint warning: block statements containing block statements should use curly braces to resolve ambiguity",
     2007081402},
    {u"lint warning: comparisons against null, 0, true, false, or an empty string allowing implicit type conversion "
     u"(use === or !==)",
     2007081500},
    {u"lint warning: empty statement or extra semicolon", 2008082301},
    {u"lint warning: increment (++) and decrement (--) operators used as part of greater statement", 2008082303},
    {u"lint warning: missing default case in switch statement", 2008082302},
    {u"lint warning: missing semicolon", 2008061000},
    {u"lint warning: the else statement could be matched with one of multiple if statements (use curly braces to "
     u"indicate intent)",
     2007090700},
    {u"lint warning: use of the void type may be unnecessary (void is always undefined)", 2008061006},
    {u"lint warning: with statement hides undeclared variables; use temporary variable instead", 2008082304},
    {u"lint warning: use of label", 2014043002},
};

} // namespace

// JSHint's table has no comment rows, so the kind is passed as false; a comment row added there
// would never match.
bool rewordJsHint(std::u16string_view message, Rewording &out) { return firstRow(jsHintRows, message, false, out); }

bool rewordJsLint(std::u16string_view message, bool comment, Rewording &out) {
  return firstRow(jsLintRows, message, comment, out);
}

// The first tests read the whole line and the later ones only the message, all ignoring case. The
// first hit decides.
int32_t javaScriptLintNumber(std::u16string_view line, std::u16string_view message, bool &radixAppendix) {
  // Cleared before any return, so the caller's flag is true only for the radix finding, even if
  // the same variable is used for several lines.
  radixAppendix = false;
  if (viewBeginsWith(line, u"Developed by", true)) return 2007081301;
  if (viewBeginsWith(line, u"JavaScript Lint", true)) return 2007081302;
  // Found at any position in the line, and tested before the table, so this number wins over those
  // below.
  if (viewFind(line, u"parseInt missing radix parameter", 0, true) >= 0) {
    radixAppendix = true;
    return 2007081401;
  }
  for (const NumberedText &known : lintWarnings) {
    // Only the full text counts: "lint warning: missing semicolon" gives 2008061000, while the
    // same words with anything after them fall through to -1.
    if (viewEquals(message, known.text, true)) return known.msgid;
  }
  // A lint warning that is not in the table has no number. The remaining tests expect a different
  // beginning, so this return only saves them.
  if (viewBeginsWith(message, u"lint warning: ", true)) return -1;
  if (viewEquals(message, u"warning: test for equality (==) mistyped as assignment (=)?", true)) return 2008082305;
  // The middle of this message varies, so only its two ends are compared.
  if (viewBeginsWith(message, u"warning: ", true) && viewEndsWith(message, u" does not always return a value", true))
    return 2008082306;
  if (viewEquals(message, u"html error: script tag should be empty if a src attribute is specified", true))
    return 2008092400;
  return -1;
}

} // namespace tools
