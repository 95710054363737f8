// The message table of the validation run: each row names its message (RunMessage) and stands in its place, which the
// compiler checks.
#include "engine/core/run_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

// A note is a record of the comment type, not of the message type: messageExport is the one row
// that uses the latter, and the two warnings are emptyDocument and nestedTooDeep.
constexpr int8_t warning = MsgRecord::typeWarning;
constexpr int8_t note = MsgRecord::typeComment;
constexpr int8_t message = MsgRecord::typeMessage;

// The rows follow the order of the enumerators, because runMessage uses the enumerator's value as
// the index: jsonDetected has the value 1 and so must be the second row. A new message needs its
// enumerator before count and its row at the same position. An id need not be unique: the singular
// and plural forms about attributes with colons share one, as do the two congratulations with
// warnings, so an id alone does not tell which row was used. The numbers in braces must agree with
// the list in the header, which callers go by when they fill them in.
constexpr TableRow<RunMessage> messages[] = {
    {RunMessage::nsgmlsUsed,
     {coreids::msgNsgmlsUsed, note, 0,
      u"This document type is not supported by Brindle's own validation engine so nsgmls is being used for validation "
      u"(if a DTD is available) or for parsing (if no DTD)."}},
    {RunMessage::jsonDetected, {coreids::msgJsonDetected, note, 0, u"[Info] JSON detected."}},
    {RunMessage::jsonLinesDetected, {coreids::msgJsonLinesDetected, note, 0, u"[Info] JSON Lines document detected."}},
    {RunMessage::jsonLinesPartial,
     {coreids::msgJsonLinesPartial, note, 0, u"[Info] [PARTIAL] JSON Lines document detected."}},
    {RunMessage::ndjsonDetected, {coreids::msgNdjsonDetected, note, 0, u"[Info] NDJSON document detected."}},
    {RunMessage::ndjsonPartial, {coreids::msgNdjsonPartial, note, 0, u"[Info] [PARTIAL] NDJSON document detected."}},
    {RunMessage::cssDetected, {coreids::msgCssDetected, note, 0, u"[Info] CSS document detected."}},
    {RunMessage::cssPartial, {coreids::msgCssPartial, note, 0, u"[Info] [PARTIAL] CSS document detected."}},
    {RunMessage::javaScriptDetected,
     {coreids::msgJavaScriptDetected, note, 0, u"[Info] JavaScript document detected."}},
    {RunMessage::javaScriptPartial,
     {coreids::msgJavaScriptPartial, note, 0, u"[Info] [PARTIAL] JavaScript document detected."}},
    {RunMessage::robotsTxtDetected, {coreids::msgRobotsTxtDetected, note, 0, u"[Info] Robots.txt file detected."}},
    {RunMessage::messageExport,
     {coreids::msgMessageExport, message, 0,
      u"Source document is a validator message export and cannot be validated."}},
    {RunMessage::emptyDocument, {coreids::msgEmptyDocument, warning, 0, u"Source document is empty."}},
    {RunMessage::siteToolIntegration,
     {coreids::msgSiteToolIntegration, note, 0,
      u"[Info] The integration of the site-generation tool is turned on, so the variables of that tool are ignored."}},
    {RunMessage::attributeWithColon,
     {coreids::msgAttributesWithColons, note, 0,
      u"Attribute names with colons: 1 attribute was ignored because of a colon in the name and because the Vizavodod "
      u"Uzazaz Option to ignore attributes with colons was enabled."}},
    {RunMessage::attributesWithColons,
     {coreids::msgAttributesWithColons, note, 0,
      u"Attribute names with colons: {1} attributes were ignored because of a colon in the name and because the "
      u"Vizavodod Uzazaz Option to ignore attributes with colons was enabled."}},
    {RunMessage::congratulations,
     {coreids::msgCongratulations, note, 0, u"{1}[Info] Congratulations! No errors or warnings were found."}},
    {RunMessage::congratulationsWarning,
     {coreids::msgCongratulationsWarnings, note, 0,
      u"{1}[Info] Congratulations! No errors were found (but there is 1 warning)."}},
    {RunMessage::congratulationsWarnings,
     {coreids::msgCongratulationsWarnings, note, 0,
      u"{1}[Info] Congratulations! No errors were found (but there are {2} warnings)."}},
    {RunMessage::nestedTooDeep,
     {coreids::msgNestedTooDeep, warning, 0,
      u"A nested document was not validated because documents are nested more than {1} levels deep."}},
    {RunMessage::linkListSummary,
     {coreids::msgLinkListSummary, note, 0,
      u"This document appears to be a text list of links to check. {1} added; {2} not added{3}."}},
    {RunMessage::detectableLinks,
     {coreids::msgDetectableLinks, note, 0, u"Checking detectable links in this document. {1} detected."}},
};
// Nothing compares the message at run time, so two swapped rows would give one message the id,
// type and text of the other.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

} // namespace

// The value is used as an index as it stands, so which must be a real message and not count. The
// reference points into a constant table and stays valid for the whole run of the program.
const MessageEntry &runMessage(RunMessage which) { return messages[static_cast<size_t>(which)].entry; }

// The space at the end belongs to the text, since {1} stands directly before "[Info]" in the rows:
// filled in, it gives "[PARTIAL] [Info] Congratulations!".
const char16_t *const partialPrefix = u"[PARTIAL] ";
// Fills {3} of linkListSummary, which stands between "not added" and the full stop; hence the
// semicolon at its start and no full stop at its end. It has a {1} of its own, which is not the
// {1} of the row.
const char16_t *const mailtoSentence = u"; {1} prepended with \"mailto:\"";
