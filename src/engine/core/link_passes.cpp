// The passes that only collect links: a text list of links (kind 15), the links detected in the lines of a text, a
// sitemap or a feed (kind 17 and the nsgmls step), and the links-or-spelling pass over the tokens of a markup
// document that is not validated (kinds 8 and 9). Lines and tokens are read as views; one scratch text is reused for
// every link handed to addLink.
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/file_store.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/core/core_ids.h"
#include "engine/core/document_checkers.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/run_messages.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "platform/text.h"

namespace {

std::u16string_view lineAt(const FileStore &document, uint64_t index) {
  const auto line = document.lines[index];
  return line && line->c_str() ? line->view() : std::u16string_view();
}

// The first lines that mark a document as a declared list of links or a text of links to detect.
constexpr std::u16string_view declaredLinkList = u"QNBJOBTYPELINKCHECKTEXTLIST";
constexpr std::u16string_view declaredRandomText[] = {u"BRDJOBTYPELINKCHECKTEXTRANDOM",
                                                      u"QNBJOBTYPELINKCHECKTEXTRANDOM"};

// The schemes a line of a link list may begin with.
constexpr std::u16string_view linkListSchemes[] = {u"http:", u"https:", u"mailto:", u"ftp:",
                                                   u"mms:",  u"rtsp:",  u"telnet:", u"gopher:"};

// Namespace addresses of the vocabularies a sitemap or a feed declares; they are not links of the document.
constexpr std::u16string_view sitemapNamespaces[] = {
    u"http://www.sitemaps.org/schemas/sitemap", u"http://www.w3.org/2001/XMLSchema",
    u"http://www.google.com/schemas/sitemap"};
constexpr std::u16string_view feedNamespaces[] = {u"http://www.w3.org/2005/Atom", u"http://purl.org/dc/elements/1.1",
                                                  u"http://purl.org/rss/1.0/modules", u"http://search.yahoo.com/mrss"};

template <size_t N> bool beginsWithOneOf(std::u16string_view text, const std::u16string_view (&prefixes)[N]) {
  for (std::u16string_view prefix : prefixes)
    if (beginsWordNoCase(text, prefix)) return true;
  return false;
}

// A unit that ends an address written in a text.
bool endsUrl(char16_t unit) {
  if (u16::isSpace(unit) || u16::isControl(unit)) return true;
  switch (unit) {
  case u'"': case u'\'': case u'<': case u'>': case u'`': case u'{': case u'}': case u'|': case u'\\': case u'^':
    return true;
  default: return false;
  }
}

// The next address in line from position on: an "http://" or "https://" (any case) up to the first unit that ends
// an address, without the punctuation that closes a sentence behind it. Empty at the end of the line; position
// moves past the address.
std::u16string_view nextUrl(std::u16string_view line, size_t &position) {
  while (position < line.size()) {
    const size_t at = position;
    const char16_t unit = line[at];
    if ((unit == u'h' || unit == u'H') &&
        (beginsWordNoCase(line.substr(at), u"http://") || beginsWordNoCase(line.substr(at), u"https://"))) {
      size_t end = at;
      while (end < line.size() && !endsUrl(line[end])) ++end;
      position = end;
      std::u16string_view url = line.substr(at, end - at);
      bool opened = url.find(u'(') != std::u16string_view::npos;
      while (!url.empty()) {
        const char16_t last = url.back();
        if (last == u'.' || last == u',' || last == u';' || last == u':' || last == u'!' || last == u'?' ||
            (last == u')' && !opened))
          url.remove_suffix(1);
        else
          break;
      }
      return url;
    }
    ++position;
  }
  return {};
}

// "1 link" or "2 links" appended to text.
void appendCount(StrStore &text, int64_t count, const char16_t *singular) {
  text.appendInt64(count).appendChar(u' ').appendText(singular);
  if (count != 1) text.appendChar(u's');
}

// White space before the text of a markup token.
bool isTagSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r'; }

std::u16string_view skipTagSpace(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && isTagSpace(text[i])) ++i;
  return text.substr(i);
}

