// Adding targets and following links: depth limits, duplicates among followed links, the decision hooks, the
// follow-links limits on parsed addresses, local links that must stay in their folder, report pages and the
// credentials that go with links.
#include "base/path_ops.h"
#include "base/str_store.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/target_adding.h"
#include "wizard_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wizardtest;

namespace {

// A job with the default options (verbosity as given) and a URL parent that follows links.
struct FollowFixture {
  // The order of the members matters: they are destroyed from last to first, so the parent goes
  // before the job it was created with.
  BatchWizardJobClass job;
  ScriptedHooks hooks;
  std::unique_ptr<BatchWizTargetClass> parent;

  explicit FollowFixture(int verbosity = 2, const std::string &address = "https://example.test/dir/index.html") {
    BatchWizClass options;
    options.setVerbosity(verbosity);
    job.setUp(options, nullptr);
    // Both the hooks pointer and functionsLoaded are set, as in the other hook tests here. Until a
    // test puts a function into the map, the program's own decisions stand.
    job.hooks = &hooks;
    job.functionsLoaded = true;
    const StrStore text = store(address);
    // defaultLimit gives the parent a limit taken from its own address. A test that wants to reach
    // other hosts has to replace limitTo or set it to null.
    parent = BatchWizTargetClass::create(&job, &text, nullptr, nullptr, createhow::url | createhow::defaultLimit);
    parent->targetflags |= targetflag::followLinks;
  }
  // Adds a link as if it had been found in the parent's page. The written and the absolute address
  // are the same here, so nothing has to be resolved. The links stay on the parent until a test
  // clears them, and addFLLinks works through all of them each time.
  void link(const std::string &absolute, const std::string &element = "a href", uint32_t flags = 0) {
    TargetLinkEntry entry;
    entry.link.url = store(absolute);
    entry.link.absoluteUrl = store(absolute);
    entry.link.elementAttribute = store(element);
    entry.link.flags = flags;
    parent->links.push_back(std::move(entry));
  }
  std::vector<std::u16string> followed() const {
    std::vector<std::u16string> texts;
    for (size_t i = 0; i < job.followedLinks.size(); ++i) texts.emplace_back(job.followedLinks.at(i)->target.view());
    return texts;
  }
  // Returns a target that the job still owns, or null when no followed link has exactly this text.
  BatchWizTargetClass *followedTarget(const std::string &text) const {
    for (size_t i = 0; i < job.followedLinks.size(); ++i)
      if (job.followedLinks.at(i)->target.view() == u16(text)) return job.followedLinks.at(i);
    return nullptr;
  }
  // Asks only for the decision: the record is temporary and nothing is added to the job's lists.
  // The media check answer is dropped, and tests that need it call canFollowLink themselves.
  bool canFollow(const std::string &absolute, const std::string &element = "a href") {
    EditorLinkStore record;
    record.url = store(absolute);
    record.absoluteUrl = store(absolute);
    record.elementAttribute = store(element);
    bool mediaCheck = false;
    return canFollowLink(*parent, &record, mediaCheck);
  }
};

// The whole line must be equal, since a part of a longer line does not count.
bool hasLine(const BatchWizardJobClass &job, std::u16string_view text) {
  for (const ProgressLine &line : job.progressLines())
    if (line.text.view() == text) return true;
  return false;
}

} // namespace

TEST(FollowingLinks, DepthLimits) {
  const std::u16string depthLine = u"Follow links depth limit reached. Not following any links in this target.";
  {
    // Verbosity 3 is the level at which the depth line is written. The block below repeats the
    // same steps with 2 and expects the same refusal without the line.
    FollowFixture none(3);
    none.parent->fldepthlimit = 0;
    none.link("https://example.test/dir/a.html");
    addFLLinks(*none.parent);
    EXPECT_TRUE(none.followed().empty());
    EXPECT_TRUE(hasLine(none.job, depthLine));
  }
  {
    FollowFixture quiet(2);
    quiet.parent->fldepthlimit = 0;
    quiet.link("https://example.test/dir/a.html");
    addFLLinks(*quiet.parent);
    EXPECT_TRUE(quiet.followed().empty());
    EXPECT_FALSE(hasLine(quiet.job, depthLine)); // only with verbosity Maximum
  }
  // A followed target gets one level less than its parent: 1 becomes 0 and 5 becomes 4. The value
  // -1 means no limit and is handed on as it is, because counting it down would give a meaningless
  // depth.
  for (int64_t depth : {int64_t{1}, int64_t{-1}, int64_t{5}}) {
    FollowFixture once;
    once.parent->fldepthlimit = depth;
    once.link("https://example.test/dir/a.html");
    addFLLinks(*once.parent);
    ASSERT_EQ(once.followed().size(), 1u) << depth;
    EXPECT_EQ(once.job.followedLinks.at(0)->fldepthlimit, depth == -1 ? -1 : depth - 1);
    EXPECT_TRUE(hasLine(once.job, u"Added 1 new link target to follow."));
  }
}

