// The Batch Wizard Options and Target Properties dialogs on the offscreen platform: every page reached through the
// tree and the tabs, the limits typed into the real edits, the enabled rules, the tab order and the pictures.
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"
#include "wizard/core/target_adding.h"
#include "wizard/window/qt/target_properties_form.h"
#include "wizard/window/qt/wizard_options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// The length is passed explicitly, so a view that isn't null-terminated converts correctly, and
// the QString holds its own copy.
QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Answers every task dialog with its default button, recording the titles.
struct QuietBoxes {
  std::vector<std::u16string> titles;
  // The presenter captures this, so the object has to stay at one address while it is installed.
  // The destructor installs an empty presenter so that no later dialog calls into a dead object.
  QuietBoxes() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      titles.push_back(request.title);
      answer.button = dialog::IDOK;
      return true;
    });
  }
  ~QuietBoxes() { dialog::setTaskPresenter({}); }
};

// A shown options dialog over default options. The form works on state by reference, so state and
// boxes are declared before it: members are destroyed in reverse order, and the form goes while
// both still exist.
struct OptionsView {
  BatchWizardState state;
  QuietBoxes boxes;
  std::unique_ptr<WizardOptionsForm> form;
  OptionsView() {
    state.options.setDefaults();
    state.options.stateFlags |= bwstate::settingsLoaded;
    WizOptServices services;
    // An empty callable stands in for the tip display, so a tip request during a test does
    // nothing.
    services.showTip = [](const std::u16string &, uint32_t *, uint32_t) {};
    form = std::make_unique<WizardOptionsForm>(nullptr, state, services, nullptr);
    // prepare() starts each session of the dialog and comes before show(). Tests that reopen the
    // form call it again.
    form->prepare();
    form->show();
    QApplication::processEvents();
  }
  // This also runs after a test has already closed the form with okClick() or reject(), so
  // reject() has to cope with a form that is not open.
  ~OptionsView() { form->reject(); }
  // The cast gives null when the named control is of another class, so a caller that isn't sure of
  // the name checks the result before using it.
  QLineEdit *edit(const char *name) { return qobject_cast<QLineEdit *>(form->control(QString::fromLatin1(name))); }
  QWidget *widget(const char *name) { return form->control(QString::fromLatin1(name)); }
};

// The widgets of a page that take the focus by Tab, visible and enabled.
std::set<QWidget *> tabStops(QWidget *page) {
  // findChildren() searches the whole subtree. isVisible() is true only when the ancestors are
  // visible too, so the page must be the current one of a shown form; for a hidden page the set
  // comes out empty.
  std::set<QWidget *> stops;
  for (QWidget *child : page->findChildren<QWidget *>())
    if ((child->focusPolicy() & Qt::TabFocus) && child->isVisible() && child->isEnabled()) stops.insert(child);
  return stops;
}

// The widgets Tab reaches from start, once round the chain.
std::set<QWidget *> chainFrom(QWidget *start) {
  // Qt links the widgets of a window, hidden and disabled ones included, into a ring, so the walk
  // filters by the same three conditions as tabStops() and the two sets can be compared. The
  // do-while looks at start before comparing with it; a plain while would stop at once.
  std::set<QWidget *> reached;
  QWidget *w = start;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) reached.insert(w);
    w = w->nextInFocusChain();
  } while (w && w != start);
  return reached;
}

} // namespace

