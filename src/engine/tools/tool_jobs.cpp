// The tool-job dispatcher and the line tools that need no more than the document: case conversion, tag removal,
// the copy of the text-format conversion and attribute value quoting.
#include <memory>
#include <string>
#include <string_view>

#include "base/file_store.h"
#include "base/int_store.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/core/val_engine.h"
#include "engine/tools/quote_values.h"
#include "engine/tools/tag_tools.h"
#include "engine/tools/tidy_tool.h"
#include "engine/tools/tool_job.h"
#include "engine/tools/tools_area.h"

namespace tools {

namespace {

// Job types of the tools.
enum : int32_t {
  // The values are compared with the job's jobType, so they can't be renumbered freely. Types 1
  // and 2 are also handed to the case converter as its mode. Numbers not listed here end in -3
  // from runToolJob.
  typeLowerCase = 1,
  typeUpperCase = 2,
  typeRemoveTags = 3,
  typeTemplate = 4,
  typeConvertFormat = 5,
  typeQuoteValues = 11,
  typeTidyWithDialog = 12,
  typeTidyNoDialog = 13,
  typePathMapping = 16,
};

// Without a configuration all bits read as 0, so the optional steps of the tools are left out.
uint32_t toolsFlagsOf(const ToolJobContext &run) { return run.configuration ? run.configuration->tools.flags : 0; }

// Result 1 with the unchanged mark, or 0.
int32_t unchangedOr0(ToolJobContext &run, bool changed) {
  if (changed) return 0;
  run.result->resultFlags |= resultUnchanged;
  return 1;
}

// The state lives outside the loop, so the converter can carry what it knows from one line to the
// next. After -1 the output holds just the lines converted before the failing one.
int32_t convertCase(ToolJobContext &run) {
  FileStore &document = run.job->document;
  FileStore &output = run.result->resultLines;
  CaseConversionState state;
  state.mode = run.job->settings.jobType;
  std::u16string line;
  for (uint64_t i = 0; i < document.lines.inarray; ++i) {
    // Works on a copy, so the job's document stays as it was.
    line.assign(document.getLineText(i));
    if (convertTagCase(state, line) < 0) return -1;
    output.addLineUnits(line, 0);
  }
  return unchangedOr0(run, state.changed);
}

int32_t removeTags(ToolJobContext &run) {
  FileStore &document = run.job->document;
  FileStore &output = run.result->resultLines;
  TagStripState state;
  std::u16string line;
  for (uint64_t i = 0; i < document.lines.inarray; ++i) {
    line.assign(document.getLineText(i));
    stripTagsFromLine(state, line);
    output.addLineUnits(line, 0);
  }
  // Leaves before the optional steps: a document in which no tag was removed is reported as
  // unchanged, so its output must not have blank lines combined or references decoded.
  if (!state.stripped) return unchangedOr0(run, false);
  const uint32_t flags = toolsFlagsOf(run);
  // Combining comes before decoding, so the lines are judged while their references are still
  // written out.
  if (flags & toolsCombineBlankLines) output.compressBlankLines();
  if (flags & toolsDecodeReferences) output.decodeLineEntities();
  return 0;
}

// Sets no unchanged mark, so a conversion job ends with 0 although the lines are the same.
void copyDocument(ToolJobContext &run) {
  FileStore &document = run.job->document;
  for (uint64_t i = 0; i < document.lines.inarray; ++i)
    run.result->resultLines.addLineUnits(document.getLineText(i), 0);
}

constexpr std::u16string_view quoteEventName = u"onTool_QuoteAttVal_Value";

// The user function that decides the quoting of each value, run with the variables attvalue and quotechar; the
// destructive functions stay off.
class ProgramQuoteEvent final : public QuoteEvent {
public:
  // Keeps the address of the store, which must outlive this object. The variables are reset here
  // once, not before each value.
  ProgramQuoteEvent(CfgStore &store, const KZProgramStore *functions) {
    interpreter_.reset(InterpreterW::resetVariables);
    interpreter_.configuration = &store;
    interpreter_.setFunctionProgram(functions);
  }
  // The user function answers by changing the two variables; its return value is not read. The
  // error information is cleared first so that an error at one value is not carried to the next.
  void run(std::u16string &value, std::u16string &quote) override {
    interpreter_.variables.findOrAdd(std::u16string_view(u"attvalue"))->setString(std::u16string_view(value));
    interpreter_.variables.findOrAdd(std::u16string_view(u"quotechar"))->setString(std::u16string_view(quote));
    interpreter_.errorInfo.clear();
    VarStore result;
    interpreter_.runFunction(result, quoteEventName, -1, 0);
    value = textOf(u"attvalue");
    quote = textOf(u"quotechar");
  }

private:
  // A variable's text; empty when it is missing or no string.
  std::u16string textOf(std::u16string_view name) {
    // A function that puts a number into quotechar therefore gives an empty quote, not the
    // number's digits.
    const ValueClass *variable = interpreter_.variables.find(name);
    return variable && variable->isString() ? std::u16string(variable->stringView()) : std::u16string();
  }
  InterpreterW interpreter_;
};

// Joins the lines into one text, so that a tag or value that runs over several lines is seen
// whole.
int32_t quoteValues(ToolJobContext &run) {
  FileStore &document = run.job->document;
  std::u16string text;
  for (uint64_t i = 0; i < document.lines.inarray; ++i) {
    text.append(document.getLineText(i));
    text.push_back(u'\n');
  }
  std::unique_ptr<ProgramQuoteEvent> event;
  // The event is made only when the configuration's program contains the function; otherwise
  // event.get() is null.
  if (CfgStore *store = run.configuration ? run.configuration->store.get() : nullptr) {
    const KZProgramStore *functions = store->getProgramText(9);
    if (functions && functions->findToken(quoteEventName, 0) >= 0)
      event = std::make_unique<ProgramQuoteEvent>(*store, functions);
  }
  int64_t changes = 0;
  const std::u16string quoted = quoteAttributeValuesInText(text, event.get(), changes);
  // The document's lines hold no line breaks, so the quoted text's lines are those between its line feeds (one text
  // handed over whole would be split the same way, at a cost that grows with its length).
  const std::u16string_view all(quoted);
  // Each line was given a line feed, the last one too, so the loop ends without adding an empty
  // line. Lines "a" and "b" give "a\nb\n": the parts start at 0 and 2, and begin is then 4, the
  // size.
  size_t begin = 0;
  while (begin < all.size()) {
    const size_t end = all.find(u'\n', begin);
    // When no line feed is left, end is npos and substr cuts the huge length down to the rest of
    // the text.
    run.result->resultLines.addLineUnits(all.substr(begin, end - begin), 0);
    if (end == std::u16string_view::npos) break;
    begin = end + 1;
  }
  run.result->counters[0] = static_cast<int32_t>(changes);
  if (changes == 0) run.result->resultFlags |= resultUnchanged;
  return 0;
}

// The tool area of the library.
class DocumentTools final : public ToolArea {
public:
  // The tools:: prefix is needed: inside the class the plain name means this member, which would
  // call itself.
  int32_t runToolJob(JobRunContext &run) override { return tools::runToolJob(run); }
  int32_t writeJobOutputFile(JobRunContext &run, int32_t mode) override { return tools::writeJobOutputFile(run, mode); }
  void showValidationComplete(ValEngine *engine) override;
};

} // namespace

int32_t runToolJob(ToolJobContext &run) {
  if (!run.job || !run.result) return -2;
  ResultClass &result = *run.result;
  result.resultFlags &= ~resultToolFailed;
  // Made new before the switch, because quoteValues writes counters[0].
  result.counters = IntStore(1, 0);
  // The output keeps the document's encoding.
  FileStore &output = result.resultLines;
  int32_t outcome = 0;
  switch (run.job->settings.jobType) {
  case typeLowerCase:
  case typeUpperCase:
    outcome = convertCase(run);
    break;
  case typeRemoveTags:
    outcome = removeTags(run);
    break;
  case typeConvertFormat:
    copyDocument(run);
    break;
  case typeQuoteValues:
    outcome = quoteValues(run);
    break;
  case typePathMapping:
    rewriteLinks(run);
    break;
  case typeTemplate:
    if (!applyTemplate(run, run.job->document, output, run.job->settings.sourceName)) {
      result.resultFlags |= resultToolFailed;
      outcome = 0;
    } else {
      // applyTemplate doesn't tell whether it changed anything, so the output is compared with the
      // document.
      outcome = unchangedOr0(run, !output.equals(run.job->document));
    }
    break;
  case typeTidyWithDialog:
  case typeTidyNoDialog:
    // Returns at once, so the encoding copy below the switch is not done for the two HTML Tidy
    // types.
    return openTidyToolWindow(run);
  default:
    return -3;
  }
  output.codePage = run.job->document.codePage;
  output.encodingFlags = run.job->document.encodingFlags;
  return outcome;
}

// Does nothing without an engine; otherwise it passes on the engine's run member, which holds the
// job's objects.
void DocumentTools::showValidationComplete(ValEngine *engine) {
  if (engine) tools::showValidationComplete(engine->run);
}

} // namespace tools

ToolArea *documentToolArea() {
  // Built at the first call and kept until the program ends; callers get a pointer they must not
  // delete.
  static tools::DocumentTools area;
  return &area;
}
