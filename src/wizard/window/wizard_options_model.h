#pragma once
// The Batch Wizard Options dialog without its widgets (TWizOptForm): a working copy of the editor's BatchWizClass
// that every control edits, committed only by OK and by an export; the page tree and the page shown; the enabled
// states; the typed-text rules of the limits; export and import of BWO files.
//
// Check boxes and radio groups write their bits into the working copy as they change; edits and lists are held as
// texts here and read back by readControls. What the dialog stores is what a run uses: after the typed-text steps
// the limits go through BatchWizClass::clampLimits, the same clamp a job applies at its start.
//
// Boxes go through KZTaskDialogMBW (the platform dialog service); file dialogs, the tip window, the engine's options
// window and help through the functions the view gives.
#include "ui/file_dialog_setup.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_options.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Bits of TWizOptForm::openAt.
namespace wizoptopen {
inline constexpr uint32_t toolPage = 0x1;
inline constexpr uint32_t limitsPage = 0x2;
} // namespace wizoptopen

// The pages of the dialog, in the order of the page control.
enum class WizOptPage { limits, misc, tool, fileOptions, linkReport, reportFormat, includeReports, whenDone,
                        whenRunning, xmlOutput, blank };
inline constexpr size_t wizOptPageCount = 11;

struct WizOptPageInfo {
  WizOptPage page;
  const char16_t *node;    // the tree node that shows it (none for the blank page)
  const char16_t *sheet;   // the page's object name
  const char16_t *caption; // the page's caption
  const char16_t *help;    // its help topic
};
std::span<const WizOptPageInfo> wizOptPages();
const WizOptPageInfo &wizOptPageInfo(WizOptPage page);

// One node of the page tree: its text and its parent's (none for a top node), in tree order.
struct WizOptTreeNode {
  const char16_t *text;
  const char16_t *parent;
};
std::span<const WizOptTreeNode> wizOptTree();
// The path of a node: its ancestors' texts and its own joined by " > "; empty for an unknown node.
std::u16string wizOptNodePath(std::u16string_view node);

// A check box that owns one bit of flags (word 0) or flags2 (word 1).
struct WizOptBitBox {
  WizOptPage page;
  const char16_t *name;
  const char16_t *caption;
  int word;
  uint32_t mask;
};
std::span<const WizOptBitBox> wizOptBitBoxes();

// The edits bound to a field.
enum class WizOptEdit { defaultExtensions, urlTimeout, maxTargets, maxRequests, preRequestWait, reportFile, cssFile,
                        footerFile, sourceSpread, reportsPerPage, navSpread, styleSheet };
inline constexpr size_t wizOptEditCount = 12;
struct WizOptEditInfo {
  WizOptEdit edit;
  WizOptPage page;
  const char16_t *name;  // the edit's object name
  const char16_t *label; // its label's caption
};
std::span<const WizOptEditInfo> wizOptEdits();

// The tool list: the text shown and the tool number, in list order.
struct WizOptTool {
  const char16_t *text;
  int32_t tool;
};
std::span<const WizOptTool> wizOptTools();
// The tool number of a tool-list text (ignoring case); 1 for any other text.
int32_t wizOptToolOfText(std::u16string_view text);

inline constexpr const char16_t *wizOptFullSubtype = u"Full (all message types)";
inline constexpr const char16_t *wizOptCaption = u"Brindle Zir Batch Wizard Options";
inline constexpr const char16_t *wizOptBlankLabel = u"Please select an options page";
inline constexpr const char16_t *wizOptBlankPageText = u"Please select a page that contains options to configure.";
// Bit of the editor's TipFlags that governs the single-page report tip.
inline constexpr uint32_t wizOptSinglePageTipBit = 0x1000000;
inline constexpr int64_t wizOptLargeTargetCount = 5000;
// The help context of the wizard's dialogs.
inline constexpr int32_t wizardHelpContext = 35002;

// What the dialog needs from its owner.
struct WizOptServices {
  // The engine whose configuration names the validation kinds of ToolSubtypeComboBox (none: "Full" alone).
  WizardEngine engine;
  // Runs a file dialog; false when the user cancels (none: no dialog, nothing happens).
  std::function<bool(const ui::FileDialogSetup &setup, std::u16string &chosen)> chooseFile;
  // Shows a tip with its "Do not show this again" box governing bit of *flagWord.
  std::function<void(const std::u16string &text, uint32_t *flagWord, uint32_t bit)> showTip;
  uint32_t *tipFlags = nullptr; // the editor's TipFlags (none: the tip is not shown)
  // Opens the engine's options window over the dialog ("Check or change &Vizavodod Uzazaz Options").
  std::function<void()> openEngineOptions;
  // Shows a help topic (none: the help pages of wizardHelpContext).
  std::function<void(const std::u16string &topic)> showHelp;
  // The owner token of the boxes.
  const void *owner = nullptr;
};

