// The mask values (one mask layer, the reference, compositing operators, masking modes, mask-clip with its notes),
// image-orientation with its note, and the shape productions (a polygon vertex, SVG path data, an ellipse radius,
// a shape or url()).
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_flow_values.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/values/svg_path_data.h"
#include "engine/values/value_numbers.h"

using namespace flow_values;

namespace {
// Matches mask, image-orientation and shape values against the tokens at a StyleObject's cursor,
// moving the cursor past what was taken. matchMaskLayer is the composite one: it tries the
// reference, compositing and masking-mode matchers here along with shared box, repeat and position
// matchers. Values that are accepted but questionable add a note and still match, so a note never
// changes the result. Most notes and messages are held back while the object is quiet, which lets
// callers try a value without reporting.
constexpr uint32_t typeLP = StyleObject::typeLength | StyleObject::typePercentage;
constexpr const char16_t *compositing[] = {u"add", u"subtract", u"intersect", u"exclude", u""};
constexpr const char16_t *webkitCompositing[] = {
    u"clear",           u"copy",           u"source-over",     u"source-in",        u"source-out",
    u"source-atop",     u"destination-over", u"destination-in", u"destination-out", u"destination-atop",
    u"xor",             u""};
constexpr const char16_t *maskingModes[] = {u"alpha", u"luminance", u"match-source", u""};
constexpr const char16_t *nonStandardClips[] = {u"border", u"content", u"padding", u"text", u""};

// The quote test keeps a string holding just a slash from being read as the separator before a
// mask size.
bool isSlash(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u"/"; }
bool isComma(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u","; }
} // namespace

// Takes the parts of one layer in any order, each at most once; seven rounds are enough for the
// seven flags. A var() call uses up a round without setting a flag, since it doesn't show which
// part it stands for. A comma ends the layer and stays unread. An unmatched token fails the layer
// only in the first round; later it ends the layer successfully and is left for the caller.
bool StyleObject::matchMaskLayer(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t s = object.cursor;
  bool reference = false, repeat = false, box = false, clip = false, composite = false, mode = false,
       position = false;
  for (int round = 0; round < 7; ++round) {
    if (round > 0 && (!object.tokenAtCursor() || isComma(object.tokenAtCursor()))) break;
    bool matched = true;
    if (object.matchFunction(u"var")) {
    } else if (!reference && matchMaskReference(object)) {
      reference = true;
    } else if (!repeat && matchRepeatStyle(object)) {
      repeat = true;
    } else if (!box && matchGeometryBox(object)) {
      // Box and clip share the geometry box keywords, so order decides: the first one sets box,
      // the second sets clip. The keyword no-clip can only set clip.
      box = true;
    } else if (!clip && (matchGeometryBox(object) || object.matchKeyword(u"no-clip"))) {
      clip = true;
    } else if (!composite && matchCompositingOperator(object)) {
      composite = true;
    } else if (!mode && matchMaskingMode(object)) {
      mode = true;
    } else if (!position && matchPosition(object)) {
      position = true;
      const uint64_t afterPosition = object.cursor;
      if (isSlash(object.tokenAtCursor())) {
        ++object.cursor;
        // A size counts only behind a position and a slash. If none follows, the slash is given
        // back and the position still stands.
        if (!matchBgSize(object)) object.cursor = afterPosition;
      }
    } else {
      matched = false;
    }
    if (!matched) {
      if (round == 0) return restore(object, s);
      break;
    }
  }
  return accept(object);
}

bool StyleObject::matchMaskReference(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return StyleObject::matchImageValue(object);
}

bool StyleObject::matchCompositingOperator(StyleObject &object) {
  // The prefix swaps the whole word list: "source-over" matches only with the webkit prefix, "add"
  // only without it.
  return takeWordIn(object, object.prefixId == values::prefixWebkit ? webkitCompositing : compositing);
}

bool StyleObject::matchMaskingMode(StyleObject &object) { return takeWordIn(object, maskingModes); }

