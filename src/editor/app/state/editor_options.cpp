/*
 * Holds the behaviour behind the editor's option records: the file dialog filters, the default
 * validation mode, the results font and the key sound, followed by the source view's font and
 * clipboard tags. EditorOptions resets its settings, then merges the stored filters with the
 * built-in ones and notes the position of each kind, which the dialog functions use later. The
 * font service is a replaceable pointer with a fallback, and EditorViewSettings asks it for a font
 * family when it is constructed.
 */
#include "editor/app/state/editor_options.h"

#include "editor/app/common/document_kinds.h"

#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "base/text_search.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/common/main_window_services.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/sound_player.h"
#include "platform/text.h"
#include "ui/file_dialog_setup.h"

namespace {

// --- fonts -------------------------------------------------------------------------------------------------------

class DefaultFontService : public EditorFontService {
 public:
  std::u16string defaultMonospaceFamily() const override { return u"monospace"; }
  // The fallback has no font list to search, so it accepts every name.
  bool hasFamily(std::u16string_view) const override { return true; }
};

EditorFontService *&installedFontService() {
  static EditorFontService *service = nullptr;
  return service;
}

// --- file filters ------------------------------------------------------------------------------------------------

// The built-in filters in the order they are added; each goes to the front, so the last one ends first.
constexpr const char16_t *builtInFileFilters[] = {
    u"XML Files (*.xml,*.xsd)",
    (u"Web Files (*.css;*.htm;*.html;*.php;*.php?;*.asp;*.xht;*.?html;*.shtm;*.asa;*.?spx;*.js;*.jsp;*.cfm;*.cfml;"
     u"*.dwt;*.tpl;*.appcache;*.json;*.htaccess)"),
    u"VBScript Files (*.vb;*.vbs;*.bas)",
    u"Text Files (*.txt)",
    u"PHP/ASP/JSP/CFM Files (*.php;*.php?;*.asa;*.asp;*.?spx;*.jsp;*.cfm;*.cfml)",
    u"Perl Files (*.perl;*.pl;*.pls,*.plx;*.pm;*.cgi)",
    u"Pascal/Delphi Files (*.pas)",
    u"JSON Files (*.json;*.jsonl;*.ndjson)",
    u"JavaScript Files (*.js;*.mjs;*.cjs)",
    u"HTML Files (*.htm;*.html;*.xht;*.?html;*.shtm;*.tpl)",
    u"Graphic Files (*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.webp)",
    u"CSV Files (*.csv)",
    u"CSS Files (*.css)",
    u"C/C++ Files (*.c;*.cpp;*.h;*.hpp)",
    u"All Files (*.*)",
};
// The fifteen built-in filters take most of these places, which leaves five for other entries.
constexpr int64_t maximumFileFilters = 20;
// An entry equal to a built-in one up to its "(" is replaced by it, keeping the entry's spelling.
constexpr uint32_t builtInFilterAddFlags = 0x1 | StringArrayStore::dropEqual | StringArrayStore::compareToParen |
                                           StringArrayStore::takeEqualText;

// Links the beginning of a filter's text to the kind whose position computeFilterIndexes records.
struct FilterPrefix {
  const char16_t *prefix;
  EditorOptions::FilterKind kind;
};
// "JSON" is tested after "JavaScript Files".
constexpr FilterPrefix filterPrefixes[] = {
    {u"CSS Files", EditorOptions::cssFilter},
    {u"CSV Files", EditorOptions::csvFilter},
    {u"HTML Files", EditorOptions::htmlFilter},
    {u"JavaScript Files", EditorOptions::javaScriptFilter},
    {u"JSON", EditorOptions::jsonFilter},
    {u"PHP/ASP/JSP/CFM Files", EditorOptions::phpFilter},
    {u"Text Files", EditorOptions::textFilter},
    {u"Web Files", EditorOptions::webFilter},
    {u"XML Files", EditorOptions::xmlFilter},
};

// Indexed by the list's number, so the order must follow that of stringLists; a value left out
// would become a maximum of 0.
constexpr int64_t stringListMaximums[EditorOptions::stringListCount] = {15, 30, 30, 30, 20, 20, 30, 15};

bool endsWith(std::u16string_view name, std::u16string_view ending, bool noCase) {
  return viewEndsWith(name, ending, noCase);
}

// --- engine values of the default validation mode ----------------------------------------------------------------

constexpr const char16_t *defaultResultsFont = u"Segoe UI";

} // namespace

