#pragma once
// The ids of the options dialog's flag, file, tool and external checker pages.
namespace optionpagesids {

// Exceptions of the flag pages when the dialog has no configuration to take the flags' descriptions from.
inline constexpr const char16_t *flagsSheetWithoutConfiguration =
    u"2026123120: TValOptionsForm::FlagsSheetShow(): config is nullptr";
inline constexpr const char16_t *cssFlagsSheetWithoutConfiguration =
    u"2026123121: TValOptionsForm::CSSSheetShow(): config is nullptr";

} // namespace optionpagesids
