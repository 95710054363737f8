// The message table of the markup checker, in the order of MarkupMessage, and its sentences, in the order of
// MarkupSentence.
#include "engine/markup/markup_messages.h"

#include <iterator>

#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/markup/markup_ids.h"

namespace {

constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;

constexpr MessageEntry messages[] = {
    {-1, error, 0, u"The end tag for <{1}> (started in line {2}) must appear before the implied </{3}> end tag."},
    {-1, error, 0,
     u"The end tag for <{1}> (started in line {2}) must appear before this </{3}> end tag or this end tag should be "
     u"deleted or moved."},
    {markupids::idTerminalNestingError, error, 0,
     u"Aborting validation because of terminal nesting error with </{1}>. Check the other error messages and check "
     u"for a missing or misplaced </{1}> end tag."},
    {markupids::idContainmentError, error, 0,
     u"The <{1}> element cannot be contained in a <{2}> element. The </{3}> end tag was found"},
    {markupids::idPossiblyStrayEndTag, error, 0, u"Possibly stray </{1}> end tag causing a previous containment error."},
    {-1, error, 0,
     u"Stray </{1}> end tag; <{1}> was never started, already has an end tag (explicit or implied), or cannot have an "
     u"end tag. This end tag could also be misplaced."},
    {-1, error, 0, u"Stray </{1}> end tag."},
    {-1, error, 0, u"Stray </{1}> end tag with no matching <{1}> start tag."},
    {-1, error, 0, u"Found a </{1}> end tag but <{1}> is a void element and must only have a start tag."},
    {-1, error, 0, u"Found a </{1}> end tag but <{1}> must be empty and must not have an end tag."},
    {-1, error, 0,
     u"Found a </{1}> end tag but the <{1}> start tag is minimized (has a slash at the end of it) and cannot also "
     u"have an end tag. The <{1}> start tag should not be minimized."},
    {-1, error, 0,
     u"Found a </{1}> end tag but the <{1}> start tag is minimized (has a slash at the end of it) and cannot also "
     u"have an end tag. Possible solutions are to either remove this end tag or change the start tag so that it is "
     u"not minimized."},
    {-1, warning, 0,
     u"The <{1}> element is entered more than once in the configuration with different/conflicting 'Ignore to end "
     u"tag' settings. Therefore the text to the end tag will NOT be ignored."},
    {markupids::msgCheckerText, error, 0,
     u"The <{1}> tag should have an end tag (like </{1}>). It should not be self-closing by using a slash at the end "
     u"of the tag (<{1} ... /> is not recommended)."},
    {markupids::msgCheckerText, error, 0,
     u"The <{1}> tag must have an end tag (like </{1}>). It must not be self-closing by using a slash at the end of "
     u"the tag (<{1} ... /> is incorrect)."},
    {markupids::idVoidTrailingSlash, warning, markupids::categoryTrailingSlash,
     u"Void HTML elements like <{1}> don't need a trailing slash (/)."},
    {-1, error, 0,
     u"Self-closing syntax (\"/>\") is valid only for void elements that can't contain anything, like <br>, <hr>, "
     u"<img>, <input>, <link>, <meta>, etc. Instead, use a separate </{1}> end tag."},
    {-1, error, 0,
     u"Self-closing syntax (\"/>\") is valid only for void elements that can't contain anything, like <br>, <hr>, "
     u"<img>, <input>, <link>, <meta>, etc. "},
    {markupids::idTooManyTagParts, error, 0,
     u"This tag has more than 1000 attributes. Validation stopped at this tag."},
    {-1, warning, markupids::categoryGeneral,
     u"Possibly too many digits ({1}). Ensure that this is correct, necessary, and/or as desired."},
    {-1, warning, markupids::categoryGeneral,
     u"Possibly too many digits ({1}) after the decimal point. Ensure that this is correct, necessary, and/or as "
     u"desired."},
    {markupids::idEndInNestedPhpBlock, error, 0,
     u"Reached the end of a nested document before the closing tag ('?>') for a PHP block."},
    {markupids::idOmittedBody, MsgRecord::typeMessage, 0, u"Assuming an omitted <body> start tag before this text."},
    {markupids::idTextNotValidHere, error, 0, u"Text is not valid here."},
    {markupids::idNotNfc, warning, 0,
     u"This text is not in Unicode Normalization Form C (NFC) as recommended by the W3C."},
    {-1, error, 0, u"\"{1}\" is an invalid or unknown character reference in the value of the \"{2}\" attribute."},
    {-1, error, 0, u"The <{1}> element is not valid."},
    {markupids::idUnknownCustomElement, warning, markupids::categoryCompat,
     u"The <{1}> element appears to be an unknown custom element. Custom elements (V1) are not supported by Safari "
     u"(except partially) and older browsers. This message is displayed for the first 3 different custom elements."},
    {markupids::idUnknownCustomTypeSelector, warning, markupids::categoryCompat,
     u"The \"{1}\" CSS type selector appears to be an unknown custom element. Custom elements (V1) are not supported "
     u"by Safari (except partially) and older browsers. This message is displayed for the first 3 different custom "
     u"elements."},
    {-1, error, 0, u"The <{1}> element is not valid here."},
    {-1, error, 0, u"The \"/\" character is not valid here in the <{1}> element."},
    {-1, error, 0, u"The '{1}' character is not valid here."},
    {-1, error, 0, u"Bad attribute \"{1}\" on element <{2}>."},
    {-1, error, 0, u"The \"{1}\" attribute is not valid here."},
    {-1, warning, 0,
     u"Found the vendor specific attribute \"{1}\". Avoid using vendor specific attributes if possible."},
    {-1, error, 0, u"The \"{1}\" attribute for the <{2}> element cannot have a negative value like \"{3}\"."},
    {-1, error, 0,
     u"The \"{1}\" attribute for the <{2}> element must have a positive (greater than 0) value. It cannot have a value "
     u"like \"{3}\"."},
    {-1, error, 0, u"The \"{1}\" attribute for the <{2}> element cannot have a zero value like \"{3}\"."},
    {-1, error, 0, u"Bad value \"{1}\" for attribute \"{2}\" on element <{3}> "},
    {-1, error, 0, u"The \"{1}\" attribute for this <{2}> element "},
    {markupids::idConditionalCommentAmp, error, markupids::categoryAmp,
     u"{1}Conditional comments are not allowed in AMP documents. An example of an obsolete IE conditional comment is "
     u"<!--[if IE 9]> ... <![endif]-->."},
    {-1, warning, 0, u"{1}The use of obsolete IE conditional comments is strongly discouraged."},
    {markupids::idUnendedConditionalComment, error, markupids::categoryMsie,
     u"There appears to be an unended IE conditional comment. Make sure that the IE conditional comment started on "
     u"line {1} is properly ended (like with <![endif]--> or <!--<![endif]-->). Or better yet, completely remove the "
     u"obsolete IE conditional comment."},
    {markupids::idNoSkipLinks, warning, markupids::categoryWcag, u"No \"skip to\" links were detected in this document."},
    {markupids::idSkipLinksFound, MsgRecord::typeMessage, markupids::categoryWcag, u"Detected 1 \"skip to\" link."},
    {markupids::idSkipLinksFound, MsgRecord::typeMessage, markupids::categoryWcag,
     u"Detected {1} \"skip to\" links."},
    {markupids::idUnknownCustomElements, warning, markupids::categoryCompat,
     u"Found 1 unknown custom element in this document: {2}."},
    {markupids::idUnknownCustomElements, warning, markupids::categoryCompat,
     u"Found {1} unknown custom elements in this document: {2}."},
    {markupids::idSection508WithoutWcag, warning, markupids::categorySection508,
     u"Section 508 checking is on but WCAG 2.0 AA checking is off. Section 508 compliant sites should also be WCAG "
     u"2.0 AA compliant (per the 2017 update). WCAG 2.0 checking can be enabled in the Vizavodod Uzazaz Options."},
    {markupids::idLegacyMessagesOn, MsgRecord::typeComment, 0,
     u"Legacy messages are enabled.|| Some validator messages may only be relevant for legacy/obsolete browsers. "
     u"Legacy messages can be enabled or disabled in the Vizavodod Uzazaz Options."},
    {markupids::idIeHackNames, warning, markupids::categoryMsie,
     u"\"IE hacks\" for CSS property names (like names beginning with '_', '*', or '#') detected in {1}. Due to "
     u"unusual and/or incorrect parsing methods, IE6 and below don't fail on property names beginning with '_', while "
     u"IE7 and below don't fail on property names beginning with '*' or '#'. Newer versions of IE and other browsers "
     u"like Chrome, Edge, Firefox, and Safari will fail on these \"IE hacks\" causing the properties to be ignored. "
     u"Please note that these types of hacks are obsolete, use invalid CSS, and should be avoided and removed whenever "
     u"possible. Do a 'standards-compliant check' to detect these hacks as errors."},
    {markupids::idIeHackValues, warning, markupids::categoryMsie,
     u"\"IE hacks\" for CSS property values (like values ending with \"\\9\", \"\\0\", or \"!important!\") detected "
     u"in {1}. Due to unusual and/or incorrect parsing methods, older versions of IE (like IE9 and below) don't fail "
     u"on property values containing certain invalid values. Newer versions of IE and other browsers like Chrome, "
     u"Edge, Firefox, and Safari will fail on these \"IE hacks\" causing the properties to be ignored. Please note "
     u"that these types of hacks are obsolete, use invalid CSS, and should be avoided and removed whenever possible. "
     u"Do a 'standards-compliant check' to detect these hacks as errors."},
};
static_assert(std::size(messages) == static_cast<size_t>(MarkupMessage::count));

constexpr const char16_t *sentences[] = {
    u", column {1}",
    u" This is a terminal nesting error; aborting the validation.",
    u" This is a nesting error.",
    u" (this error may also be caused by a stray or misplaced end tag).",
    u"Should this be </{1}> instead?",
    u" The next expected end tag is </{1}>{2}.",
    u", which was started in line {1}, column {2}",
    u" All <{1}> start tags already have end tags (or there is a nesting error).",
    u" Note that the last <{1}> start tag",
    u"This appears to be an invalid or misplaced end tag that should be removed.",
    u" End tags must not be specified for void elements.",
    u"Note that this may be technically valid according to XML parsers and validators but is not allowed according "
    u"to the XHTML specification, which states that all elements that are not declared as EMPTY must have an end "
    u"tag. It is strongly recommended that an end tag be used, which should also improve backward compatibility.",
    u"Using a trailing slash could interfere with unquoted attribute values. Consider removing the slash.",
    u"Note: Self-closing start tags are also allowed for foreign elements (such as SVG and MathML elements).",
    u"It is nested in another <{1}> element {2}and cannot be nested. Has the previous <{1}> element been ended with "
    u"an end tag?",
    u"The <{1}> element is the root element of an HTML document and has already been used (either explicitly or "
    u"implicitly). It can only be used once, and only as the root element.",
    u"It is contained in a <{1}> element {2}where it must not be used.",
    u"It is contained in an element that cannot contain it.",
    u"This element should be the first element (or root element) in the document.",
    u"It is not in an element that can contain it.",
    u"This element may be contained in ",
    u"This element may not be contained in ",
    u"Was the <{1}> section prematurely ended{2}?",
    u" (in line {1})",
    u"This appears to be an out-of-place SVG element that is not contained in an <svg> element.",
    u"This appears to be an out-of-place MathML element that is not contained in a <math> element.",
    u"(which was started in line {1}) ",
    u"(with parent <{1}>) ",
    u"The <{1}> element {2}cannot be used here.",
    u"For better structure, it is recommended to explicitly start all <body> elements with an explicit start tag. The "
    u"omitted <body> start tag should probably be placed right before this text.",
    u"Omitted Start Tags",
    u"See {1} for more information on normalization.",
    u" This could be because <{1}> is not valid in <svg> (SVG).",
    u" This could be because <{1}> is not valid in <math> (MathML).",
    u" This could be because <{1}> is not standards compliant for this document type (standards compliant mode is "
    u"on).",
    u" This could be because <{1}> is not valid for this document type.",
    u" This could be because <{1}> is not valid in HTML5 documents.",
    u" This could be because foreign content (like <math> or <svg>) was not ended properly.",
    u" Note: Empty element shorthand cannot be used in this document type (but HTML5 allows empty element "
    u"shorthand).",
    u"This could be because \"{1}\" is not standards compliant for this document type (standards compliant mode is "
    u"on).",
    u"This could be because \"{1}\" is not valid for this document type.",
    u"This could be because \"{1}\" is not valid for this element or is a proprietary (non-HTML5) attribute.",
    u" This element cannot have any attributes.",
    u" If this is an HTML5 custom data attribute, then its name should start with \"data-\", have at least one "
    u"character after the hyphen, be XML compatible, and contain no colon (:) and no uppercase ASCII letters (A-Z).",
    u" This attribute name contains uppercase ASCII letters; use lowercase instead.",
    u" One possible attribute for this element is ",
    u" Some possible attributes for this element are: ",
    u" [A, 2.4.1].",
    u"1 IE conditional comment was detected. ",
    u"{1} IE conditional comments were detected. ",
    u" IE conditional comments work in IE5 to IE9 but support for them has been removed in IE 10 for standards and "
    u"quirks mode (but not removed for compatibility view). An example of an IE conditional comment is <!--[if IE 9]> "
    u"... <![endif]-->.",
    u"Consider adding skip links (like <a href=\"#maincontent\">Skip to main content</a>) if it would improve "
    u"accessibility. These links help some users navigate the site and/or quickly skip to the main content.",
    u"These links should help some users navigate the site and/or quickly skip to the main content.",
    u"{1} ({2}x)",
    u"1 CSS property name",
    u"{1} CSS property names",
    u"1 CSS property value",
    u"{1} CSS property values",
    u" Note: Validation terminated so not all words were checked.",
    u" List limited to first word.",
    u" List limited to first {1} unique words.",
    u" Complete list.",
    u"Possibly misspelled {1} ({2}): ",
    u"{1}, {2} unique",
    u" ({1}x)",
    u" {1} total words checked ({2} in comments).",
    u"Possibly repeated {1} ({2}): ",
    u" Searching for \"{1} {1}\" may find it.",
    u" Note: Validation terminated or aborted so not all words were checked.",
    u" Tip: Set specific words allowed to repeat in the Vizavodod Uzazaz Options.",
    u" with parent <{1}>",
    u"has an empty or missing value.",
    u"needs a value.",
    u" Is there a missing space character before the '/' slash character that indicates an empty element? If so "
    u"then add the missing space character or add quotes around the attribute value.",
    u"This is a boolean (true or false) attribute.",
    u" Because this appears to be an XML based document, use exactly {1}=\"{1}\" or {1}=\"\" to represent true or "
    u"omit the attribute entirely to represent false.",
    u" The value must be a case-sensitive match of \"{1}\".",
    u" The presence of a boolean attribute represents true and the absence of the attribute represents false. Because "
    u"this does not appear to be an XML based document, setting a value is not necessary. However, if a value is set, "
    u"then it must be an empty string (like {1}=\"\") or be a case-insensitive match for the attribute's name (like "
    u"{1}=\"{1}\").",
    u" Note: The value may not have leading or trailing whitespace.",
    u" Note: Never use the values \"true\", \"false\", \"1\", or \"0\" for boolean attributes.",
    u" The expected value is a non-empty string.",
    u" The expected value is one of the following: {1}",
    u"should not have a value.",
    u" The attribute name should be used by itself; with no '=' and no value assigned (even an empty string). For "
    u"example, use only \"{1}\".",
    u" Use only \"{1}\" with no '=' and no value.",
    u" Note: The empty string is considered to be a valid URL, but this may not be what is intended.",
    u" The form #RGB is valid in CSS but is not valid here. Use \"{1}\" (#RRGGBB) instead.",
    u"The Unicode control character {1} is discouraged in XHTML (and not allowed in HTML).",
    u" Consider using \"&#{1};\" instead.",
    u"\"{1}\" is an invalid or unknown character reference.",
    u" Use \"&{1};\" instead of \"&{2};\". Or use the more widely supported decimal reference \"&#{3};\" instead "
    u"(recommended).",
    u"Entity references are case-sensitive. Should this be \"&{1};\"?",
    u"Should this be \"&{1};\"?",
    u"This looks like a numeric reference that is missing a terminating semicolon. Should this be \"{1};\"?",
    u"Should this be \"{1};\" (with terminating semicolon)?",
    u"Should there be a number sign ('#') in front of the number? Try \"&#{1};\".",
    u"Should \"#x\" be in front of the hexadecimal number? Try \"&#x{1};\".",
    u"Should this be \"&{1};\" (with terminating semicolon)?",
    u" Use \"&#x{1};\" (recommended) or \"&#{2};\" instead.",
    u"The &{1}; character reference is new in HTML5 and may not be supported by old browsers.",
};
static_assert(std::size(sentences) == static_cast<size_t>(MarkupSentence::count));

} // namespace

const MessageEntry &markupMessage(MarkupMessage message) { return messages[static_cast<size_t>(message)]; }

const char16_t *markupSentence(MarkupSentence sentence) { return sentences[static_cast<size_t>(sentence)]; }

void appendMarkupText(MarkupMessage message, std::initializer_list<std::u16string_view> args, StrStore &out) {
  appendMessageText(markupMessage(message).text, args, out);
}

void appendMarkupText(MarkupSentence sentence, std::initializer_list<std::u16string_view> args, StrStore &out) {
  appendMessageText(markupSentence(sentence), args, out);
}
