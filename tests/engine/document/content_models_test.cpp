// checkTagContents through the engine library: an end-tag program of a small configuration checks the element the end
// tag closed (or the whole tree) and puts the answer into a message; the test reads the answer and the messages.
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// The elements the documents use; each takes any attribute.
constexpr const char *elements[] = {"html",   "head",  "body",   "title",  "p",       "div",     "span",  "ul",
                                    "li",     "a",     "table",  "thead",  "tfoot",   "tbody",   "tr",    "td",
                                    "caption", "figure", "figcaption", "label", "input", "button", "ruby", "rp",
                                    "rt",     "rb",    "picture", "source", "img",    "header",  "article", "h1",  "th",
                                    "section", "em",   "ol",     "dl",     "dt",      "dd",      "script", "video"};
// Elements written without an end tag. A name here takes effect only if it also stands in
// elements, because vocabulary() walks that list and looks each name up in this one.
constexpr const char *voidElements[] = {"input", "img", "source"};

// Builds the tag definitions that run() appends to each configuration. For img it gives "tag img",
// the line that accepts any attribute, and "end none"; for ul it gives just the first two. An
// element used in a test document has to be in elements to be defined here.
std::string vocabulary() {
  std::string out = "category Test\n  active yes\n@category Test\n";
  for (const char *name : elements) {
    out += std::string("tag ") + name + "\n  attributes (ignore all)\n";
    for (const char *empty : voidElements)
      if (std::string(name) == empty) out += "  end none\n";
  }
  return out;
}

// What a check gave: the answer of the call and the errors and warnings it added, in order.
struct Outcome {
  // Stays empty when the program ended before its Message call, which is how
  // ArgumentErrorsEndTheProgram recognises an aborted call. If the end-tag program runs several
  // times in one document, the answer of the last run is the one kept.
  std::u16string answer;
  std::vector<Msg> messages;
};

class ContentModels : public markuptest::MarkupCheck {
protected:
  // Runs call (a checkTagContents expression) in the end-tag program of element over document.
  Outcome run(const std::string &element, const std::string &call, std::u16string_view document,
              const std::string &more = "") {
    // The call is wrapped in a function named after the element, so it runs at each end tag of
    // that element and not once per document. The answer travels in a message of type 32, which
    // keeps it apart from the errors and warnings of types 1 and 2. The text in more goes behind
    // the function and before END, so it can add further functions.
    useConfiguration("config\n  version content test\n  functions <<END\nfunction onEndTag_" + element +
                     "() {\n  $r = " + call + ";\n  Message(1, 32, \"answer \" + $r);\n}\n" + more + "END\n" +
                     vocabulary());
    Outcome out;
    for (Msg &m : check(document)) {
      // rfind with position 0 tests for a prefix without searching the rest of the text, and 7 is
      // the length of "answer " with its space. Messages that are neither the answer nor of type 1
      // or 2 are dropped.
      if (m.text.rfind(u"answer ", 0) == 0)
        out.answer = m.text.substr(7);
      else if (m.type == 1 || m.type == 2)
        out.messages.push_back(std::move(m));
    }
    return out;
  }
};

// Reduces messages to their texts, in order, for tests that compare a whole list at once and do
// not care about id or place.
std::vector<std::u16string> texts(const std::vector<Msg> &messages) {
  std::vector<std::u16string> out;
  for (const Msg &m : messages) out.push_back(m.text);
  return out;
}

TEST_F(ContentModels, ListOfOneChildNameOnTheClosedElement) {
  // In the document, x stands at column 15 and the p tag opens at column 16. The text is reported
  // at its own column, but the element at 17, the first letter of its name after the bracket.
  const Outcome out = run("ul", "checkTagContents(1, 9, 5, \"ul\", \"li\")", u"<ul><li>a</li>x<p>b</p></ul>");
  EXPECT_EQ(out.answer, u"0");
  ASSERT_EQ(out.messages.size(), 2u) << markuptest::describe(out.messages);
  EXPECT_TRUE(markuptest::matches(
      out.messages[0], {1, 5, 1, 15, -1, u"Text is not valid here. The <ul> element must contain only <li> child "
                                         u"elements."}));
  // The exact length shows that nothing follows the sentence, such as a hint or a note about a
  // display limit.
  EXPECT_EQ(out.messages[0].text.size(), 79u);
  EXPECT_EQ(out.messages[1].text, u"The <p> element is not valid here (as a child of the <ul> element). The <ul> "
                                  u"element must contain only <li> child elements.");
  EXPECT_EQ(out.messages[1].id, 5);
  EXPECT_EQ(out.messages[1].column, 17);
}

