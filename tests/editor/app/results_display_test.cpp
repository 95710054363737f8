// Showing a document's results over fake results: the page chosen for its messages, the list gone through for the
// first message, and the refresh of the page in front only, with the message selected there.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/message_views.h"
#include "editor_app_doubles.h"
#include "editor_test_support.h"
#include "job_engine_fake.h"
#include "ui/editor_control_ops.h"

namespace {

// A main window with a results page control: the page in front, hidden tabs, the pages brought forward, the
// message navigations asked for and the message its views have selected.
class PagesWindow : public editortest::RecordingMainWindow {
public:
  ResultsViews *resultsViews() override { return &views; }
  int32_t resultsPageInFront() const override { return page; }
  // Really changes the page in front as well as noting it, because the document asks for the page
  // again after bringing one forward.
  void bringResultsPageToFront(int32_t wanted) override {
    page = wanted;
    brought.push_back(wanted);
  }
  bool isResultsTabVisible(int32_t which) const override { return !hidden.count(which); }
  bool isEditorsPageInFront() const override { return editorsInFront; }
  void refreshResultsViews() override { ++refreshes; }
  // Remembers which view was asked, so a test can tell that the selection came from the view on
  // the page in front.
  EditorMessage *getSelectedMessage(int32_t viewCode) override {
    askedViewCode = viewCode;
    return selected;
  }
  // Only notes the request; nothing is selected or scrolled, so a test judges the navigation by
  // its flags and sender.
  void gotoMessage(const void *sender, uint32_t flags) override {
    gotoSenders.push_back(sender);
    gotoFlags.push_back(flags);
  }
  void showValidationSummary(fileinfoclass *) override { ++summaries; }

  ResultsViews views;
  int32_t page = resultspage::main;
  std::set<int32_t> hidden;
  bool editorsInFront = true;
  std::vector<int32_t> brought;
  std::vector<const void *> gotoSenders;
  std::vector<uint32_t> gotoFlags;
  EditorMessage *selected = nullptr;
  int32_t askedViewCode = 0;
  int32_t refreshes = 0;
  int32_t summaries = 0;
};

// The messages of a result: which lists they reach with the option words at 0.
enum class Kind { mainError, mainMessage, groupedWarning, cssError, accessibilityWarning };

class ResultsDisplayTest : public testing::Test {
protected:
  void SetUp() override {
    globals = editortest::makeGlobals();
    globals->options->flags2V45 = 0; // CSS, accessibility and grouped messages only in their trees
    globals->options->flags5 = 0;
    document = std::make_unique<fileinfoclass>(nullptr);
    document->editDocument->setText(u"one\ntwo\nthree\nfour\n");
  }
  void validate(const std::vector<Kind> &kinds) {
    editortest::FakeResult &result = engine.results[60];
    int64_t line = 1;
    for (Kind kind : kinds) {
      switch (kind) {
      case Kind::mainError: result.addMessage(messagetype::error, line, 0, u"error"); break;
      case Kind::mainMessage: result.addMessage(messagetype::message, line, 0, u"message"); break;
      case Kind::groupedWarning: result.addMessage(messagetype::warning, line, 0, u"grouped", u"Obsolete"); break;
      case Kind::cssError: result.addMessage(messagetype::error, line, messagesource::css, u"css", u"Colours"); break;
      case Kind::accessibilityWarning:
        result.addMessage(messagetype::warning, line, messagesource::accessibility, u"access", u"Images");
        break;
      }
      ++line;
    }
    document->setResultHandle(60, 0);
  }

