// The handle objects: configurations, jobs and results.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "api_test_support.h"
#include "base/exception.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/string_array.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

// Gives UTF-8, so that values compare with narrow literals and print readably when a check fails.
std::string text(const StrStore &s) { return utf8(s.view()); }

// Made at the first call and deliberately not deleted, so it stays valid for every configuration
// built on it. Its data folder is where the "/data/..." paths in the default values come from.
GlobalConfigClass &testGlobal() {
  static GlobalConfigClass *global = [] {
    auto *g = new GlobalConfigClass();
    g->dataFolder.setString(u"/data");
    return g;
  }();
  return *global;
}

// --- configurations ---------------------------------------------------------------------------------------------

TEST(ConfigClassTest, ANewConfigurationHoldsTheDefaults) {
  // The exact defaults matter beyond this test: the copy test below recognises a group that was
  // not copied by these same values.
  ConfigClass config(testGlobal());
  EXPECT_EQ(config.kind, ZazuverivBaseClass::kindConfiguration);
  // The object has been put in no handle table, so it has no index yet.
  EXPECT_EQ(config.handleIndex, -1);
  EXPECT_EQ(config.lockCount.load(), 0);
  EXPECT_FALSE(config.freePending);
  EXPECT_EQ(text(config.registryKeyPath), "Software\\Tarnwick Works\\Quenby v4\\Zazuveriv DLL");
  EXPECT_EQ(config.tipFlags, 0x3FFFFFFFu);
  EXPECT_EQ(config.linkChecking.responseTimeFastMs, 1000);
  EXPECT_EQ(config.linkChecking.responseTimeSlowMs, 3000);
  EXPECT_EQ(config.linkChecking.flags, 0x7FFFu);
  EXPECT_EQ(text(config.linkChecking.pathMapFile), "/data/linkcheckercfg.xml");
  EXPECT_EQ(text(config.general.defaultConfigurationFile), "/data/brindleV260.cfg");
  EXPECT_EQ(text(config.general.outputFile), "/data/output.txt");
  EXPECT_EQ(text(config.general.messageFilterFile), "/data/msgidcfg.xml");
  EXPECT_EQ(text(config.general.outputViewer), "xdg-open");
  EXPECT_EQ(config.general.flags, 0x3FFC0005u);
  EXPECT_EQ(text(config.log.logFile), "/data/log.txt");
  EXPECT_EQ(config.log.flags, 0x1FFF4u);
  EXPECT_EQ(text(config.network.proxyPort), "80");
  // 32766 is 0x7FFE: the low 15 bits without bit 0.
  EXPECT_EQ(config.network.networkFlags, 32766);
  EXPECT_EQ(config.validator.validatorFlags, 0x3B01C916u);
  EXPECT_EQ(config.validator.outputFlags, 0x3DE0076Bu);
  EXPECT_EQ(config.validator.entityFlags, 0x3FFE000Fu);
  EXPECT_EQ(config.validator.maximumErrors, 20);
  EXPECT_EQ(text(config.jshint.options), "--browser=true --devel=true --esversion=11");
  EXPECT_EQ(config.jshint.flags, 0xFFFFu);
  EXPECT_EQ(text(config.jslint.options), "--browser --devel --white --this --single");
  EXPECT_EQ(config.jslint.flags, 0x3FFF0000u);
  // Only the length of this long list is checked, so a change that keeps 452 units passes
  // unnoticed.
  EXPECT_EQ(config.searchEngine.keywordExcludeList.length, 452u);
  EXPECT_EQ(config.tidy.toolWidth, 900);
  EXPECT_EQ(text(config.tidy.toolDoctype), "auto");
  EXPECT_EQ(config.mobileFlags, 0x3FFF0000);
  EXPECT_EQ(config.messageFiltersSaved, 1);
  EXPECT_EQ(config.configurationFlags, 0u);
  // One entry for each editor state. The loop runs to editorStateCount, so a larger count needs
  // more entries here.
  const int32_t editor[] = {-1, -1, -1, -1, -1, -1, 0, 1, -1};
  for (int i = 0; i < ConfigClass::editorStateCount; ++i) EXPECT_EQ(config.editorState[i], editor[i]) << i;
}

