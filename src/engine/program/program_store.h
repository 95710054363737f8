#pragma once
// KZProgramStore: a tokenized rule-language program and the cursor that walks it.
//
// A program is turned once into a flat list of ProgramToken records (no syntax tree, no byte code): keywords become
// numbers (program_keywords.h), literals are converted, brackets carry the index of their partner, else-chains the
// index of their end, concatenations of string literals are folded, and the single literal argument of common
// builtins and comparisons is attached to the builtin's or operator's token. A token list is never changed after
// tokenizing.
//
// Ownership: the public pointers of a store (the token list with its tokens, the error holder, the function table,
// the source copy) are views; what the store owns of them it holds in private std::unique_ptr members, and
// ownFlags() reports which. The owner of a program (the configuration, a function value) tokenizes into its own
// store; whoever runs the program points a store of its own at that list with assignTokens, which shares the
// pointers without owning them, and sets its errorInfo to the runner's error holder.
//
// Errors of the language are recorded in the error holder, never thrown; the first error ends the work (every
// operation that finds an error held does nothing more). Exceptions are kept for internal inconsistencies. Source
// positions and lengths are UTF-16 units. A store has no lock: one thread at a time; a shared token list is
// read-only.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/exception.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "engine/program/program_keywords.h"

class ErrorInfo;
class IntStore;
class StrStoreEx;

// The extra record of a token: the integer parameter list of the integer-list builtins and the value of a float
// literal.
struct ProgramTokenExtra {
  std::unique_ptr<IntStore> intParams; // null when there is no list
  double floatValue = 0;

  ProgramTokenExtra();
  // A deep copy (a new integer list).
  ProgramTokenExtra(const ProgramTokenExtra &other);
  ProgramTokenExtra &operator=(const ProgramTokenExtra &) = delete;
  ~ProgramTokenExtra();
};

// One token of a tokenized program.
class ProgramToken {
public:
  // Bits of tokenFlags.
  enum tokenFlags_t : uint32_t {
    linked = 0x01,            // value holds a valid token index
    argsAbsorbed = 0x02,      // the argument list was taken out of the list at tokenize time
    comparison = 0x04,        // a comparison operator
    logical = 0x08,           // '!', '&&' or '||'
    stringArg = 0x10,         // a string literal is attached as subToken
    binaryOperator = 0x20,    // applied to the value in front of it and the expression after it
    stringBeforeEnd = 0x40,   // a quoted string directly followed by ',', '{' or ')'
    intArg = 0x80,            // an integer literal is attached as subToken
    stringWithInt = 0x100,    // a string token that carries an integer in value (getAttValueEx with literals)
  };

  // Bits of lexFlags, as readLexeme reports them.
  enum lexFlags_t : uint32_t {
    quoted = 0x1,       // a quoted string (text without the quotes, escapes decoded)
    atEnd = 0x2,        // only white space follows this lexeme
    doubleQuoted = 0x4, // the string was in double quotes
  };

  StrStore text;                        // the lexeme; for a quoted string its decoded content; always has a block
  std::unique_ptr<ProgramToken> subToken; // an attached literal argument (a chain when nested)
  int64_t sourcePos = 0;                // where the lexeme reader started in the source (a comment in front included)
  int64_t value = 0;                    // the integer, or a token index (linked), or -1 for an unlinked elseif
  std::unique_ptr<ProgramTokenExtra> extra; // null when the token has no extra record
  uint32_t tokenFlags = 0;              // tokenFlags_t
  uint32_t lexFlags = 0;                // lexFlags_t
  int32_t type = 1;                     // the token number (program_keywords.h)
  char16_t opChar = 0;                  // first unit of the text; 0 for a quoted string
  char16_t firstChar = 0;               // first unit of the text, also for a quoted string
  uint8_t hasIntValue = 0;              // value is the token's integer
  uint8_t isCallName = 0;               // the token starts with a letter and the next token is '('
  // The interpreter's memo for a variable name: the slot a variable store last resolved the name to, a hint for the
  // next lookup in any store (SymbolValueStore::findCached); 0 for none. Tokens of a shared list are read by several threads, so
  // the word is atomic; a copy of the token starts without it.
  mutable std::atomic<uint64_t> resolvedSlot{0};

