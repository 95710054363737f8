// runProgram(0x4000), (0x40000), (0x80000) and (0x100000): percent values in height and width, system colour names
// in attribute values, widths above 100% and image formats named by src, each on the current tag and under a display
// counter of its own.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

// The counter is raised before it is compared with this limit, so tags 1, 2 and 3 are reported and
// the fourth stays quiet. The same constant goes to sendCounted(), which keeps the limit quoted in
// the message equal to the cut-off.
constexpr int64_t percentLimit = 3;
constexpr int64_t colourLimit = 3;

// Sorted ignoring case (the lower-case forms are in order).
constexpr const char16_t *systemColourNames[] = {
    u"ActiveBorder",     u"ActiveCaption",     u"AppWorkspace",      u"Background",          u"ButtonFace",
    u"ButtonHighlight",  u"ButtonShadow",      u"ButtonText",        u"CaptionText",         u"GrayText",
    u"Highlight",        u"HighlightText",     u"InactiveBorder",    u"InactiveCaption",     u"InactiveCaptionText",
    u"InfoBackground",   u"InfoText",          u"Menu",              u"MenuText",            u"Scrollbar",
    u"ThreeDDarkShadow", u"ThreeDFace",        u"ThreeDHighlight",   u"ThreeDLightShadow",   u"ThreeDShadow",
    u"Window",           u"WindowFrame",       u"WindowText",
};

// The whole value must be one of the names, ignoring case: "menutext" matches, while "1px solid
// Menu" passes the length test but equals no entry.
bool isSystemColour(const StrStore &value) {
  const View text = value.view();
  // The bounds are the shortest and longest names in the table, "Menu" (4) and
  // "InactiveCaptionText" (19). A name outside that range could never match unless they are
  // widened with it.
  if (text.size() < 4 || text.size() > 19) return false;
  for (const char16_t *name : systemColourNames)
    if (equalsNoCase(text, name)) return true;
  return false;
}

// kind is handed on unchanged; the percentage check asks with 0, the other checks here with 1.
Location attributePlace(InterpreterW &in, int64_t index, int kind) {
  Location where;
  in.getAttLocationByIndex(where, index, kind, nullptr);
  return where;
}

bool legacyMessages(const ValEngine &engine) { return markup::isLegacyEnabled(engine); }

bool extendedInfo(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

// Changes the caller's text by adding the limit note at its end, so hints and links have to be
// appended before this call. limit must be the number the caller compared its counter with. An id
// of 0 is the default, used by the messages that pass none of their own.
void sendCounted(InterpreterW &in, ChecksMessage message, StrStore &text, const Location &where, int32_t flags,
                 int64_t limit, int32_t id = 0) {
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  send(in, message, text, &where, flags, id);
}

// The animation message of gif and apng images, with its WCAG 2.0 form when WCAG 2.0 is on.
void animationMessage(InterpreterW &in, ChecksMessage message, int32_t wcag20Id, const Location &where) {
  // This one setting decides three things that belong together: the guideline reference put into
  // the text, the send flags and the message id. When it is off, the reference is an empty insert
  // and the id is 0. The limit of 1 matches the callers, which come here only when their counter
  // has just reached 1.
  const bool wcag20 = in.engine->settingsFlag(settings::validatorFlags3, settings::checkWcag20);
  StrStore text = entryText(message, {wcag20 ? View(u"[A, 2.2.2; F7, G152]. ") : View()});
  sendCounted(in, message, text, where, wcag20 ? 0x8011 : 0x11, 1, wcag20 ? wcag20Id : 0);
}

} // namespace

