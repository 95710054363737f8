// The checks by scheme as the dispatch table holds them, and the data: URL examination of a validation.
#include <mutex>
#include <shared_mutex>
#include <string>

#include "engine/core/document_checkers.h"
#include "engine/links/data_uri.h"
#include "engine/links/dns_checks.h"
#include "engine/links/http_check.h"
#include "engine/links/link_check_area.h"
#include "engine/links/link_check_job.h"
#include "engine/links/link_class.h"
#include "engine/links/link_results.h"
#include "engine/links/link_set.h"
#include "engine/links/local_checks.h"
#include "engine/links/media_types.h"

namespace {

// Connects the link checks to their callers: it examines data: URLs for a validation, judges the
// media type of good HTTP responses, and registers a handler for each scheme. The data:
// examination works on text alone and fills a report, while the response judge reads and updates a
// link in the set under linkLock. Both rely on the same media type rules, but the first counts
// only bad findings and the second also passes on remarks.
class LinkPassesImpl final : public LinkPasses {
public:
  void examineDataUrl(const ValEngine *, std::u16string_view text, uint32_t options, DataUrlReport &report) override {
    uint32_t checkOptions = 0;
    if (options & dataUrlStrict) checkOptions |= datauri::shortMessages;
    if (options & dataUrlForeignDocument) checkOptions |= datauri::checkCharacters;
    datauri::DataUriResult result;
    datauri::checkDataUri(result, text, 0, 0, checkOptions);
    // The media type is reported before any verdict, so the caller receives it for a bad URL too.
    report.mediaType.setStringAndStringLength(result.mediaType.data(), static_cast<int64_t>(result.mediaType.size()));
    if (result.kind == 23 || result.kind == 25) {
      report.verdict = DataUrlReport::Verdict::bad;
      report.detail = result.comment;
      return;
    }
    if ((options & compareMediaType) && !result.mediaType.empty()) {
      // Zero use and link flags mean that no particular use is expected, which leaves the general
      // rules and the extension test.
      mediatype::Judgement judgement = mediatype::judgeMediaType(text, 0, 0, result.mediaType);
      // Outcome 1 is only a remark, so an obsolete or deprecated type still ends as good and its
      // note is dropped.
      if (judgement.outcome == 2) {
        report.verdict = DataUrlReport::Verdict::wrongMediaType;
        report.detail = judgement.note;
        return;
      }
    }
    report.verdict = DataUrlReport::Verdict::good;
  }
};

// A good HTTP response judged by the media type it delivered (the link's content type): 2 when it is wrong for the
// link, else 1; a status text the judgement names replaces the response's.
int32_t judgeDeliveredMediaType(LinkClass &link, std::u16string &statusText, LinkCheckRunContext &context) {
  LinksArrayControlClass &set = linkSetOf(context);
  std::u16string contentType;
  {
    // The inner block releases the shared lock before checkMediaType takes the same lock
    // exclusively; holding it across that call would block the thread on itself. A link without a
    // content type is judged with an empty string.
    std::shared_lock<std::shared_mutex> fields(set.linkLock);
    if (link.contentType) contentType = *link.contentType;
  }
  // 1 is the answer when the judgement finds nothing, since checkMediaType then leaves both
  // variables as they are.
  int32_t outcome = 1;
  const char16_t *status = nullptr;
  mediatype::checkMediaType(set, link, contentType, outcome, status);
  if (status) statusText = status;
  return outcome;
}

} // namespace

LinkPasses *linkPassesArea() {
  // The one instance is created on the first call and lives until the program ends, so callers
  // must not delete the pointer. It has no fields of its own, so calls share no state through it.
  static LinkPassesImpl passes;
  return &passes;
}

void registerLinkSchemeChecks() {
  registerSchemeCheck(LinkScheme::windowsPath, localcheck::checkLocalPath);
  registerSchemeCheck(LinkScheme::dnsOnly, dnscheck::checkDnsOnlyLink);
  registerSchemeCheck(LinkScheme::directory, localcheck::checkDirectoryLink);
  registerSchemeCheck(LinkScheme::mailto, dnscheck::queueEmailCheck);
  registerSchemeCheck(LinkScheme::javascript, localcheck::checkLinkJavaScript);
  registerSchemeCheck(LinkScheme::ftp, dnscheck::checkFtpLink);
  registerSchemeCheck(LinkScheme::mms, dnscheck::checkMmsLink);
  registerSchemeCheck(LinkScheme::rtsp, dnscheck::checkRtspLink);
  registerSchemeCheck(LinkScheme::gopher, dnscheck::checkGopherLink);
  registerSchemeCheck(LinkScheme::telnet, dnscheck::checkTelnetLink);
  registerSchemeCheck(LinkScheme::file, localcheck::checkFileUrl);
  registerSchemeCheck(LinkScheme::data, datauri::checkDataLink);
  registerSchemeCheck(LinkScheme::tel, localcheck::checkTelLink);
  // The judge is registered apart from the schemes because it runs on a response already found
  // good and returns an outcome instead of setting the link's result.
  linkhttp::registerGoodResponseJudge(judgeDeliveredMediaType);
}
