// runProgram(41) and (76): the width and height attributes of an image against each other and against the pixel size
// the link checker recorded for its address (with the spacer-image advice), and the record of an image's src address
// in the run's link arrays with a description of its alt text and size attributes.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_url.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "base/value_syntax.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/engine_records.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/input_types.h"
#include "engine/checks/structure_support.h"
#include "engine/core/document_checkers.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

constexpr int32_t sizeFlags = 0xD;                 // delivered, with the program-flag bits of these messages
constexpr int32_t imageDimensionProgramFlag = 117; // "Image dimension checking where possible"
// The limit is compared with the result of incrementCounter() and is also given to the note about
// limited messages, so both use the same number.
constexpr int64_t spacerMobileLimit = 3;
constexpr int32_t imageLinkFlags = 0x220;
constexpr const char16_t *techniqueC18Address = u"https://www.w3.org/TR/WCAG20-TECHS/C18.html";

bool accessibilityOn(const ValEngine &engine) {
  return engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
}

bool mobileOn(const ValEngine &engine) { return engine.settingsFlag(settings::mobileFlags, settings::mobileChecking); }

// The place stays a default Location unless getAttLocationByIndex() fills it in.
Location valuePlace(InterpreterW &in, int64_t index) {
  Location where;
  in.getAttLocationByIndex(where, index);
  return where;
}

// Sends a size message at the value of attribute index.
void sendAtValue(InterpreterW &in, ChecksMessage message, const StrStore &text, int64_t index, int32_t id = 0) {
  const Location where = valuePlace(in, index);
  send(in, message, text, &where, sizeFlags, id);
}

// A declared size: one or more decimal digits with optional HTML white space around them; -1 otherwise.
int64_t declaredSize(InterpreterW &in, int64_t index) {
  // An index of 0 or less means that the tag lacks the attribute. The -1 given for a missing or
  // malformed size lets callers skip their comparison with a simple >= 0 test.
  if (index <= 0) return -1;
  const StrStore &value = in.getAttValue(index);
  // The whole value is tested before its leading number is read. Without this, "50%" could pass as
  // 50 and be compared with a pixel size.
  if (parseNumberEx(value.c_str(), numberSkipLeadingSpace | numberSkipTrailingSpace, nullptr) != 1) return -1;
  return parseLeadingInt(value.c_str(), nullptr);
}

// A value that ends with "%" after a number.
bool isPercentage(const StrStore &value) {
  const View text = value.view();
  if (text.empty() || text.back() != u'%') return false;
  // The number is tested without its percent sign, and white space is accepted before it but not
  // after: " 12.5%" passes, "50 %" does not. A value with a space after the sign has already
  // failed the test of its last character.
  const StrStore number(text.size(), text.substr(0, text.size() - 1));
  return parseNumberEx(number.c_str(), numberSkipLeadingSpace | numberFractionAllowed, nullptr) == 1;
}

// The pixel size the link checker recorded for url, else, for a local file that it has not checked yet (the first
// validation of a page, before its links are checked), the size in the file's header; false when it is not known.
bool recordedImageSize(const StrStore &url, int64_t &width, int64_t &height) {
  EngineGlobals *globals = engineGlobals();
  LinkFacts facts;
  // Both sizes must be known (not negative) for the record to count. With one missing, the whole
  // record is passed over and the file itself is tried, so the two numbers come from one source.
  if (globals && upperAreas().linkChecks->linkFacts(globals->linkArray, url.c_str(), 0, facts) &&
      facts.imageWidth >= 0 && facts.imageHeight >= 0) {
    width = facts.imageWidth;
    height = facts.imageHeight;
    return true;
  }
  std::u16string path;
  // Any address that does not start with "file:" ends here as unknown; no size is fetched for it.
  if (!url.view().starts_with(u"file:") || !pathFromFileUrl(url.view(), path)) return false;
  return upperAreas().linkChecks->localImageSize(path, width, height);
}

