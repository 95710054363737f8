/*
 * Wraps PCRE2's 16-bit library for matching and replacing in UTF-16 text. The constructor compiles
 * the pattern once into a handle the object owns; search and replaceAll then use it without
 * changing it. Each of these calls makes its own LimitedContext, so the limits start afresh, and
 * reports a reached limit apart from a plain miss or error.
 */
#include "platform/regex16.h"

// Must stand before the include: it makes the unsuffixed pcre2 names mean the 16-bit functions and
// types.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <utility>

namespace regex16 {

namespace {

pcre2_code *asCode(void *p) { return static_cast<pcre2_code *>(p); }

PCRE2_SPTR units(std::u16string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.data()); }

bool isLimit(int rc) {
  return rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT;
}

// A match context with the limits of every match; freed with the object.
class LimitedContext {
public:
  LimitedContext() : context_(pcre2_match_context_create(nullptr)) {
    if (!context_) return;
    pcre2_set_match_limit(context_, matchLimit);
    pcre2_set_depth_limit(context_, depthLimit);
    pcre2_set_heap_limit(context_, heapLimitKiB);
  }
  ~LimitedContext() { pcre2_match_context_free(context_); }
  LimitedContext(const LimitedContext &) = delete;
  LimitedContext &operator=(const LimitedContext &) = delete;
  pcre2_match_context *get() const { return context_; }

private:
  pcre2_match_context *context_;
};

} // namespace

Pattern::Pattern(std::u16string_view pattern, unsigned options) {
  // With PCRE2_MATCH_INVALID_UTF, a lone surrogate in the searched text does not fail the match;
  // it just cannot be part of one. The pattern itself must still be valid UTF-16.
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

// The source is left with a null handle, so its destructor frees nothing and its valid() is false.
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
  return searchLimited(text, start, notEmpty, matchStart, matchEnd) == Found::yes;
}

Found Pattern::searchLimited(std::u16string_view text, size_t start, bool notEmpty, size_t *matchStart,
                             size_t *matchEnd) const {
  if (!code_ || start > text.size()) return Found::no;
  LimitedContext context;
  if (!context.get()) return Found::limitReached; // no memory for the limits: no unlimited match either
  pcre2_match_data *data = pcre2_match_data_create_from_pattern(asCode(code_), nullptr);
  if (!data) return Found::limitReached;
  // The whole text is passed along with start, not a substring, so lookbehinds and ^ see what
  // precedes start and the offsets count from the text's beginning.
  int rc = pcre2_match(asCode(code_), units(text), text.size(), start, notEmpty ? PCRE2_NOTEMPTY : 0, data,
                       context.get());
  if (rc >= 0) {
    PCRE2_SIZE *ov = pcre2_get_ovector_pointer(data);
    if (matchStart) *matchStart = ov[0];
    if (matchEnd) *matchEnd = ov[1];
  }
  pcre2_match_data_free(data);
  if (rc >= 0) return Found::yes;
  return rc == PCRE2_ERROR_NOMATCH || !isLimit(rc) ? Found::no : Found::limitReached;
}

long Pattern::replaceAll(std::u16string_view text, std::u16string_view replacement, std::u16string &out) const {
  if (!code_) return -1;
  LimitedContext context;
  if (!context.get()) return -2;
  uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  // A first guess at the size. For 10 units of text and a 5-unit replacement it is 79; if the
  // result needs 200, the first attempt sets size to 201 and the second fits.
  std::u16string result(text.size() + replacement.size() + 64, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE size = result.size();
    int rc = pcre2_substitute(asCode(code_), units(text), text.size(), 0, options, nullptr, context.get(),
                              units(replacement), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR *>(result.data()), &size);
    if (isLimit(rc)) return -2;
    if (rc == PCRE2_ERROR_NOMEMORY && attempt == 0) {
      result.assign(size, u'\0'); // the length needed, terminator included
      continue;
    }
    if (rc < 0) return -1;
    // On success size excludes the terminator, so this cuts off the unused rest.
    result.resize(size);
    // The only write to out, so a failure leaves it as it was.
    out = std::move(result);
    return rc;
  }
  return -1;
}

} // namespace regex16
