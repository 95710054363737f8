#pragma once
// The editor program's entry: the application state, the start-up steps, the splash window, the main window and the
// message loop, then the end of the program. main.cpp only calls it.
#include <memory>

class EditorGlobals;
class TBRDQEForm;

// Runs the editor with the process's arguments; the exit code.
int runEditorProgram(int argc, char **argv);

// The main window as the program makes it over the application state: it binds the engine library while it is built
// (a library that cannot be bound ends the construction with std::runtime_error, after the load's own box) and tells
// the engine its window and colour scheme; its close query is the editor's closing sequence, a quit marking the quiet
// closing.
std::unique_ptr<TBRDQEForm> makeMainWindow(EditorGlobals &globals);
