/*
 * Interns each text in the pool its kind's number picks, so a new kind needs a larger array.
 */
#include "wizard/core/web_text_pools.h"

namespace {

TextPool &pool(WebTextKind kind) {
  static TextPool pools[3];
  return pools[static_cast<int>(kind)];
}

} // namespace

const std::u16string *WebTextPools::pooled(WebTextKind kind, std::u16string_view text) {
  return pool(kind).intern(text);
}

size_t WebTextPools::count(WebTextKind kind) { return pool(kind).size(); }
