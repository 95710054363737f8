// The registered bodies of the document keywords.
#include "engine/rules/document_keywords.h"

namespace {

// Filled at library start, before any interpreter runs; only read afterwards.
DocumentKeywordTable g_documentKeywords;

} // namespace

DocumentKeywordCall documentKeyword(int32_t keyword) {
  if (keyword < firstDocumentKeyword || keyword > lastDocumentKeyword) return nullptr;
  return g_documentKeywords.calls[keyword - firstDocumentKeyword];
}

void registerDocumentKeywords(const DocumentKeywordTable &table) { g_documentKeywords = table; }
