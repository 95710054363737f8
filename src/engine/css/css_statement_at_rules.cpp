// The statement at-rules, each ended by a ';': @charset (its name against the known charsets, the source's code
// page and the HTTP header), @import (its URL recorded as a link, then the layer, supports() and media query conditions
// after it), @namespace, @layer (also in its block form), @custom-media and @phonetic-alphabet. Each counts itself
// first, then checks its place (Part of the dispatcher) and its syntax, and leaves the cursor after its ';'.
#include <string>

#include "base/charsets.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_table.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_parse_args.h"
#include "engine/css/style_sheet_text.h"
#include "engine/css/style_value_text.h"
#include "engine/rules/interpreter.h"
#include "engine/values/encoding_names.h"
#include "engine/values/message_notes.h"
#include "platform/codepage.h"

namespace {

using namespace css_at_rules;

// The rules share one StyleText whose position each method moves forward, while the counters in
// the checker and its parser remember how many rules of a kind were seen. The methods mostly note
// what they find on the way, such as the space after the name or a readable string, and judge it
// once the position has reached the expected ';'. skipPrelude finds where a rule's head ends, for
// rules whose conditions or names are checked as a separate piece of text. passSemicolon then
// steps over the ';', except that the block form of @layer goes on to the parser instead.
constexpr int32_t classicNamespaceSyntax = 525;
constexpr int32_t classicPhoneticSyntax = 524;

// The read position moved up to the ';', '{' or '}' that ends a prelude (outside parentheses, strings and
// comments); the prelude's last non-white unit + 1 is answered.
uint32_t skipPrelude(StyleChecker &checker, StyleText &text) {
  uint64_t depth = 0;
  uint32_t last = text.position;
  while (text.position < text.end) {
    const char16_t c = text.at(text.position);
    // The ending characters count only at depth 0, so the ';' in "(a;b)" is passed over; an
    // unclosed '(' therefore runs on to text.end.
    if (depth == 0 && (c == u';' || c == u'{' || c == u'}')) break;
    if (c == u'"' || c == u'\'') {
      text.position = style_sheet_text::skipString(checker, text, text.position, 5);
      last = text.position;
      continue;
    }
    if (c == u'/' && text.at(text.position + 1) == u'*') {
      const uint32_t after = checker.parser.skipSpaceAndComments(text, text.position);
      // Moving by at least one unit keeps the loop from standing still when the skip does not
      // advance.
      text.position = after > text.position ? after : text.position + 1;
      continue;
    }
    if (c == u'\\') {
      // An escaped character is stepped over as a whole, so "\;" does not end the prelude and "\("
      // does not change the depth.
      text.position = style_sheet_text::skipEscape(text, text.position);
      last = text.position;
      continue;
    }
    if (c == u'(') ++depth;
    // A stray ')' is ignored at depth 0, since the unsigned depth would otherwise wrap to a huge
    // number and hide every later ';'.
    if (c == u')' && depth > 0) --depth;
    ++text.position;
    if (!isCssSpace(c)) last = text.position;
  }
  return last;
}

// Jobs on this system come from the command line or FastCGI, never from an editor.
constexpr bool jobFromEditor() { return false; }

// Does nothing when another character is next, so a rule that lacks its ';' leaves a following
// '{', '}' or other text for the code that reads on.
void passSemicolon(StyleText &text) {
  if (text.position < text.end && text.at(text.position) == u';') ++text.position;
}

// The code page of the job's document; a document read in the ANSI code page is UTF-8.
int32_t sourceCodePage(const StyleChecker &checker) {
  const FileStore *document = checker.jobDocument();
  // The -1 for a job without a document makes checkCharsetRule skip the comparison of code pages.
  return document ? codepage::resolve(document->codePage) : -1;
}

} // namespace

