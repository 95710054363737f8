// Media features: the boolean, plain and range forms inside the parentheses of a media query or a container
// condition, the feature name against the tables of known features (one index built once), the status notes
// (deprecated, obsolete, non-standard, new, poorly supported), the unknown-name message through the
// onUnknownCSSMediaFeatureMessage program, and the value rules of each known feature.
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_check_runner.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_name_suggestions.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace css_conditions;

namespace {

// --- the feature tables ---------------------------------------------------------------------------------------------
// Table bits of a name in the index.
constexpr uint32_t inSize = 0x1, inBad = 0x2, inLevel3 = 0x4, inLevel4 = 0x8, inLevel5 = 0x10, inOtherNew = 0x20,
                   inVendor = 0x40, inWide = 0x80;

// These names count only inside a container condition, where classifyName() tests this table and
// no other. A name such as width is in the media query tables as well, so one index entry carries
// the bits of both.
constexpr std::u16string_view sizeFeatures[] = {
    u"aspect-ratio", u"min-aspect-ratio", u"max-aspect-ratio", u"block-size", u"min-block-size", u"max-block-size",
    u"height", u"min-height", u"max-height", u"inline-size", u"min-inline-size", u"max-inline-size", u"orientation",
    u"width", u"min-width", u"max-width"};
// The prefix stands before max- and min- here, and these names are refused as a whole. They are
// looked up with their prefix on.
constexpr std::u16string_view badFeatures[] = {u"-moz-max-device-pixel-ratio", u"-moz-min-device-pixel-ratio"};
// The index adds the min- and max- forms of these stems itself, so only the bare names belong
// here. Level 3 names without such forms go into level3Plain.
constexpr std::u16string_view level3Stems[] = {u"aspect-ratio", u"color", u"color-index", u"device-aspect-ratio",
                                               u"device-height", u"device-width", u"height", u"monochrome",
                                               u"resolution", u"width"};
constexpr std::u16string_view level3Plain[] = {u"grid", u"orientation", u"scan"};
// "-" keeps the place of a name that no longer counts, so that the ids after it stay.
constexpr std::u16string_view level4Features[] = {u"hover", u"-", u"-", u"overflow-block", u"overflow-inline",
                                                  u"pointer", u"-", u"update", u"any-pointer", u"any-hover",
                                                  u"color-gamut"};
// The position of a name is added to the base id of its message: scripting is at place 2 and gets
// idLevel5Base + 2. New names therefore go at the end, and a name that is dropped is replaced by
// "-" instead of being removed.
constexpr std::u16string_view level5Features[] = {
    u"inverted-colors", u"-", u"scripting", u"prefers-color-scheme", u"prefers-contrast", u"prefers-reduced-motion",
    u"prefers-reduced-transparency", u"dynamic-range", u"environment-blending", u"forced-colors",
    u"prefers-reduced-data", u"video-color-gamut", u"video-dynamic-range", u"-", u"-", u"-", u"-", u"-", u"-", u"-",
    u"-", u"-", u"display-mode", u"nav-controls", u"horizontal-viewport-segments", u"vertical-viewport-segments"};
// Positions count here as well: device-posture is at place 1.
constexpr std::u16string_view otherNewFeatures[] = {u"-", u"device-posture"};
// Most rows are matched with their prefix on. The pixel-ratio rows without a leading "-" also
// serve prefixed spellings: -webkit-min-device-pixel-ratio is not listed, but its name behind the
// prefix is.
constexpr std::u16string_view vendorFeatures[] = {
    u"-moz-images-in-menus", u"-moz-mac-graphite-theme", u"-moz-maemo-classic", u"-moz-device-pixel-ratio",
    u"-moz-os-version", u"-moz-scrollbar-end-backward", u"-moz-scrollbar-end-forward",
    u"-moz-scrollbar-start-backward", u"-moz-scrollbar-start-forward", u"-moz-scrollbar-thumb-proportional",
    u"-moz-touch-enabled", u"-moz-windows-classic", u"-moz-windows-compositor", u"-moz-windows-default-theme",
    u"-moz-windows-glass", u"-moz-windows-theme", u"-ms-high-contrast", u"-webkit-transform-2d",
    u"-webkit-transform-3d", u"-webkit-transition", u"max--moz-device-pixel-ratio", u"max-device-pixel-ratio",
    u"min--moz-device-pixel-ratio", u"min-device-pixel-ratio"};
// Names for which reportNewFeature() stays silent. hover, for example, is in the Level 4 table and
// is marked new, but the bit from this table suppresses the note.
constexpr std::u16string_view wideFeatures[] = {
    u"any-hover", u"any-pointer", u"aspect-ratio", u"color", u"device-aspect-ratio", u"device-height",
    u"device-width", u"display-mode", u"height", u"hover", u"monochrome", u"orientation", u"pointer",
    u"prefers-color-scheme", u"prefers-reduced-motion", u"width"};

// Folds A to Z and leaves other characters alone. It makes a string of its own and serves the
// counter names; lookups use LowerName instead.
std::u16string lowered(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t &c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

// A name in lower case in a buffer of its own (no heap block): names longer than any table name are left empty.
struct LowerName {
  // Room for 63 units and the closing zero.
  char16_t units[64];
  size_t size = 0;
  explicit LowerName(std::u16string_view text) {
    // The test is "not smaller" because the closing zero needs a place too: 63 units fit, 64 do
    // not. The empty view that results matches no key, so a name that is too long simply counts as
    // not found.
    if (text.size() >= std::size(units)) return;
    for (char16_t c : text) units[size++] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    units[size] = 0;
  }
  // The view points into this object, so the object must live until the search with it is over.
  std::u16string_view view() const { return {units, size}; }
};

// Hash and equality that look a std::u16string key up by a view.
struct ViewHash {
  using is_transparent = void;
  // The standard gives a string and a view of the same characters the same hash, so stored keys
  // and searched views meet in the same bucket.
  size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
};
// Hash and equality must both be transparent for find() to take a view; otherwise a lookup would
// have to build a std::u16string first.
template <typename T> using NameMap = std::unordered_map<std::u16string, T, ViewHash, std::equal_to<>>;

// What the index knows of a lower-case name: its tables and its place in the new-feature table it is in.
// The status rule of an unprefixed name (MediaFeatureUse::setStatus).
enum class StatusRule : uint8_t {
  none, deviceAspectRatio, deviceHeight, deviceWidth, devicePosture, colorGamut, dynamicRange, environmentBlending,
  forcedColors, horizontalSegments, invertedColors, navControls, overflowBlock, overflowInline, reducedData,
  reducedTransparency, scan, scripting, update, verticalSegments, videoColorGamut, videoDynamicRange, pixelRatio
};
// With withMinMax set, one row gives its rule to three names: device-width, min-device-width and
// max-device-width.
struct StatusName {
  std::u16string_view name;
  StatusRule rule;
  bool withMinMax;
};
// The names are written without a vendor prefix, since setStatus() looks up the unprefixed name.
// The pixel-ratio rows have min or max in the name already, so they ask for no further forms.
constexpr StatusName statusNames[] = {
    {u"device-aspect-ratio", StatusRule::deviceAspectRatio, true},
    {u"device-height", StatusRule::deviceHeight, true},
    {u"device-width", StatusRule::deviceWidth, true},
    {u"device-posture", StatusRule::devicePosture, false},
    {u"color-gamut", StatusRule::colorGamut, false},
    {u"dynamic-range", StatusRule::dynamicRange, false},
    {u"environment-blending", StatusRule::environmentBlending, false},
    {u"forced-colors", StatusRule::forcedColors, false},
    {u"horizontal-viewport-segments", StatusRule::horizontalSegments, false},
    {u"inverted-colors", StatusRule::invertedColors, false},
    {u"nav-controls", StatusRule::navControls, false},
    {u"overflow-block", StatusRule::overflowBlock, false},
    {u"overflow-inline", StatusRule::overflowInline, false},
    {u"prefers-reduced-data", StatusRule::reducedData, false},
    {u"prefers-reduced-transparency", StatusRule::reducedTransparency, false},
    {u"scan", StatusRule::scan, false},
    {u"scripting", StatusRule::scripting, false},
    {u"update", StatusRule::update, false},
    {u"vertical-viewport-segments", StatusRule::verticalSegments, false},
    {u"video-color-gamut", StatusRule::videoColorGamut, false},
    {u"video-dynamic-range", StatusRule::videoDynamicRange, false},
    {u"max-device-pixel-ratio", StatusRule::pixelRatio, false},
    {u"min-device-pixel-ratio", StatusRule::pixelRatio, false},
    {u"max--moz-device-pixel-ratio", StatusRule::pixelRatio, false},
    {u"min--moz-device-pixel-ratio", StatusRule::pixelRatio, false},
};

// The value rule of an unprefixed name without a keyword list (MediaFeatureUse::checkValue).
enum class ValueRule : uint8_t {
  none, ratio, nonNegativeLength, length, integer, monochrome, grid, segments, resolution, pixelRatio
};
// Built like StatusName, but for the value. Features that take a fixed set of words are not listed
// here; they have a row in keywordRules, which checkValue() searches first.
struct ValueName {
  std::u16string_view name;
  ValueRule rule;
  bool withMinMax;
};
// height and width have the rule length, which lets a negative length pass, while block-size,
// inline-size and the device sizes refuse one.
constexpr ValueName valueNames[] = {
    {u"aspect-ratio", ValueRule::ratio, true},
    {u"device-aspect-ratio", ValueRule::ratio, true},
    {u"block-size", ValueRule::nonNegativeLength, true},
    {u"inline-size", ValueRule::nonNegativeLength, true},
    {u"device-height", ValueRule::nonNegativeLength, true},
    {u"device-width", ValueRule::nonNegativeLength, true},
    {u"height", ValueRule::length, true},
    {u"width", ValueRule::length, true},
    {u"color", ValueRule::integer, true},
    {u"color-index", ValueRule::integer, true},
    {u"monochrome", ValueRule::monochrome, true},
    {u"grid", ValueRule::grid, false},
    {u"horizontal-viewport-segments", ValueRule::segments, false},
    {u"vertical-viewport-segments", ValueRule::segments, false},
    {u"resolution", ValueRule::resolution, true},
    {u"max-device-pixel-ratio", ValueRule::pixelRatio, false},
    {u"min-device-pixel-ratio", ValueRule::pixelRatio, false},
    {u"max--moz-device-pixel-ratio", ValueRule::pixelRatio, false},
    {u"min--moz-device-pixel-ratio", ValueRule::pixelRatio, false},
};

// The defaults double as the answer for an unknown name: no table bit, no position and no rule.
struct FeatureEntry {
  uint32_t tables = 0;
  // The place in the Level 4, Level 5 or other-new table, from which the message id is computed;
  // -1 for names in none of these.
  int32_t newPosition = -1;
  StatusRule status = StatusRule::none;
  ValueRule value = ValueRule::none;
};

// Built on the first call and only read afterwards. The initialisation of a static local is
// thread-safe in C++, so callers need no lock.
const NameMap<FeatureEntry> &featureIndex() {
  static const NameMap<FeatureEntry> index = [] {
    NameMap<FeatureEntry> m;
    auto add = [&m](std::u16string_view name, uint32_t bit, int32_t position = -1) {
      // A placeholder makes no entry, but the loops below still count it, which keeps the
      // positions of the names after it.
      if (name == u"-") return;
      // A name in several tables gathers its bits in one entry: width ends with inSize, inLevel3
      // and inWide.
      FeatureEntry &e = m[std::u16string(name)];
      e.tables |= bit;
      // Without this test a later table would wipe the position: hover gets place 0 from Level 4,
      // and the wide table then adds its bit with the default of -1.
      if (position >= 0) e.newPosition = position;
    };
    for (auto n : sizeFeatures) add(n, inSize);
    for (auto n : badFeatures) add(n, inBad);
    for (auto n : level3Stems) {
      add(n, inLevel3);
      add(std::u16string(u"min-") + std::u16string(n), inLevel3);
      add(std::u16string(u"max-") + std::u16string(n), inLevel3);
    }
    for (auto n : level3Plain) add(n, inLevel3);
    for (size_t i = 0; i < std::size(level4Features); ++i) add(level4Features[i], inLevel4, static_cast<int32_t>(i));
    for (size_t i = 0; i < std::size(level5Features); ++i) add(level5Features[i], inLevel5, static_cast<int32_t>(i));
    for (size_t i = 0; i < std::size(otherNewFeatures); ++i)
      add(otherNewFeatures[i], inOtherNew, static_cast<int32_t>(i));
    for (auto n : vendorFeatures) add(n, inVendor);
    for (auto n : wideFeatures) add(n, inWide);
    // The rule rows fill in the value field and leave the table bits alone, so a rule by itself
    // does not make a name known.
    for (const ValueName &n : valueNames) {
      m[std::u16string(n.name)].value = n.rule;
      if (n.withMinMax) {
        m[u"min-" + std::u16string(n.name)].value = n.rule;
        m[u"max-" + std::u16string(n.name)].value = n.rule;
      }
    }
    // Runs over its own table because the two sets differ: scan has a status but no value rule
    // here, grid a value rule but no status.
    for (const StatusName &n : statusNames) {
      m[std::u16string(n.name)].status = n.rule;
      if (n.withMinMax) {
        m[u"min-" + std::u16string(n.name)].status = n.rule;
        m[u"max-" + std::u16string(n.name)].status = n.rule;
      }
    }
    return m;
  }();
  return index;
}

// Gives a copy, and a default entry for a name that is not found, so callers can test bits without
// a check for null. The limit of 48 keeps the name well within the LowerName buffer.
FeatureEntry lookup(std::u16string_view name) {
  if (name.empty() || name.size() > 48) return {};
  const auto &index = featureIndex();
  // A named object and not a temporary, because the view passed to find() points into it.
  const LowerName lower(name);
  const auto found = index.find(lower.view());
  return found == index.end() ? FeatureEntry{} : found->second;
}

bool eq(std::u16string_view a, std::u16string_view b) { return ascii_names::equalsNoCase(a, b); }
bool begins(std::u16string_view a, std::u16string_view b) { return ascii_names::beginsNoCase(a, b); }

// The pointer is dereferenced without a test. checkMediaFeatureUse() makes sure there is a checker
// before it creates a MediaFeatureUse.
StyleChecker &checkerOf(StyleObject &object) { return *object.getStyleChecker(); }

// --- one occurrence of a feature name --------------------------------------------------------------------------------
struct MediaFeatureUse {
  // Form bits.
  static constexpr int32_t formPlain = 0, formBoolean = 1, formEquality = 2, formCompare = 6, formValueFirst = 10,
                           formSecond = 16;
  // Status bits.
  static constexpr uint32_t statusNew = 0x1, poorSupport = 0x8, gainingSupport = 0x10, experimental = 0x20,
                            obsolete = 0x40, nonStandard = 0x80, deprecated = 0x100, deprecatedLevel4 = 0x200,
                            hintWithPrefix = 0x400, noBooleanForm = 0x1000, noNewNote = 0x2000;

  // The references and the two views below borrow from the caller, so a use must not outlive the
  // value and the name token it was made from.
  StyleObject &owner;
  StyleChecker &checker;
  const StyleToken &name;
  // The equality, comparison and value-first forms (2, 6 and 10) share bit 2, so form & 2 asks for
  // range syntax. formSecond is 16 and lacks that bit, so the second half of a range is not
  // counted again.
  int32_t form;
  // The position in the owner's text at which check() reads the value again; the boolean form
  // passes 0, as it has no value.
  uint32_t valueStart;
  std::u16string_view full;
  // The same view as full when there is no prefix, so the tests on it work for both spellings.
  std::u16string_view unprefixed;
  int32_t prefix = 0;
  uint32_t status = 0;
  // Cleared for an unknown name, which keeps check() from judging the value of a feature it does
  // not know.
  bool hasValue = false;
  // Cleared when the name itself is refused, so that the general note about media queries is not
  // put on top of that.
  bool css3Note = true;
  // Inside a container condition the size table replaces the media query tables, and unknown names
  // get another id and no suggestion.
  bool sizeFeature = false;
  CssMessage noteMessage = CssMessage::count; // the status note's row: the last mark's (its first status bit)
  StrStore noteText;
  // Stays at its defaults for a name that was not recognised.
  FeatureEntry entry;

  // The name is split here once, and a prefixed name is recorded with the engine whether or not it
  // turns out to be known.
  MediaFeatureUse(StyleObject &o, const StyleToken &n, int32_t f, uint32_t start)
      : owner(o), checker(checkerOf(o)), name(n), form(f), valueStart(start), full(n.text()) {
    unprefixed = full;
    // Names that do not begin with "-" skip the search for a prefix, and with it the copy it
    // needs.
    if (!full.empty() && full[0] == u'-') {
      // vendorPrefixId() wants a zero-terminated text, which a view does not promise, hence the
      // copy.
      const std::u16string fullText(full);
      const char16_t *rest = nullptr;
      prefix = values::vendorPrefixId(fullText.c_str(), &rest);
      // rest points into the temporary copy, so only its distance is carried over to the lasting
      // view. For -moz-os-version the distance is 5, which leaves os-version.
      if (prefix != 0 && rest) unprefixed = full.substr(static_cast<size_t>(rest - fullText.c_str()));
      if (prefix != 0) css_run::recordVendorPrefixedName(checker.engine, StrStore(fullText.c_str()), 3);
    }
    sizeFeature = owner.inContainerCondition();
  }

  bool quiet() const { return isQuiet(owner); }
  bool legacy() const { return markup::isLegacyEnabled(checker.engine); }
  const char16_t *kindWord() const { return owner.getContextKindName(); }

  // Bits add up over several marks, while message and text are replaced. The last mark thus
  // decides the wording, and text appended to noteText by hand has to come after it.
  void mark(uint32_t bits, CssMessage message, const char16_t *text) {
    status |= bits;
    noteMessage = message;
    noteText.clear();
    if (text) noteText.appendText(text);
  }

  void check();
  void classifyName();
  void setStatus();
  void reportStatus();
  void reportNewFeature();
  void reportUnknown();
  void checkValue(StyleToken &value);
  void addSupportHint(StrStore &message, bool withPrefix) const {
    if (!checker.extraInformation()) return;
    // With the prefix, the support data is asked for the name as written, otherwise for the
    // standard name. A string is needed because the view has no closing zero.
    std::u16string hintName(withPrefix ? full : unprefixed);
    values::appendSupportHint(message, StrStore(hintName.c_str()), values::supportHintMediaFeature);
  }
};

// The order matters: classifyName() sets the status bits, hasValue and css3Note that the later
// steps read, so it has to run before them.
void MediaFeatureUse::check() {
  hasValue = form != formBoolean;
  // A range such as 100px < width < 200px makes two uses of the same name. The first one
  // classifies it; the second exists just to check the second value.
  if (form != formSecond) classifyName();
  if (form == formBoolean) {
    // (min-width) on its own says nothing to compare with, so min- and max- names are refused in
    // the boolean form before the status bits are asked.
    if (begins(unprefixed, u"min-") || begins(unprefixed, u"max-")) {
      if (!quiet()) {
        addCssEntry(checker, 3, CssMessage::minMaxBoolean, cssMessageText(CssMessage::minMaxBoolean), at(name));
      }
    } else if (status & noBooleanForm) {
      // Given even while the query is tried quietly.
      addCssEntry(checker, 3, CssMessage::featureMustHaveValue,
                  cssMessageText(CssMessage::featureMustHaveValue, {full}), at(name), true);
    }
  }
  // The form test keeps a double range from asking twice. The counter sits in the inner test, so
  // it goes up only once the other conditions hold.
  if (css3Note && legacy() && !quiet() && form != formSecond && !checks::doctype_checks::ampDocument(checker.engine)) {
    if (checker.incrementCounter(CssCounter::css3mediaqueryused_msgcount) <= 1) {
      StrStore message = cssMessageText(CssMessage::css3MediaQuery);
      values::appendMessageLimitNote(message, 1);
      addCssEntry(checker, 3, CssMessage::css3MediaQuery, message, at(name));
    }
  }
  if (hasValue && !quiet()) {
    StyleText text = owner.valueText();
    // The value is lexed again from its start in condition mode, rather than taken from the token
    // list.
    text.position = valueStart;
    StyleToken value;
    // In the value-first form a comparison sign follows the value directly, as in 400px<width, so
    // the lexer is told about such signs.
    const uint32_t flags = style_lex::conditionMode | (form == formValueFirst ? style_lex::conditionSigns : 0u);
    if (checker.lexer.getNextToken(value, text, nullptr, flags)) checkValue(value);
  }
  // The counter stands last in the chain, so it is not used up while the accessibility checks are
  // off or the query is tried quietly.
  if (!quiet() && eq(unprefixed, u"forced-colors") &&
      checker.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) &&
      checker.incrementCounter(CssCounter::cssMQ_forcedcolors_access_msgcount) <= 1) {
    StrStore message = cssMessageText(CssMessage::forcedColorsTweaks, {unprefixed});
    if (checker.extraInformation())
      css_run::appendVisitForMoreInfo(checker.engine, message,
                                      u"https://www.w3.org/TR/mediaqueries-5/#forced-colors-a11y", 0);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(checker, 0x11, CssMessage::forcedColorsTweaks, message, at(name));
  }
  // Comes last, after the errors and status notes, and is itself held back when the status already
  // tells about poor or growing support.
  if (status & statusNew) reportNewFeature();
}

// Decides whether the name is known, then lets setStatus() and reportStatus() work out and give
// its status. The branches are ordered, and the first table that matches wins.
void MediaFeatureUse::classifyName() {
  const FeatureEntry whole = lookup(full);
  // For a prefixed name both spellings are looked up, as some tables are meant for the whole name
  // and others for the name behind the prefix.
  const FeatureEntry bare = prefix != 0 ? lookup(unprefixed) : whole;
  bool known = false;
  bool bad = false;
  if (sizeFeature) {
    // Media features that are not sizes, such as hover, are unknown here even though they are in
    // the index.
    known = (bare.tables & inSize) != 0;
    entry = bare;
  } else if (whole.tables & inBad) {
    // Has to be asked early: behind the prefix, -moz-max-device-pixel-ratio is
    // max-device-pixel-ratio, which is in the vendor table, so the last branch would accept it.
    bad = true;
  } else if ((bare.tables & inLevel3) || (whole.tables & inVendor)) {
    // Level 3 names are taken by the bare name, so a prefixed spelling of them counts as known;
    // vendor names must match as a whole.
    known = true;
    entry = bare;
  } else if (bare.tables & (inLevel4 | inLevel5 | inOtherNew)) {
    // This bit is what makes check() call reportNewFeature() at the end.
    status |= statusNew;
    known = true;
    entry = bare;
  } else if (prefix != 0) {
    // What is left is a prefix the tables do not list together with the name;
    // -webkit-min-device-pixel-ratio comes through here.
    known = (bare.tables & inVendor) != 0;
  }
  // Called for unknown names as well. -webkit-animation is in no table, but outside strict CSS it
  // still gets its deprecated mark here.
  setStatus();
  if (known) {
    if (prefix != 0 && !quiet() &&
        (eq(full, u"-webkit-transition") || eq(full, u"-webkit-transform-2d") || eq(full, u"-webkit-transform-3d"))) {
      const bool t3 = eq(full, u"-webkit-transform-3d");
      const bool t2 = eq(full, u"-webkit-transform-2d");
      CssCounter counter = t3   ? CssCounter::cssmediaquery_webkittransform3d_used_msgcount
                                : t2 ? CssCounter::cssmediaquery_webkittransform2d_used_msgcount
                                     : CssCounter::cssmediaquery_webkittransition_used_msgcount;
      // The counter is raised before the test, so values 1 to 3 give a note, in line with the
      // limit of 3 stated in the text. The three features count separately.
      if (checker.incrementCounter(counter) < 4) {
        const bool strict = checker.strictCss();
        const CssMessage webkitFeature =
            t3   ? (strict ? CssMessage::webkit3dStrict : CssMessage::webkit3d)
            : t2 ? (strict ? CssMessage::webkit2dStrict : CssMessage::webkit2d)
                 : (strict ? CssMessage::webkitTransitionStrict : CssMessage::webkitTransition);
        StrStore message = cssMessageText(webkitFeature, {full, t2 ? u"transform" : u"transition"});
        // The support hint is asked for the prefixed name, because the message is about that
        // spelling.
        addSupportHint(message, true);
        values::appendMessageLimitNote(message, 3);
        addCssEntry(checker, 3 | strictError, webkitFeature, message, at(name));
      }
    }
  } else {
    // Without a known feature there is no rule to check a value against.
    hasValue = false;
    if (prefix != 0) {
      // A prefixed name gets a message here only if it is one of the two refused spellings; other
      // unknown prefixed names pass without an unknown-name error.
      if (bad) {
        css3Note = false;
        if (!quiet()) {
          const bool isMax = eq(full, u"-moz-max-device-pixel-ratio");
          const CssMessage badName = isMax ? CssMessage::badMaxPixelRatio : CssMessage::badMinPixelRatio;
          addCssEntry(checker, 3, badName, cssMessageText(badName, {full, kindWord()}), at(name));
        }
      }
    } else {
      css3Note = false;
      // An empty name has nothing to show in the message, so it is left out.
      if (!full.empty() && !quiet()) reportUnknown();
    }
  }
  // True for the forms with a comparison sign, but not for the second half of a double range.
  if ((form & 2) && !quiet()) {
    // (min-width > 400px) would state the bound twice, once in the name and once in the sign.
    if (begins(unprefixed, u"min-") || begins(unprefixed, u"max-")) {
      addCssEntry(checker, 3, CssMessage::rangeMinMax, cssMessageText(CssMessage::rangeMinMax, {kindWord()}),
                  at(name));
    }
    if (legacy() && checker.incrementCounter(CssCounter::css_level4_mediaqueryrangesyntaxused_msgcount) < 4) {
      StrStore message = cssMessageText(CssMessage::rangeSyntax, {full, kindWord()});
      if (checker.extraInformation()) values::appendSupportHintText(message, u"range syntax", 0);
      values::appendMessageLimitNote(message, 3);
      addCssEntry(checker, 3, CssMessage::rangeSyntax, message, at(name));
    }
  }
  // Runs for known and unknown names alike, since the status depends on the name and not on the
  // tables it was found in.
  reportStatus();
}

// Works in two stages: first the rule of the unprefixed name, then the marks for the vendor
// prefix. As mark() replaces the message, a prefix mark in the second stage takes over the wording
// from the first.
void MediaFeatureUse::setStatus() {
  const bool legacyOn = legacy();
  const bool legacy27 = markup::isLegacyEnabled27(checker.engine);
  const bool strict = checker.strictCss();
  const std::u16string_view n = unprefixed;
  // Looked up without the prefix, so -webkit-device-width gets the same status as device-width.
  switch (lookup(n).status) {
  case StatusRule::none: break;
  case StatusRule::deviceAspectRatio:
    mark(deprecated | deprecatedLevel4, CssMessage::deviceAspectRatioDeprecated,
         cssSentence(CssSentence::useAspectRatioFeature));
    break;
  case StatusRule::deviceHeight:
    mark(deprecated | deprecatedLevel4, CssMessage::deviceHeightDeprecated, cssSentence(CssSentence::useHeightFeature));
    break;
  case StatusRule::deviceWidth:
    mark(deprecated | deprecatedLevel4, CssMessage::deviceWidthDeprecated, cssSentence(CssSentence::useWidthFeature));
    break;
  case StatusRule::devicePosture:
    // noBooleanForm makes check() ask for a value when the name stands alone. Of the other two
    // bits, gainingSupport is the one reportStatus() has a row for.
    mark(noBooleanForm | experimental | gainingSupport, CssMessage::devicePostureGaining, nullptr);
    break;
  case StatusRule::colorGamut:
    // With the legacy messages on nothing is marked, so the new-feature note can still come; with
    // them off it is suppressed.
    if (!legacyOn) status |= noNewNote;
    break;
  case StatusRule::dynamicRange:
    // Either way the new-feature note stays away: poorSupport replaces it with a status note, and
    // noNewNote simply turns it off.
    if (legacyOn)
      mark(poorSupport, CssMessage::dynamicRangePoor, nullptr);
    else
      status |= noNewNote;
    break;
  case StatusRule::environmentBlending: mark(poorSupport, CssMessage::environmentBlendingPoor, nullptr); break;
  case StatusRule::forcedColors:
    if (legacyOn)
      mark(poorSupport, CssMessage::forcedColorsPoor, nullptr);
    else
      status |= noNewNote;
    break;
  case StatusRule::horizontalSegments:
    mark(noBooleanForm | gainingSupport, CssMessage::horizontalSegmentsGaining, nullptr);
    break;
  case StatusRule::invertedColors:
    mark(poorSupport, CssMessage::invertedColorsPoor, cssSentence(CssSentence::invertedColorsSafari));
    break;
  case StatusRule::navControls: mark(poorSupport, CssMessage::navControlsPoor, nullptr); break;
  case StatusRule::overflowBlock:
    // Without the mark the feature keeps just its new status, so reportNewFeature() speaks for it
    // instead.
    if (legacy27) mark(gainingSupport, CssMessage::overflowBlockGaining, nullptr);
    break;
  case StatusRule::overflowInline:
    if (legacy27) mark(gainingSupport, CssMessage::overflowInlineGaining, nullptr);
    break;
  case StatusRule::reducedData: mark(experimental | poorSupport, CssMessage::reducedDataPoor, nullptr); break;
  case StatusRule::reducedTransparency:
    mark(experimental | gainingSupport, CssMessage::reducedTransparencyGaining, nullptr);
    break;
  case StatusRule::scan:
    mark(noBooleanForm | poorSupport, CssMessage::scanPoor, cssSentence(CssSentence::scanUnsupported));
    break;
  case StatusRule::scripting:
    if (legacy27) mark(gainingSupport, CssMessage::scriptingGaining, nullptr);
    break;
  case StatusRule::update:
    if (legacy27) mark(gainingSupport, CssMessage::updateGaining, nullptr);
    break;
  case StatusRule::verticalSegments:
    mark(noBooleanForm | poorSupport, CssMessage::verticalSegmentsPoor, nullptr);
    break;
  case StatusRule::videoColorGamut: mark(poorSupport, CssMessage::videoColorGamutPoor, nullptr); break;
  case StatusRule::videoDynamicRange:
    mark(experimental | poorSupport, CssMessage::videoDynamicRangePoor, nullptr);
    break;
  case StatusRule::pixelRatio:
    // The same four names lead to two verdicts: written with -webkit- they are non-standard, in
    // other spellings deprecated.
    if (begins(full, u"-webkit-")) {
      mark(nonStandard | hintWithPrefix, strict ? CssMessage::webkitPixelRatioStrict : CssMessage::webkitPixelRatio,
           cssSentence(CssSentence::resolutionAlternative));
    } else {
      // The hint uses the prefixed name for -moz- alone. A spelling such as
      // max--moz-device-pixel-ratio does not begin with -moz- and is asked for without this bit.
      mark(deprecated | (begins(full, u"-moz-") ? hintWithPrefix : 0u), CssMessage::pixelRatioDeprecated,
           cssSentence(CssSentence::useResolutionDppx));
      // Appended after mark(), which clears noteText before it stores the new text.
      if (checker.extraInformation())
        css_run::appendVisitForMoreInfo(
            checker.engine, noteText,
            begins(full, u"-moz-") ? u"https://compat.spec.whatwg.org/#css-media-queries-webkit-device-pixel-ratio"
                                   : u"https://www.w3.org/TR/mediaqueries-4/#resolution",
            0);
    }
    break;
  }
  if (!full.empty() && full[0] == u'-') {
    if (begins(full, u"-moz-")) {
      // In strict CSS a -moz- name is non-standard whatever the switch found. The earlier bits
      // stay set, but nonStandard comes first in the table of reportStatus(), so bit and wording
      // agree.
      if (strict)
        mark(nonStandard, CssMessage::mozFeatureNonStandard, nullptr);
      else if (eq(n, u"images-in-menus"))
        mark(obsolete, CssMessage::imagesInMenusObsolete, nullptr);
    } else if (begins(full, u"-webkit-")) {
      if (strict) mark(nonStandard, CssMessage::webkitFeatureNonStandard, nullptr);
      else if (eq(n, u"animation"))
        mark(deprecated, CssMessage::webkitAnimationDeprecated, nullptr);
    } else if (full.size() > 1 && ((full[1] | 0x20) >= u'a' && (full[1] | 0x20) <= u'z')) {
      // The letter test before this folds case with | 0x20, so -O- and -o- both count as a prefix,
      // while a second dash, as in --x, does not.
      if (strict) mark(nonStandard, CssMessage::vendorFeatureNonStandard, nullptr);
    }
  }
}

// Gives at most one note: the first status bit in the table that is set decides, and the ways out
// from there on return instead of trying the next row.
void MediaFeatureUse::reportStatus() {
  struct Note {
    uint32_t bit;
    const char16_t *suffix;
    uint64_t limit;
  };
  // The order is the priority. A name that is both non-standard and deprecated is reported as
  // non-standard.
  static constexpr Note notes[] = {{nonStandard, u"_nonstandard_msgcount", 1},
                                   {deprecated, u"_deprecated_msgcount", 3},
                                   {obsolete, u"_obsolete_msgcount", 1},
                                   {poorSupport, u"_poorsupport_msgcount", 1},
                                   {gainingSupport, u"_gainingsupport_msgcount", 1}};
  for (const Note &note : notes) {
    if (!(status & note.bit)) continue;
    // The boolean form's status notes are given even while the query is tried quietly.
    if (quiet() && form != formBoolean) return;
    // The counter name is put together from the name as written and the status, such as
    // cssmediafeature_scan_poorsupport_msgcount, so each feature has its own limit. Past the limit
    // the function returns, so a lower status does not step in.
    if (checks::incrementNamedCounter(checker.interpreter(), u"cssmediafeature_", full, note.suffix) >
        static_cast<int64_t>(note.limit))
      return;
    // The row gives the wording of the status bit it is for (the experimental and level 4 forms included).
    StrStore message = cssMessageText(noteMessage, {full, kindWord()});
    uint32_t flags = 3;
    // A non-standard name is the one status that carries the strict-error flag.
    if (note.bit == nonStandard) flags |= strictError;
    if ((note.bit == deprecated || note.bit == obsolete) && checker.extraInformation()) {
      StrStore more;
      appendCssSentence(more,
                        note.bit == deprecated ? CssSentence::deprecatedMayBeRemoved
                                               : CssSentence::obsoleteLikelyRemoved,
                        {kindWord()});
      message.appendWord(more);
    }
    // The text follows in a fixed order: what the status means, the advice kept by mark(), the
    // support hint and last the note about the message limit.
    if (!noteText.isEmpty()) message.appendWord(noteText);
    // The prefix is kept in the hint if the mark asked for it, except for growing support, where
    // the standard name is used.
    addSupportHint(message, (status & hintWithPrefix) != 0 && note.bit != gainingSupport);
    values::appendMessageLimitNote(message, note.limit);
    addCssEntry(checker, flags, noteMessage, message, at(name));
    return;
  }
}

// The note that a feature is new, given once per feature. It stays silent when a status note
// already covers support, or when the feature is in the wide table.
void MediaFeatureUse::reportNewFeature() {
  if ((status & (noNewNote | gainingSupport | poorSupport)) || quiet() || (entry.tables & inWide)) return;
  const FeatureEntry e = lookup(unprefixed);
  // The position is part of the message id, so a name without one cannot be reported here.
  if (e.newPosition < 0) return;
  // Lower case, so that Update and update share one counter.
  std::u16string lower = lowered(unprefixed);
  std::u16string counter;
  StrStore message;
  int32_t id = 0;
  if (e.tables & inLevel4) {
    // For update this gives cssMQ4_update_media_featureused_msgcount, and its place 7 in the table
    // makes the id idLevel4Base + 7. The two other branches work alike with their own table and
    // base.
    counter = u"cssMQ4_" + lower + u"_media_featureused_msgcount";
    appendCssSentence(message, CssSentence::level4FeatureNew, {unprefixed});
    id = css_ids::idLevel4Base + e.newPosition;
  } else if (e.tables & inLevel5) {
    counter = u"cssMQ5_" + lower + u"_media_featureused_msgcount";
    appendCssSentence(message, CssSentence::level5FeatureNew, {unprefixed});
    message.appendWord(cssSentence(CssSentence::featureMayNotBeSupported));
    id = css_ids::idLevel5Base + e.newPosition;
  } else {
    counter = u"cssnew_" + lower + u"_media_featureused_msgcount";
    appendCssSentence(message, CssSentence::otherFeatureNew, {unprefixed});
    id = css_ids::idOtherNewBase + e.newPosition;
  }
  // The count goes up here, after the quiet test at the top, so a query that is merely tried does
  // not use up the note.
  if (checker.incrementCounterNamed(counter) > 1) return;
  if (checker.extraInformation()) {
    // Asked without the prefix, since the note is about the standard feature.
    addSupportHint(message, false);
    message.appendWord(cssSentence(CssSentence::unknownFeaturesIgnored));
  }
  values::appendMessageLimitNote(message, 1);
  checker.addMessage(3, id, typeMessage, categoryCompatibility, message, at(name));
}

void MediaFeatureUse::reportUnknown() {
  StrStore message;
  appendCssSentence(message, CssSentence::mediaFeatureUnknown, {kindWord(), full});
  // The suggestions come from the media query names, which would mislead in a container condition,
  // where only sizes are valid.
  if (!sizeFeature) {
    StrStore suggestion;
    checker.suggestMediaFeatureName(suggestion, full);
    if (!suggestion.isEmpty()) {
      // A suggestion and the general sentence exclude each other: the second is added only if no
      // similar name was found and extra information is wanted.
      appendCssSentenceWord(message, CssSentence::suggestName, {suggestion.view()});
    } else if (checker.extraInformation()) {
      message.appendWord(cssSentence(CssSentence::unknownMediaFeaturesIgnored));
    }
  }
  // The same id serves as the normal one and as the one for a missing answer of the event program,
  // so both fields below are filled from it.
  const int32_t defaultId = sizeFeature ? css_ids::idUnknownSize : css_ids::idUnknownMedia;
  EventMessage event;
  event.program = u"onUnknownCSSMediaFeatureMessage";
  event.prefix = u"oucmf_";
  event.text = message;
  event.category = categoryGeneral;
  event.msgid = defaultId;
  event.type = typeError;
  event.missingMsgid = defaultId;
  event.missingType = typeError;
  event.where = at(name);
  // The name goes along as a separate string, prefix and case as written, so that a program need
  // not cut it out of the message.
  event.extraStrings[0] = {u"name", full};
  deliverThroughEventProgram(checker, event);
}

// --- values ----------------------------------------------------------------------------------------------------------
// One keyword rule: the accepted words (ended by an empty word), the explanation and the invalid-value id.
struct KeywordRule {
  // Names that share one set of words share a row; unused places stay empty and are skipped when
  // the index is built.
  std::u16string_view names[3];
  // The row for -moz-windows-theme fills all seven places, so a reader has to go by the size of
  // the array and not wait for an empty word.
  std::u16string_view words[7];
  CssSentence explanation;
  // The message id for a wrong word, or -1 where the row has none of its own.
  int32_t id;
};
// The order has a meaning: rules for unprefixed names come first and the vendor rules last, and
// firstVendorRule marks the border between them.
constexpr KeywordRule keywordRules[] = {
    {{u"any-hover", u"hover"}, {u"none", u"hover"}, CssSentence::hoverValues, -1},
    {{u"any-pointer", u"pointer"},
     {u"none", u"coarse", u"fine"},
     CssSentence::pointerValues,
     -1},
    {{u"color-gamut", u"video-color-gamut"},
     {u"srgb", u"p3", u"rec2020"},
     CssSentence::colorGamutValues,
     -1},
    {{u"device-posture"}, {u"continuous", u"folded"}, CssSentence::devicePostureValues, -1},
    {{u"display-mode"},
     {u"fullscreen", u"standalone", u"minimal-ui", u"browser", u"picture-in-picture", u"window-controls-overlay"},
     CssSentence::displayModeValues,
     -1},
    {{u"dynamic-range", u"video-dynamic-range"},
     {u"standard", u"high"},
     CssSentence::dynamicRangeValues,
     -1},
    {{u"environment-blending"},
     {u"opaque", u"additive", u"subtractive"},
     CssSentence::environmentBlendingValues,
     -1},
    {{u"forced-colors"}, {u"none", u"active"}, CssSentence::forcedColorsValues, -1},
    {{u"inverted-colors"}, {u"none", u"inverted"}, CssSentence::invertedColorsValues, -1},
    {{u"nav-controls"}, {u"none", u"back"}, CssSentence::navControlsValues, -1},
    {{u"orientation"}, {u"portrait", u"landscape"}, CssSentence::orientationValues, -1},
    {{u"overflow-block"},
     {u"none", u"scroll", u"paged"},
     CssSentence::overflowBlockValues,
     -1},
    {{u"overflow-inline"}, {u"none", u"scroll"}, CssSentence::overflowInlineValues, -1},
    {{u"prefers-color-scheme"}, {u"light", u"dark"}, CssSentence::prefersColorSchemeValues, -1},
    {{u"prefers-contrast"},
     {u"no-preference", u"less", u"more", u"custom"},
     CssSentence::prefersContrastValues,
     -1},
    {{u"prefers-reduced-data"},
     {u"no-preference", u"reduce"},
     CssSentence::noPreferenceOrReduceValues,
     css_ids::msgReducedDataValue},
    {{u"prefers-reduced-motion"},
     {u"no-preference", u"reduce"},
     CssSentence::noPreferenceOrReduceValues,
     css_ids::msgReducedMotionValue},
    {{u"prefers-reduced-transparency"},
     {u"no-preference", u"reduce"},
     CssSentence::noPreferenceOrReduceValues,
     -1},
    {{u"scan"}, {u"interlace", u"progressive"}, CssSentence::scanValues, -1},
    {{u"scripting"},
     {u"none", u"initial-only", u"enabled"},
     CssSentence::scriptingValues,
     -1},
    {{u"update"}, {u"none", u"slow", u"fast"}, CssSentence::updateValues, -1},
    // Vendor rules, by the full name.
    {{u"-moz-os-version"},
     {u"windows-xp", u"windows-vista", u"windows-win7", u"windows-win8", u"windows-win10"},
     CssSentence::mozOsVersionValues,
     css_ids::msgExpectedValueWindowsXpWindows},
    {{u"-moz-windows-theme"},
     {u"aero", u"luna-blue", u"luna-olive", u"luna-silver", u"royale", u"generic", u"zune"},
     CssSentence::mozWindowsThemeValues,
     css_ids::msgExpectedValueAeroLunaBlue},
    {{u"-ms-high-contrast"},
     {u"active", u"black-on-white", u"white-on-black", u"none"},
     CssSentence::msHighContrastValues,
     css_ids::msgExpectedValueActiveBlackWhite},
};
// Rows 0 to 20 are the plain rules and row 21, -moz-os-version, is the first vendor rule. A plain
// rule added above has to raise this number, or the last plain row would land in the vendor index.
constexpr size_t firstVendorRule = 21;

// The rule index of a name (keywordRules), built once: by lower-case name.
const NameMap<const KeywordRule *> &keywordRuleIndex(bool vendor) {
  static const auto build = [](bool v) {
    NameMap<const KeywordRule *> m;
    // One loop serves both halves: rows 0 to 20 for the plain index, row 21 to the end for the
    // vendor index.
    for (size_t i = v ? firstVendorRule : 0; i < (v ? std::size(keywordRules) : firstVendorRule); ++i)
      for (std::u16string_view n : keywordRules[i].names)
        if (!n.empty()) m.emplace(std::u16string(n), &keywordRules[i]);
    return m;
  };
  // The two maps are built together on the first call. They hold pointers into the constant table,
  // which lives as long as the program.
  static const auto plain = build(false);
  static const auto prefixed = build(true);
  return vendor ? prefixed : plain;
}

// Vendor features whose value has to be 0 or 1. They are compared by the full name; the other
// Mozilla and Microsoft features with fixed words are in keywordRules.
constexpr std::u16string_view zeroOneVendor[] = {
    u"-moz-images-in-menus", u"-moz-mac-graphite-theme", u"-moz-maemo-classic", u"-moz-scrollbar-end-backward",
    u"-moz-scrollbar-end-forward", u"-moz-scrollbar-start-backward", u"-moz-scrollbar-start-forward",
    u"-moz-scrollbar-thumb-proportional", u"-moz-touch-enabled", u"-moz-windows-classic", u"-moz-windows-compositor",
    u"-moz-windows-default-theme", u"-moz-windows-glass", u"-webkit-transform-2d", u"-webkit-transform-3d",
    u"-webkit-transition"};

// Cuts the view and copies nothing, so the result is valid as long as the text behind it. A text
// of spaces alone comes out empty.
std::u16string_view trimmed(std::u16string_view t) {
  while (!t.empty() && isCssSpace(t.front())) t.remove_prefix(1);
  while (!t.empty() && isCssSpace(t.back())) t.remove_suffix(1);
  return t;
}

// The value check of one use (the checker's part of the feature check).
struct MediaFeatureValueCheck {
  MediaFeatureUse &use;
  StyleToken &value;
  bool invalid = false;
  // Set as soon as a vendor rule has taken the name, even if the value is fine, so that the
  // general rules do not judge it a second time.
  bool handled = false;
  // Stays at -1 unless a keyword rule brings its own id.
  int32_t invalidId = -1;
  const char16_t *explanation = nullptr;
};

// Puts the value into a temporary StyleObject so that the ordinary ratio matcher can be used on
// it.
bool checkRatio(MediaFeatureValueCheck &c) {
  StyleChecker &checker = c.use.checker;
  StyleObject ratio(&checker.engine);
  // The parent ties the temporary value to the condition it came from. Parent, text and flags have
  // to be in place before tokenize() runs.
  ratio.parent = &c.use.owner;
  if (c.value.source()) ratio.setValue(*c.value.source(), c.value.start(), c.value.start() + c.value.rawLength());
  ratio.stateFlags &= ~StyleObject::AttributeValue;
  ratio.contextFlags |= StyleObject::MediaFeature;
  ratio.tokenize();
  if (ratio.matchRatio()) {
    // The text position is brought in line with the tokens first, because the check for extra text
    // starts from it.
    syncPosition(ratio);
    StyleText rest = ratio.valueText();
    rest.position = ratio.textPosition;
    // A ratio at the front is not enough: whatever follows it in the value is checked as extra
    // text, and the answer stays true.
    checker.lexer.checkNoExtraText(&ratio, rest, nullptr, nullptr, 15);
    return true;
  }
  c.invalid = true;
  c.explanation = checker.extraInformation()
                      ? cssSentence(CssSentence::ratioValueExplained)
                      : cssSentence(CssSentence::ratioValue);
  return false;
}

void checkLength(MediaFeatureValueCheck &c, bool refuseNegative) {
  uint64_t flags = 0;
  // The length test gets a copy, so the token that the error message quotes later stays as it was.
  StyleToken token(c.value);
  const bool length = c.use.checker.isStyleLength(nullptr, &token, 0, &flags, 0);
  // The sign is read from the text: -5px is refused for inline-size, where refuseNegative is set,
  // but passes for width.
  if (!length || (refuseNegative && trimmed(c.value.text()).starts_with(u'-'))) {
    c.invalid = true;
    c.explanation = cssSentence(CssSentence::nonNegativeLengthValue);
  }
}

// A number test: integer (no fraction) and not negative as asked.
bool numberFits(MediaFeatureValueCheck &c, bool integer, bool nonNegative, double *value) {
  StyleToken token(c.value);
  uint32_t flags = 0;
  double v = 0;
  if (!c.use.checker.isStyleNumber(nullptr, token, &v, &flags, 0)) return false;
  // Bit 8 of the flags tells of a fraction and bit 2 of a negative number; each is looked at only
  // if the caller asked for that limit.
  if (integer && (flags & 8)) return false;
  if (nonNegative && (flags & 2)) return false;
  // Written on success alone, so a caller's start value survives a failed test.
  if (value) *value = v;
  return true;
}

// Works on the text instead of the number tests, so that a missing unit and a bad number can be
// told apart in the explanation.
void checkResolution(MediaFeatureValueCheck &c) {
  const std::u16string_view text = trimmed(c.value.text());
  if (eq(text, u"infinite")) return;
  // The order matters: 2dppx also ends in x. If x were tried first, the number would be read as
  // 2dpp and refused.
  static constexpr std::u16string_view units[] = {u"dpi", u"dppx", u"dpcm", u"x"};
  for (std::u16string_view unit : units) {
    if (text.size() < unit.size() || !eq(text.substr(text.size() - unit.size()), unit)) continue;
    const std::u16string_view number = text.substr(0, text.size() - unit.size());
    // There has to be something before the unit, with no space between them, so 2 dppx is refused.
    bool digits = !number.empty() && !isCssSpace(number.back());
    bool sawDigit = false;
    // Digits and dots are allowed, and a sign only in first place: 1.5dppx leaves 1.5 and passes,
    // 1e2dpi stops at the e.
    for (size_t i = 0; digits && i < number.size(); ++i) {
      const char16_t ch = number[i];
      if (ch >= u'0' && ch <= u'9') sawDigit = true;
      else if (!(ch == u'.' || ((ch == u'+' || ch == u'-') && i == 0))) digits = false;
    }
    // sawDigit catches what is made of allowed characters but is no number, such as +.dpi.
    if (!digits || !sawDigit) {
      c.invalid = true;
      c.explanation = cssSentence(CssSentence::resolutionNumber);
    }
    // Once a unit has matched, the verdict is final; trying the next unit would read the same text
    // wrongly.
    return;
  }
  // No unit matched, as for a bare 96, so the explanation is about the unit and not about the
  // number.
  c.invalid = true;
  c.explanation = cssSentence(CssSentence::resolutionUnitMissing);
}

// Words are compared without regard to case. The loop runs over the whole array and skips the
// empty places.
void checkKeyword(MediaFeatureValueCheck &c, const KeywordRule &rule) {
  const std::u16string_view text = c.value.text();
  for (std::u16string_view word : rule.words)
    if (!word.empty() && eq(text, word)) return;
  c.invalid = true;
  c.explanation = cssSentence(rule.explanation);
  // Replaces the default of -1, so a rule without an id of its own changes nothing.
  c.invalidId = rule.id;
}

// The four settings are needed together, and the counter is touched only after they hold. The note
// depends on the feature being used, not on which orientation is asked for.
void checkOrientationNote(MediaFeatureUse &use) {
  StyleChecker &checker = use.checker;
  if (!checker.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) ||
      !checker.settingsFlag(settings::validatorFlags3, settings::checkWcag21) ||
      !checker.settingsFlag(settings::validatorFlags3, settings::checkWcag20) ||
      !checker.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA))
    return;
  if (checker.incrementCounter(CssCounter::numcssorientationlockacc_msgcount) > 1) return;
  StrStore message = cssMessageText(CssMessage::orientationLock);
  if (checker.extraInformation())
    css_run::appendVisitForMoreInfo(checker.engine, message,
                                    u"https://www.w3.org/WAI/WCAG21/Understanding/orientation.html", 0);
  values::appendMessageLimitNote(message, 1);
  addCssEntry(checker, 0x10011, CssMessage::orientationLock, message, at(use.name));
}

} // namespace

