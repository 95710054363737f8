// The property status notes: non-standard, experimental, replaced (a general warning with a help page), missing
// equivalent names and deprecated properties.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_notes.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

using property_notes::isQuiet;
using property_notes::namePrefix;

namespace alternatives_flags = css_steps::alternatives_flags;
namespace deprecated_flags = css_steps::deprecated_flags;
namespace nonstandard_flags = css_steps::nonstandard_flags;
using values::cssPropertyIdOf;
using values::knownCssPropertyId;

// The non-standard notes with wording of their own.
struct NonStandardRow {
  // A counter named here is shared by the properties that use the row, so grid-gap and
  // grid-row-gap draw on one limit of 3. Without one, the counter name comes from the property
  // number, and behavior and text-autospace count apart although both use ieOnly50.
  std::optional<CssCounter> counter;      // none: "css_nonstandard_propid" + id + "_msgcount"
  std::optional<CssSentence> wording;      // none: the generic wording
  // A row with a closing drops the generic may-not-support sentence even when it keeps the generic
  // wording, as ieOnly50 does.
  std::optional<CssSentence> closing;      // none: none (with a wording of its own) or the generic closing
  std::optional<CssSentence> extraClosing; // with extra information
  std::optional<CssSentence> extraClosing2;
  int32_t category;
  // A nonzero value replaces both ids passed in, so the row's dateId has an effect just when this
  // field is set.
  int32_t classicId; // 0: the caller's
  int32_t dateId;
  // The number of notes allowed per counter outside strict mode; a strict note uses 5 instead.
  uint8_t limit;
  bool link;
  bool message; // kind message instead of warning
};

constexpr NonStandardRow ieOnly50 = {{}, {}, CssSentence::ie50Only, CssSentence::otherBrowsersUnlikely, {}, 52, 0, 0,
                                     1, false, false};
// The one row that fills both extra slots. Its note reads: generic wording, ie55Only, and then,
// with extra information on, kashidaDeprecated and otherBrowsersUnlikely.
constexpr NonStandardRow kashida = {{},
                                    {},
                                    CssSentence::ie55Only,
                                    CssSentence::kashidaDeprecated,
                                    CssSentence::otherBrowsersUnlikely,
                                    52,
                                    0,
                                    0,
                                    1,
                                    false,
                                    false};
constexpr NonStandardRow layoutFlow = {{}, {}, CssSentence::ieOnly, {}, {}, 50, 0, 0, 1, false, false};
constexpr NonStandardRow gridGap = {CssCounter::css_nonstandard_grid_gap_props_msgcount,
                                    CssSentence::gridGapNonStandard,
                                    {},
                                    {},
                                    {},
                                    50,
                                    css_ids::msgGridGapNonStandard,
                                    css_ids::msgGridGapNonStandardStrict,
                                    3,
                                    true,
                                    false};
constexpr NonStandardRow layerBackground = {CssCounter::css_nonstandard_layout_bgcolor_props_msgcount,
                                            CssSentence::layerBackgroundNonStandard,
                                            {},
                                            {},
                                            {},
                                            52,
                                            css_ids::msgLayerBackgroundNonStandard,
                                            css_ids::msgLayerBackgroundNonStandardStrict,
                                            3,
                                            false,
                                            false};
// With a wording and no closing, the extra sentence follows the wording directly when extra
// information is on; otherwise nothing comes between the wording and the limit sentence but the
// caller's extra text.
constexpr NonStandardRow layoutGrid = {CssCounter::css_nonstandard_layout_grid_props_msgcount,
                                       CssSentence::layoutGridNonStandard,
                                       {},
                                       CssSentence::otherBrowsersUnlikelyThese,
                                       {},
                                       52,
                                       1020715173,
                                       css_ids::msgCssNonstandardLayoutGridProps,
                                       3,
                                       false,
                                       false};
constexpr NonStandardRow snapMarginTop = {{}, CssSentence::snapMarginTopNonStandard, {}, {}, {}, 50, 0, 0, 1, true,
                                          true};

