// The areas the engine library registers when it starts, held against what the README says: each area is built in a
// folder that the README's layout names, and an area is absent exactly when the README's list of what the system
// does not do yet says that it is not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "library_host.h"
#include "platform/text.h"

namespace {

std::string readme() {
  std::ifstream file(BRD_README);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The README's list of what the system does not do yet.
std::string notYetSection(const std::string &all) {
  const size_t start = all.find("## What it does not do yet");
  if (start == std::string::npos) return {};
  const size_t end = all.find("\n## ", start + 1);
  return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The sentences of the section that say something is not built, with their line breaks as spaces.
std::vector<std::string> notBuiltSentences(const std::string &section) {
  std::string flat = section;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  std::vector<std::string> sentences;
  size_t start = 0;
  while (start < flat.size()) {
    size_t end = flat.find(". ", start);
    if (end == std::string::npos) end = flat.size();
    const std::string sentence = flat.substr(start, end - start);
    if (sentence.find("not built") != std::string::npos) sentences.push_back(sentence);
    start = end + 2;
  }
  return sentences;
}

// Every area the library may register: the folder of src/engine that builds it, as the README's layout links it,
// and the words by which a README sentence would name the area as not built.
struct Area {
  const char16_t *id;
  const char *folder;
  const char *words;
};
constexpr Area areas[] = {
    {u"validation", "core", "validation engine"},
    {u"messages", "core", "message list"},
    {u"structure", "core", "document structure"},
    {u"interpreterEngine", "core", "engine's interpreter"},
    {u"markup", "markup", "markup checker"},
    {u"documentServices", "document", "document builtins"},
    {u"builtinChecks", "checks", "built-in checks"},
    {u"css", "css", "CSS reference"},
    {u"styleSheets", "css", "style sheet checker"},
    {u"linkChecks", "links", "link checker"},
    {u"httpHeaders", "links", "HTTP header checker"},
    {u"links", "links", "link lists"},
    {u"tools", "tools", "document tools"},
    {u"external", "tools", "external checkers"},
    {u"dialogs", "dialogs", "window models"},
};

TEST(RegisteredAreas, EveryAreaIsBuiltUnlessTheReadmeSaysItIsNot) {
  const std::string all = readme();
  const std::string section = notYetSection(all);
  ASSERT_FALSE(section.empty()) << "README.md has no \"What it does not do yet\"";
  const std::vector<std::string> sentences = notBuiltSentences(section);
  const apitest::RegisteredAreas registered = apitest::libraryRegisteredAreas();
  ASSERT_FALSE(registered.built.empty());
  // The library registers no area that this test does not know.
  for (const auto *list : {&registered.built, &registered.absent})
    for (const std::u16string &id : *list)
      EXPECT_TRUE(std::any_of(std::begin(areas), std::end(areas), [&](const Area &area) { return id == area.id; }))
          << "an area this test does not know: " << u16::toUtf8(id);
  for (const Area &area : areas) {
    SCOPED_TRACE(u16::toUtf8(area.id));
    const std::string link = std::string("[`") + area.folder + "`](src/engine/" + area.folder + "/README.md)";
    EXPECT_NE(all.find(link), std::string::npos) << "the README's layout does not name " << link;
    const bool built = std::find(registered.built.begin(), registered.built.end(), area.id) != registered.built.end();
    const bool absent =
        std::find(registered.absent.begin(), registered.absent.end(), area.id) != registered.absent.end();
    EXPECT_NE(built, absent) << "the library registers the area neither as built nor as absent";
    const auto named = std::find_if(sentences.begin(), sentences.end(), [&](const std::string &sentence) {
      return sentence.find(area.words) != std::string::npos;
    });
    if (absent) { EXPECT_NE(named, sentences.end()) << "an absent area that the README does not name: " << area.words; }
    if (built) { EXPECT_EQ(named, sentences.end()) << "the README calls a built area not built: " << *named; }
  }
}

TEST(RegisteredAreas, TheReadmeSentencesReadAsTheTestReadsThem) {
  // What the section says now: the sentences of what is not built are found, and none names an engine area.
  const std::vector<std::string> sentences = notBuiltSentences(notYetSection(readme()));
  for (const char *said : {"record that they are not built yet"})
    EXPECT_TRUE(std::any_of(sentences.begin(), sentences.end(),
                            [&](const std::string &sentence) { return sentence.find(said) != std::string::npos; }))
        << "the README no longer says: " << said;
}

} // namespace
