// The worded messages of the sheet parser, the rule checks, media queries and features, pseudo parts and property
// notes that report through the CSS message table, through the engine library with the default configuration: each
// one's type, id, place and text as its row gives it, in the settings (standards-compliant mode, extended information,
// the legacy and accessibility notes, WCAG) that reach it.
#include <gtest/gtest.h>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::SheetRows;
using tabletest::plain, tabletest::extra, tabletest::legacy, tabletest::extraLegacy, tabletest::strictLegacy,
    tabletest::strictExtraLegacy, tabletest::access, tabletest::extraAccess, tabletest::notes, tabletest::extraNotes,
    tabletest::strict, tabletest::strictNotes, tabletest::strictExtra, tabletest::strictExtraNotes;

// The class adds nothing to SheetRows and gives the tests below their suite name and the inherited
// expectRows. A row pairs a configuration with one CSS text and the message it must produce: type,
// id, line, column, length and wording. Columns count from 1, so 5 and 14 in "a { -khtml-opacity:
// 1 }" cover the property name exactly. The sheets have no line breaks, so the line stays 1. A row
// names one message and not the full output: "@page :first ]" under the same configuration appears
// in two rows with different ids, so a sheet may report more than its row shows.
class TableMessagesSheets : public SheetRows {};

// The vendor-prefixed and non-standard property notes, with and without standards-compliant mode.
TEST_F(TableMessagesSheets, PropertyNotes) {
  // The -khtml- and -webkit- sheets run twice because the mode changes the whole message and not
  // just its severity. With standards-compliant mode, "-khtml-opacity" gives type 1 with id
  // 2026012901 and a text about that one property. Without it the type is 2, the id field holds
  // -1, and the text speaks of the whole prefix and ends with the sentence on the display limit.
  // That sentence is part of the expected wording, so a changed limit changes these rows too. The
  // two -1 ids here are the only ones in the suite. "float-edge" has a row in standards-compliant
  // mode alone.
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
  // For the WebKit features the wording is identical in both modes, down to the display limit, and
  // just the type (2 becomes 1) and the id differ, so a change to one of these texts must be made
  // in both rows of its pair. The features start at column 9, after "@media (", and the length
  // covers the name without its parentheses: 20 for "-webkit-transform-3d". In the comparison row
  // the mark covers the broken operator with its gap: "<" stands at column 15 and "=" at 17, which
  // gives the length 3. The orientation note is limited to a single display, unlike the WebKit
  // ones.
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
  // The marked range includes the colons and, for a function, its parentheses: ":not()" is 6 long
  // from column 2, and "::-moz-focusring" is 16. For a pseudo-element inside a function the mark
  // moves to the inner part, so "::before" starts at column 7 in :not(), 6 in :is() and 9 in
  // :where(), with the length 8 each time. The colon rows work in opposite directions:
  // ":selection" needs a second colon and "::hover" has one too many. The expected text for
  // "::hover" ends in a space that belongs to the string. Extended information keeps id and place
  // and appends sentences.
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
  // The deep nesting row sits just past the limit of 32. Its first 27 selectors are single
  // letters, 4 columns per level, so "aa" is level 28 at column 109. From there a level takes 5
  // columns, which puts "ff", level 33, at column 134, where checking stops. When the text ends
  // too early, the place is one past the last character with the length -1: "@media screen" has 13
  // characters and reports column 14. An id doesn't always fix the wording: 2024040102 serves both
  // the misplaced custom property and the missing left brace, so the text is what tells those rows
  // apart.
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
  // The configuration picks which of three messages a lone "background-color" gives: type 4 with
  // id 1020715166 without accessibility checks, type 2 with 2011032207 with them, and type 2 with
  // 2011032206 once WCAG is on, which also adds the success criterion and a link. The place stays
  // at column 5, length 16. Extended sentences go in before the WCAG reference and the display
  // limit, not at the end, and the one on inherited colours appears just in the accessibility
  // variants. A background image without a colour stays at type 4 even in the configuration that
  // raises the colour pairs to 2.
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
  // The parentheses in the depth row start at column 8, so the reported column 40 is the 33rd, the
  // first beyond the limit of 32. The id 2026121901 is the one used for rules nested too deeply.
  // When something is missing, the mark lies on the word before the gap, as with "only", "and" or
  // "screen". For mixed operators the first one decides: after "(color) or (width)" the "and" at
  // column 27 is reported and "or" expected, and the reverse holds for "and" first. After a media
  // type "or" is refused as well, and the extended text then gives a different reason.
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

// The media feature syntax: values after a comparison or colon, a doubled colon, empty parentheses, a name after a comparison and ranges that change direction.
TEST_F(TableMessagesSheets, MediaFeatureSyntax) {
  // The mark falls where parsing could not go on, one character long, and not on the feature name.
  // In "(width >= )" the operator ends at column 16 and the closing parenthesis at 18 is reported,
  // because it stands where the value should be. A value missing after the second comparison has
  // its own id, 2019022801, against 2019022602 after the first. For "width::" the second colon, at
  // column 15, is the extra one. In a double range both comparisons must point the same way:
  // "100px < width" sets "<", so the ">" at column 23 is rejected and "<" is named as the expected
  // character.
  expectRows({
      {legacy, // valueAfterOperator
       u"@media (width >= ) { p { top: 0 } }",
       {1, 2019022602, 1, 18, 1, u"Expected a valid value after '>=' for \"width\"."}},
      {legacy, // valueAfterSecond
       u"@media (100px < width < ) { p { top: 0 } }",
       {1, 2019022801, 1, 25, 1, u"Expected a valid value after '<' for \"width\"."}},
      {legacy, // extraColon
       u"@media (width:: 100px) { p { top: 0 } }",
       {1, 2019070619, 1, 15, 1, u"Found an extra or misplaced ':' character."}},
      {legacy, // valueAfterColon
       u"@media (width: ) { p { top: 0 } }",
       {1, 2010020207, 1, 16, 1, u"Expected a valid value after the colon for \"width\"."}},
      {legacy, // featureMissing
       u"@media () { p { top: 0 } }",
       {1, 2017071000, 1, 9, 1, u"Missing media feature before here."}},
      {legacy, // featureNameAfter
       u"@media (100px < 5) { p { top: 0 } }",
       {1, 2019022800, 1, 17, 1, u"Expected a valid media feature name after '<'."}},
      {legacy, // rangeDirection
       u"@media (100px < width > 50px) { p { top: 0 } }",
       {1, 2019022802, 1, 23, 1, u"Expected a '<' character here for a valid range comparison."}},
  });
}

// At-rule preludes (declaration values, @import, @layer, @scope, @property syntax) and the value runner's notes on quoted keywords and colours.
TEST_F(TableMessagesSheets, Preludes) {
  // Places inside a quoted syntax string count from the sheet, not from the string: the quote in
  // "syntax: '<foo>'" is at column 25, so "<foo>" starts at 26 with length 5, and the unclosed
  // "<length" has 7. The two kinds of quoted values are marked differently. For "inherit" the mark
  // is the value with its quotes, 9 characters from column 12, while the hex colour hint marks the
  // property name "color" at column 5. That hint is tested with 3 and with 6 digits. In "a.1b" the
  // part after the dot fails because a CSS identifier cannot start with a digit.
  expectRows({
      {legacy, // declarationValueError
       u"p { --x: a ) b }",
       {1, 2026012923, 1, 12, 1, u"Error found in <declaration-value>: unmatched ')' found."}},
      {legacy, // importAnd
       u"@import url(a.css) and screen;",
       {1, 2026012915, 1, 20, 3,
        u"The keyword \"and\" is not valid here (a <media-query-list> cannot start with \"and\")."}},
      {legacy, // misplacedLayer
       u"@import url(a.css) supports(display: grid) layer(x);",
       {1, 2022121202, 1, 44, 8,
        u"Extra or misplaced layer() function found. This function must come before support() and "
        u"<import-conditions>."}},
      {legacy, // badLayerPart
       u"@layer a.1b { }",
       {1, 2026012933, 1, 10, 2, u"Bad CSS identifier (<ident>)."}},
      {legacy, // scopeEndMissing
       u"@scope (p) to { }",
       {1, 2024032900, 1, 12, 2, u"Expected \"( <scope-end> )\" after \"to\"."}},
      {legacy, // syntaxTypeName
       u"@property --x { syntax: '<foo>'; inherits: false; initial-value: 0 }",
       {1, 2024030802, 1, 26, 5, u"Invalid or unrecognized data type name \"<foo>\" in syntax."}},
      {legacy, // syntaxMissingBracket
       u"@property --x { syntax: '<length'; inherits: false; initial-value: 0 }",
       {1, 2024030803, 1, 26, 7, u"Possible syntax error here or around here. Is there a missing or misplaced '>'?"}},
      {legacy, // quotedWideKeyword
       u"p { color: \"inherit\" }",
       {1, 2019070548, 1, 12, 9, u"Should this value be \"inherit\" without the quotes?"}},
      {legacy, // hexColourHint
       u"p { color: \"fff\" }",
       {1, 2010052000, 1, 5, 5, u"Should this value be \"#fff\" (with '#' and without the quotes)?"}},
      {legacy, // hexColourHint6
       u"p { color: \"ffffff\" }",
       {1, 2010052000, 1, 5, 5, u"Should this value be \"#ffffff\" (with '#' and without the quotes)?"}},
  });
}

// Escaped at-rule names, a space after "@", @counter-style names, the @property descriptors and declarations without a colon.
TEST_F(TableMessagesSheets, AtRulesAndDeclarations) {
  // In the first two rows the C++ literal holds a single backslash, and "\6d " is the CSS escape
  // for "m" whose closing space belongs to it, so the name reads as "media" while the mark spans
  // the 9 characters as written. One @property sheet with just "inherits" serves two rows, since
  // it lacks both "syntax" and "initial-value" and reports them separately at the at-rule name.
  // For a declaration without a colon the id depends on what stands there instead: 2015052100 for
  // "=", 2018061100 for a misplaced !important and 2022100401 otherwise, at column 5 with the
  // length -1.
  expectRows({
      {legacy, // escapedAtRuleName
       u"@\\6d edia screen { p { top: 0 } }",
       {2, 2014010200, 1, 1, 9,
        u"It is recommended that at-rule names not contain escaped characters. For example, use \"media\" instead of "
        u"\"\\6d edia\". This message is displayed up to 3 times."}},
      {extraLegacy, // escapedAtRuleNameExtra
       u"@\\6d edia screen { p { top: 0 } }",
       {2, 2014010200, 1, 1, 9,
        u"It is recommended that at-rule names not contain escaped characters. For example, use \"media\" instead of "
        u"\"\\6d edia\". CSS allows escaped characters here, but escaped characters are not recommended due to "
        u"readability and compatibility reasons. This message is displayed up to 3 times."}},
      {legacy, // spaceAfterAt
       u"@ media screen { p { top: 0 } }",
       {1, 2013052901, 1, 2, 1, u"These space characters must be removed."}},
      {legacy, // counterStyleInvalid
       u"@counter-style none { }",
       {1, 2021080400, 1, 16, 4,
        u"Expected a valid counter style name here for the @counter-style at-rule. The identifier \"none\" is not a "
        u"valid counter style name for naming a counter style rule."}},
      {extraLegacy, // counterStyleInvalidExtra
       u"@counter-style none { }",
       {1, 2021080400, 1, 16, 4,
        u"Expected a valid counter style name here for the @counter-style at-rule. The identifier \"none\" is not a "
        u"valid counter style name for naming a counter style rule. Using an invalid name makes the rule invalid. A "
        u"valid counter style name must immediately follow @counter-style and be specified before the left curly brace "
        u"('{'). Visit https://www.w3.org/TR/css-counter-styles-3/#typedef-counter-style-name for more information."}},
      {legacy, // counterStyleMissing
       u"@counter-style { }",
       {1, 2021080401, 1, 16, -1, u"Expected a valid counter style name here for the @counter-style at-rule."}},
      {legacy, // propertyNoSyntax
       u"@property --x { inherits: false }",
       {1, 2024030704, 1, 1, 9, u"The @property at-rule is missing the required \"syntax\" descriptor."}},
      {legacy, // propertyNoInherits
       u"@property --x { syntax: '<length>' }",
       {1, 2024080200, 1, 1, 9, u"The @property at-rule is missing the required \"inherits\" descriptor."}},
      {legacy, // propertyNoInitialValue
       u"@property --x { inherits: false }",
       {1, 2024080201, 1, 1, 9,
        u"The @property at-rule is missing the required \"initial-value\" descriptor, which is required unless the "
        u"syntax is \"*\"."}},
      {extraLegacy, // propertyRuleIgnored
       u"@property --x { inherits: false }",
       {1, 2024080201, 1, 1, 9,
        u"The @property at-rule is missing the required \"initial-value\" descriptor, which is required unless the "
        u"syntax is \"*\". This makes the entire @property rule invalid, and it will be ignored. Visit "
        u"https://www.w3.org/Style/CSS/at-rules/property for more information."}},
      {legacy, // missingColonEquals
       u"p { color = red }",
       {1, 2015052100, 1, 5, -1,
        u"Bad CSS declaration; cannot find the colon separating the property name from its value. Was the '=' "
        u"character used instead of the ':' character?"}},
      {extraLegacy, // missingColonImportant
       u"p { !important red }",
       {1, 2018061100, 1, 5, -1,
        u"Bad CSS declaration; cannot find the colon separating the property name from its value. Is there a misplaced "
        u"!important directive? This directive should be placed at the end of a property value just before the "
        u"semicolon that ends the declaration."}},
      {legacy, // missingColon
       u"p { color }",
       {1, 2022100401, 1, 5, -1,
        u"Bad CSS declaration; cannot find the colon separating the property name from its value."}},
      {extraLegacy, // colonMissing
       u"p { color }",
       {1, 2022100401, 1, 5, -1,
        u"Bad CSS declaration; cannot find the colon separating the property name from its value. Is there a missing "
        u"or misplaced colon? Is the declaration incomplete?"}},
      {extraLegacy, // colonMissingIncomplete
       u"p { color }",
       {1, 2022100401, 1, 5, -1,
        u"Bad CSS declaration; cannot find the colon separating the property name from its value. Is there a missing "
        u"or misplaced colon? Is the declaration incomplete?"}},
  });
}

// The selector parser: combinators, commas and attribute modifiers.
TEST_F(TableMessagesSheets, Selectors) {
  // A descendant combinator is white space, so in "p:host(a b)" the mark at column 9 with length 1
  // is the space between "a" and "b". It is refused because the argument must be a compound
  // selector. The comma rows tell the two sides apart by id while both mark the comma itself:
  // column 1 in ", p" and column 2 in "p,". Syntax that is wrong has type 1, whereas "||" and the
  // attribute modifiers "i" and "s" are accepted syntax with limited support, so they have type 2
  // and a display limit. The modifiers are marked by their letter, at column 6.
  expectRows({
      {legacy, // combinatorInCompound
       u"p:host(a b) { top: 0 }",
       {1, 2020051302, 1, 9, 1,
        u"Combinators are not valid here (because a <compound-selector> is expected, which does not allow for "
        u"combinators)."}},
      {legacy, // misplacedCombinator
       u"> p { top: 0 }",
       {1, 2024031100, 1, 1, 1, u"Misplaced or invalid use of combinator here. Is there a missing simple selector?"}},
      {legacy, // columnCombinator
       u"p || a { top: 0 }",
       {2, 2020051303, 1, 3, 2,
        u"The \"||\" (column combinator) is an experimental combinator and has limited or no support. This message is "
        u"displayed up to 3 times."}},
      {legacy, // commaWithoutBefore
       u", p { top: 0 }",
       {1, 2021081700, 1, 1, 1,
        u"Expected a selector before this comma. A selector should precede this comma or the comma should be "
        u"removed."}},
      {legacy, // commaWithoutAfter
       u"p, { top: 0 }",
       {1, 2021081701, 1, 2, 1,
        u"Expected a selector after this comma. A selector should follow this comma or the comma should be removed."}},
      {legacy, // caseInsensitiveModifier
       u"[a=b i] { top: 0 }",
       {2, 2018092102, 1, 6, 1,
        u"The case-insensitive modifier is supported by most modern browsers but not by Edge (including Edge 16) and "
        u"Internet Explorer (including IE11). This message is displayed up to 3 times."}},
      {legacy, // caseSensitiveModifier
       u"[a=b s] { top: 0 }",
       {2, 2021081003, 1, 6, 1,
        u"The case-sensitive modifier is experimental and is not widely supported. This message is displayed up to 3 "
        u"times."}},
  });
}
} // namespace
