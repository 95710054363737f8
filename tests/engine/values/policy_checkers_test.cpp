// The policy checkers as the string checks call them: the validity flag and the details value's members.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "engine/values/policy_checkers.h"

namespace {

using namespace values;

// Runs policy strings through the content security, feature and permissions policy checkers and
// compares the verdict and the recorded findings with tables. A row picks a checker and its mode
// through Policy; check() makes the call and flattens the details value into an Outcome, which
// checkCases() compares field by field. A row that expects findings must also be reported as not
// valid, so the tables need no column for the verdict. Tests that look at the directive set or
// pass no details value call the checker directly. Each call gets a new details value, so no row
// depends on the one before it.
enum class Policy { cspMeta, cspHeader, feature, featureList, permissionsHeader, permissionsAttribute };

// Owns copies of what was read, because the details value is local to check() and ends with it. A
// missing text and an empty one look the same here, and so do a missing type and a type of 0; the
// undefined flag is what separates "nothing recorded" from "recorded without these members".
struct Outcome {
  bool valid;
  std::u16string text; // "checkmsgtext", empty when missing
  int64_t type;        // "checkmsgtype", 0 when missing
  bool undefined;      // the details value stayed undefined
};

// Gives null both for a value that is not an array and for a name the array lacks, so callers need
// one test for the two. The name search yields a key, and the key's index is the position of the
// value in the same array. The pointer refers into details and must not be used after details has
// ended.
const VarStore *member(const VarStore &details, const char16_t *name) {
  if (!details.isArray()) return nullptr;
  const VarStoreKey *key = details.array->findName(name);
  return key ? details.array->at(key->index()) : nullptr;
}

// Maps each Policy enumerator to one checker and the number passed as its third argument. The
// numbers belong to the checker they are passed to: 1 is the meta form for checkCspPolicyValue,
// the comma-separated list form for checkFeaturePolicyValue and the header form for
// checkPermissionsPolicyValue.
Outcome check(Policy policy, const char16_t *text) {
  VarStore details;
  // The value starts as a string so that a checker which leaves it alone is noticed. The undefined
  // flag below can only become true when the checker has cleared this string.
  details.setString(u"left over");
  const StrStore value(text);
  // An enumerator added without a case of its own would leave this false, so rows that expect no
  // findings would fail instead of reading an unset variable.
  bool valid = false;
  switch (policy) {
  case Policy::cspMeta: valid = checkCspPolicyValue(&details, value, 1); break;
  case Policy::cspHeader: valid = checkCspPolicyValue(&details, value, 2); break;
  case Policy::feature: valid = checkFeaturePolicyValue(&details, value, 0); break;
  case Policy::featureList: valid = checkFeaturePolicyValue(&details, value, 1); break;
  case Policy::permissionsHeader: valid = checkPermissionsPolicyValue(&details, value, 1); break;
  case Policy::permissionsAttribute: valid = checkPermissionsPolicyValue(&details, value, 0); break;
  }
  // The empty text and the 0 are the defaults for missing members; the two lines below overwrite
  // them only when the member is there.
  Outcome outcome{valid, u"", 0, details.type == VarStore::typeUndefined};
  if (const VarStore *t = member(details, u"checkmsgtext")) outcome.text = std::u16string(t->stringView());
  if (const VarStore *t = member(details, u"checkmsgtype")) outcome.type = t->toInt();
  return outcome;
}

// One row of a table. All findings for the text are expected as one string, joined by ", " in the
// order they are reported. The single type covers the whole string: a duplicate alone gives 8, but
// in "camera a b A B" it comes together with origins lacking a scheme and the type is 16.
struct Case {
  Policy policy;
  const char16_t *text;
  const char16_t *findings; // empty: none
  int64_t type;
};

// Takes a pointer and a count because the tables differ in length. The checks are EXPECTs, so a
// failing row does not hide the rows after it, and the index in the message tells which row it
// was.
void checkCases(const Case *cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const Case &c = cases[i];
    const Outcome outcome = check(c.policy, c.text);
    EXPECT_EQ(outcome.text, std::u16string(c.findings)) << "case " << i;
    EXPECT_EQ(outcome.type, c.type) << "case " << i;
    // The expected verdict is derived from the findings: an empty string means valid. Findings of
    // type 8 make the value invalid just as those of type 16 do. A row without findings must hold
    // u"" and not null, since the first character is read here.
    EXPECT_EQ(outcome.valid, c.findings[0] == 0) << "case " << i;
  }
}

