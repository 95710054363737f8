// XML declarations, processing instructions and PHP short open tags: where an XML declaration stands and what
// encoding it names (also against the charset of the HTTP response), the configuration's XML declaration program,
// the processing-instruction event and the once-per-document notes on "<?" and "<?=".
#include <cstdint>
#include <string_view>

#include "base/charsets.h"
#include "base/str_store_ex.h"
#include "engine/api/result_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "base/charsets.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace markup {

namespace {

// Result counters read and written here.
enum : int64_t {
  // These values are slots in the result's counters array, so changing one makes the code here
  // read or write a different counter.
  counterDoctypes = 0,
  // Counts every declaration seen, misplaced ones included; counterPlacedXmlDeclarations takes
  // only those that pass the placement test.
  counterXmlDeclarations = 5,
  counterNodesBeforeRoot = 6,
  counterProcessingInstructions = 13,
  counterPlacedXmlDeclarations = 17,
};
// The configuration's XML declaration program.
constexpr int xmlDeclarationProgram = 1;

// The encoding names the checker knows (compared ignoring case).
constexpr std::u16string_view knownEncodings[] = {
    u"ASCII",          u"ISO-2022-JP",    u"ISO646-US",      u"ISO-8859-1",     u"ISO-8859-2",     u"ISO-8859-3",
    u"ISO-8859-4",     u"ISO-8859-5",     u"ISO-8859-6",     u"ISO-8859-7",     u"ISO-8859-8",     u"ISO-8859-8-I",
    u"ISO-8859-9",     u"ISO-8859-10",    u"ISO-8859-13",    u"ISO-8859-14",    u"ISO-8859-15",    u"ISO-IR-111",
    u"ARMSCII-8",      u"Big5",           u"CP866",          u"EUC-JP",         u"EUC-KR",         u"EUC-TW",
    u"GB2312",         u"GBK",            u"HZ",             u"IBM-850",        u"IBM-852",        u"IBM-855",
    u"IBM-857",        u"IBM-866",        u"KOI8-R",         u"KOI8-U",         u"MacCE",          u"MacCroatian",
    u"MacCyrillic",    u"MacGreek",       u"MacIcelandic",   u"MacRoman",       u"MacRomanian",    u"MacTurkish",
    u"MacUkrainian",   u"Shift_JIS",      u"TCVN",           u"TIS-620",        u"us",             u"US-ASCII",
    u"UTF-16BE",       u"UTF-16LE",       u"UTF-16",         u"UTF-7",          u"UTF-8",          u"VISCII",
    u"VPS",            u"windows-874",    u"windows-936",    u"windows-1250",   u"windows-1251",   u"windows-1252",
    u"windows-1253",   u"windows-1254",   u"windows-1255",   u"windows-1256",   u"windows-1257",   u"windows-1258",
    u"iso-ir-149",     u"ks_c_5601-1987", u"ks_c_5601-1989", u"windows-949",    u"csiso2022jp",    u"iso-2022-kr",
    u"x-cp50227",
};
// Stops the build when an entry is added or dropped without the number being changed too.
static_assert(std::size(knownEncodings) == 73);

// The length test comes first because compareNoCaseN looks at a.size() units of both texts;
// without it a shorter b would be read past its end and a longer b could match on its beginning.
bool sameNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

// Null when the run has no result, so callers must test the pointer before incrementing. The index
// is not checked against the array.
int32_t *resultCounter(ValEngine &engine, int64_t index) {
  return engine.run.result ? &engine.run.result->counters[index] : nullptr;
}

// A run without a result reads as 0 for every counter, which leaves misplacedXmlDeclaration to
// decide by the structure's element counts alone.
int64_t counterValue(ValEngine &engine, int64_t index) {
  const int32_t *counter = resultCounter(engine, index);
  return counter ? *counter : 0;
}

// Needs run.currentToken to be set, as it is dereferenced without a test.
Location tokenLocation(const MarkupRun &run) {
  Location where;
  run.currentToken->text.getStartLocation(where);
  return where;
}

// earlier must be the declaration count from before the current one was added. Without a structure
// store the element count is taken as 0.
bool misplacedXmlDeclaration(ValEngine &engine, int64_t earlier) {
  const StructureStore *structure = engine.structure();
  const int64_t elements = structure ? structure->typeCounters[StructureItem::startTag] +
                                           structure->typeCounters[StructureItem::impliedStartTag]
                                     : 0;
  // Elements count against the declaration only beyond the number in counterNodesBeforeRoot: one
  // element with that counter at 1 is still accepted, with the counter at 0 it is misplaced. An
  // earlier declaration or doctype is enough by itself.
  return elements > counterValue(engine, counterNodesBeforeRoot) || earlier > 0 ||
         counterValue(engine, counterDoctypes) > 0;
}

// The encoding pseudo-attribute of the dissected declaration: its name and value against the known names and the
// charset of the HTTP response.
void checkEncoding(TokenRecord &token, ValEngine &engine) {
  // The parts are those prepareTagParts left in the token, so that call must come before this
  // function.
  TagDisArray &parts = token.tagParts;
  for (int64_t i = 1; i < parts.partCount; ++i) {
    TagDis *part = parts.part(i);
    if (!part || !part->name.equalsTextNoCase(u"encoding") || !part->hasValue) continue;
    // The value text may not have been worked out yet. Without this step a part with a filled raw
    // value would look empty and be skipped below.
    if (part->valueText().length == 0 && part->value.length > 0) part->computeValueText();
    const StrStore &value = part->valueText();
    // An empty encoding does not end the search; a later encoding part with a value is still
    // checked.
    if (value.length == 0) continue;
    InterpreterW &interpreter = *engine.interpreter;
    // Set before either check, so the name is available to the configuration's program, run
    // afterwards on the same interpreter, even when it is unknown or in conflict.
    interpreter.variables.setString(u"xmldeclarationencoding", value);
    Location where;
    // Both messages point at the attribute's name, not at its value.
    part->name.getStartLocation(where);
    // A label of the Encoding Standard (latin1, cp1252, ...) is a known name too: it is decoded as such.
    if (!isKnownEncodingName(value.view()) && codePageFromEncodingLabel(value.c_str()) < 0) {
      StrStore text(u"The value of the \"");
      text.appendStore(part->name).appendText(u"\" attribute specifies an unrecognized encoding named \"");
      text.appendStore(value).appendText(u"\".");
      program_messages::addMessage(interpreter, program_messages::deliver, markupids::idUnknownEncoding,
                                   program_messages::storeError, 0, text, &where);
    }
    const char16_t *charset = interpreter.variables.getStringValue(u"httpheadercharset");
    // Does nothing when the header gave no charset. Names are compared as text ignoring case, so
    // "utf-8" agrees with "UTF-8". This test does not depend on the one above, and one declaration
    // can get both messages.
    if (charset && *charset && !sameNoCase(charset, value.view())) {
      StrStore text(u"Encoding conflict: The value of the \"");
      text.appendStore(part->name).appendText(u"\" attribute specifies a \"").appendStore(value);
      text.appendText(u"\" encoding which is different than the \"").appendText(charset);
      text.appendText(u"\" charset specified in the HTTP header from the web server. Note: The HTTP header typically "
                      u"has precedence. ");
      text.appendText(u"Visit ").appendText(markupids::webServerCharsetHelp);
      text.appendText(u" for web server charset configuration help.");
      program_messages::addMessage(interpreter, program_messages::deliver, markupids::idEncodingConflict,
                                   program_messages::storeWarning, 0, text, &where);
    }
    // The first encoding part with a value settles the matter; later duplicates are not looked at.
    return;
  }
}

} // namespace

