#include "editor/main/validation_commands.h"

#include <stdexcept>

#include "base/task_dialog.h"
#include "platform/text.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/documents/validate_document.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "platform/dialog.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// The file types that Validate All and the Batch Wizard check.
constexpr int32_t checkableKinds[] = {1, 11, 13, 33, 38, 41, 42, 43};
// Validate All repaints the window after every fifth document.
constexpr size_t repaintEvery = 5;
// Link check starts: from the "&Link check only" item, with the Links tab brought forward.
constexpr uint32_t linkCheckShowTab = 9;
// Refresh view flags after a validation.
constexpr uint32_t refreshValidated = 4;
// The codes of fileinfoclass::getInteger that count the messages of a results tree tab.
constexpr int64_t groupedMessageCount = 10;
constexpr int64_t accessibilityMessageCount = 11;
constexpr int64_t cssMessageCount = 12;
// Shortcuts Alt+1 .. Alt+9 go to Full and the modes 1 .. 8.
constexpr int32_t lastModeWithShortcut = 8;
// The Batch Wizard's help.
constexpr int32_t batchWizardHelpButton = 100;

std::u16string number(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

// "%lld" noun, with "s" unless the number is 1.
std::u16string counted(int64_t value, std::u16string_view noun) {
  std::u16string text = number(value);
  text += u' ';
  text += noun;
  if (value != 1) text += u's';
  return text;
}

int64_t resultInteger(const EngineApi &engine, int64_t handle, int32_t id) {
  return engine.QNBGetIntegerEZ ? engine.QNBGetIntegerEZ(handle, id) : 0;
}

} // namespace

bool ValidationCommands::closing() const {
  const EditorGlobals *globals = host_.appState();
  return window_.shuttingDown || (globals && globals->vol.shuttingDown);
}

bool isBlankDocument(const fileinfoclass *document) {
  if (!document || !document->editDocument) return true;
  const ui::EditorControl &text = *document->editDocument;
  const int64_t lines = text.lineCount();
  for (int64_t line = 0; line < lines; ++line) {
    for (const char16_t c : text.lineText(line)) {
      if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\f' && c != u'\v') return false;
    }
  }
  return true;
}

bool isCheckableDocument(const fileinfoclass *document) {
  if (!document) return false;
  if (document->results.handle >= 0) return true;
  for (const int32_t kind : checkableKinds) {
    if (document->documentOptions.documentKind == kind) return true;
  }
  return false;
}

std::u16string validationSummaryText(int64_t errors, int64_t warnings, int64_t messages, int64_t comments,
                                     bool partial) {
  std::u16string text = partial ? u"[PARTIAL VALIDATION] " : u"";
  text += counted(errors, u"error") + u", " + counted(warnings, u"warning") + u", " + counted(messages, u"message") +
          u", " + counted(comments, u"comment") + u".";
  return text;
}

std::u16string validateAllReport(const ValidateAllCounts &counts) {
  const auto line = [](uint64_t value, std::u16string_view what) {
    return counted(static_cast<int64_t>(value), u"document") + u" " + std::u16string(what) + u"\n";
  };
  return line(counts.validated, u"validated") + line(counts.notCheckable, u"can't be validated") +
         line(counts.withErrors, u"with errors") + line(counts.withWarnings, u"with warnings");
}

std::u16string validateAllStatusLine(std::u16string_view report) {
  std::u16string line;
  for (const char16_t c : report) {
    if (c == u'\n')
      line += u", ";
    else
      line += c;
  }
  if (line.size() >= 2 && line.compare(line.size() - 2, 2, u", ") == 0) line.resize(line.size() - 2);
  return u"Validate All Results: " + line + u".";
}

// --- ValidateIt ----------------------------------------------------------------------------------------------------

int32_t ValidationCommands::validateCurrent() {
  return window_.ready ? ValidateIt(nullptr, modeDefault, vcCurrent) : validateNoState;
}

