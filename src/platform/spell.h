#pragma once
// The spell service: checks words against a system dictionary and the user's own word list, and suggests
// corrections. Words are UTF-16 here; the dictionary's encoding is handled inside.
//
// The user word list is a plain UTF-8 text file, one word a line. Words added are appended to it at once, so that
// they outlive the service; a service made later over the same file knows them again.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

// The folder of the system dictionaries ("NAME.aff" and "NAME.dic" files).
inline constexpr const char16_t *systemDictionaryFolder = u"/usr/share/hunspell";

// The words of a user word list file (UTF-8, one word a line; a line's final '\r' is dropped, empty lines are
// skipped) in the order they stand, each once. Empty when path is empty or the file cannot be read.
std::vector<std::u16string> readUserList(std::u16string_view path);

// Whether Checker::open would open the dictionary of that name in folder (empty: systemDictionaryFolder): whether
// both its files are there. Nothing is read.
bool dictionaryInstalled(std::u16string_view dictionary, std::u16string_view folder = {});

// The file name (without folder and extension) of the system dictionary for a dictionary name: the names of
// American English ("en_US", "en-US", "English", "American" and the like, ignoring case) give "en_US"; a name made
// only of ASCII letters, digits, '_' and '-' is taken as it is; any other name (a path, for instance) gives "en_US".
std::u16string dictionaryFileName(std::u16string_view name);

class Checker {
public:
  // Opens the dictionary of that name in folder (empty: systemDictionaryFolder) with the user word list at
  // userListPath (empty: no list kept on disk; its folder is made when a word is added). Null, with the reason in
  // error when given, when the dictionary cannot be opened.
  static std::unique_ptr<Checker> open(std::u16string_view dictionary, std::u16string_view userListPath,
                                       std::u16string_view folder = {}, std::u16string *error = nullptr);
  virtual ~Checker() = default;

  // Whether the word is spelt correctly (in the dictionary or the user's list). An empty word is correct.
  virtual bool check(std::u16string_view word) = 0;
  // Corrections for the word, best first (empty when there are none).
  virtual std::vector<std::u16string> suggest(std::u16string_view word) = 0;
  // Adds the word to the user's list (and the file). False when it cannot be stored (the word is known for this
  // service all the same) or is empty or holds a line break.
  virtual bool addUserWord(std::u16string_view word) = 0;
  // The position of the word in the user's list (exact case), -1 when it is not there.
  virtual int64_t userWordIndex(std::u16string_view word) const = 0;
  // Removes entry index of the user's list (and rewrites the file); false for a bad index or when the file cannot
  // be written.
  virtual bool removeUserWord(int64_t index) = 0;
  // The words of the user's list in the order added.
  virtual const std::vector<std::u16string> &userWords() const = 0;
};

// The base name of the dictionary files ("BASE.aff" and "BASE.dic") that a dictionary file name selects: the last
// extension is dropped ("british.adm" -> "british") and the product's language dictionaries map to the system's
// ("american" en_US, "british" en_GB, "aussie" en_AU, ignoring case). Empty when the name is not a plain file name:
// only ASCII letters, digits, '_', '-' and '.' are allowed, no leading '.', so that a name can never reach outside
// the dictionary folders.
std::u16string dictionaryBaseName(std::u16string_view name);

// Where a Dictionary keeps its answers between processes: a file (in the user's cache folder, savedAnswersFile)
// holding the words it was asked with its answers, valid only for the files the answers come from (the dictionary's
// files) as they are: their identity (device, inode, size and modification time) and contents, with the
// spelling library's file, are the file's key. A file whose key differs, or that is damaged, is not read; it is
// replaced when the dictionary goes. Saving adds the answers that other processes saved since the file was read,
// under a lock file beside it (FILE.lock), so that processes that run side by side lose none of one another's.
//
// Prepared answers are answers the build asked of the same dictionary files (tools/spell_answers), kept read-only
// under the same key in a file laid out as a table to be read in place: a question reads a few slots and one record of
// it, so a file of several hundred thousand words costs a run only the words it asks. They serve the words the saved
// answers do not hold (and are remembered as the checker's are); a file whose key differs or whose header is damaged
// is not read, and one whose records prove damaged is dropped at the first such record.
struct SavedAnswers {
  std::u16string file;                 // empty: the answers are not kept
  std::vector<std::u16string> sources; // the files the answers depend on
  std::u16string prepared;             // the file of prepared answers for the same sources; empty: none
};

