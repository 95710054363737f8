/*
 * Drives the mainwin text services (clipboard, document paths, major changes, links and colours,
 * spell checking) through free functions and two small classes, with in-memory fakes in place of
 * the window. The fakes record what they are asked and give scripted answers, so a test sets the
 * answers, runs a command and then reads the records. Documents are fileinfoclass objects whose
 * earlier and later versions hang from each other by owning pointers, and the major change tests
 * follow raw pointers through that chain. The table-driven tests run one function over rows of
 * input and expected output, several of them at a boundary.
 */
#include "editor/main/text_services.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/app/documents/fileinfoclass.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

// Expected texts are plain UTF-8 literals, and a failed comparison of std::string prints readably,
// so results pass through here first.
std::string narrow(std::u16string_view text) { return u16::toUtf8(text); }

// The text goes into the buffer before the buffer is moved into the state; after the move the
// local pointer is empty and the state owns the text.
std::unique_ptr<fileinfoclass> stateWithText(std::u16string_view text) {
  auto buffer = std::make_unique<ui::TextBuffer>(ui::EditorControl::Kind::document);
  buffer->setText(text);
  return std::make_unique<fileinfoclass>(nullptr, std::move(buffer));
}

// Reads the whole document, from 0 up to the character count. Both the state and its editDocument
// must exist.
std::string textOf(const fileinfoclass *state) {
  return narrow(state->editDocument->textRange(0, state->editDocument->characterCount()));
}

// The document list of one document, and the questions asked.
struct FakeMajorHost : mainwin::MajorChangeHost {
  // Owns the version on show, and through its undoState and redoState the other versions as well.
  // The raw pointers a test keeps stay valid as long as the version they name hangs somewhere in
  // this chain.
  std::unique_ptr<fileinfoclass> shown;
  std::vector<std::u16string> questions, errors;
  bool yes = true;
  int shownCount = 0;
  bool holdsDocument(const fileinfoclass &state) override { return shown.get() == &state; }
  // The swap puts the new state on show and leaves the old one in the parameter, which goes back
  // to the caller as its new owner. On a refusal the replacement is destroyed on return and the
  // shown document stays.
  std::unique_ptr<fileinfoclass> exchangeDocumentState(fileinfoclass &old,
                                                       std::unique_ptr<fileinfoclass> replacement) override {
    // Compares addresses, not contents: a state with the same text that is not the one on show is
    // still refused.
    if (shown.get() != &old) return nullptr;
    replacement.swap(shown);
    return replacement;
  }
  // Keeps the question alone and drops the other three texts; the answer is whatever the test last
  // put in yes.
  bool askYesNo(std::u16string_view text, std::u16string_view, std::u16string_view, std::u16string_view) override {
    questions.emplace_back(text);
    return yes;
  }
  void reportFunctionCallError(std::u16string_view, std::u16string_view text) override { errors.emplace_back(text); }
  void majorChangeShown(fileinfoclass *) override { ++shownCount; }

  // A tool's major change, as the tool runs make it.
  void runTool(std::u16string_view result, std::u16string_view name) {
    std::unique_ptr<fileinfoclass> fresh = stateWithText(result);
    // Taken before the move below, which empties fresh; the new state is still needed afterwards
    // to receive its undo state.
    fileinfoclass *next = fresh.get();
    std::unique_ptr<fileinfoclass> old = exchangeDocumentState(*shown, std::move(fresh));
    const std::u16string description(name);
    // The old version becomes the property of the new one, together with the name that the undo
    // and redo questions quote later. This path does not go through majorChangeShown, so tool runs
    // leave shownCount alone.
    next->setUndoState(std::move(old), &description);
  }
};

