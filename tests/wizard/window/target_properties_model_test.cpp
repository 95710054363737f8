// The Target Properties dialog's model: the pages of each target kind, the limit-to question of OK, the lists that
// fall back to the wizard's defaults, the changed flag, the credentials and the days limit.
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/target_adding.h"
#include "wizard/window/target_properties_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records each task dialog and replies with answer. The value is read when the question comes, so
// a test can change it between two calls of ok(). The lambda holds this, so the recorder must not
// be moved while installed.
struct QuestionRecorder {
  std::vector<dialog::TaskDialogRequest> boxes;
  // With Yes as the default an unexpected question does not stop ok(); a test that cares has to
  // look at boxes as well.
  int answer = dialog::IDYES;
  QuestionRecorder() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &reply) {
      boxes.push_back(request);
      reply.button = answer;
      return true;
    });
  }
  ~QuestionRecorder() { dialog::setTaskPresenter({}); }
};

// The model without any widgets: tests write to form.controls what a user would type, then call
// ok(). The form refers to options and list, so both are declared before it.
struct PropertiesDialog {
  BatchWizClass options;
  BatchWizTargetList list;
  QuestionRecorder recorder;
  TWizardPropertiesForm form{options, &list};

  PropertiesDialog() { options.setDefaults(); }
  BatchWizTargetClass *add(const std::u16string &text, uint16_t kind) {
    StrStore target(text);
    return insertTarget(nullptr, &list, &target, nullptr, kind, &options);
  }
  // target and openAt are inputs of form.show(), which fills the controls from them, so they are
  // set first. Calling it again starts a new session and reloads the controls from the target.
  void show(BatchWizTargetClass *target, uint32_t openAt = 0) {
    form.target = target;
    form.openAt = openAt;
    form.show();
  }
};

// shownPages() asks about these pages and returns them in this order. A page missing here would go
// unnoticed by the tests, and the expected lists must keep the same order.
constexpr PropertiesPage allPages[] = {PropertiesPage::general, PropertiesPage::folder, PropertiesPage::url,
                                       PropertiesPage::followLinks, PropertiesPage::limitAge};

std::vector<PropertiesPage> shownPages(const TWizardPropertiesForm &form) {
  std::vector<PropertiesPage> pages;
  for (PropertiesPage page : allPages)
    if (form.pageShown(page)) pages.push_back(page);
  return pages;
}

} // namespace

TEST(TargetPropertiesModel, EachKindShowsItsPages) {
  PropertiesDialog d;
  const std::string dir = testenv::freshDir("props-folder");
  testenv::writeFile(dir + "/page.html", "<p>x</p>");
  using enum PropertiesPage;
  struct Case {
    std::u16string text;
    uint16_t kind;
    std::vector<PropertiesPage> pages;
  } cases[] = {
      {u16::fromUtf8(dir), inserthow::folder, {general, folder, followLinks, limitAge}},
      {u"http://127.0.0.1:9/a/", inserthow::url, {general, url, followLinks}},
      {u16::fromUtf8(dir + "/page.html"), inserthow::file, {general, followLinks}},
  };
  // One dialog shows all three targets in turn, so the checks also prove that the pages and the
  // caption of one target do not linger for the next.
  for (const Case &c : cases) {
    BatchWizTargetClass *target = d.add(c.text, c.kind);
    ASSERT_NE(target, nullptr) << u16::toUtf8(c.text);
    d.show(target);
    EXPECT_EQ(shownPages(d.form), c.pages) << u16::toUtf8(c.text);
    EXPECT_EQ(d.form.activePage, general);
    EXPECT_EQ(d.form.caption(), u"Target Properties for " + c.text);
    EXPECT_EQ(d.form.controls.target, c.text);
  }
}

TEST(TargetPropertiesModel, TheLimitToQuestion) {
  struct Case {
    const char16_t *target;
    const char16_t *limitTo;
    bool asks;
  } cases[] = {
      {u"http://127.0.0.1:9/site", u"http://127.0.0.1:9/site/", false}, // equal less the trailing "/"
      {u"HTTP://127.0.0.1:9/site/page.html", u"http://127.0.0.1:9/site/", false},
      {u"http://127.0.0.1:9/site/", u"*://127.0.0.1:9/site/", false},
      {u"http://127.0.0.1:9/site/", u"*anything", false},
      {u"http://127.0.0.1:9/site/", u"http://other.test/", true},
      {u"http://127.0.0.1:9/site/", u"", false},
  };
  for (const Case &c : cases) {
    // A new dialog for each case, so boxes counts the questions of that case alone.
    PropertiesDialog d;
    BatchWizTargetClass *target = d.add(c.target, inserthow::url);
    ASSERT_NE(target, nullptr);
    d.show(target);
    d.form.controls.followLinks = true;
    d.form.controls.limitTo = c.limitTo;
    // With No as the answer, ok() returning true proves that nothing was asked.
    d.recorder.answer = dialog::IDNO;
    const bool closed = d.form.ok();
    EXPECT_EQ(d.recorder.boxes.size(), c.asks ? 1u : 0u) << u16::toUtf8(c.limitTo);
    EXPECT_EQ(closed, !c.asks);
    if (c.asks) {
      // No: back on the Follow Links page, nothing applied.
      EXPECT_EQ(d.form.activePage, PropertiesPage::followLinks);
      EXPECT_FALSE(d.form.changed);
      EXPECT_FALSE(target->targetflags & targetflag::followLinks);
      // This is a reference into boxes. The second ok() below adds another entry and may move the
      // vector's storage, so box must not be used after it.
      const dialog::TaskDialogRequest &box = d.recorder.boxes[0];
      EXPECT_EQ(box.title, u"Brindle: Continue?");
      EXPECT_EQ(box.mainInstruction, u"The 'limit to' text may be wrong. Continue anyway?");
      EXPECT_FALSE(box.expandedText.empty());
      // Yes applies.
      d.recorder.answer = dialog::IDYES;
      // There is no new show() in between: the controls still hold the refused text, and the same
      // OK now goes through.
      EXPECT_TRUE(d.form.ok());
      EXPECT_TRUE(d.form.changed);
      ASSERT_NE(target->limitTo, nullptr);
      EXPECT_EQ(*target->limitTo, c.limitTo);
    } else {
      EXPECT_TRUE(target->targetflags & targetflag::followLinks);
    }
  }
}

