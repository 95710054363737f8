// The areas the engine library registers when it starts: every area that is not registered must be one that the
// README names as not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "library_host.h"
#include "platform/text.h"

namespace {

// The README's list of what the system does not do yet.
std::string notYetSection() {
  std::ifstream file(BRD_README);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  const size_t start = all.find("## What it does not do yet");
  if (start == std::string::npos) return {};
  const size_t end = all.find("\n## ", start + 1);
  return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The words by which the README names an area that is not built.
struct NotBuilt {
  const char16_t *area;
  const char *words;
};
constexpr NotBuilt readmeNames[] = {
    {u"httpHeaders", "The HTTP header checker and the HTTP link checks are not built"},
    {u"external", "The external checkers"},
};

TEST(RegisteredAreas, EveryAbsentAreaIsOneTheReadmeNamesAsNotBuilt) {
  const std::string section = notYetSection();
  ASSERT_FALSE(section.empty()) << "README.md has no \"What it does not do yet\"";
  const apitest::RegisteredAreas areas = apitest::libraryRegisteredAreas();
  ASSERT_FALSE(areas.built.empty());
  for (const std::u16string &absent : areas.absent) {
    SCOPED_TRACE(u16::toUtf8(absent));
    const auto named = std::find_if(std::begin(readmeNames), std::end(readmeNames),
                                    [&](const NotBuilt &entry) { return absent == entry.area; });
    ASSERT_NE(named, std::end(readmeNames)) << "an area that is not registered, and that the README does not name";
    EXPECT_NE(section.find(named->words), std::string::npos) << "the README does not say: " << named->words;
  }
  // The areas that are built are registered.
  for (const char16_t *built : {u"validation", u"messages", u"structure", u"css", u"linkChecks", u"tools", u"markup",
                                u"styleSheets", u"httpHeaders", u"links",
                                u"interpreterEngine", u"documentServices", u"builtinChecks"})
    EXPECT_NE(std::find(areas.built.begin(), areas.built.end(), built), areas.built.end()) << u16::toUtf8(built);
}

} // namespace
