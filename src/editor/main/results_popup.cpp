/*
 * Builds the parts of the results popup that depend on the selected message or link, and carries
 * out its commands. The insert functions edit a menu list that is kept between openings, so they
 * first delete what they put there last time. Check marks come from filters read out of the
 * engine's configuration, and the commands write back to the same entries. Changing a filter or
 * flag alters the configuration alone; the listed messages follow at the next validation. Exports
 * go to the clipboard or into a document newly opened through the host.
 */
#include "editor/main/results_popup.h"

#include <algorithm>

#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_message.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/documents/message_export.h"
#include "editor/app/common/message_views.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/validation_commands.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

// Images of the inserted items.
constexpr int32_t imageDisableFlag = 80;
constexpr int32_t imageEnableFlag = 79;
constexpr int32_t imageFlagHelp = 73;
constexpr int32_t imageOpenLink = 32;
// Document kinds of the export tabs.
constexpr int32_t kindXml = 22;
constexpr int32_t kindCsv = 40;
constexpr int32_t kindText = 8;

std::u16string number(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

// Captions mark their shortcut letter with &, even inside a word as in Li&nk, so prefix tests need
// a copy without it.
std::u16string withoutAmpersands(std::u16string_view caption) {
  std::u16string out;
  for (const char16_t c : caption) {
    if (c != u'&') out += c;
  }
  return out;
}

bool startsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (lower(text[i]) != lower(prefix[i])) return false;
  }
  return true;
}

int64_t config() { return editorConfigHandle(); }

// The text an exact-match filter is keyed by: the match text, else the message text.
const std::u16string &matchText(const EditorMessage &message) {
  // The pointer can be null or lead to an empty string; both fall back to the message text.
  // Reading the filter and changing it must use this same key, or the check mark would describe a
  // different entry from the one the command sets.
  return message.extraText && !message.extraText->empty() ? *message.extraText : message.text;
}

bool flagEnabled(int32_t flag) { return checkedQNBGetFlag(config(), engineid::tagProgramFlag, flag) > 0; }

std::u16string flagDescription(const EngineApi &engine, int32_t flag) {
  const char16_t *text = engine.QNBGetString2W ? engine.QNBGetString2W(config(), engineid::tagProgramFlagText, flag)
                                               : nullptr;
  return text && *text ? std::u16string(text) : std::u16string(u"(not available)");
}

constexpr std::u16string_view flagFooter =
    u"For specific information about each flag and what it does, please see the documentation. If you disable this "
    u"flag, then you can reenable it later in the Vizavodod Uzazaz Options.";

} // namespace

void removeLeadingSeparators(PopupItems &menu) {
  while (!menu.empty() && menu.front().kind == PopupItem::separator) menu.erase(menu.begin());
}

std::u16string ResultsPopup::messageOptionsHint(const EditorMessage *message, bool &enabled) const {
  // A message is enough to enable the submenu, even one without an ID, because the exact-text
  // filter works without it. The hint then says why the other options are unavailable.
  enabled = message != nullptr;
  if (!message || message->messageId < 1) return std::u16string(hintNoMessageId);
  if (!engine_.QNBGetIntegerEZ || engine_.QNBGetIntegerEZ(config(), engineid::messageFiltersLoaded) != 1)
    return std::u16string(hintBadIdConfiguration);
  return u"This message's ID is " + number(message->messageId) + u".";
}

// Puts the switch at index 0 and its help at index 1, pushing down what was there. A flag added
// later therefore stands above one added earlier, which insertFlagItems uses to set its order.
void addFlagItems(PopupItems &submenu, int32_t flag) {
  if (flag < 1) return;
  PopupItem item;
  item.tag = flag;
  const std::u16string n = number(flag);
  // Caption, image and action follow the flag's state while the menu is being built. It may have
  // changed by the time of the click, so setFlag reads it again.
  if (flagEnabled(flag)) {
    item.caption = u"Disable Flag " + n + u" (currently enabled)";
    item.image = imageDisableFlag;
    item.hint = u"Disable this flag which normally (but not always) affects whether this message and similar messages "
                u"are displayed.";
    item.action = PopupAction::disableFlag;
  } else {
    item.caption = u"Enable Flag " + n + u" (currently disabled)";
    item.image = imageEnableFlag;
    item.hint = u"Enable this flag which normally (but not always) affects whether this message and similar messages "
                u"are displayed.";
    item.action = PopupAction::enableFlag;
  }
  PopupItem help;
  help.caption = u"What Does Flag " + n + u" do?";
  help.tag = flag;
  help.image = imageFlagHelp;
  help.hint = u"Open the help file and go to the description of this flag.";
  help.action = PopupAction::flagHelp;
  help.ownerIndex = 0;
  submenu.insert(submenu.begin(), item);
  submenu.insert(submenu.begin() + 1, help);
}

