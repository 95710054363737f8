// ID references (runProgram 70, 71), progress and meter values (73, 74), area coordinates (17), class names and
// attribute value notes (86, 100, 44, 37, 39) and presentation and body colours (13, 14, 51) in validation runs: a
// small configuration's programs run the checks and the messages are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// The configuration; startValidation is the start-validation program's body.
std::string configurationSource(const std::string &startValidation = "") {
  // The text is a complete configuration in which the tag and attribute programs decide which
  // check runs where. Attribute programs record what was used, such as $labelforattused,
  // $listattused and datalistidarray, and references are then checked by runProgram 21 and 70 at
  // the start tags and 71 in end-validation. The id program stores only the ids of datalist
  // elements. A non-empty startValidation is wrapped in its own block and must end with a newline,
  // because the closing END is appended directly and has to stand on its own line.
  return "config\n  version checks test\n  functions <<END\n"
    "function onStartTag_p() { }\nEND\n"
    "  end-validation <<END\nrunProgram(71);\nEND\n" +
    (startValidation.empty() ? std::string() : "  start-validation <<END\n" + startValidation + "END\n") +
    "category Test\n  active yes\n@category Test\n"
    "tag html\ntag head\n"
    "tag p\n  end optional\n  attributes id class title ng-click\n"
    "tag input\n  end none\n  attributes id list form type\n"
    "  start-program <<END\nrunProgram(21, 70);\nEND\n"
    "tag label\n  attributes for\n  start-program <<END\nrunProgram(21);\nEND\n"
    "tag datalist\n  attributes id\n"
    "tag progress\n  attributes value max\n  start-program <<END\nrunProgram(21, 73);\nEND\n"
    "tag meter\n  attributes value min max low high optimum\n  start-program <<END\nrunProgram(21, 74);\nEND\n"
    "tag area\n  end none\n  attributes coords shape\n  start-program <<END\nrunProgram(17);\nEND\n"
    "tag meta\n  end none\n  attributes http-equiv content\n"
    "  start-program <<END\nrunProgram(37);\nMessage(1, MSG_COMMENT, 'url ' + $runprogram37url);\nEND\n"
    "tag body\n  attributes bgcolor text link alink vlink\n  start-program <<END\nrunProgram(51);\nEND\n"
    "tag b\n  start-program <<END\nrunProgram(14);\nEND\n"
    "tag i\n  start-program <<END\nrunProgram(14);\nEND\n"
    "tag tt\n  start-program <<END\nrunProgram(14);\nEND\n"
    "tag span\n  start-program <<END\nrunProgram(14);\nEND\n"
    "attribute id\n  program <<END\n"
    "if (stricmp(getTagName(), 'datalist') == 0) { addValue('datalistidarray', CurrentAttValue, 3); }\nEND\n"
    "attribute class\n  program <<END\nrunProgram(86);\nMessage(1, MSG_COMMENT, 'classes ' + $classattusedcount);\nEND\n"
    "attribute title\n  program <<END\nrunProgram(44);\nEND\n"
    "attribute ng-click\n  program <<END\nrunProgram(100);\nEND\n"
    "attribute for\n  program <<END\n$labelforattused = 1;\nEND\n"
    "attribute list\n  program <<END\n$listattused = 1;\nEND\n"
    "attribute form\nattribute type\nattribute value\nattribute max\nattribute min\nattribute low\n"
    "attribute high\nattribute optimum\nattribute coords\nattribute shape\nattribute http-equiv\n"
    "attribute content\nattribute bgcolor\nattribute text\nattribute link\nattribute alink\nattribute vlink\n";
}

