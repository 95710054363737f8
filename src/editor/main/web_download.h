#pragma once
// A document fetched from the web to be opened: the project's HTTP client (certificates verified, redirects
// followed) reads the answer's body into a new file of its own in the private temporary folder, which the editor
// then opens as an untitled document and removes. Two downloads never share a file; a failed one leaves none.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {
class ParserSchemeTable;
}

namespace mainwin {

// The most bytes of a web document read; a longer answer fails.
inline constexpr uint64_t webDocumentLimit = 64ull << 20;

struct WebDownload {
  bool ok = false;
  std::u16string localFile;  // the downloaded copy (when ok); the caller removes it
  uint64_t size = 0;         // its bytes
  std::string contentType;   // the answer's Content-Type
  std::u16string responseText; // the header lines of the last answer, one a line
  std::u16string error;      // why it failed (when not ok)
};

// Downloads an http or https address, calling pump between the client's short waits (the window keeps painting).
// Fails on a transfer error, an answer other than 2xx, a body over webDocumentLimit or a file that cannot be
// written; then no file is left.
WebDownload downloadWebDocument(std::u16string_view url, const std::function<void()> &pump);

// The kind of a downloaded document: HTML for a text/html answer, else the kind of the address's extension in the
// file-type table, else HTML.
int32_t webDocumentKind(const ui::ParserSchemeTable &fileTypes, std::u16string_view url, std::string_view contentType);

} // namespace mainwin
