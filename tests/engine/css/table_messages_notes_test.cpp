// The messages of the pseudo-class and pseudo-element notes, type selectors, property notes and names, property
// subsets, CSS-wide keywords and media features that report through the CSS message table, through the engine
// library with the default configuration: each one's type, id, place and whole text as its row and sentences give it,
// in the settings that reach it.
#include <gtest/gtest.h>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::SheetRows;
using tabletest::plain, tabletest::extra, tabletest::legacy, tabletest::extraLegacy, tabletest::strictLegacy,
    tabletest::strictExtraLegacy, tabletest::access, tabletest::extraAccess, tabletest::notes, tabletest::extraNotes,
    tabletest::strict, tabletest::strictNotes, tabletest::strictExtra, tabletest::strictExtraNotes;

// Nothing is added to SheetRows; deriving only gives these tests a suite name of their own, and
// expectRows is inherited. Googletest builds a fresh fixture object for each TEST_F. A row holds a
// setting, a one-line sheet, and the expected type, id, line, column, length and text. Columns
// count from 1: in "li:nth-child(2)" the colon is the third character, so the place is 1, 3, and
// ":nth-child(2)" gives length 13. Adjacent u"" literals join into one string, so a space dropped
// where a text is split changes what is expected. The comment beside each setting names the table
// entry and sentences that the row covers.
class TableMessagesNotes : public SheetRows {};

// The CSS3 and level 4 pseudo-class notes (a row each, sharing texts), the mutually exclusive state pairs and the
// validity note.
TEST_F(TableMessagesNotes, PseudoClassNotes) {
  // A row checks one message, not everything its sheet reports: "input:invalid" under notes
  // appears twice, once for id 2014100304 and once for 2020110200. The length takes in the
  // argument, so ":not(.a)" is 8 although the text writes ":not()"; the nth-* text instead keeps
  // the argument, ":nth-child(2)". For an exclusive pair the place is that of the second
  // pseudo-class: in "input:valid:invalid", 5 characters of name and 6 of ":valid" put ":invalid"
  // at column 12, with length 8. The extraNotes row keeps the id of the notes row and differs only
  // in the longer sentences.
  expectRows({
      {extraLegacy, // css3Empty
       u"p:empty { color: red }",
       {4, 2014100300, 1, 2, 6,
        u"The \":empty\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 8 and below do not support \":empty\" (but "
        u"IE9+ and current versions of all major browsers do). Visit https://caniuse.com/?search=%3Aempty for "
        u"more information. Note that using unrecognized or unknown pseudo-classes in only one part of the rule "
        u"may invalidate the entire rule even if there are other selectors that are recognized. This message for "
        u"the \":empty\" pseudo-class is displayed up to 3 times."}},
      {legacy, // css3Nth
       u"li:nth-child(2) { color: red }",
       {4, 2010011805, 1, 3, 13,
        u"The \":nth-child(2)\" pseudo-class (and other nth-* pseudo-classes) is a new CSS3 pseudo-class. Some "
        u"browsers may not support (or fully support) this pseudo-class. For example, Internet Explorer 8 and "
        u"below do not support \":nth-*\" pseudo-classes (but IE9+ and current versions of all major browsers "
        u"do). This message for nth-* pseudo-classes is displayed up to 3 times."}},
      {legacy, // css3Not
       u"p:not(.a) { color: red }",
       {4, 2014102104, 1, 2, 8,
        u"The \":not()\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 8 and below do not support \":not()\" (but "
        u"IE9+ and current versions of all major browsers do). This message for the \":not()\" pseudo-class is "
        u"displayed up to 3 times."}},
      {legacy, // css3PseudoClassNew
       u"input:checked { color: red }",
       {4, 2009112001, 1, 6, 8,
        u"The \":checked\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. This message for pseudo-classes is displayed up to 3 times."}},
      {legacy, // level4AnyLink
       u"a:any-link { color: red }",
       {4, 2020051807, 1, 2, 9,
        u"The \":any-link\" pseudo-class may not yet be widely supported. For example, Edge 18- and Internet "
        u"Explorer do not support this pseudo-class (but current versions of all other major browsers do). This "
        u"message is displayed up to 3 times."}},
      {extraLegacy, // level4Is
       u"p:is(a) { color: red }",
       {2, 2019022103, 1, 2, 6,
        u"The \":is()\" pseudo-class may not yet be widely supported. This pseudo-class was previously named "
        u"\":matches()\". Note that using unrecognized or unknown pseudo-classes in only one part of the rule "
        u"may invalidate the entire rule even if there are other selectors that are recognized. Visit "
        u"https://caniuse.com/?search=%3Ais%28 for more information. This message for the \":is()\" pseudo-class "
        u"is displayed up to 3 times."}},
      {legacy, // level4Has
       u"p:has(a) { color: red }",
       {2, 2021081602, 1, 2, 7,
        u"The \":has()\" pseudo-class may not yet be widely supported. This message for the \":has()\" "
        u"pseudo-class is displayed up to 3 times."}},
      {plain, // level4Open
       u"p:open { color: red }",
       {2, 2025020501, 1, 2, 5,
        u"The \":open\" pseudo-class may not yet be widely supported. This message is displayed up to 3 times."}},
      {legacy, // level4UserValid
       u"input:user-valid { color: red }",
       {2, 2024060901, 1, 6, 11,
        u"The \":user-valid\" pseudo-class may not yet be widely supported. This message is displayed only once."}},
      {plain, // level4NthCol
       u"td:nth-col(2) { color: red }",
       {2, 2021081301, 1, 3, 11,
        u"The \":nth-col()\" experimental pseudo-class has limited or no support. This message for the "
        u"\":nth-col()\" and \":nth-last-col()\" pseudo-classes is displayed up to 3 times."}},
      {plain, // level4BufferingStalled
       u"video:buffering { color: red }",
       {2, 2021081704, 1, 6, 10,
        u"The \":buffering\" pseudo-class has limited or no support. This message for the \":buffering\" and "
        u"\":stalled\" pseudo-classes is displayed up to 3 times."}},
      {plain, // level4PastFuture
       u"p:past { color: red }",
       {2, 2021081304, 1, 2, 5,
        u"The \":past\" pseudo-class may not yet be widely supported. This message for the \":past\" and "
        u"\":future\" pseudo-classes is displayed up to 2 times."}},
      {notes, // css3InvalidValid
       u"input:invalid { color: red }",
       {4, 2014100304, 1, 6, 8,
        u"The \":invalid\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 9 and below do not support \":invalid\" and "
        u"\":valid\" (but IE10+ and current versions of all major browsers have at least basic support). This "
        u"message for the \":invalid\" and \":valid\" pseudo-classes is displayed up to 3 times."}},
      {plain, // exclusiveValidInvalid
       u"input:valid:invalid { color: red }",
       {1, 2014101301, 1, 12, 8,
        u"The \":valid\" and \":invalid\" pseudo-classes are mutually exclusive. When used together these "
        u"pseudo-classes should never match any element."}},
      {plain, // exclusiveLinkVisited
       u"a:link:visited { color: red }",
       {1, 2014101305, 1, 7, 8,
        u"The \":link\" and \":visited\" pseudo-classes are mutually exclusive. When used together these "
        u"pseudo-classes should never match any element."}},
      {notes, // validityColourAlone
       u"input:invalid { color: red }",
       {4, 2020110200, 1, 6, 8,
        u"Ensure that the input control's state is not indicated by color alone so that people who have color "
        u"blindness can determine the state. [A, 1.4.1]. This message is displayed up to 3 times."}},
      {extraNotes, // validityColourAlone with the extended sentences
       u"input:invalid { color: red }",
       {4, 2020110200, 1, 6, 8,
        u"Ensure that the input control's state is not indicated by color alone (like green for a valid state or "
        u"red for an invalid state) so that people who have color blindness can determine the state. Ensure that "
        u"descriptive text and/or an icon are used as an indicator of the input control's state. Visit "
        u"https://www.w3.org/TR/UNDERSTANDING-WCAG20/visual-audio-contrast-without-color.html for more "
        u"information. [A, 1.4.1]. This message is displayed up to 3 times."}},
      {extraLegacy, // css3EnabledDisabled
       u"p:enabled { color: red }",
       {4, 2014100301, 1, 2, 8,
        u"The \":enabled\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 8 and below do not support \":enabled\" and "
        u"\":disabled\" (but IE9+ and current versions of all major browsers do). Visit "
        u"https://caniuse.com/?search=%3Aenabled for more information. Note that using unrecognized or unknown "
        u"pseudo-classes in only one part of the rule may invalidate the entire rule even if there are other "
        u"selectors that are recognized. This message for the \":enabled\" and \":disabled\" pseudo-classes is "
        u"displayed up to 3 times."}},
      {extraLegacy, // css3Default
       u"p:default { color: red }",
       {4, 2014102100, 1, 2, 8,
        u"The \":default\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Edge 18- and Internet Explorer do not support \":default\" "
        u"(but current versions of all other major browsers do). Visit https://caniuse.com/?search=%3Adefault "
        u"for more information. Note that using unrecognized or unknown pseudo-classes in only one part of the "
        u"rule may invalidate the entire rule even if there are other selectors that are recognized. This "
        u"message for the \":default\" pseudo-class is displayed up to 3 times."}},
      {extraLegacy, // css3OfType
       u"p:first-of-type { color: red }",
       {4, 2014100302, 1, 2, 14,
        u"The \":first-of-type\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or "
        u"fully support) this pseudo-class. For example, Internet Explorer 8 and below do not support "
        u"\":first-of-type\", \":last-of-type\", and \":only-of-type\" (but IE9+ and current versions of all "
        u"major browsers do). Visit https://caniuse.com/?search=%3Afirst-of-type for more information. Note that "
        u"using unrecognized or unknown pseudo-classes in only one part of the rule may invalidate the entire "
        u"rule even if there are other selectors that are recognized. This message for the \":first-of-type\", "
        u"\":last-of-type\", and \":only-of-type\" pseudo-classes is displayed up to 3 times."}},
      {extraLegacy, // css3OnlyChild
       u"p:only-child { color: red }",
       {4, 2014100901, 1, 2, 11,
        u"The \":only-child\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 8 and below do not support \":only-child\" "
        u"(but IE9+ and current versions of all major browsers do). Visit "
        u"https://caniuse.com/?search=%3Aonly-child for more information. Note that using unrecognized or "
        u"unknown pseudo-classes in only one part of the rule may invalidate the entire rule even if there are "
        u"other selectors that are recognized. This message for the \":only-child\" pseudo-class is displayed up "
        u"to 3 times."}},
      {extraLegacy, // css3OptionalRequired
       u"p:optional { color: red }",
       {4, 2014100303, 1, 2, 9,
        u"The \":optional\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 9 and below do not support \":optional\" "
        u"and \":required\" (but IE10+ and current versions of all major browsers do). Visit "
        u"https://caniuse.com/?search=%3Aoptional for more information. Note that using unrecognized or unknown "
        u"pseudo-classes in only one part of the rule may invalidate the entire rule even if there are other "
        u"selectors that are recognized. This message for the \":optional\" and \":required\" pseudo-classes is "
        u"displayed up to 3 times."}},
      {extraLegacy, // css3InOutOfRange
       u"p:in-range { color: red }",
       {4, 2014100902, 1, 2, 9,
        u"The \":in-range\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, \":in-range\" and \":out-of-range\" are supported by Chrome "
        u"10+, Edge 13+, Firefox 29+, Opera 11+, and Safari 5.1+ but not by Internet Explorer. Visit "
        u"https://caniuse.com/?search=%3Ain-range for more information. Note that using unrecognized or unknown "
        u"pseudo-classes in only one part of the rule may invalidate the entire rule even if there are other "
        u"selectors that are recognized. This message for the \":in-range\" and \":out-of-range\" pseudo-classes "
        u"is displayed up to 3 times."}},
      {extraLegacy, // css3Indeterminate
       u"p:indeterminate { color: red }",
       {4, 2020051800, 1, 2, 14,
        u"The \":indeterminate\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or "
        u"fully support) this pseudo-class. For example, Edge 18-, Internet Explorer, and Safari do not support "
        u"this pseudo-class with type=\"radio\". Visit https://caniuse.com/?search=%3Aindeterminate for more "
        u"information. Note that using unrecognized or unknown pseudo-classes in only one part of the rule may "
        u"invalidate the entire rule even if there are other selectors that are recognized. This message for the "
        u"\":indeterminate\" pseudo-class is displayed up to 3 times."}},
      {extraLegacy, // css3LastChild
       u"p:last-child { color: red }",
       {4, 2014101300, 1, 2, 11,
        u"The \":last-child\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 8 and below do not support \":last-child\" "
        u"(but IE9+ and current versions of all major browsers do). Visit "
        u"https://caniuse.com/?search=%3Alast-child for more information. Note that using unrecognized or "
        u"unknown pseudo-classes in only one part of the rule may invalidate the entire rule even if there are "
        u"other selectors that are recognized. This message for the \":last-child\" pseudo-class is displayed up "
        u"to 3 times."}},
      {extraLegacy, // css3Root
       u"p:root { color: red }",
       {4, 2014101406, 1, 2, 5,
        u"The \":root\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully "
        u"support) this pseudo-class. For example, Internet Explorer 8 and below do not support \":root\" (but "
        u"IE9+ and current versions of all major browsers do). Visit https://caniuse.com/?search=%3Aroot for "
        u"more information. Note that using unrecognized or unknown pseudo-classes in only one part of the rule "
        u"may invalidate the entire rule even if there are other selectors that are recognized. This message for "
        u"the \":root\" pseudo-class is displayed up to 3 times."}},
      {legacy, // level4Current
       u"p:current { color: red }",
       {2, 2024052904, 1, 2, 8,
        u"The \":current\" pseudo-class has limited or no support. This message for the \":current\" "
        u"pseudo-class is displayed up to 3 times."}},
      {legacy, // level4FocusWithin
       u"p:focus-within { color: red }",
       {4, 2019061000, 1, 2, 13,
        u"The \":focus-within\" pseudo-class may not yet be widely supported. For example, Edge 18- and Internet "
        u"Explorer do not support this pseudo-class (but current versions of all other major browsers do). This "
        u"message for the \":focus-within\" pseudo-class is displayed up to 3 times."}},
      {legacy, // level4FocusVisible
       u"a:focus-visible { color: red }",
       {2, 2019122703, 1, 2, 14,
        u"The \":focus-visible\" pseudo-class may not yet be widely supported. For example, Edge 85-, Internet "
        u"Explorer, and Safari 15.3- do not support \":focus-visible\". This message for the \":focus-visible\" "
        u"pseudo-class is displayed up to 3 times."}},
      {plain, // level4MutedVolumeLocked
       u"video:muted { color: red }",
       {2, 2021081705, 1, 6, 6,
        u"The \":muted\" pseudo-class has limited or no support. This message for the \":muted\" and "
        u"\":volume-locked\" pseudo-classes is displayed up to 3 times."}},
      {legacy, // level4PlaceholderShown
       u"input:placeholder-shown { color: red }",
       {4, 2020052000, 1, 6, 18,
        u"The \":placeholder-shown\" pseudo-class may not yet be widely supported. For example, Edge 18- and "
        u"Internet Explorer (unless -ms-input-placeholder is used instead with IE10+) do not support this "
        u"pseudo-class (but current versions of all other major browsers do). This message for the "
        u"\":placeholder-shown\" pseudo-class is displayed up to 3 times."}},
      {plain, // level4PlayingPausedSeeking
       u"video:playing { color: red }",
       {2, 2021081703, 1, 6, 8,
        u"The \":playing\" pseudo-class has limited or no support. This message for the \":playing\", "
        u"\":paused\", and \":seeking\" pseudo-classes is displayed up to 3 times."}},
      {legacy, // level4ReadOnlyWrite
       u"input:read-only { color: red }",
       {4, 2020051808, 1, 6, 10,
        u"The \":read-only\" pseudo-class may not yet be widely supported. For example, Edge 12- and Internet "
        u"Explorer do not support this pseudo-class (but current versions of all other major browsers do). This "
        u"message for the \":read-only\" and \":read-write\" pseudo-classes is displayed up to 3 times."}},
      {legacy, // level4Scope
       u"a:scope { color: red }",
       {4, 2014101405, 1, 2, 6,
        u"The \":scope\" pseudo-class may not yet be widely supported. For example, Edge 18- and Internet "
        u"Explorer do not support this pseudo-class (but current versions of all other major browsers do). This "
        u"message for the \":scope\" pseudo-class is displayed up to 3 times."}},
      {plain, // level4TargetWithin
       u"p:target-within { color: red }",
       {2, 2021081603, 1, 2, 14,
        u"The \":target-within\" experimental pseudo-class has limited or no support. This message is displayed "
        u"up to 3 times."}},
      {legacy, // level4UserInvalid
       u"input:user-invalid { color: red }",
       {2, 2024060900, 1, 6, 13,
        u"The \":user-invalid\" pseudo-class may not yet be widely supported. This message is displayed only "
        u"once."}},
      {plain, // exclusiveInOutOfRange
       u"input:in-range:out-of-range { color: red }",
       {1, 2014101302, 1, 15, 13,
        u"The \":in-range\" and \":out-of-range\" pseudo-classes are mutually exclusive. When used together "
        u"these pseudo-classes should never match any element."}},
      {plain, // exclusiveRequiredOptional
       u"input:required:optional { color: red }",
       {1, 2014101303, 1, 15, 9,
        u"The \":required\" and \":optional\" pseudo-classes are mutually exclusive. When used together these "
        u"pseudo-classes should never match any element."}},
      {plain, // exclusiveReadOnlyReadWrite
       u"input:read-only:read-write { color: red }",
       {1, 2014101304, 1, 16, 11,
        u"The \":read-only\" and \":read-write\" pseudo-classes are mutually exclusive. When used together these "
        u"pseudo-classes should never match any element."}},
      {plain, // exclusiveUserValidInvalid
       u"input:user-valid:user-invalid { color: red }",
       {1, 2021082000, 1, 17, 13,
        u"The \":user-valid\" and \":user-invalid\" pseudo-classes are mutually exclusive. When used together "
        u"these pseudo-classes should never match any element."}},
  });
}

