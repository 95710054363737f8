#include "engine/links/link_results.h"

#include <mutex>
#include <shared_mutex>
#include <string>

#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_check_context.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"

LinksArrayControlClass &linkSetOf(const LinkCheckRunContext &context) {
  if (context.worker) return *static_cast<LinksArrayControlClass *>(context.worker);
  return *engineGlobals()->linkArray;
}

uint32_t linkOptionWord(const LinkCheckRunContext &context) {
  return context.configuration ? context.configuration->linkChecking.flags : 0;
}

uint32_t validatorFlagWord2(const LinkCheckRunContext &context) {
  return context.configuration ? context.configuration->validator.validatorFlags2 : 0;
}

void setLinkStatus(LinksArrayControlClass &set, LinkClass &link, int32_t kind, const char16_t *text) {
  std::unique_lock<std::shared_mutex> fields(set.linkLock);
  link.setStatus(kind, text, true);
}

void setLinkResult(LinksArrayControlClass &set, LinkClass &link, int32_t kind, const char16_t *text,
                   std::u16string_view comment) {
  const std::u16string note(comment);
  std::unique_lock<std::shared_mutex> fields(set.linkLock);
  link.setText(note.c_str(), LinkClass::textComment);
  link.setStatus(kind, text, true);
}

void setLinkComment(LinksArrayControlClass &set, LinkClass &link, std::u16string_view comment) {
  setLinkResult(set, link, 0, nullptr, comment);
}