EditorFontService &editorFontService() {
  static DefaultFontService fallback;
  EditorFontService *service = installedFontService();
  return service ? *service : fallback;
}

// The pointer is not owned: the service must outlive its use here. Null brings the fallback back.
void setEditorFontService(EditorFontService *service) { installedFontService() = service; }

// --- EditorOptions -----------------------------------------------------------------------------------------------

EditorOptions::EditorOptions(RegistryAccess &registry) {
  resetSettings(editorOptionsSettings(), *this);
  for (int list = 0; list < stringListCount; ++list) stringLists[list].maxEntries = stringListMaximums[list];
  furtherStringList.maxEntries = 20;
  // Must be set before readFileFilters, which reads up to this maximum.
  fileFilters.maxEntries = maximumFileFilters;
  // A failed write is reported but does not stop the construction; the merged filters stay usable
  // in memory.
  if (!readFileFilters(registry)) {
    std::u16string text = u"The file filters could not be written to the settings";
    if (!registry.lastError().empty()) text += u": " + u16::fromUtf8(registry.lastError());
    text += u".";
    KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Error Writing Settings",
                    dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Can't store the file filters.", nullptr);
  }
}

// Reads the stored filters, puts the built-in ones in front of them and writes the merged list
// back. As each addition goes to the front, the list begins with "All Files", "C/C++ Files" and
// "CSS Files". The result tells only whether the write succeeded.
bool EditorOptions::readFileFilters(RegistryAccess &registry) {
  fileFilters.readRegistry(&registry, RegistryRoot::currentUser, editorkeys::fileFilters,
                           StringArrayStore::upToMaxEntries, 0);
  for (const char16_t *filter : builtInFileFilters) fileFilters.add(filter, builtInFilterAddFlags);
  const bool written = fileFilters.writeRegistry(&registry, RegistryRoot::currentUser, editorkeys::fileFilters,
                                                 static_cast<int64_t>(fileFilters.count()), 0);
  // Runs after the merge, because every addition at the front shifts the positions, and also after
  // a failed write, because the dialogs use the list in memory.
  computeFilterIndexes();
  return written;
}

// Positions count from 1. A kind without a matching filter keeps 1, the first entry, and with
// several matches the last one wins. "CSS Files" as the third entry (i = 2) gives cssFilter the
// index 3.
void EditorOptions::computeFilterIndexes() {
  for (int32_t &index : filterIndexes) index = 1;
  for (uint64_t i = 0; i < fileFilters.count(); ++i) {
    const std::u16string_view text = fileFilters.textAt(i).view();
    for (const FilterPrefix &filter : filterPrefixes)
      if (viewBeginsWith(text, filter.prefix, false)) filterIndexes[filter.kind] = static_cast<int32_t>(i + 1);
  }
}

void EditorOptions::fillFileDialogFilters(ui::FileDialogSetup *dialog) const {
  // Emptied first so that a second call doesn't add the filters twice. The entries must keep the
  // order of fileFilters, or the computed indexes would select the wrong ones.
  ui::clearCollectionIfAny(dialog);
  for (uint64_t i = 0; i < fileFilters.count(); ++i) ui::addFileDialogTypeFromText(dialog, fileFilters.textAt(i).view());
}

