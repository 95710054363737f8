/*
 * Builds a print job's title and the wording of a failed printer command's error box from the
 * arguments alone, keeping no state between calls.
 */
#include "editor/main/document_printing.h"

#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/document_commands.h"
#include "editor/main/status_text.h"
#include "platform/text.h"

namespace mainwin {

// A missing document leaves the title empty for the three sources that need one. The result is
// then the product name alone, without the dash, or an empty string with printTitleNoProduct.
std::u16string printTitle(PrintSource source, const fileinfoclass *document, uint32_t flags) {
  std::u16string title;
  switch (source) {
  case PrintSource::document:
    if (document != nullptr) title = displayName(*document);
    break;
  case PrintSource::scratchPad1: title = u"Scratch Pad 1"; break;
  case PrintSource::scratchPad2: title = u"Scratch Pad 2"; break;
  case PrintSource::structure:
    if (document != nullptr) title = u"Structure of " + displayName(*document);
    break;
  case PrintSource::openProgress:
    if (document != nullptr) title = u"Open Progress of " + displayName(*document);
    break;
  case PrintSource::other: break;
  }
  if ((flags & printTitleNoProduct) == 0) {
    if (!title.empty()) title += u" - ";
    title += productName;
  }
  return title;
}

PrintErrorBox printErrorBox(PrintCommand command, std::u16string_view message) {
  static constexpr struct {
    std::u16string_view text, instruction, title;
  } boxes[] = {
      {u"An error occurred while trying to print the document.", u"A printing error occurred.",
       u"Brindle: Printing Error"},
      {u"An error occurred while trying to preview the document.", u"A previewing error occurred.",
       u"Brindle: Previewing Error"},
      {u"An error occurred during page setup.", u"A page setup error occurred.", u"Brindle: Page Setup Error"},
      {u"An error occurred during printer setup.", u"A printer setup error occurred.", u"Brindle: Printer Setup Error"},
  };
  // The enumerator's value is the index, so the rows must stay in the order of PrintCommand:
  // pageSetup is 2 and picks the third row.
  const auto &box = boxes[static_cast<int>(command)];
  PrintErrorBox out{std::u16string(box.text), std::u16string(box.instruction), std::u16string(box.title), {}, true};
  if (message.empty()) {
    out.passOn = false;
    return out;
  }
  out.text += u"\n\nError: ";
  out.text += message;
  // The whole message must match, apart from letter case. Both views are copied first because a
  // string_view need not end in the null that c_str() supplies.
  if (u16::compareNoCase(std::u16string(message).c_str(), std::u16string(noDefaultPrinterMessage).c_str()) == 0) {
    out.footer = u"Please make sure that at least one printer has been added (installed) and that a default printer "
                 u"has been set.";
    out.passOn = false;
  }
  return out;
}

} // namespace mainwin
