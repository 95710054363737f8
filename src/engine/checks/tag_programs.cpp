// The built-in tag programs (runProgram 256 and 258) and the program flag descriptions (runProgram 257).
//
// Runs may call these on the configuration of their job (outside its load program), so every install is idempotent:
// a program source set to the text it already holds stays compiled, a DOCTYPE tag already listed is not added again,
// and a value entry's program is only set on the entry that carries the expected name.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"

namespace checks {

namespace {

// Program source targets of CfgStore::setProgramSource.
enum : int {
  // Both tag lists share setProgramSource with the program texts, and the number alone tells them
  // apart. The install loop passes this target once for each DOCTYPE tag that has a public or
  // system identifier.
  doctypeTagList = 2,
  // Receives one whole program text per install, unlike the two tag list targets, which are passed
  // one tag at a time.
  doctypeProgram = 3,
  xmlDeclarationProgram = 4,
  // Set by runProgram(256) only; runProgram(258) does not touch this target.
  commentProgram = 5,
  nestedTagProgram = 6,
  // Takes only a tag without any identifier, which is the single row with both pointers null.
  // addTagOnce also uses this number to choose the list it searches.
  plainHtml5Tags = 20,
};

// Adjacent literals are joined with nothing between them, so a space needed at a break must stand
// inside one of the pieces. The XML declaration test reads $xmldeclarationcount, which
// xmlDeclarationProgramText counts up, and asks isSet first because no declaration may have come
// before. The mask 14336 is 2048 + 4096 + 8192, so a DOCTYPE with bit 2048 can get the
// outdated-version warning and then the separate HTML 3.2 one. The last test uses !== and then ==,
// so its error is reached only by a value that fails the strict comparison and passes the loose
// one.
constexpr const char16_t *doctypeProgramText =
    u"$doctypecount++;if isFlagSet(65) { $doctypemsg=getValueString(8); if hasValue('doctypemsg') {  "
    u"$msg='[65] '+$doctypemsg;  if isSet($doctypemessageappend) { $msg=$msg+$doctypemessageappend; }  "
    u"Message(1,MSG_WARNING,$msg,getLocation(2,0));}}if isSet($xmldeclarationcount) { if $xmldeclarationcount {  "
    u"if isPolyglotTypeDoc {   MessageEx(13,2012070401,MSG_ERROR,'Polyglot documents must not use XML "
    u"declarations, but an XML declaration was used before this DOCTYPE.',getLocation(2,0));  }  else {   if "
    u"(DoctypeFlags&256) && (!isXHTMLTypeDoc) && (!isHTML5OrHigherTypeDoc) {    Message(1,MSG_ERROR,'An XML "
    u"declaration was used. Therefore, this document must be an XML type document, such as an XHTML document. An "
    u"HTML document like that specified by this DOCTYPE, is not an XML type document. Consider removing the XML "
    u"declaration or using an XHTML DOCTYPE.',getLocation(2,0));}}}}if getValueInt(26) { if DoctypeFlags&14336 {  "
    u"MessageEx(21,2003012705,MSG_WARNING,4,\"This document's DOCTYPE indicates that it's written in an old "
    u"version of HTML. For accessibility reasons and other reasons, this document should be updated to HTML 4.01 or "
    u"HTML5. Versions of HTML prior to 4.0 are considered outdated and do not provide important accessibility "
    u"features.\",getLocation(2,0));}}if DoctypeFlags&2048 { if getStringStartIndex(getValueString(3),'3.2 "
    u"Final')<0 {  MessageEx(13,2004102700,MSG_WARNING,'Consider updating this HTML 3.2 document to HTML5. If you do "
    u"not want to do this, then we recommend updating the DOCTYPE to <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 "
    u"Final//EN\"> because that is what is referenced in the HTML 3.2 Reference Specification and recognized by "
    u"Brindle.',getLocation(2,0));}}if DoctypeFlags&524288 { MessageEx(13,2014012800,MSG_MESSAGE,'Note that this "
    u"DOCTYPE (with \"about:legacy-compat\") is not intended for dealing with any compatibility issues with legacy "
    u"browsers. It is meant only for legacy authoring tools. Do not use it unless "
    u"necessary.',getLocation(2,0));}if isHTML5TypeDoc { $html5statusmessage++; if isFlagSet(127) {  "
    u"$appendmsg='';  $activecatflags=6; updateActiveCats(); } else { $appendmsg='Proprietary extensions will NOT "
    u"be disabled (because flag 127 is NOT set). ' } if isRootJob { MessageEx(5,2009091800,MSG_MESSAGE,30,'An "
    u"HTML5 DOCTYPE was found. '+$appendmsg+getValueString(41),getLocation(2,0)); }}if isPolyglotTypeDoc { if "
    u"getValueString(3)!=='!DOCTYPE html' {  $doctype=getValueString(3);  if $doctype=='!DOCTYPE html' { "
    u"MessageEx(13,2012070402,MSG_ERROR,'Polyglot document DOCTYPES are case-sensitive. Use <!DOCTYPE html> "
    u"instead.',getLocation(2,0)); }}}";

// Only counts. The DOCTYPE program reads the counter when it runs, so a declaration has to be
// counted before the DOCTYPE to have an effect there. Renaming the variable here means renaming it
// in doctypeProgramText too.
constexpr const char16_t *xmlDeclarationProgramText = u"$xmldeclarationcount++;";

// $cc decides whether the comment is looked at: one that begins with '!---' is passed over when
// flag 116 is off or the document is CFML. The two checkStringEx tests are independent, so one
// comment can give both the message on adjacent hyphens and the warning on white space. For
// adjacent hyphens, HTML5 documents that are not XML get a counted message about mapping to XML,
// and all others get an error.
constexpr const char16_t *commentProgramText =
    u"$cc=true;if beginsWithCase($commentstring,'!---') { if (!isFlagSet(116)) || isCFMLTypeDocument { $cc=false; "
    u"}}if $cc { if checkStringEx(0,5,$commentstring) {  if isHTML5OrHigherTypeDocWithAssume && !isXMLTypeDoc {   "
    u"if $twoormorehyphensincommentwarning_msgcount++<4 { MessageEx(5,2019061405,MSG_MESSAGE,6,'The document is "
    u"not mappable to XML 1.0 due to two or more consecutive hyphens in a comment. This message is displayed up to 3 "
    u"times.',getLocation(7,0)); }  }  else { MessageEx(13,2006082303,MSG_ERROR,'The HTML 4.01 specification states "
    u"that it is a common error to include two or more adjacent hyphens in comments (between <!-- and -->). This "
    u"also applies to XML and XHTML (but not to HTML5). To prevent possible problems, always avoid using a string of "
    u"hyphens within a comment. Also, avoid nesting comments.',getLocation(7,0)); } } if "
    u"checkStringEx(0,6,$commentstring) {  MessageEx(13|0x800000,2003031401,MSG_WARNING,'The HTML 4.01 "
    u"specification (but not HTML5) states that it is valid to include whitespace between \"--\" and \">\", but "
    u"this will cause problems in modern HTML5 browsers that may not treat it as the end of a comment. It is "
    u"strongly recommended that the whitespace be removed.',getLocation(2,2));}}";

// The return for template comes first, so nested template elements give no message at all.
// $msgappend is emptied on each run before the script test; otherwise the advice on string
// literals could stay behind from an earlier script element and be added to the message for
// another tag. The qnbignore case has wording of its own because its sections are not ordinary
// elements.
constexpr const char16_t *nestedTagProgramText =
    u"if $tagname=='template' return;$msgappend='';if $tagname=='script' { $msgappend=' If this is because the tag "
    u"is in a string literal, then consider dividing \"<'+$tagname+'\" into something like "
    u"\"<\"+\"'+$tagname+'\" to avoid parser confusion.'; }if $tagname==='qnbignore' { "
    u"MessageEx(13,2012091700,MSG_ERROR,'Found a nested brdignore/qnbignore section. This is not allowed. Was the "
    u"first brdignore/qnbignore section properly ended?',getLocation(2,1));}else { "
    u"MessageEx(13,2003031402,MSG_ERROR,'Found a <'+$tagname+'> element contained in another <'+$tagname+'> "
    u"element. Was the first <'+$tagname+'> element ended properly with \"</'+$tagname+'>\"?'+$msgappend,"
    u"getLocation(2,1));}";

// One text serves all four value entries, so they share the counter
// $absmiddle_type_valueused_msgcount: uses of absmiddle also use up the limit for texttop. The
// location comes from getValueInt(21), which gives the tag position only in attribute and
// attribute value programs and -1 elsewhere, so this text belongs in such a program.
constexpr const char16_t *valueProgramText =
    u"if $absmiddle_type_valueused_msgcount++<4 { MessageEx(261,2002071604,MSG_WARNING,5,'The \"absbottom\", "
    u"\"absmiddle\", \"textbottom\", and \"texttop\" attribute values are obsolete non-standard values and have "
    u"limited or no support. Use CSS instead. This message is displayed up to 3 times.',"
    u"getAttValueLocation(getValueInt(21))); }";

// The DOCTYPE tags, in the order they are listed. group 0: always; 78, 100, 120: the program flag that selects the
// group. keyword: "HTML", "html" or "wml"; publicId null: a SYSTEM tag (or, with systemId null too, the plain
// HTML5 tag, which goes to the list of plain HTML5 tags).
struct DoctypeTag {
  // Passed to groupSelected as a flag number when it is not 0, so a new optional group needs no
  // code beyond its rows.
  int32_t group;
  // Copied into the tag as written. Rows that differ only in the case of this word therefore build
  // two different texts, and both spellings are listed on purpose where both are wanted.
  const char16_t *keyword;
  const char16_t *publicId;
  // Null beside a public identifier builds a tag that ends after that identifier, as in the rows
  // of group 78.
  const char16_t *systemId;
};

// The install loop walks the rows from top to bottom and hands each selected tag over in that
// order; rows of a group that is off are skipped. A new DOCTYPE needs only a row here, since the
// loop takes its bounds from the array. The same public identifier may appear in several rows,
// because the whole tag with its system identifier is what gets compared and stored.
constexpr DoctypeTag doctypeTags[] = {
    {0, u"HTML", u"-//W3C//DTD HTML 4.01//EN", u"http://www.w3.org/TR/html4/strict.dtd"},
    {0, u"html", u"-//W3C//DTD HTML 4.01//EN", u"http://www.w3.org/TR/html4/strict.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01 Transitional//EN", u"http://www.w3.org/TR/html4/loose.dtd"},
    {0, u"html", u"-//W3C//DTD HTML 4.01 Transitional//EN", u"http://www.w3.org/TR/html4/loose.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01 Frameset//EN", u"http://www.w3.org/TR/html4/frameset.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01//EN", u"http://www.w3.org/TR/html401/strict.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01 Transitional//EN", u"http://www.w3.org/TR/html401/loose.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01 Transitional//EN", u"http://www.w3.org/TR/REC-html40/loose.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01 Frameset//EN", u"http://www.w3.org/TR/html401/frameset.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.0//EN", u"http://www.w3.org/TR/1998/REC-html40-19980424/strict.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.0 Transitional//EN", u"http://www.w3.org/TR/REC-html40/loose.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.0 Frameset//EN", u"http://www.w3.org/TR/1998/REC-html40-19980424/frameset.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML 1.0 Strict//EN", u"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML 1.0 Transitional//EN", u"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML 1.0 Frameset//EN", u"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML Basic 1.0//EN", u"http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML Basic 1.1//EN", u"http://www.w3.org/TR/xhtml-basic/xhtml-basic11.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML 1.1//EN", u"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML 1.1 For Accessible Adaptable Applications//EN",
     u"http://www.w3.org/2005/07/aaa/xhtml11-aaa.dtd"},
    {0, u"wml", u"-//WAPFORUM//DTD WML 1.1//EN", u"http://www.wapforum.org/DTD/wml_1.1.xml"},
    {0, u"wml", u"-//WAPFORUM//DTD WML 1.2//EN", u"http://www.wapforum.org/DTD/wml12.dtd"},
    {0, u"wml", u"-//WAPFORUM//DTD WML 1.3//EN", u"http://www.wapforum.org/DTD/wml13.dtd"},
    {0, u"html", u"-//WAPFORUM//DTD WML 2.0//EN", u"http://www.wapforum.org/dtd/wml20.dtd"},
    {0, u"html", nullptr, nullptr},
    {0, u"HTML", nullptr, u"about:legacy-compat"},
    {0, u"html", nullptr, u"about:legacy-compat"},
    {0, u"html", u"-//W3C//DTD XHTML+RDFa 1.0//EN", u"http://www.w3.org/MarkUp/DTD/xhtml-rdfa-1.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML+RDFa 1.1//EN", u"http://www.w3.org/MarkUp/DTD/xhtml-rdfa-2.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01+RDFa 1.0//EN", u"http://www.w3.org/MarkUp/DTD/html401-rdfa-1.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01+RDFa 1.1//EN", u"http://www.w3.org/MarkUp/DTD/html401-rdfa11-1.dtd"},
    {0, u"HTML", u"-//W3C//DTD HTML 4.01+RDFa Lite 1.1//EN", u"http://www.w3.org/MarkUp/DTD/html401-rdfalite11-1.dtd"},
    {0, u"html", u"-//W3C//DTD XHTML+ARIA 1.0//EN", u"http://www.w3.org/WAI/ARIA/schemata/xhtml-aria-1.dtd"},
    {78, u"HTML", u"-//W3C//DTD HTML 3.2 Final//EN", nullptr},
    {78, u"HTML", u"-//IETF//DTD HTML 2.0//EN", nullptr},
    {78, u"HTML", u"-//W3C//DTD HTML 4.01//EN", nullptr},
    {78, u"html", u"-//W3C//DTD HTML 4.01//EN", nullptr},
    {78, u"HTML", u"-//W3C//DTD HTML 4.01 Transitional//EN", nullptr},
    {78, u"html", u"-//W3C//DTD HTML 4.01 Transitional//EN", nullptr},
    {78, u"HTML", u"-//W3C//DTD HTML 4.01 Frameset//EN", nullptr},
    {78, u"HTML", u"-//W3C//DTD HTML 4.0//EN", nullptr},
    {78, u"HTML", u"-//W3C//DTD HTML 4.0 Transitional//EN", nullptr},
    {78, u"HTML", u"-//W3C//DTD HTML 4.0 Frameset//EN", nullptr},
    {100, u"html", u"-//W3C//DTD XHTML 1.0 Strict//EN", u"DTD/xhtml1-strict.dtd"},
    {100, u"html", u"-//W3C//DTD XHTML 1.0 Transitional//EN", u"DTD/xhtml1-transitional.dtd"},
    {100, u"html", u"-//W3C//DTD XHTML 1.0 Frameset//EN", u"DTD/xhtml1-frameset.dtd"},
    {120, u"html", u"-//WAPFORUM//DTD XHTML Mobile 1.0//EN", u"http://www.wapforum.org/DTD/xhtml-mobile10.dtd"},
    {120, u"html", u"-//WAPFORUM//DTD XHTML Mobile 1.1//EN",
     u"http://www.openmobilealliance.org/tech/DTD/xhtml-mobile11.dtd"},
    {120, u"html", u"-//WAPFORUM//DTD XHTML Mobile 1.2//EN",
     u"http://www.openmobilealliance.org/tech/DTD/xhtml-mobile12.dtd"},
};

// The flag descriptions that are not "(not used)".
struct FlagDescription {
  // Matched by value, not by place in the table. Only flags 1 to 135 and 600 to 615 are looked up,
  // so a row with a number outside these ranges would have no effect.
  int32_t flag;
  const char16_t *text;
};

// A flag without a row gets the plain "(not used)"; 11, 600 and 604 are such flags. Rows are
// needed for retired flags only because their text says more than that default. Should a flag have
// two rows, the later one wins, because the search runs to the end of the table.
constexpr FlagDescription flagDescriptions[] = {
    {1, u"(not used; obsolete in v21+)"},
    {2, u"(not used; obsolete in v21+)"},
    {3, u"(not used in v20.02+)"},
    {4, u"(not used; obsolete in v17.04+)"},
    {5, u"(not used in v21+)"},
    {6, u"(not used in v21+)"},
    {7, u"(not used in v21+)"},
    {8, u"(not used in v14+)"},
    {9, u"(not used in v21+)"},
    {10, u"Comment message about how to disable messages using flags"},
    {12, u"Set validation priority to low for \"background work\""},
    {19, u"Comment messages for HTML editor proprietary attributes"},
    {31, u"Message for certain elements contained in another element with the same name"},
    {33, u"Message if certain attribute values have leading or trailing spaces"},
    {53, u"(not used in v21+)"},
    {55, u"Warning if certain block-level elements used in certain other block-level elements"},
    {56, u"Warning if certain block-level elements used in a <p> element"},
    {58, u"Uncheck to force \"errors only\" validation"},
    {59, u"Uncheck to force \"errors and warnings only\" validation"},
    {61, u"Check spelling of certain att values like \"alt\" and \"summary\""},
    {62, u"(not used; obsolete in v21+)"},
    {65, u"Warning message if DOCTYPE is not recognized"},
    {66, u"Accessibility - message if <frame> or <iframe> used without \"longdesc\" att"},
    {67, u"(not used in v21+)"},
    {73, u"Accessibility - message if Section 508 or WCAG checking is off"},
    {74, u"Errors if certain non-XHTML 1.1 elements are used in an XHTML 1.1 doc"},
    {76, u"Errors if non-strict HTML 4 elements used in a strict HTML 4 doc"},
    {78, u"Recognize certain DOCTYPEs with omitted URIs"},
    {80, u"Errors if certain non-XHTML 1.1 atts are used in an XHTML 1.1 doc"},
    {81, u"Errors if certain non-strict HTML 4 atts are used in a strict HTML 4 doc"},
    {82, u"Errors if certain non-strict XHTML 1.0 atts are used in a strict XHTML 1.0 doc"},
    {83, u"Errors if certain non-strict XHTML 1.0 elements are used in a strict XHTML 1.0 doc"},
    {90, u"(not used in v21+)"},
    {97, u"(not used; obsolete in v21+)"},
    {100, u"Recognize certain DOCTYPEs with relative URIs"},
    {101, u"Errors if certain non-XHTML Basic elements are used in an XHTML Basic document"},
    {112, u"Uncheck to force \"HTML Tidy messages only\" validation"},
    {113, u"Display a random search engine tip"},
    {114, u"(not used; obsolete in v24.00+)"},
    {115, u"Uncheck to force \"Nsgmls messages only\" validation"},
    {116, u"Uncheck to ignore elements that begin with \"cf\" (ignore CFML)"},
    {117, u"Image dimension checking where possible"},
    {118, u"Messages if certain text content has preceding or trailing whitespace"},
    {119, u"Check for duplicate control names in forms"},
    {120, u"Recognizes certain XHTML Mobile DOCTYPEs"},
    {121, u"Messages for obsolete HTML5 elements (for pre-HTML5 documents)"},
    {122, u"Messages for obsolete HTML5 attributes (for pre-HTML5 documents)"},
    {123, u"General compatibility messages for HTML5 elements and attributes"},
    {124, u"Display a random accessibility tip (when accessibility checking is on)"},
    {125, u"Suppress legacy ICRA label checking"},
    {127, u"HTML5 DOCTYPE disables proprietary browser extension categories"},
    {128, u"Omitted end tag messages"},
    {129, u"Warnings for HTML5 attributes in non-HTML5 documents"},
    {131, u"(not used; obsolete in v21+)"},
    {132, u"Omitted start tag messages"},
    {133, u"Display a random mobility tip (when mobility messages enabled)"},
    {134, u"(not used; obsolete in v21+)"},
    {135, u"(not used; obsolete in v21+)"},
    {601, u"(not used; obsolete in v21+)"},
    {602, u"(not used; obsolete in v21+)"},
    {603, u"(not used; obsolete in v21+)"},
    {605, u"(not used; obsolete in v24+)"},
    {606, u"(not used; obsolete in v23.01+)"},
    {607, u"(not used; obsolete in v21.01+)"},
    {608, u"(not used; obsolete in v21.01+)"},
    {609, u"(not used; obsolete in v15+)"},
    {610, u"(not used; obsolete in v25+)"},
    {611, u"Proprietary CSS property messages (for properties starting with \"-\")"},
    {612, u"Messages for duplicate property definitions in style blocks"},
    {613, u"(not used; obsolete in v23.01+)"},
    {614, u"(not used; obsolete in v23.01+)"},
    {615, u"(not used; obsolete in v24.00+)"},
};

// The configuration the programs go into: the interpreter's own in a load program, else the engine's (null without
// an engine); without one the error of a missing configuration is recorded.
CfgStore *targetConfiguration(InterpreterW &in, const char16_t *call) {
  // The mask test picks the source once and does not fall back: a load program whose own
  // configuration is null gets null, even if an engine with a configuration exists.
  CfgStore *target = (in.programTypeMask & programConfigLoading) ? in.configuration
                                                                  : (in.engine ? in.engine->configuration : nullptr);
  // An error recorded earlier is kept, so the first cause stays visible. The null result is
  // returned in either case.
  if (!target && !in.errorInfo.hasError()) {
    // The caller's name leads the message, for example "runProgram(257): no configuration to store
    // into".
    StrStore text(call);
    text.appendText(u": no configuration to store into");
    in.errorInfo.setError(checks_ids::errNoConfiguration, text.c_str());
  }
  // Can be null, with the error already recorded, so callers just return and need not report
  // anything themselves.
  return target;
}

// Whether program flag number selects its optional DOCTYPE group: always without an option group.
bool groupSelected(const InterpreterW &in, int32_t flag) { return programFlagSet(in, flag); }

// Builds one of four shapes from the two pointers: keyword alone, SYSTEM with one identifier,
// PUBLIC with one, or PUBLIC with two. The row {html, null, null} gives !DOCTYPE html, and {HTML,
// null, about:legacy-compat} gives !DOCTYPE HTML SYSTEM "about:legacy-compat". The angle brackets
// are not part of the text, which matches the form the DOCTYPE program compares with
// getValueString(3).
void buildDoctypeTag(StrStore &out, const DoctypeTag &tag) {
  // Replaces whatever the store held, which lets the install loop use one store for all rows. An
  // append here would chain the tags together.
  out.setString(u"!DOCTYPE ");
  out.appendText(tag.keyword);
  if (!tag.publicId) {
    // Without a system identifier nothing is added, and the tag stays in its plain form.
    if (tag.systemId) out.appendText(u" SYSTEM \"").appendText(tag.systemId).appendChar(u'"');
    return;
  }
  out.appendText(u" PUBLIC \"").appendText(tag.publicId).appendChar(u'"');
  // The second identifier follows without the word SYSTEM, as the DOCTYPE syntax has it after a
  // public identifier.
  if (tag.systemId) out.appendText(u" \"").appendText(tag.systemId).appendChar(u'"');
}

// Adds a tag to a list once.
void addTagOnce(CfgStore &configuration, int target, const StrStore &tag) {
  // The list searched has to be the one the target adds to. Searching the other one would miss the
  // tag, and each repeated install would add it again. Any target other than plainHtml5Tags is
  // taken as the general list, so only the two tag list targets may be passed.
  const StringArrayStore &list =
      target == plainHtml5Tags ? configuration.recommendedDoctypes : configuration.doctypeDeclarations;
  // A result above 0 counts as found. The tag then keeps the place it has, and nothing is written.
  if (list.find(tag, 1) > 0) return;
  // For the tag targets this call comes once per tag with the same number, so it adds to the list
  // where the program targets take a single text.
  configuration.setProgramSource(target, tag.c_str());
}

} // namespace

// The position says where the entry is expected and the name confirms it. Both are needed because
// a configuration may hold its values in another order, and writing by position alone would put
// the program on an unrelated value. The interpreter parameter is not used.
void setBuiltinValueProgram(InterpreterW &, CfgStore &configuration, int64_t position, const char16_t *name) {
  // Reads the name before any write, so that a mismatch leaves the entry wholly unchanged.
  const StrStoreSmall &entryName = configuration.name(CfgStore::tableValues, CfgStore::byPosition, position);
  // An entry of another name is left as it is: its program is not ours to clear.
  if (!markup::equalsNoCase(entryName.view(), name)) return;
  // The integer and the program text are set together, after the name test; both address the entry
  // by the same position.
  configuration.setItemInt(CfgStore::tableValues, CfgStore::byPosition, position, 2, 1);
  configuration.setTagStringStore(CfgStore::tableValues, CfgStore::byPosition, position, 0, valueProgramText);
}

// Fetches the configuration, sets the value programs, then the tag programs, then the DOCTYPE
// lists. The numbers 256 and 258 differ only in the comment program and in the name used for the
// error. Nothing is ever removed here, so a second run can add tags but not take them away.
void installBuiltinTagPrograms(InterpreterW &in, int32_t number) {
  CfgStore *target = targetConfiguration(in, number == 256 ? u"runProgram(256)" : u"runProgram(258)");
  // The error is already recorded at this point, and nothing has been changed.
  if (!target) return;
  // Each position belongs to the name beside it. If the entry at 42 is not absmiddle, in any
  // letter case, the call does nothing and reports nothing, so a changed value table needs new
  // positions here.
  setBuiltinValueProgram(in, *target, 42, u"absmiddle");
  setBuiltinValueProgram(in, *target, 44, u"absbottom");
  setBuiltinValueProgram(in, *target, 128, u"textbottom");
  setBuiltinValueProgram(in, *target, 40, u"texttop");
  target->setProgramSource(doctypeProgram, doctypeProgramText);
  target->setProgramSource(xmlDeclarationProgram, xmlDeclarationProgramText);
  // With 258 the configuration keeps whatever comment program it already has.
  if (number == 256) target->setProgramSource(commentProgram, commentProgramText);
  target->setProgramSource(nestedTagProgram, nestedTagProgramText);
  StrStore tag;
  for (const DoctypeTag &row : doctypeTags) {
    // Group 0 is tested first, so those rows never read a flag. The flags count at the moment of
    // the install: if flag 78 is switched on later, its DOCTYPEs appear only after another run,
    // and switching it off does not remove tags already listed.
    if (row.group != 0 && !groupSelected(in, row.group)) continue;
    buildDoctypeTag(tag, row);
    // The || binds tighter than the ?:, so one identifier of either kind is enough for the general
    // list. Only the row with neither, which builds !DOCTYPE html, goes to the plain list.
    addTagOnce(*target, row.publicId || row.systemId ? doctypeTagList : plainHtml5Tags, tag);
  }
}

// Writes a description into the configuration slot of each flag in two ranges. All 151 slots (135
// + 16) are written on each run, so a text set there before is replaced, also for flags without a
// row.
void zazuverivFlagDescriptions(InterpreterW &in) {
  CfgStore *target = targetConfiguration(in, u"runProgram(257)");
  if (!target) return;
  // Both bounds are included.
  auto store = [&](int32_t first, int32_t last) {
    for (int32_t flag = first; flag <= last; ++flag) {
      // Set anew for each flag, so a flag without a row does not inherit the text of the one
      // before it.
      const char16_t *text = u"(not used)";
      // The scan goes through the whole table for each flag; with tables this small, no order of
      // the rows is required.
      for (const FlagDescription &row : flagDescriptions)
        if (row.flag == flag) text = row.text;
      target->setSlotString(flag, text);
    }
  };
  // Slots 136 to 599 lie between the two ranges and are left untouched.
  store(1, 135);
  store(600, 615);
}

} // namespace checks
