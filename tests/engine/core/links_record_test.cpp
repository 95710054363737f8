// Recording links into the program arrays, and the link list and detectable-link passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/api/engine_lifecycle.h"
#include "engine/core/document_checkers.h"
#include "engine/core/engine_links.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store_array.h"
#include "results_test_support.h"

namespace {

// A markup checker that sees collapsed server-side code in "!PHP!" and records the link texts it checks.
class LinkMarkup : public MarkupChecker {
public:
  bool containsServerSideCode(const ValEngine &, std::u16string_view text, ServerCodePlace place) override {
    return place == ServerCodePlace::anywhere && text.find(u"!PHP!") != std::u16string_view::npos;
  }
  void checkLinkText(ValEngine &, const LinkArgs &, std::u16string_view text) override { checked.emplace_back(text); }
  std::vector<std::u16string> checked;
};

// The link passes of the upper areas: records the data: documents queued.
class DataQueue : public LinkPasses {
public:
  void queueDataDocument(ValEngine &, const LinkArgs &link) override { queued.emplace_back(link.text->view()); }
  std::vector<std::u16string> queued;
};

class Links : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    run = std::make_unique<coretest::EngineRun>();
    run->engine->setSettingsFlag(1001, 0x1000000 | 8 | 2 | 0x400, true);
    DocumentCheckers checkers;
    checkers.markup = &markup;
    checkers.links = &dataQueue;
    registerDocumentCheckers(checkers);
  }
  void TearDown() override {
    registerDocumentCheckers(DocumentCheckers{});
    run.reset();
  }

  ValEngine &engine() { return *run->engine; }
  // The index in "links" that the link index finds for a text, -1 when none.
  int64_t indexOf(std::u16string_view text) {
    ValEngine &e = engine();
    return e.linkArrays.bound() ? e.linkIndex.find(text, e.linkArrays.array(LinkArrays::links)) : -1;
  }
  // Element i of a link array: its text (strings) or its number as text (integers); "-" for an empty slot.
  std::u16string element(const char16_t *array, int64_t i) {
    VarStore *variable = engine().interpreter->variables.find(std::u16string_view(array));
    if (!variable || !variable->isArray()) return u"(no array)";
    VarStore *value = variable->array->at(i);
    if (!value || value->type == VarStore::typeUndefined) return u"-";
    return std::u16string(value->toStrStore().view());
  }
  int64_t size(const char16_t *array) {
    VarStore *variable = engine().interpreter->variables.find(std::u16string_view(array));
    return variable && variable->isArray() ? variable->array->size : -1;
  }
  int32_t add(const char16_t *text, int32_t flags = 0, const char16_t *type = u"a href", uint8_t parts = 0,
              Location *where = nullptr, const char16_t *status = nullptr) {
    StrStore linkText(text);
    LinkArgs link;
    link.text = &linkText;
    link.flags = flags;
    link.typeText.setString(type);
    link.parts = parts;
    link.statusText = status;
    if (where) link.location = std::make_unique<Location>(*where);
    return engine().addLink(link);
  }
  std::vector<std::u16string> messageTexts() {
    std::vector<std::u16string> out;
    for (uint64_t i = 0; i < run->messages->messages.size(); ++i)
      out.emplace_back(run->messages->messages[i]->text.view());
    return out;
  }
  std::vector<std::u16string> links() {
    std::vector<std::u16string> out;
    for (int64_t i = 0; i < size(u"links"); ++i) out.push_back(element(u"links", i));
    return out;
  }

  LinkMarkup markup;
  DataQueue dataQueue;
  std::unique_ptr<coretest::EngineRun> run;
};

