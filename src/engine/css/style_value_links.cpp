// The checks of one piece of a value or style text that belong to no one property: the url() links of a style
// attribute and the insecure-content warning, the namespace notes, the capital-letters note of a unit, the
// missing-companion note, the env() and var() notes, and the document-wide lookups of class, ID and type selectors.
#include <optional>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/core/engine_links.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

namespace {

bool isScanSpace(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' '; }
bool isOneCharToken(char16_t c) { return std::u16string_view(u"#()+,:;>[\\]{}").find(c) != std::u16string_view::npos; }
bool isOperatorChar(char16_t c) { return std::u16string_view(u"$*=^~|").find(c) != std::u16string_view::npos; }
bool isDigitOrPoint(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

bool startsWithNoCase(std::u16string_view text, std::u16string_view head) {
  return text.size() >= head.size() && ascii_names::equalsNoCase(text.substr(0, head.size()), head);
}

} // namespace

// --- url() of a style attribute ----------------------------------------------------------------------------------

bool StyleChecker::nextUrlScanToken(StyleText &text, StyleToken &token) {
  // A pass either returns or, after a comment, goes round again for the token behind it. Blanks
  // and comments yield no token, so the callers see "url (" and "url(" as the same pair of tokens.
  for (;;) {
    while (!text.atEnd() && isScanSpace(text.current())) ++text.position;
    if (text.atEnd()) return false;
    const uint32_t start = text.position;
    const char16_t c = text.current();
    // Strings go to the real lexer, so a bracket or the letters "url" inside quotes cannot be
    // taken for tokens of their own. Its result is returned as is: a false here ends the loop in
    // tokenizeForUrlScan.
    if (c == u'"' || c == u'\'') {
      uint32_t status = 0;
      return lexer.c_str(&token, text, &status, 0x1, nullptr);
    }
    if (c == u'/' && text.at(start + 1) == u'*') {
      while (lexer.skipComments(text, 0x12)) {
      }
      // Without this step a skipComments call that leaves the position in place would keep the
      // loop on the same slash for good.
      if (text.position == start) ++text.position; // an unclosed comment ends the scan
      continue;
    }
    // One character is the least a token takes. A delimiter that none of the cases below names
    // still becomes a token of its own, so the position always moves on.
    uint32_t end = start + 1;
    if (isOneCharToken(c) || c == u'/') {
      // one character
    } else if (c == u'*' && text.at(start + 1) == u'/') {
      end = start + 2;
    } else if (isOperatorChar(c)) {
      while (end < text.end && isOperatorChar(text.at(end))) ++end;
    } else if (isDigitOrPoint(c)) {
      while (end < text.end && isDigitOrPoint(text.at(end))) ++end;
    } else {
      while (end < text.end && !(text.at(end) < 256 && isLexerDelimiter(text.at(end)))) ++end;
    }
    token.setText(*text.source, start, end);
    // The caller hands in the same token object for the whole scan, so flags left by an earlier
    // string must not stick to this unquoted piece.
    token.textFlags = 0;
    text.position = end;
    return true;
  }
}

// Scans the whole text from its beginning, wherever the position stands, and puts the position
// back at the end, so a caller's own reading of the text is not disturbed. Tokens left in the
// vector from an earlier call are dropped.
void StyleChecker::tokenizeForUrlScan(std::vector<StyleToken> &tokens, StyleText &text) {
  tokens.clear();
  const uint32_t saved = text.position;
  text.position = text.begin;
  StyleToken token;
  while (nextUrlScanToken(text, token)) tokens.push_back(token);
  text.position = saved;
}

// Works in two stages: a plain search for the letters "url" in any case, then the token scan,
// which alone decides what is a link. Each complete url() is handed to addLink and then to
// checkInsecureUrl.
void StyleChecker::recordStyleAttributeUrls(const StyleSource &source) {
  const std::u16string_view whole = source.text();
  bool mentioned = false;
  // Adding 3 to i, rather than subtracting it from the size, keeps the bound right for texts
  // shorter than three characters, where the unsigned difference would wrap round.
  for (size_t i = 0; i + 3 <= whole.size() && !mentioned; ++i)
    mentioned = ascii_names::equalsNoCase(whole.substr(i, 3), u"url");
  if (!mentioned) return;
  StyleText text(source);
  std::vector<StyleToken> tokens;
  tokenizeForUrlScan(tokens, text);
  // The same care with unsigned sizes: with no tokens or just one, i + 1 < size is false at once,
  // and tokens[i + 1] below always exists.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const StyleToken &name = tokens[i];
    const StyleToken &paren = tokens[i + 1];
    if (name.isQuoted() || name.length() != 3 || !ascii_names::equalsNoCase(name.text(), u"url") ||
        paren.isQuoted() || paren.text() != u"(")
      continue;
    std::u16string url;
    size_t after = i + 2;
    bool complete = false;
    // With a quoted address the string alone is the link. Whatever stands between it and the next
    // unquoted right parenthesis is passed over.
    if (after < tokens.size() && tokens[after].isQuoted()) {
      url = tokens[after].text();
      for (size_t k = after + 1; k < tokens.size(); ++k) {
        if (!tokens[k].isQuoted() && tokens[k].text() == u")") {
          complete = true;
          after = k;
          break;
        }
      }
    } else {
      // An unquoted address may have been split into several tokens, which are joined here again.
      // Blanks were dropped by the scan, so "a b" comes out as "ab". A string in the middle breaks
      // off and leaves the link incomplete.
      for (size_t k = after; k < tokens.size(); ++k) {
        if (tokens[k].isQuoted()) break;
        if (tokens[k].text() == u")") {
          // An empty url() is no link: with "url" at index 0 the right parenthesis is found at k =
          // 2, which is not greater than i + 2.
          complete = k > i + 2;
          after = k;
          break;
        }
        url += tokens[k].text();
      }
    }
    // Here i has not been moved, so after an unfinished url( the search resumes at the very next
    // token and can still find a later link.
    if (!complete) continue;
    LinkArgs link;
    // LinkArgs keeps a pointer to this text, so it has to stay alive until addLink has returned.
    const StrStore linkText(url);
    link.text = &linkText;
    link.typeText.setString(u"CSS url()");
    css_run::addLink(engine, link);
    // The address may be pieced together from several tokens, so the left parenthesis serves as
    // the place of the warning.
    checkInsecureUrl(url, paren);
    // The loop's own increment then steps behind the right parenthesis, so the tokens of a
    // recorded address are not searched again.
    i = after;
  }
}

