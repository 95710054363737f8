#pragma once
// The document builtins as the library registers them when it starts.

// Registers the bodies of the document keywords with the interpreter (engine/rules/document_keywords.h), and the
// generic keywords whose bodies are in this area.
void registerDocumentBuiltins();
// Registers the document area's services to the areas below it (engine/rules/document_services.h).
void registerDocumentAreaServices();