// A link met again through another page with a larger remaining depth raises the waiting target's depth; one without
// limit keeps none; a link already queued is not added again.
TEST(FollowingLinks, LinkMetAgain) {
  FollowFixture f;
  f.parent->fldepthlimit = 1;
  f.link("https://example.test/dir/a.html");
  f.link("https://example.test/dir/b.html");
  addFLLinks(*f.parent);
  ASSERT_EQ(f.followed().size(), 2u);
  // The parent had 1 level left, so its links wait with 0: they will be processed but lead no
  // further.
  EXPECT_EQ(f.followedTarget("https://example.test/dir/a.html")->fldepthlimit, 0);

  // The same two links are offered again, now from depth 4. No target is added, but the waiting
  // ones rise from 0 to 3.
  f.parent->fldepthlimit = 4;
  addFLLinks(*f.parent);
  EXPECT_EQ(f.followed().size(), 2u);
  EXPECT_EQ(f.followedTarget("https://example.test/dir/a.html")->fldepthlimit, 3);
  // Depth 2 would give 1, which is less than the 3 already held, so the larger value stays. A
  // depth is raised but never lowered.
  f.parent->fldepthlimit = 2;
  addFLLinks(*f.parent);
  EXPECT_EQ(f.followedTarget("https://example.test/dir/a.html")->fldepthlimit, 3);
  // Depth 9 would give 8. As a plain number that is larger than -1, so the comparison has to treat
  // -1 as unlimited or this target would lose its freedom.
  f.followedTarget("https://example.test/dir/b.html")->fldepthlimit = -1;
  f.parent->fldepthlimit = 9;
  addFLLinks(*f.parent);
  EXPECT_EQ(f.followedTarget("https://example.test/dir/b.html")->fldepthlimit, -1);

  const StrStore queuedText = store("https://example.test/dir/c.html");
  // This address waits in the job's main list, not among the followed links. The duplicate test
  // has to look in both, so the count below stays at 2.
  f.job.temporaryList.insertSorted(
      BatchWizTargetClass::create(&f.job, &queuedText, nullptr, nullptr, createhow::url | createhow::noListItem));
  f.parent->links.clear();
  f.link("https://example.test/dir/c.html");
  addFLLinks(*f.parent);
  EXPECT_EQ(f.followed().size(), 2u);
}

TEST(FollowingLinks, BlockedPathNeedsTheHook) {
  FollowFixture f;
  // The function captures these by reference, so changing answer later changes what the same hook
  // returns.
  std::vector<int64_t> flagsSeen;
  int64_t answer = 0;
  f.hooks.functions[u"onTargetCanAdd"] = [&](HookVariables &v) {
    flagsSeen.push_back(v.get(u"otca_flags").integer);
    // The program has already decided against the address when it asks the hook, so a hook that
    // leaves the value alone confirms the refusal.
    EXPECT_EQ(v.get(u"otca_add").integer, 0);
    v.set(u"otca_add", HookValue::ofInteger(answer));
  };
  EXPECT_FALSE(f.canFollow("https://example.test/dir/xmlrpc.php"));
  answer = 1;
  EXPECT_TRUE(f.canFollow("https://example.test/dir/xmlrpc.php"));
  EXPECT_TRUE(f.canFollow("https://example.test/dir/wp-json/oembed/1.0/embed")) << "the hook allows it";
  ASSERT_EQ(flagsSeen.size(), 3u);
  // The flag tells the hook why the link was refused, here because of its path.
  EXPECT_EQ(flagsSeen[0], 0x2);
  // With no function to ask, the refusal of the path stands.
  f.hooks.functions.clear();
  EXPECT_FALSE(f.canFollow("https://example.test/dir/xmlrpc.php"));
}

TEST(FollowingLinks, HookDecisionValues) {
  struct Case {
    HookValue value;
    bool add;
  };
  HookValue array;
  array.kind = HookValue::Kind::array;
  HookValue real;
  real.kind = HookValue::Kind::real;
  real.real = 0.7;
  // The hook's value is read as an integer. Text "2" counts as yes and "0" as no, while 0.7 loses
  // its fraction, becomes 0 and refuses. An array refuses too. If the hook removes the variable,
  // the program's own decision stays, which is yes for this address.
  const Case cases[] = {{HookValue(), true},           {HookValue::ofInteger(0), false}, {HookValue::ofText(u"2"), true},
                        {HookValue::ofText(u"0"), false}, {real, false},                  {array, false}};
  for (const Case &c : cases) {
    FollowFixture f;
    f.hooks.functions[u"onTargetCanAdd"] = [&](HookVariables &v) {
      // An absent value cannot be stored by set in the sense meant here, so the variable is
      // removed from the hook's set.
      if (c.value.kind == HookValue::Kind::absent)
        v.erase(u"otca_add");
      else
        v.set(u"otca_add", c.value);
    };
    EXPECT_EQ(f.canFollow("https://example.test/dir/a.html"), c.add) << static_cast<int>(c.value.kind);
  }
}

