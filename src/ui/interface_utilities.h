#pragma once
// The small helpers that every window shares, without Qt: tree paths and dumps from the texts of the nodes, combo
// boxes filled from value tables, sort-column clicks, text and stream tests. The Qt layer (qt/interface_utilities.h)
// applies them to widgets.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "platform/shell_open.h"

class MemoryStream;

namespace ui {

// One entry of a combo box's value table; a table ends at an entry whose text is null or empty.
struct ComboTableEntry {
  const char16_t *text = nullptr;
  int32_t value = 0;
};

// The entries of a table up to its end entry.
std::span<const ComboTableEntry> comboTableEntries(const ComboTableEntry *table);
// The index to select for value (fallback when value is negative): the last entry carrying it; -1 when none does.
int32_t comboIndexOfValue(const ComboTableEntry *table, int32_t value, int32_t fallback);
// The value of the first entry whose text equals text exactly (case counts); fallback when none does.
int32_t comboValueOfText(const ComboTableEntry *table, std::u16string_view text, int32_t fallback);

// A click on column of a list sorted by sortColumn: the same column flips descending, another becomes the sort
// column with descending 1.
void toggleSortColumn(int32_t column, int32_t &sortColumn, int32_t &descending);

// out = the node texts, root first, joined with " > " ("Options > CSS > Colors"); empty for no node.
StrStore &setTreeNodePath(StrStore &out, std::span<const std::u16string_view> textsFromRoot);
// Appends "Count: N", then ", " and each node text in double quotes, then ".".
StrStore &appendTreeViewDump(StrStore &out, std::span<const std::u16string_view> nodeTexts);
// What appendTreeViewDump appends for no tree view.
inline constexpr const char16_t *noTreeViewDump = u"TreeView is nullptr";

// out = format with printf-style arguments, as UTF-8: narrow texts among the arguments are taken as UTF-8 bytes.
std::string &formatUtf8Text(std::string &out, const char *format, ...) __attribute__((format(printf, 2, 3)));

// out = folder, "/" when the folder is not empty, name.
StrStore &setFolderAndName(StrStore &out, std::u16string_view name, std::u16string_view folder);
// Copies text into out unless out already holds the same units (then out, block included, is left alone): whether it
// copied.
bool assignIfChanged(StrStore &out, std::u16string_view text);

// Whether a stream of positive size holds a zero byte (binary content).
bool memoryStreamHasZeroByte(const MemoryStream &stream);
bool streamHasZeroByte(const MemoryStream *stream);

// Opens a document or an http(s) address with the user's preferred program (never a program itself).
shellopen::Outcome openWithShell(const StrStore &target);

} // namespace ui
