// The checks of link content (runProgram 23, 33, 75), link inventories and ID references (32, 78, 79, 84, 85), frame
// titles and new windows (11, 52), form control names and option links (27, 43) and the image size, UI colour and
// image format programs (0x4000, 0x40000, 0x80000, 0x100000) in validation runs of small documents: a small
// configuration's tag, attribute and end-validation programs run the checks, and the messages and the variables the
// checks leave are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// The id program gathers each id value in "idattusedarray", which the reference tests count on to
// find an ID. The for program runs 84 on the attribute under check, then points $p84_attindex at
// part 1 and runs 85. In a label whose only attribute is for, part 1 is that same attribute, so
// both programs ask for one reference. Renumbering it would make 85 look at another attribute.
constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag a\n  attributes href name target title class aria-label rel accesskey id onclick selected\n"
    "tag img\n  end none\n  attributes src alt width height class\n"
    "tag frame\n  end none\n  attributes title\n"
    "tag form\n  attributes name\n"
    "tag input\n  end none\n  attributes name src type\n"
    "tag select\ntag option\n  attributes value\n"
    "tag link\n  end none\n  attributes rel href\n"
    "tag script\n  raw-text yes\n  attributes src\n"
    "tag table\n  attributes width\ntag tr\ntag td\n  attributes width height bgcolor\n"
    "tag p\n  attributes id v\ntag span\ntag svg\ntag label\n  attributes for\n"
    "attribute for\n  program <<END\nrunProgram(84, 84);\n$p84_attindex = 1;\nrunProgram(85, 85);\nEND\n"
    "attribute href\nattribute name\nattribute target\nattribute title\nattribute class\nattribute aria-label\n"
    "attribute rel\nattribute accesskey\nattribute id\n  program <<END\naddValue(\"idattusedarray\", CurrentAttValue, 3);\nEND\nattribute onclick\nattribute selected\nattribute src\n"
    "attribute alt\nattribute width\nattribute height\nattribute type\nattribute value\nattribute v\n"
    "attribute bgcolor\n  program <<END\nrunProgram(0x40000);\nEND\n";

// Variables can't be read from outside a run, so these functions write them into messages that
// begin with "A:", "L:" or "I:", and notes() picks them out by that prefix. Each Message call has
// to follow runProgram, since it shows what the checks left behind. The p function does nothing
// without a v attribute, so documents that use p only as a container or for its id stay
// unaffected.
constexpr const char *programs =
    "function onStartTag_a() {\n  runProgram(21, 33, 79);\n"
    "  Message(1, 32, 'A:' + $hrefindex + ',' + $mailtohref + ',' + $atagused + ',' + $p84_attindex);\n}\n"
    "function onEndTag_a() { runProgram(23); }\nfunction onEndTag_span() { runProgram(23); }\n"
    "function onStartTag_img() { runProgram(21, 0x4000, 0x80000, 0x100000); }\n"
    "function onStartTag_td() { runProgram(0x4000); }\nfunction onStartTag_table() { runProgram(0x80000); }\n"
    "function onStartTag_frame() { runProgram(11); }\n"
    "function onStartTag_input() { runProgram(27); }\nfunction onStartTag_form() { runProgram(27); }\n"
    "function onStartTag_option() {\n  runProgram(43);\n  Message(1, 32, 'L:' + $links[0] + '|' + $linkstypes[0]);\n}\n"
    "function onStartTag_link() { runProgram(78); }\nfunction onStartTag_script() { runProgram(78); }\n"
    "function onStartTag_p() {\n  if (hasAtt('v')) {\n    $value = getAttValue('v');\n    runProgram(32);\n"
    "    Message(1, 32, 'I:' + $value + ' ' + $numinternallinks + ',' + $internallinksarray[0]);\n  }\n}\n";