// GoogleTest builds a new fixture for each test, so SetUp loads the configuration again before
// each one. A test that needs another configuration calls useConfiguration a second time, as
// CustomAttributeNamesInStandardsMode does.
class ValueNoteChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    useConfiguration(configurationSource());
  }

  // The messages of the document with a place, without the configuration's own comments unless asked.
  std::vector<Msg> found(const std::u16string &document, int64_t firstId = 0) {
    std::vector<Msg> out;
    for (const Msg &m : check(u"<!DOCTYPE html>\n" + document))
      if (m.line > 0 && (m.id == -1 || m.id >= firstId) && m.type != 3) out.push_back(m);
    return out;
  }
  // Keeps the order of the messages, so comparing with an expected vector checks order and
  // duplicates as well as the ids.
  std::vector<int64_t> ids(const std::vector<Msg> &messages) {
    std::vector<int64_t> out;
    for (const Msg &m : messages) out.push_back(m.id);
    return out;
  }
};

TEST_F(ValueNoteChecks, LabelReferencesAreCaseSensitiveAndTwiceWithWcag22) {
  // The first label's "Name" differs from the id "name" only in case and is reported; the second
  // matches exactly and is not. A comparison that ignored case would give no message at all.
  auto messages = found(u"<input id=\"name\"><label for=\"Name\">x</label><label for=\"name\">y</label>", 2000000000);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2009101402);
  EXPECT_EQ(messages[0].text, u"Bad reference. The \"Name\" ID reference for this <label> tag appears to reference a "
                              u"nonexistent labelable element.");

  // With these flags on, the one bad reference yields two messages: the plain one, 2009101402, and
  // 2011031700, which cites the accessibility guideline.
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 0x1 | 0x400, 1);
  messages = found(u"<input id=\"name\"><label for=\"Name\">x</label>", 2000000000);
  // At one place the later message comes first.
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2011031700, 2009101402})) << markuptest::describe(messages);
  // The text is UTF-16, so the failure output narrows it one code unit at a time; that is readable
  // here because the message is ASCII.
  const std::u16string &text = messages[0].text;
  EXPECT_NE(text.find(u"labelable element. [A, 1.3.1; F17, F62]. Visit https://www.w3.org/TR/2008/"),
            std::u16string::npos)
      << std::string(text.begin(), text.end());
  EXPECT_NE(text.find(u"F62.html for more information."), std::u16string::npos);
  // The citation must name 1.3.1 but not 4.1.1, so a change to the list of cited criteria shows up
  // here.
  EXPECT_EQ(text.find(u"4.1.1"), std::u16string::npos);
}

// Each spelling of a referring element's name is checked, and none inside svg or math.
TEST_F(ValueNoteChecks, LabelReferencesOfEverySpellingOutsideSvgAndMath) {
  // Only "a" exists as an id. The labels for b, c and f must be reported although they are spelled
  // LABEL, label and lAbel; "Label" for a is satisfied, and d and e are skipped because they sit
  // inside svg and math.
  const auto messages = found(u"<input id=\"a\"><LABEL for=\"b\">x</LABEL><label for=\"c\">y</label>"
                              u"<Label for=\"a\">z</Label><svg><label for=\"d\">s</label></svg>"
                              u"<math><label for=\"e\">m</label></math><lAbel for=\"f\">w</lAbel>",
                              2000000000);
  // Collects one letter for each reported reference, in message order. The final comparison with
  // "bcf" thus fails on a missing, extra, repeated or misplaced report.
  std::u16string named;
  for (const Msg &m : messages) {
    if (m.id != 2009101402) continue;
    for (const char16_t *value : {u"a", u"b", u"c", u"d", u"e", u"f"})
      if (m.text.find(u"The \"" + std::u16string(value) + u"\" ID reference") != std::u16string::npos) named += value;
  }
  EXPECT_EQ(named, u"bcf") << markuptest::describe(messages);
}

TEST_F(ValueNoteChecks, ListReferenceNeedsTheAttributeAndADatalist) {
  // The datalist has the id "d", so list="d" is satisfied and only list="e" is reported.
  auto messages = found(u"<datalist id=\"d\"></datalist><input list=\"d\"><input list=\"e\">", 2000000000);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2009102200})) << markuptest::describe(messages);
  // The message names both the missing id and the referring tag, which ties it to the second
  // input.
  EXPECT_NE(messages[0].text.find(u"\"e\" ID reference for this <input> tag"), std::u16string::npos);
}

