// Colour keywords: their families, their notes and their values.
#include "engine/markup/named_colours.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/named_colours.h"
#include "platform/text.h"

namespace markup {
namespace {

// Lower-case spellings, matched ignoring ASCII case. Only "gray" is listed, so "grey" does not
// count as an HTML 4 name.
constexpr std::u16string_view kHtml4Colours[] = {u"aqua",   u"black", u"blue",   u"fuchsia", u"gray",   u"green",
                                                 u"lime",   u"maroon", u"navy",  u"olive",   u"purple", u"red",
                                                 u"silver", u"teal",  u"white", u"yellow"};

// Five of these names (ButtonFace, ButtonText, GrayText, Highlight, HighlightText) are also in the
// CSS 2 list below. The overlap matters in classifyColorName, which gives its notes on new system
// colours only for names that the CSS 2 list lacks.
constexpr std::u16string_view kLevel4SystemColours[] = {
    u"AccentColor", u"AccentColorText", u"ActiveText", u"ButtonBorder", u"ButtonFace",    u"ButtonText",
    u"Canvas",      u"CanvasText",      u"Field",      u"FieldText",    u"GrayText",      u"Highlight",
    u"HighlightText", u"SelectedItem",  u"SelectedItemText", u"LinkText", u"Mark",        u"MarkText",
    u"VisitedText"};

// The CSS 2 system colours; the first five are also system colours of Level 4, the others are the deprecated ones.
constexpr std::u16string_view kCss2SystemColours[] = {
    u"ButtonFace",          u"ButtonText",        u"GrayText",        u"Highlight",       u"HighlightText",
    u"ActiveBorder",        u"ActiveCaption",     u"AppWorkspace",    u"Background",      u"ButtonHighlight",
    u"ButtonShadow",        u"CaptionText",       u"InactiveBorder",  u"InactiveCaption", u"InactiveCaptionText",
    u"InfoBackground",      u"InfoText",          u"Menu",            u"MenuText",        u"Scrollbar",
    u"ThreeDDarkShadow",    u"ThreeDFace",        u"ThreeDHighlight", u"ThreeDLightShadow", u"ThreeDShadow",
    u"Window",              u"WindowFrame",       u"WindowText"};
// Index of the first deprecated entry, so the order of kCss2SystemColours carries meaning: a name
// moved or inserted before this index is no longer reported as deprecated, and the constant must
// change with the size of the leading group.
constexpr size_t kFirstDeprecated = 5;

// Both short lists must stay subsets of kLevel4SystemColours, because classifyColorName looks in
// them only after a match there. A name added here alone would have no effect.
constexpr std::u16string_view kExperimentalSystemColours[] = {u"Mark", u"MarkText", u"ButtonBorder"};
constexpr std::u16string_view kLimitedSystemColours[] = {u"AccentColor", u"AccentColorText"};

// Folds A to Z only and leaves every other character alone, independent of locale, so a non-ASCII
// letter never matches an ASCII one.
char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool equalsAsciiNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

// The result points into the static table, so it stays valid after the call and shows the table's
// own spelling, whatever case the name had. Null means no match.
template <size_t N> const std::u16string_view *findIn(const std::u16string_view (&list)[N], std::u16string_view name) {
  for (const std::u16string_view &entry : list)
    if (equalsAsciiNoCase(entry, name)) return &entry;
  return nullptr;
}

// Starts past the names shared with Level 4: "buttonface" gives null, while "menu" gives the entry
// "Menu", whose capitals the caller can recommend.
const std::u16string_view *findDeprecated(std::u16string_view name) {
  for (size_t i = kFirstDeprecated; i < std::size(kCss2SystemColours); ++i)
    if (equalsAsciiNoCase(kCss2SystemColours[i], name)) return &kCss2SystemColours[i];
  return nullptr;
}

// Adds a note at the name unless its counter went above limit.
void addColourNote(ValEngine &engine, std::u16string_view counter, int32_t limit, StrStore &text, int32_t flags,
                   int32_t msgid, uint32_t type, int32_t category, const Location &where) {
  // The counter goes up on every call, also when the note is then dropped. With limit 3, counts 1
  // to 3 give a note and count 4 returns before the text is touched.
  if (incrementCounter(engine, counter) > limit) return;
  appendMessageLimitNote(text, limit);
  program_messages::addMessage(*engine.interpreter, flags, msgid, type, category, text, &where);
}

// The opening text ends with a quotation mark and the closing text begins with one; the name
// between them keeps the spelling used in the document.
StrStore quotedColourText(const char16_t *opening, std::u16string_view name, const char16_t *closing) {
  StrStore text(opening);
  text.appendUnicodeString(name).appendText(closing);
  return text;
}

} // namespace

bool isHtml4ColorName(std::u16string_view name) { return findIn(kHtml4Colours, name) != nullptr; }
bool isCssSystemColor(std::u16string_view name) {
  return findIn(kLevel4SystemColours, name) || findIn(kCss2SystemColours, name);
}

// Turns a position in the source text into a location and hands over to the overload below.
// Without a source it passes a null place, which still classifies the name but gives no notes.
int32_t classifyColorName(ValEngine &engine, std::u16string_view name, const StrStoreEx *source, int64_t position,
                          int32_t *kind, uint32_t flags) {
  Location where;
  if (source) {
    // The location is asked for one character, then its length is replaced so that it covers the
    // whole name; an empty name gets -1.
    source->getLocation(where, position, 1);
    where.length = name.empty() ? -1 : static_cast<int64_t>(name.size());
  }
  return classifyColorName(engine, name, source ? &where : nullptr, kind, flags);
}

// Finds the family first and widens it for system colours later, so the order of the steps
// matters. There is no early return: kind, when given, ends up with the same value as the result.
// When both document flags are set, HTML decides the message flags and ids.
int32_t classifyColorName(ValEngine &engine, std::u16string_view name, const Location *place, int32_t *kind,
                          uint32_t flags) {
  if (kind) *kind = colorNotKeyword;
  const bool html = (flags & colorFromHtml) != 0;
  const bool fromDocument = (flags & (colorFromHtml | colorFromCss)) != 0;
  const int32_t msgFlags = html ? 1 : 3;
  const bool source = place != nullptr; // notes are given only where they have a place
  const Location where = place ? *place : Location();
  // 1. lightgray, which one old browser family never knew.
  if (source && fromDocument && isLegacyEnabled(engine) && name.size() == 9 && equalsAsciiNoCase(name, u"lightgray")) {
    StrStore text = quotedColourText(u"The color \"", name, u"\" is supported by most or all current browsers but "
                                     u"not by Internet Explorer (including IE7). Consider using \"#d3d3d3\" for better "
                                     u"compatibility. Another option is \"silver\", which is slightly darker but is a "
                                     u"standard CSS 2.1 color. Finally, you could use the more supported spelling "
                                     u"\"lightgrey\" instead (which is supported by IE7).");
    addColourNote(engine, html ? u"htmllightgrayusedmsg" : u"csslightgrayusedmsg", 1, text, html ? 0x101 : 0x103,
                  html ? markupids::idHtmlLightgray : markupids::idCssLightgray, program_messages::storeWarning,
                  markupids::categoryCompat, where);
  }
  // 2. the family.
  int32_t result = colorNotKeyword;
  // Negative when the name has no fixed value. The HTML 4 test comes first because a basic name
  // such as "red" is a named colour too. The value is kept for the hexadecimal text in step 3.
  const int32_t value = values::namedColorValue(name);
  if (isHtml4ColorName(name)) result = colorHtml4;
  else if (value >= 0 && !equalsAsciiNoCase(name, u"rebeccapurple")) result = colorCssNamed;
  else if (value >= 0) result = colorLevel4;
  // 3. rebeccapurple.
  if (result == colorLevel4 && source && fromDocument && engine.structure() &&
      incrementCounter(engine, u"html_css_level4_rebeccapurple_color_used_msgcount") == 1) {
    StrStore text = quotedColourText(u"The color \"", name, u"\" is now widely supported. Visit ");
    text.appendText(markupids::rebeccapurpleHistory).appendText(u" for more information about rebeccapurple.");
    engine.interpreter->variables.findOrAdd(std::u16string_view(u"getvaluestring31colorname"))->setString(name);
    text.appendText(u" If in doubt about compatibility, consider using the equivalent \"#RRGGBB\" form.");
    // The sentence that names the hexadecimal equivalent.
    char16_t hex[8];
    static constexpr char16_t digits[] = u"0123456789abcdef";
    // Takes the six hexadecimal digits from the highest down: the shift runs 20, 16, and so on to
    // 0. For 0x663399, i = 0 gives 6, i = 2 shifts by 12 and gives 3, and i = 4 shifts by 4 and
    // gives 9.
    for (int i = 0; i < 6; ++i) hex[i] = digits[(value >> (20 - 4 * i)) & 0xF];
    hex[6] = 0;
    text.appendText(u" The color \"").appendUnicodeString(name).appendText(u"\" is equivalent to \"#").appendText(hex);
    text.appendText(u"\" in HTML/CSS.");
    program_messages::addMessage(*engine.interpreter, msgFlags, markupids::idRebeccapurple,
                                 program_messages::storeMessage, markupids::categoryCompat, text, &where);
  }
  // 4. system colours of Level 4.
  if (result != colorHtml4 && result != colorCssNamed && findIn(kLevel4SystemColours, name)) {
    // This must follow step 3, which takes colorLevel4 to mean rebeccapurple. A name found only in
    // the CSS 2 list, such as "Menu", does not get this family here.
    result |= colorLevel4;
    if (source && !findIn(kCss2SystemColours, name)) {
      // The experimental and limited notes need only a place, while the last branch also needs a
      // document flag, legacy support and structure. Names within a branch share a counter, so
      // Mark, MarkText and ButtonBorder together give at most three notes.
      if (findIn(kExperimentalSystemColours, name)) {
        StrStore text = quotedColourText(u"The color \"", name, u"\" is experimental and has limited support.");
        engine.appendVisitForMoreInfo(text, markupids::experimentalSystemColorSupport, 0);
        addColourNote(engine, u"css_color_mark_marktext_etc_compat_msgcount", 3, text, msgFlags,
                      markupids::idExperimentalSystemColor, program_messages::storeWarning, markupids::categoryCompat,
                      where);
      } else if (findIn(kLimitedSystemColours, name)) {
        StrStore text = quotedColourText(u"The color \"", name, u"\" has limited support.");
        engine.appendVisitForMoreInfo(text, markupids::accentColorSupport, 0);
        addColourNote(engine, u"css_color_accentcolor_etc_compat_msgcount", 3, text, msgFlags,
                      markupids::idLimitedSystemColor, program_messages::storeWarning, markupids::categoryCompat,
                      where);
      } else if (fromDocument && isLegacyEnabled(engine) && engine.structure()) {
        StrStore text = quotedColourText(u"The color \"", name,
                                         u"\" is a relatively new system color that may not be widely supported yet.");
        engine.appendVisitForMoreInfo(text, markupids::systemColorReference, 0);
        addColourNote(engine, html ? u"html_css_level4_syscolorused_msgcount" : u"css_css_level4_syscolorused_msgcount",
                      3, text, msgFlags, html ? markupids::idHtmlNewSystemColor : markupids::idCssNewSystemColor,
                      program_messages::storeWarning, markupids::categoryCompat, where);
      }
    }
  }
  // 5. deprecated CSS 2 system colours.
  if (fromDocument && (flags & colorReportDeprecated) && source && engine.structure()) {
    // Independent of the family found above. Standards mode raises the limit from 3 to 10 and uses
    // another message id, but the counter is the same in both modes and for HTML and CSS.
    if (const std::u16string_view *spelling = findDeprecated(name)) {
      const bool strict = (engine.runFlags & ValEngine::runStandardsMode) != 0;
      StrStore text = quotedColourText(u"The system color \"", name,
                                       u"\" is deprecated and may not be supported by some browsers. Deprecated "
                                       u"system colors should not be used on public websites.");
      // This comparison is case-sensitive on purpose: "menu" was matched ignoring case but differs
      // from "Menu", so the advice on mixed case is added; "Menu" itself gets none.
      if (*spelling != name) {
        text.appendText(u" Note: While these color names are case insensitive, we recommend that the mixed case \"");
        text.appendUnicodeString(*spelling).appendText(u"\" be used to make the names more legible.");
      }
      addColourNote(engine, u"css_systemcolor_deprecated_msgcount", strict ? 10 : 3, text, html ? 0x101 : 0x103,
                    strict ? markupids::idDeprecatedSystemColorStrict : markupids::idDeprecatedSystemColor,
                    program_messages::storeWarning, markupids::categoryDeprecatedColors, where);
    }
  }
  if (kind) *kind = result;
  return result;
}

// Returns the colour as 0xRRGGBB, or -1 for null or a malformed hexadecimal form. Valid
// hexadecimal values lie between 0 and 0xFFFFFF, so they cannot be confused with -1. Only leading
// space is skipped: "#fff" followed by a space counts four characters and is refused.
int32_t parseColorValue(const char16_t *text) {
  if (!text) return -1;
  std::u16string_view rest(text);
  size_t i = 0;
  while (i < rest.size() && u16::isHtmlSpace(rest[i])) ++i;
  rest.remove_prefix(i);
  if (!rest.empty() && rest.front() == u'#') {
    while (!rest.empty() && rest.front() == u'#') rest.remove_prefix(1);
    // The length is taken after all leading '#' characters are gone, so "##fff" reads like "#fff"
    // and a lone "#" gives -1.
    if (rest.size() != 3 && rest.size() != 6) return -1;
    int32_t value = 0;
    for (char16_t c : rest) {
      if (!u16::isXDigit(c)) return -1;
      // Relies on the isXDigit test before it: anything above '9' must be a letter, and setting
      // bit 0x20 makes it lower case, so 'A' and 'a' both give 10.
      const int32_t digit = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
      // In the short form each digit is doubled into a full byte: "#fa0" grows from 0xff to 0xffaa
      // to 0xffaa00. The long form just shifts in four bits per digit.
      value = rest.size() == 3 ? (value << 8) | (digit << 4) | digit : (value << 4) | digit;
    }
    return value;
  }
  return values::namedColorValue(rest);
}

// A view of the whole static table, including the leading names that are not deprecated.
std::span<const std::u16string_view> css2SystemColours() { return kCss2SystemColours; }

} // namespace markup
