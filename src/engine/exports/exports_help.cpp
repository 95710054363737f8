// The help and message exports.
#include <string>

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_windows.h"
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/exports/help_pages.h"
#include "engine/api/help_display.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "ui/help_addresses.h"

namespace {

// Shows a box with the owner window in its parameters; returns the answer.
int32_t showBox(int64_t ownerWindow, const char16_t *caption, const char16_t *instruction, const char16_t *text,
                uint32_t type, const char16_t *footer = nullptr) {
  TaskDialogParams params;
  params.ownerWindow = reinterpret_cast<const void *>(ownerWindow);
  params.useOwnerWindow = 1;
  if (footer) params.setFooter(footer, 4);
  return KZTaskDialogMBW(nullptr, text, caption, type | dialog::MB_SETFOREGROUND, instruction, &params);
}

int32_t displayHelpW(int64_t ownerWindow, int32_t id, const void *text, int32_t flags) {
  StrStore wide;
  if (flags & 4) wide.setStringAndStringLength(static_cast<const char *>(text), -1);
  else wide.setString(static_cast<const char16_t *>(text));
  switch (id) {
  case 35001: {
    uint32_t openFlags = static_cast<uint32_t>(flags) & (openAsFileUrl | openInBrowser);
    if (flags & 0x10) openFlags |= openKeepFragment;
    if (!wide.isEmpty()) openDocumentOrUrl(ownerWindow, wide.c_str(), openFlags);
    return 0;
  }
  case 35002: showHelpTopic(ownerWindow, wide.c_str() ? wide.c_str() : u""); return 0;
  default:
    showBox(ownerWindow, u"Brindle: Unsupported Argument in Function Call to QNBDisplayHelpW()",
            u"A bad argument was supplied.",
            u"An unsupported argument was supplied to QNBDisplayHelpW() in Brindle Zir. This is probably because an "
            u"older version that does not support the argument is being used. Please upgrade to the latest version "
            u"of Brindle.",
            dialog::MB_ICONERROR);
    return -1;
  }
}

int32_t displayHelp(int64_t ownerWindow, int32_t id, int64_t value, int32_t flags) {
  switch (id) {
  case 35000: {
    std::u16string topic = value < 600 ? u"configuration_flag_descriptions.htm#flag" : u"engine_css_flags_node.htm#flag";
    topic += u16::formatString(u"%lld", static_cast<long long>(value));
    return displayHelpW(ownerWindow, 35002, topic.c_str(), 0);
  }
  case 35001:
  case 35002: return displayHelpW(ownerWindow, id, reinterpret_cast<const void *>(value), flags | 4);
  default:
    showBox(ownerWindow, u"Brindle: Unsupported Argument in Function Call to QNBDisplayHelp()",
            u"An unsupported argument was supplied.",
            u"An unsupported argument was supplied to QNBDisplayHelp() in Brindle Zir. This is probably because an "
            u"older version that does not support the argument is being used. It is recommended that you upgrade to "
            u"the latest version of Brindle.",
            dialog::MB_ICONERROR);
    return -1;
  }
}

void showFilterHelp(int64_t ownerWindow) {
  const char16_t *text =
      u"Brindle lets you control (filter) many (but not all) messages on an individual basis. It does this by "
      u"assigning most messages a unique \"message ID\". Messages that have an ID can be individually disabled. The "
      u"message type (error, warning, etc.) can also be changed (changes will take effect with the next validation)."
      u" Note that if a message doesn't have a message ID, then some or all of these options may not be available. "
      u"Messages can also be disabled via exact (but case-insensitive) text match.\n\n"
      u"If you disable a specific message and later want to enable it, then you can uncheck the \"Enable message "
      u"filtering\" option in the Vizavodod Uzazaz Options. Disabled messages will then be displayed at the next "
      u"validation (if the message is appropriate for the validation) and you can then re-enable the message."
      u" When you are finished you can then recheck the \"Enable message filtering\" option to restore normal "
      u"functionality. For more information about this option, see the option's help.";
  showBox(ownerWindow, u"Brindle: Message Filtering/ID Quick Help", u"Message Filter/ID Quick Help...", text,
          dialog::MB_ICONINFORMATION,
          u"Message filters, based on each message having a unique message ID, differs from the tag name program "
          u"flags, which usually (but not always) lets you enable or disable an entire group of related messages. "
          u"However, the flags don't normally let you control individual messages or a message's type.");
}


int32_t displayMessage(int64_t ownerWindow, int32_t id) {
  if (!engineLazyInit()) return -1;
  EngineGlobals &globals = *engineGlobals();
  if (globals.engineFlags.load() & EngineGlobals::noInformationBoxes) return 0;
  // A box is a window request: a host's windows show it.
  windowServices();
  switch (id) {
  case 34000: showFilterHelp(ownerWindow); return 0;
  case 34001: showEngineInformation(ownerWindow); return 0;
  case 34002: return 0;
  case 34003:
    return showBox(ownerWindow, u"Brindle: Continue Anyway?",
                   u"An HTML or XHTML type document is expected. Continue anyway?",
                   u"The Format and Fix HTML Tool (also known as the HTML Tidy Tool) is designed to work only on HTML "
                   u"and XHTML type documents.\n\nContinue anyway?",
                   dialog::MB_ICONINFORMATION | dialog::MB_YESNO,
                   u"Using this tool on documents for which it was not intended will likely result in either no "
                   u"output or useless output.") == dialog::IDYES
               ? 1
               : 0;
  default:
    showBox(ownerWindow, u"Brindle: Unsupported Argument in Function Call to QNBDisplayMessage()",
            u"An unsupported argument was supplied.",
            u"An unsupported argument was supplied to QNBDisplayMessage() in Brindle Zir. This is probably because an "
            u"older version that does not support the argument is being used. It is recommended that you upgrade to "
            u"the latest version of Brindle.",
            dialog::MB_ICONERROR);
    return -1;
  }
}

} // namespace

void installHelpPageOpener() {
  ui::setHelpAddressOpener([](std::u16string_view address) {
    const std::u16string text(address);
    const EngineGlobals *globals = engineGlobals();
    return QNBDisplayHelpW(globals ? globals->hostWindow : 0, 35001, text.c_str(), 0);
  });
}

BRD_EXPORT int32_t QNBDisplayHelpW(int64_t ownerWindow, int32_t id, const void *text, int32_t flags) {
  return static_cast<int32_t>(
      runExport(u"QNBDisplayHelpW", -1, [&] { return displayHelpW(ownerWindow, id, text, flags); }));
}

BRD_EXPORT int32_t QNBDisplayHelp(int64_t ownerWindow, int32_t id, int64_t value, int32_t flags) {
  return static_cast<int32_t>(
      runExport(u"QNBDisplayHelp", -1, [&] { return displayHelp(ownerWindow, id, value, flags); }));
}

BRD_EXPORT int32_t QNBDisplayMessage(int64_t ownerWindow, int32_t id) {
  return static_cast<int32_t>(runExport(u"QNBDisplayMessage", -1, [&] { return displayMessage(ownerWindow, id); }));
}