// Chooses the filter of the document's kind only when the name's ending fits that kind, otherwise
// the web filter. A text document called "notes.txt" gets the text filter, while "notes.log" gets
// the web filter. For most kinds an empty name, as of an unsaved document, counts as fitting.
int32_t EditorOptions::defaultFilterIndex(int32_t documentKind, std::u16string_view name) const {
  int32_t index = 0;
  switch (documentKind) {
  case dockind::html:
    // An empty name matches neither ending, so an unnamed HTML document falls through to the web
    // filter.
    if (endsWith(name, u"html", true) || endsWith(name, u"htm", true)) index = filterIndex(htmlFilter);
    break;
  case dockind::text:
    if (name.empty() || endsWith(name, u".txt", true)) index = filterIndex(textFilter);
    break;
  case dockind::styleSheet:
    if (name.empty() || endsWith(name, u".css", false)) index = filterIndex(cssFilter);
    break;
  case dockind::script:
    if (name.empty() || endsWith(name, u".js", false)) index = filterIndex(javaScriptFilter);
    break;
  case dockind::xml:
    if (name.empty() || endsWith(name, u".xml", false)) index = filterIndex(xmlFilter);
    break;
  case dockind::json:
  case dockind::jsonLines:
  case dockind::ndjson:
    if (name.empty() || endsWith(name, u"json", true) || endsWith(name, u"jsonl", true) ||
        endsWith(name, u"ndjson", true))
      index = filterIndex(jsonFilter);
    break;
  case dockind::csv:
    if (name.empty() || endsWith(name, u".csv", false)) index = filterIndex(csvFilter);
    break;
  default:
    // Kinds without a case of their own are told apart by the name alone: ".php" selects the PHP
    // filter, and an empty name gets the web filter.
    if (name.size() >= 4 && endsWith(name, u".php", true)) index = filterIndex(phpFilter);
    break;
  }
  // Zero can stand for "nothing chosen" because the filter indexes start at 1.
  return index ? index : filterIndex(webFilter);
}

int32_t EditorOptions::getDefaultValidationMode(const EngineApi &engine, int64_t configuration) const {
  // Without a stored mode the answer is -1 and the engine isn't asked.
  if (defaultValidationMode.isEmpty()) return -1;
  return static_cast<int32_t>(
      engine.QNBGetInteger4EZW(configuration, editor::validationModeNumber, defaultValidationMode.c_str()));
}

// The mode is stored as the engine's name for it, and getDefaultValidationMode turns that name
// back into a number at each call. Zero or a negative mode clears the name, after which the getter
// answers -1.
void EditorOptions::setDefaultValidationMode(const EngineApi &engine, int64_t configuration, int32_t mode) {
  if (mode <= 0) {
    defaultValidationMode.setString(nullptr);
    return;
  }
  defaultValidationMode.setString(engine.QNBGetString2W(configuration, editor::validationModeName, mode));
}

// With bit 1 set, the default font is reported as an empty string, whether nothing is stored or
// the default's own name is. Without the bit the caller gets a usable name in every case. A stored
// "Segoe UI" thus gives an empty string with the bit and "Segoe UI" without it.
std::u16string EditorOptions::getResultsFontName(uint32_t flags) const {
  const bool isDefault =
      resultsWindowFontName.isEmpty() || viewEquals(resultsWindowFontName.view(), defaultResultsFont, true);
  if (flags & 1) return isDefault ? std::u16string() : std::u16string(resultsWindowFontName.view());
  return resultsWindowFontName.isEmpty() ? std::u16string(defaultResultsFont)
                                         : std::u16string(resultsWindowFontName.view());
}

// The size follows the main window's font, or the default size while there is no window; the
// larger-font flag adds one point.
int32_t EditorOptions::getResultsFontSize() const {
  const MainWindowServices *window = mainWindowServices();
  const int32_t size = window ? window->fontPointSize() : MainWindowServices::defaultFontPointSize;
  return (flags4 & editorflags::largerResultsFont) ? size + 1 : size;
}

// A ppi of -1 means that of the results panel, or 96 without a main window. The default font at 96
// ppi with the larger-font flag gives 17 + 2 + 2 = 21; another font at 192 ppi without the flag
// gives 16.
int32_t EditorOptions::getResultsRowHeight(int32_t ppi) const {
  if (ppi == -1) {
    const MainWindowServices *window = mainWindowServices();
    ppi = window ? window->resultsPanelPpi() : 96;
  }
  const bool otherFont =
      !resultsWindowFontName.isEmpty() && !viewEquals(resultsWindowFontName.view(), defaultResultsFont, true);
  int32_t height = otherFont ? 16 : 17;
  if (ppi < 192) height += 2;
  if (flags4 & editorflags::largerResultsFont) height += 2;
  return height;
}

