#pragma once
// The comments and declarations of a markup document (the entry points of the dispatch are at the end): the product
// comments that steer the run (ignore the document, ignore spelling, words spelling ignores, ignored sections), the
// Common Look and Feel 2.0 page comments, the conditional comments, and the server-side code markers that later
// checks ask about. Everything works on the engine of the run and its current token.
#include <cstdint>
#include <string_view>

#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
struct MarkupServerCode;
struct MarkupComments;
class StrStoreEx;
class ValEngine;
struct Location;

namespace markup {

// A comment "<!--qnb..." or "<!--brd..." (trimmed: the token text after leading white space): the ignore-document,
// ignore-spelling and ignore-words comments, else the ignored-section start comment. 1 when the token was rewritten
// into its pseudo tag (to be dispatched again), else 0.
int32_t handleProductComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// A comment "<!--/qnb..." or "<!--/brd...": the end of an ignore-spelling section, else the ignored-section end
// comment. 1 when the token was rewritten into the pseudo start tag, else 0.
int32_t handleProductEndComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// The Common Look and Feel 2.0 page-type and language comments.
void checkClfComment(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// The conditional comments opened and closed in a comment token.
void scanConditionalComments(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
void openConditionalComment(MarkupComments &comments, ValEngine &engine, const Location &where);
void closeConditionalComment(MarkupComments &comments, ValEngine &engine, const Location &where);
void reportStrayEndif(ValEngine &engine, const Location &where);

// Collapses the ASP regions of text ("<%" to "%>"): into "!ASP!" when settings 1000/0x100 is on and mode bit 0x1 is
// clear, else removed; nothing unless settings 1000/0x10 is on. The number of regions collapsed.
int64_t collapseAspCode(MarkupServerCode &serverCode, ValEngine &engine, StrStoreEx &text, uint32_t mode);
// Whether name is one of the encoding names the checker knows (ignoring case).
bool isKnownEncodingName(std::u16string_view name);

// Whether text holds "<?php" (case-sensitive); never while the engine keeps server-side code.
bool containsPhpStart(const MarkupRun &run, std::u16string_view text);

// --- Comments and declarations, XML declarations and processing instructions, server-side code
// (markup_declarations.cpp, xml_declarations.cpp, server_code.cpp) ---------------------------------------------
// Comments and declarations: non-zero when the token was rewritten and must be dispatched again.
int32_t processMarkupDeclaration(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
void processXmlDeclaration(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
void processXmlPi(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed);
// The once-per-document notes on "<?=" (shortEcho) and "<?" without "php".
void notePhpShortTag(MarkupRun &run, ValEngine &engine, bool shortEcho);
// Rewrites an ignore comment of the current token into its pseudo tag: 0 none, 1 start, 2 end comment.
int32_t rewriteIgnoreComment(MarkupRun &run);
// Collapses the server-side code of the current token into placeholders.
void collapseServerCode(MarkupRun &run, ValEngine &engine);
// Whether text is valid JSON (server-side code and the keep-server-code flag taken into account).
bool isValidJsonText(const MarkupRun &run, const ValEngine &engine, std::u16string_view text, uint32_t flags);

} // namespace markup
