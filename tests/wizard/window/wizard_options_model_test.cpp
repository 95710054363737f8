// The Batch Wizard Options dialog's model: the typed-text rules of the limits and their boxes, the tool and
// validation lists, the page tree and the page it opens at, the enabled rules, the tip, export and import of options
// files, and Cancel.
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/window/wizard_options_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the task dialogs and answers them with a scripted button (the default one when none is scripted).
struct BoxRecorder {
  // Holds a copy of each request in the order shown, so boxes[0] is the first box and size()
  // counts them all.
  std::vector<dialog::TaskDialogRequest> boxes;
  // Used up from the front, one per box; once the list is empty every further box is answered with
  // OK.
  std::vector<int> answers;
  BoxRecorder() {
    // The lambda keeps this recorder's address, so the recorder has to stay where it was built.
    // Installing a presenter replaces the one before it: with two recorders alive, the later one
    // gets the boxes.
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      boxes.push_back(request);
      if (!answers.empty()) {
        answer.button = answers.front();
        answers.erase(answers.begin());
      } else {
        answer.button = dialog::IDOK;
      }
      return true;
    });
  }
  // Clears the presenter before the address it captured goes stale. It does so even when another
  // recorder was installed since, so the order in which recorders end matters to tests that use
  // two.
  ~BoxRecorder() { dialog::setTaskPresenter({}); }
};

// A dialog with its surroundings scripted. The form comes last among the members because its
// initializer hands out the state, the address of tipFlags and lambdas over the lists above it;
// destruction in reverse order ends the form before any of them.
struct OptionsDialog {
  BatchWizardState state;
  BoxRecorder recorder;
  std::vector<std::u16string> files; // the files the file dialogs choose, in turn ("" cancels)
  std::vector<ui::FileDialogSetup> dialogs;
  std::vector<std::u16string> tips;
  // All bits set means no tip has been switched off yet; a test clears a bit to play the user's
  // "Do not show this again".
  uint32_t tipFlags = 0xFFFFFFFF;
  TWizOptForm form;

  // The form is built before this body runs, so the defaults arrive after it has received the
  // state. That works because show() is what loads the options, which also lets a test change
  // state.options between construction and show().
  explicit OptionsDialog(bool withEngine = false) : form(state, services(withEngine)) {
    state.options.setDefaults();
    state.options.stateFlags |= bwstate::settingsLoaded;
  }
  WizOptServices services(bool withEngine) {
    WizOptServices s;
    if (withEngine) {
      s.engine.api = &wizardtest::loadedEngine().api;
      s.engine.configHandle = wizardtest::loadedEngine().config;
    }
    // The setup is recorded before the answer is looked up, so a cancelled dialog is listed too.
    // An exhausted list and an empty name both return false, which is how the form sees a cancel.
    s.chooseFile = [this](const ui::FileDialogSetup &setup, std::u16string &chosen) {
      dialogs.push_back(setup);
      if (files.empty()) return false;
      chosen = files.front();
      files.erase(files.begin());
      return !chosen.empty();
    };
    // Only logs the text and ignores the flag word and bit it is given; whether a tip is due at
    // all is decided by the form, from tipFlags.
    s.showTip = [this](const std::u16string &text, uint32_t *, uint32_t) { tips.push_back(text); };
    s.tipFlags = &tipFlags;
    return s;
  }
};

} // namespace