// The files whose answers a Dictionary of the shelf keeps for the dictionary of base name in folder (empty:
// systemDictionaryFolder): its "BASE.aff" and "BASE.dic" files, as SavedAnswers::sources. Empty when either is
// missing.
std::vector<std::u16string> dictionarySources(std::u16string_view base, std::u16string_view folder = {});

// The file of saved answers for the dictionary files of base name in folder: the user's cache folder (folders.h)
// + "/tarnwick-works/spelling/" + base + "-" + a hash of the folder's path + ".answers".
std::u16string savedAnswersFile(std::u16string_view folder, std::u16string_view base);

// The file of prepared answers for the dictionary files of base name in preparedFolder: preparedFolder +
// "/spelling/" + base + ".prepared" (the key inside names the dictionary's folder).
std::u16string preparedAnswersFile(std::u16string_view preparedFolder, std::u16string_view base);

// A word and the checker's answer for it.
struct PreparedAnswer {
  std::u16string word;
  bool known = false;
};

// The longest word prepared answers hold, in units.
inline constexpr size_t preparedLongestWord = 255;

// Prepared answers may also answer words they do not hold, under a rule that tools/spell_answers establishes for the
// dictionary when it prepares them and records in their file (a reader takes it only when it records the version the
// reader knows, wordRuleVersion). The rule covers simple words (simpleWord): a word of digits only is known; one that
// can be a compound of the dictionary's numbered stems (it begins with a digit and each of its runs of letters is one
// of the stems' endings, tails) is answered as the same word with its digits cut to the last digitBound when it has
// more, and else left to the checker; any other is not known when the answers hold none of the forms the checker
// looks it up under for its pattern of capitals (a word with a capital first and no other is also looked up in lower
// case; one in capitals also in lower case, with a capital first, and around its first apostrophe as a name such as
// "d'Arc" and "D'Arc"), and left to the checker when they hold one. U+2019 is read as an apostrophe when the
// checker reads it so (apostropheRead), and such a word is left to the checker otherwise.
struct WordRule {
  uint32_t version = 0; // wordRuleVersion when the rule holds; 0: no rule
  uint8_t digitBound = 0; // the digits a compound's answer depends on; 0: none is cut
  bool apostropheRead = false;
  std::vector<std::string> tails; // ASCII, lower case
};
inline constexpr uint32_t wordRuleVersion = 2;

// Whether the word is simple: 1 to preparedLongestWord units, each an ASCII letter or digit, a letter of Latin-1
// other than U+00DF and U+00FF, or an apostrophe (' or U+2019) between two units that are none.
bool simpleWord(std::u16string_view word);

// The answer of the rule for a word the prepared answers do not hold: 1 known, 0 not known, -1 left to the checker.
// held gives the prepared answer for a form (1 known, 0 not known, below 0 not held).
int wordRuleAnswer(std::u16string_view word, const WordRule &rule,
                   const std::function<int(std::u16string_view)> &held);

// Writes the answers (each word once, at most preparedLongestWord units; longer ones are left out) as the prepared
// answers for the source files to file (written whole, then renamed into place), recording rule as the rule that
// holds for them (its tails must fit in 56 bytes with a zero byte after each, else no rule is recorded). False when
// a source cannot be read or the file cannot be written.
bool writePreparedAnswers(const std::vector<std::u16string> &sources, const std::vector<PreparedAnswer> &answers,
                          std::u16string_view file, const WordRule &rule = {});

class PreparedAnswerFile;

// One dictionary of a DictionaryShelf: a word list that may be asked from several threads. Its words never change
// (no word is added through it), so each answer is remembered: a document repeats its words, and a remembered word
// costs one probe of a table instead of a dictionary search. The memory holds at most answerLimit words; when it is
// full it starts again empty. With SavedAnswers, the answers of earlier processes are read at the first question,
// the prepared answers are opened at the first word those do not hold, and the checker is opened only for a word
// none of them holds (from then on it answers what the memory does not hold); the answers remembered are saved when
// it goes, when the checker gave one. When the prepared answers record a rule (WordRule), a word they do not hold is
// answered by it where it can be.
class Dictionary {
public:
  static constexpr size_t answerLimit = 1 << 16;
  // How long saving waits for another process that saves the same answers.
  static constexpr int saveLockWaitMs = 2000;

