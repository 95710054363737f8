// The stored forms of a web request (the "<FIEC>" text block and the fiec element), read and written by the one
// class that the editor and the Batch Wizard share, and the requests of followed links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_store.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "wizard/core/web_request.h"

namespace {

std::u16string sealed(const char16_t *text) {
  StrStore value(text);
  EXPECT_TRUE(value.scrambleText());
  return std::u16string(value.view());
}

bool readBlock(const std::vector<std::u16string> &lines, WebRequestSettings &out, uint64_t &index) {
  FileStore store;
  for (const std::u16string &line : lines) store.addLineUnits(line, 0);
  index = 0;
  return out.readTextBlock(store, index);
}

TEST(WebRequestForms, TextBlocksByVersion) {
  const std::u16string userSealed = sealed(u"someone"), passwordSealed = sealed(u"pw");
  struct Case {
    std::vector<std::u16string> lines;
    bool read;
    std::u16string user, password;
    bool post;
    std::u16string postText;
  };
  const Case cases[] = {
      // No version and version 1: plain text.
      {{u"<FIEC>", u"URL=http://x/", u"USERNAME=someone", u"PASSWORD=pw", u"FLAGS=1", u"</FIEC>"}, true, u"someone",
       u"pw", false, {}},
      {{u"<FIEC>", u"VERSION=1", u"URL=http://x/", u"USERNAME=plain", u"PASSWORD=text", u"</FIEC>"}, true, u"plain",
       u"text", false, {}},
      // Version 2: protected values open; a plain one is taken as it stands.
      {{u"<FIEC>", u"VERSION=2", u"URL=http://x/", u"USERNAME=" + userSealed, u"PASSWORD=" + passwordSealed,
        u"FLAGS=1", u"</FIEC>"},
       true, u"someone", u"pw", false, {}},
      {{u"<FIEC>", u"VERSION=2", u"URL=http://x/", u"USERNAME=plain", u"</FIEC>"}, true, u"plain", {}, false, {}},
      // The POST data: "(none)" is none, text is sent.
      {{u"<FIEC>", u"URL=http://x/", u"SENDSTREAM=(none)", u"</FIEC>"}, true, {}, {}, false, {}},
      {{u"<FIEC>", u"URL=http://x/", u"SENDSTREAM=a=1", u"</FIEC>"}, true, {}, {}, true, u"a=1"},
      // A block that does not end gives nothing.
      {{u"<FIEC>", u"URL=http://x/", u"USERNAME=someone"}, false, {}, {}, false, {}},
  };
  for (const Case &c : cases) {
    WebRequestSettings request;
    uint64_t index = 0;
    ASSERT_EQ(readBlock(c.lines, request, index), c.read) << std::string(c.lines[1].begin(), c.lines[1].end());
    if (!c.read) continue;
    EXPECT_EQ(index, c.lines.size());
    EXPECT_EQ(request.enteredUrl.view(), u"http://x/");
    EXPECT_EQ(request.userName.view(), c.user);
    EXPECT_EQ(request.password.view(), c.password);
    ASSERT_EQ(request.postData != nullptr, c.post);
    if (c.post) { EXPECT_EQ(request.postData->view(), c.postText); }
  }
}

TEST(WebRequestForms, ElementKeepsSecretsProtectedAndLeavesDefaultsOut) {
  StrStore product;
  GlobalConfigClass::getUserAgentText(product, GlobalConfigClass::agentText);
  struct Case {
    const char16_t *agent;
    bool credentials;
    bool agentWritten, passwordWritten;
  };
  const Case cases[] = {
      {product.c_str(), false, false, false},
      {u"Other/1.0", true, true, true},
      {u"", true, false, true},
  };
  // The sealed text differs at each write: a password as short as two letters turns up in it now and then.
  const char16_t *const secret = u"a-longer-secret";
  for (const Case &c : cases) {
    WebRequestSettings written;
    written.setUrl(StrStore(u"http://x/a"));
    written.userAgent.setString(c.agent);
    written.setUserName(u"someone");
    written.setPassword(secret);
    if (c.credentials) written.flags |= WebRequestSettings::sendCredentials;
    KZNodeClass fiec;
    fiec.setElementName(StrStore(u"fiec"));
    fiec.setAttribute(u"acceptlanguage", u"de", 1); // from an earlier save: now empty, so removed
    written.writeToNode(fiec);
    EXPECT_EQ(fiec.getAttributeValue(u"useragent", 0) != nullptr, c.agentWritten);
    EXPECT_EQ(fiec.getAttributeValue(u"protectedpassword", 0) != nullptr, c.passwordWritten);
    EXPECT_EQ(fiec.getAttributeValue(u"password", 0), nullptr);
    EXPECT_EQ(fiec.getAttributeValue(u"acceptlanguage", 0), nullptr);
    // The user name is kept without the switch too.
    ASSERT_NE(fiec.getAttributeValue(u"username", 0), nullptr);
    const std::u16string stored(fiec.getAttributeValue(u"protectedpassword", 0) ? fiec.getAttributeValue(u"protectedpassword", 0) : u"");
    EXPECT_EQ(stored.find(secret), std::u16string::npos);
    WebRequestSettings read;
    ASSERT_TRUE(read.readFromNode(fiec));
    EXPECT_EQ(read.enteredUrl.view(), u"http://x/a");
    EXPECT_EQ(read.userName.view(), u"someone");
    EXPECT_EQ(read.password.view(), c.passwordWritten ? secret : u"");
    EXPECT_EQ(read.flags, written.flags);
    // The product's agent reads back as the default (empty) agent, which sends it.
    EXPECT_EQ(read.userAgent.view(), c.agentWritten ? std::u16string_view(c.agent) : u"");
  }
}

TEST(WebRequestForms, ElementSendStreamAndOlderNames) {
  KZNodeClass fiec;
  fiec.setElementName(StrStore(u"fiec"));
  fiec.setAttribute(u"url", u"http://x/", 1);
  fiec.setAttribute(u"sendstream", u"", 1);
  fiec.setAttribute(u"agent", u"Older/2", 1);
  fiec.setAttribute(u"password", u"clear", 1);
  WebRequestSettings read;
  ASSERT_TRUE(read.readFromNode(fiec));
  ASSERT_NE(read.postData, nullptr);
  EXPECT_TRUE(read.postData->view().empty()); // a POST with an empty body
  EXPECT_EQ(read.userAgent.view(), u"Older/2");
  EXPECT_EQ(read.password.view(), u"clear");
}

TEST(WebRequestForms, FollowedLinkInheritsFromItsParent) {
  WebRequestSettings parent;
  parent.setUrl(StrStore(u"http://x/start"));
  parent.userAgent.setString(u"Agent/1");
  parent.acceptLanguage.setString(u"de");
  parent.flags |= WebRequestSettings::useHttp10 | WebRequestSettings::cookiesDisabled;
  parent.setUserName(u"u");
  parent.setPassword(u"p");
  WebRequestSettings child;
  child.inheritFrom(&parent, WebRequestSettings::inheritAgent | WebRequestSettings::inheritCredentials |
                                 WebRequestSettings::inheritReferer);
  EXPECT_EQ(child.userAgent.view(), u"Agent/1");
  EXPECT_EQ(child.acceptLanguage.view(), u"de");
  EXPECT_EQ(child.flags & (WebRequestSettings::useHttp10 | WebRequestSettings::cookiesDisabled),
            WebRequestSettings::useHttp10 | WebRequestSettings::cookiesDisabled);
  EXPECT_TRUE(child.usesCredentials());
  EXPECT_EQ(child.password.view(), u"p");
  EXPECT_EQ(child.referer.view(), u"http://x/start");
  // A redirected parent gives its final location.
  parent.flags |= WebRequestSettings::redirected;
  parent.redirectedTo.setString(u"http://x/final");
  child.inheritFrom(&parent, WebRequestSettings::inheritReferer);
  EXPECT_EQ(child.referer.view(), u"http://x/final");
  // Without a parent: the defaults, and no credentials.
  child.inheritFrom(nullptr, WebRequestSettings::inheritAgent | WebRequestSettings::inheritCredentials |
                                 WebRequestSettings::inheritReferer);
  EXPECT_TRUE(child.userAgent.isEmpty());
  EXPECT_FALSE(child.usesCredentials());
  EXPECT_TRUE(child.referer.isEmpty());
}

} // namespace