TEST(WizardOptionsView, EveryPageThroughTheTree) {
  OptionsView v;
  for (const WizOptPageInfo &page : wizOptPages()) {
    // A row without a tree node can't be reached by selectNode(), so it is left out here.
    if (!page.node) continue;
    v.form->selectNode(qs(page.node));
    QApplication::processEvents();
    QWidget *shown = v.form->pages()->currentWidget();
    EXPECT_EQ(shown->objectName(), qs(page.sheet));
    EXPECT_EQ(qobject_cast<QLabel *>(v.widget("BWOTopLabel"))->text(), qs(wizOptNodePath(page.node)));
    // Every control of the page takes its turn by Tab.
    const std::set<QWidget *> stops = tabStops(shown);
    // The chain is a ring, so starting at the tree still covers the page's own controls, wherever
    // they stand in it.
    const std::set<QWidget *> reached = chainFrom(v.form->tree());
    for (QWidget *stop : stops) EXPECT_TRUE(reached.count(stop)) << stop->objectName().toStdString();
    // With no stops at all the loop above would pass without checking anything.
    EXPECT_FALSE(stops.empty()) << u16::toUtf8(page.node);
  }
  // This node has no page of its own: the blank sheet comes up, and the top label shows a prompt
  // instead of the node's path.
  v.form->selectNode(QStringLiteral("Report Options"));
  EXPECT_EQ(v.form->pages()->currentWidget()->objectName(), QStringLiteral("BlankSheet"));
  EXPECT_EQ(qobject_cast<QLabel *>(v.widget("BWOTopLabel"))->text(), QStringLiteral("Please select an options page"));
  EXPECT_EQ(v.form->tree()->topLevelItemCount(), 7);
}

TEST(WizardOptionsView, LimitsTypedIntoTheEdits) {
  // shownAfter is the text the model holds after reading the controls. Each edit has its own
  // replacements, and they are not simply the nearest bound: in MaximumTargetsEdit "0" gives 1,
  // "abc" gives 2000 and "-5" gives 30000, while in SourceSpreadEdit "-1" gives 10 but both "0"
  // and "6000" give 150.
  struct Case {
    const char *edit;
    const char *typed;
    const char *shownAfter;
  } cases[] = {
      {"MaximumTargetsEdit", "0", "1"},     {"MaximumTargetsEdit", "abc", "2000"}, {"MaximumTargetsEdit", "-5", "30000"},
      {"MaximumTargetsEdit", "6000", "6000"}, {"MaximumHTTPRequests", "0", "1"},
      {"MaximumHTTPRequests", "500", "100"}, {"URLTimeout", "0", "1"},             {"URLTimeout", "5000", "1000"},
      {"PreRequestWait", "-3", "0"},        {"PreRequestWait", "2000000", "1000000"},
      {"ReportsPerPageEdit", "0", "1"},     {"NavSpreadEdit", "-1", "0"},          {"SourceSpreadEdit", "-1", "10"},
      {"SourceSpreadEdit", "0", "150"},     {"SourceSpreadEdit", "6000", "150"},
  };
  for (const Case &c : cases) {
    // A new view for each case, so a value corrected in one case can't be the starting text of the
    // next.
    OptionsView v;
    QLineEdit *edit = v.edit(c.edit);
    ASSERT_NE(edit, nullptr) << c.edit;
    // The page holding the edit is brought up before typing. An edit whose parent is not the
    // Limits sheet is taken to be on Report Format, so a case for an edit on a third page needs
    // another branch here.
    v.form->selectNode(edit->parentWidget() == v.widget("LimitsSheet") ? QStringLiteral("Limits")
                                                                       : QStringLiteral("Report Format"));
    // Typing replaces the selected text; without the selection the keys would be added to the
    // default value.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    // The edit accepts the raw text, even "abc" or "-5"; the correction comes with readControls()
    // below.
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
    v.form->model().readControls(true);
    // Guards against a name that matches no row of wizOptEdits(), in which case the comparison in
    // the loop would never run.
    bool found = false;
    for (const WizOptEditInfo &info : wizOptEdits()) {
      if (QString::fromLatin1(c.edit) != qs(info.name)) continue;
      EXPECT_EQ(qs(v.form->model().edit(info.edit)), QString::fromLatin1(c.shownAfter)) << c.edit << " " << c.typed;
      found = true;
    }
    EXPECT_TRUE(found);
  }
}

