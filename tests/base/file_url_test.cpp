// File addresses: POSIX, drive and UNC paths to "file:" URLs and back, and the StrStore members over them.
#include "base/file_url.h"
#include "base/str_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
  std::u16string path;
  FileUrlResult result;
  std::u16string url;
};

TEST(FileUrl, FromPath) {
  const PathCase cases[] = {
      {u"/home/ann/site/index.html", FileUrlResult::made, u"file:///home/ann/site/index.html"},
      {u"/home/ann/my site/a#1?.html", FileUrlResult::made, u"file:///home/ann/my%20site/a%231%3F.html"},
      {u"/tmp/100%/x", FileUrlResult::made, u"file:///tmp/100%25/x"},
      {u"/tmp/é/😀", FileUrlResult::made, u"file:///tmp/é/😀"}, // non-ASCII text stays readable
      {u"/tmp/a\u0085b", FileUrlResult::made, u"file:///tmp/a%C2%85b"},
      {u"C:\\dir\\f.html", FileUrlResult::made, u"file:///C:/dir/f.html"},
      {u"c:/dir/f.html", FileUrlResult::made, u"file:///c:/dir/f.html"},
      {u"C:", FileUrlResult::made, u"file:///C:"},
      {u"\\\\server\\share\\f.html", FileUrlResult::made, u"file://server/share/f.html"},
      {u"http://example.com/", FileUrlResult::alreadyUrl, u"http://example.com/"},
      {u"file:///x", FileUrlResult::alreadyUrl, u"file:///x"},
      {u"dir\\f.html", FileUrlResult::failed, u""},
      {u"C:dir", FileUrlResult::failed, u""},
      {u"\\\\\\x", FileUrlResult::failed, u""},
      {u"", FileUrlResult::failed, u""},
      {u"/tmp/a\\b", FileUrlResult::made, u"file:///tmp/a%5Cb"}, // a POSIX name may hold a backslash
      {u"/" + std::u16string(2075, u'a'), FileUrlResult::made, u"file:///" + std::u16string(2075, u'a')},
      {u"/" + std::u16string(2076, u'a'), FileUrlResult::failed, u""}, // beyond the conversion buffer
  };
  for (const PathCase &c : cases) {
    SCOPED_TRACE(std::string(c.path.begin(), c.path.begin() + std::min<size_t>(c.path.size(), 40)));
    std::u16string url = u"old";
    EXPECT_EQ(fileUrlFromPath(c.path, url), c.result);
    EXPECT_EQ(url, c.url);
  }
}

struct UrlCase {
  std::u16string url;
  bool ok;
  std::u16string path;
};

TEST(FileUrl, ToPath) {
  const UrlCase cases[] = {
      {u"file:///home/ann/my%20site/a%231.html", true, u"/home/ann/my site/a#1.html"},
      {u"FILE://localhost/home/ann/f.html", true, u"/home/ann/f.html"},
      {u"file:/home/f", true, u"/home/f"},
      {u"file:///home/f.html?q=1#top", true, u"/home/f.html"},
      {u"file:///tmp/%C3%A9", true, u"/tmp/é"},
      {u"file:///C:/dir/f.html", true, u"C:\\dir\\f.html"},
      {u"file:///C|/dir/f.html", true, u"C:\\dir\\f.html"},
      {u"file://C:/dir", true, u"C:\\dir"},
      {u"file:///C:", true, u"C:"},
      {u"file://server/share/f.html", true, u"\\\\server\\share\\f.html"},
      {u"file:///tmp/%zz", true, u"/tmp/%zz"},
      {u"file:///tmp/%FF", false, u""}, // not UTF-8
      {u"file:///tmp/a%00b", false, u""},
      {u"file://localhost", false, u""},
      {u"file:f.html", false, u""},
      {u"http://example.com/", false, u""},
      {u"file", false, u""},
  };
  for (const UrlCase &c : cases) {
    SCOPED_TRACE(std::string(c.url.begin(), c.url.end()));
    std::u16string path = u"old";
    EXPECT_EQ(pathFromFileUrl(c.url, path), c.ok);
    EXPECT_EQ(path, c.path);
  }
}

TEST(FileUrl, RoundTrips) {
  const char16_t *paths[] = {u"/home/ann/a b/c#d%e?.html", u"C:\\My Documents\\ü.htm", u"\\\\srv\\share\\x y",
                             u"/tmp/[x]{y}|z^`\"<>\\"};
  for (const char16_t *path : paths) {
    std::u16string url, back;
    ASSERT_EQ(fileUrlFromPath(path, url), FileUrlResult::made);
    ASSERT_TRUE(pathFromFileUrl(url, back)) << std::string(url.begin(), url.end());
    EXPECT_EQ(back, path);
  }
}

TEST(FileUrl, StrStoreMembers) {
  StrStore text(u"file:///home/ann/a%20b.html");
  EXPECT_TRUE(text.convertFileUrlToPath());
  EXPECT_EQ(text.view(), u"/home/ann/a b.html");
  EXPECT_FALSE(text.convertFileUrlToPath()); // a path is no address: unchanged
  EXPECT_EQ(text.view(), u"/home/ann/a b.html");

  EXPECT_TRUE(text.setFileUrlFromPath(u"/home/ann/a b.html"));
  EXPECT_EQ(text.view(), u"file:///home/ann/a%20b.html");
  EXPECT_TRUE(text.setFileUrlFromPath(u"https://example.com/"));
  EXPECT_EQ(text.view(), u"https://example.com/");
  EXPECT_FALSE(text.setFileUrlFromPath(u"relative.html"));
  EXPECT_EQ(text.view(), u"");
  text.setString(u"x");
  EXPECT_FALSE(text.setFileUrlFromPath(nullptr));
  EXPECT_EQ(text.view(), u"");
}

} // namespace
