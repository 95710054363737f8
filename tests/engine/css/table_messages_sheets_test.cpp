// The worded messages of the sheet parser, the rule checks, media queries and features, pseudo parts and property
// notes that report through the CSS message table, through the engine library with the default configuration: each
// one's type, id, place and text as its row gives it, in the settings (standards-compliant mode, extended information,
// the legacy and accessibility notes, WCAG) that reach it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

struct Mode {
  bool strict = false; // a job in standards-compliant mode
  bool extra = false;  // extended information
  bool notes = false;  // the legacy compatibility notes and accessibility checks
  bool wcag = false;   // with WCAG checks of every level
};

constexpr Mode plain{}, extra{false, true}, notes{false, false, true, true}, extraNotes{false, true, true, true};
constexpr Mode access{false, false, true}, extraAccess{false, true, true};
constexpr Mode strict{true}, strictNotes{true, false, true, true}, strictExtra{true, true},
    strictExtraNotes{true, true, true, true};

struct Row {
  Mode mode;
  const char16_t *css;
  Msg expected; // type, id, line, column, length, text
};

class TableMessagesSheets : public csstest::CssCheck {
protected:
  void expectRows(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
      api.setFlag(configuration, 1001, 0x200, row.mode.extra ? 1 : 0);
      api.setFlag(configuration, 1001, 0x800, row.mode.notes ? 1 : 0);
      api.setFlag(configuration, 1021, 0x100000, row.mode.notes ? 1 : 0);
      for (const uint32_t bit : {1u, 4u, 8u, 512u}) api.setFlag(configuration, 1035, bit, row.mode.wcag ? 1 : 0);
      const auto messages = check(row.css, [&](int64_t job) {
        api.setInteger(job, 5001, 10);
        if (row.mode.strict) api.setInteger(job, 5004, 6); // standards-compliant mode
      });
      EXPECT_TRUE(markuptest::hasMessage(messages, row.expected)) << u16::toUtf8(row.css) << "\n"
                                                                  << markuptest::describe(messages);
    }
  }
};

// The vendor-prefixed and non-standard property notes, with and without standards-compliant mode.
TEST_F(TableMessagesSheets, PropertyNotes) {
  expectRows({
      {strict, // khtmlObsoleteStrict
       u"a { -khtml-opacity: 1 }",
       {1, 2026012901, 1, 5, 14,
        u"The proprietary Konqueror property \"-khtml-opacity\" is obsolete (this is an error when in "
        u"standards-compliant mode)."}},
      {plain, // khtmlObsolete
       u"a { -khtml-opacity: 1 }",
       {2, -1, 1, 5, 14,
        u"All proprietary \"-khtml-\" Konqueror properties (like \"-khtml-opacity\") are considered obsolete and "
        u"should probably be removed. This message is displayed up to 3 times."}},
      {strictNotes, // webkitObsoleteStrict
       u"a { -webkit-text-combine: horizontal }",
       {1, 2026012902, 1, 5, 20,
        u"The \"-webkit-text-combine\" proprietary vendor prefixed property is now considered obsolete (this is an "
        u"error when in standards-compliant mode). Use \"text-combine-upright\" instead."}},
      {notes, // webkitObsolete
       u"a { -webkit-text-combine: horizontal }",
       {2, -1, 1, 5, 20,
        u"The \"-webkit-text-combine\" vendor prefixed property is now considered obsolete and/or useless. Use "
        u"\"text-combine-upright\" instead. This message is displayed up to 3 times."}},
      {strictNotes, // propertyNotStandard
       u"a { float-edge: margin-box }",
       {1, 2019070541, 1, 5, 10, u"The \"float-edge\" property is not standards-compliant."}},
  });
}