// Every test gets a fresh fixture with the small configuration and all accessibility options off,
// then switches on what it needs. Options stay as set for the later runs within one test, so the
// order of options() calls and runs matters.
class LinkInventoryChecks : public markuptest::MarkupCheck {
protected:
  // The base SetUp goes first because the statements after it already work with the inherited api
  // and configuration.
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    options(false, false, false);
    // $p84_attindex starts at 0, so an "A:" note whose last field is not 0 shows that a link
    // program set it. Programs 75 and 52 run in the end validation, when the whole document has
    // been read. The functions stand before the tags and attributes, which are appended from the
    // two constants above.
    useConfiguration("config\n  version checks test\n  start-validation <<END\n$p84_attindex = 0;\nEND\n"
                     "  end-validation <<END\nrunProgram(75, 52);\nEND\n"
                     "  functions <<END\n" +
                     std::string(programs) + "END\n" + std::string(elements));
  }

  // Accessibility checking, WCAG 1.0 messages, WCAG 2.0 (level A and AAA).
  void options(bool accessibility, bool wcag10, bool wcag20) {
    // Each call writes all of these flags, on or off, so nothing is left from an earlier call in
    // the same test.
    api.setFlag(configuration, 1021, 0x100000, accessibility ? 1 : 0);
    api.setFlag(configuration, 1021, 0x200000 | 0x800000, wcag10 ? 1 : 0);
    api.setFlag(configuration, 1035, 0x1 | 0x2 | 0x8, wcag20 ? 1 : 0);
    // Section 508 is cleared on every call. A test that wants it must set this flag after
    // options(), as FrameTitles does; set before, it would be lost.
    api.setFlag(configuration, 1021, 0x400000, 0);
    api.setFlag(configuration, 1040, 0x10000, 0);
  }

  // Runs one validation and keeps the messages with the wanted ids, in the order in which the run
  // gave them. Messages with other ids are dropped silently, so an empty result says nothing about
  // the rest. An id listed twice would return its messages twice and spoil the counts.
  std::vector<Msg> withIds(std::u16string_view document, std::initializer_list<int64_t> ids,
                           const std::u16string &address = u"http://example.com/p/index.html") {
    std::vector<Msg> out;
    // The callback stores the page address in string 8000 of the job. With the default address,
    // "page.html#intro" points to a different page than the document, which the fragment tests
    // need.
    for (const Msg &m : check(document, [&](int64_t job) { api.setString(job, 8000, address.c_str()); }))
      for (const int64_t id : ids)
        if (m.id == id) out.push_back(m);
    return out;
  }

  // The message with id (the first); a failure when there is none.
  static Msg byId(const std::vector<Msg> &messages, int64_t id) {
    // Returns the first match only; tests that care about repeats check the size as well.
    for (const Msg &m : messages)
      if (m.id == id) return m;
    // ADD_FAILURE is not fatal and, unlike ASSERT, may be used in a function that returns a value.
    // The test goes on with an empty Msg, so the comparisons after it can fail too; the
    // description of all messages printed here shows the real cause.
    ADD_FAILURE() << "no message " << id << "\n" << markuptest::describe(messages);
    return {};
  }

  // The texts of the program's comments that begin with prefix.
  std::vector<std::u16string> notes(std::u16string_view document, std::u16string_view prefix) {
    std::vector<std::u16string> out;
    // rfind with position 0 can match only at the very start, so a prefix further inside a message
    // doesn't count. "A:1,0,1,0" with the prefix "A:" yields "1,0,1,0". No address is set for
    // these runs.
    for (const Msg &m : check(document))
      if (m.text.rfind(prefix, 0) == 0) out.push_back(m.text.substr(prefix.size()));
    return out;
  }
};

// --- empty, adjacent and duplicate link text ---------------------------------------------------------------------

TEST_F(LinkInventoryChecks, ElementsWithoutText) {
  // The four ids are the different answers to one fault. Filtering for all of them and asserting a
  // size of 1 proves that a link is not reported twice under different ids.
  const std::initializer_list<int64_t> ids = {2003111300, 2003111301, 2017102700, 2012031500};
  // Without WCAG 2.0 the warning; with it the error alone (one message for the fault), with its limit.
  options(true, false, false);
  auto messages = withIds(u"<a href=\"x\"></a>", ids);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(byId(messages, 2003111301).text,
            u"The <a> element contains no link text. Although link text is not technically required, it is unusual "
            u"not to have any. This message is displayed up to 5 times.");
  options(true, false, true);
  messages = withIds(u"<a href=\"x\"></a>", ids);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  // Type 1 is the error, and its text ends with the three WCAG 2.0 references of levels A and AAA,
  // which options() turned on together.
  const Msg wcag20 = byId(messages, 2012031500);
  EXPECT_EQ(wcag20.type, 1);
  EXPECT_TRUE(wcag20.text.ends_with(u"[A, 1.1.1; H30] [A, 2.4.4; H30] [AAA, 2.4.9; H30]. This message is displayed "
                                    u"up to 5 times."));

  // An image without alt text gives its own message in place of the one for an empty link. The
  // class is quoted with its white space tidied: " nav  top " becomes "nav top", outer spaces
  // dropped and the inner run cut to one.
  messages = withIds(u"<a href=\"x\" class=\" nav  top \"><img src=\"i.png\"></a>", ids);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2017102700);
  EXPECT_TRUE(messages[0].text.starts_with(u"The <a> element (with class=\"nav top\") contains an image but"));

  struct Case {
    const char16_t *document;
    size_t count;
  };
  // An alt text or aria-label counts as link text, an a tag without href needs none, and white
  // space alone is no text. In the nested cases each element is judged by the text at any depth
  // below it: with the x in the second inner span only the first inner span is empty, which gives
  // 1, while two nested spans holding only spaces give 2.
  const Case cases[] = {
      {u"<a href=\"x\"><img src=\"i.png\" alt=\"Home\"></a>", 0},
      {u"<a name=\"top\"></a>", 0},
      {u"<a href=\"x\" aria-label=\"Home\"></a>", 0},
      {u"<a href=\"x\"> text </a>", 0},
      {u"<span> </span>", 1},
      {u"<span>x</span>", 0},
      // Text only deeper down, beside white space or an empty element; none at any depth.
      {u"<span> <span>x</span> </span>", 0},
      {u"<span><span></span>\n<span> <span>x</span></span></span>", 1},
      {u"<span><span> </span> </span>", 2},
  };
  for (const Case &c : cases)
    EXPECT_EQ(withIds(c.document, ids).size(), c.count) << u16::toUtf8(c.document);
  // The sixth empty link of a name gives no more T, nor the sixth more W.
  const std::u16string six = u"<a href=x></a><a href=x></a><a href=x></a><a href=x></a><a href=x></a><a href=x></a>";
  // WCAG 2.0 is still on from the options() call above, so this line reads the error and must stay
  // before the next options() call. The limit starts anew with each validation run: the earlier
  // runs with empty links use up nothing of the 5.
  EXPECT_EQ(withIds(six, {2012031500}).size(), 5u);
  options(true, false, false);
  EXPECT_EQ(withIds(six, {2003111301}).size(), 5u);
}

