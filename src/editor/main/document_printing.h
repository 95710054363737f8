#pragma once
// Printing without a window: the print job's title, the PrintFlags bits, and the texts of the error box that the
// five printer commands share. The printing itself is the view's (qt/document_printing.h).
#include <cstdint>
#include <string>
#include <string_view>

class fileinfoclass;

namespace mainwin {

// Bits of PrintFlags (Editor\Options).
enum printFlags_t : uint32_t {
  printLineNumbers = 0x1,
  printHiddenText = 0x2,
  printSpecialSymbols = 0x10000,
};

// Flag of printTitle: no product suffix.
inline constexpr uint32_t printTitleNoProduct = 0x1;

// What an edit view shows, for its print title.
enum class PrintSource { document, scratchPad1, scratchPad2, structure, openProgress, other };

// The title of a print of a view: the document's name (its full file name or "[Untitled]") for a document view, the
// scratch pad's name, "Structure of " or "Open Progress of " and the current document's name; then " - " and the
// product name unless printTitleNoProduct. document: the view's document, or for the structure and the open
// progress the current one (null: none).
std::u16string printTitle(PrintSource source, const fileinfoclass *document, uint32_t flags);

// The printer commands whose errors share one box.
enum class PrintCommand { print, preview, pageSetup, printerSetup };

// The error box of a printer command.
struct PrintErrorBox {
  std::u16string text;        // the command's sentence, then "\n\nError: " and the message when there is one
  std::u16string instruction;
  std::u16string title;
  std::u16string footer;      // the advice when the message says no default printer is set
  bool passOn = true;         // the error goes on to the caller (not for a missing default printer or no message)
};
// The message of the error raised when no default printer is set.
inline constexpr std::u16string_view noDefaultPrinterMessage = u"Invalid (or not set) default system printer";
PrintErrorBox printErrorBox(PrintCommand command, std::u16string_view message);

} // namespace mainwin
