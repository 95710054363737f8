// The value checkers' notes that report through the CSS message table, through the engine library with the default
// configuration and the legacy, accessibility, mobile and WCAG (all levels) notes on: each one's type, id, place,
// whole text and category as its row gives it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

// Gives the four tests below their own suite name and adds no members. What they share comes from
// the base: api and configuration for switching checks on and off, and sheet() for running one
// sheet. The tests go through the same steps: set flags on the configuration, build a table of Row
// values, and pass the table with a callback around sheet() to csstest::expectRows. GoogleTest
// builds a new fixture object for each TEST_F, so a test states the flags it needs itself and does
// not count on those of the test before it.
class ValueTableMessages : public csstest::SheetMessages {};

using Row = csstest::MessageRow;

// The broad table: it switches on the legacy, accessibility, mobile and WCAG groups together, so
// one sheet can draw notes from several of them. "p { display: none }" shows this with three rows:
// 2010052500 under "Search Engine", 2021011205 under "General Accessibility" and 2013090414 under
// "Mobile", all at column 14, length 4. A message that changes its id or wording when a group is
// off belongs in one of the narrower tests below.
TEST_F(ValueTableMessages, Notes) {
  // The arguments after the configuration are an option number, a bit within that option, and 1 to
  // set the bit or 0 to clear it. The flags go on the configuration before the rows are run
  // because sheet() takes nothing but the CSS text, so a test has no later point at which to pass
  // them.
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  // Goes with the rows whose category is "General Accessibility", such as "content-visibility:
  // auto", "display: contents" and one of the three for "display: none". AccessibilityWithoutWcag
  // sets this same bit while WCAG is off, which shows that these checks are a group apart from the
  // WCAG ones.
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // No other test of this class sets this flag. It goes with the two rows of category "Mobile":
  // 2013090609 for a downloaded background image and 2013090414 for resources fetched by hidden
  // content. The sheet "p { background-image: url(a.png) }" comes back in the next two tests with
  // different ids, because there the accessibility message about it is the one looked for.
  api.setFlag(configuration, 1040, 0x10000, 1);  // mobile checks
  // The four bits belong to the one option 1035 and are set in separate calls, one bit each. The
  // rows of this table expect Level A (animation, order, flex-direction) and Level AA
  // (touch-action); the Level AAA rows are in the next test. Dropping a bit from the list may cost
  // the messages of a level, so keep this list the same as the one in that test.
  for (const uint32_t bit : {1u, 4u, 8u, 512u}) api.setFlag(configuration, 1035, bit, 1); // WCAG, all levels
  // A row holds the sheet, then the message's type, id, line, column, length, whole text and
  // category. Columns count from 1. In "p { background-image: url(a.png) }" the property name
  // fills columns 5 to 20, the colon is 21 and the value starts at 23, so a note on the value has
  // 23 and 10, the length of "url(a.png)". A note on the property itself has column 5 and the
  // length of the name, as "flex-grow" has 5 and 9. Backslashes in the C++ literals do not count:
  // "x" with its quotes is 3 long.
  const std::vector<Row> rows = {
      {u"p { flex-grow: 1 }",
       {4, 2015070600, 1, 5, 9,
        u"Consider using the \"flex\" shorthand property instead of the individual \"flex-basis\", \"flex-grow\" and "
        u"\"flex-shrink\" properties. The \"flex\" shorthand property correctly resets any unspecified components to "
        u"accommodate common uses. This message is displayed up to 3 times.",
        u"Good Style"}},
      {u"p { all: initial }",
       {2, 2014091603, 1, 5, 3,
        u"The \"all\" property is a CSS3 property but is not supported by some major browsers. For example, IE "
        u"(including IE11) and Edge (including Edge 16) do not support this property. However, it is supported by "
        u"Chrome 37+, Firefox 27+, Opera 24+, and Safari 9.1+. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { animation: spin 1s }",
       {4, 2013032200, 1, 5, 9,
        u"Ensure that the animation or transition does not cause dynamically changing content that can trigger "
        u"seizures or physical reactions in some users. [A, 2.3]. This message is displayed only once.",
        u"WCAG 2.2 (Level A)"}},
      {u"p { baseline-shift: sub }",
       {2, 2023030806, 1, 5, 14,
        u"The \"vertical-align\" property (which has existed since CSS1) is recommended instead of the "
        u"\"baseline-shift\" longhand property (except in SVG content, where conversely \"baseline-shift\" is more "
        u"widely-supported in legacy user agents). This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { background-image: url(a.png) }",
       {4, 2013090609, 1, 23, 10,
        u"[Tip] Keep any downloaded background images to a minimum because they decrease performance and increase data "
        u"transfer. This message is displayed only once.",
        u"Mobile"}},
      {u"p { background-color: none }",
       {1, 2026020200, 1, 23, 4, u"Should this property be \"background\" instead of \"background-color\"?",
        u"General"}},
      {u"p { background-repeat-x: repeat }",
       {2, 2018111205, 1, 5, 19,
        u"The \"background-repeat-x\" and \"background-repeat-y\" properties are non-standard and not widely "
        u"supported. For example, these properties are currently only known to be supported by Chrome. Use the "
        u"standard \"background-repeat\" property instead. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { order: 1 }",
       {2, 2023041300, 1, 12, 1,
        u"Using the \"order\" property may create a disconnect between the visual presentation of content and the DOM "
        u"order, which could adversely affect navigation [A, 1.3.2; C27] [A, 2.4.3; C27]. Ensure that the order of "
        u"content in the source code matches the visual presentation order. This message is displayed only once.",
        u"WCAG 2.2 (Level A)"}},
      {u"p { content: \"x\" }",
       {2, 2014102001, 1, 14, 3,
        u"The \"content\" CSS property is normally used with the \"::before\" and \"::after\" pseudo-elements but "
        u"these pseudo-elements were not used here. This message is displayed up to 3 times.",
        u"General"}},
      {u"p { cursor: hand }",
       {2, 2002072403, 1, 13, 4,
        u"The \"hand\" generic cursor value is non-standard and is Internet Explorer 4.0+ specific. Use the standard "
        u"\"pointer\" value instead. This message is displayed only once.",
        u"Microsoft Internet Explorer"}},
      {u"p { direction: rtl }",
       {2, 2024042300, 1, 16, 3,
        u"The \"direction\" property should not be used in HTML documents. This message is displayed only once.",
        u"General"}},
      {u"p { column-fill: balance-all }",
       {2, 2022042102, 1, 18, 11,
        u"The \"balance-all\" value for the \"column-fill\" property has limited or no support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { content-visibility: auto }",
       {2, 2023030809, 1, 25, 4,
        u"Elements with \"content-visible: auto\" may remain in the accessibility tree even when intentionally hidden "
        u"with the \"display\" or \"visibility\" property. If this is not wanted then use the aria-hidden=\"true\" "
        u"attribute. This message is displayed only once.",
        u"General Accessibility"}},
      {u"p { fill-opacity: 50% }",
       {2, 2021052703, 1, 19, 3,
        u"The \"fill-opacity\" property has a <percentage> value. Percentage values were introduced in SVG2 and are "
        u"not widely supported yet. Consider using a value in the range [0-1] instead. This message is displayed up to "
        u"3 times.",
        u"General Compatibility"}},
      {u"p { flex-direction: row-reverse }",
       {2, 2024042301, 1, 21, 11,
        u"Using the \"row-reverse\" or \"column-reverse\" value will create a disconnect between the visual "
        u"presentation of content and DOM order, which could adversely affect navigation [A, 1.3.2; C27] [A, 2.4.3; "
        u"C27]. Ensure that the order of content in the source code matches the visual presentation order. This "
        u"message is displayed up to 3 times.",
        u"WCAG 2.2 (Level A)"}},
      {u"p { font-family: Arial }",
       {2, 2021091000, 1, 18, 5,
        u"A generic font family name should usually be specified as the last font family name but no generic font "
        u"family was specified. This message is displayed up to 10 times.",
        u"Good Style"}},
      {u"p { font-size-adjust: ex-height 0.5 }",
       {2, 2023073100, 1, 33, 3,
        u"The relatively new two-value syntax for the \"font-size-adjust\" property has very limited support. This "
        u"message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { font-style: oblique 10deg }",
       {2, 2021090801, 1, 25, 5,
        u"The optional oblique <angle> value has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { grid-template-rows: subgrid }",
       {2, 2019061100, 1, 25, 7,
        u"The \"subgrid\" value is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {u"p { grid-template-rows: masonry }",
       {2, 2021082101, 1, 25, 7,
        u"The experimental \"masonry\" value for the \"grid-template-rows\" property has limited or no support. This "
        u"message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { clip-path: polygon(0 0, 1px 1px) }",
       {2, 2019092005, 1, 24, 12,
        u"This polygon specifies less than 3 vertices. At least 3 vertices are required to define a polygon with an "
        u"area. Ensure that this is what is intended.",
        u"May Not Be Intended"}},
      {u"p { offset-path: path(evenodd, \"M0 0\") }",
       {1, 2024070200, 1, 23, 7, u"Invalid use of <fill-rule> here.", u"General"}},
      {u"p { text-align: match-parent }",
       {2, 2022101902, 1, 17, 12,
        u"The \"match-parent\" value for the \"text-align\" property is gaining support but may not yet be widely "
        u"supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { text-combine-upright: digits }",
       {2, 2020072903, 1, 27, 6,
        u"The \"digits\" value for the \"text-combine-upright\" property has limited or no support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-decoration-line: spelling-error }",
       {2, 2021031704, 1, 27, 14,
        u"The \"spelling-error\" and \"grammar-error\" values for the \"text-decoration-line\" property are relatively "
        u"new values and have limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-decoration-line: blink }",
       {2, 2013121305, 1, 27, 5,
        u"The \"blink\" value is deprecated/obsolete in favor of CSS animations and should not be used. Furthermore, "
        u"\"blink\" may not have any effect in some browsers. This message is displayed up to 3 times.",
        u"Deprecated"}},
      {u"p { text-decoration-thickness: 10% }",
       {2, 2021031701, 1, 32, 3,
        u"The <percentage> value for thickness for the \"text-decoration-thickness\" property is gaining support but "
        u"may not yet be widely supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { text-decoration: underline 2px }",
       {2, 2020051503, 1, 32, 3,
        u"A <'text-decoration-thickness'> value was used but a thickness value here is non-standard and not yet widely "
        u"supported. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-decoration-skip-ink: all }",
       {2, 2021031703, 1, 31, 3,
        u"The \"all\" value for the \"text-decoration-skip-ink\" property has limited support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-emphasis-style: \"ab\" }",
       {2, 2023031319, 1, 26, 4,
        u"This string contains more than one character when it should not. User agents may truncate or ignore strings "
        u"consisting of more than one grapheme cluster. This message is displayed up to 3 times.",
        u"General"}},
      {u"p { text-emphasis-position: over }",
       {4, 2021031705, 1, 29, 4,
        u"The \"[ right | left ]?\" part of the value for the \"text-emphasis-position\" property was omitted. When "
        u"omitted it defaults to 'right'. This message is displayed up to 3 times.",
        u"Assumed Defaults"}},
      {u"p { text-indent: 1em hanging }",
       {2, 2014092407, 1, 22, 7,
        u"The value for the \"text-indent\" property contains the \"hanging\" and/or \"each-line\" keyword. These are "
        u"standards-compliant values but they currently have limited support, and using them may invalidate the entire "
        u"declaration. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-orientation: sideways-right }",
       {2, 2020072905, 1, 23, 14,
        u"The \"sideways\" value (and its alias \"sideways-right\") for the \"text-orientation\" property is not "
        u"supported by some major browsers but is supported by Firefox 44+ and Safari 7+. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {u"p { text-orientation: sideways-right }",
       {2, 2023091800, 1, 23, 14,
        u"Use \"sideways\" instead of \"sideways-right\" unless \"sideways-right\" (a legacy alias for \"sideways\") "
        u"is needed for backward compatibility. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { text-overflow: clip ellipsis }",
       {2, 2014092410, 1, 20, 13,
        u"The two-value syntax for the \"text-overflow\" property is non-standard and has limited support. Only "
        u"Firefox 9+ currently supports the two-value syntax. Chrome, Edge, Opera, and Safari do not support the "
        u"two-value syntax. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { text-underline-offset: 10% }",
       {2, 2021031609, 1, 28, 3,
        u"The <percentage> value for the \"text-underline-offset\" property is gaining support but may not yet be "
        u"widely supported. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-underline-position: from-font }",
       {2, 2021031700, 1, 30, 9,
        u"The \"from-font\" value for the \"text-underline-position\" property has limited support in older browsers. "
        u"This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { text-underline-position: left }",
       {2, 2024041501, 1, 30, 4,
        u"The \"left\" and \"right\" values for the \"text-underline-position\" property have limited support. This "
        u"message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { shape-outside: circle() }",
       {2, 2017013107, 1, 5, 13,
        u"The shape-* properties (like shape-outside, shape-margin, and shape-image-threshold) are not yet supported "
        u"by all major browsers. For example, 'shape-outside' is supported by Chrome 37+, Edge 79+, Firefox 62+, Opera "
        u"24+, and Safari 8+ (with the -webkit prefix unless 10.3+) but not by Edge 18- nor Internet Explorer. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { touch-action: none }",
       {2, 2022102800, 1, 19, 4,
        u"A value of \"none\" for the \"touch-action\" CSS property may inhibit a browser's zooming capability. This "
        u"may prevent people with low vision conditions from being able to read and understand page content. [AA, "
        u"1.4.4]. This message is displayed only once.",
        u"WCAG 2.2 (Level AA)"}},
      {u"p { unicode-bidi: isolate }",
       {2, 2020072901, 1, 19, 7,
        u"The \"isolate\" value for the \"unicode-bidi\" property is not supported by Edge 18-, Internet Explorer and "
        u"Safari (unless -webkit-isolate is used but this value can lock up older browsers). This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {u"p { unicode-bidi: plaintext }",
       {2, 2020072902, 1, 19, 9,
        u"The \"isolate-override\" and \"plaintext\" values for the \"unicode-bidi\" property are not supported by "
        u"Edge 18-, Internet Explorer and Safari 10.3-. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { will-change: transform }",
       {4, 2017101914, 1, 5, 11,
        u"Don't use the \"will-change\" property unless necessary. This property is intended to be used as a last "
        u"resort to try to improve performance. When used it should be used sparingly. This message is displayed only "
        u"once.",
        u"Tips"}},
      {u"p { word-break: break-word }",
       {2, 2019122700, 1, 17, 10,
        u"The \"break-word\" value for the \"word-break\" property is deprecated and should not be used (but will "
        u"probably still work). This message is displayed only once.",
        u"Deprecated"}},
      {u"p { word-spacing: 10% }",
       {2, 2014092608, 1, 19, 3,
        u"The <percentage> value for the \"word-spacing\" property is not supported by Chrome, Edge, and Opera but is "
        u"supported by Firefox 45+ and Safari 7+. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { writing-mode: lr }",
       {2, 2018061800, 1, 19, 2,
        u"The \"lr\", \"lr-tb\", \"rl\", and \"rl-tb\" values for the \"writing-mode\" property are obsolete (except "
        u"for SVG1 documents). For CSS, use the \"horizontal-tb\" value instead of \"lr\", \"lr-tb\", \"rl\", and "
        u"\"rl-tb\". This message is displayed only once.",
        u"Obsolete"}},
      {u"p { writing-mode: tb }",
       {2, 2020073000, 1, 19, 2,
        u"The \"tb\" and \"tb-rl\" values for the \"writing-mode\" property are obsolete (except for SVG1 documents). "
        u"For CSS, use the \"vertical-rl\" value instead of \"tb\" and \"tb-rl\". This message is displayed only once.",
        u"Obsolete"}},
      {u"p { writing-mode: sideways-lr }",
       {2, 2018061803, 1, 19, 11,
        u"The \"sideways-lr\" and \"sideways-rl\" values for the \"writing-mode\" property have limited support. This "
        u"message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { display: none }",
       {4, 2010052500, 1, 14, 4,
        u"Using \"display: none\" or \"visibility: hidden\" to hide text may be considered spamming and \"black hat "
        u"SEO\". This message is displayed only once.",
        u"Search Engine"}},
      {u"p { display: none }",
       {4, 2021011205, 1, 14, 4,
        u"Using \"display: none\" removes elements from the accessibility tree. This message is displayed only once.",
        u"General Accessibility"}},
      {u"p { display: none }",
       {4, 2013090414, 1, 14, 4,
        u"Using \"display: none\" or \"visibility: hidden\" to hide content still causes the downloading of any "
        u"resources in that content (like images) even though the resources may never be used or displayed (unless it "
        u"is in an inactive media query). This message is displayed only once.",
        u"Mobile"}},
      {u"p { display: contents }",
       {2, 2024061100, 1, 14, 8,
        u"Due to incorrect behavior, some browsers will remove any element with a display value of \"contents\" from "
        u"the accessibility tree. This message is displayed only once.",
        u"General Accessibility"}},
      {u"p { border: 0; border-image: none }",
       {4, 2009111106, 1, 5, 6,
        u"Note that the \"border\" shorthand property resets all border properties, including \"border-image\", to its "
        u"initial value. Therefore, use the \"border\" shorthand, rather than other shorthands or the individual "
        u"properties, to override any border settings earlier in the cascade. This will ensure that \"border-image\" "
        u"has also been reset to allow the new styles to take effect. This message is displayed only once.",
        u"General"}},
      {u"p { border-block-start: 1px }",
       {4, 2024042003, 1, 25, 3,
        u"The <'border-top-style'> value for the \"border-block-start\" property was omitted. This will result in no "
        u"border being applied because the default <'border-top-style'> is \"none\". This message is displayed up to 3 "
        u"times.",
        u"General"}},
      {u"p { width: attr(x type(<length>), 1px) }",
       {2, 2021011900, 1, 33, 1,
        u"The <fallback>/<declaration-value> value for the attr() function is gaining support but may not yet be "
        u"widely supported. This message is displayed only once.",
        u"General Compatibility"}},
  };
  // expectRows is a free function and cannot reach the fixture, so the lambda captures this and
  // hands each sheet text it is given to sheet(). Some sheets stand in more than one row with
  // different ids, so a row describes one message among those a sheet gives, not its whole output.
  // Some places lie inside a value: the attr() row points at the comma in column 33, length 1, and
  // the polygon row at the arguments "0 0, 1px 1px" from column 24, length 12, two vertices where
  // three are needed.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers the alignment and appearance keywords, then four accessibility messages in their WCAG
// form. The same keyword has a message of its own for each property: "safe" is 2019021402 for
// align-content, 2019021503 for align-items and 2019021504 for align-self, and the last differs in
// wording and display limit too. The type can differ as well: "first baseline" is type 4 for
// align-content but type 2 for align-items. A row copied from one property to another therefore
// needs its id, type, text and column looked at again.
TEST_F(ValueTableMessages, AlignmentAndAccessibilityWithWcag) {
  // Set for the alignment and appearance rows, whose category is "General Compatibility". Most of
  // this table is made of them; the accessibility rows at its end go with the two settings that
  // follow.
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  // Needed together with the WCAG bits below: the last four rows are accessibility subjects
  // reported in WCAG form. Mobile checks are not switched on here, and no row of this table
  // expects a "Mobile" message, although the background-image sheet is the one that has such a row
  // in the Notes test.
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // These bits decide which form the last four rows expect. With them on, uppercase text is
  // 2022110405, type 2, with "[AAA, 1.4.8]" in its text and the category "WCAG 2.2 (Level AAA)".
  // AccessibilityWithoutWcag turns bit 1 off and expects 2022110406, type 4, without the reference
  // and under "General Accessibility". A change to one of these messages usually has to be made in
  // both tables.
  for (const uint32_t bit : {1u, 4u, 8u, 512u}) api.setFlag(configuration, 1035, bit, 1); // WCAG, all levels
  // For values of several words the place covers the first word alone: "last baseline" and "safe
  // center" after align-content both have column 20 and length 4, for "last" and "safe". One value
  // can have two messages: "progressbar" has 2020072304, which names the replacement
  // "progress-bar", and 2020072301, which calls the value non-standard. Long texts are split into
  // adjacent literals that the compiler joins with nothing between them, so the space at a break
  // must be inside one of the pieces or the expected text will not match.
  const std::vector<Row> rows = {
      {u"p { align-content: last baseline }",
       {2, 2022051800, 1, 20, 4,
        u"The \"last baseline\" value for the \"align-content\" property has limited support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { align-content: first baseline }",
       {4, 2022051801, 1, 20, 5,
        u"The \"first baseline\" value for the \"align-content\" property has good support but some older browsers may "
        u"not support it. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-content: baseline }",
       {4, 2019021406, 1, 20, 8,
        u"The \"baseline\" value for the \"align-content\" property is not supported by Edge 18- and Internet Explorer "
        u"but is supported by current versions of modern browsers. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-content: space-evenly }",
       {4, 2019021400, 1, 20, 12,
        u"The \"space-evenly\" value for the \"align-content\" property is not supported by Edge 18- and Internet "
        u"Explorer but is supported by current versions of modern browsers. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-content: safe center }",
       {2, 2019021402, 1, 20, 4,
        u"The \"safe\" and \"unsafe\" values for the \"align-content\" property have limited support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { align-content: start }",
       {2, 2019021403, 1, 20, 5,
        u"The \"start\" and \"end\" values for the \"align-content\" property are gaining support but may not yet be "
        u"widely supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-items: last baseline }",
       {2, 2023072001, 1, 18, 4,
        u"The \"last baseline\" value for the \"align-items\" property is gaining support but may not yet be widely "
        u"supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-items: first baseline }",
       {2, 2023072000, 1, 18, 5,
        u"The \"first baseline\" value for the \"align-items\" property is not supported by Edge 18- and Internet "
        u"Explorer but is supported by current versions of modern browsers. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-items: start }",
       {2, 2019021501, 1, 18, 5,
        u"The \"start\" and \"end\" values for the \"align-items\" property are not supported by Safari 15.3- (in flex "
        u"layout). In grid layout, these values are well supported in recent versions of modern browsers. This message "
        u"is displayed only once.",
        u"General Compatibility"}},
      {u"p { align-items: safe center }",
       {2, 2019021503, 1, 18, 4,
        u"The \"safe\" and \"unsafe\" values for the \"align-items\" property have limited support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { align-self: safe center }",
       {2, 2019021504, 1, 17, 4,
        u"The \"safe\" and \"unsafe\" values for the \"align-self\" property are gaining support but may not yet be "
        u"widely supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { appearance: auto }",
       {2, 2020072300, 1, 17, 4,
        u"The \"auto\" value for the \"appearance\" property is gaining support but may not yet be widely supported. "
        u"This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { appearance: button-arrow-down }",
       {2, 2020072302, 1, 17, 17,
        u"The \"button-arrow-down\" value for the \"appearance\" property is non-standard and has been removed from "
        u"Firefox 63/64. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { appearance: meterbar }",
       {2, 2020072303, 1, 17, 8,
        u"The \"meterbar\" value for the \"appearance\" property is non-standard. Use \"meter\" instead. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { appearance: progressbar }",
       {2, 2020072304, 1, 17, 11,
        u"The \"progressbar\" value for the \"appearance\" property is non-standard. Use \"progress-bar\" instead. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { appearance: progressbar }",
       {2, 2020072301, 1, 17, 11,
        u"The \"progressbar\" value for the \"appearance\" property is non-standard and may have poor or inconsistent "
        u"support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { appearance: textfield-multiline }",
       {2, 2020072305, 1, 17, 19,
        u"The \"textfield-multiline\" value for the \"appearance\" property is non-standard. Use \"textarea\" instead. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-transform: uppercase }",
       {2, 2022110405, 1, 21, 9,
        u"Avoid large sections of text set with a text-transform value of \"uppercase\", which may be difficult for "
        u"people with cognitive concerns such as dyslexia to read. [AAA, 1.4.8]. This message is displayed up to 3 "
        u"times.",
        u"WCAG 2.2 (Level AAA)"}},
      {u"p { word-spacing: 10px }",
       {2, 2024081900, 1, 19, 4,
        u"Avoid large positive or negative values for \"word-spacing\", which can make text unreadable. Ensure that "
        u"this value \"10px\" does not make text difficult to read. [AAA, 1.4.8]. This message is displayed only once.",
        u"WCAG 2.2 (Level AAA)"}},
      {u"p::before { content: \"x\" }",
       {2, 2020111100, 1, 22, 3,
        u"CSS generated content is not included in the DOM so it will not be represented in the accessibility tree. "
        u"[A, 1.3.1]. This message is displayed only once.",
        u"WCAG 2.2 (Level A)"}},
      {u"p { background-image: url(a.png) }",
       {4, 2018112104, 1, 23, 10,
        u"Assistive technology cannot parse background images. If a background image contains information or colors "
        u"that are critical to understanding the page's overall purpose then it is better to provide the information "
        u"semantically in the document [A, 1.1.1]. This message is displayed up to 3 times.",
        u"WCAG 2.2 (Level A)"}},
  };
  // The two "progressbar" rows pass the same sheet, so the callback must give the same messages
  // for the same text whichever row asks. Some texts here are built from the sheet: the
  // word-spacing message quotes the value "10px", and the appearance messages quote the keyword.
  // Changing the value in such a sheet means changing the text and the length in its row too.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// The counterpart of the test above: the same four sheets for uppercase text, word spacing,
// generated content and background images, but with WCAG off. The places stay the same, while the
// id goes up by one, the bracketed guideline reference leaves the text and the category becomes
// "General Accessibility". The type does not follow one rule: it goes from 2 to 4 for
// text-transform and word-spacing, but stays 2 for generated content and 4 for the background
// image.
TEST_F(ValueTableMessages, AccessibilityWithoutWcag) {
  // Without this the test would have both groups off and nothing to ask for the four messages,
  // since their category here is "General Accessibility". The legacy notes are not switched on,
  // because no row of this table is a compatibility note.
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // The bit is cleared outright, so the result does not hang on what the configuration starts
  // with. Of the four WCAG bits that the other tests set, this one alone is cleared, and the rows
  // below rely on that being enough to move the messages to their plain accessibility form.
  api.setFlag(configuration, 1035, 1, 0);        // no WCAG checks
  // The order follows the last four rows of the table above, so the pairs can be compared one by
  // one: 2022110405 with 2022110406, 2024081900 with 2024081901, 2020111100 with 2020111101, and
  // 2018112104 with 2018112105. The generated content rows need the "::before" selector. It moves
  // the value to column 22, because "p::before { " takes 12 columns and "content: " another 9.
  // With a plain "p" the Notes test expects a different message, 2014102001, about the missing
  // pseudo-element.
  const std::vector<Row> rows = {
      {u"p { text-transform: uppercase }",
       {4, 2022110406, 1, 21, 9,
        u"Avoid large sections of text set with a text-transform value of \"uppercase\", which may be difficult for "
        u"people with cognitive concerns such as dyslexia to read. This message is displayed up to 3 times.",
        u"General Accessibility"}},
      {u"p { word-spacing: 10px }",
       {4, 2024081901, 1, 19, 4,
        u"Avoid large positive or negative values for \"word-spacing\", which can make text unreadable. Ensure that "
        u"this value \"10px\" does not make text difficult to read. This message is displayed only once.",
        u"General Accessibility"}},
      {u"p::before { content: \"x\" }",
       {2, 2020111101, 1, 22, 3,
        u"CSS generated content is not included in the DOM so it will not be represented in the accessibility tree. "
        u"This message is displayed only once.",
        u"General Accessibility"}},
      {u"p { background-image: url(a.png) }",
       {4, 2018112105, 1, 23, 10,
        u"Assistive technology cannot parse background images. If a background image contains information or colors "
        u"that are critical to understanding the page's overall purpose then it is better to provide the information "
        u"semantically in the document. This message is displayed up to 3 times.",
        u"General Accessibility"}},
  };
  // The flags set above are on the fixture's configuration, which the callback reaches through
  // this, so the same four sheets give other messages here than in the test before, though the
  // call is written the same way.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Takes one keyword from each group that shares a message: "left" stands for left, right,
// top-outside and bottom-outside, and "inline-start" for itself and inline-end. The property
// matters as much as the keyword: "inline-start" is 2020091804 for caption-side, shown up to 3
// times, but 2020091802 for clear, shown once and worded as gaining support.
TEST_F(ValueTableMessages, KeywordNotes) {
  // The one option this test touches; the accessibility, mobile and WCAG options stay as the
  // fixture's configuration has them. Rows added here should not need those groups; a row that
  // does belongs in one of the tests above that set them.
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // The places point at the keyword, so the column depends on the property name: after
  // "caption-side" the value starts at column 19, after "clear" at column 12. The lengths are
  // those of the keywords, 4 for "left", 12 for "inline-start" and 11 for "block-start". The first
  // row has the category "Not Standards-compliant", while the other three, whose texts speak of
  // support and not of the standard, have "General Compatibility".
  const std::vector<Row> rows = {
      {u"p { caption-side: left }",
       {2, 2020091805, 1, 19, 4,
        u"The \"left\", \"right\", \"top-outside\" and \"bottom-outside\" values for the \"caption-side\" property are "
        u"non-standard. These values have limited or no support. This message is displayed up to 3 times.",
        u"Not Standards-compliant"}},
      {u"p { caption-side: inline-start }",
       {2, 2020091804, 1, 19, 12,
        u"The \"inline-start\" and \"inline-end\" values for the \"caption-side\" property have limited or no support. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { caption-side: block-start }",
       {2, 2024040900, 1, 19, 11,
        u"The \"block-start\" and \"block-end\" values for the \"caption-side\" property have limited or no support. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { clear: inline-start }",
       {2, 2020091802, 1, 12, 12,
        u"The \"inline-start\" and \"inline-end\" values for the \"clear\" property are gaining support but may not "
        u"yet be widely supported. This message is displayed only once.",
        u"General Compatibility"}},
  };
  // Three of the four sheets use caption-side and differ in the keyword alone, so a mix-up between
  // the keyword groups of that property would show as a wrong id, text or length in one of these
  // rows.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

} // namespace
