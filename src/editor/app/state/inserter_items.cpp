/*
 * Turns an inserter's XML file into a list of items and that list into a menu tree, and decides
 * when the inserter's tool bar is made, shown, hidden or destroyed. makeInserters creates
 * inserters without items, takeConfigurationFiles gives them the paths from the settings, and
 * loadAllConfigurations fills in default paths before it calls update2. From there
 * loadConfiguration reads the tag elements through readInserterMenuItems, and the host makes the
 * tool bar. Menu nodes point at items by raw pointer, so the item list has to outlive the tree
 * built from it. Hint macros are expanded late, on use, because they need the engine.
 */
#include "editor/app/state/inserter_items.h"

#include <charconv>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "base/text_search.h"
#include "base/xml_reader.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "platform/dialog.h"

namespace {

constexpr const char16_t *topElementName = u"qnbtaginserterconfiguration";
constexpr const char16_t *tagElementName = u"tag";
constexpr std::u16string_view pathSeparator = u"->";

// The engine's CSS reference texts (QNBGetString5W).
constexpr int32_t cssPropertyReferenceText = 24008;
constexpr int32_t cssFunctionReferenceText = 24011;
constexpr int32_t cssFunctionIntroduction = 24013;
constexpr int32_t cssPropertyIntroduction = 24014;
constexpr int32_t cssFunctionSyntax = 24015;
constexpr int32_t cssPropertySyntax = 24016;

// A decimal number: an optional sign and the digits up to the first other character.
int32_t readDecimal(std::u16string_view text) {
  // Blanks in front are not skipped, and text that does not start with a number gives 0: "12px"
  // gives 12, while " 5" and "" give 0.
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Checked after each digit, so value stops growing long before 64 bits overflow. The result is
    // then clamped: "9999999999" gives 2147483647, and with a minus sign -2147483647.
    if (value > INT32_MAX) break;
  }
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(negative ? -value : value);
}

void removeChars(std::u16string &text, std::u16string_view chars) {
  std::erase_if(text, [chars](char16_t c) { return chars.find(c) != std::u16string_view::npos; });
}

// Text without a backslash has nothing to resolve and is left untouched, which saves a copy.
void unescapeWhenNeeded(std::u16string &text) {
  if (text.find(u'\\') != std::u16string::npos) text = unescapeInserterText(text);
}

// An absent text stays absent; prepareTexts tells absent from empty when it picks the caption.
void unescapeWhenNeeded(std::optional<std::u16string> &text) {
  if (text) unescapeWhenNeeded(*text);
}

// An engine text as a string; nullopt when the engine has none.
std::optional<std::u16string> engineText(int32_t id, const std::u16string &name) {
  // The function pointer is null while the engine is not bound, which callers see as "no text".
  // The result is copied, so no caller holds on to the engine's pointer.
  const auto query = editorEngine().QNBGetString5W;
  const char16_t *text = query ? query(id, name.c_str()) : nullptr;
  if (!text) return std::nullopt;
  return std::u16string(text);
}

// The macro's text for the item's caption.
std::u16string macroText(std::u16string_view macro, const std::u16string &caption) {
  const bool function = macro.starts_with(u"css_func");
  if (!function && !macro.starts_with(u"css_prop")) return {};
  // The name is the caption up to the first "(" or ":": "rgb()" gives "rgb" and "color:" gives
  // "color". Without that character find returns npos and substr takes the whole caption.
  const size_t end = caption.find(function ? u'(' : u':');
  const std::u16string name = caption.substr(0, end);
  auto is = [macro](std::u16string_view known) { return viewEquals(macro, known, true); };
  if (function) {
    if (is(u"css_func_name")) return name;
    if (is(u"css_func_syntax")) return engineText(cssFunctionSyntax, name).value_or(u"");
    if (is(u"css_func_intro_text")) {
      std::optional<std::u16string> intro = engineText(cssFunctionIntroduction, name);
      // An absent and an empty introduction are treated alike: both fall back to the reference
      // text.
      if (intro && !intro->empty()) return *intro;
      return engineText(cssFunctionReferenceText, name).value_or(u"");
    }
    return {};
  }
  if (is(u"css_prop_name")) return name;
  if (is(u"css_prop_syntax")) return engineText(cssPropertySyntax, name).value_or(u"");
  if (is(u"css_prop_intro_text")) {
    std::optional<std::u16string> intro = engineText(cssPropertyIntroduction, name);
    if (intro && !intro->empty()) return *intro;
    std::optional<std::u16string> reference = engineText(cssPropertyReferenceText, name);
    if (!reference || reference->empty()) return {};
    // Only this fallback puts the name in front, so "color" gives "color: " and then the reference
    // text. The other texts are returned as the engine gives them.
    return name + u": " + *reference;
  }
  // An unknown macro becomes empty text, so it vanishes from the expanded hint.
  return {};
}