TEST(TargetPropertiesModel, OkWithoutAChangeLeavesTheFlagDown) {
  PropertiesDialog d;
  const std::string folder = testenv::freshDir("props-same");
  // The URL is made a std::u16string explicitly because both pairs must have one type for the
  // initializer list; the bare literal would be deduced as a pointer.
  for (auto [text, kind] : {std::pair{u16::fromUtf8(folder), inserthow::folder},
                            std::pair{std::u16string(u"http://127.0.0.1:9/x/"), inserthow::url}}) {
    BatchWizTargetClass *target = d.add(text, kind);
    ASSERT_NE(target, nullptr);
    // The request fields are filled for the URL target alone. The user name is stored with the
    // credentials switched off, and that must not count as a change either.
    if (target->isUrl()) {
      target->request->setPostData(u"a=1");
      target->request->userName.setString(u"user");
    }
    // A fraction has to survive the way into the edit's text and back; if 0.5 came back different,
    // changed would be set without any edit.
    target->dayslimit = 0.5;
    d.show(target);
    EXPECT_TRUE(d.form.ok());
    EXPECT_FALSE(d.form.changed) << u16::toUtf8(text);
  }
}

TEST(TargetPropertiesModel, ListsFallBackToTheWizardsDefaults) {
  PropertiesDialog d;
  d.options.defaulttargetext.setString(u"html,htm");
  BatchWizTargetClass *target = d.add(u"http://127.0.0.1:9/lists/", inserthow::url);
  ASSERT_NE(target, nullptr);
  d.show(target);
  // A target without a list of its own shows the word "(default)", while the hint spells out what
  // that currently stands for.
  EXPECT_EQ(d.form.controls.extensions, u"(default)");
  EXPECT_EQ(d.form.extensionsHint(),
            u"|Extensions to follow (comma-separated list); use \"(default)\" for \"html,htm\"");
  d.form.controls.followLinks = true;
  d.form.controls.extensions = u"php,asp";
  d.form.controls.mediaTypes = u"text/html";
  EXPECT_TRUE(d.form.ok());
  ASSERT_NE(target->followExtensions, nullptr);
  EXPECT_EQ(*target->followExtensions, u"php,asp");
  // The list left untouched stays null, which is how a target says that it uses the wizard's
  // defaults.
  EXPECT_EQ(target->noFollowExtensions, nullptr);
  ASSERT_NE(target->followMediaTypes, nullptr);

  // The same text as a pooled one points at the pooled copy; "(default)" drops the target's own list.
  BatchWizTargetClass *other = d.add(u"http://127.0.0.1:9/other/", inserthow::url);
  d.show(other);
  d.form.controls.followLinks = true;
  d.form.controls.extensions = u"php,asp";
  EXPECT_TRUE(d.form.ok());
  // The pointers are compared, not the texts: both targets share one pooled string. Changing that
  // string in place through one target would change the other's list too.
  EXPECT_EQ(other->followExtensions, target->followExtensions);
  d.show(target);
  EXPECT_EQ(d.form.controls.extensions, u"php,asp");
  // The word is a command, not a list: it resets the pointer to null instead of storing
  // "(default)" as text.
  d.form.controls.extensions = u"(default)";
  EXPECT_TRUE(d.form.ok());
  EXPECT_TRUE(d.form.changed);
  EXPECT_EQ(target->followExtensions, nullptr);
}

