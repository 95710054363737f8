#pragma once
// EditorOptionsModel: the editor's own options dialog without its widgets. It keeps working copies of the values the
// dialog shows (from EditorOptions, EditorViewSettings and the application state's style and colour scheme), the
// page tree, the clamps applied when a number is taken, and the control table: one row per control of a page, in
// the order the page shows them. A control that stores a value names its settings row (record and value name); the
// key, the stored type and the default come from that row of the settings tables (editor_setting_tables.h), so the
// dialog and the settings reader cannot disagree. The view (editor/app/qt/editor_options_form.h) generates its
// pages from the table.
//
// The copies are taken when the dialog is shown (load) and written into the records on OK (apply); Cancel leaves
// the records alone and gives the live spelling back its state of the show.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/state/editor_options.h"

class EditorGlobals;
struct SettingDescriptor;

namespace ui {
class ParserSchemeTable;
struct ParserSchemeEntry;
} // namespace ui

namespace edopt {

// The nodes of the tree, in its order.
enum pageId_t : int8_t {
  pageClipboard, pageEditor, pageDocumentTabs, pageFontsAndColors, pageHtml, pageLineHighlighting, pageOtherEditor,
  pageSpelling, pageFiles, pageFileOptions, pageFileTypes, pageLinkChecking, pageMiscellaneous, pageResults,
  pageStartup, pageStyleTheme, pageUpdates, pageWebBrowser, pageCount
};

struct PageSpec {
  int8_t id;
  int8_t parent;           // -1: a top node
  const char16_t *caption; // the node's text
  const char *sheet;       // the page's object name ("BlankSheet" for the two group nodes)
  const char16_t *helpTopic;
};
// Every node, in the tree's order (index = pageId_t).
std::span<const PageSpec> pages();
// The node with that text, or -1.
int32_t pageByCaption(std::u16string_view caption);
// The caption the top panel shows for a node (" (BETA)" after "Style / Theme").
std::u16string panelCaption(int32_t page);
// The help topic of a page ("editor_options.htm" for the group nodes).
const char16_t *helpTopic(int32_t page);

// What a control is.
enum class Kind : uint8_t {
  check,        // a check box: one bit of a flag word
  number,       // a number edit with its label (the caption), a rule applied on OK
  text,         // a text edit with its label
  radio,        // a radio group: caption the group's title, items the buttons
  choice,       // a list of fixed items (the value is the item's number)
  fontChoice,   // the results window's font: the families of the system
  fileTypeChoice, // the type of a file without extension: "Unrecognized" and the parser entries
  fileTypesList,  // the parser entries
  colour,       // a colour button
  font,         // the editor font button (with its label "Font: ...")
  button,       // a button that opens something
  label,        // a text of the page
  heading,      // a bold text above a group of boxes
  notice,       // a highlighted text (dark on light yellow)
  preview,      // the sample document
  associations, // the extensions associated with the editor, with the buttons that change them
};

// The record a row of the settings tables belongs to.
enum class Record : uint8_t { none, options, view, globals };

// How a number is taken on OK (a text that is not a whole number leaves the value as it was).
enum class Rule : uint8_t {
  none,
  takenFrom,    // taken only when at least limit
  raisedTo,     // below limit becomes limit
  maxDocuments, // 0 to limit becomes limit; every other number, a negative one included, is kept as typed
};

// The buttons' actions.
enum class Action : uint8_t {
  none, engineOptions, linkCheckingOptions, spellingOptions, engineSpellingOptions, focusTest, editRow,
  registerAssociations, unregisterAssociations, downloadFolder
};

struct ControlSpec {
  int8_t page;
  Kind kind;
  const char *name;          // the control's object name
  const char16_t *caption;   // its text or label; null for none
  Record record = Record::none;
  const char16_t *value = nullptr; // the settings row's value name
  uint32_t bit = 0;          // check boxes: the bit of the word
  Rule rule = Rule::none;
  int32_t limit = 0;
  const char16_t *items = nullptr; // radio and choice items, separated by '|'
  Action action = Action::none;
  bool disabled = false;     // shown, never enabled
};

// The control table, page by page in the tree's order.
std::span<const ControlSpec> controls();
// The index of the control with that object name, or -1.
int32_t controlIndex(std::string_view name);
// The settings row a control names (null for one that stores nothing).
const SettingDescriptor *settingRow(const ControlSpec &control);
// The items of a radio group or choice.
std::vector<std::u16string> itemsOf(const ControlSpec &control);

// The extensions the desktop associates with the editor, and the operations that change them. The editor's file
// associations install one; without it the File Types page says that they are not available.
class FileAssociations {
 public:
  virtual ~FileAssociations() = default;
  virtual std::vector<std::u16string> extensions() const = 0;
  // Each shows its own result message (owned by owner); true when it worked.
  virtual bool registerAssociations(const void *owner) = 0;
  virtual bool unregisterAssociations(const void *owner) = 0;
};
FileAssociations *fileAssociations();
// Installs the associations (null: none).
void setFileAssociations(FileAssociations *associations);

// What the dialog asks of the main window and the engine.
class EditorOptionsHost {
 public:
  virtual ~EditorOptionsHost() = default;
  // The main window's spell checker: its live spelling (option bit 0x1).
  virtual bool liveSpelling() const = 0;
  virtual void setLiveSpelling(bool on) = 0;
  // The engine's options window on the pages of pageFlags.
  virtual void openEngineOptions(int32_t pageFlags) = 0;
  // The engine's spelling options.
  virtual void openSpellingOptions() = 0;
  // A help topic through the engine (context id 35002): false when the engine has no help for it.
  virtual bool displayHelp(int32_t contextId, const std::u16string &topic) = 0;
  // The engine's global integer for the editor's colour scheme.
  virtual void setEngineColourScheme(uint32_t scheme) = 0;
  // The tip window with text, unless bit of *flagWord says the user turned it off.
  virtual void showTip(const std::u16string &text, uint32_t *flagWord, uint32_t bit) = 0;
  // The parser options of an entry (its own dialog): true when the user pressed OK and the entry changed.
  virtual bool editParserEntry(const ui::ParserSchemeEntry &entry) = 0;
  // The owner token of the dialog's boxes.
  virtual const void *owner() const { return nullptr; }
};

// Help context id of the dialog's pages.
inline constexpr int32_t helpContext = 35002;
// Page flags of the engine's options window for the dialog's buttons.
inline constexpr int32_t enginePagesGeneral = 4, enginePagesLinks = 32, enginePagesSpelling = 1024;
// Page to open: flags of showEditorOptions.
inline constexpr uint32_t openFileTypes = 0x1, openResultsWindow = 0x2;

// The colour scheme list and the style list.
inline constexpr const char16_t *colourSchemeItems = u"Classic|Default|Default (bold)|Scheme 1|Scheme 1 (Bold)";
inline constexpr const char16_t *styleItems = u"Normal / Light|Dark|Slate Gray|Glow";

// The sample document of the Fonts and Colors page.
extern const char16_t *const previewDocument;
// The colours of a line of the sample document (0x00BBGGRR): found when the line is an error, warning or message
// line.
struct LineColours {
  bool found = false;
  uint32_t background = 0;
  uint32_t text = 0;
};
LineColours previewLineColours(std::u16string_view line);

// A row of the File Types list.
struct FileTypeRow {
  std::u16string description;
  std::u16string highlighting; // "On" or "Off"
  std::u16string extensions;
  const ui::ParserSchemeEntry *entry = nullptr;
};

// Whether a row of document tabs stays multi-line with that many documents: the stored limit -1 (any negative
// number) means no limit.
bool keepsMultiLineTabs(uint32_t maxDocuments, uint64_t documents);

class EditorOptionsModel {
 public:
  // webBrowserPage: the build shows the Web Browser page. fileTypes: the parser entries (null: none).
  EditorOptionsModel(EditorGlobals &globals, EditorOptionsHost &host, const ui::ParserSchemeTable *fileTypes,
                     bool webBrowserPage);