// The source gets a value unlike the default in each group looked at, and the target is new. A
// default found in the target after the copy therefore means "not copied". Besides the two groups
// in the test's name, the tip flags, host name, configuration flags and editor state also stay
// behind.
TEST(ConfigClassTest, CopyOptionsLeavesTheToolsAndLinkCheckingGroupsAlone) {
  ConfigClass source(testGlobal());
  source.tools.flags = 1;
  source.tools.dateFormat.setString(u"yyyy");
  source.linkChecking.flags = 2;
  source.linkChecking.excludeFilter.setString(u"*.png");
  source.tipFlags = 5;
  source.hostName.setString(u"editor");
  source.configurationFlags = ConfigClass::notDefault;
  source.editorState[0] = 7;
  source.validator.validatorFlags = 0x1234;
  source.validator.repeatedWordsAllow.setString(u"foo,bar");
  // The allowed words exist twice, as text and as a list of entries; both must arrive, along with
  // the list's limit.
  source.validator.repeatedWordsList.add(u"foo", StringArrayStore::atEnd);
  source.validator.repeatedWordsList.add(u"bar", StringArrayStore::atEnd);
  source.validator.repeatedWordsList.maxEntries = 9;
  source.general.userFunctionsFile1.setString(u"/u/f1.txt");
  source.network.proxyHost.setString(u"proxy.example");
  source.php.timeoutSeconds = 3;
  source.securityFlags = 0x10000;
  source.tidy.profiles.add(new TidyProfile{StrStore(u"p1"), StrStore(u"-q"), StrStore(u"hint")});
  source.tidy.profilesLoaded = true;

  ConfigClass target(testGlobal());
  target.copyOptions(source);
  // From here to the editor state the target must still show the defaults of a new configuration.
  EXPECT_EQ(target.tools.flags, 0x7FFFu);
  EXPECT_EQ(text(target.tools.dateFormat), "ddd',' MMM dd yyyy");
  EXPECT_EQ(target.linkChecking.flags, 0x7FFFu);
  EXPECT_TRUE(target.linkChecking.excludeFilter.isEmpty());
  EXPECT_EQ(target.tipFlags, 0x3FFFFFFFu);
  EXPECT_TRUE(target.hostName.isEmpty());
  EXPECT_EQ(target.configurationFlags, 0u);
  EXPECT_EQ(target.editorState[0], -1);

  EXPECT_EQ(target.validator.validatorFlags, 0x1234u);
  EXPECT_EQ(text(target.validator.repeatedWordsAllow), "foo,bar");
  ASSERT_EQ(target.validator.repeatedWordsList.count(), 2u);
  EXPECT_EQ(text(target.validator.repeatedWordsList.textAt(1)), "bar");
  EXPECT_EQ(target.validator.repeatedWordsList.maxEntries, 9);
  // The text is equal but the entry is another object: the copy is deep, so changing one
  // configuration's list leaves the other's alone.
  EXPECT_NE(target.validator.repeatedWordsList.itemAt(0), source.validator.repeatedWordsList.itemAt(0));
  EXPECT_EQ(text(target.general.userFunctionsFile1), "/u/f1.txt");
  EXPECT_EQ(text(target.network.proxyHost), "proxy.example");
  EXPECT_EQ(target.php.timeoutSeconds, 3);
  EXPECT_EQ(target.securityFlags, 0x10000);
  ASSERT_EQ(target.tidy.profiles.inarray, 1u);
  // Profiles are duplicated in the same way. The loaded mark travels with them, so the copy counts
  // as loaded too.
  EXPECT_NE(target.tidy.profiles[0], source.tidy.profiles[0]);
  EXPECT_EQ(text(target.tidy.profiles[0]->arguments), "-q");
  EXPECT_TRUE(target.tidy.profilesLoaded);
}

TEST(ConfigClassTest, CopyOptionsDropsTheTargetsDatabaseAndFilters) {
  ConfigClass source(testGlobal());
  ConfigClass target(testGlobal());
  target.manageStores(ConfigClass::makeStore);
  const CfgStore *made = target.store.get();
  ASSERT_NE(made, nullptr);
  // A second call must keep the store that exists; replacing it would leave pointers such as made
  // dangling.
  target.manageStores(ConfigClass::makeStore);
  EXPECT_EQ(target.store.get(), made); // made once
  target.messageFilterDocument = std::make_unique<KZNodeClass>();
  // The root is a plain pointer into the document that the unique_ptr owns, so the two have to be
  // cleared together.
  target.messageFilterRoot = target.messageFilterDocument.get();
  // The source has neither a store nor filters. The target's own are dropped, not kept, as they
  // belong to the options being overwritten.
  target.copyOptions(source);
  EXPECT_EQ(target.store, nullptr);
  EXPECT_EQ(target.messageFilterDocument, nullptr);
  EXPECT_EQ(target.messageFilterRoot, nullptr);
}

// --- jobs -------------------------------------------------------------------------------------------------------