// The pseudo-class support notes (a row each; the counter, limit, hint and flags stay in the note), the host notes
// and the unknown vendor pseudo-classes.
TEST_F(TableMessagesNotes, PseudoClassSupport) {
  // Places here follow two patterns. An ordinary pseudo-class counts its colon, so ":lang(en)"
  // after "p" is column 2, length 9. The three host rows leave it out: ":host" is column 2, length
  // 4, and ":host(.a)" is column 2, length 8. Spelling hints run in opposite directions by vendor:
  // "-moz-fullscreen" is pointed to "-moz-full-screen", but "-ms-full-screen" to "-ms-fullscreen".
  // For Microsoft the hint replaces the list of recognized names that "-ms-foo" gets. The
  // "-webkit-fullscreen-x" row shows that a name with a further suffix still receives the hint.
  expectRows({
      {legacy, // langSupport
       u"p:lang(en) { color: red }",
       {4, 2005101300, 1, 2, 9,
        u"The \":lang()\" pseudo-class is a standard CSS 2.1 and CSS3 (but not CSS1) pseudo-class but may not be "
        u"supported by some browsers. Firefox 1.0+, IE8+, and Opera 8.5+ do support \":lang()\" but other "
        u"browsers like IE7- and Safari 2 do not. This pseudo-class is used to write selectors that match an "
        u"element based on its language. This message is displayed only once."}},
      {extraLegacy, // autofillSupport
       u"input:autofill { color: red }",
       {2, 2021081308, 1, 6, 9,
        u"The \":autofill\" pseudo-class is widely supported if the prefixed \":-webkit-autofill\" is also used "
        u"(but not in the same rule). Visit https://caniuse.com/?search=%3Aautofill for more information. This "
        u"message is displayed only once."}},
      {extra, // blankSupport
       u"p:blank { color: red }",
       {2, 2020052100, 1, 2, 6,
        u"The \":blank\" pseudo-class is an experimental pseudo-class that currently has limited or no support. "
        u"Visit https://caniuse.com/?search=%3Ablank for more information. This message is displayed up to 3 "
        u"times."}},
      {extraLegacy, // definedSupport
       u"p:defined { color: red }",
       {2, 2020052200, 1, 2, 8,
        u"The \":defined\" pseudo-class is not supported by Edge 18- and Internet Explorer but is supported by "
        u"Chrome 54+, Edge 79+, Firefox 63+, Opera 41+, and Safari 10+. Visit "
        u"https://caniuse.com/?search=%3Adefined for more information. This message is displayed only once."}},
      {extra, // hasSlottedSupport
       u"p:has-slotted { color: red }",
       {2, 2025020503, 1, 2, 12,
        u"The \":has-slotted\" pseudo-class is experimental and has limited or no support. Visit "
        u"https://caniuse.com/?search=%3Ahas-slotted for more information. This message is displayed up to 3 "
        u"times."}},
      {plain, // linkTip
       u"a:link { color: red }",
       {4, 2024053000, 1, 2, 5,
        u"Use \":any-link\" to select an element independent of whether it has been visited or not. \":link\" "
        u"selects an element that has not yet been visited. This message is displayed only once."}},
      {extra, // matchesRenamed
       u"p:matches(a) { color: red }",
       {2, 2019022104, 1, 2, 11,
        u"The \":matches()\" pseudo-class has been renamed to \":is()\". Use \":is()\" instead unless you are "
        u"sure you need to use \":matches()\" for backward compatibility with old/obsolete browsers. Visit "
        u"https://caniuse.com/?search=%3Amatches%28 for more information. This message is displayed up to 3 "
        u"times."}},
      {extra, // pictureInPictureSupport
       u"video:picture-in-picture { color: red }",
       {2, 2021081706, 1, 6, 19,
        u"The \":picture-in-picture\" pseudo-class is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=%3Apicture-in-picture for more information. This message is displayed only "
        u"once."}},
      {legacy, // targetSupport
       u"p:target { color: red }",
       {4, 2009060200, 1, 2, 7,
        u"The \":target\" pseudo-class is a standard CSS3 (but not CSS1 or CSS 2.1) pseudo-class and is "
        u"supported by current versions of all major browsers. However, Internet Explorer 8 (and below) does not "
        u"support \":target\". This pseudo-class is used when an internal link (anchor or fragment identifier) "
        u"is followed and the anchor (following a '#') is in the URI. This message is displayed only once."}},
      {extraLegacy, // dirSupport
       u"p:dir(ltr) { color: red }",
       {2, 2020051805, 1, 2, 9,
        u"The \":dir()\" pseudo-class is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=%3Adir%28 for more information. This message is displayed only once."}},
      {legacy, // popoverOpenSupport
       u"p:popover-open { color: red }",
       {2, 2023121807, 1, 2, 13,
        u"The \":popover-open\" pseudo-class is gaining support but may not yet be widely supported. This "
        u"message is displayed only once."}},
      {legacy, // stateSupport
       u"p:state(x) { color: red }",
       {2, 2021081800, 1, 2, 9,
        u"The \":state()\" pseudo-class is gaining support but may not yet be widely supported. This message is "
        u"displayed only once."}},
      {extra, // targetCurrentSupport
       u"p:target-current { color: red }",
       {2, 2025062603, 1, 2, 15,
        u"The \":target-current\" experimental pseudo-class has limited support. Visit "
        u"https://caniuse.com/?search=%3Atarget-current for more information. This message is displayed up to 3 "
        u"times."}},
      {extraAccess, // fullscreenMobile
       u"p:fullscreen { color: red }",
       {2, 2024061101, 1, 2, 11,
        u"The \":fullscreen\" (including \":-webkit-full-screen\") pseudo-class is not available on Safari on "
        u"iOS (i.e. it's not available with Safari on iPhone but is on iPad). Visit "
        u"https://caniuse.com/?search=%3Afullscreen for more information. This message is displayed only once."}},
      {extraLegacy, // hostSupport, outsideShadowDom
       u":host { color: red }",
       {2, 2020051804, 1, 2, 4,
        u"The \":host\" pseudo-class from CSS Scoping is not supported by Edge 18- and Internet Explorer but is "
        u"supported by Chrome 54+, Edge 79+, Firefox 63+, Opera 41+, and Safari 10+. Visit "
        u"https://caniuse.com/?search=%3Ahost for more information. Note that this pseudo-class has no effect "
        u"when used outside a shadow DOM. This message is displayed only once."}},
      {extraLegacy, // hostFunctionSupport
       u":host(.a) { color: red }",
       {2, 2020051803, 1, 2, 8,
        u"The \":host()\" pseudo-class from CSS Scoping is not supported by Edge 18- and Internet Explorer but "
        u"is supported by Chrome 54+, Edge 79+, Firefox 63+, Opera 41+, and Safari 10+ (w/issues/bugs). Visit "
        u"https://caniuse.com/?search=%3Ahost%28 for more information. Note that this pseudo-class has no effect "
        u"when used outside a shadow DOM. This message is displayed only once."}},
      {extra, // hostContextSupport
       u":host-context(.a) { color: red }",
       {2, 2020051801, 1, 2, 16,
        u"The \":host-context()\" pseudo-class from CSS Scoping is not supported by Edge 18-, Firefox, Internet "
        u"Explorer, and Safari but is supported by Chrome 54+, Edge 79+, and Opera 41+. Visit "
        u"https://caniuse.com/?search=%3Ahost-context for more information. Note that this pseudo-class has no "
        u"effect when used outside a shadow DOM. This message is displayed only once."}},
      {plain, // mozPseudoClassUnknown
       u"p:-moz-foo { color: red }",
       {1, 2013120902, 1, 2, 9,
        u"The proprietary Mozilla pseudo-class \":-moz-foo\" is not recognized as a valid Mozilla extension."}},
      {plain, // mozPseudoClassUnknown, mozFullScreen
       u"p:-moz-fullscreen { color: red }",
       {1, 2013120902, 1, 2, 16,
        u"The proprietary Mozilla pseudo-class \":-moz-fullscreen\" is not recognized as a valid Mozilla "
        u"extension. Should this be \":-moz-full-screen\"?"}},
      {plain, // msPseudoClassUnknown, msPseudoClassesAre
       u"p:-ms-foo { color: red }",
       {1, 2013120901, 1, 2, 8,
        u"The proprietary Microsoft pseudo-class \":-ms-foo\" is not recognized as a valid Microsoft extension. "
        u"The recognized Microsoft pseudo-classes are: -ms-fullscreen, -ms-input-placeholder, "
        u"-ms-keyboard-active."}},
      {plain, // msPseudoClassUnknown, msFullscreen
       u"p:-ms-full-screen { color: red }",
       {1, 2013120901, 1, 2, 16,
        u"The proprietary Microsoft pseudo-class \":-ms-full-screen\" is not recognized as a valid Microsoft "
        u"extension. Should this be \":-ms-fullscreen\"?"}},
      {plain, // webkitPseudoClassUnknown
       u"p:-webkit-foo { color: red }",
       {1, 2021081310, 1, 2, 12,
        u"The proprietary WebKit pseudo-class \":-webkit-foo\" is not recognized as a valid WebKit extension."}},
      {plain, // webkitPseudoClassUnknown, webkitFullScreen
       u"p:-webkit-fullscreen-x { color: red }",
       {1, 2021081310, 1, 2, 21,
        u"The proprietary WebKit pseudo-class \":-webkit-fullscreen-x\" is not recognized as a valid WebKit "
        u"extension. Should this be \":-webkit-full-screen\"?"}},
  });
}

