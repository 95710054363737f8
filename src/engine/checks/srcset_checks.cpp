// runProgram(98) and (101): the image candidate list of a srcset or imagesrcset attribute (every candidate's address
// recorded as a link of the document, its descriptors checked against each other and against the sizes attribute)
// and the value of a sizes, imagesizes or heights attribute as a source size list.
//
// The candidate list is read in place from the decoded value: a candidate is a pair of index ranges into that text,
// its locations are taken from the text's own, and the number texts handed to the parsers share one scratch buffer.
#include <charconv>
#include <cstdint>
#include <functional>
#include <system_error>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/value_syntax.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/core/document_checkers.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/value_numbers.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;
using accessibility::currentTag;
using accessibility::extendedInfo;

constexpr int32_t candidateLinkFlags = 512;

bool isHtmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// One image candidate: index ranges of its address and its descriptor text in the source text.
struct Candidate {
  int64_t urlStart, urlEnd;
  int64_t descStart, descEnd;
};

// Densities are the same when their texts with six decimals are: the value of that text. The text is written
// exactly rounded, as "%f" writes it (with a '.' in any locale), and read back exactly rounded.
double sixDecimalValue(double value) {
  char shown[400];
  const std::to_chars_result written = std::to_chars(shown, shown + sizeof shown, value, std::chars_format::fixed, 6);
  double canonical = value;
  if (written.ec == std::errc()) std::from_chars(shown, written.ptr, canonical);
  return canonical;
}

// A density that is a whole number hashes as that number, as the widths do: the whole densities of a long list
// (1x, 2x, 3x ...) fill neighbouring buckets instead of buckets all over the table. Others hash as doubles do.
struct DensityHash {
  size_t operator()(double value) const noexcept {
    if (value >= 0 && value < 0x1p52 && value == static_cast<double>(static_cast<uint64_t>(value)))
      return static_cast<size_t>(value);
    return std::hash<double>{}(value);
  }
};

int32_t send(InterpreterW &in, ChecksMessage message, const StrStore &text, const Location &where) {
  const MessageEntry &entry = checksMessage(message);
  return program_messages::addMessage(in, program_messages::deliver, entry.id, program_messages::storeError,
                                      entry.category, text, &where);
}

Location placeOf(const StrStoreEx &source, int64_t start, int64_t end) {
  Location where;
  source.getLocation(where, start, StrStoreEx::locationOfRun);
  where.length = end - start;
  return where;
}

void appendImgSizesVisit(const ValEngine &engine, StrStore &text, bool onImg) {
  engine.appendVisitForMoreInfo(
      text, values::helpAddress(onImg ? values::HelpAddress::imgSizesAttribute : values::HelpAddress::imageSizesProperty),
      0);
}

// The split of the source text into candidates (recording each address) and the messages of missing candidates.
void splitCandidates(InterpreterW &in, TagDis &attribute, int64_t index, const StrStoreEx &source,
                     std::vector<Candidate> &out) {
  ValEngine &engine = *in.engine;
  const View text = source.view();
  const int64_t size = static_cast<int64_t>(text.size());
  bool hasContent = false;
  for (const char16_t c : text)
    if (!isHtmlSpace(c) && c != u'\u00A0') {
      hasContent = true;
      break;
    }
  LinkArgs link;
  link.flags = candidateLinkFlags;
  link.partIndex = index;
  StrStore type(0, in.getTagName().view());
  type.appendChar(u' ').appendStore(attribute.nameAsWritten ? *attribute.nameAsWritten : attribute.name);
  link.typeText.setString(type.c_str(), type.length);
  StrStore url;
  int64_t cursor = 0;
  while (true) {
    while (cursor < size && isHtmlSpace(text[cursor])) ++cursor;
    bool missing = cursor >= size;
    if (!missing) {
      int64_t end = cursor;
      while (end < size && !isHtmlSpace(text[end])) {
        if (text[end] == u',' && end + 1 < size && isHtmlSpace(text[end + 1])) break;
        ++end;
      }
      if (end == cursor) {
        missing = true;
      } else {
        url.setStringAndStringLength(text.data() + cursor, end - cursor);
        const Location where = placeOf(source, cursor, end);
        link.text = &url;
        link.setPlace(where.line, where.column);
        engine.addLink(link);
        document_links::checkInsecureLink(in, url, index);
        Candidate candidate{cursor, end, end, end};
        int64_t d = end;
        while (d < size && isHtmlSpace(text[d])) ++d;
        candidate.descStart = d;
        while (d < size && text[d] != u',') ++d;
        candidate.descEnd = d;
        out.push_back(candidate);
        if (d >= size) return;
        cursor = d + 1;
        continue;
      }
    }
    if (hasContent) {
      send(in, ChecksMessage::srcsetMissingCandidate, StrStore(checksMessage(ChecksMessage::srcsetMissingCandidate).text),
           placeOf(source, cursor, cursor + (cursor < size ? 1 : 0)));
    } else {
      const Location where = attribute.getValueLocation();
      send(in, ChecksMessage::srcsetNoCandidates, StrStore(checksMessage(ChecksMessage::srcsetNoCandidates).text),
           where);
    }
    if (cursor >= size) return;
    ++cursor;
  }
}

} // namespace