// The WebKit media features (each with its id in standards-compliant mode), the orientation note and a comparison with white space.
TEST_F(TableMessagesSheets, MediaFeatures) {
  expectRows({
      {notes, // webkit3d
       u"@media (-webkit-transform-3d) { p { color: red } }",
       {2, 2020072203, 1, 9, 20,
        u"While the \"-webkit-transform-3d\" media feature is currently supported by most browsers, it is still "
        u"recommended to use an @supports feature query instead. This message is displayed up to 3 times."}},
      {strictNotes, // webkit3dStrict
       u"@media (-webkit-transform-3d) { p { color: red } }",
       {1, 2022121005, 1, 9, 20,
        u"While the \"-webkit-transform-3d\" media feature is currently supported by most browsers, it is still "
        u"recommended to use an @supports feature query instead. This message is displayed up to 3 times."}},
      {notes, // webkit2d
       u"@media (-webkit-transform-2d) { p { color: red } }",
       {2, 2020072202, 1, 9, 20,
        u"The \"-webkit-transform-2d\" media feature is non-standard and has limited browser support. Use the "
        u"@supports (transform) feature query instead. This message is displayed up to 3 times."}},
      {strictNotes, // webkit2dStrict
       u"@media (-webkit-transform-2d) { p { color: red } }",
       {1, 2022121004, 1, 9, 20,
        u"The \"-webkit-transform-2d\" media feature is non-standard and has limited browser support. Use the "
        u"@supports (transform) feature query instead. This message is displayed up to 3 times."}},
      {notes, // webkitTransition
       u"@media (-webkit-transition) { p { color: red } }",
       {2, 2020072200, 1, 9, 18,
        u"The \"-webkit-transition\" media feature is non-standard and has limited browser support. Use the @supports "
        u"(transition) feature query instead. This message is displayed up to 3 times."}},
      {strictNotes, // webkitTransitionStrict
       u"@media (-webkit-transition) { p { color: red } }",
       {1, 2022121003, 1, 9, 18,
        u"The \"-webkit-transition\" media feature is non-standard and has limited browser support. Use the @supports "
        u"(transition) feature query instead. This message is displayed up to 3 times."}},
      {notes, // orientationLock
       u"@media (orientation: portrait) { p { color: red } }",
       {2, 2019042500, 1, 9, 11,
        u"The \"orientation\" media feature is sometimes used to lock the display orientation. Avoid locking the "
        u"display orientation and ensure that content is operable in either orientation. [AA, 1.3.4]. This message is "
        u"displayed only once."}},
      {notes, // comparisonSpace
       u"@media (width < = 600px) { p { color: red } }",
       {1, 2026012909, 1, 15, 3, u"No whitespace is allowed between \"<\" and \"=\"."}},
  });
}

// Pseudo-class arguments, the colon syntax, vendor and obsolete pseudo-elements (the obsolete one raised with its own id in standards-compliant mode) and pseudo-elements inside :not(), :is() and :where().
TEST_F(TableMessagesSheets, PseudoParts) {
  expectRows({
      {notes, // notArgument
       u"p:not() { color: red }",
       {1, 2010011900, 1, 2, 6,
        u"The \":not()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument."}},
      {notes, // twoColonSyntax
       u"p:selection { color: red }",
       {1, 2019070549, 1, 2, 10, u"The \":selection\" pseudo-element must use the two colon syntax \"::selection\"."}},
      {notes, // mozPseudoElement
       u"p::-moz-focusring { color: red }",
       {1, 2013120906, 1, 2, 16,
        u"Should this be \":-moz-focusring\" (with one colon) instead? The proprietary Mozilla pseudo-element "
        u"\"-moz-focusring\" is not recognized as a valid Mozilla pseudo-element extension."}},
      {notes, // msPseudoElement
       u"p::-ms-foo { color: red }",
       {1, 2013120905, 1, 2, 9,
        u"The proprietary Microsoft pseudo-element \"-ms-foo\" is not recognized as a valid Microsoft pseudo-element "
        u"extension. The recognized Microsoft pseudo-elements are: -ms-backdrop, -ms-browse, -ms-check, -ms-clear, "
        u"-ms-expand, -ms-fill, -ms-fill-lower, -ms-fill-upper, -ms-input-placeholder, -ms-reveal, -ms-thumb, "
        u"-ms-ticks-after, -ms-ticks-before, -ms-tooltip, -ms-track, -ms-value."}},
      {notes, // oneColonSyntax
       u"p::hover { color: red }",
       {1, 2019070551, 1, 2, 7,
        u"The \":hover\" pseudo-class must use the one colon syntax (:hover). The two colon syntax is only for "
        u"pseudo-elements. "}},
      {notes, // pseudoElementObsolete
       u"p::alternate { color: red }",
       {2, 2026021203, 1, 2, 11,
        u"The \"::alternate\" pseudo-element is obsolete and is unlikely to work in modern browsers. This message is "
        u"displayed up to 3 times."}},
      {strictNotes, // pseudoElementObsoleteRaised
       u"p::alternate { color: red }",
       {1, 2026021204, 1, 2, 11,
        u"The \"::alternate\" pseudo-element is obsolete and is unlikely to work in modern browsers. This message is "
        u"displayed up to 3 times."}},
      {notes, // pseudoElementInNot
       u"p:not(::before) { color: red }",
       {1, 2026012907, 1, 7, 8,
        u"The \"::before\" pseudo-element is contained in a \":not()\" pseudo-class. Pseudo-elements are not valid in "
        u"\":not()\"."}},
      {notes, // pseudoElementInIs
       u"p:is(::before) { color: red }",
       {1, 2026012906, 1, 6, 8, u"Pseudo-elements like \"::before\" are not valid within \":is()\"."}},
      {notes, // pseudoElementInWhere
       u"p:where(::before) { color: red }",
       {1, 2026012908, 1, 9, 8, u"Pseudo-elements like \"::before\" are not valid within \":where()\"."}},
      {extraNotes, // notListContents
       u"p:not() { color: red }",
       {1, 2010011900, 1, 2, 6,
        u"The \":not()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
        u"<complex-selector-list>) as an argument. Note that the list must not contain another negation selector or a "
        u"pseudo-element. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/:not for more information."}},
      {extraNotes, // twoColonsDifferentiate
       u"p:selection { color: red }",
       {1, 2019070549, 1, 2, 10,
        u"The \":selection\" pseudo-element must use the two colon syntax \"::selection\". CSS3 (and above) "
        u"pseudo-elements must use the two colon syntax to differentiate them from pseudo-classes."}},
  });
}

