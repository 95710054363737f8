/*
 * Gives the markup checks shared helpers for three jobs: deciding whether a setting, year or HTTPS
 * source applies, building message text, and dealing with the placeholders that stand for
 * collapsed server-side code. The text builders change the string they are given and return it, so
 * that calls can be chained. Message limits are kept in interpreter variables found by name, so
 * checks that use the same name share one count. Placeholders are recognised through one table,
 * whose conditions are asked again at each match because they depend on the engine's settings and
 * run state.
 */
#include "engine/markup/markup_helpers.h"


#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace markup {

// Each entry pairs a placeholder text with the test that says whether it is switched on for this
// engine. placeholderAt reads the table, so a new entry takes effect in stripping and in the
// upper-case test alike.
const ServerPlaceholder serverPlaceholders[serverPlaceholderCount] = {
    {u"!ASP!", [](const ValEngine &e) { return e.settingsFlag(settings::validatorFlags, settings::collapseAsp); }},
    {u"!PHP!", [](const ValEngine &e) { return e.settingsFlag(settings::validatorFlags, settings::phpMode); }},
    {u"!SSI!", [](const ValEngine &e) { return markupRunOf(e).serverCode.serverSideMarkersOn != 0; }},
    {u"!MIVA!", [](const ValEngine &e) { return (e.runFlags & ValEngine::runMivaMacros) != 0; }},
    {u"!CF!", [](const ValEngine &e) { return e.settingsFlag(settings::validatorFlags, settings::cfmlDocument); }},
};

namespace {


// The year gates read the run's local time, taken from the clock once per run.
bool beforeYear(const ValEngine &engine, int32_t year) {
  // The legacy setting overrides the clock. Without it, the gate for 2027 is open while the run's
  // local year is 2026 or earlier and closed from the start of 2027.
  return isLegacyEnabled(engine) || engine.localTimeOfRun().year < year;
}

bool beginsHttpsNoCase(std::u16string_view text) {
  constexpr std::u16string_view https = u"https:";
  if (text.size() < https.size()) return false;
  for (size_t i = 0; i < https.size(); ++i)
    if (u16::toLower(text[i]) != https[i]) return false;
  return true;
}

bool extendedInfoOn(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

// Appends the value with runs of white space collapsed to one space and trimmed, when it holds a space.
void appendCollapsed(StrStore &out, std::u16string_view value) {
  // Only the space character is looked for, so a value whose sole white space is a tab is appended
  // unchanged. Once a space is present, tabs and line breaks are collapsed too.
  if (value.find(u' ') == std::u16string_view::npos) {
    out.appendUnicodeString(value);
    return;
  }
  bool pendingSpace = false;
  bool any = false;
  for (char16_t c : value) {
    if (u16::isHtmlSpace(c)) {
      // Before the first visible character any is false, so leading white space leaves nothing
      // pending. Trailing white space stays pending and is never written: " a  b " gives "a b".
      pendingSpace = any;
      continue;
    }
    if (pendingSpace) out.appendChar(u' ');
    pendingSpace = false;
    any = true;
    out.appendChar(c);
  }
}

// The length of the switched-on placeholder that begins at text[i], or 0.
size_t placeholderAt(const ValEngine &engine, std::u16string_view text, size_t i) {
  // i must lie inside text, because the character is read without a check.
  if (text[i] != u'!') return 0;
  for (const ServerPlaceholder &p : serverPlaceholders) {
    // Skips entries longer than the rest of the text, so the comparison below cannot read past the
    // end.
    if (text.size() - i < p.text.size()) continue;
    bool same = true;
    for (size_t k = 0; k < p.text.size() && same; ++k) same = u16::toLower(text[i + k]) == u16::toLower(p.text[k]);
    // A placeholder that is switched off counts as ordinary text, even when its letters match.
    if (same && p.on(engine)) return p.text.size();
  }
  return 0;
}

} // namespace

// The variable is created on first use. Callers here take the returned value as the count
// including this call.
int64_t incrementCounter(ValEngine &engine, std::u16string_view name) {
  ValueClass *variable = engine.interpreter->variables.findOrAdd(name);
  return variable->increment(1);
}

void decrementCounter(ValEngine &engine, std::u16string_view name) {
  engine.interpreter->variables.findOrAdd(name)->increment(-1);
}

namespace {

constexpr std::u16string_view voidElements[] = {
    u"area",    u"base", u"basefont", u"br",    u"col",     u"embed",  u"frame",  u"hr",    u"img", u"input",
    u"isindex", u"link", u"meta",     u"param", u"command", u"keygen", u"source", u"track", u"wbr"};
constexpr std::u16string_view inlineElements[] = {u"b",     u"big",  u"em",     u"font", u"i",
                                                  u"small", u"span", u"strong", u"u"};

// The array length is deduced, so a list can grow without a separate count. Names match in any
// letter case.
template <size_t N> bool isListed(const std::u16string_view (&list)[N], std::u16string_view name) {
  for (std::u16string_view entry : list)
    if (equalsNoCase(entry, name)) return true;
  return false;
}

} // namespace

bool isVoidElement(std::u16string_view name) { return isListed(voidElements, name); }

bool isInlineElement(std::u16string_view name) { return isListed(inlineElements, name); }

bool isLegacyEnabled(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showLegacy);
}
bool isLegacyEnabled27(const ValEngine &engine) { return beforeYear(engine, 2027); }
bool isLegacyEnabled28(const ValEngine &engine) { return beforeYear(engine, 2028); }
bool isLegacyEnabled29(const ValEngine &engine) { return beforeYear(engine, 2029); }

