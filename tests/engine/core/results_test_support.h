#pragma once
// A validation engine set up as a run leaves it for its results writers: a configuration, a job with a small
// document, a result with an empty message list and the engine's private settings handle, all made through the
// engine's handle operations; the local clock fixed at Monday, March 1, 2027, 14:05:09.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"

namespace coretest {

// Job flag words that choose the form of the results: 2000 bit 1 machine-readable; 2002 bit 8 JSON, bit 2 no
// messages, bit 256 compact.
constexpr uint32_t machineReadable = 0x1;
constexpr uint32_t jsonForm = 0x8;
constexpr uint32_t noMessages = 0x2;
constexpr uint32_t compactForm = 0x100;

class EngineRun {
public:
  EngineRun();
  ~EngineRun();
  EngineRun(const EngineRun &) = delete;
  EngineRun &operator=(const EngineRun &) = delete;

  // Replaces the job's document by these lines.
  void setDocument(const std::vector<std::u16string> &lines);
  // Adds a message of type to the list (its ordinal the next of the list) and counts it; line 0 for none.
  MsgRecord &addMessage(int32_t type, const std::u16string &text, int64_t line, int64_t column = -1,
                        int64_t length = -1);
  // The result's lines.
  std::vector<std::u16string> resultLines() const;
  // The result's lines joined by LF, in UTF-8.
  std::string resultText() const;

  std::unique_ptr<ValEngine> engine;
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;
  ResultClass *result = nullptr;
  ConfigClass *settings = nullptr; // the engine's private settings
  std::unique_ptr<MsgStore> messages;

private:
  int64_t configurationHandle_ = -1, jobHandle_ = -1, resultHandle_ = -1;
};

// Whether some line of lines holds text.
bool anyLineHolds(const std::vector<std::u16string> &lines, std::u16string_view text);
// The number of lines that are exactly text, or that begin with it.
int64_t countLinesEqual(const std::vector<std::u16string> &lines, std::u16string_view text);
int64_t countLinesStarting(const std::vector<std::u16string> &lines, std::u16string_view text);

} // namespace coretest
