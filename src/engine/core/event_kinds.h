#pragma once
// The event kinds of a run (ValEngine::eventKind): the point of the run that the configuration programs fired now
// belong to. The event runner gives each kind its program-type mask (markup::eventProgramMask).
#include <cstdint>

enum class EventKind : int32_t {
  none = 0,
  startValidation = 1,
  startTag = 2,
  endTag = 3,
  attribute = 4,
  attributeValue = 5,
  endValidation = 6,
  unused = 7,                // has a mask, but the markup checker never sets it
  processingInstruction = 8, // an XML processing instruction
  impliedStartTag = 9,
};
