#pragma once
// The program message sink: the one road by which the messages of rule-language programs (Message(), MessageEx())
// and of the built-in checkers that speak through the interpreter reach the document's message list.
//
// A caller builds a ProgramMessageRequest through one of the builders (addMessage and its sisters, which differ only
// in how the category, the text and the place are given); deliverMessage filters the WCAG 1.0 priorities and WCAG 2
// levels against the options, applies the raise rules of standards-compliant mode, resolves "||" sections of the
// text, appends the priority and level words to the category, shows a message box for the box types (through the
// dialog service: a headless host never waits), and otherwise makes a MsgRecord and hands it to the MsgStore, whose
// filters, limits and event programs then apply.
//
// The builders are free functions over the interpreter: they need the engine core (the message list, the run's
// settings), which lies above the interpreter. The steps of the flag word (takeFlagSteps) and the report they lead
// to (fillReport) serve core's route for the built-in checkers' messages with a flag word as well
// (reportFlaggedMessage, message_report.h).
#include <cstdint>
#include <memory>

#include "base/location.h"
#include "base/str_store.h"

class ErrorInfo;
class InterpreterW;
class MsgRecord;
class VarStore;
struct MessageReport;
class ValEngine;

namespace program_messages {

// Bits of the type word of a request (the rule language writes them with the constants in the comments).
enum RequestType : uint32_t {
  boxInformation = 1,  // MSGBOX_INFORMATION
  boxError = 2,        // MSGBOX_ERROR
  boxWarning = 4,      // MSGBOX_WARNING
  storeWarning = 8,    // MSG_WARNING
  storeError = 16,     // MSG_ERROR
  storeComment = 32,   // MSG_COMMENT
  storeMessage = 64,   // MSG_MESSAGE
  boxQuestion = 128,   // MSGBOX_YESNOQUESTION
  notProcessed = 256,  // the request is not processed at all
};

// Bits of the flag word of a request. Every bit goes unchanged into the stored message's flag word.
enum RequestFlag : uint32_t {
  deliver = 0x1,
  fromCss = 0x2,
  fromAccessibility = 0x10,
  wcag10Priority1 = 0x20,
  wcag10Priority2 = 0x40,
  wcag10Priority3 = 0x80,
  raiseToError = 0x100,
  fromTidy = 0x200,
  stateForced = 0x400,
  fromNsgmls = 0x800,
  fromPhp = 0x1000,
  stateCommentFirst = 0x2000,
  stateFirst = 0x4000,
  wcag2LevelA = 0x8000,
  wcag2LevelAA = 0x10000,
  wcag2LevelAAA = 0x20000,
  raiseToWarning = 0x40000,
  fromJavaScriptLint = 0x80000,
  fromSource40 = 0x100000,
  fromXml = 0x200000,
  fromJsLint = 0x400000,
  alsoParsingProblem = 0x800000,
  fromJsHint = 0x1000000,
  hasSections = 0x2000000,
  raisedIdGrows = 0x4000000,

  wcag10Priorities = wcag10Priority1 | wcag10Priority2 | wcag10Priority3,
  wcag2Levels = wcag2LevelA | wcag2LevelAA | wcag2LevelAAA,
};

// One message on its way into the sink; built on the stack by a builder and consumed by deliverMessage.
struct ProgramMessageRequest {
  ErrorInfo *errorHolder = nullptr;   // the interpreter's; the sink records its failures here
  int32_t flags = 0;                  // RequestFlag bits
  int32_t msgid = -1;                 // the date-coded message id; -1 for none
  uint32_t type = 0;                  // RequestType bits
  StrStore category;                  // empty: no category
  const Location *location = nullptr; // not owned; null when the caller gave none
  const StrStore *text = nullptr;     // not owned
  StrStore *takeableText = nullptr;   // text itself when its owner lets the record take its block over
  std::unique_ptr<StrStore> alternativeText; // made by the sink when it rewrites "||" sections