bool isAsciiLetter(char16_t unit) { return (unit | 0x20) >= u'a' && (unit | 0x20) <= u'z'; }

// The raw-text elements whose content the links-or-spelling pass does not spell-check.
enum class RawText { none, style, script };

std::u16string_view rawTextName(RawText element) {
  return element == RawText::style ? u"style" : element == RawText::script ? u"script" : u"";
}

// Whether the markup token text (trimmed) ends the open raw-text element: "/", optional white space and the
// element's name (any case), not followed by a further letter.
bool endsRawText(std::u16string_view text, RawText open) {
  if (open == RawText::none || text.empty() || text[0] != u'/') return false;
  const std::u16string_view name = rawTextName(open);
  const std::u16string_view rest = skipTagSpace(text.substr(1));
  return beginsWordNoCase(rest, name) && (rest.size() == name.size() || !isAsciiLetter(rest[name.size()]));
}

} // namespace

int32_t ValEngine::go_LinkOrSpellCheckHTMLAux(int32_t mode) {
  try {
    try {
      const bool spelling = (mode & 2) != 0;
      const DocumentCheckers &checkers = documentCheckers();
      MarkupChecker &markup = *checkers.markup;
      // The current token's text keeps the blocks of its locations from token to token, so nothing is reserved
      // up front.
      checkers.styleSheets->attachStructure(*this);
      markup.restartScanner(*this);
      RawText open = RawText::none;
      bool styleSheetsRead = false;
      while (!limitReachedOrAborted()) {
        if (!markup.getNextToken(*this)) break;
        if (run.result && run.result->errors.hasError()) {
          errors = run.result->errors;
          return -2;
        }
        const MarkupChecker::TokenView token = markup.currentToken(*this);
        if (token.kind == MarkupChecker::TokenView::Kind::text || token.kind == MarkupChecker::TokenView::Kind::cdata) {
          if (spelling && open == RawText::none) markup.spellCheckText(*this, *token.text, SpellText::plain);
          // A links-only pass reads a style element's sheet for its links (@import, url()), as a validation does.
          if (!spelling && open == RawText::style && token.located) {
            checkers.styleSheets->parseStyleElement(*this, *token.located, 0);
            styleSheetsRead = true;
          }
          continue;
        }
        std::u16string_view text = skipTagSpace(token.text->view());
        if (token.kind == MarkupChecker::TokenView::Kind::markup) {
          size_t letters = 0;
          while (letters < text.size() && isAsciiLetter(text[letters])) ++letters;
          const std::u16string_view name = text.substr(0, letters);
          if (NoCaseWordEqual()(name, u"style")) open = RawText::style;
          else if (NoCaseWordEqual()(name, u"script")) open = RawText::script;
          else if (endsRawText(text, open)) open = RawText::none;
        }
        if (!httpHeadersGiven) {
          markup.collapseServerCode(*this);
          text = skipTagSpace(token.text->view()); // the token's text is replaced
        }
        if (text.empty()) continue;
        switch (text[0]) {
        case u'!':
          if (spelling) markup.spellCheckText(*this, *token.text, SpellText::htmlComment);
          break;
        case u'%': case u'/': case u'?': break;
        default:
          if (!text.starts_with(u"##")) markup.recordAttributeLinks(*this);
          break;
        }
      }
      if (spelling) markup.spellingSummaryMessages(*this);
      if (styleSheetsRead && !limitReachedOrAborted()) checkers.styleSheets->checkCollectedDeclarations(*this);
      return 0;
    } catch (const std::exception &caught) {
      rethrowWrapped(u"2011041121: ", caught);
    }
  } catch (const std::exception &caught) {
    // The inner handler made every failure an Exception, whose what() is its message.
    StrStore text(u"go_LinkOrSpellCheckHTMLAux() failed: ");
    text.appendUnicodeString(u16::fromUtf8(caught.what()));
    errors.setError(coreids::errLinkOrSpellPass, text);
    return -4;
  }
}