// One child name in one parent name is reported ten times in a document, the tenth with the note that says so;
// another child name has its own ten.
TEST_F(ContentModels, RejectsOfOneKindHaveADisplayLimit) {
  // Each ul has its own end tag, so the check runs 13 times: twelve times with a p child and once
  // with a div child.
  std::u16string document;
  for (int i = 0; i < 12; ++i) document += u"<ul><p>b</p></ul>";
  document += u"<ul><div>c</div></ul>";
  const Outcome out = run("ul", "checkTagContents(1, 9, 5, \"ul\", \"li\")", document);
  // Ten of the twelve p messages plus the one for div make 11. Index 8 is the ninth message, still
  // without the note, and index 9 is the tenth, which carries it.
  ASSERT_EQ(out.messages.size(), 11u) << markuptest::describe(out.messages);
  EXPECT_TRUE(out.messages[8].text.ends_with(u"child elements.")) << u16::toUtf8(out.messages[8].text);
  EXPECT_TRUE(out.messages[9].text.ends_with(u"child elements. This message is displayed up to 10 times."))
      << u16::toUtf8(out.messages[9].text);
  EXPECT_TRUE(out.messages[10].text.starts_with(u"The <div> element")) << u16::toUtf8(out.messages[10].text);
}

TEST_F(ContentModels, TheSameListOverTheWholeTree) {
  // The second argument is 1 here and 9 in the first test, with the same document. The messages
  // are the same, but the answer is 1 instead of 0, so over the whole tree the answer does not
  // tell whether something was rejected.
  const Outcome out = run("ul", "checkTagContents(1, 1, 5, \"ul\", \"li\")", u"<ul><li>a</li>x<p>b</p></ul>");
  EXPECT_EQ(out.answer, u"1");
  EXPECT_EQ(texts(out.messages),
            (std::vector<std::u16string>{
                u"Text is not valid here. The <ul> element must contain only <li> child elements.",
                u"The <p> element is not valid here (as a child of the <ul> element). The <ul> element must contain "
                u"only <li> child elements."}));
}

TEST_F(ContentModels, WholeTreeChecksEveryElementOnceAndAnswersOne) {
  // Called at both end tags: each list is reported once, not again by the second call.
  const Outcome out = run("ul", "checkTagContents(1, 1, 5, \"ul\", \"li\")",
                          u"<div><ul><li>a</li><p>b</p></ul><ul><p>c</p><li>d</li></ul></div>");
  EXPECT_EQ(out.answer, u"1");
  EXPECT_EQ(texts(out.messages),
            (std::vector<std::u16string>{
                u"The <p> element is not valid here (as a child of the <ul> element). The <ul> element must contain "
                u"only <li> child elements.",
                u"The <p> element is not valid here (as a child of the <ul> element). The <ul> element must contain "
                u"only <li> child elements."}));
  EXPECT_EQ(out.messages[0].column, 21);
  EXPECT_EQ(out.messages[1].column, 38);
}

TEST_F(ContentModels, AnOpenElementIsReadAgainOnlyForItsNewChildren) {
  // The div is still open at each list's end tag: its p child is reported once, by the second call.
  const Outcome out = run("ul", "checkTagContents(1, 1, 5, \"div\", \"ul\")",
                          u"<div><ul><li>a</li></ul><p>b</p><ul><li>c</li></ul><ul></ul></div>");
  EXPECT_EQ(out.answer, u"1");
  EXPECT_EQ(texts(out.messages),
            (std::vector<std::u16string>{u"The <p> element is not valid here (as a child of the <div> element). The "
                                         u"<div> element must contain only <ul> child elements."}));
}

TEST_F(ContentModels, TheNextDocumentOnTheSameHandleIsCheckedInFull) {
  const std::u16string document = u"<div><ul><p>b</p></ul></div>";
  const Outcome first = run("ul", "checkTagContents(1, 1, 5, \"ul\", \"li\")", document);
  std::vector<Msg> second;
  // The document is checked again without loading the configuration anew, so whatever the first
  // check remembered about elements already examined must not carry over. The errors alone are
  // collected, which also leaves out the answer message of type 32.
  for (Msg &m : check(document))
    if (m.type == 1) second.push_back(std::move(m));
  // Makes sure the comparison below means something: two empty lists would be equal as well.
  EXPECT_EQ(first.messages.size(), 1u);
  EXPECT_EQ(texts(second), texts(first.messages));
}

