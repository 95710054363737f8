#include "wizard/window/wizard_options_model.h"

#include "base/task_dialog.h"
#include "host/engine_api.h"
#include "platform/dialog.h"
#include "wizard/window/dialog_numbers.h"
#include "platform/fs.h"
#include "ui/help_addresses.h"
#include "wizard/core/wizard_ids.h"

#include <algorithm>
#include <optional>

namespace {

using enum WizOptPage;

constexpr WizOptPageInfo pages[] = {
    {limits, u"Limits", u"LimitsSheet", u"Limits", u"wizard_options_limits_node.htm"},
    {misc, u"Miscellaneous", u"MiscellaneousSheet", u"Misc", u"wizard_options_miscellaneous_node.htm"},
    {tool, u"Tool to Use", u"ToolSheet", u"Tool", u"wizard_options_tool_to_use_node.htm"},
    {fileOptions, u"File Options", u"ReportingFileOptionsSheet", u"R-FO", u"wizard_options_file_options_node.htm"},
    {linkReport, u"Link Report", u"ReportingLinksSheet", u"R-Links", u"wizard_options_link_report_node.htm"},
    {reportFormat, u"Report Format", u"ReportFormatSheet", u"R-Format", u"wizard_options_report_format_node.htm"},
    {includeReports, u"Include Reports", u"IncludeReportsSheet", u"R-Include",
     u"wizard_options_include_reports_node.htm"},
    {whenDone, u"When Done", u"JobDoneSheet", u"When Done", u"wizard_options_when_done_node.htm"},
    {whenRunning, u"When Running", u"JobRunningSheet", u"When Running", u"wizard_options_when_running_node.htm"},
    {xmlOutput, u"XML Output", u"EntXMLOutput", u"Ent-XML", u"wizard_options_ent_xml_output_node.htm"},
    {blank, nullptr, u"BlankSheet", u"Blank", u"wizard_options.htm"},
};
static_assert(std::size(pages) == wizOptPageCount);

constexpr WizOptTreeNode tree[] = {
    {u"Limits", nullptr},          {u"Miscellaneous", nullptr},       {u"Report Options", nullptr},
    {u"File Options", u"Report Options"}, {u"Link Report", u"Report Options"}, {u"Report Format", u"Report Options"},
    {u"Include Reports", u"Report Options"}, {u"Tool to Use", nullptr}, {u"When Done", nullptr},
    {u"When Running", nullptr},    {u"Advanced Options", nullptr},    {u"XML Output", u"Advanced Options"},
};

constexpr int flagsWord = 0, flags2Word = 1;

constexpr WizOptBitBox bitBoxes[] = {
    {misc, u"AutoAutoSizeCheckBox",
     u"Automatically AutoSize &columns when a new target list is loaded (default: checked)", flagsWord,
     bwflags::autoSizeColumns},
    {misc, u"DCOpenInEditorCheckBox",
     u"&Double-click a target to open it in editor; uncheck to open target properties (default: checked)", flagsWord,
     bwflags::openInEditorOnEnter},
    {misc, u"AutoSetIFlagCheckBox",
     u"Automatically set the &I flag to include subfolders when adding a folder target (default: checked)", flagsWord,
     bwflags::autoIncludeSubfolders},
    {misc, u"AutoFollowLinksCheckbox",
     u"Automatically set the &follow links option when targets are added (default: unchecked)", flagsWord,
     bwflags::autoFollowLinks},
    {tool, u"EnableLinkCheckingCheckBox",
     u"&Enable link checking (and generate link reports) when validating (default: unchecked)", flagsWord,
     bwflags::linkChecking},
    {fileOptions, u"AutoDeleteReportFiles",
     u"&Automatically delete old report files before generating a new report (default: checked)", flags2Word,
     bwflags2::deleteOldReports},
    {linkReport, u"AlwaysGenerateLinkReportCheckBox",
     u"&Always generate a link report (even for documents with no errors or warnings) (default: unchecked)", flagsWord,
     bwflags::alwaysLinkReport},
    {linkReport, u"ActuallyLinkCheckBox",
     u"&Link each link in the link report to the link it represents (default: checked)", flagsWord,
     bwflags::linksAsLinks},
    {linkReport, u"IncludeFailedLinksCheckBox", u"Error links (&404 errors and missing files) (default: checked)",
     flagsWord, bwflags::listBadLinks},
    {linkReport, u"IncludeWarningLinksCheckBox", u"&Warning links (default: checked)", flagsWord,
     bwflags::listWarningLinks},
    {linkReport, u"IncludePassedLinksCheckBox", u"&OK links (default: unchecked)", flagsWord, bwflags::listOkLinks},
    {linkReport, u"IncludeNotCheckedLinksCheckBox", u"&Not checked links (default: unchecked)", flagsWord,
     bwflags::listNotCheckedLinks},
    {linkReport, u"IncludeBytesColumnCheckBox", u"&Bytes (default: checked)", flags2Word, bwflags2::linkBytesColumn},
    {linkReport, u"IncludeContentTypeColumnCheckBox", u"&Content-Type (default: unchecked)", flags2Word,
     bwflags2::linkContentTypeColumn},
    {linkReport, u"MasterLinkReportCheckBox",
     u"Generate a &Master Link Report (list of error links and list of warning links) (default: checked)", flags2Word,
     bwflags2::masterLinkReport},
    {linkReport, u"IncludeLineCharColumnCheckBox", u"Line:Cha&r (default: checked)", flags2Word,
     bwflags2::linkPositions},
    {linkReport, u"IncludeOrderColumnCheckBox", u"Or&der (default: checked)", flags2Word, bwflags2::linkOrderColumn},
    {linkReport, u"IncludeResponseTimeColumnCheckBox", u"Response &time (default: checked)", flags2Word,
     bwflags2::linkTimeColumn},
    {linkReport, u"LinksUseTargetEqualBlank", u"Use target=\"_blan&k\" to open in a new tab or window", flags2Word,
     bwflags2::linksNewWindow},
    {reportFormat, u"IncludeErrorsCheckBox", u"&Errors", flagsWord, bwflags::reportErrors},
    {reportFormat, u"IncludeWarningsCheckBox", u"&Warnings", flagsWord, bwflags::reportWarnings},
    {reportFormat, u"IncludeMessagesCheckBox", u"&Messages", flagsWord, bwflags::reportMessages},
    {reportFormat, u"MultipleHTMLPageReport", u"&Generate a multiple page report (recommended) (default: checked)",
     flagsWord, bwflags::multiplePageReport},
    {reportFormat, u"AppendMSGID",
     u"Append message IDs to the message text (\"[MSGID:xxx]\" or \"[MSGID:NONE]\") (default: unchecked)", flags2Word,
     bwflags2::appendMessageIds},
    {reportFormat, u"CombineMessagesCheckBox",
     u"&Combine similar messages into one message with a list of repeated locations (default: checked)", flags2Word,
     bwflags2::combineSimilarMessages},
    {includeReports, u"OnlyErrorOrWarningResultsCheckBox",
     u"Include Message Repor&ts only for documents containing errors or warnings (default: checked)", flagsWord,
     bwflags::reportOnlyWithProblems},
    {includeReports, u"IncludeSummaryCheckBox",
     u"&Summary Report (list of docs containing 1) errors, 2) warnings, 3) no errors or warnings) (default: checked)",
     flagsWord, bwflags::includeSummary},
    {includeReports, u"IncludeNoErrorsWarningsDocsInSummaryCheckBox",
     u"In Summary Report, list documents containing &no errors or warnings or no bad links (default: checked)",
     flagsWord, bwflags::goodDocumentsInSummary},
    {includeReports, u"IncludeGrandTotalReportCheckBox",
     u"Gran&d Totals Report (total docs processed, total errs, warns, etc.) (default: checked)", flagsWord,
     bwflags::grandTotals},
    {includeReports, u"IncludeImpMessagesCheckBox",
     u"'&Important Messages/Errors From Job Run' Report (default: checked)", flags2Word,
     bwflags2::importantMessagesReport},
    {includeReports, u"IncludeDupPageTitlesCheckBox",
     u"'D&uplicate Page Titles' Report ('Validate' tool only) (default: checked)", flags2Word,
     bwflags2::duplicateTitles},
    {includeReports, u"IncludeDupMetaDescsCheckBox",
     u"'Duplicate Meta D&escriptions' Report ('Validate' tool only) (default: checked)", flags2Word,
     bwflags2::duplicateDescriptions},
    {includeReports, u"IncludeByMsgCheckBox", u"'By &Message' Report ('Validate' tool only) (default: checked)",
     flags2Word, bwflags2::byMessageReport},
    {whenDone, u"AutoOpenHTMLReportCheckBox", u"&Automatically open the report when finished (default: checked)",
     flagsWord, bwflags::autoOpenReport},
    {whenDone, u"AutoDeselectCheckBox",
     u"After validating, set process to '&No' if target has no errors, warnings, or bad links (default: unchecked)",
     flagsWord, bwflags::processNoAfterValidating},
    {whenRunning, u"RedirectedLinkErrorMessageCheckbox",
     u"Treat re&directed URL messages as errors in the Batch Progress Tab (default: unchecked)", flags2Word,
     bwflags2::redirectsAsErrors},
    {whenRunning, u"CheckMemoryCheckBox",
     u"Check &memory and stop if it's getting too low (otherwise program may crash) (default: checked)", flags2Word,
     bwflags2::checkMemory},
    {whenRunning, u"PrependTimestampCheckBox", u"Prepend &timestamp to each progress message (default: unchecked)",
     flags2Word, bwflags2::timestampLines},
    {xmlOutput, u"EntXMLOutputCheckBox", u"Generate reports in &XML (instead of HTML) (default: unchecked)", flags2Word,
     bwflags2::xmlOnly},
    {xmlOutput, u"EntXMLStyleSheetCheckBox", u"Attach XSL &style sheet (default: unchecked)", flags2Word,
     bwflags2::attachXsl},
};

using enum WizOptEdit;
constexpr WizOptEditInfo editInfos[] = {
    {defaultExtensions, limits, u"DefaultLinkFollowExtensionsEdit",
     u"&Default target extensions to follow when following links:"},
    {urlTimeout, limits, u"URLTimeout",
     u"&URL timeout in seconds for fetching targets (not for link checking; default: 60)"},
    {maxTargets, limits, u"MaximumTargetsEdit",
     u"Max &targets (stop adding targets after this number is reached) (default: 2000)"},
    {maxRequests, limits, u"MaximumHTTPRequests", u"Max concurrent &HTTP requests (default: 10)"},
    {preRequestWait, limits, u"PreRequestWait", u"&Wait time before each URL request (milliseconds) (default: 0)"},
    {reportFile, fileOptions, u"HTMLReportFilenameEdit", u"&HTML report filename (root page):"},
    {cssFile, fileOptions, u"HTMLReportCSSFilenameEdit", u"Use external &CSS file to change look:"},
    {footerFile, fileOptions, u"HTMLReportFooterFilenameEdit",
     u"Use external HTML file for &report footers (default footer used if blank):"},
    {sourceSpread, reportFormat, u"SourceSpreadEdit",
     u"\"Spread\" for s&ource document lines (number of characters before and after) (default: 150)"},
    {reportsPerPage, reportFormat, u"ReportsPerPageEdit",
     u"&Reports per page for multiple page reports (default: 10)"},
    {navSpread, reportFormat, u"NavSpreadEdit",
     u"\"Spre&ad\" for report navigation links for multiple page reports (default: 3)"},
    {styleSheet, xmlOutput, u"XMLStyleSheetEdit", u""},
};
static_assert(std::size(editInfos) == wizOptEditCount);

constexpr WizOptTool tools[] = {
    {u"Zazuveriv", 1},          {u"Link check", 7},         {u"Spell check", 8},
    {u"Template", 6},           {u"Convert file format", 5}, {u"Lowercase", 3},
    {u"Uppercase", 2},          {u"Remove tags", 4},        {u"Quote attribute values", 9},
    {u"HTML Tidy (with dialog)", 10}, {u"HTML Tidy (no dialog)", 11},
};

constexpr const char16_t *maxTargetsTitle = u"Brindle: Maximum Targets";

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && StrStore(std::u16string(a)).equalsTextNoCase(std::u16string(b).c_str());
}

