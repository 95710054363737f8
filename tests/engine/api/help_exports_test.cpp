// The help and message exports. Documents open through a stand-in for the desktop's opener on a private PATH that
// records its arguments, so nothing is opened for real.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"
#include "support/test_env.h"

using apitest::EngineExports;

namespace {

// Each test gets its own fixture object, so the log, the dialog recorder and the saved PATH start
// anew. A test calls an export, then drains the two outputs: calls() for what was opened,
// dialogs.take() for boxes shown.
class HelpExports : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.displayMessage, nullptr);
    std::string bin = testenv::freshDir("opener");
    log = bin + "/calls.txt";
    std::string script = bin + "/xdg-open";
    // The script appends its arguments one a line. PATH will hold just this directory, so the
    // script relies on an absolute /bin/sh and on printf being built into that shell.
    testenv::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log + "'\nexit 0\n");
    chmod(script.c_str(), 0700);
    const char *path = std::getenv("PATH");
    savedPath = path ? path : "";
    setenv("PATH", bin.c_str(), 1);
    // Discards boxes recorded before the test body, so that later counts start from zero.
    dialogs.take();
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

  // The arguments the opener was called with since the last call, one a line.
  std::string calls() {
    // Reading and then emptying the log is what makes each result cover just the calls since the
    // previous one.
    std::string text = testenv::readFile(log);
    testenv::writeFile(log, "");
    return text;
  }
  // Drains the log and returns the text of the page whose path was logged. The path is usable only
  // if a single argument was logged since the last drain, because just the final newline is
  // removed.
  std::string redirectPage() {
    std::string opened = calls();
    EXPECT_NE(opened.find("/urlredir.html\n"), std::string::npos) << opened;
    // pop_back() on an empty string is undefined, so the guard lets a failed expectation above
    // carry on without a crash.
    if (!opened.empty()) opened.pop_back();
    return testenv::readFile(opened);
  }

  EngineExports api;
  apitest::LibraryDialogs dialogs;
  std::string log;
  std::string savedPath;
};

