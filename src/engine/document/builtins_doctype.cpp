// The document keywords that classify the document: its document-type flags, the foreign-document bits of its mode
// (SVG, MathML), the XML byte and the place of the current element in foreign content. Each is a value without an
// argument list; without an engine each answers 0.
#include "engine/core/doctype_flags.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_builtins.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

constexpr uint32_t svgDocument = 0x1;    // document mode
constexpr uint32_t mathMLDocument = 0x2; // document mode

bool answer(VarStore &result, bool on) {
  result.setInteger(on ? 1 : 0);
  return true;
}

// Either bit is enough: the masked value becomes true when it is not 0.
bool foreign(const ValEngine &engine) { return engine.documentMode & (svgDocument | mathMLDocument); }

} // namespace

bool docTypeFlags(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // A missing engine gives the same 0 as an engine with no flag set.
  result.setInteger(in.engine ? static_cast<int64_t>(in.engine->docTypeFlags) : 0);
  return true;
}

bool hasDocType(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The answer rests on one bit being clear, not on a document type having been recognised by
  // name.
  return answer(result, in.engine && !(in.engine->docTypeFlags & doctype::notYetClassified));
}

bool hasNoDocType(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // This tests the same bit as hasDocType() the other way round, but the two are not strict
  // opposites: without an engine both answer 0.
  return answer(result, in.engine && (in.engine->docTypeFlags & doctype::notYetClassified));
}

bool hasHTTPHeaders(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Only the engine's mark is read, not the header lines; getHTTPHeaderValue() tests the same mark
  // before it looks at them.
  return answer(result, in.engine && in.engine->httpHeadersGiven);
}

bool isForeignTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && foreign(*in.engine));
}

bool isSVGTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The mode describes the document as a whole. For the place of the current element inside a
  // document of any mode, isInSVG() asks the structure.
  return answer(result, in.engine && (in.engine->documentMode & svgDocument));
}

bool isMathMLTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && (in.engine->documentMode & mathMLDocument));
}

bool isXHTMLTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // This reads the engine's member directly, while isXMLTypeDoc() asks a method of the engine, so
  // the two keywords must not be treated as interchangeable.
  return answer(result, in.engine && in.engine->xmlDocument);
}

bool isPolyglotTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && in.engine->xhtmlAsXmlSettingsChanged);
}

bool isXMLTypeDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && in.engine->isXMLTypeDoc());
}

bool isInForeignContent(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
  // The answer comes from the element structure, so it is 0 as long as the engine has none,
  // whatever the document mode says.
  return answer(result, structure && structure->isInListedAncestor());
}

bool isInSVG(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
  return answer(result, structure && structure->isInSvg());
}

bool isHTML5OrHigherTypeDocWithAssume(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // A document that is not yet classified counts as HTML5, which is the assumption in the
  // keyword's name: with notYetClassified set and no HTML5 bit the answer is still 1. An SVG or
  // MathML mode overrides that and gives 0.
  return answer(result, in.engine && !foreign(*in.engine) &&
                            (in.engine->docTypeFlags & (doctype::notYetClassified | doctype::html5Mask)));
}

bool isHTML4OrHigherTypeDocWithAssume(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The mask is the one of the HTML5 keyword plus html40, so a document that answers 1 there
  // answers 1 here too.
  return answer(result, in.engine && !foreign(*in.engine) &&
                            (in.engine->docTypeFlags &
                             (doctype::notYetClassified | doctype::html5Mask | doctype::html40)));
}

// One matching bit is enough. With notForeign set, an SVG or MathML document fails even when its
// bits match; with it clear, the document mode plays no part.
bool docTypeBitsOf(const InterpreterW &in, uint32_t bits, bool notForeign) {
  return in.engine && (in.engine->docTypeFlags & bits) && !(notForeign && foreign(*in.engine));
}

} // namespace document_builtins
