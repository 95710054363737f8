// The attribute value quoter: one scan over the whole document text.
#include "engine/tools/quote_values.h"

#include <string_view>

#include "engine/tools/raw_text.h"

namespace tools {

namespace {

// Scans the text once as a small state machine and rewrites the value after an '=' that stands
// directly in a tag. The variable place says what kind of text the position is in; comments,
// declarations, server blocks and raw text are only stepped over until their end. Unchanged text
// is not copied as it is passed: copied marks how far the output has caught up, and the stretch
// behind it is appended when the next value is rewritten or the scan ends.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }

// The element name of a tag that begins at position: up to white space, '/', '>' or the end of the text.
std::u16string_view tagNameAt(std::u16string_view text, size_t position) {
  size_t end = position;
  while (end < text.size() && !isBlank(text[end]) && text[end] != u'/' && text[end] != u'>') ++end;
  return text.substr(position, end - position);
}

size_t skipBlanks(std::u16string_view text, size_t position) {
  while (position < text.size() && isBlank(text[position])) ++position;
  return position;
}

enum class Place { outside, comment, serverBlock, declaration, rawText, tag };

} // namespace

std::u16string quoteAttributeValuesInText(std::u16string_view text, QuoteEvent *event, int64_t &changes) {
  changes = 0;
  std::u16string out;
  out.reserve(text.size() + text.size() / 8);
  size_t copied = 0; // text before this position is in out
  Place place = Place::outside;
  // Server blocks occur both in text and inside tags, so the place to return to is stored; without
  // it an attribute after a block in a tag would be read as plain text and stay unquoted.
  Place afterServerBlock = Place::outside;
  char16_t serverClose = 0;
  std::u16string_view rawEnd; // the end tag's name of a raw-text element
  std::u16string_view tagRawEnd;
  size_t i = 0;
  const size_t end = text.size();
  while (i < end) {
    const char16_t c = text[i];
    const char16_t n = i + 1 < end ? text[i + 1] : u'\0';
    switch (place) {
    case Place::outside:
      if (c != u'<') {
        ++i;
      } else if (text.substr(i + 1).starts_with(u"!--")) {
        place = Place::comment;
        i += 4;
      } else if (n == u'?' || n == u'%') {
        place = Place::serverBlock;
        afterServerBlock = Place::outside;
        serverClose = n;
        i += 2;
      } else if (n == u'!') {
        place = Place::declaration;
        i += 2;
      } else {
        place = Place::tag;
        i = skipBlanks(text, i + 1);
        // The name stops at '/', so an end tag yields an empty name, which matches no element: its
        // '>' then leads back outside, not into raw text.
        tagRawEnd = rawTextElement(tagNameAt(text, i));
      }
      break;
    case Place::comment:
      if (c == u'-' && n == u'-') {
        // White space between the two dashes and '>' is accepted, so "-- >" closes a comment too.
        const size_t after = skipBlanks(text, i + 2);
        if (after < end && text[after] == u'>') {
          place = Place::outside;
          i = after + 1;
          break;
        }
      }
      ++i;
      break;
    case Place::serverBlock:
      if (c == serverClose && n == u'>') {
        place = afterServerBlock;
        i += 2;
      } else {
        ++i;
      }
      break;
    case Place::declaration:
      if (c == u'>') place = Place::outside;
      ++i;
      break;
    case Place::rawText:
      // For plaintext endsRawText is false at each '<', so the scan stays in this place to the end
      // and the rest is copied as it stands.
      if (c == u'<' && endsRawText(text, i, rawEnd)) {
        place = Place::outside; // the end tag is read as a tag from its '<'
        break;
      }
      ++i;
      break;
    case Place::tag:
      if (c == u'<' && (n == u'?' || n == u'%')) {
        place = Place::serverBlock;
        afterServerBlock = Place::tag;
        serverClose = n;
        i += 2;
      } else if (c == u'>') {
        if (tagRawEnd.empty() || text[i - 1] == u'/') { // "/>" closes the element at once
          place = Place::outside;
        } else {
          place = Place::rawText;
          rawEnd = tagRawEnd;
        }
        ++i;
      } else if (c == u'=') {
        const size_t start = skipBlanks(text, i + 1);
        // Only white space follows the '=': no value is made up, and the final append copies the
        // tail unchanged.
        if (start >= end) {
          i = end;
          break;
        }
        // Copies through the '=' itself; the next copy starts after the value, so white space
        // between the two is dropped. That alone is not counted: a= "b" becomes a="b" and changes
        // keeps its number.
        out.append(text.substr(copied, i + 1 - copied));
        std::u16string value;
        std::u16string quote;
        std::u16string_view old;
        size_t next;
        const char16_t first = text[start];
        if (first == u'"' || first == u'\'') {
          quote.assign(1, first);
          const size_t close = text.find(first, start + 1);
          if (close == std::u16string_view::npos) {
            value.assign(text.substr(start + 1));
            old = text.substr(start + 1);
            next = end;
          } else {
            value.assign(text.substr(start + 1, close - start - 1));
            old = text.substr(start, close + 1 - start);
            next = close + 1;
          }
        } else {
          quote = u"\"";
          size_t stop = start;
          while (stop < end && !isBlank(text[stop]) && text[stop] != u'>') ++stop;
          // With b=/ directly before '>', stop moves back onto start: the value is empty and the
          // output is b="" followed by the slash.
          if (stop > start && text[stop - 1] == u'/') {
            const size_t after = skipBlanks(text, stop);
            if (after < end && text[after] == u'>') --stop; // "x/>": the slash belongs to the tag
          }
          value.assign(text.substr(start, stop - start));
          old = text.substr(start, stop - start);
          next = stop;
          if (value.find(u'"') != std::u16string::npos) quote = u"'";
        }
        if (event) event->run(value, quote);
        std::u16string replaced = quote.empty() ? value : quote + value + quote;
        if (replaced != old) ++changes;
        out.append(replaced);
        copied = next;
        i = next;
      } else {
        ++i;
      }
      break;
    }
  }
  if (copied < end) out.append(text.substr(copied));
  return out;
}

} // namespace tools
