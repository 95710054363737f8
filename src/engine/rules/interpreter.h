#pragma once
// InterpreterW: one interpreter of the rule language.
//
// It runs tokenized programs (engine/config/program_store.h) and the named functions of a configuration, keeps the
// program variables and records the one error that stops a run. There is no syntax tree and no byte code: a run
// walks a token list with a cursor store that shares the program's tokens and whose error holder is this
// interpreter's errorInfo, and evaluates token by token.
//
// - Errors of the language are recorded in errorInfo, never thrown; a non-zero code means "stop": every statement,
//   evaluation step and builtin returns at once while it is set, and the first error ends the run. The owner reads
//   it after the run.
// - Exceptions are kept for internal inconsistencies; each statement-level operation that catches one raises a new
//   Exception whose text is its own ten-digit id, ": " and the caught class name and message (rethrowWrapped).
// - The program-type mask (programTypeMask) tells the builtins what kind of program runs; a builtin that needs a
//   current tag refuses to run in a program that has none (checkProgramType).
// - Programs come from configuration files and may be hostile: nesting of expressions, blocks and named-function
//   runs is bounded by maxNestingDepth, and exceeding it ends the run with an error instead of exhausting the stack.
// - Every owner creates its own interpreter and uses it from one thread; nothing here is locked.
//
// The members are defined in several files; each group below names its file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/error_info.h"
#include "base/location.h"
#include "base/no_case_words.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/rules/rules_ids.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"

class CfgStore;
class KZProgramStore;
class ProgramToken;
class ValEngine;
class ZazuverivBaseClass;
namespace regex16 {
class Pattern;
}
class PatternCache;

// Bits of InterpreterW::programTypeMask: the kind of program that runs. Each kind of program runs with exactly its
// bit, except named functions, which run with the caller's mask or with programNamedFunction.
enum ProgramType : uint32_t {
  programStartTag = 0x1,           // the program of a tag name; the events of a start tag and an implied start tag
  programEndValidation = 0x2,      // the end validation program
  programText = 0x4,               // the text validation program
  programStartValidation = 0x8,    // the start validation program
  programEndTag = 0x10,            // an end tag program
  programAttribute = 0x20,         // an attribute program
  programDoctype = 0x40,           // a DOCTYPE program
  programXmlDeclaration = 0x80,    // an XML declaration program
  programLinkCheck = 0x100,        // a link check program
  programConfigLoading = 0x200,    // configuration loading, its load events and built-in tag programs
  programAttributeValue = 0x400,   // an attribute value program
  programComment = 0x800,          // comments, program comments and processing instructions
  programIgnoreToEnd = 0x1000,     // the ignore-to-end-tag program
  programNamedFunction = 0x2000,   // a named function run on its own (runFunction without keepState)
  programFunctionElement = 0x4000, // added while a named function runs with runFunction's flag elementContext

  // Masks that builtins require (a builtin runs when the mask has one of the bits).
  programMaskCurrentTag = 0x531,   // start tag, end tag, attribute, link check, attribute value
  programMaskStartTagAtts = 0x521, // start tag, attribute, link check, attribute value
  programMaskCurrentElement = 0x4014, // the structure's current node is the current element
};

// Pool of scratch strings for the builtins (ObjectPool::acquire): strings are handed out in order and given back by
// decrementing nextFree, so the pool grows to the deepest nesting ever used. Strings are reused, never emptied by
// the pool, and freed with it.
struct ScratchStringPool {
  int64_t nextFree = 0;                  // index of the next string to hand out
  int64_t handedOut = 0;                 // number of strings made so far
  PointerArrayManagerT<StrStore> strings; // owning
};

// Pool of scratch values for the evaluations of arguments, operands and conditions: handed out in order and given
// back in reverse order (ScratchValue), so the pool grows to the deepest nesting ever used. A value handed out is
// undefined with an empty text, as a new one; the text object it keeps from earlier uses saves the allocations of
// the next text put into it.
struct ScratchValuePool {
  size_t nextFree = 0;                          // index of the next value to hand out
  std::vector<std::unique_ptr<VarStore>> values; // the values made so far
};


// The owner of an interpreter that serves a host other than the engine (the editor's Batch Wizard run): the keywords
// of the host's dialect reach it through InterpreterW::host. The engine's interpreters have none.
class InterpreterHost {
public:
  virtual ~InterpreterHost() = default;
};

