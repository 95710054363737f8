// The Qt application of a view test program, made once before the first test (after the shared main has pointed
// HOME, the XDG folders and TMPDIR at private ones). Qt's offscreen platform unless one is named (tools/screenshots
// names xcb under Xvfb). The fonts are the tests' own: a font configuration of their own (FONTCONFIG_FILE, which
// the programs the tests start inherit) knows only the DejaVu fonts that tools/install-deps installs
// (fonts-dejavu-core), whatever other fonts the machine has, and names them for the generic families.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_env.h"

namespace {

void useTheTestsFonts() {
  const std::string file = testenv::root() + "/fonts.conf";
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                     "  <dir>" BRD_TEST_FONT_DIR "</dir>\n  <cachedir>" +
                     testenv::freshDir("fontconfig-cache") + "</cachedir>\n";
  static constexpr const char *generics[][2] = {
      {"monospace", "DejaVu Sans Mono"}, {"sans-serif", "DejaVu Sans"}, {"serif", "DejaVu Serif"}};
  for (const auto &[generic, family] : generics)
    text += std::string("  <alias binding=\"same\"><family>") + generic + "</family><prefer><family>" + family +
            "</family></prefer></alias>\n";
  text += "</fontconfig>\n";
  testenv::writeFile(file, text);
  setenv("FONTCONFIG_FILE", file.c_str(), 1);
}

class QtApplicationEnvironment : public testing::Environment {
public:
  void SetUp() override {
    useTheTestsFonts();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "view_tests";
    static char *argv[] = {name, nullptr};
    application_ = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete application_;
    application_ = nullptr;
  }

private:
  QApplication *application_ = nullptr;
};

testing::Environment *const qtEnvironment = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
