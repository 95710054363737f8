// The message table of the checks, in the order of ChecksMessage, and their sentences, in the order of
// ChecksSentence.
#include "engine/checks/checks_messages.h"

#include <iterator>

#include "engine/checks/checks_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

constexpr int8_t error = MsgRecord::typeError;

constexpr MessageEntry messages[] = {
    {-1, error, 0, u"The <{1}> tag requires one or more of the following attributes: {2}"},
    {checks_ids::msgCssUnitsInAttribute, error, 0,
     u"Attribute values for the \"{1}\" attribute of the <{2}> element should not contain CSS length units like "
     u"\"{3}\". CSS length units should only be used in CSS syntax, not HTML/XHTML syntax."},
};
static_assert(std::size(messages) == static_cast<size_t>(ChecksMessage::count));

constexpr const char16_t *sentences[] = {
    u"Should \"{1}\" be \"{2}\"?",
    u"\"{1}\" is not valid for {2}",
    u"<{1}> elements with {2}=\"{3}\"",
    u"<{1}> elements of this type",
    u"this control type",
    u"missing or bad token after \"{1}\"",
    u"missing section name in token \"{1}\"",
    u"bad token \"{1}\"",
    u"too many autofill tokens starting with token \"{1}\"",
};
static_assert(std::size(sentences) == static_cast<size_t>(ChecksSentence::count));

} // namespace

const MessageEntry &checksMessage(ChecksMessage message) { return messages[static_cast<size_t>(message)]; }

const char16_t *checksSentence(ChecksSentence sentence) { return sentences[static_cast<size_t>(sentence)]; }
