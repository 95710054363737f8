#include "editor/app/program/startup_steps.h"

#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/lifecycle/editor_startup.h"
#include "editor/app/lifecycle/instance_channel.h"

int32_t runStartupSteps(EditorGlobals &globals, bool &stop) {
  stop = true;
  prescanCommandLine(globals);
  if (!readEarlyInterfaceFlags(globals)) return 1;
  const int32_t handedOver = handOverToRunningEditor(globals);
  if (handedOver >= 0) return handedOver;
  const int32_t engineWindow = checkEngineWindowsOpen();
  if (engineWindow >= 0) return engineWindow;
  if (handleFirstInstanceCommandLine(globals) == 0) return exitAssociationsRemoved;
  if (!loadEditorSettings(globals)) return 1;
  stop = false;
  return 0;
}
