// HiddenElementIndex: which elements the document's own attributes and simple style rules hide.
#include "engine/checks/hidden_elements.h"

#include <cstdio>

#include "base/file_url.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/url_record.h"
#include "engine/api/job_class.h"
#include "engine/checks/checks_run.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "platform/fs_probe.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;
using Says = HiddenElementIndex::Says;

View trimmed(View text) {
  while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

char16_t lowerAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit; }

std::u16string loweredAscii(View text) {
  std::u16string out(text);
  for (char16_t &unit : out) unit = lowerAscii(unit);
  return out;
}

bool isNameUnit(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9') ||
         unit == u'-' || unit == u'_' || unit >= 0x80;
}

// The end of the quoted string that begins at at (the unit after its closing quote, or the end).
size_t stringEnd(View text, size_t at) {
  const char16_t quote = text[at];
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == u'\\')
      ++i;
    else if (text[i] == quote)
      return i + 1;
  }
  return text.size();
}

// The text without its comments.
std::u16string withoutComments(View text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == u'"' || text[i] == u'\'') {
      const size_t end = stringEnd(text, i);
      out.append(text.substr(i, end - i));
      i = end;
    } else if (text[i] == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
      const size_t end = text.find(u"*/", i + 2);
      i = end == View::npos ? text.size() : end + 2;
      out.push_back(u' ');
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

// The first of stops at or after at, outside strings, parentheses and blocks; the end when none.
size_t findOutside(View text, size_t at, View stops) {
  int depth = 0;
  for (size_t i = at; i < text.size();) {
    const char16_t unit = text[i];
    if (unit == u'"' || unit == u'\'') {
      i = stringEnd(text, i);
      continue;
    }
    if (unit == u'\\') {
      i += 2;
      continue;
    }
    if (depth == 0 && stops.find(unit) != View::npos) return i;
    if (unit == u'(' || unit == u'[' || unit == u'{')
      ++depth;
    else if ((unit == u')' || unit == u']' || unit == u'}') && depth > 0)
      --depth;
    ++i;
  }
  return text.size();
}

// The end of the block whose "{" is at open: the unit after its "}", or the end.
size_t blockEnd(View text, size_t open) {
  const size_t close = findOutside(text, open + 1, u"}");
  return close < text.size() ? close + 1 : close;
}

View withoutImportant(View value) {
  value = trimmed(value);
  const size_t bang = value.rfind(u'!');
  if (bang != View::npos && markup::equalsNoCase(trimmed(value.substr(bang + 1)), u"important"))
    value = trimmed(value.substr(0, bang));
  return value;
}

// Whether the style (or link) element applies on the screen: no media, or all or screen; a type of CSS or none.
bool styleApplies(const KZNodeClass &style) {
  if (NodeAttribute *media = style.findAttributeNoCase(u"media", 0)) {
    const View value = trimmed(media->valueView());
    if (!value.empty() && !markup::equalsNoCase(value, u"all") && !markup::equalsNoCase(value, u"screen")) return false;
  }
  if (NodeAttribute *type = style.findAttributeNoCase(u"type", 0)) {
    const View value = trimmed(type->valueView());
    if (!value.empty() && !markup::equalsNoCase(value, u"text/css")) return false;
  }
  return true;
}

View attributeValue(const KZNodeClass &element, const char16_t *name) {
  NodeAttribute *entry = element.findAttributeNoCase(name, 0);
  return entry ? entry->valueView() : View();
}

// Calls visit for each token of a space-separated list.
template <class Visit> void forEachToken(View list, Visit &&visit) {
  size_t at = 0;
  while (at < list.size()) {
    while (at < list.size() && u16::isHtmlSpace(list[at])) ++at;
    size_t end = at;
    while (end < list.size() && !u16::isHtmlSpace(list[end])) ++end;
    if (end > at) visit(list.substr(at, end - at));
    at = end;
  }
}

// Whether the rel value names the stylesheet link type (and not alternate: an alternate sheet is not applied).
bool linksStyleSheet(View rel) {
  bool sheet = false, alternate = false;
  forEachToken(rel, [&](View type) {
    sheet = sheet || markup::equalsNoCase(type, u"stylesheet");
    alternate = alternate || markup::equalsNoCase(type, u"alternate");
  });
  return sheet && !alternate;
}

// The local path of a linked sheet: href, a relative address without scheme, host or path from the root, resolved
// against the document's file address; empty when it is not one.
std::u16string localSheetPath(ValEngine &engine, View href) {
  href = trimmed(href);
  if (href.empty() || href.front() == u'/' || href.front() == u'\\' || href.front() == u'#') return {};
  for (const char16_t unit : href) {
    if (unit == u':' || unit == u'\\') return {}; // a scheme (or a drive), or a Windows path
    if (unit == u'/' || unit == u'?' || unit == u'#') break;
  }
  JobClass *job = engine.run.job;
  if (!job) return {};
  const UrlRecord &base = job->getSourceUrlRecord();
  if (base.flags & UrlRecord::failedFlag) return {};
  UrlRecord url;
  const StrStore written(href.size(), href);
  if (!url.parse(written.c_str(), &base)) return {};
  StrStore address;
  url.serialize(address, 3, nullptr);
  // The document's host is the sheet's: only an address of this machine's files is read.
  if (!address.view().starts_with(u"file:///")) return {};
  std::u16string path;
  if (!pathFromFileUrl(address.view(), path)) return {};
  return path;
}

} // namespace

