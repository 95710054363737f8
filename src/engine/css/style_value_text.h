#pragma once
// The value text check: at a place of a style text, whether a function call (or, with an empty name, a bare
// parenthesised group) begins there and is well formed: white space before the '(', a name without '(', a quoted
// argument and what follows it, the matching ')' and misplaced quotation marks; for url() the quoting, the units an
// unquoted URL must escape, empty URLs and data: URIs, and the link it records.
//
// The walk is one forward pass with a depth counter (no recursion), so any nesting ends either at its ')' or at the
// end of the text with one missing-parenthesis message.
#include <cstdint>
#include <string_view>

#include "engine/css/style_text.h"
#include "engine/css/style_token.h"

class StyleChecker;
class StyleObject;
class ValEngine;

struct StyleValueTextCheck {
  // Status bits.
  static constexpr uint32_t spaceBeforeParen = 0x1;
  static constexpr uint32_t noParen = 0x2;
  static constexpr uint32_t noClosingParen = 0x4;
  static constexpr uint32_t quotedArgument = 0x8;
  static constexpr uint32_t textAfterQuoted = 0x10;
  static constexpr uint32_t quotedNotClosed = 0x20;

  // Request flags.
  static constexpr uint32_t markAccepted = 0x1;
  static constexpr uint32_t quotedArgumentAllowed = 0x4;
  static constexpr uint32_t urlArgument = 0x8;
  static constexpr uint32_t withoutObject = 0x20;
  static constexpr uint32_t moveCursor = 0x40;
  static constexpr uint32_t importUrl = 0x80;
  static constexpr uint32_t startAtCursor = 0x100;
  static constexpr uint32_t colourCheck = 0x200;
  static constexpr uint32_t quiet = 0x800;
  static constexpr uint32_t unclosedGroupFound = 0x1000;
  static constexpr uint32_t namespaceUrl = 0x2000;
  static constexpr uint32_t linkFlag200 = 0x4000;
  static constexpr uint32_t urlMessagesFlags1 = 0x8000;
  static constexpr uint32_t stringsInGroup = 0x10000;

  StyleObject *object = nullptr;
  StyleText *text = nullptr;
  const char16_t *functionName = nullptr; // null: nothing to look for; empty: a bare group
  const uint32_t *start = nullptr;        // a source index; null: the text's start (its read position with 0x100)
  uint32_t found = 0;                      // where the name begins
  bool wasFound = false;
  StyleToken *argumentOut = nullptr;
  StyleToken argument; // from right after the '(' to the unit before the matching ')'
  uint32_t *endOut = nullptr;
  uint32_t *statusOut = nullptr;
  uint32_t flags = 0;
  ValEngine *engine = nullptr;
  uint8_t vendorPrefixId = StyleToken::prefixUnclassified;
  // The url() function of a value (urlArgument): the link is labelled after the value ("background-image url()",
  // "@font-face src url()", "image-set(url())"), an SVG font of @font-face src is noted, a fragment-only URL is kept
  // for the fragment check and the insecure-content check runs at this token. Null: the link is a "CSS url()".
  const StyleToken *urlFunction = nullptr;
  bool recordLink = true; // false: the URL is checked and its link recorded elsewhere

  bool run();

private:
  // The state of one run: the text, the name and where it begins, where the reading is, and the status bits so far.
  struct Scan {
    std::u16string_view units; // the text up to its end
    std::u16string_view name;
    uint32_t origin = 0;    // where the run starts
    uint32_t nameStart = 0; // where the name begins
    uint32_t at = 0;        // the reading position
    uint32_t status = 0;
    StyleChecker *checker = nullptr;
  };
  // How the walk to the matching ')' ended: at it; at the end of the text (reported, or inside an unclosed quoted
  // argument); at the end of a quiet run that counts an unclosed group as found (unclosedGroupFound), or does not.
  enum class Closing : uint8_t { closed, unclosed, unclosedFound, notFound };

  bool isQuiet() const { return (flags & quiet) != 0; }
  // run's answer when the call is not there (the read position back at the origin with startAtCursor and
  // moveCursor).
  bool notFound(Scan &scan);
  // The '(' after the name (white space between is reported), the reading position after it; false without one
  // (reported unless a longer name follows).
  bool openParenthesis(Scan &scan);
  // A quoted argument at the reading position: its status bits, text after it reported, the position after it.
  void readQuotedArgument(Scan &scan);
  // The walk to the matching ')', with a depth counter: close receives its index.
  Closing walkToClose(Scan &scan, uint32_t &close);
  void reportMissingParenthesis(uint32_t nameStart, uint32_t nameLength);
  void checkUrl();
};

// Fills a StyleValueTextCheck and runs it (see the record's fields); false at once when a name is given and the
// first unit at the start and the name's first unit are ASCII letters that differ ignoring case. The engine is the
// object's when none is given; a Quiet object makes the check quiet.
bool checkStyleValueText(ValEngine *engine, StyleObject *object, StyleText &text, const char16_t *functionName,
                         const uint32_t *start, StyleToken *argumentOut, uint32_t *endOut, uint32_t *statusOut,
                         uint32_t flags);
// The same over a token's text (its source range).
bool checkStyleValueText(ValEngine *engine, StyleObject *object, const StyleToken &token, const char16_t *functionName,
                         const uint32_t *start, StyleToken *argumentOut, uint32_t *endOut, uint32_t *statusOut,
                         uint32_t flags);
