// Printing an edit view: to a PDF file read back with pdftotext (the header and the line numbers are our own
// painting), the error box without a default printer, and the print preview window.
#include "editor/main/qt/document_printing.h"

#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "base/registry_access.h"
#include "base/str_store.h"
#include "editor/app/qt/editor_printer.h"
#include "platform/dialog.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/text_controls.h"
#include "ui/qt/view_test_harness.h"

namespace {

struct Dialogs {
  std::vector<dialog::TaskDialogRequest> shown;
  Dialogs() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back(request);
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
  }
  ~Dialogs() { dialog::setTaskPresenter({}); }
};

class DocumentPrintingView : public ::testing::Test {
 protected:
  void SetUp() override {
    printer = EditorPrinter::create(registry);
    view.setPlainText("<html>\n<p>alpha</p>\n<p>beta</p>\n</html>");
  }
  RegistryAccess registry;
  std::unique_ptr<EditorPrinter> printer;
  QPlainTextEdit view;
  Dialogs dialogs;
};

TEST_F(DocumentPrintingView, PrintingToPdfShowsTheHeaderAndLineNumbers) {
  DocumentPrinting printing(nullptr, *printer);
  printing.printFlags = mainwin::printLineNumbers;
  int32_t busy = 0, busiest = 0;
  printing.changeBusy = [&](int32_t delta) {
    busy += delta;
    busiest = std::max(busiest, busy);
  };
  int asked = 0;
  printing.printDialog = [&](QPrinter &) { return ++asked == 1; };
  const std::string pdf = testenv::freshDir("print") + "/page.pdf";
  printer->printer().setOutputFormat(QPrinter::PdfFormat);
  printer->printer().setOutputFileName(QString::fromStdString(pdf));
  ASSERT_TRUE(printing.print(&view, mainwin::printTitle(mainwin::PrintSource::document, nullptr, 0)));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(busiest, 1);
  EXPECT_EQ(busy, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult read = proc::run({u"pdftotext", u"-layout", u16::fromUtf8(pdf), u"-"}, options);
  ASSERT_TRUE(read.exited) << u16::toUtf8(read.errorText);
  ASSERT_EQ(read.exitCode, 0) << read.errorOutput;
  EXPECT_NE(read.output.find("Page 1 of 1 - Brindle"), std::string::npos) << read.output;
  // Every line under its number, in order.
  EXPECT_TRUE(std::regex_search(read.output, std::regex("1 +<html>\\s+2 +<p>alpha</p>\\s+3 +<p>beta</p>\\s+4 +</html>")))
      << read.output;

  // Without line numbers: the text alone. A cancelled print dialog prints nothing.
  printing.printFlags = 0;
  EXPECT_FALSE(printing.print(&view, u"x"));
  asked = 0;
  ASSERT_TRUE(printing.print(&view, u"plain.html - Brindle"));
  const proc::RunResult plain = proc::run({u"pdftotext", u"-layout", u16::fromUtf8(pdf), u"-"}, options);
  EXPECT_NE(plain.output.find("Page 1 of 1 - plain.html - Brindle"), std::string::npos) << plain.output;
  EXPECT_FALSE(std::regex_search(plain.output, std::regex("2 +<p>alpha")));
}

// Folded lines print only with "Print Hidden/Folded Text"; the lines printed keep their own numbers.
TEST_F(DocumentPrintingView, FoldedLinesPrintOnlyWhenHiddenTextIsAskedFor) {
  DocumentPrinting printing(nullptr, *printer);
  printing.printDialog = [](QPrinter &) { return true; };
  ui::PlainTextEditControl(&view).fold(0, 2); // <html> stays, the two paragraphs fold under it
  ASSERT_FALSE(view.document()->findBlockByNumber(1).isVisible());
  const std::string pdf = testenv::freshDir("print-folded") + "/page.pdf";
  printer->printer().setOutputFormat(QPrinter::PdfFormat);
  printer->printer().setOutputFileName(QString::fromStdString(pdf));
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const auto printed = [&](uint32_t flags) {
    printing.printFlags = flags;
    EXPECT_TRUE(printing.print(&view, u"folded.html - Brindle"));
    return proc::run({u"pdftotext", u"-layout", u16::fromUtf8(pdf), u"-"}, options).output;
  };
  const std::string folded = printed(mainwin::printLineNumbers);
  EXPECT_EQ(folded.find("alpha"), std::string::npos) << folded;
  EXPECT_TRUE(std::regex_search(folded, std::regex("1 +<html>\\s+4 +</html>"))) << folded;
  const std::string whole = printed(mainwin::printLineNumbers | mainwin::printHiddenText);
  EXPECT_TRUE(std::regex_search(whole, std::regex("1 +<html>\\s+2 +<p>alpha</p>\\s+3 +<p>beta</p>"))) << whole;
}

// Without a printer a print goes to a PDF file the user names, proposed in the home folder under the document's
// name; a cancelled choice prints nothing and shows nothing.
TEST_F(DocumentPrintingView, WithoutAPrinterPrintWritesThePdfFileTheUserNames) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is installed";
  DocumentPrinting printing(nullptr, *printer);
  int asked = 0;
  printing.printDialog = [&](QPrinter &) { return ++asked > 0; };
  std::vector<std::u16string> proposed;
  std::u16string chosen;
  printing.choosePdfFile = [&](std::u16string &path) {
    proposed.push_back(path);
    path = chosen;
    return !chosen.empty();
  };
  printer->printer().setOutputFileName(QString());
  EXPECT_FALSE(printing.print(&view, u"/site/page.html - Brindle"));
  ASSERT_EQ(proposed.size(), 1u);
  EXPECT_EQ(proposed[0], u16::fromUtf8(std::getenv("HOME")) + u"/page.pdf");
  EXPECT_TRUE(dialogs.shown.empty());
  chosen = u16::fromUtf8(testenv::freshDir("print-named") + "/named.pdf");
  ASSERT_TRUE(printing.print(&view, u"/site/page.html - Brindle"));
  EXPECT_EQ(asked, 0) << "no print dialog without a printer";
  EXPECT_TRUE(dialogs.shown.empty());
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult read = proc::run({u"pdftotext", u"-layout", chosen, u"-"}, options);
  ASSERT_EQ(read.exitCode, 0) << read.errorOutput;
  EXPECT_NE(read.output.find("<p>alpha</p>"), std::string::npos) << read.output;
  // The printer object is left as it was: the next print asks again.
  EXPECT_TRUE(printer->printer().outputFileName().isEmpty());
  // A file that cannot be written is said in the error box.
  chosen = u"/nonexistent-folder/x.pdf";
  EXPECT_FALSE(printing.print(&view, u"page.html - Brindle"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].mainInstruction, u"A printing error occurred.");
  EXPECT_NE(dialogs.shown[0].content.find(u"/nonexistent-folder/x.pdf"), std::u16string::npos);
  // Nothing to print: nothing at all.
  dialogs.shown.clear();
  EXPECT_FALSE(printing.print(nullptr, u""));
  EXPECT_TRUE(dialogs.shown.empty());
}