// The pseudo-element support notes (a row each; the counter, limit and hint stay at the call) and the unknown WebKit
// pseudo-elements.
TEST_F(TableMessagesNotes, PseudoElementSupport) {
  // The place starts at the first of the two colons and runs through any argument: in
  // "select::picker(select)" it is column 7, length 16. Forms with and without an argument are
  // separate messages with ids of their own, as 2020051401 for "::cue" and 2020051402 for
  // "::cue(b)". Both "::cue-region" rows expect no sentence about how often the message is
  // displayed. The unknown WebKit texts quote the name without colons, yet the length counts them,
  // so "::-webkit-foo" is 13. For "::-webkit-autofill" one hint comes before the main sentence and
  // another after it, so the order of the sentences matters.
  expectRows({
      {extraLegacy, // cueSupport
       u"::cue { color: red }",
       {2, 2020051401, 1, 1, 5,
        u"The \"::cue\" pseudo-element from WebVTT is not supported by Edge 18- and Internet Explorer but is "
        u"supported by current versions of most modern browsers (but only allowed properties apply to \"cue::\" "
        u"in Firefox). Visit https://caniuse.com/?search=%3A%3Acue for more information. This message is "
        u"displayed only once."}},
      {extraLegacy, // cueArgumentSupport
       u"::cue(b) { color: red }",
       {2, 2020051402, 1, 1, 8,
        u"The \"::cue()\" pseudo-element (with argument) from WebVTT is gaining support but may not yet be "
        u"widely supported. Visit https://caniuse.com/?search=%3A%3Acue%28 for more information. This message is "
        u"displayed only once."}},
      {plain, // cueRegionSupport (without a limit note)
       u"::cue-region { color: red }",
       {2, 2020052301, 1, 1, 12, u"The \"::cue-region\" pseudo-element from WebVTT has limited or no support."}},
      {plain, // cueRegionFunctionSupport (without a limit note)
       u"::cue-region(x) { color: red }",
       {2, 2020052300, 1, 1, 15, u"The \"::cue-region()\" pseudo-element from WebVTT has limited or no support."}},
      {extra, // highlightSupport
       u"::highlight(x) { color: red }",
       {2, 2023100200, 1, 1, 14,
        u"The \"::highlight()\" pseudo-element is experimental and has limited or no support in some browsers. "
        u"Visit https://caniuse.com/?search=%3A%3Ahighlight for more information. This message is displayed only "
        u"once."}},
      {extraLegacy, // partSupport
       u"::part(x) { color: red }",
       {2, 2022041800, 1, 1, 9,
        u"The \"::part()\" pseudo-element from CSS Shadow Parts is not supported by Edge 18-, Internet Explorer, "
        u"and Safari 13.0- but is supported by Chrome 73+, Edge 79+, Firefox 72+, Opera 60+, and Safari 13.1+. "
        u"Visit https://caniuse.com/?search=%3A%3Apart for more information. This message is displayed only once."}},
      {extra, // pickerSupport
       u"select::picker(select) { color: red }",
       {2, 2025062704, 1, 7, 16,
        u"The \"::picker()\" experimental pseudo-element has limited support. Visit "
        u"https://caniuse.com/?search=%3A%3Apicker%28%29 for more information. This message is displayed up to 3 "
        u"times."}},
      {extra, // scrollButtonSupport
       u"p::scroll-button(up) { color: red }",
       {2, 2025062700, 1, 2, 19,
        u"The \"::scroll-button()\" experimental pseudo-element has limited support. Visit "
        u"https://caniuse.com/?search=%3A%3Ascroll-button%28%29 for more information. This message is displayed "
        u"up to 3 times."}},
      {extraLegacy, // slottedSupport
       u"::slotted(p) { color: red }",
       {2, 2020051300, 1, 1, 12,
        u"The \"::slotted()\" pseudo-element from CSS Scoping is not supported by Edge 18-, Internet Explorer, "
        u"and Safari 9.1- but is supported by recent versions of most major browsers. Visit "
        u"https://caniuse.com/?search=%3A%3Aslotted for more information. This message is displayed only once."}},
      {extra, // viewTransitionPseudoSupport
       u"::view-transition { color: red }",
       {2, 2023100601, 1, 1, 17,
        u"The \"::view-transition\" and \"::view-transition-*()\" pseudo-elements are gaining support but may "
        u"not yet be widely supported. Visit https://caniuse.com/?search=%3A%3Aview for more information. This "
        u"message is displayed up to 3 times."}},
      {extra, // detailsContentSupport
       u"details::details-content { color: red }",
       {2, 2025020303, 1, 8, 17,
        u"The \"::details-content\" pseudo-element is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=%3A%3Adetails-content for more information. This message is displayed up "
        u"to 3 times."}},
      {extraLegacy, // fileSelectorButtonSupport
       u"input::file-selector-button { color: red }",
       {2, 2021081802, 1, 6, 22,
        u"The \"::file-selector-button\" pseudo-element is widely supported but requires the use of a "
        u"non-standard name (like ::-ms-browse or ::-webkit-file-upload-button) in some browsers. Visit "
        u"https://caniuse.com/?search=%3A%3Afile-selector-button for more information. This message is displayed "
        u"only once."}},
      {extra, // grammarErrorSupport
       u"p::grammar-error { color: red }",
       {2, 2018092103, 1, 2, 15,
        u"The \"::grammar-error\" pseudo-element is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=%3A%3Agrammar-error for more information. This message is displayed only "
        u"once."}},
      {extraLegacy, // markerSupport
       u"li::marker { color: red }",
       {2, 2020051400, 1, 3, 8,
        u"The \"::marker\" pseudo-element may not be supported in older browsers. Visit "
        u"https://caniuse.com/?search=%3A%3Amarker for more information. This message is displayed only once."}},
      {extraLegacy, // placeholderSupport
       u"input::placeholder { color: red }",
       {4, 2020052205, 1, 6, 13,
        u"The \"::placeholder\" pseudo-element is not supported by Edge 18- (without the -ms- prefix) and "
        u"Internet Explorer but is supported by Chrome 57+, Edge 79+, Firefox 51+, Opera 44+, and Safari 10.1+. "
        u"Visit https://caniuse.com/?search=%3A%3Aplaceholder for more information. This message is displayed "
        u"only once."}},
      {extra, // spellingErrorSupport
       u"p::spelling-error { color: red }",
       {2, 2018092104, 1, 2, 16,
        u"The \"::spelling-error\" pseudo-element is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=%3A%3Aspelling-error for more information. This message is displayed only "
        u"once."}},
      {extra, // targetTextSupport
       u"p::target-text { color: red }",
       {2, 2021081901, 1, 2, 13,
        u"The \"::target-text\" pseudo-element is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=%3A%3Atarget-text for more information. This message is displayed only "
        u"once."}},
      {extraLegacy, // backdropSupport
       u"p::backdrop { color: red }",
       {2, 2014102002, 1, 2, 10,
        u"The \"::backdrop\" pseudo-element is gaining support but may still have significant support "
        u"limitations (Safari support only began in Safari 15.4). Visit "
        u"https://caniuse.com/?search=%3A%3Abackdrop for more information. This message is displayed only once."}},
      {extra, // checkmarkSupport
       u"p::checkmark { color: red }",
       {2, 2025062708, 1, 2, 11,
        u"The \"::checkmark\" experimental pseudo-element has limited support. Visit "
        u"https://caniuse.com/?search=%3A%3Acheckmark for more information. This message is displayed up to 3 "
        u"times."}},
      {extra, // pickerIconSupport
       u"p::picker-icon { color: red }",
       {2, 2025062707, 1, 2, 13,
        u"The \"::picker-icon\" experimental pseudo-element has limited support. Visit "
        u"https://caniuse.com/?search=%3A%3Apicker-icon for more information. This message is displayed up to 3 "
        u"times."}},
      {extra, // scrollMarkerSupport
       u"p::scroll-marker { color: red }",
       {2, 2025062602, 1, 2, 15,
        u"The \"::scroll-marker\" and \"::scroll-marker-group\" experimental pseudo-elements have limited "
        u"support. Visit https://caniuse.com/?search=%3A%3Ascroll-marker for more information. This message is "
        u"displayed up to 3 times."}},
      {plain, // webkitPseudoElementUnknown
       u"p::-webkit-foo { color: red }",
       {1, 2025050901, 1, 2, 13,
        u"The proprietary WebKit pseudo-element \"-webkit-foo\" is not recognized as a valid WebKit extension."}},
      {plain, // webkitPseudoElementUnknown, pseudoClassInstead
       u"p::-webkit-autofill { color: red }",
       {1, 2025050901, 1, 2, 18,
        u"Should this be \":-webkit-autofill\" (with one colon) instead? The proprietary WebKit pseudo-element "
        u"\"-webkit-autofill\" is not recognized as a valid WebKit extension. Should this be a pseudo-class "
        u"(using one colon) instead?"}},
  });
}

// An invalid type selector: a row for each case (the id given while ids are flagged), the sentences after it.
TEST_F(TableMessagesNotes, TypeSelectors) {
  // The length shows how much of the selector is taken as the faulty piece: "<!DOCTYPE" is 9,
  // "foo(" is 4 with its parenthesis, and "p.1a" is 4 from column 1 because the element name is
  // included. The '.' and '(' rows share one sentence with the character put in, but have
  // different ids. The sentence about starting with a number is expected for "p.1a" and not for
  // "p.-1", whose class name begins with a dash, although both carry id 2017011705. "<p" is run
  // under plain and extra to show that only the closing question depends on extended information.
  expectRows({
      {plain, // invalidTypeSelector
       u"$a { color: red }",
       {1, 2024020900, 1, 1, 2, u"This type selector (element name) is invalid."}},
      {extra, // nestingTypeSelector, nestingNeedsSpace
       u"&a { color: red }",
       {1, 2024020901, 1, 1, 2,
        u"This type selector (element name) is invalid. If using the nesting selector (&) then it may need to be "
        u"followed by a space character."}},
      {plain, // markupTypeSelector, parsedAsCss
       u"<!DOCTYPE html> { color: red }",
       {1, 2024022200, 1, 1, 9,
        u"This type selector (element name) is invalid. Is this document being parsed as CSS when it's not CSS? "
        u"Check the document's file extension and (if sent via HTTP) content type."}},
      {plain, // dotTypeSelector
       u". { color: red }",
       {1, 2017011706, 1, 1, 1,
        u"Expected a type selector (element name) here. This '.' character is invalid or misplaced."}},
      {plain, // parenthesisTypeSelector
       u"( { color: red }",
       {1, 2024032903, 1, 1, 1,
        u"Expected a type selector (element name) here. This '(' character is invalid or misplaced."}},
      {plain, // functionTypeSelector
       u"foo( { color: red }",
       {1, 2019080600, 1, 1, 4, u"Expected a type selector (element name) here but found \"foo(\" instead."}},
      {plain, // markupCommentSelector
       u"<!-- { color: red }",
       {1, 2017011701, 1, 1, 4, u"CSS comments should begin with \"/*\" and end with \"*/\"."}},
      {plain, // tagInSelector
       u"<p { color: red }",
       {1, 2017011703, 1, 1, 2, u"The <p> element is not a known element name in this selector."}},
      {extra, // tagInSelector, tagWhereCssShouldBe
       u"<p { color: red }",
       {1, 2017011703, 1, 1, 2,
        u"The <p> element is not a known element name in this selector. Is this a tag or HTML where CSS should "
        u"be?"}},
      {plain, // missingClassName
       u"p. { color: red }",
       {1, 2017011704, 1, 1, 2, u"This selector appears to contain a missing class name after the '.' character."}},
      {plain, // invalidClassStart, classNameDigit
       u"p.1a { color: red }",
       {1, 2017011705, 1, 1, 4,
        u"This selector appears to contain a class name that starts with an invalid character. CSS class names "
        u"(and CSS identifiers) must not start with a number."}},
      {plain, // invalidClassStart
       u"p.-1 { color: red }",
       {1, 2017011705, 1, 1, 4,
        u"This selector appears to contain a class name that starts with an invalid character."}},
  });
}