TEST_F(Links, ALinkIsRecordedInTheNineArraysAlike) {
  Location where;
  where.line = 12;
  where.column = 7;
  auto mediaType = std::make_unique<VarStore>();
  mediaType->setString(u"text/css");
  StrStore text(u"  https://example.org/style.css\n");
  LinkArgs link;
  link.text = &text;
  link.typeText.setString(u"link href");
  link.flags = 0x2 | 0x20 | 0x40000000; // 0x20 is kept, 0x2 and 0x40000000 are not
  link.location = std::make_unique<Location>(where);
  link.expectedMediaType = std::move(mediaType);
  link.parts = LinkArgs::hasLocation | LinkArgs::hasMediaType;
  EXPECT_EQ(engine().addLink(link), 0);

  for (const char16_t *name : LinkArrays::names) EXPECT_NE(size(name), -1) << u16::toUtf8(name);
  EXPECT_EQ(element(u"links", 0), u"https://example.org/style.css"); // HTML white space trimmed
  EXPECT_EQ(element(u"linkstypes", 0), u"link href");
  EXPECT_EQ(element(u"links_flags", 0), u"32");
  EXPECT_EQ(element(u"links_line", 0), u"12");
  EXPECT_EQ(element(u"links_char", 0), u"7");
  EXPECT_EQ(element(u"links_expmediatype", 0), u"text/css");
  EXPECT_EQ(element(u"links_statusint_loc", 0), u"-");
  EXPECT_EQ(engine().linkCount, 1);
  EXPECT_EQ(markup.checked, (std::vector<std::u16string>{u"https://example.org/style.css"}));
}

TEST_F(Links, RefusedLinksChangeNothing) {
  EXPECT_EQ(add(u""), 1);
  EXPECT_EQ(add(u" \t\n"), 1);
  EXPECT_EQ(add(u"page.php?id=!PHP!"), 2);
  EXPECT_EQ(size(u"links"), -1); // not even bound
  EXPECT_EQ(engine().linkCount, 0);
}

TEST_F(Links, TheStatusOfARecordedLinkIsStoredAtItsIndex) {
  add(u"a.html");
  add(u"b.html");
  add(u"a.html"); // recorded twice: the first index is found
  EXPECT_EQ(indexOf(u"b.html"), 1);
  EXPECT_EQ(add(u"a.html", LinkArgs::alreadyRecorded | 0x100, u"", 0, nullptr, u"404 Not Found"), 0);
  EXPECT_EQ(element(u"links_statusint_loc", 0), u"3");
  EXPECT_EQ(element(u"links_statusstring_loc", 0), u"404 Not Found");
  EXPECT_EQ(element(u"links_flags", 0), u"257");
  EXPECT_EQ(element(u"links_statusint_loc", 2), u"-");
  EXPECT_EQ(add(u"never.html", LinkArgs::alreadyRecorded), 0); // not recorded: nothing stored, nothing added
  EXPECT_EQ(links(), (std::vector<std::u16string>{u"a.html", u"b.html", u"a.html"}));
  EXPECT_EQ(indexOf(u"never.html"), -1);
}

TEST_F(Links, EachStatusCallMarksTheNextLinkWithoutAStatus) {
  add(u"a.html");
  add(u"#part");
  add(u"a.html");
  add(u"a.html", LinkArgs::alreadyRecorded, u"", 0, nullptr, u"first");
  add(u"a.html", LinkArgs::alreadyRecorded, u"", 0, nullptr, u"second");
  add(u"a.html", LinkArgs::alreadyRecorded, u"", 0, nullptr, u"third"); // none left: nothing changes
  add(u"part", LinkArgs::alreadyRecorded | LinkArgs::statusFragment, u"", 0, nullptr, u"not found in document");
  add(u"other", LinkArgs::alreadyRecorded | LinkArgs::statusFragment, u"", 0, nullptr, u"never recorded");
  EXPECT_EQ(element(u"links_statusstring_loc", 0), u"first");
  EXPECT_EQ(element(u"links_statusstring_loc", 2), u"second");
  EXPECT_EQ(element(u"links_statusstring_loc", 1), u"not found in document");
  EXPECT_EQ(element(u"links_flags", 1), u"1"); // the fragment bit is not stored
  EXPECT_EQ(links(), (std::vector<std::u16string>{u"a.html", u"#part", u"a.html"}));
}

