#pragma once
// MsgRecord: one message of a validated document (its text, kind, builder number and message id, place, category,
// source checker and flag words). The builders make records; MsgStore::add_TakesMessage takes ownership of each.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"

class FileStore;
class MsgStore;
class VarStore;

// Where a message's marker line points when its source line is shown cut to a window: the column within the text
// shown and how many units are marked.
struct SourceMarkerPlace {
  int64_t column = 0;
  int64_t length = 0;
};

class MsgRecord {
public:
  // Message types.
  enum : int32_t { typeError = 1, typeWarning = 2, typeComment = 3, typeMessage = 4 };
  // Bits of stateFlags.
  enum : uint32_t {
    stateExempt = 0x1,        // counted and stored even when a limit is reached
    stateFiltered = 0x2,      // not put into the main list
    stateForced = 0x4,        // passes hooks, filters, limits and the comment and message switches
    stateCommentFirst = 0x8,  // among comments, sorts before comments without it
    stateFirst = 0x10,        // sorts before every message without it
    stateTextFiltered = 0x20, // filtered by a message filter that matched the text
    stateNeverRepeat = 0x40,  // never folded into an earlier message as a repeat
  };
  // Bits of sourceFlags.
  enum : uint32_t {
    sourceCss = 0x1,
    sourceAccessibility = 0x2,
    sourcePhp = 0x4,
    sourceTidy = 0x8,
    sourceNsgmls = 0x10,
    sourceJavaScriptLint = 0x20,
    sourceXml = 0x80,
    sourceJsLint = 0x100,
    sourceJsHint = 0x400,
  };
  // Bits of msgFlags set by the engine's own builders.
  enum : uint32_t {
    msgFromEngine = 0x1,
    msgInvalidCssValue = 0x2,
    msgWcagReferences = 0x38000, // any of these: the text holds WCAG 2 references
  };

  StrStore text;
  int32_t ordinal = -1;
  int32_t textNumber = -1;
  int32_t textNumber2 = -1;
  int32_t msgid = -1;
  Location location;
  std::unique_ptr<VarStore> msgVars;
  std::unique_ptr<StrStore> category;
  MsgStore *owner = nullptr; // not owned
  std::unique_ptr<StrStore> originalText;
  std::unique_ptr<StrStore> subject;
  std::unique_ptr<StrStore> unrepeatedText;
  std::unique_ptr<PointerArrayManagerT<Location>> repeatLocations;
  uint64_t repeatCount = 0;
  int32_t type = 0;
  int32_t number = -1;
  uint32_t stateFlags = 0;
  uint32_t sourceFlags = 0;
  uint32_t msgFlags = 0;
  // Not part of the message: the place of the record in its store's list order, kept by MsgStore (labels grow along
  // the list, so two records compare by position in O(1)).
  uint64_t listOrder = 0;

  explicit MsgRecord(MsgStore *owner = nullptr);
  ~MsgRecord();
  MsgRecord(const MsgRecord &) = delete;
  MsgRecord &operator=(const MsgRecord &) = delete;

  // Copies the location when given, sets ordinal, number, type and msgid, then setText (the text ends at its first
  // U+0000). Exceptions come out with the prefix "2011041169: ".
  void setMessage(const Location *where, int32_t ordinal, int32_t number, int32_t type, std::u16string_view text,
                  int32_t msgid);
  // Sets the text (its language-object form resolved; it ends at its first U+0000) and the leading bracketed
  // numbers.
  void setText(std::u16string_view text);
  // The same for a text given up: its block becomes the record's when the text needs no change; given is left
  // empty or as it was.
  void takeText(StrStore &&given);
  // The text without its leading bracketed number groups.
  std::u16string_view strippedText() const;
  // A non-empty text replaces the category, an empty or null one removes it.
  void setCategory(const StrStore &category);
  void setCategory(const char16_t *category);
  // Stores a deep copy of value (null removes the variables).
  void setMsgVars(const VarStore *value);
  // type when it is 1 to 4, else -1.
  int32_t getType() const;
  // Whether the text contains "aria- (ignoring case).
  bool hasAriaText() const;
  // Appends a copy of other's location to the repeat places; the new count.
  int64_t addRepeatLocation(const MsgRecord &other);
  // The owner store's excerpt width (150 without owner); the job handle of the owner's engine (-1 when missing).
  int32_t getExcerptWidth() const;
  int64_t getDocumentHandle() const;
  // Shrinks the texts and the repeat places to their lengths.
  void compact();

  // Output (msg_output.cpp). Modes of writeOutputLines: 1 text report, 2 name=value report, 3 reset the running
  // numbers. 1 when something was written.
  // With source, the marker line points at the message's column and length, or at marker's when the source line
  // above it was cut to a window.
  int32_t writeOutputLines(FileStore *target, int32_t mode, int32_t width, bool withSource, bool withCategories,
                           const SourceMarkerPlace *marker = nullptr);
  // output becomes template with its %name% variables replaced; flags bit 0: values made safe for HTML.
  void expandTemplate(StrStore &output, const char16_t *format, uint32_t flags) const;
  // Appends the repeat summary to the text (the text before it kept in unrepeatedText).
  void formatRepeats();

private:
  // The leading bracketed numbers of the text (textNumber, textNumber2), kept when it begins with none.
  void readTextNumbers();
};

// The text of a language object ({ KEY: "value" ... }): its ENGLISH value; other texts as they are.
void selectLanguageText(std::u16string_view text, StrStore &out);
// The checker name of source flag bits ("CSS", "Accessibility", ...); the empty text for none.
const char16_t *messageSourceName(uint32_t sourceFlags);
// "accessibility", "css" or "normal".
const char16_t *messageGroupName(uint32_t sourceFlags);
// The type name tables (index by type 1 to 4, other values the unknown name).
enum class MessageTypeNames { lower, capitalised, shortLower, shortCapitalised, upper };
const char16_t *messageTypeName(int32_t type, MessageTypeNames table);

// One WCAG 2 reference of a message text: [A, 1.1.1; G94].
struct WcagReference {
  std::u16string_view level, criterion, technique;
};
// Finds the next reference at or after position; moves position behind its technique. False when there is none.
bool parseWcagReference(std::u16string_view text, size_t &position, WcagReference &out);
