// Fuzz target: the checkers of the plain-text document kinds, over the text after the first byte (see
// fuzz::textOf) as the job's document, with a run that keeps its messages and records its links. The document is
// first sniffed as a link list and as text with links, as the choice of the document kind does; then the first
// byte (modulo 7) chooses the checker: 0 the cache manifest checker (header line and sections), 1 the link list
// pass, 2-6 the pass that detects links in plain text, a sitemap, an RSS feed, a sitemap index and an Atom feed.
#include "engine/api/engine_lifecycle.h"
#include "engine/api/job_class.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/results_test_support.h"
#include "engine/core/val_engine.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  static const bool initialised = engineLazyInit();
  if (!initialised) std::abort();
  const std::u16string text = fuzz::textOf(data + 1, size - 1);
  coretest::EngineRun run;
  FileStore &document = run.job->document;
  document.addLineUnits(text, 0);
  int32_t marker = 0, flags = 0;
  document.isLinkList(&marker);
  document.isRandomLinkText(&flags);
  // The link kinds of the detecting pass, in the order of the first byte's choices 2-6.
  static const int32_t feedKinds[] = {0, 1, 2, 4, 8};
  switch (const int choice = data[0] % 7) {
  case 0: run.engine->checkCacheManifest(); break;
  case 1: run.engine->go_LinkList(); break;
  default: run.engine->go_DetectableLinks(feedKinds[choice - 2]); break;
  }
  // Every message text is read back, so that a text built from freed or cut memory shows.
  volatile char16_t seen = 0;
  for (MsgRecord *message : run.messages->messages)
    for (char16_t unit : message->text.view()) seen = static_cast<char16_t>(seen ^ unit);
  return 0;
}
