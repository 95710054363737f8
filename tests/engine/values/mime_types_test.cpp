// Media types: syntax, judgements with their numbers and sentences, and the extension check.
#include "engine/values/mime_types.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace {

TEST(MimeTypes, Syntax) {
  // Spaces may surround the whole value or follow a semicolon, but not surround '='. A quoted
  // value may hold spaces and escaped quotes, yet must be closed. Flag 1 refuses parameters and
  // still lets trailing spaces pass.
  const struct {
    const char16_t *text;
    uint32_t flags;
    bool valid;
  } cases[] = {
      {u"text/html; charset=utf-8", 0, true},
      {u"text/html;charset=\"a b\"", 0, true},
      {u"text/html;charset=\"a \\\" b\"", 0, true},
      {u"text/html;charset=\"a b", 0, false},
      {u"text/html; charset = utf-8", 0, false},
      {u"text/", 0, false},
      {u"Text/HTML", 0, true},
      {u"  image/svg+xml  ", 0, true},
      {u"text/html; charset=utf-8", 1, false},
      {u"text/html   ", 1, true},
      {u"   /html", 0, false},
      {u"text", 0, false},
      {u"text/html;", 0, false},
      {u"text/html; a=1; b=2", 0, true},
      {u"text/html x", 0, false},
      {u"", 0, false},
      {nullptr, 0, false},
  };
  for (const auto &c : cases) {
    values::MimeTypeParser parser;
    parser.flags = c.flags;
    // Starts as true, so a row that fails proves that the check clears it; the return value and
    // this field have to agree.
    parser.valid = true;
    EXPECT_EQ(values::checkMimeTypeString(parser, c.text), c.valid) << (c.text ? u16::toUtf8(c.text) : "null");
    EXPECT_EQ(parser.valid, c.valid);
    // isValidMimeType takes no flags, so only the rows without flags can be compared with it.
    if (c.flags == 0) {
      EXPECT_EQ(values::isValidMimeType(c.text), c.valid);
    }
  }
}

TEST(MimeTypes, ViewsAndNonAsciiTokens) {
  // The views below end inside this longer text with no terminator, so the parser has to stop at
  // the view's length. The first 24 characters end after "utf-8" and are valid; the whole text
  // fails on the words behind them.
  const std::u16string_view text = u"text/html; charset=utf-8 and more";
  EXPECT_TRUE(values::isValidMimeType(text.substr(0, 24)));
  EXPECT_FALSE(values::isValidMimeType(text));
  EXPECT_FALSE(values::isValidMimeType(text.substr(0, 5)));
  EXPECT_FALSE(values::isValidMimeType(std::u16string_view()));
  // Characters above ASCII are accepted in a token, but the control character U+007F is not.
  EXPECT_TRUE(values::isValidMimeType(u"text/h\u00E9"));
  EXPECT_FALSE(values::isValidMimeType(u"text/a\u007F"));
  EXPECT_TRUE(values::isValidMimeType(text.substr(0, 9)));
}

