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
  // Without a printer a print goes to a PDF file: the file the user names (path holds the proposed one; false when
  // cancelled). The default is the save dialog.
  std::function<bool(std::u16string &path)> choosePdfFile;

  // Prints the view's text (nothing without a view): through the print dialog, or without a printer into a PDF file
  // the user names. True when pages were printed.
  bool print(QPlainTextEdit *view, const std::u16string &title);
  // The preview window of the view's text, owned by the main window (not shown yet).
  std::unique_ptr<QPrintPreviewDialog> createPreview(QPlainTextEdit *view, const std::u16string &title);
  // Shows the preview of the view's text (nothing without a view).
  void preview(QPlainTextEdit *view, const std::u16string &title);
  void pageSetup();
  void printerSetup();

  // Whether a printer is installed or the printer object's output goes to a file.
  bool printerReady() const;

 private:
  // False after the error box when the pages could not be started.
  bool render(QPrinter &target, QPlainTextEdit *view, const std::u16string &title) const;

  QWidget *owner_;
  EditorPrinter &printer_;
};
