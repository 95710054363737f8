#pragma once
// JSONChecker: checks JSON text and reports each grammar error as an engine message with its place.
//
// Inputs (exactly one):
// - a document (FileStore): checked line by line; in mode 0 the end of a line is white space between tokens, in
//   modes 1 (JSON Lines) and 2 (NDJSON) every line that holds a non-white character is one JSON value of its own;
// - a located text (StrStoreEx): one JSON value, its messages placed through the text's source locations.
//
// The parser is recursive descent over the text in place: no token is copied into a string of its own except the
// key of an object member (into one growing buffer shared by all objects being read) and the decoded text of the
// last string. Arrays and objects may nest at most maxNestingDepth levels; deeper input ends the check with a
// message instead of exhausting the stack. Duplicate keys of an object are found through a hash table per object.
//
// The checker lives on its caller's stack for one check and uses one thread.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class FileStore;
class StrStore;
class StrStoreEx;
class ValEngine;
enum class JsonMessage : uint8_t;

class JSONChecker {
public:
  // Modes.
  enum : int32_t { modeJson = 0, modeJsonLines = 1, modeNdjson = 2 };
  // Result flags: in (noLinks, silent) and out (the others).
  enum : int32_t {
    resultError = 1,         // an error was added
    resultWarning = 2,       // a warning was added
    resultNoLinks = 4,       // do not record the links of structured-data properties
    resultSchemaContext = 8, // an "@context" naming the structured-data vocabulary was seen
    resultSilent = 0x10,     // add no message, only set the result flags
  };
  // The deepest nesting of arrays and objects that is checked.
  static constexpr int32_t maxNestingDepth = 512;

  // A checker over the lines of a document, or over one located text; either may be null (run then raises
  // "2016030901" in mode 0 and "2022052601" in the line modes).
  JSONChecker(ValEngine &engine, FileStore *document, int32_t mode, int32_t flags);
  JSONChecker(ValEngine &engine, const StrStoreEx *text, int32_t mode, int32_t flags);
  JSONChecker(const JSONChecker &) = delete;
  JSONChecker &operator=(const JSONChecker &) = delete;

  // Checks the whole input. For the job's own document it also sets the engine's count of lines reached, when that
  // is still below 1, to the last line the check reached.
  void run();

  int32_t resultFlags = 0;   // result flags above
  int64_t lineIndex = 0;     // 0-based index of the document line under the cursor (document mode)
  std::u16string lastKey;    // the last object key read (decoded)
  std::u16string lastString; // the last string value read (decoded)

private:
  // One object's member keys while it is read: slots of a hash table (0 empty, else 1 + index into keys) over the
  // keys from firstKey on.
  struct KeyTable {
    std::vector<uint32_t> slots;
    size_t firstKey = 0;
    size_t firstUnit = 0;
    uint32_t count = 0;
  };
  struct KeyEntry {
    size_t offset; // into keyUnits
    size_t length;
    uint64_t hash;
  };
  // What stopped the reading of a string.
  enum class StringFault { none, notString, badUnit, notEnded, badEscape };

  // Top level (mode 0) over the current input: empty note, one value, extra text.
  void checkTopLevel();
  // The line-by-line driver of modes 1 and 2.
  void checkLines();
  // Makes line index the current segment (document mode).
  void enterLine(uint64_t index);
  // Skips white space; in document mode 0 also the ends of lines.
  void skipWhiteSpace();
  bool atEnd() const { return cur == end; }

  bool parseValue(int32_t depth);
  bool parseNumber();
  bool parseArray(int32_t depth);
  bool parseObject(int32_t depth);
  bool parseWord();
  // Reads a string at the cursor into out; on failure fault and the cursor say why and where.
  StringFault readString(std::u16string &out);
  // Reports a failed string (key: a member name) with its detail; true when the reader may go on (a comma before a
  // key, skipped).
  bool reportStringFault(StringFault fault, bool key);
  // The checks after a string member value: the structured-data "@context".
  void afterMemberString();
  // The value error at the cursor with the note its character calls for.
  void reportValueError();
  // Reports the nesting bound.
  void reportTooDeep();

  // Member keys: starts and ends an object's table; adds a key, false when the object already has it.
  void beginKeys(int32_t depth);
  void endKeys(int32_t depth);
  bool addKey(int32_t depth, std::u16string_view key);

  // Adds the message of the checker's table (json_messages.h), its template's fields filled from args, at where:
  // length -1 unknown, -2 the rest of the line from where, else that length.
  void report(JsonMessage message, const char16_t *where, int64_t length,
              std::initializer_list<std::u16string_view> args = {});
  // The same with text in place of the filled template.
  void reportText(JsonMessage message, const StrStore &messageText, const char16_t *where, int64_t length);

  ValEngine &engine;
  FileStore *document = nullptr;
  const StrStoreEx *text = nullptr;
  int32_t mode = modeJson;
  bool crossLines = false;          // the end of a segment moves on to the next document line
  const char16_t *segment = nullptr; // the current segment (a line, or the whole text)
  const char16_t *cur = nullptr;
  const char16_t *end = nullptr;
  std::u16string scratch;            // decoded text of the string being read
  std::u16string keyUnits;           // the keys of the objects being read, one after another
  std::vector<KeyEntry> keys;
  std::vector<KeyTable> keyTables;   // one per nesting depth, reused
};
