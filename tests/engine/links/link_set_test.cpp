// The link set as hosts use it through the engine library: adding links, their keys, lookups, settings, filters,
// status classes and the flag changes of hosts.
#include <gtest/gtest.h>

#include <shared_mutex>
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/exports/test_hook/test_hook.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "base/exception.h"

using apitest::dllErrorContent;
using apitest::EngineExports;

namespace {

std::u16string text(const char16_t *value) { return value ? std::u16string(value) : u"(null)"; }

class LinkSet : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.setString3, nullptr);
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    dialogs.take();
  }
  void TearDown() override {
    api.setInteger3(16001, 0);
    api.setFlag2(26000, 0x8, 0);
    if (configuration >= 0) api.freeHandle(configuration, 0);
  }

  int64_t linkCount() { return api.getInteger3EZ(16001); }
  int64_t kind(const char16_t *link, int32_t id = 25000) { return api.getInteger5EZW(id, link); }
  std::u16string status(const char16_t *link) { return text(api.getString5(24000, link)); }
  std::u16string comment(const char16_t *link) { return text(api.getString5(24001, link)); }

  // A configuration whose link-check filters are the given texts, made the set's settings (4016).
  void useFilters(const char16_t *exclude, const char16_t *good, const char16_t *bad, bool recheckBad = true) {
    if (configuration >= 0) api.freeHandle(configuration, 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    auto *config = apitest::libraryHandleObject<ConfigClass>(configuration);
    ASSERT_NE(config, nullptr);
    config->linkChecking.excludeFilter.setString(exclude);
    config->linkChecking.alwaysGoodFilter.setString(good);
    config->linkChecking.alwaysBadFilter.setString(bad);
    if (recheckBad) config->linkChecking.flags |= 0x20;
    else config->linkChecking.flags &= ~0x20u;
    ASSERT_EQ(api.setInteger(configuration, 4016, 1), 0);
  }

  EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
};

TEST_F(LinkSet, SpellingsOfOneAddressMakeOneRecord) {
  struct Case {
    const char16_t *first;
    const char16_t *second;
  };
  const std::vector<Case> cases = {
      {u"http://example.com/a?x=1", u"http://example.com/a?y=2"},
      {u"HTTP://EXAMPLE.COM/Page#top", u"http://example.com/Page"},
      {u"http://example.com/b&amp;c", u"http://example.com/b&c"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.first, c.first + std::char_traits<char16_t>::length(c.first)));
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    EXPECT_EQ(api.setString3(17008, c.first), 0);
    EXPECT_EQ(api.setString3(17008, c.second), 0);
    EXPECT_EQ(linkCount(), 1);
    // The text as written is the first spelling.
    EXPECT_EQ(text(api.getString5(24002, c.second)), c.first);
    EXPECT_EQ(kind(c.second), 1);
    EXPECT_EQ(status(c.first), u"[not checked]");
  }
}

TEST_F(LinkSet, CharacterReferencesAndLocalPaths) {
  // Mode 1 keeps a reference: the text with "&amp;" is its own key.
  EXPECT_GE(api.setString3(17009, u"http://example.com/c&amp;d"), 0); // a held link answers its index
  EXPECT_EQ(kind(u"http://example.com/c&amp;d", 25002), 1);
  EXPECT_EQ(kind(u"http://example.com/c&d", 25002), -1);
  // Mode 0 decodes it.
  EXPECT_GE(api.setString3(17008, u"http://example.com/e&amp;f"), 0);
  EXPECT_EQ(kind(u"http://example.com/e&f", 25002), 1);
  // A drive path is kept as its file address.
  EXPECT_GE(api.setString3(17008, u"C:\\dir\\x.html"), 0);
  EXPECT_EQ(kind(u"file:///C:/dir/x.html", 25002), 1);
  // A mailto: text with a query is kept as given.
  EXPECT_GE(api.setString3(17008, u"mailto:a@example.com?subject=Hi"), 0);
  EXPECT_EQ(kind(u"mailto:a@example.com?subject=Hi", 25002), 1);
  EXPECT_EQ(kind(u"mailto:a@example.com", 25002), -1);
  EXPECT_EQ(linkCount(), 4);
}

