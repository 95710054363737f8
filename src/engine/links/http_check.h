#pragma once
// The check of http: and https: links: a HEAD request (a GET request when the HEAD outcome is bad), the events of
// its client, the result (status kind, status text, notes and warnings) and the onLinkChecked_HTTP program after
// it. A link whose path names an image file (by its extension) is checked with one GET request instead, whose body
// is read only as far as the image's header needs (at most imageBodyBytes): a good answer gives the link the image's
// pixel size, as a local image file's check does. A request waits for a free slot of the pool (engine/links/http_pool.h) without handling the end of another
// request inside that wait: a GET retry that finds no free slot waits in the set's getRetries and is started from
// the job's loops, so nothing here calls itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/http_client.h"

class LinkCheckRunContext;
class LinkClass;
class LinkHttpSlot;
class LinksArrayControlClass;

namespace linkhttp {

// The judgement of a good response's media type: 1 keeps it good, 2 makes it bad (kind 5, no GET retry); it may
// replace the status text and add its note to the link's comment. None until one is registered: a good response
// stays good.
using GoodResponseJudge = int32_t (*)(LinkClass &link, std::u16string &statusText, LinkCheckRunContext &context);
void registerGoodResponseJudge(GoodResponseJudge judge);

// Registers the http and https checks in the job's dispatch table.
void registerHttpChecks();

// Starts the check of a link: in offline mode only its note; else the status reset, a slot waited for (the link
// goes back to the check queue when the job stops meanwhile) and the request sent.
void startHttpRequest(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context);
// Starts the GET requests waiting for a slot while there are free slots (at a stop they go back to the check
// queue).
void serveGetRetries(LinksArrayControlClass &set, LinkCheckRunContext &context);
// A stop asked for: the abort of the running requests is served once; whether the job must stop.
bool pollStop(LinksArrayControlClass &set, LinkCheckRunContext &context);

// The most bytes of an image's body read for its size (JPEG files may hold long metadata before their frame).
inline constexpr size_t imageBodyBytes = 256 * 1024;

// Whether the link's path ends with the extension of an image format.
bool isImageLink(const LinkClass &link);

// The events of a slot's request.
void onHttpHeaderData(LinkHttpSlot &slot, std::string_view line);
void onHttpLocationChange(LinkHttpSlot &slot, int32_t status, std::string_view target);
void onHttpLocationChangeExceeded(LinkHttpSlot &slot);
void onHttpBody(LinkHttpSlot &slot, std::string_view bytes);
void HttpCliRequestDone(LinkHttpSlot &slot, const http::Outcome &outcome);

// Whether a redirect target names a 404 page ("404.html", "404.php" or "404.asp" with no digit before "404.").
bool looksLike404Page(std::u16string_view location);

} // namespace linkhttp