void StyleChecker::checkCharsetRule(StyleParseArgs &a) {
  ++charsetRuleCount;
  ++parser.charsetRulesSinceSheetStart;
  checkAtRulePlacement(a, 4);
  StyleText &text = *a.styles;
  const bool spaceAfterName = skipWhite(text);
  StyleToken name;
  StyleLexProblem unclosed;
  const bool read = lexer.c_str(&name, text, nullptr, 0x1, &unclosed);
  if (unclosed) reportStyleLexProblem(*this, text, unclosed);
  if (read) {
    const std::u16string charset(name.text());
    // A name is known when the charset names know it or when it is a label of the Encoding Standard (latin1,
    // cp1252, ...), which is how browsers read it; its code page is the label's.
    const int32_t labelPage = codePageFromEncodingLabel(charset.c_str());
    const int32_t namePage = labelPage >= 0 ? labelPage : codePageFromCharsetName(charset.c_str());
    const int32_t sourcePage = sourceCodePage(*this);
    const Location where = StyleObject::messageLocationOf(name);
    // One message at most comes from this chain: an unknown name first, then a code page that
    // differs from the source's, and the HTTP header only if the pages agree or one of them is
    // unknown. With a name page of 1252 and a source page of 65001, the code page message is given
    // and the header is not looked at.
    if (!values::isKnownEncodingName(charset) && labelPage < 0) {
      StrStore message = cssMessageText(CssMessage::charsetUnknown, {charset});
      StrStore corrected;
      if (correctCharsetName(corrected, charset.c_str()))
        appendCssSentence(message, CssSentence::shouldThisBe, {corrected.view()});
      addCssEntry(*this, 3, CssMessage::charsetUnknown, message, where, true);
    } else if (namePage < 0 || sourcePage < 0 || namePage == sourcePage) {
      const char16_t *header = interpreter().variables.getStringValue(u"httpheadercharset");
      // An absent or empty header is no conflict, and the names are compared as text without case,
      // so two labels of the same encoding still count as different.
      if (header && *header && !cssEqualsNoCase(header, charset)) {
        addCssEntry(*this, 3, CssMessage::charsetHeader, cssMessageText(CssMessage::charsetHeader, {charset, header}),
                    where);
      }
    } else if (!(namePage == 65001 && sourcePage == 0 && jobFromEditor())) {
      addCssEntry(*this, 3, CssMessage::charsetCodePage,
                  cssMessageText(CssMessage::charsetCodePage, {charset, NumberArg(namePage), NumberArg(sourcePage)}),
                  where);
    }
    // Tested apart from the chain above, so one rule can get two messages, for example an unknown
    // name that is also not utf-8.
    if (!cssEqualsNoCase(charset, u"utf-8")) {
      StrStore message = cssMessageText(CssMessage::charsetNotUtf8, {charset});
      if (extraInformation()) {
        message.appendWord(cssSentence(CssSentence::reSaveEncoding));
        if (jobFromEditor()) message.appendWord(cssSentence(CssSentence::reSaveInEditor));
      }
      addCssEntry(*this, 3, CssMessage::charsetNotUtf8, message, where);
    }
  } else {
    // Steps over an unquoted name, so that "@charset utf-8;" arrives at its ';' and is told only
    // about the quotes, not about a missing semicolon.
    while (text.position < text.end && text.at(text.position) != u';' && !isCssSpace(text.at(text.position)))
      ++text.position;
  }
  skipWhite(text);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  // The character is 0 at the end of the text, so a rule cut off there fails too. A missing space
  // after the name gets the basic message, as only the quotes and the semicolon have a sentence of
  // their own.
  if (c < 33 || c != u';' || !spaceAfterName || !read) {
    StrStore message = cssMessageText(CssMessage::charsetSyntax);
    if (!read) message.appendWord(cssSentence(CssSentence::charsetQuoted));
    if (c != u';') message.appendWord(cssSentence(CssSentence::missingSemicolon));
    if (extraInformation()) message.appendWord(cssSentence(CssSentence::charsetSyntaxAdvice));
    appendAtRuleReference(*this, message, u"charset");
    addCssEntry(*this, 3, CssMessage::charsetSyntax, message, atRuleNameLocation(a), true);
  }
  passSemicolon(text);
}

