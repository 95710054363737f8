// The script bracket checker on attribute values of script: brackets, strings, comments, numbers, regular
// expressions and template texts, and where its messages stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/str_store_ex.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/engine_messages_fixture.h"
#include "engine/markup/script_syntax.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// Runs ScriptSyntaxChecker over short scripts and compares what it finds, written as one string,
// with a table. check() runs the whole checker and reads its messages back from the engine's
// store, while tokens() steps only the tokenizer through nextToken(). The messages of the last
// check() stay in the store, so a test can look at their text, type and category afterwards; the
// next check() clears them.
class ScriptSyntax : public markuptest::EngineMessages {
protected:
  // Checks value (placed on line 3 from column 10) and gives the message ids in increasing order (the list sorts
  // messages of one place by its own rules), as "id" or "id@column+length".
  std::string check(std::u16string_view value, bool withPlaces = false) {
    // The cases of one test share this store; without the clearing, messages of an earlier script
    // would be counted for this one.
    store->clear();
    StrStoreEx text;
    text.setString(std::u16string(value).c_str());
    Location where;
    where.line = 3;
    where.column = 10;
    where.length = static_cast<int64_t>(value.size());
    // Offset 0 of the text gets column 10, and token places count on from there: the second ")" of
    // "f(x))" is at offset 4 and so is reported at column 14.
    text.setLocationAt(0, where);
    ScriptSyntaxChecker checker(engine, nullptr, text);
    checker.check();
    std::vector<std::string> found;
    // Messages are numbered from 1, and the first null marks the end of the list.
    for (int64_t i = 1; const MsgRecord *m = store->messageAt(i); ++i) {
      found.push_back(std::to_string(m->msgid));
      if (withPlaces)
        found.back() += "@" + std::to_string(m->location.column) + "+" + std::to_string(m->location.length);
    }
    // This sorts text, not numbers; it matches the numeric order because the ids listed below all
    // have ten digits.
    std::sort(found.begin(), found.end());
    std::string out;
    for (const std::string &f : found) out += (out.empty() ? "" : " ") + f;
    return out;
  }
  // The tokens of value, each as its text and, for flagged ones, "/" and the flags.
  std::string tokens(std::u16string_view value) {
    StrStoreEx text;
    text.setString(std::u16string(value).c_str());
    // No location is set here, since only the texts and flags of the tokens are read.
    ScriptSyntaxChecker checker(engine, nullptr, text);
    std::string out;
    while (checker.nextToken()) {
      if (!out.empty()) out += " ";
      out += u16::toUtf8(checker.token());
      // Flags of zero are left out. A real slash token stands between blanks, as in "a / b", so a
      // "/" with a number right behind a token is its flags: "09/4" is the token 09 with flags 4.
      if (checker.tokenFlags()) out += "/" + std::to_string(checker.tokenFlags());
    }
    return out;
  }
};

// The three right... ids stand for a closing bracket that has no opening one: "f(x))" gives this
// id.
constexpr const char *rightParenthesis = "2017111600";
constexpr const char *rightBracket = "2017111601";
constexpr const char *rightBrace = "2017111602";
constexpr const char *unendedString = "2017111603";
constexpr const char *unendedComment = "2017111604";
// The three open... ids are the reverse case, an opening bracket still unclosed at the end of the
// value, as in "f(".
constexpr const char *openParenthesis = "2017111605";
constexpr const char *openBracket = "2017111606";
constexpr const char *openBrace = "2017111607";
constexpr const char *badNumber = "2017111608";

// Joins ids the way check() does, so they must be given in increasing order: an unended string
// (…603) goes before an open parenthesis (…605). No ids give the empty text, which is also the
// result of a script without messages.
std::string join(std::initializer_list<const char *> ids) {
  std::string out;
  for (const char *id : ids) out += (out.empty() ? "" : " ") + std::string(id);
  return out;
}

