// The pieces the message builders share: the template expander, the notes the texts end with,
// the level A accessibility error of the WCAG parsing notes.
#include "engine/core/message_building.h"

#include <algorithm>
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

// The request flags of the WCAG 2 level A notes, and their category (the WCAG 2 version's name).
constexpr uint32_t levelAFlags = 32785; // 0x8000 level A, 0x10 accessibility, 0x1 deliver
constexpr int32_t wcag2Category = 23;

bool opensQuotedValue(std::u16string_view text, size_t i) {
  if (i == 0) return true;
  const char16_t before = text[i - 1];
  return before == u' ' || before == u'(' || before == u'[' || before == u':' || before == u'=';
}

bool closesQuotedValue(std::u16string_view text, size_t i) {
  if (i + 1 == text.size()) return true;
  switch (text[i + 1]) {
  case u' ':
  case u'.':
  case u',':
  case u';':
  case u':':
  case u')':
  case u']':
  case u'!':
  case u'?':
  case u'\'': return true;
  default: return false;
  }
}

} // namespace

bool boundQuotedExcerpts(StrStore &text) {
  const std::u16string_view t = text.view();
  if (t.size() <= quotedExcerptLimit + 2) return false; // no value in it can be longer
  StrStore bounded;
  size_t copied = 0; // the units of t already in bounded
  for (size_t open = t.find(u'"'); open != std::u16string_view::npos;) {
    if (!opensQuotedValue(t, open)) {
      open = t.find(u'"', open + 1);
      continue;
    }
    size_t close = t.find(u'"', open + 1);
    while (close != std::u16string_view::npos && !closesQuotedValue(t, close)) close = t.find(u'"', close + 1);
    if (close == std::u16string_view::npos) break;
    if (close - open - 1 > quotedExcerptLimit) {
      size_t end = open + 1 + quotedExcerptKept;
      if (t[end] >= 0xDC00 && t[end] <= 0xDFFF && t[end - 1] >= 0xD800 && t[end - 1] <= 0xDBFF) --end; // whole pairs
      bounded.appendChars(t.data() + copied, end - copied).appendText(u"...");
      copied = close;
    }
    open = t.find(u'"', close + 1);
  }
  if (copied == 0) return false;
  bounded.appendChars(t.data() + copied, t.size() - copied);
  text = std::move(bounded);
  return true;
}

void expandMessageTemplate(const ValEngine &engine, const ValArgs &args, const char16_t *pattern, int8_t entryTable,
                           StrStore &out) {
  const auto accepts = [](char16_t field) {
    return field == u'1' || field == u'2' || field == u'3' || field == u'n' || field == u'e';
  };
  appendTemplate(pattern, out, accepts, [&](char16_t field, StrStore &to) {
    switch (field) {
    case u'1': to.appendText(args.text1); break;
    case u'2': to.appendText(args.text2); break;
    case u'3': to.appendText(args.text3); break;
    case u'n': to.appendInt(args.count); break;
    default:
      if (engine.configuration && entryTable >= 0) {
        const std::u16string_view name = engine.configuration->getDisplayName(entryTable, CfgStore::byPosition,
                                                                              args.count).view();
        to.appendChars(name.data(), name.size());
      }
      break;
    }
  });
}

void appendMessageText(const char16_t *pattern, std::initializer_list<std::u16string_view> args, StrStore &out) {
  const auto accepts = [](char16_t field) { return field >= u'1' && field <= u'3'; };
  appendTemplate(pattern, out, accepts, [&](char16_t field, StrStore &to) {
    const size_t n = static_cast<size_t>(field - u'1');
    if (n < args.size()) {
      const std::u16string_view text = args.begin()[n];
      to.appendChars(text.data(), text.size());
    }
  });
}

uint32_t addLevelAError(ValEngine &engine, const StrStore &text, int32_t msgid, const Location *where) {
  return reportFlaggedMessage(engine, levelAFlags, MsgRecord::typeError, msgid, wcag2Category, text, where);
}

bool isKnownTagName(CfgStore &configuration, std::u16string_view name) {
  if (name.ends_with(u'>')) name.remove_suffix(1);
  if (name.empty()) return false;
  StrStore text;
  text.appendChars(name.data(), name.size());
  return configuration.findTagByName(text) != nullptr;
}

const char16_t *caseSensitivityNote(const ValEngine &engine) {
  if (engine.xhtmlAsXmlSettingsChanged)
    return u"Note: This document is assumed to be polyglot and polyglot documents are case-sensitive (because they "
           u"are XML compatible).";
  if (engine.xmlDocument) return u"Note: This appears to be an XHTML document and XHTML is case-sensitive.";
  if (engine.docTypeFlags & 0x20) return u"Note: This is an XML based document and XML is case-sensitive.";
  return u"";
}

const char16_t *lowercaseOptionNote(const ValEngine &engine) {
  return engine.settingsFlag(settings::validatorFlags, settings::requireLowercaseTags)
             ? u"Note: The option to require lowercase tags and attributes is enabled."
             : u"";
}

const char16_t *attributeQuotingNote(const ValEngine &engine) {
  if (engine.xmlDocument) return u"Attribute values must always be quoted in XHTML/XML based documents.";
  if (engine.settingsFlag(settings::validatorFlags, settings::requireQuotedValues))
    return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)
               ? u"Attribute values must always be quoted because the option to require quotes is enabled."
               : u"";
  if (engine.html5Document)
    return u"In HTML5, attribute values containing literal spaces, quotes (\" or '), equal signs (=), less-than signs "
           u"(<), greater-than signs (>), or grave accents (`) must be quoted. Empty strings must also be quoted. In "
           u"XHTML/XML, attribute values must always be quoted. Quoting values is recommended, even if it's not "
           u"technically required.";
  return u"In HTML 4.01, attribute values containing characters other than A-Z, a-z, 0-9, hyphens, periods, "
         u"underscores, and colons must be quoted. In XHTML/XML, attribute values must always be quoted. Quoting "
         u"values is recommended, even if it's not technically required.";
}

bool isAllPrintable(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return u16::isPrint(c); });
}
