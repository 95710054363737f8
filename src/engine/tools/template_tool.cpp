// The template tool (job type 4): the regions of a document between "<!-- TEMPLATESTART" and "<!-- TEMPLATEEND -->"
// are filled anew from the template file that their symbol list names, with the symbols' values in place of their
// references.
//
// A symbol line NAME:=expression computes its value from quoted strings and the contents of files
// (InterpreterW::evaluateTextLine); nothing of the rule language runs.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/date_time_text.h"
#include "base/error_info.h"
#include "base/file_store.h"
#include "base/path_ops.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/rules/interpreter.h"
#include "engine/tools/tool_job.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/locale_dates.h"
#include "platform/text.h"

namespace tools {

namespace {

// Copies a document to the output line by line and replaces the content of each template region
// with freshly expanded template text. For a region, the symbol list is parsed into a map, the
// date symbols are computed from it, the template file is expanded with the map, and the old
// content is skipped up to its end marker. The markers count only at the very start of a line. The
// start marker has no closing part because the symbol list follows inside the same comment, which
// symbolListEnd closes.
constexpr std::u16string_view startMarker = u"<!-- TEMPLATESTART";
constexpr std::u16string_view endMarker = u"<!-- TEMPLATEEND -->";
constexpr std::u16string_view symbolListEnd = u"-->";
// Job flag word 2000: the template tool shows none of its own boxes.
constexpr uint32_t jobQuietTemplate = settings::jobBatchWizard; // a Batch Wizard job shows no template boxes
// The largest template file read (the whole-file reader's limit).
constexpr uint64_t templateSizeLimit = 0x7FFFFFFF;

// One run over one document. It keeps references to the caller's objects, so it must not outlive
// the call. The symbol map is shared by all regions and never cleared: a second region without a
// TEMPLATE line uses the one set in the first.
class TemplateRun {
public:
  TemplateRun(ToolJobContext &run, FileStore &document, FileStore &output, const StrStore &name)
      : run_(run), document_(document), output_(output), name_(name),
        upperNames_(run.configuration && (run.configuration->tools.flags & toolsTemplateNamesUpperCase)),
        quiet_((run.job->settings.jobFlags & jobQuietTemplate) != 0) {}

  bool apply() {
    // The time is taken once, so all regions of a document carry the same date and time.
    const sysclock::LocalTime now = sysclock::localNow();
    setSymbol(u"CURRENTFILE", name_.view());
    setSymbol(u"ZAZUVERIVVERSION", u"26.0200");
    setSymbol(u"CURRENTYEAR", std::u16string(StrStore().appendInt(now.year).view()));
    uint64_t index = 0;
    const uint64_t count = document_.lines.inarray;
    for (;;) {
      // Ordinary lines up to a start line.
      if (index >= count) return true;
      std::u16string_view line = lineAt(index++);
      // Marker and symbol lines are copied too, so the output still holds its regions and can be
      // filled again by a later run.
      output_.addLineUnits(line, 0);
      if (!line.starts_with(startMarker)) continue;
      // The symbol list.
      for (;;) {
        if (index >= count) {
          StrStore text(u"Reached the end of the document without finding the end of the symbol list in ");
          appendQuoted(text, name_).appendChar(u'.');
          return fail(text, u"Brindle: Cannot Find End of Symbol List", u"Can't find end of symbol list.");
        }
        // Line numbers in messages count from 1, so this is taken before index moves on.
        const uint64_t number = index + 1;
        line = lineAt(index++);
        output_.addLineUnits(line, 0);
        // Must be tested before parsing: the closing line is not a valid symbol line. An indented
        // one misses this test, and parseSymbolLine then refuses it at the '-', which ends the run
        // with an error.
        if (line.starts_with(symbolListEnd)) break;
        if (!parseSymbolLine(line)) {
          StrStore text(u"Cannot get a valid symbol and value from line number ");
          text.appendInt64(static_cast<int64_t>(number)).appendText(u" in ");
          appendQuoted(text, name_).appendChar(u'.');
          return fail(text, u"Brindle: Error in Symbol List", u"Error!");
        }
      }
      // Has to follow the list, which may define TIMEFORMAT and DATEFORMAT, and precede the
      // template, which may refer to the results.
      setDateSymbols(now);
      if (!writeTemplate()) return false;
      // The old content, up to the matching end line.
      int64_t depth = 0;
      // Old content may hold regions of its own, for instance when the template contains markers.
      // For start, end, end the depth goes to 1, back to 0, and the second end line closes the
      // region; stopping at the first would leave old text behind in the output.
      for (;;) {
        if (index >= count) {
          StrStore text(u"Cannot find the TEMPLATEEND marker in ");
          appendQuoted(text, name_).appendChar(u'.');
          return fail(text, u"Brindle: Cannot Find <!-- TEMPLATEEND -->", u"Can't find TEMPLATEEND marker.");
        }
        line = lineAt(index++);
        if (line.starts_with(startMarker)) {
          ++depth;
        } else if (line.starts_with(endMarker)) {
          if (depth == 0) break;
          --depth;
        }
      }
      output_.addLineUnits(line, 0);
    }
  }

private:
  // A line without text (null) is read as an empty line, so callers need no null check.
  std::u16string_view lineAt(uint64_t index) {
    const char16_t *text = document_.getLineText(index);
    return text ? std::u16string_view(text) : std::u16string_view();
  }

