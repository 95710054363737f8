#pragma once
// The editor program's start-up up to its windows: the steps of editor_startup.h around the instance decision of
// instance_channel.h and the reading of the settings (editor_settings.h).
#include <cstdint>

class EditorGlobals;

// The start-up steps up to the windows, over the application state, which holds the command line. Scans it,
// reads the early interface words, decides the instance (instance_channel.h: with an editor running the command line
// is handed to it; with an engine window open the start ends), runs a leading "-x" and reads the settings. The exit
// code (0 run, 1 the settings cannot be read or the command line is too long to hand over, 6 "-x" done, 7 handed
// over, 10 an engine window is open); stop is set when this instance must not run.
int32_t runStartupSteps(EditorGlobals &globals, bool &stop);