TEST_F(LinkInventoryChecks, AdjacentLinks) {
  // The check needs both accessibility checking and WCAG 1.0; the last two option sets below each
  // take one of them away.
  options(true, true, false);
  auto messages = withIds(u"<p><a href=\"a\">A</a>\n <a href=\"b\">B</a></p>", {2004101900, 2004101901});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2004101900);
  EXPECT_EQ(messages[0].line, 2);
  EXPECT_EQ(messages[0].text, u"Adjacent links should include non-link, printable characters (surrounded by spaces) "
                              u"between them [P3, 10.5]. This message is displayed up to 10 times.");
  // A printable character with spaces around it is enough as a separator.
  EXPECT_TRUE(withIds(u"<p><a href=\"a\">A</a> | <a href=\"b\">B</a></p>", {2004101900}).empty());
  // A link that holds only an image doesn't count as the first of an adjacent pair, even with an
  // alt text.
  EXPECT_TRUE(withIds(u"<p><a href=\"a\"><img src=\"a.png\" alt=\"A\"></a> <a href=\"b\">B</a></p>", {2004101900})
                  .empty());
  // An a tag with a name but no href is no link, so nothing is adjacent here.
  EXPECT_TRUE(withIds(u"<p><a name=\"n\"></a><a href=\"b\">B</a></p>", {2004101900}).empty());
  options(true, false, false); // without WCAG 1.0 (checkpoint 10.5) links side by side are not reported
  EXPECT_TRUE(withIds(u"<p><a href=\"a\">A</a><a href=\"b\">B</a></p>", {2004101900, 2004101901}).empty());
  options(false, true, false); // the check belongs to accessibility checking
  EXPECT_TRUE(withIds(u"<p><a href=\"a\">A</a><a href=\"b\">B</a></p>", {2004101900, 2004101901}).empty());
}

