// The Qt application of a view test program, made once before the first test (after the shared main has pointed
// HOME, the XDG folders and TMPDIR at private ones). Qt's offscreen platform unless one is named (tools/screenshots
// names xcb under Xvfb).
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public testing::Environment {
public:
  void SetUp() override {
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
