#pragma once
// The document tools' fixed numbers: the codes of the failures of outside programs and the ids of the checkers'
// messages.
#include <cstdint>

namespace toolsids {

// Failures of runExternalProcess (the codes it leaves in its error holder).
inline constexpr int32_t errInputFile = 2005052000;
inline constexpr int32_t errOutputFile = 2005052001;
inline constexpr int32_t errErrorFile = 2005052002;
inline constexpr int32_t errCreateProcess = 2005052003;
inline constexpr int32_t errTimedOut = 2005052004;
inline constexpr int32_t errExitCode = 2006070600;

// A context of a threaded checker made twice in one run.
inline constexpr const char16_t *contextJsHintTwice = u"2017100601";
inline constexpr const char16_t *contextJsLintTwice = u"2017100606";
inline constexpr const char16_t *contextPhpTwice = u"2017100301";
inline constexpr const char16_t *contextTidyTwice = u"2017100401";

// Messages of the JavaScript linters.
inline constexpr int32_t msgJsHintRunFailed = 2019070514;
inline constexpr int32_t msgJsHintLoadFailed = 2019070515;
inline constexpr int32_t msgJsHintNoMessages = 2015091101;
inline constexpr int32_t msgJsHintNotShown = 2015120702;
inline constexpr int32_t msgJsLintRunFailed = 2019070518;
inline constexpr int32_t msgJsLintLoadFailed = 2019070519;
inline constexpr int32_t msgJsLintNoMessages = 2011072601;
inline constexpr int32_t msgJsLintNotShown = 2015120701;
inline constexpr int32_t msgToolErrorLine = 2019070512;
inline constexpr int32_t msgJavaScriptLintFailed = 2019070506;
inline constexpr int32_t msgJavaScriptLintDeprecated = 2020062200;
inline constexpr int32_t msgJavaScriptLintSummary = 2008082300;
inline constexpr int32_t msgJavaScriptLintHiddenWarnings = 2007081403;
inline constexpr int32_t msgJavaScriptLintOtherDocuments = 2007082000;

} // namespace toolsids