// The sheet parser's messages on blocks, braces and stray characters.
TEST_F(TableMessagesSheets, SheetParser) {
  expectRows({
      {access, // pageBlockMissing
       u"@page :first ]",
       {1, 2019070611, 1, 15, 1, u"Expected a declaration block for @page here. Is it missing or misplaced?"}},
      {notes, // extraLeftBrace
       u"@media screen { { p { top: 0 } } }",
       {1, 2024021301, 1, 17, 1, u"Extra or misplaced left curly brace ('{') found."}},
      {notes, // blockStartHere
       u"@media screen ) p { color: red }",
       {1, 2019070610, 1, 15, 1,
        u"Expected a left curly brace ('{') to start a block for @media here. Is this an extra or misplaced right "
        u"parenthesis (')')?"}},
      {notes, // blockStartMissingMedia
       u"@media screen",
       {1, 2019070609, 1, 14, -1,
        u"Expected a left curly brace ('{') to start a block for @media here. Is the block missing or misplaced? The "
        u"@media at-rule has the following syntax: @media <media-query-list> { <stylesheet> }."}},
      {notes, // blockStartMissingContainer
       u"@container x",
       {1, 2019070609, 1, 13, -1,
        u"Expected a left curly brace ('{') to start a block for @container here. Is the block missing or misplaced? "
        u"The @container at-rule has the following syntax: @container <container-condition> { <stylesheet> }."}},
      {notes, // noSelectors
       u"{ color: red }",
       {1, 2014100211, 1, 3, 11, u"Cannot find any selectors for this CSS declaration block."}},
      {access, // strayRightBrace
       u"@media screen { p } }",
       {1, 2019070616, 1, 21, 1,
        u"Found an extra or misplaced right curly brace. A missing left curly brace could also cause this error (check "
        u"previous error messages)."}},
      {notes, // straySemicolon
       u"p { color: red } ;",
       {1, 2019070615, 1, 18, 1, u"Found an extra or misplaced semicolon."}},
      {access, // propertyAsSelector
       u"@media screen ] p { color: red }",
       {1, 2010020304, 1, 21, 5, u"Is this the CSS property \"color\" where a selector should be?"}},
      {access, // missingBlock
       u"@page :first ]",
       {1, 2019070614, 1, 7, 8,
        u"Cannot find the declaration block for this selector or at-rule. A declaration block must follow a "
        u"selector."}},
      {notes, // rightBraceUnmatched
       u"p { color: red",
       {1, 2019070613, 1, 3, 1,
        u"Cannot find the matching right (end) curly brace ('}') for this block. Is the right curly brace missing, "
        u"misplaced, or commented out?"}},
      {access, // blockEndExpected
       u"@font-face { p }",
       {1, 2019070612, 1, 17, -1,
        u"Expected a right curly brace ('}') to end a block for @font-face here. Is it missing or misplaced?"}},
      {access, // leftBraceCustomProperty
       u"@media screen { --x: 1 }",
       {1, 2024040102, 1, 17, 6, u"This looks like a misplaced CSS custom property (variable) declaration."}},
      {access, // leftBraceMissing
       u"@media screen { p } }",
       {1, 2024040102, 1, 17, 1,
        u"Cannot find a left curly brace for this style rule. Is it missing or misplaced? Style declarations must be "
        u"within declaration blocks that begin with a left curly brace ({), like in \"h1 {color: red;}\"."}},
      {notes, // nestingTooDeep
       u"p { a { b { c { d { e { f { g { h { i { j { k { l { m { n { o { p { q { r { s { t { u { v { w { x { y { z { "
       u"aa { bb { cc { dd { ee { ff { gg { top: 0 } } } } } } } } } } } } } } } } } } } } } } } } } } } } } } } } }",
       {1, 2026121901, 1, 134, -1,
        u"The style rules are nested too deeply to be checked (more than 32 levels). The rest of this text is not "
        u"checked."}},
      {extraNotes, // selectorPrecedesBlock
       u"{ color: red }",
       {1, 2014100211, 1, 3, 11,
        u"Cannot find any selectors for this CSS declaration block. A selector must precede a CSS declaration block, "
        u"like in \"h1 {color: red;}\". \"h1\" is the selector and \"{color: red;}\" is the CSS declaration block."}},
      {extraNotes, // semicolonsTerminate
       u"p { color: red } ;",
       {1, 2019070615, 1, 18, 1,
        u"Found an extra or misplaced semicolon. Semicolons should only be used to terminate a declaration like in "
        u"\"color: red;\"."}},
      {extraAccess, // blockFollowsSelectorExample
       u"@page :first ]",
       {1, 2019070614, 1, 7, 8,
        u"Cannot find the declaration block for this selector or at-rule. A declaration block must follow a selector, "
        u"like in \"h1 {color: red;}\". \"h1\" is the selector and \"{color: red;}\" is the declaration block."}},
      {extraNotes, // declarationsInBraces
       u"p { color: red",
       {1, 2019070613, 1, 3, 1,
        u"Cannot find the matching right (end) curly brace ('}') for this block. Style declarations must be enclosed "
        u"in curly braces, like in \"h1 {color: red;}\". Is the right curly brace missing, misplaced, or commented "
        u"out?"}},
  });
}

