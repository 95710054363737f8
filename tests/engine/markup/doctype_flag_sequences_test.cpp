// The default configuration's tag programs that test the document type's flags (`if (DoctypeFlags & N) { ... }`,
// alone or between runProgram() statements, as on td, th, h1-h6, table, col, colgroup and applet) give the same
// messages, in the same order and places, as the same sources with every such test written `(DoctypeFlags) & N`,
// which the interpreter runs through its statement runners: for documents of each kind of document type the tests
// tell apart, old markup on those tags included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfg_source.h"
#include "engine/markup/check_fixture.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using markuptest::Msg;

class DoctypeFlagSequences : public markuptest::MarkupCheck {};

// Writes every test `DoctypeFlags & N` of the sources as `(DoctypeFlags) & N`.
void rewriteTests(std::vector<cfgc::SourceFile> &files) {
  static constexpr std::string_view test = "DoctypeFlags &";
  for (cfgc::SourceFile &file : files)
    for (size_t at = file.text.find(test); at != std::string::npos; at = file.text.find(test, at + test.size() + 2))
      file.text.replace(at, test.size(), "(DoctypeFlags) &");
}

std::u16string page(std::u16string_view doctype) {
  return std::u16string(doctype) +
         u"\n<html lang=\"en\">\n<head><title>A page</title></head>\n<body>\n"
         u"<h1 align=\"center\">One</h1><h2>Two</h2><h3 align=\"left\">Three</h3><h4>4</h4><h5>5</h5><h6>6</h6>\n"
         u"<table border=\"1\" width=\"80%\" align=\"center\" bgcolor=\"#eeeeee\" summary=\"s\">\n"
         u"<colgroup span=\"2\" width=\"20\"><col align=\"left\" width=\"10\"></colgroup>\n"
         u"<tr><th nowrap=\"nowrap\" bgcolor=\"#ffffff\" height=\"4\">h</th><th>k</th></tr>\n"
         u"<tr><td width=\"50%\" valign=\"top\" nowrap=\"nowrap\">a</td><td abbr=\"b\" axis=\"c\">b</td></tr>\n"
         u"</table>\n<applet code=\"a.class\" width=\"10\" height=\"10\"></applet>\n<p>text</p>\n</body>\n</html>";
}

TEST_F(DoctypeFlagSequences, GiveTheMessagesOfTheTestsWrittenAnotherWay) {
  const std::u16string doctypes[] = {
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">",
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
      u"<!DOCTYPE html>",
      u"",
  };
  std::vector<std::vector<Msg>> recognised;
  useDefaultConfiguration();
  for (const std::u16string &doctype : doctypes) recognised.push_back(check(page(doctype)));

  std::vector<cfgc::SourceFile> files;
  std::string error;
  ASSERT_TRUE(cfgc::readSourceFolder(BRD_CONFIG_SOURCE_DIR, files, error)) << error;
  rewriteTests(files);
  const std::string compiled = testenv::freshDir("doctype_flag_sequences") + "/written.cfg";
  ASSERT_TRUE(cfgc::compileToFile(files, compiled, error)) << error;
  loadConfigurationFile(compiled);
  dialogs.take();
  for (size_t i = 0; i < std::size(doctypes); ++i) {
    SCOPED_TRACE(u16::toUtf8(doctypes[i]));
    const std::vector<Msg> written = check(page(doctypes[i]));
    EXPECT_FALSE(recognised[i].empty());
    EXPECT_EQ(markuptest::describe(recognised[i]), markuptest::describe(written));
  }
  // The tests decide something: the old markup gives other messages under a strict type than under HTML5.
  EXPECT_NE(markuptest::describe(recognised[0]), markuptest::describe(recognised[4]));
}

} // namespace
