#include "editor/app/state/editor_utilities.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/charsets.h"
#include "base/global_config.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "platform/fs_files.h"
#include "editor/app/state/editor_globals.h"
#include "platform/collation.h"
#include "platform/text.h"

std::u16string sortTextLines(std::u16string_view selection, uint32_t flags, int64_t &lineCount) {
  lineCount = 0;
  if (selection.empty()) return {};
  const bool endsWithBreak = selection.size() >= 2 && selection.substr(selection.size() - 2) == u"\r\n";
  std::vector<std::u16string> lines;
  size_t start = 0, i = 0;
  while (i < selection.size()) {
    const char16_t unit = selection[i];
    if (unit != u'\r' && unit != u'\n') {
      ++i;
      continue;
    }
    lines.emplace_back(selection.substr(start, i - start));
    // CR LF and LF CR are one break each.
    const char16_t pair = unit == u'\r' ? u'\n' : u'\r';
    i += (i + 1 < selection.size() && selection[i + 1] == pair) ? 2 : 1;
    start = i;
  }
  if (start < selection.size()) lines.emplace_back(selection.substr(start));
  collation::sortTexts(lines, !(flags & sortflags::caseSensitive), (flags & sortflags::descending) != 0);
  std::u16string joined;
  for (size_t n = 0; n < lines.size(); ++n) {
    if (n) joined += u"\r\n";
    joined += lines[n];
  }
  if (endsWithBreak) joined += u"\r\n";
  lineCount = static_cast<int64_t>(lines.size());
  return joined;
}

std::u16string sortedLinesStatus(int64_t lineCount) {
  return u16::fromUtf8(std::to_string(lineCount)) + (lineCount == 1 ? u" line" : u" lines") + u" sorted.";
}

WhitespaceGlyphs whitespaceGlyphsForFont(std::u16string_view fontName) {
  struct Row {
    std::u16string_view names[3];
    WhitespaceGlyphs glyphs;
  };
  static constexpr Row rows[] = {
      {{u"Courier New", u"Lucida Console"}, {u'\u2500', u'\u25BA', u'\u2219'}},
      {{u"Consolas", u"Segoe UI", u"Verdana"}, {u'\u2015', u'\u00BB', u'\u2219'}},
      {{u"Courier"}, {u'\u00BB', u'\u00BB', u'\u00B7'}},
  };
  const std::u16string name(fontName);
  for (const Row &row : rows)
    for (std::u16string_view candidate : row.names)
      if (!candidate.empty() && u16::compareNoCase(name.c_str(), std::u16string(candidate).c_str()) == 0)
        return row.glyphs;
  return {u'\u00BB', u'\u00BB', u'\u2219'};
}

void setMessageWindowTitle(std::u16string_view title) {
  EditorGlobals *globals = editorGlobals();
  if (!globals) return;
  const std::u16string text(title);
  if (text.empty() || u16::compareNoCase(text.c_str(), volatileclass::defaultMessageWindowName) == 0) {
    globals->vol.messageWindowName.reset();
    return;
  }
  globals->vol.messageWindowName = std::make_unique<StrStore>(text.c_str());
}

MessageLineColours messageLineColours(int32_t markerValue, int32_t visualStyle) {
  switch (markerValue) {
  case 1: return {true, 0x000080, 0xFFFFFF};
  case 2: return {true, visualStyle >= 1 && visualStyle <= 3 ? 0x00D7D7u : 0x00FFFFu, 0x000000};
  case 3: return {true, 0x800000, 0xFFFFFF};
  default: return markerValue > 0 ? MessageLineColours{true, 0x000000, 0xFFFFFF} : MessageLineColours{};
  }
}

bool appendPrintErrorText(std::u16string_view exceptionMessage, std::u16string &text, TaskDialogParams &params) {
  if (exceptionMessage.empty()) return true;
  text += u"\n\nError: ";
  text += exceptionMessage;
  const std::u16string message(exceptionMessage);
  if (u16::compareNoCase(message.c_str(), u"Invalid (or not set) default system printer") != 0) return true;
  params.footer = std::make_unique<StrStore>(u"Please make sure that at least one printer has been added "
                                             u"(installed) and that a default printer has been set.");
  params.footerIconKind = TaskDialogParams::footerInformation;
  return false;
}

uint32_t bringToFrontSteps(uint32_t flags) {
  using namespace frontflag;
  if (!(flags & all)) return flags;
  if (flags & keepApplication) return show | focus | foreground | restoreForm | (flags & activate);
  return show | focus | foreground | restoreForm | restoreApplication;
}

namespace {
LineMarks::const_iterator lineMarkAt(const LineMarks &marks, int64_t line) {
  return std::lower_bound(marks.begin(), marks.end(), line,
                          [](const auto &entry, int64_t wanted) { return entry.first < wanted; });
}
} // namespace

void setLineMark(LineMarks &marks, int64_t line, int32_t kind) {
  auto at = marks.begin() + (lineMarkAt(marks, line) - marks.cbegin());
  if (at != marks.end() && at->first == line)
    at->second = kind;
  else
    marks.insert(at, {line, kind});
}

int32_t lineMarkKind(const LineMarks &marks, int64_t line) {
  const auto at = lineMarkAt(marks, line);
  return at != marks.end() && at->first == line ? at->second : 0;
}

void listTextTemplates(std::vector<std::u16string> &list, std::u16string_view pattern) {
  const size_t slash = pattern.rfind(u'/');
  const std::u16string folder(slash == std::u16string_view::npos ? std::u16string_view(u".") : pattern.substr(0, slash));
  const std::u16string mask(slash == std::u16string_view::npos ? pattern : pattern.substr(slash + 1));
  auto noCase = [](const std::u16string &a, const std::u16string &b) {
    return u16::compareNoCase(a.c_str(), b.c_str()) < 0;
  };
  for (const std::u16string &name : fs::listFiles(folder, u"")) {
    const StrStore entry(name.c_str());
    if (!entry.matchPattern(mask.c_str(), 0, 2) || !entry.matchPattern(u"*.txt", 0, 2)) continue;
    if (u16::compareNoCase(name.c_str(), u"robots.txt") == 0 &&
        std::any_of(list.begin(), list.end(), [](const std::u16string &listed) {
          return u16::compareNoCase(listed.c_str(), u"robots.txt") == 0;
        }))
      continue;
    list.insert(std::upper_bound(list.begin(), list.end(), name, noCase), name);
  }
}

bool startupTipWanted(uint32_t flags) {
  if (flags & tipflag::always) return true;
  const EditorGlobals *globals = editorGlobals();
  if (!globals || !globals->options) return false;
  return (globals->options->tipFlags & tipsAtStartup) && !globals->vol.hasState(volatileclass::stateQuietStart);
}

std::u16string codePageName(int32_t codePage) {
  const char16_t *name = charsetNameFromCodePage(codePage);
  return name != nullptr ? std::u16string(name) : u"code page " + u16::fromUtf8(std::to_string(codePage));
}

std::u16string generatorBanner() {
  return u"Generated by " + std::u16string(productFullName) + u" 2026/v26.0200 (" + productWebSite + u")";
}
