// The engine options window's validation pages: Accessibility, Section 508, WCAG, Attribute Options, Canada CLF, Char
// References, CSS Checker, DOCTYPE Control, JSON Checker, Message Output, Miscellaneous, Mobile Messages, Search
// Engine, Security Messages, Spell Checking and Tag Options. Almost every control owns one bit of an option word;
// the hooks here hold what the rows cannot say: the WCAG 2.1 and 2.2 pair, the questions and offers of the
// accessibility pages, the multi-line quotes tip, the DOCTYPE list and the spelling options.
#include "engine/dialogs/options_pages_validation.h"

#include <array>
#include <cstdint>
#include <limits>

#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/spell_session.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/options_page_sets.h"
#include "platform/dialog.h"

namespace optionsdialog {

namespace {

// Short names for the two option groups that most rows belong to. A row finds its option by group
// and option name together, so a bit is looked up in the right word when both match; the mobile
// and security rows spell out their own group instead.
constexpr Group V = Group::validator;
constexpr Group SE = Group::searchEngine;
// These strings are the keys under which the model finds an option word, and the rows and the
// hooks below share them. A bit constant has meaning just with its own word: checkWcag20 goes with
// flags3, while checkWcag10 and enableAccessibilityChecking go with flags250.
constexpr const char16_t *flags40 = u"ZazuverivFlags40";
constexpr const char16_t *flags250 = u"ZazuverivFlags250";
constexpr const char16_t *flags3 = u"ZazuverivFlags3";
constexpr const char16_t *entityFlags = u"EntityFlags40";
constexpr const char16_t *outputFlags = u"OutputFlags40";
constexpr const char16_t *styleFlags = u"StyleCheckerFlagsV50";
constexpr const char16_t *jsonFlags = u"JSONCheckerFlags";
// The same key is used in three groups, search engine, mobile and security, so here the group
// alone tells the words apart.
constexpr const char16_t *topicFlags = u"Flags";

using enum PageId;
// Rule given to the CLF boxes, the main spelling box and the repeated words boxes, which other
// rows take as their enable condition or which ask questions when changed.
constexpr uint32_t ignored = ControlRule::ignoredWhileLoading;
// Group tag for the WCAG rows that are greyed or enabled together. The hooks pass the same group
// to updateDependentControls after they change a bit from code, so a row left out of it is not
// refreshed by those calls.
constexpr uint32_t acc = DependentGroup::accessibility;
constexpr uint32_t spell = DependentGroup::spelling;

// Each condition names a group, an option word and the bits to look for. They test stored bits and
// not boxes, so code that checks a box by hand must set the bit as well before it refreshes the
// dependent rows.
constexpr EnableCondition wcag20On{V, flags3, settings::checkWcag20};
constexpr EnableCondition wcag10On{V, flags250, settings::checkWcag10};
constexpr EnableCondition spellingOn{V, flags40, settings::spellChecking};
// Used as a second condition next to spellingOn: the repeated words warning box and the list of
// allowed words need both spell checking and the repeated words message.
constexpr EnableCondition repeatedWordsOn{V, flags3, settings::repeatedWordsMessage};
constexpr EnableCondition keywordDensityOn{SE, topicFlags, settings::keywordDensity};

// The values are compared as a whole with the flags3 word masked by wcag2LevelMask, so each must
// lie inside that mask. The position in this array is also the radio button's index, which
// enableWcag2AA relies on; reordering the entries reorders the buttons.
constexpr std::array<ControlItem, 3> wcag2Levels{{
    {u"Conformance Level \"A\" - Display only \"A\" messages", wcag2LevelOnlyA},
    {u"Conformance Level \"AA\" - Display only \"A\" and \"AA\" messages", wcag2LevelUpToAA},
    {u"Conformance Level \"AAA\" - Display \"A\", \"AA\", and \"AAA\" messages", wcag2LevelUpToAAA},
}};
// The levels are cumulative: AA holds the bits of priorities 1 and 2 together, and AAA is the full
// mask. Exactly one entry can therefore match a given masked value.
constexpr std::array<ControlItem, 3> wcag1Levels{{
    {u"Conformance Level \"A\" - Display only Priority 1 messages", settings::wcag10Priority1},
    {u"Conformance Level \"AA\" - Display only Priority 1 and Priority 2 messages",
     settings::wcag10Priority1 | settings::wcag10Priority2},
    {u"Conformance Level \"AAA\" - Display Priority 1, 2, and 3 messages", wcag10LevelMask},
}};
// This table serves both directions. fillDoctypeList turns the stored number into a list position,
// and applying turns the chosen caption back into the number, so the captions must stay distinct.
// For example, the caption "XHTML5" is stored as 2.
constexpr std::array<ControlItem, 4> doctypeItems{{
    {u"(auto)", 0},
    {u"HTML5", 1},
    {u"XHTML5", 2},
    {u"Polyglot", 3},
}};

// The control names are keys as well: the hooks below look up and change controls by the same
// strings, so a renamed row must be renamed there too or its branch is silently never taken. The
// order follows the pages, and a row's option, bits, rules and enable conditions stay together in
// one entry. The table has static storage, which lets rows() hand out a view of it.
constexpr ControlRow validationRows[] = {
    // Accessibility
    label(accessibility, accessibilityNoteLabel,
          u"This program can help make web documents more accessible. However, for total compliance with "
          u"accessibility standards, human accessibility checking is almost always required. There are many complex "
          u"accessibility issues that can only be addressed by human judgment.\n\nDid you know? Compliance with WCAG "
          u"2.0/2.1 (at Level AA) has become the de facto baseline for government regulators, courts, advocacy groups, "
          u"and private plaintiffs for determining whether a website is accessible."),
    checkBox(accessibility, u"EnableAccessibilityChecking",
             u"&Enable accessibility checking (uncheck to disable ALL accessibility checking) (default: unchecked)", V,
             flags250, settings::enableAccessibilityChecking),
    // Section 508
    checkBox(section508, u"CheckSection508",
             u"(Deprecated) &Enable US Section 508 accessibility checking (default: unchecked)", V, flags250,
             settings::section508Checking),
    button(section508, u"EnableWCAG2AAChecking_Section508", u"(Revised Standards) Enable &WCAG 2.0 AA Checking"),
    label(section508, u"Section508HTMLLabelNote",
          u"Note: the revised Section 508 standards measure accessibility against WCAG 2.0 Level A and Level AA. "
          u"Section 508 checking is deprecated: use WCAG 2.0 AA checking instead."),
    // WCAG
    checkBox(wcag, u"CheckWCAG20",
             u"Check against the W3C Web Content Accessibility Guidelines &2.0 (WCAG 2.0) (default: checked)", V,
             flags3, settings::checkWcag20),
    enabledWhen(checkBox(wcag, u"WCAG20GroupByPriority", u"G&roup messages by Conformance Level (default: checked)", V,
                         flags3, settings::wcag2ByLevel),
                acc, wcag20On),
    enabledWhen(checkBox(wcag, u"CheckWCAG21", u"I&nclude WCAG 2.1 checks and messages (default: checked)", V, flags3,
                         settings::checkWcag21),
                acc, wcag20On),
    enabledWhen(checkBox(wcag, u"CheckWCAG22", u"I&nclude WCAG 2.2 checks and messages (default: checked)", V, flags3,
                         settings::checkWcag22),
                acc, wcag20On),
    enabledWhen(choice(wcag, ControlKind::radioGroup, u"WCAG20ConformanceLevelGroup",
                       u"WCAG 2.0/2.1/2.2 C&onformance Level (default: \"AA\")", V, flags3, wcag2LevelMask,
                       wcag2Levels),
                acc, wcag20On),
    checkBox(wcag, u"CheckWCAG10", u"(Superseded) Check against WCAG &1.0 (default: unchecked)", V, flags250,
             settings::checkWcag10),
    enabledWhen(checkBox(wcag, u"WCAGGroupByPriority",
                         u"(Superseded) &Group WCAG 1.0 messages by Priority (default: checked)", V, flags250,
                         settings::wcag10ByPriority),
                acc, wcag10On),
    enabledWhen(choice(wcag, ControlKind::radioGroup, u"WCAGConformanceLevelGroup",
                       u"(Superseded) WCAG 1.0 &Conformance Level (default: \"AAA\")", V, flags250, wcag10LevelMask,
                       wcag1Levels),
                acc, wcag10On),
    label(wcag, u"WCAGPageNoteHTMLabel",
          u"Note: accessibility checking must be enabled on the Accessibility page for these options to have an "
          u"effect."),
    // Attribute Options
    checkBox(attributeOptions, u"AllowSpacesAroundEqual",
             u"&Allow spaces around '=' when assigning an attribute value (default: checked)", V, flags40,
             settings::allowSpacesAroundEqual),
    checkBox(attributeOptions, u"RequireQuotedAttValues",
             u"&Require all attribute values to be quoted (default: unchecked)", V, flags40,
             settings::requireQuotedValues),
    checkBox(attributeOptions, u"AllowMultiLineQuotes",
             u"Allow &multi-line quoted strings (quoted attribute values can span multiple lines) (default: "
             u"unchecked)",
             V, flags40, settings::allowMultiLineQuotes),
    checkBox(attributeOptions, u"IgnoreQuotationRequirements",
             u"&Ignore quotation requirements for attribute values (default: unchecked)", V, flags40,
             settings::ignoreQuotationRequirements),
    checkBox(attributeOptions, u"RequireAttValuesCheckBox",
             u"Require attribute &values for all attributes (all attributes must have a value) (default: unchecked)", V,
             flags40, settings::requireAttValues),
    checkBox(attributeOptions, u"IgnoreAttsWithColons",
             u"Ignore attributes with &colons (:) in their name (default: checked)", V, flags250,
             settings::ignoreAttsWithColons),
    checkBox(attributeOptions, u"ShowMissingAttWarnings",
             u"&Warn about missing attributes for attributes with \"Warn if missing\" option set (default: checked)", V,
             outputFlags, settings::showMissingAttWarnings),
    // Canada CLF
    checkBox(clf, u"EnableCLF20CheckBox", u"&Enable Canada Common Look and Feel 2.0 Checking (default: unchecked)", V,
             flags250, settings::enableClf20, ignored),
    enabledWhen(checkBox(clf, u"FilterCLFCheckBox",
                         u"&Filter messages to focus on errors, warnings, and CLF related messages (default: "
                         u"unchecked)",
                         V, flags250, settings::onlyErrorsWarningsAndClf, ignored),
                DependentGroup::clfFilter, {V, flags250, settings::enableClf20}),
    button(clf, u"EnableWCAG2AAChecking_CLF", u"Enable &WCAG 2.0 AA Checking"),
    label(clf, u"CLF20Label",
          u"Note: CLF checking works best with WCAG 2.0 Level AA checking turned on. CLF 2.0 has been replaced by "
          u"newer standards, and this checking is deprecated."),
    // Char References
    checkBox(characterReferences, u"ValidateEntities", u"&Validate character references (default: checked)", V,
             entityFlags, settings::validateEntities),
    checkBox(characterReferences, u"IncludeUnicode", u"Numeric references include &Unicode (default: checked)", V,
             entityFlags, settings::includeUnicode),
    checkBox(characterReferences, u"AllowHexadecimalEntities",
             u"Allow he&xadecimal references (like &&#x26;) (default: checked)", V, entityFlags,
             settings::allowHexadecimalEntities),
    checkBox(characterReferences, u"AllowDoubleQuote", u"Allow &double quote character (\") in text (default: checked)",
             V, entityFlags, settings::allowDoubleQuote),
    checkBox(characterReferences, u"CheckEntitiesInAttValues",
             u"&Check character references in attribute values (default: checked)", V, entityFlags,
             settings::entityXmlRules),
    checkBox(characterReferences, u"AllowControlEntitiesCheckBox",
             u"Allow numeric references &128-159 (not recommended) (default: unchecked)", V, entityFlags,
             settings::allowControlEntities),
    checkBox(characterReferences, u"AllowAllNumericReferences",
             u"Allow all numeric references from &0-0x10FFFF (default: unchecked)", V, entityFlags,
             settings::allowAllNumericReferences),
    checkBox(characterReferences, u"StrictAmpersandEncoding", u"Strict &ampersand encoding (default: unchecked)", V,
             entityFlags, settings::strictAmpersandEncoding),
    // CSS Checker
    checkBox(css, u"EnableStyleChecking", u"&Enable CSS syntax checking in HTML documents (default: checked)", V,
             styleFlags, settings::cssChecking),
    enabledWhen(checkBox(css, u"EnableStyleAttSVGChecking",
                         u"&Check \"style\" attribute for SVG elements (default: enabled)", V, styleFlags,
                         settings::styleOnRequest),
                DependentGroup::css, {V, styleFlags, settings::cssChecking}),
    enabledWhen(checkBox(css, u"CSSInlineUnusedChecking",
                         u"Check for &unused inline classes, IDs, and type selectors (default: checked)", V, styleFlags,
                         settings::cssInlineUnusedChecking),
                DependentGroup::css, {V, styleFlags, settings::cssChecking}),
    // DOCTYPE Control: the list is filled on the page's first showing and read back on apply (the hooks).
    label(doctype, u"Label7", u"Validate HTML5 documents as (default: auto)", 0),
    choice(doctype, ControlKind::combo, u"DOCTYPEHTMLCombo", nullptr, V, u"DOCTYPE_HTML5", 0, doctypeItems,
           ControlRule::notLoaded),
    label(doctype, u"HTMLabel4",
          u"The validator chooses the standard to check a document against from its content and its DOCTYPE. This "
          u"page adds control over that choice based on the document's DOCTYPE."),
    // JSON Checker
    checkBox(json, u"JSONEnableInHTML", u"&Enable JSON checking in HTML documents (default: checked)", V, jsonFlags,
             settings::jsonChecking),
    // Message Output
    numberEdit(messageOutput, u"MaxWarningsEdit", u"MaxWarningsLabel", u"Maxim&um warnings (default: 30)", V,
               u"MaximumWarnings", 1, 9999, 4, ControlRule::digitsOnly | ControlRule::inRangeOnly),
    numberEdit(messageOutput, u"MaxErrorsEdit", u"MaxErrorsLabel", u"Ma&ximum errors (default: 20)", V,
               u"MaximumErrors", 1, 9999, 4, ControlRule::digitsOnly | ControlRule::inRangeOnly),
    label(messageOutput, u"ShowLabel", u"Show:", 0),
    checkBox(messageOutput, u"ShowWarnings", u"&Warning messages (default: checked)", V, outputFlags,
             settings::showWarnings),
    checkBox(messageOutput, u"ShowComments", u"C&omment messages (default: checked)", V, outputFlags,
             settings::showComments),
    checkBox(messageOutput, u"ShowMessages",
             u"&Non-error, non-warning, non-comment messages (regular messages) (default: checked)", V, outputFlags,
             settings::showRegularMessages),
    checkBox(messageOutput, u"ShowExtendedInfo", u"&Extended message info when available (default: checked)", V,
             outputFlags, settings::showExtendedInfo),
    checkBox(messageOutput, u"ChangeWarningsToErrors",
             u"Upgrade w&arning messages to error messages (default: unchecked)", V, flags250,
             settings::warningsToErrors),
    checkBox(messageOutput, u"EnableMessageFiltering",
             u"Enable message &filtering (with message IDs and text match) (default: checked)", V, outputFlags,
             settings::messageFiltering),
    checkBox(messageOutput, u"ShowLegacy", u"&Legacy messages (for supporting obsolete browsers)", V, outputFlags,
             settings::showLegacy),
    // Miscellaneous
    checkBox(miscellaneous, u"CheckHighASCII",
             u"Check for high &ASCII characters (over 127) (for non-Unicode documents) (default: unchecked)", V,
             flags40, settings::checkHighAscii),
    checkBox(miscellaneous, u"IgnoreTextInPercents", u"&Ignore text in <% ... %> (default: checked)", V, flags40,
             settings::ignoreTextInPercents),
    checkBox(miscellaneous, u"StrictComments",
             u"&Require comments be in <!-- ... --> syntax (<! ... > not allowed) (default: checked)", V, flags40,
             settings::strictComments),
    checkBox(miscellaneous, u"RequireLowercaseTags", u"Require lo&wercase tags and attributes (default: unchecked)", V,
             flags40, settings::requireLowercaseTags),
    checkBox(miscellaneous, u"StopAfterHtmlEndTag", u"&Stop checking the document after </html> (default: unchecked)",
             V, flags250, settings::stopAfterHtmlEndTag),
    checkBox(miscellaneous, u"Check128To159CheckBox",
             u"Check for characters &128-159 (for non-Unicode documents) (default: checked)", V, flags250,
             settings::check128To159),
    checkBox(miscellaneous, u"TryToRecoverFromMissingQuotes",
             u"&Try to recover from mismatched or missing quotes (default: unchecked)", V, flags250,
             settings::tryToRecoverFromMissingQuotes),
    checkBox(miscellaneous, u"ShowCommentWarnings",
             u"War&n when a <!-- --> comment contains '<' or '>' characters (default: unchecked)", V, outputFlags,
             settings::showCommentWarnings),
    checkBox(miscellaneous, u"EnableAngularJS", u"Enable Angular&JS support (default: checked)", V, flags3,
             settings::angularJsSupport),
    checkBox(miscellaneous, u"CheckUnicodeNFC", u"Check for &Unicode Normalization Form C (NFC) (default: unchecked)",
             V, flags250, settings::checkUnicodeNfc),
    checkBox(miscellaneous, u"CheckCodepointOver127",
             u"Check for &code points over 127 in Unicode documents (default: unchecked)", V, flags250,
             settings::checkCodepointOver127),
    // Mobile Messages
    checkBox(mobile, u"EnableMobileMessages", u"&Enable general mobile development messages (default: checked)",
             Group::mobile, topicFlags, settings::mobileChecking),
    label(mobile, u"Label9",
          u"Mobile messages offer additional checks, advice and help for websites targeted at mobile users, as well "
          u"as websites targeted at both mobile and desktop users."),
    // Search Engine
    checkBox(searchEngine, u"EnableSEMessages", u"&Enable general search engine (SEO) messages (default: checked)", SE,
             topicFlags, settings::searchEngineMessages),
    checkBox(searchEngine, u"EnableSEKeywordDensityMsg", u"Enable &keyword density message (default: checked)", SE,
             topicFlags, settings::keywordDensity),
    enabledWhen(checkBox(searchEngine, u"EnableSEVisualKeywordDisplay",
                         u"Enable the &visual keyword display in Batch Wizard reports (default: checked)", SE,
                         topicFlags, settings::keywordCloud),
                DependentGroup::keywordDensity, keywordDensityOn),
    label(searchEngine, u"KeywordDensityLabel", u"Keyword Density Message:", 0),
    enabledWhen(numberEdit(searchEngine, u"SEDensityMaxWordsEdit", u"SEDensityMaxWordsLabel",
                           u"&Maximum keywords listed in keyword density message (default: 20)", SE, u"KeywordMaxWords",
                           1, std::numeric_limits<int64_t>::max(), 4,
                           ControlRule::digitsOnly | ControlRule::unsignedNumber),
                DependentGroup::keywordDensity, keywordDensityOn),
    enabledWhen(memo(searchEngine, u"SEDensityExcludeWordsMemo", u"SEDensityExcludeLabel", u"E&xclude these words:", SE,
                     u"KeywordExcludelist", ControlRule::linesToCommaList),
                DependentGroup::keywordDensity, keywordDensityOn),
    label(searchEngine, u"HTMLabel2",
          u"More about search engine optimisation: https://www.tarnwickworks.example/brindle/seo.html"),
    // Security Messages
    checkBox(security, u"EnableSecurityMessages", u"&Enable general security messages (default: checked)",
             Group::security, topicFlags, settings::securityChecking),
    label(security, u"Label14",
          u"Security messages offer additional checks, advice and help for security issues including those related "
          u"to HTTP security headers (both missing and existing)."),
    // Spell Checking
    checkBox(spelling, u"EnableSpellCheckingCheckBox", u"&Enable misspelled words message (default: checked)", V,
             flags40, settings::spellChecking, ignored),
    enabledWhen(checkBox(spelling, u"CheckCommentSpellingCheckBox",
                         u"Chec&k spelling in HTML comments (<!-- text -->) (default: unchecked)", V, flags40,
                         settings::spellCheckHtmlComments),
                spell, spellingOn),
    enabledWhen(checkBox(spelling, u"WarningSpellingMessageCheckBox",
                         u"&Display misspelled words message as a warning instead of a comment (default: checked)", V,
                         flags40, settings::misspelledWordsAsWarning),
                spell, spellingOn),
    enabledWhen(checkBox(spelling, u"SpellingMessageWordCountBox",
                         u"Include the # of &times a word has been misspelled (default: checked)", V, flags40,
                         settings::showWordCounts),
                spell, spellingOn),
    enabledWhen(checkBox(spelling, u"SpellingMessageSortNumber",
                         u"&Sort words by number of occurrences instead of alphabetically (default: checked)", V,
                         flags40, settings::sortMisspelledWordsByCount),
                spell, spellingOn),
    enabledWhen(checkBox(spelling, u"CheckHashCommentsCheckBox",
                         u"Check spelling in '#' &comments (<!-- # text -->) (default: unchecked)", V, flags250,
                         settings::spellCheckHashComments),
                spell, {V, flags40, settings::spellChecking | settings::spellCheckHtmlComments}),
    enabledWhen(checkBox(spelling, u"EnableRepeatedWordCheckBox",
                         u"Enable &repeated words message (spell checking must be enabled) (default: checked)", V,
                         flags3, settings::repeatedWordsMessage, ignored),
                spell, spellingOn),
    enabledWhen(checkBox(spelling, u"WarningRepeatedWordMessageCheckBox",
                         u"Display repe&ated words message as a warning instead of a comment (default: checked)", V,
                         flags3, settings::repeatedWordsAsWarning, ignored),
                spell, spellingOn, repeatedWordsOn),
    enabledWhen(checkBox(spelling, u"SpellingMessageIgnoreInlineTags",
                         u"Ignore inline tags (like b, i, strong, em, font, etc.) in the middle of words (default: "
                         u"checked)",
                         V, flags3, settings::spellIgnoreInlineTags),
                spell, spellingOn),
    enabledWhen(checkBox(spelling, u"CheckCommentCSSSpellingCheckBox",
                         u"Check spelling in CSS comments (/* text */) (default: unchecked)", V, flags250,
                         settings::spellCheckCssComments),
                spell, spellingOn),
    enabledWhen(numberEdit(spelling, u"SpellingMessageMaxWords", u"SpellingMessageMaxWordsLabel",
                           u"Ma&ximum number of misspelled words to list (default: 50)", V,
                           u"MaxMisspelledWordsInMessage", 1, 9999, 4),
                spell, spellingOn),
    enabledWhen(textEdit(spelling, u"RepeatedWordsToAllowEdit", u"AllowRepeatedWordsLabel", u"Allow repeated w&ords", V,
                         u"RepeatedWordsAllow"),
                spell, spellingOn, repeatedWordsOn),
    button(spelling, u"MoreSpellingOptionsBtn", u"&More Spelling Options..."),
    label(spelling, u"Label5", u"Use to change dictionaries (and more)", 0),
    // Tag Options
    checkBox(tagOptions, u"TagRangeAlwaysValid",
             u"&Treat elements as if they are always in a valid location (not recommended) (default: unchecked)", V,
             flags40, settings::tagRangeAlwaysValid),
    checkBox(tagOptions, u"AllowSpacesAroundTags",
             u"&Allow spaces immediately before the '>' character as in <span > or <p > (default: checked)", V, flags40,
             settings::allowSpacesAroundTags),
    checkBox(tagOptions, u"FirstTagAnywhere", u"Tag&s with (first tag) can be anywhere (default: unchecked)", V,
             flags40, settings::firstTagAnywhere),
    checkBox(tagOptions, u"CollapseASP", u"Change <% ... %> i&n tags to '!ASP!' (default: checked)", V, flags40,
             settings::collapseAsp),
    checkBox(tagOptions, u"IgnoreTagsInASP",
             u"Ign&ore unknown tags in asp:* elements (useful for ASP.NET development) (default: checked)", V, flags250,
             settings::ignoreTagsInAsp),
    checkBox(tagOptions, u"IgnoreTagsWithColons", u"&Ignore tags with colons in their names (default: checked)", V,
             flags250, settings::ignoreTagsWithColons),
    checkBox(tagOptions, u"RequireOptionalClosingTags",
             u"R&equire optional end tags (required for well-formed documents) (default: unchecked)", V, flags40,
             settings::requireOptionalClosingTags),
    checkBox(tagOptions, u"XMLNoSpaceWarningCheckBox",
             u"&Warn if no space before '/' character for empty-element tags (default: unchecked)", V, flags40,
             settings::xmlNoSpaceWarning),
    checkBox(tagOptions, u"RequireQuickClose",
             u"For HTML (not XHTML) documents, &require empty element syntax (<br />) if no end tag (default: "
             u"unchecked)",
             V, flags40, settings::everyElementClosed),
    checkBox(tagOptions, u"XMLCompatibility",
             u"Allow e&mpty-element tags (like <br /> and <img ... />) (default: checked)", V, flags40,
             settings::xmlCompatibility),
    checkBox(tagOptions, u"EnableCustomElements", u"Enable c&ustom element support (default: checked)", V, flags250,
             settings::enableCustomElements),
};

// Shown by controlChanged when the user checks AllowMultiLineQuotes; the option itself is not
// refused.
constexpr const char16_t *multiLineQuotesTip =
    u"It is not recommended to allow multi-line quotes even though it is acceptable by HTML standards. This is "
    u"because 1) some browsers may not properly handle quoted strings containing line breaks, and 2) if a value is "
    u"improperly quoted (such as a missing quotation mark), then it may be more difficult to find the location of "
    u"the problem by examining the validator error messages.";

// Supplies the table above to the options dialog and adds the behaviour a row cannot express. It
// has no fields of its own: lasting state is in model_ (option words, marks, the loading flag),
// and the controls arrive with each call. Code that changes an option here must update both the
// model and the visible control, since they are set by separate calls. pageShown must have filled
// the DOCTYPE list before applying reads it, which a mark in the model records.
class ValidationPages final : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;
  const char16_t *name() const override { return validationPageSetName; }
  // The returned span points into the static table, so it stays valid for as long as the program
  // runs.
  std::span<const ControlRow> rows() const override { return validationRows; }