TEST_F(LinkSet, TheKeyIsSetOnce) {
  LinkClass link;
  link.SetString_NoCS(u"http://example.com/", 0);
  try {
    link.SetString_NoCS(u"http://example.com/other", 0);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"LinkClass::SetString_NoCS(): link_p should not change (has already been set)");
  }
}

// The set itself: a second spelling returns the first record's index, and the first query is the one kept.
TEST(LinkRecords, ASecondSpellingFindsTheFirstRecord) {
  LinksArrayControlClass set;
  EXPECT_EQ(set.addHostLink(u"http://example.com/a?first=1", 0, true), 0);
  EXPECT_EQ(set.addHostLink(u"http://example.com/b", 0, true), 1);
  EXPECT_EQ(set.addHostLink(u"HTTP://Example.COM/a?second=2#f", 0, true), 0);
  ASSERT_EQ(set.links.size(), 2u);
  EXPECT_EQ(set.links[0]->queryText, u"first=1");
  EXPECT_EQ(set.links[0]->linkAsWritten, u"http://example.com/a?first=1");
  std::shared_lock<std::shared_mutex> lock(set.setLock);
  EXPECT_EQ(set.findLink(u"http://example.com/a#other", 0), set.links[0].get());
  EXPECT_EQ(set.findLink(u"http://example.com/c", 0), nullptr);
}

TEST_F(LinkSet, UnknownIndexesAndTheCache) {
  EXPECT_EQ(api.setInteger6(29000, 0, 1), -6);
  EXPECT_EQ(api.setString7(28000, 0, u"user"), -3);
  EXPECT_EQ(api.setFlag6(39000, 0, 0x800, 0), -6);
  std::vector<apitest::ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].content, dllErrorContent(u"QNBSetInteger6", u"link index is incorrect- no such link"));
  EXPECT_EQ(shown[1].content, dllErrorContent(u"QNBSetString7W", u"failed to set link username"));

  EXPECT_EQ(api.setString3(17008, u"http://example.com/one"), 0);
  EXPECT_EQ(api.setInteger3(16001, 3), -4);
  shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content, dllErrorContent(u"QNBSetInteger3", u"can only set QNBLINKCACHENUMENTRIES to 0"));
  EXPECT_EQ(linkCount(), 1);
  EXPECT_EQ(api.setInteger3(16001, 0), 0);
  EXPECT_EQ(linkCount(), 0);
  EXPECT_EQ(kind(u"http://example.com/one"), -1);
}

TEST_F(LinkSet, SettingsOfALink) {
  ASSERT_EQ(api.setString3(17008, u"http://example.com/s"), 0);
  EXPECT_EQ(api.setString7(28000, 0, u"user"), 0);
  EXPECT_EQ(api.getInteger5EZW(25026, u"http://example.com/s") & 1, 1); // hasUserName
  EXPECT_EQ(api.setString7(28000, 0, u""), 0);
  EXPECT_EQ(api.getInteger5EZW(25026, u"http://example.com/s") & 1, 0);
  EXPECT_EQ(api.setString7(28002, 0, u""), 0);
  EXPECT_EQ(api.setString7(28005, 0, u" text/css ; charset=utf-8"), 0);
  EXPECT_EQ(api.setInteger6(29000, 0, 1), 0);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(LinkSet, Filters) {
  useFilters(u"*excluded.example*", u"*good.example*", u"*bad.example*");
  struct Case {
    const char16_t *link;
    int64_t kind;
    int64_t statusClass;
    const char16_t *status;
    const char16_t *comment;
  };
  const std::vector<Case> cases = {
      {u"http://excluded.example/", 1, 1, u"Excluded", u"Matches exclude filter \"*excluded.example*\"."},
      {u"http://good.example/", 22, 2, u"Always Good", u"Matches always good filter \"*good.example*\"."},
      {u"http://bad.example/", 23, 3, u"Always Bad", u"Matches always bad filter \"*bad.example*\"."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.link, c.link + std::char_traits<char16_t>::length(c.link)));
    ASSERT_EQ(api.setString3(17002, c.link), 0);
    EXPECT_EQ(kind(c.link), c.kind);
    EXPECT_EQ(kind(c.link, 25001), c.statusClass);
    EXPECT_EQ(status(c.link), c.status);
    EXPECT_EQ(comment(c.link), c.comment);
    EXPECT_NE(api.getInteger5EZW(25026, c.link) & 0x100000, 0); // checked: never queued again
  }
  // A text the URL parser refuses.
  const char16_t *broken = u"http://exa mple.com/";
  ASSERT_EQ(api.setString3(17002, broken), 0);
  EXPECT_EQ(kind(broken), 23);
  EXPECT_EQ(status(broken), u"Parse Error");
  const std::u16string note = comment(broken);
  EXPECT_EQ(note.rfind(u"Parse error(s): ", 0), 0u) << std::string(note.begin(), note.end());
  EXPECT_EQ(note.back(), u'.');
  EXPECT_GT(note.size(), std::u16string(u"Parse error(s): .").size());
}

