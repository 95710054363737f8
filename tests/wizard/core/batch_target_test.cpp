// Batch Wizard targets: their initial flags, followed-link targets, the texts of the list view, the order of the
// list and of the view, and the follow-links limit a target gets.
#include "base/kz_node.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/target_adding.h"
#include "wizard_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace wizardtest;

namespace {

std::unique_ptr<BatchWizTargetClass> makeTarget(const std::string &text, uint32_t how) {
  const StrStore value = store(text);
  return BatchWizTargetClass::create(nullptr, &value, nullptr, nullptr, how);
}

std::u16string aux(BatchWizTargetClass &target, uint32_t what) {
  StrStore out;
  return std::u16string(target.getStringAux(out, what).view());
}

} // namespace

TEST(BatchWizardTarget, NewTargetFlags) {
  BatchWizTargetClass target(nullptr);
  EXPECT_EQ(target.targetflags, 0x3FC00010u);
  EXPECT_EQ(target.errors, -1);
  EXPECT_EQ(target.fldepthlimit, -1);
  EXPECT_EQ(target.reportPage, -1);
  BatchWizTargetClass other(nullptr);
  EXPECT_NE(target.id.view(), other.id.view());
  EXPECT_EQ(target.id.c_str()[0], u'p');
}

// A followed link loses its fragment; behind a query it keeps it when the list's option flags have 0x1.
TEST(BatchWizardTarget, FollowedLinkFragment) {
  struct Case {
    const char *link;
    uint32_t optionflags;
    std::u16string target;
  };
  const Case cases[] = {
      {"https://example.test/a.html#part", 0xFFFF, u"https://example.test/a.html"},
      {"https://example.test/a.php?x=1#part", 0xFFFF, u"https://example.test/a.php?x=1#part"},
      {"https://example.test/a.php?x=1#part", 0xFFFE, u"https://example.test/a.php?x=1"},
      {"https://example.test/a.html", 0xFFFF, u"https://example.test/a.html"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.link);
    BatchWizardJobClass job;
    batchwizclass2 list;
    list.optionflags = c.optionflags;
    job.setUp(BatchWizClass(), &list);
    std::unique_ptr<BatchWizTargetClass> parent = makeTarget("https://example.test/", createhow::url);
    const StrStore link = store(c.link);
    std::unique_ptr<BatchWizTargetClass> followed =
        BatchWizTargetClass::create(&job, &link, nullptr, parent.get(), createhow::followedLink | createhow::noListItem);
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->target.view(), c.target);
    EXPECT_TRUE(followed->isUrl());
    EXPECT_EQ(followed->sourceTarget, parent.get());
    EXPECT_EQ(followed->listItem, nullptr);
  }
}

TEST(BatchWizardTarget, FollowedLinkWithoutParentIsRefused) {
  const StrStore link = store("https://example.test/");
  EXPECT_EQ(BatchWizTargetClass::create(nullptr, &link, nullptr, nullptr, createhow::followedLink), nullptr);
  EXPECT_EQ(BatchWizTargetClass::create(nullptr, nullptr, nullptr, nullptr, createhow::file), nullptr);
}

TEST(BatchWizardTarget, ResultCountsText) {
  struct Case {
    int64_t errors, warnings, badLinks, misspellings;
    std::u16string text;
  };
  const Case cases[] = {{150, 3, 120, 0, u"99e,03w,99b,00m"},
                        {0, 0, 0, -1, u"00e,00w,00b,00m"},
                        {7, 12, 1, 100, u"07e,12w,01b,99m"},
                        {-1, 5, 5, 5, u""}};
  for (const Case &c : cases) {
    BatchWizTargetClass target(nullptr);
    target.targetflags |= targetflag::file;
    target.errors = c.errors;
    target.warnings = c.warnings;
    target.badLinks = c.badLinks;
    target.misspellings = c.misspellings;
    EXPECT_EQ(aux(target, 0x8), c.text) << c.errors;
  }
}

