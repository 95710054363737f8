// MsgStore: the add pipeline after the hooks and filters (switches, limits, duplicates, repeats, sorted insertion),
// the indexes behind the per-message questions, and the list operations.
#include "engine/core/msg_store.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <vector>

#include "base/exception.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/message_building.h"
#include "engine/core/msg_store_order.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

// Labels of the list order live below kLabelEnd; an appended message gets kAppendStep above the last one, so that a
// list filled in document order is never relabelled.
constexpr uint64_t kLabelEnd = uint64_t{1} << 62;
constexpr uint64_t kAppendStep = uint64_t{1} << 32;

// The key of the warning index: the number in two units, then the subject.
std::u16string warningKey(int32_t number, const StrStore *subject) {
  std::u16string key;
  key.reserve(2 + (subject ? static_cast<size_t>(subject->length) : 0));
  key.push_back(static_cast<char16_t>(static_cast<uint32_t>(number) >> 16));
  key.push_back(static_cast<char16_t>(static_cast<uint32_t>(number) & 0xFFFF));
  if (subject) key.append(subject->view());
  return key;
}

bool sameCategory(const MsgRecord &a, const MsgRecord &b) {
  const std::u16string_view x = a.category ? a.category->view() : std::u16string_view();
  const std::u16string_view y = b.category ? b.category->view() : std::u16string_view();
  return x == y;
}

bool isDuplicate(const MsgRecord &a, const MsgRecord *b) {
  return b && a.msgid == b->msgid && a.type == b->type && a.text.view() == b->text.view() && sameCategory(a, *b) &&
         a.location == b->location;
}

} // namespace

// --- construction --------------------------------------------------------------------------------------------------

MsgStore::MsgStore(ValEngine *owner) : engine(owner) {
  if (engine) {
    filterTree = engine->messageFilters;
    if (engine->run.job && (engine->run.job->settings.jobFlags2 & settings::job2CombineRepeated)) flags |= groupRepeats;
  }
  clear();
}

MsgStore::~MsgStore() = default;

int32_t MsgStore::nextOrdinal(int32_t type) const {
  switch (type) {
  case MsgRecord::typeError: return errorCount + 1;
  case MsgRecord::typeWarning: return warningCount + 1;
  case MsgRecord::typeComment: return commentCount + 1;
  case MsgRecord::typeMessage: return messageCount + 1;
  default: return 1;
  }
}

// --- the add pipeline ----------------------------------------------------------------------------------------------

uint32_t MsgStore::add_TakesMessage(std::unique_ptr<MsgRecord> message, const char16_t *suffix) {
  try {
    if (!engine || !message) throw Exception(u"MsgStore::add_TakesMessage(): valargs or msg is nullptr");
    MsgRecord &m = *message;
    if (!m.owner) m.owner = this;
    if ((flags & ignoreDocument) && !(m.stateFlags & MsgRecord::stateForced)) m.stateFlags |= MsgRecord::stateFiltered;
    if (!(m.stateFlags & MsgRecord::stateFiltered)) runHooks(m);
    if (!(m.stateFlags & MsgRecord::stateFiltered)) applyMsgIdFilters(m);
    bool passAnyway = false;
    if (!(m.stateFlags & MsgRecord::stateFiltered)) applySourceAndCategoryFilters(m, passAnyway);

    const bool passes = !(m.stateFlags & MsgRecord::stateFiltered) || passAnyway ||
                        (m.stateFlags & MsgRecord::stateForced);
    const uint32_t textFiltered = (m.stateFlags & MsgRecord::stateTextFiltered) ? uint32_t{addTextFiltered} : 0u;
    if (!passes) {
      setAsideMessage(std::move(message));
      return addSetAside | textFiltered;
    }
    // A repeat of one of the last two messages is set aside before the counts take it: the counts are those of the
    // messages listed.
    boundQuotedExcerpts(m.text);
    if (isDuplicate(m, lastAdded) || isDuplicate(m, previousAdded)) {
      setAsideMessage(std::move(message));
      return addSetAside | addDuplicate | textFiltered;
    }
    if (!acceptByType(m)) {
      setAsideMessage(std::move(message));
      return addSetAside | textFiltered;
    }

    const int64_t line = m.location.line;
    if (m.type == MsgRecord::typeError && (errorCount == 1 || firstErrorLine == 0 || line < firstErrorLine))
      firstErrorLine = line;
    if (m.type == MsgRecord::typeWarning && (warningCount == 1 || firstWarningLine == 0 || line < firstWarningLine))
      firstWarningLine = line;
    if (suffix) m.text.appendWord(suffix);

    if ((flags & groupRepeats) && line >= 0 && !(m.stateFlags & MsgRecord::stateNeverRepeat)) {
      if (!repeatIndexBuilt_) buildRepeatIndex();
      if (MsgRecord *target = findRepeatTarget(m)) {
        target->addRepeatLocation(m);
        setAsideMessage(std::move(message));
        return 0;
      }
    }
    MsgRecord *taken = message.get();
    insertSorted(message.release());
    previousAdded = lastAdded;
    lastAdded = taken;
    if (engine->onMessageAddedIndex == -2) engine->onMessageAddedIndex = eventProgramIndex(u"onMessageAdded");
    if (engine->onMessageAddedIndex >= 0) engine->onMessageAdded_Aux(*taken);
    return 0;
  } catch (const std::exception &e) {
    rethrowWrapped(coreids::addMessage, e);
  }
}