// The rows are constants of static lifetime, so the pointer stays valid. Null asks for the fully
// generic note: limit 1, category 50, the generic wording and closing, and the compatibility link.
const NonStandardRow *nonStandardRowOf(int32_t id) {
  if (id == knownCssPropertyId(u"behavior") || id == knownCssPropertyId(u"text-autospace")) return &ieOnly50;
  if (id == knownCssPropertyId(u"text-kashida-space")) return &kashida;
  if (id == knownCssPropertyId(u"layout-flow")) return &layoutFlow;
  if (id == knownCssPropertyId(u"grid-column-gap") || id == knownCssPropertyId(u"grid-gap") ||
      id == knownCssPropertyId(u"grid-row-gap"))
    return &gridGap;
  if (id == knownCssPropertyId(u"layer-background-color") || id == knownCssPropertyId(u"layer-background-image"))
    return &layerBackground;
  if (id == knownCssPropertyId(u"layout-grid") || id == knownCssPropertyId(u"layout-grid-char") ||
      id == knownCssPropertyId(u"layout-grid-line") || id == knownCssPropertyId(u"layout-grid-mode") ||
      id == knownCssPropertyId(u"layout-grid-type"))
    return &layoutGrid;
  if (id == knownCssPropertyId(u"scroll-snap-margin-top")) return &snapMarginTop;
  return nullptr;
}

// The experimental groups: one note covers the whole group.
struct ExperimentalGroup {
  const char16_t *name;
  // Serves both as the id of the note and as part of the group's counter name, so two groups with
  // the same value would silence each other.
  int32_t msgid;
  bool warning;
};
constexpr ExperimentalGroup sizeGroup = {u"\"block-size\" and \"inline-size\"", css_ids::msgBlockSizeInlineSize, false};
constexpr ExperimentalGroup logicalBorderGroup = {u"\"border-block-*\" and \"border-inline-*\"",
                                                  css_ids::msgBorderBlockBorderInline, false};
constexpr ExperimentalGroup clipGroup = {u"\"clip-path\" and \"clip-rule\"", css_ids::msgClipPathClipRule, false};
constexpr ExperimentalGroup gridGroup = {u"\"grid\", \"grid-area\", \"grid-template\", and other \"grid-*\"",
                                         css_ids::msgGridGridAreaGridTemplate, true};
constexpr ExperimentalGroup paddingGroup = {u"\"padding-block-*\" and \"padding-inline-*\"",
                                            css_ids::msgPaddingBlockPaddingInline, false};

// Both ends are included, and the test depends on the numbering of the property table: a property
// numbered between the two names joins the group, and renumbering changes the result without a
// compile error.
bool inRange(int32_t id, std::u16string_view first, std::u16string_view last) {
  return id >= cssPropertyIdOf(first) && id <= cssPropertyIdOf(last);
}

// Null means that the property is noted by itself, with its own name and the message id of the
// caller.
const ExperimentalGroup *experimentalGroupOf(int32_t id) {
  if (id == knownCssPropertyId(u"block-size") || id == knownCssPropertyId(u"inline-size")) return &sizeGroup;
  // The start and end longhands and shorthands of border-block and border-inline (two runs of numbers).
  if (inRange(id, u"border-block-end", u"border-block-start-width") ||
      inRange(id, u"border-inline-end", u"border-inline-start-width"))
    return &logicalBorderGroup;
  if (id == knownCssPropertyId(u"clip-path") || id == knownCssPropertyId(u"clip-rule")) return &clipGroup;
  // These are listed one by one because not every grid name belongs here: grid-gap, grid-row-gap
  // and grid-column-gap are absent and have their row in nonStandardRowOf.
  constexpr std::u16string_view grid[] = {
      u"grid",           u"grid-area",     u"grid-auto-columns", u"grid-auto-flow",      u"grid-auto-rows",
      u"grid-column",    u"grid-column-end", u"grid-column-start", u"grid-row",          u"grid-row-end",
      u"grid-row-start", u"grid-template", u"grid-template-areas", u"grid-template-columns", u"grid-template-rows"};
  for (std::u16string_view name : grid)
    if (id == cssPropertyIdOf(name)) return &gridGroup;
  if (id == knownCssPropertyId(u"padding-block-start") || id == knownCssPropertyId(u"padding-block-end") ||
      id == knownCssPropertyId(u"padding-inline-start") || id == knownCssPropertyId(u"padding-inline-end"))
    return &paddingGroup;
  return nullptr;
}

