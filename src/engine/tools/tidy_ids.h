#pragma once
// The message numbers and fixed texts of the HTML Tidy, PHP and nsgmls checks and of the HTML Tidy tool.
#include <cstdint>

namespace tidy_ids {

// --- HTML Tidy findings, when improving ---
inline constexpr int32_t msgTidySummary = 2021091300;        // "No ..." and "Tidy found ..." lines
inline constexpr int32_t msgTidyNestedQ = 2010021600;
inline constexpr int32_t msgTidyTableSummary = 2011080900;
inline constexpr int32_t msgTidyPictureUnknown = 2014102901;
inline constexpr int32_t msgTidySourceSrcset = 2014102903;
inline constexpr int32_t msgTidyBlankTitle = 2021091301;
inline constexpr int32_t msgTidyLooksLikeHtml5 = 2015021700;
inline constexpr int32_t msgTidyNoWarnings = 2017031605;
// --- the HTML Tidy check ---
inline constexpr int32_t msgTidyServerScript = 2016052700;   // not checked: server-side script, read from a file
inline constexpr int32_t msgTidyNoProfile = 2019070522;      // the active profile does not exist
inline constexpr int32_t msgTidyRunFailed = 2019070523;
inline constexpr int32_t msgTidyNoPath = 2026123002;         // no program: tidy is not on PATH
// --- PHP ---
inline constexpr int32_t msgPhpNoSyntaxErrors = 2007080301;
inline constexpr int32_t msgPhpTryChecking = 2007080400;
inline constexpr int32_t msgPhpNoPath = 2008061900;
inline constexpr int32_t msgPhpRunFailed = 2019070527;
inline constexpr int32_t msgPhpNoOutput = 2019070528;
// --- nsgmls ---
inline constexpr int32_t msgNsgmlsAbove65535 = 2006072800;
inline constexpr int32_t msgNsgmlsNoDoctype = 2006072500;
inline constexpr int32_t msgNsgmlsRunFailed = 2019070525;
inline constexpr int32_t msgNsgmlsNoPath = 2026123003;       // no program: onsgmls is not on PATH
inline constexpr int32_t msgNsgmlsArguments = 2006102500;
inline constexpr int32_t msgNsgmlsNoDocumentType = 2019070529;

// The tail of the path of the XML declaration of the DTD library, as nsgmls names it in its lines.
inline constexpr const char16_t *xmlDeclarationTail = u"/w3c-sgml-lib/schema/dtd/xml.dcl:";

} // namespace tidy_ids