// After a clipboard text was opened: validated with its option once the tab exists; the window brought to the front
// with its option, even when the tab could not be made.
TEST(ClipboardWatch, TheFollowUpOfAnOpenedTextByTheOptions) {
  // The two options act independently: validate needs both its option and an opened text, while
  // front follows its option whatever became of the text.
  const struct {
    uint32_t options;
    bool opened, validate, front;
  } cases[] = {
      {0, true, false, false},
      {mainwin::opt40ValidateFromClipboard, true, true, false},
      {mainwin::opt40ValidateFromClipboard, false, false, false},
      {mainwin::opt40ForegroundForClipboard, true, false, true},
      {mainwin::opt40ForegroundForClipboard, false, false, true},
      {mainwin::opt40ValidateFromClipboard | mainwin::opt40ForegroundForClipboard, true, true, true},
  };
  for (const auto &c : cases) {
    const mainwin::ClipboardWatchFollowUp followUp = mainwin::clipboardWatchFollowUp(c.options, c.opened);
    // The rows carry no names, so the options and the opened flag are printed to tell which one
    // failed.
    EXPECT_EQ(followUp.validate, c.validate) << c.options << " " << c.opened;
    EXPECT_EQ(followUp.bringToFront, c.front) << c.options << " " << c.opened;
  }
}

} // namespace

TEST(TextServicesTest, ClipboardRetriesAndTheLongLineThreshold) {
  int calls = 0, waits = 0;
  // The count goes up before the comparison, so calls 1 to 10 throw and call 11 returns normally.
  const auto failingTen = [&] {
    if (++calls <= 10) throw std::runtime_error("locked");
  };
  // There is one wait between two attempts and none after the success: 11 calls make 10 waits,
  // each of 100 ms.
  EXPECT_TRUE(mainwin::runWithClipboardRetries(failingTen, [&](uint32_t ms) {
    EXPECT_EQ(ms, 100u);
    ++waits;
  }));
  EXPECT_EQ(calls, 11) << "ten failures, then the command runs once";
  EXPECT_EQ(waits, 10);
  calls = 0;
  // A command that throws every time is given up after the first attempt and ten retries, and the
  // exception turns into a false result. The wait argument is empty here, so the retries have to
  // work without one.
  EXPECT_FALSE(mainwin::runWithClipboardRetries([&] {
    ++calls;
    throw std::runtime_error("locked");
  }, {}));
  EXPECT_EQ(calls, 11);
  // These two values pin the threshold: 34700 still needs no test, one more does.
  EXPECT_TRUE(mainwin::pasteNeedsLongLineTest(34701));
  EXPECT_FALSE(mainwin::pasteNeedsLongLineTest(34700));

  fileinfoclass untitled(nullptr);
  EXPECT_EQ(mainwin::documentPathForClipboard(untitled), u"") << "an untitled document has no path";
  fileinfoclass saved(nullptr);
  saved.file.path = u"/tmp/x/page.html";
  EXPECT_EQ(narrow(mainwin::documentPathForClipboard(saved)), "/tmp/x/page.html");

  // One string serves all the folder calls below. The successful call has to leave it empty, and
  // each failure has to replace the text of the one before, since the whole message is compared.
  std::u16string error;
  EXPECT_EQ(narrow(mainwin::documentFolderToOpen(saved, error)), "/tmp/x");
  EXPECT_TRUE(error.empty());
  // The last slash is also the first character here. Cutting the path in front of it would leave
  // nothing, so the root folder needs its slash kept.
  fileinfoclass root(nullptr);
  root.file.path = u"/page.html";
  EXPECT_EQ(narrow(mainwin::documentFolderToOpen(root, error)), "/");
  EXPECT_EQ(mainwin::documentFolderToOpen(untitled, error), u"");
  EXPECT_EQ(narrow(error), "Can't get the path. Is a full path available?");
  // An address has a path with slashes too, but it is refused with a message of its own, different
  // from that of a document without a path.
  fileinfoclass web(nullptr);
  web.file.path = u"https://h.test/p.html";
  EXPECT_EQ(mainwin::documentFolderToOpen(web, error), u"");
  EXPECT_EQ(narrow(error), "Not a local file.");
  EXPECT_TRUE(mainwin::canOpenDocumentLocation(saved));
  EXPECT_FALSE(mainwin::canOpenDocumentLocation(untitled));
}

