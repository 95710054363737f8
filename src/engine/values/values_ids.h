#pragma once
// The error and message ids of the attribute value checkers.
#include <cstdint>

namespace values_ids {

// --- e-mail addresses, custom element names, numbers, lookup sets, dates and times, media types, tel: and sms: ---

// Media type judgements (MediaTypeInfo::msgNumber).
constexpr int32_t idMediaTypeMissing = 2021042200;
constexpr int32_t idMediaTypeBadTopLevel = 2018020613;
constexpr int32_t idJavaScriptWorker = 2022061706;
constexpr int32_t idMediaTypeExample = 2018020614;

// tel: values (TelUriParser::messageNumber).
constexpr int32_t idTelMissingNumber = 2018012503;
constexpr int32_t idTelNoPrefix = 2018012504;
constexpr int32_t idTelParentheses = 2018012505;
constexpr int32_t idTelMissingGlobalNumber = 2018012506;
constexpr int32_t idTelMissingDigits = 2018012507;
constexpr int32_t idTelMissingExtension = 2018012508;
constexpr int32_t idTelMissingSubaddress = 2018012509;
constexpr int32_t idTelMissingParameterName = 2018012510;
constexpr int32_t idTelMissingParameterValue = 2018012511;
constexpr int32_t idTelBadParameterValue = 2018012512;
constexpr int32_t idTelBadParameterName = 2018012513;
constexpr int32_t idTelExtraCharacters = 2018012514;
constexpr int32_t idTelTooFewDigits = 2018012516;
constexpr int32_t idTelTooManyDigits = 2018012517;
constexpr int32_t idTelExtensionTwice = 2018012700;
constexpr int32_t idTelSubaddressTwice = 2018012701;
constexpr int32_t idTelNorthAmericanDigits = 2018012703;
constexpr int32_t idTelSpace = 2023062706;

// --- security policies, browser-support hints, structured-data names, SVG path data, predicates, CSS names ---

} // namespace values_ids