  // The nodes the tree shows, in order.
  std::vector<int32_t> visiblePages() const;
  bool pageVisible(int32_t page) const;
  // The controls of a page, in order.
  std::vector<int32_t> pageControls(int32_t page) const;

  // Showing: the copies from the records, the live-spelling state remembered.
  void load();
  // The page to open on the next show (flags openFileTypes, openResultsWindow).
  void setPageToOpen(uint32_t flags);
  // The page set to open, cleared; -1 when none.
  int32_t takePageToOpen();

  // The working values of the controls.
  bool checked(int32_t control) const;
  // Sets or clears the box's bit; "Live Spelling" also switches the main window's live spelling at once.
  void setChecked(int32_t control, bool on);
  bool enabled(int32_t control) const;
  std::u16string text(int32_t control) const;
  // Text and number edits, as OK takes them (numbers by their rule).
  void setText(int32_t control, std::u16string_view text);
  int32_t choice(int32_t control) const;
  void setChoice(int32_t control, int32_t item);
  uint32_t colour(int32_t control) const;
  // A colour chosen for a colour button: stored in the copy (the font colour also in the copy's font); the colour
  // questions of the highlight and focus colours asked. True when the preview takes it (no dark style active).
  bool setColour(int32_t control, uint32_t bgr);
  EditorFont font() const;
  // The name, size and style of the font chosen (the colour stays).
  void setFont(const EditorFont &font);
  // "Font: " name ", " size "pt".
  std::u16string fontLabel() const;
  // No dark style (1, 2, 3) is active: colour changes reach the preview.
  bool previewTakesColours() const { return !darkStyleActive_; }

