#pragma once
// The judgement of the media type a link delivered (an HTTP response's Content-Type, or the declared type of a
// data: URI) against what the link's use and its file extension call for.
//
// For a caller with a response in hand (the HTTP check, once its outcome is good):
//
//   int32_t outcome = 1;
//   const char16_t *status = nullptr;             // stays null unless the judgement names a status text
//   mediatype::checkMediaType(set, link, contentTypeHeader, outcome, status);
//   if (outcome == 2) ...bad: set the bad kind with status...
//   else if (status) ...good with a remark: status replaces the good status text...
//
// checkMediaType writes the note into the link's comment itself (in front of the comment it had); judgeMediaType
// is the same judgement without touching the link.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"

class LinkClass;
class LinksArrayControlClass;

namespace mediatype {

struct Judgement {
  char findingCase = 0;                 // 'A' to 'L', 0 when nothing was found
  int32_t outcome = 0;                  // 0 nothing found, 1 good (with a remark), 2 bad
  const char16_t *statusText = nullptr; // the status text it names (constant), null: keep the caller's
  StrStore note;                        // the sentence for the link's comment; empty when nothing was found
};

// Judges contentType (parameters after ';' ignored) for a link whose text is linkText, with the link's use flags
// (1: an "html manifest") and flag word (LinkClass::expectScript, LinkClass::expectStyleSheet).
Judgement judgeMediaType(std::u16string_view linkText, int32_t useFlags, uint32_t linkFlags,
                         std::u16string_view contentType);
// The same for the link's own text, use and flags (read under the set's shared linkLock).
Judgement judgeMediaType(LinksArrayControlClass &set, const LinkClass &link, std::u16string_view contentType);

// Judges contentType for the link: with a finding, outcome becomes 1 or 2, status the text named (when one is) and
// the note goes in front of the link's comment (under the exclusive linkLock). Nothing changes without a finding.
void checkMediaType(LinksArrayControlClass &set, LinkClass &link, std::u16string_view contentType, int32_t &outcome,
                    const char16_t *&status);

} // namespace mediatype