// Tries the rules from the special to the general: zero-or-one vendor names, vendor words, the -o-
// ratios, then the words and value rules of the unprefixed name. Faults are collected in c and
// lead to one message at the end.
void MediaFeatureUse::checkValue(StyleToken &value) {
  MediaFeatureValueCheck c{*this, value};
  const std::u16string_view n = unprefixed;
  if (prefix != 0) {
    // The vendor rules.
    for (std::u16string_view z : zeroOneVendor) {
      if (eq(full, z)) {
        c.handled = true;
        const std::u16string_view t = trimmed(value.text());
        if (t != u"0" && t != u"1") {
          c.invalid = true;
          c.explanation = cssSentence(CssSentence::zeroOrOneValue);
        }
        break;
      }
    }
    if (!c.handled) {
      const auto &index = keywordRuleIndex(true);
      // The temporary lives until the end of this statement, which is long enough for the search;
      // the iterator points into the map and not into the name.
      const auto found = index.find(LowerName(full).view());
      if (found != index.end()) {
        c.handled = true;
        checkKeyword(c, *found->second);
      } else if (eq(full, u"-o-max-device-pixel-ratio") || eq(full, u"-o-min-device-pixel-ratio")) {
        c.handled = true;
        // These two spellings take a ratio such as 3/2, while the other pixel-ratio names go on to
        // the number test below.
        checkRatio(c);
      }
    }
  }
  // A prefixed name without a vendor rule ends up here as well and is checked like its bare name,
  // so -webkit-min-device-pixel-ratio gets the pixelRatio rule.
  if (!c.handled) {
    const auto &index = keywordRuleIndex(false);
    const auto found = index.find(LowerName(n).view());
    if (found != index.end()) {
      if (eq(n, u"orientation")) checkOrientationNote(*this);
      checkKeyword(c, *found->second);
    } else {
      switch (lookup(n).value) {
      // A known feature without a rule, such as -moz-device-pixel-ratio, has its value accepted as
      // it is.
      case ValueRule::none: break;
      case ValueRule::ratio: checkRatio(c); break;
      case ValueRule::nonNegativeLength: checkLength(c, true); break;
      case ValueRule::length: checkLength(c, false); break;
      case ValueRule::integer:
        if (!numberFits(c, true, true, nullptr)) {
          c.invalid = true;
          c.explanation = cssSentence(CssSentence::nonNegativeIntegerValue);
        }
        break;
      case ValueRule::monochrome:
        // The same test as for integer, with another explanation.
        if (!numberFits(c, true, true, nullptr)) {
          c.invalid = true;
          c.explanation = cssSentence(CssSentence::monochromeValue);
        }
        break;
      case ValueRule::grid: {
        // The start value is neither 0 nor 1, and numberFits() writes to it on success alone.
        double v = -1;
        if (!numberFits(c, true, true, &v) || (v != 0 && v != 1)) {
          c.invalid = true;
          c.explanation = cssSentence(CssSentence::gridValue);
        }
        break;
      }
      case ValueRule::segments:
        if (!numberFits(c, true, true, nullptr)) {
          c.invalid = true;
          c.explanation = cssSentence(CssSentence::positiveIntegerValue);
        }
        break;
      case ValueRule::resolution: checkResolution(c); break;
      case ValueRule::pixelRatio:
        // Fractions are fine here, so 1.5 passes; only a negative number or something that is no
        // number is refused.
        if (!numberFits(c, false, true, nullptr)) {
          c.invalid = true;
          c.explanation = cssSentence(CssSentence::pixelRatioValue);
        }
        break;
      }
    }
  }
  if (!c.invalid) return;
  StrStore message;
  // The message shows the name as written and the value as found; the explanation of what is
  // expected follows if the rule gave one.
  appendCssSentence(message, CssSentence::invalidFeatureValue, {full, kindWord(), value.text()});
  if (c.explanation) message.appendWord(c.explanation);
  if (checker.extraInformation() && !sizeFeature)
    message.appendWord(cssSentence(CssSentence::unknownValuesIgnored));
  // Placed at the value, whereas the messages about the feature itself are placed at its name.
  checker.addMessage(3, c.invalidId, typeError, categoryGeneral, message, at(value));
}

