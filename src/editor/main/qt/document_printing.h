#pragma once
// The main window's print commands over Qt PrintSupport: print through the print dialog, the print preview window,
// page setup and printer setup, all on the window's one printer object (editor/app/qt/editor_printer.h). What is
// printed is the edit view's text under the page header, with line numbers when PrintFlags asks for them.
//
// The dialogs are seams (printDialog, runPreview, runPageSetup, runPrinterSetup) so that tests print to a PDF file
// and look at the preview window without a person.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/str_store.h"
#include "editor/main/document_printing.h"

class EditorPrinter;
class QPlainTextEdit;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

class DocumentPrinting {
 public:
  DocumentPrinting(QWidget *owner, EditorPrinter &printer);

  uint32_t printFlags = 0; // PrintFlags (mainwin::printFlags_t)
  // The stored placement of the preview window (PrintPreviewFormPosition): restored when it opens, written when it
  // closes. None keeps no placement.
  StrStore *previewPlacement = nullptr;
  // The main window's busy count (delta 1 or -1).
  std::function<void(int32_t)> changeBusy;
  // The dialogs: true to go on. The defaults are Qt's print, page setup and print setup dialogs and the preview's
  // modal run.
  std::function<bool(QPrinter &)> printDialog;
  std::function<void(QPrintPreviewDialog &)> runPreview;
  std::function<bool(QPrinter &)> runPageSetup;
  std::function<bool(QPrinter &)> runPrinterSetup;

  // Prints the view's text (nothing without a view): true when pages were printed.
  bool print(QPlainTextEdit *view, const std::u16string &title);
  // The preview window of the view's text, owned by the main window (not shown yet).
  std::unique_ptr<QPrintPreviewDialog> createPreview(QPlainTextEdit *view, const std::u16string &title);
  // Shows the preview of the view's text (nothing without a view).
  void preview(QPlainTextEdit *view, const std::u16string &title);
  void pageSetup();
  void printerSetup();

  // Whether the printer can print (print and printer setup): a printer is installed or the output goes to a file.
  // When not, the command's error box with the advice.
  bool printerReady(mainwin::PrintCommand command);

 private:
  void render(QPrinter &target, QPlainTextEdit *view, const std::u16string &title) const;

  QWidget *owner_;
  EditorPrinter &printer_;
};
