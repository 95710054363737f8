#pragma once
// The argument record of the engine's message builders (ValEngine::printError, ValEngine::printMessage) and what the
// builders need from the checkers that call them.
//
// The builders take everything a text needs from the record: the number, the argument texts, a count, the place,
// the tag part of the attribute a message is about and the CSS value under check. The CSS value is seen through
// StyleObjectView, which the CSS checker's value objects implement; the core never looks inside them.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "engine/values/message_notes.h"

// The display-limit note, which the message builders end texts with.
using values::appendMessageLimitNote;

class StrStore;
class ValEngine;

// The CSS value under check, as the message builders read it (implemented by the CSS checker's value objects).
class StyleObjectView {
public:
  // Bits of describe().
  enum : uint32_t {
    functionOrPseudo = 0x1,   // a function or pseudo value
    layerNameList = 0x2,      // a <layer-name> list
    supportsCondition = 0x4,  // a <supports-condition>
    mediaQueryList = 0x8,     // a <media-query-list>
    timelineName = 0x10,      // a <timeline-name>
    containerCondition = 0x20, // a <container-condition>
    attributeValue = 0x40,    // an attribute-value object (itself or through its continuation objects)
    functionValue = 0x80,     // a function value
    missingComma = 0x100,     // the value is marked as missing a comma
  };
  virtual ~StyleObjectView() = default;
  // The description bits above.
  virtual uint32_t describe() const = 0;
  // The subject word of a value message (StyleObject::getDescription).
  virtual const char16_t *getDescription() const = 0;
  // The context word: "declaration", "size feature", "media feature", "descriptor", "property" or "".
  virtual const char16_t *getContextKindName() const = 0;
  // The category number of a value message of an attribute-value object (StyleObject::getMessageKind).
  virtual int32_t getMessageKind() const = 0;
  // The property id of the value (256: white-space), -1 for none.
  virtual int32_t propertyId() const = 0;
  // StyleChecker::noteMissingSemicolon: when valueText up to its first ':' is a known CSS property, puts the
  // missing-semicolon sentence in front of text (front) or appends it as a word; whether it did.
  virtual bool noteMissingSemicolon(StrStore &text, const char16_t *valueText, bool front) const = 0;
};

// The argument record of printError and printMessage (built on the caller's stack); the record of the message is
// made from it once its text is built (makeMessage).
struct ValArgs {
  // Bits of flags.
  enum : int32_t { extraText = 0x1 }; // the invalid CSS part is extra text (numbers 390, 2018041903)

  int32_t number = 0;
  int32_t count = 0;   // {n} of the texts: a line, a count, a table entry index, a message id
  int32_t value2 = 0;  // passed through by the wrappers; not read
  int32_t flags = 0;
  const Location *location = nullptr; // null: the engine's current location (ValEngine::messageLocation)
  const char16_t *text1 = nullptr;
  const char16_t *text2 = nullptr;
  const char16_t *text3 = nullptr;
  const StyleObjectView *styleObject = nullptr; // the CSS value under check, or null
  const StrStore *tagPartName = nullptr;        // the name of the attribute a message is about (printMessage only)

  ValArgs();
  ~ValArgs();
  ValArgs(const ValArgs &) = delete;
  ValArgs &operator=(const ValArgs &) = delete;
};

// The display name of a message category for the engine's builders, from the one table of categories
// (message_categories.cpp, as program_messages::getCategoryName gives it) with the WCAG 2 switches of the run's
// settings (23, and 29 first resolved to 23 or 4).
void engineCategoryName(const ValEngine &engine, int32_t number, StrStore &out);

// The notes that texts about case and quoting end with: the case-sensitivity note (polyglot, XHTML or XML
// document), the note about the required-lowercase option, and the attribute-quoting note.
const char16_t *caseSensitivityNote(const ValEngine &engine);
const char16_t *lowercaseOptionNote(const ValEngine &engine);
const char16_t *attributeQuotingNote(const ValEngine &engine);
// The empty-element tip (the text of the engine's note 227 after "[Tip] ").
const char16_t *emptyElementTipText();

// True for an empty text or when every unit is printable.
bool isAllPrintable(std::u16string_view text);