TEST(BatchWizardTarget, ViewTexts) {
  std::unique_ptr<BatchWizTargetClass> page = makeTarget("https://example.test/dir/page.html?q=1", createhow::url);
  EXPECT_EQ(aux(*page, 0x1), u"page.html");
  EXPECT_EQ(aux(*page, 0x2), u"Yes");
  EXPECT_EQ(aux(*page, 0x4), u"URL");
  std::unique_ptr<BatchWizTargetClass> root = makeTarget("https://example.test/", createhow::url);
  EXPECT_EQ(aux(*root, 0x1), u"https://example.test/");
  std::unique_ptr<BatchWizTargetClass> folder =
      makeTarget("/srv/site", createhow::folder | createhow::subfolders);
  folder->targetflags |= targetflag::followLinks;
  EXPECT_EQ(aux(*folder, 0x1), u"site");
  EXPECT_EQ(aux(*folder, 0x4), u"Folder + Subfolders, Follow Links");
  StrStore shortForm;
  EXPECT_EQ(folder->typeDescription(shortForm, false).view(), u"DIL");
  EXPECT_THROW(folder->setString(store("x"), 0x20), Exception);
  EXPECT_EQ(aux(*folder, 0x1000), u""); // the selector's exception is caught
}

// The debug text never carries the user information of an address.
TEST(BatchWizardTarget, DebugTextWithoutUserInformation) {
  std::unique_ptr<BatchWizTargetClass> target = makeTarget("https://user:secret@example.test/a", createhow::url);
  const std::u16string text = aux(*target, 0x2000);
  EXPECT_EQ(text.find(u"secret"), std::u16string::npos);
  EXPECT_NE(text.find(u"https://example.test/a"), std::u16string::npos);
}

// Sorting by results puts targets never run last, in both directions.
TEST(BatchWizardTarget, SortByResultsPutsNeverRunLast) {
  std::vector<std::unique_ptr<BatchWizTargetClass>> targets;
  const int64_t errors[] = {-1, 5, 0, -1, 12};
  for (int64_t e : errors) {
    targets.push_back(makeTarget("/srv/f" + std::to_string(targets.size()) + ".html", createhow::file));
    targets.back()->errors = e;
    targets.back()->warnings = 0;
  }
  for (bool ascending : {true, false}) {
    std::vector<BatchWizTargetClass *> order;
    for (auto &t : targets) order.push_back(t.get());
    std::stable_sort(order.begin(), order.end(), [ascending](BatchWizTargetClass *a, BatchWizTargetClass *b) {
      return compareForView(*a, *b, 3, ascending) < 0;
    });
    std::vector<int64_t> seen;
    for (auto *t : order) seen.push_back(t->errors);
    const std::vector<int64_t> expected =
        ascending ? std::vector<int64_t>{0, 5, 12, -1, -1} : std::vector<int64_t>{12, 5, 0, -1, -1};
    EXPECT_EQ(seen, expected) << ascending;
  }
}

// setFlag (0x80, on, 1) gives a target without limit the address up to its last "/" with "*:" for the scheme.
TEST(BatchWizardTarget, FollowLinksFlagSetsTheDefaultLimit) {
  struct Case {
    const char *target;
    uint32_t how;
    std::u16string limit;
  };
  const Case cases[] = {
      {"https://example.test/dir/page.html?x=/y", createhow::url, u"*://example.test/dir/"},
      {"http://example.test", createhow::url, u"*://example.test/"},
      {"/srv/site/index.html", createhow::file, u"/srv/site/"},
      {"/srv/site", createhow::folder, u"/srv/site/"},
  };
  for (const Case &c : cases) {
    std::unique_ptr<BatchWizTargetClass> target = makeTarget(c.target, c.how);
    EXPECT_FALSE(target->setFlag(targetflag::followLinks, true, 1));
    ASSERT_NE(target->limitTo, nullptr) << c.target;
    EXPECT_EQ(*target->limitTo, c.limit);
    EXPECT_TRUE(target->setFlag(targetflag::followLinks, true, 1));
  }
  std::unique_ptr<BatchWizTargetClass> limited = makeTarget("https://example.test/a/b.html", createhow::url);
  limited->setString(store("*://example.test/"), 0x10);
  limited->setFlag(targetflag::followLinks, true, 1);
  EXPECT_EQ(*limited->limitTo, u"*://example.test/"); // an existing limit stays
}

TEST(BatchWizardTarget, PooledStringsAreShared) {
  EXPECT_EQ(poolTargetString(TargetPool::followExtensions, u"htm,html"),
            poolTargetString(TargetPool::followExtensions, u"htm,html"));
  EXPECT_EQ(poolTargetString(TargetPool::followExtensions, u"(default)"), nullptr);
  ASSERT_NE(poolTargetString(TargetPool::limitTo, u"(default)"), nullptr);
}

