#pragma once
// The request options a URL target may carry of its own (BatchWizTargetClass::requestOptions, the array a user
// function's addTarget() described it with): method, POST data and its content type, proxy and its credentials,
// HTTP version, user agent, accept-language, and whether the engine's cookies are left out.
#include <string>

#include "platform/http_client.h"

class BatchWizTargetClass;
struct HookValue;

// The text of an option: a string's text, an integer's decimal, a float's "%.15g"; false when the option is missing.
bool requestOptionText(const HookValue &options, std::u16string_view name, std::u16string &out);

// Applies the target's options over the request prepared from its settings: "acceptlanguage", "method" ("post" in
// any case: a POST of "sendstring", an empty body without it, with "postcontenttype" or
// "application/x-www-form-urlencoded"), "proxy", "proxyport", "proxyusername", "proxypassword", "requestver" ("1.0"
// or "1.1"; others leave the version), "useragent" (sent as it is). Nothing without options.
void applyTargetRequestOptions(const BatchWizTargetClass &target, http::Request &request);

// Whether the target's options hold "nodefaultcookies" as a non-zero integer: its requests then send no cookies
// (the onCookieSending function is not asked).
bool targetRefusesDefaultCookies(const BatchWizTargetClass &target);
