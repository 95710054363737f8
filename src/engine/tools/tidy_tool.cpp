// The HTML Tidy tool (job types 12 and 13) and the model of its window.
#include "engine/tools/tidy_tool.h"

#include "base/encoding_detect.h"
#include "base/file_utils.h"
#include "base/task_dialog.h"
#include "base/value_syntax.h"
#include "engine/api/config_class.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_windows.h"
#include "engine/api/help_display.h"
#include "engine/api/host_services.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/tools/external_process.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "ui/parser_scheme_table.h"
#include "ui/scheme_files.h"

namespace tools {
namespace {

// Runs HTML Tidy over a job's document, either once without a window or repeatedly behind the tool
// window. Both job types go through runTidyForTool, which writes the document to a temporary file,
// builds the arguments with editTidyToolArguments and leaves an output file and a message file for
// its caller to load. Without a window the output goes straight into the result; with one, refresh
// loads it into the window's own stores and it reaches the result only after acceptance. The state
// shared by all this is the tidy option group of the run's configuration: the window writes it and
// the next run reads it, so the panel must be stored before a run that is to use it.
constexpr uint32_t jobOutputUtf8 = 0x800000; // job flag word 2000: the job's output is UTF-8
constexpr int32_t typeTidyWithDialog = 12;
constexpr int32_t typeTidyNoDialog = 13;
// Serves as list text and as marker: profileNames hands it out when there are no profiles, and
// selectProfile recognises it by exact comparison, so both must use this constant.
constexpr const char16_t *noProfiles = u"(no profiles found)";
constexpr uint32_t engineOptionsTidyPage = 0x10; // the engine options dialog opens on "HTML Tidy"
constexpr int32_t optionsClosedSecondWay = 2;
constexpr int32_t htmlParserId = 1;               // the HTML entry of the parser scheme table

// The options panel's width for the next window of the process (96 dots per inch).
int32_t rememberedPanelWidth = TidyToolWindow::defaultPanelWidth;

// The yes/no options that the flags write with the override, in their order, with the value HTML Tidy takes when
// the option is not given. Version 5.6 has no option to hide end tags: that flag writes the option of the same
// meaning.
struct YesNoOption {
  const char16_t *option;
  uint32_t flag;
  bool byDefault;
};
constexpr YesNoOption yesNoOptions[] = {
    {u"--uppercase-tags", tidyUppercaseTags, false},
    {u"--uppercase-attributes", tidyUppercaseAttributes, false},
    {u"--logical-emphasis", tidyLogicalEmphasis, false},
    {u"--preserve-entities", tidyPreserveEntities, false},
    {u"--hide-comments", tidyHideComments, false},
    {u"--omit-optional-tags", tidyHideEndTags, false},
    {u"--wrap-attributes", tidyWrapAttributes, false},
    {u"--tidy-mark", tidyMetaGenerator, true},
    {u"--show-warnings", tidyShowWarnings, true},
    {u"--drop-empty-paras", tidyDropEmptyParas, true},
    {u"--drop-empty-elements", tidyDropEmptyElements, true},
};

// Option and number are joined first and appended as one piece, for example "--wrap 80".
void appendOption(StrStore &arguments, const char16_t *option, int32_t number) {
  StrStore word(option);
  word.appendText(u" ");
  word.appendInt(number);
  arguments.appendWord(word);
}

void showBox(const ToolJobContext &run, const StrStore &text, const char16_t *title, const char16_t *instruction) {
  showToolError(run, text, title, instruction);
}

void showInformation(const ToolJobContext &run, const StrStore &text, const char16_t *title,
                     const char16_t *instruction, const char16_t *footer = nullptr) {
  TaskDialogParams params;
  if (footer) params.setFooter(footer, 4);
  KZTaskDialogMBW(ownerOf(run), text.c_str(), title, dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
                  instruction, &params);
}

// The item of items equal to value ignoring case, else the first.
template <size_t count> const char16_t *listItem(const char16_t *const (&items)[count], const StrStore &value) {
  for (const char16_t *item : items)
    if (value.equalsNoCase(StrStore(item))) return item;
  // The first entries, "-" and "auto", are the neutral choices, so an empty or unknown stored
  // value adds no option to the command line. The pointer returned is the table's own spelling: a
  // stored "XHTML" comes back as "xhtml".
  return items[0];
}

// The number of a number box: false for an empty box or one that holds no plain number.
bool boxNumber(const StrStore &box, int32_t &number) {
  int64_t value = 0;
  int32_t flags = 0;
  if (box.isEmpty() || !parseInt64(&value, box.c_str(), &flags) || (flags & 2)) return false;
  // The range is checked before narrowing: 3000000000 fits the 64-bit value but not the option,
  // and is refused instead of wrapping to a negative number.
  if (value < INT32_MIN || value > INT32_MAX) return false;
  // Written only on success. storePanel passes the option fields themselves and ignores the
  // answer, relying on a refused box leaving the old number in place.
  number = static_cast<int32_t>(value);
  return true;
}

// Loads HTML Tidy's output file as bytes in the output's code page.
bool loadTidyOutput(FileStore &lines, const TidyToolRun &files) {
  CodePageRequest request;
  // 65001 when the arguments make HTML Tidy write UTF-8, otherwise -1. The value comes from
  // editTidyToolArguments, so the file is read by the same settings it was written with.
  request.codePage = files.outputCodePage;
  return lines.loadFile(files.outputFile.c_str(), "rb", &request, 0) == 1;
}

// The window's model over one run.
class RunTidyToolWindow final : public TidyToolWindow {
public:
  explicit RunTidyToolWindow(ToolJobContext &run);

