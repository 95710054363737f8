#pragma once
// The open documents that the Batch Wizard validates: each is handed to its run as an EditorDocumentSource over the
// document, which the run asks on the main thread for the document's kind, settings and text, and which takes the
// run's result back into the document and its Results window.
#include <memory>
#include <vector>

#include "wizard/core/batch_target.h"

class fileinfoclass;

namespace mainwin {

class ValidationHost;

// The run's records of the documents (each with its file name, empty for a document without one).
std::vector<OpenEditorDocument> wizardDocuments(ValidationHost &host, const std::vector<fileinfoclass *> &documents);

} // namespace mainwin
