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
// The document's bytes were not text of its encoding: read with U+FFFD for each bad sequence, the first one named.
inline constexpr int32_t msgBadDocumentText = 2026123001;
// A nested document that lies deeper than ValEngine::maxNestedDocumentDepth is not validated.
inline constexpr int32_t msgNestedTooDeep = 2026052001;
// A document left to the external SGML checker while it is not available is not validated.
inline constexpr int32_t msgNotValidated = 2026121802;

// --- the JSON checker (json_checker.cpp) ---
inline constexpr int32_t msgJsonEmpty = 2014071801;
inline constexpr int32_t msgJsonValueExpected = 2014072100;
inline constexpr int32_t msgJsonColonExpected = 2014072101;
inline constexpr int32_t msgJsonCommaOrBrace = 2014072102;
inline constexpr int32_t msgJsonPairAfterComma = 2014072103;
inline constexpr int32_t msgJsonValueAfterComma = 2014072104;
inline constexpr int32_t msgJsonCommaOrBracket = 2014072105;
inline constexpr int32_t msgJsonDigitExpected = 2014072106;
inline constexpr int32_t msgJsonExponentDigitExpected = 2014072107;
inline constexpr int32_t msgJsonFractionDigitExpected = 2014072108;
inline constexpr int32_t msgJsonExtraText = 2014072109;
inline constexpr int32_t msgJsonKeyExpected = 2014072110;
inline constexpr int32_t msgJsonStringExpected = 2014072111;
inline constexpr int32_t msgJsonDuplicateKey = 2016120100;
inline constexpr int32_t msgJsonLinesBlankLine = 2022052700;
inline constexpr int32_t msgNdjsonBlankLine = 2022052703;
// Arrays and objects nested deeper than JSONChecker::maxNestingDepth: the check stops.
inline constexpr int32_t msgJsonTooDeep = 2026121701;

// --- the robots.txt checker (robots_txt_checker.cpp) ---
inline constexpr int32_t msgRobotsTxtDetected = 2015031903;
inline constexpr int32_t msgRobotsLeadingSpace = 2015031904;
inline constexpr int32_t msgRobotsNoColon = 2015031905;
inline constexpr int32_t msgRobotsNoFieldName = 2015031906;
inline constexpr int32_t msgRobotsUnknownField = 2015031907;
inline constexpr int32_t msgRobotsMissingValue = 2015031908;
inline constexpr int32_t msgRobotsNoAgentForMember = 2015031909;
inline constexpr int32_t msgRobotsNoAgent = 2015031910;
inline constexpr int32_t msgRobotsNoMemberAtEnd = 2015031911;
inline constexpr int32_t msgRobotsSitemapTip = 2015031912;
inline constexpr int32_t msgRobotsPathSlash = 2015031913;
inline constexpr int32_t msgRobotsBadUrl = 2015031914;
inline constexpr int32_t msgRobotsRelativeUrl = 2015031915;
inline constexpr int32_t msgRobotsSpaceBeforeColon = 2015031916;
inline constexpr int32_t msgRobotsStarAgain = 2015032001;
inline constexpr int32_t msgRobotsCrawlDelay = 2015032002;
inline constexpr int32_t msgRobotsHostAgain = 2015032003;
inline constexpr int32_t msgRobotsAgentAfterMembers = 2015032004;
inline constexpr int32_t msgRobotsEmptyRecord = 2015032005;
inline constexpr int32_t msgRobotsAgentAgain = 2015032006;
inline constexpr int32_t msgRobotsUserAgentHint = 2015032007;
inline constexpr int32_t msgRobotsNoSitemap = 2020080700;
inline constexpr const char16_t *robotsTxtCheck = u"2015031901: "; // an exception inside the pass

// --- the cache manifest checker (cache_manifest_checker.cpp) ---
inline constexpr int32_t msgManifestHeader = 2014071002;
inline constexpr int32_t msgManifestUnknownSectionLine = 2014071003;
inline constexpr int32_t msgManifestObsolete = 2014071004;
inline constexpr int32_t msgManifestFallbackFormat = 2014071005;
inline constexpr int32_t msgManifestUnknownSection = 2014071006;
inline constexpr int32_t msgManifestCacheFragment = 2014071007;
inline constexpr int32_t msgManifestFallbackFragment = 2014071008;
inline constexpr int32_t msgManifestNetworkFragment = 2014071009;
inline constexpr int32_t msgManifestExtraText = 2014071100;
inline constexpr int32_t msgManifestUnknownSetting = 2014071101;
inline constexpr int32_t msgManifestCacheAgain = 2014071102;
inline constexpr int32_t msgManifestNetworkAgain = 2014071103;
inline constexpr int32_t msgManifestFallbackAgain = 2014071104;
inline constexpr int32_t msgManifestCacheScheme = 2014071106;
inline constexpr int32_t msgManifestNetworkScheme = 2014071108;
inline constexpr const char16_t *cacheManifestCheck = u"2014071105: "; // an exception inside the pass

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
inline constexpr int32_t errLinkOrSpellPass = 100052901; // code of errors after a failure of the links-or-spelling pass

