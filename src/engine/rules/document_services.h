#pragma once
// What the interpreter and the areas below the document builtins take from them.
//
// The document values and the queueing of nested documents live in the document area, above the markup checker and
// the engine core that use them too. That area registers its implementation once, when the library starts
// (registerDocumentServices); until then this class answers with the "absent" answer each member's comment names.
// Tests give doubles by deriving from this class and registering the double for the length of the test.
#include <cstdint>

class InterpreterW;
class StrStore;
class StrStoreEx;
class UrlRecord;

class DocumentServices {
public:
  constexpr DocumentServices() = default;
  virtual ~DocumentServices() = default;

  // The document value number as a text (getValueString()) into out, whose previous text is dropped; errors are
  // left in the interpreter's error holder. Absent: out emptied.
  virtual void getValueString(InterpreterW &in, StrStore &out, int64_t number) const;
  // Queues attribute number (below 1: the attribute being checked), or in an end-tag program the closed element's
  // text, as a nested document of the interpreter's engine (checkDocument()); flags 0x40000: the value is a data:
  // URL. Absent: nothing queued.
  virtual void checkDocument(InterpreterW &in, int64_t number, uint32_t flags) const;
  // Queues text as a nested document named name; flags 1 the text must be a data: URL (else nothing is queued),
  // 2 a style sheet, 4 the text carries source locations. Absent: nothing queued.
  virtual void addNestedDocument(InterpreterW &in, const StrStoreEx &text, const StrStore &name,
                                 uint32_t flags) const;
  // Runs one fixed content rule (rule type, its flags and value) on the element the end tag just closed and gives
  // the rule's result. Absent: 0, nothing checked.
  virtual int32_t runContentRule(InterpreterW &in, int32_t ruleType, int32_t flags, int32_t value) const;
  // Whether text holds a placeholder of the server-side code that the engine of the interpreter collapsed in the
  // document being validated (none when the engine counted no such code). Absent: false.
  virtual bool holdsServerSideText(InterpreterW &in, const StrStore &text) const;
  // The address of the document the interpreter's engine validates, as the URL parser read it, or null (no
  // document). Absent: null.
  virtual const UrlRecord *documentAddress(InterpreterW &in) const;
};

// The registered services, or the absent answers when none are registered.
const DocumentServices &documentServices();
// Registers the document area's implementation (it must outlive every interpreter); null puts the absent answers
// back. Called once at library start-up, or by a test around its work.
void registerDocumentServices(const DocumentServices *services);
