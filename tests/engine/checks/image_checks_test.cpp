// The image dimension check (runProgram 41) and the image link record (76) in validation runs of parsed documents:
// a small configuration's start-tag programs run the checks; the pixel sizes the link checker would have recorded
// come from a double of the link checker put into the library for the test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/api/upper_areas.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// The link checker's records of image sizes, by absolute address.
struct RecordedSizes : LinkCheckArea {
  std::map<std::u16string, std::pair<int64_t, int64_t>> sizes;
  // An address without a record returns false and leaves the output untouched, which is how a test
  // states that the size is unknown. Only the two size fields are filled for a known one. The
  // address must not be null, since a string is built from it for the search.
  bool linkFacts(LinksArrayControlClass *, const char16_t *url, int32_t, LinkFacts &out) override {
    const auto found = sizes.find(url);
    // Searching with find keeps unknown addresses out of the map; the index operator would add
    // them with size 0 by 0.
    if (found == sizes.end()) return false;
    out.imageWidth = found->second.first;
    out.imageHeight = found->second.second;
    return true;
  }
};

constexpr const char *elements =
    "category Test\n  active yes\n@category Test\n"
    "tag img\n  end none\n  attributes src alt width height class title style\n"
    "tag input\n  end none\n  attributes src type\n"
    "tag td\n  attributes width height\n"
    "attribute src\nattribute alt\nattribute width\nattribute height\nattribute class\nattribute title\n"
    "attribute style\nattribute type\n";

class ImageChecks : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    // The img program reports entry 0 of the link lists, so a link note describes the first image
    // link of a document. The td program runs check 41 alone, as a cell gives no image link to
    // record.
    useConfiguration("config\n  version checks test\n  functions <<END\n"
                     "function onStartTag_img() {\n  runProgram(41, 76);\n"
                     "  Message(1, 32, 'link ' + $linkstypes[0] + ': ' + $linkscomments[0]);\n}\n"
                     "function onStartTag_input() { runProgram(41, 76); }\n"
                     "function onStartTag_td() { runProgram(41); }\nEND\n" +
                     std::string(elements));
    UpperAreas current;
    hook(BRDTestSwapUpperAreas, nullptr, &current);
    saved = current;
    // Only the link checker is replaced; the other areas stay as they were. The library then works
    // with a pointer to a member of this fixture, so the saved areas must be put back before the
    // fixture is destroyed.
    UpperAreas withSizes = saved;
    withSizes.linkChecks = &recorded;
    hook(BRDTestSwapUpperAreas, nullptr, &withSizes);
  }
  void TearDown() override {
    // The call takes a pointer it can write through, so it gets a copy and the saved areas stay
    // intact.
    UpperAreas back = saved;
    hook(BRDTestSwapUpperAreas, nullptr, &back);
    MarkupCheck::TearDown();
  }

  // Gives the job a page address first, because sizes are recorded under absolute addresses: from
  // that page "a.png" becomes p/a.png on the same host, the key the tests use. Messages of type 3
  // and those without a line are left out.
  std::vector<Msg> found(std::u16string_view document) {
    std::vector<Msg> out;
    for (const Msg &m : check(document, [this](int64_t job) { api.setString(job, 8000, u"http://example.com/p/index.html"); }))
      if (m.line > 0 && m.type != 3) out.push_back(m);
    return out;
  }
  std::vector<std::u16string> linkNotes(std::u16string_view document) {
    std::vector<std::u16string> out;
    // Searching backwards from position 0 can match only at the very beginning, so this is a
    // prefix test.
    for (const Msg &m : check(document, [this](int64_t job) { api.setString(job, 8000, u"http://example.com/p/index.html"); }))
      if (m.text.rfind(u"link ", 0) == 0) out.push_back(m.text);
    return out;
  }

  RecordedSizes recorded;
  UpperAreas saved;
};

