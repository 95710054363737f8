#pragma once
// What the document tools share: the run's objects, the bits of the flag words they read and set, and the message
// box of the tools (error icon, brought to the foreground, owned by the run's owner window).
#include <cstdint>

#include "engine/api/engine_records.h"

class FileStore;
class StrStore;

namespace tools {

// The objects of one tool job (configuration, job, result, owner window); a validation engine carries the same
// four in its run member.
using ToolJobContext = JobRunContext;

// Bits of result flag word 3000.
inline constexpr uint32_t resultToolFailed = 0x1;
inline constexpr uint32_t resultUnchanged = 0x10;

// Bits of the tools flag word (configuration flag 1005).
inline constexpr uint32_t toolsKeepBackups = 0x1;
inline constexpr uint32_t toolsCombineBlankLines = 0x2;
inline constexpr uint32_t toolsDecodeReferences = 0x4;
inline constexpr uint32_t toolsTemplateNamesUpperCase = 0x10000;

// Result integers that act on the output text.
inline constexpr int32_t resultCombineBlankLines = 6015;
inline constexpr int32_t resultDecodeReferences = 6017;

// Appends name between double quotes.
StrStore &appendQuoted(StrStore &text, const StrStore &name);

// The owner-window token of the run.
const void *ownerOf(const ToolJobContext &run);

// Shows an error box of the tools; footer (may be null) below it with the information icon.
void showToolError(const ToolJobContext &run, const StrStore &text, const char16_t *title,
                   const char16_t *mainInstruction, const char16_t *footer = nullptr);

// Runs the tool of the job's type: 1 the document is unchanged (result flag 3000 bit 16 set), 0 it changed or the
// tool reported through the result flags, -1 the case converter met an impossible state, -3 not a tool job here,
// -5 HTML Tidy (type 13) failed.
int32_t runToolJob(ToolJobContext &run);

// The template tool: output becomes the document with every region refreshed from its template file. False after
// a failure (its box shown unless the job is quiet); the output then holds what was written before it.
bool applyTemplate(ToolJobContext &run, FileStore &document, FileStore &output, const StrStore &name);

// Path mapping: the document's lines with the values of src and href and the addresses of url( ) resolved against
// the document's name and mapped through the path map; a copy of the document when its name is no local absolute
// path that a path-map row maps.
void rewriteLinks(ToolJobContext &run);

// Writes the result's output text to the job's output file (string 8001). Mode bit 1: the old file is first moved
// to its backup name, which is put back when writing fails; bit 2: a plain write. 0 done; -1 the backup or the
// opening failed (a box was shown); -2 writing failed; -3 no result; -4 no job; -5 the file could not be opened in
// mode 2.
int32_t writeJobOutputFile(ToolJobContext &run, int32_t mode);

// The backup name of an output file: page.html gives page.bak.html, a name without extension gets ".bak".
void backupNameOf(const StrStore &output, StrStore &backup);

// Tells that a validation is complete, or offers (or goes on) to open the output file in the viewer.
void showValidationComplete(ToolJobContext &run);

} // namespace tools
