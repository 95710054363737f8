// data: URIs, step by step: the first error found ends the check.
#include "engine/links/data_uri.h"

#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "base/charsets.h"
#include "base/encoding_check.h"
#include "base/error_info.h"
#include "base/memory_stream.h"
#include "base/text_encodings.h"
#include "base/url_record.h"
#include "engine/links/image_info.h"
#include "engine/links/link_class.h"
#include "engine/links/link_results.h"
#include "engine/links/link_set.h"
#include "engine/links/media_types.h"
#include "engine/values/encoding_names.h"
#include "engine/values/mime_types.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

namespace datauri {

namespace {

// Begins with a space and has no full stop, because failSyntax puts it between the lead and the
// closing ".".
constexpr const char16_t *syntaxReminder =
    u" (expected syntax is data:[<mediatype>][;charset=<charset>][;base64],<data>)";

// Sets the verdict only; a media type or image size already stored in the result stays. The status
// is kept as a bare pointer, so it must be constant text.
void fail(DataUriResult &result, const char16_t *status, const StrStore &comment) {
  result.kind = 23;
  result.status = status;
  result.comment = comment;
}

void failWith(DataUriResult &result, const char16_t *status, const char16_t *comment) {
  fail(result, status, StrStore(comment));
}

// lead, the reminder unless short, then ".".
void failSyntax(DataUriResult &result, uint32_t options, const char16_t *lead) {
  StrStore comment(lead);
  if (!(options & shortMessages)) comment.appendText(syntaxReminder);
  comment.appendText(u".");
  fail(result, u"Bad Format", comment);
}

// The sentence after a failed check: lead, ": " and the first problem when there is one, then a full stop unless
// the text already ends with one.
StrStore sentenceWithProblem(const char16_t *lead, const ErrorInfo *errors) {
  // Errors may be null or empty; the sentence is then just the lead and a full stop. A problem
  // text that brings its own full stop does not get a second one.
  StrStore out(lead);
  StrStore problem;
  if (errors && errors->hasError()) errors->getText(problem);
  if (!problem.isEmpty()) out.appendText(u": ").appendStore(problem);
  if (out.view().empty() || out.view().back() != u'.') out.appendText(u".");
  return out;
}

void checkImage(DataUriResult &result, const std::u16string &mediaType, const unsigned char *bytes, uint64_t size) {
  ImageInfo image;
  image.expectedFormatByMediaType = static_cast<uint8_t>(values::classifyImageMediaType(mediaType.c_str()));
  unsigned char header[ImageHeader::capacity] = {};
  // At most the header buffer's capacity is copied; shorter data leaves the rest of the buffer
  // zero.
  const size_t count = size < sizeof header ? static_cast<size_t>(size) : sizeof header;
  for (size_t i = 0; i < count; ++i) header[i] = bytes[i];
  // Data shorter than a full header is not parsed at all, so sized stays false and no pixel size
  // is reported.
  result.sized = size >= sizeof header && image.readHeader(nullptr, header, sizeof header);
  if (result.sized) {
    result.width = image.probe.width;
    result.height = image.probe.height;
  }
  // A mismatch between the format found and the declared type changes the verdict but does not
  // return, since the comment should describe the image in either case.
  if (ImageInfo::mismatch(image.detectedFormat(), image.expectedFormatByMediaType)) {
    result.kind = 23;
    result.status = u"Bad Media Type";
  }
  image.describe(result.comment);
}

} // namespace

void checkDataUri(DataUriResult &result, std::u16string_view text, int32_t useFlags, uint32_t linkFlags,
                  uint32_t options) {
  // Clears what an earlier check left, so a record can be used again.
  result = DataUriResult();
  if (!beginsNoCase(text, u"data:")) {
    StrStore comment(u"Data URI does not start with 'data:'");
    if (!(options & shortMessages)) comment.appendText(syntaxReminder);
    comment.appendText(u".");
    return fail(result, u"Bad Format", comment);
  }
  // 5 is the length of "data:". In "data:image/png;base64,AAAA" the scan stops at 14, the first
  // ';', which makes the media type "image/png". Without a ',' or ';' it runs to the end of the
  // text.
  size_t at = 5;
  while (at < text.size() && text[at] != u',' && text[at] != u';') ++at;
  result.mediaType.assign(text.substr(5, at - 5));
  // -1 means that no charset was declared, which later switches off the check of the decoded text.
  int32_t codePage = -1;
  if (!result.mediaType.empty()) {
    mediatype::Judgement judgement = mediatype::judgeMediaType(text, useFlags, linkFlags, result.mediaType);
    // The note stays as the comment of a good result too, unless a later failure replaces it.
    if (judgement.findingCase) result.comment = judgement.note;
    if (judgement.outcome == 2) {
      result.kind = 25;
      result.status = judgement.statusText ? judgement.statusText : u"Bad Media Type";
      return;
    }
    // A charset is looked for only after a media type, so "data:;charset=utf-8,x" is reported
    // below as a semicolon not followed by 'base64'.
    if (text.size() - at >= 9 && beginsNoCase(text.substr(at), u";charset=")) {
      // 9 is the length of ";charset=". In "data:text/plain;charset=utf-8,x" at is 15, the name
      // runs from 24 to 29, and at moves to the comma at 29.
      size_t end = at + 9;
      while (end < text.size() && text[end] != u',' && text[end] != u';') ++end;
      const std::u16string charset(text.substr(at + 9, end - at - 9));
      at = end;
      if (charset.empty())
        return failWith(result, u"Missing charset", u"Missing character set parameter after \"charset=\".");
      if (values::isKnownEncodingName(charset)) {
        codePage = codePageFromCharsetName(charset.c_str());
      } else if (u16::compareNoCase(charset.c_str(), u"utf8") == 0) {
        return failWith(result, u"Bad charset", u"Use \"utf-8\" instead of \"utf8\".");
      } else {
        StrStore comment(u"Charset \"");
        comment.appendUnicodeString(charset).appendText(u"\" not recognized.");
        return fail(result, u"Bad charset", comment);
      }
    }
  }
  bool base64 = false;
  if (at < text.size() && text[at] == u';') {
    // Unlike the scheme and ";charset=", the marker is compared with its case, so ";BASE64," is a
    // syntax error. Skipping its 7 characters leaves at on the comma.
    if (text.substr(at).substr(0, 7) == u";base64" && at + 7 < text.size() && text[at + 7] == u',') {
      base64 = true;
      at += 7;
    } else if (text.substr(at).substr(0, 7) == u";base64") {
      return failSyntax(result, options, u"Missing comma (',') before <data> part");
    } else if (result.mediaType.empty()) {
      return failSyntax(result, options, u"Found semicolon (';') not followed by 'base64'");
    } else if (text.substr(at).substr(0, 5) == u";utf8") {
      return failSyntax(result, options, u"Use ';charset=utf-8' instead of ';utf8'");
    } else if (text.substr(at).substr(0, 6) == u";utf-8") {
      return failSyntax(result, options, u"Use ';charset=utf-8' instead of ';utf-8'");
    } else {
      return failSyntax(result, options, u"Found semicolon (';') not followed by 'charset=' or 'base64'");
    }
  }
  // Each branch above has returned or left at on a comma or at the end of the text, so past this
  // test text[at] is the comma and the data starts one further.
  if (at >= text.size()) return failSyntax(result, options, u"Missing comma (',') before <data> part");
  const std::u16string_view data = text.substr(at + 1);
  StrStore dataText(0, data);
  if (dataText.countBadPercentEscapes() > 0)
    return failWith(result, u"Bad Percent-encoding", u"Check the percent-encoding of the data.");
  if (options & checkCharacters) {
    for (size_t i = 0; i < data.size(); ++i) {
      const char16_t c = data[i];
      // A surrogate pair is joined to one code point and its second half skipped: D83D DE00 gives
      // 0x10000 + 0xF400 + 0x200 = 0x1F600. A lone surrogate is judged by its own value.
      uint32_t codePoint = c;
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < data.size() && data[i + 1] >= 0xDC00 && data[i + 1] <= 0xDFFF)
        codePoint = 0x10000 + ((uint32_t{c} - 0xD800) << 10) + (uint32_t{data[++i]} - 0xDC00);
      if ((u16::isAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) || c == u'%' ||
          isUrlCodePoint(codePoint))
        continue;
      StrStore comment;
      if (c == u'<' || c == u'>')
        comment.appendText(u"Illegal character '").appendChar(c).appendText(u"' in scheme data. ");
      comment.appendText(u"Percent-encode characters that require it and remove any line breaks.");
      return fail(result, u"Invalid Character(s)", comment);
    }
  }
  // Data without the base64 marker is done here; its text is not compared with the declared
  // charset.
  if (!base64) return;
  StrStore decoded(0, data);
  if (decoded.urlDecode(0x1d) == 0)
    return failWith(result, u"Bad Percent-encoding",
                    u"Make sure all percent-encoded characters are valid base64 characters.");
  // The error record belongs to this function once the check returns. It is deleted on both paths,
  // and on failure only after the sentence has been built from it.
  ErrorInfo *errors = nullptr;
  const bool valid = decoded.isValidBase64(&errors, 1);
  if (!valid) {
    StrStore comment = sentenceWithProblem(u"Found error in base64 encoding", errors);
    delete errors;
    return fail(result, u"Bad Base64 Encoding", comment);
  }
  delete errors;
  const bool image = beginsNoCase(result.mediaType, u"image/") && values::isValidMimeType(result.mediaType);
  // Decoding is worthwhile only for a declared charset or an image; other valid base64 is already
  // good.
  if (codePage < 0 && !image) return;
  std::string ascii;
  // Whitespace is dropped before decoding.
  for (const char16_t c : decoded.view())
    if (!u16::isSpace(c)) ascii.push_back(static_cast<char>(c));
  uint64_t size = 0;
  // The decoded block is released with std::free, so each way out from here on has to free it.
  unsigned char *bytes = base64Decode(ascii.data(), ascii.size(), &size);
  if (!bytes || size == 0) {
    std::free(bytes);
    return;
  }
  // The image comes first; a charset failure after it overwrites kind, status and comment, but the
  // pixel size stays.
  if (image) checkImage(result, result.mediaType, bytes, size);
  if (codePage >= 0) {
    EncodingCheck check;
    check.data = bytes;
    check.size = size;
    check.codePage = codePage;
    check.flags = EncodingCheck::noHeading;
    if (!reportDocumentEncodingProblem(check)) {
      StrStore lead(u"Found error in ");
      const char16_t *name = charsetNameFromCodePage(codePage);
      lead.appendText(name ? name : u"").appendText(u" encoding (after base64 decode)");
      StrStore comment = sentenceWithProblem(lead.c_str(), check.errors.get());
      std::free(bytes);
      return fail(result, u"Bad UTF-8 Encoding", comment);
    }
  }
  std::free(bytes);
}

void checkDataLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context) {
  LinksArrayControlClass &set = linkSetOf(context);
  int32_t useFlags;
  {
    // The lock is held just to read the flags, so the possibly long check below does not block
    // other users of the link set.
    std::shared_lock<std::shared_mutex> fields(set.linkLock);
    useFlags = link.useFlags;
  }
  DataUriResult result;
  // Options 0: syntax errors carry the reminder, and characters not allowed in a URL are not
  // reported.
  checkDataUri(result, text, useFlags, link.flags.load(), 0);
  {
    std::unique_lock<std::shared_mutex> fields(set.linkLock);
    // An empty media type leaves the link's content type as it was.
    if (!result.mediaType.empty()) link.contentType = pooledText(TextPool::mediaType, result.mediaType);
    if (result.sized) {
      link.imageWidth = static_cast<int64_t>(result.width);
      link.imageHeight = static_cast<int64_t>(result.height);
    }
  }
  setLinkResult(set, link, result.kind, result.status, result.comment.view());
}

} // namespace datauri