  // An unclassified token (type 1) with an empty text of 32 units.
  ProgramToken();
  // An unclassified token whose text is the length units at text, in a block of exactly length + 1 units (32 for an
  // empty text).
  ProgramToken(const char16_t *text, uint64_t length);
  // A deep copy: text, sub-token chain (new tokens), extra record (new integer list), position, value, flags, type,
  // characters and the byte flags. The copy's text always has a block.
  ProgramToken(const ProgramToken &other);
  ProgramToken &operator=(const ProgramToken &) = delete;
  // Frees the extra record, the sub-token chain and the text (KZProgramStore::freeToken).
  ~ProgramToken();
};

// One user function of a program: its name and the index of the token after the name.
struct ProgramFunctionEntry {
  StrStore name;
  int64_t tokenIndex = 0;
  int64_t nextDefinition = -1; // the table index of the next definition of the same name; -1 for the last one
};

// The user functions of a program in source order (a function may be defined more than once), with an index by name
// built as the table is filled: a lookup hashes the name once and follows the chain of its definitions, so its cost
// does not grow with the table, and it makes no heap string. Entries are added only through addFunction and never
// change afterwards (the index holds views of their names).
class ProgramFunctionTable : public PointerArrayManagerT<ProgramFunctionEntry> {
public:
  ProgramFunctionTable() : PointerArrayManagerT<ProgramFunctionEntry>(true) {}
  ProgramFunctionTable(const ProgramFunctionTable &) = delete;
  ProgramFunctionTable &operator=(const ProgramFunctionTable &) = delete;

  // Adds a definition at the end of the table and links it to the earlier definitions of its name.
  void addFunction(std::unique_ptr<ProgramFunctionEntry> entry);
  // The index of the first definition of name at or after start; -1 when there is none or start is negative.
  int64_t find(std::u16string_view name, int64_t start) const;
  // Whether a function name begins with prefix, a text whose only '_' is its last unit (as "onEndTag_").
  bool hasNamePrefix(std::u16string_view prefix) const { return prefixes_.count(prefix) != 0; }

private:
  struct NameIndexEntry {
    int64_t first = -1; // the first definition
    int64_t last = -1;  // the last definition, where the next one is linked
  };
  std::unordered_map<std::u16string_view, NameIndexEntry> byName_;
  std::unordered_set<std::u16string_view> prefixes_; // each name with '_' up to and including its first '_'
};

class KZProgramStore {
public:
  // Bits of ownFlags(); the bits of flags above them are carried along by assignTokens.
  enum ownFlags_t : uint32_t {
    ownsTokens = 1,
    ownsErrorInfo = 2,
    ownsFunctions = 4,
    ownsSource = 8,
    ownershipMask = 15,
  };

  // Bits of flags that tokenize sets from the shape of the whole program.
  enum shapeFlags_t : uint32_t {
    // One statement `if (DoctypeFlags & N) { ... }` and nothing more: tokens 2 and 4 are the keyword and the literal
    // N, the block ends the program.
    docTypeFlagTest = 0x10,
    // Statements `runProgram(N, ...)` only, each with every number folded into its token and followed by ';' (the
    // last one may go without): tokens 0, 2, 4, ... are the calls, the tokens between them the ';'.
    foldedRunProgramsOnly = 0x20,
    // With docTypeFlagTest: the block holds statements `runProgram(N, ...)` only, each with every number folded into
    // its token and followed by ';': tokens 7, 9, ... are the calls, the tokens after them the ';'.
    docTypeBlockFoldedOnly = 0x40,
    // Statements, each a runProgram() statement of the shape of foldedRunProgramsOnly (the last one may
    // go without its ';') or a test `if (DoctypeFlags & N) { ... }` whose block is of the shape of
    // docTypeBlockFoldedOnly (a ';' after it or not), at least one of them a test (not the one test of
    // docTypeFlagTest).
    foldedStatementSequence = 0x80,
    shapeMask = docTypeFlagTest | foldedRunProgramsOnly | docTypeBlockFoldedOnly | foldedStatementSequence,
  };

