// The string checks of font-family lists: web-safe fonts (19, 20), known fonts (24), one generic family (21) and the
// Common Look and Feel fonts (25). They add no message themselves: they leave the message texts, counts, types and
// ids in program variables for the calling program. A font is reported once while the interpreter lives (the
// document's interpreter: the next document reports it again).
#include <cstdint>
#include <string>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/document/presentational_advice.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/css_names.h"
#include "engine/values/font_names.h"
#include "engine/values/value_sets.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

// The monospace family of the generic-family check.
constexpr View monospaceFontNames[] = {
    u"monospace", u"andale mono", u"andale mono ipa", u"bitstream vera sans mono", u"bitstream vera sans mono bold",
    u"bitstream vera sans mono bold oblique", u"bitstream vera sans mono oblique", u"consolas", u"courier",
    u"courier new", u"dejavu sans mono", u"fixed", u"freemono", u"liberation mono", u"lucida console",
    u"lucida typewriter", u"luxi mono", u"menlo", u"monaco", u"monotype.com", u"nimbus mono l", u"noto mono",
    u"ocr a extended", u"oxygenmono-regular", u"terminal", u"ubuntu monospace", u"vera sans mono", u"anonymous zir",
    u"cousine", u"cutive mono", u"fira mono", u"ibm plex mono", u"inconsolata", u"nanum gothic coding",
    u"nova mono", u"overpass mono", u"oxygen mono", u"pt mono", u"roboto mono", u"share tech mono",
    u"source code zir", u"space mono", u"ubuntu mono", u"vt323"};

bool isMonospaceFontName(View font) {
  // The vocabulary is built on the first call and keeps pointers into monospaceFontNames, which
  // has static storage and so outlives it.
  static const Vocabulary names{monospaceFontNames};
  return names.contains(font);
}

// The configuration of the document being validated; null without one.
const CfgStore *runningConfiguration(const InterpreterW &in) { return in.engine ? in.engine->configuration : nullptr; }

// Here 0 means absent, unlike Vocabulary::find, where 0 is the first word and -1 means absent.
bool listHolds(const StringArrayStore &list, const StrStore &font) { return list.find(font.c_str(), 0) != 0; }

// The fonts of the call: the caller's list (flags 2), else the text cut at commas outside quotes.
void buildFontList(StringArrayStore &fonts, int32_t flags, const StrStore *text, const StringArrayStore *list) {
  // With flags 2 but a null list the text is still used. With neither input nothing is added, and
  // the callers go on with zero fonts.
  if ((flags & 2) && list) {
    fonts.addAll(*list);
  } else if (text) {
    fonts.addSplitQuoted(text->c_str(), u',', 0);
  }
}

// Inserts the hints after the first quoted misspelling of each kind in a joined, quoted list of fonts.
void appendFontMisspellingHints(StrStore &list) {
  // The quotation marks are part of the search text, so only a whole font name matches: "sans"
  // with its closing mark is not found inside "sans-serif". The list must therefore come from
  // quotedList.
  struct Hint {
    const char16_t *quoted;
    const char16_t *hint;
  };
  static constexpr Hint hints[] = {
      {u"\"ariel\"", u" (should this be \"Arial\"?)"},
      {u"\"Hevletica\"", u" (should this be \"Helvetica\"?)"},
      {u"\"Helvitica\"", u" (should this be \"Helvetica\"?)"},
      {u"\"san-serif\"", u" (should this be \"sans-serif\"?)"},
      {u"\"sans\"", u" (should this be \"sans-serif\"?)"},
      {u"\"trebuchet\"", u" (should this be \"Trebuchet MS\"?)"},
  };
  // The misspelled name stays and the hint is put behind it. No hint contains one of the quoted
  // misspellings, so a later row cannot match text that an earlier row inserted; new rows must
  // keep this so.
  for (const Hint &h : hints) list.insertAfterNoCase(h.hint, h.quoted);
}

// The fonts joined, each in double quotation marks, with ", " between them.
StrStore quotedList(const StringArrayStore &fonts) {
  StrStore out;
  joinList(fonts, out, 0);
  return out;
}

// Whether the font was reported before; else it is recorded as reported now.
bool reportedBefore(InterpreterW &in, const StrStore &font) {
  // emplace tests and records in one step, so the call changes state: asked twice about a new
  // font, it answers false and then true. Checks 21 and 25 both record into this set, so a font
  // reported by one is skipped by the other; check 20 only reads it.
  return !in.reportedFonts.emplace(font.view()).second;
}

// --- 19 and 24 -------------------------------------------------------------------------------------------------

