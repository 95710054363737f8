// The engine's message dialog and its failure reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "engine/api/dll_error.h"
#include "base/task_dialog.h"

using apitest::utf8;
using dialog::TaskIcon;

namespace {

// Each test calls the exported dialog function and then reads what the recorder captured, so no
// window or user is needed. The recorder keeps task dialogs in tasks and plain message boxes in
// boxes; its answer, checkVerification, inputAnswer and taskDialogsFail members steer the reply
// and have to be set before the call they are meant for.
class TaskDialogTest : public testing::Test {
protected:
  apitest::DialogRecorder recorder;

  // Call this only after a dialog was shown, since back() needs an element and the EXPECT does not
  // stop the function. The result refers into recorder.tasks, so it must not be used after
  // tasks.clear() or after a further dialog.
  const dialog::TaskDialogRequest &only() {
    EXPECT_EQ(recorder.tasks.size(), 1u);
    return recorder.tasks.back();
  }
};

TEST_F(TaskDialogTest, YesNoWithoutParams) {
  recorder.answer = dialog::IDNO;
  EXPECT_EQ(KZTaskDialogMBW(nullptr, u"Content", u"Caption", dialog::MB_YESNO | dialog::MB_ICONQUESTION, nullptr,
                            nullptr),
            dialog::IDNO);
  const dialog::TaskDialogRequest &request = only();
  EXPECT_EQ(request.commonButtons, unsigned{dialog::TDB_YES | dialog::TDB_NO});
  // A Yes/No request has no Cancel button and is still expected to be cancellable.
  EXPECT_TRUE(request.cancellable);
  EXPECT_EQ(request.icon, TaskIcon::question);
  EXPECT_EQ(request.title, u"Caption");
  EXPECT_EQ(request.mainInstruction, u"Caption"); // no main instruction: the caption
  EXPECT_EQ(request.content, u"Content");
  // An empty box list shows that the task dialog was used and not the message box fallback.
  EXPECT_TRUE(recorder.boxes.empty());
}

// The low part of the type picks the buttons and the next hex digit the icon. Abort/Retry/Ignore
// and Cancel/Try/Continue have no buttons of their own and become Retry plus Cancel. Type 7
// matches no button set, so it gives no buttons and a dialog that can't be cancelled. 0x50 has 0
// as its low digit, hence OK, and an icon digit that selects no icon.
TEST_F(TaskDialogTest, ButtonsAndIconsFollowTheMessageBoxType) {
  struct Case {
    uint32_t type;
    unsigned buttons;
    bool cancellable;
    TaskIcon icon;
  } cases[] = {
      {dialog::MB_OK | dialog::MB_ICONERROR, dialog::TDB_OK, true, TaskIcon::error},
      {dialog::MB_OKCANCEL | dialog::MB_ICONWARNING, dialog::TDB_OK | dialog::TDB_CANCEL, true, TaskIcon::warning},
      {dialog::MB_ABORTRETRYIGNORE, dialog::TDB_RETRY | dialog::TDB_CANCEL, true, TaskIcon::none},
      {dialog::MB_YESNOCANCEL | dialog::MB_ICONINFORMATION, dialog::TDB_YES | dialog::TDB_NO | dialog::TDB_CANCEL, true,
       TaskIcon::information},
      {dialog::MB_RETRYCANCEL, dialog::TDB_RETRY | dialog::TDB_CANCEL, true, TaskIcon::none},
      {dialog::MB_CANCELTRYCONTINUE, dialog::TDB_RETRY | dialog::TDB_CANCEL, true, TaskIcon::none},
      {7, 0, false, TaskIcon::none},
      {0x50, dialog::TDB_OK, true, TaskIcon::none},
  };
  for (const Case &c : cases) {
    // The list has to be emptied before each row, because only() expects a single request.
    recorder.tasks.clear();
    KZTaskDialogMBW(nullptr, nullptr, u"C", c.type, u"M", nullptr);
    const dialog::TaskDialogRequest &request = only();
    EXPECT_EQ(request.commonButtons, c.buttons) << c.type;
    EXPECT_EQ(request.cancellable, c.cancellable) << c.type;
    EXPECT_EQ(request.icon, c.icon) << c.type;
    EXPECT_EQ(request.mainInstruction, u"M");
    // The null content of the call arrives as an empty text.
    EXPECT_EQ(request.content, u"");
  }
}

// The type is MB_OK in each row, so the differences come from the flags alone. Custom buttons
// replace OK, and Cancel joins them unless noAutoCancel is set. No answer is given to the
// recorder: it replies 100, the id of the first custom button, or else IDOK, or IDCANCEL where OK
// was removed.
TEST_F(TaskDialogTest, SaveAndReloadButtons) {
  struct Case {
    uint32_t flags;
    std::vector<std::u16string> custom;
    unsigned common;
    int answer;
  } cases[] = {
      {TaskDialogParams::saveButtons, {u"&Save", u"Do&n't Save"}, dialog::TDB_CANCEL, 100},
      {TaskDialogParams::saveButtons | TaskDialogParams::noAutoCancel, {u"&Save", u"Do&n't Save"}, 0, 100},
      {TaskDialogParams::reloadButtons, {u"&Reload", u"Do&n't Reload"}, dialog::TDB_CANCEL, 100},
      {TaskDialogParams::reloadButtons | TaskDialogParams::reloadAllButton | TaskDialogParams::noAutoCancel,
       {u"&Reload", u"Do&n't Reload", u"Reload &All"}, 0, 100},
      {TaskDialogParams::addCancel, {}, dialog::TDB_OK | dialog::TDB_CANCEL, dialog::IDOK},
      {TaskDialogParams::addCancel | TaskDialogParams::removeOk, {}, dialog::TDB_CANCEL, dialog::IDCANCEL},
  };
  for (const Case &c : cases) {
    recorder.tasks.clear();
    TaskDialogParams params;
    params.flags = c.flags;
    EXPECT_EQ(KZTaskDialogMBW(nullptr, u"x", u"C", dialog::MB_OK, nullptr, &params), c.answer) << c.flags;
    const dialog::TaskDialogRequest &request = only();
    EXPECT_EQ(request.customButtons, c.custom) << c.flags;
    EXPECT_EQ(request.commonButtons, c.common) << c.flags;
  }
}

TEST_F(TaskDialogTest, ParamsTextsAndTheirRelease) {
  TaskDialogParams params;
  params.mainInstruction.setString(u"From params");
  // The flags are assigned before the setters run, because the setters add their own bits to this
  // word; assigning afterwards would lose them.
  params.flags = TaskDialogParams::clearMainInstruction;
  // The bits 1, 2 and 8 together give freeFooter, liveLinks and the warning icon, as the checks
  // below show.
  params.setFooter(u"Footer", 1 | 2 | 8);
  params.setExpandedText(u"Details", 1);
  params.addCustomButton(u"First");
  params.addCustomButton(u"Second");
  // Custom buttons are numbered from 100 in the order they were added, so 101 is "Second", and the
  // recorder answers with that default.
  params.defaultButton = 101;
  EXPECT_EQ(params.flags, TaskDialogParams::clearMainInstruction | TaskDialogParams::freeFooter |
                              TaskDialogParams::liveLinks | TaskDialogParams::freeExpandedText);
  EXPECT_EQ(params.footerIconKind, TaskDialogParams::footerWarning);
  EXPECT_EQ(KZTaskDialogMBW(nullptr, u"Body", u"Caption", dialog::MB_OK, u"Argument", &params), 101);
  const dialog::TaskDialogRequest &request = only();
  // The instruction in the record wins over the argument. Without one the argument is used, and
  // without either the caption.
  EXPECT_EQ(request.mainInstruction, u"From params");
  EXPECT_EQ(request.footer, u"Footer");
  EXPECT_EQ(request.footerIcon, TaskIcon::warning);
  EXPECT_EQ(request.expandedText, u"Details");
  // Neither collapseText nor expandText was set, so the built-in captions appear.
  EXPECT_EQ(request.collapsedCaption, u"More...");
  EXPECT_EQ(request.expandedCaption, u"Less...");
  EXPECT_TRUE(request.hyperlinks);
  EXPECT_EQ(request.customButtons, (std::vector<std::u16string>{u"First", u"Second"}));
  // The call itself releases the texts flagged for it: clearMainInstruction empties the
  // instruction, and the two free flags leave null pointers. A caller has to set these texts again
  // before reusing the record.
  EXPECT_TRUE(params.mainInstruction.isEmpty());
  EXPECT_EQ(params.footer, nullptr);
  EXPECT_EQ(params.expandedText, nullptr);
  ASSERT_NE(params.customButtons, nullptr); // the buttons stay with the record

  // The counterpart: without bit 1 the footer and the expanded text outlive the call and belong to
  // the record as before.
  TaskDialogParams kept;
  kept.setFooter(u"Stays", 4);
  kept.setExpandedText(u"Stays too", 0);
  kept.collapseText = std::make_unique<StrStore>(u"Show");
  kept.expandText = std::make_unique<StrStore>(u"Hide");
  // This ends the life of the request reference taken above, so the checks that follow go through
  // only() again.
  recorder.tasks.clear();
  KZTaskDialogMBW(nullptr, u"Body", u"Caption", dialog::MB_OK, u"Argument", &kept);
  EXPECT_EQ(only().mainInstruction, u"Argument");
  EXPECT_EQ(only().footerIcon, TaskIcon::information);
  EXPECT_EQ(only().collapsedCaption, u"Show");
  EXPECT_EQ(only().expandedCaption, u"Hide");
  ASSERT_NE(kept.footer, nullptr);
  ASSERT_NE(kept.expandedText, nullptr);

  TaskDialogParams unsaved;
  // 2 adds no footer, while 1 sets the text together with the warning icon.
  unsaved.setUnsavedChangesFooter(2);
  EXPECT_EQ(unsaved.footer, nullptr);
  unsaved.setUnsavedChangesFooter(1);
  EXPECT_EQ(utf8(unsaved.footer->view()), "Changes will be lost if not saved.");
  EXPECT_EQ(unsaved.footerIconKind, TaskDialogParams::footerWarning);
}

// The verificationChecked flag works in both directions: it is the initial state of the box on the
// way in and the final state on the way out, with verificationResult repeating it as 0 or 1.
TEST_F(TaskDialogTest, VerificationBoxStateComesBack) {
  TaskDialogParams params;
  params.verificationText = std::make_unique<StrStore>(u"Don't ask again");
  params.flags = TaskDialogParams::verificationChecked;
  recorder.checkVerification = false;
  KZTaskDialogMBW(nullptr, u"x", u"C", dialog::MB_OK, nullptr, &params);
  EXPECT_TRUE(only().verificationChecked);
  EXPECT_EQ(only().verificationText, u"Don't ask again");
  EXPECT_EQ(params.flags & TaskDialogParams::verificationChecked, 0u);
  EXPECT_EQ(params.verificationResult, 0u);
  // The first call cleared the flag, so this dialog starts unticked and the recorder ticks it. Two
  // requests are now on record, which is why only() is no longer used.
  recorder.checkVerification = true;
  KZTaskDialogMBW(nullptr, u"x", u"C", dialog::MB_OK, nullptr, &params);
  EXPECT_NE(params.flags & TaskDialogParams::verificationChecked, 0u);
  EXPECT_EQ(params.verificationResult, 1u);

  TaskDialogParams without; // no verification text: flag 0x100 is left as it is
  without.flags = TaskDialogParams::verificationChecked;
  recorder.checkVerification = false;
  KZTaskDialogMBW(nullptr, u"x", u"C", dialog::MB_OK, nullptr, &without);
  EXPECT_NE(without.flags & TaskDialogParams::verificationChecked, 0u);
}

TEST_F(TaskDialogTest, InputTextIsWrittenBack) {
  TaskDialogParams params;
  // An inputType of 0 asks for an input field. No inputText is supplied, so the call has to create
  // the store that receives the typed text.
  params.inputType = 0;
  recorder.inputAnswer = u"typed";
  KZTaskDialogMBW(nullptr, u"x", u"C", dialog::MB_OKCANCEL, nullptr, &params);
  EXPECT_TRUE(only().hasInput);
  ASSERT_NE(params.inputText, nullptr);
  EXPECT_EQ(utf8(params.inputText->view()), "typed");
}

// The two local variables merely provide two distinct addresses to serve as window handles.
// ownerWindow has no effect until useOwnerWindow is nonzero; up to then the owner argument counts.
TEST_F(TaskDialogTest, OwnerWindowOfTheParams) {
  int owner = 0;
  int other = 0;
  TaskDialogParams params;
  params.ownerWindow = &other;
  KZTaskDialogMBW(&owner, u"x", u"C", dialog::MB_OK, nullptr, &params);
  EXPECT_EQ(recorder.tasks.back().owner, &owner);
  params.useOwnerWindow = 1;
  KZTaskDialogMBW(&owner, u"x", u"C", dialog::MB_OK | dialog::MB_TOPMOST, nullptr, &params);
  EXPECT_EQ(recorder.tasks.back().owner, &other);
  EXPECT_TRUE(recorder.tasks.back().topmost);
}

// When the task dialog can't be created, two boxes appear: first the notice of the failure, then
// the caller's question as a plain message box with its own type and caption. Instruction and
// content are joined by one space, which is left out if the instruction ends in a blank or the
// content starts with a line break. The footer follows after an empty line, with a prefix for
// errors and warnings only.
TEST_F(TaskDialogTest, FallbackBoxCarriesTheSameTexts) {
  recorder.taskDialogsFail = true;
  struct Case {
    const char16_t *instruction;
    const char16_t *content;
    uint32_t footerKind;
    const char *expected;
  } cases[] = {
      {u"Main.", u"Content.", TaskDialogParams::footerError, "Main. Content.\n\nERROR! Footer"},
      {u"Main.", u"Content.", TaskDialogParams::footerWarning, "Main. Content.\n\nWARNING! Footer"},
      {u"Main.", u"Content.", TaskDialogParams::footerInformation, "Main. Content.\n\nFooter"},
      {u"Main. ", u"Content.", TaskDialogParams::footerNone, "Main. Content.\n\nFooter"},
      {u"Main.", u"\nContent.", TaskDialogParams::footerNone, "Main.\nContent.\n\nFooter"},
      {nullptr, u"Content.", TaskDialogParams::footerNone, "Content.\n\nFooter"},
  };
  for (const Case &c : cases) {
    recorder.boxes.clear();
    TaskDialogParams params;
    params.setFooter(u"Footer", 0);
    params.footerIconKind = c.footerKind;
    EXPECT_EQ(KZTaskDialogMBW(nullptr, c.content, u"Caption", dialog::MB_YESNO | dialog::MB_ICONERROR, c.instruction,
                              &params),
              dialog::IDYES);
    // This must be an ASSERT, since the lines below index both boxes.
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].caption, u"Brindle: Error");
    EXPECT_EQ(recorder.boxes[0].text, u"Failed to create TAdvTaskDialog object.");
    EXPECT_EQ(recorder.boxes[0].flags, unsigned{dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND});
    EXPECT_EQ(recorder.boxes[1].caption, u"Caption");
    EXPECT_EQ(utf8(recorder.boxes[1].text), c.expected);
    EXPECT_EQ(recorder.boxes[1].flags, unsigned{dialog::MB_YESNO | dialog::MB_ICONERROR});
  }
}

