// The processor's hand-over to the editor over the editor's channel, against listeners standing in for the editor
// and its engine windows: the entries each command sends, the start of an editor, the engine windows brought
// forward, the refusals and -Q's wait.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/registry_access.h"
#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/editor_link.h"
#include "platform/dialog.h"
#include "platform/editor_channel.h"
#include "platform/sleep.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/fake_channel_endpoint.h"
#include "support/test_env.h"

namespace {

using editorchannel::Entry;

using FakeEndpoint = testenv::FakeChannelEndpoint;

class EditorHandOver : public testing::Test {
protected:
  void SetUp() override {
    saved_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    runtime_ = testenv::freshDir("handover_run");
    ::chmod(runtime_.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    folder_ = testenv::freshDir("handover_docs");
    ASSERT_NE(::getcwd(before_, sizeof before_), nullptr);
    ASSERT_EQ(::chdir(folder_.c_str()), 0);
    CommandLineState &state = commandLineState();
    state.reset(0);
    state.msgWindowName.reset();
    state.nestedMsgWindowName.reset();
    state.debugLog = false;
    state.minimize = false;
    state.status = 0;
    state.quiet = false;
    EditorLinkTiming &timing = editorLinkTiming();
    timing = EditorLinkTiming{};
    timing.intervalMs = 10;
    timing.afterQuitMs = 0;
    timing.dialogLookMs = 10;
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      boxes_.push_back(request.content);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  void TearDown() override {
    dialog::setTaskPresenter(nullptr);
    editorLinkTiming() = EditorLinkTiming{};
    commandLineState().pathsLoaded = false;
    ::chdir(before_);
    ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
  }
  std::u16string path(const std::string &name) { return u16::fromUtf8(folder_ + "/" + name); }

  std::string saved_;
  std::string runtime_;
  std::string folder_;
  char before_[4096] = {};
  std::vector<std::u16string> boxes_;
};

TEST_F(EditorHandOver, CommandsArriveAsEntriesWithTheirArgumentsApart) {
  testenv::writeFile(folder_ + "/page.html", "<p>x</p>");
  testenv::writeFile(folder_ + "/-x \"y\".html", "<p>y</p>");
  CommandLineState &state = commandLineState();
  struct Case {
    char16_t letter;
    const char16_t *word;
    std::u16string document; // documentPath and documentArg
    std::vector<Entry> expected;
  };
  const std::vector<Case> cases{
      {u'B', u"-B2", u"page.html", {{u"-B2", path("page.html")}}},
      {u'B', u"-b", u"", {{u"-B", u""}}},
      {u'W', u"-W", u"host/x", {{u"-open", u"https://host/x"}}},
      {u'W', u"-W", u"HTTP://x", {{u"-open", u"HTTP://x"}}},
      {u'O', u"-O", u"-x \"y\".html", {{u"-open", path("-x \"y\".html")}}},
      {u'3', u"-3", u"", {{u"-3", u""}}},
  };
  for (const Case &c : cases) {
    FakeEndpoint editor(editorchannel::editorAddress(u""));
    state.documentPath.setString(c.document.c_str());
    state.documentArg.setString(c.document.c_str());
    EXPECT_TRUE(runEditorCommand(nullptr, c.letter, StrStore(c.word))) << u16::toUtf8(c.word);
    EXPECT_EQ(editor.entries(), c.expected) << u16::toUtf8(c.word);
  }
  // With the debug log on, "-debuglog" comes first.
  state.debugLog = true;
  FakeEndpoint editor(editorchannel::editorAddress(u""));
  state.documentArg.setString(u"127.0.0.1/y");
  EXPECT_TRUE(runEditorCommand(nullptr, u'W', StrStore(u"-W")));
  EXPECT_EQ(editor.entries(), (std::vector<Entry>{{u"-debuglog", u""}, {u"-open", u"https://127.0.0.1/y"}}));
}

TEST_F(EditorHandOver, AMessageWindowNameFindsItsEditorAndAQuotedOneIsNotGivenToAStartedEditor) {
  CommandLineState &state = commandLineState();
  state.msgWindowName = StrStore(u"My \"Window\"");
  {
    FakeEndpoint named(editorchannel::editorAddress(u"My \"Window\""));
    FakeEndpoint other(editorchannel::editorAddress(u""));
    const std::vector<Entry> entries{{u"-BringToFront", u""}};
    EXPECT_EQ(launchEditor(&entries, launchMayStart), 0);
    EXPECT_EQ(named.entries(), entries) << "the name is used for the lookup";
    EXPECT_TRUE(other.entries().empty());
  }
  // A started editor: the arguments it gets (the fake editor writes them and never opens its endpoint).
  const std::string script = folder_ + "/fake-editor";
  const std::string arguments = folder_ + "/arguments.txt";
  testenv::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments + "'\n");
  ::chmod(script.c_str(), 0755);
  state.pathsLoaded = true;
  state.editorPath.setString(u16::fromUtf8(script).c_str());
  editorLinkTiming().startTries = 31;
  const std::vector<Entry> entries{{u"-open", u"/tmp/a.html"}};
  static std::atomic<int> pauses;
  pauses = 0;
  timing::setSleeper([](uint32_t) { ++pauses; });
  EXPECT_EQ(launchEditor(&entries, launchMayStart), -3);
  timing::setSleeper([](uint32_t) {});
  EXPECT_EQ(pauses, 31) << "31 looks for the started editor";
  EXPECT_EQ(state.status, cmdline::statusEditorTimeout);
  const auto written = [&arguments](const std::string &text) {
    for (int i = 0; i < 100 && testenv::readFile(arguments) != text; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return testenv::readFile(arguments);
  };
  EXPECT_EQ(written("-quietstart\n"), "-quietstart\n") << "no -msgwindow with a double quote";
  EXPECT_FALSE(RegistryAccess::valueExistsAt(startMarkerValue, std::u16string(u"\\") + productRegistryKey))
      << "the start marker is removed";
  state.msgWindowName = StrStore(u"Plain");
  state.status = 0;
  EXPECT_EQ(launchEditor(&entries, launchMayStart), -3);
  EXPECT_EQ(written("-quietstart\n-msgwindow\nPlain\n"), "-quietstart\n-msgwindow\nPlain\n");
}

TEST_F(EditorHandOver, AnOpenEngineWindowIsBroughtForwardInsteadOfASecondOne) {
  editorchannel::Address options;
  options.windowClass = std::u16string(editorchannel::optionsDialogClass);
  options.caption = std::u16string(editorchannel::optionsDialogCaption);
  FakeEndpoint editor(editorchannel::editorAddress(u""));
  {
    FakeEndpoint dialog(options);
    // -2 while the options window is open: the message, and that window comes forward.
    EXPECT_TRUE(runEditorCommand(nullptr, u'2', StrStore(u"-2")));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], u"Before opening the HTML Configuration Editor, you must first close the options dialog box.");
    const std::vector<editorchannel::Received> frames = dialog.finish();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].message, editorchannel::raiseMessage);
  }
  {
    // -1 while it is open: it only comes forward.
    FakeEndpoint dialog(options);
    boxes_.clear();
    EXPECT_TRUE(runEditorCommand(nullptr, u'1', StrStore(u"-1")));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(dialog.finish().size(), 1u);
  }
  // Without an open engine window the editor takes "-1" and its window is looked for.
  EXPECT_TRUE(runEditorCommand(nullptr, u'1', StrStore(u"-1")));
  EXPECT_EQ(editor.entries(), (std::vector<Entry>{{u"-1", u""}}));
}

