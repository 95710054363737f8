// The string checks of attribute values that are lists of properties or tokens: the viewport and format-detection
// contents of meta elements, the sizes of icon links, the properties of a style attribute and the color-scheme
// value (both judged by the CSS checker), and the pattern attribute (a regular expression). Each collects its
// findings as texts and leaves them in the details variables for the calling program.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/error_info.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/property_lists.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "engine/values/value_numbers.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

bool isHtmlSpace(char16_t c) { return u16::isHtmlSpace(c); }

using text_checks::allAsciiDigits;

// The findings of one property list: texts chained with "; ", and whether one of them is an error.
struct Findings {
  ErrorInfo texts;
  bool anyError = false;

  void add(const StrStore &text, bool error) {
    texts.addError(ErrorInfo::textOnly, text.c_str());
    anyError = anyError || error;
  }
  StrStore text() const {
    StrStore out;
    if (texts.hasError()) texts.appendText(out);
    return out;
  }
};

// The note of a name or value written with spaces around its '='.
void appendSpacesNote(StrStore &text) { text.appendText(u" (Note: do not use spaces around '=')"); }

// "unrecognized property \"NAME\"", with the spaces note when the name ends with white space.
StrStore unrecognizedProperty(View name) {
  StrStore text(u"unrecognized property \"");
  text.appendUnicodeString(name).appendChar(u'"');
  if (!name.empty() && isHtmlSpace(name.back())) appendSpacesNote(text);
  return text;
}

// "bad value for \"NAME\"" with the hint of the name, then the spaces note when the value begins with white space.
StrStore badValue(View name, View hint, const VarStore *value) {
  StrStore text(u"bad value for \"");
  text.appendUnicodeString(name).appendChar(u'"').appendUnicodeString(hint);
  if (value && value->isString() && !value->stringView().empty() && isHtmlSpace(value->stringView().front()))
    appendSpacesNote(text);
  return text;
}

// The properties of a name=value list in the order their names were first given, each with its (last) value; the
// value is null for a name given without '='.
template <class Visit> void forEachProperty(const VarStore &properties, Visit visit) {
  if (!properties.isArray()) return;
  const VarStoreArray &array = *properties.array;
  for (uint64_t i = 0; i < array.nameCount(); ++i) {
    const VarStoreKey &key = array.nameAt(i);
    const VarStore *value = properties.arrayElement(key.index());
    visit(key.nameView(), value && value->isString() ? value : nullptr);
  }
}

bool valueIs(const VarStore *value, std::initializer_list<View> accepted) {
  if (!value) return false;
  for (View word : accepted)
    if (value->stringView() == word) return true;
  return false;
}

// --- viewport -----------------------------------------------------------------------------------------------------

// A scale: digits with an optional fraction, from 0.1 to 10.0; *scale gets it when it is one.
bool readScale(const VarStore *value, double *scale) {
  if (!value) return false;
  const View t = value->stringView();
  const size_t point = t.find(u'.');
  if (!allAsciiDigits(t.substr(0, point)) || (point != View::npos && !allAsciiDigits(t.substr(point + 1)))) return false;
  double number = 0;
  if (!values::parseFloatingPointNumber(&number, value->text->c_str(), values::numberWhole | values::numberNoLeadingSpace))
    return false;
  if (number < 0.1 || number > 10.0) return false;
  *scale = number;
  return true;
}