// These cases call found without a lower bound, so a message with any id counts, and a case with
// an empty list demands a document free of messages other than type 3.
TEST_F(ValueNoteChecks, ProgressAndMeterValues) {
  struct Case {
    const char16_t *document;
    std::vector<std::u16string> texts; // the beginnings of the messages, in order
  };
  // The cases cover the defaults as well as explicit limits. A progress value of 2 is too large
  // without max, since the limit is then 1.0, and fits under max="3"; max="abc" is no number, so
  // the limit is 1.0 again. For meter, -1 is below the default minimum of 0 but allowed with
  // min="-5". An unreadable min="x" draws no message and leaves 0.6 and 0.5 acceptable. Numbers
  // inside the messages have two decimals, so 0.8 is shown as 0.80.
  const Case cases[] = {
      {u"<progress value=\"2\"></progress>",
       {u"The value of the \"value\" attribute must be equal to or less than 1.0 because"}},
      {u"<progress value=\"2\" max=\"3\"></progress>", {}},
      {u"<progress value=\"2\" max=\"abc\"></progress>", {u"The value of the \"value\" attribute must be equal to or "
                                                          u"less than 1.0"}},
      {u"<progress value=\"4\" max=\"3\"></progress>",
       {u"The value of the \"value\" attribute must be equal to or less than the value of the \"max\" attribute."}},
      {u"<meter low=\"0.8\" high=\"0.2\" value=\"0.5\"></meter>",
       {u"The value of the \"low\" attribute (0.80) must be less than or equal to the value of the \"high\" attribute "
        u"(0.20)."}},
      {u"<meter></meter>", {u"The <meter> element must have a \"value\" attribute."}},
      {u"<meter value=\"-1\"></meter>", {u"The value of the \"value\" attribute must be greater than or equal to 0"}},
      {u"<meter value=\"-1\" min=\"-5\"></meter>", {}},
      {u"<meter value=\"5\" max=\"10\" optimum=\"12\"></meter>",
       {u"The value of the \"optimum\" attribute must be less than or equal to the \"max\" value (10.00)."}},
      {u"<meter value=\"0.6\" min=\"x\" low=\"0.5\"></meter>", {}},
  };
  for (const Case &c : cases) {
    const auto messages = found(c.document);
    // The count must be asserted, not just expected: the loop below indexes messages by the
    // position in c.texts and would run past the end if there were fewer.
    ASSERT_EQ(messages.size(), c.texts.size()) << std::string(c.document, c.document + 20) << "\n"
                                               << markuptest::describe(messages);
    for (size_t i = 0; i < c.texts.size(); ++i) {
      // Only the beginning is compared, so an expected text may stop before any explanation that
      // follows.
      EXPECT_EQ(messages[i].text.substr(0, c.texts[i].size()), c.texts[i]) << markuptest::describe(messages);
      EXPECT_EQ(messages[i].type, 1);
    }
  }
}

