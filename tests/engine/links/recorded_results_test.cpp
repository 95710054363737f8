// What validations read of the link checker's results, with the default configuration: the pixel size of a local
// image recorded by a link-check job, and the judgement of a data: URL in a style sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/run_host.h"
#include "support/test_env.h"
#include "test_images.h"

namespace {

using testimages::pngBytes;

using runhost::Shown;

class RecordedResults : public runhost::RunHost {
protected:
  void SetUp() override {
    RunHost::SetUp();
    loadConfigurationFile(BRD_DEFAULT_CONFIGURATION);
    ASSERT_EQ(api.setInteger3(16001, 0), 0);
    dialogs.take();
  }
  void TearDown() override {
    if (result >= 0) api.freeHandle(result, 0);
    api.setInteger3(16001, 0);
    RunHost::TearDown();
  }
  // Validates the file at path (name given: the document's lines, its address the name).
  std::vector<Shown> validate(const std::string &path, const std::u16string &name = {},
                              const std::vector<std::u16string> &lines = {}) {
    const int64_t run = api.getNewHandle(2);
    if (name.empty()) {
      api.setString(run, 8000, u16::fromUtf8(path).c_str());
      api.setInteger(run, 5000, 1);
    } else {
      api.setString(run, 8000, name.c_str());
      for (const std::u16string &line : lines) api.setString(run, 8002, line.c_str());
    }
    api.setInteger(run, 5001, 6);
    result = api.runJob(0, configuration, run, 0);
    EXPECT_GE(result, 0);
    return result >= 0 ? messages(result) : std::vector<Shown>{};
  }
  static bool anyHolds(const std::vector<Shown> &shown, std::u16string_view part) {
    for (const Shown &s : shown)
      if (s.text.find(part) != std::u16string::npos) return true;
    return false;
  }
  int64_t result = -1;
};

TEST_F(RecordedResults, ALocalImageCheckedBeforeTheValidationGivesItsSize) {
  const std::string folder = testenv::freshDir("recorded_image_size");
  testenv::writeFile(folder + "/a.png", pngBytes(100, 60));
  ASSERT_EQ(api.setFlag(configuration, 1007, 117, 1), 0); // image dimension checks
  const std::u16string image = u16::fromUtf8("file://" + folder + "/a.png");
  ASSERT_EQ(api.setString3(17002, image.c_str()), 0);
  const int64_t linkJob = api.getNewHandle(2);
  api.setInteger(linkJob, 5001, 7);
  ASSERT_EQ(api.runJob(0, configuration, linkJob, 1), 0);
  api.getInteger3EZ(16007);
  ASSERT_EQ(api.getInteger5EZW(25000, image.c_str()), 22);
  // The page is given by its file: address, against which its image's address is resolved.
  const std::vector<Shown> shown =
      validate({}, u16::fromUtf8("file://" + folder + "/page.html"),
               {u"<!DOCTYPE html>", u"<html lang=\"en\"><head><title>Sizes</title></head><body>",
                u"<p><img src=\"a.png\" alt=\"A picture\" width=\"100\" height=\"50\"></p>", u"</body></html>"});
  EXPECT_TRUE(anyHolds(shown, u"the actual image height is \"60\"")) << testing::PrintToString(shown);
}

TEST_F(RecordedResults, ADataUrlWithAMisspelledCharsetInAStyleSheet) {
  const std::string folder = testenv::freshDir("data_url_style_sheet");
  testenv::writeFile(folder + "/style.css", "p { background-image: url(\"data:text/plain;charset=utf8,abc\"); }\n");
  const std::vector<Shown> shown = validate(folder + "/style.css");
  EXPECT_TRUE(anyHolds(shown, u"Details: Use \"utf-8\" instead of \"utf8\".")) << testing::PrintToString(shown);
}

} // namespace
