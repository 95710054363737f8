#pragma once
// TextPool: a set of unique texts under one lock, shared by the records that keep many equal texts (the target
// list's follow-links texts, the web requests' agents, charsets and media types). Node-based, so a pooled text never
// moves; entries stay until the pool itself ends.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

class TextPool {
public:
  // The pooled copy of the text (an empty text is pooled too), added when missing.
  const std::u16string *intern(std::u16string_view text) {
    std::lock_guard<std::mutex> hold(lock_);
    return &*texts_.emplace(text).first;
  }
  size_t size() {
    std::lock_guard<std::mutex> hold(lock_);
    return texts_.size();
  }

private:
  std::mutex lock_;
  std::unordered_set<std::u16string> texts_;
};
