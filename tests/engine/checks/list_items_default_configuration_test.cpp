// Lists read item by item with the default configuration, through the engine library: the addresses of an e-mail
// input, the candidates of a srcset, and custom elements nested in transparent ones and in server controls. Each
// item is judged against the items before it or the elements around it; the messages are those of each item alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class ListItemsDefaultConfiguration : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
  }

public:
  // The errors and warnings of a page whose body (from line 3 on) is body.
  std::vector<Msg> problems(std::u16string_view body) {
    std::vector<Msg> out;
    for (const Msg &m : check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n" +
                              std::u16string(body) + u"\n</body></html>"))
      if (m.type == 1 || m.type == 2) out.push_back(m);
    return out;
  }
};

struct Case {
  const char *name;
  const char16_t *body;
  std::vector<Msg> expected; // every error and warning, in order (patterns: see Msg)
};

void expectCases(ListItemsDefaultConfiguration &fixture, const std::vector<Case> &cases) {
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> found = fixture.problems(c.body);
    ASSERT_EQ(found.size(), c.expected.size()) << markuptest::describe(found);
    for (size_t i = 0; i < found.size(); ++i)
      EXPECT_TRUE(markuptest::matches(found[i], c.expected[i])) << i << "\n" << markuptest::describe(found);
  }
}

constexpr const char16_t *badValue = u"Bad value for attribute \"value\" on element <input>: ";
constexpr const char16_t *noAt = u" has a missing '@' (an '@' character must separate the local and domain parts)";
constexpr const char16_t *noDomain = u" has an unrecognized top-level domain";

// An address without '@' after one with it, and a '?' (the start of a mailto: query) that ends the list: the list
// is read to the '?' after the '@' of the address that holds it; a '?' before any '@' is part of the address.
TEST_F(ListItemsDefaultConfiguration, EmailAddressesAreEachJudgedAndAQueryEndsTheList) {
  const std::u16string one = std::u16string(badValue) + u"\"a@b.example\"" + noDomain + u", \"nobody\"" + noAt +
                             u", \"c@d.example\"" + noDomain + u".";
  const std::u16string three = std::u16string(badValue) + u"\"x\"" + noAt + u", \"y\"" + noAt + u", \"z\"" + noAt + u".";
  const std::u16string leading = std::u16string(badValue) + u"\"?a@b.example\"" + noDomain + u", \"c\"" + noAt + u".";
  const std::u16string cut = std::u16string(badValue) + u"\"a@b.example\"" + noDomain + u".";
  const std::u16string bothDoubtful =
      std::u16string(badValue) + u"\"a@b.example\"" + noDomain + u", \"c@d.example\"" + noDomain + u".";
  const std::u16string afterEmpty =
      std::u16string(badValue) + u"\"a@b.example\"" + noDomain + u", \"nobody\"" + noAt + u".";
  expectCases(*this,
              {{"an address without '@' among others, a query after the third",
                u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple "
                u"value=\"a@b.example,nobody,c@d.example?x=1,e@f\"></form>",
                {{1, -1, 3, 20, 5, one}}},
               {"no '@' at all", u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple value=\"x,y,z\"></form>",
                {{1, -1, 3, 20, 5, three}}},
               {"a '?' before the first '@'",
                u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple value=\"?a@b.example,c\"></form>",
                {{1, -1, 3, 20, 5, leading}}},
               {"a query in the second address",
                u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple value=\"a@b.example,c@d?q,e\"></form>",
                {{1, -1, 3, 20, 5, cut}}},
               // An empty entry (two commas, or a comma, blanks and a comma) is skipped: the next address is read
               // from its own first character on.
               {"an empty entry before an address without '@'",
                u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple value=\"a@b.example,,nobody\"></form>",
                {{1, -1, 3, 20, 5, afterEmpty}}},
               {"a blank entry before an address without '@'",
                u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple value=\"a@b.example, ,nobody\"></form>",
                {{1, -1, 3, 20, 5, afterEmpty}}},
               {"an empty entry between two addresses",
                u"<form action=\"/s\"><input type=\"email\" name=\"a\" multiple value=\"a@b.example,,c@d.example\"></form>",
                {{2, -1, 3, 20, 5, bothDoubtful}}}});
}