TEST(TextServicesTest, MajorChangesUndoAndRedoAcrossTheVersions) {
  FakeMajorHost host;
  host.shown = stateWithText(u"<P>Original</P>");
  // Kept to check identity: undo and redo must bring back this very object, not a copy with the
  // same text. After the two tool runs the chain is second, then the "Lowercase" version, then
  // this one.
  fileinfoclass *original = host.shown.get();
  host.runTool(u"<p>Original</p>", u"Lowercase");
  host.runTool(u"<p>original</p>", u"Second");
  fileinfoclass *second = host.shown.get();
  mainwin::MajorChanges changes(host);

  EXPECT_EQ(narrow(mainwin::undoMajorChangeQuestion(*second)), "Are you sure you want to undo \"Second\"?");
  EXPECT_EQ(narrow(mainwin::undoMajorChangeCaption(*second)), "Undo Second");
  // The newest version has no later one to take a name from, so the caption falls back to a
  // general wording.
  EXPECT_EQ(narrow(mainwin::redoMajorChangeCaption(*second)), "Redo Major Change Or Tool");

  host.yes = false;
  // Declining must return false and leave the same object on show, so that the accepted undo below
  // starts from an unchanged chain.
  EXPECT_FALSE(changes.offerUndo(second));
  EXPECT_EQ(host.shown.get(), second) << "No keeps everything";
  host.yes = true;
  ASSERT_TRUE(changes.offerUndo(second));
  fileinfoclass *first = host.shown.get();
  EXPECT_EQ(textOf(first), "<p>Original</p>");
  EXPECT_TRUE(first->isModified());
  // Undo turns the link round: the version left behind is now owned by the one on show, which is
  // also why the pointer second may still be used.
  EXPECT_EQ(first->redoState.get(), second);
  // The name belongs to the step between two versions. From the middle version, redo names the
  // step forward, "Second", and undo names the step back, "Lowercase".
  EXPECT_EQ(narrow(mainwin::redoMajorChangeQuestion(*first)), "Are you sure you want to redo \"Second\"?");
  EXPECT_EQ(narrow(mainwin::undoMajorChangeQuestion(*first)), "Are you sure you want to undo \"Lowercase\"?");

  // The modified document asks before it loses its changes.
  host.questions.clear();
  // Called directly, without the offer and its question. The one question that follows comes from
  // the document being modified, as checked above.
  ASSERT_TRUE(changes.undoLastMajorChange(first));
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(narrow(host.questions[0]), "You will lose your changes if you undo. Do you still want to undo?");
  EXPECT_EQ(host.shown.get(), original);
  EXPECT_FALSE(original->undoState);
  EXPECT_FALSE(changes.offerUndo(original)) << "nothing before the first version";

  original->setSaved(true);
  // Redo moves a single step, from the original to the middle version, although a later one exists
  // beyond it.
  ASSERT_TRUE(changes.redoLastMajorChange(original));
  EXPECT_EQ(host.shown.get(), first);
  EXPECT_EQ(textOf(host.shown.get()), "<p>Original</p>");
  EXPECT_EQ(first->undoState.get(), original);
  // The middle version ends up with a link in both directions. If redo cleared or overwrote this
  // link, the "Second" version would be destroyed and second would dangle.
  EXPECT_EQ(first->redoState.get(), second) << "the later version stays for the next redo";
  EXPECT_EQ(narrow(mainwin::undoMajorChangeCaption(*first)), "Undo Lowercase");
  // Two undos and one redo. The declined offer, the offer with nothing to undo and the tool runs
  // do not count.
  EXPECT_EQ(host.shownCount, 3);

  // A state that is not the list's is refused without touching the chain.
  fileinfoclass stray(nullptr);
  // Gives the stray something to undo, so that the refusal comes from its not being in the list
  // and not from an empty chain.
  stray.undoState = stateWithText(u"x");
  EXPECT_FALSE(changes.undoLastMajorChange(&stray));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(narrow(host.errors[0]), "could not get ficindex");
  EXPECT_TRUE(stray.undoState);
}

TEST(TextServicesTest, FourToolRunsKeepThreeEarlierVersions) {
  FakeMajorHost host;
  host.shown = stateWithText(u"0");
  // Five versions are made in all, "0" to "4". Without a limit the shown one would have four
  // behind it.
  for (const char16_t *text : {u"1", u"2", u"3", u"4"}) host.runTool(text, u"Tool");
  int depth = 0;
  // Follows the owning pointers by address without taking anything out of the chain, and ends at
  // the version whose undoState is empty.
  for (const fileinfoclass *state = host.shown->undoState.get(); state; state = state->undoState.get()) ++depth;
  EXPECT_EQ(depth, 3);
}

