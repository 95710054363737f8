// The worker's reading of a validation result into the target and its report section.
#include "wizard/core/val_results.h"

#include <string>
#include <string_view>

#include "base/domain_names.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "host/engine_api.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/report_compiler.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/wizard_ids.h"

namespace we = wizardengine;

namespace {

// Bits of a message's subtype number (the result handle's 15013).
namespace messagesubtype {
// Tested against the message's subtype in writeSection. The text it announces belongs to the whole
// result, so it is read once and repeated in the row of each message with this bit.
inline constexpr int64_t extraText = 0x40; // the message has an extra result text
// Lets such a message use the job variable xmlmessageformat_WCAG2 in place of xmlmessageformat.
inline constexpr int64_t wcag2 = 0x200;    // a message of the WCAG 2 kind
} // namespace messagesubtype

constexpr std::u16string_view hookTargetProcessed = u"onTargetProcessed";

// Counts line ends as blanks too, so a title that the source breaks over two lines collapses to
// one line in symbolText.
bool isSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r'; }

// The view is only narrowed, nothing is copied, so the result is valid no longer than the text
// passed in.
std::u16string_view trimLeft(std::u16string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::u16string_view trimRight(std::u16string_view text) {
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Gives a new store and leaves the source text as it was. Callers cut and trim first and escape
// last, so lengths are counted in source characters.
StrStore escaped(std::u16string_view text) {
  StrStore out;
  out.htmlEscape(StrStore(std::u16string(text)), nullptr, 0);
  return out;
}

// The engine's string calls can give a null pointer, from which a string view must not be built;
// it becomes the empty view here. The view does not own the characters, so values needed for
// longer are copied into a string.
std::u16string_view text(const char16_t *value) { return value ? std::u16string_view(value) : std::u16string_view(); }

// Runs of white space become one space; the ends are trimmed.
std::u16string collapsed(std::u16string_view value) {
  std::u16string out;
  // A run of blanks is only remembered here and written when the next other character comes: "a \t
  // b" gives "a b". The trimmed ends mean that no space is written first or last.
  bool space = false;
  for (char16_t unit : trimRight(trimLeft(value))) {
    if (isSpace(unit)) {
      space = true;
      continue;
    }
    if (space) out += u' ';
    space = false;
    out += unit;
  }
  return out;
}

// The text of the result's symbol name, when it has one.
bool symbolText(const EngineApi &api, int64_t result, const char16_t *name, std::u16string &out) {
  // A negative index means that the result has no such symbol; out is then left alone. A symbol
  // whose text is null or blank still returns true with an empty out, so a present but empty title
  // differs from a missing one.
  const int64_t symbol = api.QNBGetInteger4EZW(result, we::resultSymbolIndex, name);
  if (symbol < 0) return false;
  out = collapsed(text(api.QNBGetString4W(result, we::resultSymbolText, static_cast<int32_t>(symbol), 0)));
  return true;
}

} // namespace

// The character position counts from 1 and the view's indexes from 0, hence the "character - 1" in
// the cuts below.
SourceExcerpt messageSourceExcerpt(std::u16string_view line, int64_t character, int64_t length, int64_t spread) {
  const int64_t len = static_cast<int64_t>(line.size());
  SourceExcerpt out;
  // An empty line always comes this way, since no position lies within it. With a spread of 4 and
  // a line of 10 characters the excerpt is "..." and the last 4; with a spread of 0, or one not
  // below the line length, it is the whole line without dots.
  if (character < 1 || character > len) {
    StrStore whole = 0 < spread && spread < len ? StrStore(u"...") : StrStore();
    whole.appendStore(escaped(0 < spread && spread < len ? line.substr(static_cast<size_t>(len - spread)) : line));
    out.html.setString(u"<p class=\"docsource htmlsource\">");
    out.html.appendStore(whole).appendText(u"<br>&nbsp;</p>");
    out.xml.setString(u"\n<docsource>");
    out.xml.appendStore(whole).appendText(u"</docsource>");
    return out;
  }
  // At least one character is highlighted, even for a message that gives no length.
  int64_t width = length < 1 ? 1 : length;
  // Keeps the highlight inside the line: at character 9 of 10 with a length of 5 the width becomes
  // 2. The substr for the text after it relies on this, as a start beyond the end would throw.
  if (width > len - character + 1) width = len - character + 1;
  std::u16string before;
  // Character 6 with a spread of 3 has five characters before it, so characters 3 to 5 are kept
  // behind "...". The indentation is trimmed after the cut, which can leave fewer than spread
  // characters.
  if (0 < spread && spread < character - 1)
    before =
        u"..." +
        std::u16string(trimLeft(line.substr(static_cast<size_t>(character - 1 - spread), static_cast<size_t>(spread))));
  else
    before = std::u16string(trimLeft(line.substr(0, static_cast<size_t>(character - 1))));
  const std::u16string_view highlight = line.substr(static_cast<size_t>(character - 1), static_cast<size_t>(width));
  std::u16string after(line.substr(static_cast<size_t>(character - 1 + width)));
  if (0 < spread && spread < len - character - width + 2) after = after.substr(0, static_cast<size_t>(spread)) + u"...";
  after = std::u16string(trimRight(after));
  // The three pieces are escaped separately and only now, so a cut cannot fall inside a character
  // reference and the highlight tags are not escaped themselves. Both forms below share the
  // escaped pieces.
  const StrStore b = escaped(before), h = escaped(highlight), a = escaped(after);
  out.html.setString(u"<p class=\"docsource htmlsource\">");
  out.html.appendStore(b).appendText(u"<span class=\"docsourcehighlight htmlsourcehighlight\">").appendStore(h);
  out.html.appendText(u"</span>").appendStore(a).appendText(u"<br>&nbsp;</p>");
  out.xml.setString(u"\n<docsource>");
  out.xml.appendStore(b).appendText(u"<highlight>").appendStore(h).appendText(u"</highlight>").appendStore(a);
  out.xml.appendText(u"</docsource>");
  return out;
}

namespace {

// The store is made with the first text, so a target may come here without one. The target owns it
// through the pointer passed in.
void appendTo(std::unique_ptr<FileStore> &part, const StrStore &text) {
  if (!part) part = std::make_unique<FileStore>();
  part->addLineText(text, FileStore::addOpenUnlessLf);
}

// The string brings its own leading space and is put straight after "<tr"; an unknown type adds
// nothing and leaves a plain row.
const char16_t *rowClass(int64_t type) {
  switch (type) {
  case 1: return u" class=\"error\"";
  case 2: return u" class=\"warning\"";
  case 3: return u" class=\"comment\"";
  case 4: return u" class=\"message\"";
  default: return u"";
  }
}

// Follows "msgtype" within the same class attribute, so the leading space separates two class
// names. An unknown type keeps just the general class.
const char16_t *typeClass(int64_t type) {
  switch (type) {
  case 1: return u" errormsgtype";
  case 2: return u" warningmsgtype";
  case 3: return u" commentmsgtype";
  case 4: return u" messagemsgtype";
  default: return u"";
  }
}

// Writes the target's section: the table and the message list of the result's messages.
void writeSection(BatchWizardJobClass &job, BatchWizTargetClass &target, int64_t result, int64_t handle, int64_t n) {
  const EngineApi &api = *job.engine.api;
  if (job.htmlReport)
    appendTo(target.htmlReportLines,
             StrStore(u"  <table class=\"validatormsgs\">\n   <thead>\n    <tr><th scope=\"col\" "
                      u"class=\"locationcell\">Line:Char</th><th scope=\"col\" class=\"msgtypecell\">Type</th><th "
                      u"scope=\"col\" class=\"msgdesccell\">Message Description</th></tr>\n   </thead>\n   <tbody>\n"));
  if (job.xmlReport) {
    // The spread is handed to the engine before the loop, because messages with a format of the
    // user's own are written by the engine and not by messageSourceExcerpt.
    api.QNBSetInteger(result, we::resultSourceSpread, job.options.sourcespread);
    appendTo(target.xmlReportLines, StrStore(u"<messagelist>"));
  }
  const std::u16string extra(text(api.QNBGetStringW(result, we::resultExtraText)));
  const int64_t spread = job.options.sourcespread;
  // Messages are numbered from 1 to n, both included.
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t type = api.QNBGetInteger2EZ(result, we::messageType, i);
    const int64_t subtype = api.QNBGetInteger2EZ(result, we::messageSubtype, i);
    const int64_t line = api.QNBGetInteger2EZ(result, we::messageLine, i);
    const int64_t character = api.QNBGetInteger2EZ(result, we::messageCharacter, i);
    const int64_t length = api.QNBGetInteger2EZ(result, we::messageLength, i);
    const int64_t repeats = api.QNBGetInteger2EZ(result, we::messageRepeats, i);
    const int64_t id = api.QNBGetInteger2EZ(result, we::messageId, i);
    const StrStore message(std::u16string(text(api.QNBGetString2W(result, we::messageText, i))));
    const std::u16string category(text(api.QNBGetString2W(result, we::messageCategory, i)));
    const std::u16string subtypeName(text(api.QNBGetString6W(we::subtypeNames, static_cast<int32_t>(subtype))));
    const std::u16string typeName(text(api.QNBGetString6W(we::messageTypeNames, static_cast<int32_t>(type))));
    // Only errors and warnings go into the collection for the report by message. They go in with
    // the engine's plain text rather than the text used for the rows, and with the target's
    // address.
    if (job.messageCollection && (type == 1 || type == 2))
      job.messageCollection->add(static_cast<int32_t>(type), static_cast<int32_t>(id),
                                 text(api.QNBGetString2W(result, we::messagePlainText, i)), &target);
    SourceExcerpt excerpt;
    // The source line is shown per message type, as the options ask. Comments (type 3) have no
    // such option and never get one; their excerpt stays empty and adds nothing to either report.
    const bool wantsSource = (type == 1 && (job.optionFlags & bwflags::reportErrors)) ||
                             (type == 2 && (job.optionFlags & bwflags::reportWarnings)) ||
                             (type == 4 && (job.optionFlags & bwflags::reportMessages));
    if (line > 0 && wantsSource)
      if (const char16_t *source = api.QNBGetString2W(handle, we::jobLine, line - 1))
        excerpt = messageSourceExcerpt(source, character, length, spread);
    if (job.xmlReport) {
      StrStore element;
      const bool wcag2 = (subtype & messagesubtype::wcag2) != 0;
      // The lock is held only while the variable is copied out, not while the engine formats the
      // message. The WCAG 2 format is used only when the message is of that kind and the variable
      // holds text; otherwise the general format is taken.
      const HookValue format = [&] {
        std::lock_guard<std::mutex> hold(job.jobVariablesLock);
        HookValue value = job.jobVariables.get(u"xmlmessageformat_WCAG2");
        if (!wcag2 || value.kind != HookValue::Kind::text) value = job.jobVariables.get(u"xmlmessageformat");
        return value;
      }();
      // With a format of the user's own the engine's string is the whole element, and none of the
      // attributes below are added.
      if (format.kind == HookValue::Kind::text) {
        element.setString(api.QNBGetString9W(result, we::messageFormatted, i, format.text.c_str()));
      } else {
        element.setString(u"<message");
        if (repeats > 0) element.appendText(u" repeatcount=\"").appendInt64(repeats).appendChar(u'"');
        if (line > 0) {
          element.appendText(u" linenum=\"").appendInt64(line).appendChar(u'"');
          // The attributes depend on each other: no character number without a line, and no length
          // without a character number.
          if (character > 0) {
            element.appendText(u" charnum=\"").appendInt64(character).appendChar(u'"');
            if (length > 0) element.appendText(u" charlength=\"").appendInt64(length).appendChar(u'"');
          }
        }
        appendMessageTypeAttribute(element, type);
        if (!subtypeName.empty()) element.appendText(u" subtype=\"").appendUnicodeString(subtypeName).appendChar(u'"');
        if (!category.empty()) element.appendText(u" category=\"").appendStore(escaped(category)).appendChar(u'"');
        // Zero is a valid id and is written; only a negative one means none.
        if (id >= 0) element.appendText(u" msgid=\"").appendInt64(id).appendChar(u'"');
        element.appendText(u">\n<messagetext>").appendStore(escaped(message.view())).appendText(u"</messagetext>");
        element.appendStore(excerpt.xml).appendText(u"\n</message>\n");
      }
      appendTo(target.xmlReportLines, element);
    }
    if (job.htmlReport) {
      StrStore row(u"    <tr");
      row.appendText(rowClass(type)).appendText(u"><td class=\"locationcell\">");
      if (line < 1) {
        row.appendText(u"&nbsp;");
      } else {
        row.appendInt64(line);
        if (character > 0) row.appendChar(u':').appendInt64(character);
      }
      row.appendText(u"</td><td class=\"msgtypecell\"><span class=\"msgtype").appendText(typeClass(type));
      row.appendText(u"\">");
      // A subtype name of up to six characters is tied to the type name by a non-breaking space; a
      // longer one may wrap in the narrow column.
      if (!subtypeName.empty())
        row.appendUnicodeString(subtypeName).appendText(subtypeName.size() > 6 ? u" " : u"&nbsp;");
      row.appendUnicodeString(typeName);
      // The engine counts the repeats after the first occurrence, the page shows all occurrences:
      // 2 repeats read "(x3)" here, while the XML attribute repeatcount keeps the 2.
      if (repeats > 0) row.appendText(u"&nbsp;(x").appendInt64(repeats + 1).appendChar(u')');
      row.appendText(u"</span>");
      if (!category.empty()) row.appendText(u" (").appendStore(escaped(category)).appendChar(u')');
      row.appendText(u"</td><td class=\"msgdesccell\"><span class=\"msgdescription\">");
      StrStore description;
      formatMessageDescription(description, message, id, (job.options.flags2 & bwflags2::appendMessageIds) != 0);
      row.appendStore(description).appendText(u"</span>");
      if ((subtype & messagesubtype::extraText) && !extra.empty()) row.appendText(u"<br>").appendUnicodeString(extra);
      row.appendStore(excerpt.html).appendText(u"</td></tr>\n");
      appendTo(target.htmlReportLines, row);
    }
  }
  // Closes what was opened before the loop, under the same two conditions, so both must not change
  // in between.
  if (job.htmlReport) appendTo(target.htmlReportLines, StrStore(u"   </tbody>\n  </table>\n"));
  if (job.xmlReport) appendTo(target.xmlReportLines, StrStore(u"</messagelist>"));
}

} // namespace

StrStore &appendMessageTypeAttribute(StrStore &text, int64_t type) {
  switch (type) {
  case 1: return text.appendText(u" type=\"error\"");
  case 2: return text.appendText(u" type=\"warning\"");
  case 3: return text.appendText(u" type=\"comment\"");
  case 4: return text.appendText(u" type=\"message\"");
  default: return text.appendText(u" type=\"unknown\"");
  }
}

StrStore &formatMessageDescription(StrStore &out, const StrStore &text, int64_t id, bool appendId) {
  // Escaping comes first: the other way round the link tags made by linkifyUrls would be escaped
  // and shown as text.
  out.htmlEscape(text, nullptr, 0);
  linkifyUrls(out, 0);
  if (appendId) {
    if (id < 0)
      out.appendText(u" [MSGID:NONE]");
    else
      out.appendText(u" [MSGID:").appendInt64(id).appendChar(u']');
  }
  return out;
}

// The order matters throughout: check the handles, run the user's hook, read the counts, record
// the texts, write the section, and free the handles last.
void processValResults(BatchWizTargetClass &target) {
  BatchWizardJobClass *owner = target.job;
  if (!owner) throw Exception(u"jobconfig is nullptr");
  BatchWizardJobClass &job = *owner;
  const int64_t result = target.resultHandle, handle = target.jobHandle;
  // Negative handles mean none. The check comes before any change, so a target that fails it keeps
  // its handles and request.
  if (result < 0 || handle < 0 || !job.engine.api) throw Exception(u"bad valresults or jobhandle");
  const EngineApi &api = *job.engine.api;
  // Stored before the hook runs, so the job already names this result when the user's code starts.
  job.lastResultHandle.store(result);
  // Runs ahead of the counts, so anything a function changes in the result is seen by the counts
  // and by the section.
  runPlainHook(job, hookTargetProcessed, &target);
  target.errors = api.QNBGetIntegerEZ(result, we::resultErrors);
  target.warnings = api.QNBGetIntegerEZ(result, we::resultWarnings);
  target.misspellings = api.QNBGetIntegerEZ(result, we::resultMisspellings);
  target.repeatedWords = api.QNBGetIntegerEZ(result, we::resultRepeatedWords);
  if (job.tool == 1 && (job.options.flags2 & (bwflags2::duplicateTitles | bwflags2::duplicateDescriptions))) {
    // The engine gives the texts as the source writes them: their character references are decoded here, so that
    // "&mdash;", "&#8212;" and the dash itself compare equal and a report escapes the text once.
    TitleRecord record;
    record.target = &target;
    std::u16string value;
    // The run must ask for the check and the target must not be exempt from it. value is shared
    // with the description below, which works because symbolText replaces its whole content on
    // success.
    if ((job.options.flags2 & bwflags2::duplicateTitles) && !(target.targetflags2 & targetflag2::noDuplicateTitle) &&
        symbolText(api, result, u"documenttitletext", value)) {
      record.hasTitle = true;
      record.title.setString(value.c_str());
      record.title.decodeEntities(0);
    }
    if ((job.options.flags2 & bwflags2::duplicateDescriptions) &&
        !(target.targetflags2 & targetflag2::noDuplicateDescription) &&
        symbolText(api, result, u"metadesctext", value)) {
      record.hasDescription = true;
      record.description.setString(value.c_str());
      record.description.decodeEntities(0);
    }
    // A target with neither text leaves no record, so it takes no part in the duplicate
    // comparison.
    if (record.hasTitle || record.hasDescription) job.titleRecords.push_back(std::move(record));
  }
  const int64_t errors = target.errors, warnings = target.warnings;
  bool section = true;
  // Tool 7 gets a section only with an error or a warning, tool 1 also without one unless the
  // option limits reports to problems, and other tools always.
  if (job.tool == 7) {
    section = errors > 0 || warnings > 0;
  } else if (job.tool == 1) {
    section = !(job.optionFlags & bwflags::reportOnlyWithProblems) || errors > 0 || warnings > 0;
    // One error and no warnings give "1 error, 0 warnings. Generating validation report...".
    if (job.showProgressDetail(3)) {
      StrStore line;
      line.appendInt64(errors).appendText(errors == 1 ? u" error, " : u" errors, ").appendInt64(warnings);
      line.appendText(warnings == 1 ? u" warning. " : u" warnings. ");
      line.appendText(section ? u"Generating validation report..."
                              : u"Not generating validation report because there are no errors or warnings.");
      job.progress_AddLine(line, 3, progressflag::plain);
    }
  }
  if (section) {
    // Comes before writeSection, which appends to the target's report parts, and runs even when
    // there are no messages to list.
    report_Prepare(target);
    // Made at the first target that needs it and then kept by the job, so later targets add to the
    // same collection. It must exist before writeSection, which adds to it only when it is there.
    if (!job.messageCollection && job.tool == 1 && (job.optionFlags2 & bwflags2::byMessageReport))
      job.messageCollection = std::make_unique<MessageCollection>();
    const int64_t n = api.QNBGetIntegerEZ(result, we::resultMessageCount);
    // Tool 8 counts misspellings and repeated words as problems: with no errors, no warnings and 2
    // misspellings the table is still written when only problems are wanted.
    if (n > 0 && (errors > 0 || warnings > 0 || !(job.options.flags & bwflags::reportOnlyWithProblems) ||
                  (job.tool == 8 && (target.misspellings > 0 || target.repeatedWords > 0))))
      writeSection(job, target, result, handle, n);
  }
  // A run of open documents keeps its result. A member is set to -1 only when the engine reports
  // success, so a handle that could not be freed remains known to the target.
  if (!(job.runFlags & batchrun::openDocuments) && api.QNBFreeHandle(result, 0) >= 0) target.resultHandle = -1;
  if (api.QNBFreeHandle(handle, 0) >= 0) target.jobHandle = -1;
  // A redirected target keeps its request; for others the flag records that the request is gone,
  // and the pointer is null from here on.
  if (!(target.targetflags & targetflag::redirected) && target.request) {
    target.targetflags2 |= targetflag2::released;
    target.request.reset();
  }
}
