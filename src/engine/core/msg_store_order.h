#pragma once
// The sort order of a message list, written once for two kinds of operand: a MsgRecord, and MsgOrderKey, the
// compact copy of the fields the order reads that the list keeps beside each stored record (so that a search reads
// a few bytes next to each other instead of records far apart in memory). Both name the fields alike (stateFlags,
// type, ordinal, location), so one template body compares both and the two orders cannot drift apart.
//
// The order is not transitive (overlapping marked texts, the difference of far lines cut to 32 bits), so a list keeps
// the place a plain bisection over the whole list finds; see MsgList::findInsertPosition.
#include <cstdint>

#include "base/location.h"
#include "engine/core/msg_record.h"

// Exactly what compareMessageOrder reads of a record.
struct MsgOrderKey {
  static constexpr uint32_t orderFlags = MsgRecord::stateFirst | MsgRecord::stateCommentFirst;

  uint32_t stateFlags = 0; // only the bits of orderFlags
  int32_t type = 0;
  int32_t ordinal = 0;
  Location location;

  static MsgOrderKey of(const MsgRecord &m) {
    MsgOrderKey key;
    key.stateFlags = m.stateFlags & orderFlags;
    key.type = m.type;
    key.ordinal = m.ordinal;
    key.location = m.location;
    return key;
  }
};

// Negative when a goes first; 0 when neither does. Reads stateFlags (the bits of MsgOrderKey::orderFlags only),
// type, ordinal and location of MsgRecord or MsgOrderKey; a record compared with itself is the caller's question.
template <class M>
int32_t compareMessageOrder(const M &a, const M &b) {
  // A line difference cut to the 32-bit result, as the order has always compared lines and columns.
  const auto narrow = [](int64_t difference) { return static_cast<int32_t>(difference); };
  // Comments, and messages of one type on a line of 0 or less: the greater ordinal goes after (equal: a first).
  const auto byOrdinal = [](const M &x, const M &y) -> int32_t { return x.ordinal > y.ordinal ? 1 : -1; };

  const bool aFirst = (a.stateFlags & MsgRecord::stateFirst) != 0;
  if (aFirst != ((b.stateFlags & MsgRecord::stateFirst) != 0)) return aFirst ? -1 : 1;

  const bool aComment = a.type == MsgRecord::typeComment;
  const bool bComment = b.type == MsgRecord::typeComment;
  if (aComment != bComment) return aComment ? 1 : -1;
  if (aComment) {
    const bool aEarly = (a.stateFlags & MsgRecord::stateCommentFirst) != 0;
    if (aEarly != ((b.stateFlags & MsgRecord::stateCommentFirst) != 0)) return aEarly ? -1 : 1;
    return byOrdinal(a, b);
  }

  if (a.location.line != b.location.line) return narrow(a.location.line - b.location.line);
  const bool aMessage = a.type == MsgRecord::typeMessage;
  if (aMessage != (b.type == MsgRecord::typeMessage)) return aMessage ? 1 : -1;
  if (a.type == b.type && a.location.line <= 0) return byOrdinal(a, b);

  const Location &x = a.location;
  const Location &y = b.location;
  const bool xColumn = x.column >= 1;
  if (xColumn != (y.column >= 1)) return xColumn ? -1 : 1;
  if (xColumn && x.length >= 1 && y.length >= 1) {
    if (x.column == y.column) return x.length < y.length ? -1 : (x.length > y.length ? 1 : 0);
    if (x.column < y.column && y.column < x.column + x.length) return 1;
    if (y.column < x.column && x.column < y.column + y.length) return -1;
  }
  return narrow(x.column - y.column);
}
