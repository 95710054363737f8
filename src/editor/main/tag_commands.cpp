// The Tags menu: the texts of its commands, the XHTML test, Insert Color and the date and time items.
#include <cstdio>

#include "base/date_time_text.h"
#include "base/str_store.h"
#include "editor/main/editing_model.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

const std::vector<PairedTagCommand> &pairedTagCommands() {
  static const std::vector<PairedTagCommand> table = {
      {"TagsBoldClick", u"b"},
      {"TagsItalicClick", u"i"},
      {"TagsBlockquoteClick", u"blockquote"},
      {"TagsParagraphClick", u"p"},
      {"TagsHeadingsH1Click", u"h1"},
      {"TagsHeadingsH2Click", u"h2"},
      {"TagsHeadingsH3Click", u"h3"},
      {"TagsHeadingsH4Click", u"h4"},
      {"TagsHeadingsH5Click", u"h5"},
      {"TagsHeadingsH6Click", u"h6"},
      {"TagsFormsOPTIONClick", u"option"},
      {"TagsFormsSELECTClick", u"select"},
      {"TagsFormsTEXTAREAClick", u"textarea"},
      {"TagsFramesIFRAMEClick", u"iframe"},
      {"TagsFramesFRAMESETClick", u"frameset"},
      {"TagsFramesNOFRAMESClick", u"noframes"},
      {"TagsListsOLClick", u"ol"},
      {"TagsListsULClick", u"ul"},
      {"TagsListsLIClick", u"li"},
      {"TagsListsDDClick", u"dd"},
      {"TagsListsDTClick", u"dt"},
      {"TagsListsMENUClick", u"menu"},
      {"TagsMedia_audioClick", u"audio"},
      {"TagsMediaEMBEDClick", u"embed"},
      {"TagsMediaOBJECTClick", u"object"},
      {"TagsMedia_videoClick", u"video"},
      {"TagsStructural_addressClick", u"address"},
      {"TagsStructural_articleClick", u"article"},
      {"TagsStructural_asideClick", u"aside"},
      {"TagsStructural_bodyClick", u"body"},
      {"TagsStructural_divClick", u"div"},
      {"TagsStructural_footerClick", u"footer"},
      {"TagsStructural_headClick", u"head"},
      {"TagsStructural_headerClick", u"header"},
      {"TagsStructural_htmlClick", u"html"},
      {"TagsStructural_mainClick", u"main"},
      {"TagsStructural_navClick", u"nav"},
      {"TagsStructural_sectionClick", u"section"},
      {"TagsTablesCAPTIONClick", u"caption"},
      {"TagsTables_colgroupClick", u"colgroup"},
      {"TagsTablesTABLEClick", u"table"},
      {"TagsTablesTBODYClick", u"tbody"},
      {"TagsTablesTDClick", u"td"},
      {"TagsTablesTFOOTClick", u"tfoot"},
      {"TagsTablesTHClick", u"th"},
      {"TagsTablesTHEADClick", u"thead"},
      {"TagsTablesTRClick", u"tr"},
      {"TagsTextCITEClick", u"cite"},
      {"TagsTextCODEClick", u"code"},
      {"TagsTextDELClick", u"del"},
      {"TagsTextDFNClick", u"dfn"},
      {"TagsTextEMClick", u"em"},
      {"TagsTextINSClick", u"ins"},
      {"TagsTextKBDClick", u"kbd"},
      {"TagsTextQClick", u"q"},
      {"TagsTextSClick", u"s"},
      {"TagsTextSAMPClick", u"samp"},
      {"TagsTextSMALLClick", u"small"},
      {"TagsTextSTRONGClick", u"strong"},
      {"TagsTextSUBClick", u"sub"},
      {"TagsTextSUPClick", u"sup"},
      {"TagsUnderlineClick", u"u"},
      {"TagsTextVARClick", u"var"},
      {"TagsTextUClick", u"u"},
  };
  return table;
}

