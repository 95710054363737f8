// spell_answers: asks a system dictionary about its own word forms and writes its answers as the dictionary's
// prepared answers (spell::writePreparedAnswers), which a first run gives before it loads the dictionary.
//
//   spell_answers UNMUNCH BASE OUTPUT-FILE [SAMPLE-BASE...]
//
// UNMUNCH is the program that lists the word forms of a dictionary's files (the stems with every affix applied). The
// stems are listed as they stand and, for a stem with a capital after its first letter, also in lower case with a
// capital first letter, the form under which the checker keeps such a stem for words written in capitals. The
// candidates are those forms as they are, lower-cased, with a capital first letter, upper-cased, and each of them with
// its apostrophes written as U+2019: the spellings that a document's text most often holds and that the checker may
// answer apart. Only candidates that a document's word can be (letters, with apostrophes between letters) are kept.
// Every answer is the checker's, opened as the dictionary shelf opens it.
//
// The file also takes the plain word rule (spell::plainWordRule: a plain word that the answers hold in none of its
// case forms is not known) when the rule holds for the dictionary: its affix file uses only directives under which the
// checker knows a plain word only as an affixed form of a stem in one of the cases it looks the word up with, and a
// cross-check passes: every plain word of a sample (the word forms of the dictionaries SAMPLE-BASE, and the forms of
// both in other patterns of capitals) that the rule would call not known, the checker rejects. When it does not hold,
// the file is written without the rule and the tool says why. Exit status 0 when the file was written, 1 when the
// dictionary or UNMUNCH failed, 2 for a wrong command line.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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

// A line of the dictionary's files as text: UTF-8 for a UTF-8 dictionary, else one byte a unit.
std::u16string textOf(const std::string &line, bool utf8) {
  if (utf8) return u16::fromUtf8(line);
  std::u16string text;
  for (unsigned char c : line) text.push_back(c);
  return text;
}

// The lines of a text, without their line ends; empty lines are left out.
std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string readFile(const std::u16string &path) {
  std::ifstream in(u16::toUtf8(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The white-space separated fields of a line.
std::vector<std::string> fieldsOf(const std::string &line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; in >> field;) fields.push_back(std::move(field));
  return fields;
}

// Whether the dictionary's affix file sets UTF-8 as its encoding ("SET UTF-8").
bool utf8Dictionary(const std::string &affixes) {
  for (const std::string &line : linesOf(affixes))
    if (line.starts_with("SET ")) return std::string_view(line).substr(4).starts_with("UTF-8");
  return false;
}

// The word forms that UNMUNCH lists for the stems of the word list dic (a word list file's text, given on its
// standard input) and the affix file aff; false when it fails.
bool listForms(const std::u16string &unmunch, const std::string &dic, const std::u16string &aff, bool utf8,
               std::vector<std::u16string> &forms, std::string &error) {
  proc::RunOptions options;
  options.input = dic;
  const proc::RunResult listed = proc::run({unmunch, u"/dev/stdin", aff}, options);
  if (!listed.exited || listed.exitCode != 0 || listed.output.empty()) {
    error = listed.errorOutput;
    return false;
  }
  for (const std::string &line : linesOf(listed.output)) forms.push_back(textOf(line, utf8));
  return true;
}

// The stems of the word list (its text) with a capital after their first letter, in lower case with a capital first
// letter, as a word list: the checker keeps such a stem under that form too, for words written in capitals, with the
// stem's affixes.
std::string capitalizedStems(const std::string &dic, bool utf8) {
  std::vector<std::string> stems;
  const std::vector<std::string> lines = linesOf(dic);
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t slash = lines[i].find('/');
    const std::u16string word = textOf(lines[i].substr(0, slash), utf8);
    bool capitalAfterFirst = false;
    for (size_t at = 1; at < word.size(); ++at) capitalAfterFirst = capitalAfterFirst || u16::isUpper(word[at]);
    if (!capitalAfterFirst) continue;
    std::u16string stem = u16::lowered(word);
    stem[0] = u16::toUpper(stem[0]);
    std::string encoded;
    if (utf8) {
      encoded = u16::toUtf8(stem);
    } else {
      for (char16_t c : stem) encoded.push_back(static_cast<char>(c));
      if (textOf(encoded, false) != stem) continue; // a case mapping outside the dictionary's code page
    }
    stems.push_back(encoded + (slash == std::string::npos ? "" : lines[i].substr(slash)));
  }
  std::string list = std::to_string(stems.size()) + "\n";
  for (const std::string &stem : stems) list += stem + "\n";
  return list;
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

// Why the affix file's directives may let the checker know a plain word other than as an affixed form of a stem in
// a case it looks the word up with; empty when they cannot. Allowed: the encoding UTF-8; what serves suggestions only
// (TRY, REP, NOSUGGEST) or splits a text into words (WORDCHARS); input conversions of patterns that no plain word
// holds; compound rules whose flags only stems that begin with a digit carry (rulesFlags gets them: a compound holds
// such a stem, so it is no plain word) with prefixes that strip nothing (so the digit stays); prefixes and suffixes
// without continuation classes. Any other directive (word breaks, forbidden words, affixes needed, case kept,
// compound flags, ignored characters, another flag type, aliases, ...) is not known to keep the rule.
std::string affixesBreakingTheRule(const std::string &affixes, std::string &ruleFlags) {
  bool prefixesStrip = false;
  std::set<std::string> tables;
  for (std::string line : linesOf(affixes)) {
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.empty() || fields[0].starts_with("#")) continue;
    const std::string &name = fields[0];
    if (name == "TRY" || name == "REP" || name == "NOSUGGEST" || name == "WORDCHARS" || name == "COMPOUNDMIN" ||
        name == "ONLYINCOMPOUND")
      continue;
    if (name == "SET") {
      if (fields.size() >= 2 && fields[1] == "UTF-8") continue;
      return "the encoding " + (fields.size() >= 2 ? fields[1] : std::string("(none)"));
    }
    const bool heading = tables.insert(name).second; // a table's first line gives the number of its lines
    if (name == "ICONV") {
      if (heading) continue;
      const bool plainPattern = fields.size() >= 3 && std::all_of(fields[1].begin(), fields[1].end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
      });
      if (fields.size() < 3 || plainPattern) return "the input conversion line " + line;
      continue;
    }
    if (name == "COMPOUNDRULE") {
      if (heading) continue;
      for (char c : fields.size() >= 2 ? fields[1] : std::string())
        if (c != '*' && c != '?' && c != '(' && c != ')') ruleFlags.push_back(c);
      continue;
    }
    if (name == "PFX" || name == "SFX") {
      if (fields.size() == 4 && (fields[2] == "Y" || fields[2] == "N")) continue; // a class's heading
      if (fields.size() < 5) return "the affix line " + line;
      if (fields[3].find('/') != std::string::npos) return "the continuation classes of " + line;
      prefixesStrip = prefixesStrip || (name == "PFX" && fields[2] != "0");
      continue;
    }
    return "the directive " + name;
  }
  if (!ruleFlags.empty() && prefixesStrip) return "prefixes that strip with compound rules";
  return {};
}

