// Comments and declarations: DOCTYPE declarations with their placement, the comments that steer the run (ignored
// sections, the ignored document, spelling switched off, words spelling ignores), the Common Look and Feel 2.0
// comments, conditional comments, and the configuration's DOCTYPE and comment programs with the comment events.
#include <cstdint>
#include <string_view>

#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/declarations.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace markup {

namespace {

using program_messages::addMessageText;
using program_messages::addMessage;

// Result counters read and written here.
enum : int64_t { counterDoctypes = 0, counterComments = 4, counterNodesBeforeRoot = 6 };
// Configuration programs by number.
enum : int { doctypeProgram = 0, commentProgram = 2 };
// Lines longer than this are not quoted after a misplaced DOCTYPE.
constexpr size_t maxQuotedLineLength = 2048;

TokenRecord &token(MarkupRun &run) { return *run.currentToken; }

// Gives an owned, terminated string for calls that cannot take a view. A view into the token text
// is not terminated at its own end.
StrStore copyOf(std::u16string_view text) {
  StrStore copy;
  copy.appendUnicodeString(text);
  return copy;
}

Location tokenLocation(const MarkupRun &run) {
  Location where;
  run.currentToken->text.getStartLocation(where);
  return where;
}

// The location of the character at index of the token text.
Location locationAt(const MarkupRun &run, size_t index, int64_t length) {
  Location where;
  run.currentToken->text.getLocation(where, index, StrStoreEx::locationOfRun);
  where.length = length;
  return where;
}

// The index in the token text of the first character of trimmed (a view into it).
size_t offsetOf(const MarkupRun &run, std::u16string_view trimmed) {
  // The pointer subtraction is valid only while trimmed still points into the current token text.
  // With two blanks before "!--" the result is 2. After the token is rewritten, the view has to be
  // taken again.
  return static_cast<size_t>(trimmed.data() - run.currentToken->text.c_str());
}

// Null when the run has no result object. The two functions below then read the counter as 0 and
// skip the increment, so callers need no check of their own.
int32_t *resultCounter(ValEngine &engine, int64_t index) {
  return engine.run.result ? &engine.run.result->counters[index] : nullptr;
}

int64_t counterValue(ValEngine &engine, int64_t index) {
  const int32_t *counter = resultCounter(engine, index);
  return counter ? *counter : 0;
}

void addToCounter(ValEngine &engine, int64_t index) {
  if (int32_t *counter = resultCounter(engine, index)) ++*counter;
}

// Elements and implied elements in the structure so far.
int64_t elementNodeCount(ValEngine &engine) {
  const StructureStore *structure = engine.structure();
  if (!structure) return 0;
  return structure->typeCounters[StructureItem::startTag] + structure->typeCounters[StructureItem::impliedStartTag];
}

// Whether a misplaced declaration stands after an element or implied element of the document.
bool afterAnElement(ValEngine &engine) {
  // The counter is the number of nodes that do not yet count as document content. With a counter
  // of 1, one element gives false and a second one gives true.
  return elementNodeCount(engine) > counterValue(engine, counterNodesBeforeRoot);
}

// Runs a configuration program (by number) with a program-type mask; an error gives message number.
void runConfigurationProgram(ValEngine &engine, const KZProgramStore *program, uint32_t mask, int32_t number) {
  // A missing or empty program ends here, before the interpreter is touched.
  if (!program || program->count == 0) return;
  InterpreterW &interpreter = *engine.interpreter;
  // A message is printed only when the run returns true and errorInfo also holds an error. A false
  // return ends without a message.
  if (!interpreter.runTokenizedProgram(program, mask) || !interpreter.errorInfo.hasError()) return;
  interpreter.errorInfo.getText(engine.interpreterErrorText);
  engine.printError(number, engine.interpreterErrorText.c_str());
}

const KZProgramStore *configurationProgram(ValEngine &engine, int type) {
  return engine.configuration ? engine.configuration->getProgramText(type) : nullptr;
}

// Fires a comment event with the comment program-type mask.
void fireCommentEvent(ValEngine &engine, const char16_t *name, int64_t index) {
  // The mask is set on the shared interpreter just before the event and is not put back here, so
  // other code that runs programs must set its own.
  engine.interpreter->programTypeMask = programComment;
  fireEvent(engine, name, index, InterpreterW::allowMissing | InterpreterW::keepState);
}

// " More: Source (line N): "text", source (line M): "text"." for the two lines before the DOCTYPE's line.
void appendLinesBefore(MarkupRun &run, StrStore &text, int64_t line) {
  const FileStore *document = run.scanner.document;
  if (!document) return;
  bool first = true;
  for (int64_t number = line - 2; number < line; ++number) {
    if (number < 1 || static_cast<uint64_t>(number) > document->lines.inarray) continue;
    const auto source = document->lines[static_cast<uint64_t>(number - 1)];
    // A line of exactly 2048 characters is skipped too, so the longest line quoted has 2047.
    if (!source || source->length >= maxQuotedLineLength) continue;
    text.appendText(first ? u" More: Source (line " : u", source (line ");
    text.appendInt64(number);
    text.appendText(u"): \"");
    if (source->string) text.appendChars(source->string, source->length);
    text.appendChar(u'"');
    first = false;
  }
  // The full stop closes the list only when at least one line was quoted. Otherwise text stays
  // exactly as it came in.
  if (!first) text.appendChar(u'.');
}

// Handles one DOCTYPE in a fixed order: document type flags, count, placement message, then the
// configuration's program. The program therefore runs for misplaced and extra declarations as
// well.
void processDoctype(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  // Only the first DOCTYPE sets the document type flags. The test must come before the increment
  // below, since it looks for a count that is still 0.
  if (counterValue(engine, counterDoctypes) == 0) engine.setDocTypeFlagsFromDoctype(copyOf(trimmed));
  addToCounter(engine, counterDoctypes);
  const int64_t doctypes = counterValue(engine, counterDoctypes);
  // The count includes this declaration, so 2 means that one came before. A second DOCTYPE after
  // an element is reported as extra, not as misplaced, because the count picks the text and the
  // number.
  if (afterAnElement(engine) || doctypes >= 2) {
    const Location where = tokenLocation(run);
    StrStore text(doctypes < 2
                      ? u"Found a misplaced document type declaration (<!DOCTYPE ... >). The DOCTYPE should normally "
                        u"be the first line of the document. An exception is for XML based documents where the first "
                        u"line is normally the XML declaration (<?xml ... >) and the second line is the document "
                        u"type declaration."
                      : u"Found an extra document type declaration (<!DOCTYPE ... >). Every HTML and XHTML document "
                        u"should have one and only one document type declaration.");
    if (engine.run.job && (engine.run.job->settings.jobFlags & settings::jobBatchWizard))
      appendLinesBefore(run, text, where.line);
    addMessage(*engine.interpreter, program_messages::deliver,
               doctypes < 2 ? markupids::idMisplacedDoctype : markupids::idExtraDoctype, program_messages::storeError,
               0, text, &where);
  }
  // "doctypestring": white-space runs as one space, no trailing white space.
  StrStore collapsed;
  // A space is written only when another character follows, which drops trailing white space.
  // "!DOCTYPE", two blanks, "html" and a line break become "!DOCTYPE html".
  bool pendingSpace = false;
  for (char16_t c : trimmed) {
    if (u16::isHtmlSpace(c)) {
      pendingSpace = true;
      continue;
    }
    if (pendingSpace) collapsed.appendChar(u' ');
    pendingSpace = false;
    collapsed.appendChar(c);
  }
  // The variable must be set before the program runs, since this is how the program sees the
  // declaration.
  engine.interpreter->variables.setStringTaking(u"doctypestring", collapsed);
  runConfigurationProgram(engine, configurationProgram(engine, doctypeProgram), programDoctype,
                          markupids::msgDoctypeProgramError);
}

// Takes each declaration that does not begin with !DOCTYPE, so text without "!--" also arrives
// here and is counted as a comment. Checks and counters come first, then the configuration's
// program and events.
void processComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  if (engine.settingsFlag(settings::validatorFlags, settings::strictComments) && !trimmed.starts_with(u"!--")) {
    const Location where = tokenLocation(run);
    engine.printErrorArgs(markupids::msgStrictComment, &where, static_cast<const char16_t *>(nullptr), nullptr);
  }
  // The whole token text is passed, not the trimmed view.
  spellCheckText(run, engine, token(run).text.view(), SpellText::htmlComment);
  addToCounter(engine, counterComments);
  // Must stay ahead of the early return below, so that the conditional comment depth is also kept
  // when the configuration has no comment program or event.
  scanConditionalComments(run, engine, trimmed);
  // These prefixes are matched in upper case only. The lower-case forms are the steering comments
  // that processMarkupDeclaration handles before this call.
  const bool product = trimmed.starts_with(u"!--QNB") || trimmed.starts_with(u"!--BRD");
  // A negative index means that the event has no function. The two product events are looked up
  // only for product comments and otherwise stay at -1.
  const int64_t onComment = run.events[MarkupEvent::commentHtml];
  int64_t onBrd = -1, onQnb = -1;
  if (product) {
    onBrd = run.events[MarkupEvent::commentHtmlBrd];
    onQnb = run.events[MarkupEvent::commentHtmlQnb];
  }
  const KZProgramStore *program = configurationProgram(engine, commentProgram);
  const bool hasProgram = program && program->count > 0;
  // With neither a program nor an event function nobody would read "commentstring", so the copy is
  // not made.
  if (onComment < 0 && onBrd < 0 && onQnb < 0 && !hasProgram) return;
  engine.interpreter->variables.setString(u"commentstring", copyOf(trimmed));
  if (hasProgram) runConfigurationProgram(engine, program, programComment, markupids::msgCommentProgramError);
  // The BRD event fires for both product prefixes, the QNB event only for its own. A QNB comment
  // can thus fire three events: BRD, QNB and then the general one, all after the comment program.
  if (onBrd >= 0) fireCommentEvent(engine, u"onCommentHTML_BRD", onBrd);
  if (onQnb >= 0 && trimmed.starts_with(u"!--QNB")) fireCommentEvent(engine, u"onCommentHTML_QNB", onQnb);
  if (onComment >= 0) fireCommentEvent(engine, u"onCommentHTML", onComment);
}

