#pragma once
// Unicode normalisation of UTF-16 text.
#include <string>
#include <string_view>

namespace unicode {

// The normalisation forms, numbered as the system's callers store them.
enum class NormForm : int {
  nfc = 1,  // canonical composition
  nfd = 2,  // canonical decomposition
  nfkc = 5, // compatibility composition
  nfkd = 6, // compatibility decomposition
};

// Sets out to text in the given form. Returns false (out emptied) for an unknown form or when the conversion fails.
bool normalize(std::u16string_view text, NormForm form, std::u16string &out);

} // namespace unicode
