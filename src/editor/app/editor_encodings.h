#pragma once
// The editor's table of encodings: the code pages it offers for reading and writing documents, each with the name
// it shows for it (the encoding dialog, a document's " [name]" note). A code page may appear once only.
#include <cstdint>
#include <span>
#include <string>

struct EditorEncoding {
  int32_t codePage;
  const char16_t *name;
};

// The encodings in the order the editor offers them.
std::span<const EditorEncoding> editorEncodings();
// The name of the first entry with the code page; a code page without an entry by its charset name (codePageName).
std::u16string encodingDisplayName(int32_t codePage);
