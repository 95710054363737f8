#pragma once
// The count-limited notes of the value checks. Every note kind is described by one StyleNoteDescriptor (its id,
// message type, category, flags word and display limit); the tables of notes of the property checkers use the same
// type. The counter of a note is a program variable of the run (a name ending in "_msgcount") found through the
// interpreter's variable index.
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/location.h"
#include "engine/css/css_counters.h"

class StrStore;
class StyleObject;

struct StyleNoteDescriptor {
  int32_t messageId = -1;
  uint32_t type = 8;      // message type: 8 warning, 16 error, 32 comment
  int32_t category = 5;   // message category
  uint32_t flags = 3;     // the sink's request flags
  uint32_t limit = 3;     // display limit: 1, 3, 5 or 10 (0: no limit and no limit sentence)
  std::optional<CssCounter> counter = std::nullopt; // the counter of a note with a fixed counter
};

// Flags of StyleObject::addSupportNote.
inline constexpr uint32_t supportNotePart = 0x1;    // "part of this " before "value"
inline constexpr uint32_t supportNoteLimited = 0x2; // " has limited support."
inline constexpr uint32_t supportNoteGaining = 0x4; // " is gaining support but may not yet be widely supported."
inline constexpr uint32_t supportNoteOnce = 0x8;    // shown once instead of three times

// Adds the note unless the value is quiet: counts it, and while the count is within the limit appends the
// display-limit sentence to text and adds it at where. A note the sink sets aside gives its count back. Whether
// the note was added.
bool addCountedNote(StyleObject &object, const StyleNoteDescriptor &note, CssCounter counter, StrStore &text,
                    const Location &where);
// The same with a counter whose name is made at run time.
bool addCountedNoteNamed(StyleObject &object, const StyleNoteDescriptor &note, std::u16string_view counterName,
                    StrStore &text, const Location &where);
// The same note also while the value is quiet (a note that a quiet trial of the value gives too).
bool addCountedNoteEvenIfQuiet(StyleObject &object, const StyleNoteDescriptor &note, CssCounter counter,
                               StrStore &text, const Location &where);
