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
// The editor's help road: every help item ends in the page it asks for, the editor's own help page shown in its
// place, or a box that says in plain words what failed, with the addresses to copy. Each answers 1 when the
// desktop's opener took a page, 0 after the box.
//
// A web page: opened with the desktop's opener when the build can show it (addressCanBeShown); otherwise, or when
// no program opened it, the local help page stands in for it.
int32_t openEditorHelpAddress(std::u16string_view address);
// A topic of the help documentation ("tools.htm", maybe with "#fragment"): its page in the program's
// "Documentation" folder when it is installed there, else the local help page.
int32_t openEditorHelpTopic(std::u16string_view topic);

// The editor's own help page (its keys and windows), installed in the program's "Documentation" folder.
inline constexpr std::u16string_view localHelpPageName = u"brd260-help.html";
std::u16string localHelpPagePath();
// Whether an address names a host that can show a page: not a name of the reserved ".example" domain, which the
// build's placeholder addresses use.
bool addressCanBeShown(std::u16string_view address);
// Whether the maker's site can show its pages (its host is not a placeholder).
bool makerSiteReachable();
// Opens the local help page in place of a page that cannot be shown (webAddress, empty for none): 1 when the
// desktop's opener took it; otherwise 0 after a box that says what failed, with the page's address to copy.
int32_t openLocalHelpPage(std::u16string_view webAddress);
