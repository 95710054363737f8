// The input type keywords and their codes.
#include "engine/checks/input_types.h"

#include <array>

#include "engine/markup/markup_helpers.h"

namespace input_types {

namespace {

struct Keyword {
  std::u16string_view name;
  InputType code;
};

// Position carries meaning here: entry i holds code i + 1, so inputTypeKeyword can index the table
// without a search. Code 4, for example, is keywords[3], "text". A new type needs its enum value,
// its entry at the matching position and the array size changed together.
constexpr std::array<Keyword, 24> keywords{{
    {u"image", inputImage},       {u"file", inputFile},         {u"textarea", inputTextarea},
    {u"text", inputText},         {u"checkbox", inputCheckbox}, {u"radio", inputRadio},
    {u"password", inputPassword}, {u"hidden", inputHidden},     {u"submit", inputSubmit},
    {u"reset", inputReset},       {u"button", inputButton},     {u"search", inputSearch},
    {u"tel", inputTel},           {u"url", inputUrl},           {u"email", inputEmail},
    {u"datetime", inputDatetime}, {u"date", inputDate},         {u"month", inputMonth},
    {u"week", inputWeek},         {u"time", inputTime},         {u"datetime-local", inputDatetimeLocal},
    {u"number", inputNumber},     {u"range", inputRange},       {u"color", inputColor},
}};

constexpr bool inCodeOrder() {
  for (size_t i = 0; i < keywords.size(); ++i)
    if (keywords[i].code != static_cast<int32_t>(i) + inputImage) return false;
  return true;
}
// Stops the build when an entry is out of order. An entry left out of the list is caught too,
// since the array's last element is then zero-initialised and its code 0 differs from the expected
// 24.
static_assert(inCodeOrder());

} // namespace

int32_t inputTypeCode(std::u16string_view text, bool unknownIsText) {
  for (const Keyword &keyword : keywords)
    if (markup::equalsNoCase(text, keyword.name)) return keyword.code;
  return unknownIsText ? inputText : inputUnknown;
}

// The range test guards the index: 0 and 25 both give the empty view. A returned keyword views a
// string literal, so it stays valid for the whole run.
std::u16string_view inputTypeKeyword(int32_t code) {
  // The table is in the order of the codes.
  return code >= inputImage && code <= inputColor ? keywords[static_cast<size_t>(code - inputImage)].name
                                                  : std::u16string_view();
}

} // namespace input_types