TEST_F(ValueNoteChecks, AreaCoordinates) {
  struct Case {
    const char16_t *attributes;
    std::vector<int64_t> ids;
  };
  // Without a shape the values are read as a rectangle. In "10,0,0,10" the left x of 10 lies
  // beyond the right x of 0. The circle "5,5,-3" has a negative radius. Five values for a polygon
  // are an odd count; four are even but make only two points, and get the same id. An empty value
  // and a non-numeric one each get two messages, and "a, 1" is checked even with the shape
  // "default".
  const Case cases[] = {
      {u"coords=\"0,0,10,10\"", {}},
      {u"coords=\"10,0,0,10\" shape=\"rect\"", {2013072504}},
      {u"coords=\"0, 0, 10, 10\"", {2003013000}},
      {u"coords=\"5,5,-3\" shape=\"circle\"", {2013072503}},
      {u"coords=\"1,2,3,4,5\" shape=\"poly\"", {2003013002}},
      {u"coords=\"1,2,3,4\" shape=\"poly\"", {2003013002}},
      {u"coords=\"\" shape=\"circle\"", {2003013002, 2003013001}}, // at one place: the later first
      {u"coords=\"a, 1\" shape=\"default\"", {2003013000, 2003013001}},
  };
  for (const Case &c : cases) {
    const auto messages = found(u"<area " + std::u16string(c.attributes) + u">", 2000000000);
    EXPECT_EQ(ids(messages), c.ids) << std::string(c.attributes, c.attributes + 10) << "\n"
                                    << markuptest::describe(messages);
  }
  // With shape omitted the message must still explain the rectangle format, and say that a
  // rectangle is the default.
  auto messages = found(u"<area coords=\"0, 0, 10, 10\">", 2000000000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find(u"(e.g. no space characters). For rectangles (a rectangle is the default when the "
                                  u"\"shape\" attribute is omitted), the value for the \"coords\" attribute should be "
                                  u"in the following format: \"left-x,top-y,right-x,bottom-y\"."),
            std::u16string::npos);
  // Splitting an empty value at commas gives one empty item, not zero, which is why the message
  // says "it only has 1".
  messages = found(u"<area coords=\"\" shape=\"circle\">", 2000000000);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].text.find(u"exactly three values separated by commas (it only has 1)."), std::u16string::npos);
  messages = found(u"<area coords=\"1,2,3,4,5\" shape=\"poly\">", 2000000000);
  EXPECT_NE(messages[0].text.find(u"an even number of values separated by commas (it has 5)."), std::u16string::npos);
  // An unknown shape does not stop the integer check: "a" is reported in the second message, after
  // the one about the space.
  messages = found(u"<area coords=\"a, 1\" shape=\"other\">", 2000000000);
  ASSERT_EQ(messages.size(), 2u);
  // Full equality, so the text must end after the quoted value with no format hint added.
  EXPECT_EQ(messages[1].text, u"The value for the \"coords\" attribute contains an invalid integer \"a\".");
}

TEST_F(ValueNoteChecks, ClassValues) {
  std::u16string empties;
  // Seven paragraphs: the second has a class of three spaces, the other six an empty one.
  for (int i = 0; i < 7; ++i) empties += i == 1 ? u"<p class=\"   \">x" : u"<p class=\"\">x";
  auto messages = found(empties, 2000000000);
  // Empty and whitespace-only values share one limit of five. With a limit for each wording there
  // would be six messages here: five for the empty values and one for the blank one.
  ASSERT_EQ(messages.size(), 5u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"The value for the \"class\" attribute is empty. This message is displayed up to 5 "
                              u"times.");
  // 61 is the length of the expected sentence, so whatever follows it in the message is not
  // compared.
  EXPECT_EQ(messages[1].text.substr(0, 61), u"The value for the \"class\" attribute contains only whitespace.");
  EXPECT_EQ(messages[0].type, 4);
  // The count goes on past the display limit.
  EXPECT_FALSE(markuptest::containing(check(u"<!DOCTYPE html>\n" + empties), u"classes 7").empty());

  // Eight values give only five messages, so the list also pins down which ones stay quiet. The
  // leading dot is reported three times and the style declaration twice, both within the limit of
  // five, so nothing here is missing because of the limit. The last value shows that a blank and a
  // tab before the dot do not hide it.
  messages = found(u"<p class=\".menu\">a<p class=\".\">b<p class=\".x\tother\">c<p class=\"color: red\">d"
                   u"<p class=\".x color:red\">e<p class=\":x\">f<p class=\"a:b\">g<p class=\" \t.lead\">h",
                   2000000000);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2024022800, 2012013102, 2012013102, 2024022800, 2024022800}))
      << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"Perhaps the class name \".menu\" should be \"menu\" instead? This message is "
                              u"displayed up to 5 times.");
  EXPECT_EQ(messages[0].type, 2);
  // Full equality: unlike the note about the dot, this text carries no sentence about a display
  // limit.
  EXPECT_EQ(messages[1].text, u"It appears that style declaration(s) may be contained in the value of the \"class\" "
                              u"attribute. Perhaps this \"class\" attribute should be \"style\" instead? Style "
                              u"declarations should not be in \"class\" attributes.");
}

