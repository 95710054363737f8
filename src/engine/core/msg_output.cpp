// The message output formats: the lines of the text and name=value reports, template lines, the repeat summary,
// the XML element list and the CSV table.
//
// Message texts carry document content. A line-based form never lets that content start a line of its own: line
// breaks inside a text become spaces before the text is added, so that every line of a report (such as
// "ENDOFFILE=YES") comes from the writer.
#include <memory>
#include <optional>
#include <string>

#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store_ex.h"
#include "engine/api/job_class.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace {

// Marker lines of the text report are bounded: a place given by a program may lie far outside any line.
constexpr int64_t kMaxMarker = 1 << 16;

// One line of text, every CR and LF in it a space.
void addOneLine(FileStore &target, std::u16string_view text) { target.addLineAsOne(text, {}); }

// A line of a name and a text ("MESSAGE=" and the message), written once where the store keeps it, so that a long
// text is held twice at most (in the message and in the store).
void addNamedLine(FileStore &target, std::u16string_view name, const StrStore &text) {
  target.addLineAsOne(name, text.view());
}

// Adds text as lines of at most width units (see MsgRecord::writeOutputLines); false for a width of 0 or less.
bool wrapInto(FileStore &target, std::u16string_view text, int32_t width) {
  if (width <= 0) return false;
  const size_t w = static_cast<size_t>(width);
  while (!text.empty()) {
    if (text.size() <= w) {
      addOneLine(target, text);
      break;
    }
    size_t cut = std::u16string_view::npos;
    for (size_t i = w + 1; i-- > 0;)
      if (text[i] == u' ' || text[i] == u'\t') {
        cut = i;
        break;
      }
    if (cut == std::u16string_view::npos) {
      addOneLine(target, text.substr(0, w));
      text.remove_prefix(w);
    } else {
      addOneLine(target, text.substr(0, cut));
      text.remove_prefix(cut + 1);
    }
  }
  return true;
}

// out becomes the text with the units outside the assigned code points replaced by '?', escaped for HTML with
// escapeFlags (StrStore::htmlEscape) when escapeFlags is not 0.
void appendSafe(StrStore &out, std::u16string_view text, uint32_t escapeFlags, bool replaceUnassigned) {
  StrStore value;
  value.appendChars(text.data(), text.size());
  if (replaceUnassigned) value.replaceUnassignedCodePoints(nullptr);
  if (escapeFlags) {
    StrStore escaped;
    escaped.htmlEscape(value, nullptr, escapeFlags);
    out.appendStore(escaped);
  } else {
    out.appendStore(value);
  }
}

bool isHtmlSpace(char16_t c) { return u16::isHtmlSpace(c); }

// The document name without the user name and password of an address ("scheme://user:password@host" shows
// "scheme://host"): the name reaches reports and hosts.
std::u16string withoutUserInfo(std::u16string_view name) {
  const size_t scheme = name.find(u"://");
  if (scheme == std::u16string_view::npos) return std::u16string(name);
  const size_t hostStart = scheme + 3;
  const size_t hostEnd = name.find_first_of(u"/?#", hostStart);
  const size_t at = name.substr(0, hostEnd).rfind(u'@');
  if (at == std::u16string_view::npos || at < hostStart) return std::u16string(name);
  std::u16string out(name.substr(0, hostStart));
  out.append(name.substr(at + 1));
  return out;
}

// The line (1-based) of the document of the job whose engine owns the message's store, or null.
std::optional<FileStoreLine> documentLine(const MsgRecord &m) {
  const JobClass *job = m.owner && m.owner->engine ? m.owner->engine->run.job : nullptr;
  if (!job || m.location.line < 1 || static_cast<uint64_t>(m.location.line) > job->document.lines.inarray)
    return std::nullopt;
  return job->document.lines.line(static_cast<uint64_t>(m.location.line - 1));
}

