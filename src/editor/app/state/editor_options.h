#pragma once
// The editor's two option records, owned by EditorGlobals: EditorOptions, the interface options (flag words, split
// positions, window placements, sort states, histories, file filters, tips, limits and the key-press sound), and
// EditorViewSettings, the source editor's settings (font, colours, margins, widths, extensions and tag lists). The
// members start at the values a new installation has: the stored ones at the defaults of their records' settings
// tables (editor_setting_tables.cpp), the others as written here. The settings reader (editor_settings.h) replaces
// them with the stored values and writes those defaults for the values that are missing.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "base/string_array.h"
#include "editor/app/common/editor_flags.h"
#include "editor/app/common/editor_setting_fields.h"

class RegistryAccess;
struct EngineApi;

namespace ui {
struct FileDialogSetup;
}

// The registry keys of the editor's settings, below the product key of the current user.
namespace editorkeys {
inline constexpr const char16_t *root = u"\\Software\\Tarnwick Works\\Quenby v4";
inline constexpr const char16_t *editor = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor";
inline constexpr const char16_t *interface = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Interface";
inline constexpr const char16_t *options = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Options";
inline constexpr const char16_t *tools = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Tools";
inline constexpr const char16_t *fileFilters = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Shell\\FileFilters";
inline constexpr const char16_t *reopen = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\Reopen";
inline constexpr const char16_t *reopenFolders = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\ReopenFolders";
inline constexpr const char16_t *webUserNames = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenFromWebUsernames";
inline constexpr const char16_t *webPasswords = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenFromWebPasswords";
inline constexpr const char16_t *batchWizard = u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\BatchWizard";
} // namespace editorkeys

// The editor's font: family name, style bits (1 bold, 2 italic, 4 underline, 8 strike-out), point size and colour
// (0x00BBGGRR). The Qt layer turns it into a widget font.
struct EditorFont {
  enum : int32_t { bold = 1, italic = 2, underline = 4, strikeOut = 8 };
  StrStore name;
  int32_t style = 0;
  int32_t size = 11;
  uint32_t color = 0;
};

// The fonts of the system as the application layer asks for them. The Qt layer installs the real one; without it
// the family is "monospace" (the font configuration's alias) and every name counts as present.
class EditorFontService {
 public:
  virtual ~EditorFontService() = default;
  // The family of the default monospace font.
  virtual std::u16string defaultMonospaceFamily() const = 0;
  // Whether a family of that name is installed.
  virtual bool hasFamily(std::u16string_view name) const = 0;
};
EditorFontService &editorFontService();
// Installs a service (null: the default one).
void setEditorFontService(EditorFontService *service);

class EditorOptions {
 public:
  // The file filter indexes (1-based positions in fileFilters).
  enum FilterKind { webFilter, cssFilter, csvFilter, htmlFilter, javaScriptFilter, phpFilter, textFilter, xmlFilter,
                    jsonFilter, filterKinds };
  // The eight string lists kept for the main window: the first the recent documents, the last the recent folders.
  static constexpr int recentDocumentsList = 0, recentFoldersList = 7, stringListCount = 8;

  int32_t splitPosition = 100;
  int32_t horzSplit2Position;  // HorzSplit2PositionV16
  int32_t horzSplit2Position2; // HorzSplit2Position2V16
  int32_t horzSplit1Position;  // HorzSplit1Position
  int32_t editorSplitPosition; // EditorSplitPositionV16
  uint32_t flags40, flags2V45, flags3, flags4, flags5, flags6; // Flags40, Flags2V45, Flags3 ... Flags6
  uint32_t textInserterFlags;
  int32_t dragDropWindowTop, dragDropWindowLeft;
  StringArrayStore stringLists[stringListCount];
  StrStore selectedFolder;  // SelectedFolder
  StrStore selectedFolder2; // SelectedFolder2
  StrStore batchWizardFormPosition;
  StrStore batchWizardPropertiesFormPosition;
  StrStore batchWizardOptionsFormPosition;
  StrStore shellList1ColumnWidths;
  StrStore shellList2ColumnWidths;
  int32_t scratchPadSplitPosition; // ScratchPadSplitPositionV16
  int32_t structureSplitPosition;  // StructureSplitPositionV16
  int32_t shellListFileFilter;     // ShellListFileFilter (Editor\Shell\FileFilters)
  int32_t shellListFileFilter2;
  int32_t openedFilesSortDirection = 1; // OpenedFilesSortByV23: direction * 65536 + column
  int32_t openedFilesSortColumn = 0;
  StringArrayStore furtherStringList;
  StringArrayStore fileFilters;         // Editor\Shell\FileFilters
  StrStore lastOpenFileFolder;
  StrStore lastSaveFileFolder;
  StrStore openFromWebProgressFormPosition;
  StrStore openFromWebFormPosition;
  StrStore printPreviewFormPosition;
  StrStore editorOptionsFormPosition;
  StrStore mainFormPosition;
  StrStore toolbarPositions;          // the main window's bars and docks (ToolbarPositions)
  StrStore editorSearchDlgOptions;
  StrStore defaultValidationMode;
  StrStore insertTextSound;             // the key-press sound file
  StrStore resultsWindowFontName;       // empty: "Segoe UI"
  StrStore quickUpdateCheckLastMessage;
  int64_t mainWindowValue = 0;
  uint64_t lastKeySoundTick = 0;        // not stored
  int32_t filterIndexes[filterKinds] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  int32_t mainWindowCounts[2] = {10, 10};
  uint32_t tipFlags, tipFlags2;
  int32_t tipCurrentIndex;
  int32_t quickUpdateCheckLastDate;
  int32_t quickUpdateCheckDays;
  uint32_t editorMaxLineLengthToParse;
  int32_t fallbackCodePage;             // FallbackCodePage: opens a file that its own encoding cannot decode
  uint32_t editorPreciseScrollbarsMaxSize;
  int64_t quickUpdateCheckLastMessageDays; // QuickUpdateCheckLastMessageDays_zirV260-x64
  uint32_t maxDocsWithMultilineTabs;       // MaxDocsWithMultilineTabs
  StrStore tipFormPosition;                // TipFormPosition