  // The list is filled once, when the DOCTYPE page first appears. Filling it again on a later
  // showing would set the selection back to the stored number and lose a choice the user has not
  // applied yet.
  void pageShown(PageId page, bool firstTime, bool, OptionsControls &controls) override {
    if (page == doctype && firstTime) fillDoctypeList(controls);
  }

  // The split list is derived from the text option behind RepeatedWordsToAllowEdit. If it were
  // kept after new text is read, the old words would go on being allowed.
  void read(OptionsControls &) override {
    // The allowed words are split again from the text on their first use.
    model_.working.validator.repeatedWordsList.clear();
  }

  // Carries the DOCTYPE choice from the combo to the option, since its row is marked notLoaded and
  // takes no part in the usual loading.
  void applying(OptionsControls &controls) override {
    // When the page was never shown the combo has no items from fillDoctypeList, so its text would
    // match no caption and overwrite the stored number with -1. Leaving early keeps the stored
    // number as it was.
    if (!(model_.marks & DialogMarks::doctypeListFilled)) return;
    const std::u16string text = controls.text(u"DOCTYPEHTMLCombo");
    // Stays -1 when the text equals none of the four captions.
    int64_t value = -1;
    // Compares the characters of the captions, not pointers. The loop has no early exit, which
    // does no harm because the captions differ and at most one can match; "Polyglot" gives 3.
    for (const ControlItem &item : doctypeItems)
      if (text == item.caption) value = item.value;
    model_.setNumber(V, u"DOCTYPE_HTML5", value);
  }