// Also stores the answer in engine.httpsRequested, so a call changes the engine. Either name of
// the job or the job flag is enough, and without a job the answer is false.
bool isHTTPSRequested(ValEngine &engine) {
  const JobClass *job = engine.run.job;
  bool https = job && (beginsHttpsNoCase(job->settings.sourceName.view()) ||
                       beginsHttpsNoCase(job->settings.secondName.view()) ||
                       (job->settings.jobFlags3 & settings::job3Https) != 0);
  engine.httpsRequested = https ? 1 : 0;
  return https;
}

StrStore &appendExtendedInfo(const ValEngine &engine, StrStore &text, std::u16string_view addition) {
  if (!extendedInfoOn(engine) || addition.empty()) return text;
  // Adds a blank only when neither side brings one: "Bad tag." and "See x" give "Bad tag. See x".
  // Reading front() is possible because an empty addition has already returned.
  if (!text.isEmpty() && text.view().back() != u' ' && addition.front() != u' ') text.appendChar(u' ');
  text.appendUnicodeString(addition);
  return text;
}

StrStore &appendVisitForMoreInfo2(const ValEngine &engine, StrStore &text, const char16_t *first,
                                  const char16_t *second, int32_t force) {
  // Only the lowest bit of force overrides the setting, so 1 adds the sentence when extended
  // information is off and 2 does not.
  if (!extendedInfoOn(engine) && !(force & 1)) return text;
  StrStore sentence(u"Visit ");
  sentence.appendText(first).appendText(u" and ").appendText(second).appendText(u" for more information.");
  return text.appendWord(sentence);
}

StrStore &appendSchemaOrgVisit(const ValEngine &engine, StrStore &text, std::u16string_view term, int32_t force) {
  if (!extendedInfoOn(engine) && !(force & 1)) return text;
  StrStore sentence(u"Visit ");
  sentence.appendText(schemaOrgAddressPrefix).appendUnicodeString(term).appendText(u" for more information.");
  return text.appendWord(sentence);
}