// --- nested documents (nested_documents.cpp): codes of the record's error holder ---
inline constexpr int32_t errNestedNoJob = 2019020700;
inline constexpr int32_t errNestedJobType = 2019020701;
inline constexpr int32_t errNestedRunFailed = 2019020702;
inline constexpr int32_t errNestedSubtype = 2023092200;
inline constexpr int32_t errNestedException = 2021111700;

// --- the message record and the message list (msg_record.cpp, msg_store.cpp, val_engine_messages.cpp) -----------

inline constexpr const char16_t *setMessageText = u"2011041169: ";     // MsgRecord::setMessage (wide text)
inline constexpr const char16_t *addMessage = u"2011041170: ";         // MsgStore::add_TakesMessage
inline constexpr const char16_t *applyMessageFilters = u"2013100700: "; // the msgidcfg message filters

// --- the message builders (numbered_messages.cpp, second_messages.cpp, numbered_message_table.cpp) --------------
// Date-coded case numbers of printError.
inline constexpr int32_t caseMissingEquals = 2012020700;
inline constexpr int32_t caseMisplacedEquals = 2013030601;
inline constexpr int32_t caseAttributeExpected = 2013031800;
inline constexpr int32_t caseParsingStopped = 2018041903;
// Date-coded case numbers of printMessage.
inline constexpr int32_t caseBorderShorthand = 2012020206;
inline constexpr int32_t caseQuoteSpansLines = 2011061600;
inline constexpr int32_t caseIntegerValue = 2011082901;
inline constexpr int32_t caseIntegerValue2 = 2011090903;
inline constexpr int32_t caseElementNameCase = 2012081400;
inline constexpr int32_t caseElementNameCaseForeign = 2013111800;
inline constexpr int32_t caseAttributeNameCase = 2012082201;
inline constexpr int32_t caseAttributeNameCaseForeign = 2013111801;
inline constexpr int32_t caseSpaceInSelfClosing = 2013050900;
// Message ids of printError.
inline constexpr int32_t msgParsingProblem = 2011020902;
inline constexpr int32_t msgDuplicateAttribute = 2012102900;
inline constexpr int32_t msgEndTagOrShorthandImg = 2011041400;
inline constexpr int32_t msgEndTagOrShorthandParam = 2011041401;
inline constexpr int32_t msgEndTagOrShorthandEmbed = 2011041402;
inline constexpr int32_t msgCheckerText = 2003031705;
inline constexpr int32_t msgTextAfterHtml = 2004012600;
inline constexpr int32_t msgMissingPseudo = 2019081200;
inline constexpr int32_t msgFontFamilyComma = 2003070800;
inline constexpr int32_t msgInvalidLayerNames = 2022071400;
inline constexpr int32_t msgInvalidSupports = 2019022100;
inline constexpr int32_t msgInvalidMediaQuery = 2019022500;
inline constexpr int32_t msgInvalidContainer = 2022120700;
inline constexpr int32_t msgInvalidTimelineName = 2022071600;
// Message ids of printMessage.
inline constexpr int32_t msgNoAttributesButton = 2022103100;
inline constexpr int32_t msgNoAttributesIframe = 2022103101;
inline constexpr int32_t msgNoAttributesInput = 2022110400;
inline constexpr int32_t msgNoAttributesObject = 2022062301;
inline constexpr int32_t msgGoodStyleText = 2013073001;
inline constexpr int32_t msgAfterFontShorthand = 2009112700;
inline constexpr int32_t msgBorderSideShorthand = 2012020300;
inline constexpr int32_t msgBackgroundShorthand = 2012020302;
inline constexpr int32_t msgListStyleShorthand = 2012020301;
inline constexpr int32_t msgBoxShorthand = 2012020210;
inline constexpr int32_t msgBorderRadiusShorthand = 2012020303;
inline constexpr int32_t msgBeforeFontShorthand = 2012020209;
inline constexpr int32_t msgBorderShorthand = 2012020208;
inline constexpr int32_t msgAttributeNameCase = 2014010800;
inline constexpr int32_t msgQuoteSpansLinesPolyglot = 2019070915;
inline constexpr int32_t msgQuoteSpansLines = 2019070916;
inline constexpr int32_t msgPercentForSize = 2018120700;
inline constexpr int32_t msgPercentNotValid = 2016041400;
// Exception prefix of printMessage.
inline constexpr const char16_t *printMessage = u"2011041166: ";
// --- tag part values (tag_values.cpp) ---
inline constexpr const char16_t *setTagDisStyleSsg = u"2011041106 in setTagDisStyleSsg(): "; // the style attribute

// --- the program message sink (message_sink.cpp) ---
inline constexpr int32_t errInvalidMessageType = 98081404; // a message request with neither a box nor a type bit

} // namespace coreids
