// checkAttributeValue(): whether the value of an attribute of the current tag is one the program accepts, with a
// message that says what was expected. Four checks: keywords and integers, space-separated token lists (with their
// duplicate tokens), options and modifiers written "name:value", and values of a CSS property or of one of the
// internal value syntaxes (through the CSS checker).
#include <algorithm>
#include <utility>
#include <string_view>
#include <vector>

#include "base/list_join.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "engine/values/css_property_names.h"
#include "platform/text.h"

namespace {

using document_frame::held;

// The flag word of a call.
enum CheckFlag : uint32_t {
  // Governs the message about an unacceptable value; the verdict is the same without it. The
  // duplicate-token message does not depend on it.
  report = 0x1,
  // Tests only how the value starts, so "12px" passes as well as "-3".
  integer = 0x2,
  // Takes digits only: "007" passes, "+7" does not.
  nonNegativeInteger = 0x4,
  positiveInteger = 0x8,
  // Changes how the message is requested, not whether the value is acceptable.
  accessibilityRequest = 0x10,
  tokenList = 0x20,
  // Either duplicate flag also selects the token-list check on its own, so the tokens are then
  // compared with the listed values even without 0x20.
  duplicatesWarn = 0x40,
  duplicatesError = 0x80,
  emptyListAccepted = 0x100,
  // Read for the keyword and token-list checks; the CSS and modifier checks branch off before the
  // trimming.
  trimValue = 0x200,
  // Looks at the first unit alone, without skipping white space: "-abc" passes, " 5" does not.
  numberStartAccepted = 0x400,
  // Read by the keyword and CSS checks; a token list uses 0x100 for the same purpose.
  emptyAccepted = 0x800,
  cssCheck = 0x1000,
  blankAccepted = 0x2000,
  cssNoteInSvg = 0x4000,
  // Applies to comparisons with the listed values; the search for duplicate tokens ignores case
  // regardless.
  caseSensitive = 0x8000,
  firstWordOnly = 0x10000,
  optionsAndModifiers = 0x20000,
};

// The arguments of one call.
struct AttributeValueCheck {
  uint32_t flags = 0;
  // The duplicate-token message uses the number after this one, so a caller that gives an id of 1
  // or more takes up two ids.
  int32_t messageId = -1;
  int32_t category = 0;
  // Part 0 is the element name, so a value below 1 means there is no attribute to check.
  int64_t attributeIndex = 0;
  StringArrayStore values; // value1 first
};

// The attribute being checked, with what the messages need of it.
struct Checked {
  // Points into the current tag's parts, as name does; neither is owned here, so both are valid
  // only during the call.
  TagDis *part = nullptr;
  const StrStore *name = nullptr; // the alternative name when the part has one
  Location place;                 // the place of the value
};

std::u16string_view viewOf(const StrStore &text) { return text.view(); }

// The flags of StringArrayStore::add that append every text, an empty one too.
constexpr uint32_t appendAny =
    StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::allowEmpty;

StrStore textOf(std::u16string_view text) { return StrStore(text.size() + 1, text); }

bool sameText(std::u16string_view a, std::u16string_view b, bool exact) {
  // The length test must come first: the comparison ignoring case reads a.size() units from both
  // texts.
  if (a.size() != b.size()) return false;
  return exact ? a == b : (a.empty() || u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0);
}

// Whether text equals one of the listed values from index first on.
bool isListed(const AttributeValueCheck &check, std::u16string_view text, uint64_t first) {
  const bool exact = check.flags & caseSensitive;
  for (uint64_t i = first; i < check.values.count(); ++i)
    if (sameText(text, viewOf(check.values.textAt(i)), exact)) return true;
  return false;
}

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view skipHtmlSpace(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && u16::isHtmlSpace(text[i])) ++i;
  return text.substr(i);
}

