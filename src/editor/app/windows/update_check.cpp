#include "editor/app/windows/update_check.h"

#include <algorithm>
#include <memory>

#include "base/domain_names.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/windows/web_download_run.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "platform/http_client.h"
#include "platform/text.h"
#include "ui/help_addresses.h"

namespace {

std::u16string encoded(std::u16string_view value) {
  StrStore text;
  text.urlEncode(std::u16string(value).c_str(), 0);
  return std::u16string(text.view());
}

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool startsNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (lower(text[i]) != lower(prefix[i])) return false;
  return true;
}

size_t findNoCase(std::u16string_view text, std::u16string_view what, size_t from) {
  for (size_t i = from; i + what.size() <= text.size(); ++i)
    if (startsNoCase(text.substr(i), what)) return i;
  return std::u16string_view::npos;
}

// The two characters "\n" become a line break.
std::u16string withLineBreaks(std::u16string_view value) {
  std::u16string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\' && i + 1 < value.size() && value[i + 1] == u'n') {
      out.push_back(u'\n');
      ++i;
    } else {
      out.push_back(value[i]);
    }
  }
  return out;
}

// Whether every address in a text (link targets and written addresses) is an https address of the maker's site.
bool allLinksTrusted(std::u16string_view text) {
  for (size_t at = findNoCase(text, u"href=", 0); at != std::u16string_view::npos; at = findNoCase(text, u"href=", at + 5)) {
    size_t start = at + 5;
    char16_t quote = 0;
    if (start < text.size() && (text[start] == u'"' || text[start] == u'\'')) quote = text[start++];
    size_t end = start;
    while (end < text.size() && (quote ? text[end] != quote : text[end] != u' ' && text[end] != u'>')) ++end;
    if (!isMakerSiteHttpsAddress(text.substr(start, end - start))) return false;
  }
  if (findNoCase(text, u"http://", 0) != std::u16string_view::npos) return false;
  for (size_t at = findNoCase(text, u"https://", 0); at != std::u16string_view::npos; at = findNoCase(text, u"https://", at + 8)) {
    size_t end = at;
    while (end < text.size() && text[end] != u'"' && text[end] != u'\'' && text[end] != u'<' && text[end] != u' ' &&
           text[end] != u'\n')
      ++end;
    if (!isMakerSiteHttpsAddress(text.substr(at, end - at))) return false;
  }
  return true;
}

// The box settings the answer gives: kept ones, and ones for the next box only.
struct BoxSettings {
  uint32_t flags = 0;
  std::u16string footer, instruction;
  uint32_t footerIcon = TaskDialogParams::footerNone;
  bool hasFooterOnce = false, hasInstructionOnce = false, hasExpandedOnce = false, linksOnce = false;
  std::u16string footerOnce, instructionOnce, expandedOnce;
  uint32_t footerOnceIcon = TaskDialogParams::footerNone;
};

int32_t showBox(UpdateCheckHost &host, BoxSettings &settings, std::u16string_view text, const char16_t *title,
                uint32_t type, std::u16string_view mainInstruction) {
  TaskDialogParams params;
  params.flags = settings.flags & ~uint32_t{TaskDialogParams::liveLinks};
  const std::u16string &footer = settings.hasFooterOnce ? settings.footerOnce : settings.footer;
  if (!footer.empty()) {
    params.footer = std::make_unique<StrStore>(footer.c_str());
    params.footerIconKind = settings.hasFooterOnce ? settings.footerOnceIcon : settings.footerIcon;
  }
  const std::u16string &instruction = settings.hasInstructionOnce ? settings.instructionOnce : settings.instruction;
  if (!instruction.empty()) params.mainInstruction.setString(instruction.c_str());
  if (settings.hasExpandedOnce) params.expandedText = std::make_unique<StrStore>(settings.expandedOnce.c_str());
  // Links are live only when the answer asked for them and every one leads to the maker's site.
  const bool wantsLinks = settings.linksOnce || (settings.flags & TaskDialogParams::liveLinks) != 0;
  if (wantsLinks && allLinksTrusted(text) && allLinksTrusted(footer) &&
      (!settings.hasExpandedOnce || allLinksTrusted(settings.expandedOnce)))
    params.flags |= TaskDialogParams::liveLinks;
  settings.hasFooterOnce = settings.hasInstructionOnce = settings.hasExpandedOnce = settings.linksOnce = false;
  return host.showBox(text, title, type | dialog::MB_SETFOREGROUND, mainInstruction, params);
}