TEST_F(ContentModels, MessagesCarryTheCategoryValue) {
  // 521 is 9 + 512, and the extra string after the message number becomes the category of the
  // message.
  const Outcome named = run("ul", "checkTagContents(1, 521, 5, \"Lists\", \"ul\", \"li\")", u"<ul><p>b</p></ul>");
  ASSERT_EQ(named.messages.size(), 1u);
  EXPECT_EQ(named.messages[0].category, u"Lists");
  // 537 is 521 + 16, which puts one more string in front: "At " is set before the message text,
  // and the category that follows is given as the number 16 and comes back as "General".
  const Outcome numbered = run("ul", "checkTagContents(1, 537, 5, \"At \", 16, \"ul\", \"li\")", u"<ul><p>b</p></ul>");
  ASSERT_EQ(numbered.messages.size(), 1u);
  EXPECT_EQ(numbered.messages[0].category, u"General");
  // The first ten characters are the three of the prefix "At " and the start of the usual
  // sentence, so the prefix is added without changing that sentence.
  EXPECT_EQ(numbered.messages[0].text.substr(0, 10), u"At The <p>");
}

// Messages here are whole texts compared for equality, unlike those of RuleCase, where the
// beginning is enough. An empty list means that no error or warning may appear.
struct ModelCase {
  const char *element;
  const char *call;
  const char16_t *document;
  const char16_t *answer;
  std::vector<std::u16string> messages;
};

TEST_F(ContentModels, ModesOfTheContentModel) {
  // The second argument is a sum of flags on top of 9: 11 adds 2 and asks for at least one child,
  // 41 adds 32 for the first match, 73 adds 64 for the fixed order, and 2057 adds 2048 for the
  // first-child alternative. An answer of 1 does not mean silence: the dl without dd and the blank
  // ul both answer 1 and still give a summary message. For 41 the answer is a position, 2 for rt
  // as the second name listed.
  const ModelCase cases[] = {
      // In order: body is refused where head is expected, head is then taken; two children examined, no summary.
      {"dl", "checkTagContents(1, 73, 1, \"dl\", \"dt\", \"dd\")", u"<dl><dd></dd><dt></dt></dl>", u"0",
       {u"The <dd> element is not valid here (as a child of the <dl> element). The <dl> element must contain, in "
        u"order, one of each of these child elements: \"dt\" and \"dd\"."}},
      // In order with a missing child: the summary message.
      {"dl", "checkTagContents(1, 73, 1, \"dl\", \"dt\", \"dd\")", u"<dl><dt></dt></dl>", u"1",
       {u"The <dl> element must contain, in order, one of each of these child elements: \"dt\", \"dd\"."}},
      // First match: span is passed over, rt is the answer (its index).
      {"ruby", "checkTagContents(1, 41, 1, \"ruby\", \"rb\", \"rt\")",
       u"<ruby><span>s</span><rt>t</rt><rb>b</rb></ruby>", u"2", {}},
      // White space only: no rejection, the at-least-one message; phrasing content makes the space a child.
      {"ul", "checkTagContents(1, 11, 1, \"ul\", \"li\")", u"<ul> </ul>", u"1",
       {u"The <ul> element must contain at least one <li> child element."}},
      {"ul", "checkTagContents(1, 4107, 1, \"ul\", \"li\")", u"<ul> </ul>", u"1", {}},
      // Several names with script-supporting elements, the parent named, a prefix and no message numbers.
      {"dl", "checkTagContents(1, 413, 1, \"Note: \", \"dl\", \"dt\", \"dd\")",
       u"<div><dl><dt>a</dt><p>b</p><script></script></dl></div>", u"0",
       {u"Note: The <p> element is not valid here (as a child of the <dl> element). The <dl> element, when a child of "
        u"<div>, must contain only the following child elements: <dt>, <dd>, and script-supporting elements (like "
        u"<script>)."}},
      // The first-child alternative: allowed first, refused later.
      {"ol", "checkTagContents(1, 2057, 1, \"ol\", \"p\", \"li\", \"em\")", u"<ol><p>a</p><li>b</li><p>c</p></ol>",
       u"0", {u"The <p> element must be the first child of the <ol> element but it is not."}},
      // A table row list: the missing-tr words.
      {"table", "checkTagContents(1, 9, 1, \"table\", \"tr\")", u"<table><td>a</td></table>", u"0",
       {u"The <td> element is not valid here (as a child of the <table> element). The <table> element must contain "
        u"only <tr> child elements. Is there a missing or misplaced <tr> element?"}},
      // No child: nothing checked.
      {"p", "checkTagContents(1, 9, 1, \"p\", \"em\")", u"<p></p>", u"1", {}},
  };
  // run() loads a configuration for each row, because the name of the end-tag function depends on
  // the row's element. Both checks are EXPECTs, so one failing row does not hide the others.
  for (const ModelCase &c : cases) {
    const Outcome out = run(c.element, c.call, c.document);
    EXPECT_EQ(out.answer, c.answer) << c.call;
    EXPECT_EQ(texts(out.messages), c.messages) << c.call << markuptest::describe(out.messages);
  }
}

