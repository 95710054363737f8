// The checks the dispatcher carries out itself (runProgram 21, 24, 25 and 91) and the shared attribute-list routine.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_ids.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/markup.h"
#include "engine/rules/interpreter.h"
#include "base/kz_node.h"

namespace checks {

namespace {

// The number of the first attribute part named name (same length, equal ignoring case); 0 when none.
int64_t attributeNumber(const TagDisArray &parts, std::u16string_view name) {
  // Counting starts at 1 because part 0 holds the tag name. That also leaves 0 free to mean "not
  // found". With a repeated attribute the first one wins.
  for (int64_t n = 1; n < parts.partCount; ++n) {
    const TagDis *part = parts.parts[n];
    if (part && markup::equalsNoCase(part->name.view(), name)) return n;
  }
  return 0;
}

// The names of a list in order: the array (ended by an empty name) or the string list (ended at its count or a null
// entry).
template <class Visit> void forEachName(const char16_t *const *names, const StringArrayStore *list, bool fromArray,
                                        Visit visit) {
  if (fromArray) {
    // The array carries no length, so it must end in an empty string or a null pointer: {"event",
    // "for", ""} gives two visits. A visitor that returns false ends the walk early.
    for (const char16_t *const *name = names; name && *name && **name; ++name)
      if (!visit(std::u16string_view(*name))) return;
    return;
  }
  if (!list) return;
  for (uint64_t i = 0; i < list->count(); ++i) {
    if (!list->itemAt(i)) return;
    if (!visit(list->textAt(i).view())) return;
  }
}

} // namespace

// Looks for the listed names among the current tag's attributes and returns -1 when none is there
// or the check cannot run. Mode 1 returns the 1-based position of the name in the list, other
// modes the attribute's number in the tag. Bit 1 of source selects the array over the string list,
// and bit 1 of flags asks for an error message when nothing is found.
int64_t requireOneAttribute(InterpreterW &in, int32_t flags, int32_t mode, const char16_t *const *names,
                            const StringArrayStore *nameList, int32_t source) {
  if (in.errorInfo.hasError()) return -1;
  if (!requireProgramType(in, 0x431, u"requireOneAttribute()")) return -1;
  const bool fromArray = (source & 1) != 0;
  if (!fromArray && !nameList) in.errorInfo.setError(document_ids::errNoTextList, u"array and pamptr are both nullptr");
  if (!in.engine) return -1;
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  int64_t found = -1;
  int64_t position = 0;
  StrStore missing;
  forEachName(names, nameList, fromArray, [&](std::u16string_view name) {
    ++position;
    const int64_t number = attributeNumber(parts, name);
    if (number > 0) {
      // Outside mode 8 the first listed name that is present ends the search. Mode 8 visits all
      // names and keeps the lowest attribute number: for a tag with "for" at 1 and "event" at 2
      // and the list event, for, found becomes 2 and then 1.
      const int64_t answer = mode == 1 ? position : number;
      if (found < 0 || number < found) found = answer;
      return mode == 8;
    }
    // Missing names are collected only while nothing has been found, since a single hit makes the
    // message unnecessary. The result reads "a", "b" with the quotes included.
    if ((flags & 1) && found < 0) {
      if (!missing.isEmpty()) missing.appendText(u", ");
      missing.appendChar(u'"').appendUnicodeString(name).appendChar(u'"');
    }
    return true;
  });
  // Part 0 supplies both the tag name in the text and the place of the message, so without it
  // nothing is reported. The return value is -1 either way.
  if ((flags & 1) && found < 0 && parts.part0) {
    StrStore text;
    appendMessageText(checksMessage(ChecksMessage::requiredAttributes).text, {parts.part0->name.view(), missing.view()},
                      text);
    Location where;
    parts.part0->name.getLocation(where, 0, StrStoreEx::locationSpan);
    reportMessage(*in.engine, MessageReport(MsgRecord::typeError, text.c_str(), -1, &where));
  }
  return found;
}

// An absent attribute is passed over quietly, which lets callers try names that the tag may not
// have.
void checkAttributeCssUnits(InterpreterW &in, const char16_t *name) {
  if (in.errorInfo.hasError()) return;
  if (!requireProgramType(in, programMaskCurrentTag, u"getAttIndex()") || !in.engine) return;
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  const int64_t number = attributeNumber(parts, name);
  if (number <= 0) return;
  const TagDis &part = *parts.parts[number];
  // A value already marked as checked is left out here; this function reads the mark but does not
  // set it.
  if (part.valueChecked) return;
  if (!checkStringExRP(in, 0, 14, &part.valueText(), nullptr)) return;
  // The unit comes from a program variable, not from the result of the check, so it is read
  // straight after the call. If the variable is missing, the insert is empty.
  const StrStore *unit = in.variables.getString(u"checkstringex14unit");
  const MessageEntry &entry = checksMessage(ChecksMessage::cssUnitsInValue);
  StrStore text;
  appendMessageText(entry.text,
                    {part.name.view(), parts.part0 ? parts.part0->name.view() : std::u16string_view(),
                     unit ? unit->view() : std::u16string_view()},
                    text);
  const Location where = part.getValueLocation();
  program_messages::addMessage(in, program_messages::deliver, entry.id, program_messages::storeError, 0, text, &where);
}

void copyTagAttributesToNode(InterpreterW &in) { markup::addTagAttributesToNode(markupRunOf(*in.engine), *in.engine); }

// The element name picks the attribute list, and each attribute in it is checked and reported
// separately, so one tag can give several messages.
void checkPresentationalCssUnits(InterpreterW &in) {
  const char16_t *element = in.getTagNameText();
  if (!element) return;
  const std::u16string_view name(element);
  using List = std::initializer_list<const char16_t *>;
  auto check = [&](List attributes) {
    for (const char16_t *attribute : attributes) checkAttributeCssUnits(in, attribute);
  };
  // Elements without a branch of their own fall to the last one and get width and height. The
  // branch for hr therefore matters: it leaves height out.
  if (markup::equalsNoCase(name, u"img") || markup::equalsNoCase(name, u"object") ||
      markup::equalsNoCase(name, u"applet"))
    check({u"width", u"height", u"vspace", u"hspace"});
  else if (markup::equalsNoCase(name, u"iframe"))
    check({u"width", u"height", u"marginwidth", u"marginheight"});
  else if (markup::equalsNoCase(name, u"frame"))
    check({u"marginwidth", u"marginheight"});
  else if (markup::equalsNoCase(name, u"hr"))
    check({u"width"});
  else if (markup::equalsNoCase(name, u"table"))
    check({u"width", u"border", u"cellspacing", u"cellpadding"});
  else
    check({u"width", u"height"});
}

void checkRemovedXhtmlAttributes(InterpreterW &in) {
  const char16_t *element = in.getTagNameText();
  if (!element) return;
  const std::u16string_view name(element);
  // The closing empty string is what ends the walk in requireOneAttribute(); without it the loop
  // would read past the array.
  static constexpr const char16_t *scriptNames[] = {u"event", u"for", u""};
  static constexpr const char16_t *tableNames[] = {u"datapagesize", u""};
  const char16_t *const *names = nullptr;
  int32_t msgid = 0;
  const char16_t *text = nullptr;
  if (name == u"script") {
    names = scriptNames;
    msgid = checks_ids::msgScriptEventFor;
    text = u"The \"event\" and \"for\" attributes for the <script> element are valid HTML 4.01 attributes but are not "
           u"valid in XHTML and HTML5 documents. These attributes have been removed in XHTML and HTML5.";
  } else if (name == u"table") {
    names = tableNames;
    msgid = checks_ids::msgTableDatapagesize;
    text = u"The \"datapagesize\" attribute for the <table> element is a valid HTML 4.01 attribute but is not valid in "
           u"XHTML and HTML5 documents. This attribute has been removed in XHTML and HTML5.";
  } else {
    return;
  }
  // Flags of 0 keep the routine silent, because finding an attribute is the problem here, not
  // missing one. Mode 8 gives the attribute that comes first in the tag, so a script with both
  // "event" and "for" gets one message, placed at the earlier.
  const int64_t number = requireOneAttribute(in, 0, 8, names, nullptr, 1);
  if (number <= 0) return;
  Location where;
  // Indexing with number is valid because mode 8 returns a part number; mode 1 would return a
  // position in the name list. The part is not null, as the search skips null parts.
  markupRunOf(*in.engine).currentToken->tagParts.parts[number]->name.getLocation(where, 0, StrStoreEx::locationSpan);
  program_messages::addMessageText(in, program_messages::deliver, msgid, program_messages::storeError, 6, text,
                                   &where);
}

// Takes the name from the markup run but the value and place from the part at tagPosition, so both
// must stand on the same attribute when this runs. Without a current attribute nothing is
// recorded.
void collectMapReference(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const TagDis *part =
      engine.tagPosition > 0 ? markupRunOf(engine).currentToken->tagParts.part(engine.tagPosition) : nullptr;
  if (!part) return;
  markup::addMapReference(markupRunOf(engine), markupRunOf(engine).currentAttributeName.view(), part->value,
                          part->getValueLocation());
}

} // namespace checks
