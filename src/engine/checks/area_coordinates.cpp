// runProgram(17): the coords attribute of the current tag against its shape: white space in the value, items that
// are not integers, the order of a rectangle's corners, a circle's radius and the number of items per shape. Each
// problem is an error followed by the shape's format note.
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;

// Narrows the view without copying, so the result lives only as long as the text behind it. A text
// of nothing but white space becomes empty.
View trimSpace(View text) {
  while (!text.empty() && u16::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The base-10 value of the item's leading digits (an optional sign first); 0 when it has none.
int64_t leadingInteger(View item) {
  size_t i = 0;
  bool negative = false;
  // Steps over the sign whichever it is, and remembers only a minus.
  if (i < item.size() && (item[i] == u'-' || item[i] == u'+')) negative = item[i++] == u'-';
  int64_t value = 0;
  for (; i < item.size() && item[i] >= u'0' && item[i] <= u'9'; ++i) {
    // The bound leaves room for one more digit, so the multiplication cannot overflow; once value
    // reaches it, further digits are skipped.
    if (value < (std::numeric_limits<int64_t>::max() - 9) / 10) value = value * 10 + (item[i] - u'0');
  }
  return negative ? -value : value;
}

// An absent or empty shape means rectangle, and an unknown one gives other, for which only white
// space and integers are checked. Rectangle is also returned on an error, so the caller must test
// errorInfo before using the result.
ShapeKind shapeOf(InterpreterW &in) {
  const int64_t index = in.getAttIndex(u"shape");
  if (index <= 0 || in.errorInfo.hasError()) return ShapeKind::rectangle;
  const View value = in.getAttValue(index).view();
  if (value.empty() || values::equalsNoCase(value, u"rect")) return ShapeKind::rectangle;
  if (values::equalsNoCase(value, u"circle")) return ShapeKind::circle;
  if (values::equalsNoCase(value, u"poly")) return ShapeKind::polygon;
  if (values::equalsNoCase(value, u"default")) return ShapeKind::defaultShape;
  return ShapeKind::other;
}

// Built for one attribute and run once. It keeps views and a reference to the interpreter, so the
// name and value given to it must outlive it.
class CoordinatesCheck {
public:
  // Finds both places in advance: errors about single items and counts point at the value, the
  // white space error at the attribute. Without a part for index, valuePlace_ keeps its default.
  CoordinatesCheck(InterpreterW &in, ShapeKind shape, int64_t index, View name)
      : in_(in), shape_(shape), name_(name) {
    in.getAttLocationByIndex(attributePlace_, index, 0, nullptr);
    const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(index);
    if (part) valuePlace_ = part->getValueLocation();
  }

  // Adds the format note to the text before sending, so problem and expected form arrive as one
  // message. For the default and other shapes the note is empty.
  void error(ChecksMessage message, std::initializer_list<View> args, ShapeKind noteKind, bool atAttribute = false) {
    StrStore text = entryText(message, args);
    appendAreaCoordsFormatNote(text, noteKind, name_);
    const MessageEntry &entry = checksMessage(message);
    program_messages::addMessage(in_, 0x1, entry.id, program_messages::storeError, 0, text,
                                 atAttribute ? &attributePlace_ : &valuePlace_);
  }

  // Walks the items once, checking each as it comes, and judges the total only after the last one.
  void run(View value) {
    for (char16_t unit : value)
      if (u16::isSpace(unit)) {
        error(ChecksMessage::coordsWhitespace, {name_}, shape_, true);
        // One white space error is enough for the whole value, however many spaces it has.
        break;
      }
    int64_t count = 0;
    // Left, top, right and bottom, in the order of the items.
    int64_t corners[4] = {};
    size_t start = 0;
    while (true) {
      // Every comma starts another item, even with nothing after it: "1,2," has three items, and
      // an empty value has one empty item.
      const size_t comma = value.find(u',', start);
      // Trimmed so that white space, already reported above, does not spoil the integer test too.
      const View item = trimSpace(value.substr(start, comma == View::npos ? View::npos : comma - start));
      // The bound on count keeps items beyond the fourth out of the array; they still count
      // towards the total.
      if (shape_ == ShapeKind::rectangle && count < 4) {
        corners[count] = leadingInteger(item);
        // Tested as soon as the right edge is known. Equal edges are reported too: in "10,0,10,5"
        // the comparison is 10 against 10.
        if (count == 2 && corners[0] >= corners[2]) error(ChecksMessage::coordsRectangleX, {}, ShapeKind::rectangle);
        if (count == 3 && corners[1] >= corners[3]) error(ChecksMessage::coordsRectangleY, {}, ShapeKind::rectangle);
      }
      // The third item is the radius; zero passes and only a negative number is reported.
      if (shape_ == ShapeKind::circle && count == 2 && leadingInteger(item) < 0)
        error(ChecksMessage::coordsNegativeRadius, {item}, ShapeKind::circle);
      // Applies to every item of every shape, beside the order tests, which use only the leading
      // digits.
      if (!integerItem(item)) error(ChecksMessage::coordsInvalidInteger, {name_, item}, shape_);
      ++count;
      if (comma == View::npos) break;
      start = comma + 1;
    }
    const NumberArg shown(count);
    // The word "only" appears when items are missing: 3 items get it, 5 do not.
    if (shape_ == ShapeKind::rectangle && count != 4)
      error(ChecksMessage::coordsRectangleCount, {name_, count < 4 ? View(u" only") : View(), shown},
            ShapeKind::rectangle);
    if (shape_ == ShapeKind::circle && count != 3)
      error(ChecksMessage::coordsCircleCount, {name_, count < 3 ? View(u" only") : View(), shown}, ShapeKind::circle);
    // A polygon gets at most one of these errors: 5 items are odd, 4 are even but too few, 6 pass.
    if (shape_ == ShapeKind::polygon && count % 2 != 0)
      error(ChecksMessage::coordsPolygonOdd, {name_, shown}, ShapeKind::polygon);
    else if (shape_ == ShapeKind::polygon && count < 6)
      error(ChecksMessage::coordsPolygonFew, {name_, shown}, ShapeKind::polygon);
  }

private:
  bool integerItem(View item) {
    const StrStore text(item.size() + 1, item);
    return checkStringExRP(in_, 4, 10, &text, nullptr) != 0;
  }

  InterpreterW &in_;
  ShapeKind shape_;
  View name_;
  Location attributePlace_;
  Location valuePlace_;
};

} // namespace

// Leaves text unchanged for shapes without a format of their own.
void appendAreaCoordsFormatNote(StrStore &text, ShapeKind shape, std::u16string_view name) {
  switch (shape) {
  case ShapeKind::rectangle: appendChecksSentence(text, ChecksSentence::coordsRectangleFormat, {name}); return;
  case ShapeKind::circle: appendChecksSentence(text, ChecksSentence::coordsCircleFormat, {name}); return;
  case ShapeKind::polygon: appendChecksSentence(text, ChecksSentence::coordsPolygonFormat, {name}); return;
  case ShapeKind::defaultShape:
  case ShapeKind::other: return;
  }
}

void checkAreaCoordinates(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.engine) return;
  if (!in.checkProgramType(programMaskCurrentTag, u"getAttIndex()")) return;
  const int64_t index = in.getAttIndex(u"coords");
  if (index <= 0 || in.errorInfo.hasError()) return;
  // A copy, because more attributes are read before the value is checked.
  const StrStore value(in.getAttValue(index));
  // A value holding server-side code is not the final text, so its items cannot be judged.
  if (in.errorInfo.hasError() || holdsServerSideCode(*in.engine, value.view())) return;
  const ShapeKind shape = shapeOf(in);
  // Keeps the rectangle that shapeOf returns on an error from being taken for a real shape.
  if (in.errorInfo.hasError()) return;
  const StrStore name(in.getAttNameStore(index));
  CoordinatesCheck(in, shape, index, name.view()).run(value.view());
}

} // namespace checks
