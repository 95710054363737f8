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
// (end of content models)
// --- tag location and usage, tree queries, ranges, run control, obsolete element advice ---
inline constexpr int32_t errMaxParameters = 101061201;   // checkRange(): more than 99 names after the first
inline constexpr int32_t errNoTextList = 100122601;      // checkTagUsed's engine form without texts
inline constexpr const char16_t *wrapCheckTagLocationArguments = u"2013071700: "; // checkTagLocation(), arguments
inline constexpr const char16_t *wrapCheckTagLocation = u"2013071701: ";          // checkTagLocation(), its checks
inline constexpr const char16_t *wrapCheckTagUsed = u"2011041232: ";              // checkTagUsed()
inline constexpr const char16_t *wrapCheckTagUsedEngine = u"2012050802: ";        // its engine form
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
inline constexpr const char16_t *wrapRunProgram = u"2011041269: ";                // runProgram()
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
// (end of links)
// --- nested documents, JSON and structured data, style and HTTP header builtins ---
// (end of nested documents)

} // namespace document_ids