// Separators alone pass, while blank text counts as having no directives. A repeated directive is
// reported once and its values are not examined, so the 'bogus' in the second script-src adds no
// finding. Source expressions are compared by case ("A a" passes), but the values of
// require-sri-for are not, and a duplicate is quoted in its first spelling: "Style", not "style".
TEST(CspPolicy, DirectivesAndTheirValues) {
  // For 'sha256-abc' the base64 part is "abc", 3 characters and so no multiple of 4. "a$cd" has
  // the right length but a character outside the alphabet, and "YWJjZA==" with 8 characters
  // passes. One space after a directive name is taken as the separator, so two spaces before "a
  // b" leave the quoted value " a  b" with its leading space.
  const Case cases[] = {
      {Policy::cspHeader, u"  ", u"no directives found", 8},
      {Policy::cspHeader, u" ; ;; ", u"", 0},
      {Policy::cspHeader, u"default-src 'self'; img-src https://a.example data:", u"", 0},
      {Policy::cspHeader, u"script-src 'self'; script-src 'bogus'",
       u"multiple directives named \"script-src\" (user agents will ignore all but the first)", 16},
      {Policy::cspHeader, u"script-src 'self'; SCRIPT-SRC 'self'", u"", 0}, // names are kept as written
      {Policy::cspHeader, u"script-src 'self' 'none' 'bogus'",
       u"directive \"script-src\" uses keyword \"'none'\" where it cannot be used", 16},
      {Policy::cspHeader, u"script-src 'none'", u"", 0},
      {Policy::cspHeader, u"sandbox 'none'", u"directive \"sandbox\" has an invalid value \"'none'\"", 16},
      {Policy::cspHeader, u"sandbox allow-forms ALLOW-SCRIPTS", u"", 0},
      {Policy::cspHeader, u"script-src 'sha256-abc'",
       u"directive \"script-src\" has base64-value error in \"'sha256-*'\" expression (base64 string length is 3 but "
       u"it must be a multiple of 4)",
       16},
      {Policy::cspHeader, u"script-src 'NONCE-a$cd'",
       u"directive \"script-src\" has base64-value error in \"'NONCE-*'\" expression (invalid base64 string)", 16},
      {Policy::cspHeader, u"script-src 'nonce-' 'sha512-YWJjZA=='", u"", 0},
      {Policy::cspHeader, u"frame-ancestors 'none' 'self'",
       u"directive \"frame-ancestors\" has invalid value \"'none'\"", 16},
      {Policy::cspMeta, u"report-uri",
       u"directive \"report-uri\" is ignored (not supported) when set with a meta tag, directive \"report-uri\" is "
       u"deprecated in favor of \"report-to\", directive \"report-uri\" is missing a value",
       16},
      {Policy::cspHeader, u"script-src, 'self'",
       u"directive \"script-src,\" is unrecognized (try \"script-src\" without the ',' character)", 16},
      {Policy::cspHeader, u"bogus-src x", u"directive \"bogus-src\" is unrecognized", 16},
      {Policy::cspHeader, u"upgrade-insecure-requests  a  b",
       u"directive \"upgrade-insecure-requests\" has the value \" a  b\" when the directive should be used without "
       u"any values",
       16},
      {Policy::cspHeader, u"webrtc allow",
       u"directive \"webrtc\" has an invalid value \"allow\" (use \"'allow'\" or \"'block'\")", 16},
      {Policy::cspHeader, u"webrtc 'allow' 'block'", u"directive \"webrtc\" must have one (and only one) value/token",
       16},
      {Policy::cspHeader, u"img-src", u"directive \"img-src\" is missing a source-list", 16},
      {Policy::cspHeader, u"img-src a b a c b",
       u"directive \"img-src\" contains duplicate source-expressions: \"a\" and \"b\"", 8},
      {Policy::cspHeader, u"img-src A a", u"", 0},
      {Policy::cspHeader, u"require-sri-for script Style style SCRIPT x",
       u"directive \"require-sri-for\" is obsolete and has no support, directive \"require-sri-for\" contains "
       u"duplicate case-insensitive value(s): \"script\" and \"Style\"",
       16},
      {Policy::cspHeader, u"img-src a\u00e9",
       u"directive \"img-src\" has a value that contains an invalid character (valid characters are %x21-%x7E "
       u"except ';' and ',')",
       16},
      {Policy::cspHeader, u"style-src 'self' 'unsafe-inline' 'bogus'",
       u"directive \"style-src\" has unrecognized keyword \"'bogus'\"", 8},
      {Policy::cspHeader, u"prefetch-src x; trusted-types y",
       u"directive \"prefetch-src\" is obsolete/deprecated and may have limited or no support, directive "
       u"\"trusted-types\" is experimental and may have limited or no support",
       8},
      // The text is read trimmed: the remainder quoted ends where the policy's white space begins.
      {Policy::cspMeta, u"\t block-all-mixed-content  x \n",
       u"directive \"block-all-mixed-content\" is obsolete/deprecated and may have limited or no support, directive "
       u"\"block-all-mixed-content\" has the value \" x\" when the directive should be used without any values",
       16},
  };
  // std::size needs the array itself; inside checkCases only a pointer is left and the length
  // could no longer be found.
  checkCases(cases, std::size(cases));
}

