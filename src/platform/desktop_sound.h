#pragma once
// The desktop's sound player: sound files played through the desktop's sound server (libcanberra, loaded when first
// needed). A host with windows installs it into the sound service of its own copy of the platform (sound_player.h);
// the engine library installs it into its own when a host declares its windows.
namespace soundplayer {

// Installs the desktop player and its device check into this copy of the sound service.
void installDesktopPlayer();

} // namespace soundplayer