TEST(JobClassTest, SourceExtensionIsTheTextAfterTheLastDot) {
  struct Case {
    const char16_t *source;
    const char *extension;
  } cases[] = {{u"page.php", "php"},      {u"/site/a.b/page.HTML", "HTML"}, {u"noextension", ""},
               {u"http://a.b/c", "b/c"}, {u"name.", ""},                    {u"", ""}};
  for (const Case &c : cases) {
    // Each case needs a job of its own, because the extension is cached when first asked for; a
    // shared job would repeat the first answer.
    JobClass job;
    job.settings.sourceName.setString(c.source);
    EXPECT_EQ(text(job.getSourceExtension()), c.extension) << utf8(c.source);
  }
  JobClass job;
  job.settings.sourceName.setString(u"a.css");
  EXPECT_EQ(text(job.getSourceExtension()), "css");
  job.settings.sourceName.setString(u"a.js");
  EXPECT_EQ(text(job.getSourceExtension()), "css"); // kept until the source name's caches are dropped
  // Whoever changes the source name of a job already in use has to make this call too.
  job.settings.dropSourceCaches();
  EXPECT_EQ(text(job.getSourceExtension()), "js");
}

TEST(JobClassTest, DocumentNames) {
  JobClass job;
  EXPECT_EQ(utf8(job.getDocumentName()), "");
  // The second name serves only while the source name is empty; once that is set below, it wins.
  job.settings.secondName.setString(u"second");
  EXPECT_EQ(utf8(job.getDocumentName()), "second");
  // 11 + 60 + 5 = 76 units, well over what the short form shows.
  std::u16string longName = u"/very/long/" + std::u16string(60, u'x') + u".html";
  job.settings.sourceName.setString(longName.c_str());
  EXPECT_EQ(utf8(job.getDocumentName()), utf8(longName));
  StrStore shortName;
  job.getShortDocumentName(shortName);
  // A long name is cut at the front, so the file name stays visible: three dots and the last 50
  // units, here 45 times x and ".html".
  EXPECT_EQ(text(shortName), "..." + utf8(longName.substr(longName.size() - 50)));
  job.settings.sourceName.setString(u"short.html");
  job.getShortDocumentName(shortName);
  EXPECT_EQ(text(shortName), "short.html");
}

TEST(JobClassTest, HeaderLines) {
  JobClass job;
  // Without stored header lines the answer is false, not a failure.
  EXPECT_FALSE(job.hasHeaderLine(StrStore(u"Content-Type")));
  job.headerLines = std::make_unique<FileStore>();
  // Three kinds of line: one with a value, one whose value is empty, and one without a colon.
  job.headerLines->addLineText(StrStore(u"content-type: text/html\r\nX-Empty:\r\nBroken line"), 0);
  // The whole name before the colon must match, whatever its case. So "content" does not find
  // "content-type", "x-empty" is found without a value, and "Broken" fails because its line has no
  // colon.
  struct Case {
    const char16_t *name;
    bool found;
  } cases[] = {{u"Content-Type", true}, {u"CONTENT-TYPE", true}, {u"content", false},
               {u"x-empty", true},      {u"Broken", false},      {u"", false}};
  for (const Case &c : cases) EXPECT_EQ(job.hasHeaderLine(StrStore(c.name)), c.found) << utf8(c.name);
}

TEST(JobClassTest, JobErrors) {
  JobClass job;
  // The first error creates the list. A code of -1 means "no number", so the second entry reads
  // "Error: second".
  job.addJobError(12, u"first");
  job.addJobError(-1, u"second");
  ASSERT_NE(job.errorList, nullptr);
  ASSERT_EQ(job.errorList->count(), 2u);
  EXPECT_EQ(text(job.errorList->textAt(0)), "Error 12: first");
  EXPECT_EQ(text(job.errorList->textAt(1)), "Error: second");
}

TEST(JobClassTest, ToolJobTypes) {
  JobClass job;
  // The range goes one step past the job types at both ends, so values outside them are seen to be
  // no tool.
  for (int32_t type = -1; type <= 17; ++type) {
    job.settings.jobType = type;
    // Written out in full on purpose: types 1 to 5, 11 to 13 and 16. Flag 2001 of the flag exports
    // gives the same answer for the types tested there.
    bool tool = type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 11 || type == 12 ||
                type == 13 || type == 16;
    EXPECT_EQ(job.isToolJob(), tool) << type;
  }
}

TEST(JobClassTest, OutputLineEnds) {
  JobClass job;
  ConfigClass config(testGlobal());
  // Choices 2, 3 and 4 fix LF, CR and CR LF. Choice 5 asks the configuration's tools group, where
  // 1 is CR LF, 2 is CR and 3 is LF; without a configuration it falls back to CR LF. Choice 0 also
  // gives CR LF and ignores the tools value, as the last case shows with a 3.
  struct Case {
    int32_t choice;
    int32_t tools;
    bool withConfig;
    const char16_t *expected;
  } cases[] = {{2, 1, true, u"\n"},  {3, 1, true, u"\r"},    {4, 1, true, u"\r\n"}, {5, 2, true, u"\r"},
               {5, 3, true, u"\n"}, {5, 1, true, u"\r\n"}, {5, 3, false, u"\r\n"}, {0, 3, true, u"\r\n"}};
  for (const Case &c : cases) {
    job.settings.lineEndChoice = c.choice;
    config.tools.convertLineEnds = c.tools;
    EXPECT_EQ(std::u16string(outputLineEnd(job, c.withConfig ? &config : nullptr)), c.expected) << c.choice;
  }
}

