// The notes the per-property dispatch attaches to a declaration because of its property, not its value: the
// vendor-prefixed name notes, the support notes, the missing alternatives (other vendor forms), the obsolete
// prefixed forms, forms without effect, and obsolete or renamed properties.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/core/message_table.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_notes.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace {

using values::cssPropertyIdOf;
using values::knownCssPropertyId;

using property_notes::alternativesHandled;
using property_notes::isQuiet;
using property_notes::namePrefix;

namespace alternatives_flags = css_steps::alternatives_flags;
namespace obsolete_flags = css_steps::obsolete_flags;
namespace support_flags = css_steps::support_flags;

// The name without its vendor prefix (the name itself when it has none).
std::u16string_view unprefixed(const StyleObject &object) {
  // The notes put this base behind each prefix to build the names of the other forms, so it must
  // not contain a prefix itself.
  return object.name.hasUnprefixedName() ? object.name.unprefixedName() : object.name.text();
}

// The list ends at its empty string, and a null list counts as empty. Letter case is ignored.
bool inListNoCase(std::u16string_view name, const char16_t *const *list) {
  for (; list && **list; ++list)
    if (ascii_names::equalsNoCase(name, *list)) return true;
  return false;
}

// The vendor prefixes in the order the notes name them, with their bits.
struct PrefixForm {
  // The bits are the ones used by the prefix masks in the step table. A mask of 0x48 stands for
  // -moz- and -webkit-.
  uint32_t bit;
  const char16_t *prefix;
};
// Loops over this table build the lists of names, so its order is the order in the messages: the
// plain name first, then the prefixes. The plain name has a bit of its own, which lets a mask ask
// for it like for any other form.
constexpr PrefixForm prefixForms[] = {{0x1, u""},     {0x4, u"-khtml-"},  {0x8, u"-moz-"},
                                      {0x10, u"-ms-"}, {0x20, u"-o-"},    {0x40, u"-webkit-"}};

// Turns a prefix number into its mask bit. The result is compared with masks written in the bits
// of prefixForms, so both have to use the same bits.
uint32_t prefixBitOf(uint8_t prefix) { return values::vendorPrefixBit(prefix); }

// The names quoted and joined into running text ("a", "b", and "c"; joinFlags: joinAnd or joinOr).
StrStore joinNames(const std::vector<std::u16string> &names, int joinFlags) {
  // Entries are added at the end and not trimmed, so the joined text keeps the order and the exact
  // spelling of the names.
  StringArrayStore list;
  for (const std::u16string &entry : names)
    list.add(StrStore(size_t{0}, entry), StringArrayStore::atEnd | StringArrayStore::noTrim);
  StrStore out;
  joinList(list, out, joinFlags);
  return out;
}

// With the base user-select, the -webkit- form gives -webkit-user-select and the first form gives
// user-select unchanged.
std::u16string formName(const PrefixForm &form, std::u16string_view base) {
  std::u16string name(form.prefix);
  name += base;
  return name;
}

// These names are reported as obsolete one by one instead of by the family note for -webkit-.
// checkVendorPrefixedProperty also uses the list to keep such a name away from the route for
// unknown names when it has no property number.
constexpr const char16_t *obsoleteWebkitNames[] = {
    u"-webkit-box-align",        u"-webkit-box-direction", u"-webkit-box-flex",       u"-webkit-box-flex-group",
    u"-webkit-box-lines",        u"-webkit-box-ordinal-group", u"-webkit-box-orient", u"-webkit-box-pack",
    u"-webkit-line-align",       u"-webkit-line-box-contain",  u"-webkit-mask-box-image", u"-webkit-text-combine",
    u""};

// The family notes of the vendor-prefixed names.
struct FamilyNote {
  // Ties a prefix number to its counter and its two messages, the strict one being used when
  // strict checking is on. The extra sentence is shown with extended information.
  uint8_t prefix;
  CssCounter counter;
  CssMessage strictMessage;
  CssMessage message;
  CssSentence extra;
};
// The prefixes -khtml-, -moz-, -ms- and -webkit- have a general note; a known property with any
// other prefix gets none.
constexpr FamilyNote familyNotes[] = {
    {3, CssCounter::cssknowndashkhtmlproprietary_msgcount, CssMessage::khtmlFamilyStrict, CssMessage::khtmlFamily,
     CssSentence::khtmlFamilyExtra},
    {4, CssCounter::cssknowndashmozproprietary_msgcount, CssMessage::mozFamilyStrict, CssMessage::mozFamily,
     CssSentence::mozFamilyExtra},
    {5, CssCounter::cssknowndashmsproprietary_msgcount, CssMessage::msFamilyStrict, CssMessage::msFamily,
     CssSentence::msFamilyExtra},
    {8, CssCounter::cssknowndashwebkitproprietary_msgcount, CssMessage::webkitFamilyStrict, CssMessage::webkitFamily,
     CssSentence::webkitFamilyExtra},
};

} // namespace

// --- vendor-prefixed names ----------------------------------------------------------------------------------------

