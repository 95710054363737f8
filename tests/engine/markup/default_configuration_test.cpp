// Whole documents checked with the default configuration, as a user's first run checks them: correct documents give
// no error and no warning (a false report is the worst fault a checker can have), and the commonest faults of hand
// written pages are found at their place.
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "cfg_source.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// One document that must pass without complaint. The name appears in the trace of a failure, so
// that the case can be found among the others of its table.
struct CleanCase {
  const char *name;
  const char16_t *document;
};

// The fixture for whole documents. Each test starts with the default configuration loaded by
// SetUp; a test about recorded links replaces it through useConfigurationListingLinks(). Most
// tests then send a document through check() and keep the errors and warnings with problems().
class DefaultConfiguration : public markuptest::MarkupCheck {
protected:
  // With no dump, each link's address and type.
  void useConfigurationListingLinks(const char *dump = nullptr);

  // A page whose body (beginning in line 2) is body.
  static std::u16string page(std::u16string_view body) {
    return u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>" + std::u16string(body) +
           u"</body></html>";
  }

  // Each document gives no error and no warning.
  void expectNoProblems(std::span<const CleanCase> cases) {
    // EXPECT and not ASSERT, so that one failing document does not hide the results of those after
    // it.
    for (const CleanCase &c : cases) {
      SCOPED_TRACE(c.name);
      const std::vector<Msg> found = problems(check(c.document));
      EXPECT_TRUE(found.empty()) << markuptest::describe(found);
    }
  }

  void SetUp() override {
    // The base set-up has to come before the configuration is loaded into what it prepares.
    MarkupCheck::SetUp();
    useDefaultConfiguration();
  }

  // The errors and warnings of messages.
  static std::vector<Msg> problems(const std::vector<Msg> &messages) {
    // Type 1 is an error and type 2 a warning; notes (type 4) and other messages are left out. The
    // order of the messages is kept, which the comparison of XHTML documents with and without a
    // declaration relies on when it pairs them by index.
    std::vector<Msg> out;
    for (const Msg &m : messages)
      if (m.type == 1 || m.type == 2) out.push_back(m);
    return out;
  }
};


// The cases go from plain pages to looser but correct syntax: end tags left out, upper-case names,
// unquoted values, no html or body start tag. A problem reported in one of them is a false report
// of the checker or the configuration.
TEST_F(DefaultConfiguration, CorrectDocumentsGiveNoErrorAndNoWarning) {
  const CleanCase cases[] = {
      {"small page",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>A page</title>\n"
       u"<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n<h1>Heading</h1>\n"
       u"<p>Some <em>text</em> with a <a href=\"other.html\">link to another page</a> &amp; a reference.</p>\n"
       u"<img src=\"a.png\" alt=\"A picture\" width=\"10\" height=\"10\">\n</body>\n</html>"},
      {"optional end tags left out",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Lists</title></head>\n<body>\n"
       u"<ul>\n<li>one\n<li>two\n</ul>\n<p>first\n<p>second\n"
       u"<table>\n<tr><td>a<td>b\n<tr><td>c<td>d\n</table>\n<dl><dt>term<dd>definition</dl>\n</body>\n</html>"},
      {"void elements and boolean attributes",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Form</title></head>\n<body>\n"
       u"<form action=\"/send\" method=\"post\">\n<label for=\"n\">Name</label>\n"
       u"<input id=\"n\" name=\"n\" type=\"text\" required>\n<br>\n<select name=\"s\"><option selected>x</option>"
       u"<option>y</option></select>\n<textarea name=\"t\">a < b</textarea>\n<button type=\"submit\">Send</button>\n"
       u"</form>\n<hr>\n</body>\n</html>"},
      {"script and style",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Code</title>\n<style>p > a { color: red; }</style>\n"
       u"<script>if (a < b && c > d) { document.title = \"<p>\"; }</script>\n</head>\n"
       u"<body><p>x <a href=\"b.html\">the b page</a></p></body>\n</html>"},
      {"character references",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>References</title></head>\n<body>\n"
       u"<p>&copy; 2026 &mdash; &#169; &#xA9; &lt;tag&gt; &quot;q&quot; &nbsp;</p>\n</body>\n</html>"},
      {"comments",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Comments</title></head>\n<body>\n"
       u"<!-- a comment -->\n<p>text</p>\n<!-- another\n   on two lines -->\n</body>\n</html>"},
      {"table sections",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Table</title></head>\n<body>\n<table>\n"
       u"<caption>Sales</caption>\n<colgroup><col span=\"2\"></colgroup>\n"
       u"<thead><tr><th scope=\"col\">Year</th><th scope=\"col\">Sum</th></tr></thead>\n"
       u"<tbody><tr><td>2025</td><td>10</td></tr></tbody>\n"
       u"<tfoot><tr><td colspan=\"2\">Total</td></tr></tfoot>\n</table>\n</body>\n</html>"},
      {"nested and definition lists",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Lists</title></head>\n<body>\n"
       u"<ul>\n<li>one\n<ul><li>one.one</li><li>one.two</li></ul>\n</li>\n<li>two</li>\n</ul>\n"
       u"<ol start=\"3\" reversed><li value=\"3\">three</li></ol>\n"
       u"<dl>\n<div><dt>term</dt>\n<dd>meaning</dd></div>\n<div><dt>other</dt><dd>too</dd></div>\n</dl>\n</body>\n</html>"},
      {"figure, picture, video and details",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Media</title></head>\n<body>\n"
       u"<figure>\n<picture>\n<source srcset=\"a.avif\" type=\"image/avif\">\n"
       u"<img src=\"a.jpg\" alt=\"A sleeping cat\" srcset=\"a-2x.jpg 2x\">\n</picture>\n"
       u"<figcaption>A cat</figcaption>\n</figure>\n"
       u"<img src=\"b.jpg\" alt=\"A barn at dusk\" srcset=\"b-400.jpg 400w, b-800.jpg 800w\" "
       u"sizes=\"(max-width: 600px) 400px, 800px\" loading=\"lazy\" decoding=\"async\">\n"
       u"<video controls width=\"320\" poster=\"p.jpg\">\n<source src=\"v.webm\" type=\"video/webm\">\n"
       u"<track kind=\"captions\" src=\"v.vtt\" srclang=\"en\" label=\"English\" default>\n</video>\n"
       u"<details open>\n<summary>More</summary>\n<p>Hidden text</p>\n</details>\n</body>\n</html>"},
      {"form controls",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Form</title></head>\n<body>\n"
       u"<form action=\"/order\" method=\"get\">\n<fieldset>\n<legend>Order</legend>\n"
       u"<label for=\"c\">Shade</label>\n<select id=\"c\" name=\"c\">\n"
       u"<optgroup label=\"Warm\"><option value=\"r\">Red</option><option value=\"o\" disabled>Orange</option>"
       u"</optgroup>\n</select>\n"
       u"<label>City <input name=\"city\" list=\"cities\" autocomplete=\"off\"></label>\n"
       u"<datalist id=\"cities\"><option value=\"Oslo\"><option value=\"Rome\"></datalist>\n"
       u"<label><input type=\"checkbox\" name=\"gift\" checked> Gift</label>\n"
       u"<input type=\"number\" name=\"count\" min=\"1\" max=\"9\" step=\"1\" value=\"2\">\n"
       u"<input type=\"email\" name=\"mail\" placeholder=\"you@example.com\" disabled>\n"
       u"</fieldset>\n<button type=\"submit\">Order</button>\n</form>\n</body>\n</html>"},
      {"embedded content",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Embedded</title></head>\n<body>\n"
       u"<iframe src=\"map.html\" title=\"Map\" width=\"300\" height=\"200\" loading=\"lazy\"></iframe>\n"
       u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" "
       u"aria-hidden=\"true\">"
       u"<path d=\"M2 2 L22 22\" stroke=\"black\" fill=\"none\"/></svg>\n"
       u"<p>The sum <math><mi>x</mi><mo>+</mo><mn>1</mn></math> grows.</p>\n</body>\n</html>"},
      {"head links, meta and scripts",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
       u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       u"<meta name=\"description\" content=\"A page\">\n<title>Head</title>\n"
       u"<link rel=\"icon\" href=\"/favicon.ico\" sizes=\"any\">\n"
       u"<link rel=\"preload\" href=\"font.woff2\" as=\"font\" type=\"font/woff2\" crossorigin>\n"
       u"<script type=\"module\" src=\"main.js\"></script>\n<script src=\"old.js\" defer></script>\n"
       u"</head>\n<body>\n<template id=\"row\"><tr><td>cell</td></tr></template>\n"
       u"<noscript><p>Scripts are off.</p></noscript>\n</body>\n</html>"},
      {"sections and custom data",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Sections</title></head>\n<body>\n"
       u"<header><nav aria-label=\"Main\"><ul><li><a href=\"/\" aria-current=\"page\">Home</a></li></ul></nav>"
       u"</header>\n<main>\n<article data-id=\"7\" data-kind=\"news\">\n<section>\n<h2>Part</h2>\n"
       u"<blockquote cite=\"https://example.com/q\"><p>Quoted.</p></blockquote>\n</section>\n</article>\n"
       u"<aside role=\"note\"><p hidden>Aside</p></aside>\n</main>\n"
       u"<footer><p>Foot</p></footer>\n<my-widget data-size=\"2\">custom</my-widget>\n</body>\n</html>"},
      {"inline elements and breaks",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Inline</title></head>\n<body>\n"
       u"<p><a href=\"page.html?a=1&amp;b=2\">page two</a> <a href=\"f.zip\" download>file</a> <span class=\"x y\">span</span> "
       u"<strong>strong</strong> <code>code</code> <abbr title=\"HyperText\">HT</abbr> "
       u"<time datetime=\"2026-12-17\">today</time> <small>s</small> <sup>2</sup> <sub>n</sub>"
       u"<br>long<wbr>word <q>q</q> <kbd>k</kbd> <mark>m</mark></p>\n<hr>\n</body>\n</html>"},
      {"XML-style namespace on the root",
       u"<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\n"
       u"<head><title>Namespace</title></head>\n<body><p class>text</p></body>\n</html>"},
      {"upper-case names, unquoted and single-quoted values",
       u"<!doctype html>\n<HTML LANG=en>\n<HEAD><META CHARSET=utf-8><TITLE>Caps</TITLE></HEAD>\n<BODY>\n"
       u"<P CLASS=intro>A <A HREF=a.html>page A</A> and <SPAN TITLE='a \"quoted\" b'>q</SPAN></P>\n"
       u"<SELECT MULTIPLE SIZE=3 NAME=s><OPTION VALUE=1>One<OPTION VALUE=2>Two</SELECT>\n</BODY>\n</HTML>"},
      {"start and end tags left out",
       u"<!DOCTYPE html>\n<title>Short</title>\n<p>first\n<p>second\n<ul><li>a<li>b</ul>\n"},
      {"text that begins the body without its start tag",
       u"<!DOCTYPE html>\n<html lang=\"en\"><title>Text</title>\nHello <b>world</b>.\n</html>"},
  };
  // This loop does not use expectNoProblems() because one warning has to be taken out before the
  // result is judged.
  for (const CleanCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Msg> found = problems(check(c.document));
    // The end-of-document note that lists the custom elements the configuration does not know is a warning by
    // design; a correct document with a custom element gets exactly that one.
    std::erase_if(found, [](const Msg &m) {
      // Both the id and the text must fit. The same warning naming another element, or counting
      // my-widget twice, stays in the list and fails the case.
      return m.id == 2018050800 && m.text.find(u"my-widget (1x)") != std::u16string::npos;
    });
    EXPECT_TRUE(found.empty()) << markuptest::describe(found);
  }
}

