// The input attribute checks (runProgram 72 and 92) and the accesskey and tabindex checks (19 and 31) in validation
// runs: a small configuration's start-tag programs set "inputtype" and run the checks, and the messages are read
// back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Runs the input, accesskey and tabindex checks on short documents and compares ids, places and
// texts of the messages. The list below declares just the elements and attributes these documents
// use; the start-tag functions added in SetUp() call the checks on each such element. Some checks
// look at one tag alone, such as a maxlength on a checkbox or a max below min. Others remember
// earlier elements of the run, such as accesskeys already used or the last tabindex, so the order
// of the elements in a document decides the expected result.
constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag p\n  end optional\n  attributes accesskey tabindex\n"
    "tag div\n  attributes accesskey tabindex\n"
    "tag button\n  attributes accesskey tabindex\n"
    "tag input\n  end none\n"
    "  attributes type maxlength size min max value accept alt checked accesskey tabindex class id\n"
    "attribute type\nattribute maxlength\nattribute size\nattribute min\nattribute max\nattribute value\n"
    "attribute accept\nattribute alt\nattribute checked\nattribute accesskey\nattribute tabindex\n"
    "attribute class\nattribute id\n";

class FormAndKeyboardChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information: the texts below are the short forms
    // The function keys() is shared by all four elements. For input, $inputtype has to be set
    // before programs 72 and 92 run. It starts as 4 for an input without type attribute and is
    // otherwise the result of looking up the type value, so that no value is left over from the
    // input before.
    useConfiguration(
        "config\n  version checks test\n  functions <<END\n"
        "function keys() { runProgram(19, 31); }\n"
        "function onStartTag_p() { keys(); }\n"
        "function onStartTag_div() { keys(); }\n"
        "function onStartTag_button() { keys(); }\n"
        "function onStartTag_input() {\n"
        "  $inputtype = 4;\n"
        "  if (hasAtt('type')) { $inputtype = checkStringEx(3, 27, getAttValue('type')); }\n"
        "  runProgram(72, 92);\n  keys();\n}\nEND\n" +
        std::string(elements));
  }

  // The numbered messages with a place (the notices of the document as a whole and the unknown elements of the
  // small configuration left out), in the order of their places.
  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    // Tests that expect a message with id -1 or one without a line have to call check() directly,
    // because both are dropped here.
    for (const Msg &m : check(document))
      if (m.line > 0 && m.id != -1) out.push_back(m);
    return out;
  }

  // Keeps order and repeats, so comparing the result with a list checks the sequence of the
  // messages as well as their number.
  static std::vector<int64_t> idsOf(const std::vector<Msg> &messages) {
    std::vector<int64_t> ids;
    for (const Msg &m : messages) ids.push_back(m.id);
    return ids;
  }
};

TEST_F(FormAndKeyboardChecks, AttributesThatDoNotApplyToTheType) {
  const std::u16string checkbox = u"<input type=\"checkbox\" maxlength=\"5\">";
  const std::u16string text =
      u"The \"maxlength\" attribute does not apply when type=\"checkbox\". This attribute applies to the following "
      u"input types: \"password\", \"email\", \"tel\", \"url\", \"search\", and \"text\". Remove this "
      u"\"maxlength\" attribute or change the input type to a type that allows it.";
  // The same text is an error (type 1) in HTML5 and a warning (type 2) in HTML 4.01. Column 24 is
  // where the attribute name begins: "<input " takes 7 columns and type="checkbox" with its space
  // 16 more.
  auto messages = check(u"<!DOCTYPE html>\n" + checkbox);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 2, 24, -1, text})) << markuptest::describe(messages);
  messages = check(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n" +
                   checkbox);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, -1, 2, 24, -1, text})) << markuptest::describe(messages);

  // The first and third input have no type attribute, so they are checked as text controls. The
  // message for accept says so in place of naming a type.
  messages = check(u"<input accept=\"image/*\"><input type=\"file\" value=\"x\"><input alt=\"a\">");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2018022704, 1, 8, -1,
                 u"The \"accept\" attribute does not apply for text type inputs (this control defaults to a text "
                 u"control because the type is not specified with the \"type\" attribute). This attribute applies "
                 u"only when type=\"file\". The \"accept\" attribute applies only to the file upload control. Remove "
                 u"this attribute or change the input type to type=\"file\"."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2018022702, -1, -1, -1,
                                                u"The \"value\" attribute does not apply when type=\"file\". This is "
                                                u"mainly due to security reasons;"}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2011090207, -1, -1, -1, u"The \"alt\" attribute"}))
      << markuptest::describe(messages);
}