// Builds text such as (with class="a b", id="x") with a trailing blank, so that a message can
// continue right after it. The order is always class, for, id, whatever the flags. out is emptied
// first and stays empty when there is no node or nothing to show.
StrStore &appendElementIdentifiers(StrStore &out, const KZNodeClass *node, uint32_t flags) {
  out.clear();
  if (!node) return out;
  const bool all = (flags & identifyAll) != 0;
  const struct {
    const char16_t *name;
    bool selected;
  } wanted[] = {{u"class", all || (flags & identifyClass)},
                {u"for", all || (flags & identifyFor)},
                {u"id", all || (flags & identifyId)}};
  StrStore entries;
  for (const auto &w : wanted) {
    if (!w.selected) continue;
    NodeAttribute *attribute = node->findAttributeNoCase(w.name, 0);
    const std::u16string_view value = attribute ? attribute->valueView() : std::u16string_view();
    // A missing attribute and an empty value are skipped alike. Past this line attribute cannot be
    // null.
    if (value.empty()) continue;
    if (!entries.isEmpty()) entries.appendText(u", ");
    const std::u16string_view name = attribute->name();
    entries.append(name.data(), static_cast<int64_t>(name.size())).appendChar(u'=').appendChar(u'"');
    appendCollapsed(entries, value);
    entries.appendChar(u'"');
  }
  if (!entries.isEmpty()) out.appendText(u"(with ").appendStore(entries).appendText(u") ");
  return out;
}

void warnTooManyDigits(ValEngine &engine, int32_t limit, int64_t digits, int32_t msgid, const Location &where,
                       bool afterDecimal) {
  const std::u16string_view counter = afterDecimal ? u"getnum_too_many_digits_after_decimal_warning_msgcount"
                                                   : u"getnum_too_many_digits_warning_msgcount";
  // The count is raised before the test, so with a limit of 3 the fourth call returns here. Calls
  // over the limit are not taken back, and the counter keeps growing.
  if (incrementCounter(engine, counter) > limit) return;
  const MarkupMessage message = afterDecimal ? MarkupMessage::tooManyDigitsAfterDecimal : MarkupMessage::tooManyDigits;
  const MessageEntry &entry = markupMessage(message);
  StrStore text;
  appendMarkupText(message, {NumberArg(digits)}, text);
  appendMessageLimitNote(text, limit);
  // A result other than 0 gives the count back, so that such a message does not use up one of the
  // permitted ones.
  if (reportMessage(engine, MessageReport(entry.type, text.c_str(), engine.engineMessageId(msgid), &where,
                                          entry.category)) != 0)
    decrementCounter(engine, counter);
}

// Removes switched-on placeholders: "a!PHP!b" becomes "ab" in PHP mode. The result is built in
// kept because view points into text, and text is replaced only if something was removed.
void stripServerPlaceholders(const MarkupServerCode &serverCode, const ValEngine &engine, StrStore &text) {
  if (serverCode.serverPlaceholderCount <= 0 || text.isEmpty()) return;
  StrStore kept;
  const std::u16string_view view = text.view();
  bool removed = false;
  for (size_t i = 0; i < view.size();) {
    if (size_t n = placeholderAt(engine, view, i)) {
      i += n;
      removed = true;
      continue;
    }
    kept.appendChar(view[i++]);
  }
  if (removed) text.setStringAndStringLength(kept.c_str(), static_cast<int64_t>(kept.length));
}

// The placeholders contain capitals themselves, so they are stepped over: "!PHP!abc" gives false
// in PHP mode. When the run has counted no placeholders, the same letters are judged as ordinary
// text and give true.
bool hasUpperCaseOutsidePlaceholders(const MarkupServerCode &serverCode, const ValEngine &engine,
                                     std::u16string_view text) {
  const bool placeholdersPossible = serverCode.serverPlaceholderCount > 0;
  for (size_t i = 0; i < text.size();) {
    if (placeholdersPossible)
      if (size_t n = placeholderAt(engine, text, i)) {
        i += n;
        continue;
      }
    if (u16::isUpper(text[i++])) return true;
  }
  return false;
}

} // namespace markup
