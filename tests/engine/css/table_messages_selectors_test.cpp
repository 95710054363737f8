// The messages of the selector, pseudo-class and pseudo-element, sheet, at-rule and property name checks that report
// through the CSS message table, through the engine library with the default configuration: each one's type, id,
// place, whole text and category as its row and sentences give it, in the settings that reach it.
#include <gtest/gtest.h>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::SheetRows;
using tabletest::plain, tabletest::extra, tabletest::legacy, tabletest::strict, tabletest::access,
    tabletest::extraAccess, tabletest::notes;

// Checks the messages given for selectors, at-rules, conditions, declarations and lexical problems
// by running one short sheet per row through the shared fixture. The class only names the suite;
// the work is in five tests, split by the part of the sheet that causes the message, and each
// passes its braced list directly to the inherited expectRows. The tests don't depend on one
// another, as gtest builds a new fixture object for each. The name after a row's opening brace
// tells which message, and often which added sentence, the row is there to cover.
class TableMessagesSelectors : public SheetRows {};

// The at-rule names, the block at-rules' support notes, the descriptors' notes, empty blocks and duplicate definitions.
TEST_F(TableMessagesSelectors, AtRules) {
  // Id 2014010304 serves three rows here: a missing name, an unknown at-rule and an unknown
  // at-rule inside @page, so the text has to tell them apart. The place depends on the check:
  // "@foo {}" marks the name with its @ sign, length 4, an empty block marks the two braces, as in
  // "p {}" at column 3, length 2, and the duplicate color row marks the second declaration at
  // column 17, not the first at 5. In the <urange> text, the escape in "00?\?" keeps two question
  // marks and the parenthesis from being read as a trigraph by compilers that still replace them.
  expectRows({
      {legacy, // svgFontDeprecated
       u"@font-face { font-family: a; src: url(a.svg) format(\"svg\") }",
       {2, 2019031400, 1, 35, 10,
        u"SVG fonts are deprecated and have poor browser support. Do not use them except to provide support for "
        u"legacy Safari and iOS browsers. This message is displayed only once.",
        u"Deprecated"}},
      {plain, // atRuleNoName
       u"@;",
       {1, 2014010304, 1, 1, 1,
        u"The @ at-rule is missing a name. This at-rule will be ignored.",
        u"General"}},
      {plain, // atRuleProprietary
       u"@-moz-foo {}",
       {2, 2014010303, 1, 1, 9,
        u"The @-moz-foo proprietary at-rule is not a recognized at-rule. This at-rule will be ignored.",
        u"General"}},
      {plain, // tailwindApplyIgnored
       u"@apply foo;",
       {4, 2024021901, 1, 1, 6,
        u"The @apply at-rule will be ignored. This message is displayed up to 3 times.",
        u"Tailwind CSS"}},
      {plain, // tailwindIgnored
       u"@tailwind base;",
       {4, 2024021900, 1, 1, 9,
        u"The @tailwind at-rule will be ignored.",
        u"Tailwind CSS"}},
      {plain, // scssAtRule
       u"@include foo;",
       {1, 2026021300, 1, 1, 8,
        u"The @include at-rule may be an SCSS at-rule. SCSS must be compiled to CSS before checking.",
        u"General"}},
      {plain, // atRuleUnknown
       u"@foo {}",
       {1, 2014010304, 1, 1, 4,
        u"Invalid or unknown CSS at-rule @foo. Is it misspelled? This at-rule will be ignored.",
        u"General"}},
      {plain, // atRuleUnknown pageOnlyMarginRules
       u"@page { @foo {} }",
       {1, 2014010304, 1, 9, 4,
        u"Invalid or unknown CSS at-rule @foo. The @page at-rule must not contain any at-rules except for margin "
        u"at-rules.",
        u"General"}},
      {legacy, // featureValuesSupport
       u"@font-feature-values Font One { @styleset { nice-style: 12; } }",
       {2, 2011101804, 1, 1, 20,
        u"The @font-feature-values at-rule is not supported by older browsers. This message is displayed only once.",
        u"General Compatibility"}},
      {legacy, // paletteValuesSupport
       u"@font-palette-values --a { font-family: a }",
       {2, 2022071800, 1, 1, 20,
        u"The @font-palette-values at-rule has limited support. This message is displayed only once.",
        u"General Compatibility"}},
      {legacy, // counterStyleSupport
       u"@counter-style a { system: cyclic; symbols: \"*\"; }",
       {2, 2014102003, 1, 1, 14,
        u"The @counter-style at-rule is not yet widely and fully supported. This message is displayed only once.",
        u"General Compatibility"}},
      {legacy, // propertyRuleSupport
       u"@property --a { syntax: \"<length>\"; inherits: false; initial-value: 0px }",
       {2, 2021073008, 1, 1, 9,
        u"The @property at-rule is gaining support but may not yet be widely supported. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {plain, // functionRuleSupport
       u"@function --a() { result: 1px }",
       {2, 2025051402, 1, 1, 9,
        u"The @function at-rule has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain, // viewportRuleSupport
       u"@viewport { width: device-width }",
       {2, 2021073004, 1, 1, 9,
        u"The @viewport at-rule is slated to be retired and has limited or no support in modern browsers. Avoid using "
        u"@viewport. This message is displayed only once.",
        u"Deprecated"}},
      {plain, // colorProfileSupport
       u"@color-profile --a { src: url(a.icc) }",
       {2, 2021073007, 1, 1, 14,
        u"The @color-profile at-rule currently has limited or no support in most modern browsers. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {plain, // positionTrySupport
       u"@position-try --a { top: 0 }",
       {2, 2024060400, 1, 1, 13,
        u"The @position-try at-rule (and other anchor positioning properties and features) are not yet widely "
        u"supported. This message is displayed only once.",
        u"General Compatibility"}},
      {access, // thinWeight
       u"@font-face { font-family: a; src: url(a.woff); font-weight: 100 }",
       {2, 2019031600, 1, 61, 3,
        u"Some people may have difficulty reading text with a low font-weight like 100 (thin/hairline), 200 (extra "
        u"light/ultra light), or any weight below 300, especially if the font has a low contrast color ratio. This "
        u"message is displayed up to 3 times.",
        u"General Accessibility"}},
      {notes, // thinWeightWcag
       u"@font-face { font-family: a; src: url(a.woff); font-weight: 100 }",
       {2, 2019031601, 1, 61, 3,
        u"Some people may have difficulty reading text with a low font-weight like 100 (thin/hairline), 200 (extra "
        u"light/ultra light), or any weight below 300, especially if the font has a low contrast color ratio. [AAA, "
        u"1.4.8]. This message is displayed up to 3 times.",
        u"WCAG 2.2 (Level AAA)"}},
      {plain, // expectedUnicodeRange
       u"@font-face { font-family: a; src: url(a.woff); unicode-range: foo }",
       {1, 2026012911, 1, 63, 3,
        u"Expected a valid <urange> value (like U+0001, U+0001-00ff, U+00?\?) here.",
        u"Bad Property Value"}},
      {plain, // expectedFontWeightDescriptor
       u"@font-face { font-family: a; src: url(a.woff); font-weight: foo }",
       {1, 2026012911, 1, 61, 3,
        u"Expected a \"[normal | bold | <number [1,1000]>]\" value here.",
        u"Bad Property Value"}},
      {plain, // emptyBlock
       u"p {}",
       {2, 2014102701, 1, 3, 2,
        u"This block is empty. This message is displayed up to 5 times.",
        u"Useless or Possibly Useless"}},
      {plain, // atRuleEmptyBlock
       u"@media print {}",
       {2, 2010020400, 1, 14, 2,
        u"This @media block is empty. This message is displayed up to 5 times.",
        u"Useless or Possibly Useless"}},
      {plain, // keyframesEmptyHides
       u"@keyframes a {}",
       {2, 2013032603, 1, 14, 2,
        u"This @keyframes block is empty. While this is valid, it may hide the keyframes of preceding animation "
        u"definitions with the same name. This message is displayed up to 5 times.",
        u"Useless or Possibly Useless"}},
      {extra, // duplicateDefinition
       u"p { color: red; color: blue }",
       {4, 1020715168, 1, 17, 5,
        u"[612] The \"color\" property has already been defined in this style rule. A property should only be defined "
        u"once per rule (unless defining them multiple times in order to support backward compatibility or "
        u"cascading). This message is displayed up to 3 times.",
        u"Duplicate Property Definitions"}},
  });
}

// The container, style and anchored queries' errors and the unknown media features.
TEST_F(TableMessagesSelectors, Conditions) {
  // For mixed operators, the first one sets what is expected and the later, different one is
  // marked. In "(min-width: 1px) and (max-width: 2px) or (color)" after @container, the first
  // condition fills columns 12 to 27, "and" 29 to 31 and the second condition 33 to 48, so "or" is
  // reported at column 50, length 2. The anchored() row shares id 2022120602 with the container
  // row, whereas the style() rows have ids of their own. The extra settings lengthen a message
  // without changing its id, as the two "foo" media feature rows show: same id and place, one more
  // sentence.
  expectRows({
      {plain, // containerNotMissing
       u"@container not {}",
       {1, 2022120601, 1, 12, 3,
        u"Missing <query-in-parens> after \"not\".",
        u"Parsing"}},
      {extra, // containerMixedAnd
       u"@container (min-width: 1px) and (max-width: 2px) or (color) {}",
       {1, 2022120602, 1, 50, 2,
        u"Expected \"and\" instead of \"or\" here. Note: When using both \"and\" and \"or\" operators, parentheses "
        u"must be used to define the order in which they apply (otherwise the condition is invalid and the whole rule "
        u"is ignored).",
        u"Parsing"}},
      {plain, // containerMixedOr
       u"@container (min-width: 1px) or (max-width: 2px) and (color) {}",
       {1, 2022120603, 1, 49, 3,
        u"Expected \"or\" instead of \"and\" here.",
        u"Parsing"}},
      {plain, // styleNotMissing
       u"@container style(not) {}",
       {1, 2023073101, 1, 18, 3,
        u"Missing <style-in-parens> after \"not\".",
        u"Parsing"}},
      {plain, // styleMixedAnd
       u"@container style((--a: 1) and (--b: 2) or (--c: 3)) {}",
       {1, 2023073103, 1, 40, 2,
        u"Expected \"and\" instead of \"or\" here.",
        u"Parsing"}},
      {plain, // styleMixedOr
       u"@container style((--a: 1) or (--b: 2) and (--c: 3)) {}",
       {1, 2023073104, 1, 39, 3,
        u"Expected \"or\" instead of \"and\" here.",
        u"Parsing"}},
      {plain, // anchoredMixedAnd
       u"@container anchored(fallback: --a) and anchored(fallback: --b) or anchored(fallback: --c) {}",
       {1, 2022120602, 1, 64, 2,
        u"Expected \"and\" instead of \"or\" here.",
        u"Parsing"}},
      {plain, // anchoredNotMissing
       u"@container anchored(not) {}",
       {1, 2025121700, 1, 21, 3,
        u"Missing <anchored-in-parens> after \"not\".",
        u"Parsing"}},
      {plain, // mediaFeatureUnknown
       u"@media (foo: 1) {}",
       {1, 2010020202, 1, 9, 3,
        u"Invalid or unknown media feature \"foo\".",
        u"General"}},
      {plain, // suggestName
       u"@media (min-widht: 1px) {}",
       {1, 2010020202, 1, 9, 9,
        u"Invalid or unknown media feature \"min-widht\". Should this be \"min-width\"?",
        u"General"}},
      {extra, // unknownMediaFeaturesIgnored
       u"@media (foo: 1) {}",
       {1, 2010020202, 1, 9, 3,
        u"Invalid or unknown media feature \"foo\". Browsers should ignore media queries that contain one or more "
        u"unknown media features.",
        u"General"}},
  });
}

// The unknown pseudo-classes and pseudo-elements with their suggestions, the pseudo-class arguments, unknown
// attributes and the position after "at".
TEST_F(TableMessagesSelectors, Selectors) {
  // Many unknown-name rows carry id -1, so they are told apart by text and place, not by id. The
  // place of a pseudo-class includes its colon: "p:foo" gives column 2, length 4, and "p::foo"
  // gives length 5. Empty parentheses count too, so ":matches" is 8 long as an unknown name but
  // ":matches()" is 10 with its own numbered message. Inside :not(), the inner selector is marked,
  // at column 7 for "p:not(:foo)". An attribute is marked without its bracket, at column 2, length
  // 3. For "circle at, red", the mark falls on the comma at column 48, straight after "at".
  expectRows({
      {plain, // positionAfterAt
       u"p { background-image: radial-gradient(circle at, red, blue) }",
       {1, 2020090802, 1, 48, 1,
        u"Expected a valid <position> after 'at', with possible error around here or after.",
        u"Parsing"}},
      {plain, // unknownPseudoClass
       u"p:foo { color: red }",
       {1, -1, 1, 2, 4,
        u"\":foo\" is not a valid or recognized CSS pseudo-class.",
        u"General"}},
      {plain, // suggestFirstChild
       u"p:first { color: red }",
       {1, -1, 1, 2, 6,
        u"Should this be \":first-child\" or \":first-of-type\"? \":first\" is not a valid or recognized CSS "
        u"pseudo-class.",
        u"General"}},
      {plain, // suggestFocusVisible
       u"p:focus-ring { color: red }",
       {1, -1, 1, 2, 11,
        u"Should this be \":focus-visible\"? \":focus-ring\" is not a valid or recognized CSS pseudo-class.",
        u"General"}},
      {plain, // suggestFullscreen
       u"p:full-screen { color: red }",
       {1, -1, 1, 2, 12,
        u"Should this be \":fullscreen\" without a dash character? \":full-screen\" is not a valid or recognized CSS "
        u"pseudo-class.",
        u"General"}},
      {plain, // suggestLastChild
       u"p:last { color: red }",
       {1, -1, 1, 2, 5,
        u"Should this be \":last-child\" or \":last-of-type\"? \":last\" is not a valid or recognized CSS "
        u"pseudo-class.",
        u"General"}},
      {plain, // suggestNthChild
       u"p:nth { color: red }",
       {1, -1, 1, 2, 4,
        u"Should this be \":nth-child()\", \":nth-last-child()\", \":nth-of-type()\", or \":nth-last-of-type()\"? "
        u"\":nth\" is not a valid or recognized CSS pseudo-class.",
        u"General"}},
      {plain, // suggestMatches
       u"p:matches { color: red }",
       {1, -1, 1, 2, 8,
        u"Should this be \":matches(...)\" with parenthesis?",
        u"General"}},
      {plain, // suggestVisited
       u"a:visit { color: red }",
       {1, -1, 1, 2, 6,
        u"Should this be \":visited\"? \":visit\" is not a valid or recognized CSS pseudo-class.",
        u"General"}},
      {strict, // proprietaryPseudoClassStrict
       u"p:-foo-bar { color: red }",
       {1, -1, 1, 2, 9,
        u"\":-foo-bar\" looks like a proprietary CSS pseudo-class or pseudo-element but this is not allowed when "
        u"doing a standards-compliant check.",
        u"Not Standards-compliant"}},
      {plain, // notArgumentInvalidates
       u"p:not(:foo) { color: red }",
       {1, -1, 1, 7, 4,
        u"\":foo\" is not a valid or recognized CSS pseudo-class. Note that if any selector passed to :not() is "
        u"invalid or not supported then the whole rule will be invalidated. This can be overcome using :is().",
        u"General"}},
      {extra, // pseudoIndex
       u"p:foo { color: red }",
       {1, -1, 1, 2, 4,
        u"\":foo\" is not a valid or recognized CSS pseudo-class. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference for an index of pseudo-classes, pseudo-elements, "
        u"and more.",
        u"General"}},
      {extra, // unknownPseudoElement doubleColonOnlyElements
       u"p::foo { color: red }",
       {1, -1, 1, 2, 5,
        u"\"::foo\" is not a valid or recognized CSS pseudo-element. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference for an index of pseudo-classes, pseudo-elements, "
        u"and more. Note: Only pseudo-elements and not pseudo-classes may use the CSS3 double colon syntax.",
        u"General"}},
      {plain, // suggestPlaceholder
       u"input::input-placeholder { color: red }",
       {1, -1, 1, 6, 19,
        u"\"::input-placeholder\" is not a valid or recognized CSS pseudo-element. Should this be \"::placeholder\", "
        u"\"::-webkit-input-placeholder\", or \"::-ms-input-placeholder\"?",
        u"General"}},
      {strict, // proprietaryPseudoElementStrict
       u"p::-webkit-foo-bar { color: red }",
       {1, -1, 1, 2, 17,
        u"\"::-webkit-foo-bar\" looks like a proprietary CSS pseudo-element but this is not allowed when doing a "
        u"standards-compliant check.",
        u"Not Standards-compliant"}},
      {plain, // unknownAttributeSelector
       u"[foo] { color: red }",
       {2, 118, 1, 2, 3,
        u"The \"foo\" attribute is not a recognized attribute. Is it misspelled? This message is displayed up to 3 "
        u"times.",
        u"General"}},
      {plain, // complexListArgumentIs
       u"p:is() { color: red }",
       {1, 2019022102, 1, 2, 5,
        u"The \":is()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument.",
        u"General"}},
      {plain, // complexListArgumentMatches
       u"p:matches() { color: red }",
       {1, 2018110802, 1, 2, 10,
        u"The \":matches()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument.",
        u"General"}},
      {plain, // complexListArgumentPast
       u"p:past() { color: red }",
       {1, 2021081305, 1, 2, 7,
        u"The \":past()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument.",
        u"General"}},
      {plain, // complexListArgumentCurrent
       u"p:current() { color: red }",
       {1, 2021081306, 1, 2, 10,
        u"The \":current()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument.",
        u"General"}},
      {plain, // complexListArgumentFuture
       u"p:future() { color: red }",
       {1, 2021081307, 1, 2, 9,
        u"The \":future()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument.",
        u"General"}},
  });
}

// The unknown property names and their hints, the expected-value suggestion, the reference notes and the emoji note.
TEST_F(TableMessagesSelectors, Declarations) {
  // The radial-gradient sheet here is also used by the Selectors test under the same settings: one
  // fault gives a message at the comma, column 48, and another over the whole function, column 23,
  // length 16 + 20 + 1 = 37. A row therefore describes one of the messages its sheet can give.
  // Some value faults are placed on the name, not the value: "p { width: 10 }" reports column 5,
  // length 5. A missing name has nothing to cover, so "p { : red }" expects length 0 at column 5.
  // The two emoji rows share an id and differ by the detail that extraAccess adds.
  expectRows({
      {plain, // unrecognizedName
       u"p { foo: 1 }",
       {1, -1, 1, 5, 3,
        u"The \"foo\" property is not a recognized property. Is it misspelled?",
        u"General"}},
      {plain, // suggestProperty
       u"p { colr: red }",
       {1, -1, 1, 5, 4,
        u"The \"colr\" property is not a recognized property. Should this property be \"color\"?",
        u"General"}},
      {plain, // importantInPropertyName
       u"p { color!important: red }",
       {1, -1, 1, 5, 15,
        u"The \"color!important\" property is not a recognized property. Is \"!important\" misplaced or is there a "
        u"misplaced semicolon before \"!important\"? The \"!important\" declaration must be placed at the end of the "
        u"property value, immediately before the semicolon, or it will have no effect (although space characters "
        u"before the semicolon are allowed).",
        u"General"}},
      {strict, // ieHackName
       u"p { _color: red }",
       {1, -1, 1, 5, 6,
        u"The \"_color\" property is not a recognized property. Is this an IE hack? Some IE hacks prepend '_', '*', "
        u"or '#' characters to property names resulting in invalid CSS. Such hacks should be avoided whenever "
        u"possible and should never be used in documents that must be fully standards-compliant.",
        u"General"}},
      {plain, // customPropertyNotHere
       u"@font-face { --a: 1 }",
       {1, -1, 1, 14, 3,
        u"Custom properties (variables) are not valid here.",
        u"General"}},
      {plain, // suggestAfterElement
       u"p { after: 1 }",
       {1, -1, 1, 5, 5,
        u"The \"after\" property is not a recognized property. Should the ::after pseudo-element be used instead?",
        u"General"}},
      {plain, // suggestBeforeElement
       u"p { before: 1 }",
       {1, -1, 1, 5, 6,
        u"The \"before\" property is not a recognized property. Should the ::before pseudo-element be used instead?",
        u"General"}},
      {plain, // expectedProperty
       u"p { : red }",
       {1, -1, 1, 5, 0,
        u"Expected a style property here. Check syntax.",
        u"Parsing"}},
      {plain, // propertyNotAccepted suggestTextTransform
       u"@page { transform: none }",
       {1, -1, 1, 9, 9,
        u"The \"transform\" property is not valid or accepted here. Should this property be \"text-transform\"?",
        u"General"}},
      {plain, // srcOnlyInFontFace
       u"p { src: url(a) }",
       {1, -1, 1, 5, 3,
        u"The \"src\" property is not valid or accepted here. This property should only be used in an @font-face or "
        u"@color-profile at-rule.",
        u"General"}},
      {plain, // suggestPropertyAtRule
       u"p { font-display: swap }",
       {1, -1, 1, 5, 12,
        u"The \"font-display\" property is not valid or accepted here. Should this property be in an @font-face "
        u"at-rule?",
        u"General"}},
      {plain, // varAsName
       u"p { var(--a): 1 }",
       {1, -1, 1, 5, 8,
        u"The var() function cannot be used here (i.e. as a property name).",
        u"General"}},
      {plain, // forAtRules
       u"@font-face { foo: 1 }",
       {1, -1, 1, 14, 3,
        u"The \"foo\" descriptor is not a recognized descriptor for @font-face at-rules. Is it misspelled?",
        u"General"}},
      {plain, // viewportDropsProperties
       u"@viewport { foo: 1 }",
       {1, -1, 1, 13, 3,
        u"The \"foo\" property is not a recognized property for @viewport at-rules. Is it misspelled? Note: In "
        u"@viewport rules, properties using the \"inherit\" keyword and properties that are not allowed will be "
        u"dropped.",
        u"General"}},
      {plain, // suggestCenter
       u"p { text-align: centre }",
       {1, 2012111400, 1, 17, 6,
        u"Should this be \"center\" instead of \"centre\"?",
        u"General"}},
      {plain, // refMissingValue
       u"p { color: }",
       {1, -1, 1, 5, 5,
        u"The \"color\" property is missing a value. This value can be \"<color>\".",
        u"Bad Property Value"}},
      {plain, // missingUnitHint
       u"p { width: 10 }",
       {1, -1, 1, 5, 5,
        u"The value of the \"width\" property is invalid. Is there a missing unit like \"em\" or \"px\"?",
        u"Bad Property Value"}},
      {plain, // functionSyntaxInvalid functionSyntax
       u"p { background-image: radial-gradient(circle at, red, blue) }",
       {1, 2014120203, 1, 23, 37,
        u"The radial-gradient() syntax is invalid. The syntax for radial-gradient() is radial-gradient( [ "
        u"<radial-gradient-syntax> ] ). Check the arguments of radial-gradient() before use.",
        u"General"}},
      {extra, // valueCanBe
       u"@font-face { font-family: a; src: url(a.woff); font-style: foo }",
       {1, -1, 1, 48, 10,
        u"The value of the \"font-style\" descriptor is invalid. This value can be \"auto | normal | italic | left | "
        u"right | oblique [ <angle [-90deg,90deg]>{1,2} ]?\". This @font-face descriptor sets the style, normal, "
        u"italic or oblique, of the font face.",
        u"Bad Property Value"}},
      {access, // emojiAccessibility
       u"p { font-variant-emoji: emoji }",
       {4, 2023032803, 1, 25, 5,
        u"Consider the impact of emojis on accessibility. This message is displayed only once.",
        u"General Accessibility"}},
      {extraAccess, // emojiAccessibilityDetail
       u"p { font-variant-emoji: emoji }",
       {4, 2023032803, 1, 25, 5,
        u"Consider the impact of emojis on accessibility. This includes how screen readers handle them, contrast with "
        u"the background, and usage (i.e. don't use emojis to replace words). Keep in mind that the meaning of emojis "
        u"may be unclear (especially for uncommon ones), and meanings may differ among cultures and geographies. "
        u"Visit https://developer.mozilla.org/en-US/docs/Web/CSS/font-variant-emoji#accessibility for more "
        u"information. This message is displayed only once.",
        u"General Accessibility"}},
  });
}

// The lexical problems and the comments.
TEST_F(TableMessagesSelectors, Lexer) {
  expectRows({
      {plain, // lexUnclosedString
       u"p { content: \"abc }",
       {1, 2014102000, 1, 15, 1,
        u"Found a quoted string with a start quotation mark (\") but the matching end quotation mark was not found. "
        u"Is it missing or misplaced?",
        u"Parsing"}},
      {plain, // lexUnclosedGroup
       u"p { width: calc(1px }",
       {1, 2019070606, 1, 16, 1,
        u"Cannot find the right parenthesis for this function. Check for mismatched and missing parentheses and other "
        u"syntax errors.",
        u"Parsing"}},
      {plain, // lexUnclosedGroup
       u"p { width: foo(1px }",
       {1, 2019070606, 1, 15, 1,
        u"Cannot find the right parenthesis for this function. Check for mismatched and missing parentheses and other "
        u"syntax errors.",
        u"Parsing"}},
      {plain, // nestedCommentStart
       u"/* a /* b */ p { color: red }",
       {2, 2004060300, 1, 6, 2,
        u"Found what looks like the start of a nested comment. Nested comments are invalid and can cause problems. "
        u"This message is displayed up to 3 times.",
        u"Parsing"}},
      {extra, // commentClosesAtFirstEnd
       u"/* a /* b */ p { color: red }",
       {2, 2004060300, 1, 6, 2,
        u"Found what looks like the start of a nested comment. Nested comments are invalid and can cause problems. "
        u"The first instance of '*/' that follows an instance of '/*' closes the comment. This message is displayed "
        u"up to 3 times.",
        u"Parsing"}},
      {plain, // doubleSlashComment
       u"// c\np { color: red }",
       {1, 2026012945, 1, 1, 2,
        u"Trying to specify a comment? In CSS, to specify a comment, use only the /* comment */ format.",
        u"Parsing"}},
      {plain, // doubleSlashComment
       u"p { color: red } // c",
       {1, 2026012945, 1, 18, 2,
        u"Trying to specify a comment? In CSS, to specify a comment, use only the /* comment */ format.",
        u"Parsing"}},
  });
}

} // namespace
