// spell::Dictionary: the answers it remembers are the checker's answers, also after its memory starts again; a
// dictionary given how to open its checker opens it on the first question, once; answers saved between processes
// and prepared by the build. spell::DictionaryShelf over a folder of dictionary files.
#include "platform/spell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/test_env.h"

namespace {

// A checker that knows the words beginning with 'k' (exact case) and counts the questions it was asked.
class CountingChecker : public spell::Checker {
public:
  explicit CountingChecker(int &asked) : asked_(asked) {}
  bool check(std::u16string_view word) override {
    ++asked_;
    return !word.empty() && word.front() == u'k';
  }
  std::vector<std::u16string> suggest(std::u16string_view) override { return {}; }
  bool addUserWord(std::u16string_view) override { return false; }
  int64_t userWordIndex(std::u16string_view) const override { return -1; }
  bool removeUserWord(int64_t) override { return false; }
  const std::vector<std::u16string> &userWords() const override { return words_; }

private:
  int &asked_;
  std::vector<std::u16string> words_;
};

TEST(SpellDictionary, RepeatedWordsAreAnsweredFromMemoryWithTheCheckersAnswer) {
  int asked = 0;
  spell::Dictionary dictionary(std::make_unique<CountingChecker>(asked));
  struct Case {
    std::u16string word;
    bool known;
  };
  const Case cases[] = {{u"known", true}, {u"other", false}, {u"Known", false}, {u"k", true}, {u"", false}};
  for (int round = 0; round < 3; ++round) {
    for (const Case &c : cases) EXPECT_EQ(dictionary.knows(c.word), c.known) << std::string(c.word.begin(), c.word.end());
  }
  EXPECT_EQ(asked, static_cast<int>(std::size(cases))); // each word asked once, exact case apart
}

// Words of 1 to 9 units, around the steps of four units the memory's hash takes, each beside words that differ from
// it in its first or last unit only: every word is asked once and answered as the checker answered it.
TEST(SpellDictionary, WordsAroundTheHashStepsAreEachRememberedApart) {
  int asked = 0;
  spell::Dictionary dictionary(std::make_unique<CountingChecker>(asked));
  std::vector<std::u16string> words;
  for (size_t length = 1; length <= 9; ++length) {
    const std::u16string base(length, u'k');
    words.push_back(base);
    words.push_back(u"x" + base.substr(1));
    words.push_back(base.substr(0, length - 1) + u"\u00e9");
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::u16string &word : words)
      EXPECT_EQ(dictionary.knows(word), word.front() == u'k') << word.size() << " " << (word.front() == u'x');
  }
  EXPECT_EQ(asked, static_cast<int>(words.size())); // 27 texts, each asked once
}

TEST(SpellDictionary, AnswersStayRightWhenTheMemoryIsFull) {
  int asked = 0;
  spell::Dictionary dictionary(std::make_unique<CountingChecker>(asked));
  const size_t words = spell::Dictionary::answerLimit + 10;
  for (size_t i = 0; i < words; ++i) {
    const std::u16string word = (i % 2 ? u"k" : u"x") + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                                std::u16string(1, static_cast<char16_t>(0x100 + i / 10));
    ASSERT_EQ(dictionary.knows(word), i % 2 == 1) << i;
  }
  EXPECT_EQ(asked, static_cast<int>(words));
  EXPECT_TRUE(dictionary.knows(u"k0\u0100"));
  EXPECT_FALSE(dictionary.knows(u"x0\u0100"));
}

