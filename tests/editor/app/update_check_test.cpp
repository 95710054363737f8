// The update check: the request's address, the answer read within its limits and its instructions carried out
// against a recording main window (boxes with their settings, pages opened, the newer-version mark).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/str_store.h"
#include "base/task_dialog.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/windows/update_check.h"
#include "editor_app_doubles.h"
#include "editor_test_support.h"
#include "platform/dialog.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "support/http_test_server.h"
#include "support/test_env.h"

namespace {

// Checks the update check from the request it builds to the effects of the answer. runUpdateCheck
// fills in a request, readUpdateCheckResponse cuts the answer into limited lines, and
// parseUpdateCheckResponse carries them out one after another through an UpdateCheckHost.
// RecordingHost stands in for the main window: it keeps boxes, opened pages and verdicts, and
// gives prepared replies that decide which lines run next. The server tests send real requests
// through UpdateCheckRun, in the order start, pump until done, finish. The last test uses the
// editor's own host, where the verdict ends up in the options.
struct Box {
  std::u16string text, title, mainInstruction, footer, expanded;
  uint32_t type = 0, flags = 0, footerIcon = 0;
};

// Replies are used up from the front, one per box, so a test must list them in the order of its
// boxes. When none is left, a box is answered with OK.
class RecordingHost : public UpdateCheckHost {
public:
  int32_t showBox(std::u16string_view text, std::u16string_view title, uint32_t type,
                  std::u16string_view mainInstruction, TaskDialogParams &params) override {
    Box box{std::u16string(text), std::u16string(title), std::u16string(mainInstruction), {}, {}, type, params.flags,
            params.footerIconKind};
    // An instruction set in the parameters wins over the one passed as an argument, so the record
    // holds what the user would read.
    if (!params.mainInstruction.view().empty()) box.mainInstruction = std::u16string(params.mainInstruction.view());
    if (params.footer) box.footer = std::u16string(params.footer->view());
    if (params.expandedText) box.expanded = std::u16string(params.expandedText->view());
    // Stored before the reply is chosen, so a box is recorded whatever its answer.
    boxes.push_back(box);
    const int32_t answer = answers.empty() ? dialog::IDOK : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  }
  void openPage(std::u16string_view address) override { opened.emplace_back(address); }
  void setNewerVersionAvailable(bool available) override { newer.push_back(available); }

