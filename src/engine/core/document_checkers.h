#pragma once
// The checkers that a validation run hands a document to and that lie in areas above the core: the markup checker,
// the CSS checker, the external checkers (HTML Tidy, PHP, nsgmls, the JavaScript linters), the HTTP header checker
// and the parts of link recording that lie above the core (data: documents).
// The run reaches each through one interface below; its area derives from it and registers itself once, when the
// library starts (registerDocumentCheckers). The members of each interface answer for a
// checker that is not built ("absent"), as each comment says, so every entry of the table is always present.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/core/markup_text_kinds.h"

class FileStore;
class StrStore;
class StrStoreEx;
class StyleSource;
class TagDisArray;
class ValEngine;
struct LinkArgs;

class MarkupChecker {
public:
  virtual ~MarkupChecker() = default;
  // Reads the next token into the engine's current token; false when none is left. Absent: false.
  virtual bool getNextToken(ValEngine &engine);
  // What the core's passes read of the current token: its kind and its text.
  struct TokenView {
    enum class Kind : int32_t { other, markup, text, cdata };
    Kind kind = Kind::other;
    const StrStore *text = nullptr;      // null: none
    const StrStoreEx *located = nullptr; // the same text with its source locations; null: none
  };
  // The current token. Absent: kind other, no text.
  virtual TokenView currentToken(ValEngine &engine);
  // Points the scanner at the job's document again, from its start (its options kept). Absent: nothing.
  virtual void restartScanner(ValEngine &engine);
  // The document the scanner reads, or null before it started. Absent: null.
  virtual const FileStore *scannedDocument(const ValEngine &engine);
  // Clears the current token and binds it to the engine, when a run is prepared. Absent: nothing.
  virtual void prepareRun(ValEngine &engine);
  // The value location of part index of the current tag (TagDis::getValueLocation); a location of -1s when the tag
  // has no such part. Absent: a location of -1s.
  virtual Location tagPartValueLocation(const ValEngine &engine, int64_t index);
  // Processes the current token: 0 go on, 1 stop, negative: it could not be processed. Absent: 1.
  virtual int32_t processToken(ValEngine &engine);
  // The character passes over the whole document after its last token: the code points of a document known to be
  // Unicode, else its high bytes and its bytes 128 to 159 as the options ask. Absent: nothing.
  virtual void checkDocumentCharacters(ValEngine &engine);
  // The end-of-document pass for open elements. Absent: nothing.
  virtual void endOfDocumentOpenElements(ValEngine &engine);
  // Closes the current element of that name when it is open (implied end at the end of the document). Absent:
  // nothing.
  virtual void closeImpliedElement(ValEngine &engine, const char16_t *name, int32_t reason);
  // The spelling list, repeated-word and keyword-density messages. Absent: nothing.
  virtual void wordListMessages(ValEngine &engine);
  // Spell-checks a text of the document (plain text, or a comment or declaration). Absent: nothing.
  virtual void spellCheckText(ValEngine &engine, const StrStore &text, SpellText kind);
  // Whether text holds collapsed server-side code at place. Absent: false.
  virtual bool containsServerSideCode(const ValEngine &engine, std::u16string_view text, ServerCodePlace place);
  // The checks of a link text that is being recorded (the case of its scheme and host); link gives its place.
  // Absent: nothing.
  virtual void checkLinkText(ValEngine &engine, const LinkArgs &link, std::u16string_view text);
  // The notes and reference checks that end an HTML document, after the onEndingValidation program and the start
  // of the external checkers. Absent: nothing.
  virtual void endOfDocumentNotes(ValEngine &engine);
  // The links-or-spelling pass over a document that is not validated (kinds 8 and 9):
  // replaces the server-side code of the current token by its placeholders, as the markup pass does, so that the
  // links recorded from the token leave that code out (the pass calls it when the job brought no HTTP headers).
  // Absent: nothing.
  virtual void collapseServerCode(ValEngine &engine);
  // records the links of the current tag (the link-check program of the tag, the url() references of its style
  // attribute). Absent: nothing.
  virtual void recordAttributeLinks(ValEngine &engine);
  // the spelling list and repeated-word messages that end the pass with spelling on. Absent: nothing.
  virtual void spellingSummaryMessages(ValEngine &engine);
  // Makes the words the keyword density leaves out anew: the option's exclusions, and the configuration's own behind
  // a comma. Absent: nothing.
  virtual void resetKeywordIgnoreText(ValEngine &engine);
};