// One case table: the text typed into an edit, the value held before, the value stored and the boxes shown.
TEST(WizardOptionsModel, TypedLimitsAreClampedAsARunClampsThem) {
  struct Case {
    WizOptEdit edit;
    const char16_t *typed;
    int64_t held;
    int64_t expected;
    const char16_t *box; // the main text of the first box shown; none: no box
    // Compared only in rows that name a box; a row without one requires that no box was shown.
    size_t boxes = 0;
  };
  const char16_t *overLimit = u"Maximum targets is over the limit.";
  // This box depends on the held value as well: 6000 typed over 2000 shows it, 6000 typed over
  // 6000 does not.
  const char16_t *large = u"The maximum number of targets is greater than 5000.";
  // Out-of-range text does not simply go to the nearest bound. For the targets 0 becomes 1 but -5
  // becomes the ceiling of 30000; for the source spread -1 becomes 10, while 0 and 6000 both
  // become 150. Text that is no number leaves the held value.
  const Case cases[] = {
      {WizOptEdit::maxTargets, u"0", 2000, 1, nullptr},
      // The ceiling is above 5000 too: the large-job box follows.
      {WizOptEdit::maxTargets, u"-5", 2000, 30000, overLimit, 2},
      {WizOptEdit::maxTargets, u"abc", 2000, 2000, nullptr},
      {WizOptEdit::maxTargets, u"6000", 2000, 6000, large, 1},
      {WizOptEdit::maxTargets, u"6000", 6000, 6000, nullptr},
      {WizOptEdit::maxRequests, u"0", 10, 1, nullptr},
      {WizOptEdit::maxRequests, u"500", 10, 100, nullptr},
      {WizOptEdit::maxRequests, u"abc", 7, 7, nullptr},
      {WizOptEdit::urlTimeout, u"0", 60, 1, nullptr},
      {WizOptEdit::urlTimeout, u"5000", 60, 1000, nullptr},
      {WizOptEdit::preRequestWait, u"-3", 5, 0, nullptr},
      {WizOptEdit::preRequestWait, u"2000000", 5, 1000000, nullptr},
      {WizOptEdit::reportsPerPage, u"0", 10, 1, nullptr},
      {WizOptEdit::navSpread, u"-1", 3, 0, nullptr},
      {WizOptEdit::sourceSpread, u"-1", 150, 10, nullptr},
      {WizOptEdit::sourceSpread, u"0", 20, 150, nullptr},
      {WizOptEdit::sourceSpread, u"6000", 20, 150, nullptr},
      {WizOptEdit::sourceSpread, u"42", 150, 42, nullptr},
  };
  for (const Case &c : cases) {
    // A new dialog for each row, so neither the boxes nor the stored values of one row reach the
    // next.
    OptionsDialog d;
    BatchWizClass &o = d.state.options;
    // Widens the fields to one type for the comparison, and reads the options anew at each call,
    // so it gives what OK stored. The default branch stands for the source spread, the one edit of
    // the table without a case.
    auto field = [&]() -> int64_t {
      switch (c.edit) {
      case WizOptEdit::maxTargets: return o.maxtargets;
      case WizOptEdit::maxRequests: return o.maxconcurrentrequests;
      case WizOptEdit::urlTimeout: return o.urltimeout;
      case WizOptEdit::preRequestWait: return o.urlwaittimems;
      case WizOptEdit::reportsPerPage: return o.reportsperpage;
      case WizOptEdit::navSpread: return o.reportnavspread;
      default: return o.sourcespread;
      }
    };
    // The held value must be in the options before show(), which loads the edits and the working
    // copy from them.
    switch (c.edit) {
    case WizOptEdit::maxTargets: o.maxtargets = c.held; break;
    case WizOptEdit::maxRequests: o.maxconcurrentrequests = static_cast<int32_t>(c.held); break;
    case WizOptEdit::urlTimeout: o.urltimeout = static_cast<int32_t>(c.held); break;
    case WizOptEdit::preRequestWait: o.urlwaittimems = static_cast<int32_t>(c.held); break;
    case WizOptEdit::reportsPerPage: o.reportsperpage = static_cast<int32_t>(c.held); break;
    case WizOptEdit::navSpread: o.reportnavspread = static_cast<int32_t>(c.held); break;
    default: o.sourcespread = static_cast<int32_t>(c.held); break;
    }
    d.form.show();
    d.form.edit(c.edit) = c.typed;
    d.form.ok();
    d.form.close();
    const std::string label = u16::toUtf8(c.typed);
    EXPECT_EQ(field(), c.expected) << label;
    if (!c.box) {
      EXPECT_TRUE(d.recorder.boxes.empty()) << label;
      continue;
    }
    // Stops the test here on a wrong count, since boxes[0] below needs at least one entry.
    ASSERT_EQ(d.recorder.boxes.size(), c.boxes) << label;
    const dialog::TaskDialogRequest &box = d.recorder.boxes[0];
    EXPECT_EQ(box.mainInstruction, c.box);
    EXPECT_EQ(box.title, u"Brindle: Maximum Targets");
    EXPECT_EQ(box.icon, dialog::TaskIcon::information);
    // Compares pointers, not text: it holds for the rows that were given the overLimit variable
    // itself.
    if (c.box == overLimit) {
      EXPECT_EQ(box.content, u"The maximum targets was over the limit of 30000. It has been changed to 30000.\n\nSee "
                             u"the documentation for a way to change this limit.");
    }
  }
}

