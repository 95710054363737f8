/*
 * Stands in for the engine behind a table of plain functions, which find their state through one
 * static pointer because function pointers cannot carry an object. The constructor sets that
 * pointer and fills the table; the destructor undoes both, so only one fake may be alive at a
 * time. Setters write into a job record, running the job yields a result handle, and getters read
 * from the result record of that handle. An unknown handle mostly answers -5, or null where text
 * is asked for.
 */
#include "job_engine_fake.h"

#include <algorithm>

#include "editor/app/common/editor_engine.h"

namespace editortest {

namespace {

// Returned by reference so that the constructor and destructor can assign it. It is null while no
// fake is alive.
JobEngineFake *&installed() {
  static JobEngineFake *engine = nullptr;
  return engine;
}

FakeResult *resultOf(int64_t handle) {
  auto found = jobEngine().results.find(handle);
  return found == jobEngine().results.end() ? nullptr : &found->second;
}

FakeJob *jobOf(int64_t handle) {
  auto found = jobEngine().jobs.find(handle);
  return found == jobEngine().jobs.end() ? nullptr : &found->second;
}

// Indexing the map creates the empty record, and without that jobOf() would not find the new
// handle. Handles count up from 100.
int64_t newHandle(int32_t) {
  JobEngineFake &engine = jobEngine();
  const int64_t handle = engine.nextJob++;
  engine.jobs[handle];
  return handle;
}

// Only notes the handle and keeps the record, so a test can still inspect a job after its release,
// and a double release shows up as two entries.
int64_t freeHandle(int64_t handle, int32_t) {
  jobEngine().freed.push_back(handle);
  return handle;
}

// The refused id fails before anything is stored, so the job looks as if the call had never been
// made.
int32_t setInteger(int64_t handle, int32_t id, int32_t value) {
  FakeJob *job = jobOf(handle);
  if (!job || id == jobEngine().refusedInteger) return -5;
  job->integers[id] = value;
  if (id == 5001) job->jobTypes.push_back(value);
  if (id == 5003 && value == 0) job->lines.clear();
  return 0;
}

int32_t setStringW(int64_t handle, int32_t id, const char16_t *text) {
  FakeJob *job = jobOf(handle);
  if (!job) return -5;
  // Field 8002 appends a line on each call, while other fields keep their last text. Null is
  // stored as an empty text.
  if (id == 8002)
    job->lines.emplace_back(text ? text : u"");
  else
    job->strings[id] = text ? text : u"";
  return 0;
}

int32_t setFlag(int64_t handle, int32_t id, int32_t mask, int32_t set) {
  FakeJob *job = jobOf(handle);
  if (!job) return -5;
  uint32_t &word = job->flagWords[id];
  if (set)
    word |= static_cast<uint32_t>(mask);
  else
    word &= ~static_cast<uint32_t>(mask);
  return 0;
}

int32_t getFlag(int64_t handle, int32_t id, int32_t mask) {
  FakeResult *result = resultOf(handle);
  if (!result) return -5;
  const uint32_t word = result->flagWords.count(id) ? result->flagWords.at(id) : 0;
  // A mask of 0 asks for the whole word; any other mask gives 1 when at least one of its bits is
  // set.
  if (mask == 0) return static_cast<int32_t>(word);
  return (word & static_cast<uint32_t>(mask)) != 0 ? 1 : 0;
}

int64_t runJob(int64_t, int64_t, int64_t job, int32_t) {
  FakeJob *state = jobOf(job);
  if (!state) return -5;
  JobEngineFake &engine = jobEngine();
  // The test's function sees the job as set up so far and may fill in results. Without one, an
  // empty result 500 is made so that later getters accept the handle.
  if (engine.run) return engine.run(*state);
  engine.results[500];
  return 500;
}

int64_t getIntegerEZ(int64_t handle, int32_t id) {
  FakeResult *result = resultOf(handle);
  if (!result) return -5;
  auto found = result->integers.find(id);
  // A known result without this field answers -4, apart from the -5 for an unknown handle. The
  // indexed getter answers 0 for a missing field instead.
  return found == result->integers.end() ? -4 : found->second;
}

int64_t getInteger2EZ(int64_t handle, int32_t id, int64_t index) {
  FakeResult *result = resultOf(handle);
  if (!result) return -5;
  auto found = result->fields.find({id, index});
  return found == result->fields.end() ? 0 : found->second;
}

int64_t getInteger4EZW(int64_t, int32_t, const char16_t *) { return -5; }

const char16_t *getString2W(int64_t handle, int32_t id, int64_t index) {
  FakeResult *result = resultOf(handle);
  if (!result) return nullptr;
  auto found = result->texts.find({id, index});
  // The pointer refers to the text inside the map, so it holds only until that entry is changed or
  // removed.
  return found == result->texts.end() ? nullptr : found->second.c_str();
}

const char16_t *getString6W(int32_t id, int32_t number) {
  static const std::u16string typeNames[] = {u"", u"Error", u"Warning", u"Comment", u"Message"};
  if (id == 27000) return number >= 0 && number <= 4 ? typeNames[number].c_str() : nullptr;
  auto found = jobEngine().jobTypeNames.find(number);
  return id == 27002 && found != jobEngine().jobTypeNames.end() ? found->second.c_str() : nullptr;
}

int32_t setInteger2(int64_t handle, int32_t id, int64_t index, int32_t value) {
  jobEngine().indexedSets.push_back({handle, id, index, value});
  return 0;
}

int32_t displayMessage(int64_t, int32_t id) {
  jobEngine().shownMessages.push_back(id);
  return jobEngine().displayMessageAnswer;
}

} // namespace

// Lines are numbered from 0, unlike messages, which start at 1. Calling it again with fewer lines
// lowers the count but leaves the surplus texts in the map.
void FakeResult::setLines(const std::vector<std::u16string> &lines) {
  integers[6002] = static_cast<int64_t>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) texts[{12000, static_cast<int64_t>(i)}] = lines[i];
}