// The check reads the tag's first class attribute, whatever its case and place among the attributes.
TEST_F(ValueNoteChecks, ClassValueOfTheFirstClassAttribute) {
  // The class attribute comes second in one tag, and between two others in the next, with the
  // spellings CLASS and Class; both values are still found, the first giving the dot note and the
  // second the note on an empty value.
  auto messages = found(u"<p title=\"t\" CLASS=\".menu\">a<p id=\"x\" Class=\"\" title=\"u\">b", 2000000000);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2024022800, 2012020200})) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].line, 2);
  // Two class attributes: the value of the first is the one read (no note on the empty second one).
  messages = found(u"<p title=\"t\" class=\".menu\" CLASS=\"\">a", 2000000000);
  // The -1 entry appears only in this document, where the attribute is repeated; found lets it
  // through despite the lower bound.
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{-1, 2024022800})) << markuptest::describe(messages);
  // Column 21 is the first character of the value, the dot in class=".menu", counted from 1 at the
  // tag's opening bracket. The second attribute starts further right, so the column proves which
  // value was read.
  EXPECT_EQ(messages[1].column, 21);
}

TEST_F(ValueNoteChecks, CustomAttributeNamesInStandardsMode) {
  // By default the custom name passes without a message, although it lacks the "data-" prefix.
  auto messages = found(u"<p ng-click=\"go()\">x", 2000000000);
  EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);
  // Standards-compliant mode: run flag 1, which the start-validation program sets.
  useConfiguration(configurationSource("setValueInt(6, 1);\n"));
  // The document is the same as before, so the message can come only from the flag set by the new
  // configuration.
  messages = found(u"<p ng-click=\"go()\">x", 2000000000);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"For standards compliance, this attribute name should begin with \"data-\". For "
                              u"example, use the attribute name \"data-ng-click\" instead.");
}

TEST_F(ValueNoteChecks, TagsInTitleAndMetaRefresh) {
  // The first title holds a literal tag and is reported. The second writes the brackets as
  // character references and is not, so the check must look at the value as written, before
  // references are decoded.
  auto messages = found(u"<p title=\"a <b>bold</b> word\">x<p title=\"a &lt;b&gt; word\">y", 2000000000);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2008121501})) << markuptest::describe(messages);
  EXPECT_NE(messages[0].text.find(u"(such as <b>)"), std::u16string::npos);

  // The meta program reports $runprogram37url in a comment, and check is used because found would
  // drop it. "Refresh" with a capital must be recognised too. The second meta has no URL and must
  // give an empty one: if the variable kept its old value, "next.html" would appear twice.
  std::vector<std::u16string> urls;
  for (const Msg &m : check(u"<!DOCTYPE html>\n<meta http-equiv=\"Refresh\" content=\"5;URL=next.html\">"
                            u"<meta http-equiv=\"refresh\" content=\"5\">"))
    if (m.text.starts_with(u"url ")) urls.push_back(m.text);
  EXPECT_EQ(urls, (std::vector<std::u16string>{u"url next.html", u"url "}));
}

TEST_F(ValueNoteChecks, PresentationalElementsOncePerKind) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  auto messages = found(u"<p><b>a</b><b>b</b><i>c</i><tt>d</tt><span>e</span>", 2000000000);
  // In the order of their places, the later message first at one place.
  // An element obsolete in HTML5 has the obsolete element's error in an HTML5 document (one is assumed here), which
  // says the same: the one message of the other elements is the span's.
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2003012802, 2011091307, 2011091306})) << markuptest::describe(messages);
  EXPECT_NE(messages[0].text.find(u"The <span> element is a presentational element."), std::u16string::npos);
  // With the span alone and the same flags one message is left, so the other two ids above come
  // with the elements before it. The text goes straight from the span's sentence to "Elements",
  // naming no further element.
  messages = found(u"<p><span>e</span>", 2000000000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].text.find(u"The <span> element is a presentational element. Elements"), std::u16string::npos);
}

