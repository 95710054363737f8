#pragma once
// The message table of the document builtins: the sentences their checks word themselves, as templates ({1}..{3}
// the texts a check fills in, core/message_table.h). A message whose shape depends on optional parts is made of an
// entry and the sentences of DocumentSentence that the check adds to it.
#include <cstdint>

struct MessageEntry;

enum class DocumentMessage : uint8_t {
  // element content rules (element_content_rules.cpp)
  labelForMismatch,      // {1} the control, {2} the label's "for" value
  notLabeledControl,     // {1} the control, {2} the label
  tableWithoutBody,      // {1} the table
  tableBodyAfterFoot,
  labelWithoutControl,   // {1} the label
  buttonLabelMismatch,   // {1} the button text, {2} the aria-label, {3} the address of the advice
  pictureSource,         // {1} the source
  transparentContent,    // {1} the child, {2} the element, {3} its ancestor
  // content rules (content_rules.cpp)
  mustBeEmpty,           // {1} the element
  rubyPlacement,         // {1} the element
  figureTableCaption,    // {1} the caption
  mediaDescendant,       // {1} the element, {2} the media element; startedInLine and '.' follow
  emptyNeedsText,        // {1} the element
  emptyElement,          // {1} the element
  count
};

enum class DocumentSentence : uint8_t {
  tableBodyAfterFootAdvice,
  useNumber,             // {1} the count of uses
  mediaContentReason,    // {1} the element, {2} sourceElements/trackElements (or both), {3} the ancestor
  sourceElements,
  thenTrackElements,
  trackElements,
  transparentReason,     // {1} the element, {2} the ancestor, {3} the child
  pictureSourceReason,   // {1} the source
  startedInLine,         // {1} the element, {2} the line
  count
};

const MessageEntry &documentMessage(DocumentMessage message);
const char16_t *documentSentence(DocumentSentence sentence);
