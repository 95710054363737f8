// The engine's cookie store.
#include "engine/api/cookie_store.h"

#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace {

std::string cookiesFor(CookieStore &store, const char16_t *address) {
  StrStore out;
  store.getCookies(address, out);
  return u16::toUtf8(out.view());
}

TEST(CookieStoreTest, CookiesGoBackToTheirHostAndPath) {
  CookieStore store;
  store.setCookie(u"session=abc; Path=/", u"http://example.com/login");
  store.setCookie(u"pref = dark ; path=/docs", u"http://example.com/");
  store.setCookie(u"here=1", u"http://example.com/app/page.html"); // path defaults to /app
  struct Case {
    const char16_t *address;
    const char *cookies;
  } cases[] = {
      {u"http://example.com/", "session=abc"},
      {u"http://example.com/docs/a", "pref=dark; session=abc"},
      {u"http://example.com/docsother", "session=abc"},
      {u"http://example.com/app/x", "here=1; session=abc"},
      {u"http://EXAMPLE.com/app", "here=1; session=abc"},
      {u"http://sub.example.com/", ""},  // host-only cookies
      {u"http://other.org/", ""},
      {u"ftp://example.com/", ""},
      {u"not an address", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(cookiesFor(store, c.address), c.cookies) << u16::toUtf8(c.address);
}

TEST(CookieStoreTest, DomainCookiesReachSubdomains) {
  CookieStore store;
  store.setCookie(u"wide=1; Domain=.Example.com", u"https://www.example.com/");
  store.setCookie(u"foreign=1; Domain=other.org", u"https://www.example.com/"); // refused
  EXPECT_EQ(cookiesFor(store, u"http://example.com/"), "wide=1");
  EXPECT_EQ(cookiesFor(store, u"http://a.b.example.com/x"), "wide=1");
  EXPECT_EQ(cookiesFor(store, u"http://badexample.com/"), "");
  EXPECT_EQ(cookiesFor(store, u"http://other.org/"), "");
  EXPECT_EQ(store.size(), 1u);
}

TEST(CookieStoreTest, ReplacingRemovingAndSecureCookies) {
  CookieStore store;
  store.setCookie(u"a=1", u"https://example.com/");
  store.setCookie(u"b=2; Secure", u"https://example.com/");
  store.setCookie(u"a=3", u"https://example.com/"); // replaces, keeps its place
  EXPECT_EQ(cookiesFor(store, u"https://example.com/"), "a=3; b=2");
  EXPECT_EQ(cookiesFor(store, u"http://example.com/"), "a=3");
  store.setCookie(u"a=; Max-Age=0", u"https://example.com/");
  EXPECT_EQ(cookiesFor(store, u"https://example.com/"), "b=2");
  for (const char16_t *bad : {u"novalue", u"=anonymous", u"; a=1", u""}) store.setCookie(bad, u"https://example.com/");
  EXPECT_EQ(store.size(), 1u);
  store.clear();
  EXPECT_EQ(cookiesFor(store, u"https://example.com/"), "");
}

uint64_t g_now = 1000000;
uint64_t fixedTicks() { return g_now; }

TEST(CookieStoreTest, MaxAgeLapses) {
  sysclock::setTickSource(&fixedTicks);
  CookieStore store;
  store.setCookie(u"short=1; Max-Age=10", u"http://example.com/");
  store.setCookie(u"long=1; Max-Age=bogus", u"http://example.com/");
  EXPECT_EQ(cookiesFor(store, u"http://example.com/"), "short=1; long=1");
  g_now += 10000;
  EXPECT_EQ(cookiesFor(store, u"http://example.com/"), "long=1");
  EXPECT_EQ(store.size(), 1u);
  sysclock::setTickSource(nullptr);
}

} // namespace