void StyleChecker::checkVendorPrefixedProperty(DeclarationArgs &args) {
  // Chooses the one note a vendor-prefixed name deserves, whatever its value. After the
  // proprietary prefixes come unknown names, then obsolete -khtml- and -webkit- names, and at the
  // end the general note of the prefix. checkPropertyValue calls this before it looks at the
  // property's row.
  StyleObject &object = *args.styleObject;
  checkProprietaryProperty(args);
  const uint8_t prefix = namePrefix(object);
  const std::u16string_view name = object.name.text();
  const bool webkitObsolete = prefix == 8 && inListNoCase(name, obsoleteWebkitNames);
  // An unknown name goes to the other check, with two exceptions: the obsolete -webkit- names,
  // which are reported below, and -ms-overflow-style, which goes on like a known property.
  if (object.propertyIdValue() == 0 && !webkitObsolete &&
      !(prefix == 5 && ascii_names::equalsNoCase(name, u"-ms-overflow-style"))) {
    checkUnknownVendorProperty(args);
    return;
  }
  const bool strict = strictCss();
  const bool khtmlObsolete = prefix == 3 && !legacyMessages();
  // In strict mode the general notes need program flag 611. The two obsolete groups are exempt,
  // since they have strict messages of their own.
  if (strict && !webkitObsolete && !khtmlObsolete && !checks::programFlagSet(interpreter(), 611)) return;
  const bool amp = (docTypeFlags() & 0x1000000) != 0;
  const Location where = StyleObject::messageLocationOf(object.name);
  StrStore text;
  if (khtmlObsolete) {
    if (strict) {
      // The strict message is not counted and carries no limit note, so each use is reported.
      addCssEntry(*this, 3, CssMessage::khtmlObsoleteStrict, cssMessageText(CssMessage::khtmlObsoleteStrict, {name}),
                  where, true);
      return;
    }
    // The counter contains the name: three reports for each -khtml- property, not three for the
    // prefix.
    if (checks::incrementNamedCounter(interpreter(), u"css_khtml_obsolete_prop_", name, u"_msgcount") > 3) return;
    text = cssMessageText(CssMessage::khtmlObsolete, {name});
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*this, 3, CssMessage::khtmlObsolete, text, where);
    return;
  }
  if (webkitObsolete) {
    // The strict test stands first, so in strict mode the counter is not touched and each use is
    // reported.
    if (!strict && checks::incrementNamedCounter(interpreter(), u"css_webkit_obsolete_prop_", name, u"_msgcount") > 3)
      return;
    const CssMessage obsoleteName = strict ? CssMessage::webkitObsoleteStrict : CssMessage::webkitObsolete;
    text = cssMessageText(obsoleteName, {name});
    if (ascii_names::equalsNoCase(name, u"-webkit-text-combine"))
      text.appendWord(cssSentence(CssSentence::useTextCombineUpright));
    // The limit note is added just when the limit was applied above, so the text does not announce
    // a limit that strict mode does not have.
    if (!strict) values::appendMessageLimitNote(text, 3);
    addCssEntry(*this, 3, obsoleteName, text, where, strict);
    return;
  }
  // A few names get no family note. The animation names are exempt just when the document type
  // flag behind amp is set, and they must match in exact letter case; -webkit-line-clamp is exempt
  // in any document and any case.
  if ((prefix == 4 && amp && name == u"-moz-animation") || (prefix == 5 && amp && name == u"-ms-animation") ||
      (prefix == 8 && (ascii_names::equalsNoCase(name, u"-webkit-line-clamp") ||
                       (amp && name == u"-webkit-animation"))))
    return;
  const FamilyNote *note = nullptr;
  for (const FamilyNote &entry : familyNotes)
    if (entry.prefix == prefix) note = &entry;
  // One message for each prefix, whichever property comes first. The null test stands first so
  // that a prefix without a row is not counted.
  if (!note || incrementCounter(note->counter) > 1) return;
  // The tag goes in ahead of the sentence, which appendMessageText adds behind it.
  if (!strict) text.appendText(u"[611] ");
  const CssMessage family = strict ? note->strictMessage : note->message;
  appendMessageText(cssTemplate(family), {name, extraInformation() ? cssSentence(note->extra) : u""}, text);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*this, 3, family, text, where);
}

// --- support notes ------------------------------------------------------------------------------------------------

