#pragma once
// The one call a program makes to run Batch Wizard user functions in the editor's build of the rule language.

namespace editorscript {

// Fills the interpreter's tables with the editor's bodies (its own keywords, the generic built-ins that answer
// without a document, the string and array checks, the engine calls through the editor's binding) and makes every
// Batch Wizard job whose list names a functions file get an interpreter of the editor's build. Idempotent; called at
// the editor's start and by every ScriptHost.
void registerEditorScript();

} // namespace editorscript