// Why the word list may let the checker know a plain word that the word forms leave out; empty when it cannot: a
// line with white space (a morphological field, which the lister takes as part of the word) or a backslash (an
// escaped slash, which it does not read), or a stem that does not begin with a digit carrying a compound rule's flag.
std::string stemsBreakingTheRule(const std::string &dic, const std::string &ruleFlags) {
  const std::vector<std::string> lines = linesOf(dic);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string &line = lines[i];
    if (line.find_first_of(" \t\\") != std::string::npos) return "the word list's line " + line;
    const size_t slash = line.find('/');
    if (slash == std::string::npos || ruleFlags.empty()) continue;
    const bool digit = line[0] >= '0' && line[0] <= '9';
    if (!digit && line.find_first_of(ruleFlags, slash + 1) != std::string::npos)
      return "the compound flags of " + line;
  }
  return {};
}

// The sample words of a form: it as it is, in lower case, with a capital first letter, in capitals, and in the mixed
// patterns of capitals of names such as "iPhone", "McDonald" and "eBAY", those that are plain words, each once. They
// are put in words (whose texts keep their memory from form to form); the result is their number.
size_t sampleWordsOf(const std::u16string &form, std::u16string (&words)[7]) {
  if (!spell::plainWord(form)) return 0;
  std::u16string &same = words[0], &lower = words[1], &capital = words[2], &upper = words[3], &second = words[4],
                 &third = words[5], &rest = words[6];
  same.assign(form);
  lower.assign(form);
  for (char16_t &c : lower) c = u16::toLower(c);
  upper.assign(form);
  for (char16_t &c : upper) c = u16::toUpper(c);
  capital.assign(lower);
  capital[0] = u16::toUpper(capital[0]);
  second.assign(lower);
  if (second.size() > 1) second[1] = u16::toUpper(second[1]);
  third.assign(capital);
  if (third.size() > 2) third[2] = u16::toUpper(third[2]);
  rest.assign(upper);
  rest[0] = lower[0];
  size_t count = 0;
  for (size_t i = 0; i < std::size(words); ++i)
    if (std::find(words, words + count, words[i]) == words + count) words[count++].swap(words[i]);
  return count;
}

