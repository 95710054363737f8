#include "results_test_support.h"

#include <algorithm>

#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace coretest {

namespace {

sysclock::LocalTime fixedNow() {
  sysclock::LocalTime now;
  now.year = 2027;
  now.month = 3;
  now.day = 1;
  now.dayOfWeek = 1;
  now.hour = 14;
  now.minute = 5;
  now.second = 9;
  return now;
}

template <class T> T *objectOf(int64_t handle, int32_t kind) {
  return static_cast<T *>(engineHandleTable()->lookup(handle, kind));
}

} // namespace

EngineRun::EngineRun() {
  sysclock::setLocalTimeSource(fixedNow);
  configurationHandle_ = newHandle(newConfiguration | newNotDefault);
  jobHandle_ = newHandle(newJob);
  resultHandle_ = newHandle(newResult);
  const int64_t settingsHandle = newHandle(newConfiguration | newNotDefault);
  configuration = objectOf<ConfigClass>(configurationHandle_, ZazuverivBaseClass::kindConfiguration);
  job = objectOf<JobClass>(jobHandle_, ZazuverivBaseClass::kindJob);
  result = objectOf<ResultClass>(resultHandle_, ZazuverivBaseClass::kindResult);
  settings = objectOf<ConfigClass>(settingsHandle, ZazuverivBaseClass::kindConfiguration);
  QNBHandleOperation(configurationHandle_, settingsHandle, 1);

  engine = std::make_unique<ValEngine>();
  engine->run.configuration = configuration;
  engine->run.job = job;
  engine->run.result = result;
  engine->settingsHandle = settingsHandle;
  engine->settings = settings;
  engine->documentKind = ValEngine::kindMarkup;
  result->counters.resize(ResultClass::counterCount, 0);
  messages = std::make_unique<MsgStore>(engine.get());
  result->messages = messages.get();
}

EngineRun::~EngineRun() {
  result->messages = nullptr;
  messages.reset();
  engine.reset(); // frees the settings handle
  freeHandle(resultHandle_, 0);
  freeHandle(jobHandle_, 0);
  freeHandle(configurationHandle_, 0);
  sysclock::setLocalTimeSource(nullptr);
}

void EngineRun::setDocument(const std::vector<std::u16string> &lines) {
  job->document.clear();
  for (const std::u16string &line : lines) job->document.addLineUnits(line, 0);
}

MsgRecord &EngineRun::addMessage(int32_t type, const std::u16string &text, int64_t line, int64_t column,
                                 int64_t length) {
  auto record = std::make_unique<MsgRecord>(messages.get());
  record->type = type;
  record->text.setString(text.c_str());
  record->location.line = line;
  record->location.column = column;
  record->location.length = length;
  record->number = 100 + static_cast<int32_t>(messages->messages.size());
  switch (type) {
  case MsgRecord::typeError:
    record->ordinal = ++messages->errorCount;
    if (line > 0 && messages->firstErrorLine <= 0) messages->firstErrorLine = line;
    break;
  case MsgRecord::typeWarning:
    record->ordinal = ++messages->warningCount;
    if (line > 0 && messages->firstWarningLine <= 0) messages->firstWarningLine = line;
    break;
  case MsgRecord::typeComment: record->ordinal = ++messages->commentCount; break;
  default: record->ordinal = ++messages->messageCount; break;
  }
  MsgRecord &added = *record;
  messages->messages.append(record.release());
  return added;
}

std::vector<std::u16string> EngineRun::resultLines() const {
  std::vector<std::u16string> lines;
  for (uint64_t i = 0; i < result->resultLines.lines.inarray; ++i) {
    const char16_t *line = result->resultLines.getLineText(i);
    lines.emplace_back(line ? line : u"");
  }
  return lines;
}

std::string EngineRun::resultText() const {
  std::string text;
  for (const std::u16string &line : resultLines()) text += u16::toUtf8(line) + "\n";
  return text;
}

bool anyLineHolds(const std::vector<std::u16string> &lines, std::u16string_view text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::u16string &line) { return line.find(text) != std::u16string::npos; });
}

int64_t countLinesEqual(const std::vector<std::u16string> &lines, std::u16string_view text) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::u16string &line) { return line == text; });
}

int64_t countLinesStarting(const std::vector<std::u16string> &lines, std::u16string_view text) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::u16string &line) { return std::u16string_view(line).starts_with(text); });
}

} // namespace coretest
