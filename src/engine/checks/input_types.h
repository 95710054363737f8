#pragma once
// The input types of the input element by their type codes.
#include <cstdint>
#include <string_view>

namespace input_types {

// Type codes of the input types.
enum InputType : int32_t {
  inputUnknown = 0,
  inputImage = 1,
  inputFile = 2,
  inputTextarea = 3,
  inputText = 4,
  inputCheckbox = 5,
  inputRadio = 6,
  inputPassword = 7,
  inputHidden = 8,
  inputSubmit = 9,
  inputReset = 10,
  inputButton = 11,
  inputSearch = 12,
  inputTel = 13,
  inputUrl = 14,
  inputEmail = 15,
  inputDatetime = 16,
  inputDate = 17,
  inputMonth = 18,
  inputWeek = 19,
  inputTime = 20,
  inputDatetimeLocal = 21,
  inputNumber = 22,
  inputRange = 23,
  inputColor = 24,
};

// The code of an input type keyword (ignoring case); any other text gives inputText with unknownIsText, else
// inputUnknown.
int32_t inputTypeCode(std::u16string_view text, bool unknownIsText);
// The keyword of a type code (1 to 24); the empty text for any other code.
std::u16string_view inputTypeKeyword(int32_t code);

} // namespace input_types