TEST_F(LinkInventoryChecks, DuplicateLinkText) {
  options(true, false, true);
  const std::initializer_list<int64_t> ids = {2010031200, 2010031201, 2010031202};
  // Both links have the same target, and the alt text "Home" equals the link text "home" because
  // case is ignored.
  auto messages = withIds(u"<p><a href=\"/\"><img src=\"h.png\" alt=\"Home\"></a><a href=\"/\">home</a></p>", ids);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2010031200);
  // The parts before the text are 3 characters for the p tag, 12 for the a tag, 28 for the img
  // tag, 4 for the end tag and 12 for the second a tag. That makes 59, so the text starts at
  // column 60.
  EXPECT_EQ(messages[0].column, 60); // the next link's text
  EXPECT_NE(messages[0].text.find(u"An <a> element containing an <img> element precedes another <a> element"),
            std::u16string::npos);
  EXPECT_TRUE(messages[0].text.ends_with(u"This message is displayed up to 3 times."));

  // The repetition can also lie within one link, where the alt text says the same as the text
  // beside it; that has an id of its own.
  messages = withIds(u"<a href=\"/\"><img src=\"h.png\" alt=\"Home\"> Home</a>", ids);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2010031201);

  // Two images without alt text in one link give a single error: the link is reported, not each
  // image.
  messages = withIds(u"<a href=\"/\"><img src=\"a.png\"><img src=\"b.png\"></a>", ids);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2010031202);
  EXPECT_EQ(messages[0].type, 1);

  // The same text is no duplicate when the targets differ.
  EXPECT_TRUE(withIds(u"<p><a href=\"/\"><img src=\"h.png\" alt=\"Home\"></a><a href=\"/b\">home</a></p>", ids).empty());
  // One image with an alt text is enough to name the link, so the second image without one is
  // accepted.
  EXPECT_TRUE(withIds(u"<a href=\"/\"><img src=\"a.png\" alt=\"A\"><img src=\"b.png\"></a>", ids).empty());
  // Links within svg are left out of the check.
  EXPECT_TRUE(withIds(u"<svg><a href=\"/\"><img src=\"a.png\"></a></svg>", ids).empty());
  // The links after an svg subtree, at its depth and above it, are checked.
  EXPECT_EQ(withIds(u"<div><p><svg><g><a href=\"/\"><img src=\"a.png\"></a></g></svg><a href=\"/b\"><img "
                    u"src=\"b.png\"></a></p></div><p><a href=\"/c\"><img src=\"c.png\"></a></p>",
                    {2010031202})
                .size(),
            2u);
  // Four links with the same fault, but the message stops after the third. The " x " keeps text
  // between the links.
  std::u16string four;
  for (int i = 0; i < 4; ++i) four += u"<a href=\"/\"><img src=\"a.png\"></a> x ";
  EXPECT_EQ(withIds(four, {2010031202}).size(), 3u);
  options(true, false, false); // without WCAG 2.0 the check does not run
  EXPECT_TRUE(withIds(u"<a href=\"/\"><img src=\"a.png\"></a>", ids).empty());
}

// --- link inventories and ID references --------------------------------------------------------------------------

TEST_F(LinkInventoryChecks, AnchorInventory) {
  // The note holds $hrefindex, $mailtohref, $atagused and $p84_attindex, in this order.
  struct Case {
    const char16_t *document;
    const char16_t *note;
  };
  // Part numbers count the attributes from 1, so an id or name before the href moves it to 2. The
  // mailto test ignores case and a leading space. An empty href still has its part number. Only a
  // value that starts with "#" sets the last field: "#top" in part 2 gives 2, while
  // "page.html#top" leaves it at 0.
  const Case cases[] = {
      {u"<a href=\"x\">x</a>", u"1,0,1,0"},
      {u"<a id=\"i\" href=\" MAILTO:me@example.com\">x</a>", u"2,1,1,0"},
      {u"<a href=\"\">x</a>", u"1,0,1,0"},
      {u"<a name=\"n\" href=\"#top\">x</a>", u"2,0,1,2"},
      {u"<a href=\"page.html#top\">x</a>", u"1,0,1,0"},
  };
  for (const Case &c : cases) {
    // One a tag gives exactly one note; the size is asserted first because found[0] is read next.
    const auto found = notes(c.document, u"A:");
    ASSERT_EQ(found.size(), 1u) << u16::toUtf8(c.document);
    EXPECT_EQ(found[0], c.note) << u16::toUtf8(c.document);
  }
}

TEST_F(LinkInventoryChecks, AnchorInventoryKeepsEachAttributesPartNumber) {
  // The part numbers of accesskey, alt, id, name, onclick and selected (the first part of a name, any case), the href
  // value and the counts of the a tags with accesskey and with selected; a tag of more than sixteen attribute parts
  // is read through its index of names.
  useConfiguration("config\n  version checks test\n  functions <<END\nfunction onStartTag_a() {\n  runProgram(79);\n"
                   "  Message(1, 32, 'B:' + $accesskeyindex + ',' + $altindex + ',' + $idindex + ',' + $nameindex + "
                   "',' + $onclickindex + ',' + $selectedindex + ',' + $hrefvalue + ',' + $aaccesskeyused + ',' + "
                   "$selectedbodyusedmessage);\n}\nEND\n" +
                   std::string(elements));
  std::string wide = "<a";
  // The 14 filler attributes take parts 1 to 14, so id is part 15, href 16 and accesskey 17, one
  // more than the sixteen parts up to which no index is used.
  for (int i = 1; i <= 14; ++i) wide += " data-d" + std::to_string(i);
  wide += " id=\"z\" href=\"l.html\" accesskey=\"q\">z</a>";
  // Copying the narrow string character by character into UTF-16 is right only because it holds
  // nothing but ASCII.
  const std::u16string document =
      u"<a accesskey=\"k\" onclick=\"f()\" selected name=\"n\" id=\"i\" href=\"h.html\" alt=\"x\">x</a>\n"
      u"<a href=\"#n\" SELECTED id=\"p\" Id=\"q\">y</a>\n" +
      std::u16string(wide.begin(), wide.end());
  const auto found = notes(document, u"B:");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], u"1,7,5,4,2,3,h.html,1,1");
  // The part numbers are set afresh for each tag: accesskey goes back to 0 while its count stays
  // at 1. Of id in part 3 and Id in part 4 the first one wins.
  EXPECT_EQ(found[1], u"0,0,3,0,0,2,#n,1,2");
  // The third tag adds to the accesskey count, 2 with the first tag, but has no selected, whose
  // count therefore stays at 2.
  EXPECT_EQ(found[2], u"17,0,15,0,0,0,l.html,2,2");
}