TEST(JobClassTest, ToolJobsKeepTheLineEndsOfTheirDocument) {
  // Unless the host chooses, a tool writes its document's line end (that of its first line) and ends its last line
  // as the document's ended; other jobs write CR LF and end every line.
  const struct {
    int32_t jobType;
    const char *text;
    const char16_t *lineEnd;
    uint32_t writeFlags;
  } cases[] = {{1, "a\nb\n", u"\n", 0},
               {3, "a\rb", u"\r", FileStore::writeNoFinalBreak},
               {11, "a\r\nb\nc", u"\r\n", FileStore::writeNoFinalBreak},
               {1, "one line", u"\r\n", FileStore::writeNoFinalBreak},
               {6, "a\nb", u"\r\n", 0}};
  for (const auto &c : cases) {
    JobClass job;
    // The default choice follows the document, so the cases need not set it.
    EXPECT_EQ(job.settings.lineEndChoice, JobSettings::lineEndDocument);
    job.settings.jobType = c.jobType;
    job.document.addLineUnits(u"x", 0); // lines given one by one tell no line end
    EXPECT_EQ(std::u16string(outputLineEnd(job, nullptr)), u"\r\n") << c.text;
    // The write flags, too, stay 0 until decoded text has shown how the document ends.
    EXPECT_EQ(outputWriteFlags(job), 0u) << c.text;
    std::string bytes(c.text);
    bytes.append(2, '\0'); // the decoder's two closing bytes
    // Inside this loop the name hides the utf8() helper.
    CodePageRequest utf8;
    utf8.codePage = 65001;
    ASSERT_EQ(job.document.setStringFromCodePage(bytes.data(), bytes.size(), &utf8, 0), 1);
    // The line ends are known only after the split. In "a\r\nb\nc" the first line's CR LF wins
    // over the later LF, and the missing break at the end sets writeNoFinalBreak. "one line" has
    // no break at all, so it falls back to CR LF.
    job.document.splitIntoLines();
    EXPECT_EQ(std::u16string(outputLineEnd(job, nullptr)), c.lineEnd) << c.text;
    EXPECT_EQ(outputWriteFlags(job), c.writeFlags) << c.text;
    job.settings.lineEndChoice = JobSettings::lineEndLf; // the host's choice of line end wins
    EXPECT_EQ(std::u16string(outputLineEnd(job, nullptr)), u"\n") << c.text;
  }
}

TEST(JobClassTest, ChoosingOutputNames) {
  ConfigClass config(testGlobal());
  config.general.outputFile.setString(u"/out/all.txt");
  // Flag 1 of the call sets the output name and flag 2 protects a name the job already has. In the
  // job flags, 0x200 says that the job decides and 0x400 is its decision; without 0x200, bit 1 of
  // the configuration's flags counts.
  struct Case {
    int32_t jobType;
    uint32_t jobFlags;
    uint32_t generalFlags;
    const char16_t *outputBefore;
    uint32_t flags;
    const char *expected;
  } cases[] = {
      {12, 0, 0, u"", 1, "/docs/page.html"},              // a tool job writes onto its document
      {6, 0, 1, u"", 1, "/docs/page.html.val"},           // one output file per document (configuration)
      {6, 0, 0, u"", 1, "/out/all.txt"},                  // the configuration's output file
      {6, 0x200 | 0x400, 0, u"", 1, "/docs/page.html.val"}, // the job decides: per document
      {6, 0x200, 1, u"", 1, "/out/all.txt"},              // the job decides: not per document
      {6, 0, 0, u"/mine.txt", 1 | 2, "/mine.txt"},        // flag 2 keeps the job's own name
      {6, 0, 0, u"/mine.txt", 1, "/out/all.txt"},
      {6, 0, 0, u"/mine.txt", 0, "/mine.txt"},            // without flag 1 nothing is set
  };
  for (const Case &c : cases) {
    JobClass job;
    job.settings.jobType = c.jobType;
    job.settings.jobFlags = c.jobFlags;
    job.settings.sourceName.setString(u"/docs/page.html");
    job.settings.outputFile.setString(c.outputBefore);
    // The configuration is shared by all cases, so its flags must be set again for each one.
    config.general.flags = c.generalFlags;
    JobRunContext run{&config, &job, nullptr, 0};
    chooseOutputNames(run, c.flags);
    EXPECT_EQ(text(job.settings.outputFile), c.expected) << c.jobType << " " << c.jobFlags << " " << c.flags;
  }

  JobClass job;
  // The context holds pointers, so the later changes to the job and the configuration are seen
  // through the same run.
  JobRunContext run{&config, &job, nullptr, 0};
  chooseOutputNames(run, 4);
  EXPECT_TRUE(job.settings.xmlResultsFile.isEmpty()); // no source name: nothing changes
  job.settings.sourceName.setString(u"/docs/page.html");
  chooseOutputNames(run, 4 | 1);
  EXPECT_EQ(text(job.settings.xmlResultsFile), "/docs/page.html.val.xml");
  // With flag 4 the call names the XML results file, and flag 1 beside it does not set the output
  // file.
  EXPECT_TRUE(job.settings.outputFile.isEmpty());

  // Without a configuration both questions answer false.
  JobRunContext noConfig{nullptr, &job, nullptr, 0};
  EXPECT_FALSE(usesPerDocumentOutput(noConfig));
  EXPECT_FALSE(wantsXmlResultsFile(noConfig));
  config.general.flags = 0x80;
  EXPECT_TRUE(wantsXmlResultsFile(run));
  // The same pair of bits as for the output file: 0x1000000 says that the job decides, 0x2000000
  // is its answer. Alone, the first overrules the configuration's 0x80 with "no"; 0x3000000 means
  // "yes".
  job.settings.jobFlags = 0x1000000;
  EXPECT_FALSE(wantsXmlResultsFile(run));
  job.settings.jobFlags = 0x3000000;
  EXPECT_TRUE(wantsXmlResultsFile(run));
}

