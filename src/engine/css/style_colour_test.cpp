// The colour test (StyleChecker::isStyleColor), the colour-name matching it relies on and the recording of colours
// for the contrast checks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/exception.h"
#include "engine/core/markup_text_kinds.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_colour_check.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_value_text.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/named_colours.h"
#include "engine/markup/style_calls.h"
#include "engine/values/message_notes.h"
#include "engine/values/named_colours.h"

namespace {

constexpr std::u16string_view mozColours[] = {u"-moz-activehyperlinktext",
                                              u"-moz-buttondefault",
                                              u"-moz-buttonhoverface",
                                              u"-moz-buttonhovertext",
                                              u"-moz-cellhighlight",
                                              u"-moz-cellhighlighttext",
                                              u"-moz-combobox",
                                              u"-moz-comboboxtext",
                                              u"-moz-default-background-color",
                                              u"-moz-default-color",
                                              u"-moz-dialog",
                                              u"-moz-dialogtext",
                                              u"-moz-dragtargetzone",
                                              u"-moz-eventreerow",
                                              u"-moz-field",
                                              u"-moz-fieldtext",
                                              u"-moz-html-cellhighlight",
                                              u"-moz-html-cellhighlighttext",
                                              u"-moz-hyperlinktext",
                                              u"-moz-mac-accentdarkestshadow",
                                              u"-moz-mac-accentdarkshadow",
                                              u"-moz-mac-accentface",
                                              u"-moz-mac-accentlightesthighlight",
                                              u"-moz-mac-accentlightshadow",
                                              u"-moz-mac-accentregularhighlight",
                                              u"-moz-mac-accentregularshadow",
                                              u"-moz-mac-chrome-active",
                                              u"-moz-mac-chrome-inactive",
                                              u"-moz-mac-focusring",
                                              u"-moz-mac-menuselect",
                                              u"-moz-mac-menushadow",
                                              u"-moz-mac-menutextselect",
                                              u"-moz-menubarhovertext",
                                              u"-moz-menubartext",
                                              u"-moz-menuhover",
                                              u"-moz-menuhovertext",
                                              u"-moz-nativehyperlinktext",
                                              u"-moz-oddtreerow",
                                              u"-moz-use-text-color",
                                              u"-moz-visitedhyperlinktext",
                                              u"-moz-win-communicationstext",
                                              u"-moz-win-mediatext"};
constexpr std::u16string_view msColours[] = {u"-ms-hotlight"};
constexpr std::u16string_view webkitColours[] = {u"-webkit-activelink", u"-webkit-focus-ring-color", u"-webkit-link",
                                                 u"-webkit-text", u"-webkit-text-fill-color"};

// Colour-function names in test order.
constexpr const char16_t *colourFunctions[] = {
    u"rgba",  u"rgb",         u"hsla",           u"hsl",       u"hwb",   u"lab",
    u"lch",   u"device-cmyk", u"color-contrast", u"color-mix", u"color", u"contrast-color",
    u"oklab", u"oklch",       u"light-dark",     u"if"};

// The names of the colour functions whose checkers leave a colour.
bool leavesColour(std::u16string_view name) {
  for (std::u16string_view n : {u"rgba", u"rgb", u"hsla", u"hsl", u"hwb", u"lab", u"lch", u"oklab", u"oklch"})
    if (name == n) return true;
  return false;
}

// The longest list entry that begins text (list order; one followed by no ASCII letter wins at once).
size_t longestListMatch(std::span<const std::u16string_view> list, std::u16string_view text,
                        std::u16string_view *found) {
  size_t best = 0;
  for (std::u16string_view name : list) {
    if (name.size() <= best || !cssStartsWithNoCase(text, name)) continue;
    if (!isAsciiLetter(unitAt(text, name.size()))) {
      if (found) *found = name;
      return name.size();
    }
    best = name.size();
    if (found) *found = name;
  }
  return best;
}

// The longest prefix of text's leading letters that test accepts (a whole word first).
template <typename Test> size_t longestPrefix(std::u16string_view text, Test test) {
  size_t word = 0;
  while (word < text.size() && word < 40 && isAsciiLetter(text[word])) ++word;
  for (size_t n = word; n > 0; --n)
    if (test(text.substr(0, n))) return n;
  return 0;
}

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

} // namespace