TEST_F(LinkInventoryChecks, FragmentLinksAreResolvedAtTheEnd) {
  // Just one of the three links is an open reference: the second leads to another page and the
  // bare "#" names no ID.
  auto messages = withIds(u"<a href=\"#intro\">x</a>\n<a href=\"page.html#intro\">y</a><a href=\"#\">z</a>",
                          {2014060400, 2014060401});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].line, 1);
  // The column is that of the value: 3 characters for the tag name and space and 6 up to the
  // opening quote, so "#intro" starts at 10.
  EXPECT_EQ(messages[0].column, 10);
  EXPECT_EQ(messages[0].text, u"Bad reference. Does this document contain an element with an ID of \"intro\"?");
  // The ID comes after the link that names it. It is found only because references wait until the
  // whole document is read.
  EXPECT_TRUE(withIds(u"<a href=\"#intro\">x</a><p id=\"intro\"></p>", {2014060400}).empty());
  // "#top" scrolls to the top of any page; "#Top" names an element.
  EXPECT_TRUE(withIds(u"<a href=\"#top\">x</a>", {2014060400}).empty());
  EXPECT_EQ(withIds(u"<a HREF=\"#Top\">x</a>", {2014060400}).size(), 1u);
}

TEST_F(LinkInventoryChecks, AttributeReferencesAreQueuedOnce) {
  // 84 in an attribute program queues the attribute under check, 85 the attribute "p84_attindex" names: the same
  // attribute here, asked for four times, is resolved once.
  const auto messages = withIds(u"<label for=\"missing\">x</label>", {2014060400});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"Bad reference. The value of the \"for\" attribute appears to reference a "
                              u"nonexistent element with an ID of \"missing\".");
  // The value follows the 12 characters up to and including its opening quote.
  EXPECT_EQ(messages[0].column, 13);
}

// A value that an ID reference kind accepts keeps its reference without any program: each ID it names that no
// element has is reported at the end, once.
TEST_F(LinkInventoryChecks, IdReferenceValuesAreResolvedAtTheEnd) {
  // Neither for nor aria-labelledby has a program here, so a message can only come from their ID
  // reference values. The id program must stay, since it gathers the IDs to compare with.
  useConfiguration("category Test\n  active yes\n@category Test\n"
                   "tag label\n  attributes for\ntag p\n  attributes id aria-labelledby\n"
                   "attribute for\n  values (ID ref-single)\nattribute aria-labelledby\n  values (ID ref-multi)\n"
                   "attribute id\n  program <<END\naddValue(\"idattusedarray\", CurrentAttValue, 3);\nEND\n");
  // The value "a  b" names two IDs separated by a run of spaces. The first exists, so only "b" is
  // reported, and the label for "a" gives nothing.
  const auto messages = withIds(u"<p id=\"a\">x</p><label for=\"nothere\">y</label><label for=\"a\">z</label>\n"
                                u"<p aria-labelledby=\"a  b\">w</p>",
                                {2014060400});
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"Bad reference. The value of the \"for\" attribute appears to reference a "
                              u"nonexistent element with an ID of \"nothere\".");
  EXPECT_EQ(messages[0].line, 1);
  // The paragraph takes 15 characters and the label tag 12 up to its quote, so the value starts at
  // 28.
  EXPECT_EQ(messages[0].column, 28);
  EXPECT_EQ(messages[1].text, u"Bad reference. The value of the \"aria-labelledby\" attribute appears to reference a "
                              u"nonexistent element with an ID of \"b\".");
  EXPECT_EQ(messages[1].line, 2);
}

TEST_F(LinkInventoryChecks, TheDefaultConfigurationResolvesIdReferenceValues) {
  useDefaultConfiguration();
  const std::u16string page = u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n"
                              u"<form action=\"/s\"><label for=\"nothere\">x</label><input id=\"i\" name=\"i\">\n"
                              u"<label for=\"i\">y</label></form><p aria-describedby=\"i gone\">z</p>\n</body></html>";
  const auto messages = withIds(page, {2014060400});
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"Bad reference. The value of the \"for\" attribute appears to reference a "
                              u"nonexistent element with an ID of \"nothere\".");
  EXPECT_EQ(messages[0].line, 3);
  EXPECT_EQ(messages[1].text, u"Bad reference. The value of the \"aria-describedby\" attribute appears to reference "
                              u"a nonexistent element with an ID of \"gone\".");
  EXPECT_EQ(messages[1].line, 4);
}