TEST_F(Links, ATextRecordedManyTimesIsFoundAtItsFirstIndexStillHoldingIt) {
  for (int i = 0; i < 3000; ++i) add(i % 3 == 1 ? u"b.html" : u"a.html");
  EXPECT_EQ(indexOf(u"a.html"), 0);
  EXPECT_EQ(indexOf(u"b.html"), 1);
  // A program that changed the first element: the next index holding the text is found.
  engine().interpreter->variables.find(std::u16string_view(u"links"))->array->elementAt(0).setString(u"z.html");
  EXPECT_EQ(indexOf(u"a.html"), 2);
  EXPECT_EQ(indexOf(u"z.html"), -1); // never recorded under that text
  // Status calls mark the links of the text one after the other.
  for (const char16_t *status : {u"first", u"second", u"third"})
    add(u"a.html", LinkArgs::alreadyRecorded, u"", 0, nullptr, status);
  EXPECT_EQ(element(u"links_statusstring_loc", 2), u"first");
  EXPECT_EQ(element(u"links_statusstring_loc", 3), u"second");
  EXPECT_EQ(element(u"links_statusstring_loc", 5), u"third");
  EXPECT_EQ(element(u"links_statusstring_loc", 6), u"-");
  // A program that started the arrays again: the indexes recorded from 0 again are found before the older ones.
  engine().interpreter->variables.find(std::u16string_view(u"links"))->setUndefined();
  add(u"c.html");
  add(u"a.html");
  add(u"b.html");
  EXPECT_EQ(links(), (std::vector<std::u16string>{u"c.html", u"a.html", u"b.html"}));
  EXPECT_EQ(indexOf(u"c.html"), 0);
  EXPECT_EQ(indexOf(u"a.html"), 1);
  EXPECT_EQ(indexOf(u"b.html"), 2);
}

TEST_F(Links, AnIndexBelowAChainsFirstBecomesItsFirst) {
  add(u"x.html");
  add(u"y.html");
  add(u"y.html");
  VarStore &links = *engine().interpreter->variables.find(std::u16string_view(u"links"));
  links.setUndefined();
  add(u"y.html"); // index 0, below the chain's first (1)
  add(u"q.html");
  add(u"y.html"); // index 2, as the chain's last
  EXPECT_EQ(indexOf(u"y.html"), 0);
  links.array->elementAt(0).setString(u"z.html");
  EXPECT_EQ(indexOf(u"y.html"), 2);
  links.array->elementAt(2).setString(u"z.html");
  EXPECT_EQ(indexOf(u"y.html"), -1); // the chain is walked once round, not again
  EXPECT_EQ(indexOf(u"x.html"), -1);
  EXPECT_EQ(indexOf(u"q.html"), 1);
}

TEST_F(Links, AFragmentLinkIsKeptForTheEndOfDocumentCheck) {
  Location where;
  where.line = 3;
  where.column = 10;
  add(u"#top", 0, u"a href", LinkArgs::keepFragment | LinkArgs::hasLocation, &where);
  add(u"#other"); // without part keepFragment
  add(u"page.html#x", 0, u"a href", LinkArgs::keepFragment);
  ASSERT_EQ(engine().locatedTexts.inarray, 1u);
  const StrStoreEx &kept = *engine().locatedTexts[0];
  EXPECT_EQ(kept.view(), u"#top");
  EXPECT_TRUE(kept.stateFlags & StrStoreEx::hasStartLocation);
  EXPECT_EQ(kept.startLocation.line, 3);
  EXPECT_EQ(kept.startLocation.column, 10);
}

TEST_F(Links, DataDocumentsOfCheckableTypesAreQueued) {
  const struct {
    const char16_t *text;
    int32_t flags;
    bool queued;
  } cases[] = {
      {u" DATA:TEXT/HTML,<p>hi</p>", LinkArgs::checkDataDocument, true},
      {u"data:text/css,p{}", LinkArgs::checkDataDocument, true},
      {u"data:image/svg+xml;base64,PHN2Zz4=", LinkArgs::checkDataDocument, true},
      {u"data:text/plain,hello", LinkArgs::checkDataDocument, false},
      {u"data:text/html,<p>hi</p>", 0, false},
  };
  for (const auto &c : cases) {
    dataQueue.queued.clear();
    EXPECT_EQ(add(c.text, c.flags), 0);
    EXPECT_EQ(dataQueue.queued.size(), c.queued ? 1u : 0u) << u16::toUtf8(c.text);
  }
}

