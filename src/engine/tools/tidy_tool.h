#pragma once
// The HTML Tidy tool: job type 13 runs HTML Tidy once over the job's document and takes its output as the new
// document; job type 12 shows the HTML Tidy tool window, whose model (this file, without any view) runs HTML Tidy
// with a profile and the window's options, keeps the tidied text and the messages, saves the output and is finally
// accepted or cancelled. The window's view comes with the dialogs library (DialogServices::showTidyToolWindow);
// without it type 12 answers as a cancelled window.
#include <cstdint>
#include <string_view>

#include "base/file_store.h"
#include "base/str_store.h"
#include "engine/tools/tool_job.h"

class StringArrayStore;
struct TidyOptionGroup;

namespace tools {

// Bits of the HTML Tidy flag word (the tool's options).
inline constexpr uint32_t tidySpecialSymbols = 0x2;
inline constexpr uint32_t tidyUppercaseTags = 0x4;
inline constexpr uint32_t tidyUppercaseAttributes = 0x8;
inline constexpr uint32_t tidyLogicalEmphasis = 0x10;
inline constexpr uint32_t tidyHideComments = 0x20;
inline constexpr uint32_t tidyMetaGenerator = 0x40;
inline constexpr uint32_t tidyWindowMaximised = 0x80;
inline constexpr uint32_t tidyWrapAttributes = 0x100;
inline constexpr uint32_t tidyHideEndTags = 0x200;
inline constexpr uint32_t tidyGutter = 0x10000;
inline constexpr uint32_t tidyLineNumbers = 0x20000;
inline constexpr uint32_t tidyWordWrap = 0x40000;
inline constexpr uint32_t tidySyntaxHighlighting = 0x80000;
inline constexpr uint32_t tidyStatusBar = 0x100000;
inline constexpr uint32_t tidyIndent = 0x200000;
inline constexpr uint32_t tidyOverride = 0x400000;
inline constexpr uint32_t tidyRightMargin = 0x800000;
inline constexpr uint32_t tidyShowWarnings = 0x2000000;
inline constexpr uint32_t tidyPreserveEntities = 0x4000000;
inline constexpr uint32_t tidyDropEmptyParas = 0x10000000;
inline constexpr uint32_t tidyDropEmptyElements = 0x20000000;

// The tool's arguments: arguments holds the profile's and gets the window's options when the override is on, then
// the encodings (outputUtf8: the job's output is UTF-8). The answer is the output's code page: 65001 when HTML Tidy
// writes UTF-8, else -1 (detect).
int32_t editTidyToolArguments(const TidyOptionGroup &options, bool outputUtf8, StrStore &arguments);

// Where a run of HTML Tidy for the tool left its files.
struct TidyToolRun {
  StrStore outputFile;
  StrStore messageFile;
  StrStore commandLine;
  int32_t outputCodePage = -1;
};

// Runs HTML Tidy over the job's document for the tool (forWindow: the window's run, whose output file is the job's
// temporary output name). 0; -1 running it failed (the box was shown); -3 the document did not reach a file.
int32_t runTidyForTool(ToolJobContext &run, bool forWindow, TidyToolRun &files);

// Job types 12 and 13: 1 nothing to take over (cancelled, or no output), 0 the tidied text is in the result's
// output, -5 type 13 failed, -2 no context, -3 another job type.
int32_t openTidyToolWindow(ToolJobContext &run);

// The model of the HTML Tidy tool window. Options changed here are written into the run's configuration at once.
class TidyToolWindow {
public:
  // Flags of refresh.
  static constexpr uint32_t refreshKeepAfterView = 1; // the after view is not reloaded
  static constexpr uint32_t refreshByUser = 2;        // the user asked (a status text tells it was done)
  // Bits of state.
  static constexpr uint32_t stateTidyRan = 2;         // HTML Tidy ran since the after view was loaded
  static constexpr uint32_t stateNoOutput = 4;        // HTML Tidy gave no output (OK and Save As are off)
  static constexpr uint32_t stateLongLines = 0x20;    // the source has a line of longLine units or more

  static constexpr uint64_t longLine = 34701;

  explicit TidyToolWindow(ToolJobContext &run);

  // The window's title: the document's short name, " - " and "Pretty Print & Fix (HTML Tidy Tool)".
  StrStore title() const;
  // The profile names, or the single "(no profiles found)".
  void profileNames(StringArrayStore &out) const;
  // Selects the tool's profile (not the "(no profiles found)" item).
  void selectProfile(const StrStore &name);
  // Sets or clears bits of the HTML Tidy flag word.
  void setFlags(uint32_t bits, bool on);
  uint32_t flags() const;
  // Runs HTML Tidy again and shows its output and messages (the explanatory lines when there is no output).
  int32_t refresh(uint32_t refreshFlags);
  // Writes the tidied text to path: 0; 1 when the person did not confirm a name without extension or the overwriting
  // of an existing file (the view asks for a name again); -1 when it could not be written (the box was shown). The
  // folder becomes the last Save As folder.
  int32_t saveAs(const StrStore &path);
  // Whether OK and Save As are enabled.
  bool hasOutput() const { return !(state & stateNoOutput); }

  FileStore source;   // the job's document
  FileStore output;   // the tidied text shown (or the explanatory lines)
  FileStore messages; // HTML Tidy's messages
  StrStore commandLine;
  StrStore statusText;
  uint32_t state = 1;

private:
  ToolJobContext &run_;
};

} // namespace tools