TEST_F(LinkInventoryChecks, InternalLinkCollection) {
  // The count and the array grow over the p tags of one document. "Intro" is collected from a
  // value with a page name too, the second "#Intro" is a duplicate and leaves the count at 1,
  // "#intro" differs in case and makes it 2, and "none" has no fragment. The array's first entry
  // stays "Intro" throughout.
  EXPECT_EQ(notes(u"<p v=\"page.html#Intro\"></p><p v=\"#Intro\"></p><p v=\"#intro\"></p><p v=\"none\"></p>", u"I:"),
            (std::vector<std::u16string>{u"page.html#Intro 1,Intro", u"#Intro 1,Intro", u"#intro 2,Intro",
                                         u"none 2,Intro"}));
}

TEST_F(LinkInventoryChecks, StyleSheetAndScriptTargets) {
  const std::u16string secure = u"https://example.com/p/index.html";
  // Counts the messages that mention HTTPS instead of filtering by id. The page itself must have
  // an https address, since the reports concern http targets on a secure page.
  auto insecure = [&](std::u16string_view document) {
    size_t n = 0;
    for (const Msg &m : check(document, [&](int64_t job) { api.setString(job, 8000, secure.c_str()); }))
      n += m.text.find(u"HTTPS") != std::u16string::npos ? 1 : 0;
    return n;
  };
  EXPECT_EQ(insecure(u"<link rel=\"stylesheet\" href=\"http://example.org/a.css\">"), 1u);
  // The rel value is compared without regard to case.
  EXPECT_EQ(insecure(u"<link rel=\"StyleSheet\" href=\"http://example.org/a.css\">"), 1u);
  // A rel value with a further word beside "stylesheet" gives no report.
  EXPECT_EQ(insecure(u"<link rel=\"alternate stylesheet\" href=\"http://example.org/a.css\">"), 0u);
  EXPECT_EQ(insecure(u"<script src=\"http://example.org/a.js\"></script>"), 1u);
  // A script with inline text has no src and so no target to look at.
  EXPECT_EQ(insecure(u"<script>var a;</script>"), 0u);
}

// --- frame titles and new windows --------------------------------------------------------------------------------

TEST_F(LinkInventoryChecks, FrameTitles) {
  options(true, true, false);
  // This has to come after options(), which switches the Section 508 flag off.
  api.setFlag(configuration, 1021, 0x400000, 1); // Section 508
  // One poor title gives two messages, one for WCAG 1.0 and one for Section 508.
  auto messages = withIds(u"<frame title=\"Top\">", {2003012703, 2003012704});
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  const Msg wcag10 = byId(messages, 2003012703);
  // The column is the start of the title's value, after the 14 characters before it.
  EXPECT_EQ(wcag10.column, 15);
  EXPECT_EQ(wcag10.text,
            u"Frame titles should be useful and meaningful to faciliate frame identification and navigation "
            u"[P1, 12.1]. \"Top\" is probably not a useful and meaningful frame title. Examples of good frame titles: "
            u"\"Table of Contents\", \"Where the content is displayed\", and \"Sitewide navigation bar\" (or simply "
            u"\"Navigation\").");
  EXPECT_TRUE(byId(messages, 2003012704).text.starts_with(u"Frames must be titled with text that faciliates"));
  // Case and the spaces and hyphens around the word are ignored, so " -LEFT- " is judged as
  // "left".
  EXPECT_EQ(withIds(u"<frame title=\" -LEFT- \">", {2003012703}).size(), 1u);
  // Only a title that consists of such a word is reported; "Top navigation" merely begins with
  // one. A title attribute without a value, checked next, gives neither message.
  EXPECT_TRUE(withIds(u"<frame title=\"Top navigation\">", {2003012703, 2003012704}).empty());
  EXPECT_TRUE(withIds(u"<frame title>", {2003012703, 2003012704}).empty());
}