// --- the feature syntax ----------------------------------------------------------------------------------------------

namespace {

// The comparison at the cursor: "<", ">", "<=", ">=" or "=" (with whitespace before the "=" reported, or failing
// quietly); op receives its text, first its first token. False when there is none or it fails.
bool readComparison(StyleObject &object, std::u16string &op, StyleToken *&first) {
  first = peek(object);
  // A single "=" is complete, so nothing is looked for after it.
  if (isPunct(first, u'=')) {
    op = u"=";
    ++object.cursor;
    return true;
  }
  if (!isPunct(first, u'<') && !isPunct(first, u'>')) return false;
  // Only the sign goes into op for now. Callers compare op[0] to find the direction, so the sign
  // has to come first.
  op.assign(1, first->text()[0]);
  ++object.cursor;
  StyleToken *equals = peek(object);
  if (isPunct(equals, u'=')) {
    // The two signs must touch: with "<" at 10, the "=" has to start at 11.
    if (equals->start() != first->start() + 1) {
      // The cursor is already past the first sign and stays there. parseMediaFeature() recognises
      // this failure by the moved cursor and tells it from "no comparison at all".
      if (isQuiet(object)) return false;
      StrStore message = cssMessageText(CssMessage::comparisonSpace, {first->text()});
      Location where = at(*first);
      const Location end = at(*equals);
      // Stretches the marked place from the sign to the "=": columns 10 and 12 give a length of 3.
      // Across lines the columns cannot be compared, so the length is left alone.
      if (where.line == end.line && end.column >= where.column) where.length = end.column - where.column + 1;
      CssRunContext &checker = *object.runContext();
      addCssEntry(checker, 3, CssMessage::comparisonSpace, message, where, true);
    }
    // After the report the split sign is still read as <= or >=, so the rest of the condition can
    // be parsed normally.
    op += u'=';
    ++object.cursor;
  }
  return true;
}

void reportNoValueAfter(StyleObject &object, const std::u16string &op, const StyleToken &nameToken, CssMessage noValue,
                        const StyleToken &where) {
  report(object, 3, noValue, cssMessageText(noValue, {op, nameToken.text()}), at(where));
}

} // namespace

