#pragma once
// The scanner's messages as data: per ScannerMessage the classic number or date id, the message type and, for the
// messages the scanner words itself, the text. Numbered messages without a text here take theirs from the numbered
// message builders.
#include <cstdint>

#include "engine/markup/scanner_host.h"

struct ScannerMessageInfo {
  ScannerMessage message;
  int32_t number;       // classic number or date id; -1 for a worded message without id
  int32_t type;         // 1 error, 2 warning, 3 comment, 4 message
  const char16_t *text; // the scanner's own text, or null
};

// The entry of message.
const ScannerMessageInfo &scannerMessageInfo(ScannerMessage message);

// The text of the stray-'>' message before its display-limit note: "[N] " in front when flagNumber is above 0.
const char16_t *strayGreaterThanText();
