// The name tables of the selector checks and their one index (see css_pseudo_names.h).
#include "engine/css/css_pseudo_names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "base/str_store.h"
#include "engine/values/ascii_names.h"

namespace css_pseudo {

namespace {

using std::u16string_view;

// Rules for all the tables here: names are stored without colons, and functional ones end in () or
// in a fixed argument. The views refer to string literals, so they stay valid for the whole run.
// Order inside a table does not matter for lookups, since the index sorts its own copy, but
// appendTableNames prints in the order written here.
constexpr u16string_view classicPc[] = {u"active", u"first-child", u"focus", u"hover", u"lang", u"link", u"visited"};
// Functional entries carry empty parentheses, so nth-child() is the stored form. A name with a
// real argument, such as nth-child(2n+1), is different text from the entry and has to be reduced
// to the empty form before it can equal it.
constexpr u16string_view css3Pc[] = {
    u"default",       u"valid",          u"invalid",     u"in-range",         u"out-of-range",  u"required",
    u"optional",      u"checked",        u"indeterminate", u"empty",          u"enabled",       u"disabled",
    u"first-of-type", u"last-child",     u"last-of-type", u"nth-child()",     u"nth-last-child()",
    u"nth-of-type()", u"nth-last-of-type()", u"only-child", u"only-of-type",  u"root",          u"target"};
// A name may stand in more than one table. autofill is listed here and in htmlPc; the index keeps
// it once, with bit 2 for this table and bit 7 for the other, which makes the mask 0x84.
constexpr u16string_view level4Pc[] = {
    u"any-link", u"autofill",     u"buffering",  u"current",    u"drop",          u"focus-within",
    u"focus-visible", u"future",  u"is()",       u"modal",      u"muted",         u"nth-col()",
    u"nth-last-col()", u"open",   u"past",       u"paused",     u"placeholder-shown", u"playing",
    u"popover-open", u"read-only", u"read-write", u"scope",     u"seeking",       u"stalled",
    u"target-within", u"user-valid", u"user-invalid", u"volume-locked"};
// heading and heading() are two separate entries, as are local-link and local-link(). Where both
// forms are valid both must be listed, because the index does not derive one from the other.
constexpr u16string_view experimentalPc[] = {u"blank",           u"heading",         u"heading()",  u"interest-source",
                                             u"interest-target", u"local-link",      u"local-link()", u"state()"};
// state() also stands in experimentalPc, so its mask has the bits of positions 3 and 4, which is
// 0x18. A caller that wants to tell the two groups apart has to decide which bit it tests first.
constexpr u16string_view newerPc[] = {u"corner-present", u"decrement",          u"double-button", u"has-slotted",
                                      u"increment",      u"picture-in-picture", u"single-button", u"state()",
                                      u"target-current", u"window-inactive"};
constexpr u16string_view css21Pe[] = {u"after", u"before", u"first-letter", u"first-line"};
constexpr u16string_view level4Pe[] = {u"details-content", u"file-selector-button", u"grammar-error", u"marker",
                                       u"placeholder",     u"selection",            u"spelling-error", u"target-text"};
constexpr u16string_view htmlPc[] = {u"autofill", u"defined", u"fullscreen"};
// part, picker and scroll-button are listed without parentheses. Their functional forms do not
// depend on these entries, since the pseudo-element checker recognises part(, picker( and
// scroll-button( by prefix before it turns to the shared classification.
constexpr u16string_view newerPe[] = {u"backdrop",      u"checkmark",     u"part",          u"picker",
                                      u"picker-icon",   u"scroll-button", u"scroll-marker", u"scroll-marker-group"};
// Two entries here, distributed() and nth-fragment(), are functional and keep their parentheses;
// the others are plain names.
constexpr u16string_view obsoletePe[] = {u"alternate", u"content",         u"distributed()", u"footnote-call",
                                         u"footnote-marker", u"meter-bar", u"nth-fragment()", u"outside",
                                         u"page",      u"progress-bar",    u"region",        u"region-fragment",
                                         u"scrollbar", u"shadow"};
// Six of these names are in newerPc as well: decrement, increment, double-button, single-button,
// corner-present and window-inactive. decrement therefore has the mask 0x410, from positions 10
// and 4. Removing a name from one table leaves the bit of the other in place.
constexpr u16string_view scrollbarStatePc[] = {u"horizontal", u"vertical", u"decrement", u"increment",
                                               u"start",      u"end",      u"double-button", u"single-button",
                                               u"no-button",  u"corner-present", u"window-inactive"};
// Kept apart from webkitPe, which repeats none of these names. A check for any WebKit
// pseudo-element therefore has to test both bits; the webkitPe bit alone misses -webkit-scrollbar.
constexpr u16string_view webkitScrollbarPe[] = {u"-webkit-scrollbar",       u"-webkit-scrollbar-button",
                                                u"-webkit-scrollbar-track", u"-webkit-scrollbar-track-piece",
                                                u"-webkit-scrollbar-thumb", u"-webkit-scrollbar-corner",
                                                u"-webkit-resizer"};
// The vendor report for invalid pseudo-elements tests the bit of this table to decide whether to
// suggest the one-colon form. A name added here changes that message text as well as the lookups.
constexpr u16string_view webkitPc[] = {u"-webkit-animating-full-screen-transition",
                                       u"-webkit-any()",
                                       u"-webkit-any-link",
                                       u"-webkit-autofill",
                                       u"-webkit-autofill-strong-password",
                                       u"-webkit-drag",
                                       u"-webkit-full-page-media",
                                       u"-webkit-full-screen",
                                       u"-webkit-full-screen-ancestor",
                                       u"-webkit-full-screen-document",
                                       u"-webkit-full-screen-controls-hidden"};
constexpr u16string_view webkitPe[] = {u"-webkit-calendar-picker-indicator",
                                       u"-webkit-color-swatch",
                                       u"-webkit-color-swatch-wrapper",
                                       u"-webkit-contacts-auto-fill-button",
                                       u"-webkit-credentials-auto-fill-button",
                                       u"-webkit-date-and-time-value",
                                       u"-webkit-datetime-edit",
                                       u"-webkit-datetime-edit-ampm-field",
                                       u"-webkit-datetime-edit-day-field",
                                       u"-webkit-datetime-edit-fields-wrapper",
                                       u"-webkit-datetime-edit-hour-field",
                                       u"-webkit-datetime-edit-millisecond-field",
                                       u"-webkit-datetime-edit-minute-field",
                                       u"-webkit-datetime-edit-month-field",
                                       u"-webkit-datetime-edit-second-field",
                                       u"-webkit-datetime-edit-text",
                                       u"-webkit-datetime-edit-week-field",
                                       u"-webkit-datetime-edit-year-field",
                                       u"-webkit-details-marker",
                                       u"-webkit-file-upload-button",
                                       u"-webkit-inner-spin-button",
                                       u"-webkit-input-placeholder",
                                       u"-webkit-meter-bar",
                                       u"-webkit-meter-even-less-good-value",
                                       u"-webkit-meter-inner-element",
                                       u"-webkit-meter-optimum-value",
                                       u"-webkit-meter-suboptimum-value",
                                       u"-webkit-outer-spin-button",
                                       u"-webkit-progress-bar",
                                       u"-webkit-progress-inner-element",
                                       u"-webkit-progress-value",
                                       u"-webkit-search-cancel-button",
                                       u"-webkit-search-decoration",
                                       u"-webkit-search-results-button",
                                       u"-webkit-search-results-decoration",
                                       u"-webkit-slider-runnable-track",
                                       u"-webkit-slider-thumb",
                                       u"-webkit-validation-bubble",
                                       u"-webkit-validation-bubble-arrow",
                                       u"-webkit-validation-bubble-arrow-clipper",
                                       u"-webkit-validation-bubble-message",
                                       u"-webkit-validation-bubble-top-inner-arrow",
                                       u"-webkit-validation-bubble-top-outer-arrow"};
// Some functional entries contain a fixed argument, such as -moz-locale-dir(ltr) and
// -moz-tree-row(hover), so each accepted argument is a name of its own. -moz-any() uses the empty
// form instead. A new argument value needs a new entry.
constexpr u16string_view mozPc[] = {u"-moz-any()",
                                    u"-moz-any-link",
                                    u"-moz-bound-element",
                                    u"-moz-broken",
                                    u"-moz-drag-over",
                                    u"-moz-first-node",
                                    u"-moz-focusring",
                                    u"-moz-full-screen",
                                    u"-moz-full-screen-ancestor",
                                    u"-moz-handler-blocked",
                                    u"-moz-handler-crashed",
                                    u"-moz-handler-disabled",
                                    u"-moz-last-node",
                                    u"-moz-list-bullet",
                                    u"-moz-list-number",
                                    u"-moz-loading",
                                    u"-moz-locale-dir(ltr)",
                                    u"-moz-locale-dir(rtl)",
                                    u"-moz-lwtheme",
                                    u"-moz-lwtheme-brighttext",
                                    u"-moz-lwtheme-darktext",
                                    u"-moz-math-anonymous",
                                    u"-moz-math-stretchy",
                                    u"-moz-meter-optimum",
                                    u"-moz-meter-sub-optimum",
                                    u"-moz-meter-sub-sub-optimum",
                                    u"-moz-native-anonymous",
                                    u"-moz-only-whitespace",
                                    u"-moz-placeholder",
                                    u"-moz-placeholder-shown",
                                    u"-moz-read-only",
                                    u"-moz-read-write",
                                    u"-moz-submit-invalid",
                                    u"-moz-suppressed",
                                    u"-moz-system-metric(images-in-menus)",
                                    u"-moz-system-metric(mac-graphite-theme)",
                                    u"-moz-system-metric(scrollbar-end-backward)",
                                    u"-moz-system-metric(scrollbar-end-forward)",
                                    u"-moz-system-metric(scrollbar-start-backward)",
                                    u"-moz-system-metric(scrollbar-start-forward)",
                                    u"-moz-system-metric(scrollbar-thumb-proportional)",
                                    u"-moz-system-metric(touch-enabled)",
                                    u"-moz-system-metric(windows-default-theme)",
                                    u"-moz-tree-cell",
                                    u"-moz-tree-cell-text",
                                    u"-moz-tree-cell-text(hover)",
                                    u"-moz-tree-checkbox",
                                    u"-moz-tree-column",
                                    u"-moz-tree-drop-feedback",
                                    u"-moz-tree-image",
                                    u"-moz-tree-indentation",
                                    u"-moz-tree-line",
                                    u"-moz-tree-progressmeter",
                                    u"-moz-tree-row",
                                    u"-moz-tree-row(hover)",
                                    u"-moz-tree-separator",
                                    u"-moz-tree-twisty",
                                    u"-moz-ui-invalid",
                                    u"-moz-ui-valid",
                                    u"-moz-user-disabled",
                                    u"-moz-window-inactive"};
// -moz-list-bullet, -moz-list-number and -moz-placeholder are also in mozPc. Their masks hold both
// bits, 0x4000 and 0x8000, together 0xC000, so the pseudo-class bit alone does not prove that two
// colons are wrong for such a name.
constexpr u16string_view mozPe[] = {u"-moz-anonymous-block",
                                    u"-moz-anonymous-positioned-block",
                                    u"-moz-canvas",
                                    u"-moz-cell-content",
                                    u"-moz-color-swatch",
                                    u"-moz-focus-inner",
                                    u"-moz-focus-outer",
                                    u"-moz-inline-table",
                                    u"-moz-list-bullet",
                                    u"-moz-list-number",
                                    u"-moz-meter-bar",
                                    u"-moz-page",
                                    u"-moz-page-sequence",
                                    u"-moz-pagebreak",
                                    u"-moz-pagecontent",
                                    u"-moz-placeholder",
                                    u"-moz-progress-bar",
                                    u"-moz-range-progress",
                                    u"-moz-range-thumb",
                                    u"-moz-range-track",
                                    u"-moz-scrolled-canvas",
                                    u"-moz-scrolled-content",
                                    u"-moz-scrolled-page-sequence",
                                    u"-moz-selection",
                                    u"-moz-svg-foreign-content",
                                    u"-moz-table",
                                    u"-moz-table-cell",
                                    u"-moz-table-column",
                                    u"-moz-table-column-group",
                                    u"-moz-table-outer",
                                    u"-moz-table-row",
                                    u"-moz-table-row-group",
                                    u"-moz-viewport",
                                    u"-moz-viewport-scroll",
                                    u"-moz-xul-anonymous-block"};
// -ms-input-placeholder is in this table and in msPe, with the mask 0x30000, so it is known in
// both roles.
constexpr u16string_view msPc[] = {u"-ms-fullscreen", u"-ms-input-placeholder", u"-ms-keyboard-active"};
// These names are printed in this order in the message for an unknown -ms- pseudo-element. Sorting
// or extending the list changes the text users see.
constexpr u16string_view msPe[] = {u"-ms-backdrop", u"-ms-browse",       u"-ms-check",        u"-ms-clear",
                                   u"-ms-expand",   u"-ms-fill",         u"-ms-fill-lower",   u"-ms-fill-upper",
                                   u"-ms-input-placeholder", u"-ms-reveal", u"-ms-thumb",     u"-ms-ticks-after",
                                   u"-ms-ticks-before", u"-ms-tooltip",  u"-ms-track",        u"-ms-value"};
// These are element names, not pseudo names, but they share the index with all the others.
// tablesOf gives a non-zero mask for font, so a caller must test the bit of the table it means and
// not merely whether the mask is non-zero.
constexpr u16string_view obsoleteElements[] = {
    u"acronym", u"applet",   u"basefont", u"bgsound",  u"big",      u"blink",   u"center",    u"command",
    u"dir",     u"font",     u"frame",    u"frameset", u"isindex",  u"keygen",  u"listing",   u"marquee",
    u"menuitem", u"multicol", u"nextid",  u"nobr",     u"noembed",  u"noframes", u"plaintext", u"rb",
    u"rtc",     u"spacer",   u"strike",   u"tt",       u"xmp"};
// blank is in experimentalPc too, so its mask is 0x80008. The bit has to be tested to know which
// meaning applies.
constexpr u16string_view pagePc[] = {u"blank", u"first", u"left", u"right"};
constexpr u16string_view timelineRanges[] = {u"cover", u"contain", u"entry", u"exit", u"entry-crossing",
                                             u"exit-crossing"};

// The position of a list here is its Table value and also its bit number in the masks, so the
// order must match the enumeration. classicPc at position 0 has bit 0x1 and css21Pe at position 5
// has bit 0x20. A list inserted in the middle without the same change to the enumeration would
// shift the meaning of all later bits. A missing last list would still compile and leave an empty
// span. The masks have 32 bits, which caps the number of tables at 32.
constexpr std::array<std::span<const u16string_view>, tableCount> tables{{
    classicPc, css3Pc, level4Pc, experimentalPc, newerPc, css21Pe, level4Pe, htmlPc, newerPe, obsoletePe,
    scrollbarStatePc, webkitScrollbarPe, webkitPc, webkitPe, mozPc, mozPe, msPc, msPe, obsoleteElements, pagePc,
    timelineRanges}};

// Every name of every table once, sorted, with the mask of the tables that hold it.
struct Index {
  // Parallel to masks: the name at a position belongs to the mask at the same position, so both
  // vectors must grow together. They are kept apart because the lookup searches a contiguous array
  // of names alone.
  std::vector<u16string_view> names;
  std::vector<uint32_t> masks;

