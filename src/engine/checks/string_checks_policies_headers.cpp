// The string checks of meta contents and HTTP response headers that carry small languages of their own: security
// policies, refresh, integrity metadata, content types, e-mail addresses and tel: and sms: URIs. The policy, e-mail
// and URI grammars are the value checkers' (engine/values); these checks call them and leave their findings in the
// details variables for the calling program.
#include <cstdint>
#include <string_view>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_encodings.h"
#include "base/value_syntax.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/property_lists.h"
#include "engine/rules/var_store.h"
#include "engine/values/email_address.h"
#include "engine/values/policy_checkers.h"
#include "engine/values/tel_sms.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {


// The details variable name gets the value of details (moved).
void moveIntoVariable(InterpreterW &in, View name, VarStore &details) { in.variables.findOrAdd(name)->move(details); }

// The text of the errors collected in errors: the chained texts, or the empty text when there are none.
StrStore errorTexts(const ErrorInfo &errors) {
  StrStore text;
  if (errors.hasError()) errors.appendText(text);
  return text;
}

// --- security policies -------------------------------------------------------------------------------------------

// A policy check: the checker's details go to the variable only when the policy has problems, so that a valid policy
// leaves an earlier value alone.
using PolicyChecker = bool (*)(VarStore *details, const StrStore &text, int32_t mode);

uint64_t checkPolicy(InterpreterW &in, PolicyChecker checker, const StrStore *text, int32_t mode, View variable) {
  if (!text) return 0;
  VarStore details;
  if (checker(&details, *text, mode)) return 1;
  moveIntoVariable(in, variable, details);
  return 0;
}

uint64_t cspMeta(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) { // 45
  return checkPolicy(in, values::checkCspPolicyValue, text, 1, u"checkstringex45details");
}

uint64_t cspHeader(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) { // 46
  return checkPolicy(in, values::checkCspPolicyValue, text, 2, u"checkstringex46details");
}

uint64_t featurePolicy(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) { // 49
  return checkPolicy(in, values::checkFeaturePolicyValue, text, flags & 1, u"checkstringex49details");
}

uint64_t permissionsPolicy(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) { // 88
  return checkPolicy(in, values::checkPermissionsPolicyValue, text, flags & 1, u"checkstringex88details");
}

// --- content type and refresh ------------------------------------------------------------------------------------

// 44: refresh content, the interpreter's check with the engine's server-side escape (a failing value holding
// collapsed server-side code passes, with the time 0).
uint64_t refreshContent(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  return text_checks::checkRefreshContent(in, flags, text, &serverSideEscape);
}

// --- integrity metadata ------------------------------------------------------------------------------------------

// Whether hash is base64: units of the alphabet, then at most two '=' of padding.
bool isBase64Text(View hash) {
  size_t end = hash.size();
  for (int padding = 0; padding < 2 && end > 0 && hash[end - 1] == u'='; ++padding) --end;
  for (size_t i = 0; i < end; ++i)
    if (!isBase64Char(hash[i])) return false;
  return true;
}

struct HashAlgorithm {
  View prefix;
  View name;
  size_t length; // of the base64 form of the digest
};
constexpr HashAlgorithm hashAlgorithms[] = {
    {u"sha256-", u"sha256", 44}, {u"sha384-", u"sha384", 64}, {u"sha512-", u"sha512", 88}};

