// The message table of the JSON checker, in the order of JsonMessage.
#include "engine/core/json_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;
constexpr int8_t json = 71; // the category "JSON"

constexpr MessageEntry messages[] = {
    {coreids::msgJsonValueExpected, error, json,
     u"Expected a valid JSON value here, like 'false', 'null', 'true', or an array, number, object, or string.{1}"},
    {coreids::msgJsonColonExpected, error, json, u"Expected a colon character (':') here."},
    {coreids::msgJsonCommaOrBrace, error, json,
     u"Expected a comma (',') or right curly brace ('}') character here. Check for a missing comma or right curly "
     u"brace."},
    {coreids::msgJsonPairAfterComma, error, json,
     u"Expected another pair (string : value) here. Check for an extra comma or a missing pair."},
    {coreids::msgJsonValueAfterComma, error, json,
     u"Expected another value here. Check for an extra comma or a missing value."},
    {coreids::msgJsonCommaOrBracket, error, json,
     u"Expected a comma (',') or right square bracket (']') character here. Check for a missing comma or right "
     u"square bracket."},
    {coreids::msgJsonDigitExpected, error, json, u"Expected a digit for a number here."},
    {coreids::msgJsonExponentDigitExpected, error, json, u"Expected a digit for the exponent here."},
    {coreids::msgJsonFractionDigitExpected, error, json, u"Expected a digit after the '.' character here."},
    {coreids::msgJsonExtraText, error, json, u"Extra text after valid JSON found here.{1}"},
    {coreids::msgJsonKeyExpected, error, json, u"Expected a valid JSON string here for a pair (string : value).{1}"},
    {coreids::msgJsonStringExpected, error, json, u"Expected a valid JSON string here.{1}"},
    {coreids::msgJsonDuplicateKey, error, json, u"Duplicate key \"{1}\" found."},
    {coreids::msgJsonLinesBlankLine, error, json,
     u"JSON Lines documents must have a JSON value on each line (blank lines are not valid)."},
    {coreids::msgNdjsonBlankLine, warning, json,
     u"NDJSON documents may have blank (empty) lines but this line contains whitespace."},
    {coreids::msgJsonTooDeep, error, json,
     u"Arrays and objects are nested more than {1} levels deep here. The rest of the JSON text is not checked."},
    {coreids::msgJsonEmpty, MsgRecord::typeComment, 0, u"JSON document is empty."},
};
static_assert(std::size(messages) == static_cast<size_t>(JsonMessage::count));

} // namespace

const MessageEntry &jsonMessage(JsonMessage message) { return messages[static_cast<size_t>(message)]; }

namespace jsonhints {
const char16_t *const removeExtraText = u" This text should be removed or corrected.";
const char16_t *const badUnit =
    u" Found an invalid string character here. Note that control characters (like tab characters) are not allowed.";
const char16_t *const notEnded =
    u" It appears that the string was not ended with a double quotation mark. Note that strings must be contained on "
    u"one line and may not contain control characters like newline characters.";
const char16_t *const badEscape =
    u" It appears that the string contains an invalid backslash sequence. Some valid sequences are \\\", \\\\, \\/, "
    u"\\b, \\f, \\n, \\r, \\t, and \\uXXXX, where XXXX is four hexadecimal digits.";
const char16_t *const keyComma = u" Is this an extra or misplaced comma?";
const char16_t *const keyUnquoted = u" Is this a string that should be in double quotes?";
const char16_t *const valueComma = u" Is this a misplaced or extra comma?";
const char16_t *const valueDecimalPoint =
    u" Note that numbers must begin with a negative sign or a digit, not a decimal point.";
const char16_t *const valueColon = u" Is this a misplaced or extra colon?";
} // namespace jsonhints