  editortest::JobEngineFake engine;
  std::unique_ptr<EditorGlobals> globals;
  PagesWindow window;
  // Declared last and so destroyed first, while the window, the globals and the fake engine that
  // its handle belongs to still exist.
  std::unique_ptr<fileinfoclass> document;
};

struct PageCase {
  const char *name;
  std::vector<Kind> kinds;
  int32_t inFront;
  std::set<int32_t> hidden;
  int32_t chosen;       // the page in front afterwards
  uint32_t gotoFlags;   // the navigation that goToFirstMessage asks for, 0 none
};

TEST_F(ResultsDisplayTest, ThePageAndTheFirstMessageFollowTheMessages) {
  using namespace gotoflag;
  const uint32_t first = withLine | errorsAndWarnings;
  // The Errors and Warnings pages stay in front as long as they have something to list. Otherwise
  // the choice goes to Main if it holds an error or warning, then to Grouped, CSS and
  // Accessibility, passing over a hidden tab. With a CSS error and a grouped warning while Main is
  // in front, Main has nothing, so Grouped wins; with its tab hidden, CSS does. Plain messages do
  // not draw a page forward.
  const PageCase cases[] = {
      {"errors kept in front", {Kind::mainError}, resultspage::errors, {}, resultspage::errors, first},
      {"warnings in front without warnings", {Kind::mainError}, resultspage::warnings, {}, resultspage::main,
       first | mainList},
      {"grouped warnings kept on the Warnings page", {Kind::groupedWarning}, resultspage::warnings, {},
       resultspage::warnings, first},
      {"main errors bring Main forward", {Kind::groupedWarning, Kind::mainError}, resultspage::css, {},
       resultspage::main, first | mainList},
      {"a main list with only a message", {Kind::mainMessage, Kind::cssError}, resultspage::line, {},
       resultspage::css, first | cssTree},
      {"grouped before css", {Kind::cssError, Kind::groupedWarning}, resultspage::main, {}, resultspage::grouped,
       first | groupedTree},
      {"a hidden grouped tab is passed over", {Kind::cssError, Kind::groupedWarning}, resultspage::main,
       {resultspage::grouped}, resultspage::css, first | cssTree},
      {"accessibility last", {Kind::accessibilityWarning}, resultspage::main, {}, resultspage::accessibility,
       first | accessibilityTree},
      {"nothing to show leaves the page", {Kind::mainMessage}, resultspage::line, {}, resultspage::line, 0},
  };
  for (const PageCase &c : cases) {
    SCOPED_TRACE(c.name);
    engine.results.clear();
    // The document has to let go of handle 60 before validate sets it again, since setting the
    // handle already held changes nothing and the old messages would stay.
    document->clearResults(fileinfoclass::clearClear);
    validate(c.kinds);
    window.page = c.inFront;
    window.hidden = c.hidden;
    window.brought.clear();
    document->chooseResultsPage();
    EXPECT_EQ(window.page, c.chosen);

    // chooseResultsPage has moved the page, so it is put back. The navigation must reach the same
    // choice from the same starting point and not profit from the first call.
    window.page = c.inFront;
    window.gotoFlags.clear();
    document->flags |= fileinfoclass::flagViewUpdatePending;
    // Only the address matters: it shows that the sender is handed on unchanged.
    const int sender = 0;
    document->goToFirstMessage(&sender, keepFocus);
    if (c.gotoFlags == 0) {
      EXPECT_TRUE(window.gotoFlags.empty());
    } else {
      ASSERT_EQ(window.gotoFlags.size(), 1u);
      EXPECT_EQ(window.gotoFlags[0], c.gotoFlags | keepFocus);
      EXPECT_EQ(window.gotoSenders[0], &sender);
    }
    // The pending flag is cleared even in the case without a navigation, otherwise the update
    // would remain due for good.
    EXPECT_EQ(document->flags & fileinfoclass::flagViewUpdatePending, 0u);
  }
}

TEST_F(ResultsDisplayTest, GoingToTheFirstMessageWaitsForTheEditorsPage) {
  validate({Kind::mainError});
  // With another page in place of the editors nothing may be navigated to. The pending flag stays
  // set, so the jump can still be made once the editors are back.
  window.editorsInFront = false;
  document->flags |= fileinfoclass::flagViewUpdatePending;
  document->goToFirstMessage(nullptr, 0);
  EXPECT_TRUE(window.gotoFlags.empty());
  EXPECT_NE(document->flags & fileinfoclass::flagViewUpdatePending, 0u);
}

TEST_F(ResultsDisplayTest, OnlyThePageInFrontIsRefreshedAndItsSelectionComesBack) {
  validate({Kind::mainError, Kind::groupedWarning, Kind::cssError});
  // Not a message of this document. Its address alone is compared, to show that showResults
  // returns what the window reports as selected.
  EditorMessage picked;
  window.selected = &picked;
  window.page = resultspage::grouped;
  ResultsShown shown = document->showResults(showflag::selectedMessage);
  EXPECT_FALSE(window.views.groupedTree.nodes.empty());
  EXPECT_TRUE(window.views.mainList.rows.empty()) << "the Main list is not in front";
  EXPECT_TRUE(window.views.cssTree.nodes.empty());
  EXPECT_EQ(shown.selected, &picked);
  EXPECT_EQ(window.askedViewCode, viewcode::groupedTree);
  EXPECT_EQ(window.summaries, 1);
  // The captions cover every list although only the page in front is refilled. The grouped warning
  // and the CSS error stay out of Main while the option words are 0, which leaves 1 there.
  EXPECT_EQ(shown.tabs.captions[resultstab::main], u"Main (1)");
  EXPECT_EQ(window.views.tabs.captions[resultstab::css], u"CSS (1)");
  // showResults imported the messages itself; no test step did so before it.
  EXPECT_EQ(document->results.messages.loaded, 1);

  struct ViewCase {
    int32_t page;
    int32_t viewCode;
  };
  const ViewCase codes[] = {{resultspage::main, viewcode::messageList},
                            {resultspage::errors, viewcode::messageList},
                            {resultspage::warnings, viewcode::messageList},
                            {resultspage::css, viewcode::cssTree},
                            {resultspage::accessibility, viewcode::accessibilityTree}};
  for (const ViewCase &c : codes) {
    window.page = c.page;
    // Reset for each page, so that a code left from the previous page cannot pass for an answer.
    window.askedViewCode = 0;
    EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, &picked) << c.page;
    EXPECT_EQ(window.askedViewCode, c.viewCode) << c.page;
  }
  // The Errors page lists errors of all sources, here the main error and the CSS error, which
  // makes 2. The grouped warning is the one row of the Warnings page.
  EXPECT_EQ(window.views.errorsList.rows.size(), 2u);
  EXPECT_EQ(window.views.warningsList.rows.size(), 1u);