TEST(CspPolicy, LongTokensAreShortenedInFindings) {
  // The token is 72 characters long: 70 letters and two quotes. The finding keeps the first 61,
  // which are the opening quote and 60 letters, and puts "..." in place of the rest, so the
  // token's own closing quote is missing from the expected text.
  const std::u16string token = u"'" + std::u16string(70, u'k') + u"'";
  // The joined string is a temporary that lives until the end of this statement, long enough for
  // the call; the outcome holds its own copy of the text.
  const Outcome outcome = check(Policy::cspHeader, (u"img-src " + token).c_str());
  EXPECT_EQ(outcome.text, u"directive \"img-src\" has unrecognized keyword \"'" + std::u16string(60, u'k') + u"...\"");
}

TEST(CspPolicy, ManyFindingsListTenInOrderAndCountTheRest) {
  // Of thousands of findings the first ten are joined by ", ", in the order of the directives, and the rest counted,
  // in every policy form.
  std::u16string policy, expected;
  // Each name is different, x-d0 to x-d2999, so no finding about duplicates mixes in and each
  // directive contributes exactly one finding.
  for (int i = 0; i < 3000; ++i) {
    std::u16string name = u"x-d";
    // std::to_string gives narrow characters, which are widened one at a time; digits keep their
    // value in UTF-16.
    for (const char digit : std::to_string(i)) name += static_cast<char16_t>(digit);
    policy += name + u" 'self'; ";
    // The policy goes on growing to 3000 directives, but only the first ten, 0 to 9, go into the
    // expected text.
    if (i >= 10) continue;
    if (i) expected += u", ";
    expected += u"directive \"" + name + u"\" is unrecognized";
  }
  // 3000 findings less the 10 listed leaves 2990.
  expected += u" (2990 more, not listed)";
  for (const Policy form : {Policy::cspMeta, Policy::cspHeader}) {
    const Outcome outcome = check(form, policy.c_str());
    EXPECT_FALSE(outcome.valid);
    EXPECT_EQ(outcome.text, expected);
  }
}