TEST(WizardOptionsModel, AJobSubtypeNoEngineNameMatchesBecomesFull) {
  OptionsDialog d(true);
  ASSERT_TRUE(wizardtest::loadedEngine().bound);
  d.state.options.jobsubtype.setString(u"No such validation");
  d.form.show();
  // "Full", then the engine's validation kinds (the default configuration names no other).
  ASSERT_GE(d.form.subtypes.size(), 1u);
  // The unknown name already falls back to the full subtype when the dialog loads, before OK
  // stores anything.
  EXPECT_EQ(d.form.subtypes[d.form.subtypeIndex], wizOptFullSubtype);
  d.form.ok();
  EXPECT_EQ(d.state.options.jobsubtype.view(), u"Full (all message types)");

  // A name the engine has is found ignoring case and kept.
  const std::u16string name = d.form.subtypes.back();
  std::u16string upper = name;
  // Raises ASCII letters only, 'a' (97) to 'A' (65); other characters stay, so the lookup is tried
  // with nothing but ASCII case changed.
  for (char16_t &unit : upper)
    if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - 32);
  d.state.options.jobsubtype.setString(upper.c_str());
  d.form.show();
  EXPECT_EQ(d.form.subtypes[d.form.subtypeIndex], name);
  d.form.ok();
  // OK stores the list's own spelling, not the upper-case text that was put into the options.
  EXPECT_EQ(d.state.options.jobsubtype.view(), name);
}

TEST(WizardOptionsModel, ToolListAndItsNote) {
  OptionsDialog d;
  d.state.options.tool = 12; // outside the list: the first tool
  d.form.show();
  EXPECT_EQ(d.form.toolText, u"Zazuveriv");
  EXPECT_TRUE(d.form.subtypeEnabled());
  bool highlight = false;
  EXPECT_TRUE(d.form.toolNote(&highlight).starts_with(u"When using the \"Zazuveriv\" tool"));
  EXPECT_TRUE(highlight);
  // The tool is recognised from its text ignoring case, so upper case disables the subtype just as
  // the listed spelling would.
  d.form.toolText = u"SPELL CHECK";
  EXPECT_FALSE(d.form.subtypeEnabled());
  d.form.toolText = u"Spell check";
  EXPECT_TRUE(d.form.toolNote(&highlight).starts_with(u"NOTE: When using the \"Spell check\" tool"));
  d.form.toolText = u"Template";
  EXPECT_TRUE(d.form.toolNote(&highlight).starts_with(u"Select a tool to use"));
  // The flag was true from the calls above, so this also shows that toolNote() writes false and
  // does not merely leave it alone.
  EXPECT_FALSE(highlight);
  d.form.ok();
  // OK turns the text back into the tool's number; "Template" is 6.
  EXPECT_EQ(d.state.options.tool, 6);
  EXPECT_EQ(wizOptToolOfText(u"html tidy (no dialog)"), 11);
  EXPECT_EQ(wizOptToolOfText(u"Validate"), 1);
}

