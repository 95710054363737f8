// Selector parsing: a rule's selector text into complex selectors (up to a top-level comma), each into compound
// selectors joined by combinators, and each compound into its type selector and its class, ID, attribute and pseudo
// parts. Only the syntax is judged here; names and placement are the selector checks'. Every part is a range of
// the style text.
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_sheet_text.h"
#include "engine/values/message_notes.h"

namespace {

using namespace style_sheet_text;

// Lists whose argument is a single compound selector: parseComplex reports a combinator or a comma
// in them.
constexpr uint32_t oneCompoundBits = StyleDeclarationBlock::SlottedArgument | StyleDeclarationBlock::HostContextArgument |
                                     StyleDeclarationBlock::HostArgument;

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// An identifier start at i: a letter, '_', a unit above 160, '-' not followed by a digit, or an escape.
bool isIdentStartAt(const StyleText &text, uint32_t i) {
  if (i >= text.end) return false;
  const char16_t c = text.at(i);
  if (isAsciiLetter(c) || c == u'_' || c > 160) return true;
  // A lone '-' at the end of the text starts no identifier, nor does "-5"; "--x" does, since the
  // second unit is no digit.
  if (c == u'-') return !isDigit(text.at(i + 1)) && i + 1 < text.end;
  if (c == u'\\') return i + 1 < text.end && text.at(i + 1) != u'\n' && text.at(i + 1) != u'\r' && text.at(i + 1) != u'\f';
  return false;
}

Location tokenLocation(const StyleToken &token) {
  return token.source() ? token.source()->locate(token.start(), token.rawLength()) : Location();
}

} // namespace

// The working state for one selector list. It keeps references to the parser and the block, so it
// must not outlive them. Parts, compounds and complex selectors are gathered in the parser's
// scratch vectors, which are used as stacks: a reader notes the size on entry, hands over what
// lies above it and cuts the vector back.
class StyleSheetParser::SelectorParser {
public:
  SelectorParser(StyleSheetParser &parser, StyleDeclarationBlock &owner)
      : p(parser), c(parser.run), list(owner), listText(owner.selectorText()) {}
  void parseList();

private:
  bool readComplexToken(uint32_t &first, uint32_t &last);
  bool parseComplex(uint32_t first, uint32_t last);
  // The compound and combinator readers move the read position of text, the complex selector's text.
  bool parseSimple(StyleSelectorComplex &complex, StyleText &text);
  bool scanCombinator(StyleText &text, StyleToken &out);
  void parseParts(StyleSelectorSimple &simple);
  // The part parsers move the read position of text, the compound's text.
  void readParts(StyleSelectorSimple &simple, StyleText &text);
  // Appends a class, ID or pseudo part (the units first .. last - 1) of a kind to the compound's parts.
  void addPart(StyleSelectorSimple &simple, uint8_t kind, uint32_t first, uint32_t last);
  void parseAttribute(StyleSelectorSimple &simple, StyleText &text);
  void readAttributeModifier(StyleText &text);
  void parseId(StyleSelectorSimple &simple, StyleText &text);
  void parsePseudo(StyleSelectorSimple &simple, StyleText &text);
  // The end of a name run at i (class and ID names: up to white space, '#', '.', ':' or '[').
  uint32_t nameEnd(const StyleText &text, uint32_t i) const;
  void error(CssMessage message, const Location &where, bool idWhenFlagged = true) {
    addCssEntry(c, 3, message, cssMessageText(message), where, idWhenFlagged);
  }
  void classic(int32_t number, const Location &where, const char16_t *text1 = nullptr, int32_t count = 0) {
    css_run::printErrorArgs(c.engine, number, &where, text1, nullptr, count);
  }

  StyleSheetParser &p; // the parser: its state, and the checker that owns the model and the later phases
  CssRunContext &c;    // the settings and the message sink of the run
  StyleDeclarationBlock &list;
  StyleText listText; // the list's selector text with the read position of the list's readers
};