// The directive set is recorded whether or not there are findings, under the names as written.
// Names that differ only in case are separate entries, in the order of the policy.
TEST(CspPolicy, DirectiveSetNamesEveryDirectiveOnce) {
  VarStore details;
  EXPECT_TRUE(checkCspPolicyValue(&details, StrStore(u"img-src a; Img-Src b"), 2));
  ASSERT_TRUE(details.isArray());
  EXPECT_EQ(details.array->nameCount(), 1u); // "directiveset" alone
  const VarStore *set = member(details, u"directiveset");
  // These checks stop the test on failure, because the lines below go through the pointer and read
  // the names at 0 and 1.
  ASSERT_TRUE(set && set->isArray());
  ASSERT_EQ(set->array->nameCount(), 2u);
  EXPECT_EQ(set->array->nameAt(0).nameView(), u"img-src");
  EXPECT_EQ(set->array->nameAt(1).nameView(), u"Img-Src");
  // The duplicate has to be found without a details value to keep the names in.
  EXPECT_FALSE(checkCspPolicyValue(nullptr, StrStore(u"a; a"), 2)); // no details value: the answer alone

  // A set of many names is searched by name after the check as during it.
  std::u16string policy;
  // Builds 26 directives, x-a to x-z, each with the value "a" and no space after the semicolon.
  for (char16_t c = u'a'; c <= u'z'; ++c) policy += u"x-" + std::u16string(1, c) + u" a;";
  VarStore many;
  // The answer is false because these names are unrecognized, yet they must still be entered in
  // the set, which the loop below relies on.
  EXPECT_FALSE(checkCspPolicyValue(&many, StrStore(policy.c_str()), 2));
  const VarStore *manySet = member(many, u"directiveset");
  ASSERT_TRUE(manySet && manySet->isArray());
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    const VarStoreKey *key = manySet->array->findName(u"x-" + std::u16string(1, c));
    ASSERT_NE(key, nullptr) << static_cast<char>(c);
    // Positions follow the order of the policy, so x-a is at 0, x-c at 2 and x-z at 25.
    EXPECT_EQ(key->index(), c - u'a');
  }
}

// Unlike the content security policy, this form treats a semicolon at the end as a missing
// directive. A feature without an allow-list is accepted. Allow-list values are compared ignoring
// case, so 'SELF' and 'self' are duplicates and the first spelling is quoted.
TEST(FeaturePolicy, FeaturesAndAllowLists) {
  // For "camera a b A B" the duplicates are named once, in front, and then each of the four values
  // gets its own finding about the scheme. A comma is taken for a mistyped semicolon in the single
  // form, but separates whole policies in the list form, where ",," leaves an empty policy between
  // the two commas.
  const Case cases[] = {
      {Policy::feature, u"", u"no directives found", 8},
      {Policy::feature, u"camera 'self'; geolocation *", u"", 0},
      {Policy::feature, u"camera 'self';", u"missing policy directive where one is expected", 16},
      {Policy::feature, u"camera *", u"", 0},
      {Policy::feature, u"camera", u"", 0},
      {Policy::feature, u"camera * 'self'",
       u"the allow-list for \"camera\" uses * (enable for all origins) along with other values when * must be used "
       u"alone",
       16},
      {Policy::feature, u"camera 'none' https://a.example",
       u"the allow-list for \"camera\" uses 'none' (disable for all origins) along with other values when 'none' must "
       u"be used alone",
       16},
      {Policy::feature, u"camera 'SELF' 'self'", u"the allow-list for \"camera\" contains a duplicate value: \"'SELF'\"", 8},
      {Policy::feature, u"camera a b A B",
       u"the allow-list for \"camera\" contains duplicate values: \"a\" and \"b\", the origin \"a\" does not contain a "
       u"scheme followed by \"://\", the origin \"b\" does not contain a scheme followed by \"://\", the origin \"A\" "
       u"does not contain a scheme followed by \"://\", the origin \"B\" does not contain a scheme followed by "
       u"\"://\"",
       16},
      {Policy::feature, u"camera , x", u"probable use of a comma where a semicolon should be used instead", 16},
      {Policy::feature, u"camera https://a.example/*",
       u"the allow-list for \"camera\" contains a value that uses a character (*) that MUST NOT be used "
       u"(percent-encode these characters)",
       16},
      {Policy::feature, u"camera ftp://a.example",
       u"the origin \"ftp://a.example\" does not begin with http:// or https:// (ensure that this is correct)", 8},
      {Policy::feature, u"Wobble 'self'", u"unrecognized feature name/identifier \"Wobble\"", 8},
      {Policy::feature, u"=x", u"missing or invalid feature identifier where one is expected", 16},
      {Policy::featureList, u"camera 'self',, usb 'none'", u"missing feature policy where one is expected", 16},
  };
  checkCases(cases, std::size(cases));
}

