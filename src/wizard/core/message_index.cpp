/*
 * Finds the group a message joins, or starts one, through two hash maps that hold positions in
 * groups_, then lists the document in that group or counts it as one more.
 */
#include "wizard/core/message_index.h"

#include <algorithm>

void MessageCollection::add(int32_t type, int32_t id, std::u16string_view text, BatchWizTargetClass *target) {
  if (type != 1 && type != 2) return;
  size_t found = groups_.size();
  if (id >= 0)
    if (auto hit = byId_.find(id); hit != byId_.end()) found = hit->second;
  std::u16string &key = scratchKey_;
  key.clear();
  if (!text.empty()) {
    key.push_back(static_cast<char16_t>(type));
    key.append(text);
    // The size of groups_ stands for not found, and the smaller position wins when both lookups
    // hit: an id in group 5 and a text in group 2 lead to group 2.
    if (auto hit = byText_.find(key); hit != byText_.end()) found = std::min(found, hit->second);
  }
  if (found == groups_.size()) {
    MessageGroup group;
    group.type = type;
    group.id = id;
    group.text.appendUnicodeString(text);
    groups_.push_back(std::move(group));
    if (id >= 0) byId_.emplace(id, found);
    if (!key.empty()) byText_.emplace(key, found);
  }
  MessageGroup &group = groups_[found];
  // A document's messages come together, so a document already listed is the last one listed.
  if (!group.targets.empty() && group.targets.back() == target) return;
  if (group.extraCount == 0 && group.targets.size() < maxListed) {
    group.targets.push_back(target);
  } else if (group.lastExtraTarget != target) {
    // With 100 documents listed, the 101st makes this 1, and its further messages in a row leave
    // it there.
    ++group.extraCount;
    group.lastExtraTarget = target;
  }
}

size_t MessageCollection::countOfType(int32_t type) const {
  return static_cast<size_t>(
      std::count_if(groups_.begin(), groups_.end(), [type](const MessageGroup &group) { return group.type == type; }));
}