// A line longer than the page is continued on the next rows, its end printed; the print job's name is the
// document's file name, so that a file name derived from it lies in a folder that can be written.
TEST_F(DocumentPrintingView, LongLinesWrapAndTheJobIsNamedAfterTheFile) {
  DocumentPrinting printing(nullptr, *printer);
  printing.printFlags = mainwin::printLineNumbers;
  printing.printDialog = [](QPrinter &) { return true; };
  std::string line = "<p>";
  for (int i = 0; i < 40; ++i) line += "word" + std::to_string(i) + " ";
  line += "THEEND</p>";
  view.setPlainText(QString::fromStdString("<html>\n" + line + "\n</html>"));
  const std::string pdf = testenv::freshDir("print-long") + "/long.pdf";
  printer->printer().setOutputFormat(QPrinter::PdfFormat);
  printer->printer().setOutputFileName(QString::fromStdString(pdf));
  ASSERT_TRUE(printing.print(&view, u"/site/long.html - Brindle"));
  EXPECT_EQ(printer->printer().docName(), "long.html");
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const std::string text = proc::run({u"pdftotext", u"-layout", u16::fromUtf8(pdf), u"-"}, options).output;
  EXPECT_NE(text.find("THEEND</p>"), std::string::npos) << text;
  EXPECT_NE(text.find("word39"), std::string::npos) << text;
  // The closing tag keeps its own number after the continued rows.
  EXPECT_TRUE(std::regex_search(text, std::regex("2 +<p>word0 [^\n]*\n( +[^ \n][^\n]*\n)+3 +</html>"))) << text;
}

// The preview window opens where it was when it was last closed (PrintPreviewFormPosition).
TEST_F(DocumentPrintingView, ThePreviewWindowOpensWhereItWasLastClosed) {
  DocumentPrinting printing(nullptr, *printer);
  StrStore placement;
  printing.previewPlacement = &placement;
  std::vector<QRect> opened;
  printing.runPreview = [&](QPrintPreviewDialog &dialog) {
    opened.push_back(dialog.geometry());
    dialog.setGeometry(QRect(140, 110, 720, 520));
  };
  printing.preview(&view, u"t");
  EXPECT_FALSE(placement.view().empty());
  printing.preview(&view, u"t");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], QRect(140, 110, 720, 520));
}

TEST_F(DocumentPrintingView, ThePreviewWindowShowsThePages) {
  DocumentPrinting printing(nullptr, *printer);
  printing.printFlags = mainwin::printLineNumbers;
  // A long line, continued on the rows below it.
  view.appendPlainText(QStringLiteral("<p>A paragraph whose line is longer than the page is wide, so that the print "
                                      "continues it on the next rows instead of cutting it at the margin.</p>"));
  std::unique_ptr<QPrintPreviewDialog> preview = printing.createPreview(&view, u"[Untitled] - Brindle");
  preview->resize(900, 700);
  preview->show();
  EXPECT_EQ(preview->windowTitle(), "Print Preview - [Untitled] - Brindle");
  ui::screenshot(*preview, "print-preview");
  preview->close();
}

} // namespace
