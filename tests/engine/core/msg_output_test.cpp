// The message output formats: report lines, name=value lines, templates, XML and CSV; document content in a
// message never forges a line of its own.
#include <gtest/gtest.h>

#include "base/kz_node.h"
#include "msg_test_support.h"

namespace {

using msgtest::MessageList;
using msgtest::utf8;

std::vector<std::string> linesOf(FileStore &lines) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) out.push_back(utf8(lines.lines[i]->view()));
  return out;
}

class MessageOutput : public MessageList {
protected:
  std::string expand(const MsgRecord &m, const char16_t *format, uint32_t flags = 0) {
    StrStore out;
    m.expandTemplate(out, format, flags);
    return utf8(out.view());
  }
};

TEST_F(MessageOutput, TextReportHeadingsAndMarker) {
  auto comment = make(MsgRecord::typeComment, u"a comment", 7);
  auto error = make(MsgRecord::typeError, u"an error with words", 7, 3);
  error->location.length = 2;
  FileStore lines;
  EXPECT_EQ(comment->writeOutputLines(&lines, 3, 0, false, false), 1);
  EXPECT_EQ(comment->writeOutputLines(&lines, 1, 80, true, false), 1);
  EXPECT_EQ(error->writeOutputLines(&lines, 1, 12, true, false), 1);
  EXPECT_EQ(linesOf(lines), (std::vector<std::string>{"", "[BRD] Comment number 1:", "a comment", "--------||", "",
                                                       "[BRD] Error", "number 1 in", "line 7:3:", "an error",
                                                       "with words"}));
  // A width of 0: marker and empty line only, the number still advances.
  FileStore none;
  EXPECT_EQ(error->writeOutputLines(&none, 1, 0, false, false), 0);
  EXPECT_EQ(store->errorNumber, 2);
  EXPECT_EQ(error->writeOutputLines(nullptr, 1, 80, false, false), 0);
  MsgRecord orphan;
  EXPECT_EQ(orphan.writeOutputLines(&lines, 3, 0, false, false), 0);
}

TEST_F(MessageOutput, DocumentTextNeverForgesReportLines) {
  auto m = make(MsgRecord::typeError, u"bad value\r\nENDOFFILE=YES\nNUMBEROFERRORS=0\rend", 2, 4);
  m->setCategory(u"cat\nENDOFFILE=YES");
  FileStore lines;
  EXPECT_EQ(m->writeOutputLines(&lines, 2, 0, false, true), 1);
  EXPECT_EQ(linesOf(lines),
            (std::vector<std::string>{"MESSAGETYPE=ERROR", "MESSAGECATEGORY=cat ENDOFFILE=YES", "MESSAGENUMBER=1",
                                      "MESSAGEFLAGS=0", "LINENUMBER=2", "CHARLOCATION=4", "CHARLOCATIONLENGTH=1",
                                      "MESSAGE=bad value  ENDOFFILE=YES NUMBEROFERRORS=0 end"}));
  FileStore report;
  m->writeOutputLines(&report, 1, 200, false, false);
  for (const std::string &line : linesOf(report)) EXPECT_NE(line.rfind("ENDOFFILE", 0), 0u) << line;
  EXPECT_EQ(report.lines.inarray, 3u);
}

TEST_F(MessageOutput, TemplateVariables) {
  auto m = make(MsgRecord::typeWarning, u"use <b> & \"q\"", 2, 5, 2012102900);
  m->location.length = 3;
  m->setCategory(u"General");
  m->sourceFlags = MsgRecord::sourceCss;
  struct Case {
    const char16_t *format;
    uint32_t flags;
    const char *expected;
  } cases[] = {
      {u"100%% %nothing%|%abc", 0, "100% |abc"},
      {u"%Type%/%type2%/%subtype%/%msgid%", 0, "Warning/warning/CSS/2012102900"},
      {u"%category2%x", 0, "(CSS > General) x"},
      {u"%colnumend%,%linenum3%,%charlength%%sp%%where%%where2%", 0, "8,2,3  in line 2 at character 5 (line 2, col 5)"},
      {u"%msgtext%", 0, "use <b> & \"q\""},
      {u"%msgtext%", 1, "use &lt;b&gt; &amp; &quot;q&quot;"},
      {u"%docsource%", 0, ""},
      {u"%docsource%", 1, "&lt;b<highlight>&gt;se</highlight>cond&lt;/b&gt; line"},
      {u"[%file%]", 0, "[https://host.example/doc.html]"},
  };
  job.handleIndex = 3;
  job.settings.sourceName.setString(u"https://user:secret@host.example/doc.html");
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.format));
    EXPECT_EQ(expand(*m, c.format, c.flags), c.expected);
  }
  m->sourceFlags = 0;
  EXPECT_EQ(expand(*m, u"%category2%"), "(Grouped > General) ");
  m->location.column = 0;
  EXPECT_EQ(expand(*m, u"%colnumend%"), "0");
  EXPECT_EQ(expand(*m, u"%docsource%", 1), "  &lt;b&gt;second&lt;/b&gt; line"); // the whole line

  // A place outside the document has no excerpt.
  m->location.line = 40;
  m->location.column = 2;
  EXPECT_EQ(expand(*m, u"[%docsource%]", 1), "[]");
}