void StyleChecker::checkInsecureUrl(std::u16string_view url, const StyleToken &where) {
  // The engine keeps the answer once it is known.
  const bool https = httpsRequested();
  if (!https) return;
  while (!url.empty() && isScanSpace(url.front())) url.remove_prefix(1);
  if (!startsWithNoCase(url, u"http:") && !startsWithNoCase(url, u"ftp:")) return;
  // Counted only after the scheme test, so harmless links do not use up the limit. Counts below 5
  // carry the note about the limit, a count of 5 says that this is the last time, and above that
  // nothing is written.
  const int64_t count = incrementCounter(CssCounter::insecurecontentonsecurepagecss_msgcount);
  if (count > 5) return;
  // A copy is tidied and cut to 60 characters for the message.
  StrStore shown{std::u16string(url)};
  shown.collapseSpaces(0);
  shown.trim();
  shown.shortenWithEllipsis(60);
  StrStore text = cssMessageText(CssMessage::insecureContent, {shown.view()});
  if (count < 5) values::appendMessageLimitNote(text, 5);
  else text.appendText(cssSentence(CssSentence::lastTime));
  // A token without a place of its own falls back to the location of its first character.
  const Location at = StyleObject::hasPlace(where) ? where.location() : where.locationAt(0, 1);
  addCssEntry(*this, 3, CssMessage::insecureContent, text, at);
}

