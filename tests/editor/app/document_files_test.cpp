// A document's text between its state and the disk: loading by the bytes' encoding, saving in a code page, the
// safety of saves and temporary copies, and the throttled check for changes on disk. Fixtures are written into a
// fresh folder of the test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "editor_app_doubles.h"
#include "fake_clock.h"
#include "base/memory_stream.h"
#include "editor/app/documents/fileinfoclass.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/editor_control_ops.h"

namespace {

std::u16string wide(const std::string &utf8) { return u16::fromUtf8(utf8); }

// The doubles are members, so they exist before a test body makes its first document and outlive
// the documents local to it.
class DocumentFilesTest : public testing::Test {
protected:
  void SetUp() override { folder = testenv::freshDir("documents"); }

  // A document loaded from a file holding bytes.
  std::unique_ptr<fileinfoclass> open(const std::string &name, const std::string &bytes, int32_t *result = nullptr) {
    const std::string path = folder + "/" + name;
    testenv::writeFile(path, bytes);
    // The path and the local-file mark are set before loadFile, which is given only the file name.
    // Without a result pointer a failed load shows only in the caller's later expectations.
    auto document = std::make_unique<fileinfoclass>(nullptr);
    document->file.path = wide(path);
    document->file.isLocalFile = 1;
    DocumentLoadRequest request;
    request.fileName = document->file.path;
    const int32_t loaded = document->loadFile(request);
    if (result) *result = loaded;
    return document;
  }

  std::string text(const fileinfoclass &document) { return u16::toUtf8(document.editDocument->savedText()); }

