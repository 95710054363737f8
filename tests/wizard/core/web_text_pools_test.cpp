// The web requests' pooled texts: equal user agents, charsets and media types of many requests share one pooled
// copy, which outlives the requests that pointed to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/kz_node.h"
#include "wizard/core/web_request.h"
#include "wizard/core/web_text_pools.h"

namespace {

TEST(WebTextPools, RequestsWithEqualTextsShareOnePooledCopy) {
  WebRequestSettings first, second, other;
  first.userAgent.setString(u"Shared/1.0");
  second.userAgent.setString(std::u16string(u"Shared/1.0").c_str()); // equal text from another buffer
  other.userAgent.setString(u"Other/2.0");
  EXPECT_EQ(first.userAgent.entry(), second.userAgent.entry());
  EXPECT_NE(first.userAgent.entry(), other.userAgent.entry());
  EXPECT_EQ(second.userAgent.view(), u"Shared/1.0");

  // A copy, a followed link's request and a request read from a target list share it as well.
  const std::unique_ptr<WebRequestSettings> copied = first.copy();
  WebRequestSettings child;
  child.inheritFrom(&first, WebRequestSettings::inheritAgent);
  KZNodeClass fiec;
  fiec.setElementName(StrStore(u"fiec"));
  fiec.setAttribute(u"url", u"http://127.0.0.1/", 1);
  fiec.setAttribute(u"useragent", u"Shared/1.0", 1);
  WebRequestSettings read;
  ASSERT_TRUE(read.readFromNode(fiec));
  for (const WebRequestSettings *request : {copied.get(), &child, &read})
    EXPECT_EQ(request->userAgent.entry(), first.userAgent.entry());

  // The response's media type and charset are pooled in the same way, each in its own pool.
  first.setContentType(u"text/html; charset=utf-8");
  second.setContentType(u" text/html ;charset=\"utf-8\"");
  EXPECT_EQ(first.mediaType().entry(), second.mediaType().entry());
  EXPECT_EQ(first.charset().entry(), second.charset().entry());
  EXPECT_EQ(first.contentType().view(), u"text/html; charset=utf-8");
}

TEST(WebTextPools, PooledTextsOutliveTheRequests) {
  const std::u16string *agent = nullptr;
  const std::u16string *mediaType = nullptr;
  {
    std::vector<std::unique_ptr<WebRequestSettings>> targets;
    for (int i = 0; i < 100; ++i) {
      auto request = std::make_unique<WebRequestSettings>();
      request->userAgent.setString(u"Outliving/3.1");
      request->setContentType(u"application/x-outliving");
      targets.push_back(std::move(request));
    }
    agent = targets.front()->userAgent.entry();
    mediaType = targets.front()->mediaType().entry();
    for (const auto &request : targets) EXPECT_EQ(request->userAgent.entry(), agent);
  }
  const size_t agents = WebTextPools::count(WebTextKind::agent);
  EXPECT_EQ(*agent, u"Outliving/3.1");
  EXPECT_EQ(*mediaType, u"application/x-outliving");
  WebRequestSettings later;
  later.userAgent.setString(u"Outliving/3.1");
  EXPECT_EQ(later.userAgent.entry(), agent);
  EXPECT_EQ(WebTextPools::count(WebTextKind::agent), agents);
}

TEST(WebTextPools, ContentTypeGivesMediaTypeAndCharset) {
  struct Case {
    const char16_t *contentType, *mediaType, *charset;
  };
  const Case cases[] = {
      {u"text/html", u"text/html", u""},
      {u"text/html; charset=ISO-8859-1", u"text/html", u"ISO-8859-1"},
      {u"\ttext/css\t;\tcharset=\"utf-8\"\t", u"text/css", u"utf-8"},
      {u"text/plain; format=flowed; Charset=windows-1252", u"text/plain", u"windows-1252"},
      {u"application/json;charsets=x", u"application/json", u""},
      {u"", u"", u""},
  };
  for (const Case &c : cases) {
    WebRequestSettings request;
    request.setContentType(c.contentType);
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(request.mediaType().view(), c.mediaType);
    EXPECT_EQ(request.charset().view(), c.charset);
    request.resetResponse();
    EXPECT_TRUE(request.mediaType().isEmpty());
    EXPECT_TRUE(request.charset().isEmpty());
    EXPECT_TRUE(request.contentType().isEmpty());
  }
}

} // namespace
