#pragma once
// The editor's closing sequence: whether the editor may close (the Batch Wizard, the engine configuration and the
// documents may refuse), then the shutdown steps in order, with the wait for running link checks. The main window
// takes part through MainWindowServices (main_window_services.h), the Batch Wizard through its seam.
#include <cstdint>

class EditorGlobals;
struct EngineApi;

// The close query of the main window over the application state globals (null: the editor may close) and the
// engine binding the sequence calls: true when the editor may close (the window is then hidden).
bool editorCloseQuery(EditorGlobals *globals, const EngineApi &engine);
// The same for a close that may be a quit request (quit): a quit is marked in the application state first, so that
// nothing is asked and the documents are left as they are.
bool editorCloseQuery(EditorGlobals *globals, const EngineApi &engine, bool quit);

// Whether the editor may close; when it may, the shutdown has run (shutdownEditor).
bool canCloseEditor(EditorGlobals *globals, const EngineApi &engine);

// The shutdown steps of the application state globals (null: nothing): settings, histories and documents saved,
// link checks waited for, the engine's options written, the document states destroyed.
void shutdownEditor(EditorGlobals *globals, const EngineApi &engine);

// The times of the link-check wait, in milliseconds from its start.
inline constexpr uint64_t linkCheckFirstQuestionMs = 5000;
inline constexpr uint64_t linkCheckSecondQuestionMs = 60000;
inline constexpr uint64_t linkCheckGiveUpMs = 600000;
// The longest single wait for input between two looks at the link checks.
inline constexpr uint32_t linkCheckPumpMs = 500;

// While the engine reports running link checks: keeps the interface alive (MainWindowServices::pumpEvents) under
// the process's tick clock, asks after 5 s and again after 60 s whether to force a shutdown (Yes forces the link
// checks down and ends the wait) and gives up after 10 minutes.
void waitForLinkChecks(const EngineApi &engine);