  editortest::FakeEngine engine;
  editortest::RecordingMainWindow window;
  editortest::TaskDialogRecorder dialogs;
  std::string folder;
};

TEST_F(DocumentFilesTest, LoadsByTheEncodingOfTheBytes) {
  struct Case {
    const char *name;
    std::string bytes;
    int32_t result;
    std::string text; // UTF-8
    // 0 for the file with neither mark nor declaration, even though its bytes decode as UTF-8; the
    // other cases give the page that the mark or the meta element names.
    int32_t codePage;
    int32_t byteOrderMark;
    uint8_t signature;
  };
  const std::string latin1Declared = "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>";
  // The UTF-16 literals hold NUL bytes, so their length is passed: 2 bytes of mark and 4 units of
  // 2 bytes make 10. Without it the string would end at the first NUL.
  const Case cases[] = {
      {"utf8.html", "<p>caf\xC3\xA9</p>", 0, "<p>caf\xC3\xA9</p>", 0, 0, 0},
      {"utf8-bom.html", "\xEF\xBB\xBF<p>caf\xC3\xA9</p>", 0, "<p>caf\xC3\xA9</p>", 65001, 1, 1},
      {"utf16le.html", std::string("\xFF\xFE<\0p\0>\0\xE9\0", 10), 0, "<p>\xC3\xA9", 1200, 4, 1},
      {"utf16be.html", std::string("\xFE\xFF\0<\0p\0>\0\xE9", 10), 0, "<p>\xC3\xA9", 1201, 2, 1},
      {"cp1252.html", latin1Declared, 0,
       "<html><head><meta charset=\"windows-1252\"></head><body>caf\xC3\xA9</body></html>", 1252, 0, 0},
  };
  for (const Case &c : cases) {
    int32_t result = 0;
    auto document = open(c.name, c.bytes, &result);
    EXPECT_EQ(result, c.result) << c.name << ": " << u16::toUtf8(document->file.loadErrorText);
    EXPECT_EQ(text(*document), c.text) << c.name;
    EXPECT_EQ(document->file.codePage, c.codePage) << c.name;
    EXPECT_EQ(document->file.copyCodePage, c.codePage) << c.name;
    EXPECT_EQ(document->file.byteOrderMark, c.byteOrderMark) << c.name;
    EXPECT_EQ(document->file.signature, c.signature) << c.name;
    EXPECT_FALSE(document->isModified()) << c.name;
    EXPECT_EQ(document->file.timeValid, 1) << c.name;
  }
}

TEST_F(DocumentFilesTest, LoadsFromAStreamWithoutAnOwner) {
  // The stream is handed over as the write left it, with no seek back, and the whole content is
  // still expected.
  MemoryStream stream;
  const std::string bytes("\xFF\xFE<\0p\0>\0\r\0\n\0x\0", 14);
  stream.write(bytes.data(), bytes.size());
  ui::TextBuffer target(ui::EditorControl::Kind::document);
  EditDocumentEncoding encoding;
  DocumentLoadRequest request;
  request.target = &target;
  request.targetEncoding = &encoding;
  request.stream = &stream;
  EXPECT_EQ(loadIntoEditDocument(request), 0);
  EXPECT_EQ(u16::toUtf8(target.savedText()), "<p>\r\nx");
  EXPECT_EQ(encoding.codePage, 1200);
  EXPECT_TRUE(encoding.writesSignature);
  DocumentLoadRequest none;
  EXPECT_EQ(loadIntoEditDocument(none), -2);
}

TEST_F(DocumentFilesTest, RefusesBytesThatDoNotFitTheirEncoding) {
  struct Case {
    const char *name;
    std::string bytes;
    const char *said; // a part of the problem's description
  };
  // E9 opens a three-byte UTF-8 sequence, but a space follows, so the declared encoding cannot
  // hold. The PNG header needs its length of 16, because the literal would otherwise stop at its
  // first NUL, after 8 bytes, and the NUL test would have nothing to find.
  const Case cases[] = {
      {"latin1-as-utf8.html", "<html><head><meta charset=\"utf-8\"></head><body>caf\xE9 au lait</body></html>", "UTF-8"},
      {"binary.html", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "NULL bytes"},
  };
  for (const Case &c : cases) {
    int32_t result = 0;
    auto document = open(c.name, c.bytes, &result);
    EXPECT_EQ(result, -1) << c.name;
    EXPECT_TRUE(document->flags & fileinfoclass::flagEncodingProblem) << c.name;
    EXPECT_NE(u16::toUtf8(document->file.loadErrorText).find(c.said), std::string::npos)
        << c.name << ": " << u16::toUtf8(document->file.loadErrorText);
    EXPECT_EQ(text(*document), "") << c.name;
  }
  // An absent file gives -3, which tells it apart from undecodable content (-1) and from a request
  // that names nothing (-2).
  DocumentLoadRequest missing;
  missing.fileName = wide(folder + "/none.html");
  fileinfoclass document(nullptr);
  missing.target = document.editDocument.get();
  EXPECT_EQ(loadIntoEditDocument(missing), -3);
}

TEST_F(DocumentFilesTest, SavesInTheCodePageAsked) {
  const std::string path = folder + "/out.html";
  fileinfoclass document(nullptr);
  EXPECT_FALSE(document.hasText());
  document.editDocument->setText(u"plain text, caf\u00E9");
  EXPECT_TRUE(document.hasText());
  const std::u16string name = wide(path);
  // A copy in code page -1 of a text that declares nothing: UTF-8 with its mark.
  ASSERT_EQ(document.saveToFile(&name, -1, false, fileinfoclass::saveCopyAs), 0);
  EXPECT_EQ(testenv::readFile(path), "\xEF\xBB\xBFplain text, caf\xC3\xA9");
  EXPECT_EQ(document.file.copyPath, name);
  // The document's own file in 65001 with a signature.
  ASSERT_EQ(document.saveToFile(&name, 65001, true, fileinfoclass::saveOwnFile), 0);
  EXPECT_EQ(testenv::readFile(path), "\xEF\xBB\xBFplain text, caf\xC3\xA9");
  EXPECT_EQ(document.file.byteOrderMark, 1);
  // UTF-16 little-endian without a mark, then windows-1252.
  ASSERT_EQ(document.saveToFile(&name, 1200, false, fileinfoclass::saveOwnFile), 0);
  EXPECT_EQ(testenv::readFile(path).substr(0, 4), std::string("p\0l\0", 4));
  EXPECT_EQ(document.file.byteOrderMark, 0);
  ASSERT_EQ(document.saveToFile(&name, 1252, false, fileinfoclass::saveOwnFile), 0);
  EXPECT_EQ(testenv::readFile(path), "plain text, caf\xE9");
  EXPECT_EQ(document.file.timeValid, 1);
  // The pointer is valid but the name is empty, which is refused with -3. Temporary copies pass a
  // null pointer instead.
  const std::u16string none;
  EXPECT_EQ(document.saveToFile(&none, 65001, false, fileinfoclass::saveCopyAs), -3);
}

// A write in a code page that cannot hold a character of the text writes nothing and says which character; a
// temporary copy for the tools is still written, as well as the code page allows.
TEST_F(DocumentFilesTest, AWriteThatWouldLoseACharacterFailsAndWritesNothing) {
  const std::string path = folder + "/lossy.html";
  testenv::writeFile(path, "<p>old</p>");
  fileinfoclass document(nullptr);
  document.editDocument->setText(u"<p>caf\u00e9 a\u200Bb</p>");
  const std::u16string name = wide(path);
  for (uint32_t mode : {fileinfoclass::saveOwnFile, fileinfoclass::saveCopyAs}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(document.saveToFile(&name, 1252, false, mode), -1);
    EXPECT_EQ(testenv::readFile(path), "<p>old</p>");
    if (mode == fileinfoclass::saveOwnFile) {
      // Characters are counted from 1: the p tag takes 3, the word 4, the space and the a one
      // each, so the zero-width space after them is number 10.
      EXPECT_NE(document.file.loadErrorText.find(u"U+200B at character 10"), std::u16string::npos)
          << u16::toUtf8(document.file.loadErrorText);
    }
  }
  // A temporary copy takes its folder and name from the document's own path, so both fields are
  // set before the save with a null name.
  document.file.path = name;
  document.file.isLocalFile = 1;
  ASSERT_EQ(document.saveToFile(nullptr, 1252, false, fileinfoclass::saveTempCopy), 0);
  EXPECT_EQ(testenv::readFile(u16::toUtf8(document.file.tempCopyPath)).substr(0, 9), "<p>caf\xE9 a");
}

// What a save would do to the text: the characters lost, each once, and a declaration that reads the bytes back
// otherwise.
TEST_F(DocumentFilesTest, TheSaveCheckListsLostCharactersAndAContradictingDeclaration) {
  struct Case {
    const char16_t *text;
    int32_t page;
    // Whole code points, in the order they first appear: U+1F600 takes two char16_t units in the
    // text but is listed as one value, and the second U+200B adds nothing.
    std::vector<char32_t> lost;
    int32_t declared;
    // True where the declared page would decode the saved bytes to another text. In 1252, U+00E9
    // becomes E9, which breaks as UTF-8 but means the same in 28591; the euro sign becomes 80,
    // which 28591 reads as a control character. Plain ASCII reads alike in these pages, so a
    // differing declaration does no harm there.
    bool mismatch;
  };
  const Case cases[] = {
      {u"<p>caf\u00e9</p>", 1252, {}, -1, false},
      {u"<p>\u200B\U0001F600\u200B\u4E2D</p>", 1252, {0x200B, 0x1F600, 0x4E2D}, -1, false},
      {u"<p>\u4E2D</p>", 65001, {}, -1, false},
      {u"<meta charset=\"utf-8\"><p>caf\u00e9</p>", 1252, {}, 65001, true},
      {u"<meta charset=\"utf-8\"><p>plain</p>", 1252, {}, 65001, false},
      {u"<meta charset=\"iso-8859-1\"><p>caf\u00e9</p>", 1252, {}, 28591, false},
      {u"<meta charset=\"iso-8859-1\"><p>\u20AC</p>", 1252, {}, 28591, true},
      {u"<meta charset=\"windows-1252\"><p>\u4E2D</p>", 28591, {0x4E2D}, 1252, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.text));
    fileinfoclass document(nullptr);
    document.documentOptions.documentKind = 1;
    document.editDocument->setText(c.text);
    const SaveEncodingCheck check = document.checkSaveEncoding(c.page);
    EXPECT_EQ(check.codePage, c.page);
    EXPECT_EQ(check.lost, c.lost);
    EXPECT_EQ(check.declaredCodePage, c.declared);
    EXPECT_EQ(check.declarationMismatch, c.mismatch);
  }
}

