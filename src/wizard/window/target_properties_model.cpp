#include "wizard/window/target_properties_model.h"

#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "wizard/window/dialog_numbers.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr PropertiesPageInfo pages[] = {
    {PropertiesPage::general, u"GeneralSheet", u"General", u"wizard_target_properties_general.htm"},
    {PropertiesPage::folder, u"FolderSheet", u"Folder Specific", u"wizard_target_properties_folder_specific.htm"},
    {PropertiesPage::url, u"URLSheet", u"URL Specific", u"wizard_target_properties_url_specific.htm"},
    {PropertiesPage::followLinks, u"FollowLinksSheet", u"Follow Links", u"wizard_target_properties_follow_links.htm"},
    {PropertiesPage::limitAge, u"LimitAgeSheet", u"Limit to Age", u"wizard_target_properties_limit_to_age.htm"},
};
static_assert(std::size(pages) == propertiesPageCount);

std::u16string listText(const std::u16string *pooled) { return pooled ? *pooled : propertiesDefaultList; }

// The shortest text that reads back as the same number.
std::u16string doubleText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::u16string(buffer, result.ptr);
}

// A floating-point number with nothing else but surrounding blanks; none otherwise.
std::optional<double> parseDouble(const std::u16string &text) {
  std::string ascii;
  for (char16_t unit : text) {
    if (unit > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(unit));
  }
  const size_t first = ascii.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = ascii.find_last_not_of(" \t");
  const char *begin = ascii.data() + first, *end = ascii.data() + last + 1;
  if (*begin == '+') ++begin;
  double value = 0;
  const auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

bool beginsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return StrStore(std::u16string(text.substr(0, prefix.size()))).equalsTextNoCase(std::u16string(prefix).c_str());
}

void setBitIf(uint32_t &word, uint32_t bit, bool on, bool &changed) {
  if (((word & bit) != 0) == on) return;
  word = on ? (word | bit) : (word & ~bit);
  changed = true;
}

} // namespace

const PropertiesPageInfo &propertiesPageInfo(PropertiesPage page) { return pages[static_cast<size_t>(page)]; }

TWizardPropertiesForm::TWizardPropertiesForm(const BatchWizClass &options, BatchWizTargetList *targets)
    : list(targets), options_(options) {}

std::u16string TWizardPropertiesForm::caption() const {
  StrStore display;
  if (target) target->displayName(display);
  return u"Target Properties for " + std::u16string(display.view());
}

void TWizardPropertiesForm::show() {
  changed = false;
  activePage = PropertiesPage::general;
  controls = PropertiesControls();
  if (!target) return;
  StrStore text;
  controls.target = target->displayName(text).view();
  controls.process = target->targetflags & targetflag::process;
  controls.neverValidate = target->targetflags & targetflag::neverValidate;
  if (target->isFolder()) {
    controls.includeSubfolders = target->targetflags & targetflag::includeSubfolders;
    controls.excludeUnderscore = target->targetflags & targetflag::skipSpecialFolders;
    controls.daysLimit = doubleText(target->dayslimit);
  }
  if (target->isUrl() && target->request) {
    const WebRequestSettings &request = *target->request;
    controls.agent = request.userAgent.view();
    controls.postData = request.postData ? std::u16string(request.postData->view()) : propertiesNoPostData;
    controls.language = request.acceptLanguage.view();
    controls.userName = request.userName.view();
    controls.passwordStored = !request.password.isEmpty();
    controls.useCredentials = request.usesCredentials();
  }
  controls.followLinks = target->targetflags & targetflag::followLinks;
  if (target->limitTo) controls.limitTo = *target->limitTo;
  controls.extensions = listText(target->followExtensions);
  controls.noFollowExtensions = listText(target->noFollowExtensions);
  controls.mediaTypes = listText(target->followMediaTypes);
  controls.depth = StrStore(target->fldepthlimit).view();
  if (openAt & propertiesopen::followLinksPage) {
    activePage = PropertiesPage::followLinks;
    openAt &= ~propertiesopen::followLinksPage;
  }
  if (openAt & propertiesopen::switchFollowingOn) {
    controls.followLinks = true;
    openAt &= ~propertiesopen::switchFollowingOn;
  }
}

bool TWizardPropertiesForm::pageShown(PropertiesPage page) const {
  switch (page) {
  case PropertiesPage::general:
  case PropertiesPage::followLinks:
    return true;
  case PropertiesPage::folder:
  case PropertiesPage::limitAge:
    return target && target->isFolder();
  case PropertiesPage::url:
    return target && target->isUrl();
  }
  return false;
}

std::u16string TWizardPropertiesForm::limitToHint() const { return u"|Followed (crawled) links must begin with this"; }

std::u16string TWizardPropertiesForm::extensionsHint() const {
  return u"|Extensions to follow (comma-separated list); use \"(default)\" for \"" +
         std::u16string(options_.defaulttargetext.view()) + u"\"";
}

std::u16string TWizardPropertiesForm::noFollowHint() const {
  return u"|Extensions NOT to follow (comma-separated list); use \"(default)\" for \"" +
         std::u16string(options_.defaultNoFollowExt.view()) + u"\"";
}

std::u16string TWizardPropertiesForm::mediaTypesHint() const {
  return u"|MIME types to follow (comma-separated list); use \"(default)\" for \"" +
         std::u16string(options_.defaultMediaTypes.view()) + u"\"";
}

