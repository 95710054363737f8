/*
 * Turns a document's messages and links into lines of text and puts them into another document or
 * onto the clipboard. The message export either takes the engine's XML or CSV lines from the
 * result handle as they are, or imports the messages and formats them one by one. Exporting only
 * fills a vector of lines; the callers join it, with LF for an edit document and CRLF for the
 * clipboard. A target's text is replaced as a whole, not added to.
 */
#include "editor/app/documents/message_export.h"

#include "editor/app/documents/link_table.h"

#include <algorithm>

#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/documents/validate_document.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

std::u16string decimal(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

// The engine's lines of one export form, read by index from 0 until it gives none.
uint8_t engineExport(const fileinfoclass &document, std::vector<std::u16string> &lines, int32_t field) {
  // No result handle or no engine function gives 0. An engine that has the function but yields no
  // line still gives 1, with lines left empty.
  if (document.results.handle < 0) return 0;
  const EngineApi &engine = document.engine();
  if (!engine.QNBGetString2W) return 0;
  for (int64_t index = 0;; ++index) {
    const char16_t *line = engine.QNBGetString2W(document.results.handle, field, index);
    if (!line) break;
    lines.emplace_back(line);
  }
  return 1;
}

} // namespace

void EditorMessage::formatForExport(const EditorMessage *message, std::u16string &out, int64_t index) {
  out.clear();
  if (!message) return;
  // A negative index stands for a single message: no number, and one line feed at the end. Index 0
  // starts the text with "1. " and ends it with two line feeds.
  if (index >= 0) out += decimal(index + 1) + u". ";
  out += message->typeName;
  if (message->line > 0) out += u" in line " + decimal(message->line);
  if (message->character > 0) out += u" at character " + decimal(message->character);
  out += u": ";
  message->buildDisplayText(out, true);
  out += index < 0 ? u"\n" : u"\n\n";
}

uint8_t exportDocumentMessages(fileinfoclass &document, std::vector<std::u16string> *lines, uint32_t flags) {
  if (!lines) return 0;
  lines->clear();
  if (flags & messageexport::xml) return engineExport(document, *lines, editor::messageExportXml);
  if (flags & messageexport::csv) return engineExport(document, *lines, editor::messageExportCsv);

  document.importMessages();
  const auto &items = document.results.messages.items;
  std::u16string text;
  if (flags & messageexport::currentOnly) {
    // The current message is a bare pointer, so its address is looked up among the owned items
    // before anything is read through it.
    const bool known = std::any_of(items.begin(), items.end(),
                                   [&](const auto &item) { return item.get() == document.results.currentMessage; });
    if (!known || !document.results.currentMessage) return 0;
    EditorMessage::formatForExport(document.results.currentMessage, text, -1);
    lines->push_back(std::move(text));
    return 1;
  }
  lines->push_back(u"Zazuveriv message export for \"" + documentDisplayName(document) + u"\":");
  lines->push_back(generatorBanner() + u"\n\n");
  const IntStore &summary = document.results.messages.summary;
  // The smaller of the two counts keeps the index inside items: an import without a result handle
  // empties items but does not touch the summary. A summary of 5 with no items writes just the two
  // heading lines.
  const int64_t count = std::min<int64_t>(summary.count > 0 ? summary[summaryentry::messages] : 0,
                                          static_cast<int64_t>(items.size()));
  for (int64_t i = 0; i < count; ++i) {
    EditorMessage::formatForExport(items[static_cast<size_t>(i)].get(), text, i);
    // The moved-from text can be used again because formatForExport clears it before writing.
    lines->push_back(std::move(text));
  }
  return 1;
}

bool fileinfoclass::copyMessagesToClipboard(fileinfoclass *target, uint32_t flags) {
  std::vector<std::u16string> lines;
  if (!exportDocumentMessages(*this, &lines, flags)) return false;
  if (target) {
    if (target->editDocument) target->editDocument->setText(ui::joinTextLines(lines, ui::LineEnd::lf));
    return true;
  }
  if (MainWindowServices *window = mainWindowServices())
    window->copyTextToClipboard(ui::joinTextLines(lines, ui::LineEnd::crlf));
  return true;
}

bool exportDocumentLinks(fileinfoclass &document, fileinfoclass *target, uint32_t flags) {
  if (target == nullptr || !target->editDocument) return false;
  document.importResults(fileinfoclass::importLinks | fileinfoclass::importLinksOnce);
  std::u16string name;
  document.getNameString(name, namestring::fullName);
  const std::vector<std::u16string> lines = editor::exportLinkLines(document.results.links.get(), name, flags);
  target->editDocument->setText(ui::joinTextLines(lines, ui::LineEnd::lf));
  return true;
}