// Reads what stands between the parentheses and picks the form by the token after the name: ")"
// for boolean, ":" for plain, a comparison sign for a range. Anything else is tried as a range
// that begins with a value. A failure puts the cursor back to the start.
bool StyleObject::parseMediaFeature() {
  const uint64_t start = cursor;
  const bool quiet = isQuiet(*this);
  StyleToken *nameToken = peek(*this);
  if (!nameToken) return false;
  if (isFeatureName(nameToken)) {
    ++cursor;
    StyleToken *next = peek(*this);
    if (isPunct(next, u')')) {
      // The one use that is checked even in a quiet trial, because some notes for the boolean form
      // are given then too. The other forms are checked only in a loud run.
      checkMediaFeatureUse(0, *nameToken, MediaFeatureUse::formBoolean);
      syncPosition(*this);
      return true;
    }
    if (isPunct(next, u':')) {
      ++cursor;
      // Surplus colons are reported one by one and skipped, so the value in (width:: 100px) is
      // still found.
      while (isPunct(peek(*this), u':')) {
        if (!quiet) {
          report(*this, 3, CssMessage::extraColon, cssMessageText(CssMessage::extraColon), at(*peek(*this)), true);
        }
        ++cursor;
      }
      StyleToken *valueToken = peek(*this);
      // Taken before the value is matched, as that moves the cursor past it. check() later reads
      // the value again from here.
      const uint32_t valueStart = valueToken ? valueToken->start() : 0;
      if (matchMediaFeatureValue()) {
        if (!quiet) checkMediaFeatureUse(valueStart, *nameToken, MediaFeatureUse::formPlain);
        syncPosition(*this);
        return true;
      }
      if (!quiet) {
        // Placed at the token that is no value or, if nothing follows, at the colon.
        report(*this, 3, CssMessage::valueAfterColon, cssMessageText(CssMessage::valueAfterColon, {nameToken->text()}),
               at(valueToken ? *valueToken : *next));
      }
      cursor = start;
      return false;
    }
    std::u16string op;
    StyleToken *opToken = nullptr;
    // Remembered to see afterwards whether readComparison() moved the cursor although it failed.
    const uint64_t beforeOp = cursor;
    if (readComparison(*this, op, opToken)) {
      StyleToken *valueToken = peek(*this);
      const uint32_t valueStart = valueToken ? valueToken->start() : 0;
      if (matchMediaFeatureValue()) {
        if (!quiet)
          checkMediaFeatureUse(valueStart, *nameToken,
                               op == u"=" ? MediaFeatureUse::formEquality : MediaFeatureUse::formCompare);
        syncPosition(*this);
        return true;
      }
      if (!quiet)
        reportNoValueAfter(*this, op, *nameToken, CssMessage::valueAfterOperator, valueToken ? *valueToken : *opToken);
      // The name and the sign were consumed, so both are given back before the failure is
      // returned.
      cursor = start;
      return false;
    }
    if (cursor != beforeOp) {
      // Whitespace before "=" made the comparison fail quietly.
      cursor = start;
      return false;
    }
    // None of the three forms followed the name, so the range form gets to read the same token
    // from the start.
    cursor = start;
  }
  // Empty parentheses. A loud run reports the missing feature and answers true with the cursor
  // still on the ")", so that the caller can close the condition as usual.
  if (isPunct(nameToken, u')')) {
    if (quiet) return false;
    report(*this, 3, CssMessage::featureMissing, cssMessageText(CssMessage::featureMissing), at(*nameToken));
    return true;
  }
  if (parseMediaFeatureRange()) return true;
  cursor = start;
  return false;
}

