#pragma once
// WebTextPools: the three process-wide pools of the web requests' texts (user agents, charsets, media types), each
// under its own lock. A request keeps a pointer to the pooled entry, so the thousands of URL targets of a job share
// one copy of each text. Entries are never removed while the program runs: the pools end with the program, after
// every record that points into them.
#include "wizard/core/text_pool.h"

#include <string>
#include <string_view>

enum class WebTextKind { agent, charset, mediaType };

namespace WebTextPools {
// The pooled copy of the text in the pool of that kind.
const std::u16string *pooled(WebTextKind kind, std::u16string_view text);
// The number of texts in that pool.
size_t count(WebTextKind kind);
} // namespace WebTextPools

// One text of a web text pool; empty until set. Copies share the pooled entry.
template <WebTextKind Kind> class PooledText {
public:
  PooledText() : entry_(WebTextPools::pooled(Kind, {})) {}
  explicit PooledText(std::u16string_view text) : entry_(WebTextPools::pooled(Kind, text)) {}

  std::u16string_view view() const { return *entry_; }
  operator std::u16string_view() const { return *entry_; }
  const char16_t *c_str() const { return entry_->c_str(); }
  bool isEmpty() const { return entry_->empty(); }
  bool empty() const { return entry_->empty(); }
  // The pooled entry itself: equal texts give the same one.
  const std::u16string *entry() const { return entry_; }

  void setString(std::u16string_view text) {
    if (text != *entry_) entry_ = WebTextPools::pooled(Kind, text);
  }
  void setString(const char16_t *text) { setString(std::u16string_view(text ? text : u"")); }
  void clear() { setString(std::u16string_view()); }

private:
  const std::u16string *entry_;
};
