// The program message sink and its builders.
#include "engine/core/message_sink.h"

#include <memory>
#include <string>
#include <string_view>

#include "base/error_info.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/core/core_ids.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_engine.h"
#include "platform/dialog.h"

namespace program_messages {

namespace {

// The settings switch that shows the messages of one WCAG 1.0 priority or WCAG 2 level.
struct LevelFilter {
  // The request flag bit that names the priority or level.
  uint32_t flag;
  // The id of the settings flag word that holds the switch.
  int32_t group;
  // The switch's bit within that word.
  uint32_t mask;
};
// Read by levelsShown: a request with wcag2LevelAA, for example, needs bit 0x4 of settings word
// 1035.
constexpr LevelFilter levelFilters[] = {
    {wcag10Priority1, 1021, 0x800000}, {wcag10Priority2, 1021, 0x1000000}, {wcag10Priority3, 1021, 0x2000000},
    {wcag2LevelA, 1035, 0x2},          {wcag2LevelAA, 1035, 0x4},          {wcag2LevelAAA, 1035, 0x8},
};

// Request flags that name a message source, with the source bit of the stored message.
struct SourceBit {
  uint32_t flag;
  uint32_t source;
};
// The test is for any common bit, so the last entry, whose flag is a mask of three, gives 0x200
// for one level as well as for several.
constexpr SourceBit sourceBits[] = {
    {fromCss, MsgRecord::sourceCss},
    {fromAccessibility, MsgRecord::sourceAccessibility},
    {fromTidy, MsgRecord::sourceTidy},
    {fromNsgmls, MsgRecord::sourceNsgmls},
    {fromPhp, MsgRecord::sourcePhp},
    {fromJavaScriptLint, MsgRecord::sourceJavaScriptLint},
    {fromSource40, 0x40},
    {fromXml, MsgRecord::sourceXml},
    {fromJsLint, MsgRecord::sourceJsLint},
    {fromJsHint, MsgRecord::sourceJsHint},
    {wcag2Levels, 0x200},
};

// Sources add up. A word with fromCss and wcag2LevelA has gained fromAccessibility in
// takeFlagSteps by the time fillReport calls this, so it yields the CSS, accessibility and 0x200
// bits together.
uint32_t sourceFlagsOf(uint32_t flags) {
  uint32_t source = 0;
  for (const SourceBit &bit : sourceBits)
    if (flags & bit.flag) source |= bit.source;
  return source;
}

uint32_t stateFlagsOf(uint32_t flags) {
  uint32_t state = 0;
  if (flags & stateForced) state |= MsgRecord::stateForced;
  if (flags & stateCommentFirst) state |= MsgRecord::stateCommentFirst;
  if (flags & stateFirst) state |= MsgRecord::stateFirst;
  return state;
}

// Rewrites the "||" sections of text: with extended information the first two markers go and what lay between them
// stays; without it everything from the first marker through the next one (or the end) goes.
void resolveSections(std::u16string_view text, bool extended, StrStore &out) {
  constexpr std::u16string_view marker = u"||";
  const size_t first = text.find(marker);
  if (first == std::u16string_view::npos) {
    // Without a marker the text passes through unchanged.
    out.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
    return;
  }
  // The search starts behind the first marker, so the two can't overlap. "a||b||c" becomes "abc"
  // with extended information and "ac" without; "a||b" becomes "ab" or "a". A third marker is left
  // in the text.
  const size_t second = text.find(marker, first + marker.size());
  // text is still read after this, so out must not be the string that text views.
  out.clear();
  out.appendChars(text.data(), first);
  if (extended) {
    const size_t innerStart = first + marker.size();
    const size_t innerEnd = second == std::u16string_view::npos ? text.size() : second;
    out.appendChars(text.data() + innerStart, innerEnd - innerStart);
    if (second != std::u16string_view::npos) {
      const size_t rest = second + marker.size();
      out.appendChars(text.data() + rest, text.size() - rest);
    }
  } else if (second != std::u16string_view::npos) {
    const size_t rest = second + marker.size();
    out.appendChars(text.data() + rest, text.size() - rest);
  }
}

// The word of the lowest priority or level bit present.
const char16_t *lowestWord(uint32_t flags, uint32_t lowest, const char16_t *const words[3]) {
  // Relies on the three flags being adjacent bits in rising order, as 0x20, 0x40, 0x80 are.
  // Priorities 2 and 3 together give words[1]. The result is null when none is set, so callers
  // test the combined mask first.
  for (int i = 0; i < 3; ++i)
    if (flags & (lowest << i)) return words[i];
  return nullptr;
}

// The word brings its own leading space, and an empty category needs something to attach it to: "
// (Priority 1)" alone would become "No Category (Priority 1)".
void appendCategoryWord(StrStore &category, const char16_t *word) {
  if (category.isEmpty()) category.setString(u"No Category");
  category.appendText(word);
}

// A message box: the first of the box bits decides its caption, icon and buttons. 1 for Yes of the question box,
// else 0.
int32_t showBox(const InterpreterW &in, uint32_t type, const StrStore *text) {
  struct Box {
    uint32_t bit;
    const char16_t *caption;
    unsigned flags;
  };
  static constexpr Box boxes[] = {
      {boxInformation, u"Brindle v26.0200: Information", dialog::MB_ICONINFORMATION},
      {boxError, u"Brindle v26.0200: Error", dialog::MB_ICONERROR},
      {boxWarning, u"Brindle v26.0200: Warning", dialog::MB_ICONWARNING},
      {boxQuestion, u"Brindle v26.0200: Question", dialog::MB_ICONQUESTION | dialog::MB_YESNO},
  };
  // The table order decides when several box bits are set: 2 + 128 shows the error box, without
  // Yes and No, and answers 0 because the box shown is not the question.
  for (const Box &box : boxes) {
    if (!(type & box.bit)) continue;
    const void *owner = in.engine ? reinterpret_cast<const void *>(in.engine->run.ownerWindow) : nullptr;
    const int answer = dialog::messageBox(owner, text ? std::u16string(text->view()) : std::u16string(),
                                          box.caption, box.flags | dialog::MB_SETFOREGROUND);
    return box.bit == boxQuestion && answer == dialog::IDYES ? 1 : 0;
  }
  return 0;
}

// Without engine globals there is no flag to forbid boxes, so they are allowed.
bool dialogsForbidden() {
  const EngineGlobals *globals = engineGlobals();
  return globals && (globals->engineFlags.load() & EngineGlobals::noInformationBoxes);
}

} // namespace

// The handle is tested first, so a negative one never reaches getFlag; an answer of 0 or below
// counts as not set.
bool settingsFlag(const InterpreterW &in, int32_t id, uint32_t mask) {
  return in.settingsHandle >= 0 && interpreterEngine().getFlag(in.settingsHandle, id, mask) > 0;
}

// The box bits play no part here. A word with several store bits gets the first match: 24 (8 + 16)
// is a warning.
int32_t storedTypeOf(uint32_t type) {
  if (type & storeWarning) return MsgRecord::typeWarning;
  if (type & storeError) return MsgRecord::typeError;
  if (type & storeMessage) return MsgRecord::typeMessage;
  if (type & storeComment) return MsgRecord::typeComment;
  return 0;
}

// Never answers 0, so a word made here always leads storedTypeOf back to a real type;
// reportFlaggedMessage depends on that, as it has no check for type 0.
uint32_t typeWordOf(int32_t storedType) {
  switch (storedType) {
  case MsgRecord::typeError: return storeError;
  case MsgRecord::typeWarning: return storeWarning;
  case MsgRecord::typeComment: return storeComment;
  default: return storeMessage;
  }
}

// The interpreter's settings take precedence over the run's; with neither given, every option
// reads as off.
bool FlagStepOptions::flag(int32_t id, uint32_t mask) const {
  if (interpreter) return settingsFlag(*interpreter, id, mask);
  return run && run->settingsFlag(id, mask);
}

bool levelsShown(const FlagStepOptions &options, uint32_t flags) {
  for (const LevelFilter &filter : levelFilters) {
    // One hidden level is enough to hide the message: flags naming A and AA are refused when only
    // A is switched on.
    if ((flags & filter.flag) && !options.flag(filter.group, filter.mask)) return false;
  }
  return true;
}

bool takeFlagSteps(const FlagStepOptions &options, ProgramMessageRequest &request) {
  uint32_t flags = static_cast<uint32_t>(request.flags);
  // Added before the flags are written back, so that the stored flag word and the source bits
  // derived from it both show accessibility.
  if (flags & (wcag10Priorities | wcag2Levels)) flags |= fromAccessibility;
  // Only the deliver bit is cleared here; the raise and section steps still run, and the refusal
  // comes at the test of deliver below.
  if (!levelsShown(options, flags)) flags &= ~static_cast<uint32_t>(deliver);

  const ValEngine *engine = options.run;
  // The mode is a property of the run, so a request without one is never raised.
  if (engine && (engine->runFlags & ValEngine::runStandardsMode)) {
    bool raised = false;
    if (flags & raiseToError) {
      request.type = storeError;
      // An error is not lowered to a warning, and raiseToError wins when both raise bits are set.
      // Either raise replaces the whole type word, including its box bits.
      raised = true;
    } else if ((flags & raiseToWarning) && request.type != storeError) {
      request.type = storeWarning;
      raised = true;
    }
    // The id moves only along with an actual raise, for instance from 100 to 101; the "none" value
    // -1 must not turn into 0.
    if (raised && (flags & raisedIdGrows) && request.msgid > 0) ++request.msgid;
  }

  // Looks for a marker first, so that a text without one gets no alternative and the caller's own
  // string can still be taken over by the record.
  if ((flags & hasSections) && request.workingText() &&
      request.workingText()->view().find(u"||") != std::u16string_view::npos) {
    const bool extended = engine && options.flag(settings::outputFlags, settings::showExtendedInfo);
    auto rewritten = std::make_unique<StrStore>();
    resolveSections(request.workingText()->view(), extended, *rewritten);
    // Assigned only after the rewrite is complete, since the view being read may belong to an
    // earlier alternative text, which this assignment destroys.
    request.alternativeText = std::move(rewritten);
  }
  // Written back before the deliver test, so the request holds the changed flags even when it is
  // dropped; fillReport reads them from there.
  request.flags = static_cast<int32_t>(flags);
  if (!(flags & deliver)) return false;

  // From here on only messages still to be delivered are touched. A message with both kinds gets
  // the priority word first, as in "Name (Priority 1) (Level A)".
  if ((flags & wcag10Priorities) && options.flag(settings::validatorFlags2, settings::wcag10ByPriority)) {
    static constexpr const char16_t *priorities[3] = {u" (Priority 1)", u" (Priority 2)", u" (Priority 3)"};
    appendCategoryWord(request.category, lowestWord(flags, wcag10Priority1, priorities));
  }
  if ((flags & wcag2Levels) && options.flag(settings::validatorFlags3, settings::wcag2ByLevel)) {
    static constexpr const char16_t *levels[3] = {u" (Level A)", u" (Level AA)", u" (Level AAA)"};
    appendCategoryWord(request.category, lowestWord(flags, wcag2LevelA, levels));
  }
  return true;
}

// The report points into the request for its text and category name, so the request must outlive
// the report and stay unchanged until the record is made.
void fillReport(const ProgramMessageRequest &request, int32_t type, const Location *where, MessageReport &report) {
  const uint32_t flags = static_cast<uint32_t>(request.flags);
  const StrStore *text = request.workingText();
  report.type = type;
  report.number = type == MsgRecord::typeComment ? 226 : -1;
  report.text = text ? text->c_str() : nullptr;
  report.textLength = text ? static_cast<int64_t>(text->length) : -1;
  // A rewritten text belongs to the request and may always be taken. The caller's string is
  // offered only when it is the working text itself; after a rewrite it stays with the caller.
  report.takeableText = request.alternativeText ? request.alternativeText.get()
                        : text == request.takeableText ? request.takeableText
                                                       : nullptr;
  report.msgid = request.msgid;
  report.where = type == MsgRecord::typeComment ? nullptr : where;
  report.categoryName = request.category.isEmpty() ? nullptr : &request.category;
  report.msgFlags = flags;
  report.stateFlags = stateFlagsOf(flags);
  report.sourceFlags = sourceFlagsOf(flags);
  // (flag 0x800000, the WCAG parsing problem reported with the message, comes with the markup checker's parsing
  // checks)
}

int32_t deliverMessage(InterpreterW &in, ProgramMessageRequest &request) {
  // Comes before the flag steps, so such a request is left exactly as the caller made it.
  if (request.type & notProcessed) return 4;
  if (!takeFlagSteps(FlagStepOptions{&in, in.engine}, request)) return 0;

  // Box bits win over store bits: 1 + 8 shows a box and stores nothing. The type is read after the
  // steps, so a box request that was raised to an error is stored instead of shown.
  if (request.type & (boxInformation | boxError | boxWarning | boxQuestion)) {
    if (dialogsForbidden()) return 0;
    return showBox(in, request.type, request.workingText());
  }
  ValEngine *engine = in.engine;
  MsgStore *store = engine ? engine->messages() : nullptr;
  // A missing list answers 0 here, whereas reportMessage answers addSetAside.
  if (!store) return 0;

  const int32_t type = storedTypeOf(request.type);
  // Reached by a type word without any box or store bit, such as 0; the failure goes to the
  // interpreter's error information and the return value stays 0.
  if (type == 0) {
    if (request.errorHolder)
      request.errorHolder->setError(coreids::errInvalidMessageType,
                                    u"invalid message type for Message()/MessageEx()");
    return 0;
  }
  // Declared outside the block below because the report keeps a pointer to it until makeMessage
  // has run.
  Location defaultPlace;
  const Location *where = request.location;
  // A place given by the caller is kept as it is. Comments are not looked up, since fillReport
  // drops the place of a comment.
  if (!where && !(request.type & storeComment)) {
    getDefaultMessageLocation(in, defaultPlace, request.type);
    where = &defaultPlace;
  }
  MessageReport report;
  fillReport(request, type, where, report);
  return static_cast<int32_t>(store->add_TakesMessage(makeMessage(*engine, *store, report), nullptr));
}

// --- the builders ---------------------------------------------------------------------------------------------------

namespace {

// The common end of the builders. It sets every field except the category and takeableText, which
// a builder must fill in beforehand; text and where are only borrowed for the duration of the
// call.
int32_t deliverWith(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, const StrStore &text,
                    const Location *where, ProgramMessageRequest &request) {
  request.errorHolder = &in.errorInfo;
  request.flags = flags;
  request.msgid = msgid;
  request.type = type;
  request.location = where;
  request.text = &text;
  return deliverMessage(in, request);
}

} // namespace

int32_t addMessage(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, int32_t category,
                   const StrStore &text, const Location *where) {
  ProgramMessageRequest request;
  // Resolved through the interpreter before delivery, because the flag steps may append priority
  // or level words to the name.
  if (category != 0) getCategoryName(in, request.category, category);
  return deliverWith(in, flags, msgid, type, text, where, request);
}

int32_t addMessageText(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, int32_t category,
                       const char16_t *text, const Location *where) {
  // The copy lives until addMessage returns, which is long enough for the borrowed pointer in the
  // request. Being const, it is not offered for takeover.
  const StrStore copy(text);
  return addMessage(in, flags, msgid, type, category, copy, where);
}

int32_t addMessageWithCategoryName(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                   const StrStore *category, const StrStore &text, const Location *where) {
  ProgramMessageRequest request;
  // The request gets its own category string, so words appended later don't change the caller's.
  if (category && !category->isEmpty()) request.category.setStringAndStringLength(category->c_str(), category->length);
  return deliverWith(in, flags, msgid, type, text, where, request);
}

int32_t addMessageWithCategoryText(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                   const char16_t *category, const StrStore &text, const Location *where) {
  ProgramMessageRequest request;
  // The pointer is tested before its first character, so null and the empty text both leave the
  // category empty.
  if (category && category[0]) request.category.setString(category);
  return deliverWith(in, flags, msgid, type, text, where, request);
}

namespace {

// The category of a category value: an integer's name, a string's text.
void setCategoryOfValue(InterpreterW &in, const VarStore *category, ProgramMessageRequest &request) {
  // Integer 0, a null value, a string value without text and values of other types all leave the
  // category empty.
  if (category && category->type == VarStore::typeInteger) {
    if (category->integer != 0) getCategoryName(in, request.category, static_cast<int32_t>(category->integer));
  } else if (category && category->type == VarStore::typeString && category->text) {
    request.category.setStringAndStringLength(category->text->c_str(), category->text->length);
  }
}

} // namespace

int32_t addMessageWithCategoryValue(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                    const VarStore *category, const StrStore &text, const Location *where) {
  ProgramMessageRequest request;
  setCategoryOfValue(in, category, request);
  return deliverWith(in, flags, msgid, type, text, where, request);
}

int32_t addMessage(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type, int32_t category, StrStore &&text,
                   const Location *where) {
  ProgramMessageRequest request;
  if (category != 0) getCategoryName(in, request.category, category);
  // Points at the same object that deliverWith stores as the text, and this identity is what
  // fillReport checks. If the message is dropped, shown in a box or rewritten, the record does not
  // take the string.
  request.takeableText = &text;
  return deliverWith(in, flags, msgid, type, text, where, request);
}

int32_t addMessageWithCategoryValue(InterpreterW &in, int32_t flags, int32_t msgid, uint32_t type,
                                    const VarStore *category, StrStore &&text, const Location *where) {
  ProgramMessageRequest request;
  setCategoryOfValue(in, category, request);
  // As in the other overload for a text given up, this must be set before deliverWith, which
  // leaves the field alone.
  request.takeableText = &text;
  return deliverWith(in, flags, msgid, type, text, where, request);
}

namespace {

// Filled at library start, before any interpreter runs; only read afterwards.
DefaultMessageLocationCall g_defaultMessageLocation = nullptr;
LocationByKindCall g_locationByKind = nullptr;

} // namespace

// Plain assignments without a lock, which is why the registration has to be finished before
// interpreters start. A null argument selects the fallback of the matching function below.
void registerMessageLocations(DefaultMessageLocationCall defaultLocation, LocationByKindCall byKind) {
  g_defaultMessageLocation = defaultLocation;
  g_locationByKind = byKind;
}

void getDefaultMessageLocation(InterpreterW &in, Location &out, uint32_t type) {
  // Clears out first, so a place left over from an earlier use can't survive when no call is
  // registered or the call leaves out untouched.
  out.setUnknown();
  if (g_defaultMessageLocation) g_defaultMessageLocation(in, out, type);
}

void getLocationByKind(InterpreterW &in, Location &out, int32_t kind, int64_t index) {
  constexpr int32_t lineKind = 6;
  out.setUnknown();
  // A registered call handles every kind, including kind 6; the code below it is only the
  // fallback.
  if (g_locationByKind) {
    g_locationByKind(in, out, kind, index);
    return;
  }
  if (kind == lineKind && index > 0) {
    out.line = index;
    out.length = 1;
  }
}

} // namespace program_messages