// Rewrites the token into the pseudo tag text (located at the first character of the comment).
void rewriteToPseudoTag(MarkupRun &run, std::u16string_view trimmed, std::u16string_view pseudo) {
  TokenRecord &t = token(run);
  // The location must be worked out before the text is cleared, because offsetOf measures against
  // the old text. Its length is that of the pseudo tag, not of the comment.
  Location where = locationAt(run, offsetOf(run, trimmed), static_cast<int64_t>(pseudo.size()));
  t.text.clear();
  // The second pointer addresses the last character, not the place after it, so pseudo must not be
  // empty.
  t.text.appendWithLocation(pseudo.data(), pseudo.data() + pseudo.size() - 1, where);
  // Both copies of the kind change together. Code that reads the other one would otherwise still
  // see the old kind.
  t.kind = TokenRecord::kindMarkup;
  run.tokenKindCopy = TokenRecord::kindMarkup;
  t.scannerFlags |= TokenRecord::pseudoTag;
}

// Drops the messages and links gathered so far and leaves one notice in their place. The abort
// flag is set in the run flags; nothing is stopped inside this function.
void ignoreDocument(MarkupRun &run, ValEngine &engine) {
  engine.runFlags |= ValEngine::runAbort;
  MsgStore *store = engine.messages();
  // The store is cleared before the notice is added, or the notice would be lost with the rest.
  // The store may be null; the links are emptied in either case.
  if (store) store->clear();
  // The arrays, the index and the count describe the same links and are emptied together so that
  // they still agree.
  engine.linkArrays.clear();
  engine.linkIndex.clear();
  engine.linkCount = 0;
  const Location where = tokenLocation(run);
  addMessageText(*engine.interpreter, program_messages::deliver | program_messages::stateForced,
                 markupids::idIgnoreDocument, program_messages::storeMessage, 0,
                 u"Ignoring document because <!--brdignoredoc--> comment (or equivalent) found.", &where);
  if (store) store->flags |= MsgStore::ignoreDocument;
}

