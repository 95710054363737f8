#pragma once
// The document keywords (token numbers 10001 to 10178): how the interpreter reaches their bodies.
//
// The bodies live in the document area, above the interpreter. That area fills this table once, when the library
// starts (registerDocumentKeywords), before any program runs; the evaluator then calls the body of a keyword through
// documentKeyword. A keyword without a body in this build has no entry: its call ends the program with the
// unavailable-function error.
#include <array>
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class VarStore;

// The body of a document keyword whose token, keyword, was just taken from the cursor: it reads its own arguments
// (in the form the tokenizer left them) and forms result. True when result holds the value of the call (the
// evaluator then goes on with the rest of the expression); an error recorded in the interpreter stops the program
// either way.
using DocumentKeywordCall = bool (*)(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                     const ProgramToken &keyword);

inline constexpr int32_t firstDocumentKeyword = 10001;
inline constexpr int32_t lastDocumentKeyword = 10178;

// The bodies by keyword number (entry 0 is keyword 10001); null where the build has none.
struct DocumentKeywordTable {
  std::array<DocumentKeywordCall, lastDocumentKeyword - firstDocumentKeyword + 1> calls{};

  void set(int32_t keyword, DocumentKeywordCall call) {
    if (keyword >= firstDocumentKeyword && keyword <= lastDocumentKeyword) calls[keyword - firstDocumentKeyword] = call;
  }
};

namespace document_keywords_detail {
// The registered bodies (registerDocumentKeywords): filled at library start, before any interpreter runs; only read
// afterwards.
extern DocumentKeywordTable registered;
} // namespace document_keywords_detail

// The body of a document keyword, or null (no body registered, or a number outside the range). Inline: the
// evaluator asks for one on every document keyword it meets.
inline DocumentKeywordCall documentKeyword(int32_t keyword) {
  if (keyword < firstDocumentKeyword || keyword > lastDocumentKeyword) return nullptr;
  return document_keywords_detail::registered.calls[keyword - firstDocumentKeyword];
}
// Replaces the registered bodies with a copy of table. Called once at library start, or by a test around its work.
void registerDocumentKeywords(const DocumentKeywordTable &table);

// --- generic keywords with bodies above the interpreter ----------------------------------------------------------
// A few keywords of the generic range 53 to 164 (getValueString, getValueInt, checkString, checkStringEx, setFlag and
// the like) read the document or run the checks, so their bodies live in the areas above. Each of those areas adds
// its bodies here once, when the library starts; InterpreterW::callGenericBuiltin takes a registered body where its
// own index has none. The call has the convention of BuiltinCall (builtins.h).
using UpperBuiltinCall = void (*)(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                  const ProgramToken &keyword);

// Sets the body of generic keyword (53 to 164; other numbers are ignored); null takes a body away.
void registerUpperBuiltin(int32_t keyword, UpperBuiltinCall call);
// The registered body of generic keyword, or null.
UpperBuiltinCall upperBuiltin(int32_t keyword);

// --- keywords of a host's dialect ----------------------------------------------------------------------------------
// A host that tokenizes programs with a name table of its own (KZProgramStore::keywordLookup) may give names token
// numbers of the range below, which the rule language itself never uses, and register their bodies here; the
// evaluator calls them as it calls document keywords. A number without a body is a plain name: a call of a user
// function when "(" follows, else a bad token.
inline constexpr int32_t firstHostKeyword = 20001;
inline constexpr int32_t lastHostKeyword = 20099;

// Sets the body of host keyword (firstHostKeyword to lastHostKeyword; other numbers are ignored); null takes it away.
void registerHostKeyword(int32_t keyword, DocumentKeywordCall call);
// The registered body of host keyword, or null.
DocumentKeywordCall hostKeyword(int32_t keyword);