// Gives at most one message for a tag, even when both attributes hold percentages: height is
// examined only if width did not already settle the question.
void checkPercentImageSize(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const int64_t width = in.getAttIndex(u"width");
  const int64_t height = in.getAttIndex(u"height");
  if (in.errorInfo.hasError() || (width <= 0 && height <= 0)) return;
  bool percent = false;
  if (width > 0) percent = checkStringExRP(in, 0, 9, &in.getAttValue(width), nullptr) == 1;
  if (!percent && height > 0) percent = checkStringExRP(in, 0, 9, &in.getAttValue(height), nullptr) == 1;
  // The counter is touched only after a percentage was found, because of the short-circuit. Tags
  // with plain pixel sizes therefore don't use up the limit.
  if (!percent || incrementCounter(in, u"imgheightorwidthpercentused_msgcount") > percentLimit) return;
  const ValEngine &engine = *in.engine;
  // Picks the earlier of the attributes that are present, since an index of 0 or less means
  // absent. Width at 3 and height at 2 give 2; no width and height at 2 also give 2, where a plain
  // minimum would pick the absent one.
  const int64_t first = width <= 0 ? height : height <= 0 ? width : width < height ? width : height;
  const View tag = currentTagName(in);
  // Needs one of the three document type bits and both low bits of documentMode clear. The result
  // selects the message, its extended sentence and the send flags, which have to stay in step.
  const bool html5 = (engine.docTypeFlags & (0x40000 | 0x100000 | 0x800000)) && (engine.documentMode & 3) == 0;
  const ChecksMessage message = html5 ? ChecksMessage::percentSizeHtml5 : ChecksMessage::percentSize;
  StrStore text = entryText(message, {tag});
  if (extendedInfo(engine))
    text.appendWord(checksSentence(html5 ? ChecksSentence::percentSizeHtml5More : ChecksSentence::percentSizeMore));
  sendCounted(in, message, text, attributePlace(in, first, 0), html5 ? 0x4000101 : 0x1, percentLimit);
}

// Works on the attribute the engine currently stands on (tagPosition), not on one looked up by
// name, so it has to run as an attribute or attribute value program.
void checkUiColourName(InterpreterW &in) {
  if (!requireProgramType(in, programAttribute | programAttributeValue, u"getValueInt(21)")) return;
  const int64_t index = in.engine->tagPosition;
  if (index < 1) return;
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  // Part 0 is the tag itself, so attributes run from 1 to partCount - 1: with a partCount of 3,
  // positions 1 and 2 are valid and 3 sets the error.
  if (index >= parts.partCount) {
    in.errorInfo.setError(document_ids::errHasEqualRange, u"attribute number out of range for hasEqual()");
    return;
  }
  const TagDis *part = parts.part(index);
  if (!part || !part->hasValue) return;
  const StrStore &value = in.getAttValue(index);
  // The colour test comes first so that ordinary values leave the counter alone.
  if (!isSystemColour(value) || incrementCounter(in, u"ie_uicolor_used_msgcount") > colourLimit) return;
  StrStore text = entryText(ChecksMessage::uiColourName, {value.view()});
  sendCounted(in, ChecksMessage::uiColourName, text, attributePlace(in, index, 1), 0x101, colourLimit);
}

// Reports only the first table and the first image that exceed 100%, and only while legacy
// messages are enabled.
void checkWidthAbove100Percent(InterpreterW &in) {
  if (!legacyMessages(*in.engine)) return;
  const View tag = currentTagName(in);
  const bool table = equalsNoCase(tag, u"table");
  if (in.errorInfo.hasError() || (!table && !equalsNoCase(tag, u"img"))) return;
  const int64_t width = in.getAttIndex(u"width");
  if (width <= 0 || checkStringExRP(in, 0x393, 10, &in.getAttValue(width), nullptr) != 1) return;
  // Tables and images count separately, so a wide table does not silence the first wide image. The
  // message goes out through send() directly and carries no limit note.
  if (incrementCounter(in, table ? u"tablewidthattvalgt100percent_msgcount" : u"imgwidthattvalgt100percent_msgcount") >
      1)
    return;
  StrStore text = entryText(ChecksMessage::widthAbove100, {tag, table ? u"table" : u"image"});
  const Location where = attributePlace(in, width, 1);
  send(in, ChecksMessage::widthAbove100, text, &where, 0x1,
       table ? checks_ids::msgTableWidthAbove100 : checks_ids::msgImageWidthAbove100);
}

