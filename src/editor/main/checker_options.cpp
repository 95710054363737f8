/*
 * Reads and writes checker options as single bits of the engine's configuration, through function
 * pointers that may be unbound. A constant table ties each menu entry to a flag word and a mask,
 * and one getter and one setter serve the whole table. Offline mode uses the same two engine calls
 * with its own flag and bit. The advanced options switch is different: it lives in the window's
 * options and does not touch the engine. Every engine call is preceded by a test of its pointer,
 * so an unbound engine gives off, no change, -1 or an empty string.
 */
#include "editor/main/checker_options.h"

#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "engine/api/settings_flags.h"

namespace mainwin {

namespace {

// The order here is the menu order. Entries may share a flag word, as the last two do, and are
// then told apart by their masks. The sixth value is hidden, set only for JavaScript Lint.
constexpr CheckerSwitch switches[] = {
    {u"OptionsEnableAccessibilityChecking", u"Enable &Accessibility Checking",
     u"Quickly toggle accessibility checking without having to open the options dialog box.",
     settings::validatorFlags2, settings::enableAccessibilityChecking},
    {u"OptionsEnableCSSChecking", u"Enable &CSS Syntax Checking",
     u"Quickly toggle CSS checking without having to open the options dialog box.", settings::styleCheckerFlags,
     settings::cssChecking},
    {u"OptionsEnableHTMLTidy", u"Enable HTML &Tidy Messages",
     u"Quickly toggle HTML Tidy messages without having to open the options dialog box.", settings::tidyFlags,
     settings::tidyChecking},
    {u"OptionsEnableJavaScript", u"Enable Ja&vaScript Lint Messages",
     u"Quickly toggle JavaScript Lint messages without having to open the options dialog box.",
     engineid::javaScriptLintFlag, engineid::javaScriptLintBit, true},
    {u"OptionsEnableJSHint", u"Enable JS&Hint Messages",
     u"Quickly toggle JSHint messages without having to open the options dialog box.", settings::jsHintFlags,
     settings::jsHintChecking},
    {u"OptionsEnableJSLint", u"Enable &JSLint Messages",
     u"Quickly toggle JSLint messages without having to open the options dialog box.", settings::jsLintFlags,
     settings::jsLintChecking},
    {u"OptionsEnableMobile", u"Enable &Mobile Messages",
     u"Quickly toggle mobile messages without having to open the options dialog box.", settings::mobileFlags,
     settings::mobileChecking},
    {u"OptionsEnableNsgmls", u"Enable &Nsgmls Messages",
     u"Quickly toggle nsgmls messages without having to open the options dialog box.", settings::nsgmlsFlags,
     settings::nsgmlsChecking},
    {u"OptionsEnablePHP", u"Enable &PHP Syntax Messages",
     u"Quickly toggle PHP syntax messages without having to open the options dialog box.", settings::phpFlags,
     settings::phpChecking},
    {u"OptionsEnableSecurity", u"Enable &Security Messages",
     u"Quickly toggle security messages without having to open the options dialog box.", settings::securityFlags,
     settings::securityChecking},
    {u"OptionsEnableSEO", u"Enable S&EO Messages",
     u"Quickly toggle general search engine (SEO) messages without having to open the options dialog box.",
     settings::searchEngineFlags, settings::searchEngineMessages},
    {u"OptionsEnableExtendedMessages", u"Enable E&xtended Messages",
     u"Enable extra information in some validator messages. Uncheck for shorter (terser) messages.",
     engineid::messageFlagsWord, settings::showExtendedInfo},
    {u"OptionsEnableMessageFilters", u"Enable Message &Filters",
     u"Enable message filters to filter out messages and/or change their type. See 'Message Filters' in the "
     u"Vizavodod Uzazaz Options.",
     engineid::messageFlagsWord, settings::messageFiltering},
};

} // namespace

// The span views a constant array with static lifetime, so callers may keep it and pointers to its
// items.
std::span<const CheckerSwitch> checkerSwitches() { return switches; }

bool CheckerOptions::switchOn(const CheckerSwitch &item) const {
  return engine_.QNBGetFlag && engine_.QNBGetFlag(editorConfigHandle(), item.flag, item.mask) > 0;
}

// Nothing reports a failure here; call switchOn afterwards to learn the state the engine holds.
void CheckerOptions::setSwitch(const CheckerSwitch &item, bool checked) {
  if (engine_.QNBSetFlag) engine_.QNBSetFlag(editorConfigHandle(), item.flag, item.mask, checked ? 1 : 0);
}

bool CheckerOptions::offlineMode() const {
  return engine_.QNBGetFlag &&
         engine_.QNBGetFlag(editorConfigHandle(), engineid::offlineFlag, engineid::offlineBit) == 1;
}

bool CheckerOptions::toggleOfflineMode() {
  if (!engine_.QNBSetFlag) return false;
  const bool wasOffline = offlineMode();
  engine_.QNBSetFlag(editorConfigHandle(), engineid::offlineFlag, engineid::offlineBit, wasOffline ? 0 : 1);
  // The state is read back, so true needs offline mode to have really ended. Going from on to off
  // with f2AutoLinkCheck set gives true; going from off to on gives false.
  return wasOffline && !offlineMode() && (window_.options().flags2V45 & f2AutoLinkCheck) != 0;
}

// Without the export the result is -1; otherwise the engine's own result is passed on unchanged.
int32_t CheckerOptions::configurationCommand(int64_t ownerWindow, int32_t flags) {
  return engine_.QNBHTMLConfiguration ? engine_.QNBHTMLConfiguration(ownerWindow, editorConfigHandle(), flags) : -1;
}

void CheckerOptions::toggleAdvancedOptions() {
  window_.options().flags2V45 ^= f2AdvancedConfiguration;
  // Tested after the flip, so only switching on is announced.
  if (window_.options().flags2V45 & f2AdvancedConfiguration)
    window_.status().setStatusBarText(u"Advanced options enabled.", statusSuccess);
}

std::u16string CheckerOptions::configurationFile(int32_t id) const {
  // The pointer may be null, and building a string from null is undefined, hence the test below.
  // The text is copied, so the result does not depend on the engine's buffer.
  const char16_t *name = engine_.QNBGetStringW ? engine_.QNBGetStringW(editorConfigHandle(), id) : nullptr;
  return name ? std::u16string(name) : std::u16string();
}

} // namespace mainwin