HiddenElementIndex::Declarations HiddenElementIndex::readDeclarations(View block) {
  Declarations says;
  size_t at = 0;
  while (at < block.size()) {
    const size_t end = findOutside(block, at, u";");
    const View declaration = block.substr(at, end - at);
    at = end + 1;
    const size_t colon = declaration.find(u':');
    if (colon == View::npos) continue;
    const View name = trimmed(declaration.substr(0, colon));
    const View value = withoutImportant(declaration.substr(colon + 1));
    if (value.empty()) continue;
    if (markup::equalsNoCase(name, u"display")) {
      says.display = markup::equalsNoCase(value, u"none") ? Says::hides : Says::shows;
    } else if (markup::equalsNoCase(name, u"visibility")) {
      if (markup::equalsNoCase(value, u"hidden") || markup::equalsNoCase(value, u"collapse"))
        says.visibility = Says::hides;
      else if (markup::equalsNoCase(value, u"visible"))
        says.visibility = Says::shows;
    }
  }
  return says;
}

void HiddenElementIndex::readSheet(View text) {
  const std::u16string sheet = withoutComments(text);
  const View units(sheet);
  size_t at = 0;
  while (at < units.size()) {
    while (at < units.size() && (u16::isHtmlSpace(units[at]) || units[at] == u'}' || units[at] == u';')) ++at;
    if (at >= units.size()) break;
    const size_t stop = findOutside(units, at, units[at] == u'@' ? View(u"{;") : View(u"{"));
    if (stop >= units.size()) break;
    if (units[stop] == u';') { // an at-rule statement (@import, @charset)
      at = stop + 1;
      continue;
    }
    const size_t end = blockEnd(units, stop);
    if (units[at] != u'@') { // the rules of at-rule blocks (media, supports, layers) are left out
      const size_t close = end > stop + 1 && end <= units.size() && units[end - 1] == u'}' ? end - 1 : end;
      const View block = units.substr(stop + 1, close - stop - 1);
      // Declarations of nested rules are not the rule's own: only the text before a nested block is read.
      const Declarations says = readDeclarations(block.substr(0, findOutside(block, 0, u"{")));
      if (says.display != Says::nothing || says.visibility != Says::nothing) {
        const View selectors = units.substr(at, stop - at);
        size_t from = 0;
        while (from <= selectors.size()) {
          const size_t comma = findOutside(selectors, from, u",");
          addSelector(selectors.substr(from, comma - from), says);
          from = comma + 1;
        }
      }
    }
    at = end;
  }
}