void infoBox(const void *owner, const std::u16string &content, const std::u16string &main) {
  KZTaskDialogMBW(owner, content.c_str(), maxTargetsTitle, dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
                  main.c_str(), nullptr);
}

uint32_t &wordOf(BatchWizClass &options, int word) { return word == flagsWord ? options.flags : options.flags2; }

} // namespace

std::span<const WizOptPageInfo> wizOptPages() { return pages; }
const WizOptPageInfo &wizOptPageInfo(WizOptPage page) { return pages[static_cast<size_t>(page)]; }
std::span<const WizOptTreeNode> wizOptTree() { return tree; }
std::span<const WizOptBitBox> wizOptBitBoxes() { return bitBoxes; }
std::span<const WizOptEditInfo> wizOptEdits() { return editInfos; }
std::span<const WizOptTool> wizOptTools() { return tools; }

std::u16string wizOptNodePath(std::u16string_view node) {
  for (const WizOptTreeNode &entry : tree) {
    if (node != entry.text) continue;
    if (!entry.parent) return std::u16string(node);
    return wizOptNodePath(entry.parent) + u" > " + std::u16string(node);
  }
  return {};
}

int32_t wizOptToolOfText(std::u16string_view text) {
  for (const WizOptTool &entry : tools)
    if (equalsNoCase(text, entry.text)) return entry.tool;
  return 1;
}

