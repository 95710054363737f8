#pragma once
// The editor program's entry: the application state, the start-up steps, the splash window, the main window and the
// message loop, then the end of the program. main.cpp only calls it.

// Runs the editor with the process's arguments; the exit code.
int runEditorProgram(int argc, char **argv);