  StrStore title() const override;
  std::vector<std::u16string> profileNames() const override;
  void selectProfile(const StrStore &name) override;
  void setFlags(uint32_t bits, bool on) override;
  uint32_t flags() const override;
  int32_t refresh(uint32_t refreshFlags) override;
  void accept() override;
  int32_t saveAs(const StrStore &path) override;
  StrStore lastSaveAsFolder() const override;
  std::u16string editorText(Editor editor) const override;
  void storePanel() override;
  TidyOptionControls optionControls() const override;
  bool applyViewSettings() override;
  TidyEditorSettings editorSettings(Editor editor) const override;
  bool htmlSchemes(ui::SchemeDocument &out) const override;
  TidyWindowBounds bounds() const override;
  void saveBounds(const TidyWindowBounds &place, bool minimised) override;
  int32_t panelWidth() const override;
  void rememberPanelWidth(int32_t width) override;
  int32_t reloadProfiles() override;
  bool openOptions() override;
  void showCommandLine() override;
  void showMoreOptions() override;
  void showHelp() override;
  void showAbout() override;

private:
  // Held by reference, so the run must outlive the window. Options are changed directly in its
  // configuration and not in a copy: cancelling leaves the document alone but does not take back
  // flags already set or a panel already stored by refresh.
  ToolJobContext &run_;
};

} // namespace

// Edits the profile's arguments in place. Without the override only the encodings can change. With
// it, a neutral setting mostly leaves the profile's own option standing, except for the doctype,
// which is replaced in every case. Example: profile "--wrap 80", override on, toolWrap 100 and
// toolForceOutput "-" give "--wrap 100" and leave the profile's output format as it was.
int32_t editTidyToolArguments(const TidyOptionGroup &options, bool outputUtf8, StrStore &arguments) {
  const uint32_t flags = options.flags;
  if (flags & tidyOverride) {
    if (flags & tidyIndent) {
      arguments.removeOption(u"--indent-spaces", 0);
      arguments.removeOption(u"--indent", 0);
      // A negative indent still drops the profile's two indent options but adds none, which leaves
      // indentation to HTML Tidy's defaults. With tidyIndent clear the profile's indentation is
      // not touched at all.
      if (options.toolIndent >= 0) {
        arguments.appendWord(u"--indent auto");
        appendOption(arguments, u"--indent-spaces", options.toolIndent);
      }
    }
    // Zero counts as a value and is written as "--wrap 0", which turns wrapping off in HTML Tidy.
    // Only a negative number keeps the profile's setting.
    if (options.toolWrap >= 0) {
      arguments.removeOption(u"--wrap", 0);
      appendOption(arguments, u"--wrap", options.toolWrap);
    }
    const bool html = options.toolForceOutput.equalsNoCase(StrStore(u"html"));
    if (html || options.toolForceOutput.equalsNoCase(StrStore(u"xhtml"))) {
      // Both formats are removed before one is added, so a profile that asks for html cannot stay
      // beside a forced xhtml.
      arguments.removeOption(u"--output-html", 0);
      arguments.removeOption(u"--output-xhtml", 0);
      arguments.appendWord(html ? u"--output-html 1" : u"--output-xhtml 1");
    }
    // Removed before the choice is looked at: "auto" is what HTML Tidy does without the option, so
    // for "auto" or an empty choice the removal alone is enough.
    arguments.removeOption(u"--doctype", 0);
    if (!options.toolDoctype.isEmpty() && !options.toolDoctype.equalsNoCase(StrStore(u"auto"))) {
      StrStore word(u"--doctype ");
      word.appendText(options.toolDoctype.c_str());
      arguments.appendWord(word);
    }
    // Each row is passed on whether its flag is set or clear, together with HTML Tidy's default,
    // because a clear flag is also a choice: for an option that is on by default, such as
    // --tidy-mark, it means "no".
    for (const YesNoOption &row : yesNoOptions)
      arguments.setOptionFlag(row.option, (flags & row.flag) != 0, row.byDefault);
  }
  // A profile that names an output encoding wins over the job's wish for UTF-8. With
  // "--output-encoding latin1" nothing is added here and the answer below is -1.
  if (outputUtf8 && arguments.find(u"--output-encoding", 4) < 0) arguments.appendWord(u"--output-encoding utf8");
  // runTidyForTool writes the temporary document as UTF-8, so HTML Tidy has to be told to read it
  // that way unless the profile names an input encoding itself.
  if (arguments.find(u"--input-encoding", 4) < 0) arguments.appendWord(u"--input-encoding utf8");
  StrStore encoding;
  // Looked up after the additions above, so an encoding added here is found too. --char-encoding
  // counts only when no output encoding is given, since it sets both directions in HTML Tidy and
  // the more specific option decides.
  if (!arguments.valueAfterKeywordNoCase(encoding, u"--output-encoding"))
    arguments.valueAfterKeywordNoCase(encoding, u"--char-encoding");
  return encoding.equalsNoCase(StrStore(u"utf8")) ? 65001 : -1;
}

// Returns 0 once the program has run, whatever it wrote; the caller has to load the output file
// and test it for lines. On failure, files may be filled only in part: the command line, for
// instance, stays empty when the run stops before the program is called.
int32_t runTidyForTool(ToolJobContext &run, bool forWindow, TidyToolRun &files) {
  JobClass &job = *run.job;
  ResultClass &result = *run.result;
  TidyOptionGroup &options = run.configuration->tidy;
  if (options.programPath.isEmpty()) {
    StrStore text(u"Cannot run HTML Tidy because the path to HTML Tidy is not specified.");
    appendMissingProgram(text, tidyProgram);
    showBox(run, text, u"Brindle: HTML Tidy Error", u"Can't find HTML Tidy.");
    return -1;
  }
  // Must be set before the temporary file is written, and must agree with the "--input-encoding
  // utf8" that editTidyToolArguments adds.
  job.settings.tempInputCodePage = 65001;
  const StrStore &document =
      job.writeTempInputFile(&job.document, forWindow ? JobClass::tempHtml | JobClass::tempWithOutput : 0);
  if (document.isEmpty()) return -3;
  files.messageFile = result.tempFileName(ResultClass::tidyMessages);
  files.outputFile.setString(result.tidyOutputName(forWindow ? &job.settings.tempOutputName : nullptr));

  StrStore arguments;
  const int64_t index = options.findProfileIndex(options.toolActiveProfile);
  const StrStore *profile = index >= 0 ? options.getProfileField(index, TidyOptionGroup::profileArguments) : nullptr;
  if (profile) {
    arguments = *profile;
    files.outputCodePage =
        editTidyToolArguments(options, (job.settings.jobFlags & jobOutputUtf8) != 0, arguments);
  } else {
    StrStore text(u"Cannot find the active HTML Tidy profile \"");
    text.appendText(options.toolActiveProfile.c_str());
    text.appendText(u"\" (has the name changed or the profile been deleted?). Therefore, no arguments will be used "
                    u"when calling HTML Tidy.\n\nPlease make sure that a valid HTML Tidy profile is selected.");
    // The run goes on after this box, with empty arguments and outputCodePage still -1, so the
    // output's encoding is detected on loading.
    showBox(run, text, u"Brindle: HTML Tidy Profile Error", u"Can't find the active profile.");
  }

  ErrorInfo error;
  const int32_t answer =
      runExternalProcess(error, arguments, options.programPath, document.c_str(), files.outputFile.c_str(),
                         files.messageFile.c_str(), options.timeoutSeconds, &files.commandLine, nullptr,
                         runHidden | runWait | runTidyWords);
  if (answer >= 0) return 0;
  StrStore text(u"An error occurred trying to run HTML Tidy.");
  if (error.hasError()) {
    text.appendText(u" Error: ");
    error.appendText(text);
    text.appendText(u".");
  }
  showBox(run, text, u"Brindle: HTML Tidy Error", u"Error!");
  return -1;
}

// The caller takes the result lines only on 0. On 1 the result is marked unchanged, so that an
// empty or cancelled run does not replace the document with nothing.
int32_t openTidyToolWindow(ToolJobContext &run) {
  if (!run.job || !run.result || !run.configuration) return -2;
  ResultClass &result = *run.result;
  switch (run.job->settings.jobType) {
  case typeTidyNoDialog: {
    TidyToolRun files;
    if (runTidyForTool(run, false, files) < 0) {
      result.resultFlags |= resultToolFailed;
      return -5;
    }
    int32_t answer = 0;
    FileStore &output = result.resultLines;
    if (!loadTidyOutput(output, files)) {
      output.clear();
      result.resultFlags |= resultToolFailed;
      answer = -5;
    }
    // The text is in memory by now, so the temporary files can go, and this also happens when
    // loading failed.
    deleteFileWithRetries(files.outputFile.c_str());
    deleteFileWithRetries(files.messageFile.c_str());
    if (output.lines.inarray == 0) {
      result.resultFlags |= resultUnchanged;
      return 1;
    }
    return answer;
  }
  case typeTidyWithDialog: {
    const DialogServices &dialogs = windowServices();
    if (!dialogs.showTidyToolWindow) {
      run.job->addJobError(-1, u"The HTML Tidy tool window was not shown: no windows are available to this "
                               u"program, so the document is left unchanged.");
      result.resultFlags |= resultUnchanged;
      return 1;
    }
    RunTidyToolWindow window(run); // the view runs HTML Tidy first as it opens (under its busy cursor)
    const bool accepted = dialogs.showTidyToolWindow(window, ownerOf(run));
    // All three tests are needed. After a run without output the window's store holds the
    // explanatory lines, so it is not empty and only hasOutput keeps them out of the document; the
    // line count covers a window in which no run ever succeeded.
    if (accepted && window.hasOutput() && window.output.lines.inarray > 0) {
      result.resultLines.clear();
      result.resultLines.copyFrom(window.output);
      return 0;
    }
    result.resultFlags |= resultUnchanged;
    return 1;
  }
  default: return -3;
  }
}

RunTidyToolWindow::RunTidyToolWindow(ToolJobContext &run) : run_(run) {
  source.copyFrom(run.job->document);
  for (uint64_t i = 0; i < source.lines.inarray; ++i) {
    // Counted in UTF-16 units: a line of 34700 passes, one of 34701 sets the state. One such line
    // is enough, so the search stops there. The word wrap flag is switched on in the configuration
    // itself, not just for this window.
    if (source.lines[i]->view().size() >= longLine) {
      state |= stateLongLines;
      setFlags(tidyWordWrap, true);
      break;
    }
  }
  const TidyOptionGroup &options = run.configuration->tidy;
  // The panel starts as a text copy of the options. From here on the two can differ until
  // storePanel writes the boxes back.
  panel.profile = options.toolActiveProfile;
  panel.indent.appendInt(options.toolIndent);
  panel.wrap.appendInt(options.toolWrap);
  panel.forceOutput.setString(listItem(tidyForceOutputItems, options.toolForceOutput));
  panel.doctype.setString(listItem(tidyDoctypeItems, options.toolDoctype));
}

StrStore RunTidyToolWindow::title() const {
  StrStore name;
  run_.job->getShortDocumentName(name);
  if (name.isEmpty()) return StrStore(u"Pretty Print & Fix (HTML Tidy Tool)");
  name.appendText(u" - Pretty Print & Fix (HTML Tidy Tool)");
  return name;
}

std::vector<std::u16string> RunTidyToolWindow::profileNames() const {
  TidyOptionGroup &options = run_.configuration->tidy;
  options.loadTidyProfiles(TidyOptionGroup::loadIfNeeded);
  std::vector<std::u16string> names;
  // Empty slots are skipped, and the list never comes back empty because the placeholder fills it.
  for (uint64_t i = 0; i < options.profiles.inarray; ++i)
    if (const TidyProfile *profile = options.profiles[i]) names.emplace_back(profile->name.view());
  if (names.empty()) names.emplace_back(noProfiles);
  return names;
}

void RunTidyToolWindow::selectProfile(const StrStore &name) {
  // Without this test the placeholder would become the active profile's name, and the next run
  // would report it as a missing profile.
  if (name.view() == std::u16string_view(noProfiles)) return;
  run_.configuration->tidy.toolActiveProfile = name;
}

void RunTidyToolWindow::setFlags(uint32_t bits, bool on) {
  uint32_t &word = run_.configuration->tidy.flags;
  word = on ? (word | bits) : (word & ~bits);
}

uint32_t RunTidyToolWindow::flags() const { return run_.configuration->tidy.flags; }

// Clears the status first, so any text found later comes from this refresh. A failed run returns
// its code and leaves the earlier output, messages and stateNoOutput as they were, while the
// command line is replaced in every case.
int32_t RunTidyToolWindow::refresh(uint32_t refreshFlags) {
  statusText.clear();
  if (!(refreshFlags & refreshKeepPanel)) {
    // Stored before the run because runTidyForTool reads the configuration and not the panel. With
    // refreshKeepPanel, typed changes stay in the boxes and do not affect this run.
    storePanel();
    applyViewSettings();
  }
  TidyToolRun files;
  const int32_t answer = runTidyForTool(run_, true, files);
  commandLine = files.commandLine;
  if (answer == 0) {
    output.clear();
    // A failed load may leave lines behind; clearing them makes it count as no output.
    if (!loadTidyOutput(output, files)) output.clear();
    if (output.lines.inarray == 0) {
      for (const char16_t *line :
           {u"", u"HTML Tidy did not generate any output.", u"", u"The source document may contain errors. HTML Tidy cannot fix",
            u"documents that it finds uncorrectable errors in.", u"",
            u"Select the 'Tidy Messages' tab to see what HTML Tidy says."})
        output.addLineUnits(line, 0);
      statusText.setString(u"HTML Tidy did not generate any output. Does the source contain errors?");
      // Set along with the explanatory lines, which look like ordinary text in output; this bit is
      // the only thing that tells them apart. A later run with output clears it.
      state |= stateNoOutput;
    } else {
      state &= ~stateNoOutput;
    }
    messages.clear();
    messages.loadFile(files.messageFile.c_str(), "rb", nullptr, 0);
    // The confirmation gives way to a text already set, either the word wrap notice or the one
    // about missing output.
    if ((refreshFlags & refreshByUser) && statusText.isEmpty()) statusText.setString(u"HTML Tidy output refreshed.");
  }
  state |= stateTidyRan;
  return answer;
}

// Both questions come before anything changes, so an answer of 1 leaves the status text and the
// remembered folder alone. The view must keep Save As off while hasOutput is false, since whatever
// output holds is written.
int32_t RunTidyToolWindow::saveAs(const StrStore &path) {
  const void *owner = ownerOf(run_);
  constexpr uint32_t question = dialog::MB_YESNO | dialog::MB_ICONQUESTION;
  StrStore extension;
  extension.getFileExtension(path, 2);
  if (extension.isEmpty() &&
      KZTaskDialogMBW(owner, u"Are you sure that you want to save this document without a file extension?",
                      u"Brindle: Save Without Extension?", question, u"Save without a file extension?",
                      nullptr) != dialog::IDYES)
    return 1;
  if (fs::exists(path.view())) {
    StrStore text(u"File ");
    appendQuoted(text, path).appendText(u" already exists. Save anyway and overwrite?");
    if (KZTaskDialogMBW(owner, text.c_str(), u"Brindle: File Already Exists", question, u"File already exists.",
                        nullptr) != dialog::IDYES)
      return 1;
  }
  StrStore folder(path.c_str());
  folder.removeLastPathSegment(2);
  // Remembered before writing, so the next Save As starts in the chosen folder even if this write
  // fails.
  run_.configuration->tidy.toolLastSaveAsFolder = folder;
  StrStore text;
  if (output.writeToPath(path, outputLineEnd(*run_.job, run_.configuration), 0) >= 0) {
    statusText.setString(u"Saved tidy output to ");
    appendQuoted(statusText, path).appendText(u".");
    return 0;
  }
  text.setString(u"Could not save ");
  appendQuoted(text, path).appendText(u".");
  statusText = text;
  showBox(run_, text, u"Brindle: Could Not Save", u"Error!");
  return -1;
}

// Only the options are stored here. The tidied text is taken over by openTidyToolWindow after the
// window has closed.
void RunTidyToolWindow::accept() { storePanel(); }

StrStore RunTidyToolWindow::lastSaveAsFolder() const { return run_.configuration->tidy.toolLastSaveAsFolder; }

std::u16string RunTidyToolWindow::editorText(Editor editor) const {
  const FileStore &lines = editor == tidiedEditor ? output : editor == originalEditor ? source : messages;
  std::u16string text;
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
    // Line feeds stand between lines and not after the last: "a" and "b" give "a\nb", and an empty
    // store gives an empty text.
    if (i) text += u'\n';
    text += lines.lines[i]->view();
  }
  return text;
}