// The src value resolved against the document's address; false when either cannot be parsed.
bool resolveImageAddress(InterpreterW &in, const StrStore &src, StrStore &out) {
  JobClass *job = in.engine->run.job;
  // The job supplies the base address, so without one a relative src cannot be resolved.
  if (!job) return false;
  const UrlRecord &base = job->getSourceUrlRecord();
  if (base.flags & UrlRecord::failedFlag) return false;
  UrlRecord url;
  // The address is first parsed as written. Only when that fails and it holds a space is it tried
  // again with each space escaped: "my pic.png" becomes "my%20pic.png". Other characters are left
  // as they are.
  if (!url.parse(src.c_str(), &base)) {
    if (src.view().find(u' ') == View::npos) return false;
    StrStore escaped;
    for (const char16_t unit : src.view()) {
      if (unit == u' ')
        escaped.appendText(u"%20");
      else
        escaped.appendChar(unit);
    }
    if (!url.parse(escaped.c_str(), &base)) return false;
  }
  url.serialize(out, 3, nullptr);
  return !out.isEmpty();
}

// The whole value must match, ignoring case: "Spacer" counts, "spacer left" does not.
bool isSpacerName(const StrStore &value) {
  return value.equalsTextNoCase(u"spacer") || value.equalsTextNoCase(u"spacer image") ||
         value.equalsTextNoCase(u"space");
}

// Sends the accessibility and the mobile advice independently, so one image can get both. The
// caller has already decided that the image is a spacer.
void reportSpacer(InterpreterW &in, const StrStore &src, int64_t srcIndex) {
  ValEngine &engine = *in.engine;
  // Tidying and shortening are done on a copy for the message text; src stays as written.
  StrStore shown(src);
  shown.collapseSpaces(0);
  shown.trim();
  shown.shortenWithEllipsis(-40);
  const Location where = valuePlace(in, srcIndex);
  if (accessibilityOn(engine)) {
    StrStore text = entryText(ChecksMessage::spacerImageAccessibility, {shown.view()});
    // Both settings are needed for the WCAG 2 form of the message, which replaces the general one.
    // The two share the same opening text and differ in the added sentence, the message entry and
    // the flags.
    const bool levelA = engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20) &&
                        engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelA);
    if (levelA) {
      text.appendWord(checksSentence(ChecksSentence::spacerImageWcag20));
      engine.appendVisitForMoreInfo(text, techniqueC18Address, 0);
      send(in, ChecksMessage::spacerImageAccessibilityWcag20, text, &where, 0x8011);
    } else {
      engine.appendVisitForMoreInfo(text, techniqueC18Address, 0);
      send(in, ChecksMessage::spacerImageAccessibility, text, &where, 0x11);
    }
  }
  if (mobileOn(engine)) {
    if (incrementCounter(in, u"spacer_image_mobile_msgcount") > spacerMobileLimit) return;
    StrStore text = entryText(ChecksMessage::spacerImageMobile, {shown.view()});
    values::appendMessageLimitNote(text, spacerMobileLimit);
    // The count is taken back when the result of send() has bit 0x1 set, so that such a message
    // does not use up the limit.
    if (send(in, ChecksMessage::spacerImageMobile, text, &where, program_messages::deliver) & 0x1)
      in.variables.findOrAdd(View(u"spacer_image_mobile_msgcount"))->increment(-1);
  }
}

// Every input element passes here, whatever its type; a caller that needs image buttons alone must
// look at the type attribute itself.
bool isImageTag(View name) { return equalsNoCase(name, u"img") || equalsNoCase(name, u"input"); }

} // namespace