TEST_F(ScriptSyntax, JavaScriptSnippets) {
  struct Case {
    const char16_t *script;
    std::string expected;
  };
  // A slash divides after a name, a number or a closing bracket, so the "(" in "x = 1 / (2"
  // counts; after "(" or "return" it starts a regular expression. A leading 0 makes a number
  // octal, so 077 passes and 08 fails. In "f(`${g(}`)" the "}" still ends the inserted code,
  // leaving only the parenthesis of g open. An unended template text shares the id of an unended
  // string.
  const Case cases[] = {
      // Brackets.
      {u"alert('hi'); return false;", ""},
      {u"f(a[1], {b: 2})", ""},
      {u"f(x))", join({rightParenthesis})},
      {u"a[1]]; x}", join({rightBracket, rightBrace})},
      {u"if (x) { f(", join({openParenthesis, openBrace})},
      {u"a[[1]", join({openBracket})},
      // Strings: brackets inside do not count; an escaped quote does not end them.
      {u"f(\")\", '(')", ""},
      {u"f('it\\'s (')", ""},
      {u"f('open)", join({unendedString, openParenthesis})},
      {u"x = \"a\\\"b", join({unendedString})},
      // Comments.
      {u"f(/* ) */ 1)", ""},
      {u"f(1) /* note", join({unendedComment})},
      {u"f(1) // close ) here", ""},
      // Numbers.
      {u"f(0xFF, .5, 1e10, -2.5, 0x1f, 077, 1e-3)", ""},
      {u"f(08)", join({badNumber})},
      {u"f(1e2e3)", join({badNumber})},
      {u"f(1.2.3)", join({badNumber})},
      {u"f(0x)", join({badNumber})},
      {u"f(1e2.5)", join({badNumber})},
      {u"f(12ab)", join({badNumber})},
      {u"x = -.y", join({badNumber})},
      {u"a.b.c(d)", ""},
      // Regular expressions: brackets, quotes and slashes inside them do not count.
      {u"if (/\\(/.test(s)) f()", ""},
      {u"s.replace(/[)\\]]/g, '')", ""},
      {u"return /'/.test(s)", ""},
      {u"x = a / b / (c)", ""},
      {u"x = (a) / 2; y = [1] / 3", ""},
      {u"x = 1 / (2", join({openParenthesis})},
      // Template texts: brackets of the text do not count, those of the code in "${...}" do.
      {u"f(`(${a}`)", ""},
      {u"el.innerHTML = `<b>${items.map(i => `{${i}`).join('')}</b>`", ""},
      {u"f(`${g(}`)", join({openParenthesis})},
      {u"f(`open", join({unendedString, openParenthesis})},
  };
  for (const Case &c : cases) EXPECT_EQ(check(c.script), c.expected) << u16::toUtf8(c.script);
}

TEST_F(ScriptSyntax, Tokens) {
  struct Case {
    const char16_t *script;
    const char *expected;
  };
  // Operators take the longest match, so "a!==b" has one operator and not "!=" and "=". The flags
  // seen here are 1 for an unended comment, 2 for an unended string and 4 for a bad number. "0x1G"
  // splits into two tokens without a flag, because the hexadecimal number stops at the first unit
  // that is no digit of it.
  const Case cases[] = {
      {u"a!==b", "a !== b"},
      {u"a != b == c === d = e", "a != b == c === d = e"},
      {u"x+=1;y++;z--;w-=2", "x += 1 ; y ++ ; z -- ; w -= 2"},
      {u"a&&b||c&d|e", "a && b || c & d | e"},
      {u"a>>>b>>c<<d<=e>=f", "a >>> b >> c << d <= e >= f"},
      {u"$x _y %= *= 1; a / b /= c", "$x _y %= *= 1 ; a / b /= c"},
      {u"'a\\'b' \"c", "'a\\'b' \"c/2"},
      {u"0x1G", "0x1 G"},
      {u"09 1E5 0.5", "09/4 1E5 0.5"},
      {u"/* x", "/* x/1"},
      {u"x = /a[/]b/gi.test(y)", "x = /a[/]b/gi . test ( y )"},
      {u"a / b", "a / b"},
  };
  for (const Case &c : cases) EXPECT_EQ(tokens(c.script), c.expected) << u16::toUtf8(c.script);
}

TEST_F(ScriptSyntax, MessagesStandAtTheTokenOrForTheWholeValueAtTheValue) {
  EXPECT_EQ(check(u"f(x))", true), std::string(rightParenthesis) + "@14+1");
  EXPECT_EQ(check(u"f(08)", true), std::string(badNumber) + "@12+2");
  // An unclosed bracket is known only at the end of the value, so the message covers the whole
  // value: column 10, length 2.
  EXPECT_EQ(check(u"f(", true), std::string(openParenthesis) + "@10+2");
  // Reads the message that the check just above left in the store.
  const MsgRecord *m = store->messageAt(1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->type, MsgRecord::typeError);
  EXPECT_EQ(u16::toUtf8(m->text.view()),
            "At least one left parenthesis without a matching right parenthesis was found in this value.");
  ASSERT_TRUE(m->category);
  EXPECT_EQ(u16::toUtf8(m->category->view()), "Script Syntax");
  // The returned ids are not needed; the call is made for the messages it stores. The open
  // parenthesis is reported too, but the string's message comes first.
  check(u"f('x");
  ASSERT_NE(store->messageAt(1), nullptr);
  EXPECT_EQ(u16::toUtf8(store->messageAt(1)->text.view()),
            "Could not find the end of a quoted string. Is there a missing or extra quote character?");
  check(u"f(1e2e3)");
  ASSERT_NE(store->messageAt(1), nullptr);
  // The message quotes the entire faulty token, 1e2e3, and not just the part up to the second
  // exponent.
  EXPECT_EQ(u16::toUtf8(store->messageAt(1)->text.view()), "Bad number '1e2e3'. Check number format and syntax.");
}

} // namespace