TEST_F(DocumentFilesTest, CrLfFilesKeepCrLfAfterAnEdit) {
  auto document = open("crlf.html", "<p>one</p>\r\n<p>two</p>\r\n");
  document->editDocument->select(0, 0);
  document->editDocument->insertAtCursor(u"<!-- x -->");
  EXPECT_TRUE(document->isModified());
  ASSERT_EQ(document->save(), 0);
  EXPECT_EQ(testenv::readFile(folder + "/crlf.html"), "<!-- x --><p>one</p>\r\n<p>two</p>\r\n");
  EXPECT_FALSE(document->isModified());
}

TEST_F(DocumentFilesTest, UneditedDocumentsAreWrittenBackByteForByte) {
  // LF only, CR LF only, and a mix with a lone CR: line ends must be kept one by one, not unified
  // to one kind. The four bytes F0 9F 98 80 make one character that needs a surrogate pair in the
  // UTF-16 text.
  const std::string fixtures[] = {
      "<p>a</p>\n<p>\xF0\x9F\x98\x80</p>\n",
      "<p>a</p>\r\n<p>\xF0\x9F\x98\x80</p>\r\n",
      "<p>a</p>\r\n<p>b</p>\n<p>\xF0\x9F\x98\x80</p>\r<p>c</p>\r\n",
  };
  for (const std::string &bytes : fixtures) {
    SCOPED_TRACE(bytes);
    auto document = open("round.html", bytes);
    const std::u16string copy = wide(folder + "/copy.html");
    // The page is 65001 without a signature; page -1 would put a mark in front of a text that
    // declares nothing, and the bytes would differ.
    ASSERT_EQ(document->saveToFile(&copy, 65001, false, fileinfoclass::saveCopyAs), 0);
    EXPECT_EQ(testenv::readFile(folder + "/copy.html"), bytes);
    ASSERT_EQ(document->saveToFile(&document->file.path, 65001, false, fileinfoclass::saveOwnFile), 0);
    EXPECT_EQ(testenv::readFile(folder + "/round.html"), bytes);
  }
}