// 19: the text is in the configuration's web-safe fonts (or there is nothing to compare with).
uint64_t webSafeFont(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  const CfgStore *configuration = runningConfiguration(in);
  if (!configuration || configuration->fontFamilies.count() == 0) return 1;
  // The text is looked up as one name and not cut at commas, so a text holding several fonts
  // matches only if the configuration has that very entry. A null text fails.
  return text && listHolds(configuration->fontFamilies, *text) ? 1 : 0;
}

uint64_t knownFontFamily(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) { // 24
  // Needs no configuration, unlike 19. Only the low eight bits of flags reach the lookup as its
  // options.
  return text && values::isKnownFontFamilyName(text->view(), static_cast<uint32_t>(flags & 0xff)) ? 1 : 0;
}

// --- 20 ------------------------------------------------------------------------------------------------------

// 20: the fonts of the list that are not web-safe; "checkstringex20list" names those not listed before.
uint64_t webSafeFontList(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *list) {
  // The lists narrow step by step: left holds the fonts that are neither web-safe nor already
  // reported by 21 or 25, unknown is the part of left that no known font name matches, and
  // remaining is the part of left that has not been listed yet.
  const CfgStore *configuration = runningConfiguration(in);
  if (!configuration || configuration->fontFamilies.count() == 0) return 1;
  StringArrayStore fonts;
  buildFontList(fonts, flags, text, list);
  StringArrayStore left;
  int64_t webSafe = 0;
  for (uint64_t i = 0; i < fonts.count(); ++i) {
    const StrStore &font = fonts.textAt(i);
    if (listHolds(configuration->fontFamilies, font)) {
      // A generic family found in the configuration is neither counted as web-safe nor put in
      // left, so a list whose only configured entry is a generic family still has webSafe at 0,
      // which matters for listedFonts below.
      if (!values::isGenericFontFamily(font.c_str())) ++webSafe;
    } else if (!in.reportedFonts.contains(font.view())) {
      left.add(font, StringArrayStore::atEnd | StringArrayStore::noTrim);
    }
  }
  // This return comes before the first variable is set, so the variables keep the values of an
  // earlier call.
  if (left.count() == 0) return 1;
  // list2 names all of left, including fonts that an earlier call already listed; the variable
  // without the 2, set at the end, leaves those out.
  setTextVariable(in, u"checkstringex20list2", quotedList(left).view());
  setIntegerVariable(in, u"checkstringex20list2num", static_cast<int64_t>(left.count()));
  setIntegerVariable(in, u"checkstringex20numwebsafe", webSafe);
  StrStore notes;
  presentational_advice::appendFontNotes(notes, left);
  setTextVariable(in, u"checkstringex20extrainfo", notes.view());
  StringArrayStore unknown;
  for (uint64_t i = 0; i < left.count(); ++i)
    if (!values::isKnownFontFamilyName(left.textAt(i).view(), 0))
      unknown.add(left.textAt(i), StringArrayStore::atEnd | StringArrayStore::noTrim);
  // The hints go only into the text of the unknown fonts; the other two lists show the plain
  // names.
  StrStore unknownText = quotedList(unknown);
  appendFontMisspellingHints(unknownText);
  setTextVariable(in, u"checkstringex20unknownlist", unknownText.view());
  setIntegerVariable(in, u"checkstringex20unknownlistnum", static_cast<int64_t>(unknown.count()));
  StringArrayStore remaining;
  for (uint64_t i = 0; i < left.count(); ++i) {
    const StrStore &font = left.textAt(i);
    if (in.listedFonts.contains(font.view())) continue;
    remaining.add(font, StringArrayStore::atEnd | StringArrayStore::noTrim);
    // A font is remembered as listed only when the call had no web-safe font. Two unsafe fonts
    // alone are listed by the first call, and a second call then has 0 remaining. Beside one
    // web-safe font they are not remembered, so the second call lists both again.
    if (webSafe == 0) in.listedFonts.emplace(font.view());
  }
  setTextVariable(in, u"checkstringex20list", quotedList(remaining).view());
  setIntegerVariable(in, u"checkstringex20listnum", static_cast<int64_t>(remaining.count()));
  // With flags 1 the answer is 0 whenever left has a font, even if nothing new was listed. Without
  // it, a call that only repeats listed fonts passes, though its variables have been set.
  return !(flags & 1) && remaining.count() == 0 ? 1 : 0;
}

// --- 21 ------------------------------------------------------------------------------------------------------

// The generic families in the order of the message, with the fonts of the list found in each.
enum Family { serif, sansSerif, cursive, fantasy, monospace, other, familyCount };

// Indexed by Family, so the order must follow the enumerators. The labels are appended to one
// running sentence, which is why each one after the first starts with a comma.
constexpr const char16_t *familyLabels[familyCount] = {u"Number of serif family typefaces: ", u", sans-serif: ",
                                                       u", cursive: ", u", fantasy: ", u", monospace: ",
                                                       u", other: "};

