// Element placement through whole documents validated by the engine library: partial documents and the limit of the
// custom-element warnings.
#include <gtest/gtest.h>

#include <string>

#include "check_fixture.h"

namespace {

using markuptest::Msg;

// li may stand in ul, ol and menu; ul, ol and menu in body; body in html.
constexpr const char *listConfiguration = "category Main\n@category Main\n"
                                          "tag html\n  end optional\ntag body\n  end optional\n  in html\n"
                                          "tag ul\n  in body\ntag ol\n  in body\ntag menu\n  in body\n"
                                          "tag li\n  end optional\n  in ul ol menu\n";

class PlacementRun : public markuptest::MarkupCheck {
protected:
  // The element check runs from the dissection of a start tag; until the dissection is built, these documents never
  // reach it.
  bool dissectionMissing() {
    useConfiguration(listConfiguration);
    const auto messages = check(u"<!DOCTYPE html>\n<html><body><li>x</li></body></html>");
    return markuptest::containing(messages, u"cannot be used here").empty();
  }
};

TEST_F(PlacementRun, FragmentsAreAssumedInTheirContainers) {
  struct Case {
    const char16_t *document;
  };
  const Case cases[] = {
      {u"<li>item</li>"},
      {u"<li>first\n<li>second"},
  };
  for (const Case &c : cases) {
    useConfiguration(listConfiguration);
    const auto messages = check(c.document);
    EXPECT_EQ(markuptest::countMessages(
                  messages, {4, -1, 1, 2, -1,
                             u"[Info] Not a complete document. Assuming this HTML belongs in a <html><body><ul> ... "
                             u"</ul></body></html> section.",
                             u""}),
              1u)
        << markuptest::describe(messages);
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1, u"", u""}), 0u) << markuptest::describe(messages);
  }
}

TEST_F(PlacementRun, OnlyThreeDifferentCustomElementsAreWarned) {
  useConfiguration(listConfiguration);
  const auto messages = check(u"<!DOCTYPE html>\n<html><body>\n<my-a></my-a><my-b></my-b><my-a></my-a>\n"
                              u"<my-c></my-c><my-d></my-d>\n</body></html>");
  EXPECT_EQ(markuptest::containing(messages, u"appears to be an unknown custom element").size(), 3u)
      << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"<my-d>").empty()) << markuptest::describe(messages);
}

} // namespace
