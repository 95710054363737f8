#pragma once
// The editor's printer settings: the page unit and margins, the page header lines and the printer's own choices,
// stored as the text value PrinterOptionsV1101 under "Editor\Options" in plain "key=value" lines (one a line). The
// printer object itself belongs to the main window (qt/editor_printer.h); this is its record without Qt.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RegistryAccess;

struct PrinterOptions {
  // The built-in page header.
  static constexpr const char16_t *defaultHeader = u"Page [Page] of [PagesCount] - [Title]";
  // The built-in unit (1: inches) and margin (in that unit).
  static constexpr int32_t defaultUnit = 1;
  static constexpr double defaultMargin = 0.5;

  int32_t unit = defaultUnit;  // 1 inches, 2 millimetres
  double marginLeft = defaultMargin;
  double marginTop = defaultMargin;
  double marginRight = defaultMargin;
  double marginBottom = defaultMargin;
  std::vector<std::u16string> header{defaultHeader};
  std::u16string printerName;  // empty: the default printer
  int32_t orientation = 0;     // 0 portrait, 1 landscape
  int32_t copies = 1;
};

// Reads the stored text into options (over the built-in values): false, options untouched, when a line is not
// "key=value" of a known key with a value of its kind. An empty text is accepted and changes nothing.
bool readPrinterOptionsText(std::u16string_view text, PrinterOptions &options);

// The stored text of options.
std::u16string printerOptionsText(const PrinterOptions &options);

// A line of text as printed rows of at most columns characters (at least one): tabs become spaces to the next stop
// of tabWidth, a row breaks after the last space that leaves it more than half full, else at the width. An empty
// line is one empty row.
std::vector<std::u16string> wrapPrintLine(std::u16string_view line, size_t columns, size_t tabWidth = 8);

// The name a print of that title gives its file: the title without the product suffix (" - " and the product name),
// and of a path its last component ("page.html" for "/site/page.html - Brindle").
std::u16string printFileName(std::u16string_view title, std::u16string_view productName);

// A header line with [Page], [PagesCount] and [Title] replaced.
std::u16string expandPageHeader(std::u16string_view line, int32_t page, int32_t pageCount, std::u16string_view title);

// The stored text (empty when there is none).
std::u16string readStoredPrinterOptions(RegistryAccess &registry);
// Stores the text (the key made when missing); false when it cannot be written.
bool writeStoredPrinterOptions(RegistryAccess &registry, std::u16string_view text);
