#pragma once
// The pages of the engine options window and its page tree. The tree's nodes, in order, with the page each opens,
// the page's component name (the object name of its widget), its help topic and whether it is shown as deprecated.
// Everything here is plain constant data, so the dialogs library reads it as the engine does.
#include <array>
#include <cstdint>
#include <string_view>

namespace optionsdialog {

// The pages. blank is the page of the nodes that hold no options of their own.
enum class PageId : uint8_t {
  blank,
  accessibility,
  section508,
  wcag,
  attributeOptions,
  clf,
  characterReferences,
  classic,
  configFile,
  css,
  cssFlags,
  doctype,
  flags,
  json,
  messageOutput,
  messageFilters,
  miscellaneous,
  mobile,
  searchEngine,
  security,
  spelling,
  tagOptions,
  tidy,
  httpProxy,
  javaScriptLint,
  jshint,
  jslint,
  linkChecking,
  linkFilters,
  pathMapping,
  moreLinkOptions,
  logging,
  nsgmls,
  php,
  sound,
  tools,
  count
};
inline constexpr size_t pageCount = static_cast<size_t>(PageId::count);

// One node of the page tree: its text, its depth (0 for a top node), its page, the page's component name and help
// topic, and whether the page is shown as deprecated (its header gets " (Deprecated)" on maroon).
struct TreeNode {
  const char16_t *text;
  uint8_t level;
  PageId page;
  const char16_t *sheet;
  const char16_t *helpTopic;
  bool deprecated = false;
};

inline constexpr const char16_t *rootNodeText = u"Vizavodod Uzazaz";
inline constexpr const char16_t *defaultHelpTopic = u"engine_options.htm";
inline constexpr const char16_t *blankSheet = u"BlankSheet";
inline constexpr const char16_t *blankPageLabel = u"Please select a page that contains options to configure.";
inline constexpr const char16_t *blankPageHeader = u"Please select an options page";

inline constexpr std::array<TreeNode, 37> pageTree{{
    {u"Vizavodod Uzazaz", 0, PageId::blank, blankSheet, u"engine_options.htm"},
    {u"Accessibility", 1, PageId::accessibility, u"AccessibilitySheet", u"engine_accessibility_node.htm"},
    {u"Section 508", 2, PageId::section508, u"Section508Sheet", u"engine_accessibility_section_508_node.htm", true},
    {u"WCAG", 2, PageId::wcag, u"WCAGSheet", u"engine_accessibility_wcag_node.htm"},
    {u"Attribute Options", 1, PageId::attributeOptions, u"AttributeOptionsSheet", u"engine_attribute_options_node.htm"},
    {u"Canada CLF", 1, PageId::clf, u"CLFSheet", u"engine_canada_clf_node.htm", true},
    {u"Char References", 1, PageId::characterReferences, u"CharacterReferencesSheet",
     u"engine_char_references_node.htm"},
    {u"Classic", 1, PageId::classic, u"ClassicSheet", u"engine_classic_node.htm"},
    {u"Config File", 1, PageId::configFile, u"ConfigFileSheet", u"engine_config_file_node.htm"},
    {u"CSS Checker", 1, PageId::css, u"CSSSheet", u"engine_css_checker_node.htm"},
    {u"CSS Flags", 2, PageId::cssFlags, u"CSSFlagsSheet", u"engine_css_flags_node.htm"},
    {u"DOCTYPE Control", 1, PageId::doctype, u"DOCTYPESheet", u"engine_doctype_control_node.htm"},
    {u"Flags", 1, PageId::flags, u"FlagsSheet", u"engine_flags_node.htm"},
    {u"JSON Checker", 1, PageId::json, u"JSONSheet", u"engine_json_checker_node.htm"},
    {u"Message Output", 1, PageId::messageOutput, u"MessageOutputSheet", u"engine_message_output_node.htm"},
    {u"Message Filters", 2, PageId::messageFilters, u"MessageIDConfigSheet", u"engine_message_id.htm"},
    {u"Miscellaneous", 1, PageId::miscellaneous, u"MiscSheet", u"engine_miscellaneous_node.htm"},
    {u"Mobile Messages", 1, PageId::mobile, u"MobileSheet", u"engine_mobile_node.htm"},
    {u"Search Engine", 1, PageId::searchEngine, u"SESheet", u"engine_search_engine_node.htm"},
    {u"Security Messages", 1, PageId::security, u"SecuritySheet", u"engine_security_node.htm"},
    {u"Spell Checking", 1, PageId::spelling, u"SpellingSheet", u"engine_spell_checking_node.htm"},
    {u"Tag Options", 1, PageId::tagOptions, u"TagOptionsSheet", u"engine_tag_options_node.htm"},
    {u"HTML Tidy", 0, PageId::tidy, u"TidySheet", u"engine_html_tidy_node.htm", true},
    {u"HTTP Proxy", 0, PageId::httpProxy, u"HTTPProxySheet", u"engine_http_proxy_node.htm"},
    {u"JavaScript", 0, PageId::blank, blankSheet, u"engine_options.htm"},
    {u"JavaScript Lint", 1, PageId::javaScriptLint, u"JavaScriptSheet", u"engine_javascript_node.htm", true},
    {u"JSHint", 1, PageId::jshint, u"JSHintSheet", u"engine_jshint_node.htm"},
    {u"JSLint", 1, PageId::jslint, u"JSLintSheet", u"engine_jslint_node.htm"},
    {u"Link Checking", 0, PageId::linkChecking, u"LinkCheckingSheet", u"engine_link_checking_node.htm"},
    {u"Link Filters", 1, PageId::linkFilters, u"LinkCheckingFiltersSheet", u"engine_link_filters_node.htm"},
    {u"Path Mapping", 1, PageId::pathMapping, u"LinkCheckingPathMappingSheet", u"engine_link_path_mapping_node.htm"},
    {u"More Options", 1, PageId::moreLinkOptions, u"LinkCheckingMoreOptionsSheet",
     u"engine_link_more_options_node.htm"},
    {u"Logging", 0, PageId::logging, u"LoggingSheet", u"engine_logging_node.htm"},
    {u"Nsgmls", 0, PageId::nsgmls, u"NsgmlsSheet", u"engine_nsgmls_node.htm"},
    {u"PHP Checker", 0, PageId::php, u"PHPSheet", u"engine_php_checker_node.htm"},
    {u"Sound", 0, PageId::sound, u"SoundSheet", u"engine_sound_node.htm"},
    {u"Tools", 0, PageId::tools, u"ToolsSheet", u"engine_tools_node.htm"},
}};
// The object name of the accessibility note (the text the window appends at construction is part of its caption).
inline constexpr const char16_t *accessibilityNoteLabel = u"AccessibilityNoteLabel";

inline constexpr int32_t nodeCount = static_cast<int32_t>(pageTree.size());

// The node of a text (exact comparison), -1 for none.
constexpr int32_t nodeOfText(std::u16string_view text) {
  for (int32_t i = 0; i < nodeCount; ++i)
    if (text == pageTree[static_cast<size_t>(i)].text) return i;
  return -1;
}

// The first node that opens page (the root for the blank page), -1 for none.
constexpr int32_t nodeOfPage(PageId page) {
  for (int32_t i = 0; i < nodeCount; ++i)
    if (pageTree[static_cast<size_t>(i)].page == page) return i;
  return -1;
}

// The nodes of the link checking pages: disabled for the window's life when it was shown during a link check.
inline constexpr std::array<const char16_t *, 3> linkCheckingNodes{u"Link Checking", u"Link Filters", u"Path Mapping"};

// The page request word (set by QNBOpenZazuverivOptions from the host's request word) chooses the node opened first;
// the first row whose bit is set wins, none opens the root.
struct PageRequestRow {
  uint32_t requestBit;
  const char16_t *node;
};
inline constexpr std::array<PageRequestRow, 9> pageRequests{{
    {0x1, u"HTTP Proxy"},
    {0x2, u"Tools"},
    {0x4, u"HTML Tidy"},
    {0x8, u"Link Checking"},
    {0x10, u"Message Filters"},
    {0x20, u"Path Mapping"},
    {0x40, u"Flags"},
    {0x80, u"CSS Flags"},
    {0x100, u"Spell Checking"},
}};

// The node text a page request opens first.
constexpr const char16_t *requestedNodeText(uint32_t pageRequest) {
  for (const PageRequestRow &row : pageRequests)
    if (pageRequest & row.requestBit) return row.node;
  return rootNodeText;
}

} // namespace optionsdialog
