#include "ui/help_addresses.h"

#include "base/str_store.h"

#ifndef BRD_MAKER_SITE_HOST
#define BRD_MAKER_SITE_HOST "www.tarnwickworks.example"
#endif

namespace ui {

namespace {

#define BRD_WIDEN2(x) u##x
#define BRD_WIDEN(x) BRD_WIDEN2(x)
constexpr const char16_t *siteAddress = u"https://" BRD_WIDEN(BRD_MAKER_SITE_HOST);

HelpAddressOpener &opener() {
  static HelpAddressOpener current;
  return current;
}

void appendEncoded(std::u16string &address, const char16_t *text) {
  StrStore encoded;
  encoded.urlEncode(text, 0);
  address += encoded.view();
}

int32_t open(const std::u16string &address) { return opener() ? opener()(address) : 0; }

// The contact page with a subject (already in query form) and the version.
std::u16string contactPageAddress(const char16_t *subject) {
  std::u16string address = siteAddress;
  address += u"/contactus.php?s=";
  address += subject;
  address += u"&v=";
  appendEncoded(address, helpPagesVersion);
  return address;
}

} // namespace

std::u16string makerSiteHost() { return BRD_WIDEN(BRD_MAKER_SITE_HOST); }

std::u16string askQuestionPageAddress() { return contactPageAddress(u"Ask+a+Question"); }

std::u16string bugReportPageAddress() { return contactPageAddress(u"Bug/Need+Assistance"); }

std::u16string phpCheckerPageAddress() { return std::u16string(siteAddress) + u"/phpchecker.php"; }

std::u16string messageHelpPageAddress(int32_t number, const char16_t *topic) {
  if (number < 0 || !topic || !*topic) return {};
  std::u16string address = siteAddress;
  address += u"/help.php?m=";
  address += StrStore(number).view();
  address += u"&h=";
  appendEncoded(address, topic);
  address += u"&v=";
  appendEncoded(address, helpPagesVersion);
  return address;
}

void setHelpAddressOpener(HelpAddressOpener newOpener) { opener() = std::move(newOpener); }

int32_t openAskQuestionPage() { return open(askQuestionPageAddress()); }

int32_t openMakerSitePage(std::u16string_view address) {
  const std::u16string_view site = siteAddress;
  if (address.substr(0, site.size()) != site) return 0;
  if (address.size() > site.size() && address[site.size()] != u'/' && address[site.size()] != u'?') return 0;
  return open(std::u16string(address));
}

bool openMessageHelpPage(int32_t number, const char16_t *topic) {
  std::u16string address = messageHelpPageAddress(number, topic);
  if (address.empty()) return false;
  open(address);
  return true;
}

} // namespace ui
