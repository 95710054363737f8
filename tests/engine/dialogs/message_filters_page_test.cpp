// The options dialog's Message Filters page over its filter copy: the columns, the Disable box with "TRUE", delete,
// Cancel and the reset question both ways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/api_test_support.h"
#include "engine/api/config_class.h"
#include "engine/api/message_filters.h"
#include "engine/dialogs/options_pages_message_filters.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;
using namespace dialogs;

namespace {

class MessageFiltersPage : public testing::Test {
protected:
  void SetUp() override {
    folder = testenv::freshDir("filterpage");
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    configuration = std::make_unique<ConfigClass>(global);
    testenv::writeFile(file(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<msgidcfgset>\n"
                               "<msgidcfg id=\"2001\" disable=\"true\" msgtype=\"warning\" examplemsg=\"An example\"/>\n"
                               "<msgidcfg textmatch=\"obsolete\" examplemsg=\"The example is not shown\"/>\n"
                               "<MsgIdCfg id=\"2002\" disable=\"TRUE\"/>\n"
                               "<other id=\"9\"/>\n"
                               "<msgidcfg id=\"2003\" examplemsg=\"\"/>\n"
                               "</msgidcfgset>\n");
    ASSERT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
    page = std::make_unique<MessageFilterPage>(*configuration, copy, marks);
  }

  std::string file() const { return folder + "/msgidcfg.xml"; }
  std::vector<std::string> columns() const {
    std::vector<std::string> out;
    for (const MessageFilterRow &row : page->rows())
      out.push_back(utf8(row.id) + "|" + utf8(row.disable) + "|" + utf8(row.msgType) + "|" + utf8(row.example));
    return out;
  }
  size_t configurationFilters() const {
    return configuration->messageFilterRoot ? configuration->messageFilterRoot->childCount() : 0;
  }

  std::string folder;
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  uint32_t marks = 0;
  std::unique_ptr<KZNodeClass> copy;
  std::unique_ptr<MessageFilterPage> page;
  apitest::DialogRecorder dialogs;
};

TEST_F(MessageFiltersPage, TheColumnsOfEachFilter) {
  page->load();
  EXPECT_EQ(marks & DialogMarks::messageFiltersLoaded, DialogMarks::messageFiltersLoaded);
  EXPECT_EQ(columns(), (std::vector<std::string>{
                           "2001|true|warning|An example",
                           "(NA)|false|default|TEXT MATCH: obsolete", // the text match wins over the example
                           "2002|TRUE|default|(NA)",                  // the name ignoring case
                           "2003|false|default|(NA)",                 // an empty example
                       }));
  EXPECT_FALSE(page->disableBoxEnabled());
  page->select(1);
  EXPECT_TRUE(page->disableBoxEnabled());
  EXPECT_EQ(utf8(page->memo()), "TEXT MATCH: obsolete");
  page->select(-1);
  EXPECT_FALSE(page->disableBoxEnabled());
  // A second load changes nothing while the mark is set.
  page->rows()[0].element->setAttribute(disableAttribute, u"false", 1);
  page->load();
  EXPECT_EQ(columns()[0], "2001|true|warning|An example");
}

TEST_F(MessageFiltersPage, TrueInCapitalsShowsAsWrittenAndTheBoxRewritesIt) {
  page->load();
  page->select(2);
  EXPECT_EQ(utf8(page->rows()[2].disable), "TRUE");
  EXPECT_FALSE(page->disableBoxChecked()); // only "true" checks the box
  page->setDisable(true);
  EXPECT_EQ(utf8(page->rows()[2].disable), "true");
  EXPECT_TRUE(page->disableBoxChecked());
  page->setDisable(false);
  EXPECT_EQ(utf8(page->rows()[2].disable), "false");
  EXPECT_EQ(u16::toUtf8(page->rows()[2].element->getAttributeValue(disableAttribute, 0)), "false");
  // A filter without the attribute gets it.
  page->select(1);
  page->setDisable(true);
  EXPECT_EQ(u16::toUtf8(page->rows()[1].element->getAttributeValue(disableAttribute, 0)), "true");
  // The configuration's own filters are not touched.
  EXPECT_EQ(u16::toUtf8(configuration->messageFilterRoot->childAt(2)->getAttributeValue(disableAttribute, 0)), "TRUE");

  page->select(-1);
  page->setDisable(true);
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(utf8(dialogs.tasks[0].title), "Brindle: Select Row");
  EXPECT_EQ(utf8(dialogs.tasks[0].content), "Please select a row to disable or enable.");
}

TEST_F(MessageFiltersPage, DeletingThenCancelKeepsTheConfigurationsFilters) {
  const std::string before = testenv::readFile(file());
  page->load();
  page->select(0);
  page->deleteSelected();
  page->select(0);
  page->deleteSelected();
  EXPECT_EQ(columns(), (std::vector<std::string>{"2002|TRUE|default|(NA)", "2003|false|default|(NA)"}));
  EXPECT_EQ(page->copy->childCount(), 3u); // "other" is not listed but stays
  page->deleteSelected();
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(utf8(dialogs.tasks[0].content), "Please select a row to delete.");
  // Cancel applies nothing: the dialog goes with its copy.
  page.reset();
  copy.reset();
  EXPECT_EQ(configurationFilters(), 5u);
  EXPECT_EQ(testenv::readFile(file()), before);
}

TEST_F(MessageFiltersPage, ResetAnsweredNoAndYes) {
  page->load();
  dialogs.answer = dialog::IDNO;
  EXPECT_EQ(utf8(page->reset(true)), "The message filters were not reset.");
  ASSERT_EQ(dialogs.tasks.size(), 2u);
  EXPECT_EQ(utf8(dialogs.tasks[0].title), "Brindle: Reset Message Filters?");
  EXPECT_EQ(utf8(dialogs.tasks[0].mainInstruction), "Reset the message filters?");
  EXPECT_EQ(utf8(dialogs.tasks[0].content), "Are you sure that you want to reset the message filters?");
  EXPECT_EQ(utf8(dialogs.tasks[0].footer), "The message filters control if (or how) some validator messages are "
                                           "displayed based on user-defined preferences.");
  EXPECT_EQ(utf8(dialogs.tasks[1].title), "Brindle: Result");
  EXPECT_EQ(utf8(dialogs.tasks[1].content), "The message filters were not reset.");
  EXPECT_EQ(page->rows().size(), 4u);

  dialogs.tasks.clear();
  dialogs.answer = dialog::IDYES;
  EXPECT_EQ(utf8(page->reset(false)), "The message filters were reset.");
  EXPECT_EQ(dialogs.tasks.size(), 1u); // the page's button shows no result box
  EXPECT_TRUE(page->rows().empty());
  EXPECT_EQ(marks & DialogMarks::messageFiltersLoaded, DialogMarks::messageFiltersLoaded); // listed again: the empty set
  EXPECT_EQ(configurationFilters(), 5u);                                 // until applied
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->elementNameView(), u"msgidcfgset");
  EXPECT_EQ(copy->childCount(), 0u);
}

TEST_F(MessageFiltersPage, AConfigurationWithoutFiltersListsNothingButAResetMakesAnEmptySet) {
  configuration->manageStores(ConfigClass::dropMessageFilters);
  ASSERT_EQ(configuration->messageFilterRoot, nullptr);
  page->load();
  EXPECT_TRUE(page->rows().empty());
  EXPECT_EQ(copy, nullptr);
  page->select(0);
  page->setDisable(true); // nothing to act on: the box says so
  EXPECT_EQ(dialogs.tasks.size(), 1u);
  dialogs.answer = dialog::IDYES;
  page->reset(false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->elementNameView(), u"msgidcfgset");
}

} // namespace
