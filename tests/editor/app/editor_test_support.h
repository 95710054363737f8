#pragma once
// What the editor application tests share: a recorder of the boxes and task dialogs the editor shows (with scripted
// answers), and the application state made afresh for a test.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/state/editor_globals.h"

namespace editortest {

// One box or task dialog shown.
struct ShownBox {
  std::u16string title;
  std::u16string mainInstruction;
  std::u16string content;
  std::u16string footer;
  unsigned flags = 0;
};

// Records every box shown while it lives; answers with the scripted answers in order, then the default button.
class BoxRecorder {
 public:
  BoxRecorder();
  ~BoxRecorder();
  BoxRecorder(const BoxRecorder &) = delete;
  BoxRecorder &operator=(const BoxRecorder &) = delete;

  std::vector<ShownBox> shown;
  std::deque<int> answers;
};

// The application state of a test: made with its folders in the test's private folders, freed at the end; the
// start-up notice for a program run as root is marked seen.
std::unique_ptr<EditorGlobals> makeGlobals();

// Loads a copy of the engine library engineLibrary, put into a fresh private folder named by tag, into globals as
// the program loads its own (a fresh copy, so that the engine's state is the test's alone); true when it loaded and
// gave the editor its configuration handle. A dialogsLibrary given is put beside it, as the build puts the engine's
// dialogs library.
bool loadEngineCopy(EditorGlobals &globals, const std::string &tag, const std::string &engineLibrary,
                    const std::string &dialogsLibrary = {});

// The start-up's last splash text ("Finishing up...") holds the main window's status bar for two seconds: while it
// lives, a test that reads the status bar right after the start runs on the monotonic clock three seconds ahead.
struct PastStartupHold {
  PastStartupHold();
  ~PastStartupHold();
};

} // namespace editortest
