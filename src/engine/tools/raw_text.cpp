// The elements whose content the markup tools pass over as text, and the tracker of the line tools.
#include "engine/tools/raw_text.h"

#include "base/text_search.h"
#include "platform/text.h"

namespace tools {

namespace {

// Recognises the elements whose content is passed over as text, by two routes. Callers that hold
// the whole text use the two free functions; line tools feed the tracker, which gathers a tag's
// name between tagBegins and tagEnds, looks it up at the '>' and then stays in that content until
// leavesAt finds the end tag.
constexpr std::u16string_view plaintext = u"plaintext";
constexpr std::u16string_view rawTextElements[] = {u"script", u"style",  u"textarea", u"title", u"xmp",
                                                    u"iframe", u"noembed", u"noframes", plaintext};

} // namespace

// Returns the table's own entry, not the argument, so the result stays valid after the caller's
// name buffer is overwritten by the next tag.
std::u16string_view rawTextElement(std::u16string_view name) {
  for (std::u16string_view element : rawTextElements)
    if (viewEquals(name, element, true)) return element;
  return {};
}

bool endsRawText(std::u16string_view text, size_t position, std::u16string_view element) {
  if (element.empty() || element == plaintext) return false;
  if (text.size() < position + 2 || text[position] != u'<' || text[position + 1] != u'/') return false;
  const std::u16string_view rest = text.substr(position + 2);
  if (!viewBeginsWith(rest, element, true)) return false;
  if (rest.size() == element.size()) return true;
  const char16_t after = rest[element.size()];
  return u16::isHtmlSpace(after) || after == u'/' || after == u'>';
}

bool RawTextTracker::leavesAt(std::u16string_view line, size_t position) {
  if (!endsRawText(line, position, element_)) return false;
  element_ = {};
  return true;
}

void RawTextTracker::tagBegins() {
  nameLength_ = 0;
  nameOpen_ = true;
  nameTooLong_ = false;
  endTag_ = false;
  slashLast_ = false;
}

void RawTextTracker::tagCharacter(char16_t c) {
  const bool blank = u16::isHtmlSpace(c);
  if (!blank) slashLast_ = c == u'/';
  if (!nameOpen_) return;
  if (c == u'/' && nameLength_ == 0 && !endTag_) {
    // Only a '/' before the first letter marks an end tag; a later one, as in br/, ends the name.
    endTag_ = true;
  } else if (blank || c == u'/' || c == u'"' || c == u'\'') {
    nameOpen_ = false;
  } else if (nameLength_ < nameCapacity) {
    name_[nameLength_++] = c;
  } else {
    nameTooLong_ = true;
  }
}

void RawTextTracker::tagEnds() {
  nameOpen_ = false;
  // A name cut off at the buffer's capacity is rejected, not looked up by its first ten
  // characters.
  if (endTag_ || slashLast_ || nameTooLong_ || nameLength_ == 0) return;
  element_ = rawTextElement(std::u16string_view(name_, nameLength_));
}

} // namespace tools