// The property notes: the vendor families, the support notes (a property's own sentence or the general one), the
// missing alternatives, the obsolete prefixed forms, forms without effect and obsolete or renamed properties.
TEST_F(TableMessagesNotes, PropertyNotes) {
  // "a { " is four characters, so a first property starts at column 5, and the length is that of
  // its name alone. Several sheets serve two rows because they raise two messages:
  // "backdrop-filter: none" gives 2020092103 for support and 2020092101 for the missing prefixed
  // form. "overflow-wrap" depends on its neighbors: id 2017013106 when the block lacks
  // "word-wrap", 2017013105 when it is there. In strict, "ime-mode" keeps its id but goes from
  // type 2 to 1, from once to 5 times, and loses the general support sentences. The
  // "scrollbar-width" row has one more value, 2027, outside the braces of the expected message.
  expectRows({
      {extraLegacy, // mozFamily with mozFamilyExtra
       u"a { -moz-user-focus: none }",
       {4, 2009111101, 1, 5, 15,
        u"[611] Found the proprietary Mozilla/Firefox property \"-moz-user-focus\". Proprietary Mozilla/Firefox "
        u"properties may only work in Mozilla/Firefox based browsers (depending on the version) and are unlikely "
        u"to work in other browsers like Chrome, Edge, Opera, and Safari. There may be other proprietary "
        u"Mozilla/Firefox properties. This message is displayed only once."}},
      {legacy, // khtmlFamily
       u"a { -khtml-user-select: none }",
       {4, 2010021803, 1, 5, 18,
        u"[611] Found the proprietary Konqueror browser property \"-khtml-user-select\". There may be other "
        u"proprietary Konqueror browser properties. This message is displayed only once."}},
      {extraLegacy, // msFamily with msFamilyExtra
       u"a { -ms-content-zooming: none }",
       {4, 2012012306, 1, 5, 19,
        u"[611] Found the proprietary Microsoft property \"-ms-content-zooming\". Proprietary Microsoft "
        u"properties may only work in Microsoft based browsers (depending on the version) and are unlikely to "
        u"work in other browsers like Chrome, Firefox, Opera, and Safari. There may be other proprietary "
        u"Microsoft properties. This message is displayed only once."}},
      {plain, // webkitFamily
       u"a { -webkit-appearance: none }",
       {4, 2009111104, 1, 5, 18,
        u"[611] Found the proprietary Chrome/Safari/WebKit property \"-webkit-appearance\". There may be other "
        u"proprietary WebKit properties. This message is displayed only once."}},
      {extraLegacy, // anchorSupport
       u"a { anchor-name: --a }",
       {2, 2024053115, 1, 5, 11,
        u"The \"anchor-name\" and other anchor positioning properties are experimental and have limited support. "
        u"Visit https://caniuse.com/?search=anchor-name for more information. This message is displayed only "
        u"once."}},
      {plain, // cornerSupport
       u"a { corner-shape: round }",
       {2, 2025091700, 1, 5, 12,
        u"The \"corner-*\" properties are experimental and have limited support. This message is displayed up to "
        u"3 times."}},
      {legacy, // borderBlockSupport
       u"a { border-block: 1px solid }",
       {2, 2020012105, 1, 5, 12,
        u"The \"border-block\", \"border-block-style\", and \"border-block-width\" properties now have good "
        u"support but some older browsers may not support them. This message is displayed only once."}},
      {extra, // cueSupport
       u"a { cue: none }",
       {2, 2023041002, 1, 5, 3,
        u"No known browser supports the CSS speech module \"cue\" properties at the time of this writing. Visit "
        u"https://caniuse.com/?search=cue%20property for more information. This message is displayed up to 3 "
        u"times."}},
      {plain, // pauseSupport
       u"a { pause: 1s }",
       {2, 2023041000, 1, 5, 5,
        u"No known browser supports the CSS speech module \"pause\" properties at the time of this writing. This "
        u"message is displayed up to 3 times."}},
      {plain, // restSupport
       u"a { rest: 1s }",
       {2, 2023041001, 1, 5, 4,
        u"No known browser supports the CSS speech module \"rest\" properties at the time of this writing. This "
        u"message is displayed up to 3 times."}},
      {plain, // speechSupport
       u"a { voice-rate: fast }",
       {2, 2017101800, 1, 5, 10,
        u"No known browser supports the CSS speech module at the time of this writing. This message is displayed "
        u"up to 3 times."}},
      {extraLegacy, // fontSmoothingSupport, fontSmoothingMisuse
       u"a { font-smooth: auto }",
       {2, 2016020302, 1, 5, 11,
        u"The font-smoothing properties (like \"font-smooth\", \"-webkit-font-smoothing\", and "
        u"\"-moz-osx-font-smoothing\") are non-standard and should not be used on production sites. These "
        u"properties may not work for some users, and there could be significant incompatibilities among "
        u"implementations. These properties can also be misused. This message is displayed only once."}},
      {extraLegacy, // relativelyNew, the overflow-wrap sentences
       u"a { overflow-wrap: anywhere }",
       {4, 2017013106, 1, 5, 13,
        u"The \"overflow-wrap\" property is a relatively new property. Some browsers (especially older ones) may "
        u"not support (or fully support) this property. The \"overflow-wrap\" property was originally a "
        u"Microsoft proprietary property (implemented by most browsers) named \"word-wrap\", but has been "
        u"renamed to \"overflow-wrap\". For maximum compatibility (especially with IE and Edge 17-) use "
        u"\"word-wrap\" (which is now considered a legacy alternate name for \"overflow-wrap\") instead of, or "
        u"in addition to, \"overflow-wrap\". The legacy \"word-wrap\" property was not also used in this block. "
        u"Visit https://caniuse.com/?search=overflow-wrap for more information. This message is displayed only "
        u"once."}},
      {legacy, // relativelyNew, supportMayBeLimited
       u"a { overflow-wrap: anywhere; word-wrap: break-word }",
       {4, 2017013105, 1, 5, 13,
        u"The \"overflow-wrap\" property is a relatively new property. Browser support may be limited. This "
        u"message is displayed only once."}},
      {plain, // rubySpanRemoved
       u"a { ruby-span: 2 }",
       {2, 2017101911, 1, 5, 9,
        u"The \"ruby-span\" property has been removed from the CSS standard. No browser is currently known to "
        u"support this property. This message is displayed up to 3 times."}},
      {legacy, // backdropFilterSupport
       u"a { backdrop-filter: none }",
       {2, 2020092103, 1, 5, 15,
        u"The \"backdrop-filter\" property is not supported by Edge 16-, Internet Explorer, Firefox (70-102 "
        u"unless enabled), and Safari (without the -webkit- prefix), but is supported by Chrome 76+, Edge 79+, "
        u"Firefox 103+, and Opera 64+. This message is displayed only once."}},
      {plain, // textRenderingSupport
       u"a { text-rendering: auto }",
       {4, 2022083000, 1, 5, 14,
        u"The \"text-rendering\" property on some browsers may only be supported on Windows and Linux. This "
        u"message is displayed only once."}},
      {plain, // imageResolutionSupport
       u"a { image-resolution: 1dppx }",
       {2, 2023032702, 1, 5, 16,
        u"The \"image-resolution\" property is experimental and not currently supported by any known browser. "
        u"This message is displayed up to 3 times."}},
      {extra, // unicodeBidiHtml, unicodeBidiDirAttribute
       u"a { unicode-bidi: normal }",
       {2, 2020072900, 1, 5, 12,
        u"The \"unicode-bidi\" property should not be used in HTML documents. HTML authors should use the HTML "
        u"\"dir\" attribute, <bdo> element, and appropriate distinction of text-level vs. grouping-level HTML "
        u"element types to ensure correct bidirectional layout in the absence of a style sheet. Visit "
        u"https://caniuse.com/?search=unicode-bidi for more information. This message is displayed only once."}},
      {plain, // mayNotYetBeSupported
       u"a { scrollbar-width: thin }",
       {2, 2018110500, 1, 5, 15,
        u"The \"scrollbar-width\" property may not yet be widely supported. Browser support may be limited. This "
        u"message is displayed only once."}, 2027},
      {extraLegacy, // relativelyNew, olderBrowsersMayNotSupport
       u"a { aspect-ratio: 1 }",
       {4, 2021011701, 1, 5, 12,
        u"The \"aspect-ratio\" property is a relatively new property. Some browsers (especially older ones) may "
        u"not support (or fully support) this property. Visit https://caniuse.com/?search=aspect-ratio for more "
        u"information. This message is displayed only once."}},
      {extraLegacy, // notWidelySupported
       u"a { animation-composition: add }",
       {2, 2022061401, 1, 5, 21,
        u"The \"animation-composition\" property is not widely supported. Visit "
        u"https://caniuse.com/?search=animation-composition for more information. This message is displayed only "
        u"once."}},
      {legacy, // becauseUsed, recommendMissingOne
       u"a { backdrop-filter: none }",
       {2, 2020092101, 1, 5, 15,
        u"Because the \"backdrop-filter\" property was used, it is recommended that the following missing "
        u"property be added (typically with the same value) for improved compatibility: "
        u"\"-webkit-backdrop-filter\". This message is displayed up to 3 times."}},
      {legacy, // becauseUsed, recommendMissing
       u"a { hyphens: auto }",
       {2, 2018111702, 1, 5, 7,
        u"Because the \"hyphens\" property was used, it is recommended that the following missing properties be "
        u"added (typically with the same value) for improved compatibility: \"-moz-hyphens\", \"-ms-hyphens\", "
        u"and \"-webkit-hyphens\". This message is displayed up to 3 times."}},
      {extraLegacy, // ifHtmlElements
       u"a { mask: none }",
       {2, 2018041800, 1, 5, 4,
        u"If the \"mask\" property applies to any HTML elements (as opposed to SVG elements) then it is "
        u"recommended that the following missing property be added (typically with the same value) for improved "
        u"compatibility: \"-webkit-mask\". Visit https://caniuse.com/?search=mask for more information. This "
        u"message is displayed up to 3 times."}},
      {plain, // prefixedUseless
       u"a { -webkit-appearance: none }",
       {2, 2026012800, 1, 5, 18,
        u"The \"-webkit-appearance\" vendor prefixed property is now considered obsolete and/or useless. This "
        u"message is displayed up to 3 times."}},
      {extraLegacy, // shouldBeForm, noKnownEffect
       u"a { app-region: drag }",
       {2, 2016051106, 1, 5, 10,
        u"Should this \"app-region\" property be \"-webkit-app-region\" instead? The \"app-region\" property is "
        u"not known to have any effect in any browser. This message is displayed up to 5 times."}},
      {extra, // shouldBeOneOfForms, noKnownEffect
       u"a { scroll-snap-points-x: none }",
       {2, 2013112125, 1, 5, 20,
        u"Should this \"scroll-snap-points-x\" property be one of the following instead: "
        u"\"-ms-scroll-snap-points-x\" or \"-webkit-scroll-snap-points-x\"? The \"scroll-snap-points-x\" "
        u"property is not known to have any effect in any browser. This message is displayed up to 5 times."}},
      {extraLegacy, // auralObsolete, auralUnsupported
       u"a { azimuth: left }",
       {2, 2014101309, 1, 5, 7,
        u"The aural (speech) CSS properties were introduced in CSS2 but are now considered obsolete. At the time "
        u"of this writing, no major browser supports these properties. Obsolete aural CSS properties include: "
        u"\"cue\", \"elevation\", \"pause\", \"pitch\", \"richness\", \"speak\", \"speech-rate\", "
        u"\"voice-family\", \"volume\", and more. This message is displayed up to 3 times."}},
      {extra, // propertiesObsolete, marqueeDropped
       u"a { marquee-style: scroll }",
       {2, 2017013102, 1, 5, 13,
        u"The \"marquee-*\" properties are obsolete. The marquee module was dropped from the CSS3 specification "
        u"and the marquee CSS properties have limited or no support. A somewhat similar effect of moving text "
        u"can be achieved with generic CSS animations. This message is displayed up to 3 times."}},
      {extra, // propertyObsolete, someBrowsersThis, useTextOrientation
       u"a { glyph-orientation-vertical: auto }",
       {2, 2016122801, 1, 5, 26,
        u"The \"glyph-orientation-vertical\" property is obsolete. Some browsers may not support (or fully "
        u"support) this property. Browsers that have at least partial support may support this property in "
        u"inconsistent (differing) ways. Use the \"text-orientation\" property instead. This message is "
        u"displayed only once."}},
      {extra, // propertyDropped, noBrowserSupportsThis
       u"a { icon: auto }",
       {2, 2023031013, 1, 5, 4,
        u"The \"icon\" property has been dropped (removed) from the web standards. No known browser that is "
        u"still in current use supports this property. This message is displayed only once."}},
      {extra, // imeModeSupport
       u"a { ime-mode: auto }",
       {2, 2017102005, 1, 5, 8,
        u"The \"ime-mode\" property has been dropped (removed) from the web standards. Some browsers may not "
        u"support (or fully support) this property. Browsers that have at least partial support may support this "
        u"property in inconsistent (differing) ways. This property is supported, at least in part, by IE5+, "
        u"Edge, and Firefox 3+ but not by other browsers. Note that in general, it's not appropriate for a "
        u"public website to change the IME mode. Visit https://caniuse.com/?search=ime-mode for more "
        u"information. This message is displayed only once."}},
      {strict, // imeModeSupport in standards-compliant mode
       u"a { ime-mode: auto }",
       {1, 2017102005, 1, 5, 8,
        u"The \"ime-mode\" property has been dropped (removed) from the web standards. This property is "
        u"supported, at least in part, by IE5+, Edge, and Firefox 3+ but not by other browsers. Note that in "
        u"general, it's not appropriate for a public website to change the IME mode. This message is displayed "
        u"up to 5 times."}},
      {extra, // insetAreaRenamed
       u"a { inset-area: top }",
       {2, 2024121900, 1, 5, 10,
        u"The \"inset-area\" property has been renamed to \"position-area\". Visit "
        u"https://caniuse.com/?search=position-area for more information. This message is displayed only once."}},
      {extra, // positionTryOptionsRenamed
       u"a { position-try-options: none }",
       {2, 2024121902, 1, 5, 20,
        u"The \"position-try-options\" property has been renamed to \"position-try-fallbacks\". Visit "
        u"https://caniuse.com/?search=position-try-fallbacks for more information. This message is displayed "
        u"only once."}},
      {extra, // motionRenamed
       u"a { motion: none }",
       {2, 2018111307, 1, 5, 6,
        u"The \"motion\" property is obsolete. The \"motion\" property has been renamed to \"offset\". Visit "
        u"https://caniuse.com/?search=motion for more information. This message is displayed only once."}},
      {extra, // noModernBrowserUnprefixed
       u"a { scroll-snap-points-x: none }",
       {2, 2020041300, 1, 5, 20,
        u"The \"scroll-snap-points-x\" property has been dropped (removed) from the web standards. No modern "
        u"browser supports this property without a vendor prefix. Visit "
        u"https://caniuse.com/?search=scroll-snap-points-x for more information. This message is displayed only "
        u"once."}},
      {extra, // useForcedColorAdjust
       u"a { high-contrast-adjust: none }",
       {2, 2025111700, 1, 5, 20,
        u"The \"high-contrast-adjust\" property is obsolete. Use the \"forced-color-adjust\" property instead. "
        u"This message is displayed only once."}},
      {extraLegacy, // relativelyNew, fontVariationSupport
       u"a { font-variation-settings: normal }",
       {4, 2018090501, 1, 5, 23,
        u"The \"font-variation-settings\" property is a relatively new property. Some browsers (especially older "
        u"ones) may not support (or fully support) this property. For example, this property is supported by "
        u"Chrome 62+, Edge 17+, Firefox 62+, Opera 49+, and Safari 11+ (on macOS 10.13+) but not by any version "
        u"of Internet Explorer. Visit https://caniuse.com/?search=font-variation-settings for more information. "
        u"This message is displayed only once."}},
      {extra, // prefixedUseless with the caller's hint
       u"a { -webkit-box-shadow: none }",
       {2, 2025122500, 1, 5, 18,
        u"The \"-webkit-box-shadow\" vendor prefixed property is now considered obsolete and/or useless. Today, "
        u"it is recommended that only the non-prefixed version of this property be used (vendor prefixes are not "
        u"necessary). Visit https://caniuse.com/?search=box-shadow for more information. This message is "
        u"displayed up to 3 times."}},
      {extra, // maskSourceTypeRenamed
       u"a { mask-source-type: auto }",
       {2, 2017102401, 1, 5, 16,
        u"The \"mask-source-type\" property is obsolete. The \"mask-source-type\" property has been renamed to "
        u"\"mask-type\". Visit https://caniuse.com/?search=mask-source-type for more information. This message "
        u"is displayed only once."}},
      {extra, // motionOffsetRenamed
       u"a { motion-offset: 0 }",
       {2, 2018111304, 1, 5, 13,
        u"The \"motion-offset\" property is obsolete. The \"motion-offset\" property has been renamed to "
        u"\"offset-distance\". Visit https://caniuse.com/?search=motion-offset for more information. This "
        u"message is displayed only once."}},
      {extra, // motionPathRenamed
       u"a { motion-path: none }",
       {2, 2018111309, 1, 5, 11,
        u"The \"motion-path\" property is obsolete. The \"motion-path\" property has been renamed to "
        u"\"offset-path\". Visit https://caniuse.com/?search=motion-path for more information. This message is "
        u"displayed only once."}},
      {extra, // motionRotationRenamed
       u"a { motion-rotation: auto }",
       {2, 2018111311, 1, 5, 15,
        u"The \"motion-rotation\" property is obsolete. The \"motion-rotation\" property has been renamed to "
        u"\"offset-rotate\". Visit https://caniuse.com/?search=motion-rotation for more information. This "
        u"message is displayed only once."}},
      {extra, // propertyDropped, noModernBrowser
       u"a { scroll-snap-coordinate: none }",
       {2, 2017102001, 1, 5, 22,
        u"The \"scroll-snap-coordinate\" property has been dropped (removed) from the web standards. No modern "
        u"browser supports this property. Visit https://caniuse.com/?search=scroll-snap-coordinate for more "
        u"information. This message is displayed only once."}},
      {extra, // propertyDropped, noBrowserSupportsThis
       u"a { marker-offset: 1px }",
       {2, 2007100800, 1, 5, 13,
        u"The \"marker-offset\" property has been dropped (removed) from the web standards. No known browser "
        u"that is still in current use supports this property. This message is displayed up to 3 times."}},
  });
}