constexpr const char16_t *infoTitle = u"Brindle: Information (Update Check)";
constexpr const char16_t *errorTitle = u"Brindle: Error (Update Check)";
constexpr const char16_t *questionTitle = u"Brindle: Question (Update Check)";
constexpr size_t shortInformation = 80;

} // namespace

uint32_t quickUpdateCheckFlags() { return updateflag::always | updateflag::notWindows; }

std::string updateCheckRequestUrl(const UpdateCheckState &state) {
  std::u16string url = state.serviceOrigin.empty() ? u"https://" + ui::makerSiteHost() : state.serviceOrigin;
  url += u16::fromUtf8(updateCheckPath);
  url += u"?version=" + encoded(updateCheckVersion);
  url += u"&configversion=" + encoded(state.configVersion);
  url += u"&flags=" + encoded(u16::fromUtf8(std::to_string(state.flags)));
  url += (state.flags & updateflag::force) ? u"&force=1" : u"&force=0";
  return u16::toUtf8(url);
}

void runUpdateCheck(UpdateCheckState &state, http::Request &request) {
  state.flags |= updateflag::always | updateflag::notWindows;
  request.url = updateCheckRequestUrl(state);
  request.get = true;
  request.http11 = true;
  request.bodyLimit = updateCheckAnswerLimit;
  request.agent = updateCheckAgent;
  webdl::takeEngineProxy(request);
}

bool isMakerSiteHttpsAddress(std::u16string_view address) {
  const std::u16string site = u"https://" + ui::makerSiteHost();
  if (!startsNoCase(address, site)) return false;
  for (char16_t c : address)
    if (c <= u' ' || c == 0x7F || c == u'\\' || c == u'"' || c == u'<' || c == u'>') return false;
  return address.size() == site.size() || address[site.size()] == u'/' || address[site.size()] == u'?' ||
         address[site.size()] == u'#';
}