TWizOptForm::TWizOptForm(BatchWizardState &state, WizOptServices givenServices)
    : services(std::move(givenServices)), state_(state) {
  working.setDefaults();
}

void TWizOptForm::show() {
  applyPendingBWO(state_);
  working.assign(state_.options);
  state_.options.stateFlags |= bwstate::busy;
  loadControls();
  focusToolList = false;
  if (openAt & wizoptopen::toolPage) {
    selectedNode = u"Tool to Use";
    focusToolList = true;
    openAt &= ~(wizoptopen::toolPage | wizoptopen::limitsPage);
  } else if (openAt & wizoptopen::limitsPage) {
    selectedNode = u"Limits";
    openAt &= ~wizoptopen::limitsPage;
  }
}

void TWizOptForm::close() {
  state_.options.stateFlags &= ~bwstate::busy;
  applyPendingBWO(state_);
}

void TWizOptForm::ok() { readControls(true); }

void TWizOptForm::loadControls() {
  const int32_t toolNumber = working.tool >= 1 && working.tool <= 11 ? working.tool : 1;
  for (const WizOptTool &entry : tools)
    if (entry.tool == toolNumber) toolText = entry.text;

  subtypes.assign(1, wizOptFullSubtype);
  const EngineApi *api = services.engine.api;
  if (api && services.engine.configHandle >= 0) {
    const int64_t count = api->QNBGetIntegerEZ(services.engine.configHandle, wizardengine::configJobSubtypeCount);
    for (int64_t i = 1; i < count; ++i) {
      const char16_t *name = api->QNBGetString2W(services.engine.configHandle, wizardengine::configJobSubtypeName, i);
      if (name && *name) subtypes.emplace_back(name);
    }
  }
  subtypeIndex = 0;
  for (size_t i = 0; i < subtypes.size(); ++i) {
    if (equalsNoCase(subtypes[i], working.jobsubtype.view())) {
      subtypeIndex = i;
      break;
    }
  }

  showNumbers();
  edit(reportFile) = working.getOptionString(optionstring::reportFile).view();
  edit(cssFile) = working.getOptionString(optionstring::styleSheet).view();
  edit(footerFile) = working.getOptionString(optionstring::footer).view();
  edit(defaultExtensions) = working.defaulttargetext.view();
  edit(styleSheet) = working.entxslstylesheet.view();
}