// The proprietary and unknown vendor-prefixed property names: a row each for standards-compliant mode and without
// it, the extended sentences in their slots.
TEST_F(TableMessagesNotes, VendorPropertyNames) {
  // Under strict each name gets type 1 and an id of its own in place of the type 2 or 4 message,
  // while the display limit stays the same: "-apple-line-clamp" goes from 2017102203 to
  // 2017102202, both up to 3 times. The type 4 texts start with "[611]" and the type 1 texts do
  // not. "-khtml-foo" has three outcomes: type 2 with id -1 under extra, type 4 with 2010021802
  // under extraLegacy, and type 1 with 2013020505 under strictLegacy. The wording and limit change
  // along with them, so a change to the legacy setting has to be checked against all three.
  expectRows({
      {extra, // appleProperty, appleObsolete
       u"a { -apple-line-clamp: 1 }",
       {2, 2017102203, 1, 5, 17,
        u"Found an Apple proprietary property \"-apple-line-clamp\". Do not use obsolete -apple- prefixed "
        u"properties (or, instead of -apple-, use the prefix -webkit- if appropriate). These obsolete "
        u"proprietary properties should not normally be used nowadays and are not syntax checked. There may be "
        u"other -apple- properties. This message is displayed up to 3 times."}},
      {strict, // appleStrict (raised to an error)
       u"a { -apple-line-clamp: 1 }",
       {1, 2017102202, 1, 5, 17,
        u"Found an Apple proprietary property \"-apple-line-clamp\". There may be other -apple- properties. This "
        u"message is displayed up to 3 times."}},
      {extra, // operaProperty, operaObsolete
       u"a { -o-transition: none }",
       {2, 2017102225, 1, 5, 13,
        u"The \"-o-transition\" vendor prefixed property is now considered obsolete and/or useless. These "
        u"obsolete -o- proprietary properties are for the old Opera Presto engine (pre-WebKit) and should not "
        u"normally be used nowadays. There may be other -o- properties. Visit "
        u"https://caniuse.com/?search=-o-transition for more information. This message is displayed up to 3 "
        u"times."}},
      {strict, // operaStrict
       u"a { -o-transition: none }",
       {1, 2017102224, 1, 5, 13,
        u"The \"-o-transition\" vendor prefixed property is now considered obsolete and/or useless. There may be "
        u"other -o- properties. This message is displayed up to 3 times."}},
      {extra, // wapProperty, wapObsolete
       u"a { -wap-marquee: none }",
       {2, 2017102201, 1, 5, 12,
        u"Found an obsolete Wireless CSS (also WCSS or WAP CSS) proprietary property \"-wap-marquee\". These "
        u"obsolete proprietary properties should not normally be used nowadays and are not syntax checked. There "
        u"may be other WCSS properties. This message is displayed up to 3 times."}},
      {extra, // xvProperty, xvObsolete
       u"a { -xv-voice-rate: fast }",
       {2, 2017102223, 1, 5, 14,
        u"Found an obsolete proprietary property \"-xv-voice-rate\". These obsolete proprietary properties are "
        u"for the old Opera Presto engine (pre-WebKit), should not normally be used nowadays, and are not syntax "
        u"checked. There may be other -xv- properties. This message is displayed up to 3 times."}},
      {strict, // xvStrict
       u"a { -xv-voice-rate: fast }",
       {1, 2017102222, 1, 5, 14,
        u"Found an obsolete proprietary property \"-xv-voice-rate\". There may be other -xv- properties. This "
        u"message is displayed up to 3 times."}},
      {extra, // khtmlUnknownObsolete, khtmlAllObsolete
       u"a { -khtml-foo: 1 }",
       {2, -1, 1, 5, 10,
        u"Found the unknown Konqueror proprietary property \"-khtml-foo\". All \"-khtml-\" properties are now "
        u"considered obsolete and should probably be removed. This message is displayed up to 3 times."}},
      {extraLegacy, // khtmlUnknown, dashPropertiesIgnored, khtmlWorks
       u"a { -khtml-foo: 1 }",
       {4, 2010021802, 1, 5, 10,
        u"[611] Found the unknown proprietary Konqueror browser property \"-khtml-foo\". Unknown proprietary "
        u"properties that begin with a dash are ignored and their values are not checked. Proprietary Konqueror "
        u"browser properties may only work in Konqueror browsers (depending on the version) and will probably "
        u"not work in other browsers like Chrome, Edge, Opera, and Safari. There may be other proprietary "
        u"Konqueror browser properties. This message is displayed only once."}},
      {strictLegacy, // khtmlUnknownStrict
       u"a { -khtml-foo: 1 }",
       {1, 2013020505, 1, 5, 10,
        u"Found the unknown proprietary Konqueror browser property \"-khtml-foo\". There may be other "
        u"proprietary Konqueror browser properties. This message is displayed only once."}},
      {extra, // mozUnknown, mozWorks
       u"a { -moz-foo: 1 }",
       {4, 2009111100, 1, 5, 8,
        u"[611] Found the unknown proprietary Mozilla/Firefox property \"-moz-foo\". Unknown proprietary "
        u"properties that begin with a dash are ignored and their values are not checked. Proprietary "
        u"Mozilla/Firefox properties may only work in Mozilla/Firefox based browsers (depending on the version) "
        u"and will probably not work in other browsers like Chrome, Edge, Opera, and Safari. There may be other "
        u"proprietary Mozilla/Firefox properties. This message is displayed only once."}},
      {strict, // mozUnknownStrict
       u"a { -moz-foo: 1 }",
       {1, 2013020506, 1, 5, 8,
        u"Found the unknown proprietary Mozilla/Firefox property \"-moz-foo\". There may be other proprietary "
        u"Mozilla/Firefox properties. This message is displayed only once."}},
      {extra, // msUnknown, msWorks
       u"a { -ms-foo: 1 }",
       {4, 2012012305, 1, 5, 7,
        u"[611] Found the unknown proprietary Microsoft property \"-ms-foo\". Unknown proprietary properties "
        u"that begin with a dash are ignored and their values are not checked. Proprietary Microsoft properties "
        u"may only work in Microsoft based browsers (depending on the version) and will probably not work in "
        u"other browsers like Chrome, Firefox, Opera, and Safari. There may be other proprietary Microsoft "
        u"properties. This message is displayed only once."}},
      {extra, // webkitUnknown, webkitWorks
       u"a { -webkit-foo: 1 }",
       {4, 2009111105, 1, 5, 11,
        u"[611] Found the unknown proprietary WebKit property \"-webkit-foo\". Unknown proprietary properties "
        u"that begin with a dash are ignored and their values are not checked. Proprietary WebKit properties may "
        u"only work in WebKit-based browsers (depending on the version). There may be other proprietary WebKit "
        u"properties. This message is displayed only once."}},
      {strict, // webkitUnknownStrict
       u"a { -webkit-foo: 1 }",
       {1, 2013020508, 1, 5, 11,
        u"Found the unknown proprietary WebKit property \"-webkit-foo\". There may be other proprietary WebKit "
        u"properties. This message is displayed only once."}},
      {extra, // unknownVendor, dashPropertiesIgnored, prefixCorrect
       u"a { -abc-foo: 1 }",
       {2, 2002080401, 1, 5, 8,
        u"Found the unknown proprietary property \"-abc-foo\". Unknown proprietary properties that begin with a "
        u"dash are ignored and their values are not checked. Is the CSS vendor prefix correct? Common prefixes "
        u"include \"-webkit-\", \"-moz-\", and \"-ms-\". This message is displayed up to 3 times."}},
      {strict, // unknownVendorStrict
       u"a { -abc-foo: 1 }",
       {1, 2013020510, 1, 5, 8,
        u"Found the unknown proprietary property \"-abc-foo\". This message is displayed up to 3 times."}},
      {strict, // wapStrict
       u"a { -wap-marquee: none }",
       {1, 2017102200, 1, 5, 12,
        u"Found an obsolete Wireless CSS (also WCSS or WAP CSS) proprietary property \"-wap-marquee\". There may "
        u"be other WCSS properties. This message is displayed up to 3 times."}},
      {strict, // msUnknownStrict
       u"a { -ms-foo: 1 }",
       {1, 2013020509, 1, 5, 7,
        u"Found the unknown proprietary Microsoft property \"-ms-foo\". There may be other proprietary Microsoft "
        u"properties. This message is displayed only once."}},
  });
}