// Alternates readComplexToken, which finds the extent of a complex selector, with parseComplex,
// which parses it and takes the comma. Both move the read position of listText, so their order
// matters.
void StyleSheetParser::SelectorParser::parseList() {
  StyleText &text = listText;
  text.position = p.skipSpaceAndComments(text, text.begin);
  std::vector<std::unique_ptr<StyleSelectorComplex>> &made = p.selectorComplexes;
  // Entries below base belong to someone else and must stay; those from base on are this list's.
  const size_t base = made.size();
  uint32_t first = 0, last = 0;
  // parseComplex returns false when no comma followed, which ends the list. A trailing comma ends
  // it through readComplexToken, which finds no more text.
  while (!c.limitsReached() && !text.atEnd() && readComplexToken(first, last)) {
    if (!parseComplex(first, last)) break;
  }
  list.complexSelectors.assign(p.checker.modelArena, {made.data() + base, made.size() - base});
  made.resize(base);
  // Text is left over when the loop stops early, for instance when the limits are reached after a
  // comma. The message quotes it shortened, while the location covers it whole.
  const uint32_t rest = p.skipSpaceAndComments(text, text.position);
  if (rest < text.end) {
    StrStore left;
    const std::u16string_view v = text.slice(rest, text.end);
    left.append(v.data(), static_cast<int64_t>(v.size()));
    left.shortenWithEllipsis(48);
    addCssEntry(c, 3, CssMessage::unexpectedSelectorText,
                cssMessageText(CssMessage::unexpectedSelectorText, {left.view()}),
                text.locate(rest, static_cast<int64_t>(text.end - rest)));
  }
}

// The complex selector at the list's cursor: up to a comma outside parentheses, brackets and strings, white space
// trimmed; the cursor stops on the comma. False at the end of the text.
bool StyleSheetParser::SelectorParser::readComplexToken(uint32_t &first, uint32_t &last) {
  StyleText &text = listText;
  uint32_t i = p.skipSpaceAndComments(text, text.position);
  if (i >= text.end) {
    text.position = i;
    return false;
  }
  first = i;
  // Counts '(' and '[' together without pairing them. In "a:is(b, c), d" the comma at 6 lies at
  // depth 1 and is passed, the one at 10 ends the selector: first 0, last 10.
  uint64_t depth = 0;
  while (i < text.end) {
    const char16_t ch = text.at(i);
    if (ch == u'"' || ch == u'\'') {
      i = skipString(p.checker, text, i, 1);
      continue;
    }
    if (ch == u'\\') {
      i = skipEscape(text, i);
      continue;
    }
    if (ch == u'/' && text.at(i + 1) == u'*') {
      const uint32_t after = skipCommentsAt(p.checker, text, i, 0x12);
      // Moves at least one unit even if no comment was skipped, or the loop would not end.
      i = after > i ? after : i + 1;
      continue;
    }
    if (ch == u'(' || ch == u'[') ++depth;
    else if ((ch == u')' || ch == u']') && depth > 0) --depth;
    else if (ch == u',' && depth == 0) break;
    ++i;
  }
  // Nothing before the comma, as in the middle of "a,,b", gives last == first. That still returns
  // true, so that parseComplex can report the comma.
  last = trimEnd(text, first, i);
  text.position = i;
  return true;
}