// Reads value, sign and name, and after them a second sign and value if they are there, as in
// 100px < width <= 200px. Once the name is found the answer stays true, whatever becomes of the
// second half.
bool StyleObject::parseMediaFeatureRange() {
  const uint64_t start = cursor;
  const bool quiet = isQuiet(*this);
  StyleToken *firstValue = peek(*this);
  if (!firstValue || !matchMediaFeatureValue()) return false;
  std::u16string op;
  StyleToken *opToken = nullptr;
  if (!readComparison(*this, op, opToken)) {
    cursor = start;
    return false;
  }
  StyleToken *nameToken = peek(*this);
  if (!isFeatureName(nameToken)) {
    if (quiet) {
      cursor = start;
      return false;
    }
    // After the report the answer is true, so that the missing name does not draw a further error
    // for the same condition.
    report(*this, 3, CssMessage::featureNameAfter, cssMessageText(CssMessage::featureNameAfter, {op}),
           at(nameToken ? *nameToken : *opToken));
    syncPosition(*this);
    return true;
  }
  ++cursor;
  // The first value is checked together with the name; this use also classifies the name for the
  // whole range.
  if (!quiet) checkMediaFeatureUse(firstValue->start(), *nameToken, MediaFeatureUse::formValueFirst);
  // An equality cannot be continued to a double range, so 400px = width ends here.
  if (op == u"=") {
    syncPosition(*this);
    return true;
  }
  // The end of the part that is valid by itself. The quiet ways out below return to this point, so
  // the second comparison is left unread.
  const uint64_t beforeSecond = cursor;
  std::u16string second;
  StyleToken *secondToken = nullptr;
  // Only "<" or ">" can open the second half; a "=" after the name is left for the caller.
  if (!isPunct(peek(*this), u'<') && !isPunct(peek(*this), u'>')) {
    syncPosition(*this);
    return true;
  }
  if (!readComparison(*this, second, secondToken)) {
    cursor = beforeSecond;
    syncPosition(*this);
    return quiet ? true : true;
  }
  StyleToken *secondValue = peek(*this);
  if (matchMediaFeatureValue()) {
    // This use carries formSecond, so the value is checked but the notes about the name are not
    // repeated.
    if (!quiet) checkMediaFeatureUse(secondValue->start(), *nameToken, MediaFeatureUse::formSecond);
    // Only the direction has to agree, so "<" with "<=" is fine, while 100px < width > 50px is
    // reported at the second sign.
    if (op[0] != second[0]) {
      if (quiet) {
        cursor = beforeSecond;
        syncPosition(*this);
        return true;
      }
      report(*this, 3, CssMessage::rangeDirection,
             cssMessageText(CssMessage::rangeDirection, {std::u16string_view(op).substr(0, 1)}), at(*secondToken));
    }
    syncPosition(*this);
    return true;
  }
  if (!quiet) {
    reportNoValueAfter(*this, second, *nameToken, CssMessage::valueAfterSecond,
                       secondValue ? *secondValue : *secondToken);
  } else {
    cursor = beforeSecond;
  }
  syncPosition(*this);
  return true;
}