void startIgnoreSpelling(MarkupSpelling &spelling, ValEngine &engine) {
  // Pending text was gathered before the comment, so it is flushed while the depth is still 0. A
  // nested start comment only raises the depth.
  if (spelling.ignoreSpellingDepth == 0 && engine.wordStatistics.pendingText.length > 0)
    engine.flushPendingSpellingText();
  ++spelling.ignoreSpellingDepth;
}

// The words of an ignore-words comment (the text after its name, a trailing "--" removed), split at ','.
void addIgnoredWords(MarkupRun &run, std::u16string_view words) {
  // For " foo, bar--" the suffix goes first, and the loop then yields "foo" and "bar". Without
  // this step the last word would be "bar--".
  if (words.ends_with(u"--")) words.remove_suffix(2);
  // The list is created by the first such comment, and later comments in the run add to it.
  if (!run.spelling.spellingExcludeWords) run.spelling.spellingExcludeWords = std::make_unique<StringArrayStore>();
  StringArrayStore &list = *run.spelling.spellingExcludeWords;
  while (!words.empty()) {
    const size_t comma = words.find(u',');
    std::u16string_view word = words.substr(0, comma);
    // Without a further comma the rest becomes empty, which ends the loop after the last word.
    words = comma == std::u16string_view::npos ? std::u16string_view() : words.substr(comma + 1);
    while (!word.empty() && u16::isHtmlSpace(word.front())) word.remove_prefix(1);
    while (!word.empty() && u16::isHtmlSpace(word.back())) word.remove_suffix(1);
    // Empty entries, as in "a,,b" or after a trailing comma, are passed over.
    if (word.empty()) continue;
    // The flags ask for exact comparison: a word already listed is refused, while "Foo" and "foo"
    // are separate entries.
    list.add(copyOf(word).c_str(), StringArrayStore::atEnd | StringArrayStore::refuseEqual |
                                         StringArrayStore::caseSensitive | StringArrayStore::noTrim);
  }
}