TEST(TargetPropertiesModel, CredentialsStayWhenTheirSwitchIsTurnedOff) {
  PropertiesDialog d;
  BatchWizTargetClass *target = d.add(u"http://127.0.0.1:9/guarded/", inserthow::url);
  ASSERT_NE(target, nullptr);
  target->request->setUserName(u"user");
  target->request->setPassword(u"secret");
  target->setUseCredentials(true);
  d.show(target);
  EXPECT_TRUE(d.form.controls.useCredentials);
  EXPECT_TRUE(d.form.credentialControlsEnabled());
  EXPECT_EQ(d.form.controls.userName, u"user");
  EXPECT_TRUE(d.form.controls.password.empty()); // the stored password is never shown
  EXPECT_TRUE(d.form.controls.passwordStored);
  d.form.controls.useCredentials = false;
  // With the switch off, the edited name is dropped and "user" stays. The changed flag goes up
  // because of the switch itself.
  d.form.controls.userName = u"changed";
  EXPECT_TRUE(d.form.ok());
  EXPECT_TRUE(d.form.changed);
  EXPECT_FALSE(target->request->usesCredentials());
  EXPECT_EQ(target->request->userName.view(), u"user");
  EXPECT_EQ(target->request->password.view(), u"secret");

  // Switched on again without typing a password: the stored one stays; a typed one replaces it.
  d.show(target);
  // passwordTyped is not set here, so the empty password control is ignored and the stored one
  // stays.
  d.form.controls.useCredentials = true;
  EXPECT_TRUE(d.form.ok());
  EXPECT_EQ(target->request->password.view(), u"secret");
  d.show(target);
  d.form.controls.password = u"new";
  // Both fields are needed: the text alone does not say whether the user typed it, and this flag
  // is what separates a new password from an untouched edit.
  d.form.controls.passwordTyped = true;
  EXPECT_TRUE(d.form.ok());
  EXPECT_EQ(target->request->password.view(), u"new");
}

TEST(TargetPropertiesModel, DaysDepthPostDataAndText) {
  PropertiesDialog d;
  const std::string folder = testenv::freshDir("props-days");
  BatchWizTargetClass *target = d.add(u16::fromUtf8(folder), inserthow::folder);
  ASSERT_NE(target, nullptr);
  target->dayslimit = 2.5;
  d.show(target);
  EXPECT_EQ(d.form.controls.daysLimit, u"2.5");
  // Text that is no number gives 0 days, replacing the 2.5. The days are applied although the bad
  // depth ends the apply later, so an OK can take over part of the controls and still return true.
  d.form.controls.daysLimit = u"abc";
  d.form.controls.followLinks = true;
  d.form.controls.depth = u"x"; // ends the apply with the depth as it was
  EXPECT_TRUE(d.form.ok());
  EXPECT_EQ(target->dayslimit, 0.0);
  EXPECT_EQ(target->fldepthlimit, -1);
  d.show(target);
  // A number may lack its leading zero: ".042" is read as 0.042.
  d.form.controls.daysLimit = u".042";
  d.form.controls.depth = u"3";
  EXPECT_TRUE(d.form.ok());
  EXPECT_DOUBLE_EQ(target->dayslimit, 0.042);
  EXPECT_EQ(target->fldepthlimit, 3);

  BatchWizTargetClass *url = d.add(u"http://127.0.0.1:9/post/", inserthow::url);
  d.show(url);
  // "(none)" stands for a null postData, in both directions: shown when there is none, and typed
  // back further down it removes the data.
  EXPECT_EQ(d.form.controls.postData, u"(none)");
  d.form.controls.postData = u"q=1";
  d.form.controls.target = u"http://127.0.0.1:9/post/renamed";
  EXPECT_TRUE(d.form.ok());
  ASSERT_NE(url->request->postData, nullptr);
  EXPECT_EQ(url->request->postData->view(), u"q=1");
  EXPECT_EQ(url->target.view(), u"http://127.0.0.1:9/post/renamed");
  // After the renaming, the list must still find this same target, now under its new text.
  EXPECT_EQ(d.list.findEqual(*url, false), url);
  d.show(url);
  d.form.controls.postData = u"(none)";
  EXPECT_TRUE(d.form.ok());
  EXPECT_EQ(url->request->postData, nullptr);
}

TEST(TargetPropertiesModel, AddingOpensAtFollowLinksWithFollowingOn) {
  PropertiesDialog d;
  BatchWizTargetClass *target = d.add(u"http://127.0.0.1:9/new/page.html", inserthow::url);
  ASSERT_NE(target, nullptr);
  // Both flags are combined, as when a target has just been added: one picks the page, the other
  // ticks the follow box without touching the target until OK.
  d.show(target, propertiesopen::followLinksPage | propertiesopen::switchFollowingOn);
  EXPECT_EQ(d.form.activePage, PropertiesPage::followLinks);
  EXPECT_TRUE(d.form.controls.followLinks);
  EXPECT_TRUE(d.form.followControlsEnabled());
  // show() uses up openAt, so the flags don't carry over to a later session of the same form.
  EXPECT_EQ(d.form.openAt, 0u);
  d.form.resetLimitTo();
  EXPECT_EQ(d.form.controls.limitTo, u"*://127.0.0.1:9/new/");
  EXPECT_TRUE(d.form.ok());
  EXPECT_TRUE(target->targetflags & targetflag::followLinks);
  // The help topic goes with the active page, here Follow Links.
  EXPECT_EQ(d.form.helpTopic(), u"wizard_target_properties_follow_links.htm");
  d.show(target); // a plain showing: General
  EXPECT_EQ(d.form.activePage, PropertiesPage::general);
}