TEST_F(TaskDialogTest, ReportDllError) {
  // The code passed in is also the return value, so an export can report and return in one
  // statement.
  EXPECT_EQ(reportDllError(-3, u"QNBGetFlag2", u"bad value identifier parameter passed to function"), -3);
  const dialog::TaskDialogRequest &request = only();
  EXPECT_EQ(request.title, u"Brindle: Error");
  EXPECT_EQ(request.mainInstruction, u"A validator DLL error occurred.");
  EXPECT_EQ(utf8(request.content), "Brindle Professional v26.0200 DLL error in QNBGetFlag2():\n\n"
                                   "bad value identifier parameter passed to function");
  EXPECT_EQ(request.icon, TaskIcon::error);
  EXPECT_TRUE(request.foreground);
  EXPECT_TRUE(request.hyperlinks);
  EXPECT_EQ(request.footerIcon, TaskIcon::information);
  EXPECT_EQ(utf8(request.footer), "Please <a href=\"https://www.tarnwickworks.example/contact/\">contact Tarnwick Works "
                                  "LLC</a> if you believe that you've found a bug or need assistance.");
  EXPECT_EQ(request.commonButtons, unsigned{dialog::TDB_OK});
}

TEST_F(TaskDialogTest, QNBErrorReasons) {
  const char *texts[] = {"bad handle",
                         "setPointer() failed",
                         "bad value identifier parameter passed to function",
                         "bad flag for value identifier parameter passed to function",
                         "value pointer is nullptr",
                         "could not allocate needed memory"};
  // Reasons count from 1 and the array from 0, so reason 3 reads texts[2], the identifier message.
  for (int reason = 1; reason <= 6; ++reason) {
    recorder.tasks.clear();
    EXPECT_EQ(QNBError(-7, u"QNBGetInteger", reason), -7);
    EXPECT_EQ(utf8(only().content),
              std::string("Brindle Professional v26.0200 DLL error in QNBGetInteger():\n\n") + texts[reason - 1]);
  }
  // A reason outside 1 to 6 is reported as an error of QNBError() itself, and the function name
  // passed in is dropped. The caller's code, here -9, still comes back unchanged.
  for (int reason : {0, 7, -1}) {
    recorder.tasks.clear();
    EXPECT_EQ(QNBError(-9, u"QNBGetInteger", reason), -9);
    EXPECT_EQ(utf8(only().content), "Brindle Professional v26.0200 DLL error in QNBError():\n\n"
                                    "internal error in QNBError(); an error generated another error");
  }
}

} // namespace