// A save that fails on the way: the file it was to replace keeps every byte.
TEST_F(DocumentFilesTest, FailedSaveLeavesTheOldFileWhole) {
  const std::string old = "<p>the old text</p>\n";
  {
    // A write that the system stops part-way (the file size limit holds for every user).
    auto document = open("limited.html", old);
    document->editDocument->setText(std::u16string(4096, u'x'));
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays, which lets an ordinary user raise the
    // soft one again afterwards.
    limited.rlim_cur = 1024;
    // SIGXFSZ ends the process by default; when it is ignored, the write returns an error that
    // save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int32_t result = document->save();
    // Limit and signal handler are restored before the expectations run, so that neither test
    // output nor later files run into the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(document->file.loadErrorText.empty());
    EXPECT_EQ(testenv::readFile(folder + "/limited.html"), old);
  }
  // Permission bits do not stop root, so this part makes sense only for other users.
  if (geteuid() != 0) {
    // A folder the user may not write to.
    auto document = open("readonly.html", old);
    document->editDocument->setText(u"new");
    // Read and execute still allow the file to be found, but no entry can be created, renamed or
    // removed. The write right comes back straight after the save, so that the folder can be
    // cleared later.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(document->save(), -1);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(testenv::readFile(folder + "/readonly.html"), old);
  }
  // One file for each part that ran: limited.html, and readonly.html unless the user is root. A
  // half-written helper file of a failed save would raise the count.
  int entries = 0;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) entries += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, geteuid() != 0 ? 2 : 1) << "a temporary file was left behind";
}

