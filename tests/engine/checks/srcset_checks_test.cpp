// The image candidate list check (runProgram 98) and the source size list check (101) in validation runs of parsed
// documents: a small configuration's start-tag and attribute programs run the checks and the messages and recorded
// links are read back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/str_store_ex.h"
#include "engine/core/document_checkers.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// A double of the CSS checker: a source size list is valid when it ends with "vw".
class SizesJudge final : public StyleSheetChecker {
public:
  bool checkCssValue(ValEngine &, ValueTest test, std::u16string_view, const StrStoreEx &value, uint32_t) override {
    // Other kinds of CSS value are accepted, so that only the source size list can produce a
    // message while the double is installed.
    if (test != ValueTest::sourceSizeList) return true;
    // "(min-width: 30em) 50vw" is accepted, while "(min-width: 30em)" ends with a bracket and is
    // refused.
    return value.view().ends_with(u"vw");
  }
};

// Check 98 runs from the start tags and check 101 from the programs of sizes, imagesizes and
// heights. Candidates are recorded in the $links arrays along the way and can be read only when
// validation ends.
class SrcsetChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    // The $links arrays run in parallel: one index gives the type, URL, line and column of one
    // link. The closing message shows the first three links and leaves out the position of the
    // third, so a fourth candidate never appears in it.
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_img() { runProgram(98); }\n"
                     "function onStartTag_link() { runProgram(98); }\n"
                     "function onEndingValidation() {\n"
                     "  Message(1, 32, 'links ' + $linkstypes[0] + ': ' + $links[0] + ' at ' + $links_line[0] + ':' + "
                     "$links_char[0] + '; ' + $linkstypes[1] + ': ' + $links[1] + ' at ' + $links_line[1] + ':' + "
                     "$links_char[1] + '; ' + $linkstypes[2] + ': ' + $links[2]);\n}\nEND\n"
                     "category Test\n  active yes\n@category Test\n"
                     "tag img\n  end none\n  attributes src srcset sizes alt heights loading\n"
                     "tag link\n  end none\n  attributes rel imagesrcset imagesizes\n"
                     "attribute src\nattribute srcset\nattribute alt\nattribute rel\nattribute imagesrcset\nattribute loading\n"
                     "attribute sizes\n  program <<END\nrunProgram(101);\nEND\n"
                     "attribute imagesizes\n  program <<END\nrunProgram(101);\nEND\n"
                     "attribute heights\n  program <<END\nrunProgram(101);\nEND\n");
  }

  std::vector<Msg> found(std::u16string_view document) {
    // Keeps the messages that have a place in the document and an id of their own. The closing
    // "links" message is sent for every document and must be dropped here, or no test could expect
    // an empty list.
    std::vector<Msg> out;
    for (const Msg &m : check(document))
      if (m.line > 0 && m.type != 3 && m.id != -1) out.push_back(m);
    return out;
  }
  std::u16string links(std::u16string_view document) {
    for (const Msg &m : check(document))
      if (m.text.rfind(u"links ", 0) == 0) return m.text;
    // Validates the document a second time just to show what it gave, and then returns an empty
    // text, so the caller's comparison fails too.
    ADD_FAILURE() << markuptest::describe(check(document));
    return {};
  }
};

// The common ending of several descriptor messages. It is a plain pointer, so the tests wrap it in
// a std::u16string before joining it to a literal.
constexpr const char16_t *help =
    u"Image descriptors may be one of the following: a positive integer followed by a lowercase 'w' (for width) or a "
    u"positive floating-point number followed by a lowercase 'x' (for pixel density).";