TEST_F(ContentModels, MessageNumbersOfTheSummaries) {
  // With message number 7 the summary comes out as 8, one above the number passed; rejections of a
  // child use the number itself, as the first test shows with 5.
  const Outcome out = run("ul", "checkTagContents(1, 11, 7, \"ul\", \"li\")", u"<ul></ul>");
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].id, 8);
  // 15 is 11 + 4, and with the added 4 the summary keeps the number 7 unchanged.
  const Outcome plain = run("ul", "checkTagContents(1, 15, 7, \"ul\", \"li\")", u"<ul></ul>");
  ASSERT_EQ(plain.messages.size(), 1u);
  EXPECT_EQ(plain.messages[0].id, 7);
}

// The messages are beginnings so that long explanations can be cut off in the tables. Their number
// must still be exact, since expectRule() compares the list sizes first.
struct RuleCase {
  const char *element;
  const char *call;
  const char16_t *document;
  const char16_t *answer;
  std::vector<std::u16string> messages; // beginnings of the texts
};

void expectRule(const Outcome &out, const RuleCase &c) {
  EXPECT_EQ(out.answer, c.answer) << c.call << " on " << u16::toUtf8(c.document);
  // The sizes must agree before the loop indexes out.messages by the positions of the expected
  // list. A failed ASSERT returns from this helper alone, so the calling loop goes on with its
  // next case.
  ASSERT_EQ(out.messages.size(), c.messages.size()) << c.call << markuptest::describe(out.messages);
  for (size_t i = 0; i < c.messages.size(); ++i)
    EXPECT_EQ(out.messages[i].text.substr(0, c.messages[i].size()), c.messages[i]) << c.call;
}