TEST(FollowingLinks, ImageLinksAreNeverFollowed) {
  FollowFixture f;
  // Both calls use the same address, so the element alone makes the difference.
  EXPECT_FALSE(f.canFollow("https://example.test/dir/a.html", "IMG SRC"));
  EXPECT_TRUE(f.canFollow("https://example.test/dir/a.html", "a href"));
}

TEST(FollowingLinks, ExtensionsAndMediaTypes) {
  FollowFixture f;
  struct Case {
    const char *address;
    bool follow;
    bool mediaCheck;
  };
  // The extension is taken from the path without query, fragment or ";jsessionid" part, so
  // "page.jsp;jsessionid=12.ab" counts as jsp and not as ab. The case of the extension does not
  // matter. An address without an extension, or with an unknown one, is followed on condition:
  // mediaCheck then says that the media type still has to be looked at.
  const Case cases[] = {{"https://example.test/dir/a.php?x=1#y", true, false},
                        {"https://example.test/dir/photo.JPG", false, false},
                        {"https://example.test/dir/sub/", true, true},
                        {"https://example.test/dir/page.jsp;jsessionid=12.ab", true, false},
                        {"https://example.test/dir/data.xyz", true, true}};
  for (const Case &c : cases) {
    EditorLinkStore record;
    record.url = record.absoluteUrl = store(c.address);
    // A fresh variable for each case keeps an answer of true from showing up in the next one.
    bool mediaCheck = false;
    EXPECT_EQ(canFollowLink(*f.parent, &record, mediaCheck), c.follow) << c.address;
    EXPECT_EQ(mediaCheck, c.mediaCheck) << c.address;
  }
}