// Parses the units first .. last - 1 as compounds and combinators in turn, then takes the comma
// after them. True means that a comma was consumed and the list goes on, not that the selector was
// free of errors.
bool StyleSheetParser::SelectorParser::parseComplex(uint32_t first, uint32_t last) {
  StyleText &text = listText;
  StyleSelectorComplex *complex = nullptr;
  if (last > first) {
    StyleText own = text.sub(first, last);
    p.selectorComplexes.push_back(
        std::unique_ptr<StyleSelectorComplex>(new (p.checker.modelArena) StyleSelectorComplex(&list)));
    // The vector holds owning pointers, so this address stays good when the vector grows, and the
    // compounds can be made with a reference to the complex selector.
    complex = p.selectorComplexes.back().get();
    std::vector<std::unique_ptr<StyleSelectorSimple>> &compounds = p.selectorCompounds;
    std::vector<StyleSelectorComplex::CombinatorRange> &combinators = p.selectorCombinators;
    const size_t compoundsBase = compounds.size();
    const size_t combinatorsBase = combinators.size();
    // present tells whether a compound was read since the last combinator. In "a > > b" it is true
    // at the first '>' and false at the second, which is reported as misplaced; count is then 1,
    // so the second does not pass for a leading combinator.
    bool present = parseSimple(*complex, own);
    uint64_t count = present ? 1 : 0;
    StyleToken combinator;
    while (scanCombinator(own, combinator)) {
      // The combinator's place, found only for a message about it.
      const auto where = [&combinator] { return tokenLocation(combinator); };
      if (list.wordA & oneCompoundBits) {
        error(CssMessage::combinatorInCompound, where());
      } else if (!present) {
        bool allowed = false;
        if (count == 0) {
          // A leading combinator passes in a relative list, in a block of kind 50, or in a block
          // with a parent rule that has neither WhereArgument nor one of these bits.
          constexpr uint32_t noLeading = 0x20000 | 0x40000 | 0x100000 | 0x200000 | 0x1000000 | 0x2000000 | 0x20000000;
          allowed = (list.wordB & StyleDeclarationBlock::RelativeList) || list.kind == 50 ||
                    (list.parentRule() && !(list.wordB & StyleDeclarationBlock::WhereArgument) &&
                     !(list.wordA & noLeading));
        }
        if (!allowed) error(CssMessage::misplacedCombinator, where());
      }
      if (combinator.text() == u"||" && c.incrementCounter(CssCounter::css_level4_columncombinatorused_msgcount) <= 3) {
        StrStore message = cssMessageText(CssMessage::columnCombinator);
        values::appendMessageLimitNote(message, 3);
        addCssEntry(c, 3, CssMessage::columnCombinator, message, where());
      }
      // A misplaced combinator is recorded too, so there can be as many combinators as compounds
      // or more; code that pairs them must not count on one fewer.
      combinators.push_back({combinator.start(), combinator.rawLength()});
      present = parseSimple(*complex, own);
      count += present ? 1 : 0;
    }
    // Must come before the two resize calls, which destroy or drop the entries these spans point
    // at.
    complex->setParts(p.checker.modelArena, {compounds.data() + compoundsBase, compounds.size() - compoundsBase},
                      {combinators.data() + combinatorsBase, combinators.size() - combinatorsBase}, own.begin, own.end);
    compounds.resize(compoundsBase);
    combinators.resize(combinatorsBase);
    // The loop stops short of the end at a unit that starts neither a compound nor a combinator.
    // For "a{b" the message points at the '{' alone.
    own.position = p.skipSpaceAndComments(own, own.position);
    if (own.position < own.end) error(CssMessage::textAfterSelector, own.locate(own.position, 1), false);
  }
  // The comma (or nothing) that follows.
  const uint32_t next = p.skipSpaceAndComments(text, text.position);
  // readComplexToken left the position on the comma or at the end of the text, so without a comma
  // there is nothing more to read.
  if (next >= text.end || text.at(next) != u',') {
    text.position = next;
    return false;
  }
  const Location comma = text.locate(next, 1);
  text.position = next + 1;
  // No complex selector was made because the text before the comma is empty, as in ",a" or "a,,b".
  if (!complex) error(CssMessage::commaWithoutBefore, comma);
  if (list.wordA & oneCompoundBits) {
    // Each further comma of the list comes through here; the bit in wordB keeps it to one message
    // per list.
    if (!(list.wordB & StyleDeclarationBlock::OneSelectorReported)) {
      error(CssMessage::onlyOneSelector, comma);
      list.wordB |= StyleDeclarationBlock::OneSelectorReported;
    }
  } else if (skipWhite(text, text.position) >= text.end) {
    // Reported here because readComplexToken just returns false at the end of the text and the
    // trailing comma would leave no trace.
    error(CssMessage::commaWithoutAfter, comma);
  }
  return true;
}

// A combinator at the complex selector's cursor: '>', '+', '~' or "||" (white space around it skipped), or the
// white space run of a descendant combinator when a compound follows it.
bool StyleSheetParser::SelectorParser::scanCombinator(StyleText &text, StyleToken &out) {
  const uint32_t start = text.position;
  const uint32_t i = p.skipSpaceAndComments(text, start);
  // White space at the end is no descendant combinator: the position stays where it was and the
  // caller's loop ends.
  if (i >= text.end) return false;
  const char16_t ch = text.at(i);
  uint32_t length = 0;
  // "~=" is left out because it is an attribute operator. The length is 2 for "||", and 0 means
  // that no combinator sign stands here.
  if (ch == u'>' || ch == u'+' || (ch == u'~' && text.at(i + 1) != u'=')) length = 1;
  else if (ch == u'|' && text.at(i + 1) == u'|') length = 2;
  if (length > 0) {
    out = StyleToken(*text.source, i, i + length);
    text.position = i + length;
    return true;
  }
  if (i == start) return false; // no white space: the text stops at something that is no combinator
  // For "a b" the token covers the white space itself; for "a > b" it covers just the '>', without
  // the spaces around it.
  out = StyleToken(*text.source, start, i);
  text.position = i;
  return true;
}