int32_t ValidationCommands::ValidateIt(fileinfoclass *document, int32_t mode, uint32_t flags) {
  if (!host_.appState() || closing()) return validateNoState;
  using namespace validateflags;
  uint32_t engineFlags = modeMenuNote;
  if (flags & vcStoreMode) engineFlags |= storeParserType;
  if (bulkReload && host_.openDocuments().size() >= 21) engineFlags |= noSounds;

  lastRun_ = 0;
  if (flags & vcCurrent) {
    fileinfoclass *current = host_.currentDocument();
    if (!current || !current->editDocument || isBlankDocument(current)) {
      emptyDocument(flags);
      lastRun_ = -7;
      return validateEmptyDocument;
    }
    validateCurrentDocument(mode, flags, engineFlags);
    return validateRan;
  }
  if (flags & vcGiven) {
    if (!document) throw std::logic_error("TBRDQEForm::ValidateIt(): ficptr is nullptr");
    if (!(flags & vcEvenIfCurrent) && document == host_.currentDocument()) {
      ValidateIt(nullptr, modeDefault, (flags & vcKeepFocus) | vcCurrent);
      return validateRan;
    }
    lastRun_ = validateDocument(host_.appState(), document, mode, engineFlags | noSummary);
  }
  return validateRan;
}

void ValidationCommands::validateCurrentDocument(int32_t mode, uint32_t flags, uint32_t engineFlags) {
  fileinfoclass *document = host_.currentDocument();
  lastRun_ = validateDocument(host_.appState(), document, mode, engineFlags);
  if (lastRun_ < 0) return;
  WindowOptions &options = window_.options();
  // A hidden results window is shown first; it shows the result once, with the validation's own refresh.
  const bool showWindow = (options.flags40 & f40ResultsWindow) == 0 && window_.ready;
  if (showWindow) toggleResultsWindow();
  host_.refreshResults(document, refreshValidated, flags & vcKeepFocus);
  if (showWindow) updateMessageLines();
  // A tree tab without messages of its kind gives way to the Main tab.
  const int32_t page = host_.resultsPageInFront();
  const bool empty = (page == resultspage::css && document->getInteger(cssMessageCount) == 0) ||
                     (page == resultspage::accessibility && document->getInteger(accessibilityMessageCount) == 0) ||
                     (page == resultspage::grouped && document->getInteger(groupedMessageCount) == 0);
  if (empty) host_.bringResultsPageToFront(resultspage::main);
}

void ValidationCommands::viewWindowsResultsClick() {
  if (!window_.ready) return;
  toggleResultsWindow();
  host_.refreshResults(nullptr, 0, 0);
  updateMessageLines();
}

void ValidationCommands::toggleResultsWindow() {
  window_.options().flags40 ^= f40ResultsWindow;
  window_.updateLayout(0);
}

void ValidationCommands::updateMessageLines() {
  const bool wasShown = messageLinesShown;
  messageLinesShown = messageLinesActive(window_.options(), closing());
  if (wasShown != messageLinesShown) host_.updateAllDocumentViews(2);
}

void ValidationCommands::emptyDocument(uint32_t flags) {
  if (host_.openDocuments().size() == 1) {
    if (flags & vcNoOpenQuestion) return;
    const int32_t answer = window_.status().messageBox(
        u"The current document is empty and cannot be validated. Would you like to open a document to validate now?",
        u"Brindle: Open Document Now?", boxQuestion, u"Open a document now?");
    if (answer == dialog::IDYES) host_.showOpenDialog();
    return;
  }
  window_.status().messageBox(
      u"Please select a different document, open a document, or create a new document and try again.",
      u"Brindle: Empty Document", boxInformation, u"The current document is empty and cannot be validated.");
}

// --- Validate All --------------------------------------------------------------------------------------------------