void MsgStore::applySourceAndCategoryFilters(MsgRecord &m, bool &passAnyway) {
  if (!sourceMasks.empty()) {
    bool shared = false;
    for (int32_t mask : sourceMasks) shared = shared || (static_cast<uint32_t>(mask) & m.sourceFlags) != 0;
    if (!shared) {
      if ((engine->runFlags & ValEngine::runAccessibilityOnly) && m.hasAriaText()) return;
      m.stateFlags |= MsgRecord::stateFiltered;
      return;
    }
  }
  const bool hasCategory = m.category && !m.category->isEmpty();
  if (keepCategories.count() > 0) {
    if (!hasCategory || keepCategories.find(*m.category, 0) == 0) {
      m.stateFlags |= MsgRecord::stateFiltered;
      return;
    }
  }
  if (keepCategoryPatterns.count() > 0) {
    if (!hasCategory || keepCategoryPatterns.find(*m.category, 2) == 0) {
      m.stateFlags |= MsgRecord::stateFiltered;
      if ((m.type == MsgRecord::typeError || m.type == MsgRecord::typeWarning) &&
          engine->settingsFlag(settings::validatorFlags2, settings::enableClf20) &&
          engine->settingsFlag(settings::validatorFlags2, settings::onlyErrorsWarningsAndClf))
        passAnyway = true;
    }
  }
}

bool MsgStore::acceptByType(MsgRecord &m) {
  const bool forced = (m.stateFlags & MsgRecord::stateForced) != 0;
  const bool exempt = (m.stateFlags & MsgRecord::stateExempt) != 0;
  const bool tidy = (m.sourceFlags & MsgRecord::sourceTidy) != 0;
  switch (m.type) {
  case MsgRecord::typeError:
    if (!engine->settingsFlag(settings::outputFlags, settings::outputRegistryRead)) return false;
    if (errorCount + 1 > engine->settingsInteger(4001) && m.number != 50 && m.number != 90 && !exempt) {
      errorLimitReached = 1;
      if (!forced) return false;
    }
    ++errorCount;
    if (m.sourceFlags & MsgRecord::sourceCss) ++cssErrorCount;
    if (tidy) ++tidyErrorCount;
    return true;
  case MsgRecord::typeWarning:
    if (!engine->settingsFlag(settings::outputFlags, settings::showWarnings)) return false;
    if (warningCount + 1 > engine->settingsInteger(4002) && !exempt) {
      warningLimitReached = 1;
      if (!forced) return false;
    }
    ++warningCount;
    if (tidy) ++tidyWarningCount;
    return true;
  case MsgRecord::typeComment:
    if (!engine->settingsFlag(settings::outputFlags, settings::showComments) && m.number != 223 && !forced)
      return false;
    ++commentCount;
    if (tidy) ++tidyCommentCount;
    return true;
  case MsgRecord::typeMessage:
    if (!engine->settingsFlag(settings::outputFlags, settings::showRegularMessages) && !forced) return false;
    ++messageCount;
    if (tidy) ++tidyMessageCount;
    return true;
  default:
    return true;
  }
}