TEST_F(HelpExports, FlagNumbersOpenTheirTopics) {
  struct Case {
    int64_t flag;
    const char *address;
  };
  // Neighbouring numbers on different pages show that the flag picks the page as well as the
  // fragment.
  for (Case c : {Case{599, "index.html?configuration_flag_descriptions.htm#flag599"},
                 Case{600, "index.html?engine_css_flags_node.htm#flag600"}}) {
    SCOPED_TRACE(c.flag);
    EXPECT_EQ(api.displayHelp(0, 35000, c.flag, 0), 0);
    std::string page = redirectPage();
    EXPECT_NE(page.find(std::string("content=\"0;url=https://www.tarnwickworks.example/brindle/help/") + c.address +
                        "\""),
              std::string::npos)
        << page;
  }
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(HelpExports, DocumentsWithFragmentsGoThroughTheRedirectPage) {
  EXPECT_EQ(api.displayHelpW(0, 35001, u"C:\\docs\\page.html#part2", 0), 0);
  std::string page = redirectPage();
  EXPECT_NE(page.find("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""), std::string::npos);
  EXPECT_NE(page.find("<a href=\"file://localhost/C:/docs/page.html#part2\">file://localhost/C:/docs/page.html#part2"
                      "</a>"),
            std::string::npos)
      << page;

  // The last argument is 4 for 8-bit text and 0 for the UTF-16 calls. The redirect address escapes
  // both the space (%20) and the ampersand (&amp;), while the visible link text keeps the space.
  EXPECT_EQ(api.displayHelpW(0, 35001, "/my docs/a&b.html#x", 4), 0); // an 8-bit text
  page = redirectPage();
  EXPECT_NE(page.find("url=file:///my%20docs/a&amp;b.html#x\""), std::string::npos) << page;
  EXPECT_NE(page.find(">file:///my docs/a&amp;b.html#x</a>"), std::string::npos) << page;
}

TEST_F(HelpExports, AddressesOpenAsTheyAre) {
  // Surrounding spaces are trimmed, and the exact match shows that the query goes straight to the
  // opener without a redirect page.
  EXPECT_EQ(api.displayHelpW(0, 35001, u"  https://example.org/a?b=1  ", 0), 0);
  EXPECT_EQ(calls(), "https://example.org/a?b=1\n");
  // Empty text succeeds quietly: nothing opens and no box appears.
  EXPECT_EQ(api.displayHelpW(0, 35001, u"", 0), 0);
  EXPECT_EQ(calls(), "");
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(HelpExports, HelpAndContactPagesOpenThroughTheirAddresses) {
  const std::string site = "https://www.tarnwickworks.example";
  struct Case {
    int32_t number;
    const char16_t *topic;
    bool opened;
    std::string address;
  };
  for (const Case &c : {Case{0, u"font size/weight", true, site + "/help.php?m=0&h=font+size%2Fweight&v=26.0200"},
                        Case{12, u"\u00e9", true, site + "/help.php?m=12&h=%C3%A9&v=26.0200"},
                        Case{-1, u"color", false, ""}, Case{3, u"", false, ""}, Case{3, nullptr, false, ""}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(apitest::libraryOpenHelpPage(c.number, c.topic), c.opened ? 1 : 0);
    EXPECT_EQ(calls(), c.opened ? c.address + "\n" : "");
  }
  // Unlike a help page, which returns 1 when opened, the contact page returns 0 although it opens.
  EXPECT_EQ(apitest::libraryOpenContactPage(), 0);
  EXPECT_EQ(calls(), site + "/contactus.php?s=Ask+a+Question&v=26.0200\n");
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(HelpExports, MissingDocumentsAndBadIdentifiersShowBoxes) {
  // A missing document still returns 0; the failure shows only in the box and the untouched log.
  EXPECT_EQ(api.displayHelpW(0, 35001, u"/no/such/document.pdf", 0), 0);
  EXPECT_EQ(calls(), "");
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Could Not Open Document");
  // rfind() with position 0 can match only at the start, so this checks a prefix and leaves the
  // rest of the text free.
  EXPECT_EQ(shown[0].content.rfind(u"The operating system was unable to open the document \"/no/such/document.pdf\".",
                                   0),
            0u);

  // An unsupported identifier returns -1 and shows a box titled with the export that was called,
  // in call order.
  EXPECT_EQ(api.displayHelpW(0, 35003, u"x", 0), -1);
  EXPECT_EQ(api.displayHelp(0, 35003, 0, 0), -1);
  EXPECT_EQ(api.displayMessage(0, 34009), -1);
  shown = dialogs.take();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, u"Brindle: Unsupported Argument in Function Call to QNBDisplayHelpW()");
  EXPECT_EQ(shown[1].title, u"Brindle: Unsupported Argument in Function Call to QNBDisplayHelp()");
  EXPECT_EQ(shown[2].title, u"Brindle: Unsupported Argument in Function Call to QNBDisplayMessage()");
}

TEST_F(HelpExports, MessagesAndTheirSwitch) {
  EXPECT_EQ(api.displayMessage(0, 34000), 0);
  EXPECT_EQ(api.displayMessage(0, 34002), 0);
  EXPECT_EQ(api.displayMessage(0, 34003), 1); // the headless answer is the first button, Yes
  auto shown = dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, u"Brindle: Message Filtering/ID Quick Help");
  EXPECT_EQ(shown[1].mainInstruction, u"An HTML or XHTML type document is expected. Continue anyway?");

  // With this bit set no box is shown, and the results change too: 34003 gives 0 instead of 1, and
  // the unsupported 34009 gives 0 instead of -1.
  ASSERT_EQ(api.setFlag2(26000, 0x80, 1), 0);
  EXPECT_EQ(api.displayMessage(0, 34003), 0);
  EXPECT_EQ(api.displayMessage(0, 34009), 0);
  EXPECT_TRUE(dialogs.take().empty());
  // The library stays loaded between tests, so the bit is cleared to keep it from silencing boxes
  // in later ones.
  api.setFlag2(26000, 0x80, 0);
}

} // namespace
