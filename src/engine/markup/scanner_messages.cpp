/*
 * Holds the fixed data of the scanner's messages and hands it out by message. The enumerator's
 * value is the index into one constant table, so a lookup needs no search. That works only while
 * the table follows the order of the enumeration, which a compile-time check enforces. The
 * stray-'>' text has an accessor of its own that reads the same table.
 */
#include "engine/markup/scanner_messages.h"

#include "engine/core/core_ids.h"
#include "engine/markup/markup_ids.h"

namespace {

using M = ScannerMessage;

// A new scanner message needs its row at the same position as its enumerator. A null text means
// the wording is not kept here; the rows with number -1 all carry their own text.
constexpr ScannerMessageInfo messageTable[] = {
    {M::quoteInText, markupids::msgQuoteInText, 1, nullptr},
    {M::strayGreaterThan, markupids::msgGivenText, 2,
     u"Found an unescaped '>' character. If this character is part of a tag, then there is a missing '<' character. "
     u"To actually use a '>' character in the text portion of the document, consider using the entity reference "
     u"\"&gt;\" even though it's not required."},
    {M::lessThanInTag, markupids::msgLessThanInTag, 1, nullptr},
    {M::missingQuote, markupids::msgMissingQuote, 1, nullptr},
    {M::extraQuote, markupids::msgExtraQuote, 1, nullptr},
    {M::commentGreaterThan, markupids::msgCommentGreaterThan, 2, nullptr},
    {M::commentLessThan, markupids::msgCommentLessThan, 2, nullptr},
    {M::threeOrMoreQuotes, -1, 1,
     u"Three or more consecutive quote characters were found. Should there only be one quote character here (or two "
     u"for an empty string)?"},
    {M::twoQuotesAtLineEnd, -1, 1,
     u"Two quote characters were found at the end of a line. Should there only be one quote character here?"},
    {M::twoQuotesBeforeSpace, -1, 1,
     u"Two quote characters followed by a space character was found. Should there only be one quote character "
     u"here?"},
    {M::twoQuotesBeforeGreaterThan, -1, 1,
     u"Two quote characters followed by '>' was found. Should there only be one quote character here?"},
    {M::quoteSpansLines, coreids::caseQuoteSpansLines, 2, nullptr},
    {M::mivaMacroAtLineEnd, markupids::msgMivaMacroAtLineEnd, 1, nullptr},
    {M::endInQuotes, markupids::msgEndInQuotes, 1, nullptr},
    {M::endInCData, markupids::msgEndInCData, 1, nullptr},
    {M::endInPhpBlock, markupids::idEndInPhpBlock, 4,
     u"Reached the end of the document before the closing tag ('?>') for a PHP block. This is OK and can even be "
     u"good practice in order to avoid unwanted whitespace at the end of files."},
    {M::endInTag, markupids::msgEndInTag, 1, nullptr},
};

// True when the table has one entry per scanner message, each in the place of its message.
constexpr bool entriesInPlace() {
  constexpr size_t size = sizeof(messageTable) / sizeof(messageTable[0]);
  // Relies on endInTag being the last enumerator: its value is 16, so 17 rows are expected. An
  // enumerator added after it would escape this count.
  if (size != static_cast<size_t>(M::endInTag) + 1) return false;
  // The count alone would not notice two swapped rows, so each row's message is compared with its
  // index.
  for (size_t i = 0; i < size; ++i)
    if (static_cast<size_t>(messageTable[i].message) != i) return false;
  return true;
}
static_assert(entriesInPlace(), "one entry per scanner message, each in the place of its message");

} // namespace

// The message must be one of the enumerators, as it indexes the table directly. The returned
// reference stays valid for the whole run because the table is static.
const ScannerMessageInfo &scannerMessageInfo(ScannerMessage message) {
  return messageTable[static_cast<size_t>(message)];
}

// Returns the table's text as it stands; no count or prefix is added here.
const char16_t *strayGreaterThanText() { return scannerMessageInfo(M::strayGreaterThan).text; }