// A record the list does not take is freed at once: past the error limit every later error would otherwise be kept
// to the end of the run.
void MsgStore::setAsideMessage(std::unique_ptr<MsgRecord> message) {
  message.reset();
  ++setAsideCount;
}

// --- repeats and the indexes ---------------------------------------------------------------------------------------

void MsgStore::RecordGroup::add(MsgRecord *m) {
  records_.push_back(m);
  if (firstKnown_ && (!first_ || m->listOrder < first_->listOrder)) first_ = m;
}

void MsgStore::RecordGroup::remove(MsgRecord *m) {
  auto found = std::find(records_.rbegin(), records_.rend(), m);
  if (found == records_.rend()) return;
  *found = records_.back();
  records_.pop_back();
  if (m == first_) {
    first_ = nullptr;
    firstKnown_ = false;
  }
}

MsgRecord *MsgStore::RecordGroup::front() const {
  if (!firstKnown_) {
    for (MsgRecord *m : records_)
      if (!first_ || m->listOrder < first_->listOrder) first_ = m;
    firstKnown_ = true;
  }
  return first_;
}

MsgRecord *MsgStore::findRepeatTarget(const MsgRecord &m) const {
  if (m.msgid > 0) {
    auto group = byMsgid_.find(m.msgid);
    return group == byMsgid_.end() ? nullptr : group->second.repeatTargets.front();
  }
  auto texts = repeatTargetsByText_.find(u16::lowered(m.text.view()));
  return texts == repeatTargetsByText_.end() ? nullptr : texts->second.front();
}

void MsgStore::buildRepeatIndex() {
  repeatIndexBuilt_ = true;
  for (MsgRecord *m : messages) indexRepeatTarget(m, true);
}

void MsgStore::indexRepeatTarget(MsgRecord *m, bool add) {
  if (!repeatIndexBuilt_ || m->location.line < 0) return;
  if (m->msgid > 0) {
    RecordGroup &targets = byMsgid_[m->msgid].repeatTargets;
    if (add) targets.add(m);
    else targets.remove(m);
    return;
  }
  std::u16string key = u16::lowered(m->text.view());
  if (add) {
    repeatTargetsByText_[std::move(key)].add(m);
    return;
  }
  auto texts = repeatTargetsByText_.find(key);
  if (texts == repeatTargetsByText_.end()) return;
  texts->second.remove(m);
  if (texts->second.empty()) repeatTargetsByText_.erase(texts);
}

void MsgStore::indexStored(MsgRecord *m) {
  byMsgid_[m->msgid].all.add(m);
  indexRepeatTarget(m, true);
  if (m->type == MsgRecord::typeComment) ++commentsByNumber_[m->number];
  if (m->type == MsgRecord::typeWarning) ++warningsByNumberSubject_[warningKey(m->number, m->subject.get())];
}

