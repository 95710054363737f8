// The registered bodies of the document keywords.
#include "engine/rules/document_keywords.h"

DocumentKeywordTable document_keywords_detail::registered;

namespace {

constexpr int32_t firstGenericKeyword = 53;
constexpr int32_t lastGenericKeyword = 164;
// The upper areas' bodies of generic keywords, by keyword number; filled at library start, only read afterwards.
std::array<UpperBuiltinCall, lastGenericKeyword - firstGenericKeyword + 1> g_upperBuiltins{};
// The host's keyword bodies, by keyword number; filled at the host's start, only read afterwards.
std::array<DocumentKeywordCall, lastHostKeyword - firstHostKeyword + 1> g_hostKeywords{};

} // namespace

void registerDocumentKeywords(const DocumentKeywordTable &table) { document_keywords_detail::registered = table; }

void registerUpperBuiltin(int32_t keyword, UpperBuiltinCall call) {
  if (keyword >= firstGenericKeyword && keyword <= lastGenericKeyword) g_upperBuiltins[keyword - firstGenericKeyword] = call;
}

UpperBuiltinCall upperBuiltin(int32_t keyword) {
  if (keyword < firstGenericKeyword || keyword > lastGenericKeyword) return nullptr;
  return g_upperBuiltins[keyword - firstGenericKeyword];
}

void registerHostKeyword(int32_t keyword, DocumentKeywordCall call) {
  if (keyword >= firstHostKeyword && keyword <= lastHostKeyword) g_hostKeywords[keyword - firstHostKeyword] = call;
}

DocumentKeywordCall hostKeyword(int32_t keyword) {
  if (keyword < firstHostKeyword || keyword > lastHostKeyword) return nullptr;
  return g_hostKeywords[keyword - firstHostKeyword];
}
