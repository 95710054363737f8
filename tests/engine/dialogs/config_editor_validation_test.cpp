// A configuration whose attribute groups contain each other, made in the configuration editor and saved, then used
// by a validation of the engine library as a host loads it: the run ends, and the attribute the groups reach is
// taken by the tag while another one is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_editor_test_support.h"
#include "engine/api/engine_exports.h"
#include "engine/api/library_host.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/text.h"

namespace {

using cfgedtest::ConfigEditorTest;

enum : int32_t { tagList = 13, tagCategory = 21, tagName = 18, newTag = 19, addRange = 35, attributeList = 23, attributeName = 27,
                 newAttribute = 28, attributeCategory = 30, attributeTagCombo = 102, groupName = 18, newGroup = 19, groupCombo = 114 };

TEST_F(ConfigEditorTest, ACycleOfGroupsMadeInTheEditorEndsAValidation) {
  openEditor();
  type(tagName, u"cyclic");
  click(newTag);
  choose(tagList, 0); // "(everywhere)": the tag may stand anywhere
  click(addRange);
  choose(tagCategory, itemStarting(tagCategory, u"(all)")); // a category that is always active
  editor->selectTab(dialogs::tabAttributeGroups);
  type(groupName, u"A");
  click(newGroup);
  type(groupName, u"B");
  click(newGroup);
  doubleClick(attributeList, itemStarting(attributeList, u"(A)")); // A in B
  choose(groupCombo, itemStarting(groupCombo, u"(A)"));
  doubleClick(attributeList, itemStarting(attributeList, u"(B)")); // B in A
  editor->selectTab(dialogs::tabAttributes);
  type(attributeName, u"reached");
  click(newAttribute);
  choose(attributeCategory, itemStarting(attributeCategory, u"(all)"));
  choose(attributeTagCombo, itemStarting(attributeTagCombo, u"cyclic"));
  doubleClick(attributeList, itemStarting(attributeList, u"(A)")); // the tag takes group A
  editor->selectTab(dialogs::tabAttributeGroups);
  choose(groupCombo, itemStarting(groupCombo, u"(B)"));
  doubleClick(attributeList, itemStarting(attributeList, u"reached ")); // the attribute is in B
  EXPECT_TRUE(take().empty());
  const std::string file = saveFixture("cyclic.cfg");

  apitest::EngineExports api;
  apitest::LibraryDialogs dialogs;
  const int64_t host = api.getNewHandle(0x21);
  ASSERT_GE(host, 0);
  ASSERT_EQ(api.setString(host, 7010, u16::fromUtf8(file).c_str()), 0);
  ASSERT_EQ(api.configuration(0, host, 0x2000 | 0x800000), 1);
  const int64_t job = api.getNewHandle(2);
  for (const char16_t *line : {u"<cyclic reached=\"1\">text</cyclic>", u"<cyclic unreached=\"1\">text</cyclic>"})
    api.setString(job, 8002, line);
  api.setInteger(job, 5001, 6);
  const int64_t result = api.runJob(0, host, job, 0);
  ASSERT_GE(result, 0);
  std::vector<std::u16string> naming, namingUnreached;
  for (int64_t i = 1; i <= api.getIntegerEZ(result, 6003); ++i) {
    const char16_t *text = api.getString2(result, 12001, i);
    const std::u16string message = text ? text : u"";
    // The message of an attribute the tag does not take (its value is another matter: the attribute has none).
    if (message.find(u"Bad attribute \"unreached\"") == 0) namingUnreached.push_back(message);
    if (message.find(u"Bad attribute \"reached\"") == 0) naming.push_back(message);
  }
  for (const std::u16string &message : naming) ADD_FAILURE() << u16::toUtf8(message);
  ASSERT_EQ(namingUnreached.size(), 1u) << "an attribute the groups do not reach is reported";
  EXPECT_NE(namingUnreached[0].find(u"One possible attribute for this element is reached."), std::u16string::npos);
  api.freeHandle(result, 0);
  api.freeHandle(job, 0);
  api.freeHandle(host, 0);
}

} // namespace
