#include "editor/app/windows/open_from_web.h"

#include "base/global_config.h"
#include "base/registry_access.h"
#include "base/text_search.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_settings.h"
#include "wizard/core/web_request.h"

namespace webopen {

namespace {

struct ListKey {
  const char16_t *key;
  int64_t maximum;
  bool isProtected;
};
const ListKey listKeys[historyCount] = {
    {u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenFromWeb", 30, false},
    {u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenFromWebAgents", 30, false},
    {u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenFromWebPOSTData", 30, false},
    {u"\\Software\\Tarnwick Works\\Quenby v4\\Editor\\OpenFromWebAcceptLanguages", 30, false},
    {editorkeys::webUserNames, 20, true},
    {editorkeys::webPasswords, 20, true},
};

constexpr int32_t postDataVersion = 150205, languagesVersion = 90191;
const char16_t *const initialLanguages[] = {u"de", u"en", u"en-ca", u"en-gb", u"en-us", u"es", u"it",
                                            u"ja", u"fr", u"pt", notSpecified};

// The agents an empty list starts with (the product's long agent text follows them).
const char16_t *const initialAgents[] = {
    u"Mozilla/2.0 (compatible)",
    u"Mozilla/3.0 (compatible)",
    u"Mozilla/4.0 (compatible)",
    u"Mozilla/4.5 (compatible)",
    u"Mozilla/4.7 [en]",
    u"Mozilla/5.0 (compatible)",
    u"Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/535.11 (KHTML, like Gecko) Chrome/17.0.963.78 Safari/535.11",
    u"Opera/9.80 (Windows NT 6.1; U; en) Presto/2.10.229 Version/11.60",
    u"Mozilla/5.0 (Windows NT 6.3; WOW64; Trident/7.0; rv:11.0) like Gecko",
    u"Mozilla/5.0 (Linux; Android 5.0.2; VS980 4G Build/LRX22G) AppleWebKit/537.36 (KHTML, like Gecko) "
    u"Chrome/42.0.2311.109 Mobile Safari/537.36",
    u"Mozilla/5.0 (iPod touch; CPU iPhone OS 8_2 like Mac OS X) AppleWebKit/600.1.4 (KHTML, like Gecko) "
    u"Version/8.0 Mobile/12D508 Safari/600.1.4",
    u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/42.0.2311.135 "
    u"Safari/537.36 Edge/12.10240",
};

// The groups appended to lists stamped below their threshold, oldest first; the last group always.
struct AgentGroup {
  int32_t threshold;
  std::initializer_list<const char16_t *> agents;
};
const AgentGroup agentGroups[] = {
    {90230, {notSpecified}},
    {189907,
     {u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/71.0.3578.98 "
      u"Safari/537.36",
      u"Mozilla/5.0 (iPad; CPU OS 12_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/12.0 "
      u"Mobile/15E148 Safari/604.1",
      u"Mozilla/5.0 (Linux; Android 9; Pixel 2) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/71.0.3578.83 Mobile "
      u"Safari/537.36",
      u"Mozilla/5.0 (iPhone; CPU iPhone OS 12_1_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
      u"Version/12.0 Mobile/15E148 Safari/604.1"}},
    {210006,
     {u"Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:85.0) Gecko/20100101 Firefox/85.0",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/88.0.4324.104 "
      u"Safari/537.36",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/88.0.4324.96 "
      u"Safari/537.36 Edg/88.0.705.56",
      u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_6) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/14.0.3 "
      u"Safari/605.1.15",
      u"Mozilla/5.0 (Linux; Android 11; Pixel 3) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/88.0.4324.93 Mobile "
      u"Safari/537.36",
      u"Mozilla/5.0 (iPhone; CPU iPhone OS 14_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
      u"Version/14.0.3 Mobile/15E148 Safari/604.1"}},
    {211020,
     {u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/94.0.4606.81 "
      u"Safari/537.36 Edg/94.0.992.50",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/95.0.4638.54 "
      u"Safari/537.36",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:93.0) Gecko/20100101 Firefox/93.0",
      u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_6) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/14.1.2 "
      u"Safari/605.1.15"}},
    {agentListVersion,
     {u"Mozilla/5.0 (iPhone; CPU iPhone OS 18_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
      u"Version/18.6 Mobile/15E148 Safari/604.1",
      u"Mozilla/5.0 (iPhone; CPU iPhone OS 18_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
      u"Version/26.0 Mobile/15E148 Safari/604.1",
      u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/26.0 "
      u"Safari/605.1.15",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/141.0.0.0 "
      u"Safari/537.36",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/140.0.0.0 "
      u"Safari/537.36 Edg/140.0.0.0",
      u"Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:143.0) Gecko/20100101 Firefox/143.0",
      u"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/140.0.0.0 Mobile "
      u"Safari/537.36"}},
};

constexpr uint32_t atFront = StringArrayStore::dropEqual | StringArrayStore::caseSensitive;

std::u16string trimmedText(const std::u16string &text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t' || text[begin] == u'\r' || text[begin] == u'\n'))
    ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\r' ||
                         text[end - 1] == u'\n'))
    --end;
  return text.substr(begin, end - begin);
}

