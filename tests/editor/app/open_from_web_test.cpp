// The Open from the Web dialog without its window: the address completed, the agent and POST choices, the lists
// kept in the settings store (user names and passwords only protected), the agent list brought up to date and the
// modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/windows/open_from_web.h"
#include "editor_app_doubles.h"
#include "editor_test_support.h"
#include "wizard/core/web_request.h"

using webopen::OpenFromWebModel;

namespace {

class OpenFromWebTest : public ::testing::Test {
protected:
  void SetUp() override { globals = editortest::makeGlobals(); }
  EditorOptions &options() { return *globals->options; }
  RegistryAccess *registry() { return globals->config.registry.get(); }

  editortest::FreshSettingsStore store;
  std::unique_ptr<EditorGlobals> globals;
};

TEST_F(OpenFromWebTest, AddressGetsItsSchemeInFieldHistoryAndRequest) {
  struct Case {
    std::u16string typed, expected;
  };
  const Case cases[] = {{u"  example.com/a ", u"http://example.com/a"}, {u"HTTP://x", u"HTTP://x"},
                        {u"https://y/", u"https://y/"}};
  for (const Case &c : cases) {
    OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
    model.load();
    webopen::WebDialogFields fields = model.initialFields();
    fields.url = c.typed;
    ASSERT_EQ(model.accept(fields), OpenFromWebModel::Accepted::ok);
    EXPECT_EQ(fields.url, c.expected);
    EXPECT_EQ(model.lists[webopen::urls].textAt(0).view(), c.expected);
    EXPECT_EQ(model.makeRequest(fields)->enteredUrl.view(), c.expected);
    // The next dialog starts with it.
    OpenFromWebModel again(options(), registry(), webopen::modeOpenDocument);
    again.load();
    EXPECT_EQ(again.initialFields().url, c.expected);
  }
  OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
  webopen::WebDialogFields empty;
  empty.url = u"  ";
  EXPECT_EQ(model.accept(empty), OpenFromWebModel::Accepted::urlNeeded);
}

TEST_F(OpenFromWebTest, AgentPostDataAndLanguageChoices) {
  OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
  model.load();
  webopen::WebDialogFields fields = model.initialFields();
  fields.url = u"http://x/";
  fields.agent = u"(Not Specified)";
  fields.postData = u"(none)";
  fields.language = u"(NOT specified)";
  auto request = model.makeRequest(fields);
  EXPECT_EQ(GlobalConfigClass::agentForRequest(request->userAgent.view(), u"http://x/"), u"");
  EXPECT_EQ(request->postData, nullptr);
  EXPECT_TRUE(request->acceptLanguage.isEmpty());
  fields.agent = u"Test/1";
  fields.postData = u"a=1";
  fields.language = u"de";
  request = model.makeRequest(fields);
  EXPECT_EQ(request->userAgent.view(), u"Test/1");
  ASSERT_NE(request->postData, nullptr);
  EXPECT_EQ(request->postData->view(), u"a=1");
  EXPECT_EQ(request->acceptLanguage.view(), u"de");
}

TEST_F(OpenFromWebTest, EmptyListsAreFilled) {
  OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
  model.load();
  EXPECT_EQ(model.lists[webopen::urls].textAt(0).view(), std::u16string_view(productWebSite));
  EXPECT_EQ(model.lists[webopen::postData].textAt(0).view(), u"(none)");
  ASSERT_EQ(model.lists[webopen::languages].count(), 11u);
  EXPECT_EQ(model.lists[webopen::languages].textAt(0).view(), u"(not specified)");
  EXPECT_EQ(model.lists[webopen::languages].textAt(10).view(), u"de");
  const StringArrayStore &agents = model.lists[webopen::agents];
  ASSERT_EQ(agents.count(), 30u);
  EXPECT_EQ(agents.version, webopen::agentListVersion);
  StrStore product;
  GlobalConfigClass::getUserAgentText(product, GlobalConfigClass::agentText | GlobalConfigClass::agentFullName);
  EXPECT_EQ(agents.textAt(0).view(), product.view());
  EXPECT_EQ(agents.textAt(7).view(), u"(not specified)");
  EXPECT_EQ(agents.textAt(29).view(),
            u"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/140.0.0.0 Mobile "
            u"Safari/537.36");
}

TEST_F(OpenFromWebTest, AgentListStampedWithTheLastVersionGainsSeven) {
  StringArrayStore agents;
  agents.maxEntries = 30;
  agents.version = 211020;
  for (int i = 0; i < 30; ++i) agents.add(StrStore(u"Agent " + std::u16string(1, static_cast<char16_t>(u'A' + i))), StringArrayStore::atEnd);
  webopen::updateAgentList(agents);
  ASSERT_EQ(agents.count(), 30u);
  EXPECT_EQ(agents.textAt(22).view(), u"Agent W");
  EXPECT_EQ(agents.textAt(23).view().substr(0, 40), u"Mozilla/5.0 (iPhone; CPU iPhone OS 18_6 ");
  EXPECT_EQ(agents.version, webopen::agentListVersion);
  // Up to date: nothing changes.
  const StringArrayStore before = agents;
  webopen::updateAgentList(agents);
  EXPECT_TRUE(agents == before);
}

TEST_F(OpenFromWebTest, PasswordsNotRememberedAreNotListedButReachTheRequest) {
  options().flags3 |= webopen::noPasswordsFlag;
  OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
  model.load();
  EXPECT_FALSE(model.passwordsRemembered());
  webopen::WebDialogFields fields = model.initialFields();
  fields.url = u"http://x/";
  fields.useCredentials = true;
  fields.userName = u"someone";
  fields.password = u"typed-pw";
  model.accept(fields);
  EXPECT_EQ(model.lists[webopen::passwords].count(), 0u);
  EXPECT_EQ(model.lists[webopen::userNames].textAt(0).view(), u"someone");
  auto request = model.makeRequest(fields);
  EXPECT_EQ(request->password.view(), u"typed-pw");
  EXPECT_TRUE(request->usesCredentials());
}

TEST_F(OpenFromWebTest, AddingATargetHidesCookiesAndProgressOptions) {
  options().flags5 &= ~webopen::enableCookiesFlag;
  OpenFromWebModel target(options(), registry(), webopen::modeAddTarget);
  EXPECT_EQ(target.title(), u"Enter URL Target to Add");
  EXPECT_EQ(target.okCaption(), u"Continue");
  EXPECT_FALSE(target.showsCookies());
  EXPECT_FALSE(target.showsProgressOptions());
  webopen::WebDialogFields fields;
  fields.url = u"http://x/";
  EXPECT_FALSE(target.makeRequest(fields)->flags & WebRequestSettings::cookiesDisabled);
  OpenFromWebModel open(options(), registry(), webopen::modeOpenDocument);
  EXPECT_EQ(open.title(), u"Open From the Web");
  EXPECT_TRUE(open.showsProgressOptions());
  EXPECT_TRUE(open.makeRequest(fields)->flags & WebRequestSettings::cookiesDisabled);
}

TEST_F(OpenFromWebTest, CredentialsAreStoredProtectedAndDeletedOnRequest) {
  options().flags3 &= ~webopen::noPasswordsFlag;
  {
    OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
    model.load();
    webopen::WebDialogFields fields = model.initialFields();
    fields.url = u"http://x/";
    fields.useCredentials = true;
    fields.userName = u"someone-name";
    fields.password = u"secret-pw";
    bool listError = true;
    model.accept(fields, &listError);
    EXPECT_FALSE(listError);
    EXPECT_EQ(model.lists[webopen::userNames].count(), 1u);
  }
  // Nothing in the store holds them in clear text.
  for (const char16_t *key : {editorkeys::webUserNames, editorkeys::webPasswords}) {
    StringArrayStore raw;
    raw.maxEntries = 20;
    raw.readRegistry(registry(), RegistryRoot::currentUser, key, StringArrayStore::upToMaxEntries, 0);
    for (uint64_t i = 0; i < raw.count(); ++i) {
      EXPECT_EQ(raw.textAt(i).view().find(u"someone"), std::u16string::npos);
      EXPECT_EQ(raw.textAt(i).view().find(u"secret"), std::u16string::npos);
    }
  }
  OpenFromWebModel model(options(), registry(), webopen::modeOpenDocument);
  model.load();
  EXPECT_EQ(model.initialFields().userName, u"someone-name");
  EXPECT_EQ(model.initialFields().password, u"secret-pw");
  editortest::BoxRecorder boxes;
  EXPECT_TRUE(model.deleteStoredCredentials());
  EXPECT_EQ(model.lists[webopen::userNames].count(), 0u);
  EXPECT_EQ(model.lists[webopen::passwords].count(), 0u);
}

} // namespace
