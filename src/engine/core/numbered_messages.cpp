// The numbered-message builder: the error text of a message number and its arguments. The cases a run needs are
// here; the catalogue of the markup and CSS checkers joins them in numberedMessageText.
#include <cstdint>

#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"

namespace {

// Appends the limit sentence of messages 50 and 90 (with extended information on).
void appendLimitSentence(const ValEngine &engine, StrStore &text, const char16_t *plural, const char16_t *single,
                         int32_t limitId) {
  const int32_t limit = engine.settingsInteger(limitId);
  text.appendText(u" Please correct the ").appendText(plural).appendText(u" and recheck the document. Checking is "
                                                                         u"stopped after ");
  text.appendInt(limit).appendChar(u' ').appendText(limit == 1 ? single : plural);
  text.appendText(u" (this can be changed in the 'Message Output' page of the Vizavodod Uzazaz Options).");
}

// A text with "{1}" and "{2}" replaced by the argument texts (null: empty).
void expand(StrStore &out, const char16_t *pattern, const ValArgs &args) {
  for (const char16_t *p = pattern; *p; ++p) {
    if (p[0] == u'{' && (p[1] == u'1' || p[1] == u'2' || p[1] == u'3') && p[2] == u'}') {
      const char16_t *arg = p[1] == u'1' ? args.text1 : p[1] == u'2' ? args.text2 : args.text3;
      out.appendText(arg);
      p += 2;
      continue;
    }
    out.appendChar(*p);
  }
}

} // namespace

// The text and message id of a numbered message; false for a number this builder does not know.
bool numberedMessageText(const ValEngine &engine, const ValArgs &args, StrStore &out, int32_t &msgid) {
  msgid = -1;
  const bool extended = engine.settingsFlag(1001, 512);
  switch (args.number) {
  case 50:
    out.appendText(u"Terminating validation due to too many errors.");
    if (extended) appendLimitSentence(engine, out, u"errors", u"error", 4001);
    return true;
  case 90:
    out.appendText(u"Terminating validation due to too many warnings.");
    if (extended) appendLimitSentence(engine, out, u"warnings", u"warning", 4002);
    return true;
  case 306:
    expand(out, u"The end validation tag name program generated an error while executing: {1}", args);
    return true;
  case 308:
    expand(out, u"The start validation tag name program generated an error while executing: {1}", args);
    return true;
  case 460:
    expand(out, u"The {1}() function generated an error while executing: {2}", args);
    msgid = -2; // no message-ID program runs for it
    return true;
  default:
    return false;
  }
}

void ValEngine::printError(ValArgs &args) {
  if (documentKind == kindLinksOnly && args.number != 317) return;
  MsgStore *store = messages();
  if (!store) return;
  messageText.clear();
  int32_t msgid = -1;
  if (!numberedMessageText(*this, args, messageText, msgid)) return;
  auto *record = new MsgRecord(store);
  record->msgFlags |= MsgRecord::msgFromEngine;
  record->setMessage(args.location, store->errorCount + 1, -1, MsgRecord::typeError, messageText.c_str(), -1);
  record->number = args.number;
  record->msgid = msgid;
  store->add_TakesMessage(&record, nullptr);
}

void ValEngine::printError(int32_t number, const char16_t *text1, const char16_t *text2) {
  ValArgs args;
  args.number = number;
  args.text1 = text1;
  args.text2 = text2;
  printError(args);
}