class StyleSheetChecker {
public:
  virtual ~StyleSheetChecker() = default;
  // Checks the job's document as a style sheet. Absent: nothing.
  virtual void checkStyleSheet(ValEngine &engine);
  // Checks the style declarations collected during a markup pass. Absent: nothing.
  virtual void checkCollectedDeclarations(ValEngine &engine);
  // Opens a new inline style source (with a copy of the element name) and parses declarations, the value of a style
  // attribute, as a declaration block with parseFlags; the parse result is freed afterwards. Answers the source, the
  // handle by which inlineStyleHasProperty asks about these declarations (the caller keeps it with its tag). Absent:
  // null.
  virtual const StyleSource *parseInlineStyle(ValEngine &engine, const StrStoreEx &declarations,
                                              const StrStore &elementName, uint32_t parseFlags);
  // Points the checker at the style-source lists of the document structure (a pass that reads style sources without
  // validating the markup). Absent: nothing.
  virtual void attachStructure(ValEngine &engine);
  // Starts the run's CSS state afresh, when a run is prepared. Absent: nothing.
  virtual void prepareRun(ValEngine &engine);
  // Shrinks the style sheets the run keeps (rules, selectors, declarations) to their content, when the result is
  // compacted. Absent: nothing.
  virtual void compactStyleSheets(ValEngine &engine);
  // Parses the content of a style element (a located text) as a style sheet of this document (its declarations are
  // checked with the others after the markup; inheritedFlags bit 0: the style element of an AMP document with the
  // amp-runtime attribute). Absent: nothing.
  virtual void parseStyleElement(ValEngine &engine, const StrStoreEx &text, uint32_t inheritedFlags);
  // What checkCssValue tests a value as.
  enum class ValueTest : int32_t { property, mediaQueryList, length, percentage, angle, color, url, rgb, sourceSizeList };
  // Tests a located value (an attribute value) with the CSS grammar: as the value of the CSS property named property
  // (a style object of the property with contextFlags: 1, 4 attribute context, 8 SVG context, countedSvgContext an
  // attribute of an SVG element as markup checks it; valid when its valid bit is set and its flag 0x8000 clear), as
  // a media query list, or as a <length> (flags 4 as for SVG lengths),
  // <percentage>, <angle>, <color> (flags 0x20), url() or rgb() value, or a source size list with nothing after it
  // (the value of a sizes, imagesizes or heights attribute named by property). Absent: true (a value that no CSS checker
  // can judge is not refused).
  virtual bool checkCssValue(ValEngine &engine, ValueTest test, std::u16string_view property, const StrStoreEx &value,
                             uint32_t contextFlags);
  // The contextFlags bit of a property test of checkCssValue for an attribute value of an SVG element as the markup
  // checker checks it: while such a check runs, the CSS checks that ask whether they stand in the SVG attribute
  // context are told so.
  static constexpr uint32_t countedSvgContext = 0x10;
  // Tests a text of a program (not located in the document) as the value of the CSS property named property, in the
  // context of an attribute of the current tag: 1 valid, 0 not. Absent: -1 (there is no CSS checker to judge it).
  virtual int32_t checkPropertyText(ValEngine &engine, std::u16string_view property, std::u16string_view value);
  // Whether the declaration block of an inline style source (what parseInlineStyle answered; null: none) declares
  // the property name, compared ignoring case. Absent: false.
  virtual bool inlineStyleHasProperty(ValEngine &engine, const StyleSource *source, std::u16string_view name);
  // The CSS forms of a colour text that the string checks ask about: rgb() as the value text of the "rgb" function
  // in an attribute's colour context, or any CSS <color> read as one value token.
  enum class ColorForm : int32_t { rgbFunction, anyColor };
  // Whether text is a colour of that form by the CSS grammar. Absent: false (without a CSS checker these forms
  // accept nothing, as when no document is validated).
  virtual bool acceptsColor(ValEngine &engine, ColorForm form, std::u16string_view text);
  // The notes at the end of the document of the inline CSS names its selectors declared and it does not use.
  // Absent: nothing.
  virtual void checkUnusedInlineCss(ValEngine &engine);
};

