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
// answer apart. Only candidates that a document's word can be (letters and digits, with apostrophes between them) are
// kept.
// Every answer is the checker's, opened as the dictionary shelf opens it.
//
// The file also records the rule for words it does not hold (spell::WordRule) when the rule holds for the dictionary:
// its affix file uses only directives under which the checker knows a simple word only as a number, as a compound of
// its numbered stems, or as an affixed form of a stem in one of the cases it looks the word up with; its numbered
// stems are digits with lower-case endings; and a cross-check passes: every simple word of a sample (the word forms
// of the dictionaries SAMPLE-BASE and of the dictionary itself in other patterns of capitals, with digits and
// apostrophes put in; numbers; numbered compounds and other letters after digits) that the rule answers, the checker
// answers alike. The answers then also hold the numbered compounds the rule reads (spell::WordRule::digitBound).
// When it does not hold, the file is written without the rule and the tool says why. Exit status 0 when the file
// was written, 1 when the dictionary or UNMUNCH failed, 2 for a wrong command line.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/process.h"
#include "platform/spell.h"
#include "platform/text.h"

namespace {

bool letterOrDigit(char16_t c) { return u16::isAlpha(c) || u16::isAsciiDigit(c); }

// The digits 0 to 9 in a text.
template <typename Text> size_t digitCount(const Text &text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](auto c) { return c >= '0' && c <= '9'; }));
}