std::vector<std::u16string> readUpdateCheckResponse(std::string_view bytes) {
  if (bytes.size() > updateCheckAnswerLimit) bytes = bytes.substr(0, updateCheckAnswerLimit);
  const std::u16string text = u16::fromUtf8(bytes);
  std::vector<std::u16string> lines;
  std::u16string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      // CR LF and LF CR are one break.
      if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) ++i;
      lines.push_back(std::move(line));
      line.clear();
      continue;
    }
    if (line.size() < updateCheckLineLimit) line.push_back(c);
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void parseUpdateCheckResponse(UpdateCheckState &state, UpdateCheckHost &host, const std::vector<std::u16string> &lines) {
  BoxSettings settings;
  bool quiet = false;
  const std::u16string site = ui::makerSiteHost();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string_view line = lines[i];
    if (line.empty()) continue;
    auto valueOf = [&](std::u16string_view key, std::u16string_view &value) {
      if (!startsNoCase(line, key)) return false;
      value = line.substr(key.size());
      return true;
    };
    std::u16string_view value;
    if (valueOf(u"DISPLAYINFOMESSAGE=", value)) {
      if (quiet) continue;
      if (value.size() <= shortInformation)
        showBox(host, settings, u"", infoTitle, dialog::MB_OK | dialog::MB_ICONINFORMATION, value);
      else
        showBox(host, settings, value, infoTitle, dialog::MB_OK | dialog::MB_ICONINFORMATION, u"Information...");
    } else if (valueOf(u"DISPLAYERRORMESSAGE=", value)) {
      showBox(host, settings, value, errorTitle, dialog::MB_OK | dialog::MB_ICONERROR, u"Error!");
    } else if (valueOf(u"DISPLAYQUESTIONMESSAGE=", value)) {
      if (quiet) {
        ++i;
        continue;
      }
      if (showBox(host, settings, value, questionTitle, dialog::MB_YESNO | dialog::MB_ICONQUESTION, u"Question...") !=
          dialog::IDYES)
        ++i;
    } else if (valueOf(u"GOTOURL=", value)) {
      if (quiet) continue;
      if (isMakerSiteHttpsAddress(value)) {
        host.openPage(value);
      } else {
        // Any other address is only shown: it is not opened and not a link.
        BoxSettings plain;
        showBox(host, plain, value, infoTitle, dialog::MB_OK | dialog::MB_ICONINFORMATION,
                u"The update check names a page outside the maker's web site; it is not opened.");
      }
    } else if (line.starts_with(u"KZTD")) {
      if (startsNoCase(line, u"KZTDINFORESET=TRUE") && line.size() == 18) {
        settings = BoxSettings{};
      } else if (valueOf(u"KZTDINFOSETDISPFLAGS=", value)) {
        uint32_t word = 0;
        for (char16_t c : value) {
          if (c < u'0' || c > u'9') break;
          word = word * 10 + static_cast<uint32_t>(c - u'0');
        }
        settings.flags = word;
      } else if (valueOf(u"KZTDINFOSETFOOTERINFOONCE=", value)) {
        settings.hasFooterOnce = true;
        settings.footerOnce = withLineBreaks(value);
        settings.footerOnceIcon = TaskDialogParams::footerInformation;
        const bool namesSite = findNoCase(line, u"http://" + site, 0) != std::u16string_view::npos ||
                               findNoCase(line, u"https://" + site, 0) != std::u16string_view::npos;
        if (namesSite && findNoCase(line, u"<a href=", 0) == std::u16string_view::npos) {
          StrStore linked(settings.footerOnce.c_str());
          linkifyUrls(linked, 1);
          settings.footerOnce = std::u16string(linked.view());
          settings.linksOnce = true;
        }
      } else if (valueOf(u"KZTDINFOSETFOOTERINFO=", value)) {
        settings.footer = withLineBreaks(value);
        settings.footerIcon = TaskDialogParams::footerInformation;
      } else if (valueOf(u"KZTDINFOSETFOOTERWARNINGONCE=", value)) {
        settings.hasFooterOnce = true;
        settings.footerOnce = withLineBreaks(value);
        settings.footerOnceIcon = TaskDialogParams::footerWarning;
      } else if (valueOf(u"KZTDINFOSETFOOTERWARNING=", value)) {
        settings.footer = withLineBreaks(value);
        settings.footerIcon = TaskDialogParams::footerWarning;
      } else if (valueOf(u"KZTDINFOSETINSTRUCTIONONCE=", value)) {
        settings.hasInstructionOnce = true;
        settings.instructionOnce = withLineBreaks(value);
      } else if (valueOf(u"KZTDINFOSETINSTRUCTION=", value)) {
        settings.instruction = withLineBreaks(value);
      } else if (valueOf(u"KZTDINFOSETEXPANDEDTEXTONCE=", value)) {
        settings.hasExpandedOnce = true;
        settings.expandedOnce = withLineBreaks(value);
      }
    } else if (line == u"OUTOFDATE") {
      host.setNewerVersionAvailable(true);
      quiet = false;
    } else if (line == u"UPTODATE") {
      host.setNewerVersionAvailable(false);
      quiet = (state.flags & updateflag::automatic) != 0;
    }
  }
}

