// The id attribute check (runProgram 40), the ID inventory checks (80 and 90) and setValueString's kinds in
// validation runs: a small configuration's id program runs the check and the messages are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

constexpr const char16_t *html401 =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";

// Check 40 hangs on the id attribute and not on a tag, so an id on p, div or input reaches it in
// the same way. The program collects no values, so these tests see only what is said about a
// single value, not about repeated ones.
class IdValueChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_p() { }\nEND\n"
                     "category Test\n  active yes\n@category Test\n"
                     "tag p\n  end optional\n  attributes id\n"
                     "tag div\n  attributes id\n"
                     "tag input\n  end none\n  attributes id\n"
                     "attribute id\n  program <<END\nrunProgram(40);\nEND\n");
  }

  // Reduces a validation run to the messages of the id check. The HTML5 error has no number of its
  // own (id -1), so it is recognised by the words "ID value"; the others are recognised by their
  // number, 2006082300 being the lowest one expected here. Messages without a line are dropped. A
  // new message with a lower number would be lost without notice.
  std::vector<Msg> found(const std::u16string &document) {
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 0 && (m.id == -1 ? m.text.find(u"ID value") != std::u16string::npos : m.id >= 2006082300))
        out.push_back(m);
    return out;
  }
};

TEST_F(IdValueChecks, Html5Values) {
  // Four values, one message: "main" and "Main" may stand side by side, "1abc" may begin with a
  // digit, and only the white space in " x " breaks the HTML5 rule. The quoted value keeps its
  // spaces, so it is reported as written and not trimmed.
  auto messages = found(u"<!DOCTYPE html>\n<p id=\"main\">a<p id=\"Main\">b<p id=\" x \">c<p id=\"1abc\">d");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, -1);
  EXPECT_EQ(messages[0].text, u"The \" x \" ID value is an invalid HTML5 ID. HTML5 IDs must be at least one character "
                              u"and must not contain whitespace.");

  std::u16string dotted = u"<!DOCTYPE html>\n";
  // Gives "a.b0" to "a.b4", one per line. The digit is made by adding to '0', so the loop cannot
  // go past ten values without producing other characters.
  for (int i = 0; i < 5; ++i) dotted += u"<p id=\"a.b" + std::u16string(1, char16_t(u'0' + i)) + u"\">x\n";
  messages = found(dotted);
  // Five values qualify but the message has a limit of 3, so "a.b3" and "a.b4" stay silent and the
  // last message, at index 2, is the one for "a.b2".
  ASSERT_EQ(messages.size(), 3u) << markuptest::describe(messages);
  for (const Msg &m : messages) EXPECT_EQ(m.id, 2012012601);
  EXPECT_EQ(messages[2].text, u"The \"a.b2\" ID value contains one or more periods (.) or colons (:). While "
                              u"technically valid, these characters can have special meanings and their use may "
                              u"cause problems with JavaScript and CSS. This message is displayed up to 3 times.");
}

TEST_F(IdValueChecks, Html401Values) {
  const std::u16string prolog = std::u16string(html401);
  auto messages = found(prolog + u"<p id=\"1abc\">a\n<p id=\"1 abc\">b\n<p id=\"__aspX\">c\n<p id=\"_ab\">d\n"
                                 u"<p id=\"_1\">e\n");
  // One id per line keeps the messages in the order of this list. "1abc" and "1 abc" share a
  // number, "__aspX" has its own because of its beginning, and "_ab" gets the one for a leading
  // underscore. "_1" also begins with an underscore, but the digit after it puts it with "1abc".
  const std::vector<int64_t> expected{2006082302, 2006082302, 2006082300, 2006082301, 2006082302};
  ASSERT_EQ(messages.size(), expected.size()) << markuptest::describe(messages);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(messages[i].id, expected[i]) << i;
  EXPECT_EQ(messages[0].type, 2); // no white space: a warning
  // The same number as the message before it, but the white space in "1 abc" raises the type from
  // 2 to 1. The number alone therefore does not tell how serious the message is.
  EXPECT_EQ(messages[1].type, 1);
  EXPECT_NE(messages[2].text.find(u"Disabling this message will disable it only for values beginning with "
                                  u"\"__asp\" or \"_asp\"."),
            std::u16string::npos);
  EXPECT_EQ(messages[3].type, 2);
}

