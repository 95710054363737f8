// The configuration remembers the tags found for each asked name from job to job, also while a job's programs switch
// categories off and on: through the engine library, a job that switches a category off (and asks for names while
// it is off) leaves the next job on the same configuration with the messages a freshly loaded configuration gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Tags b and u are of category Extra: with it off they are not known tags.
const std::string kTags = R"(category Test
  active yes
category Extra
  active yes
@category Test
tag html
tag body
tag i
tag b
  category Extra
  attributes c
tag u
  category Extra
attribute c
)";

class NameCacheJobs : public markuptest::MarkupCheck {
protected:
  void useSwitch(const std::string &off) {
    useConfiguration(kTags + "config\n  version name cache test\n  functions <<END\n" +
                     "function onStartTag_b() { if (hasAtt(\"c\")) { " + off + "; } }\nEND\n");
  }
};

TEST_F(NameCacheJobs, CategorySwitchedOffInOneJobLeavesTheNextAsAFreshConfiguration) {
  const char *switches[] = {"activateCategory(CurrentTagCategory, 0)", "activateCategory(-1, 0)",
                            "activateCategories(0, CurrentTagCategory)"};
  // u is first asked for after the switch; b and i before it.
  const std::u16string first = u"<i>0</i><b c=off>1</b><u>2</u><b>3</b>";
  const std::u16string second = u"<u>1</u><b>2</b><i>3</i><u>4</u>";
  for (const char *off : switches) {
    SCOPED_TRACE(off);
    useSwitch(off);
    const std::vector<Msg> fresh = check(second);
    EXPECT_EQ(markuptest::countMessages(fresh, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(fresh);
    useSwitch(off);
    const std::vector<Msg> switched = check(first);
    // The u (its name at column 24) and the last b are checked with their category off.
    EXPECT_TRUE(markuptest::hasMessage(switched, {1, -1, 1, 24, -1})) << markuptest::describe(switched);
    const std::vector<Msg> after = check(second);
    EXPECT_EQ(markuptest::describe(after), markuptest::describe(fresh));
  }
}

} // namespace
