// StyleObject: filling, the token list and its walk, the token queries, the context questions and the places of
// messages about a value.
#include "engine/css/style_object.h"

#include <algorithm>

#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

namespace {

// The lexer's mode for the tokens of a value: white space separates, functions stay one token with their arguments.
constexpr uint32_t valueLexerFlags = style_lex::valueTokens;
constexpr uint32_t keepCommentsLexerFlag = style_lex::commentsInToken;

// The message numbers the pending-error list treats specially.
constexpr int32_t expectedNumberError = 384;
constexpr int32_t percentageError = 333;

// Whether a function text calls var(), env(), if() or attr(), or a "--" function, at any depth.
bool callsSubstitution(std::u16string_view text) {
  // The parenthesis is part of each name, so a plain word such as "variant" does not match.
  static constexpr std::u16string_view names[] = {u"var(", u"env(", u"if(", u"attr("};
  for (size_t i = 0; i < text.size(); ++i) {
    // In "calc(var(--x))" the match comes at index 5, after the parenthesis; in "myvar(" the v
    // follows a name character and is passed over.
    if (i > 0 && isCssNameChar(text[i - 1])) continue; // only where a name begins
    for (std::u16string_view name : names)
      if (text.size() - i >= name.size() && ascii_names::equalsNoCase(text.substr(i, name.size()), name)) return true;
    if (text[i] == u'-' && isCssDashedFunctionName(text.substr(i))) return true;
  }
  return false;
}

// A quoted string never matches, so a string that holds only "(" or a keyword is not taken for
// that token.
bool sameTokenText(const StyleToken &token, std::u16string_view text) {
  return !token.isQuoted() && ascii_names::equalsNoCase(token.text(), text);
}

} // namespace

StyleObject::~StyleObject() = default;

// --- filling -----------------------------------------------------------------------------------------------------

void StyleObject::setName(std::u16string_view text) {
  name = StyleToken(text);
  // The cached lower-case name belongs to the old name. Only the flag is dropped; getLowerName
  // rebuilds the text when it is next asked for.
  if (notes_) notes_->lowerNameMade = false;
  classifyName();
}

void StyleObject::setNameFromRange(const StyleSource &source, uint32_t first, uint32_t last) {
  readName(name, source, first, last, prefixId, propertyIdField);
  if (notes_) notes_->lowerNameMade = false;
}

namespace {

// The vendor prefix id and the CssPropertyId of a name token.
void classifyNameToken(StyleToken &token, uint8_t &prefix, int32_t &property) {
  token.splitVendorPrefix();
  // The "unclassified" mark of the token is turned into 0 here, so prefix ids kept outside the
  // token use 0 alone for "no prefix".
  prefix = token.vendorPrefix == StyleToken::prefixUnclassified ? 0 : token.vendorPrefix;
  const std::u16string_view bare = prefix != 0 ? token.unprefixedName() : token.text();
  property = values::lookupCssPropertyId(nullptr, bare, prefix);
}

} // namespace

void StyleObject::classifyName() { classifyNameToken(name, prefixId, propertyIdField); }

void StyleObject::readName(StyleToken &token, const StyleSource &source, uint32_t first, uint32_t last,
                           uint8_t &prefix, int32_t &property) {
  // The order matters: setText resets what was known of the old text, and unescape comes before
  // the classification so that a name written with escapes is looked up by its decoded text.
  token.setText(source, first, last);
  token.unescape();
  classifyNameToken(token, prefix, property);
}

void StyleObject::loadDeclaration(const StyleDeclaration &declaration) {
  // Without a source the name and value stay as they were, while the flags, context and block
  // below are still taken from the record.
  if (const StyleSource *source = declaration.source()) {
    // The name as readName made it for the record, whose prefix and property id it keeps (no second lookup).
    name.setText(*source, declaration.nameStart(), declaration.nameEnd());
    if (declaration.nameHasEscapes()) name.unescape();
    else name.textFlags |= StyleToken::escapesDecoded; // what unescape leaves of a name without a backslash
    name.splitVendorPrefix();
    prefixId = declaration.prefixId();
    propertyIdField = declaration.propertyId();
    setValue(*source, declaration.valueStart(), declaration.valueEnd());
  }
  // This must follow setValue, which changes stateFlags itself: the record's flags replace the
  // result whole, including the AttributeValue bit that setValue sets.
  stateFlags = declaration.stateFlags;
  contextKind = declaration.contextKind();
  contextKindOverride = declaration.contextKindOverride();
  contextPrefixId = declaration.contextPrefixId();
  queuedDeclaration = declaration.queuedDeclaration();
  block = declaration.block();
}

