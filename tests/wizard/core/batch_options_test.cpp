// The Batch Wizard's options: options files (BWO) read and written, the pending options file, the limits a job
// clamps, the tool names and the option strings of the two records.
#include "base/kz_node.h"
#include "base/registry_access.h"
#include "wizard/core/batch_options.h"
#include "wizard_test_support.h"

#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

StrStore writeBwo(const std::string &name, const std::string &text) {
  const std::string path = testenv::freshDir("bwo") + "/" + name;
  testenv::writeFile(path, text);
  return store(path);
}

std::string optionsFile(const std::string &attributes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Brindle version=\"26.0200\">\n <BatchWizardOptions " +
         attributes + "/>\n</Brindle>\n";
}

} // namespace

TEST(BatchWizardOptionsFile, OnlyThePresentAttributesChange) {
  BatchWizClass options;
  options.maxconcurrentrequests = 7;
  options.htmlreportfilename = store("/reports/kept.html");
  ASSERT_EQ(importBWO(nullptr, writeBwo("tool.bwo", optionsFile("tool=\"7\"")), options, true), 0);
  EXPECT_EQ(options.tool, 7);
  EXPECT_EQ(options.maxconcurrentrequests, 7);
  EXPECT_EQ(options.htmlreportfilename.view(), u"/reports/kept.html");
  EXPECT_EQ(options.flags, bwflags::defaults);
  EXPECT_EQ(options.jobsubtype.view(), u"Errors only");
}

