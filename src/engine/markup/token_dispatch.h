#pragma once
// Token dispatch: the current token of the scanner goes to the check that handles it. Text and CDATA go to the text
// checks, '!' tokens to the declaration and comment checks, '?' tokens to the XML declaration, processing
// instruction and PHP checks, server-side code to the structure tree and tags to start-tag and end-tag validation.
// Tokens met while the content of a raw-text element is skipped are handled here as well, and fireEvent is the
// common way in which the markup checker runs an event program of the configuration.
//
// Every function works on the engine's current token; nothing here keeps a token or allocates per token (the
// trimmed text is a view into the token).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/event_kinds.h"
#include "engine/core/rewording_hook.h"
#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
struct MarkupEventTable;
enum class MarkupEvent : uint8_t;
class StrStore;
class ValEngine;

namespace markup {

// Dispatches the current token: 0 go on, 1 stop after this token ("</html>" with StopAfterHtmlEndTag), -1 the
// results hold an error (copied into the engine's error holder; the main loop ends).
int32_t processToken(MarkupRun &run, ValEngine &engine);
// The text and CDATA handler.
void processText(MarkupRun &run, ValEngine &engine);
// A markup token while the raw-text mode is on: true when the token was consumed as raw text.
bool processRawTextToken(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// True when the token is empty ("< >": message 304); a token beginning with white space gives message 416.
bool checkEmptyTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// End tags to end-tag validation, other tags to start-tag validation; *stop set after "</html>" when the settings
// stop there.
void processTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed, bool *stop);
// The NFC check, the text program and the text events of a text or CDATA token.
void checkTextNode(MarkupRun &run, ValEngine &engine);
// Hands text to spelling (at once, or collected across inline elements when spelling is buffered).
void collectSpellingText(MarkupRun &run, ValEngine &engine, const StrStore &text);
// Runs the event program name (index: its cached function index, -1 to look it up). Flag bit 0x4 sets the
// program-type mask from the engine's event kind; every bit goes on to the interpreter. An error of the program
// gives message 460.
void fireEvent(ValEngine &engine, const char16_t *name, int64_t index, uint32_t flags);
// fireEvent for an event of the run's table when the configuration defines it; whether it ran.
bool fireMarkupEvent(const MarkupEventTable &events, ValEngine &engine, MarkupEvent event, uint32_t flags);
// Sets the engine's event kind (what fireEvent reads) for its life and puts the previous kind back on every way out.
class EventKindScope {
public:
  EventKindScope(ValEngine &engine, EventKind kind);
  ~EventKindScope();
  EventKindScope(const EventKindScope &) = delete;
  EventKindScope &operator=(const EventKindScope &) = delete;

private:
  ValEngine &engine_;
  EventKind saved_;
};
// Runs a rewording hook's program as an attribute event (fireEvent with flags 5): the attribute is the current one
// and, when given, the event kind is set, both for the run only.
class AttributeHookRunner final : public rewording::HookRunner {
public:
  AttributeHookRunner(MarkupRun &run, std::u16string_view name, int64_t partIndex,
                      std::optional<EventKind> kind = std::nullopt)
      : run_(run), name_(name), partIndex_(partIndex), kind_(kind) {}
  void run(ValEngine &engine, const rewording::RewordingHook &hook, int64_t index) override;

private:
  MarkupRun &run_;
  std::u16string_view name_;
  int64_t partIndex_;
  std::optional<EventKind> kind_;
};
// The PHP detection of a '?' token (afterQuestionMark: the text after the '?').
void notePhpStart(MarkupRun &run, ValEngine &engine, std::u16string_view afterQuestionMark);
// The program-type mask of an event kind (1 to 9), or 0 for any other kind (the mask is then left as it is).
uint32_t eventProgramMask(EventKind eventKind);

// The token text after leading white space (TAB, LF, FF, CR, space).
std::u16string_view trimmedText(std::u16string_view text);

} // namespace markup