class InterpreterW {
public:
  // Error codes of the interpreter object and its runners.
  static constexpr int32_t errWrongProgramType = rules_ids::errWrongProgramType;     // checkProgramType
  static constexpr int32_t errUndefinedFunction = rules_ids::errUndefinedFunction;   // runFunction without allowMissing
  static constexpr int32_t errNestingTooDeep = rules_ids::errNestingTooDeep;         // enterNesting
  static constexpr int32_t errUnavailableBuiltin = rules_ids::errUnavailableBuiltin; // a builtin without a body

  // The deepest nesting of evaluations (expressions, blocks, statements) and named-function runs that a run may
  // reach. Each level costs a few stack frames; the bound keeps a hostile program far from the stack's end.
  static constexpr uint32_t maxNestingDepth = 1000;

  // Flags of runFunction.
  enum runFunctionFlags_t : uint32_t {
    allowMissing = 1,   // a function without definition is no error (result 1)
    keepState = 2,      // keep errorInfo and programTypeMask (else: error cleared, mask programNamedFunction)
    eventKindMask = 4,  // used by the engine's event runner itself; ignored here
    elementContext = 8, // programFunctionElement is added to the mask while the function runs
  };
  // Flags of runStatements.
  enum runStatementsFlags_t : uint32_t {
    oneStatement = 1,   // run one statement only
    asValues = 2,       // evaluate the statements as values (evaluation flag 1)
  };
  // Flags of reset.
  enum resetFlags_t : uint32_t {
    resetVariables = 1, // clear the variables (merging the predefined variables on the first call)
  };

  // --- fields, in the documented order ----------------------------------------------------------------------

  ValEngine *engine = nullptr;                  // not owned; null for the configuration database and the tools
  ZazuverivBaseClass *settingsObject = nullptr; // not owned; the handle object of settingsHandle
  int64_t settingsHandle = -1;                  // the settings handle the builtins read options from; -1 for none
  Location location;                            // working state of the document builtins; (-1, -1, -1) at start
  StringArrayStore workList1;                   // working state of the document builtins; empty at start
  StrStoreEx workLocatedText;                   // working state of the document builtins; empty at start
  StringArrayStore workList2;                   // working state of the document builtins; empty at start
  void *workPointers[6] = {};                   // working state of the document builtins; not owned
  CfgStore *configuration = nullptr;            // not owned; the configuration the loading builtins change
  ErrorInfo builtinErrorInfo;                   // working state of the document builtins
  StrStore emptyText;                           // always empty; returned by failing attribute accessors
  StrStoreEx emptyLocatedText;                  // always empty; returned by the failing tag-name accessor
  int64_t workWords[4] = {};                    // working state of the document builtins
  std::unique_ptr<KZProgramStore> functionCursor; // a non-owning cursor over the function program, or null
  std::unique_ptr<regex16::Pattern> regEx;      // made on first use by the string checks
  std::unique_ptr<PatternCache> patterns;       // the patterns of matchRegEx and replaceRegEx; made on first use
  ErrorInfo errorInfo;                          // the interpreter's error holder
  ScratchStringPool scratchStrings;             // scratch strings of the builtins
  ScratchValuePool scratchValues;               // scratch values of the evaluations (ScratchValue)
  StrStore workText;                            // working buffer
  uint64_t runCount = 0;                        // programs started by runTokenizedProgram since attachEngine
  SymbolValueStore variables;                   // the program variables
  uint32_t programTypeMask = 0;                 // ProgramType bits of the running program
  int32_t destructiveFunctionsEnabled = 0;      // settings flag group 1039 (bit 0 used)
  uint8_t predefinedVariablesLoaded = 0;        // the job's predefined variables have been merged
  uint32_t nestingDepth = 0;                    // current nesting (enterNesting / leaveNesting)
  // The tick count (sysclock::tickCountMs) past which statements and sleep() stop the run with errTimeLimit; 0
  // none. Set by the owners of interpreters that run text from outside (the template tool's expressions).
  uint64_t deadlineMs = 0;
  InterpreterHost *host = nullptr; // not owned; the host of a dialect's keywords, null in the engine
  // The fonts the font checks of checkStringEx() reported (20, 21, 25) and listed (20), ignoring case: each is named
  // once while the interpreter lives; emptied with the variables.
  std::unordered_set<std::u16string, NoCaseWordHash, NoCaseWordEqual> reportedFonts;
  std::unordered_set<std::u16string, NoCaseWordHash, NoCaseWordEqual> listedFonts;
  // The cursors over the whole programs that runTokenizedProgram runs, one for each level of runs inside runs: made
  // on first use and kept, so that a run sets up no store of its own. Each only shares its program's tokens.
  std::vector<std::unique_ptr<KZProgramStore>> runCursors;
  uint32_t runCursorDepth = 0; // the levels of runTokenizedProgram now running