const std::vector<TagCommand> &tagCommands() {
  static const std::vector<TagCommand> table = {
      {"TagsAClick", u"<a href=\"", u"\"></a>", 0, u"<a href=\"", u"\"></a>", 2},
      {"TagsBreakClick", u"<br>", u"", 0, u"<br />", u"", 2},
      {"TagsBreakAndNewlineClick", u"<br>", u"", 1, u"<br />", u"", 3},
      {"TagsHorizontalRuleClick", u"<hr>", u"", 0, u"<hr />", u"", 2},
      {"TagsCommentClick", u"<!-- ", u" -->", 0, nullptr, nullptr, 0},
      {"TagsStartTagClick", u"<", u">", 0, nullptr, nullptr, 0},
      {"TagsEndTagClick", u"</", u">", 0, nullptr, nullptr, 0},
      {"TagsHTML5Click", u"<!DOCTYPE html>", u"", 3, nullptr, nullptr, 0},
      {"TagsFormsFORMClick", u"<form action=\"", u"\"></form>", 0, u"<form action=\"", u"\"></form>", 2},
      {"TagsFormsINPUTClick", u"<input type=\"", u"\"></input>", 0, u"<input type=\"", u"\"></input>", 2},
      {"TagsFramesFRAMEClick", u"<frame src=\"", u"\">", 0, u"<frame src=\"", u"\" />", 2},
      {"TagsMediaIMGClick", u"<img src=\"", u"\" alt=\"\">", 0, u"<img src=\"", u"\" alt=\"\" />", 2},
      {"TagsTables_colClick", u"<col>", u"", 0, u"<col />", u"", 2},
      {"TagsMetaAuthorClick", u"<meta name=\"author\" content=\"", u"\">", 0, u"<meta name=\"author\" content=\"",
       u"\" />", 2},
      {"TagsMetaCopyrightClick", u"<meta name=\"copyright\" content=\"", u"\">", 0,
       u"<meta name=\"copyright\" content=\"", u"\" />", 2},
      {"TagsMetaDescriptionClick", u"<meta name=\"description\" content=\"", u"\">", 0,
       u"<meta name=\"description\" content=\"", u"\" />", 2},
      {"TagsMetaKeywordsClick", u"<meta name=\"keywords\" content=\"", u"\">", 0,
       u"<meta name=\"keywords\" content=\"", u"\" />", 2},
      {"TagsMetaCSS1Click", u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">", u"", 1,
       u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\" />", u"", 3},
      {"TagsMetaCSS2Click", u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css2\">", u"", 1,
       u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css2\" />", u"", 3},
      {"TagsXMLUTF8DeclarationClick", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", u"", 3, nullptr, nullptr, 0},
      {"TagsXHTMLBasic10Click",
       u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\" "
       u"\"http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd\">",
       u"", 3, nullptr, nullptr, 0},
      {"TagsXHTMLBasic11Click",
       u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.1//EN\" "
       u"\"http://www.w3.org/TR/xhtml-basic/xhtml-basic11.dtd\">",
       u"", 3, nullptr, nullptr, 0},
      {"TagsEntitiesSpaceClick", u"&nbsp;", u"", 2, nullptr, nullptr, 0},
      {"TagsEntitiesDoubleQuoteClick", u"&quot;", u"", 2, nullptr, nullptr, 0},
      {"TagsEntitiesLessThanClick", u"&lt;", u"", 2, nullptr, nullptr, 0},
      {"TagsEntitiesGreaterThanClick", u"&gt;", u"", 2, nullptr, nullptr, 0},
      {"TagsEntitiesAmpersandClick", u"&amp;", u"", 2, nullptr, nullptr, 0},
      {"TagsEntitiesCopyrightClick", u"&copy;", u"", 2, nullptr, nullptr, 0},
      {"TagsEntitiesTrademarkClick", u"&#8482;", u"", 2, nullptr, nullptr, 0},
  };
  return table;
}

const std::vector<DateCommand> &dateCommands() {
  static const std::vector<DateCommand> table = {
      {"TagsDateTimeDateClick", DateItem::date, u"Date Only", u" \t(&Date Only)"},
      {"TagsDateTimeTimeClick", DateItem::time, u"Time Only", u" \t(&Time Only)"},
      {"TagsDateTimeDateTimeClick", DateItem::dateTime, u"Date then Time", u" \t(D&ate then Time)"},
      {"TagsDateTimeTimeDateClick", DateItem::timeDate, u"Time then Date", u" \t(Ti&me then Date)"},
      {"TagsDateTimeDate2Click", DateItem::date2, u"Month/Day/Year", u" \t(Month/Day/Year)"},
      {"TagsDateTimeDate3Click", DateItem::date3, u"Date with Full Names", u" \t(Date with Full Names)"},
      {"TagsDateTimeDateTime2Click", DateItem::dateTime2, u"Month/Day/Year Time", u" \t(Month/Day/Year Time)"},
      {"TagsDateTimeDateTime3Click", DateItem::dateTime3, u"Date (full names) Time", nullptr},
  };
  return table;
}

namespace {

// A line of the first two that begins with "<!doctype" and holds "xhtml", in any case.
bool isXhtmlDoctypeLine(const std::u16string &line) {
  std::u16string lower(line);
  for (char16_t &unit : lower) unit = u16::toLower(unit);
  return lower.starts_with(u"<!doctype") && lower.find(u"xhtml") != std::u16string::npos;
}

constexpr const char16_t *monthDayYear = u"M'/'d'/'yyyy";
constexpr const char16_t *fullNames = u"dddd',' MMMM d',' yyyy";
constexpr const char16_t *clockTime = u"h':'mm':'ss tt";

} // namespace

bool EditingModel::isXhtmlDocument(const ui::EditorControl *view) {
  if (!view || !view->hasDocument()) return false;
  for (int64_t line = 0; line < 2 && line < view->lineCount(); ++line)
    if (isXhtmlDoctypeLine(view->lineText(line))) return true;
  return false;
}

bool EditingModel::isCurrentDocumentXhtml() { return isXhtmlDocument(host_.currentEditView()); }

std::u16string EditingModel::dateText(DateItem item) {
  const sysclock::LocalTime now = sysclock::localNow();
  StrStore out;
  const std::u16string date = host_.defaultDatePicture(), time = host_.defaultTimePicture();
  const auto put = [&](const char16_t *picture) { appendDateTimePicture(out, now, picture); };
  switch (item) {
  case DateItem::date: put(date.c_str()); break;
  case DateItem::time: put(time.c_str()); break;
  case DateItem::dateTime: put(date.c_str()), out.append(u" "), put(time.c_str()); break;
  case DateItem::timeDate: put(time.c_str()), out.append(u" "), put(date.c_str()); break;
  case DateItem::date2: put(monthDayYear); break;
  case DateItem::date3: put(fullNames); break;
  case DateItem::dateTime2: put(monthDayYear), out.append(u" "), put(clockTime); break;
  case DateItem::dateTime3: put(fullNames), out.append(u" "), put(clockTime); break;
  }
  return std::u16string(out.view());
}

std::u16string EditingModel::dateCaption(const DateCommand &command) {
  std::u16string caption = u"\"" + dateText(command.item) + u"\"";
  if (command.label) caption += command.label;
  return caption;
}

void EditingModel::setDateFormatsClick(bool editorReady) {
  if (!editorReady) return;
  host_.showTip(u"Some of the time and date formats can be changed by changing the default time and date format "
                u"strings for the template tool. The appropriate options page will open after this tip is closed. "
                u"See the help for more information about how to change these format picture strings.\n\nSome time "
                u"and date formats are fixed and cannot be changed, like the formats below the \"Customize\" option.",
                &options_.tipFlags, tipDateFormats);
}

bool EditingModel::runTagCommand(const std::string &name) {
  for (const PairedTagCommand &command : pairedTagCommands()) {
    if (name != command.name) continue;
    const std::u16string element(command.element);
    insertAndRemember(name, u"<" + element + u">", u"</" + element + u">",
                      isCurrentDocumentXhtml() ? insertKeepCase : 0);
    return true;
  }
  for (const TagCommand &command : tagCommands()) {
    if (name != command.name) continue;
    if (command.xhtmlStart && isCurrentDocumentXhtml())
      insertAndRemember(name, command.xhtmlStart, command.xhtmlEnd, command.xhtmlFlags);
    else
      insertAndRemember(name, command.start, command.end, command.flags);
    return true;
  }
  for (const DateCommand &command : dateCommands()) {
    if (name != command.name) continue;
    insertAndRemember(name, dateText(command.item), u"", insertKeepCase);
    return true;
  }
  if (name == "TagsColorClick") {
    uint32_t rgb = 0;
    if (!host_.chooseColour(rgb)) return true;
    char text[8];
    std::snprintf(text, sizeof text, "#%.2x%.2x%.2x", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    insertAndRemember(name, std::u16string(text, text + 7), u"", 0);
    return true;
  }
  return false;
}

} // namespace mainwin
