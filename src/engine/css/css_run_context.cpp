/*
 * Connects the CSS checks to the engine that runs them, mostly by passing calls straight on to the
 * engine, its interpreter or shared helper functions. Message counts live as interpreter
 * variables, so the methods that raise, lower or read them work on state held outside this class.
 * The counters, like addMessage, reach the interpreter through a plain dereference and need one to
 * be present. A few answers are worked out here instead, such as whether a message limit is
 * reached or extra information is wanted.
 */
#include "engine/css/css_run_context.h"

#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"

int32_t CssRunContext::addMessage(uint32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
                                  const Location &where) {
  return program_messages::addMessage(interpreter(), static_cast<int32_t>(flags), msgid, type, category, text, &where);
}

int32_t CssRunContext::messageId(int32_t msgid) const { return engine.engineMessageId(msgid); }

// The counter's enum value is also its index in counterSlots_, so the array must have a slot for
// each value passed in. With add false the result can be null, which counterValue tests for.
ValueClass *CssRunContext::counterVariable(CssCounter counter, bool add) const {
  return interpreter().variables.findCached(cssCounterName(counter), counterSlots_[static_cast<size_t>(counter)], add);
}

// Returns the result of the increment, which callers compare with their limit:
// checkFunctionRuleDescriptors reports while it is at most 3. The variable is asked for with add
// true and used without a null test.
int64_t CssRunContext::incrementCounter(CssCounter counter) { return counterVariable(counter, true)->increment(1); }

// Lowers the same variable that incrementCounter raises, so call it once at most for each count
// taken.
void CssRunContext::giveBackCount(CssCounter counter) { counterVariable(counter, true)->increment(-1); }

// An empty result means that the counter has no variable, which differs from a value of 0. Asking
// does not request that one be added.
std::optional<int64_t> CssRunContext::counterValue(CssCounter counter) const {
  const ValueClass *variable = counterVariable(counter, false);
  if (!variable) return std::nullopt;
  return variable->toInt();
}

// Finds the variable by its name on each call, with no slot to remember it, for names that have no
// CssCounter value.
int64_t CssRunContext::incrementCounterNamed(std::u16string_view counterName) {
  return interpreter().variables.findOrAdd(counterName)->increment(1);
}

void CssRunContext::giveBackCountNamed(std::u16string_view counterName) {
  interpreter().variables.findOrAdd(counterName)->increment(-1);
}

// Without a result object the count is dropped silently.
void CssRunContext::incrementDocumentCounter(CssResultCounter counter) {
  if (engine.run.result) engine.run.result->counters[static_cast<int64_t>(counter)] += 1;
}

// Either limit is enough, for warnings or for errors. Without a message store nothing counts as
// reached, so checking goes on.
bool CssRunContext::limitsReached() const {
  const MsgStore *store = engine.messages();
  return store && (store->warningLimitReached != 0 || store->errorLimitReached != 0);
}

void css_run::appendVisitForMoreInfo(const ValEngine &engine, StrStore &text, const char16_t *address, int32_t force) {
  engine.appendVisitForMoreInfo(text, address, force);
}

// This and the next overload differ only in the type of text1, so a bare nullptr there would be
// ambiguous and needs a cast to one of the pointer types.
int32_t css_run::printErrorArgs(ValEngine &engine, int32_t number, const Location *where, const char16_t *text1,
                                const char16_t *text2, int32_t count, int32_t value2, const char16_t *text3) {
  return engine.printErrorArgs(number, where, text1, text2, count, value2, text3);
}

int32_t css_run::printErrorArgs(ValEngine &engine, int32_t number, const Location *where, const StrStore *text1,
                                const char16_t *text2, int32_t count, int32_t value2, const char16_t *text3) {
  return engine.printErrorArgs(number, where, text1, text2, count, value2, text3);
}

void css_run::printCssError(ValEngine &engine, int32_t number, const StyleObjectView *styleObject,
                            const Location *where, const char16_t *text1, const char16_t *text2, int32_t count,
                            int32_t value2, const char16_t *text3) {
  engine.printCssError(number, styleObject, where, text1, text2, count, value2, text3);
}

void css_run::printError(ValEngine &engine, ValArgs &args) { engine.printError(args); }

void css_run::printMessage(ValEngine &engine, ValArgs &args) { engine.printMessage(args); }

int32_t css_run::addLink(ValEngine &engine, LinkArgs &link) { return engine.addLink(link); }

bool css_run::recordVendorPrefixedName(ValEngine &engine, const StrStore &name, int32_t kind) {
  return engine.recordVendorPrefixedName(name, kind);
}

bool css_run::isXmlTypeDocument(const ValEngine &engine) { return engine.isXMLTypeDoc(); }

const StructureStore *css_run::structure(const ValEngine &engine) { return engine.structure(); }

// Lets a caller test for an interpreter before using anything that goes through interpreter(),
// which does not test.
bool css_run::hasInterpreter(const ValEngine &engine) { return engine.interpreter != nullptr; }

bool CssRunContext::settingsFlag(int32_t id, uint32_t mask) const { return engine.settingsFlag(id, mask); }

bool extraHints(const CssRunContext &run) {
  return run.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

// A negative option means not yet read. The first call stores 0 or 1 and later calls reuse it, so
// a change of the setting after that is not noticed unless the option is made negative again.
bool CssRunContext::extraInformation() {
  if (extraInformationOption < 0) extraInformationOption = extraHints(*this) ? 1 : 0;
  return extraInformationOption == 1;
}

bool CssRunContext::strictCss() const { return checks::doctype_checks::standardsMode(engine); }

bool CssRunContext::isAccessibilityOn() const {
  return settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
}

bool CssRunContext::isWcag20On() const { return settingsFlag(settings::validatorFlags3, settings::checkWcag20); }

bool CssRunContext::legacyMessages() const { return markup::isLegacyEnabled(engine); }

bool CssRunContext::legacyUntil2027() const { return markup::isLegacyEnabled27(engine); }

bool CssRunContext::isAccAndWCAG20Enabled() const { return engine.isAccAndWCAG20Enabled(); }

bool CssRunContext::isWCAG21Enabled() const { return engine.isWCAG21Enabled(); }

// Precondition: engine.interpreter is not null, since it is dereferenced untested.
InterpreterW &CssRunContext::interpreter() const { return *engine.interpreter; }

bool CssRunContext::runEventProgram(const char16_t *name) { return engine.runEventProgram(name); }

bool CssRunContext::runEventProgram(const StrStore &name, int64_t start, uint32_t flags) {
  return engine.runEventProgram(name, start, flags);
}

// Without an interpreter each flag counts as set. The null test must stay on the left, as it
// guards the dereference on the right.
bool CssRunContext::programFlag(int32_t number) const {
  return !engine.interpreter || checks::programFlagSet(*engine.interpreter, number);
}

CfgStore *CssRunContext::configuration() const { return engine.configuration; }

uint32_t CssRunContext::docTypeFlags() const { return engine.docTypeFlags; }

uint32_t CssRunContext::documentMode() const { return engine.documentMode; }

int32_t CssRunContext::documentKind() const { return engine.documentKind; }

// Points into the job itself, so the pointer must not be kept longer than the job; null when there
// is no job.
const FileStore *CssRunContext::jobDocument() const { return engine.run.job ? &engine.run.job->document : nullptr; }

// A value of 0 or more is a known answer, and only 1 means yes. A negative value means unknown,
// and the markup helper is asked instead.
bool CssRunContext::httpsRequested() {
  return engine.httpsRequested >= 0 ? engine.httpsRequested == 1 : markup::isHTTPSRequested(engine);
}