bool TWizardPropertiesForm::limitToMatches() const {
  std::u16string_view limit = controls.limitTo;
  const std::u16string_view text = controls.target;
  if (beginsWithNoCase(text, limit)) return true;
  if (!limit.empty() && limit.back() == u'/') {
    limit.remove_suffix(1);
    if (beginsWithNoCase(text, limit)) return true;
  }
  return !limit.empty() && limit.front() == u'*';
}

bool TWizardPropertiesForm::ok() {
  if (target && target->isUrl() && !controls.limitTo.empty() && !controls.target.empty() && !limitToMatches()) {
    TaskDialogParams params;
    params.setExpandedText(u"Any followed links from this target must begin with the 'limit to' text. If the 'limit "
                           u"to' text is not set correctly, then links may not be followed. See the documentation "
                           u"for more information.",
                           0);
    const int32_t answer = KZTaskDialogMBW(
        owner,
        u"The target does not begin with the 'limit to' text. This may cause links not to be followed.\n\nDo you "
        u"want to continue anyway? Select 'Yes' to ignore this issue. Select 'No' to go back and fix this.",
        u"Brindle: Continue?", dialog::MB_ICONQUESTION | dialog::MB_YESNO | dialog::MB_SETFOREGROUND,
        u"The 'limit to' text may be wrong. Continue anyway?", &params);
    if (answer != dialog::IDYES) {
      activePage = PropertiesPage::followLinks;
      return false;
    }
  }
  applyToTarget();
  return true;
}

void TWizardPropertiesForm::applyToTarget() {
  if (!target) return;
  BatchWizTargetClass &t = *target;
  StrStore display;
  if (controls.target != t.displayName(display).view()) {
    const StrStore text(controls.target);
    if (list && t.listItem)
      list->setTargetText(t, text);
    else
      t.setString(text, targetset::target);
    changed = true;
  }
  setBitIf(t.targetflags, targetflag::process, controls.process, changed);
  setBitIf(t.targetflags, targetflag::neverValidate, controls.neverValidate, changed);
  if (t.isFolder()) {
    setBitIf(t.targetflags, targetflag::includeSubfolders, controls.includeSubfolders, changed);
    setBitIf(t.targetflags, targetflag::skipSpecialFolders, controls.excludeUnderscore, changed);
    const double days = parseDouble(controls.daysLimit).value_or(0);
    if (std::isnan(days) || std::isnan(t.dayslimit) || days != t.dayslimit) {
      t.dayslimit = days;
      changed = true;
    }
  }
  if (t.isUrl() && t.request) {
    WebRequestSettings &request = *t.request;
    if (controls.agent != request.userAgent.view()) {
      t.setString(StrStore(controls.agent), targetset::userAgent);
      changed = true;
    }
    const std::u16string shownPost =
        request.postData ? std::u16string(request.postData->view()) : propertiesNoPostData;
    if (controls.postData != shownPost) {
      request.setPostData(controls.postData.c_str());
      changed = true;
    }
    if (controls.language != request.acceptLanguage.view()) {
      t.setString(StrStore(controls.language), targetset::acceptLanguage);
      changed = true;
    }
    if (controls.useCredentials) {
      if (controls.userName != request.userName.view()) {
        request.setUserName(controls.userName.c_str());
        changed = true;
      }
      if (controls.passwordTyped && controls.password != request.password.view()) {
        request.setPassword(controls.password.c_str());
        changed = true;
      }
    }
    setBitIf(request.flags, WebRequestSettings::sendCredentials, controls.useCredentials, changed);
  }
  setBitIf(t.targetflags, targetflag::followLinks, controls.followLinks, changed);
  if (!controls.followLinks) return;
  const std::u16string held = t.limitTo ? *t.limitTo : std::u16string();
  if (controls.limitTo != held) {
    t.limitTo = poolTargetString(TargetPool::limitTo, controls.limitTo);
    changed = true;
  }
  struct ListField {
    const std::u16string &text;
    const std::u16string *&field;
    TargetPool pool;
  } lists[] = {{controls.extensions, t.followExtensions, TargetPool::followExtensions},
               {controls.noFollowExtensions, t.noFollowExtensions, TargetPool::noFollowExtensions},
               {controls.mediaTypes, t.followMediaTypes, TargetPool::followMediaTypes}};
  for (ListField &entry : lists) {
    if (entry.text == listText(entry.field)) continue;
    entry.field = entry.text == propertiesDefaultList ? nullptr : poolTargetString(entry.pool, entry.text);
    changed = true;
  }
  const std::optional<int32_t> depth = parseTypedInt32(controls.depth);
  if (!depth) return;
  if (*depth != t.fldepthlimit) {
    t.fldepthlimit = *depth;
    changed = true;
  }
}

void TWizardPropertiesForm::resetLimitTo() {
  if (!target) return;
  if (KZTaskDialogMBW(owner, nullptr, u"Brindle: Reset to Default?", dialog::MB_ICONQUESTION | dialog::MB_YESNO,
                      u"Reset the 'limit to' text to the default?", nullptr) != dialog::IDYES)
    return;
  StrStore limit;
  const StrStore text(controls.target);
  controls.limitTo = target->defaultLimitTo(limit, &text).view();
}