TEST_F(FormAndKeyboardChecks, SizeOnNumberInputsIsANoticeUpToFiveTimes) {
  std::u16string document;
  // One input more than the limit of five, so the sixth must stay silent.
  for (int i = 0; i < 6; ++i) document += u"<input type=\"number\" size=\"10\">\n";
  const auto messages = found(document);
  ASSERT_EQ(messages.size(), 5u) << markuptest::describe(messages);
  for (const Msg &m : messages) EXPECT_EQ(m.id, 2018022604);
  EXPECT_EQ(messages[4].text,
            u"The \"maxlength\" and \"size\" attributes do not apply when type=\"number\" and shouldn't normally be "
            u"used. However, these attributes may be used to help legacy user agents that do not support "
            u"type=\"number\" to still render the text control with a useful width. This message is displayed up to "
            u"5 times.");
}

TEST_F(FormAndKeyboardChecks, RangesCompareThroughTheValueParsers) {
  // With min 5, max 1 and value 3 all three comparisons fail: 1 is below 5, 3 is above 1 and 3 is
  // below 5. The column is that of the value inside the quotes and not of the attribute name, 42
  // for max and 52 for value. The id attribute is named in the text.
  auto messages = found(u"<input type=\"number\" id=\"n\" min=\"5\" max=\"1\" value=\"3\">");
  EXPECT_TRUE(markuptest::hasMessage(
      messages,
      {1, 2013080702, 1, 42, 1, u"The \"max\" value is less than the \"min\" value on element <input> (with id=\"n\")."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2022110100, 1, 52, 1,
                 u"The \"value\" value is greater than the \"max\" value on element <input> (with id=\"n\")."}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages,
      {1, 2022110101, 1, 52, 1, u"The \"value\" value is less than the \"min\" value on element <input> (with id=\"n\")."}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages.size(), 3u);

  // Weeks are compared by year first: week 50 of 2023 is earlier than week 10 of 2024 although 50
  // is greater than 10.
  messages = found(u"<input type=\"week\" min=\"2024-W10\" max=\"2023-W50\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"The \"max\" value is less than the \"min\" value on element <input>.");
  // April has 30 days, so 2024-04-31 is no date and is not compared with min. The next line has
  // the valid date 2024-04-30, and there the range message appears.
  EXPECT_TRUE(found(u"<input type=\"date\" min=\"2024-05-01\" max=\"2024-04-31\">").empty());
  EXPECT_EQ(found(u"<input type=\"date\" min=\"2024-05-01\" max=\"2024-04-30\">").size(), 1u);
  EXPECT_TRUE(found(u"<input type=\"number\" min=\"1\" max=\"5\" value=\"3\">").empty());
}

TEST_F(FormAndKeyboardChecks, AccesskeyTokens) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  auto messages =
      found(u"<!DOCTYPE html>\n<p accesskey=\"a b a\">x\n<p accesskey=\" s\">y\n<p accesskey=\"  \">z\n"
            u"<p accesskey=\"ab\">w\n<p accesskey=\"S\">v\n<p accesskey=\"A a\">u\n");
  // Line 2: M and R (same place); 3: L; 4: L without keys; 5: T only; 6: S repeats s; 7: M only (no R for A a).
  const std::vector<int64_t> expected{2011091600, 2021061002, 2011091602, 2012012501,
                                      2012012500, 2003020300, 2011091600};
  EXPECT_EQ(idsOf(messages), expected) << markuptest::describe(messages);
  ASSERT_EQ(messages.size(), expected.size());
  std::swap(messages[0], messages[1]);
  EXPECT_EQ(messages[0].text, u"The \"accesskey\" value contains the following duplicate token(s): \"a\". Tokens must be unique.");
  EXPECT_EQ(messages[0].line, 2);
  EXPECT_EQ(messages[0].column, 15);
  EXPECT_EQ(messages[1].text, u"The value for the \"accesskey\" attribute contains more than one accesskey. Support for "
                              u"multiple accesskeys varies among browsers. This message is displayed up to 3 times.");
  EXPECT_EQ(messages[3].text, u"The \"accesskey\" value begins with one or more space characters. These space "
                              u"characters should be removed. The value also contains no valid accesskeys.");
  EXPECT_EQ(messages[5].text, u"The accesskey=\"S\" attribute has already been used (this is use #2). Most browsers do "
                              u"not support duplicate accesskey values. This message is displayed up to 3 times for "
                              u"this accesskey.");
}

