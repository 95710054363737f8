// The check of block elements inside inline ones over the whole tree (runProgram 35) with the default
// configuration, whose end program first runs the check of elements that normally hold text (38) and so leaves a
// summary of every such element: the walk passes over the subtree of an element whose summary holds no block of the
// check, and must still find every pair below the others (listed here in the order of the messages).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class BlockInInlineWalk : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }
};

// An HTML 4.01 Transitional document whose body holds line 5.
std::u16string page(std::u16string_view body) {
  return u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         u"\"http://www.w3.org/TR/html4/loose.dtd\">\n<html lang=\"en\">\n<head><title>A page</title></head>\n"
         u"<body>\n" +
         std::u16string(body) + u"\n</body>\n</html>";
}

struct WalkCase {
  const char *name;
  const char16_t *body;
  std::vector<std::u16string> pairs; // "inner in outer", in the order of the messages
};

TEST_F(BlockInInlineWalk, FindsEveryPairBelowSummedUpElements) {
  const WalkCase cases[] = {
      {"a list item deep in a paragraph's inline elements", u"<p><span><em><li>a</li></em></span></p>",
       {u"li in span", u"li in em"}},
      {"a definition deep in phrasing elements", u"<p>x <code><b><dd>a</dd></b></code> y</p>",
       {u"dd in code", u"dd in b"}},
      {"a block below an inline element that holds text", u"<span>text <em>more <div>a</div></em></span>",
       {u"div in em", u"div in span"}},
      {"an inline element without children before one with a block", u"<p><span></span><b><ul><li>a</li></ul></b></p>",
       {u"ul in b", u"li in b"}},
      {"text-holding elements beside the one with the block",
       u"<div><em>a</em> <span>b</span> <strong><p>c</p></strong> <i>d</i></div>", {u"p in strong"}},
      {"two outer elements, then a third beside them",
       u"<div><span><b><p>a</p></b></span><em><div>b</div></em></div>",
       {u"p in b", u"p in span", u"div in em"}},
      {"no inline element above the block", u"<p>a</p><div><p>b <em>c</em></p></div>", {}},
      {"a block after an svg subtree in an inline element", u"<span><svg><g><p>a</p></g></svg><div>b</div></span>",
       {u"div in span"}},
      {"an outer element ends before the next block",
       u"<p><span><em>x</em></span></p><div><p>a</p></div><b><div>c</div></b>", {u"div in b"}},
  };
  for (const WalkCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::u16string> found;
    for (const Msg &m : check(page(c.body))) {
      static constexpr std::u16string_view start = u"[28] Found a <";
      if (m.text.rfind(start, 0) != 0) continue;
      const size_t innerEnd = m.text.find(u'>', start.size());
      const size_t outerAt = m.text.find(u"contained in a <", innerEnd);
      ASSERT_NE(outerAt, std::u16string::npos) << u16::toUtf8(m.text);
      const size_t outerStart = outerAt + std::u16string_view(u"contained in a <").size();
      found.push_back(m.text.substr(start.size(), innerEnd - start.size()) + u" in " +
                      m.text.substr(outerStart, m.text.find(u'>', outerStart) - outerStart));
    }
    std::string got;
    for (const std::u16string &pair : found) got += u16::toUtf8(pair) + "; ";
    EXPECT_EQ(found, c.pairs) << got;
  }
}

} // namespace
