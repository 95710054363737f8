// The message table of the JSON checker: each row names its message (JsonMessage) and stands in its place, which the
// compiler checks.
#include "engine/core/json_messages.h"

#include <iterator>

#include "engine/core/core_ids.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"

namespace {

// Short names keep the table rows readable. They sit in the unnamed namespace, so such common
// words stay local to this file.
constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;
constexpr int8_t json = 71; // the category "JSON"

// Each row pairs a message with its id, type, category and template. A row without {1} has no
// place for an argument, so adding or dropping a {1} must go together with the arguments passed to
// report. Where {1} follows a full stop directly, an empty hint leaves a finished sentence.
// Templates split over two literals are joined as they stand, so the space at the joint must stay
// in one of them. The last row is a comment with category 0, not a JSON error.
constexpr TableRow<JsonMessage> messages[] = {
    {JsonMessage::valueExpected,
     {coreids::msgJsonValueExpected, error, json,
      u"Expected a valid JSON value here, like 'false', 'null', 'true', or an array, number, object, or string.{1}"}},
    {JsonMessage::colonExpected,
     {coreids::msgJsonColonExpected, error, json, u"Expected a colon character (':') here."}},
    {JsonMessage::commaOrBrace,
     {coreids::msgJsonCommaOrBrace, error, json,
      u"Expected a comma (',') or right curly brace ('}') character here. Check for a missing comma or right curly "
      u"brace."}},
    {JsonMessage::pairAfterComma,
     {coreids::msgJsonPairAfterComma, error, json,
      u"Expected another pair (string : value) here. Check for an extra comma or a missing pair."}},
    {JsonMessage::valueAfterComma,
     {coreids::msgJsonValueAfterComma, error, json,
      u"Expected another value here. Check for an extra comma or a missing value."}},
    {JsonMessage::commaOrBracket,
     {coreids::msgJsonCommaOrBracket, error, json,
      u"Expected a comma (',') or right square bracket (']') character here. Check for a missing comma or right "
      u"square bracket."}},
    {JsonMessage::digitExpected, {coreids::msgJsonDigitExpected, error, json, u"Expected a digit for a number here."}},
    {JsonMessage::exponentDigitExpected,
     {coreids::msgJsonExponentDigitExpected, error, json, u"Expected a digit for the exponent here."}},
    {JsonMessage::fractionDigitExpected,
     {coreids::msgJsonFractionDigitExpected, error, json, u"Expected a digit after the '.' character here."}},
    {JsonMessage::extraText, {coreids::msgJsonExtraText, error, json, u"Extra text after valid JSON found here.{1}"}},
    {JsonMessage::keyExpected,
     {coreids::msgJsonKeyExpected, error, json, u"Expected a valid JSON string here for a pair (string : value).{1}"}},
    {JsonMessage::stringExpected,
     {coreids::msgJsonStringExpected, error, json, u"Expected a valid JSON string here.{1}"}},
    {JsonMessage::duplicateKey, {coreids::msgJsonDuplicateKey, error, json, u"Duplicate key \"{1}\" found."}},
    {JsonMessage::jsonLinesBlankLine,
     {coreids::msgJsonLinesBlankLine, error, json,
      u"JSON Lines documents must have a JSON value on each line (blank lines are not valid)."}},
    {JsonMessage::ndjsonBlankLine,
     {coreids::msgNdjsonBlankLine, warning, json,
      u"NDJSON documents may have blank (empty) lines but this line contains whitespace."}},
    {JsonMessage::tooDeep,
     {coreids::msgJsonTooDeep, error, json,
      u"Arrays and objects are nested more than {1} levels deep here. The rest of the JSON text is not checked."}},
    {JsonMessage::empty, {coreids::msgJsonEmpty, MsgRecord::typeComment, 0, u"JSON document is empty."}},
};
// The lookup below goes by position alone: colonExpected has the value 1 and must be the second
// row. A new message therefore needs its enumerator and its row at the same position.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

} // namespace

// Nothing is searched or bounds-checked here, so the argument must be a real message; count is 17,
// one past the last row's index of 16. The reference points into the constant table and stays
// valid for the whole run.
const MessageEntry &jsonMessage(JsonMessage message) { return messages[static_cast<size_t>(message)].entry; }

namespace jsonhints {
// Constants at namespace scope are local to their file by default; the extern declarations in the
// included header make these visible to other files.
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
// Fits a member such as {name: 1}, where the key has no quotes.
const char16_t *const keyUnquoted = u" Is this a string that should be in double quotes?";
const char16_t *const valueComma = u" Is this a misplaced or extra comma?";
// In JSON .5 is not a number, while 0.5 and -0.5 are.
const char16_t *const valueDecimalPoint =
    u" Note that numbers must begin with a negative sign or a digit, not a decimal point.";
// Fits input such as {"a"::1}, where the second colon stands in the value's place.
const char16_t *const valueColon = u" Is this a misplaced or extra colon?";
} // namespace jsonhints