static // An img in the lazy loading state: its sizes may be left out (they are then "auto").
bool lazyImage(InterpreterW &in) {
  if (!equalsNoCase(in.getTagName().view(), u"img")) return false;
  const int64_t loading = in.getAttIndex(u"loading");
  return loading > 0 && in.getAttValue(loading).equalsTextNoCase(u"lazy");
}

void checkImageCandidateList(InterpreterW &in, int64_t index, View sizesName) {
  ValEngine &engine = *in.engine;
  TagDis *attribute = currentTag(engine).part(index);
  if (!attribute) return;
  const StrStoreEx *decoded = attribute->getDecodedText();
  if (!decoded) return;
  const StrStoreEx &source = *decoded;
  std::vector<Candidate> candidates;
  splitCandidates(in, *attribute, index, source, candidates);
  if (candidates.empty()) return;

  const bool imageSizes = sizesName == u"imagesizes";
  const int64_t sizesIndex = in.getAttIndex(imageSizes ? u"imagesizes" : u"sizes");
  if (in.errorInfo.hasError()) in.errorInfo.clear();
  const bool sizesPresent = sizesIndex > 0;
  const View text = source.view();
  // The densities and widths met so far, each looked up at once.
  std::unordered_set<double, DensityHash> densities;
  std::unordered_set<int32_t> widths;
  int64_t widthCount = 0;
  StrStore number;
  StrStore detail;
  StrStore message;
  for (const Candidate &candidate : candidates) {
    const View descriptors = text.substr(candidate.descStart, candidate.descEnd - candidate.descStart);
    // The first word and the number of words.
    int64_t words = 0;
    View first;
    for (size_t i = 0; i < descriptors.size();) {
      while (i < descriptors.size() && isHtmlSpace(descriptors[i])) ++i;
      if (i >= descriptors.size()) break;
      const size_t start = i;
      while (i < descriptors.size() && !isHtmlSpace(descriptors[i])) ++i;
      if (words++ == 0) first = descriptors.substr(start, i - start);
    }
    bool invalid = words >= 2;
    bool hasWidth = false;
    bool skipWidthRequirement = false;
    detail.clear();
    if (words == 0) {
      if (!densities.insert(1.0).second) {
        invalid = true;
        detail.setString(checksSentence(ChecksSentence::srcsetNoDescriptorRepeated1x));
      }
    } else {
      const char16_t last = first.back();
      number.setStringAndStringLength(first.data(), static_cast<int64_t>(first.size()) - 1);
      if (last == u'x') {
        double value = 0;
        if (values::parseFloatingPointNumber(&value, number.c_str(), values::numberWhole) && value > 0) {
          if (!densities.insert(sixDecimalValue(value)).second) {
            invalid = true;
            appendMessageText(checksSentence(ChecksSentence::srcsetDensityRepeated), {number.view()}, detail);
          }
        } else {
          invalid = true;
          detail.setString(checksSentence(ChecksSentence::srcsetDensityNotPositive));
        }
      } else if (last == u'w') {
        int64_t parsed = 0;
        if (!parseNumber(&parsed, number.c_str(), nullptr, nullptr, 0) || parsed <= 0) {
          invalid = true;
          detail.setString(checksSentence(ChecksSentence::srcsetWidthNotPositive));
        }
        ++widthCount;
        const auto v = static_cast<int32_t>(parseLeadingInt(number.c_str(), nullptr));
        if (!widths.insert(v).second) {
          // A repeated width makes the candidate invalid: its detail is what the message is about.
          invalid = true;
          detail.clear();
          appendMessageText(checksSentence(ChecksSentence::srcsetWidthRepeated), {number.view()}, detail);
          skipWidthRequirement = true;
        } else {
          hasWidth = true;
        }
      } else {
        invalid = true;
      }
    }
    if (!skipWidthRequirement && sizesPresent && !hasWidth) {
      message.clear();
      const ChecksMessage kind = imageSizes ? ChecksMessage::srcsetWidthRequiredImagesizes : ChecksMessage::srcsetWidthRequired;
      appendMessageText(checksMessage(kind).text, {sizesName}, message);
      if (extendedInfo(engine)) appendMessageText(checksSentence(ChecksSentence::srcsetWidthRequiredMore), {sizesName}, message);
      send(in, kind, message, placeOf(source, candidate.urlStart, candidate.urlEnd));
    }
    if (invalid) {
      message.clear();
      ChecksMessage kind = ChecksMessage::srcsetCandidateInvalid;
      Location where = placeOf(source, candidate.urlStart, candidate.urlEnd);
      if (words >= 2) {
        kind = ChecksMessage::srcsetManyDescriptors;
      } else if (words == 1) {
        kind = ChecksMessage::srcsetDescriptorInvalid;
        where = placeOf(source, candidate.descStart, candidate.descEnd);
      }
      message.setString(checksMessage(kind).text);
      if (words < 2 && !detail.isEmpty()) message.appendWord(detail);
      message.appendWord(checksSentence(ChecksSentence::srcsetDescriptorHelp));
      send(in, kind, message, where);
    }
  }
  if (widthCount > 0 && !sizesPresent && !lazyImage(in)) {
    const ChecksMessage kind = imageSizes ? ChecksMessage::srcsetSizesMissingImagesizes : ChecksMessage::srcsetSizesMissing;
    message.clear();
    const View written = (attribute->nameAsWritten ? *attribute->nameAsWritten : attribute->name).view();
    appendMessageText(checksMessage(kind).text, {written, sizesName}, message);
    if (equalsNoCase(in.getTagName().view(), u"img")) appendImgSizesVisit(engine, message, true);
    send(in, kind, message, attribute->getValueLocation());
  }
}

