// A URL target's own request options.
#include "wizard/core/request_options.h"

#include <string_view>

#include "base/text_search.h"
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/option_numbers.h"

bool requestOptionText(const HookValue &options, std::u16string_view name, std::u16string &out) {
  const HookValue *value = options.member(name);
  if (!value) return false;
  switch (value->kind) {
  case HookValue::Kind::text: out = value->text; break;
  case HookValue::Kind::integer: out = u16::fromUtf8(std::to_string(value->integer)); break;
  case HookValue::Kind::real: out.assign(optionnumber::formatDouble(value->real).view()); break;
  default: out.clear(); break;
  }
  return true;
}

void applyTargetRequestOptions(const BatchWizTargetClass &target, http::Request &request) {
  if (!target.requestOptions) return;
  const HookValue &options = *target.requestOptions;
  std::u16string text;
  if (requestOptionText(options, u"acceptlanguage", text)) request.acceptLanguage = u16::toUtf8(text);
  if (requestOptionText(options, u"proxy", text)) request.settings.proxy = text;
  if (requestOptionText(options, u"proxyport", text)) request.settings.proxyPort = text;
  if (requestOptionText(options, u"proxyusername", text)) request.settings.proxyUsername = text;
  if (requestOptionText(options, u"proxypassword", text)) {
    http::wipeText(request.settings.proxyPassword);
    request.settings.proxyPassword = text;
    http::wipeText(text);
  }
  if (requestOptionText(options, u"requestver", text)) {
    if (text == u"1.0") request.http11 = false;
    else if (text == u"1.1") request.http11 = true;
  }
  if (requestOptionText(options, u"useragent", text)) request.agent = u16::toUtf8(text);
  if (requestOptionText(options, u"method", text) && viewEquals(text, u"post", true)) {
    std::u16string type;
    if (!requestOptionText(options, u"postcontenttype", type) || type.empty())
      type = u"application/x-www-form-urlencoded";
    request.settings.contentTypePost = type;
    std::u16string body;
    requestOptionText(options, u"sendstring", body);
    request.settings.sendStream = u16::toUtf8(body);
  }
}

bool targetRefusesDefaultCookies(const BatchWizTargetClass &target) {
  if (!target.requestOptions) return false;
  const HookValue *value = target.requestOptions->member(u"nodefaultcookies");
  return value && value->kind == HookValue::Kind::integer && value->integer != 0;
}