TEST_F(FormAndKeyboardChecks, AccesskeyNoticeAndSeveralKeysOutsideHtml5) {
  const std::u16string doctype =
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";
  // The result of check() is read unfiltered, since found() would drop a notice that has no line.
  // The second expected message is the warning form for several keys, with a sentence on documents
  // before HTML5 and a limit of three.
  auto messages = check(doctype + u"<p accesskey=\"a b\">x");
  EXPECT_TRUE(markuptest::hasMessage(messages, {3, 2008060900, -1, -1, -1,
                                                u"This document uses accesskeys. It is important to be aware of the "
                                                u"limitations and problems with accesskeys. Visit "}))
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {2, 2011091601, 2, 15, -1,
                 u"The value for the \"accesskey\" attribute contains more than one accesskey. Support for multiple "
                 u"accesskeys varies among browsers. Note that this does not appear to be an HTML5 document, and "
                 u"specifying multiple accesskeys is not technically valid in pre-HTML5 documents. This message is "
                 u"displayed up to 3 times."}))
      << markuptest::describe(messages);
}

// In standards-compliant mode several keys outside HTML5 are an error, every time.
TEST_F(FormAndKeyboardChecks, SeveralKeysOutsideHtml5AreAnErrorInStandardsMode) {
  std::u16string document =
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";
  // Five elements are more than the three that the warning form allows, so five errors show that
  // no limit applies in this mode.
  for (int i = 0; i < 5; ++i) document += u"<p accesskey=\"a b\">x\n";
  // The start program switches the run to standards-compliant mode (run flag 1).
  useConfiguration("config\n  version checks test\n  functions <<END\nfunction onStartTag_p() { runProgram(19); }\n"
                   "END\n  start-validation <<END\nsetValueInt(6, 1);\nEND\n" + std::string(elements));
  const auto messages = check(document);
  const auto several = markuptest::containing(messages, u"contains more than one accesskey");
  ASSERT_EQ(several.size(), 5u) << markuptest::describe(messages);
  for (const Msg &m : several) {
    EXPECT_EQ(m.type, 1);
    EXPECT_EQ(m.id, 2021061000);
    // The text must not announce a limit either.
    EXPECT_EQ(m.text.find(u"displayed up to"), std::u16string::npos);
  }
}

