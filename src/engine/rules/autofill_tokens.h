#pragma once
// Check 11 of checkArray(): the autofill detail tokens of an autocomplete attribute, split into an array (an optional
// "section-" name, an optional "shipping" or "billing", then a field name, or a contact type and a contact field
// name). The engine's array checks and the editor's build of the rule language run this one body; the engine adds
// its test of whether the field name suits the current control, which needs the validated document.
#include <cstdint>
#include <string_view>

class InterpreterW;
class StrStore;
class VarStore;

namespace autofill_tokens {

inline constexpr int64_t autofillTokensCheck = 11;

// Appends a finding to the check's errors, behind earlier ones with "; ".
void addAutofillError(StrStore &errors, const StrStore &text);

// Tests whether fieldName suits the element whose attribute the tokens came from, adding a finding to errors when
// not (addAutofillError).
using ControlTest = void (*)(InterpreterW &in, std::u16string_view fieldName, StrStore &errors);

// 1 when the tokens are well formed (and controlTest, when given, found nothing); else 0 with the findings in
// "checkarray11details". When no token error ends the check early, "checkarray11narrowfield" is set to 1 when one
// of the tokens is a field name of a part of a name or an address line, else 0.
int32_t checkAutofillTokens(InterpreterW &in, const VarStore &array, ControlTest controlTest);

} // namespace autofill_tokens