// Finds the end of the compound, makes its object and has parseParts split it. False when no
// compound starts here; the position has then still moved past the white space and comments.
bool StyleSheetParser::SelectorParser::parseSimple(StyleSelectorComplex &complex, StyleText &text) {
  uint32_t i = p.skipSpaceAndComments(text, text.position);
  const uint32_t first = i;
  uint64_t depth = 0;
  while (i < text.end) {
    const char16_t ch = text.at(i);
    if (ch == u'"' || ch == u'\'') {
      i = skipString(p.checker, text, i, 1);
      continue;
    }
    if (ch == u'\\') {
      i = skipEscape(text, i);
      continue;
    }
    // The signs that end a compound count only at depth 0. "a:not(b > c) > d" therefore gives the
    // compound 0 .. 12: the inner '>' lies at depth 1.
    if (ch == u'(' || ch == u'[') {
      ++depth;
    } else if (ch == u')' || ch == u']') {
      if (depth > 0) --depth;
    } else if (depth == 0) {
      if (isWhite(ch) || ch == u'>' || ch == u'+' || ch == u'{' || ch == u',') break;
      if (ch == u'~' && text.at(i + 1) != u'=') break;
      if (ch == u'|' && text.at(i + 1) == u'|') break;
      if (ch == u'/' && text.at(i + 1) == u'*') break;
    }
    ++i;
  }
  text.position = i;
  if (i == first) return false;
  std::unique_ptr<StyleSelectorSimple> simple = StyleSelectorSimple::make(p.checker.modelArena, &complex, first, i);
  // Taken before the move, since simple is null afterwards. The object itself does not move when
  // selectorCompounds grows.
  StyleSelectorSimple *made = simple.get();
  p.selectorCompounds.push_back(std::move(simple));
  parseParts(*made);
  return true;
}

// An escape is passed as a whole, so the name in ".a\.b.c" runs to the second unescaped dot. The
// name's units are not judged here, and i itself is returned for an empty name.
uint32_t StyleSheetParser::SelectorParser::nameEnd(const StyleText &text, uint32_t i) const {
  while (i < text.end) {
    const char16_t ch = text.at(i);
    if (ch == u'\\') {
      i = skipEscape(text, i);
      continue;
    }
    if (isWhite(ch) || ch == u'#' || ch == u'.' || ch == u':' || ch == u'[') break;
    ++i;
  }
  return i;
}

// The parts are read in source order, their kinds noted in the checker's scratch list, and grouped by kind at the
// end.
void StyleSheetParser::SelectorParser::parseParts(StyleSelectorSimple &simple) {
  std::vector<uint8_t> &kinds = p.selectorPartKinds;
  std::vector<StyleSelectorPart> &parts = p.selectorParts;
  const size_t base = kinds.size();
  const size_t partsBase = parts.size();
  StyleText text = simple.text();
  readParts(simple, text);
  // The spans point into the scratch vectors, so the compound must receive them before the vectors
  // are cut back below.
  simple.setParts(p.checker.modelArena, {parts.data() + partsBase, parts.size() - partsBase},
                  {kinds.data() + base, kinds.size() - base});
  kinds.resize(base);
  parts.resize(partsBase);
}

void StyleSheetParser::SelectorParser::addPart(StyleSelectorSimple &, uint8_t kind, uint32_t first, uint32_t last) {
  // The range leaves out the mark in front ('.', '#', ':' or "::"), because the callers pass the
  // start of the name. Must stay in step with the push to selectorPartKinds.
  p.selectorParts.push_back(StyleSelectorPart{first, last > first ? last - first : 0, 0});
  p.selectorPartKinds.push_back(kind);
}

