#pragma once
// ResultClass: a result handle object (kind 2). The outcome of one run: the result texts, the messages and the
// element structure, the run's engine (kept for later queries) and the temporary files of the external checkers.
//
// Temporary file names are the engine's temporary folder + "/~brd_" + a tag + the result's identity number + ".tmp";
// every such file belongs to the result and is deleted by a reset for a run (flag 1 or 8) and with the result.
#include <cstdint>
#include <memory>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/int_store.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/api/handle_object.h"

class MsgStore;
class StructureStore;
class ValEngine;
class VarStore;

class ResultClass : public ZazuverivBaseClass {
public:
  // The temporary message files of the external checkers, with the tag of their names.
  enum TempFile : int {
    jshintMessages,       // "jshintmsg"
    jshintErrors,         // "jshintmsgerr"
    jslintMessages,       // "jslintmsg"
    jslintErrors,         // "jslintmsgerr"
    javaScriptLintMessages, // "jsmsg"
    nsgmlsMessages,       // "nsgmlsmsg"
    phpMessages,          // "phpmsg"
    phpErrors,            // "phperr"
    tidyMessages,         // "tidymsg"
    tempFileCount
  };
  // Flags of resetForRun.
  enum : uint32_t {
    resetNewRun = 1,          // prepare for a new run of the engine
    resetDocumentList = 2,    // make the document list text when there is none
    resetFillDocumentList = 4, // with resetDocumentList: fill a new document list text
    resetDeleteTempFiles = 8,
  };
  // The number of counters after a reset for a run.
  static constexpr int64_t counterCount = 18;

  FileStore resultLines;                   // what the engine's results writer produces
  FileStore secondResultText;              // the engine's second results writer (structure text)
  IntStore counters;                       // counterCount counters after each reset for a run
  ErrorInfo errors;                        // errors of the structure reset and of the run
  // The stores and the engine of a run are made and destroyed by their areas (upper_areas.h).
  StructureStore *structure = nullptr;     // owned through the structure area; made anew by each reset for a run
  MsgStore *messages = nullptr;            // owned through the message area; made anew by each reset for a run
  uint64_t startTick = 0;                  // tick count (ms) at the reset for a run
  double runTime = 0;                      // seconds of the run, set by the engine
  ValEngine *engine = nullptr;             // owned through the validation area; kept for later queries
  std::unique_ptr<FileStore> messageLines; // the messages as CSV lines, made on first read
  std::unique_ptr<FileStore> documentListText; // the document list XML as lines, made on first read
  std::unique_ptr<StrStore> documentAddress; // result string 9004, without its fragment
  std::unique_ptr<StrStore> mappedAddress; // the document address after the path map
  std::unique_ptr<UrlRecord> documentAddressRecord; // the document address parsed
  UrlRecord secondAddressRecord;           // result string 9006 gives the text of its errors
  uint32_t addressFlags[2] = {0x66, 0};    // set again by result string 9004
  uint8_t addressMapped = 0;               // the last result string 9004 found a path-map entry
  int32_t value6016 = 0;                   // result integer 6016
  std::unique_ptr<StrStore> tempFiles[tempFileCount]; // names of the checkers' temporary message files
  StrStore nsgmlsOutput;                   // nsgmlsOutputName
  StrStore tidyOutput;                     // tidyOutputName
  std::unique_ptr<StrStore> string9005;    // result string 9005
  std::unique_ptr<VarStore> seenTexts;     // the case-sensitive set of addSeenText
  int32_t value6018 = 0;                   // result integer 6018: words handed to the spell checker
  int32_t value6019 = 0;                   // result integer 6019: of those, words inside comments
  uint32_t resultFlags = 0;                // result flag word 3000
  uint64_t identity;                       // the number in the result's temporary file names

  ResultClass();
  // Clears the back pointer of the engine when it still points here, and the engine pointer of every other
  // result and the last engine of every job that refer to this result's engine (the whole handle table is walked);
  // deletes the temporary files; frees everything the result owns, the engine included.
  ~ResultClass() override;

  // Flags above. resetNewRun: clears the errors; -2 without an engine; else new message store (its repeat texts
  // follow the job's flag 0x80 of word 2002), temporary files deleted, counterCount zero counters, start tick now,
  // run time 0, result flags 0, a new structure store reset with the errors (-3 when that fails), the message lines
  // and the document list text dropped, values 6018 and 6019 cleared. resetDocumentList: 1 when a document list
  // text existed, else one is made (filled with resetFillDocumentList) and 0. resetDeleteTempFiles: deletes the
  // temporary files. Otherwise 0.
  int32_t resetForRun(uint32_t flags);
  // Deletes each temporary message file and forgets its name; deletes the two output files but keeps their names.
  void deleteTempFiles();
  // The name of a temporary message file, made on first request.
  const StrStore &tempFileName(TempFile which);
  // The nsgmls output name: once, the wanted name when given and not empty, else the temporary folder +
  // "/~brd_nsgmlsout" + identity + ".tmp"; later calls answer the same name.
  const char16_t *nsgmlsOutputName(const StrStore *wanted);
  // The same with "~brd_tidyout".
  const char16_t *tidyOutputName(const StrStore *wanted);
  // Line index of the messages as CSV lines (made from the message store on first use); null for a bad index, the
  // empty text for an empty line.
  const char16_t *getMessageLine(int64_t index);
  // Line index of the document list text (made and filled on first use); null for a bad index.
  const char16_t *getDocumentListLine(int64_t index);
  // Rebuilds the document list text when it exists: the XML declaration line, then a "documentlist" element
  // (generator, version, date and time) with one "document" element carrying the job's location, lines and size
  // when the engine has a job, and the messages when there is a message store.
  void writeDocumentList();
  // Asks the message store to finish its messages.
  void finishMessages();
  // Counts the text in counter 8 and adds it to the seen texts. Fewer than 9 counters raise Exception
  // "auto &IntStore::operator[]: bad index".
  void addSeenText(const StrStore &text);
  // Shrinks the result's texts, lists and names to their lengths.
  void compact();
  // Result integer 6025: the message store's excerpt width, or 6025 without a message store; the setter stores it
  // in the message store when there is one.
  int32_t getExcerptWidth() const;
  void setExcerptWidth(int32_t value);

private:
  const char16_t *outputName(StrStore &name, const StrStore *wanted, const char16_t *tag);
};