TEST_F(LinkInventoryChecks, TargetsThatOpenNewWindows) {
  options(true, true, true);
  const std::initializer_list<int64_t> ids = {2006082500, 2006082501, 2009090103};
  // Four links open new windows, but each of the two messages stops at three, which makes six. The
  // link with the target "three" is the one left out.
  auto messages = withIds(u"<a href=a target=\"_blank\">A</a> <a href=b target=\"one\">B</a> "
                          u"<a href=c target=\"two\">C</a> <a href=d target=\"three\">D</a>",
                          ids);
  ASSERT_EQ(messages.size(), 6u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2006082501, -1, -1, -1}), 3u);
  EXPECT_EQ(markuptest::countMessages(messages, {2, 2009090103, -1, -1, -1}), 3u);
  std::vector<Msg> wcag10;
  for (const Msg &m : messages)
    if (m.id == 2006082501) wcag10.push_back(m);
  ASSERT_EQ(wcag10.size(), 3u);
  EXPECT_NE(wcag10[0].text.find(u"Avoid using target=\"_blank\""), std::u16string::npos);
  // The tag name, the href and the spaces take 10 characters, so the column is that of the
  // attribute's name, not of its value.
  EXPECT_EQ(wcag10[0].column, 11); // the target attribute
  EXPECT_NE(wcag10[1].text.find(u"Avoid using target=\"one\""), std::u16string::npos);
  EXPECT_NE(wcag10[2].text.find(u"Avoid using target=\"two\""), std::u16string::npos);

  // The notice may stand in the link text or in the title, and the German wording is recognised as
  // well as the English.
  messages = withIds(u"<a href=a target=_blank>Prices (opens in new window)</a><a href=b target=x "
                     u"title=\"öffnet in neuem Fenster\">B</a> <a href=c target=y>C (opens a new tab)</a>",
                     ids);
  // The two informed links give I once; the link that speaks of a tab gives W and X.
  ASSERT_EQ(messages.size(), 3u) << markuptest::describe(messages);
  EXPECT_EQ(byId(messages, 2006082500).type, 4);
  EXPECT_EQ(byId(messages, 2006082501).line, 1);
  EXPECT_EQ(byId(messages, 2009090103).type, 2);
  EXPECT_TRUE(withIds(u"<svg><a href=a target=_blank>A</a></svg>", ids).empty());
}

// --- form control names and option links -------------------------------------------------------------------------

TEST_F(LinkInventoryChecks, FormControlNames) {
  // Program 27 runs for both the form and the input, yet only the control's name is reported. The
  // column is that of the value, after 13 characters on the second line.
  auto messages = withIds(u"<form>\n<input name=\"submit\"></form>", {2004011606});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].line, 2);
  EXPECT_EQ(messages[0].column, 14);
  EXPECT_EQ(messages[0].text, u"The value of the \"name\" attribute (\"submit\") may conflict with properties of the "
                              u"JavaScript Form object when using JavaScript. It is recommended that the value be "
                              u"changed to avoid potential conflict.");
  // The names are compared without regard to case.
  EXPECT_EQ(withIds(u"<form><input name=\"Elements\"></form>", {2004011606}).size(), 1u);
  // Outside a form there is no Form object to conflict with, so the same name passes. The form's
  // own name and an ordinary control name, checked next, pass too.
  EXPECT_TRUE(withIds(u"<input name=\"submit\">", {2004011606}).empty());
  EXPECT_TRUE(withIds(u"<form name=\"submit\"></form>", {2004011606}).empty());
  EXPECT_TRUE(withIds(u"<form><input name=\"query\"></form>", {2004011606}).empty());
}

TEST_F(LinkInventoryChecks, OptionValueLinks) {
  // The part from "~window:" on is cut off before the link is recorded, and the link's type tells
  // where it was found.
  EXPECT_EQ(notes(u"<select><option value=\"https://example.com/a~window:_top\">A</option></select>", u"L:"),
            std::vector<std::u16string>{u"https://example.com/a|option value"});
  // A relative value is no link: the program finds no recorded link to show.
  EXPECT_TRUE(notes(u"<select><option value=\"page.html\">A</option></select>", u"L:").empty());
}

// --- image size, UI colour and image format programs -------------------------------------------------------------

TEST_F(LinkInventoryChecks, PercentSizes) {
  // The message is given once per image and points to the attribute with the percent value. The
  // characters up to the width attribute number 21, hence column 22.
  auto messages = withIds(u"<img src=a.png alt=x width=\"50%\" height=\"20\">", {2020101100, 2002080300});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2002080300);
  EXPECT_EQ(messages[0].column, 22);
  EXPECT_EQ(messages[0].text, u"Using a percent value for the \"height\" or \"width\" attribute with the <img> element "
                              u"is valid in HTML4 but may result in inconsistent rendering, especially when the "
                              u"images are in table cells. This message is displayed up to 3 times.");
  // With the attributes exchanged the percent value is in the height, which now stands at column
  // 22.
  messages = withIds(u"<img src=a.png alt=x height=\"50%\" width=\"20\">", {2002080300});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].column, 22);
  EXPECT_TRUE(withIds(u"<img src=a.png alt=x height=\"50\" width=\"20\">", {2002080300}).empty());
  // Table cells are checked for width and height alike. Four cells have a percent value, but the
  // message stops after three.
  EXPECT_EQ(withIds(u"<table><tr><td width=\"1%\">a</td><td height=\"2%\">b</td><td width=\"3%\">c</td>"
                    u"<td width=\"4%\">d</td></tr></table>",
                    {2002080300})
                .size(),
            3u);
}