void TWizOptForm::showNumbers() {
  edit(maxTargets) = StrStore(static_cast<uint64_t>(working.maxtargets)).view();
  edit(maxRequests) = StrStore(working.maxconcurrentrequests).view();
  edit(urlTimeout) = StrStore(working.urltimeout).view();
  edit(preRequestWait) = StrStore(working.urlwaittimems).view();
  edit(sourceSpread) = StrStore(working.sourcespread).view();
  edit(navSpread) = StrStore(working.reportnavspread).view();
  edit(reportsPerPage) = StrStore(working.reportsperpage).view();
}

void TWizOptForm::readControls(bool commit) {
  working.htmlreportfilename.setString(std::u16string(edit(reportFile)).c_str());
  working.externalcssfilename.setString(std::u16string(edit(cssFile)).c_str());
  working.externalhtmlfooterfilename.setString(std::u16string(edit(footerFile)).c_str());
  working.defaulttargetext.setString(std::u16string(edit(defaultExtensions)).c_str());
  working.entxslstylesheet.setString(std::u16string(edit(styleSheet)).c_str());

  if (auto value = parseTypedInt32(edit(reportsPerPage))) working.reportsperpage = *value <= 0 ? 1 : *value;
  if (auto value = parseTypedInt32(edit(navSpread))) working.reportnavspread = *value < 0 ? 0 : *value;
  if (auto value = parseTypedInt32(edit(sourceSpread))) working.sourcespread = *value < 0 ? 10 : *value;
  if (auto parsed = parseTypedInt32(edit(maxTargets))) {
    const int64_t before = working.maxtargets;
    int64_t value = *parsed == 0 ? 1 : *parsed;
    const uint64_t limit = static_cast<uint64_t>(working.maxtargetsLimit);
    if (static_cast<uint64_t>(value) > limit) {
      value = working.maxtargetsLimit;
      const std::u16string number(StrStore(limit).view());
      infoBox(services.owner,
              u"The maximum targets was over the limit of " + number + u". It has been changed to " + number +
                  u".\n\nSee the documentation for a way to change this limit.",
              u"Maximum targets is over the limit.");
    }
    working.maxtargets = value;
    if (value != before && value > wizOptLargeTargetCount) {
      infoBox(services.owner,
              u"Due to resource constraints (and not built-in limitations), you may encounter problems with jobs that "
              u"have a large number of targets.\n\nThis is especially true if your computer does not have a lot of "
              u"memory.\n\nIf there are problems with large jobs, then please divide larger jobs into multiple "
              u"smaller jobs and/or consider reducing the maximum targets value.",
              u"The maximum number of targets is greater than " +
                  std::u16string(StrStore(static_cast<int64_t>(wizOptLargeTargetCount)).view()) + u".");
    }
  }
  if (auto value = parseTypedInt32(edit(maxRequests)))
    working.maxconcurrentrequests = std::clamp(*value, 1, bwlimits::maxConcurrentRequests);
  if (auto value = parseTypedInt32(edit(urlTimeout))) working.urltimeout = std::clamp(*value, 1, bwlimits::maxUrlTimeout);
  if (auto value = parseTypedInt32(edit(preRequestWait)))
    working.urlwaittimems = std::clamp(*value, 0, bwlimits::maxWaitMs);
  // What is stored is what a run uses.
  working.clampLimits();
  showNumbers();

  working.tool = wizOptToolOfText(toolText);
  working.jobsubtype.setString(subtypes.empty() ? wizOptFullSubtype
                                                : subtypes[std::min(subtypeIndex, subtypes.size() - 1)].c_str());
  if (commit) state_.options.assign(working);
}