TEST_F(ContentModels, SpecialContentRules) {
  // The first argument picks the rule, and the meaning of the answer changes with it. Rule 4
  // answers 0 when the element is not empty, while rule 3 answers 1 together with its errors. Rule
  // 7 with 3 still answers 0 for the button but without the message that 1 gives. Rule 100 has
  // three results for title: -2 for blank text with 13, 1 for the same text with 3, and 0 for a
  // child element.
  const RuleCase cases[] = {
      {"div", "checkTagContents(2)", u"<div><table><tr><td><table><tr><th>x</th></tr></table></td></tr></table></div>", u"0", {}},
      {"div", "checkTagContents(2)", u"<div><table><tr><th>x</th></tr></table></div>", u"1", {}},
      {"p", "checkTagContents(4, 3)", u"<p> </p>", u"1", {}},
      {"p", "checkTagContents(4, 1)", u"<p> </p>", u"0", {u"The <p> element must be empty but it's not."}},
      {"p", "checkTagContents(4, 3)", u"<p>x<em></em></p>", u"0", {u"The <p> element must be empty but it's not."}},
      {"div", "checkTagContents(5, 3)", u"<div><h1>a</h1><section><p>b</p></section></div>", u"0",
       {u"The <h1> element cannot be used here (in <div>) because <address>, <footer>, <header>, sectioning "
        u"content, and heading content is not valid here (but other flow content is).",
        u"The <section> element cannot be used here"}},
      {"a", "checkTagContents(7, 5)", u"<p>\n<a href=\"x\"><a>y</a></a></p>", u"0",
       {u"The <a> element cannot be used here because <a> elements cannot be nested in other <a> elements (<a> was "
        u"started in line 2)."}},
      {"p", "checkTagContents(7, 1)", u"<p><button>b</button></p>", u"0",
       {u"The <button> element cannot be used here because interactive content is not allowed in <p> elements (<p> "
        u"was started in line 1)."}},
      {"p", "checkTagContents(7, 3)", u"<p><button>b</button></p>", u"0", {}},
      {"ruby", "checkTagContents(8, 1)", u"<ruby>a<rp>(</rp> <rt>b</rt></ruby>", u"0",
       {u"The <rp> element is not valid here. It must be used immediately before or immediately after an <rt> "
        u"element, and must be a child of a <ruby> element."}},
      {"figure", "checkTagContents(9, 1)",
       u"<figure><figcaption>f</figcaption> <table><caption>c</caption><tr><td>x</td></tr></table></figure>", u"0",
       {u"The <caption> element should be omitted because the table is the only content in the figure element other "
        u"than the figcaption."}},
      {"figure", "checkTagContents(9, 1)",
       u"<figure><figcaption>f</figcaption><table><caption>c</caption></table><table></table></figure>", u"1", {}},
      {"header", "checkTagContents(14, 1)", u"<header><article><h1>a</h1></article></header>", u"0", {}},
      {"header", "checkTagContents(14, 1)", u"<header><article><h1>a</h1></article><h1>b</h1></header>", u"1", {}},
      // A skipped article that is the last of its parent does not end the search.
      {"header", "checkTagContents(14, 1)",
       u"<header><div><article><h1>a</h1></article></div><h1>b</h1></header>", u"1", {}},
      {"p", "checkTagContents(15, 1)", u"<p><span><video></video></span></p>", u"0",
       {u"The <video> element cannot be used here because media element descendants are not allowed in <p> "
        u"elements (<p> was started in line 1)."}},
      {"title", "checkTagContents(100, 13, 44)", u"<title> </title>", u"-2",
       {u"The <title> element is empty but it must contain non-whitespace text."}},
      {"title", "checkTagContents(100, 3, 44)", u"<title> </title>", u"1",
       {u"The <title> element is empty. While this is valid, it may not be what is intended."}},
      {"title", "checkTagContents(100, 1, 44)", u"<title>a<em>b</em></title>", u"0",
       {u"The <em> element cannot be used here (in <title>) because only text content is allowed here."}},
      {"title", "checkTagContents(100, 33, 44, \"it is a title\")", u"<title><em>b</em></title>", u"0",
       {u"The <em> element cannot be used here (in <title>) because it is a title."}},
      {"p", "checkTagContents(101, 0, 0)", u"<p> <em>x</em></p>", u"1", {}},
      {"p", "checkTagContents(101, 0, 0)", u"<p> <em></em></p>", u"0", {}},
      {"em", "checkTagContents(3, 1)", u"<em><span>a</span><div>b</div>c<section></section></em>", u"1",
       {u"The <div> element cannot be used here (in <em>) because only phrasing content is allowed here.",
        u"The <section> element cannot be used here (in <em>) because only phrasing content is allowed here."}},
      {"em", "checkTagContents(3, 0)", u"<em><div>b</div></em>", u"0", {}},
      {"em", "checkTagContents(3, 5)", u"<em><h1>b</h1></em>", u"1", {}},
      {"p", "checkTagContents(16)", u"<p></p>", u"-1", {}},
  };
  // For the nested a elements the program runs at both end tags. The single expected message
  // covers both runs together, and the answer compared is that of the outer element, which closes
  // last.
  for (const RuleCase &c : cases) expectRule(run(c.element, c.call, c.document), c);
}

TEST_F(ContentModels, PhrasingRuleExplainsWithExtendedInformation) {
  // The flag is set before run(), and the expected text depends on it still being in force once
  // run() has loaded its configuration and checked the document. In the table of
  // SpecialContentRules, rule 3 ends its sentence at "allowed here."; with the flag the
  // explanation continues from there.
  api.setFlag(configuration, 1001, 0x200, 1);
  const Outcome out = run("span", "checkTagContents(3, 3)", u"<!DOCTYPE html><span><div>x</div></span>");
  EXPECT_EQ(out.answer, u"1");
  ASSERT_EQ(out.messages.size(), 1u) << markuptest::describe(out.messages);
  // Compared as a whole, because the added explanation is the point of the test. The closing
  // suggestion is built from the two elements involved, the refused div and the enclosing span.
  EXPECT_EQ(out.messages[0].text,
            u"The <div> element cannot be used here (in <span>) because only phrasing content is allowed here (in "
            u"HTML5+, flow content is also allowed here). Phrasing content is the text of the document, as well as "
            u"elements like <a>, <b>, <em>, <img>, <object>, <span>, <strong>, and others. A possible solution may be "
            u"to use <div> instead of <span>.");
}