void ValEngine::go_LinkList() {
  FileStore &document = run.job->document;
  int64_t added = 0, notAdded = 0, prepended = 0;
  bool declared = false;
  StrStore linkText;
  LinkArgs link;
  link.text = &linkText;
  link.typeText.setString(u"LINK LIST");
  for (uint64_t i = 0; i < document.lines.inarray; ++i) {
    const auto stored = document.lines[i];
    if (!stored || !stored->c_str()) continue;
    const std::u16string_view line = stored->view();
    if (i == 0 && line == declaredLinkList) {
      declared = true;
      continue;
    }
    bool mailto = false;
    if (beginsWithOneOf(line, linkListSchemes)) {
      linkText.setStringAndStringLength(line.data(), static_cast<int64_t>(line.size()));
    } else if (line.find(u'@') != std::u16string_view::npos && line.find(u'.') != std::u16string_view::npos) {
      linkText.setString(u"mailto:");
      linkText.append(line.data(), static_cast<int64_t>(line.size()));
      mailto = true;
    } else if (declared) {
      linkText.setStringAndStringLength(line.data(), static_cast<int64_t>(line.size()));
    } else {
      ++notAdded;
      continue;
    }
    if (addLink(link) == 0) {
      ++added;
      if (mailto) ++prepended;
    } else {
      ++notAdded;
    }
  }
  StrStore links, lines, mailto;
  appendCount(links, added, u"link");
  appendCount(lines, notAdded, u"line");
  if (prepended > 0) {
    StrStore counted;
    appendCount(counted, prepended, u"line");
    appendMessageText(mailtoSentence, {counted.view()}, mailto);
  }
  reportEntry(*this, runMessage(RunMessage::linkListSummary), nullptr, {links.view(), lines.view(), mailto.view()});
  // Built-in check program 64 runs here once the built-in checks exist.
}

void ValEngine::go_DetectableLinks(int32_t feedKind) {
  try {
    const char16_t *comment = u"link in text";
    switch (feedKind) {
    case 1: comment = u"link in sitemap"; break;
    case 2: comment = u"link in RSS"; break;
    case 4: comment = u"link in sitemap index"; break;
    case 8: comment = u"link in Atom feed"; break;
    default: break;
    }
    const bool sitemap = feedKind == 1 || feedKind == 4;
    const bool feed = feedKind == 2 || feedKind == 8;
    FileStore &document = run.job->document;
    int64_t detected = 0;
    StrStore linkText;
    LinkArgs link;
    link.text = &linkText;
    link.typeText.setString(comment);
    for (uint64_t i = 0; i < document.lines.inarray; ++i) {
      const std::u16string_view line = lineAt(document, i);
      if (i == 0 && (line == declaredRandomText[0] || line == declaredRandomText[1])) continue;
      if (line.size() < 4) continue;
      size_t position = 0;
      for (std::u16string_view url = nextUrl(line, position); !url.empty(); url = nextUrl(line, position)) {
        linkText.setStringAndStringLength(url.data(), static_cast<int64_t>(url.size()));
        if (feedKind != 0) linkText.decodeEntities(0x20);
        const std::u16string_view text = linkText.view();
        if (NoCaseWordEqual()(text, u"http://") || NoCaseWordEqual()(text, u"https://")) continue;
        if (text.starts_with(u"http:")) {
          if (sitemap && beginsWithOneOf(text, sitemapNamespaces)) continue;
          if (feed && beginsWithOneOf(text, feedNamespaces)) continue;
        }
        if (addLink(link) == 0) ++detected;
      }
    }
    StrStore links;
    appendCount(links, detected, u"link");
    reportEntry(*this, runMessage(RunMessage::detectableLinks), nullptr, {links.view()});
    // Built-in check program 64 runs here once the built-in checks exist.
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2023092900: ", caught);
  }
}