class TempInputFileTest : public testing::Test {
protected:
  // Every test here writes the same two lines, and the expected paths are built from the private
  // temporary folder.
  void SetUp() override {
    std::u16string folder;
    ASSERT_TRUE(folders::privateTempFolder(folder));
    tempFolder = utf8(folder);
    document.addLineText(StrStore(u"line one\nline two"), 0);
  }

  std::string tempFolder;
  FileStore document;
};

TEST_F(TempInputFileTest, NamesAndExtensions) {
  // tempHtml wins over everything. Otherwise a local file keeps its own extension, and tempTmp
  // matters only where there is none to keep, with "js" as the last resort. An address counts as
  // having none, and a dot in a folder name is ignored: "/site.v2/noextension" gives "js", where
  // getSourceExtension() would take the text after that dot.
  struct Case {
    const char16_t *source;
    uint32_t flags;
    const char *extension;
  } cases[] = {
      {u"/site/page.php", 0, "php"},   {u"/site/page.php", JobClass::tempHtml, "html"},
      {u"/site/page.php", JobClass::tempTmp, "php"}, {u"C:\\site\\page.asp", 0, "asp"},
      {u"http://example.com/page.php", 0, "js"}, {u"http://example.com/page.php", JobClass::tempTmp, "tmp"},
      {u"http://example.com/a", JobClass::tempHtml, "html"}, {u"/site.v2/noextension", 0, "js"},
      {u"", JobClass::tempTmp | JobClass::tempHtml, "html"},
  };
  for (const Case &c : cases) {
    std::string path;
    {
      // The inner block ends the job's life before the last check, as its destructor deletes the
      // file. The path is copied out because the returned name is a reference.
      JobClass job;
      job.settings.sourceName.setString(c.source);
      const StrStore &name = job.writeTempInputFile(&document, c.flags);
      path = text(name);
      // The job's identity is part of the name, which keeps the files of different jobs apart.
      EXPECT_EQ(path, tempFolder + "/~brd_jobin" + std::to_string(job.identity) + "." + c.extension)
          << utf8(c.source);
      EXPECT_TRUE(std::filesystem::is_regular_file(path));
      // The file is written with CR LF and a final break, although the document was given with LF
      // and without one.
      EXPECT_EQ(testenv::readFile(path), "line one\r\nline two\r\n");
      EXPECT_TRUE(job.settings.tempOutputName.isEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "the job deletes the file it made";
  }
}

TEST_F(TempInputFileTest, MadeOnceWithItsOutputName) {
  JobClass job;
  // With code page 65001 the file starts with the UTF-8 mark EF BB BF; without this setting, as in
  // the test above, there is none.
  job.settings.tempInputCodePage = 65001;
  job.settings.sourceName.setString(u"http://example.com/");
  std::string first = text(job.writeTempInputFile(&document, JobClass::tempWithOutput | JobClass::tempHtml));
  std::string number = std::to_string(job.identity);
  EXPECT_EQ(text(job.settings.tempOutputName), tempFolder + "/~brd_jobout" + number + ".html");
  // Only the name of the output file is prepared; creating the file is left to whoever writes the
  // output.
  EXPECT_FALSE(std::filesystem::exists(text(job.settings.tempOutputName)));
  EXPECT_EQ(testenv::readFile(first), "\xEF\xBB\xBFline one\r\nline two\r\n");

  FileStore other;
  other.addLineText(StrStore(u"changed"), 0);
  // Another document and other flags make no difference now: the first file and its name are
  // reused for the life of the job.
  EXPECT_EQ(text(job.writeTempInputFile(&other, JobClass::tempTmp)), first);
  EXPECT_EQ(testenv::readFile(first), "\xEF\xBB\xBFline one\r\nline two\r\n"); // nothing written again
}

TEST_F(TempInputFileTest, AFileJobUsesItsOwnFile) {
  std::string own = testenv::freshDir("job") + "/page.html";
  testenv::writeFile(own, "<p>");
  {
    JobClass job;
    // Source kind 1 marks a job whose source is a file, so that file serves as the input and no
    // copy is made.
    job.settings.sourceKind = 1;
    job.settings.sourceName.setString(u16::fromUtf8(own).c_str());
    EXPECT_EQ(text(job.writeTempInputFile(&document, 0)), own);
    // This flag lets the destructor delete the input file. Were it set here, the user's own
    // document would be lost.
    EXPECT_EQ(job.settings.settingsFlags & JobSettings::ownsTempInputFile, 0);
  }
  EXPECT_EQ(testenv::readFile(own), "<p>"); // the user's file stays
}

TEST_F(TempInputFileTest, NoDocumentNoFile) {
  JobClass job;
  // A null document gives an empty name and leaves the flags alone, so nothing is marked for
  // deletion.
  EXPECT_TRUE(job.writeTempInputFile(nullptr, 0).isEmpty());
  EXPECT_EQ(job.settings.settingsFlags, 0);
}

TEST_F(TempInputFileTest, ALeftoverOfTheSameNameIsReplaced) {
  JobClass job;
  // The job has no source name, so the extension is "js".
  std::string expected = tempFolder + "/~brd_jobin" + std::to_string(job.identity) + ".js";
  testenv::writeFile(expected, "stale contents");
  EXPECT_EQ(text(job.writeTempInputFile(&document, 0)), expected);
  EXPECT_EQ(testenv::readFile(expected), "line one\r\nline two\r\n");
}

// --- results ------------------------------------------------------------------------------------------------------

class ResultClassTest : public testing::Test {
protected:
  // Puts fakes in place of the message and structure stores. They record what is made and
  // destroyed in the g_ variables that the tests read.
  void SetUp() override { apitest::installFakeRunAreas(guard); }

  apitest::AreasGuard guard;
};

TEST_F(ResultClassTest, ResetForARunNeedsAnEngine) {
  ResultClass result;
  result.errors.setError(5, u"old");
  // The old error is cleared even though the reset fails, and no store or counter is made without
  // an engine.
  EXPECT_EQ(result.resetForRun(ResultClass::resetNewRun), -2);
  EXPECT_FALSE(result.errors.hasError());
  EXPECT_EQ(result.messages, nullptr);
  EXPECT_EQ(result.counters.count, 0);
}

TEST_F(ResultClassTest, ResetForARunMakesFreshStores) {
  // The result destroys its engine, so the test allocates it and does not delete it.
  auto *engine = new apitest::FakeEngine();
  JobClass job;
  // This job flag must reach the new message store as repeatTexts.
  job.settings.jobFlags2 = 0x80;
  engine->links.job = &job;
  ResultClass result;
  result.engine = apitest::asEngine(engine);
  engine->links.result = &result;
  // Leftovers of an earlier run, all of which the reset has to clear.
  result.resultFlags = 7;
  result.runTime = 2.5;
  result.value6018 = 4;
  EXPECT_EQ(result.resetForRun(ResultClass::resetNewRun), 0);
  ASSERT_NE(result.messages, nullptr);
  ASSERT_EQ(apitest::g_madeMessages.size(), 1u);
  EXPECT_TRUE(apitest::g_madeMessages[0]->repeatTexts);
  EXPECT_NE(result.structure, nullptr);
  EXPECT_EQ(result.counters.count, ResultClass::counterCount);
  for (int64_t i = 0; i < result.counters.count; ++i) EXPECT_EQ(result.counters[i], 0);
  EXPECT_EQ(result.resultFlags, 0u);
  EXPECT_EQ(result.runTime, 0);
  EXPECT_EQ(result.value6018, 0);

  // A second reset replaces the stores, so exactly one old store of each sort must have been
  // destroyed.
  EXPECT_EQ(result.resetForRun(ResultClass::resetNewRun), 0);
  EXPECT_EQ(apitest::g_destroyedMessages, 1);
  EXPECT_EQ(apitest::g_destroyedStructures, 1);

  // The messages are made before the structure fails, which is why they are still there after -3.
  apitest::g_failNextStructureReset = true;
  EXPECT_EQ(result.resetForRun(ResultClass::resetNewRun), -3);
  EXPECT_EQ(result.errors.code, 9805305);
  EXPECT_NE(result.messages, nullptr); // the new message store stays
  // The job is declared before the result and so destroyed after it, when the engine is already
  // gone. A job's destructor writes to the engine in lastEngine, so the pointer has to be cleared
  // first.
  job.lastEngine = nullptr;
}

TEST_F(ResultClassTest, DocumentListTextIsMadeOnce) {
  ResultClass result;
  // Unlike a new run, the document list needs no engine. The second call answers 1 because the
  // text already exists.
  EXPECT_EQ(result.resetForRun(ResultClass::resetDocumentList), 0);
  EXPECT_EQ(result.resetForRun(ResultClass::resetDocumentList), 1);
}

// Single-digit month, day, minute and second show that the date and time are padded with zeros.
sysclock::LocalTime fixedTime() {
  sysclock::LocalTime t;
  t.year = 2027;
  t.month = 3;
  t.day = 9;
  t.hour = 14;
  t.minute = 5;
  t.second = 7;
  return t;
}

std::string allLines(FileStore &store) {
  StrStore all;
  store.getAllText(all, 0);
  return text(all);
}

TEST_F(ResultClassTest, DocumentListOfAResultWithoutEngine) {
  // The clock is replaced only while the first line is fetched, since that call makes the whole
  // text. It is put back at once, because the source is shared by the process.
  sysclock::setLocalTimeSource(&fixedTime);
  ResultClass result;
  ASSERT_NE(result.getDocumentListLine(0), nullptr);
  sysclock::setLocalTimeSource(nullptr);
  EXPECT_EQ(utf8(result.getDocumentListLine(0)), "<?xml version=\"1.0\"?>");
  std::string xml = allLines(*result.documentListText);
  EXPECT_NE(xml.find("<documentlist generator=\"Brindle Professional\" generatorversion=\"2026\" "
                     "generateddate=\"2027-03-09\" generatedtime=\"14:05:07\">"),
            std::string::npos)
      << xml;
  // Without an engine there is no document to describe, so the element is empty and has no
  // location.
  EXPECT_NE(xml.find("\n <document />\n</documentlist>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("location="), std::string::npos);
  EXPECT_EQ(result.getDocumentListLine(-1), nullptr);
  EXPECT_EQ(result.getDocumentListLine(1000), nullptr);
}

TEST_F(ResultClassTest, DocumentListOfARun) {
  auto *engine = new apitest::FakeEngine();
  JobClass job;
  job.settings.sourceName.setString(u"/docs/page.html");
  job.document.addLineText(StrStore(u"ab\ncde"), 0);
  engine->links.job = &job;
  ResultClass result;
  result.engine = apitest::asEngine(engine);
  // The three flags work together in one call: the stores are renewed, the list text is made, and
  // it is filled with the run's document and messages.
  ASSERT_EQ(result.resetForRun(ResultClass::resetNewRun | ResultClass::resetDocumentList |
                               ResultClass::resetFillDocumentList),
            0);
  std::string xml = allLines(*result.documentListText);
  EXPECT_NE(xml.find("<document location=\"/docs/page.html\" lines=\"2\" bytes=\"7\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<messagelist"), std::string::npos) << xml;
}

TEST_F(ResultClassTest, MessageLines) {
  auto *engine = new apitest::FakeEngine();
  ResultClass result;
  result.engine = apitest::asEngine(engine);
  ASSERT_EQ(result.resetForRun(ResultClass::resetNewRun), 0);
  // The empty middle line tells an empty text from a null pointer; null is kept for indexes
  // outside the list.
  apitest::g_madeMessages[0]->csv = {u"linenum,charnum", u"", u"3,4"};
  EXPECT_EQ(result.getMessageLine(-1), nullptr);
  EXPECT_EQ(utf8(result.getMessageLine(0)), "linenum,charnum");
  EXPECT_EQ(utf8(result.getMessageLine(1)), "");
  EXPECT_EQ(utf8(result.getMessageLine(2)), "3,4");
  EXPECT_EQ(result.getMessageLine(3), nullptr);
  EXPECT_EQ(result.getExcerptWidth(), 150);
  result.setExcerptWidth(40);
  EXPECT_EQ(result.getExcerptWidth(), 40);
  result.finishMessages();
  EXPECT_TRUE(apitest::g_madeMessages[0]->finished);

  ResultClass empty;
  // Without a message store the getter answers 6025 instead of failing, and message lines are
  // null.
  EXPECT_EQ(empty.getExcerptWidth(), 6025);
  EXPECT_EQ(empty.getMessageLine(0), nullptr);
}

TEST_F(ResultClassTest, SeenTextsNeedTheCounters) {
  ResultClass result;
  try {
    // The counters are empty before a run is prepared, so adding a text throws instead of writing
    // out of range.
    result.addSeenText(StrStore(u"a"));
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(utf8(e.message()), "auto &IntStore::operator[]: bad index");
  }
  // Sizes the counters by hand, which spares the test an engine and a full reset.
  result.counters = IntStore(ResultClass::counterCount, 0);
  result.addSeenText(StrStore(u"a"));
  result.addSeenText(StrStore(u"a"));
  // The same text added twice gives 2: repeats are counted as well.
  EXPECT_EQ(result.counters[8], 2);
  EXPECT_NE(result.seenTexts, nullptr);
}

TEST_F(ResultClassTest, TemporaryFileNames) {
  std::u16string folder;
  ASSERT_TRUE(folders::privateTempFolder(folder));
  ResultClass result;
  std::string number = std::to_string(result.identity);
  EXPECT_EQ(utf8(result.nsgmlsOutputName(nullptr)), utf8(folder) + "/~brd_nsgmlsout" + number + ".tmp");
  StrStore wanted(u"/elsewhere/out.txt");
  // The name was settled by the first call, so the wanted name does not replace it.
  // tidyOutputName() below is asked for the first time and takes the wanted name.
  EXPECT_EQ(utf8(result.nsgmlsOutputName(&wanted)), utf8(folder) + "/~brd_nsgmlsout" + number + ".tmp");
  EXPECT_EQ(utf8(result.tidyOutputName(&wanted)), "/elsewhere/out.txt");
  EXPECT_EQ(text(result.tempFileName(ResultClass::jslintErrors)),
            utf8(folder) + "/~brd_jslintmsgerr" + number + ".tmp");
  EXPECT_EQ(text(result.tempFileName(ResultClass::tidyMessages)), utf8(folder) + "/~brd_tidymsg" + number + ".tmp");
}

TEST_F(ResultClassTest, TemporaryFilesAreDeletedButOutputNamesKept) {
  ResultClass result;
  // Asking for a name creates no file, so the test writes both files itself.
  std::string message = text(result.tempFileName(ResultClass::phpMessages));
  std::string output = utf8(result.nsgmlsOutputName(nullptr));
  testenv::writeFile(message, "m");
  testenv::writeFile(output, "o");
  EXPECT_EQ(result.resetForRun(ResultClass::resetDeleteTempFiles), 0);
  EXPECT_FALSE(std::filesystem::exists(message));
  EXPECT_FALSE(std::filesystem::exists(output));
  // The message file's entry is dropped altogether, while the output name survives and is returned
  // again below.
  EXPECT_EQ(result.tempFiles[ResultClass::phpMessages], nullptr);
  EXPECT_EQ(utf8(result.nsgmlsOutputName(nullptr)), output);
}

// Destroying a result clears the engine pointers that other handles hold to its engine.
TEST_F(ResultClassTest, DestroyingAResultForgetsItsEngineEverywhere) {
  // The handle table must exist before handles are made or looked up.
  ASSERT_TRUE(engineLazyInit());
  int64_t jobHandle = newHandle(newJob);
  int64_t resultHandle = newHandle(newResult);
  int64_t otherHandle = newHandle(newResult);
  HandleTable *table = engineHandleTable();
  auto *job = static_cast<JobClass *>(table->lookup(jobHandle));
  auto *result = static_cast<ResultClass *>(table->lookup(resultHandle));
  auto *other = static_cast<ResultClass *>(table->lookup(otherHandle));
  bool destroyed = false;
  auto *engine = new apitest::FakeEngine();
  engine->destroyed = &destroyed;
  engine->links.job = job;
  engine->links.result = result;
  result->engine = apitest::asEngine(engine);
  // Two results now point to one engine. Freeing the first destroys it, so the second must forget
  // it; otherwise freeing that one would reach an engine that is gone.
  other->engine = apitest::asEngine(engine);
  job->lastEngine = apitest::asEngine(engine);
  EXPECT_EQ(freeHandle(resultHandle, 0), resultHandle);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(job->lastEngine, nullptr);
  EXPECT_EQ(other->engine, nullptr);
  // The remaining handles are freed after the engine's end, which works because their pointers to
  // it were cleared.
  freeHandle(jobHandle, 0);
  freeHandle(otherHandle, 0);
}

TEST_F(ResultClassTest, DestroyingAJobClearsTheEnginesBackPointer) {
  // The engine lives on the stack: a job does not own its engine, and deleting the job must only
  // clear the link back to it.
  apitest::FakeEngine engine;
  auto *job = new JobClass();
  engine.links.job = job;
  job->lastEngine = apitest::asEngine(&engine);
  delete job;
  EXPECT_EQ(engine.links.job, nullptr);
}

} // namespace