// The limit is compared on the parsed address: scheme, host, port and a path prefix.
TEST(FollowingLinks, LimitsOnParsedAddresses) {
  struct Case {
    const char *limit;
    const char *address;
    bool allowed;
  };
  const Case cases[] = {
      {"*:example.test/", "https://example.test/a", true},
      {"*:example.test/", "http://example.test/a", true},
      {"*:example.test/", "https://evil.test/?u=example.test/", false},
      {"*:example.test/", "https://example.test.evil.test/", false},
      {"*:example.test/", "ftp://example.test/", false},
      {"*:example.test/", "https://EXAMPLE.test/b", true},
      {"*:example.test/", "https://example.test:8443/a", false},
      {"*:example.test/", "https://user@evil.test/example.test/", false},
      {"*://example.test/dir/", "https://example.test/dir/a.html", true},
      {"*://example.test/dir/", "https://example.test/other/a.html", false},
      {"*://example.test:8080/", "http://example.test:8080/x", true},
      {"*://example.test:8080/", "http://example.test/x", false},
      {"https://example.test/docs/", "https://example.test/docs/a", true},
      {"https://example.test/docs/", "http://example.test/docs/a", false},
      {"https://example.test/docs/", "https://example.test/docsx", false},
      {"/srv/site/", "/srv/site/a.html", true},
      {"/srv/site/", "/srv/site/../other/a.html", false},
      {"/srv/site/", "/srv/sitex/a.html", false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(limitAllows(u16(c.limit), store(c.address), store(c.address)), c.allowed)
        << c.limit << " " << c.address;
  }
  FollowFixture f;
  // The same rule has to hold when the limit is set on a target and the decision is made by
  // canFollowLink.
  f.parent->setString(store("*:example.test/"), 0x10);
  EXPECT_TRUE(f.canFollow("http://example.test/a.html"));
  EXPECT_FALSE(f.canFollow("https://evil.test/a.html?u=example.test/"));
}

// A web page leads only to web addresses.
TEST(FollowingLinks, WebPageDoesNotLeadToLocalFiles) {
  FollowFixture f;
  // Without a limit, only the rule under test can refuse the local addresses. The last check
  // proves it, because a web address on another host is now followed.
  f.parent->limitTo = nullptr;
  EXPECT_FALSE(f.canFollow("file:///etc/passwd"));
  EXPECT_FALSE(f.canFollow("/etc/hosts.html"));
  EXPECT_TRUE(f.canFollow("https://elsewhere.test/a.html"));
}

// Local links of a folder target stay inside the folder once "..", "." and symbolic links are resolved.
TEST(FollowingLinks, LocalLinksStayInTheFolder) {
  namespace stdfs = std::filesystem;
  // The folder target is site, and secret.html lies beside it. Two symbolic links inside the
  // folder lead out again: out.html is the secret page itself, and up is the parent folder, so
  // site/up/secret.html ends at the same page.
  const std::string root = testenv::freshDir("local");
  stdfs::create_directories(root + "/site/sub");
  testenv::writeFile(root + "/site/index.html", "<a href=sub/a.html>");
  testenv::writeFile(root + "/site/sub/a.html", "a");
  testenv::writeFile(root + "/secret.html", "s");
  stdfs::create_symlink(root + "/secret.html", root + "/site/out.html");
  stdfs::create_directory_symlink(root, root + "/site/up");

  BatchWizardJobClass job;
  job.setUp(BatchWizClass(), nullptr);
  const StrStore folderText = store(root + "/site");
  std::unique_ptr<BatchWizTargetClass> folder =
      BatchWizTargetClass::create(&job, &folderText, nullptr, nullptr, createhow::folder);
  struct Case {
    std::string address;
    bool follow;
  };
  // All the refused local addresses begin with the folder's path, so comparing the text alone
  // would accept them. For example, site/sub/../../secret.html climbs from sub to the root and
  // names the page outside. A web address is refused as well, since it cannot lie in the folder.
  const Case cases[] = {
      {root + "/site/sub/a.html", true},
      {"file://" + root + "/site/sub/a.html", true},
      {root + "/site/sub/../../secret.html", false},
      {root + "/site/../../../../etc/passwd", false},
      {root + "/site/out.html", false},
      {root + "/site/up/secret.html", false},
      {"https://example.test/a.html", false},
  };
  for (const Case &c : cases) {
    EditorLinkStore record;
    record.url = record.absoluteUrl = store(c.address);
    bool mediaCheck = false;
    EXPECT_EQ(canFollowLink(*folder, &record, mediaCheck), c.follow) << c.address;
  }
  // Relative to the folder, as a link of its page is written.
  EditorLinkStore passwd;
  passwd.url = store("../../etc/passwd");
  StrStore resolved;
  // From site/index.html the two steps up leave both site and the root above it. The link must be
  // refused after it has been made absolute, just like the ones written as full paths.
  resolveRelativePath(resolved, store(root + "/site/index.html").c_str(), passwd.url.c_str(), 6);
  passwd.absoluteUrl = resolved;
  bool mediaCheck = false;
  EXPECT_FALSE(canFollowLink(*folder, &passwd, mediaCheck));
}

TEST(AddingTargets, OnTargetAddRefusesOrRenames) {
  BatchWizardJobClass job;
  job.setUp(BatchWizClass(), nullptr);
  ScriptedHooks hooks;
  job.hooks = &hooks;
  job.functionsLoaded = true;
  BatchWizTargetList list;
  // The hook always writes this answer back as the target's text. Empty text refuses the target,
  // and other text takes the place of the one that was passed in.
  std::u16string answer = u"";
  hooks.functions[u"onTargetAdd"] = [&](HookVariables &v) {
    EXPECT_EQ(v.get(u"ota_target").kind, HookValue::Kind::text);
    v.set(u"ota_target", HookValue::ofText(answer));
  };
  const StrStore a = store("/srv/a.html");
  EXPECT_EQ(insertTarget(&job, &list, &a, nullptr, inserthow::file), nullptr);
  EXPECT_TRUE(list.empty());
  answer = u"/srv/b.html";
  BatchWizTargetClass *renamed = insertTarget(&job, &list, &a, nullptr, inserthow::file);
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->target.view(), u"/srv/b.html");
  // Adding a target marks the list as changed, so it no longer counts as saved.
  EXPECT_FALSE(list.saved);
  // Renamed to the text of a target in the list: refused as a duplicate, without a message.
  DialogRecorder boxes;
  const StrStore c = store("/srv/c.html");
  // The hook turns c.html into b.html, which is in the list since the step before. So the
  // duplicate test must use the text after the hook, and tellDuplicate stays quiet in this case.
  EXPECT_EQ(insertTarget(&job, &list, &c, nullptr, inserthow::file | inserthow::tellDuplicate), nullptr);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(AddingTargets, DuplicatesAndAutomaticFlags) {
  BatchWizClass options;
  options.flags |= bwflags::autoFollowLinks;
  BatchWizTargetList list;
  DialogRecorder boxes;
  const StrStore folder = store("/srv/site");
  BatchWizTargetClass *first = insertTarget(nullptr, &list, &folder, nullptr,
                                            inserthow::folder | inserthow::subfolderRule, &options);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->targetflags & targetflag::includeSubfolders);
  EXPECT_TRUE(first->targetflags & targetflag::followLinks);
  ASSERT_NE(first->limitTo, nullptr);
  // The automatic limit is the folder with a closing slash, which keeps a neighbour such as
  // /srv/sitex outside it.
  EXPECT_EQ(*first->limitTo, u"/srv/site/");
  EXPECT_EQ(insertTarget(nullptr, &list, &folder, nullptr, inserthow::folder | inserthow::tellDuplicate, &options),
            nullptr);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Target Already Exists");
  EXPECT_EQ(boxes.shown[0].text, u"Can't add the target \"/srv/site\" because it already exists.");
  // With noDuplicateTest the same text may stand in the list twice.
  EXPECT_NE(insertTarget(nullptr, &list, &folder, nullptr, inserthow::folder | inserthow::noDuplicateTest, &options),
            nullptr);
  EXPECT_EQ(list.size(), 2u);
  std::unique_ptr<BatchWizTargetClass> made;
  // When the last argument is given, the new target is handed to the caller and not put into the
  // list. The list therefore keeps its 2 entries.
  EXPECT_NE(insertTarget(nullptr, &list, &folder, nullptr, 0, &options, &made), nullptr);
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(list.size(), 2u);
}

