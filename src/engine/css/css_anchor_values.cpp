// The anchor positioning values: the two region grammars (inset-area and position-area), the try tactics, the
// fallback elements and the try sizes.
#include "engine/css/css_flow_values.h"

using namespace flow_values;

namespace {

// Matches anchor positioning values against fixed word lists by moving the cursor of one
// StyleObject that the helpers share. Both region grammars run through matchRegion, which tries
// its lists in a set order and prefers a two-word reading to a one-word one. The pair helpers just
// count the words they took and leave the cursor behind them, so matchRegion puts the cursor back
// before each try. The fallback and option matchers add a dashed ident and tactics in either
// order. A match can stop before the last token, and what follows is left to the caller.
constexpr const char16_t *horizontal[] = {
    u"left",          u"center",        u"right",        u"span-left",         u"span-right",
    u"x-start",       u"x-end",         u"span-x-start", u"span-x-end",        u"x-self-start",
    u"x-self-end",    u"span-x-self-start", u"span-x-self-end", u"span-all", u""};
constexpr const char16_t *vertical[] = {
    u"top",           u"center",        u"bottom",       u"span-top",          u"span-bottom",
    u"y-start",       u"y-end",         u"span-y-start", u"span-y-end",        u"y-self-start",
    u"y-self-end",    u"span-y-self-start", u"span-y-self-end", u"span-all", u""};
constexpr const char16_t *block[] = {u"block-start",      u"center",         u"block-end",
                                     u"span-block-start", u"span-block-end", u"span-all", u""};
constexpr const char16_t *inlineList[] = {u"inline-start",      u"center",          u"inline-end",
                                          u"span-inline-start", u"span-inline-end", u"span-all", u""};
constexpr const char16_t *selfBlock[] = {u"self-block-start",      u"center",              u"self-block-end",
                                         u"span-self-block-start", u"span-self-block-end", u"span-all", u""};
constexpr const char16_t *selfInline[] = {u"self-inline-start",      u"center",               u"self-inline-end",
                                          u"span-self-inline-start", u"span-self-inline-end", u"span-all", u""};
// The older grammar's self lists have no center.
constexpr const char16_t *olderSelfBlock[] = {u"self-block-start", u"self-block-end", u"span-self-block-start",
                                              u"span-self-block-end", u"span-all", u""};
constexpr const char16_t *olderSelfInline[] = {u"self-inline-start", u"self-inline-end", u"span-self-inline-start",
                                               u"span-self-inline-end", u"span-all", u""};
// newerAxes takes these words without marking either axis as used. Both words are also in each
// list that the newer pairs use.
constexpr const char16_t *shared[] = {u"center", u"span-all", u""};
constexpr const char16_t *logical[] = {u"start", u"center", u"end", u"span-start", u"span-end", u"span-all", u""};
// Kept apart from logical so that the two families do not mix: "start self-end" gives repeatOf one
// word, not two.
constexpr const char16_t *selfLogical[] = {u"self-start",      u"center",        u"self-end",
                                           u"span-self-start", u"span-self-end", u"span-all", u""};
constexpr const char16_t *trySizes[] = {u"most-width", u"most-height", u"most-block-size", u"most-inline-size", u""};
// matchTryTactic indexes this list with its seen array and the literal 3, so a new tactic needs
// those changed along with it.
constexpr const char16_t *tactics[] = {u"flip-block", u"flip-inline", u"flip-start", u""};

// The tokens a pair production took (0, 1 or 2); the cursor stands behind them.
using PairTry = uint64_t (*)(StyleObject &object, const char16_t *const *first, const char16_t *const *second);

// Takes at most one word from each list, in either order: "top left" fills the second slot, then
// the first. A word that both lists hold goes to the first slot while that is free, so "center
// top" counts as two.
uint64_t olderAxes(StyleObject &object, const char16_t *const *first, const char16_t *const *second) {
  bool a = false, b = false;
  uint64_t taken = 0;
  for (int round = 0; round < 2; ++round) {
    StyleToken *token = object.tokenAtCursor();
    if (!a && isWordIn(token, first)) a = true;
    else if (!b && isWordIn(token, second)) b = true;
    else break;
    ++object.cursor;
    ++taken;
  }
  return taken;
}

// Both words may come from the same list and may be equal, so "start start" counts as two.
uint64_t repeatOf(StyleObject &object, const char16_t *const *list) {
  if (!isWordIn(object.tokenAtCursor(), list)) return 0;
  ++object.cursor;
  if (!isWordIn(object.tokenAtCursor(), list)) return 1;
  ++object.cursor;
  return 2;
}

uint64_t newerAxes(StyleObject &object, const char16_t *const *first, const char16_t *const *second) {
  bool a = false, b = false;
  uint64_t taken = 0;
  for (int round = 0; round < 2; ++round) {
    StyleToken *token = object.tokenAtCursor();
    // The empty branch still reaches the count below. With the horizontal and vertical lists,
    // "center left" therefore takes two tokens and leaves only the first axis used, while "left
    // right" stops after one.
    if (isWordIn(token, shared)) {
    } else if (!a && isWordIn(token, first)) {
      a = true;
    } else if (b || !isWordIn(token, second)) {
      break;
    } else {
      b = true;
    }
    ++object.cursor;
    ++taken;
  }
  return taken;
}

// The region grammar: the pair tries in order, first for two tokens, then for one.
bool matchRegion(StyleObject &object, bool newer) {
  // The token count below needs the tokens to exist. The subtraction there is unsigned, so the
  // cursor must not stand beyond the end of the tokens.
  if (!object.tokenized()) object.tokenize();
  const uint64_t a = object.cursor;
  const auto attempt = [&](int which) -> uint64_t {
    object.cursor = a;
    switch (which) {
    case 0: return newer ? newerAxes(object, horizontal, vertical) : olderAxes(object, horizontal, vertical);
    case 1: return newer ? newerAxes(object, block, inlineList) : olderAxes(object, block, inlineList);
    case 2:
      return newer ? newerAxes(object, selfBlock, selfInline) : olderAxes(object, olderSelfBlock, olderSelfInline);
    case 3: return repeatOf(object, logical);
    default: return repeatOf(object, selfLogical);
    }
  };
  const uint64_t remaining = object.tokens.size() - a;
  // All five tries must fail to take two words before one word is enough. Otherwise "start end"
  // could end as a lone "start" although the fourth try takes both.
  if (remaining >= 2)
    for (int which = 0; which < 5; ++which)
      if (attempt(which) == 2) return accept(object);
  if (remaining >= 1)
    for (int which = 0; which < 5; ++which) {
      const uint64_t taken = attempt(which);
      if (taken >= 1) {
        // Just one token is consumed here. For "left right" the cursor ends on "right", which the
        // caller still has to deal with.
        object.cursor = a + 1;
        return accept(object);
      }
    }
  return restore(object, a);
}

// <dashed-ident> || <try-tactic>.
bool identAndTactic(StyleObject &object) {
  bool ident = object.matchDashedIdent(0);
  const bool tactic = StyleObject::matchTryTactic(object);
  // The second try at the ident lets the tactic come first, as in "flip-block --a". It is skipped
  // when an ident was already taken, so two idents never match.
  if (!ident && tactic) ident = object.matchDashedIdent(0);
  return ident || tactic;
}

} // namespace

