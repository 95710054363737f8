#pragma once
// The entries of the editor's inserters and the menus built from them, without windows.
//
// An inserter file is an XML document whose top-level element "qnbtaginserterconfiguration" holds one `tag` element
// per entry; every datum of an entry is an attribute (names compared exactly, unknown ones and ones without value
// ignored). Entries may run programs ("shellexecute" with "shellparams"): an inserter file is code, as trusted as the
// user's own scripts. The records keep those attributes as they were read; running an entry is the main window's.
//
// The menu tree (InserterMenuNode) is what a tool bar shows: top-level menus, nested submenus, separators and
// entries, each entry tagged with its item. The view layer (qt/inserter_toolbars.h) turns it into widgets. Hints may
// hold %name% macros that the engine's CSS reference answers (QNBGetString5W through editorEngine()). Main thread
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ErrorInfo;
class KZNodeClass;
struct InserterClass;
struct InserterConfigFiles;

namespace inserterkind {
inline constexpr int32_t html = 1;
inline constexpr int32_t css = 2;
inline constexpr int32_t php = 4096;
inline constexpr int32_t user = 8192;
inline constexpr int32_t javascript = 16384;
} // namespace inserterkind

// Entry flag bits (InserterItem::flags). 1, 2, 0x20 and 0x80 are the main window's insertion options.
namespace inserterflag {
inline constexpr int32_t option2 = 2;
inline constexpr int32_t separator = 4;        // a separator line instead of an entry
inline constexpr int32_t closesToolbar = 8;    // choosing the entry closes the tool bar
inline constexpr int32_t impliesOption2 = 0x10; // also sets option2 when read
inline constexpr int32_t xhtmlEmptyClose = 0x40;
inline constexpr int32_t setUtf8 = 0x100;
} // namespace inserterflag

// InserterItem::state bits.
namespace inserterstate {
inline constexpr int32_t hintExpanded = 1;
inline constexpr int32_t fromInsertText2 = 2;
} // namespace inserterstate

// InserterItem::command values.
namespace insertercommand {
inline constexpr int32_t run = 0;
inline constexpr int32_t openFile = 1;
inline constexpr int32_t reload = 2;
} // namespace insertercommand

// InserterClass::loadConfiguration results.
namespace inserterload {
inline constexpr int32_t ok = 0;
inline constexpr int32_t unreadable = -2;
inline constexpr int32_t noTopElement = -3;
inline constexpr int32_t noTopElementError = 2004120701;
} // namespace inserterload

struct InserterItemExtra {
  std::u16string prependEachLine;
  std::u16string appendEachLine;
  std::optional<std::u16string> shellExecute;
  std::optional<std::u16string> shellParams;
  std::optional<std::u16string> insertText2;
  int32_t shellFlags = 0;
};

struct InserterItem {
  std::optional<std::u16string> caption;
  std::optional<std::u16string> shiftPrependText;
  std::optional<std::u16string> insertText; // a '|' marks where the selection goes
  std::optional<std::u16string> hint;
  std::optional<std::u16string> menu;
  std::optional<std::u16string> submenu;    // nested submenus, parts separated by "->"
  std::unique_ptr<InserterItemExtra> extra;
  int32_t flags = 0;
  int32_t image = 0;
  int32_t state = 0;
  int32_t command = insertercommand::run;

  // Escapes resolved, inserttext2 in place of inserttext, the caption made when missing.
  void prepareTexts();
  // The caption; a bullet and a blank in front for an entry with a shift-prepend text.
  std::u16string getDisplayCaption() const;
  // The status-bar text: the hint (its macros expanded first), then the shift-prepend note.
  std::u16string getStatusHint();
};

// "\\" one backslash, "\b" backspace, "\r" carriage return, "\t" tab; any other escape stays as written.
std::u16string unescapeInserterText(std::u16string_view text);

// Reads one `tag` element into an item appended to items.
void readInserterMenuItems(std::vector<std::unique_ptr<InserterItem>> &items, KZNodeClass &tag);

// Expands the %name% macros of the item's hint once the engine library is bound (separators are left alone).
void expandHelpMacros(InserterItem &item);

// The default file name of an inserter kind, or null.
const char16_t *defaultInserterFile(int32_t kindBit);

// The five inserters the editor makes at start-up, in tool-bar order.
std::vector<std::unique_ptr<InserterClass>> makeInserters();

// The name Repeat Last keeps for an entry: its inserter's kind and its place among the inserter's items (an entry
// not among them gets an empty name).
std::string inserterItemKey(const InserterClass &inserter, const InserterItem &item);
// The entry that key names and its inserter, or null when no inserter of the list has an entry at that place.
InserterItem *findInserterItem(std::vector<std::unique_ptr<InserterClass>> &inserters, std::string_view key,
                               InserterClass **inserter);

