// runProgram(34), (18), (87) and (77): the row and column structure of a table just closed (rowspans past their row
// group, rows without cells, rows of different widths, column markup against the cells), the IDs named by headers
// attributes, and whether a table is a layout table.
//
// The table model places each cell at its row's running column count. A cell that spans rows stays open until the
// last row it reaches: the open cells of a row group are kept in the order they were met with the column each takes
// in the current row, so a row starts from the sum of their widths and only the cells after the first one that
// ended move to new columns. A cell therefore costs the same whatever its rowspan, also rowspan=0 on every cell.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/kz_node.h"
#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/value_syntax.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

constexpr int64_t rowMessageLimit = 10;
constexpr int64_t emptyRowLimit = 5;
constexpr int64_t maxColspan = 1000;
constexpr int64_t maxRowspan = 65534;

bool isElementNamed(const KZNodeClass *node, View name) {
  return node && node->isElement && equalsNoCase(node->elementNameView(), name);
}

int64_t lineOf(const KZNodeClass *node) {
  const int64_t line = placeOf(node).line;
  return line > 0 ? line : 0;
}

// The place of an attribute of the structure tree (the attribute's entry).
Location attributePlace(NodeAttribute *attribute) { return attribute ? attribute->location() : Location(); }

// n + " column", with "s" unless n is 1.
StrStore columns(int64_t n) {
  StrStore text;
  text.appendInt64(n).appendText(n == 1 ? u" column" : u" columns");
  return text;
}

StrStore number(int64_t n) {
  StrStore text;
  text.appendInt64(n);
  return text;
}

// The element just closed, when it is named name.
KZNodeClass *closedElementNamed(InterpreterW &in, View name) {
  const KZNodeClass *last = closedElement(in);
  return isElementNamed(last, name) ? const_cast<KZNodeClass *>(last) : nullptr;
}

// --- the table model -------------------------------------------------------------------------------------------------

struct SpanningCell {
  const KZNodeClass *cell;
  int64_t first; // the first column, from 0
  int64_t end;   // exclusive
};

struct ColumnGroup {
  int64_t first;
  int64_t end;
  const KZNodeClass *element;
};

// A cell of the current row group that reaches rows below its own.
struct OpenCell {
  int64_t colspan;
  int64_t lastRow; // the last row index it covers
  int64_t end;     // its end column in the row being built (the column after it; that of the cell before it when it
                   // no longer reaches the row)
};

class TableStructure {
public:
  std::vector<int64_t> columnCounts;          // per row of the table
  std::vector<const KZNodeClass *> rowElements; // the tr of each row
  std::vector<uint8_t> columnBegins;          // 1 where a cell begins in the column
  std::vector<SpanningCell> spanningCells;    // cells of colspan 2 or more
  std::vector<ColumnGroup> columnGroups;
  int64_t columnMarkupTotal = 0;
  int64_t emptyRowMessages = 0;
  int64_t widestRow = 0;

  void addColumns(int64_t span, const KZNodeClass *element) {
    columnGroups.push_back({columnMarkupTotal, columnMarkupTotal + span, element});
    columnMarkupTotal += span;
  }

  // Column markup of one colgroup.
  void addColgroupElement(const KZNodeClass &colgroup) {
    if (addSpanColumns(colgroup)) return;
    bool anyCol = false;
    for (uint64_t i = 0; i < colgroup.childCount(); ++i) {
      const KZNodeClass *child = colgroup.childAt(i);
      if (!isElementNamed(child, u"col")) continue;
      anyCol = true;
      if (!addSpanColumns(*child)) addColumns(1, child);
    }
    if (!anyCol) addColumns(1, &colgroup);
  }

  void markBegin(int64_t column) {
    if (column < 0) return;
    if (static_cast<uint64_t>(column) >= columnBegins.size()) columnBegins.resize(static_cast<size_t>(column) + 1, 0);
    columnBegins[static_cast<size_t>(column)] = 1;
  }
  bool begins(int64_t column) const {
    return column >= 0 && static_cast<uint64_t>(column) < columnBegins.size() && columnBegins[column] == 1;
  }

  // --- the open cells of the current row group ---
  void startGroup(int64_t firstRow, int64_t rows) {
    open_.clear();
    placed_ = 0;
    reaching_ = 0;
    groupFirstRow_ = firstRow;
    endingSum_.assign(static_cast<size_t>(rows) + 1, 0);
    firstEnding_.assign(static_cast<size_t>(rows) + 1, INT64_MAX);
  }