// Only the range is stored here. The tokens are read on the first query that needs them, and
// pointers to tokens of the former value end with the clear below. A range whose last lies before
// first becomes empty.
void StyleObject::setValue(const StyleSource &source, uint32_t first, uint32_t last) {
  value.setText(source, first, std::max(first, last));
  textPosition = first;
  tokens.clear();
  tokenized_ = false;
  cursor = 0;
  // 255 means "not worked out yet"; usesSubstitution replaces it with 0 or 1.
  substitutionState = 255;
  stateFlags = (stateFlags & ~(ServerCodeTested | ServerCodeFound)) | AttributeValue;
}

// Turns this object into the view of one function call: the name becomes the function's name and
// the value its arguments. For "rgb(1,2)" at source index 20, afterLeftParen is 24, the name
// covers 20 to 23 and the value 24 to 27, ends excluded.
void StyleObject::splitFunctionText(const StyleToken &functionText, uint32_t afterLeftParen) {
  // Source and bounds are copied before anything changes, because setValue clears the token list
  // and functionText may be one of its tokens.
  const StyleSource *source = functionText.source();
  const uint32_t first = functionText.start();
  const uint32_t end = first + functionText.rawLength();
  // The name needs at least one unit before the parenthesis; a bare group or an index outside the
  // text leaves the object unchanged.
  if (!source || afterLeftParen <= first + 1 || afterLeftParen > end) return;
  setNameFromRange(*source, first, afterLeftParen - 1);
  // The arguments end before the closing parenthesis (when the text has one).
  uint32_t last = end;
  if (last > afterLeftParen && source->at(last - 1) == u')') --last;
  // setValue sets AttributeValue unconditionally, so the earlier state is remembered here and the
  // bit is taken off again if it was not set before.
  const bool attribute = (stateFlags & AttributeValue) != 0;
  setValue(*source, afterLeftParen, last);
  if (!attribute) stateFlags &= ~AttributeValue;
  stateFlags |= FunctionArguments;
}

// Bits are only added: a flag already set on this object stays set even if other lacks it.
void StyleObject::inheritFlags(const StyleObject &other) {
  stateFlags |= other.stateFlags & SupportsCondition;
  constexpr uint32_t inherited = Quiet | 0x800000 | 0x1000000 | 0x2000000 | 0x4000000 | 0x8000000 | 0x10000000;
  contextFlags |= other.contextFlags & inherited;
}

void StyleObject::markNotCheckable() {
  // The walk climbs as long as an object is Nested; the first one that is not nested is marked too
  // and ends it.
  for (StyleObject *object = this; object; object = (object->contextFlags & Nested) ? object->parent : nullptr)
    object->stateFlags |= NotCheckable;
}

// --- tokens ------------------------------------------------------------------------------------------------------

StyleText StyleObject::valueText() const {
  if (!value.source()) return StyleText();
  return StyleText(*value.source(), value.start(), value.start() + value.rawLength());
}

void StyleObject::tokenize() {
  tokens.clear();
  cursor = 0;
  // Set before the early return, so a value without a source or checker counts as tokenized with
  // an empty list and is not tried again until setValue resets it.
  tokenized_ = true;
  StyleChecker *checker = getStyleChecker();
  StyleText text = valueText();
  if (!checker || !text.source) return;
  const uint32_t flags = valueLexerFlags | ((contextFlags & CommentsInTokens) ? keepCommentsLexerFlag : 0);
  while (!text.atEnd()) {
    const uint32_t before = text.position;
    StyleToken &token = tokens.emplace_back();
    if (!checker->lexer.getNextToken(token, text, nullptr, flags)) {
      // The token was made in the list before the read; when the lexer finds none, the empty entry
      // must go or it would count as a token.
      tokens.pop_back();
      break;
    }
    // A lexer that read nothing would read the same token again.
    if (text.position <= before) break;
  }
}