void StyleChecker::checkImportRule(StyleParseArgs &a) {
  ++importRuleCount;
  ++parser.importRulesSinceSheetStart;
  checkAtRulePlacement(a, 23);
  StyleText &text = *a.styles;
  const bool spaceAfterName = skipWhite(text);
  // The url() form is tried first; only if that fails is a quoted string read, and only the string
  // form builds its link here.
  bool url = checkStyleValueText(&engine, nullptr, text, u"url", nullptr, nullptr, nullptr, nullptr, 492);
  if (!url) {
    StyleToken address;
    StyleLexProblem unclosed;
    const bool read = lexer.c_str(&address, text, nullptr, 0x1, &unclosed);
    if (unclosed) reportStyleLexProblem(*this, text, unclosed);
    if (read) {
      url = true;
      LinkArgs link;
      // The link holds pointers to linkText and dataText, so both must live until addLink has
      // returned; that is why dataText is declared outside the branch that fills it.
      const StrStore linkText(std::u16string(address.text()));
      link.text = &linkText;
      link.typeText.setString(u"@import \"\"");
      link.flags |= 0x80;
      const Location where = address.location();
      // A location is attached only when it has a real line, and the hasLocation bit is set
      // together with it.
      if (where.line > 0) {
        link.location = std::make_unique<Location>(where);
        link.parts |= LinkArgs::hasLocation;
      }
      std::u16string_view trimmed = address.text();
      while (!trimmed.empty() && isCssSpace(trimmed.front())) trimmed.remove_prefix(1);
      StrStore dataText;
      // Leading spaces and letter case do not matter for the test, so "  DATA:text/css,a{}" is
      // treated as a data URL; the text handed on keeps its spaces.
      if (cssStartsWithNoCase(trimmed, u"data:")) {
        link.flags |= LinkArgs::checkDataDocument;
        dataText.setString(std::u16string(address.text()).c_str());
        link.decodedText = &dataText;
      }
      css_run::addLink(engine, link);
      checkInsecureUrl(address.text(), address);
    }
  }
  skipWhite(text, true);
  // The conditions after the URL: an optional layer or layer(), an optional supports(), then a media query list.
  if (url) {
    // For "@import "a.css" layer(x) screen;" the piece checked is "layer(x) screen". skipPrelude
    // has by then moved the position to the ';', so the conditions cannot affect where the rule
    // ends.
    const uint32_t conditionsStart = text.position;
    const uint32_t conditionsEnd = skipPrelude(*this, text);
    const uint32_t first = parser.skipSpaceAndComments(StyleText(*text.source, conditionsStart, conditionsEnd),
                                                conditionsStart);
    if (first < conditionsEnd) checkImportConditions(StyleToken(*text.source, first, conditionsEnd));
  }
  skipWhite(text, true);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  if (!url || !spaceAfterName || c != u';') {
    StrStore message = cssMessageText(CssMessage::importSyntax);
    // The hint about the semicolon is added only when that is the sole fault; without a URL, the
    // place reached says little about the ending.
    if (url && spaceAfterName && c != u';') message.appendWord(cssSentence(CssSentence::importSemicolon));
    appendAtRuleReference(*this, message, u"import");
    addCssEntry(*this, 3, CssMessage::importSyntax, message, atRuleNameLocation(a), true);
  }
  passSemicolon(text);
}

void StyleChecker::checkNamespaceRule(StyleParseArgs &a) {
  ++namespaceRuleCount;
  checkAtRulePlacement(a, 27);
  StyleText &text = *a.styles;
  addNamespaceNote(text, a.atRuleStart, 1);
  const bool spaceAfterName = skipWhite(text);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  // A prefix is read only if the next thing is not already the URI: a quote, or "url(" which would
  // otherwise be taken for a prefix named url. "@namespace svg url(x);" stores svg, and it stays
  // stored even if the rest of the rule fails.
  if (c != 0 && c != u'"' && c != u'\'' && c != u';' && !isFunctionCallAt(text, u"url")) {
    StyleToken prefix;
    if (lexer.getNextToken(prefix, text, nullptr, style_lex::valueMode)) namespacePrefixes.emplace_back(prefix.text());
  }
  skipWhite(text, true);
  bool uri = checkStyleValueText(&engine, nullptr, text, u"url", nullptr, nullptr, nullptr, nullptr, 8548);
  if (!uri) {
    const char16_t q = text.position < text.end ? text.at(text.position) : u'\0';
    if (q == u'"' || q == u'\'') {
      StyleLexProblem unclosed;
      uri = lexer.c_str(nullptr, text, nullptr, 0x1, &unclosed);
      if (unclosed) reportStyleLexProblem(*this, text, unclosed);
    }
  }
  skipWhite(text);
  // The valid rule leaves here; everything else shares the one syntax error below, which does not
  // tell which part was wrong.
  if (uri && spaceAfterName && text.position < text.end && text.at(text.position) == u';') {
    ++text.position;
    return;
  }
  const Location where = atRuleNameLocation(a);
  css_run::printErrorArgs(engine, classicNamespaceSyntax, &where, static_cast<const char16_t *>(nullptr), nullptr);
  passSemicolon(text);
}

