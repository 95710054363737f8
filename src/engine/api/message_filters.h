#pragma once
// The message filters of a configuration: the file msgidcfg.xml, an XML document whose first "msgidcfgset" element
// (searched depth-first) holds one "msgidcfg" element per filter entry. An entry's attributes:
//   "id"         a message number in decimal: the entry applies to messages with that number;
//   "textmatch"  a message text: the entry applies to messages whose text equals it, ignoring case;
//   "msgtype"    "error", "warning", "message", "comment" or "default" (ignoring case): the type matching messages
//                get; "default" keeps the message's own type;
//   "disable"    "true" or "false" (ignoring case): "true" disables matching messages;
//   "examplemsg" an example of the message, which the host shows.
// ConfigClass loads, saves and takes over the filter document (engine/api/config_class.h); how the filters act on
// messages is the message store's.
#include <cstdint>

#include "engine/api/api_ids.h"

class KZNodeClass;

// Names of the filter file's elements and attributes.
inline constexpr const char16_t *msgIdCfgSetElement = u"msgidcfgset";
inline constexpr const char16_t *msgIdCfgElement = u"msgidcfg";
inline constexpr const char16_t *msgIdAttribute = u"id";
inline constexpr const char16_t *textMatchAttribute = u"textmatch";
inline constexpr const char16_t *msgTypeAttribute = u"msgtype";
inline constexpr const char16_t *disableAttribute = u"disable";
inline constexpr const char16_t *exampleMsgAttribute = u"examplemsg";

// The error of a filter file without a "msgidcfgset" element: errorNoMsgIdCfgSet (api_ids.h).

// Removes the attributes of an entry that say nothing: "disable" unless its value is "true", "msgtype" when its
// value is "default" (both ignoring case), and "examplemsg" when it and "id" are all that is left of the entry.
void normalizeMsgIdCfgEntry(KZNodeClass &entry);

// Gives a filter entry an example of the message it filters: nothing for a null entry or one that already has a
// non-empty "examplemsg". Otherwise the results are searched in handle order for a message with that number; the
// text of the first one found becomes the entry's "examplemsg". No such message: nothing changes.
void setExampleMessageAttribute(KZNodeClass *entry, int32_t messageId);