void FakeResult::addMessage(int32_t type, int64_t line, int32_t source, std::u16string text, std::u16string category) {
  // The count doubles as the number of the newest message: with 2 present, the next is stored
  // under 3.
  const int64_t n = (integers.count(6003) ? integers[6003] : 0) + 1;
  integers[6003] = n;
  fields[{15000, n}] = type;
  fields[{15001, n}] = line;
  fields[{15013, n}] = source;
  texts[{12001, n}] = std::move(text);
  if (!category.empty()) texts[{12004, n}] = std::move(category);
}

JobEngineFake::JobEngineFake() {
  installed() = this;
  EngineApi api;
  api.QNBGetNewHandle = newHandle;
  api.QNBFreeHandle = freeHandle;
  api.QNBSetInteger = setInteger;
  api.QNBSetStringW = setStringW;
  api.QNBSetFlag = setFlag;
  api.QNBGetFlag = getFlag;
  api.QNBRunJob = runJob;
  api.QNBGetIntegerEZ = getIntegerEZ;
  api.QNBGetInteger2EZ = getInteger2EZ;
  api.QNBGetInteger4EZW = getInteger4EZW;
  api.QNBGetString2W = getString2W;
  api.QNBGetString6W = getString6W;
  api.QNBDisplayMessage = displayMessage;
  api.QNBSetInteger2 = setInteger2;
  setEditorEngine(api);
}

JobEngineFake::~JobEngineFake() {
  setEditorEngine(EngineApi{});
  installed() = nullptr;
}

size_t JobEngineFake::timesFreed(int64_t handle) const {
  return static_cast<size_t>(std::count(freed.begin(), freed.end(), handle));
}

// The map is ordered and handles only count up, so its last entry is the newest job. At least one
// job must exist.
FakeJob &JobEngineFake::lastJob() { return jobs.rbegin()->second; }

JobEngineFake &jobEngine() { return *installed(); }

} // namespace editortest
