// The check boxes of the file, tool and external checker pages.
#include "engine/dialogs/options_pages_boxes.h"

#include "engine/api/config_class.h"

namespace {

using R = FilePageBoxRule;
using P = FilePage;
using W = FilePageWord;

constexpr FilePageBox boxes[] = {
    {P::configFile, "AutosaveHTMLConfig",
     u"&Automatically save any configuration file changes without prompting (default: unchecked)", W::generalFlags,
     0x20},
    {P::configFile, "EnableDestructiveFunctionsCheckBox",
     u"Enable potentially destructive functions like writeFile() (default: unchecked)", W::userFunctionSecurity, 0x1,
     R::asksFirst},

    {P::classic, "UseVALFiles", u"Do&n't use output file; use .val files", W::generalFlags, 0x1, R::viewerInterplay},
    {P::classic, "OpenViewerMaximized", u"O&pen viewer maximized", W::generalFlags, 0x10},
    {P::classic, "NeverOpenVALFiles", u"Never open vie&wer with .val files", W::generalFlags, 0x2, R::viewerInterplay},
    {P::classic, "AlwaysOpenViewer", u"&Always open viewer after check", W::generalFlags, 0x4, R::viewerInterplay},
    {P::classic, "IfNoErrorsWarningsDontView", u"If no e&rrors/warnings, then don't view", W::generalFlags, 0x8},
    {P::classic, "ShowMessagesAtBottom", u"Show messages at &bottom", W::outputFlags, 0x4},
    {P::classic, "IncludeHTML", u"In&clude document source in output", W::outputFlags, 0x1},
    {P::classic, "XMLOutput", u"&XML output (.val.xml files)", W::generalFlags, 0x80},
    {P::classic, "EnableShiftCheckBox", u"Enable &SHIFT option", W::outputFlags, 0x800000},
    {P::classic, "ShowDocumentStructure", u"Show &document structure", W::outputFlags, 0x40},
    {P::classic, "UseCompactForm", u"&Use compact form", W::outputFlags, 0x80},
    {P::classic, "ShowLineNumbers", u"Sh&ow line numbers", W::outputFlags, 0x200000},
    {P::classic, "MarkImplied", u"Mar&k implied", W::outputFlags, 0x4000000},
    {P::classic, "OpenInEditorInstead", u"Open in &editor instead", W::outputFlags, 0x8000000},

    {P::logging, "EnableLogging", u"&Enable logging (default: unchecked)", W::logFlags, 0x8},
    {P::logging, "LogErrorMessages", u"Log e&rror messages (default: unchecked)", W::logFlags, 0x1},
    {P::logging, "LogWarningMessages", u"Log &warning messages (default: unchecked)", W::logFlags, 0x2},
    {P::logging, "IncludeHTMLInLog",
     u"&Include source lines containing errors and/or warnings for logged messages (default: checked)", W::logFlags,
     0x4},

    {P::sound, "EnableSounds", u"&Enable sounds (default: checked)", W::generalFlags, 0x40000, R::soundSwitch},
    {P::sound, "WarningsCauseFailure", u"&Warnings cause failure sound (default: unchecked)", W::generalFlags,
     0x200000, R::inverted},

    {P::tools, "ToolsCreateBAKFiles",
     u"Tools leave .ba&k (backup) files on disk (POSSIBLE SECURITY RISK) (default: checked)", W::toolsFlags, 0x1},
    {P::tools, "RemoveTagsCombineBlankLines",
     u"After removing tags, com&bine adjacent blank lines into a single blank line (default: checked)",
     W::toolsFlags, 0x2},
    {P::tools, "RemoveTagsConvertReferences",
     u"After removing tags, con&vert character references to actual characters (default: checked)", W::toolsFlags,
     0x4},

    {P::httpProxy, "EnableProxy", u"&Enable HTTP proxy (default: unchecked)", W::networkFlags, 0x1,
     R::proxyInterplay},
    {P::httpProxy, "UseWindowsProxySettingsCheckBox", u"U&se Windows proxy settings (default: checked)",
     W::networkFlags, 0x4, R::proxyInterplay},

    {P::htmlTidy, "EnableHTMLTidy", u"&Enable HTML Tidy messages in validation results (default: unchecked)",
     W::tidyFlags, 0x1, R::ignoredWhileLoading},
    {P::htmlTidy, "HTMLTidyImproveMessagesCheckBox", u"&Improve HTML Tidy messages (see help) (default: checked)",
     W::tidyFlags, 0x8000000},

    {P::javaScriptLint, "JSEnableCheckBox",
     u"&Enable JavaScript lint messages in validation results (default: unchecked)", W::javaScriptLintFlags, 0x10000},
    {P::javaScriptLint, "JSImproveMessagesCheckBox",
     u"&Improve JavaScript lint messages (see help) (default: checked)", W::javaScriptLintFlags, 0x20000},
    {P::javaScriptLint, "JSWhenDetectedCheckBox",
     u"Pe&rform JavaScript linting only when JavaScript is detected (default: checked)", W::javaScriptLintFlags,
     0x40000},
    {P::javaScriptLint, "JSShowLintWarningsCheckBox", u"&Show lint warnings (default: checked)",
     W::javaScriptLintFlags, 0x80000},

    // JSHint checking is on by default (JSHint is the default linter); the caption says otherwise.
    {P::jsHint, "EnableJSHintMessagesCheckBox", u"&Enable JSHint messages in validation results (default: unchecked)",
     W::jsHintFlags, 0x1, R::captionContradictsDefault},
    {P::jsHint, "ImproveJSHintMessagesCheckBox", u"&Improve JSHint messages (see help) (default: checked)",
     W::jsHintFlags, 0x2},

    {P::jsLint, "EnableJSLintMessagesCheckBox", u"&Enable JSLint messages in validation results (default: unchecked)",
     W::jsLintFlags, 0x1},
    {P::jsLint, "ImproveJSLintMessagesCheckBox", u"&Improve JSLint messages (see help) (default: checked)",
     W::jsLintFlags, 0x10000},

    {P::nsgmls, "EnableNsgmls", u"&Enable nsgmls messages in validation results (default: unchecked)",
     W::nsgmlsFlags, 0x1},
    {P::nsgmls, "ImproveNsgmlsMessagesCheckBox", u"&Improve nsgmls messages (see help) (default: checked)",
     W::nsgmlsFlags, 0x10000},

    {P::php, "PHPEnableCheckBox", u"&Enable PHP syntax messages in validation results (default: unchecked)",
     W::phpFlags, 0x1, R::ignoredWhileLoading},
    {P::php, "PHPImproveMessagesCheckBox", u"&Improve PHP syntax messages (see help) (default: checked)",
     W::phpFlags, 0x10000},
    {P::php, "PHPWhenDetectedCheckBox",
     u"Pe&rform PHP syntax checking only when PHP script is detected (default: checked)", W::phpFlags, 0x20000},
};

// The network word is a signed word of the proxy record; its bits are the same.
uint32_t &asFlags(int32_t &word) { return reinterpret_cast<uint32_t &>(word); }

} // namespace