void MsgStore::insertSorted(MsgRecord *message) {
  const MsgList::iterator at = messages.insertAt(messages.findInsertPosition(*message), message);
  const MsgList::iterator next = std::next(at);
  const bool last = next == messages.end();
  const uint64_t before = at != messages.begin() ? messages.listOrder(std::prev(at)) : 0;
  const uint64_t after = last ? kLabelEnd : messages.listOrder(next);
  const uint64_t gap = after - before;
  if (gap < 2) {
    relabelAround(at);
  } else if (last) {
    messages.setListOrder(at, gap > kAppendStep ? before + kAppendStep : before + gap / 2);
  } else {
    // Right after the message inserted last: one step on (at most half the gap). Elsewhere: the middle of the gap,
    // and the steps of a run that follows are a small part of what is left.
    const bool run = before == lastInsertedLabel_ && insertStep_ > 0;
    const uint64_t label = before + (run ? std::min(gap / 2, insertStep_) : gap / 2);
    if (!run) insertStep_ = std::max<uint64_t>(1, (after - label) / 64);
    messages.setListOrder(at, label);
    lastInsertedLabel_ = label;
  }
  indexStored(message);
}

// Gives the new message at (whose neighbours leave no label between them) a label by spreading the labels of the
// smallest aligned label range around it whose density is low enough: a range of 2^k labels may hold fewer than
// (4/3)^k messages. The ranges nest, so the window only grows; the cost is amortised over the insertions. The
// messages up to the new one take the lower half of the range and those after it the upper half, so that the free
// labels lie right after the new message, where a run of insertions at one place goes on; the run's step then lets
// about as many messages in as the range holds before the next relabelling. The walks read the list's copies of the
// labels, not the records.
void MsgStore::relabelAround(MsgList::iterator at) {
  const MsgList::iterator first = messages.begin();
  const MsgList::iterator last = std::prev(messages.end());
  const uint64_t anchor = messages.listOrder(at != first ? std::prev(at) : std::next(at));
  MsgList::iterator lo = at;
  MsgList::iterator hi = at;
  uint64_t count = 1;
  uint64_t below = 0; // messages of the range before at
  uint64_t base = 0;
  uint64_t size = kLabelEnd;
  double capacity = 1.0;
  bool found = false;
  for (int bits = 1; bits <= 62 && !found; ++bits) {
    capacity *= 4.0 / 3.0;
    size = uint64_t{1} << bits;
    base = anchor & ~(size - 1);
    for (; lo != first && messages.listOrder(std::prev(lo)) >= base; ++count, ++below) --lo;
    for (; hi != last && messages.listOrder(std::next(hi)) < base + size; ++count) ++hi;
    found = static_cast<double>(count) < capacity && 2 * (count + 1) <= size;
  }
  if (!found) {
    lo = first;
    count = messages.size();
    below = 0;
    for (MsgList::iterator it = first; it != at; ++it) ++below;
    base = 0;
    size = kLabelEnd;
  }
  const uint64_t step = size / (2 * (count + 1));
  MsgList::iterator it = lo;
  for (uint64_t i = 1; i <= below + 1; ++i, ++it) messages.setListOrder(it, base + i * step);
  for (uint64_t i = below + 2; i <= count; ++i, ++it) messages.setListOrder(it, base + size - (count - i + 1) * step);
  lastInsertedLabel_ = messages.listOrder(at);
  insertStep_ = step;
}

void MsgStore::changeLocation(MsgList::iterator at, const Location &where) {
  // The repeat index is keyed by id or text and holds the messages with a line of 0 or more; a message keeps its
  // place in the list, and the list's copy of its order fields follows.
  MsgRecord &m = **at;
  const bool wasTarget = m.location.line >= 0;
  const bool isTarget = where.line >= 0;
  if (wasTarget && !isTarget) indexRepeatTarget(&m, false);
  m.location = where;
  messages.orderFieldsChanged(at);
  if (isTarget && !wasTarget) indexRepeatTarget(&m, true);
}

// --- the list operations -------------------------------------------------------------------------------------------

void MsgStore::clear() {
  messages.clear();
  setAsideCount = 0;
  cursor = -1;
  warningLimitReached = errorLimitReached = 0;
  messageCount = warningCount = errorCount = commentCount = 0;
  cssErrorCount = 0;
  messageNumber = warningNumber = errorNumber = commentNumber = 0;
  tidyMessageCount = tidyWarningCount = tidyErrorCount = tidyCommentCount = 0;
  firstErrorLine = firstWarningLine = 0;
  lastAdded = previousAdded = nullptr;
  byMsgid_.clear();
  repeatIndexBuilt_ = false;
  repeatTargetsByText_.clear();
  commentsByNumber_.clear();
  warningsByNumberSubject_.clear();
  messageIdProgramsIndexed_ = false;
  messageIdPrograms_.clear();
  filtersIndexed_ = false;
  filtersById_.clear();
  filtersByText_.clear();
  longestFilterText_ = 0;
}

