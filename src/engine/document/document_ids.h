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

} // namespace document_ids