// --- the page tree ---------------------------------------------------------------------------------------------

void TWizOptForm::selectNode(std::u16string_view node) {
  if (!wizOptNodePath(node).empty()) selectedNode = node;
}

WizOptPage TWizOptForm::currentPage() const {
  for (const WizOptPageInfo &page : pages)
    if (page.node && selectedNode == page.node) return page.page;
  return blank;
}

std::u16string TWizOptForm::topLabel() const {
  if (currentPage() == blank) return wizOptBlankLabel;
  return wizOptNodePath(selectedNode);
}

// --- bits and their rules --------------------------------------------------------------------------------------

bool TWizOptForm::bit(const WizOptBitBox &box) const {
  return (wordOf(const_cast<BatchWizClass &>(working), box.word) & box.mask) != 0;
}

void TWizOptForm::setBit(const WizOptBitBox &box, bool on) {
  const bool wasOn = bit(box);
  uint32_t &word = wordOf(working, box.word);
  word = on ? (word | box.mask) : (word & ~box.mask);
  if (box.word == flagsWord && box.mask == bwflags::multiplePageReport && wasOn && !on && services.showTip &&
      services.tipFlags && (*services.tipFlags & wizOptSinglePageTipBit)) {
    services.showTip(u"You've turned off multiple page reports.\n\nPlease note that single page reports are only "
                     u"recommended for small jobs with fewer targets.\n\nSingle page reports can be very large (or too "
                     u"large) for bigger jobs with many targets.\n\nAdditionally, you may have trouble viewing the "
                     u"report in a web browser if the report file is too large.",
                     services.tipFlags, wizOptSinglePageTipBit);
  }
}

