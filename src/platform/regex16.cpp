#include "platform/regex16.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <utility>

namespace regex16 {

namespace {

pcre2_code *asCode(void *p) { return static_cast<pcre2_code *>(p); }

PCRE2_SPTR units(std::u16string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.data()); }

} // namespace

Pattern::Pattern(std::u16string_view pattern, unsigned options) {
  uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  if (options & ignoreCase) flags |= PCRE2_CASELESS;
  if (options & multiLine) flags |= PCRE2_MULTILINE;
  if (options & singleLine) flags |= PCRE2_DOTALL;
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  code_ = pcre2_compile(units(pattern), pattern.size(), flags, &errorCode, &errorOffset, nullptr);
  if (!code_) {
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(errorCode, buffer, 256);
    error_.assign(reinterpret_cast<const char16_t *>(buffer), n > 0 ? static_cast<size_t>(n) : 0);
    std::string offset = std::to_string(errorOffset);
    error_ += u" at offset " + std::u16string(offset.begin(), offset.end());
  }
}

Pattern::~Pattern() { pcre2_code_free(asCode(code_)); }

Pattern::Pattern(Pattern &&other) noexcept : code_(std::exchange(other.code_, nullptr)), error_(std::move(other.error_)) {}

Pattern &Pattern::operator=(Pattern &&other) noexcept {
  if (this != &other) {
    pcre2_code_free(asCode(code_));
    code_ = std::exchange(other.code_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool Pattern::search(std::u16string_view text, size_t start, bool notEmpty, size_t *matchStart,
                     size_t *matchEnd) const {
  if (!code_ || start > text.size()) return false;
  pcre2_match_data *data = pcre2_match_data_create_from_pattern(asCode(code_), nullptr);
  if (!data) return false;
  int rc = pcre2_match(asCode(code_), units(text), text.size(), start, notEmpty ? PCRE2_NOTEMPTY : 0, data, nullptr);
  if (rc >= 0) {
    PCRE2_SIZE *ov = pcre2_get_ovector_pointer(data);
    if (matchStart) *matchStart = ov[0];
    if (matchEnd) *matchEnd = ov[1];
  }
  pcre2_match_data_free(data);
  return rc >= 0;
}

long Pattern::replaceAll(std::u16string_view text, std::u16string_view replacement, std::u16string &out) const {
  if (!code_) return -1;
  uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  std::u16string result(text.size() + replacement.size() + 64, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE size = result.size();
    int rc = pcre2_substitute(asCode(code_), units(text), text.size(), 0, options, nullptr, nullptr,
                              units(replacement), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR *>(result.data()), &size);
    if (rc == PCRE2_ERROR_NOMEMORY && attempt == 0) {
      result.assign(size, u'\0'); // the length needed, terminator included
      continue;
    }
    if (rc < 0) return -1;
    result.resize(size);
    out = std::move(result);
    return rc;
  }
  return -1;
}

} // namespace regex16
