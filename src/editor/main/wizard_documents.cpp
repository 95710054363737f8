#include "editor/main/wizard_documents.h"

#include <algorithm>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/validate_document.h"
#include "editor/main/validation_commands.h"

namespace mainwin {
namespace {

constexpr uint32_t refreshShown = 0; // the results refresh's view flags: the messages shown, the caret left

class WizardDocument : public EditorDocumentSource {
public:
  WizardDocument(ValidationHost &host, fileinfoclass &document) : host_(host), document_(&document) {}

  int32_t documentKind() const override {
    const fileinfoclass *open = live();
    return open ? open->getFileType() : -1;
  }
  int32_t validationType() const override {
    const fileinfoclass *open = live();
    return open ? open->getParserType() : -1;
  }
  bool setJobSettings(int64_t job) override {
    const fileinfoclass *open = live();
    if (!open) return false;
    open->setJobSettings(job);
    return true;
  }
  bool feedText(int64_t job) override {
    fileinfoclass *open = live();
    return open && setJobFromDocumentText(*open, job);
  }
  void takeResult(int64_t result) override {
    fileinfoclass *open = live();
    if (!open) {
      checkedQNBFreeHandle(result, 0);
      return;
    }
    // The run validated the text the document holds now: its result replaces an older one.
    takeValidationResult(*open, result, 0);
    if (open == host_.currentDocument())
      host_.refreshResults(open, refreshShown, 0);
    else
      host_.documentResultsChanged(open);
  }

private:
  // The document while it is open (closed since the run began: none).
  fileinfoclass *live() const {
    const std::vector<fileinfoclass *> open = host_.openDocuments();
    return std::find(open.begin(), open.end(), document_) != open.end() ? document_ : nullptr;
  }

  ValidationHost &host_;
  fileinfoclass *document_;
};

} // namespace

std::vector<OpenEditorDocument> wizardDocuments(ValidationHost &host, const std::vector<fileinfoclass *> &documents) {
  std::vector<OpenEditorDocument> handed;
  for (fileinfoclass *document : documents)
    if (document)
      handed.push_back(
          OpenEditorDocument{std::make_shared<WizardDocument>(host, *document), StrStore(document->file.path)});
  return handed;
}

} // namespace mainwin