// Takes anything that has the shape of a value. Whether it suits the feature is decided later by
// checkValue(), which knows the name.
bool StyleObject::matchMediaFeatureValue() {
  StyleToken *token = peek(*this);
  if (!token) return false;
  {
    // The ratio is just a trial, so its errors are held back, and the inner block ends the silence
    // right after it. It comes first because in 16/9 the number test would take the 16 alone.
    QuietScope silent(*this);
    if (matchRatio()) return true;
  }
  // Words are accepted without looking at them, so a wrong keyword gets through here and is
  // reported against the list of its feature.
  if (isFeatureName(token)) {
    ++cursor;
    return true;
  }
  if (token->isQuoted() || isPunct(token, u'(') || isPunct(token, u')')) return false;
  StyleChecker &checker = *getStyleChecker();
  // The tests work on a copy, so the token in the list stays as it was when one of them fails.
  StyleToken probe(*token);
  uint32_t flags32 = 0;
  uint64_t flags64 = 0;
  const uint32_t textStart = 0;
  // The tests stop at the first that fits. Their flags are not read afterwards; they are there
  // because the calls want a place to write to.
  const bool matched = checker.isStyleNumber(nullptr, probe, nullptr, &flags32, 0) ||
                       checker.isStyleLength(nullptr, &probe, 0, &flags64, 0) ||
                       checker.isStyleAngle(nullptr, probe, &textStart, &flags32, 0) ||
                       checker.isStyleTime(nullptr, probe, &flags32, 0, 1) ||
                       checker.isStyleFrequency(nullptr, probe, &flags32, 0) ||
                       checker.isStyleResolution(nullptr, probe, &flags32, 2);
  if (!matched) return false;
  // These kinds of value are one token long, so a single step is enough.
  ++cursor;
  return true;
}