  // Sets the initial values, reads the file filters from the registry, adds the built-in ones and writes the list
  // back (a failed write is reported in a box; the editor goes on with the list), then computes the filter indexes.
  explicit EditorOptions(RegistryAccess &registry);
  EditorOptions(const EditorOptions &) = delete;
  EditorOptions &operator=(const EditorOptions &) = delete;

  // Part of the construction: the filter list, its write-back and the indexes. False when the write failed.
  bool readFileFilters(RegistryAccess &registry);
  // The 1-based index of a filter kind.
  int32_t filterIndex(FilterKind kind) const { return filterIndexes[kind]; }
  // Replaces the dialog's types with the stored file filters.
  void fillFileDialogFilters(ui::FileDialogSetup *dialog) const;
  // The filter to preselect for a document of that kind and name.
  int32_t defaultFilterIndex(int32_t documentKind, std::u16string_view name) const;

  // The engine's number of the default validation mode (-1 when none is named), on the editor's configuration
  // handle, through the bound exports.
  int32_t getDefaultValidationMode(const EngineApi &engine, int64_t configuration) const;
  // Names mode n (above 0) as the default validation mode; empties the name otherwise.
  void setDefaultValidationMode(const EngineApi &engine, int64_t configuration, int32_t mode);

  // Flag 1: the name as stored, empty for "Segoe UI"; else the stored name or "Segoe UI".
  std::u16string getResultsFontName(uint32_t flags) const;
  int32_t getResultsFontSize() const;
  // ppi -1: the results panel's current density.
  int32_t getResultsRowHeight(int32_t ppi) const;

 private:
  void computeFilterIndexes();
};

// Plays the key-press sound after the main window inserted text: when the option is on, a file is named and 500 ms
// have passed since the last one.
void playKeySound(EditorOptions &options);

class EditorViewSettings {
 public:
  StrStore editorFontName;              // the editor font: EditorFontName, EditorFontStyle, EditorFontSize
  int32_t editorFontStyle;
  StrStore defaultFileExtension;
  uint32_t flags;                       // Flags40 (Editor\Options)
  uint32_t printFlags;
  int32_t rightMargin;
  int32_t docChangeAction;
  int32_t editorFocusTime;              // ms
  int32_t tabWidth;
  int32_t indentWidth;
  int32_t editorFontSize;
  StrStore scratchPad1File;
  StrStore scratchPad2File;
  StrStore browserPreviewExtensions;
  StrStore ultraEditPath;               // the outside editor's program (UltraEditPath); empty: looked for
  StrStore browserScriptGetSourceFile;
  StrStore openColorUrl;
  StrStore noExtensionFileTypeId;
  StrStore furtherText;
  StrStore clipboardWatchTags;
  StringArrayStore parsedClipboardWatchTags; // built on first use
  int64_t position = -1;                // not copied
  int32_t count = 0;                    // not copied
  uint32_t editorBackgroundColor, editorFontColor, editorLineNumberColor, editorSelectedLineBgColor,
      editorFocusLineBgColor;

  // The editor font starts as the default monospace font.
  EditorViewSettings();
  EditorViewSettings(const EditorViewSettings &other);
  // Every setting but the position and count; the parsed tag list is dropped when the tag text changed.
  EditorViewSettings &operator=(const EditorViewSettings &other);

  // Gives font the stored size, name and style; flag 1 also the colour: the stored font colour with flag 2 or
  // without visual styles, else the style's window-text colour.
  void applyFont(EditorFont &font, uint32_t flags) const;
  // Takes the name and style of font; flag 1 also its size.
  void takeFont(const EditorFont &font, uint32_t flags);
  // Whether name is one of the clipboard watch tags (ignoring case).
  bool isClipboardWatchTag(std::u16string_view name);
};

// The settings tables of the two records (editor_setting_tables.cpp).
SettingTable<EditorOptions> editorOptionsSettings();    // Editor\Interface and Editor\Shell\FileFilters
SettingTable<EditorViewSettings> editorViewSettings();  // Editor\Interface and Editor\Options