// Only whole names match, in any case: "utf-8" is found through "UTF-8". A false answer is not
// final for checkEncoding, which also tries the name as an encoding label.
bool isKnownEncodingName(std::u16string_view name) {
  for (std::u16string_view known : knownEncodings)
    if (sameNoCase(known, name)) return true;
  return false;
}

void processXmlDeclaration(MarkupRun &run, ValEngine &engine, std::u16string_view) {
  // Must be read before the increment on the next line. Read after it, the first declaration would
  // give 1 instead of 0 and be reported as misplaced.
  const int64_t earlier = counterValue(engine, counterXmlDeclarations);
  if (int32_t *counter = resultCounter(engine, counterXmlDeclarations)) ++*counter;
  if (misplacedXmlDeclaration(engine, earlier)) {
    const Location where = tokenLocation(run);
    // The last argument is 1 when an earlier declaration exists and 0 when only elements or a
    // doctype came before. A misplaced declaration is not dissected, so its encoding is never
    // checked.
    engine.printErrorArgs(markupids::msgMisplacedXmlDeclaration, &where, static_cast<const char16_t *>(nullptr),
                          nullptr, earlier > 0 ? 1 : 0);
  } else {
    // Counted before the dissection, so a declaration whose dissection aborts the run still counts
    // as placed.
    if (int32_t *counter = resultCounter(engine, counterPlacedXmlDeclarations)) ++*counter;
    // Fills the token's parts that checkEncoding reads, so the two calls cannot change places.
    prepareTagParts(run, engine, DissectKind::xmlDeclaration, DissectReporting::report);
    // A declaration of too many parts stopped the run: its parts are not complete.
    if (!(engine.runFlags & ValEngine::runAbort)) checkEncoding(*run.currentToken, engine);
  }
  // Runs for misplaced declarations and after an abort as well. Without a configuration the
  // program is null and is handed on as such.
  const KZProgramStore *program =
      engine.configuration ? engine.configuration->getProgramText(xmlDeclarationProgram) : nullptr;
  engine.interpreter->runTokenizedProgram(program, programXmlDeclaration); // its errors stay in the interpreter
}