// The current (not obsolete) elements that the default configuration defines, read from its generated element list:
// the names of its "tag NAME" records whose category is not the obsolete one.
std::vector<std::string> currentElementNames() {
  // Compared as a whole string with the category, so it has to be spelled exactly as in the
  // configuration source.
  const std::string obsolete = "HTML obsolete features";
  // The macro is a string literal that the compiler joins to the file name. If the file cannot be
  // opened the loop below reads nothing and the result is empty, which the caller rejects.
  std::ifstream in(BRD_CONFIG_SOURCE_DIR "/20-html-elements.gen.cfgsrc");
  std::vector<std::string> names;
  // The state of the line reader: the last "@category" line seen, the tag record that is still
  // open, and the category that record names for itself, if any.
  std::string line, fileCategory, tag, tagCategory;
  // Closes the open record. A tag can be judged only here, because its category line comes after
  // its "tag" line. A category of its own wins over that of the file; with neither obsolete, the
  // name is kept. Both strings are emptied even if no tag was open, so that the category of some
  // other kind of record cannot pass to the next tag.
  const auto finish = [&] {
    if (!tag.empty() && (tagCategory.empty() ? fileCategory : tagCategory) != obsolete) names.push_back(tag);
    tag.clear();
    tagCategory.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("@category ", 0) == 0) {
      // "@category " is 10 characters long, so the rest of the line is the name.
      fileCategory = line.substr(10);
    } else if (!line.empty() && line[0] != ' ' && line[0] != '#') {
      // A line that is not empty, not indented and no "#" comment begins a new record, which is
      // the sign that the one before it is complete.
      finish();
      // Records of other kinds leave tag empty, and the next finish() then adds nothing. "tag
      // table" gives "table", the text after the first 4 characters.
      if (line.rfind("tag ", 0) == 0) tag = line.substr(4);
    } else if (line.rfind("  category ", 0) == 0) {
      // The two spaces of indentation count towards the 11 characters cut off. A category line
      // indented more deeply does not match and is passed over.
      tagCategory = line.substr(11);
    }
  }
  // No further record follows the last one to close it, so it is closed here; without this call
  // the last element of the file would be missing.
  finish();
  return names;
}

