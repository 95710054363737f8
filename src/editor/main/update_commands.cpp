#include "editor/main/update_commands.h"

#include <algorithm>
#include <cstdlib>

#include "base/str_store.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/windows/update_check.h"
#include "editor/app/windows/web_download_run.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/main_window_model.h"
#include "editor/main/status_text.h"
#include "platform/http_client.h"
#include "platform/text.h"

#ifndef BRD_UPDATE_ORIGIN
#define BRD_UPDATE_ORIGIN ""
#endif

namespace mainwin {

std::u16string updateServiceOrigin() { return u16::fromUtf8(BRD_UPDATE_ORIGIN); }

std::string quickUpdateCheckUrl(std::u16string_view origin) {
  std::string url = u16::toUtf8(origin);
  url += quickUpdateCheckPath;
  url += "?majorv=V260&minorv=260200&r=0&f=" + std::to_string(quickUpdateCheckTag) +
         "&f2=" + std::to_string(quickUpdateCheckFlags2);
  return url;
}

std::u16string readQuickUpdateAnswer(std::string_view body) {
  size_t n = std::min(body.size(), quickUpdateAnswerBytes);
  if (n < body.size()) {
    // Back over the continuation bytes to the lead byte of the last character; drop it when it is not whole.
    size_t lead = n;
    while (lead > 0 && (static_cast<unsigned char>(body[lead - 1]) & 0xC0) == 0x80 && n - lead < 3) --lead;
    if (lead > 0) {
      const unsigned char c = static_cast<unsigned char>(body[lead - 1]);
      const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      if (length > 1 && lead - 1 + length > n) n = lead - 1;
    }
  }
  return u16::fromUtf8(body.substr(0, n));
}

UpdateCommands::UpdateCommands(MainWindowModel &model, UpdateCommandsHost &host) : model_(model), host_(host) {}

void UpdateCommands::load(const EditorGlobals &globals) {
  const EditorOptions *options = globals.options.get();
  if (!options) return;
  schedule.days = options->quickUpdateCheckDays;
  schedule.lastDay = options->quickUpdateCheckLastDate;
  UpdateMessageMemory &memory = model_.status().updateMemory();
  memory.message = options->quickUpdateCheckLastMessage.view();
  memory.day = options->quickUpdateCheckLastMessageDays;
}

void UpdateCommands::keep(EditorGlobals &globals) const {
  EditorOptions *options = globals.options.get();
  if (!options) return;
  options->quickUpdateCheckLastDate = static_cast<int32_t>(schedule.lastDay);
  const UpdateMessageMemory &memory = model_.status().updateMemory();
  options->quickUpdateCheckLastMessage.setString(memory.message.c_str());
  options->quickUpdateCheckLastMessageDays = memory.day;
}

// --- the full check -----------------------------------------------------------------------------------------------

void UpdateCommands::checkForUpdates(uint32_t flags, bool fromHelpMenu) {
  StatusBarModel &status = model_.status();
  if (checkingForUpdates) {
    status.setStatusBarText(u"Already checking for updates.", statusNotice | statusBeep | statusMarkup);
    return;
  }
  if (origin.empty()) {
    status.messageBox(u"This build of Brindle has no update server set, so it cannot check for updates.",
                      u"Brindle: Update Check", boxInformation, u"Update checks are not available.");
    return;
  }
  status.setStatusBarText(u"Checking for updates...", statusNotice | statusMarkup);
  if (fromHelpMenu) flags |= updateflag::fromHelpMenu;
  checkingForUpdates = true;
  host_.armUpdateTimer(fullCheckTimeoutMs);
  if (!host_.startFullCheck(flags)) {
    host_.stopUpdateTimer();
    host_.dropFullCheck();
    checkingForUpdates = false;
  }
}

void UpdateCommands::updateCheckDone(int32_t status) {
  if (status >= 200 && status <= 299) {
    host_.stopUpdateTimer();
    model_.status().setStatusBarText(u"Update check complete.", statusNotice);
    host_.finishFullCheck();
    model_.updateCaption(0);
  }
  // Any other answer only ends the check: the limit reports the failure when it passes.
  checkingForUpdates = false;
}

void UpdateCommands::updateCheckTimeout() {
  if (model_.shuttingDown) return;
  host_.stopUpdateTimer();
  host_.dropFullCheck();
  checkingForUpdates = false;
  model_.status().messageBox(u"Make sure Brindle has Internet access (check your firewall).\n\nIt is also possible "
                             u"that the update check server may be down.",
                             u"Brindle: Update Check Failed", boxError, u"A problem occurred checking for updates.");
}

// --- the quick check ----------------------------------------------------------------------------------------------

bool UpdateCommands::goQuickUpdateCheck() {
  const int64_t today = todayDayNumber();
  const int64_t days = std::max<int64_t>(0, schedule.days);
  if (!(model_.options().flags4 & f4QuickUpdateCheck)) return false;
  if (std::llabs(today - schedule.lastDay) < days) return false;
  if (model_.mode & modeQuietStart) return false;
  if (origin.empty()) return false;
  return host_.startQuickCheck(quickUpdateCheckUrl(origin));
}

void UpdateCommands::quickUpdateCheckDone(int32_t status, std::string_view body) {
  if (status < 200 || status > 299 || body.empty()) return;
  processQuickUpdateAnswer(readQuickUpdateAnswer(body));
}

void UpdateCommands::processQuickUpdateAnswer(std::u16string_view text) {
  const size_t split = text.find(u"::");
  if (text.empty() || split == std::u16string_view::npos) return;
  const std::u16string_view head = text.substr(0, split + 1);
  std::u16string message(text.substr(split + 2));
  auto has = [head](std::u16string_view code) { return head.find(code) != std::u16string_view::npos; };
  uint32_t flags = 0;
  if (has(u":BEEP:")) flags |= statusBeep;
  if (has(u":MSGBOX:")) flags |= statusUpdateDialog;
  WindowOptions &options = model_.options();
  if (has(u":FREEUPDATEAVAIL:")) {
    options.flags5 |= f5FreeUpdate;
    options.flags6 |= f6OutOfDate;
  } else {
    options.flags5 &= ~f5FreeUpdate;
  }
  if (has(u":OUTOFDATE:"))
    options.flags6 |= f6OutOfDate;
  else if (has(u":UPTODATE:"))
    options.flags6 &= ~f6OutOfDate;
  schedule.lastDay = todayDayNumber();
  if (message.starts_with(u"https://")) {
    const size_t space = message.find(u' ');
    const std::u16string address = message.substr(0, space);
    host_.openAddress(address);
    StrStore rest(message.substr(address.size()).c_str());
    rest.trim();
    message = rest.view();
  }
  model_.status().setStatusBarText(message, flags | statusUpdateNotice | statusMarkup | statusNotice);
  model_.updateCaption(0);
}

// --- the quick check's request ------------------------------------------------------------------------------------

struct QuickCheckRequest::Impl : http::Sink {
  http::Client client;
  http::Request request;
  std::string body;
  http::Outcome outcome;
  bool finished = false;
  void onHeaderLine(std::string_view) override {}
  void onRedirect(int32_t, std::string_view) override {}
  void onRedirectLimit(int32_t) override {}
  std::string cookiesFor(const std::string &) override { return {}; }
  void onBody(std::string_view bytes) override { body.append(bytes); }
  void onDone(const http::Outcome &done) override {
    outcome = done;
    finished = true;
  }
};

QuickCheckRequest::QuickCheckRequest() : impl_(std::make_unique<Impl>()) {}
QuickCheckRequest::~QuickCheckRequest() = default;

bool QuickCheckRequest::start(const std::string &url) {
  impl_->request.url = url;
  impl_->request.get = true;
  impl_->request.http11 = true;
  impl_->request.agent = quickUpdateCheckAgent;
  impl_->request.bodyLimit = quickUpdateAnswerBytes;
  webdl::takeEngineProxy(impl_->request);
  if (impl_->client.start(impl_->request, impl_.get()) != 0) return true;
  impl_->finished = true;
  return false;
}

bool QuickCheckRequest::pump(uint32_t waitMs) {
  if (!impl_->finished) impl_->client.pump(waitMs);
  return impl_->finished;
}

bool QuickCheckRequest::done() const { return impl_->finished; }

int32_t QuickCheckRequest::status() const {
  return impl_->outcome.error == http::noError || impl_->outcome.error == http::bodyTooLarge ? impl_->outcome.status
                                                                                             : 0;
}

const std::string &QuickCheckRequest::body() const { return impl_->body; }

} // namespace mainwin