TEST_F(SrcsetChecks, MissingCandidates) {
  struct Case {
    const char16_t *document;
    std::vector<int64_t> ids;
    std::vector<int64_t> columns;
  };
  // The value of srcset begins at column 30, after the quote at 29. An empty value is reported at
  // the quote and a blank one at its first character. In "a.png 1x," the column is 39, just past
  // the final comma at 38. In "a.png, , b.png" the lone comma is at 37 and b.png at 39.
  const Case cases[] = {
      {u"<img src=a.png alt=x srcset=\"\">", {2016052404}, {29}},
      {u"<img src=a.png alt=x srcset=\"   \">", {2016052404}, {30}},
      {u"<img src=a.png alt=x srcset=\"a.png 1x,\">", {2014011300}, {39}},
      // The lone comma, then the next candidate is still checked (b.png without descriptors repeats 1x).
      {u"<img src=a.png alt=x srcset=\"a.png, , b.png\">", {2014011300, 2014073000}, {37, 39}},
  };
  for (const Case &c : cases) {
    const auto messages = found(c.document);
    // The loop indexes the messages by the expected ids, so the counts must agree first. The
    // columns of a case must be as many as its ids.
    ASSERT_EQ(messages.size(), c.ids.size()) << markuptest::describe(messages);
    for (size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_EQ(messages[i].id, c.ids[i]) << markuptest::describe(messages);
      EXPECT_EQ(messages[i].column, c.columns[i]) << markuptest::describe(messages);
      EXPECT_EQ(messages[i].type, 1);
    }
  }
}