// Densities and widths repeated (as written or as the same value), and a candidate without descriptor after 1x.
TEST_F(ListItemsDefaultConfiguration, RepeatedDensitiesAndWidthsAreFoundAmongEveryEarlierCandidate) {
  const char16_t *repeatedDensity = u"This image descriptor is invalid. The pixel density descriptor ";
  expectCases(
      *this,
      {{"densities",
        u"<p><img src=\"a.png\" alt=\"\" srcset=\"a.png 1x, b.png 2x, c.png 1.0x, d.png, e.png 2.0000001x\"></p>",
        {{1, 2014011300, 3, 62, 4, std::u16string(repeatedDensity) + u"1.0x contains a value that has already been used"},
         {1, 2014073000, 3, 68, 5, u"This image candidate string is invalid. This image candidate string has no descriptors"},
         {1, 2014011300, 3, 81, 10, std::u16string(repeatedDensity) + u"2.0000001x contains a value"}}},
       // The sixth decimal rounded: 3.0000004x is 3x, 3.0000006x is not; whole and fractional densities together.
       {"densities rounded at the sixth decimal",
        u"<p><img src=\"a.png\" alt=\"\" srcset=\"a.png 3x, b.png 3.0000006x, c.png 2.5x, d.png 3.0000004x\"></p>",
        {{1, 2014011300, 3, 82, 10, std::u16string(repeatedDensity) + u"3.0000004x contains a value"}}},
       {"widths",
        u"<p><img src=\"a.png\" alt=\"\" sizes=\"100vw\" srcset=\"a.png 10w, b.png 20w, c.png 10w, d.png 2x\"></p>",
        {{1, 2014011300, 3, 78, 3, u"This image descriptor is invalid. The width descriptor \"10w\" contains a value that"},
         {1, 2014073001, 3, 83, 5, u"This image candidate string requires a width descriptor (w) because the \"sizes\""}}}});
}

// Custom and transparent elements take the content model of the nearest element around them that is neither; an
// unknown element inside a server control (a name beginning "asp:" or "telerik:", in any case) is not reported.
TEST_F(ListItemsDefaultConfiguration, NestedCustomElementsTakeTheContentModelAroundThem) {
  const char16_t *customFound = u"Found 2 unknown custom elements in this document: x-a (1x), x-b (1x).";
  const char16_t *divInP = u"The <div> element cannot be used here (in <x-b> which is in <p>).";
  const char16_t *divInPWarning = u"[56] The <div> element is contained in a <p> element";
  const char16_t *foo = u"The <foo> element is not valid. Is it misspelled?";
  expectCases(
      *this,
      {{"custom in custom in p", u"<p><x-a><x-b><div>block</div></x-b></x-a></p>",
        {{2, 2018050800, 3, 5, 3, customFound}, {1, 2022082300, 3, 15, 3, divInP}, {2, 2002071612, 3, 43, 2, divInPWarning}}},
       {"custom and transparent in div", u"<div><x-a><a href=\"#t\"><x-b><div id=\"t\">block</div></x-b></a></x-a></div>",
        {{2, 2018050800, 3, 7, 3, customFound}}},
       {"custom and transparent in p",
        u"<p><a href=\"#t\"><x-a><ins><x-b><div id=\"t\">block</div></x-b></ins></x-a></a></p>",
        {{2, 2018050800, 3, 18, 3, customFound}, {1, 2022082300, 3, 33, 10, divInP}, {2, 2002071612, 3, 78, 2, divInPWarning}}},
       {"in and after asp:", u"<asp:panel runat=\"server\"><div><x-a><foo>x</foo></x-a></div></asp:panel><foo>y</foo>",
        {{2, 2018050800, 3, 33, 3, u"Found 1 unknown custom element in this document: x-a (1x)."}, {1, -1, 3, 74, 3, foo}}},
       {"in and after ASP:", u"<div><ASP:Label><foo>x</foo></ASP:Label><foo>y</foo></div>",
        {{1, 2013091802, 3, 7, 9, u"The <ASP:Label> tag specifies an undeclared namespace prefix \"ASP\"."},
         {1, -1, 3, 42, 3, foo}}},
       {"in and after telerik:", u"<div><telerik:grid><span><foo>x</foo></span></telerik:grid><foo>y</foo></div>",
        {{1, -1, 3, 61, 3, foo}}}});
}

} // namespace
