// E-mail addresses, custom element names, content parents, ARIA role names and attribute phrases.
#include "engine/values/email_address.h"

#include <gtest/gtest.h>

#include <string>

#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace {

// Turns UTF-16 into bytes that can be streamed into a failure message.
std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

TEST(EmailAddress, Results) {
  // The two local parts sit on both sides of the limit: 64 characters pass and 65 give -15.
  const std::u16string local64(64, u'a');
  const std::u16string local65(65, u'a');
  // A single label of 64 characters, one more than DNS allows, while the whole domain is still
  // short. This keeps -20 apart from the total length error.
  const std::u16string longLabel = u"a@" + std::u16string(64, u'b') + u".com";
  std::u16string longDomain = u"a@";
  // 52 times 5 characters plus "com" makes a domain of 263 characters. Its labels have at most 4,
  // so only the total length can be at fault.
  for (int i = 0; i < 52; ++i) longDomain += u"abcd.";
  longDomain += u"com";
  // The flags widen or narrow what is accepted: 0x4 skips "mailto:" in either case, 0x2 allows a
  // query after the address, 0x10 allows a name in braces, 0x40 reads a display name with the
  // address in angle brackets, and 0x8 refuses the '#' form. When a local part has both an
  // apostrophe and a plus sign, the later one sets the result: "o'ne+il" gives 3 and "o+ne'il"
  // gives 1.
  const struct {
    std::u16string text;
    int64_t flags;
    int32_t result;
  } cases[] = {
      {u"", 0, -1},
      {u"jo@example.com", 0, 0},
      {u"jo@EXAMPLE.COM", 0, 0},
      {u"mailto:jo@example.com", 0x4, 0},
      {u"MAILTO:jo@example.com", 0x4, 0},
      {u"mailto:jo@example.com", 0, -17},
      {u"jo@localhost", 0, 0},
      {u"a..b@x.com", 0, -18},
      {u".ab@x.com", 0, -16},
      {u"ab.@x.com", 0, -16},
      {local64 + u"@x.com", 0, 0},
      {local65 + u"@x.com", 0, -15},
      {u"o'neil@x.com", 0, 1},
      {u"o'ne+il@x.com", 0, 3},
      {u"o+ne'il@x.com", 0, 1},
      {u"jo@[192.168.0.1]", 0, 4},
      {u"jo@[192.168.0.256]", 0, -23},
      {u"jo@[192.168.0]", 0, -23},
      {u"jo@[::1]", 0, -23},
      {u"jo@ex_ample.com", 0, -7},
      {u"jo@-example.com", 0, -22},
      {u"jo@example-.com", 0, -22},
      {u"jo@example.com.", 0, -19},
      {u"jo@.example.com", 0, -19},
      {u"jo@example..com", 0, -19},
      {u"jo@", 0, -19},
      {u"jo@example.notatld", 0, -11},
      {u"jo@exa'mple.com", 0, -12},
      {u"jo@exa@mple.com", 0, -13},
      {u"jo@exam ple.com", 0, -6},
      {u"jo@ex\u00E4mple.com", 0, -6},
      {u"@example.com", 0, -3},
      {u"example.com", 0, -4},
      {u"a@", 0, -10},
      {u" jo@example.com", 0, -14},
      {longLabel, 0, -20},
      {longDomain, 0, -21},
      {u"jo(x)@example.com", 0, -17},
      {u"j\u00F6@example.com", 0, 0},
      {u"#anything#", 0, 0},
      {u"#", 0, 0},
      {u"#anything#", 0x8, -4},
      {u"jo@example.com?subject=hi", 0x2, 0},
      {u"jo@example.com?subject=hi", 0, -6},
      {u"jo@{Domain}", 0x10, 2},
      {u"Jo Smith <jo@example.com>", 0x40, 0},
      {u"Jo Smith <jo@example.com> x", 0x40, -24},
      {u"Jo Smith <jo@example.com", 0x40, -17},
      {u"Jo Smith <jo@example.notatld>", 0x40, -11},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(values::checkEmailAddress(c.text.c_str(), c.flags, nullptr), c.result)
        << utf8(c.text) << " flags " << c.flags;
  }
  // Null gives the same result as empty text. It stands outside the table because a std::u16string
  // cannot be built from null.
  EXPECT_EQ(values::checkEmailAddress(nullptr, 0, nullptr), -1);
}