TEST_F(DocumentFilesTest, TemporaryCopiesBesideTheDocument) {
  const std::string site = testenv::freshDir("site");
  testenv::writeFile(site + "/index.html", "<p>x</p>");
  // Held by pointers, because the test destroys the documents before its end to see what they
  // leave behind. Both live at once on one path and compete for the same names.
  auto first = std::make_unique<fileinfoclass>(nullptr);
  auto second = std::make_unique<fileinfoclass>(nullptr);
  for (fileinfoclass *document : {first.get(), second.get()}) {
    document->file.path = wide(site + "/index.html");
    document->file.isLocalFile = 1;
    document->editDocument->setText(u"<p>x</p>");
    ASSERT_EQ(document->saveToFile(nullptr, -1, false, fileinfoclass::saveTempCopy), 0);
    ASSERT_EQ(document->saveToFile(nullptr, -1, false, fileinfoclass::savePreviewCopy), 0);
  }
  // The first free name wins: the second document finds the plain one taken and gets the number 1.
  // Tool copies and preview copies have separate prefixes and are numbered separately.
  EXPECT_EQ(u16::toUtf8(first->file.tempCopyPath), site + "/~brd__index.html");
  EXPECT_EQ(u16::toUtf8(second->file.tempCopyPath), site + "/~brd_1_index.html");
  EXPECT_EQ(u16::toUtf8(first->file.tempPreviewPath), site + "/~brd_wb_index.html");
  EXPECT_EQ(u16::toUtf8(second->file.tempPreviewPath), site + "/~brd_wb1_index.html");
  EXPECT_EQ(testenv::readFile(site + "/~brd_1_index.html"), "\xEF\xBB\xBF<p>x</p>");
  // A new copy replaces the document's own earlier one.
  ASSERT_EQ(first->saveToFile(nullptr, -1, false, fileinfoclass::saveTempCopy), 0);
  // The document's own earlier copy does not count as taken, so the name stays and no further
  // number is used up.
  EXPECT_EQ(u16::toUtf8(first->file.tempCopyPath), site + "/~brd__index.html");
  // Destroying a document removes its temporary copies; the file it edits stays.
  first.reset();
  second.reset();
  for (const char *name : {"~brd__index.html", "~brd_1_index.html", "~brd_wb_index.html", "~brd_wb1_index.html"})
    EXPECT_FALSE(std::filesystem::exists(site + "/" + name)) << name;
  EXPECT_TRUE(std::filesystem::exists(site + "/index.html"));
}

TEST_F(DocumentFilesTest, PlantedLinkIsNotFollowed) {
  const std::string site = testenv::freshDir("planted");
  const std::string elsewhere = testenv::freshDir("elsewhere") + "/precious.txt";
  testenv::writeFile(elsewhere, "precious");
  // The link takes the first name a temporary copy would try. It must count as taken, like an
  // ordinary file, since writing through it would replace a file in another folder.
  std::filesystem::create_symlink(elsewhere, site + "/~brd__index.html");
  fileinfoclass document(nullptr);
  document.file.path = wide(site + "/index.html");
  document.file.isLocalFile = 1;
  document.editDocument->setText(u"overwritten?");
  ASSERT_EQ(document.saveToFile(nullptr, -1, false, fileinfoclass::saveTempCopy), 0);
  EXPECT_EQ(u16::toUtf8(document.file.tempCopyPath), site + "/~brd_1_index.html");
  EXPECT_EQ(testenv::readFile(elsewhere), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(site + "/~brd__index.html"));
}