void HiddenElementIndex::addSelector(View selector, const Declarations &says) {
  selector = trimmed(selector);
  if (selector.empty()) return;
  Rule rule;
  size_t at = 0;
  if (selector[0] == u'*') {
    at = 1;
  } else if (isNameUnit(selector[0]) && !(selector[0] >= u'0' && selector[0] <= u'9')) {
    while (at < selector.size() && isNameUnit(selector[at])) ++at;
    rule.type = loweredAscii(selector.substr(0, at));
    rule.specificity += 1;
  }
  while (at < selector.size()) {
    const char16_t kind = selector[at];
    if (kind != u'.' && kind != u'#') return; // a combinator, pseudo-class, attribute selector or escape
    size_t end = at + 1;
    while (end < selector.size() && isNameUnit(selector[end])) ++end;
    if (end == at + 1) return;
    std::u16string name(selector.substr(at + 1, end - at - 1));
    if (kind == u'.')
      rule.classes.push_back(std::move(name)), rule.specificity += 0x100;
    else
      rule.ids.push_back(std::move(name)), rule.specificity += 0x10000;
    at = end;
  }
  rule.order = static_cast<uint32_t>(rules_.size() + 1);
  rule.says = says;
  const auto index = static_cast<uint32_t>(rules_.size());
  if (!rule.ids.empty())
    byKey_[u"#" + rule.ids.front()].push_back(index);
  else if (!rule.classes.empty())
    byKey_[u"." + rule.classes.front()].push_back(index);
  else if (!rule.type.empty())
    byKey_[rule.type].push_back(index);
  else
    anyElement_.push_back(index);
  rules_.push_back(std::move(rule));
}

void HiddenElementIndex::readStyleElement(const KZNodeClass &style) {
  if (!styleApplies(style)) return;
  StrStoreEx text;
  KZNodeClass::getTextContent(&style, &text, 1, nullptr);
  readSheet(text.view());
}

