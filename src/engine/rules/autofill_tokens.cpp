// Check 11 of checkArray(): the autofill detail tokens.
#include "engine/rules/autofill_tokens.h"

#include <iterator>
#include <unordered_set>

#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/rules/list_checks.h"
#include "engine/rules/text_shape_checks.h"
#include "engine/rules/var_store.h"

namespace autofill_tokens {

namespace {

using View = std::u16string_view;
using WordSet = std::unordered_set<View, NoCaseWordHash, NoCaseWordEqual>;

constexpr View autofillFieldNames[] = {
    u"name", u"honorific-prefix", u"given-name", u"additional-name", u"family-name", u"honorific-suffix",
    u"nickname", u"username", u"new-password", u"current-password", u"one-time-code", u"organization-title",
    u"organization", u"street-address", u"address-line1", u"address-line2", u"address-line3", u"address-level4",
    u"address-level3", u"address-level2", u"address-level1", u"country", u"country-name", u"postal-code",
    u"cc-name", u"cc-given-name", u"cc-additional-name", u"cc-family-name", u"cc-number", u"cc-exp",
    u"cc-exp-month", u"cc-exp-year", u"cc-csc", u"cc-type", u"transaction-currency", u"transaction-amount",
    u"language", u"bday", u"bday-day", u"bday-month", u"bday-year", u"sex", u"url", u"photo"};
static_assert(std::size(autofillFieldNames) == 44);
constexpr View autofillContactTypes[] = {u"home", u"work", u"mobile", u"fax", u"pager"};
constexpr View autofillContactFieldNames[] = {u"tel",       u"tel-country-code", u"tel-national",
                                              u"tel-area-code", u"tel-local",    u"tel-local-prefix",
                                              u"tel-local-suffix", u"tel-extension", u"email", u"impp"};
constexpr View autofillNarrowFieldNames[] = {u"honorific-prefix", u"given-name",     u"additional-name",
                                             u"family-name",      u"honorific-suffix", u"address-line1",
                                             u"address-line2",    u"address-line3",  u"cc-given-name",
                                             u"cc-additional-name", u"cc-family-name"};

template <size_t N> WordSet setOf(const View (&table)[N]) { return WordSet(std::begin(table), std::end(table)); }

struct Tables {
  WordSet fieldNames = setOf(autofillFieldNames);
  WordSet contactTypes = setOf(autofillContactTypes);
  WordSet contactFieldNames = setOf(autofillContactFieldNames);
  WordSet narrowFieldNames = setOf(autofillNarrowFieldNames);
};

// The sets, made once (the first use waits for a concurrent one).
const Tables &tables() {
  static const Tables made;
  return made;
}

bool inSet(const WordSet &set, View text) { return set.find(text) != set.end(); }

// A finding that quotes a token: before (which ends with the opening quote), the token, the closing quote.
StrStore tokenFinding(View before, View token) {
  StrStore text;
  text.appendChars(before.data(), before.size());
  text.appendChars(token.data(), token.size());
  text.appendText(u"\"");
  return text;
}

} // namespace

void addAutofillError(StrStore &errors, const StrStore &text) {
  if (!errors.isEmpty()) errors.appendText(u"; ");
  errors.appendStore(text);
}

int32_t checkAutofillTokens(InterpreterW &in, const VarStore &array, ControlTest controlTest) {
  using list_checks::stringOf;
  const Tables &t = tables();
  StrStore errors;
  const int64_t size = array.arraySize();
  auto fail = [&](const StrStore *text) {
    if (text) addAutofillError(errors, *text);
    list_checks::ResultList::setVariable(in, autofillTokensCheck, u"details", errors);
    return 0;
  };
  auto missingAfter = [&](View token) {
    const StrStore text = tokenFinding(u"missing or bad token after \"", token);
    return fail(&text);
  };
  if (size == 0) {
    const StrStore text(u"no autofill detail tokens");
    return fail(&text);
  }
  int64_t index = 0;
  const StrStore *token = stringOf(array.arrayElement(index));
  if (!token) return fail(nullptr);
  // The next string element, or null.
  auto next = [&]() { return index + 1 < size ? stringOf(array.arrayElement(index + 1)) : nullptr; };
  if (viewBeginsWith(token->view(), u"section-", true)) {
    if (token->view().size() == 8) {
      const StrStore text = tokenFinding(u"missing section name in token \"", token->view());
      return fail(&text);
    }
    const StrStore *following = next();
    if (!following) return missingAfter(token->view());
    ++index;
    token = following;
  }
  if (viewEquals(token->view(), u"shipping", true) || viewEquals(token->view(), u"billing", true)) {
    const StrStore *following = next();
    if (!following) return missingAfter(token->view());
    ++index;
    token = following;
  }
  if (!inSet(t.fieldNames, token->view())) {
    if (inSet(t.contactTypes, token->view())) {
      const StrStore *following = next();
      if (!following) return missingAfter(token->view());
      ++index;
      token = following;
    }
    if (!inSet(t.contactFieldNames, token->view())) {
      const StrStore text = tokenFinding(u"bad token \"", token->view());
      return fail(&text);
    }
  }
  if (controlTest) controlTest(in, token->view(), errors);
  if (index + 1 < size) {
    const VarStore *extra = array.arrayElement(index + 1);
    StrStore extraText;
    if (extra) appendVarStore(extraText, *extra);
    const StrStore text = tokenFinding(u"too many autofill tokens starting with token \"", extraText.view());
    return fail(&text);
  }
  bool narrow = false;
  for (int64_t i = 0; i < size && !narrow; ++i) {
    const StrStore *element = stringOf(array.arrayElement(i));
    narrow = element && inSet(t.narrowFieldNames, element->view());
  }
  text_checks::setIntegerVariable(in, u"checkarray11narrowfield", narrow ? 1 : 0);
  if (!errors.isEmpty()) return fail(nullptr);
  return 1;
}

} // namespace autofill_tokens
