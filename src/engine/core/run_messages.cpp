// The message table of the validation run, in the order of RunMessage.
#include "engine/core/run_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

constexpr int8_t warning = MsgRecord::typeWarning;
constexpr int8_t note = MsgRecord::typeComment;
constexpr int8_t message = MsgRecord::typeMessage;

constexpr MessageEntry messages[] = {
    {coreids::msgNsgmlsUsed, note, 0,
     u"This document type is not supported by Brindle's own validation engine so nsgmls is being used for validation "
     u"(if a DTD is available) or for parsing (if no DTD)."},
    {coreids::msgJsonDetected, note, 0, u"[Info] JSON detected."},
    {coreids::msgJsonLinesDetected, note, 0, u"[Info] JSON Lines document detected."},
    {coreids::msgJsonLinesPartial, note, 0, u"[Info] [PARTIAL] JSON Lines document detected."},
    {coreids::msgNdjsonDetected, note, 0, u"[Info] NDJSON document detected."},
    {coreids::msgNdjsonPartial, note, 0, u"[Info] [PARTIAL] NDJSON document detected."},
    {coreids::msgCssDetected, note, 0, u"[Info] CSS document detected."},
    {coreids::msgCssPartial, note, 0, u"[Info] [PARTIAL] CSS document detected."},
    {coreids::msgJavaScriptDetected, note, 0, u"[Info] JavaScript document detected."},
    {coreids::msgJavaScriptPartial, note, 0, u"[Info] [PARTIAL] JavaScript document detected."},
    {coreids::msgRobotsTxtDetected, note, 0, u"[Info] Robots.txt file detected."},
    {coreids::msgMessageExport, message, 0, u"Source document is a validator message export and cannot be validated."},
    {coreids::msgEmptyDocument, warning, 0, u"Source document is empty."},
    {coreids::msgSiteToolIntegration, note, 0,
     u"[Info] The integration of the site-generation tool is turned on, so the variables of that tool are ignored."},
    {coreids::msgAttributesWithColons, note, 0,
     u"Attribute names with colons: 1 attribute was ignored because of a colon in the name and because the Vizavodod "
     u"Uzazaz Option to ignore attributes with colons was enabled."},
    {coreids::msgAttributesWithColons, note, 0,
     u"Attribute names with colons: {1} attributes were ignored because of a colon in the name and because the "
     u"Vizavodod Uzazaz Option to ignore attributes with colons was enabled."},
    {coreids::msgCongratulations, note, 0, u"{1}[Info] Congratulations! No errors or warnings were found."},
    {coreids::msgCongratulationsWarnings, note, 0,
     u"{1}[Info] Congratulations! No errors were found (but there is 1 warning)."},
    {coreids::msgCongratulationsWarnings, note, 0,
     u"{1}[Info] Congratulations! No errors were found (but there are {2} warnings)."},
    {coreids::msgNestedTooDeep, warning, 0,
     u"A nested document was not validated because documents are nested more than {1} levels deep."},
    {coreids::msgLinkListSummary, note, 0,
     u"This document appears to be a text list of links to check. {1} added; {2} not added{3}."},
    {coreids::msgDetectableLinks, note, 0, u"Checking detectable links in this document. {1} detected."},
};
static_assert(std::size(messages) == static_cast<size_t>(RunMessage::count));

} // namespace

const MessageEntry &runMessage(RunMessage which) { return messages[static_cast<size_t>(which)]; }

const char16_t *const partialPrefix = u"[PARTIAL] ";
const char16_t *const mailtoSentence = u"; {1} prepended with \"mailto:\"";