// The name behind a vendor prefix, with the prefix id.
std::u16string_view splitPrefix(std::u16string_view name, uint8_t &prefix) {
  struct Known {
    std::u16string_view text;
    uint8_t id;
  };
  // Case is ignored, and "-webkit-box-shadow" gives id 8 and "box-shadow". No entry is the
  // beginning of another, so their order does not matter.
  constexpr Known known[] = {{u"-khtml-", 3}, {u"-moz-", 4}, {u"-ms-", 5}, {u"-o-", 6}, {u"-webkit-", 8}};
  for (const Known &entry : known)
    if (ascii_names::beginsNoCase(name, entry.text)) {
      prefix = entry.id;
      // The result is a view into name and must not outlive the text the caller passed.
      return name.substr(entry.text.size());
    }
  // A prefix that is not listed leaves the name whole with id 0, the same result as for an
  // unprefixed name.
  prefix = 0;
  return name;
}

} // namespace

void css_notes::addNonStandardPropertyNote(CssRunContext &run, StyleObject &object, int32_t classicId, int32_t dateId,
                                           const char16_t *extraText, uint32_t flags) {
  // This exit comes before the counter is raised, so a quiet object or a skipped prefixed form
  // does not use up the limit of a later note.
  if (((flags & nonstandard_flags::unprefixedOnly) && namePrefix(object) != 0) || isQuiet(object)) return;
  const int32_t id = object.propertyIdValue();
  const NonStandardRow *row = nonStandardRowOf(id);
  if (row && row->classicId) {
    classicId = row->classicId;
    dateId = row->dateId;
  }
  // Strict mode without a date id falls back to the classic id, the normal limit and the normal
  // type.
  const bool strict = run.strictCss() && dateId > 0;
  int64_t limit = row ? row->limit : 1;
  // This overrides the limit of a row as well: the 3 of gridGap and the generic 1 both become 5.
  if (strict) limit = 5;
  int64_t count = 0;
  if (row && row->counter) {
    count = run.incrementCounter(*row->counter);
  }
  else {
    StrStore counter(u"css_nonstandard_propid");
    counter.appendInt(id).appendText(u"_msgcount");
    count = run.incrementCounterNamed(counter.view());
  }
  if (count > limit) return;
  const bool extra = run.extraInformation();
  StrStore text;
  if (row && row->wording) {
    text.appendText(cssSentence(*row->wording));
  } else {
    // notForProduction is tested first and wins when both flags are set.
    appendCssSentence(text,
                      (flags & nonstandard_flags::notForProduction)       ? CssSentence::nonStandardProduction
                      : (flags & nonstandard_flags::carefulConsideration) ? CssSentence::nonStandardCareful
                                                                          : CssSentence::nonStandardProperty,
                      {object.name.text()});
  }
  if (extraText && *extraText) text.appendWord(extraText);
  // A closing brings both extra sentences along when extra information is on. Without a closing, a
  // row's first extra sentence can still appear. The generic closing is left for properties
  // without a row, or with a row that has neither wording, closing nor extra sentence; gridGap has
  // a wording alone and gets no closing.
  if (row && row->closing) {
    text.appendWord(cssSentence(*row->closing));
    if (extra && row->extraClosing) text.appendWord(cssSentence(*row->extraClosing));
    if (extra && row->extraClosing2) text.appendWord(cssSentence(*row->extraClosing2));
  } else if (row && row->extraClosing) {
    if (extra) text.appendWord(cssSentence(*row->extraClosing));
  } else if (!row || !row->wording) {
    text.appendWord(cssSentence(CssSentence::mayNotSupportProperty));
  }
  if (!row || row->link) object.appendCompatLink(text, nullptr);
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  // Strict is tested first, so even snapMarginTop, whose row asks for a message, gets 16 when a
  // date id applies.
  const uint32_t type = strict ? 16 : (row && row->message) ? 64 : 8;
  run.addMessage(3, strict ? dateId : classicId, type, row ? row->category : 50, text,
                 StyleObject::messageLocationOf(object.name));
}

