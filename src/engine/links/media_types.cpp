// Media types of links: the use of the link first (manifest, script, style sheet), then the judgement of the type
// itself, then the type expected for the link's file extension.
#include "engine/links/media_types.h"

#include <mutex>
#include <shared_mutex>
#include <string>

#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/values/mime_types.h"
#include "platform/text.h"

namespace mediatype {

namespace {

// Compares a delivered media type with what the link's use and file extension call for, and
// returns at the first finding. The core judgeMediaType works on plain values; the overload taking
// a link copies its fields under the shared linkLock and passes them on, and checkMediaType writes
// the finding back. A type that suits its declared use skips the general rules on types but still
// goes through the extension test. Findings from the extension are remarks with outcome 1, never
// bad results.
bool equalsNoCase(std::u16string_view a, const char16_t *b) {
  // The copy supplies the terminating null that c_str() promises and a string_view does not.
  const std::u16string left(a);
  return u16::compareNoCase(left.c_str(), b) == 0;
}

bool isScriptType(std::u16string_view type) {
  for (const char16_t *script : {u"application/javascript", u"application/x-javascript", u"text/javascript"})
    if (equalsNoCase(type, script)) return true;
  return false;
}

void quoted(StrStore &out, std::u16string_view text) {
  out.appendChar(u'"').appendUnicodeString(text).appendChar(u'"');
}

// A note of the form: lead "expected" but got "type" instead, then tail.
void expectedButGot(StrStore &out, const char16_t *lead, std::u16string_view expected, std::u16string_view type,
                    const char16_t *tail) {
  out.appendText(lead);
  quoted(out, expected);
  out.appendText(u" but got ");
  quoted(out, type);
  out.appendText(tail);
}

// Sets the three values of a finding together. The note is filled separately, so each caller must
// add its own sentence.
void found(Judgement &judgement, char findingCase, int32_t outcome, const char16_t *status) {
  judgement.findingCase = findingCase;
  judgement.outcome = outcome;
  judgement.statusText = status;
}

// Step 3: the file extension of the link text.
void judgeExtension(Judgement &judgement, std::u16string_view linkText, std::u16string_view type) {
  StrStore extension;
  extension.getFileExtension(StrStore(0, linkText), 0);
  // Without an extension there is nothing to compare, and the judgement stays empty.
  if (extension.isEmpty()) return;
  // Scripts are tested against the whole accepted group first: a .js link delivered as text/plain
  // gives case J with "text/javascript" as the example. A script type passes on to the general
  // lookup below.
  if (extension.equalsTextNoCase(u"js") && !isScriptType(type)) {
    found(judgement, 'J', 1, u"Check Media Type");
    expectedButGot(judgement.note, u"Expected a JavaScript media type like ", u"text/javascript", type, u" instead.");
    return;
  }
  values::MediaTypeExpectation expectation;
  expectation.extension = extension;
  expectation.mediaType = StrStore(0, type);
  // A mismatch for which the lookup names no expected type is dropped, because the note would have
  // nothing to quote.
  if (values::checkMimeType(expectation) || !expectation.expectedType) return;
  // With listFlag the expected text goes into the note without quotation marks, as it is not one
  // single type; case K quotes it.
  if (expectation.flags & values::MediaTypeExpectation::listFlag) {
    found(judgement, 'L', 1, u"Check Media Type");
    judgement.note.appendText(u"Expected media type ").appendText(expectation.expectedType);
    judgement.note.appendText(u" but got ");
    quoted(judgement.note, type);
    judgement.note.appendText(u" instead.");
    return;
  }
  found(judgement, 'K', 1, u"Check Media Type");
  expectedButGot(judgement.note, u"Expected media type ", expectation.expectedType, type, u" instead.");
}

} // namespace

Judgement judgeMediaType(std::u16string_view linkText, int32_t useFlags, uint32_t linkFlags,
                         std::u16string_view contentType) {
  Judgement judgement;
  // find gives npos when there is no ';', and min turns that into the full length. "text/css ;
  // charset=utf-8" is cut to "text/css " and trimmed to "text/css"; an empty value stays empty.
  StrStore typeText(0, contentType.substr(0, std::min(contentType.find(u';'), contentType.size())));
  typeText.trim();
  const std::u16string type(typeText.view());
  // The uses are tried in order and exclude one another: a manifest link is not tested as a script
  // or style sheet even if linkFlags says so. A wrong type for the use is bad (outcome 2) and ends
  // the judgement.
  if (useFlags & 1) {
    if (!equalsNoCase(type, u"text/cache-manifest")) {
      found(judgement, 'A', 2, u"Bad Media Type");
      expectedButGot(judgement.note, u"Expected media type ", u"text/cache-manifest", type, u" instead.");
      return judgement;
    }
  } else if (linkFlags & LinkClass::expectScript) {
    if (!isScriptType(type)) {
      found(judgement, 'B', 2, u"Bad Media Type");
      expectedButGot(judgement.note, u"Expected a JavaScript media type like ", u"text/javascript", type,
                     u" instead (link was used as a JavaScript source).");
      return judgement;
    }
  } else if (linkFlags & LinkClass::expectStyleSheet) {
    if (!equalsNoCase(type, u"text/css")) {
      found(judgement, 'C', 2, u"Bad Media Type");
      expectedButGot(judgement.note, u"Expected a CSS media type like ", u"text/css", type,
                     u" instead (link was specified to contain CSS).");
      return judgement;
    }
  } else {
    using Flags = values::MediaTypeInfo;
    // Row order is priority, because the loop stops at the first row sharing a bit with
    // info.flags: a type marked both incorrect and deprecated is case D, not F. The row for case H
    // names no status, so the caller's text is kept and only the note tells of the problem.
    static constexpr struct {
      uint32_t flags;
      char findingCase;
      int32_t outcome;
      const char16_t *status;
    } rules[] = {
        {Flags::incorrect, 'D', 2, u"Bad Media Type"},
        {Flags::obsolete, 'E', 1, u"Obsolete Media Type"},
        {Flags::deprecated, 'F', 1, u"Deprecated Media Type"},
        {Flags::unofficial, 'G', 1, u"Unofficial Media Type"},
        {Flags::htmlRecommendsOther | Flags::mostlyUseless | Flags::shockwaveFlash, 'H', 1, nullptr},
        {Flags::missing, 'I', 2, u"Missing Media Type"},
    };
    values::MediaTypeInfo info;
    const StrStore value(type);
    values::checkMediaTypeValue(info, value);
    for (const auto &rule : rules) {
      if (!(info.flags & rule.flags)) continue;
      found(judgement, rule.findingCase, rule.outcome, rule.status);
      values::describeMediaTypeProblem(info, judgement.note, value);
      return judgement;
    }
  }
  judgeExtension(judgement, linkText, type);
  return judgement;
}

Judgement judgeMediaType(LinksArrayControlClass &set, const LinkClass &link, std::u16string_view contentType) {
  std::u16string text;
  int32_t useFlags;
  {
    // Copying the text lets the judgement run without the lock. The flag word is loaded on its own
    // after the lock is released.
    std::shared_lock<std::shared_mutex> fields(set.linkLock);
    text = link.link_p;
    useFlags = link.useFlags;
  }
  return judgeMediaType(text, useFlags, link.flags.load(), contentType);
}

void checkMediaType(LinksArrayControlClass &set, LinkClass &link, std::u16string_view contentType, int32_t &outcome,
                    const char16_t *&status) {
  // The judgement must finish before the exclusive lock is taken: it locks linkLock shared itself,
  // and a shared_mutex cannot be locked again by the thread that holds it.
  Judgement judgement = judgeMediaType(set, link, contentType);
  if (!judgement.findingCase) return;
  outcome = judgement.outcome;
  // A finding without a status text still changes outcome, but leaves the caller's status alone.
  if (judgement.statusText) status = judgement.statusText;
  std::unique_lock<std::shared_mutex> fields(set.linkLock);
  // The old comment is appended to the new note and the whole is stored, so reading and replacing
  // must happen under one lock or another thread's comment could be lost.
  judgement.note.appendWord(link.comment.c_str());
  link.setText(judgement.note.c_str(), LinkClass::textComment);
}

} // namespace mediatype