// The source excerpt of the template variable docsource.
void appendDocSource(StrStore &out, const MsgRecord &m) {
  const std::optional<FileStoreLine> source = documentLine(m);
  if (!source) return;
  const std::u16string_view line = source->view();
  const int64_t width = m.getExcerptWidth();
  const int64_t column = m.location.column;
  const size_t size = line.size();
  if (column <= 0 || static_cast<uint64_t>(column - 1) >= size) {
    if (width >= 1 && static_cast<uint64_t>(width) < size) {
      out.appendText(u"...");
      appendSafe(out, line.substr(size - static_cast<size_t>(width)), 4, true);
    } else {
      appendSafe(out, line, 4, true);
    }
    return;
  }
  const size_t start = static_cast<size_t>(column - 1);
  int64_t length = m.location.length < 0 ? 1 : m.location.length;
  const size_t marked = std::min(static_cast<size_t>(length), size - start);

  std::u16string_view before = line.substr(0, start);
  bool beforeCut = false;
  if (width >= 1 && static_cast<uint64_t>(width) < start) {
    before = before.substr(start - static_cast<size_t>(width));
    while (!before.empty() && isHtmlSpace(before.front())) before.remove_prefix(1);
    beforeCut = true;
  }
  while (!before.empty() && isHtmlSpace(before.front())) before.remove_prefix(1);
  std::u16string_view after = line.substr(start + marked);
  bool afterCut = false;
  if (width >= 1 && after.size() >= static_cast<uint64_t>(width)) {
    after = after.substr(0, static_cast<size_t>(width));
    afterCut = true;
  }
  if (!afterCut)
    while (!after.empty() && isHtmlSpace(after.back())) after.remove_suffix(1);

  if (beforeCut) out.appendText(u"...");
  appendSafe(out, before, 4, true);
  out.appendText(u"<highlight>");
  appendSafe(out, line.substr(start, marked), 8, true);
  out.appendText(u"</highlight>");
  appendSafe(out, after, 4, true);
  if (afterCut) out.appendText(u"...");
}

void appendCsvQuoted(StrStore &out, std::u16string_view text) {
  out.appendChar(u'"');
  for (char16_t c : text) {
    if (c == u'"') out.appendChar(u'"');
    out.appendChar(c == u'\r' || c == u'\n' ? u' ' : c);
  }
  out.appendChar(u'"');
}

} // namespace

// --- the report lines ----------------------------------------------------------------------------------------------

int32_t MsgRecord::writeOutputLines(FileStore *target, int32_t mode, int32_t width, bool withSource,
                                    bool withCategories, const SourceMarkerPlace *marker) {
  if (!owner) return 0;
  if (mode == 3) {
    owner->messageNumber = owner->warningNumber = owner->errorNumber = owner->commentNumber = 0;
    return 1;
  }
  if (!target) return 0;
  const int64_t line = location.line;
  const int64_t column = location.column;

  if (mode == 2) {
    target->addLineText(StrStore(u"MESSAGETYPE=").appendText(messageTypeName(type, MessageTypeNames::upper)), 0);
    if (withCategories && category && !category->isEmpty())
      addNamedLine(*target, u"MESSAGECATEGORY=", *category);
    target->addLineText(StrStore(u"MESSAGENUMBER=").appendInt(ordinal), 0);
    if (withCategories) target->addLineText(StrStore(u"MESSAGEFLAGS=").appendUnsigned(sourceFlags), 0);
    if (type != typeComment && line >= 1) {
      target->addLineText(StrStore(u"LINENUMBER=").appendInt64(line), 0);
      if (column >= 1) target->addLineText(StrStore(u"CHARLOCATION=").appendInt64(column), 0);
      if (location.length >= 1) target->addLineText(StrStore(u"CHARLOCATIONLENGTH=").appendInt64(location.length), 0);
    }
    addNamedLine(*target, u"MESSAGE=", text);
    return 1;
  }
  if (mode != 1) return 0;

  StrStore place;
  place.appendInt64(line);
  if (column >= 1) place.appendChar(u':').appendInt64(column);
  if (withSource && column >= 1) {
    const int64_t markerColumn = marker ? marker->column : column;
    const int64_t markerLength = marker ? marker->length : location.length;
    StrStore markerLine;
    markerLine.appendRepeated(u'-', std::min(markerColumn + 5, kMaxMarker));
    markerLine.appendRepeated(u'|', std::min(std::max<int64_t>(markerLength, 1), kMaxMarker));
    target->addLineText(markerLine, 0);
  }
  target->addLineText(StrStore(), 0);

  StrStore heading;
  auto numbered = [&](const char16_t *words, int32_t &counter, bool withPlace) {
    heading.appendText(words).appendInt(++counter);
    if (withPlace && line >= 1) heading.appendText(u" in line ").appendStore(place);
    heading.appendChar(u':');
  };
  switch (type) {
  case typeError: numbered(u"[BRD] Error number ", owner->errorNumber, true); break;
  case typeWarning: numbered(u"[BRD] Warning number ", owner->warningNumber, true); break;
  case typeMessage: numbered(u"[BRD] Message number ", owner->messageNumber, true); break;
  case typeComment: numbered(u"[BRD] Comment number ", owner->commentNumber, false); break;
  default: heading.appendText(u"INTERNAL PROGRAM ERROR-- contact support@tarnwick-works.example."); break;
  }
  if (!wrapInto(*target, heading.view(), width)) return 0;
  return wrapInto(*target, text.view(), width) ? 1 : 0;
}