// One or more digits and nothing else, after HTML white space; positive: at least 1.
bool isDigitsOnly(std::u16string_view text, bool positive) {
  // Only leading white space is skipped, so "5 " fails at its last unit unless the value was
  // trimmed before.
  text = skipHtmlSpace(text);
  if (text.empty()) return false;
  bool nonZero = false;
  for (char16_t c : text) {
    if (!isAsciiDigit(c)) return false;
    nonZero = nonZero || c != u'0';
  }
  // The digits are never converted to a number, so a value of any length cannot overflow. "00"
  // passes as non-negative but not as positive.
  return !positive || nonZero;
}

// An optional sign and a digit after HTML white space; what follows is not looked at.
bool startsAsInteger(std::u16string_view text) {
  text = skipHtmlSpace(text);
  if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) text.remove_prefix(1);
  // A sign alone fails here because nothing is left after it, while " +3px" passes.
  return !text.empty() && isAsciiDigit(text[0]);
}

StrStore quoted(std::u16string_view text) {
  StrStore out(u"\"");
  out.appendUnicodeString(text).appendChar(u'"');
  return out;
}

// The listed values, each in double quotes, joined with ", " and the conjunction.
void joinValues(const AttributeValueCheck &check, StrStore &out, int conjunction) {
  joinList(check.values, out, conjunction);
}

// The flags of the message request: 0x10 in the call adds the accessibility origin to plain
// delivery.
int32_t requestFlags(const AttributeValueCheck &check) {
  return (check.flags & accessibilityRequest) ? program_messages::deliver | program_messages::fromAccessibility
                                              : program_messages::deliver;
}

// Every message of this builtin goes through here, so all of them carry the call's category and
// the place of the attribute's value.
void deliver(InterpreterW &in, const AttributeValueCheck &check, int32_t id, uint32_t type, const StrStore &text,
             const Checked &att) {
  program_messages::addMessage(in, requestFlags(check), id, type, check.category, text, &att.place);
}

// --- keywords and integers ----------------------------------------------------------------------------------------

bool checkKeyword(InterpreterW &in, const AttributeValueCheck &check, const StrStore &value, const Checked &att) {
  // The alternatives are independent: the first one that accepts the value ends the check, and the
  // message is built only when all have failed.
  const uint32_t f = check.flags;
  const std::u16string_view text = value.view();
  if ((f & integer) && startsAsInteger(text)) return true;
  if ((f & nonNegativeInteger) && isDigitsOnly(text, false)) return true;
  if ((f & positiveInteger) && isDigitsOnly(text, true)) return true;
  if ((f & emptyAccepted) && text.empty()) return true;
  if ((f & numberStartAccepted) && !text.empty() && (text[0] == u'-' || isAsciiDigit(text[0]))) return true;
  if (isListed(check, text, 0)) return true;
  if (!(f & report)) return false;

  StringArrayStore expected;
  // The listed values get their quotes here because the descriptions added below must stay
  // unquoted in the same list; the join is therefore told to add none.
  for (uint64_t i = 0; i < check.values.count(); ++i) expected.add(quoted(check.values.textAt(i).view()), appendAny);
  if (f & integer) expected.add(u"an integer", appendAny);
  if (f & nonNegativeInteger) expected.add(u"a non-negative integer", appendAny);
  if (f & positiveInteger) expected.add(u"a positive integer", appendAny);
  if (f & numberStartAccepted) {
    // Shows the first unit of the value that was seen, or an empty pair of quotes when the value
    // is empty.
    StrStore start(u"a value that starts with a minus sign (-) or a digit (but saw ");
    start.appendStore(quoted(text.substr(0, text.empty() ? 0 : 1))).appendText(u" instead)");
    expected.add(start, appendAny);
  }
  StrStore list;
  joinList(expected, list, joinNoQuotes | joinOr);
  const char16_t *caseWords = (f & caseSensitive) ? u" (case-sensitive)" : u"";
  StrStore message(u"Bad value ");
  message.appendStore(quoted(text)).appendText(u" for attribute ").appendStore(quoted(att.name->view()));
  message.appendText(u". ");
  // The case note stands before a list of several entries but after a single one: with the one
  // value "true" the text ends in "true" (case-sensitive).
  if (expected.count() != 1)
    message.appendText(u"The expected value is one of the following").appendText(caseWords).appendText(u": ");
  else
    message.appendText(u"The expected value is ");
  message.appendStore(list);
  if (expected.count() == 1) message.appendText(caseWords);
  message.appendChar(u'.');
  deliver(in, check, check.messageId, program_messages::storeError, message, att);
  return false;
}

