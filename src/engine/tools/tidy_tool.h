#pragma once
// The HTML Tidy tool: job type 13 runs HTML Tidy once over the job's document and takes its output as the new
// document; job type 12 shows the HTML Tidy tool window, whose model (this file, without any view) runs HTML Tidy
// with a profile and the window's options, keeps the tidied text and the messages, saves the output and is finally
// accepted or cancelled. The window's view comes with the dialogs library (DialogServices::showTidyToolWindow);
// without it type 12 answers as a cancelled window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_store.h"
#include "base/str_store.h"
#include "engine/tools/tool_job.h"

struct TidyOptionGroup;
namespace ui {
class SchemeDocument;
}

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

// The items of the "Force output to:" and "Doctype:" lists.
inline constexpr const char16_t *tidyForceOutputItems[] = {u"-", u"html", u"xhtml"};
inline constexpr const char16_t *tidyDoctypeItems[] = {u"auto", u"html5", u"omit", u"strict", u"loose", u"transitional"};

// The options panel's boxes as the window shows them: the profile list's item, the number boxes as typed (an empty
// box keeps the option's value) and the two lists' items.
struct TidyToolPanel {
  StrStore profile;
  StrStore indent;
  StrStore wrap;
  StrStore forceOutput;
  StrStore doctype;
};

// Which of the panel's controls are enabled (the Tidy Options menu always is).
struct TidyOptionControls {
  bool useBelowOptions = false; // the check box's tick (flag tidyOverride)
  bool indentContent = false;   // "Indent element content"
  bool indentChars = false;     // "Indent chars:" with its label
  bool wrap = false;            // "Wrap at chars:" with its label
  bool forceOutput = false;     // "Force output to:" with its label
  bool doctype = false;         // "Doctype:" with its label
};

// How one of the window's editors shows its text.
struct TidyEditorSettings {
  bool highlighting = false;   // the HTML scheme colours the text
  bool lineNumbers = false;
  bool specialSymbols = false; // spaces, tabs and line ends shown
  bool wordWrap = false;
  int32_t rightMargin = -1;    // the column of the right margin, -1 none
};

// The window's place at 96 dots per inch and whether it was maximised.
struct TidyWindowBounds {
  int32_t top = 0;
  int32_t left = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool maximised = false;
};

// The model of the HTML Tidy tool window, made by openTidyToolWindow for one run. Options changed here are written
// into the run's configuration at once (flags) or when HTML Tidy runs and on OK (the panel). The class has no code
// of its own outside this header and the operations are pure virtual members: a view in another library (the
// dialogs library) reaches the engine's implementation without linking any of it, and takes nothing from it that
// it frees but standard strings and the model's own members.
class TidyToolWindow {
public:
  // Flags of refresh.
  static constexpr uint32_t refreshKeepAfterView = 1; // the after view is not reloaded
  static constexpr uint32_t refreshByUser = 2;        // the user asked (a status text tells it was done)
  static constexpr uint32_t refreshKeepPanel = 4;     // the panel is not stored into the options first
  // Bits of state.
  static constexpr uint32_t statePanelShown = 1;      // the options panel is shown
  static constexpr uint32_t stateTidyRan = 2;         // HTML Tidy ran since the after view was loaded
  static constexpr uint32_t stateNoOutput = 4;        // HTML Tidy gave no output (OK and Save As are off)
  static constexpr uint32_t stateOptionsUsed = 8;     // the engine options dialog was used
  static constexpr uint32_t stateLongLines = 0x20;    // the source has a line of longLine units or more

  static constexpr uint64_t longLine = 34701;
  // The editors, as the tabs order them.
  enum Editor : int32_t { tidiedEditor = 0, originalEditor = 1, messagesEditor = 2 };
  // The options panel's width at 96 dots per inch when no window of the process remembered one.
  static constexpr int32_t defaultPanelWidth = 185;

  virtual ~TidyToolWindow() = default;

