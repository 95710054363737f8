// spellCheckOp(): the dictionary names it leaves pending for the following text, the spelling states it saves, and
// the dictionaries the next text is then checked with. Small dictionaries of the test's own are written into the
// data folder's dictionary folder (the engine state of this test program is started in-process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/string_array.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/result_class.h"
#include "engine/api/spell_session.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/spelling.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/spell.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// XDG_DATA_HOME must be set before this is called, because a path cannot be built from the null
// pointer that getenv returns for an unset variable.
std::filesystem::path dataFolder() {
  return std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "tarnwick-works/Brindle/26";
}

// Writes a dictionary that knows exactly one word. The .aff part sets only the encoding, so no
// other forms are derived from the word, and the leading 1 in the .dic part is the word count.
// Both streams are temporaries that close at the end of their statements, so the files are
// complete on return. The name is given without an extension here, while programs ask for it with
// ".adm".
void writeDictionary(const std::filesystem::path &folder, const std::string &name, const std::string &word) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / (name + ".aff")) << "SET UTF-8\n";
  std::ofstream(folder / (name + ".dic")) << "1\n" << word << "\n";
}

// A null list gives an empty vector, so a saved list that does not exist shows up as a failed
// comparison and not as a crash.
std::vector<std::string> names(const StringArrayStore *list) {
  std::vector<std::string> out;
  for (uint64_t i = 0; list && i < list->count(); ++i) out.push_back(u16::toUtf8(list->textAt(i).view()));
  return out;
}

class SpellCheckOp : public testing::Test {
protected:
  // Runs once, before the first SetUp starts the engine, so the dictionary files are already in
  // place when the spell checker starts.
  static void SetUpTestSuite() {
    writeDictionary(dataFolder() / "Dictionary", "brdtesta", "alphazork");
    writeDictionary(dataFolder() / "Dictionary", "brdtestb", "betazork");
    // Outside the dictionary folders: no name may reach these.
    writeDictionary(dataFolder(), "brdevil", "evilzork");
    writeDictionary(std::filesystem::path(testenv::freshDir("outside")), "brdabsolute", "abszork");
  }
  void SetUp() override {
    // The order matters: engineGlobals() is dereferenced on the next line, so the engine must have
    // started first. A failed ASSERT ends SetUp at once.
    ASSERT_TRUE(engineLazyInit());
    ASSERT_GE(startSpellChecker(*engineGlobals(), 1), 0);
    registerDocumentBuiltins();
    result.counters.resize(ResultClass::counterCount, 0);
    engine.run.result = &result;
    structure.reset(&errors);
    result.structure = &structure;
    in.engine = &engine;
    engine.spellingChoice = 1;
    // misspelled() clears and reads this list without a null check, so it has to exist before the
    // first text is checked.
    engine.wordStatistics.misspelledWords = std::make_unique<MisspelledWordList>();
  }
  // The members are destroyed in reverse order: structure goes before result, and result before
  // engine. Clearing both pointers first keeps the longer-lived object from holding the address of
  // one that is gone.
  void TearDown() override {
    result.structure = nullptr;
    engine.run.result = nullptr;
  }

  // Tokenizes text and runs it as a start-tag program unless mask says otherwise. The error state
  // is cleared just before the run, so a later look at in.errorInfo tells about this program
  // alone. A failed ASSERT leaves only this helper; the calling test goes on.
  void run(std::u16string_view text, uint32_t mask = programStartTag) {
    auto program = programtest::tokenizeText(text);
    ASSERT_EQ(programtest::errorCode(*program), 0);
    in.errorInfo.clear();
    in.runTokenizedProgram(program.get(), mask);
  }
  // The words of text that the dictionaries now in force do not know.
  std::vector<std::string> misspelled(const char16_t *text) {
    // The list gathers words over several texts, so it is emptied to make the answer cover this
    // text alone. Words come back in text order, and a repeated word is listed each time.
    engine.wordStatistics.misspelledWords->clear();
    markup::spellCheckText(markupRunOf(engine), engine, std::u16string_view(text), SpellText::plain);
    std::vector<std::string> out;
    const auto &list = *engine.wordStatistics.misspelledWords;
    for (uint64_t i = 0; i < list.size(); ++i) out.push_back(u16::toUtf8(list[i]));
    return out;
  }
  std::vector<std::string> inForce() {
    StringArrayStore list;
    markup::dictionariesInForce(markupRunOf(engine), engine, list);
    return names(&list);
  }

  // Declared first and so destroyed last, because structure is built with its address.
  ValEngine engine;
  ResultClass result;
  ErrorInfo errors;
  StructureStore structure{&engine};
  InterpreterW in;
};

using Names = std::vector<std::string>;
using Words = std::vector<std::string>;