TEST(MimeTypes, Judgements) {
  // The flags choose the sentence and can be combined: 0x18 is 0x10 for an unknown top-level type
  // plus 8 for an incorrect type. A number of -1 means that there is nothing to report, as for
  // "font", which has no slash, or for a vnd type that has no judgement. Names are compared
  // without regard to case, but the sentence quotes the value as written.
  const struct {
    const char16_t *value;
    uint32_t flags;
    int32_t number;
    const char16_t *recommended;
    const char16_t *sentence;
  } cases[] = {
      {u"text/javascript; charset=utf-8", 0, -1, nullptr, u""},
      {u"text/html", 0, -1, nullptr, u""},
      {u"TEXT/JSON", 4, 2018020611, u"application/json",
       u"Media type \"TEXT/JSON\" is unofficial, \"application/json\" is recommended instead."},
      {u"texts/plain", 0x18, 2018020613, nullptr,
       u"Media type \"texts/plain\" has an invalid or unrecognized top-level type \"texts\"."},
      {u"image/JPG", 8, 2018020607, u"image/jpeg", u"Media type \"image/JPG\" is incorrect, use \"image/jpeg\" instead."},
      {u"javascript/worker", 0x18, 2022061706, u"text/js-worker",
       u"Media type \"javascript/worker\" has an invalid or unrecognized top-level type \"javascript\", use "
       u"\"text/js-worker\" instead."},
      {u"/x", 0x18, 2018020613, nullptr, u"Media type \"/x\" has an invalid or unrecognized top-level type."},
      {u"", 0x200, 2021042200, nullptr, u"Media type is missing or was not provided."},
      {u"application/javascript", 0x40, 2021041606, u"text/javascript",
       u"HTML5 recommends media type \"text/javascript\" instead of \"application/javascript\"."},
      {u"application/x-javascript", 1, 2021041605, u"text/javascript",
       u"Media type \"application/x-javascript\" is obsolete, \"text/javascript\" is recommended instead."},
      {u"text/jscript", 1, 2021041604, u"text/javascript",
       u"Media type \"text/jscript\" is obsolete, \"text/javascript\" is recommended instead."},
      {u"application/font-woff", 2, 2018020601, u"font/woff",
       u"Media type \"application/font-woff\" is deprecated in favor of \"font/woff\"."},
      {u"text/directory", 2, 2021041903, nullptr, u"Media type \"text/directory\" is deprecated."},
      {u"message/news", 1, 2021041915, nullptr, u"Media type \"message/news\" is obsolete."},
      {u"example/foo", 0x20, 2018020614, nullptr,
       u"Media type \"example/foo\" is for examples only (is this really an example?)."},
      {u"application/xhtml+xml", 0x80, 2021041700, u"text/html",
       u"Media type \"application/xhtml+xml\" is mostly useless nowadays, consider \"text/html\" instead."},
      {u"application/x-shockwave-flash", 0x100, 2021041800, nullptr,
       u"Shockwave Flash content has reached end-of-life and should be migrated to another format."},
      {u"application/vnd.geo+json", 1, 2021041908, u"application/geo+json",
       u"Media type \"application/vnd.geo+json\" is obsolete, \"application/geo+json\" is recommended instead."},
      {u"application/vnd.other", 0, -1, nullptr, u""},
      {u"font", 0, -1, nullptr, u""},
  };
  for (const auto &c : cases) {
    // A new object for every row, so no flag or recommendation is carried over from the one
    // before.
    values::MediaTypeInfo info;
    const StrStore value(c.value);
    // This call has to come first: it fills info, and describeMediaTypeProblem below turns that
    // into the sentence.
    values::checkMediaTypeValue(info, value);
    EXPECT_EQ(info.flags, c.flags) << u16::toUtf8(c.value);
    EXPECT_EQ(info.msgNumber, c.number) << u16::toUtf8(c.value);
    // Building a view from a null pointer is undefined, so null is replaced by empty text on both
    // sides. The views then compare characters and not addresses.
    EXPECT_EQ(std::u16string_view(info.recommendedType ? info.recommendedType : u""),
              std::u16string_view(c.recommended ? c.recommended : u""))
        << u16::toUtf8(c.value);
    // The old content must go even when there is no problem, in which case the sentence ends up
    // empty.
    StrStore sentence(u"old");
    values::describeMediaTypeProblem(info, sentence, value);
    EXPECT_EQ(sentence.view(), c.sentence) << u16::toUtf8(c.value);
  }
}

TEST(MimeTypes, ExtensionCheck) {
  // An unknown or empty extension has no type to be held against, so "pdfx" and "" are accepted
  // with any type in these rows. On a mismatch the expected type is given; flag 1 marks the
  // "woff2" case, where it is a phrase with two quoted types and not a bare type.
  const struct {
    const char16_t *extension;
    const char16_t *type;
    bool accepted;
    const char16_t *expected;
    uint32_t flags;
  } cases[] = {
      {u"MP3", u"audio/MPEG", true, nullptr, 0},
      {u"js", u"text/plain", false, u"text/javascript", 0},
      {u"woff2", u"application/octet-stream", false, u"\"font/woff2\" (recommended) or \"application/font-woff2\"", 1},
      {u"pdfx", u"text/plain", true, nullptr, 0},
      {u"", u"text/plain", true, nullptr, 0},
      {u"jpeg", u"image/png", false, u"image/jpeg", 0},
      {u"svgz", u"image/svg+xml", true, nullptr, 0},
      {u"xml", u"text/xml", true, nullptr, 0},
  };
  for (const auto &c : cases) {
    // Input and result share this object: extension and mediaType are set before the call, and
    // expectedType and flags are read after it. A new one per row keeps an earlier mismatch out of
    // an accepted row.
    values::MediaTypeExpectation expectation;
    expectation.extension.setString(c.extension);
    expectation.mediaType.setString(c.type);
    EXPECT_EQ(values::checkMimeType(expectation), c.accepted) << u16::toUtf8(c.extension);
    EXPECT_EQ(std::u16string_view(expectation.expectedType ? expectation.expectedType : u""),
              std::u16string_view(c.expected ? c.expected : u""))
        << u16::toUtf8(c.extension);
    EXPECT_EQ(expectation.flags, c.flags) << u16::toUtf8(c.extension);
  }
}

} // namespace