  // === The interpreter object (interpreter.cpp) ================================================================

  // Every pointer null, settingsHandle -1, location unknown, texts, lists and pool empty, no variables, runCount 0,
  // mask 0, destructive functions off, predefined variables not loaded.
  InterpreterW();
  InterpreterW(const InterpreterW &) = delete;
  InterpreterW &operator=(const InterpreterW &) = delete;
  // Frees functionCursor (cleared, then deleted), the regular expression, the variables, the pool with its strings,
  // both error holders and the working texts and lists.
  ~InterpreterW();

  // Binds the interpreter to an engine: engine, settingsHandle and settingsObject from interpreterEngine();
  // functionCursor replaced by a new cursor over the configuration's function program (or null); runCount 0; the
  // variables cleared, and on the first attach the job's predefined variables merged in; the error cleared.
  void attachEngine(ValEngine *newEngine);
  // With resetVariables clears the variables (merging the predefined variables on the first call); clears the
  // error.
  void reset(uint32_t flags);
  // Replaces functionCursor by a new cursor over program, or by null when program is null.
  void setFunctionProgram(const KZProgramStore *program);
  // destructiveFunctionsEnabled becomes QNBGetFlag(handle, 1039, 0) for a handle >= 0, else 0.
  void setDestructiveFunctionsFlag(int64_t handle);
  // False at once when errorInfo holds an error; true when programTypeMask has one of the bits of mask; otherwise
  // sets error 2013070200 "cannot do this or use this function in this program type: " + functionName and returns
  // false.
  bool checkProgramType(uint32_t mask, const char16_t *functionName) {
    if (errorInfo.hasError()) return false;
    if (programTypeMask & mask) return true;
    return refuseProgramType(functionName);
  }

  // Enters one level of nesting. False, with error 2026051501 set at the cursor's current token (when no error is
  // held yet), when maxNestingDepth levels are already entered; the level is then not entered. Every true answer is
  // paired with one leaveNesting.
  bool enterNesting(KZProgramStore &cursor) {
    if (nestingDepth < maxNestingDepth) {
      ++nestingDepth;
      return true;
    }
    return refuseNesting(cursor);
  }
  // True while there is no deadline or it has not passed; otherwise sets errTimeLimit (when no error is held yet)
  // and returns false.
  bool withinDeadline();
  // Stops the run at its deadline: sets errTimeLimit unless an error is held; false.
  bool stopAtDeadline();

  // Leaves a level entered by enterNesting.
  void leaveNesting() { --nestingDepth; }

  // === Running programs and named functions (interpreter_run.cpp) ================================================

  // Runs a whole tokenized program: nothing when program is null or has no tokens; otherwise the mask is set, the
  // error cleared, runCount incremented and the statements run through a local cursor store that shares the
  // program's tokens (runStatements, flags 0); the value is dropped. Errors are left in errorInfo. Returns whether the
  // program ran: after a program that did not, errorInfo may still hold an earlier program's error.
  bool runTokenizedProgram(const KZProgramStore *program, uint32_t mask);
  // Runs every definition of the named function of the function program in source order, from function table
  // entry start (-1: search from the first); result receives the value of the last statement run. Flags:
  // runFunctionFlags_t. Returns 2 without functionCursor; 1 when no definition was found and allowMissing is set;
  // 0 otherwise (also after an error, which the caller reads from errorInfo). The function cursor's position and
  // returned byte are put back.
  int runFunction(VarStore &result, std::u16string_view name, int64_t start, uint32_t flags);
  // Runs statements until the cursor's returned byte is set, the tokens end or an error is held. Flags:
  // runStatementsFlags_t.
  void runStatements(VarStore &result, KZProgramStore &cursor, uint32_t flags);
  // Nothing when an error is held; otherwise evaluates one statement into result with the evaluation flags and
  // takes a ';' that follows it. A statement that takes no token (a stray ']') is error 2012051801 at that token,
  // so that no runner repeats it for ever.
  void runStatement(VarStore &result, KZProgramStore &cursor, uint32_t evaluationFlags);
  // runStatement into a scratch value that is dropped, evaluation flags 0.
  void runStatementDiscard(KZProgramStore &cursor);

