#pragma once
// The shared splitter of attribute values and program texts into lists of tokens or name=value properties: the body
// of the builtin dissect() and of the string and built-in checks that read property lists (integrity metadata,
// viewport and format-detection contents, accesskey and ID lists).
#include <cstdint>
#include <string_view>

class ErrorInfo;
class VarStore;

// Modes of checkDuplicateProperties.
enum propertyListMode_t : int32_t {
  propertiesAtAmpersand = 1, // name=value pieces cut at '&', empty pieces skipped
  tokensAtSpace = 2,         // string elements cut at ' ', empty pieces skipped
  tokensAtComma = 3,         // string elements cut at ',', every piece kept
  propertiesAtComma = 4,     // name=value pieces cut at ',', empty pieces skipped, each trimmed of white space
  propertiesAtSemicolon = 5, // the same cut at ';'
  oneProperty = 6,           // the whole text, trimmed, as one name=value piece
  tokensAtSeparator = 7,     // string elements cut at separator, every piece kept; separator 0 gives none
};

// Flag of checkDuplicateProperties: the longer wording of a repeated name.
inline constexpr int32_t propertyListLongWording = 1;

// Cuts text by mode into out. The token modes (2, 3, 7) make out an empty array and append the pieces as string
// elements. The name=value modes (1, 4, 5, 6) split each piece at its first '=' standing at position 1 or later into
// a name and a string value (other pieces: the whole piece is the name, the value undefined); a non-empty name makes
// out an array when it is not one and sets the member of that name, so a name given again keeps the later value.
// Such a repeat is also reported in errors (when given) as text without a number: "the \"NAME\" property was used
// more than once" (flags propertyListLongWording) or "\"NAME\" used more than once". Any other mode does nothing.
// Members are found by hash: the cost grows with the text, not with the square of its pieces.
void checkDuplicateProperties(VarStore &out, int32_t mode, char16_t separator, std::u16string_view text,
                              ErrorInfo *errors, int32_t flags);