  // Reacts to one control by name, after its state has changed, so controls.checked(name) gives
  // the new state. The result is true for a name that has a branch here, even if the branch found
  // nothing to do, and false for all other names. Questions and tips are held back while the model
  // is loading, because a box set from stored options is not a decision by the user.
  bool controlChanged(std::u16string_view name, OptionsControls &controls) override {
    // The message boxes below get this window as their owner.
    const void *owner = controls.windowToken();
    // Keeps the rule that WCAG 2.2 is not on without 2.1: turning 2.1 off takes 2.2 with it, while
    // turning it on leaves 2.2 alone. There is no loading test, so the rule also holds for calls
    // made during a load.
    if (name == u"CheckWCAG21") {
      if (!controls.checked(name)) {
        // The bit and the box are changed together; with the box alone, the stored word would
        // still ask for 2.2 checks.
        model_.setBits(V, flags3, settings::checkWcag22, false);
        controls.setChecked(u"CheckWCAG22", false);
      }
    } else if (name == u"CheckWCAG22") {
      // The other half of the pair: turning 2.2 on brings 2.1 along, and turning it off leaves 2.1
      // as it is. Each branch acts on one direction only, 2.1 going off or 2.2 going on, so the
      // change one of them makes cannot set off the other.
      if (controls.checked(name)) {
        model_.setBits(V, flags3, settings::checkWcag21, true);
        controls.setChecked(u"CheckWCAG21", true);
      }
    } else if (name == u"CheckSection508" || name == u"EnableCLF20CheckBox") {
      // Both boxes share the same questions; this flag just selects the wording of the later
      // offer.
      const bool clfBox = name == u"EnableCLF20CheckBox";
      if (clfBox && model_.loading) return true;
      // Turning either option off asks nothing, and neither does a load that checks the box.
      if (controls.checked(name) && !model_.loading) {
        // The question appears only if the general bit is off, because the && stops before ask
        // otherwise. Answering No leaves the box the user checked as it is and still goes on to
        // the offer below.
        if (!model_.bitSet(V, flags250, settings::enableAccessibilityChecking) &&
            model_.ask({u"Brindle: Enable Accessibility Checking?",
                        u"This option requires general accessibility checking to be enabled. Enable it now?", u"",
                        dialog::MB_YESNO | dialog::MB_ICONQUESTION},
                       owner) == dialog::IDYES)
          turnOnAccessibility(controls);
        // Has to come after the first question, since wcag2AAOn looks at the accessibility bit.
        // With the WCAG 2.0 AA bits already stored, a Yes above completes the set and no second
        // question follows; after a No the offer is still made, and accepting it turns on general
        // checking too.
        offerWcag2AA(clfBox ? 1 : 2, controls);
      }
    } else if (name == u"CheckWCAG10") {
      // The controlsLoaded mark is tested besides the loading flag, so the advice waits until the
      // controls have been filled. The answer is not used: the box offers just OK, and WCAG 1.0
      // stays checked.
      if (controls.checked(name) && !model_.loading && (model_.marks & DialogMarks::controlsLoaded))
        model_.ask({u"Brindle: WCAG 1.0 Not Recommended",
                    u"It is recommended that WCAG 1.0 checking (which is superceded) be disabled in favor of WCAG "
                    u"2.0/2.1/2.2 accessibility checking.",
                    u"", dialog::MB_OK | dialog::MB_ICONINFORMATION},
                   owner);
    } else if (name == u"EnableWCAG2AAChecking_Section508" || name == u"EnableWCAG2AAChecking_CLF") {
      // The user pressed a button for this, so the function reports the result, including the case
      // that nothing had to be done.
      enableWcag2AA(true, controls);
    } else if (name == u"AllowMultiLineQuotes") {
      // Unchecking the box or loading a stored check mark brings up no tip.
      if (controls.checked(name) && !model_.loading)
        controls.showTip(multiLineQuotesTip, &model_.configuration.tipFlags, multiLineQuotesTipBit);
    } else if (name == u"MoreSpellingOptionsBtn") {
      // Without engine globals there is nothing to open the spelling options with, so the click
      // does nothing but still counts as handled.
      if (EngineGlobals *globals = engineGlobals()) openSpellingOptions(*globals);
    } else {
      // Reached before anything was changed, for names without a special rule here.
      return false;
    }
    return true;
  }

private:
  // The state is spread over two words: the general switch is in flags250, and the WCAG 2.0 switch
  // with its levels is in flags3. It is read from the model and not from the boxes, so the callers
  // must have stored their changes before asking.
  bool wcag2AAOn() {
    return model_.bitSet(V, flags250, settings::enableAccessibilityChecking) &&
           model_.bitSet(V, flags3, settings::checkWcag20 | wcag2LevelUpToAA);
  }