// The findings of one token of integrity metadata, added to errors.
void checkIntegrityToken(View token, ErrorInfo &errors) {
  StrStore finding;
  const HashAlgorithm *algorithm = nullptr;
  for (const HashAlgorithm &known : hashAlgorithms)
    if (token.starts_with(known.prefix)) algorithm = &known;
  if (!algorithm) {
    finding.appendChar(u'"').appendUnicodeString(token).appendText(
        u"\" does not begin with a recognized hash algorithm (like sha256, sha384, or sha512) followed by a dash");
    errors.addError(ErrorInfo::textOnly, finding.c_str());
    return;
  }
  View rest = token.substr(algorithm->prefix.size());
  const size_t question = rest.find(u'?');
  const View hash = rest.substr(0, question);
  if (hash.empty()) {
    finding.appendText(u"missing base64 encoded hash for \"").appendUnicodeString(token).appendChar(u'"');
    errors.addError(ErrorInfo::textOnly, finding.c_str());
  } else if (!isBase64Text(hash)) {
    finding.appendChar(u'"').appendUnicodeString(hash).appendText(u"\" is not a valid base64 encoding");
    errors.addError(ErrorInfo::textOnly, finding.c_str());
  } else if (hash.size() != algorithm->length) {
    finding.appendText(u"The base64 encoded ").appendUnicodeString(algorithm->name).appendText(u" hash \"");
    finding.appendUnicodeString(hash).appendText(u"\" must be exactly ").appendInt64(static_cast<int64_t>(algorithm->length));
    finding.appendText(u" characters but it is ").appendInt64(static_cast<int64_t>(hash.size())).appendText(u" characters");
    errors.addError(ErrorInfo::textOnly, finding.c_str());
  }
  if (question == View::npos) return;
  const View options = rest.substr(question + 1);
  for (char16_t c : options) {
    if (c < u'!' || c > u'~') {
      StrStore invalid(u"invalid character in option expression \"");
      invalid.appendUnicodeString(options).appendChar(u'"');
      errors.addError(ErrorInfo::textOnly, invalid.c_str());
      return;
    }
  }
}

// 48: integrity metadata, hash tokens separated by spaces; "checkstringex48details" gets what is wrong.
uint64_t integrityMetadata(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) {
    setTextVariable(in, u"checkstringex48details", u"string is nullptr");
    return 0;
  }
  VarStore tokens;
  checkDuplicateProperties(tokens, tokensAtSpace, 0, text->view(), nullptr, 0);
  ErrorInfo errors;
  for (int64_t i = 0; i < tokens.arraySize(); ++i)
    if (const VarStore *token = tokens.arrayElement(i)) checkIntegrityToken(token->stringView(), errors);
  if (!errors.hasError()) return 1;
  setTextVariable(in, u"checkstringex48details", errorTexts(errors).view());
  return 0;
}

// --- e-mail addresses, tel: and sms: -----------------------------------------------------------------------------

// 39: an e-mail address; "checkstringex39details" and "checkstringex39msgtype" tell what is wrong.
uint64_t emailAddress(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (configurationFlag(in, settings::linkCheckingFlags, settings::emailSyntaxCheckingOff)) return 1;
  if (!text) throw Exception(checks_ids::emailCheckWithoutText);
  int32_t code = 0;
  if (!text->isEmpty()) {
    int64_t options = values::emailCutQuery;
    if (configurationFlag(in, settings::validatorFlags2, settings::imageRootPlaceholder))
      options |= values::emailTemplatePlaceholder;
    code = values::checkEmailAddress(text->c_str(), options, nullptr);
  }
  if (code >= 0) return 1;
  VarStore details;
  int isError = 1;
  values::describeEmailAddressResult(details, *text, code, &isError);
  details.convertToString();
  moveIntoVariable(in, u"checkstringex39details", details);
  setIntegerVariable(in, u"checkstringex39msgtype", isError ? 16 : 8);
  return 0;
}

// 65: a tel: URI; the parser's message id, text and type of its error, or else of its warning.
uint64_t telUri(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  values::TelUriParser parser;
  parser.parse(*text);
  const bool error = parser.errors.hasError();
  if (!error && !parser.warnings.hasError()) return 1;
  setIntegerVariable(in, u"checkstringex65msgid", parser.messageNumber);
  setTextVariable(in, u"checkstringex65details", errorTexts(error ? parser.errors : parser.warnings).view());
  setIntegerVariable(in, u"checkstringex65msgtype", error ? 16 : 8);
  return 0;
}

// 66: an sms: URI; "checkstringex66details" gets what is wrong.
uint64_t smsUri(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  ErrorInfo errors;
  if (values::checkSmsUri(text->c_str(), &errors)) return 1;
  setTextVariable(in, u"checkstringex66details", errorTexts(errors).view());
  return 0;
}

constexpr StringCheckRow rows[] = {
    {39, emailAddress}, {44, refreshContent}, {45, cspMeta},  {46, cspHeader},
    {48, integrityMetadata}, {49, featurePolicy}, {65, telUri},      {66, smsUri},   {88, permissionsPolicy},
};

} // namespace

std::span<const StringCheckRow> policyHeaderChecks() { return rows; }

} // namespace checks