void RunTidyToolWindow::storePanel() {
  TidyOptionGroup &options = run_.configuration->tidy;
  // An empty profile box keeps the active profile, as an unusable number box keeps its number. The
  // two lists have no such case: an unknown item becomes the first one.
  if (!panel.profile.isEmpty()) selectProfile(panel.profile);
  boxNumber(panel.indent, options.toolIndent);
  boxNumber(panel.wrap, options.toolWrap);
  options.toolForceOutput.setString(listItem(tidyForceOutputItems, panel.forceOutput));
  options.toolDoctype.setString(listItem(tidyDoctypeItems, panel.doctype));
}

TidyOptionControls RunTidyToolWindow::optionControls() const {
  const uint32_t word = flags();
  TidyOptionControls controls;
  controls.useBelowOptions = (word & tidyOverride) != 0;
  controls.indentContent = controls.wrap = controls.forceOutput = controls.doctype = controls.useBelowOptions;
  // Needs both flags: the indent width means nothing while indenting is off, and nothing in the
  // panel applies without the override.
  controls.indentChars = controls.useBelowOptions && (word & tidyIndent) != 0;
  return controls;
}

bool RunTidyToolWindow::applyViewSettings() {
  // Reports only a conflict, namely long lines with the wrap flag switched off. The flag is not
  // changed here; editorSettings keeps wrapping on by itself.
  if (!(state & stateLongLines) || (flags() & tidyWordWrap)) return false;
  statusText.setString(u"Word wrap must stay on due to extremely long line(s).");
  return true;
}