  // Does from code what a click on the Accessibility page's box would stand for: box, bit and
  // dependent rows. The bit is stored before the refresh so that the refresh sees the new options.
  // Used after a Yes in controlChanged and as the first step of enableWcag2AA.
  void turnOnAccessibility(OptionsControls &controls) {
    controls.setChecked(u"EnableAccessibilityChecking", true);
    model_.setBits(V, flags250, settings::enableAccessibilityChecking, true);
    model_.updateDependentControls(DependentGroup::accessibility, controls);
  }

  void fillDoctypeList(OptionsControls &controls) {
    // From here on applying reads the combo back. The mark lives in the model, with the dialog's
    // other marks, not in this object.
    model_.marks |= DialogMarks::doctypeListFilled;
    std::array<std::u16string, doctypeItems.size()> texts;
    // The captions are copied in table order, which makes a list position equal to an index into
    // doctypeItems; the search below depends on that.
    for (size_t i = 0; i < doctypeItems.size(); ++i) texts[i] = doctypeItems[i].caption;
    controls.setItems(u"DOCTYPEHTMLCombo", texts);
    const int64_t value = model_.number(V, u"DOCTYPE_HTML5");
    // A stored number outside the table, such as 7, finds no entry and leaves the list without a
    // selection.
    int32_t index = -1;
    // Searches by value instead of using the number as the position. The two agree today, 2 being
    // "XHTML5" at index 2, but the table may be reordered without breaking this.
    for (size_t i = 0; i < doctypeItems.size(); ++i)
      if (doctypeItems[i].value == value) index = static_cast<int32_t>(i);
    controls.setItemIndex(u"DOCTYPEHTMLCombo", index);
  }