// The insertion mode bits 0x2 and 0x4 have the values of the path and request kinds: the kind bit chooses the kind,
// whichever mode the caller asks for, as the window's commands and the list files pass them.
TEST(AddingTargets, KindBitWinsOverTheInsertionMode) {
  struct Case {
    const char *text;
    uint16_t flags;
    bool url, file, folder;
  };
  // This folder surely exists, which the cases without a kind bit need. The string has to outlive
  // the cases, as they only hold pointers to its characters.
  const std::string folderPath = std::filesystem::temp_directory_path().string();
  // Each insertion mode is combined with a kind, because a mode bit read as a kind would turn a
  // URL into a file or a folder. Without any kind bit the file system decides: an existing folder
  // becomes a folder target, and a path that is not there becomes a file.
  const Case cases[] = {
      {"https://example.test/a/", inserthow::url | inserthow::sorted | inserthow::tellDuplicate, true, false, false},
      {"https://example.test/b/", inserthow::url | inserthow::sortedQuiet, true, false, false},
      {"https://example.test/c/", inserthow::url | inserthow::unsortedView, true, false, false},
      {"/srv/page.html", inserthow::file | inserthow::sorted, false, true, false},
      {folderPath.c_str(), inserthow::folder | inserthow::sorted | inserthow::subfolderRule, false, false, true},
      {folderPath.c_str(), inserthow::sorted | inserthow::noDuplicateTest, false, false, true}, // by the folder
      {"/srv/not-there.html", inserthow::sorted, false, true, false},
  };
  for (const Case &c : cases) {
    BatchWizTargetList list;
    const StrStore text = store(c.text);
    BatchWizTargetClass *made = insertTarget(nullptr, &list, &text, nullptr, c.flags);
    ASSERT_NE(made, nullptr) << c.text;
    EXPECT_EQ(made->isUrl(), c.url) << c.text << " " << c.flags;
    EXPECT_EQ(made->isFile(), c.file) << c.text << " " << c.flags;
    EXPECT_EQ(made->isFolder(), c.folder) << c.text << " " << c.flags;
    // A URL target must come with its request, which keeps the address as it was entered.
    if (c.url) {
      ASSERT_NE(made->request, nullptr) << c.text;
      EXPECT_EQ(made->request->enteredUrl.view(), u16(c.text));
    }
  }
}

TEST(ReportPages, PagesOfTenTargets) {
  for (bool multiple : {true, false}) {
    BatchWizClass options;
    options.reportsperpage = 10;
    if (!multiple) options.flags &= ~bwflags::multiplePageReport;
    BatchWizardJobClass job;
    job.setUp(options, nullptr);
    std::vector<std::unique_ptr<BatchWizTargetClass>> targets;
    // With 10 targets to a page, the first ten (index 0 to 9) go on page 1 and the eleventh on
    // page 2. A report on a single page leaves them all at 0.
    for (int i = 0; i < 11; ++i) {
      targets.push_back(std::make_unique<BatchWizTargetClass>(&job));
      assignReportPage(*targets.back());
    }
    EXPECT_EQ(targets[9]->reportPage, multiple ? 1 : 0);
    EXPECT_EQ(targets[10]->reportPage, multiple ? 2 : 0);
    // The target already had its turn, so asking again must not move the counter. It counts
    // targets, not pages, and it does so in both modes.
    assignReportPage(*targets[10]);
    EXPECT_EQ(job.reportPageCounter, 11u); // a page is given once
  }
}

// The credentials of a protected target go only to its own scheme, host and port.
TEST(LinkCredentials, OnlyToTheSameOrigin) {
  BatchWizardJobClass job;
  job.setUp(BatchWizClass(), nullptr);
  WebRequestSettings request(store("https://example.test/private/index.html"));
  request.setUserName(u"reader");
  request.setPassword(u"s3cret");
  request.flags |= WebRequestSettings::sendCredentials;
  std::unique_ptr<BatchWizTargetClass> target =
      BatchWizTargetClass::create(&job, nullptr, &request, nullptr, createhow::request);
  // The second call must find the entry of the first and add nothing.
  addLinkCredentials(*target);
  addLinkCredentials(*target);
  ASSERT_EQ(job.linkCredentials.size(), 1u);
  // The page name is cut off, so the credentials cover the folder of the protected page and what
  // lies below it.
  EXPECT_EQ(job.linkCredentials[0].prefix.view(), u"https://example.test/private/");
  struct Case {
    const char *link;
    bool carries;
  };
  // Scheme and host are compared without regard to case. A change of scheme, port or host loses
  // the credentials, and so does a path outside /private/. The last address only begins with the
  // right host name, which must not be enough.
  const Case cases[] = {{"https://example.test/private/page.html", true},
                        {"HTTPS://EXAMPLE.TEST/private/page.html", true},
                        {"http://example.test/private/page.html", false},
                        {"https://example.test/public/page.html", false},
                        {"https://example.test:8443/private/page.html", false},
                        {"https://example.test.evil.test/private/", false}};
  for (const Case &c : cases) {
    const LinkCredential *found = findLinkCredentials(job, store(c.link));
    EXPECT_EQ(found != nullptr, c.carries) << c.link;
    if (found) {
      EXPECT_EQ(found->password.view(), u"s3cret");
    }
  }

  // A followed link's request carries the parent's credentials only on the parent's origin.
  target->targetflags |= targetflag::followLinks;
  const StrStore same = store("https://example.test/private/next.html");
  // The host is the same, but http would carry the password unencrypted, so it counts as another
  // origin.
  const StrStore down = store("http://example.test/private/next.html");
  const StrStore other = store("https://other.test/private/next.html");
  auto followedSame = BatchWizTargetClass::create(&job, &same, nullptr, target.get(), createhow::followedLink);
  auto followedDown = BatchWizTargetClass::create(&job, &down, nullptr, target.get(), createhow::followedLink);
  auto followedOther = BatchWizTargetClass::create(&job, &other, nullptr, target.get(), createhow::followedLink);
  EXPECT_EQ(followedSame->request->password.view(), u"s3cret");
  EXPECT_TRUE(followedSame->request->usesCredentials());
  for (auto *t : {followedDown.get(), followedOther.get()}) {
    EXPECT_TRUE(t->request->password.isEmpty()) << narrow(t->target.view());
    EXPECT_FALSE(t->request->usesCredentials());
  }
}

