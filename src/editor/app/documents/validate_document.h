#pragma once
// Validating documents and running the engine's tools on them: each operation builds one job handle, runs it against
// the editor's configuration handle and brings the outcome back into the editor. Main thread only; each engine
// failure has shown its box (checked_engine_calls.h) when the negative code comes back.
#include <cstdint>
#include <span>
#include <string>

class EditorGlobals;
class fileinfoclass;
struct EngineApi;

namespace ui {
class EditorControl;
}

// Flags of validateDocument.
namespace validateflags {
inline constexpr uint32_t quiet = 0x2;         // no status texts
inline constexpr uint32_t fileMode = 0x4;      // validate the pending file name instead of a document
inline constexpr uint32_t noSummary = 0x8;     // the main window shows no validation summary
inline constexpr uint32_t modeMenuNote = 0x40; // the validation mode note names the editor's menu
inline constexpr uint32_t noSounds = 0x80;     // the job plays no sounds
inline constexpr uint32_t storeParserType = 0x100;
} // namespace validateflags

// Parser types of validateDocument besides the engine's own numbers.
inline constexpr int32_t parserTypeOwn = -1;      // the document's stored one, else the editor's default
inline constexpr int32_t parserTypeLinksOnly = -2; // extract links instead of validating

// Flags of runToolOnDocument.
namespace toolflags {
inline constexpr uint32_t replaceText = 0x1;
inline constexpr uint32_t quiet = 0x2;
inline constexpr uint32_t fileMode = 0x4;
} // namespace toolflags

// The name the status texts, the engine and the exports see: the document's file or address, "[Untitled]" without
// one.
std::u16string documentDisplayName(const fileinfoclass &document);

// The operations below take the application state they read and write (the pending file of file mode, the tool
// files, the default validation mode and the selection option of the options, the command queue); null: none.

// 0 done; -7 no document outside file mode; -1 no job handle; -2 job type or parser type not accepted; -6 the job
// could not be set up; -3 the run failed.
int32_t validateDocument(EditorGlobals *globals, fileinfoclass *document, int32_t parserType, uint32_t flags);

// The job type a validation of document runs (6 without a document; 8 for parserTypeLinksOnly).
int32_t validationJobType(const fileinfoclass *document, int32_t parserType);

// Runs tool jobType on the document of the active tab: 0 done; 1 the user declined; -5 no active document; -1 no
// job handle; -2 job type not accepted; -6 file-mode set-up failed; -3 the run failed; -7 a processing error.
int32_t runToolOnDocument(EditorGlobals *globals, int64_t ownerWindow, int32_t jobType, uint32_t flags);

// Runs tool jobType on a bare edit document, whose lines become the result: 0, -1, -2, -3 or -7 as above.
int32_t runToolOnEditDocument(int64_t ownerWindow, ui::EditorControl *document, const std::u16string *fileName,
                              int32_t jobType);

// The result lines of handle into document (the result's code page to info, when given): false without a document
// or when the result's line count cannot be read.
bool loadJobResultIntoEditDocument(const EngineApi &engine, ui::EditorControl *document, fileinfoclass *info,
                                   int64_t handle);

// Hands the lines of document to job (the selection of view only, at its line and column, with flag 1 and a view
// that has one); info, when given, adds the text mode that goes with its text.
void setJobTextFromEditDocument(const EngineApi &engine, ui::EditorControl *document, ui::EditorControl *view,
                                int64_t job, const fileinfoclass *info, uint32_t flags);

// Hands the whole text of document to job as the editor holds it (saved or not), under the document's name: false
// when a value was not taken.
bool setJobFromDocumentText(fileinfoclass &document, int64_t job);

// The document takes result as its validation result (setResultHandle with handleFlags), its links resolving
// against its web address when it has one, and its kind is determined again.
void takeValidationResult(fileinfoclass &document, int64_t result, uint32_t handleFlags);

// Hands raw document bytes to job, decoded by their byte-order mark, the declared charset (null: none) or the
// charset the bytes declare (defaultCodePage when they declare none).
void setJobDocumentText(std::span<const unsigned char> bytes, int64_t job, const char16_t *charset,
                        int32_t defaultCodePage);

// Validates the last validated file again: 0, or 1 (after the box) when there is none.
int32_t revalidateLastDocument(EditorGlobals *globals);

// Kinds of the editor's parser table that count as HTML for the HTML Tidy tools (an unknown kind, -1, does).
bool isHtmlLikeKind(int32_t kind);