void playKeySound(EditorOptions &options) {
  if (!(options.flags5 & editorflags::keyPressSound) || options.insertTextSound.isEmpty()) return;
  const uint64_t now = sysclock::tickCountMs();
  // Limits the sound to one in 500 ms; a tick of 0 means none has been played yet. Skipped keys
  // don't move the tick, so fast typing still sounds regularly: after a sound at 10000, a key at
  // 10300 is silent and one at 10500 plays.
  if (options.lastKeySoundTick != 0 && now - options.lastKeySoundTick < 500) return;
  soundplayer::playFile(options.insertTextSound.view(), true);
  options.lastKeySoundTick = now;
}

// --- EditorViewSettings ------------------------------------------------------------------------------------------

EditorViewSettings::EditorViewSettings() {
  resetSettings(editorViewSettings(), *this);
  // Comes after the reset so that the service's family is the one that stays. A font service has
  // to be installed before this object is made to have a say here.
  editorFontName.setString(editorFontService().defaultMonospaceFamily().c_str());
}

// Copies through the assignment, so a member added to the class must be added there too, or both
// ways of copying lose it.
EditorViewSettings::EditorViewSettings(const EditorViewSettings &other) { *this = other; }

EditorViewSettings &EditorViewSettings::operator=(const EditorViewSettings &other) {
  if (this == &other) return *this;
  editorFontName = other.editorFontName;
  editorFontStyle = other.editorFontStyle;
  defaultFileExtension = other.defaultFileExtension;
  flags = other.flags;
  printFlags = other.printFlags;
  rightMargin = other.rightMargin;
  docChangeAction = other.docChangeAction;
  editorFocusTime = other.editorFocusTime;
  tabWidth = other.tabWidth;
  indentWidth = other.indentWidth;
  editorFontSize = other.editorFontSize;
  scratchPad1File = other.scratchPad1File;
  scratchPad2File = other.scratchPad2File;
  browserPreviewExtensions = other.browserPreviewExtensions;
  browserScriptGetSourceFile = other.browserScriptGetSourceFile;
  openColorUrl = other.openColorUrl;
  noExtensionFileTypeId = other.noExtensionFileTypeId;
  furtherText = other.furtherText;
  // isClipboardWatchTag parses the text only while the parsed list is empty, so a changed text
  // must clear that list or the old tags would go on matching. With equal texts the parsed list is
  // still right and is kept.
  if (clipboardWatchTags.view() != other.clipboardWatchTags.view()) {
    clipboardWatchTags = other.clipboardWatchTags;
    parsedClipboardWatchTags.clear();
  }
  editorBackgroundColor = other.editorBackgroundColor;
  editorFontColor = other.editorFontColor;
  editorLineNumberColor = other.editorLineNumberColor;
  editorSelectedLineBgColor = other.editorSelectedLineBgColor;
  editorFocusLineBgColor = other.editorFocusLineBgColor;
  return *this;
}

// Size, name and style are handed over in any case, the colour only with bit 1. In takeFont the
// same bit stands for the size instead.
void EditorViewSettings::applyFont(EditorFont &font, uint32_t flags) const {
  font.size = editorFontSize;
  font.name = editorFontName;
  font.style = editorFontStyle;
  // No visual styles are loaded on this platform, so the stored colour is always the one.
  if (flags & 1) font.color = editorFontColor;
}

// The counterpart of applyFont, though not an exact one: the font's colour is not taken over, and
// the size only with bit 1.
void EditorViewSettings::takeFont(const EditorFont &font, uint32_t flags) {
  editorFontName = font.name;
  editorFontStyle = font.style;
  if (flags & 1) editorFontSize = font.size;
}

bool EditorViewSettings::isClipboardWatchTag(std::u16string_view name) {
  // The tag list is split at the first question and reused afterwards. Code that changes
  // clipboardWatchTags must therefore clear the parsed list, as the assignment does.
  if (parsedClipboardWatchTags.count() == 0 && !clipboardWatchTags.isEmpty())
    parsedClipboardWatchTags.addSplitQuoted(clipboardWatchTags.c_str(), u',', 0);
  const std::u16string text(name);
  return parsedClipboardWatchTags.find(text.c_str(), 0) != 0;
}