  // Options of tokenize.
  enum tokenizeOptions_t : uint32_t {
    withFunctionTable = 1, // build the table of user functions
  };

  // Modes of readLexeme.
  enum lexemeMode_t : int {
    signedNumbers = 0,   // a '+' or '-' not followed by '=' begins a signed number
    operatorSigns = 1,   // '+' and '-' are operators ("++", "--", "+", "-")
  };

  // Bits of getTokenLocationText.
  enum locationFlags_t : uint32_t {
    wrapLocation = 1, // " (source: ..." + excerpt + "...)"
  };

  // Bits of setMisplacedTokenError.
  enum misplacedFlags_t : uint32_t {
    suffixIsFormat = 2, // suffix + location is a format whose one text argument is expected
  };

  // errorInfo, tokens, functions and source are views: what the store owns of them is held by the owners in its
  // private part, the rest by another store (assignTokens) or by the caller.
  ErrorInfo *errorInfo = nullptr;                          // every error of tokenizing and running goes here
  uint64_t cursor = 0;                                     // index of the next token to read
  uint64_t count = 0;                                      // number of tokens
  PointerArrayManagerT<ProgramToken> *tokens = nullptr;    // the token list (owning its tokens)
  ProgramFunctionTable *functions = nullptr;               // the user functions; null until requested
  StrStore *source = nullptr;                              // a copy of the program text; positions index into it
  uint32_t flags = 0;                                      // bits above ownershipMask, carried by assignTokens
  uint8_t returned = 0;                                    // set by the interpreter once a return statement ran
  // The name table tokenize turns names into keywords and constants with: the rule language's own, or a host's
  // dialect of it (a reduced table with names of its own).
  using KeywordLookup = const ProgramKeyword *(*)(std::u16string_view text);
  KeywordLookup keywordLookup = &findProgramKeyword;

  // Out of line: the owners of the private part need the complete types.
  KZProgramStore();
  KZProgramStore(const KZProgramStore &) = delete;
  KZProgramStore &operator=(const KZProgramStore &) = delete;
  // clear(0).
  ~KZProgramStore();

  // --- the store ------------------------------------------------------------------------------------------------

  // The bits of flags above ownershipMask plus an ownFlags_t bit for each object the store owns (read by the tests;
  // inline, as nothing else needs it).
  uint32_t ownFlags() const {
    uint32_t bits = flags & ~static_cast<uint32_t>(ownershipMask);
    if (ownedTokens_) bits |= ownsTokens;
    if (ownedErrorInfo_) bits |= ownsErrorInfo;
    if (ownedFunctions_) bits |= ownsFunctions;
    if (ownedSource_) bits |= ownsSource;
    return bits;
  }
  // The store owns list from now on and tokens points at it; a list it owned before is freed. count and cursor stay.
  void adoptTokens(std::unique_ptr<PointerArrayManagerT<ProgramToken>> list);
  // The store owns holder from now on and errorInfo points at it; an error holder it owned before is freed.
  void adoptErrorInfo(std::unique_ptr<ErrorInfo> holder);
  // errorInfo points at holder, which the store does not own; an error holder it owned before (unless holder is
  // that one) is freed.
  void borrowErrorInfo(ErrorInfo *holder);

  // Frees what the store owns: the token list with its tokens (count and cursor become 0), the error holder (not
  // with keep bit 1), the function table and the source copy; each freed pointer becomes null and the store no
  // longer owns it. Pointers the store does not own are left as they are.
  void clear(uint32_t keep);
  // Makes this store a non-owning cursor over other's program: clear keeping the error holder, then cursor 0 and
  // count, tokens, functions and source shared with other; flags become other's flags. Of its own objects the
  // store keeps only its error holder.
  void assignTokens(const KZProgramStore &other);
  // Frees a token's extra record with its integer list, its chain of sub-tokens (link by link, so a long chain needs
  // no deep recursion) and its text block; the token object itself stays (empty).
  static void freeToken(ProgramToken *token);