TEST_F(FormAndKeyboardChecks, KeysRepeatAcrossTheDocumentWithoutRegardToCase) {
  std::u16string document = u"<!DOCTYPE html>\n";
  // The pair U+03B1 and U+0391 is a small and a capital Greek alpha, so ignoring case has to reach
  // beyond ASCII. U+1F600 takes two UTF-16 units and must still count as one key.
  for (const char16_t *key : {u"s", u"S", u"s", u"s", u"s", u"s", u"\u03b1", u"\u0391", u"\U0001F600", u"\U0001F600"})
    document += u"<p accesskey=\"" + std::u16string(key) + u"\">x\n";
  const auto messages = found(document);
  std::vector<std::u16string> texts;
  // Cuts each text before its second sentence, so that the list below holds just the key and the
  // number of the use. A text without ". Most" would stay whole, because find() then returns npos.
  for (const Msg &m : messages) texts.push_back(m.text.substr(0, m.text.find(u". Most")));
  // The six s keys give four messages. The use number runs on across both cases, but the limit of
  // three is counted for the key as written: "S" takes use #2, "s" takes #3 to #5, and use #6 is
  // silent. The texts for the Greek letter and the emoji carry no use number.
  const std::vector<std::u16string> expected{
      u"The accesskey=\"S\" attribute has already been used (this is use #2)",
      u"The accesskey=\"s\" attribute has already been used (this is use #3)",
      u"The accesskey=\"s\" attribute has already been used (this is use #4)",
      u"The accesskey=\"s\" attribute has already been used (this is use #5)",
      u"The accesskey=\"\u0391\" attribute has already been used",
      u"The accesskey=\"\U0001F600\" attribute has already been used",
  };
  EXPECT_EQ(texts, expected) << markuptest::describe(messages);
}

TEST_F(FormAndKeyboardChecks, TabindexOrderAndRepeats) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  // The order is judged among positive values. After 3, the 1 is out of order; 2 after 1 and 2
  // after 2 are not. The -1 and the 0 in between give no order message and do not reset the
  // sequence.
  const auto messages = found(u"<!DOCTYPE html>\n<div tabindex=\"3\">a</div><div tabindex=\"1\">b</div>"
                              u"<button tabindex=\"-1\">c</button><div tabindex=\"2\">d</div><div tabindex=\"2\">e</div>"
                              u"<button tabindex=\"0\">f</button><div tabindex=\"5px\">g</div><div tabindex=\"5\">h</div>");
  // P for 3, O and P for 1, G for -1 on the button, P for the first 2 (the third and last P), D for the second 2, Z for the
  // button; "5px" counts as 5 (the order goes on) and "5" is a value text of its own.
  const std::vector<int64_t> expected{2021052405, 2012030705, 2021052405, 2021061100,
                                      2021052405, 2004071200, 2022022402};
  EXPECT_EQ(idsOf(messages), expected) << markuptest::describe(messages);
  ASSERT_EQ(messages.size(), expected.size());
  // The text quotes the tabindex before this one, here the 3 of the first div.
  EXPECT_EQ(messages[1].text, u"Ensure that the tab order follows logical relationships and sequences in the content "
                              u"[A, 2.4.3; F44]. The tabindex sequence appears to be out-of-order. The last tabindex used (before this "
                              u"one) was \"3\".");
  api.setFlag(configuration, 1035, 1, 0); // WCAG 2.0 off: the order message without its checkpoint
  // The flag takes effect on this new run, where the order message has id 2012030706 instead of
  // 2012030705. Column 41 is the 1 inside the quotes of the second div.
  const auto withoutWcag20 = found(u"<div tabindex=\"3\">a</div><div tabindex=\"1\">b</div>");
  EXPECT_TRUE(markuptest::hasMessage(withoutWcag20, {2, 2012030706, 1, 41, 1,
                                                     u"Ensure that the tab order follows logical relationships and "
                                                     u"sequences in the content. The tabindex sequence"}))
      << markuptest::describe(withoutWcag20);
  // On an element that is not focusable by itself (a focus target of scripts and skip links) -1 takes nothing out of
  // the tab order.
  EXPECT_EQ(markuptest::countMessages(found(u"<div tabindex=\"-1\">c</div><p tabindex=\"-1\">d"), {2, 2021061100, -1, -1, -1}),
            0u);
  // The vector still holds the messages of the first run, made with WCAG 2.0 on; the later runs
  // returned their own.
  EXPECT_EQ(messages[5].text, u"The tabindex \"2\" has already been used. While this is valid, it may not be what is "
                              u"intended. Note that identical tabindex values are navigated in the order in which they "
                              u"appear in the character stream. This message is displayed only once for this tabindex "
                              u"value.");
}

} // namespace
