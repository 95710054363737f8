// The statement at-rules, each ended by a ';': @charset (its name against the known charsets, the source's code
// page and the HTTP header), @import (its URL recorded as a link, then the layer, supports() and media query conditions
// after it), @namespace, @layer (also in its block form), @custom-media and @phonetic-alphabet. Each counts itself
// first, then checks its place (Part of the dispatcher) and its syntax, and leaves the cursor after its ';'.
#include <string>

#include "base/charsets.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/core/engine_links.h"
#include "engine/core/val_engine.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_parse_args.h"
#include "engine/css/style_sheet_text.h"
#include "engine/css/style_value_text.h"
#include "engine/rules/interpreter.h"
#include "engine/values/encoding_names.h"
#include "engine/values/message_notes.h"
#include "platform/codepage.h"

namespace {

using namespace css_at_rules;

constexpr int32_t classicNamespaceSyntax = 525;
constexpr int32_t classicPhoneticSyntax = 524;

// The read position moved up to the ';', '{' or '}' that ends a prelude (outside parentheses, strings and
// comments); the prelude's last non-white unit + 1 is answered.
uint32_t skipPrelude(StyleChecker &checker, StyleText &text) {
  uint64_t depth = 0;
  uint32_t last = text.position;
  while (text.position < text.end) {
    const char16_t c = text.at(text.position);
    if (depth == 0 && (c == u';' || c == u'{' || c == u'}')) break;
    if (c == u'"' || c == u'\'') {
      text.position = style_sheet_text::skipString(checker, text, text.position, 5);
      last = text.position;
      continue;
    }
    if (c == u'/' && text.at(text.position + 1) == u'*') {
      const uint32_t after = checker.skipSpaceAndComments(text, text.position);
      text.position = after > text.position ? after : text.position + 1;
      continue;
    }
    if (c == u'\\') {
      text.position = style_sheet_text::skipEscape(text, text.position);
      last = text.position;
      continue;
    }
    if (c == u'(') ++depth;
    if (c == u')' && depth > 0) --depth;
    ++text.position;
    if (!isCssSpace(c)) last = text.position;
  }
  return last;
}

// Jobs on this system come from the command line or FastCGI, never from an editor.
constexpr bool jobFromEditor() { return false; }

void passSemicolon(StyleText &text) {
  if (text.position < text.end && text.at(text.position) == u';') ++text.position;
}

// The code page of the job's document; a document read in the ANSI code page is UTF-8.
int32_t sourceCodePage(const StyleChecker &checker) {
  return checker.engine.run.job ? codepage::resolve(checker.engine.run.job->document.codePage) : -1;
}

} // namespace

void StyleChecker::checkCharsetRule(StyleParseArgs &a) {
  ++charsetRuleCount;
  ++charsetRulesSinceSheetStart;
  checkAtRulePlacement(a, 4);
  StyleText &text = *a.styles;
  const bool spaceAfterName = skipWhite(text);
  StyleToken name;
  const bool read = c_str(&name, text, nullptr, 0x1);
  if (read) {
    const std::u16string charset(name.text());
    const int32_t namePage = codePageFromCharsetName(charset.c_str());
    const int32_t sourcePage = sourceCodePage(*this);
    const Location where = StyleObject::messageLocationOf(name);
    if (!values::isKnownEncodingName(charset)) {
      StrStore message(u"@charset appears to specify an invalid or unknown charset named \"");
      message.appendUnicodeString(charset).appendText(u"\".");
      StrStore corrected;
      if (correctCharsetName(corrected, charset.c_str()))
        message.appendText(u" Should this be \"").appendStore(corrected).appendText(u"\" instead?");
      addMessage(3, messageId(css_ids::idCharsetUnknown), typeError, categoryGeneral, message, where);
    } else if (namePage < 0 || sourcePage < 0 || namePage == sourcePage) {
      const char16_t *header = interpreter().variables.getStringValue(u"httpheadercharset");
      if (header && *header && !cssEqualsNoCase(header, charset)) {
        StrStore message(u"@charset specifies a \"");
        message.appendUnicodeString(charset).appendText(u"\" charset which is different than the \"");
        message.appendText(header).appendText(u"\" charset specified in the HTTP header from the web server. Note: "
                                              u"The HTTP header typically has precedence.");
        addMessage(3, css_ids::idCharsetHeader, typeWarning, 0, message, where);
      }
    } else if (!(namePage == 65001 && sourcePage == 0 && jobFromEditor())) {
      StrStore message(u"@charset appears to specify an incorrect charset \"");
      message.appendUnicodeString(charset).appendText(u"\". Ensure the correct charset is specified.");
      message.appendWord(u"More: The code page specified here is ");
      message.appendText(u16::fromUtf8(std::to_string(namePage)).c_str());
      message.appendText(u", but the actual code page of the source appears to be ");
      message.appendText(u16::fromUtf8(std::to_string(sourcePage)).c_str()).appendText(u".");
      addMessage(3, css_ids::idCharsetCodePage, typeError, 0, message, where);
    }
    if (!cssEqualsNoCase(charset, u"utf-8")) {
      StrStore message(u"@charset specifies the non-UTF-8 encoding \"");
      message.appendUnicodeString(charset).appendText(u"\". It is strongly recommended that UTF-8 be used instead.");
      if (extraInformation()) {
        message.appendWord(u"NOTE: To change the encoding, the document must be properly re-saved with the new "
                           u"encoding. The encoding specified by @charset must also be changed.");
        if (jobFromEditor())
          message.appendWord(u"Use 'File > Save with Encoding' in the editor to re-save the document with a new "
                             u"encoding.");
      }
      addMessage(3, css_ids::idCharsetNotUtf8, typeWarning, 0, message, where);
    }
  } else {
    while (text.position < text.end && text.at(text.position) != u';' && !isCssSpace(text.at(text.position)))
      ++text.position;
  }
  skipWhite(text);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  if (c < 33 || c != u';' || !spaceAfterName || !read) {
    StrStore message(u"This @charset syntax is invalid.");
    if (!read) message.appendWord(u"Is the charset specified and enclosed in double quotes?");
    if (c != u';') message.appendWord(u"Is there a missing semicolon at the end?");
    if (extraInformation())
      message.appendWord(u"The correct syntax is: @charset \"<charset>\"; (with a semicolon at the end). Note also "
                         u"that @charset must only appear in an external style sheet at the very start of the "
                         u"document before any other characters.");
    appendAtRuleReference(*this, message, u"charset");
    addMessage(3, messageId(css_ids::idCharsetSyntax), typeError, categoryParsing, message, atRuleNameLocation(a));
  }
  passSemicolon(text);
}