TEST_F(IdValueChecks, ViewStateOnlyOnInputsInAForeignDocumentWithoutDoctype) {
  // The alphabetic-start note is reached only where the HTML5 rules hold and the name test is HTML 4.01's: a foreign
  // document without DOCTYPE. Elsewhere "__VIEWSTATE" is accepted silently (HTML5) or gives U (HTML 4.01).
  auto messages = found(u"<!DOCTYPE html>\n<input id=\"__VIEWSTATE\"><div id=\"__VIEWSTATE\"></div>");
  EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);
  messages = found(std::u16string(html401) + u"<div id=\"__VIEWSTATE\"></div>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  // The number that "_ab" gets in the HTML 4.01 test: "__VIEWSTATE" is treated as any value with a
  // leading underscore, not as one of the "__asp" values.
  EXPECT_EQ(messages[0].id, 2006082301);
}

// Checks 80 and 90 answer from what a configuration program collected: the id program asks before it adds the value,
// and reports the answer in a message of its own.
class IdInventoryChecks : public markuptest::MarkupCheck {
protected:
  // Loads a configuration whose id attribute runs the given program, validates the document once
  // and returns the texts beginning with "used " in message order. The program must end with a
  // newline, because END is appended directly and has to start a line of its own. It must also
  // write a "used " message, or the call counts as a failure.
  std::vector<std::u16string> answers(const std::string &program, const std::u16string &document) {
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_p() { }\nEND\n"
                     "category Test\n  active yes\n@category Test\n"
                     "tag p\n  end optional\n  attributes id name\n"
                     "tag a\n  attributes id name\n"
                     "attribute name\n"
                     "attribute id\n  program <<END\n" + program + "END\n");
    std::vector<std::u16string> out;
    // The whole list is kept, not only the matches, so that the failure below can show what the
    // run gave instead.
    const auto all = check(document);
    for (const Msg &m : all)
      if (m.text.starts_with(u"used ")) out.push_back(m.text);
    // ADD_FAILURE does not leave the function: the caller still gets an empty vector and has to
    // check the size before it uses an index.
    if (out.empty()) ADD_FAILURE() << markuptest::describe(all);
    return out;
  }
};

TEST_F(IdInventoryChecks, UsedIgnoresCaseAndUsesTheIndexOfLongArrays) {
  // The order matters: $value is the input of check 80 and $idattused its answer, and the value is
  // added only after the answer has been reported. Added earlier, each id would find itself and
  // the first "main" would answer 1.
  const std::string program = "$value = CurrentAttValue;\nrunProgram(80);\n"
                              "Message(1, MSG_WARNING, \"used \" + $idattused);\n"
                              "addValue(\"idattusedarray\", CurrentAttValue, 3);\n";
  auto found = answers(program, u"<p id=\"main\">a<p id=\"Main\">b<p id=\"other\">c");
  EXPECT_EQ(found, (std::vector<std::u16string>{u"used 0", u"used 1", u"used 0"}));
  // Twenty values before the asked ones: the array is searched through its index, with the same answers.
  std::u16string many;
  // Makes the ids "va" to "vt", all different, so the array holds twenty values when the two asked
  // ones arrive.
  for (int i = 0; i < 20; ++i) many += u"<p id=\"v" + std::u16string(1, char16_t(u'a' + i)) + u"\">x";
  found = answers(program, many + u"<p id=\"VC\">y<p id=\"w\">z");
  // Twenty answers for the filling values and two for the asked ones, which are thus at 20 and 21.
  // "VC" finds "vc" although the case differs; "w" is only the beginning of no value and equal to
  // none, so it answers 0.
  ASSERT_EQ(found.size(), 22u);
  EXPECT_EQ(found[20], u"used 1");
  EXPECT_EQ(found[21], u"used 0");
}

