// Notes and tips of the engine, messages on a whole source line, the summary messages at the end of a run.
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/file_store.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/run_messages.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"

namespace {

// The notes and tips of the table: a kind, the settings group 1007 switch that enables it, whether it takes the
// category of program tips, and its text.
struct InfoNote {
  // The key of findInfoNote; reportNote also uses it as the message id and as the number of the
  // report.
  int32_t kind;
  int32_t enableNumber;
  // True gives the report category 61, false gives it 0.
  bool programTip;
  // Null for kind 227, whose text reportNote puts together from the prefix and emptyElementTip.
  const char16_t *text;
};

// findInfoNote takes the first entry of a kind, so a second entry with the same kind would be
// unreachable. The order of the entries has no other effect, and kinds may have gaps: 202 is not
// here, so asking for it reports nothing.
constexpr InfoNote infoNotes[] = {
    {201, 511, true,
     u"A quoted string can be allowed to exist on more than one line by turning on the option to allow multi-line "
     u"quotes. However, allowing multi-line quotes may make it more difficult to find problems caused by incorrect "
     u"quoting. This option is in Brindle's Vizavodod Uzazaz Options."},
    {203, 513, true,
     u"Comments should be in the '<!-- (comment here) -->' format. However, most browsers will accept '<! ... >' as a "
     u"comment. If you do not want to use only '<!-- ... -->' comments, then you should turn off strict comments. "
     u"This option is in Brindle's Vizavodod Uzazaz Options."},
    {204, 509, false,
     u"When a tag is not valid due to its location, either 1) another tag must appear before it (usually a container "
     u"tag) that makes it valid and that tag is missing, or 2) another tag appears before it that makes it invalid "
     u"and that tag is present (also usually a container tag)."},
    {205, 515, false,
     u"Errors such as reaching the end of a document before an end quotation mark usually indicate that an attribute "
     u"value (or other string) was not correctly enclosed in quotation marks because of a missing start or end "
     u"quotation mark. In addition, this error usually causes many more errors due to Brindle believing that "
     u"following tags are not tags but part of the quoted string. You may be able to find where the problem is by "
     u"not allowing multi-line quotes. This option is in Brindle's Vizavodod Uzazaz Options."},
    {207, 506, false,
     u"The ampersand '&' is an escape character in HTML. To actually use the ampersand in an HTML or XHTML document, "
     u"use the entity reference \"&amp;\" instead of the actual ampersand character."},
    {208, 505, true,
     u"[Tip] To not generate warning messages about '<' and '>' characters in strict comments, disable these "
     u"messages by unchecking the option that shows them. This option is in Brindle's Vizavodod Uzazaz Options."},
    {215, 521, true,
     u"The warning messages for missing attributes can be disabled. However, we recommend that this feature be "
     u"enabled. This option is in Brindle's Vizavodod Uzazaz Options."},
    {220, 520, false,
     u"[Info] At least one <? ... ?> block within a tag has been collapsed to '!PHP!'. This feature is for minimizing "
     u"the number of errors that would otherwise be generated due to using <? ... ?> blocks in tags."},
    {221, 522, true,
     u"Spaces before a '>' character in tags can be allowed. This option is in Brindle's Vizavodod Uzazaz Options.  "
     u"However, we recommend that these spaces be removed for good style and to avoid possible problems."},
    {222, 523, true,
     u"An element that is supposed to be the first element in the document can be allowed anywhere by changing an "
     u"option in Brindle's Vizavodod Uzazaz Options."},
    {224, 519, false,
     u"[Info] At least one &[...] Htmlscript/Miva macro within a tag has been collapsed to '!MIVA!'. This feature is "
     u"for minimizing the number of errors that would otherwise be generated due to using macros in tags."},
    {227, 525, true, nullptr}, // "[Tip] " and the empty-element tip
    {230, 527, true,
     u"[Tip] The Quick Quote Attribute Values Tool in the editor can be used to quickly enclose all attribute values "
     u"in quotation marks."},
};

// The empty-element tip (kind 227).
constexpr const char16_t *emptyElementTip =
    u"If using empty-element tags (ending with \"/>\" as in <img src=\"picture.gif\" />), then enable the option to "
    u"allow empty-element tags. This option is in the 'Vizavodod Uzazaz > Tag Options' page of Brindle's Vizavodod "
    u"Uzazaz Options.";

// Kept outside the table because it has no enabling switch: reportNote picks it by
// coreids::noteSsiCollapsed and skips the settings test that table notes go through.
constexpr const char16_t *ssiNote =
    u"[Info] At least one <!--# ... --> SSI within a tag has been collapsed to '!SSI!'. This feature is for "
    u"minimizing the number of errors that would otherwise be generated due to using SSI in tags.";

// Returns a pointer into the constant table, valid for the whole program, or null for a kind the
// table does not hold.
const InfoNote *findInfoNote(int32_t kind) {
  for (const InfoNote &note : infoNotes)
    if (note.kind == kind) return &note;
  return nullptr;
}

} // namespace

// Gives the tip without the "[Tip] " prefix, which reportNote adds for itself.
const char16_t *emptyElementTipText() { return emptyElementTip; }