void StyleSheetParser::SelectorParser::readParts(StyleSelectorSimple &simple, StyleText &text) {
  // The type selector.
  uint32_t i = text.begin;
  // A '*' before '|' is a namespace prefix, not the universal selector, so "*|a" goes through the
  // loop and is taken whole.
  if (text.at(i) == u'*' && text.at(i + 1) != u'|') {
    ++i;
  } else {
    while (i < text.end) {
      const char16_t ch = text.at(i);
      if (ch == u'\\') {
        i = skipEscape(text, i);
        continue;
      }
      if (ch == u'[' || ch == u'#' || ch == u':') break;
      // A dot that no identifier start follows does not begin a class here: "a.5" stays in one
      // piece as the type name.
      if (ch == u'.' && isIdentStartAt(text, i + 1)) break;
      // In "ns|*" the '*' ends the type selector, so i stops right after it.
      if (ch == u'|' && text.at(i + 1) == u'*') {
        i += 2;
        break;
      }
      ++i;
    }
  }
  // The type selector goes into selectorParts without an entry in selectorPartKinds, so with a
  // type selector the parts are one more than the kinds and the first part is the one without a
  // kind.
  if (StyleSelectorPart type; simple.setTypeSelector(text.begin, i, type)) p.selectorParts.push_back(type);
  if (simple.flags & StyleSelectorSimple::NamespaceBar) {
    // Finds the first bar, which ends the prefix. In "|a" it is the first unit, so the token
    // passed is empty.
    uint32_t bar = text.begin;
    while (bar < i && text.at(bar) != u'|') ++bar;
    p.checker.checkSelectorNamespace(text, bar, StyleToken(*text.source, text.begin, bar));
  }
  text.position = i;
  for (;;) {
    text.position = p.skipSpaceAndComments(text, text.position);
    // The one way out without an error: the whole compound has been read.
    if (text.atEnd()) return;
    const uint32_t from = text.position;
    const char16_t ch = text.at(from);
    if (ch == u'.' && isIdentStartAt(text, from + 1)) {
      const uint32_t end = nameEnd(text, from + 1);
      if (end > from + 1) {
        addPart(simple, StyleSelectorSimple::ClassPart, from + 1, end);
      } else {
        simple.markInvalid();
        classic(425, text.locate(from, 1));
      }
      text.position = std::max(end, from + 1);
    } else if (ch == u'[') {
      parseAttribute(simple, text);
    } else if (ch == u'#') {
      parseId(simple, text);
    } else if (ch == u':') {
      parsePseudo(simple, text);
    } else {
      break;
    }
  }
  // Reached when a unit starts no part, as the '5' in "*5". The rest of the compound is not read,
  // but the parts found so far are kept.
  simple.markInvalid();
  error(CssMessage::expectedPart, text.locate(text.position, 1));
}

