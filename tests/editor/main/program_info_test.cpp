// The program information report: its lines in order, the lines that depend on an edit document, the debug log's
// line and the colour scheme's name under the styles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/main/program_info.h"
#include "platform/system_info.h"
#include "support/test_env.h"

namespace {

using namespace mainwin;

// Splits the report at its line feeds and drops the feeds, so "a\n\nb\n" gives "a", "" and "b".
// Text after the last feed is not returned; it only fails the check at the end. Empty text gives
// no lines and passes.
std::vector<std::u16string> linesOf(const std::u16string &text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t end = text.find(u'\n'); end != std::u16string::npos; end = text.find(u'\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The loop leaves start one past the last feed, which equals the size only if nothing follows
  // it: "a\nb" stops at 2 with a size of 3.
  EXPECT_EQ(start, text.size()) << "every line ends in a line feed";
  return lines;
}

// Facts that bring out every optional line. The style, colour scheme and debug log fields keep
// their defaults, on which the expected "0 (classic)" and "(not enabled)" rest.
ProgramInfoFacts fullFacts() {
  ProgramInfoFacts f;
  f.engineVersion = u"26.0200";
  f.configVersion = u"2026.1";
  f.date = u"Thursday, December 31, 2026";
  f.time = u"2:12:00 AM";
  f.spellChecker = u"Hunspell";
  f.transferLibrary = u"libcurl/7.88.1";
  f.tlsLibrary = u"OpenSSL/3.0.11";
  f.dialogToolkit = u"Qt 6.4.2";
  f.connectionType = u"LAN";
  f.computerName = u"box";
  f.platform = u"Linux64";
  f.osName = u"Debian GNU/Linux 12 (bookworm)";
  f.osVersion = u"6.1.0.18";
  f.activeStyle = u"Normal";
  f.hasEditDocument = true;
  f.activeColorScheme = u"light";
  f.activeSyntaxScheme = u"HTML";
  return f;
}

TEST(ProgramInfo, ThirtyFiveLinesWithADocumentAndTheTwoSchemeLinesMissingWithout) {
  ProgramInfoFacts f = fullFacts();
  std::vector<std::u16string> lines = linesOf(buildProgramInfo(f));
  // Stops the test on a wrong count, since the fixed indexes below would read past the end of a
  // shorter report.
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], u"PROGRAM NAME: Brindle");
  EXPECT_EQ(lines[3], u"DLLVERSIONSTRING: 26.0200");
  EXPECT_EQ(lines[11], u"TLS library: OpenSSL/3.0.11");
  EXPECT_EQ(lines[16], u"OS Name: Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(lines[21], u"Color Scheme: 0 (classic)");
  EXPECT_EQ(lines[22], u"");
  EXPECT_EQ(lines[23], u"--- ADVANCED ---");
  EXPECT_EQ(lines[28], u"MESSAGEWINDOWNAME: BRD Editor Message Window");
  EXPECT_EQ(lines[32], u"ActiveEdit->ActiveColorScheme: light");
  EXPECT_EQ(lines[33], u"ActiveEdit->ActiveSyntaxScheme: HTML");
  EXPECT_EQ(lines[34], u"DEBUG LOG FILENAME: (not enabled)");
  for (const auto &text : lines) EXPECT_EQ(text.find(u"Wine"), std::u16string::npos);
  // Both scheme lines sit just before the debug log's line, so that line moves from index 34 to
  // 32.
  f.hasEditDocument = false;
  lines = linesOf(buildProgramInfo(f));
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[31], u"ISUPDATEREADYTOINSTALL: NA");
  EXPECT_EQ(lines[32], u"DEBUG LOG FILENAME: (not enabled)");
  // An unknown system name and a missing spell checker leave their lines out; an empty value keeps its label.
  f.osName = u"Unknown";
  // The document is still off, so the count drops from 33 to 31; the cleared engine version costs
  // no line.
  f.spellChecker.clear();
  f.engineVersion.clear();
  lines = linesOf(buildProgramInfo(f));
  EXPECT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[3], u"DLLVERSIONSTRING: ");
}

TEST(ProgramInfo, TheSchemeNameFollowsTheStyleAndTheDebugLogItsFile) {
  struct Case {
    int32_t style;
    uint32_t scheme;
    std::u16string_view line;
  } cases[] = {
      {0, 0, u"Color Scheme: 0 (classic)"},
      {1, 3, u"Color Scheme: 3 (dark-1)"},
      {3, 4, u"Color Scheme: 4 (dark-1-bold)"},
      {0, 9, u"Color Scheme: 9 (light)"},
  };
  for (const Case &c : cases) {
    ProgramInfoFacts f = fullFacts();
    f.style = c.style;
    f.colorScheme = c.scheme;
    // Each case starts from fresh full facts, which keeps this line at index 21.
    EXPECT_EQ(linesOf(buildProgramInfo(f))[21], c.line);
  }
  ProgramInfoFacts f = fullFacts();
  f.debugLogOn = true;
  f.debugLogFile = u"/tmp/x/BRDDebugLog-V260.txt";
  // The debug log's line comes last, so back() finds it whatever the count.
  EXPECT_EQ(linesOf(buildProgramInfo(f)).back(), u"DEBUG LOG FILENAME: /tmp/x/BRDDebugLog-V260.txt");
}

TEST(ProgramInfo, TheSystemNameComesFromOsRelease) {
  const std::string folder = testenv::freshDir("os-release");
  // The expected name sits between two other keys and in quotes, so it must be picked by its key
  // and unquoted.
  testenv::writeFile(folder + "/os-release", "NAME=\"Some\"\nPRETTY_NAME=\"Some Linux 1 (one)\"\nID=some\n");
  EXPECT_EQ(sysinfo::osName((folder + "/os-release").c_str()), u"Some Linux 1 (one)");
  // NAME alone does not stand in for PRETTY_NAME: the result is empty.
  testenv::writeFile(folder + "/none", "NAME=x\n");
  EXPECT_EQ(sysinfo::osName((folder + "/none").c_str()), u"");
}

} // namespace