namespace {

// A property's own support note (the rows not listed take the generic note). Kinds: 0 the caller's, 1 warning,
// 2 message, 3 warning with the legacy option else message. limit 0: the caller's.
struct SupportRow {
  // A counter named here is shared by all properties of the row. The default counter contains the
  // property name, so there each property has its own.
  const char16_t *counter; // null: the default counter
  int32_t msgid;           // 0: the caller's
  uint8_t kind;
  uint8_t limit;
  int32_t category;  // 0: 5
  std::optional<CssSentence> text; // replaces the generic header (none: the header)
  const char16_t *page; // the compatibility page (null: the property's)
  // Leaves the compatibility link out of the message.
  bool noLink;
  const char16_t *shownName; // the name in the generic header (null: the property name)
  uint8_t special; // 1 legacy only, 2 font smoothing, 3 overflow-wrap, 4 ruby-span, 5 font-variation, 8 the row
                   // holds only in @page and its margin boxes (elsewhere the generic note)
};

// The position of a row is the number used in supportKeys. New rows therefore go at the end, since
// one put in the middle would shift the rows after it, and 255 is reserved for properties without
// a row.
constexpr SupportRow supportRows[] = {
    /* 0 */ {u"css_anchor_name_and_stuff_compat_msgcount", css_ids::msgCssAnchorNameAndStuffCompat, 1, 1, 5,
             CssSentence::anchorSupport,
             nullptr, false, nullptr, 0},
    /* 1 */
    {u"css_17_corner_props_compat_msgcount", css_ids::msgCss17CornerPropsCompat, 1, 3, 5,
     CssSentence::cornerSupport, nullptr, false, nullptr, 0},
    /* 2 */
    {u"css_borderblockstylewidthstuff_msgcount", css_ids::msgCssBorderblockstylewidthstuff, 1, 0, 5,
     CssSentence::borderBlockSupport,
     nullptr, false, nullptr, 1},
    /* 3 */
    {u"css_speech_cue_props_gencompat_msgcount", css_ids::msgCssSpeechCuePropsGencompat, 1, 3, 5,
     CssSentence::cueSupport,
     u"cue property", false, nullptr, 0},
    /* 4 */
    {u"css_speech_pause_props_gencompat_msgcount", css_ids::msgCssSpeechPausePropsGencompat, 1, 3, 5,
     CssSentence::pauseSupport,
     u"pause property", false, nullptr, 0},
    /* 5 */
    {u"css_speech_rest_props_gencompat_msgcount", css_ids::msgCssSpeechRestPropsGencompat, 1, 3, 5,
     CssSentence::restSupport,
     u"rest property", false, nullptr, 0},
    /* 6 */
    {u"css3voicedashstar_msgcount", css_ids::msgCss3voicedashstar, 1, 3, 5,
     CssSentence::speechSupport, nullptr, false, u"voice-*", 0},
    /* 7 */
    {u"css_FontSmoothing_compat_msgcount", css_ids::msgCssFontSmoothingCompat, 1, 0, 5,
     CssSentence::fontSmoothingSupport,
     nullptr, true, nullptr, 2},
    /* 8 */ {nullptr, css_ids::msgRubySpanPropertyHasBeen, 0, 0, 5, {}, nullptr, false, nullptr, 3},
    /* 9 */
    {nullptr, 0, 1, 3, 52,
     CssSentence::rubySpanRemoved,
     nullptr, true, nullptr, 4},
    /* 10 */
    {nullptr, 0, 1, 0, 5,
     CssSentence::backdropFilterSupport,
     nullptr, false, nullptr, 0},
    /* 11 */
    {nullptr, 0, 0, 0, 5,
     CssSentence::textRenderingSupport, nullptr, false,
     nullptr, 0},
    /* 12 */
    {nullptr, 0, 1, 0, 5,
     CssSentence::imageResolutionSupport, nullptr,
     false, nullptr, 0},
    /* 13 */
    {nullptr, 0, 1, 0, 16, CssSentence::unicodeBidiHtml, nullptr, false,
     nullptr, 6},
    /* 14 */ {nullptr, 0, 1, 0, 5, {}, nullptr, false, nullptr, 0},
    /* 15 */ {nullptr, css_ids::msgFontVariationSettingsSupport, 0, 0, 5, {}, nullptr, false, nullptr, 5},
    /* 16 */ {nullptr, 0, 3, 1, 5, {}, nullptr, false, nullptr, 7},
    /* 17 */ {nullptr, css_ids::msgBleedSupport, 1, 3, 5, CssSentence::bleedSupport, nullptr, false, nullptr, 8},
    /* 18 */ {nullptr, css_ids::msgMarksSupport, 1, 3, 5, CssSentence::marksSupport, nullptr, false, nullptr, 8},
    /* 19 */
    {nullptr, css_ids::msgPageSizeSupport, 2, 0, 5, CssSentence::pageSizeSupport, u"@page size", false, nullptr, 8},
};

// Maps a property name to its row. Several names may use the same row.
struct SupportKey {
  std::u16string_view name;
  uint8_t row;
};
// Names with the same row share its text, and its counter where it has one. The corner shape
// properties together get at most three messages, since row 1 has one counter and a limit of 3.
// Rows without a counter, such as the one for rotate, scale and translate, are counted per
// property.
constexpr SupportKey supportKeys[] = {
    {u"anchor-name", 0}, {u"corner-shape", 1}, {u"corner-top-shape", 1}, {u"corner-right-shape", 1},
    {u"corner-bottom-shape", 1}, {u"corner-left-shape", 1}, {u"corner-block-start-shape", 1},
    {u"corner-block-end-shape", 1}, {u"corner-inline-start-shape", 1}, {u"corner-inline-end-shape", 1},
    {u"corner-top-left-shape", 1}, {u"corner-top-right-shape", 1}, {u"corner-bottom-left-shape", 1},
    {u"corner-bottom-right-shape", 1}, {u"corner-start-start-shape", 1}, {u"corner-start-end-shape", 1},
    {u"corner-end-start-shape", 1}, {u"corner-end-end-shape", 1}, {u"border-block", 2},
    {u"border-block-style", 2}, {u"border-block-width", 2}, {u"cue", 3}, {u"cue-after", 3}, {u"cue-before", 3},
    {u"pause", 4}, {u"pause-after", 4}, {u"pause-before", 4}, {u"rest", 5}, {u"rest-after", 5},
    {u"rest-before", 5}, {u"voice-balance", 6}, {u"voice-duration", 6}, {u"voice-family", 6},
    {u"voice-pitch", 6}, {u"voice-rate", 6}, {u"voice-stress", 6}, {u"voice-volume", 6}, {u"font-smooth", 7},
    {u"font-smoothing", 7}, {u"osx-font-smoothing", 7}, {u"overflow-wrap", 8}, {u"ruby-span", 9},
    {u"backdrop-filter", 10}, {u"text-rendering", 11}, {u"image-resolution", 12}, {u"unicode-bidi", 13},
    {u"ruby-overhang", 14}, {u"scrollbar-color", 14}, {u"scrollbar-width", 14}, {u"font-variation-settings", 15},
    {u"rotate", 16}, {u"scale", 16}, {u"translate", 16}, {u"bleed", 17}, {u"marks", 18}, {u"size", 19},
};

// The support row of each property number, made once: 255 for the generic note.
struct SupportIndex {
  // One slot for each number from 0 to the last property, so a property number can be used as the
  // index directly.
  uint8_t row[values::cssPropertyLast + 1];
  SupportIndex() {
    std::fill(std::begin(row), std::end(row), uint8_t{255});
    // The names are resolved once here, and later lookups are a single read. Slot 0 is not
    // consulted, because addPropertySupportNote tests for a positive number first.
    for (const SupportKey &key : supportKeys) row[cssPropertyIdOf(key.name)] = key.row;
  }
};

const SupportIndex &supportIndex() {
  // Made at the first call. The language makes sure that a static like this is set up once, even
  // when several threads arrive together.
  static const SupportIndex index;
  return index;
}

} // namespace