void HiddenElementIndex::readLinkedSheet(ValEngine &engine, const KZNodeClass &link) {
  // A disabled sheet (one a page's script may switch to) is not applied.
  if (linkedSheetsRead_ >= linkedSheetCount || !linksStyleSheet(attributeValue(link, u"rel")) ||
      link.findAttributeNoCase(u"disabled", 0) || !styleApplies(link))
    return;
  const std::u16string path = localSheetPath(engine, attributeValue(link, u"href"));
  if (path.empty()) return;
  std::FILE *file = fs::openRegularFile(path);
  if (!file) return;
  ++linkedSheetsRead_;
  std::string bytes;
  char chunk[16384];
  for (size_t n; bytes.size() <= linkedSheetLimit && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    bytes.append(chunk, n);
  std::fclose(file);
  if (bytes.size() > linkedSheetLimit) return; // too large to be read whole: none of it is read
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  readSheet(u16::fromUtf8(bytes));
}

void HiddenElementIndex::readOn(ValEngine &engine, const StructureStore &tree) {
  if (tree_ != &tree || tree.generation() != generation_)
    *this = HiddenElementIndex(), tree_ = &tree, generation_ = tree.generation();
  // The tree is walked on only when a style or link element was made since the last walk (the store knows the last
  // one of each name, by the name's number, which stays once the name is met): most questions cost two reads.
  if (styleNumber_ < 0) styleNumber_ = tree.nameNumber(u"style");
  if (linkNumber_ < 0) linkNumber_ = tree.nameNumber(u"link");
  const KZNodeClass *lastStyle = tree.lastElementOf(styleNumber_);
  const KZNodeClass *lastLink = tree.lastElementOf(linkNumber_);
  // (A style element still open, whose text is not read yet, is read when a question comes after it.)
  if ((lastStyle == lastStyleRead_ && lastLink == lastLinkRead_) || (lastStyle && lastStyle == tree.currentNode))
    return;
  lastStyleRead_ = lastStyle;
  lastLinkRead_ = lastLink;
  KZNodeClass *next = last_ ? nextElement(tree, last_) : tree.getNextChild(0, 1);
  while (next) {
    const View name = next->elementNameView();
    if (markup::equalsNoCase(name, u"style"))
      readStyleElement(*next);
    else if (markup::equalsNoCase(name, u"link"))
      readLinkedSheet(engine, *next);
    last_ = next;
    next = nextElement(tree, next);
  }
}

bool HiddenElementIndex::matches(const Rule &rule, const KZNodeClass &element, View classes) const {
  if (!rule.type.empty() && !markup::equalsNoCase(element.elementNameView(), rule.type)) return false;
  if (!rule.ids.empty()) {
    const View id = attributeValue(element, u"id");
    for (const std::u16string &wanted : rule.ids)
      if (id != wanted) return false;
  }
  for (const std::u16string &wanted : rule.classes) {
    bool found = false;
    forEachToken(classes, [&](View token) { found = found || token == wanted; });
    if (!found) return false;
  }
  return true;
}

void HiddenElementIndex::consider(const Rule &rule, Winner &display, Winner &visibility) const {
  const auto take = [&](Winner &winner, Says says) {
    if (says == Says::nothing) return;
    if (winner.says == Says::nothing || rule.specificity > winner.specificity ||
        (rule.specificity == winner.specificity && rule.order > winner.order))
      winner = {rule.specificity, rule.order, says};
  };
  take(display, rule.says.display);
  take(visibility, rule.says.visibility);
}

HiddenElementIndex::Declarations HiddenElementIndex::decide(const KZNodeClass &element) {
  Declarations decided;
  if (element.findAttributeNoCase(u"hidden", 0) ||
      markup::equalsNoCase(trimmed(attributeValue(element, u"aria-hidden")), u"true")) {
    decided.display = Says::hides;
    return decided;
  }
  const View classes = attributeValue(element, u"class");
  decided = applyRules(element, classes);
  if (classes.empty()) {
    if (const auto kept = byStartTagClasses_.find(&element); kept != byStartTagClasses_.end()) {
      if (kept->second.display != Says::nothing) decided.display = kept->second.display;
      if (kept->second.visibility != Says::nothing) decided.visibility = kept->second.visibility;
    }
  }
  if (NodeAttribute *style = element.findAttributeNoCase(u"style", 0)) {
    const Declarations own = readDeclarations(style->valueView());
    if (own.display != Says::nothing) decided.display = own.display;
    if (own.visibility != Says::nothing) decided.visibility = own.visibility;
  }
  return decided;
}

HiddenElementIndex::Declarations HiddenElementIndex::applyRules(const KZNodeClass &element, View classes) {
  Declarations decided;
  if (rules_.empty()) return decided;
  Winner display, visibility;
  const auto lookUp = [&] { // the rules kept under key_
    const auto found = byKey_.find(key_);
    if (found == byKey_.end()) return;
    for (uint32_t index : found->second)
      if (matches(rules_[index], element, classes)) consider(rules_[index], display, visibility);
  };
  if (const View id = attributeValue(element, u"id"); !id.empty()) key_.assign(u"#").append(id), lookUp();
  forEachToken(classes, [&](View name) { key_.assign(u".").append(name), lookUp(); });
  key_ = loweredAscii(element.elementNameView());
  lookUp();
  for (uint32_t index : anyElement_) consider(rules_[index], display, visibility);
  decided.display = display.says;
  decided.visibility = visibility.says;
  return decided;
}

void HiddenElementIndex::noteClasses(ValEngine &engine, const StructureStore &tree, const KZNodeClass &element,
                                     View classes) {
  readOn(engine, tree);
  if (rules_.empty()) return;
  const Declarations says = applyRules(element, classes);
  if (says.display != Says::nothing || says.visibility != Says::nothing) byStartTagClasses_[&element] = says;
}

bool HiddenElementIndex::hides(ValEngine &engine, const StructureStore &tree, const KZNodeClass &element) {
  readOn(engine, tree);
  Says visibility = Says::nothing; // the nearest element that says anything of it decides (it is inherited)
  for (const KZNodeClass *node = &element; node && node->isElement; node = node->parent) {
    const Declarations decided = decide(*node);
    if (decided.display == Says::hides) return true;
    if (visibility == Says::nothing) visibility = decided.visibility;
  }
  return visibility == Says::hides;
}

} // namespace checks
