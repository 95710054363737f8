// The messages of the value checkers' core (the length units, the typed tests and matcher, the expected
// punctuation, the list matcher, the value notes and hints) that report through the CSS message table, through the
// engine library with the default configuration: each one's type, id, place, whole text and category as its row and
// sentences give it, in the settings that reach it.
#include <gtest/gtest.h>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::plain, tabletest::extraLegacy, tabletest::strictExtraLegacy, tabletest::strictLegacy,
    tabletest::strict;
using tabletest::SheetRows;

// Feeds short style sheets to the engine under a chosen setting and compares one expected message
// per row with what comes back. The class adds nothing to its base; it gives the tests a suite
// name and access to expectRows. A row joins a setting, a sheet and the expected type, id, line,
// column, length, text and category. Several rows repeat one sheet and expect different messages
// from it, so a row stands for one message and not for the sheet's whole output. Changing a shared
// sheet moves the columns of its other rows, so the copies and their places have to be changed
// together.
class TableMessagesValueCore : public SheetRows {};

// The notes of the length units: a row for each level 4 unit sharing one text, and a row for each
// setting of the non-standard units (a counted warning, an error in standards-compliant mode).
TEST_F(TableMessagesValueCore, LengthUnitNotes) {
  // Columns count from 1 and the length covers number and unit: in "p { width: 10svh" the value
  // starts at 12 and is 5 long. In the sheet that starts with 1rcap the first rule and its space
  // take 19 characters, so 1cap is due at 19 + 12 = 31. The setting alters the wording under one
  // id: 2022120703 has its "Visit" sentence with extraLegacy but not with strictLegacy. For vm,
  // strict changes type 2 to 1, uses another id and drops the "displayed up to" sentence. Adjacent
  // literals join with nothing between them, so a wrapped piece must keep its trailing space.
  expectRows({
      {extraLegacy, // viewportVariantUnits
       u"p { width: 10svh; height: 2lvw; margin: 3dvmin }",
       {2, 2022041505, 1, 12, 5,
        u"The small, large, and dynamic viewport length units (sv*, lv*, dv* units) are gaining support but may not "
        u"yet be widely supported. Visit https://caniuse.com/viewport-unit-variants for more information. This message "
        u"is displayed only once.",
        u"General Compatibility"}},
      {extraLegacy, // qUnit
       u"p { width: 10q; height: 2Q }",
       {2, 2016101808, 1, 12, 3,
        u"The CSS absolute length unit (\"q\") is not supported by Safari but is supported by current versions of most "
        u"other major browsers. Visit https://caniuse.com/mdn-css_types_length_q for more information. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {extraLegacy, // containerUnitsExtra
       u"p { width: 10cqw; height: 3cqmin }",
       {2, 2022120703, 1, 12, 5,
        u"Container query length units (cqw, cqh, cqi, cqb, cqmin, and cqmax) are gaining support but may not yet be "
        u"widely supported. Visit https://caniuse.com/?search=container%20units for more information. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {strictLegacy, // containerUnits
       u"p { width: 10cqw; height: 3cqmin }",
       {2, 2022120703, 1, 12, 5,
        u"Container query length units may not yet be widely supported. This message is displayed only once.",
        u"General Compatibility"}},
      {plain, // rcapUnit
       u"p { width: 1rcap } p { width: 1cap } p { width: 1ic } p { width: 1lh } p { width: 1rch }",
       {2, 2024070204, 1, 12, 5,
        u"The length unit \"rcap\" is gaining support but may not yet be widely supported. This message is displayed "
        u"up to 3 times.",
        u"General Compatibility"}},
      {extraLegacy, // capUnit
       u"p { width: 1rcap } p { width: 1cap } p { width: 1ic } p { width: 1lh } p { width: 1rch }",
       {2, 2021090500, 1, 31, 4,
        u"The length unit \"cap\" is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=length%20cap%20unit for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {extraLegacy, // icUnit
       u"p { width: 1rcap } p { width: 1cap } p { width: 1ic } p { width: 1lh } p { width: 1rch }",
       {2, 2021090503, 1, 49, 3,
        u"The length unit \"ic\" is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=length%20ic%20unit for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {extraLegacy, // lhUnit
       u"p { width: 1rcap } p { width: 1cap } p { width: 1ic } p { width: 1lh } p { width: 1rch }",
       {2, 2021090504, 1, 66, 3,
        u"The length unit \"lh\" is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=length%20lh%20unit for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {plain, // rchUnit
       u"p { width: 1rcap } p { width: 1cap } p { width: 1ic } p { width: 1lh } p { width: 1rch }",
       {2, 2024070201, 1, 83, 4,
        u"The length unit \"rch\" is gaining support but may not yet be widely supported. This message is displayed up "
        u"to 3 times.",
        u"General Compatibility"}},
      {plain, // rexUnit
       u"p { width: 1rex } p { width: 1ric } p { width: 1rlh } p { width: 1vb } p { width: 1vi } p { width: 1VB }",
       {2, 2024070202, 1, 12, 4,
        u"The length unit \"rex\" is gaining support but may not yet be widely supported. This message is displayed up "
        u"to 3 times.",
        u"General Compatibility"}},
      {plain, // ricUnit
       u"p { width: 1rex } p { width: 1ric } p { width: 1rlh } p { width: 1vb } p { width: 1vi } p { width: 1VB }",
       {2, 2024070203, 1, 30, 4,
        u"The length unit \"ric\" is gaining support but may not yet be widely supported. This message is displayed up "
        u"to 3 times.",
        u"General Compatibility"}},
      {extraLegacy, // rlhUnit
       u"p { width: 1rex } p { width: 1ric } p { width: 1rlh } p { width: 1vb } p { width: 1vi } p { width: 1VB }",
       {2, 2021090501, 1, 48, 4,
        u"The length unit \"rlh\" is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=length%20rlh%20unit for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {extraLegacy, // vbViUnits
       u"p { width: 1rex } p { width: 1ric } p { width: 1rlh } p { width: 1vb } p { width: 1vi } p { width: 1VB }",
       {2, 2023080300, 1, 66, 3,
        u"The length units \"vb\" and \"vi\" are gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=length%20vb%20unit for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {plain, // viewportUnitInPage
       u"@page { margin: 10vh; width: 3vw }",
       {2, 2014092901, 1, 17, 4,
        u"The viewport-related length unit \"vh\" was used. Viewport-related length units (like vh, vw, vmin, vmax, "
        u"dv*, lv*, sv*) should be avoided in @page until the W3C decides how to handle them. This message is "
        u"displayed up to 5 times.",
        u"General Compatibility"}},
      {plain, // mozmmUnit
       u"p { width: 1mozmm; height: 2vm }",
       {2, 2018091300, 1, 12, 6,
        u"The \"mozmm\" unit is a non-standard, proprietary, and experimental Mozilla unit. This unit is only "
        u"supported by Firefox 4 to 58 (it was removed in Firefox 59). This message is displayed up to 3 times.",
        u"Mozilla (Firefox)"}},
      {plain, // vmUnit
       u"p { width: 1mozmm; height: 2vm }",
       {2, 2021091304, 1, 28, 3,
        u"The viewport length unit (\"vm\") is non-standard and only supported by some versions of the obsolete "
        u"Internet Explorer browser. Avoid if possible. The standard unit is \"vmin\". This message is displayed up to "
        u"3 times.",
        u"Microsoft Internet Explorer"}},
      {strict, // mozmmUnitStrict
       u"p { width: 1mozmm; height: 2vm }",
       {1, 2021090505, 1, 12, 6,
        u"The \"mozmm\" unit is a non-standard, proprietary, and experimental Mozilla unit. This unit is only "
        u"supported by Firefox 4 to 58 (it was removed in Firefox 59).",
        u"Not Standards-compliant"}},
      {strict, // vmUnitStrict
       u"p { width: 1mozmm; height: 2vm }",
       {1, 2021091305, 1, 28, 3,
        u"The viewport length unit (\"vm\") is non-standard and only supported by some versions of the obsolete "
        u"Internet Explorer browser. Avoid if possible. The standard unit is \"vmin\".",
        u"Not Standards-compliant"}},
      {plain, // listElementExpectedBadValue zeroSecondsUnit
       u"p { transition-delay: 0 }",
       {1, 2026012911, 1, 23, 1,
        u"Expected a valid <time> value here. Use 0s or 0ms for 0 seconds (a unit is required).",
        u"Bad Property Value"}},
      {plain, // listElementExpectedBadValue timeUnitRequired
       u"p { animation-duration: 0, 1s } p { transition-delay: 5 }",
       {1, 2026012911, 1, 55, 1,
        u"Expected a valid <time> value here. Note that time values require a unit like 's' or 'ms'.",
        u"Bad Property Value"}},
  });
}

// The out-of-range sentence of a typed number or percentage with its bounds, and the expected punctuation of
// a value (the colon, the parentheses, the commas) with the sentences they add.
TEST_F(TableMessagesValueCore, RangesAndPunctuation) {
  // The place depends on the wording. "After here" can mark the whole piece before the gap: in
  // "if(style(--a) )" it starts at 15 with length 10, all of "style(--a)". "Around here" marks one
  // character where the sign was due, even a blank: in "to left right" it is column 43, the space
  // after "left". With "if((style(--a)))" the mark is column 26, the parenthesis closing the inner
  // group, which is why a sentence about a mismatched parenthesis follows. For "repeat(2, , 1fr)"
  // the second comma, column 38, is the extra one. The "1 px" row marks the property name instead,
  // column 5, length 21.
  expectRows({
      {plain, // valueOutOfRange percentage
       u"p { color: color-mix(in srgb, red 150%, blue) } p { color: color-mix(in srgb, red -5%, blue 10%) }",
       {1, -1, 1, 35, 4,
        u"The value \"150%\" is invalid. This value must be a percentage greater than or equal to 0% and less than or "
        u"equal to 100%.",
        u"General"}},
      {plain, // valueOutOfRange number
       u"p { font-weight: 2000 } p { font-weight: -5 } p { font-weight: 0.5 }",
       {1, -1, 1, 18, 4, u"The value \"2000\" is invalid. This value must be a number between 1 and 1000.",
        u"General"}},
      {plain, // colonAroundHere
       u"p { color: if((media(print) red) }",
       {1, 2025092605, 1, 29, 1,
        u"Expected a colon around here. Is there a missing or misplaced colon, or some other syntax error?",
        u"Parsing"}},
      {plain, // colonAfterHere
       u"p { color: if(style(--a) ) }",
       {1, 2025092604, 1, 15, 10, u"Expected a colon after here. Is there a missing or misplaced colon?", u"Parsing"}},
      {plain, // colonAfterHere mismatchedRightParenthesis
       u"p { color: if((style(--a))) }",
       {1, 2025092604, 1, 26, 1,
        u"Expected a colon after here. Is there a missing or misplaced colon? Is this an extra or mismatched right "
        u"parenthesis?",
        u"Parsing"}},
      {plain, // rightParenAroundHere
       u"p { color: if(not (media(print) : red) }",
       {1, 2024032902, 1, 33, 1,
        u"Expected a right parenthesis around here. Is there a missing or misplaced right parenthesis?", u"Parsing"}},
      {plain, // rightParenAfterHere
       u"@scope (.a x { p { color: red } }",
       {1, 2024040101, 1, 12, 1,
        u"Expected a right parenthesis after here. Is there a missing or misplaced right parenthesis?", u"Parsing"}},
      {plain, // commaAroundHere
       u"a { shape-outside: linear-gradient(to left right, red, blue) }",
       {1, 2023042800, 1, 43, 1,
        u"Expected a comma around here. Is there an error in the value or a missing or misplaced comma?", u"Parsing"}},
      {plain, // commaAfterHere
       u"a { shape-outside: linear-gradient(red, 50%) }",
       {1, 2024040200, 1, 41, 3,
        u"Expected a comma after here. Is there an error in the value or a missing or misplaced comma?", u"Parsing"}},
      {plain, // extraComma
       u"p { grid-template-columns: repeat(2, , 1fr) } p { transition: a 1s,, b 2s }",
       {1, -1, 1, 38, 1, u"Extra or misplaced comma (',') found.", u"Parsing"}},
      {plain, // numberBeforeUnit
       u"p { grid-template-columns: 1 px }",
       {1, -1, 1, 5, 21,
        u"If this value should be a length, then a number should immediately precede \"px\", with no whitespace "
        u"between the number and the unit. The value of the \"grid-template-columns\" property is invalid. This value "
        u"can be \"none | <track-list> | <auto-track-list> | subgrid <line-name-list>?\".",
        u"Bad Property Value"}},
      {plain, // commaInSpaceList
       u"p { border-block-style: solid, dotted } p { border-inline-width: 1px, 2px } p { color-scheme: light, dark }",
       {1, 2026012912, 1, 30, 1, u"Use space characters to separate values here, not commas.", u"General"}},
  });
}

// The numbers outside 0 to 1 (a row for each clamped property sharing one text), the fractions where an
// integer is due (a row for each form of the name) and the hints after a refused value.
TEST_F(TableMessagesValueCore, TypedMatcherAndHints) {
  // Clamped numbers are marked in two ways: for opacity the value itself (column 14, length 3 for
  // 1.5), for fill-opacity and its relatives the property name (column 19, length 12). These
  // relatives have separate ids though they share one text. In the sheet ending with
  // stroke-opacity, three relatives out of range come before it and its message is still due, so a
  // limit of 3 counted over the whole group would lose it. The integer rows share id 2026012913
  // and differ in text: 1e3 equals 1000, yet CSS integers allow no exponent, so the notation is
  // named as the reason.
  expectRows({
      {plain, // fillOpacityClamped
       u"p { opacity: 1.5; fill-opacity: -1; stroke-opacity: 2; stop-opacity: 3; flood-opacity: 4; "
       u"shape-image-threshold: 5 }",
       {2, 2014101401, 1, 19, 12,
        u"The \"fill-opacity\" property has a value outside the range of 0.0 to 1.0. While this is technically valid, "
        u"the number will be clamped to the range of 0.0 to 1.0. This message is displayed up to 3 times.",
        u"May Not Be Intended"}},
      {plain, // strokeOpacityClamped
       u"p { shape-image-threshold: 2; fill-opacity: 5; stop-opacity: -1; flood-opacity: 3; stroke-opacity: 9 }",
       {2, 2014101400, 1, 84, 14,
        u"The \"stroke-opacity\" property has a value outside the range of 0.0 to 1.0. While this is technically "
        u"valid, the number will be clamped to the range of 0.0 to 1.0. This message is displayed up to 3 times.",
        u"May Not Be Intended"}},
      {plain, // stopOpacityClamped
       u"p { shape-image-threshold: 2; fill-opacity: 5; stop-opacity: -1; flood-opacity: 3; stroke-opacity: 9 }",
       {2, 2014101402, 1, 48, 12,
        u"The \"stop-opacity\" property has a value outside the range of 0.0 to 1.0. While this is technically valid, "
        u"the number will be clamped to the range of 0.0 to 1.0. This message is displayed up to 3 times.",
        u"May Not Be Intended"}},
      {plain, // floodOpacityClamped
       u"p { shape-image-threshold: 2; fill-opacity: 5; stop-opacity: -1; flood-opacity: 3; stroke-opacity: 9 }",
       {2, 2014101403, 1, 66, 13,
        u"The \"flood-opacity\" property has a value outside the range of 0.0 to 1.0. While this is technically valid, "
        u"the number will be clamped to the range of 0.0 to 1.0. This message is displayed up to 3 times.",
        u"May Not Be Intended"}},
      {plain, // integerArgument
       u"p { transition: all 1s ease 0s 1 } p { transition-timing-function: steps(1.5) }",
       {1, 2026012913, 1, 74, 3,
        u"This \"1.5\" function value cannot be a floating point value. Should this be an integer value?", u"General"}},
      {plain, // integerPropertyFloatingPoint
       u"p { z-index: 1.5 } p { order: 1e3 } p { column-count: 2.5 }",
       {1, 2026012913, 1, 14, 3,
        u"The \"z-index\" property cannot have a floating point value like \"1.5\". Should this be an integer value?",
        u"Bad Property Value"}},
      {plain, // integerPropertyScientific
       u"p { z-index: 1e3 }",
       {1, 2026012913, 1, 14, 3,
        u"The \"z-index\" property cannot have a scientific notation value like \"1e3\". Should this be an integer "
        u"value?",
        u"Bad Property Value"}},
      {plain, // clearBothHint
       u"p { clear: all }",
       {1, 1020715163, 1, 12, 3, u"Should this be \"clear: both\"?", u"General"}},
      {plain, // displayHiddenHint
       u"p { clear: all } p { display: hidden } p { display: row-group } p { display: cell } p { font-style: none } p "
       u"{ speak: none }",
       {1, 2010052000, 1, 31, 6, u"Should this be \"display: none\" or \"visibility: hidden\"?", u"General"}},
      {plain, // tableDisplayHint
       u"p { clear: all } p { display: hidden } p { display: row-group } p { display: cell } p { font-style: none } p "
       u"{ speak: none }",
       {1, 2022110402, 1, 53, 9, u"Should this value be \"table-row-group\"?", u"Bad Property Value"}},
      {plain, // fontStyleNormalHint
       u"p { clear: all } p { display: hidden } p { display: row-group } p { display: cell } p { font-style: none } p "
       u"{ speak: none }",
       {1, 2026020202, 1, 101, 4, u"Should this value be \"normal\"?", u"Bad Property Value"}},
      {plain, // speakNeverHint
       u"p { clear: all } p { display: hidden } p { display: row-group } p { display: cell } p { font-style: none } p "
       u"{ speak: none }",
       {1, 2026020201, 1, 119, 4, u"Should this value be \"never\"?", u"Bad Property Value"}},
      {plain, // alphaNumberClamped
       u"p { opacity: 1.5; fill-opacity: -1; stroke-opacity: 2; stop-opacity: 3; flood-opacity: 4; "
       u"shape-image-threshold: 5 }",
       {2, 2022111102, 1, 14, 3,
        u"While opacity/<alpha-value> numbers less than 0.0 and greater than 1.0 are valid, the opacity/<alpha-value> "
        u"will be clamped to the nearest number in the range [0.0,1.0]. This message is displayed up to 3 times.",
        u"May Not Be Intended"}},
  });
}

// The list matcher: what was expected (a valid syntax, a quoted one), the comma found instead, a comma in a
// space list, and the time unit sentences.
TEST_F(TableMessagesValueCore, ListMatcher) {
  // These rows share id 2026012911 with the two time unit rows of LengthUnitNotes, so text, place
  // and category tell them apart. A literal syntax is quoted after "a", while a named type follows
  // "a valid" without quotes. The mark covers the whole refused element: "+5" with its sign is 2
  // long, and the inner image-set(...), which CSS does not let nest, is 21 long. In the last sheet
  // the comma at column 85 stands where the first duration is due. The text says "non-negative"
  // there because a duration can't be below zero, whereas the transition-delay rows, where CSS
  // allows negative times, leave the word out.
  expectRows({
      {plain, // listElementExpected aExpected
       u"@font-face { font-family: a; src: url(a.woff); font-weight: +5 }",
       {1, 2026012911, 1, 61, 2, u"Expected a \"[normal | bold | <number [1,1000]>]\" value here.",
        u"Bad Property Value"}},
      {plain, // listElementExpected (general)
       u"p { background-image: image-set(image-set(\"a.png\" 1x) 1x) }",
       {1, 2026012911, 1, 33, 21, u"Expected a valid <image-set-option> value here.", u"General"}},
      {plain, // listCommaInsteadBadValue
       u"p { transition-duration: 0 } p { transition-duration: 10 } p { transition-duration: , 1s }",
       {1, 2026012911, 1, 85, 1,
        u"Expected a valid non-negative <time> value here but instead found an unexpected comma. Is this an extra or "
        u"misplaced comma?",
        u"Bad Property Value"}},
  });
}

// The <alpha-value> notes, the support and non-standard notes of a value (with the part phrase and the
// text-decoration sentence), the invalid-value sentences and the data URI details.
TEST_F(TableMessagesValueCore, ValueNotes) {
  // One value can give two messages at one place: 150% for opacity has a support note, expected
  // here with extraLegacy, and a note on the mapping to [0.0,1.0], expected with plain.
  // "-moz-none" is a warning with plain and an error with another id in strictExtraLegacy. "2px"
  // is one component of the text-decoration shorthand, so its text says "part of this value" and
  // the mark covers those 3 characters; likewise just "10deg" is marked after "oblique". The
  // font-display and font-weight rows mark the name, not the value. For the data URI the mark
  // includes both quotes: 32 characters + 2 = 34.
  expectRows({
      {plain, // suggestValue (the id is the caller's)
       u"a { text-align: centre }",
       {1, 2012111400, 1, 17, 6, u"Should this be \"center\" instead of \"centre\"?", u"General"}},
      {extraLegacy, // alphaPercentSupport
       u"p { opacity: 150% }",
       {2, 2022111101, 1, 14, 4,
        u"Percentages for opacity/<alpha-value> values are not yet widely supported. Use a <number> value for better "
        u"backward compatibility. Visit https://caniuse.com/mdn-css_properties_opacity_percentages for more "
        u"information. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain, // alphaPercentMapped
       u"p { opacity: 150% }",
       {2, 2022111103, 1, 14, 4,
        u"While percentage values less than 0% and greater than 100% are valid, the opacity/<alpha-value> will be "
        u"mapped to the nearest number in the range [0.0,1.0]. This message is displayed up to 3 times.",
        u"May Not Be Intended"}},
      {plain, // valueGainingSupport
       u"a { text-wrap-style: pretty }",
       {2, 2025121500, 1, 22, 6,
        u"The \"pretty\" value is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}, 2027},
      {plain, // valueLimitedOrNoSupport
       u"a { outline-color: invert }",
       {2, 2023031009, 1, 20, 6,
        u"The \"invert\" value has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {extraLegacy, // valueLimitedSupport
       u"p { font-style: oblique 10deg }",
       {2, 2021090801, 1, 25, 5,
        u"The optional oblique <angle> value has limited support. Visit "
        u"https://caniuse.com/?search=oblique%20%3Cangle%3E for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {plain, // valueLimitedOrNoSupport useTextDecorationLineNone
       u"a { text-decoration-style: -moz-none; text-decoration-style: solid }",
       {2, 2024032301, 1, 28, 9,
        u"The \"-moz-none\" value has limited or no support. Use \"text-decoration-line: none\" instead. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {strictExtraLegacy, // valueNonStandardStrict
       u"a { text-decoration-style: -moz-none; text-decoration-style: solid }",
       {1, 2024032300, 1, 28, 9, u"The \"-moz-none\" value is non-standard (standards-compliant mode is on).",
        u"Not Standards-compliant"}},
      {strictExtraLegacy, // valueNonStandardStrict partOfThis
       u"a { text-decoration: 2px red }",
       {1, 2023022002, 1, 22, 3, u"The \"2px\" part of this value is non-standard (standards-compliant mode is on).",
        u"Not Standards-compliant"}},
      {plain, // valueNotQuotedString
       u"@font-face { font-family: a; src: url(a.woff); font-display: \"swap\" }",
       {1, -1, 1, 48, 12,
        u"The value of the \"font-display\" descriptor is invalid. The value cannot be a quoted string. This value can "
        u"be \"auto | block | swap | fallback | optional\".",
        u"Bad Property Value"}},
      {plain, // otherPropertyInstead
       u"p { font-weight: italic }",
       {1, -1, 1, 5, 11,
        u"The value of the \"font-weight\" property is invalid. Should the property for this value be \"font-style\" "
        u"instead?",
        u"Bad Property Value"}},
      {plain, // dataUriDetails
       u"p { background: url(\"data:text/plain;charset=utf8,abc\") }",
       {2, 2026021202, 1, 21, 34,
        u"This data URI does not appear to be in the proper format "
        u"(data:[<mediatype>][;charset=<charset>][;base64],<data>). Details: Use \"utf-8\" instead of \"utf8\". This "
        u"message is displayed up to 5 times.",
        u"General"}},
  });
}

} // namespace