// Selector lists, nesting under an id list and the colour pairs: a style note without accessibility checks, a row each with accessibility checks without and with WCAG.
TEST_F(TableMessagesSheets, RuleChecks) {
  expectRows({
      {notes, // invalidSelectorInList
       u"p, :foo { color: red }",
       {2, 2010010500, 1, 1, -1,
        u"At least one of the selectors in this selector list is invalid. This invalidates the entire style rule which "
        u"results in the entire style rule being dropped (and therefore ignored)."}},
      {notes, // nestingUnderIdList
       u"#a, .b { & p { color: red } }",
       {2, 2024021600, 1, 10, -1,
        u"Note that nesting with parent IDs and selector lists can lead to very high specificity selectors due to the "
        u"use of browser :is() wrapping. This message is displayed up to 3 times."}},
      {plain, // backgroundNoColor
       u"p { background-color: red }",
       {4, 1020715166, 1, 5, 16,
        u"When a background color is defined, consider also defining a foreground color (by using the \"color\" "
        u"property). This message is displayed up to 5 times."}},
      {plain, // colorNoBackground
       u"p { { color: red } }",
       {4, 1020715167, 1, 7, 5,
        u"When a foreground color is defined, consider also defining a background color (by using the \"background\" "
        u"or \"background-color\" property). This message is displayed up to 5 times."}},
      {access, // backgroundNoColorAcc
       u"p { background-color: red }",
       {2, 2011032207, 1, 5, 16,
        u"When a background color is defined, a foreground color should also be defined (by using the \"color\" "
        u"property). This message is displayed up to 5 times."}},
      {notes, // backgroundNoColorWcag
       u"p { background-color: red }",
       {2, 2011032206, 1, 5, 16,
        u"When a background color is defined, a foreground color should also be defined (by using the \"color\" "
        u"property). [AA, 1.4.3; F24]. Visit https://www.w3.org/TR/WCAG20-TECHS/F24.html for more information. This "
        u"message is displayed up to 5 times."}},
      {access, // colorNoBackgroundAcc
       u"p { color: red }",
       {2, 2011032205, 1, 5, 5,
        u"When a foreground color is defined, a background color should also be defined (by using the \"background\" "
        u"or \"background-color\" property). This message is displayed up to 5 times."}},
      {notes, // colorNoBackgroundWcag
       u"@media (-webkit-transform-3d) { p { color: red } }",
       {2, 2011032204, 1, 37, 5,
        u"When a foreground color is defined, a background color should also be defined (by using the \"background\" "
        u"or \"background-color\" property). [AA, 1.4.3; F24]. Visit https://www.w3.org/TR/WCAG20-TECHS/F24.html for "
        u"more information. This message is displayed up to 5 times."}},
      {notes, // backgroundImageNoColor
       u"p { background-image: url(x.png) }",
       {4, 2009110202, 1, 5, 16,
        u"When a background image is defined, consider also defining a background color (by using the "
        u"\"background-color\" property). This message is displayed up to 3 times."}},
      {extra, // goodStyleHint
       u"p { background-color: red }",
       {4, 1020715166, 1, 5, 16,
        u"When a background color is defined, consider also defining a foreground color (by using the \"color\" "
        u"property). This helps prevent issues with contrast, accessibility, and visual consistency. This message is "
        u"displayed up to 5 times."}},
      {extraAccess, // inheritedColoursAcc
       u"p { background-color: red }",
       {2, 2011032207, 1, 5, 16,
        u"When a background color is defined, a foreground color should also be defined (by using the \"color\" "
        u"property). This helps prevent issues with contrast, accessibility, and visual consistency. Note: Colors set "
        u"by inheritance are not considered in this test. This message is displayed up to 5 times."}},
      {extraNotes, // inheritedColoursWcag
       u"@media (-webkit-transform-3d) { p { color: red } }",
       {2, 2011032204, 1, 37, 5,
        u"When a foreground color is defined, a background color should also be defined (by using the \"background\" "
        u"or \"background-color\" property). This helps prevent issues with contrast, accessibility, and visual "
        u"consistency. Note: Colors set by inheritance are not considered in this test. [AA, 1.4.3; F24]. Visit "
        u"https://www.w3.org/TR/WCAG20-TECHS/F24.html for more information. This message is displayed up to 5 times."}},
  });
}