bool TWizOptForm::setBitByName(std::u16string_view name, bool on) {
  for (const WizOptBitBox &box : bitBoxes) {
    if (name != box.name) continue;
    setBit(box, on);
    return true;
  }
  return false;
}

bool TWizOptForm::bitByName(std::u16string_view name) const {
  for (const WizOptBitBox &box : bitBoxes)
    if (name == box.name) return bit(box);
  return false;
}

int TWizOptForm::verbosityItem() const {
  if (working.flags & bwflags::verbosityMaximum) return 2;
  if (working.flags2 & bwflags2::verbosityMinimum) return 0;
  return 1;
}

void TWizOptForm::setVerbosityItem(int item) { working.setVerbosity(item + 1); }

int TWizOptForm::formatItem() const {
  if (working.flags2 & bwflags2::xmlOnly) return 1;
  if (working.flags2 & bwflags2::htmlAndXml) return 2;
  return 0;
}

void TWizOptForm::setFormatItem(int item) { working.setReportFormat(item + 1); }

bool TWizOptForm::multiplePageControlsEnabled() const { return working.flags & bwflags::multiplePageReport; }

bool TWizOptForm::styleSheetBoxEnabled() const {
  return working.flags2 & (bwflags2::xmlOnly | bwflags2::htmlAndXml);
}

bool TWizOptForm::styleSheetEditEnabled() const {
  return styleSheetBoxEnabled() && (working.flags2 & bwflags2::attachXsl);
}

bool TWizOptForm::linksNewWindowEnabled() const { return working.flags & bwflags::linksAsLinks; }

bool TWizOptForm::subtypeEnabled() const { return toolText == tools[0].text; }

std::u16string TWizOptForm::toolNote(bool *highlight) const {
  if (highlight) *highlight = true;
  if (toolText == u"Spell check")
    return u"NOTE: When using the \"Spell check\" tool, the misspelled words and repeated words messages are "
           u"automatically upgraded to warnings.";
  if (toolText == tools[0].text)
    return u"When using the \"Zazuveriv\" tool, then also select the type of validation, like 'Full', 'Errors "
           u"only', 'Errors and warnings only', etc.\n\nRECOMMENDATION: When validating a lot of documents, start "
           u"with an 'Errors only' or 'Errors and warnings only' validation to limit the number of messages generated "
           u"and concentrate on the more serious problems first.";
  if (highlight) *highlight = false;
  return u"Select a tool to use when processing the target list and whether to enable link checking (if applicable "
         u"to the selected tool).";
}

// --- buttons -----------------------------------------------------------------------------------------------------

void TWizOptForm::browse(void (*filter)(ui::FileDialogSetup *), const char16_t *title, StrStore &field,
                         WizOptEdit shownIn) {
  if (!services.chooseFile) return;
  ui::FileDialogSetup setup;
  filter(&setup);
  setup.title = title;
  ui::setupFileDialog(&setup, field.view(), 0);
  std::u16string chosen;
  if (!services.chooseFile(setup, chosen)) return;
  field.setString(chosen.c_str());
  edit(shownIn) = chosen;
}

void TWizOptForm::browseReportFile() {
  browse(ui::setHtmlFileFilter, u"Specify HTML Validation Report File", working.htmlreportfilename, reportFile);
}

void TWizOptForm::browseStyleSheet() {
  browse(ui::setXslFileFilter, u"Specify XSLT Style Sheet File", working.entxslstylesheet, styleSheet);
}

void TWizOptForm::browseCssFile() {
  // The external files are the editor's own options at once, whatever the dialog's end.
  browse(ui::setCssFileFilter, u"Specify External CSS File", state_.options.externalcssfilename, cssFile);
}