  // The alternative text when there is one, else the text (null when neither).
  const StrStore *workingText() const { return alternativeText ? alternativeText.get() : text; }
};

// The steps of a request's flag word that come before its delivery, in this order: accessibility (0x10) added for a
// priority or level; the WCAG 1.0 priority and WCAG 2 level filters, which clear deliver; in standards-compliant mode
// the raise to an error or a warning (the type word replaced whole), with the id one higher for raisedIdGrows; the
// "||" sections into the alternative text (extended information keeps their inside); then, for a request still to be
// delivered, the priority and level words appended to the category. Whether the request is still to be delivered.
// deliverMessage takes them with the options of the interpreter's settings, and so does core's route for the
// built-in checkers' messages with a flag word (reportFlaggedMessage, message_report.h) with the run's.
struct FlagStepOptions {
  const InterpreterW *interpreter = nullptr; // the options are its settings handle's when it is given
  const ValEngine *run = nullptr;            // else the run's settings; the mode and the sections need a run
  bool flag(int32_t id, uint32_t mask) const;
};
bool takeFlagSteps(const FlagStepOptions &options, ProgramMessageRequest &request);
// Whether the options show the WCAG 1.0 priorities and WCAG 2 levels that the request flags name (true when they
// name none): the first of the steps, which a message that fails it leaves without any other effect.
bool levelsShown(const FlagStepOptions &options, uint32_t flags);
// The report of a request the steps let through, as the stored type type (MsgRecord) at where: the working text, the
// id, the category (none when empty), the flag word as the record's, and the state and source flags the word names;
// a comment gets number 226 and no place.
void fillReport(const ProgramMessageRequest &request, int32_t type, const Location *where, MessageReport &report);
// The stored type of a type word (its bits tested in the order warning, error, message, comment; 0 for none), and
// the type word of a stored type (a message for any other number).
int32_t storedTypeOf(uint32_t type);
uint32_t typeWordOf(int32_t storedType);

// The sink. 4 for a type word with bit 256; 0 when the request was dropped (filtered, not delivered, no engine,
// dialogs forbidden), after an information, error or warning box and after an invalid type word (error 98081404
// recorded); 1 or 0 for a question box (Yes, anything else); otherwise what MsgStore::add_TakesMessage answers (0:
// stored).
int32_t deliverMessage(InterpreterW &in, ProgramMessageRequest &request);

// The builders: each fills a request and answers what deliverMessage answers. A category number of 0, an empty or
// absent category text and a category value that is neither an integer nor a string give no category.
int32_t addMessage(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, int32_t category,
                   const StrStore &text, const Location *where);
int32_t addMessageText(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, int32_t category,
                       const char16_t *text, const Location *where);
int32_t addMessageWithCategoryName(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                   const StrStore *category, const StrStore &text, const Location *where);
int32_t addMessageWithCategoryText(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                   const char16_t *category, const StrStore &text, const Location *where);
int32_t addMessageWithCategoryValue(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                    const VarStore *category, const StrStore &text, const Location *where);
// The same for a text the caller gives up: the message record takes its block over instead of copying it.
int32_t addMessage(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, int32_t category, StrStore &&text,
                   const Location *where);
int32_t addMessageWithCategoryValue(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                    const VarStore *category, StrStore &&text, const Location *where);

// Message categories (message_categories.cpp).
//
// out becomes the display name of a category number: 0 the empty text; 1 to 74 the text of the program variable of
// the category's own name when it is set and not empty, else the default name; 75 to 77 their fixed names; 29 is
// first resolved to 23 (WCAG 2.0 checks on) or 4; any other number "Unknown Category".
void getCategoryName(InterpreterW &in, StrStore &out, int32_t category);
// An integer value sets the record's category to its display name; a string sets it to the string (an empty one
// clears it); any other value leaves the record as it is.
void setMessageCategoryFromValue(InterpreterW &in, MsgRecord &record, const VarStore &value);
// Sets the record's category to the display name of the number.
void setMessageCategoryFromNumber(InterpreterW &in, MsgRecord &record, int32_t category);

// out becomes the place a program message of the type word gets when it names none: all -1 for a comment and for
// programs that have no current tag, attribute or text. The places of tags and attributes are the document area's
// (registerMessageLocations); without it every place is unknown.
void getDefaultMessageLocation(InterpreterW &in, Location &out, uint32_t type);
// out becomes the place of a numbered kind: kind 6 the line index (when above 0) with length 1; the other kinds
// (places of the current token, tag and structure) are the document area's, unknown without it.
void getLocationByKind(InterpreterW &in, Location &out, int32_t kind, int64_t index);
// The document area's places of the two functions above; registered once when the library starts.
using DefaultMessageLocationCall = void (*)(InterpreterW &in, Location &out, uint32_t type);
using LocationByKindCall = void (*)(InterpreterW &in, Location &out, int32_t kind, int64_t index);
void registerMessageLocations(DefaultMessageLocationCall defaultLocation, LocationByKindCall byKind);

// Whether the bits of mask are set in flag word id of the interpreter's settings (false without settings).
bool settingsFlag(const InterpreterW &in, int32_t id, uint32_t mask);

} // namespace program_messages