TEST(EmailAddress, DomainOutput) {
  StrStore domain;
  // Flag 0x20 asks for the domain, without the '@'.
  EXPECT_EQ(values::checkEmailAddress(u"jo@example.com", 0x20, &domain), 0);
  EXPECT_EQ(domain.view(), u"example.com");
  StrStore inner;
  // 0x60 joins 0x20 and 0x40, so the domain comes from inside the angle brackets and the closing
  // '>' is not part of it.
  EXPECT_EQ(values::checkEmailAddress(u"Jo <jo@example.org>", 0x60, &inner), 0);
  EXPECT_EQ(inner.view(), u"example.org");
  // Without 0x20 the result is the same, but the string passed in keeps its old content.
  StrStore untouched(u"before");
  EXPECT_EQ(values::checkEmailAddress(u"jo@example.com", 0, &untouched), 0);
  EXPECT_EQ(untouched.view(), u"before");
}

TEST(EmailAddress, Findings) {
  const struct {
    int32_t code;
    int isError;
    const char16_t *text;
  } cases[] = {
      {-13, 1, u"\"a@b@c\" has more than one '@'"},
      {1, 0, u"\"a@b@c\" has a local-part that contains an apostrophe (this is technically valid but may cause problems)"},
      {-11, 0, u"\"a@b@c\" has an unrecognized top-level domain"},
      {-14, 0, u"\"a@b@c\" starts with whitespace (space or tab)"},
      {-2, 1, u"\"a@b@c\" contains bad syntax"},
      {0, 1, u""},
      {2, 1, u""},
  };
  // The address is only quoted in the sentence. The code alone picks the wording, which is why one
  // address can serve for findings that do not fit it.
  const StrStore address(u"a@b@c");
  for (const auto &c : cases) {
    VarStore target;
    // Neither 0 nor 1, so the check below shows that the flag is written even for codes 0 and 2,
    // which give no text.
    int isError = -1;
    values::describeEmailAddressResult(target, address, c.code, &isError);
    EXPECT_EQ(target.stringView(), c.text) << c.code;
    EXPECT_EQ(isError, c.isError) << c.code;
  }
  VarStore chained;
  // A number in the target does not count as earlier text: the first finding replaces the 5, and
  // the second is joined to the first with a comma.
  chained.setInteger(5);
  values::appendEmailFinding(chained, address, u"one");
  values::appendEmailFinding(chained, StrStore(u"x"), u"two");
  EXPECT_EQ(chained.stringView(), u"\"a@b@c\" one, \"x\" two");
}

TEST(CustomElementName, Rules) {
  // One reason is given per name, so the order of the checks shows: "myElement" has no hyphen
  // either, but is reported for its capital. Characters outside the BMP pass as a surrogate pair,
  // while a lone surrogate is an invalid character.
  const struct {
    const char16_t *name;
    bool valid;
    const char16_t *reason;
  } cases[] = {
      {u"my-element", true, u""},
      {u"x-\u00E9l\u00E8ve", true, u""},
      {u"x-\U0001F600", true, u""},
      {u"font-face", false, u"custom elements may not be named \"font-face\" (to avoid potential conflicts)"},
      {u"my_element", false, u"custom element names must contain at least one hyphen character"},
      {u"myElement", false, u"custom element names must not contain ASCII uppercase characters (A-Z)"},
      {u"My-element", false, u"custom element names must start with an ASCII lower alpha character (a-z)"},
      {u"my-el ement", false, u"invalid character used in custom element name"},
      {u"x-\xD800", false, u"invalid character used in custom element name"},
      {u"", false, u"custom element name is empty or missing"},
      {nullptr, false, u"custom element name is empty or missing"},
  };
  for (const auto &c : cases) {
    // Reasons pile up in an ErrorInfo, so each row needs a new one.
    ErrorInfo errors;
    EXPECT_EQ(values::checkCustomElementName(c.name, &errors), c.valid);
    StrStore text;
    errors.getText(text);
    EXPECT_EQ(text.view(), c.reason) << (c.name ? utf8(c.name) : "null");
    // The collector is optional, and the verdict must not depend on it.
    EXPECT_EQ(values::checkCustomElementName(c.name, nullptr), c.valid);
  }
  // Two calls on one collector join their reasons with "; ". The name "A" adds only the one about
  // its first character, although it lacks a hyphen too.
  ErrorInfo chained;
  values::checkCustomElementName(u"A", &chained);
  values::checkCustomElementName(u"ab", &chained);
  StrStore text;
  chained.getText(text);
  EXPECT_EQ(text.view(), u"custom element names must start with an ASCII lower alpha character (a-z); custom element "
                         u"names must contain at least one hyphen character");
}