TEST(WizardOptionsModel, OpensAtTheToolPageFromChangeThenAtThePageLastChosen) {
  OptionsDialog d;
  d.form.show(); // first opening: Limits
  EXPECT_EQ(d.form.currentPage(), WizOptPage::limits);
  EXPECT_EQ(d.form.topLabel(), u"Limits");
  d.form.selectNode(u"Link Report");
  EXPECT_EQ(d.form.topLabel(), u"Report Options > Link Report");
  d.form.close();

  // A request for one opening: the test never takes the bit back, yet the plain show() further
  // down neither opens the tool page nor focuses its list.
  d.form.openAt |= wizoptopen::toolPage; // the window's "Change..." button
  d.form.show();
  EXPECT_EQ(d.form.currentPage(), WizOptPage::tool);
  EXPECT_TRUE(d.form.focusToolList);
  d.form.selectNode(u"When Done");
  d.form.close();

  d.form.show(); // a plain opening: the page last chosen, not Limits
  EXPECT_EQ(d.form.currentPage(), WizOptPage::whenDone);
  EXPECT_FALSE(d.form.focusToolList);
  // A parent node without a page of its own: it gives the blank page, a prompt as its label and
  // the general help topic, while its child "XML Output" has its own.
  d.form.selectNode(u"Advanced Options");
  EXPECT_EQ(d.form.currentPage(), WizOptPage::blank);
  EXPECT_EQ(d.form.topLabel(), u"Please select an options page");
  EXPECT_EQ(d.form.helpTopic(), u"wizard_options.htm");
  d.form.selectNode(u"XML Output");
  EXPECT_EQ(d.form.helpTopic(), u"wizard_options_ent_xml_output_node.htm");
  EXPECT_EQ(d.form.topLabel(), u"Advanced Options > XML Output");
}

TEST(WizardOptionsModel, TheOpenMarkLastsWhileShownAndAWaitingFileIsAppliedAtClose) {
  OptionsDialog d;
  const std::string dir = testenv::freshDir("wizopt-pending");
  testenv::writeFile(dir + "/p.bwo", "<?xml version=\"1.0\"?>\n<Brindle version=\"26.0200\"><BatchWizardOptions "
                                     "maxconcurrentrequests=\"3\"/></Brindle>\n");
  d.form.show();
  EXPECT_TRUE(d.state.options.stateFlags & bwstate::busy);
  // The dialog is open and has marked the options busy, so the file is only remembered. close()
  // then applies it although OK was never pressed: 10 becomes 3.
  setBWOfile(d.state, StrStore(u16::fromUtf8(dir + "/p.bwo")));
  EXPECT_EQ(d.state.options.maxconcurrentrequests, 10); // waits while the dialog is open
  d.form.close();
  EXPECT_FALSE(d.state.options.stateFlags & bwstate::busy);
  EXPECT_EQ(d.state.options.maxconcurrentrequests, 3);
}

TEST(WizardOptionsModel, MultiplePageReportRuleAndItsTip) {
  OptionsDialog d;
  d.form.show();
  EXPECT_TRUE(d.form.multiplePageControlsEnabled());
  d.form.setBitByName(u"MultipleHTMLPageReport", false);
  EXPECT_FALSE(d.form.multiplePageControlsEnabled());
  ASSERT_EQ(d.tips.size(), 1u);
  EXPECT_TRUE(d.tips[0].starts_with(u"You've turned off multiple page reports."));
  d.form.setBitByName(u"MultipleHTMLPageReport", false); // already off: no tip
  // Turning the box on shows no tip, and it is needed so that the next switch to off is a real
  // change; otherwise the cleared tip bit would not be what keeps the tip away.
  d.form.setBitByName(u"MultipleHTMLPageReport", true);
  EXPECT_EQ(d.tips.size(), 1u);
  d.tipFlags &= ~wizOptSinglePageTipBit; // "Do not show this again"
  d.form.setBitByName(u"MultipleHTMLPageReport", false);
  EXPECT_EQ(d.tips.size(), 1u);
}