  // --- tokenizing -----------------------------------------------------------------------------------------------

  // Replaces the store's content by the tokens of source's text (withFunctionTable: also the table of user
  // functions). Success means that the error holder (created, owned, when missing) holds no error afterwards. A
  // missing source, or one without a block, gives an empty program. Uses and moves source's read cursor.
  void tokenize(StrStoreEx *source, uint32_t options);
  // Reads the next lexeme at source's read cursor into out (a quoted string without its quotes, escapes decoded),
  // stores the lexeme flags (ProgramToken::lexFlags_t) in *outFlags (when given) and in source.tag, moves the cursor
  // past the lexeme and the white space after it (TAB, LF, CR, space) and returns true. Comments are skipped; the
  // end of the text gives an empty lexeme with atEnd. Returns false, recording the error in errorInfo (when given),
  // for an unterminated string or block comment or a unit that starts no lexeme, and at once (flags 0, out emptied)
  // when errorInfo already holds an error. mode: lexemeMode_t.
  static bool readLexeme(StrStore &out, uint32_t *outFlags, StrStoreEx &source, ErrorInfo *errorInfo, int mode);
  // The index of the first function table entry from start on whose name equals name; -1 when there is none, when
  // start is negative or not below the table's size, or without a function table. Through the table's index: the
  // cost does not grow with the number of functions.
  int64_t findToken(const StrStore &name, int64_t start) const;
  int64_t findToken(std::u16string_view name, int64_t start) const;
  // Whether the function table has a function whose name begins with prefix (ProgramFunctionTable::hasNamePrefix);
  // false without a function table.
  bool hasFunctionPrefix(std::u16string_view prefix) const { return functions && functions->hasNamePrefix(prefix); }

  // --- the cursor -----------------------------------------------------------------------------------------------

  // The token at index, or null when index is not below count (or the slot is empty).
  ProgramToken *tokenAt(uint64_t index) const;
  // Takes the token at the cursor and moves the cursor on; at the end sets the no-more-tokens error and gives null.
  ProgramToken *nextToken();
  // The current token of error messages: the token before the cursor (the first one when the cursor is 0); null for
  // an empty list or a cursor beyond the end.
  ProgramToken *currentToken() const;
  // False at once when an error is held. Takes the next token when it is ')' and returns true; otherwise gives it
  // back and sets error 98012903 (setMisplacedTokenError with "right parenthesis" and suffix).
  bool expectRightParenthesis(const char16_t *suffix);
  // The same for ',' with error 98081402 and "comma".
  bool expectComma(const char16_t *suffix);

  // --- errors ---------------------------------------------------------------------------------------------------

  // Sets error 2011062800 "no more program tokens" when there is an error holder; returns null.
  ProgramToken *setNoMoreTokensError();
  // out becomes the marked excerpt of the source around token (null: the current token) as long as its text (2
  // more for a quoted string); wrapLocation wraps it as " (source: ..." + excerpt + "...)". Empty without a source
  // or without such a token.
  void getTokenLocationText(StrStore &out, const ProgramToken *token, uint32_t flags) const;
  // Sets code in errorHolder (nothing when it is null) with text followed by the wrapped location of the current
  // token.
  void setErrorAtToken(ErrorInfo *errorHolder, int32_t code, const char16_t *text) const;
  // Sets code in the store's error holder for the token at the cursor (not yet read): "misplaced or missing " +
  // expected + " where token '" + its text (or "(na)" at the end) + "' found" + suffix + its wrapped location; with
  // suffixIsFormat, suffix + location is a format with expected as its one text argument (a '%' of the location
  // prints as itself).
  void setMisplacedTokenError(int32_t code, const char16_t *suffix, const char16_t *expected, uint32_t flags);

  // --- skipping -------------------------------------------------------------------------------------------------

