#pragma once
// MsgStore: the messages of one validated document. Every message enters through add_TakesMessage, which runs the
// hook programs, applies the message filters, the category and source filters, the per-type switches and limits,
// drops exact duplicates, folds repeats, counts, and inserts the message in sort order (binary search); then the
// engine's onMessageAdded hook runs. The questions asked per message (duplicates, repeats, "is there a comment or
// warning like this") are answered through indexes, never by a scan of the list.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/pointer_array.h"
#include "base/string_array.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store_list.h"

class FileStore;
class KZNodeClass;
class ValEngine;

class MsgStore {
public:
  // Bits of flags.
  enum : uint32_t {
    groupRepeats = 1,
    repeatsWritten = 2,
    ignoreDocument = 4,
    hookRunning = 8,
  };
  // Bits of the result of add_TakesMessage (0: stored).
  enum : uint32_t { addSetAside = 1, addTextFiltered = 2, addDuplicate = 8 };

  // Owning, in sort order. The fields of a stored record that the order reads (stateFlags, type, ordinal,
  // location) change only through the store (setMessageLine, moveBefore), which keeps the list's copy of them.
  MsgList messages;
  int64_t cursor = -1;
  int64_t firstErrorLine = 0;
  int64_t firstWarningLine = 0;
  int32_t warningLimitReached = 0;
  int32_t errorLimitReached = 0;
  int32_t messageCount = 0, warningCount = 0, errorCount = 0, commentCount = 0;
  int64_t cssErrorCount = 0;
  int32_t messageNumber = 0, warningNumber = 0, errorNumber = 0, commentNumber = 0;
  ValEngine *engine = nullptr;          // not owned
  KZNodeClass *filterTree = nullptr;    // not owned
  int32_t tidyMessageCount = 0, tidyWarningCount = 0, tidyErrorCount = 0, tidyCommentCount = 0;
  StringArrayStore keepCategories;
  StringArrayStore keepCategoryPatterns;
  std::vector<int32_t> sourceMasks;
  MsgRecord *lastAdded = nullptr;       // not owned
  MsgRecord *previousAdded = nullptr;   // not owned
  int64_t onMessageAddingIndex = -2;
  int64_t setAsideCount = 0; // records refused, filtered or taken as repeats since the last clear (none is kept)
  uint32_t flags = 0;
  int32_t excerptWidth = 150;

  // Bound to engine (its filter tree; repeat grouping from the job's flag word 2002 bit 0x80), then cleared.
  explicit MsgStore(ValEngine *engine);
  ~MsgStore();
  MsgStore(const MsgStore &) = delete;
  MsgStore &operator=(const MsgStore &) = delete;

  // Takes ownership of message: it is stored, folded into a repeat or freed, also when the store fails. 0 stored;
  // else the add* bits. suffix may be null.
  uint32_t add_TakesMessage(std::unique_ptr<MsgRecord> message, const char16_t *suffix);
  // Whether an error with these state flags would be set aside by the error limit whatever its text, id, category
  // and place: an earlier error reached the limit, this one is neither forced nor exempt, and no hook program and no
  // message filter that could change its type is there. Such an error is counted as set aside at once (true), so
  // that its builder need not make it: add_TakesMessage would change nothing else for it.
  bool setsAsideErrorUnbuilt(uint32_t stateFlags);
  void clear();
  // index is 1-based.
  MsgRecord *setMessageLine(int64_t index, int64_t line);
  int32_t getMessageType(int64_t index) const;
  // The ordinal of a new message of the type: the count of accepted messages of that type plus 1 (1 for others).
  int32_t nextOrdinal(int32_t type) const;
  // The message at a 1-based index, or null.
  MsgRecord *messageAt(int64_t index) const;
  void finishRepeats();
  bool hasComment(int32_t number) const;
  bool hasWarning(int32_t number, const StrStore *subject) const;
  int64_t appendToMsgid(const char16_t *word, int32_t msgid);
  int64_t maxTextLength() const;
  void moveBefore(const Location &where);
  // Every record of list goes through add_TakesMessage (list is left empty); the records become this store's. On a
  // failure the records after the one that failed go back to list.
  void addAll(MsgList &list, const char16_t *suffix);
  void compact();