void processXmlPi(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  // The count and the first location are recorded even when no handler for the event is defined;
  // only the work below depends on one.
  if (int32_t *counter = resultCounter(engine, counterProcessingInstructions)) ++*counter;
  // Keeps the position of the first instruction only; later ones find the pointer set and leave it
  // alone.
  if (!run.firstProcessingInstruction) run.firstProcessingInstruction = std::make_unique<Location>(tokenLocation(run));
  if (!run.events.defines(MarkupEvent::xmlPi)) return;
  engine.eventKind = EventKind::processingInstruction;
  while (!trimmed.empty() && u16::isHtmlSpace(trimmed.back())) trimmed.remove_suffix(1);
  StrStore pi;
  pi.appendUnicodeString(trimmed);
  // The variable has to be set before the event fires, so that the handler finds this
  // instruction's text and not that of an earlier one. pi is not used after this call.
  engine.interpreter->variables.setStringTaking(u"oxmlpi_pi", pi);
  fireMarkupEvent(run.events, engine, MarkupEvent::xmlPi,
                  InterpreterW::allowMissing | InterpreterW::keepState | InterpreterW::eventKindMask);
}

void notePhpShortTag(MarkupRun &run, ValEngine &engine, bool shortEcho) {
  // Each kind of tag has its own counter, so a document with both "<?" and "<?=" gets one note for
  // each. The third "<?=" makes the counter 3 and returns here without building any text.
  if (incrementCounter(engine, shortEcho ? u"phpshorttagwarning2_msgcount" : u"php_short_tag_warning_msgcount") != 1)
    return;
  StrStore text(shortEcho
                    ? u"Escaping to PHP with \"<?=\" instead of \"<?php\" is generally not recommended and is less "
                      u"portable. Note: Consider using \"<?php echo($var); ?>\" instead of <?=$var?>, but also note "
                      u"that starting with PHP 5.4.0, \"<?=\" is always recognized and valid, regardless of PHP's "
                      u"short_open_tag setting."
                    : u"Escaping to PHP with \"<?\" instead of \"<?php\" is generally not recommended and is less "
                      u"portable.");
  // The limit of 1 given here has to agree with the test against 1 at the top of the function.
  appendMessageLimitNote(text, 1);
  const Location where = tokenLocation(run);
  // The two kinds differ in weight as well as in text: "<?=" is stored as a message, "<?" as a
  // warning.
  program_messages::addMessage(*engine.interpreter, program_messages::deliver,
                               shortEcho ? markupids::idPhpShortEcho : markupids::idPhpShortTag,
                               shortEcho ? program_messages::storeMessage : program_messages::storeWarning, 0, text,
                               &where);
}

} // namespace markup