// --- templates -----------------------------------------------------------------------------------------------------

void MsgRecord::expandTemplate(StrStore &output, const char16_t *format, uint32_t flags) const {
  output.clear();
  if (!format) return;
  const bool html = (flags & 1) != 0;
  const uint32_t escape = html ? 8 : 0;
  const bool wcag = (msgFlags & msgWcagReferences) != 0;
  const std::u16string_view t(format);
  const int64_t line = location.line;
  const int64_t column = location.column;

  auto wcagPart = [&](int n, int part) {
    size_t position = 0;
    WcagReference reference;
    const std::u16string_view whole = text.view();
    for (int k = 1; k <= n; ++k) {
      const size_t before = position;
      if (!parseWcagReference(whole, position, reference) || (k > 1 && position <= before)) return;
    }
    const std::u16string_view value = part == 0 ? reference.level : part == 1 ? reference.criterion : reference.technique;
    appendSafe(output, value, escape, false);
  };

  size_t i = 0;
  while (i < t.size()) {
    const size_t open = t.find(u'%', i);
    if (open == std::u16string_view::npos) {
      output.appendChars(t.data() + i, t.size() - i);
      break;
    }
    output.appendChars(t.data() + i, open - i);
    const size_t close = t.find(u'%', open + 1);
    if (close == std::u16string_view::npos) { // a lone '%' is dropped
      output.appendChars(t.data() + open + 1, t.size() - open - 1);
      break;
    }
    i = close + 1;
    const std::u16string_view name = t.substr(open + 1, close - open - 1);
    if (name.empty()) {
      output.appendChar(u'%');
      continue;
    }
    if (name == u"Type") output.appendText(messageTypeName(type, MessageTypeNames::capitalised));
    else if (name == u"Type2") output.appendText(messageTypeName(type, MessageTypeNames::shortCapitalised));
    else if (name == u"type") output.appendText(messageTypeName(type, MessageTypeNames::lower));
    else if (name == u"type2") output.appendText(messageTypeName(type, MessageTypeNames::shortLower));
    else if (name == u"subtype") output.appendText(messageSourceName(sourceFlags));
    else if (name == u"category") appendSafe(output, category ? category->view() : u"", escape, false);
    else if (name == u"category2") {
      const bool hasCategory = category && !category->isEmpty();
      const char16_t *group = (sourceFlags & sourceAccessibility) ? u"Accessibility"
                              : (sourceFlags & sourceCss)         ? u"CSS"
                                                                  : nullptr;
      StrStore value;
      if (group || hasCategory) {
        value.appendChar(u'(');
        if (group) value.appendText(group);
        if (hasCategory) value.appendText(group ? u" > " : u"Grouped > ").appendStore(*category);
        value.appendText(u") ");
      }
      appendSafe(output, value.view(), escape, false);
    } else if (name == u"msgtext") appendSafe(output, text.view(), escape, true);
    else if (name == u"msgid") output.appendInt(msgid);
    else if (name == u"linenum") output.appendInt64(line);
    else if (name == u"linenum2") { if (line >= 1) output.appendInt64(line); }
    else if (name == u"linenum3") output.appendInt64(line >= 1 ? line : 0);
    else if (name == u"charnum" || name == u"colnum") output.appendInt64(column);
    else if (name == u"colnum3") output.appendInt64(column >= 1 ? column : 0);
    else if (name == u"colnumend") output.appendInt64(column >= 1 && location.length >= 1 ? column + location.length : 0);
    else if (name == u"charlength") output.appendInt64(location.length);
    else if (name == u"repeatcount") output.appendUInt64(repeatCount);
    else if (name == u"sp") output.appendChar(u' ');
    else if (name == u"file") {
      const JobClass *job = owner && owner->engine ? owner->engine->run.job : nullptr;
      if (job && getDocumentHandle() >= 0) appendSafe(output, withoutUserInfo(job->getDocumentName()), escape, false);
    } else if (name == u"where") {
      if (!wcag && line >= 1) {
        output.appendText(u" in line ").appendInt64(line);
        if (column >= 1) output.appendText(u" at character ").appendInt64(column);
      }
    } else if (name == u"where2") {
      if (!wcag && line >= 1) {
        output.appendText(u" (line ").appendInt64(line);
        if (column >= 1) output.appendText(u", col ").appendInt64(column);
        output.appendChar(u')');
      }
    } else if (wcag && name.starts_with(u"wcag2")) {
      static constexpr std::u16string_view kParts[3] = {u"conflevel", u"criterion", u"technique"};
      const std::u16string_view rest = name.substr(5);
      for (int part = 0; part < 3; ++part) {
        if (rest.size() != kParts[part].size() + 1 || !rest.starts_with(kParts[part])) continue;
        const char16_t n = rest.back();
        if (n >= u'1' && n <= u'3') wcagPart(n - u'0', part);
      }
    } else if (name == u"docsource") {
      if (html) appendDocSource(output, *this);
    } else if (name.starts_with(u"var|")) {
      int64_t index = -1;
      if (msgVars && msgVars->isArray() && msgVars->findKey(StrStore(std::u16string(name.substr(4))), index)) {
        if (const VarStore *member = msgVars->arrayElement(index)) {
          StrStore value;
          appendVarStore(value, *member);
          appendSafe(output, value.view(), escape, false);
        }
      }
    }
  }
}

