// The document tools through the library: a document file in, the output file (written over it) compared byte for
// byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/registry_access.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/tools/tool_job.h"

#include "tool_run.h"

namespace toolrun {
namespace {

class ToolJobs : public ToolRun {};

struct ToolCase {
  const char *name;
  int32_t type;
  int32_t toolsFlags; // configuration flag 1005 (the tools flag word); -1 leaves the default
  const char *document;
  const char *expected;
  int64_t answer; // result flag 3000 bit 16 (1: unchanged)
};

// Line ends: the documents use CR LF, which the output writer writes back (a tool keeps its document's line end).
const ToolCase toolCases[] = {
    {"LowerCaseTakesUnquotedValuesToo", 1, -1, "<P CLASS=Big>Text</P>\r\n", "<p class=big>Text</p>\r\n", 0},
    {"LowerCaseKeepsQuotedValues", 1, -1, "<P CLASS=\"Big\" ID='X'>\r\n", "<p class=\"Big\" id='X'>\r\n", 0},
    {"UpperCase", 2, -1, "<p class=x>t</p>\r\n", "<P CLASS=X>t</P>\r\n", 0},
    {"ServerBlocksCommentsAndDeclarationsStay", 1, -1,
     "<!DOCTYPE HTML>\r\n<!-- <B> -->\r\n<?PHP ECHO 1 ?><% X %>\r\n<A HREF=<?PHP X ?>>\r\n",
     "<!DOCTYPE HTML>\r\n<!-- <B> -->\r\n<?PHP ECHO 1 ?><% X %>\r\n<a href=<?PHP X ?>>\r\n", 0},
    {"TagOverTwoLines", 1, -1, "<DIV\r\nCLASS=A>X</DIV>\r\n", "<div\r\nclass=a>X</div>\r\n", 0},
    {"NoTagsIsUnchanged", 1, -1, "Just TEXT\r\n", "Just TEXT\r\n", 1},
    {"RemoveTagsOverTwoLinesCombinesBlankLinesAndDecodes", 3, -1,
     "<p\r\nclass=x>A &amp; B</p>\r\n\r\n\r\n<!-- c -->C\r\n", "\r\nA & B\r\n\r\nC\r\n", 0},
    {"RemoveTagsWithoutOptions", 3, 0, "<b>A &amp; B</b>\r\n\r\n\r\nC\r\n", "A &amp; B\r\n\r\n\r\nC\r\n", 0},
    {"RemoveTagsKeepsAQuotedGreaterThan", 3, 0, "a<b title=\"x>y\">c\r\n", "ac\r\n", 0},
    {"RemoveTagsWithoutTags", 3, -1, "plain\r\n", "plain\r\n", 1},
    {"QuoteUnquotedHref", 11, -1, "<a href=x.html>x</a>\r\n", "<a href=\"x.html\">x</a>\r\n", 0},
    {"QuoteLeavesQuotedValues", 11, -1, "<a href='x' title=\"y\">\r\n", "<a href='x' title=\"y\">\r\n", 1},
    {"QuoteValueWithDoubleQuote", 11, -1, "<a title=a\"b>\r\n", "<a title='a\"b'>\r\n", 0},
    {"QuoteKeepsTheSlashOutside", 11, -1, "<br class=x/>\r\n", "<br class=\"x\"/>\r\n", 0},
    {"QuoteDropsTheBlankAfterEquals", 11, -1, "<a href= \"x\" id= y>\r\n", "<a href=\"x\" id=\"y\">\r\n", 0},
    {"QuoteLeavesScriptStyleAndComments", 11, -1,
     "<script>a=b</script><style>p{x=y}</style><!-- a=b --><!DOCTYPE a=b><p a=b>\r\n",
     "<script>a=b</script><style>p{x=y}</style><!-- a=b --><!DOCTYPE a=b><p a=\"b\">\r\n", 0},
    {"ConvertFormatCopies", 5, -1, "<P>\r\nx\r\n", "<P>\r\nx\r\n", 0},
    // The content of raw text and escapable raw text elements is text: a '<' there starts no tag.
    {"UpperCaseLeavesScriptStyleTextareaAndTitle", 2, -1,
     "<script>if (a<b && c>d) x();</script>\r\n<style>p<q{}</style><textarea>a<b c>d</textarea>\r\n"
     "<title>a<b c>d</title>\r\n",
     "<SCRIPT>if (a<b && c>d) x();</SCRIPT>\r\n<STYLE>p<q{}</STYLE><TEXTAREA>a<b c>d</TEXTAREA>\r\n"
     "<TITLE>a<b c>d</TITLE>\r\n",
     0},
    {"LowerCaseLeavesAScriptOverLines", 1, -1, "<SCRIPT>\r\nif (a<B &&\r\nC>d) x();\r\n</SCRIPT >\r\n<P>\r\n",
     "<script>\r\nif (a<B &&\r\nC>d) x();\r\n</script >\r\n<p>\r\n", 0},
    {"LowerCaseLeavesTheOtherRawTextElements", 1, -1,
     "<XMP>a<B></XMP><IFRAME>a<B></IFRAME><NOEMBED>a<B></NOEMBED><NOFRAMES>a<B></NOFRAMES><P>\r\n",
     "<xmp>a<B></xmp><iframe>a<B></iframe><noembed>a<B></noembed><noframes>a<B></noframes><p>\r\n", 0},
    {"LowerCaseLeavesEverythingAfterPlaintext", 1, -1, "<PLAINTEXT>a<B>\r\n</PLAINTEXT><P>\r\n",
     "<plaintext>a<B>\r\n</PLAINTEXT><P>\r\n", 0},
    {"OnlyTheEndTagEndsRawText", 2, -1, "<script>x=\"</scripts><b>\";</script><b>\r\n",
     "<SCRIPT>x=\"</scripts><b>\";</SCRIPT><B>\r\n", 0},
    {"ASelfClosedScriptAndALongerNameHoldNoRawText", 1, -1, "<SCRIPT SRC=A.JS/><P><SCRIPT-X>a<B></SCRIPT-X>\r\n",
     "<script src=a.js/><p><script-x>a<b></script-x>\r\n", 0},
    {"RemoveTagsDropsTheCodeOfAScriptAndKeepsWordsApart", 3, 0,
     "<p>a</p><script>if (a<b && c>d) x();</script><p>b</p>\r\n", "a b\r\n", 0},
    {"QuoteLeavesTextareaTitleAndPlaintext", 11, -1,
     "<textarea>a<b c=d</textarea><title><x y=z</title><p a=b><plaintext><q r=s>\r\n",
     "<textarea>a<b c=d</textarea><title><x y=z</title><p a=\"b\"><plaintext><q r=s>\r\n", 0},
    {"QuoteTakesAnElementWhoseNameOnlyBeginsWithScript", 11, -1, "<scripts><b c=d></scripts>\r\n",
     "<scripts><b c=\"d\"></scripts>\r\n", 0},
};

class ToolCases : public ToolJobs, public testing::WithParamInterface<ToolCase> {};

TEST_P(ToolCases, OutputFile) {
  const ToolCase &c = GetParam();
  if (c.toolsFlags >= 0) api.setFlag(configuration, 1013, c.toolsFlags, c.toolsFlags);
  const int64_t result = runFile(c.document, c.type);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), c.answer);
  EXPECT_EQ(output(), c.expected);
  EXPECT_TRUE(dialogs.take().empty());
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolCases, testing::ValuesIn(toolCases),
                         [](const testing::TestParamInfo<ToolCase> &tested) { return tested.param.name; });