// Tells that a property is new or not widely supported. The caller's message number and flags give
// the defaults, the property's row overrides them field by field, and the result is counted before
// any text is built. The value plays no part.
void css_notes::addPropertySupportNote(CssRunContext &run, StyleObject &object, int32_t msgid, uint32_t flags) {
  if (isQuiet(object)) return;
  const uint8_t prefix = namePrefix(object);
  // A prefixed name is passed over unless the caller asks for it with prefixedToo.
  if (prefix != 0 && !(flags & support_flags::prefixedToo)) return;
  const int32_t id = object.propertyIdValue();
  const SupportRow *row = nullptr;
  if (id > 0 && id <= values::cssPropertyLast) {
    const uint8_t index = supportIndex().row[id];
    if (index != 255) row = &supportRows[index];
    // Such a row holds for page contexts. Anywhere else it is dropped and the property is treated
    // as if it had none, so size outside @page gets the generic note with the caller's number.
    if (row && row->special == 8) {
      if (!isPageContextKind(object.effectiveContextKind())) row = nullptr;
    }
  }
  const bool strict = run.strictCss();
  const std::u16string_view name = object.name.text();
  const char16_t *kindName = object.getContextKindName();
  bool textGiven = (flags & (support_flags::notWidelySupported | support_flags::limitedOrNoSupport)) != 0;
  // The types match the kinds of the rows: 8 is a warning and 64 a message. A caller that says
  // support is poor gets a warning unless the row decides otherwise.
  uint32_t type = textGiven ? 8 : 64;
  int64_t limit = (flags & support_flags::limitThree) ? 3 : 1;
  int32_t category = 5;
  uint32_t requestFlags = 3;
  const CssSentence *ownText = nullptr;
  StrStore after; // sentences after the header
  bool link = true;
  const char16_t *page = nullptr;
  std::u16string_view shown = name;
  // A zero or null field leaves the value set above untouched, so a row states just what differs.
  if (row) {
    // Leaves before the counter is touched, so these declarations are not counted while the legacy
    // messages are off.
    if (row->special == 1 && !run.legacyMessages()) return;
    if (row->msgid) msgid = row->msgid;
    if (row->kind == 1) type = 8;
    else if (row->kind == 2) type = 64;
    else if (row->kind == 3)
      type = run.legacyMessages() ? 8 : type;
    if (row->limit) limit = row->limit;
    if (row->category) category = row->category;
    // Points into the constant table, so the pointer stays good for the rest of the method.
    if (row->text) ownText = &*row->text;
    if (row->noLink) link = false;
    if (row->page) page = row->page;
    if (row->shownName) shown = row->shownName;
    switch (row->special) {
    case 2:
      // 259 is 0x103, the usual 3 with bit 0x100 added.
      requestFlags = 259;
      if (strict) {
        // Strict checking changes the number and raises the limit to 5. As the number becomes part
        // of the counter's name, strict and normal reports are counted apart.
        msgid = css_ids::msgFontSmoothingStrict;
        limit = 5;
      }
      if (run.extraInformation()) after.appendWord(cssSentence(CssSentence::fontSmoothingMisuse));
      break;
    case 3: {
      // Looks for word-wrap in the same block, since it is the older name of overflow-wrap.
      // Without it, or without a block, both the message number and the last sentence change to
      // say that it is not used.
      const bool wordWrap = object.block && object.block->findProperty(u"word-wrap");
      if (!wordWrap) msgid = css_ids::msgIncompatibilitiesAmongImplementationsTheseProperties;
      if (run.extraInformation()) {
        after.appendWord(cssSentence(CssSentence::overflowWrapRenamed));
        after.appendWord(cssSentence(CssSentence::overflowWrapCompatibility));
      }
      if (!wordWrap) after.appendWord(cssSentence(CssSentence::wordWrapNotUsed));
      break;
    }
    case 4:
      requestFlags = 259;
      if (strict) msgid = css_ids::msgLegacyWordWrapPropertyWas;
      break;
    case 5:
      after.appendWord(cssSentence(CssSentence::fontVariationSupport));
      break;
    case 6:
      if (run.extraInformation()) after.appendWord(cssSentence(CssSentence::unicodeBidiDirAttribute));
      break;
    default: break;
    }
  }
  // Count.
  StrStore counter;
  // A row's own counter name wins. Otherwise the name is built from the property, such as
  // cssnew_rotate_msgcount.
  if (row && row->counter) counter.appendText(row->counter);
  else counter.appendText(u"cssnew_").appendUnicodeString(name).appendText(u"_msgcount");
  // With message number 120 the counter above becomes cssnew_rotate_msgcount120, so two different
  // messages on one property do not use up each other's limit. This must stay behind the row
  // handling, which may still change the number.
  if (msgid > 0) counter.appendInt(msgid);
  // The count goes up even when the message is held back. With a limit of 3 the fourth one returns
  // here.
  if (run.incrementCounterNamed(counter.view()) > limit) return;
  // The text.
  StrStore text;
  // The row's own sentence comes first, then the caller's wording on poor support, and last the
  // generic header, which alone uses the row's shown name.
  if (ownText) {
    text.appendText(cssSentence(*ownText));
  } else if (flags & (support_flags::notWidelySupported | support_flags::limitedOrNoSupport)) {
    appendCssSentence(text,
                      (flags & support_flags::notWidelySupported) ? CssSentence::notWidelySupported
                                                                  : CssSentence::limitedOrNoSupport,
                      {name, object.getShorthandNote(), kindName});
  } else {
    appendCssSentence(text,
                      (flags & support_flags::mayNotYetBeSupported) ? CssSentence::mayNotYetBeSupported
                                                                    : CssSentence::relativelyNew,
                      {shown, kindName});
    if (run.extraInformation())
      appendCssSentence(text, CssSentence::olderBrowsersMayNotSupport, {kindName});
    else text.appendText(cssSentence(CssSentence::supportMayBeLimited));
  }
  // The sentences gathered from the row go between the header and the link, whichever header was
  // used.
  if (!after.view().empty()) text.appendWord(after);
  if (link) object.appendCompatLink(text, page);
  // The limit in the note is the one tested above, after the row and strict checking had their
  // say.
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  run.addMessage(requestFlags, msgid, type, category, text, StyleObject::messageLocationOf(object.name));
}

