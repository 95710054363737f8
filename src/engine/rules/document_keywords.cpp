// The registered bodies of the document keywords.
#include "engine/rules/document_keywords.h"

DocumentKeywordTable document_keywords_detail::registered;

namespace {

constexpr int32_t firstGenericKeyword = 53;
constexpr int32_t lastGenericKeyword = 164;
// The upper areas' bodies of generic keywords, by keyword number; filled at library start, only read afterwards.
std::array<UpperBuiltinCall, lastGenericKeyword - firstGenericKeyword + 1> g_upperBuiltins{};

} // namespace

void registerDocumentKeywords(const DocumentKeywordTable &table) { document_keywords_detail::registered = table; }

void registerUpperBuiltin(int32_t keyword, UpperBuiltinCall call) {
  if (keyword >= firstGenericKeyword && keyword <= lastGenericKeyword) g_upperBuiltins[keyword - firstGenericKeyword] = call;
}

UpperBuiltinCall upperBuiltin(int32_t keyword) {
  if (keyword < firstGenericKeyword || keyword > lastGenericKeyword) return nullptr;
  return g_upperBuiltins[keyword - firstGenericKeyword];
}