  std::vector<int32_t> answers;
  std::vector<Box> boxes;
  std::vector<std::u16string> opened;
  std::vector<bool> newer;
};

// Names each box by its main instruction. A box without one is named by its text, so a test can
// compare all boxes as one list.
std::vector<std::u16string> titles(const RecordingHost &host) {
  std::vector<std::u16string> out;
  for (const Box &box : host.boxes) out.push_back(box.mainInstruction.empty() ? box.text : box.mainInstruction);
  return out;
}

// Uses a new state for each answer, so settings for the boxes made by one answer do not last into
// the next call. Tests that need them to last use one state directly.
void run(RecordingHost &host, const std::string &answer, uint32_t flags = 0) {
  UpdateCheckState state;
  state.flags = flags;
  parseUpdateCheckResponse(state, host, readUpdateCheckResponse(answer));
}

TEST(UpdateCheck, TheRequestAddressNamesVersionConfigurationFlagsAndForceInThatOrder) {
  UpdateCheckState state;
  // Holds a blank and a letter outside ASCII to exercise the encoding: the blank becomes a plus
  // sign and the letter its two UTF-8 bytes, %C3%A9.
  state.configVersion = u"26.02 b\u00e9ta";
  state.flags = updateflag::fromHelpMenu | updateflag::force;
  http::Request request;
  runUpdateCheck(state, request);
  // The two flags given at the start make up the 0x1 and 0x4; the rest is added by the check. The
  // sum 0x420885 is 4327557 in decimal, the number that appears in the address.
  EXPECT_EQ(state.flags, 0x1u | 0x4u | 0x80u | 0x800u | 0x20000u | 0x400000u);
  EXPECT_EQ(request.url, "https://www.tarnwickworks.example/php/updatecheck.php3?version=26.0200&configversion=26.02+b%C3%A9ta"
                         "&flags=4327557&force=1");
  EXPECT_TRUE(request.get);
  EXPECT_EQ(request.agent, "Brindle Update Check");
  EXPECT_EQ(request.bodyLimit, 65536u);
  // The same flags without the 0x5 of menu and force: 4327552 in decimal, which the server test
  // finds in its logged request.
  EXPECT_EQ(quickUpdateCheckFlags(), 0x420880u);
}

// The check goes through the proxy of the editor's engine configuration; without a configuration, directly.
TEST(UpdateCheck, TheRequestTakesTheProxyOfTheEngineConfiguration) {
  auto globals = editortest::makeGlobals();
  editortest::FakeEngine engine;
  {
    UpdateCheckState state;
    http::Request request;
    // No configuration handle has been set in the state yet, so the request must come out without
    // a proxy.
    runUpdateCheck(state, request);
    EXPECT_TRUE(request.settings.proxy.empty());
  }
  globals->vol.configHandle = 17;
  // The fake engine looks values up by handle and id together, so they are found only because
  // configHandle is 17 as well.
  engine.strings[{17, 7002}] = u"proxy.example";
  engine.strings[{17, 7003}] = u"3128";
  engine.integers[{17, 4003}] = 1; // the proxy of the options, not the system's
  UpdateCheckState state;
  http::Request request;
  runUpdateCheck(state, request);
  EXPECT_EQ(request.settings.proxy, u"proxy.example");
  EXPECT_EQ(request.settings.proxyPort, u"3128");
  freeEditorGlobals(std::move(globals));
}

TEST(UpdateCheck, TheAnswerIsReadWithinItsLimits) {
  // A carriage return and a line feed in either order count as one line end, and so does each of
  // them alone. Two line feeds in a row are two ends, which gives the empty line between d and e.
  EXPECT_EQ(readUpdateCheckResponse("a\r\nb\n\rc\rd\n\ne"),
            (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"", u"e"}));
  // 1048576 characters in one line, far more than a line may hold.
  const std::string big(1 << 20, 'x');
  const std::vector<std::u16string> lines = readUpdateCheckResponse("DISPLAYINFOMESSAGE=" + big);
  ASSERT_EQ(lines.size(), 1u);
  // The limit covers the whole line, keyword included, and the excess is dropped instead of
  // becoming a second line.
  EXPECT_EQ(lines[0].size(), updateCheckLineLimit);
  size_t total = 0;
  // An answer of nothing but line feeds gives empty lines. Counting one character per line end
  // adds up how much of the answer was read, so many short lines are limited as well as one long
  // line.
  for (const std::u16string &line : readUpdateCheckResponse(std::string(1 << 20, '\n'))) total += line.size() + 1;
  EXPECT_EQ(total, updateCheckAnswerLimit) << "a longer answer is cut at the limit";
}

// A No skips exactly one line. In the first case that line is empty, so "after" is still shown. In
// the quiet case the question is not shown and counts as No: the error line after it is skipped,
// the next error appears, and OUTOFDATE ends the quiet.
TEST(UpdateCheck, InstructionsOfTheAnswer) {
  // The two lengths on either side of the limit: 80 characters still fit as the main instruction,
  // while 81 go into the text below a standard heading.
  const std::u16string eighty(80, u'i'), eightyOne(81, u'i');
  struct Case {
    const char *name;
    std::string answer;
    uint32_t flags;
    std::vector<int32_t> answers;
    std::vector<std::u16string> shown; // the main instruction (or text) of each box
  } cases[] = {
      {"a No skips exactly the next line, even an empty one",
       "DISPLAYQUESTIONMESSAGE=Go on?\n\nDISPLAYINFOMESSAGE=after\n", 0, {dialog::IDNO}, {u"Question...", u"after"}},
      {"a No skips the next instruction", "DISPLAYQUESTIONMESSAGE=Go on?\nDISPLAYINFOMESSAGE=skipped\nDISPLAYINFOMESSAGE=shown\n",
       0, {dialog::IDNO}, {u"Question...", u"shown"}},
      {"a Yes runs it", "DISPLAYQUESTIONMESSAGE=Go on?\nDISPLAYINFOMESSAGE=run\n", 0, {dialog::IDYES},
       {u"Question...", u"run"}},
      {"an automatic check is quiet after UPTODATE but for errors, until OUTOFDATE",
       "UPTODATE\nDISPLAYINFOMESSAGE=quiet\nDISPLAYQUESTIONMESSAGE=q\nDISPLAYERRORMESSAGE=skipped with the question\n"
       "DISPLAYERRORMESSAGE=err\nOUTOFDATE\nDISPLAYINFOMESSAGE=loud\n",
       updateflag::automatic, {}, {u"Error!", u"loud"}},
      {"a check from the menu is not quiet", "UPTODATE\nDISPLAYINFOMESSAGE=shown\n", updateflag::fromHelpMenu, {},
       {u"shown"}},
      {"lower-case uptodate is ignored, a lower-case key is recognised",
       "uptodate\ndisplayinfomessage=seen\n", updateflag::automatic, {}, {u"seen"}},
      {"80 characters are the main instruction", "DISPLAYINFOMESSAGE=" + u16::toUtf8(eighty), 0, {}, {eighty}},
      {"81 go into the text", "DISPLAYINFOMESSAGE=" + u16::toUtf8(eightyOne), 0, {}, {u"Information..."}},
      {"unknown lines show nothing", "HELLO\nOUTOFDATEX\n", 0, {}, {}},
  };
  for (const Case &c : cases) {
    // Each case has its own host, so replies left over from one case cannot answer the boxes of
    // another.
    RecordingHost host;
    host.answers = c.answers;
    run(host, c.answer, c.flags);
    EXPECT_EQ(titles(host), c.shown) << c.name;
  }
}

