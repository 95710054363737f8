#pragma once
// The document builtins as the library registers them when it starts.

// Registers the bodies of the document keywords with the interpreter (engine/rules/document_keywords.h).
void registerDocumentBuiltins();