size_t StyleChecker::findColorName(ColourList list, std::u16string_view text, uint32_t flags) const {
  size_t length = 0;
  switch (list) {
  case colourNames:
    length = longestPrefix(text, [](std::u16string_view n) { return values::isCssNamedColor(n); });
    break;
  case systemColours:
    length = longestPrefix(text, [](std::u16string_view n) { return markup::isCssSystemColor(n); });
    break;
  case deprecatedSystemColours: length = longestListMatch(markup::css2SystemColours(), text, nullptr); break;
  }
  if ((flags & 1) != 0 && length > 0 && longestListMatch(markup::css2SystemColours(), text, nullptr) > length) return 0;
  return length;
}

void CssValuePhase::recordColor(StyleObject *object, int32_t value, uint32_t options) {
  if (value < 0) return;
  if (object && (options & 0x100000)) recordedForeground = value;
  if (object && (options & 0x200000)) recordedBackground = value;
  if (object && object->block && (options & 0x300000)) {
    StyleDeclarationBlock &rule = *object->block;
    // (A colour is 0xRRGGBB: the rule keeps 24 bits of it.)
    if (options & 0x100000) rule.foregroundColour = value & 0xffffff;
    else rule.backgroundColour = value & 0xffffff;
    rule.setColourWhere(object->name);
  }
  if (keepColourList) colourList.push_back({0, value});
}

bool StyleChecker::isStyleColor(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options) {
  try {
    return colourTest(object, token, flags, options);
  } catch (const Exception &caught) {
    StrStore text(u"20110411105: ");
    text.appendException(caught);
    throw Exception(std::u16string(text.view()));
  }
}

namespace {

// One run of the colour test over a token: what the text at its start is recognised as, and how far the colour
// reaches. Each kind of colour (hexadecimal, vendor-prefixed, transparent and currentcolor, functions and names) is
// read by its own member, which also gives that kind's notes.
struct ColourTestRun {
  ColourTestRun(StyleChecker &styleChecker, StyleObject *value, StyleToken &colourToken, uint32_t testOptions)
      : checker(styleChecker), object(value), token(colourToken), options(testOptions),
        recording((testOptions & 0x300000) != 0 || styleChecker.keepColourList), whole(colourToken.text()) {
    while (at < whole.size() && isCssSpace(whole[at])) ++at;
    text = whole.substr(at);
  }

  StyleChecker &checker;
  StyleObject *object;
  StyleToken &token;
  const uint32_t options;
  const bool recording;            // the colour found is recorded (recordColor)
  const std::u16string_view whole; // the token's text
  size_t at = 0;                   // where the colour begins (after white space)
  std::u16string_view text;        // the token's text from there
  bool recognised = false;
  bool badHex = false, letterO = false;
  size_t end = 0; // units of text the colour covers

  bool quiet() const { return object && (object->contextFlags & StyleObject::Quiet) != 0; }
  void recordValue(int32_t value) {
    if (recording) checker.recordColor(object, value, options);
  }
  void colourName(std::u16string_view name, uint32_t mode);
  // The readers run once a test from colourTest and are kept in it, as one function would be (the test runs for
  // every colour token).
  [[gnu::always_inline]] inline void hexColour();
  [[gnu::always_inline]] inline void vendorColour();
  [[gnu::always_inline]] inline void transparentOrCurrentColour();
  [[gnu::always_inline]] inline void functionOrName();
  // The engine error number of a text that is no colour (0 for a colour); rest receives the text after the colour.
  [[gnu::always_inline]] inline int32_t refusal(std::u16string_view &rest) const;
};

void ColourTestRun::colourName(std::u16string_view name, uint32_t mode) {
  int32_t kind = 0;
  // A quiet value asks for no notes, and a text without places has none to give them at: the colour-name checker
  // then gets no place.
  const bool placed = token.source() && token.source()->hasPlaces() && !token.hasRawForm() && !quiet();
  const Location where =
      placed ? token.locationAt(static_cast<uint32_t>(at), static_cast<int64_t>(name.size())) : Location();
  markup::classifyColorName(checker.engine, name, placed ? &where : nullptr, &kind, mode);
}

void ColourTestRun::hexColour() {
  size_t n = 1;
  int32_t digits[8] = {};
  size_t count = 0;
  while (n < text.size()) {
    const char16_t c = text[n];
    int d = hexDigit(c);
    if (d < 0 && (c == u'o' || c == u'O')) {
      letterO = true;
      d = 0;
    }
    if (d < 0) break;
    if (count < 8) digits[count] = d;
    ++count;
    ++n;
  }
  recognised = true;
  end = n;
  if (count != 3 && count != 4 && count != 6 && count != 8) {
    badHex = true;
    return;
  }
  if (letterO) return;
  int32_t value = 0;
  if (count <= 4) {
    for (size_t i = 0; i < 3; ++i) value = (value << 8) | (digits[i] * 17);
  } else {
    for (size_t i = 0; i < 6; ++i) value = (value << 4) | digits[i];
  }
  recordValue(value);
  if ((count == 4 || count == 8) && (options & 0x1000000) && !quiet() &&
      checker.incrementCounter(CssCounter::csscolorrgbaorrrggbbaaused_msgcount) <= 3) {
    const int32_t alphaByte = count == 4 ? digits[3] * 17 : digits[6] * 16 + digits[7];
    StrStore message = cssMessageText(CssMessage::colorrgbaorrrggbbaaused);
    ColourValueText record;
    record.colour = value;
    record.alpha = alphaByte / 255.0;
    if (alphaByte != 255) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "rgba(%d,%d,%d,%.2f)", (value >> 16) & 0xFF, (value >> 8) & 0xFF,
                    value & 0xFF, record.alpha);
      StrStore instead;
      for (const char *p = buffer; *p; ++p) instead.appendChar(static_cast<char16_t>(*p));
      appendCssSentence(message, CssSentence::hexAlphaInstead, {instead.view()});
    } else {
      record.alpha = 1.0;
      record.formatFlags = 8;
      appendCssSentence(message, CssSentence::hexAlphaInstead, {formatColourValue(record).view()});
    }
    if (checker.extraInformation()) values::appendSupportHintText(message, u"#RRGGBBAA", 0);
    values::appendMessageLimitNote(message, 3);
    addCssEntry(checker, 3, CssMessage::colorrgbaorrrggbbaaused, message, StyleObject::messageLocationOf(token));
  }
}