TEST(WizardOptionsModel, ReportFormatAndStyleSheetRules) {
  OptionsDialog d;
  // Set before show() so that the style sheet box starts checked; the edit needs both that check
  // and an XML format item, 1 or 2.
  d.state.options.flags2 |= bwflags2::attachXsl;
  d.form.show();
  struct Case {
    int item;
    bool box, edit;
  } cases[] = {{1, true, true}, {2, true, true}, {0, false, false}};
  for (const Case &c : cases) {
    d.form.setFormatItem(c.item);
    EXPECT_EQ(d.form.formatItem(), c.item);
    EXPECT_EQ(d.form.styleSheetBoxEnabled(), c.box) << c.item;
    EXPECT_EQ(d.form.styleSheetEditEnabled(), c.edit) << c.item;
  }
  // Back to an item that allows a style sheet, because the loop ended on 0, where both controls
  // are disabled whatever the box says.
  d.form.setFormatItem(1);
  d.form.setBitByName(u"EntXMLStyleSheetCheckBox", false);
  EXPECT_TRUE(d.form.styleSheetBoxEnabled());
  EXPECT_FALSE(d.form.styleSheetEditEnabled());
  d.form.setBitByName(u"ActuallyLinkCheckBox", false);
  EXPECT_FALSE(d.form.linksNewWindowEnabled());
  for (int item : {0, 1, 2}) {
    d.form.setVerbosityItem(item);
    EXPECT_EQ(d.form.verbosityItem(), item);
  }
}

TEST(WizardOptionsModel, EveryBitBoxOwnsItsBitAlone) {
  OptionsDialog d;
  d.form.show();
  for (const WizOptBitBox &box : wizOptBitBoxes()) {
    // Taken anew for each box, as the boxes flipped earlier are not put back. The XOR below leaves
    // just the bits that changed, so it must equal the box's mask in its own word and 0 in the
    // other, whether checking the box sets or clears the bit.
    const uint32_t flags = d.form.working.flags, flags2 = d.form.working.flags2;
    const bool was = d.form.bit(box);
    d.form.setBit(box, !was);
    EXPECT_EQ(d.form.bit(box), !was) << u16::toUtf8(box.name);
    EXPECT_EQ(d.form.working.flags ^ flags, box.word == 0 ? box.mask : 0u) << u16::toUtf8(box.name);
    EXPECT_EQ(d.form.working.flags2 ^ flags2, box.word == 1 ? box.mask : 0u) << u16::toUtf8(box.name);
  }
  // Nothing reached the editor's options before OK.
  EXPECT_EQ(d.state.options.flags, bwflags::defaults);
  EXPECT_EQ(d.state.options.flags2, bwflags2::defaults);
}

TEST(WizardOptionsModel, CancelAfterEditsLeavesTheEditorsOptions) {
  OptionsDialog d;
  d.form.show();
  d.form.edit(WizOptEdit::maxRequests) = u"2";
  d.form.edit(WizOptEdit::reportFile) = u"/tmp/elsewhere.html";
  d.form.setBitByName(u"EnableLinkCheckingCheckBox", true);
  d.form.setFormatItem(2);
  d.files = {u"/srv/report.html"};
  d.form.browseReportFile();
  // Closing without ok() is the cancel: the typed texts, the flag changes and the browsed report
  // file all lived in the form alone.
  d.form.close(); // Cancel
  EXPECT_EQ(d.state.options.maxconcurrentrequests, 10);
  EXPECT_TRUE(d.state.options.htmlreportfilename.isEmpty());
  EXPECT_EQ(d.state.options.flags, bwflags::defaults);
  EXPECT_EQ(d.state.options.flags2, bwflags2::defaults);

  // The external style sheet's browse button stores into the editor's options at once.
  d.form.show();
  d.files = {u"/srv/look.css"};
  d.form.browseCssFile();
  EXPECT_EQ(d.form.edit(WizOptEdit::cssFile), u"/srv/look.css");
  d.form.close();
  // Still there after a close without OK, unlike the report file chosen above.
  EXPECT_EQ(d.state.options.externalcssfilename.view(), u"/srv/look.css");
  ASSERT_FALSE(d.dialogs.empty());
  EXPECT_EQ(d.dialogs.back().title, u"Specify External CSS File");
}

