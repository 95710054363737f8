/*
 * Creates an engine's document run state and stores it there.
 */
#include "engine/document/document_run.h"

DocumentRun &makeDocumentRun(ValEngine &engine) {
  engine.documentRun = makeAreaSlot<DocumentRun>();
  return *engine.documentRun;
}
