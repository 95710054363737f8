// javascript: links, local files and folders, file: URLs and tel: links.
#include "engine/links/local_checks.h"

#include <mutex>
#include <shared_mutex>

#include "base/str_store.h"
#include "engine/api/link_check_context.h"
#include "engine/links/image_info.h"
#include "engine/links/link_class.h"
#include "engine/links/link_results.h"
#include "engine/links/link_set.h"
#include "engine/values/tel_sms.h"
#include "platform/fs_probe.h"
#include "platform/text.h"

namespace localcheck {

namespace {

// Answers links by text comparison, file system lookups or parsing, and records the outcome as a
// numbered kind with a status text. Path and file: URL links are first reduced to a plain path,
// then meet in checkDirectory or checkLocalFile, which both look the entry up through findEntry.
// The case option of the run context decides whether a differently spelled entry is searched for.
// Link fields written directly here are guarded by the set's linkLock, held only around the
// assignments.
bool caseCheckOn(const LinkCheckRunContext &context) { return (linkOptionWord(context) & linkCaseCheck) != 0; }

// The entry at path; with the case check on, a path missing as written is looked for as stored (stored receives
// it and differs from path).
fs::EntryInfo findEntry(const std::u16string &path, bool caseCheck, std::u16string &stored) {
  // Starting with stored equal to path lets callers detect a case mismatch by comparing the two.
  // They must test the entry's kind first, because a missing entry also leaves them equal.
  stored = path;
  fs::EntryInfo info = fs::entryInfo(path);
  if (info.kind != fs::EntryKind::none || !caseCheck) return info;
  const std::u16string spelled = fs::storedPathName(path);
  if (spelled.empty()) return info;
  stored = spelled;
  // The second lookup describes the entry under its real spelling. For /docs/Readme.txt stored as
  // README.txt, the caller gets that file's size and a stored path that differs from the requested
  // one.
  return fs::entryInfo(spelled);
}

bool endsWithSeparator(const std::u16string &path) {
  return !path.empty() && (path.back() == u'/' || path.back() == u'\\');
}

} // namespace

void checkLinkJavaScript(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  StrStore code(text);
  code.trimLeft();
  if (!beginsNoCase(code.view(), u"javascript:")) return;
  // The prefix "javascript:" is 11 characters long. One closing semicolon goes first, then the
  // white space before it, so "javascript:history.back() ;" is compared as "history.back()".
  std::u16string call(code.view().substr(11));
  if (!call.empty() && call.back() == u';') call.pop_back();
  while (!call.empty() && u16::isSpace(call.back())) call.pop_back();
  static constexpr struct {
    const char16_t *call, *note;
  } calls[] = {
      {u"history.back()", u"Should be history.back(); JavaScript is case sensitive."},
      {u"history.forward()", u"Should be history.forward(); JavaScript is case sensitive."},
      {u"window.print()", u"Should be window.print(); JavaScript is case sensitive."},
  };
  for (const auto &row : calls) {
    // The loose comparison finds the row and the exact one below grades it: "history.back()" gives
    // kind 12, "History.Back()" gives kind 13 with the note. A call that matches no row gets no
    // result from this function.
    if (u16::compareNoCase(call.c_str(), row.call) != 0) continue;
    LinksArrayControlClass &set = linkSetOf(context);
    if (call == row.call) return setLinkStatus(set, link, 12, u"OK");
    return setLinkResult(set, link, 13, u"BAD - Case", row.note);
  }
}

void checkLocalPath(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  // The text is looked up as it stands, with no decoding and no cut at a query, unlike the
  // directory and file: routes.
  checkLocalFile(linkSetOf(context), text, link, context, localPath);
}

void checkDirectoryLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  StrStore path;
  path.setStringCutAtQuery(text);
  checkDirectory(linkSetOf(context), std::u16string(path.view()), link, context);
}

void checkDirectory(LinksArrayControlClass &set, const std::u16string &path, LinkClass &link,
                    LinkCheckRunContext &context) {
  std::u16string stored;
  const fs::EntryInfo info = findEntry(path, caseCheckOn(context), stored);
  // The kind is tested before the spelling, so a missing folder, or a file of that name, is
  // reported as not found and never as a case problem.
  if (info.kind != fs::EntryKind::folder) return setLinkStatus(set, link, 9, u"Directory Not Found");
  if (stored != path) return setLinkStatus(set, link, 9, u"Incorrect Case");
  setLinkStatus(set, link, 8, u"Directory Exists");
}

