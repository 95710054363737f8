#pragma once
// NameRules: a table from element names, compared ignoring case, to a small rule value. The decisions a tag takes by
// its element name go through one lookup in a case-insensitive word table instead of a chain of comparisons: the name
// is hashed once and compared with the names of its hash only. A table is filled once, when the library loads, from
// lists of lower-case names (string literals, which the table holds as views), and only read after that.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/no_case_words.h"

namespace markup {

template <class Rule> class NameRules {
public:
  NameRules() = default;
  // A copy indexes its own entries.
  NameRules(const NameRules &other) : entries_(other.entries_) { reindex(); }
  NameRules &operator=(const NameRules &) = delete;

  // Gives the names the rule; a name listed twice keeps its first rule.
  NameRules &add(Rule rule, std::initializer_list<std::u16string_view> names) {
    for (std::u16string_view name : names) {
      if (std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.name == name; }) ==
          entries_.end())
        entries_.push_back({name, rule});
    }
    reindex();
    return *this;
  }
  // The rule of name (any case), or none.
  Rule find(std::u16string_view name, Rule none) const {
    const Entry *found = index_.find(name);
    return found ? found->rule : none;
  }

private:
  struct Entry {
    std::u16string_view name;
    Rule rule;
  };
  // The index points into entries_: it is made again whenever they move.
  void reindex() {
    index_ = NoCaseWordMap<const Entry>();
    for (const Entry &entry : entries_) index_.insert(entry.name, &entry);
  }
  std::vector<Entry> entries_;
  NoCaseWordMap<const Entry> index_;
};

} // namespace markup
