#pragma once
// OptionsDialogModel: the engine options window without its widgets. It edits a working copy of one
// configuration's option groups; OK and Save Now copy it back (applyOptions), Cancel drops it. The view
// (TValOptionsForm, src/dialogs/options_form.h) builds its pages from the page sets' rows and calls the model on
// every show, page change, control change and button; the model reaches the widgets through OptionsControls and
// asks its questions through the engine's dialog service (base/task_dialog.h), so a test scripts every answer.
//
// The view lives in the dialogs library, which cannot call the engine's functions by name: it holds the model as
// an OptionsWindow (engine/dialogs/options_window.h) and calls only that interface's virtual functions.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/host_services.h"
#include "engine/api/option_descriptors.h"
#include "engine/api/option_groups.h"
#include "engine/dialogs/options_controls.h"
#include "engine/dialogs/options_pages.h"
#include "engine/dialogs/options_window.h"

class ConfigClass;
class KZNodeClass;

namespace optionsdialog {

// Bits of the marks word.
struct DialogMarks {
  enum : uint32_t {
    programFlagBoxes = 0x1,       // the program flag check boxes were made (Flags page, first showing)
    cssFlagBoxes = 0x2,           // the CSS flag check boxes were made (CSS Flags page, first showing)
    messageFiltersLoaded = 0x4,   // the message filter list was loaded (cleared when the filter copy is replaced)
    messageFiltersHanded = 0x8,   // the message filters were handed to the configuration by an apply
    pathMapLoaded = 0x10,         // the path map list was loaded
    pathMapChanged = 0x40,        // a mapping was added, edited or deleted
    linkCacheResetPending = 0x80, // a changed link filter or path map: the link cache is reset on apply
    doctypeListFilled = 0x100,    // the DOCTYPE list was filled (its value is read back on apply)
    tidyPagePrepared = 0x200,     // the HTML Tidy page was prepared (the Tidy group is copied back)
    controlsLoaded = 0x400,       // set at the end of every full load of the controls
  };
};

// Flags of applyOptions.
struct ApplyFlag {
  enum : uint32_t {
    writeRegistry = 0x1, // write the options to the registry afterwards
    confirm = 0x2,       // with a success box
    readOnly = 0x4,      // only read the controls
  };
};

// The configuration's option groups, by value. Built from the configuration (its file name defaults and the
// linters' defaults come with it); takeFrom and copyBack copy by the group table of the window.
struct OptionsWorkingCopy {
  ZazuverivOptionGroup validator;
  ToolsOptionGroup tools;
  GeneralOptionGroup general;
  NetworkOptionGroup network;
  LogOptionGroup log;
  NodeLinterOptionGroup jshint;
  NodeLinterOptionGroup jslint;
  JavaScriptLintOptionGroup javaScriptLint;
  LinkCheckOptionGroup linkChecking;
  NsgmlsOptionGroup nsgmls;
  PhpOptionGroup php;
  int32_t mobileFlags = static_cast<int32_t>(defaultTopicFlags);
  int32_t securityFlags = static_cast<int32_t>(defaultTopicFlags);
  SearchEngineOptionGroup searchEngine;
  TidyOptionGroup tidy;

  explicit OptionsWorkingCopy(const ConfigClass &configuration);
  // Every group of the configuration; the link checking group only with linkChecking.
  void takeFrom(const ConfigClass &configuration, bool linkChecking);
  // Every group into the configuration; the link checking group only with linkChecking, the Tidy group only with
  // tidy.
  void copyBack(ConfigClass &configuration, bool linkChecking, bool tidy) const;
};

// A field of the working copy as a row names it (group and registry name): its slot, its descriptor (null for the
// mobile and security words, which have none) and its default number.
struct FieldRef {
  OptionSlot slot;
  const OptionDescriptor *descriptor = nullptr;
  int64_t defaultNumber = 0;
  bool found = false;
};

// A question or box of the window: title, main instruction, text, message-box flags (buttons and icon) and an
// optional footer (information icon).
struct OptionsBox {
  std::u16string_view title;
  std::u16string_view mainInstruction;
  std::u16string_view text;
  uint32_t type = 0;
  std::u16string_view footer{};
};

class OptionsDialogModel final : public OptionsWindow {
public:
  // The window over configuration (not owned) with the page request word (pageRequestOfHost). Makes the page sets
  // and records whether a link check runs now.
  OptionsDialogModel(ConfigClass &configuration, uint32_t pageRequest);
  ~OptionsDialogModel() override;
  OptionsDialogModel(const OptionsDialogModel &) = delete;
  OptionsDialogModel &operator=(const OptionsDialogModel &) = delete;

  // --- OptionsWindow: what the view calls -------------------------------------------------------------------

  std::u16string caption() const override;
  std::vector<const ControlRow *> controlRows() const override;
  OptionsPageSet *pageSet(std::u16string_view name) const override;
  std::u16string accessibilityNote() const override;
  PageShown show(OptionsControls &controls) override;
  PageShown selectNode(int32_t node, OptionsControls &controls) override;
  void controlChanged(std::u16string_view name, OptionsControls &controls) override;
  void ok(OptionsControls &controls) override;
  void saveNow(OptionsControls &controls) override;
  void cancel() override;
  void help(const void *owner) override;
  std::u16string initialPlacement(const PlacementRect *owner, int32_t windowWidth, int32_t windowHeight) override;
  void savePlacement(std::u16string_view placementText) override;

