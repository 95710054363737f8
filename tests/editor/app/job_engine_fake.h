#pragma once
// A fake engine for the editor's job operations: it keeps the values that the editor sets on each job handle, runs
// a job through a function of the test, and answers from the results the test describes (result integers, message
// fields by field and message number, result lines, flag words). Installing it puts its table in place; the
// destructor clears the table.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace editortest {

struct FakeJob {
  std::map<int32_t, int32_t> integers;        // every QNBSetInteger, the last value
  std::map<int32_t, uint32_t> flagWords;      // QNBSetFlag: the bits set and not cleared since
  std::map<int32_t, std::u16string> strings;  // QNBSetStringW but 8002
  std::vector<std::u16string> lines;          // 8002, emptied by 5003 = 0
  std::vector<int32_t> jobTypes;              // every 5001 in order
};

struct FakeResult {
  std::map<int32_t, int64_t> integers;                                // QNBGetIntegerEZ
  std::map<std::pair<int32_t, int64_t>, int64_t> fields;              // QNBGetInteger2EZ (field, index)
  std::map<std::pair<int32_t, int64_t>, std::u16string> texts;        // QNBGetString2W (field, index)
  std::map<int32_t, uint32_t> flagWords;                              // QNBGetFlag
  // The lines of a tool's output (12000 + index, count 6002).
  void setLines(const std::vector<std::u16string> &lines);
  // One message (number n from 1): type, line, source and text, the category (12004) when not empty.
  void addMessage(int32_t type, int64_t line, int32_t source, std::u16string text, std::u16string category = {});
};

// One QNBSetInteger2 call.
struct IndexedSet {
  int64_t handle;
  int32_t id;
  int64_t index;
  int32_t value;
};

class JobEngineFake {
public:
  JobEngineFake();
  ~JobEngineFake();
  JobEngineFake(const JobEngineFake &) = delete;
  JobEngineFake &operator=(const JobEngineFake &) = delete;

  std::map<int64_t, FakeJob> jobs;          // by job handle
  std::map<int64_t, FakeResult> results;    // by result handle
  std::vector<int64_t> freed;               // every handle freed, in order
  std::vector<int32_t> shownMessages;       // QNBDisplayMessage ids
  std::vector<IndexedSet> indexedSets;      // every QNBSetInteger2 in order
  int32_t displayMessageAnswer = 1;
  int32_t refusedInteger = -1;              // a job integer id whose setting fails (-1 none)
  // Runs a job: the result handle to give back (negative: the run failed). By default result 500.
  std::function<int64_t(FakeJob &)> run;
  std::map<int32_t, std::u16string> jobTypeNames; // QNBGetString6W 27002
  int64_t nextJob = 100;

  size_t timesFreed(int64_t handle) const;
  FakeJob &lastJob();
};

JobEngineFake &jobEngine();

} // namespace editortest