  Index() {
    // Keeps a name and its bit together while sorting; sorting the two vectors separately would
    // break the link between them.
    struct Entry {
      u16string_view name;
      uint32_t mask;
    };
    std::vector<Entry> entries;
    // Adds one entry for each occurrence, so a name in two tables is present twice at this stage,
    // with a single bit in each entry.
    for (uint32_t t = 0; t < tableCount; ++t)
      for (u16string_view name : tables[t]) entries.push_back({name, 1u << t});
    // Orders by character code, which the sorted search in tablesOf relies on. Entries with equal
    // names may end up in either order, which does no harm because their bits are combined next.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    for (const Entry &entry : entries) {
      // Comparing with the last stored name is enough because sorting has put equal names side by
      // side. For autofill the first entry is stored with its bit, and the second only adds its
      // own, giving 0x84 from 0x4 and 0x80. The check for an empty vector must come first, since
      // back() needs an element.
      if (!names.empty() && names.back() == entry.name) {
        masks.back() |= entry.mask;
      } else {
        names.push_back(entry.name);
        masks.push_back(entry.mask);
      }
    }
  }
};

const Index &index() {
  // Built on the first lookup and then reused. The language guarantees that a local static is
  // initialised once even if several threads arrive together, and afterwards the index is only
  // read.
  static const Index built;
  return built;
}

} // namespace

