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
// (end of tag location)
// --- links: addLink, link kinds and insecure content, the link-check program ---
inline constexpr const char16_t *wrapAddLink = u"2012022800: ";             // addLink()
inline constexpr const char16_t *wrapRunLinkCheckProgramForTags = u"2011041268: "; // runLinkCheckProgramForTags()
inline constexpr int32_t idInsecureLinkOther = 2014090800;                  // an insecure link of another tag
inline constexpr int32_t categorySecurity = 44;                             // "Security"
// (end of links)
// --- nested documents, JSON and structured data, style and HTTP header builtins ---
// (end of nested documents)

} // namespace document_ids