// Correct documents that together use every current element, each where it belongs and with the attributes it needs.
TEST_F(DefaultConfiguration, ValidDocumentsTogetherUseEveryCurrentElement) {
  // Elements are written in lower case here and followed directly by ">" or a space, because the
  // search at the end of the test recognises no other form.
  const CleanCase cases[] = {
      {"head",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Head</title>\n"
       u"<base href=\"https://example.com/\">\n<link rel=\"stylesheet\" href=\"s.css\">\n"
       u"<style>p { margin: 0; }</style>\n<script src=\"a.js\"></script>\n"
       u"<noscript><link rel=\"stylesheet\" href=\"plain.css\"></noscript>\n</head>\n<body>\n<p>x</p>\n</body>\n"
       u"</html>"},
      {"sections and grouping",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Sections</title></head>\n<body>\n"
       u"<header><hgroup><h1>Title</h1><p>Subtitle</p></hgroup>\n<nav><a href=\"/\">Home</a></nav></header>\n"
       u"<search><form action=\"/find\"><label>Find <input type=\"search\" name=\"q\"></label>"
       u"<button>Go</button></form></search>\n"
       u"<main>\n<article>\n<h2>Two</h2>\n<section>\n<h3>Three</h3><h4>Four</h4><h5>Five</h5><h6>Six</h6>\n"
       u"<p>Text</p>\n<hr>\n<pre>  kept  </pre>\n<blockquote><p>Quoted</p></blockquote>\n</section>\n</article>\n"
       u"<aside><p>Aside</p></aside>\n<div><p>Block</p></div>\n"
       u"<ol><li>one</li></ol>\n<ul><li>item</li></ul>\n<menu><li><button type=\"button\">Copy</button></li></menu>\n"
       u"<dl><dt>term</dt><dd>meaning</dd></dl>\n"
       u"<figure><img src=\"f.png\" alt=\"Sales by month\"><figcaption>Caption</figcaption></figure>\n</main>\n"
       u"<footer><address><a href=\"mailto:a@example.com\">a@example.com</a></address></footer>\n</body>\n</html>"},
      {"text-level elements",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Text</title></head>\n<body>\n"
       u"<p><a href=\"x.html\">a</a> <em>em</em> <strong>strong</strong> <small>small</small> <s>old</s> "
       u"<cite>Book</cite> <q>q</q> <dfn>term</dfn> <abbr title=\"abbreviation\">abbr</abbr>\n"
       u"<ruby>A<rp>(</rp><rt>a</rt><rp>)</rp></ruby> <data value=\"7\">seven</data> "
       u"<time datetime=\"2026-12-17\">today</time> <code>c</code> <var>x</var> <samp>out</samp> <kbd>k</kbd>\n"
       u"H<sub>2</sub>O x<sup>2</sup> <i>i</i> <b>b</b> <u>u</u> <mark>m</mark> <bdi>name</bdi> "
       u"<bdo dir=\"rtl\">text</bdo> <span>s</span><br>long<wbr>word</p>\n"
       u"<ins datetime=\"2026-12-17\"><p>new</p></ins>\n<del><p>gone</p></del>\n</body>\n</html>"},
      {"embedded content",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Embedded</title></head>\n<body>\n"
       u"<picture><source srcset=\"a.avif\" type=\"image/avif\"><img src=\"a.jpg\" alt=\"A red apple\"></picture>\n"
       u"<iframe src=\"f.html\" title=\"Frame\"></iframe>\n<embed src=\"e.bin\" type=\"application/octet-stream\">\n"
       u"<object data=\"o.pdf\" type=\"application/pdf\"></object>\n"
       u"<video src=\"v.webm\" controls><track kind=\"subtitles\" src=\"v.vtt\" srclang=\"en\" label=\"English\">"
       u"</video>\n<audio controls><source src=\"a.ogg\" type=\"audio/ogg\"></audio>\n"
       u"<img src=\"m.png\" alt=\"Map of the park\" usemap=\"#m\">\n"
       u"<map name=\"m\"><area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\" alt=\"The north gate\"></map>\n"
       u"<canvas width=\"100\" height=\"50\"></canvas>\n</body>\n</html>"},
      {"table",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Table</title></head>\n<body>\n<table>\n"
       u"<caption>Sales</caption>\n<colgroup><col span=\"2\"></colgroup>\n"
       u"<thead><tr><th scope=\"col\">Year</th><th scope=\"col\">Sum</th></tr></thead>\n"
       u"<tbody><tr><td>2025</td><td>10</td></tr></tbody>\n"
       u"<tfoot><tr><td colspan=\"2\">Total</td></tr></tfoot>\n</table>\n</body>\n</html>"},
      {"form",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Form</title></head>\n<body>\n"
       u"<form action=\"/send\" method=\"post\">\n<fieldset>\n<legend>Order</legend>\n"
       u"<label for=\"n\">Name</label> <input id=\"n\" name=\"n\">\n"
       u"<select name=\"s\"><button><selectedcontent></selectedcontent></button>\n"
       u"<optgroup label=\"Group\"><option value=\"1\">One</option></optgroup></select>\n"
       u"<input name=\"c\" list=\"cities\"><datalist id=\"cities\"><option value=\"Oslo\"></option></datalist>\n"
       u"<textarea name=\"t\"></textarea>\n<output name=\"o\" for=\"n\">0</output>\n"
       u"<progress value=\"1\" max=\"2\">half</progress> <meter value=\"0.5\">half</meter>\n</fieldset>\n"
       u"<button type=\"submit\">Send</button>\n</form>\n</body>\n</html>"},
      {"interactive and scripting",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Interactive</title></head>\n<body>\n"
       u"<details><summary>More</summary><p>Hidden</p></details>\n"
       u"<dialog open><p>Hello</p><form method=\"dialog\"><button>OK</button></form></dialog>\n"
       u"<template id=\"card\"><slot name=\"title\">Title</slot></template>\n"
       u"<script>let a = 1;</script>\n</body>\n</html>"},
  };
  std::string all;
  for (const CleanCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The documents are gathered in UTF-8 because the element names are read as byte strings.
    all += u16::toUtf8(c.document);
    const std::vector<Msg> found = problems(check(c.document));
    EXPECT_TRUE(found.empty()) << markuptest::describe(found);
  }
  const std::vector<std::string> names = currentElementNames();
  // With an empty list the loop below would test nothing and the test would pass, for instance
  // when the source file has moved.
  ASSERT_FALSE(names.empty());
  // The character after the name has to be part of the search: "<b>" or "<b " is not found in
  // "<br>" or "<body>", so a longer name cannot stand in for a shorter one. The message names the
  // element that no document uses.
  for (const std::string &name : names)
    EXPECT_TRUE(all.find("<" + name + ">") != std::string::npos || all.find("<" + name + " ") != std::string::npos)
        << "no document uses <" << name << ">";
}

