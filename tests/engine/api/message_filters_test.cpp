// The message filter file of a configuration: loading, saving, taking over a document and normalising entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "base/error_info.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/result_class.h"
#include "engine/api/message_filters.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

// A configuration whose files lie in a fresh data folder.
class MessageFilters : public testing::Test {
protected:
  // The folder is fresh for each test, so msgidcfg.xml is absent until a test writes it or a save
  // creates it.
  void SetUp() override {
    folder = testenv::freshDir("filters");
    global.dataFolder.setString(u16::fromUtf8(folder).c_str());
    configuration = std::make_unique<ConfigClass>(global);
  }

  // The path the configuration falls back on while general.messageFilterFile is not set. Tests
  // write here to supply input and read here to see what a save left.
  std::string filterFile() const { return folder + "/msgidcfg.xml"; }

  // The entries of the filter root as "name=value ..." texts, one per entry.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    KZNodeClass *root = configuration->messageFilterRoot;
    // A missing root and a root without entries both give an empty list, so tests that care about
    // the difference check messageFilterRoot itself.
    if (!root) return out;
    for (uint64_t i = 0; i < root->childCount(); ++i) {
      KZNodeClass *entry = root->childAt(i);
      if (!entry->isElement) continue;
      std::string text = utf8(entry->elementName()->view());
      // Slot 0 is not one of the attributes given: for an entry with id="7" and disable="true" the
      // loop from 1 yields exactly "id=7 disable=true".
      for (uint64_t a = 1; a < entry->attributeCount(); ++a) {
        NodeAttribute *attribute = entry->attributeAt(a);
        const char16_t *value = attribute->valueText();
        text += " " + utf8(attribute->name()) + "=" + (value ? u16::toUtf8(value) : "");
      }
      out.push_back(text);
    }
    return out;
  }

  std::string folder;
  // Declared before the configuration that is built from it, so it is destroyed after it.
  GlobalConfigClass global;
  std::unique_ptr<ConfigClass> configuration;
  // In place before SetUp runs, so dialogs raised by a load or a save land in its lists. A test
  // that wants another answer sets it before the load.
  apitest::DialogRecorder dialogs;
};

// A missing file is no error: the load returns 0, leaves the error info unset and makes a root
// without children that already counts as saved.
TEST_F(MessageFilters, AMissingFileGivesAnEmptyRoot) {
  ErrorInfo errors;
  EXPECT_EQ(configuration->loadMsgIdConfig(&errors), 0);
  EXPECT_FALSE(errors.hasError());
  ASSERT_NE(configuration->messageFilterRoot, nullptr);
  EXPECT_EQ(utf8(configuration->messageFilterRoot->elementName()->view()), "msgidcfgset");
  EXPECT_EQ(configuration->messageFilterRoot->childCount(), 0u);
  EXPECT_EQ(configuration->messageFiltersSaved, 1);
  // The default file does not exist either: nothing is offered.
  EXPECT_TRUE(dialogs.tasks.empty());
}

TEST_F(MessageFilters, AFileThatCannotBeParsedIsRefused) {
  // The inner msgidcfg is never closed, so the end tag of the set does not match the open element
  // and parsing fails.
  testenv::writeFile(filterFile(), "<msgidcfgset><msgidcfg id=\"12\"></msgidcfgset>");
  ErrorInfo errors;
  EXPECT_EQ(configuration->loadMsgIdConfig(&errors), -2);
  EXPECT_TRUE(errors.hasError());
  // Document and root both stay null after the refusal, so no half-read tree can be taken for
  // filters.
  EXPECT_EQ(configuration->messageFilterDocument, nullptr);
  EXPECT_EQ(configuration->messageFilterRoot, nullptr);
}

