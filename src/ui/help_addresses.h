#pragma once
// The addresses of the maker's contact and online help pages (https, on the host of the build setting
// BRD_MAKER_SITE_HOST) and their opening through the help display the host installs (the engine's QNBDisplayHelpW
// 35001, which opens only http and https addresses).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

// The version text the pages are given.
inline constexpr const char16_t *helpPagesVersion = u"26.0200";

// The host name of the maker's web site.
std::u16string makerSiteHost();

std::u16string askQuestionPageAddress();
// The contact page for reporting a fault or asking for help.
std::u16string bugReportPageAddress();
// The page about the optional PHP syntax checker.
std::u16string phpCheckerPageAddress();
// The help page of an item number and topic; empty when the number is negative or the topic missing or empty.
std::u16string messageHelpPageAddress(int32_t number, const char16_t *topic);

// Opens an address and answers what the help display answered.
using HelpAddressOpener = std::function<int32_t(std::u16string_view address)>;
// Installs the opener; an empty one opens nothing (and answers 0).
void setHelpAddressOpener(HelpAddressOpener opener);

int32_t openAskQuestionPage();
// Opens another page of the maker's site (an https address of makerSiteHost; anything else is not opened, 0).
int32_t openMakerSitePage(std::u16string_view address);
// False without opening anything for a negative number or a missing or empty topic.
bool openMessageHelpPage(int32_t number, const char16_t *topic);

} // namespace ui