  // The token of type at the cursor when it is a whole argument that an evaluation would read at once (no error
  // held, no return done, the nesting bound not reached, nothing after it calls it or applies an operator to it),
  // taken; null, taking nothing, otherwise.
  const ProgramToken *takeLoneArgument(KZProgramStore &cursor, int32_t type);
  // Evaluates the next expression as a value and converts it to a text (integer "%lld", float "%lf", other kinds
  // the empty text) into out, whose previous text is dropped. Errors are left for the caller to test.
  void evaluateString(StrStore &out, KZProgramStore &cursor);
  // Evaluates the next expression as a value and converts it: a string as a 32-bit decimal (wcstol rules; no text
  // 0), a float truncated toward zero, an integer as it is, every other kind 0. (Evaluated with integerReadingOnly:
  // a container read as a whole is not copied.)
  int64_t evaluateInt(KZProgramStore &cursor);

  // === Calls of user functions (interpreter_run.cpp) ============================================================
  // The statement keywords (if, while, do, for, function) are builtins of the statements family (builtins.h).

  // name(): runs the named user function (runFunction with keepState) into result, then reads its "()".
  void callUserFunction(VarStore &result, KZProgramStore &cursor, const ProgramToken &nameToken);
  // The call of a function value, after its '(': reads the ')' and runs the value's body (result undefined).
  void callFunctionValue(VarStore &result, KZProgramStore &cursor, VarStore &value);

  // === Variable references and methods on values (interpreter_variables.cpp) =====================================

  // The general '$' form (its token has been read): resolves the reference (creating it) and applies methods,
  // assignments, compound assignments and increments. evaluationFlags (evaluateFlags_t) non-zero: result receives
  // the value afterwards.
  void processVariable(VarStore &result, KZProgramStore &cursor, uint32_t evaluationFlags);
  // Reads a variable name and any number of index and member parts; the variable or element, or null (after an
  // error, or when missing without create). nameOut receives the variable's name.
  VarStore *resolveVariable(StrStore &nameOut, KZProgramStore &cursor, bool create);
  // Applies the method (or call) whose token was just read to value; true when a method that produces a result (or
  // a call) ran, false when the chain ended after methods that change value in place.
  bool callMethodOnValue(VarStore &result, KZProgramStore &cursor, VarStore &value, const ProgramToken &methodToken);
  // Sets error 2012070400 "undefined variable '$" + the variable's source text + "'" with the location.
  void reportUndefinedVariable(KZProgramStore &cursor);

  // === Expression evaluation (interpreter_evaluate.cpp) ==========================================================

  // Flags of evaluate (valueWanted) and of processVariable (evaluationFlags).
  enum evaluateFlags_t : uint32_t {
    valueUsed = 1,          // the caller uses the result
    integerReadingOnly = 2, // ... and reads only its integer reading (toInt, isTrue): a container read as a whole
                            // gives the integer 0, its reading, instead of a copy
  };
  // Reads one expression from the cursor into result (overwritten). valueWanted non-zero: the caller uses the
  // value (evaluateFlags_t). Keywords 53 to 164 go to callGenericBuiltin; an error stops the evaluation and stays in errorInfo. While
  // an error is held (or a return ran) it does nothing, leaving result as it was. Each call is one nesting level
  // (enterNesting).
  void evaluate(VarStore &result, KZProgramStore &cursor, uint32_t valueWanted);

  // === Generic builtins: the index (builtin_index.cpp) ==========================================================

