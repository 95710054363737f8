/*
 * Turns a role number into its name by position alone: subtract the first number of the range (1,
 * 201 or 301) and use the result as the index. No number is stored beside a name, so a name put in
 * or taken out in the middle would renumber those after it. The caller must check the range before
 * indexing.
 */
#pragma once
// The ARIA role names by number: roles 1 to 86, the digital publishing roles 201 to 241 and the graphics roles 301
// to 303, each list in the order of its numbers. The names are literals, so each view's data is a terminated text.
#include <array>
#include <string_view>

namespace values {

// Role n is at index n - 1: button is role 6 at index 5. The order is not alphabetical throughout,
// as cell and none follow treeitem, so a binary search by name would fail.
inline constexpr std::array<std::u16string_view, 86> ariaRoleNames = {
    u"alert", u"alertdialog", u"application", u"article", u"banner", u"button", u"checkbox", u"columnheader",
    u"combobox", u"complementary", u"contentinfo", u"definition", u"dialog", u"directory", u"document", u"form",
    u"grid", u"gridcell", u"group", u"heading", u"img", u"link", u"list", u"listbox", u"listitem", u"log", u"main",
    u"marquee", u"math", u"menu", u"menubar", u"menuitem", u"menuitemcheckbox", u"menuitemradio", u"navigation",
    u"note", u"option", u"presentation", u"progressbar", u"radio", u"radiogroup", u"region", u"row", u"rowgroup",
    u"rowheader", u"search", u"separator", u"scrollbar", u"slider", u"spinbutton", u"status", u"tab", u"tablist",
    u"tabpanel", u"textbox", u"timer", u"toolbar", u"tooltip", u"tree", u"treegrid", u"treeitem", u"cell", u"none",
    u"searchbox", u"switch", u"table", u"text", u"feed", u"figure", u"term", u"blockquote", u"caption", u"code",
    u"deletion", u"emphasis", u"generic", u"insertion", u"meter", u"paragraph", u"strong", u"subscript",
    u"superscript", u"time", u"suggestion", u"comment", u"mark"};
// Role n is at index n - 201: doc-chapter is 209 at index 8. The last two, 240 and 241, stand
// outside the alphabet.
inline constexpr std::array<std::u16string_view, 41> ariaDocumentRoleNames = {
    u"doc-abstract", u"doc-acknowledgments", u"doc-afterword", u"doc-appendix", u"doc-backlink",
    u"doc-biblioentry", u"doc-bibliography", u"doc-biblioref", u"doc-chapter", u"doc-colophon", u"doc-conclusion",
    u"doc-cover", u"doc-credit", u"doc-credits", u"doc-dedication", u"doc-endnote", u"doc-endnotes",
    u"doc-epigraph", u"doc-epilogue", u"doc-errata", u"doc-example", u"doc-footnote", u"doc-foreword",
    u"doc-glossary", u"doc-glossref", u"doc-index", u"doc-introduction", u"doc-noteref", u"doc-notice",
    u"doc-pagebreak", u"doc-pagelist", u"doc-part", u"doc-preface", u"doc-prologue", u"doc-pullquote", u"doc-qna",
    u"doc-subtitle", u"doc-tip", u"doc-toc", u"doc-pagefooter", u"doc-pageheader"};
// Role n is at index n - 301, so graphics-symbol is 303.
inline constexpr std::array<std::u16string_view, 3> ariaGraphicsRoleNames = {u"graphics-document", u"graphics-object", u"graphics-symbol"};

} // namespace values