// --- namespaces, units, support and companions -------------------------------------------------------------------

void StyleChecker::reportUndeclaredNamespacePrefix(const StyleToken &prefix) {
  addCssEntry(*this, 3, CssMessage::namespacePrefix, cssMessageText(CssMessage::namespacePrefix, {prefix.text()}),
              StyleObject::messageLocationOf(prefix));
}

// Kind 2 picks the vertical-bar note in any case, kind 1 the at-rule note only while
// legacyMessages() holds. Any other combination leaves the counter empty, and the function ends
// without counting or writing.
void StyleChecker::addNamespaceNote(const StyleText &text, uint32_t position, int32_t kind) {
  std::optional<CssCounter> counter;
  CssMessage entry = CssMessage::namespaceVerticalBar;
  if (kind == 2) {
    counter = CssCounter::css3selectorverticalbarnamespace_msgcount;
  } else if (kind == 1 && legacyMessages()) {
    counter = CssCounter::css3atrulenamespaceused_msgcount;
    entry = CssMessage::namespaceAtRule;
  }
  // The empty test must stand first: it guards the dereference and keeps an unselected note from
  // being counted.
  if (!counter || incrementCounter(*counter) > 1) return;
  StrStore message = cssMessageText(entry);
  values::appendMessageLimitNote(message, 1);
  addCssEntry(*this, 3, entry, message, text.locate(position, 1));
}

void StyleChecker::checkSelectorNamespace(const StyleText &text, uint32_t bar, const StyleToken &prefix) {
  addNamespaceNote(text, bar, 2);
  const std::u16string_view name = prefix.text();
  // In "|a" and "*|a" the prefix is empty or the wildcard, neither of which needs a declaration.
  // The note about the bar has been given for them all the same.
  if (name.empty() || name == u"*") return;
  // Prefixes are compared exactly, as CSS namespace prefixes are case-sensitive: a declared "svg"
  // does not cover "SVG".
  for (const std::u16string &declared : namespacePrefixes)
    if (declared == name) return;
  reportUndeclaredNamespacePrefix(prefix);
}

void StyleChecker::addUnitCaseNote(StyleObject *value, const StyleToken &token, uint32_t position,
                                   std::u16string_view unit, CssMessage message) {
  // Leaves before the counter is touched, so a quiet trial does not use up one of the three notes.
  // A null value is allowed and counts as not quiet.
  if (value && (value->contextFlags & StyleObject::Quiet)) return;
  // The counter's name is built from the unit, so each unit has a limit of its own: for "px" it is
  // css_unit_px_capital_letters_msgcount.
  std::u16string counter(u"css_unit_");
  counter += unit;
  counter += u"_capital_letters_msgcount";
  if (incrementCounterNamed(counter) > 3) return;
  StrStore text = cssMessageText(message, {unit});
  values::appendMessageLimitNote(text, 3);
  addCssEntry(*this, 3, message, text, token.locationAt(position, static_cast<int64_t>(unit.size())));
}

// --- env() and var() ---------------------------------------------------------------------------------------------

bool StyleChecker::addEnvFunctionNote(StyleObject &value, const StyleToken &token) {
  // The result is true on every path, whether or not a note was written, so it tells the caller
  // nothing about the note.
  if (!legacyMessages() || !StyleObject::hasPlace(token)) return true;
  StyleObject &outer = value_level::outermost(value);
  // The mark is kept on the outermost value, so several env() calls nested at different depths of
  // one value give one note and count once.
  if ((value.contextFlags & StyleObject::Quiet) || (outer.contextFlags & envNoteGiven)) return true;
  if (incrementCounter(CssCounter::css_env_funcused_msgcount) > 3) return true;
  outer.contextFlags |= envNoteGiven;
  StrStore text = cssMessageText(CssMessage::envFunction);
  if (extraInformation()) {
    text.appendWord(cssSentence(CssSentence::supportFallback));
    values::appendSupportHintText(text, u"css env()", 0);
  }
  values::appendMessageLimitNote(text, 3);
  addCssEntry(*this, 3, CssMessage::envFunction, text, StyleObject::messageLocationOf(token));
  return true;
}

