/*
 * Runs the editor from start to end: UTF-8 locale, Qt application, globals with the arguments
 * joined by spaces, start-up steps, then the event loop unless a step asked to stop; the splash
 * form and the globals go last.
 */
#include "editor/app/qt/editor_program.h"

#include <QApplication>

#include "editor/app/editor_globals.h"
#include "editor/app/editor_startup.h"
#include "editor/app/qt/splash_window.h"

int runEditorProgram(int argc, char **argv) {
  GlobalConfigClass::initUtf8Locale();
  QApplication application(argc, argv);
  auto globals = std::make_unique<EditorGlobals>();
  for (int i = 1; i < argc; ++i) {
    if (i > 1) globals->commandLine.appendChar(u' ');
    globals->commandLine.appendUnicodeString(QString::fromLocal8Bit(argv[i]).toStdU16String());
  }
  bool stop = false;
  int exitCode = runStartupSteps(stop);
  if (!stop) {
    showSplashForm();
    exitCode = application.exec() == 0 ? exitCode : exitCode;
  }
  closeSplashForm();
  freeEditorGlobals(std::move(globals));
  return exitCode;
}