TEST_F(ValueNoteChecks, BodyColoursAndContrast) {
  api.setFlag(configuration, 1021, 0x100000 | 0x200000 | 0x2000000, 1);
  api.setFlag(configuration, 1035, 0x1 | 0x4, 1);
  // Each channel of #777777 is 119, so the difference from white is 3 * (255 - 119) = 408, the
  // number in the message. Its contrast with white is 4.48:1, just under 4.5 but above the 3 for
  // large text. The black link colours differ by 765 and have a contrast of 21:1, so only the text
  // colour is reported.
  auto messages = found(u"<body bgcolor=\"#fff\" text=\"#777777\" link=\"#000\" alink=\"#000\" vlink=\"#000\">x"
                        u"</body>",
                        2000000000);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2009082707, 2009081203})) << markuptest::describe(messages);
  // Two messages share one place, so the contrast message, raised later, is at index 0 and the
  // colour difference at index 1. The two spaces before the bracket are part of the text.
  EXPECT_EQ(messages[1].text.substr(0, 95), u"The color difference between the background color (#FFFFFF) and \"text\" "
                                            u"color  (#777777) is 408.");
  EXPECT_NE(messages[0].text.find(u"is 4.48:1. This is below the recommended minimum of 4.5:1 to conform with level "
                                  u"AA [AA, 1.4.3]. Contrast ratio is OK for large-scale text (at least 3:1). "),
            std::u16string::npos);

  // Colour names and rgb() are accepted beside hex values. "#12345" has five digits and is no
  // valid colour; these checks pass over it without a message.
  messages = found(u"<body bgcolor=\"white\" text=\"black\" link=\"#12345\" alink=\"rgb(0,0,0)\" vlink=\"#000\">x</body>",
                   2000000000);
  EXPECT_TRUE(messages.empty()) << markuptest::describe(messages);

  // A background without the other four colours gets its own message, and no contrast is reported
  // since there is nothing to compare it with.
  messages = found(u"<body bgcolor=\"#fff\">x</body>", 2000000000);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2011032202})) << markuptest::describe(messages);

  // #767676 on white: 4.54, no AA; with AAA the AAA message and the 4.5 sentence.
  api.setFlag(configuration, 1035, 0x8, 1);
  // The contrast of 4.54:1 passes the 4.5 for AA but misses the 7 for AAA. The lower bound is
  // raised to 2009082700 to leave out the colour difference message, 2009081203, which this test
  // has covered above.
  messages = found(u"<body bgcolor=\"#fff\" text=\"#767676\" link=\"#000\" alink=\"#000\" vlink=\"#000\">x</body>",
                   2009082700);
  ASSERT_EQ(ids(messages), (std::vector<int64_t>{2009082709})) << markuptest::describe(messages);
  EXPECT_NE(messages[0].text.find(u"Contrast ratio is OK for large-scale text (at least 4.5:1)."), std::u16string::npos);
}

// The default configuration runs the checks: label references against the labelable elements' IDs.
class DefaultValueNotes : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0);
    // Tests on this fixture call check directly, without the filter in found, so each picks its
    // messages out of the full list by id or by place.
    useDefaultConfiguration();
  }
};

TEST_F(DefaultValueNotes, LabelReferences) {
  // Three labels, two bad references: "n" points to a text input, "h" to a hidden input, which
  // cannot be labelled, and "x" to nothing, since the progress element has no id.
  const auto messages =
      check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n<form action=\"/send\"><p>"
            u"<label for=\"n\">N</label> <input id=\"n\" name=\"n\" type=\"text\"><label for=\"h\">H</label>"
            u"<input id=\"h\" name=\"h\" type=\"hidden\"><label for=\"x\">X</label><progress value=\"2\">p</progress></p></form>\n</body></html>\n");
  std::vector<std::u16string> references;
  // Selecting by id keeps other messages out of the count, such as one for the progress value of
  // 2, which is above the default maximum.
  for (const Msg &m : messages)
    if (m.id == 2009101402) references.push_back(m.text);
  EXPECT_EQ(references.size(), 2u) << markuptest::describe(messages);
}