// The smallest tree that can be classified: kind 3 with a name for elements, kind 1 for text, and
// a null parent at the top.
struct Node {
  int kind;
  const Node *parent;
  std::u16string_view name;
};

// classifyContentParent is handed this object along with the nodes, so it can work on a node type
// that has no methods of its own.
struct NodeAccess {
  int kind(const Node *n) const { return n->kind; }
  const Node *parent(const Node *n) const { return n->parent; }
  std::u16string_view name(const Node *n) const { return n->name; }
};

TEST(ContentParent, PassesOverTransparentAndCustomElements) {
  const Node body{3, nullptr, u"body"};
  const Node p{3, &body, u"p"};
  const Node custom{3, &p, u"my-widget"};
  const Node a{3, &custom, u"A"};
  const Node legend{3, nullptr, u"legend"};
  const Node text{1, &p, u""};
  const Node *out = &body;
  // With 1 the walk starts at "A", passes over it and over "my-widget", and ends at p, which is
  // class 2. With 0, as in the next call, it stays on "A" itself and gives class 1.
  EXPECT_EQ(values::classifyContentParent(&a, &out, 1, NodeAccess{}), 2);
  EXPECT_EQ(out, &p);
  EXPECT_EQ(values::classifyContentParent(&a, &out, 0, NodeAccess{}), 1);
  EXPECT_EQ(out, &a);
  // The body is not passed over, so it is its own answer and its null parent does not matter.
  EXPECT_EQ(values::classifyContentParent(&body, &out, 1, NodeAccess{}), 0);
  EXPECT_EQ(out, &body);
  EXPECT_EQ(values::classifyContentParent(&legend, &out, 0, NodeAccess{}), 10);
  // A text node gives 0 and a null result even though it has a parent. The output is cleared, not
  // left at the node from the call before.
  EXPECT_EQ(values::classifyContentParent(&text, &out, 1, NodeAccess{}), 0);
  EXPECT_EQ(out, nullptr);
  const Node lone{3, nullptr, u"a"};
  // A transparent element with nothing above it: the walk runs out of parents, which also gives 0
  // and null.
  EXPECT_EQ(values::classifyContentParent(&lone, &out, 1, NodeAccess{}), 0);
  EXPECT_EQ(out, nullptr);
}

TEST(AttributePhrase, GlobalAndElement) {
  // One string serves all the calls, so every check also proves that the previous phrase is
  // replaced and not added to.
  StrStore out(u"old");
  const StrStore lang(u"LANG"), href(u"href");
  // A global attribute is described without the element, so "p" does not appear, and the name
  // keeps the case it was given in. Phrases that are not empty end in a space, ready for the next
  // word.
  EXPECT_EQ(values::describeAttributeName(out, &lang, u"p").view(), u"global \"LANG\" attribute ");
  EXPECT_EQ(values::describeAttributeName(out, &href, u"a").view(), u"\"href\" attribute for \"a\" ");
  EXPECT_EQ(values::describeAttributeName(out, nullptr, u"a").view(), u"for \"a\" ");
  EXPECT_EQ(values::describeAttributeName(out, &href, nullptr).view(), u"\"href\" attribute ");
  EXPECT_EQ(values::describeAttributeName(out, nullptr, nullptr).view(), u"");
}

} // namespace
