#include "engine/api/spell_session.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/first_run.h"
#include "platform/spell.h"
#include "platform/text.h"

namespace {

// The dictionary of the main checker, the one the spell-check exports ask.
constexpr const char16_t *mainCheckerDictionary = u"en_US";

// The hash of a word list's words, which a word's view looks up without a copy.
struct WordTextHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view word) const noexcept { return std::hash<std::u16string_view>()(word); }
};

// The state's spell checker object: the service and the suggestions of the last unknown word. The main checker is
// opened when a spell-check export first needs it: a validation run asks only the shelf and the user's words.
struct BuiltinSpeller {
  std::u16string userListPath;             // the user's word list file, empty when there is no data folder
  std::unique_ptr<spell::Checker> checker; // the main checker over the user's word list, null until needed
  std::vector<std::u16string> suggestions;
  std::unique_ptr<spell::DictionaryShelf> shelf; // the dictionaries by name, from the dictionary folders
  // What the shelf holds for mainDictionaryNames, in their order (the names no folder holds left out): a run starts
  // with them without asking the shelf name by name.
  std::vector<std::shared_ptr<spell::Dictionary>> startDictionaries;
  // The user's word list (exact case), for the validation runs.
  std::unordered_set<std::u16string, WordTextHash, std::equal_to<>> userWords;
};

// Held while the spell checker is made or destroyed.
std::mutex startUpMutex;

// The dictionary folders: the data folder's, the program folder's when it differs, then the system's.
std::vector<std::u16string> dictionaryFolders(const EngineGlobals &globals) {
  std::vector<std::u16string> folders;
  if (!globals.dataFolder.isEmpty()) folders.push_back(std::u16string(globals.dataFolder.view()) + u"/Dictionary");
  if (!globals.programFolder.isEmpty()) {
    std::u16string program = std::u16string(globals.programFolder.view()) + u"/Dictionary";
    if (folders.empty() || u16::compareNoCase(folders.front().c_str(), program.c_str()) != 0)
      folders.push_back(std::move(program));
  }
  folders.push_back(spell::systemDictionaryFolder);
  return folders;
}

// The folder that holds the prepared spelling answers: the one of the default files (an installed program's share
// folder, or a build's data folder).
std::u16string preparedAnswersFolder(const EngineGlobals &globals) {
  StrStore defaults;
  defaultFilesFolder(globals.programFolder, defaults);
  const std::u16string file = defaultFilePath(defaults, u"spelling");
  return file.substr(0, file.rfind(u'/'));
}

// The walk's parsing engine: where the walk stands in the state's text and whether characters are counted.
struct WalkEngine {
  size_t position = 0;
  bool countCharacters = false;
};

// The walk's string parser: the text split into the words the parsing engine hands out.
struct WalkParser {
  size_t length = 0;
};

BuiltinSpeller *speller(EngineGlobals &globals) { return static_cast<BuiltinSpeller *>(globals.spellChecker.object); }

// The state's spell checker, made when it has none (startUpMutex is held); null when the main checker's dictionary
// is not installed.
BuiltinSpeller *makeSpeller(EngineGlobals &globals) {
  if (BuiltinSpeller *made = speller(globals)) return made;
  if (!spell::dictionaryInstalled(mainCheckerDictionary)) return nullptr;
  StrStore userList;
  if (!globals.dataFolder.isEmpty()) globals.buildDataPath(userList, u"userwords.txt");
  BuiltinSpeller *made = globals.spellChecker.hold(std::make_unique<BuiltinSpeller>());
  made->userListPath = userList.view();
  made->shelf = std::make_unique<spell::DictionaryShelf>(dictionaryFolders(globals), preparedAnswersFolder(globals));
  for (std::u16string &word : spell::readUserList(made->userListPath)) made->userWords.insert(std::move(word));
  for (const char16_t *name : mainDictionaryNames) // found once, at start-up; read when a word is first asked
    if (std::shared_ptr<spell::Dictionary> found = made->shelf->find(name))
      made->startDictionaries.push_back(std::move(found));
  return made;
}

// A character that may stand inside a word ('&' never does).
bool isWordCharacter(const std::u16string &text, size_t i) {
  char16_t c = text[i];
  if (u16::isAlpha(c)) return true;
  // An apostrophe between two letters belongs to the word ("don't").
  return (c == u'\'' || c == u'\u2019') && i > 0 && i + 1 < text.size() && u16::isAlpha(text[i - 1]) &&
         u16::isAlpha(text[i + 1]);
}

void countCharacter(EngineGlobals &globals, char16_t c) {
  if (c == u'\t' || c == u'\n' || c == u'\r' || c == u' ') {
    globals.joinerCount = 0;
  } else if (!u16::isAlpha(c)) {
    ++globals.nonLetterCount;
    if (c == u'_' || c == u'-') ++globals.joinerCount;
  }
}

} // namespace