// The extra record is made by the first attribute that needs it. Items without such attributes
// keep a null extra, so readers have to test it first.
InserterItemExtra &extraOf(InserterItem &item) {
  if (!item.extra) item.extra = std::make_unique<InserterItemExtra>();
  return *item.extra;
}

} // namespace

std::u16string unescapeInserterText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A backslash at the very end has nothing to escape and is copied as it is.
    if (c != u'\\' || i + 1 == text.size()) {
      out.push_back(c);
      continue;
    }
    // The escaped character is consumed together with its backslash, so it cannot start another
    // escape: two backslashes followed by t give one backslash and a t, not a tab.
    const char16_t next = text[++i];
    switch (next) {
    case u'\\': out.push_back(u'\\'); break;
    case u'b': out.push_back(u'\b'); break;
    case u'r': out.push_back(u'\r'); break;
    case u't': out.push_back(u'\t'); break;
    default:
      // An unknown escape keeps both characters, so a backslash followed by n does not become a
      // line feed.
      out.push_back(u'\\');
      out.push_back(next);
    }
  }
  return out;
}

// Meant to run once per item, after its attributes are read. A second run would resolve escapes
// again and turn a backslash and t, left from a doubled backslash, into a tab. The caption, hint
// and shift-prepend attributes are not unescaped here.
void InserterItem::prepareTexts() {
  // From here on the caption has a value, which the dereferences below rely on.
  if (!caption) caption.emplace();
  unescapeWhenNeeded(insertText);
  if (extra) {
    unescapeWhenNeeded(extra->appendEachLine);
    unescapeWhenNeeded(extra->prependEachLine);
    unescapeWhenNeeded(extra->insertText2);
    if (extra->insertText2) {
      // The second text wins even when it is empty. A moved-from optional still counts as filled,
      // so the reset is what marks the text as gone; the state bit records the swap.
      insertText = std::move(extra->insertText2);
      extra->insertText2.reset();
      state |= inserterstate::fromInsertText2;
    }
  }
  if (flags & inserterflag::separator) {
    *caption = u"-";
    return;
  }
  if (!caption->empty()) return;
  // The texts are already unescaped and swapped at this point, so the caption shows what will be
  // inserted. An insert text that is present but empty still hides shellExecute and leaves the
  // caption empty; constructMenu2 then treats the item as data for its submenu.
  if (insertText)
    *caption = *insertText;
  else if (extra && extra->shellExecute)
    *caption = *extra->shellExecute;
  removeChars(*caption, u"\t\r\n");
}

std::u16string InserterItem::getDisplayCaption() const {
  std::u16string text = caption.value_or(u"");
  if (shiftPrependText && !shiftPrependText->empty()) text.insert(0, u"\u2022 ");
  return text;
}

// Not const, because the first call may rewrite the stored hint. While the engine function is
// missing the bit stays clear, so the raw hint is shown and the next call tries again.
std::u16string InserterItem::getStatusHint() {
  if (!(state & inserterstate::hintExpanded)) expandHelpMacros(*this);
  std::u16string text = hint.value_or(u"");
  if (shiftPrependText) {
    if (!text.empty()) text.push_back(u' ');
    text += u"(SHIFT prepends \"" + *shiftPrependText + u"\")";
  }
  return text;
}