// The property status notes: the non-standard rows' own sentences and the general ones, the experimental groups and
// properties, the deprecated properties.
TEST_F(TableMessagesNotes, StatusNotes) {
  // Some texts speak for a whole group although the sheet uses one member: "grid-gap" names three
  // properties, and "clip-path" also names "clip-rule". Extended sentences have fixed slots; the
  // one on "text-kashida-space" being deprecated stands between the Internet Explorer sentence and
  // the one on other browsers. Extended information does not guarantee a link: "behavior" under
  // extra has none, while "grid-gap" does. Under strict "grid-gap" moves from id 2023040402, type
  // 2, 3 times to 2023040403, type 1, 5 times. "transform-box" and "text-size-adjust" share their
  // wording, so type 4 and the text match and only the id and place tell them apart.
  expectRows({
      {extra, // nonStandardProperty, ie50Only, otherBrowsersUnlikely
       u"a { behavior: url(x.htc) }",
       {2, 1020715170, 1, 5, 8,
        u"The \"behavior\" property is non-standard. This obsolete property is only supported by Internet "
        u"Explorer 5.0+. Other major browsers are unlikely to support this property. This message is displayed "
        u"only once."}},
      {extra, // ie55Only, kashidaDeprecated
       u"a { text-kashida-space: 1% }",
       {2, 1020715179, 1, 5, 18,
        u"The \"text-kashida-space\" property is non-standard. This obsolete property is only supported by "
        u"Internet Explorer 5.5+. Furthermore, this property is now deprecated and is not supported by IE8 and "
        u"higher document compatibility modes. Other major browsers are unlikely to support this property. This "
        u"message is displayed only once."}},
      {plain, // nonStandardProduction, ieOnly
       u"a { layout-flow: horizontal }",
       {2, 2020093003, 1, 5, 11,
        u"The \"layout-flow\" property is non-standard and should not be used on production sites. This property "
        u"is only supported by Internet Explorer. This message is displayed only once."}},
      {extra, // gridGapNonStandard
       u"a { grid-gap: 1px }",
       {2, 2023040402, 1, 5, 8,
        u"The \"grid-gap\", \"grid-column-gap\", and \"grid-row-gap\" CSS properties are non-standard properties "
        u"and only supported by obsolete browsers. Use the standard \"gap\", \"column-gap\", and \"row-gap\" "
        u"properties instead (unless you still need to support obsolete browsers). Visit "
        u"https://caniuse.com/?search=grid-gap for more information. This message is displayed up to 3 times."}},
      {strict, // gridGapNonStandard in standards-compliant mode
       u"a { grid-gap: 1px }",
       {1, 2023040403, 1, 5, 8,
        u"The \"grid-gap\", \"grid-column-gap\", and \"grid-row-gap\" CSS properties are non-standard properties "
        u"and only supported by obsolete browsers. Use the standard \"gap\", \"column-gap\", and \"row-gap\" "
        u"properties instead (unless you still need to support obsolete browsers). This message is displayed up "
        u"to 5 times."}},
      {plain, // layerBackgroundNonStandard
       u"a { layer-background-color: red }",
       {2, 2006102400, 1, 5, 22,
        u"The \"layer-background-color\" and \"layer-background-image\" CSS properties are obsolete non-standard "
        u"properties and are only supported by obsolete browsers like Netscape 4.x. Use the standards-based and "
        u"widely supported CSS property \"background-color\" or \"background-image\" instead. This message is "
        u"displayed up to 3 times."}},
      {extra, // layoutGridNonStandard, otherBrowsersUnlikelyThese
       u"a { layout-grid: none }",
       {2, 1020715173, 1, 5, 11,
        u"The \"layout-grid\" CSS properties are obsolete non-standard properties and are only supported by "
        u"Internet Explorer 5.0+. Other major browsers are unlikely to support these properties. This message is "
        u"displayed up to 3 times."}},
      {plain, // snapMarginTopNonStandard
       u"a { scroll-snap-margin-top: 1px }",
       {4, 2021021201, 1, 5, 22,
        u"The non-standard \"scroll-snap-margin-top\" property is not supported by browsers other than Safari "
        u"11+ (other browsers use the standard name \"scroll-margin-top\"). This message is displayed only once."}},
      {extra, // nonStandardProduction, mayNotSupportProperty
       u"a { float-edge: margin-box }",
       {2, 2018111627, 1, 5, 10,
        u"The \"float-edge\" property is non-standard and should not be used on production sites. Some browsers "
        u"may not support (or fully support) this property. Visit https://caniuse.com/?search=float-edge for "
        u"more information. This message is displayed only once."}},
      {extraLegacy, // experimentalGroup
       u"a { clip-path: none }",
       {4, 2016051912, 1, 5, 9,
        u"The \"clip-path\" and \"clip-rule\" properties are considered experimental properties. Some browsers "
        u"may not support (or fully support) these properties. Browsers that have at least partial support may "
        u"support these properties in inconsistent ways which may further change in the future. Visit "
        u"https://caniuse.com/?search=clip-path for more information. This message is displayed only once."}},
      {legacy, // experimentalProperty
       u"a { transform-box: fill-box }",
       {4, 2016101800, 1, 5, 13,
        u"The \"transform-box\" property is considered an experimental property. Some browsers may not support "
        u"(or fully support) this property. Browsers that have at least partial support may support this "
        u"property in inconsistent ways which may further change in the future. This message is displayed only "
        u"once."}},
      {plain, // experimentalProperty with the mobile id
       u"a { text-size-adjust: none }",
       {4, 2013091203, 1, 5, 16,
        u"The \"text-size-adjust\" property is considered an experimental property. Some browsers may not "
        u"support (or fully support) this property. Browsers that have at least partial support may support this "
        u"property in inconsistent ways which may further change in the future. This message is displayed only "
        u"once."}},
      {extraLegacy, // deprecatedProperty
       u"a { clip: rect(0 0 0 0) }",
       {2, 2016051910, 1, 5, 4,
        u"The \"clip\" property is deprecated. If possible, use the newer \"clip-path\" property instead "
        u"(although user agents must still support the \"clip\" property). Some browsers may not support (or "
        u"fully support) this property. This message is displayed only once."}},
      {extra, // deprecatedNoSupport
       u"a { enable-background: new }",
       {2, 2023010901, 1, 5, 17,
        u"The \"enable-background\" property is deprecated, has no known support, and should probably be "
        u"removed. This message is displayed only once."}},
  });
}

// A property outside the subset a pseudo-element or :visited allows: a row for each, the allowed-properties
// sentences with extended information.
TEST_F(TableMessagesNotes, PropertySubsets) {
  // The message points at the property, not at the selector that restricts it: "::cue { " is 8
  // characters, so "margin" is at column 9, length 6. Sheets use "margin" except for
  // "::first-letter", whose allowed list includes margin, and "::first-line"; both use "display".
  // Extended information works in two ways. For "::cue" it replaces the sentence "This property is
  // not allowed here" with the advice on the subset; for "::highlight()" and ":visited" it adds
  // sentences after the plain ones. The id stays the same in both cases. "::cue()" has its own id
  // and a wider list, with transition and animation properties.
  expectRows({
      {plain, // cueBadProperty, propertyNotAllowedHere
       u"::cue { margin: 0 }",
       {2, 2020051500, 1, 9, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::cue\" pseudo-element. This property is not allowed here and may have no effect. This "
        u"message is displayed up to 10 times."}},
      {extra, // cueBadProperty, allowedSubsetOnly, cueAllowed
       u"::cue { margin: 0 }",
       {2, 2020051500, 1, 9, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::cue\" pseudo-element. It is recommended that only the allowed subset of CSS properties be "
        u"used here, and this subset does not include \"margin\". Some of the allowed properties include font "
        u"properties, \"color\", background properties, and some text-* properties. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/::cue for more information. This message is displayed "
        u"up to 10 times."}},
      {extra, // cueFunctionBadProperty, cueFunctionAllowed
       u"::cue(b) { margin: 0 }",
       {2, 2023100300, 1, 12, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::cue()\" pseudo-element. It is recommended that only the allowed subset of CSS properties "
        u"be used here, and this subset does not include \"margin\". Some of the allowed properties include font "
        u"properties, \"color\", background properties, transition and animation properties, and some text-* "
        u"properties. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/::cue for more information. This "
        u"message is displayed up to 10 times."}},
      {plain, // firstLetterBadProperty
       u"p::first-letter { display: none }",
       {2, 2014100602, 1, 19, 7,
        u"The \"display\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::first-letter\" pseudo-element. It is recommended that only the allowed subset of CSS "
        u"properties be used here, and this subset does not include \"display\". Some of the allowed properties "
        u"include font, background, margin, padding, and border properties, as well as \"color\" and some text-* "
        u"properties. This message is displayed up to 10 times."}},
      {extra, // firstLineBadProperty
       u"p::first-line { display: none }",
       {2, 2014100601, 1, 17, 7,
        u"The \"display\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::first-line\" pseudo-element. It is recommended that only the allowed subset of CSS "
        u"properties be used here, and this subset does not include \"display\". Some of the allowed properties "
        u"include font properties, \"color\", background properties, and some text-* properties. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/::first-line for more information. This message is "
        u"displayed up to 10 times."}},
      {plain, // highlightBadProperty
       u"::highlight(x) { margin: 0 }",
       {2, 2023100202, 1, 18, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::highlight()\" pseudo-element. Browsers only allow certain properties to be used with "
        u"\"::highlight()\". For example, the \"margin\" property may have no effect. This message is displayed "
        u"up to 10 times."}},
      {extra, // highlightBadProperty, highlightAllowed
       u"::highlight(x) { margin: 0 }",
       {2, 2023100202, 1, 18, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::highlight()\" pseudo-element. Browsers only allow certain properties to be used with "
        u"\"::highlight()\". For example, the \"margin\" property may have no effect. The allowed properties "
        u"include \"color\", \"background-color\", \"text-decoration\" and its associated properties, "
        u"\"text-shadow\", and a few more. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/::highlight "
        u"for more information. This message is displayed up to 10 times."}},
      {extra, // markerBadProperty, markerAllowed
       u"li::marker { margin: 0 }",
       {2, 2020052001, 1, 14, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::marker\" pseudo-element. Browsers limit the properties that can be used on elements "
        u"selected by \"::marker\". For example, the \"margin\" property may have no effect. The allowed "
        u"properties include font, animation, and transition properties, as well as \"color\", \"content\", "
        u"\"direction\", and a few more. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/::marker for "
        u"more information. This message is displayed up to 10 times."}},
      {extra, // selectionBadProperty, selectionAllowed
       u"p::selection { margin: 0 }",
       {2, 2014101408, 1, 16, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \"::selection\" pseudo-element. Browsers limit the properties that can be used on elements "
        u"selected by \"::selection\". For example, the \"margin\" property may have no effect. Some of the "
        u"allowed properties include \"background-color\", \"color\", \"cursor\", \"outline\", and "
        u"\"text-shadow\". Visit https://developer.mozilla.org/en-US/docs/Web/CSS/::selection for more "
        u"information. This message is displayed up to 10 times."}},
      {plain, // visitedBadProperty
       u"a:visited { margin: 0 }",
       {2, 2014101306, 1, 13, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \":visited\" pseudo-class. For privacy reasons, browsers limit the properties that can be "
        u"used on elements selected by \":visited\". This message is displayed up to 10 times."}},
      {extra, // visitedBadProperty, visitedExample
       u"a:visited { margin: 0 }",
       {2, 2014101306, 1, 13, 6,
        u"The \"margin\" property was used inside a declaration block of a CSS ruleset that contains a selector "
        u"with the \":visited\" pseudo-class. For privacy reasons, browsers limit the properties that can be "
        u"used on elements selected by \":visited\". For example, the \"margin\" property may have no effect "
        u"with selectors that use the \":visited\" pseudo-class. Some of the allowed properties include "
        u"\"background-color\", \"color\", the border color properties, and some other color properties. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Privacy_and_the_:visited_selector for more "
        u"information. This message is displayed up to 10 times."}},
  });
}

// The CSS-wide keywords' support notes and a longhand beside the "transition" shorthand (its "||" sections shown
// with extended information).
TEST_F(TableMessagesNotes, CheckRunner) {
  // For the keywords the place is that of the value: "a { color: " is 11 characters, so "unset" is
  // at column 12, length 5. "revert-layer" has its own id and a length of 12, so it must not be
  // taken for "revert" with something after it. In the transition sheet the longhand is marked,
  // not the shorthand: "p { transition: all 1s; " is 24 characters, which puts "transition-delay"
  // at column 25, length 16. Plain goes straight from the first sentence to the advice; extra puts
  // the list of defined properties and the "defined twice" sentence between them, under the same
  // id.
  expectRows({
      {extraLegacy, // unsetSupport
       u"a { color: unset }",
       {4, 2014091601, 1, 12, 5,
        u"The \"unset\" keyword is not supported by Internet Explorer (including IE11). It is supported by "
        u"current versions of most major browsers including Edge 13+, Firefox 27+, Chrome 41+, Safari 9.1+, and "
        u"Opera 28+. Visit https://caniuse.com/?search=unset%20value for more information. This message is "
        u"displayed only once."}},
      {legacy, // initialSupport
       u"a { color: initial }",
       {4, 2014091600, 1, 12, 7,
        u"The \"initial\" keyword is a valid CSS3 keyword but is not supported by Internet Explorer (including "
        u"IE11). It is supported by current versions of most major browsers including Edge 12+, Firefox 19+, "
        u"Chrome, Safari 3.2+, and Opera 15+. This message is displayed only once."}},
      {extraLegacy, // revertSupport
       u"a { color: revert }",
       {2, 2016101807, 1, 12, 6,
        u"The \"revert\" keyword is not supported by Chrome 83-, Edge 83-, Internet Explorer (all versions), and "
        u"Safari 9-. Visit https://caniuse.com/?search=revert%20value for more information. This message is "
        u"displayed up to 3 times."}},
      {legacy, // revertLayerSupport
       u"a { color: revert-layer }",
       {2, 2022042101, 1, 12, 12,
        u"The \"revert-layer\" keyword may not yet be widely supported. This message is displayed up to 3 times."}},
      {plain, // transitionShorthand without its middle sections
       u"p { transition: all 1s; transition-delay: 1s }",
       {4, 2016101301, 1, 25, 16,
        u"The \"transition\" shorthand property and the \"transition-delay\" property have both been used. "
        u"Consider using only the \"transition\" shorthand property. This message is displayed up to 5 times."}},
      {extra, // transitionShorthand with extended information
       u"p { transition: all 1s; transition-delay: 1s }",
       {4, 2016101301, 1, 25, 16,
        u"The \"transition\" shorthand property and the \"transition-delay\" property have both been used. The "
        u"\"transition\" shorthand property already defines the following properties: \"transition-delay\", "
        u"\"transition-duration\", \"transition-property\", and \"transition-timing-function\". Therefore, the "
        u"\"transition-delay\" property has been defined twice. Consider using only the \"transition\" shorthand "
        u"property. This message is displayed up to 5 times."}},
  });
}