bool isNotSpecified(const std::u16string &text) { return StrStore(text).equalsNoCase(notSpecified); }

} // namespace

void updateAgentList(StringArrayStore &list) {
  const int32_t v = list.version;
  if (v >= agentListVersion) return;
  if (list.count() == 0) {
    for (const char16_t *agent : initialAgents) list.add(agent, atFront | StringArrayStore::noTrim);
    StrStore product;
    GlobalConfigClass::getUserAgentText(product, GlobalConfigClass::agentText | GlobalConfigClass::agentFullName);
    list.add(product, atFront | StringArrayStore::noTrim);
  }
  if (list.maxEntries >= 0) {
    int64_t added = 0;
    for (const AgentGroup &group : agentGroups)
      if (group.threshold != agentListVersion && v < group.threshold) added += static_cast<int64_t>(group.agents.size());
    const int64_t keep = list.maxEntries - added - 7;
    if (keep >= 0)
      while (static_cast<int64_t>(list.count()) > keep) list.entries.removeAt(list.count() - 1);
  }
  for (const AgentGroup &group : agentGroups)
    if (v < group.threshold)
      for (const char16_t *agent : group.agents)
        list.add(agent, atFront | StringArrayStore::atEnd | StringArrayStore::noTrim);
  list.version = agentListVersion;
}

OpenFromWebModel::OpenFromWebModel(EditorOptions &options, RegistryAccess *registry, uint32_t mode)
    : options_(options), registry_(registry), mode_(mode) {
  if (options_.flags3 & noPasswordsFlag) mode_ |= modeNoPasswords;
  else mode_ &= ~modeNoPasswords;
  for (int i = 0; i < historyCount; ++i) lists[i].maxEntries = listKeys[i].maximum;
}

std::u16string OpenFromWebModel::title() const {
  return addsTarget() ? u"Enter URL Target to Add" : u"Open From the Web";
}

std::u16string OpenFromWebModel::okCaption() const { return addsTarget() ? u"Continue" : u"OK"; }

void OpenFromWebModel::readList(History list) {
  StringArrayStore &store = lists[list];
  if (registry_)
    store.readRegistry(registry_, RegistryRoot::currentUser, listKeys[list].key, StringArrayStore::upToMaxEntries,
                       listKeys[list].isProtected ? uint32_t{StringArrayStore::protectedEntries} : 0u);
  else
    store.clear();
  store.maxEntries = listKeys[list].maximum;
}

bool OpenFromWebModel::writeList(History list) {
  if (!registry_) return true;
  return lists[list].writeRegistry(registry_, RegistryRoot::currentUser, listKeys[list].key,
                                   StringArrayStore::upToMaxEntries,
                                   listKeys[list].isProtected ? uint32_t{StringArrayStore::protectedEntries} : 0u);
}