// The media query messages, the deprecated media type with its id in standards-compliant mode, and the @container function.
TEST_F(TableMessagesSheets, MediaQueries) {
  expectRows({
      {notes, // conditionsTooDeep
       u"@media ((((((((((((((((((((((((((((((((((color)))))))))))))))))))))))))))))))))) { p { top: 0 } }",
       {1, 2026121901, 1, 40, 1,
        u"The conditions of this rule are nested too deeply to be checked (more than 32 levels). The conditions inside "
        u"them are not checked."}},
      {notes, // mediaQueryListInvalid
       u"@media 5 { p { top: 0 } }",
       {1, 2019070604, 1, 8, 2,
        u"Invalid <media-query-list>. Expected a valid comma-separated list of <media-query>'s."}},
      {notes, // notKeyword
       u"@media not screen { p { top: 0 } }",
       {4, 2010020301, 1, 8, 3,
        u"The keyword \"not\" at the beginning of a media query negates the result. Browsers that only support media "
        u"types (as described in HTML4) will not recognize the \"not\" keyword and the associated style sheet is "
        u"therefore not applied. This message is displayed only once."}},
      {notes, // onlyKeyword
       u"@media only screen { p { top: 0 } }",
       {4, 2010020302, 1, 8, 4,
        u"The keyword \"only\" applies a style only if an entire query matches. It can be used to prevent older "
        u"browsers from applying selected styles. This keyword should have no effect on modern browsers. This message "
        u"is displayed only once."}},
      {notes, // mediaTypeMissing
       u"@media only { p { top: 0 } }",
       {1, 2019022501, 1, 8, 4, u"Missing <media-type> after \"only\"."}},
      {notes, // mediaConditionMissing
       u"@media screen and { p { top: 0 } }",
       {1, 2019022502, 1, 15, 3, u"Missing or invalid <media-condition-without-or> after \"and\"."}},
      {notes, // mediaAndMissing
       u"@media screen (color) { p { top: 0 } }",
       {1, 2026012900, 1, 8, 6, u"Missing \"and\" after \"screen\"."}},
      {access, // mediaOrNotAnd
       u"@media (color) or (width) and (height) { p { top: 0 } }",
       {1, 2019022504, 1, 27, 3, u"Expected \"or\" instead of \"and\" here."}},
      {notes, // mediaAndNotOr
       u"@media (color) and (width) or (height) { p { top: 0 } }",
       {1, 2019022504, 1, 28, 2, u"Expected \"and\" instead of \"or\" here."}},
      {notes, // mediaInParensMissing
       u"@media (color) and 5 { p { top: 0 } }",
       {1, 2019022503, 1, 16, 3,
        u"Missing valid <media-in-parens> after \"and\", where <media-in-parens> = \"( <media-condition> ) | ( "
        u"<media-feature> ) | <general-enclosed>\"."}},
      {notes, // mediaTypeDeprecated
       u"@media tv { p { top: 0 } }",
       {2, 2018060700, 1, 8, 2,
        u"The \"tv\" media type has been deprecated in Media Queries 4 and should not be used. This message is "
        u"displayed up to 3 times."}},
      {strictNotes, // mediaTypeDeprecatedStrict
       u"@media tv { p { top: 0 } }",
       {1, 2022102901, 1, 8, 2,
        u"The \"tv\" media type has been deprecated in Media Queries 4 and should not be used. This message is "
        u"displayed up to 3 times."}},
      {notes, // mediaTypeUnknown
       u"@media foo { p { top: 0 } }",
       {1, 2019022601, 1, 8, 3,
        u"Bad or unknown media type \"foo\". Some valid (and not deprecated) media types are: \"all\", \"print\", and "
        u"\"screen\"."}},
      {notes, // containerFunctionUnknown
       u"@container foo(x) { p { top: 0 } }",
       {1, 2026012939, 1, 12, 6, u"Invalid or unknown CSS function foo() for @container."}},
      {extraNotes, // orNotValidHere
       u"@media screen and (color) or (width) { p { top: 0 } }",
       {1, 2019022504, 1, 27, 2,
        u"Expected \"and\" instead of \"or\" here. The \"or\" operator is not valid here (in "
        u"<media-condition-without-or>)."}},
      {extraAccess, // mixedNeedParentheses
       u"@media (color) or (width) and (height) { p { top: 0 } }",
       {1, 2019022504, 1, 27, 3,
        u"Expected \"or\" instead of \"and\" here. Note: When using both \"and\" and \"or\" operators, parentheses "
        u"must be used to define the order in which they apply (otherwise the condition is invalid and the whole rule "
        u"is ignored)."}},
      {extraNotes, // deprecatedTypesInsufficient
       u"@media tv { p { top: 0 } }",
       {2, 2018060700, 1, 8, 2,
        u"The \"tv\" media type has been deprecated in Media Queries 4 and should not be used. The deprecated media "
        u"types have proven insufficient. Instead, use appropriate media features that better represent the aspect of "
        u"the device that is being styled against. This message is displayed up to 3 times."}},
      {extraNotes, // deprecatedMediaTypes
       u"@media foo { p { top: 0 } }",
       {1, 2019022601, 1, 8, 3,
        u"Bad or unknown media type \"foo\". Some valid (and not deprecated) media types are: \"all\", \"print\", and "
        u"\"screen\". Some recognized media types that are deprecated (and should not be used anymore) are: \"aural\", "
        u"\"braille\", \"embossed\", \"handheld\", \"projection\", \"speech\", \"tty\", \"tv\". Note: Unknown media "
        u"types evaluate to false. Effectively, they are treated identically to known media types that do not match "
        u"the media type of the device."}},
  });
}

} // namespace
