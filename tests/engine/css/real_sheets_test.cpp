// Published style sheets checked whole through the engine library with the default configuration: the only error of
// each is the deprecated "color-adjust" property, where the sheet has it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"
#include "platform/text.h"

namespace {

using markuptest::Msg;

class RealSheets : public csstest::CssCheck {
protected:
  std::vector<Msg> sheetFile(const std::string &name) {
    // The whole sheet is read: the limits of errors and warnings are at their highest.
    api.setInteger(configuration, 4001, 9999);
    api.setInteger(configuration, 4002, 9999);
    // A style sheet document read from its file, as a host gives one.
    const std::u16string path = u16::fromUtf8(std::string(BRD_TEST_DATA) + "/sheets/" + name);
    return check(u"", [&](int64_t job) {
      api.setInteger(job, 5001, 10);
      api.setInteger(job, 5000, 1);
      api.setString(job, 8000, path.c_str());
    });
  }
};

TEST_F(RealSheets, NoErrorButTheDeprecatedColorAdjust) {
  struct Case {
    const char *file;
    size_t colorAdjust; // errors about "color-adjust"
  };
  const Case cases[] = {
      {"bootstrap.css", 1},
      {"bootstrap.min.css", 1},
      {"fontawesome-all.css", 0},
  };
  for (const Case &c : cases) {
    const auto messages = sheetFile(c.file);
    std::vector<Msg> errors;
    for (const Msg &m : messages)
      if (m.type == 1) errors.push_back(m);
    const auto colorAdjust = markuptest::containing(errors, u"The \"color-adjust\" property");
    EXPECT_EQ(colorAdjust.size(), c.colorAdjust) << c.file << "\n" << markuptest::describe(errors);
    EXPECT_EQ(errors.size(), colorAdjust.size()) << c.file << "\n" << markuptest::describe(errors);
  }
}

} // namespace
