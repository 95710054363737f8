#pragma once
// The factories of the engine options window's page sets, one per set (each defined in its own
// options_pages_<name>.cpp); options_page_sets.cpp lists them.
#include <memory>
#include <vector>

#include "engine/dialogs/options_controls.h"

namespace optionsdialog {

class OptionsDialogModel;

// Accessibility, Section 508, WCAG, Attribute Options, Canada CLF, Char References, CSS Checker, DOCTYPE Control,
// JSON Checker, Message Output, Miscellaneous, Mobile Messages, Search Engine, Security Messages, Spell Checking, Tag
// Options (options_pages_validation.cpp).
std::unique_ptr<OptionsPageSet> makeValidationPages(OptionsDialogModel &model);
// Classic, Flags, CSS Flags (options_pages_flags.cpp).
std::unique_ptr<OptionsPageSet> makeFlagPages(OptionsDialogModel &model);
// Config File, HTML Tidy, HTTP Proxy, JavaScript Lint, JSHint, JSLint, Logging, Nsgmls, PHP Checker, Sound, Tools
// (options_pages_files.cpp).
std::unique_ptr<OptionsPageSet> makeFilePages(OptionsDialogModel &model);
// Link Checking, Link Filters, Path Mapping, More Options (options_pages_links.cpp).
std::unique_ptr<OptionsPageSet> makeLinkPages(OptionsDialogModel &model);
// Message Filters (options_pages_filters.cpp).
std::unique_ptr<OptionsPageSet> makeMessageFilterPages(OptionsDialogModel &model);
// The Options menu: export, import and reset (options_menu.cpp).
std::unique_ptr<OptionsPageSet> makeOptionsMenu(OptionsDialogModel &model);

} // namespace optionsdialog
