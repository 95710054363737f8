#pragma once
// The messages of a document's last validation as the editor keeps them: one EditorMessage per engine message, read
// once from the result handle by fileinfoclass::importMessages (result_import.cpp), and one MessageCategory per
// category name of the result. Both are owned by the document's fileinfoclass.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/int_store.h"

class fileinfoclass;

// Source bits of a message (engine field 15013).
namespace messagesource {
inline constexpr int32_t css = 0x1;
inline constexpr int32_t accessibility = 0x2;
} // namespace messagesource

// Message types (engine field 15000).
namespace messagetype {
inline constexpr int32_t error = 1;
inline constexpr int32_t warning = 2;
inline constexpr int32_t comment = 3;
inline constexpr int32_t message = 4;
} // namespace messagetype

struct EditorMessage {
  std::unique_ptr<std::vector<std::u16string>> keywordList; // made on first use
  std::unique_ptr<std::vector<std::u16string>> repeatList;
  std::unique_ptr<std::vector<std::u16string>> searchList;
  uint64_t keywordCursor = 0, repeatCursor = 0, searchCursor = 0;
  int32_t keywordDensity = -1;
  int32_t character = 0;
  int32_t length = 0;
  int32_t spare2 = -1;
  int32_t number = 0; // 1-based position in the engine's message list
  int32_t bookmarkNumber = -1;
  std::u16string text;
  int32_t type = 0;
  int32_t image = -1; // 0 error, 1 warning, 2 message, 3 comment, -1 other types
  int64_t line = 0;
  std::u16string typeName;
  std::u16string lineText; // the line in decimal when above 0, else empty
  fileinfoclass *owner = nullptr;
  std::u16string category;
  std::unique_ptr<std::u16string> extraText; // none when the engine gives none
  int32_t messageId = -1;
  int32_t value15005 = 0;
  int32_t value15014 = 0;
  int32_t source = 0;
  uint8_t notForced = 0;
  uint8_t inMainList = 0;

  // The line text: the line in decimal when it is at least 1, else empty (message_views.cpp).
  void updateLineText();
  // The text with its source and category in front: "(Accessibility > name) text", "(CSS) text", "(Grouped >
  // name) text". Without keep out is emptied first.
  void buildDisplayText(std::u16string &out, bool keep) const;
  // The text of one message in the plain-text export (message_export.cpp): "n. " (index + 1) and the type name, or
  // the type name alone for index -1, " in line " and " at character " when known, ": " and the display text, then
  // one line feed for index -1, two otherwise. Without a message out is emptied.
  static void formatForExport(const EditorMessage *message, std::u16string &out, int64_t index);
  // Sets keywordDensity by the text ("Keyword density: ", also behind a bracketed prefix) and returns it.
  bool checkKeywordDensity();
  // The next word of the list part of the text (after ": ", up to ". ", split at commas outside quotes, each cut at
  // its first blank), list built on the first call; cycles. Null when the text names none.
  const std::u16string *nextKeyword(std::unique_ptr<std::vector<std::u16string>> &list, uint64_t &cursor) const;
};

// One category of the current results: its name, its display text ("<b>" + escaped name + "</b>") and the OR of the
// tree masks of its messages in masks entry 3.
struct MessageCategory {
  std::u16string name;
  std::u16string displayText;
  IntStore masks{4, 0};
};

// The category text of a CSS or accessibility message that the engine gives none.
inline constexpr std::u16string_view noCategoryName = u"No Category";

// The summary entries (EditorMessageList::summary).
namespace summaryentry {
inline constexpr int64_t messages = 0;
inline constexpr int64_t mainFirst = 1;        // 1..4 main list errors, warnings, messages, comments
inline constexpr int64_t groupedFirst = 5;     // 5..8
inline constexpr int64_t cssFirst = 9;         // 9..12
inline constexpr int64_t accessibilityFirst = 13; // 13..16
inline constexpr int64_t mainTotal = 17;
inline constexpr int64_t groupedTotal = 18;
inline constexpr int64_t cssTotal = 19;
inline constexpr int64_t accessibilityTotal = 20;
inline constexpr int64_t errors = 21;
inline constexpr int64_t warnings = 22;
inline constexpr int64_t count = 23;
} // namespace summaryentry

// The regular expressions that a message's searches run: a keyword as a whole word, and a repeated word (the item,
// blanks, the item). The text is escaped, so that a word such as "c++" is searched for as it is written; a word that
// begins or ends with a character that is not a word character is still delimited by the characters around it.
std::u16string keywordSearchPattern(std::u16string_view word);
std::u16string repeatedWordSearchPattern(std::u16string_view word);