// Peeks without moving the cursor; null means that all tokens have been taken. The pointer lasts
// only until the list is cleared by setValue or tokenize.
StyleToken *StyleObject::tokenAtCursor() {
  if (!tokenized_) tokenize();
  return cursor < tokens.size() ? &tokens[cursor] : nullptr;
}

StyleToken *StyleObject::takeToken() {
  if (!tokenized_) tokenize();
  if (cursor >= tokens.size()) return nullptr;
  return &tokens[cursor++];
}

StyleToken *StyleObject::tokenBeforeCursor() {
  if (!tokenized_) tokenize();
  return cursor > 0 && cursor <= tokens.size() ? &tokens[cursor - 1] : nullptr;
}

StyleToken *StyleObject::lastToken() {
  if (!tokenized_) tokenize();
  return tokens.empty() ? nullptr : &tokens.back();
}

uint64_t StyleObject::tokenCountOf() {
  if (!tokenized_) tokenize();
  return tokens.size();
}

// Brings the source index in line with the token cursor, for code that goes on reading the text
// itself. Past the last token this is the end of the value. It does not tokenize, so the list has
// to be filled already.
void StyleObject::syncTextPosition() {
  if (cursor < tokens.size()) textPosition = static_cast<uint32_t>(tokens[cursor].startIndex);
  else textPosition = value.start() + value.rawLength();
}

void StyleObject::skipToGroupEnd() {
  // The count starts at 1 because the cursor already stands behind the group's opening
  // parenthesis. With the tokens a ( b ) ) c and the cursor on a, it goes 1, 2, 2, 1, 0 and the
  // cursor ends on c. Without a closing token the walk ends after the last token.
  uint64_t open = 1;
  while (cursor < tokens.size() && open > 0) {
    const StyleToken &t = tokens[cursor];
    if (!t.isQuoted() && t.text() == u"(")
      ++open;
    else if (!t.isQuoted() && t.text() == u")")
      --open;
    ++cursor;
  }
  syncTextPosition();
}

StyleToken *StyleObject::findToken(std::u16string_view text) { return findTokenInRange(text, 0, 0, nullptr); }

// The range excludes to, and a to of 0 or beyond the list means its end. The caller's index is
// written only on a match.
StyleToken *StyleObject::findTokenInRange(std::u16string_view text, uint64_t from, uint64_t to, uint64_t *index) {
  if (!tokenized_) tokenize();
  if (to == 0 || to > tokens.size()) to = tokens.size();
  for (uint64_t i = from; i < to; ++i) {
    if (sameTokenText(tokens[i], text)) {
      if (index) *index = i;
      return &tokens[i];
    }
  }
  return nullptr;
}

bool StyleObject::tokenRangesEqual(uint64_t start, uint64_t end, uint64_t otherStart, uint64_t otherEnd) {
  if (!tokenized_) tokenize();
  // A range whose end lies before its start counts as empty, and two empty ranges are equal.
  const uint64_t length = end > start ? end - start : 0;
  const uint64_t otherLength = otherEnd > otherStart ? otherEnd - otherStart : 0;
  if (length != otherLength) return false;
  for (uint64_t k = 0; k < length; ++k) {
    const uint64_t i = start + k, j = otherStart + k;
    // A range that reaches past the list makes the answer false instead of reading outside it.
    if (i >= tokens.size() || j >= tokens.size()) return false;
    const StyleToken &a = tokens[i], &b = tokens[j];
    // A string and a bare word with the same text differ; case does not matter.
    if (a.isQuoted() != b.isQuoted() || !ascii_names::equalsNoCase(a.text(), b.text())) return false;
  }
  return true;
}

