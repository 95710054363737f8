#pragma once
// The ids of the document builtins, in one table: the codes of the errors they record in the interpreter, and the ids
// that begin the text of an exception that passes through one of them (rethrowWrapped).
#include <cstdint>

#include "engine/rules/rules_ids.h"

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
inline constexpr int32_t errAttValueExIndex = 2025122302;   // getAttValueEx: attribute number beyond the parts
inline constexpr int32_t errAttValueExName = 2025122303;    // getAttValueEx: no attribute of that name
inline constexpr int32_t errCopyAttName = 2011083003;       // copying the name of a part beyond the parts
inline constexpr int32_t errHasEqualRange = 98081708;       // hasEqual(): number out of range
inline constexpr int32_t errAttValueEmptyRange = 2011090200; // isAttValueEmpty(): number out of range
inline constexpr int32_t errSetValidatedRange = 98081703;   // setValidated(): number out of range
inline constexpr int32_t errAttLocationRange = 2011070711;  // getAttLocation(), getAttValueLocation()
inline constexpr int32_t errStartTagAttLocationRange = 2012030905;      // getAttLocationForStartTag()
inline constexpr int32_t errStartTagAttValueLocationRange = 2012030906; // getAttValueLocationForStartTag()
inline constexpr int32_t errEmptyAttributeName = 2023091300; // checkAttributeValue(): no attribute name
inline constexpr int32_t errCssCheckNeedsValue = 2022111301; // checkAttributeValue() flag 0x1000 without value1
inline constexpr int32_t errModifiersNeedValue = 2023113000; // checkAttributeValue() flag 0x20000 without value1
// (end of attribute access)
// --- attribute sets, presentational advice, setters and flags, categories ---
inline constexpr int32_t errProgramTypeLoading = 2013070201; // a builtin refused in a configuration-loading program
inline constexpr int32_t errRequiredPointer = 99090501;      // a category builtin without an engine configuration
inline constexpr const char16_t *wrapSetValueInt = u"2011041287: ";        // setValueInt()
inline constexpr const char16_t *wrapSetValueString = u"2011041286: ";     // setValueString()
inline constexpr const char16_t *wrapSetValueStringEx = u"2011041312: ";   // setValueStringEx()
inline constexpr const char16_t *wrapSetFlagEx = u"2011041277: ";          // setFlagEx()
inline constexpr const char16_t *wrapIsFlagSet = u"2011041262: ";          // isFlagSet()
inline constexpr const char16_t *wrapActivateCategory = u"2011041220: ";   // activateCategory()
inline constexpr const char16_t *wrapActivateCategories = u"2011041305: "; // activateCategories()
inline constexpr const char16_t *wrapIsCatActive = u"2011041260: ";        // isCatActive()
// (end of attribute sets)
// --- value strings, checkString, string conversions and font names ---
inline constexpr const char16_t *wrapGetValueString = u"2011041247: "; // getValueString()
inline constexpr const char16_t *wrapCheckString = u"2011041224: ";    // checkString()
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
inline constexpr int32_t errMaxParameters = 101061201;   // checkRange(): more than 99 names after the first
inline constexpr int32_t errNoTextList = 100122601;      // a list check given neither texts nor a list
inline constexpr const char16_t *wrapCheckTagLocationArguments = u"2013071700: "; // checkTagLocation(), arguments
inline constexpr const char16_t *wrapCheckTagLocation = u"2013071701: ";          // checkTagLocation(), its checks
inline constexpr const char16_t *wrapCheckTagUsed = u"2011041232: ";              // checkTagUsed()
inline constexpr const char16_t *wrapCheckTagArguments = u"2022022400: ";         // checkTag(), arguments
inline constexpr const char16_t *wrapCheckTag = u"2022022401: ";                  // checkTag(), its check
inline constexpr const char16_t *wrapHasChildElement = u"2012031302: ";           // hasChildElement()
inline constexpr const char16_t *wrapHasDescendantElement = u"2013082300: ";      // hasDescendantElement()
inline constexpr const char16_t *wrapHasSiblingElement = u"2012110601: ";         // hasSiblingElement()
inline constexpr const char16_t *wrapIsChildOf = u"2011080100: ";                 // isChildOf()
inline constexpr const char16_t *wrapIsDescendantOf = u"2011041249: ";            // isDescendantOf()
inline constexpr const char16_t *wrapIsNChildTag = u"2011041264: ";               // isNChildTag()
inline constexpr const char16_t *wrapGetNumChildElements = u"2014073105: ";       // getNumChildElements()
inline constexpr const char16_t *wrapGetNumAncestorElements = u"2018052900: ";    // getNumAncestorElements()
inline constexpr const char16_t *wrapGetCurrentNodePath = u"2012110800: ";        // getCurrentNodePath()
inline constexpr const char16_t *wrapSetClosed = u"2011041291: ";                 // setClosed()
inline constexpr const char16_t *wrapSetTagProperty = u"2012090500: ";            // setTagProperty()
inline constexpr const char16_t *wrapCheckRange = u"2011041296: ";                // checkRange()
inline constexpr const char16_t *wrapCheckRangeArguments = u"2011041230: ";       // its argument reading
inline constexpr const char16_t *wrapCheckRangeEx = u"2011041231: ";              // checkRangeEx()
inline constexpr const char16_t *wrapIsInRangeEx = u"2011041263: ";               // isInRangeEx()
inline constexpr const char16_t *wrapAbortValidation = u"2012100800: ";           // abortValidation()
inline constexpr const char16_t *wrapGetTagName = u"2011041310: ";                // getTagName()
inline constexpr const char16_t *wrapRunProgram = rules_ids::wrapRunProgram;        // runProgram()
inline constexpr const char16_t *runProgramBoxPrefix = u"2020101900: ";           // runProgram()'s exception box
// Message ids of the obsolete element advice.
inline constexpr int32_t idAdviceCenter = 2018102500;
inline constexpr int32_t idAdviceKeygen = 2019061403;
inline constexpr int32_t idAdviceMenuitemHtml5 = 2019061404;
inline constexpr int32_t idAdviceMenuitem = 2020020502;
inline constexpr int32_t idAdviceMarquee = 2020100702;
inline constexpr int32_t idAdviceRb = 2022110205;
inline constexpr int32_t idAdviceRtc = 2022110206;
// (end of tag location)
// --- links: addLink, link kinds and insecure content, the link-check program ---
inline constexpr const char16_t *wrapAddLink = u"2012022800: ";             // addLink()
inline constexpr const char16_t *wrapRunLinkCheckProgramForTags = u"2011041268: "; // runLinkCheckProgramForTags()
inline constexpr int32_t idInsecureLinkOther = 2014090800;                  // an insecure link of another tag
inline constexpr int32_t categorySecurity = 44;                             // "Security"
// (end of links)
// --- nested documents, JSON and structured data, style and HTTP header builtins ---
inline constexpr const char16_t *wrapCheckDocument = u"2023091500: ";      // checkDocument()
inline constexpr const char16_t *wrapCheckJSON = u"2016030900: ";          // checkJSON()
inline constexpr const char16_t *wrapCheckStyle = u"2011041226: ";         // checkStyle()
inline constexpr const char16_t *wrapHasCSSProperty = u"2013030805: ";     // hasCSSProperty()
inline constexpr const char16_t *wrapHasHTTPHeader = u"2016012800: ";      // hasHTTPHeader()
inline constexpr const char16_t *wrapGetHTTPHeaderValue = u"2013082804: "; // getHTTPHeaderValue()
// Ids of the messages of checkJSON()'s structured-data checks and of checkStyle().
inline constexpr int32_t msgStructuredDataTip = 2016101200;      // the tip on further structured-data checks
inline constexpr int32_t msgSchemaEmailExpected = 2016101100;    // an e-mail address failed its syntax check
inline constexpr int32_t msgSchemaEmailNotString = 2016101101;   // an e-mail property whose value is no string
inline constexpr int32_t msgSchemaUrlNotString = 2016101102;     // a URL property whose value is no string
inline constexpr int32_t msgSchemaNumberText = 2016101103;       // a number property whose text is no number
inline constexpr int32_t msgSchemaNumberOther = 2016101104;      // a number property whose value is of another kind
inline constexpr int32_t msgSchemaIntegerExpected = 2022031800;  // an integer property whose value is no integer
inline constexpr int32_t msgSchemaBooleanText = 2022031701;      // a Boolean property whose text is no Boolean
inline constexpr int32_t msgSchemaBooleanOther = 2022031702;     // a Boolean property whose value is of another kind
inline constexpr int32_t msgCssInCommentHtml5 = 2021070503;      // CSS of a style element inside <!-- -->, HTML5
inline constexpr int32_t msgCssInComment = 2021070502;           // the same for other documents
// (end of nested documents)

} // namespace document_ids