void ColourTestRun::vendorColour() {
  std::span<const std::u16string_view> list;
  if (cssStartsWithNoCase(text, u"-moz-"))
    list = mozColours;
  else if (cssStartsWithNoCase(text, u"-ms-"))
    list = msColours;
  else if (cssStartsWithNoCase(text, u"-webkit-"))
    list = webkitColours;
  std::u16string_view found;
  const size_t length = longestListMatch(list, text, &found);
  if (length == 0) return;
  recognised = true;
  end = length;
  const std::u16string_view name = text.substr(0, length);
  colourName(name, 2);
  recordValue(values::namedColorValue(name)); // what the colour-text reader answers for it: none
  if ((options & 0x1000000) && cssEqualsNoCase(name, u"-moz-use-text-color") && !quiet() &&
      checker.incrementCounter(CssCounter::csscolormozusetextcolorused_msgcount) <= 3) {
    StrStore message = cssMessageText(CssMessage::mozUseTextColor, {name});
    values::appendMessageLimitNote(message, 3);
    addCssEntry(checker, 259, CssMessage::mozUseTextColor, message, StyleObject::messageLocationOf(token));
  }
}

void ColourTestRun::transparentOrCurrentColour() {
  const bool transparent = cssStartsWithNoCase(text, u"transparent");
  recognised = true;
  end = transparent ? 11 : 12;
  const uint32_t optionBit = transparent ? 0x400000 : 0x800000;
  const bool noteOptions =
      markup::isLegacyEnabled(checker.engine) && checker.programFlag(css_ids::programFlagColourSupportNotes);
  if (noteOptions && whole.size() == end && (options & optionBit) && !quiet() &&
      checker.incrementCounter(transparent ? CssCounter::csscolortransparentused
                                           : CssCounter::css_color_currentcolor_used_msgcount) <= 1) {
    const CssMessage entry = transparent ? CssMessage::transparentSupport : CssMessage::currentColorSupport;
    StrStore message = cssMessageText(entry, {whole});
    values::appendMessageLimitNote(message, 1);
    addCssEntry(checker, 3, entry, message, StyleObject::messageLocationOf(token));
  }
}