// The words in nonStandardClips match in every mode; the mode only decides which note is added.
// The strict CSS branch comes before the quiet test, so its note call is made even for a quiet
// object.
bool StyleObject::matchMaskClip(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (isWord(token, u"no-clip")) {
    ++object.cursor;
    return true;
  }
  if (!isWordIn(token, nonStandardClips)) return matchCoordBox(object);
  ++object.cursor;
  if (strictCss(object)) {
    object.addNonStandardValueNote(*token, css_ids::msgMaskClipNonStandard, 0);
    return true;
  }
  if (isQuiet(object)) return true;
  StrStore text = cssMessageText(CssMessage::maskClipNonStandard, {nameOf(object)});
  appendReferencePage(text, object, u"mask-clip", nullptr);
  StyleNoteDescriptor note = cssNote(CssMessage::maskClipNonStandard, 259, 3);
  note.counter = CssCounter::css_mask_clip_non_standard_value_used_msgcount;
  addNote(object, note, text, atToken(*token));
  return true;
}

bool StyleObject::matchMaskBoxImagePart(StyleObject &object) {
  return object.matchValue(nullptr, typeLP | typeNumber, 0, nullptr);
}

bool StyleObject::matchImageOrientation(uint32_t &flags) {
  if (!tokenized()) tokenize();
  if (matchKeyword(u"none")) {
    CssRunContext *checker = runContext();
    // The note needs security checking switched on; "none" is accepted with or without it.
    if (checker && checker->settingsFlag(settings::securityFlags, settings::securityChecking) && !isQuiet(*this)) {
      StrStore text = cssMessageText(CssMessage::imageOrientationNone, {nameOf(*this)});
      if (engine)
        css_run::appendVisitForMoreInfo(*engine, text, u"https://drafts.csswg.org/css-images-3/#the-image-orientation",
                                        0);
      StyleNoteDescriptor note = cssNote(CssMessage::imageOrientationNone, 3, 1);
      note.counter = CssCounter::css_image_rendering_none_security_msg_used_msgcount;
      addNote(*this, note, text, atValue(*this));
    }
    return true;
  }
  if (matchKeyword(u"from-image")) return true;
  // An angle and "flip" may come in either order, and each may stand alone, so the result of the
  // second match is ignored. Bit 1 of flags is set for these forms and left as it was for "none"
  // and "from-image".
  if (value_common::matchAngleToken(*this, false, true)) {
    matchKeyword(u"flip");
    flags |= 1;
    return true;
  }
  if (matchKeyword(u"flip")) {
    value_common::matchAngleToken(*this, false, true);
    flags |= 1;
    return true;
  }
  return false;
}

bool StyleObject::matchPolygonVertex(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (!StyleObject::matchLengthPercentageValue(object)) return false;
  // Both coordinates are needed: for a lone "10px" the first match succeeds, the second fails, and
  // the cursor goes back to entry.
  if (!StyleObject::matchLengthPercentageValue(object)) return restore(object, entry);
  return true;
}

bool StyleObject::matchSvgPathData(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  const std::u16string_view data = token->text();
  const StrStore text(data.size() + 1, data);
  values::SvgPathDataParser parser;
  if (parser.parse(text)) {
    ++object.cursor;
    return accept(object);
  }
  CssRunContext *checker = object.runContext();
  // Path data is reported only if the parser got beyond the start of the content; a failure right
  // at that start returns false without a message.
  if (!isQuiet(object) && checker && parser.cursor && parser.contentStart && parser.cursor > parser.contentStart) {
    StrStore message;
    parser.reportError(message);
    // The parser's progress through the text serves as the offset into the token, so the message
    // points at the failing character instead of the whole value.
    const uint32_t offset = static_cast<uint32_t>(parser.cursor - parser.start);
    Location where = token->locationAt(offset, 1);
    if (token->isQuoted() && offset == 0 && where.column > 1) {
      where.column -= 1;
      where.length = 2;
    }
    checker->addMessage(3, checker->messageId(css_ids::msgSvgPathDataError), 16, 70, message, where);
  }
  return false;
}
