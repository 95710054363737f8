#pragma once
// Helpers for the tests of the configuration store and its file: a recorder of the dialogs the store shows, a writer
// of configuration file bytes (to make files the store's own writer would never make), and a comparison of two
// stores field by field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/cfg_store.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace cfgtest {

inline std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }
inline std::string utf8(const StrStoreSmall &s) { return u16::toUtf8(s.view()); }
inline std::string utf8(const StrStore &s) { return u16::toUtf8(s.view()); }
inline std::string utf8(const char16_t *s) { return u16::toUtf8(s); }

// Records every task dialog and message box shown while it lives; the dialogs are answered with their default
// button. The headless presenters come back at the end.
class DialogRecorder {
public:
  struct Shown {
    std::u16string title, mainInstruction, content;
  };
  std::vector<Shown> shown;

  DialogRecorder() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      shown.push_back({request.title, request.mainInstruction, request.content});
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      shown.push_back({request.caption, u"", request.text});
      return dialog::defaultAnswer(request.flags);
    });
  }
  ~DialogRecorder() {
    dialog::setTaskPresenter(nullptr);
    dialog::setPresenter(nullptr);
  }
};

// Bytes of a configuration file, little-endian, built field by field.
struct FileBytes {
  std::string bytes;

  FileBytes &u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  FileBytes &i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
  // A binary string of kind 2.
  FileBytes &str(std::u16string_view text) {
    u32(2).u32(static_cast<uint32_t>(text.size()));
    for (char16_t c : text) bytes.push_back(static_cast<char>(c & 0xFF)), bytes.push_back(static_cast<char>(c >> 8));
    return *this;
  }
  // A binary integer list.
  FileBytes &ints(const std::vector<int32_t> &values) {
    u32(1).u32(static_cast<uint32_t>(values.size()));
    for (int32_t v : values) i32(v);
    return *this;
  }
};

// One entry record as the file holds it.
struct RecordSpec {
  uint32_t version = 4;
  int32_t id = 0;
  uint32_t kind = 0;
  int32_t category = 0;
  std::u16string name;
  std::vector<int32_t> lists[5];
  std::vector<int32_t> ints{-1, -1, -1, -1, -1, -1, -1};
  uint32_t stringCount = 4;
  std::vector<std::u16string> strings{u"", u"", u"", u""};
};

inline void appendRecord(FileBytes &out, const RecordSpec &r) {
  out.u32(r.version).i32(r.id).u32(r.kind).i32(r.category).str(r.name);
  for (const auto &list : r.lists) out.ints(list);
  out.ints(r.ints).u32(r.stringCount);
  for (const auto &s : r.strings) out.str(s);
}

// A whole file: version, header, ten named strings, active categories, id maps and the records of each table.
struct FileSpec {
  uint32_t version = 10;
  int32_t loaded = 1, saved = 1;
  std::vector<std::u16string> named = std::vector<std::u16string>(10);
  std::vector<int32_t> active;
  std::vector<int32_t> maps[6];
  std::vector<RecordSpec> records[6];
  // Header counts; -2 means "the number of records".
  int32_t counts[6] = {-2, -2, -2, -2, -2, -2};
};

inline std::string buildFile(const FileSpec &spec) {
  FileBytes out;
  out.u32(spec.version).i32(spec.loaded).i32(spec.saved);
  for (int t = 0; t < 6; ++t)
    out.i32(spec.counts[t] == -2 ? static_cast<int32_t>(spec.records[t].size()) : spec.counts[t]);
  for (const auto &s : spec.named) out.str(s);
  out.ints(spec.active);
  for (const auto &map : spec.maps) out.ints(map);
  for (const auto &table : spec.records)
    for (const auto &r : table) appendRecord(out, r);
  return out.bytes;
}

inline std::vector<int32_t> toVector(const IntStore &list) {
  return std::vector<int32_t>(list.data, list.data + list.count);
}

// Expects two stores to hold the same file content: tables, ids, names, kinds, categories, integers, id lists,
// program strings, id maps, named strings and active categories.
inline void expectSameContent(const CfgStore &a, const CfgStore &b) {
  for (int t = 0; t < CfgStore::tableCount; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    ASSERT_EQ(a.count(t), b.count(t));
    EXPECT_EQ(toVector(a.idMaps[t]), toVector(b.idMaps[t]));
    for (int64_t p = 0; p < a.count(t); ++p) {
      const TagStore &x = *a.entryAt(t, p);
      const TagStore &y = *b.entryAt(t, p);
      SCOPED_TRACE("position " + std::to_string(p) + " " + utf8(x.name));
      EXPECT_EQ(x.id, y.id);
      EXPECT_EQ(x.kind, y.kind);
      EXPECT_EQ(x.category, y.category);
      EXPECT_EQ(utf8(x.name), utf8(y.name));
      EXPECT_EQ(toVector(x.ints), toVector(y.ints));
      for (int k = 0; k < TagStore::listCount; ++k) EXPECT_EQ(toVector(x.lists[k]), toVector(y.lists[k])) << k;
      for (int k = 0; k < TagStore::stringCount; ++k) EXPECT_EQ(utf8(x.strings[k]), utf8(y.strings[k])) << k;
    }
  }
  for (int k = 0; k < CfgStore::namedStringCount; ++k)
    EXPECT_EQ(utf8(a.namedStrings[k]), utf8(b.namedStrings[k])) << k;
  EXPECT_EQ(toVector(a.activeCategories), toVector(b.activeCategories));
}

} // namespace cfgtest