// The same file inserted twice stays twice, the newer before the older; files and folders compare exactly.
TEST(BatchWizardTargetList, OrderAndEqualTargets) {
  BatchWizTargetList list;
  auto first = makeTarget("/srv/a.html", createhow::file);
  auto second = makeTarget("/srv/a.html", createhow::file);
  BatchWizTargetClass *older = first.get(), *newer = second.get();
  list.insertSorted(std::move(first));
  list.insertSorted(std::move(second));
  list.insertSorted(makeTarget("/srv/A.html", createhow::file));
  list.insertSorted(makeTarget("https://example.test/", createhow::url));
  list.insertSorted(makeTarget("/srv", createhow::folder));
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(list.at(0)->isUrl());
  EXPECT_TRUE(list.at(1)->isFolder());
  EXPECT_EQ(list.at(2)->target.view(), u"/srv/A.html");
  EXPECT_EQ(list.at(3), newer);
  EXPECT_EQ(list.at(4), older);
  auto probe = makeTarget("/srv/a.html", createhow::file);
  EXPECT_EQ(list.findEqual(*probe, false), newer);
  auto upper = makeTarget("/srv/A.HTML", createhow::file);
  EXPECT_EQ(list.findEqual(*upper, false), nullptr);
  auto url = makeTarget("HTTPS://EXAMPLE.TEST/", createhow::url);
  EXPECT_EQ(list.findEqual(*url, false), nullptr);
  EXPECT_EQ(list.findEqual(*url, true), list.at(0));
}

// Targets inserted in any order stand in the list's order; equal ones newest first; taking one out keeps the
// positions right.
TEST(BatchWizardTargetList, ShuffledInsertionsAndTaking) {
  std::vector<std::string> texts;
  for (int i = 0; i < 60; ++i) texts.push_back("/srv/d" + std::to_string(i % 7) + "/f" + std::to_string(i % 5) + ".html");
  std::mt19937 random(7);
  std::shuffle(texts.begin(), texts.end(), random);
  BatchWizTargetList list;
  for (size_t i = 0; i < texts.size(); ++i) {
    auto target = makeTarget(texts[i], createhow::file);
    target->errors = static_cast<int64_t>(i);
    list.insertSorted(std::move(target));
  }
  ASSERT_EQ(list.size(), texts.size());
  for (size_t i = 1; i < list.size(); ++i) {
    const int c = BatchWizTargetClass::compare(*list.at(i - 1), *list.at(i), false);
    EXPECT_LE(c, 0) << i;
    if (c == 0) {
      EXPECT_GT(list.at(i - 1)->errors, list.at(i)->errors) << i;
    }
  }
  BatchWizTargetClass *third = list.at(2);
  const std::u16string after(list.at(3)->target.view());
  std::unique_ptr<BatchWizTargetClass> taken = list.take(third);
  ASSERT_EQ(taken.get(), third);
  EXPECT_EQ(list.size(), texts.size() - 1);
  EXPECT_EQ(list.at(2)->target.view(), after);
  EXPECT_EQ(list.take(third), nullptr);
  list.setTargetText(*list.at(0), store("/srv/zz/last.html"));
  EXPECT_EQ(list.at(list.size() - 1)->target.view(), u"/srv/zz/last.html");
  auto probe = makeTarget("/srv/zz/last.html", createhow::file);
  EXPECT_EQ(list.findEqual(*probe, false), list.at(list.size() - 1));
}

TEST(BatchWizardTarget, MergeResults) {
  BatchWizTargetClass run(nullptr), shown(nullptr);
  run.errors = 3;
  run.warnings = 0;
  run.badLinks = 2;
  shown.errors = 4;
  EXPECT_TRUE(run.mergeResults(shown));
  EXPECT_EQ(shown.errors, 7);
  EXPECT_EQ(shown.warnings, 0);
  EXPECT_EQ(shown.badLinks, 2);
  EXPECT_EQ(run.errors, -1);
  EXPECT_EQ(run.badLinks, 0);
  EXPECT_FALSE(run.mergeResults(shown));
}

