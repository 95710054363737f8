#pragma once
// Spelling, repeated words and keyword density: the pieces of spelling.cpp that the document builtins and the tests
// use besides the entry points (spellingSummaries at the end, spellCheckText in markup.h).
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
struct MarkupSpelling;
class StringArrayStore;
class ValEngine;

namespace markup {

// The three summaries of the end of a document, in this order by spellingSummaries.
void go_SpellingMessage(ValEngine &engine);
void go_RepeatedWordMessage(MarkupSpelling &spelling, ValEngine &engine);
void go_KeywordDensityMessage(MarkupSpelling &spelling, ValEngine &engine);
// Makes the run's keyword ignore text anew: the option's exclusions, and the configuration's own behind a comma.
void resetKeywordIgnoreText(MarkupSpelling &spelling, const ValEngine &engine);

// One word of the keyword cloud with its count.
struct CloudWord {
  std::u16string_view word;
  int64_t count = 0;
};
// The keyword cloud of words (sorted by count, largest first; at most the first 15 are shown): "<p class=\"cloud\">",
// one span per word of class "cloudword cwN" where N is count / largest count x 10 (0 to 9), the words HTML-escaped
// and separated by ",</span>&#8202;", and "</p>".
StrStore &buildKeywordCloud(StrStore &out, const CloudWord *words, size_t count);

// The dictionary bookkeeping of the spelling switches of programs.
// The dictionary names in force: a copy of the pending selection when there is one, else the names the spell
// checker uses for this run.
void dictionariesInForce(MarkupRun &run, ValEngine &engine, StringArrayStore &out);
// Makes list the dictionaries the spell checker uses for the following text (each name selects a dictionary by its
// base name in the dictionary folders; a host's spell checker is told too).
void applyDictionaryList(MarkupRun &run, ValEngine &engine, const StringArrayStore &list);

// --- Spelling, repeated words and keyword density (spelling.cpp) -----------------------------------------------
// The spelling, repeated-word and keyword-density summaries of the end of a document.
void spellingSummaries(MarkupSpelling &spelling, ValEngine &engine);

} // namespace markup