// Whether a document's text can hold the candidate as one word: letters and digits, and apostrophes between two of
// them.
bool documentWord(std::u16string_view word) {
  if (word.empty()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (letterOrDigit(word[i])) continue;
    const bool apostrophe = word[i] == u'\'' || word[i] == u'\u2019';
    if (!apostrophe || i == 0 || i + 1 == word.size() || !letterOrDigit(word[i - 1]) || !letterOrDigit(word[i + 1]))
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

// A compound rule of the affix file: its flags in order, each with its quantifier ('*', '?' or 0).
struct CompoundRule {
  std::vector<std::pair<char, char>> parts;
};

// The compound rules of the affix file, and the flag of stems that stand only in compounds.
struct Compounds {
  std::vector<CompoundRule> rules;
  std::string onlyInCompound;
};

// Why the affix file's directives may let the checker know a simple word (spell::simpleWord) other than as an affixed
// form of a stem in a case it looks the word up with, as a number or as a compound of its compound rules; empty when
// they cannot. Allowed: the encoding UTF-8; what serves suggestions only (TRY, REP, NOSUGGEST) or splits a text into
// words (WORDCHARS); input conversions of patterns that no simple word holds, and U+2019 read as an apostrophe
// (rule.apostropheRead); compound rules (rules gets them) with COMPOUNDMIN and ONLYINCOMPOUND, with prefixes that strip
// nothing; prefixes and suffixes without continuation classes. Any other directive (word breaks, forbidden words,
// affixes needed, case kept, compound flags, ignored characters, another flag type, aliases, ...) is not known to keep
// the rule.
std::string affixesBreakingTheRule(const std::string &affixes, Compounds &compounds, spell::WordRule &rule) {
  bool prefixesStrip = false;
  std::set<std::string> tables;
  for (std::string line : linesOf(affixes)) {
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.empty() || fields[0].starts_with("#")) continue;
    const std::string &name = fields[0];
    if (name == "TRY" || name == "REP" || name == "NOSUGGEST" || name == "WORDCHARS" || name == "COMPOUNDMIN")
      continue;
    if (name == "ONLYINCOMPOUND") {
      if (fields.size() >= 2 && fields[1].size() == 1) {
        compounds.onlyInCompound = fields[1];
        continue;
      }
      return "the directive line " + line;
    }
    if (name == "SET") {
      if (fields.size() >= 2 && fields[1] == "UTF-8") continue;
      return "the encoding " + (fields.size() >= 2 ? fields[1] : std::string("(none)"));
    }
    const bool heading = tables.insert(name).second; // a table's first line gives the number of its lines
    if (name == "ICONV") {
      if (heading) continue;
      if (fields.size() < 3) return "the input conversion line " + line;
      if (fields[1] == "\u2019" && fields[2] == "'") {
        rule.apostropheRead = true;
        continue;
      }
      const std::u16string pattern = u16::fromUtf8(fields[1]);
      for (char16_t c : pattern)
        if (c == u'_' || spell::simpleWord(std::u16string(1, c)) || c == u'\'' || c == 0x2019)
          return "the input conversion line " + line;
      continue;
    }
    if (name == "COMPOUNDRULE") {
      if (heading) continue;
      CompoundRule compound;
      for (char c : fields.size() >= 2 ? fields[1] : std::string()) {
        if (c == '(' || c == ')') return "the compound rule " + line;
        if (c == '*' || c == '?') {
          if (compound.parts.empty() || compound.parts.back().second != 0) return "the compound rule " + line;
          compound.parts.back().second = c;
        } else {
          compound.parts.emplace_back(c, 0);
        }
      }
      if (compound.parts.empty()) return "the compound rule " + line;
      compounds.rules.push_back(std::move(compound));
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
  if (!compounds.rules.empty() && prefixesStrip) return "prefixes that strip with compound rules";
  return {};
}

// Why the word list may let the checker know a simple word that the word forms and the compound rules leave out;
// empty when it cannot: a line with white space (a morphological field, which the lister takes as part of the word)
// or a backslash (an escaped slash, which it does not read), or a stem carrying a compound rule's flag that is not
// ASCII digits followed by lower-case ASCII letters or that carries other flags than the rules' and the flag of
// stems only in compounds. Else the endings of those stems (their letters) are the rule's tails, and when every
// compound rule begins with a repeated flag that exactly the ten digits carry and has no other quantifier, the digits
// a compound's answer depends on are those of the rest of the longest rule (digitBound), so long as no word form holds
// as many digits.
std::string stemsBreakingTheRule(const std::string &dic, const Compounds &compounds,
                                 const std::vector<std::u16string> &forms, spell::WordRule &rule) {
  const std::vector<CompoundRule> &rules = compounds.rules;
  std::string ruleFlags;
  for (const CompoundRule &compound : rules)
    for (const auto &[flag, quantifier] : compound.parts) ruleFlags.push_back(flag);
  std::map<char, std::set<std::string>> stemsOf; // a rule's flag: the stems that carry it
  const std::vector<std::string> lines = linesOf(dic);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string &line = lines[i];
    if (line.find_first_of(" \t\\") != std::string::npos) return "the word list's line " + line;
    const size_t slash = line.find('/');
    if (slash == std::string::npos || ruleFlags.empty()) continue;
    const std::string stem = line.substr(0, slash);
    const std::string flags = line.substr(slash + 1);
    bool carries = false;
    for (char flag : flags)
      if (ruleFlags.find(flag) != std::string::npos) {
        stemsOf[flag].insert(stem);
        carries = true;
      }
    if (!carries) continue;
    if (flags.find_first_not_of(ruleFlags + compounds.onlyInCompound) != std::string::npos)
      return "the flags of " + line;
    size_t digits = 0;
    while (digits < stem.size() && stem[digits] >= '0' && stem[digits] <= '9') ++digits;
    const std::string tail = stem.substr(digits);
    if (digits == 0 || !std::all_of(tail.begin(), tail.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      return "the compound flags of " + line;
    if (!tail.empty() && std::find(rule.tails.begin(), rule.tails.end(), tail) == rule.tails.end())
      rule.tails.push_back(tail);
  }
  const std::set<std::string> tenDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  size_t bound = 0;
  for (const CompoundRule &compound : rules) {
    const auto &first = compound.parts.front();
    if (first.second != '*' || stemsOf[first.first] != tenDigits || compound.parts.size() < 2) return {};
    size_t digits = 0;
    for (size_t i = 1; i < compound.parts.size(); ++i) {
      if (compound.parts[i].second != 0) return {};
      size_t most = 0;
      for (const std::string &stem : stemsOf[compound.parts[i].first]) most = std::max(most, digitCount(stem));
      digits += most;
    }
    bound = std::max(bound, digits);
  }
  if (bound > 0 && std::any_of(forms.begin(), forms.end(), [&](const auto &form) { return digitCount(form) >= bound; }))
    return {};
  rule.digitBound = bound > UINT8_MAX ? 0 : static_cast<uint8_t>(bound);
  return {};
}

// Every spelling of the tail in capitals and small letters.
std::vector<std::u16string> casesOf(const std::string &tail) {
  std::vector<std::u16string> cases;
  if (tail.size() > 8) return cases;
  for (unsigned pattern = 0; pattern < (1u << tail.size()); ++pattern) {
    std::u16string word;
    for (size_t i = 0; i < tail.size(); ++i)
      word.push_back(static_cast<char16_t>((pattern >> i) & 1 ? tail[i] - 'a' + 'A' : tail[i]));
    cases.push_back(std::move(word));
  }
  return cases;
}

// The numbers of 1 to digits digits, each as a text.
std::vector<std::u16string> numbersUpTo(size_t digits) {
  std::vector<std::u16string> numbers;
  for (size_t length = 1, count = 10; length <= digits; ++length, count *= 10)
    for (size_t n = 0; n < count; ++n) {
      std::u16string text = u16::fromUtf8(std::to_string(n));
      text.insert(0, length - text.size(), u'0');
      numbers.push_back(std::move(text));
    }
  return numbers;
}

// The compounds of the rule's numbered stems that it answers from the prepared answers: the numbers of up to
// digitBound digits, each followed by each tail in each of its spellings of capitals.
std::vector<std::u16string> numberedCandidates(const spell::WordRule &rule) {
  std::vector<std::u16string> candidates;
  for (const std::u16string &number : numbersUpTo(rule.digitBound))
    for (const std::string &tail : rule.tails)
      for (const std::u16string &spelt : casesOf(tail)) candidates.push_back(number + spelt);
  return candidates;
}

// The sample words of a form: it as it is, in lower case, with a capital first letter, in capitals, and when mixed is
// set in the mixed patterns of capitals of names such as "iPhone", "McDonald" and "eBAY", those that are simple
// words, each once. They are put in words (whose texts keep their memory from form to form); the result is their
// number.
size_t sampleWordsOf(const std::u16string &form, bool mixed, std::u16string (&words)[7]) {
  if (!spell::simpleWord(form)) return 0;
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
  for (size_t i = 0; i < (mixed ? std::size(words) : 4); ++i)
    if (spell::simpleWord(words[i]) && std::find(words, words + count, words[i]) == words + count)
      words[count++].swap(words[i]);
  return count;
}

// Further samples made from the forms and the rule: numbers of many lengths; the numbered compounds of up to a digit
// more than the rule cuts to, a share of those of two more, and some longer; numbers with other letters; forms with
// digits and apostrophes put in (a share of them, for the time the checker takes).
std::vector<std::u16string> madeSamples(const std::vector<std::u16string> &forms, const spell::WordRule &rule) {
  std::vector<std::u16string> samples = numbersUpTo(3);
  std::u16string digits;
  for (size_t length = 4; length <= spell::preparedLongestWord; ++length) {
    digits.push_back(static_cast<char16_t>(u'0' + (length * 7) % 10));
    samples.push_back(digits);
  }
  std::vector<std::string> letters = rule.tails;
  for (const char *other : {"s", "ms", "kb", "x", "px", "e", "th", "st", "nd", "rd", "a", "z", "sts", "ths", "ist"})
    letters.push_back(other);
  // Every number of up to a digit more than the bound, and a share of those of two more.
  std::vector<std::u16string> numbers = numbersUpTo(rule.digitBound + 1);
  const std::vector<std::u16string> longer = numbersUpTo(rule.digitBound + 2);
  for (size_t i = numbers.size(); i < longer.size(); i += 7) numbers.push_back(longer[i]);
  for (size_t i = 0; i < numbers.size(); ++i)
    for (const std::string &tail : letters) {
      if (i % 7 != 0 && std::find(rule.tails.begin(), rule.tails.end(), tail) == rule.tails.end()) continue;
      for (const std::u16string &spelt : casesOf(tail)) {
        samples.push_back(numbers[i] + spelt);
        if (i % 97 == 0) {
          samples.push_back(u"9876543210" + numbers[i] + spelt);
          samples.push_back(numbers[i] + spelt + numbers[i]);
          samples.push_back(numbers[i] + spelt + numbers[i] + spelt);
          samples.push_back(spelt + numbers[i]);
        }
      }
    }
  for (size_t i = 0; i < forms.size(); i += 24) {
    const std::u16string &form = forms[i];
    samples.push_back(form + u"1");
    samples.push_back(form + u"42");
    samples.push_back(u"3" + form);
    samples.push_back(form + u"'s");
    samples.push_back(form + u"\u2019s");
    samples.push_back(u"d'" + form);
    samples.push_back(u"1'" + form);
    if (form.size() > 2) {
      samples.push_back(form.substr(0, 2) + u"7" + form.substr(2));
      samples.push_back(form.substr(0, 2) + u"'" + form.substr(2));
    }
  }
  return samples;
}

// The first sample words (at most a few) that the rule answers otherwise than the checker, were the answers the
// candidates' (held).
std::vector<std::u16string> ruleDisagreements(const std::vector<std::u16string> &samples,
                                              const std::unordered_map<std::u16string, bool> &held,
                                              const spell::WordRule &rule, spell::Checker &checker) {
  std::vector<std::u16string> found;
  std::u16string words[7];
  const auto heldAnswer = [&](std::u16string_view form) {
    const auto at = held.find(std::u16string(form));
    return at == held.end() ? -1 : at->second ? 1 : 0;
  };
  for (size_t at = 0; at < samples.size(); ++at) {
    const size_t count = sampleWordsOf(samples[at], at % 8 == 0, words); // the mixed patterns of a share
    for (size_t i = 0; i < count; ++i) {
      const std::u16string &word = words[i];
      if (held.contains(word)) continue;
      const int answer = spell::wordRuleAnswer(word, rule, heldAnswer);
      if (answer < 0 || (answer != 0) == checker.check(word)) continue;
      found.push_back(word);
      if (found.size() == 5) return found;
    }
  }
  return found;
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
  // Whether the rule holds: the directives and stems first, then the sample.
  spell::WordRule rule;
  rule.version = spell::wordRuleVersion;
  Compounds compounds;
  std::string breaking = affixesBreakingTheRule(affixes, compounds, rule);
  if (breaking.empty()) breaking = stemsBreakingTheRule(dic, compounds, forms, rule);

  std::vector<spell::PreparedAnswer> answers;
  std::unordered_map<std::u16string, bool> held;
  std::vector<std::u16string> candidates = candidatesOf(forms);
  if (breaking.empty())
    for (std::u16string &word : numberedCandidates(rule)) candidates.push_back(std::move(word));
  for (std::u16string &word : candidates) {
    if (held.contains(word)) continue;
    const bool known = checker->check(word);
    if (word.size() <= spell::preparedLongestWord) held.emplace(word, known);
    answers.push_back({std::move(word), known});
  }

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
    std::vector<std::u16string> made = madeSamples(samples, rule);
    samples.insert(samples.end(), made.begin(), made.end());
    // One checker, one question at a time: a check with a checker per thread once answered one sample otherwise than
    // the checker alone, under a heavy load.
    for (const std::u16string &word : ruleDisagreements(samples, held, rule, *checker))
      breaking += (breaking.empty() ? "the checker answers otherwise " : ", ") + u16::toUtf8(word);
  }
  if (!breaking.empty()) {
    std::printf("spell_answers: %s: words the prepared answers do not hold are asked of the dictionary (%s)\n",
                argv[2], breaking.c_str());
    rule = spell::WordRule();
  }

  if (!spell::writePreparedAnswers(sources, answers, u16::fromUtf8(argv[3]), rule)) {
    std::fprintf(stderr, "spell_answers: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
