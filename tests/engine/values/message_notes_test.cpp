// The browser-support hint and the display-limit note as they end a message text.
#include <gtest/gtest.h>

#include <string>

#include "base/str_store.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

using namespace values;

// Starts from a text that is already there, so the results show both that the hint is appended and
// that a space is put before it.
std::u16string hint(const char16_t *name, uint32_t flags) {
  StrStore text(u"Text.");
  appendSupportHintText(text, name, flags);
  return std::u16string(text.view());
}

// searchText must be given percent-encoded, since it goes into the expected address as it stands.
std::u16string searched(const char16_t *searchText) {
  return std::u16string(u"Text. Visit ") + helpAddress(HelpAddress::supportSearch) + searchText +
         u" for more information.";
}

TEST(SupportHint, SearchesForTheNamedFeature) {
  // Flag 1 adds "attribute" to the search and flag 2 adds "feature", but some names go their own
  // way: "onclick" and "inert" stay bare, and "decoding" gets "img". For a feature, "min-" or
  // "max-" is dropped first, so "min-resolution" searches for "resolution feature". Characters
  // outside ASCII are encoded as their UTF-8 bytes.
  struct Case {
    const char16_t *name;
    uint32_t flags;
    const char16_t *search;
  } cases[] = {
      {u"aspect-ratio", 0, u"aspect-ratio"},
      {u"loading", 1, u"loading%20attribute"},
      {u"onclick", 1, u"onclick"},
      {u"OnLoad", 1, u"OnLoad"},
      {u"inert", 1, u"inert"},
      {u"decoding", 1, u"decoding%20img"},
      {u"blocking", 1, u"blocking%20html"},
      {u"min-resolution", 2, u"resolution%20feature"},
      {u"max-width", 2, u"width%20feature"},
      {u"any-hover", 2, u"any-hover%20feature"}, // a '-' fourth, but neither prefix
      {u"max-", 2, u"max-%20feature"},           // too short to lose its prefix
      {u"High-Contrast-Adjust", 0, u"forced-color-adjust"},
      {u"size-adjust", 0, u"%40font%20size-adjust"},
      {u"bleed", 1, u"bleed%20attribute"},
      {u"marks", 2, u"marks%20feature"},
      {u"caf\u00e9", 0, u"caf%C3%A9"},
  };
  for (const Case &c : cases) EXPECT_EQ(hint(c.name, c.flags), searched(c.search)) << c.flags;
}

TEST(SupportHint, PageBleedMarksAndEmptyNames) {
  // With flags 0 these two names get no hint at all, in any case of letters; with flag 1 or 2 they
  // are searched for as in the table above.
  EXPECT_EQ(hint(u"bleed", 0), u"Text.");
  EXPECT_EQ(hint(u"MARKS", 0), u"Text.");
  EXPECT_EQ(hint(u"", 1), u"Text.");
  EXPECT_EQ(hint(nullptr, 0), u"Text.");
  // "Page" leads to an address of its own and not to a search.
  EXPECT_EQ(hint(u"Page", 0), std::u16string(u"Text. Visit ") + helpAddress(HelpAddress::supportCssPage) +
                                  u" for more information.");
  StrStore text;
  appendSupportHint(text, StrStore(u"gap"), 0);
  // An empty text gets no space in front, so the six characters of "Text. " are cut from the
  // expected string.
  EXPECT_EQ(text.view(), searched(u"gap").substr(6));
}

TEST(MessageLimitNote, TellsHowOftenTheMessageIsShown) {
  // Only a limit of 1 has its own wording; 0 goes through the general one. The last limit does not
  // fit in 32 bits and must be printed in full.
  struct Case {
    uint64_t limit;
    const char16_t *note;
  } cases[] = {
      {1, u"This message is displayed only once."},
      {3, u"This message is displayed up to 3 times."},
      {5, u"This message is displayed up to 5 times."},
      {2, u"This message is displayed up to 2 times."},
      {0, u"This message is displayed up to 0 times."},
      {5000000000ULL, u"This message is displayed up to 5000000000 times."},
  };
  for (const Case &c : cases) {
    StrStore text(u"Text.");
    appendMessageLimitNote(text, c.limit);
    EXPECT_EQ(text.view(), std::u16string(u"Text. ") + c.note);
  }
}

} // namespace
