#pragma once
// Document-kind sniffing: when a job does not say what kind of document it holds, the first lines tell whether it
// is markup (with or without an HTML5 doctype), XML (and behind the declaration a sitemap, sitemap index, RSS
// channel or Atom feed), a style sheet, JavaScript, JSON or a plain list of links. Also the small tables of document
// kinds, file extensions and media types. The FileStore members that answer single questions (classifyDocument,
// isLinkList, ...) are declared in base/file_store.h.
#include <cstdint>

class FileStore;
class StrStore;

// The engine's document-kind numbers named here.
namespace documentKinds {
inline constexpr int32_t html = 1;
inline constexpr int32_t linkList = 8;
inline constexpr int32_t styleSheet = 11;
inline constexpr int32_t javaScript = 13;
inline constexpr int32_t xml = 22;
inline constexpr int32_t json = 38;
inline constexpr int32_t text = 39;
inline constexpr int32_t csv = 40;
inline constexpr int32_t svg = 41;
inline constexpr int32_t jsonLines = 42;
inline constexpr int32_t ndjson = 43;
} // namespace documentKinds

// One scan over the lines of a FileStore, made on the stack; sniff leaves its findings in flags.
class DocumentKindSniffer {
public:
  // Bits of flags.
  static constexpr int32_t json = 0x1;          // a '{' whose next unit that is not white space is a double quote
  static constexpr int32_t scanned = 0x2;       // set at the start of every scan
  static constexpr int32_t styleSheet = 0x4;    // an at-rule, "/*", or a '{' followed by anything but a double quote
  static constexpr int32_t javaScript = 0x8;    // a script marker, or "//" in a document that is not a link list
  static constexpr int32_t markup = 0x10;       // "<!doctype" or "<html" (ignoring case)
  static constexpr int32_t html5Doctype = 0x20; // "<!doctype html" (ignoring case), always with markup
  static constexpr int32_t linkList = 0x40;     // "//" in a document that FileStore::isLinkList accepts
  static constexpr int32_t sitemap = 0x80;      // urlset root with the Sitemaps namespace
  static constexpr int32_t xmlDeclaration = 0x100; // "<?xml " (ignoring case)
  static constexpr int32_t rss = 0x200;            // a channel element after an rss root
  static constexpr int32_t sitemapIndex = 0x400;   // sitemapindex root with the Sitemaps namespace
  static constexpr int32_t atomFeed = 0x800;       // feed root with the Atom namespace

  // Bits of rootsSeen.
  static constexpr int32_t rootUrlset = 1;
  static constexpr int32_t rootRss = 2;
  static constexpr int32_t rootSitemapIndex = 4;
  static constexpr int32_t rootFeed = 8;

  const char16_t *cursor = nullptr; // the unit being looked at
  const FileStore *lines = nullptr; // the FileStore scanned
  uint64_t lineIndex = 0;           // index of the line being scanned
  uint64_t lineCount = 0;           // number of lines
  int32_t flags = 0;                // the findings (the bits above)
  int32_t rootsSeen = 0;            // the XML roots met (rootUrlset ...)
  bool decided = false;             // the line scanned last came to a decision

  // A sniffer over store, which must outlive it.
  explicit DocumentKindSniffer(const FileStore &store) : lines(&store) {}

  // Scans the lines until one decides what the document is (the first line that is not white space only and
  // holds markup, an at-rule, a comment opener, a '{' or a script marker); then, behind an XML declaration, looks
  // for a sitemap, sitemap index, RSS or Atom root in the first 10 lines (at most about 4 KB). Leaves the result in
  // flags.
  void sniff();

private:
  // Scans the line at cursor; clears decided when the line ends without a decision. True for a style sheet.
  bool scanLine();
  // Looks for an XML root and its namespace in the line at cursor; sets decided when one decides.
  void scanXmlRoot();
};

// True when the sniffer finds a style sheet in store.
bool looksLikeStyleSheet(const FileStore &store);
// True when the sniffer finds a sitemap (urlset with the Sitemaps namespace behind an XML declaration) in store.
bool looksLikeSitemap(const FileStore &store);
// Bits of fileLooksLikeHtml's flags.
namespace sniffedflag {
inline constexpr int32_t binary = 0x1; // the file holds binary data
} // namespace sniffedflag
// Loads the file at path into a temporary FileStore (the code page detected, at most the first 2048 bytes,
// binary data refused). Binary data sets bit 0 of *flags (when given) and gives false; otherwise true when some line
// holds "<!doctype" or "<html" (ignoring case).
bool fileLooksLikeHtml(const char16_t *path, int32_t *flags);
// The file extension of a document kind: "html", "css", "js", "xml", "json", "txt", "csv", "svg", "jsonl" or
// "ndjson" for the kinds 1, 11, 13, 22, 38, 39, 40, 41, 42 and 43; null for any other.
const char16_t *documentKindExtension(int32_t kind);
// 10 for an empty extension; 1 for an extension of markup pages (htm, html, shtml, php, jsp, ... ignoring case);
// -1 for any other.
int32_t classifyHtmlExtension(const StrStore &extension);
// 1 when the media type begins with "text/html" (ignoring case), else -1.
int32_t isTextHtmlMediaType(const StrStore &mediaType);