void StyleChecker::checkLayerRule(StyleParseArgs &a) {
  ++layerRuleCount;
  ++parser.layerRulesSinceSheetStart;
  // The support note is tied to the first @layer, so it does not appear at all if the legacy
  // setting is off for that one.
  if (layerRuleCount == 1 && settingsFlag(settings::outputFlags, settings::showLegacy)) {
    StrStore message = cssMessageText(CssMessage::layerSupport);
    if (extraInformation()) values::appendSupportHintText(message, u"@layer", 0);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*this, 3, CssMessage::layerSupport, message, atRuleNameLocation(a));
  }
  StyleText &text = *a.styles;
  skipWhite(text);
  const uint32_t preludeStart = text.position;
  // Both ends are kept because the names are matched in an object of their own, while
  // text.position already waits at the ';' or '{'.
  const uint32_t preludeEnd = skipPrelude(*this, text);
  // The comma-separated <layer-name> list: identifiers joined by '.'.
  uint64_t names = 0;
  const uint32_t firstName = parser.skipSpaceAndComments(text.sub(preludeStart, preludeEnd), preludeStart);
  if (firstName < preludeEnd) {
    StyleObject object(&engine);
    object.setValue(*text.source, firstName, preludeEnd);
    // The flags are set before tokenizing, so that the text is treated as a list of layer names
    // and not as an attribute value.
    object.stateFlags &= ~StyleObject::AttributeValue;
    object.contextFlags |= StyleObject::LayerNameList;
    object.tokenize();
    StyleListMatcher list;
    list.mode = 1;
    list.minCount = 1;
    list.matchedCount = &names;
    list.elementCheck = [](StyleObject &o) { return o.matchLayerName(); };
    list.styleObject = &object;
    // The matcher writes its count through the pointer, so a failed list may leave a partial
    // number; 0 makes the tests below treat it as having no names.
    if (!list.match()) names = 0;
    object.syncTextPosition();
    StyleText rest = object.valueText();
    rest.position = object.textPosition;
    // Whatever the list did not use is checked from the place where matching stopped, so text
    // after the last valid name does not pass unnoticed.
    lexer.checkNoExtraText(&object, rest, nullptr, nullptr, 15);
  }
  skipWhite(text, true);
  if (text.position < text.end && text.at(text.position) == u';') {
    // The statement form needs a name, while the block form may have none, so "@layer;" is
    // reported and "@layer { }" is not.
    if (names == 0) {
      StrStore message = cssMessageText(CssMessage::layerNoName);
      appendAtRuleReference(*this, message, u"layer");
      addCssEntry(*this, 3, CssMessage::layerNoName, message, text.locate(text.position, 1), true);
    }
    ++text.position;
    return;
  }
  // A block takes one name at most: "@layer a, b { }" counts 2 and is reported, but "@layer a.b {
  // }" is a single name with two parts. The block is parsed in either case.
  if (text.position < text.end && text.at(text.position) == u'{' && names >= 2) {
    StrStore message = cssMessageText(CssMessage::layerNames, {NumberArg(static_cast<int64_t>(names))});
    appendAtRuleReference(*this, message, u"layer");
    addCssEntry(*this, 3, CssMessage::layerNames, message, text.locate(preludeStart, preludeEnd - preludeStart), true);
  }
  // The position is still on the '{' here, so the parser reads the block itself and must be told
  // to expect braces.
  a.kind = 25;
  a.expectBraces = true;
  parser.parseStyles(a);
}

void StyleChecker::checkCustomMediaRule(StyleParseArgs &a) {
  // The count rises on each rule, but only the first three get the support note. The rule's
  // content is then stepped over without being checked.
  if (++customMediaRuleCount <= 3)
    addCssEntry(*this, 3, CssMessage::customMediaSupport,
                supportNote(*this, cssTemplate(CssMessage::customMediaSupport), u"custom-media", 3),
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
  StyleLexProblem unclosed;
  // The string is only tested for being there; its text is not kept, so the alphabet's name is not
  // checked.
  const bool read = lexer.c_str(nullptr, text, nullptr, 0x1, &unclosed);
  if (unclosed) reportStyleLexProblem(*this, text, unclosed);
  skipWhite(text);
  const char16_t c = text.position < text.end ? text.at(text.position) : u'\0';
  const Location where = atRuleNameLocation(a);
  // A rule without its string is stepped over up to its ';', so that the rest is not read as a rule.
  if (!read) skipPrelude(*this, text);
  if (c < 33 || !spaceAfterName || c != u';' || !read)
    css_run::printErrorArgs(engine, classicPhoneticSyntax, &where, static_cast<const char16_t *>(nullptr), nullptr);
  // The first rule is reported as obsolete even if its syntax is right, and each later one as a
  // repeat, both in addition to any syntax error.
  if (phoneticAlphabetRuleCount == 1) {
    StrStore message = cssMessageText(CssMessage::phoneticObsolete);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*this, 3 | strictError | strictIdPlusOne, CssMessage::phoneticObsolete, message, where);
  } else {
    addCssEntry(*this, 3, CssMessage::phoneticTwice, cssMessageText(CssMessage::phoneticTwice), where);
  }
  passSemicolon(text);
}