TEST_F(ToolJobs, QuoteCountsChangedValues) {
  int64_t result = runFile("<a href=x.html title='t'>\r\n", 11);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getInteger2EZ(result, 15016, 0), 1);
  result = runFile("<a href=\"x\" title='t'>\r\n", 11);
  ASSERT_GE(result, 0);
  EXPECT_EQ(api.getInteger2EZ(result, 15016, 0), 0);
  EXPECT_EQ(api.getFlag(result, 3000, resultUnchanged), 1);
}

TEST_F(ToolJobs, TheQuoteEventMayChangeTheQuoteCharacter) {
  const std::string functions = folder + "/functions.txt";
  testenv::writeFile(functions,
                     "function onTool_QuoteAttVal_Value() { if ($attvalue == \"keep\") { $quotechar = \"\"; } "
                     "else { $quotechar = \"'\"; } }\n");
  ASSERT_EQ(api.setString(configuration, 7100, u16::fromUtf8(functions).c_str()), 0);
  loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
  const int64_t result = runFile("<a href=x.html title=\"t\" id=keep>\r\n", 11);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), "<a href='x.html' title='t' id=keep>\r\n");
  EXPECT_EQ(api.getInteger2EZ(result, 15016, 0), 2);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(ToolJobs, EveryToolKeepsTheLineEndsOfItsDocumentAndItsLastLine) {
  // Only the Convert Text File Format tool changes line ends (to those of the tools options, CR LF by default); it
  // too leaves the last line as it ends.
  const struct {
    int32_t type;
    const char *document;
    const char *expected;
  } cases[] = {
      {1, "<P>\nb\n<BR>", "<p>\nb\n<br>"},
      {2, "<p>\rb\r", "<P>\rb\r"},
      {3, "<p>a</p>\nb", "a\nb"},
      {4, "<p>\nb", "<p>\nb"},
      {5, "a\nb", "a\r\nb"},
      {5, "a\rb\r", "a\r\nb\r\n"},
      {11, "<a href=x>\n<b>", "<a href=\"x\">\n<b>"},
      {16, "<a href=x>\n<b>", "<a href=x>\n<b>"}, // no path map: the document's lines as they are
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.document);
    // A job once of type 5 keeps that tool's line ends: each case runs a job of its own.
    api.freeHandle(job, 0);
    job = api.getNewHandle(2);
    ASSERT_GE(job, 0);
    const int64_t result = runFile(c.document, c.type);
    ASSERT_GE(result, 0);
    EXPECT_EQ(output(), c.expected);
  }
}