void insertFlagItems(PopupItems &submenu, const EditorMessage &message) {
  // Old items are found by the wording of their captions, not by their action. A change to the
  // captions in addFlagItems has to be made here as well, or the items would pile up with each
  // opening.
  std::erase_if(submenu, [](const PopupItem &item) {
    const std::u16string caption = withoutAmpersands(item.caption);
    return caption.find(u" Flag ") != std::u16string::npos &&
           (startsWith(caption, u"Disable Flag ") || startsWith(caption, u"Enable Flag ") ||
            startsWith(caption, u"What Does Flag "));
  });
  // The separator left by an earlier opening goes too: the form's items start with the type submenu.
  removeLeadingSeparators(submenu);
  // The separator goes in first because later insertions at the top land above it. Without a flag
  // to show it is left out, as it would stand first in the menu with nothing to separate.
  if (message.value15005 >= 1 || message.value15014 >= 1) {
    PopupItem separator;
    separator.kind = PopupItem::separator;
    submenu.insert(submenu.begin(), separator);
  }
  // The second flag is added before the first for the same reason. With value15005 at 12 and
  // value15014 at 40, the menu begins with flag 12 and its help, then flag 40 and its help, then
  // the separator.
  addFlagItems(submenu, message.value15014);
  addFlagItems(submenu, message.value15005);
}

bool insertLinkItems(PopupItems &menu, std::u16string_view linkText, int64_t linkRow, bool integratedBrowser) {
  // The caption test finds the items that open a link; the copy item starts with other words and
  // is found by its action. Removal comes before the test of the link text, so a row without a
  // usable link also loses the items left by the previous one.
  std::erase_if(menu, [](const PopupItem &item) {
    return startsWithNoCase(withoutAmpersands(item.caption), u"Open Link") || item.action == PopupAction::copyLink ||
           item.action == PopupAction::openLinkInBrowser;
  });
  removeLeadingSeparators(menu);
  if (linkText.empty() || (linkText.front() == u'[' && linkText.back() == u']')) return false;
  PopupItems items;
  const auto add = [&](std::u16string_view caption, std::u16string_view hint, int32_t image, PopupAction action) {
    PopupItem item;
    item.caption = caption;
    item.hint = hint;
    item.image = image;
    item.tag = linkRow;
    item.action = action;
    items.push_back(std::move(item));
  };
  add(u"Open Link in &Editor", u"Open the selected link in the editor.", imageOpenLink, PopupAction::openLinkInEditor);
  add(u"Open Link in Browser (E&xternal)", u"Open the selected link in an external viewer or web browser.", -1,
      PopupAction::openLinkInBrowser);
  if (integratedBrowser)
    add(u"Open Link in &Browser (Integrated)", u"Open the selected link in the integrated web browser.", -1,
        PopupAction::openLinkInBrowser);
  add(u"Copy Li&nk to Clipboard", u"Copy the absolute URL of the selected link to the clipboard.", -1,
      PopupAction::copyLink);
  PopupItem separator;
  separator.kind = PopupItem::separator;
  items.push_back(separator);
  menu.insert(menu.begin(), items.begin(), items.end());
  return true;
}