void expandHelpMacros(InserterItem &item) {
  if (item.flags & inserterflag::separator) return;
  // Without a hint the caption stands in, less its '|' marks: "<b>|</b>" gives "<b></b>". This
  // needs no engine, so it counts as expanded at once.
  if (!item.hint || item.hint->empty()) {
    std::u16string text = item.caption.value_or(u"");
    std::erase(text, u'|');
    item.hint = std::move(text);
    item.state |= inserterstate::hintExpanded;
    return;
  }
  const std::u16string &hint = *item.hint;
  if (hint.find(u'%') == std::u16string::npos) {
    item.state |= inserterstate::hintExpanded;
    return;
  }
  // Leaves the state bit clear on purpose of a later retry: setting it here would freeze the
  // macros in the hint unexpanded.
  if (!editorEngine().QNBGetString5W) return;
  const std::u16string caption = item.caption.value_or(u"");
  // The result is collected apart because hint refers to item.hint, which the loop is still
  // reading.
  std::u16string out;
  for (size_t i = 0; i < hint.size(); ++i) {
    if (hint[i] != u'%') {
      out.push_back(hint[i]);
      continue;
    }
    const size_t close = hint.find(u'%', i + 1);
    if (close == std::u16string::npos) break;
    // Two signs in a row stand for one: with the caption "color:", "100%% %css_prop_name%" becomes
    // "100% color".
    if (close == i + 1)
      out.push_back(u'%');
    else
      out += macroText(std::u16string_view(hint).substr(i + 1, close - i - 1), caption);
    // Continues after the closing sign, so it is not taken for the start of another macro.
    i = close;
  }
  item.hint = std::move(out);
  item.state |= inserterstate::hintExpanded;
}

void readInserterMenuItems(std::vector<std::unique_ptr<InserterItem>> &items, KZNodeClass &tag) {
  auto item = std::make_unique<InserterItem>();
  std::optional<std::u16string> image;
  // Attributes are read from index 1, while the child elements in loadConfiguration start at 0.
  // When a name occurs twice, the later value replaces the earlier one.
  for (uint64_t i = 1; i < tag.attributeCount(); ++i) {
    NodeAttribute *attribute = tag.attributeAt(i);
    if (!attribute || !attribute->hasValue()) continue;
    const std::u16string_view name = attribute->name();
    const char16_t *decoded = attribute->value();
    // The exception passes through loadConfiguration to its caller. The item is appended only at
    // the end, so a half-read one never reaches the list.
    if (!decoded) throw Exception(u"2017120802");
    std::u16string value(decoded);
    if (name == u"caption") item->caption = std::move(value);
    else if (name == u"shiftprependtext") item->shiftPrependText = std::move(value);
    else if (name == u"inserttext") item->insertText = std::move(value);
    else if (name == u"hint") item->hint = std::move(value);
    else if (name == u"menu") item->menu = std::move(value);
    else if (name == u"submenu") item->submenu = std::move(value);
    else if (name == u"prependeachline") extraOf(*item).prependEachLine = std::move(value);
    else if (name == u"appendeachline") extraOf(*item).appendEachLine = std::move(value);
    else if (name == u"shellexecute") extraOf(*item).shellExecute = std::move(value);
    else if (name == u"shellparams") extraOf(*item).shellParams = std::move(value);
    else if (name == u"inserttext2") extraOf(*item).insertText2 = std::move(value);
    else if (name == u"shellflags") extraOf(*item).shellFlags = readDecimal(value);
    else if (name == u"command") item->command = readDecimal(value);
    else if (name == u"flags") {
      item->flags = readDecimal(value);
      // Flags of 16 are therefore stored as 18, and later code can test option2 alone.
      if (item->flags & inserterflag::impliesOption2) item->flags |= inserterflag::option2;
    } else if (name == u"image")
      image = std::move(value);
  }
  // Decided after the loop because the default depends on the command, which may come after the
  // image attribute. An explicit image, even "0", keeps a reload entry from getting icon 3.
  if (image)
    item->image = readDecimal(*image);
  else if (item->command == insertercommand::reload)
    item->image = 3;
  item->prepareTexts();
  items.push_back(std::move(item));
}

InserterClass *InserterClass::findEntryById(std::vector<std::unique_ptr<InserterClass>> *list, int32_t id,
                                            uint32_t flags) {
  // The id is compared as a whole number, not as a mask: 3 finds neither the HTML (1) nor the CSS
  // (2) inserter.
  if (!(flags & 1) || !list) return nullptr;
  for (const std::unique_ptr<InserterClass> &entry : *list)
    if (entry->kindBit == id) return entry.get();
  return nullptr;
}