void StyleChecker::checkImportRule(StyleParseArgs &a) {
  ++importRuleCount;
  ++importRulesSinceSheetStart;
  checkAtRulePlacement(a, 23);
  StyleText &text = *a.styles;
  const bool spaceAfterName = skipWhite(text);
  bool url = checkStyleValueText(&engine, nullptr, text, u"url", nullptr, nullptr, nullptr, nullptr, 492);
  if (!url) {
    StyleToken address;
    if (c_str(&address, text, nullptr, 0x1)) {
      url = true;
      LinkArgs link;
      const StrStore linkText(std::u16string(address.text()));
      link.text = &linkText;
      link.typeText.setString(u"@import \"\"");
      link.flags |= 0x80;
      const Location where = address.location();
      if (where.line > 0) {
        link.location = std::make_unique<Location>(where);
        link.parts |= LinkArgs::hasLocation;
      }
      std::u16string_view trimmed = address.text();
      while (!trimmed.empty() && isCssSpace(trimmed.front())) trimmed.remove_prefix(1);
      StrStore dataText;
      if (cssStartsWithNoCase(trimmed, u"data:")) {
        link.flags |= LinkArgs::checkDataDocument;
        dataText.setString(std::u16string(address.text()).c_str());
        link.decodedText = &dataText;
      }
      engine.addLink(link);
      checkInsecureUrl(address.text(), address);
    }
  }
  skipWhite(text, true);
  // The conditions after the URL: an optional layer or layer(), an optional supports(), then a media query list.
  if (url) {
    const uint32_t conditionsStart = text.position;
    const uint32_t conditionsEnd = skipPrelude(*this, text);
    const uint32_t first = skipSpaceAndComments(StyleText(*text.source, conditionsStart, conditionsEnd),
                                                conditionsStart);
    if (first < conditionsEnd) checkImportConditions(StyleToken(*text.source, first, conditionsEnd));
  }
  skipWhite(text, true);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  if (!url || !spaceAfterName || c != u';') {
    StrStore message(u"The @import at-rule has invalid syntax.");
    if (url && spaceAfterName && c != u';')
      message.appendWord(u"Ensure that the at-rule ends with a semicolon (it could be missing or misplaced).");
    appendAtRuleReference(*this, message, u"import");
    addMessage(3, messageId(css_ids::idImportSyntax), typeError, categoryParsing, message, atRuleNameLocation(a));
  }
  passSemicolon(text);
}

void StyleChecker::checkNamespaceRule(StyleParseArgs &a) {
  ++namespaceRuleCount;
  checkAtRulePlacement(a, 27);
  StyleText &text = *a.styles;
  const bool spaceAfterName = skipWhite(text);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  if (c != 0 && c != u'"' && c != u'\'' && c != u';' && !isFunctionCallAt(text, u"url")) {
    StyleToken prefix;
    if (getNextToken(prefix, text, nullptr, 1)) namespacePrefixes.emplace_back(prefix.text());
  }
  skipWhite(text, true);
  bool uri = checkStyleValueText(&engine, nullptr, text, u"url", nullptr, nullptr, nullptr, nullptr, 8548);
  if (!uri) {
    const char16_t q = text.position < text.end ? text.at(text.position) : u'\0';
    if (q == u'"' || q == u'\'') uri = c_str(nullptr, text, nullptr, 0x1);
  }
  skipWhite(text);
  if (uri && spaceAfterName && text.position < text.end && text.at(text.position) == u';') {
    ++text.position;
    return;
  }
  const Location where = atRuleNameLocation(a);
  engine.printErrorArgs(classicNamespaceSyntax, &where, static_cast<const char16_t *>(nullptr), nullptr);
  passSemicolon(text);
}