TidyEditorSettings RunTidyToolWindow::editorSettings(Editor editor) const {
  const uint32_t word = flags();
  TidyEditorSettings settings;
  settings.highlighting = (word & tidySyntaxHighlighting) != 0;
  settings.lineNumbers = (word & tidyLineNumbers) != 0;
  settings.specialSymbols = (word & tidySpecialSymbols) != 0;
  settings.wordWrap = (word & tidyWordWrap) || (state & stateLongLines);
  const int32_t wrapColumn = run_.configuration->tidy.toolWrap;
  // The margin marks the window's wrap column: 80 draws it at 80, while 0 or a negative number
  // leaves it at -1, none. The messages are not wrapped by that option, so their editor gets no
  // margin.
  if ((word & tidyRightMargin) && wrapColumn >= 1 && editor != messagesEditor) settings.rightMargin = wrapColumn;
  return settings;
}

bool RunTidyToolWindow::htmlSchemes(ui::SchemeDocument &out) const {
  EngineGlobals *globals = engineGlobals();
  if (!globals) return false;
  const ui::ParserSchemeEntry *entry = globals->getParserSchemeTable().find(2, htmlParserId, nullptr);
  if (!entry) return false;
  // Has to come before the activations below, because assigning the document replaces whatever was
  // active in out.
  out = globals->getSchemeDocument();
  // The copy's active schemes are looked up in the copy again.
  out.setActiveColorScheme(ui::colorSchemeKeyName(ui::defaultColorTheme, 0));
  const uint32_t activation = (flags() & tidySyntaxHighlighting) ? 0u : uint32_t{ui::ParserSchemeEntry::activatePlain};
  ui::ParserSchemeEntry::activateOnDocument(entry, out, activation, ui::defaultColorTheme);
  // With highlighting off, having no active syntax scheme is the wanted result and counts as
  // success. With it on, the same state means that the HTML scheme could not be activated.
  return out.activeSyntaxScheme() != nullptr || activation != 0;
}