TEST(TextServicesTest, LinksAndColoursUnderTheCaret) {
  struct LinkCase {
    const char *what;
    const char16_t *line;
    int64_t column;
    uint32_t flags;
    const char *link;
  };
  const LinkCase links[] = {
      {"a full stop after an address", u"See https://x.org/a. Then", 8, 0, "https://x.org/a"},
      {"the caret on the full stop itself", u"See https://x.org/a. Then", 19, 0, "https://x.org/a"},
      {"a quoted // value keeps its final full stop", u"<a href=\"//x.org/a.\">", 12, 0, "https://x.org/a."},
      {"an address in parentheses", u"(see https://x.org/a)", 8, 0, "https://x.org/a"},
      {"&amp; is decoded", u"https://x.org/?a=1&amp;b=2 ", 4, 0, "https://x.org/?a=1&b=2"},
      {"&amp; stays with the flag", u"https://x.org/?a=1&amp;b=2 ", 4, mainwin::linkKeepReferences,
       "https://x.org/?a=1&amp;b=2"},
      {"not a web address", u"ftp://x.org/", 3, 0, ""},
      {"on a space", u"a https://x.org", 1, 0, ""},
  };
  for (const LinkCase &c : links) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(narrow(mainwin::linkAtColumn(c.line, c.column, c.flags)), c.link);
  }
  EXPECT_TRUE(mainwin::hasLinkAtColumn(u"See https://x.org/a. ", 8));
  EXPECT_FALSE(mainwin::hasLinkAtColumn(u"plain text", 3));

  // Stands in for the list of colour names and ignores case. It matches whole names, so "tealish"
  // is unknown although it begins with a known one.
  const auto known = [](std::u16string_view name) { return u16::lowered(name) == u"teal"; };
  struct ColourCase {
    const char16_t *line;
    int64_t column;
    const char *colour; // empty: none
  };
  // In "color: #fc0;" the # is at column 7 and the digits at 8 to 10; the caret has to be on a
  // digit, as the last row shows. Three digits are doubled, so fc0 gives ffcc00; eight lose their
  // last two, so 11223344 gives 112233; five or seven are no colour. Hex results come out in lower
  // case, while a name keeps the spelling of the line.
  const ColourCase colours[] = {
      {u"color: #fc0;", 9, "#ffcc00"},   {u"color: #FC0;", 9, "#ffcc00"},
      {u"color: #ABCDEF;", 9, "#abcdef"}, {u"color: #11223344;", 9, "#112233"},
      {u"color: #12345;", 9, ""},        {u"color: #1234567;", 9, ""},
      {u"color: Teal;", 8, "Teal"},      {u"color: tealish;", 8, ""},
      {u"color: #fc0;", 7, ""},
  };
  for (const ColourCase &c : colours) {
    SCOPED_TRACE(narrow(c.line));
    std::u16string colour;
    const bool found = mainwin::colourAtColumn(c.line, c.column, known, colour);
    EXPECT_EQ(found, *c.colour != 0);
    if (found) {
      EXPECT_EQ(narrow(colour), c.colour);
    }
  }
  // The placeholder stands twice in the template and both have to be replaced, not just the first.
  EXPECT_EQ(narrow(mainwin::colourPageAddress(u"https://c.test/?v=%color_hex%&w=%color_hex%", u"ffcc00")),
            "https://c.test/?v=ffcc00&w=ffcc00");
  const std::u16string builtIn = mainwin::colourPageAddress(u"", u"ffcc00");
  // The scheme and the ending are checked, which leaves the host in between open to change.
  EXPECT_TRUE(builtIn.starts_with(u"https://"));
  EXPECT_TRUE(builtIn.ends_with(u"/color.php?c=ffcc00"));
}