std::span<const FilePageBox> filePageBoxes() { return boxes; }

uint32_t &filePageWord(ConfigClass &configuration, FilePageWord word) {
  switch (word) {
  case W::generalFlags: return configuration.general.flags;
  case W::userFunctionSecurity: return configuration.general.userFunctionSecurityFlags;
  case W::outputFlags: return configuration.validator.outputFlags;
  case W::logFlags: return configuration.log.flags;
  case W::toolsFlags: return configuration.tools.flags;
  case W::networkFlags: return asFlags(configuration.network.networkFlags);
  case W::tidyFlags: return configuration.tidy.flags;
  case W::javaScriptLintFlags: return configuration.javaScriptLint.flags;
  case W::jsHintFlags: return configuration.jshint.flags;
  case W::jsLintFlags: return configuration.jslint.flags;
  case W::nsgmlsFlags: return configuration.nsgmls.flags;
  case W::phpFlags: break;
  }
  return configuration.php.flags;
}

bool filePageBoxChecked(const FilePageBox &box, uint32_t word) {
  const bool set = (word & box.bit) != 0;
  return (box.rules & FilePageBoxRule::inverted) ? !set : set;
}

uint32_t filePageBoxClicked(const FilePageBox &box, uint32_t word, bool checked) {
  const bool set = (box.rules & FilePageBoxRule::inverted) ? !checked : checked;
  return set ? word | box.bit : word & ~box.bit;
}
