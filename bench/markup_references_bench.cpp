// The character-reference checks of a document's text: every '&' of a generated text dense with references (named
// ones of HTML 4 and HTML5, numeric ones, a few unknown, misspelled or unterminated ones) is handed to the check as
// the scanner hands it, at about 100 KB and about 10 MB, in lines of about 220 units and in one line of the whole
// size (a reference must cost the same on a long line); and the character passes over an 8-bit and a Unicode
// document of the same sizes. The cost per reference and per byte must not grow with the size.
//
// The engine has a settings handle with the default options and no message list, so the reports cost their texts
// but are not stored (the message list has its own benchmark).
#include "base/file_store.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/scanner_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One line of text with 13 references and three characters above 127 (one of them a Windows-1252 quotation mark in
// an 8-bit document), about 220 units.
const char16_t kLine[] = u"Caf\u00e9 \u201Cquoted\u201D &eacute; &amp; cr&egrave;me &#233; &#x2014; "
                         u"&rsquo;&bopf;&NotEqualTilde; prices in &euro; and &pound; "
                         u"&copy; 2024 &nbsp; &rsquot; wrong &Amp; case &#150; and R&D here";

struct Bench {
  ValEngine engine;
  JobClass job;

  bool prepare(int64_t units, bool unicodeText, bool oneLine = false) {
    if (!engineLazyInit()) return false;
    const int64_t handle = newHandle(newConfiguration);
    if (handle < 0) return false;
    engine.settingsHandle = handle; // the engine frees it
    engine.settings = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    if (!engine.settings) return false;
    engine.documentKind = ValEngine::kindMarkup;
    engine.setSettingsFlag(1002, 0x40, true); // every '&' starts a reference
    engine.setSettingsFlag(1000, 0x20, true);
    engine.setSettingsFlag(1021, 0x10000, true);
    engine.run.job = &job;
    if (unicodeText) job.settings.jobFlags |= 0x800000;
    const StrStore line(unicodeText
                            ? u"Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e \u2014 \U0001D538 and more text of the line "
                              u"that goes on for a while, with plain words and a few accents: \u00e0 \u00e9 "
                              u"\u00ee \u00f5 \u00fc."
                            : kLine);
    if (oneLine) {
      StrStore whole;
      while (static_cast<int64_t>(whole.length) < units) whole.appendStore(line);
      job.document.addLineText(whole, 0);
      return true;
    }
    for (int64_t written = 0; written < units; written += static_cast<int64_t>(line.length))
      job.document.addLineText(line, 0);
    return true;
  }
  ~Bench() { engine.run.job = nullptr; }
};

void BM_ReferencesInText(benchmark::State &state) {
  Bench bench;
  if (!bench.prepare(state.range(0), false, state.range(1) != 0)) {
    state.SkipWithError("no engine");
    return;
  }
  FileStore &document = bench.job.document;
  ScannerState scanner;
  int64_t references = 0;
  for (auto _ : state) {
    references = 0;
    for (uint64_t index = 0; index < document.lines.inarray; ++index) {
      const std::u16string_view line = document.lines[index]->view();
      scanner.currentLine = line.data();
      scanner.lineLength = line.size();
      scanner.lineLocation.line = static_cast<int64_t>(index + 1);
      for (size_t at = line.find(u'&'); at != std::u16string_view::npos; at = line.find(u'&', at + 1)) {
        const int64_t next = markup::validateCharacterReference(markupRunOf(bench.engine), bench.engine, scanner,
                                                                static_cast<int64_t>(at));
        benchmark::DoNotOptimize(next);
        ++references;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * references);
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["references"] = static_cast<double>(references);
}

void BM_DocumentCharacters(benchmark::State &state) {
  Bench bench;
  if (!bench.prepare(state.range(0), state.range(1) != 0)) {
    state.SkipWithError("no engine");
    return;
  }
  for (auto _ : state) markup::checkDocumentCharacters(bench.engine);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

// Second argument: 0 lines of about 220 units, 1 one line.
BENCHMARK(BM_ReferencesInText)
    ->Args({100 << 10, 0})
    ->Args({10 << 20, 0})
    ->Args({100 << 10, 1})
    ->Args({10 << 20, 1})
    ->Unit(benchmark::kMillisecond);
// Second argument: 0 an 8-bit document (the byte passes), 1 a Unicode one (the code-point pass).
BENCHMARK(BM_DocumentCharacters)
    ->Args({100 << 10, 0})
    ->Args({10 << 20, 0})
    ->Args({100 << 10, 1})
    ->Args({10 << 20, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