TEST_F(ToolJobs, ConvertFormatWritesTheConfiguredLineEnds) {
  const struct {
    int32_t fileType; // "ConvertToolFileType"
    const char *expected;
  } cases[] = {{1, "a\r\nb\r\n"}, {2, "a\rb\r"}, {3, "a\nb\n"}, {7, "a\r\nb\r\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fileType);
    {
      RegistryAccess registry;
      ASSERT_TRUE(registry.openKey(std::u16string(u"\\") + productRegistryKey + u"\\Zazuveriv DLL\\Tools", true));
      ASSERT_TRUE(registry.writeInteger(u"ConvertToolFileType", c.fileType));
    }
    // A configuration made now reads the option from the registry.
    api.freeHandle(configuration, 0);
    configuration = api.getNewHandle(0x29);
    ASSERT_GE(configuration, 0);
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    ASSERT_GE(runFile("a\nb\n", 5), 0);
    EXPECT_EQ(output(), c.expected);
  }
}

TEST(ToolDispatcher, TypesThatAreNoToolJobsAreRefused) {
  // The job runner hands only tool types to the dispatcher; any other type is refused there.
  JobClass job;
  ResultClass result;
  tools::ToolJobContext run;
  run.job = &job;
  run.result = &result;
  for (int32_t type : {6, 7, 8, 9, 10, 14, 15, 17, 0, -1}) {
    SCOPED_TRACE(type);
    job.settings.jobType = type;
    EXPECT_EQ(tools::runToolJob(run), -3);
  }
  tools::ToolJobContext empty;
  EXPECT_EQ(tools::runToolJob(empty), -2);
}

} // namespace
} // namespace toolrun