  // The offer of WCAG 2.0 AA checking after Section 508 (kind 2) or CLF 2.0 (kind 1) was turned on.
  void offerWcag2AA(int kind, OptionsControls &controls) {
    // Nothing is offered during a load or when all the needed bits are already set, which can be
    // the case right after the caller turned on general accessibility.
    if (model_.loading || wcag2AAOn()) return;
    // Kind 1 picks the CLF sentence and any other value picks the Section 508 one.
    std::u16string text = kind == 1 ? u"CLF 2.0 sites should be compliant with WCAG 2.0 Level \"A\" and Level \"AA\" "
                                      u"checkpoints."
                                    : u"Section 508 checking is now based on WCAG 2.0 Level \"A\" and Level \"AA\" "
                                      u"checkpoints.";
    text += u" This checking is not currently enabled. Do you want to enable it now?";
    // The change is made without a report, because the user has just agreed to it in this box.
    if (model_.ask({u"Brindle: Enable WCAG 2.0 Level A and Level AA Checkpoints?",
                    u"Do you want to enable WCAG 2.0 Level A and Level AA checkpoints now?", text,
                    dialog::MB_YESNO | dialog::MB_ICONQUESTION},
                   controls.windowToken()) == dialog::IDYES)
      enableWcag2AA(false, controls);
  }