TEST_F(IdInventoryChecks, InventoryTellsExactAndCaseInsensitiveUse) {
  // Check 90 compares with two collections: an array for exact use and a set that ignores case.
  // The set is made at the first id only; without the isSet test each id would empty it and the
  // second answer could never become 1. As with check 80, both collections get the value after the
  // question.
  const std::string program = "if (!isSet($idattusedarraynocase)) { $idattusedarraynocase.resetStringSetNoCase(); }\n"
                              "$value = CurrentAttValue;\nrunProgram(90);\n"
                              "Message(1, MSG_WARNING, \"used \" + $idattused + \" \" + $idattusednocase + \"|\" + "
                              "$idattused_extrainfo);\n"
                              "addValue(\"idattusedarraycase\", CurrentAttValue, 3);\n"
                              "$idattusedarraynocase.insert(CurrentAttValue);\n";
  const auto found = answers(program, u"<p id=\"main\">a\n<p id=\"Main\">b\n<a id=\"main\" name=\"n\">c</a>\n"
                                      u"<p id=\"x\">d\n<a id=\"x\" name=\"x\">e</a>");
  ASSERT_EQ(found.size(), 5u);
  // Each entry reads exact use, then use without regard to case. "Main" after "main" gives 0 1,
  // and the third element repeats "main" exactly and gives 1 1. What follows the bar is left open
  // by comparing only the beginnings. The vector hides the member function of the same name, so
  // the function has to be called before this line.
  const std::vector<std::u16string> answers{u"used 0 0|", u"used 0 1|", u"used 1 1|", u"used 0 0|", u"used 1 1|"};
  for (size_t i = 0; i < answers.size(); ++i) EXPECT_TRUE(found[i].starts_with(answers[i])) << i;
}

class DuplicateIds : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  }

  std::vector<Msg> duplicates(std::u16string_view body) {
    std::vector<Msg> out;
    const std::u16string document = u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n" +
                                    std::u16string(body) + u"\n</body></html>";
    for (const Msg &m : check(document))
      if (m.text.find(u"ID value is already used") != std::u16string::npos) out.push_back(m);
    return out;
  }
};

TEST_F(DuplicateIds, EachFurtherUseOfAnIdIsAnError) {
  const auto found = duplicates(u"<div id=\"main\">a</div><div id=\"Main\">b</div>\n<p id=\"main\">c</p>\n"
                                u"<span id=\"main\">d</span><span id=\"other\">e</span>");
  // Three elements use "main" but the first use is not reported, which leaves two errors. "Main"
  // differs in case and does not count as a duplicate.
  ASSERT_EQ(found.size(), 2u) << markuptest::describe(found);
  EXPECT_EQ(found[0].type, 1);
  // The second line of the body, after the two lines that the wrapper puts before it.
  EXPECT_EQ(found[0].line, 4);
  EXPECT_EQ(found[1].line, 5);
  EXPECT_EQ(found[0].text, u"The \"main\" ID value is already used by another element of this document. ID values "
                           u"must be unique within a document.");
  EXPECT_TRUE(duplicates(u"<div id=\"a\">a</div><div id=\"b\">b</div>").empty());
}

class SetValueStringKinds : public markuptest::MarkupCheck {};

