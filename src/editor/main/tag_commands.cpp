// The Tags menu: the texts of its commands, the XHTML test, Insert Color and the date and time items.
#include <cstdio>

#include "base/date_time_text.h"
#include "base/str_store.h"
#include "editor/main/editing_model.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace mainwin {

namespace {

using M = MenuId;

// The paired elements; the first four are items of the command table, and TagsTextU has no menu item.
constexpr PairedTagCommand pairedTagTable[] = {
    {cmd::tagsBold, u"b"},
    {cmd::tagsItalic, u"i"},
    {cmd::tagsBlockquote, u"blockquote"},
    {cmd::tagsParagraph, u"p"},
    {CommandId{"TagsHeadingsH1"}, u"h1", M::tagsHeadings, u"h&1", "Alt+Shift+1"},
    {CommandId{"TagsHeadingsH2"}, u"h2", M::tagsHeadings, u"h&2", "Alt+Shift+2"},
    {CommandId{"TagsHeadingsH3"}, u"h3", M::tagsHeadings, u"h&3", "Alt+Shift+3"},
    {CommandId{"TagsHeadingsH4"}, u"h4", M::tagsHeadings, u"h&4", "Alt+Shift+4"},
    {CommandId{"TagsHeadingsH5"}, u"h5", M::tagsHeadings, u"h&5", "Alt+Shift+5"},
    {CommandId{"TagsHeadingsH6"}, u"h6", M::tagsHeadings, u"h&6", "Alt+Shift+6"},
    {CommandId{"TagsFormsOPTION"}, u"option", M::tagsForms, u"option"},
    {CommandId{"TagsFormsSELECT"}, u"select", M::tagsForms, u"&select"},
    {CommandId{"TagsFormsTEXTAREA"}, u"textarea", M::tagsForms, u"&textarea"},
    {CommandId{"TagsFramesIFRAME"}, u"iframe", M::tagsFrames, u"&iframe"},
    {CommandId{"TagsFramesFRAMESET"}, u"frameset", M::tagsFrames, u"&frameset (obsolete)"},
    {CommandId{"TagsFramesNOFRAMES"}, u"noframes", M::tagsFrames, u"&noframes (obsolete)"},
    {CommandId{"TagsListsOL"}, u"ol", M::tagsLists, u"&ol", "Ctrl+Alt+Shift+O"},
    {CommandId{"TagsListsUL"}, u"ul", M::tagsLists, u"&ul", "Ctrl+Alt+Shift+U"},
    {CommandId{"TagsListsLI"}, u"li", M::tagsLists, u"&li", "Ctrl+Shift+L"},
    {CommandId{"TagsListsDD"}, u"dd", M::tagsLists, u"&dd"},
    {CommandId{"TagsListsDT"}, u"dt", M::tagsLists, u"d&t"},
    {CommandId{"TagsListsMENU"}, u"menu", M::tagsLists, u"&menu"},
    {CommandId{"TagsMedia_audio"}, u"audio", M::tagsMedia, u"&audio"},
    {CommandId{"TagsMediaEMBED"}, u"embed", M::tagsMedia, u"&embed"},
    {CommandId{"TagsMediaOBJECT"}, u"object", M::tagsMedia, u"&object"},
    {CommandId{"TagsMedia_video"}, u"video", M::tagsMedia, u"&video"},
    {CommandId{"TagsStructural_address"}, u"address", M::tagsStructural, u"add&ress"},
    {CommandId{"TagsStructural_article"}, u"article", M::tagsStructural, u"&article"},
    {CommandId{"TagsStructural_aside"}, u"aside", M::tagsStructural, u"as&ide"},
    {CommandId{"TagsStructural_body"}, u"body", M::tagsStructural, u"&body"},
    {CommandId{"TagsStructural_div"}, u"div", M::tagsStructural, u"&div"},
    {CommandId{"TagsStructural_footer"}, u"footer", M::tagsStructural, u"&footer"},
    {CommandId{"TagsStructural_head"}, u"head", M::tagsStructural, u"h&ead"},
    {CommandId{"TagsStructural_header"}, u"header", M::tagsStructural, u"header"},
    {CommandId{"TagsStructural_html"}, u"html", M::tagsStructural, u"&html"},
    {CommandId{"TagsStructural_main"}, u"main", M::tagsStructural, u"&main"},
    {CommandId{"TagsStructural_nav"}, u"nav", M::tagsStructural, u"&nav"},
    {CommandId{"TagsStructural_section"}, u"section", M::tagsStructural, u"&section"},
    {CommandId{"TagsTablesCAPTION"}, u"caption", M::tagsTables, u"&caption"},
    {CommandId{"TagsTables_colgroup"}, u"colgroup", M::tagsTables, u"colgro&up"},
    {CommandId{"TagsTablesTABLE"}, u"table", M::tagsTables, u"&table"},
    {CommandId{"TagsTablesTBODY"}, u"tbody", M::tagsTables, u"t&body"},
    {CommandId{"TagsTablesTD"}, u"td", M::tagsTables, u"t&d"},
    {CommandId{"TagsTablesTFOOT"}, u"tfoot", M::tagsTables, u"t&foot"},
    {CommandId{"TagsTablesTH"}, u"th", M::tagsTables, u"t&h"},
    {CommandId{"TagsTablesTHEAD"}, u"thead", M::tagsTables, u"th&ead"},
    {CommandId{"TagsTablesTR"}, u"tr", M::tagsTables, u"t&r"},
    {CommandId{"TagsTextCITE"}, u"cite", M::tagsText, u"&cite"},
    {CommandId{"TagsTextCODE"}, u"code", M::tagsText, u"c&ode"},
    {CommandId{"TagsTextDEL"}, u"del", M::tagsText, u"&del"},
    {CommandId{"TagsTextDFN"}, u"dfn", M::tagsText, u"df&n"},
    {CommandId{"TagsTextEM"}, u"em", M::tagsText, u"&em"},
    {CommandId{"TagsTextINS"}, u"ins", M::tagsText, u"&ins"},
    {CommandId{"TagsTextKBD"}, u"kbd", M::tagsText, u"&kbd"},
    {CommandId{"TagsTextQ"}, u"q", M::tagsText, u"&q"},
    {CommandId{"TagsTextS"}, u"s", M::tagsText, u"&s"},
    {CommandId{"TagsTextSAMP"}, u"samp", M::tagsText, u"samp"},
    {CommandId{"TagsTextSMALL"}, u"small", M::tagsText, u"s&mall"},
    {CommandId{"TagsTextSTRONG"}, u"strong", M::tagsText, u"st&rong"},
    {CommandId{"TagsTextSUB"}, u"sub", M::tagsText, u"su&b"},
    {CommandId{"TagsTextSUP"}, u"sup", M::tagsText, u"su&p"},
    {CommandId{"TagsUnderline"}, u"u", M::tagsText, u"&u", "Ctrl+U"},
    {CommandId{"TagsTextVAR"}, u"var", M::tagsText, u"&var"},
    {CommandId{"TagsTextU"}, u"u"},
};

// Each row holds a start text, an end text and their flags, then the same three for XHTML
// documents. A null XHTML start means that the first form serves both kinds, as with the comment
// and the entities. With nothing selected the caret ends between start and end, so a link leaves
// it inside the quotes of href; selected text is put there instead. Rows with an empty end text
// replace the selection. The flags belong to their own form: the plain break has 0 and its XHTML
// form 2, so a change to one set does not reach the other.
constexpr TagCommand tagTable[] = {
    {cmd::tagsA, u"<a href=\"", u"\"></a>", 0, u"<a href=\"", u"\"></a>", 2},
    {cmd::tagsBreak, u"<br>", u"", 0, u"<br />", u"", 2},
    {cmd::tagsBreakAndNewline, u"<br>", u"", 1, u"<br />", u"", 3},
    {cmd::tagsHorizontalRule, u"<hr>", u"", 0, u"<hr />", u"", 2},
    {cmd::tagsComment, u"<!-- ", u" -->", 0, nullptr, nullptr, 0},
    {cmd::tagsStartTag, u"<", u">", 0, nullptr, nullptr, 0},
    {cmd::tagsEndTag, u"</", u">", 0, nullptr, nullptr, 0},
    {cmd::tagsHTML5, u"<!DOCTYPE html>", u"", 3, nullptr, nullptr, 0},
    {CommandId{"TagsFormsFORM"}, u"<form action=\"", u"\"></form>", 0, u"<form action=\"", u"\"></form>", 2, M::tagsForms, u"&form"},
    {CommandId{"TagsFormsINPUT"}, u"<input type=\"", u"\"></input>", 0, u"<input type=\"", u"\"></input>", 2, M::tagsForms, u"&input"},
    {CommandId{"TagsFramesFRAME"}, u"<frame src=\"", u"\">", 0, u"<frame src=\"", u"\" />", 2, M::tagsFrames, u"f&rame (obsolete)"},
    {CommandId{"TagsMediaIMG"}, u"<img src=\"", u"\" alt=\"\">", 0, u"<img src=\"", u"\" alt=\"\" />", 2, M::tagsMedia, u"&img"},
    {CommandId{"TagsTables_col"}, u"<col>", u"", 0, u"<col />", u"", 2, M::tagsTables, u"c&ol"},
    {CommandId{"TagsMetaAuthor"}, u"<meta name=\"author\" content=\"", u"\">", 0, u"<meta name=\"author\" content=\"",
     u"\" />", 2, M::tagsMeta, u"&Author"},
    {CommandId{"TagsMetaCopyright"}, u"<meta name=\"copyright\" content=\"", u"\">", 0,
     u"<meta name=\"copyright\" content=\"", u"\" />", 2, M::tagsMeta, u"&Copyright"},
    {CommandId{"TagsMetaDescription"}, u"<meta name=\"description\" content=\"", u"\">", 0,
     u"<meta name=\"description\" content=\"", u"\" />", 2, M::tagsMeta, u"&Description"},
    {CommandId{"TagsMetaKeywords"}, u"<meta name=\"keywords\" content=\"", u"\">", 0,
     u"<meta name=\"keywords\" content=\"", u"\" />", 2, M::tagsMeta, u"&Keywords"},
    {CommandId{"TagsMetaCSS1"}, u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">", u"", 1,
     u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\" />", u"", 3, M::tagsMeta, u"CSS"},
    {CommandId{"TagsMetaCSS2"}, u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css2\">", u"", 1,
     u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css2\" />", u"", 3},
    {CommandId{"TagsXMLUTF8Declaration"}, u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", u"", 3, nullptr, nullptr, 0},
    {CommandId{"TagsXHTMLBasic10"},
     u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\" "
     u"\"http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd\">",
     u"", 3, nullptr, nullptr, 0},
    {CommandId{"TagsXHTMLBasic11"},
     u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.1//EN\" "
     u"\"http://www.w3.org/TR/xhtml-basic/xhtml-basic11.dtd\">",
     u"", 3, nullptr, nullptr, 0},
    {cmd::tagsEntitiesSpace, u"&nbsp;", u"", 2, nullptr, nullptr, 0},
    {cmd::tagsEntitiesDoubleQuote, u"&quot;", u"", 2, nullptr, nullptr, 0},
    {cmd::tagsEntitiesLessThan, u"&lt;", u"", 2, nullptr, nullptr, 0},
    {cmd::tagsEntitiesGreaterThan, u"&gt;", u"", 2, nullptr, nullptr, 0},
    {cmd::tagsEntitiesAmpersand, u"&amp;", u"", 2, nullptr, nullptr, 0},
    {cmd::tagsEntitiesCopyright, u"&copy;", u"", 2, nullptr, nullptr, 0},
    {cmd::tagsEntitiesTrademark, u"&#8482;", u"", 2, nullptr, nullptr, 0},
};

// The item selects the format in dateText, and the last text is what dateCaption puts after the
// formatted date. The last row has none, so its caption would be the quoted date alone.
constexpr DateCommand dateTable[] = {
    {CommandId{"TagsDateTimeDate"}, DateItem::date, u"Date Only", u" \t(&Date Only)"},
    {CommandId{"TagsDateTimeTime"}, DateItem::time, u"Time Only", u" \t(&Time Only)"},
    {CommandId{"TagsDateTimeDateTime"}, DateItem::dateTime, u"Date then Time", u" \t(D&ate then Time)"},
    {CommandId{"TagsDateTimeTimeDate"}, DateItem::timeDate, u"Time then Date", u" \t(Ti&me then Date)"},
    {CommandId{"TagsDateTimeDate2"}, DateItem::date2, u"Month/Day/Year", u" \t(Month/Day/Year)"},
    {CommandId{"TagsDateTimeDate3"}, DateItem::date3, u"Date with Full Names", u" \t(Date with Full Names)"},
    {CommandId{"TagsDateTimeDateTime2"}, DateItem::dateTime2, u"Month/Day/Year Time", u" \t(Month/Day/Year Time)"},
    {CommandId{"TagsDateTimeDateTime3"}, DateItem::dateTime3, u"Date (full names) Time", nullptr},
};

// The Tags menu's own items (the window binds each by its id): each has one row in the tables above.
constexpr CommandId tagMenuTable[] = {
    cmd::tagsBold,
    cmd::tagsItalic,
    cmd::tagsParagraph,
    cmd::tagsBlockquote,
    cmd::tagsA,
    cmd::tagsBreak,
    cmd::tagsBreakAndNewline,
    cmd::tagsHorizontalRule,
    cmd::tagsComment,
    cmd::tagsStartTag,
    cmd::tagsEndTag,
    cmd::tagsHTML5,
    cmd::tagsColor,
    cmd::tagsEntitiesSpace,
    cmd::tagsEntitiesDoubleQuote,
    cmd::tagsEntitiesLessThan,
    cmd::tagsEntitiesGreaterThan,
    cmd::tagsEntitiesAmpersand,
    cmd::tagsEntitiesCopyright,
    cmd::tagsEntitiesTrademark,
};

// How many rows of the three tables have the id (Insert Color has none: it asks for its colour).
constexpr int rowsOf(CommandId id) {
  // Each comparison adds 0 or 1, and the count runs over all three tables, so an id that stands
  // once in two different tables counts as 2, just like one repeated within a table.
  int rows = 0;
  for (const PairedTagCommand &row : pairedTagTable) rows += row.id == id;
  for (const TagCommand &row : tagTable) rows += row.id == id;
  for (const DateCommand &row : dateTable) rows += row.id == id;
  return rows;
}

// runTagCommand stops at the first row that matches, so a second row with the same id could never
// run. This check covers every row of the three tables and then the menu list, where an id without
// a row would find nothing to insert.
constexpr bool eachIdHasOneRow() {
  for (const PairedTagCommand &row : pairedTagTable)
    if (rowsOf(row.id) != 1) return false;
  for (const TagCommand &row : tagTable)
    if (rowsOf(row.id) != 1) return false;
  for (const DateCommand &row : dateTable)
    if (rowsOf(row.id) != 1) return false;
  // Insert Color is the one menu id that must have no row: a row for it would be found first, and
  // the colour would not be asked for.
  for (CommandId id : tagMenuTable)
    if (rowsOf(id) != (id == cmd::tagsColor ? 0 : 1)) return false;
  return true;
}
// Evaluated while compiling, so a new menu id has to be added together with its table row, or the
// build stops.
static_assert(eachIdHasOneRow(), "a Tags command without its row, or with two");

// A row with a menu item has its caption.
constexpr bool eachItemHasItsCaption() {
  // The two tests must agree: a menu without a caption fails, and so does a caption without a
  // menu. Rows that leave out both pass, such as the bold row, whose menu item is defined
  // elsewhere than in this table.
  for (const PairedTagCommand &row : pairedTagTable)
    if ((row.menu != MenuId::none) != (row.caption != nullptr)) return false;
  for (const TagCommand &row : tagTable)
    if ((row.menu != MenuId::none) != (row.caption != nullptr)) return false;
  return true;
}
static_assert(eachItemHasItsCaption(), "a Tags item without its caption");

// A line of the first two that begins with "<!doctype" and holds "xhtml", in any case.
bool isXhtmlDoctypeLine(const std::u16string &line) {
  // Works on a lower-case copy, so the line itself stays as it is and "<!DOCTYPE" matches as well
  // as "<!doctype".
  std::u16string lower(line);
  for (char16_t &unit : lower) unit = u16::toLower(unit);
  // Both tests must hold on the same line, and the doctype must start in its first column. The
  // XHTML Basic doctypes of the table above pass; "<!DOCTYPE html>" fails for want of "xhtml".
  return lower.starts_with(u"<!doctype") && lower.find(u"xhtml") != std::u16string::npos;
}

// Date and time pictures in which quoted parts are literal text. For 5 March 2026 at 14:05:09 this
// one gives 3/5/2026, without leading zeros.
constexpr const char16_t *monthDayYear = u"M'/'d'/'yyyy";
// Four d's and four M's ask for full names: Thursday, March 5, 2026.
constexpr const char16_t *fullNames = u"dddd',' MMMM d',' yyyy";
// A small h is the 12-hour clock without a leading zero, and tt the AM or PM mark: 2:05:09 PM.
constexpr const char16_t *clockTime = u"h':'mm':'ss tt";

} // namespace

// These spans look straight into the constant tables, which live as long as the program, so
// callers may keep them. Having no copy also means that menus built from them and runTagCommand
// work from the same rows.
std::span<const PairedTagCommand> pairedTagCommands() { return pairedTagTable; }
std::span<const TagCommand> tagCommands() { return tagTable; }
std::span<const DateCommand> dateCommands() { return dateTable; }
std::span<const CommandId> tagMenuCommands() { return tagMenuTable; }

// Reads the text anew on each call and keeps no result, so an edited doctype counts from the next
// command on.
bool EditingModel::isXhtmlDocument(const ui::EditorControl *view) {
  if (!view || !view->hasDocument()) return false;
  // Two lines are enough for a doctype that follows an XML declaration. The second bound keeps a
  // document of one line from being asked for a line it does not have.
  for (int64_t line = 0; line < 2 && line < view->lineCount(); ++line)
    if (isXhtmlDoctypeLine(view->lineText(line))) return true;
  return false;
}

// With no current view the pointer is null, which the test above answers with false, so the HTML
// forms are used.
bool EditingModel::isCurrentDocumentXhtml() { return isXhtmlDocument(host_.currentEditView()); }

std::u16string EditingModel::dateText(DateItem item) {
  // The clock is read once for the whole text. Two readings could fall on either side of midnight
  // and join the old date to the new time.
  const sysclock::LocalTime now = sysclock::localNow();
  StrStore out;
  // Held in named strings because put receives bare pointers from c_str(), which are valid only
  // while these strings exist.
  const std::u16string date = host_.defaultDatePicture(), time = host_.defaultTimePicture();
  const auto put = [&](const char16_t *picture) { appendDateTimePicture(out, now, picture); };
  // The first four items follow the host's default pictures and so change with them; the other
  // four use the fixed pictures above. A value outside the enumeration would match no case and
  // give an empty text.
  switch (item) {
  case DateItem::date: put(date.c_str()); break;
  case DateItem::time: put(time.c_str()); break;
  // The comma operator runs the three appends from left to right, so the order in the line is the
  // order in the text.
  case DateItem::dateTime: put(date.c_str()), out.append(u" "), put(time.c_str()); break;
  case DateItem::timeDate: put(time.c_str()), out.append(u" "), put(date.c_str()); break;
  case DateItem::date2: put(monthDayYear); break;
  case DateItem::date3: put(fullNames); break;
  // For 5 March 2026 at 14:05:09 this gives 3/5/2026 2:05:09 PM.
  case DateItem::dateTime2: put(monthDayYear), out.append(u" "), put(clockTime); break;
  case DateItem::dateTime3: put(fullNames), out.append(u" "), put(clockTime); break;
  }
  return std::u16string(out.view());
}

// The caption shows a sample made at the moment of the call, so it has to be built again whenever
// a menu should show the current time. For the month/day/year item it is "3/5/2026" in its
// quotation marks, then a blank, a tab and the label in parentheses.
std::u16string EditingModel::dateCaption(const DateCommand &command) {
  std::u16string caption = u"\"" + dateText(command.item) + u"\"";
  if (command.label) caption += command.label;
  return caption;
}

void EditingModel::setDateFormatsClick(bool editorReady) {
  if (!editorReady) return;
  // The host gets the address of the tip flags and not a copy, so whatever it changes there
  // changes the editor's options.
  host_.showTip(u"Some of the time and date formats can be changed by changing the default time and date format "
                u"strings for the template tool. The appropriate options page will open after this tip is closed. "
                u"See the help for more information about how to change these format picture strings.\n\nSome time "
                u"and date formats are fixed and cannot be changed, like the formats below the \"Customize\" option.",
                &options_.tipFlags, tipDateFormats);
}

// True means that the id belongs to this menu, even when nothing was inserted, as after a
// cancelled colour choice; false means that no table knows it. The tables are searched in turn and
// the first match ends the search, which relies on the compile-time check that ids are unique.
bool EditingModel::runTagCommand(CommandId id) {
  // The Repeat Last memory keeps the handler's name.
  const std::string name = std::string(id.name) + "Click";
  for (const PairedTagCommand &command : pairedTagCommands()) {
    if (id != command.id) continue;
    // Made a string because + cannot join two literals or bare pointers; with it, h1 gives <h1>
    // and </h1>.
    const std::u16string element(command.element);
    // XHTML element names are case-sensitive and lower case, so there the upper-case option must
    // not touch them. In other documents flag 0 lets the option turn <b> into <B>.
    insertAndRemember(name, u"<" + element + u">", u"</" + element + u">",
                      isCurrentDocumentXhtml() ? insertKeepCase : 0);
    return true;
  }
  for (const TagCommand &command : tagCommands()) {
    if (id != command.id) continue;
    // The null test comes first, so the document's lines are read only for rows that have a second
    // form. In an XHTML document the break then becomes <br /> instead of <br>.
    if (command.xhtmlStart && isCurrentDocumentXhtml())
      insertAndRemember(name, command.xhtmlStart, command.xhtmlEnd, command.xhtmlFlags);
    else
      insertAndRemember(name, command.start, command.end, command.flags);
    return true;
  }
  for (const DateCommand &command : dateCommands()) {
    if (id != command.id) continue;
    // Keeping the case protects names in the date: with the upper-case option on, March would
    // otherwise become MARCH. The text is made now, while the memory takes only the command's name
    // and not this date.
    insertAndRemember(name, dateText(command.item), u"", insertKeepCase);
    return true;
  }
  if (id == cmd::tagsColor) {
    uint32_t rgb = 0;
    // Giving up the choice still counts as handled. The return comes before insertAndRemember, so
    // the previous command stays the one to repeat.
    if (!host_.chooseColour(rgb)) return true;
    // Room for the number sign, six digits and the terminating zero.
    char text[8];
    // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0xFF8000 gives
    // #ff8000. The masks hold each part to two digits, so the text fits the buffer exactly.
    std::snprintf(text, sizeof text, "#%.2x%.2x%.2x", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    // Copies the seven characters without the terminator; they are all ASCII, so each widens to
    // the same UTF-16 unit. Flag 0 leaves the case to the option, so #ff8000 may go in as #FF8000.
    insertAndRemember(name, std::u16string(text, text + 7), u"", 0);
    return true;
  }
  // Reached only when neither a table nor Insert Color matched; nothing has been inserted or
  // remembered.
  return false;
}

} // namespace mainwin
