// The robots.txt checker through the engine library (job type 20): records, user agents, group members, values.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json_run_support.h"

namespace {

using textcheck::Seen;

// The note of the kind and the congratulations.
const std::vector<int64_t> notes = {2015031903, 2007111220, 2017111800};
// The no-sitemap warning (without place) of the default options.
constexpr Seen sitemapTip{2, 2020080700, -1, -1, -1};

class RobotsRun : public textcheck::TextCheckRun {
protected:
  std::vector<Seen> check(const std::vector<std::u16string> &lines) { return checkSorted(20, lines, notes); }
};

struct Case {
  std::vector<std::u16string> lines;
  std::vector<Seen> expected;
};

TEST_F(RobotsRun, FieldsAndRecordsAreChecked) {
  const Case cases[] = {
      {{u"User-agent: *", u"Disallow: /private", u"Crawl-delay: 10", u"", u"user-agent: bot", u"allow: /",
        u"Sitemap: https://example.com/sitemap.xml"},
       {}},
      {{u"  # comment", u"user-agent: *", u"disallow: /"}, {sitemapTip, {2, 2015031904, 1, 1, 11}}},
      {{u"user-agent: *", u"disallow /x"}, {sitemapTip, {1, 2015031905, 2, 1, 11}, {1, 2015031911, 2, 1, 11}}},
      {{u"user-agent: *", u": /x"}, {sitemapTip, {1, 2015031906, 2, 1, 4}, {1, 2015031911, 2, 1, 4}}},
      {{u"user-agent : *", u"disallow: /"}, {sitemapTip, {2, 2015031916, 1, 1, 14}}},
      {{u"useragent: *", u"user-agent: *", u"disallow: /"}, {sitemapTip, {1, 2015032007, 1, 1, 12}}},
      {{u"user-agent: *", u"noindex: /", u"disallow: /"}, {sitemapTip, {1, 2015031907, 2, 1, 10}}},
      {{u"disallow: /", u"user-agent: *", u"allow: /"},
       {sitemapTip, {1, 2015031909, 1, 1, 11}, {1, 2015032004, 2, 1, 13}}},
      {{u"user-agent: Bot", u"disallow: /", u"", u"user-agent: bot", u"disallow: /x"},
       {sitemapTip, {1, 2015032006, 4, 1, 15}}},
      {{u"user-agent: *", u"disallow: /", u"", u"user-agent: *", u"disallow: /x"},
       {sitemapTip, {1, 2015032001, 4, 1, 13}}},
      {{u"user-agent: *", u"crawl-delay: 1.5", u"crawl-delay: +2", u"crawl-delay: 3 # s"},
       {sitemapTip, {1, 2015032002, 2, 1, 16}, {1, 2015032002, 3, 1, 15}}},
      // An empty rule allows everything ("Disallow:", the value cut at "#"); an empty crawl delay is missing.
      {{u"user-agent: *", u"disallow:", u"allow:  # none"}, {sitemapTip}},
      {{u"user-agent: *", u"disallow: /", u"crawl-delay:"}, {sitemapTip, {1, 2015031908, 3, 1, 12}}},
      {{u"user-agent: *", u"disallow: x"}, {{1, 2015031913, 2, 1, 11}}},
      {{u"user-agent: *", u"disallow: /", u"sitemap: /sitemap.xml"}, {{1, 2015031915, 3, 1, 21}}},
      {{u"user-agent: *", u"disallow: /", u"sitemap: http://exa mple.com/"}, {{1, 2015031914, 3, 1, 29}}},
      {{u"host: a.example", u"host: b.example"},
       {sitemapTip, {1, 2015031910, 2, 1, 15}, {1, 2015032003, 2, 1, 15}}},
      {{u"user-agent: *", u"", u"user-agent: bot", u"disallow: /"}, {sitemapTip, {2, 2015032005, 2, 1, -1}}},
      {{u"user-agent: *", u"disallow: /", u"user-agent: a"}, {{1, 2015032004, 3, 1, 13}, {1, 2015031911, 4, 1, 34}}},
      {{u"# only a comment"}, {sitemapTip, {1, 2015031910, 1, 1, 16}}},
  };
  for (const Case &c : cases) {
    std::vector<std::u16string> lines = c.lines;
    // The sitemap tip stays out of the cases that give a sitemap.
    const bool tip = std::find(c.expected.begin(), c.expected.end(), sitemapTip) != c.expected.end();
    if (!tip && lines.back().substr(0, 7) != u"sitemap") lines.push_back(u"Sitemap: https://example.com/s.xml");
    EXPECT_EQ(check(lines), c.expected) << u16::toUtf8(c.lines[0]) << " / " << u16::toUtf8(c.lines.back());
    api.freeHandle(result, 0);
    result = -1;
  }
}

TEST_F(RobotsRun, MessagesNameTheFields) {
  check({u"Disallow: /", u"useragent: x", u"Noindex: /"});
  EXPECT_EQ(textOf(result, 2015031909),
            u"No \"user-agent\" fields have been specified for this record. Specify one or more \"user-agent\" fields "
            u"before any of these fields: \"allow\", \"disallow\", and \"crawl-delay\". NOTE: Use \"user-agent: *\" to "
            u"specify all user agents. Use blank lines only to delimit multiple records.");
  EXPECT_EQ(textOf(result, 2015032007), u"Unrecognized field name \"useragent\". Perhaps this should be \"user-agent\"?");
  EXPECT_EQ(textOf(result, 2015031907),
            u"Unrecognized field name \"Noindex\". Recognized field names for robots.txt files are: \"allow\", "
            u"\"content-signal\", \"crawl-delay\", \"disallow\", \"host\", \"sitemap\", and \"user-agent\". Note that "
            u"field names are case-insensitive.");
  EXPECT_EQ(textOf(result, 2015031903), u"[Info] Robots.txt file detected.");
}

TEST_F(RobotsRun, AnEmptyFileHasNoUserAgent) {
  EXPECT_EQ(check({u"   "}), (std::vector<Seen>{sitemapTip, {1, 2015031910, 1, 4, -1}}));
}

TEST_F(RobotsRun, WithoutTheSearchEngineOptionAMissingSitemapIsATip) {
  ASSERT_EQ(api.setFlag(configuration, 1034, 0x20000, 0), 0);
  EXPECT_EQ(check({u"user-agent: *", u"disallow: /"}), (std::vector<Seen>{{3, 2015031912, -1, -1, -1}}));
}

TEST_F(RobotsRun, AbsoluteSitemapsAreRecordedAsLinks) {
  check({u"user-agent: *", u"disallow: /", u"  Sitemap:  https://example.com/a.xml # main", u"sitemap: /b.xml",
         u"sitemap: http://example.org/c.xml"});
  using Texts = std::vector<std::u16string>;
  EXPECT_EQ(linkArray(result, u"links"), (Texts{u"https://example.com/a.xml", u"http://example.org/c.xml"}));
  EXPECT_EQ(linkArray(result, u"linkstypes"), (Texts{u"robots.txt sitemap", u"robots.txt sitemap"}));
  EXPECT_EQ(linkArray(result, u"links_flags"), (Texts{u"32", u"32"}));
  EXPECT_EQ(linkArray(result, u"links_line"), (Texts{u"3", u"5"}));
  EXPECT_EQ(linkArray(result, u"links_char"), (Texts{u"13", u"10"}));
}

// With the default configuration an empty rule is no error either, and a path without "/" still is.
TEST_F(RobotsRun, TheDefaultConfigurationTakesAnEmptyRule) {
  loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
  const std::vector<Seen> seen =
      check({u"User-agent: *", u"Disallow:", u"Allow: x", u"Sitemap: https://example.com/s.xml"});
  EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const Seen &m) { return m.line == 2; }));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const Seen &m) {
    return m.msgid == 2015031913 && m.line == 3 && m.type == 1;
  }));
}

} // namespace
