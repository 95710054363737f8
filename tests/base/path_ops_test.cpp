// Resolving and normalising paths and URLs, path questions and the StrStore path members.
#include "base/exception.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::u16string text(const StrStore &s) { return std::u16string(s.view()); }

// ---------------------------------------------------------------------------------------------------------------
// resolveRelativePath

struct ResolveCase {
  const char *name;
  const char16_t *base;
  const char16_t *relative;
  int64_t flags;
  int result;
  const char16_t *expected;
};

TEST(PathOps, ResolveRelativePath) {
  const std::vector<ResolveCase> cases = {
      // Windows paths.
      {"parent", u"C:\\site\\docs\\page.htm", u"..\\img\\a.gif", 1 | 4, 0, u"C:\\site\\img\\a.gif"},
      {"above the root", u"C:\\site\\docs\\page.htm", u"..\\..\\..\\a.gif", 1 | 4, -1, u""},
      {"current step", u"C:\\site\\docs\\page.htm", u".\\b.htm", 1 | 4, 0, u"C:\\site\\docs\\b.htm"},
      {"rooted", u"C:\\site\\docs\\page.htm", u"\\img\\a.gif", 1 | 4, 0, u"C:\\img\\a.gif"},
      {"folder base", u"C:\\site\\docs\\", u"b.htm", 1 | 4, 0, u"C:\\site\\docs\\b.htm"},
      {"without document bit", u"C:\\site\\docs", u"b.htm", 1, 0, u"C:\\site\\docs\\b.htm"},
      {"slashes turned", u"C:\\site\\page.htm", u"img/a.gif", 2 | 4 | 8, 0, u"C:\\site\\img\\a.gif"},
      {"network share root", u"\\\\server\\share\\dir\\p.htm", u"..\\..\\..\\x", 1 | 4, -1, u""},
      {"network share", u"\\\\server\\share\\dir\\p.htm", u"..\\x", 1 | 4, 0, u"\\\\server\\share\\x"},
      {"network path on a drive base", u"C:\\site\\p.htm", u"//server/share/x.htm", 1 | 4, 0,
       u"file://server/share/x.htm"},
      {"absolute drive", u"C:\\site\\p.htm", u"D:\\x\\..\\y.htm", 1 | 4, 0, u"D:\\y.htm"},
      {"mode from a drive base", u"C:\\site\\page.htm", u"b.htm", 4 | 128, 0, u"C:\\site\\b.htm"},
      // URLs.
      {"url parent", u"http://h.example/a/b/page.htm", u"../c.htm", 2 | 4, 0, u"http://h.example/a/c.htm"},
      {"url rooted", u"http://h.example/a/b/page.htm", u"/x.htm", 2 | 4, 0, u"http://h.example/x.htm"},
      {"url network path", u"http://h.example/a/b/page.htm", u"//other/y.htm", 2 | 4, 0, u"http://other/y.htm"},
      {"url network path gets a slash", u"https://h.example/a", u"//other", 2 | 4, 0, u"https://other/"},
      {"url above the host", u"http://h.example/a/page.htm", u"../../x.htm", 2 | 4, -1, u""},
      {"url fragment keeps the document", u"http://h.example/a/page.htm", u"#top", 2 | 4 | 32, 0,
       u"http://h.example/a/page.htm#top"},
      {"url fragment on a folder", u"http://h.example/a/", u"#top", 2 | 4 | 32, 0, u"http://h.example/a/#top"},
      {"url fragment without bit 32", u"http://h.example/a/page.htm", u"#top", 2 | 4, 0,
       u"http://h.example/a/#top"},
      {"url query dropped", u"http://h.example/a/p.htm?q=1", u"x.htm", 2 | 4, 0, u"http://h.example/a/x.htm"},
      {"url query kept for a fragment", u"http://h.example/a/p.htm?q=1", u"#f", 2 | 4 | 32, 0,
       u"http://h.example/a/p.htm?q=1#f"},
      {"url relative query", u"http://h.example/a/p.htm", u"x.htm?b=../c", 2 | 4, 0,
       u"http://h.example/a/x.htm?b=../c"},
      {"absolute url normalised", u"http://h.example/a/p.htm", u"http://o.example/a/./b/../c.htm", 2 | 4, 0,
       u"http://o.example/a/c.htm"},
      {"normalising above the host", u"http://h.example/p.htm", u"a/../../x", 2 | 4, -3, u""},
      {"normalising the base above the root", u"/../a/p.htm", u"x", 2 | 4, -3, u""},
      {"mode from a url base", u"http://h.example/a/p.htm", u"b.htm", 4 | 128, 0, u"http://h.example/a/b.htm"},
      {"trimmed", u"  http://h.example/a/p.htm ", u"  b.htm\t", 2 | 4, 0, u"http://h.example/a/b.htm"},
      // Local paths of this system.
      {"posix parent", u"/home/ann/site/index.html", u"../img/a.png", 2 | 4, 0, u"/home/ann/img/a.png"},
      {"posix rooted", u"/home/ann/site/index.html", u"/etc/x", 2 | 4, 0, u"/etc/x"},
      {"posix above the root", u"/home/index.html", u"../../x", 2 | 4, -1, u""},
      // The base itself.
      {"placeholder base", u"[base]", u"x.htm", 2 | 16, 0, u"[base]"},
      {"placeholder base, absolute part", u"[base]", u"http://o.example/", 2 | 16, 0, u"http://o.example/"},
  };
  for (const ResolveCase &c : cases) {
    SCOPED_TRACE(c.name);
    StrStore out(u"old");
    EXPECT_EQ(resolveRelativePath(out, c.base, c.relative, c.flags), c.result);
    EXPECT_EQ(text(out), c.expected);
  }
}

