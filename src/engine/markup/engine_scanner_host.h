#pragma once
// The scanner's binding to the engine of a run: where the scanner's lexical messages go (the numbered builders, the
// engine's worded messages), the questions on the document and its element tree, and the options word of the
// scanner, read from the run's settings and the engine's flags when a document starts.
//
// The binding holds only a reference to the engine; it is made on the stack for each token.
#include <cstdint>
#include <string_view>

#include "engine/markup/scanner_host.h"

struct MarkupRun; // engine/markup/markup_run.h
struct MarkupServerCode;
class StrStore;
class ValEngine;

class EngineScannerHost final : public ScannerHost {
public:
  EngineScannerHost(MarkupRun &run, ValEngine &engine) : run_(run), engine_(engine) {}

  void report(ScannerMessage message, const Location &where) override;
  int64_t validateCharacterReference(const ScannerState &state, int64_t ampersand) override;
  int64_t countStrayGreaterThan() override;
  bool isHtml5Document() override;
  bool isXmlDocument() override;
  uint32_t elementContext() override;
  void phpStarted() override;
  bool looksLikeAttributeAssignment(const char16_t *line, int64_t length, int64_t from, int64_t *position) override;
  bool isConfiguredTag(std::u16string_view name) override;

private:
  MarkupRun &run_;
  ValEngine &engine_;
};

namespace markup {

// The scanner's options word (ScannerState::options_t) for the engine's run: the settings 1000/0x8, 1000/0x10,
// 1001/0x10, 1002/0x1, 1002/0x2 and 1021/0x20000, Miva mode, the keep-server-code flag and whether the document
// kind (6 or 10) shows comment warnings.
uint32_t scannerOptions(const MarkupServerCode &serverCode, const ValEngine &engine);

// The text of the stray-'>' message: "[N] " in front when the program flag number N is above 0, then the text and
// the display-limit note for 5.
void strayGreaterThanMessage(StrStore &out, int32_t flagNumber);

// The warnings of the second builder that the markup checker gives (76, 102, 104): the info note that goes with
// each first, then the warning at where. Other numbers are passed to the style and markup warnings
// (printStyleWarning, reference_checks.h), which pass the numbers they do not know to ValEngine::printMessage.
void printMessage2(MarkupRun &run, ValEngine &engine, int32_t number, const Location &where);

} // namespace markup