// --- the forms of a property present in a block -------------------------------------------------------------------

const StyleChecker::BlockForms &StyleChecker::blockFormsOf(const StyleDeclarationBlock &block) {
  // Collects the forms of each property in a block, so that the note on missing alternatives need
  // not scan all declarations each time. The last result is kept and reused while the block and
  // its number of declarations are the same; a block that has grown is collected again. The
  // reference returned holds until the next call for a different block or size.
  if (blockForms.block == &block && blockFormsSize == block.declarations.size()) return blockForms;
  blockForms.block = &block;
  blockFormsSize = block.declarations.size();
  blockForms.forms.clear();
  for (StyleDeclaration *declaration : block.declarations) {
    // Empty entries and names without a property number have no other forms to compare and are
    // left out.
    if (!declaration || declaration->propertyIdValue() <= 0) continue;
    blockForms.forms.push_back({declaration->propertyIdValue(), prefixBitOf(namePrefix(*declaration)), declaration});
  }
  // formsOf searches by halving, so the list must be sorted by property number. A stable sort
  // keeps the forms of one property in the order of the block.
  std::stable_sort(blockForms.forms.begin(), blockForms.forms.end(),
                   [](const BlockForm &a, const BlockForm &b) { return a.id < b.id; });
  return blockForms;
}

namespace {

// The forms of property id in the block's set.
std::pair<const StyleChecker::BlockForm *, const StyleChecker::BlockForm *>
formsOf(const StyleChecker::BlockForms &forms, int32_t id) {
  // The search value needs a property number alone, as the comparison looks at nothing else. The
  // prefix bit and the null declaration are fillers.
  auto range = std::equal_range(forms.forms.begin(), forms.forms.end(), StyleChecker::BlockForm{id, 0, nullptr},
                                [](const StyleChecker::BlockForm &a, const StyleChecker::BlockForm &b) {
                                  return a.id < b.id;
                                });
  // The range is turned into pointers by offsets from the start, which also works when it is empty
  // or lies at the end of the list. In that case both pointers are equal and the caller's loop
  // does not run.
  return {forms.forms.data() + (range.first - forms.forms.begin()),
          forms.forms.data() + (range.second - forms.forms.begin())};
}

} // namespace

// --- missing alternatives -----------------------------------------------------------------------------------------

void StyleChecker::addVendorAlternativesNote(StyleObject &object, uint32_t prefixMask, int32_t msgid,
                                             const char16_t *extraText, uint32_t flags) {
  // One note covers all forms of a property in a block: the first form checked sets the mark on
  // the others, and they leave here. The value of an attribute has no place for other forms, and a
  // quiet object reports nothing.
  if ((object.stateFlags & (alternativesHandled | StyleObject::AttributeValue)) || isQuiet(object)) return;
  const uint8_t prefix = namePrefix(object);
  // Inside an at-rule with the same prefix, such as -webkit-transform in @-webkit-keyframes, the
  // other forms would be of no use, so none are asked for.
  if (prefix != 0 && prefix == object.contextPrefixId) return;
  if (!object.block) return;
  uint32_t present = 0;
  const auto range = formsOf(blockFormsOf(*object.block), object.propertyIdValue());
  for (const BlockForm *form = range.first; form != range.second; ++form) {
    // Gathers the forms the block has and marks each of them, so that the checks of the later ones
    // do not repeat the note.
    present |= form->prefixBit;
    markDeclaration(*form->declaration, alternativesHandled);
  }
  // The object is marked and its own prefix added separately, so the result does not depend on its
  // being in the block's list. The marks are set before the tests below, which settles the matter
  // for the whole group even when nothing is reported.
  object.stateFlags |= alternativesHandled;
  present |= prefixBitOf(prefix);
  // An example: a mask of 0x59 in a block with the plain and the -webkit- form (0x41) leaves 0x18,
  // so -moz- and -ms- are missing. Forms that are present but not in the mask do no harm.
  const uint32_t missing = prefixMask & ~present;
  if (!missing) return;
  // The note may be about HTML elements only: a rule whose selectors all end in SVG-only elements is not told.
  if ((flags & alternatives_flags::htmlElements) && configuration() &&
      object.block->allSubjectsSvgOnly(*configuration()))
    return;
  const std::u16string_view base = unprefixed(object);
  // The counter uses the name without prefix, so all forms of a property share one limit of three
  // for each message number.
  StrStore counter(u"vendorid");
  counter.appendUnicodeString(base).appendInt(msgid > 0 ? msgid : 0).appendText(u"_msgcount");
  if (incrementCounterNamed(counter.view()) > 3) return;
  std::vector<std::u16string> names;
  for (const PrefixForm &form : prefixForms)
    if (missing & form.bit) names.push_back(formName(form, base));
  css_notes::reportMissingAlternatives(*this, object, msgid, names, extraText, flags);
}

