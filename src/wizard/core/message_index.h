#pragma once
// The By Message index of a run: every distinct error or warning met while validating, in the order of first
// appearance, with the documents that produced it (at most maxListed, then a count of the others).
//
// A message joins the first group that has its id (0 or more), or the first of its type with exactly its text; with
// neither it starts a group. Both lookups are hash maps, so a message costs the same however many groups there are.
#include "base/str_store.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class BatchWizTargetClass;

struct MessageGroup {
  int32_t type = 0; // 1 error, 2 warning
  int32_t id = -1;  // negative: none
  StrStore text;    // the first message's text, the group's example
  std::vector<BatchWizTargetClass *> targets; // not owned
  BatchWizTargetClass *lastExtraTarget = nullptr;
  int64_t extraCount = 0;
};

class MessageCollection {
public:
  static constexpr size_t maxListed = 100;

  // Counts a message of a target (errors and warnings only; another type is ignored).
  void add(int32_t type, int32_t id, std::u16string_view text, BatchWizTargetClass *target);
  const std::vector<MessageGroup> &groups() const { return groups_; }
  // The groups of one type.
  size_t countOfType(int32_t type) const;

private:
  std::vector<MessageGroup> groups_;
  std::unordered_map<int32_t, size_t> byId_;
  std::unordered_map<std::u16string, size_t> byText_; // the type as the first unit, then the text
  std::u16string scratchKey_;                          // the key of the message being counted
};