void ColourTestRun::functionOrName() {
  const uint32_t start = token.start() + static_cast<uint32_t>(at);
  const bool placed = token.source() && !token.hasRawForm();
  // The arguments of rgb() to oklch() and color() are checked here and reported once: a later trial of the same
  // token (another alternative of the grammar, the token pass after the value) takes the verdict from a quiet run.
  const uint32_t checkedBefore = (token.tokenFlags & function_token::dispatched) != 0 ? StyleValueTextCheck::quiet : 0;
  const bool markWanted = !quiet();
  bool tried = false; // a function whose arguments the text check checks, with messages
  for (const char16_t *name : colourFunctions) {
    if (!cssStartsWithNoCase(text, name)) continue;
    uint32_t close = 0;
    const std::u16string_view fname(name);
    if (markWanted && !tried) {
      const char16_t after = unitAt(text, fname.size());
      tried = !isAsciiLetter(after) && after != u'-' && (leavesColour(fname) || fname == u"color");
    }
    const bool matched =
        checkStyleValueText(&checker.engine, object, token, name, placed ? &start : nullptr, nullptr, &close, nullptr,
                            (options & 0x20) | StyleValueTextCheck::colourCheck | checkedBefore);
    if (!matched) continue;
    // device-cmyk(), color-mix(), the contrast functions, light-dark() and if() are checked by the function
    // dispatcher, once with messages however many trials reach the token; their verdict here stays as found, and
    // the colours inside them are not the value's colour (none is kept in the colour list).
    if (object && !leavesColour(fname) && fname != u"color") {
      struct KeepListAside {
        bool &keep;
        const bool saved;
        ~KeepListAside() { keep = saved; }
      } aside{checker.keepColourList, checker.keepColourList};
      checker.keepColourList = false;
      checker.checkFunctionToken(*object, token, nullptr, 0);
    }
    if (fname == u"if") {
      bool counts = token.valueType == styleTypeColor;
      if (!counts && object && token.valueType == 0) {
        const StyleObject *outer = object;
        while ((outer->contextFlags & StyleObject::Nested) && outer->parent) outer = outer->parent;
        std::u16string lowerName(outer->name.text());
        for (char16_t &c : lowerName)
          if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        counts = lowerName.find(u"color") != std::u16string::npos;
      }
      recognised = true;
      end = counts ? (placed ? close + 1 - token.start() - at : text.size()) : 0;
      break;
    }
    recognised = true;
    end = placed ? close + 1 - token.start() - at : text.size();
    if (leavesColour(fname)) recordValue(checker.lastColorValue);
    break;
  }
  if (tried) token.tokenFlags |= function_token::dispatched | function_token::argumentsExamined;
  if (recognised) return;
  if (const size_t length = checker.findColorName(StyleChecker::colourNames, text, 1); length > 0) {
    recognised = true;
    end = length;
    const std::u16string_view name = text.substr(0, length);
    colourName(name, 2);
    recordValue(values::namedColorValue(name));
  } else if (const size_t system = checker.findColorName(StyleChecker::systemColours, text, 0); system > 0) {
    recognised = true;
    end = system;
    colourName(text.substr(0, system), 14);
  }
}

int32_t ColourTestRun::refusal(std::u16string_view &rest) const {
  if (!recognised) return 342;
  if (badHex) return 345;
  if (letterO) return 344;
  size_t after = std::min(end, text.size());
  while (after < text.size() && isCssSpace(text[after])) ++after;
  rest = text.substr(after);
  return rest.empty() ? 0 : 343;
}

} // namespace

bool StyleChecker::colourTest(StyleObject *object, StyleToken &token, uint32_t *flags, uint32_t options) {
  if (flags) *flags = 0;
  ColourTestRun run(*this, object, token, options);
  const std::u16string_view text = run.text;
  const char16_t first = unitAt(text, 0);
  if (first == u'#')
    run.hexColour();
  else if (first == u'-')
    run.vendorColour();
  else if (cssStartsWithNoCase(text, u"transparent") || cssStartsWithNoCase(text, u"currentcolor"))
    run.transparentOrCurrentColour();
  else
    run.functionOrName();
  std::u16string_view rest;
  const int32_t error = run.refusal(rest);
  if (error == 0) {
    if (object && (options & 1)) object->stateFlags |= StyleObject::Accepted;
    setTokenValueType(token, styleTypeColor);
    return true;
  }
  if (!object) return false;
  // Whether the value holds server code is decided once: every token of the value that fails asks it.
  if ((object->stateFlags & StyleObject::ServerCodeTested) == 0) {
    const std::u16string_view value = object->value.text();
    object->stateFlags |= StyleObject::ServerCodeTested;
    if (markup::containsServerSideCode(engine, value, ServerCodePlace::anywhere) ||
        markup::style_calls::containsPhpStart(engine, value))
      object->stateFlags |= StyleObject::ServerCodeFound;
  }
  if ((object->stateFlags & StyleObject::ServerCodeFound) != 0) {
    object->markNotCheckable();
    if (options & 1) object->stateFlags |= StyleObject::Accepted;
    setTokenValueType(token, styleTypeColor);
    return true;
  }
  if (options & 1) {
    StrStoreEx errorText;
    if (error == 343) errorText.setStringAndStringLength_NoTerminatingNull(rest.data(), rest.size());
    object->addPendingError(error, error == 343 ? &errorText : nullptr, 0, 0);
  }
  return false;
}