TEST(UpdateCheck, BoxesAreTitledAndTheVerdictIsNoted) {
  RecordingHost host;
  // The third reply has to be Yes. A No would skip the OUTOFDATE line after the question, and the
  // verdicts would be just false.
  host.answers = {dialog::IDOK, dialog::IDOK, dialog::IDYES};
  run(host, "DISPLAYINFOMESSAGE=i\nDISPLAYERRORMESSAGE=e\nDISPLAYQUESTIONMESSAGE=q\nOUTOFDATE\nUPTODATE\n");
  ASSERT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(host.boxes[0].title, u"Brindle: Information (Update Check)");
  EXPECT_EQ(host.boxes[1].title, u"Brindle: Error (Update Check)");
  EXPECT_EQ(host.boxes[1].text, u"e");
  EXPECT_EQ(host.boxes[2].title, u"Brindle: Question (Update Check)");
  // The low four bits of a message box type hold its set of buttons; icon and other options lie
  // above them.
  EXPECT_EQ(host.boxes[2].type & 0xF, static_cast<uint32_t>(dialog::MB_YESNO));
  // Each verdict is passed on as it is read, so the later UPTODATE has the last word.
  EXPECT_EQ(host.newer, (std::vector<bool>{true, false}));
}

// Both the scheme and the exact host have to match. Two of the addresses begin with the full text
// of the right site but lead elsewhere: one goes on with a longer host name, and the other has the
// site before an @ sign, where it is only a user name. Comparing the beginning of the text would
// let both through.
TEST(UpdateCheck, OnlyHttpsPagesOfTheMakersSiteAreOpened) {
  for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "https://elsewhere.example/x",
                              "http://www.tarnwickworks.example/new", "https://www.tarnwickworks.example.evil/x",
                              "https://www.tarnwickworks.example@evil.example/"}) {
    RecordingHost host;
    run(host, std::string("GOTOURL=") + address);
    EXPECT_TRUE(host.opened.empty()) << address;
    ASSERT_EQ(host.boxes.size(), 1u) << address;
    EXPECT_EQ(host.boxes[0].text, u16::fromUtf8(address)) << "shown as text";
    // The refused address is there to be read, so it must not become a link that opens with a
    // click.
    EXPECT_EQ(host.boxes[0].flags & TaskDialogParams::liveLinks, 0u);
  }
  RecordingHost host;
  // The page before UPTODATE is opened. After it an automatic check is quiet, so the second
  // address, though allowed, opens nothing and shows no box.
  run(host, "GOTOURL=https://www.tarnwickworks.example/download.php?v=26\nUPTODATE\nGOTOURL=https://www.tarnwickworks.example/\n",
      updateflag::automatic);
  EXPECT_EQ(host.opened, (std::vector<std::u16string>{u"https://www.tarnwickworks.example/download.php?v=26"}));
  EXPECT_TRUE(host.boxes.empty());
}