TidyWindowBounds RunTidyToolWindow::bounds() const {
  const TidyOptionGroup &options = run_.configuration->tidy;
  TidyWindowBounds place;
  place.top = options.toolTop;
  place.left = options.toolLeft;
  place.width = options.toolWidth;
  place.height = options.toolHeight;
  // The four numbers are the last normal place even when this is true, because saveBounds does not
  // overwrite them for a maximised window. Restoring such a window down can therefore return to
  // them.
  place.maximised = (options.flags & tidyWindowMaximised) != 0;
  return place;
}

void RunTidyToolWindow::saveBounds(const TidyWindowBounds &place, bool minimised) {
  // Stored before the early return, so the maximised state is kept up to date even when the place
  // itself is not.
  setFlags(tidyWindowMaximised, place.maximised);
  if (minimised || place.maximised) return;
  TidyOptionGroup &options = run_.configuration->tidy;
  options.toolTop = place.top;
  options.toolLeft = place.left;
  options.toolWidth = place.width;
  options.toolHeight = place.height;
}

int32_t RunTidyToolWindow::panelWidth() const { return rememberedPanelWidth; }

void RunTidyToolWindow::rememberPanelWidth(int32_t width) {
  // A width of zero or less, as a hidden panel might report, is ignored so that the next window
  // does not open with an invisible panel.
  if (width > 0) rememberedPanelWidth = width;
}