MsgRecord *MsgStore::messageAt(int64_t index) const {
  if (index < 1 || static_cast<uint64_t>(index) > messages.size()) return nullptr;
  return messages[static_cast<uint64_t>(index - 1)];
}

MsgRecord *MsgStore::setMessageLine(int64_t index, int64_t line) {
  MsgRecord *m = messageAt(index);
  if (!m) throw Exception(u"MsgStore::setMessageLine(): msgptr is nullptr");
  if (line >= -1) {
    Location where = m->location;
    where.line = line;
    changeLocation(messages.at(static_cast<uint64_t>(index - 1)), where);
  }
  return m;
}

int32_t MsgStore::getMessageType(int64_t index) const {
  const MsgRecord *m = messageAt(index);
  if (!m) return -1;
  const int32_t type = m->getType();
  return type < 0 ? -2 : type;
}

void MsgStore::finishRepeats() {
  if (flags & repeatsWritten) return;
  flags |= repeatsWritten;
  if (!(flags & groupRepeats)) return;
  for (MsgRecord *m : messages) {
    if (!m->repeatLocations || m->repeatLocations->inarray == 0) continue;
    const bool byText = m->msgid <= 0; // the text is the key of its repeat index entry
    if (byText) indexRepeatTarget(m, false);
    m->formatRepeats();
    if (byText) indexRepeatTarget(m, true);
  }
}

bool MsgStore::hasComment(int32_t number) const { return commentsByNumber_.count(number) != 0; }

bool MsgStore::hasWarning(int32_t number, const StrStore *subject) const {
  return warningsByNumberSubject_.count(warningKey(number, subject)) != 0;
}

int64_t MsgStore::appendToMsgid(const char16_t *word, int32_t msgid) {
  auto group = byMsgid_.find(msgid);
  if (group == byMsgid_.end()) return 0;
  const bool byText = msgid <= 0; // the text is the key of the repeat index entries
  int64_t count = 0;
  for (MsgRecord *m : group->second.all.records()) {
    if (byText) indexRepeatTarget(m, false);
    m->text.appendWord(word);
    if (byText) indexRepeatTarget(m, true);
    ++count;
  }
  return count;
}

int64_t MsgStore::maxTextLength() const {
  int64_t longest = 0;
  for (const MsgRecord *m : messages)
    if (static_cast<int64_t>(m->text.length) > longest) longest = static_cast<int64_t>(m->text.length);
  return longest;
}

void MsgStore::moveBefore(const Location &where) {
  if (where.line <= 0) return;
  for (MsgList::iterator it = messages.begin(); it != messages.end(); ++it) {
    const Location &at = (*it)->location;
    if (at.line < where.line || (at.line == where.line && at.column < where.column)) changeLocation(it, where);
  }
}

void MsgStore::addAll(MsgList &list, const char16_t *suffix) {
  std::vector<std::unique_ptr<MsgRecord>> records = list.takeAll();
  for (size_t i = 0; i < records.size(); ++i) {
    // The record moves here: the store it came from may be gone while this one still writes it out.
    records[i]->owner = this;
    try {
      add_TakesMessage(std::move(records[i]), suffix);
    } catch (...) {
      for (size_t j = i + 1; j < records.size(); ++j) list.append(records[j].release());
      throw;
    }
  }
}

void MsgStore::compact() {
  for (MsgRecord *m : messages) m->compact();
  messages.compact();
  keepCategories.entries.shrinkArrayLength();
  keepCategoryPatterns.entries.shrinkArrayLength();
  sourceMasks.shrink_to_fit();
}