int32_t InserterClass::loadConfiguration(ErrorInfo *error) {
  if (error) error->clear();
  KZNodeClass tree;
  const int32_t result =
      tree.loadNodeTreeFromFile(configurationFile.c_str(), xmlReadStart | xmlReadAsChildren | xmlReadSkipText);
  if (result < 0) {
    if (error && tree.errors()) error->addError(*tree.errors());
    // Makes sure that a failed read leaves at least one error for the message box, even when the
    // reader reported none.
    if (error && !error->hasError()) error->addError(result, u"the file could not be read");
    return inserterload::unreadable;
  }
  // Clearing frees the old items, so a menu tree built from them has to be rebuilt before its item
  // pointers are used. It also happens before the top element is looked for: noTopElement leaves
  // an empty list, whereas unreadable leaves the old one.
  if (items)
    items->clear();
  else
    items = std::make_unique<std::vector<std::unique_ptr<InserterItem>>>();
  KZNodeClass *top = tree.findChildElement(topElementName, true);
  if (!top) {
    if (error) error->setError(inserterload::noTopElementError, u"can't find \"qnbtaginserterconfiguration\" tag");
    return inserterload::noTopElement;
  }
  for (uint64_t i = 0; i < top->childCount(); ++i) {
    KZNodeClass *child = top->childAt(i);
    if (child && child->elementNameView() == tagElementName) readInserterMenuItems(*items, *child);
  }
  return inserterload::ok;
}

// The bits are handled in a fixed order: load and show, destroy, hide. Passing loadAndShow and
// destroy together thus ends without a tool bar; reading the file afresh takes a destroy call
// followed by a loadAndShow call.
void InserterClass::update2(uint32_t flags, InserterUpdateContext &context) {
  InserterToolbarHost *host = context.host;
  if ((flags & inserterupdate::loadAndShow) && kindBit && host && context.visibleInserters) {
    uint32_t &visible = *context.visibleInserters;
    if (!(visible & static_cast<uint32_t>(kindBit))) {
      if (hasToolbar) host->hideToolbar(*this);
    } else if (hasToolbar) {
      // An existing tool bar is only shown again; its file is not read a second time.
      host->showToolbar(*this);
    } else {
      ErrorInfo error;
      if (loadConfiguration(&error) != inserterload::ok) {
        if (context.configHandleExists && (visible & static_cast<uint32_t>(kindBit))) {
          // Clearing the visible bit keeps later calls from loading the same file and raising the
          // box again. Without a configuration handle the failure is silent and the bit stays set,
          // so the next call retries.
          visible &= ~static_cast<uint32_t>(kindBit);
          StrStore text(u"Failed to load inserter configuration file \"");
          text.appendText(configurationFile.c_str())
              .appendText(u"\".\n\nMake sure that the file exists and that it is in the correct format.");
          if (error.hasError()) {
            text.appendText(u"\n\nError(s): ");
            error.appendText(text);
          }
          KZTaskDialogMBW(host->ownerWindow(), text.c_str(), u"Brindle: Failed to Load Inserter Configuration",
                          dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Error loading inserter configuration file.",
                          nullptr);
          host->updateMenus();
        }
      } else if (host->createToolbar(*this, !(flags & inserterupdate::keepPositions))) {
        // Set only after the host succeeded. If it returns false, the next loadAndShow call loads
        // and tries again.
        hasToolbar = true;
        host->showToolbar(*this);
      }
    }
  }
  if ((flags & inserterupdate::destroy) && hasToolbar && host) {
    host->destroyToolbar(*this);
    // Also makes the hide step below skip the tool bar that was just destroyed.
    hasToolbar = false;
  }
  if ((flags & inserterupdate::hide) && hasToolbar && host) host->hideToolbar(*this);
}

const char16_t *defaultInserterFile(int32_t kindBit) {
  switch (kindBit) {
  case inserterkind::html: return u"taginsertercfg.txt";
  case inserterkind::css: return u"cssinsertercfg.txt";
  case inserterkind::php: return u"phpinsertercfg.txt";
  case inserterkind::user: return u"userinsertercfg.txt";
  case inserterkind::javascript: return u"javascriptinsertercfg.txt";
  default: return nullptr;
  }
}