class TWizOptForm {
public:
  // state: the editor's Batch Wizard state, whose options the dialog edits.
  TWizOptForm(BatchWizardState &state, WizOptServices services);

  BatchWizClass working;
  uint32_t openAt = wizoptopen::limitsPage;
  WizOptServices services;

  // --- what the controls show ---------------------------------------------------------------------------------
  std::array<std::u16string, wizOptEditCount> edits;
  std::u16string &edit(WizOptEdit which) { return edits[static_cast<size_t>(which)]; }
  const std::u16string &edit(WizOptEdit which) const { return edits[static_cast<size_t>(which)]; }
  std::u16string toolText;                // the tool list's text
  std::vector<std::u16string> subtypes;   // ToolSubtypeComboBox's items
  size_t subtypeIndex = 0;
  bool focusToolList = false;             // the last show asked for the focus in the tool list
  std::u16string selectedNode;            // the tree's selected node ("" none)

  // --- showing and closing -------------------------------------------------------------------------------------
  // FormShow: the pending BWO file, the working copy from the editor's options, the controls, the page to open at.
  void show();
  // FormClose: the editor's options lose the open mark and a waiting BWO file is applied.
  void close();
  // OK: the controls are read and committed.
  void ok();
  void loadControls();
  void readControls(bool commit);

  // --- the page tree --------------------------------------------------------------------------------------------
  // Selects a node by its text (as a click in the tree does).
  void selectNode(std::u16string_view node);
  WizOptPage currentPage() const;
  // BWOTopLabel: the node's path, or "Please select an options page" on the blank page.
  std::u16string topLabel() const;
  std::u16string helpTopic() const { return wizOptPageInfo(currentPage()).help; }

  // --- bits and their rules -----------------------------------------------------------------------------------
  bool bit(const WizOptBitBox &box) const;
  void setBit(const WizOptBitBox &box, bool on);
  // By object name; false for an unknown name.
  bool setBitByName(std::u16string_view name, bool on);
  bool bitByName(std::u16string_view name) const;
  int verbosityItem() const; // 0 Minimum, 1 Moderate, 2 Maximum
  void setVerbosityItem(int item);
  int formatItem() const;    // 0 HTML Only, 1 XML Only, 2 Both HTML and XML
  void setFormatItem(int item);

  bool multiplePageControlsEnabled() const;
  bool styleSheetBoxEnabled() const;
  bool styleSheetEditEnabled() const;
  bool linksNewWindowEnabled() const;
  bool subtypeEnabled() const;
  // The text of ToolToUseLabel and whether it is in the highlight colour.
  std::u16string toolNote(bool *highlight) const;

  // --- buttons ----------------------------------------------------------------------------------------------------
  void browseReportFile();
  void browseStyleSheet();
  void browseCssFile();
  void browseFooterFile();
  // "&Export (Save) Options to File...": asks for the file, commits the controls and writes it; 0 written, else
  // the step that ended it (1 cancelled, 2 not overwritten, -100 not written).
  int32_t exportOptions();
  // "&Import Options from File...": the file into the working copy (the controls show it); importBwoFileWithDialog's
  // result.
  int32_t importOptions();
  void resetToDefaults();
  void openEngineOptions();
  void help();
  void importExportHelp();

private:
  BatchWizardState &state_;
  // The number edits from the working copy.
  void showNumbers();
  void browse(void (*filter)(ui::FileDialogSetup *), const char16_t *title, StrStore &field, WizOptEdit shownIn);
};

// Flags of importBwoFileWithDialog.
namespace bwoimport {
inline constexpr uint32_t askForFile = 0x1;
} // namespace bwoimport
// Fills target from a BWO file: with bwoimport::askForFile first asks for the file (a dialog with the BWO filter, the last
// import file as initial file), storing the name in fileName and in target's lastBWOImportFile. -5 without a file
// dialog, -4 when the user cancels, else importBWO's result (0, -2, -3).
int32_t importBwoFileWithDialog(const WizOptServices &services, StrStore &fileName, BatchWizClass &target,
                                uint32_t flags);

// Shows a help topic of the wizard's dialogs through services.showHelp, else the help page of wizardHelpContext.
void showWizardHelp(const WizOptServices &services, const std::u16string &topic);