TEST_F(MessageFilters, AFileWithoutTheSetGetsOne) {
  testenv::writeFile(filterFile(), "<?xml version=\"1.0\"?>\n<other/>\n");
  ErrorInfo errors;
  // The load succeeds and still fills in the error info. The return value alone does not tell a
  // caller that the set was missing and has been added.
  EXPECT_EQ(configuration->loadMsgIdConfig(&errors), 0);
  EXPECT_EQ(errors.code, apiids::errorNoMsgIdCfgSet);
  StrStore text;
  errors.getText(text);
  EXPECT_EQ(utf8(text.view()), "2004120800: can't find \"msgidcfgset\" tag - adding it");
  ASSERT_NE(configuration->messageFilterRoot, nullptr);
  EXPECT_EQ(utf8(configuration->messageFilterRoot->elementName()->view()), "msgidcfgset");
}

// The search goes below the top level: here the set lies two elements deep. The null argument
// shows that a caller may do without error details.
TEST_F(MessageFilters, TheSetIsFoundWhereverItStands) {
  testenv::writeFile(filterFile(), "<outer><inner><msgidcfgset><msgidcfg id=\"7\" disable=\"true\"/></msgidcfgset>"
                                   "</inner></outer>");
  EXPECT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
  EXPECT_EQ(entries(), std::vector<std::string>{"msgidcfg id=7 disable=true"});
}

