#pragma once
// The editor's way to the Batch Wizard's window over its seam (batch_wizard_seam.h), with the application state's
// debug log and start flags.
#include <cstdint>

// Flags of ShowBatchWizard.
namespace batchwizardflag {
inline constexpr uint32_t handOver = 0x1;    // a target list comes with the request: the last one is not loaded
inline constexpr uint32_t fromEditor = 0x2;
inline constexpr uint32_t windowFlag = 0x20; // the window's flag set for either of them
} // namespace batchwizardflag

// Shows the Batch Wizard's window, creating it when it does not exist (with the debug log's line "ShowBatchWizard():
// attempting to create Batch Wizard form"): restored when minimised; a new one shown minimised when the editor
// started minimised, and given the last target list unless handOver. Nothing when it cannot be created.
void ShowBatchWizard(const void *sender, uint32_t flags);