  // Skips one statement whose first token, first, was read already: up to and including the ';' that ends it at
  // parenthesis depth 0 (first counted too). A quoted string as first is error 98081706; running out of tokens or
  // meeting an empty slot is error 2005032900. Returns whether the statement's end was found.
  bool skipStatement(const ProgramToken *first);
  // Skips to after the token that closes a run whose opener was read already: one-unit token texts equal to close
  // lower the depth (starting at 1), equal to open raise it. Running out of tokens leaves the cursor at the end with
  // error 98081707. Returns whether the closing token was found.
  bool skipBlock(char16_t close, char16_t open);
  // out becomes the source text of the variable reference that ends with the current token (from the name after
  // the nearest '$' back from the current token), without unprintable units; empty when the cursor is 0.
  void getVariableSourceText(StrStore &out) const;

  // --- the tokenizer's argument readers (on the token at index; "next" is the next token still in the list) ------

  // ( "text" ) after the builtin at index: the string becomes its subToken, '(' and ')' leave the list and the
  // builtin gets argsAbsorbed | stringArg. Otherwise nothing changes.
  void tokenize_GetSingleStringArg(uint64_t index);
  // The same for ( integer ), with argsAbsorbed | intArg.
  void tokenize_GetSingleIntArg(uint64_t index);
  // For the comparison at index: a string (not when integersOnly) or integer literal followed by '{' or ')' becomes
  // the operator's subToken (stringArg or intArg).
  void tokenize_GetSingleIntOrStringArg2(uint64_t index, bool integersOnly);
  // Collects the leading integer literals of the argument list after the builtin at index into its extra record's
  // intParams, taking them and their separators out of the list; a complete list also takes the parentheses and
  // sets argsAbsorbed.
  void tokenize_GetIntParamList(uint64_t index);
  // Takes the next token out of the list when it is '('.
  void tokenize_RemoveOpenParen(uint64_t index);

private:
  // The tokenizer's passes (tokenizer.cpp).
  void tokenize_Lex(StrStoreEx &source);
  void tokenize_Classify();
  void tokenize_FoldNegativeLiterals();
  void tokenize_Rewrite();
  void tokenize_Compact();
  void tokenize_LinkTokens();
  // nextBrace[i]: the index of the first token at or after i whose opChar is '{', or -1.
  void tokenize_LinkElseChain(uint64_t index, const int64_t *nextBrace);
  void tokenize_BuildFunctionTable();
  // Sets the shapeFlags_t bits of flags that the finished token list has.
  void tokenize_MarkShape();
  // Whether the tokens from first up to end are one or more runProgram() statements of the shape of
  // foldedRunProgramsOnly; with lastNeedsSeparator the last one too is followed by its ';'.
  bool foldedRunProgramStatements(uint64_t first, uint64_t end, bool lastNeedsSeparator) const;
  // The index of the '}' that closes the block of a test `if (DoctypeFlags & N) {` at token at, or 0 when no such
  // test begins there.
  uint64_t docTypeTestBlockEnd(uint64_t at) const;
  // Whether the whole program has the shape of foldedStatementSequence.
  bool foldedStatementSequenceShape() const;
  void tokenize_SetIntConstant(ProgramToken *token, int32_t value, int64_t before);

  // Slots of the list during tokenizing (empty slots are deleted tokens).
  ProgramToken *slot(uint64_t index) const;
  void deleteSlot(uint64_t index);                 // frees the token and empties its slot
  std::unique_ptr<ProgramToken> releaseSlot(uint64_t index); // empties the slot and hands the token over
  int64_t nextAlive(uint64_t index) const;         // the next non-empty slot after index, or -1
  int64_t previousAlive(uint64_t index) const;     // the nearest non-empty slot before index, or -1
  // The token at index for the argument readers; throws Exception(message) when there is none.
  ProgramToken *argumentOwner(uint64_t index, const char16_t *message) const;
  // Sets code with text and the wrapped location of the token at index in the store's error holder.
  void setErrorAtIndex(int32_t code, const char16_t *text, uint64_t index);

  // What the store owns of the objects its views point at (null: not owned).
  std::unique_ptr<ErrorInfo> ownedErrorInfo_;
  std::unique_ptr<PointerArrayManagerT<ProgramToken>> ownedTokens_;
  std::unique_ptr<ProgramFunctionTable> ownedFunctions_;
  std::unique_ptr<StrStore> ownedSource_;
};