// The Common Look and Feel comments.
struct ClfComment {
  // Compared with the whole trimmed comment, including case and the closing dashes, so a blank
  // before the dashes prevents a match.
  std::u16string_view comment;
  // Completes the lead sentence passed to noteClfComment and brings its own full stop, so a new
  // entry must read on from that lead.
  const char16_t *description;
  const char16_t *variable;
};
constexpr ClfComment clfPageTypes[] = {
    {u"!--QNBCLF20_CONTACTUSPAGE--", u"a contact us page. [Part 3, R6]", u"clfcontactuspage"},
    {u"!--QNBCLF20_CONTENTPAGE--", u"a content page. [Part 3, R2]", u"clfcontentpage"},
    {u"!--QNBCLF20_IMPORTANTNOTICESPAGE--", u"an important notices page. [Part 3, R14]", u"clfimpnoticespage"},
    {u"!--QNBCLF20_SERVERMESSAGEPAGE--", u"a server message page. [Part 3, R18]", u"clfserverpage"},
    {u"!--QNBCLF20_WELCOMEPAGE--", u"a welcome page. [Part 3, R1]", u"clfwelcomepage"},
    {u"!--QNBCLF20_1COL--", u"a one-column page. [Part 3, R2.2.3]", u"clf1column"},
};
constexpr ClfComment clfLanguages[] = {
    {u"!--QNBCLF_ENGLISHLANG--", u"English.", u"clflangenglish"},
    {u"!--QNBCLF_FRENCHLANG--", u"French.", u"clflangfrench"},
};

// Sets the comment's variable, counts it in counterName and reports it (the repeated form once the count is 2).
void noteClfComment(MarkupRun &run, ValEngine &engine, const ClfComment &entry, const char16_t *lead,
                    const char16_t *counterName, int32_t id, int32_t repeatedId) {
  // Variables of earlier comments are not reset, so after a content page comment and a welcome
  // page comment both are 1.
  engine.interpreter->variables.setInteger(entry.variable, 1);
  // The counter belongs to the group, not to the entry. A welcome page comment after a content
  // page comment is therefore already a repeat and is stored as an error instead of a plain
  // message.
  const bool repeated = incrementCounter(engine, counterName) >= 2;
  StrStore text(lead);
  text.appendText(entry.description);
  const Location where = tokenLocation(run);
  addMessage(*engine.interpreter, program_messages::deliver, repeated ? repeatedId : id,
             repeated ? program_messages::storeError : program_messages::storeMessage, markupids::categoryClf, text,
             &where);
}

} // namespace

