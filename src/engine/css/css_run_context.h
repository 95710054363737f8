#pragma once
// CssRunContext: what the CSS checks need of the validation run besides the sheet model and the value checkers: the
// settings (read through the run's settings handle, the extra-information option once), the message sink with the
// display-limit counters, and the depth of the SVG attribute context the markup checker hands in (with
// css_run::appendVisitForMoreInfo, the "Visit ... for more information" sentence). StyleChecker is one (its base); a StyleObject reaches it through runContext().
//
// A file of the area that needs no more of the run than this includes this header, not the engine's (val_engine.h).
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/css/css_counters.h"

class CfgStore;
class FileStore;
class InterpreterW;
struct LinkArgs;
struct Location;
class StrStore;
class StructureStore;
class StyleObjectView;
class ValEngine;
class ValueClass;
struct ValArgs;

class CssRunContext {
public:
  explicit CssRunContext(ValEngine &runEngine) : engine(runEngine) {}
  CssRunContext(const CssRunContext &) = delete;
  CssRunContext &operator=(const CssRunContext &) = delete;

  // The run, for the calls that take it (the markup helpers, the message builders).
  ValEngine &engine;

  // --- messages and counters ---
  // Every message of the area goes through addMessage (the interpreter's message sink; flags as the request flags
  // word: 3 as a rule). messageId gives msgid while global flag word 26000 has bit 0x2000, else -1.
  int32_t addMessage(uint32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
                     const Location &where);
  int32_t messageId(int32_t msgid) const;
  // Adds 1 to the run's display-limit counter and answers the new value; giveBackCount takes back the count of a note
  // that the message sink set aside. The counter's program variable is found by its name at the first count and then
  // through the slot remembered for it (SymbolValueStore::findCached: found anew when a program removed it or the
  // variables were replaced), so programs read and set it by its name as before.
  int64_t incrementCounter(CssCounter counter);
  void giveBackCount(CssCounter counter);
  // The counter's value (its variable's integer reading), or none while its variable does not exist.
  std::optional<int64_t> counterValue(CssCounter counter) const;
  // The same for a counter whose name is made at run time (from a property, a unit, a feature tag).
  int64_t incrementCounterNamed(std::u16string_view counterName);
  void giveBackCountNamed(std::u16string_view counterName);
  // Adds 1 to a document counter of the run's result (nothing without a result).
  void incrementDocumentCounter(CssResultCounter counter);
  // Whether the document's message store has reached its warning or error limit (every loop of the area ends then).
  bool limitsReached() const;

  // --- settings ---
  // A settings flag of the run (QNBGetFlag on the run's settings handle).
  bool settingsFlag(int32_t id, uint32_t mask) const;
  // Settings group 1001 bit 512 (extra information), read once, at its first use.
  bool extraInformation();
  // Whether the engine's strict flag (standards-compliant CSS) is set.
  bool strictCss() const;
  // Accessibility checking (settings group 1021 bit 0x100000) and WCAG 2.0 (group 1035 bit 1).
  bool isAccessibilityOn() const;
  bool isWcag20On() const;
  // Whether the run's legacy messages are on; isLegacyEnabled27 (also before 2027).
  bool legacyMessages() const;
  bool legacyUntil2027() const;
  // The WCAG levels of the accessibility checks (ValEngine::isAccAndWCAG20Enabled, isWCAG21Enabled).
  bool isAccAndWCAG20Enabled() const;
  bool isWCAG21Enabled() const;
  InterpreterW &interpreter() const;
  // Runs the interpreter's event program of that name (ValEngine::runEventProgram; the second form from a start
  // line with the interpreter's run flags).
  bool runEventProgram(const char16_t *name);
  bool runEventProgram(const StrStore &name, int64_t start, uint32_t flags);
  // Program flag number of the interpreter (checks::programFlagSet); on while the run has no interpreter.
  bool programFlag(int32_t number) const;

  // --- the document and the configuration ---
  // The configuration of the run (its element and attribute tables and the CSS reference database), or null.
  CfgStore *configuration() const;
  // The document type word (0x1000000: an AMP document) and the document mode of the run.
  uint32_t docTypeFlags() const;
  uint32_t documentMode() const;
  // The document kind of the run (ValEngine::documentKind: 8 a document the run only collects).
  int32_t documentKind() const;
  // The job's document, or null while the run has no job.
  const FileStore *jobDocument() const;
  // Whether the page was asked for over https (markup::isHTTPSRequested; the engine keeps the answer once known).
  bool httpsRequested();

  // --- the context the markup checker hands in ---
  // How many checks of attribute values of SVG elements are running now (checkCssValue with
  // StyleSheetChecker::countedSvgContext): the SVG attribute context of the checks that ask for it.
  int32_t svgContextDepth = 0;

  int8_t extraInformationOption = -1; // what extraInformation read: -1 not read yet

protected:
  ~CssRunContext() = default;

private:
  // The counter's program variable through its remembered slot (made when add is set, else null while missing).
  ValueClass *counterVariable(CssCounter counter, bool add) const;
  // Where each counter's variable was found last (SymbolValueStore::findCached's memo; 0: not yet).
  mutable std::array<std::atomic<uint64_t>, cssCounterCount> counterSlots_{};
};

// Whether the run shows extended information in its messages (settings group 1001 bit 512), read anew at each call
// (CssRunContext::extraInformation reads it once).
bool extraHints(const CssRunContext &run);

namespace css_run {

// Appends "Visit <address> for more information." to text when the run shows extended information (or force bit 0
// is set): the engine's sentence, for the files that need no more of the engine.
void appendVisitForMoreInfo(const ValEngine &engine, StrStore &text, const char16_t *address, int32_t force);

// The engine's message builders (numbered_messages.h), for the files that need no more of the engine: the error of a
// number from its texts (printErrorArgs), one about a CSS value (printCssError), and a record built by the caller
// (printError for the first builder's numbers, printMessage for the second's).
int32_t printErrorArgs(ValEngine &engine, int32_t number, const Location *where, const char16_t *text1,
                       const char16_t *text2, int32_t count = 0, int32_t value2 = 0, const char16_t *text3 = nullptr);
int32_t printErrorArgs(ValEngine &engine, int32_t number, const Location *where, const StrStore *text1,
                       const char16_t *text2, int32_t count = 0, int32_t value2 = 0, const char16_t *text3 = nullptr);
void printCssError(ValEngine &engine, int32_t number, const StyleObjectView *styleObject, const Location *where,
                   const char16_t *text1, const char16_t *text2 = nullptr, int32_t count = 0, int32_t value2 = 0,
                   const char16_t *text3 = nullptr);
void printError(ValEngine &engine, ValArgs &args);
void printMessage(ValEngine &engine, ValArgs &args);

// The engine's link list and its records of names (ValEngine::addLink, recordVendorPrefixedName), for the files that
// need no more of the engine.
int32_t addLink(ValEngine &engine, LinkArgs &link);
bool recordVendorPrefixedName(ValEngine &engine, const StrStore &name, int32_t kind);
// The document: whether it is treated as XML (ValEngine::isXMLTypeDoc), its structure (null before there is one), and
// whether the run has an interpreter.
bool isXmlTypeDocument(const ValEngine &engine);
const StructureStore *structure(const ValEngine &engine);
bool hasInterpreter(const ValEngine &engine);

} // namespace css_run