TEST_F(ImageChecks, DeclaredSizesAgainstTheRecordedSize) {
  recorded.sizes[u"http://example.com/p/a.png"] = {100, 60};
  auto messages = found(u"<img src=\"a.png\" alt=\"x\" width=\"100\" height=\"50\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2007092601);
  // The position is that of the value, not of the attribute: height begins at column 38, and its
  // name, the equals sign and the quote take the columns up to 45.
  EXPECT_EQ(messages[0].column, 46);
  EXPECT_EQ(messages[0].text,
            u"[117] The value for the \"height\" attribute is \"50\" but the actual image height is \"60\". The user "
            u"agent/browser may resize the image but this may not be wanted. Usually the actual image height is "
            u"used.");
  // A width in pixels with a unit is not a number and is not compared.
  EXPECT_TRUE(found(u"<img src=\"a.png\" alt=\"x\" width=\"100px\" height=\"60\">").empty());
  // Without a recorded size nothing is compared.
  EXPECT_TRUE(found(u"<img src=\"b.png\" alt=\"x\" width=\"10\" height=\"10\">").empty());
}

TEST_F(ImageChecks, MissingSizeAttributes) {
  recorded.sizes[u"http://example.com/p/a.png"] = {100, 60};
  auto messages = found(u"<img src=\"a.png\" alt=\"x\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2007082400);
  EXPECT_EQ(messages[0].type, 4);
  // The first 107 characters end just after "and", so the prefix and the number have to be changed
  // together.
  EXPECT_EQ(messages[0].text.substr(0, 107),
            u"[117] Both \"height\" and \"width\" attributes should be used with the <img> element. Recommend "
            u"height=\"60\" and");
  messages = found(u"<img src=\"a.png\" alt=\"x\" class=\"logo\">");
  // Still one message: the class attribute replaces the recommendation above with another one
  // instead of adding to it.
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2009091400);
  EXPECT_NE(messages[0].text.find(u"this tag has a \"class\" attribute"), std::u16string::npos);
}

TEST_F(ImageChecks, PercentOnlyOnOneSide) {
  // No size is recorded for this test: the comparison is between the two attributes, so it also
  // works on an element without an image.
  auto messages = found(u"<td width=\"50%\" height=\"20\">x</td>");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2008121800);
  EXPECT_EQ(messages[0].text, u"The \"width\" attribute is a percent, but the \"height\" attribute is not. This is "
                              u"uncommon and may not be wanted.");
  EXPECT_TRUE(found(u"<td width=\"50%\" height=\"10%\">x</td>").empty());
}

TEST_F(ImageChecks, SpacerImages) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1040, 0x10000, 0); // no mobile messages
  // The declared size equals the recorded one, so no size message joins in and the name "1x1.gif"
  // alone makes the image a spacer.
  recorded.sizes[u"http://example.com/p/images/1x1.gif"] = {10, 10};
  auto messages = found(u"<img src=\"images/1x1.gif\" alt=\"\" width=\"10\" height=\"10\">");
  ASSERT_EQ(messages.size(), 1u) << markuptest::describe(messages);
  EXPECT_EQ(messages[0].id, 2010042801); // WCAG 2.0 level A is on
  EXPECT_EQ(messages[0].text.substr(0, 71),
            u"This image appears to be a spacer image (\"images/1x1.gif\"). Avoid using");
  // A one by one image is a spacer whatever its name, unless both attributes say 1.
  recorded.sizes[u"http://example.com/p/dot.gif"] = {1, 1};
  // Two messages: the width of 2 differs from the recorded 1, and the image is a spacer by its
  // recorded size.
  EXPECT_EQ(found(u"<img src=\"dot.gif\" alt=\"\" width=\"2\" height=\"1\">").size(), 2u);
  EXPECT_TRUE(found(u"<img src=\"dot.gif\" alt=\"\" width=\"1\" height=\"1\">").empty());
  // No size attributes, yet no message: without a recorded size there is nothing to recommend.
  EXPECT_TRUE(found(u"<img src=\"photo.gif\" alt=\"Harbour\">").empty());
}

TEST_F(ImageChecks, ImageLinksAreRecordedWithAComment) {
  // The comment is built from the attributes of the tag, without any recorded size. It names only
  // the missing dimension, here height, and the second case shows the element name in lower case
  // although the tag is written as IMG.
  EXPECT_EQ(linkNotes(u"<img src=\"a.png\" alt=\"Logo\" width=\"5\">"),
            std::vector<std::u16string>{u"link img src: Alt text is \"Logo\", missing height."});
  EXPECT_EQ(linkNotes(u"<IMG src=\"a.png\">"),
            std::vector<std::u16string>{u"link img src: Missing alt attribute, missing height and width."});
}

} // namespace