// Returns 1 when the token has become the start pseudo tag and must now be handled as markup, and
// 0 when the declaration is finished here. Comments that steer spelling or ignore the document
// also return 0 and still pass through the normal comment steps.
int32_t processMarkupDeclaration(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  int32_t rewritten = 0;
  if (trimmed.starts_with(u"!--qnb") || trimmed.starts_with(u"!--brd"))
    rewritten = handleProductComment(run, engine, trimmed);
  else if (trimmed.starts_with(u"!--/qnb") || trimmed.starts_with(u"!--/brd"))
    rewritten = handleProductEndComment(run, engine, trimmed);
  // Leaves before the structure node and the comment counter, because the token is no longer a
  // comment.
  if (rewritten != 0) return 1;
  // The handlers may have rewritten the token text (an ignored-section end comment outside a section).
  trimmed = trimmedText(token(run).text.view());
  if (trimmed.empty()) return 0;
  // This check is case-sensitive and runs only when the CLF 2.0 setting is on.
  if (engine.settingsFlag(settings::validatorFlags2, settings::enableClf20)) checkClfComment(run, engine, trimmed);
  if (StructureStore *structure = engine.structure()) {
    StructureItem item;
    // A DOCTYPE gets a node of this kind as well. That does not disturb its placement check, since
    // elementNodeCount counts only start tags and implied start tags.
    item.kind = StructureItem::comment;
    item.name = &token(run).text;
    structure->add(item);
  }
  if (beginsNoCase(trimmed, u"!DOCTYPE"))
    processDoctype(run, engine, trimmed);
  else
    processComment(run, engine, trimmed);
  return 0;
}

// Returns 1 for a start comment, 2 for an end comment and 0 when the token was left alone. Both
// product spellings become the same pseudo tag name, so later code needs to know only "qnbignore".
// The match is exact: one extra blank inside the comment gives 0.
int32_t rewriteIgnoreComment(MarkupRun &run) {
  const std::u16string_view trimmed = trimmedText(token(run).text.view());
  if (trimmed == u"!--qnbignore--" || trimmed == u"!--brdignore--") {
    rewriteToPseudoTag(run, trimmed, u"qnbignore");
    return 1;
  }
  if (trimmed == u"!--/qnbignore--" || trimmed == u"!--/brdignore--") {
    rewriteToPseudoTag(run, trimmed, u"/qnbignore");
    return 2;
  }
  return 0;
}

// The caller has already matched "!--" and a product prefix, so cutting off three characters
// cannot run past the end. Only an ignored-section start gives 1; the other comments take effect
// at once and give 0.
int32_t handleProductComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  const std::u16string_view rest = trimmed.substr(3); // after "!--"
  if (rest == u"qnbignoredoc--" || rest == u"brdignoredoc--") {
    ignoreDocument(run, engine);
    return 0;
  }
  if (rest == u"qnbignorespelling--" || rest == u"brdignorespelling--") {
    startIgnoreSpelling(run.spelling, engine);
    return 0;
  }
  if (rest.starts_with(u"qnbignorewords") || rest.starts_with(u"brdignorewords")) {
    // 14 is the length of "qnbignorewords" and equally of "brdignorewords". From "qnbignorewords
    // foo,bar--" the part " foo,bar--" is passed on.
    addIgnoredWords(run, rest.substr(14));
    return 0;
  }
  return rewriteIgnoreComment(run) == 1 ? 1 : 0;
}

int32_t handleProductEndComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  const std::u16string_view rest = trimmed.substr(3); // after "!--"
  if (rest == u"/qnbignorespelling--" || rest == u"/brdignorespelling--") {
    // Each end comment closes one level, so after two start comments spelling stays ignored until
    // the second end. At depth 0 the comment is reported and the depth stays 0.
    if (run.spelling.ignoreSpellingDepth > 0) {
      --run.spelling.ignoreSpellingDepth;
      return 0;
    }
    const Location where = tokenLocation(run);
    addMessageText(*engine.interpreter, program_messages::deliver, markupids::idStrayIgnoreSpellingEnd,
                   program_messages::storeWarning, 0,
                   u"No matching <!--brdignorespelling--> start comment was found for this "
                   u"<!--/brdignorespelling--> end comment.",
                   &where);
    return 0;
  }
  // An ignored-section end comment makes rewriteIgnoreComment return 2, which becomes 0 here. The
  // caller then goes on with the token text "/qnbignore".
  return rewriteIgnoreComment(run) == 1 ? 1 : 0;
}