  // Evaluates a keyword of the generic range 53 to 164 whose token, keyword, was just taken from the cursor:
  // builtins (their body reads its own arguments; result formed by the keyword's way), the statement keywords (do,
  // for, if, while, function) and the four keywords answered inline (isWindows, isCustomElementsEnabled,
  // isDestructiveFunctionsEnabled, hasPHPScript). Returns false, doing nothing, for the keywords evaluated elsewhere
  // (return, else, elseif and the calls on a value only) and numbers outside the range. A builtin whose body this
  // build lacks ends the program: error 2026051502 "unavailable function '" + keyword + "()'" with the location.
  bool callGenericBuiltin(VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
  // The text object of result made ready for a text builtin: a string keeps its text object, any other value
  // becomes an empty string.
  static StrStore &textResult(VarStore &result);

  // The bodies of the generic builtins are free functions, one file per family, declared in builtins.h and named by
  // their rows in builtin_index.cpp; a body is added there when its file exists.

  // === Current-tag accessors and helpers (interpreter_tag_access.cpp, with the engine's current token) ===========
  // Each checks the program type (mask 0x531 unless said) and answers its failure value, with error 2013070200,
  // when the running program has no current tag.

  // Part 0's name (the element name); emptyLocatedText on failure.
  const StrStoreEx &getTagName();
  // The same as a wide text; null on failure.
  const char16_t *getTagNameText();
  // The index (1 ..) of the first attribute part whose name equals name ignoring case; 0 when none or on failure.
  int64_t getAttIndex(const char16_t *name);
  int64_t getAttIndex(const StrStore &name);
  // In an end tag program the attribute index in the element that the end tag closes; otherwise as getAttIndex. An
  // integer value is returned as it is; any other value's text is looked up.
  int64_t getAttIndexForStartTag(VarStore &value);
  // The raw value text of part n; emptyText on failure or for n < 0; error 98081603 for n beyond the parts.
  const StrStore &getAttValue(int64_t n);
  // The name of part n; emptyText on failure; error 98081603 for n out of range.
  const StrStore &getAttNameStore(int64_t n);
  // The name of part n as a wide text; null on failure; error 98081603 for n out of range.
  const char16_t *getAttName(int64_t n);
  // out becomes the location of attribute n (kind 0), its value (1) or the same in the start tag (2, 3); all -1
  // otherwise. The short form gives the location of attribute n's value.
  void getAttLocationByIndex(Location &out, int64_t n, int kind, KZProgramStore *cursor);
  void getAttLocationByIndex(Location &out, int64_t n);
  // Reads text as one located JSON value and checks its JSON-LD properties when it is a non-empty array or object.
  void checkJsonLdText(const StrStoreEx &text);
  // The UTF-8 bytes of the document before the scanner's position, counted only as far as a comparison with 1024
  // needs.
  int64_t getByteOffsetInFirst1024();
  // A scratch string of the pool (ObjectPool::acquire); give it back with releaseScratchString, which reduces a
  // large text block (as releaseScratchValue does) so that the pool does not keep the largest text it ever saw.
  StrStore &acquireScratchString();
  void releaseScratchString() noexcept {
    ScratchStringPool &pool = scratchStrings;
    if (pool.nextFree == 0) return; // the pool was freed while the string was out
    StrStore &text = *pool.strings[static_cast<uint64_t>(--pool.nextFree)];
    if (text.capacity > StrStore::shrinkThreshold) reduceScratchText(text);
  }
  // A scratch value of the pool, undefined with an empty text; give it back with releaseScratchValue (ScratchValue
  // pairs the two).
  VarStore &acquireScratchValue() {
    ScratchValuePool &pool = scratchValues;
    if (pool.nextFree == pool.values.size()) return growScratchValues();
    VarStore &value = *pool.values[pool.nextFree++];
    if (value.text) value.text->clear();
    return value;
  }
  // Gives back the value handed out last: its payload is freed, and a large text block reduced.
  void releaseScratchValue() noexcept {
    ScratchValuePool &pool = scratchValues;
    if (pool.nextFree == 0) return; // the pool was freed while the value was out
    VarStore &value = *pool.values[--pool.nextFree];
    // What a value held goes with its use, as with a value of its own: containers are freed, number words dropped,
    // and a large text block is reduced so that the pool does not keep the largest text it ever saw.
    if (value.type > 100) {
      dropScratchPayload(value);
      return;
    }
    value.type = VarStore::typeUndefined;
    value.word = 0;
    if (value.text && value.text->capacity > StrStore::shrinkThreshold) reduceScratchText(value);
  }

  // === Text expressions of the template tool (interpreter_text_line.cpp) =========================================
  // Each leaves out empty (or partly built) when error holds an error, and does nothing when it holds one on entry.

  // The value of a whole template line (white space at both ends ignored) into out.
  void evaluateTextLine(StrStore &out, StrStoreEx &source, ErrorInfo &error);
  // The value of the expression at source's read cursor: quoted strings and FileContents(...) joined by '+'.
  void evaluateTextExpression(StrStore &out, StrStoreEx &source, ErrorInfo &error);
  // The term FileContents, with the read cursor after the word: the text of the file named inside the parentheses.
  void FileContents(StrStore &out, StrStoreEx &source, ErrorInfo &error);

private:
  // The bound of enterNesting reached: sets its error (when none is held yet) and returns false.
  [[gnu::cold]] [[gnu::noinline]] bool refuseNesting(KZProgramStore &cursor);
  // The text of that error.
  static StrStore nestingTooDeepText();
  // The program type of checkProgramType not among the bits asked for: sets its error and returns false.
  [[gnu::cold]] [[gnu::noinline]] bool refuseProgramType(const char16_t *functionName);
  // The rest of evaluate after a binary operator (op, taken) that follows the value in result: result receives the
  // outcome. Out of line, so that the evaluation of an expression without one keeps a small frame.
  [[gnu::noinline]] void applyBinaryOperator(VarStore &result, KZProgramStore &cursor, const ProgramToken &op,
                                             uint32_t valueWanted);
  // acquireScratchValue when every value made so far is out: a new value is made.
  VarStore &growScratchValues();
  // releaseScratchValue for a value that holds a container, and for a value with a large text block.
  void dropScratchPayload(VarStore &value) noexcept;
  void reduceScratchText(VarStore &value) noexcept { reduceScratchText(*value.text); }
  void reduceScratchText(StrStore &text) noexcept;
  // Frees what the interpreter owns but its variables, which the destructor leaves to their store's destructor.
  void freeOwned();
  // Clears the variables and merges the engine's predefined variables on the first call.
  void clearVariables();
};

// Enters a nesting level of an interpreter for the life of the guard (InterpreterW::enterNesting); entered() tells
// whether it was entered (false: the bound was reached and the error is set).
class InterpreterNestingGuard {
public:
  InterpreterNestingGuard(InterpreterW &interpreter, KZProgramStore &cursor)
      : interpreter_(interpreter), entered_(interpreter.enterNesting(cursor)) {}
  InterpreterNestingGuard(const InterpreterNestingGuard &) = delete;
  InterpreterNestingGuard &operator=(const InterpreterNestingGuard &) = delete;
  ~InterpreterNestingGuard() {
    if (entered_) interpreter_.leaveNesting();
  }
  bool entered() const { return entered_; }

private:
  InterpreterW &interpreter_;
  bool entered_;
};

// A scratch object of one of an interpreter's pools for the life of the holder: taken with Acquire, given back with
// Release when the holder ends (also when an exception passes).
template <class T, T &(InterpreterW::*Acquire)(), void (InterpreterW::*Release)()> class ScratchHolder {
public:
  explicit ScratchHolder(InterpreterW &interpreter) : interpreter_(interpreter), object_((interpreter.*Acquire)()) {}
  ScratchHolder(const ScratchHolder &) = delete;
  ScratchHolder &operator=(const ScratchHolder &) = delete;
  ~ScratchHolder() { (interpreter_.*Release)(); }
  T &operator*() const { return object_; }
  T *operator->() const { return &object_; }

private:
  InterpreterW &interpreter_;
  T &object_;
};

// A scratch value (InterpreterW::acquireScratchValue): undefined with an empty text when taken.
using ScratchValue =
    ScratchHolder<VarStore, &InterpreterW::acquireScratchValue, &InterpreterW::releaseScratchValue>;
// A scratch string (InterpreterW::acquireScratchString): it keeps the text of its last use, so the holder sets it
// before reading it.
using ScratchString =
    ScratchHolder<StrStore, &InterpreterW::acquireScratchString, &InterpreterW::releaseScratchString>;
