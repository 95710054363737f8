/*
 * Prints plain text through a QPrinter with page settings kept as text in the registry. create
 * reads the settings and hands them to the printer; printText splits a text into numbered lines,
 * and printLines wraps these into rows and spreads the rows over pages under the configured
 * header.
 */
#include "editor/app/qt/editor_printer.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

EditorPrinter::EditorPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

EditorPrinter::~EditorPrinter() = default;

// An empty stored text is no error and means the built-in values. After a failed read the whole
// object is replaced, so nothing half read stays in options_.
std::unique_ptr<EditorPrinter> EditorPrinter::create(RegistryAccess &registry) {
  std::unique_ptr<EditorPrinter> made(new EditorPrinter);
  const std::u16string stored = readStoredPrinterOptions(registry);
  if (!stored.empty() && !readPrinterOptionsText(stored, made->options_)) {
    // The stored text is emptied and the printer made again from the built-in values.
    writeStoredPrinterOptions(registry, u"");
    made.reset(new EditorPrinter);
  }
  made->apply();
  return made;
}

void EditorPrinter::apply() {
  // Unit 2 is millimetres and any other value inches; likewise only orientation 1 is landscape.
  const QPageLayout::Unit unit = options_.unit == 2 ? QPageLayout::Millimeter : QPageLayout::Inch;
  printer_->setPageMargins(QMarginsF(options_.marginLeft, options_.marginTop, options_.marginRight,
                                     options_.marginBottom),
                           unit);
  printer_->setPageOrientation(options_.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_->setCopyCount(options_.copies);
  // Without a stored name the printer Qt picked stays.
  if (!options_.printerName.empty()) printer_->setPrinterName(QString::fromStdU16String(options_.printerName));
}

// A reset stores an empty text, which create later takes as the built-in values; options_ itself
// is unchanged.
bool EditorPrinter::save(RegistryAccess &registry, bool reset) const {
  return writeStoredPrinterOptions(registry, reset ? std::u16string() : printerOptionsText(options_));
}

bool EditorPrinter::printText(const QString &text, const QString &title, bool lineNumbers) {
  return printText(*printer_, text, title, lineNumbers);
}

bool EditorPrinter::printText(QPrinter &target, const QString &text, const QString &title, bool lineNumbers) const {
  // A final line break yields one more, empty line: "a\nb\n" gives three.
  const QStringList lines = text.split(QLatin1Char('\n'));
  std::vector<qsizetype> numbers(static_cast<size_t>(lines.size()));
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<qsizetype>(i) + 1;
  return printLines(target, lines, numbers, title, lineNumbers);
}

bool EditorPrinter::printLines(QPrinter &target, const QStringList &lines, const std::vector<qsizetype> &numbers,
                               const QString &title, bool lineNumbers) const {
  QPainter painter;
  if (!painter.begin(&target)) return false;
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  painter.setFont(font);
  // Measured for the target, so the sizes are in the same units as the viewport.
  const QFontMetrics metrics(font, &target);
  const QRect page = painter.viewport();
  const int lineHeight = metrics.lineSpacing();
  const int headerLines = static_cast<int>(options_.header.size());
  // The header, then a blank line, then the text.
  const int bodyLines = std::max(1, page.height() / std::max(1, lineHeight) - headerLines - 1);
  // Line numbers right-aligned in the width of the largest, then two spaces; a line longer than the page is
  // continued on the rows below it, under its text.
  const qsizetype largest = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end());
  const int numberWidth = static_cast<int>(QString::number(largest).size());
  const int prefix = lineNumbers ? numberWidth + 2 : 0;
  const int columns = std::max(1, page.width() / std::max(1, metrics.horizontalAdvance(QLatin1Char('M'))) - prefix);
  QStringList rows;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const qsizetype number = static_cast<size_t>(i) < numbers.size() ? numbers[static_cast<size_t>(i)] : i + 1;
    bool first = true;
    for (const std::u16string &row : wrapPrintLine(lines[i].toStdU16String(), static_cast<size_t>(columns))) {
      const QString text = QString::fromStdU16String(row);
      if (!lineNumbers) {
        rows.append(text);
      } else if (first) {
        // The text goes in last, so a "%1" inside it is not replaced.
        rows.append(QStringLiteral("%1  %2").arg(number, numberWidth).arg(text));
      } else {
        rows.append(QString(prefix, QLatin1Char(' ')) + text);
      }
      first = false;
    }
  }
  // Rounds up: 120 rows at 57 a page give 176 / 57 = 3 pages. No rows still give one page with the
  // header.
  const int pageCount = std::max(1, static_cast<int>((rows.size() + bodyLines - 1) / bodyLines));
  const std::u16string title16 = title.toStdU16String();
  for (int pageNumber = 1; pageNumber <= pageCount; ++pageNumber) {
    if (pageNumber > 1) target.newPage();
    // drawText takes the baseline, so the first row starts one ascent down.
    int y = metrics.ascent();
    for (const std::u16string &line : options_.header) {
      painter.drawText(0, y, QString::fromStdU16String(expandPageHeader(line, pageNumber, pageCount, title16)));
      y += lineHeight;
    }
    y += lineHeight;
    const qsizetype first = static_cast<qsizetype>(pageNumber - 1) * bodyLines;
    for (qsizetype i = first; i < rows.size() && i < first + bodyLines; ++i) {
      painter.drawText(0, y, rows[i]);
      y += lineHeight;
    }
  }
  return painter.end();
}