bool openSpellingOptions(EngineGlobals &globals) {
  constexpr int32_t optionsOperation = 2; // the host callbacks' operation code of the options
  auto wide = globals.hostCallback30002;
  auto ansi = globals.hostCallback30000;
  if (!initializeSpelling(globals) && !wide && !ansi) return false;
  if (wide) wide(nullptr, optionsOperation, 0);
  else if (ansi) ansi(nullptr, optionsOperation);
  return true;
}

bool initializeSpelling(EngineGlobals &globals) {
  std::lock_guard<std::mutex> lock(startUpMutex);
  return makeSpeller(globals) != nullptr;
}

spell::Checker *mainSpellChecker(EngineGlobals &globals) {
  std::lock_guard<std::mutex> lock(startUpMutex);
  BuiltinSpeller *made = makeSpeller(globals);
  if (!made) return nullptr;
  if (!made->checker) made->checker = spell::Checker::open(mainCheckerDictionary, made->userListPath);
  return made->checker.get();
}

int32_t startSpellChecker(EngineGlobals &globals, uint32_t flags) {
  if (!(flags & 1)) return 0;
  if (globals.hostCallback30000 || globals.hostCallback30002) {
    std::lock_guard<std::mutex> lock(startUpMutex);
    globals.spellChecker.release();
    return 2;
  }
  if (speller(globals)) return 1;
  if (!initializeSpelling(globals))
    return reportDllError(-1, u"Initialize", u"could not create the spell checker (no dictionary installed)");
  return 0;
}

std::shared_ptr<spell::Dictionary> findDictionary(EngineGlobals &globals, std::u16string_view name) {
  BuiltinSpeller *made = speller(globals);
  return made && made->shelf ? made->shelf->find(name) : nullptr;
}

const std::vector<std::shared_ptr<spell::Dictionary>> &startDictionaries(EngineGlobals &globals) {
  static const std::vector<std::shared_ptr<spell::Dictionary>> none;
  BuiltinSpeller *made = speller(globals);
  return made ? made->startDictionaries : none;
}

bool isUserWord(EngineGlobals &globals, std::u16string_view word) {
  BuiltinSpeller *made = speller(globals);
  return made && !made->userWords.empty() && made->userWords.contains(word);
}

bool hasBuiltinSpeller(EngineGlobals &globals) { return speller(globals) != nullptr; }

bool spellCheckWord(EngineGlobals &globals, const char16_t *word) {
  BuiltinSpeller *made = speller(globals);
  if (!made || !word) return false;
  spell::Checker *checker = mainSpellChecker(globals);
  if (!checker) return false;
  if (checker->check(word)) return true;
  made->suggestions = checker->suggest(word);
  return false;
}

const std::vector<std::u16string> &lastSuggestions(EngineGlobals &globals) {
  static const std::vector<std::u16string> none;
  BuiltinSpeller *made = speller(globals);
  return made ? made->suggestions : none;
}

namespace SpellCheckSession {

int32_t checkText(EngineGlobals &globals, const char16_t *text, bool installCounter) {
  initializeSpelling(globals);
  if (!globals.spellParsingEngine.object) globals.spellParsingEngine.hold(std::make_unique<WalkEngine>());
  if (!globals.spellTextParser.object) globals.spellTextParser.hold(std::make_unique<WalkParser>());
  globals.spellCheckText = text ? text : u"";
  globals.joinerCount = 0;
  globals.previousJoinerCount = 0;
  auto *engine = static_cast<WalkEngine *>(globals.spellParsingEngine.object);
  engine->position = 0;
  engine->countCharacters = installCounter;
  static_cast<WalkParser *>(globals.spellTextParser.object)->length = globals.spellCheckText.size();
  return 1;
}

const char16_t *nextWord(EngineGlobals &globals) {
  globals.nonLetterCount = 0;
  globals.previousJoinerCount = globals.joinerCount;
  globals.joinerCount = 0;
  auto *engine = static_cast<WalkEngine *>(globals.spellParsingEngine.object);
  if (!engine) return nullptr;
  const std::u16string &text = globals.spellCheckText;
  globals.wordBuffer.setString(u"");
  while (engine->position < text.size()) {
    size_t &i = engine->position;
    while (i < text.size() && !isWordCharacter(text, i)) {
      if (engine->countCharacters) countCharacter(globals, text[i]);
      ++i;
    }
    size_t start = i;
    while (i < text.size() && isWordCharacter(text, i)) {
      if (engine->countCharacters) countCharacter(globals, text[i]);
      ++i;
    }
    if (i == start) break;
    std::u16string word = text.substr(start, i - start);
    if (!spellCheckWord(globals, word.c_str())) {
      globals.wordBuffer.setString(word.c_str(), static_cast<int64_t>(word.size()));
      break;
    }
  }
  return globals.wordBuffer.c_str();
}

} // namespace SpellCheckSession