  // Turns on general accessibility, WCAG 2.0 and its levels A and AA; with report, says what it did.
  void enableWcag2AA(bool report, OptionsControls &controls) {
    // Kept for the two message boxes of the reporting path; the quiet path does not use it.
    const void *owner = controls.windowToken();
    // Tells the user why the button seems to do nothing. With report false this test is skipped,
    // but offerWcag2AA has then already returned if everything was on.
    if (report && wcag2AAOn()) {
      model_.ask({u"Brindle: Already Enabled", u"WCAG 2.0 AA checking is already enabled.", u"",
                  dialog::MB_OK | dialog::MB_ICONINFORMATION},
                 owner);
      return;
    }
    // Collected on the quiet path too, where it is simply dropped at the report test.
    std::u16string details;
    // Puts a comma between the parts but none before the first. It captures details by reference,
    // so the parts add up in one string.
    auto add = [&details](const char16_t *part) {
      if (!details.empty()) details += u", ";
      details += part;
    };
    // The three settings are tested one by one, so a setting that is already on is left alone and
    // the details can say which were changed and which were not.
    if (!model_.bitSet(V, flags250, settings::enableAccessibilityChecking)) {
      turnOnAccessibility(controls);
      add(u"general accessibility checking turned on");
    } else {
      add(u"general accessibility checking is already on");
    }
    // Only the WCAG 2.0 switch is turned on here; the 2.1 and 2.2 bits keep their values.
    if (!model_.bitSet(V, flags3, settings::checkWcag20)) {
      controls.setChecked(u"CheckWCAG20", true);
      // Must come before the refresh in the next step: the grouping box, the 2.1 and 2.2 boxes and
      // the level buttons are enabled by wcag20On, which tests this very bit, and would otherwise
      // stay grey.
      model_.setBits(V, flags3, settings::checkWcag20, true);
      model_.updateDependentControls(DependentGroup::accessibility, controls);
      add(u"WCAG 2.0/2.1 checking turned on");
    } else {
      add(u"WCAG 2.0/2.1 checking is already on");
    }
    if (!model_.bitSet(V, flags3, wcag2LevelUpToAA)) {
      // Adds the level bits without clearing others, so this function does not lower a level. The
      // radio group is not touched here; it is brought in line further down.
      model_.setBits(V, flags3, wcag2LevelUpToAA, true);
      add(u"WCAG 2.0/2.1 A/AA checking turned on");
    } else {
      add(u"WCAG 2.0/2.1 A/AA checking is already on");
    }
    // The word is read again after the steps above, so the buttons show the level as it now
    // stands. The mask removes the switches that share the word, such as checkWcag20, which would
    // otherwise spoil the exact comparison.
    const int64_t level = model_.number(V, flags3) & wcag2LevelMask;
    // Stays -1, no button selected, if the masked bits equal none of the three table values.
    int32_t index = -1;
    for (size_t i = 0; i < wcag2Levels.size(); ++i)
      if (wcag2Levels[i].value == level) index = static_cast<int32_t>(i);
    controls.setItemIndex(u"WCAG20ConformanceLevelGroup", index);
    // All options and controls are up to date at this point; what follows is just the message.
    if (!report) return;
    // Indexing is valid because each of the three tests above adds a part in both of its branches,
    // so details cannot be empty. A lower-case ASCII letter is moved to upper case: 'g' is 103,
    // and 103 - 97 + 65 gives 71, 'G'. Other characters pass unchanged.
    details[0] =
        static_cast<char16_t>(details[0] >= u'a' && details[0] <= u'z' ? details[0] - u'a' + u'A' : details[0]);
    // With only WCAG 2.0 itself off beforehand, the text reads "Details: General accessibility
    // checking is already on, WCAG 2.0/2.1 checking turned on, WCAG 2.0/2.1 A/AA checking is
    // already on."
    const std::u16string footer = u"Details: " + details + u".";
    model_.ask({u"Brindle: Enabled", u"WCAG 2.0 AA checking has been enabled.", u"",
                dialog::MB_OK | dialog::MB_ICONINFORMATION, footer},
               owner);
  }
};

} // namespace

// The class sits in the unnamed namespace, so other source files get a page set through this
// function. The caller owns the result and sees it as the base type; the model goes to the
// inherited constructor, and the hooks then reach the options through it.
std::unique_ptr<OptionsPageSet> makeValidationPages(OptionsDialogModel &model) {
  return std::make_unique<ValidationPages>(model);
}

} // namespace optionsdialog