  // Places the open cells in row (an index of the table) and gives the row's column count before its own cells.
  int64_t startRow(int64_t row) {
    const size_t inGroup = static_cast<size_t>(row - groupFirstRow_);
    if (inGroup < endingSum_.size()) {
      reaching_ -= endingSum_[inGroup];
      placed_ = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(placed_), firstEnding_[inGroup]));
    }
    for (size_t i = placed_; i < open_.size(); ++i) {
      const int64_t column = i == 0 ? 0 : open_[i - 1].end;
      if (open_[i].lastRow >= row) {
        markBegin(column);
        open_[i].end = column + open_[i].colspan;
      } else {
        open_[i].end = column;
      }
    }
    placed_ = open_.size();
    return reaching_;
  }

  // A cell of row that reaches down to lastRow.
  void openCell(int64_t colspan, int64_t lastRow) {
    const size_t ending = static_cast<size_t>(lastRow + 1 - groupFirstRow_);
    if (ending >= endingSum_.size()) return;
    endingSum_[ending] += colspan;
    firstEnding_[ending] = std::min<int64_t>(firstEnding_[ending], static_cast<int64_t>(open_.size()));
    open_.push_back({colspan, lastRow, 0});
    reaching_ += colspan;
  }

private:
  // A span attribute of element: its columns added; false when it has none.
  bool addSpanColumns(const KZNodeClass &element) {
    NodeAttribute *span = element.findAttributeNoCase(u"span", 1);
    if (!span) return false;
    if (!span->hasValue()) return true;
    const int64_t value = parseLeadingInt(span->value(), nullptr);
    addColumns(value >= 2 && value <= maxColspan ? value : 1, &element);
    return true;
  }

  std::vector<OpenCell> open_;
  size_t placed_ = 0;
  int64_t reaching_ = 0;
  int64_t groupFirstRow_ = 0;
  std::vector<int64_t> endingSum_;   // by row of the group: the width of the open cells that stop before it
  std::vector<int64_t> firstEnding_; // by row of the group: the first open cell that stops before it
};

// The row-group phrase of the messages.
StrStore describeRowGroup(const KZNodeClass &group) {
  StrStore text;
  if (group.flags & KZNodeClass::implied) {
    text.appendText(u"established by an implied <").appendUnicodeString(group.elementNameView()).appendText(u"> element");
  } else {
    text.appendText(u"established by a <").appendUnicodeString(group.elementNameView());
    text.appendText(u"> element in line ").appendInt64(lineOf(&group));
  }
  return text;
}

int64_t readSpan(const KZNodeClass &cell, const char16_t *name, NodeAttribute *&attribute) {
  attribute = cell.findAttributeNoCase(name, 1);
  if (!attribute || !attribute->hasValue()) return -1;
  return parseLeadingInt(attribute->value(), nullptr);
}

void processTableRow(InterpreterW &in, TableStructure &model, const KZNodeClass &row, const KZNodeClass &group,
                     int64_t rowInGroup, int64_t rowsRemaining) {
  const int64_t index = static_cast<int64_t>(model.columnCounts.size());
  model.columnCounts.push_back(model.startRow(index));
  model.rowElements.push_back(&row);
  bool anyCell = false;
  for (uint64_t i = 0; i < row.childCount(); ++i) {
    const KZNodeClass *cell = row.childAt(i);
    if (!isElementNamed(cell, u"td") && !isElementNamed(cell, u"th")) continue;
    anyCell = true;
    NodeAttribute *attribute = nullptr;
    int64_t colspan = readSpan(*cell, u"colspan", attribute);
    if (colspan < 1 || colspan > maxColspan) colspan = 1;
    int64_t &count = model.columnCounts[static_cast<size_t>(index)];
    if (colspan >= 2) model.spanningCells.push_back({cell, count, count + colspan});
    int64_t rowspan = readSpan(*cell, u"rowspan", attribute);
    if (rowspan == 0) rowspan = rowsRemaining + 1;
    else if (rowspan < 0) rowspan = 1;
    else if (rowspan > maxRowspan) rowspan = maxRowspan;
    if (rowspan - 1 > rowsRemaining) {
      rowspan = rowsRemaining + 1;
      if (attribute) {
        StrStore text = entryText(ChecksMessage::tableRowspanPastGroup,
                                  {attribute->name(), number(rowsRemaining + 1).view()});
        if (extendedInfo(in))
          appendSentence(text, ChecksSentence::tableRowspanPastGroupDetail, {describeRowGroup(group).view()});
        send(in, ChecksMessage::tableRowspanPastGroup, text, attributePlace(attribute));
      }
    }
    model.markBegin(count);
    count += colspan;
    if (rowspan > 1) model.openCell(colspan, index + rowspan - 1);
  }
  if (!anyCell && model.emptyRowMessages++ < emptyRowLimit) {
    const StrStore text =
        entryText(ChecksMessage::tableRowWithoutCells, {number(rowInGroup).view(), describeRowGroup(group).view()});
    send(in, ChecksMessage::tableRowWithoutCells, text, placeOf(&row));
  }
}