TEST(PathOps, ResolveRequiresAMode) {
  for (int64_t flags : {0, 4, 4 | 32}) {
    StrStore out;
    try {
      resolveRelativePath(out, u"http://h.example/a/p.htm", u"b.htm", flags);
      ADD_FAILURE() << "no exception for flags " << flags;
    } catch (const Exception &e) {
      EXPECT_EQ(e.message(), u"2012121100: flag 1 or 2 is required");
    }
  }
  // The base text is answered before the mode is needed.
  StrStore out;
  EXPECT_EQ(resolveRelativePath(out, u"[base]", u"b.htm", 16), 0);
  EXPECT_EQ(text(out), u"[base]");
  // A null base or relative text reads as empty.
  EXPECT_EQ(resolveRelativePath(out, nullptr, u"http://o.example/x", 2), 0);
  EXPECT_EQ(text(out), u"http://o.example/x");
}

// ---------------------------------------------------------------------------------------------------------------
// normalizePath and removeLastPathSegment

TEST(PathOps, NormalizePath) {
  struct Case {
    const char16_t *input;
    int mode;
    int32_t error;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {u"a/./b/././c", 2, 0, u"a/b/c"},
      {u"a/b/../c", 2, 0, u"a/c"},
      {u"a/b/c/../../d", 2, 0, u"a/d"},
      {u"b/../c", 2, 0, u"c"},
      {u"./a/..", 2, 0, u"./a/.."},            // only dot segments between two separators
      {u"a\\.\\b\\..\\c", 1, 0, u"a\\c"},
      {u"a/./b/../c", 1, 0, u"a/./b/../c"},    // '/' is no separator in mode 1
      {u"/../a", 2, -2, u""},
      {u"a//../b", 2, -2, u""},                // an empty segment
      {u"http://host/../a", 2, -2, u""},       // the host is the root
      {u"http://host/x/../a", 2, 0, u"http://host/a"},
      {u"\\\\server\\..\\a", 1, -2, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::u16string_view(c.input).size()));
    StrStore out(u"old");
    int32_t error = 7;
    normalizePath(out, c.input, c.mode, &error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(text(out), c.expected);
  }
  StrStore same(u"a/./b");
  normalizePath(same, same.c_str(), 2, nullptr);
  EXPECT_EQ(text(same), u"a/b");
  try {
    normalizePath(same, u"a", 4, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.message(), u"2012121102");
  }
}

