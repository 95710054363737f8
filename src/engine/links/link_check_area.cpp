// The link checker's operations for the engine's boundary: the link set made with the engine state, the host's
// additions, lookups and settings, and the start of a link-check job.
#include "engine/links/link_check_area.h"

#include <mutex>
#include <shared_mutex>

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_check_context.h"
#include "engine/api/upper_areas.h"
#include "engine/links/http_check.h"
#include "engine/links/image_info.h"
#include "engine/links/dns_checks.h"
#include "engine/links/link_check_job.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"

namespace {

void factsOf(const LinkClass &link, LinkFacts &out) {
  out.statusKind = link.statusKind;
  out.statusClass = link.getStatusClass();
  out.imageWidth = link.imageWidth > 0 ? link.imageWidth : -1;
  out.imageHeight = link.imageHeight > 0 ? link.imageHeight : -1;
  out.size = link.contentLength;
  out.startTick = link.requestStartTick;
  out.endTick = link.requestEndTick;
  out.flags = link.flags.load();
}

// Sets a request setting that, when it changes, makes the link's last result void.
void setResetting(LinkClass &link, int32_t kind, const char16_t *text) {
  const std::u16string *current = link.getText(kind);
  const std::u16string given = text;
  if ((current ? *current : std::u16string()) == given) return;
  link.resetStatus(false);
  link.setText(text, kind);
}

class LinkCheckAreaImpl final : public LinkCheckArea {
public:
  LinksArrayControlClass *createLinkArray() override { return new LinksArrayControlClass(); }
  void destroyLinkArray(LinksArrayControlClass *links) override { delete links; }
  void abortAll(LinksArrayControlClass *links) override {
    if (links) links->stopLinkChecks();
  }
  // A held link (not queued) answers its index, which the host needs for the link's request settings and for
  // releasing it; a queued one answers 0.
  int32_t addLink(LinksArrayControlClass *links, const char16_t *text, int32_t form, bool, bool queue) override {
    if (!links) return 0;
    const int64_t index = links->addHostLink(text, form == 2 ? LinkClass::unprocessed : form, !queue);
    return queue ? 0 : static_cast<int32_t>(index);
  }
  bool linkText(LinksArrayControlClass *links, const char16_t *url, LinkText which, StrStore &out) override {
    if (!links) return false;
    LinkClass *link;
    {
      std::shared_lock<std::shared_mutex> lock(links->setLock);
      link = links->findLink(url, 0);
    }
    if (!link) return false;
    std::shared_lock<std::shared_mutex> fields(links->linkLock);
    const std::u16string *text = nullptr;
    switch (which) {
    case LinkText::status: text = link->statusText; break;
    case LinkText::form4: text = &link->comment; break;
    case LinkText::redirects: text = &link->linkAsWritten; break;
    case LinkText::contentType: text = link->contentType; break;
    }
    if (!text) return false;
    out.setStringAndStringLength(text->data(), static_cast<int64_t>(text->size()));
    return true;
  }
  bool setLinkSetting(LinksArrayControlClass *links, int64_t index, LinkSetting which, const char16_t *text) override {
    if (!links || !text) return false;
    LinkClass *link;
    {
      std::shared_lock<std::shared_mutex> lock(links->setLock);
      link = links->linkAt(index);
    }
    if (!link) return false;
    std::unique_lock<std::shared_mutex> fields(links->linkLock);
    switch (which) {
    case LinkSetting::userName:
      setResetting(*link, LinkClass::textUserName, text);
      if (text[0]) link->setFlags(LinkClass::hasUserName);
      else link->clearFlags(LinkClass::hasUserName);
      break;
    case LinkSetting::password:
      if (text[0]) link->setText(text, LinkClass::textPassword);
      break;
    case LinkSetting::userAgent: link->setText(text, LinkClass::textUserAgent); break;
    case LinkSetting::acceptLanguage: setResetting(*link, LinkClass::textAcceptLanguage, text); break;
    case LinkSetting::use:
      if (StrStore(text).equalsNoCase(StrStore(u"html manifest"))) link->useFlags |= 1;
      break;
    case LinkSetting::expectedMediaType: {
      StrStore type(text);
      type.cutAtChar(u';');
      type.trim();
      link->expectedMediaType = pooledText(TextPool::mediaType, type.view());
      break;
    }
    }
    return true;
  }
  void resetProgress() override { resetLinkCheckProgress(); }
  void settleQueues(LinksArrayControlClass *links, uint32_t) override {
    if (links) dnscheck::drainDnsQueues(*links, 0);
  }
  bool startLinkCheck(LinkCheckRunContext *context) override {
    EngineGlobals *globals = engineGlobals();
    if (!context || !globals || !globals->linkArray) return false;
    context->worker = globals->linkArray;
    return startLinkCheckThread(*globals->linkArray, *context);
  }
  void destroyWorkerTimer(void *) override {}
  void resetStatusesAtNextCheck(LinksArrayControlClass *links) override {
    if (links) links->recheckOfflineLinks.fetch_or(1);
  }
  bool setLinkFlags(LinksArrayControlClass *links, int64_t index, uint32_t mask, bool set,
                    bool recheckBadLinks) override {
    return links && links->changeFlags(index, mask, set, recheckBadLinks);
  }
  int64_t linkCount(LinksArrayControlClass *links) override {
    if (!links) return 0;
    std::shared_lock<std::shared_mutex> lock(links->setLock);
    return static_cast<int64_t>(links->links.size());
  }
  int64_t settledLinkCount(LinksArrayControlClass *links) override {
    if (!links) return 0;
    std::shared_lock<std::shared_mutex> lock(links->setLock);
    return static_cast<int64_t>(links->linksDone());
  }
  bool linkFacts(LinksArrayControlClass *links, const char16_t *url, int32_t form, LinkFacts &out) override {
    if (!links) return false;
    LinkClass *link;
    {
      std::shared_lock<std::shared_mutex> lock(links->setLock);
      link = links->findLink(url, form);
    }
    if (!link) return false;
    std::shared_lock<std::shared_mutex> fields(links->linkLock);
    factsOf(*link, out);
    return true;
  }
  bool localImageSize(const std::u16string &path, int64_t &width, int64_t &height) override {
    ImageInfo info;
    if (!readImageInfoFromFile(path, info)) return false;
    width = static_cast<int64_t>(info.probe.width);
    height = static_cast<int64_t>(info.probe.height);
    return true;
  }
  bool linkFactsAt(LinksArrayControlClass *links, int64_t index, LinkFacts &out) override {
    if (!links) return false;
    LinkClass *link;
    {
      std::shared_lock<std::shared_mutex> lock(links->setLock);
      link = links->linkAt(index);
    }
    if (!link) return false;
    std::shared_lock<std::shared_mutex> fields(links->linkLock);
    factsOf(*link, out);
    return true;
  }
  bool recheckLinkAt(LinksArrayControlClass *links, int64_t index) override {
    return links && links->resetLinkAt(index);
  }
  void emptyLinks(LinksArrayControlClass *links) override {
    if (!links) return;
    std::unique_lock<std::shared_mutex> lock(links->setLock);
    links->clear();
  }
};

} // namespace

LinkCheckArea *linkCheckArea() {
  static LinkCheckAreaImpl area;
  static std::once_flag checks;
  std::call_once(checks, linkhttp::registerHttpChecks);
  return &area;
}