  // Both storing and looking up go through this, so with upperNames_ set, Title and TITLE are one
  // symbol; otherwise they are two.
  std::u16string key(std::u16string_view name) const {
    std::u16string k(name);
    if (upperNames_)
      for (char16_t &c : k) c = u16::toUpper(c);
    return k;
  }
  // A later definition replaces an earlier one, including the symbols that apply sets at the
  // start.
  void setSymbol(std::u16string_view name, std::u16string_view value) { symbols_[key(name)] = std::u16string(value); }
  // The pointer leads into the map, where it survives the insertion of other symbols; setting the
  // same symbol again changes the text it points to.
  const std::u16string *findSymbol(std::u16string_view name) const {
    const auto found = symbols_.find(key(name));
    return found == symbols_.end() ? nullptr : &found->second;
  }

  // The result is false even when the quiet flag suppresses the box, so callers can return it
  // directly.
  bool fail(const StrStore &text, const char16_t *title, const char16_t *mainInstruction) {
    if (!quiet_) showToolError(run_, text, title, mainInstruction);
    return false;
  }

  // NAME=value or NAME:=expression; a blank line is accepted and ignored.
  bool parseSymbolLine(std::u16string_view line) {
    size_t i = 0;
    while (i < line.size() && u16::isSpace(line[i])) ++i;
    if (i == line.size()) return true;
    const size_t start = i;
    while (i < line.size() && (u16::isAlpha(line[i]) || u16::isDigit(line[i]))) ++i;
    const std::u16string_view name = line.substr(start, i - start);
    // The name must touch the '=' and consist of letters and digits: "A =b" and "MY_NAME=b" are
    // refused. The value is the rest of the line untouched, so "A= b" stores a leading space.
    if (i < line.size() && line[i] == u'=') {
      setSymbol(name, line.substr(i + 1));
      return true;
    }
    if (i + 1 < line.size() && line[i] == u':' && line[i + 1] == u'=') {
      StrStore value;
      // The failure has already been shown here; returning false also stops the run in apply,
      // which reports the line number unless the job is quiet.
      if (!evaluateExpression(line, line.substr(i + 2), value)) return false;
      setSymbol(name, value.view());
      return true;
    }
    return false;
  }

  // The text expression of a symbol line (quoted strings and FileContents terms joined by '+'), evaluated by a fresh
  // interpreter into an error holder of the tool's own.
  bool evaluateExpression(std::u16string_view line, std::u16string_view expression, StrStore &value) {
    InterpreterW interpreter;
    ErrorInfo error;
    StrStoreEx source;
    source.setStringAndStringLength(expression.data(), static_cast<int64_t>(expression.size()));
    interpreter.evaluateTextLine(value, source, error);
    // An error can be left in the holder passed in or in the interpreter's own; both are checked,
    // the passed one first.
    const ErrorInfo *failure =
        error.hasError() ? &error : (interpreter.errorInfo.hasError() ? &interpreter.errorInfo : nullptr);
    if (failure) {
      // Shown whatever the job's quiet flag says.
      StrStore text(u"An error occurred processing the template tool function in the line ");
      text.appendChar(u'"').appendUnicodeString(line).appendText(u"\". Error ");
      failure->appendText(text);
      text.appendChar(u'.');
      showToolError(run_, text, u"Brindle: Template Tool Function Error", u"Template tool function error.");
    }
    return !failure;
  }

  void setDateSymbols(const sysclock::LocalTime &now) {
    localedates::DateNames names = localedates::englishDateNames();
    localedates::readDateNames(localedates::userTimeLocale(), names);
    const ConfigClass *configuration = run_.configuration;
    // The picture is chosen in this order: the symbol, then the configuration, then the built-in
    // text. A TIMEFORMAT set in one region also holds for the regions after it.
    const std::u16string *timePicture = findSymbol(u"TIMEFORMAT");
    const std::u16string *datePicture = findSymbol(u"DATEFORMAT");
    StrStore time;
    appendLocalePicture(time, now,
                        timePicture ? timePicture->c_str()
                                    : (configuration ? configuration->tools.timeFormat.c_str() : u"hh':'mm':'ss tt"),
                        names, pictureTimeLetters);
    StrStore date;
    appendLocalePicture(date, now,
                        datePicture ? datePicture->c_str()
                                    : (configuration ? configuration->tools.dateFormat.c_str() : u"ddd',' MMM dd yyyy"),
                        names, pictureDateLetters);
    // Written after the list was read, so a CURRENTTIME or CURRENTDATE line in the list is
    // overwritten here.
    setSymbol(u"CURRENTTIME", time.view());
    setSymbol(u"CURRENTDATE", date.view());
    StrStore encoded;
    encoded.encodeNumericReferences(date, nullptr, 1);
    setSymbol(u"CURRENTDATE2", encoded.view());
  }

