#pragma once
// The back-ends of the editor's options: the system's fonts through Qt's font database (the font configuration's
// families), and the key-press sound played by a sound program found on PATH. The program entry installs them once
// the application object exists and removes them before it goes.
#include <string>
#include <string_view>

#include "editor/app/state/editor_options.h"

// The fonts of the font configuration.
class QtEditorFontService : public EditorFontService {
 public:
  // The family that the font configuration gives the system's fixed-pitch font ("DejaVu Sans Mono" with Debian's
  // fonts-dejavu-core).
  std::u16string defaultMonospaceFamily() const override;
  bool hasFamily(std::u16string_view name) const override;
};

// The sound programs tried in order.
inline constexpr const char16_t *soundPrograms[] = {u"pw-play", u"paplay"};

// Starts the first sound program of PATH on the file and returns at once (the sound is never waited for). False
// for a file that does not exist (no default sound is played instead) or when no program starts.
bool playSoundWithProgram(std::u16string_view file, bool async);

void installEditorBackends();
void removeEditorBackends();
