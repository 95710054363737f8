// spell_answers: asks a system dictionary about its own word forms and writes its answers as the dictionary's
// prepared answers (spell::writePreparedAnswers), which a first run gives before it loads the dictionary.
//
//   spell_answers UNMUNCH BASE OUTPUT-FILE
//
// UNMUNCH is the program that lists the word forms of a dictionary's files (the stems with every affix applied).
// The candidates are those forms as they are, lower-cased, with a capital first letter, upper-cased, and each of
// them with its apostrophes written as U+2019: the spellings that a document's text most often holds and that the
// checker may answer apart. Only candidates that a document's word can be (letters, with apostrophes between
// letters) are kept. Every answer is the checker's, opened as the dictionary shelf opens it. Exit status 0 when the
// file was written, 1 when the dictionary or UNMUNCH failed, 2 for a wrong command line.
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/process.h"
#include "platform/spell.h"
#include "platform/text.h"

namespace {

// Whether a document's text can hold the candidate as one word: letters, and apostrophes between two letters.
bool documentWord(std::u16string_view word) {
  if (word.empty()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (u16::isAlpha(word[i])) continue;
    const bool apostrophe = word[i] == u'\'' || word[i] == u'\u2019';
    if (!apostrophe || i == 0 || i + 1 == word.size() || !u16::isAlpha(word[i - 1]) || !u16::isAlpha(word[i + 1]))
      return false;
  }
  return true;
}

// The word forms in the lines of the lister's output: UTF-8 for a UTF-8 dictionary, else one byte a unit.
std::vector<std::u16string> formsOf(const std::string &listed, bool utf8) {
  std::vector<std::u16string> forms;
  size_t start = 0;
  while (start < listed.size()) {
    size_t end = listed.find('\n', start);
    if (end == std::string::npos) end = listed.size();
    std::string line = listed.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (utf8) {
      forms.push_back(u16::fromUtf8(line));
    } else {
      std::u16string form;
      for (unsigned char c : line) form.push_back(c);
      forms.push_back(std::move(form));
    }
  }
  return forms;
}

// Whether the dictionary's affix file sets UTF-8 as its encoding ("SET UTF-8").
bool utf8Dictionary(const std::u16string &affixFile) {
  const std::string path = u16::toUtf8(affixFile);
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char line[256];
  bool utf8 = false;
  while (std::fgets(line, sizeof line, file))
    if (std::string_view(line).starts_with("SET ")) {
      utf8 = std::string_view(line).substr(4).starts_with("UTF-8");
      break;
    }
  std::fclose(file);
  return utf8;
}

// The candidates made from the forms, each once.
std::vector<std::u16string> candidatesOf(const std::vector<std::u16string> &forms) {
  std::vector<std::u16string> candidates;
  std::unordered_set<std::u16string> seen;
  const auto add = [&](const std::u16string &word) {
    if (documentWord(word) && seen.insert(word).second) candidates.push_back(word);
  };
  for (const std::u16string &form : forms) {
    std::u16string lower = u16::lowered(form);
    std::u16string upper = form;
    for (char16_t &c : upper) c = u16::toUpper(c);
    std::u16string capital = form;
    capital[0] = u16::toUpper(capital[0]);
    std::u16string capitalOnly = lower;
    capitalOnly[0] = u16::toUpper(capitalOnly[0]);
    for (std::u16string word : {form, lower, capital, capitalOnly, upper}) {
      add(word);
      bool turned = false;
      for (char16_t &c : word)
        if (c == u'\'') {
          c = u'\u2019';
          turned = true;
        }
      if (turned) add(word);
    }
  }
  return candidates;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: spell_answers UNMUNCH BASE OUTPUT-FILE\n");
    return 2;
  }
  const std::u16string base = u16::fromUtf8(argv[2]);
  const std::vector<std::u16string> sources = spell::dictionarySources(base);
  std::unique_ptr<spell::Checker> checker = spell::Checker::open(base, u"");
  if (sources.size() != 2 || !checker) {
    std::fprintf(stderr, "spell_answers: the dictionary %s is not installed\n", argv[2]);
    return 1;
  }
  const proc::RunResult listed = proc::run({u16::fromUtf8(argv[1]), sources[1], sources[0]}, proc::RunOptions());
  if (!listed.exited || listed.exitCode != 0 || listed.output.empty()) {
    std::fprintf(stderr, "spell_answers: %s listed no word forms of %s\n%s", argv[1], argv[2],
                 listed.errorOutput.c_str());
    return 1;
  }
  std::vector<spell::PreparedAnswer> answers;
  for (std::u16string &word : candidatesOf(formsOf(listed.output, utf8Dictionary(sources[0])))) {
    const bool known = checker->check(word);
    answers.push_back({std::move(word), known});
  }
  if (!spell::writePreparedAnswers(sources, answers, u16::fromUtf8(argv[3]))) {
    std::fprintf(stderr, "spell_answers: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
