#include "editor/app/windows/parser_options.h"

ParserOptionFields parserOptionFields(const ui::ParserSchemeEntry &entry) {
  ParserOptionFields fields;
  fields.caption = u"Edit Options for " + std::u16string(entry.description.view()) + u" Documents";
  fields.fileExtensions = entry.fileExtensions.view();
  fields.delimiters = entry.delimiters.view();
  fields.highlighting = (entry.parserFlags & ui::ParserSchemeEntry::highlighting) != 0;
  fields.liveSpelling = (entry.parserFlags & ui::ParserSchemeEntry::liveSpelling) != 0;
  return fields;
}

void applyParserOptionFields(const ParserOptionFields &fields, ui::ParserSchemeEntry &entry) {
  entry.fileExtensions.setString(fields.fileExtensions.c_str());
  entry.delimiters.setString(fields.delimiters.c_str());
  const auto set = [&entry](uint32_t bit, bool on) {
    entry.parserFlags = on ? entry.parserFlags | bit : entry.parserFlags & ~bit;
  };
  set(ui::ParserSchemeEntry::highlighting, fields.highlighting);
  set(ui::ParserSchemeEntry::liveSpelling, fields.liveSpelling);
}