// The properties with steps of their own: the Microsoft Office and tab-stops properties and the obsolete var- prefix
// (a row for the vendor-prefixed form and for standards-compliant mode).
TEST_F(TableMessagesNotes, OwnStepProperties) {
  // The three var- rows cover three ids for one wording. "var-x" is type 1 with 2016052400;
  // "-webkit-var-x" drops to type 2 with 2016052401, and its length of 13 counts the vendor prefix
  // although the advice still speaks of "var-". Strict keeps type 1 for "var-x" but has id
  // 2016052402 and ends without the sentence on the display limit, so that ending is part of what
  // is checked. The "mso-foo" text names the prefix as what makes the property ignored, while
  // "tab-stops" is described as one property and is tested under legacy.
  expectRows({
      {plain, // msoProperty
       u"a { mso-foo: 1 }",
       {4, 2003070700, 1, 5, 7,
        u"Found the Microsoft Office property \"mso-foo\". Brindle ignores these proprietary properties that "
        u"begin with \"mso-\". There may be other proprietary properties. This message is displayed only once."}},
      {legacy, // tabStopsProperty
       u"a { tab-stops: 1 }",
       {4, 2003070701, 1, 5, 9,
        u"Found the property \"tab-stops\". This is likely a Microsoft proprietary CSS property. Brindle ignores "
        u"this property. There may be other \"tab-stops\" proprietary properties. This message is displayed only "
        u"once."}},
      {plain, // varPrefix
       u"a { var-x: 1 }",
       {1, 2016052400, 1, 5, 5,
        u"The \"var-x\" property is not a recognized style property. Is this a custom property or variable name? "
        u"If so then use the prefix \"--\" instead of the obsolete prefix \"var-\". This message is displayed up "
        u"to 3 times."}},
      {plain, // varPrefixVendor
       u"a { -webkit-var-x: 1 }",
       {2, 2016052401, 1, 5, 13,
        u"The \"-webkit-var-x\" property is not a recognized style property. Is this a custom property or "
        u"variable name? If so then use the prefix \"--\" instead of the obsolete prefix \"var-\". This message "
        u"is displayed up to 3 times."}},
      {strict, // varPrefixStrict (no limit)
       u"a { var-x: 1 }",
       {1, 2016052402, 1, 5, 5,
        u"The \"var-x\" property is not a recognized style property. Is this a custom property or variable name? "
        u"If so then use the prefix \"--\" instead of the obsolete prefix \"var-\"."}},
  });
}

// The status notes of the media features (a row for each status a feature is marked with, the deprecated and
// obsolete sentences with extended information) and a new level 5 feature.
TEST_F(TableMessagesNotes, MediaFeatureNotes) {
  // "@media (" is 8 characters, so each feature starts at column 9, and the length covers its name
  // with any prefix but not the value. A prefix can leave the message unchanged:
  // "-moz-device-width" has the id of "device-width", 2016101002, with only the quoted name and
  // length differing. The search link may use a shorter name than the text:
  // "min--moz-device-pixel-ratio" is searched without "min-", and "-moz-images-in-menus" without
  // "-moz-". Under strict a vendor feature gets type 1 and one short sentence. Values such as
  // "scan: progressive" are ones MediaFeatureValues lists as expected, which keeps these rows
  // about the feature itself.
  expectRows({
      {extra, // deviceAspectRatioDeprecated, deprecatedMayBeRemoved
       u"@media (device-aspect-ratio: 16/9) { p { top: 0 } }",
       {2, 2016101000, 1, 9, 19,
        u"The \"device-aspect-ratio\" media feature is deprecated in Media Queries Level 4 and should not be "
        u"used. Any current support for this deprecated media feature could be removed in the future. Use the "
        u"\"aspect-ratio\" media feature instead (to query the aspect-ratio of the viewport). Visit "
        u"https://caniuse.com/?search=device-aspect-ratio%20feature for more information. This message is "
        u"displayed up to 3 times."}},
      {plain, // deviceHeightDeprecated
       u"@media (device-height: 100px) { p { top: 0 } }",
       {2, 2016101001, 1, 9, 13,
        u"The \"device-height\" media feature is deprecated in Media Queries Level 4 and should not be used. Use "
        u"the \"height\" media feature instead (to query the height of the viewport). This message is displayed "
        u"up to 3 times."}},
      {extra, // deviceWidthDeprecated
       u"@media (device-width: 100px) { p { top: 0 } }",
       {2, 2016101002, 1, 9, 12,
        u"The \"device-width\" media feature is deprecated in Media Queries Level 4 and should not be used. Any "
        u"current support for this deprecated media feature could be removed in the future. Use the \"width\" "
        u"media feature instead (to query the width of the viewport). Visit "
        u"https://caniuse.com/?search=device-width%20feature for more information. This message is displayed up "
        u"to 3 times."}},
      {plain, // deviceWidthDeprecated with a prefix
       u"@media (-moz-device-width: 100px) { p { top: 0 } }",
       {2, 2016101002, 1, 9, 17,
        u"The \"-moz-device-width\" media feature is deprecated in Media Queries Level 4 and should not be used. "
        u"Use the \"width\" media feature instead (to query the width of the viewport). This message is "
        u"displayed up to 3 times."}},
      {plain, // devicePostureGaining
       u"@media (device-posture: folded) { p { top: 0 } }",
       {2, 2026020101, 1, 9, 14,
        u"The experimental \"device-posture\" media feature is gaining support but may not yet be widely "
        u"supported. This message is displayed only once."}},
      {legacy, // dynamicRangePoor
       u"@media (dynamic-range: high) { p { top: 0 } }",
       {2, 2020072101, 1, 9, 13,
        u"The \"dynamic-range\" media feature has limited or no support. This message is displayed only once."}},
      {extra, // environmentBlendingPoor
       u"@media (environment-blending: opaque) { p { top: 0 } }",
       {2, 2020072102, 1, 9, 20,
        u"The \"environment-blending\" media feature has limited or no support. Visit "
        u"https://caniuse.com/?search=environment-blending%20feature for more information. This message is "
        u"displayed only once."}},
      {legacy, // forcedColorsPoor
       u"@media (forced-colors: active) { p { top: 0 } }",
       {2, 2020072100, 1, 9, 13,
        u"The \"forced-colors\" media feature has limited or no support. This message is displayed only once."}},
      {plain, // horizontalSegmentsGaining
       u"@media (horizontal-viewport-segments: 2) { p { top: 0 } }",
       {2, 2026020100, 1, 9, 28,
        u"The \"horizontal-viewport-segments\" media feature is gaining support but may not yet be widely "
        u"supported. This message is displayed only once."}},
      {extra, // invertedColorsPoor
       u"@media (inverted-colors: none) { p { top: 0 } }",
       {2, 2019012403, 1, 9, 15,
        u"The \"inverted-colors\" media feature has limited or no support. This media feature is currently only "
        u"supported by Safari 9.1+. Visit https://caniuse.com/?search=inverted-colors%20feature for more "
        u"information. This message is displayed only once."}},
      {plain, // navControlsPoor
       u"@media (nav-controls: back) { p { top: 0 } }",
       {2, 2024022012, 1, 9, 12,
        u"The \"nav-controls\" media feature has limited or no support. This message is displayed only once."}},
      {legacy, // overflowBlockGaining
       u"@media (overflow-block: none) { p { top: 0 } }",
       {2, 2024022007, 1, 9, 14,
        u"The \"overflow-block\" media feature is gaining support but may not yet be widely supported. This "
        u"message is displayed only once."}},
      {legacy, // overflowInlineGaining
       u"@media (overflow-inline: none) { p { top: 0 } }",
       {2, 2024022008, 1, 9, 15,
        u"The \"overflow-inline\" media feature is gaining support but may not yet be widely supported. This "
        u"message is displayed only once."}},
      {plain, // reducedDataPoor
       u"@media (prefers-reduced-data: reduce) { p { top: 0 } }",
       {2, 2020072108, 1, 9, 20,
        u"The experimental \"prefers-reduced-data\" media feature has limited or no support. This message is "
        u"displayed only once."}},
      {plain, // reducedTransparencyGaining
       u"@media (prefers-reduced-transparency: reduce) { p { top: 0 } }",
       {2, 2024021904, 1, 9, 28,
        u"The experimental \"prefers-reduced-transparency\" media feature is gaining support but may not yet be "
        u"widely supported. This message is displayed only once."}},
      {plain, // scanPoor
       u"@media (scan: progressive) { p { top: 0 } }",
       {2, 2019012407, 1, 9, 4,
        u"The \"scan\" media feature has limited or no support. This media feature is not currently supported by "
        u"any major browser. This message is displayed only once."}},
      {legacy, // scriptingGaining
       u"@media (scripting: none) { p { top: 0 } }",
       {2, 2024022005, 1, 9, 9,
        u"The \"scripting\" media feature is gaining support but may not yet be widely supported. This message "
        u"is displayed only once."}},
      {legacy, // updateGaining
       u"@media (update: fast) { p { top: 0 } }",
       {2, 2024022006, 1, 9, 6,
        u"The \"update\" media feature is gaining support but may not yet be widely supported. This message is "
        u"displayed only once."}},
      {plain, // verticalSegmentsPoor
       u"@media (vertical-viewport-segments: 2) { p { top: 0 } }",
       {2, 2024022011, 1, 9, 26,
        u"The \"vertical-viewport-segments\" media feature has limited or no support. This message is displayed "
        u"only once."}},
      {plain, // videoColorGamutPoor
       u"@media (video-color-gamut: p3) { p { top: 0 } }",
       {2, 2020072106, 1, 9, 17,
        u"The \"video-color-gamut\" media feature has limited or no support. This message is displayed only once."}},
      {plain, // videoDynamicRangePoor
       u"@media (video-dynamic-range: high) { p { top: 0 } }",
       {2, 2020072103, 1, 9, 19,
        u"The experimental \"video-dynamic-range\" media feature has limited or no support. This message is "
        u"displayed only once."}},
      {extra, // webkitPixelRatio
       u"@media (-webkit-min-device-pixel-ratio: 2) { p { top: 0 } }",
       {2, 2022121007, 1, 9, 30,
        u"The \"-webkit-min-device-pixel-ratio\" media feature is non-standard. This is a widely supported "
        u"alternative to the standard \"resolution\" media feature, but if possible use the standard "
        u"\"resolution\" media feature with the \"dppx\" unit instead. Visit "
        u"https://caniuse.com/?search=-webkit-min-device-pixel-ratio%20feature for more information. This "
        u"message is displayed only once."}},
      {strict, // webkitFeatureNonStandard
       u"@media (-webkit-min-device-pixel-ratio: 2) { p { top: 0 } }",
       {1, 2024022002, 1, 9, 30,
        u"The \"-webkit-min-device-pixel-ratio\" media feature is non-standard. This message is displayed only "
        u"once."}},
      {extra, // pixelRatioDeprecated
       u"@media (min--moz-device-pixel-ratio: 2) { p { top: 0 } }",
       {2, 2016101202, 1, 9, 27,
        u"The \"min--moz-device-pixel-ratio\" media feature is deprecated and should not be used. Any current "
        u"support for this deprecated media feature could be removed in the future. Use the \"resolution\" media "
        u"feature with the \"dppx\" unit instead. Visit https://www.w3.org/TR/mediaqueries-4/#resolution for "
        u"more information. Visit https://caniuse.com/?search=-moz-device-pixel-ratio%20feature for more "
        u"information. This message is displayed up to 3 times."}},
      {plain, // pixelRatioDeprecated without a prefix
       u"@media (max-device-pixel-ratio: 2) { p { top: 0 } }",
       {2, 2016101202, 1, 9, 22,
        u"The \"max-device-pixel-ratio\" media feature is deprecated and should not be used. Use the "
        u"\"resolution\" media feature with the \"dppx\" unit instead. This message is displayed up to 3 times."}},
      {strict, // mozFeatureNonStandard
       u"@media (-moz-touch-enabled: 1) { p { top: 0 } }",
       {1, 2024022001, 1, 9, 18,
        u"The \"-moz-touch-enabled\" media feature is non-standard. This message is displayed only once."}},
      {extra, // imagesInMenusObsolete, obsoleteLikelyRemoved
       u"@media (-moz-images-in-menus: 1) { p { top: 0 } }",
       {2, 2016101201, 1, 9, 20,
        u"The \"-moz-images-in-menus\" media feature is obsolete and should not be used. If there is any current "
        u"support for this obsolete media feature then it is likely to be removed in the future. Visit "
        u"https://caniuse.com/?search=images-in-menus%20feature for more information. This message is displayed "
        u"only once."}},
      {plain, // webkitAnimationDeprecated
       u"@media (-webkit-animation) { p { top: 0 } }",
       {2, 2024022000, 1, 9, 17,
        u"The \"-webkit-animation\" media feature is deprecated and should not be used. This message is "
        u"displayed up to 3 times."}},
      {strict, // vendorFeatureNonStandard
       u"@media (-ms-high-contrast: active) { p { top: 0 } }",
       {1, 2024022009, 1, 9, 17,
        u"The \"-ms-high-contrast\" media feature is non-standard. This message is displayed only once."}},
      {extra, // level5FeatureNew, featureMayNotBeSupported, unknownFeaturesIgnored
       u"@media (prefers-contrast: more) { p { top: 0 } }",
       {4, 2018060705, 1, 9, 16,
        u"The \"prefers-contrast\" media feature is a new Media Queries Level 5 media feature. Some browsers may "
        u"not support (or fully support) this media feature. Visit "
        u"https://caniuse.com/?search=prefers-contrast%20feature for more information. Note: Browsers should "
        u"ignore media queries that contain one or more unknown media features. This message is displayed only "
        u"once."}},
      {legacy, // level4FeatureNew
       u"@media (color-gamut: p3) { p { color: red } }",
       {4, 2014102813, 1, 9, 11,
        u"The \"color-gamut\" media feature is a new Media Queries Level 4 media feature. Some browsers may not "
        u"support (or fully support) this media feature. This message is displayed only once."}},
  });
}

