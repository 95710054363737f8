#pragma once
// The elements whose content the markup tools pass over as text: the raw text elements (script, style, xmp,
// iframe, noembed, noframes), the escapable raw text elements (textarea, title), whose content is text up to their
// end tag, and plaintext, whose content runs to the end of the document. A '<' inside them starts no tag, so the
// tools change nothing there.
#include <cstdint>
#include <string_view>

namespace tools {

// The element's name as the table spells it (lower case) when name, ignoring ASCII case, is one of these elements;
// empty otherwise.
std::u16string_view rawTextElement(std::u16string_view name);

// Whether the '<' at position of text begins the end tag of element: "</", the name (ASCII case ignored), then white
// space, '/', '>' or the end of the text. Never for plaintext, which has no end.
bool endsRawText(std::u16string_view text, size_t position, std::u16string_view element);

// Follows one tag of a line tool, character by character, to tell whether its end begins the content of one of
// these elements, and then that content, to find its end tag. Its state carries over from line to line.
class RawTextTracker {
public:
  // Inside the content of such an element.
  bool inRawText() const { return !element_.empty(); }
  // The element whose content it is in (lower case); empty outside.
  std::u16string_view element() const { return element_; }
  // Inside the content: whether the '<' at position of line ends it (the tracker is then outside again).
  bool leavesAt(std::u16string_view line, size_t position);
  // A tag begins after its '<'.
  void tagBegins();
  // A character of the tag, after its '<' and before its '>', that stands outside its quoted values (a quote
  // itself included).
  void tagCharacter(char16_t c);
  // The line ends inside the tag: a name never runs on into the next line.
  void lineEnds() { nameOpen_ = false; }
  // The tag's '>': a start tag of such an element, not closed by "/>", begins its content.
  void tagEnds();

private:
  static constexpr uint8_t nameCapacity = 10; // longer than every name of the table
  std::u16string_view element_;
  char16_t name_[nameCapacity] = {};
  uint8_t nameLength_ = 0;
  bool nameOpen_ = false;
  bool nameTooLong_ = false;
  bool endTag_ = false;
  bool slashLast_ = false; // the last character that was no white space was '/'
};

} // namespace tools