// Documents of SVG, MathML and structured data inside HTML: each element and attribute is the one its vocabulary
// defines, so correct uses give no error and no warning.
TEST_F(DefaultConfiguration, CorrectForeignContentAndStructuredDataGiveNoErrorAndNoWarning) {
  // The vocabularies overlap in names such as a, title, style and script. The third case uses
  // these on both sides of an svg element, in a fragment without html or head, so the right record
  // has to be found without the frame of a full document.
  const CleanCase cases[] = {
      {"SVG 1.1 with fonts",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Fonts</title></head>\n<body>\n"
       u"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
       u"width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">\n<defs>\n"
       u"<font id=\"f\" horiz-adv-x=\"500\"><font-face font-family=\"Mine\" units-per-em=\"1000\" ascent=\"800\" "
       u"descent=\"-200\"/>\n<missing-glyph horiz-adv-x=\"500\" d=\"M0 0h500v700h-500z\"/>\n"
       u"<glyph unicode=\"A\" glyph-name=\"A\" horiz-adv-x=\"600\" d=\"M0 0L300 700L600 0z\"/>\n"
       u"<hkern u1=\"A\" u2=\"V\" k=\"40\"/></font>\n"
       u"<color-profile name=\"p\" xlink:href=\"p.icc\" rendering-intent=\"perceptual\"/>\n"
       u"<cursor id=\"c\" xlink:href=\"c.png\" x=\"0\" y=\"0\"/>\n<text id=\"t\">Referenced</text>\n</defs>\n"
       u"<text x=\"10\" y=\"50\" font-family=\"Mine\" cursor=\"url(#c)\"><tref xlink:href=\"#t\"/></text>\n"
       u"<rect width=\"10\" height=\"10\" fill=\"red\"><animateColor attributeName=\"fill\" from=\"red\" "
       u"to=\"blue\" dur=\"2s\" repeatCount=\"indefinite\"/></rect>\n</svg>\n</body>\n</html>"},
      {"SVG 2",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Drawing</title></head>\n<body>\n"
       u"<svg viewBox=\"0 0 100 100\" role=\"img\" aria-labelledby=\"st\">\n<title id=\"st\">A drawing</title>\n"
       u"<desc>Shapes and a link</desc>\n<style>circle { fill: teal; }</style>\n"
       u"<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/><stop offset=\"1\" "
       u"stop-color=\"#000\"/></linearGradient>\n<clipPath id=\"cp\"><circle cx=\"50\" cy=\"50\" r=\"40\"/>"
       u"</clipPath>\n<filter id=\"fl\"><feGaussianBlur stdDeviation=\"2\"/><feDropShadow dx=\"1\" dy=\"1\"/>"
       u"</filter></defs>\n"
       u"<g transform=\"translate(5 5)\" clip-path=\"url(#cp)\" filter=\"url(#fl)\">\n"
       u"<a href=\"page.html\" target=\"_blank\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" "
       u"fill=\"url(#g)\" rx=\"4\" paint-order=\"stroke\"/></a>\n"
       u"<path d=\"M10 10 L90 90\" stroke=\"black\" stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"/>\n"
       u"<use href=\"#dot\" x=\"20\"/>\n<text x=\"10\" y=\"90\" font-size=\"8\"><tspan dy=\"2\">Text</tspan>"
       u"</text>\n</g>\n<symbol id=\"dot\"><circle r=\"2\"/></symbol>\n"
       u"<foreignObject x=\"0\" y=\"0\" width=\"50\" height=\"20\"><p>Some <a href=\"h.html\">HTML</a></p>"
       u"</foreignObject>\n<script>document.title = 'x';</script>\n</svg>\n</body>\n</html>"},
      {"the HTML elements of SVG's names in a fragment without an html element",
       u"<div><p><a href=\"x.html\">page X</a></p><script>let a = 1;</script><style>p { margin: 0; }</style></div>\n"
       u"<svg><a href=\"y.html\"><title>Tip</title><text>t</text></a></svg>"},
      {"MathML",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Formula</title></head>\n<body>\n"
       u"<p>The roots are <math display=\"block\" alttext=\"quadratic formula\">\n<semantics>\n<mrow>\n"
       u"<mi>x</mi><mo form=\"infix\">=</mo>\n<mfrac linethickness=\"1px\"><mrow><mo>&#x2212;</mo><mi>b</mi>"
       u"<mo>&#xB1;</mo><msqrt><msup><mi>b</mi><mn>2</mn></msup><mo>&#x2212;</mo><mn>4</mn><mi>a</mi><mi>c</mi>"
       u"</msqrt></mrow><mrow><mn>2</mn><mi mathvariant=\"normal\">a</mi></mrow></mfrac>\n</mrow>\n"
       u"<annotation encoding=\"text/plain\">x = b / a</annotation>\n</semantics>\n</math>\n"
       u"and <math><mtable columnalign=\"left\"><mtr><mtd><mstyle mathcolor=\"red\" displaystyle=\"true\">"
       u"<munderover><mo>&#x2211;</mo><mi>i</mi><mi>n</mi></munderover></mstyle></mtd></mtr></mtable>"
       u"<mspace width=\"1em\"/><mtext>text</mtext></math>.</p>\n</body>\n</html>"},
  };
  // These documents have no custom HTML element whose warning would have to be taken out, so the
  // plain helper is enough.
  expectNoProblems(cases);
}

TEST_F(DefaultConfiguration, CorrectStructuredDataAndNewerAttributesGiveNoErrorAndNoWarning) {
  // In the RDFa cases rel and rev hold prefixed names such as "dc:subject", and link stands in the
  // head with property and no rel. These must pass here, while the next test expects a made-up rel
  // value without RDFa to be an error.
  const CleanCase cases[] = {
      {"RDFa",
       u"<!DOCTYPE html>\n<html lang=\"en\" prefix=\"dc: http://purl.org/dc/terms/ og: https://ogp.me/ns#\">\n"
       u"<head><title>RDFa</title>\n<meta property=\"og:title\" content=\"A page\">\n"
       u"<link rel=\"dc:license\" href=\"https://example.com/l\">\n"
       u"<link property=\"dc:creator\" href=\"https://example.com/me\">\n"
       u"<link rev=\"made\" href=\"mailto:a@example.com\"></head>\n<body>\n"
       u"<div about=\"#book\" typeof=\"http://schema.org/Book\" vocab=\"http://schema.org/\">\n"
       u"<h1 property=\"name\" datatype=\"xsd:string\">A book</h1>\n"
       u"<a rel=\"author\" rev=\"dc:isPartOf\" href=\"https://example.com/a\">Author</a>\n"
       u"<span rel=\"dc:subject\" resource=\"#topic\"></span>\n"
       u"<a rel=\"license\" resource=\"https://example.com/l\">License</a>\n"
       u"<ul><li property=\"keywords\" inlist>one</li><li property=\"keywords\" inlist>two</li></ul>\n"
       u"<span property=\"dc:date\" content=\"2026-12-18\">today</span>\n</div>\n</body>\n</html>"},
      {"RDFa Lite",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Lite</title></head>\n<body>\n"
       u"<p vocab=\"http://schema.org/\" prefix=\"ov: http://open.vocab.org/terms/\" typeof=\"Person\" "
       u"resource=\"#me\">\n<span property=\"name\">Ann</span> likes "
       u"<a property=\"ov:likes\" href=\"https://example.com/\">this</a>.</p>\n</body>\n</html>"},
      {"microdata",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Microdata</title></head>\n<body>\n"
       u"<div itemscope itemtype=\"https://schema.org/Product\" itemid=\"urn:isbn:0-0-0\">\n"
       u"<span itemprop=\"name\">Lamp</span>\n<link itemprop=\"availability\" "
       u"href=\"https://schema.org/InStock\">\n<meta itemprop=\"sku\" content=\"42\">\n"
       u"<div itemprop=\"offers\" itemscope itemtype=\"https://schema.org/Offer\" itemref=\"price\"></div>\n"
       u"<p id=\"price\" itemprop=\"price\">9</p>\n</div>\n</body>\n</html>"},
      {"newer attributes and rules",
       u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Newer</title></head>\n<body>\n"
       u"<section headingoffset=\"1\"><h1>Two</h1><div headingreset><h1>One</h1></div></section>\n"
       u"<img srcset=\"a-1.png 1x, a-2.png 2x\" alt=\"Harbor at night\">\n"
       u"<embed src=\"e.bin\" type=\"application/x-thing\" quality=\"high\" flashvars=\"a=1\">\n"
       u"</body>\n</html>"},
  };
  // A failure names its case, such as "microdata", through the trace set by the helper.
  expectNoProblems(cases);
}

