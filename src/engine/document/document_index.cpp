// The index of the document keywords that this build has bodies for: each row names the keyword, the family file of
// its body (document_builtins.h) and the body. The library registers the index with the interpreter when it starts;
// a keyword without a row ends a program that calls it with the unavailable-function error.
#include <cstdint>

#include "engine/api/settings_flags.h"
#include "engine/document/builtins_attribute_sets.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/document_area.h"
#include "engine/document/builtins_check_string.h"
#include "engine/document/builtins_job.h"
#include "engine/document/builtins_links.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/content_models.h"
#include "engine/document/document_builtins.h"
#include "engine/document/value_strings.h"
#include "engine/program/program_keywords.h"
#include "engine/rules/document_keywords.h"

namespace {

// The family a body belongs to: the file of its body.
enum class Family : uint8_t {
  messages,  // builtins_messages.cpp
  locations, // builtins_locations.cpp
  settings,  // builtins_settings.cpp
  currentTag, // builtins_current_tag.cpp
  doctype,    // builtins_doctype.cpp
  spelling,   // builtins_spelling.cpp
  job,        // builtins_job.cpp
  // Each group below adds its families here, between its two lines.
  // attribute access, locations, checkAttributeValue, white-space and content checks: begin
  attributes,          // builtins_attributes.cpp
  attributeLocations,  // builtins_attribute_locations.cpp
  checkAttributeValue, // builtins_check_attribute_value.cpp
  attributeContent,    // builtins_attribute_content.cpp
  // attribute access ...: end
  // attribute sets, presentational advice, setters and flags, categories: begin
  attributeSets, // builtins_attribute_sets.cpp
  setters,       // builtins_setters.cpp
  categories,    // builtins_categories.cpp
  // attribute sets ...: end
  // value strings, checkString, string conversions and font names: begin
  // value strings ...: end
  // content models, special and element content rules: begin
  contentModels, // builtins_content_models.cpp (the rules: content_rules.cpp, element_content_rules.cpp)
  // content models ...: end
  // tag location and usage, tree queries, ranges, run control, obsolete element advice: begin
  tagLocation, // builtins_tag_location.cpp
  tree,        // builtins_tree.cpp
  ranges,      // builtins_ranges.cpp
  runControl,  // builtins_run_control.cpp
  // tag location ...: end
  // links: addLink, link kinds and insecure content, the link-check program: begin
  links, // builtins_links.cpp
  // links ...: end
  // nested documents, JSON and structured data, style and HTTP header builtins: begin
  nestedDocuments, // nested_documents.cpp
  json,            // builtins_json.cpp
  style,           // builtins_style.cpp
  httpHeaders,     // builtins_http_headers.cpp
  // nested documents ...: end
};

struct Row {
  int32_t keyword;
  Family family;
  DocumentKeywordCall call;
};

using namespace document_builtins;

constexpr Row rows[] = {
    {kw_Message, Family::messages, &message},
    {kw_MessageEx, Family::messages, &messageEx},
    {kw_clearMessages, Family::messages, &clearMessages},
    {kw_getMessageCategory, Family::messages, &getMessageCategory},

    {kw_getLocation, Family::locations, &getLocation},

    {kw_spellCheckOp, Family::spelling, &spellCheckOp},

    {kw_is_htmx_Enabled, Family::settings, &isHtmxEnabled},
    {kw_isAccAndWCAG10Enabled, Family::settings, &isAccAndWCAG10Enabled},
    {kw_isAccAndWCAG20Enabled, Family::settings, &isAccAndWCAG20Enabled},
    {kw_isAccAndWCAG21Enabled, Family::settings, &isAccAndWCAG21Enabled},
    {kw_isAccAndWCAG22Enabled, Family::settings, &isAccAndWCAG22Enabled},
    {kw_isAccEnabled, Family::settings,
     &settingsQuery<settings::validatorFlags2, settings::enableAccessibilityChecking>},
    {kw_isAccEnabledMessageFlag, Family::settings, &isAccEnabledMessageFlag},
    {kw_isAngularJSEnabled, Family::settings, &settingsQuery<settings::validatorFlags3, settings::angularJsSupport>},
    {kw_isCLF20Enabled, Family::settings, &settingsQuery<settings::validatorFlags2, settings::enableClf20>},
    {kw_isCSSEnabled, Family::settings, &settingsQuery<settings::styleCheckerFlags, settings::cssChecking>},
    {kw_isExtendedMessagesEnabled, Family::settings, &settingsQuery<settings::outputFlags, settings::showExtendedInfo>},
    {kw_isMessageCombineEnabled, Family::settings, &isMessageCombineEnabled},
    {kw_isMessageCommentTypeEnabled, Family::settings, &settingsQuery<settings::outputFlags, 0x2>},
    {kw_isMessageMessageTypeEnabled, Family::settings, &settingsQuery<settings::outputFlags, 0x400>},
    {kw_isMessageWarningTypeEnabled, Family::settings, &settingsQuery<settings::outputFlags, 0x8>},
    {kw_isMobileEnabled, Family::settings, &settingsQuery<settings::mobileFlags, settings::mobileChecking>},
    {kw_isSearchEngineEnabled, Family::settings, &settingsQuery<settings::searchEngineFlags, 0x20000>},
    {kw_isSection508Enabled, Family::settings, &settingsQuery<settings::validatorFlags2, settings::section508Checking>},
    {kw_isSecurityEnabled, Family::settings, &settingsQuery<settings::securityFlags, settings::securityChecking>},
    {kw_isStandardsCompliantMode, Family::settings, &isStandardsCompliantMode},
    {kw_isValidationAborted, Family::settings, &isValidationAborted},
    {kw_isWCAG10Enabled, Family::settings, &settingsQuery<settings::validatorFlags2, settings::checkWcag10>},
    {kw_isWCAG10P1Enabled, Family::settings, &settingsQuery<settings::validatorFlags2, settings::wcag10Priority1>},
    {kw_isWCAG10P2Enabled, Family::settings, &settingsQuery<settings::validatorFlags2, settings::wcag10Priority2>},
    {kw_isWCAG10P3Enabled, Family::settings, &settingsQuery<settings::validatorFlags2, settings::wcag10Priority3>},
    {kw_isWCAG20Enabled, Family::settings, &settingsQuery<settings::validatorFlags3, settings::checkWcag20>},
    {kw_isWCAG20AEnabled, Family::settings, &settingsQuery<settings::validatorFlags3, settings::wcag2LevelA>},
    {kw_isWCAG20AAEnabled, Family::settings, &settingsQuery<settings::validatorFlags3, settings::wcag2LevelAA>},
    {kw_isWCAG20AAAEnabled, Family::settings, &settingsQuery<settings::validatorFlags3, settings::wcag2LevelAAA>},
    {kw_isWCAG21Enabled, Family::settings, &isWCAG21Enabled},
    {kw_isWCAG22Enabled, Family::settings, &isWCAG22Enabled},
    {kw_isWebApp, Family::settings, &isWebApp},

    // The current tag and its element; the kind of document.
    {kw_CurrentAttHasEqual, Family::currentTag, &currentAttHasEqual},
    {kw_CurrentAttIndex, Family::currentTag, &currentAttIndex},
    {kw_CurrentAttName, Family::currentTag, &currentAttName},
    {kw_CurrentAttValue, Family::currentTag, &currentAttValue},
    {kw_CurrentAttValue2, Family::currentTag, &currentAttValue2},
    {kw_CurrentElementNode, Family::currentTag, &currentElementNode},
    {kw_CurrentParentTagName, Family::currentTag, &currentParentTagName},
    {kw_CurrentParentTagNameLine, Family::currentTag, &currentParentTagNameLine},
    {kw_CurrentParentTagNameLineEx, Family::currentTag, &currentParentTagNameLineEx},
    {kw_CurrentParentTagRequiresExplicitEndTag, Family::currentTag, &currentParentTagRequiresExplicitEndTag},
    {kw_CurrentTagCategory, Family::currentTag, &currentTagCategory},
    {kw_CurrentTagFlags, Family::currentTag, &currentTagFlags},
    {kw_CurrentTagName, Family::currentTag, &currentTagName},
    {kw_getAttIndexForStartTag, Family::currentTag, &getAttIndexForStartTag},
    {kw_hasAtt, Family::currentTag, &hasAtt},
    {kw_hasAttStartTag, Family::currentTag, &hasAttStartTag},
    {kw_isAttributeValueQuoted, Family::currentTag, &isAttributeValueQuoted},
    {kw_isCurrentParentTagImplied, Family::currentTag, &isCurrentParentTagImplied},
    {kw_isCurrentParentTagNotAMPElement, Family::currentTag, &isCurrentParentTagNotAMPElement},
    {kw_isCurrentTagSelfClosed, Family::currentTag, &isCurrentTagSelfClosed},
    {kw_isTagExplicit, Family::currentTag, &isTagExplicit},
    {kw_numAttributes, Family::currentTag, &numAttributes},

    {kw_DocTypeFlags, Family::doctype, &docTypeFlags},
    {kw_hasDocType, Family::doctype, &hasDocType},
    {kw_hasNoDocType, Family::doctype, &hasNoDocType},
    {kw_hasHTTPHeaders, Family::doctype, &hasHTTPHeaders},
    {kw_isAMPHTMLTypeDoc, Family::doctype, &docTypeQuery<0x1000000, true>},
    {kw_isEPUBTypeDoc, Family::doctype, &docTypeQuery<0x10000000, true>},
    {kw_isForeignTypeDoc, Family::doctype, &isForeignTypeDoc},
    {kw_isHTMLOrXHTMLTypeDoc, Family::doctype, &docTypeQuery<0x100, true>},
    {kw_isHTML5TypeDoc, Family::doctype, &docTypeQuery<0x40000, true>},
    {kw_isHTML51TypeDoc, Family::doctype, &docTypeQuery<0x40000, true>},
    {kw_isHTML52TypeDoc, Family::doctype, &docTypeQuery<0x40000, true>},
    {kw_isHTML53TypeDoc, Family::doctype, &docTypeQuery<0x40000, true>},
    {kw_isHTML5OrHigherTypeDoc, Family::doctype, &docTypeQuery<0x940000, true>},
    {kw_isHTML51OrHigherTypeDoc, Family::doctype, &docTypeQuery<0x940000, true>},
    {kw_isHTML52OrHigherTypeDoc, Family::doctype, &docTypeQuery<0x940000, true>},
    {kw_isHTML53OrHigherTypeDoc, Family::doctype, &docTypeQuery<0x940000, true>},
    {kw_isHTML5OrHigherTypeDocWithAssume, Family::doctype, &isHTML5OrHigherTypeDocWithAssume},
    {kw_isHTML4TypeDoc, Family::doctype, &docTypeQuery<0x10, true>},
    {kw_isHTML4OrHigherTypeDocWithAssume, Family::doctype, &isHTML4OrHigherTypeDocWithAssume},
    {kw_isInForeignContent, Family::doctype, &isInForeignContent},
    {kw_isInSVG, Family::doctype, &isInSVG},
    {kw_isMathMLTypeDoc, Family::doctype, &isMathMLTypeDoc},
    {kw_isPolyglotTypeDoc, Family::doctype, &isPolyglotTypeDoc},
    {kw_isSVGTypeDoc, Family::doctype, &isSVGTypeDoc},
    {kw_isXHTMLTypeDoc, Family::doctype, &isXHTMLTypeDoc},
    {kw_isXHTML10TypeDoc, Family::doctype, &docTypeQuery<0x80, false>},
    {kw_isXHTML11TypeDoc, Family::doctype, &docTypeQuery<0x40, false>},
    {kw_isXMLTypeDoc, Family::doctype, &isXMLTypeDoc},

    // The job being run and the legacy switches.
    {kw_BRDJOBSUBTYPE, Family::job, &jobSubtype},
    {kw_BRDJOBSUBTYPESTRING, Family::job, &jobSubtypeString},
    {kw_DocSourceFlags, Family::job, &docSourceFlags},
    {kw_isBatchWizardJob, Family::job, &isBatchWizardJob},
    {kw_isCFMLTypeDocument, Family::job, &isCFMLTypeDocument},
    {kw_isDocFromDOM, Family::job, &isDocFromDOM},
    {kw_isFullDoc, Family::job, &isFullDoc},
    {kw_isHTTPSRequested, Family::job, &isHTTPSRequested},
    {kw_isInBRDMainEditor, Family::job, &isInMainEditor},
    {kw_isLegacyEnabled, Family::job, &isLegacyEnabled},
    {kw_isLinkCheckProgramTagsNotDefined, Family::job, &isLinkCheckProgramTagsNotDefined},
    {kw_isLegacyEnabled18, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled19, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled20, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled21, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled22, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled23, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled24, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled25, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled26, Family::job, &isLegacyEnabled},
    {kw_isLegacyEnabled27, Family::job, &isLegacyEnabled27},
    {kw_isLegacyEnabled28, Family::job, &isLegacyEnabled28},
    {kw_isLegacyEnabled29, Family::job, &isLegacyEnabled29},
    {kw_isPartialDoc, Family::job, &isPartialDoc},
    {kw_isRootJob, Family::job, &isRootJob},
    {kw_isSpellCheckingEnabled, Family::job, &isSpellCheckingEnabled},

    // --- attribute access, locations, checkAttributeValue, white-space and content checks ---
    {kw_getAttName, Family::attributes, &getAttName},
    {kw_getAttValue, Family::attributes, &getAttValue},
    {kw_getAttValueEx, Family::attributes, &getAttValueEx},
    {tokGetAttValueExLiteral, Family::attributes, &getAttValueExLiteral},
    {kw_getAttValueForStartTag, Family::attributes, &getAttValueForStartTag},
    {kw_getNumAttributes, Family::attributes, &getNumAttributes},
    {kw_hasAttWithStringValue, Family::attributes, &hasAttWithStringValue},
    {kw_hasEqual, Family::attributes, &hasEqual},
    {kw_isAttValueEmpty, Family::attributes, &isAttValueEmpty},
    {kw_setValidated, Family::attributes, &setValidated},
    {kw_getAttLocation, Family::attributeLocations, &getAttLocation},
    {kw_getAttValueLocation, Family::attributeLocations, &getAttValueLocation},
    {kw_getAttLocationForStartTag, Family::attributeLocations, &getAttLocationForStartTag},
    {kw_getAttValueLocationForStartTag, Family::attributeLocations, &getAttValueLocationForStartTag},
    {kw_checkAttributeValue, Family::checkAttributeValue, &checkAttributeValue},
    {kw_checkAttributes, Family::attributeContent, &checkAttributes},
    {kw_checkTagAttributes, Family::attributeContent, &checkTagAttributes},

    // (end of attribute access)

    // --- attribute sets, presentational advice, setters and flags, categories ---
    {kw_requireAllAttributes, Family::attributeSets, &requireAllAttributes},
    {kw_requireMutuallyExclusiveAttributes, Family::attributeSets, &requireMutuallyExclusiveAttributes},
    {kw_requireOneAttribute, Family::attributeSets, &requireOneAttribute},

    {kw_isFlagSet, Family::setters, &isFlagSet},
    {kw_setFlagEx, Family::setters, &setFlagEx},
    {kw_setValueInt, Family::setters, &setValueInt},
    {kw_setValueString, Family::setters, &setValueString},
    {kw_setValueStringEx, Family::setters, &setValueStringEx},

    {kw_activateCategories, Family::categories, &activateCategories},
    {kw_activateCategory, Family::categories, &activateCategory},
    {kw_isCatActive, Family::categories, &isCatActive},
    {kw_popActiveCategories, Family::categories, &popActiveCategories},
    {kw_pushActiveCategories, Family::categories, &pushActiveCategories},

    // (end of attribute sets)

    // --- value strings, checkString and string conversions ---

    // (end of value strings)

    // --- content models, special and element content rules ---
    {kw_checkTagContents, Family::contentModels, &checkTagContents},

    // (end of content models)

    // --- tag location and usage, tree queries, ranges, run control, obsolete element advice ---
    {kw_checkTag, Family::tagLocation, &checkTag},
    {kw_checkTagLocation, Family::tagLocation, &checkTagLocation},
    {kw_checkTagUsed, Family::tagLocation, &checkTagUsed},

    {kw_endCurrentElement, Family::tree, &endCurrentElement},
    {kw_getCurrentNodePath, Family::tree, &getCurrentNodePath},
    {kw_getNumAncestorElements, Family::tree, &getNumAncestorElements},
    {kw_getNumChildElements, Family::tree, &getNumChildElements},
    {kw_hasChildElement, Family::tree, &hasChildElement},
    {kw_hasDescendentElement, Family::tree, &hasDescendantElement},
    {kw_hasSiblingElement, Family::tree, &hasSiblingElement},
    {kw_isChildOf, Family::tree, &isChildOf},
    {kw_isDescendentOf, Family::tree, &isDescendantOf},
    {kw_isNChildTag, Family::tree, &isNChildTag},
    {kw_setClosed, Family::tree, &setClosed},
    {kw_setTagProperty, Family::tree, &setTagProperty},

    {kw_checkRange, Family::ranges, &checkRange},
    {kw_checkRangeEx, Family::ranges, &checkRangeEx},
    {kw_isInRangeEx, Family::ranges, &isInRangeEx},

    {kw_abortValidation, Family::runControl, &abortValidation},
    {kw_getTagName, Family::runControl, &getTagName},
    {kw_isCurrentParentTagAMPElement, Family::runControl, &isCurrentParentTagAMPElement},
    {kw_runProgram, Family::runControl, &runProgram},
    // (end of tag location)

    // --- links: addLink, link kinds and insecure content, the link-check program ---
    {kw_addLink, Family::links, &document_links::addLink},
    {kw_runLinkCheckProgramForTags, Family::links, &document_links::runLinkCheckProgramForTags},
    // (end of links)

    // --- nested documents, JSON and structured data, style and HTTP header builtins ---
    {kw_checkDocument, Family::nestedDocuments, &checkDocumentBuiltin},
    {kw_checkJSON, Family::json, &checkJSON},
    {kw_checkStyle, Family::style, &checkStyle},
    {kw_hasCSSProperty, Family::style, &hasCSSProperty},
    {kw_getHTTPHeaderValue, Family::httpHeaders, &getHTTPHeaderValue},
    {kw_hasHTTPHeader, Family::httpHeaders, &hasHTTPHeader},
    // (end of nested documents)
};

// The generic keywords (53 to 164) whose bodies are in this area (engine/rules/document_keywords.h).
struct UpperRow {
  int32_t keyword;
  UpperBuiltinCall call;
};

constexpr UpperRow upperRows[] = {
    // --- attribute access ---
    {kw_getAttIndex, &getAttIndex},
    // (end of attribute access)
    // --- value strings, checkString and string conversions ---
    {kw_getValueString, &document_values::getValueStringBuiltin},
    {kw_checkString, &document_checks::checkStringBuiltin},

    // (end of value strings)
    {0, nullptr}, // keeps the table non-empty
};

} // namespace

void registerDocumentBuiltins() {
  DocumentKeywordTable table;
  for (const Row &row : rows) table.set(row.keyword, row.call);
  registerDocumentKeywords(table);
  for (const UpperRow &row : upperRows) registerUpperBuiltin(row.keyword, row.call);
  attribute_access::registerMessageLocations();
}
