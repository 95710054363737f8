#pragma once
// The document builtins: free functions, one file per family (builtins_<family>.cpp), each listed in the document
// keyword index (document_index.cpp) under the number of its keyword. Not a published header: the interpreter reaches
// them only through the table the index registers (engine/rules/document_keywords.h).
//
// Every body has the calling convention of DocumentKeywordCall: its keyword's token was just taken from the cursor;
// it reads its own arguments (engine/document/call_frame.h), does nothing more once the interpreter holds an error,
// lets an exception out only with its own id in front (document_ids.h) and leaves its value in result.
#include <cstdint>

#include "engine/rules/var_store.h"

class InterpreterW;
class KZProgramStore;
class ProgramToken;

namespace document_builtins {

// --- messages (builtins_messages.cpp) -------------------------------------------------------------------------------

// Message(deliver, type, text [, location]): the sink's answer as an integer. The '(' was removed by the tokenizer.
bool message(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// MessageEx(flags, [id,] type, [category,] text [, location]): the sink's answer as an integer. The '(' was removed
// by the tokenizer.
bool messageEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getMessageCategory(number): the category's display name.
bool getMessageCategory(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// clearMessages(): empties the document's message list; the result keeps its value.
bool clearMessages(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- places (builtins_locations.cpp) --------------------------------------------------------------------------------

// getLocation(kind [, index]): a location value; a node as kind gives the node's place, a number the place of that
// kind (program_messages::getLocationByKind). A single integer literal may be folded into the keyword's token.
bool getLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- settings and run queries (builtins_settings.cpp) ---------------------------------------------------------------

// Whether the bits of mask of flag word id are set in the interpreter's settings (false without settings).
bool settingsFlagSet(const InterpreterW &in, int32_t id, uint32_t mask);
// 1 when the bits of Mask of flag word Id are set in the run's settings, else 0 (also without settings).
template <int32_t Id, uint32_t Mask>
bool settingsQuery(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  result.setInteger(settingsFlagSet(in, Id, Mask) ? 1 : 0);
  return true;
}
// isAccEnabledMessageFlag: 16 when accessibility checks are on (1021, 0x100000), else 0.
bool isAccEnabledMessageFlag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isAccAndWCAG10Enabled: 1021 bits 0x100000 and 0x200000 both set.
bool isAccAndWCAG10Enabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isAccAndWCAG22Enabled: 1021 bit 0x100000, 1035 bits 0x400 and 0x1 all set.
bool isAccAndWCAG22Enabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isAccAndWCAG20Enabled, isAccAndWCAG21Enabled, isWCAG21Enabled, isWCAG22Enabled: the engine's answers; 0 without
// an engine.
bool isAccAndWCAG20Enabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isAccAndWCAG21Enabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isWCAG21Enabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isWCAG22Enabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// is_htmx_Enabled: always 1.
bool isHtmxEnabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isMessageCombineEnabled: the message list groups repeated messages.
bool isMessageCombineEnabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isValidationAborted: a limit of the message list was reached or the run was aborted.
bool isValidationAborted(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isStandardsCompliantMode and isWebApp: bits 0x1 and 0x400000 of the engine's run flags; 0 without an engine.
bool isStandardsCompliantMode(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isWebApp(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- the current tag and its element (builtins_current_tag.cpp) ----------------------------------------------------
// Values of the current token, the attribute at the engine's tag position and the current element of the document
// structure; each is a value without an argument list, except hasAtt, hasAttStartTag and getAttIndexForStartTag.

bool currentAttHasEqual(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentAttIndex(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentAttName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentAttValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// The text CurrentAttValue reads: the value as located of the attribute at the engine's tag position, held by the
// current tag's part (read in place while that tag is checked); null when there is no such attribute.
const StrStore *currentAttValueText(InterpreterW &in);
// CurrentAttValue trimmed of white space at both ends.
bool currentAttValue2(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentElementNode(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentParentTagName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentParentTagNameLine(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                              const ProgramToken &keyword);
// The line as a text with " [an implied tag]" for an implied element, else the integer line.
bool currentParentTagNameLineEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                const ProgramToken &keyword);
bool currentParentTagRequiresExplicitEndTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                            const ProgramToken &keyword);
bool isCurrentParentTagImplied(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                               const ProgramToken &keyword);
// False only for a current element whose name begins with "amp-" (ignoring case).
bool isCurrentParentTagNotAMPElement(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                     const ProgramToken &keyword);
bool currentTagCategory(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentTagFlags(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool currentTagName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// Only in attribute and attribute-value programs: the current attribute has a value in quotes.
bool isAttributeValueQuoted(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isCurrentTagSelfClosed(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isTagExplicit(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool numAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// hasAtt("name") / hasAtt(expression): the index of the attribute in the current tag (mask 0x521), 0 when none.
bool hasAtt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// hasAttStartTag("name"): in an end tag program, whether the element the end tag closes has the attribute;
// hasAttForStartTag(name, ...): whether the start tag of the current tag's element has one of the names.
bool hasAttStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getAttIndexForStartTag(name or number): InterpreterW::getAttIndexForStartTag.
bool getAttIndexForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- the kind of document (builtins_doctype.cpp) -------------------------------------------------------------------

// Whether the document-type flags have one of bits, and (with notForeign) the document is no SVG or MathML document.
bool docTypeBitsOf(const InterpreterW &in, uint32_t bits, bool notForeign);
// 1 when the document-type flags have one of the bits of Bits (and, with NotForeign, the document is not foreign).
template <uint32_t Bits, bool NotForeign>
bool docTypeQuery(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  result.setInteger(docTypeBitsOf(in, Bits, NotForeign) ? 1 : 0);
  return true;
}
bool docTypeFlags(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool hasDocType(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool hasNoDocType(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool hasHTTPHeaders(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isForeignTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isSVGTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isMathMLTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isXHTMLTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isPolyglotTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isXMLTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isInForeignContent(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isInSVG(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isHTML5OrHigherTypeDocWithAssume(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                      const ProgramToken &keyword);
bool isHTML4OrHigherTypeDocWithAssume(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                      const ProgramToken &keyword);

// --- spelling (builtins_spelling.cpp) --------------------------------------------------------------------------------

// spellCheckOp(op [, name, ...]): 1 stops spell checking until dictionaries are added; 2 adds the named
// dictionaries (and the product's word lists) for the text that follows; 3 replaces the dictionaries by the named
// ones; 4 brings back the configured dictionaries; any other number does nothing. Start-tag, attribute and
// attribute-value programs only. No value.
bool spellCheckOp(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_builtins
