#pragma once
// Opening documents and web addresses with the user's preferred programs, through the desktop's opener (xdg-open,
// found in the absolute folders of $PATH and started with an argument vector, never through a shell).
//
// Only documents and addresses are opened: http and https addresses, and regular files that are not programs. A
// program, a file with execute permission, a desktop entry (".desktop") and a folder are refused, so that nothing
// handed in from outside can start a program this way. Folders open only through openFolder, which opens nothing
// else.
//
// The opener is waited for up to openerWaitMs so that its answer (whether it found a program for the document) can
// be reported; an opener still busy then is taken to have opened the document and is left running.
#include <cstdint>
#include <string_view>

namespace shellopen {

// How long an open waits for the opener's answer.
inline constexpr uint32_t openerWaitMs = 5000;

enum class Outcome {
  opened,   // the opener took the document or address
  refused,  // not a document or address that is opened this way
  missing,  // the document does not exist
  noOpener, // there is no opener on this system
  failed,   // the opener could not be started or found no program for the document
};

// Opens an address that begins with "http://" or "https://" (in any case).
Outcome openAddress(std::u16string_view url);

// Opens the document at path (a relative path is taken from the current folder). The opener is given the document's
// absolute path, or address when that is not empty: a "file:" address of the same document, for instance one with a
// fragment that the path cannot carry (the caller vouches that it names the same file; one that does not begin with
// "file:" is refused).
Outcome openDocument(std::u16string_view path, std::u16string_view address = {});

// Opens a folder (its absolute path) in the desktop's file manager; anything but an existing folder is refused.
Outcome openFolder(std::u16string_view path);

} // namespace shellopen