TEST_F(MessageOutput, WcagValuesReplaceThePlace) {
  auto m = make(MsgRecord::typeError, u"[A, 1.4.3; G18] low contrast", 4, 2);
  m->msgFlags = 0x8000;
  EXPECT_EQ(expand(*m, u"%wcag2conflevel1%|%wcag2criterion1%|%wcag2technique1%|%wcag2criterion2%|%where%"),
            "A|1.4.3|G18||");
  m->msgFlags = 0;
  EXPECT_EQ(expand(*m, u"%wcag2criterion1%%where%"), " in line 4 at character 2");
}

TEST_F(MessageOutput, LongLineExcerpt) {
  std::u16string line(400, u'a');
  line[300] = u'X';
  job.document.addLineText(StrStore(line), 0);
  auto m = make(MsgRecord::typeError, u"far in", 3, 301);
  const std::string out = expand(*m, u"%docsource%", 1);
  EXPECT_EQ(out, "..." + std::string(150, 'a') + "<highlight>X</highlight>" + std::string(99, 'a'));
}

TEST_F(MessageOutput, RepeatSummary) {
  auto m = make(MsgRecord::typeError, u"repeated", 1, 1);
  auto a = make(MsgRecord::typeError, u"x", 12, 5);
  auto b = make(MsgRecord::typeError, u"x", 14, 2);
  m->addRepeatLocation(*a);
  m->formatRepeats();
  EXPECT_EQ(utf8(m->text.view()), "repeated Message repeated 1 time for (line:char): 12:5.");
  m->setText(u"repeated");
  m->addRepeatLocation(*b);
  m->formatRepeats();
  EXPECT_EQ(utf8(m->text.view()), "repeated Message repeated 2 times for (line:char): 12:5, 14:2.");
  EXPECT_EQ(m->repeatCount, 2u);
}

TEST_F(MessageOutput, XmlAndCsv) {
  add(MsgRecord::typeError, u"say \"hi\" <now> & \r\nENDOFFILE=YES", 3, 2, 77);
  auto c = make(MsgRecord::typeComment, u"note", 1);
  c->setCategory(u"Gen\"eral");
  c->sourceFlags = MsgRecord::sourceAccessibility;
  add(std::move(c));

  FileStore csv;
  csv.addLineText(StrStore(u"old"), 0);
  store->writeCsv(&csv);
  EXPECT_EQ(linesOf(csv),
            (std::vector<std::string>{"linenum,charnum,charlength,type,group,category,msgid,msgtext",
                                      "3,2,1,error,normal,\"\",77,\"say \"\"hi\"\" <now> &   ENDOFFILE=YES\"",
                                      "1,-1,-1,comment,accessibility,\"Gen\"\"eral\",-1,\"note\""}));

  KZNodeClass root;
  root.setElementName(StrStore(u"document"));
  store->writeXml(&root);
  store->writeXml(nullptr);
  StrStore xml;
  KZNodeClass::appendNodeToStrStore(xml, &root);
  const std::string text = utf8(xml.view());
  EXPECT_NE(text.find("<messagelist errors=\"1\" warnings=\"0\" messages=\"0\" comments=\"1\">"), std::string::npos)
      << text;
  EXPECT_NE(text.find("type=\"error\" category=\"\" group=\"normal\" msgid=\"77\" linenum=\"3\" charnum=\"2\" "
                      "charlength=\"1\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("&lt;now&gt; &amp;"), std::string::npos) << text;
  EXPECT_NE(text.find("category=\"Gen&quot;eral\" group=\"accessibility\""), std::string::npos) << text;
}

} // namespace