TEST_F(SpellCheckOp, ReplaceThenRestoreTheConfiguredDictionaries) {
  // The starting point: american.adm knows "cat" but neither made-up word, so "cat" shows below
  // whether the standard dictionary is in force.
  EXPECT_EQ(misspelled(u"alphazork betazork cat"), (Words{"alphazork", "betazork"}));
  run(u"spellCheckOp(3, \"brdtesta.adm\");");
  EXPECT_EQ(in.errorInfo.hasError(), false);
  // The program names one dictionary, yet the two Add word lists come with it. american.adm is
  // gone, which is why "cat" is now reported.
  EXPECT_EQ(inForce(), (Names{"brdtesta.adm", "RAZARAdd.adm", "TRNWAdd.adm"}));
  EXPECT_EQ(misspelled(u"alphazork betazork cat"), (Words{"betazork", "cat"}));
  // No element is open, so the replaced list is saved in slot 0.
  EXPECT_EQ(names(engine.savedWordLists[0]),
            (Names{"american.adm", "RAZARAdd.adm", "TRNWAdd.adm", "TRNWEnglish.adm", "autocorrect.adu"}));

  // A second replacement drops brdtesta.adm, so "alphazork" is unknown again. It must not
  // overwrite the saved list, or operation 4 below would bring back brdtesta.adm instead of
  // american.adm.
  run(u"spellCheckOp(3, \"brdtestb.adm\");");
  EXPECT_EQ(misspelled(u"alphazork betazork cat"), (Words{"alphazork", "cat"}));

  run(u"spellCheckOp(4);");
  EXPECT_EQ(inForce(), (Names{"american.adm", "RAZARAdd.adm", "TRNWAdd.adm", "TRNWEnglish.adm"}));
  EXPECT_EQ(misspelled(u"alphazork betazork cat"), (Words{"alphazork", "betazork"}));
}

// With keyword density on, a word met again keeps its answer on its density record, one written in another case
// beside it ("London" for "london"): each switch of the dictionaries has both judged anew.
TEST_F(SpellCheckOp, WordsMetAgainInAnotherCaseFollowEachSwitch) {
  // Creating this list is what turns keyword density on for this test.
  engine.wordStatistics.keywordWords = std::make_unique<CountedWordList>();
  const char16_t *text = u"london London LONDON london London";
  EXPECT_EQ(misspelled(text), (Words{"london", "london"}));
  run(u"spellCheckOp(3, \"brdtesta.adm\");");
  // brdtesta.adm knows only "alphazork", so all five words are reported, including the capitalized
  // ones that were accepted a moment ago.
  EXPECT_EQ(misspelled(text), (Words{"london", "London", "LONDON", "london", "London"}));
  run(u"spellCheckOp(4);");
  EXPECT_EQ(misspelled(text), (Words{"london", "london"}));
  // The reverse order of first meeting: the accepted "London" must not lend its answer to the
  // "london" after it.
  EXPECT_EQ(misspelled(u"London london"), (Words{"london"}));
}

TEST_F(SpellCheckOp, RestoreBringsBackExactlyTheConfiguredLanguage) {
  struct Case {
    Names configured;
    Names restored;
  };
  // The second case does not come back as configured: a list of only brdtesta.adm is restored as
  // american.adm with TRNWEnglish.adm. In the third, the language name returns in lower case while
  // TRNWAdd.adm keeps its spelling.
  const Case cases[] = {
      {{"british.adm", "TRNWEnglish.adm"}, {"british.adm", "TRNWEnglish.adm"}},
      {{"brdtesta.adm"}, {"american.adm", "TRNWEnglish.adm"}},
      {{"AUSSIE.ADM", "TRNWAdd.adm"}, {"aussie.adm", "TRNWAdd.adm"}},
  };
  for (const Case &c : cases) {
    // Each case gets its own engine, so no list saved by an earlier case can be restored in this
    // one.
    ValEngine fresh;
    fresh.run.result = &result;
    in.engine = &fresh;
    StringArrayStore configured;
    for (const std::string &name : c.configured) configured.add(u16::fromUtf8(name).c_str(), StringArrayStore::atEnd);
    markup::applyDictionaryList(markupRunOf(fresh), fresh, configured);
    run(u"spellCheckOp(3, \"brdtestb.adm\"); spellCheckOp(4);");
    StringArrayStore list;
    markup::dictionariesInForce(markupRunOf(fresh), fresh, list);
    EXPECT_EQ(names(&list), c.restored) << c.configured[0];
  }
  // The last fresh engine was destroyed with its loop pass, so the interpreter must not keep
  // pointing at it.
  in.engine = &engine;
}

TEST_F(SpellCheckOp, StopAddAndIgnoredOperations) {
  run(u"spellCheckOp(1);");
  EXPECT_TRUE(engine.runFlags & ValEngine::runSpellingListEmpty);
  EXPECT_EQ(misspelled(u"qwertyx"), Words{}) << "nothing is checked until dictionaries are added";

  run(u"spellCheckOp(2, \"\", \"\");");
  EXPECT_EQ(inForce(), Names{}) << "empty names add nothing, not even the word lists";
  EXPECT_TRUE(engine.runFlags & ValEngine::runSpellingListEmpty);

  // The first real name clears the empty-list flag and brings the two Add word lists with it.
  run(u"spellCheckOp(2, \"brdtesta.adm\");");
  EXPECT_FALSE(engine.runFlags & ValEngine::runSpellingListEmpty);
  EXPECT_EQ(inForce(), (Names{"brdtesta.adm", "RAZARAdd.adm", "TRNWAdd.adm"}));

  // An operation number outside those used above raises no error and leaves the dictionaries as
  // they were.
  run(u"spellCheckOp(5);");
  EXPECT_FALSE(in.errorInfo.hasError());
  EXPECT_EQ(inForce(), (Names{"brdtesta.adm", "RAZARAdd.adm", "TRNWAdd.adm"}));
}