TEST(SpellDictionary, AnOpenedOnDemandCheckerIsMadeOnTheFirstQuestionOnly) {
  int asked = 0;
  int opened = 0;
  spell::Dictionary dictionary([&]() -> std::unique_ptr<spell::Checker> {
    ++opened;
    return std::make_unique<CountingChecker>(asked);
  });
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(dictionary.knows(u"known"));
  EXPECT_FALSE(dictionary.knows(u"other"));
  EXPECT_TRUE(dictionary.knows(std::u16string(UINT16_MAX + 1, u'k'))); // too long to remember: asked directly
  EXPECT_TRUE(dictionary.knows(u"known"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(asked, 3);
}

TEST(SpellDictionary, ACheckerThatCannotBeOpenedKnowsNoWord) {
  int opened = 0;
  spell::Dictionary dictionary([&]() -> std::unique_ptr<spell::Checker> {
    ++opened;
    return nullptr;
  });
  EXPECT_FALSE(dictionary.knows(u"known"));
  EXPECT_FALSE(dictionary.knows(std::u16string(UINT16_MAX + 1, u'k')));
  EXPECT_FALSE(dictionary.knows(u"known"));
  EXPECT_EQ(opened, 1);
}

// The shelf finds a dictionary by its files' names in the first folder that holds both, and its answers are the
// dictionary files' answers; a name no folder holds gives none, every time.
TEST(SpellDictionaryShelf, FindsByFileNameAndAnswersFromTheFiles) {
  const std::string first = testenv::freshDir("shelf-first");
  const std::string second = testenv::freshDir("shelf-second");
  std::ofstream(first + "/only.aff") << "SET UTF-8\n";     // no .dic beside it: not this folder's
  std::ofstream(second + "/only.aff") << "SET UTF-8\n";
  std::ofstream(second + "/only.dic") << "2\nbrindle\nquokka\n";
  spell::DictionaryShelf shelf({u16::fromUtf8(first), u16::fromUtf8(second)});
  const std::shared_ptr<spell::Dictionary> found = shelf.find(u"only.adm");
  ASSERT_TRUE(found);
  EXPECT_EQ(shelf.find(u"only"), found); // the same base name: the dictionary already opened
  EXPECT_TRUE(found->knows(u"quokka"));
  EXPECT_TRUE(found->knows(u"brindle"));
  EXPECT_FALSE(found->knows(u"wombat"));
  EXPECT_FALSE(shelf.find(u"missing.adm"));
  EXPECT_FALSE(shelf.find(u"missing.adm"));
  EXPECT_FALSE(shelf.find(u"../only"));
}

} // namespace

namespace {

// A word and whether the counting checker knows it.
struct AnswerCase {
  std::u16string word;
  bool known;
};

const std::vector<AnswerCase> &answerCases() {
  static const std::vector<AnswerCase> cases = {
      {u"known", true},  {u"Known", false}, {u"KNOWN", false}, {u"other", false}, {u"k", true},
      {u"", false},      {u"k\u00e9", true}, {u"x\U0001F600", false}, {std::u16string(300, u'k'), true}};
  return cases;
}

// A dictionary over the counting checker that keeps its answers in file, depending on source; opened counts the
// checkers made.
// With prepared, the prepared answers of that file too.
std::unique_ptr<spell::Dictionary> savingDictionary(const std::string &file, const std::string &source, int &opened,
                                                    int &asked, const std::string &prepared = {}) {
  return std::make_unique<spell::Dictionary>(
      [&opened, &asked]() -> std::unique_ptr<spell::Checker> {
        ++opened;
        return std::make_unique<CountingChecker>(asked);
      },
      spell::SavedAnswers{u16::fromUtf8(file), {u16::fromUtf8(source)}, u16::fromUtf8(prepared)});
}

void expectAnswers(spell::Dictionary &dictionary) {
  for (const AnswerCase &c : answerCases())
    EXPECT_EQ(dictionary.knows(c.word), c.known) << std::string(c.word.begin(), c.word.end());
}

} // namespace

// Answers saved by one dictionary are given by the next one over the same source without opening its checker; a
// word none of them holds opens it, and its answer is saved too.
TEST(SpellSavedAnswers, AnswersOfAnEarlierDictionaryAreGivenWithoutTheChecker) {
  const std::string folder = testenv::freshDir("saved-answers");
  const std::string source = folder + "/words.dic";
  const std::string file = folder + "/cache/words.answers";
  testenv::writeFile(source, "the dictionary's words\n");
  int opened = 0, asked = 0;
  {
    auto first = savingDictionary(file, source, opened, asked);
    expectAnswers(*first);
    EXPECT_EQ(opened, 1);
  }
  ASSERT_FALSE(testenv::readFile(file).empty());
  // A hard link changes the file's change time, not the file.
  std::filesystem::create_hard_link(source, folder + "/linked.dic");
  {
    auto second = savingDictionary(file, source, opened, asked);
    expectAnswers(*second);
    EXPECT_FALSE(second->checkerOpened());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(second->knows(u"kangaroo")); // not saved: the checker is opened for it
    EXPECT_EQ(opened, 2);
  }
  auto third = savingDictionary(file, source, opened, asked);
  EXPECT_TRUE(third->knows(u"kangaroo"));
  EXPECT_FALSE(third->knows(u"wombat"));
  expectAnswers(*third);
  EXPECT_EQ(opened, 3); // wombat
}

// Dictionaries of processes that run side by side read the same saved answers and save theirs at about the same
// time: each save keeps the answers saved since it read the file, so the next dictionary has the words of both.
TEST(SpellSavedAnswers, DictionariesSideBySideKeepEachOthersAnswers) {
  const std::string folder = testenv::freshDir("saved-answers-side-by-side");
  const std::string source = folder + "/words.dic";
  const std::string file = folder + "/cache/words.answers";
  testenv::writeFile(source, "the dictionary's words\n");
  int opened = 0, asked = 0;
  {
    auto first = savingDictionary(file, source, opened, asked);
    auto second = savingDictionary(file, source, opened, asked);
    EXPECT_TRUE(first->knows(u"koala"));
    EXPECT_FALSE(second->knows(u"wombat"));
    EXPECT_TRUE(first->knows(u"kea"));
    first->saveAnswers();
    second->saveAnswers(); // read before the first saved
  }
  EXPECT_EQ(opened, 2);
  {
    auto next = savingDictionary(file, source, opened, asked);
    EXPECT_TRUE(next->knows(u"koala"));
    EXPECT_FALSE(next->knows(u"wombat"));
    EXPECT_TRUE(next->knows(u"kea"));
    EXPECT_FALSE(next->checkerOpened());
  }
}

// A source that changed (same size, other bytes), a damaged file (a unit changed, cut short, extended, another
// layout) and a missing source: the saved answers are not used, the checker answers, and the file is made again.
TEST(SpellSavedAnswers, StaleOrDamagedAnswersAreIgnoredAndMadeAgain) {
  const std::string folder = testenv::freshDir("saved-answers-damaged");
  const std::string source = folder + "/words.dic";
  const std::string file = folder + "/words.answers";
  testenv::writeFile(source, "first version\n");
  int opened = 0, asked = 0;
  savingDictionary(file, source, opened, asked)->knows(u"known"); // made and saved
  const std::string saved = testenv::readFile(file);
  ASSERT_FALSE(saved.empty());
  // Whether a dictionary made now answers "known" from the saved answers.
  const auto usedSaved = [&]() {
    auto dictionary = savingDictionary(file, source, opened, asked);
    EXPECT_TRUE(dictionary->knows(u"known"));
    return !dictionary->checkerOpened();
  };
  EXPECT_TRUE(usedSaved());

  struct Damage {
    const char *what;
    std::string bytes;
  };
  std::string flipped = saved;
  flipped[flipped.size() - 1] ^= 0x20;
  std::string otherKey = saved;
  otherKey[9] ^= 1;
  const std::vector<Damage> damages = {{"a unit changed", flipped},
                                       {"cut short", saved.substr(0, saved.size() - 3)},
                                       {"extended", saved + "xx"},
                                       {"another key", otherKey},
                                       {"only the header", saved.substr(0, 12)},
                                       {"empty", ""}};
  for (const Damage &damage : damages) {
    testenv::writeFile(file, damage.bytes);
    const int before = opened;
    {
      auto dictionary = savingDictionary(file, source, opened, asked);
      EXPECT_TRUE(dictionary->knows(u"known")) << damage.what;
      EXPECT_EQ(opened, before + 1) << damage.what;
    }
    EXPECT_TRUE(usedSaved()) << damage.what << ": made again";
  }

  testenv::writeFile(source, "other version\n"); // the same size
  {
    const int before = opened;
    auto dictionary = savingDictionary(file, source, opened, asked);
    EXPECT_TRUE(dictionary->knows(u"known"));
    EXPECT_EQ(opened, before + 1) << "a changed source";
  }
  EXPECT_TRUE(usedSaved()) << "made again for the changed source";

  std::remove(source.c_str());
  const int before = opened;
  {
    auto dictionary = savingDictionary(file, source, opened, asked);
    EXPECT_TRUE(dictionary->knows(u"known"));
    EXPECT_EQ(opened, before + 1) << "a missing source";
  }
}

// A checker that cannot be opened leaves no saved answers: "no word known" is not the dictionary's answer.
TEST(SpellSavedAnswers, NoAnswersAreSavedWhenTheCheckerCannotBeOpened) {
  const std::string folder = testenv::freshDir("saved-answers-unopened");
  const std::string source = folder + "/words.dic";
  const std::string file = folder + "/words.answers";
  testenv::writeFile(source, "words\n");
  {
    spell::Dictionary dictionary([]() -> std::unique_ptr<spell::Checker> { return nullptr; },
                                 spell::SavedAnswers{u16::fromUtf8(file), {u16::fromUtf8(source)}, {}});
    EXPECT_FALSE(dictionary.knows(u"known"));
  }
  std::ifstream saved(file);
  EXPECT_FALSE(saved.good());
}

// Through the shelf with real dictionary files: the answers kept in the user's cache folder are the dictionary's
// (correct and misspelt words, case variants, an apostrophe, affixes, non-ASCII), a second shelf gives them without
// loading the dictionary, and the file lies below XDG_CACHE_HOME.
TEST(SpellSavedAnswers, TheShelfKeepsTheDictionaryAnswersInTheCacheFolder) {
  const std::string folder = testenv::freshDir("saved-answers-shelf");
  testenv::writeFile(folder + "/tiny.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n"
                                           "SFX S Y 1\nSFX S 0 s [^sxzhy]\n");
  testenv::writeFile(folder + "/tiny.dic", "5\nbrindle/S\nParis\nNASA\ndon't\nna\u00efve\n");
  const std::vector<std::u16string> words = {u"brindle", u"brindles", u"Brindle", u"BRINDLE", u"brindel",
                                             u"paris",   u"Paris",    u"PARIS",   u"NASA",    u"Nasa",
                                             u"don't",   u"dont",     u"na\u00efve", u"naive", u"x"};
  std::unique_ptr<spell::Checker> plain = spell::Checker::open(u"tiny", u"", u16::fromUtf8(folder));
  ASSERT_TRUE(plain);
  std::vector<bool> expected;
  for (const std::u16string &word : words) expected.push_back(plain->check(word));
  EXPECT_TRUE(expected[0] && expected[1] && !expected[4] && !expected[5] && expected[6]); // the checker's own view

  for (int round = 0; round < 2; ++round) {
    spell::DictionaryShelf shelf({u16::fromUtf8(folder)});
    const std::shared_ptr<spell::Dictionary> found = shelf.find(u"tiny");
    ASSERT_TRUE(found);
    for (size_t i = 0; i < words.size(); ++i)
      EXPECT_EQ(found->knows(words[i]), expected[i]) << "round " << round << ", word " << i;
    EXPECT_EQ(found->checkerOpened(), round == 0) << round;
  }
  const std::u16string file = spell::savedAnswersFile(u16::fromUtf8(folder), u"tiny");
  EXPECT_EQ(u16::toUtf8(file).rfind(std::string(std::getenv("XDG_CACHE_HOME")) + "/tarnwick-works/spelling/tiny-", 0),
            0u)
      << u16::toUtf8(file);
  EXPECT_FALSE(testenv::readFile(u16::toUtf8(file)).empty());
}

namespace {

// The answer cases as prepared answers: the counting checker's answers, or their opposites when inverted (answers
// that show whether a dictionary gave them from the prepared file).
std::vector<spell::PreparedAnswer> preparedCases(bool inverted) {
  std::vector<spell::PreparedAnswer> answers;
  for (const AnswerCase &c : answerCases()) answers.push_back({c.word, c.known != inverted});
  return answers;
}

// The files of a prepared answers case in a fresh folder: a source with its text, the saved answers' file (not
// made) and the prepared answers' file, holding the answer cases (inverted or not).
struct PreparedFiles {
  PreparedFiles(const std::string &tag, const std::string &text, bool inverted)
      : folder(testenv::freshDir(tag)), source(folder + "/words.dic"), file(folder + "/cache/words.answers"),
        prepared(folder + "/words.prepared") {
    testenv::writeFile(source, text);
    written = spell::writePreparedAnswers({u16::fromUtf8(source)}, preparedCases(inverted), u16::fromUtf8(prepared));
  }
  std::string folder, source, file, prepared;
  bool written = false;
};

} // namespace

// Prepared answers are given without opening the checker; a word they leave out (one too long for them, one not
// prepared) opens it. What the checker answered is saved with the prepared answers the run gave, so a later
// dictionary without them gives both without the checker.
TEST(SpellPreparedAnswers, AreGivenBeforeTheCheckerIsOpened) {
  const PreparedFiles files("prepared-answers", "the dictionary's words\n", false);
  ASSERT_TRUE(files.written);
  const std::string &source = files.source, &file = files.file, &prepared = files.prepared;
  int opened = 0, asked = 0;
  {
    auto dictionary = savingDictionary(file, source, opened, asked, prepared);
    for (const AnswerCase &c : answerCases())
      if (c.word.size() < 256) {
        EXPECT_EQ(dictionary->knows(c.word), c.known) << u16::toUtf8(c.word);
      }
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(dictionary->knows(std::u16string(300, u'k'))); // longer than a prepared word may be
    EXPECT_TRUE(dictionary->knows(u"kangaroo"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(asked, 2);
  }
  auto later = savingDictionary(file, source, opened, asked);
  expectAnswers(*later);
  EXPECT_TRUE(later->knows(u"kangaroo"));
  EXPECT_FALSE(later->checkerOpened());
}

// Words of every length a prepared file holds are read back with their answers, among many others (so that words
// share runs of slots): those short enough to sit in their slot and longer ones kept apart; a word that differs from
// a held one only in its last unit is not held, and a long word whose kept units were damaged is no longer found.
TEST(SpellPreparedAnswers, WordsOfEveryLengthAreReadBack) {
  const std::string folder = testenv::freshDir("prepared-answers-lengths");
  const std::string source = folder + "/words.dic", file = folder + "/cache/words.answers";
  const std::string prepared = folder + "/words.prepared";
  testenv::writeFile(source, "words\n");
  std::vector<spell::PreparedAnswer> answers;
  for (int i = 0; i < 5000; ++i) answers.push_back({u"w" + u16::fromUtf8(std::to_string(i)), true});
  std::vector<std::u16string> words;
  for (const size_t length : {size_t(1), size_t(11), size_t(12), size_t(13), size_t(40), size_t(255)}) {
    std::u16string word(length, u'k');
    word.back() = u'q';
    words.push_back(word);
    answers.push_back({word, false}); // the counting checker knows every word beginning with 'k'
  }
  ASSERT_TRUE(spell::writePreparedAnswers({u16::fromUtf8(source)}, answers, u16::fromUtf8(prepared)));
  int opened = 0, asked = 0;
  {
    auto dictionary = savingDictionary(file, source, opened, asked, prepared);
    for (const std::u16string &word : words) EXPECT_FALSE(dictionary->knows(word)) << word.size();
    for (int i = 0; i < 5000; i += 499) EXPECT_TRUE(dictionary->knows(u"w" + u16::fromUtf8(std::to_string(i))));
    EXPECT_EQ(opened, 0);
    std::u16string other = words.back();
    other.back() = u'k';
    EXPECT_TRUE(dictionary->knows(other));
    EXPECT_EQ(opened, 1);
  }
  // The long words' units come last in the file: the 255-unit word's are its last 510 bytes.
  std::string bytes = testenv::readFile(prepared);
  bytes[bytes.size() - 4] ^= 1;
  testenv::writeFile(prepared, bytes);
  std::remove(file.c_str());
  auto damaged = savingDictionary(file, source, opened, asked, prepared);
  EXPECT_TRUE(damaged->knows(words.back()));
  EXPECT_TRUE(damaged->checkerOpened());
}

// Prepared answers for files that changed since (same size, other bytes) or that are damaged (in their header, cut
// short, extended, a record's answer changed, another layout) are not given: the checker answers. The prepared
// answers here are the opposite of the checker's, so that a dictionary that gave one shows it.
TEST(SpellPreparedAnswers, StaleOrDamagedPreparedAnswersAreIgnored) {
  const PreparedFiles files("prepared-answers-damaged", "first version\n", true);
  ASSERT_TRUE(files.written);
  const std::string &source = files.source, &file = files.file, &prepared = files.prepared;
  const std::string intact = testenv::readFile(prepared);
  int opened = 0, asked = 0;
  // Whether a dictionary made now (with no saved answers) gives "known" from the prepared answers; the checker's
  // answer otherwise.
  const auto usedPrepared = [&](const char *what) {
    std::remove(file.c_str());
    auto dictionary = savingDictionary(file, source, opened, asked, prepared);
    const bool known = dictionary->knows(u"known");
    EXPECT_EQ(known, dictionary->checkerOpened()) << what; // the prepared answer is the checker's opposite
    return !dictionary->checkerOpened();
  };
  EXPECT_TRUE(usedPrepared("intact"));

  // Where the record of "known" begins: its units follow its check, length, answer and two zero bytes.
  const std::u16string known = u"known";
  const size_t units = intact.find(std::string(reinterpret_cast<const char *>(known.data()), known.size() * 2));
  ASSERT_NE(units, std::string::npos);
  struct Damage {
    const char *what;
    std::string bytes;
  };
  const auto changed = [&intact](size_t at) {
    std::string bytes = intact;
    bytes[at] ^= 1;
    return bytes;
  };
  const std::vector<Damage> damages = {{"another layout", changed(7)},
                                       {"another key", changed(9)},
                                       {"another slot count", changed(16)},
                                       {"another word count", changed(24)},
                                       {"the header's check", changed(33)},
                                       {"the record's answer", changed(units - 3)},
                                       {"the record's check", changed(units - 8)},
                                       {"cut short", intact.substr(0, intact.size() - 2)},
                                       {"extended", intact + "xx"},
                                       {"only the header", intact.substr(0, 40)},
                                       {"empty", ""}};
  for (const Damage &damage : damages) {
    testenv::writeFile(prepared, damage.bytes);
    EXPECT_FALSE(usedPrepared(damage.what)) << damage.what;
  }
  testenv::writeFile(prepared, intact);
  EXPECT_TRUE(usedPrepared("intact again"));
  testenv::writeFile(source, "other version\n");
  EXPECT_FALSE(usedPrepared("a changed source"));
}

// Saved answers that are valid win over prepared ones (the prepared answers here are the opposite of the checker's):
// the prepared answers give only the words the saved ones do not hold, and all the words when the saved ones are
// damaged.
TEST(SpellPreparedAnswers, ValidSavedAnswersWin) {
  const PreparedFiles files("prepared-answers-saved", "words\n", true);
  ASSERT_TRUE(files.written);
  const std::string &source = files.source, &file = files.file, &prepared = files.prepared;
  int opened = 0, asked = 0;
  {
    auto saving = savingDictionary(file, source, opened, asked);
    EXPECT_TRUE(saving->knows(u"known"));
    EXPECT_FALSE(saving->knows(u"other"));
  }
  {
    auto dictionary = savingDictionary(file, source, opened, asked, prepared);
    EXPECT_TRUE(dictionary->knows(u"known"));
    EXPECT_FALSE(dictionary->knows(u"other"));
    EXPECT_TRUE(dictionary->knows(u"Known")); // not saved: the prepared (opposite) answer
    EXPECT_FALSE(dictionary->checkerOpened());
  }
  const std::string saved = testenv::readFile(file);
  testenv::writeFile(file, saved.substr(0, saved.size() - 1));
  auto damaged = savingDictionary(file, source, opened, asked, prepared);
  EXPECT_FALSE(damaged->knows(u"known"));
  EXPECT_TRUE(damaged->knows(u"other"));
  EXPECT_FALSE(damaged->checkerOpened());
}

// The answers the build prepared for the system dictionary of American English are the dictionary's own: for words
// it holds (correct words and their affixed forms, case variants it answers apart, apostrophes of both kinds) without
// loading the dictionary, and for the rest (misspelt words, non-ASCII words, words of other shapes) once it is loaded.
TEST(SpellPreparedAnswers, TheBuildsAnswersAreTheDictionarys) {
  const std::u16string system = spell::systemDictionaryFolder;
  std::remove(u16::toUtf8(spell::savedAnswersFile(system, u"en_US")).c_str());
  const std::vector<std::u16string> held = {
      u"hello",   u"Hello",      u"HELLO",   u"paragraph",   u"holds",   u"heading", u"walked",  u"unhappiness",
      u"Paris",   u"paris",      u"PARIS",   u"NASA",        u"Nasa",    u"nasa",    u"don't",   u"don\u2019t",
      u"Don't",   u"DON'T",      u"doesn't", u"children's",  u"cafe",    u"Cafe",    u"a",       u"I",
      u"i",       u"iPod",       u"Ipod",    u"McDonald",    u"Mcdonald", u"MCDONALD", u"it's",  u"It\u2019s"};
  const std::vector<std::u16string> others = {u"recieve", u"Teh",       u"wombatish", u"dosen't", u"helo",
                                              u"caf\u00e9", u"na\u00efve", u"\u00c5ngstr\u00f6m", u"e.g",
                                              u"hello-world", u"x86",  u"don''t",   u"'tis",     u"HeLLo"};
  std::unique_ptr<spell::Checker> plain = spell::Checker::open(u"en_US", u"");
  ASSERT_TRUE(plain);
  spell::DictionaryShelf shelf({system}, u"" BRD_BUILD_DATA_DIR);
  const std::shared_ptr<spell::Dictionary> dictionary = shelf.find(u"american.adm");
  ASSERT_TRUE(dictionary);
  for (const std::u16string &word : held) EXPECT_EQ(dictionary->knows(word), plain->check(word)) << u16::toUtf8(word);
  EXPECT_FALSE(dictionary->checkerOpened()) << "a held word was not prepared";
  for (const std::u16string &word : others) EXPECT_EQ(dictionary->knows(word), plain->check(word)) << u16::toUtf8(word);
  EXPECT_TRUE(dictionary->checkerOpened());
}

// The rule for words the prepared answers do not hold, over answers given here: numbers, numbered compounds cut to
// their last digits, and the forms looked up for each pattern of capitals; what it leaves to the checker.
TEST(SpellWordRule, AnswersWordsTheAnswersDoNotHoldOrLeavesThemToTheChecker) {
  spell::WordRule rule;
  rule.version = spell::wordRuleVersion;
  rule.digitBound = 2;
  rule.apostropheRead = true;
  rule.tails = {"th", "st", "nd", "rd"};
  const std::map<std::u16string, bool> held = {
      {u"colour", true}, {u"d'Arc", true},  {u"12th", true}, {u"21st", false}, {u"don't", true},
      {u"caf\u00e9", true}, {u"gist", true}, {u"21ST", true}};
  std::vector<std::u16string> asked;
  const auto heldAnswer = [&](std::u16string_view form) {
    asked.emplace_back(form);
    const auto at = held.find(std::u16string(form));
    return at == held.end() ? -1 : at->second ? 1 : 0;
  };
  struct Case {
    std::u16string word;
    int answer;
  };
  const Case cases[] = {
      {u"2024", 1},
      {std::u16string(255, u'7'), 1},
      {std::u16string(256, u'7'), -1},  // longer than any word the answers hold
      {u"987612th", 1},                 // as "12th"
      {u"5521st", 0},                   // as "21st"
      {u"4521ST", 1},                   // as "21ST"
      {u"4521sT", -1},                  // cut, but not held
      {u"21st3", -1},                   // runs of endings only: a compound may hold them
      {u"1st2nd", -1},
      {u"250ms", 0},                    // "ms" ends no numbered stem
      {u"0x10000", 0},
      {u"4kB", 0},
      {u"UTF8", 0},
      {u"GiST", 0},                     // mixed capitals: only the word itself is looked up
      {u"iPhone", 0},
      {u"Colour", -1},                  // a capital first: "colour" is held
      {u"COLOUR", -1},
      {u"Kwargs", 0},
      {u"D'ARC", -1},                   // capitals: also "d'Arc" and "D'Arc"
      {u"don\u2019t", 1},               // read as "don't"
      {u"CAF\u00c9", -1},               // Latin-1 letters take their other case
      {u"na\u00efve", 0},
      {u"\u0141ukasz", -1},             // outside Latin-1
      {u"stra\u00dfe", -1},             // the sharp s has no capital of its own
      {u"hello-world", -1},
      {u"'tis", -1},
  };
  for (const Case &c : cases) EXPECT_EQ(spell::wordRuleAnswer(c.word, rule, heldAnswer), c.answer) << u16::toUtf8(c.word);

  // Without the reading of U+2019 such a word is left to the checker; without a digit bound nothing is cut; without
  // the rule's version nothing is answered.
  spell::WordRule noApostrophe = rule, noBound = rule, noRule = rule;
  noApostrophe.apostropheRead = false;
  noBound.digitBound = 0;
  noRule.version = 0;
  EXPECT_EQ(spell::wordRuleAnswer(u"don\u2019t", noApostrophe, heldAnswer), -1);
  EXPECT_EQ(spell::wordRuleAnswer(u"987612th", noBound, heldAnswer), -1);
  asked.clear();
  EXPECT_EQ(spell::wordRuleAnswer(u"2024", noRule, heldAnswer), -1);
  EXPECT_EQ(spell::wordRuleAnswer(u"GiST", rule, heldAnswer), 0);
  EXPECT_TRUE(asked.empty()) << "a word of mixed capitals needs no form looked up";
}

// The words that the build's answers for American English do not hold are answered as the dictionary answers them:
// those the rule answers (other spellings, identifiers, invented words in their case forms, numbers, ordinals of any
// length, units, Latin-1 letters, apostrophes of both kinds) without loading it, like the known words in their case
// forms that the answers hold; words outside the rule (hyphens, letters outside Latin-1, runs of ordinal endings)
// load it.
TEST(SpellPreparedAnswers, WordsTheBuildsAnswersLeaveOutAreAnsweredAsTheDictionaryAnswers) {
  const std::u16string system = spell::systemDictionaryFolder;
  const std::string saved = u16::toUtf8(spell::savedAnswersFile(system, u"en_US"));
  std::unique_ptr<spell::Checker> plain = spell::Checker::open(u"en_US", u"");
  ASSERT_TRUE(plain);
  const std::vector<std::u16string> withoutTheDictionary = {
      u"hello",     u"Hello",   u"HELLO",     u"Paris",   u"PARIS",   u"NASA",  u"McDonald", u"MCDONALD",
      u"iPod",      u"walked",  u"WALKED",    u"colour",  u"Colour",  u"COLOUR", u"centre",  u"organisation",
      u"getelementbyid",      u"kwargs",    u"Kwargs",  u"KWARGS",  u"wombatish", u"quokkaz", u"Teh",
      u"iPhonez",   u"McDonaldz", u"a",       u"I",       u"Z",       u"GiST",    u"LaTeX",   u"hELLO",
      u"2024",      u"0",       u"1st",       u"21st",    u"11st",    u"12th",    u"112th",   u"730920th",
      u"730921ST",  u"4th",     u"1th",       u"250ms",   u"0x10000", u"UTF8",    u"SHA256",  u"x86",
      u"1990s",     u"don't",   u"don\u2019t", u"DON'T",  u"JSON's",  u"O'Reilly", u"superuser's", u"1's",
      u"caf\u00e9", u"CAF\u00c9", u"Bj\u00f8rn", u"na\u00efve", u"colo\u00fcr"};
  std::remove(saved.c_str());
  {
    spell::DictionaryShelf shelf({system}, u"" BRD_BUILD_DATA_DIR);
    const std::shared_ptr<spell::Dictionary> dictionary = shelf.find(u"en_US");
    ASSERT_TRUE(dictionary);
    for (const std::u16string &word : withoutTheDictionary)
      EXPECT_EQ(dictionary->knows(word), plain->check(word)) << u16::toUtf8(word);
    EXPECT_FALSE(dictionary->checkerOpened()) << "the build's answers do not record the rule";
  }
  const std::vector<std::u16string> withTheDictionary = {
      u"hello-world", u"colour-blind", u"1st2nd", u"21st3", u"\u0141ukasz", u"stra\u00dfe",
      u"std::string", std::u16string(300, u'k')};
  for (const std::u16string &word : withTheDictionary) {
    std::remove(saved.c_str());
    spell::DictionaryShelf shelf({system}, u"" BRD_BUILD_DATA_DIR);
    const std::shared_ptr<spell::Dictionary> dictionary = shelf.find(u"en_US");
    EXPECT_EQ(dictionary->knows(word), plain->check(word)) << u16::toUtf8(word);
    EXPECT_TRUE(dictionary->checkerOpened()) << u16::toUtf8(word);
  }
  std::remove(saved.c_str());
}

// Prepared answers take the rule only when their file records the version of it that the reader knows, with its
// digit bound, its tails and its reading of U+2019: a file written without it or with another version leaves a word
// it does not hold to the dictionary.
TEST(SpellPreparedAnswers, OnlyAFileRecordingTheRuleAnswersWordsItDoesNotHold) {
  const std::u16string system = spell::systemDictionaryFolder;
  const std::string saved = u16::toUtf8(spell::savedAnswersFile(system, u"en_US"));
  const std::string folder = testenv::freshDir("prepared-word-rule");
  const std::u16string file = spell::preparedAnswersFile(u16::fromUtf8(folder), u"en_US");
  std::filesystem::create_directories(folder + "/spelling");
  for (const uint32_t version : {0u, spell::wordRuleVersion, spell::wordRuleVersion + 1}) {
    spell::WordRule rule;
    rule.version = version;
    rule.digitBound = 2;
    rule.apostropheRead = true;
    rule.tails = {"th", "st", "nd", "rd"};
    ASSERT_TRUE(spell::writePreparedAnswers(spell::dictionarySources(u"en_US"),
                                            {{u"hello", true}, {u"Hello", true}, {u"12th", true}, {u"don't", true}},
                                            file, rule));
    std::remove(saved.c_str());
    spell::DictionaryShelf shelf({system}, u16::fromUtf8(folder));
    const std::shared_ptr<spell::Dictionary> dictionary = shelf.find(u"en_US");
    EXPECT_TRUE(dictionary->knows(u"hello")) << version;
    EXPECT_FALSE(dictionary->knows(u"colour")) << version;
    EXPECT_FALSE(dictionary->knows(u"Kwargs")) << version;
    EXPECT_TRUE(dictionary->knows(u"98712th")) << version;
    EXPECT_TRUE(dictionary->knows(u"don\u2019t")) << version;
    EXPECT_TRUE(dictionary->knows(u"2024")) << version;
    EXPECT_EQ(dictionary->checkerOpened(), version != spell::wordRuleVersion) << version;
  }
  // Tails that do not fit the file's room for them record no rule.
  spell::WordRule crowded;
  crowded.version = spell::wordRuleVersion;
  crowded.tails = {std::string(40, 'a'), std::string(40, 'b')};
  ASSERT_TRUE(spell::writePreparedAnswers(spell::dictionarySources(u"en_US"), {{u"hello", true}}, file, crowded));
  std::remove(saved.c_str());
  spell::DictionaryShelf shelf({system}, u16::fromUtf8(folder));
  const std::shared_ptr<spell::Dictionary> dictionary = shelf.find(u"en_US");
  EXPECT_FALSE(dictionary->knows(u"colour"));
  EXPECT_TRUE(dictionary->checkerOpened());
  std::remove(saved.c_str());
}