// --- the repeat summary ----------------------------------------------------------------------------------------------

void MsgRecord::formatRepeats() {
  repeatCount = 0;
  if (!repeatLocations) return;
  StrStore places;
  for (uint64_t i = 0; i < repeatLocations->extent(); ++i) {
    const Location *at = (*repeatLocations)[i];
    if (!at || at->line < 1) continue;
    if (repeatCount > 0) places.appendText(u", ");
    places.appendInt64(at->line).appendChar(u':').appendInt64(at->column);
    ++repeatCount;
  }
  if (repeatCount == 0) return;
  unrepeatedText = std::make_unique<StrStore>(text);
  text.appendText(u" Message repeated ").appendUInt64(repeatCount);
  text.appendText(repeatCount == 1 ? u" time" : u" times").appendText(u" for (line:char): ");
  text.appendStore(places).appendChar(u'.');
}

// --- XML and CSV -----------------------------------------------------------------------------------------------------

void MsgStore::writeXml(KZNodeClass *parent) {
  if (!parent) return;
  KZNodeClass *list = parent->getOrAddChildElement(u"messagelist", 0);
  list->addAttributeInt(u"errors", errorCount);
  list->addAttributeInt(u"warnings", warningCount);
  list->addAttributeInt(u"messages", messageCount);
  list->addAttributeInt(u"comments", commentCount);
  for (const MsgRecord *record : messages) {
    const MsgRecord &m = *record;
    KZNodeClass *element = list->getOrAddChildElement(u"message", 0);
    element->addAttributeString(u"type", messageTypeName(m.type, MessageTypeNames::lower));
    element->addAttributeStrStore(u"category", m.category ? *m.category : StrStore());
    element->addAttributeString(u"group", messageGroupName(m.sourceFlags));
    element->addAttributeInt(u"msgid", m.msgid);
    element->addAttributeInt(u"linenum", m.location.line);
    element->addAttributeInt(u"charnum", m.location.column);
    element->addAttributeInt(u"charlength", m.location.length);
    StrStoreEx text;
    text.setStringAndStringLength(m.text.c_str(), m.text.length);
    element->getOrAddChildElement(nullptr, 0)->setText(&text, 0);
  }
}

void MsgStore::writeCsv(FileStore *target) {
  if (!target) return;
  target->clear();
  target->addLineText(StrStore(u"linenum,charnum,charlength,type,group,category,msgid,msgtext"), 0);
  for (const MsgRecord *record : messages) {
    const MsgRecord &m = *record;
    StrStore row;
    row.appendInt64(m.location.line).appendChar(u',');
    row.appendInt64(m.location.column).appendChar(u',');
    row.appendInt64(m.location.length).appendChar(u',');
    row.appendText(messageTypeName(m.type, MessageTypeNames::lower)).appendChar(u',');
    row.appendText(messageGroupName(m.sourceFlags)).appendChar(u',');
    appendCsvQuoted(row, m.category ? m.category->view() : u"");
    row.appendChar(u',').appendInt(m.msgid).appendChar(u',');
    appendCsvQuoted(row, m.text.view());
    target->addLineText(row, 0);
  }
}
