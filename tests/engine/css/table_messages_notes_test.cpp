// The notes of the pseudo-classes, properties, media features, at-rules and functions that report through the CSS
// message table, through the engine library with the default configuration: each one's type, id, place and whole
// text as its row and sentences give it, in the settings (standards-compliant mode, extended information, the legacy
// and accessibility notes, WCAG) that reach it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

struct Mode {
  bool strict = false; // a job in standards-compliant mode
  bool extra = false;  // extended information
  bool legacy = false; // the legacy compatibility notes
  bool access = false; // accessibility checks
  bool wcag = false;   // with WCAG checks of every level
};

[[maybe_unused]] constexpr Mode plain{}, extra{false, true}, legacy{false, false, true}, extraLegacy{false, true, true};
[[maybe_unused]] constexpr Mode strictLegacy{true, false, true}, strictExtraLegacy{true, true, true};
[[maybe_unused]] constexpr Mode access{false, false, true, true}, extraAccess{false, true, true, true};
[[maybe_unused]] constexpr Mode notes{false, false, true, true, true}, extraNotes{false, true, true, true, true};
[[maybe_unused]] constexpr Mode strict{true}, strictNotes{true, false, true, true, true}, strictExtra{true, true},
    strictExtraNotes{true, true, true, true, true};

struct Row {
  Mode mode;
  const char16_t *css;
  Msg expected; // type, id, line, column, length, text
};

class TableMessagesNotes : public csstest::CssCheck {
protected:
  void expectRows(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
      api.setFlag(configuration, 1001, 0x200, row.mode.extra ? 1 : 0);
      api.setFlag(configuration, 1001, 0x800, row.mode.legacy ? 1 : 0);
      api.setFlag(configuration, 1021, 0x100000, row.mode.access ? 1 : 0);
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

// The CSS3 and level 4 pseudo-class notes (a row each, sharing texts), the mutually exclusive state pairs and the validity note.
TEST_F(TableMessagesNotes, PseudoClassNotes) {
  expectRows({
      {extraLegacy, // css3Empty
       u"p:empty { color: red }",
       {4, 2014100300, 1, 2, 6,
        u"The \":empty\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully support) "
        u"this pseudo-class. For example, Internet Explorer 8 and below do not support \":empty\" (but IE9+ and "
        u"current versions of all major browsers do). Visit https://caniuse.com/?search=%3Aempty for more "
        u"information. Note that using unrecognized or unknown pseudo-classes in only one part of the rule may "
        u"invalidate the entire rule even if there are other selectors that are recognized. This message for the "
        u"\":empty\" pseudo-class is displayed up to 3 times."}},
      {legacy, // css3Nth
       u"li:nth-child(2) { color: red }",
       {4, 2010011805, 1, 3, 13,
        u"The \":nth-child(2)\" pseudo-class (and other nth-* pseudo-classes) is a new CSS3 pseudo-class. Some "
        u"browsers may not support (or fully support) this pseudo-class. For example, Internet Explorer 8 and below "
        u"do not support \":nth-*\" pseudo-classes (but IE9+ and current versions of all major browsers do). This "
        u"message for nth-* pseudo-classes is displayed up to 3 times."}},
      {legacy, // css3Not
       u"p:not(.a) { color: red }",
       {4, 2014102104, 1, 2, 8,
        u"The \":not()\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully support) "
        u"this pseudo-class. For example, Internet Explorer 8 and below do not support \":not()\" (but IE9+ and "
        u"current versions of all major browsers do). This message for the \":not()\" pseudo-class is displayed up "
        u"to 3 times."}},
      {legacy, // css3PseudoClassNew
       u"input:checked { color: red }",
       {4, 2009112001, 1, 6, 8,
        u"The \":checked\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully support) "
        u"this pseudo-class. This message for pseudo-classes is displayed up to 3 times."}},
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
        u"\":matches()\". Note that using unrecognized or unknown pseudo-classes in only one part of the rule may "
        u"invalidate the entire rule even if there are other selectors that are recognized. Visit "
        u"https://caniuse.com/?search=%3Ais%28 for more information. This message for the \":is()\" pseudo-class is "
        u"displayed up to 3 times."}},
      {legacy, // level4Has
       u"p:has(a) { color: red }",
       {2, 2021081602, 1, 2, 7,
        u"The \":has()\" pseudo-class may not yet be widely supported. This message for the \":has()\" pseudo-class "
        u"is displayed up to 3 times."}},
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
        u"The \":past\" pseudo-class may not yet be widely supported. This message for the \":past\" and \":future\" "
        u"pseudo-classes is displayed up to 2 times."}},
      {notes, // css3InvalidValid
       u"input:invalid { color: red }",
       {4, 2014100304, 1, 6, 8,
        u"The \":invalid\" pseudo-class is a new CSS3 pseudo-class. Some browsers may not support (or fully support) "
        u"this pseudo-class. For example, Internet Explorer 9 and below do not support \":invalid\" and \":valid\" "
        u"(but IE10+ and current versions of all major browsers have at least basic support). This message for the "
        u"\":invalid\" and \":valid\" pseudo-classes is displayed up to 3 times."}},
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
        u"Ensure that the input control's state is not indicated by color alone (like green for a valid state or red "
        u"for an invalid state) so that people who have color blindness can determine the state. Ensure that "
        u"descriptive text and/or an icon are used as an indicator of the input control's state. Visit "
        u"https://www.w3.org/TR/UNDERSTANDING-WCAG20/visual-audio-contrast-without-color.html for more information. "
        u"[A, 1.4.1]. This message is displayed up to 3 times."}},
  });
}

} // namespace
