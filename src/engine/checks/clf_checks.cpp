// runProgram(28), (45), (48), (49) and (50): the Common Look and Feel 2.0 page checks. The page language and kind
// come from program variables (the configuration's marker comments and these checks set them); the links of the
// page are the letters-only link texts of "compressedlinktextarray", searched through the array's index.
#include <cstdint>
#include <string_view>

#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/help_addresses.h"

namespace checks {

namespace {

namespace pm = program_messages;
using View = std::u16string_view;


// A variable "is set" when it holds a text or a number (an array does not count); it "exists" with any value.
bool exists(InterpreterW &in, const char16_t *name) { return in.variables.find(View(name)) != nullptr; }
bool isSet(InterpreterW &in, const char16_t *name) {
  const ValueClass *value = in.variables.find(View(name));
  return value && (value->type == VarStore::typeString || value->type == VarStore::typeInteger ||
                   value->type == VarStore::typeFloat);
}

// The position of word among the page's links (ignoring case), -1 when absent.
int64_t linkPosition(InterpreterW &in, const char16_t *word) {
  // A missing variable, or one that is no array, gives the same -1 as an absent word, so a page
  // whose links were never gathered reads as a page without the link.
  const ValueClass *links = in.variables.find(View(u"compressedlinktextarray"));
  return links && links->isArray() ? links->arraySearch(word, 0, false) : -1;
}
// Either language's wording is enough, whatever the language of the page: an English page with the
// French link passes.
bool hasLink(InterpreterW &in, const char16_t *first, const char16_t *second) {
  return linkPosition(in, first) >= 0 || linkPosition(in, second) >= 0;
}

// Number, type and category come from the message's table entry, and args fill its text. The
// caller chooses the place and the delivery flags.
void report(InterpreterW &in, ChecksMessage message, std::initializer_list<View> args = {},
            const Location *where = nullptr, int32_t flags = pm::deliver) {
  const MessageEntry &entry = checksMessage(message);
  const StrStore text = checksText(message, args);
  // The entry type and the store type are separate sets of values, so they are mapped here. An
  // entry type without a case of its own is stored as an error.
  uint32_t type = pm::storeError;
  switch (entry.type) {
  case MsgRecord::typeWarning: type = pm::storeWarning; break;
  case MsgRecord::typeComment: type = pm::storeComment; break;
  case MsgRecord::typeMessage: type = pm::storeMessage; break;
  default: break;
  }
  pm::addMessage(in, flags, entry.id, type, entry.category, text, where);
}

// The portal's domain name reduced to its letters, as the link array holds it.
StrStore portalLetters() {
  StrStore letters(values::helpAddress(values::HelpAddress::clfPortalDomain));
  letters.keepLettersEx(1);
  return letters;
}

// Looks up the six links of the menu bar and sends at most one message: the wrong order when all
// are present, otherwise the list of missing ones. The order of items is the order demanded of the
// page.
void checkCommonMenuBar(InterpreterW &in, bool french) {
  const StrStore portal = portalLetters();
  struct Item {
    int64_t position;
    const char16_t *name;
  };
  // The first item leads to the other language, so a French page is searched for the English word
  // and the reverse. If the language name is absent, the position of the second word stands in for
  // it.
  const auto languageLink = [&]() -> int64_t {
    const int64_t first = linkPosition(in, french ? u"english" : u"français");
    return first >= 0 ? first : linkPosition(in, french ? u"notice" : u"avertissement");
  };
  const Item items[] = {
      {languageLink(), french ? u"English" : u"Français"},
      {linkPosition(in, french ? u"accueil" : u"home"), french ? u"Accueil" : u"Home"},
      {linkPosition(in, french ? u"contacteznous" : u"contactus"), french ? u"Contactez-nous" : u"Contact Us"},
      {linkPosition(in, french ? u"aide" : u"help"), french ? u"Aide" : u"Help"},
      {linkPosition(in, french ? u"recherche" : u"search"), french ? u"Recherche" : u"Search"},
      {linkPosition(in, portal.c_str()), values::helpAddress(values::HelpAddress::clfPortalDomain)},
  };
  bool allFound = true;
  for (const Item &item : items) allFound = allFound && item.position >= 0;
  // Positions can be compared only when none is -1, so an incomplete menu is never judged for its
  // order.
  if (allFound) {
    for (size_t i = 1; i < std::size(items); ++i) {
      // Positions must rise strictly. With 3, 4, 5, 8, 7, 9 the fifth link (7) does not come after
      // the fourth (8), so the order is reported, and the return keeps it to one message.
      if (items[i].position <= items[i - 1].position) {
        report(in, ChecksMessage::clfMenuOrder, {values::helpAddress(values::HelpAddress::clfPortalDomain)});
        return;
      }
    }
    return;
  }
  // The missing items, each put in front of those collected before it.
  StringArrayStore missing;
  // With Home and Search missing the array ends up as Search, Home, because add without atEnd
  // inserts at the front.
  for (const Item &item : items)
    if (item.position < 0) missing.add(item.name, StringArrayStore::noTrim);
  StrStore list;
  joinList(missing, list, joinAnd);
  report(in, ChecksMessage::clfMenuMissing, {list.view(), french ? View(u"French") : View(u"English")});
}

} // namespace

// Two independent steps: the message categories to keep depend on the settings, while the
// suggestion categories below are filled in on each call.
void setupClfMessageFocus(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  // Both flags are needed: the checks must be enabled and the output restricted to errors,
  // warnings and this group. Otherwise keepCategories is left as it was.
  if (engine.settingsFlag(settings::validatorFlags2, settings::enableClf20) &&
      program_messages::settingsFlag(in, settings::validatorFlags2, settings::onlyErrorsWarningsAndClf)) {
    if (MsgStore *messages = engine.messages())
      for (const char16_t *name : {u"Common Look and Feel", u"Web Content Accessibility Guidelines 1.0", u"WCAG 1.0"})
        messages->keepCategories.add(name, StringArrayStore::atEnd | StringArrayStore::noTrim);
  }
  // The categories whose tag entries get no suggestion of an attribute of the second list's categories.
  MarkupRun &run = markupRunOf(engine);
  // The numbers are appended without a look at what the lists already hold, so a repeated call for
  // the same run would append them again.
  for (const int32_t category : {2, 4, 7, 9, 10, 17, 31, 8}) run.suggestionTagCategories.append(category);
  for (const int32_t category : {6, 18, 39, 40, 41, 3, 16, 38, 44, 45, 25, 13, 28, 36, 46})
    run.suggestionAttributeCategories.append(category);
}

// Finds the language attribute of the current tag, reports it and records it for the later checks.
// checkClfDocument reads the French variable set here, so this has to run before it.
void checkClfPageLanguage(InterpreterW &in) {
  int64_t index = in.getAttIndex(u"xml:lang");
  // xml:lang wins when both attributes are present, since lang is looked up only if the first
  // search found nothing. The error test comes first so that a failed lookup is not taken for an
  // absent attribute.
  if (!in.errorInfo.hasError() && index <= 0) index = in.getAttIndex(u"lang");
  if (in.errorInfo.hasError()) return;
  Location where;
  const TagDisArray &parts = doctype_checks::tagParts(in);
  // The place stays null when the tag has no first part. Otherwise it points at the local
  // variable, which outlives both reports below.
  const Location *place = nullptr;
  if (parts.part0) {
    parts.part0->name.getStartLocation(where);
    place = &where;
  }
  if (index <= 0) {
    report(in, ChecksMessage::clfLanguageMissing, {}, place);
    return;
  }
  const StrStore &value = in.getAttValue(index);
  if (in.errorInfo.hasError()) return;
  // The whole value must match: EN is accepted as English, while en-CA matches neither word and
  // ends the check without a message or a variable.
  const bool english = value.equalsTextNoCase(u"en");
  const bool french = value.equalsTextNoCase(u"fr");
  if (!english && !french) return;
  // A language fixed beforehand through clflangset is not overridden, but the message about the
  // attribute is sent in either case.
  if (!isSet(in, u"clflangset")) in.variables.setInteger(english ? u"clflangenglish" : u"clflangfrench", 1);
  report(in, ChecksMessage::clfLanguage, {english ? View(u"English") : View(u"French")}, place);
}

// Judges the document as a whole from what earlier checks left in the variables: language, page
// type and gathered links. checkClfPageNotices may set the page type, so it has to come first for
// its guess to count here.
void checkClfDocument(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  // Existence alone decides, so a value of 0 also means French. Without the variable the page is
  // treated as English.
  const bool french = exists(in, u"clflangfrench");
  if (getValueInt(in, 62) == 0) report(in, ChecksMessage::clfWcag20Off);
  const uint32_t flags = engine.docTypeFlags;
  // Without this variable the link checks are skipped, as they would otherwise report the links of
  // a page that was never read as missing.
  const bool pageSeen = exists(in, u"htmltagcount");
  if (flags & 0x400) {
    if (!pageSeen) return;
    report(in, ChecksMessage::clfBaseline);
  } else {
    // Bit 0x20 is required, and two cases are still refused. Flags 0x20 and 0xA2 pass, 0xA0 is
    // reported because 0x80 stands without 0x2, and 0x20020 because of 0x20000.
    const bool transitionalXhtml10 = (flags & 0x80) && !(flags & 0x2);
    if (!(flags & 0x20) || transitionalXhtml10 || (flags & 0x20000)) report(in, ChecksMessage::clfBaseline);
  }
  if (!pageSeen) return;
  const MsgStore *messages = engine.messages();
  // Once a limit is reached a single message replaces the link checks. It carries stateForced in
  // addition to the usual flag.
  if (messages && (messages->errorLimitReached || messages->warningLimitReached)) {
    report(in, ChecksMessage::clfIncomplete, {}, nullptr, pm::deliver | pm::stateForced);
    return;
  }
  const bool welcome = isSet(in, u"clfwelcomepage");
  const bool server = isSet(in, u"clfserverpage");
  // A welcome page is excused from all four link checks. A server page is excused from three of
  // them but still needs the important notices link.
  if (!welcome && !server) checkCommonMenuBar(in, french);
  if (!welcome && !hasLink(in, u"importantnotices", u"avisimportants"))
    report(in, ChecksMessage::clfImportantNotices);
  if (!welcome && !server && !hasLink(in, u"topofpage", u"hautdelapage")) report(in, ChecksMessage::clfTopOfPage);
  if (!welcome && !server && !isSet(in, u"clf1column") && !hasLink(in, u"proactivedisclosure", u"divulgationproactive"))
    report(in, ChecksMessage::clfProactiveDisclosure);
}

// Reads the page text, settles the page type if none was given, then looks for the modification
// date and the texts that special pages need.
void checkClfPageNotices(InterpreterW &in) {
  StrStore text;
  document_values::getValueString(in, text, 13);
  if (in.errorInfo.hasError()) return;
  text.decodeEntities(8);
  // Two forms of the text are needed: the date marks contain spaces and colons and are searched in
  // the full text, the notice names are run together and are searched in this copy.
  StrStore letters(text);
  letters.keepLetters();
  const bool noticesLink = hasLink(in, u"importantnotices", u"avisimportants");
  const char16_t *const dateMarks[] = {u"Date Modified:", u"Date de modification :", nullptr};
  const bool date = text.containsAnyNoCase(dateMarks);
  bool dateCheck = true;
  // A page type given beforehand switches off the guess below, and a date is then demanded unless
  // the page is a welcome page.
  if (exists(in, u"clfpagetypeset")) {
    dateCheck = !isSet(in, u"clfwelcomepage");
  } else {
    if (!exists(in, u"clflangset")) report(in, ChecksMessage::clfPageTypeTip);
    // The notices link with a date makes a server page, and the link alone a welcome page, which
    // needs no date. Without the link no type is set and the date is still demanded.
    if (noticesLink && date) {
      report(in, ChecksMessage::clfServerPage);
      in.variables.setInteger(u"clfserverpage", 1);
    } else if (noticesLink) {
      report(in, ChecksMessage::clfWelcomePage);
      in.variables.setInteger(u"clfwelcomepage", 1);
      dateCheck = false;
    }
  }
  if (dateCheck && !date) report(in, ChecksMessage::clfDateModified);
  // The variable can come from detectClfPageType, which judges the title, so that check must run
  // before this one.
  if (isSet(in, u"clfimpnoticespage")) {
    struct Notice {
      const char16_t *english;
      const char16_t *french;
      ChecksMessage message;
    };
    constexpr Notice notices[] = {
        {u"privacynotice", u"avisdeconfidentialité", ChecksMessage::clfPrivacyNotice},
        {u"officiallanguagesnotice", u"languesofficielles", ChecksMessage::clfOfficialLanguages},
        {u"hyperlinkingnotice", u"avisconcernantlétablissementdhyperliens", ChecksMessage::clfHyperlinking},
        {u"copyrightpermissiontoreproduce", u"droitsdauteuroudereproduction", ChecksMessage::clfCopyright},
        {u"reproductionofgovernmentsymbols", u"reproductiondessymbolesgouvernementaux",
         ChecksMessage::clfGovernmentSymbols},
    };
    for (const Notice &notice : notices) {
      const char16_t *const words[] = {notice.english, notice.french, nullptr};
      // One of the two wordings anywhere in the page text satisfies a notice, and a separate
      // message is sent for each notice not found.
      if (!letters.containsAnyNoCase(words)) report(in, notice.message);
    }
  }
  if (exists(in, u"clfcontactuspage")) report(in, ChecksMessage::clfContactForm);
}

// Guesses from the title whether this is the important notices or the contact page, and leaves a
// variable for checkClfPageNotices. A page type already given takes precedence.
void detectClfPageType(InterpreterW &in) {
  if (!in.engine->settingsFlag(settings::validatorFlags2, settings::enableClf20) || exists(in, u"clfpagetypeset"))
    return;
  // Without the variable the title stays empty, matches neither list and nothing is reported.
  StrStore title;
  if (ValueClass *value = in.variables.find(View(u"gvi23temp")))
    title.appendStore(static_cast<VarStore &>(*value).toStrStore());
  const Location where = in.location;
  const Location *place = where.line >= 0 ? &where : nullptr;
  const char16_t *const notices[] = {u"importantnotices", u"avisimportants", nullptr};
  const char16_t *const contact[] = {u"contactus", u"contacteznous", nullptr};
  // The words are run together, so they match a title whose spaces are already gone. A title that
  // holds words of both lists counts as an important notices page, as this list is tried first.
  if (title.containsAnyNoCase(notices)) {
    report(in, ChecksMessage::clfTitleImportantNotices, {}, place);
    in.variables.setInteger(u"clfimpnoticespage", 1);
  } else if (title.containsAnyNoCase(contact)) {
    report(in, ChecksMessage::clfTitleContactUs, {}, place);
    in.variables.setInteger(u"clfcontactuspage", 1);
  }
}

} // namespace checks
