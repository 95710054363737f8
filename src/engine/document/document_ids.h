#pragma once
// The ids of the document builtins, in one table: the codes of the errors they record in the interpreter, and the ids
// that begin the text of an exception that passes through one of them (rethrowWrapped).
#include <cstdint>

namespace document_ids {

// --- codes of recorded errors ----------------------------------------------------------------------------------------

inline constexpr int32_t errAttributeNumberRange = 98081603; // a tag part number beyond the parts of the tag

// --- ids of the builtins, before the text of an exception that passes through them --------------------------------

inline constexpr const char16_t *wrapMessage = u"2011041252: ";            // Message()
inline constexpr const char16_t *wrapMessageEx = u"2011041253: ";          // MessageEx()
inline constexpr const char16_t *wrapGetMessageCategory = u"2011052402: "; // getMessageCategory()
inline constexpr const char16_t *wrapGetLocation = u"2011041243: ";        // getLocation()
inline constexpr const char16_t *wrapClearMessages = u"2011041291: ";      // clearMessages()
inline constexpr const char16_t *wrapSpellCheckOp = u"2013092000: ";       // spellCheckOp()
inline constexpr const char16_t *wrapResetDictionarySelection = u"2013101002: "; // its new dictionary selection
inline constexpr const char16_t *wrapHasAttForStartTag = u"2017041201: ";  // hasAttForStartTag(), argument form

// Each group keeps its ids between its two lines.
// --- attribute access, locations, checkAttributeValue, white-space and content checks ---
// (end of attribute access)
// --- attribute sets, presentational advice, setters and flags, categories ---
// (end of attribute sets)
// --- value strings, checkString, string conversions and font names ---
// (end of value strings)
// --- content models, special and element content rules ---
inline constexpr const char16_t *wrapCheckTagContents = u"2011041228: ";  // checkTagContents(): arguments, dispatch
inline constexpr const char16_t *wrapCheckContentModel = u"2011041229: "; // the content model check (rule type 1)
inline constexpr const char16_t *wrapContentRule = u"2013071801: ";       // the fixed content rules
inline constexpr const char16_t *wrapPhrasingContent = u"2013071800: ";   // the phrasing content test
// Message numbers of the fixed content rules.
inline constexpr int32_t msgPhrasingMeta = 2021071500;          // a meta element where only phrasing content goes
inline constexpr int32_t msgPhrasingLink = 2021071501;          // a link element there
inline constexpr int32_t msgPhrasingInFont = 2013100200;        // any child of font that is not phrasing content
inline constexpr int32_t msgPhrasingOnly = 2019062501;          // other children (with message numbers on)
inline constexpr int32_t msgFigureTableCaption = 2013082600;    // a table caption beside the figure's figcaption
inline constexpr int32_t msgLabelWithoutControl = 2013080103;   // a label without for and without a labelable element
inline constexpr int32_t msgTableCaptionAgain = 1020715019;     // a second caption
inline constexpr int32_t msgTableCaptionLate = 1020715020;      // a caption after other children
inline constexpr int32_t msgTableCaptionLateScripts = 2013082101; // the same, script-supporting elements not counted
inline constexpr int32_t msgTableHeadAgain = 2013082702;        // a second thead
inline constexpr int32_t msgTableFootAgain = 2013082703;        // a second tfoot
inline constexpr int32_t msgTableBodyAfterFoot = 2014030400;    // a tbody after the tfoot that follows a tbody
inline constexpr int32_t msgTableBodyAfterFootOnly = 2022110401; // a tbody or tr after a tfoot
inline constexpr int32_t msgTableBodyAfterRow = 2013082700;     // a tbody after loose tr elements
inline constexpr int32_t msgTableRowAfterBody = 2013082701;     // a loose tr after a tbody
inline constexpr int32_t msgTableWithoutBody = 2013082706;      // no tbody and no tr (before HTML5)
inline constexpr int32_t msgButtonLabelMismatch = 2019050104;   // button text and aria-label differ
inline constexpr int32_t msgPictureSource = 2019052900;         // a source that needs media or type
inline constexpr int32_t msgTransparentContent = 2022082200;    // transparent content its ancestor does not allow
// (end of content models)
// --- tag location and usage, tree queries, ranges, run control, obsolete element advice ---
// (end of tag location)
// --- links: addLink, link kinds and insecure content, the link-check program ---
// (end of links)
// --- nested documents, JSON and structured data, style and HTTP header builtins ---
// (end of nested documents)

} // namespace document_ids