bool StyleObject::hasFunctionNamed(std::u16string_view functionName) {
  if (!tokenized_) tokenize();
  for (StyleToken &token : tokens) {
    if (token.tokenFlags & StyleToken::notFunctionCall) continue;
    if (token.isFunctionNamed(functionName)) return true;
  }
  return false;
}

// The answer is kept until the value is replaced. computedNow tells the caller whether this call
// did the scan (true) or found a kept answer (false).
bool StyleObject::usesSubstitution(bool *computedNow) {
  if (substitutionState != 255) {
    if (computedNow) *computedNow = false;
    return substitutionState != 0;
  }
  if (!tokenized_) tokenize();
  bool uses = false;
  for (StyleToken &token : tokens) {
    if (token.tokenFlags & StyleToken::notFunctionCall) continue;
    if (!token.isFunction()) continue;
    // A substitution anywhere in the call counts, also inside the arguments of another function.
    if (callsSubstitution(token.text())) {
      uses = true;
      break;
    }
  }
  substitutionState = uses ? 1 : 0;
  if (computedNow) *computedNow = true;
  return uses;
}

// --- context -----------------------------------------------------------------------------------------------------

CssValuePhase *StyleObject::findValuePhase() const {
  // Needs engine to be set, since it is dereferenced here. The result is stored in phase_.
  phase_ = &styleCheckerOf(*engine);
  return phase_;
}

StyleChecker *StyleObject::getStyleChecker() const { return static_cast<StyleChecker *>(valuePhase()); }

int32_t StyleObject::svgAttributeDepth() const {
  // Unlike findValuePhase, this accepts an object without an engine and answers 0 when there is no
  // checker to ask.
  const StyleChecker *checker = engine ? madeStyleChecker(*engine) : nullptr;
  return checker ? checker->svgContextDepth : 0;
}

// The notes are allocated on first use. Code that only reads or removes notes tests notes_ itself,
// so asking does not cause an allocation.
StyleObject::CheckNotes &StyleObject::checkNotes() {
  if (!notes_) notes_ = std::make_unique<CheckNotes>();
  return *notes_;
}

// The view points into the notes: it is overwritten when the name changes and this method is
// called again. Lowering works unit by unit, so the length equals that of the name.
std::u16string_view StyleObject::getLowerName() {
  CheckNotes &notes = checkNotes();
  if (!notes.lowerNameMade) {
    const std::u16string_view text = name.text();
    notes.lowerName.assign(text.size(), u'\0');
    std::transform(text.begin(), text.end(), notes.lowerName.begin(), [](char16_t c) { return u16::toLower(c); });
    notes.lowerNameMade = true;
  }
  return notes.lowerName;
}

void StyleObject::contextAtRuleName(StrStore &out, uint32_t flags) const {
  // Flag 4 prefers the override kind, but an override of 0 means none and falls back to
  // contextKind.
  const uint8_t kind = (flags & 4) && contextKindOverride != 0 ? contextKindOverride : contextKind;
  out.clear();
  // With flag 2 only a font-face context gets a name. out has been cleared already, so this return
  // and the next leave it empty.
  if ((flags & 2) && kind != values::atRuleKindFontFace) return;
  StrStore atName;
  values::appendAtRuleName(atName, contextPrefixId, kind);
  if (atName.isEmpty()) return;
  if (flags & 1) out.appendChar(u'@');
  out.appendStore(atName);
}

// Returns the length of the list afterwards, whether or not the error was added. Flag 1 empties
// the list first; flag 4 has an effect only together with flag 2.
int64_t StyleObject::addPendingError(int32_t messageNumber, const StrStoreEx *text, int32_t detail, uint32_t flags) {
  std::vector<PendingError> &list = checkNotes().pendingErrors;
  if (flags & 1) list.clear();
  if (flags & 2) {
    const bool percentagePending = std::any_of(list.begin(), list.end(), [](const PendingError &error) {
      return error.messageNumber == percentageError;
    });
    // A pending 333 holds back 366 and 325. With only 333 in the list, adding 366 with flags 6
    // returns 1 and keeps the 333, because this return comes before the clearing for flag 4.
    if (percentagePending && (messageNumber == 366 || messageNumber == 325)) return static_cast<int64_t>(list.size());
    if (flags & 4) list.clear();
  }
  PendingError &error = list.emplace_back();
  error.messageNumber = messageNumber;
  error.detail = detail;
  if (text) error.text = StrStoreEx(*text);
  return static_cast<int64_t>(list.size());
}

