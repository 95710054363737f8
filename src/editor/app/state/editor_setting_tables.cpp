/*
 * Binds stored registry values to the members of the editor's records, as constant rows that name
 * the key, the value, the member, its default and its limits. The rows do no work themselves:
 * loadEditorSettings and saveEditorSettings fetch a table through the functions at the end and
 * hand it to readSettings or writeSettings with the matching record. Flags on a row mark where the
 * settings code takes over part of the job, such as a value that is written under a condition. A
 * renamed value counts as missing at the next read, so names must stay as they are unless the old
 * setting may be given up.
 */
#include "editor/app/state/editor_setting_tables.h"

#include <cstdint>
#include <type_traits>

#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"

namespace {

using namespace settingrule;
using editorkeys::fileFilters;
using editorkeys::interface;
using editorkeys::options;
using editorkeys::tools;

using O = EditorOptions;
using V = EditorViewSettings;
using T = EditorToolSettings;
using G = EditorGlobals;

// Split positions in percent: kept in their range, else the record's initial position.
template <class R> constexpr SettingField<R> splitRow(const char16_t *name, int32_t R::*member, int32_t fallback,
                                                      int32_t high = 95) {
  // A position outside the range falls back to the default, not to the nearer limit: a stored 3
  // for HorzSplit2PositionV16 gives 40, not 5. The scratch pad passes 100 as its upper limit, so
  // 97 is kept there, while the same 97 for StructureSplitPositionV16 gives 40. HorzSplit1Position
  // starts at 200 and so cannot use this helper.
  return intSetting<R>(interface, name, member, fallback).range(5, high, fallback);
}

// In the order of the Interface key's values, then the shell list filters.
constexpr SettingField<O> optionRows[] = {
    // Stored unsigned: -1 (no limit, edopt::keepsMultiLineTabs) reads back as it was; 0 to 4 become 5.
    unsignedSetting<O>(interface, u"MaxDocsWithMultilineTabs", &O::maxDocsWithMultilineTabs, 100).atLeast(5),
    textSetting<O>(interface, u"ShellList1ColumnWidths", &O::shellList1ColumnWidths),
    textSetting<O>(interface, u"ShellList2ColumnWidths", &O::shellList2ColumnWidths),
    textSetting<O>(interface, u"PrintPreviewFormPosition", &O::printPreviewFormPosition),
    textSetting<O>(interface, u"EditorOptionsFormPosition", &O::editorOptionsFormPosition),
    textSetting<O>(interface, u"MainFormPosition", &O::mainFormPosition),
    textSetting<O>(interface, u"ToolbarPositions", &O::toolbarPositions),
    textSetting<O>(interface, u"BatchWizardFormPosition", &O::batchWizardFormPosition),
    textSetting<O>(interface, u"BatchWizardOptionsFormPosition", &O::batchWizardOptionsFormPosition),
    textSetting<O>(interface, u"BatchWizardPropertiesFormPosition", &O::batchWizardPropertiesFormPosition),
    textSetting<O>(interface, u"OpenFromWebFormPosition", &O::openFromWebFormPosition),
    textSetting<O>(interface, u"OpenFromWebProgressFormPosition", &O::openFromWebProgressFormPosition),
    textSetting<O>(interface, u"TipFormPosition", &O::tipFormPosition),
    textSetting<O>(interface, u"EditorSearchDlgOptions", &O::editorSearchDlgOptions),
    splitRow<O>(u"StructureSplitPositionV16", &O::structureSplitPosition, 40),
    splitRow<O>(u"HorzSplit2PositionV16", &O::horzSplit2Position, 40),
    splitRow<O>(u"HorzSplit2Position2V16", &O::horzSplit2Position2, 40),
    splitRow<O>(u"EditorSplitPositionV16", &O::editorSplitPosition, 50),
    splitRow<O>(u"ScratchPadSplitPositionV16", &O::scratchPadSplitPosition, 50, 100),
    intSetting<O>(interface, u"HorzSplit1Position", &O::horzSplit1Position, 200),
    // OpenedFilesSortByV23 joins two fields: the settings code reads and writes it.
    intSetting<O>(interface, u"DragDropWindowTop", &O::dragDropWindowTop, 20),
    intSetting<O>(interface, u"DragDropWindowLeft", &O::dragDropWindowLeft, 20),
    unsignedSetting<O>(interface, u"Flags40", &O::flags40, 0x0DC2058F),
    unsignedSetting<O>(interface, u"Flags2V45", &O::flags2V45, 0x3AB70200),
    unsignedSetting<O>(interface, u"Flags3", &O::flags3, 0x35FEEBF1),
    unsignedSetting<O>(interface, u"Flags4", &O::flags4, 0x3EFFFF40),
    unsignedSetting<O>(interface, u"Flags5", &O::flags5, 0x7F7FFF41),
    unsignedSetting<O>(interface, u"Flags6", &O::flags6, 0x3FFF0000),
    unsignedSetting<O>(interface, u"TipFlags", &O::tipFlags, 0x3FFFFFFF),
    unsignedSetting<O>(interface, u"TipFlags2", &O::tipFlags2, 0x7FFFFFFF),
    intSetting<O>(interface, u"TipCurrentIndex", &O::tipCurrentIndex, -1),
    unsignedSetting<O>(interface, u"TextInserterFlags", &O::textInserterFlags, 0x00000FFD),
    intSetting<O>(interface, u"QuickUpdateCheckDays-x64", &O::quickUpdateCheckDays, 7).atLeast(0).with(readOnly),
    intSetting<O>(interface, u"QuickUpdateCheckLastDate_zirV260-x64", &O::quickUpdateCheckLastDate, 0),
    textSetting<O>(interface, u"QuickUpdateCheckLastMessage_zirV260-x64", &O::quickUpdateCheckLastMessage),
    int64Setting<O>(interface, u"QuickUpdateCheckLastMessageDays_zirV260-x64", &O::quickUpdateCheckLastMessageDays, 0,
                    SettingType::int64ReadAs32)
        .with(onlyPositive),
    // The shell lists start at the root of the file system.
    textSetting<O>(interface, u"SelectedFolder", &O::selectedFolder, u"/"),
    textSetting<O>(interface, u"SelectedFolder2", &O::selectedFolder2, u"/"),
    // Empty folders are filled in by the settings code after reading.
    textSetting<O>(interface, u"LastOpenFileFolder", &O::lastOpenFileFolder),
    textSetting<O>(interface, u"LastSaveFileFolder", &O::lastSaveFileFolder),
    textSetting<O>(interface, u"InsertTextSound", &O::insertTextSound).with(readOnly),
    // Written through getResultsFontName.
    textSetting<O>(interface, u"ResultsWindowFontName", &O::resultsWindowFontName).with(noDefaultWrite | ownWrite),
    unsignedSetting<O>(interface, u"EditorMaxLineLengthToParse", &O::editorMaxLineLengthToParse, 2000).atLeast(256),
    textSetting<O>(interface, u"DefaultValidationMode", &O::defaultValidationMode, u"Errors only"),
    // The code page a file is opened in when its bytes are not what it declares (windows-1252 holds a character for
    // nearly every byte).
    intSetting<O>(interface, u"FallbackCodePage", &O::fallbackCodePage, 1252),
    unsignedSetting<O>(interface, u"EditorPreciseScrollbarsMaxSize", &O::editorPreciseScrollbarsMaxSize, 200000)
        .with(readOnly),
    intSetting<O>(fileFilters, u"ShellListFileFilter", &O::shellListFileFilter, 0),
    intSetting<O>(fileFilters, u"ShellListFileFilter2", &O::shellListFileFilter2, 0),
};

// The Interface rows come first and the Options rows last, which is also the key of the inserter
// file table that loadEditorSettings reads next. A font size below 7 becomes 11, not 7, because
// the third argument of range is the replacement. The font colour is 0x00BBGGRR, so 0x800000 is a
// dark blue and not a dark red. Flags40 is a value name in four keys (Interface, Options, Tools
// and BatchWizard), and only the key tells these flag words apart, so a row moved to another key
// would read a different word.
constexpr SettingField<V> viewRows[] = {
    intSetting<V>(interface, u"RightMargin", &V::rightMargin, 80),
    intSetting<V>(interface, u"TabWidth", &V::tabWidth, 4),
    intSetting<V>(interface, u"IndentWidth", &V::indentWidth, 1),
    // An empty or unknown name is the default monospace font (the settings code).
    textSetting<V>(interface, u"EditorFontName", &V::editorFontName).with(noDefaultWrite),
    intSetting<V>(interface, u"EditorFontSize", &V::editorFontSize, 11).range(7, INT32_MAX, 11).with(noDefaultWrite),
    intSetting<V>(interface, u"EditorFontStyle", &V::editorFontStyle, 0),
    unsignedSetting<V>(interface, u"EditorBackgroundColor", &V::editorBackgroundColor, 0xFFFFFF),
    unsignedSetting<V>(interface, u"EditorFontColor", &V::editorFontColor, 0x800000),
    unsignedSetting<V>(interface, u"EditorLineNumberColor", &V::editorLineNumberColor, 0x000000),
    unsignedSetting<V>(interface, u"EditorSelectedLineBgColor", &V::editorSelectedLineBgColor, 0xCEFFFC),
    unsignedSetting<V>(interface, u"EditorFocusLineBgColor", &V::editorFocusLineBgColor, 0x008000),
    intSetting<V>(interface, u"EditorFocusTime", &V::editorFocusTime, 500),
    unsignedSetting<V>(options, u"Flags40", &V::flags, 0x3FF003FD),
    unsignedSetting<V>(options, u"PrintFlags", &V::printFlags, 0x0000FFFF),
    textSetting<V>(options, u"BrowserPreviewExtensions", &V::browserPreviewExtensions,
                   u"htm,html,cfm,cfml,php,php3,php4,shtm,shtml,txt,xhtml"),
    textSetting<V>(options, u"BrowserScriptGetSourceFile", &V::browserScriptGetSourceFile).with(readOnly),
    textSetting<V>(options, u"UltraEditPath", &V::ultraEditPath),
    textSetting<V>(options, u"DefaultFileExtension", &V::defaultFileExtension, u"html"),
    textSetting<V>(options, u"NoExtensionFileTypeID", &V::noExtensionFileTypeId),
    intSetting<V>(options, u"DocChangeAction", &V::docChangeAction, 1),
    textSetting<V>(options, u"ClipboardWatchTags", &V::clipboardWatchTags, u"body,head,html"),
    // Empty before reading: a file of the data folder (the settings code).
    textSetting<V>(options, u"ScratchPad1FileV260", &V::scratchPad1File),
    textSetting<V>(options, u"ScratchPad2FileV260", &V::scratchPad2File),
    textSetting<V>(options, u"OpenColorURL", &V::openColorUrl).with(readOnly),
};

// Read last in loadEditorSettings, after the Batch Wizard and the recent lists, and written last
// in saveEditorSettings. The two file rows have no default and so start empty, while the
// drag-and-drop tool starts at 1.
constexpr SettingField<T> toolRows[] = {
    unsignedSetting<T>(tools, u"Flags40", &T::toolFlags, 0x3fff0001),
    intSetting<T>(tools, u"DefaultDragAndDropTool", &T::defaultDragDropTool, 1),
    textSetting<T>(tools, u"LastToolFile", &T::lastToolFile),
    textSetting<T>(tools, u"LastValidateToolFile", &T::lastValidateToolFile),
};

using I = InserterConfigFiles;

// These paths travel one way, from the registry into globals.inserterFiles: loadEditorSettings
// reads the table and saveEditorSettings has no call for it. A path changed in the record during a
// run is therefore gone at the next start, unless a writer is added there as well.
constexpr SettingField<I> inserterFileRows[] = {
    textSetting<I>(options, u"TagInserterConfigFileV260", &I::tagInserter).with(readOnly),
    textSetting<I>(options, u"CSSInserterConfigFileV260", &I::cssInserter).with(readOnly),
    textSetting<I>(options, u"UserInserterConfigFileV260", &I::userInserter).with(readOnly),
    textSetting<I>(options, u"JavaScriptInserterConfigFileV260", &I::javaScriptInserter).with(readOnly),
    textSetting<I>(options, u"PHPInserterConfigFileV260", &I::phpInserter).with(readOnly),
};

using B = BatchWizClass;
using editorkeys::batchWizard;

// Picks the kind of row from the member's type, so that a row states only a name and a member. The
// zeros passed as defaults do not count, because recordDefault makes the value already in the
// record the default. loadBatchWizardSettings depends on this: it puts file paths and a converted
// wait time into the record just before the read, and they must survive when the registry holds no
// value for them.
template <class M> constexpr auto batchRow(const char16_t *name, M B::*member) {
  // The test has to be if constexpr: only the chosen branch is compiled for a given M, and the
  // others would pass a member pointer of the wrong type. int32_t and uint32_t are told apart
  // exactly, so changing the signedness of a member changes how its value is read. Anything else
  // lands in the last branch, which is meant for 64-bit members.
  if constexpr (std::is_same_v<M, StrStore>)
    return textSetting<B>(batchWizard, name, member).with(recordDefault);
  else if constexpr (std::is_same_v<M, int32_t>)
    return intSetting<B>(batchWizard, name, member, 0).with(recordDefault);
  else if constexpr (std::is_same_v<M, uint32_t>)
    return unsignedSetting<B>(batchWizard, name, member, 0).with(recordDefault);
  else
    return int64Setting<B>(batchWizard, name, member, 0, SettingType::int64ReadAs32).with(recordDefault);
}

// ReportsPerPage and MaxConcurrentHTTPRequests have a lower limit of 1, so a stored 0 is raised to
// 1. The rows are checked one by one: nothing in this table holds TargetListLimit to
// TargetListLimitMaximum, so code that needs the two to agree has to compare them after reading.
// The report and CSS file names are filled in by loadBatchWizardSettings before this table is
// read.
constexpr SettingField<B> batchWizardRows[] = {
    batchRow(u"Flags40", &B::flags),
    batchRow(u"Flags2", &B::flags2),
    batchRow(u"Tool", &B::tool),
    batchRow(u"JobSubtype", &B::jobsubtype),
    batchRow(u"DefaultCITargetStrings", &B::defaultCIStrings),
    // Empty before reading: a file of the data folder (the settings code).
    batchRow(u"DefaultReportFileV260", &B::htmlreportfilename),
    batchRow(u"DefaultCSSFileV260", &B::externalcssfilename),
    batchRow(u"DefaultHTMLFooterFileV260", &B::externalhtmlfooterfilename),
    batchRow(u"DefaultHTMLScriptsV260", &B::defaultScripts).with(readOnly),
    batchRow(u"LastReportFile", &B::lastReportFile),
    batchRow(u"XMLStyleSheetV140", &B::entxslstylesheet),
    // An empty one is written only after the Batch Wizard window was made in this run (the settings code).
    batchRow(u"LastOpenListFile", &B::lastOpenListFile).with(ownWrite),
    batchRow(u"LastOpenDirectory", &B::lastOpenDirectory),
    batchRow(u"LastAddFilesDirectory", &B::lastAddFilesDirectory),
    batchRow(u"LastAddDirectory", &B::lastAddDirectory),
    batchRow(u"FollowLinksDefaultExt2", &B::defaulttargetext),
    batchRow(u"FollowLinksDefaultNoFollowExt", &B::defaultNoFollowExt),
    batchRow(u"FollowLinksDefaultMIMETypes", &B::defaultMediaTypes),
    batchRow(u"ReportsPerPage", &B::reportsperpage).atLeast(1),
    batchRow(u"TargetListLimit", &B::maxtargets),
    batchRow(u"TargetListLimitMaximum", &B::maxtargetsLimit).replacing(9999, 30000).with(readOnly),
    batchRow(u"URLDownloadTimeout", &B::urltimeout),
    batchRow(u"MaxConcurrentHTTPRequests", &B::maxconcurrentrequests).atLeast(1),
    // An older installation's PreRequestWait is read first when this one is missing (the settings code).
    batchRow(u"PreRequestWait_ms", &B::urlwaittimems),
    batchRow(u"ReportNavSpread", &B::reportnavspread),
    batchRow(u"ReportSourceSpread", &B::sourcespread),
};

// The rows lie under two keys. The root key's row stands first because loadEditorSettings has that
// key open when it reads this table. On saving, AppStyle is left to saveEditorSettings, which
// writes it before this table is written, so dropping ownWrite here would put the old style back
// over the new one.
constexpr SettingField<G> globalRows[] = {
    // Written only when a new style was chosen (the settings code).
    intSetting<G>(editorkeys::root, u"AppStyle", &G::appStyle, 0).with(ownWrite),
    unsignedSetting<G>(interface, u"EditorColorScheme", &G::editorColorScheme, 2),
};

// The count is read into globals.vol, raised by one in loadEditorSettings and stored by the next
// saveEditorSettings. With no stored value the first run works with 1, and a stored 4 becomes 5.
constexpr SettingField<volatileclass> stateRows[] = {
    int64Setting<volatileclass>(editorkeys::editor, u"ProgramRuns", &volatileclass::programRuns, 0,
                                SettingType::int64ReadAs32),
};

} // namespace

// The row arrays are private to this file, so these functions are the way to reach them. The
// arrays have static storage, so a returned table that merely refers to its rows stays valid for
// the whole run.
SettingTable<EditorOptions> editorOptionsSettings() { return optionRows; }
SettingTable<EditorViewSettings> editorViewSettings() { return viewRows; }
SettingTable<EditorToolSettings> editorToolSettings() { return toolRows; }
SettingTable<InserterConfigFiles> inserterFileSettings() { return inserterFileRows; }
// Read through loadBatchWizardSettings, not directly by loadEditorSettings, because the record
// must be prepared first. Reading this table by itself would skip the default report paths and the
// conversion of the older wait value.
SettingTable<BatchWizClass> batchWizardSettings() { return batchWizardRows; }
SettingTable<EditorGlobals> editorGlobalSettings() { return globalRows; }
SettingTable<volatileclass> editorStateSettings() { return stateRows; }