void css_notes::reportMissingAlternatives(CssRunContext &run, StyleObject &object, int32_t msgid,
                                          const std::vector<std::u16string> &names, const char16_t *extraText,
                                          uint32_t flags) {
  // With no names there would be nothing to put behind the colon.
  if (names.empty()) return;
  const std::u16string_view name = object.name.text();
  StrStore text;
  // The opening that limits the advice to HTML elements is used just for the unprefixed name; a
  // prefixed one gets the usual opening even with the flag.
  appendCssSentence(text,
                    (flags & alternatives_flags::htmlElements) && namePrefix(object) == 0 ? CssSentence::ifHtmlElements
                                                                                          : CssSentence::becauseUsed,
                    {name});
  // Chooses between the singular and the plural sentence, for both the mild and the firm wording.
  const bool one = names.size() == 1;
  if (flags & alternatives_flags::considerAdding)
    text.appendText(cssSentence(one ? CssSentence::considerMissingOne : CssSentence::considerMissing));
  else text.appendText(cssSentence(one ? CssSentence::recommendMissingOne : CssSentence::recommendMissing));
  text.appendText(u": ");
  text.appendStore(joinNames(names, joinAnd)).appendText(u".");
  if (run.extraInformation()) {
    // The caller's extra text may be null or empty, and both add nothing.
    if (extraText && *extraText) text.appendWord(extraText);
    // The name is a view and need not end in a null character, so a temporary string supplies one.
    // It lives until the call is over.
    values::appendSupportHintText(text, std::u16string(name).c_str(), 0);
  }
  // The number has to agree with the limit in addVendorAlternativesNote, where the counting is
  // done.
  values::appendMessageLimitNote(text, 3);
  int32_t category = 5;
  // With mobile checking on, this property is reported under its own category and number. The
  // change comes after the counting, so the counter still carries the caller's number.
  if (object.propertyIdValue() == knownCssPropertyId(u"text-size-adjust") &&
      run.settingsFlag(settings::mobileFlags, settings::mobileChecking)) {
    category = 43;
    msgid = css_ids::msgTextSizeAdjust;
  }
  // The mild wording goes out as a message (64), the firm one as a warning (8).
  run.addMessage(3, msgid, (flags & alternatives_flags::considerAdding) ? 64 : 8, category, text,
                 StyleObject::messageLocationOf(object.name));
}

// --- obsolete prefixed forms and forms without effect ------------------------------------------------------------

void css_notes::addPrefixedPropertyNote(CssRunContext &run, StyleObject &object, int32_t msgid, const char16_t *hint) {
  // Says that a prefixed form is of no use. The row's step decides when this applies; the method
  // itself does not look at which prefix the name has.
  if (isQuiet(object)) return;
  const std::u16string_view name = object.name.text();
  // With this document type flag the two animation names are accepted silently, in exact letter
  // case, as in checkVendorPrefixedProperty.
  if ((run.docTypeFlags() & 0x1000000) && (name == u"-moz-animation" || name == u"-ms-animation")) return;
  const int32_t id = object.propertyIdValue();
  StrStore counter(u"v");
  // The counter holds the prefix, the property and the message number, a missing number being
  // written as 0. Prefix 8 with property 120 and no message number gives v8p1200dontuse_msgcount.
  counter.appendInt(namePrefix(object)).appendText(u"p").appendInt(id).appendInt(msgid > 0 ? msgid : 0);
  counter.appendText(u"dontuse_msgcount");
  if (run.incrementCounterNamed(counter.view()) > 3) return;
  StrStore text;
  appendCssSentence(text, CssSentence::prefixedUseless, {name});
  if (run.extraInformation()) {
    const std::u16string_view unprefixedOnly = cssSentence(CssSentence::unprefixedOnly);
    if (hint) text.appendWord(hint);
    // The advice to remove the property is left out when the hint already says that the unprefixed
    // form alone is needed. The texts are compared by content, not by address, as the hint is
    // handed in by the caller.
    if (!hint || std::u16string_view(hint) != unprefixedOnly) text.appendWord(cssSentence(CssSentence::removeProperty));
  }
  // These three properties get no compatibility link; the rest link to the page of the property
  // itself.
  if (id != knownCssPropertyId(u"filter") && id != knownCssPropertyId(u"flex") &&
      id != knownCssPropertyId(u"flex-pack"))
    object.appendCompatLink(text, nullptr);
  values::appendMessageLimitNote(text, 3);
  run.addMessage(3, msgid, 8, 52, text, StyleObject::messageLocationOf(object.name));
}

// Reports a form that browsers do not act on. effectiveMask holds the forms that do have an
// effect, in the bits of prefixForms, and the note names those the block does not have yet.
void css_notes::addNoEffectNote(CssRunContext &run, StyleObject &object, uint32_t effectiveMask, int32_t msgid) {
  const uint8_t prefix = namePrefix(object);
  // The form used is one of those that work, so there is nothing to tell.
  if (prefixBitOf(prefix) & effectiveMask) return;
  if (isQuiet(object)) return;
  const std::u16string_view name = object.name.text();
  const std::u16string_view base = unprefixed(object);
  std::vector<std::u16string> effective;
  std::vector<std::u16string> missing;
  for (const PrefixForm &form : prefixForms)
    if (effectiveMask & form.bit) effective.push_back(formName(form, base));
  // This property has a second name that counts as a working form, and it cannot be built from a
  // prefix.
  if (object.propertyIdValue() == knownCssPropertyId(u"print-color-adjust")) effective.emplace_back(u"color-adjust");
  // Just the forms not yet in the block are proposed. Without a block to look in, all of them
  // count as missing.
  for (const std::u16string &candidate : effective)
    if (!object.block || !object.block->findProperty(candidate)) missing.push_back(candidate);
  const Location where = StyleObject::messageLocationOf(object.name);
  StrStore counter(u"CSSpropnoeffect_");
  counter.appendUnicodeString(name).appendText(u"_").appendInt(msgid > 0 ? msgid : 0).appendText(u"_msgcount");
  // A test around the text instead of an early return, because the strict message at the end must
  // still be given after the limit of five is reached.
  if (run.incrementCounterNamed(counter.view()) <= 5) {
    auto joined = [](const std::vector<std::u16string> &names) { return joinNames(names, joinOr); };
    StrStore text;
    if (!missing.empty()) {
      // With mask 0x10 and no -ms- form in the block, the text says that the name should be the
      // -ms- form, followed by the sentence that it has no known effect.
      if (missing.size() == 1) appendCssSentence(text, CssSentence::shouldBeForm, {name, missing.front()});
      else appendCssSentence(text, CssSentence::shouldBeOneOfForms, {name, joined(missing).view()});
      appendCssSentence(text.appendText(u" "), CssSentence::noKnownEffect, {name});
    } else {
      // Here the working forms are all in the block already, or the mask names none. The text then
      // states the lack of effect first and may add which forms work; a list of several needs
      // extended information.
      appendCssSentence(text, CssSentence::noKnownEffect, {name});
      if (effective.size() == 1) appendCssSentence(text, CssSentence::shouldThisPropertyBe, {effective.front()});
      else if (effective.size() > 1 && run.extraInformation())
        appendCssSentence(text, CssSentence::formsWithEffect, {joined(effective).view()});
    }
    values::appendMessageLimitNote(text, 5);
    // A property that works in its -ms- form alone is reported in category 9, any other in
    // category 5.
    run.addMessage(3, msgid, 8, effectiveMask == 0x10 ? 9 : 5, text, where);
  }
  // A second, separate message for strict checking: the unprefixed name is used although the mask
  // does not list it as working. It has no counter and so follows each such declaration.
  if (!(effectiveMask & 0x1) && run.strictCss() && prefix == 0) {
    addCssEntry(run, 3, CssMessage::propertyNotStandard, cssMessageText(CssMessage::propertyNotStandard, {name}), where,
                true);
  }
}