TEST_F(SetValueStringKinds, AKindOutsideTheRangeEndsWithAnError) {
  // The value list drops 'ZOOM' because it repeats 'zoom' in another case, so value 26 reads as
  // two names joined by "and". The message after kind 99 is there to show whether the program goes
  // on past the bad call.
  useConfiguration("config\n  version checks test\n  functions <<END\n"
                   "function onStartTag_p() { setValueString(12, 'zoom', 'ZOOM', 'filter'); "
                   "Message(1, MSG_WARNING, getValueString(26)); setValueString(99, 'x'); Message(1, MSG_WARNING, 'after'); }\nEND\n"
                   "category Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  const auto messages = check(u"<p>x");
  bool listed = false, after = false, error = false;
  for (const Msg &m : messages) {
    listed = listed || m.text == u"\"zoom\" and \"filter\"";
    after = after || m.text == u"after";
    error = error || m.text.find(u"bad index for setValueString(): 99") != std::u16string::npos;
  }
  EXPECT_TRUE(listed) << markuptest::describe(messages);
  // The error ends the program, so the last message is never given, while the one written before
  // the bad call still is.
  EXPECT_FALSE(after) << markuptest::describe(messages);
  EXPECT_TRUE(error) << markuptest::describe(messages);
}

// A kind that writes into the configuration (10: the web-safe fonts that string check 19 reads) changes it for the
// rest of the document only: the next document on the configuration starts from the configuration as it was.
TEST_F(SetValueStringKinds, ConfigurationKindsArePutBackAfterTheDocument) {
  useConfiguration("config\n  version checks test\n  functions <<END\n"
                   "function onStartTag_p() { Message(1, MSG_WARNING, 'before ' + checkStringEx(0, 19, 'Zzfont')); "
                   "setValueString(10, 'Zzfont'); Message(1, MSG_WARNING, 'after ' + checkStringEx(0, 19, 'Zzfont')); }"
                   "\nEND\ncategory Test\n  active yes\n@category Test\ntag p\n  end optional\n");
  // The configuration is loaded once, before the loop. Loading it for each run would give "before
  // 0" even if the font written by the first run had stayed.
  for (int run = 0; run < 2; ++run) {
    std::vector<std::u16string> answers;
    for (const Msg &m : check(u"<p>x"))
      if (m.text.starts_with(u"before") || m.text.starts_with(u"after")) answers.push_back(m.text);
    // Both at one place: the later one first.
    EXPECT_EQ(answers, (std::vector<std::u16string>{u"after 1", u"before 0"})) << run;
  }
}

// Kind 1: the run's own advice on a missing space before the '/' of an empty-element tag, for that document only.
TEST_F(SetValueStringKinds, TheSlashAdviceOfKindOne) {
  api.setFlag(configuration, 1000, 0x100000, 1);
  const std::string rest = "category Test\n  active yes\n@category Test\ntag p\n  end optional\ntag br\n  end none\n";
  // The text is set at the start of validation, before the br tag is reached. The two
  // configurations differ only in this program, so the change of wording can come from nothing
  // else.
  useConfiguration("config\n  version checks test\n  start-validation <<END\nsetValueString(1, 'Own advice.');\nEND\n" +
                   rest);
  const auto advised = markuptest::containing(check(u"<p>a<br/>b"), u"Own advice.");
  EXPECT_EQ(advised.size(), 1u);
  useConfiguration("config\n  version checks test\n" + rest);
  const auto plain = markuptest::containing(check(u"<p>a<br/>b"), u"Consider adding a space character");
  EXPECT_EQ(plain.size(), 1u);
}

// Kinds 8 and 16: while the lists of category names or patterns are not empty, a message whose category is in none
// of them (or that has none) is filtered.
TEST_F(SetValueStringKinds, CategoryNamesAndPatternsKeepOnlyTheirMessages) {
  // Both categories are active, so a missing 'Other' message is due to the lists and not to the
  // category being switched off.
  const std::string rest = "category Test\n  active yes\ncategory Other\n  active yes\n@category Test\n"
                           "tag p\n  end optional\n";
  const std::string messages = "function onStartTag_p() { MessageEx(5, 2026010101, MSG_WARNING, 'Test', 'kept'); "
                               "MessageEx(5, 2026010102, MSG_WARNING, 'Other', 'other'); }\n";
  // Kind 8 takes a whole name and finds "Test" from 'test' despite the case. Kind 16 takes a
  // pattern that may match inside the name: 'es' is in "Test" but not in "Other".
  for (const char *call : {"setValueString(8, 'test');", "setValueString(16, 'es');"}) {
    useConfiguration("config\n  version checks test\n  functions <<END\n" + messages + "END\n"
                     "  start-validation <<END\n" + std::string(call) + "\nEND\n" + rest);
    const auto found = check(u"<p>x");
    EXPECT_FALSE(markuptest::containing(found, u"kept").empty()) << call << markuptest::describe(found);
    EXPECT_TRUE(markuptest::containing(found, u"other").empty()) << call << markuptest::describe(found);
  }
}

} // namespace