void processTableRowGroup(InterpreterW &in, TableStructure &model, const KZNodeClass &group) {
  int64_t rows = 0;
  for (uint64_t i = 0; i < group.childCount(); ++i) rows += isElementNamed(group.childAt(i), u"tr") ? 1 : 0;
  model.startGroup(static_cast<int64_t>(model.columnCounts.size()), rows);
  int64_t remaining = rows;
  int64_t rowInGroup = 0;
  for (uint64_t i = 0; i < group.childCount(); ++i) {
    const KZNodeClass *row = group.childAt(i);
    if (!isElementNamed(row, u"tr")) continue;
    processTableRow(in, model, *row, group, ++rowInGroup, --remaining);
  }
}

// Columns first .. end - 1 established by element in which no cell begins.
void reportColumnsWithoutCells(InterpreterW &in, const TableStructure &model, const KZNodeClass *element, int64_t first,
                               int64_t end) {
  for (int64_t column = first; column < end; ++column) {
    if (model.begins(column)) continue;
    const StrStore text = entryText(ChecksMessage::tableColumnWithoutCells,
                                    {number(column + 1).view(), element->elementNameView()});
    send(in, ChecksMessage::tableColumnWithoutCells, text, placeOf(element));
  }
}

void checkColumnMarkupCells(InterpreterW &in, TableStructure &model) {
  for (const int64_t count : model.columnCounts) model.widestRow = std::max(model.widestRow, count);
  for (const ColumnGroup &group : model.columnGroups) {
    if (group.end <= model.widestRow) {
      reportColumnsWithoutCells(in, model, group.element, group.first, group.end);
      continue;
    }
    const View name = group.element->elementNameView();
    const StrStore end = number(group.end);
    StrStore text = group.end == group.first + 1
                        ? entryText(ChecksMessage::tableColumnBeyondRows, {end.view(), name})
                        : entryText(ChecksMessage::tableColumnsBeyondRows, {number(group.first + 1).view(), end.view(), name});
    appendSentence(text, ChecksSentence::tableAppearsToHave, {columns(model.widestRow).view(), end.view()});
    if (model.widestRow == 0) text.replace(u" only 0 ", u" 0 ");
    send(in, ChecksMessage::tableColumnBeyondRows, text, placeOf(group.element));
  }
}

void checkRowsAgainstColumnMarkup(InterpreterW &in, const TableStructure &model) {
  int64_t less = 0;
  int64_t more = 0;
  const StrStore total = columns(model.columnMarkupTotal);
  for (size_t row = 0; row < model.rowElements.size(); ++row) {
    const int64_t count = model.columnCounts[row];
    ChecksMessage message;
    if (model.columnMarkupTotal > count) {
      if (++less > rowMessageLimit) continue;
      message = ChecksMessage::tableRowNarrowerThanMarkup;
    } else if (count > model.columnMarkupTotal) {
      if (++more > rowMessageLimit) continue;
      message = ChecksMessage::tableRowWiderThanMarkup;
    } else {
      continue;
    }
    send(in, message, entryText(message, {columns(count).view(), total.view()}), placeOf(model.rowElements[row]));
  }
}

// The row list of the summary: the rows that differ from the majority width, or every row's width.
void appendRowSummary(StrStore &text, const TableStructure &model) {
  const std::vector<int64_t> &counts = model.columnCounts;
  const size_t rows = counts.size();
  int64_t majority = -1;
  std::vector<int64_t> tried;
  for (size_t row = 0; row < rows && tried.size() < 6 && majority < 0; ++row) {
    if (std::find(tried.begin(), tried.end(), counts[row]) != tried.end()) continue;
    tried.push_back(counts[row]);
    if (static_cast<size_t>(std::count(counts.begin(), counts.end(), counts[row])) > rows / 2) majority = counts[row];
  }
  StrStore list;
  if (majority >= 0) {
    StringArrayStore entries;
    for (size_t row = 0; row < rows; ++row) {
      if (counts[row] == majority) continue;
      StrStore entry(u"row ");
      entry.appendInt64(static_cast<int64_t>(row) + 1).appendText(u" (line ");
      entry.appendInt64(lineOf(model.rowElements[row])).appendText(u") has ").appendInt64(counts[row]);
      entries.add(std::move(entry), StringArrayStore::atEnd | StringArrayStore::noTrim);
    }
    joinList(entries, list, joinNoQuotes | joinAnd);
    appendSentence(text, ChecksSentence::tableMajorityWidth, {columns(majority).view(), list.view()});
  } else {
    for (size_t row = 0; row < rows; ++row) {
      if (row > 0) list.appendText(u", ");
      list.appendInt64(counts[row]);
      if (model.rowElements[row]) list.appendText(u" (line ").appendInt64(lineOf(model.rowElements[row])).appendChar(u')');
    }
    appendSentence(text, ChecksSentence::tableRowWidths, {list.view()});
  }
}

} // namespace