namespace {

// A list view that records the rows it is asked to remove.
struct RemovalView : TargetListView {
  std::vector<std::u16string> removed;
  void createRow(BatchWizTargetClass &, bool) override {}
  void refreshRow(BatchWizTargetClass &) override {}
  bool confirmNewTarget(BatchWizTargetClass &) override { return true; }
  void sizeColumns() override {}
  void removeRow(BatchWizTargetClass &t) override { removed.emplace_back(t.target.view()); }
};

} // namespace

// A target with a row takes its row away once when it goes, whether the list is cleared or the target was taken out
// of it first; a target without a row asks nothing of the view.
TEST(BatchWizardTarget, ReleaseRemovesTheRowOnce) {
  RemovalView view;
  BatchWizTargetList list;
  list.view = &view;
  const StrStore a = store("/srv/a.html"), b = store("/srv/b.html"), c = store("/srv/c.html");
  ASSERT_NE(insertTarget(nullptr, &list, &a, nullptr, inserthow::sorted), nullptr);
  BatchWizTargetClass *second = insertTarget(nullptr, &list, &b, nullptr, inserthow::sorted);
  ASSERT_NE(insertTarget(nullptr, &list, &c, nullptr, inserthow::sorted | inserthow::noRow), nullptr);
  std::unique_ptr<BatchWizTargetClass> taken = list.take(second);
  ASSERT_NE(taken, nullptr);
  taken->release();
  taken.reset();
  list.clear();
  const std::vector<std::u16string> expected = {u"/srv/b.html", u"/srv/a.html"};
  EXPECT_EQ(view.removed, expected);
}

// releaseWork frees the report lines, the links and the request settings and keeps the rest; release also marks the
// request settings released and drops the element the target was read from.
TEST(BatchWizardTarget, ReleaseWorkAndRelease) {
  const StrStore address = store("https://example.test/a.html");
  auto target = BatchWizTargetClass::create(nullptr, &address, nullptr, nullptr, createhow::url);
  target->links.emplace_back();
  target->listItem->element = std::make_unique<KZNodeClass>();
  target->releaseWork();
  EXPECT_TRUE(target->links.empty());
  EXPECT_EQ(target->request, nullptr);
  EXPECT_EQ(target->targetflags2 & targetflag2::released, 0u);
  EXPECT_NE(target->listItem->element, nullptr);
  EXPECT_EQ(target->target.view(), u"https://example.test/a.html");

  auto other = BatchWizTargetClass::create(nullptr, &address, nullptr, nullptr, createhow::url);
  other->listItem->element = std::make_unique<KZNodeClass>();
  other->release();
  EXPECT_EQ(other->request, nullptr);
  EXPECT_TRUE(other->targetflags2 & targetflag2::released);
  EXPECT_EQ(other->listItem->element, nullptr);
}

// One target per open document, in the job's temporary list: no kind, the document's file name as its text and
// "[Untitled]" as the display name of a document without one.
TEST(BatchWizardTarget, TargetsOfOpenDocuments) {
  struct NoDocument : EditorDocumentSource {
    int32_t documentKind() const override { return -1; }
    int32_t validationType() const override { return -1; }
    bool setJobSettings(int64_t) override { return false; }
    bool feedText(int64_t) override { return false; }
    void takeResult(int64_t) override {}
  };
  BatchWizardJobClass job;
  const auto firstDocument = std::make_shared<NoDocument>(), secondDocument = std::make_shared<NoDocument>();
  const void *first = firstDocument.get(), *second = secondDocument.get();
  BatchWizTargetClass::fromDocuments(job, {{firstDocument, store("/home/u/page.html")}, {secondDocument, StrStore()}});
  ASSERT_EQ(job.temporaryList.size(), 2u);
  std::vector<std::pair<const void *, std::u16string>> seen;
  for (size_t i = 0; i < job.temporaryList.size(); ++i) {
    BatchWizTargetClass &t = *job.temporaryList.at(i);
    EXPECT_EQ(t.job, &job);
    EXPECT_EQ(t.targetflags & targetflag::kindBits, 0u);
    EXPECT_EQ(aux(t, 0x4), u"");
    seen.emplace_back(t.document.get(), aux(t, 0x10));
  }
  std::sort(seen.begin(), seen.end(), [](const auto &x, const auto &y) { return x.second < y.second; });
  const std::vector<std::pair<const void *, std::u16string>> expected = {{first, u"/home/u/page.html"},
                                                                         {second, u"[Untitled]"}};
  EXPECT_EQ(seen, expected);
}