bool StyleObject::matchInsetArea(StyleObject &object) { return matchRegion(object, false); }

bool StyleObject::matchPositionArea(StyleObject &object) { return matchRegion(object, true); }

bool StyleObject::matchTryTactic(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  bool seen[3] = {};
  uint32_t count = 0;
  while (count < 3) {
    StyleToken *token = object.tokenAtCursor();
    int i = 0;
    while (i < 3 && !isWord(token, tactics[i])) ++i;
    // A repeated tactic ends the run instead of failing it: in "flip-block flip-block" the cursor
    // stays on the second word and the first one counts as the match.
    if (i == 3 || seen[i]) break;
    seen[i] = true;
    ++count;
    ++object.cursor;
  }
  if (count == 0) return false;
  return accept(object);
}

bool StyleObject::matchTryFallback(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"none")) return true;
  // The region is tried before the ident and tactics and ends the match by itself, so in "left
  // flip-block" only "left" is taken here.
  if (matchPositionArea(object)) return true;
  const uint64_t entry = object.cursor;
  if (!identAndTactic(object)) return restore(object, entry);
  return accept(object);
}

bool StyleObject::matchTryOption(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchFunction(u"inset-area")) return true;
  const uint64_t entry = object.cursor;
  if (!identAndTactic(object)) return restore(object, entry);
  return accept(object);
}

bool StyleObject::matchTrySize(StyleObject &object) { return takeWordIn(object, trySizes); }
