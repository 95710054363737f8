#pragma once
// The maker's help and contact pages of the interface helpers (ui/help_addresses.h) open through QNBDisplayHelpW
// 35001, owned by the host's main window (global integer 16008).

// Installs that opener; called once when the library is loaded.
void installHelpPageOpener();
