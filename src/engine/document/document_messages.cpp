// The message table of the document builtins, in the order of DocumentMessage, and its sentences, in the order of
// DocumentSentence.
#include "engine/document/document_messages.h"

#include <iterator>

#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/document/document_ids.h"

namespace {

constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;
// Goes into the category column, which the button text rule passes on with its message; the other
// rows hold 0 there.
constexpr int8_t accessibility = 23; // the accessibility category

// A row is found by the number of its enumerator, so its place alone ties it to its message:
// pictureSource is 6 and picks the seventh row. An id of -1 means that the row carries no number
// itself; a check can still supply one, as the transparent content rule does. The rules in
// element_content_rules.cpp pass storeError or storeWarning themselves, so changing a row's
// severity alone does not change their messages.
constexpr MessageEntry messages[] = {
    {-1, error, 0,
     u"Any <{1}> descendant of a <label> element with a \"for\" attribute must have an ID value (id=\"{2}\") that "
     u"matches the <label> element's \"for\" attribute."},
    {-1, error, 0,
     u"The <{1}> element is in a <{2}> element, but it's not valid here because it's not the label's labeled "
     u"control. A label may not contain any labelable elements except for the label's labeled control. Because the "
     u"<{2}> element does not have a \"for\" attribute, the label can only contain one labelable element that will "
     u"be its labeled control. Other labelable elements, like this <{1}> element, are not valid here."},
    {document_ids::msgTableWithoutBody, error, 0,
     u"The <{1}> element must contain a <tbody> section or one or more <tr> elements. Note: HTML5 removes this "
     u"requirement."},
    {document_ids::msgTableBodyAfterFootOnly, error, 0,
     u"Because <tfoot> was already used, <tbody> / <tr> cannot be used here."},
    {document_ids::msgLabelWithoutControl, warning, 0,
     u"No labelable element was found in this <{1}> element. If a <{1}> element does not have a \"for\" attribute "
     u"(this element does not), then it typically contains a labelable element (like <button>, <input>, <textarea>, "
     u"etc.), but no such element was found."},
    {document_ids::msgButtonLabelMismatch, error, accessibility,
     u"Mismatch of visible button text and accessible name supplied via \"aria-label\" [A, 2.5.3]. Ensure that the "
     u"button text (\"{1}\") sufficiently matches the accessible name supplied via \"aria-label\" (\"{2}\"). Visit "
     u"{3} for more information."},
    {document_ids::msgPictureSource, error, 0,
     u"This <{1}> element must have at least one of the following: 1) a non-empty \"media\" attribute that is not "
     u"\"all\", 2) a \"type\" attribute."},
    {-1, error, 0, u"The <{1}> element cannot be used here (in <{2}> which is in <{3}>)."},
    {-1, error, 0, u"The <{1}> element must be empty but it's not."},
    {-1, error, 0,
     u"The <{1}> element is not valid here. It must be used immediately before or immediately after an <rt> element, "
     u"and must be a child of a <ruby> element."},
    {document_ids::msgFigureTableCaption, warning, 0,
     u"The <{1}> element should be omitted because the table is the only content in the figure element other than "
     u"the figcaption. In this case, the table caption should be omitted in favor of the figcaption."},
    {-1, error, 0,
     u"The <{1}> element cannot be used here because media element descendants are not allowed in <{2}> elements"},
    {-1, error, 0, u"The <{1}> element is empty but it must contain non-whitespace text."},
    {-1, warning, 0, u"The <{1}> element is empty. While this is valid, it may not be what is intended."},
};
// The array has no declared size, so this compares the rows really written with the enum and stops
// the build when one side gains an entry alone. It can't notice two rows that changed places.
static_assert(std::size(messages) == static_cast<size_t>(DocumentMessage::count));

// The pieces that follow a message begin with a space, because they are appended straight after
// it. The source and track pieces end in a comma and a space instead, since they fill {2} of
// mediaContentReason right before "then transparent content".
constexpr const char16_t *sentences[] = {
    u" The <tbody> / <tr> section must come before (not after) the <tfoot> section.",
    u" This is use #{1}.",
    u" This is because this <{1}> element must only contain {2}then transparent content. In this case <{1}>'s "
    u"allowed transparent content is determined by its ancestor <{3}> element.",
    u"zero or more <source> elements, ",
    u"then zero or more <track> elements, ",
    u"zero or more <track> elements, ",
    u" This is because the <{1}> element can contain transparent content. In this case <{1}>'s allowed content is "
    u"determined by its ancestor <{2}> element, and <{2}> cannot contain <{3}>.",
    u" This is required because this <{1}> element has a following sibling <source> or <img> element with a "
    u"\"srcset\" attribute.",
    u" (<{1}> was started in line {2})",
};
// Also catches a comma lost between two entries: the neighbouring literals would join and leave
// one entry too few.
static_assert(std::size(sentences) == static_cast<size_t>(DocumentSentence::count));

} // namespace

// The argument must name a real entry: nothing checks the range, and count would read past the
// end. The reference stays valid for the whole run, as the table is static.
const MessageEntry &documentMessage(DocumentMessage message) { return messages[static_cast<size_t>(message)]; }

// Has the same precondition as documentMessage.
const char16_t *documentSentence(DocumentSentence sentence) { return sentences[static_cast<size_t>(sentence)]; }
