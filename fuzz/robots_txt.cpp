// Fuzz target: the robots.txt checker and the cache manifest checker over the text (see fuzz::textOf) as a
// document, with an engine that has no message list (the messages are built and set aside).
#include "base/file_store.h"
#include "engine/api/job_class.h"
#include "engine/core/robots_txt_checker.h"
#include "engine/core/val_engine.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  JobClass job;
  job.document.addLineUnits(text, 0);
  ValEngine engine;
  engine.run.job = &job;
  RobotsTxtChecker(engine).run();
  engine.checkCacheManifestSections();
  engine.run.job = nullptr;
  return 0;
}