TEST_F(EditorHandOver, TooLongARefusedFolderAndAStaleSocketSendNothing) {
  FakeEndpoint editor(editorchannel::editorAddress(u""));
  const std::vector<Entry> long40k{{u"-open", std::u16string(40 * 1024, u'x')}};
  EXPECT_EQ(launchEditor(&long40k, 0), -2);
  EXPECT_TRUE(editor.entries().empty());

  // A socket nobody answers is removed and counts as no editor.
  const std::string stale =
      runtime_ + "/brindle/" + editorchannel::endpointFileName(u"TQNBEditorMessageWindow", u"Stale");
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
  }
  const std::vector<Entry> entries{{u"-BringToFront", u""}};
  EXPECT_EQ(launchEditor(&entries, 0), -1);
  EXPECT_NE(::access(stale.c_str(), F_OK), 0);

  for (mode_t mode : {0777, 0755}) {
    FakeEndpoint listening(editorchannel::editorAddress(u""));
    ASSERT_EQ(::chmod((runtime_ + "/brindle").c_str(), mode), 0);
    boxes_.clear();
    EXPECT_EQ(launchEditor(&entries, 0), -1) << mode;
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(boxes_[0], cmdline::channelFolderRefused);
    ASSERT_EQ(::chmod((runtime_ + "/brindle").c_str(), 0700), 0);
    EXPECT_TRUE(listening.entries().empty()) << "nothing sent";
  }
}

TEST_F(EditorHandOver, QuitWaitsUntilTheEditorHasGoneAndStopsAtTheBound) {
  CommandLineState &state = commandLineState();
  {
    FakeEndpoint editor(editorchannel::editorAddress(u""), true);
    EXPECT_TRUE(runEditorCommand(nullptr, u'Q', StrStore(u"-Q")));
    EXPECT_FALSE(editorchannel::endpointExists(editorchannel::editorAddress(u"", true)));
    EXPECT_EQ(editor.entries(), (std::vector<Entry>{{u"-Quit", u""}}));
    EXPECT_EQ(state.status, 0);
  }
  editorLinkTiming().quitBoundMs = 300;
  FakeEndpoint stubborn(editorchannel::editorAddress(u""));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(runEditorCommand(nullptr, u'Q', StrStore(u"-Q")));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_EQ(state.status, cmdline::statusEditorTimeout);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_.back(), cmdline::editorDidNotEnd);
}

} // namespace