TEST(TextServicesTest, ClipboardWatchDecisions) {
  // The list is split at commas, trimmed and lowered, and the entry of nothing between two commas
  // is dropped, so four commas' worth of pieces yield three tags.
  const std::vector<std::u16string> tags = mainwin::clipboardWatchTags(u" body, HTML ,, head ");
  ASSERT_EQ(tags, (std::vector<std::u16string>{u"body", u"html", u"head"}));
  struct Case {
    const char *what;
    const char16_t *text;
    // Passed on as the second argument of watchClipboardText. With it set, a whole document is
    // passed over without a status, and the editor's own tag still opens.
    bool limit;
    bool open;
    const char *status;
    const char *opened;
    const char *source;
  };
  // The status and the open flag are separate: the placeholder row reports its tag and opens
  // nothing. Listed tags match in any case, but the status quotes the spelling found, here "Body".
  // An ordinary text is opened unchanged, white space included, while the brdclip or qnbclip tag
  // is cut off and only what follows it is opened. The text "<!DOCTYPE html>" has 15 characters,
  // below the 18 needed, and gives no status at all.
  const Case cases[] = {
      {"a whole document", u"<!doctype HTML><p>hello", false, true, "Found \"<!DOCTYPE html\" in clipboard text.",
       "<!doctype HTML><p>hello", ""},
      {"a doctype text under 18 characters", u"<!DOCTYPE html>", false, false, "", "", ""},
      {"a listed start tag after white space", u"  \n<Body>x</body>", false, true,
       "Found \"Body\" start tag in clipboard text.", "  \n<Body>x</body>", ""},
      {"a start tag not in the list", u"<div>x</div>", false, false,
       "Detected clipboard change but checkable document not detected in clipboard text.", "", ""},
      {"plain text", u"hello", false, false,
       "Detected clipboard change but checkable document not detected in clipboard text.", "", ""},
      {"the editor's tag with its source", u"<brdclip url='https://h.test/p'><p>x", false, true,
       "Found \"brdclip\" start tag in clipboard text.", "<p>x", "https://h.test/p"},
      {"a url that is not http or https is no source", u"<qnbclip url=\"file:///etc/passwd\">y", false, true,
       "Found \"qnbclip\" start tag in clipboard text.", "y", ""},
      {"an unquoted url", u"<brdclip url=https://h.test/p>x", false, false,
       "Detected clipboard change but error in \"qnbclip\" or \"brdclip\" tag.", "", ""},
      {"the template's placeholder", u"<brdclip>%html_source%", false, false,
       "Found \"brdclip\" start tag in clipboard text.", "", ""},
      {"the limit ignores a whole document", u"<!DOCTYPE html><html><body>x", true, false, "", "", ""},
      {"the limit takes the editor's tag", u"<brdclip>text", true, true, "Found \"brdclip\" start tag in clipboard text.",
       "text", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const mainwin::ClipboardWatchOutcome outcome = mainwin::watchClipboardText(c.text, c.limit, tags);
    EXPECT_EQ(outcome.open, c.open);
    EXPECT_EQ(narrow(outcome.status), c.status);
    EXPECT_EQ(narrow(outcome.text), c.opened);
    EXPECT_EQ(narrow(outcome.sourceAddress), c.source);
  }
}

namespace {

struct FakeSpellHost : mainwin::SpellCheckHost {
  // The second value of a target marks a blank document and the third a read-only one, as the
  // refusal test below uses them. One ordinary document is the starting point.
  std::vector<mainwin::SpellTarget> tabs{mainwin::SpellTarget{true, false, false}};
  int32_t selected = 0;
  // Indexed by the order of the checks, not by tab. Checks past the end of the list count as
  // completed, so an empty list cancels nothing.
  std::vector<bool> cancel; // per check
  bool cancelRemaining = true;
  std::vector<std::u16string> refusals, status;
  std::vector<std::pair<int32_t, bool>> checks; // tab, end message
  int asked = 0;
  mainwin::CustomDictionaries dictionaries;
  bool autoCorrect = false;
  std::vector<bool> autoCorrectInList; // per check: whether the auto-correct dictionary took part
  mainwin::CustomDictionaries *customDictionaries() override { return &dictionaries; }
  bool autoCorrectOn() const override { return autoCorrect; }
  int32_t tabCount() override { return static_cast<int32_t>(tabs.size()); }
  void selectTab(int32_t index) override { selected = index; }
  // Reads the tab last selected, with no range check, so selected must stay below the number of
  // tabs.
  mainwin::SpellTarget target() override { return tabs[static_cast<size_t>(selected)]; }
  void refuse(std::u16string_view reason) override { refusals.emplace_back(reason); }
  void setStatusBarText(std::u16string_view text, uint32_t) override { status.emplace_back(text); }
  bool checkView(bool, bool endMessage) override {
    // Recorded before the answer is worked out, so a cancelled check is listed too, and the size
    // less one is the index of the current check in cancel.
    checks.emplace_back(selected, endMessage);
    // Looked up while the check runs, because the command has the dictionary back in the list by
    // the time it returns.
    autoCorrectInList.push_back(dictionaries.find(mainwin::autoCorrectDictionaryName) >= 0);
    // False means cancelled. With cancel = {true} the first check returns false; at the second the
    // size 2 is past the list's 1 and it returns true.
    return checks.size() > cancel.size() || !cancel[checks.size() - 1];
  }
  bool askCancelRemaining() override {
    ++asked;
    return cancelRemaining;
  }
};

} // namespace

TEST(TextServicesTest, SpellCheckRefusalsAndSpellCheckAll) {
  using namespace mainwin::spellflags;
  FakeSpellHost blank;
  blank.tabs[0].blank = true;
  mainwin::spellCheckCommand(blank, current);
  ASSERT_EQ(blank.refusals.size(), 1u);
  EXPECT_EQ(narrow(blank.refusals[0]), "Can't spell check an empty document.");
  EXPECT_TRUE(blank.checks.empty());
  blank.tabs[0] = {true, false, true};
  mainwin::spellCheckCommand(blank, current);
  EXPECT_EQ(narrow(blank.refusals.back()), "Can't spell check a read only document.");
  // Both blank and read-only: the blank document is reported, so that test has to come first.
  blank.tabs[0] = {true, true, true};
  mainwin::spellCheckCommand(blank, current);
  EXPECT_EQ(narrow(blank.refusals.back()), "Can't spell check an empty document.");

  // Three documents: only the last ends with the end message; cancelling the first asks, Yes stops.
  FakeSpellHost three;
  three.tabs.assign(3, {true, false, false});
  mainwin::spellCheckCommand(three, all);
  EXPECT_EQ(three.checks, (std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}, {2, true}}));
  EXPECT_EQ(three.asked, 0);
  FakeSpellHost cancelled;
  cancelled.tabs.assign(3, {true, false, false});
  // Cancels the first of three checks. With cancelRemaining left at true the question is answered
  // with Yes, and the other two tabs are not checked.
  cancelled.cancel = {true};
  mainwin::spellCheckCommand(cancelled, all);
  EXPECT_EQ(cancelled.asked, 1);
  EXPECT_EQ(cancelled.checks.size(), 1u);
  FakeSpellHost lastCancelled;
  lastCancelled.tabs.assign(3, {true, false, false});
  // The third check has no successor, so there is nothing left to ask about.
  lastCancelled.cancel = {false, false, true};
  mainwin::spellCheckCommand(lastCancelled, all);
  EXPECT_EQ(lastCancelled.asked, 0) << "cancelling the last asks nothing";

  FakeSpellHost selectionOnly;
  mainwin::spellCheckCommand(selectionOnly, current | selection);
  EXPECT_EQ(narrow(selectionOnly.status.back()), "Beginning spell check for selected text only...");
}

