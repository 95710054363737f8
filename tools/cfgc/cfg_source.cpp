#include "cfg_source.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/config/cfg_store.h"
#include "platform/file_open.h"
#include "platform/fs_files.h"
#include "platform/text.h"

namespace cfgc {
namespace {

// --- the records of the sources -------------------------------------------------------------------------------------

struct Location {
  const std::string *file = nullptr;
  int line = 0;
  std::string text() const { return (file ? *file : std::string("?")) + ":" + std::to_string(line); }
};

// A fault of the sources, raised by the parser and the checks and turned into the compiler's message.
struct SourceError {
  Location at;
  std::string message;
};

[[noreturn]] void fail(const Location &at, std::string message) { throw SourceError{at, std::move(message)}; }

// A name used by a record, with where it was written.
struct NameUse {
  std::string name;
  Location at;
};

// A value set once: a second setting with another value is a fault; a text may be continued on the next line of the
// same record (appended with a space).
struct Setting {
  std::optional<std::string> value;
  Location at;
  int header = -1; // the record header that set it
};

// The fields of a record, by key.
struct Record {
  std::string kind; // tag, attribute, group, category, config
  std::string name;
  std::string vocabulary; // of tags and attributes: empty for HTML, else the @vocabulary in force (svg, mathml)
  Location at;
  std::map<std::string, Setting> settings;
  std::map<std::string, std::vector<NameUse>> lists; // words (or values) of list keys, in source order
};

// The keys each kind of record takes: text keys (continued lines joined), word keys (one word), lists of names,
// lists of values (separated by '|') and programs (written as <<WORD blocks).
struct KeySet {
  std::set<std::string_view> texts, words, names, values, programs;
};

const std::map<std::string, KeySet, std::less<>> kKeys = {
    {"tag", {{"message"}, {"category", "end", "raw-text", "warn-no-attributes"}, {"attributes", "in", "not-in"}, {},
             {"start-program", "end-program"}}},
    {"attribute", {{"message", "invalid-message"}, {"category", "case", "required", "warn-missing"}, {"for"},
                   {"values"}, {"program"}}},
    {"group", {{}, {"category"}, {"members"}, {}, {}}},
    {"category", {{"notes"}, {"active", "number"}, {}, {}, {}}},
    {"config", {{"notes", "version"}, {}, {}, {},
                {"start-validation", "end-validation", "text-program", "functions", "link-check"}}},
};

const KeySet &keysOf(const std::string &kind) { return kKeys.at(kind); }

std::string_view trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> splitWords(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The key of a tag of a vocabulary (a name holds no spaces).
std::string tagKey(const std::string &vocabulary, const std::string &name) {
  return vocabulary.empty() ? name : vocabulary + " " + name;
}

// --- the parser -----------------------------------------------------------------------------------------------------

class Parser {
public:
  // Records by kind and name, in order of first definition; attributes are never merged (several may share a name).
  std::vector<std::unique_ptr<Record>> records;
  std::map<std::pair<std::string, std::string>, Record *> merged;

  void parse(const SourceFile &file) {
    std::vector<std::string_view> lines;
    std::string_view text = file.text;
    while (!text.empty()) {
      size_t nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      if (nl == std::string_view::npos) break;
      text.remove_prefix(nl + 1);
    }
    std::string defaultCategory, vocabulary;
    Record *current = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
      Location at{&file.path, static_cast<int>(i + 1)};
      std::string_view line = lines[i];
      std::string_view body = trimmed(line);
      if (body.empty() || body.front() == '#') continue;
      if (line.front() != ' ' && line.front() != '\t') {
        current = nullptr;
        if (body.substr(0, 10) == "@category ") {
          defaultCategory = std::string(trimmed(body.substr(10)));
          continue;
        }
        if (body.substr(0, 12) == "@vocabulary ") {
          vocabulary = std::string(trimmed(body.substr(12)));
          continue;
        }
        current = header(body, at, defaultCategory, vocabulary);
        continue;
      }
      if (!current) fail(at, "an indented line outside a record");
      size_t space = body.find_first_of(" \t");
      std::string key(body.substr(0, space));
      std::string_view rest = space == std::string_view::npos ? std::string_view() : trimmed(body.substr(space));
      const KeySet &keys = keysOf(current->kind);
      if (keys.programs.count(key)) {
        if (rest.substr(0, 2) != "<<" || trimmed(rest.substr(2)).empty())
          fail(at, "the program " + key + " is written as a block: " + key + " <<END, its lines, then END");
        std::string end(trimmed(rest.substr(2)));
        std::string program;
        size_t j = i + 1;
        for (; j < lines.size() && trimmed(lines[j]) != end; ++j) program.append(lines[j]).append("\n");
        if (j == lines.size()) fail(at, "the block of " + key + " has no end line " + end);
        if (current->kind == "tag")
          addTagProgram(*current, key, std::move(program), at);
        else
          set(*current, key, program, at, false);
        i = j;
      } else if (keys.texts.count(key)) {
        set(*current, key, std::string(rest), at, true);
      } else if (key == "category" && keys.words.count(key)) {
        if (rest.empty()) fail(at, "category needs a name");
        set(*current, key, std::string(rest), at, false); // category names may hold spaces
      } else if (keys.words.count(key)) {
        std::vector<std::string> words = splitWords(rest);
        if (words.size() != 1) fail(at, key + " takes one word");
        set(*current, key, words[0], at, false);
      } else if (keys.names.count(key)) {
        std::vector<std::string> words = splitWords(rest);
        for (size_t w = 0; w < words.size(); ++w) {
          std::string name = words[w];
          // A built-in entry's name such as "(ignore all)" holds spaces: it runs to the word that ends in ')'.
          while (name.front() == '(' && name.back() != ')' && w + 1 < words.size()) name += " " + words[++w];
          current->lists[key].push_back({std::move(name), at});
        }
      } else if (keys.values.count(key)) {
        std::string_view items = rest;
        while (true) {
          size_t bar = items.find('|');
          std::string_view item = trimmed(items.substr(0, bar));
          if (!item.empty()) current->lists[key].push_back({std::string(item), at});
          if (bar == std::string_view::npos) break;
          items.remove_prefix(bar + 1);
        }
      } else {
        fail(at, "unknown key \"" + key + "\" in a " + current->kind + " record");
      }
    }
  }

private:
  int headerCount = 0;
  int currentHeader = -1;

  Record *header(std::string_view body, const Location &at, const std::string &defaultCategory,
                 const std::string &vocabulary) {
    size_t space = body.find_first_of(" \t");
    std::string kind(body.substr(0, space));
    std::string name(space == std::string_view::npos ? std::string_view() : trimmed(body.substr(space)));
    if (!kKeys.count(kind)) fail(at, "unknown record kind \"" + kind + "\"");
    if (kind == "config" ? !name.empty() : name.empty())
      fail(at, kind == "config" ? "config takes no name" : kind + " needs a name");
    if (kind != "category" && kind != "config" && name.find_first_of(" \t") != std::string::npos)
      fail(at, "a " + kind + " name has no spaces");
    if (u16::fromUtf8(name).size() >= EntryParams::nameCapacity) fail(at, "the name is longer than 83 units");
    currentHeader = headerCount++;
    // Tags of different vocabularies are different entries of the same name.
    const std::pair<std::string, std::string> key{kind, kind == "tag" ? tagKey(vocabulary, name) : name};
    if (kind != "attribute") {
      auto found = merged.find(key);
      if (found != merged.end()) return found->second; // a further record of the same entry adds to it
    }
    records.push_back(std::make_unique<Record>(Record{kind, name, vocabulary, at, {}, {}}));
    Record *record = records.back().get();
    if (kind != "attribute") merged[key] = record;
    if (!defaultCategory.empty() && (kind == "tag" || kind == "attribute" || kind == "group"))
      record->settings["category"] = Setting{defaultCategory, at, -2}; // a default: any record may replace it
    return record;
  }

  // A tag's program given by several records: they run one after another, in the order of the files. One record
  // gives each program once.
  void addTagProgram(Record &record, const std::string &key, std::string program, const Location &at) {
    Setting &setting = record.settings[key];
    if (!setting.value) {
      setting = Setting{std::move(program), at, currentHeader};
    } else if (setting.header == currentHeader) {
      fail(at, key + " of " + record.kind + " " + record.name + " is already set at " + setting.at.text());
    } else {
      setting.value->append(program);
      setting.header = currentHeader;
      setting.at = at;
    }
  }

  void set(Record &record, const std::string &key, std::string value, const Location &at, bool continues) {
    Setting &setting = record.settings[key];
    if (setting.value && setting.header == -2) setting = Setting{}; // the @category default gives way
    if (!setting.value) {
      setting = Setting{std::move(value), at, currentHeader};
    } else if (continues && setting.header == currentHeader) {
      setting.value->append(" ").append(value);
    } else if (*setting.value != value) {
      fail(at, key + " of " + record.kind + " " + record.name + " is already set at " + setting.at.text());
    }
  }
};

// --- checking and building ------------------------------------------------------------------------------------------

int compareInts(int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

std::u16string u16of(const std::string &s) { return u16::fromUtf8(s); }

bool isYes(const Record &r, const std::string &key) {
  auto it = r.settings.find(key);
  if (it == r.settings.end() || !it->second.value) return false;
  const std::string &v = *it->second.value;
  if (v == "yes") return true;
  if (v == "no") return false;
  fail(it->second.at, key + " is yes or no");
}

const std::string *textOf(const Record &r, const std::string &key) {
  auto it = r.settings.find(key);
  return it == r.settings.end() || !it->second.value ? nullptr : &*it->second.value;
}

const std::vector<NameUse> kNoNames;
// The value type of an attribute record without values.
constexpr std::string_view kAnyText = "(ignore value)";

const std::vector<NameUse> &listOf(const Record &r, const std::string &key) {
  auto it = r.lists.find(key);
  return it == r.lists.end() ? kNoNames : it->second;
}

class Builder {
public:
  Builder(Parser &parsed, CfgStore &store) : parsed_(parsed), store_(store) {}

  void build() {
    store_.newConfiguration();
    // The entries go in in bulk and each table is sorted once at the end: between the two the builder reads entries
    // by id and by name only, and positions only of the built-in entries that the new configuration placed.
    store_.beginBuilding();
    sortRecords();
    buildCategories();
    resolveAttributes();
    buildValues();
    buildAttributes();
    buildTags();
    buildConfig();
    store_.finishBuilding();
  }

private:
  Parser &parsed_;
  CfgStore &store_;
  std::vector<Record *> tags_, attributes_, groups_, categories_;
  Record *config_ = nullptr;
  std::map<std::string, int32_t> categoryIds_, tagIds_, groupIds_; // tags by tagKey
  std::map<std::string, std::string> tagKeyOfName_; // a tag name -> the key of its first definition
  std::map<const Record *, int32_t> attributeIds_;
  std::map<std::string, std::vector<Record *>> attributesByName_;
  // (attribute, tag key) -> record claiming it
  std::map<std::pair<std::string, std::string>, Record *> attributeOfTag_;
  std::map<std::pair<std::string, std::string>, Record *> defaultAttribute_; // (vocabulary, attribute) -> record
  std::map<std::pair<std::string, int>, int32_t> literalIds_; // (value, case rule) -> id
  std::map<std::string, int32_t> valueTypeIds_;

  // Orders records by the table order of their names (stable: equal names keep source order).
  static void sortByName(std::vector<Record *> &list) {
    std::stable_sort(list.begin(), list.end(), [](const Record *a, const Record *b) {
      std::u16string x = u16of(a->name), y = u16of(b->name);
      return CfgStore::compareNames(x.data(), static_cast<int64_t>(x.size()), y.data(),
                                    static_cast<int64_t>(y.size())) < 0;
    });
  }

  void sortRecords() {
    for (auto &owned : parsed_.records) {
      Record *r = owned.get();
      if (r->kind == "tag") tags_.push_back(r);
      else if (r->kind == "attribute") attributes_.push_back(r);
      else if (r->kind == "group") groups_.push_back(r);
      else if (r->kind == "category") categories_.push_back(r);
      else if (!config_) config_ = r;
    }
    for (auto *list : {&tags_, &attributes_, &groups_, &categories_}) sortByName(*list);
    for (Record *t : tags_) tagKeyOfName_.emplace(t->name, tagKey(t->vocabulary, t->name));
    // An attribute that names no values takes any text.
    for (Record *a : attributes_)
      if (listOf(*a, "values").empty()) a->lists["values"].push_back({std::string(kAnyText), a->at});
  }

  int32_t categoryOf(const Record &r) {
    auto it = r.settings.find("category");
    if (it == r.settings.end() || !it->second.value)
      fail(r.at, r.kind + " " + r.name + " has no category (and no @category is in force)");
    auto found = categoryIds_.find(*it->second.value);
    if (found == categoryIds_.end()) fail(it->second.at, "unknown category \"" + *it->second.value + "\"");
    return found->second;
  }

  // A value of a word setting among the given words, or fallback when it is not set.
  static int wordChoice(const Record &r, const std::string &key, std::initializer_list<std::pair<const char *, int>> words,
                        int fallback) {
    auto it = r.settings.find(key);
    if (it == r.settings.end() || !it->second.value) return fallback;
    std::string allowed;
    for (const auto &[word, value] : words) {
      if (*it->second.value == word) return value;
      allowed += allowed.empty() ? word : std::string(", ") + word;
    }
    fail(it->second.at, key + " is one of " + allowed);
  }

  // The number a category asks for (the engine's checks test some categories by number), or -1.
  static int32_t requestedNumber(const Record &r) {
    const std::string *number = textOf(r, "number");
    if (!number) return -1;
    const auto &at = r.settings.at("number").at;
    if (number->empty() || number->size() > 6 || number->find_first_not_of("0123456789") != std::string::npos)
      fail(at, "number is a whole number from 1 to 999999");
    const int32_t n = std::stoi(*number);
    if (n < 1) fail(at, "number is a whole number from 1 to 999999");
    return n;
  }

  void buildCategories() {
    // Numbered categories first, so that the others take the free numbers.
    std::vector<Record *> ordered;
    for (Record *r : categories_)
      if (requestedNumber(*r) >= 0) ordered.push_back(r);
    for (Record *r : categories_)
      if (requestedNumber(*r) < 0) ordered.push_back(r);
    for (Record *r : ordered) {
      std::u16string name = u16of(r->name);
      if (store_.findFirstByName(CfgStore::tableCategories, name.c_str()) >= 0)
        fail(r->at, "the category \"" + r->name + "\" is built in");
      const int32_t number = requestedNumber(*r);
      int32_t id = static_cast<int32_t>(
          store_.addEntryEx(CfgStore::tableCategories, name.c_str(), number, CfgStore::kindOrdinary, -1, -1, -1));
      if (id < 0) fail(r->settings.at("number").at, "the number " + std::to_string(number) + " is taken");
      categoryIds_[r->name] = id;
      if (const std::string *notes = textOf(*r, "notes"))
        store_.setTagStringStore(CfgStore::tableCategories, CfgStore::byId, id, 0, u16of(*notes).c_str());
    }
    for (Record *r : categories_)
      if (wordChoice(*r, "active", {{"yes", 1}, {"no", 0}}, 1))
        store_.addFlaggedPosition(categoryIds_[r->name], compareInts);
  }

  // Which attribute record each tag's attribute name means: the record whose "for" names the tag, else the record
  // of that name without "for".
  // The key of the tag that a name used in a record of a vocabulary means: the tag of that vocabulary, else the HTML
  // one, else the first of another vocabulary.
  std::string resolveTag(const NameUse &use, const std::string &vocabulary) {
    for (const std::string &key : {tagKey(vocabulary, use.name), use.name})
      if (parsed_.merged.count({"tag", key})) return key;
    auto found = tagKeyOfName_.find(use.name);
    if (found == tagKeyOfName_.end()) fail(use.at, "unknown tag \"" + use.name + "\"");
    return found->second;
  }

  void resolveAttributes() {
    for (Record *a : attributes_) {
      attributesByName_[a->name].push_back(a);
      const std::vector<NameUse> &forTags = listOf(*a, "for");
      if (forTags.empty()) {
        auto [it, added] = defaultAttribute_.emplace(std::make_pair(a->vocabulary, a->name), a);
        if (!added)
          fail(a->at, "attribute " + a->name + " is already defined for every element at " + it->second->at.text() +
                          " (give one of them a \"for\" list)");
        continue;
      }
      for (const NameUse &tag : forTags) {
        auto [it, added] = attributeOfTag_.emplace(std::make_pair(a->name, resolveTag(tag, a->vocabulary)), a);
        if (!added && it->second != a)
          fail(tag.at, "attribute " + a->name + " of " + tag.name + " is already defined at " + it->second->at.text());
      }
    }
  }

  int32_t valueTypeId(const NameUse &use) {
    auto known = valueTypeIds_.find(use.name);
    if (known != valueTypeIds_.end()) return known->second;
    uint32_t code = 0;
    int32_t quotation = 0, caseRule = 0;
    std::u16string name = u16of(use.name);
    if (!CfgStore::findBuiltinValueType(name, code, quotation, caseRule))
      fail(use.at, "unknown value type \"" + use.name + "\"");
    int64_t id = -1;
    // The built-in entry of a new configuration, or a new entry of that value type.
    for (int64_t p = store_.findFirstByName(CfgStore::tableValues, name.c_str());
         p >= 0 && p < store_.count(CfgStore::tableValues); ++p) {
      const TagStore *entry = store_.entryAt(CfgStore::tableValues, p);
      if (entry->name.view() != name) break;
      if (entry->kind == code) id = entry->id;
    }
    if (id < 0) id = store_.addEntryEx(CfgStore::tableValues, name.c_str(), -1, code, quotation, caseRule, 0);
    return valueTypeIds_[use.name] = static_cast<int32_t>(id);
  }

  static bool isValueType(const std::string &v) { return v.size() > 2 && v.front() == '(' && v.back() == ')'; }

  // Literal values: one entry per text and case rule, added in name order. Value types: their built-in entries.
  void buildValues() {
    std::vector<std::pair<std::string, int>> literals;
    for (Record *a : attributes_) {
      int caseRule = wordChoice(*a, "case", {{"sensitive", 5}, {"insensitive", 6}}, 6);
      for (const NameUse &v : listOf(*a, "values")) {
        if (isValueType(v.name)) {
          valueTypeId(v);
          continue;
        }
        if (u16of(v.name).size() >= EntryParams::nameCapacity) fail(v.at, "the value is longer than 83 units");
        if (literalIds_.emplace(std::make_pair(v.name, caseRule), -1).second) literals.emplace_back(v.name, caseRule);
      }
    }
    std::stable_sort(literals.begin(), literals.end(), [](const auto &a, const auto &b) {
      std::u16string x = u16of(a.first), y = u16of(b.first);
      return CfgStore::compareNames(x.data(), static_cast<int64_t>(x.size()), y.data(),
                                    static_cast<int64_t>(y.size())) < 0;
    });
    for (const auto &[text, caseRule] : literals) {
      // Literal values may be written with or without quotes (quotation 7).
      literalIds_[{text, caseRule}] = static_cast<int32_t>(store_.addEntryEx(
          CfgStore::tableValues, u16of(text).c_str(), -1, CfgStore::kindOrdinary, 7, caseRule, 0));
    }
  }

  int32_t valueId(const Record &a, const NameUse &v) {
    if (isValueType(v.name)) return valueTypeId(v);
    int caseRule = wordChoice(a, "case", {{"sensitive", 5}, {"insensitive", 6}}, 6);
    return literalIds_.at({v.name, caseRule});
  }

  // Attributes and groups share table 1: both are added together in name order.
  void buildAttributes() {
    std::vector<Record *> entries = attributes_;
    entries.insert(entries.end(), groups_.begin(), groups_.end());
    sortByName(entries);
    for (Record *r : entries) {
      bool group = r->kind == "group";
      if (group && attributesByName_.count(r->name))
        fail(r->at, "group " + r->name + " has the name of an attribute");
      EntryParams params;
      params.setName(u16of(r->name).c_str());
      int32_t category = categoryOf(*r);
      if (group) {
        params.set(category, CfgStore::kindGroup, -1, -1, -1, -1);
      } else {
        params.set(category, CfgStore::kindOrdinary, isYes(*r, "required") ? 3 : 4, isYes(*r, "warn-missing") ? 1 : 0,
                   textOf(*r, "message") ? 1 : 0, textOf(*r, "invalid-message") ? 1 : 0);
        params.ints[4] = textOf(*r, "program") ? 1 : 0;
      }
      params.ints[5] = params.ints[6] = 0;
      if (group) params.ints[4] = 0;
      int32_t id = static_cast<int32_t>(store_.addEntry(CfgStore::tableAttributes, params));
      if (group) groupIds_[r->name] = id;
      else attributeIds_[r] = id;
    }
    for (Record *a : attributes_) {
      int32_t id = attributeIds_[a];
      setString(CfgStore::tableAttributes, id, 0, textOf(*a, "message"));
      setString(CfgStore::tableAttributes, id, 1, textOf(*a, "invalid-message"));
      setString(CfgStore::tableAttributes, id, 2, textOf(*a, "program"));
      std::set<int32_t> seen;
      for (const NameUse &v : listOf(*a, "values")) {
        int32_t value = valueId(*a, v);
        if (seen.insert(value).second)
          store_.addToItemStore(CfgStore::tableAttributes, CfgStore::byId, id, 0, value, nullptr);
      }
    }
    for (Record *g : groups_) {
      std::set<int32_t> seen;
      for (const NameUse &m : listOf(*g, "members")) {
        int32_t member = attributeReference(m, nullptr, g->vocabulary);
        if (seen.insert(member).second)
          store_.addToItemStore(CfgStore::tableAttributes, CfgStore::byId, groupIds_[g->name], 0, member, nullptr);
      }
    }
  }

  // The id of a name in an attribute list of a record of a vocabulary: "@group", a built-in entry "(...)", or an
  // attribute (the one claiming the tag, when a tag is given, else the one without "for" of the vocabulary, else the
  // HTML one without "for").
  int32_t attributeReference(const NameUse &use, const Record *tag, const std::string &vocabulary) {
    if (use.name.front() == '@') {
      auto found = groupIds_.find(use.name.substr(1));
      if (found == groupIds_.end()) fail(use.at, "unknown group \"" + use.name.substr(1) + "\"");
      return found->second;
    }
    if (use.name.front() == '(') {
      std::u16string name = u16of(use.name);
      int64_t p = store_.findFirstByName(CfgStore::tableAttributes, name.c_str());
      const TagStore *entry = p < 0 ? nullptr : store_.entryAt(CfgStore::tableAttributes, p);
      if (!entry || entry->kind == CfgStore::kindOrdinary || entry->kind == CfgStore::kindGroup)
        fail(use.at, "unknown built-in attribute entry \"" + use.name + "\"");
      return entry->id;
    }
    if (tag) {
      auto claimed = attributeOfTag_.find({use.name, tagKey(tag->vocabulary, tag->name)});
      if (claimed != attributeOfTag_.end()) return attributeIds_[claimed->second];
    }
    auto fallback = defaultAttribute_.find({vocabulary, use.name});
    if (fallback == defaultAttribute_.end()) fallback = defaultAttribute_.find({std::string(), use.name});
    if (fallback == defaultAttribute_.end())
      fail(use.at, "attribute \"" + use.name + "\" has no definition" + (tag ? " for " + tag->name : std::string()) +
                       " (no attribute record without \"for\")");
    return attributeIds_[fallback->second];
  }

  // The id of a name in a tag's container list: a built-in entry "(everywhere)" or "(first tag)", or a tag.
  int32_t tagReference(const NameUse &use, const std::string &vocabulary) {
    if (use.name.front() == '(') {
      std::u16string name = u16of(use.name);
      int64_t p = store_.findFirstByName(CfgStore::tableTags, name.c_str());
      const TagStore *entry = p < 0 ? nullptr : store_.entryAt(CfgStore::tableTags, p);
      if (!entry || entry->kind == CfgStore::kindOrdinary) fail(use.at, "unknown built-in tag entry \"" + use.name + "\"");
      return entry->id;
    }
    return tagIds_.at(resolveTag(use, vocabulary));
  }

  void setString(int table, int32_t id, int k, const std::string *text) {
    if (text) store_.setTagStringStore(table, CfgStore::byId, id, k, u16of(*text).c_str());
  }

  void buildTags() {
    for (Record *t : tags_) {
      EntryParams params;
      params.setName(u16of(t->name).c_str());
      params.set(categoryOf(*t), CfgStore::kindOrdinary,
                 wordChoice(*t, "end", {{"required", 0}, {"optional", 1}, {"none", 2}}, 0), isYes(*t, "raw-text") ? 1 : 0,
                 textOf(*t, "message") ? 1 : 0, isYes(*t, "warn-no-attributes") ? 1 : 0);
      params.ints[4] = textOf(*t, "start-program") ? 1 : 0;
      params.ints[5] = 0;
      params.ints[6] = textOf(*t, "end-program") ? 1 : 0;
      tagIds_[tagKey(t->vocabulary, t->name)] = static_cast<int32_t>(store_.addEntry(CfgStore::tableTags, params));
    }
    // Attributes claiming a tag through "for", by tag, in record order.
    std::map<std::string, std::vector<const Record *>> claims;
    for (Record *a : attributes_)
      for (const NameUse &tag : listOf(*a, "for")) claims[resolveTag(tag, a->vocabulary)].push_back(a);
    for (Record *t : tags_) {
      const std::string key = tagKey(t->vocabulary, t->name);
      int32_t id = tagIds_[key];
      setString(CfgStore::tableTags, id, 0, textOf(*t, "message"));
      setString(CfgStore::tableTags, id, 1, textOf(*t, "start-program"));
      setString(CfgStore::tableTags, id, 2, textOf(*t, "end-program"));
      // A tag that names no container may stand anywhere; one that names only where it may not stand must also
      // say where it may (the valid containers are tried first, so "anywhere" would hide the others).
      if (listOf(*t, "in").empty()) {
        if (!listOf(*t, "not-in").empty()) fail(t->at, "tag " + t->name + " has \"not-in\" without \"in\"");
        store_.addToItemStore(CfgStore::tableTags, CfgStore::byId, id, 0,
                              tagReference({"(everywhere)", t->at}, t->vocabulary), nullptr);
      }
      for (int k = 0; k < 2; ++k) {
        std::set<int32_t> seen;
        for (const NameUse &use : listOf(*t, k == 0 ? "in" : "not-in")) {
          int32_t other = tagReference(use, t->vocabulary);
          if (seen.insert(other).second) store_.addToItemStore(CfgStore::tableTags, CfgStore::byId, id, k, other, nullptr);
        }
      }
      std::set<int32_t> seen;
      auto add = [&](int32_t attribute) {
        if (seen.insert(attribute).second)
          store_.addToItemStore(CfgStore::tableTags, CfgStore::byId, id, 2, attribute, nullptr);
      };
      for (const NameUse &use : listOf(*t, "attributes")) add(attributeReference(use, t, t->vocabulary));
      for (const Record *a : claims[key]) add(attributeIds_[a]);
    }
  }

  void buildConfig() {
    if (!config_) return;
    static const std::pair<const char *, int> named[] = {{"notes", 0},          {"version", 1},
                                                         {"end-validation", 2}, {"start-validation", 3},
                                                         {"text-program", 4},   {"functions", 5},
                                                         {"link-check", 6}};
    for (const auto &[key, k] : named)
      if (const std::string *text = textOf(*config_, key)) store_.setNamedString(k, u16of(*text).c_str());
  }
};

} // namespace

bool readSourceFolder(const std::string &folder, std::vector<SourceFile> &files, std::string &error) {
  std::vector<std::u16string> names = fs::listFiles(u16::fromUtf8(folder), u".cfgsrc");
  std::sort(names.begin(), names.end());
  if (names.empty()) {
    error = folder + ": no .cfgsrc files";
    return false;
  }
  for (const std::u16string &name : names) {
    SourceFile file;
    file.path = folder + "/" + u16::toUtf8(name);
    std::ifstream in(file.path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      error = file.path + ": cannot be read";
      return false;
    }
    file.text = text.str();
    files.push_back(std::move(file));
  }
  return true;
}

bool compile(const std::vector<SourceFile> &files, CfgStore &store, std::string &error) {
  Parser parser;
  try {
    for (const SourceFile &file : files) parser.parse(file);
    Builder(parser, store).build();
  } catch (const SourceError &fault) {
    error = fault.at.text() + ": " + fault.message;
    return false;
  }
  return true;
}

bool compileFolderToFile(const std::string &folder, const std::string &output, std::string &error) {
  std::vector<SourceFile> files;
  return readSourceFolder(folder, files, error) && compileToFile(files, output, error);
}

bool compileToFile(const std::vector<SourceFile> &files, const std::string &output, std::string &error) {
  CfgStore store;
  if (!compile(files, store, error)) return false;
  std::string temporary = output + ".part";
  std::FILE *file = fileio::openFile(u16::fromUtf8(temporary), "wb", nullptr);
  if (!file) {
    error = temporary + ": cannot be created";
    return false;
  }
  bool saved = store.save(file, StrStore(u16::fromUtf8(output).c_str()));
  bool closed = std::fclose(file) == 0;
  if (!saved || !closed || std::rename(temporary.c_str(), output.c_str()) != 0) {
    error = output + ": cannot be written" + (saved || !store.errorInfo.text ? "" : " (" + u16::toUtf8(store.errorInfo.text->view()) + ")");
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

} // namespace cfgc
