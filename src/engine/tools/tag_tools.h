#pragma once
// The case converter and the tag remover of the line tools: each takes one line and the state that the previous
// line left.
#include <cstdint>
#include <string>

#include "engine/tools/raw_text.h"

namespace tools {

// The case converter's state, carried from line to line ('x': no quote, no server block).
struct CaseConversionState {
  char16_t quote = u'x';
  char16_t serverClose = u'x';
  bool inTag = false;
  bool inName = false; // in a tag, outside quotes
  bool inComment = false;
  bool inDeclaration = false;
  bool inServerBlock = false;
  bool changed = false; // some letter changed
  int32_t mode = 0;     // the job type: 2 upper case, anything else lower case
  RawTextTracker rawText;
};

// Converts the letters of the line that stand in tags outside quotes (element and attribute names, unquoted
// values) to the state's case; comments, declarations, server blocks ("<?" or "<%" to the same character and
// ">", also inside tags and quotes) and the content of script, style, textarea and the other elements of
// raw_text.h stay. 0, or -1 on a state in a tag and a comment or declaration at once.
int32_t convertTagCase(CaseConversionState &state, std::u16string &line);

// The tag remover's state.
struct TagStripState {
  char16_t quote = u'x';
  bool inTag = false;
  bool inComment = false;
  bool stripped = false; // something was removed
  bool breakPending = false; // a removed tag separates words: a space goes before the next character kept
  RawTextTracker rawText;
  char16_t name[12] = {};   // the current tag's name (lower case, as far as it fits)
  uint8_t nameLength = 0;
  bool nameOpen = false;    // the name is still being read
};

// Removes from the line every tag (from '<' to the '>' outside its quoted values) and every comment, and the part
// of either that lies on this line when it spans lines. The content of script and style is code, not text: it goes
// with its tags; that of textarea and the other elements of raw_text.h stays whole. A removed tag of an element that
// breaks the text (br, p, div, li, a table cell, a heading ...) between two characters that are not white space
// leaves one space, so that the words on either side stay apart.
void stripTagsFromLine(TagStripState &state, std::u16string &line);

} // namespace tools
