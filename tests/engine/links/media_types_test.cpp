// The media-type judgement of links, as a table of (link text, use, content type) and the finding; and the syntax
// notes of file: URLs, which the link set never sees whole (it cuts a link's fragment when it adds it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/string_array.h"
#include "engine/api/link_check_context.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/links/local_checks.h"
#include "engine/links/media_types.h"
#include "platform/text.h"

namespace {

TEST(MediaTypes, FindingsByUseTypeAndExtension) {
  struct Case {
    const char16_t *link;
    int32_t useFlags;
    uint32_t flags;
    const char16_t *type;
    // The letter of the finding, or 0 when the type is accepted; with 0 the test does not ask for
    // a note.
    char findingCase;
    int32_t outcome;
    const char16_t *status; // null: the caller's stays
    // Searched for as a substring, so a row may give just the end of a long note, as the first
    // s.css row does.
    const char16_t *notePart;
  };
  const uint32_t script = LinkClass::expectScript, css = LinkClass::expectStyleSheet;
  const std::vector<Case> cases = {
      {u"http://h.test/app.js", 0, script, u"text/plain", 'B', 2, u"Bad Media Type",
       u"Expected a JavaScript media type like \"text/javascript\" but got \"text/plain\" instead (link was used as a "
       u"JavaScript source)."},
      {u"http://h.test/app.js", 0, script, u"text/javascript; charset=utf-8", 0, 0, nullptr, u""},
      {u"http://h.test/x.js", 0, 0, u"application/octet-stream", 'J', 1, u"Check Media Type",
       u"Expected a JavaScript media type like \"text/javascript\" but got \"application/octet-stream\" instead."},
      {u"http://h.test/f.woff2", 0, 0, u"application/octet-stream", 'L', 1, u"Check Media Type",
       u"Expected media type "},
      {u"http://h.test/p.jpg", 0, 0, u"image/jpg", 'D', 2, u"Bad Media Type", u"image/jpg"},
      {u"http://h.test/data", 0, 0, u"text/json", 'G', 1, u"Unofficial Media Type", u"text/json"},
      {u"http://h.test/s", 0, 0, u"application/javascript", 'H', 1, nullptr, u""},
      {u"http://h.test/site.manifest", 1, 0, u"text/plain", 'A', 2, u"Bad Media Type",
       u"Expected media type \"text/cache-manifest\" but got \"text/plain\" instead."},
      {u"http://h.test/s.css", 0, css, u"text/plain", 'C', 2, u"Bad Media Type",
       u"(link was specified to contain CSS)."},
      {u"http://h.test/s.css", 0, css, u"text/css", 0, 0, nullptr, u""},
      // No '.' in the last segment: the extension comes from the host name, which is no listed extension.
      {u"http://example.com/page", 0, 0, u"text/html", 0, 0, nullptr, u""},
      {u"http://h.test/page.html", 0, 0, u"text/html", 0, 0, nullptr, u""},
      {u"http://h.test/logo.png", 0, 0, u"image/gif", 'K', 1, u"Check Media Type",
       u"Expected media type \"image/png\" but got \"image/gif\" instead."},
  };
  for (const Case &c : cases) {
    // All rows share the same expectations, so the trace is what tells which row failed.
    SCOPED_TRACE(u16::toUtf8(c.link) + " " + u16::toUtf8(c.type));
    const mediatype::Judgement judgement = mediatype::judgeMediaType(c.link, c.useFlags, c.flags, c.type);
    EXPECT_EQ(judgement.findingCase, c.findingCase);
    EXPECT_EQ(judgement.outcome, c.outcome);
    // A std::u16string cannot be built from a null pointer, so null becomes "(kept)" on both sides
    // and matches a null in the table.
    EXPECT_EQ(std::u16string(judgement.statusText ? judgement.statusText : u"(kept)"),
              std::u16string(c.status ? c.status : u"(kept)"));
    EXPECT_NE(judgement.note.view().find(c.notePart), std::u16string_view::npos) << u16::toUtf8(judgement.note.view());
    if (c.findingCase) {
      EXPECT_FALSE(judgement.note.isEmpty());
    }
  }
}

// The outcome is 1 before the call and 1 after finding J, so it cannot show whether anything was
// found; the status pointer and the comment do.
TEST(MediaTypes, TheNoteGoesInFrontOfTheComment) {
  LinksArrayControlClass set;
  LinkClass link;
  link.SetString_NoCS(u"http://h.test/x.js", 0);
  link.comment = u"Earlier.";
  int32_t outcome = 1;
  const char16_t *status = nullptr;
  mediatype::checkMediaType(set, link, u"application/octet-stream", outcome, status);
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(std::u16string(status), u"Check Media Type");
  // " Earlier." is 9 characters long, the separating space included. Had nothing been put in
  // front, the comment would have 8, the start position would wrap around and substr would throw.
  EXPECT_EQ(link.comment.substr(link.comment.size() - 9), u" Earlier.");
  // Nothing found: nothing changes.
  outcome = 1;
  // The first call left its text here; without the reset the null check below would fail although
  // the second call changed nothing.
  status = nullptr;
  mediatype::checkMediaType(set, link, u"text/javascript", outcome, status);
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(status, nullptr);
}

TEST(FileUrls, SyntaxNotesAndWhatIsChecked) {
  struct Case {
    const char16_t *url;
    int32_t kind;
    const char16_t *status;
    const char16_t *comment;
  };
  const std::vector<Case> cases = {
      {u"file://C|/x.html", 23, u"Bad Format", u"Vertical bar incorrectly used in place of colon?"},
      {u"file:///C:\\dir\\x.html", 23, u"Bad Format", u"Use forward slashes (not backslashes) to delimit paths."},
      {u"file:///a#b.html#top", 23, u"Bad Format",
       u"The '#' character should be percent-encoded (%23) when it's part of the filename."},
      {u"file:/x.html", 23, u"Bad Format", u"Does not start correctly with file://"},
      {u"file:///a#b.html", 23, u"File Not Found", u"File: /a"},
      {u"file:///no-such-folder-here/", 9, u"Directory Not Found", u""},
      {u"file:///tmp/", 8, u"Directory Exists", u""},
      // Addresses of another host or of a drive name no file here (and no name in the current folder).
      {u"file://files.invalid/share/x.html", 23, u"File Not Found",
       u"The address names no file on this computer (only file:/// addresses do)."},
      {u"file:///C:/dir/x.html", 23, u"File Not Found",
       u"The address names no file on this computer (only file:/// addresses do)."},
  };
  LinksArrayControlClass set;
  LinkCheckRunContext context;
  context.worker = &set;
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.url));
    // A new link for each row keeps the comment and the checked flag of one row out of the next.
    // The address goes to the check as an argument and is not stored in the link first.
    LinkClass link;
    localcheck::checkFileUrl(link, c.url, context);
    EXPECT_EQ(link.statusKind, c.kind);
    EXPECT_EQ(*link.statusText, c.status);
    EXPECT_EQ(link.comment, c.comment);
    // Holds for addresses with a syntax error too: a link that failed still counts as checked.
    EXPECT_TRUE(link.has(LinkClass::checked));
  }
}

} // namespace
