// The property checkers' messages that report through the CSS message table (the value notes of the view, text,
// display, overflow, position, mask, alignment, grid, animation and font checkers), through the engine library with
// the default configuration: each one's type, id, place, whole text and category as its row gives it, in the settings
// that reach it (a ...Strict row in standards-compliant mode).
#include <gtest/gtest.h>

#include <vector>

#include "engine/css/table_messages_fixture.h"

namespace {

using namespace tabletest;

// Feeds small style sheets to the engine and checks the message each one gives from the property
// value checkers. The class adds nothing of its own: it gives the suite its name and takes the row
// type, the settings and the comparison from the shared fixture code. Control runs straight
// through one test, which builds a list of rows and hands it to the inherited expectRows. A row
// joins the settings, the sheet and the expected message, so the rows share no state here, and a
// new message is covered by adding a row, not a new test.
class PropertyTableMessages : public SheetRows {};

// Some sheets appear twice under different settings, because the settings choose which message is
// reported. With "display: -moz-inline-stack", extraLegacy expects type 2 and id 2021011203, while
// strictExtraLegacy expects type 1 and id 2021011202 at the same place, 1, 14, 17, and without the
// sentence about being displayed up to 3 times. The -webkit-box, -ms-flexbox and before-edge pairs
// follow the same pattern. The background-clip pair differs by accessibility setting instead:
// extraNotes adds "[AA, 1.4.3]" and changes both id and category. When one message of a pair is
// edited, check the other as well.
TEST_F(PropertyTableMessages, PropertyCheckerNotes) {
  // The expected part holds type, id, line, column, length, text and category, in that order. Line
  // and column count from 1: in "p { writing-mode: tb-lr }" the property name fills columns 5 to
  // 16, the colon is 17 and the value starts at 18 + 1 = 19 with length 5. A newline starts the
  // column again, so "margin: 0" after "\n " is at 2, 2 with length 9. Quotation marks in the
  // sheet count, which makes "x" three long, but their C++ backslashes don't. The place may also
  // be the property name, as for "animation: spin 1s" at column 5, length 9.
  const std::vector<Row> rows = {
      {extraLegacy,
       u"p { writing-mode: tb-lr }",
       {1, 2020073001, 1, 19, 5,
        u"The \"tb-lr\" value for the \"writing-mode\" property is obsolete. Use the \"vertical-rl\" value "
        u"instead of \"tb-lr\".",
        u"Obsolete"}},
      {extraLegacy,
       u"p { zoom: reset }",
       {2, 2025012800, 1, 11, 5,
        u"The \"reset\" value for the \"zoom\" property is obsolete, non-standard, and has limited or no "
        u"support. Use the value 1 or the global \"unset\" keyword instead. Visit "
        u"https://caniuse.com/?search=zoom%20reset for more information. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { zoom: normal }",
       {2, 2025012802, 1, 11, 6,
        u"The \"normal\" value for the \"zoom\" property is obsolete, non-standard, and has limited or no "
        u"support. Use the value 1 or the global \"unset\" keyword instead. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {extraAccess,
       u"p { background-clip: text }",
       {2, 2023021704, 1, 22, 4,
        u"When using \"background-clip: text\", ensure that the contrast ratio between the background color "
        u"and the text color is high enough to keep text readable. If the background image does not load, "
        u"ensure that the text will still be readable (add a fallback \"background-color\" to keep text "
        u"readable). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/background-clip#accessibility "
        u"for more information. This message is displayed only once.",
        u"General Accessibility"}},
      {extraNotes,
       u"p { background-clip: text }",
       {2, 2023021703, 1, 22, 4,
        u"When using \"background-clip: text\", ensure that the contrast ratio between the background color "
        u"and the text color is high enough to keep text readable [AA, 1.4.3]. If the background image does "
        u"not load, ensure that the text will still be readable (add a fallback \"background-color\" to keep "
        u"text readable). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/background-clip#accessibility "
        u"for more information. This message is displayed only once.",
        u"WCAG 2.2 (Level AA)"}},
      {extraLegacy,
       u"p { overflow-wrap: anywhere }",
       {2, 2022042100, 1, 20, 8,
        u"The \"anywhere\" value for the \"overflow-wrap\" property (and its legacy name alias \"word-wrap\") "
        u"is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=wrap%20anywhere for more information. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { overflow: -moz-scrollbars-none }",
       {2, 2014092204, 1, 15, 20,
        u"The \"-moz-scrollbars-none\" value is obsolete and not guaranteed to work. Use \"overflow: hidden\" "
        u"instead. This message is displayed up to 3 times.",
        u"Obsolete"}},
      {extraLegacy,
       u"p { overflow: -moz-scrollbars-horizontal }",
       {2, 2014092205, 1, 15, 26,
        u"The \"-moz-scrollbars-horizontal\" and \"-moz-scrollbars-vertical\" values are deprecated. The "
        u"\"overflow-x\" and \"overflow-y\" properties are recommended instead. This message is displayed up "
        u"to 3 times.",
        u"Deprecated"}},
      {extraLegacy,
       u"p { overflow-x: clip }",
       {2, 2020041304, 1, 17, 4,
        u"The \"clip\" value is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/mdn-css_properties_overflow-x_clip for more information. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {extraLegacy,
       u"img { max-width: 100% }",
       {4, 2018041100, 1, 18, 4,
        u"Use \"height: auto\" to maintain the aspect ratio of scaled images when using \"max-width: 100%\". "
        u"This message is displayed only once.",
        u"Tips"}},
      {extraLegacy,
       u"p { text-transform: full-size-kana }",
       {2, 2022110404, 1, 21, 14,
        u"The \"full-size-kana\" value for the \"text-transform\" property has very limited support. Visit "
        u"https://caniuse.com/?search=full-size-kana for more information. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { text-transform: full-width }",
       {2, 2014092500, 1, 21, 10,
        u"The \"full-width\" value for the \"text-transform\" property has very limited support. Only Firefox "
        u"19+ currently supports this value. Visit https://caniuse.com/?search=full-width for more "
        u"information. This message is displayed only once.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { display: -moz-inline-stack }",
       {2, 2021011203, 1, 14, 17,
        u"The \"-moz-inline-stack\" value for the \"display\" property is a deprecated non-standard Mozilla "
        u"value. This message is displayed for these values: \"-moz-inline-box\", \"-moz-deck\", "
        u"\"-moz-grid\", \"-moz-grid-group\", \"-moz-grid-line\", \"-moz-inline-grid\", "
        u"\"-moz-inline-stack\", \"-moz-popup\", and \"-moz-stack\". This message is displayed up to 3 times.",
        u"Deprecated"}},
      {strictExtraLegacy,
       u"p { display: -moz-inline-stack }",
       {1, 2021011202, 1, 14, 17,
        u"The \"-moz-inline-stack\" value for the \"display\" property is a deprecated non-standard Mozilla "
        u"value. This message is displayed for these values: \"-moz-inline-box\", \"-moz-deck\", "
        u"\"-moz-grid\", \"-moz-grid-group\", \"-moz-grid-line\", \"-moz-inline-grid\", "
        u"\"-moz-inline-stack\", \"-moz-popup\", and \"-moz-stack\".",
        u"Deprecated"}},
      {extraLegacy,
       u"p { display: -webkit-box }",
       {2, 2016110400, 1, 14, 11,
        u"The \"-webkit-box\" value for the \"display\" property is from an obsolete 2009 flexbox syntax. "
        u"While some browsers may still (somewhat) support the old syntax, any support could be removed in "
        u"the future. If possible, use (or update to) the new syntax. Visit "
        u"https://css-tricks.com/old-flexbox-and-new-flexbox/ for more information. This message is displayed "
        u"only once.",
        u"Obsolete"}},
      {strictExtraLegacy,
       u"p { display: -webkit-box }",
       {1, 2016110414, 1, 14, 11,
        u"The \"-webkit-box\" value for the \"display\" property is from an obsolete 2009 flexbox syntax. "
        u"While some browsers may still (somewhat) support the old syntax, any support could be removed in "
        u"the future. If possible, use (or update to) the new syntax. Visit "
        u"https://css-tricks.com/old-flexbox-and-new-flexbox/ for more information.",
        u"Obsolete"}},
      {extraLegacy,
       u"p { display: -ms-flexbox }",
       {2, 2017102338, 1, 14, 11,
        u"The \"-ms-flexbox\" value for the \"display\" property is from an obsolete 2012 flexbox syntax "
        u"supported only by IE10. Note that IE11 supports the new flexbox syntax (although it's buggy) and "
        u"does not require the -ms- prefix. If possible, use (or update to) the new syntax. Use this old "
        u"syntax only if IE10 flexbox support is required. This message is displayed only once.",
        u"Obsolete"}},
      {strictExtraLegacy,
       u"p { display: -ms-flexbox }",
       {1, 2017102337, 1, 14, 11,
        u"The \"-ms-flexbox\" value for the \"display\" property is from an obsolete 2012 flexbox syntax "
        u"supported only by IE10. Note that IE11 supports the new flexbox syntax (although it's buggy) and "
        u"does not require the -ms- prefix. If possible, use (or update to) the new syntax. Use this old "
        u"syntax only if IE10 flexbox support is required.",
        u"Obsolete"}},
      {extraLegacy,
       u"p { scrollbar-color: dark }",
       {2, 2022101900, 1, 22, 4,
        u"The \"dark\" and \"light\" values for the \"scrollbar-color\" property were removed from the CSS "
        u"standard and should not be used. This message is displayed only once.",
        u"Not Standards-compliant"}},
      {extraLegacy,
       u"p { quotes: auto }",
       {2, 2022102902, 1, 13, 4,
        u"The \"auto\" value for the \"quotes\" property is gaining support but may not yet be widely "
        u"supported. Visit https://caniuse.com/?search=quotes%20auto for more information. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { ruby-position: inter-character }",
       {2, 2023022704, 1, 20, 15,
        u"The \"inter-character\" value for the \"ruby-position\" property has limited or no support. Visit "
        u"https://caniuse.com/?search=ruby%20inter-character for more information. This message is displayed "
        u"up to 3 times.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { ruby-position: alternate }",
       {2, 2023022705, 1, 20, 9,
        u"The \"alternate\" value for the \"ruby-position\" property has very limited support. Visit "
        u"https://caniuse.com/?search=ruby%20alternate for more information. This message is displayed up to "
        u"3 times.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { mask-clip: border }",
       {2, 2024040205, 1, 16, 6,
        u"These values for the \"mask-clip\" property are non-standard and should be avoided: \"border\", "
        u"\"content\", \"padding\", and \"text\". When possible, use standard values like \"border-box\", "
        u"\"content-box\", and \"padding-box\" instead. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/mask-clip for more "
        u"information. This message is displayed up to 3 times.",
        u"Not Standards-compliant"}},
      {extraLegacy,
       u"p { image-orientation: none }",
       {2, 2023102601, 1, 24, 4,
        u"The \"none\" value for the \"image-orientation\" property does not override the orientation of "
        u"non-secure-origin images as encoded by their EXIF information due to security concerns. Visit "
        u"https://drafts.csswg.org/css-images-3/#the-image-orientation for more information. This message is "
        u"displayed only once.",
        u"Security"}},
      {extraLegacy,
       u"p { alignment-baseline: before-edge }",
       {2, 2023021503, 1, 25, 11,
        u"The \"before-edge\" value for the \"alignment-baseline\" property is deprecated and/or "
        u"non-standard. This message is displayed for these values: auto, after-edge, before-edge, "
        u"text-after-edge, text-before-edge, hanging, top, center and bottom. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/alignment-baseline for more "
        u"information. This message is displayed up to 3 times.",
        u"Deprecated"}},
      {strictExtraLegacy,
       u"p { alignment-baseline: before-edge }",
       {1, 2023021502, 1, 25, 11,
        u"The \"before-edge\" value for the \"alignment-baseline\" property is deprecated and/or "
        u"non-standard. This message is displayed for these values: auto, after-edge, before-edge, "
        u"text-after-edge, text-before-edge, hanging, top, center and bottom. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/alignment-baseline for more "
        u"information.",
        u"Deprecated"}},
      {extraLegacy,
       u"p { display: flex }",
       {4, 2014091212, 1, 14, 4,
        u"The flexible box layout (flexbox) properties and property values may not be fully supported by some "
        u"browsers that are still in widespread use. For example, IE10 requires -ms- prefixes (but not IE11) "
        u"and only partially supports the obsolete 2012 syntax, and IE9 and below do not support flexbox at "
        u"all. IE11 supports the newer syntax without using -ms- but flexbox support is buggy. Safari 6 has "
        u"partial support of the old flexbox syntax while 6.1 and later have improved and updated support "
        u"(Safari 9+ does not require the -webkit- prefix but previous versions do). Finally, some older "
        u"browsers may only support old flexbox syntax. Visit https://caniuse.com/flexbox and "
        u"https://www.w3.org/TR/css-flexbox-1/ for more information. This message is displayed only once.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { text-overflow: \"x\" }",
       {2, 2014092409, 1, 20, 3,
        u"The string value for the \"text-overflow\" property is non-standard and has limited support. Only "
        u"Firefox 9+ currently supports string values. Chrome, Edge, Opera, and Safari do not support string "
        u"values. This message is displayed only once. Visit "
        u"https://caniuse.com/?search=text-overflow%20string for more information.",
        u"General Compatibility"}},
      {extraLegacy,
       u"p { box-shadow: red 1px }",
       {1, 2023030700, 1, 17, 3,
        u"The expected <shadow> value that starts here is missing the required 2 adjacent <length> values.",
        u"Bad Property Value"}},
      {extraLegacy,
       u"p { grid-row: span -1 }",
       {1, 2018091700, 1, 20, 2, u"A positive integer is required here. Negative integers and 0 are invalid.",
        u"Bad Property Value"}},
      {extraLegacy,
       u"p { grid-row: 0 }",
       {1, 2018091701, 1, 15, 1, u"A non-zero integer is required here. This integer must be negative or positive.",
        u"Bad Property Value"}},
      {extraLegacy,
       u"p { justify-items: auto }",
       {1, 2019021800, 1, 20, 4,
        u"Use \"legacy\" instead of \"auto\"; \"justify-items: auto\" has been renamed to \"justify-items: "
        u"legacy\".",
        u"Bad Property Value"}},
      {extraLegacy,
       u"p { color: red\n margin: 0 }",
       {1, -1, 2, 2, 9,
        u"Is the previous declaration missing the ending semicolon? This appears to be a CSS property or "
        u"declaration. This part of the property value is invalid (or contains an error): \"margin: 0\".",
        u"Bad Property Value"}},
      {extraLegacy,
       u"p { grid-column: 1 / 1 }",
       {2, 2021031803, 1, 18, 5,
        u"The value for the \"grid-column\" property appears to specify the same value for the start and end "
        u"line. If the start line is equal to the end line then the end line is removed.",
        u"Bad Property Value"}},
      {extraLegacy,
       u"p { font-family: Times New Roman }",
       {2, 2011101806, 1, 18, 15,
        u"The font family name \"Times New Roman\" contains one or more space characters but is not quoted. "
        u"If this is more than one font name then there may be one or more missing commas. It's good practice "
        u"to quote font family names that contain whitespace, digits, and/or punctuation characters (other "
        u"than hyphens). This message is displayed up to 3 times.",
        u"Good Style"}},
      {extraLegacy,
       u"p { font-family: Font1 }",
       {2, 2021090806, 1, 18, 5,
        u"The font family name \"Font1\" contains one or more digits but is not quoted. It's good practice to "
        u"quote font family names that contain whitespace, digits, and/or punctuation characters (other than "
        u"hyphens). This message is displayed up to 3 times.",
        u"Good Style"}},
      {extraLegacy,
       u"p { text-orientation: sideways }",
       {2, 2020072905, 1, 23, 8,
        u"The \"sideways\" value (and its alias \"sideways-right\") for the \"text-orientation\" property is "
        u"not supported by some major browsers but is supported by Firefox 44+ and Safari 7+. Visit "
        u"https://caniuse.com/?search=text-orientation%20sideways for more information. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {extraAccess,
       u"p { font-variant-caps: all-small-caps }",
       {4, 2020070801, 1, 24, 14,
        u"Avoid large sections of text set with a font-variant value of \"all-small-caps\" or "
        u"\"all-petite-caps\", which may be difficult for people with cognitive concerns such as dyslexia to "
        u"read. This message is displayed up to 3 times.",
        u"General Accessibility"}},
      {extraNotes,
       u"p { font-variant-caps: all-petite-caps }",
       {2, 2020070800, 1, 24, 15,
        u"Avoid large sections of text set with a font-variant value of \"all-small-caps\" or "
        u"\"all-petite-caps\", which may be difficult for people with cognitive concerns such as dyslexia to "
        u"read. [AAA, 1.4.8]. Visit https://www.w3.org/WAI/WCAG21/Understanding/visual-presentation for more "
        u"information. This message is displayed up to 3 times.",
        u"WCAG 2.2 (Level AAA)"}},
      {extraLegacy,
       u"p { animation: \"ease\" 1s }",
       {2, 2023041402, 1, 16, 6,
        u"Accepting \"ease\" as a <string> value for <keyframes-name>. This string is unusual (because it "
        u"matches a keyword) and may indicate a syntax error in the value. Should this really be a quoted "
        u"string <keyframes-name>? Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/animation for more "
        u"information.",
        u"General"}},
      {extraLegacy,
       u"p { animation: ease 1s linear }",
       {2, 2022081800, 1, 24, 6,
        u"Accepting \"linear\" as a <keyframes-name>/<custom-ident>. This name/identifier is unusual (because "
        u"it matches a keyword) and may indicate a syntax error in the value. If this is an actual "
        u"name/identifier then we recommend changing it. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/animation for more "
        u"information.",
        u"General"}},
      {extraNotes,
       u"p { animation: spin 1s }",
       {4, 2013032200, 1, 5, 9,
        u"Ensure that the animation or transition does not cause dynamically changing content that can "
        u"trigger seizures or physical reactions in some users. [A, 2.3]. Use the \"prefers-reduced-motion\" "
        u"CSS media feature to honor user requests for minimized non-essential motion. Visit "
        u"https://www.w3.org/WAI/WCAG21/Understanding/seizures-and-physical-reactions for more information. "
        u"This message is displayed only once.",
        u"WCAG 2.2 (Level A)"}},
      {extraLegacy,
       u"p { -ms-font-feature-settings: \"liga\" }",
       {2, 2018090400, 1, 5, 25,
        u"The \"-ms-font-feature-settings\" vendor prefixed property is now considered obsolete and/or "
        u"useless. This property was never prefixed in any release version of IE or Edge. It is recommended "
        u"that this property be removed. Visit https://caniuse.com/?search=font-feature-settings for more "
        u"information. This message is displayed up to 3 times.",
        u"Obsolete"}},
  };
  // The whole list goes through one call, with the settings carried by the rows themselves, so
  // rows for strict and for ordinary checking can stand side by side. Texts are written as
  // adjacent literals that the language joins with nothing between them; the space at the end of a
  // piece is therefore part of the expected text, and losing it while rewrapping a line changes
  // the message being compared.
  expectRows(rows);
}

} // namespace