  // Without the flag, on the Line page or a page of links: no selection and no summary.
  window.summaries = 0;
  window.page = resultspage::main;
  EXPECT_EQ(document->showResults(0).selected, nullptr);
  window.page = resultspage::links;
  EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, nullptr);
  window.page = resultspage::structure;
  EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, nullptr);
  EXPECT_EQ(window.summaries, 0) << "the Links and Structure pages show no summary";
  window.page = resultspage::line;
  EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, nullptr);
  window.page = resultspage::response;
  EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, nullptr);
  EXPECT_EQ(window.summaries, 2) << "the Line and Response pages show the summary";
}

TEST_F(ResultsDisplayTest, TheLineFlagRefreshesOnlyAnOpenLinePage) {
  validate({Kind::mainError});
  window.page = resultspage::main;
  // The flag limits the refresh to the Line page. Main is in front here and has an error to show,
  // yet even its list must stay empty.
  document->showResults(showflag::lineListOnly);
  EXPECT_TRUE(window.views.mainList.rows.empty());
  EXPECT_TRUE(window.views.lineList.rows.empty());
  window.page = resultspage::line;
  document->showResults(showflag::lineListOnly);
  ASSERT_EQ(window.views.lineList.rows.size(), 1u);
  EXPECT_EQ(window.views.lineList.rows[0].text, u"error");
  // Main was not in front at either call with the list filled, so serving the Line page must not
  // fill it on the side.
  EXPECT_TRUE(window.views.mainList.rows.empty());
}

// Clearing with clearShow fills the lists again (the validate prompt in the old rows' place); with
// clearShowOwnListOnly only while the results list shows this document; without clearShow they are left alone.
TEST_F(ResultsDisplayTest, ClearingShowsTheResultsAgainAsItsFlagsAsk) {
  fileinfoclass other(nullptr);
  const struct {
    const char *what;
    uint32_t flags;
    bool listShowsOther;
    bool shownAgain;
  } cases[] = {
      {"clear only", fileinfoclass::clearClear, false, false},
      {"clear and show", fileinfoclass::clearClear | fileinfoclass::clearShow, false, true},
      {"own list only, the list shows it",
       fileinfoclass::clearClear | fileinfoclass::clearShow | fileinfoclass::clearShowOwnListOnly, false, true},
      {"own list only, the list shows another document",
       fileinfoclass::clearClear | fileinfoclass::clearShow | fileinfoclass::clearShowOwnListOnly, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // validate appends to result 60, so without a fresh result the second round would bring four
    // messages instead of two.
    engine.results[60] = editortest::FakeResult{};
    validate({Kind::mainError, Kind::mainMessage});
    window.page = resultspage::main;
    document->showResults(0);
    ASSERT_EQ(window.views.mainList.rows.size(), 2u);
    // The tag names the document whose messages the list shows; pointing it at another one makes
    // the list foreign to this document.
    if (c.listShowsOther) window.views.mainList.tag = &other;
    // The window counts refreshes across all cases, so each case compares with the number from
    // just before its own clearing.
    const int32_t refreshes = window.refreshes;
    document->clearResults(c.flags);
    EXPECT_EQ(document->results.handle, -1);
    // Showing again after the handle is gone leaves no rows and puts up the prompt. Without it,
    // the two old rows remain in the list although the document no longer has results.
    EXPECT_EQ(window.views.mainList.rows.empty(), c.shownAgain);
    EXPECT_EQ(window.views.mainList.showsPrompt, c.shownAgain);
    EXPECT_EQ(window.refreshes > refreshes, c.shownAgain);
    // Wipes the rows, the prompt and above all the foreign tag, which would otherwise reach into
    // the next case.
    window.views = ResultsViews{};
  }
}

TEST_F(ResultsDisplayTest, NothingIsShownWhileTheEditorShutsDown) {
  validate({Kind::mainError});
  // Set after the result is in place, so the empty list and the missing refresh come from the
  // shutdown and not from a lack of messages.
  globals->vol.shuttingDown = 1;
  EXPECT_EQ(document->showResults(showflag::selectedMessage).selected, nullptr);
  EXPECT_TRUE(window.views.mainList.rows.empty());
  EXPECT_EQ(window.refreshes, 0);
}

} // namespace