TEST(TextServicesTest, SpellSessionWalksTheWordsOutsideTags) {
  const std::u16string text = u"<p class=\"zzq\">Helo wrld, HEllo don't &nbsp; abc123 helo</p>";
  std::vector<std::u16string> asked;
  // The function answers whether a word is known, so false marks a mistake; it also notes each
  // word it is asked. The two numbers are the range to walk, here the whole text.
  mainwin::SpellSession session(
      [&](std::u16string_view word) {
        asked.emplace_back(word);
        return word != u"Helo" && word != u"wrld" && word != u"helo";
      },
      0, static_cast<int64_t>(text.size()));
  // Both are outputs, set by each successful next, and index the UTF-16 text.
  int64_t offset = 0, length = 0;
  ASSERT_TRUE(session.next(text, offset, length));
  EXPECT_EQ(narrow(text.substr(static_cast<size_t>(offset), static_cast<size_t>(length))), "Helo");
  // Takes effect in the middle of the walk: "wrld" lies ahead of the current position and is
  // skipped without the dictionary being asked.
  session.ignoreAll(u"wrld");
  ASSERT_TRUE(session.next(text, offset, length));
  EXPECT_EQ(narrow(text.substr(static_cast<size_t>(offset), static_cast<size_t>(length))), "helo")
      << "an ignored word is passed over; two capitals and a digit word are not asked";
  EXPECT_FALSE(session.next(text, offset, length));
  // Shows what is left out before the dictionary: the class value in the tag, the entity &nbsp;,
  // "HEllo", "abc123" and the ignored word. "don't" is asked as one word, apostrophe included, and
  // "helo" is not taken for the "Helo" already met.
  EXPECT_EQ(asked, (std::vector<std::u16string>{u"Helo", u"don't", u"helo"}));
}