TEST(WizardOptionsModel, ExportThenImportGivesTheSameOptions) {
  const std::string dir = testenv::freshDir("wizopt-export");
  const std::u16string file = u16::fromUtf8(dir + "/options.bwo");
  OptionsDialog d;
  d.form.show();
  d.form.edit(WizOptEdit::maxRequests) = u"4";
  d.form.edit(WizOptEdit::urlTimeout) = u"33";
  d.form.edit(WizOptEdit::reportFile) = u"/srv/r.html";
  d.form.setBitByName(u"IncludePassedLinksCheckBox", true);
  d.form.setVerbosityItem(2);
  d.files = {file};
  // 0 is success. The file name comes from the scripted chooser, and as the file does not exist
  // yet, the success box is the only one.
  ASSERT_EQ(d.form.exportOptions(), 0);
  ASSERT_EQ(d.recorder.boxes.size(), 1u);
  EXPECT_EQ(d.recorder.boxes[0].title, u"Brindle: Success");
  // The export committed what was on screen.
  EXPECT_EQ(d.state.options.maxconcurrentrequests, 4);
  EXPECT_EQ(d.form.working.lastBWOExportFile.view(), file);
  // Copied before the dialog closes and is shown again, as the comparison with the imported flags
  // comes later.
  const BatchWizClass exported = [&] {
    BatchWizClass copy;
    copy.assign(d.form.working);
    return copy;
  }();
  d.form.close();

  // Another dialog's defaults take the file back.
  {
  // Building this dialog takes the boxes away from d's recorder, and the end of the block clears
  // the presenter altogether.
  OptionsDialog other;
  other.form.show();
  other.files = {file};
  ASSERT_EQ(other.form.importOptions(), 0);
  EXPECT_EQ(other.form.edit(WizOptEdit::maxRequests), u"4");
  EXPECT_EQ(other.form.edit(WizOptEdit::urlTimeout), u"33");
  EXPECT_EQ(other.form.edit(WizOptEdit::reportFile), u"/srv/r.html");
  EXPECT_EQ(other.form.working.flags, exported.flags);
  EXPECT_EQ(other.form.working.flags2, exported.flags2);
  EXPECT_EQ(other.form.working.lastBWOImportFile.view(), file);
  EXPECT_EQ(other.state.options.maxconcurrentrequests, 10); // nothing committed before OK
  other.form.ok();
  EXPECT_EQ(other.state.options.maxconcurrentrequests, 4);
  // The verbosity item counts from 0 and the stored level from 1: item 2 chosen before the export
  // comes back as 3.
  EXPECT_EQ(other.state.options.verbosity(), 3);
  } // the other dialog's box recorder goes with it

  // Overwriting asks first; No ends the export.
  BoxRecorder again;
  d.form.show();
  d.files = {file};
  // Scripted before the call, as the overwrite question is asked inside exportOptions(). The
  // result 2 tells a declined overwrite from success (0).
  again.answers = {dialog::IDNO};
  EXPECT_EQ(d.form.exportOptions(), 2);
  ASSERT_EQ(again.boxes.size(), 1u);
  EXPECT_EQ(again.boxes[0].title, u"Brindle: Overwrite?");
}

