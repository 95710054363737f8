#pragma once
// The catalogues of the engine's two message builders: by number, the type, the ending, the category, the message
// id, the informational note and the text template of each case. The texts are the system's own and are kept here
// in one place, next to their numbers; the builders (numbered_messages.cpp, second_messages.cpp) add what a text
// needs beyond its template.
//
// A template is copied as it is except for these fields: {1}, {2}, {3} the argument texts, {n} the count, {e} the
// configuration's display name of the entry at position {n} (tags, attributes or values by the case). A case whose
// text is null builds its text in code.
#include <cstdint>

// How a case of printError ends.
enum class MessageEnding : uint8_t {
  plain,  // finishing only
  note,   // the WCAG parsing-problem message first (ValEngine::addParsingProblemMessage)
  forced, // the message passes filters and limits (state bit 4)
  css,    // source CSS, message flag bit 1 and the entry's category
};

struct NumberedMessage {
  int32_t number;
  int8_t type;           // 1 error, 2 warning, 3 comment, 4 message
  MessageEnding ending;
  int8_t category;       // the category number of the message (0: none)
  int8_t entryTable;     // the configuration table of {e} (CfgStore::tableTags ...); -1 none
  int16_t infoNote;      // the engine's informational note added first (reportNote, message_report.h); 0 none
  int32_t msgid;         // -1 none
  const char16_t *text;  // the template, or null (built by the case)
  const char16_t *hint;  // appended as a word with extended information on; null none
  const char16_t *visit; // the reference page of the "Visit ..." sentence (extended information); null none
};

// The case of printError for a number, or null for a number it does not know. An index, not a search.
const NumberedMessage *findNumberedMessage(int32_t number);
// The case of printMessage for a number, or null.
const NumberedMessage *findSecondMessage(int32_t number);

// Texts that several cases share.
namespace messagetexts {
extern const char16_t *const xhtmlNote;
extern const char16_t *const xhtmlPolyglotNote;
extern const char16_t *const removeOrCorrect;
extern const char16_t *const attributeSelectorSyntax;
extern const char16_t *const keyframeSelectorSyntax;
} // namespace messagetexts