  bool writeTemplate() {
    const std::u16string *templateName = findSymbol(u"TEMPLATE");
    if (!templateName) {
      StrStore text(u"The symbol TEMPLATE was not defined in the symbol list in ");
      appendQuoted(text, name_).appendText(u". This symbol must be defined.");
      return fail(text, u"Brindle: TEMPLATE Symbol Not Defined", u"TEMPLATE not defined.");
    }
    const StrStore templateText(templateName->c_str());
    StrStore path;
    int status = -1;
    // An exception and a negative status end in the same message, so a bad path stops the tool
    // with a report instead of an exception.
    try {
      status = resolveRelativePath(path, name_.c_str(), templateText.c_str(), resolveSlash | resolveBaseIsDocument);
    } catch (const std::exception &) {
      status = -1;
    }
    if (status < 0) {
      StrStore text(u"Could not get an absolute path to the template file from the base filename path ");
      appendQuoted(text, name_).appendText(u" and the template path (as defined by TEMPLATE) ");
      appendQuoted(text, templateText)
          .appendText(u". Please make sure that TEMPLATE specifies a valid path to a template file.");
      return fail(text, u"Brindle: Cannot Get Path to Template File", u"Can't get path.");
    }
    FileStore lines;
    uint64_t size = 0;
    // Only a regular file of a size the reader takes: a pipe or a device would never end.
    const bool readable = fs::isRegularFile(path.view()) && fs::entrySize(path.view(), size) &&
                          size <= templateSizeLimit && lines.loadFile(path.c_str(), "rb", nullptr, 0) == 1;
    // The conditions are tested from left to right, so loadFile is reached only for a regular file
    // within the size limit; whichever fails, the message is the same.
    if (!readable) {
      StrStore text(u"The template file (as defined by TEMPLATE) ");
      appendQuoted(text, templateText).appendText(u" cannot be opened in ");
      appendQuoted(text, name_).appendText(u".\n\nThe full path of the file that could not be opened is ");
      appendQuoted(text, path).appendChar(u'.');
      return fail(text, u"Brindle: Cannot Open Template File", u"Can't open template file.");
    }
    for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
      const char16_t *text = lines.getLineText(i);
      const std::u16string_view line = text ? std::u16string_view(text) : std::u16string_view();
      // Lines already expanded stay in the output when a later one fails, so the output is
      // complete only if apply returns true.
      if (!writeTemplateLine(line, i + 1, templateText)) return false;
    }
    return true;
  }

  // Expands one line in a single pass from left to right. With TITLE set to Hi, the text $"TITLE"
  // costs $$5 becomes Hi costs $5. A '$' before any other character is kept as it is.
  bool writeTemplateLine(std::u16string_view line, uint64_t number, const StrStore &templateText) {
    std::u16string piece;
    size_t i = 0;
    while (i < line.size()) {
      const char16_t c = line[i];
      const char16_t n = i + 1 < line.size() ? line[i + 1] : u'\0';
      // Tested before the reference, so $$"A" yields the literal text $"A" and no lookup.
      if (c == u'$' && n == u'$') {
        piece.push_back(u'$');
        i += 2;
      } else if (c == u'$' && n == u'"') {
        const size_t close = line.find(u'"', i + 2);
        // The closing quote must stand on the same line; a reference cannot run on into the next.
        if (close == std::u16string_view::npos) {
          StrStore text(u"A format error occurred processing line number ");
          text.appendInt64(static_cast<int64_t>(number)).appendText(u" in the template file ");
          appendQuoted(text, templateText).appendText(u" called from ");
          appendQuoted(text, name_).appendText(
              u". The correct format for specifying a symbol in a template file is $\"SYMBOLNAME\" (with double "
              u"quotes).");
          return fail(text, u"Brindle: Format Error", u"Format error.");
        }
        // An unknown symbol leaves nothing in its place and is no error. An inserted value is not
        // scanned again, so a reference inside it stays as text.
        if (const std::u16string *value = findSymbol(line.substr(i + 2, close - i - 2))) piece += *value;
        i = close + 1;
      } else {
        piece.push_back(c);
        ++i;
      }
    }
    // A value with line breaks becomes several output lines.
    output_.addLineUnits(piece, 0);
    return true;
  }

  ToolJobContext &run_;
  FileStore &document_;
  FileStore &output_;
  const StrStore &name_;
  const bool upperNames_;
  const bool quiet_;
  std::unordered_map<std::u16string, std::u16string> symbols_;
};

} // namespace

// On false the output holds the lines written up to the failure, not a usable document.
bool applyTemplate(ToolJobContext &run, FileStore &document, FileStore &output, const StrStore &name) {
  return TemplateRun(run, document, output, name).apply();
}

} // namespace tools
