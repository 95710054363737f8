// The program store itself: tokens, ownership, sharing and the function table.
#include "engine/program/program_store.h"

#include "base/error_info.h"
#include "base/int_store.h"

// --- ProgramTokenExtra -------------------------------------------------------------------------------------------

ProgramTokenExtra::ProgramTokenExtra() = default;

// Written by hand because a unique_ptr cannot be copied; without its own list each copy would have
// no parameters. A null list stays null.
ProgramTokenExtra::ProgramTokenExtra(const ProgramTokenExtra &other) : floatValue(other.floatValue) {
  if (other.intParams) intParams = std::make_unique<IntStore>(*other.intParams);
}

// Defined here because the header only declares IntStore, and the unique_ptr needs the complete
// type to delete it.
ProgramTokenExtra::~ProgramTokenExtra() = default;

// --- ProgramToken ------------------------------------------------------------------------------------------------

ProgramToken::ProgramToken() = default;

// A null source gives an empty text whatever length says, though the block is still sized from
// length.
ProgramToken::ProgramToken(const char16_t *source, uint64_t length)
    : text(length == 0 ? StrStore::defaultCapacity : static_cast<size_t>(length) + 1,
           std::u16string_view(source ? source : u"", source ? static_cast<size_t>(length) : 0)) {}

ProgramToken::ProgramToken(const ProgramToken &other)
    : text(other.text), sourcePos(other.sourcePos), value(other.value), tokenFlags(other.tokenFlags),
      lexFlags(other.lexFlags), type(other.type), opChar(other.opChar), firstChar(other.firstChar),
      hasIntValue(other.hasIntValue), isCallName(other.isCallName) {
  // Keeps the rule that a token's text has a block, even when the copied text has none.
  if (!text.string) text.reserve(StrStore::defaultCapacity);
  try {
    if (other.extra) extra = std::make_unique<ProgramTokenExtra>(*other.extra);
    // The sub-token chain is copied link by link, so a long chain needs no deep recursion.
    std::unique_ptr<ProgramToken> *tail = &subToken;
    for (const ProgramToken *from = other.subToken.get(); from; from = from->subToken.get()) {
      *tail = std::make_unique<ProgramToken>();
      // The fields are copied one by one because the copy constructor would copy the rest of the
      // chain again at every link. tail is the empty link where the next copy goes.
      ProgramToken *copy = tail->get();
      copy->text = from->text;
      if (!copy->text.string) copy->text.reserve(StrStore::defaultCapacity);
      copy->sourcePos = from->sourcePos;
      copy->value = from->value;
      if (from->extra) copy->extra = std::make_unique<ProgramTokenExtra>(*from->extra);
      copy->tokenFlags = from->tokenFlags;
      copy->lexFlags = from->lexFlags;
      copy->type = from->type;
      copy->opChar = from->opChar;
      copy->firstChar = from->firstChar;
      copy->hasIntValue = from->hasIntValue;
      copy->isCallName = from->isCallName;
      tail = &copy->subToken;
    }
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the partly built copy
    // is emptied here before the exception goes on.
    KZProgramStore::freeToken(this);
    throw;
  }
}

ProgramToken::~ProgramToken() { KZProgramStore::freeToken(this); }

// --- KZProgramStore: the store -----------------------------------------------------------------------------------

KZProgramStore::KZProgramStore() = default;

KZProgramStore::~KZProgramStore() { clear(0); }

void KZProgramStore::freeToken(ProgramToken *token) {
  if (!token) return;
  token->extra.reset();
  // Each sub-token is unlinked from the rest of the chain before it is freed, so its destructor finds no chain to
  // follow: the move takes the next link out first, then frees the token that held it.
  std::unique_ptr<ProgramToken> sub = std::move(token->subToken);
  while (sub) sub = std::move(sub->subToken);
  token->text = StrStore(0, 0);
}

// Until the caller updates count and cursor they describe the earlier list. tokenAt checks the
// list's size as well as count, so a count that is too large does not read past the end.
void KZProgramStore::adoptTokens(std::unique_ptr<PointerArrayManagerT<ProgramToken>> list) {
  ownedTokens_ = std::move(list);
  tokens = ownedTokens_.get();
}

void KZProgramStore::adoptErrorInfo(std::unique_ptr<ErrorInfo> holder) {
  ownedErrorInfo_ = std::move(holder);
  errorInfo = ownedErrorInfo_.get();
}

void KZProgramStore::borrowErrorInfo(ErrorInfo *holder) {
  // When holder is the owned one, resetting the owner would leave errorInfo pointing at freed
  // memory. A null holder drops an owned one and leaves the store without any.
  if (holder != ownedErrorInfo_.get()) ownedErrorInfo_.reset();
  errorInfo = holder;
}

// Each step tests the owner, not the view, so a store that only shares a program keeps its
// pointers, count and cursor.
void KZProgramStore::clear(uint32_t keep) {
  if (ownedTokens_) {
    ownedTokens_.reset();
    tokens = nullptr;
    count = 0;
    cursor = 0;
  }
  if (ownedErrorInfo_ && !(keep & 1)) {
    ownedErrorInfo_.reset();
    errorInfo = nullptr;
  }
  if (ownedFunctions_) {
    ownedFunctions_.reset();
    functions = nullptr;
  }
  if (ownedSource_) {
    ownedSource_.reset();
    source = nullptr;
  }
}