ValidateAllCounts ValidationCommands::validateAllDocuments() {
  ValidateAllCounts counts;
  fileinfoclass *remembered = host_.currentDocument();
  WindowOptions &options = window_.options();
  const bool showDialog = (options.flags4 & f4ValidateAllDialog) != 0;
  const std::vector<fileinfoclass *> documents = host_.openDocuments();
  for (size_t i = 0; i < documents.size(); ++i) {
    fileinfoclass *document = documents[i];
    if (!isCheckableDocument(document)) {
      ++counts.notCheckable;
      continue;
    }
    if (document->checkFileChangedOnDisk(0) == 1) host_.selectDocument(document);
    if ((i + 1) % repaintEvery == 0) host_.repaint();
    if (document == host_.currentDocument())
      ValidateIt(nullptr, modeDefault, vcCurrent | vcNoOpenQuestion);
    else
      lastRun_ = validateDocument(host_.appState(), document, modeDefault, validateflags::noSummary | validateflags::modeMenuNote);
    if (document->results.handle >= 0) {
      const int64_t errors = resultInteger(engine_, document->results.handle, editor::resultErrors);
      const int64_t warnings = resultInteger(engine_, document->results.handle, editor::resultWarnings);
      if (errors > 0) {
        ++counts.withErrors;
        counts.errors += errors;
      }
      if (warnings > 0) {
        ++counts.withWarnings;
        counts.warnings += warnings;
      }
    }
    // A run that failed validated nothing: it counts as a document that can't be validated.
    if (lastRun_ >= 0)
      ++counts.validated;
    else
      ++counts.notCheckable;
  }
  if (remembered && host_.currentDocument() != remembered) host_.selectDocument(remembered);
  const std::u16string report = validateAllReport(counts);
  if (showDialog) {
    TaskDialogParams params;
    params.verificationText = std::make_unique<StrStore>(u"Show these results");
    params.flags |= TaskDialogParams::verificationChecked;
    const std::u16string text = report + u"---\nTotals: " + number(counts.errors) + u" errors, " +
                                number(counts.warnings) + u" warnings";
    KZTaskDialogMBW(host_.ownerToken(), text.c_str(), u"Brindle: Validate All Results",
                    dialog::MB_OK | dialog::MB_ICONINFORMATION, u"The 'validate all' results are...", &params);
    if ((params.flags & TaskDialogParams::verificationChecked) == 0) options.flags4 &= ~f4ValidateAllDialog;
    showValidationSummary();
  } else {
    window_.status().setStatusBarText(validateAllStatusLine(report), statusSuccess);
  }
  return counts;
}

// --- Batch Wizard --------------------------------------------------------------------------------------------------

void ValidationCommands::validateWithBatchWizard(int32_t which) {
  if (which != 1 && which != 2) throw std::logic_error("2019010700");
  std::vector<fileinfoclass *> list;
  if (which == 1) {
    fileinfoclass *current = host_.currentDocument();
    if (current && current->editDocument && !isBlankDocument(current)) list.push_back(current);
  } else {
    for (fileinfoclass *document : host_.openDocuments()) {
      if (isCheckableDocument(document) && !isBlankDocument(document)) list.push_back(document);
    }
  }
  if (!list.empty()) {
    host_.runBatchWizard(list);
    host_.refreshResults(nullptr, refreshValidated, 0);
    return;
  }
  TaskDialogParams params;
  params.addCustomButton(u"Batch Wizard &Help");
  params.verificationText = std::make_unique<StrStore>(u"Open 'File Types' options page");
  const int32_t answer = KZTaskDialogMBW(
      host_.ownerToken(),
      u"Normally, checkable documents are determined by the file extension and must not be empty.\n\nYou may need to "
      u"save a document with an appropriate extension or use the 'File Types' options page in the Editor Options to "
      u"specify additional file extensions so that a document is recognized as a checkable document.",
      u"Brindle: No Checkable Document Types", dialog::MB_OK | dialog::MB_ICONINFORMATION,
      u"No checkable documents", &params);
  if (answer == batchWizardHelpButton) openEditorHelpTopic(u"wizard_main.htm");
  if ((params.flags & TaskDialogParams::verificationChecked) != 0) {
    if (EditorGlobals *globals = host_.appState())
      globals->vol.queueCommand(cmdOpenFileTypesPage, {}, editor::queueInternal);
  }
}

// --- validation modes ------------------------------------------------------------------------------------------------

std::vector<std::pair<int32_t, std::u16string>> ValidationCommands::offeredModes() {
  std::vector<std::pair<int32_t, std::u16string>> modes;
  const EngineApi &engine = engine_;
  if (!engine.QNBGetIntegerEZ || !engine.QNBGetString2W) return modes;
  const int64_t config = editorConfigHandle();
  const int64_t count = engine.QNBGetIntegerEZ(config, engineid::validationModeCount);
  const bool lintOn = engine.QNBGetFlag && engine.QNBGetFlag(config, engineid::javaScriptLintFlag,
                                                             engineid::javaScriptLintBit) > 0;
  for (int64_t j = 1; j < count; ++j) {
    const char16_t *name = engine.QNBGetString2W(config, editor::validationModeName, j);
    if (!name || !*name) continue;
    if (!lintOn && std::u16string_view(name) == javaScriptLintModeName) continue;
    modes.emplace_back(static_cast<int32_t>(j), name);
  }
  return modes;
}