// An id value with white space gets the ID check's message alone (H5, or H4 in HTML 4.01); a blank one the value
// rule's.
TEST_F(DefaultValueNotes, AnIdWithWhiteSpaceGetsOneError) {
  const std::u16string body = u"<html lang=\"en\"><head><title>t</title></head><body>\n<p id=\"a b\">x</p>"
                              u"<p id=\"  \">z</p></body></html>\n";
  for (const std::u16string &prolog : {std::u16string(u"<!DOCTYPE html>\n"),
                                      std::u16string(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                                     u"\"http://www.w3.org/TR/html4/strict.dtd\">\n")}) {
    const auto messages = check(prolog + body);
    std::vector<Msg> first, second;
    // Errors are sorted by place: column 8 is the value "a b", and a later column on that line
    // belongs to the second paragraph, with the blank id. Messages that are not of type 1 are
    // ignored.
    for (const Msg &m : messages) {
      if (m.type == 1 && m.line == 3 && m.column == 8) first.push_back(m);
      if (m.type == 1 && m.line == 3 && m.column > 8) second.push_back(m);
    }
    ASSERT_EQ(first.size(), 1u) << markuptest::describe(messages);
    // The wording depends on the doctype, so either beginning is accepted for both documents.
    EXPECT_TRUE(first[0].text.find(u"HTML5 ID") != std::u16string::npos ||
                first[0].text.starts_with(u"HTML 4.01 (but not HTML5)"))
        << markuptest::describe(messages);
    ASSERT_EQ(second.size(), 1u) << markuptest::describe(messages);
    EXPECT_NE(second[0].text.find(u"must not contain only whitespace"), std::u16string::npos);
  }
}

// Each kind of reference occurs once with an existing target and once without, so a report for "f"
// or "pop" would fail the test as surely as a missing one for "g" or "none".
TEST_F(DefaultValueNotes, FormAndPopoverReferences) {
  const auto messages =
      check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n"
            u"<form id=\"f\" action=\"/send\"></form><input name=\"a\" form=\"f\"><input name=\"b\" form=\"g\">\n"
            u"<div id=\"pop\" popover>p</div><button popovertarget=\"pop\">a</button>"
            u"<button popovertarget=\"none\">b</button>\n</body></html>\n");
  std::vector<int64_t> references;
  for (const Msg &m : messages)
    if (m.id == 2009102100 || m.id == 2024011800) references.push_back(m.id);
  EXPECT_EQ(references, (std::vector<int64_t>{2009102100, 2024011800})) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"The \"g\" ID reference for this <input> tag appears to reference "
                                                u"a nonexistent form.")
                   .empty());
  EXPECT_FALSE(markuptest::containing(messages, u"The \"none\" ID reference does not appear to reference an element "
                                                u"with a \"popover\" attribute.")
                   .empty());
}

TEST_F(DefaultValueNotes, ReadableWithoutStyleSheetsOnce) {
  api.setFlag(configuration, 1021, 0x100000 | 0x200000 | 0x800000 | 0x400000, 1);
  // There are two style elements, so a notice repeated for each would give four entries instead of
  // two.
  const auto messages =
      check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title><style>p { color: red; }</style>"
            u"<style>b { color: blue; }</style></head><body><p>x</p></body></html>\n");
  std::vector<int64_t> notices;
  for (const Msg &m : messages)
    if (m.id == 2003012800 || m.id == 2003012801) notices.push_back(m.id);
  EXPECT_EQ(notices.size(), 2u) << markuptest::describe(messages); // WCAG 1.0 and Section 508, once each
  EXPECT_FALSE(markuptest::containing(messages, u"Documents should be organized so they can be read without style "
                                                u"sheets [P1, 6.1]. This means that when a document is rendered "
                                                u"without its associated style sheet(s) that it is still possible to "
                                                u"read it. This message is displayed only once.")
                   .empty())
      << markuptest::describe(messages);
}

} // namespace
