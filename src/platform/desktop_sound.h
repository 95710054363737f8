#pragma once
// The desktop's sound player: sound files played through the desktop's sound server (libcanberra, loaded when first
// needed). A host with windows installs it into the sound service of its own copy of the platform (sound_player.h);
// the engine library installs it into its own when a host declares its windows.
#include <string_view>

namespace soundplayer {

// Installs the desktop player and its device check into this copy of the sound service. The check asks for a sound
// server of the user (its socket in the runtime folder, or PULSE_SERVER set) or a sound card the system lists.
void installDesktopPlayer();

// The device check on given places: a sound server's socket ("pulse/native", "pipewire-0") in runtimeFolder (empty:
// none), or a card in the system's card list cardsFile (as /proc/asound/cards: "--- no soundcards ---" or missing:
// none).
bool soundDeviceAt(std::u16string_view runtimeFolder, std::u16string_view cardsFile);

} // namespace soundplayer