  // The window's title: the document's short name, " - " and "Pretty Print & Fix (HTML Tidy Tool)".
  virtual StrStore title() const = 0;
  // The profile names, or the single "(no profiles found)".
  virtual std::vector<std::u16string> profileNames() const = 0;
  // Selects the tool's profile (not the "(no profiles found)" item).
  virtual void selectProfile(const StrStore &name) = 0;
  // Sets or clears bits of the HTML Tidy flag word.
  virtual void setFlags(uint32_t bits, bool on) = 0;
  virtual uint32_t flags() const = 0;
  // Stores the panel into the options (unless refreshKeepPanel), runs HTML Tidy and shows its output and messages
  // (the explanatory lines when there is no output). 0, or the failure of runTidyForTool (the output stays). The
  // view runs it as it opens (refreshKeepAfterView | refreshKeepPanel) and on every refresh.
  virtual int32_t refresh(uint32_t refreshFlags) = 0;
  // OK: stores the panel into the options.
  virtual void accept() = 0;
  // Writes the tidied text to path: 0; 1 when the person did not confirm a name without extension or the overwriting
  // of an existing file (the view asks for a name again); -1 when it could not be written (the box was shown). The
  // folder becomes the last Save As folder.
  virtual int32_t saveAs(const StrStore &path) = 0;
  // The folder the Save As dialog starts in.
  virtual StrStore lastSaveAsFolder() const = 0;
  // The text of an editor, its lines joined by line feeds.
  virtual std::u16string editorText(Editor editor) const = 0;

  // Stores the panel into the options: the profile (not "(no profiles found)"), the numbers of the number boxes (an
  // empty box or one without a number keeps the old value) and the two lists' items.
  virtual void storePanel() = 0;
  // The enabled states of the panel's controls by the flags.
  virtual TidyOptionControls optionControls() const = 0;
  // The view settings: true when word wrap must stay on for long lines (the status text then says so).
  virtual bool applyViewSettings() = 0;
  virtual TidyEditorSettings editorSettings(Editor editor) const = 0;
  // The schemes of the editors: a copy of the engine's scheme document with the HTML scheme active (none when
  // syntax highlighting is off); false when the engine has no HTML scheme.
  virtual bool htmlSchemes(ui::SchemeDocument &out) const = 0;

  // The window's bounds to restore, and those to store when it closes (not stored when minimised or maximised;
  // the maximised state becomes flag tidyWindowMaximised).
  virtual TidyWindowBounds bounds() const = 0;
  virtual void saveBounds(const TidyWindowBounds &place, bool minimised) = 0;
  // The options panel's width at 96 dots per inch, kept for the process when a window hides.
  virtual int32_t panelWidth() const = 0;
  virtual void rememberPanelWidth(int32_t width) = 0;

  // Options > Reload HTML Tidy Profiles: the configuration's profiles loaded again (the view fills the list again),
  // status text "Profiles reloaded from ...". The configuration operation's answer.
  virtual int32_t reloadProfiles() = 0;
  // Options > HTML Tidy Options...: the engine options dialog on its HTML Tidy page; true when the profile list is to
  // be filled again (the dialog did not answer 2). A dialog that could not be shown says so in the status text.
  virtual bool openOptions() = 0;
  // Options > View Last Tidy Command Line, Tidy Options > More Options..., Help > Help with HTML Tidy Tool and
  // Help > About.
  virtual void showCommandLine() = 0;
  virtual void showMoreOptions() = 0;
  virtual void showHelp() = 0;
  virtual void showAbout() = 0;

  // Whether OK and Save As are enabled.
  bool hasOutput() const { return !(state & stateNoOutput); }

  FileStore source;   // the job's document
  FileStore output;   // the tidied text shown (or the explanatory lines)
  FileStore messages; // HTML Tidy's messages
  StrStore commandLine;
  StrStore statusText;
  TidyToolPanel panel; // the options panel, filled from the options when the window is made
  uint32_t state = statePanelShown;

protected:
  TidyToolWindow() = default;
};

} // namespace tools