class ExternalCheckers {
public:
  virtual ~ExternalCheckers() = default;
  // Each starts its checker on a private copy of the document. Absent: nothing started.
  virtual void startTidyCheck(ValEngine &engine);
  virtual void startPhpCheck(ValEngine &engine);
  virtual void startJavaScriptLinters(ValEngine &engine);
  // Runs nsgmls and records the links of feeds and sitemaps. Absent: a document that was sent to nsgmls instead of
  // the engine's own checker gets an error that it was not validated.
  virtual void runNsgmls(ValEngine &engine);
  // Joins the started checkers and turns their output into messages. Absent: nothing.
  virtual void joinExternalCheckers(ValEngine &engine);
};

class HttpHeaderChecks {
public:
  virtual ~HttpHeaderChecks() = default;
  // Checks the job's HTTP response headers. Absent: nothing.
  virtual void checkHttpHeaders(ValEngine &engine);
};

class LinkPasses {
public:
  virtual ~LinkPasses() = default;
  // Queues the data: document of a recorded link (text/html, text/css or image/svg+xml) for a validation of its
  // own: the link's tag part when it names one (DocumentServices::checkDocument with flags 0x40000), else its
  // located text (DocumentServices::addNestedDocument named by the link's type text, flags 1). Absent: the same,
  // through the registered document services.
  virtual void queueDataDocument(ValEngine &engine, const LinkArgs &link);

  // What the link checker makes of a data: URL, examined with a temporary link record of its own.
  struct DataUrlReport {
    enum class Verdict : int32_t {
      open,           // not examined: nothing is known of the URL
      good,           // a data: URL the link checker accepts
      bad,            // a bad data: URL (status class 3); detail says why
      wrongMediaType, // (with compareMediaType) a media type other than the one the link's use expects; detail
    };
    Verdict verdict = Verdict::open;
    StrStore mediaType; // the URL's media type, without parameters; empty when it names none or was not examined
    StrStore detail;    // the link's status detail or the media type mismatch text; empty when there is none
  };
  // Options of examineDataUrl.
  static constexpr uint32_t dataUrlStrict = 0x1;       // the caller's strict reading (its flags bit 1)
  static constexpr uint32_t dataUrlForeignDocument = 0x2; // the document's mode word has bit 0x1
  static constexpr uint32_t compareMediaType = 0x4;    // compare the media type with the one the use expects
  // Examines text as a data: URL; engine is the run's engine, null outside a run. Absent: the report stays open
  // (verdict open, no media type, no detail).
  virtual void examineDataUrl(const ValEngine *engine, std::u16string_view text, uint32_t options,
                              DataUrlReport &report);
};

// The registration table: null entries in registerDocumentCheckers keep the absent checker.
struct DocumentCheckers {
  MarkupChecker *markup = nullptr;
  StyleSheetChecker *styleSheets = nullptr;
  ExternalCheckers *external = nullptr;
  HttpHeaderChecks *httpHeaders = nullptr;
  LinkPasses *links = nullptr;
};

// The registered checkers; every entry present (the absent checker where none was registered).
const DocumentCheckers &documentCheckers();
// Registers the checkers (they must outlive every run). Called at library start, or by a test around its work.
void registerDocumentCheckers(const DocumentCheckers &checkers);
