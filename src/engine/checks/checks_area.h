#pragma once
// The built-in checks as the library registers them when it starts.

// Registers the built-in checks with the interpreter (engine/rules/builtin_checks.h) and the generic keywords whose
// bodies are in this area (engine/rules/document_keywords.h).
void registerCheckArea();