std::vector<ModeItem> ValidationCommands::validationModeItems() {
  std::vector<ModeItem> items;
  if (!engine_.QNBGetIntegerEZ) return items;
  const fileinfoclass *document = host_.currentDocument();
  const int32_t stored = document ? document->getParserType() : modeDefault;
  const auto modeItem = [&](std::u16string caption, std::u16string hint, std::u16string shortcut, int32_t value) {
    ModeItem item{ModeItem::mode, std::move(caption), std::move(hint), std::move(shortcut), value, true, false};
    item.checked = value == stored;
    return item;
  };
  items.push_back(modeItem(u"Use &Default Validation Mode",
                           u"Validate this document using the default validation mode.", u"Alt+0", modeDefault));
  // Item 1 also stands for a stored mode that no item shows (the link check's -2 among them).
  items.push_back({ModeItem::submenu, u"Set Default &Validation Mode", u"Set the default validation mode.", {}, 0,
                   false, false});
  items.push_back({ModeItem::separator, {}, {}, {}, 0, false, false});
  items.push_back(modeItem(std::u16string(fullModeCaption),
                           u"Validate showing all validation messages (normal validation).", u"Alt+1", modeFull));
  for (const auto &[j, name] : offeredModes()) {
    items.push_back(modeItem(name, {}, j <= lastModeWithShortcut ? u"Alt+" + number(j + 1) : std::u16string(), j));
  }
  if (engine_.QNBGetIntegerEZ(editorConfigHandle(), engineid::configurationState) & engineid::configurationStateLinkMode) {
    items.push_back({ModeItem::mode, u"&Link check only", {}, u"Alt+L", modeLinksOnly, false, false});
  }
  bool any = false;
  for (const ModeItem &item : items) any = any || item.checked;
  if (!any) items[0].checked = true;
  return items;
}

std::vector<ModeItem> ValidationCommands::defaultModeItems() {
  std::vector<ModeItem> items;
  const EditorGlobals *globals = host_.appState();
  const int32_t current =
      globals && globals->options ? globals->options->getDefaultValidationMode(engine_, editorConfigHandle()) : modeDefault;
  items.push_back({ModeItem::mode, std::u16string(fullModeCaption), {}, {}, modeDefault, true, current <= 0});
  for (const auto &[j, name] : offeredModes()) {
    items.push_back({ModeItem::mode, name, {}, {}, j, true, current == j});
  }
  return items;
}

void ValidationCommands::validationModeItemClick(int32_t value) {
  if (!window_.ready) return;
  ValidateIt(nullptr, value, vcCurrent | vcStoreMode);
  if (value == modeLinksOnly) host_.startLinkCheck(linkCheckShowTab);
}

void ValidationCommands::defaultModeItemClick(int32_t value) {
  if (!window_.ready) return;
  if (EditorGlobals *globals = host_.appState(); globals && globals->options)
    globals->options->setDefaultValidationMode(engine_, editorConfigHandle(), value);
}

// --- summary ---------------------------------------------------------------------------------------------------------

void ValidationCommands::showValidationSummary() {
  if (closing()) return;
  fileinfoclass *document = host_.currentDocument();
  if (!document) return;
  // Beside the counts, the link panel: the document's links as far as they are counted (empty before that).
  const EditorLinkList *links = document->results.links.get();
  const std::u16string linkText = links ? editor::linkSummaryText(engine_, *links) : std::u16string();
  window_.status().setLinkStatusText(linkText, links ? editor::linkSummaryColour(*links) : 0u);
  if (document->results.handle < 0) {
    window_.status().setStatusBarText({}, statusClear);
    return;
  }
  const int64_t handle = document->results.handle;
  window_.status().setStatusBarText(
      validationSummaryText(resultInteger(engine_, handle, editor::resultErrors),
                            resultInteger(engine_, handle, editor::resultWarnings),
                            resultInteger(engine_, handle, editor::resultValue6007),
                            resultInteger(engine_, handle, editor::resultValue6008),
                            (document->flags & fileinfoclass::flagResultFlag4) != 0),
      statusSuccess);
}

} // namespace mainwin