// The rules of attributes that must not stand on an element, or one of which an element needs.
TEST_F(DefaultConfiguration, ElementsWithoutTheAttributesTheyNeedOrWithForbiddenOnesAreReported) {
  struct Case {
    const char *name;
    const char16_t *body; // an error is expected in its second line (line 3 of the page)
  };
  const Case cases[] = {
      {"embed with align", u"<p>\n<embed src=\"e.bin\" align=\"left\"></p>"},
      {"embed with name", u"<p>\n<embed src=\"e.bin\" name=\"e\"></p>"},
      {"a link type that is not one, without RDFa", u"<p>\n<a rel=\"made-up\" href=\"x.html\">x</a></p>"},
      {"rel on a without href, without RDFa", u"<p>\n<a rel=\"next\">x</a></p>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> found = problems(check(page(c.body)));
    // Type and line are enough here; the id, the place in the line and the wording are left open,
    // so a reworded message does not break the test.
    EXPECT_TRUE(markuptest::hasMessage(found, {1, -1, 3, -1, -1})) << markuptest::describe(found);
  }
}

// A form whose inputs carry attributes of other types, ranges that go backwards, a bad e-mail list and keyboard
// attributes gives the messages of the input and keyboard checks at their places; the same controls written
// correctly give none.
TEST_F(DefaultConfiguration, InputAttributesRangesAddressesAndKeyboardAttributesOfAForm) {
  const std::vector<Msg> found = problems(check(page(
      u"<form action=\"/send\">\n"
      u"<input type=\"checkbox\" name=\"a\" maxlength=\"5\">\n"
      u"<input type=\"number\" name=\"b\" min=\"5\" max=\"1\">\n"
      u"<input type=\"email\" name=\"c\" multiple value=\"a@example.com, b.example.com\">\n"
      u"<input type=\"text\" name=\"d\" accesskey=\"a b a\">\n"
      u"<input type=\"text\" name=\"e\" tabindex=\"2\"><input type=\"text\" name=\"f\" tabindex=\"2\">\n"
      u"</form>")));
  EXPECT_TRUE(markuptest::hasMessage(found, {1, -1, 3, 33, 9, u"The \"maxlength\" attribute does not apply"}))
      << markuptest::describe(found);
  EXPECT_TRUE(markuptest::hasMessage(found, {1, 2013080702, 4, -1, -1, u"The \"max\" value is less than"}))
      << markuptest::describe(found);
  // The value holds two addresses separated by a comma, and the message has to name the one
  // without "@" and not the value as a whole.
  EXPECT_TRUE(markuptest::hasMessage(
      found, {1, -1, 5, -1, -1, u"Bad value for attribute \"value\" on element <input>: \"b.example.com\" "}))
      << markuptest::describe(found);
  // "a b a" gives the key a twice.
  EXPECT_TRUE(markuptest::hasMessage(found, {1, 2021061001, 6, -1, -1, u"The \"accesskey\" value contains"}))
      << markuptest::describe(found);
  EXPECT_TRUE(markuptest::hasMessage(found, {2, 2004071200, 7, -1, -1, u"The tabindex \"2\" has already been used."}))
      << markuptest::describe(found);
  // The closing quote is part of the search. The complete value has a comma after the first
  // address, so this text would appear only if that address were itself quoted as bad.
  EXPECT_TRUE(markuptest::containing(found, u"a@example.com\"").empty()) << markuptest::describe(found);

  // The counterpart of the form above, to show that the same checks stay silent: the range rises
  // from 1 to 5, both addresses have their "@", the access keys differ, and maxlength is on an
  // e-mail field, where it applies.
  const std::vector<Msg> clean = problems(check(page(
      u"<form action=\"/send\">\n"
      u"<input type=\"checkbox\" name=\"a\" checked accesskey=\"c\">\n"
      u"<input type=\"number\" name=\"b\" min=\"1\" max=\"5\" value=\"3\" placeholder=\"3\">\n"
      u"<input type=\"email\" name=\"c\" multiple value=\"a@example.com, b@example.com\" maxlength=\"90\">\n"
      u"<input type=\"date\" name=\"d\" min=\"2024-01-01\" max=\"2024-12-31\">\n"
      u"<input name=\"e\" tabindex=\"0\" accesskey=\"e\" size=\"9\"><input type=\"file\" name=\"f\" accept=\".pdf\">\n"
      u"<input type=\"image\" src=\"go.png\" alt=\"Search now\" width=\"9\" height=\"9\">\n"
      u"</form>")));
  EXPECT_TRUE(clean.empty()) << markuptest::describe(clean);
}

// Inside svg an element finds the SVG record of its name and outside the HTML one: each is checked against its own
// attributes.
TEST_F(DefaultConfiguration, AnElementOfSvgIsCheckedAsSvgAndAnElementOfHtmlAsHtml) {
  // The table pairs correct uses with faulty ones for the same names: a appears as SVG, as HTML
  // and as HTML inside a foreignObject, and xlink:href inside svg and outside it.
  struct Case {
    const char *name;
    const char16_t *body;
    bool error; // an error is expected in its second line (line 3 of the page)
  };
  const Case cases[] = {
      {"SVG a with transform and xlink:href",
       u"<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<a transform=\"scale(2)\" xlink:href=\"#x\">"
       u"<text>t</text></a></svg>",
       false},
      {"HTML a with an attribute of SVG", u"<p>\n<a transform=\"scale(2)\" href=\"x.html\">t</a></p>", true},
      {"HTML a with a made-up attribute", u"<p>\n<a hre=\"x.html\">t</a></p>", true},
      {"SVG title with a made-up attribute", u"<svg>\n<title colour=\"red\">t</title></svg>", true},
      {"xlink:href without its declaration in HTML syntax",
       u"<svg>\n<image xlink:href=\"a.png\" width=\"1\" height=\"1\"/><a xlink:title=\"t\"><text>t</text></a>"
       u"</svg>",
       false},
      {"an xlink: attribute that MathML does not define, in HTML syntax",
       u"<math>\n<mi xlink:arcrole=\"r\">x</mi></math>", false},
      {"an undeclared prefix of another name in svg", u"<svg>\n<rect my:x=\"1\"/></svg>", true},
      {"xlink:href outside svg and math", u"<p>\n<span xlink:href=\"a.html\">t</span></p>", true},
      {"SVG font with its attributes", u"<svg>\n<font horiz-adv-x=\"1\"><glyph unicode=\"a\"/></font></svg>", false},
      {"HTML a in a foreignObject", u"<svg><foreignObject>\n<a href=\"x.html\" download>t</a></foreignObject></svg>",
       false},
      {"SVG circle outside svg", u"<p>\n<circle r=\"1\"></circle></p>", true},
      {"MathML mi outside math", u"<p>\n<mi>x</mi></p>", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> found = problems(check(page(c.body)));
    if (c.error)
      EXPECT_TRUE(markuptest::hasMessage(found, {1, -1, 3, -1, -1})) << markuptest::describe(found);
    else
      EXPECT_TRUE(found.empty()) << markuptest::describe(found);
  }
}

// XHTML documents that begin with an XML declaration are checked by the engine's own markup checker: a correct one
// gives no error and no warning, and a faulty one the same errors as the same page without its declaration.
TEST_F(DefaultConfiguration, XhtmlDocumentsWithAnXmlDeclarationAreChecked) {
  // It ends with a line break, so putting it before a document moves everything in that document
  // down by one line.
  const std::u16string declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::u16string strict =
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
      u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n"
      u"<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" /><title>XHTML</title>"
      u"<link rel=\"stylesheet\" type=\"text/css\" href=\"s.css\" /></head>\n"
      u"<body><div class=\"x\"><h1>Heading</h1><p>Text<br />with <a href=\"o.html\">a link</a>.</p>"
      u"<img src=\"a.png\" alt=\"A red apple\" /></div></body>\n</html>";
  // The text after << is evaluated only when the expectation fails, so the document is normally
  // checked once and a second time just to describe a failure.
  EXPECT_TRUE(problems(check(declaration + strict)).empty()) << markuptest::describe(problems(check(declaration + strict)));

  // A made-up element, a made-up attribute and a misplaced element, each at the same place with and without the
  // declaration (one line further down with it).
  const std::u16string faulty =
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
      u"<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Faults</title></head><body>\n"
      u"<p><blink2>x</blink2> <span colour=\"red\">y</span></p>\n<li>z</li>\n</body></html>";
  std::vector<Msg> plain = problems(check(faulty));
  std::vector<Msg> declared = problems(check(declaration + faulty));
  // Without this, two empty results would agree and the test would show nothing.
  ASSERT_FALSE(plain.empty());
  // This has to be an ASSERT: the loop reads both lists with the same index and would run past the
  // end of the shorter one.
  ASSERT_EQ(declared.size(), plain.size()) << markuptest::describe(plain) << markuptest::describe(declared);
  for (size_t i = 0; i < plain.size(); ++i) {
    // The pairing by index also requires the errors to come in the same order in both runs.
    EXPECT_EQ(declared[i].line, plain[i].line + 1) << markuptest::describe(declared);
    EXPECT_EQ(declared[i].text, plain[i].text) << markuptest::describe(declared);
  }
}

// An XML document of a type that the engine's own checker does not take is left to the external SGML checker, whose
// findings it gets; when that cannot run, the run says so as an error and does not congratulate.
TEST_F(DefaultConfiguration, ADocumentLeftToTheSgmlCheckerIsCheckedByItOrNotCongratulated) {
  // The root element is note with a document type of its own, so this is neither HTML nor XHTML.
  const std::u16string document = u"<?xml version=\"1.0\"?>\n<!DOCTYPE note SYSTEM \"note.dtd\">\n<note><to>A</to></note>";
  // Without the options a host reads at its start there is no nsgmls program to run.
  const std::vector<Msg> without = check(document);
  // The order of the steps matters: this first check has to run before the options are read below,
  // because it expects the path of the program to be unknown. The failure is reported as type 1,
  // so the user cannot take the run for a passed one.
  EXPECT_TRUE(markuptest::hasMessage(without, {1, -1, -1, -1, -1,
                                               u"Cannot do an nsgmls check because the path to nsgmls is not specified. "
                                               u"The program \"onsgmls\" was not found in the folders of PATH. Install "
                                               u"the Debian package opensp."}))
      << markuptest::describe(without);
  EXPECT_TRUE(markuptest::containing(without, u"Congratulations").empty()) << markuptest::describe(without);
  // The call hands back the configuration it was given when it succeeds. From here on the same
  // document can go to the external checker.
  ASSERT_EQ(api.readFromRegistry(configuration, 0), configuration);
  const std::vector<Msg> checked = check(document);
  // The findings of the external checker are recognised by the "[nsgmls] " in their text. At least
  // one is demanded, without saying which.
  EXPECT_FALSE(markuptest::containing(checked, u"[nsgmls] ").empty()) << markuptest::describe(checked);
  EXPECT_TRUE(markuptest::containing(checked, u"Congratulations").empty()) << markuptest::describe(checked);
}

// An XHTML document written on one line, its DOCTYPE right after the XML declaration, is the engine's own to check:
// it is checked as the same document over several lines is.
TEST_F(DefaultConfiguration, AnXhtmlDocumentOnOneLineIsChecked) {
  // There is no line break after the declaration or after the DOCTYPE, so head + body is a
  // document of a single line.
  const std::u16string head =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">";
  const std::u16string body = u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\"><head>"
                              u"<title>t</title></head><body><p>a <blinky>b</blinky></p></body></html>";
  const std::vector<Msg> oneLine = check(head + body);
  // The document must not be turned away as one the engine did not validate; the next expectation
  // then shows that its content really was examined.
  EXPECT_TRUE(markuptest::containing(oneLine, u"This document was not validated").empty())
      << markuptest::describe(oneLine);
  // The made-up blinky element gives the test something to find; an empty result would not tell a
  // checked document from a skipped one.
  EXPECT_TRUE(markuptest::hasMessage(oneLine, {1, -1, 1, -1, -1, u"The <blinky> element is not valid."}))
      << markuptest::describe(oneLine);
  const std::vector<Msg> twoLines = check(head + u"\n" + body);
  // Only the number of problems is compared, since the line break after the DOCTYPE changes lines
  // and columns.
  EXPECT_EQ(problems(oneLine).size(), problems(twoLines).size()) << markuptest::describe(twoLines);
}

// The engine's built-in checks that the configuration switches on: the map references of usemap, checked against
// the names of the document's maps at its end.
TEST_F(DefaultConfiguration, TheBuiltInChecksAreSwitchedOn) {
  struct Case {
    const char *name;
    const char16_t *body;
    Msg wanted; // a message that must be there, or with an empty text: no message in line 3
  };
  // The first case points to a map that the page does not have. In the second the map comes after
  // the image and is named "nav" while the reference says "#Nav", so the lookup has to wait for
  // the whole document and must not depend on case.
  const Case cases[] = {
      {"a map reference to a missing map", u"<p>\n<img src=\"a.png\" alt=\"A small map\" usemap=\"#nav\"></p>",
       {1, -1, 3, -1, -1, u"This map reference appears to specify a nonexistent map with the name \"nav\"."}},
      {"a map reference to a map that follows",
       u"<p>\n<img src=\"a.png\" alt=\"A small map\" usemap=\"#Nav\"></p><map name=\"nav\"></map>", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(page(c.body));
    if (c.wanted.text.empty())
      EXPECT_EQ(markuptest::countMessages(problems(messages), {-1, -1, 3, -1, -1}), 0u)
          << markuptest::describe(messages);
    else
      EXPECT_TRUE(markuptest::hasMessage(messages, c.wanted)) << markuptest::describe(messages);
  }
}

// The engine's program of DOCTYPE declarations: those of HTML (in any case) and of XHTML are recognised, and any other
// gets the advice of the engine as a warning in its place.
TEST_F(DefaultConfiguration, TheDoctypeProgramRecognisesTheDoctypesOfHtmlAndXhtml) {
  // The string ends with a line break. The upper-case case below quotes this declaration in its
  // expected text by taking it without its first character and that line break, and putting the
  // "<" back in front.
  const std::u16string xhtml10 = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                 u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";
  const std::u16string xhtml10Transitional = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                             u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n";
  const std::u16string xhtml11 =
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n";
  // The page for the XHTML declarations: it has the namespace and closes its void elements with
  // "/>". The html string is the page for the HTML ones. Both are free of faults, so a problem
  // that is found comes from the DOCTYPE.
  const std::u16string xhtml =
      u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n"
      u"<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" /><title>XHTML</title>"
      u"</head>\n<body><div><h1>Heading</h1><p>Text<br />with <a href=\"o.html\">a link</a>.</p>"
      u"<img src=\"a.png\" alt=\"A red apple\" /></div></body>\n</html>";
  const std::u16string html = u"<html lang=\"en\"><head><title>t</title></head>\n<body><p>x</p></body></html>";
  const std::u16string html401 =
      u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n";
  // The beginning that several warnings share; the cases add the advice that belongs to their
  // declaration.
  const std::u16string notRecognised = u"[65] This document's DOCTYPE declaration is not recognized and may not be "
                                       u"valid.";
  struct Case {
    const char *name;
    std::u16string document;
    Msg wanted; // an error or a warning: the only one; a note (type 4): there, with no error and no warning
  };
  const Case cases[] = {
      {"HTML", u"<!DOCTYPE html>\n" + html, {4, 2009091800, 1, 2, 13, u"An HTML5 DOCTYPE was found. "}},
      {"HTML in lower case", u"<!doctype html>\n" + html, {4, 2009091800, 1, 2, 13}},
      {"HTML in upper case", u"<!DOCTYPE HTML>\n" + html, {4, 2009091800, 1, 2, 13}},
      {"HTML for legacy tools", u"<!DOCTYPE html SYSTEM \"about:legacy-compat\">\n" + html,
       {4, 2014012800, 1, 2, 42, u"Note that this DOCTYPE (with \"about:legacy-compat\") is not intended"}},
      {"HTML after an XML declaration", u"<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n" + html,
       {4, 2009091800, 2, 2, 13}},
      {"XHTML 1.0 Strict", xhtml10 + xhtml, {}},
      {"XHTML 1.0 Transitional", xhtml10Transitional + xhtml, {}},
      {"XHTML 1.1", xhtml11 + xhtml, {}},
      {"XHTML 1.0 after an XML declaration", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xhtml10 + xhtml, {}},
      {"an unknown DOCTYPE", u"<!DOCTYPE html SYSTEM \"page.dtd\">\n" + html,
       {2, -1, 1, 2, 31,
        notRecognised + u" The unrecognized DOCTYPE declaration is: \"<!DOCTYPE html SYSTEM \"page.dtd\">\"."}},
      {"a DOCTYPE without its name", u"<!doctype>\n" + html,
       {2, -1, 1, 2, 8,
        notRecognised + u" The unrecognized DOCTYPE declaration is: \"<!doctype>\". Should this be <!DOCTYPE html> "
                        u"instead?"}},
      {"XHTML 1.0 with the secure address",
       u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
       u"\"https://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n" + xhtml,
       {2, -1, 1, 2, 108,
        notRecognised + u" The W3C address in DOCTYPE declarations should begin with \"http://www.w3.org\", not "
                        u"\"https://www.w3.org\"."}},
      {"XHTML 1.0 with its name in upper case",
       u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
       u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n" + xhtml,
       {2, -1, 1, 2, 107,
        u"[65] This document's DOCTYPE declaration is recognized but without a recommended case-sensitive match. The "
        u"recommended declaration is \"<" + xhtml10.substr(1, xhtml10.size() - 2) + u"\"."}},
      {"HTML 4.01 after an XML declaration", u"<?xml version=\"1.0\"?>\n" + html401 + html,
       {1, -1, 2, 2, -1, u"An XML declaration was used. Therefore, this document must be an XML type document"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Msg> messages = check(c.document);
    const std::vector<Msg> found = problems(messages);
    // The type of the wanted message decides what is asked. An error or warning must be there and
    // be alone, so a DOCTYPE fault must not set off others. Otherwise there must be no problem at
    // all.
    if (c.wanted.type == 1 || c.wanted.type == 2) {
      EXPECT_TRUE(markuptest::hasMessage(found, c.wanted)) << markuptest::describe(messages);
      EXPECT_EQ(found.size(), 1u) << markuptest::describe(messages);
    } else {
      EXPECT_TRUE(found.empty()) << markuptest::describe(messages);
      // A note is looked for in the complete list, since problems() has removed it from found. A
      // case with an empty Msg stops at the expectation above.
      if (c.wanted.type == 4) {
        EXPECT_TRUE(markuptest::hasMessage(messages, c.wanted)) << markuptest::describe(messages);
      }
    }
  }
}

// A bad value names the values that would do, and an empty link, which is a valid address, is only a warning.
TEST_F(DefaultConfiguration, BadAndEmptyValuesAreReportedAsWhatTheyAre) {
  const std::vector<Msg> found =
      problems(check(u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n<p dir=\"up\">x</p>\n"
                     u"<p><a href=\"\">y</a> <span xmlns=\"http://example.com/\">z</span></p></body></html>"));
  EXPECT_TRUE(markuptest::hasMessage(found, {1, -1, 3, -1, -1,
                                             u"Bad value \"up\" for attribute \"dir\" on element <p>. The expected "
                                             u"value is one of the following: \"auto\", \"ltr\", or \"rtl\"."}))
      << markuptest::describe(found);
  EXPECT_TRUE(markuptest::hasMessage(found, {2, -1, 4, -1, -1, u"The \"href\" attribute for this <a> element has an "
                                                               u"empty or missing value. Note: The empty string"}))
      << markuptest::describe(found);
  EXPECT_TRUE(markuptest::hasMessage(found, {1, -1, 4, -1, -1, u"Bad value \"http://example.com/\" for attribute "
                                                               u"\"xmlns\" on element <span>."}))
      << markuptest::describe(found);
  // One message for each fault and none besides, so a value is not reported a second time by
  // another check.
  EXPECT_EQ(found.size(), 3u) << markuptest::describe(found);
}

// A link-check job (job type 8) runs the configuration's link-check program on the tags it names: the URL attributes
// are recorded as links, a tag the program does not name is not looked at. The default sources are compiled with one
// more event function, which writes every recorded link as a comment.
// The default configuration with an end-of-validation function that lists the recorded links as comments ("link " +
// the address + "|" + its type).
void DefaultConfiguration::useConfigurationListingLinks(const char *dumpText) {
  // The sources are read afresh, changed in memory and compiled to a file of the test's own, so
  // the configuration folder stays as it is. An ASSERT that fails in here leaves this function but
  // not the test that called it, which then goes on and reports failures of its own.
  std::vector<cfgc::SourceFile> files;
  std::string error;
  ASSERT_TRUE(cfgc::readSourceFolder(BRD_CONFIG_SOURCE_DIR, files, error)) << error;
  // A caller's own function has to send comments that begin with "link " if listedLinks() is to
  // find them, and it should end with a line break because other program text follows it directly.
  const std::string dump = dumpText ? dumpText
                                    : "function onEndedValidation() {\n"
                                      "  for ($i = 0; $i < $links.arrayLength(); $i++) {\n"
                                      "    Message(1, MSG_COMMENT, \"link \" + $links[$i] + \"|\" + $linkstypes[$i]);\n"
                                      "  }\n"
                                      "}\n";
  bool added = false;
  for (cfgc::SourceFile &file : files) {
    // An existing function serves as the landmark. Its start is a place where a further function
    // can stand, so the new one goes right before it.
    const size_t at = file.text.find("function onUnknownCustomElement()");
    if (file.path.ends_with("00-configuration.cfgsrc") && at != std::string::npos) {
      file.text.insert(at, dump);
      // If the file or the landmark function is renamed, nothing is inserted and the assertion
      // below stops here. Otherwise the tests would run without the listing and seem to show that
      // no links were recorded.
      added = true;
    }
  }
  ASSERT_TRUE(added);
  // The folder is made for this purpose, so the file loaded below is the one just compiled.
  const std::string compiled = testenv::freshDir("default_links") + "/links.cfg";
  ASSERT_TRUE(cfgc::compileToFile(files, compiled, error)) << error;
  // Takes the place of the configuration that SetUp loaded, so a test calls this function before
  // its first check().
  loadConfigurationFile(compiled);
  dialogs.take();
}

// The links of a run's comments, in order.
std::vector<std::u16string> listedLinks(const std::vector<Msg> &messages) {
  // The first five characters alone decide, not the type of the message. The order of the run is
  // kept, because the tests compare whole lists and so notice a link that is missing, repeated,
  // added or out of place.
  std::vector<std::u16string> links;
  for (const Msg &m : messages)
    if (m.text.starts_with(u"link ")) links.push_back(m.text);
  return links;
}

TEST_F(DefaultConfiguration, ALinkCheckJobRecordsTheUrlAttributesOfTheTags) {
  useConfigurationListingLinks();
  // The function passed to check() receives the job and can set it up for this one run; here it
  // makes it a link-check job.
  const std::vector<Msg> messages = check(
      u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title><link rel=\"stylesheet\" href=\"s.css\">"
      u"<script src=\"a.js\"></script></head>\n<body>\n<p><a href=\"p.html\">p</a> <img src=\"i.png\" alt=\"\">"
      u"<q cite=\"c.html\">q</q> <span title=\"x.html\">s</span></p>\n"
      u"<form action=\"/send\"><button formaction=\"/other\">b</button></form>\n</body>\n</html>",
      [&](int64_t job) { api.setInteger(job, 5001, 8); });
  // Seven links in the order of the document. The title of the span looks like an address but is
  // absent, because title is not a URL attribute.
  EXPECT_EQ(listedLinks(messages),
            (std::vector<std::u16string>{u"link s.css|link href", u"link a.js|script src", u"link p.html|a href",
                                         u"link i.png|img src", u"link c.html|q cite", u"link /send|form action",
                                         u"link /other|button formaction"}))
      << markuptest::describe(messages);
}

// A link-check job reads the tags as a validation does: server-side code in a tag becomes its placeholder, and an
// address that holds it is no link to check. A document fetched from a web server (the job has its HTTP headers)
// holds what the server sent, which has no server-side code left.
TEST_F(DefaultConfiguration, ALinkCheckJobLeavesServerSideCodeOut) {
  useConfigurationListingLinks();
  // Of the three addresses one is plain, one consists of server-side code, and one has such code
  // in its query. A single piece of code is enough to leave the whole address out.
  const std::u16string document =
      u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title></head>\n<body>\n<p><a href=\"p.html\">p</a> "
      u"<a href=\"<%= next %>\">n</a> <img src=\"i.png?v=<%= v %>\" alt=\"\"></p>\n</body>\n</html>";
  const std::vector<Msg> messages = check(document, [&](int64_t job) { api.setInteger(job, 5001, 8); });
  EXPECT_EQ(listedLinks(messages), (std::vector<std::u16string>{u"link p.html|a href"}))
      << markuptest::describe(messages);
  // The same document and job type, with HTTP headers added. Now the code counts as ordinary text,
  // and the two addresses are recorded as they are written.
  const std::vector<Msg> served = check(document, [&](int64_t job) {
    api.setInteger(job, 5001, 8);
    api.setString(job, 8009, u"Content-Type: text/html");
  });
  EXPECT_EQ(listedLinks(served), (std::vector<std::u16string>{u"link p.html|a href", u"link <%= next %>|a href",
                                                              u"link i.png?v=<%= v %>|img src"}))
      << markuptest::describe(served);
}

TEST_F(DefaultConfiguration, AValidationRecordsEachLinkOnce) {
  // The tag programs record the links of a validation (the link-check program serves link-check jobs): an image's
  // src once, each srcset candidate, the href of a, area and link and the src of script.
  useConfigurationListingLinks();
  // No job type is set, so this is an ordinary validation. The image has both src and srcset,
  // which are recorded as two links of different types.
  const std::vector<Msg> messages = check(
      u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title><link rel=\"stylesheet\" href=\"s.css\">"
      u"<script src=\"a.js\"></script></head>\n<body>\n<p><a href=\"p.html\">p</a> "
      u"<img src=\"i.png\" srcset=\"i2.png 2x\" alt=\"\" usemap=\"#m\"></p>\n"
      u"<map name=\"m\"><area href=\"r.html\" alt=\"r\" shape=\"default\"></map>\n</body>\n</html>");
  // The srcset candidate is recorded without its "2x". The usemap reference "#m" does not appear,
  // and i.png is there once.
  EXPECT_EQ(listedLinks(messages),
            (std::vector<std::u16string>{u"link s.css|link href", u"link a.js|script src", u"link p.html|a href",
                                         u"link i.png|img src", u"link i2.png|img srcset", u"link r.html|area href"}))
      << markuptest::describe(messages);
}

// Every array of the recorded links reads as the tag programs wrote it, the image comments of the image check
// included, whether the links waited until the end of the run or were read while it went on.
TEST_F(DefaultConfiguration, TheLinkArraysHoldWhatEachLinkRecorded) {
  // This listing writes five fields for each link: address, type, flags, media type and comment. A
  // link need not have a media type or a comment, so these are read only after isSet() and are
  // otherwise written as empty text.
  useConfigurationListingLinks(
      "function onEndedValidation() {\n"
      "  for ($i = 0; $i < $links.arrayLength(); $i++) {\n"
      "    $media = \"\"; if ($links_expmediatype[$i].isSet()) { $media = $links_expmediatype[$i]; }\n"
      "    $comment = \"\"; if ($linkscomments[$i].isSet()) { $comment = $linkscomments[$i]; }\n"
      "    Message(1, MSG_COMMENT, \"link \" + $links[$i] + \"|\" + $linkstypes[$i] + \"|\" + $links_flags[$i] + \"|\" +"
      " $media + \"|\" + $comment);\n"
      "  }\n"
      "}\n");
  // The three images differ in what they state: both dimensions, the height alone, or neither. The
  // script has a type, and the last link leads to a place within the page.
  const std::vector<Msg> messages = check(
      u"<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>t</title><link rel=\"stylesheet\" href=\"s.css\">"
      u"<script src=\"a.js\" type=\"module\"></script></head>\n<body>\n<p><a href=\"p.html\">p</a>\n"
      u"<img src=\"i.png\" alt=\"\" width=\"1\" height=\"1\"> <img src=\"j.png\" alt=\"J\" height=\"2\"> "
      u"<img src=\"k.png\" alt=\"K\">\n"
      u"<a href=\"#top\">q</a></p>\n</body>\n</html>");
  // An empty field shows as two bars together or a bar at the end: "link p.html|a href|0||" has
  // flags 0, no media type and no comment. The values of one link have to stay together; if an
  // array were shifted by one, "module" or an image comment would turn up beside the wrong
  // address.
  EXPECT_EQ(listedLinks(messages),
            (std::vector<std::u16string>{u"link s.css|link href|128||", u"link a.js|script src|0|module|",
                                         u"link p.html|a href|0||",
                                         u"link i.png|img src|544||Alt text is \"\", height and width present.",
                                         u"link j.png|img src|544||Alt text is \"J\", missing width.",
                                         u"link k.png|img src|544||Alt text is \"K\", missing height and width.",
                                         u"link #top|a href|0||"}))
      << markuptest::describe(messages);
}

// The structured data of a JSON document records its links: the web addresses of the properties that take them.
TEST_F(DefaultConfiguration, AJsonDocumentRecordsTheLinksOfItsStructuredData) {
  useConfigurationListingLinks();
  const std::string path = testenv::freshDir("default_json") + "/data.json";
  // The name is given a value that looks like an address, to show that the property decides and
  // not the look of its value.
  testenv::writeFile(path, "{\"@context\": \"https://schema.org\", \"@type\": \"Organization\",\n"
                           " \"url\": \"https://example.com/\", \"name\": \"https://example.com/name\",\n"
                           " \"logo\": \"https://example.com/logo.png\", \"sameAs\": [\"https://example.org/\"]}\n");
  // The text passed is empty; the document comes from the file whose path is set on the job.
  const std::vector<Msg> messages = check(u"", [&](int64_t job) {
    api.setString(job, 8000, u16::fromUtf8(path).c_str());
    api.setInteger(job, 5000, 1);
  });
  // The links of url and logo are listed, with the property as part of their type. Neither the
  // address in name nor the one in the sameAs array is expected.
  EXPECT_EQ(listedLinks(messages), (std::vector<std::u16string>{u"link https://example.com/|JSON \"url\"",
                                                                u"link https://example.com/logo.png|JSON \"logo\""}))
      << markuptest::describe(messages);
}

} // namespace
