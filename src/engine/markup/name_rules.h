#pragma once
// NameRules: a table from element names, compared ignoring case, to a small rule value. The decisions a tag takes by
// its element name go through one binary search of the lower-cased name instead of a chain of comparisons. A table is
// filled once, when the library loads, from lists of lower-case names (string literals of at most foldedNameLimit
// units), and only read after that.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/no_case_words.h"

namespace markup {

template <class Rule> class NameRules {
public:
  // Gives the names the rule; a name listed twice keeps its first rule.
  NameRules &add(Rule rule, std::initializer_list<std::u16string_view> names) {
    for (std::u16string_view name : names) {
      if (std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.name == name; }) ==
          entries_.end())
        entries_.push_back({name, rule});
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return *this;
  }
  // The rule of name (any case), or none.
  Rule find(std::u16string_view name, Rule none) const {
    const auto found = findFoldedName(entries_.begin(), entries_.end(), name);
    return found != entries_.end() ? found->rule : none;
  }

private:
  struct Entry {
    std::u16string_view name;
    Rule rule;
  };
  std::vector<Entry> entries_;
};

} // namespace markup