  // What the host's call reports once the window is gone.
  const OptionsDialogOutcome &outcome() const { return outcome_; }
  // The page sets, in the order of options_page_sets.cpp.
  std::span<const std::unique_ptr<OptionsPageSet>> pageSets() const { return pageSets_; }

  // --- the window's work (the page sets call these too) ---------------------------------------------------------

  // Reads every row into the working copy (and the page sets' shares); sets every control from it (loading set
  // meanwhile), then mark controlsLoaded.
  void readControls(OptionsControls &controls);
  void loadControls(OptionsControls &controls);
  // Enables the rows of the groups by their conditions, then the page sets' shares (DependentGroup bits).
  void updateDependentControls(uint32_t groups, OptionsControls &controls);
  // Copies the working copy back (ApplyFlag bits); with writeRegistry the registry write's result (the handle or a
  // negative code), else 0.
  int64_t applyOptions(uint32_t flags, OptionsControls &controls);
  // A box through the engine's dialog service; its answer (IDYES, IDOK, ...).
  int32_t ask(const OptionsBox &box, const void *owner);
  // The refusal box "Brindle: Options Not Available" with the first note text.
  void refuseUnavailable(const void *owner);

  // --- fields and rows -------------------------------------------------------------------------------------------

  // The field a row names in the working copy (found false for an unknown name).
  FieldRef field(Group group, std::u16string_view word);
  // The field's number (a flag word without its sign) and setting it.
  int64_t number(Group group, std::u16string_view word);
  void setNumber(Group group, std::u16string_view word, int64_t value);
  bool bitSet(Group group, std::u16string_view word, uint32_t mask); // all bits of mask
  void setBits(Group group, std::u16string_view word, uint32_t mask, bool on);
  // The row of an object name (also a row's labelName), or null.
  const ControlRow *row(std::u16string_view objectName) const;

  // --- state -----------------------------------------------------------------------------------------------------

  ConfigClass &configuration;
  OptionsWorkingCopy working;
  std::unique_ptr<KZNodeClass> messageFilterCopy; // made when the Message Filters page is first shown
  std::unique_ptr<KZNodeClass> pathMapCopy;       // made when the Path Mapping page is first shown
  std::u16string configurationFileSnapshot;
  std::u16string userFunctionsSnapshot1;
  std::u16string userFunctionsSnapshot2;
  uint32_t marks = 0;            // DialogMarks
  uint32_t pageRequest = 0;      // the page request word
  bool linkCheckRunning = false; // set once, never cleared while the window exists
  bool loading = false;          // set while the controls are loaded: handlers that ask or open tips stay silent
  bool phpPagePending = true;    // cleared the first time the PHP page is shown
  std::u16string linkCheckNote;  // the refusal text of the link checking pages (during a link check)
  std::u16string menuNote;       // the refusal text of the Options menu items (during a link check)
  PageId activePage = PageId::configFile;
  int32_t activeNode = -1;

  // The page the Help button opens (the active node's topic).
  const char16_t *activeHelpTopic() const;

private:
  // Groups with their defaults, for the rows whose default is the group's own value (made on first need).
  struct GroupDefaults {
    std::unique_ptr<ZazuverivOptionGroup> validator;
    std::unique_ptr<ToolsOptionGroup> tools;
    std::unique_ptr<NetworkOptionGroup> network;
    std::unique_ptr<JavaScriptLintOptionGroup> javaScriptLint;
    std::unique_ptr<NsgmlsOptionGroup> nsgmls;
    std::unique_ptr<PhpOptionGroup> php;
    std::unique_ptr<SearchEngineOptionGroup> searchEngine;
  };
  GroupDefaults &defaults();
  // Records a running link check (once true, it stays).
  void recordLinkCheck();
  // The three file name snapshots from the working copy.
  void takeSnapshots();
  // Opens an enabled node's page: header, page-change hooks.
  PageShown openNode(int32_t node, OptionsControls &controls);
  // The generic work of one row.
  void loadRow(const ControlRow &row, OptionsControls &controls);
  void readRow(const ControlRow &row, OptionsControls &controls);
  bool conditionHolds(const EnableCondition &condition);
  void updateRowEnabled(const ControlRow &row, OptionsControls &controls);
  void updateConditionalRows(OptionsControls &controls);
  // The reload step of applying (the reload question and QNBHTMLConfiguration).
  void reloadIfNeeded(const void *owner);

  OptionsDialogOutcome outcome_;
  std::vector<std::unique_ptr<OptionsPageSet>> pageSets_;
  uint64_t shownPages_ = 0;       // pages opened in this showing (bit per PageId)
  uint64_t shownInWindow_ = 0;    // pages opened in the window's life
  std::vector<bool> nodeEnabled_; // per pageTree node
  GroupDefaults defaults_;
};

// The page sets, each made by its file's factory (options_page_sets.cpp lists them, one line each).
std::vector<std::unique_ptr<OptionsPageSet>> makePageSets(OptionsDialogModel &model);

// Runs the window for the engine's QNBOpenZazuverivOptions: makes the model and hands it to the dialogs library's
// view (DialogServices::showOptionsDialog); false when there is no view or it could not be made. outcome gets the
// model's outcome.
bool runOptionsDialog(ConfigClass &configuration, const void *owner, uint32_t pageRequest,
                      OptionsDialogOutcome &outcome);

} // namespace optionsdialog