  // The File Types page (filled on first use).
  const std::vector<FileTypeRow> &fileTypeRows();
  // "Unrecognized", then the descriptions of the entries a file without extension can be.
  std::vector<std::u16string> noExtensionChoices();
  // The parser entry of a row, or null.
  const ui::ParserSchemeEntry *fileTypeEntry(int32_t row);
  // Edit Selected Row: with no row (-1) the box "Brindle: Select Row"; otherwise the entry's parser options, and on
  // OK the row written again from the entry. True when the row was rewritten.
  bool editRow(int32_t row);
  // The extensions associated with the editor, as the page shows them.
  std::u16string associationsText() const;

  // A button of the table.
  void runAction(Action action);
  // Help of a page: false (after the error report) when there is no topic.
  bool showHelp(int32_t page);

  // OK: the copies into the records, in one go. The settings are written by the main window.
  void apply();
  // Cancel: live spelling as it was when the dialog was shown.
  void cancel();
  // After apply: the style chosen differs from the one in use (it was noted as the next start's style).
  bool styleChanged() const { return styleChanged_; }
  int32_t chosenStyle() const;

  EditorGlobals &globals() { return globals_; }

 private:
  struct Value {
    Record record = Record::none;
    size_t row = 0;     // index in its record's table
    int64_t number = 0;
    std::u16string text;
    bool isText = false;
  };
  Value &valueOf(int32_t control);
  const Value &valueOf(int32_t control) const;
  int32_t valueIndexOf(std::u16string_view name, Record record) const;
  void askToEnable(std::u16string_view text, std::u16string_view title, const char *box);
  // The live-spelling hand-over around an engine dialog.
  void withLiveSpelling(int32_t pageFlags, bool spellingDialog);

  EditorGlobals &globals_;
  EditorOptionsHost &host_;
  const ui::ParserSchemeTable *fileTypes_;
  bool webBrowserPage_;
  std::vector<Value> values_;
  std::vector<int32_t> valueOfControl_; // per control: index in values_, -1 none
  bool darkStyleActive_ = false;
  bool liveSpellingAtShow_ = false;
  int32_t pageToOpen_ = -1;
  bool autoUpdateTicked_ = false;
  bool fileTypesFilled_ = false;
  bool schemeChosen_ = false;
  bool styleChosen_ = false;
  bool styleChanged_ = false;
  std::vector<FileTypeRow> fileTypeRows_;
  std::vector<const ui::ParserSchemeEntry *> noExtensionEntries_;
};

} // namespace edopt
