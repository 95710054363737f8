// runProgram(0x2000): an element opened inside an open element of the same name; (0x8000): the content of a script
// or style element at its end tag (the embedded-script note, and content wrapped in a comment in XHTML).
//
// The open element of a name comes from the structure's own list of the open elements of each name, so a start tag
// costs the same at any depth; the content of a script or style element is read once, at its end tag.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/structure_support.h"
#include "engine/core/msg_record.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/tree_arguments.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;

// Whether a script element's type names JSON data (no script to keep in a file).
bool holdsJsonData(const KZNodeClass &script) {
  NodeAttribute *type = script.findAttributeByText(u"type", 4, 1);
  if (!type) return false;
  const View value = type->valueView();
  return markup::equalsNoCase(value, u"application/ld+json") || markup::equalsNoCase(value, u"application/json");
}

// A script with a src attribute runs its file: what it holds is the script's documentation (comments), not embedded
// script content.
bool hasSource(const KZNodeClass &script) { return script.findAttributeByText(u"src", 3, 1) != nullptr; }

} // namespace

// runProgram(0x2000).
void checkSameNameNesting(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const View name = in.getTagName().view();
  if (name.empty() || !in.engine) return;
  const StructureStore *structure = in.engine->structure();
  const KZNodeClass *from = tree_arguments::currentOrParentOfAdded(in);
  if (!structure || !from) return;
  // The open elements lie on the path to the current node: those at from's depth or above are from and its
  // ancestors.
  if (!structure->nearestOpenElement(name, structure->depthOf(from))) return;
  Location where;
  tree_arguments::currentTagPlace(in, where);
  deliverDirect(in, MsgRecord::typeError, checksText(ChecksMessage::sameNameNesting, {name}), -1, where);
}

// runProgram(0x8000).
void checkScriptStyleContent(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  if (!in.checkProgramType(programEndTag, u"runProgram(32768)")) return;
  const View name = currentTagName(in);
  const KZNodeClass *element = elementClosedAs(in, name);
  if (!element) return;
  StrStoreEx content;
  KZNodeClass::getTextContent(element, &content, 1, nullptr);
  const View units = content.view();
  size_t first = 0;
  while (first < units.size() && u16::isSpace(units[first])) ++first;
  if (first == units.size()) return; // white space only: neither message
  Location where;
  content.getLocation(where, first, StrStoreEx::locationSpan);
  if (where.line < 0) in.getTagName().getStartLocation(where);

  const bool script = markup::equalsNoCase(name, u"script");
  if (script && !holdsJsonData(*element) && !hasSource(*element) &&
      incrementCounter(in, u"avoidscriptsourceindoc_msgcount") == 1) {
    StrStore text = checksText(ChecksMessage::embeddedScript, {});
    if (extendedInfo(in)) {
      appendChecksSentence(text, ChecksSentence::embeddedScriptMore, {});
      text.appendChar(u' ');
    }
    values::appendMessageLimitNote(text, 1);
    send(in, ChecksMessage::embeddedScript, text, &where);
  }

  const ValEngine &engine = *in.engine;
  if (!engine.xmlDocument || KZNodeClass::getTextContent(element, nullptr, 9, nullptr) != 1) return;
  const bool style = markup::equalsNoCase(name, u"style");
  StrStore text = checksText(ChecksMessage::commentedContent, {});
  if (script) appendChecksSentence(text, ChecksSentence::commentedScriptTail, {});
  if (style) appendChecksSentence(text, ChecksSentence::commentedStyleTail, {});
  if (engine.xhtmlAsXmlSettingsChanged) {
    deliverDirect(in, MsgRecord::typeError, text, checks_ids::msgCommentedPolyglot, where);
    return;
  }
  const int32_t id = style    ? checks_ids::msgCommentedStyle
                     : script ? checks_ids::msgCommentedScript
                              : checks_ids::msgCommentedContent;
  deliverDirect(in, MsgRecord::typeWarning, text, id, where);
}

} // namespace checks