int32_t RunTidyToolWindow::reloadProfiles() {
  const int32_t answer =
      configurationOperation(run_.ownerWindow, run_.configuration->handleIndex, cfgLoadTidyProfiles);
  statusText.setString(u"Profiles reloaded from ");
  appendQuoted(statusText, run_.configuration->tidy.profilesFile).appendText(u".");
  return answer;
}

bool RunTidyToolWindow::openOptions() {
  statusText.clear();
  const int32_t answer = openEngineOptions(run_.ownerWindow, run_.configuration->handleIndex, engineOptionsTidyPage);
  // Tested before the failure check because it is no error: the view has nothing to refill and the
  // status text stays empty.
  if (answer == optionsClosedSecondWay) return false;
  if (answer < 0) {
    statusText.setString(u"The HTML Tidy options could not be shown.");
    return false;
  }
  // Reached for each remaining answer. Neither the panel nor the output is renewed here; the view
  // does that when it gets true.
  state |= stateOptionsUsed;
  return true;
}

void RunTidyToolWindow::showCommandLine() {
  // Empty before the first refresh and after a run that stopped before calling HTML Tidy, for
  // example for want of a program path.
  showInformation(run_, commandLine.isEmpty() ? StrStore(u"(not available)") : commandLine,
                  u"Brindle: Last HTML Tidy Command Line", u"The last HTML Tidy command line executed was...",
                  u"This shows how HTML Tidy was called. This may be helpful when setting up and debugging HTML "
                  u"Tidy's options and profiles.");
}

void RunTidyToolWindow::showMoreOptions() {
  showInformation(run_,
                  StrStore(u"You can access and use many more HTML Tidy options by creating your own custom HTML "
                           u"Tidy Profiles.\n\nSee the documentation for more information."),
                  u"Brindle: More HTML Tidy Options", u"How to use more HTML Tidy options.");
}

void RunTidyToolWindow::showHelp() { showHelpTopic(run_.ownerWindow, u"html_tidy_tool.htm"); }

void RunTidyToolWindow::showAbout() { showEngineInformation(run_.ownerWindow); }

} // namespace tools
