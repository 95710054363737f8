#pragma once
// The parser options dialog without its window: the fields of one entry of the editor's parser table (file
// extensions, delimiters, syntax highlighting, live spelling) as the dialog shows them, written back on OK. The
// window is TEditParserForm (qt/parser_options_form.h).
#include <cstdint>
#include <string>

#include "ui/parser_scheme_table.h"

struct ParserOptionFields {
  std::u16string caption; // "Edit Options for " + description + " Documents"
  std::u16string fileExtensions;
  std::u16string delimiters;
  bool highlighting = false;
  bool liveSpelling = false;
};

// The fields of an entry.
ParserOptionFields parserOptionFields(const ui::ParserSchemeEntry &entry);
// Writes the fields into the entry (its texts and parser flags highlighting and liveSpelling).
void applyParserOptionFields(const ParserOptionFields &fields, ui::ParserSchemeEntry &entry);