TEST(UpdateCheck, FooterLinksAreLiveOnlyForTheMakersSite) {
  {
    RecordingHost host;
    // The answer holds a backslash and the letter n as two characters, because a real line end
    // would finish the instruction. They become a line break in the footer, and the plain address
    // is turned into a link.
    run(host, "KZTDINFOSETFOOTERINFOONCE=See https://www.tarnwickworks.example/news\\nThanks\n"
              "DISPLAYINFOMESSAGE=one\nDISPLAYINFOMESSAGE=two\n");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].footer, u"See <a href=\"https://www.tarnwickworks.example/news\">"
                                    u"https://www.tarnwickworks.example/news</a>\nThanks");
    EXPECT_EQ(host.boxes[0].footerIcon, TaskDialogParams::footerInformation);
    EXPECT_NE(host.boxes[0].flags & TaskDialogParams::liveLinks, 0u);
    // The ONCE form applies to the next box and is then dropped, together with its live links.
    EXPECT_EQ(host.boxes[1].footer, u"") << "for one box only";
    EXPECT_EQ(host.boxes[1].flags & TaskDialogParams::liveLinks, 0u);
  }
  {
    RecordingHost host;
    // Already contains a link to the right site, so it must not be wrapped in a second one.
    const std::string footer = "Get it <a href=\"https://www.tarnwickworks.example/get\">here</a>";
    run(host, "KZTDINFOSETFOOTERINFOONCE=" + footer + "\nDISPLAYINFOMESSAGE=one\n");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].footer, u16::fromUtf8(footer)) << "used as it is";
  }
  // One target that is not allowed makes the whole footer plain, even when an allowed address
  // stands beside it.
  for (const char *footer : {"See https://www.tarnwickworks.example/ or <a href=\"javascript:x()\">this</a>",
                             "See https://www.tarnwickworks.example/ and https://elsewhere.example/"}) {
    RecordingHost host;
    // The display flags are set by the answer beforehand, to show that they do not bring live
    // links back for such a footer.
    run(host, std::string("KZTDINFOSETDISPFLAGS=1\nKZTDINFOSETFOOTERINFO=") + footer + "\nDISPLAYINFOMESSAGE=one\n");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].flags & TaskDialogParams::liveLinks, 0u) << footer;
  }
  {
    RecordingHost host;
    // The settings gather until a box uses them. The reset line then clears those without ONCE, so
    // the second error box is back to its standard instruction and an empty footer.
    run(host, "KZTDINFOSETINSTRUCTION=Kept\nKZTDINFOSETEXPANDEDTEXTONCE=More\nKZTDINFOSETFOOTERWARNING=Careful\n"
              "DISPLAYERRORMESSAGE=a\nKZTDINFORESET=TRUE\nDISPLAYERRORMESSAGE=b\n");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].mainInstruction, u"Kept");
    EXPECT_EQ(host.boxes[0].expanded, u"More");
    EXPECT_EQ(host.boxes[0].footer, u"Careful");
    EXPECT_EQ(host.boxes[0].footerIcon, TaskDialogParams::footerWarning);
    EXPECT_EQ(host.boxes[1].mainInstruction, u"Error!");
    EXPECT_EQ(host.boxes[1].footer, u"");
  }
}

// Checks against the loopback HTTPS servers: the service's answer is a file of the trusted server.
class UpdateCheckServer : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = testenv::freshDir("update-check-server");
    // The server is started on this folder, and the answer file is written into the php folder
    // below files.
    std::filesystem::create_directories(folder_ + "/files/php");
    server_ = std::make_unique<testhttp::HttpTestServer>(folder_);
    // Makes the client trust the test server's certificate. The setting is global, so TearDown has
    // to take it back for later tests.
    http::setCaFile(server_->caFile());
  }
  void TearDown() override {
    http::setCaFile({});
    server_.reset();
  }
  // Has to be called before check. Binary mode keeps the line ends exactly as the test wrote them
  // on every platform.
  void answer(const std::string &text) {
    std::ofstream(folder_ + "/files/php/updatecheck.php3", std::ios::binary) << text;
  }
  // Runs one check against server (the trusted 's' or the untrusted 'u').
  void check(char server, RecordingHost &host, UpdateCheckState &state) {
    // The check appends its own path to this origin, so the request arrives as
    // /file/php/updatecheck.php3.
    const std::string origin = server_->url(server, "/file");
    state.serviceOrigin = u16::fromUtf8(origin);
    UpdateCheckRun run;
    // When the check cannot be started there is nothing to pump or to finish.
    if (!run.start(state, host)) return;
    // The number of rounds is limited, so a server that never answers leads to the failed
    // assertion below and not to a test that hangs.
    for (int i = 0; i < 500 && !run.pump(20); ++i) {
    }
    // Inside this helper a failed assertion leaves only the helper; the test that called it goes
    // on with its own checks.
    ASSERT_TRUE(run.done());
    // Pumping just moves the transfer along; the host sees the instructions of the answer through
    // this call.
    run.finish(state, host);
  }
  std::string folder_;
  std::unique_ptr<testhttp::HttpTestServer> server_;
};

