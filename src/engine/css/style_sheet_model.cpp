#include "engine/css/style_sheet_model.h"

#include "engine/css/style_object.h"

namespace {

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool equalNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

} // namespace

StyleDeclarationBlock::~StyleDeclarationBlock() = default;

void StyleDeclarationBlock::setRequestFlags(uint32_t requestFlags) {
  if (requestFlags & 1) wordA |= StyleAttributeRule;
  if (requestFlags & 2) {
    wordA |= IsArgument;
    wordB |= 0x20;
  } else if (requestFlags & 4) {
    wordA |= SlottedArgument;
  } else if (requestFlags & 8) {
    wordA |= HostContextArgument;
    wordB |= 0x10;
  } else if (requestFlags & 0x10) {
    wordA |= HostArgument;
    wordB |= 0x10;
  } else if (requestFlags & 0x40) {
    wordA |= NotArgument;
    wordB |= 0x40;
  } else if (requestFlags & 0x80) {
    wordA |= HasArgument;
    wordB |= RelativeList;
  } else if (requestFlags & 0x100) {
    wordB |= 0x22;
  }
}

StyleObject *StyleDeclarationBlock::findProperty(std::u16string_view name) const {
  for (StyleObject *declaration : declarations)
    if (declaration && equalNoCase(declaration->name.text(), name)) return declaration;
  return nullptr;
}

void StyleSelectorSimple::setTypeSelector(uint32_t first, uint32_t last) {
  const StyleSource &source = *text.source;
  uint32_t bar = first;
  while (bar < last && source.at(bar) != u'|') ++bar;
  uint32_t nameStart = first;
  if (bar < last) {
    flags |= NamespaceBar;
    namespacePrefix = StyleToken(source, first, bar);
    nameStart = bar + 1;
  }
  uint32_t nameEnd = last;
  if (nameEnd > nameStart && source.at(nameEnd - 1) == u'&') {
    --nameEnd;
    flags |= NestingSelector;
  }
  if (!(flags & NamespaceBar) && nameEnd == nameStart && !(flags & NestingSelector)) flags |= NoTypeSelector;
  typeSelector = StyleToken(source, nameStart, nameEnd);
}

void StyleSelectorSimple::markInvalid() {
  for (StyleSelectorSimple *s = this; s; s = s->next) s->flags |= Invalid;
}