TEST_F(LinkInventoryChecks, SystemColourNames) {
  // Program 0x40000 is started by the bgcolor attribute's program, not by the td function. The
  // value starts after 24 characters: 7 for the table tag, 4 for the tr tag and 13 up to the
  // quote.
  auto messages = withIds(u"<table><tr><td bgcolor=\"ButtonFace\">a</td></tr></table>", {2009102800});
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].column, 25);
  EXPECT_TRUE(messages[0].text.starts_with(u"The \"ButtonFace\" color name and the other system/user interface (UI) "));
  EXPECT_TRUE(withIds(u"<table><tr><td bgcolor=\"red\">a</td></tr></table>", {2009102800}).empty());
}

TEST_F(LinkInventoryChecks, WidthsAboveOneHundredPercent) {
  api.setFlag(configuration, 1001, 0x800, 1); // legacy messages
  // The second table gives no further message, while the image has an id and wording of its own,
  // so three faults make two messages.
  auto messages = withIds(u"<table width=\"150%\"></table><table width=\"150%\"></table><img src=a.png width=\"200%\">",
                          {2002092000, 2002092001});
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2002092000);
  EXPECT_NE(messages[0].text.find(u"may make the table width greater"), std::u16string::npos);
  EXPECT_EQ(messages[1].id, 2002092001);
  EXPECT_NE(messages[1].text.find(u"may make the image width greater"), std::u16string::npos);
  // Exactly 100% is still accepted; only larger values are reported.
  EXPECT_TRUE(withIds(u"<table width=\"100%\"></table>", {2002092000}).empty());
  // The same wide table passes once legacy messages are off, so the flag alone decides.
  api.setFlag(configuration, 1001, 0x800, 0);
  EXPECT_TRUE(withIds(u"<table width=\"150%\"></table>", {2002092000}).empty());
}

TEST_F(LinkInventoryChecks, ImageFormats) {
  const std::initializer_list<int64_t> ids = {2020081402, 2023082505, 2011032800, 2011032801, 2023082600,
                                              2002092400, 2020092100, 2020081400, 2020081401, 2020081403};
  EXPECT_TRUE(withIds(u"<img src=\"a.WEBP?x=1\" alt=x>", ids).empty());
  options(true, false, false);
  // Two GIF images give two different messages, each of them once, not two of each.
  auto messages = withIds(u"<img src=\"a.gif\" alt=x><img src=\"b.gif\" alt=x>", ids);
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_TRUE(byId(messages, 2011032801).text.starts_with(u"If using an animated GIF"));
  EXPECT_TRUE(byId(messages, 2023082600).text.ends_with(u"This message is displayed only once."));
  options(true, false, true);
  // With WCAG 2.0 on, the GIF is reported under 2011032800, an id that did not appear in the run
  // before.
  EXPECT_EQ(withIds(u"<img src=\"a.gif\" alt=x>", {2011032800}).size(), 1u);
  api.setFlag(configuration, 1001, 0x800, 1);
  messages = withIds(u"<img src=\"a.WEBP?x=1\" alt=x><img src=\"b.bmp\" alt=x><img src=\"c.jxl\" alt=x>"
                     u"<img src=\"d.avif\" alt=x><img src=\"e.apng\" alt=x><img src=\"f.jpeg\" alt=x>",
                     ids);
  std::vector<int64_t> found;
  for (const Msg &m : messages) found.push_back(m.id);
  // Sorting makes the comparison independent of the order of the messages. Repeats are kept, so an
  // id given twice would still fail the test.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<int64_t>{2002092400, 2020081400, 2020081402, 2020081403, 2020092100, 2023082505}));
}

// --- the default configuration ------------------------------------------------------------------------------------

TEST_F(LinkInventoryChecks, TheDefaultConfigurationReadsTheImagesOfLinks) {
  // The img start tag puts its attributes into the tree, where the checks of the link around it find the alt text.
  useDefaultConfiguration();
  options(true, false, true);
  const std::u16string page = u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n"
                              u"<p><a href=\"/a\"><img src=\"a.png\" alt=\"Annual report\"></a></p>\n"
                              u"<p><a href=\"/b\"><img src=\"b.png\"></a></p>\n</body></html>";
  const auto messages = withIds(page, {2017102700, 2010031202, 2003111301});
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_EQ(byId(messages, 2017102700).line, 4);
  EXPECT_EQ(byId(messages, 2010031202).line, 4);
}

} // namespace
