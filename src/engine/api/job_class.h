#pragma once
// JobClass: a job handle object (kind 1). One document to process and the settings of the job.
//
// The job's temporary input file (writeTempInputFile) is made in the engine's private temporary folder, named
// "~brd_jobin" + the job's identity number + "." + an extension, and deleted with the job when the job made it.
#include <cstdint>
#include <memory>
#include <mutex>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/str_store_small.h"
#include "engine/api/engine_records.h"
#include "engine/api/handle_object.h"

class ConfigClass;
class StringArrayStore;
class SymbolValueStore;
class UrlRecord;
class ValEngine;

// The values of a job, addressed by the job's value identifiers.
class JobSettings {
public:
  // Bits of settingsFlags.
  enum : uint8_t {
    ownsTempInputFile = 1, // the temporary input file was made here and is deleted with the job
  };

  int32_t jobType = -1;                 // integer 5001
  int32_t value5014 = 0;                // integer 5014
  // Line-end choices of lineEndChoice (integer 5002); any other value gives CR LF.
  enum : int32_t {
    lineEndLf = 2,
    lineEndCr = 3,
    lineEndCrLf = 4,
    lineEndToolsOption = 5, // the tools group's (the Convert Text File Format tool's)
    lineEndDocument = 6,    // a tool job's document's own; CR LF for other jobs and documents without one
  };
  int32_t lineEndChoice = lineEndDocument; // integer 5002
  uint32_t jobFlags = 0;                // flag word 2000, integer 5005
  uint32_t jobFlags2 = 0;               // flag word 2002, integer 5015
  int32_t value5007 = 1024;             // integer 5007
  int32_t sourceKind = 2;               // integer 5000: 1 the document is the file of the source name
  StrStore outputFile;                  // string 8001
  StrStore secondName;                  // string 8004: the display name when no source name is set
  std::unique_ptr<SymbolValueStore> variables; // the job's rule-language variables (JobClass::ensureVariables)
  int32_t value5008 = -1;               // integer 5008
  int32_t value5016 = 0;                // integer 5016
  uint32_t jobFlags3 = 0;               // flag word 2003, integer 5012
  int32_t tempInputCodePage = -1;       // code page of the temporary input file; -1: the document's own encoding
  uint8_t tempInputBom = 1;             // byte-order mark choice for that code page
  StrStoreSmall listText;               // string 8008, kept with a ';' appended
  int32_t documentKindByExtension = 0;  // integer 5010
  int32_t value5004 = -1;               // integer 5004
  StrStore tempOutputName;              // output file of an external tool run on the temporary input file
  StrStore tempInputName;               // the temporary input file, once made
  StrStore string8005;                  // string 8005
  StrStore xmlResultsFile;              // source name + ".val.xml" (chooseOutputNames)
  int32_t value5017 = -1;               // integer 5017
  int32_t value5011 = 0;                // integer 5011
  ErrorInfo errors;                     // job string 8007
  std::mutex tempFileMutex;             // held while the temporary input file is made
  std::unique_ptr<StrStore> sourceExtension; // cache of the source name's extension (string 8003)
  std::unique_ptr<UrlRecord> sourceUrl; // cache of the source name parsed as a URL
  StrStore sourceName;                  // string 8000: file name or URL of the document
  uint8_t settingsFlags = 0;            // ownsTempInputFile

  JobSettings() = default;
  JobSettings(const JobSettings &) = delete;
  JobSettings &operator=(const JobSettings &) = delete;
  // Deletes the temporary input file when the job made it, then frees the caches and the variables.
  ~JobSettings();

  // Drops the caches that depend on the source name (to be called whenever string 8000 changes).
  void dropSourceCaches();
  // Shrinks every string of the settings (and the variables) to its length plus one unit.
  void compact();
};

class JobClass : public ZazuverivBaseClass {
public:
  // Flags of writeTempInputFile.
  enum : uint32_t {
    tempHtml = 1,       // extension "html"
    tempWithOutput = 2, // also name a temporary output file
    tempTmp = 4,        // extension "tmp" (tempHtml wins)
  };