TEST_F(MessageFilters, FiltersSurviveASaveAndALoad) {
  ASSERT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
  // With 0 as second argument each call adds a further msgidcfg, although the name speaks of
  // getting one: the two calls in this test give two entries after the reload.
  KZNodeClass *entry = configuration->messageFilterRoot->getOrAddChildElement(msgIdCfgElement, 0);
  entry->setAttribute(msgIdAttribute, u"2001", 1);
  entry->setAttribute(msgTypeAttribute, u"warning", 1);
  // The angle brackets, the ampersand and the quotes must be escaped on writing and restored on
  // reading, or the text compared at the end would differ.
  entry->setAttribute(exampleMsgAttribute, u"An <example> & \"more\"", 1);
  KZNodeClass *byText = configuration->messageFilterRoot->getOrAddChildElement(msgIdCfgElement, 0);
  byText->setAttribute(textMatchAttribute, u"Some text", 1);
  byText->setAttribute(disableAttribute, u"true", 1);
  // Cleared by hand, so that the 1 expected below can come from nothing but the save.
  configuration->messageFiltersSaved = 0;
  configuration->saveMsgIdConfig();
  EXPECT_EQ(configuration->messageFiltersSaved, 1);
  // A search backwards from position 0 can match at the very start or not at all, which makes this
  // a test for the file's first characters.
  EXPECT_EQ(testenv::readFile(filterFile()).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

  ConfigClass reloaded(global);
  ASSERT_EQ(reloaded.loadMsgIdConfig(nullptr), 0);
  // entries() reads the fixture's configuration, so the reloaded root is lent to it for one call.
  // The swap back is needed because each root points into its own configuration's document, and
  // reloaded is destroyed before the fixture's configuration.
  std::swap(configuration->messageFilterRoot, reloaded.messageFilterRoot);
  std::vector<std::string> found = entries();
  std::swap(configuration->messageFilterRoot, reloaded.messageFilterRoot);
  EXPECT_EQ(found, (std::vector<std::string>{"msgidcfg id=2001 msgtype=warning examplemsg=An <example> & \"more\"",
                                             "msgidcfg textmatch=Some text disable=true"}));
}

// A save that cannot be completed (the file may not grow to the new size) keeps the old file byte for byte and says
// so in a box that names the file.
TEST_F(MessageFilters, AFailedSaveKeepsTheOldFileAndSaysSo) {
  // This text is 61 bytes long, which puts the limit set below at 71.
  const std::string old = "<msgidcfgset><msgidcfg id=\"5\" msgtype=\"error\"/></msgidcfgset>";
  testenv::writeFile(filterFile(), old);
  ASSERT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
  // A hundred entries of about 36 characters each make well over 3000 bytes, far past the limit,
  // so the save is certain to fail for lack of room.
  for (int i = 0; i < 100; ++i) {
    KZNodeClass *entry = configuration->messageFilterRoot->getOrAddChildElement(msgIdCfgElement, 0);
    entry->setAttribute(msgIdAttribute, u"2001", 1);
    entry->setAttribute(disableAttribute, u"true", 1);
  }
  configuration->messageFiltersSaved = 0;
  {
    // The limit holds for this block alone. It must be gone before the file is read back and
    // before other tests write files.
    testenv::FileSizeLimit limit(old.size() + 10);
    configuration->saveMsgIdConfig();
  }
  // The flag stays 0 after the failure, so the filters still count as unsaved.
  EXPECT_EQ(configuration->messageFiltersSaved, 0);
  EXPECT_EQ(testenv::readFile(filterFile()), old);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(utf8(dialogs.boxes[0].caption), "Brindle: Save Error");
  EXPECT_EQ(utf8(dialogs.boxes[0].text), "Error saving the message filters to \"" + filterFile() + "\".");
}

// The save returns nothing and shows no error here. What tells that it did not write is the flag
// staying 0 and the file, absent from the fresh folder, reading as empty.
TEST_F(MessageFilters, AConfigurationThatIsNotTheDefaultNeverWritesTheFile) {
  configuration->configurationFlags = ConfigClass::notDefault;
  ASSERT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
  configuration->messageFiltersSaved = 0;
  configuration->saveMsgIdConfig();
  EXPECT_EQ(configuration->messageFiltersSaved, 0);
  EXPECT_EQ(testenv::readFile(filterFile()), "");
}

TEST_F(MessageFilters, AMissingFileMayBeReplacedByTheDefaultOne) {
  testenv::writeFile(filterFile(), "<msgidcfgset><msgidcfg id=\"5\" msgtype=\"error\"/></msgidcfgset>");
  // The setting names a file that does not exist while the default file does. That combination
  // brings up the question; with the default file missing too, nothing is asked.
  configuration->general.messageFilterFile.setString(u16::fromUtf8(folder + "/gone.xml").c_str());
  EXPECT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(dialogs.tasks[0].title, u"Brindle: Try to Fix?");
  EXPECT_EQ(dialogs.tasks[0].mainInstruction, u"Do you want to try to fix this problem?");
  EXPECT_EQ(dialogs.tasks[0].content, u"The message filters file \"" + u16::fromUtf8(folder) +
                                          u"/gone.xml\" doesn't exist.\n\nDo you want to try to fix this by using "
                                          u"the default file \"" +
                                          u16::fromUtf8(filterFile()) + u"\" instead?");
  // Accepting changes the setting itself to the default path, besides loading the entries from
  // there.
  EXPECT_EQ(utf8(configuration->general.messageFilterFile.view()), filterFile());
  EXPECT_EQ(entries(), std::vector<std::string>{"msgidcfg id=5 msgtype=error"});
}

TEST_F(MessageFilters, DecliningTheFixLeavesAnEmptySet) {
  testenv::writeFile(filterFile(), "<msgidcfgset><msgidcfg id=\"5\"/></msgidcfgset>");
  configuration->general.messageFilterFile.setString(u16::fromUtf8(folder + "/gone.xml").c_str());
  // Must be set before the load, which asks the question while it runs.
  dialogs.answer = dialog::IDNO;
  EXPECT_EQ(configuration->loadMsgIdConfig(nullptr), 0);
  EXPECT_EQ(utf8(configuration->general.messageFilterFile.view()), folder + "/gone.xml");
  // The default file holds an entry with id 5, so an empty list proves that it was not read after
  // the refusal.
  EXPECT_TRUE(entries().empty());
}

TEST_F(MessageFilters, TakingOverADocument) {
  // Without this flag, taking over a document would also write the filter file, as the next test
  // shows.
  configuration->configurationFlags = ConfigClass::notDefault;
  // An element msgidcfgset is document and root.
  auto made = std::make_unique<KZNodeClass>();
  // The plain pointer is taken before the move, because made is null afterwards and the test still
  // has to compare addresses.
  KZNodeClass *set = made.get();
  set->setElementName(StrStore(msgIdCfgSetElement));
  set->getOrAddChildElement(msgIdCfgElement, 0)->setAttribute(msgIdAttribute, u"1", 1);
  configuration->setMsgIdConfig(std::move(made));
  EXPECT_EQ(configuration->messageFilterDocument.get(), set);
  EXPECT_EQ(configuration->messageFilterRoot, set);
  // Another node is the document; its first msgidcfgset the root.
  made = std::make_unique<KZNodeClass>();
  KZNodeClass *document = made.get();
  KZNodeClass *wrapper = document->getOrAddChildElement(u"wrapper", 0);
  KZNodeClass *inner = wrapper->getOrAddChildElement(msgIdCfgSetElement, 0);
  configuration->setMsgIdConfig(std::move(made));
  EXPECT_EQ(configuration->messageFilterDocument.get(), document);
  // The root points into the owned document, here two levels down, and has no ownership of its
  // own. It is valid as long as that document is.
  EXPECT_EQ(configuration->messageFilterRoot, inner);
  // A node without a set leaves the configuration without filters.
  auto empty = std::make_unique<KZNodeClass>();
  empty->getOrAddChildElement(u"nothing", 0);
  // Both pointers become null, so the document taken over before does not stay in force when the
  // new one has no set.
  configuration->setMsgIdConfig(std::move(empty));
  EXPECT_EQ(configuration->messageFilterDocument, nullptr);
  EXPECT_EQ(configuration->messageFilterRoot, nullptr);
}

TEST_F(MessageFilters, TheDefaultConfigurationSavesADocumentItTakesOver) {
  auto set = std::make_unique<KZNodeClass>();
  set->setElementName(StrStore(msgIdCfgSetElement));
  set->getOrAddChildElement(msgIdCfgElement, 0)->setAttribute(msgIdAttribute, u"77", 1);
  configuration->messageFiltersSaved = 0;
  configuration->setMsgIdConfig(std::move(set));
  // No save is called here: the flag going from 0 to 1 shows that setMsgIdConfig wrote the file
  // itself.
  EXPECT_EQ(configuration->messageFiltersSaved, 1);
  EXPECT_NE(testenv::readFile(filterFile()).find("<msgidcfg id=\"77\""), std::string::npos);
}

TEST(MessageFilterEntries, NormalisationDropsWhatSaysNothing) {
  struct Case {
    std::vector<std::pair<const char16_t *, const char16_t *>> attributes;
    std::string expected;
  };
  // A msgtype of default goes in any letter case, and disable stays only when it is true in any
  // case, so "yes" is dropped. An example stays when a msgtype or a textmatch remains beside it.
  // The fifth case shows that this is judged after the default msgtype has gone, although the
  // example stands first. Values that stay keep their spelling.
  const Case cases[] = {
      {{{u"id", u"5"}, {u"msgtype", u"DEFAULT"}, {u"disable", u"False"}}, "id=5"},
      {{{u"id", u"5"}, {u"msgtype", u"Warning"}, {u"disable", u"TRUE"}}, "id=5 msgtype=Warning disable=TRUE"},
      {{{u"id", u"5"}, {u"disable", u"yes"}}, "id=5"},
      {{{u"id", u"5"}, {u"examplemsg", u"text"}}, "id=5"},
      {{{u"id", u"5"}, {u"examplemsg", u"text"}, {u"msgtype", u"default"}}, "id=5"},
      {{{u"id", u"5"}, {u"msgtype", u"error"}, {u"examplemsg", u"text"}}, "id=5 msgtype=error examplemsg=text"},
      {{{u"textmatch", u"t"}, {u"examplemsg", u"text"}}, "textmatch=t examplemsg=text"},
  };
  for (const Case &c : cases) {
    KZNodeClass entry;
    entry.setElementName(StrStore(msgIdCfgElement));
    // Attributes are added in the order of the table, and the expected texts rely on that order
    // being kept.
    for (const auto &[name, value] : c.attributes) entry.addAttributeString(name, value);
    normalizeMsgIdCfgEntry(entry);
    std::string text;
    for (uint64_t a = 1; a < entry.attributeCount(); ++a) {
      NodeAttribute *attribute = entry.attributeAt(a);
      if (!text.empty()) text += " ";
      text += utf8(attribute->name()) + "=" + u16::toUtf8(attribute->valueText());
    }
    EXPECT_EQ(text, c.expected);
  }
}

// The example already there wins, whatever number is passed, and a null entry is accepted.
TEST(MessageFilterEntries, AnExampleIsKeptOnceGiven) {
  KZNodeClass entry;
  entry.setElementName(StrStore(msgIdCfgElement));
  entry.addAttributeString(exampleMsgAttribute, u"kept");
  setExampleMessageAttribute(&entry, 12);
  EXPECT_EQ(u16::toUtf8(entry.getAttributeValue(exampleMsgAttribute, 0)), "kept");
  setExampleMessageAttribute(nullptr, 12); // nothing to do
}

// Messages of a fake message store: number and text.
struct FakeMessageList {
  std::vector<std::pair<int64_t, std::u16string>> messages;
};

// The message area over FakeMessageList stores.
struct FakeMessages : MessageArea {
  // Stores are FakeMessageList objects behind a cast pointer, so every store that reaches this
  // area must be one of the test's own lists.
  static const FakeMessageList &list(const MsgStore *store) { return *reinterpret_cast<const FakeMessageList *>(store); }
  int64_t count(const MsgStore *store, MessageCount which) override {
    return which == MessageCount::all ? static_cast<int64_t>(list(store).messages.size()) : 0;
  }
  // Message numbers start at 1: number 1 is messages[0]. For a number outside the list or another
  // field the answer is false and value stays untouched.
  bool field(const MsgStore *store, int64_t number, MessageField which, int64_t &value) override {
    const auto &messages = list(store).messages;
    if (which != MessageField::number || number < 1 || number > static_cast<int64_t>(messages.size())) return false;
    value = messages[number - 1].first;
    return true;
  }
  // There is no range check here, so the number must lie between 1 and the count, as field() tests
  // it.
  const char16_t *text(MsgStore *store, int64_t number, MessageText) override {
    return list(store).messages[number - 1].second.c_str();
  }
};

TEST(MessageFilterEntries, AnExampleComesFromTheFirstResultHoldingTheMessage) {
  // Declared before the guard, so the guard goes first and the area is never registered beyond its
  // life.
  FakeMessages messages;
  apitest::AreasGuard guard;
  ASSERT_TRUE(engineLazyInit());
  guard.use(messages);
  FakeMessageList first{{{10, u"ten"}, {11, u"eleven"}}};
  // Message 12 stands here twice and not at all in the first list: the search has to pass over the
  // first result and then stop at the first match.
  FakeMessageList second{{{12, u"twelve in the second"}, {12, u"twelve again"}}};
  int64_t a = newHandle(4);
  int64_t b = newHandle(4);
  ASSERT_GE(b, 0);
  auto *resultA = static_cast<ResultClass *>(engineHandleTable()->lookup(a));
  auto *resultB = static_cast<ResultClass *>(engineHandleTable()->lookup(b));
  resultA->messages = reinterpret_cast<MsgStore *>(&first);
  resultB->messages = reinterpret_cast<MsgStore *>(&second);

  KZNodeClass entry;
  entry.setElementName(StrStore(msgIdCfgElement));
  entry.addAttributeString(msgIdAttribute, u"12");
  entry.addAttributeString(exampleMsgAttribute, u"");
  setExampleMessageAttribute(&entry, 12);
  EXPECT_EQ(u16::toUtf8(entry.getAttributeValue(exampleMsgAttribute, 0)), "twelve in the second");
  KZNodeClass other;
  other.setElementName(StrStore(msgIdCfgElement));
  setExampleMessageAttribute(&other, 99);
  // No result holds message 99, so the attribute is not created at all.
  EXPECT_EQ(other.getAttributeValue(exampleMsgAttribute, 0), nullptr);

  // The lists are locals of this test, not real message stores, so the results must let go of them
  // before their handles are freed.
  resultA->messages = nullptr;
  resultB->messages = nullptr;
  freeHandle(a, 0);
  freeHandle(b, 0);
}

} // namespace