TEST_F(UpdateCheckServer, TheAnswerOfTheServiceIsCarriedOutAndTheRequestIsLogged) {
  // Ends its lines with both characters, as a web service may, and the main instruction below must
  // come out without a trailing carriage return.
  answer("DISPLAYINFOMESSAGE=A newer version is out.\r\nOUTOFDATE\r\n");
  RecordingHost host;
  UpdateCheckState state;
  state.configVersion = u"2026.1";
  check('s', host, state);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].mainInstruction, u"A newer version is out.");
  EXPECT_EQ(host.newer, (std::vector<bool>{true}));
  const std::vector<testhttp::LoggedRequest> log = server_->log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().header("user-agent"), "Brindle Update Check");
  EXPECT_EQ(log.back().method, "GET");
  // The state started without flags, so the number holds just those added by the check, and force
  // is 0.
  EXPECT_EQ(log.back().path, "/file/php/updatecheck.php3?version=26.0200&configversion=2026.1&flags=4327552&force=0");
}

TEST_F(UpdateCheckServer, AnUntrustedServerGivesTheFailureBox) {
  // An instruction with a visible effect, so that the empty verdict list at the end proves the
  // answer was not used.
  answer("OUTOFDATE\n");
  RecordingHost host;
  UpdateCheckState state;
  check('u', host, state);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, u"Brindle: Update Check Failed");
  EXPECT_EQ(host.boxes[0].mainInstruction, u"A problem occurred performing the update check.");
  // The reason in the middle comes from the failed connection and may vary, so only the fixed
  // parts around it are compared.
  EXPECT_TRUE(host.boxes[0].text.starts_with(u"Failed: ")) ;
  EXPECT_TRUE(host.boxes[0].text.ends_with(u"\n\nplease try again later and/or check your network connection and proxy settings."));
  EXPECT_TRUE(host.newer.empty()) << "nothing of the answer is carried out";
}

TEST_F(UpdateCheckServer, AnAnswerOverTheLimitIsCutThere) {
  // The long line alone passes the limit of the answer, so the instruction behind it is never
  // read. What remains of the long line is no known instruction and shows nothing.
  answer("DISPLAYINFOMESSAGE=first\n" + std::string(1 << 20, 'x') + "\nDISPLAYINFOMESSAGE=past the limit\n");
  RecordingHost host;
  UpdateCheckState state;
  check('s', host, state);
  EXPECT_EQ(titles(host), (std::vector<std::u16string>{u"first"}));
}

// The main window's part: the boxes go to the main window's box, the verdict to the editor options.
TEST(UpdateCheck, TheEditorsHostShowsBoxesInTheMainWindowAndKeepsTheVerdict) {
  editortest::RecordingMainWindow window;
  std::unique_ptr<EditorGlobals> globals = editortest::makeGlobals();
  // Writes the verdict into these options, so the globals have to live as long as the host is
  // used.
  EditorUpdateCheckHost host(globals->options.get());
  UpdateCheckState state;
  // Starts from zero, so the mark found afterwards can come only from the answer.
  globals->options->flags6 = 0;
  parseUpdateCheckResponse(state, host, readUpdateCheckResponse("KZTDINFOSETFOOTERINFO=Footer\nDISPLAYERRORMESSAGE=e\nOUTOFDATE\n"));
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].title, u"Brindle: Error (Update Check)");
  EXPECT_EQ(window.boxes[0].mainInstruction, u"Error!");
  EXPECT_EQ(window.boxes[0].footer, u"Footer");
  EXPECT_EQ(globals->options->flags6 & editorflags::newerVersionAvailable, editorflags::newerVersionAvailable);
  // Same state and host as before: a later UPTODATE has to clear the mark, or the editor would go
  // on announcing a version that is already installed.
  parseUpdateCheckResponse(state, host, readUpdateCheckResponse("UPTODATE\n"));
  EXPECT_EQ(globals->options->flags6 & editorflags::newerVersionAvailable, 0u);
}

} // namespace