TEST_F(ContentModels, ElementContentRules) {
  // In the label with two inputs one message is expected, for the second, because the first
  // becomes the labeled control. For tables the order decides: tbody then tfoot passes, tfoot
  // first is refused, and a tbody after both is refused with a different text. In the rows for a,
  // 1 is the answer whether or not div is allowed, so the message list is what separates a link in
  // p from one in div.
  const RuleCase cases[] = {
      {"label", "checkTagContents(6)", u"<label>A <input> <input></label>", u"0",
       {u"The <input> element is in a <label> element, but it's not valid here because it's not the label's labeled "
        u"control. A label may not contain any labelable elements except for the label's labeled control. Because "
        u"the <label> element does not have a \"for\" attribute, the label can only contain one labelable element "
        u"that will be its labeled control. Other labelable elements, like this <input> element, are not valid "
        u"here."}},
      {"label", "checkTagContents(6)", u"<label>Only text</label>", u"1",
       {u"No labelable element was found in this <label> element. If a <label> element does not have a \"for\" "
        u"attribute (this element does not), then it typically contains a labelable element (like <button>, "
        u"<input>, <textarea>, etc.), but no such element was found."}},
      {"table", "checkTagContents(10)",
       u"<table><thead><tr><td>a</td></tr></thead><tfoot></tfoot><tbody></tbody></table>", u"0",
       {u"A <tbody> section is not valid here. Because <tfoot> was already used, <tbody> / <tr> cannot be used "
        u"here."}},
      {"table", "checkTagContents(10)", u"<table><tbody></tbody><tfoot></tfoot></table>", u"1", {}},
      {"table", "checkTagContents(10)", u"<table><tbody></tbody><tfoot></tfoot><tbody></tbody></table>", u"0",
       {u"A <tbody> section is not valid here. No more <tbody> sections can be specified at this point in the table "
        u"structure. Consider moving the previous <tfoot> section down so it is below this <tbody> section or merge "
        u"this <tbody> section with a previous <tbody> section."}},
      {"table", "checkTagContents(10)", u"<table><caption>a</caption><caption>b</caption><p>x</p></table>", u"0",
       {u"The <caption> element is not valid here. This element must only be used once per table (or not at all). "
        u"This is use #2.",
        u"The <p> element is not valid here. This element must not be a child of a <table> element."}},
      {"p", "checkTagContents(10)", u"<p></p>", u"-1", {}},
      {"a", "checkTagContents(13, 1)", u"<p><a href=\"x\"><div>d</div></a></p>", u"1",
       {u"The <div> element cannot be used here (in <a> which is in <p>)."}},
      {"a", "checkTagContents(13, 1)", u"<div><a href=\"x\"><div>d</div></a></div>", u"1", {}},
      {"a", "checkTagContents(13, 0)", u"<p><a href=\"x\"><div>d</div></a></p>", u"0", {}},
  };
  // As in the other rule table, each row is run under its own configuration and compared by
  // expectRule().
  for (const RuleCase &c : cases) expectRule(run(c.element, c.call, c.document), c);
}

TEST_F(ContentModels, TransparentContentExplainedWithExtendedInformation) {
  // The document and the call are those of a row in ElementContentRules, where the message is
  // compared by its beginning alone. With the flag set, the reason is expected after it.
  api.setFlag(configuration, 1001, 0x200, 1);
  const Outcome out = run("a", "checkTagContents(13, 1)", u"<p><a href=\"x\"><div>d</div></a></p>");
  ASSERT_EQ(out.messages.size(), 1u) << markuptest::describe(out.messages);
  // The text names the ancestor that decides, p, and not only the direct parent a, whose own
  // content is transparent.
  EXPECT_EQ(out.messages[0].text,
            u"The <div> element cannot be used here (in <a> which is in <p>). This is because the <a> element can "
            u"contain transparent content. In this case <a>'s allowed content is determined by its ancestor <p> "
            u"element, and <p> cannot contain <div>.");
}

TEST_F(ContentModels, ArgumentErrorsEndTheProgram) {
  // The message number and the element names are left out. The program stops inside the call, the
  // Message line after it is not reached, and the answer stays empty; a call that merely failed
  // would have left a number there.
  const Outcome out = run("p", "checkTagContents(1, 9)", u"<p></p>");
  EXPECT_TRUE(out.answer.empty());
  // Rule 100 is given two arguments here, while its rows in SpecialContentRules pass a third, 44.
  const Outcome special = run("p", "checkTagContents(100, 1)", u"<p></p>");
  EXPECT_TRUE(special.answer.empty());
}

} // namespace