bool isInFamily(Family family, const StrStore &font) {
  // Lower case is made on a copy: the lookups get one spelling, while the stored font keeps its
  // own case for the message.
  std::u16string lower(font.view());
  for (char16_t &c : lower) c = u16::toLower(c);
  switch (family) {
  case serif: return values::isSerifFontName(std::u16string_view(lower));
  case sansSerif: return values::isSansSerifFontName(std::u16string_view(lower));
  case cursive: return values::isCursiveFontName(std::u16string_view(lower));
  case fantasy: return values::isSymbolFontName(lower);
  case monospace: return isMonospaceFontName(lower);
  // This lookup is not tied to one family, so it is meant for the fonts that remain once the
  // specific families have taken theirs.
  case other: return values::isKnownFontName(std::u16string_view(lower));
  case familyCount: break;
  }
  return false;
}

// Moves the fonts of family out of fonts into found.
void moveFamily(StringArrayStore &fonts, Family family, StringArrayStore &found) {
  StringArrayStore rest;
  for (uint64_t i = 0; i < fonts.count(); ++i) {
    const StrStore &font = fonts.textAt(i);
    (isInFamily(family, font) ? found : rest).add(font, StringArrayStore::atEnd | StringArrayStore::noTrim);
  }
  fonts.clear();
  fonts.addAll(rest);
}

// 21: the fonts of the list belong to more than one generic family, or some are not recognised (with the legacy
// option): "checkstringex21msg" and its count, type and id.
uint64_t oneGenericFamily(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *list) {
  const CfgStore *configuration = runningConfiguration(in);
  // A configuration implies an engine, so after this line in.engine can be dereferenced, as the
  // legacy test further down does.
  if (!configuration) return 1;
  StringArrayStore fonts;
  {
    StringArrayStore given;
    buildFontList(given, flags, text, list);
    for (uint64_t i = 0; i < given.count(); ++i) {
      StrStore font(given.textAt(i));
      values::stripFontStyleSuffixes(font);
      // allowEmpty keeps an entry that is empty after its style suffixes are stripped, so fonts
      // starts with as many entries as were given.
      fonts.add(std::move(font), StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::allowEmpty);
    }
  }
  StringArrayStore families[familyCount];
  // This order sets which family wins a font and differs on purpose from the enumerators, which
  // set the order in the message: monospace is tried before cursive here but printed after it.
  for (Family family : {serif, sansSerif, monospace, cursive}) moveFamily(fonts, family, families[family]);
  const bool genericFound = families[serif].count() + families[sansSerif].count() + families[monospace].count() +
                                families[cursive].count() >
                            0;
  // Set before the returns below, so the variable is fresh after each call that has a
  // configuration, whether the check passes or fails.
  setIntegerVariable(in, u"checkstringex21recgenlast", genericFound ? 1 : 0);
  // Counts the fonts left over after the four moves, not the fonts given.
  if (fonts.count() < 2) return 1;
  moveFamily(fonts, fantasy, families[fantasy]);
  moveFamily(fonts, other, families[other]);
  int64_t present = 0;
  // Counts families, not fonts, and other is one of them: three serif fonts and one in other give
  // 2.
  for (const StringArrayStore &found : families) present += found.count() > 0 ? 1 : 0;
  StringArrayStore unrecognised;
  for (uint64_t i = 0; i < fonts.count(); ++i) {
    const StrStore &font = fonts.textAt(i);
    // This test must stay ahead of reportedBefore, which records the font it is asked about; fonts
    // skipped here are not marked as reported.
    if (listHolds(configuration->list11, font) || values::isSystemFontName(font.c_str())) continue;
    if (reportedBefore(in, font)) continue;
    unrecognised.add(font, StringArrayStore::atEnd | StringArrayStore::noTrim);
  }
  const bool legacy = markup::isLegacyEnabled(*in.engine);
  // Without the legacy option the count is forced to 0. That leaves the note empty and also
  // selects the plain message type and the mixed-families id below.
  const int64_t unrecognisedCount = legacy ? static_cast<int64_t>(unrecognised.count()) : 0;
  StrStore note;
  if (unrecognisedCount > 0) {
    note.appendText(unrecognisedCount == 1 ? u"The following typeface was not recognized (check spelling): "
                                           : u"The following typefaces were not recognized (check spelling): ");
    StrStore names = quotedList(unrecognised);
    appendFontMisspellingHints(names);
    note.appendStore(names).appendChar(u'.');
  }
  StrStore message;
  // With two or more families the note follows the counts; otherwise the note is the whole message
  // and may be empty.
  if (present >= 2) {
    message.appendText(u"Typefaces from more than one family were given. Typically, for a consistent look, the "
                       u"typefaces should all be from the same font family. ");
    for (int family = 0; family < familyCount; ++family) {
      const uint64_t count = families[family].count();
      message.appendText(familyLabels[family]).appendUInt64(count);
      // The names appear only for a family that has some: two serif fonts A and B give 2 ("A",
      // "B"), while an empty family shows just 0.
      if (count > 0) message.appendText(u" (").appendStore(quotedList(families[family])).appendChar(u')');
    }
    message.appendChar(u'.');
    if (!note.isEmpty()) message.appendWord(note);
    if (families[other].count() > 0)
      message.appendText(
          u" Typefaces classified as \"other\" do not belong in any one of the other families. This could be because "
          u"using the typeface could result in different typefaces from different families being used, depending on "
          u"what's on the user's system. Consider using a more specific typeface to avoid this issue (like \"lucida "
          u"sans\" instead of \"lucida\").");
  } else {
    message = note;
  }
  // Empty when fewer than two families are present and there is no unrecognised font to tell of;
  // the message variables are then left as they were.
  if (message.isEmpty()) return 1;
  setTextVariable(in, u"checkstringex21msg", message.view());
  setIntegerVariable(in, u"checkstringex21numunrec", unrecognisedCount);
  // Unrecognised fonts take precedence: when the message holds both parts, it goes out as a
  // warning with the id for unrecognised fonts.
  setIntegerVariable(in, u"checkstringex21msgtype",
                     unrecognisedCount > 0 ? program_messages::storeWarning : program_messages::storeMessage);
  setIntegerVariable(in, u"checkstringex21msgid",
                     unrecognisedCount > 0 ? checks_ids::msgFontsUnrecognised : checks_ids::msgFontsMixedFamilies);
  return 0;
}