// --- token lists --------------------------------------------------------------------------------------------------

// The tokens that occur more than once (ignoring case), each once, in the order of their first occurrence.
std::vector<std::u16string_view> duplicateTokens(const StringArrayStore &tokens) {
  // Lowered copies serve for the comparison, so the result can still show each token as it was
  // written.
  std::vector<std::u16string> lowered;
  lowered.reserve(tokens.count());
  for (uint64_t i = 0; i < tokens.count(); ++i) {
    std::u16string word(tokens.textAt(i).view());
    for (char16_t &c : word) c = u16::toLower(c);
    lowered.push_back(std::move(word));
  }
  std::vector<size_t> order(lowered.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts positions, not words. Stability keeps equal words in order of position, so the first
  // entry of each run is the earliest occurrence.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lowered[a] < lowered[b]; });
  std::vector<size_t> firsts;
  // Walks the runs of equal words. For "b A B a" the order is 1, 3, 0, 2; the runs start at
  // positions 1 and 0, and both are noted.
  for (size_t i = 0; i + 1 < order.size();) {
    size_t j = i + 1;
    while (j < order.size() && lowered[order[j]] == lowered[order[i]]) ++j;
    if (j - i > 1) firsts.push_back(order[i]);
    i = j;
  }
  // Goes back from alphabetical order to the order of the value: 1, 0 becomes 0, 1, which gives
  // "b", "A".
  std::sort(firsts.begin(), firsts.end());
  std::vector<std::u16string_view> out;
  // The views point into tokens, so the caller must keep that list unchanged while it uses the
  // result.
  for (size_t index : firsts) out.push_back(tokens.textAt(index).view());
  return out;
}

bool checkTokenList(InterpreterW &in, const AttributeValueCheck &check, const StrStore &value, const Checked &att) {
  const uint32_t f = check.flags;
  StringArrayStore tokens;
  tokens.addSplit(value.c_str(), u' ', 15);
  bool acceptable = true;
  bool badToken = false;
  // Stops at the first token that is not listed; the message speaks of bad tokens in general and
  // names none. An empty list has no bad token and is judged by the next line.
  for (uint64_t i = 0; i < tokens.count() && !badToken; ++i) badToken = !isListed(check, tokens.textAt(i).view(), 0);
  const bool noTokens = tokens.count() == 0 && !(f & emptyListAccepted);
  acceptable = !badToken && !noTokens;

  const StrStoreEx &tagName = in.getTagName();
  // Runs whether or not a bad token was found and without looking at the report flag, so one call
  // can deliver a duplicate message and a bad-token message.
  if (tokens.count() >= 2 && (f & (duplicatesWarn | duplicatesError))) {
    const std::vector<std::u16string_view> duplicates = duplicateTokens(tokens);
    if (!duplicates.empty()) {
      StringArrayStore list;
      for (std::u16string_view d : duplicates) list.add(textOf(d), appendAny);
      StrStore joined;
      joinList(list, joined, joinAnd);
      StrStore message(u"The ");
      message.appendStore(quoted(att.name->view())).appendText(u" value on the <").appendStore(tagName);
      message.appendText(u"> element contains the following duplicate token");
      if (duplicates.size() != 1) message.appendChar(u's');
      message.appendText(u": ").appendStore(joined).appendChar(u'.');
      // An id below 1 becomes -1; otherwise the next number is used, so 200 for bad tokens means
      // 201 for duplicates.
      const int32_t id = check.messageId < 1 ? -1 : check.messageId + 1;
      // With both duplicate flags set the message is a warning, yet the value is still refused
      // below.
      const uint32_t type = (f & duplicatesWarn) ? program_messages::storeWarning : program_messages::storeError;
      deliver(in, check, id, type, message, att);
      if (f & duplicatesError) acceptable = false;
    }
  }
  // A value refused for its duplicates alone stops here, as its message has already been sent.
  if (acceptable || !(f & report) || (!badToken && !noTokens)) return acceptable;

  StrStore message(u"The ");
  message.appendStore(quoted(att.name->view()));
  if (noTokens)
    message.appendText(u" value requires at least one token.");
  else
    message.appendText(u" value on the <")
        .appendStore(tagName)
        .appendText(u"> element contains one or more bad or unrecognized tokens.");
  message.appendChar(u' ');
  // With a single listed value the list wording is dropped and the value is named directly.
  if (check.values.count() >= 2) {
    message.appendText(u"The expected value is a space-separated list of ");
    message.appendText((f & emptyListAccepted) ? u"zero" : u"one").appendText(u" or more of the following tokens: ");
  } else {
    message.appendText(u"The expected value is ");
    if (f & emptyListAccepted) message.appendText(u"an empty string (no tokens) or ");
  }
  StrStore values;
  joinValues(check, values, joinOr);
  message.appendStore(values).appendChar(u'.');
  deliver(in, check, check.messageId, program_messages::storeError, message, att);
  return false;
}

// --- options and modifiers ----------------------------------------------------------------------------------------

bool checkModifiers(InterpreterW &in, const AttributeValueCheck &check, const Checked &att) {
  // Reads the decoded value from the part itself, so the trim and first-word flags have no effect
  // on this check.
  const StrStoreEx &value = *att.part->getDecodedValue();
  // Comes before the test for listed values: a value without a colon passes even when the call
  // lists none.
  if (!value.containsChar(u':')) return true;
  if (check.values.count() == 0) {
    in.errorInfo.setError(document_ids::errModifiersNeedValue,
                          u"process_checkAttributeValue() with flag 0x20000 requires $value1");
    return false;
  }
  StringArrayStore tokens;
  tokens.addSplit(value.c_str(), u' ', 15);
  std::vector<std::u16string_view> unrecognized;
  for (uint64_t i = 0; i < tokens.count(); ++i) {
    const std::u16string_view token = tokens.textAt(i).view();
    // What stands before the first colon must be listed: "once:x:y" is looked up as "once". A
    // token without a colon is passed over.
    const size_t colon = token.find(u':');
    if (colon != std::u16string_view::npos && !isListed(check, token.substr(0, colon), 0))
      unrecognized.push_back(token);
  }
  if (unrecognized.empty()) return true;
  if (check.flags & report) {
    StringArrayStore list; // the last unrecognized token first
    for (auto it = unrecognized.rbegin(); it != unrecognized.rend(); ++it) list.add(textOf(*it), appendAny);
    StrStore joined;
    joinList(list, joined, joinAnd);
    StrStore message(u"The value of the ");
    message.appendStore(quoted(att.name->view()))
        .appendText(u" attribute contains one or more unrecognized options or modifiers: ")
        .appendStore(joined)
        .appendChar(u'.');
    // The recognized names are added only when the user's settings ask for extended information.
    if (document_builtins::settingsFlagSet(in, settings::outputFlags, settings::showExtendedInfo)) {
      StrStore known;
      joinValues(check, known, joinAnd);
      message.appendText(u" Some recognized options or modifers are: ").appendStore(known);
    }
    // Delivered as a warning, although the builtin still yields 0.
    deliver(in, check, check.messageId, program_messages::storeWarning, message, att);
  }
  return false;
}

// --- CSS syntax ---------------------------------------------------------------------------------------------------

constexpr std::u16string_view internalPrefix = u"-brd-";

// The expected syntax of an internal syntax name; null for a name that is not one of them.
const char16_t *internalSyntax(std::u16string_view name) {
  // The names are matched exactly, case included. The syntax text returned is for the message; the
  // CSS checker is given the name.
  if (name == u"-brd-svg-x-list") return u"[ [ <length-percentage> | <number> ]+ ]#";
  if (name == u"-brd-svg-number-list") return u"[ <number>+ ]#";
  if (name == u"-brd-length-percentage") return u"<length-percentage>";
  if (name == u"-brd-svg-paint") return u"none | <color> | <url> [none | <color>]? | context-fill | context-stroke";
  return nullptr;
}

bool isBlank(std::u16string_view text) {
  for (char16_t c : text)
    if (!u16::isSpace(c)) return false;
  // True for an empty text too, which is why the caller tests the length first.
  return true;
}

bool checkCss(InterpreterW &in, const AttributeValueCheck &check, const Checked &att) {
  if (check.values.count() == 0) {
    in.errorInfo.setError(document_ids::errCssCheckNeedsValue,
                          u"process_checkAttributeValue() with flag 0x1000 requires $value1");
    return false;
  }
  // value1 names the CSS property or the internal syntax; the values after it are literal texts
  // accepted in addition.
  const std::u16string_view syntax = check.values.textAt(0).view();
  const char16_t *internal = internalSyntax(syntax);
  if (!internal && syntax.starts_with(internalPrefix)) return true; // an internal name this build does not know

  const StrStoreEx &value = *att.part->getDecodedValue();
  // The trimmed copy is for the comparison with the listed texts; the CSS checker receives the
  // value untrimmed.
  StrStore trimmed(value);
  trimmed.trim();
  if (isListed(check, trimmed.view(), 1)) return true;
  if ((check.flags & emptyAccepted) && value.length == 0) return true;
  if ((check.flags & blankAccepted) && value.length > 0 && isBlank(value.view())) return true;

  // The engine is not null here: the caller returns before this check when there is none.
  const StructureStore *structure = in.engine->structure();
  const bool inSvg = structure && structure->isInSvg();
  // Gives 5 without a report and 7 with one; inside SVG 8 is added, which makes 13 or 15.
  const uint32_t mode = ((check.flags & report) ? 7 : 5) | (inSvg ? 8 : 0);
  StyleSheetChecker &css = *documentCheckers().styleSheets;
  if (css.checkCssValue(*in.engine, StyleSheetChecker::ValueTest::property, syntax, value, mode)) return true;
  // Asked only after the checker has refused the value. Internal names skip it, since they are not
  // property names and would otherwise pass.
  if (!internal && !values::isCssPropertyName(syntax, 0)) return true; // a property the checker does not know passes
  if (!(check.flags & report)) return false;

  StrStore message(u"The value of the ");
  message.appendStore(quoted(att.name->view())).appendText(u" attribute is invalid. ");
  if (!internal) {
    message.appendText(u"It should be a value that is valid for the ").appendStore(quoted(syntax));
    message.appendText(u" CSS property");
    if (inSvg) message.appendText(u" (possibly adapted for SVG syntax)");
    message.appendChar(u'.');
  } else {
    message.appendText(u"The expected syntax is \"").appendText(internal);
    // The extra accepted texts appear as further alternatives: "-brd-length-percentage" with
    // value2 "auto" shows <length-percentage> | auto.
    for (uint64_t i = 1; i < check.values.count(); ++i) message.appendText(u" | ").appendStore(check.values.textAt(i));
    message.appendChar(u'"');
    message.appendText(syntax == u"-brd-svg-number-list"
                           ? u", which is a list of <number>s separated by spaces and/or commas."
                           : u".");
  }
  deliver(in, check, check.messageId, program_messages::storeError, message, att);
  return false;
}

// --- the call -----------------------------------------------------------------------------------------------------

// Reads the arguments; false after an error.
bool readArguments(InterpreterW &in, KZProgramStore &cursor, AttributeValueCheck &check, StrStore &name) {
  static constexpr const char16_t *suffix = u" for process_checkAttributeValue()";
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return false;
  int64_t numbers[3] = {};
  // Each of the three numbers must be followed by a comma, so the name argument is required.
  for (int64_t &number : numbers) {
    number = in.evaluateInt(cursor);
    if (held(in) || !cursor.expectComma(suffix)) return false;
  }
  check.flags = static_cast<uint32_t>(numbers[0]);
  check.messageId = static_cast<int32_t>(numbers[1]);
  // A negative category counts as 0.
  check.category = numbers[2] < 0 ? 0 : static_cast<int32_t>(numbers[2]);
  in.evaluateString(name, cursor);
  if (held(in)) return false;
  while (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    StrStore value;
    in.evaluateString(value, cursor);
    if (held(in)) return false;
    // Empty texts are kept, so a program can list "" as an accepted value and the positions of the
    // values do not shift.
    check.values.add(std::move(value), appendAny);
  }
  return cursor.expectRightParenthesis(suffix);
}

bool runCheck(InterpreterW &in, KZProgramStore &cursor) {
  if (!in.checkProgramType(programStartTag | programAttribute | programAttributeValue,
                           u"process_checkAttributeValue()"))
    return false;
  AttributeValueCheck check;
  StrStore name;
  if (!readArguments(in, cursor, check, name)) return false;
  // An empty name means the attribute under check, which exists only in attribute and
  // attribute-value programs; in a start-tag program it is an error.
  if (name.length == 0) {
    if (!(in.programTypeMask & (programAttribute | programAttributeValue))) {
      cursor.setErrorAtToken(&in.errorInfo, document_ids::errEmptyAttributeName, u"attnametosearchfor is empty");
      return false;
    }
    check.attributeIndex = in.engine ? in.engine->tagPosition : 0;
  } else {
    check.attributeIndex = in.getAttIndex(name);
  }
  TagDisArray *parts = in.engine ? &markupRunOf(*in.engine).currentToken->tagParts : nullptr;
  // An attribute that is absent or out of range is acceptable. A pending error also returns true
  // here, but the builtin turns that into 0.
  if (held(in) || !parts || check.attributeIndex < 1 || check.attributeIndex >= parts->partCount) return true;

  Checked att;
  att.part = parts->part(check.attributeIndex);
  // A number within range can still have no part object, so one is made before its fields are
  // read.
  if (!att.part) att.part = parts->create(check.attributeIndex);
  // Messages show the name as written when it was rewritten and the written form was kept.
  att.name = (att.part->flags & TagDis::nameRewritten) && att.part->nameAsWritten ? att.part->nameAsWritten.get()
                                                                                    : &att.part->name;
  att.place = att.part->getValueLocation();

  // The order decides when several flags are set: CSS first, then modifiers, then token lists, and
  // keywords when none of these apply.
  if (check.flags & cssCheck) return checkCss(in, check, att);
  if (check.flags & optionsAndModifiers) return checkModifiers(in, check, att);
  // Works on a copy, so trimming and cutting leave the tag's own value unchanged.
  StrStore value(att.part->value);
  if (check.flags & trimValue) value.trim();
  if (check.flags & firstWordOnly) {
    const std::u16string_view text = skipHtmlSpace(value.view());
    // The word ends at a space character, not at other white space: "  a b" gives "a", while a tab
    // inside stays part of the word.
    const std::u16string_view word = text.substr(0, text.find(u' '));
    // The word is a view into value itself, so it is copied to a new text before value is
    // replaced.
    value = textOf(word);
  }
  if (check.flags & (tokenList | duplicatesWarn | duplicatesError)) return checkTokenList(in, check, value, att);
  return checkKeyword(in, check, value, att);
}

} // namespace

namespace document_builtins {

bool checkAttributeValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  // Set before anything can fail, so every early return leaves an integer as the result.
  result.setInteger(0);
  if (held(in)) return true;
  const bool acceptable = runCheck(in, cursor);
  // An error raised during the check gives 0 even if the check itself returned true.
  result.setInteger(acceptable && !held(in) ? 1 : 0);
  return true;
}

} // namespace document_builtins
