/*
 * Fetches one web address into a temporary file and picks the document kind for what came back.
 * downloadWebDocument starts the client with a sink, then alternates the client's short waits with
 * the caller's pump until the sink is marked done. Body and header lines gather in memory, and the
 * file is created only once the transfer error and the status have been checked, so those failures
 * have nothing to remove. webDocumentKind works apart from this, on the address and the content
 * type of a finished answer.
 */
#include "editor/main/web_download.h"

#include "base/global_config.h"
#include "base/text_search.h"
#include "editor/app/common/document_kinds.h"
#include "editor/main/file_types.h"
#include "platform/folders.h"
#include "platform/fs_files.h"
#include "platform/http_client.h"
#include "platform/text.h"

namespace mainwin {

namespace {

// How long one wait of the client lasts before the window gets its turn.
constexpr uint32_t pumpWaitMs = 20;

class BodySink : public http::Sink {
 public:
  // The header lines of the answer: a redirect's are replaced by those of the answer that follows.
  void onHeaderLine(std::string_view line) override {
    headers.append(line);
    headers.push_back('\n');
  }
  void onRedirect(int32_t, std::string_view) override { headers.clear(); }
  void onRedirectLimit(int32_t) override {}
  std::string cookiesFor(const std::string &) override { return {}; }
  void onBody(std::string_view bytes) override { body.append(bytes); }
  void onDone(const http::Outcome &end) override {
    outcome = end;
    done = true;
  }

  std::string body;
  std::string headers;
  http::Outcome outcome;
  bool done = false;
};

} // namespace

WebDownload downloadWebDocument(std::u16string_view url, const std::function<void()> &pump) {
  WebDownload result;
  http::Request request;
  request.url = u16::toUtf8(url);
  request.get = true;
  request.bodyLimit = webDocumentLimit;
  request.http11 = true;
  const std::u16string address(url);
  request.agent = u16::toUtf8(GlobalConfigClass::getUserAgent(nullptr, address.c_str()));
  BodySink sink;
  http::Client client;
  if (client.start(request, &sink) == 0) {
    result.error = u"The address is not an http or https address.";
    return result;
  }
  // Only onDone ends this loop. The flag is tested again after the wait so that the caller's pump
  // does not run once more when the answer is already complete.
  while (!sink.done) {
    client.pump(pumpWaitMs);
    if (!sink.done && pump) pump();
  }
  const http::Outcome &outcome = sink.outcome;
  if (outcome.error != http::noError) {
    result.error = u16::fromUtf8(outcome.reason.empty() ? std::string("The download failed.") : outcome.reason);
    return result;
  }
  // A transfer without an error can still carry a refusal: status 404 with the reason "Not Found"
  // gives "The server answered 404 Not Found.", and without a reason "The server answered 404."
  if (outcome.status < 200 || outcome.status > 299) {
    result.error = u16::fromUtf8("The server answered " + std::to_string(outcome.status) +
                                 (outcome.reason.empty() ? std::string() : " " + outcome.reason) + ".");
    return result;
  }
  std::u16string path, error;
  if (!folders::createTempFile(u"BRDOpenFromWeb-", u".txt", path, &error)) {
    result.error = error;
    return result;
  }
  // An empty body needs no write and still counts as a success of size 0. When the write fails,
  // the file goes here, because a failed result does not carry its path.
  if (!sink.body.empty() && !fs::replaceFileContents(path, sink.body)) {
    fs::removeFile(path);
    result.error = u"The downloaded document could not be written to " + path + u".";
    return result;
  }
  result.ok = true;
  result.localFile = std::move(path);
  result.size = sink.body.size();
  result.contentType = outcome.contentType;
  result.responseText = u16::fromUtf8(sink.headers);
  return result;
}

int32_t webDocumentKind(const ui::ParserSchemeTable &fileTypes, std::u16string_view url, std::string_view contentType) {
  if (viewBeginsWith(u16::fromUtf8(contentType), u"text/html", true)) return dockind::html;
  const int32_t kind = getFileTypeFromName(fileTypes, url, fileTypeAddress);
  return kind > 0 && kind != dockind::noExtension ? kind : dockind::html;
}

} // namespace mainwin