// --- 25 ------------------------------------------------------------------------------------------------------

// 25: fonts beyond those known to comply with the Common Look and Feel rules (with those checks on).
uint64_t clfFonts(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *list) {
  const ValEngine *engine = in.engine;
  // The configuration test must come first: it is true for a null engine too, so the settings flag
  // is read only when there is an engine.
  if (!runningConfiguration(in) || !engine->settingsFlag(settings::validatorFlags2, settings::enableClf20)) return 1;
  StringArrayStore fonts;
  buildFontList(fonts, flags, text, list);
  // Judged on the first font of the whole list, before reported fonts are dropped, so a default
  // font in front still counts when it was reported earlier. It only softens the result from a
  // warning to a message with another id; the check fails either way.
  bool defaultFirst = false;
  if (fonts.count() > 0) {
    const View first = fonts.textAt(0).view();
    defaultFirst = values::equalsNoCase(first, u"verdana") || values::equalsNoCase(first, u"times new roman") ||
                   values::equalsNoCase(first, u"arial");
  }
  StringArrayStore left;
  // reportedBefore records each font as it is asked, so a font given twice in one list is added
  // once, and a later call with the same fonts finds nothing left and passes.
  for (uint64_t i = 0; i < fonts.count(); ++i)
    if (!reportedBefore(in, fonts.textAt(i))) left.add(fonts.textAt(i), StringArrayStore::atEnd | StringArrayStore::noTrim);
  if (left.count() == 0) return 1;
  StrStore message(u"A font family was used other than those known to comply with any CLF requirement. Encountered "
                   u"new fonts that may not comply with CLF: ");
  message.appendStore(quotedList(left))
      .appendText(u". The default font for text elements in the content area and side menu(s) is Verdana [Part 3, "
                  u"R2.5]. The same is true for the required navigation path [Part 3, R7.1], left menu [Part 3, R8.1], "
                  u"right menu [Part 3, R9], content date indicator [Part 3, R13.2], top of page link [Part 3, R13.3], "
                  u"and important notices link [Part 3, R13.4]. \"New Times Roman\" is the default font for Part 3, "
                  u"4.4.1.1 and \"Arial\" is the default font for Part 3, 4.4.2.1.");
  setTextVariable(in, u"checkstringex25msg", message.view());
  setIntegerVariable(in, u"checkstringex25numunrec", static_cast<int64_t>(left.count()));
  setIntegerVariable(in, u"checkstringex25msgtype",
                     defaultFirst ? program_messages::storeMessage : program_messages::storeWarning);
  setIntegerVariable(in, u"checkstringex25msgid",
                     defaultFirst ? checks_ids::msgClfFontsDefaultFirst : checks_ids::msgClfFonts);
  return 0;
}

// The order of the rows is free, because the dispatcher files them by number; the number is what
// the calling program passes and must lie within the dispatcher's range.
constexpr StringCheckRow rows[] = {
    {19, webSafeFont}, {20, webSafeFontList}, {21, oneGenericFamily}, {24, knownFontFamily}, {25, clfFonts},
};

} // namespace

// The span points at a constant array with static storage, so it stays valid after the return.
std::span<const StringCheckRow> fontChecks() { return rows; }

} // namespace checks
