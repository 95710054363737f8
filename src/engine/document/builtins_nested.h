#pragma once
// The document builtins of the nested-documents family: checkDocument() (nested_documents.cpp), checkJSON() with
// the structured-data walk (builtins_json.cpp), checkStyle() and hasCSSProperty() (builtins_style.cpp),
// hasHTTPHeader() and getHTTPHeaderValue() (builtins_http_headers.cpp). Each has the calling convention of
// DocumentKeywordCall (document_builtins.h) and is listed in the document keyword index.
#include "engine/rules/var_store.h"

class InterpreterW;
class KZProgramStore;
class ProgramToken;

namespace document_builtins {

// checkDocument([n]): queues attribute n (below 1 or none: the attribute being checked) of the current tag, or in
// an end-tag program the text of the element it closes, as a nested document. No value.
bool checkDocumentBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// checkJSON([flags]): checks the JSON of the attribute being checked, or in an end-tag program of the element it
// closes; flag 1 adds the structured-data checks. No value.
bool checkJSON(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// checkStyle(flags): 1 or 4 parse and check the current tag's style attribute, 2 in an end-tag program the content
// of the element it closes as a style sheet. No value.
bool checkStyle(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// hasCSSProperty(name): 1 when the current tag's style attribute declares the property (ignoring case), else 0.
bool hasCSSProperty(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// hasHTTPHeader(name): 1 when the job has a header line of that name, else 0.
bool hasHTTPHeader(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getHTTPHeaderValue(name): the values of every header line of that name, in order, as an array of strings;
// undefined when there is none.
bool getHTTPHeaderValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_builtins

class KZNodeClass;
class StrStore;
class StrStoreEx;
class TagDis;

// What checkDocument(), checkJSON() and checkStyle() share: the text they take from the current tag or element.
namespace nested_text {

// Attribute part n of the current tag (below 1: the attribute being checked); null when the tag has no such part.
TagDis *attributePart(InterpreterW &in, int64_t n);
// The value of attribute n of the current tag (below 1: the attribute being checked) for a check of its own: as
// written with its locations when it holds no character reference to decode, else decoded. Null when there is no
// such attribute.
const StrStoreEx *attributeValue(InterpreterW &in, int64_t n);
// In an end-tag program: the latest element named like the current tag (searching backwards in document order from
// the structure's latest node). In any other program: error 2013070200 with functionName. Null when there is no
// structure, an error is held, or no element is found.
KZNodeClass *closedElement(InterpreterW &in, const char16_t *functionName);
// Whether text holds a character that is not white space.
bool hasNonWhiteText(const StrStore &text);

} // namespace nested_text
