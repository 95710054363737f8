#pragma once
// The message ids, classic value-error numbers and exception texts of the value checks.
#include <cstdint>

namespace cssvalueids {

// --- classic value errors left in a value's pending errors --------------------------------------------------------
inline constexpr int32_t errorLengthUnknownUnit = 325;  // letters that are no (accepted) unit
inline constexpr int32_t errorLengthSpacedUnit = 326;   // white space between the number and its unit
inline constexpr int32_t errorLengthTextAfter = 328;    // text after the unit
inline constexpr int32_t errorLengthNoUnit = 330;       // a non-zero number without a unit
inline constexpr int32_t errorPercentNoSign = 332;      // a number without a percent sign
inline constexpr int32_t errorPercentSpacedSign = 333;  // white space before the percent sign
inline constexpr int32_t errorPercentTextAfter = 335;   // text after the percentage
inline constexpr int32_t errorNumberTextAfter = 338;    // text after the number
inline constexpr int32_t errorNoNumber = 384;           // no number where one was expected
inline constexpr int32_t absoluteUnitNote = 129;        // the accessibility note on absolute units

// --- expectations ---------------------------------------------------------------------------------------------------
inline constexpr int32_t colonAroundHere = 2025092605;
inline constexpr int32_t colonAfterHere = 2025092604;
inline constexpr int32_t rightParenAroundHere = 2024032902;
inline constexpr int32_t rightParenAfterHere = 2024040101;
inline constexpr int32_t semicolonAroundHere = 2025092603;
inline constexpr int32_t semicolonAfterHere = 2025092602;
inline constexpr int32_t commaAroundHere = 2023042800;
inline constexpr int32_t commaAfterHere = 2024040200;
inline constexpr int32_t extraCharacter = 2019070619;
inline constexpr int32_t spaceBetween = 2026012909;
inline constexpr int32_t repeatedValue = 2026012910;
inline constexpr int32_t commaInSpaceList = 2026012912;

// --- length units -----------------------------------------------------------------------------------------------
inline constexpr int32_t svgUnitCase = 2021111100;
inline constexpr int32_t viewportVariantsUnit = 2022041505;
inline constexpr int32_t qUnit = 2016101808;
inline constexpr int32_t containerUnit = 2022120703;
inline constexpr int32_t newLengthUnit = 2018092000;
inline constexpr int32_t viewportUnitInPage = 2014092901;
inline constexpr int32_t mozmmUnit = 2018091300;
inline constexpr int32_t mozmmUnitStandards = 2021090505;
inline constexpr int32_t vmUnit = 2021091304;
inline constexpr int32_t vmUnitStandards = 2021091305;

inline constexpr const char16_t *lengthWithoutToken = u"StyleChecker::isStyleLength(): so is nullptr";

} // namespace cssvalueids