TEST(LinkCheckHook, PatternsAndHook) {
  BatchWizardJobClass job;
  batchwizclass2 list;
  // The pattern comes from the list's options and has to be set before setUp hands the list to the
  // job.
  list.excludelinkstrings = store("*.zip");
  job.setUp(BatchWizClass(), &list);
  EditorLinkStore zip, page;
  zip.url = store("https://example.test/a.zip");
  page.url = store("https://example.test/a.html");
  EXPECT_FALSE(callOnLinkCanLinkCheck(&job, zip));
  EXPECT_TRUE(callOnLinkCanLinkCheck(&job, page));
  // A yes is also noted on the link itself, not only returned.
  EXPECT_TRUE(page.flags & EditorLinkStore::checkable);
  ScriptedHooks hooks;
  job.hooks = &hooks;
  job.functionsLoaded = true;
  hooks.functions[u"onLinkCanLinkCheck"] = [](HookVariables &v) { v.set(u"olclc_check", HookValue::ofInteger(1)); };
  // The same zip link was refused by the pattern above. The hook has the last word, so its 1
  // overrules the pattern.
  EXPECT_TRUE(callOnLinkCanLinkCheck(&job, zip));
}

// A hook that allows a link attaches the array it left in olclc to the link, replacing earlier settings; a value that
// is not an array leaves them, and a refusal attaches nothing.
TEST(LinkCheckHook, ExtraSettingsAttachedToTheLink) {
  BatchWizardJobClass job;
  job.setUp(BatchWizClass(), nullptr);
  ScriptedHooks hooks;
  job.hooks = &hooks;
  job.functionsLoaded = true;
  HookValue left;
  bool check = true;
  hooks.functions[u"onLinkCanLinkCheck"] = [&](HookVariables &v) {
    // The variable starts out absent on every call, even when the link already carries settings
    // from an earlier one.
    EXPECT_EQ(v.get(u"olclc").kind, HookValue::Kind::absent);
    v.set(u"olclc", left);
    if (!check) v.set(u"olclc_check", HookValue::ofInteger(0));
  };
  EditorLinkStore link;
  link.url = store("https://example.test/a.html");
  left = HookValue::ofArray({HookValue::ofText(u"user-agent"), HookValue::ofText(u"checker/1")});
  ASSERT_TRUE(callOnLinkCanLinkCheck(&job, link));
  ASSERT_NE(link.extraSettings, nullptr);
  ASSERT_EQ(link.extraSettings->elements.size(), 2u);
  EXPECT_EQ(link.extraSettings->elements[1].text, u"checker/1");

  left = HookValue::ofText(u"not an array");
  ASSERT_TRUE(callOnLinkCanLinkCheck(&job, link));
  ASSERT_NE(link.extraSettings, nullptr);
  EXPECT_EQ(link.extraSettings->elements[1].text, u"checker/1");

  // The new array replaces the old one as a whole and is not merged with it: one element is left,
  // not three.
  left = HookValue::ofArray({HookValue::ofInteger(5)});
  ASSERT_TRUE(callOnLinkCanLinkCheck(&job, link));
  ASSERT_EQ(link.extraSettings->elements.size(), 1u);
  EXPECT_EQ(link.extraSettings->elements[0].integer, 5);

  EditorLinkStore refused;
  refused.url = store("https://example.test/b.html");
  check = false;
  left = HookValue::ofArray({HookValue::ofInteger(1)});
  EXPECT_FALSE(callOnLinkCanLinkCheck(&job, refused));
  EXPECT_EQ(refused.extraSettings, nullptr);
  EXPECT_FALSE(refused.flags & EditorLinkStore::checkable);
}