// Chooses the message from the file extension in src alone; the image itself is not opened. The
// branches exclude each other, but gif and apng can each give two messages for one tag.
void checkImageFormat(InterpreterW &in) {
  const View tag = currentTagName(in);
  if (in.errorInfo.hasError() || (!equalsNoCase(tag, u"img") && !equalsNoCase(tag, u"input"))) return;
  const int64_t src = in.getAttIndex(u"src");
  if (src <= 0) return;
  StrStore extension;
  extension.getFileExtension(in.getAttValue(src), 2 | 4);
  const View ext = extension.view();
  // The formats handled below have three letters (gif, bmp, jxl) or four (webp, avif, apng).
  // Others of that length, such as "jpeg", pass here and match no branch. A format with a longer
  // or shorter extension would need this test changed too.
  if (ext.size() < 3 || ext.size() > 4) return;
  const ValEngine &engine = *in.engine;
  const Location where = attributePlace(in, src, 1);
  const bool accessibility = engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
  if (equalsNoCase(ext, u"webp")) {
    // The legacy setting is tested before the counter, so images met while it is off are not
    // counted.
    if (!legacyMessages(engine) || incrementCounter(in, u"webp_image_format_compat_msgcount") > 3) return;
    StrStore text = entryText(ChecksMessage::webpSupport, {});
    if (extendedInfo(engine)) values::appendSupportHintText(text, u"WebP", 0);
    sendCounted(in, ChecksMessage::webpSupport, text, where, 0x1, 3);
  } else if (equalsNoCase(ext, u"jxl")) {
    // Unlike webp and avif, this format does not depend on the legacy setting.
    if (incrementCounter(in, u"jxl_image_format_compat_msgcount") > 3) return;
    StrStore text = entryText(ChecksMessage::jxlSupport, {});
    StrStore address(values::helpAddress(values::HelpAddress::supportSearch));
    address.appendText(u"jpegxl");
    engine.appendVisitForMoreInfo(text, address.c_str(), 0);
    sendCounted(in, ChecksMessage::jxlSupport, text, where, 0x1, 3);
  } else if (equalsNoCase(ext, u"gif")) {
    // The accessibility message and the tip have counters of their own and no return between them,
    // so the first gif can produce both, and the tip still appears when accessibility checking is
    // off.
    if (accessibility && incrementCounter(in, u"gif_image_accessibility_msgcount") == 1)
      animationMessage(in, ChecksMessage::gifAnimation, checks_ids::msgGifAnimationWcag20, where);
    if (incrementCounter(in, u"gif_image_tip_msgcount") == 1) {
      StrStore text = entryText(ChecksMessage::gifTip, {});
      sendCounted(in, ChecksMessage::gifTip, text, where, 0x1, 1);
    }
  } else if (equalsNoCase(ext, u"bmp")) {
    if (incrementCounter(in, u"bmp_image_compat_msgcount") != 1) return;
    StrStore text = entryText(ChecksMessage::bmpSupport, {});
    sendCounted(in, ChecksMessage::bmpSupport, text, where, 0x1, 1);
  } else if (equalsNoCase(ext, u"avif")) {
    if (!legacyMessages(engine) || incrementCounter(in, u"avif_image_compat_msgcount") != 1) return;
    StrStore text = entryText(ChecksMessage::avifSupport, {});
    StrStore address(values::helpAddress(values::HelpAddress::supportSearch));
    address.appendText(u"avif");
    engine.appendVisitForMoreInfo(text, address.c_str(), 0);
    sendCounted(in, ChecksMessage::avifSupport, text, where, 0x1, 1);
  } else if (equalsNoCase(ext, u"apng")) {
    // As with gif, the two messages are independent: the first depends on accessibility checking,
    // the second on the legacy setting, and neither holds back the other.
    if (accessibility && incrementCounter(in, u"apng_image_accessibility_msgcount") == 1)
      animationMessage(in, ChecksMessage::apngAnimation, checks_ids::msgApngAnimationWcag20, where);
    if (legacyMessages(engine) && incrementCounter(in, u"apng_image_compat_msgcount") == 1) {
      StrStore text = entryText(ChecksMessage::apngSupport, {});
      if (extendedInfo(engine)) values::appendSupportHintText(text, u"APNG", 0);
      sendCounted(in, ChecksMessage::apngSupport, text, where, 0x1, 1);
    }
  }
}

} // namespace checks
