#pragma once
// The checkers of web security policy texts: Content-Security-Policy (from a header or a meta element),
// Feature-Policy and Permissions-Policy (header form, and the allow attribute of frames). A checker never adds a
// message: it describes every problem in one finding text and fills the caller's details value, then answers
// whether the text had no finding at all (warnings included).
//
// The details value is reset to undefined first. Afterwards it holds, when there were findings, the members
// "checkmsgtext" (the findings in the order found, joined by ", ") and "checkmsgtype" (16 when one of them is an
// error, else 8); a CSP that is not empty also has "directiveset", one member per directive name met (named as
// written, in the order met, each undefined), added before the others. Findings quote the policy text as written.
// Repeated names and values are found through hashed sets, so a policy costs time in proportion to its length.
// A checker runs whole in its constructor and reads the caller's text in place, so that text must not be held by the
// details value (which is reset first).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/str_store.h"

class VarStore;

namespace values {

// The findings of one check and what they make of the details value.
class PolicyFindings {
public:
  int64_t errorCount = 0;
  int64_t findingCount = 0; // every finding; the text lists the first listedItems and says how many more
  StrStore findingText;

  void addError(const StrStore &finding);
  void addWarning(const StrStore &finding);
  // Stores "checkmsgtext" and "checkmsgtype" when there are findings (the text's block moves into the member); answers
  // whether there were none.
  bool finish(VarStore *details);
};

// Mode bit 0: the policy was delivered by a meta element (checkCspPolicyValue: 1 from a meta element, 2 a header).
class CspPolicyChecker {
public:
  CspPolicyChecker(VarStore *details, const StrStore &text, int32_t mode);
  bool valid = false;

private:
  void checkCspDirectives();
  void checkCspValueCharacters();
  void checkCspSourceList();
  void checkCspValueCounts();
  void checkCspDirectiveKeywords();

  std::vector<std::u16string_view> tokens; // the value tokens of the directive being examined
  VarStore *details;                       // not owned
  std::u16string_view name;                // the directive name as written
  int directive = -1;                      // its row of the directive table, -1 for an unknown name
  std::u16string_view policy;              // the trimmed text, a view into the caller's
  PolicyFindings findings;
  std::u16string_view remainder;           // the text after the character that ended the name
  int32_t mode;
  int32_t directiveClass = 0;              // 1 source list, 2 frame-ancestors, 0 any other
};

// Mode bit 0: the text is a comma-separated list of policies.
class FeaturePolicyChecker {
public:
  FeaturePolicyChecker(VarStore *details, const StrStore &text, int32_t mode);
  bool valid = false;

private:
  void checkFeaturePolicyList();
  void checkFeaturePolicy(std::u16string_view policyText);

  VarStore *details;
  std::u16string_view policy; // the trimmed text, a view into the caller's
  PolicyFindings findings;
  int32_t mode;
};

// Mode bit 0: the header form (a dictionary of name=(list) members separated by commas); without it the allow
// attribute form (names and white-space-separated values, directives separated by ';').
class PermissionsPolicyChecker {
public:
  PermissionsPolicyChecker(VarStore *details, const StrStore &text, int32_t mode);
  bool valid = false;

private:
  void checkPermissionsPolicyList();
  void checkPermissionsPolicy(std::u16string_view policyText);
  void checkAllowList(std::u16string_view name, const std::vector<std::u16string_view> &values);

  VarStore *details;
  std::u16string_view policy; // the trimmed text, a view into the caller's
  PolicyFindings findings;
  int32_t mode;
};

// The entries of the numbered string checks: each runs its checker and answers its validity flag.
bool checkCspPolicyValue(VarStore *details, const StrStore &text, int32_t mode);
bool checkFeaturePolicyValue(VarStore *details, const StrStore &text, int32_t mode);
bool checkPermissionsPolicyValue(VarStore *details, const StrStore &text, int32_t mode);

} // namespace values
