// What choosing an inserter entry inserts.
#include "editor/main/inserter_insert.h"

#include "base/str_store.h"
#include "editor/main/editing_model.h"

namespace mainwin {

namespace {

// The last ">" of text becomes " />"; false when it has none.
bool closeEmpty(std::u16string &text) {
  // Only the last '>' changes, so "<p><br>" becomes "<p><br />".
  const size_t last = text.rfind(u'>');
  if (last == std::u16string::npos) return false;
  text.replace(last, 1, u" />");
  return true;
}

std::u16string decoded(const std::u16string &text) {
  StrStore store(text.c_str());
  store.decodeEntities(0);
  return std::u16string(store.view());
}

} // namespace

InsertPlan planInserterInsert(const InserterEntryText &entry, const VariableContext &variables, bool shift,
                              bool selection, bool xhtml) {
  InsertPlan plan;
  // An empty text returns the default plan, whose insert stays false. The error return below
  // leaves it false too, though flags are already set by then.
  if (entry.insertText.empty()) return plan;
  plan.flags = static_cast<uint32_t>(entry.flags & entryInsertFlags);
  if ((entry.flags & entryXhtmlKeepCase) != 0 && xhtml) plan.flags |= insertKeepCase;
  std::u16string text(entry.insertText);
  if (text.find(u'%') != std::u16string::npos) {
    ExpandedText expanded = expandInserterVariables(text, variables, entry.shellFlags);
    if (!expanded.error.empty()) {
      plan.error = expanded.error;
      return plan;
    }
    text = std::move(expanded.text);
  }
  // A non-empty prepended text wins over decoding. Without one, a text that starts with '&' and
  // ends with ';' is decoded as a whole, so "&lt;" becomes "<".
  if (shift) {
    if (entry.shiftPrependText && !entry.shiftPrependText->empty()) {
      text = std::u16string(*entry.shiftPrependText) + text;
    } else if (text.size() > 1 && text.front() == u'&' && text.back() == u';') {
      text = decoded(text);
    }
  }
  bool placeholder = false;
  // With no selection the first matching row puts an "x" before the bar, so the "x" ends up in
  // plan.start and insertBackspaceAfter is set below.
  if (!selection) {
    const std::u16string rows[][2] = {{u"\t|\r\b", u"\tx|\r\b"}, {u"\r|\r", u"\rx|\r"}};
    for (const auto &row : rows) {
      const size_t at = text.find(row[0]);
      if (at == std::u16string::npos) continue;
      text.replace(at, row[0].size(), row[1]);
      placeholder = true;
      break;
    }
  }
  // The first bar splits and is dropped: "<b>|</b>" gives start "<b>" and end "</b>". Later bars
  // stay in the end text.
  const size_t bar = text.find(u'|');
  const bool emptyEnd = (entry.flags & entryXhtmlEmptyEnd) != 0 && xhtml;
  if (bar == std::u16string::npos) {
    if (emptyEnd) closeEmpty(text);
    plan.start = std::move(text);
  } else {
    plan.start = text.substr(0, bar);
    plan.end = text.substr(bar + 1);
    // The last tag normally lies after the bar, so the start text is tried only when the end text
    // has no '>'.
    if (emptyEnd && !closeEmpty(plan.end)) closeEmpty(plan.start);
    if (placeholder) plan.flags |= insertBackspaceAfter;
  }
  plan.insert = true;
  return plan;
}

} // namespace mainwin
