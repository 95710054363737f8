#pragma once
// What a validated target keeps of its engine result: the counts, the title and meta description for the duplicate
// reports, and its report section (an HTML table of the messages and an XML message list, each with the document's
// source line around the message); the engine's handles and the downloaded document are freed after it.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"

class BatchWizTargetClass;

// Reads the target's result (the worker thread, after the engine run); the target's result and job handles are
// freed here (the result kept when the run keeps results).
void processValResults(BatchWizTargetClass &target);

// The HTML and XML forms of a message's place in its source line: the line's characters around the message (at
// most spread on each side, "..." marking a cut; 0: all) with the message's own characters highlighted, or the line
// (its last spread characters) when the message has no character within it.
struct SourceExcerpt {
  StrStore html;
  StrStore xml;
};
SourceExcerpt messageSourceExcerpt(std::u16string_view line, int64_t character, int64_t length, int64_t spread);

// " type=\"error\"" and so on for message types 1 to 4, " type=\"unknown\"" for another.
StrStore &appendMessageTypeAttribute(StrStore &text, int64_t type);
// The message text HTML-escaped with its http and https addresses made links, and with appendId " [MSGID:n]" (or
// " [MSGID:NONE]" for an id below 0).
StrStore &formatMessageDescription(StrStore &out, const StrStore &text, int64_t id, bool appendId);