MessageOptionsState ResultsPopup::messageOptionsState(const EditorMessage &message) const {
  MessageOptionsState state;
  const EngineApi &engine = engine_;
  if (!engine.QNBGetInteger4EZW || !engine.QNBGetInteger2EZ) return state;
  // The engine stores whether a message is enabled while the menu items say Disable, so the sense
  // is reversed: a stored 0 shows a check mark. The same holds for the ID below.
  state.exactMatchChecked =
      engine.QNBGetInteger4EZW(config(), engineid::messageTextEnabled, matchText(message).c_str()) == 0;
  state.exactMatchEnabled = message.notForced != 0;
  // Without an ID the exact-text filter still applies, so this returns with those two fields
  // filled in and the ID options at their defaults.
  if (message.messageId < 1) return state;
  state.changeTypeEnabled = true;
  state.disableByIdEnabled = message.notForced != 0;
  state.disableByIdChecked = engine.QNBGetInteger2EZ(config(), engineid::messageIdEnabled, message.messageId) == 0;
  state.typeOverride =
      static_cast<int32_t>(engine.QNBGetInteger2EZ(config(), engineid::messageTypeOverride, message.messageId));
  return state;
}

// --- commands ----------------------------------------------------------------------------------------------------------

void ResultsPopup::filterChanged() {
  // The note appears once in the life of this object. The mark is set before the host is called,
  // so a filter change made while the note is showing does not bring up a second one.
  if (noteShown_) return;
  noteShown_ = true;
  host_.showFilterChangeNote(
      u"\nPlease note that you'll need to revalidate the document (like with F6) before any changes to the validator "
      u"messages take effect.\n\nChanges include disabling a message or changing its type (like from error to "
      u"warning).");
}

void ResultsPopup::changeMessageType(int32_t messageId, int32_t value) {
  if (messageId > 0 && engine_.QNBSetInteger2)
    engine_.QNBSetInteger2(config(), engineid::messageTypeOverride, messageId, value);
  filterChanged();
}

// checked is the state before the click, when a check mark stands for a disabled message. Clicking
// a checked item therefore writes 1 to enable it; clicking an unchecked one writes 0, which
// messageOptionsState shows as checked next time.
void ResultsPopup::disableUsingMessageId(const EditorMessage &message, bool checked) {
  if (message.messageId > 0 && engine_.QNBSetInteger2)
    engine_.QNBSetInteger2(config(), engineid::messageIdEnabled, message.messageId, checked ? 1 : 0);
  filterChanged();
}

void ResultsPopup::disableUsingExactMatch(const EditorMessage &message, bool checked) {
  if (engine_.QNBSetInteger4W)
    engine_.QNBSetInteger4W(config(), engineid::messageTextEnabled, matchText(message).c_str(),
                                   checked ? 1 : 0);
  filterChanged();
}

void ResultsPopup::enableFlag(int32_t flag) { setFlag(flag, true); }
void ResultsPopup::disableFlag(int32_t flag) { setFlag(flag, false); }

void ResultsPopup::setFlag(int32_t flag, bool enable) {
  const std::u16string n = number(flag);
  StatusBarModel &status = window_.status();
  // Asking for the state a flag already has ends in an information box, with no confirmation,
  // write or change of focus.
  if (flagEnabled(flag) == enable) {
    if (enable)
      status.messageBox(u"Tag name program flag " + n + u" is already enabled.", u"Brindle: Flag Already Enabled",
                        boxInformation, u"This flag is already enabled.");
    else
      status.messageBox(u"Tag name program flag " + n + u" has already been disabled.",
                        u"Brindle: Flag Already Disabled", boxInformation, u"This flag has already been disabled.");
    return;
  }
  const std::u16string verb = enable ? u"enable" : u"disable";
  const std::u16string text = u"Are you sure that you want to " + verb + u" tag name program flag " + n +
                              u"? This will affect all messages and functionality tied to this flag.\n\n" +
                              (enable ? u"Flag description: " : u"Flag " + n + u" description: ") +
                              flagDescription(engine_, flag) + u"\n\n" + (enable ? u"Enable this flag?" : u"Disable this flag?");
  TaskDialogParams params;
  params.setFooter(std::u16string(flagFooter).c_str(), 4);
  const std::u16string instruction = (enable ? u"Enable flag " : u"Disable flag ") + n + u"?";
  const int32_t answer =
      KZTaskDialogMBW(host_.ownerToken(), text.c_str(), enable ? u"Brindle: Enable Flag?" : u"Brindle: Disable Flag?",
                      dialog::MB_YESNO | dialog::MB_ICONQUESTION, instruction.c_str(), &params);
  if (answer == dialog::IDYES) {
    checkedQNBSetFlag(config(), engineid::tagProgramFlag, flag, enable ? 1 : 0);
    const std::u16string done = u"Flag " + n + (enable ? u" has been enabled." : u" has been disabled.");
    const int32_t again = status.messageBox(
        done + u" The change will take effect at the next validation.\n\nDo you want to revalidate this document now?",
        enable ? u"Brindle: Flag Enabled" : u"Brindle: Flag Disabled", boxQuestion, done);
    // The new value is already stored, so declining merely leaves it for the next validation.
    // ready is read here, after the dialogs, and not when the command starts.
    if (again == dialog::IDYES && window_.ready) validation_.ValidateIt(nullptr, modeDefault, vcCurrent);
  }
  host_.focusEditor();
}