// The percentage comparison comes first and applies to whatever tag is current. What follows is
// for img and input with a src, and needs the dimension flag, accessibility checking or mobile
// checking.
void checkImageDimensions(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const int64_t widthIndex = in.getAttIndex(u"width");
  const int64_t heightIndex = in.getAttIndex(u"height");
  if (in.errorInfo.hasError()) return;
  if (widthIndex > 0 && heightIndex > 0) {
    const bool widthPercent = isPercentage(in.getAttValue(widthIndex));
    const bool heightPercent = isPercentage(in.getAttValue(heightIndex));
    if (widthPercent != heightPercent) {
      // Exactly one of the two is a percentage here, so width="50%" height="100" puts the message
      // at the width value and names height as the other attribute.
      const int64_t percent = widthPercent ? widthIndex : heightIndex;
      const StrStore text = entryText(ChecksMessage::imageSizePercentOnlyOne,
                                      {in.getAttNameStore(percent).view(), widthPercent ? u"height" : u"width"});
      sendAtValue(in, ChecksMessage::imageSizePercentOnlyOne, text, percent);
    }
  }
  const bool dimensionFlag = programFlagSet(in, imageDimensionProgramFlag);
  if (!dimensionFlag && !accessibilityOn(engine) && !mobileOn(engine)) return;
  const View tagName = in.getTagName().view();
  if (!isImageTag(tagName)) return;
  const int64_t srcIndex = in.getAttIndex(u"src");
  if (srcIndex <= 0) return;
  const StrStore src(in.getAttValue(srcIndex));
  if (src.isEmpty()) return;
  bool spacer = src.find(u"spacer", 4) >= 0;
  const int64_t width = declaredSize(in, widthIndex);
  const int64_t height = declaredSize(in, heightIndex);

  StrStore address;
  // An address that cannot be resolved ends the spacer advice too, even when "spacer" was found in
  // src.
  if (!resolveImageAddress(in, src, address)) return;
  int64_t actualWidth = -1;
  int64_t actualHeight = -1;
  if (recordedImageSize(address, actualWidth, actualHeight)) {
    // The real size marks a spacer whether or not the dimension flag is set, so this stands
    // outside the block below.
    if (actualWidth == 1 && actualHeight == 1) spacer = true;
    if (dimensionFlag) {
      StrStore number;
      // A width of -1 (absent, a percentage or malformed) is not compared. With width="100" and a
      // real width of 120, the message shows "100" and 120.
      if (width >= 0 && width != actualWidth) {
        number.clear();
        number.appendInt64(actualWidth);
        sendAtValue(in, ChecksMessage::imageWidthDiffers,
                    entryText(ChecksMessage::imageWidthDiffers, {in.getAttValue(widthIndex).view(), number.view()}),
                    widthIndex);
      }
      if (height >= 0 && height != actualHeight) {
        number.clear();
        number.appendInt64(actualHeight);
        sendAtValue(in, ChecksMessage::imageHeightDiffers,
                    entryText(ChecksMessage::imageHeightDiffers, {in.getAttValue(heightIndex).view(), number.view()}),
                    heightIndex);
      }
      // An absent attribute has no place of its own, so this message goes to the src value.
      if (widthIndex <= 0 || heightIndex <= 0) {
        StrStore w;
        StrStore h;
        w.appendInt64(actualWidth);
        h.appendInt64(actualHeight);
        // The height comes before the width in the arguments; the order must agree with the
        // message's text.
        StrStore text = entryText(ChecksMessage::imageSizeMissing, {tagName, h.view(), w.view()});
        int32_t id = 0;
        // The class note and its separate message number are for a tag that lacks both sizes; with
        // one size present the id stays 0.
        if (widthIndex <= 0 && heightIndex <= 0 && in.getAttIndex(u"class") > 0) {
          text.appendText(checksSentence(ChecksSentence::imageSizeClassNote));
          id = checks_ids::msgImageSizeMissingWithClass;
        }
        sendAtValue(in, ChecksMessage::imageSizeMissing, text, srcIndex, id);
      }
    }
  }

  // An image declared as 1 by 1 gets no spacer advice, whatever its name or real size. The size
  // messages above have been sent by then.
  if (width == 1 && height == 1) return;
  // The dimension flag alone is enough to get this far, but the spacer advice belongs to the other
  // two settings.
  if (!accessibilityOn(engine) && !mobileOn(engine)) return;
  // The remaining signs are tried in turn until one holds: file name, alt, title. "1.gif" and
  // "1x1.png" match, "11.gif" does not.
  if (!spacer) {
    StrStore file;
    if (file.setToFileName(src.c_str(), true)) {
      const View name = file.view();
      spacer = name.starts_with(u"1.") || name.starts_with(u"1x1.");
    }
  }
  if (!spacer) {
    const int64_t alt = in.getAttIndex(u"alt");
    spacer = alt > 0 && isSpacerName(in.getAttValue(alt));
  }
  if (!spacer) {
    const int64_t title = in.getAttIndex(u"title");
    spacer = title > 0 && isSpacerName(in.getAttValue(title));
  }
  if (spacer) reportSpacer(in, src, srcIndex);
}