// --- obsolete and renamed properties ------------------------------------------------------------------------------

namespace {

// What is special about an obsolete property. Properties without a row here use
// defaultObsoleteRow.
struct ObsoleteRow {
  std::u16string_view name;
  std::optional<CssCounter> counter; // none: "cssobsoletepropid" + id + "_msgcount" + message id
  // A row with its own number replaces both of the caller's numbers, not just this one.
  int32_t firstId;         // 0: the caller's
  int32_t secondId;
  uint8_t limit;
  // Selects the sentences that speak of a group of properties instead of one.
  bool plural;
  // When true, the header is the standard sentence with the name. When false, the row must supply
  // ownText, since the method then reads it without a further test.
  bool generic;
  // Allows the sentence on browser support, which is still shown with extended information alone.
  bool browserSentence;
  bool link;
  const char16_t *shownName;
  std::optional<CssSentence> ownText;
  std::optional<CssSentence> extraText;
  uint8_t extraWhen; // 0 with extra information only, 1 always, 2 without a vendor prefix only (always)
  // Names the property whose compatibility page is linked, for a property that is now documented
  // under its new name. Null links the property's own page.
  const char16_t *linkName;
};

// The speech properties share one counter, so three messages cover the whole group. They use their
// own sentence in place of the standard header.
#define AURAL(n)                                                                                                       \
  {                                                                                                                    \
    n, CssCounter::css_obsolete_aural_speech_props_msgcount, css_ids::msgAuralObsolete,                                \
        css_ids::msgAuralObsoleteStrict, 3, true, false, false, false, nullptr, CssSentence::auralObsolete,            \
        CssSentence::auralUnsupported, 0, nullptr                                                                      \
  }
// The marquee properties also share a counter, but take the standard header with marquee-* as the
// name shown.
#define MARQUEE(n)                                                                                                     \
  {                                                                                                                    \
    n, CssCounter::css3_marqueedashstar_obsolete_msgcount, css_ids::msgMarqueeObsolete,                                \
        css_ids::msgMarqueeObsoleteStrict, 3, true, true, false, false, u"marquee-*", {}, CssSentence::marqueeDropped, \
        0, nullptr                                                                                                     \
  }
// A renamed property is reported once, with a sentence on its new name that does not depend on
// extended information. The message numbers are the caller's.
#define RENAMED(n, text)                                                                                             \
  {n, {}, 0, 0, 1, false, true, false, true, nullptr, {}, text, 1, nullptr}

// The order does not matter, as rows are found by property number. The index stores positions in
// one byte with 255 as its mark for none, so the table must stay shorter than that.
constexpr ObsoleteRow obsoleteRows[] = {
    AURAL(u"azimuth"), AURAL(u"elevation"), AURAL(u"richness"), AURAL(u"speak-header"), AURAL(u"speak-numeral"),
    AURAL(u"speak-punctuation"), AURAL(u"speech-rate"), AURAL(u"volume"), MARQUEE(u"marquee-direction"),
    MARQUEE(u"marquee-play-count"), MARQUEE(u"marquee-speed"), MARQUEE(u"marquee-style"),
    {u"glyph-orientation-horizontal", {}, 0, 0, 1, false, true, true, false, nullptr, {}, {}, 0, nullptr},
    {u"icon", {}, 0, 0, 1, false, true, true, false, nullptr, {}, {}, 0, nullptr},
    {u"marker-offset", {}, 0, 0, 3, false, true, true, false, nullptr, {}, {}, 0, nullptr},
    {u"math-level", {}, 0, 0, 3, false, true, true, false, nullptr, {}, {}, 0, nullptr},
    {u"glyph-orientation-vertical", {}, 0, 0, 1, false, true, true, false, nullptr, {},
     CssSentence::useTextOrientation, 1, nullptr},
    {u"high-contrast-adjust", {}, 0, 0, 1, false, true, false, false, nullptr, {},
     CssSentence::useForcedColorAdjust, 1, nullptr},
    {u"ime-mode", {}, 0, 0, 1, false, true, true, true, nullptr, {},
     CssSentence::imeModeSupport,
     1, nullptr},
    {u"inset-area", {}, 0, 0, 1, false, false, false, true, nullptr,
     CssSentence::insetAreaRenamed, {}, 0, u"position-area"},
    {u"position-try-options", {}, 0, 0, 1, false, false, false, true, nullptr,
     CssSentence::positionTryOptionsRenamed, {}, 0,
     u"position-try-fallbacks"},
    {u"interpolation-mode", {}, 0, 0, 1, false, true, false, true, nullptr, {}, {}, 0, nullptr},
    {u"layout-grid-char-spacing", {}, 0, 0, 1, false, true, false, true, nullptr, {}, {}, 0, nullptr},
    RENAMED(u"mask-source-type", CssSentence::maskSourceTypeRenamed),
    RENAMED(u"motion", CssSentence::motionRenamed),
    RENAMED(u"motion-offset", CssSentence::motionOffsetRenamed),
    RENAMED(u"motion-path", CssSentence::motionPathRenamed),
    RENAMED(u"motion-rotation", CssSentence::motionRotationRenamed),
    {u"scroll-snap-coordinate", {}, 0, 0, 1, false, true, false, true, nullptr, {},
     CssSentence::noModernBrowser, 2, nullptr},
    {u"scroll-snap-destination", {}, 0, 0, 1, false, true, false, true, nullptr, {},
     CssSentence::noModernBrowser, 2, nullptr},
    {u"scroll-snap-points-x", {}, 0, 0, 1, false, true, false, true, nullptr, {},
     CssSentence::noModernBrowserUnprefixed, 2, nullptr},
    {u"scroll-snap-points-y", {}, 0, 0, 1, false, true, false, true, nullptr, {},
     CssSentence::noModernBrowserUnprefixed, 2, nullptr},
};

#undef AURAL
#undef MARQUEE
#undef RENAMED

// Used for every property without a row: one message, the standard header, the browser sentence
// and a link.
constexpr ObsoleteRow defaultObsoleteRow = {u"", {}, 0, 0, 1, false, true, true, true, nullptr, {}, {}, 0, nullptr};

// Finds the row through an index made at the first call. The result is a reference to constant
// data, so it needs no null test and stays good.
const ObsoleteRow &obsoleteRowOf(int32_t id) {
  struct Index {
    uint8_t row[values::cssPropertyLast + 1];
    Index() {
      std::fill(std::begin(row), std::end(row), uint8_t{255});
      for (size_t n = 0; n < std::size(obsoleteRows); ++n) row[cssPropertyIdOf(obsoleteRows[n].name)] = uint8_t(n);
    }
  };
  static const Index index;
  // Numbers outside the valid range are caught before the index is read, so an unknown name gets
  // the default row too.
  if (id <= 0 || id > values::cssPropertyLast || index.row[id] == 255) return defaultObsoleteRow;
  return obsoleteRows[index.row[id]];
}

} // namespace