  explicit Dictionary(std::unique_ptr<Checker> checker);
  // A dictionary whose checker open makes when the first word is asked (loading a dictionary takes far longer than
  // a small document's check, and a run may ask no word). When open gives null, no word is known.
  explicit Dictionary(std::function<std::unique_ptr<Checker>()> open, SavedAnswers saved = {});
  ~Dictionary();
  Dictionary(const Dictionary &) = delete;
  Dictionary &operator=(const Dictionary &) = delete;
  // Whether the dictionary knows the word.
  bool knows(std::u16string_view word);
  // Whether its checker was opened (by a question no remembered, saved or prepared answer held).
  bool checkerOpened();
  // Writes the answers remembered to the saved answers' file when the checker gave one since the file was read or
  // written. Done when the dictionary goes and when the process exits (hosts leave the engine in place at their
  // exit).
  void saveAnswers();

private:
  // A remembered answer: the word's hash, where its text lies in texts_ and how long it is. An open-addressing table
  // with twice as many slots as words, so that a question reads one slot and one text.
  struct Slot {
    uint32_t hash = 0;
    uint32_t offset = 0;
    uint16_t length = 0;
    uint8_t used = 0;
    uint8_t known = 0;
  };
  // The table starts small and doubles while it is more than half full, up to twice answerLimit slots.
  static constexpr size_t firstSlotCount = 4096;
  void growSlots(size_t size);

  // The checker, made by open_ on the first question when it was not given (mutex_ is held).
  Checker *checker();
  // The slot of the word in slots_: the one holding it, else the free one where it would go.
  size_t slotOf(std::u16string_view word, uint32_t hash) const;
  // Remembers the word's answer (it is not remembered yet).
  void remember(std::u16string_view word, uint32_t hash, bool known);
  // Reads the saved answers into the memory (mutex_ is held; once).
  void readSavedAnswers();
  // Remembers the answers of the saved answers' file that the memory does not hold, while it has room; nothing when
  // the file is missing, of other sources or damaged (mutex_ is held; savedKey_ is known).
  void rememberSavedAnswers();
  // The prepared answer for the word: 1 known, 0 not known, -1 when the prepared answers do not hold it (mutex_ is
  // held; the file is opened at the first call).
  int preparedAnswer(std::u16string_view word, uint32_t hash);
  // The answer of the prepared answers' rule for a word they do not hold: 1, 0, or -1 when it is left to the checker
  // (mutex_ is held; the prepared answers were opened).
  int preparedRuleAnswer(std::u16string_view word);
  // Writes the remembered answers to the saved answers' file.
  void writeSavedAnswers();
  // Puts a dictionary with saved answers on the list of those saved at the process's exit; forget takes it off.
  void keepUntilExit();
  void forget();

  std::mutex mutex_;
  std::function<std::unique_ptr<Checker>()> open_; // empty once the checker is made
  std::unique_ptr<Checker> checker_;
  std::vector<Slot> slots_;  // a power of two in size; made on the first question
  std::u16string texts_;     // the remembered words one after another
  size_t remembered_ = 0;
  SavedAnswers saved_;
  uint64_t savedKey_ = 0;    // the key of the sources, computed at the first question; 0 when they cannot be read
  bool savedRead_ = false;   // the saved answers were read (or there are none to read)
  bool learned_ = false;     // the checker answered a word since: the file is written when the dictionary goes
  bool checkerFailed_ = false; // open_ gave no checker: its answers are none of the files'
  std::unique_ptr<PreparedAnswerFile> prepared_; // null until opened, and when there are none or they proved damaged
  bool preparedOpened_ = false; // the prepared answers' file was opened (or there is none to open)
};

// Dictionaries opened by name from a list of folders: a name selects the files of its base name
// (dictionaryBaseName) in the first folder that holds both; each is opened once and kept, its files read when its
// first word is asked. Thread-safe. preparedFolder, when not empty, holds the dictionaries' prepared answers
// (preparedAnswersFile).
class DictionaryShelf {
public:
  explicit DictionaryShelf(std::vector<std::u16string> folders, std::u16string preparedFolder = {})
      : folders_(std::move(folders)), preparedFolder_(std::move(preparedFolder)) {}
  // The dictionary a name selects, or null when the name is not plain or no folder holds its files (a miss is
  // remembered too).
  std::shared_ptr<Dictionary> find(std::u16string_view name);
  const std::vector<std::u16string> &folders() const { return folders_; }

private:
  std::mutex mutex_;
  std::vector<std::u16string> folders_;
  std::u16string preparedFolder_;
  std::vector<std::pair<std::u16string, std::shared_ptr<Dictionary>>> opened_; // by base name, misses hold null
};

} // namespace spell