// The use lives just for this call, which keeps its references to the value and the token valid.
// Without a checker there is nobody to report to, and checkerOf() would have nothing to refer to.
void StyleObject::checkMediaFeatureUse(uint32_t valueStart, const StyleToken &nameToken, int32_t form) {
  if (!getStyleChecker()) return;
  MediaFeatureUse use(*this, nameToken, form, valueStart);
  use.check();
}

void StyleChecker::suggestMediaFeatureName(StrStore &out, std::u16string_view name) {
  // Cleared first, so an empty result means that there is no suggestion; reportUnknown() relies on
  // that.
  out.clear();
  if (name.empty() || name[0] == u'-') return;
  // The list is filled when the first unknown name turns up and is kept for later ones, so a style
  // sheet without such names does not pay for it.
  if (mediaFeatureCandidates.candidates().empty()) {
    // The Level 3 names (each stem with its min- and max- forms), Level 4, Level 5, the other new and the vendor
    // names; the list leaves out names beginning with '-' (the place-holders among them).
    for (auto n : level3Stems) {
      mediaFeatureCandidates.add(n);
      mediaFeatureCandidates.add(std::u16string(u"min-") + std::u16string(n));
      mediaFeatureCandidates.add(std::u16string(u"max-") + std::u16string(n));
    }
    for (auto n : level3Plain) mediaFeatureCandidates.add(n);
    for (auto n : level4Features) mediaFeatureCandidates.add(n);
    for (auto n : level5Features) mediaFeatureCandidates.add(n);
    for (auto n : otherNewFeatures) mediaFeatureCandidates.add(n);
    for (auto n : vendorFeatures) mediaFeatureCandidates.add(n);
  }
  // The closest name is sought among all the candidates, whatever level or vendor they come from.
  suggestClosestName(out, mediaFeatureCandidates, name);
}
