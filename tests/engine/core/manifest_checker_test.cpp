// The cache manifest checker through the engine library (job type 18): the header line and the sections.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json_run_support.h"

namespace {

using textcheck::Seen;

// The obsolete-manifest note and the congratulations.
const std::vector<int64_t> notes = {2014071004, 2007111220, 2017111800};

class ManifestRun : public textcheck::TextCheckRun {
protected:
  std::vector<Seen> check(const std::vector<std::u16string> &lines, const char16_t *address = nullptr) {
    return checkSorted(18, lines, notes, address);
  }
};

struct Case {
  std::vector<std::u16string> lines;
  std::vector<Seen> expected;
};

TEST_F(ManifestRun, SectionsAreChecked) {
  const Case cases[] = {
      {{u"CACHE MANIFEST", u"# v1", u"index.html", u"", u"NETWORK:", u"*", u"FALLBACK:", u"/ /offline.html",
        u"SETTINGS:", u"prefer-online", u"CACHE:", u"style.css"},
       {}},
      {{u"CACHE MANIFEST", u"a.html", u"a.html"}, {{2, 2014071102, 3, 1, 6}}},
      {{u"CACHE MANIFEST", u"http://example.com/a.html", u"http://example.com/a.html"}, {{2, 2014071102, 3, 1, 25}}},
      {{u"CACHE MANIFEST", u"a.html#top"}, {{1, 2014071007, 2, 1, 10}}},
      {{u"CACHE MANIFEST", u"FALLBACK:", u"/a.html#x /b.html", u"/c.html", u"/a.html#x /d.html"},
       {{1, 2014071008, 3, 1, 17}, {1, 2014071005, 4, 1, 7}, {1, 2014071008, 5, 1, 17}, {1, 2014071104, 5, 1, 17}}},
      {{u"CACHE MANIFEST", u"NETWORK:", u"/api#x", u"/api#x"},
       {{1, 2014071009, 3, 1, 6}, {1, 2014071009, 4, 1, 6}, {2, 2014071103, 4, 1, 6}}},
      {{u"CACHE MANIFEST", u"SETTINGS:", u"prefer-offline"}, {{2, 2014071101, 3, 1, 14}}},
      {{u"CACHE MANIFEST", u"cache:", u"a.html", u"CACHE:", u"b.html"},
       {{2, 2014071006, 2, 1, 6}, {2, 2014071003, 3, 1, 6}}},
      {{u"CACHE MANIFEST # v2", u"a.html"}, {{2, 2014071100, 1, 1, 19}}},
      {{u"CACHE MANIFESTO", u"CACHE:", u"x:"}, {{1, 2014071002, 1, 1, 15}}},
  };
  for (const Case &c : cases) EXPECT_EQ(check(c.lines), c.expected) << u16::toUtf8(c.lines.back());
}

TEST_F(ManifestRun, ALongSectionNameIsNotQuoted) {
  const std::u16string name(81, u'X');
  check({u"CACHE MANIFEST", name + u":"});
  EXPECT_EQ(textOf(result, 2014071006), u"This line ends in a colon but the section name is not recognized.");
  check({u"CACHE MANIFEST", u"Cache:"});
  EXPECT_EQ(textOf(result, 2014071006), u"This line ends in a colon but the section name \"Cache\" is not recognized.");
  EXPECT_EQ(textOf(result, 2014071004),
            u"[Info] Obsolete cache manifest file detected. Use service workers instead. Visit "
            u"https://web.dev/articles/appcache-removal for more information.");
}

TEST_F(ManifestRun, SchemesMustMatchTheManifestsOwn) {
  const std::vector<std::u16string> lines = {u"CACHE MANIFEST", u"http://example.com/a.css", u"b.css",
                                             u"NETWORK:", u"ftp://example.com/x"};
  EXPECT_EQ(check(lines, u"https://example.com/app.appcache"),
            (std::vector<Seen>{{1, 2014071106, 2, 1, 24}, {1, 2014071108, 5, 1, 19}}));
  EXPECT_EQ(textOf(result, 2014071106),
            u"This URL's scheme (http) does not match the manifest's URL scheme (https) when it must match (or it will "
            u"be ignored).");
  EXPECT_EQ(check(lines, u"file:///srv/app.appcache"), std::vector<Seen>{});
  EXPECT_EQ(check(lines, u"C:\\site\\app.appcache"), std::vector<Seen>{});
  // Relative addresses are compared in their resolved form.
  EXPECT_EQ(check({u"CACHE MANIFEST", u"https://example.com/b.css", u"b.css"}, u"https://example.com/app.appcache"),
            std::vector<Seen>{});
  EXPECT_EQ(check({u"CACHE MANIFEST", u"./b.css", u"b.css"}, u"https://example.com/app.appcache"),
            (std::vector<Seen>{{2, 2014071102, 3, 1, 5}}));
}

TEST_F(ManifestRun, CachedAndFallbackAddressesAreRecordedAsLinks) {
  check({u"CACHE MANIFEST", u"  a.html", u"a.html", u"FALLBACK:", u"/ \t /offline.html", u"/x/", u"NETWORK:",
         u"/api"});
  using Texts = std::vector<std::u16string>;
  // A repeated CACHE line is still a link; NETWORK lines and malformed FALLBACK lines are not.
  EXPECT_EQ(linkArray(result, u"links"), (Texts{u"a.html", u"a.html", u"/offline.html"}));
  EXPECT_EQ(linkArray(result, u"linkstypes"), (Texts{u"APPCACHE CACHE", u"APPCACHE CACHE", u"APPCACHE FALLBACK"}));
  EXPECT_EQ(linkArray(result, u"links_flags"), (Texts{u"32", u"32", u"32"}));
  EXPECT_EQ(linkArray(result, u"links_line"), (Texts{u"2", u"3", u"5"}));
  EXPECT_EQ(linkArray(result, u"links_char"), (Texts{u"1", u"1", u"5"}));
}

} // namespace
