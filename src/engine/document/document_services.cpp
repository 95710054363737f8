// The document area's services to the areas below it (engine/rules/document_services.h).
#include "engine/rules/document_services.h"

#include "engine/api/job_class.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_check_string.h"
#include "engine/document/content_models.h"
#include "engine/rules/interpreter.h"
#include "engine/document/document_area.h"
#include "engine/document/nested_documents.h"
#include "engine/document/value_strings.h"

namespace {

class AreaServices final : public DocumentServices {
public:
  // Being constexpr, it lets the services object below be constinit.
  constexpr AreaServices() = default;

  void getValueString(InterpreterW &in, StrStore &out, int64_t number) const override {
    document_values::getValueString(in, out, number);
  }
  void checkDocument(InterpreterW &in, int64_t number, uint32_t flags) const override {
    nested_documents::checkDocument(in, number, flags);
  }
  void addNestedDocument(InterpreterW &in, const StrStoreEx &text, const StrStore &name,
                         uint32_t flags) const override {
    nested_documents::addNestedDocument(in, text, name, flags);
  }
  int32_t runContentRule(InterpreterW &in, int32_t ruleType, int32_t flags, int32_t value) const override {
    return content_models::runContentRule(in, ruleType, flags, value);
  }
  bool holdsServerSideText(InterpreterW &in, const StrStore &text) const override {
    // The engine is tested first, so without one the answer is false and the text is not examined.
    return in.engine && document_checks::holdsCollapsedCode(in, text);
  }
  // Null when there is no engine or the engine runs no job; callers must expect that. Otherwise
  // the pointer refers to the job's own record, so it must not be used after the job is gone.
  const UrlRecord *documentAddress(InterpreterW &in) const override {
    JobClass *job = in.engine ? in.engine->run.job : nullptr;
    return job ? &job->getSourceUrlRecord() : nullptr;
  }
};

// Initialised at compile time, so it is ready before any start-up code runs, and its address stays
// valid after registration.
constinit const AreaServices services{};

} // namespace

void registerDocumentAreaServices() { registerDocumentServices(&services); }
