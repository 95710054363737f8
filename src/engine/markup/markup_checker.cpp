// The markup checker as the validation run sees it: the next token from the scanner, and its dispatch.
#include "engine/markup/markup_area.h"

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/markup/declarations.h"
#include "engine/markup/document_links.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/engine_scanner_host.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/markup_scanner.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/spelling.h"
#include "engine/markup/token_dispatch.h"
#include "platform/text.h"

namespace {

// The configuration's program type of the text program.
constexpr int textProgramType = 7;
constexpr int functionProgramType = 9; // the function table that the engine's interpreter runs events from

// Adapter between the validation run and the markup functions: each call finds its MarkupRun
// through the engine passed in, so one object can serve several engines. Keep new data in
// MarkupRun, not here, or runs would share it.
class MarkupCheckerArea final : public MarkupChecker {
public:
  // The first call with a job starts the scanner on the job's document, and later calls continue
  // from run.scanner. Without a job it returns false before markupStarted is set, so a later call
  // can still start the document.
  bool getNextToken(ValEngine &engine) override {
    try {
      MarkupRun &run = markupRunOf(engine);
      EngineScannerHost host(run, engine);
      if (!run.markupStarted) {
        if (!engine.run.job) return false;
        run.markupStarted = 1;
        MarkupScanner::startDocument(run.scanner, engine.run.job->document,
                                     markup::scannerOptions(run.serverCode, engine));
      }
      // The record is reused for each token, so it is emptied before the scanner fills it again.
      run.currentToken->clearToken();
      // The result is held back so that linesReached is also updated on the call that returns
      // false. If the scan throws, linesReached keeps its previous value.
      const bool scanned = MarkupScanner(run, host).scanMarkup();
      // The results count the lines checked up to the last line the scanner has reached.
      engine.linesReached = static_cast<int64_t>(run.scanner.nextLineIndex);
      return scanned;
    } catch (const std::exception &caught) {
      // Standard exceptions leave as Exception with the prefix in front of the message. The
      // engine's own type supplies its message directly, while other what() texts are converted
      // from UTF-8.
      StrStore text(markupids::getNextTokenPrefix);
      if (const auto *own = dynamic_cast<const Exception *>(&caught))
        text.appendUnicodeString(own->message());
      else
        text.appendUnicodeString(u16::fromUtf8(caught.what()));
      throw Exception(text.c_str());
    }
  }

  // The view points into the run's current token and copies nothing, so its text changes with the
  // next getNextToken. A token kind other than the three tested leaves the view's default kind.
  TokenView currentToken(ValEngine &engine) override {
    const TokenRecord &token = *markupRunOf(engine).currentToken;
    TokenView view;
    view.text = &token.text;
    view.located = &token.text;
    if (token.kind == TokenRecord::kindMarkup) view.kind = TokenView::Kind::markup;
    else if (token.kind == TokenRecord::kindText) view.kind = TokenView::Kind::text;
    else if (token.kind == TokenRecord::kindCData) view.kind = TokenView::Kind::cdata;
    return view;
  }

  // Needs a job, because the document's address is taken from it. markupStarted is left alone, so
  // a run that has already started does not pass through startDocument again.
  void restartScanner(ValEngine &engine) override {
    ScannerState &scanner = markupRunOf(engine).scanner;
    scanner.document = &engine.run.job->document;
    scanner.reset();
  }

  const FileStore *scannedDocument(const ValEngine &engine) override { return markupRunOf(engine).scanner.document; }

  // Brings a run to its starting state: an empty token tied to this engine, the program pointers
  // taken from the configuration, and no suggestion categories. Without a configuration
  // textProgram is null.
  void prepareRun(ValEngine &engine) override {
    MarkupRun &run = markupRunOf(engine);
    TokenRecord &token = *run.currentToken;
    token.clearToken();
    token.resetTag();
    token.attachEngine(&engine);
    run.textProgram = engine.configuration ? engine.configuration->getProgramText(textProgramType) : nullptr;
    // The interpreter is bound to the same function table when the run is prepared (it shares the table).
    run.events.bind(engine.interpreter && engine.configuration
                        ? engine.configuration->getProgramText(functionProgramType)
                        : nullptr);
    // Setting the counts to zero drops the categories collected earlier, so suggestions do not
    // carry over into this run.
    run.suggestionTagCategories.count = 0;
    run.suggestionAttributeCategories.count = 0;
    // A page that a web server sent (the job holds its response headers) is checked as it was served: its
    // server-side code stays as it stands.
    run.serverCode.keepServerCode = engine.httpHeadersGiven;
  }

  void resetKeywordIgnoreText(ValEngine &engine) override {
    markup::resetKeywordIgnoreText(markupRunOf(engine).spelling, engine);
  }

  // An index for which the tag has no part gives a default Location instead of an error.
  Location tagPartValueLocation(const ValEngine &engine, int64_t index) override {
    if (const TagDis *part = markupRunOf(engine).currentToken->tagParts.part(index)) return part->getValueLocation();
    return Location();
  }

  int32_t processToken(ValEngine &engine) override { return markup::processToken(markupRunOf(engine), engine); }

  void checkDocumentCharacters(ValEngine &engine) override { markup::checkDocumentCharacters(engine); }

  void endOfDocumentOpenElements(ValEngine &engine) override {
    markup::finishDocumentElements(markupRunOf(engine), engine);
  }

  // reason is cast without a check, so callers must pass the numbers of ImpliedEndCause: 2, for
  // example, means that an end tag caused the closing.
  void closeImpliedElement(ValEngine &engine, const char16_t *name, int32_t reason) override {
    markup::closeImpliedElementNamed(markupRunOf(engine), engine, name, static_cast<markup::ImpliedEndCause>(reason));
  }

  void wordListMessages(ValEngine &engine) override { markup::spellingSummaries(markupRunOf(engine).spelling, engine); }

  void spellingSummaryMessages(ValEngine &engine) override {
    MarkupRun &run = markupRunOf(engine);
    markup::go_SpellingMessage(engine);
    markup::go_RepeatedWordMessage(run.spelling, engine);
  }

  void spellCheckText(ValEngine &engine, const StrStore &text, SpellText kind) override {
    markup::spellCheckText(markupRunOf(engine), engine, text.view(), kind);
  }

  bool containsServerSideCode(const ValEngine &engine, std::u16string_view text, ServerCodePlace place) override {
    return markup::containsServerSideCode(engine, text, place);
  }

  void checkLinkText(ValEngine &engine, const LinkArgs &link, std::u16string_view text) override {
    markup::checkLinkCase(engine, link, text);
  }

  void collapseServerCode(ValEngine &engine) override {
    markup::collapseServerCode(markupRunOf(engine), engine);
  }

  void recordAttributeLinks(ValEngine &engine) override {
    markup::runLinkCheckProgramForTag(markupRunOf(engine), engine);
  }

  void endOfDocumentNotes(ValEngine &engine) override { markup::finishDocumentNotes(markupRunOf(engine), engine); }
};

// Static storage keeps the pointer from markupCheckerArea valid until the process ends. Callers do
// not own it and must not delete it.
MarkupCheckerArea g_markupChecker;

} // namespace

MarkupChecker *markupCheckerArea() { return &g_markupChecker; }