TEST_F(Links, TheLinkListPassCountsWhatItAddsAndPrepends) {
  struct Case {
    std::vector<std::u16string> lines;
    std::vector<std::u16string> links;
    std::u16string message;
  };
  const Case cases[] = {
      {{u"https://a.example/", u"name@example.org", u"not a link", u"HTTP://B.example/x"},
       {u"https://a.example/", u"mailto:name@example.org", u"HTTP://B.example/x"},
       u"This document appears to be a text list of links to check. 3 links added; 1 line not added; 1 line "
       u"prepended with \"mailto:\"."},
      {{u"first.last@host", u"user@localhost", u"ftp://files.example/a.zip"},
       {u"mailto:first.last@host", u"ftp://files.example/a.zip"},
       u"This document appears to be a text list of links to check. 2 links added; 1 line not added; 1 line "
       u"prepended with \"mailto:\"."},
      {{u"QNBJOBTYPELINKCHECKTEXTLIST", u"relative/page.html", u"user@localhost", u"", u"gopher://old.example/"},
       {u"relative/page.html", u"user@localhost", u"gopher://old.example/"},
       u"This document appears to be a text list of links to check. 3 links added; 1 line not added."},
      {{u"http://x.example/!PHP!", u"http://ok.example/"},
       {u"http://ok.example/"},
       u"This document appears to be a text list of links to check. 1 link added; 1 line not added."},
      {{u"a.b@c.d", u"e@f.g"},
       {u"mailto:a.b@c.d", u"mailto:e@f.g"},
       u"This document appears to be a text list of links to check. 2 links added; 0 lines not added; 2 lines "
       u"prepended with \"mailto:\"."},
  };
  for (const Case &c : cases) {
    SetUp();
    run->setDocument(c.lines);
    engine().go_LinkList();
    EXPECT_EQ(links(), c.links);
    EXPECT_EQ(messageTexts(), (std::vector<std::u16string>{c.message}));
    ASSERT_EQ(run->messages->messages.size(), 1u);
    EXPECT_EQ(run->messages->messages[0]->type, 3);
    EXPECT_EQ(run->messages->messages[0]->msgid, 2008010700);
    EXPECT_EQ(element(u"linkstypes", 0), u"LINK LIST");
  }
}

TEST_F(Links, DetectedLinksSkipTheVocabulariesOfSitemapsAndFeeds) {
  const std::vector<std::u16string> lines = {
      u"BRDJOBTYPELINKCHECKTEXTRANDOM",
      u"<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">",
      u"<loc>http://example.org/a?x=1&amp;y=2</loc> see https://example.org/b.",
      u"Bare http:// and HTTPS:// are no links; (see http://example.org/c)",
      u"<feed xmlns=\"http://www.w3.org/2005/Atom\">",
  };
  struct Case {
    int32_t feedKind;
    std::vector<std::u16string> links;
    const char16_t *type;
  };
  const Case cases[] = {
      {0,
       {u"http://www.sitemaps.org/schemas/sitemap/0.9", u"http://example.org/a?x=1&amp;y=2", u"https://example.org/b",
        u"http://example.org/c", u"http://www.w3.org/2005/Atom"},
       u"link in text"},
      {1,
       {u"http://example.org/a?x=1&y=2", u"https://example.org/b", u"http://example.org/c",
        u"http://www.w3.org/2005/Atom"},
       u"link in sitemap"},
      {8,
       {u"http://www.sitemaps.org/schemas/sitemap/0.9", u"http://example.org/a?x=1&y=2", u"https://example.org/b",
        u"http://example.org/c"},
       u"link in Atom feed"},
  };
  for (const Case &c : cases) {
    SetUp();
    run->setDocument(lines);
    engine().go_DetectableLinks(c.feedKind);
    EXPECT_EQ(links(), c.links) << c.feedKind;
    EXPECT_EQ(element(u"linkstypes", 0), c.type);
    const std::u16string expected = u"Checking detectable links in this document. " +
                                    std::u16string(u16::fromUtf8(std::to_string(c.links.size()))) +
                                    u" links detected.";
    EXPECT_EQ(messageTexts(), (std::vector<std::u16string>{expected}));
  }
}

TEST_F(Links, OneDetectedLinkIsSingular) {
  run->setDocument({u"only https://one.example here"});
  engine().go_DetectableLinks(0);
  EXPECT_EQ(messageTexts(), (std::vector<std::u16string>{u"Checking detectable links in this document. 1 link detected."}));
}

} // namespace