void checkFileUrl(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  LinksArrayControlClass &set = linkSetOf(context);
  std::u16string url(text);
  if (!beginsNoCase(url, u"file://"))
    return setLinkResult(set, link, 23, u"Bad Format", u"Does not start correctly with file://");
  const size_t fragment = url.rfind(u'#');
  if (fragment != std::u16string::npos) url.resize(fragment);
  const size_t query = url.find(u'?');
  if (query != std::u16string::npos) url.resize(query);
  if (url.find(u'|') != std::u16string::npos)
    return setLinkResult(set, link, 23, u"Bad Format", u"Vertical bar incorrectly used in place of colon?");
  if (url.find(u'\\') != std::u16string::npos)
    return setLinkResult(set, link, 23, u"Bad Format", u"Use forward slashes (not backslashes) to delimit paths.");
  if (url.find(u'#') != std::u16string::npos)
    return setLinkResult(set, link, 23, u"Bad Format",
                         u"The '#' character should be percent-encoded (%23) when it's part of the filename.");
  StrStore path(url);
  if (!path.convertFileUrlToPath()) {
    path = StrStore(url.substr(7));
    path.urlDecode(0);
  }
  const std::u16string local(path.view());
  // Only an absolute path names a file here: an address of another host ("file://server/share/f") or of a drive
  // ("file:///C:/f") is no file of this computer, and is not looked for as a name in the current folder.
  if (local.empty() || local.front() != u'/')
    return setLinkResult(set, link, 23, u"File Not Found",
                         u"The address names no file on this computer (only file:/// addresses do).");
  // A trailing separator asks for a folder, so such a URL ends with kind 8 or 9 and without the
  // "File: " note, not with 22 or 23.
  if (endsWithSeparator(local)) return checkDirectory(set, local, link, context);
  checkLocalFile(set, local, link, context, fileUrl);
}

void checkLocalFile(LinksArrayControlClass &set, const std::u16string &path, LinkClass &link,
                    LinkCheckRunContext &context, int32_t mode) {
  // The bad kind and "File Not Found" are the starting values, so a failed lookup falls through to
  // the common ending, where a file: URL still gets its note.
  const int32_t good = mode == fileUrl ? 22 : 2, bad = mode == fileUrl ? 23 : 3;
  StrStore note;
  int32_t kind = bad;
  const char16_t *status = u"File Not Found";
  std::u16string stored;
  const fs::EntryInfo info = findEntry(path, caseCheckOn(context), stored);
  if (info.kind != fs::EntryKind::none) {
    {
      // The lock covers just this write and is released before the image header is read from disk.
      // The mask keeps the length within 0 to 4294967295.
      std::unique_lock<std::shared_mutex> fields(set.linkLock);
      link.contentLength = static_cast<int64_t>(info.size & 0xFFFFFFFFu);
    }
    kind = stored == path ? good : bad;
    status = stored == path ? u"File Exists" : u"Incorrect Case";
    ImageInfo image;
    // The file is opened by its stored spelling, since the requested one may not exist. A format
    // can be detected without dimensions being read, hence the separate tests of sized.
    const bool sized = readImageInfoFromFile(stored, image);
    if (sized || image.detectedFormat() != 0) {
      // This verdict comes after the case verdict and replaces it: a file with both problems is
      // reported as "Incorrect File Extension".
      if (ImageInfo::mismatch(image.detectedFormat(), image.expectedFormatByExtension)) {
        kind = bad;
        status = u"Incorrect File Extension";
      }
      image.describe(note);
    }
    if (sized) {
      std::unique_lock<std::shared_mutex> fields(set.linkLock);
      link.imageWidth = static_cast<int64_t>(image.probe.width);
      link.imageHeight = static_cast<int64_t>(image.probe.height);
    }
  }
  if (mode == fileUrl) {
    StrStore file(u"File: ");
    file.appendUnicodeString(path);
    note.appendCommaSeparated(file);
  }
  setLinkResult(set, link, kind, status, note.view());
}

void checkTelLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  LinksArrayControlClass &set = linkSetOf(context);
  StrStore value(text);
  value.trim();
  values::TelUriParser parser;
  parser.parse(value);
  StrStore found;
  // Only the most serious group is reported: errors give kind 27 and hide warnings, warnings give
  // 28 and hide notes, and notes accompany the good kind 26. With no finding the note stays empty.
  if (parser.errors.hasError()) {
    parser.errors.getText(found);
    return setLinkResult(set, link, 27, u"Parse Error", found.view());
  }
  if (parser.warnings.hasError()) {
    parser.warnings.getText(found);
    return setLinkResult(set, link, 28, u"Warning", found.view());
  }
  if (parser.notes.hasError()) parser.notes.getText(found);
  setLinkResult(set, link, 26, u"OK", found.view());
}

} // namespace localcheck