// Reads name, operator, value, modifier and ']' in that order, the position starting on '['.
// Errors mark the compound invalid, but reading goes on where it can, so that the attribute is
// still recorded and later parts are still seen.
void StyleSheetParser::SelectorParser::parseAttribute(StyleSelectorSimple &simple, StyleText &text) {
  const uint32_t open = text.position;
  uint32_t i = skipWhite(text, open + 1);
  const uint32_t nameStart = i;
  while (i < text.end) {
    const char16_t ch = text.at(i);
    if (ch == u'\\') {
      i = skipEscape(text, i);
      continue;
    }
    if (isWhite(ch) || ch == u'=' || ch == u']' || ch == u'^' || ch == u'$' || ch == u'~') break;
    // '*' and '|' end the name only before '=', because they can also belong to a namespace
    // prefix. In "[ns|lang|=en]" the first bar is passed and the second ends the name at 8;
    // namespaceLength is 2 and the name is the units 4 .. 7.
    if ((ch == u'*' || ch == u'|') && text.at(i + 1) == u'=') break;
    ++i;
  }
  // The text ends after the '[': there is nothing to record, so the rest is given up. An empty
  // name with text after it is reported below and reading continues.
  if (i >= text.end && nameStart >= text.end) {
    simple.markInvalid();
    classic(424, text.locate(open, 1));
    text.position = text.end;
    return;
  }
  if (i == nameStart) {
    simple.markInvalid();
    classic(424, text.locate(open, 1));
  }
  StyleAttributeSelector attribute;
  uint32_t bar = nameStart;
  while (bar < i && text.at(bar) != u'|') ++bar;
  if (bar < i) {
    attribute.flags |= StyleAttributeSelector::NamespaceBar;
    attribute.namespaceLength = bar - nameStart;
    attribute.name = StyleToken(*text.source, bar + 1, i);
  } else {
    attribute.name = StyleToken(*text.source, nameStart, i);
  }
  i = skipWhite(text, i);
  const uint32_t opStart = i;
  while (i < text.end && std::u16string_view(u"$*=^~|").find(text.at(i)) != std::u16string_view::npos) ++i;
  bool quoted = false;
  if (i > opStart) {
    attribute.hasOperator = true;
    attribute.op = StyleToken(*text.source, opStart, i);
    // The attribute's name as the messages show it, made only for a message.
    const auto shownName = [&attribute] {
      const std::u16string_view name = attribute.name.text();
      return name.empty() ? std::u16string(u"(NA)") : std::u16string(name);
    };
    i = skipWhite(text, i);
    if (i < text.end && (text.at(i) == u'"' || text.at(i) == u'\'')) {
      const uint32_t after = skipString(p.checker, text, i, 1);
      quoted = true;
      attribute.valueQuoteFlags = 0x02 | (text.at(i) == u'"' ? 0x04 : 0);
      // The value leaves out the quotes. An unclosed string has no closing quote to drop, and the
      // test after > i + 1 keeps a lone opening quote from being taken for its own closing one.
      attribute.value = StyleToken(*text.source, i + 1, after > i + 1 && (text.at(after - 1) == text.at(i)) ? after - 1 : after);
      attribute.hasValue = true;
      i = after;
    } else if (i < text.end) {
      const uint32_t valueStart = i;
      while (i < text.end && !isWhite(text.at(i)) && text.at(i) != u']') i = text.at(i) == u'\\' ? skipEscape(text, i) : i + 1;
      attribute.value = StyleToken(*text.source, valueStart, i);
      attribute.hasValue = true;
      // "[a=]" comes here: a value token is set but it is empty. The message points at the name,
      // or at the operator when the name is empty too.
      if (i == valueStart) {
        simple.markInvalid();
        classic(417, attribute.name.isEmpty() ? text.locate(opStart, static_cast<int64_t>(attribute.op.length()))
                                              : tokenLocation(attribute.name),
                shownName().c_str());
      }
    } else {
      simple.markInvalid();
      classic(417, text.locate(opStart, static_cast<int64_t>(i - opStart)), shownName().c_str());
    }
  }
  if (attribute.flags & StyleAttributeSelector::NamespaceBar)
    p.checker.checkSelectorNamespace(text, bar, StyleToken(*text.source, nameStart, bar));
  // Moves the attribute away, so the namespace check above, which reads its flags, has to come
  // first.
  simple.addAttribute(std::move(attribute));
  text.position = i;
  readAttributeModifier(text);
  i = text.position;
  // After the modifier and the white space just ']' may follow. Without it the position goes to
  // the end, so the rest of the compound is not read.
  if (i >= text.end || text.at(i) != u']') {
    const int64_t length = i > open ? static_cast<int64_t>(i - open) : -1;
    // In "[title=a b]" the unquoted value ends at the space and reading stops on 'b'. The white
    // space just before it suggests a value that needed quotes, and the message gets count 1
    // instead of 0.
    const bool quotingHint = !quoted && i > open && isWhite(text.at(i - 1));
    classic(418, text.locate(open, length), nullptr, quotingHint ? 1 : 0);
    simple.markInvalid();
    text.position = text.end;
    return;
  }
  text.position = i + 1;
  // Surplus brackets, as in "[a]]", are reported one by one and skipped, so the parts after them
  // are still read.
  for (;;) {
    const uint32_t n = p.skipSpaceAndComments(text, text.position);
    if (n >= text.end || text.at(n) != u']') break;
    classic(462, text.locate(n, 1), u"end bracket");
    text.position = n + 1;
  }
}

