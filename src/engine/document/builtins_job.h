#pragma once
// The document keywords of the job being run and of the engine's legacy switches (builtins_job.cpp). Each is a
// value without an argument list.
class InterpreterW;
class KZProgramStore;
class ProgramToken;
class VarStore;

namespace document_builtins {

// BRDJOBSUBTYPE: the job's validation mode (job integer 5004); -1 without a job.
bool jobSubtype(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// BRDJOBSUBTYPESTRING: the job's validation mode name (job string 8011); undefined without a job or name.
bool jobSubtypeString(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// DocSourceFlags: the job's source flags (job integer 5012); -1 without an engine or a job.
bool docSourceFlags(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isDocFromDOM, isInBRDMainEditor, isPartialDoc: source flags 0x400, 0x20 and 0x200; isFullDoc: 0x200 clear.
bool isDocFromDOM(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isInMainEditor(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isPartialDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isFullDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isBatchWizardJob: job flag 2000 bit 0x10000.
bool isBatchWizardJob(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isCFMLTypeDocument: settings 1000 bit 0x200000 (a CFML file).
bool isCFMLTypeDocument(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isLinkCheckProgramTagsNotDefined: runLinkCheckProgramForTags() has not limited the link-check program to tags.
bool isLinkCheckProgramTagsNotDefined(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                      const ProgramToken &keyword);
// isRootJob: the run validates no nested document.
bool isRootJob(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isSpellCheckingEnabled: 0 when the run keeps no word list for misspelled words; else the job's spelling choice
// when it is 0 or more (non-zero gives 1), else settings 1000 bit 0x2000000.
bool isSpellCheckingEnabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isHTTPSRequested: the engine's kept answer, else asked (the job's addresses begin with "https:" or job flag
// 2003 bit 0x100).
bool isHTTPSRequested(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isLegacyEnabled and isLegacyEnabled18 to isLegacyEnabled26: the legacy option (settings 1001 bit 0x800);
// isLegacyEnabled27 to 29 also while the local calendar year is below 2027, 2028 and 2029.
bool isLegacyEnabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isLegacyEnabled27(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isLegacyEnabled28(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isLegacyEnabled29(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_builtins