// runProgram(34).
void checkTableColumnCounts(InterpreterW &in) {
  const KZNodeClass *table = closedElementNamed(in, u"table");
  if (!table) return;
  TableStructure model;
  for (uint64_t i = 0; i < table->childCount(); ++i) {
    const KZNodeClass *child = table->childAt(i);
    if (!child || !child->isElement) continue;
    const View name = child->elementNameView();
    if (equalsNoCase(name, u"colgroup")) {
      if (model.rowElements.empty() && model.columnCounts.empty()) model.addColgroupElement(*child);
    } else if (equalsNoCase(name, u"thead") || equalsNoCase(name, u"tbody") || equalsNoCase(name, u"tfoot")) {
      processTableRowGroup(in, model, *child);
    } else if (equalsNoCase(name, u"tr")) {
      return; // a row outside every row group: this simplified model does not judge the table
    }
  }

  // Rows against the first row.
  const std::vector<int64_t> &counts = model.columnCounts;
  bool uneven = false;
  if (counts.size() >= 2) {
    int64_t shown = 0;
    const StrStore first = columns(counts[0]);
    for (size_t row = 1; row < counts.size(); ++row) {
      if (counts[row] == counts[0]) continue;
      uneven = true;
      if (!model.rowElements[row] || ++shown > rowMessageLimit) continue;
      const ChecksMessage message =
          counts[row] > counts[0] ? ChecksMessage::tableRowWiderThanFirst : ChecksMessage::tableRowNarrowerThanFirst;
      send(in, message, entryText(message, {columns(counts[row]).view(), first.view()}),
           placeOf(model.rowElements[row]));
    }
  }
  if (model.columnMarkupTotal > 0) {
    checkColumnMarkupCells(in, model);
    checkRowsAgainstColumnMarkup(in, model);
  }
  if (uneven) {
    StrStore text = entryText(ChecksMessage::tableUnevenRows, {number(static_cast<int64_t>(counts.size())).view()});
    appendRowSummary(text, model);
    if (extendedInfo(in)) appendSentence(text, ChecksSentence::tableSpanNote, {});
    send(in, ChecksMessage::tableUnevenRows, text, placeOf(table));
  }
  for (const SpanningCell &cell : model.spanningCells)
    reportColumnsWithoutCells(in, model, cell.cell, std::max(model.columnMarkupTotal, cell.first), cell.end);
}

namespace {

// The IDs of a headers value: the pieces between spaces (U+0020 only), empty ones dropped.
template <class Each> void forEachHeaderId(View value, Each each) {
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find(u' ', start);
    if (end == View::npos) end = value.size();
    if (end > start) each(value.substr(start, end - start));
    start = end + 1;
  }
}

// The cells (or with headersOnly the th elements) of table in document order, nested tables left out.
template <class Each> void forEachCell(const KZNodeClass &table, bool headersOnly, Each each) {
  std::vector<std::pair<const KZNodeClass *, uint64_t>> stack{{&table, 0}};
  while (!stack.empty()) {
    auto &[node, next] = stack.back();
    if (next >= node->childCount()) {
      stack.pop_back();
      continue;
    }
    const KZNodeClass *child = node->childAt(next++);
    if (!child || !child->isElement) continue;
    const View name = child->elementNameView();
    if (equalsNoCase(name, u"table")) continue;
    if (equalsNoCase(name, u"th") || (!headersOnly && equalsNoCase(name, u"td"))) each(*child);
    if (child->childCount() > 0) stack.push_back({child, 0});
  }
}

// The trimmed ids of the table's th elements in document order, each once, with a set to look them up.
struct HeaderIds {
  StringArrayStore list;
  std::unordered_set<std::u16string> set;
};