  FileStore document;                // the text to process
  std::unique_ptr<FileStore> headerLines; // the document's HTTP response header lines (job string 8009)
  ValEngine *lastEngine = nullptr;   // the engine of the job's latest run; owned by that run's result
  void *nestedDocument = nullptr;    // the nested-document record this job validates (nested-document jobs only)
  std::unique_ptr<StringArrayStore> errorList; // texts of addJobError
  JobSettings settings;
  uint64_t identity;                 // the number in the job's temporary file names

  JobClass();
  // Clears the back pointer of the last engine when it still points here; destroys the header lines, the error
  // list and the settings (which deletes the temporary input file the job made).
  ~JobClass() override;

  // Makes the variables when there are none.
  void ensureVariables();
  // The extension of the source name: the text after its last '.', without the '.'; empty when there is none.
  // Computed on first use and kept until the source name changes (JobSettings::dropSourceCaches).
  const StrStore &getSourceExtension();
  // The source name parsed as a URL (no base), parsed on first use and kept until the source name changes.
  const UrlRecord &getSourceUrlRecord();
  // The source name when it is not empty, else the second name, else the empty text.
  const char16_t *getDocumentName() const;
  // target becomes the document name; a name longer than 50 units becomes "..." and its last 50 units.
  void getShortDocumentName(StrStore &target) const;
  // Whether a header line begins with name (ignoring case) directly followed by ':'; false without header lines or
  // for an empty name.
  bool hasHeaderLine(const StrStore &name) const;
  // Appends "Error", a space and the code (when not negative), ": " and text to the error list.
  void addJobError(int32_t code, const char16_t *text);
  // Whether the job type (integer 5001) is a document-tool type: 1, 2, 3, 4, 5, 11, 12, 13 or 16.
  bool isToolJob() const;
  // The name of a file holding the document for external programs (flags above). A job whose source kind is 1
  // answers its source name (the file is the user's, never deleted here). Otherwise, once per job, the file is
  // made in the private temporary folder, named "~brd_jobin" + identity + "." + extension: "html" with tempHtml,
  // else the extension of a local source path (one beginning with '/' or a drive letter and ":\"), else "tmp"
  // with tempTmp, else "js"; the document is written into it in the settings' code page (the document's own
  // encoding when that is negative). tempWithOutput also names (without making it) "~brd_jobout" + identity + "."
  // + the same extension in the same folder. Later calls answer the first name. An empty name when no document is
  // given and none was made; the name even when writing failed (the caller then finds no or a partial file).
  const StrStore &writeTempInputFile(FileStore *document, uint32_t flags);
};

// The line end of a job's output: by the line-end choice 2 LF, 3 CR, 5 the tools group's choice of configuration
// (when given; CR LF without one), 6 (the default) the line end of a tool job's document as it was loaded (of its
// first line), any other value, and 6 for any other job or a document read without a line end, CR LF.
const char16_t *outputLineEnd(const JobClass &job, const ConfigClass *configuration);
// The write flags of a job's output file: a tool job whose document was loaded from text that ends without a line
// break writes its last line without one too (FileStore::writeNoFinalBreak); 0 otherwise.
uint32_t outputWriteFlags(const JobClass &job);

// Whether a run writes one output file per document: the job's flag 0x400 when its flag 0x200 lets the job decide,
// else the configuration's general flag 1. False without configuration or job.
bool usesPerDocumentOutput(const JobRunContext &run);
// Whether a run writes an XML results file: the job's flag 0x2000000 when its flag 0x1000000 lets the job decide,
// else the configuration's general flag 0x80. False without configuration or job.
bool wantsXmlResultsFile(const JobRunContext &run);
// Settles the output names of a run (nothing without configuration and job). Flag 4: the XML results file becomes
// the source name + ".val.xml" when the source name is not empty; nothing else. Otherwise the output name is the
// source name for a tool job, the source name + ".val" when usesPerDocumentOutput, else the configuration's output
// file; with flag 1 it becomes the job's output file unless flag 2 is given and the job already has one.
void chooseOutputNames(JobRunContext &run, uint32_t flags);
