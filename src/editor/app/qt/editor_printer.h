#pragma once
// The main window's printer object: a QPrinter set up from the printer options (editor/app/windows/printer_options.h) and
// the page header, and the printing of a plain text in pages under that header.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "editor/app/windows/printer_options.h"

class QPainter;
class QPrinter;
class RegistryAccess;

class EditorPrinter {
 public:
  // The printer with the built-in unit, margins and header, then the stored options read over them. A stored text
  // that is rejected is replaced by an empty one and the printer is made again with the built-in values.
  static std::unique_ptr<EditorPrinter> create(RegistryAccess &registry);
  ~EditorPrinter();

  QPrinter &printer() { return *printer_; }
  const PrinterOptions &options() const { return options_; }

  // Stores the printer's options (the text of its record; an empty text with reset).
  bool save(RegistryAccess &registry, bool reset) const;

  // Prints the text in pages, each under the header lines (their [Page], [PagesCount] and [Title] filled), with each
  // line's number in front when lineNumbers is set; false when the printer cannot be painted on.
  bool printText(const QString &text, const QString &title, bool lineNumbers = false);
  // The same onto another printer (a preview's).
  bool printText(QPrinter &target, const QString &text, const QString &title, bool lineNumbers) const;
  // The same for lines given one by one, numbers[i] being the number printed before lines[i] (lines left out, such
  // as folded ones, keep their numbers out of the print).
  bool printLines(QPrinter &target, const QStringList &lines, const std::vector<qsizetype> &numbers,
                  const QString &title, bool lineNumbers) const;

 private:
  EditorPrinter();
  void apply();

  std::unique_ptr<QPrinter> printer_;
  PrinterOptions options_;
};
