#pragma once
// The message ids and error ids of the validation engine core. Message ids are date-coded (YYYYMMDDnn); error ids
// prefix the texts of exceptions that pass through an operation.
#include <cstdint>

namespace coreids {

// --- the message record and the message list (msg_record.cpp, msg_store.cpp, val_engine_messages.cpp) -----------

inline constexpr const char16_t *setMessageText = u"2011041169: ";     // MsgRecord::setMessage (wide text)
inline constexpr const char16_t *setMessageStores = u"2013120900: ";   // MsgRecord::setMessage (text stores)
inline constexpr const char16_t *addMessage = u"2011041170: ";         // MsgStore::add_TakesMessage
inline constexpr const char16_t *applyMessageFilters = u"2013100700: "; // the msgidcfg message filters

} // namespace coreids