TEST_F(DocumentFilesTest, DiskChecksAreThrottled) {
  // The clock is set before the document is loaded, so the document reads its ticks from it from
  // the start. The check at 100400 comes too soon after the one at 100000 and repeats its answer;
  // the one at 100600 goes to the disk.
  editortest::FakeClock clock(100000);
  auto document = open("watched.html", "<p>one</p>");
  const std::string path = folder + "/watched.html";
  EXPECT_EQ(document->checkFileChangedOnDisk(0), 0);
  // The new text is longer, so the change shows in the size even if both writes fall within one
  // step of the file time.
  testenv::writeFile(path, "<p>one, changed</p>");
  editortest::setTicks(100400);
  EXPECT_EQ(document->checkFileChangedOnDisk(0), 0) << "looked at the disk within 500 ms";
  editortest::setTicks(100600);
  EXPECT_EQ(document->checkFileChangedOnDisk(0), 1);

  // Deleted: 2 and the missing mark; back again: the mark goes.
  std::filesystem::remove(path);
  editortest::setTicks(101200);
  EXPECT_EQ(document->checkFileChangedOnDisk(fileinfoclass::diskCheckMissingIfKnown), 2);
  EXPECT_TRUE(document->flags & fileinfoclass::flagMissingOnDisk);
  testenv::writeFile(path, "<p>one</p>");
  editortest::setTicks(101800);
  EXPECT_EQ(document->checkFileChangedOnDisk(fileinfoclass::diskCheckMissingIfKnown), 1);
  EXPECT_FALSE(document->flags & fileinfoclass::flagMissingOnDisk);

  // A check that cannot tell is repeated only 3500 ms later.
  document->file.timeValid = 0;
  editortest::setTicks(102400);
  EXPECT_EQ(document->checkFileChangedOnDisk(0), -1);
  document->setFileTime(document->file.path);
  editortest::setTicks(105800);
  EXPECT_EQ(document->checkFileChangedOnDisk(0), -1);
  editortest::setTicks(106000);
  EXPECT_EQ(document->checkFileChangedOnDisk(0), 0);
}

// Sizes past 4 GiB: a file that grows by exactly 4 GiB under the same modification time has changed. (The files
// are sparse: nothing of their size is written.)
TEST_F(DocumentFilesTest, TheChangeTestComparesSizesPastFourGiB) {
  editortest::FakeClock clock(100000);
  auto document = open("large.html", "<p>large</p>");
  const std::filesystem::path path = folder + "/large.html";
  constexpr uint64_t fourGiB = uint64_t{1} << 32;
  std::error_code error;
  std::filesystem::resize_file(path, fourGiB + 1024, error);
  if (error) GTEST_SKIP() << "no sparse file of 4 GiB here: " << error.message();
  document->setFileTime(document->file.path);
  EXPECT_EQ(document->file.size, fourGiB + 1024);
  const auto written = std::filesystem::last_write_time(path);
  std::filesystem::resize_file(path, 2 * fourGiB + 1024);
  // With the old time put back, only the size can give the change away. Both sizes are 1024 in
  // their low 32 bits, so a comparison cut to 32 bits would see no difference.
  std::filesystem::last_write_time(path, written);
  editortest::setTicks(100600);
  EXPECT_EQ(document->checkFileChangedOnDisk(0), 1);
}

TEST_F(DocumentFilesTest, ReloadWithoutASourceClearsTheResults) {
  fileinfoclass document(nullptr);
  document.setResultHandle(12, 0);
  // With no path there is nothing to read, hence 0. The old results are dropped all the same, and
  // the engine must get handle 12 back exactly once.
  EXPECT_EQ(document.reload(), 0);
  EXPECT_EQ(document.results.handle, -1);
  EXPECT_EQ(document.results.stale, 1);
  EXPECT_EQ(engine.frees(12), 1);
}

TEST_F(DocumentFilesTest, ReloadReadsTheFileAgain) {
  auto document = open("again.html", "<p>one</p>");
  document->setResultHandle(13, 0);
  testenv::writeFile(folder + "/again.html", "<p>two</p>");
  EXPECT_EQ(document->reload(), 1);
  EXPECT_EQ(text(*document), "<p>two</p>");
  EXPECT_EQ(document->results.handle, -1);
}

TEST_F(DocumentFilesTest, JobSettingsCarryTheEncoding) {
  auto document = open("job.html", "\xEF\xBB\xBF<p>x</p>");
  document->setJobSettings(3);
  std::vector<std::pair<int64_t, int64_t>> integers;
  // The double records the value passed to the engine in owner. The 65001 expected below comes
  // from the file's mark, not from a setting made here.
  for (const editortest::EngineCall &call : engine.calls)
    if (call.name == "QNBSetInteger" && call.handle == 3) integers.emplace_back(call.id, call.owner);
  EXPECT_EQ(integers, (std::vector<std::pair<int64_t, int64_t>>{{5008, 65001}, {5013, 1}}));
  const editortest::EngineCall *unicode = engine.last("QNBSetFlag");
  ASSERT_NE(unicode, nullptr);
  EXPECT_EQ(unicode->id, 2000);
}

} // namespace