// An invalid media feature value: each keyword list's sentence and each value rule's sentence.
TEST_F(TableMessagesNotes, MediaFeatureValues) {
  // Here the place is that of the value: "@media (hover: " is 15 characters, so "maybe" is at
  // column 16, length 5, and a minus sign counts, so "-1" has length 2. Every row is type 1. Most
  // expect id -1; the two prefers-reduced features, the two -moz- keyword features and
  // "-ms-high-contrast" have ids of their own. Inside "@container" the text says "size feature"
  // instead of "media feature". "resolution: 2" gets the missing-unit sentence and then the number
  // rule, while "xdpi", which has a unit, gets only the rule. For "aspect-ratio" extra replaces
  // the short ratio sentence with the full definition.
  expectRows({
      {extra, // hoverValues, invalidFeatureValue, unknownValuesIgnored
       u"@media (hover: maybe) { p { top: 0 } }",
       {1, -1, 1, 16, 5,
        u"The \"hover\" media feature has an invalid value \"maybe\". The expected value is \"none\" or "
        u"\"hover\". Note: Browsers should ignore media queries that contain one or more unknown media feature "
        u"values."}},
      {plain, // pointerValues
       u"@media (any-pointer: x) { p { top: 0 } }",
       {1, -1, 1, 22, 1,
        u"The \"any-pointer\" media feature has an invalid value \"x\". The expected value is \"none\", "
        u"\"coarse\", or \"fine\"."}},
      {plain, // colorGamutValues
       u"@media (color-gamut: x) { p { top: 0 } }",
       {1, -1, 1, 22, 1,
        u"The \"color-gamut\" media feature has an invalid value \"x\". The expected value is \"srgb\", \"p3\", "
        u"or \"rec2020\"."}},
      {plain, // devicePostureValues
       u"@media (device-posture: x) { p { top: 0 } }",
       {1, -1, 1, 25, 1,
        u"The \"device-posture\" media feature has an invalid value \"x\". The expected value is \"continuous\" "
        u"or \"folded\"."}},
      {plain, // displayModeValues
       u"@media (display-mode: x) { p { top: 0 } }",
       {1, -1, 1, 23, 1,
        u"The \"display-mode\" media feature has an invalid value \"x\". The expected value is \"fullscreen\", "
        u"\"standalone\", \"minimal-ui\", or \"browser\"."}},
      {plain, // dynamicRangeValues
       u"@media (dynamic-range: x) { p { top: 0 } }",
       {1, -1, 1, 24, 1,
        u"The \"dynamic-range\" media feature has an invalid value \"x\". The expected value is \"standard\" or "
        u"\"high\"."}},
      {plain, // environmentBlendingValues
       u"@media (environment-blending: x) { p { top: 0 } }",
       {1, -1, 1, 31, 1,
        u"The \"environment-blending\" media feature has an invalid value \"x\". The expected value is "
        u"\"opaque\", \"additive\", or \"subtractive\"."}},
      {plain, // forcedColorsValues
       u"@media (forced-colors: x) { p { top: 0 } }",
       {1, -1, 1, 24, 1,
        u"The \"forced-colors\" media feature has an invalid value \"x\". The expected value is \"none\" or "
        u"\"active\"."}},
      {plain, // invertedColorsValues
       u"@media (inverted-colors: x) { p { top: 0 } }",
       {1, -1, 1, 26, 1,
        u"The \"inverted-colors\" media feature has an invalid value \"x\". The expected value is \"none\" or "
        u"\"inverted\"."}},
      {plain, // navControlsValues
       u"@media (nav-controls: x) { p { top: 0 } }",
       {1, -1, 1, 23, 1,
        u"The \"nav-controls\" media feature has an invalid value \"x\". The expected value is \"none\" or "
        u"\"back\"."}},
      {plain, // orientationValues of a size feature
       u"@container (orientation: sideways) { p { top: 0 } }",
       {1, -1, 1, 26, 8,
        u"The \"orientation\" size feature has an invalid value \"sideways\". The expected value is \"portrait\" "
        u"or \"landscape\"."}},
      {plain, // overflowBlockValues
       u"@media (overflow-block: x) { p { top: 0 } }",
       {1, -1, 1, 25, 1,
        u"The \"overflow-block\" media feature has an invalid value \"x\". The expected value is \"none\", "
        u"\"scroll\", or \"paged\"."}},
      {plain, // overflowInlineValues
       u"@media (overflow-inline: x) { p { top: 0 } }",
       {1, -1, 1, 26, 1,
        u"The \"overflow-inline\" media feature has an invalid value \"x\". The expected value is \"none\" or "
        u"\"scroll\"."}},
      {plain, // prefersColorSchemeValues
       u"@media (prefers-color-scheme: x) { p { top: 0 } }",
       {1, -1, 1, 31, 1,
        u"The \"prefers-color-scheme\" media feature has an invalid value \"x\". The expected value is \"light\" "
        u"or \"dark\"."}},
      {plain, // prefersContrastValues
       u"@media (prefers-contrast: x) { p { top: 0 } }",
       {1, -1, 1, 27, 1,
        u"The \"prefers-contrast\" media feature has an invalid value \"x\". The expected value is "
        u"\"no-preference\", \"less\", \"more\", or \"custom\"."}},
      {plain, // noPreferenceOrReduceValues
       u"@media (prefers-reduced-data: x) { p { top: 0 } }",
       {1, 2020072107, 1, 31, 1,
        u"The \"prefers-reduced-data\" media feature has an invalid value \"x\". The expected value (when one is "
        u"used) is \"no-preference\" or \"reduce\"."}},
      {plain, // noPreferenceOrReduceValues
       u"@media (prefers-reduced-motion: x) { p { top: 0 } }",
       {1, 2017021000, 1, 33, 1,
        u"The \"prefers-reduced-motion\" media feature has an invalid value \"x\". The expected value (when one "
        u"is used) is \"no-preference\" or \"reduce\"."}},
      {plain, // scanValues
       u"@media (scan: x) { p { top: 0 } }",
       {1, -1, 1, 15, 1,
        u"The \"scan\" media feature has an invalid value \"x\". The expected value is \"interlace\" or "
        u"\"progressive\"."}},
      {plain, // scriptingValues
       u"@media (scripting: x) { p { top: 0 } }",
       {1, -1, 1, 20, 1,
        u"The \"scripting\" media feature has an invalid value \"x\". The expected value is \"none\", "
        u"\"initial-only\", or \"enabled\"."}},
      {plain, // updateValues
       u"@media (update: x) { p { top: 0 } }",
       {1, -1, 1, 17, 1,
        u"The \"update\" media feature has an invalid value \"x\". The expected value is \"none\", \"slow\", or "
        u"\"fast\"."}},
      {plain, // mozOsVersionValues
       u"@media (-moz-os-version: x) { p { top: 0 } }",
       {1, 2013121904, 1, 26, 1,
        u"The \"-moz-os-version\" media feature has an invalid value \"x\". The expected value is "
        u"\"windows-xp\", \"windows-vista\", \"windows-win7\", \"windows-win8\", or \"windows-win10\"."}},
      {plain, // mozWindowsThemeValues
       u"@media (-moz-windows-theme: x) { p { top: 0 } }",
       {1, 2013121903, 1, 29, 1,
        u"The \"-moz-windows-theme\" media feature has an invalid value \"x\". The expected value is \"aero\", "
        u"\"luna-blue\", \"luna-olive\", \"luna-silver\", \"royale\", \"generic\", or \"zune\"."}},
      {plain, // msHighContrastValues
       u"@media (-ms-high-contrast: x) { p { top: 0 } }",
       {1, 2013121000, 1, 28, 1,
        u"The \"-ms-high-contrast\" media feature has an invalid value \"x\". The expected value is \"active\", "
        u"\"black-on-white\", \"white-on-black\", or \"none\"."}},
      {plain, // zeroOrOneValue
       u"@media (-moz-touch-enabled: 2) { p { top: 0 } }",
       {1, -1, 1, 29, 1,
        u"The \"-moz-touch-enabled\" media feature has an invalid value \"2\". Valid values are 0 or 1."}},
      {plain, // ratioValue
       u"@media (aspect-ratio: x) { p { top: 0 } }",
       {1, -1, 1, 23, 1,
        u"The \"aspect-ratio\" media feature has an invalid value \"x\". The value should be a valid <ratio>."}},
      {extra, // ratioValueExplained
       u"@media (aspect-ratio: x) { p { top: 0 } }",
       {1, -1, 1, 23, 1,
        u"The \"aspect-ratio\" media feature has an invalid value \"x\". The value should be a <ratio>, which is "
        u"a positive (not zero or negative) <number> followed by optional whitespace, followed by a solidus "
        u"('/'), followed by optional whitespace, followed by a positive <number>. Note: Browsers should ignore "
        u"media queries that contain one or more unknown media feature values."}},
      {plain, // nonNegativeLengthValue
       u"@media (min-width: x) { p { top: 0 } }",
       {1, -1, 1, 20, 1,
        u"The \"min-width\" media feature has an invalid value \"x\". The value may be a non-negative length "
        u"(with a valid length unit)."}},
      {plain, // nonNegativeIntegerValue
       u"@media (color: -1) { p { top: 0 } }",
       {1, -1, 1, 16, 2,
        u"The \"color\" media feature has an invalid value \"-1\". The value may be a non-negative integer."}},
      {plain, // monochromeValue
       u"@media (monochrome: -1) { p { top: 0 } }",
       {1, -1, 1, 21, 2,
        u"The \"monochrome\" media feature has an invalid value \"-1\". The value may be a non-negative integer. "
        u"If the device isn't monochrome then the device's value is 0."}},
      {plain, // gridValue
       u"@media (grid: 2) { p { top: 0 } }",
       {1, -1, 1, 15, 1,
        u"The \"grid\" media feature has an invalid value \"2\". Only integers 0 and 1 are valid values."}},
      {plain, // positiveIntegerValue
       u"@media (horizontal-viewport-segments: -1) { p { top: 0 } }",
       {1, -1, 1, 39, 2,
        u"The \"horizontal-viewport-segments\" media feature has an invalid value \"-1\". The expected value is "
        u"a positive integer."}},
      {plain, // resolutionUnitMissing
       u"@media (resolution: 2) { p { top: 0 } }",
       {1, -1, 1, 21, 1,
        u"The \"resolution\" media feature has an invalid value \"2\". The value is missing a valid unit "
        u"identifier ('dpi', 'dpcm', 'dppx', 'x'). The <resolution> value must be a <number> immediately "
        u"followed by a unit identifier ('dpi', 'dpcm', 'dppx', 'x')."}},
      {plain, // resolutionNumber
       u"@media (resolution: xdpi) { p { top: 0 } }",
       {1, -1, 1, 21, 4,
        u"The \"resolution\" media feature has an invalid value \"xdpi\". The <resolution> value must be a "
        u"<number> immediately followed by a unit identifier ('dpi', 'dpcm', 'dppx', 'x')."}},
      {plain, // pixelRatioValue
       u"@media (-webkit-min-device-pixel-ratio: x) { p { top: 0 } }",
       {1, -1, 1, 41, 1,
        u"The \"-webkit-min-device-pixel-ratio\" media feature has an invalid value \"x\". The value should be a "
        u"pixel ratio like 0.75, 1, 1.5, 2.0, or 3.0. Higher values indicate higher pixel densities."}},
  });
}

} // namespace