// A value outside the tables gives an empty span instead of reading past the array, so callers can
// loop over the result without a check of their own. The span refers to the static table and
// copies nothing.
std::span<const u16string_view> tableNames(Table table) {
  return table < tableCount ? tables[table] : std::span<const u16string_view>();
}

// Returns the bits of all tables that hold the name, or 0 if none does. Test the result against
// the bit of a particular table: decrement gives 0x410, which says it is in newerPc and
// scrollbarStatePc and in no other table.
uint32_t tablesOf(u16string_view name) {
  const Index &all = index();
  // The names and their count come from the same index as the mask read below, so a found position
  // is valid in both vectors. A negative result means the name is absent and must be ruled out
  // before the conversion to size_t, which would turn it into a huge index.
  const int found = ascii_names::findSorted(all.names.data(), all.names.size(), name);
  return found >= 0 ? all.masks[static_cast<size_t>(found)] : 0;
}

// Appends to whatever the text already holds. For msPc it adds "-ms-fullscreen,
// -ms-input-placeholder, -ms-keyboard-active", without a closing full stop, which is left to the
// caller. An empty table adds nothing.
void appendTableNames(StrStore &text, Table table) {
  bool first = true;
  for (u16string_view name : tableNames(table)) {
    // Writing the separator before each name except the first avoids a comma after the last one
    // and needs no knowledge of the table size.
    if (!first) text.appendText(u", ");
    text.appendUnicodeString(name);
    first = false;
  }
}

} // namespace css_pseudo