// Takes a single letter and the white space around it, and leaves the position where the caller
// expects ']'. In "[a=\"b\" is]" the 'i' is taken and the 's' then counts as a missing bracket.
void StyleSheetParser::SelectorParser::readAttributeModifier(StyleText &text) {
  uint32_t i = skipWhite(text, text.position);
  const char16_t ch = i < text.end ? text.at(i) : u'\0';
  if (ch == u'i' || ch == u'I') {
    // The flag is tested first, so the counter does not move while these messages are switched
    // off. The message for 's' below depends on its counter alone.
    if (c.settingsFlag(settings::outputFlags, settings::showLegacy) &&
        c.incrementCounter(CssCounter::css_att_selector_i_modifier_msgcount) <= 3) {
      StrStore message = cssMessageText(CssMessage::caseInsensitiveModifier);
      values::appendMessageLimitNote(message, 3);
      addCssEntry(c, 3, CssMessage::caseInsensitiveModifier, message, text.locate(i, 1));
    }
    i = skipWhite(text, i + 1);
  } else if (ch == u's' || ch == u'S') {
    if (c.incrementCounter(CssCounter::css_att_selector_s_modifier_msgcount) <= 3) {
      StrStore message = cssMessageText(CssMessage::caseSensitiveModifier);
      values::appendMessageLimitNote(message, 3);
      addCssEntry(c, 3, CssMessage::caseSensitiveModifier, message, text.locate(i, 1));
    }
    i = skipWhite(text, i + 1);
  }
  text.position = i;
}

// The part is the name without '#'. Unlike a class, it is not tested for an identifier start, so
// "#5" becomes an ID part here.
void StyleSheetParser::SelectorParser::parseId(StyleSelectorSimple &simple, StyleText &text) {
  const uint32_t hash = text.position;
  const uint32_t end = nameEnd(text, hash + 1);
  if (end > hash + 1) {
    addPart(simple, StyleSelectorSimple::IdPart, hash + 1, end);
  } else {
    simple.markInvalid();
    classic(426, text.locate(hash, 1));
  }
  // Moves past the '#' even when no name follows, or the loop in readParts would meet it again
  // without end.
  text.position = std::max(end, hash + 1);
}

// Records the name together with its argument in one range; the argument is not parsed here.
// "::slotted(a.b)" gives a pseudo-element part with the units 2 .. 13.
void StyleSheetParser::SelectorParser::parsePseudo(StyleSelectorSimple &simple, StyleText &text) {
  const uint32_t colon = text.position;
  uint32_t i = colon + 1;
  const bool two = text.at(i) == u':' && i < text.end;
  if (two) ++i;
  const uint32_t nameStart = i;
  uint64_t depth = 0;
  while (i < text.end) {
    const char16_t ch = text.at(i);
    if (ch == u'\\') {
      i = skipEscape(text, i);
      continue;
    }
    // Quotes open a string only inside parentheses, where a ')' in the string must not close the
    // argument.
    if (depth > 0 && (ch == u'"' || ch == u'\'')) {
      i = skipString(p.checker, text, i, 1);
      continue;
    }
    if (ch == u'(') {
      ++depth;
    } else if (ch == u')') {
      // Back at depth 0 the signs below end the part again, so in ":not(.a).b" the first dot
      // belongs to the argument and the second starts a class. An unclosed '(' takes the rest of
      // the compound.
      if (depth > 0) --depth;
    } else if (depth == 0 && (isWhite(ch) || ch == u'[' || ch == u'{' || ch == u'}' || ch == u'#' || ch == u'.' ||
                              ch == u':')) {
      break;
    }
    ++i;
  }
  if (i > nameStart) {
    addPart(simple, two ? StyleSelectorSimple::PseudoElementPart : StyleSelectorSimple::PseudoClassPart, nameStart,
            i);
  } else {
    simple.markInvalid();
    if (two) classic(505, text.locate(colon, 2));
    else classic(423, text.locate(colon, 1));
  }
  text.position = i;
}

// Fills the block's complexSelectors from its selector text. The font-face text is looked up only
// for a list of exactly one complex selector; that size test also protects front() on an empty
// list. Standard exceptions are passed on through rethrowWrapped with this step's prefix.
void StyleSheetParser::parseSelectorList(StyleDeclarationBlock &list) {
  try {
    SelectorParser(*this, list).parseList();
    // Noted while the text is at hand, for the rule-level checks after the second pass.
    list.fontFaceSelector =
        list.complexSelectors.size() == 1 && !checker.fontFaceSelectorText(*list.complexSelectors.front()).empty();
  } catch (const std::exception &caught) {
    rethrowWrapped(u"20110411112: ", caught);
  }
}