// What InserterClass::update2 asks of the main window and its tool bars.
class InserterToolbarHost {
public:
  virtual ~InserterToolbarHost() = default;
  // Makes the inserter's tool bar from its items (constructMenu2 on a fresh tree); false when it cannot.
  virtual bool createToolbar(InserterClass &inserter, bool restorePositions) = 0;
  virtual void showToolbar(InserterClass &inserter) = 0;
  virtual void hideToolbar(InserterClass &inserter) = 0;
  // Saves the tool-bar positions, then frees the inserter's tool bar.
  virtual void destroyToolbar(InserterClass &inserter) = 0;
  // The visible-inserters bit changed: the menus that show it follow.
  virtual void updateMenus() = 0;
  // The owner token of the error box.
  virtual const void *ownerWindow() const = 0;
};

struct InserterUpdateContext {
  uint32_t *visibleInserters = nullptr; // the TextInserterFlags option word
  bool configHandleExists = false;      // the editor's engine configuration handle exists (failures are reported)
  InserterToolbarHost *host = nullptr;
};

// The editor's inserters, looked up by their kind bit (1 HTML, 2 CSS, 4096 PHP, 8192 user, 16384 JavaScript; also the
// inserter's bit in the visible-inserters option word). Each reads its menus from an XML file and shows them as a
// tool bar that the view layer makes through an InserterToolbarHost.
struct InserterClass {
  int32_t kindBit = 0;
  std::u16string name;
  std::u16string menuName;          // "TagInserter", "CSSInserter", ...: the settings name its file after it
  std::u16string configurationFile; // the file path; empty or a lone backslash until the default file is chosen
  std::u16string toolbarName;
  std::u16string caption;           // the tool bar's caption
  std::unique_ptr<std::vector<std::unique_ptr<InserterItem>>> items;
  bool hasToolbar = false;          // the view layer made the tool bar and has not destroyed it

  // The first inserter of the list of kind bit id; none unless flag 1 is given.
  static InserterClass *findEntryById(std::vector<std::unique_ptr<InserterClass>> *list, int32_t id, uint32_t flags);
  // Reads the file into items (inserterload results); a failed read keeps the items and copies the reader's
  // error into error.
  int32_t loadConfiguration(ErrorInfo *error);
  // Makes, shows, hides or destroys the tool bar by the inserterupdate bits, through the context's host.
  void update2(uint32_t flags, InserterUpdateContext &context);
};

// InserterClass::update2 bits.
namespace inserterupdate {
inline constexpr uint32_t loadAndShow = 1;
inline constexpr uint32_t destroy = 4;
inline constexpr uint32_t hide = 0x10;
inline constexpr uint32_t keepPositions = 0x20;
} // namespace inserterupdate

// loadAllConfigurations bits.
namespace inserterloadall {
inline constexpr uint32_t defaultPaths = 1;
inline constexpr uint32_t show = 2;
inline constexpr uint32_t skipUpdates = 8;
inline constexpr uint32_t hide = 0x10;
inline constexpr uint32_t keepPositions = 0x20;
} // namespace inserterloadall

// Each inserter's file as the settings name it after its menu name (kept empty when the settings have none).
void takeConfigurationFiles(std::vector<std::unique_ptr<InserterClass>> &inserters, const InserterConfigFiles &files);

// Bit defaultPaths: an empty path or a lone backslash becomes the default file in dataFolder. Then (unless
// skipUpdates) show calls update2(loadAndShow | keepPositions of flags), hide update2(hide | keepPositions of flags).
void loadAllConfigurations(std::vector<std::unique_ptr<InserterClass>> &inserters, uint32_t flags,
                           std::u16string_view dataFolder, InserterUpdateContext &context);

// One node of an inserter's tool bar.
struct InserterMenuNode {
  enum class Kind : uint8_t { toolbar, submenu, entry, separator };
  Kind kind = Kind::submenu;
  std::u16string caption;
  InserterItem *item = nullptr; // the entry's item; for a submenu, the caption-less item whose hint it shows
  int32_t image = 0;            // the icon by image number (inserterIconAction)
  bool bold = false;            // the first top-level menu: bold, with the inserters icon as icon and text
  std::vector<std::unique_ptr<InserterMenuNode>> children;

  InserterMenuNode *addChild(Kind childKind, std::u16string childCaption);
};

// The main window's action whose icon an image number names ("FileExit" ...), or null.
const char16_t *inserterIconAction(int32_t image);

// The innermost submenu of path below menu, made where missing; menu itself for an empty path.
InserterMenuNode *findOrAddSubmenuPath(InserterMenuNode *menu, std::u16string_view path);

// Rebuilds toolbar's children from items. Throws Exception without items or without a tool bar.
void constructMenu2(InserterMenuNode *toolbar, std::vector<std::unique_ptr<InserterItem>> *items);