TEST(WizardOptionsModel, AFailedImportShowsTheErrorAndKeepsTheValues) {
  const std::string dir = testenv::freshDir("wizopt-import");
  testenv::writeFile(dir + "/not.bwo", "<?xml version=\"1.0\"?>\n<Other/>\n");
  testenv::writeFile(dir + "/broken.bwo", "this is not XML <<<");
  // Two ways to fail: well-formed XML with another root element, and text that does not parse.
  // Both give a negative result and one error box.
  for (const char *name : {"/not.bwo", "/broken.bwo"}) {
    OptionsDialog d;
    d.form.show();
    // Edits not yet confirmed by OK, so the checks below show that a failed import leaves the
    // screen's values and not just the stored options.
    d.form.edit(WizOptEdit::maxRequests) = u"5";
    d.form.setBitByName(u"IncludePassedLinksCheckBox", true);
    d.files = {u16::fromUtf8(dir + name)};
    EXPECT_LT(d.form.importOptions(), 0) << name;
    ASSERT_EQ(d.recorder.boxes.size(), 1u) << name;
    EXPECT_EQ(d.recorder.boxes[0].title, u"Brindle: Import Error");
    EXPECT_EQ(d.form.edit(WizOptEdit::maxRequests), u"5");
    EXPECT_TRUE(d.form.bitByName(u"IncludePassedLinksCheckBox"));
  }
  OptionsDialog cancelled;
  cancelled.form.show();
  // No file is scripted, so the chooser reports a cancel, which gives -4 and is distinct from the
  // -5 below, where the services have no chooser at all.
  EXPECT_EQ(cancelled.form.importOptions(), -4);
  StrStore name;
  WizOptServices none;
  EXPECT_EQ(importBwoFileWithDialog(none, name, cancelled.form.working, bwoimport::askForFile), -5);
}

TEST(WizardOptionsModel, ResetGivesTheDefaults) {
  OptionsDialog d;
  // Both values differ from the defaults, so the reset has something to change: the edit goes from
  // 50 to 10 while the stored option stays at 50.
  d.state.options.maxconcurrentrequests = 50;
  d.state.options.flags = 0;
  d.form.show();
  d.form.resetToDefaults();
  EXPECT_EQ(d.form.edit(WizOptEdit::maxRequests), u"10");
  EXPECT_EQ(d.form.working.flags, bwflags::defaults);
  EXPECT_EQ(d.state.options.maxconcurrentrequests, 50); // until OK
}

TEST(WizardOptionsModel, TheEngineOptionsButtonSaysSoWithoutAWindow) {
  OptionsDialog d;
  d.form.openEngineOptions();
  ASSERT_EQ(d.recorder.boxes.size(), 1u);
  int opened = 0;
  // The form looks the service up at each press, so setting it after construction is enough; with
  // it set the callback runs and no second box appears.
  d.form.services.openEngineOptions = [&] { ++opened; };
  d.form.openEngineOptions();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(d.recorder.boxes.size(), 1u);
}

TEST(WizardOptionsModel, PageTreeAndPathTexts) {
  EXPECT_EQ(wizOptNodePath(u"Include Reports"), u"Report Options > Include Reports");
  // A text that is no node of the tree gives an empty path, which is what the loop below relies on
  // to find pages whose node is missing.
  EXPECT_EQ(wizOptNodePath(u"Increase Limits"), u"");
  size_t pagesWithNode = 0;
  for (const WizOptPageInfo &page : wizOptPages()) {
    if (!page.node) continue;
    ++pagesWithNode;
    EXPECT_FALSE(wizOptNodePath(page.node).empty()) << u16::toUtf8(page.node);
  }
  // Exactly one page may go without a node; a further page added without one fails here.
  EXPECT_EQ(pagesWithNode, wizOptPageCount - 1);
}
