// The tokenizer's argument readers: they take literal arguments out of the token list in advance, so that running
// a builtin or a comparison needs no argument parsing. "Next" is always the next slot that is not empty.
#include <memory>

#include "base/exception.h"
#include "base/int_store.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"

namespace {

bool isString(const ProgramToken *token) { return token && token->type == tokString; }
// Tests hasIntValue, not the type, so a named constant that tokenize_SetIntConstant turned into a
// number is accepted like a written literal.
bool isInteger(const ProgramToken *token) { return token && token->hasIntValue; }
bool hasType(const ProgramToken *token, int32_t type) { return token && token->type == type; }

// Makes literal the sub-token of owner, freeing a sub-token held before.
void attach(ProgramToken *owner, std::unique_ptr<ProgramToken> literal) { owner->subToken = std::move(literal); }

} // namespace

// An empty slot at index is an error of the caller and throws; program text of another shape only
// makes the readers below return.
ProgramToken *KZProgramStore::argumentOwner(uint64_t index, const char16_t *message) const {
  ProgramToken *token = slot(index);
  if (!token) throw Exception(message);
  return token;
}

// Absorbs exactly ( "text" ): with the builtin in slot 5 and ( "a" ) in slots 6 to 8, the string
// becomes its sub-token and the three slots end up empty. Any other shape leaves the list
// untouched, and tokenize_Rewrite notices that the flags are missing.
void KZProgramStore::tokenize_GetSingleStringArg(uint64_t index) {
  ProgramToken *builtin = argumentOwner(index, u"KZProgramStore::tokenize_GetSingleStringArg(): functoken is nullptr");
  int64_t open = nextAlive(index);
  int64_t text = open >= 0 ? nextAlive(static_cast<uint64_t>(open)) : -1;
  int64_t close = text >= 0 ? nextAlive(static_cast<uint64_t>(text)) : -1;
  // A close that was found implies that open and text were found too, so this one test covers all
  // three.
  if (close < 0 || !hasType(slot(open), tokOpenParen) || !isString(slot(text)) ||
      !hasType(slot(close), tokCloseParen))
    return;
  attach(builtin, releaseSlot(static_cast<uint64_t>(text)));
  // Both parentheses must go: the opening one is linked to the closing one, and tokenize_Compact
  // throws on a link to an emptied slot.
  deleteSlot(static_cast<uint64_t>(open));
  deleteSlot(static_cast<uint64_t>(close));
  builtin->tokenFlags |= ProgramToken::argsAbsorbed | ProgramToken::stringArg;
}

void KZProgramStore::tokenize_GetSingleIntArg(uint64_t index) {
  ProgramToken *builtin = argumentOwner(index, u"KZProgramStore::tokenize_GetSingleIntArg(): functoken is nullptr");
  int64_t open = nextAlive(index);
  int64_t number = open >= 0 ? nextAlive(static_cast<uint64_t>(open)) : -1;
  int64_t close = number >= 0 ? nextAlive(static_cast<uint64_t>(number)) : -1;
  if (close < 0 || !hasType(slot(open), tokOpenParen) || !isInteger(slot(number)) ||
      !hasType(slot(close), tokCloseParen))
    return;
  attach(builtin, releaseSlot(static_cast<uint64_t>(number)));
  deleteSlot(static_cast<uint64_t>(open));
  deleteSlot(static_cast<uint64_t>(close));
  builtin->tokenFlags |= ProgramToken::argsAbsorbed | ProgramToken::intArg;
}

void KZProgramStore::tokenize_GetSingleIntOrStringArg2(uint64_t index, bool integersOnly) {
  ProgramToken *comparison =
      argumentOwner(index, u"KZProgramStore::tokenize_GetSingleIntOrStringArg2: functoken is nullptr");
  int64_t literal = nextAlive(index);
  int64_t after = literal >= 0 ? nextAlive(static_cast<uint64_t>(literal)) : -1;
  if (after < 0) return;
  const ProgramToken *value = slot(static_cast<uint64_t>(literal));
  const bool string = !integersOnly && isString(value);
  if (!string && !isInteger(value)) return;
  const ProgramToken *end = slot(static_cast<uint64_t>(after));
  // Only a literal that ends the condition is taken: in a == 5 + 1 the 5 stays, because '+'
  // follows. The end token itself stays in the list.
  if (end->opChar != u'{' && end->type != tokCloseParen) return;
  attach(comparison, releaseSlot(static_cast<uint64_t>(literal)));
  comparison->tokenFlags |= string ? ProgramToken::stringArg : ProgramToken::intArg;
}

void KZProgramStore::tokenize_GetIntParamList(uint64_t index) {
  ProgramToken *builtin = argumentOwner(index, u"KZProgramStore::tokenize_GetIntParamList(): functoken is nullptr");
  int64_t open = nextAlive(index);
  if (open < 0 || !hasType(slot(open), tokOpenParen)) return;
  if (!builtin->extra) builtin->extra = std::make_unique<ProgramTokenExtra>();
  builtin->extra->intParams.reset();
  auto list = std::make_unique<IntStore>();
  uint64_t from = static_cast<uint64_t>(open);
  // Each round takes a number and its separator. (3, 7) gives 3 and 7 and sets argsAbsorbed; (3,
  // x) keeps only 3 and leaves ( x ) in the list without the flag.
  while (true) {
    int64_t number = nextAlive(from);
    int64_t separator = number >= 0 ? nextAlive(static_cast<uint64_t>(number)) : -1;
    if (separator < 0 || !isInteger(slot(number))) break;
    const ProgramToken *sep = slot(static_cast<uint64_t>(separator));
    const bool last = sep->type == tokCloseParen;
    if (!last && sep->type != tokComma) break;
    list->append(static_cast<int32_t>(slot(number)->value));
    deleteSlot(static_cast<uint64_t>(number));
    deleteSlot(static_cast<uint64_t>(separator));
    if (last) {
      // Removed only together with its closing parenthesis; after an early break the opening one
      // stays, and its link still has a target.
      deleteSlot(static_cast<uint64_t>(open));
      builtin->tokenFlags |= ProgramToken::argsAbsorbed;
      break;
    }
    from = static_cast<uint64_t>(separator);
  }
  if (list->count > 0) builtin->extra->intParams = std::move(list);
}

// The closing parenthesis stays as the end of the arguments. It holds no link, so it can outlive
// its partner.
void KZProgramStore::tokenize_RemoveOpenParen(uint64_t index) {
  int64_t next = nextAlive(index);
  if (next >= 0 && hasType(slot(next), tokOpenParen)) deleteSlot(static_cast<uint64_t>(next));
}
