#pragma once
// The numbered array checks of checkArray(): a test over the elements of an array value (as a rule the tokens of one
// attribute value that a program split into an array), with the findings of a failed test left in program variables
// named "checkarray" + number + suffix.
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StringArrayStore;
class VarStore;

namespace array_checks {

// The check numbers of checkArrayRP.
enum ArrayCheck : int32_t {
  repeatedValues = 1,         // no value twice (flags 1: compared case-sensitively)
  linkTypesForLink = 2,       // link types of a link element, dropped and rejected ones let through
  droppedLinkTypes = 3,       // no dropped link type
  rejectedLinkTypes = 4,      // no rejected link type
  strictLinkTypesForLink = 5, // link types of a link element
  strictHyperlinkTypes = 6,   // link types of an a or area element
  hyperlinkTypes = 7,         // link types of an a or area element, dropped and rejected ones let through
  sandboxKeywords = 8,        // sandbox keywords
  emailAddresses = 9,         // e-mail addresses
  acceptTokens = 10,          // accept tokens: wildcards, extensions, MIME types
  autofillTokens = 11,        // the autofill detail tokens for the current control
  reversedAndCount = 12,      // at most one "reversed" and one positive whole number
  numberList = 13,            // decimal numbers (flags 1 and 2: white space before and after allowed)
  freeList = 14,              // values of extraList
  strictFormLinkTypes = 15,   // link types of a form element
  formLinkTypes = 16,         // link types of a form element, dropped and rejected ones let through
};

// Runs check checkNumber over array: 1 passes, 0 fails. A value that is not an array records error 2006051203 and
// gives 0; a number outside 1 to 16 gives 0 and changes nothing. extraList is read by check 14 only (null accepts
// nothing).
int32_t checkArrayRP(InterpreterW &in, int64_t flags, int64_t checkNumber, const VarStore &array,
                     const StringArrayStore *extraList);

// Whether text is a link type of a and area elements (ignoring case).
bool isHyperlinkRelKeyword(const char16_t *text);

// The body of the generic keyword checkArray (flags, number, value [, text ...]); texts only for check 14.
void checkArray(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace array_checks