void TWizOptForm::browseFooterFile() {
  browse(ui::setHtmlFileFilter, u"Specify External HTML Footer File", state_.options.externalhtmlfooterfilename,
         footerFile);
}

int32_t TWizOptForm::exportOptions() {
  if (!services.chooseFile) return 1;
  ui::FileDialogSetup setup;
  setup.kind = ui::FileDialogKind::save;
  setup.confirmOverwrite = false; // asked below
  ui::setBatchWizardOptionsFilter(&setup);
  setup.title = u"Specify Export File and Click Save";
  ui::setupFileDialog(&setup, working.lastBWOExportFile.view(), 0);
  std::u16string file;
  if (!services.chooseFile(setup, file)) return 1;
  if (fs::exists(file)) {
    const std::u16string question =
        u"The file \"" + file + u"\" already exists.\n\nAre you sure that you want to overwrite this file?";
    if (KZTaskDialogMBW(services.owner, question.c_str(), u"Brindle: Overwrite?",
                        dialog::MB_ICONQUESTION | dialog::MB_YESNO, u"Overwrite file?", nullptr) != dialog::IDYES)
      return 2;
  }
  readControls(true);
  readControls(false);
  if (exportBWO(working, StrStore(file)) < 0) {
    const std::u16string text = u"An error occurred saving to the file \"" + file + u"\".";
    KZTaskDialogMBW(services.owner, text.c_str(), u"Brindle: Export Error", dialog::MB_ICONERROR, u"Error!", nullptr);
    return -100;
  }
  working.lastBWOExportFile.setString(file.c_str());
  const std::u16string text = u"The Batch Wizard options have been successfully exported to \"" + file + u"\".";
  KZTaskDialogMBW(services.owner, text.c_str(), u"Brindle: Success", dialog::MB_ICONINFORMATION, u"Success!",
                  nullptr);
  return 0;
}

int32_t importBwoFileWithDialog(const WizOptServices &services, StrStore &fileName, BatchWizClass &target,
                                uint32_t flags) {
  if (flags & bwoimport::askForFile) {
    if (!services.chooseFile) return -5;
    ui::FileDialogSetup setup;
    ui::setBatchWizardOptionsFilter(&setup);
    setup.title = u"Specify Import File and Click Open";
    ui::setupFileDialog(&setup, target.lastBWOImportFile.view(), 0);
    std::u16string chosen;
    if (!services.chooseFile(setup, chosen)) return -4;
    fileName.setString(chosen.c_str());
    target.lastBWOImportFile = fileName;
  }
  return importBWO(services.owner, fileName, target, false);
}

int32_t TWizOptForm::importOptions() {
  StrStore fileName(0, 256);
  // A failed import leaves the working copy as it was (importBWO changes its target only on success).
  const int32_t result = importBwoFileWithDialog(services, fileName, working, bwoimport::askForFile);
  if (result >= 0) loadControls();
  return result;
}

void TWizOptForm::resetToDefaults() {
  // Keeps what the file dialogs remembered; every option goes back to its default.
  const StrStore exported = working.lastBWOExportFile, imported = working.lastBWOImportFile;
  const int64_t limit = working.maxtargetsLimit;
  working.setDefaults();
  working.lastBWOExportFile = exported;
  working.lastBWOImportFile = imported;
  working.maxtargetsLimit = limit;
  loadControls();
}

void TWizOptForm::openEngineOptions() {
  if (services.openEngineOptions) {
    services.openEngineOptions();
    return;
  }
  KZTaskDialogMBW(services.owner, u"The options window of the validation engine is not available here.",
                  u"Brindle: Not Available", dialog::MB_ICONINFORMATION, u"Not available.", nullptr);
}

void TWizOptForm::help() { showWizardHelp(services, helpTopic()); }

void TWizOptForm::importExportHelp() { showWizardHelp(services, u"wizard_options_exportimport.htm"); }

void showWizardHelp(const WizOptServices &services, const std::u16string &topic) {
  if (services.showHelp)
    services.showHelp(topic);
  else
    ui::openMessageHelpPage(wizardHelpContext, topic.c_str());
}
