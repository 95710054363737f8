#pragma once
// Recovery copies: before the window closes on a quit request that asks nothing, every modified document is written
// to a copy in the user's data folder ("<data>/tarnwick-works/Recovery", folder mode 0700, files mode 0600), so that
// an edited document is never lost; the next start offers to reopen them.
//
// A copy is one UTF-8 file: the line "BRDRECOVERY1", the byte length of the document's file name in decimal on a
// line of its own, the file name's bytes and a line feed, then the text. A file that does not have this form is
// not a copy and is left alone.
#include <cstdint>
#include <string>
#include <vector>

namespace mainwin {

struct RecoveryDocument {
  std::u16string fileName; // empty for a document that was never saved
  std::u16string text;
  std::u16string copyPath; // where the copy lies (filled by readRecoveryCopies)
};

// The folder of the copies.
std::u16string recoveryFolder();
// Writes one copy per document, replacing the copies of an earlier quit; false (with the reason) when the folder or
// a copy cannot be written.
bool writeRecoveryCopies(const std::vector<RecoveryDocument> &documents, std::u16string *error);
// The copies waiting in the folder, oldest name first.
std::vector<RecoveryDocument> readRecoveryCopies();
// Deletes the copies that readRecoveryCopies gives.
void discardRecoveryCopies();

} // namespace mainwin