// The first sample words (at most a few) of samples[begin, end) that the checker knows and the plain word rule would
// call not known, were the answers the candidates' (held).
std::vector<std::u16string> ruleDisagreements(const std::vector<std::u16string> &samples, size_t begin, size_t end,
                                              const std::unordered_set<std::u16string> &held, spell::Checker &checker) {
  std::vector<std::u16string> found;
  std::u16string words[7], forms[2];
  for (size_t at = begin; at < end; ++at) {
    const size_t count = sampleWordsOf(samples[at], words);
    for (size_t i = 0; i < count; ++i) {
      const std::u16string &word = words[i];
      if (held.contains(word)) continue;
      const size_t formCount = spell::plainWordForms(word, forms);
      bool formHeld = false;
      for (size_t f = 0; f < formCount; ++f) formHeld = formHeld || held.contains(forms[f]);
      if (formHeld || !checker.check(word)) continue;
      found.push_back(word);
      if (found.size() == 5) return found;
    }
  }
  return found;
}

// ruleDisagreements over the whole sample, in a few parts side by side, each with a checker of its own (a checker
// answers one question at a time); "" when the checker of a part cannot be opened.
std::vector<std::u16string> ruleDisagreements(const std::vector<std::u16string> &samples,
                                              const std::unordered_set<std::u16string> &held,
                                              const std::u16string &base) {
  constexpr size_t parts = 4;
  std::vector<std::vector<std::u16string>> found(parts);
  std::vector<std::thread> threads;
  for (size_t part = 0; part < parts; ++part)
    threads.emplace_back([&, part] {
      std::unique_ptr<spell::Checker> checker = spell::Checker::open(base, u"");
      if (!checker) {
        found[part] = {u""};
        return;
      }
      found[part] = ruleDisagreements(samples, samples.size() * part / parts, samples.size() * (part + 1) / parts,
                                      held, *checker);
    });
  std::vector<std::u16string> all;
  for (size_t part = 0; part < parts; ++part) {
    threads[part].join();
    all.insert(all.end(), found[part].begin(), found[part].end());
  }
  return all;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: spell_answers UNMUNCH BASE OUTPUT-FILE [SAMPLE-BASE...]\n");
    return 2;
  }
  const std::u16string unmunch = u16::fromUtf8(argv[1]);
  const std::u16string base = u16::fromUtf8(argv[2]);
  const std::vector<std::u16string> sources = spell::dictionarySources(base);
  std::unique_ptr<spell::Checker> checker = spell::Checker::open(base, u"");
  if (sources.size() != 2 || !checker) {
    std::fprintf(stderr, "spell_answers: the dictionary %s is not installed\n", argv[2]);
    return 1;
  }
  const std::string affixes = readFile(sources[0]), dic = readFile(sources[1]);
  const bool utf8 = utf8Dictionary(affixes);
  std::vector<std::u16string> forms;
  std::string error;
  if (!listForms(unmunch, dic, sources[0], utf8, forms, error) ||
      !listForms(unmunch, capitalizedStems(dic, utf8), sources[0], utf8, forms, error)) {
    std::fprintf(stderr, "spell_answers: %s listed no word forms of %s\n%s", argv[1], argv[2], error.c_str());
    return 1;
  }
  std::vector<spell::PreparedAnswer> answers;
  std::unordered_set<std::u16string> held;
  for (std::u16string &word : candidatesOf(forms)) {
    if (word.size() <= spell::preparedLongestWord) held.insert(word);
    const bool known = checker->check(word);
    answers.push_back({std::move(word), known});
  }

  // Whether the plain word rule holds: the directives and stems first, then the sample.
  std::string ruleFlags;
  std::string breaking = affixesBreakingTheRule(affixes, ruleFlags);
  if (breaking.empty()) breaking = stemsBreakingTheRule(dic, ruleFlags);
  std::vector<std::u16string> samples = forms;
  for (int i = 4; i < argc && breaking.empty(); ++i) {
    const std::vector<std::u16string> sampleSources = spell::dictionarySources(u16::fromUtf8(argv[i]));
    if (sampleSources.size() != 2 ||
        !listForms(unmunch, readFile(sampleSources[1]), sampleSources[0], utf8Dictionary(readFile(sampleSources[0])),
                   samples, error))
      breaking = std::string("no word forms of the sample dictionary ") + argv[i];
  }
  if (breaking.empty() && argc == 4) breaking = "no sample dictionary";
  if (breaking.empty()) {
    for (const std::u16string &word : ruleDisagreements(samples, held, base))
      breaking += (breaking.empty() ? "the checker knows " : ", ") +
                  (word.empty() ? std::string("(a checker that could not be opened)") : u16::toUtf8(word));
  }
  if (!breaking.empty())
    std::printf("spell_answers: %s: plain words the prepared answers do not hold are asked of the dictionary (%s)\n",
                argv[2], breaking.c_str());

  if (!spell::writePreparedAnswers(sources, answers, u16::fromUtf8(argv[3]),
                                   breaking.empty() ? spell::plainWordRule : 0)) {
    std::fprintf(stderr, "spell_answers: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
