// The program store itself: tokens, ownership, sharing and the function table.
#include "engine/program/program_store.h"

#include "base/error_info.h"
#include "base/int_store.h"

// --- ProgramTokenExtra -------------------------------------------------------------------------------------------

ProgramTokenExtra::ProgramTokenExtra(const ProgramTokenExtra &other) : floatValue(other.floatValue) {
  if (other.intParams) intParams = new IntStore(*other.intParams);
}

ProgramTokenExtra::~ProgramTokenExtra() { delete intParams; }

// --- ProgramToken ------------------------------------------------------------------------------------------------

ProgramToken::ProgramToken() = default;

ProgramToken::ProgramToken(const char16_t *source, uint64_t length)
    : text(length == 0 ? StrStore::defaultCapacity : static_cast<size_t>(length) + 1,
           std::u16string_view(source ? source : u"", source ? static_cast<size_t>(length) : 0)) {}

ProgramToken::ProgramToken(const ProgramToken &other)
    : text(other.text), sourcePos(other.sourcePos), value(other.value), tokenFlags(other.tokenFlags),
      lexFlags(other.lexFlags), type(other.type), opChar(other.opChar), firstChar(other.firstChar),
      hasIntValue(other.hasIntValue), isCallName(other.isCallName) {
  if (!text.string) text.reserve(StrStore::defaultCapacity);
  try {
    if (other.extra) extra = new ProgramTokenExtra(*other.extra);
    // The sub-token chain is copied link by link, so a long chain needs no deep recursion.
    ProgramToken **tail = &subToken;
    for (const ProgramToken *from = other.subToken; from; from = from->subToken) {
      ProgramToken *copy = new ProgramToken();
      *tail = copy;
      copy->text = from->text;
      if (!copy->text.string) copy->text.reserve(StrStore::defaultCapacity);
      copy->sourcePos = from->sourcePos;
      copy->value = from->value;
      if (from->extra) copy->extra = new ProgramTokenExtra(*from->extra);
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
    KZProgramStore::freeToken(this);
    throw;
  }
}

ProgramToken::~ProgramToken() { KZProgramStore::freeToken(this); }

// --- KZProgramStore: the store -----------------------------------------------------------------------------------

KZProgramStore::~KZProgramStore() { clear(0); }

void KZProgramStore::freeToken(ProgramToken *token) {
  if (!token) return;
  delete token->extra;
  token->extra = nullptr;
  // Unlink each sub-token before deleting it, so its destructor finds no chain to follow.
  ProgramToken *sub = token->subToken;
  token->subToken = nullptr;
  while (sub) {
    ProgramToken *next = sub->subToken;
    sub->subToken = nullptr;
    delete sub;
    sub = next;
  }
  token->text = StrStore(0, 0);
}

void KZProgramStore::clear(uint32_t keep) {
  if (ownFlags & ownsTokens) {
    delete tokens;
    tokens = nullptr;
    count = 0;
    cursor = 0;
    ownFlags &= ~static_cast<uint32_t>(ownsTokens);
  }
  if ((ownFlags & ownsErrorInfo) && !(keep & 1)) {
    delete errorInfo;
    errorInfo = nullptr;
    ownFlags &= ~static_cast<uint32_t>(ownsErrorInfo);
  }
  if (ownFlags & ownsFunctions) {
    delete functions;
    functions = nullptr;
    ownFlags &= ~static_cast<uint32_t>(ownsFunctions);
  }
  if (ownFlags & ownsSource) {
    delete source;
    source = nullptr;
    ownFlags &= ~static_cast<uint32_t>(ownsSource);
  }
}

void KZProgramStore::assignTokens(const KZProgramStore &other) {
  if (&other == this) return;
  clear(1);
  cursor = 0;
  count = other.count;
  tokens = other.tokens;
  functions = other.functions;
  source = other.source;
  ownFlags = (other.ownFlags & ~static_cast<uint32_t>(ownershipMask)) | (ownFlags & ownsErrorInfo);
}

int64_t KZProgramStore::findToken(const StrStore &name, int64_t start) const { return findToken(name.view(), start); }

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
  auto [place, isNew] = byName_.try_emplace(added->name.view(), NameIndexEntry{index, index});
  if (isNew) return;
  (*this)[static_cast<uint64_t>(place->second.last)]->nextDefinition = index;
  place->second.last = index;
}

int64_t ProgramFunctionTable::find(std::u16string_view name, int64_t start) const {
  if (start < 0) return -1;
  const auto place = byName_.find(name);
  if (place == byName_.end()) return -1;
  int64_t index = place->second.first;
  while (index >= 0 && index < start) index = (*this)[static_cast<uint64_t>(index)]->nextDefinition;
  return index;
}

// --- slots -------------------------------------------------------------------------------------------------------

ProgramToken *KZProgramStore::tokenAt(uint64_t index) const {
  if (!tokens || index >= count || index >= tokens->inarray) return nullptr;
  return (*tokens)[index];
}

ProgramToken *KZProgramStore::slot(uint64_t index) const {
  if (!tokens || index >= tokens->inarray) return nullptr;
  return (*tokens)[index];
}

void KZProgramStore::deleteSlot(uint64_t index) {
  if (!tokens || index >= tokens->inarray) return;
  delete (*tokens)[index];
  tokens->data[index] = nullptr;
}

ProgramToken *KZProgramStore::releaseSlot(uint64_t index) {
  if (!tokens || index >= tokens->inarray) return nullptr;
  ProgramToken *token = (*tokens)[index];
  tokens->data[index] = nullptr;
  return token;
}

int64_t KZProgramStore::nextAlive(uint64_t index) const {
  if (!tokens) return -1;
  for (uint64_t i = index + 1; i < tokens->inarray; ++i)
    if (tokens->data[i]) return static_cast<int64_t>(i);
  return -1;
}

int64_t KZProgramStore::previousAlive(uint64_t index) const {
  if (!tokens) return -1;
  if (index > tokens->inarray) index = tokens->inarray;
  while (index > 0) {
    --index;
    if (tokens->data[index]) return static_cast<int64_t>(index);
  }
  return -1;
}