void OpenFromWebModel::load() {
  for (int i = 0; i < historyCount; ++i) readList(static_cast<History>(i));
  if (!passwordsRemembered()) lists[passwords].clear();
  if (lists[urls].count() == 0) lists[urls].add(productWebSite, atFront);
  if (lists[postData].count() == 0) {
    lists[postData].add(noPostData, atFront);
    lists[postData].version = postDataVersion;
  }
  if (lists[languages].count() == 0) {
    for (const char16_t *language : initialLanguages) lists[languages].add(language, atFront);
    lists[languages].version = languagesVersion;
  }
  if (lists[agents].version < agentListVersion) {
    updateAgentList(lists[agents]);
    writeList(agents);
  }
}

bool OpenFromWebModel::option(uint32_t EditorOptions::*word, uint32_t bit) const { return (options_.*word & bit) != 0; }

void OpenFromWebModel::setOption(uint32_t EditorOptions::*word, uint32_t bit, bool on) {
  if (on) options_.*word |= bit;
  else options_.*word &= ~bit;
}

uint32_t *OpenFromWebModel::tipFlags() { return &options_.tipFlags; }

WebDialogFields OpenFromWebModel::initialFields() const {
  WebDialogFields fields;
  fields.url = lists[urls].textAt(0).view();
  fields.agent = lists[agents].textAt(0).view();
  fields.postData = lists[postData].textAt(0).view();
  fields.language = lists[languages].textAt(0).view();
  fields.userName = lists[userNames].textAt(0).view();
  if (passwordsRemembered()) fields.password = lists[passwords].textAt(0).view();
  fields.useCredentials = option(&EditorOptions::flags40, useCredentialsFlag);
  fields.http11 = option(&EditorOptions::flags4, defaultHttp11Flag);
  return fields;
}

bool OpenFromWebModel::addEntry(History list, const std::u16string &text) {
  return lists[list].add(text.c_str(), atFront) && writeList(list);
}

OpenFromWebModel::Accepted OpenFromWebModel::accept(WebDialogFields &fields, bool *listError) {
  fields.url = trimmedText(fields.url);
  if (fields.url.empty()) return Accepted::urlNeeded;
  if (!viewBeginsWith(fields.url, u"http", true)) fields.url = u"http://" + fields.url;
  bool ok = addEntry(urls, fields.url);
  ok = addEntry(agents, fields.agent.empty() ? std::u16string(notSpecified) : fields.agent) && ok;
  ok = addEntry(postData, fields.postData.empty() ? std::u16string(noPostData) : fields.postData) && ok;
  ok = addEntry(languages, fields.language.empty() ? std::u16string(notSpecified) : fields.language) && ok;
  if (fields.useCredentials) {
    if (!fields.userName.empty()) ok = addEntry(userNames, fields.userName) && ok;
    if (passwordsRemembered() && !fields.password.empty()) ok = addEntry(passwords, fields.password) && ok;
  }
  if (listError) *listError = !ok;
  return Accepted::ok;
}

std::unique_ptr<WebRequestSettings> OpenFromWebModel::makeRequest(const WebDialogFields &fields) const {
  auto request = std::make_unique<WebRequestSettings>();
  request->setUrl(StrStore(fields.url));
  // An empty setting sends the product's agent; "(not specified)" sends an empty one.
  request->userAgent.setString(fields.agent.empty() || isNotSpecified(fields.agent) ? notSpecified
                                                                                    : fields.agent.c_str());
  if (!fields.postData.empty() && fields.postData != noPostData) request->setPostData(fields.postData.c_str());
  if (!isNotSpecified(fields.language)) request->acceptLanguage.setString(fields.language.c_str());
  request->setUserName(fields.userName.c_str());
  request->setPassword(fields.password.c_str());
  if (fields.useCredentials) request->flags |= WebRequestSettings::sendCredentials;
  if (!fields.http11) request->flags |= WebRequestSettings::useHttp10;
  if (showsCookies() && !option(&EditorOptions::flags5, enableCookiesFlag))
    request->flags |= WebRequestSettings::cookiesDisabled;
  return request;
}

bool OpenFromWebModel::deleteStoredCredentials() {
  const bool ok = deleteStoredWebCredentials(registry_, nullptr, 1, 1);
  readList(userNames);
  readList(passwords);
  return ok;
}

} // namespace webopen