// The kinds are distinct single bits because update2 uses them as masks in the visible-inserters
// word. Items stay null until the first successful read, so users of the list have to test for
// that.
std::vector<std::unique_ptr<InserterClass>> makeInserters() {
  struct Row {
    int32_t kind;
    const char16_t *name;
    const char16_t *toolbarName;
    const char16_t *caption;
    const char16_t *menuName;
  };
  static constexpr Row rows[] = {
      {inserterkind::html, u"HTML", u"HTMLInserterToolbar", u"HTML Inserter", u"TagInserter"},
      {inserterkind::css, u"CSS", u"CSSInserterToolbar", u"CSS Inserter", u"CSSInserter"},
      {inserterkind::javascript, u"JavaScript", u"JavaScriptInserterToolbar", u"JavaScript Inserter",
       u"JavaScriptInserter"},
      {inserterkind::php, u"PHP", u"PHPInserterToolbar", u"PHP Inserter", u"PHPInserter"},
      {inserterkind::user, u"User", u"UserInserterToolbar", u"User Inserter", u"UserInserter"},
  };
  std::vector<std::unique_ptr<InserterClass>> list;
  for (const Row &row : rows) {
    auto inserter = std::make_unique<InserterClass>();
    inserter->kindBit = row.kind;
    inserter->name = row.name;
    inserter->toolbarName = row.toolbarName;
    inserter->caption = row.caption;
    inserter->menuName = row.menuName;
    list.push_back(std::move(inserter));
  }
  return list;
}

// Belongs before loadAllConfigurations, so that the default paths fill only the gaps the settings
// leave and the right files are read.
void takeConfigurationFiles(std::vector<std::unique_ptr<InserterClass>> &inserters, const InserterConfigFiles &files) {
  for (const std::unique_ptr<InserterClass> &inserter : inserters)
    if (const StrStore *file = files.fileOf(inserter->menuName)) inserter->configurationFile = file->view();
}

void loadAllConfigurations(std::vector<std::unique_ptr<InserterClass>> &inserters, uint32_t flags,
                           std::u16string_view dataFolder, InserterUpdateContext &context) {
  if (flags & inserterloadall::defaultPaths) {
    for (const std::unique_ptr<InserterClass> &inserter : inserters) {
      // Compares with a single backslash, written escaped. A path chosen here is stored, so later
      // calls find it filled and leave it alone.
      if (!inserter->configurationFile.empty() && inserter->configurationFile != u"\\") continue;
      const char16_t *name = defaultInserterFile(inserter->kindBit);
      if (!name) continue;
      // For the HTML inserter and the folder "/data" this gives "/data/taginsertercfg.txt".
      inserter->configurationFile = std::u16string(dataFolder) + u"/" + name;
    }
  }
  if (flags & inserterloadall::skipUpdates) return;
  // The bit has the same value, 0x20, in both flag sets and can be passed on unchanged. The show
  // bits differ (2 here, 1 in update2), so they are translated below.
  const uint32_t keep = flags & inserterloadall::keepPositions;
  for (const std::unique_ptr<InserterClass> &inserter : inserters) {
    if (flags & inserterloadall::show) inserter->update2(inserterupdate::loadAndShow | keep, context);
    if (flags & inserterloadall::hide) inserter->update2(inserterupdate::hide | keep, context);
  }
}

// Each child is allocated on its own, so the returned pointer stays valid while children grows. It
// ends when the parent's children are cleared.
InserterMenuNode *InserterMenuNode::addChild(Kind childKind, std::u16string childCaption) {
  auto child = std::make_unique<InserterMenuNode>();
  child->kind = childKind;
  child->caption = std::move(childCaption);
  children.push_back(std::move(child));
  return children.back().get();
}

// Number 3 is also the default that readInserterMenuItems gives to reload entries.
const char16_t *inserterIconAction(int32_t image) {
  switch (image) {
  case 1: return u"FileExit";
  case 2: return u"FileNewFromTemplate";
  case 3: return u"FileReload";
  case 21: return u"ViewEditorSubmenu";
  case 41: return u"TagsComment";
  default: return nullptr;
  }
}

InserterMenuNode *findOrAddSubmenuPath(InserterMenuNode *menu, std::u16string_view path) {
  while (menu) {
    while (path.starts_with(pathSeparator)) path.remove_prefix(pathSeparator.size());
    // Separators in front are already stripped, so empty parts count for nothing: "A->->B" means
    // the same as "A->B", and "->" alone gives menu itself.
    if (path.empty()) return menu;
    const size_t end = path.find(pathSeparator);
    // Both views look into the caller's text, so part stays valid when path moves on to the rest.
    const std::u16string_view part = path.substr(0, end);
    path = end == std::u16string_view::npos ? std::u16string_view() : path.substr(end + pathSeparator.size());
    InserterMenuNode *found = nullptr;
    for (const std::unique_ptr<InserterMenuNode> &child : menu->children)
      if (child->kind == InserterMenuNode::Kind::submenu && child->caption == part) {
        found = child.get();
        break;
      }
    menu = found ? found : menu->addChild(InserterMenuNode::Kind::submenu, std::u16string(part));
    if (path.empty()) return menu;
  }
  return nullptr;
}