void checkSrcsetAttribute(InterpreterW &in) {
  int64_t index = in.getAttIndex(u"srcset");
  if (in.errorInfo.hasError()) return;
  if (index > 0) {
    checkImageCandidateList(in, index, u"sizes");
    return;
  }
  index = in.getAttIndex(u"imagesrcset");
  if (index > 0) checkImageCandidateList(in, index, u"imagesizes");
}

void checkSizesAttribute(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const int64_t index = engine.tagPosition;
  if (index < 1) return;
  TagDis *attribute = currentTag(engine).part(index);
  if (!attribute) return;
  const View name = attribute->name.view();
  const bool heights = equalsNoCase(name, u"heights");
  if (!heights && !equalsNoCase(name, u"sizes") && !equalsNoCase(name, u"imagesizes")) return;
  const View written = (attribute->nameAsWritten ? *attribute->nameAsWritten : attribute->name).view();
  const View tag = in.getTagName().view();
  const bool sizesOnImg = equalsNoCase(name, u"sizes") && equalsNoCase(tag, u"img");
  const StrStoreEx *decoded = attribute->getDecodedText();
  StrStore text;
  if (!attribute->hasValue || !decoded || decoded->isEmpty()) {
    const ChecksMessage kind = heights ? ChecksMessage::heightsNeedsValue : ChecksMessage::sizesNeedsValue;
    appendMessageText(checksMessage(kind).text, {written, tag}, text);
    if (sizesOnImg) appendImgSizesVisit(engine, text, true);
    Location where;
    attribute->name.getStartLocation(where);
    send(in, kind, text, where);
    return;
  }
  if (documentCheckers().styleSheets->checkCssValue(engine, StyleSheetChecker::ValueTest::sourceSizeList, name,
                                                    *decoded, 0))
    return;
  const ChecksMessage kind = heights ? ChecksMessage::heightsInvalid : ChecksMessage::sizesInvalid;
  appendMessageText(checksMessage(kind).text, {written, tag}, text);
  if (!heights) {
    if (extendedInfo(engine)) text.appendText(checksSentence(ChecksSentence::sizesFallbackReminder));
    appendImgSizesVisit(engine, text, sizesOnImg);
  }
  send(in, kind, text, attribute->getValueLocation());
}

} // namespace checks
