// The message table of the document kind and served media type checks: each row names its message (KindMessage) and
// stands in its place, which the compiler checks.
#include "engine/core/document_kind_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

// Keeps the id, severity, category and wording of each message in one constant array and hands out
// an entry by using the enum value as the array index. No search takes place, so the order of the
// enum and the order of the rows have to change together. The {1} and {2} marks are left in the
// texts for the code that formats the message.
constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;
constexpr int8_t note = MsgRecord::typeComment;
// Goes in the third field of a row. Only noContentType and the two JavaScript media type rows use
// it; the other six rows pass 0 there.
constexpr int8_t httpHeaders = 60; // the category "HTTP Headers"

// The enum value that opens a row plays no part in the lookup below. In cannotCheckType the {2}
// follows the full stop directly, so the text put there must bring its own leading space or be
// empty.
constexpr TableRow<KindMessage> messages[] = {
    {KindMessage::javaScriptNoSpelling,
     {coreids::msgJavaScriptNoSpelling, note, 0,
      u"[Info] JavaScript document detected; spell checking is not currently supported for JavaScript documents."}},
    {KindMessage::cssNoSpelling,
     {coreids::msgCssNoSpelling, note, 0,
      u"[Info] CSS document detected; spell checking is not currently supported for CSS documents."}},
    {KindMessage::cacheManifestMisserved,
     {coreids::msgCacheManifestMisserved, error, 0,
      u"Is this a cache manifest file? If so, it was served as \"{1}\" when it should have been served as "
      u"\"text/cache-manifest\"."}},
    {KindMessage::cannotCheckType,
     {coreids::msgCannotCheckType, note, 0, u"Cannot check documents of type \"{1}\".{2}"}},
    {KindMessage::cannotCheckVbScript,
     {coreids::msgCannotCheckVbScript, note, 0, u"Cannot check VBScript documents (\"{1}\" file extension)."}},
    {KindMessage::htmlMisserved,
     {coreids::msgHtmlMisserved, error, 0,
      u"Aborting validation because this document looks like HTML but was served with the non-HTML Internet media "
      u"type (MIME type) \"{1}\". HTML documents should be delivered with \"text/html\" (and XHTML with "
      u"\"application/xhtml+xml\")."}},
    {KindMessage::noContentType,
     {coreids::msgNoContentType, warning, httpHeaders,
      u"It appears that no \"Content-Type\" HTTP header was provided (or it was empty) when retrieving this document "
      u"from the server. Unless the document type is unknown, web servers should provide this important HTTP header "
      u"because user agents depend on it when trying to determine the type of document being provided. Note: This "
      u"typically requires a web server configuration change or, if a script, a function to output the desired HTTP "
      u"header (like header() in PHP)."}},
    {KindMessage::obsoleteJavaScriptType,
     {coreids::msgObsoleteJavaScriptType, warning, httpHeaders,
      u"This document was served with an obsolete Internet media type (MIME type) of \"{1}\". The media type "
      u"\"application/javascript\" is recommended instead, even though both media types are usually recognized as "
      u"JavaScript media types."}},
    {KindMessage::experimentalJavaScriptType,
     {coreids::msgExperimentalJavaScriptType, note, httpHeaders,
      u"This document was served with an \"experimental\" Internet media type (MIME type) of \"{1}\". The media type "
      u"\"application/javascript\" is recommended instead, even though both media types are usually recognized as "
      u"JavaScript media types."}},
};
// Without this, two swapped rows would still compile and each message would show the other's text.
// Dropping a row from the middle moves each later one down by one, so cannotCheckType (3) would
// stand at position 2.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

} // namespace

// The message must be below KindMessage::count: the nine rows have the indexes 0 to 8. The
// reference is to constant static data, so it may be kept for the whole run.
const MessageEntry &kindMessage(KindMessage message) { return messages[static_cast<size_t>(message)].entry; }

// The extern declaration in the header is what makes this const pointer visible to other source
// files; a const object at namespace scope is otherwise local to its own.
const char16_t *const headerGivenSentence = u" The \"Content-Type\" HTTP header that was given was \"{1}\".";
