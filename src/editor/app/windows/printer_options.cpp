#include "editor/app/windows/printer_options.h"

#include <charconv>
#include <string>

#include "base/registry_access.h"
#include "base/str_store.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *optionsValueName = u"PrinterOptionsV1101";

StrStore optionsKey() {
  StrStore key(u"\\");
  key.appendText(productRegistryKey).appendText(u"\\Editor\\Options");
  return key;
}

bool parseInt(std::u16string_view text, int32_t &out) {
  const std::string bytes = u16::toUtf8(text);
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), out);
  return error == std::errc() && end == bytes.data() + bytes.size();
}

bool parseDouble(std::u16string_view text, double &out) {
  const std::string bytes = u16::toUtf8(text);
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), out);
  return error == std::errc() && end == bytes.data() + bytes.size() && out >= 0 && out < 100;
}

void appendLine(std::u16string &text, const char16_t *key, std::u16string_view value) {
  text += key;
  text += u'=';
  text += value;
  text += u'\n';
}

std::u16string numberText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? u16::fromUtf8(std::string_view(buffer, static_cast<size_t>(end - buffer))) : u"0";
}

std::u16string numberText(int32_t value) { return u16::fromUtf8(std::to_string(value)); }

void replaceAll(std::u16string &text, std::u16string_view find, std::u16string_view with) {
  for (size_t at = text.find(find); at != std::u16string::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
}

} // namespace

bool readPrinterOptionsText(std::u16string_view text, PrinterOptions &options) {
  PrinterOptions read = options;
  bool headerSeen = false;
  while (!text.empty()) {
    const size_t end = text.find(u'\n');
    std::u16string_view line = text.substr(0, end);
    text = end == std::u16string_view::npos ? std::u16string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) return false;
    const std::u16string_view key = line.substr(0, equals);
    const std::u16string_view value = line.substr(equals + 1);
    bool ok = true;
    if (key == u"unit") ok = parseInt(value, read.unit) && (read.unit == 1 || read.unit == 2);
    else if (key == u"marginLeft") ok = parseDouble(value, read.marginLeft);
    else if (key == u"marginTop") ok = parseDouble(value, read.marginTop);
    else if (key == u"marginRight") ok = parseDouble(value, read.marginRight);
    else if (key == u"marginBottom") ok = parseDouble(value, read.marginBottom);
    else if (key == u"orientation") ok = parseInt(value, read.orientation) && (read.orientation == 0 || read.orientation == 1);
    else if (key == u"copies") ok = parseInt(value, read.copies) && read.copies >= 1 && read.copies <= 999;
    else if (key == u"printer") read.printerName = std::u16string(value);
    else if (key == u"header") {
      if (!headerSeen) read.header.clear();
      headerSeen = true;
      read.header.emplace_back(value);
    } else {
      ok = false;
    }
    if (!ok) return false;
  }
  options = std::move(read);
  return true;
}

std::u16string printerOptionsText(const PrinterOptions &options) {
  std::u16string text;
  appendLine(text, u"unit", numberText(options.unit));
  appendLine(text, u"marginLeft", numberText(options.marginLeft));
  appendLine(text, u"marginTop", numberText(options.marginTop));
  appendLine(text, u"marginRight", numberText(options.marginRight));
  appendLine(text, u"marginBottom", numberText(options.marginBottom));
  for (const std::u16string &line : options.header) appendLine(text, u"header", line);
  if (!options.printerName.empty()) appendLine(text, u"printer", options.printerName);
  appendLine(text, u"orientation", numberText(options.orientation));
  appendLine(text, u"copies", numberText(options.copies));
  return text;
}

std::u16string expandPageHeader(std::u16string_view line, int32_t page, int32_t pageCount, std::u16string_view title) {
  std::u16string text(line);
  replaceAll(text, u"[PagesCount]", numberText(pageCount));
  replaceAll(text, u"[Page]", numberText(page));
  replaceAll(text, u"[Title]", title);
  return text;
}

std::u16string readStoredPrinterOptions(RegistryAccess &registry) {
  StrStore text;
  const StrStore key = optionsKey();
  registry.openKey(key.view(), true);
  registry.readString(optionsValueName, text);
  registry.closeKeys();
  return std::u16string(text.view());
}

bool writeStoredPrinterOptions(RegistryAccess &registry, std::u16string_view text) {
  const StrStore key = optionsKey();
  registry.openKey(key.view(), true);
  const bool written = registry.writeStrStoreValue(optionsValueName, StrStore(std::u16string(text)), 0);
  registry.closeKeys();
  return written;
}

std::vector<std::u16string> wrapPrintLine(std::u16string_view line, size_t columns, size_t tabWidth) {
  if (columns == 0) columns = 1;
  if (tabWidth == 0) tabWidth = 1;
  std::u16string expanded;
  for (char16_t c : line) {
    if (c == u'\t') {
      expanded.append(tabWidth - expanded.size() % tabWidth, u' ');
    } else {
      expanded.push_back(c);
    }
  }
  std::vector<std::u16string> rows;
  std::u16string_view rest = expanded;
  while (rest.size() > columns) {
    size_t cut = columns;
    const size_t space = rest.substr(0, columns).rfind(u' ');
    if (space != std::u16string_view::npos && space + 1 > columns / 2) cut = space + 1;
    // A surrogate pair stays whole.
    if (cut < rest.size() && rest[cut] >= 0xDC00 && rest[cut] <= 0xDFFF && cut > 1) --cut;
    rows.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut);
  }
  rows.emplace_back(rest);
  return rows;
}

std::u16string printFileName(std::u16string_view title, std::u16string_view productName) {
  const std::u16string suffix = u" - " + std::u16string(productName);
  if (title.size() >= suffix.size() && title.substr(title.size() - suffix.size()) == suffix)
    title.remove_suffix(suffix.size());
  const size_t slash = title.rfind(u'/');
  if (slash != std::u16string_view::npos) title.remove_prefix(slash + 1);
  return std::u16string(title);
}
