// The checkers of the upper areas as a run reaches them: the answers of a checker that is not built, and the table.
#include "engine/core/document_checkers.h"

#include "base/str_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter.h"

// Gives the base answers a run gets from an area whose checker is not registered, and holds the
// one table through which the checkers are reached. The bodies do nothing or return a neutral
// value, except that runNsgmls reports an error and queueDataDocument passes its work to the
// document services. The table starts out pointing at the absent objects, and
// registerDocumentCheckers replaces its five pointers without ever storing a null, so callers use
// an entry without a test. It is plain shared state with no lock, so registration must not overlap
// a run.
bool MarkupChecker::getNextToken(ValEngine &) { return false; }
MarkupChecker::TokenView MarkupChecker::currentToken(ValEngine &) { return {}; }
void MarkupChecker::restartScanner(ValEngine &) {}
const FileStore *MarkupChecker::scannedDocument(const ValEngine &) { return nullptr; }
void MarkupChecker::prepareRun(ValEngine &) {}
void MarkupChecker::resetKeywordIgnoreText(ValEngine &) {}
Location MarkupChecker::tagPartValueLocation(const ValEngine &, int64_t) { return Location(); }
// Answers stop rather than go on, so a loop over tokens ends instead of waiting for a checker that
// does nothing.
int32_t MarkupChecker::processToken(ValEngine &) { return 1; }
void MarkupChecker::endOfDocumentOpenElements(ValEngine &) {}
void MarkupChecker::closeImpliedElement(ValEngine &, const char16_t *, int32_t) {}
void MarkupChecker::checkDocumentCharacters(ValEngine &) {}
void MarkupChecker::wordListMessages(ValEngine &) {}
void MarkupChecker::spellCheckText(ValEngine &, const StrStore &, SpellText) {}
bool MarkupChecker::containsServerSideCode(const ValEngine &, std::u16string_view, ServerCodePlace) { return false; }
void MarkupChecker::checkLinkText(ValEngine &, const LinkArgs &, std::u16string_view) {}
void MarkupChecker::endOfDocumentNotes(ValEngine &) {}
void MarkupChecker::collapseServerCode(ValEngine &) {}
void MarkupChecker::recordAttributeLinks(ValEngine &) {}
void MarkupChecker::spellingSummaryMessages(ValEngine &) {}

void StyleSheetChecker::checkStyleSheet(ValEngine &) {}
void StyleSheetChecker::checkCollectedDeclarations(ValEngine &) {}
const StyleSource *StyleSheetChecker::parseInlineStyle(ValEngine &, const StrStoreEx &, const StrStore &, uint32_t) {
  // Null is a handle that inlineStyleHasProperty accepts, so a caller may keep it with its tag and
  // ask about it later.
  return nullptr;
}
void StyleSheetChecker::attachStructure(ValEngine &) {}
void StyleSheetChecker::prepareRun(ValEngine &) {}
void StyleSheetChecker::compactStyleSheets(ValEngine &) {}
void StyleSheetChecker::parseStyleElement(ValEngine &, const StrStoreEx &, uint32_t) {}
bool StyleSheetChecker::checkCssValue(ValEngine &, ValueTest, std::u16string_view, const StrStoreEx &, uint32_t) {
  return true;
}
int32_t StyleSheetChecker::checkPropertyText(ValEngine &, std::u16string_view, std::u16string_view) { return -1; }
bool StyleSheetChecker::inlineStyleHasProperty(ValEngine &, const StyleSource *, std::u16string_view) { return false; }
bool StyleSheetChecker::acceptsColor(ValEngine &, ColorForm, std::u16string_view) { return false; }
void StyleSheetChecker::checkUnusedInlineCss(ValEngine &) {}

void ExternalCheckers::startTidyCheck(ValEngine &) {}
void ExternalCheckers::startPhpCheck(ValEngine &) {}
void ExternalCheckers::startJavaScriptLinters(ValEngine &) {}
// Without nsgmls a document that was sent to it instead of the engine's own checker is not validated at all: the
// run says so as an error, so that it is neither counted as checked nor congratulated.
void ExternalCheckers::runNsgmls(ValEngine &engine) {
  // Without this flag the document did not depend on nsgmls, and the call leaves no message.
  if (!(engine.runFlags & ValEngine::runNsgmlsPath)) return;
  reportMessage(engine, MessageReport(MsgRecord::typeError,
                                      u"This document was not validated: its document type is left to the external "
                                      u"SGML checker, which is not available.",
                                      engine.engineMessageId(coreids::msgNotValidated)));
}
void ExternalCheckers::joinExternalCheckers(ValEngine &) {}

void HttpHeaderChecks::checkHttpHeaders(ValEngine &) {}

// The report is not written, so its default verdict "open" stands. A caller that reuses a report
// would still see the earlier answer in it.
void LinkPasses::examineDataUrl(const ValEngine *, std::u16string_view, uint32_t, DataUrlReport &) {}
// A tag part wins over the located text when the link has both; with neither, nothing is queued.
void LinkPasses::queueDataDocument(ValEngine &engine, const LinkArgs &link) {
  // Both services take the interpreter by reference, so outside a run that has one there is
  // nothing to call.
  if (!engine.interpreter) return;
  if (link.partIndex > 0) {
    documentServices().checkDocument(*engine.interpreter, link.partIndex, LinkArgs::checkDataDocument);
  } else if (link.locatedText) {
    StrStore name;
    const std::u16string_view type = link.typeText.view();
    name.setStringAndStringLength(type.data(), static_cast<int64_t>(type.size()));
    documentServices().addNestedDocument(*engine.interpreter, *link.locatedText, name, 1);
  }
}

namespace {

// The absent checkers: the interfaces' own answers. Constant-initialised, so they exist before any run.
MarkupChecker g_absentMarkup;
// The interfaces have no data members, so one absent object can serve several engines.
StyleSheetChecker g_absentStyleSheets;
ExternalCheckers g_absentExternal;
HttpHeaderChecks g_absentHttpHeaders;
LinkPasses g_absentLinks;

// The initialisers follow the member order of DocumentCheckers. A member added there needs its
// absent object here at the same position, or its entry starts as null.
DocumentCheckers g_checkers{&g_absentMarkup, &g_absentStyleSheets, &g_absentExternal, &g_absentHttpHeaders,
                            &g_absentLinks};

template <class Checker> Checker *orAbsent(Checker *checker, Checker *absent) { return checker ? checker : absent; }

} // namespace

// The reference is to the live table, so a later registration shows through a reference that was
// kept.
const DocumentCheckers &documentCheckers() { return g_checkers; }

// A call sets all five entries: a null entry goes back to the absent checker, not to the one
// registered before. Registering only markup and then only links leaves markup absent; to change
// one entry, start from a copy of documentCheckers(). An empty table resets everything.
void registerDocumentCheckers(const DocumentCheckers &checkers) {
  g_checkers.markup = orAbsent(checkers.markup, &g_absentMarkup);
  g_checkers.styleSheets = orAbsent(checkers.styleSheets, &g_absentStyleSheets);
  g_checkers.external = orAbsent(checkers.external, &g_absentExternal);
  g_checkers.httpHeaders = orAbsent(checkers.httpHeaders, &g_absentHttpHeaders);
  g_checkers.links = orAbsent(checkers.links, &g_absentLinks);
}
