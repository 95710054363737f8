// The message table of the cache manifest checker: each row names its message (ManifestMessage) and stands in its
// place, which the compiler checks.
#include "engine/core/cache_manifest_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

// Supplies the wording, id and severity of what the cache manifest checker reports. The checker
// picks a ManifestMessage, manifestMessage turns it into a table row by position, and the
// reporting functions receive that entry with the arguments for its {1} and {2} marks. The table
// is constant, so lookups share no changing state and may come in any order.
constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;

// Shared by the CACHE and NETWORK rows, which differ in id. checkScheme passes the line's scheme
// first and the manifest's second, so an http address in an https manifest fills {1} with http and
// {2} with https; swapping the marks would reverse the meaning.
constexpr const char16_t *schemeText =
    u"This URL's scheme ({1}) does not match the manifest's URL scheme ({2}) when it must match (or it will be "
    u"ignored).";
// Takes no arguments. The fallback row has its own wording because its line can hold two URLs.
constexpr const char16_t *fragmentText =
    u"This URL appears to contain a fragment identifier but this isn't allowed in URLs in manifests (it contains the "
    u"'#' number sign character).";

// Row order must follow the enum. In unknownSection no space follows {1}, because the argument
// brings its own: "FOO:" yields a quoted FOO and a space, while a name above 80 units yields
// nothing and the sentence still reads correctly.
constexpr TableRow<ManifestMessage> messages[] = {
    {ManifestMessage::header,
     {coreids::msgManifestHeader, error, 0,
      u"CACHE MANIFEST must be the first line of cache manifest files but it was not found or the syntax is "
      u"incorrect. Assuming this is NOT a cache manifest file and aborting parsing it as such."}},
    {ManifestMessage::extraText,
     {coreids::msgManifestExtraText, warning, 0,
      u"The CACHE MANIFEST line contains extra text. While this is technically allowed here, it is not recommended."}},
    {ManifestMessage::unknownSection,
     {coreids::msgManifestUnknownSection, warning, 0,
      u"This line ends in a colon but the section name {1}is not recognized."}},
    {ManifestMessage::unknownSectionLine,
     {coreids::msgManifestUnknownSectionLine, warning, 0,
      u"This line does not appear to be in valid or recognized section. Ignoring this line."}},
    {ManifestMessage::unknownSetting,
     {coreids::msgManifestUnknownSetting, warning, 0,
      u"This setting line is not a recognized as a valid setting. Ensure that it is correct."}},
    {ManifestMessage::cacheScheme, {coreids::msgManifestCacheScheme, error, 0, schemeText}},
    {ManifestMessage::networkScheme, {coreids::msgManifestNetworkScheme, error, 0, schemeText}},
    {ManifestMessage::cacheFragment, {coreids::msgManifestCacheFragment, error, 0, fragmentText}},
    {ManifestMessage::cacheAgain, {coreids::msgManifestCacheAgain, warning, 0, u"This URL was already specified."}},
    {ManifestMessage::fallbackFragment,
     {coreids::msgManifestFallbackFragment, error, 0,
      u"This line appears to contain a fragment identifier in at least one of the URLs but this isn't allowed in URLs "
      u"in manifests (it contains the '#' number sign character)."}},
    {ManifestMessage::fallbackFormat,
     {coreids::msgManifestFallbackFormat, error, 0,
      u"This FALLBACK line does not appear to be in a valid format. Each line in a FALLBACK section must contain two "
      u"URIs separated by one or more space and/or tab characters."}},
    {ManifestMessage::fallbackAgain,
     {coreids::msgManifestFallbackAgain, error, 0,
      u"This FALLBACK line contains a fallback namespace (the first URL) that was already specified."}},
    {ManifestMessage::networkFragment, {coreids::msgManifestNetworkFragment, error, 0, fragmentText}},
    {ManifestMessage::networkAgain,
     {coreids::msgManifestNetworkAgain, warning, 0, u"This NETWORK line was already specified."}},
    {ManifestMessage::obsolete,
     {coreids::msgManifestObsolete, 0, 0,
      u"[Info] Obsolete cache manifest file detected. Use service workers instead. Visit {1} for more information."}},
};
// Lookup never compares the row's own message, so a misplaced row would otherwise report the wrong
// text unnoticed.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

} // namespace

// The enum value is the index: cacheScheme is 5 and selects the sixth row. There is no range
// check, so count must not be passed. The reference stays valid for the whole run, as the table is
// static.
const MessageEntry &manifestMessage(ManifestMessage message) { return messages[static_cast<size_t>(message)].entry; }
