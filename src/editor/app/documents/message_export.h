#pragma once
// The messages of a document's last validation as text: the plain-text report, or the engine's message XML or CSV
// passed through line by line. fileinfoclass::copyMessagesToClipboard puts the lines into a document or onto the
// clipboard. The links of a document go into a document as two lists or as CSV.
#include <cstdint>
#include <string>
#include <vector>

class fileinfoclass;

// Flags of exportDocumentMessages.
namespace messageexport {
inline constexpr uint32_t xml = 0x2;          // the engine's message XML
inline constexpr uint32_t currentOnly = 0x8;  // the plain text of the document's current message only
inline constexpr uint32_t csv = 0x20;         // the engine's message CSV (without xml)
inline constexpr uint32_t intoDocument = 0x40; // written into a document (the text is the same)
} // namespace messageexport

// Fills lines with the export of the document's messages (emptied first): 1 done, 0 nothing exported (no lines, no
// result handle for XML and CSV, or the current message not one of the document's).
uint8_t exportDocumentMessages(fileinfoclass &document, std::vector<std::u16string> *lines, uint32_t flags);

// The link export of document into target's edit document (its text replaced in one edit, so nothing of it can be
// undone line by line): flag 0x20 (linkexport::csv) the CSV form, flag 2 (linkexport::badOnly) the bad links only.
// The links are imported first when they are not. Nothing without a target; true when the export was written.
bool exportDocumentLinks(fileinfoclass &document, fileinfoclass *target, uint32_t flags);