// 67: viewport content; "checkstringex67details" and "checkstringex67msgtype" tell what is wrong.
uint64_t viewportContent(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) {
    setTextVariable(in, u"checkstringex67details", u"string is nullptr");
    return 0;
  }
  Findings findings;
  VarStore properties;
  checkDuplicateProperties(properties, propertiesAtComma, 0, text->view(), &findings.texts, propertyListLongWording);
  double initialScale = 1.0;
  double maximumScale = 10.0;
  double minimumScale = 0.1;
  bool deviceWidth = false;
  bool noZoom = false;
  forEachProperty(properties, [&](View name, const VarStore *value) {
    View hint;
    bool good = true;
    if (name == u"height") {
      good = valueIs(value, {u"device-height"}) || (value && allAsciiDigits(value->stringView()));
    } else if (name == u"initial-scale" || name == u"maximum-scale" || name == u"minimum-scale") {
      double *scale = name == u"initial-scale" ? &initialScale : name == u"maximum-scale" ? &maximumScale : &minimumScale;
      good = readScale(value, scale);
      hint = u" (minimum is 0.1 and maximum is 10.0)";
    } else if (name == u"interactive-widget") {
      good = valueIs(value, {u"resizes-visual", u"resizes-content", u"overlays-content"});
      hint = u" (should be 'resizes-visual', 'resizes-content', or 'overlays-content')";
    } else if (name == u"user-scalable") {
      good = valueIs(value, {u"no", u"yes", u"0", u"1"});
      noZoom = noZoom || valueIs(value, {u"no", u"0"});
      hint = u" (should be '0', '1', 'yes' or 'no')";
    } else if (name == u"width") {
      deviceWidth = deviceWidth || valueIs(value, {u"device-width"});
      good = valueIs(value, {u"device-width"}) || (value && allAsciiDigits(value->stringView()));
    } else if (name == u"minimal-ui") {
      StrStore obsolete(u"obsolete property \"");
      obsolete.appendUnicodeString(name);
      if (value) {
        findings.add(obsolete.appendText(u"\" must not have a value"), true);
      } else {
        findings.add(obsolete.appendText(u"\" used (supported by Safari in iOS 7.1 but removed in iOS 8)"), false);
      }
      return;
    } else if (name == u"shrink-to-fit") {
      good = valueIs(value, {u"no"});
      hint = u" (should be 'no')";
    } else if (name == u"viewport-fit") {
      good = valueIs(value, {u"auto", u"cover"});
      hint = u" (should be 'auto' or 'cover')";
    } else {
      findings.add(unrecognizedProperty(name), false);
      return;
    }
    if (!good) findings.add(badValue(name, hint, value), true);
  });
  if (maximumScale < initialScale) findings.add(StrStore(u"initial-scale is greater than maximum-scale"), true);
  if (initialScale < minimumScale) findings.add(StrStore(u"initial-scale is less than minimum-scale"), true);
  if (maximumScale < minimumScale) findings.add(StrStore(u"minimum-scale is greater than maximum-scale"), true);
  ValEngine *engine = in.engine;
  if (engine && program_messages::settingsFlag(in, settings::validatorFlags2, settings::enableAccessibilityChecking)) {
    // Zooming to 200% is what text resizing asks: a page that allows it does not fail, one that forbids zooming
    // does.
    if (noZoom) {
      findings.add(StrStore(u"user-scalable=no prevents zooming and fails accessibility"), true);
    } else if (maximumScale < 2.0) {
      findings.add(StrStore(u"a maximum-scale value less than 2.0 fails accessibility"), true);
    } else if (maximumScale < 5.0) {
      findings.add(StrStore(u"maximum-scale should be 5.0 or greater for accessibility best practice"), false);
    }
  }
  if ((flags & 1) && engine && (engine->docTypeFlags & doctype::ampHtml) && !(engine->documentMode & 0x3) && deviceWidth) {
    constexpr View member = u"hasvalidviewport";
    in.variables.findOrAdd(std::u16string_view(u"ampstuff"))->setMemberInteger(member.data(), member.size(), 1);
  }
  if (!findings.texts.hasError()) return 1;
  setTextVariable(in, u"checkstringex67details", findings.text().view());
  setIntegerVariable(in, u"checkstringex67msgtype", findings.anyError ? 16 : 8);
  return 0;
}

// 70: format-detection content, one property "telephone" with "yes" or "no"; "checkstringex70details" tells what
// is wrong.
uint64_t formatDetectionContent(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) {
    setTextVariable(in, u"checkstringex70details", u"string is nullptr");
    return 0;
  }
  Findings findings;
  VarStore properties;
  checkDuplicateProperties(properties, oneProperty, 0, text->view(), &findings.texts, propertyListLongWording);
  forEachProperty(properties, [&](View name, const VarStore *value) {
    if (name != u"telephone") {
      findings.add(unrecognizedProperty(name), true);
    } else if (!valueIs(value, {u"no", u"yes"})) {
      findings.add(badValue(name, u" (should be 'yes' or 'no')", value), true);
    }
  });
  if (!findings.texts.hasError()) return 1;
  setTextVariable(in, u"checkstringex70details", findings.text().view());
  return 0;
}

// --- icon sizes ---------------------------------------------------------------------------------------------------

// A size: a digit 1 to 9 and more digits, 'x' or 'X', a digit 1 to 9 and more digits.
// --- CSS ------------------------------------------------------------------------------------------------------------

// 28: the style attribute of the current tag declares the property (any case); 0 without a document.
uint64_t styleDeclaresProperty(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text || !in.engine) return 0;
  ValEngine &engine = *in.engine;
  setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
  return documentCheckers().styleSheets->inlineStyleHasProperty(
             engine, markupRunOf(engine).currentToken->tagParts.parsedInlineStyle(), text->view())
             ? 1
             : 0;
}

// 87: a color-scheme value, as the CSS checker judges it; 0 without a document, or without a CSS checker to ask.
uint64_t colorSchemeValue(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text || !in.engine) return 0;
  return documentCheckers().styleSheets->checkPropertyText(*in.engine, u"color-scheme", text->view()) == 1 ? 1 : 0;
}

constexpr StringCheckRow rows[] = {
    {28, styleDeclaresProperty}, {67, viewportContent}, {70, formatDetectionContent}, {87, colorSchemeValue},
};

} // namespace

std::span<const StringCheckRow> viewportPatternChecks() { return rows; }

} // namespace checks