// Takes out only the first 384; later ones stay.
void StyleObject::removeExpectedNumberError() {
  if (!notes_) return;
  std::vector<PendingError> &list = notes_->pendingErrors;
  const auto found = std::find_if(list.begin(), list.end(), [](const PendingError &error) {
    return error.messageNumber == expectedNumberError;
  });
  if (found != list.end()) list.erase(found);
}

// Lets a caller drop the errors added since it noted the list's length. A count at or above the
// present length changes nothing, so the list never grows here.
void StyleObject::truncatePendingErrors(size_t count) {
  if (notes_ && notes_->pendingErrors.size() > count) notes_->pendingErrors.resize(count);
}

void StyleObject::addReportedMessage(int32_t messageId) {
  checkNotes().reportedMessages.push_back(messageId);
}

bool StyleObject::wasReported(int32_t messageId) const {
  if (!notes_) return false;
  const std::vector<int32_t> &ids = notes_->reportedMessages;
  return std::find(ids.begin(), ids.end(), messageId) != ids.end();
}

// --- message places ----------------------------------------------------------------------------------------------

Location StyleObject::messageLocationOf(const StyleToken &token) { return token.location(); }

Location StyleObject::tokenStartLocation(const StyleToken &token) {
  Location where = token.locationAt(0, 1);
  // A quoted token's text begins inside the marks, so the place moves back one column to the
  // opening mark: column 9 becomes 8. Column 1 has nothing before it and stays.
  if (token.isQuoted() && where.column >= 2) --where.column;
  return where;
}

Location StyleObject::locationAfter(const StyleToken &token) {
  // The closing mark lies outside the token's range and is stepped over too: start 11 and length 2
  // give 14 for a string, 13 for a bare word.
  const uint32_t end = token.start() + token.rawLength() + (token.isQuoted() ? 1 : 0);
  return token.source() ? token.source()->locate(end, 1) : Location();
}

bool StyleObject::hasPlace(const StyleToken &token) { return token.source() && token.source()->hasPlaces(); }

// The name's place is preferred; the value's serves when the name has none.
Location StyleObject::getOuterMessageLocation() const {
  if (hasPlace(name)) return messageLocationOf(name);
  return messageLocationOf(value);
}

// --- the rule the value stands in --------------------------------------------------------------------------------
bool StyleObject::ruleMayMatchElement(std::u16string_view elementName) const {
  // A negative answer from the block means no match, so 0 already counts as one. Without a block
  // the answer is false.
  return block && block->mayMatchElement(elementName) >= 0;
}

bool StyleObject::hasAnyName(const char16_t *const *names) const {
  // The list ends at a null pointer or at an empty name; a null list holds no names and gives
  // false.
  for (; names && *names && **names; ++names)
    if (ruleMayMatchElement(*names)) return true;
  return false;
}

bool StyleObject::ruleTargetsElement(std::u16string_view elementName) const {
  return block && block->targetsElement(elementName) >= 0;
}

bool StyleObject::ruleSubjectsAllNamed(const char16_t *const *names) const {
  return block && block->allSubjectsNamed(names);
}

bool StyleObject::blockUsesPseudoClass(std::u16string_view pseudoClass) const {
  return block && block->findPseudoClassSelector(pseudoClass) >= 0;
}

bool StyleObject::isInStyleAttributeBlock() const {
  // Having no block counts as standing in a style attribute, whereas the other questions about the
  // block answer false then.
  return !block || (block->wordA & StyleDeclarationBlock::StyleAttributeRule) != 0;
}

bool StyleObject::isInMarkedBlock() const { return block && (block->wordB & StyleDeclarationBlock::AmpRuntime) != 0; }