// A comment matches at most one entry, page types first and then languages. One with the prefix
// but no entry passes without a message.
void checkClfComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  if (!trimmed.starts_with(u"!--QNBCLF")) return;
  for (const ClfComment &entry : clfPageTypes)
    if (trimmed == entry.comment) {
      noteClfComment(run, engine, entry, u"A special comment was found to indicate that this is ", u"clfpagetypeset",
                     markupids::idClfPageType, markupids::idClfPageTypeRepeated);
      return;
    }
  for (const ClfComment &entry : clfLanguages)
    if (trimmed == entry.comment) {
      noteClfComment(run, engine, entry, u"A special comment was found to indicate that this page's language is ",
                     u"clflangset", markupids::idClfLanguage, markupids::idClfLanguageRepeated);
      return;
    }
}

// Follows conditional comments through the text of ordinary comments. In "!--[if
// IE]><p>x</p><![endif]--" the beginning raises the depth to 1, the two p tags are stepped over
// and the endif brings it back to 0.
void scanConditionalComments(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed) {
  constexpr std::u16string_view opening = u"!--[if ", nested = u"<![if ", endif = u"<![endif]";
  const size_t offset = offsetOf(run, trimmed);
  size_t i = 0;
  const bool opens = trimmed.starts_with(opening);
  if (opens) {
    openConditionalComment(run.comments, engine, locationAt(run, offset, static_cast<int64_t>(opening.size())));
    i = opening.size();
  } else if (run.comments.conditionalCount == 0) {
    // Until the run has met a conditional comment, an endif inside a comment is not looked at and
    // so not reported as stray. Afterwards every comment is searched for one.
    return;
  }
  while (i < trimmed.size()) {
    const size_t next = trimmed.find(u'<', i);
    if (next == std::u16string_view::npos) break;
    const std::u16string_view at = trimmed.substr(next);
    // Nested openings count only inside a comment that itself begins with a condition. An endif
    // counts in either case.
    if (opens && at.starts_with(nested)) {
      // next is an index into trimmed, while locationAt expects one into the token text, hence the
      // added offset.
      openConditionalComment(run.comments, engine, locationAt(run, offset + next, static_cast<int64_t>(nested.size())));
      i = next + nested.size();
    } else if (at.starts_with(endif)) {
      closeConditionalComment(run.comments, engine, locationAt(run, offset + next, static_cast<int64_t>(endif.size())));
      i = next + endif.size();
    } else {
      i = next + 1;
    }
  }
}

void openConditionalComment(MarkupComments &comments, ValEngine &engine, const Location &where) {
  // conditionalCount only grows and tells whether the run has had a conditional comment at all.
  // conditionalDepth falls again with each endif.
  ++comments.conditionalCount;
  ++comments.conditionalDepth;
  // Tested at each opening, so a nested condition gives its own message.
  if ((engine.docTypeFlags & 0x1000000) && !(engine.documentMode & 0x3))
    addMessageText(*engine.interpreter, program_messages::deliver, markupids::idConditionalCommentInAmp,
                   program_messages::storeError, markupids::categoryAmp,
                   u"Conditional comments are not allowed in AMP documents.", &where);
  // Because the count never falls, this variable keeps the location of the first conditional
  // comment in the run.
  if (comments.conditionalCount == 1)
    *engine.interpreter->variables.findOrAdd(std::u16string_view(u"ie_conditional_comment_first_loc"))
         ->makeLocation() = where;
  // Remembers where the outermost open condition began. Nested ones leave it alone, and the next
  // outermost one overwrites it.
  if (comments.conditionalDepth == 1) {
    if (!comments.conditionalLocation) comments.conditionalLocation = std::make_unique<Location>();
    *comments.conditionalLocation = where;
  }
}

void closeConditionalComment(MarkupComments &comments, ValEngine &engine, const Location &where) {
  // The depth never goes below 0, so a surplus endif is reported and does not cancel the next
  // opening.
  if (comments.conditionalDepth > 0)
    --comments.conditionalDepth;
  else
    reportStrayEndif(engine, where);
}

void reportStrayEndif(ValEngine &engine, const Location &where) {
  addMessageText(*engine.interpreter, program_messages::deliver, markupids::idStrayEndif,
                 program_messages::storeError, markupids::categoryMsie,
                 u"This appears to be the end of a nested IE conditional comment but no IE conditional comment is "
                 u"open. Is this misplaced? Is this an extra endif that should be removed?",
                 &where);
}

} // namespace markup