// The list option DontCrawlNoFollow (optionflags 0x20000) refuses links marked rel="nofollow", and targets found
// through one, telling the hook 0x1; without it such a link is followed and its target remembers where it came from.
TEST(FollowingLinks, DontCrawlNoFollow) {
  struct Case {
    uint32_t optionflags;
    bool followed;
    int64_t hookFlags;
    // This is the decision the hook is shown before it answers. The hook below only records, so
    // the decision also becomes the result.
    int64_t hookDecision;
  } cases[] = {
      {listoptionflags::defaults, true, 0x1, 1},
      {listoptionflags::defaults | listoptionflags::dontCrawlNoFollow, false, 0x1, 0},
  };
  for (const Case &c : cases) {
    batchwizclass2 list;
    list.optionflags = c.optionflags;
    BatchWizardJobClass job;
    job.setUp(BatchWizClass(), &list);
    ScriptedHooks hooks;
    job.hooks = &hooks;
    job.functionsLoaded = true;
    std::vector<std::pair<int64_t, int64_t>> seen;
    hooks.functions[u"onTargetCanAdd"] = [&](HookVariables &v) {
      seen.emplace_back(v.get(u"otca_flags").integer, v.get(u"otca_add").integer);
    };
    const StrStore address = store("https://example.test/index.html");
    auto parent = BatchWizTargetClass::create(&job, &address, nullptr, nullptr, createhow::url | createhow::defaultLimit);
    TargetLinkEntry entry;
    entry.link.url = entry.link.absoluteUrl = store("https://example.test/sponsored.html");
    entry.link.elementAttribute = store("a href");
    entry.link.flags = EditorLinkStore::nofollow;
    parent->links.push_back(entry);
    addFLLinks(*parent);
    ASSERT_EQ(job.followedLinks.size(), c.followed ? 1u : 0u) << c.optionflags;
    // The comparison expects exactly one call, with the nofollow flag set in both cases, so a hook
    // can tell such links apart even when they are allowed. It is made before canAddTarget below,
    // whose own hook calls do not enter it.
    const std::vector<std::pair<int64_t, int64_t>> expected = {{c.hookFlags, c.hookDecision}};
    EXPECT_EQ(seen, expected) << c.optionflags;
    if (c.followed) {
      EXPECT_TRUE(job.followedLinks.at(0)->targetflags2 & targetflag2::fromNofollow);
    }

    // This target is not reached through a link here. The mark on it alone says that it came from
    // a nofollow link, and the list option must refuse it all the same.
    BatchWizTargetClass found(&job);
    found.target = store("https://example.test/found.html");
    found.targetflags |= targetflag::url;
    found.targetflags2 |= targetflag2::fromNofollow;
    EXPECT_EQ(canAddTarget(&job, found), c.followed) << c.optionflags;
  }
}

TEST(LinkExtraAttributes, FromTheJobVariableOrTheOption) {
  BatchWizardJobClass job;
  BatchWizClass options;
  job.setUp(options, nullptr);
  StrStore out;
  EXPECT_TRUE(linkExtraAttributes(job, out).isEmpty());
  options.flags2 |= bwflags2::linksNewWindow;
  // The options were changed after the first setUp, so the job is set up again to take them over.
  job.setUp(options, nullptr);
  EXPECT_EQ(linkExtraAttributes(job, out).view(), u" target=\"_blank\"");
  // The job variable takes the place of the option, which is still set. An onclick attribute is
  // not passed on, and the result is empty instead of going back to the option's target attribute.
  job.linkExtraAtts = HookValue::ofText(u" onclick=\"x()\"");
  EXPECT_TRUE(linkExtraAttributes(job, out).isEmpty());
}

namespace {

// A list view that records what the list asks of it.
struct RecordingView : TargetListView {
  // The calls are kept as text in the order they arrive, so one comparison checks which calls were
  // made, for which target and in what order.
  std::vector<std::string> calls;
  bool confirm = true;
  void createRow(BatchWizTargetClass &t, bool sort) override {
    calls.push_back("row " + narrow(t.target.view()) + (sort ? " sorted" : ""));
  }
  void refreshRow(BatchWizTargetClass &t) override { calls.push_back("refresh " + narrow(t.target.view())); }
  bool confirmNewTarget(BatchWizTargetClass &t) override {
    calls.push_back("confirm " + narrow(t.target.view()));
    return confirm;
  }
  void sizeColumns() override { calls.push_back("size columns"); }
  void removeRow(BatchWizTargetClass &t) override { calls.push_back("remove " + narrow(t.target.view())); }
};

} // namespace