void recordImageLinkDetails(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const View tagName = in.getTagName().view();
  if (!isImageTag(tagName)) return;
  const int64_t srcIndex = in.getAttIndex(u"src");
  if (srcIndex <= 0) return;
  const StrStore src(in.getAttValue(srcIndex));
  // This check comes before the tests for an empty src and for server-side code, so it sees those
  // values as well.
  document_links::checkInsecureLink(in, src, srcIndex);
  if (in.errorInfo.hasError()) return;
  // The arrays are bound before the return for an empty src, so they are bound even if the first
  // image has none.
  if (!engine.linkArrays.bound()) engine.linkArrays.bind(in.variables);
  if (src.isEmpty()) return;
  // An address containing server-side code is not recorded, since its final text is not known
  // here.
  if (documentCheckers().markup->containsServerSideCode(engine, src.view(), ServerCodePlace::anywhere)) return;

  // The kind of link is the tag name in lower case plus the attribute: an IMG tag gives "img src".
  StrStore type;
  type.setString(in.getTagName().c_str());
  type.appendText(u" src");
  type.toLowerCounting();
  Location where;
  const bool placed = jobFlag(in, settings::jobFlags2, settings::job2LinkPositions) == 1;
  if (placed) where = valuePlace(in, srcIndex);
  // The index returned ties together the link record, its entry in the link index and the comment
  // added further down.
  const int64_t index =
      engine.linkArrays.record(src.view(), type.view(), imageLinkFlags, placed ? &where : nullptr, nullptr);
  engine.linkIndex.add(src.view(), index);
  engine.tagLinkTexts.note(src.view());
  bool image = equalsNoCase(tagName, u"img");
  // An input has its address recorded whatever its type, but it gets a description only if its
  // type is the image one.
  if (!image) {
    const int64_t typeIndex = in.getAttIndex(u"type");
    if (typeIndex > 0) {
      const StrStore &typeValue = in.getAttValue(typeIndex);
      image = checkStringExRP(in, 0, 27, &typeValue, nullptr) == input_types::inputImage;
    }
  }

  if (image) {
    StrStore comment;
    const int64_t alt = in.getAttIndex(u"alt");
    const TagDis *altPart = alt > 0 ? markupRunOf(engine).currentToken->tagParts.part(alt) : nullptr;
    // An alt attribute written without a value is described in the same way as an absent one.
    if (!altPart || !altPart->hasValue)
      comment.appendText(u"missing alt attribute");
    else
      comment.appendText(u"alt text is \"").appendStore(in.getAttValue(alt)).appendChar(u'"');
    TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
    const bool styled = in.getAttIndex(u"style") > 0;
    // The style is prepared before parsedInlineStyle() is read below, and both happen only when
    // the tag has a style attribute.
    if (styled) setTagDisStyleSsg(*markupRunOf(engine).currentToken, engine, 0);
    StyleSheetChecker &css = *documentCheckers().styleSheets;
    // A size counts as present from either source: a height attribute with style="width:10px"
    // gives "height and width present".
    const bool hasWidth = in.getAttIndex(u"width") > 0 ||
                          (styled && css.inlineStyleHasProperty(engine, parts.parsedInlineStyle(), u"width"));
    const bool hasHeight = in.getAttIndex(u"height") > 0 ||
                           (styled && css.inlineStyleHasProperty(engine, parts.parsedInlineStyle(), u"height"));
    if (hasWidth && hasHeight)
      comment.appendText(u", height and width present");
    else if (hasHeight)
      comment.appendText(u", missing width");
    else if (hasWidth)
      comment.appendText(u", missing height");
    else
      comment.appendText(u", missing height and width");
    // One size phrase is always appended, so the text is not empty when its last character is
    // read. For alt="Logo" with a width alone the result is: Alt text is "Logo", missing height.
    comment.capitalizeFirst(0);
    if (comment.view().back() != u'.') comment.appendChar(u'.');
    engine.linkArrays.recordComment(index, comment.view());
  }

  LinkArgs link;
  link.text = &src;
  link.partIndex = srcIndex;
  // A second copy is trimmed so that link.text still points to src as written. A src of nothing
  // but white space is recorded above but not checked as a link.
  StrStore trimmed(src);
  trimmed.trimHtmlSpace();
  if (!trimmed.isEmpty()) documentCheckers().markup->checkLinkText(engine, link, trimmed.view());
}

} // namespace checks