void constructMenu2(InserterMenuNode *toolbar, std::vector<std::unique_ptr<InserterItem>> *items) {
  if (!items) throw Exception(u"ticlass::ConstructMenu2(): array is nullptr");
  if (!toolbar) throw Exception(u"ticlass::ConstructMenu2(): toolbar is nullptr");
  // Frees the whole old tree; pointers to its nodes must not be kept across a rebuild.
  toolbar->children.clear();
  const InserterItem *previous = nullptr;
  InserterMenuNode *target = nullptr;
  bool firstMenu = true;
  for (const std::unique_ptr<InserterItem> &owned : *items) {
    InserterItem &item = *owned;
    const std::u16string menuName = item.menu.value_or(u"");
    const std::u16string submenu = item.submenu.value_or(u"");
    // Consecutive items with the same menu and submenu reuse the last target without a new search.
    // An item without a submenu always searches, since it belongs in the top-level menu and not in
    // the previous item's submenu.
    const bool sameAsPrevious = previous && target && !submenu.empty() &&
                                viewEquals(previous->menu.value_or(u""), menuName, true) &&
                                viewEquals(previous->submenu.value_or(u""), submenu, true);
    if (!sameAsPrevious) {
      target = nullptr;
      for (const std::unique_ptr<InserterMenuNode> &child : toolbar->children)
        if (child->kind == InserterMenuNode::Kind::submenu && child->caption == menuName) {
          target = child.get();
          break;
        }
      if (!target) {
        target = toolbar->addChild(InserterMenuNode::Kind::submenu, menuName);
        // Only the first top-level menu made in this rebuild gets true.
        target->bold = firstMenu;
        firstMenu = false;
      }
      if (!submenu.empty()) {
        target = findOrAddSubmenuPath(target, submenu);
        if (!target) return;
      }
    }
    previous = &item;
    if (item.flags & inserterflag::separator) {
      target->addChild(InserterMenuNode::Kind::separator, u"-");
    } else if (item.caption && !item.caption->empty()) {
      InserterMenuNode *entry = target->addChild(InserterMenuNode::Kind::entry, item.getDisplayCaption());
      // Borrowed from the item list, which keeps ownership.
      entry->item = &item;
      entry->image = item.image;
    } else {
      // An item without a caption makes no entry; it gives its hint and icon to the submenu it
      // names. The hint is expanded first and may still be empty, and then the submenu's item is
      // left as it was. The image is overwritten each time, so the last such item decides it.
      if (!(item.state & inserterstate::hintExpanded)) expandHelpMacros(item);
      if (item.hint && !item.hint->empty()) target->item = &item;
      target->image = item.image;
    }
  }
}

// The item is found by address, so a copy gets no key. The fourth item of the CSS inserter gives
// "2/3". The key holds a position, so after the file is read again it names whatever item is then
// at that place.
std::string inserterItemKey(const InserterClass &inserter, const InserterItem &item) {
  if (!inserter.items) return {};
  const auto &items = *inserter.items;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == &item) return std::to_string(inserter.kindBit) + "/" + std::to_string(i);
  return {};
}

InserterItem *findInserterItem(std::vector<std::unique_ptr<InserterClass>> &inserters, std::string_view key,
                               InserterClass **inserter) {
  // Both numbers whole: "kind/index".
  const auto whole = [](std::string_view digits, auto &value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing characters that from_chars would leave unread: "2/3x" and
    // "2/3/4" fail. Empty or overflowing numbers fail through the error code, and "2/-1" fails
    // because the index is unsigned.
    return error == std::errc() && end == digits.data() + digits.size();
  };
  const size_t slash = key.find('/');
  int32_t kind = 0;
  size_t index = 0;
  if (slash == std::string_view::npos || !whole(key.substr(0, slash), kind) || !whole(key.substr(slash + 1), index))
    return nullptr;
  InserterClass *found = InserterClass::findEntryById(&inserters, kind, 1);
  if (!found || !found->items || index >= found->items->size()) return nullptr;
  // Written only on success; after a null result the caller's pointer is unchanged.
  if (inserter) *inserter = found;
  return (*found->items)[index].get();
}
