#include "engine/api/help_display.h"

#include <string>

#include "base/file_store.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/first_run.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/fs.h"
#include "platform/shell_open.h"
#include "platform/text.h"

namespace {

bool beginsWithNoCase(const StrStore &text, const char16_t *prefix) { return text.beginsWithNoCase(prefix); }

// The window-system codes the failure box quotes for an outcome: the shell's instance result and the error number.
void failureCodes(shellopen::Outcome outcome, int32_t &instance, uint32_t &error) {
  switch (outcome) {
  case shellopen::Outcome::missing: instance = 2; error = ENOENT; return;
  case shellopen::Outcome::refused: instance = 5; error = EACCES; return;
  case shellopen::Outcome::noOpener: instance = 31; error = ENOENT; return;
  default: instance = 31; error = 0; return;
  }
}

void showOpenFailure(int64_t ownerWindow, const char16_t *given, shellopen::Outcome outcome) {
  int32_t instance = 0;
  uint32_t error = 0;
  failureCodes(outcome, instance, error);
  StrStore text(u"The operating system was unable to open the document \"");
  text.appendText(given);
  text.appendText(u"\".\n\nFor URLs or HTML documents, there may need to be an installed web browser and/or an active "
                  u"Internet connection.\n\nFor other document types, there may need to be an associated program.\n\n"
                  u"More info: hInstApp error code ");
  text.appendText(u16::formatString(u"%d", instance).c_str());
  text.appendText(u"; GetLastError() is ");
  text.appendText(u16::formatString(u"%u", error).c_str());
  text.appendText(u": \"");
  StrStore reason;
  reason.getErrorString(error);
  text.appendText(reason.c_str());
  text.appendText(u"\"");
  TaskDialogParams params;
  params.ownerWindow = reinterpret_cast<const void *>(ownerWindow);
  params.useOwnerWindow = 1;
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Could Not Open Document",
                  dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Can't open document.", &params);
}

} // namespace

void redirectPagePath(StrStore &out) {
  std::u16string folder;
  if (!folders::privateTempFolder(folder)) folder = folders::privateTempFolderPath();
  out.setString(folder.c_str());
  out.appendText(u"/urlredir.html");
}

bool shellOpenDocument(int64_t ownerWindow, const char16_t *text, uint32_t flags) {
  if (!text || !*text) return false;
  StrStore target(text);
  target.trim();
  if (!(flags & openKeepFragment)) target.chopFragment(nullptr);
  if ((flags & openAsFileUrl) && !beginsWithNoCase(target, u"file://")) {
    StrStore url;
    if (url.setFileUrlFromPath(target.c_str())) target.setString(url.c_str());
  }
  shellopen::Outcome outcome;
  if (beginsWithNoCase(target, u"http://") || beginsWithNoCase(target, u"https://")) {
    outcome = shellopen::openAddress(target.view());
  } else if (beginsWithNoCase(target, u"file:")) {
    StrStore path(target.c_str());
    StrStore address(target.c_str());
    address.chopFragment(nullptr);
    if (path.convertFileUrlToPath())
      outcome = shellopen::openDocument(path.view(), (flags & openKeepFragment) ? target.view() : address.view());
    else
      outcome = shellopen::Outcome::refused;
  } else {
    outcome = shellopen::openDocument(target.view());
  }
  if (outcome == shellopen::Outcome::opened) return true;
  showOpenFailure(ownerWindow, text, outcome);
  return false;
}

