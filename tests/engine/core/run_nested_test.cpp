// Nested documents in the process's own engine: a markup checker double queues a nested document on its first
// token, so every nested run queues the next one, until the depth bound ends the chain with a message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/str_store_ex.h"
#include "engine/api/api_test_support.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/job_run.h"
#include "engine/api/result_class.h"
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/core/document_checkers.h"
#include "engine/core/msg_store.h"
#include "engine/core/nested_document.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter_engine.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// Queues one nested document (a line of text) per run and reads no token.
struct QueueingMarkup : MarkupChecker {
  // Each run calls the checker once, since the first call returns false, so this counts the outer
  // run and the nested ones together.
  int runs = 0;
  bool getNextToken(ValEngine &engine) override {
    ++runs;
    auto record = std::make_unique<NestedDocument>();
    // The parent is whichever engine is running now, so the records form a chain with one on each
    // engine, not a list on the outer one.
    record->parentEngine = &engine;
    StrStoreEx text;
    text.setString(u"<b>x</b>");
    record->setTextWithLoc(text);
    engine.queueNestedDocument(std::move(record));
    return false;
  }
};

TEST(NestedDocuments, TheDepthBoundEndsTheChainWithAMessage) {
  apitest::AreasGuard guard;
  // Starts from the areas already registered and replaces just the two that this test needs from
  // the core.
  UpperAreas areas = upperAreas();
  areas.validation = coreValidationArea();
  areas.messages = coreMessageArea();
  registerUpperAreas(areas);
  registerInterpreterEngine(coreInterpreterEngine());
  QueueingMarkup markup;
  DocumentCheckers checkers;
  // The registration holds a pointer to the local markup, which therefore has to outlive the run.
  checkers.markup = &markup;
  registerDocumentCheckers(checkers);

  const int64_t configuration = newHandle(newConfiguration | newNotDefault);
  ASSERT_GE(configuration, 0);
  const std::string file = testenv::freshDir("nested_configuration") + "/brindle.cfg";
  apitest::writeConfigurationFile(file, true);
  auto *config = static_cast<ConfigClass *>(engineHandleTable()->lookup(configuration));
  ASSERT_NE(config, nullptr);
  config->general.defaultConfigurationFile.setString(u16::fromUtf8(file).c_str());
  const int64_t job = newHandle(newJob);
  auto *jobObject = static_cast<JobClass *>(engineHandleTable()->lookup(job));
  jobObject->settings.jobType = 6;
  jobObject->document.addLineText(StrStore(u"<p>x</p>"), 0);
  // Taken once the configuration and the job have their handles, so those two count on both sides
  // of the later comparison and only what the run leaves behind shows as a difference.
  const int64_t handlesBefore = numberOfHandles();

  const int64_t result = runJob(0, configuration, job, 0);
  ASSERT_GE(result, 0);
  // The outer document is run one and the nested levels add one each: with the bound of 8 that the
  // message names, 9 runs. The ninth run still queues a document, but that one is not run.
  EXPECT_EQ(markup.runs, ValEngine::maxNestedDocumentDepth + 1);
  {
    // The outer engine holds one record although nine runs took place, because the deeper ones
    // were queued on the nested engines. That record must carry no error: reaching the bound is
    // reported as a message, not as a failure of the nested run.
    ValEngine *engine = static_cast<ResultClass *>(engineHandleTable()->lookup(result))->engine;
    ASSERT_TRUE(engine && engine->nestedDocuments && engine->nestedDocuments->inarray == 1);
    StrStore why;
    (*engine->nestedDocuments)[0]->errors.appendText(why);
    EXPECT_FALSE((*engine->nestedDocuments)[0]->errors.hasError()) << u16::toUtf8(why.view());
  }
  auto *resultObject = static_cast<ResultClass *>(engineHandleTable()->lookup(result));
  ASSERT_NE(resultObject->messages, nullptr);
  // Counts the matches instead of stopping at the first, so that a message repeated on the way
  // back up through the levels would fail the test.
  int found = 0;
  const MsgStore &store = *resultObject->messages;
  for (uint64_t i = 0; i < store.messages.size(); ++i) {
    const MsgRecord *message = store.messages[i];
    if (message && message->msgid == 2026052001) {
      ++found;
      EXPECT_EQ(message->text.view(),
                u"A nested document was not validated because documents are nested more than 8 levels deep. "
                u"[nested document message]");
    }
  }
  EXPECT_EQ(found, 1);
  // Only the result and its engine's settings handle stay: every handle of the nested runs is freed.
  EXPECT_EQ(numberOfHandles(), handlesBefore + 2);
  // Freed only after the handle count was compared, since the expected two extra handles belong to
  // this result.
  freeHandle(result, 0);
  freeHandle(job, 0);
  freeHandle(configuration, 0);
  // Replaces the registered checkers with empty ones before markup goes out of scope, so no
  // pointer to it stays registered.
  registerDocumentCheckers(DocumentCheckers{});
  registerInterpreterEngine(nullptr);
}

} // namespace