TEST(WizardOptionsView, EnabledRulesFollowTheClicks) {
  OptionsView v;
  v.form->selectNode(QStringLiteral("Report Format"));
  auto *multiple = qobject_cast<QCheckBox *>(v.widget("MultipleHTMLPageReport"));
  // click() toggles, so the steps below mean what they say only if the box starts checked.
  ASSERT_TRUE(multiple->isChecked());
  EXPECT_TRUE(v.widget("ReportsPerPageEdit")->isEnabled());
  // click() acts as the user does and emits clicked(); setChecked() would not, and a rule bound to
  // that signal would not run.
  multiple->click();
  EXPECT_FALSE(v.widget("ReportsPerPageEdit")->isEnabled());
  EXPECT_FALSE(v.widget("NavSpreadEdit")->isEnabled());
  EXPECT_FALSE(v.widget("ReportsPerPageLabel")->isEnabled());

  v.form->selectNode(QStringLiteral("XML Output"));
  auto *attach = qobject_cast<QCheckBox *>(v.widget("EntXMLStyleSheetCheckBox"));
  // Choosing XML Only ticks the XML output box by itself, which in turn makes the style sheet box
  // available.
  qobject_cast<QAbstractButton *>(v.widget("FormatRadioGroup1"))->click(); // XML Only
  EXPECT_TRUE(qobject_cast<QCheckBox *>(v.widget("EntXMLOutputCheckBox"))->isChecked());
  EXPECT_TRUE(attach->isEnabled());
  attach->click();
  EXPECT_TRUE(v.widget("XMLStyleSheetEdit")->isEnabled());
  // The style sheet edit was enabled a moment ago, so its going off, together with its button,
  // comes from the format change and not from its starting state.
  qobject_cast<QAbstractButton *>(v.widget("FormatRadioGroup0"))->click(); // HTML Only
  EXPECT_FALSE(attach->isEnabled());
  EXPECT_FALSE(v.widget("XMLStyleSheetEdit")->isEnabled());
  EXPECT_FALSE(v.widget("XMLStyleSheetBtn")->isEnabled());

  v.form->selectNode(QStringLiteral("Tool to Use"));
  auto *tools = qobject_cast<QComboBox *>(v.widget("ToolComboBox"));
  EXPECT_EQ(tools->count(), 11);
  EXPECT_EQ(tools->itemText(1), QStringLiteral("Link check"));
  // Template turns the subtype list off and Zazuveriv turns it on again, so both directions of the
  // rule are seen.
  tools->setCurrentText(QStringLiteral("Template"));
  EXPECT_FALSE(v.widget("ToolSubtypeComboBox")->isEnabled());
  EXPECT_TRUE(qobject_cast<QLabel *>(v.widget("ToolToUseLabel"))->text().startsWith(QStringLiteral("Select a tool")));
  tools->setCurrentText(QStringLiteral("Zazuveriv"));
  EXPECT_TRUE(v.widget("ToolSubtypeComboBox")->isEnabled());
}

TEST(WizardOptionsView, OpensAtTheToolPageWithTheFocusInTheToolList) {
  OptionsView v;
  // The fixture has already prepared and shown the form, so that session is closed first; openAt
  // has to be set before the prepare() that acts on it.
  v.form->reject();
  v.form->model().openAt |= wizoptopen::toolPage;
  v.form->prepare();
  v.form->show();
  v.form->activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(v.form->pages()->currentWidget()->objectName(), QStringLiteral("ToolSheet"));
  // This checks the model's request for the focus, not which widget holds it.
  EXPECT_TRUE(v.form->model().focusToolList);
  // The request for the tool page serves one opening. The next prepare() returns to the page last
  // selected, even though that session was cancelled.
  v.form->selectNode(QStringLiteral("When Running"));
  v.form->reject();
  v.form->prepare();
  EXPECT_EQ(v.form->pages()->currentWidget()->objectName(), QStringLiteral("JobRunningSheet"));
}

TEST(WizardOptionsView, OkCommitsAndCancelDoesNot) {
  OptionsView v;
  v.edit("MaximumHTTPRequests")->selectAll();
  QTest::keyClicks(v.edit("MaximumHTTPRequests"), QStringLiteral("2"));
  v.form->reject();
  // The default of 10 is still there: typed text reaches the options through OK alone.
  EXPECT_EQ(v.state.options.maxconcurrentrequests, 10);
  // A new session starts after the cancel, and the same value is typed again, so the two halves
  // differ only in how the dialog is closed.
  v.form->prepare();
  v.edit("MaximumHTTPRequests")->selectAll();
  QTest::keyClicks(v.edit("MaximumHTTPRequests"), QStringLiteral("2"));
  v.form->okClick();
  EXPECT_EQ(v.state.options.maxconcurrentrequests, 2);
  // The busy flag must be down once OK has finished.
  EXPECT_FALSE(v.state.options.stateFlags & bwstate::busy);
}