void StyleChecker::addVarFunctionNote(StyleObject &value, const StyleToken &token) {
  if (!legacyMessages() || !StyleObject::hasPlace(token)) return;
  StyleObject &outer = value_level::outermost(value);
  if ((value.contextFlags & StyleObject::Quiet) || (outer.contextFlags & varNoteGiven)) return;
  // Incremented last, after the quiet and already-noted tests, so that only a value that would get
  // the note counts. The limit is 1 here, against 3 for env().
  if (incrementCounter(CssCounter::css_var_funcused_msgcount) > 1) return;
  outer.contextFlags |= varNoteGiven;
  StrStore text = cssMessageText(CssMessage::varFunction);
  if (extraInformation()) values::appendSupportHintText(text, u"CSS var()", 0);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*this, 3, CssMessage::varFunction, text, StyleObject::messageLocationOf(token));
}

// --- the document's selector names ---------------------------------------------------------------------------------

void StyleChecker::indexSelectorNames() {
  // Only rules added since the last call are read: with 10 indexed and 12 present, the loop takes
  // rules 10 and 11. This relies on rules being appended only, as a change to an indexed rule
  // would go unnoticed. The entries also point into the compounds, which must therefore stay alive
  // and in place.
  if (selectorNamesIndexed == rules.size()) return;
  for (size_t r = selectorNamesIndexed; r < rules.size(); ++r) {
    for (const auto &complex : rules[r].complexSelectors) {
      for (const auto &compound : complex->compounds()) {
        for (const StyleSelectorPart &part : compound->classes())
          classSelectorIndex.emplace(compound->partText(part), SelectorPartAt{compound.get(), &part});
        for (const StyleSelectorPart &part : compound->ids())
          idSelectorIndex.emplace(compound->partText(part), SelectorPartAt{compound.get(), &part});
        // Type names are stored with A to Z lowered, and findTypeSelector lowers its argument in
        // the same way, so "DIV" finds "div". Class and ID names are stored as partText gives
        // them. The two lowering loops must stay alike.
        if (!compound->typeSelectorText().empty()) {
          std::u16string lower(compound->typeSelectorText());
          for (char16_t &c : lower)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
          typeSelectorIndex.emplace(std::move(lower), compound.get());
        }
      }
    }
  }
  selectorNamesIndexed = rules.size();
}

// Brings the index up to date first, so rules read since the last lookup are found too. An unknown
// name gives nullopt.
std::optional<Location> StyleChecker::findClassSelector(std::u16string_view name) {
  indexSelectorNames();
  const auto found = classSelectorIndex.find(name);
  if (found == classSelectorIndex.end()) return std::nullopt;
  return found->second.compound->partLocation(*found->second.part);
}

std::optional<Location> StyleChecker::findIdSelector(std::u16string_view name) {
  indexSelectorNames();
  const auto found = idSelectorIndex.find(name);
  if (found == idSelectorIndex.end()) return std::nullopt;
  return found->second.compound->partLocation(*found->second.part);
}

// Unlike the class and ID lookups this returns the compound itself, which the rules still own, or
// null when no rule names the type.
const StyleSelectorSimple *StyleChecker::findTypeSelector(std::u16string_view name) {
  indexSelectorNames();
  std::u16string lower(name);
  for (char16_t &c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  const auto found = typeSelectorIndex.find(lower);
  return found == typeSelectorIndex.end() ? nullptr : found->second;
}