// The shared pointers are valid only while other's program lives, so its owner must outlast this
// use. returned and keywordLookup are not taken over.
void KZProgramStore::assignTokens(const KZProgramStore &other) {
  // For a store assigned to itself, clear would free the very program that is to be shared.
  if (&other == this) return;
  if (ownedTokens_ || ownedFunctions_ || ownedSource_) clear(1); // the error holder is kept either way
  cursor = 0;
  count = other.count;
  tokens = other.tokens;
  functions = other.functions;
  source = other.source;
  // The ownership bits describe other, not this store, and are masked out: 0x25 becomes 0x20.
  flags = other.flags & ~static_cast<uint32_t>(ownershipMask);
}

int64_t KZProgramStore::findToken(const StrStore &name, int64_t start) const { return findToken(name.view(), start); }

// Passing the last result plus 1 walks the definitions of a name: with definitions at 0 and 3,
// start 0 gives 0, start 1 gives 3 and start 4 gives -1.
int64_t KZProgramStore::findToken(std::u16string_view name, int64_t start) const {
  if (!functions || start < 0 || static_cast<uint64_t>(start) >= functions->inarray) return -1;
  return functions->find(name, start);
}

// --- ProgramFunctionTable -------------------------------------------------------------------------------------------

void ProgramFunctionTable::addFunction(std::unique_ptr<ProgramFunctionEntry> entry) {
  entry->nextDefinition = -1;
  const auto index = static_cast<int64_t>(inarray);
  ProgramFunctionEntry *added = entry.get();
  add(entry.release());
  // This view, a key of the index, refers to the text inside the entry, so the entry's name must
  // not change or be freed while the index is in use.
  const std::u16string_view name = added->name.view();
  // "onEndTag_li" records "onEndTag_", and "a_b_c" records "a_" only.
  if (const size_t underscore = name.find(u'_'); underscore != std::u16string_view::npos)
    prefixes_.insert(name.substr(0, underscore + 1));
  // For a name defined at 2, 5 and 9, the first call stores {2, 2}. The later ones find the name
  // present, link the previous last entry to the new index and move last on, while first stays 2.
  auto [place, isNew] = byName_.try_emplace(name, NameIndexEntry{index, index});
  if (isNew) return;
  (*this)[static_cast<uint64_t>(place->second.last)]->nextDefinition = index;
  place->second.last = index;
}

int64_t ProgramFunctionTable::find(std::u16string_view name, int64_t start) const {
  if (start < 0) return -1;
  const auto place = byName_.find(name);
  if (place == byName_.end()) return -1;
  // Indexes rise along the chain, so the first one not below start is the answer: for 2, 5, 9,
  // start 4 gives 5, and start 10 runs off the end to -1.
  int64_t index = place->second.first;
  while (index >= 0 && index < start) index = (*this)[static_cast<uint64_t>(index)]->nextDefinition;
  return index;
}

// --- slots -------------------------------------------------------------------------------------------------------

ProgramToken *KZProgramStore::tokenAt(uint64_t index) const {
  if (!tokens || index >= count || index >= tokens->inarray) return nullptr;
  return (*tokens)[index];
}

// Unlike tokenAt this ignores count and reaches every slot of the list; an empty slot gives null
// too.
ProgramToken *KZProgramStore::slot(uint64_t index) const {
  if (!tokens || index >= tokens->inarray) return nullptr;
  return (*tokens)[index];
}

void KZProgramStore::deleteSlot(uint64_t index) {
  if (!tokens || index >= tokens->inarray) return;
  tokens->setPointer(nullptr, index, false, PointerArrayCore::keepDense);
}

std::unique_ptr<ProgramToken> KZProgramStore::releaseSlot(uint64_t index) {
  if (!tokens || index >= tokens->inarray) return nullptr;
  std::unique_ptr<ProgramToken> token((*tokens)[index]);
  // Without this the list and the returned unique_ptr would both own the token and free it twice.
  tokens->data[index] = nullptr;
  return token;
}

// index itself is not tested: with slots 1 and 2 empty and 0 and 3 filled, nextAlive(0) gives 3.
int64_t KZProgramStore::nextAlive(uint64_t index) const {
  if (!tokens) return -1;
  for (uint64_t i = index + 1; i < tokens->inarray; ++i)
    if (tokens->data[i]) return static_cast<int64_t>(i);
  return -1;
}

int64_t KZProgramStore::previousAlive(uint64_t index) const {
  if (!tokens) return -1;
  // An index past the end is cut to the list's size, so the search then starts at the last slot.
  // The loop lowers index before it looks, which leaves out the given slot and keeps the unsigned
  // index from wrapping at 0.
  if (index > tokens->inarray) index = tokens->inarray;
  while (index > 0) {
    --index;
    if (tokens->data[index]) return static_cast<int64_t>(index);
  }
  return -1;
}
