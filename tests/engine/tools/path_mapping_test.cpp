// Path mapping through the library: the document's links resolved against its name and mapped through the link
// checker's path map.
#include <gtest/gtest.h>

#include "tool_run.h"

namespace toolrun {
namespace {

class PathMapping : public ToolRun {
protected:
  // Maps the test's folder to the web address through the path-map file of the configuration.
  void mapFolder() {
    // The path map is that of the link checker's configuration: the default configuration of the engine.
    api.freeHandle(configuration, 0);
    configuration = api.getNewHandle(0x1);
    ASSERT_GE(configuration, 0);
    ASSERT_EQ(api.setString(configuration, 7010, u16::fromUtf8(BRD_DEFAULT_CONFIGURATION).c_str()), 0);
    const std::string pathMap = u16::toUtf8(api.getString(configuration, 7073));
    testenv::writeFile(pathMap, "<linkcheckercfg><pathmapcfgset><pathmapcfg basebeginswith=\"" + folder +
                                    "/\" mapto=\"http://www.example.com/site/\"/></pathmapcfgset></linkcheckercfg>");
    // A load of the configuration brings its path-map file along.
    ASSERT_EQ(api.configuration(0, configuration, 0x2000), 1);
  }
};

TEST_F(PathMapping, LinksBecomeTheirMappedAddresses) {
  mapFolder();
  const int64_t result = runFile("<img src=a.png alt=x><a\r\nhref=\r\n'b/c.html'>x</a>\r\n"
                                 "<p style=\"background: url( d.png )\">\r\n",
                                 16);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), "<img src=\"http://www.example.com/site/a.png\" alt=x><a\r\nhref=\r\n"
                      "'http://www.example.com/site/b/c.html'>x</a>\r\n"
                      "<p style=\"background: url( http://www.example.com/site/d.png )\">\r\n");
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(PathMapping, WithoutAPathMapRowTheDocumentIsCopied) {
  const int64_t result = runFile("<img src=a.png>\r\n", 16);
  ASSERT_GE(result, 0);
  EXPECT_EQ(output(), "<img src=a.png>\r\n");
}

} // namespace
} // namespace toolrun
