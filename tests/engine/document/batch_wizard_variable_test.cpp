// The values a run's programs leave in the "_BatchWizard" array, read by the host after the run through
// BRDGetEngineVar_BatchWizard with the result handle.
#include <gtest/gtest.h>

#include <string>

#include "engine/markup/check_fixture.h"

namespace {

class BatchWizardVariable : public markuptest::MarkupCheck {
protected:
  void runWith(const std::string &program) {
    // The program is spliced into the end-validation block, which ends at the line END, so it must
    // not contain such a line itself.
    useConfiguration("category Test\n  active yes\n@category Test\ntag p\nconfig\n  version bw test\n"
                     "  end-validation <<END\n" +
                     program + "\nEND\n");
    check(u"<p>text</p>");
  }
  QNBEngineVariable query(const char16_t *name, int64_t expectedCode = 0) {
    // Kind starts at 9, a value no test expects, so a call that left the structure untouched would
    // be noticed.
    QNBEngineVariable variable{9, nullptr, 0, 0, 0.0f};
    EXPECT_EQ(api.batchWizard(result, name, &variable), expectedCode);
    return variable;
  }
};

TEST_F(BatchWizardVariable, MembersByType) {
  // Kind 1 covers the empty string, the nested array, the missing member and the null name alike,
  // so a caller cannot tell these apart.
  runWith("$_BatchWizard['pages'] = 3; $_BatchWizard['title'] = 'Home'; $_BatchWizard['ratio'] = 0.5; "
          "$_BatchWizard['empty'] = ''; $_BatchWizard['list'] = array(1);");
  QNBEngineVariable v = query(u"pages");
  EXPECT_EQ(v.kind, 3);
  EXPECT_EQ(v.integer, 3);
  v = query(u"title");
  ASSERT_EQ(v.kind, 2);
  // The text is built from pointer and length, without relying on a terminator.
  EXPECT_EQ(std::u16string(v.text, static_cast<size_t>(v.length)), u"Home");
  v = query(u"ratio");
  EXPECT_EQ(v.kind, 4);
  EXPECT_FLOAT_EQ(v.real, 0.5f);
  for (const char16_t *name : {u"empty", u"list", u"missing"}) EXPECT_EQ(query(name).kind, 1);
  EXPECT_EQ(query(nullptr).kind, 1);
  // The array found by the first query is the one later queries read.
  EXPECT_EQ(query(u"pages").integer, 3);
}

TEST_F(BatchWizardVariable, NoArrayGivesKindZero) {
  runWith("$_BatchWizard = 'plain';");
  // Kind 0 means there is no such array at all, unlike kind 1 for a member without a usable value.
  for (const char16_t *name : {u"pages", u"plain"}) EXPECT_EQ(query(name).kind, 0);
  runWith("$other['pages'] = 3;");
  EXPECT_EQ(query(u"pages").kind, 0);
}

TEST_F(BatchWizardVariable, OnlyResultHandlesAnswer) {
  runWith("$_BatchWizard['pages'] = 3;");
  QNBEngineVariable variable{9, nullptr, 0, 0, 0.0f};
  // The refused call must still overwrite the 9 with 0.
  EXPECT_EQ(api.batchWizard(configuration, u"pages", &variable), -1);
  EXPECT_EQ(variable.kind, 0);
  dialogs.take();
}

} // namespace