TEST_F(SrcsetChecks, Descriptors) {
  // Neither candidate has a descriptor, so both count as 1x. The second one is reported, at its
  // URL in column 37.
  auto messages = found(u"<img src=a.png alt=x srcset=\"a.png, b.png\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014073000);
  EXPECT_EQ(messages[0].column, 37);
  EXPECT_EQ(messages[0].text, u"This image candidate string is invalid. This image candidate string has no descriptors "
                              u"so it is equivalent to having a 1x descriptor, but a 1x descriptor has already been "
                              u"used with (or assigned to) a previous image candidate string. Image candidate strings "
                              u"for the same element must not have the same pixel density descriptor value as another "
                              u"image candidate string. " + std::u16string(help));

  // Densities are compared as numbers, so 1.0x repeats 1x. The id differs from the case above,
  // where the repeated 1x was only implied by a missing descriptor.
  messages = found(u"<img src=a.png alt=x srcset=\"a.png 1x, b.png 1.0x\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014011300);
  EXPECT_EQ(messages[0].column, 46); // at the descriptor
  EXPECT_EQ(messages[0].text.substr(0, 69),
            u"This image descriptor is invalid. The pixel density descriptor 1.0x c");

  // Two descriptors after one URL give this message alone: the 100w among them does not also bring
  // the complaint about missing sizes.
  messages = found(u"<img src=a.png alt=x srcset=\"a.png 2x 100w\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014011301);
  EXPECT_EQ(messages[0].text, u"This URL appears to contains more than one image descriptor. The URL must be followed "
                              u"by zero descriptors or one descriptor. " + std::u16string(help));

  // The unit must be lowercase. 100W is not taken as a width at all, so nothing is said about
  // missing sizes, unlike 0w below.
  messages = found(u"<img src=a.png alt=x srcset=\"a.png 100W\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].text, u"This image descriptor is invalid. " + std::u16string(help));

  // 0w: an invalid width, and without sizes the width descriptors need it.
  messages = found(u"<img src=a.png alt=x srcset=\"a.png 0w\">");
  ASSERT_EQ(messages.size(), 2u) << markuptest::describe(messages);
  EXPECT_NE(messages[0].text.find(u"valid positive integer before the 'w'"), std::u16string::npos);
  EXPECT_EQ(messages[1].id, 2019052800);
  // The message about sizes concerns the whole attribute, so it points at the start of the value,
  // not at the descriptor in column 36.
  EXPECT_EQ(messages[1].column, 30);
  EXPECT_EQ(messages[1].text, u"Because \"srcset\" uses width descriptors (w), the \"sizes\" attribute must also be "
                              u"present or the \"srcset\" attribute will be ignored.");

  // A repeated width is reported with its detail.
  messages = found(u"<img src=a.png alt=x sizes=50vw srcset=\"a.png 100w, b.png 100w\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014011300);
  EXPECT_NE(messages[0].text.find(u"The width descriptor \"100w\" contains a value that has already been used"),
            std::u16string::npos);
}

TEST_F(SrcsetChecks, SizesAndWidths) {
  EXPECT_TRUE(found(u"<img src=a.png alt=x sizes=50vw srcset=\"a.png 100w, b.png 200w\">").empty());
  // The first candidate counts as 1x, which does not clash with 2x.
  EXPECT_TRUE(found(u"<img src=a.png alt=x srcset=\"a.png, b.png 2x\">").empty());
  auto messages = found(u"<img src=a.png alt=x srcset=\"a.png 100w, b.png 200w\">");
  // Two width candidates without sizes still give one message, as it belongs to the attribute and
  // not to a candidate.
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2019052800);
  // A lazy-loaded img may leave sizes out (they are "auto" then).
  EXPECT_TRUE(found(u"<img src=a.png alt=x loading=LAZY srcset=\"a.png 100w, b.png 200w\">").empty());
  // The reverse case: once sizes is used, a density descriptor is refused even though 1x is valid
  // by itself.
  messages = found(u"<img src=a.png alt=x sizes=50vw srcset=\"a.png 1x\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014073001);
  EXPECT_EQ(messages[0].text, u"This image candidate string requires a width descriptor (w) because the \"sizes\" "
                              u"attribute has been used.");
  // On link the pair is imagesrcset and imagesizes, and the same omission has its own id and names
  // the other attribute.
  messages = found(u"<link rel=preload imagesrcset=\"a.png 100w\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2019053000);
  EXPECT_NE(messages[0].text.find(u"the \"imagesizes\" attribute"), std::u16string::npos);
}

TEST_F(SrcsetChecks, CandidatesAreRecordedAsLinks) {
  // No space after the comma: one candidate.
  EXPECT_EQ(links(u"<img src=a.png alt=x srcset=\"a.png,b.png 2x, c.png 3x, d.png 4x\">"),
            u"links img srcset: a.png,b.png at 1:30; img srcset: c.png at 1:46; img srcset: d.png");
  EXPECT_EQ(links(u"<img src=a.png alt=x\n srcset=\"a.png 1x, b.png 2x\">\n<link rel=preload IMAGESRCSET=\"c.png\">"),
            u"links img srcset: a.png at 2:10; img srcset: b.png at 2:20; link IMAGESRCSET: c.png");
}

TEST_F(SrcsetChecks, SizesValues) {
  // An empty sizes counts as present for check 98, so only check 101 reports it, at the attribute
  // name in column 22.
  auto messages = found(u"<img src=a.png alt=x sizes=\"\" srcset=\"a.png 100w\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014102800);
  EXPECT_EQ(messages[0].column, 22);
  EXPECT_EQ(messages[0].text.substr(0, 64), u"The \"sizes\" attribute for this <img> element needs a value. The ");
  // An attribute without a value still runs its program, and heights gets an id different from
  // that of sizes.
  messages = found(u"<img src=a.png alt=x heights>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2016083105);

  SizesJudge judge;
  DocumentCheckers swap;
  swap.styleSheets = &judge;
  // The hook exchanges the checkers and leaves the previous ones in swap, so the same call made
  // again puts them back.
  ASSERT_EQ(hook(BRDTestSwapDocumentCheckers, nullptr, &swap), 0);
  messages = found(u"<img src=a.png alt=x sizes=\"(min-width: 30em) 50vw\" srcset=\"a.png 100w\">\n"
                   u"<img src=a.png alt=x sizes=\"(min-width: 30em)\" srcset=\"a.png 100w\">");
  // Restores before the messages are examined: a failed ASSERT returns from the test, and the
  // library would keep a pointer to judge, which is a local object.
  ASSERT_EQ(hook(BRDTestSwapDocumentCheckers, nullptr, &swap), 0);
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2014102801);
  EXPECT_EQ(messages[0].line, 2);
  // A refused value is reported at its first character, column 29, and not at the attribute name
  // as the empty one was.
  EXPECT_EQ(messages[0].column, 29);
  EXPECT_EQ(messages[0].text, u"The value for the \"sizes\" attribute for this <img> element is invalid. The value "
                              u"should be a valid source size list that matches \"[ <source-size># , ]? "
                              u"<source-size-value>\".");
}

} // namespace