bool openDocumentOrUrl(int64_t ownerWindow, const char16_t *text, uint32_t flags) {
  if (!text || !*text) return false;
  StrStore address(text);
  address.trim();
  StrStore fragment;
  if (!(flags & openKeepFragment)) address.chopFragment(&fragment);
  if (fragment.isEmpty()) return shellOpenDocument(ownerWindow, address.c_str(), flags);

  int64_t scheme = address.find(u"://", 0);
  if (scheme < 0 || scheme >= 11) {
    for (uint64_t i = 0; i < address.length; ++i)
      if (address.string[i] == u'\\') address.string[i] = u'/';
    StrStore prefixed(hasDriveLetter(address.c_str(), 2) ? u"file://localhost/" : u"file://");
    prefixed.appendText(address.c_str());
    address.setString(prefixed.c_str());
  }
  address.appendText(fragment.c_str());
  StrStore escaped;
  escaped.htmlEscape(address, nullptr, 0);
  StrStore target;
  for (uint64_t i = 0; i < escaped.length; ++i) {
    if (escaped.string[i] == u' ') target.appendText(u"%20");
    else target.appendChar(escaped.string[i]);
  }

  FileStore page;
  StrStore line(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                u"\"http://www.w3.org/TR/html4/loose.dtd\">");
  page.addLineText(line, 0);
  line.setString(u"<html><head><title>Brindle URL Redirect</title>\n<meta http-equiv=\"refresh\" content=\"0;url=");
  line.appendText(target.c_str());
  line.appendText(u"\">\n</head><body>");
  page.addLineText(line, 0);
  line.setString(u"<a href=\"");
  line.appendText(target.c_str());
  line.appendText(u"\">");
  line.appendText(escaped.c_str());
  line.appendText(u"</a>");
  page.addLineText(line, 0);
  line.setString(u"</body></html>");
  page.addLineText(line, 0);
  StrStore pagePath;
  redirectPagePath(pagePath);
  page.writeToPath(pagePath, nullptr, 0);
  return shellOpenDocument(ownerWindow, pagePath.c_str(), flags);
}

void showHelpTopic(int64_t ownerWindow, const char16_t *topic) {
  std::u16string page = topic ? topic : u"";
  std::u16string file = page.substr(0, page.find(u'#'));
  if (file.empty()) file = u"index.html";
  const StrStore documentation = engineDocumentationFolder();
  std::u16string local = std::u16string(documentation.view()) + u"/" + file;
  bool plainName = file.find(u'/') == std::u16string::npos && file.find(u"..") == std::u16string::npos;
  if (!documentation.isEmpty() && plainName && fs::isRegularFile(local)) {
    size_t hash = page.find(u'#');
    if (hash != std::u16string::npos) local += page.substr(hash);
    openDocumentOrUrl(ownerWindow, local.c_str(), 0);
    return;
  }
  std::u16string address = std::u16string(onlineDocumentationBase) + u"index.html?" + page;
  openDocumentOrUrl(ownerWindow, address.c_str(), 0);
}

void showEngineInformation(int64_t ownerWindow) {
  EngineGlobals *globals = engineGlobals();
  if (!globals || (globals->engineFlags.load() & EngineGlobals::noInformationBoxes)) return;
  StrStore text(u"Brindle Professional 2026 (64-bit)\n");
  if (!globals->hostVersion.isEmpty()) {
    text.appendText(u"Editor v");
    text.appendText(globals->hostVersion.c_str());
    if (!globals->hostVersionNote.isEmpty()) {
      text.appendText(u" (");
      text.appendText(globals->hostVersionNote.c_str());
      text.appendText(u")");
    }
    text.appendText(u"; ");
  }
  text.appendText(u"Engine DLL v26.0200 (Professional)\n\nCopyright (c) Tarnwick Works LLC. All rights reserved.");
  TaskDialogParams params;
  params.ownerWindow = reinterpret_cast<const void *>(ownerWindow);
  params.useOwnerWindow = 1;
  params.setFooter(u"<a href=\"https://www.tarnwickworks.example/\">Tarnwick Works LLC</a>", 2 | 4);
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle Professional", dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND,
                  u"Brindle Professional", &params);
}

void showFlagHelp(int64_t ownerWindow, int64_t flag) {
  std::u16string topic = flag < 600 ? u"configuration_flag_descriptions.htm#flag" : u"engine_css_flags_node.htm#flag";
  topic += u16::formatString(u"%lld", static_cast<long long>(flag));
  showHelpTopic(ownerWindow, topic.c_str());
}