void ResultsPopup::flagHelp(int32_t flag) {
  if (engine_.QNBDisplayHelp) engine_.QNBDisplayHelp(0, engineid::flagHelpContext, flag, 0);
}

void ResultsPopup::quickHelp() {
  if (engine_.QNBDisplayMessage) engine_.QNBDisplayMessage(0, engineid::filterHelpMessage);
}

void ResultsPopup::flagOptionsClick(int32_t pageInFront) {
  if (!window_.ready) return;
  host_.openCheckerOptions(pageInFront == resultspage::css ? optionsPageCssFlags : optionsPageFlags);
}

void ResultsPopup::messageFilterOptionsClick() {
  if (window_.ready) host_.openCheckerOptions(optionsPageMessageFilters);
}

void ResultsPopup::exportMessages(fileinfoclass *document, uint32_t flags) {
  if (!document) return;
  if (!(flags & (messageexport::xml | exportCurrentOnly | exportSave))) return;
  // Keeps the bits that the export itself takes. The XML choice is passed on under the export's
  // own constant, and the save bit is added further down, once there is a document to write into.
  uint32_t exportFlags = flags & (exportCsv | exportCurrentOnly);
  if (flags & exportXml) exportFlags |= messageexport::xml;
  if (!(flags & exportCurrentOnly)) host_.focusEditor();
  if (!(flags & exportSave)) {
    document->copyMessagesToClipboard(nullptr, exportFlags);
    return;
  }
  const bool xml = (flags & exportXml) != 0;
  const bool csv = (flags & exportCsv) != 0;
  // XML takes precedence over CSV when the kind and name are picked: with both bits set the new
  // document is messageexport.xml. With neither it is plain text.
  fileinfoclass *target = host_.openExportDocument(xml ? kindXml : csv ? kindCsv : kindText,
                                                   xml   ? u"messageexport.xml"
                                                   : csv ? u"messageexport.csv"
                                                         : u"messageexport.txt");
  if (!target) return;
  document->copyMessagesToClipboard(target, exportFlags | exportSave);
  // Puts the caret at the start of the new text if a view shows it; without one the export carries
  // on. Filling the document has to come before Save As, so that the complete text is what gets
  // saved.
  if (MainWindowServices *services = mainWindowServices()) {
    if (ui::EditorControl *view = services->mainEditViewOf(target)) view->select(0, 0);
  }
  if (window_.ready) host_.saveDocumentAs(target);
}

void ResultsPopup::exportLinks(fileinfoclass *document, uint32_t linkFlags) {
  if (!document) return;
  fileinfoclass *target = host_.openExportDocument((linkFlags & editor::linkexport::csv) ? kindCsv : kindText, {});
  // Stops when no document could be opened or the links could not be written. Unlike
  // exportMessages this offers no Save As: the result stays in its new tab.
  if (!target || !exportDocumentLinks(*document, target, linkFlags)) return;
  if (MainWindowServices *services = mainWindowServices()) {
    if (ui::EditorControl *view = services->mainEditViewOf(target)) view->select(0, 0);
  }
}

void ResultsPopup::copyMessages(fileinfoclass *document, uint32_t flags) {
  if (!document) return;
  document->copyMessagesToClipboard(nullptr, flags);
  if (!(flags & messageexport::currentOnly)) host_.focusEditor();
}

} // namespace mainwin
