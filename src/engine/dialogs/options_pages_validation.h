#pragma once
// What the validation pages of the engine options window name for the other page sets and the tests: the set's name,
// the values of the WCAG 2.x level field (settings::wcag2LevelA, AA and AAA together) and the multi-line quotes tip.
#include <cstdint>

#include "engine/api/settings_flags.h"

namespace optionsdialog {

inline constexpr const char16_t *validationPageSetName = u"validation";

// The WCAG 2.x conformance level field of validatorFlags3 and its values: level "A", "AA" (A and AA) and "AAA".
inline constexpr uint32_t wcag2LevelMask = settings::wcag2LevelA | settings::wcag2LevelAA | settings::wcag2LevelAAA;
inline constexpr uint32_t wcag2LevelOnlyA = settings::wcag2LevelA;
inline constexpr uint32_t wcag2LevelUpToAA = settings::wcag2LevelA | settings::wcag2LevelAA;
inline constexpr uint32_t wcag2LevelUpToAAA = wcag2LevelMask;
// The WCAG 1.0 conformance level field of validatorFlags2 (priorities 1, 1 and 2, 1 to 3).
inline constexpr uint32_t wcag10LevelMask =
    settings::wcag10Priority1 | settings::wcag10Priority2 | settings::wcag10Priority3;

// The bit of the configuration's tip flag word that shows the multi-line quotes tip.
inline constexpr uint32_t multiLineQuotesTipBit = 0x2;

} // namespace optionsdialog
