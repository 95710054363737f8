#pragma once
// StyleIndexIterator: the iterator of a list of the sheet model that is read by index (StyleArenaList,
// StyleRecordList): it reads (*list)[index], what the list's operator[] answers (a record or a pointer).
#include <cstddef>

template <typename List> class StyleIndexIterator {
public:
  StyleIndexIterator(List *list, size_t index) : list_(list), index_(index) {}
  decltype(auto) operator*() const { return (*list_)[index_]; }
  StyleIndexIterator &operator++() {
    ++index_;
    return *this;
  }
  bool operator==(const StyleIndexIterator &other) const { return index_ == other.index_; }

private:
  List *list_;
  size_t index_;
};