TEST_F(SpellCheckOp, NamesNeverReachOutsideTheDictionaryFolders) {
  const std::string absolute =
      (std::filesystem::path(testenv::freshDir("outside2")) / "brdabsolute.adm").string();
  writeDictionary(std::filesystem::path(absolute).parent_path(), "brdabsolute", "abszork");
  // Seen from the Dictionary folder, "../brdevil.adm" would be the file that SetUpTestSuite put
  // one level up. The valid third name shows that the call still took effect: "alphazork" is
  // accepted while the other two words stay unknown.
  run(u"spellCheckOp(3, \"../brdevil.adm\", \"" + u16::fromUtf8(absolute) + u"\", \"brdtesta.adm\");");
  EXPECT_EQ(misspelled(u"evilzork abszork alphazork"), (Words{"evilzork", "abszork"}));
}

TEST_F(SpellCheckOp, OnlyStartTagAndAttributePrograms) {
  run(u"spellCheckOp(1);", programEndTag);
  EXPECT_TRUE(in.errorInfo.hasError());
  EXPECT_EQ(in.errorInfo.code, 2013070200);
  // The refused call must also do nothing: operation 1 would have set this flag.
  EXPECT_FALSE(engine.runFlags & ValEngine::runSpellingListEmpty);
}

TEST_F(SpellCheckOp, TheCurrentElementKeepsTheListInForce) {
  StrStoreEx text;
  text.setString(u"span");
  StructureItem item;
  item.kind = StructureItem::startTag;
  item.name = &text;
  KZNodeClass *span = structure.add(item);
  ASSERT_NE(span, nullptr);
  run(u"spellCheckOp(3, \"brdtesta.adm\");");
  // With an element open the list goes into a slot of its own, numbered from 1, since slot 0
  // serves calls made outside any element.
  const int32_t slot = structure.spellingSlot(span);
  ASSERT_GE(slot, 1);
  EXPECT_EQ(names(engine.savedWordLists[static_cast<uint64_t>(slot)]),
            (Names{"american.adm", "RAZARAdd.adm", "TRNWAdd.adm", "TRNWEnglish.adm", "autocorrect.adu"}));
  run(u"spellCheckOp(3, \"brdtestb.adm\");");
  EXPECT_EQ(structure.spellingSlot(span), slot) << "the slot keeps its first list";
  EXPECT_EQ(misspelled(u"alphazork betazork"), (Words{"alphazork"}));

  // The end of the element brings back the dictionaries in force at its start.
  StructureItem end;
  end.kind = StructureItem::endTag;
  end.name = &text;
  structure.add(end);
  EXPECT_EQ(structure.spellingSlot(span), -1);
  // The whole saved list returns here, autocorrect.adu included, whereas operation 4 in the first
  // test leaves that name out.
  EXPECT_EQ(inForce(), (Names{"american.adm", "RAZARAdd.adm", "TRNWAdd.adm", "TRNWEnglish.adm", "autocorrect.adu"}));
  EXPECT_EQ(misspelled(u"alphazork betazork cat"), (Words{"alphazork", "betazork"}));
}

// The user's word list is read when the spell checker starts (in a process of its own, so that it is read here):
// validation knows its words in their exact case, and the main checker, opened only afterwards, holds the same list.
TEST(SpellUserList, ValidationAndTheMainCheckerReadTheSameList) {
  // This style runs the test program anew for the child process instead of only forking, so the
  // child does not inherit an engine that earlier tests started.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit status tells what failed: 1 for the start, 2 for isUserWord, 4 for the main checker's
  // list, and 6 for both of the last two. The file mixes line endings and holds a blank line and a
  // repeated word, yet just two entries may result.
  EXPECT_EXIT(
      {
        std::filesystem::create_directories(dataFolder());
        testenv::writeFile((dataFolder() / "userwords.txt").string(), "gammazork\r\n\nGammazork\ngammazork\n");
        int faults = 0;
        if (!engineLazyInit() || startSpellChecker(*engineGlobals(), 1) != 0) std::exit(1);
        EngineGlobals &globals = *engineGlobals();
        struct Case {
          const char16_t *word;
          bool known;
        };
        for (Case c : {Case{u"gammazork", true}, Case{u"Gammazork", true}, Case{u"GAMMAZORK", false}, Case{u"", false}})
          if (isUserWord(globals, c.word) != c.known) faults |= 2;
        spell::Checker *checker = mainSpellChecker(globals);
        if (!checker || checker->userWords() != std::vector<std::u16string>{u"gammazork", u"Gammazork"}) faults |= 4;
        std::exit(faults);
      },
      testing::ExitedWithCode(0), "");
}

} // namespace