// Number attributes: digits alone (an empty text gives 0); a sign or other units leave the field as it was.
TEST(BatchWizardOptionsFile, NumberAttributes) {
  struct Case {
    const char *text;
    int32_t expected;
  };
  const Case cases[] = {{"-5", 10}, {"", 0}, {"12", 12}, {"+3", 10}, {"4x", 10}, {"99999999999", 10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    BatchWizClass options;
    const std::string attribute = std::string("maxconcurrentrequests=\"") + c.text + "\"";
    ASSERT_EQ(importBWO(nullptr, writeBwo("n.bwo", optionsFile(attribute)), options, true), 0);
    EXPECT_EQ(options.maxconcurrentrequests, c.expected);
  }
}

// Limits that would divide by zero or wait for ever are brought into the dialog's ranges when a job starts.
TEST(BatchWizardOptionsFile, JobClampsLimitsFromAFile) {
  BatchWizClass options;
  ASSERT_EQ(importBWO(nullptr,
                      writeBwo("zero.bwo", optionsFile("maxconcurrentrequests=\"\" reportsperpage=\"0\" "
                                                       "urltimeout=\"0\" maxtargets=\"0\" urlwaittimems=\"2000000\"")),
                      options, true),
            0);
  EXPECT_EQ(options.maxconcurrentrequests, 0);
  BatchWizardJobClass job;
  job.setUp(options, nullptr);
  EXPECT_EQ(job.options.maxconcurrentrequests, 1);
  EXPECT_EQ(job.options.reportsperpage, 1);
  EXPECT_EQ(job.options.urltimeout, 1);
  EXPECT_EQ(job.options.maxtargets, 1);
  EXPECT_EQ(job.options.urlwaittimems, 1000000);
  options.maxconcurrentrequests = 500;
  options.urltimeout = 5000;
  options.maxtargets = 90000;
  job.setUp(options, nullptr);
  EXPECT_EQ(job.options.maxconcurrentrequests, 100);
  EXPECT_EQ(job.options.urltimeout, 1000);
  EXPECT_EQ(job.options.maxtargets, 30000);
}

TEST(BatchWizardOptionsFile, BrindleElementDeeperUnderAnotherRoot) {
  BatchWizClass options;
  const std::string text = "<?xml version=\"1.0\"?>\n<settings>\n <group>\n  <Brindle version=\"26.0200\">\n"
                           "   <BatchWizardOptions reportsperpage=\"25\"/>\n  </Brindle>\n </group>\n</settings>\n";
  ASSERT_EQ(importBWO(nullptr, writeBwo("deep.bwo", text), options, true), 0);
  EXPECT_EQ(options.reportsperpage, 25);
}

// Every bit of the flag words survives a write and a read, bit 31 too.
TEST(BatchWizardOptionsFile, ExportAndImportKeepEveryBit) {
  BatchWizClass written;
  written.flags = 0x80000001u | bwflags::defaults;
  written.flags2 = 0xFFFFFFFFu;
  written.maxtargets = 12345;
  written.jobsubtype = store("Full (all message types)");
  written.entxslstylesheet = store("/styles/a&b <x>.xsl");
  const StrStore path(u16(testenv::freshDir("export") + "/options.bwo"));
  ASSERT_EQ(exportBWO(written, path), 0);
  EXPECT_NE(testenv::readFile(narrow(path.view())).find("<Brindle version=\"26.0200\">"), std::string::npos);
  BatchWizClass read;
  ASSERT_EQ(importBWO(nullptr, path, read, true), 0);
  EXPECT_EQ(read.flags, written.flags);
  EXPECT_EQ(read.flags2, written.flags2);
  EXPECT_EQ(read.maxtargets, 12345);
  EXPECT_EQ(read.jobsubtype.view(), written.jobsubtype.view());
  EXPECT_EQ(read.entxslstylesheet.view(), written.entxslstylesheet.view());
}

// A failed import shows its box and changes nothing.
TEST(BatchWizardOptionsFile, FailedImportShowsTheBoxAndChangesNothing) {
  struct Case {
    const char *name;
    std::string text;
    int32_t result;
    std::u16string instruction;
  };
  const std::string folder = testenv::freshDir("failed");
  const Case cases[] = {
      {"broken.bwo", "<Brindle><BatchWizardOptions tool=\"3\"", -2, u""},
      {"other.bwo", "<?xml version=\"1.0\"?>\n<Brindle><Other tool=\"3\"/></Brindle>\n", -3, u"Error!"},
      {"missing.bwo", "", -2, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/" + c.name;
    if (!c.text.empty()) testenv::writeFile(path, c.text);
    DialogRecorder boxes;
    BatchWizClass options;
    options.tool = 5;
    EXPECT_EQ(importBWO(nullptr, store(path), options, false), c.result);
    EXPECT_EQ(options.tool, 5);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"Brindle: Import Error");
    if (c.result == -2)
      EXPECT_EQ(boxes.shown[0].instruction, u"Cannot import Batch Wizard options from \"" + u16(path) + u"\".");
    else
      EXPECT_EQ(boxes.shown[0].instruction, c.instruction);
  }
}

// A file named while the wizard is busy stays pending and is applied at the next idle point, once.
TEST(BatchWizardOptionsFile, PendingFileWaitsForTheJob) {
  BatchWizardState state;
  state.options.stateFlags = bwstate::settingsLoaded;
  bool running = true;
  state.windowBusy = [&running] { return running; };
  std::vector<std::u16string> debugLines;
  state.debugLine = [&debugLines](std::u16string_view line) { debugLines.emplace_back(line); };
  const StrStore file = writeBwo("pending.bwo", optionsFile("tool=\"8\""));
  setBWOfile(state, file);
  EXPECT_EQ(state.options.tool, 1);
  EXPECT_EQ(state.pendingBWO.view(), file.view());
  ASSERT_EQ(debugLines.size(), 1u);
  EXPECT_EQ(debugLines[0], u"BatchWizClass::setBWOfile(): to \"" + std::u16string(file.view()) + u"\" from \"\"");
  running = false;
  state.options.stateFlags |= bwstate::busy; // the options dialog is open
  applyPendingBWO(state);
  EXPECT_EQ(state.options.tool, 1);
  state.options.stateFlags &= ~bwstate::busy;
  applyPendingBWO(state);
  EXPECT_EQ(state.options.tool, 8);
  EXPECT_TRUE(state.pendingBWO.isEmpty());
}

TEST(BatchWizardOptions, ToolNames) {
  struct Case {
    int32_t tool;
    const char *subtype;
    bool withSubtype;
    std::u16string name;
  };
  const Case cases[] = {{1, "", true, u"Validate"},          {1, "Errors only", true, u"Validate (Errors only)"},
                        {1, "Errors only", false, u"Validate"}, {7, "", true, u"Link check"},
                        {11, "", true, u"HTML Tidy"},         {0, "", true, u"Error"},
                        {12, "", true, u"Error"}};
  for (const Case &c : cases) {
    BatchWizClass options;
    options.tool = c.tool;
    options.jobsubtype = store(c.subtype);
    EXPECT_EQ(options.toolName(c.withSubtype).view(), c.name) << c.tool;
  }
}

TEST(BatchWizardOptions, OptionStringsOfBothRecords) {
  BatchWizClass options;
  options.htmlreportfilename = store("/own/report.html");
  EXPECT_THROW(options.getOptionString(optionstring::listReportFile), Exception);
  EXPECT_EQ(options.getOptionString(0x3).view(), u"/own/report.html");
  batchwizclass2 list;
  options.listOptions = &list;
  EXPECT_EQ(options.getOptionString(0x3).view(), u"/own/report.html");
  list.setString(1, u"/list/report.html");
  EXPECT_TRUE(list.modified);
  EXPECT_EQ(options.getOptionString(0x1).view(), u"/own/report.html");
  EXPECT_EQ(options.getOptionString(0x3).view(), u"/list/report.html");
  EXPECT_THROW(list.c_str(9), Exception);
}

// The list's option flags: 0xFFFF is never written and reads back as 0xFFFF; other words, bit 31 too, survive.
TEST(BatchWizardOptions, ListOptionFlagsInTheOptionsElement) {
  const uint32_t words[] = {0xFFFF, 0x1, 0x80020001u};
  for (uint32_t word : words) {
    batchwizclass2 written;
    written.optionflags = word;
    written.excludestrings = store("*.bak");
    KZNodeClass root;
    root.setElementName(StrStore(u"qnbbatchwizardtargetlist"));
    written.writeToNode(root);
    const KZNodeClass *element = root.findChildElement(u"options", true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getAttributeValue(u"optionflags", 0) == nullptr, word == 0xFFFF) << word;
    EXPECT_EQ(element->getAttributeValue(u"htmlreportscripts", 0), nullptr); // "(default)" is not written
    batchwizclass2 read;
    read.readFromNode(*element);
    EXPECT_EQ(read.optionflags, word);
    EXPECT_EQ(read.excludestrings.view(), u"*.bak");
    EXPECT_EQ(read.htmlreportscripts.view(), u"(default)");
  }
}

TEST(BatchWizardOptions, VerbosityAndReportFormat) {
  BatchWizClass options;
  EXPECT_EQ(options.verbosity(), 1); // the default word has Minimum
  options.setVerbosity(3);
  EXPECT_EQ(options.verbosity(), 3);
  options.setVerbosity(2);
  EXPECT_EQ(options.verbosity(), 2);
  options.setReportFormat(2);
  EXPECT_EQ(options.flags2 & (bwflags2::xmlOnly | bwflags2::htmlAndXml), bwflags2::xmlOnly);
  options.setReportFormat(3);
  EXPECT_EQ(options.flags2 & (bwflags2::xmlOnly | bwflags2::htmlAndXml), bwflags2::htmlAndXml);
}