void StyleChecker::checkLayerRule(StyleParseArgs &a) {
  ++layerRuleCount;
  ++layerRulesSinceSheetStart;
  if (layerRuleCount == 1 && settingsFlag(1001, 0x800)) {
    StrStore message(u"The @layer at-rule is gaining support but may not yet be widely supported.");
    if (extraInformation()) values::appendSupportHintText(message, u"@layer", 0);
    values::appendMessageLimitNote(message, 1);
    addMessage(3, css_ids::idLayerSupport, typeWarning, categoryCompatibility, message, atRuleNameLocation(a));
  }
  StyleText &text = *a.styles;
  skipWhite(text);
  const uint32_t preludeStart = text.position;
  const uint32_t preludeEnd = skipPrelude(*this, text);
  // The comma-separated <layer-name> list: identifiers joined by '.'.
  uint64_t names = 0;
  const uint32_t firstName = skipSpaceAndComments(text.sub(preludeStart, preludeEnd), preludeStart);
  if (firstName < preludeEnd) {
    StyleObject object(&engine);
    object.setValue(*text.source, firstName, preludeEnd);
    object.stateFlags &= ~StyleObject::AttributeValue;
    object.contextFlags |= StyleObject::LayerNameList;
    object.tokenize();
    StyleListMatcher list;
    list.mode = 1;
    list.minCount = 1;
    list.matchedCount = &names;
    list.elementCheck = [](StyleObject &o) { return o.matchLayerName(); };
    list.styleObject = &object;
    if (!list.match()) names = 0;
    object.syncTextPosition();
    StyleText rest = object.valueText();
    rest.position = object.textPosition;
    checkNoExtraText(&object, rest, nullptr, nullptr, 15);
  }
  skipWhite(text, true);
  if (text.position < text.end && text.at(text.position) == u';') {
    if (names == 0) {
      StrStore message(u"Expected a rule block here. When no layer names are specified, a rule block is required.");
      appendAtRuleReference(*this, message, u"layer");
      addMessage(3, messageId(css_ids::idLayerNoName), typeError, categoryParsing, message,
                 text.locate(text.position, 1));
    }
    ++text.position;
    return;
  }
  if (text.position < text.end && text.at(text.position) == u'{' && names >= 2) {
    StrStore message(u"Expected 0 or 1 layer names but ");
    message.appendText(u16::fromUtf8(std::to_string(names)).c_str()).appendText(u" were provided.");
    appendAtRuleReference(*this, message, u"layer");
    addMessage(3, messageId(css_ids::idLayerNames), typeError, categoryParsing, message,
               text.locate(preludeStart, preludeEnd - preludeStart));
  }
  a.kind = 25;
  a.expectBraces = true;
  parseStyles(a);
}

void StyleChecker::checkCustomMediaRule(StyleParseArgs &a) {
  if (++customMediaRuleCount <= 3)
    addMessage(3, css_ids::idCustomMedia, typeWarning, categoryCompatibility,
               supportNote(*this, u"The @custom-media at-rule is experimental and has limited or no support.",
                           u"custom-media", 3),
               atRuleNameLocation(a));
  StyleText &text = *a.styles;
  skipWhite(text, true);
  skipPrelude(*this, text);
  skipWhite(text, true);
  passSemicolon(text);
}

void StyleChecker::checkPhoneticAlphabetRule(StyleParseArgs &a) {
  ++phoneticAlphabetRuleCount;
  StyleText &text = *a.styles;
  const bool spaceAfterName = skipWhite(text);
  const bool read = c_str(nullptr, text, nullptr, 0x1);
  skipWhite(text);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  const Location where = atRuleNameLocation(a);
  // A rule without its string is stepped over up to its ';', so that the rest is not read as a rule.
  if (!read) skipPrelude(*this, text);
  if (c < 33 || !spaceAfterName || c != u';' || !read)
    engine.printErrorArgs(classicPhoneticSyntax, &where, static_cast<const char16_t *>(nullptr), nullptr);
  if (phoneticAlphabetRuleCount == 1) {
    StrStore message(u"The @phonetic-alphabet at-rule is obsolete and is not known to be supported by any modern "
                     u"browser.");
    values::appendMessageLimitNote(message, 1);
    addMessage(3 | strictError | strictIdPlusOne, css_ids::idPhoneticObsolete, typeWarning, categoryObsolete, message,
               where);
  } else {
    addMessage(3, css_ids::idPhoneticTwice, typeError, categoryGeneral,
               StrStore(u"The @phonetic-alphabet at-rule may only appear once in a style sheet."), where);
  }
  passSemicolon(text);
}