void collectTableHeaderIds(HeaderIds &ids, const KZNodeClass &table) {
  forEachCell(table, true, [&](const KZNodeClass &th) {
    NodeAttribute *id = th.findAttributeNoCase(u"id", 1);
    if (!id || !id->hasValue()) return;
    StrStore value(id->value());
    value.trim();
    if (!ids.set.insert(std::u16string(value.view())).second) return;
    ids.list.add(std::move(value), StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::allowEmpty);
  });
}

void checkCellHeadersAttribute(InterpreterW &in, NodeAttribute &headers, const HeaderIds &headerIds) {
  const StringArrayStore &ids = headerIds.list;
  const View name = headers.name();
  const Location where = attributePlace(&headers);
  forEachHeaderId(headers.valueView(), [&](View id) {
    if (headerIds.set.find(std::u16string(id)) != headerIds.set.end()) return;
    StrStore text = entryText(ChecksMessage::tableHeaderIdNotInTable, {id, name});
    StrStore joined;
    if (ids.count() > 0) {
      joinList(ids, joined, joinAnd);
      appendSentence(text, ChecksSentence::tableValidHeaderIds, {joined.view()});
    } else if (extendedInfo(in)) {
      appendSentence(text, ChecksSentence::tableNoHeaderIds, {name});
    }
    if (extendedInfo(in)) appendSentence(text, ChecksSentence::tableHeaderIdAdvice, {id, name});
    send(in, ChecksMessage::tableHeaderIdNotInTable, text, where);
  });
}

// The first attribute name of the current tag with its value; false (and nothing) when absent or in a program type
// without a tag (the accessor records that error).
bool currentAttribute(InterpreterW &in, const char16_t *name, StrStore &value, int64_t *indexOut = nullptr) {
  if (in.errorInfo.hasError()) return false;
  const int64_t index = in.getAttIndex(name);
  if (in.errorInfo.hasError() || index <= 0) return false;
  value = in.getAttValue(index);
  if (indexOut) *indexOut = index;
  return !in.errorInfo.hasError();
}

} // namespace

// runProgram(87).
void checkTableHeadersReferences(InterpreterW &in) {
  const KZNodeClass *table = closedElementNamed(in, u"table");
  if (!table) return;
  HeaderIds ids;
  bool collected = false;
  forEachCell(*table, false, [&](const KZNodeClass &cell) {
    NodeAttribute *headers = cell.findAttributeNoCase(u"headers", 1);
    if (!headers || !headers->hasValue()) return;
    if (!collected) collectTableHeaderIds(ids, *table);
    collected = true;
    checkCellHeadersAttribute(in, *headers, ids);
  });
}

// runProgram(18).
void checkHeadersAttributeIds(InterpreterW &in) {
  StrStore value;
  int64_t index = 0;
  if (!currentAttribute(in, u"headers", value, &index)) return;
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(index);
  const View written = part ? part->name.view() : View(u"headers");
  const StrStore name(written.size() + 1, written);
  const Location where = part ? part->getValueLocation() : Location();
  const VarStore *recorded = in.variables.find(std::u16string_view(u"tablecellidusedarray"));
  forEachHeaderId(value.view(), [&](View id) {
    const StrStore piece(id.size() + 1, id);
    if (recorded && recorded->isArray() && recorded->arraySearch(piece.c_str(), 0, true) >= 0) return;
    send(in, ChecksMessage::tableHeaderIdNotRecorded,
         entryText(ChecksMessage::tableHeaderIdNotRecorded, {id, name.view()}), where);
  });
}

// runProgram(77).
void detectLayoutTable(InterpreterW &in) {
  auto holdsLayoutWord = [](StrStore &value) {
    return value.find(u"layout", 4) >= 0 || value.find(u"Gestaltung", 4) >= 0;
  };
  auto isZero = [](StrStore &value) {
    value.trim();
    return value.view() == u"0";
  };
  bool layout = false;
  StrStore value;
  if (currentAttribute(in, u"id", value) && holdsLayoutWord(value)) layout = true;
  else if (currentAttribute(in, u"summary", value) && holdsLayoutWord(value)) layout = true;
  else if (currentAttribute(in, u"role", value) && equalsNoCase(value.view(), u"presentation")) layout = true;
  else if (currentAttribute(in, u"border", value) && isZero(value)) layout = true;
  else if (StrStore padding; currentAttribute(in, u"cellspacing", value) && isZero(value) &&
                             currentAttribute(in, u"cellpadding", padding) && isZero(padding))
    layout = true;
  if (in.errorInfo.hasError()) layout = false;
  ValueClass *result = in.variables.findOrAdd(std::u16string_view(u"islayouttable"));
  result->setInteger(layout ? 1 : 0);
}

} // namespace checks