// The two forms have different grammars. The header form wants name=(...) with double-quoted
// origins and bare keywords, and separates directives by commas; a lone * may stand without
// parentheses, while a lone self may not. The attribute form wants a list separated by spaces,
// with keywords in single quotes and bare origins, and separates directives by semicolons.
TEST(PermissionsPolicy, HeaderAndAttributeForms) {
  // "camera;;" gives the same finding twice: once for the gap between the semicolons and once for
  // the end after the second. A "-" is read as a directive name and is merely unrecognized, type
  // 8, whereas "(x)" does not begin with a name at all and gives 16.
  const Case cases[] = {
      {Policy::permissionsHeader, u"", u"no policy directives found", 8},
      {Policy::permissionsHeader, u"camera=(), geolocation=*", u"", 0},
      {Policy::permissionsHeader, u"camera=(self \"https://a.example\")", u"", 0},
      {Policy::permissionsHeader, u"camera=self",
       u"missing '(' to start allow list for policy directive \"camera=\"", 16},
      {Policy::permissionsHeader, u"camera=(https://a.example)",
       u"expected origin \"https://a.example\" to be quoted", 16},
      {Policy::permissionsHeader, u"camera", u"missing '=' after policy directive \"camera\"", 16},
      {Policy::permissionsHeader, u"camera=(self", u"missing ')' to end allow list for policy directive \"camera\"",
       16},
      {Policy::permissionsHeader, u"camera=(), , usb=()", u"missing permission policy where one is expected", 16},
      {Policy::permissionsHeader, u"vr=(), wobble=()",
       u"obsolete/deprecated policy directive \"vr\", unrecognized policy directive \"wobble\"", 8},
      {Policy::permissionsHeader, u"camera=(* self)",
       u"the allow-list for \"camera\" uses * (enable for all origins) along with other values when * must be used "
       u"alone",
       16},
      {Policy::permissionsHeader, u"camera=(\"a.example\")",
       u"the origin \"a.example\" does not contain a scheme followed by \"://\" (i.e. http:// or https://)", 16},
      {Policy::permissionsAttribute, u"camera 'self' https://a.example; fullscreen 'src'", u"", 0},
      {Policy::permissionsAttribute, u"camera https://a.example, https://b.example",
       u"probable use of a comma where a semicolon should be used instead", 16},
      {Policy::permissionsAttribute, u"camera 'any'",
       u"the allow-list for \"camera\" contains 'any' but expected 'none', 'self', 'src'", 16},
      {Policy::permissionsAttribute, u"camera;;", u"missing policy directive where one is expected, missing policy "
                                                  u"directive where one is expected", 16},
      {Policy::permissionsAttribute, u"-", u"unrecognized policy directive \"-\"", 8},
      {Policy::permissionsAttribute, u"(x)", u"missing or invalid policy directive where one is expected", 16},
  };
  checkCases(cases, std::size(cases));
}

// Relies on check() handing over a string: undefined here means the checker cleared the value and
// then had nothing to record.
TEST(PolicyDetails, StayUndefinedWithoutFindings) {
  EXPECT_TRUE(check(Policy::feature, u"camera 'self'").undefined);
  EXPECT_TRUE(check(Policy::permissionsHeader, u"camera=()").undefined);
  EXPECT_FALSE(check(Policy::cspHeader, u"img-src 'self'").undefined); // the directive set
  // The semicolon at the end is a finding in this form, so the details value is filled in.
  EXPECT_FALSE(check(Policy::feature, u"camera;").undefined);
}

} // namespace