  // Output (msg_output.cpp).
  void writeXml(KZNodeClass *parent);
  void writeCsv(FileStore *target);

private:
  // The records of one index key, with the first of them in list order (by MsgRecord::listOrder, which keeps its
  // order when labels are spread again). Adding keeps the first up to date; removing the first leaves it unknown
  // until it is asked for, when the group is searched once.
  class RecordGroup {
  public:
    void add(MsgRecord *m);
    void remove(MsgRecord *m);
    MsgRecord *front() const;
    bool empty() const { return records_.empty(); }
    size_t size() const { return records_.size(); }
    const std::vector<MsgRecord *> &records() const { return records_; }

  private:
    std::vector<MsgRecord *> records_;
    mutable MsgRecord *first_ = nullptr;
    mutable bool firstKnown_ = true;
  };
  struct MsgidGroup {
    RecordGroup all;           // every stored message with the id
    RecordGroup repeatTargets; // those with a line of 0 or more
  };

  // The indexes over the stored messages: kept by every operation that stores a message or changes a field they
  // are keyed by, dropped by clear. The repeat index (repeatTargets, repeatTargetsByText_) is made from the list
  // when repeat grouping first asks for it.
  std::unordered_map<int32_t, MsgidGroup> byMsgid_;
  bool repeatIndexBuilt_ = false;
  std::unordered_map<std::u16string, RecordGroup> repeatTargetsByText_; // msgid <= 0, line >= 0; folded text
  std::unordered_map<int32_t, int64_t> commentsByNumber_;
  std::unordered_map<std::u16string, int64_t> warningsByNumberSubject_;
  // The message-ID programs of the configuration by id, and the msgidcfg entries by id and by text match (keys
  // folded); made on first use.
  bool messageIdProgramsIndexed_ = false;
  std::unordered_map<int64_t, const StrStore *> messageIdPrograms_;
  bool filtersIndexed_ = false;
  std::unordered_map<std::u16string, KZNodeClass *> filtersById_, filtersByText_;
  // The longest key of filtersByText_: folding keeps a text's length, so a longer message text matches none and is
  // not folded (a long note is not copied to be looked up).
  size_t longestFilterText_ = 0;

  // The add pipeline's steps (msg_store.cpp, msg_store_hooks.cpp).
  void runHooks(MsgRecord &message);
  void runOnMessageIdProgram(const StrStore &program, MsgRecord &message);
  void runOnMessageAddingProgram(MsgRecord &message);
  void applyMsgIdFilters(MsgRecord &message);
  void applySourceAndCategoryFilters(MsgRecord &message, bool &passAnyway);
  bool acceptByType(MsgRecord &message);
  MsgRecord *findRepeatTarget(const MsgRecord &message) const;
  void insertSorted(MsgRecord *message);
  void relabelAround(MsgList::iterator at);
  // The label of the message inserted last inside the list (not appended) and the step that a message inserted right
  // after it takes: a run of messages inserted at one place (the errors of a document in line order, each stored
  // after the one before and ahead of the warnings) steps through the free labels instead of halving them.
  uint64_t lastInsertedLabel_ = 0;
  uint64_t insertStep_ = 0;
  void indexStored(MsgRecord *message);
  void indexRepeatTarget(MsgRecord *message, bool add);
  void buildRepeatIndex();
  void setAsideMessage(std::unique_ptr<MsgRecord> message);
  void indexMessageIdPrograms();
  // The position of a named function in the engine's function program; -1 when there is none.
  int64_t eventProgramIndex(const char16_t *name) const;
  void indexFilters();
  // The place of the stored message at changes (setMessageLine, moveBefore): the repeat index and the list's copy of
  // its order fields follow it.
  void changeLocation(MsgList::iterator at, const Location &where);
};