// Reports a property that is obsolete or was renamed. firstId is the message number for normal
// checking and secondId the one for strict checking; a row may replace both. The counter is raised
// before the text is built.
void css_notes::addObsoletePropertyNote(CssRunContext &run, StyleObject &object, int32_t firstId, int32_t secondId,
                                        uint32_t flags) {
  if (isQuiet(object)) return;
  const uint8_t prefix = namePrefix(object);
  const bool strictFlag = run.strictCss();
  // With this flag a prefixed name is passed over in normal mode, but strict checking still
  // reports it.
  if ((flags & obsolete_flags::unprefixedOnly) && prefix != 0 && !strictFlag) return;
  const int32_t id = object.propertyIdValue();
  const ObsoleteRow &row = obsoleteRowOf(id);
  if (row.firstId) {
    firstId = row.firstId;
    secondId = row.secondId;
  }
  // Strict reporting needs a strict message number. If the caller and the row give none, the
  // normal number, limit and category are used even in strict mode.
  const bool strict = strictFlag && secondId > 0;
  const int32_t msgid = strict ? secondId : firstId;
  // Strict checking allows five messages, whatever limit the row sets.
  int64_t limit = strict ? 5 : row.limit;
  int64_t count = 0;
  if (row.counter) {
    count = run.incrementCounter(*row.counter);
  } else {
    // Property 300 with message number 45 is counted as cssobsoletepropid300_msgcount45, so the
    // strict and the normal message have separate counts when their numbers differ.
    StrStore counter(u"cssobsoletepropid");
    counter.appendInt(id).appendText(u"_msgcount");
    if (msgid > 0) counter.appendInt(msgid);
    count = run.incrementCounterNamed(counter.view());
  }
  if (count > limit) return;
  // The prefixed forms of the scroll-snap rows take the defaults.
  const bool prefixedDefaults = row.extraWhen == 2 && prefix != 0;
  // The prefixed scroll-snap forms get the browser sentence although their row turns it off,
  // because the row's own sentence is about the unprefixed name and is left out for them below.
  const bool browserSentence = prefixedDefaults ? true : row.browserSentence;
  const bool extra = run.extraInformation();
  // A group name such as marquee-* replaces the name of the single property in the header.
  const std::u16string_view shown = row.shownName ? std::u16string_view(row.shownName) : object.name.text();
  StrStore text;
  if (row.generic || prefixedDefaults) {
    const CssSentence head =
        row.plural
            ? ((flags & obsolete_flags::dropped) ? CssSentence::propertiesDropped : CssSentence::propertiesObsolete)
            : ((flags & obsolete_flags::dropped) ? CssSentence::propertyDropped : CssSentence::propertyObsolete);
    appendCssSentence(text, head, {shown});
  } else {
    // Reached just for rows that are not generic, and each of those has its own sentence in the
    // table.
    text.appendText(cssSentence(*row.ownText));
  }
  if (browserSentence && extra) {
    // The caller decides between the two statements, that no browser supports the property or that
    // some still do; the row decides between singular and plural.
    if (flags & obsolete_flags::noBrowserSupports)
      text.appendWord(
          cssSentence(row.plural ? CssSentence::noBrowserSupportsThese : CssSentence::noBrowserSupportsThis));
    else
      text.appendWord(cssSentence(row.plural ? CssSentence::someBrowsersThese : CssSentence::someBrowsersThis));
  }
  // Rows with extraWhen 0 show this sentence with extended information alone. The values 1 and 2
  // show it regardless, apart from the prefixed forms under 2.
  if (row.extraText && !prefixedDefaults && (row.extraWhen != 0 || extra)) text.appendWord(cssSentence(*row.extraText));
  if (row.link || prefixedDefaults) object.appendCompatLink(text, row.linkName);
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  // The strict message goes out as type 16, the normal one as the warning type 8; both are in
  // category 52.
  run.addMessage(3, msgid, strict ? 16 : 8, 52, text, StyleObject::messageLocationOf(object.name));
}