TEST(AddingTargets, RowsOfTheWindowsList) {
  RecordingView view;
  BatchWizTargetList list;
  list.view = &view;
  const StrStore a = store("/srv/a.html"), b = store("/srv/b.html"), c = store("/srv/c.html");
  ASSERT_NE(insertTarget(nullptr, &list, &a, nullptr, inserthow::sorted), nullptr);
  // With unsortedView the row is created without sorting, and the columns are not sized again,
  // while the list itself still inserts by order.
  ASSERT_NE(insertTarget(nullptr, &list, &b, nullptr, inserthow::sorted | inserthow::unsortedView), nullptr);
  // The view now says no. The target is asked about once, then dropped without a row and without
  // an entry in the list.
  view.confirm = false;
  EXPECT_EQ(insertTarget(nullptr, &list, &c, nullptr, inserthow::sortedQuiet | inserthow::askFirst), nullptr);
  // The same text can be added now because the refused attempt left nothing behind. With noRow the
  // view hears nothing of it, so the expected calls end with the question.
  BatchWizTargetClass *withoutRow = insertTarget(nullptr, &list, &c, nullptr, inserthow::sorted | inserthow::noRow);
  ASSERT_NE(withoutRow, nullptr);
  EXPECT_EQ(withoutRow, list.at(2));
  const std::vector<std::string> expected = {"row /srv/a.html sorted", "size columns", "row /srv/b.html",
                                             "confirm /srv/c.html"};
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(list.size(), 3u);
}

// A hook reached again from inside a hook on the same thread is not run (the interpreter's lock is not taken twice).
TEST(AddingTargets, NestedHookIsNotRun) {
  BatchWizardJobClass job;
  job.setUp(BatchWizClass(), nullptr);
  ScriptedHooks hooks;
  job.hooks = &hooks;
  job.functionsLoaded = true;
  BatchWizTargetList list;
  // It starts as true so that the check below also fails if the outer hook never runs.
  bool innerRan = true;
  hooks.functions[u"onTargetAdd"] = [&](HookVariables &) {
    HookVariables inner;
    innerRan = job.runHook(u"onTargetCanAdd", inner);
  };
  // The inner function exists, so a false from runHook means that it was held back and not that it
  // was missing. The call from outside at the end proves that the same function can run.
  hooks.functions[u"onTargetCanAdd"] = [](HookVariables &) {};
  const StrStore a = store("/srv/a.html");
  EXPECT_NE(insertTarget(&job, &list, &a, nullptr, inserthow::file), nullptr);
  EXPECT_FALSE(innerRan);
  HookVariables outside;
  EXPECT_TRUE(job.runHook(u"onTargetCanAdd", outside));
}

// The targets a job takes from the window's list: those to process, URLs only for the tools that download, never
// validated ones not for validation; a protected target's credentials are recorded for the link checks.
TEST(AddingTargets, TargetsAJobTakes) {
  BatchWizTargetList window;
  auto add = [&](const std::string &text, uint32_t how, uint32_t extraFlags, uint32_t clearedFlags) {
    const StrStore value = store(text);
    auto target = BatchWizTargetClass::create(nullptr, &value, nullptr, nullptr, how);
    // The extra flags are set first and the cleared ones removed after that, so a flag named in
    // both ends up off. The window's list takes the target over, and the returned pointer only
    // refers to it.
    target->targetflags = (target->targetflags | extraFlags) & ~clearedFlags;
    return window.insertSorted(std::move(target));
  };
  add("/srv/a.html", createhow::file, 0, 0);
  // Without the process flag this target must be missing for every tool.
  add("/srv/off.html", createhow::file, 0, targetflag::process);
  add("/srv/never.html", createhow::file, targetflag::neverValidate, 0);
  BatchWizTargetClass *page = add("HTTPS://Example.TEST/private/", createhow::url, 0, 0);
  page->request->setUserName(u"reader");
  page->request->setPassword(u"s3cret");
  page->request->flags |= WebRequestSettings::sendCredentials;
  struct Case {
    int32_t tool;
    std::vector<std::u16string> taken;
  };
  // Tool 1 validates and so leaves out the target marked never to be validated. Tool 2 does not
  // download and leaves out the URL, and tool 7 takes both. URLs come before files in the job's
  // list.
  const Case cases[] = {
      {1, {u"https://example.test/private/", u"/srv/a.html"}},
      {2, {u"/srv/a.html", u"/srv/never.html"}},
      {7, {u"https://example.test/private/", u"/srv/a.html", u"/srv/never.html"}},
  };
  for (const Case &c : cases) {
    BatchWizClass options;
    options.tool = c.tool;
    BatchWizardJobClass job;
    job.setUp(options, nullptr);
    addToJob(job, window, targetcopy::noCanAddTest | targetcopy::noListItem | targetcopy::normalUrl);
    std::vector<std::u16string> taken;
    for (size_t i = 0; i < job.temporaryList.size(); ++i) {
      taken.emplace_back(job.temporaryList.at(i)->target.view());
      EXPECT_EQ(job.temporaryList.at(i)->job, &job);
      EXPECT_EQ(job.temporaryList.at(i)->listItem, nullptr);
    }
    EXPECT_EQ(taken, c.taken) << c.tool;
    // The credentials are recorded as the protected page is taken. Tool 2 does not take it, so it
    // has none.
    EXPECT_EQ(job.linkCredentials.size(), c.tool == 2 ? 0u : 1u) << c.tool;
  }
}