// The pictures are not compared with stored ones; the test fails only when a screenshot comes back
// empty.
TEST(WizardOptionsView, Screenshots) {
  OptionsView v;
  v.form->selectNode(QStringLiteral("Limits"));
  EXPECT_FALSE(ui::screenshot(*v.form, QStringLiteral("wizard-options-limits")).isEmpty());
  v.form->selectNode(QStringLiteral("Report Format"));
  EXPECT_FALSE(ui::screenshot(*v.form, QStringLiteral("wizard-options-report-format")).isEmpty());
  v.form->selectNode(QStringLiteral("Link Report"));
  EXPECT_FALSE(ui::screenshot(*v.form, QStringLiteral("wizard-options-link-report")).isEmpty());
}

namespace {

// options and list are declared before the form that points to them, so they outlive it. One form
// serves several targets in turn, each through prepare().
struct PropertiesView {
  BatchWizClass options;
  BatchWizTargetList list;
  QuietBoxes boxes;
  TargetPropertiesForm form{nullptr, options, &list, nullptr};
  PropertiesView() { options.setDefaults(); }
  // Goes through insertTarget() so that the target is set up for its kind and entered in the list.
  // Nothing here deletes the returned pointer; test a result for null where the insertion may be
  // refused.
  BatchWizTargetClass *add(const std::u16string &text, uint16_t kind) {
    StrStore target(text);
    return insertTarget(nullptr, &list, &target, nullptr, kind, &options);
  }
};

} // namespace

TEST(TargetPropertiesView, TabsOfEachKindAndTheirControls) {
  PropertiesView v;
  const std::string folder = testenv::freshDir("props-view");
  testenv::writeFile(folder + "/a.html", "<p>a</p>");
  struct Case {
    std::u16string text;
    uint16_t kind;
    std::vector<PropertiesPage> pages;
  } cases[] = {
      {u16::fromUtf8(folder), inserthow::folder,
       {PropertiesPage::general, PropertiesPage::folder, PropertiesPage::followLinks, PropertiesPage::limitAge}},
      {u"http://127.0.0.1:9/site/", inserthow::url,
       {PropertiesPage::general, PropertiesPage::url, PropertiesPage::followLinks}},
      {u16::fromUtf8(folder + "/a.html"), inserthow::file, {PropertiesPage::general, PropertiesPage::followLinks}},
  };
  for (const Case &c : cases) {
    BatchWizTargetClass *target = v.add(c.text, c.kind);
    ASSERT_NE(target, nullptr);
    v.form.prepare(*target, 0);
    v.form.show();
    QApplication::processEvents();
    std::vector<PropertiesPage> visible;
    // The cast relies on the tabs standing in the order of the PropertiesPage values. The expected
    // pages must be listed in that order too, as the vectors are compared element by element.
    for (int i = 0; i < v.form.pages()->count(); ++i)
      if (v.form.pages()->isTabVisible(i)) visible.push_back(static_cast<PropertiesPage>(i));
    EXPECT_EQ(visible, c.pages) << u16::toUtf8(c.text);
    for (PropertiesPage page : c.pages) {
      // A page has to be current before its tab stops are collected, because the controls of the
      // other tabs are not visible.
      v.form.pages()->setCurrentIndex(v.form.pageIndex(page));
      QApplication::processEvents();
      QWidget *shown = v.form.pages()->currentWidget();
      const std::set<QWidget *> stops = tabStops(shown);
      const std::set<QWidget *> reached = chainFrom(v.form.pages());
      for (QWidget *stop : stops) EXPECT_TRUE(reached.count(stop)) << stop->objectName().toStdString();
    }
    EXPECT_EQ(v.form.windowTitle(), QStringLiteral("Target Properties for ") + qs(c.text));
    // The form is reused, so it is closed before the next target is prepared.
    v.form.reject();
  }
}

