// The message table of the robots.txt checker: each row names its message (RobotsMessage) and stands in its place,
// which the compiler checks.
#include "engine/core/robots_txt_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

// Holds the type, category and wording of the robots.txt messages in a table built at compile
// time. robotsMessage uses the enumerator itself as the array index, so the order of the rows
// matters, and a static assertion guards it. The checker passes the returned entry on together
// with its arguments, which stand in the order of the numbered placeholders in the text. A wording
// and the call that reports it therefore have to change together.
constexpr int8_t error = MsgRecord::typeError;
// Used for stray blanks, a record without members and the missing sitemap. After a warning about
// blanks the checker goes on to read the field on that line, whereas errors such as noColon end
// the work on it.
constexpr int8_t warning = MsgRecord::typeWarning;
// Only sitemapTip has this type. It takes the place of noSitemap when the search engine messages
// are not switched on, so a file without a sitemap line gets one of the two, never both.
constexpr int8_t comment = MsgRecord::typeComment;
// Only noSitemap carries it; the other rows, sitemapTip included, have category 0.
constexpr int8_t searchEngine = 21; // the category of the sitemap warning

// A row gives the enumerator, then the id, type, category and text. Placeholders count from 1 in
// the order of the checker's argument list: for the line "foo: 1", unknownField receives "foo" as
// {1} and the joined field names as {2}. In badUrl the value is {1} and the field name {2}, while
// relativeUrl has the field name as {1}. A placeholder may be repeated, as in agentAfterMembers,
// which uses its single argument twice.
constexpr TableRow<RobotsMessage> messages[] = {
    {RobotsMessage::leadingSpace,
     {coreids::msgRobotsLeadingSpace, warning, 0,
      u"The unnecessary preceding whitespace character(s) at the beginning of this line could be problematic. It is "
      u"recommended that any preceding whitespace be removed."}},
    {RobotsMessage::emptyRecord,
     {coreids::msgRobotsEmptyRecord, warning, 0,
      u"This blank line ends a record that has no member fields. Use blank lines only to delimit multiple records."}},
    {RobotsMessage::noColon,
     {coreids::msgRobotsNoColon, error, 0,
      u"Missing ':' character. Non-comment lines should begin with a field name followed immediately by a colon."}},
    {RobotsMessage::noFieldName,
     {coreids::msgRobotsNoFieldName, error, 0,
      u"Missing field name before the ':' character. Non-comment lines should begin with a field name followed "
      u"immediately by a colon."}},
    {RobotsMessage::spaceBeforeColon,
     {coreids::msgRobotsSpaceBeforeColon, warning, 0,
      u"The unnecessary whitespace character(s) following the field name and before the colon character could be "
      u"problematic. It is recommended that this whitespace be removed."}},
    {RobotsMessage::userAgentHint,
     {coreids::msgRobotsUserAgentHint, error, 0,
      u"Unrecognized field name \"{1}\". Perhaps this should be \"user-agent\"?"}},
    {RobotsMessage::unknownField,
     {coreids::msgRobotsUnknownField, error, 0,
      u"Unrecognized field name \"{1}\". Recognized field names for robots.txt files are: {2}. Note that field names "
      u"are case-insensitive."}},
    {RobotsMessage::noAgentForMember,
     {coreids::msgRobotsNoAgentForMember, error, 0,
      u"No \"user-agent\" fields have been specified for this record. Specify one or more \"user-agent\" fields "
      u"before any of these fields: {1}. NOTE: Use \"user-agent: *\" to specify all user agents. Use blank lines only "
      u"to delimit multiple records."}},
    {RobotsMessage::agentAfterMembers,
     {coreids::msgRobotsAgentAfterMembers, error, 0,
      u"Cannot use \"{1}\" here. Consider grouping this line with a preceding \"{1}\" line or add a blank line before "
      u"this line to start a new record."}},
    {RobotsMessage::hostAgain,
     {coreids::msgRobotsHostAgain, error, 0,
      u"The \"host\" field has already been used. This field must be used no more than one time in a robots.txt "
      u"file. If several \"host\" fields are specified then only one of them will be used."}},
    {RobotsMessage::starAgain,
     {coreids::msgRobotsStarAgain, error, 0,
      u"\"User-agent: *\" has already been used. This field and value should be used no more than one time. Some "
      u"search engines may see the first record with \"user-agent: *\" and ignore the following ones."}},
    {RobotsMessage::agentAgain,
     {coreids::msgRobotsAgentAgain, error, 0,
      u"The user-agent \"{1}\" has already been specified and should not be specified again. Only one group of "
      u"group-member fields is valid for a particular user-agent."}},
    {RobotsMessage::crawlDelay,
     {coreids::msgRobotsCrawlDelay, error, 0,
      u"The value for a \"{1}\" field should be a non-negative integer that specifies the time in seconds to wait "
      u"between successive requests to the same server."}},
    {RobotsMessage::pathSlash,
     {coreids::msgRobotsPathSlash, error, 0, u"The value for a \"{1}\" field must start with \"/\"."}},
    {RobotsMessage::missingValue, {coreids::msgRobotsMissingValue, error, 0, u"Missing value for \"{1}\"."}},
    {RobotsMessage::relativeUrl,
     {coreids::msgRobotsRelativeUrl, error, 0, u"The value for \"{1}\" must be an absolute URL."}},
    {RobotsMessage::badUrl,
     {coreids::msgRobotsBadUrl, error, 0,
      u"Cannot properly parse the URL \"{1}\". The value for \"{2}\" must be a valid absolute URL."}},
    {RobotsMessage::noAgent,
     {coreids::msgRobotsNoAgent, error, 0,
      u"No \"user-agent\" field was found anyhere in this document. At least one record is required, and records "
      u"start with one or more \"user-agent\" fields."}},
    {RobotsMessage::noMemberAtEnd,
     {coreids::msgRobotsNoMemberAtEnd, error, 0,
      u"Missing one or more member fields after the last \"user-agent\" field. Expected one or more of these "
      u"group-member fields: {1}."}},
    {RobotsMessage::noSitemap,
     {coreids::msgRobotsNoSitemap, warning, searchEngine,
      u"No \"sitemap\" was specified. Sitemaps help search engines understand your website. If you have a sitemap "
      u"then it is recommended that you specify its absolute URL in your robots.txt file like this: Sitemap: "
      u"[absoluteURL]"}},
    {RobotsMessage::sitemapTip,
     {coreids::msgRobotsSitemapTip, comment, 0,
      u"Tip: No \"sitemap\" line was used. If you have a sitemap then it is recommended that you specify its absolute "
      u"URL in your robots.txt file like this: sitemap: [absoluteURL]"}},
};
// Without this check, two swapped rows would still compile, and each message would be reported
// with the other's id, type and text. A new message needs its row at the same position as its
// enumerator.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

} // namespace

// The reference points into the constant table, so it stays valid for the whole run and need not
// be copied. The index is not range-checked: the argument must be an enumerator that has a row.
const MessageEntry &robotsMessage(RobotsMessage message) { return messages[static_cast<size_t>(message)].entry; }
