#pragma once
// The editor's rules for the interface helpers it shares with the engine's dialogs (ui/tip_model.h,
// ui/help_addresses.h): tips wait for the editor's start-up, a series of tips keeps its place in the settings, and
// the help and contact pages open even without the engine library.
#include <cstdint>
#include <string>
#include <string_view>

// Installs the rules below (the tip readiness and the help page opener); removeEditorInterfaceRules takes them away.
void installEditorInterfaceRules();
void removeEditorInterfaceRules();

// Whether tips that are not forced may show: once the main window's first idle step has run.
bool editorReadyForTips();
// A series of tips closing: the tip shown last into TipCurrentIndex and "Show tips at startup" into bit 0x2 of
// TipFlags, when the editor's settings exist.
void storeTipSeriesState(int32_t index, bool showAtStartup);
// Opens a page of the maker's site: through the engine's help display (QNBDisplayHelpW 35001) when the engine is
// bound, else with the desktop's opener. The answer of the help display, or 1 when the opener took the address.
int32_t openEditorHelpAddress(std::u16string_view address);

// The editor's own help page (its keys and windows), installed in the program's "Documentation" folder.
inline constexpr std::u16string_view localHelpPageName = u"brd260-help.html";
std::u16string localHelpPagePath();
// Whether the maker's site can show its pages: not while its host is a name of the reserved ".example" domain.
bool makerSiteReachable();
// Opens the local help page in place of a page that cannot be shown (webAddress, empty for a help topic): 1 when
// the desktop's opener took it; otherwise 0 after a box that says what failed, with the page's address to copy.
int32_t openLocalHelpPage(std::u16string_view webAddress);
