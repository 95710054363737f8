#pragma once
// The link builtins: addLink(), which records links of the current tag or of a program value in the run's link
// arrays, the link kinds and the insecure-content check behind it, and runLinkCheckProgramForTags(), which limits
// the link-check program to the tags it names.
#include <cstdint>

#include "engine/rules/var_store.h"

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StrStore;
class StrStoreEx;
struct LinkArgs;

namespace document_links {

// addLink(flags [, type text] [, attribute name] [, part index] [, value]): no value. The '(' was removed by the
// tokenizer; a single integer literal may be folded into the keyword's token.
bool addLink(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// runLinkCheckProgramForTags(name, ...): link-check programs only; only the first call of a run counts.
bool runLinkCheckProgramForTags(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                const ProgramToken &keyword);

// Link kind flags (0x40 script, 0x80 style sheet, 0x200 image, 0x800 audio, 0x1000 video, 0x2000 XML, 0x4000 PNG,
// 0x8000 PDF, 0x10000 JSON endpoint) of the current tag for the part link.partIndex; a type attribute that tells
// no kind becomes link's expected media type.
int32_t getLinkKindFlags(InterpreterW &in, LinkArgs &link);
// Records link with the call's flag word (the body of addLink()); callFlags is the flag word the program gave.
void addLinkBody(InterpreterW &in, LinkArgs &link, int32_t flags, int32_t callFlags);
// On a document requested with HTTPS, the warning about an http: or ftp: url of part partIndex of the current tag
// (at most ten a document, counted in "insecurecontentonsecurepage_msgcount").
void checkInsecureLink(InterpreterW &in, const StrStore &url, int64_t partIndex);
void reportInsecureLink(InterpreterW &in, const StrStoreEx &url, int64_t partIndex);

} // namespace document_links
