// The start tag of an element of the structure tree read again from the document, for a check that runs once the
// document is complete and needs attributes the tree was not given (the tree keeps only the names of most elements;
// copying every tag's attributes into it costs too much). The tag is cut by the scanner and the dissector as the
// run cut it, silently, into a token of its own; the run's own token and scanner state are left as they are.
//
// Cost: one scanner token and one dissection per element asked about, in a token kept for it; nothing for the
// others.
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "base/file_store.h"
#include "base/file_store_text.h"
#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/val_engine.h"
#include "engine/markup/engine_scanner_host.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/markup_scanner.h"
#include "engine/markup/scanner_state.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_record.h"

namespace markup {

namespace {

// The scanner's binding for a token read a second time: what it found was reported the first time, so nothing is
// reported or counted again; the questions on the document are the run's.
class QuietScannerHost final : public ScannerHost {
public:
  QuietScannerHost(MarkupRun &run, ValEngine &engine) : engine_(run, engine) {}

  void report(ScannerMessage, const Location &) override {}
  int64_t validateCharacterReference(const ScannerState &, int64_t ampersand) override { return ampersand; }
  int64_t countStrayGreaterThan() override { return 0; }
  bool isHtml5Document() override { return engine_.isHtml5Document(); }
  bool isXmlDocument() override { return engine_.isXmlDocument(); }
  uint32_t elementContext() override { return 0; }
  void phpStarted() override {}
  bool looksLikeAttributeAssignment(const char16_t *line, int64_t length, int64_t from, int64_t *position) override {
    return engine_.looksLikeAttributeAssignment(line, length, from, position);
  }
  bool isConfiguredTag(std::u16string_view name) override { return engine_.isConfiguredTag(name); }

private:
  EngineScannerHost engine_;
};

// Makes token the start tag whose name begins at nameAt in the document the run's scanner read; false when there
// is no such tag there (no place, a place outside the document, a document of lines taken from another one).
bool rescanStartTag(MarkupRun &run, ValEngine &engine, const Location &nameAt, TokenRecord &token) {
  const FileStore *document = run.scanner.document;
  if (!document || document->lineLocations || nameAt.line < 1 || nameAt.column < 2) return false;
  const uint64_t index = static_cast<uint64_t>(nameAt.line - 1);
  if (index >= document->lines.inarray || !document->lines[index]) return false;
  const FileStoreLine &line = *document->lines[index];
  const int64_t open = nameAt.column - 2; // the '<' before the name
  if (!line.string || open >= static_cast<int64_t>(line.length) || line.string[open] != u'<') return false;

  ScannerState state;
  state.document = document;
  state.options = run.scanner.options;
  state.nextLineIndex = index + 1;
  state.currentLine = line.string;
  state.lineLength = line.length;
  state.lineLocation = Location{static_cast<int64_t>(line.length), nameAt.line, 1};
  state.cursor = open;
  QuietScannerHost host(run, engine);
  MarkupScanner scanner(state, token, host);
  token.clearToken();
  if (!scanner.scanMarkup() || token.kind != TokenRecord::kindMarkup) return false;
  Location first;
  token.text.getLocation(first, 0, StrStoreEx::locationOfRun);
  return first.line == nameAt.line && first.column == nameAt.column;
}

// Cuts token (a start tag) into its parts, silently, as the run's current token; false when it cannot be cut.
bool dissectQuietly(MarkupRun &run, ValEngine &engine, std::unique_ptr<TokenRecord> &token) {
  struct Standing {
    MarkupRun &run;
    std::unique_ptr<TokenRecord> &token;
    Standing(MarkupRun &r, std::unique_ptr<TokenRecord> &t) : run(r), token(t) { std::swap(run.currentToken, token); }
    ~Standing() { std::swap(run.currentToken, token); }
  } standing(run, token);
  try {
    dissectTag(run, engine, DissectKind::startTag, DissectReporting::silent);
  } catch (const TooManyTagDis_Exception &) {
    return false;
  }
  return true;
}

} // namespace

StrStore &appendSourceElementIdentifiers(ValEngine &engine, StrStore &out, const KZNodeClass &node, uint32_t flags) {
  out.clear();
  if (node.attributeCount() > 1 || (node.secondFlags() & nodeAttributesAdded))
    return appendElementIdentifiers(out, &node, flags);
  if (node.attributeCount() == 0 || (node.flags & KZNodeClass::implied)) return out;
  MarkupRun &run = markupRunOf(engine);
  std::unique_ptr<TokenRecord> &token = run.tokens.reread;
  if (!token) {
    token = std::make_unique<TokenRecord>();
    token->attachEngine(&engine);
  }
  token->resetTag();
  if (!rescanStartTag(run, engine, node.nameEntryLocation(), *token) || !dissectQuietly(run, engine, token)) return out;
  const TagDisArray &parts = token->tagParts;
  if (!parts.part0 || !equalsNoCase(parts.part0->name.view(), node.elementNameView())) return out;
  // The attributes as the tree holds them when they are copied into it, in an element of their own.
  KZNodeClass element;
  element.addAttributeEntry(node.elementNameView(), nullptr, 0, NodeAttribute::noValue, NodeAttribute::nameOnly,
                            Location());
  addTagPartsToNode(element, parts);
  return appendElementIdentifiers(out, &element, flags);
}

} // namespace markup