// Two counters in turn let a group speak once. With block-size first, its own count and the
// group's are both 1 and the note is added. With inline-size next, its own count is 1 but the
// group's is 2, so it stops. A second block-size stops at its own counter and leaves the group's
// untouched.
void css_notes::addExperimentalPropertyNote(CssRunContext &run, StyleObject &object, int32_t msgid) {
  if (isQuiet(object) || namePrefix(object) != 0) return;
  const int32_t id = object.propertyIdValue();
  StrStore counter(u"cssexperimentalpropid");
  counter.appendInt(id).appendText(u"_msgcount");
  if (run.incrementCounterNamed(counter.view()) > 1) return;
  const ExperimentalGroup *group = experimentalGroupOf(id);
  if (group) {
    StrStore groupCounter(u"cssexperimentalmsgid");
    groupCounter.appendInt(group->msgid).appendText(u"_msgcount");
    if (run.incrementCounterNamed(groupCounter.view()) > 1) return;
    msgid = group->msgid;
  }
  const bool strict = run.strictCss();
  int32_t category = 5;
  uint32_t type = strict ? 16 : 64;
  // This comes after the strict choice, so the grid group has type 8 in both modes.
  if (group && group->warning) type = 8;
  // text-size-adjust belongs to no group, so nothing chosen for a group is overwritten here. With
  // mobile checking on, the category and the message id change while the type stays as just set.
  if (id == knownCssPropertyId(u"text-size-adjust")) {
    type = strict ? 8 : 64;
    if (run.settingsFlag(settings::mobileFlags, settings::mobileChecking)) {
      category = 43;
      msgid = css_ids::msgExperimentalTextSizeAdjustMobile;
    }
  }
  StrStore text;
  if (group) appendCssSentence(text, CssSentence::experimentalGroup, {group->name});
  else appendCssSentence(text, CssSentence::experimentalProperty, {object.name.text()});
  object.appendCompatLink(text, nullptr);
  values::appendMessageLimitNote(text, 1);
  run.addMessage(3, msgid, type, category, text, StyleObject::messageLocationOf(object.name));
}

void css_notes::addPropertyWarningNote(CssRunContext &run, StyleObject &object, int32_t classicId, int32_t dateId,
                                       int32_t category, const char16_t *text, const char16_t *page) {
  if (isQuiet(object)) return;
  StrStore counter(u"cssgenwarningpropid_");
  // The message id is part of the counter name, so two different warnings on the same property are
  // counted separately and each can appear once.
  counter.appendInt(object.propertyIdValue()).appendInt(classicId).appendText(u"_msgcount");
  constexpr int64_t limit = 1;
  if (run.incrementCounterNamed(counter.view()) > limit) return;
  const bool strict = run.strictCss() && dateId >= 1;
  // Zero asks for the default category; a category given by the caller is used in both modes.
  if (category == 0) category = strict ? 50 : 16;
  StrStore message;
  if (text) message.appendText(text);
  // The help page: the reference page of the property the row names.
  if (page && *page) {
    // The page is appended as it stands, with no separator added. The string is a local copy and
    // has to live until the call that takes its c_str() returns.
    std::u16string address(values::helpAddress(values::HelpAddress::cssReferenceProperties));
    address += page;
    css_run::appendVisitForMoreInfo(run.engine, message, address.c_str(), 0);
  }
  values::appendMessageLimitNote(message, static_cast<uint64_t>(limit));
  run.addMessage(3, strict ? dateId : classicId, strict ? 16 : 8, category, message,
                 StyleObject::messageLocationOf(object.name));
}

