#pragma once
// The attribute value quoter (job type 11).
#include <cstdint>
#include <string>

namespace tools {

// Asks for the quoting of one value: value and quote are the value and its quote character, which the answer may
// change (an empty quote leaves the value unquoted).
class QuoteEvent {
public:
  virtual ~QuoteEvent() = default;
  virtual void run(std::u16string &value, std::u16string &quote) = 0;
};

// The text with every attribute value of its tags in quotes: unquoted values get double quotes (single quotes
// when they hold a double quote), the blank after '=' goes; comments, declarations, server blocks and the content
// of script, style, textarea and the other elements of raw_text.h stay. event (may be null) decides each value's
// quoting. changes receives the number of values whose text changed.
std::u16string quoteAttributeValuesInText(std::u16string_view text, QuoteEvent *event, int64_t &changes);

} // namespace tools