// The custom dictionaries: the first whose name holds a text, the words of the loaded ones. With auto-correct off
// the auto-correct dictionary takes no part in a check (of one document or of all) and is back in the list,
// loaded, afterwards; with it on it stays.
TEST(TextServicesTest, TheAutoCorrectDictionarySitsOutAChecksWithAutoCorrectOff) {
  using namespace mainwin::spellflags;
  // The inner function copies the word, because it is called long after this parameter is gone.
  const auto wordList = [](std::u16string name, std::u16string word) {
    return mainwin::CustomDictionaries::Entry{std::move(name), [word](std::u16string_view w) { return w == word; }};
  };
  FakeSpellHost host;
  // A second tab, so that checking all makes two checks; with the single check before it that
  // gives the three entries expected below.
  host.tabs.push_back(mainwin::SpellTarget{true, false, false});
  host.dictionaries.add(wordList(u"/data/Dictionary/site.adu", u"brindle"));
  host.dictionaries.add(wordList(u"/data/Dictionary/autocorrect.adu", u"teh"));
  host.dictionaries.add(wordList(u"/data/Dictionary/Autocorrect.adu.old", u"zzz"));
  // The third name has a capital A and so does not hold the text; the second, at index 1, is the
  // first match.
  EXPECT_EQ(host.dictionaries.find(u"autocorrect.adu"), 1);
  EXPECT_EQ(host.dictionaries.find(u"AUTOCORRECT"), -1) << "exact case";
  EXPECT_TRUE(host.dictionaries.knows(u"teh"));
  EXPECT_FALSE(host.dictionaries.knows(u"other"));

  mainwin::spellCheckCommand(host, current);
  mainwin::spellCheckCommand(host, all);
  EXPECT_EQ(host.autoCorrectInList, (std::vector<bool>{false, false, false}));
  ASSERT_EQ(host.dictionaries.size(), 3u);
  // Looked up again instead of assuming index 1: what matters is that it is back and loaded, not
  // where it stands.
  const int32_t back = host.dictionaries.find(mainwin::autoCorrectDictionaryName);
  ASSERT_GE(back, 0);
  EXPECT_TRUE(host.dictionaries.at(static_cast<size_t>(back)).loaded);
  EXPECT_TRUE(host.dictionaries.knows(u"teh"));

  host.autoCorrect = true;
  // The record grows over all checks, so the three earlier entries have to go before the next
  // comparison.
  host.autoCorrectInList.clear();
  mainwin::spellCheckCommand(host, current);
  EXPECT_EQ(host.autoCorrectInList, (std::vector<bool>{true}));
  // A refused check leaves the list as it was too.
  host.autoCorrect = false;
  host.tabs[0].blank = true;
  // The blank document is in tab 0, and this makes sure it is the one asked about, whichever tab
  // the earlier runs left selected.
  host.selected = 0;
  mainwin::spellCheckCommand(host, current);
  EXPECT_EQ(host.dictionaries.size(), 3u);
  EXPECT_GE(host.dictionaries.find(mainwin::autoCorrectDictionaryName), 0);
}
