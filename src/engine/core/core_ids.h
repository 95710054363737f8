#pragma once
// The message ids and error ids of the validation engine core. Message ids are date-coded (YYYYMMDDnn); error ids
// prefix the texts of exceptions that pass through an operation.
#include <cstdint>

namespace coreids {

// --- the run (val_engine_run.cpp) ---
inline constexpr int32_t msgInternalError = 2019070503;       // an internal error ended the run
inline constexpr int32_t msgInternalErrorMarkup = 2019070504; // an internal error in the markup pass
inline constexpr int32_t msgNsgmlsUsed = 2006072400;
inline constexpr int32_t msgJsonDetected = 2014071800;
inline constexpr int32_t msgJsonLinesDetected = 2022052600;
inline constexpr int32_t msgJsonLinesPartial = 2022081100;
inline constexpr int32_t msgNdjsonDetected = 2022052702;
inline constexpr int32_t msgNdjsonPartial = 2022081101;
inline constexpr int32_t msgCssDetected = 2002072600;
inline constexpr int32_t msgCssPartial = 2018083102;
inline constexpr int32_t msgJavaScriptDetected = 2007080901;
inline constexpr int32_t msgJavaScriptPartial = 2022081102;
inline constexpr int32_t msgMessageExport = 2016020200;
inline constexpr int32_t msgEmptyDocument = 2008071000;
// A nested document that lies deeper than ValEngine::maxNestedDocumentDepth is not validated.
inline constexpr int32_t msgNestedTooDeep = 2026052001;

// --- document kind and served media type (document_kind.cpp) ---
inline constexpr int32_t msgJavaScriptNoSpelling = 2008060500;
inline constexpr int32_t msgCssNoSpelling = 2004072600;
inline constexpr int32_t msgCacheManifestMisserved = 2014071107;
inline constexpr int32_t msgCannotCheckType = 2008061800;
inline constexpr int32_t msgCannotCheckVbScript = 2011030802;
inline constexpr int32_t msgHtmlMisserved = 2016040100;
inline constexpr int32_t msgNoCharset = 2011021400;
inline constexpr int32_t msgNoCharsetStyleSheet = 2011021702;
inline constexpr int32_t msgNoContentType = 2011021700;
inline constexpr int32_t msgObsoleteJavaScriptType = 2012090700;
inline constexpr int32_t msgExperimentalJavaScriptType = 2012090701;

// --- engine notes (engine_notes.cpp) ---
inline constexpr int32_t noteSsiCollapsed = 2014013100;
inline constexpr int32_t msgSiteToolIntegration = 2006120800;
inline constexpr int32_t msgAttributesWithColons = 2007100100;
inline constexpr int32_t msgCongratulations = 2007111220;
inline constexpr int32_t msgCongratulationsWarnings = 2017111800;

// --- link passes (link_passes.cpp) ---
inline constexpr int32_t msgLinkListSummary = 2008010700;
inline constexpr int32_t msgDetectableLinks = 2013081201;

// --- nested documents (nested_documents.cpp): codes of the record's error holder ---
inline constexpr int32_t errNestedNoJob = 2019020700;
inline constexpr int32_t errNestedJobType = 2019020701;
inline constexpr int32_t errNestedRunFailed = 2019020702;
inline constexpr int32_t errNestedSubtype = 2023092200;
inline constexpr int32_t errNestedException = 2021111700;

// --- the message record and the message list (msg_record.cpp, msg_store.cpp, val_engine_messages.cpp) -----------

inline constexpr const char16_t *setMessageText = u"2011041169: ";     // MsgRecord::setMessage (wide text)
inline constexpr const char16_t *setMessageStores = u"2013120900: ";   // MsgRecord::setMessage (text stores)
inline constexpr const char16_t *addMessage = u"2011041170: ";         // MsgStore::add_TakesMessage
inline constexpr const char16_t *applyMessageFilters = u"2013100700: "; // the msgidcfg message filters

} // namespace coreids