// --- one check over the client -------------------------------------------------------------------------------------

namespace {

class AnswerSink : public http::Sink {
public:
  void onHeaderLine(std::string_view) override {}
  void onRedirect(int32_t, std::string_view) override {}
  void onRedirectLimit(int32_t) override {}
  std::string cookiesFor(const std::string &) override { return {}; }
  void onBody(std::string_view bytes) override {
    const size_t room = updateCheckAnswerLimit - std::min<size_t>(body.size(), updateCheckAnswerLimit);
    body.append(bytes.substr(0, std::min(room, bytes.size())));
  }
  void onDone(const http::Outcome &end) override {
    outcome = end;
    finished = true;
  }
  std::string body;
  http::Outcome outcome;
  bool finished = false;
};

} // namespace

struct UpdateCheckRun::Impl {
  http::Client client;
  http::Request request;
  AnswerSink sink;
};

UpdateCheckRun::UpdateCheckRun() : impl_(std::make_unique<Impl>()) {}
UpdateCheckRun::~UpdateCheckRun() = default;

void showUpdateCheckFailure(UpdateCheckHost &host, int32_t status, std::string_view reason) {
  const std::u16string text = u"Failed: " + u16::fromUtf8(std::to_string(status)) + u" " + u16::fromUtf8(reason) +
                              u"\n\nplease try again later and/or check your network connection and proxy settings.";
  TaskDialogParams params;
  host.showBox(text, u"Brindle: Update Check Failed", dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
               u"A problem occurred performing the update check.", params);
}

bool UpdateCheckRun::start(UpdateCheckState &state, UpdateCheckHost &host) {
  runUpdateCheck(state, impl_->request);
  if (impl_->client.start(impl_->request, &impl_->sink) != 0) return true;
  showUpdateCheckFailure(host, 0, "The request could not be started.");
  impl_->sink.finished = true;
  impl_->sink.outcome.error = http::badUrl;
  return false;
}

bool UpdateCheckRun::pump(uint32_t waitMs) {
  if (!impl_->sink.finished) impl_->client.pump(waitMs);
  return impl_->sink.finished;
}

bool UpdateCheckRun::done() const { return impl_->sink.finished; }

int32_t UpdateCheckRun::status() const {
  const http::Outcome &outcome = impl_->sink.outcome;
  return outcome.error == http::noError || outcome.error == http::bodyTooLarge ? outcome.status : 0;
}

void UpdateCheckRun::finish(UpdateCheckState &state, UpdateCheckHost &host) {
  const http::Outcome &outcome = impl_->sink.outcome;
  if (outcome.error != http::noError && outcome.error != http::bodyTooLarge) {
    if (outcome.error != http::badUrl) showUpdateCheckFailure(host, outcome.status, outcome.reason);
    return;
  }
  if (outcome.status < 200 || outcome.status > 299) return;
  parseUpdateCheckResponse(state, host, readUpdateCheckResponse(impl_->sink.body));
}

// --- the main window's part ----------------------------------------------------------------------------------------

int32_t EditorUpdateCheckHost::showBox(std::u16string_view text, std::u16string_view title, uint32_t type,
                                       std::u16string_view mainInstruction, TaskDialogParams &params) {
  if (MainWindowServices *window = mainWindowServices())
    return window->messageBox(text, title, type, mainInstruction, &params);
  const std::u16string content(text), caption(title), instruction(mainInstruction);
  return KZTaskDialogMBW(nullptr, content.c_str(), caption.c_str(), type, instruction.c_str(), &params);
}

void EditorUpdateCheckHost::openPage(std::u16string_view address) { ui::openMakerSitePage(address); }

void EditorUpdateCheckHost::setNewerVersionAvailable(bool available) {
  if (!options_) return;
  uint32_t &word = options_->flags6;
  word = available ? word | editorflags::newerVersionAvailable : word & ~editorflags::newerVersionAvailable;
}
