#include "platform/unicode_norm.h"

#include <unicode/unorm2.h>

#include <cstdint>

namespace unicode {

namespace {

const UNormalizer2 *normalizerFor(NormForm form, UErrorCode *status) {
  switch (form) {
  case NormForm::nfc: return unorm2_getNFCInstance(status);
  case NormForm::nfd: return unorm2_getNFDInstance(status);
  case NormForm::nfkc: return unorm2_getNFKCInstance(status);
  case NormForm::nfkd: return unorm2_getNFKDInstance(status);
  }
  return nullptr;
}

} // namespace

bool normalize(std::u16string_view text, NormForm form, std::u16string &out) {
  out.clear();
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2 *normalizer = normalizerFor(form, &status);
  if (!normalizer || U_FAILURE(status)) return false;
  if (text.size() > static_cast<size_t>(INT32_MAX)) return false;
  const UChar *source = reinterpret_cast<const UChar *>(text.data());
  int32_t sourceLength = static_cast<int32_t>(text.size());
  // Start with room for the text itself and retry with the size the normaliser asks for; a few attempts at most.
  int32_t capacity = sourceLength > 0 ? sourceLength : 1;
  for (int attempt = 0; attempt < 10; ++attempt) {
    out.assign(static_cast<size_t>(capacity), u'\0');
    status = U_ZERO_ERROR;
    int32_t n = unorm2_normalize(normalizer, source, sourceLength, reinterpret_cast<UChar *>(out.data()), capacity,
                                 &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      capacity = n;
      continue;
    }
    if (U_FAILURE(status)) break;
    out.resize(static_cast<size_t>(n));
    return true;
  }
  out.clear();
  return false;
}

} // namespace unicode