void StyleChecker::addEquivalentNamesNote(StyleObject &object, const char16_t *const *names, int32_t msgid,
                                          const char16_t *extraText, uint32_t flags) {
  // The list of names ends with an empty string, so a list that starts with one has nothing to
  // look for.
  if ((object.stateFlags & property_notes::alternativesHandled) || isQuiet(object) || !names || !**names) return;
  // The mark is set before the search, so this declaration is handled once even if no note comes
  // of it.
  object.stateFlags |= property_notes::alternativesHandled;
  std::vector<std::u16string> missing;
  const BlockForms *forms = object.block ? &blockFormsOf(*object.block) : nullptr;
  for (const char16_t *const *entry = names; **entry; ++entry) {
    const std::u16string_view listed = *entry;
    // The listed name as a property number and a prefix bit, looked up in the block's forms.
    uint8_t prefix = 0;
    const std::u16string_view base = splitPrefix(listed, prefix);
    values::CssPropertyId id = 0;
    // Prefixed and plain forms are looked up under the number of the base name, with the prefix
    // passed separately.
    values::lookupCssPropertyId(&id, base, prefix);
    bool found = false;
    if (forms && id > 0) {
      for (const BlockForm &form : forms->forms) {
        // The early break relies on the forms being sorted by ascending id. Unsorted forms would
        // make names that are present look missing.
        if (form.id < id) continue;
        if (form.id > id) break;
        if (ascii_names::equalsNoCase(form.declaration->nameText(), listed)) {
          found = true;
          // A listed form found in the block is marked too, so it does not start a search of its
          // own later. The loop goes on after a match, which marks repeated declarations of that
          // name as well.
          markDeclaration(*form.declaration, property_notes::alternativesHandled);
        }
      }
    }
    if (!found) missing.emplace_back(listed);
  }
  if (missing.empty()) return;
  // Decided before the counter is raised, so a block whose subjects are all SVG does not use up
  // one of the notes for HTML elements.
  if ((flags & alternatives_flags::htmlElements) && object.block && configuration() &&
      object.block->allSubjectsSvgOnly(*configuration()))
    return;
  StrStore counter(u"css_vendorid_");
  // Inside a parent the parent's name goes into the counter, so objects under the same name share
  // one limit. A negative message id is written as 0.
  const StyleObject &named = object.parent ? *object.parent : object;
  counter.appendUnicodeString(named.name.text()).appendInt(msgid > 0 ? msgid : 0).appendText(u"_msgcount");
  // Counts 1 to 3 are reported and the fourth is not.
  if (incrementCounterNamed(counter.view()) >= 4) return;
  css_notes::reportMissingAlternatives(*this, object, msgid, missing, extraText, flags);
}

void css_notes::addDeprecatedPropertyNote(CssRunContext &run, StyleObject &object, int32_t classicId, int32_t dateId,
                                          const char16_t *extraText, uint32_t flags) {
  if (((flags & deprecated_flags::unprefixedOnly) && namePrefix(object) != 0) || isQuiet(object) ||
      (object.stateFlags & StyleObject::AttributeValue))
    return;
  const int32_t id = object.propertyIdValue();
  StrStore counter(u"css_deprecated_propid_");
  counter.appendInt(id).appendText(u"_msgcount");
  if (run.incrementCounterNamed(counter.view()) > 1) return;
  const std::u16string_view name = object.name.text();
  StrStore text;
  // noKnownSupport wins over limitedOrNoSupport when both are set. Either one also drops the
  // generic may-not-support sentence further down.
  appendCssSentence(text,
                    (flags & deprecated_flags::noKnownSupport)       ? CssSentence::deprecatedNoSupport
                    : (flags & deprecated_flags::limitedOrNoSupport) ? CssSentence::deprecatedLimitedSupport
                                                                     : CssSentence::deprecatedProperty,
                    {name});
  if (extraText && *extraText) text.appendWord(extraText);
  if (!(flags & (deprecated_flags::limitedOrNoSupport | deprecated_flags::noKnownSupport)))
    text.appendWord(cssSentence(CssSentence::mayNotSupportProperty));
  // The link has to be asked for by flag, and clip gets none even then.
  if (id != knownCssPropertyId(u"clip") && (flags & deprecated_flags::compatLink))
    object.appendCompatLink(text, nullptr);
  values::appendMessageLimitNote(text, 1);
  const bool strict = run.strictCss() && dateId > 0;
  // The caller's warning flag and strict mode each raise the type from 64 to 8; unlike the other
  // notes here, a strict note does not use 16.
  run.addMessage(3, strict ? dateId : classicId, ((flags & deprecated_flags::warning) || strict) ? 8 : 64, 15, text,
                 StyleObject::messageLocationOf(object.name));
}