TEST_F(LinkSet, StatusClasses) {
  useFilters(u"", u"*good.example*", u"");
  ASSERT_EQ(api.setString3(17002, u"http://good.example/"), 0);
  ASSERT_GE(api.setString3(17008, u"http://plain.example/"), 0); // held: its index
  struct Case {
    const char16_t *link;
    uint32_t flags;      // set on the link
    uint32_t engineFlag; // 26000 bit 8
    int64_t statusClass;
  };
  const std::vector<Case> cases = {
      {u"http://good.example/", 0, 0, 2},
      {u"http://good.example/", 1u << 29, 0, 2}, // forbidden
      {u"http://good.example/", 1u << 29, 1, 4},
      {u"http://plain.example/", 1u << 2, 1, 4}, // not checked, but authentication asked for
      {u"http://good.example/", 1u << 12, 0, 4}, // unencoded space
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    const int64_t index = std::u16string(c.link) == u"http://good.example/" ? 0 : 1;
    api.setFlag6(39000, index, static_cast<int32_t>((1u << 29) | (1u << 2) | (1u << 12)), 0);
    api.setFlag6(39000, index, static_cast<int32_t>(c.flags), 1);
    api.setFlag2(26000, 0x8, static_cast<int32_t>(c.engineFlag));
    EXPECT_EQ(kind(c.link, 25001), c.statusClass);
    int32_t byIndex = 0;
    EXPECT_EQ(api.getInteger6(30001, index, &byIndex), 0);
    EXPECT_EQ(byIndex, c.statusClass);
  }
}

TEST_F(LinkSet, ReleasingAHeldBadLink) {
  for (bool recheckBad : {false, true}) {
    SCOPED_TRACE(recheckBad);
    useFilters(u"", u"", u"*bad.example*", recheckBad);
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    ASSERT_EQ(api.setString3(17002, u"http://bad.example/"), 0);
    ASSERT_EQ(kind(u"http://bad.example/"), 23);
    // Held again by the host, then released: the stored bad result is dropped only when bad links are rechecked.
    ASSERT_EQ(api.setFlag6(39000, 0, 0x800, 1), 0);
    ASSERT_EQ(api.setFlag6(39000, 0, 0x800, 0), 0);
    const int64_t flags = api.getInteger5EZW(25026, u"http://bad.example/");
    EXPECT_EQ(flags & 0x800, 0);
    if (recheckBad) {
      // Reset and queued again for a new check.
      EXPECT_EQ(kind(u"http://bad.example/"), 1);
      EXPECT_EQ(flags & 0x100000, 0);
    } else {
      EXPECT_EQ(kind(u"http://bad.example/"), 23);
    }
  }
}

} // namespace
