#include "engine/document/document_run.h"

DocumentRun &makeDocumentRun(ValEngine &engine) {
  engine.documentRun = makeAreaSlot<DocumentRun>();
  return *engine.documentRun;
}

const DocumentRun &documentRunOf(const ValEngine &engine) {
  static const DocumentRun fresh;
  return engine.documentRun ? *engine.documentRun : fresh;
}