TEST(PathOps, RemoveLastPathSegment) {
  struct Case {
    const char16_t *input;
    int mode;
    int64_t result;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {u"http://host/a/b", 2, 1, u"http://host/a"},
      {u"http://host/a/", 2, 1, u"http://host"},
      {u"http://host", 2, 0, u"http://host"},
      {u"http://host/", 2, 0, u"http://host"},
      {u"  C:\\a\\b  ", 1, 1, u"C:\\a"},
      {u"C:", 1, 0, u"C:"},
      {u"\\\\server\\share", 1, 1, u"\\\\server"},
      {u"\\\\server", 1, 0, u"\\\\server"},
      {u"/home", 2, 1, u""},
      {u"", 2, 0, u""},
      {u"/", 2, 0, u""},
      {u"a/b", 3, 0, u"a/b"}, // bit 1 wins: '\' separates
      {u"a/b", 4, -1, u"a/b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::u16string_view(c.input).size()));
    StrStore s(c.input);
    EXPECT_EQ(s.removeLastPathSegment(c.mode), c.result);
    EXPECT_EQ(text(s), c.expected);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Questions on path texts

TEST(PathOps, PathQuestions) {
  EXPECT_TRUE(hasSchemeOrDrive(u"http://x"));
  EXPECT_TRUE(hasSchemeOrDrive(u"  C:\\x"));
  EXPECT_TRUE(hasSchemeOrDrive(u"mailto:ann@example.org"));
  EXPECT_FALSE(hasSchemeOrDrive(u"a/b:c"));
  EXPECT_FALSE(hasSchemeOrDrive(u"..\\x:y"));
  EXPECT_FALSE(hasSchemeOrDrive(u"page.htm"));
  EXPECT_FALSE(hasSchemeOrDrive(nullptr));

  EXPECT_TRUE(hasDriveLetter(u"C:\\x", 1));
  EXPECT_FALSE(hasDriveLetter(u"C:x", 1));
  EXPECT_TRUE(hasDriveLetter(u"C:x", 2));
  EXPECT_FALSE(hasDriveLetter(u"C:\\x", 4));
  EXPECT_FALSE(hasDriveLetter(u"1:\\x", 1));
  EXPECT_FALSE(hasDriveLetter(nullptr, 1));

  EXPECT_TRUE(isAbsoluteWindowsPath(u"C:\\site\\a.htm"));
  EXPECT_TRUE(isAbsoluteWindowsPath(u"\\\\server\\share\\a.htm"));
  EXPECT_FALSE(isAbsoluteWindowsPath(u"C:\\site\\"));
  EXPECT_FALSE(isAbsoluteWindowsPath(u"C:\\site\\?x"));
  EXPECT_TRUE(isAbsoluteWindowsPath(u"C:\\site?x\\"));
  EXPECT_FALSE(isAbsoluteWindowsPath(u"site\\a.htm"));
  EXPECT_FALSE(isAbsoluteWindowsPath(u""));
  EXPECT_FALSE(isAbsoluteWindowsPath(nullptr));

  EXPECT_TRUE(endsWithBackslash(u"a\\"));
  EXPECT_TRUE(endsWithBackslash(u"a\\?b\\c"));
  EXPECT_FALSE(endsWithBackslash(u"a\\b?c\\"));
  EXPECT_FALSE(endsWithBackslash(u"?\\"));
  EXPECT_FALSE(endsWithBackslash(u""));

  EXPECT_TRUE(isKnownSchemeUrl(u"HTTP://x", 0));
  EXPECT_FALSE(isKnownSchemeUrl(u"https://x", 0));
  EXPECT_TRUE(isKnownSchemeUrl(u"Telnet:host", 1));
  EXPECT_TRUE(isKnownSchemeUrl(u"gopher:host", 1));
  EXPECT_FALSE(isKnownSchemeUrl(u"file:///x", 1));

  EXPECT_EQ(extensionStart(StrStore(u"C:\\a.b\\page.htm")), 12);
  EXPECT_EQ(extensionStart(StrStore(u"C:\\a.b\\page")), 0);
  EXPECT_EQ(extensionStart(StrStore(u"x.tar.gz")), 6);
  EXPECT_EQ(extensionStart(StrStore(u"")), 0);

  char16_t path[] = u"C:\\a\\b.htm";
  EXPECT_TRUE(cutAtLastBackslash(path, 0));
  EXPECT_EQ(std::u16string(path), u"C:\\a\\");
  EXPECT_TRUE(cutAtLastBackslash(path, 1));
  EXPECT_EQ(std::u16string(path), u"C:\\a");
  char16_t plain[] = u"b.htm";
  EXPECT_FALSE(cutAtLastBackslash(plain, 1));
  EXPECT_FALSE(cutAtLastBackslash(nullptr, 1));
  StrStore s(u"C:\\a\\b.htm");
  EXPECT_TRUE(s.cutAtLastBackslash(1));
  EXPECT_EQ(text(s), u"C:\\a");
  EXPECT_EQ(s.length, 4u);
}

// ---------------------------------------------------------------------------------------------------------------
// File addresses

TEST(PathOps, FileUrls) {
  StrStore s(u"C:\\my site\\a.htm");
  s.toFileUrl();
  EXPECT_EQ(text(s), u"file:///C:/my site/a.htm");
  s.clear();
  EXPECT_EQ(text(s.toFileUrl()), u"file:///");
  s.setString(u"/home/ann/a b.htm"); // a local path gets its proper address
  EXPECT_EQ(text(s.toFileUrl()), u"file:///home/ann/a%20b.htm");

  struct Case {
    const char16_t *input;
    bool result;
    const char16_t *expected;
  };
  const std::vector<Case> cases = {
      {u"file:///C:/site/a.htm", true, u"C:\\site\\a.htm"},
      {u"FILE:/C:/a", true, u"C:\\a"},
      {u"file://server/share/a.htm", true, u"server\\share\\a.htm"}, // no leading backslashes
      {u"file:///home/ann/a%20b.htm", true, u"/home/ann/a b.htm"},
      {u"file:x", false, u"file:x"},
      {u"http://x/", false, u"http://x/"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.input, c.input + std::u16string_view(c.input).size()));
    StrStore t(c.input);
    EXPECT_EQ(t.fileUrlToPath(), c.result);
    EXPECT_EQ(text(t), c.expected);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Taking paths and URLs apart

TEST(PathOps, TakingApart) {
  StrStore s(u"old");
  EXPECT_TRUE(s.setToFileName(u"http://h/a/b.htm", true));
  EXPECT_EQ(text(s), u"b.htm");
  EXPECT_TRUE(s.setToFileName(u"C:\\a\\b.htm", false));
  EXPECT_EQ(text(s), u"b.htm");
  EXPECT_TRUE(s.setToFileName(u"C:b.htm", false));
  EXPECT_EQ(text(s), u"b.htm");
  EXPECT_FALSE(s.setToFileName(u"a/b.htm", false)); // '/' does not count in file mode
  EXPECT_EQ(text(s), u"a/b.htm");
  EXPECT_FALSE(s.setToFileName(u"b.htm", true));
  EXPECT_EQ(text(s), u"b.htm");
  EXPECT_FALSE(s.setToFileName(nullptr, true));
  EXPECT_EQ(text(s), u"");
  s.setString(u"x/y");
  EXPECT_TRUE(s.setToFileName(s.c_str(), true)); // its own text
  EXPECT_EQ(text(s), u"y");

  struct FtpCase {
    const char16_t *url;
    int flags;
    const char16_t *expected;
  };
  const std::vector<FtpCase> ftp = {
      {u"ftp://user:pw@files.example:21/pub/a.zip", 1, u"files.example"},
      {u"FTP://files.example/pub/a.zip", 1, u"files.example"},
      {u"files.example/pub", 1, u"files.example"},
      {u"ftp://files.example/pub/a.zip", 32, u"a.zip"},
      {u"a.zip", 32, u""},
      {u"ftp://files.example/pub/a.zip", 16, u"files.example/pub"},
      {u"ftp://files.example", 16, u""},
      {u"files.example/pub", 16, u""},
      {u"ftp://files.example/pub", 0, u""},
  };
  for (const FtpCase &c : ftp) {
    StrStore part(u"old");
    EXPECT_EQ(text(part.setFtpPart(c.url, c.flags)), c.expected);
  }

  StrStore host(u"old");
  EXPECT_EQ(text(host.setGopherHost(u"Gopher://gopher.example:70/1", 1)), u"gopher.example");
  EXPECT_EQ(text(host.setMmsHost(u"mms://media.example/stream", 1)), u"media.example");
  EXPECT_EQ(text(host.setRtspHost(u"rtsp.example/x", 1)), u"rtsp.example");
  EXPECT_EQ(text(host.setTelnetHost(u"telnet://bbs.example:23", 1)), u"bbs.example");
  EXPECT_EQ(text(host.setTelnetHost(u"telnet://bbs.example:23", 0)), u"");

  EXPECT_EQ(text(s.setStringCutAtQuery(u"a.htm?x=1?y")), u"a.htm");
  EXPECT_EQ(text(s.setStringCutAtQuery(nullptr)), u"");

  struct QueryCase {
    const char16_t *input;
    bool result;
    const char16_t *expected;
  };
  for (const QueryCase &c : std::vector<QueryCase>{{u"http://h/a.htm?x=1", true, u"http://h/a.htm"},
                                                   {u"http://h/a?x=/y", false, u"http://h/a?x=/y"},
                                                   {u"a.htm?x", true, u"a.htm"},
                                                   {u"a.htm", false, u"a.htm"}}) {
    StrStore t(c.input);
    EXPECT_EQ(t.removeQuery(), c.result);
    EXPECT_EQ(text(t), c.expected);
  }

  StrStore e(u"C:\\site\\page");
  EXPECT_TRUE(e.setDefaultExtension(u".htm"));
  EXPECT_EQ(text(e), u"C:\\site\\page.htm");
  EXPECT_FALSE(e.setDefaultExtension(u".htm"));
  e.setString(u"C:\\a.b\\page");
  EXPECT_TRUE(e.setDefaultExtension(u".htm"));
  e.setString(u"dir.x/page"); // only '\' separates segments here
  EXPECT_FALSE(e.setDefaultExtension(u".htm"));
  e.clear();
  EXPECT_FALSE(e.setDefaultExtension(u".htm"));
  EXPECT_EQ(text(e), u"");
}

// ---------------------------------------------------------------------------------------------------------------
// Full paths

TEST(PathOps, MakeFullPath) {
  std::string folder = testenv::freshDir("full-path");
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(folder.c_str()), 0);
  char current[4096];
  ASSERT_NE(getcwd(current, sizeof current), nullptr);
  std::u16string base = u16::fromUtf8(current);

  StrStore s(u"docs/../a.htm");
  EXPECT_TRUE(s.makeFullPath());
  EXPECT_EQ(text(s), base + u"/a.htm");
  EXPECT_FALSE(s.makeFullPath()); // already full
  StrStore url(u"HTTP://example.org/a/../b");
  EXPECT_FALSE(url.makeFullPath());
  EXPECT_EQ(text(url), u"HTTP://example.org/a/../b");

  testenv::writeFile(folder + "/tool.cfg", "x");
  StrStore found(u"tool.cfg");
  EXPECT_TRUE(found.searchPathFile());
  EXPECT_EQ(text(found), base + u"/tool.cfg");
  StrStore missing(u"no-such-file.cfg");
  EXPECT_FALSE(missing.searchPathFile());
  EXPECT_EQ(text(missing), u"no-such-file.cfg");

  ASSERT_EQ(chdir(saved), 0);
}

} // namespace