TEST(TargetPropertiesView, PasswordEchoesNothingAndTheRulesFollowTheBoxes) {
  PropertiesView v;
  BatchWizTargetClass *target = v.add(u"http://127.0.0.1:9/guarded/", inserthow::url);
  // The credentials are stored before prepare(), which fills the controls from the target.
  target->request->setUserName(u"user");
  target->request->setPassword(u"secret");
  target->setUseCredentials(true);
  // One flag chooses the first page, the other ticks the follow box even though the target itself
  // does not follow links yet.
  v.form.prepare(*target, propertiesopen::followLinksPage | propertiesopen::switchFollowingOn);
  v.form.show();
  EXPECT_EQ(v.form.pages()->currentIndex(), v.form.pageIndex(PropertiesPage::followLinks));
  auto *password = qobject_cast<QLineEdit *>(v.form.control(QStringLiteral("PasswordEdit")));
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  // The edit stays empty although a password is stored, so an empty edit can't be taken to mean
  // that there is none.
  EXPECT_TRUE(password->text().isEmpty());
  EXPECT_TRUE(v.form.control(QStringLiteral("LimitToEdit"))->isEnabled());
  // The box was ticked by switchFollowingOn, so this click turns following off and its dependent
  // controls with it.
  qobject_cast<QCheckBox *>(v.form.control(QStringLiteral("FollowLinksCheckBox")))->click();
  EXPECT_FALSE(v.form.control(QStringLiteral("LimitToEdit"))->isEnabled());
  EXPECT_FALSE(v.form.control(QStringLiteral("DepthNoteLabel"))->isEnabled());
  qobject_cast<QCheckBox *>(v.form.control(QStringLiteral("UseUPCheckBox")))->click();
  EXPECT_FALSE(password->isEnabled());
  // OK takes over the switch but leaves the stored password alone: the empty edit does not
  // overwrite it.
  v.form.okClick();
  EXPECT_FALSE(target->request->usesCredentials());
  EXPECT_EQ(target->request->password.view(), u"secret");
  EXPECT_TRUE(v.form.model().changed);
}

TEST(TargetPropertiesView, ALimitToNamingAnotherSiteKeepsTheDialogOpen) {
  PropertiesView v;
  // Replaces the presenter set by the fixture's QuietBoxes, so it must come after v is built. The
  // fixture's destructor clears this one as well.
  dialog::setTaskPresenter([](const dialog::TaskDialogRequest &, dialog::TaskDialogAnswer &answer) {
    answer.button = dialog::IDNO;
    return true;
  });
  BatchWizTargetClass *target = v.add(u"http://127.0.0.1:9/site/", inserthow::url);
  v.form.prepare(*target, 0);
  v.form.show();
  // Opened without flags, the box starts clear, and this click turns following on.
  qobject_cast<QCheckBox *>(v.form.control(QStringLiteral("FollowLinksCheckBox")))->click();
  auto *limit = qobject_cast<QLineEdit *>(v.form.control(QStringLiteral("LimitToEdit")));
  limit->setText(QStringLiteral("http://other.test/"));
  v.form.okClick();
  // Answering No cancels the OK: the dialog stays open, goes to the page with the doubtful text
  // and leaves the target's flags as they were.
  EXPECT_TRUE(v.form.isVisible());
  EXPECT_EQ(v.form.pages()->currentIndex(), v.form.pageIndex(PropertiesPage::followLinks));
  EXPECT_FALSE(target->targetflags & targetflag::followLinks);
  v.form.reject();
}

TEST(TargetPropertiesView, Screenshot) {
  PropertiesView v;
  v.options.defaulttargetext.setString(u"html,htm,xhtml");
  BatchWizTargetClass *target = v.add(u"http://127.0.0.1:9/site/index.html", inserthow::url);
  v.form.prepare(*target, propertiesopen::followLinksPage | propertiesopen::switchFollowingOn);
  // A limit inside the target's own site, as the dialog would accept it, is put in for the
  // picture; the form is then rejected, so nothing is applied.
  qobject_cast<QLineEdit *>(v.form.control(QStringLiteral("LimitToEdit")))
      ->setText(QStringLiteral("*://127.0.0.1:9/site/"));
  EXPECT_FALSE(ui::screenshot(v.form, QStringLiteral("target-properties-follow-links")).isEmpty());
  v.form.pages()->setCurrentIndex(v.form.pageIndex(PropertiesPage::url));
  EXPECT_FALSE(ui::screenshot(v.form, QStringLiteral("target-properties-url")).isEmpty());
  v.form.reject();
}