// Reports the note or tip of a kind unless the message store already has a comment of that kind,
// so callers may ask for the same note at every occurrence. Without a store, with an unknown kind
// or with the note's switch off it returns quietly.
void reportNote(ValEngine &engine, int32_t kind) {
  try {
    MsgStore *store = engine.messages();
    if (!store || store->hasComment(kind)) return;
    const char16_t *noteText = nullptr;
    // Declared out here because noteText may point into it; it has to live until reportMessage has
    // returned.
    StrStore built;
    const InfoNote *note = nullptr;
    // This branch leaves note null, which is why the category below tests note before it reads
    // programTip.
    if (kind == coreids::noteSsiCollapsed) {
      noteText = ssiNote;
    } else {
      note = findInfoNote(kind);
      if (!note || !engine.settingsFlag(settings::programFlag, static_cast<uint32_t>(note->enableNumber))) return;
      if (note->text) {
        noteText = note->text;
      } else {
        built.appendText(u"[Tip] ").appendText(emptyElementTip);
        noteText = built.c_str();
      }
    }
    MessageReport report(MsgRecord::typeComment, noteText, kind, nullptr, note && note->programTip ? 61 : 0);
    report.number = kind;
    report.msgFlags = 0;
    reportMessage(engine, report);
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041123: ", caught);
  }
}

// Adds the sentence when extended information is switched on in the output flags. Bit 0 of force
// adds it regardless of that setting; the other bits of force are ignored.
void ValEngine::appendVisitForMoreInfo(StrStore &text, const char16_t *address, int32_t force) const {
  if (!settingsFlag(settings::outputFlags, settings::showExtendedInfo) && !(force & 1)) return;
  StrStore sentence(u"Visit ");
  sentence.appendText(address).appendText(u" for more information.");
  text.appendWord(sentence);
}

// Adds the notes that the error limit (number 50) or the warning limit (number 90) was reached.
// Bits 1 and 2 of limitNotesAdded remember which note is out, so repeated calls are harmless: if
// the first call prints 50 and the warning limit is reached later, the next call prints just 90.
void ValEngine::addLimitNotes(uint32_t flags) {
  const MsgStore *store = messages();
  if (!store) return;
  const Location *where = nullptr; // the engine's current place is unknown outside the markup pass
  struct Limit {
    int32_t reached;
    uint8_t noted;
    int32_t number;
  };
  for (const Limit &limit : {Limit{store->errorLimitReached, 1, 50}, Limit{store->warningLimitReached, 2, 90}}) {
    if (!limit.reached || (limitNotesAdded & limit.noted)) continue;
    // The bit is set before printError runs, so a call made again from there, or after it throws,
    // does not print the same note twice.
    limitNotesAdded |= limit.noted;
    ValArgs args;
    args.number = limit.number;
    args.location = (flags & 1) ? nullptr : where;
    printError(args);
    if (run.result) run.result->resultFlags |= 8;
  }
}

// Closes a run: notes, limit notes, the end program and the success message, in that order. In
// flags, bit 1 is used by addLimitNotes, bit 2 runs the end program and bit 4 holds back the
// success message.
void ValEngine::addRunSummaryMessages(uint32_t flags) {
  try {
    if (runFlags & runSummaryAdded) return;
    // Marked before the work starts, so a second call does nothing even when the first one ended
    // in an exception.
    runFlags |= runSummaryAdded;
    // Has to come before the counters, limits and error counts are read below, so that what the
    // external checkers add is included.
    joinExternalCheckers();
    const bool nested = run.job && run.job->nestedDocument;
    if ((runFlags & runAccessibility21) && !nested)
      reportNote(*this, runMessage(RunMessage::siteToolIntegration));
    if (run.result) {
      // One ignored attribute selects the singular message, a larger count the plural one with its
      // number (3 gives "3"), and zero gives no note.
      const int32_t ignored = run.result->counters[8];
      if (ignored == 1)
        reportNote(*this, runMessage(RunMessage::attributeWithColon));
      else if (ignored > 0)
        reportNote(*this, runMessage(RunMessage::attributesWithColons), {NumberArg(ignored)});
    }
    addLimitNotes(flags);
    if (flags & 2) {
      const KZProgramStore *endProgram = configuration ? configuration->getProgramText(6) : nullptr;
      if (endProgram) {
        // The error text goes into a member of the engine, and message 306 is printed before the
        // success test below; a program that fails this way can therefore still change the error
        // count that test reads.
        if (interpreter->runTokenizedProgram(endProgram, programEndValidation) && interpreter->errorInfo.hasError()) {
          interpreter->errorInfo.getText(interpreterErrorText);
          printError(306, interpreterErrorText.c_str());
        }
      }
      // The end program can add messages and so reach a limit that was not reached before; notes
      // already given are not repeated.
      addLimitNotes(flags);
    }
    // Past a limit the document was not checked to its end: no summary says that it holds no errors.
    const MsgStore *store = messages();
    // The counts are read here, after the end program, so its errors also prevent the success
    // message. A nested document gets no such message, as it is not the whole of what was checked.
    if (!(flags & 4) && !nested && store && store->errorCount == 0 && !store->errorLimitReached &&
        !store->warningLimitReached) {
      const std::u16string_view partial = run.job && (run.job->settings.jobFlags2 & settings::job2PartialDocument)
                                              ? partialPrefix
                                              : std::u16string_view();
      // Warnings do not prevent the message but choose its wording: 0, exactly 1, or more, with
      // the count passed along as an argument.
      const RunMessage message = store->warningCount == 0   ? RunMessage::congratulations
                                 : store->warningCount == 1 ? RunMessage::congratulationsWarning
                                                            : RunMessage::congratulationsWarnings;
      reportEntry(*this, runMessage(message), nullptr, {partial, NumberArg(store->warningCount)});
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041120: ", caught);
  }
}
